/*
 * Builds the main window's contents. Creating the window sends WM_CREATE, which the message map
 * routes to OnCreate, and that makes the toolbar and status bar as children of the frame. Messages
 * with no entry here go on to CFrameWnd's map. A failure at any of these steps returns -1, which
 * makes the window's creation fail.
 */
#include "app/CMainFrame.h"

#include "res/resource.h"

const CRuntimeClass CMainFrame::runtimeClass = MakeRuntimeClass<CMainFrame, CFrameWnd>("CMainFrame", 0xFFFF);
const CRuntimeClass* CMainFrame::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP_ENTRY_OF<CMainFrame> CMainFrame::messageEntries[] = {
    ON_WM_CREATE<&CMainFrame::OnCreate>(),
};
const AFX_MSGMAP CMainFrame::messageMap = {&CFrameWnd::messageMap, messageEntries};

namespace {
// The status bar's panes: the message pane, then the three lock indicators.
constexpr UINT indicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};
}  // namespace

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;

  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                 CBRS_SIZE_DYNAMIC,
                             CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
      !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
    return -1;
  }

  if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
      !m_wndStatusBar.SetIndicators(indicators, static_cast<int>(std::size(indicators)))) {
    return -1;
  }

  // Both sides must agree before the bar can dock: the toolbar allows any edge, then the frame
  // does.
  m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
  EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndToolBar);
  return 0;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) { return CFrameWnd::PreCreateWindow(cs); }
