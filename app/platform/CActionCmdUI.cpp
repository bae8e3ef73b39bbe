/*
 * Passes a command's enabled, checked and text state to the base class, then to the QAction when
 * there is one.
 */
#include "CActionCmdUI.h"

#include <QAction>

void CActionCmdUI::Enable(BOOL bOn) {
  CCmdUI::Enable(bOn);
  if (m_pAction) m_pAction->setEnabled(bOn != FALSE);
}

void CActionCmdUI::SetCheck(int nCheck) {
  CCmdUI::SetCheck(nCheck);
  if (!m_pAction) return;
  // An action that is not checkable ignores setChecked, so this comes first.
  m_pAction->setCheckable(true);
  m_pAction->setChecked(nCheck != 0);
}

void CActionCmdUI::SetText(LPCTSTR lpszText) {
  CCmdUI::SetText(lpszText);
  if (m_pAction) m_pAction->setText(QString::fromUtf8(lpszText ? lpszText : ""));
}
