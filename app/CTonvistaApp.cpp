/*
 * Starts and ends the program. InitInstance sets up the settings and the document template, lets
 * the command line open or create the document, shows the window and only then starts recovery.
 * ExitInstance finishes recovery before the base class shuts down, and skips it when StartRecovery
 * found no edit view.
 */
#include "app/CTonvistaApp.h"

#include "framework/docview/CDocTemplate.h"
#include "app/CMainFrame.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"
#include "recovery/CDocumentRecovery.h"
#include "res/resource.h"

const AFX_MSGMAP_ENTRY_OF<CTonvistaApp> CTonvistaApp::messageEntries[] = {
    ON_COMMAND<&CTonvistaApp::OnAppAbout>(ID_APP_ABOUT),
    ON_COMMAND<&CWinApp::OnFileNew>(ID_FILE_NEW),
    ON_COMMAND<&CWinApp::OnFileOpen>(ID_FILE_OPEN),
    ON_COMMAND<&CWinApp::OnFilePrintSetup>(ID_FILE_PRINT_SETUP),
};
const AFX_MSGMAP CTonvistaApp::messageMap = {&CWinApp::messageMap, messageEntries};

// Defined here because the header only forward-declares CDocumentRecovery, and unique_ptr needs
// the complete type to delete it.
CTonvistaApp::CTonvistaApp() = default;
CTonvistaApp::~CTonvistaApp() = default;

BOOL CTonvistaApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControls();

  // Comes before LoadStdProfileSettings, which reads the recent file list (up to 4 names) from
  // under this key.
  SetRegistryKey("Local AppWizard-Generated Applications");
  LoadStdProfileSettings(4);

  // Registered before ProcessShellCommand, which opens or creates the document through it.
  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTonvistaDoc), RUNTIME_CLASS(CMainFrame),
                                        RUNTIME_CLASS(CTonvistaView)));

  CCommandLineInfo cmdInfo;
  ParseCommandLine(cmdInfo);
  // A save cut short by a kill may have left a file half new, half old: offered back before
  // anything reads it.
  CDocumentRecovery::BeforeOpen(cmdInfo);
  if (!ProcessShellCommand(cmdInfo)) return FALSE;

  // Printing from the command line ends with no window to show (and asks nothing).
  if (!m_pMainWnd) return FALSE;
  m_pMainWnd->ShowWindow(SW_SHOW);
  m_pMainWnd->UpdateWindow();
  StartRecovery(cmdInfo);
  return TRUE;
}

void CTonvistaApp::StartRecovery(const CCommandLineInfo& cmdInfo) {
  if (GetDocTemplates().empty()) return;
  POSITION pos = GetDocTemplates().front()->GetFirstDocPosition();
  auto* doc = dynamic_cast<CTonvistaDoc*>(GetDocTemplates().front()->GetNextDoc(pos));
  // A null doc gives a null edit too, so the one test below covers both.
  POSITION view = doc ? doc->GetFirstViewPosition() : nullptr;
  auto* edit = doc ? dynamic_cast<CEditView*>(doc->GetNextView(view)) : nullptr;
  if (!edit) return;
  m_pRecovery = std::make_unique<CDocumentRecovery>(*doc, *edit, CDocumentRecovery::DefaultFolder());
  m_pRecovery->AtStart(cmdInfo);
}

int CTonvistaApp::ExitInstance() {
  if (m_pRecovery) {
    m_pRecovery->Finish();
    m_pRecovery.reset();
  }
  return CWinApp::ExitInstance();
}
