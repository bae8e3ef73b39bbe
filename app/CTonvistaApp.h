// The application object: settings under the program's key, the one document type, the
// command line, and the application's commands.
#pragma once

#include <memory>

#include "framework/application/CWinApp.h"

class CTonvistaRecovery;

class CTonvistaApp : public CWinApp {
 public:
  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  CTonvistaApp();
  ~CTonvistaApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;

 protected:
  // Help > About: the About box, modal; nothing else changes. Defined with the box.
  void OnAppAbout();

 private:
  static const AFX_MSGMAP_ENTRY_OF<CTonvistaApp> messageEntries[];

  // Keeps the document's unsaved text for the next start, offers what an earlier run kept, and
  // writes it before SIGTERM, SIGHUP or SIGINT end the program. After a start that named a file,
  // only that file's kept text is offered.
  void StartRecovery(bool bStartNamedFile);
  std::unique_ptr<CTonvistaRecovery> m_pRecovery;
};
