/*
 * Checks notes held as a letter and a signed accidental: how they are written in English, German
 * and Latin, read back from text, and converted to and from pitch classes. One hand-written table
 * drives both writing and reading, so each is held to the table and not merely to the other. A
 * second table lists looser forms that must be accepted and texts that must be refused. The last
 * test covers octave wrap-around, Unicode signs and the plain spelling of each pitch class.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/NoteNames.h"

namespace {

// One spelling with its text in the three traditions. The letter runs from 0 for C to 6 for B, and
// the accidental from -2 to 2, negative for flats. The German names need the most care: {6, -1} is
// "B" and {6, 0} is "H", while Eb and Ab shorten to "Es" and "As".
struct Named {
  SpelledNote note;
  const char* english;
  const char* german;
  const char* latin;
};
// The names of each tradition, written out by hand.
const Named kNames[] = {
    {{0, 0}, "C", "C", "Do"},       {{0, 1}, "C#", "Cis", "Do#"},   {{1, -1}, "Db", "Des", "Reb"},
    {{1, 0}, "D", "D", "Re"},       {{1, 1}, "D#", "Dis", "Re#"},   {{2, -1}, "Eb", "Es", "Mib"},
    {{2, 0}, "E", "E", "Mi"},       {{3, 0}, "F", "F", "Fa"},       {{3, 1}, "F#", "Fis", "Fa#"},
    {{4, -1}, "Gb", "Ges", "Solb"}, {{4, 0}, "G", "G", "Sol"},      {{4, 1}, "G#", "Gis", "Sol#"},
    {{5, -1}, "Ab", "As", "Lab"},   {{5, 0}, "A", "A", "La"},       {{5, 1}, "A#", "Ais", "La#"},
    {{6, -1}, "Bb", "B", "Sib"},    {{6, 0}, "B", "H", "Si"},
    // Spellings beyond the black keys.
    {{2, 1}, "E#", "Eis", "Mi#"},   {{6, 1}, "B#", "His", "Si#"},   {{3, 2}, "F##", "Fisis", "Fa##"},
    {{0, -1}, "Cb", "Ces", "Dob"},  {{3, -1}, "Fb", "Fes", "Fab"},  {{6, -2}, "Bbb", "Heses", "Sibb"},
    {{2, -2}, "Ebb", "Eses", "Mibb"}, {{5, -2}, "Abb", "Asas", "Labb"}, {{0, 2}, "C##", "Cisis", "Do##"},
};

TEST(NoteNames, NamesEachNoteInEachTraditionAndReadsItBack) {
  for (const Named& n : kNames) {
    // Called without a style, so this also pins the default: English names with ASCII signs.
    EXPECT_EQ(NoteText(n.note), n.english);
    EXPECT_EQ(NoteText(n.note, {NameSystem::kGerman, false}), n.german);
    EXPECT_EQ(NoteText(n.note, {NameSystem::kLatin, false}), n.latin);
    // The parser returns an optional; comparing it directly with a note also fails when the text
    // was refused.
    EXPECT_EQ(ParseSpelledNote(n.german, NameSystem::kGerman), n.note) << n.german;
    EXPECT_EQ(ParseSpelledNote(n.latin, NameSystem::kLatin), n.note) << n.latin;
    // English input takes one sign at most, as tonvista-report always did.
    if (std::string(n.english).size() <= 2) {
      // Two characters are a letter and one sign, so "C#" is read back here while "C##" is not;
      // the next test expects "C##" to be refused.
      EXPECT_EQ(ParseSpelledNote(n.english, NameSystem::kEnglish), n.note) << n.english;
    }
  }
}

TEST(NoteNames, ReadsEitherCaseAndRefusesWhatIsNoNote) {
  struct Case {
    const char* text;
    NameSystem system;
    // std::nullopt marks a text that must be refused.
    std::optional<SpelledNote> note;
  };
  // German reading accepts more than the writer produces: "Bes" and "Heses" are both {6, -2},
  // "Ases" and "Asas" both {5, -2}. Irregular or mixed endings such as "Ees" and "Cises" are still
  // refused. The same letter can differ by system: "b" alone is B flat in German, where English
  // needs "bb".
  const Case cases[] = {
      {"fis", NameSystem::kGerman, SpelledNote{3, 1}},
      {"h", NameSystem::kGerman, SpelledNote{6, 0}},
      {"b", NameSystem::kGerman, SpelledNote{6, -1}},
      {"Bes", NameSystem::kGerman, SpelledNote{6, -2}},
      {"Ases", NameSystem::kGerman, SpelledNote{5, -2}},
      {"Bb", NameSystem::kGerman, SpelledNote{6, -1}},  // an English name with its sign
      {"F#", NameSystem::kGerman, SpelledNote{3, 1}},
      {"Ees", NameSystem::kGerman, std::nullopt},
      {"Cises", NameSystem::kGerman, std::nullopt},
      {"His", NameSystem::kEnglish, std::nullopt},
      {"H", NameSystem::kEnglish, std::nullopt},
      {"sol", NameSystem::kLatin, SpelledNote{4, 0}},
      {"SIB", NameSystem::kLatin, std::nullopt},  // the sign is a lower-case b
      {"Sib", NameSystem::kLatin, SpelledNote{6, -1}},
      {"Do#b", NameSystem::kLatin, std::nullopt},
      {"Do###", NameSystem::kLatin, std::nullopt},
      {"C", NameSystem::kLatin, std::nullopt},  // a bare letter is not a Latin note
      {"", NameSystem::kGerman, std::nullopt},
      {"bb", NameSystem::kEnglish, SpelledNote{6, -1}},
      {"C##", NameSystem::kEnglish, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSpelledNote(c.text, c.system), c.note) << c.text;
}

TEST(NoteNames, PitchClassesAndTheSignsOfUnicode) {
  // The sum has to wrap at both ends of the octave: 11 + 1 becomes 0, and 0 - 1 becomes 11, where
  // a bare % in C++ would leave -1.
  EXPECT_EQ((SpelledNote{6, 1}).PitchClass(), 0);   // B# is C
  EXPECT_EQ((SpelledNote{0, -1}).PitchClass(), 11);  // Cb is B
  EXPECT_EQ((SpelledNote{3, 2}).PitchClass(), 7);   // F## is G
  // The accidental is the distance from the letter's natural pitch: 5 - 4 = 1 gives one sharp on
  // E, and 9 - 11 = -2 gives two flats on B.
  EXPECT_EQ(SpellAs(2, 5), (SpelledNote{2, 1}));    // pitch class F on the letter E: E#
  EXPECT_EQ(SpellAs(6, 9), (SpelledNote{6, -2}));   // A on the letter B: Bbb
  EXPECT_EQ(NoteText({3, 1}, {NameSystem::kEnglish, true}), "F\u266F");
  EXPECT_EQ(NoteText({6, -1}, {NameSystem::kEnglish, true}), "B\u266D");
  // A double accidental is a single Unicode character, not the simple sign written twice.
  EXPECT_EQ(NoteText({3, 2}, {NameSystem::kEnglish, true}), "F\U0001D12A");
  EXPECT_EQ(NoteText({6, -2}, {NameSystem::kLatin, true}), "Si\U0001D12B");
  // German writes this note with no sign at all, so asking for Unicode signs changes nothing.
  EXPECT_EQ(NoteText({6, -1}, {NameSystem::kGerman, true}), "B");
  for (int pc = 0; pc < 12; ++pc) {
    EXPECT_EQ(PlainSpelling(pc, kSharp).PitchClass(), pc);
    EXPECT_EQ(PlainSpelling(pc, kFlat).PitchClass(), pc);
    // Two functions name the plain pitch classes; they must agree for all twelve under either
    // preference.
    EXPECT_EQ(NoteText(PlainSpelling(pc, kSharp)), PitchClassName(pc, kSharp));
    EXPECT_EQ(NoteText(PlainSpelling(pc, kFlat)), PitchClassName(pc, kFlat));
  }
  EXPECT_EQ(ParseNameSystem("german"), NameSystem::kGerman);
  // Unlike note names, the name of a system is matched with its case.
  EXPECT_EQ(ParseNameSystem("German"), std::nullopt);
}

}  // namespace
