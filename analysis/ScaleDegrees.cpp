#include "analysis/ScaleDegrees.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// The Roman numeral of a degree from its chord: upper case for major and augmented, lower case
// for minor and diminished, then the sign of its quality and, for a seventh, its seventh.
std::string Numeral(int letter, const ChordKind& kind) {
  const std::string_view upper = kNumerals[letter - 1];
  const std::string_view id = kind.id;
  if (id == "major") return std::string(upper);
  if (id == "minor") return Lower(upper);
  if (id == "dim") return Lower(upper) + "\u00B0";
  if (id == "aug") return std::string(upper) + "+";
  if (id == "maj7") return std::string(upper) + "maj7";
  if (id == "7") return std::string(upper) + "7";
  if (id == "m7") return Lower(upper) + "7";
  if (id == "mMaj7") return Lower(upper) + "maj7";
  if (id == "m7b5") return Lower(upper) + "\u00F8" "7";
  if (id == "dim7") return Lower(upper) + "\u00B0" "7";
  if (id == "7#5") return std::string(upper) + "+7";
  if (id == "maj7#5") return std::string(upper) + "+maj7";
  return std::string(upper) + std::string(kind.suffix);
}

// A chord built in thirds: its tones are the root, third, fifth and perhaps seventh.
bool IsTertian(const ChordKind& kind) {
  const std::span<const int> d = kind.degrees;
  return (d.size() == 3 || d.size() == 4) && d[1] == 3 && d[2] == 5 && (d.size() == 3 || d[3] == 7);
}

// The chord on note `at` of the scale made of the notes `steps` letters above it (2 and 4 for a
// triad, 2, 4 and 6 for a seventh): where a letter holds two notes, the first combination (in
// the order of the scale) that is a chord of the catalogue built in thirds.
std::optional<DegreeChord> ChordOn(const ScaleSpelling& spelling, std::size_t at,
                                   std::initializer_list<int> steps) {
  // Degrees are asked for whole batches of scales: the candidates live on the stack.
  constexpr std::size_t kMost = 12;
  const SpelledNote& root = spelling.notes[at];
  const int rootPc = root.PitchClass();
  const int rootLetter = spelling.degrees[at];
  std::size_t count[3] = {0, 0, 0};
  int semitones[3][kMost];
  std::size_t k = 0;
  for (int step : steps) {
    const int letter = (rootLetter - 1 + step) % 7 + 1;
    for (std::size_t i = 0; i < spelling.notes.size() && i < kMost; ++i) {
      if (spelling.degrees[i] == letter) {
        semitones[k][count[k]++] = (spelling.notes[i].PitchClass() - rootPc + 12) % 12;
      }
    }
    if (count[k] == 0) return std::nullopt;
    ++k;
  }
  const std::size_t tones = k;
  std::size_t pick[3] = {0, 0, 0};
  for (;;) {
    PitchClassSet shape = 1;
    for (std::size_t t = 0; t < tones; ++t) shape |= 1 << semitones[t][pick[t]];
    const ChordKind* kind = ChordKindOfShape(shape);
    if (kind && IsTertian(*kind) && kind->intervals.size() == tones + 1) {
      DegreeChord chord;
      chord.kind = kind;
      chord.notes = SpellChord(*kind, root);
      chord.numeral = Numeral(rootLetter, *kind);
      return chord;
    }
    std::size_t t = 0;
    while (t < tones && ++pick[t] == count[t]) pick[t++] = 0;
    if (t == tones) return std::nullopt;
  }
}

}  // namespace

std::vector<ScaleDegree> ScaleDegrees(const ScaleType& type, const SpelledNote& tonic) {
  return ScaleDegrees(SpellScale(type, tonic));
}

std::vector<ScaleDegree> ScaleDegrees(const ScaleSpelling& spelling) {
  std::vector<ScaleDegree> degrees;
  degrees.reserve(spelling.notes.size());
  for (std::size_t i = 0; i < spelling.notes.size(); ++i) {
    ScaleDegree degree;
    degree.degree = static_cast<int>(i) + 1;
    degree.letter = spelling.degrees[i];
    degree.root = spelling.notes[i];
    degree.triad = ChordOn(spelling, i, {2, 4});
    degree.seventh = ChordOn(spelling, i, {2, 4, 6});
    degree.numeral = degree.triad ? degree.triad->numeral
                                  : std::string(kNumerals[static_cast<std::size_t>(degree.letter - 1)]);
    degrees.push_back(std::move(degree));
  }
  return degrees;
}
