// "What chord is this?": every reading of a few notes as a chord of the catalogue, best first,
// and when there is none, the readings one note away.
//
// Ranking: a common chord in root position (its root is the bass) first, then inversions of
// common chords, then rarer chords in root position, then their inversions; ties in catalogue
// order, then by the bass's place in the chord. A symmetric chord (the diminished seventh, the
// augmented triad) is the same chord on each of its notes, so it is read once: in root
// position on the bass.
//
// Pure: no module state is read or written, so any thread may use it.
#pragma once

#include <string>
#include <vector>

#include "analysis/ChordCatalogue.h"
#include "analysis/NoteNames.h"

struct ChordReading {
  const ChordKind* kind = nullptr;
  SpelledNote root;                // as the notes gave it, unless its chord then needs a
                                   // double sharp or flat and its other name does not
  SpelledNote bass;                // the chord tone in the bass, spelled from the root
  int inversion = 0;               // 0 root position, 1 the second tone in the bass, ...
  std::vector<SpelledNote> notes;  // the chord's tones, root first, spelled from the root
};

// Every reading of `notes` (the first is the bass; a pitch class given twice counts once).
// Empty for no notes.
std::vector<ChordReading> NameChord(const std::vector<SpelledNote>& notes);

struct NearReading {
  ChordReading reading;
  bool added = false;  // `note` added to the notes; otherwise taken away
  SpelledNote note;
};

// The readings of every set of notes one note away from `notes`: one pitch class added (the
// bass stays) or one taken away (the next note is then the bass), in the ranking order of the
// readings, additions before removals among equals. An added note is spelled from the
// reading's root.
std::vector<NearReading> NearestChords(const std::vector<SpelledNote>& notes);

// "first inversion", "second inversion" ... for 1, 2 ... ; "root position" for 0.
std::string InversionWords(int inversion);

// The chord's symbol: root, suffix and, for an inversion, a slash and the bass ("C/E").
std::string ChordSymbol(const ChordReading& reading, SymbolStyle symbols = SymbolStyle::kLetters,
                        NameStyle names = {});

// The reading in words: "C major", "C major, first inversion".
std::string ChordWords(const ChordReading& reading, NameStyle names = {});
