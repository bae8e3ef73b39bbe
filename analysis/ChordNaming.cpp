/*
 * Reads a handful of notes as chords by trying each of them as the root, turning the set so that
 * root lies at bit 0 and looking the result up as an exact shape. Given() first reduces the notes
 * to distinct pitch classes, keeping the first spelling of each and their order, whose front is
 * the bass. NameChord runs Readings once on that set; NearestChords runs it once per note added or
 * removed and gathers the results in one list. Both then sort by the same keys and strip the
 * ranking data from what they return.
 */
#include "analysis/ChordNaming.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

namespace {

// Filled by position in Readings, so the field order matters. Sort compares rank, kindIndex,
// inversion and change in that order; source only leads back to the change.
struct Ranked {
  int rank;
  std::size_t kindIndex;
  int inversion;
  ChordReading reading;
  int change;           // NearestChords: 0 added, 1 taken away
  std::size_t source = 0;  // NearestChords: which change
};

bool NeedsDouble(const std::vector<SpelledNote>& notes) {
  for (const SpelledNote& note : notes) {
    if (note.alter < -1 || note.alter > 1) return true;
  }
  return false;
}

// Gives 0 for a common chord in root position, 1 for its inversions, 2 and 3 for the same two
// cases of a rarer chord.
int Rank(const ChordKind& kind, int inversion) {
  return (kind.common ? 0 : 2) + (inversion == 0 ? 0 : 1);
}

// The readings of the pitch classes `set` over `bass`, each root spelled by `spellingOf`.
template <typename SpellingOf>
void Readings(std::uint32_t set, int bassPc, SpellingOf spellingOf, std::vector<Ranked>& out,
              int change) {
  const std::span<const ChordKind> catalogue = ChordCatalogue();
  for (int root = 0; root < 12; ++root) {
    if (!(set & (1u << root))) continue;
    // Rotates the set down by `root` within twelve bits. C E G is 0x091: root 0 leaves it as it
    // is, the major shape, while root 4 gives 0x109, which matches no entry.
    const std::uint32_t onC = ((set >> root) | (set << (12 - root))) & 0xFFF;
    const ChordKind* kind = ChordKindOfShape(static_cast<PitchClassSet>(onC));
    if (!kind) continue;
    if (kind->Symmetric() && root != bassPc) continue;
    ChordReading reading;
    reading.kind = kind;
    reading.root = spellingOf(root);
    reading.notes = SpellChord(*kind, reading.root);
    // A root written so that its chord needs a double sharp or flat (A# D F as A# C## E#) is
    // read as its other name when that needs none (Bb D F).
    if (NeedsDouble(reading.notes)) {
      // The flat name is tried first. If both names still need a double sign, the reading keeps
      // the spelling it came with.
      for (Accidental accidental : {kFlat, kSharp}) {
        const SpelledNote other = PlainSpelling(root, accidental);
        std::vector<SpelledNote> notes = SpellChord(*kind, other);
        if (!NeedsDouble(notes)) {
          reading.root = other;
          reading.notes = std::move(notes);
          break;
        }
      }
    }
    // The set matches the chord's shape exactly, so the bass is one of its tones, and that tone's
    // index is the inversion: E under C major is index 1.
    for (std::size_t i = 0; i < kind->intervals.size(); ++i) {
      if (reading.notes[i].PitchClass() == bassPc) {
        reading.inversion = static_cast<int>(i);
        reading.bass = reading.notes[i];
        break;
      }
    }
    // The pointer difference is an index because ChordKindOfShape points into the same array that
    // the catalogue span covers.
    const auto kindIndex = static_cast<std::size_t>(kind - catalogue.data());
    out.push_back({Rank(*kind, reading.inversion), kindIndex, reading.inversion, std::move(reading),
                   change, 0});
  }
}

void Sort(std::vector<Ranked>& ranked) {
  // Stability settles full ties: such readings keep the order they were found in, by change and
  // then by root from C up.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::tie(a.rank, a.kindIndex, a.inversion, a.change) <
           std::tie(b.rank, b.kindIndex, b.inversion, b.change);
  });
}

// The notes as a set, and each pitch class's first spelling.
struct GivenNotes {
  std::uint32_t set = 0;
  // An entry means something only where its bit in `set` is on.
  std::array<SpelledNote, 12> spelling{};
  std::vector<int> order;  // distinct pitch classes in the order given
};

