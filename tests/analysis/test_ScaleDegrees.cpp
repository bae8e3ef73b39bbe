/*
 * Checks how a scale is spelled and which triad, seventh chord and Roman numeral stand on its
 * degrees. Each test first parses a scale name, then hands the resulting type and tonic spelling
 * to SpellScale and ScaleDegrees. The results are flattened to short texts and compared with
 * hand-made tables: seven-note scales on every degree, smaller ones by their notes and, for one
 * pentatonic, by selected degrees, including some that carry no chord.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ChordNaming.h"
#include "analysis/ScaleDegrees.h"

namespace {

std::string Texts(const std::vector<SpelledNote>& notes) {
  std::string text;
  for (const SpelledNote& n : notes) text += (text.empty() ? "" : " ") + NoteText(n);
  return text;
}

// Builds a symbol from the chord's first note, which is its root, and the suffix of its type: "G#"
// and "m" give "G#m". A degree without a chord gives "-", so a test can expect the absence as
// plainly as a chord.
std::string Symbol(const std::optional<DegreeChord>& chord) {
  if (!chord) return "-";
  return NoteText(chord->notes.front()) + std::string(chord->kind->suffix);
}

// Checked by hand against the usual tables of keys and modes.
struct Degrees {
  const char* scale;
  const char* notes;
  // All four lists are indexed by degree, starting at 0 for the tonic; numerals belongs to the
  // triads and seventhNumerals to the seventh chords.
  std::vector<std::string> numerals, triads, sevenths, seventhNumerals;
};
const Degrees kScales[] = {
    {"F# major", "F# G# A# B C# D# E#",
     {"I", "ii", "iii", "IV", "V", "vi", "vii\u00B0"},
     {"F#", "G#m", "A#m", "B", "C#", "D#m", "E#dim"},
     {"F#maj7", "G#m7", "A#m7", "Bmaj7", "C#7", "D#m7", "E#m7b5"},
     {"Imaj7", "ii7", "iii7", "IVmaj7", "V7", "vi7", "vii\u00F8" "7"}},
    {"D# major", "D# E# F## G# A# B# C##",
     {"I", "ii", "iii", "IV", "V", "vi", "vii\u00B0"},
     {"D#", "E#m", "F##m", "G#", "A#", "B#m", "C##dim"},
     {"D#maj7", "E#m7", "F##m7", "G#maj7", "A#7", "B#m7", "C##m7b5"},
     {"Imaj7", "ii7", "iii7", "IVmaj7", "V7", "vi7", "vii\u00F8" "7"}},
    {"Gb major", "Gb Ab Bb Cb Db Eb F",
     {"I", "ii", "iii", "IV", "V", "vi", "vii\u00B0"},
     {"Gb", "Abm", "Bbm", "Cb", "Db", "Ebm", "Fdim"},
     {"Gbmaj7", "Abm7", "Bbm7", "Cbmaj7", "Db7", "Ebm7", "Fm7b5"},
     {"Imaj7", "ii7", "iii7", "IVmaj7", "V7", "vi7", "vii\u00F8" "7"}},
    {"A harmonic minor", "A B C D E F G#",
     {"i", "ii\u00B0", "III+", "iv", "V", "VI", "vii\u00B0"},
     {"Am", "Bdim", "Caug", "Dm", "E", "F", "G#dim"},
     {"AmMaj7", "Bm7b5", "Cmaj7#5", "Dm7", "E7", "Fmaj7", "G#dim7"},
     {"imaj7", "ii\u00F8" "7", "III+maj7", "iv7", "V7", "VImaj7", "vii\u00B0" "7"}},
    {"D dorian", "D E F G A B C",
     {"i", "ii", "III", "IV", "v", "vi\u00B0", "VII"},
     {"Dm", "Em", "F", "G", "Am", "Bdim", "C"},
     {"Dm7", "Em7", "Fmaj7", "G7", "Am7", "Bm7b5", "Cmaj7"},
     {"i7", "ii7", "IIImaj7", "IV7", "v7", "vi\u00F8" "7", "VIImaj7"}},
    {"C melodic minor", "C D Eb F G A B",
     {"i", "ii", "III+", "IV", "V", "vi\u00B0", "vii\u00B0"},
     {"Cm", "Dm", "Ebaug", "F", "G", "Adim", "Bdim"},
     {"CmMaj7", "Dm7", "Ebmaj7#5", "F7", "G7", "Am7b5", "Bm7b5"},
     {"imaj7", "ii7", "III+maj7", "IV7", "V7", "vi\u00F8" "7", "vii\u00F8" "7"}},
};

TEST(ScaleDegrees, SpellsEachLetterOnceAndNamesEveryDegreesChords) {
  for (const Degrees& d : kScales) {
    const ScaleNameResult parsed = ParseScaleName(d.scale);
    ASSERT_EQ(parsed.error, ScaleNameError::kNone) << d.scale;
    // Comparing names rather than pitch classes is what catches a wrong letter: the third of D#
    // major must be F##, not G.
    EXPECT_EQ(Texts(SpellScale(*parsed.scale.type, parsed.scale.tonicSpelling).notes), d.notes) << d.scale;
    const std::vector<ScaleDegree> degrees = ScaleDegrees(*parsed.scale.type, parsed.scale.tonicSpelling);
    // Guards the fixed loop to 7 below against a shorter list.
    ASSERT_EQ(degrees.size(), 7u) << d.scale;
    for (std::size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(degrees[i].degree, static_cast<int>(i) + 1);
      EXPECT_EQ(degrees[i].numeral, d.numerals[i]) << d.scale << " degree " << i + 1;
      EXPECT_EQ(Symbol(degrees[i].triad), d.triads[i]) << d.scale << " degree " << i + 1;
      EXPECT_EQ(Symbol(degrees[i].seventh), d.sevenths[i]) << d.scale << " degree " << i + 1;
      // Must hold before the next line looks inside the optional; Symbol copes with an empty one,
      // the arrow does not.
      ASSERT_TRUE(degrees[i].seventh.has_value());
      EXPECT_EQ(degrees[i].seventh->numeral, d.seventhNumerals[i]) << d.scale << " degree " << i + 1;
    }
  }
}

TEST(ScaleDegrees, SmallerScalesTakeTheLettersOfTheScaleTheyComeFrom) {
  struct Case {
    const char* scale;
    const char* notes;
  };
  // Letters follow the parent scale instead of being dealt out one after another, so F# minor
  // pentatonic skips G and D. A blues uses one letter twice, for Eb and E.
  const Case cases[] = {
      {"Eb major pentatonic", "Eb F G Bb C"},
      {"F# minor pentatonic", "F# A B C# E"},
      {"A blues", "A C D Eb E G"},
      {"Db major pentatonic", "Db Eb F Ab Bb"},
      {"C# harmonic minor", "C# D# E F# G# A B#"},
      {"Fb altered", "E F G Ab Bb C D"},  // on Fb it would need a triple flat: respelled as E
  };
  for (const Case& c : cases) {
    const ScaleNameResult parsed = ParseScaleName(c.scale);
    // Without a successful parse there is no type to dereference below.
    ASSERT_EQ(parsed.error, ScaleNameError::kNone) << c.scale;
    EXPECT_EQ(Texts(SpellScale(*parsed.scale.type, parsed.scale.tonicSpelling).notes), c.notes) << c.scale;
  }
  // On the pentatonic's degrees, the chords it holds by the letters of its major scale.
  const ScaleNameResult penta = ParseScaleName("C major pentatonic");
  const std::vector<ScaleDegree> degrees = ScaleDegrees(*penta.scale.type, penta.scale.tonicSpelling);
  ASSERT_EQ(degrees.size(), 5u);
  EXPECT_EQ(Symbol(degrees[0].triad), "C");
  // A triad on D needs some kind of F, and the scale has none; no other note is taken in its
  // place.
  EXPECT_EQ(Symbol(degrees[1].triad), "-");  // no F
  // The fifth note of this scale is A, yet its numeral is "vi": numerals count places in the major
  // scale, not positions in the smaller one.
  EXPECT_EQ(degrees[4].numeral, "vi");
  EXPECT_EQ(Symbol(degrees[4].triad), "Am");
  EXPECT_EQ(Symbol(degrees[4].seventh), "Am7");  // A C E G
  EXPECT_EQ(Symbol(degrees[0].seventh), "-");    // no B
}

}  // namespace
