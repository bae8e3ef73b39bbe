// The chords of every degree of a named scale: on each note its triad and its seventh chord
// built in thirds from the scale's own notes, with Roman numerals (I ii iii IV V vi vii° for
// the major scale; V7, viiø7, Imaj7 for the sevenths), all spelled letter by letter.
//
// A scale of other than seven notes has a degree on each of its notes, and takes its thirds by
// letter from the seven-note scale it is drawn from (LetterSpelling.h); a chord whose letters
// the scale lacks, or that is not in the catalogue, is left out.
//
// Pure: no module state is read or written, so any thread may use it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/ChordCatalogue.h"
#include "analysis/LetterSpelling.h"

struct DegreeChord {
  const ChordKind* kind = nullptr;
  std::vector<SpelledNote> notes;  // root first
  std::string numeral;             // "V7", "viiø7", "Imaj7"; the triad's numeral for a triad
};

struct ScaleDegree {
  int degree = 1;    // 1 to the number of notes, from the tonic up
  int letter = 1;    // its letter degree, 1 to 7: the Roman numeral's number
  std::string numeral;  // from its triad: "ii", "vii°", "III+"; in capitals, bare, with no triad
  SpelledNote root;
  std::optional<DegreeChord> triad;
  std::optional<DegreeChord> seventh;
};

// The degrees of `type` on `tonic`, spelled as SpellScale spells it.
std::vector<ScaleDegree> ScaleDegrees(const ScaleType& type, const SpelledNote& tonic);

// The same from a spelling SpellScale made.
std::vector<ScaleDegree> ScaleDegrees(const ScaleSpelling& spelling);
