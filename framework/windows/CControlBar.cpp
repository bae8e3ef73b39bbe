/*
 * Ties a bar's widget to its frame: the bar joins the frame's list when attached and leaves it
 * when destroyed.
 */
#include "framework/windows/CControlBar.h"

#include "framework/windows/CFrameWnd.h"

const CRuntimeClass CControlBar::runtimeClass = MakeAbstractRuntimeClass<CControlBar, CWnd>("CControlBar");
const CRuntimeClass* CControlBar::GetRuntimeClass() const { return &runtimeClass; }

CControlBar::~CControlBar() {
  // Null if the bar never joined a frame.
  if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
}

BOOL CControlBar::AttachToFrame(CWnd* pParentWnd, QWidget* widget, DWORD dwStyle, UINT nID) {
  auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
  if (!frame || !frame->GetMainWindow() || !widget) {
    // Ownership passes in even on failure: the caller must not use the widget after FALSE.
    delete widget;
    return FALSE;
  }
  Attach(widget);
  m_pDockSite = frame;
  m_dwStyle = dwStyle;
  m_nID = nID;
  frame->AddControlBar(this);
  return TRUE;
}

void CControlBar::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }

