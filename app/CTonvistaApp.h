// The application object: settings under the program's key, the one document type, the
// command line, and the application's commands.
#pragma once

#include <memory>

#include "framework/application/CWinApp.h"

class CDocumentRecovery;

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

  // Recovery for the window's document: the text earlier runs kept is offered back, and its
  // unsaved text is kept for the next start from here on.
  void StartRecovery(const CCommandLineInfo& cmdInfo);
  std::unique_ptr<CDocumentRecovery> m_pRecovery;
};
