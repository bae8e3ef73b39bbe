// Control bars: the toolbar and the status bar a frame holds around its view.
//
// A bar is a window bound to a QToolBar or QStatusBar inside the frame's QMainWindow. The frame
// keeps the list of its bars so that View > Toolbar and View > Status Bar find them by id.
#pragma once

#include "framework/windows/CWnd.h"

class CFrameWnd;

struct CRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  CRect() = default;
  CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
};

class CControlBar : public CWnd {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  ~CControlBar() override;

  UINT GetDlgCtrlID() const { return m_nID; }
  DWORD GetBarStyle() const { return m_dwStyle; }
  // The edges the bar may be docked at (CBRS_ALIGN_*); 0: it stays where it is.
  virtual void EnableDocking(DWORD dwDockStyle);

 protected:
  CControlBar() = default;
  // Binds the bar's widget, remembers its frame, id and style, and joins the frame's bar list.
  BOOL AttachToFrame(CWnd* pParentWnd, QWidget* widget, DWORD dwStyle, UINT nID);

  CFrameWnd* m_pDockSite = nullptr;
  DWORD m_dwStyle = 0;
  DWORD m_dwDockStyle = 0;
  UINT m_nID = 0;
};
