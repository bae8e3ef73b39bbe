// The vocabulary of the analysis: sets of pitch classes, how a set is repeated upward so chord
// shapes can wrap past B, the choice between sharps and flats, and the name of one pitch class.
//
// The analysis keeps a little module state (the override, the accidental in use and the name
// buffer), so it belongs to one thread. Every report sets that state afresh before naming a note,
// so no report depends on what an earlier one left behind.
#pragma once

#include <cstdint>

// Bit i (0 to 11) stands for the pitch class i semitones above C. After RepeatAcrossOctaves the
// same value also carries copies of the pattern above bit 11.
using PitchClassSet = std::int32_t;

// A character code: '#' for sharp, 'b' for flat, 0 for none (choose automatically).
using Accidental = std::int32_t;

inline constexpr Accidental kSharp = '#';
inline constexpr Accidental kFlat = 'b';
inline constexpr Accidental kNoAccidental = 0;

// The letter of each natural pitch class, a space for the five black keys. The final C at index
// 12 is never reached by the naming rule.
inline constexpr char NoteLetters[] = "C D EF G A BC";
static_assert(sizeof(NoteLetters) == 14);

// The user's override for the current report; written by BuildAnalysisReport.
extern Accidental AccidentalOverride;
// The accidental the names are spelled with; written by BuildAnalysisReport before any naming.
extern Accidental CurrentAccidental;
// Where NoteName leaves its result: one or two characters and a terminator that stays 0.
extern char NoteNameBuffer[3];

// True for the three values an Accidental may hold.
constexpr bool IsValidAccidental(Accidental a) {
  return a == kNoAccidental || a == kSharp || a == kFlat;
}

// Repeats the set upward in place: bits 0-11 stay, a copy lands at bits 12-23 and the low eight
// bits again at 24-31. An empty set stays 0.
void RepeatAcrossOctaves(PitchClassSet& set);

// The accidental for a whole report: the override if there is one, otherwise flats when A sharp /
// B flat (bit 10) is in the set and sharps for every other set.
Accidental ChooseAccidental(PitchClassSet set);

// The index of the highest set bit, or -1 for 0 and negative values.
int HighestBitIndex(int value);

// The name of the pitch class whose bit is `bit` (1, 2, 4 ... 0x800), spelled with
// CurrentAccidental. Returns NoteNameBuffer, valid until the next call.
// Throws std::out_of_range for a bit outside 1 to 0x800 and std::logic_error when a black key
// must be named while CurrentAccidental is neither '#' nor 'b'.
const char* NoteName(int bit);
