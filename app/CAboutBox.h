// Help > About: the program's icon, name, version, credits and terms of use.
#pragma once

#include "framework/dialogs/CDialog.h"

class CAboutBox : public CDialog {
 public:
  CAboutBox();

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
