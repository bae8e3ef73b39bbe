#include "framework/core/CActionCmdUI.h"

#include <QAction>

// Only what changes is passed on: each change of an action repaints its menu item and button.

void CActionCmdUI::Enable(BOOL bOn) {
  CCmdUI::Enable(bOn);
  if (m_pAction && m_pAction->isEnabled() != (bOn != FALSE)) m_pAction->setEnabled(bOn != FALSE);
}

void CActionCmdUI::SetCheck(int nCheck) {
  CCmdUI::SetCheck(nCheck);
  if (!m_pAction) return;
  if (!m_pAction->isCheckable()) m_pAction->setCheckable(true);
  if (m_pAction->isChecked() != (nCheck != 0)) m_pAction->setChecked(nCheck != 0);
}

void CActionCmdUI::SetText(LPCTSTR lpszText) {
  CCmdUI::SetText(lpszText);
  if (!m_pAction) return;
  const QString text = QString::fromUtf8(lpszText ? lpszText : "");
  if (m_pAction->text() != text) m_pAction->setText(text);
}
