/*
 * Answers three questions from one constant table: which scale type a name means, which scale a
 * typed text asks for, and which scales hold a set of notes. Stored and typed names meet in the
 * form NormalizeTo writes, so both must go through it. ParseScaleName splits off the tonic, reads
 * it with ParseSpelledNote, looks the rest up with FindScaleType and turns to ClosestScaleNames
 * when the name is unknown. The lookup tables are built on first use and not changed afterwards,
 * and results point into the catalogue, which lasts as long as the program.
 */
#include "analysis/ScaleCatalogue.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace {

// Semitones above the tonic as a shape: bit i for semitone i.
template <typename... Semitones>
constexpr PitchClassSet Shape(Semitones... semitones) {
  // Needs at least one argument, as a fold over | has no value for an empty list. Shape(0, 4, 7)
  // is 1 + 16 + 128 = 0x91.
  return ((PitchClassSet{1} << semitones) | ...);
}

// The order of entries is behaviour: it breaks ties in the searches below. A non-empty letter
// string needs one digit per note of the shape: blues has six notes and "134557", so on C degree 5
// is taken twice, by Gb and G.
constexpr ScaleType kCatalogue[] = {
    {{"major", "ionian"}, Shape(0, 2, 4, 5, 7, 9, 11), ""},
    {{"dorian"}, Shape(0, 2, 3, 5, 7, 9, 10), ""},
    {{"phrygian"}, Shape(0, 1, 3, 5, 7, 8, 10), ""},
    {{"lydian"}, Shape(0, 2, 4, 6, 7, 9, 11), ""},
    {{"mixolydian"}, Shape(0, 2, 4, 5, 7, 9, 10), ""},
    {{"minor", "natural minor", "aeolian"}, Shape(0, 2, 3, 5, 7, 8, 10), ""},
    {{"locrian"}, Shape(0, 1, 3, 5, 6, 8, 10), ""},
    {{"harmonic minor"}, Shape(0, 2, 3, 5, 7, 8, 11), ""},
    {{"melodic minor"}, Shape(0, 2, 3, 5, 7, 9, 11), ""},
    {{"harmonic major"}, Shape(0, 2, 4, 5, 7, 8, 11), ""},
    {{"phrygian dominant"}, Shape(0, 1, 4, 5, 7, 8, 10), ""},
    {{"lydian dominant"}, Shape(0, 2, 4, 6, 7, 9, 10), ""},
    {{"altered", "super locrian", "superlocrian"}, Shape(0, 1, 3, 4, 6, 8, 10), ""},
    {{"double harmonic major", "byzantine"}, Shape(0, 1, 4, 5, 7, 8, 11), ""},
    {{"hungarian minor"}, Shape(0, 2, 3, 6, 7, 8, 11), ""},
    {{"major pentatonic"}, Shape(0, 2, 4, 7, 9), "12356"},
    {{"minor pentatonic"}, Shape(0, 3, 5, 7, 10), "13457"},
    {{"blues", "minor blues"}, Shape(0, 3, 5, 6, 7, 10), "134557"},
    {{"major blues"}, Shape(0, 2, 3, 4, 7, 9), "123356"},
    {{"whole tone"}, Shape(0, 2, 4, 6, 8, 10), "123456"},
    {{"diminished", "whole-half diminished"}, Shape(0, 2, 3, 5, 6, 8, 9, 11), "12345667"},
    {{"half-whole diminished", "dominant diminished"}, Shape(0, 1, 3, 4, 6, 7, 9, 10), "12234567"},
    {{"augmented"}, Shape(0, 3, 4, 7, 8, 11), "122557"},
    {{"bebop", "bebop dominant"}, Shape(0, 2, 4, 5, 7, 9, 10, 11), "12345677"},
    {{"bebop major"}, Shape(0, 2, 4, 5, 7, 8, 9, 11), "12345567"},
    {{"in-sen"}, Shape(0, 1, 5, 7, 10), "12457"},
    {{"hirajoshi"}, Shape(0, 2, 3, 7, 8), "12356"},
    {{"chromatic"}, Shape(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), "122334456677"},
    {{"lydian augmented"}, Shape(0, 2, 4, 6, 8, 9, 11), ""},
    {{"locrian #2", "half diminished"}, Shape(0, 2, 3, 5, 6, 8, 10), ""},
    {{"dorian b2", "phrygian #6"}, Shape(0, 1, 3, 5, 7, 9, 10), ""},
    {{"mixolydian b6", "aeolian dominant"}, Shape(0, 2, 4, 5, 7, 8, 10), ""},
    {{"neapolitan major"}, Shape(0, 1, 3, 5, 7, 9, 11), ""},
    {{"neapolitan minor"}, Shape(0, 1, 3, 5, 7, 8, 11), ""},
    {{"hungarian major"}, Shape(0, 3, 4, 6, 7, 9, 10), ""},
    {{"ukrainian dorian"}, Shape(0, 2, 3, 6, 7, 9, 10), ""},
    {{"enigmatic"}, Shape(0, 1, 4, 6, 8, 10, 11), ""},
    {{"persian"}, Shape(0, 1, 4, 5, 6, 8, 11), ""},
    {{"prometheus"}, Shape(0, 2, 4, 6, 9, 10), "123467"},
    {{"iwato"}, Shape(0, 1, 5, 6, 10), "12457"},
    {{"egyptian", "suspended pentatonic"}, Shape(0, 2, 5, 7, 10), "12457"},
};

// `normalized` owns its text, while `shown` and `type` refer to the catalogue.
struct NamedType {
  std::string normalized;
  std::string_view shown;
  const ScaleType* type;
};

// Every name once, normalized, in catalogue order.
const std::vector<NamedType>& AllNames() {
  // FindScaleType keeps views of these strings as its keys, so the vector must stay unchanged once
  // built; growing it could move the strings and leave the keys dangling.
  static const std::vector<NamedType> names = [] {
    std::vector<NamedType> all;
    for (const ScaleType& type : kCatalogue) {
      for (std::string_view name : type.Names()) all.push_back({NormalizeScaleName(name), name, &type});
    }
    return all;
  }();
  return names;
}

// Optimal string alignment distance: insertions, deletions, substitutions and swaps of two
// neighbouring letters ("dorain" is one step from "dorian").
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // Three rows of the distance table suffice: `before` is row i - 2, `previous` row i - 1 and
  // `current` row i. Row i - 2 is there only for swaps.
  std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
  // Row 0: making the first j letters of `b` from nothing takes j insertions.
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      // With "dorain" and "dorian", i = 5 and j = 5 find "ai" against "ia" and take before[3] + 1
      // = 1, where two substitutions would cost 2. The bounds on i and j keep out rows and columns
      // that do not exist.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
    }
    // Rotates the rows without copying; the oldest becomes `current` and is overwritten. The
    // finished row thus ends in `previous`, which is also right when `a` is empty and the loop
    // never runs.
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[b.size()];
}

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '-'; }

// Writes `text` normalized (as NormalizeScaleName) to `out`, which has room for `capacity`
// bytes, and returns its length; capacity + 1 when it does not fit.
std::size_t NormalizeTo(std::string_view text, char* out, std::size_t capacity) {
  std::size_t length = 0;
  bool gap = false;
  for (char c : text) {
    if (IsSeparator(c)) {
      // A separator is only remembered, and only after some output, so leading ones vanish. The
      // space is written with the next ordinary character, so trailing ones vanish too.
      gap = length != 0;
      continue;
    }
    // Counts the pending space together with the character before writing either. With capacity 2,
    // "C D" stops at D, since 1 + 2 is more than 2, and returns 3.
    if (length + (gap ? 2 : 1) > capacity) return capacity + 1;
    if (gap) out[length++] = ' ';
    gap = false;
    out[length++] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return length;
}

}  // namespace

