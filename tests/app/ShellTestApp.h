// The application as the shell tests drive it: the program's document, frame and view in the
// framework's application, with no command line and no window shown unless a test shows it.
#pragma once

#include "framework/docview/CDocTemplate.h"
#include "app/CMainFrame.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"
#include "framework/application/CWinApp.h"
#include "res/resource.h"

class TestApp : public CWinApp {
 public:
  explicit TestApp(const CRuntimeClass* frameClass = RUNTIME_CLASS(CMainFrame))
      : TestApp(CDocTemplate::Options(), frameClass) {}
  // options: how the documents load and save (chunk sizes, when progress shows).
  explicit TestApp(const CDocTemplate::Options& options, const CRuntimeClass* frameClass = RUNTIME_CLASS(CMainFrame)) {
    InitAppName();
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTonvistaDoc), frameClass,
                                          RUNTIME_CLASS(CTonvistaView), options));
  }
  ~TestApp() override { CloseAllDocuments(TRUE); }
  CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(m_pMainWnd); }
  CTonvistaView* View() const { return Frame() ? dynamic_cast<CTonvistaView*>(Frame()->GetActiveView()) : nullptr; }
  // The recent-file list is read from the settings, as the program does at start.
  void LoadRecentFiles() { LoadStdProfileSettings(4); }
};
