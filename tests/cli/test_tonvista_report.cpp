/*
 * Runs the tonvista-report command as a process and checks its exit status, standard output and
 * standard error together. Good arguments must print what BuildAnalysisReport gives for the same
 * pitch-class set, with one report also written out byte by byte. Bad ones must print nothing but
 * a single clean-text line on standard error and end with status 2. The help text then serves as
 * the list of options that the man page and the shell completion, read from the source tree, have
 * to cover. A last test sends the output to a device that cannot take it.
 */
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/AnalysisReport.h"
#include "RunReport.h"

namespace {

using namespace tonvista_test;

// Sets bit n for pitch class n, so order and repeats make no difference: {0, 4, 7} gives 1 + 16 +
// 128 = 0x91.
PitchClassSet Notes(std::initializer_list<int> pitchClasses) {
  PitchClassSet set = 0;
  for (int pc : pitchClasses) set |= 1 << pc;
  return set;
}

TEST(TonvistaReport, PrintsTheReportOfNotesAMaskOrAScale) {
  struct Case {
    std::vector<std::string> args;
    PitchClassSet set;
    // 0 leaves the choice of sharps or flats to the set; '#' and 'b' force one.
    Accidental override;
  };
  // 0xAB5 is C major, 0x6B5 F major and 0xAD5 G major. Both flags together cancel out to 0 in
  // either order. "0010" has to be 10, where reading it as octal would give 8.
  const Case cases[] = {
      {{"C", "D", "E", "F", "G", "A", "B"}, 0xAB5, 0},
      {{}, 0, 0},  // no notes: the empty scale
      {{"f", "g", "a", "bb", "c", "d", "e"}, 0x6B5, 0},
      {{"B#", "Fb", "Cb", "E#"}, 0x831, 0},  // C, E, B, F
      {{"C", "c", "B#"}, 0x001, 0},          // the same pitch class counts once
      {{"--mask", "0xAB5"}, 0xAB5, 0},
      {{"--mask", "2741"}, 0xAB5, 0},
      {{"--mask", "0010"}, 10, 0},  // decimal, even with leading zeros
      {{"--mask", "0"}, 0, 0},
      {{"--mask", "4095"}, 0xFFF, 0},
      {{"--mask", "0XfFf"}, 0xFFF, 0},
      {{"--sharps", "F", "G", "A", "Bb", "C", "D", "E"}, 0x6B5, '#'},
      {{"--flats", "--mask", "0xAB5"}, 0xAB5, 'b'},
      {{"--mask", "0xAD5", "--flats"}, 0xAD5, 'b'},
      {{"--sharps", "--flats", "--mask", "0x6B5"}, 0x6B5, 0},  // both: the scale decides
      {{"--flats", "--sharps", "G", "A", "B", "C", "D", "E", "F#"}, 0xAD5, 0},
      // The usual forms of long options: with "=", shortened, and "--" before operands.
      {{"--mask=0xAB5"}, 0xAB5, 0},
      {{"--ma", "0x6B5", "--fl"}, 0x6B5, 'b'},
      {{"--sh", "--", "F", "G", "A", "Bb", "C", "D", "E"}, 0x6B5, '#'},
      // Scales by name: one argument or several, any case, spaces or hyphens.
      {{"--scale", "Bb harmonic minor"}, Notes({10, 0, 1, 3, 5, 6, 9}), 0},
      {{"--scale", "f# major pentatonic"}, Notes({6, 8, 10, 1, 3}), 0},
      {{"--scale", "D", "dorian"}, 0xAB5, 0},
      {{"--scale=C Major"}, 0xAB5, 0},
      {{"--flats", "--scale", "C#", "Whole-Half", "diminished"}, Notes({1, 3, 4, 6, 7, 9, 10, 0}), 'b'},
      {{"--scale", "Bb", "harmonic-minor", "--sharps"}, Notes({10, 0, 1, 3, 5, 6, 9}), '#'},
  };
  for (const Case& c : cases) {
    const Outcome r = RunReport(c.args);
    EXPECT_EQ(r.exitStatus, 0) << Describe(c.args);
    // BuildAnalysisReport is called here in the test's own process, so each case checks how
    // arguments become a set and an override, not whether the report itself is right.
    EXPECT_EQ(r.out, BuildAnalysisReport(c.set, c.override)) << Describe(c.args);
    EXPECT_EQ(r.err, "") << Describe(c.args);
  }
}

// The bytes are written out because a change to BuildAnalysisReport would alter both sides of the
// comparison above and pass there. A chord type without roots keeps the two spaces after its
// colon.
TEST(TonvistaReport, WritesExactlyTheReportBytes) {
  const Outcome r = RunReport({"G", "A", "B", "C", "D", "E", "F#"});
  EXPECT_EQ(r.out,
            "Scale:   C D E F# G A B\r\n\r\nChords\r\nMajor:   C D G\r\nMinor:   E A B\r\n"
            "Major7:   C G\r\nMinor7:   E A B\r\nDom7:   D\r\nDim:   F#\r\nAug:  \r\n"
            "Dim7:  \r\nAug7:  \r\nDyad:   C D E G A B\r\n");
}

TEST(TonvistaReport, BadArgumentsGetOneLineNamingThemAndStatus2) {
  struct Case {
    std::vector<std::string> args;
    std::string named;     // the offending argument, as the message names it
    std::string accepted;  // part of what the message says is accepted
  };
  // 4096 and 0x1000 are one past twelve bits, and the long row of nines does not fit 64 bits, so
  // overflow has to be noticed and not wrapped. After --mask, -1 is taken as its value, not as an
  // option. A shortened option works while it fits one name: --ma is --mask, but --s fits four.
  const Case cases[] = {
      {{"--foo"}, "'--foo'", "--mask N"},
      {{"C", "-s"}, "'-s'", "--sharps"},
      {{"H"}, "'H'", "A to G"},
      {{"C", "Q"}, "'Q'", "A to G"},
      {{"C##"}, "'C##'", "A to G"},
      {{"CB"}, "'CB'", "# or b"},
      {{"Do"}, "'Do'", "A to G"},
      {{""}, "''", "A to G"},
      {{"--mask"}, "--mask", "0 to 4095"},
      {{"--mask", "4096"}, "'4096'", "0 to 4095"},
      {{"--mask", "0x1000"}, "'0x1000'", "0 to 4095"},
      {{"--mask", "99999999999999999999"}, "'99999999999999999999'", "0 to 4095"},
      {{"--mask", "-1"}, "'-1'", "0 to 4095"},
      {{"--mask", "+5"}, "'+5'", "0 to 4095"},
      {{"--mask", "12abc"}, "'12abc'", "0 to 4095"},
      {{"--mask", "0x"}, "'0x'", "0x hexadecimal"},
      {{"--mask", ""}, "''", "0 to 4095"},
      {{"--mask", "0xAB5", "C"}, "'C'", "either notes or a mask"},
      {{"E", "--mask", "1"}, "'E'", "either notes or a mask"},
      {{"--mask", "1", "--mask", "2"}, "--mask is given twice", "0 to 4095"},
      {{"--mask=4096"}, "'4096'", "0 to 4095"},
      {{"--s"}, "'--s' is ambiguous", "--sharps, --scale, --symbols or --spell"},
      {{"--sharps=yes"}, "--sharps takes no value", "'--sharps=yes'"},
      // Scale names: unknown (with the closest names), empty, without a tonic, with notes.
      {{"--scale", "D dorain"}, "unknown scale 'dorain'", "did you mean 'dorian'?"},
      {{"--scale", "C", "hungarian"}, "'hungarian'", "'hungarian minor' or 'hungarian major'"},
      {{"--scale", "G#", "xyzzy"}, "'xyzzy'", "did you mean"},
      {{"--scale", ""}, "--scale needs a scale", "as in 'D dorian'"},
      {{"--scale", " - "}, "--scale needs a scale", "as in 'D dorian'"},
      {{"--scale"}, "--scale needs a scale", "as in 'D dorian'"},
      {{"--scale", "dorian"}, "'dorian' has no tonic", "'C dorian'"},
      {{"--scale", "D"}, "'D' names no scale", "as in 'D dorian'"},
      {{"--scale", "H dorian"}, "'H' is not a tonic", "A to G"},
      {{"--scale", "D dorian", "E"}, "note 'E'", "either notes or a scale"},
      {{"--scale", "D", "dorian", "E", "F"}, "note 'E'", "either notes or a scale"},
      {{"C", "--scale", "D dorian"}, "note 'C'", "either notes or a scale"},
      {{"--mask", "1", "--scale", "D dorian"}, "--mask '1'", "either a mask or a scale"},
      {{"--scale", "D dorian", "--scale", "E minor"}, "--scale is given twice", "as in"},
      {{"--list-scales", "C"}, "--list-scales", "give no notes"},
      {{"--list-scales", "--which"}, "--list-scales", "--which"},
      {{"--batch", "--mask", "1"}, "--batch", "give no notes, --mask or --scale"},
      // Chord names, degrees, spelling and names of notes.
      {{"--chords", "m7b5,sus5"}, "unknown chord type 'sus5'", "7sus4"},
      {{"--chords", ""}, "--chords needs chord types", "give all"},
      {{"--chords"}, "--chords needs chord types", "give all"},
      {{"--symbols", "fancy"}, "'fancy' is not a symbol style", "letters, symbolic"},
      {{"--spell", "Letters"}, "'Letters' is not a spelling", "plain, letters"},
      {{"--names", "french"}, "'french' is not a system of note names", "english, german, latin"},
      {{"--names", "german", "H", "Q"}, "'Q'", "Cis, Es, B"},
      {{"--names", "latin", "--scale", "Ut major"}, "'Ut' is not a tonic", "Do Re Mi"},
      {{"--names", "latin", "C"}, "'C'", "Do Re Mi"},
      {{"--name"}, "--name needs the notes of a chord", "--name E G C"},
      {{"--name", "--mask", "145"}, "--name reads the notes", "not --mask or --scale"},
      {{"--name", "--which", "C", "E"}, "--which, --name and --degrees", "give one of them"},
      {{"--degrees", "C", "E", "G"}, "--degrees needs a scale by name", "--scale"},
      {{"--degrees", "--list-scales"}, "--list-scales", "--degrees"},
      {{"--spell", "letters", "C", "E", "G"}, "--spell letters needs a scale by name", "--scale"},
      // Control characters are shown, not sent to the terminal.
      {{"C\nD"}, "'C\\nD'", "A to G"},
      {{"\x1b]0;x\a\x1b[2J"}, "'\\x1b]0;x\\x07\\x1b[2J'", "A to G"},
      {{"--\x1b[2J"}, "'--\\x1b[2J'", "--mask N"},
      {{"--mask", "1\r"}, "'1\\r'", "0 to 4095"},
      {{"--scale", "D \x1b[31mdorian"}, "'D \\x1b[31mdorian'", "did you mean"},
  };
  for (const Case& c : cases) {
    const Outcome r = RunReport(c.args);
    EXPECT_EQ(r.exitStatus, 2) << Describe(c.args);
    EXPECT_EQ(r.out, "") << Describe(c.args);
    // Has to come before the next check: for an empty string find gives npos and size() - 1 wraps
    // to the same value, so a missing message would pass as one line.
    ASSERT_FALSE(r.err.empty()) << Describe(c.args);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    for (std::size_t i = 0; i + 1 < r.err.size(); ++i) {
      // Without the cast, bytes from 0x80 up would be negative where char is signed and fail the
      // test. In this loop c is the character and hides the case, which is c again below it.
      const auto c = static_cast<unsigned char>(r.err[i]);
      EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "a control character at " << i << ": " << r.err;
    }
    // rfind with position 0 can match nowhere but at the start, so this asks whether the message
    // begins with the program's name.
    EXPECT_EQ(r.err.rfind("tonvista-report: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.accepted), std::string::npos) << r.err;
  }
}

// The copyright line of the LICENSE file, which --version repeats.
std::string LicenseCopyright() {
  std::ifstream license(SOURCE_DIR "/LICENSE");
  for (std::string line; std::getline(license, line);) {
    if (line.rfind("Copyright", 0) == 0) return line;
  }
  // Returned also when the file cannot be opened. The version test then fails with this text in
  // its message, which tells more than an empty string.
  return "no copyright line in LICENSE";
}

TEST(TonvistaReport, HelpAndVersion) {
  // Asking for help wins over a valid request: the last list would otherwise print the report of
  // C.
  const std::vector<std::string> asks[] = {{"--help"}, {"-h"}, {"--he"}, {"--sharps", "C", "--help"}};
  for (const auto& args : asks) {
    const Outcome help = RunReport(args);
    EXPECT_EQ(help.exitStatus, 0) << Describe(args);
    EXPECT_EQ(help.out.rfind("Usage: tonvista-report [--sharps] [--flats] [--json] NOTE...\n", 0), 0u);
    for (const char* option : {"--mask N", "--scale \"TONIC NAME\"", "--which", "--list-scales",
                               "--json", "--batch", "-h, --help", "--version"}) {
      EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), 80u) << "wider than 80 columns: " << line;
    }
    EXPECT_EQ(help.err, "");
  }
  const Outcome version = RunReport({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, std::string("tonvista-report ") + PROJECT_VERSION + "\n" +
                             LicenseCopyright() + "\n");
  EXPECT_EQ(version.err, "");
}

// A file that cannot be opened comes back as an empty string, with no error, so callers check for
// that before searching the text.
std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether `word` is in `text` with no letter or hyphen right after it.
bool HasWord(const std::string& text, const std::string& word) {
  // Moves on by one after a refused match, so that --name found inside --names does not hide a
  // later --name.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const char next = at + word.size() < text.size() ? text[at + word.size()] : ' ';
    // The backslash matters for the man page, where a hyphen is written "\-": without this, the
    // start of a longer hyphenated option would count as the shorter one. An option followed
    // directly by a font escape such as "\fR" does not count either, so it needs one mention
    // followed by something else.
    if (!std::islower(static_cast<unsigned char>(next)) && next != '-' && next != '\\') return true;
  }
  return false;
}

TEST(TonvistaReport, TheManPageAndTheCompletionCoverEveryOptionOfTheHelp) {
  const std::string help = RunReport({"--help"}).out;
  const std::string page = ReadSource("packaging/tonvista-report.1");
  const std::string completion = ReadSource("cli/tonvista-report.bash-completion");
  ASSERT_FALSE(page.empty());
  ASSERT_FALSE(completion.empty());
  std::size_t options = 0;
  // Takes each run of lower-case letters and hyphens after a "--" in the help, so an option added
  // there has to be in both other files or the test fails.
  for (std::size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
    std::size_t end = at + 2;
    while (end < help.size() && (std::islower(static_cast<unsigned char>(help[end])) || help[end] == '-')) ++end;
    const std::string option = help.substr(at, end - at);
    if (option.size() < 4) continue;
    ++options;
    std::string troff;  // as the page writes it: every hyphen escaped
    for (char c : option) troff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_TRUE(HasWord(page, troff)) << "the man page lacks " << option;
    EXPECT_TRUE(HasWord(completion, option)) << "the completion lacks " << option;
  }
  // Counts mentions, not distinct options, and keeps the loop from passing when the scan of the
  // help finds next to nothing.
  EXPECT_GE(options, 10u);

  // The sections in the usual order, and a full date.
  std::size_t last = 0;
  for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS",
                              "ENVIRONMENT", "FILES", "EXAMPLES"}) {
    const std::size_t at = page.find(std::string("\n.SH ") + section + "\n");
    ASSERT_NE(at, std::string::npos) << section;
    EXPECT_GT(at, last) << section << " is out of order";
    last = at;
  }
  EXPECT_NE(page.find(".TH TONVISTA-REPORT 1 \"20"), std::string::npos);
  // The first quotation mark on the page has to be the one that opens the date in .TH. The ten
  // characters after it are then checked for the hyphens of YYYY-MM-DD.
  const std::string date = page.substr(page.find('"') + 1, 10);
  EXPECT_TRUE(date.size() == 10 && date[4] == '-' && date[7] == '-') << date;
}

TEST(TonvistaReport, AFailedWriteIsAnErrorWithAMessage) {
  // /dev/full is a Linux device that opens normally and fails each write for lack of space.
  // Buffered output may meet that failure only when it is flushed, so the exit status has to take
  // the flush into account.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  const std::vector<std::string> asks[] = {
      {"C", "E", "G"}, {"--help"}, {"--version"}, {"--list-scales"}, {"--json", "--which", "C"}};
  for (const auto& args : asks) {
    const Outcome r = RunReport(args, "/dev/full");
    EXPECT_NE(r.exitStatus, 0) << Describe(args);
    // -1 is what RunReport gives when the process did not exit by itself, so a crash cannot pass
    // for a reported error.
    EXPECT_NE(r.exitStatus, -1) << "it should exit, not crash: " << Describe(args);
    EXPECT_NE(r.err.find("cannot write to standard output"), std::string::npos) << r.err;
  }
}

}  // namespace
