// The command-line parser: what each line asks for, and the lines it refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/application/CCommandLineInfo.h"
#include "framework/application/CWinApp.h"

namespace {

using Cmd = CCommandLineInfo::ShellCommand;

struct Good {
  std::vector<std::string> args;
  bool slash;  // "/x" tokens other than "/p" and "/pt" are switches (Windows)
  Cmd command;
  std::string file;
  std::string printer;
  bool help = false;
  bool version = false;
  std::string driver = "";
  std::string port = "";
};

// Quotes each argument so that blanks and empty arguments can be seen: {"-p", "a b"} becomes ['-p'
// 'a b'].
std::string Joined(const std::vector<std::string>& args) {
  std::string s = "[";
  // The string already holds the opening bracket, so a size above 1 means an argument has been
  // written and a space is due.
  for (const auto& a : args) s += (s.size() > 1 ? " " : "") + ("'" + a + "'");
  return s + "]";
}
// GoogleTest finds this overload through the parameter's namespace and uses it to describe a
// failing row; without it the struct would be printed as raw bytes.
void PrintTo(const Good& c, std::ostream* os) { *os << Joined(c.args); }

class GoodLines : public ::testing::TestWithParam<Good> {};

TEST_P(GoodLines, ParsedAsAsked) {
  const Good& c = GetParam();
  CCommandLineInfo info;
  info.ParseArguments(c.args, c.slash);
  ASSERT_TRUE(info.IsValid()) << info.m_strError.str();
  EXPECT_EQ(info.m_nShellCommand, c.command);
  EXPECT_EQ(info.m_strFileName.str(), c.file);
  EXPECT_EQ(info.m_strPrinterName.str(), c.printer);
  EXPECT_EQ(info.m_strDriverName.str(), c.driver);
  EXPECT_EQ(info.m_strPortName.str(), c.port);
  EXPECT_EQ(info.m_bShowHelp != FALSE, c.help);
  EXPECT_EQ(info.m_bShowVersion != FALSE, c.version);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodLines,
    ::testing::Values(
        Good{{}, false, Cmd::FileNew, "", ""},
        Good{{"notes.txt"}, false, Cmd::FileOpen, "notes.txt", ""},
        // An absolute path starts with "/" on Linux: a file, never a switch.
        Good{{"/tmp/scale.txt"}, false, Cmd::FileOpen, "/tmp/scale.txt", ""},
        Good{{"/P"}, false, Cmd::FileOpen, "/P", ""},
        Good{{"/pt.txt"}, false, Cmd::FileOpen, "/pt.txt", ""},
        Good{{"-"}, false, Cmd::FileOpen, "-", ""},
        Good{{"a file with spaces"}, false, Cmd::FileOpen, "a file with spaces", ""},
        Good{{"\xff\xfe.txt"}, false, Cmd::FileOpen, "\xff\xfe.txt", ""},
        Good{{"--", "-p"}, false, Cmd::FileOpen, "-p", ""},
        Good{{"--", "--help"}, false, Cmd::FileOpen, "--help", ""},
        // The print switches, each spelling, the switch before or after the file.
        Good{{"/p", "/tmp/a.txt"}, false, Cmd::FilePrint, "/tmp/a.txt", ""},
        Good{{"-p", "a.txt"}, false, Cmd::FilePrint, "a.txt", ""},
        Good{{"--print", "a.txt"}, false, Cmd::FilePrint, "a.txt", ""},
        Good{{"--print=a.txt"}, false, Cmd::FilePrint, "a.txt", ""},
        Good{{"a.txt", "-p"}, false, Cmd::FilePrint, "a.txt", ""},
        Good{{"-p", "--", "-odd.txt"}, false, Cmd::FilePrint, "-odd.txt", ""},
        Good{{"/pt", "a.txt", "Office Laser"}, false, Cmd::FilePrintTo, "a.txt", "Office Laser"},
        Good{{"--print-to", "/home/u/a.txt", "pdf"}, false, Cmd::FilePrintTo, "/home/u/a.txt", "pdf"},
        // Older callers name the printer's driver and port too: read, and not needed here.
        Good{{"/pt", "a.txt", "lp", "winspool", "LPT1:"}, false, Cmd::FilePrintTo, "a.txt", "lp", false, false,
             "winspool", "LPT1:"},
        Good{{"--print-to", "a.txt", "lp", "", ""}, false, Cmd::FilePrintTo, "a.txt", "lp"},
        Good{{"/pt", "a.txt", "lp", "winspool"}, false, Cmd::FilePrintTo, "a.txt", "lp", false, false, "winspool"},
        Good{{"/PT", "a.txt", "lp", "winspool", "NE00:"}, true, Cmd::FilePrintTo, "a.txt", "lp", false, false,
             "winspool", "NE00:"},
        // Where "/" cannot start a path, switches are any case and "/?" asks for help.
        Good{{"/P", "a.txt"}, true, Cmd::FilePrint, "a.txt", ""},
        Good{{"/PT", "a.txt", "lp"}, true, Cmd::FilePrintTo, "a.txt", "lp"},
        Good{{"/?"}, true, Cmd::FileNew, "", "", true},
        Good{{"--help"}, false, Cmd::FileNew, "", "", true},
        Good{{"-h"}, false, Cmd::FileNew, "", "", true},
        Good{{"--version"}, false, Cmd::FileNew, "", "", false, true},
        Good{{"--", "-reverse"}, false, Cmd::FileOpen, "-reverse", ""}));

// A line that must be refused, with text its message must contain.
struct Bad {
  std::vector<std::string> args;
  std::string mustMention;  // the argument the message names
};

// A second overload is needed because the printer is chosen by the parameter's type.
void PrintTo(const Bad& c, std::ostream* os) { *os << Joined(c.args); }

class BadLines : public ::testing::TestWithParam<Bad> {};

TEST_P(BadLines, RefusedWithOneLineNamingTheArgument) {
  const Bad& c = GetParam();
  CCommandLineInfo info;
  // Slash switches are off, so these rows follow the rules for systems where "/" starts a path.
  info.ParseArguments(c.args, false);
  ASSERT_FALSE(info.IsValid());
  const std::string& message = info.m_strError.str();
  // A search within the message leaves its wording free to change, as long as this text stays in
  // it.
  EXPECT_NE(message.find(c.mustMention), std::string::npos) << message;
  // Holds even when the argument itself contains a newline, because it is echoed in escaped form.
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  // A refused line asks for nothing: no file is opened or printed by mistake.
  EXPECT_EQ(info.m_nShellCommand, Cmd::FileNew);
  // In {"a.txt", "b.txt"} the first name is acceptable and the second brings the refusal, so a
  // name stored along the way must not survive.
  EXPECT_TRUE(info.m_strFileName.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, BadLines,
                         ::testing::Values(Bad{{"--bogus"}, "--bogus"},
                                           Bad{{"-x", "a.txt"}, "-x"},
                                           Bad{{"a.txt", "--frobnicate"}, "--frobnicate"},
                                           Bad{{"--help", "--bogus"}, "--bogus"},
                                           Bad{{"a.txt", "b.txt"}, "b.txt"},
                                           Bad{{"-p"}, "-p"},
                                           Bad{{"/p"}, "/p"},
                                           Bad{{"--print"}, "--print"},
                                           Bad{{"-p", "a.txt", "b.txt"}, "b.txt"},
                                           Bad{{"/pt", "a.txt"}, "/pt"},
                                           Bad{{"--print-to", "a.txt", "lp", "drv", "port", "more"}, "more"},
                                           Bad{{"/p", "a.txt", "lp"}, "lp"},
                                           Bad{{"-p", "a.txt", "--print-to", "b", "lp"}, "--print-to"},
                                           Bad{{""}, "empty"},
                                           Bad{{"--print-to", "a.txt", ""}, "printer"},
                                           // Qt takes its options out before the parser sees the
                                           // line (AfxWinMain): any left are mistakes.
                                           Bad{{"-platform", "offscreen"}, "-platform"},
                                           Bad{{"-reverse"}, "-reverse"},
                                           // Echoed arguments stay on one line and cannot drive a
                                           // terminal.
                                           Bad{{"a.txt", "C\nD"}, "'C\\nD'"},
                                           Bad{{"-\x1b[2J\x1b]0;x\a"}, "'-\\x1b[2J\\x1b]0;x\\x07'"}));

// One object is used three times in a row, so whatever a parse leaves behind is there for the
// next: first an error, then a command and a file name.
TEST(CommandLine, ParsingAgainStartsFromScratch) {
  CCommandLineInfo info;
  info.ParseArguments({"--bogus"});
  ASSERT_FALSE(info.IsValid());
  info.ParseArguments({"-p", "a.txt"});
  // The error from the first line has to be cleared, or this good line would look refused.
  EXPECT_TRUE(info.IsValid());
  EXPECT_EQ(info.m_nShellCommand, Cmd::FilePrint);
  // An empty line sets nothing itself, so FileNew and an empty name show that the earlier print
  // request was reset.
  info.ParseArguments({});
  EXPECT_EQ(info.m_nShellCommand, Cmd::FileNew);
  EXPECT_TRUE(info.m_strFileName.IsEmpty());
}

// Qt's options that place the window are seen in the reading made before Qt takes them out,
// with one dash or two, anywhere before "--"; the frame asks the application for that reading.
TEST(CommandLine, QtsWindowPlaceOptionsBeforeTheFileNamesPlaceTheWindow) {
  struct Case {
    std::vector<std::string> args;
    bool placed;
  };
  for (const Case& c : {Case{{"-qwindowgeometry", "300x200+5+5"}, true}, Case{{"--qwindowgeometry", "300x200"}, true},
                        Case{{"notes.txt", "-geometry", "+10+10"}, true}, Case{{"--geometry", "80x60"}, true},
                        Case{{"notes.txt"}, false}, Case{{"--", "-geometry"}, false},
                        Case{{"-qwindowgeometryx"}, false}, Case{{"---geometry"}, false}, Case{{}, false}}) {
    CCommandLineInfo info;
    info.ParseArguments(c.args);
    EXPECT_EQ(static_cast<bool>(info.m_bWindowPlaced), c.placed) << Joined(c.args);
    EXPECT_EQ(static_cast<bool>(CCommandLineInfo(info).m_bWindowPlaced), c.placed) << "a copy, " << Joined(c.args);

    struct App : CWinApp {
      App() : CWinApp("tonvista") {}
    } app;
    std::vector<char*> argv{const_cast<char*>("tonvista")};
    for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    app.m_argc = static_cast<int>(argv.size()) - 1;
    app.m_argv = argv.data();
    EXPECT_EQ(static_cast<bool>(app.IsWindowPlacedByCommandLine()), c.placed) << "the application, " << Joined(c.args);
  }
  CCommandLineInfo info;
  info.ParseArguments({"-qwindowgeometry", "300x200"});
  info.ParseArguments({"notes.txt"});
  EXPECT_FALSE(info.m_bWindowPlaced) << "parsing again starts from scratch";
}

// The application reads its line once; the start, the print runs and the start's questions are
// all handed that one reading, never a reading of their own of whatever the arguments are by then.
TEST(CommandLine, TheApplicationReadsItOnceAndHandsItToEveryCaller) {
  struct App : CWinApp {
    App() : CWinApp("tonvista") {}
  } app;
  char name[] = "tonvista", print[] = "--print-to", file[] = "a.txt", printer[] = "Office Laser", other[] = "b.txt";
  char* argv[] = {name, print, file, printer, nullptr};
  app.m_argc = 4;
  app.m_argv = argv;
  CCommandLineInfo first;
  app.ParseCommandLine(first);
  char* later[] = {name, other, nullptr};
  app.m_argc = 2;
  app.m_argv = later;
  CCommandLineInfo second;
  app.ParseCommandLine(second);
  const CCommandLineInfo* readings[] = {&first, &second, &app.GetCommandLineInfo()};
  for (const CCommandLineInfo* info : readings) {
    ASSERT_TRUE(info->IsValid()) << info->m_strError.str();
    EXPECT_EQ(info->m_nShellCommand, Cmd::FilePrintTo);
    EXPECT_EQ(info->m_strFileName.str(), "a.txt");
    EXPECT_EQ(info->m_strPrinterName.str(), "Office Laser");
    EXPECT_EQ(info->m_strProgramName.str(), "tonvista");
  }
}

TEST(CommandLine, UsageNamesEverySwitchAndTheExitStatusesWithin80Columns) {
  std::string usage = CCommandLineInfo::UsageText("tonvista").str();
  for (const char* s : {"--print", "--print-to", "/p", "/pt", "PRINTER [DRIVER PORT]", "-h,", "--help", "--version", "Exit status: 0", "1 when",
                        "2 when"})
    EXPECT_NE(usage.find(s), std::string::npos) << s;
  for (std::size_t start = 0, end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
}

}  // namespace