GivenNotes Given(const std::vector<SpelledNote>& notes) {
  GivenNotes given;
  for (const SpelledNote& note : notes) {
    const int pc = note.PitchClass();
    if (given.set & (1u << pc)) continue;
    given.set |= 1u << pc;
    given.spelling[static_cast<std::size_t>(pc)] = note;
    given.order.push_back(pc);
  }
  return given;
}

}  // namespace

std::vector<ChordReading> NameChord(const std::vector<SpelledNote>& notes) {
  if (notes.empty()) return {};
  const GivenNotes given = Given(notes);
  std::vector<Ranked> ranked;
  Readings(given.set, given.order.front(),
           [&](int pc) { return given.spelling[static_cast<std::size_t>(pc)]; }, ranked, 0);
  Sort(ranked);
  std::vector<ChordReading> readings;
  readings.reserve(ranked.size());
  for (Ranked& r : ranked) readings.push_back(std::move(r.reading));
  return readings;
}

std::vector<NearReading> NearestChords(const std::vector<SpelledNote>& notes) {
  if (notes.empty()) return {};
  const GivenNotes given = Given(notes);
  // A root that was not given (only an added note can be one) takes the plain sharp name.
  const auto spellingOf = [&](int pc) {
    if (given.set & (1u << pc)) return given.spelling[static_cast<std::size_t>(pc)];
    return PlainSpelling(pc, kSharp);
  };
  struct Change {
    bool added;
    int pc;
  };
  std::vector<Change> changes;
  for (int pc = 0; pc < 12; ++pc) {
    if (!(given.set & (1u << pc))) changes.push_back({true, pc});
  }
  for (int pc : given.order) changes.push_back({false, pc});

  std::vector<Ranked> ranked;
  std::vector<std::size_t> changeOf;  // the change behind each of `ranked`
  for (std::size_t c = 0; c < changes.size(); ++c) {
    const Change& change = changes[c];
    const std::uint32_t set = change.added ? given.set | (1u << change.pc) : given.set & ~(1u << change.pc);
    int bass = given.order.front();
    if (!change.added && change.pc == bass) {
      // Taking away the sole pitch class would leave an empty set with no bass to read it over.
      if (given.order.size() < 2) continue;  // nothing left
      bass = given.order[1];
    }
    Readings(set, bass, spellingOf, ranked, change.added ? 0 : 1);
    // Only the entries Readings has just appended receive `c`; earlier ones keep their change, and
    // a change without readings adds nothing.
    changeOf.resize(ranked.size(), c);
  }
  // Must come before Sort, which reorders `ranked` but not `changeOf`, so the shared index would
  // no longer match.
  for (std::size_t i = 0; i < ranked.size(); ++i) ranked[i].source = changeOf[i];
  Sort(ranked);

  std::vector<NearReading> near;
  near.reserve(ranked.size());
  for (Ranked& r : ranked) {
    const Change& change = changes[r.source];
    NearReading n;
    n.added = change.added;
    if (change.added) {
      // Spelled as the chord spells it.
      n.note = PlainSpelling(change.pc, kSharp);
      // The added pitch class is part of the set that was read, so one of the chord's tones
      // replaces the plain sharp name.
      for (const SpelledNote& tone : r.reading.notes) {
        if (tone.PitchClass() == change.pc) n.note = tone;
      }
    } else {
      n.note = given.spelling[static_cast<std::size_t>(change.pc)];
    }
    n.reading = std::move(r.reading);
    near.push_back(std::move(n));
  }
  return near;
}

std::string InversionWords(int inversion) {
  static constexpr const char* kOrdinals[] = {"root position", "first inversion", "second inversion",
                                              "third inversion", "fourth inversion"};
  // The five entries cover the catalogue's longest chords, the ninths, whose inversions run from 0
  // to 4.
  if (inversion >= 0 && inversion < 5) return kOrdinals[inversion];
  return std::to_string(inversion) + "th inversion";
}

std::string ChordSymbol(const ChordReading& reading, SymbolStyle symbols, NameStyle names) {
  std::string symbol = NoteText(reading.root, names);
  symbol += ChordSuffix(*reading.kind, symbols);
  if (reading.inversion != 0) {
    symbol += '/';
    AppendNoteText(symbol, reading.bass, names);
  }
  return symbol;
}

std::string ChordWords(const ChordReading& reading, NameStyle names) {
  std::string words = NoteText(reading.root, names);
  words += ' ';
  words += reading.kind->words;
  if (reading.inversion != 0) words += ", " + InversionWords(reading.inversion);
  return words;
}
