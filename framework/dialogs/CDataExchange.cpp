/*
 * Finds a dialog's control by id and copies a check box's state to or from an int, recording
 * failure in the exchange object.
 */
#include "framework/dialogs/CDataExchange.h"

#include <QCheckBox>

#include "framework/dialogs/CDialog.h"

CDataExchange::CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

QWidget* CDataExchange::PrepareCtrl(int nIDC) {
  CWnd* item = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
  QWidget* w = item ? item->GetWidget() : nullptr;
  if (!w) Fail();
  return w;
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  auto* box = qobject_cast<QCheckBox*>(pDX->PrepareCtrl(nIDC));
  // Null for a missing control and also for one that is not a check box.
  if (!box) {
    // A wrong id is the program's mistake; leave the member alone rather than invent a value.
    pDX->Fail();
    return;
  }
  if (pDX->m_bSaveAndValidate) {
    switch (box->checkState()) {
      case Qt::Unchecked: value = 0; break;
      case Qt::Checked: value = 1; break;
      case Qt::PartiallyChecked: value = 2; break;
    }
  } else if (value == 2 && box->isTristate()) {
    box->setCheckState(Qt::PartiallyChecked);
  } else {
    // A 2 for a two-state box ends up here and shows as ticked, so reading it back stores 1.
    box->setCheckState(value != 0 ? Qt::Checked : Qt::Unchecked);
  }
}
