/*
 * Holds the chord types as one constant table and answers lookups on it by name, by shape and by
 * report line. A chord is data: its semitones above the root, paired with the degrees that fix its
 * letters, and Shape() folds the semitones into twelve bits. Two index tables, built from the
 * catalogue on first use, serve the shape and report-line lookups, while the name lookup scans the
 * catalogue itself. The lookups return pointers or references into static storage, so callers may
 * keep them.
 */
#include "analysis/ChordCatalogue.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

// Each list once, so the catalogue's spans point at static storage.
constexpr int kRootThirdFifth[] = {1, 3, 5};
// A degree list runs in step with the interval list it is paired with in the catalogue, and
// SpellChord reads both at the same index, so the two must be equally long: {0, 2, 7} goes with
// {1, 2, 5}.
constexpr int kSecond[] = {1, 2, 5};
constexpr int kFourth[] = {1, 4, 5};
constexpr int kFifth[] = {1, 5};
constexpr int kSeventh[] = {1, 3, 5, 7};
constexpr int kSixth[] = {1, 3, 5, 6};
constexpr int kSeventhFourth[] = {1, 4, 5, 7};
constexpr int kAddNinth[] = {1, 3, 5, 9};
constexpr int kNinth[] = {1, 3, 5, 7, 9};

constexpr int kMajor[] = {0, 4, 7}, kMinor[] = {0, 3, 7}, kDim[] = {0, 3, 6}, kAug[] = {0, 4, 8};
constexpr int kSus2[] = {0, 2, 7}, kSus4[] = {0, 5, 7}, kPower[] = {0, 7};
constexpr int kMaj7[] = {0, 4, 7, 11}, kM7[] = {0, 3, 7, 10}, kDom7[] = {0, 4, 7, 10};
constexpr int kDim7[] = {0, 3, 6, 9}, kM7b5[] = {0, 3, 6, 10}, kAug7[] = {0, 4, 8, 10};
constexpr int kMMaj7[] = {0, 3, 7, 11}, kMaj7s5[] = {0, 4, 8, 11};
constexpr int k6[] = {0, 4, 7, 9}, kM6[] = {0, 3, 7, 9}, k7sus4[] = {0, 5, 7, 10};
constexpr int kAdd9[] = {0, 4, 7, 14}, k9[] = {0, 4, 7, 10, 14}, kM9[] = {0, 3, 7, 10, 14};
constexpr int kMaj9[] = {0, 4, 7, 11, 14}, k7b9[] = {0, 4, 7, 10, 13}, k7s9[] = {0, 4, 7, 10, 15};

// The order matters: it breaks ties between readings, and FindChordKind takes entry 0 to be the
// major triad. The last column must cover 0 to 9, or building the tables throws.
constexpr ChordKind kCatalogue[] = {
    {"major", "", "", "major", kMajor, kRootThirdFifth, true, 0},
    {"minor", "m", "m", "minor", kMinor, kRootThirdFifth, true, 1},
    {"dim", "dim", "\u00B0", "diminished", kDim, kRootThirdFifth, true, 5},
    {"aug", "aug", "+", "augmented", kAug, kRootThirdFifth, true, 6},
    {"sus2", "sus2", "sus2", "suspended second", kSus2, kSecond, true, -1},
    {"sus4", "sus4", "sus4", "suspended fourth", kSus4, kFourth, true, -1},
    {"5", "5", "5", "power chord", kPower, kFifth, false, 9},
    {"maj7", "maj7", "\u0394" "7", "major seventh", kMaj7, kSeventh, true, 2},
    {"m7", "m7", "m7", "minor seventh", kM7, kSeventh, true, 3},
    {"7", "7", "7", "dominant seventh", kDom7, kSeventh, true, 4},
    {"dim7", "dim7", "\u00B0" "7", "diminished seventh", kDim7, kSeventh, true, 7},
    {"m7b5", "m7b5", "\u00F8" "7", "half-diminished seventh", kM7b5, kSeventh, true, -1},
    {"7#5", "7#5", "+7", "augmented seventh", kAug7, kSeventh, false, 8},
    {"mMaj7", "mMaj7", "m\u0394" "7", "minor major seventh", kMMaj7, kSeventh, false, -1},
    {"maj7#5", "maj7#5", "+\u0394" "7", "augmented major seventh", kMaj7s5, kSeventh, false, -1},
    {"6", "6", "6", "sixth", k6, kSixth, true, -1},
    {"m6", "m6", "m6", "minor sixth", kM6, kSixth, true, -1},
    {"7sus4", "7sus4", "7sus4", "seventh suspended fourth", k7sus4, kSeventhFourth, false, -1},
    {"add9", "add9", "add9", "added ninth", kAdd9, kAddNinth, false, -1},
    {"9", "9", "9", "dominant ninth", k9, kNinth, false, -1},
    {"m9", "m9", "m9", "minor ninth", kM9, kNinth, false, -1},
    {"maj9", "maj9", "\u0394" "9", "major ninth", kMaj9, kNinth, false, -1},
    {"7b9", "7b9", "7b9", "seventh flat ninth", k7b9, kNinth, false, -1},
    {"7#9", "7#9", "7#9", "seventh sharp ninth", k7s9, kNinth, false, -1},
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A hyphen counts as a space and ASCII case is ignored, so "Half Diminished-Seventh" equals
// "half-diminished seventh".
bool SameWords(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] == '-' ? ' ' : Lower(a[i]);
    const char y = b[i] == '-' ? ' ' : Lower(b[i]);
    if (x != y) return false;
  }
  return true;
}

