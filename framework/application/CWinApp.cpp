#include "framework/application/CWinApp.h"

#include "framework/printing/CPrintJob.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSessionManager>
#include <QStandardPaths>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "prompts/Prompts.h"
#include "framework/dialogs/AfxFileDialog.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/core/AfxRes.h"
#include "text/TextEscape.h"
#include "text/TextOutput.h"
#include "framework/docview/CDocTemplate.h"
#include "framework/windows/CFrameWnd.h"
#include "framework/windows/CLongOperation.h"
#include "framework/printing/CPrintInfo.h"
#include "settings/ProfileFile.h"
#include "framework/application/CRecentFileList.h"
#include "framework/docview/CView.h"
#include "framework/core/afxres.h"

namespace {
CWinApp* g_app = nullptr;

// Where QSettings keeps a user's files on this system.
std::string ConfigFolder() {
  return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).toStdString();
}

// True only when the file is known to be gone, not merely out of reach for now (a folder
// without permission, a network mount that is away): only then does it leave the list.
bool IsGone(const CString& path) {
  struct stat st;
  if (::stat(path, &st) == 0) return false;
  return errno == ENOENT || errno == ENOTDIR;
}
}  // namespace

const CRuntimeClass CWinApp::runtimeClass = MakeAbstractRuntimeClass<CWinApp, CCmdTarget>("CWinApp");
const CRuntimeClass* CWinApp::GetRuntimeClass() const { return &runtimeClass; }

void CWinApp::OnFilePrintSetup() {
  CWnd* main = m_pMainWnd;
  CPrintJob::PrintSetup(m_printerSettings, main ? main->GetWidget() : nullptr);
}

const AFX_MSGMAP_ENTRY_OF<CWinApp> CWinApp::messageEntries[] = {
    ON_COMMAND<&CWinApp::OnAppExit>(ID_APP_EXIT),
    ON_COMMAND_RANGE<&CWinApp::OnOpenRecentFile>(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16),
    ON_UPDATE_COMMAND_UI<&CWinApp::OnUpdateRecentFileMenu>(ID_FILE_MRU_FILE1),
};
const AFX_MSGMAP CWinApp::messageMap = {&CCmdTarget::messageMap, messageEntries};

CWinApp* AfxGetApp() { return g_app; }
void AfxEnableControlContainer() {}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName) {
  if (!m_strAppName.IsEmpty()) m_pszAppName = m_strAppName;
  g_app = this;
}

CWinApp::~CWinApp() {
  for (CDocTemplate* t : m_templates) delete t;
  m_templates.clear();
  if (g_app != this) return;
  g_app = nullptr;
  AfxSetAppName(nullptr);
}

void CWinApp::InitAppName() {
  if (m_strAppName.IsEmpty()) m_strAppName = AfxLoadString(AFX_IDS_APP_TITLE);
  if (m_strAppName.IsEmpty() && m_argc > 0 && m_argv && m_argv[0])
    m_strAppName = CString(QFileInfo(QFile::decodeName(m_argv[0])).baseName().toUtf8().toStdString());
  m_pszAppName = m_strAppName;
  AfxSetAppName(m_pszAppName);
  if (QCoreApplication::instance()) QCoreApplication::setApplicationName(QString::fromUtf8(m_pszAppName ? m_pszAppName : ""));
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
  // Nothing to drive without a window (the command line did its job already).
  if (!m_pMainWnd || !QCoreApplication::instance()) return m_nExitCode;
  int status = QApplication::exec();
  return status != 0 ? status : m_nExitCode;
}

int CWinApp::ExitInstance() {
  SaveStdProfileSettings();
  return m_nExitCode;
}

// ---- settings --------------------------------------------------------------------------------

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  m_strRegistryKey = lpszRegistryKey;
  m_strProfileName = m_strAppName;
  m_pSettings = std::make_unique<ProfileFile>(
      ConfigFolder() + "/" + m_strRegistryKey.str() + "/" + m_strProfileName.str() + ".conf", GetProgramName());
  m_pSettings->Load();
}

ProfileFile* CWinApp::GetSettings() {
  if (!m_pSettings) {
    // No registry key: a file of the application's own name.
    const std::string name = m_strAppName.str();
    m_pSettings = std::make_unique<ProfileFile>(ConfigFolder() + "/" + name + "/" + name + ".ini", GetProgramName());
    m_pSettings->Load();
  }
  return m_pSettings.get();
}

