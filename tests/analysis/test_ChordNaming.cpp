#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ChordNaming.h"

namespace {

std::vector<SpelledNote> Notes(std::initializer_list<const char*> names) {
  std::vector<SpelledNote> notes;
  for (const char* name : names) notes.push_back(*ParseSpelledNote(name, NameSystem::kEnglish));
  return notes;
}

std::string Texts(const std::vector<SpelledNote>& notes) {
  std::string text;
  for (const SpelledNote& n : notes) text += (text.empty() ? "" : " ") + NoteText(n);
  return text;
}

TEST(ChordNaming, NamesTheChordsMusiciansAskAbout) {
  struct Case {
    std::initializer_list<const char*> notes;
    const char* first;  // symbol, then words
    const char* words;
    const char* tones;
  };
  const Case cases[] = {
      {{"E", "G", "C"}, "C/E", "C major, first inversion", "C E G"},
      {{"G", "C", "E"}, "C/G", "C major, second inversion", "C E G"},
      {{"C", "E", "G", "A"}, "C6", "C sixth", "C E G A"},
      {{"A", "C", "E", "G"}, "Am7", "A minor seventh", "A C E G"},
      {{"B", "D", "F", "A"}, "Bm7b5", "B half-diminished seventh", "B D F A"},
      {{"F", "A", "B", "D"}, "Bm7b5/F", "B half-diminished seventh, second inversion", "B D F A"},
      // A root whose chord would need double signs (Eb Gb Bbb Dbb, A# C## E#) takes its other name.
      {{"Eb", "Gb", "A", "C"}, "D#dim7", "D# diminished seventh", "D# F# A C"},
      {{"D", "F", "A#"}, "Bb/D", "Bb major, first inversion", "Bb D F"},
      {{"C", "Eb", "Gb", "A"}, "Cdim7", "C diminished seventh", "C Eb Gb Bbb"},  // C has no other name
      {{"E", "G#", "C"}, "Eaug", "E augmented", "E G# B#"},
      {{"G", "C", "D"}, "Gsus4", "G suspended fourth", "G C D"},
      {{"A", "C#", "E", "Ab"}, "Amaj7", "A major seventh", "A C# E G#"},
      {{"Bb", "D", "F", "Ab", "C"}, "Bb9", "Bb dominant ninth", "Bb D F Ab C"},
      {{"C", "c", "E", "G", "B#"}, "C", "C major", "C E G"},  // a note given twice counts once
  };
  for (const Case& c : cases) {
    const std::vector<ChordReading> readings = NameChord(Notes(c.notes));
    ASSERT_FALSE(readings.empty()) << c.first;
    EXPECT_EQ(ChordSymbol(readings.front()), c.first);
    EXPECT_EQ(ChordWords(readings.front()), c.words);
    EXPECT_EQ(Texts(readings.front().notes), c.tones);
  }
  // Every reading, best first: the sixth on the bass before the inverted minor seventh.
  const std::vector<ChordReading> both = NameChord(Notes({"C", "E", "G", "A"}));
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(ChordSymbol(both[1]), "Am7/C");
  // A symmetric chord is read once, on the bass.
  EXPECT_EQ(NameChord(Notes({"C", "E", "G#"})).size(), 1u);
  EXPECT_EQ(ChordSymbol(NameChord(Notes({"C", "E", "G#"})).front(), SymbolStyle::kSymbolic), "C+");
  EXPECT_EQ(ChordSymbol(NameChord(Notes({"F#", "C", "E", "A"})).front(), SymbolStyle::kSymbolic,
                        {NameSystem::kGerman, false}),
            "Fis\u00F8" "7");
  EXPECT_TRUE(NameChord({}).empty());
}

// Every type on every root in every inversion, the tones spelled with sharps: the first name
// must be the best reading found by trying every root and type against the ranking rule, its
// bass the first note and its tones each on the letter its degree gives.
TEST(ChordNaming, EveryTypeOnEveryRootInEveryInversionGetsTheBestReadingFirst) {
  const std::span<const ChordKind> catalogue = ChordCatalogue();
  int cases = 0;
  for (const ChordKind& kind : catalogue) {
    for (int root = 0; root < 12; ++root) {
      for (std::size_t inversion = 0; inversion < kind.intervals.size(); ++inversion) {
        std::vector<SpelledNote> notes;
        int set = 0;
        for (std::size_t k = 0; k < kind.intervals.size(); ++k) {
          const int pc = (root + kind.intervals[(inversion + k) % kind.intervals.size()]) % 12;
          notes.push_back(PlainSpelling(pc, kSharp));
          set |= 1 << pc;
        }
        const int bass = notes.front().PitchClass();
        // The best (rank, catalogue place, inversion) over every root and type these notes make.
        std::tuple<int, std::ptrdiff_t, int, int> best{99, 0, 0, 0};
        for (int r = 0; r < 12; ++r) {
          if (!(set & (1 << r))) continue;
          for (const ChordKind& other : catalogue) {
            int shape = 0;
            for (int semitones : other.intervals) shape |= 1 << ((r + semitones) % 12);
            if (shape != set) continue;
            if (other.Symmetric() && r != bass) continue;
            int place = 0;
            while ((r + other.intervals[static_cast<std::size_t>(place)]) % 12 != bass) ++place;
            const int rank = (other.common ? 0 : 2) + (place ? 1 : 0);
            best = std::min(best, std::tuple(rank, &other - catalogue.data(), place, r));
          }
        }
        const std::vector<ChordReading> readings = NameChord(notes);
        ASSERT_FALSE(readings.empty()) << kind.id << " on " << root << " inversion " << inversion;
        const ChordReading& first = readings.front();
        const ChordKind& expectedKind = catalogue[static_cast<std::size_t>(std::get<1>(best))];
        const std::string where = std::string(kind.id) + " on " + std::to_string(root) + " inversion " +
                                  std::to_string(inversion) + ": " + ChordSymbol(first);
        ASSERT_EQ(first.kind, &expectedKind) << where;
        ASSERT_EQ(first.root.PitchClass(), std::get<3>(best)) << where;
        ASSERT_EQ(first.bass.PitchClass(), bass) << where;
        ASSERT_EQ(first.inversion, std::get<2>(best)) << where;
        ASSERT_EQ(first.notes.size(), expectedKind.intervals.size()) << where;
        for (std::size_t k = 0; k < first.notes.size(); ++k) {
          ASSERT_EQ(first.notes[k].PitchClass(), (std::get<3>(best) + expectedKind.intervals[k]) % 12) << where;
          ASSERT_EQ((first.notes[k].letter - first.root.letter + 7) % 7, (expectedKind.degrees[k] - 1) % 7) << where;
        }
        // A common chord in root position is always read as itself.
        if (kind.common && inversion == 0) {
          ASSERT_EQ(first.kind, &kind) << where;
        }
        ++cases;
      }
    }
  }
  EXPECT_GT(cases, 1000);
}

TEST(ChordNaming, NotesThatAreNoChordGetTheReadingsOneNoteAway) {
  EXPECT_TRUE(NameChord(Notes({"C", "D", "E"})).empty());
  const std::vector<NearReading> near = NearestChords(Notes({"C", "D", "E"}));
  ASSERT_FALSE(near.empty());
  EXPECT_EQ(ChordSymbol(near.front().reading), "Cadd9");
  EXPECT_TRUE(near.front().added);
  EXPECT_EQ(NoteText(near.front().note), "G");
  // C E F# G is no chord of the catalogue; without F# it is C major.
  bool removal = false;
  for (const NearReading& n : NearestChords(Notes({"C", "E", "G", "F#"}))) {
    removal = removal || (!n.added && ChordSymbol(n.reading) == "C" && NoteText(n.note) == "F#");
  }
  EXPECT_TRUE(removal);
  EXPECT_TRUE(NearestChords({}).empty());
}

}  // namespace
