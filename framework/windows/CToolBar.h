// The toolbar: buttons cut from one bitmap, each a command of the frame's, with a tooltip and a
// prompt in the status bar while the pointer is over it. It can be dragged to any edge the
// docking style allows and off the frame to float.
#pragma once

#include <vector>

#include "framework/windows/CControlBar.h"
#include "framework/core/afxres.h"

class QToolBar;

class CToolBar : public CControlBar {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  CToolBar();

  // dwCtrlStyle: TBSTYLE_FLAT and friends (Qt's buttons are flat already). dwStyle: WS_VISIBLE,
  // the edge (CBRS_TOP ...), CBRS_GRIPPER (movable), CBRS_TOOLTIPS, CBRS_FLYBY.
  BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                UINT nID = AFX_IDW_TOOLBAR);
  // The buttons of toolbar resource nIDResource with their faces from the bitmap of the same id.
  // FALSE when either is missing or the bitmap holds fewer faces than the buttons need.
  BOOL LoadToolBar(UINT nIDResource);

  void EnableDocking(DWORD dwDockStyle) override;

  QToolBar* GetToolBarCtrl() const;

  // The desktop's colours changed: between a light and a dark toolbar the faces are drawn anew
  // (outlined on a dark one).
  void OnPaletteChanged();

 private:
  std::vector<UINT> m_buttons;
  UINT m_nIDFaces = 0;
  bool m_darkFaces = false;
};
