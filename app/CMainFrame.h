// The main window: menu bar, a dockable toolbar at the top, the status bar, and the view.
#pragma once

#include "framework/windows/CFrameWnd.h"
#include "framework/windows/CStatusBar.h"
#include "framework/windows/CToolBar.h"

class CMainFrame : public CFrameWnd {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  CMainFrame() = default;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);

  // Constructed in this order, destroyed in the reverse.
  CStatusBar m_wndStatusBar;
  CToolBar m_wndToolBar;

 private:
  static const AFX_MSGMAP_ENTRY_OF<CMainFrame> messageEntries[];
};