// Counting stops at the first empty place, so names must fill the array from the front. The span
// points into this object and is valid only as long as it is.
std::span<const std::string_view> ScaleType::Names() const {
  std::size_t count = 0;
  while (count < names.size() && !names[count].empty()) ++count;
  return {names.data(), count};
}

std::span<const ScaleType> ScaleCatalogue() { return kCatalogue; }

std::string NormalizeScaleName(std::string_view text) {
  std::string out(text.size(), '\0');  // never longer than the text
  // Each space written stands for at least one separator read, so the text fits, the "does not
  // fit" result cannot occur and resize only shrinks.
  out.resize(NormalizeTo(text, out.data(), out.size()));
  return out;
}

const ScaleType* FindScaleType(std::string_view name) {
  // Batches look a name up per request: a table by normalized name, and the name normalized
  // on the stack when it is of a usual length.
  static const std::unordered_map<std::string_view, const ScaleType*> byName = [] {
    std::unordered_map<std::string_view, const ScaleType*> table;
    // emplace keeps the entry already there, so if two types shared a normalized name, the earlier
    // in the catalogue would win.
    for (const NamedType& named : AllNames()) table.emplace(named.normalized, named.type);
    return table;
  }();
  char buffer[64];  // longer than every name in the catalogue
  const std::size_t length = NormalizeTo(name, buffer, sizeof buffer);
  // Must come before the view is built: a name that does not fit reports 65, one more than the
  // buffer holds.
  if (length > sizeof buffer) return nullptr;
  const auto found = byName.find(std::string_view(buffer, length));
  return found == byName.end() ? nullptr : found->second;
}

std::vector<std::string_view> ClosestScaleNames(std::string_view name, std::size_t count) {
  const std::string wanted = NormalizeScaleName(name);
  // Score: (0 when the name contains what was typed, else 1; the edit distance).
  std::vector<std::tuple<int, std::size_t, std::size_t>> scored;  // score, distance, index
  const std::vector<NamedType>& names = AllNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // An empty search text is found in any string, so without the first test every name would
    // count as containing it.
    const bool contains = !wanted.empty() && names[i].normalized.find(wanted) != std::string::npos;
    scored.emplace_back(contains ? 0 : 1, EditDistance(wanted, names[i].normalized), i);
  }
  // Tuples compare left to right, so equal scores and distances fall back to the index, which is
  // catalogue order.
  std::sort(scored.begin(), scored.end());
  std::vector<std::string_view> closest;
  for (const auto& [contains, distance, index] : scored) {
    if (closest.size() == count) break;
    const auto& best = scored.front();
    // Names that contain the text are listed whatever their distance: "penta" gives the major and
    // minor pentatonic (11 each), then the suspended pentatonic (15). Otherwise only names tied
    // with the best distance stay, so "dorain" gives just "dorian".
    if (contains != std::get<0>(best)) break;
    if (contains == 1 && distance != std::get<1>(best)) break;
    closest.push_back(names[index].shown);
  }
  return closest;
}

PitchClassSet ScaleOnTonic(const ScaleType& type, int tonic) {
  tonic = (tonic % 12 + 12) % 12;
  const auto shape = static_cast<std::uint32_t>(type.shape) & 0xFFF;
  // Notes pushed past bit 11 come back at the bottom through the right shift. For major on D,
  // semitone 11 would land on 13 and returns as bit 1, C#. On C the right shift is by 12 and adds
  // nothing.
  const auto rotated = (shape << tonic) | (shape >> (12 - tonic));
  return static_cast<PitchClassSet>(rotated & 0xFFF);
}

ScaleNameResult ParseScaleName(std::string_view text) {
  return ParseScaleName(text, NameSystem::kEnglish);
}

