// Scales by name: the catalogue of scale types (each with the names musicians use for it and its
// notes as semitones above the tonic), the parser of names such as "Bb harmonic minor", and the
// search for every scale, on every tonic, that holds a given set of notes.
//
// Everything here is pure: no module state is read or written, so any thread may use it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/NoteNames.h"
#include "analysis/PitchClassSet.h"

struct ScaleType {
  // Its names, the usual one first, as they are shown; unused places are empty.
  std::array<std::string_view, 4> names;
  // Its notes on C: bit i for the note i semitones above the tonic. Bit 0 is always set.
  PitchClassSet shape;
  // The letter each note takes, from the tonic up, as its degree 1 to 7 ("12356": C D E G A
  // for the major pentatonic on C): the letters of the seven-note scale it is drawn from.
  // Empty for a seven-note scale, whose notes take the seven letters in turn.
  std::string_view letters;

  // The names in use (names without the empty places).
  std::span<const std::string_view> Names() const;
};

// Every scale type, in catalogue order (the order --list-scales shows and --which breaks ties by).
std::span<const ScaleType> ScaleCatalogue();

// `text` as names are compared: ASCII letters in lower case, each run of spaces, tabs and
// hyphens one space, none at either end. "Whole-Half  Diminished" becomes "whole half diminished".
std::string NormalizeScaleName(std::string_view text);

// The scale type one of whose names is `name` (compared after NormalizeScaleName), or nullptr.
const ScaleType* FindScaleType(std::string_view name);

// The known names closest to `name`, the closest first, at most `count`: names that contain it
// (as normalized) come first, then names by edit distance; only the best score's names are given,
// so a near miss gets one or two suggestions rather than a list.
std::vector<std::string_view> ClosestScaleNames(std::string_view name, std::size_t count = 3);

// The notes of `type` on `tonic` (pitch class 0 to 11): its shape moved up `tonic` semitones,
// wrapped into one octave.
PitchClassSet ScaleOnTonic(const ScaleType& type, int tonic);

struct ScaleName {
  int tonic = 0;                    // pitch class 0 to 11
  const ScaleType* type = nullptr;  // never nullptr in a parsed name
  PitchClassSet set = 0;            // ScaleOnTonic(*type, tonic)
  SpelledNote tonicSpelling;        // the tonic as written: F# and Gb are two spellings
};

enum class ScaleNameError {
  kNone,
  kEmpty,        // nothing but spaces and hyphens
  kNoName,       // a tonic alone ("D")
  kNoTonic,      // a known name with no tonic ("dorian")
  kBadTonic,     // a known name after a word that is not a note ("H dorian"); `word` holds it
  kUnknownName,  // a name that is not in the catalogue; `word` holds it
};

struct ScaleNameResult {
  ScaleNameError error = ScaleNameError::kNone;
  ScaleName scale;                       // set when error is kNone
  std::string word;  // the offending word as written (kBadTonic) or the unknown name (kUnknownName)
  std::vector<std::string_view> closest;  // for kUnknownName: ClosestScaleNames(word)
};

// Parses "TONIC NAME": a note as ParseNoteName reads it (in either case), then one of the
// catalogue's names, case-insensitive, with spaces or hyphens between words alike
// ("Bb harmonic minor", "f#-major-pentatonic"). Never throws for any text.
ScaleNameResult ParseScaleName(std::string_view text);

// The same with the tonic written in `system` ("Fis major" in German, "Sol dorian" in Latin).
ScaleNameResult ParseScaleName(std::string_view text, NameSystem system);

struct ScaleMatch {
  int tonic = 0;
  const ScaleType* type = nullptr;
  PitchClassSet set = 0;
};

// Every catalogue scale on every tonic whose notes include all of `notes` (bits 0 to 11): those
// of exactly these notes first, then fewer notes before more, then by tonic from C, then in
// catalogue order.
std::vector<ScaleMatch> FindScalesHolding(PitchClassSet notes);
