// The application object: exactly one per program, made before main runs.
//
// AfxWinMain (called by main) answers --help, --version and a wrong command line without
// opening a display, then makes the QApplication, calls InitInstance, runs the event loop and
// calls ExitInstance. The application keeps the settings (QSettings under the registry key),
// the recent-file list and the document templates, and is the last stop of the command route:
// New, Open, the recent files and Exit are handled here.
//
// The layers below ask it for what they need through the interfaces they declare (CWindowHost:
// the command route's end, the main window, how frames show, the settings; CDocHost: the
// recent-file list, the printer settings, the preview's page count), never through AfxGetApp().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/CCmdTarget.h"
#include "framework/application/CCommandLineInfo.h"
#include "framework/docview/CDocHost.h"
#include "framework/printing/CPrinterSettings.h"
#include "framework/core/CString.h"
#include "framework/windows/CWindowHost.h"

class CDocTemplate;
class CDocument;
class ProfileFile;
class CRecentFileList;

class CWinApp : public CCmdTarget, public CWindowHost, public CDocHost {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  // Without a name, the name is the string AFX_IDS_APP_TITLE (or the program file's name), read
  // when the program starts.
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  ~CWinApp() override;

  // ---- life cycle ----------------------------------------------------------------------------
  virtual BOOL InitInstance();
  virtual int Run();
  virtual int ExitInstance();
  // Takes the name from the string table when none was given, else from the program file's name;
  // AfxWinMain calls it first.
  void InitAppName();
  // The name messages on standard error start with: the application's name, or before it has
  // one the string AFX_IDS_APP_TITLE.
  std::string GetProgramName() const;

  // ---- settings --------------------------------------------------------------------------------
  // Settings go to the file $XDG_CONFIG_HOME/KEY/NAME.conf (~/.config when XDG_CONFIG_HOME is
  // not set), where QSettings(KEY, NAME) kept them, in the same format (see ProfileFile.h).
  void SetRegistryKey(LPCTSTR lpszRegistryKey);
  // Reads the recent-file list (nMaxMRU entries, 16 at most), and writes it back where a change
  // could not be written when it was made (ExitInstance calls Save...).
  void LoadStdProfileSettings(UINT nMaxMRU = 4);
  void SaveStdProfileSettings();
  // The settings; never null once the program runs (an unreadable store reads as empty).
  // Without a registry key: $XDG_CONFIG_HOME/NAME/NAME.ini.
  ProfileFile* GetSettings() override;
  CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
  BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
  int GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) override;
  BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) override;

  // ---- documents -------------------------------------------------------------------------------
  void AddDocTemplate(CDocTemplate* pTemplate);  // the application owns it from here
  const std::vector<CDocTemplate*>& GetDocTemplates() const { return m_templates; }
  virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
  void AddToRecentFileList(LPCTSTR lpszPathName) override;
  CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
  // Asks every modified document to save; FALSE when the user cancelled.
  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL bEndSession);

  // ---- command line --------------------------------------------------------------------------
  // The program's arguments (after QApplication took its own) into rCmdInfo: a copy of the one
  // reading AfxWinMain made (or, without AfxWinMain, of the reading the first call makes).
  void ParseCommandLine(CCommandLineInfo& rCmdInfo);
  // That one reading.
  const CCommandLineInfo& GetCommandLineInfo();
  // Carries it out: a new document, a file opened, or a file printed (by the view's Print
  // Direct, ID_FILE_PRINT_DIRECT, on the printer the command line names or the current one),
  // after which the program ends without a window. FALSE when it failed; the reason has been
  // shown. A file whose opening the user cancels with Escape leaves a new, empty document, and
  // the status bar says so; closing the window meanwhile ends the program (not a failure).
  BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
  // Set by ProcessShellCommand when it did its whole job without a main window (printing), or
  // the user closed the window while the file named came in.
  BOOL m_bShellCommandEnded = FALSE;
  // The exit status ExitInstance returns (a print job that failed sets it, say).
  int m_nExitCode = 0;

  // ---- the session manager --------------------------------------------------------------------
  // The desktop session is ending: unsaved text goes through the save prompt when the user may
  // be asked, and the logout is refused when not (nor while a file is being opened or saved,
  // when nobody could answer). FALSE: ask the session manager to cancel.
  virtual BOOL OnSessionEnding(BOOL bMayAsk);

  // ---- the old platform's look (nothing to do here) --------------------------------------------
  BOOL Enable3dControls() { return TRUE; }

  // ---- commands --------------------------------------------------------------------------------
  void OnFileNew();
  void OnFileOpen();
  void OnAppExit();
  void OnOpenRecentFile(UINT nID);
  void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
  // Print Setup: picks the printer and its options for the print jobs of the rest of the run.
  void OnFilePrintSetup();

  // The printer print jobs go to, and its options (the system's default until Print Setup).
  CPrinterSettings& GetPrinterSettings() override { return m_printerSettings; }

  // ---- what the windows ask (CWindowHost) -------------------------------------------------------
  CCmdTarget* GetCommandTarget() override { return this; }
  int GetCmdShow() const override { return m_nCmdShow; }
  CWnd* GetMainWnd() const override { return m_pMainWnd; }
  void SetMainWnd(CWnd* pWnd) override { m_pMainWnd = pWnd; }
  BOOL IsWindowPlacedByCommandLine() override { return GetCommandLineInfo().m_bWindowPlaced; }

  // ---- state ------------------------------------------------------------------------------------
  class CWnd* m_pMainWnd = nullptr;
  int m_nCmdShow = 5;  // SW_SHOW; SW_HIDE while printing from the command line
  LPCTSTR m_pszAppName = nullptr;
  int m_argc = 0;
  char** m_argv = nullptr;

 private:
  friend int AfxWinMain(int argc, char** argv);
  static const AFX_MSGMAP_ENTRY_OF<CWinApp> messageEntries[];
  // Opens (or, with a null name, starts) a document through pTemplate; a frame made for it
  // becomes the main window when there is none yet.
  CDocument* OpenWithTemplate(CDocTemplate* pTemplate, LPCTSTR lpszFileName);

  // Reads m_argv into m_cmdLine, replacing an earlier reading.
  void ReadCommandLine();
  CCommandLineInfo m_cmdLine;
  bool m_bCmdLineRead = false;

  CString m_strAppName;
  CString m_strRegistryKey;
  CString m_strProfileName;
  std::unique_ptr<ProfileFile> m_pSettings;
  std::unique_ptr<CRecentFileList> m_pRecentFileList;
  std::vector<CDocTemplate*> m_templates;
  CPrinterSettings m_printerSettings;
};

CWinApp* AfxGetApp();
// The program's entry: see the comment at the top.
int AfxWinMain(int argc, char** argv);
// The desktop entry's name without ".desktop" (the window's app id on Wayland); by default the
// program's name. Called before AfxWinMain.
void AfxSetDesktopFileName(const char* lpszName);
// Hosting ActiveX controls: nothing to set up here.
void AfxEnableControlContainer();