std::string CWinApp::GetProgramName() const {
  if (m_pszAppName && *m_pszAppName) return m_pszAppName;
  // Not named yet (InitAppName not called): the name it would take.
  std::string name = AfxGetAppName().str();
  return name.empty() ? QCoreApplication::applicationName().toStdString() : name;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  m_pRecentFileList.reset();
  if (nMaxMRU > 0) {
    m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, "Recent File List", "File%d",
                                                          static_cast<int>(std::min<UINT>(nMaxMRU, 16)));
    m_pRecentFileList->ReadList(*GetSettings());
  }
}

void CWinApp::SaveStdProfileSettings() {
  // Every change was stored when it was made; only one whose write was skipped is tried again.
  // A store that cannot be written costs the list, never the program.
  if (m_pRecentFileList && m_pRecentFileList->HasUnsavedChanges()) m_pRecentFileList->WriteList(*GetSettings());
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) {
  const ProfileEntry* entry = GetSettings()->Find(lpszSection ? lpszSection : "", lpszEntry ? lpszEntry : "");
  if (!entry) return CString(lpszDefault);
  ProfileValue value = DecodeProfileValue(entry->raw);
  if (value.kind == ProfileValue::Other) return CString(lpszDefault);
  return CString(value.bytes);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
  const std::string section = lpszSection ? lpszSection : "";
  const std::string key = lpszEntry ? lpszEntry : "";
  return GetSettings()->Update([&](std::vector<ProfileEntry>& entries) {
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const ProfileEntry& e) { return e.section == section && e.key == key; });
    if (!lpszValue) {
      if (it != entries.end()) entries.erase(it);
    } else if (it != entries.end()) {
      it->raw = EncodeProfileValue(lpszValue);
    } else {
      entries.push_back({section, key, EncodeProfileValue(lpszValue)});
    }
  });
}

int CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
  const CString text = GetProfileString(lpszSection, lpszEntry, nullptr);
  const std::string& s = text.str();
  const std::size_t begin = s.find_first_not_of(" \t");
  if (begin == std::string::npos) return nDefault;
  const std::size_t end = s.find_last_not_of(" \t") + 1;
  errno = 0;
  char* stop = nullptr;
  const long value = std::strtol(s.c_str() + begin, &stop, 10);
  if (stop != s.c_str() + end || errno == ERANGE || value < INT_MIN || value > INT_MAX) return nDefault;
  return static_cast<int>(value);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
  return WriteProfileString(lpszSection, lpszEntry, std::to_string(nValue).c_str());
}

// ---- documents -------------------------------------------------------------------------------

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
  if (pTemplate) m_templates.push_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
  if (m_templates.empty() || !lpszFileName) return nullptr;
  // The file already open is not read again: its window comes to the front.
  CString path = CRecentFileList::NormalizePath(lpszFileName);
  for (CDocTemplate* t : m_templates) {
    POSITION pos = t->GetFirstDocPosition();
    while (CDocument* doc = t->GetNextDoc(pos)) {
      if (!doc->GetPathName().IsEmpty() && CRecentFileList::NormalizePath(doc->GetPathName()) == path) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) frame->ActivateFrame(m_nCmdShow);
        return doc;
      }
    }
  }
  return OpenWithTemplate(m_templates.front(), lpszFileName);
}

CDocument* CWinApp::OpenWithTemplate(CDocTemplate* pTemplate, LPCTSTR lpszFileName) {
  CFrameWnd* frame = nullptr;
  CDocument* doc = pTemplate->OpenDocumentFile(lpszFileName, TRUE, &frame);
  if (frame && !m_pMainWnd) m_pMainWnd = frame;
  return doc;
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
  if (!m_pRecentFileList) return;
  m_pRecentFileList->Add(lpszPathName);
  // Stored at once, so the list survives a crash or a second instance that exits later.
  m_pRecentFileList->WriteList(*GetSettings());
  AfxAddToDesktopRecentFiles(lpszPathName, GetProgramName().c_str());
}

BOOL CWinApp::SaveAllModified() {
  for (CDocTemplate* t : m_templates)
    if (!t->SaveAllModified()) return FALSE;
  return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
  for (CDocTemplate* t : m_templates) t->CloseAllDocuments(bEndSession);
}

// ---- command line ------------------------------------------------------------------------------

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) { rCmdInfo = GetCommandLineInfo(); }

