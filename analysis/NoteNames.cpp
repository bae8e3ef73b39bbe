/*
 * Converts between spelled notes and their text in three naming systems, and picks a spelling for
 * a bare pitch class. Reading enters at ParseSpelledNote, which hands the text to one parser per
 * system; writing enters at AppendNoteText, which NoteText wraps. Both sides share a letter index
 * counted from C, and the letter tables are laid out in that order, so a position found in a table
 * is the letter itself. Reordering a table would therefore change what notes mean.
 */
#include "analysis/NoteNames.h"

#include <cstdlib>

namespace {

constexpr std::string_view kEnglishLetters = "CDEFGAB";
constexpr std::string_view kLatinLetters[7] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};

// Strings rather than single characters, since each of these signs takes several bytes in UTF-8.
constexpr std::string_view kSharpSign = "\u266F", kFlatSign = "\u266D";
constexpr std::string_view kDoubleSharp = "\U0001D12A", kDoubleFlat = "\U0001D12B";

// C++ gives a remainder the sign of the dividend: -1 % 7 is -1, and adding 7 before the second %
// makes it 6.
int Modulo(int value, int divisor) { return (value % divisor + divisor) % divisor; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// `text` equal to `word`, ignoring the case of ASCII letters.
bool SameWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Lower(text[i]) != Lower(word[i])) return false;
  }
  return true;
}

// How many times `unit` repeats to make all of `text` (case aside); 0 when it does not.
int Repeats(std::string_view text, std::string_view unit) {
  // `unit` must not be empty, as its size is the divisor. Returning 0 for empty text lets callers
  // use the count directly as a condition.
  if (text.empty() || text.size() % unit.size() != 0) return 0;
  for (std::size_t i = 0; i < text.size(); i += unit.size()) {
    if (!SameWord(text.substr(i, unit.size()), unit)) return 0;
  }
  return static_cast<int>(text.size() / unit.size());
}

// Signs after an English or Latin letter: "#", "b", "##", "bb" (the same sign at most twice).
std::optional<int> ParseSigns(std::string_view signs, int most) {
  // No sign is a success with the value 0, unlike nullopt, so callers must test the optional and
  // not the number in it.
  if (signs.empty()) return 0;
  if (static_cast<int>(signs.size()) > most) return std::nullopt;
  for (char c : signs) {
    if (c != signs[0]) return std::nullopt;
  }
  if (signs[0] == '#') return static_cast<int>(signs.size());
  if (signs[0] == 'b') return -static_cast<int>(signs.size());
  return std::nullopt;
}

void AppendSigns(std::string& out, int alter, bool unicode) {
  int n = std::abs(alter);
  if (unicode) {
    // Double signs come first and an odd one is left for the single sign: an alteration of 3 gives
    // one double sharp, then one sharp.
    for (; n >= 2; n -= 2) out += alter > 0 ? kDoubleSharp : kDoubleFlat;
    if (n) out += alter > 0 ? kSharpSign : kFlatSign;
    return;
  }
  out.append(static_cast<std::size_t>(n), alter > 0 ? '#' : 'b');
}

void AppendGerman(std::string& out, const SpelledNote& note) {
  constexpr std::string_view letters = "CDEFGAH";
  const char letter = letters[static_cast<std::size_t>(note.letter)];
  if (note.alter >= 0) {
    out += letter;
    for (int i = 0; i < note.alter; ++i) out += "is";
    return;
  }
  int flats = -note.alter;
  // Only the single flat is written B. With two flats the code goes on with H and adds "es" twice,
  // which gives Heses.
  if (letter == 'H' && flats == 1) {
    out += 'B';
    return;
  }
  out += letter;
  if (letter == 'E' || letter == 'A') {
    out += 's';  // Es, As: the vowel is not doubled; then Eses, Asas
    --flats;
  }
  for (int i = 0; i < flats; ++i) out += letter == 'A' ? "as" : "es";
}

std::optional<SpelledNote> ParseEnglish(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::size_t letter = kEnglishLetters.find(static_cast<char>(Lower(text[0]) - 'a' + 'A'));
  if (letter == std::string_view::npos) return std::nullopt;
  // At most one sign here, so "C##" is refused, while ParseLatin passes 2 and takes "Do##".
  const std::optional<int> alter = ParseSigns(text.substr(1), 1);
  if (!alter) return std::nullopt;
  return SpelledNote{static_cast<int>(letter), *alter};
}

std::optional<SpelledNote> ParseGerman(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const char first = Lower(text[0]);
  const std::string_view rest = text.substr(1);
  // Handled before the letter table, which has no b. The letter alone already counts one flat, so
  // "Bes" gives -1 - 1 = -2.
  if (first == 'b') {
    // B is H flat; Bes the double flat.
    if (rest.empty()) return SpelledNote{6, -1};
    if (const int n = Repeats(rest, "es")) return SpelledNote{6, -1 - n};
    return std::nullopt;
  }
  constexpr std::string_view letters = "cdefgah";
  const std::size_t letter = letters.find(first);
  if (letter == std::string_view::npos) return std::nullopt;
  const int index = static_cast<int>(letter);
  if (rest.empty()) return SpelledNote{index, 0};
  if (const int n = Repeats(rest, "is")) return SpelledNote{index, n};
  if (first == 'e' || first == 'a') {
    // Es and As, then Eses, Asas (or Ases).
    if (Lower(rest[0]) != 's') return std::nullopt;
    // The "s" just checked is the first flat and the remainder holds the others: "Ases" leaves
    // "es", one repeat, so the alteration is -2.
    const std::string_view more = rest.substr(1);
    if (more.empty()) return SpelledNote{index, -1};
    int n = Repeats(more, "es");
    if (!n && first == 'a') n = Repeats(more, "as");
    if (!n) return std::nullopt;
    return SpelledNote{index, -1 - n};
  }
  // "Hes" is also read here, as letter 6 with -1, the same note as "B"; AppendGerman writes it
  // back as "B".
  if (const int n = Repeats(rest, "es")) return SpelledNote{index, -n};
  return std::nullopt;
}

