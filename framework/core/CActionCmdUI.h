// The update side of a command shown as a QAction: a menu item, a toolbar button, a shortcut.
#pragma once

#include <functional>

#include "framework/core/CCmdTarget.h"

class QAction;
class QMenu;

class CActionCmdUI : public CCmdUI {
 public:
  QAction* m_pAction = nullptr;
  QMenu* m_pMenu = nullptr;  // the menu the item is in, or nullptr for a button or shortcut
  // The frame's action for another command id (created on demand), for items that add
  // entries to their menu (the recent-file list).
  std::function<QAction*(UINT nID)> m_actionForId;

  void Enable(BOOL bOn = TRUE) override;
  void SetCheck(int nCheck = 1) override;
  void SetText(LPCTSTR lpszText) override;
};
