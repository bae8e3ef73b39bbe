// A view: the window that shows a document. Commands reach the view first, then its document.
//
// Views are created on the heap, created as a window with Create (which asks PreCreateWindow
// for the style first), and delete themselves when their widget goes (PostNcDestroy), leaving
// their document's list.
#pragma once

#include "framework/printing/CPrintable.h"
#include "framework/windows/CViewWnd.h"

class CDC;
class CDocument;
class CPrintInfo;
enum class PrintOutcome;  // CPrintInfo.h
class QWidget;

// A view is what a frame shows (CViewWnd) and what a print job prints (CPrintable).
class CView : public CViewWnd, public CPrintable {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  ~CView() override;

  // Builds the view's widget inside pParentWidget: fills a CREATESTRUCT with dwStyle, lets
  // PreCreateWindow change it, then CreateViewWidget builds the widget from the final style.
  // With pDocument, the view joins that document's view list. FALSE when PreCreateWindow
  // refuses or the widget cannot be built.
  BOOL Create(QWidget* pParentWidget, DWORD dwStyle = AFX_WS_DEFAULT_VIEW,
              CDocument* pDocument = nullptr) override;

  CDocument* GetDocument() const { return m_pDocument; }

  // What the frame asks of a view and its document (see CViewWnd.h).
  CView* GetView() override { return this; }
  CDocument* GetViewDocument() const override { return m_pDocument; }
  BOOL GetDocumentCaption(CString& rTitle, BOOL& rModified) const override;
  BOOL CanCloseDocument() override;
  void CheckDocumentFile() override;

  // Called once the view has its document and before it is first shown; the base calls
  // OnUpdate(nullptr, 0, nullptr).
  void OnInitialUpdate() override;
  // The document changed; the base repaints.
  virtual void OnUpdate(CView* pSender, long lHint, CObject* pHint);
  // Draws the document (for views that paint themselves).
  virtual void OnDraw(CDC* pDC) = 0;
  // The document's modified flag was set (to the same value too). The base does nothing.
  virtual void OnModifiedFlag(BOOL bModified);
  // The view gained or lost being the frame's active view.
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

  // The view's own map first, then its document's.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  // Views delete themselves once their widget is gone.
  void PostNcDestroy() override;

  // Printing and Print Preview. Print (ID_FILE_PRINT) asks with the print dialog; Print Direct
  // (ID_FILE_PRINT_DIRECT, the command line's print switches) prints on the current printer.
  // Both call OnPreparePrinting, then, with the job's device, OnBeginPrinting, for each page
  // OnPrepareDC and OnPrint, and OnEndPrinting, and return how the job ended. The preview
  // (shown in the view's frame, in the view's place) calls the same for its pages.
  PrintOutcome OnFilePrint();
  PrintOutcome OnFilePrintDirect();
  // Shows the preview of this view's pages in its frame, unless one shows already or it cannot
  // show (the view is not its frame's central widget, or refuses).
  void OnFilePrintPreview();
  // FALSE cancels the job. The base calls DoPreparePrinting.
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  // For a page: a view clears pInfo->m_bContinuePrinting when there is no such page.
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
  // Draws page pInfo->m_nCurPage into pInfo->m_rectDraw. The base calls OnDraw.
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  // Picks the job's printer: the print dialog, or with m_bDirect or m_bPreview the current
  // printer (the program's, its CDocHost's). FALSE when cancelled or when there is no printer to
  // use (after saying so).
  BOOL DoPreparePrinting(CPrintInfo* pInfo);

 protected:
  CView() = default;

  // Builds the widget for cs (the style after PreCreateWindow). The base: a plain QWidget.
  virtual QWidget* CreateViewWidget(QWidget* pParentWidget, const CREATESTRUCT& cs);

 private:
  friend class CDocument;
  PrintOutcome PrintJob(BOOL bDirect);

  CDocument* m_pDocument = nullptr;
};
