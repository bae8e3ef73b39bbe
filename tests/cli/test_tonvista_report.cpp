#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalysisReport.h"

extern char** environ;

namespace {

struct Outcome {
  int exitStatus = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs tonvista-report with `args`, standard input from /dev/null, standard output to
// `stdoutPath` (a fresh file when empty) and standard error to a fresh file.
Outcome RunReport(const std::vector<std::string>& args, std::string stdoutPath = "") {
  const std::string dir = ::testing::TempDir();
  std::string outPath = dir + "tonvista-report-out-XXXXXX";
  std::string errPath = dir + "tonvista-report-err-XXXXXX";
  const int outFd = mkstemp(outPath.data());
  const int errFd = mkstemp(errPath.data());
  EXPECT_GE(outFd, 0);
  EXPECT_GE(errFd, 0);
  close(outFd);
  close(errFd);
  if (stdoutPath.empty()) stdoutPath = outPath;

  std::vector<std::string> argv = {TONVISTA_REPORT};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0) << "cannot start " << cargv[0];

  Outcome outcome;
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    outcome.exitStatus = WEXITSTATUS(status);
  }
  outcome.out = ReadFile(outPath);
  outcome.err = ReadFile(errPath);
  unlink(outPath.c_str());
  unlink(errPath.c_str());
  return outcome;
}

std::string Describe(const std::vector<std::string>& args) {
  std::string text = "tonvista-report";
  for (const std::string& a : args) text += " '" + a + "'";
  return text;
}

TEST(TonvistaReport, PrintsTheReportOfNotesOrAMask) {
  struct Case {
    std::vector<std::string> args;
    PitchClassSet set;
    Accidental override;
  };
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
  };
  for (const Case& c : cases) {
    const Outcome r = RunReport(c.args);
    EXPECT_EQ(r.exitStatus, 0) << Describe(c.args);
    EXPECT_EQ(r.out, BuildAnalysisReport(c.set, c.override)) << Describe(c.args);
    EXPECT_EQ(r.err, "") << Describe(c.args);
  }
}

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
  };
  for (const Case& c : cases) {
    const Outcome r = RunReport(c.args);
    EXPECT_EQ(r.exitStatus, 2) << Describe(c.args);
    EXPECT_EQ(r.out, "") << Describe(c.args);
    ASSERT_FALSE(r.err.empty()) << Describe(c.args);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    EXPECT_EQ(r.err.rfind("tonvista-report: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.accepted), std::string::npos) << r.err;
  }
}

TEST(TonvistaReport, HelpAndVersion) {
  const std::vector<std::string> asks[] = {{"--help"}, {"--sharps", "C", "--help"}};
  for (const auto& args : asks) {
    const Outcome help = RunReport(args);
    EXPECT_EQ(help.exitStatus, 0) << Describe(args);
    EXPECT_EQ(help.out.rfind("Usage: tonvista-report [--sharps] [--flats] NOTE...\n", 0), 0u);
    EXPECT_NE(help.out.find("--mask N"), std::string::npos);
    EXPECT_EQ(help.err, "");
  }
  const Outcome version = RunReport({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, std::string("tonvista-report ") + PROJECT_VERSION + "\n");
  EXPECT_EQ(version.err, "");
}

TEST(TonvistaReport, AFailedWriteIsAnErrorWithAMessage) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  const std::vector<std::string> asks[] = {{"C", "E", "G"}, {"--help"}, {"--version"}};
  for (const auto& args : asks) {
    const Outcome r = RunReport(args, "/dev/full");
    EXPECT_NE(r.exitStatus, 0) << Describe(args);
    EXPECT_NE(r.exitStatus, -1) << "it should exit, not crash: " << Describe(args);
    EXPECT_NE(r.err.find("cannot write to standard output"), std::string::npos) << r.err;
  }
}

}  // namespace
