/*
 * Checks the text of analysis reports in two ways: against reports written out by hand for
 * familiar scales, and against a separate search run over all 4096 pitch-class sets. A set goes in
 * as twelve bits, bit 0 for C up to bit 11 for B, and comes back as a scale line, a blank line, a
 * heading and ten chord lines. The line formatters spell black keys from the module's
 * CurrentAccidental, which BuildAnalysisReport leaves set, so a test that calls them directly
 * either sets it first or runs after a report. The fixture puts that shared state back after each
 * test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/AnalysisReport.h"
#include "AnalysisState.h"
#include "analysis/PitchClassSet.h"

namespace {

// Joins lines into report text, each line ending in CR LF.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  // An empty string still yields a CR LF of its own, which is how the blank second line of a
  // report is written in the tables.
  for (const char* line : lines) text.append(line).append("\r\n");
  return text;
}

// The set of the named notes, spelled as in the tables below.
PitchClassSet Notes(std::initializer_list<int> pitchClasses) {
  PitchClassSet set = 0;
  // Naming a note twice changes nothing, since its bit is simply set again. Notes({C, E, G}) is
  // 0x001 | 0x010 | 0x080 = 0x091.
  for (int pc : pitchClasses) set |= 1 << pc;
  return set;
}

// The order matters: each value is the note's bit number in a set, counted in semitones above C.
// Flats have no names of their own here, so B flat is written As.
enum : int { C, Cs, D, Ds, E, F, Fs, G, Gs, A, As, B };

// One input and the complete report expected for it. The set is the plain twelve-bit one, without
// octave copies; override is 0 to let the set decide the spelling, or '#' or 'b' to force it.
struct ReportCase {
  const char* name;
  PitchClassSet set;
  Accidental override;
  std::string expected;
};

using AnalysisReportTest = AnalysisStateTest;

// The expected texts fix the spacing too: two spaces follow each label and one more precedes each
// name, so a line without names still ends in two spaces. Roots are listed from C upward whatever
// the scale's tonic. In C major, G is the one Dom7 root because its tones 7, 11, 14 and 17 wrap to
// G, B, D and F, while B is no Dyad root because its fifth, 18, wraps to the missing F sharp.
TEST_F(AnalysisReportTest, WholeReportsOfKnownScales) {
  const ReportCase cases[] = {
      {"C major", 0xAB5, 0,
       Lines({"Scale:   C D E F G A B", "", "Chords", "Major:   C F G", "Minor:   D E A",
              "Major7:   C F", "Minor7:   D E A", "Dom7:   G", "Dim:   B",
              "Aug:  ", "Dim7:  ", "Aug7:  ", "Dyad:   C D E F G A"})},
      {"C major with flats needs no accidental", 0xAB5, 'b',
       Lines({"Scale:   C D E F G A B", "", "Chords", "Major:   C F G", "Minor:   D E A",
              "Major7:   C F", "Minor7:   D E A", "Dom7:   G", "Dim:   B",
              "Aug:  ", "Dim7:  ", "Aug7:  ", "Dyad:   C D E F G A"})},
      {"F major is named with flats", Notes({F, G, A, As, C, D, E}), 0,
       Lines({"Scale:   C D E F G A Bb", "", "Chords", "Major:   C F Bb", "Minor:   D G A",
              "Major7:   F Bb", "Minor7:   D G A", "Dom7:   C", "Dim:   E",
              "Aug:  ", "Dim7:  ", "Aug7:  ", "Dyad:   C D F G A Bb"})},
      {"F major forced to sharps", Notes({F, G, A, As, C, D, E}), '#',
       Lines({"Scale:   C D E F G A A#", "", "Chords", "Major:   C F A#", "Minor:   D G A",
              "Major7:   F A#", "Minor7:   D G A", "Dom7:   C", "Dim:   E",
              "Aug:  ", "Dim7:  ", "Aug7:  ", "Dyad:   C D F G A A#"})},
      {"G major is named with sharps", Notes({G, A, B, C, D, E, Fs}), 0,
       Lines({"Scale:   C D E F# G A B", "", "Chords", "Major:   C D G", "Minor:   E A B",
              "Major7:   C G", "Minor7:   E A B", "Dom7:   D", "Dim:   F#",
              "Aug:  ", "Dim7:  ", "Aug7:  ", "Dyad:   C D E G A B"})},
      // A sharp is B flat's pitch class, so B major comes out in flats; its B major chord
      // needs D sharp and F sharp from above the octave.
      {"B major", Notes({B, Cs, Ds, E, Fs, Gs, As}), 0,
       Lines({"Scale:   Db Eb E Gb Ab Bb B", "", "Chords", "Major:   E Gb B", "Minor:   Db Eb Ab",
              "Major7:   E B", "Minor7:   Db Eb Ab", "Dom7:   Gb", "Dim:   Bb",
              "Aug:  ", "Dim7:  ", "Aug7:  ", "Dyad:   Db Eb E Gb Ab B"})},
      {"A harmonic minor", Notes({A, B, C, D, E, F, Gs}), 0,
       Lines({"Scale:   C D E F G# A B", "", "Chords", "Major:   E F", "Minor:   D F A",
              "Major7:   F", "Minor7:   D", "Dom7:   E", "Dim:   D F G# B", "Aug:   C E G#",
              "Dim7:   D F G# B", "Aug7:   E", "Dyad:   D E F A"})},
      {"whole-tone scale on C", 0x555, 0,
       Lines({"Scale:   C D E Gb Ab Bb", "", "Chords", "Major:  ", "Minor:  ", "Major7:  ",
              "Minor7:  ", "Dom7:  ", "Dim:  ", "Aug:   C D E Gb Ab Bb",
              "Dim7:  ", "Aug7:   C D E Gb Ab Bb", "Dyad:  "})},
      {"all twelve pitch classes", 0xFFF, 0,
       Lines({"Scale:   C Db D Eb E F Gb G Ab A Bb B", "", "Chords",
              "Major:   C Db D Eb E F Gb G Ab A Bb B", "Minor:   C Db D Eb E F Gb G Ab A Bb B",
              "Major7:   C Db D Eb E F Gb G Ab A Bb B", "Minor7:   C Db D Eb E F Gb G Ab A Bb B",
              "Dom7:   C Db D Eb E F Gb G Ab A Bb B", "Dim:   C Db D Eb E F Gb G Ab A Bb B",
              "Aug:   C Db D Eb E F Gb G Ab A Bb B", "Dim7:   C Db D Eb E F Gb G Ab A Bb B",
              "Aug7:   C Db D Eb E F Gb G Ab A Bb B", "Dyad:   C Db D Eb E F Gb G Ab A Bb B"})},
      {"all twelve forced to sharps", 0xFFF, '#',
       Lines({"Scale:   C C# D D# E F F# G G# A A# B", "", "Chords",
              "Major:   C C# D D# E F F# G G# A A# B", "Minor:   C C# D D# E F F# G G# A A# B",
              "Major7:   C C# D D# E F F# G G# A A# B", "Minor7:   C C# D D# E F F# G G# A A# B",
              "Dom7:   C C# D D# E F F# G G# A A# B", "Dim:   C C# D D# E F F# G G# A A# B",
              "Aug:   C C# D D# E F F# G G# A A# B", "Dim7:   C C# D D# E F F# G G# A A# B",
              "Aug7:   C C# D D# E F F# G G# A A# B", "Dyad:   C C# D D# E F F# G G# A A# B"})},
      {"the empty set", 0, 0,
       Lines({"Scale:  ", "", "Chords", "Major:  ", "Minor:  ", "Major7:  ", "Minor7:  ", "Dom7:  ",
              "Dim:  ", "Aug:  ", "Dim7:  ", "Aug7:  ", "Dyad:  "})},
  };
  for (const ReportCase& c : cases) {
    EXPECT_EQ(BuildAnalysisReport(c.set, c.override), c.expected) << c.name;
  }
}

// The last two bad values catch a check made after narrowing to a char: '#' + 256 is 291, whose
// low byte is 35, '#' again, and 'b' - 256 has the low byte of 'b'.
TEST_F(AnalysisReportTest, AnOverrideOtherThanNoneSharpOrFlatIsRejected) {
  // Both variables start from a known value, so a write made before the override is checked would
  // show, for instance as 1 in AccidentalOverride.
  AccidentalOverride = 'b';
  CurrentAccidental = 'b';
  for (Accidental bad : std::initializer_list<Accidental>{1, -1, 'B', 'x', '#' + 256, 'b' - 256}) {
    EXPECT_THROW(BuildAnalysisReport(0xAB5, bad), std::invalid_argument) << bad;
    EXPECT_EQ(AccidentalOverride, 'b') << "a rejected report changes nothing";
    EXPECT_EQ(CurrentAccidental, 'b');
  }
}

TEST_F(AnalysisReportTest, AReportDoesNotDependOnWhatEarlierOnesLeftBehind) {
  // F major, G major, the empty set and the full set. Left to themselves the first and last are
  // spelled with flats and the other two with sharps, so a spelling carried over from the report
  // before would be noticed.
  const PitchClassSet sets[] = {0x6B5, 0xAD5, 0, 0xFFF};
  std::vector<std::string> fresh;
  // The reference texts are made before the state is disturbed on purpose. Their own correctness
  // is a matter for the table and brute-force tests; here they need only stay the same.
  for (PitchClassSet set : sets) fresh.push_back(BuildAnalysisReport(set, 0));

  // State from a forced report, and state nobody should have written, change nothing.
  BuildAnalysisReport(0xFFF, '#');
  for (std::size_t i = 0; i < std::size(sets); ++i) {
    EXPECT_EQ(BuildAnalysisReport(sets[i], 0), fresh[i]) << i;
  }
  AccidentalOverride = 'x';
  CurrentAccidental = 'y';
  // Three bytes are copied, the two characters and the terminating zero, which fills the buffer
  // exactly.
  std::memcpy(NoteNameBuffer, "?!", 3);
  EXPECT_EQ(BuildAnalysisReport(sets[0], 0), fresh[0]);
}

TEST_F(AnalysisReportTest, TheModuleStateHoldsTheLastReportsChoice) {
  BuildAnalysisReport(0x6B5, 0);
  // The two variables hold different things: AccidentalOverride keeps the argument as passed, here
  // 0, while CurrentAccidental keeps the accidental that was settled on, 'b' because 0x6B5
  // contains bit 10.
  EXPECT_EQ(AccidentalOverride, 0);
  EXPECT_EQ(CurrentAccidental, 'b');
  EXPECT_STREQ(NoteName(0x400), "Bb") << "callers naming notes after a report get its spelling";
  BuildAnalysisReport(0x6B5, '#');
  EXPECT_EQ(AccidentalOverride, '#');
  EXPECT_EQ(CurrentAccidental, '#');
}

TEST_F(AnalysisReportTest, ChordsWrapPastBOnlyThroughTheRepeatedSet) {
  // No report runs in this test, so the accidental has to be set by hand before the formatters
  // meet a black key.
  CurrentAccidental = '#';
  const PitchClassSet bMajor = Notes({B, Cs, Ds, E, Fs, Gs, As});
  PitchClassSet repeated = bMajor;
  RepeatAcrossOctaves(repeated);
  // Shape 0x091 is bits 0, 4 and 7, a major triad. On E it needs bits 4, 8 and 11, which fit in
  // the octave; on F sharp it needs 6, 10 and 13, and on B 11, 15 and 18, so both reach into the
  // copy that starts at bit 12.
  EXPECT_EQ(FormatChordLine(0x091, repeated), " E F# B\r\n");
  EXPECT_EQ(FormatChordLine(0x091, bMajor), " E\r\n") << "F# major and B major need the copy";
  EXPECT_EQ(FormatScaleLine(repeated), " C# D# E F# G# A# B\r\n") << "copies add no names";
}

TEST_F(AnalysisReportTest, LinesRefuseToSpellABlackKeyWithNoAccidentalInUse) {
  CurrentAccidental = 0;
  // This must pass with CurrentAccidental at 0, which shows that the error depends on a black key
  // being named and not on the variable alone.
  EXPECT_EQ(FormatScaleLine(0xAB5), " C D E F G A B\r\n") << "naturals need no accidental";
  EXPECT_THROW(FormatScaleLine(0x6B5), std::logic_error);
  // 0x6B56B5 is F major with one copy above it. The B flat triad takes bits 10, 14 and 17, all
  // present, so its root has to be named and the line fails, although C and F come before it
  // without trouble.
  EXPECT_THROW(FormatChordLine(0x091, 0x6B56B5), std::logic_error) << "F major's B flat chord";
}

TEST_F(AnalysisReportTest, ChordLinesOfAnyShapeStepTheShapeUpOneRootAtATime) {
  // Shapes beyond the ten: empty, wide enough to lose tones past bit 31 at the higher roots,
  // and negative. The line lists root r when the shape moved up r bits lies wholly in the set.
  CurrentAccidental = '#';
  const char* const names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  // The empty shape fits on all roots, even in a small set. 0x200001 is bits 0 and 21; at root 11
  // the upper tone would be bit 32, so it drops out and bit 11 alone decides. Against 0x7FFFFF,
  // which holds bits 0 to 22, that gives C, C# and B.
  const PitchClassSet shapes[] = {0, 0x091, 0x200001, 0x10000081,
                                  static_cast<PitchClassSet>(0x80000001)};
  const PitchClassSet sets[] = {0x1, 0x7FFFFF, static_cast<PitchClassSet>(0xFFFFFFFF), 0x0AB5AB5};
  for (PitchClassSet shape : shapes) {
    for (PitchClassSet set : sets) {
      std::string expected;
      // Unsigned arithmetic makes the expected result well defined: bits shifted past bit 31
      // disappear, and a shape with bit 31 set is not treated as a negative number.
      auto s = static_cast<std::uint32_t>(shape);
      for (int root = 0; root < 12; ++root, s <<= 1) {
        if ((s & static_cast<std::uint32_t>(set)) == s) expected += std::string(" ") + names[root];
      }
      EXPECT_EQ(FormatChordLine(shape, set), expected + "\r\n")
          << std::hex << "shape 0x" << shape << " set 0x" << set;
    }
  }
}

// --- Every report against an independent brute-force search -------------------------------

const char* const kSharpNames[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                     "F#", "G",  "G#", "A",  "A#", "B"};
// Indexed by pitch class like the sharp table, from which it differs at 1, 3, 6, 8 and 10.
const char* const kFlatNames[12] = {"C",  "Db", "D",  "Eb", "E",  "F",
                                    "Gb", "G",  "Ab", "A",  "Bb", "B"};

// A chord given as semitones above its root instead of as a bit shape, so that a wrong shape in
// ChordTypes cannot also make the expected text wrong.
struct ChordSpelling {
  const char* label;
  std::vector<int> semitones;
};
// The order is that of the report's chord lines, because the search writes its lines by walking
// this table from start to end.
const ChordSpelling kChords[] = {
    {"Major:", {0, 4, 7}},      {"Minor:", {0, 3, 7}},    {"Major7:", {0, 4, 7, 11}},
    {"Minor7:", {0, 3, 7, 10}}, {"Dom7:", {0, 4, 7, 10}}, {"Dim:", {0, 3, 6}},
    {"Aug:", {0, 4, 8}},        {"Dim7:", {0, 3, 6, 9}},  {"Aug7:", {0, 4, 8, 10}},
    {"Dyad:", {0, 7}},
};

// Builds the expected report from the twelve-bit set alone. Where the code under test looks for a
// shifted shape in a set repeated over several octaves, this asks for each tone separately and
// wraps it into the octave.
std::string BruteForceReport(int set, Accidental override) {
  // An explicit 'b' or '#' wins; with 0, bit 10 (A sharp or B flat) selects flats.
  const bool flats = override == 'b' || (override == 0 && (set & (1 << 10)) != 0);
  const char* const* names = flats ? kFlatNames : kSharpNames;
  // The remainder stands in for the octave copies: the fifth above B is 11 + 7 = 18, which wraps
  // to 6, F sharp.
  auto holds = [set](int pitchClass) { return ((set >> (pitchClass % 12)) & 1) != 0; };

  std::string text = "Scale:  ";
  for (int pc = 0; pc < 12; ++pc) {
    if (holds(pc)) text += std::string(" ") + names[pc];
  }
  text += "\r\n\r\nChords\r\n";
  for (const ChordSpelling& chord : kChords) {
    // The labels in kChords stop at the colon, so the two-space gap is added here.
    text += std::string(chord.label) + "  ";
    for (int root = 0; root < 12; ++root) {
      bool all = true;
      for (int semitone : chord.semitones) all = all && holds(root + semitone);
      if (all) text += std::string(" ") + names[root];
    }
    text += "\r\n";
  }
  return text;
}

// Thirteen lines, each ending in CR LF, with no other CR or LF anywhere.
::testing::AssertionResult HasThirteenLines(const std::string& report) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < report.size(); ++i) {
    // At the last byte compare sees a single character, which cannot equal CR LF, so a lone CR at
    // the very end counts as stray.
    const bool lineEnd = report.compare(i, 2, "\r\n") == 0;
    if (lineEnd) {
      ++lines;
      // Steps over the LF of the pair; otherwise the next turn would report it as a stray byte.
      ++i;
    } else if (report[i] == '\r' || report[i] == '\n') {
      return ::testing::AssertionFailure() << "stray line-end byte at " << i;
    }
  }
  // Thirteen is the scale line, the blank line, the Chords heading and the ten chord lines.
  if (lines != 13) return ::testing::AssertionFailure() << lines << " lines";
  // With thirteen line ends already counted, this catches text left over after the last of them.
  if (report.size() < 2 || report.compare(report.size() - 2, 2, "\r\n") != 0) {
    return ::testing::AssertionFailure() << "no CR LF at the end";
  }
  return ::testing::AssertionSuccess();
}

// Runs 4096 sets with three overrides, 12288 reports in all. The ASSERT forms stop at the first
// mismatch, so one mistake does not produce thousands of failures.
TEST_F(AnalysisReportTest, EverySetAndOverrideMatchesABruteForceSearch) {
  for (PitchClassSet set = 0; set <= 0xFFF; ++set) {
    for (Accidental override : std::initializer_list<Accidental>{0, '#', 'b'}) {
      const std::string report = BuildAnalysisReport(set, override);
      ASSERT_EQ(report, BruteForceReport(set, override))
          << "set 0x" << std::hex << set << " override " << override;
      ASSERT_TRUE(HasThirteenLines(report)) << "set 0x" << std::hex << set;

      // The line formatters on their own give the same pieces, spelled as the report was.
      PitchClassSet repeated = set;
      // RepeatAcrossOctaves changes its argument in place, so it works on a copy and leaves the
      // loop variable alone.
      RepeatAcrossOctaves(repeated);
      // Depends on the BuildAnalysisReport call above, which left CurrentAccidental as this report
      // used it. Another report in between could change the spelling of these pieces.
      std::string pieces = "Scale:  " + FormatScaleLine(repeated);
      for (const ChordType& chord : ChordTypes) {
        // Unlike the labels in kChords, those in ChordTypes already carry the gap after the colon,
        // so nothing is put between the two parts.
        pieces += std::string(chord.label) + FormatChordLine(chord.shape, repeated);
      }
      ASSERT_EQ(pieces, report) << "set 0x" << std::hex << set << " override " << override;
    }
  }
}

}  // namespace
