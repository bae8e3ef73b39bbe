/*
 * Ties a window to the document it shows: Create attaches the widget before joining the document's
 * view list, the destructor leaves that list, and a command the window's own handling declines
 * goes on to the document.
 */
#include "CView.h"

#include <QWidget>

#include "CDocument.h"

const CRuntimeClass CView::runtimeClass = MakeAbstractRuntimeClass<CView, CWnd>("CView");
const CRuntimeClass* CView::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP CView::messageMap = {&CWnd::messageMap, nullptr, 0};

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::Create(QWidget* pParentWidget, DWORD dwStyle, CDocument* pDocument) {
  CREATESTRUCT cs;
  cs.style = static_cast<LONG>(dwStyle);
  if (!PreCreateWindow(cs)) return FALSE;
  QWidget* widget = CreateViewWidget(pParentWidget, cs);
  if (!widget) return FALSE;
  Attach(widget);
  // Comes last, so a refused or failed creation returns before the view joins the document's list.
  if (pDocument) pDocument->AddView(this);
  return TRUE;
}

QWidget* CView::CreateViewWidget(QWidget* pParentWidget, const CREATESTRUCT&) {
  return new QWidget(pParentWidget);
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, long, CObject*) {
  if (QWidget* w = GetWidget()) w->update();
}

void CView::OnActivateView(BOOL, CView*, CView*) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument ? m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) : FALSE;
}

// The view must come from new, and no member may be touched after this.
void CView::PostNcDestroy() { delete this; }