std::optional<SpelledNote> ParseLatin(std::string_view text) {
  for (int letter = 0; letter < 7; ++letter) {
    const std::string_view name = kLatinLetters[letter];
    // No name in the table begins another, so the first match settles the letter and bad signs
    // after it end the search.
    if (text.size() < name.size() || !SameWord(text.substr(0, name.size()), name)) continue;
    const std::optional<int> alter = ParseSigns(text.substr(name.size()), 2);
    if (!alter) return std::nullopt;
    return SpelledNote{letter, *alter};
  }
  return std::nullopt;
}

}  // namespace

SpelledNote SpellAs(int letter, int pc) {
  // Called for every chord tone of every answer: divisions only for unusual arguments.
  if (letter < 0 || letter >= 7) letter = Modulo(letter, 7);
  if (pc < 0 || pc >= 12) pc = Modulo(pc, 12);
  int alter = pc - kLetterPitchClass[letter];  // -11 to 11
  // Brings the difference into -6 to 5. Letter B for pitch class 0 starts at -11 and becomes 1
  // (B#); letter C for 11 starts at 11 and becomes -1 (Cb). A tritone can go either way and ends
  // as -6.
  if (alter < -6) alter += 12;
  if (alter > 5) alter -= 12;
  return {letter, alter};
}

SpelledNote PlainSpelling(int pc, Accidental accidental) {
  pc = Modulo(pc, 12);
  // A space in NoteLetters marks a black key. Those sit at 1, 3, 6, 8 and 10, so both neighbours
  // read below are natural letters: 10 gives B with a flat or A with a sharp.
  if (NoteLetters[pc] != ' ') return {static_cast<int>(kEnglishLetters.find(NoteLetters[pc])), 0};
  if (accidental == kFlat) {
    return {static_cast<int>(kEnglishLetters.find(NoteLetters[pc + 1])), -1};
  }
  return {static_cast<int>(kEnglishLetters.find(NoteLetters[pc - 1])), 1};
}

void AppendNoteText(std::string& out, const SpelledNote& note, NameStyle style) {
  if (style.system == NameSystem::kEnglish && !style.unicode && note.letter >= 0 && note.letter < 7 &&
      note.alter >= -2 && note.alter <= 2) {
    // The usual case, as one append.
    char text[3] = {kEnglishLetters[static_cast<std::size_t>(note.letter)], note.alter > 0 ? '#' : 'b',
                    note.alter > 0 ? '#' : 'b'};
    // The length decides how many signs are used; for a natural it is 1, and the 'b' characters
    // filled in above stay behind.
    out.append(text, 1 + static_cast<std::size_t>(std::abs(note.alter)));
    return;
  }
  // The helpers index their tables without a check, so the letter is reduced first. The alteration
  // is kept whole, which lets AppendSigns repeat signs beyond a double.
  const SpelledNote n{Modulo(note.letter, 7), note.alter};
  switch (style.system) {
    case NameSystem::kGerman:
      AppendGerman(out, n);
      return;
    case NameSystem::kLatin:
      out += kLatinLetters[n.letter];
      break;
    case NameSystem::kEnglish:
      out += kEnglishLetters[static_cast<std::size_t>(n.letter)];
      break;
  }
  AppendSigns(out, n.alter, style.unicode);
}

std::string NoteText(const SpelledNote& note, NameStyle style) {
  std::string text;
  AppendNoteText(text, note, style);
  return text;
}

std::optional<SpelledNote> ParseSpelledNote(std::string_view text, NameSystem system) {
  std::optional<SpelledNote> note;
  switch (system) {
    case NameSystem::kGerman:
      note = ParseGerman(text);
      break;
    case NameSystem::kLatin:
      note = ParseLatin(text);
      break;
    case NameSystem::kEnglish:
      // Returns at once, since the fallback below would only run the same parser again.
      return ParseEnglish(text);
  }
  // An English name with its sign says what it means in every system ("Bb", "F#"); a bare
  // letter does not (German B is B flat), so it is read in the system alone.
  if (!note && text.size() == 2) note = ParseEnglish(text);
  return note;
}

std::optional<NameSystem> ParseNameSystem(std::string_view text) {
  // Compared exactly, unlike note letters: "German" gives nothing.
  if (text == "english") return NameSystem::kEnglish;
  if (text == "german") return NameSystem::kGerman;
  if (text == "latin") return NameSystem::kLatin;
  return std::nullopt;
}