const CCommandLineInfo& CWinApp::GetCommandLineInfo() {
  if (!m_bCmdLineRead) ReadCommandLine();
  return m_cmdLine;
}

void CWinApp::ReadCommandLine() {
  std::vector<std::string> args;
  if (m_argv) {
    for (int i = 1; i < m_argc; ++i)
      if (m_argv[i]) args.emplace_back(m_argv[i]);
  } else if (QCoreApplication::instance()) {
    const QStringList list = QCoreApplication::arguments();
    for (qsizetype i = 1; i < list.size(); ++i) args.push_back(QFile::encodeName(list[i]).toStdString());
  }
  m_cmdLine.m_strProgramName = GetProgramName();
  m_cmdLine.ParseArguments(args);
  m_bCmdLineRead = true;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
  if (!rCmdInfo.IsValid()) return FALSE;
  switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      // The program's own table decides what New does; the platform's New otherwise.
      if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
      return m_pMainWnd != nullptr;

    case CCommandLineInfo::FileOpen: {
      const int cancelled = CLongOperation::CancelledCount();
      const int closed = CLongOperation::ClosedCount();
      if (OpenDocumentFile(rCmdInfo.m_strFileName) && m_pMainWnd) return TRUE;
      // The window closed while the file came in: the user is done, and nothing went wrong.
      if (CLongOperation::ClosedCount() != closed) {
        m_bShellCommandEnded = TRUE;
        return FALSE;
      }
      // Escape: the user stopped the load, not the program. An empty document, and a word on
      // what happened.
      if (CLongOperation::CancelledCount() == cancelled || m_pMainWnd) return FALSE;
      if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
      auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
      if (!frame) return FALSE;
      const CString name(EscapeControlChars(rCmdInfo.m_strFileName.str()));
      frame->SetMessageNote(AfxFormatString(AfxTranslate("CWinApp", "Opening %1 was cancelled."), {name}));
      return TRUE;
    }

    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
      m_nCmdShow = SW_HIDE;
      // No window, so no message box: a file that cannot be read is told on standard error.
      ConsolePrompts console(QString::fromStdString(GetProgramName()));
      std::optional<ScopedPrompts> onConsole;
      onConsole.emplace(console);
      CDocument* doc = OpenDocumentFile(rCmdInfo.m_strFileName);
      auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
      if (!doc || !frame) {
        onConsole.reset();
        m_nExitCode = 1;
        return FALSE;
      }
      // The view prints on the current printer: for --print-to, the one named (for this run).
      if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo)
        m_printerSettings.m_strPrinterName = QString::fromUtf8(rCmdInfo.m_strPrinterName.str());
      // The view whose table takes Print Direct prints; failures go to standard error (the
      // message boxes still do), and the exit status tells them.
      CView* view = frame->GetActiveView();
      AFX_CMDHANDLERINFO handler;
      if (!view || !frame->OnCmdMsg(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr, &handler) || handler.pTarget != view) {
        std::fprintf(stderr, "%s: printing is not available in this build\n", m_pszAppName ? m_pszAppName : "");
        m_nExitCode = 1;
      } else if (view->OnFilePrintDirect() == PrintOutcome::failed) {
        m_nExitCode = 1;
      }
      onConsole.reset();
      // Done: the hidden window goes without a prompt (the file was only read).
      if (CWnd* main = m_pMainWnd) {
        m_pMainWnd = nullptr;
        main->DestroyWindow();
      }
      m_bShellCommandEnded = TRUE;
      return TRUE;
    }

    default:
      return TRUE;
  }
}

// ---- the session manager ---------------------------------------------------------------------

BOOL CWinApp::OnSessionEnding(BOOL bMayAsk) {
  // While a file is being opened or saved its input gate would hold back the answer.
  if (bMayAsk && !CLongOperation::IsRunning()) return SaveAllModified();
  // Without a way to ask, unsaved text keeps the session from ending.
  for (CDocTemplate* t : m_templates) {
    POSITION pos = t->GetFirstDocPosition();
    while (CDocument* doc = t->GetNextDoc(pos))
      if (doc->IsModified()) return FALSE;
  }
  return TRUE;
}

// ---- commands --------------------------------------------------------------------------------

void CWinApp::OnFileNew() {
  if (!m_templates.empty()) OpenWithTemplate(m_templates.front(), nullptr);
}

