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

bool IsTertian(const ChordKind& kind) {
  for (std::string_view id : {"major", "minor", "dim", "aug", "maj7", "7", "m7", "mMaj7", "m7b5",
                              "dim7", "7#5", "maj7#5"}) {
    if (kind.id == id) return true;
  }
  return false;
}

// The chord on note `at` of the scale made of the notes `steps` letters above it (2 and 4 for a
// triad, 2, 4 and 6 for a seventh): where a letter holds two notes, the first combination (in
// the order of the scale) that is a chord of the catalogue built in thirds.
std::optional<DegreeChord> ChordOn(const ScaleSpelling& spelling, std::size_t at,
                                   std::initializer_list<int> steps) {
  const SpelledNote& root = spelling.notes[at];
  const int rootLetter = spelling.degrees[at];
  std::vector<std::vector<std::size_t>> choices;
  for (int step : steps) {
    std::vector<std::size_t> withLetter;
    const int letter = (rootLetter - 1 + step) % 7 + 1;
    for (std::size_t i = 0; i < spelling.notes.size(); ++i) {
      if (spelling.degrees[i] == letter) withLetter.push_back(i);
    }
    if (withLetter.empty()) return std::nullopt;
    choices.push_back(std::move(withLetter));
  }
  std::vector<std::size_t> pick(choices.size(), 0);
  for (;;) {
    PitchClassSet shape = 1;
    for (std::size_t k = 0; k < choices.size(); ++k) {
      const int pc = spelling.notes[choices[k][pick[k]]].PitchClass();
      shape |= 1 << ((pc - root.PitchClass() + 12) % 12);
    }
    const ChordKind* kind = ChordKindOfShape(shape);
    if (kind && IsTertian(*kind) && kind->intervals.size() == choices.size() + 1) {
      DegreeChord chord;
      chord.kind = kind;
      chord.notes = SpellChord(*kind, root);
      chord.numeral = Numeral(rootLetter, *kind);
      return chord;
    }
    std::size_t k = 0;
    while (k < pick.size() && ++pick[k] == choices[k].size()) pick[k++] = 0;
    if (k == pick.size()) return std::nullopt;
  }
}

}  // namespace

std::vector<ScaleDegree> ScaleDegrees(const ScaleType& type, const SpelledNote& tonic) {
  const ScaleSpelling spelling = SpellScale(type, tonic);
  std::vector<ScaleDegree> degrees;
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
