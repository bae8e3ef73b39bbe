// The vocabulary of the analysis: sets of pitch classes, how a set is repeated upward so chord
// shapes can wrap past B, the choice between sharps and flats, and the name of one pitch class.
//
// The analysis keeps a little module state (the override, the accidental in use and the name
// buffer), so it belongs to one thread. Every report sets that state afresh before naming a note,
// so no report depends on what an earlier one left behind.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

// The accidental asked for by the two preferences: both or neither leave the choice to the
// scale, as the dialog's two boxes do.
constexpr Accidental PreferredAccidental(bool preferSharps, bool preferFlats) {
  if (preferSharps == preferFlats) return kNoAccidental;
  return preferSharps ? kSharp : kFlat;
}

// The accidental a report of `set` is spelled with: `override` when it is '#' or 'b', otherwise
// flats when A sharp / B flat (bit 10) is in the set and sharps for every other set.
constexpr Accidental ResolveAccidental(PitchClassSet set, Accidental override) {
  if (override != kNoAccidental) return override;
  return (set & 0x400) ? kFlat : kSharp;
}

// The pitch class (0 to 11) of a note such as "C", "f#" or "Bb": a letter A to G in either case,
// optionally followed by '#' or 'b'. B# is C and Cb is B. Nothing when the text is not a note.
std::optional<int> ParseNoteName(std::string_view text);

// The name of pitch class `pc` (0 to 11) spelled with `accidental` ('#' or 'b'; any other value
// is taken as '#'), by the rule NoteName follows. Pure: no module state is read or written.
std::string_view PitchClassName(int pc, Accidental accidental);

// Repeats the set upward in place: bits 0-11 stay, a copy lands at bits 12-23 and the low eight
// bits again at 24-31. An empty set stays 0.
void RepeatAcrossOctaves(PitchClassSet& set);

// The accidental for a whole report: ResolveAccidental with AccidentalOverride.
Accidental ChooseAccidental(PitchClassSet set);

// The index of the highest set bit, or -1 for 0 and negative values.
int HighestBitIndex(int value);

// The name of the pitch class whose bit is `bit` (1, 2, 4 ... 0x800), spelled with
// CurrentAccidental. Returns NoteNameBuffer, valid until the next call.
// Throws std::out_of_range for a bit outside 1 to 0x800 and std::logic_error when a black key
// must be named while CurrentAccidental is neither '#' nor 'b'.
const char* NoteName(int bit);
