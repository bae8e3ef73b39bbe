/*
 * Gives a view its default behaviour as a window on a document and as something a print job can
 * print. Create runs the style hook, builds and attaches the widget, then joins the document;
 * updates, captions, closing and unhandled commands go on to that document when there is one.
 * Printing runs from the public commands through PrintJob to OnPreparePrinting and then CPrintJob,
 * which is handed the view itself.
 */
#include "framework/docview/CView.h"

#include <QWidget>

#include "framework/docview/CDocHost.h"
#include "framework/docview/CDocument.h"
#include "framework/docview/CPreviewView.h"
#include "framework/printing/CDC.h"
#include "framework/printing/CPrintInfo.h"
#include "framework/printing/CPrintJob.h"
#include "framework/printing/CPrinterSettings.h"
#include "framework/windows/CFrameWnd.h"

const CRuntimeClass CView::runtimeClass = MakeAbstractRuntimeClass<CView, CViewWnd>("CView");
const CRuntimeClass* CView::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP CView::messageMap = {&CWnd::messageMap};

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::Create(QWidget* pParentWidget, DWORD dwStyle, CDocument* pDocument) {
  CREATESTRUCT cs;
  cs.style = static_cast<LONG>(dwStyle);
  // PreCreateWindow edits cs in place, so the widget is built from cs and not from dwStyle. A
  // refusal here comes before any widget exists, leaving nothing to undo.
  if (!PreCreateWindow(cs)) return FALSE;
  QWidget* widget = CreateViewWidget(pParentWidget, cs);
  if (!widget) return FALSE;
  // Attached before AddView, so the view already has its widget when it joins the document.
  Attach(widget);
  if (pDocument) pDocument->AddView(this);
  return TRUE;
}

QWidget* CView::CreateViewWidget(QWidget* pParentWidget, const CREATESTRUCT&) {
  return new QWidget(pParentWidget);
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, long, CObject*) {
  // update() only queues a repaint, so several changes in a row can end in one paint.
  if (QWidget* w = GetWidget()) w->update();
}

void CView::OnModifiedFlag(BOOL) {}

void CView::OnActivateView(BOOL, CView*, CView*) {}

BOOL CView::GetDocumentCaption(CString& rTitle, BOOL& rModified) const {
  if (!m_pDocument) return FALSE;
  rTitle = m_pDocument->GetTitle();
  rModified = m_pDocument->IsModified();
  return TRUE;
}

// A view without a document has nothing to save and lets the close go on.
BOOL CView::CanCloseDocument() { return !m_pDocument || m_pDocument->SaveModified(); }

void CView::CheckDocumentFile() {
  if (m_pDocument) m_pDocument->CheckDiskFile();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument ? m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) : FALSE;
}

// Nothing may touch the view after this, and no other owner may delete it.
void CView::PostNcDestroy() { delete this; }

// ---- printing -------------------------------------------------------------------------------

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  static CPrinterSettings ownSettings;  // no program around (tests of the layer alone)
  CDocHost* host = CDocHost::Get();
  return CPrintJob::PreparePrinting(pInfo, host ? host->GetPrinterSettings() : ownSettings, GetWidget());
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrepareDC(CDC*, CPrintInfo*) {}
// OnDraw is not told the page number, so a view with several pages overrides this to draw
// m_nCurPage.
void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

PrintOutcome CView::OnFilePrint() { return PrintJob(FALSE); }
PrintOutcome CView::OnFilePrintDirect() { return PrintJob(TRUE); }

PrintOutcome CView::PrintJob(BOOL bDirect) {
  CPrintInfo info;
  info.m_bDirect = bDirect;
  // OnPreparePrinting returns FALSE both for a cancel and for a failure; m_bFailed tells them
  // apart.
  if (!OnPreparePrinting(&info)) return info.m_bFailed ? PrintOutcome::failed : PrintOutcome::cancelled;
  const QString title = m_pDocument ? QString::fromStdString(m_pDocument->GetTitle().str()) : QString();
  return CPrintJob::Print(*this, &info, title) ? PrintOutcome::printed : PrintOutcome::failed;
}

void CView::OnFilePrintPreview() {
  auto* frame = dynamic_cast<CFrameWnd*>(GetParentFrameWnd());
  if (!frame || frame->GetPrintPreview() || !GetWidget()) return;
  auto* preview = new CPreviewView;
  // When Open returns FALSE the frame has not taken the preview, so it is still owned here.
  if (!preview->Open(frame, this)) delete preview;
}
