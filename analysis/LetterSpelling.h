// Spelling a named scale letter by letter: a seven-note scale takes each letter once (F# major
// has E#, D# major F## and C##); a pentatonic or another smaller or larger scale takes the
// letters of the seven-note scale it is drawn from (ScaleType::letters).
//
// Pure: no module state is read or written, so any thread may use it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "analysis/NoteNames.h"
#include "analysis/ScaleCatalogue.h"

struct ScaleSpelling {
  const ScaleType* type = nullptr;  // the scale spelled
  SpelledNote tonic;               // as written, unless that needed more than double signs
  std::vector<SpelledNote> notes;  // from the tonic up, one per note of the scale
  std::vector<int> degrees;        // each note's degree 1 to 7 (its letter counted from the tonic's)
  std::array<std::optional<SpelledNote>, 12> byPitchClass;  // the notes again, by pitch class

  // The spelling of pitch class `pc` (taken modulo 12); a pitch class outside the scale gets
  // the sharps-and-flats rule's name with `fallback`.
  SpelledNote Of(int pc, Accidental fallback = kSharp) const;
};

// `type` spelled from `tonic`. When that would need a triple sharp or flat somewhere (the
// altered scale on Fb), the tonic is respelled (as E), taking the spelling with the fewest
// signs among the tonic as written and its plain sharp and flat names.
ScaleSpelling SpellScale(const ScaleType& type, const SpelledNote& tonic);

// The letter degrees of `type`'s notes from the tonic up: 1 to 7, one per note.
std::vector<int> ScaleDegreeLetters(const ScaleType& type);
