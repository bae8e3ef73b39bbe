#include "analysis/PitchClassSet.h"

#include <array>
#include <cstddef>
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

Accidental ChooseAccidental(PitchClassSet set) { return ResolveAccidental(set, AccidentalOverride); }

std::optional<int> ParseNoteName(std::string_view text) {
  static constexpr int kLetterPitchClass[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty() || text.size() > 2) return std::nullopt;
  char letter = text[0];
  if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int pitchClass = kLetterPitchClass[letter - 'A'];
  if (text.size() == 2) {
    if (text[1] == '#') {
      pitchClass += 1;
    } else if (text[1] == 'b') {
      pitchClass += 11;
    } else {
      return std::nullopt;
    }
  }
  return pitchClass % 12;
}

namespace {

struct SpelledName {
  char text[2];
  std::size_t length;
};
using SpelledNames = std::array<SpelledName, 12>;

// The same rule as NoteName: a black key takes the letter below with a sharp and the letter
// above with a flat.
constexpr SpelledNames MakeNames(Accidental accidental) {
  SpelledNames names{};
  for (int pc = 0; pc < 12; ++pc) {
    SpelledName& name = names[static_cast<std::size_t>(pc)];
    if (NoteLetters[pc] != ' ') {
      name = {{NoteLetters[pc], 0}, 1};
    } else {
      name = {{NoteLetters[accidental == kSharp ? pc - 1 : pc + 1], static_cast<char>(accidental)}, 2};
    }
  }
  return names;
}
constexpr SpelledNames kSharpNames = MakeNames(kSharp);
constexpr SpelledNames kFlatNames = MakeNames(kFlat);

}  // namespace

std::string_view PitchClassName(int pc, Accidental accidental) {
  const SpelledName& name =
      (accidental == kFlat ? kFlatNames : kSharpNames)[static_cast<unsigned>(pc) % 12];
  return {name.text, name.length};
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
