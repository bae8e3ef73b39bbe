// Spelled notes: a letter and its sharps or flats (E# and F are one pitch class but two
// spellings), and the note names of three countries' traditions: English (C# Bb), German
// (Cis B H Es) and Latin (Do# Sib).
//
// Pure functions: no module state is read or written, so any thread may use them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/PitchClassSet.h"

struct SpelledNote {
  int letter = 0;  // 0 to 6: C D E F G A B
  int alter = 0;   // semitones from the natural letter: -2 (double flat) to 2 (double sharp)

  // The pitch class 0 to 11 it sounds.
  int PitchClass() const {
    static constexpr int kNatural[7] = {0, 2, 4, 5, 7, 9, 11};
    const int letterIn = letter >= 0 && letter < 7 ? letter : (letter % 7 + 7) % 7;
    const int pc = kNatural[letterIn] + alter;
    return pc >= 0 && pc < 12 ? pc : (pc % 12 + 12) % 12;
  }
  friend bool operator==(const SpelledNote&, const SpelledNote&) = default;
};

// The pitch class of each natural letter, C to B.
inline constexpr int kLetterPitchClass[7] = {0, 2, 4, 5, 7, 9, 11};

// `letter` (any integer, taken modulo 7) spelled so that it sounds pitch class `pc`: the
// alteration is the nearest one, -6 to 5 semitones. It may exceed a double sharp or flat;
// callers that need a writable name check IsWritable.
SpelledNote SpellAs(int letter, int pc);

// True when the note needs at most a double sharp or flat.
constexpr bool IsWritable(const SpelledNote& note) { return note.alter >= -2 && note.alter <= 2; }

// The spelling NoteName gives pitch class `pc` with `accidental` ('#' or 'b'; anything else
// is taken as '#'): a black key as the letter below with a sharp or above with a flat.
SpelledNote PlainSpelling(int pc, Accidental accidental);

enum class NameSystem {
  kEnglish,  // C C# Db ... B, double accidentals ## and bb
  kGerman,   // C Cis Des ... B (B flat) H, Eis His Fisis Ces Fes Heses
  kLatin,    // Do Do# Reb ... Si, Sib, Do##
};

struct NameStyle {
  NameSystem system = NameSystem::kEnglish;
  // English and Latin accidentals as the signs U+266F, U+266D, U+1D12A and U+1D12B rather
  // than # b ## bb. German names have no signs to change.
  bool unicode = false;
};

// The name of `note` in `style`. A note beyond a double accidental has its signs repeated.
std::string NoteText(const SpelledNote& note, NameStyle style = {});

// Appends NoteText(note, style) to `out`.
void AppendNoteText(std::string& out, const SpelledNote& note, NameStyle style = {});

// Reads a note written in `system`, letters in either case:
//   English: a letter A to G, then '#' or 'b' (the notes tonvista-report always took)
//   German:  C D E F G A H and B (B flat), then any run of "is" or of "es" (Es, As and B
//            for the flats of E, A and H; Heses and Bes for B double flat)
//   Latin:   Do Re Mi Fa Sol La Si, then '#' or 'b', once or twice
// German and Latin also take an English letter with its sign ("Bb", "F#"), which means the
// same everywhere; a bare letter is read in the system (German B is B flat, H is B).
// Nothing when the text is not such a note.
std::optional<SpelledNote> ParseSpelledNote(std::string_view text, NameSystem system);

// The system named "english", "german" or "latin"; nothing for any other text.
std::optional<NameSystem> ParseNameSystem(std::string_view text);
