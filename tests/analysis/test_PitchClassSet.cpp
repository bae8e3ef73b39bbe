/*
 * Tests the small operations that reports are built from: finding the top bit, copying a
 * twelve-bit set into the higher octaves, choosing sharps or flats, and naming one pitch class.
 * The first two work on their argument alone. The other two depend on module variables,
 * AccidentalOverride for the choice and CurrentAccidental for the name, so their tests set these
 * before each call and use the fixture that restores them.
 */
#include <climits>
#include <initializer_list>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "AnalysisState.h"
#include "analysis/PitchClassSet.h"

namespace {

constexpr PitchClassSet kCMajor = 0xAB5;

// The result is not limited to an octave: 0x1000 gives 12 and INT_MAX gives 30. Zero and negative
// values share the answer -1, even though a negative int has its top bit set.
TEST(HighestBitIndex, FindsTheTopBitAndRejectsZeroAndNegatives) {
  struct Case {
    int value;
    int expected;
  };
  const Case cases[] = {
      {0, -1}, {-1, -1}, {INT_MIN, -1}, {1, 0}, {2, 1}, {3, 1},
      {0x800, 11}, {0xFFF, 11}, {0x1000, 12}, {INT_MAX, 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HighestBitIndex(c.value), c.expected) << "value " << c.value;
  }
}

TEST(RepeatAcrossOctaves, CopiesThePatternUpward) {
  struct Case {
    PitchClassSet set;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {0, 0},
      {kCMajor, 0xB5AB5AB5},  // copy at 12-23, C to G again at 24-31
      {0xFFF, 0xFFFFFFFF},
      {0x800, 0x00800800},    // B alone: the copy at 24 would start at bit 35 and is lost
      {0x080, 0x80080080},    // G reaches bit 31 and the loop stops there
      {0x001, 0x01001001},
  };
  for (const Case& c : cases) {
    // The function writes its result back into its argument, and the table entry is const.
    PitchClassSet set = c.set;
    RepeatAcrossOctaves(set);
    // Compared as unsigned because a copy can reach bit 31, as with 0x080, which would make the
    // signed value negative.
    EXPECT_EQ(static_cast<std::uint32_t>(set), c.expected) << std::hex << "set 0x" << c.set;
  }
}

TEST(RepeatAcrossOctaves, EverySetKeepsItsPatternInAllThreePlaces) {
  // Under the sanitizer build this also shows the shifts are free of undefined behaviour.
  for (PitchClassSet s = 0; s <= 0xFFF; ++s) {
    PitchClassSet set = s;
    RepeatAcrossOctaves(set);
    const auto bits = static_cast<std::uint32_t>(set);
    ASSERT_EQ(bits & 0xFFF, static_cast<std::uint32_t>(s)) << s;
    ASSERT_EQ((bits >> 12) & 0xFFF, static_cast<std::uint32_t>(s)) << s;
    // Above bit 24 there is room for eight bits, so the third copy holds C to G and loses G sharp
    // to B.
    ASSERT_EQ(bits >> 24, static_cast<std::uint32_t>(s) & 0xFF) << s;
  }
}

using ChooseAccidentalTest = AnalysisStateTest;

TEST_F(ChooseAccidentalTest, FlatsOnlyForSetsWithBFlatUnlessOverridden) {
  struct Case {
    PitchClassSet set;
    Accidental override;
    Accidental expected;
  };
  const Case cases[] = {
      {0x6B5, 0, 'b'},       // F major holds B flat
      {0xAD5, 0, '#'},       // G major
      {0xD5A, 0, 'b'},       // B major holds A sharp, the same pitch class
      {0, 0, '#'},           // the empty set
      {0x400, 0, 'b'},
      {0xBFF, 0, '#'},       // every pitch class but A sharp / B flat
      {0x6B5, '#', '#'},
      {0, 'b', 'b'},
      {kCMajor, 'b', 'b'},
  };
  for (const Case& c : cases) {
    // The override reaches ChooseAccidental through this module variable, not as an argument.
    AccidentalOverride = c.override;
    PitchClassSet set = c.set;
    // The choice is tested on a repeated set, so the copied bits must not sway it: 0xBFF fills
    // nearly all 32 bits, yet bits 10 and 22 stay clear and the answer is sharps.
    RepeatAcrossOctaves(set);
    EXPECT_EQ(ChooseAccidental(set), c.expected) << std::hex << "set 0x" << c.set;
  }
}

using NoteNameTest = AnalysisStateTest;

TEST_F(NoteNameTest, NamesEveryPitchClassWithSharpsAndWithFlats) {
  const char* const sharps[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  const char* const flats[12] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
  for (int pc = 0; pc < 12; ++pc) {
    CurrentAccidental = '#';
    const char* name = NoteName(1 << pc);
    // The name lives in the one shared buffer, so the next call overwrites it. That is why the
    // sharp name is compared before the flat one is asked for.
    EXPECT_EQ(name, NoteNameBuffer);
    EXPECT_STREQ(name, sharps[pc]);
    CurrentAccidental = 'b';
    EXPECT_STREQ(NoteName(1 << pc), flats[pc]);
    EXPECT_EQ(NoteNameBuffer[2], '\0');
  }
}

// The order of the two calls is the point: both names begin with B, so a leftover second character
// would turn B into "Bb".
TEST_F(NoteNameTest, ANaturalAfterABlackKeyLeavesNoAccidentalBehind) {
  CurrentAccidental = 'b';
  EXPECT_STREQ(NoteName(0x400), "Bb");
  EXPECT_STREQ(NoteName(0x800), "B");
}

TEST_F(NoteNameTest, RejectsBitsOutsideTheOctave) {
  // No bit, several bits and the first bit past the octave. The valid arguments are the twelve
  // single bits from 0x001 to 0x800.
  for (int bit : {0, -1, 0x1000, INT_MIN}) {
    EXPECT_THROW(NoteName(bit), std::out_of_range) << bit;
  }
}

TEST_F(NoteNameTest, ABlackKeyWithNoAccidentalInUseIsAnError) {
  // 0x123 has the low byte 0x23, which is '#', so it would pass if the value were cut down to a
  // char before the check. 'B' shows that case matters.
  for (Accidental bad : std::initializer_list<Accidental>{0, 'x', 'B', 0x123}) {
    CurrentAccidental = bad;
    EXPECT_THROW(NoteName(0x002), std::logic_error) << bad;
    EXPECT_STREQ(NoteName(0x004), "D") << "a natural needs no accidental";
  }
}

}  // namespace
