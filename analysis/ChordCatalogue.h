// The chord catalogue: every chord type tonvista knows, with its id, its symbol (the text after
// the root: "m7b5" in Cm7b5), its name in words and its tones as semitones above the root.
// The ten chord types of the report are entries of it.
//
// Pure: no module state is read or written, so any thread may use it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/NoteNames.h"
#include "analysis/PitchClassSet.h"

struct ChordKind {
  std::string_view id;        // "major", "m7b5": what --chords and JSON's "type" say
  std::string_view suffix;    // written after the root: "" for C, "m7b5" for Cm7b5
  std::string_view symbolic;  // the same in signs where they exist: "°7", "ø7", "Δ7"
  std::string_view words;     // "half-diminished seventh", as in "B half-diminished seventh"
  // Its tones, root first, as semitones above the root (the ninths lie above the octave) and
  // as the chord degree each is (1, 3, 5, 7, 9 ...), which fixes its letter: the degree's
  // letter counted from the root's.
  std::span<const int> intervals;
  std::span<const int> degrees;
  // Common chords are read before rarer ones when notes are named.
  bool common;
  // Index of the report line it has (0 to 9 in report order), or -1 when it has none.
  int reportLine;

  // Its pitch classes on C: bit i for each tone i semitones above the root, modulo 12.
  PitchClassSet Shape() const;
  // The same chord on every root: the diminished seventh and the augmented triad.
  bool Symmetric() const;
};

// Every chord type, in catalogue order (the order of --chords all and of the readings'
// ties): the triads, the sevenths, then the rest.
std::span<const ChordKind> ChordCatalogue();

// The entry of the report's line number `line` (0 to 9, report order).
const ChordKind& ReportChordKind(std::size_t line);

// The chord type called `name`: its id or its suffix as written ("m7b5", "7#5"; the major
// triad also as "M" or "maj"), or its words in any case ("half-diminished seventh"). Nothing
// when no chord type is called so.
const ChordKind* FindChordKind(std::string_view name);

// The chord type whose Shape() is exactly `shape` (bits 0 to 11), or nullptr.
const ChordKind* ChordKindOfShape(PitchClassSet shape);

// The roots (bits 0 to 11) on which every tone of `kind` is in `set` (bits 0 to 11).
PitchClassSet ChordRootsIn(const ChordKind& kind, PitchClassSet set);

enum class SymbolStyle {
  kLetters,   // Caug, Cdim, Cdim7, Cm7b5, C7#5, Cmaj7
  kSymbolic,  // C+, C°, C°7, Cø7, C+7, CΔ7
};

// The suffix of `kind` in `style`.
std::string_view ChordSuffix(const ChordKind& kind, SymbolStyle style);

// The tones of `kind` on `root`, root first, each spelled from the root's letter by its degree
// (A major seventh: A C# E G#; C diminished seventh: C Eb Gb Bbb).
std::vector<SpelledNote> SpellChord(const ChordKind& kind, const SpelledNote& root);
