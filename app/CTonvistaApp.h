// The application object: settings under the program's key, the one document type, the
// command line, and the application's commands.
#pragma once

#include "CWinApp.h"

class CTonvistaApp : public CWinApp {
 public:
  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  CTonvistaApp() = default;

  BOOL InitInstance() override;

 protected:
  // Help > About: the About box, modal; nothing else changes. Defined with the box.
  void OnAppAbout();

 private:
  static const AFX_MSGMAP_ENTRY messageEntries[];
};
