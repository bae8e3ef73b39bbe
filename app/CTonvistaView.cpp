/*
 * An edit view whose text wraps, tied to the program's document class. The message map sends the
 * scale command to this class and the print commands to CView's handlers; anything else goes on to
 * CEditView. Window creation adjusts the style, while the printing overrides pass straight to the
 * base class.
 */
#include "app/CTonvistaView.h"


#include "app/CTonvistaDoc.h"
#include "res/resource.h"

const CRuntimeClass CTonvistaView::runtimeClass =
    MakeRuntimeClass<CTonvistaView, CEditView>("CTonvistaView", 0xFFFF);
const CRuntimeClass* CTonvistaView::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP_ENTRY_OF<CTonvistaView> CTonvistaView::messageEntries[] = {
    ON_COMMAND<&CTonvistaView::OnInputScale>(ID_ACTION_INPUTSCALE),
    ON_COMMAND<&CView::OnFilePrint>(ID_FILE_PRINT),
    ON_COMMAND<&CView::OnFilePrintDirect>(ID_FILE_PRINT_DIRECT),
    ON_COMMAND<&CView::OnFilePrintPreview>(ID_FILE_PRINT_PREVIEW),
};
const AFX_MSGMAP CTonvistaView::messageMap = {&CEditView::messageMap, messageEntries};

// The cast is unchecked: it relies on the document template pairing this view with a CTonvistaDoc.
// Null stays null.
CTonvistaDoc* CTonvistaView::GetDocument() const { return static_cast<CTonvistaDoc*>(CEditView::GetDocument()); }

BOOL CTonvistaView::PreCreateWindow(CREATESTRUCT& cs) {
  // The base class goes first, so style bits it sets are cleared as well.
  BOOL bPreCreated = CEditView::PreCreateWindow(cs);
  // No horizontal auto-scroll and no horizontal scroll bar: long lines wrap at the window edge.
  cs.style &= static_cast<LONG>(0xFFEFFF7F);  // ~(ES_AUTOHSCROLL | WS_HSCROLL)
  return bPreCreated;
}

void CTonvistaView::OnDraw(CDC*) {
  [[maybe_unused]] CTonvistaDoc* pDoc = GetDocument();
  // The edit control paints itself.
}

BOOL CTonvistaView::OnPreparePrinting(CPrintInfo* pInfo) { return CEditView::OnPreparePrinting(pInfo); }

void CTonvistaView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) { CEditView::OnBeginPrinting(pDC, pInfo); }

void CTonvistaView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) { CEditView::OnEndPrinting(pDC, pInfo); }
