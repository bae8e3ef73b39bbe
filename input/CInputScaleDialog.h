// The Input Scale dialog: twelve note boxes and the two accidental preferences.
//
// Its members are the only copy of the user's choice; the Input Scale command keeps one dialog
// object for the whole run, so each visit opens with the boxes as the last OK (or Clear) left them.
#pragma once

#include "framework/dialogs/CDialog.h"

class CInputScaleDialog : public CDialog {
 public:
  explicit CInputScaleDialog(CWnd* pParent = nullptr);

  // 0 unticked, anything else ticked. In the order the data exchange visits them.
  int m_noteA;
  int m_noteASharp;
  int m_noteB;
  int m_noteC;
  int m_noteCSharp;
  int m_noteD;
  int m_noteDSharp;
  int m_noteE;
  int m_noteF;
  int m_noteFSharp;
  int m_noteG;
  int m_noteGSharp;
  int m_preferSharps;
  int m_preferFlats;

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Clear: every box unticked at once, the members too (even if the visit ends with Cancel).
  void OnClear();

  static const AFX_MSGMAP_ENTRY_OF<CInputScaleDialog> messageEntries[];
};