void CWinApp::OnFileOpen() {
  // The dialog starts in the current document's folder (or, for a new one, the last folder used).
  CString name;
  auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
  CDocument* doc = frame ? frame->GetActiveDocument() : nullptr;
  if (doc && !doc->GetPathName().IsEmpty())
    name = CString((QFileInfo(QString::fromUtf8(doc->GetPathName().str())).absolutePath() + '/').toUtf8().toStdString());
  if (!AfxDoPromptFileName(name, TRUE)) return;
  OpenDocumentFile(name);
}

void CWinApp::OnAppExit() {
  // The same road as the window's close box: the save prompt, and Cancel keeps running.
  if (m_pMainWnd && m_pMainWnd->GetWidget())
    m_pMainWnd->GetWidget()->close();
  else
    QCoreApplication::quit();
}

void CWinApp::OnOpenRecentFile(UINT nID) {
  if (!m_pRecentFileList) return;
  const int index = static_cast<int>(nID) - ID_FILE_MRU_FILE1;
  if (index < 0 || index >= m_pRecentFileList->GetCount()) return;
  const CString path = (*m_pRecentFileList)[index];
  if (IsGone(path)) {
    AfxMessageBox(AfxFormatString(AfxTranslate("CWinApp", "Cannot open %1.\nThe file no longer exists, so it "
                                                          "has been removed from the list of recent files."),
                                  {path}),
                  MB_OK | MB_ICONWARNING);
    m_pRecentFileList->Remove(index);
    m_pRecentFileList->WriteList(*GetSettings());
    return;
  }
  // Any other failure has been explained by the document, and the entry stays.
  OpenDocumentFile(path);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
  if (!m_pRecentFileList) {
    pCmdUI->Enable(FALSE);
    return;
  }
  m_pRecentFileList->UpdateMenu(pCmdUI);
}

// ---- the entry point ---------------------------------------------------------------------------

