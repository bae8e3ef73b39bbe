/*
 * Turns the program's arguments into one shell command with its file and printer names, or into
 * one error text. Parsing resets the result, sorts the arguments into switches and operands, and
 * checks the operands against the switch before any name is stored. Nothing is opened or printed
 * here: the outcome is left in the members, and after an error the command and names hold only
 * their defaults. The help text at the end describes the same grammar, so the two have to change
 * together.
 */
#include "framework/application/CCommandLineInfo.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "text/TextEscape.h"

const CRuntimeClass CCommandLineInfo::runtimeClass =
    MakeRuntimeClass<CCommandLineInfo, CObject>("CCommandLineInfo", 0xFFFF);
const CRuntimeClass* CCommandLineInfo::GetRuntimeClass() const { return &runtimeClass; }

CCommandLineInfo::CCommandLineInfo() = default;

CCommandLineInfo::CCommandLineInfo(const CCommandLineInfo& other) : CObject() { *this = other; }

// Copies field by field and leaves the CObject base alone. The copy constructor comes through here
// too, so a new member missing from this list is lost in both kinds of copy.
CCommandLineInfo& CCommandLineInfo::operator=(const CCommandLineInfo& other) {
  m_nShellCommand = other.m_nShellCommand;
  m_strFileName = other.m_strFileName;
  m_strPrinterName = other.m_strPrinterName;
  m_strDriverName = other.m_strDriverName;
  m_strPortName = other.m_strPortName;
  m_bShowHelp = other.m_bShowHelp;
  m_bShowVersion = other.m_bShowVersion;
  m_bWindowPlaced = other.m_bWindowPlaced;
  m_strError = other.m_strError;
  m_strProgramName = other.m_strProgramName;
  return *this;
}

namespace {

// The size test has to come first, as std::equal reads as many characters of b as a has. The casts
// are needed because std::tolower is undefined for negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void CCommandLineInfo::ParseArguments(const std::vector<std::string>& args, bool bSlashSwitches) {
  // Clears what an earlier call left. m_strProgramName is not reset: it is input, read by the
  // message about a surplus argument, so it has to be set before the call.
  m_nShellCommand = FileNew;
  m_strFileName.Empty();
  m_strPrinterName.Empty();
  m_strDriverName.Empty();
  m_strPortName.Empty();
  m_bShowHelp = m_bShowVersion = FALSE;
  m_bWindowPlaced = FALSE;
  m_strError.Empty();

  // Keeps only the first message, so later checks can run on a line already found wrong without
  // hiding the original cause.
  auto fail = [this](std::string message) {
    if (m_strError.IsEmpty()) m_strError = CString(std::move(message));
  };

  enum class Switch { None, Print, PrintTo };
  Switch printSwitch = Switch::None;
  std::string switchName;
  std::vector<std::string> operands;
  bool optionsEnded = false;