ScaleNameResult ParseScaleName(std::string_view text, NameSystem system) {
  ScaleNameResult result;
  // The first word and the rest as the user wrote them, for the messages; compared normalized.
  const auto isSeparator = [](char c) { return IsSeparator(c); };
  const auto start = std::find_if_not(text.begin(), text.end(), isSeparator);
  // Leaving here also guarantees a first character, which the views built from `start` below rely
  // on.
  if (start == text.end()) {
    result.error = ScaleNameError::kEmpty;
    return result;
  }
  const auto firstEnd = std::find_if(start, text.end(), isSeparator);
  const std::string_view first(&*start, static_cast<std::size_t>(firstEnd - start));
  const auto restStart = std::find_if_not(firstEnd, text.end(), isSeparator);
  auto restEnd = text.end();
  while (restEnd != restStart && IsSeparator(*(restEnd - 1))) --restEnd;
  const std::string_view rest = restStart == text.end()
                                    ? std::string_view()
                                    : std::string_view(&*restStart, static_cast<std::size_t>(restEnd - restStart));

  std::optional<SpelledNote> tonic;
  if (system == NameSystem::kEnglish) {
    char lowered[2];  // an English tonic is at most two letters; "bb" is B flat
    // Lowering the word lets "BB" be read as B flat, since ParseSigns takes only a small b. A
    // longer word reports 3, so it is not parsed and leaves the tonic unset.
    const std::size_t tonicLength = NormalizeTo(first, lowered, sizeof lowered);
    if (tonicLength <= sizeof lowered) {
      tonic = ParseSpelledNote(std::string_view(lowered, tonicLength), NameSystem::kEnglish);
    }
  } else {
    tonic = ParseSpelledNote(first, system);
  }
  if (tonic) {
    if (rest.empty()) {
      result.error = ScaleNameError::kNoName;
      return result;
    }
    if (const ScaleType* type = FindScaleType(rest)) {
      const int pc = tonic->PitchClass();
      // Keeps both the pitch class and the spelling: for Gb that is 6 together with letter 4 and
      // alteration -1.
      result.scale = {pc, type, ScaleOnTonic(*type, pc), *tonic};
      return result;
    }
    // The tonic was understood, so only the rest is reported: "C dorain" looks for names near
    // "dorain".
    result.word = rest;
  } else if (FindScaleType(text)) {
    // Tested before the bad-tonic case, because a name can end in another name: "harmonic minor"
    // would otherwise be reported as "minor" after the bad tonic "harmonic".
    result.error = ScaleNameError::kNoTonic;
    return result;
  } else if (!rest.empty() && FindScaleType(rest)) {
    result.error = ScaleNameError::kBadTonic;
    result.word = first;
    return result;
  } else {
    result.word = std::string_view(&*start, static_cast<std::size_t>(restEnd - start));
  }
  result.error = ScaleNameError::kUnknownName;
  result.closest = ClosestScaleNames(result.word);
  return result;
}

std::vector<ScaleMatch> FindScalesHolding(PitchClassSet notes) {
  // Drops the copies that RepeatAcrossOctaves puts above bit 11; with them left in, the test below
  // would fail for every scale.
  notes &= 0xFFF;
  std::vector<ScaleMatch> matches;
  for (const ScaleType& type : kCatalogue) {
    for (int tonic = 0; tonic < 12; ++tonic) {
      const PitchClassSet set = ScaleOnTonic(type, tonic);
      // An empty set passes for each type on each tonic. A symmetric scale can match more than
      // once with the same notes: the whole tone set turns up on six tonics.
      if ((set & notes) == notes) matches.push_back({tonic, &type, set});
    }
  }
  const auto key = [notes](const ScaleMatch& m) {
    // false sorts before true, so exact matches lead. The pointers all point into one array, so
    // comparing them gives catalogue order. No two matches share both tonic and type, so the keys
    // differ and the result does not depend on std::sort being stable.
    return std::tuple(m.set != notes, std::popcount(static_cast<std::uint32_t>(m.set)), m.tonic,
                      m.type);
  };
  std::sort(matches.begin(), matches.end(),
            [&](const ScaleMatch& a, const ScaleMatch& b) { return key(a) < key(b); });
  return matches;
}
