// The status bar: a message pane (command prompts while a menu item or button is highlighted,
// the idle text "Ready" otherwise) and indicator panes such as "CAP", "NUM" and "SCRL", each
// showing its text only while its lock is on.
#pragma once

#include <vector>

#include "framework/windows/CControlBar.h"
#include "framework/core/afxres.h"

class QLabel;
class QProgressBar;
class QStatusBar;

class CStatusBar : public CControlBar {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  CStatusBar();
  ~CStatusBar() override;

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
              UINT nID = AFX_IDW_STATUS_BAR);
  // One pane per id: ID_SEPARATOR is the message pane, an indicator id (ID_INDICATOR_CAPS ...)
  // a pane that shows the id's string while the matching lock is on. FALSE without a bar.
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

  int GetCount() const { return static_cast<int>(m_panes.size()); }
  int CommandToIndex(UINT nIDFind) const;
  void SetPaneText(int nIndex, LPCTSTR lpszNewText);
  CString GetPaneText(int nIndex) const;

  // Reads the lock keys again and shows their panes.
  void UpdateIndicators();

  QStatusBar* GetStatusBarCtrl() const;

  // Long work (opening, saving): the message pane shows lpszText beside a bar with the
  // percentage done, until EndProgress puts the pane's text back.
  void BeginProgress(LPCTSTR lpszText);
  void SetProgress(int nPercent);
  void EndProgress();


 private:
  class KeyWatcher;
  struct Pane {
    UINT id;
    QLabel* label;
  };
  std::vector<Pane> m_panes;
  KeyWatcher* m_pWatcher = nullptr;
  QProgressBar* m_pProgress = nullptr;
  QString* m_pSavedText = nullptr;  // the message pane's text while progress shows
};