// The catalogue entry of each of the 4096 shapes, as an index, -1 for none; the report line's
// entries by line.
struct Tables {
  std::array<std::int8_t, 4096> byShape;
  std::array<const ChordKind*, 10> byReportLine;
};

// A local static is initialised once even when threads race for it; if a check inside throws, the
// next call builds it again.
const Tables& TablesOnce() {
  static const Tables tables = [] {
    Tables t{};
    t.byShape.fill(-1);
    t.byReportLine.fill(nullptr);
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i) {
      const ChordKind& kind = kCatalogue[i];
      std::int8_t& slot = t.byShape[static_cast<std::size_t>(kind.Shape())];
      // A shape has room for one entry, so a second one would hide the first from
      // ChordKindOfShape.
      if (slot != -1) throw std::logic_error("two chord types with the same notes");
      slot = static_cast<std::int8_t>(i);
      if (kind.reportLine >= 0) t.byReportLine[static_cast<std::size_t>(kind.reportLine)] = &kind;
    }
    for (const ChordKind* kind : t.byReportLine) {
      if (!kind) throw std::logic_error("a report line without its chord type");
    }
    return t;
  }();
  return tables;
}

}  // namespace

PitchClassSet ChordKind::Shape() const {
  PitchClassSet shape = 0;
  // The dominant ninth's 14 becomes bit 2, so its shape has bits 0, 2, 4, 7 and 10.
  for (int semitones : intervals) shape |= 1 << (semitones % 12);
  return shape;
}

bool ChordKind::Symmetric() const {
  const auto shape = static_cast<std::uint32_t>(Shape());
  for (int step = 1; step < 12; ++step) {
    // Turns the shape round the octave by `step`: the augmented triad 0x111 turned by 4 is 0x110
    // with bit 8 wrapped to bit 0, which is 0x111 again.
    if ((((shape << step) | (shape >> (12 - step))) & 0xFFF) == shape) return true;
  }
  return false;
}

std::span<const ChordKind> ChordCatalogue() { return kCatalogue; }

const ChordKind& ReportChordKind(std::size_t line) { return *TablesOnce().byReportLine.at(line); }

const ChordKind* FindChordKind(std::string_view name) {
  // Exact, case-sensitive matches come first, so "m" is minor while "M" falls through to major.
  // The major triad's empty suffix is skipped, and an empty name finds nothing.
  for (const ChordKind& kind : kCatalogue) {
    if (name == kind.id || (!kind.suffix.empty() && name == kind.suffix)) return &kind;
  }
  if (name == "M" || name == "maj") return &kCatalogue[0];
  for (const ChordKind& kind : kCatalogue) {
    if (SameWords(name, kind.words)) return &kind;
  }
  return nullptr;
}

const ChordKind* ChordKindOfShape(PitchClassSet shape) {
  if (shape < 0 || shape > 0xFFF) return nullptr;
  const int index = TablesOnce().byShape[static_cast<std::size_t>(shape)];
  return index < 0 ? nullptr : &kCatalogue[index];
}

PitchClassSet ChordRootsIn(const ChordKind& kind, PitchClassSet set) {
  const auto tones = static_cast<std::uint32_t>(set) & 0xFFF;
  // A second copy an octave up lets chords wrap past B: G major needs its D at bit 7 + 7 = 14,
  // which is pitch class 2 in the copy.
  const std::uint32_t twice = tones | (tones << 12);
  std::uint32_t roots = 0xFFF;
  // Root r needs tone t at pitch class r + t: bit r of the set moved down by t.
  for (int semitones : kind.intervals) roots &= twice >> (semitones % 12);
  return static_cast<PitchClassSet>(roots & 0xFFF);
}

std::string_view ChordSuffix(const ChordKind& kind, SymbolStyle style) {
  return style == SymbolStyle::kSymbolic ? kind.symbolic : kind.suffix;
}

std::vector<SpelledNote> SpellChord(const ChordKind& kind, const SpelledNote& root) {
  std::vector<SpelledNote> notes;
  notes.reserve(kind.intervals.size());
  const int rootPc = root.PitchClass();
  for (std::size_t i = 0; i < kind.intervals.size(); ++i) {
    // Degree 1 is the root's own letter, hence the - 1. Neither sum is wrapped here, so SpellAs is
    // handed letters and pitches beyond one octave.
    notes.push_back(SpellAs(root.letter + kind.degrees[i] - 1, rootPc + kind.intervals[i]));
  }
  return notes;
}
