#include "PitchClassSet.h"

#include <stdexcept>

Accidental AccidentalOverride = kNoAccidental;
Accidental CurrentAccidental = kSharp;
char NoteNameBuffer[3] = {0, 0, 0};

void RepeatAcrossOctaves(PitchClassSet& set) {
  // The shifts run on an unsigned copy: bits pushed past bit 31 are simply lost, and the loop
  // still stops once the value, read as signed, is no longer positive (either nothing is left
  // or G of the top copy has reached bit 31).
  std::uint32_t v = static_cast<std::uint32_t>(set);
  std::uint32_t repeated = v & 0xFFFu;
  while (static_cast<std::int32_t>(v) > 0) {
    v <<= 12;
    repeated |= v;
  }
  set = static_cast<PitchClassSet>(repeated);
}

Accidental ChooseAccidental(PitchClassSet set) {
  if (AccidentalOverride != kNoAccidental) return AccidentalOverride;
  return (set & 0x400) ? kFlat : kSharp;
}

int HighestBitIndex(int value) {
  int r = -1;
  while (value > 0) {
    value >>= 1;
    ++r;
  }
  return r;
}

const char* NoteName(int bit) {
  int index = HighestBitIndex(bit);
  if (index < 0 || index > 11) throw std::out_of_range("NoteName: no pitch class for this bit");
  if (NoteLetters[index] == ' ') {
    if (CurrentAccidental == kSharp) {
      --index;
    } else if (CurrentAccidental == kFlat) {
      ++index;
    } else {
      // Naming a black key with no accidental would give a blank or stale name.
      throw std::logic_error("NoteName: no accidental in use");
    }
    NoteNameBuffer[1] = static_cast<char>(CurrentAccidental);
  } else {
    NoteNameBuffer[1] = 0;
  }
  NoteNameBuffer[0] = NoteLetters[index];
  return NoteNameBuffer;
}
