#include "analysis/ScaleDegrees.h"

#include <cstdint>
#include <string_view>
#include <utility>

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
      chord.numeral = Numeral(rootLetter, *kind);
      return chord;  // its notes are spelled by the caller, from the root of each tonic
    }
    std::size_t t = 0;
    while (t < tones && ++pick[t] == count[t]) pick[t++] = 0;
    if (t == tones) return std::nullopt;
  }
}

// The chords of each degree of a scale type: which chord types and numerals they are does not
// depend on the tonic, only their spelling does, so they are worked out once per type.
struct DegreeShape {
  int letter = 1;
  std::string numeral;
  std::optional<DegreeChord> triad, seventh;  // without notes
};

std::vector<DegreeShape> ShapesOf(const ScaleSpelling& spelling) {
  std::vector<DegreeShape> shapes;
  for (std::size_t i = 0; i < spelling.notes.size(); ++i) {
    DegreeShape shape;
    shape.letter = spelling.degrees[i];
    shape.triad = ChordOn(spelling, i, {2, 4});
    shape.seventh = ChordOn(spelling, i, {2, 4, 6});
    shape.numeral = shape.triad ? shape.triad->numeral
                                : std::string(kNumerals[static_cast<std::size_t>(shape.letter - 1)]);
    shapes.push_back(std::move(shape));
  }
  return shapes;
}

// Every catalogue scale's shapes, made on first use (a thread-safe static).
const std::vector<DegreeShape>* CatalogueShapes(const ScaleType* type) {
  static const std::vector<std::vector<DegreeShape>> all = [] {
    std::vector<std::vector<DegreeShape>> shapes;
    for (const ScaleType& t : ScaleCatalogue()) shapes.push_back(ShapesOf(SpellScale(t, SpelledNote{})));
    return shapes;
  }();
  const std::span<const ScaleType> catalogue = ScaleCatalogue();
  if (type < catalogue.data() || type >= catalogue.data() + catalogue.size()) return nullptr;
  return &all[static_cast<std::size_t>(type - catalogue.data())];
}

}  // namespace

std::vector<ScaleDegree> ScaleDegrees(const ScaleType& type, const SpelledNote& tonic) {
  return ScaleDegrees(SpellScale(type, tonic));
}

std::vector<ScaleDegree> ScaleDegrees(const ScaleSpelling& spelling) {
  std::vector<DegreeShape> own;
  const std::vector<DegreeShape>* shapes = CatalogueShapes(spelling.type);
  if (!shapes) shapes = &(own = ShapesOf(spelling));
  std::vector<ScaleDegree> degrees;
  degrees.reserve(spelling.notes.size());
  for (std::size_t i = 0; i < spelling.notes.size() && i < shapes->size(); ++i) {
    const DegreeShape& shape = (*shapes)[i];
    ScaleDegree degree;
    degree.degree = static_cast<int>(i) + 1;
    degree.letter = shape.letter;
    degree.root = spelling.notes[i];
    degree.numeral = shape.numeral;
    for (auto [from, to] : {std::pair{&shape.triad, &degree.triad}, std::pair{&shape.seventh, &degree.seventh}}) {
      if (!*from) continue;
      *to = **from;
      (*to)->notes = SpellChord(*(*to)->kind, degree.root);
    }
    degrees.push_back(std::move(degree));
  }
  return degrees;
}
