// What the command line asks for: a new document, a file to open, a file to print.
//
//   APP                          a new, empty document (APP: the program's name)
//   APP FILE                     FILE opened
//   APP /p FILE                  FILE printed on the default printer (also -p, --print)
//   APP /pt FILE PRINTER [DRIVER [PORT]]
//                                FILE printed on PRINTER (also --print-to); older callers name the
//                                printer's driver and port too, which are kept and not needed
//   APP --help | --version       text on standard output
//   APP -- FILE                  FILE even when its name looks like an option
//
// On Linux an absolute path starts with "/" too, so there only the exact tokens "/p" and "/pt"
// are switches; where "/" cannot start a path (Windows) every "/x" token is one.
// Qt's own options (-platform NAME, -style NAME, -reverse, ...) are not known here: QApplication
// takes them out of the arguments before "--" first (AfxWinMain), and what it leaves is parsed.
// Everything after "--" is a file name, never an option for Qt. Arguments are bytes, as given.
#pragma once

#include <string>
#include <vector>

#include "framework/core/CObject.h"
#include "framework/core/CString.h"

class CCommandLineInfo : public CObject {
 public:
  enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo };

  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  CCommandLineInfo();
  // A description is a value: the application reads the line once and hands out copies of it.
  CCommandLineInfo(const CCommandLineInfo& other);
  CCommandLineInfo& operator=(const CCommandLineInfo& other);

  ShellCommand m_nShellCommand = FileNew;
  CString m_strFileName;     // FileOpen, FilePrint, FilePrintTo: the file, as given
  CString m_strPrinterName;  // FilePrintTo: the printer, as given
  CString m_strDriverName;   // FilePrintTo: the driver, as given, or empty (the printer's name decides)
  CString m_strPortName;     // FilePrintTo: the port, as given, or empty (likewise)

  // Qt's -qwindowgeometry, or -geometry on X11, before "--": the main window opens where the
  // line says, for that run alone, so the size and place kept from earlier runs are neither
  // given back nor replaced. Qt takes the option out of the arguments; AfxWinMain keeps what
  // the reading before Qt saw of it.
  BOOL m_bWindowPlaced = FALSE;

  // Beyond the old parser: answers that end the program before any window.
  BOOL m_bShowHelp = FALSE;
  BOOL m_bShowVersion = FALSE;
  CString m_strError;  // one line naming the wrong argument; empty when the line is fine
  // The program's name, as m_strError names it (CWinApp::ParseCommandLine sets it).
  CString m_strProgramName;

  // Whether "/x" tokens other than the exact "/p" and "/pt" are switches on this system.
#if defined(_WIN32)
  static constexpr bool kSlashSwitches = true;
#else
  static constexpr bool kSlashSwitches = false;
#endif

  // Fills the members from the arguments after the program's name. Parses from scratch.
  void ParseArguments(const std::vector<std::string>& args, bool bSlashSwitches = kSlashSwitches);

  BOOL IsValid() const { return m_strError.IsEmpty(); }

  // The text --help prints, for a program called lpszProgram.
  static CString UsageText(LPCTSTR lpszProgram);
};
