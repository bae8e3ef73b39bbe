// Data exchange between a dialog's controls and the dialog object's members.
//
// UpdateData builds one of these and hands it to DoDataExchange, which calls a DDX_ function per
// control: with m_bSaveAndValidate the control's state is stored into the member, without it the
// member is shown in the control.
#pragma once

#include "framework/core/AfxTypes.h"

class CDialog;
class QWidget;

class CDataExchange {
 public:
  CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate);

  BOOL m_bSaveAndValidate;  // TRUE: controls -> members; FALSE: members -> controls
  CDialog* m_pDlgWnd;

  // The control nIDC of the dialog, or nullptr (and the exchange marked failed) when the dialog
  // has no such control.
  QWidget* PrepareCtrl(int nIDC);

  // Marks the exchange failed; UpdateData then returns FALSE.
  void Fail() { m_bFailed = TRUE; }
  BOOL HasFailed() const { return m_bFailed; }

 private:
  BOOL m_bFailed = FALSE;
};

// A check box and an int member: 0 unticked, 1 ticked (2 for the third state of a three-state
// box). Any non-zero value shows the box ticked.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