namespace {
int AnswerHelpOrVersion(const CCommandLineInfo& info, const std::string& program) {
  std::string text;
  if (info.m_bShowHelp) text += CCommandLineInfo::UsageText(program.c_str()).str();
  if (info.m_bShowVersion) {
    const CVersionResource* version = AfxLoadVersion();
    text += program + " " + (version ? version->FileVersionText() : std::string("(unknown version)")) + "\n";
    if (version && !version->Value("LegalCopyright").empty()) text += version->Value("LegalCopyright") + "\n";
  }
  if (!WriteAll(stdout, text)) {
    std::fprintf(stderr, "%s: cannot write to standard output\n", program.c_str());
    return 1;
  }
  return 0;
}

// What Qt says while QApplication starts is held back: a start that fails (no display, a display
// that cannot be opened, no such platform plugin) is told in one line, with a failure status,
// instead of Qt's abort.
struct CStartupMessages {
  std::string program;
  std::string cause;
  std::vector<std::string> held;  // shown once the start succeeded
};
CStartupMessages* g_startup = nullptr;

std::string Between(const std::string& text, const std::string& before, const std::string& after) {
  const std::size_t a = text.find(before);
  if (a == std::string::npos) return {};
  const std::size_t from = a + before.size();
  const std::size_t b = text.find(after, from);
  return b == std::string::npos ? text.substr(from) : text.substr(from, b - from);
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const std::string text = message.toUtf8().toStdString();
  CStartupMessages& startup = *g_startup;
  if (type == QtFatalMsg) {
    std::string cause = startup.cause;
    if (cause.empty()) cause = text.substr(0, text.find('\n'));
    const std::string available = Between(text, "Available platform plugins are: ", ".");
    if (!available.empty() && cause.rfind("unknown platform", 0) == 0) cause += " (there are: " + available + ")";
    std::fprintf(stderr, "%s: cannot start: %s\n", startup.program.c_str(), EscapeControlChars(cause).c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  static const std::string kNoDisplay = "could not connect to display";
  if (startup.cause.empty() && text.rfind(kNoDisplay, 0) == 0) {
    std::string name = text.substr(kNoDisplay.size());
    name.erase(0, name.find_first_not_of(' '));
    startup.cause = name.empty() ? "no display (DISPLAY is not set)" : "cannot open display " + name;
  } else if (startup.cause.empty() && text.rfind("Could not find the Qt platform plugin", 0) == 0) {
    startup.cause = "unknown platform plugin \"" + Between(text, "\"", "\"") + "\"";
  } else if (startup.cause.empty() && text.rfind("Failed to create wl_display", 0) == 0) {
    // Qt's fatal line would then advise reinstalling the program, which cannot help.
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    startup.cause = display.isEmpty() ? "no Wayland compositor was found (WAYLAND_DISPLAY is not set)"
                                      : "no Wayland compositor was found at \"" + display.toStdString() + "\"";
  }
  const std::string category = context.category && std::strcmp(context.category, "default") != 0 ? context.category : "";
  startup.held.push_back(category.empty() ? text : category + ": " + text);
}

}  // namespace

namespace {
std::string& DesktopFileName() {
  static std::string name;
  return name;
}
}  // namespace

void AfxSetDesktopFileName(const char* lpszName) { DesktopFileName() = lpszName ? lpszName : ""; }

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (!app) {
    std::fprintf(stderr, "no application object\n");
    return 1;
  }
  app->m_argc = argc;
  app->m_argv = argv;
  app->InitAppName();
  const std::string program = app->GetProgramName();

  // The line is read once, here, so that help and the version need no display: answered before
  // Qt opens one. A line that looks wrong may still hold Qt's own options; it is judged once
  // QApplication has taken them.
  app->ReadCommandLine();
  const CCommandLineInfo& line = app->m_cmdLine;
  if (line.IsValid() && (line.m_bShowHelp || line.m_bShowVersion)) return AnswerHelpOrVersion(line, program);

  // Qt sees only what comes before "--": what follows is file names, whatever they look like.
  int split = 1;
  while (split < argc && std::strcmp(argv[split], "--") != 0) ++split;
  std::vector<char*> qtArgv(argv, argv + split);
  qtArgv.push_back(nullptr);
  int qtArgc = split;

  // Qt takes a window's place given here out of the arguments: the reading above saw it.
  const BOOL windowPlaced = line.m_bWindowPlaced;

  CStartupMessages startup{program, {}, {}};
  g_startup = &startup;
  const QtMessageHandler previousHandler = qInstallMessageHandler(StartupMessageHandler);
  QApplication qtApp(qtArgc, qtArgv.data());
  qInstallMessageHandler(previousHandler);
  g_startup = nullptr;
  for (const std::string& line : startup.held) std::fprintf(stderr, "%s\n", line.c_str());
  AfxInstallTranslations(program.c_str());

  // QApplication took its own options out of its part; the program's arguments are what it left
  // and everything from "--" on.
  std::vector<char*> ours(qtArgv.begin(), qtArgv.begin() + qtArgc);
  ours.insert(ours.end(), argv + split, argv + argc);
  ours.push_back(nullptr);
  app->m_argc = static_cast<int>(ours.size()) - 1;
  app->m_argv = ours.data();
  // Only a line Qt took options of its own out of is read again: what it left is the program's.
  // A line it left whole reads as it did before Qt, right or wrong.
  if (qtArgc != split) {
    app->ReadCommandLine();
    app->m_cmdLine.m_bWindowPlaced = windowPlaced;
  }
  if (!line.IsValid()) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), line.m_strError.str().c_str());
    return 2;
  }
  if (line.m_bShowHelp || line.m_bShowVersion) return AnswerHelpOrVersion(line, program);
  QApplication::setApplicationName(QString::fromStdString(program));
  QGuiApplication::setDesktopFileName(QString::fromStdString(DesktopFileName().empty() ? program : DesktopFileName()));
  // The application decides when it ends: when its main window is gone.
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(&qtApp, &QGuiApplication::commitDataRequest, &qtApp, [app](QSessionManager& manager) {
    if (!app->OnSessionEnding(manager.allowsInteraction())) manager.cancel();
    manager.release();
  });

  int status;
  if (!app->InitInstance()) {
    if (CWnd* main = app->m_pMainWnd) {
      app->m_pMainWnd = nullptr;
      main->DestroyWindow();
    }
    status = app->ExitInstance();
    // Ending without a window is a failure unless the command line finished its job.
    if (!app->m_bShellCommandEnded && status == 0) status = 1;
  } else {
    status = app->Run();
    int exitStatus = app->ExitInstance();
    if (status == 0) status = exitStatus;
  }
  // The documents go while Qt is still there; the application object goes at exit.
  app->CloseAllDocuments(TRUE);
  return status;
}