  // A second print switch is an error even when it repeats the first, as in "-p -p".
  auto setSwitch = [&](Switch s, const std::string& name) {
    if (printSwitch != Switch::None)
      fail("give one print switch at most (" + Quoted(switchName) + " and " + Quoted(name) + ")");
    printSwitch = s;
    switchName = name;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!optionsEnded) {
      if (a == "--") {
        optionsEnded = true;
        continue;
      }
      // Help and version do not end the loop: "--help --bogus" sets both m_bShowHelp and an error.
      if (a == "--help" || a == "-h" || (bSlashSwitches && (a == "/?" || EqualsNoCase(a, "/h")))) {
        m_bShowHelp = TRUE;
        continue;
      }
      if (a == "--version") {
        m_bShowVersion = TRUE;
        continue;
      }
      // Lower-case "/p" is a switch even without bSlashSwitches, so a file of that name has to
      // follow "--"; "/P" needs the flag.
      if (a == "/p" || a == "-p" || a == "--print" || (bSlashSwitches && EqualsNoCase(a, "/p"))) {
        setSwitch(Switch::Print, a);
        continue;
      }
      // Switch and operand in one: 8 is the length of "--print=". An empty rest is pushed too, and
      // the empty-name check below reports it.
      if (a.rfind("--print=", 0) == 0) {
        setSwitch(Switch::Print, "--print");
        operands.push_back(a.substr(8));
        continue;
      }
      if (a == "/pt" || a == "--print-to" || (bSlashSwitches && EqualsNoCase(a, "/pt"))) {
        setSwitch(Switch::PrintTo, a);
        continue;
      }
      // Qt's options that place the window, with one dash or two as Qt takes them. Not ours: they
      // are unknown here all the same, and a line that still holds them after QApplication took
      // its own is wrong.
      if (std::string_view o = a.rfind("--", 0) == 0 ? std::string_view(a).substr(1) : std::string_view(a);
          o == "-qwindowgeometry" || o == "-geometry")
        m_bWindowPlaced = TRUE;
      // A lone "-" is an operand. "/home/a.txt" is a file name without bSlashSwitches and an
      // unknown option with it.
      if ((a.size() > 1 && a[0] == '-') || (bSlashSwitches && a.size() > 1 && a[0] == '/')) {
        fail("unknown option " + Quoted(a) + " (see --help)");
        continue;
      }
    }
    operands.push_back(a);
  }

  // FILE, or FILE PRINTER [DRIVER [PORT]]
  std::size_t wanted = printSwitch == Switch::PrintTo ? 4 : 1;
  // For operands a and b with no switch, wanted is 1, so the message names operands[1], which is
  // b.
  if (operands.size() > wanted) {
    fail("unexpected argument " + Quoted(operands[wanted]) +
         (printSwitch == Switch::None && !m_strProgramName.IsEmpty()
              ? ": " + m_strProgramName.str() + " opens one file at a time"
              : ""));
  }
  if (printSwitch == Switch::Print && operands.empty()) fail(Quoted(switchName) + " needs the name of the file to print");
  if (printSwitch == Switch::PrintTo && operands.size() < 2)
    fail(Quoted(switchName) + " needs the name of the file to print and the name of the printer");
  if (!operands.empty() && operands[0].empty()) fail("the file name is empty");
  if (printSwitch == Switch::PrintTo && operands.size() >= 2 && operands[1].empty()) fail("the printer name is empty");

  // The indexing below relies on this return: past it, Print has one operand and PrintTo has two
  // to four.
  if (!m_strError.IsEmpty()) return;
  switch (printSwitch) {
    case Switch::None:
      m_nShellCommand = operands.empty() ? FileNew : FileOpen;
      if (!operands.empty()) m_strFileName = CString(operands[0]);
      break;
    case Switch::Print:
      m_nShellCommand = FilePrint;
      m_strFileName = CString(operands[0]);
      break;
    case Switch::PrintTo:
      m_nShellCommand = FilePrintTo;
      m_strFileName = CString(operands[0]);
      m_strPrinterName = CString(operands[1]);
      if (operands.size() > 2) m_strDriverName = CString(operands[2]);
      if (operands.size() > 3) m_strPortName = CString(operands[3]);
      break;
  }
}

CString CCommandLineInfo::UsageText(LPCTSTR lpszProgram) {
  // A null program name becomes an empty string, as std::string cannot be built from a null
  // pointer.
  std::string p = lpszProgram ? lpszProgram : "";
  return CString("Usage: " + p + " [FILE]\n" +
                 "       " + p + " --print FILE\n" +
                 "       " + p + " --print-to FILE PRINTER [DRIVER PORT]\n" +
                 "Opens FILE in the editor window, or a new, empty document without one.\n"
                 "\n"
                 "  -p, --print FILE            print FILE on the default printer, then quit\n"
                 "      --print-to FILE PRINTER [DRIVER PORT]\n"
                 "                              print FILE on PRINTER, then quit; the printer's\n"
                 "                              DRIVER and PORT, which older callers give, are\n"
                 "                              accepted and not needed\n"
                 "  /p FILE, /pt FILE PRINTER [DRIVER PORT]\n"
                 "                              the same, in the older spelling\n"
                 "  -h, --help                  show this help, then quit\n"
                 "      --version               show the version, then quit\n"
                 "  --                          what follows is a file name, even if it\n"
                 "                              starts with \"-\"\n"
                 "Qt's own options (-platform NAME, -style NAME, ...) go before \"--\".\n"
                 "\n"
                 "Exit status: 0 on success; 1 when FILE cannot be opened or printed, or\n"
                 "when the window cannot open (no display); 2 when the command line is wrong.\n");
}
