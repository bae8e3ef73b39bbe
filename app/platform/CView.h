// A view: the window that shows a document. Commands reach the view first, then its document.
//
// Views are created on the heap, created as a window with Create (which asks PreCreateWindow
// for the style first), and delete themselves when their widget goes (PostNcDestroy), leaving
// their document's list.
#pragma once

#include "CWnd.h"

class CDC;
class CDocument;
class QWidget;

// The style a frame gives its view.
constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;

class CView : public CWnd {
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
  virtual BOOL Create(QWidget* pParentWidget, DWORD dwStyle = AFX_WS_DEFAULT_VIEW,
                      CDocument* pDocument = nullptr);

  CDocument* GetDocument() const { return m_pDocument; }

  // Called once the view has its document and before it is first shown; the base calls
  // OnUpdate(nullptr, 0, nullptr).
  virtual void OnInitialUpdate();
  // The document changed; the base repaints.
  virtual void OnUpdate(CView* pSender, long lHint, CObject* pHint);
  // Draws the document (for views that paint themselves).
  virtual void OnDraw(CDC* pDC) = 0;
  // The view gained or lost being the frame's active view.
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

  // The view's own map first, then its document's.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  // Views delete themselves once their widget is gone.
  void PostNcDestroy() override;

 protected:
  CView() = default;

  // Builds the widget for cs (the style after PreCreateWindow). The base: a plain QWidget.
  virtual QWidget* CreateViewWidget(QWidget* pParentWidget, const CREATESTRUCT& cs);

 private:
  friend class CDocument;
  CDocument* m_pDocument = nullptr;
};
