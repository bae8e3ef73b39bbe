/*
 * Compares the chord catalogue with a hand-written table of types on C: ids, both symbol styles,
 * intervals, and lookup by id, suffix and words. Two more tests start from the catalogue itself,
 * one tying its entries to unique shapes and to the report's chord lines, the other recomputing by
 * plain search the roots of each type in all 4096 pitch-class sets. The last spells chosen chords
 * where a tone's letter is easy to get wrong. Sets are masks in which bit n is pitch class n, with
 * C as 0.
 */
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/AnalysisReport.h"
#include "analysis/ChordCatalogue.h"

namespace {

// The chord types musicians expect, written out here on their own: the symbol on C (letters,
// then signs) and the semitones above the root.
struct KnownChord {
  std::string id;
  std::string symbol;
  std::string symbolic;
  // Not folded into one octave: a ninth is 14 and a sharp ninth 15. The test compares the lists
  // exactly and in order, so a catalogue entry with 2 in place of 14 would fail.
  std::vector<int> intervals;
};
const std::vector<KnownChord> kKnownChords = {
    {"major", "C", "C", {0, 4, 7}},
    {"minor", "Cm", "Cm", {0, 3, 7}},
    {"dim", "Cdim", "C\u00B0", {0, 3, 6}},
    {"aug", "Caug", "C+", {0, 4, 8}},
    {"sus2", "Csus2", "Csus2", {0, 2, 7}},
    {"sus4", "Csus4", "Csus4", {0, 5, 7}},
    {"5", "C5", "C5", {0, 7}},
    {"maj7", "Cmaj7", "C\u0394" "7", {0, 4, 7, 11}},
    {"m7", "Cm7", "Cm7", {0, 3, 7, 10}},
    {"7", "C7", "C7", {0, 4, 7, 10}},
    {"dim7", "Cdim7", "C\u00B0" "7", {0, 3, 6, 9}},
    {"m7b5", "Cm7b5", "C\u00F8" "7", {0, 3, 6, 10}},
    {"7#5", "C7#5", "C+7", {0, 4, 8, 10}},
    {"mMaj7", "CmMaj7", "Cm\u0394" "7", {0, 3, 7, 11}},
    {"maj7#5", "Cmaj7#5", "C+\u0394" "7", {0, 4, 8, 11}},
    {"6", "C6", "C6", {0, 4, 7, 9}},
    {"m6", "Cm6", "Cm6", {0, 3, 7, 9}},
    {"7sus4", "C7sus4", "C7sus4", {0, 5, 7, 10}},
    {"add9", "Cadd9", "Cadd9", {0, 4, 7, 14}},
    {"9", "C9", "C9", {0, 4, 7, 10, 14}},
    {"m9", "Cm9", "Cm9", {0, 3, 7, 10, 14}},
    {"maj9", "Cmaj9", "C\u0394" "9", {0, 4, 7, 11, 14}},
    {"7b9", "C7b9", "C7b9", {0, 4, 7, 10, 13}},
    {"7#9", "C7#9", "C7#9", {0, 4, 7, 10, 15}},
};

TEST(ChordCatalogue, HoldsEveryExpectedTypeWithItsSymbolsAndIntervals) {
  // The loop below only finds types missing from the catalogue; comparing the sizes also catches a
  // type added there without a row here.
  ASSERT_EQ(ChordCatalogue().size(), kKnownChords.size());
  for (const KnownChord& known : kKnownChords) {
    const ChordKind* kind = FindChordKind(known.id);
    ASSERT_NE(kind, nullptr) << known.id;
    EXPECT_EQ(kind->id, known.id);
    EXPECT_EQ("C" + std::string(ChordSuffix(*kind, SymbolStyle::kLetters)), known.symbol);
    EXPECT_EQ("C" + std::string(ChordSuffix(*kind, SymbolStyle::kSymbolic)), known.symbolic);
    EXPECT_EQ(std::vector<int>(kind->intervals.begin(), kind->intervals.end()), known.intervals);
    // The two lists run in parallel: the degree at an index decides the letter on which the
    // interval at that index is spelled.
    EXPECT_EQ(kind->degrees.size(), kind->intervals.size()) << known.id;
    // Found by its suffix too, and by its words in any case.
    if (!kind->suffix.empty()) {
      // The major triad is left out because its suffix is empty, and an empty text has to find
      // nothing, as the list of unknown names below requires. Pointers are compared, so both
      // lookups must reach the same entry.
      EXPECT_EQ(FindChordKind(kind->suffix), kind);
    }
    std::string shouted(kind->words);
    // The cast to unsigned char is needed because std::toupper is undefined for a negative char
    // other than EOF.
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(FindChordKind(shouted), kind) << shouted;
  }
  EXPECT_EQ(FindChordKind("M"), FindChordKind("major"));
  // "Maj7" is refused although "maj7" is an id, so the freedom of case that words have does not
  // extend to ids. "7 #5" shows that a space inside a symbol is not skipped either.
  for (const char* unknown : {"", "m7b9", "Maj7", "minor seventh flat five", "7 #5"}) {
    EXPECT_EQ(FindChordKind(unknown), nullptr) << unknown;
  }
}

TEST(ChordCatalogue, TheReportsTenAreEntriesAndNoTwoTypesShareTheirNotes) {
  std::set<PitchClassSet> shapes;
  for (const ChordKind& kind : ChordCatalogue()) {
    // Shapes are counted from each chord's own root, so C6 and Am7 do not clash although they hold
    // the same notes: {0, 4, 7, 9} against {0, 3, 7, 10}.
    EXPECT_TRUE(shapes.insert(kind.Shape()).second) << kind.id;
    EXPECT_EQ(ChordKindOfShape(kind.Shape()), &kind);
  }
  for (std::size_t line = 0; line < ChordTypes.size(); ++line) {
    EXPECT_EQ(ReportChordKind(line).Shape(), ChordTypes[line].shape) << ChordTypeName(ChordTypes[line]);
    EXPECT_EQ(ReportChordKind(line).reportLine, static_cast<int>(line));
  }
  // A symmetric chord maps onto itself when moved to another of its notes: {0, 3, 6, 9} shifted by
  // 3 is the same set, as is {0, 4, 8} shifted by 4. {0, 3, 6, 10} has no such shift.
  EXPECT_TRUE(FindChordKind("dim7")->Symmetric());
  EXPECT_TRUE(FindChordKind("aug")->Symmetric());
  EXPECT_FALSE(FindChordKind("m7b5")->Symmetric());
  EXPECT_EQ(ChordKindOfShape(0x005), nullptr);  // C D is no chord
}

TEST(ChordCatalogue, RootsAreExactlyTheRootsWhoseEveryIntervalIsInTheSet) {
  for (PitchClassSet set = 0; set < 4096; ++set) {
    const auto reportRoots = FindReportChordRoots(set);
    for (const ChordKind& kind : ChordCatalogue()) {
      PitchClassSet expected = 0;
      for (int root = 0; root < 12; ++root) {
        bool all = true;
        // For C E G, set 0x091, the major type on root 0 needs bits 0, 4 and 7 and finds them; on
        // root 4 it needs 4, 8 and 11 and fails at 8. Notes beyond the chord do not matter, and
        // the modulo brings a ninth of 14 down to 2.
        for (int semitones : kind.intervals) all = all && (set & (1 << ((root + semitones) % 12)));
        if (all) expected |= 1 << root;
      }
      ASSERT_EQ(ChordRootsIn(kind, set), expected) << kind.id << " in " << set;
      // The report's own search agrees on its ten.
      if (kind.reportLine >= 0) {
        // Types outside the report have a negative reportLine, which the cast would turn into a
        // huge index, hence the guard.
        ASSERT_EQ(reportRoots[static_cast<std::size_t>(kind.reportLine)], expected) << kind.id << " in " << set;
      }
    }
  }
}

TEST(ChordCatalogue, SpellsChordTonesFromTheRootsLetter) {
  struct Case {
    const char* id;
    SpelledNote root;
    std::vector<SpelledNote> notes;
  };
  const SpelledNote C{0, 0}, A{5, 0}, Bb{6, -1}, E{2, 0}, Gb{4, -1}, Fs{3, 1};
  // Each tone's letter comes from its degree and its sign from what is left over. The seventh of A
  // falls on the letter G; its pitch class is (9 + 11) % 12 = 8, one above G natural, so it is G#.
  const Case cases[] = {
      {"maj7", A, {A, {0, 1}, E, {4, 1}}},                  // A C# E G#, not Ab
      {"dim7", C, {C, {2, -1}, {4, -1}, {6, -2}}},          // C Eb Gb Bbb
      {"7#9", Bb, {Bb, {1, 0}, {3, 0}, {5, -1}, {0, 1}}},   // Bb D F Ab C#
      {"add9", E, {E, {4, 1}, {6, 0}, {3, 1}}},             // E G# B F#
      {"m7b5", Gb, {Gb, {6, -2}, {1, -2}, {3, -1}}},        // Gb Bbb Dbb Fb
      {"aug", Fs, {Fs, {5, 1}, {0, 2}}},                    // F# A# C##
      {"sus4", Bb, {Bb, {2, -1}, {3, 0}}},                  // Bb Eb F
  };
  for (const Case& c : cases) EXPECT_EQ(SpellChord(*FindChordKind(c.id), c.root), c.notes) << c.id;
}

}  // namespace
