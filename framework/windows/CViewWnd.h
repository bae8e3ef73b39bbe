// What a frame knows of the view it shows: a window it makes from the view class it is given,
// activates, asks first about every command, names its caption after and asks before closing.
// The document/view classes (CView) answer it; the frame needs nothing more of them, so it
// knows neither the view's class nor the document's.
//
// A view also announces when the state of its commands may have changed (a selection appearing
// or going, undo becoming possible): whoever shows the commands watches it (WatchCommandState)
// instead of watching the view's widget.
#pragma once

#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

#include "framework/windows/CWnd.h"

class CDocument;
class CView;
class QObject;

// The style a frame gives its view.
constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;

class CViewWnd : public CWnd {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  ~CViewWnd() override;

  // Builds the view's widget inside pParentWidget, joined to pDocument when there is one.
  virtual BOOL Create(QWidget* pParentWidget, DWORD dwStyle = AFX_WS_DEFAULT_VIEW, CDocument* pDocument = nullptr) = 0;
  // The same object as the document/view classes know it.
  virtual CView* GetView() = 0;
  // The document the view shows, or nullptr.
  virtual CDocument* GetViewDocument() const = 0;
  virtual void OnInitialUpdate() = 0;
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) = 0;

  // What the frame asks of the view's document through the view: the title and the unsaved
  // mark for the caption (FALSE: no document), the save question before the frame closes (TRUE:
  // it may close), and a look whether the file changed on disk meanwhile.
  virtual BOOL GetDocumentCaption(CString& rTitle, BOOL& rModified) const = 0;
  virtual BOOL CanCloseDocument() = 0;
  virtual void CheckDocumentFile() = 0;

  // For a view shown in another view's place (the print preview): the frame is closing (put the
  // other view back first), or the frame object goes before this view does. Default: nothing.
  virtual void OnFrameClosing();
  virtual void OnFrameGone();

  // fnChanged runs whenever the view announces that its commands' state may have changed,
  // until pContext goes.
  void WatchCommandState(QObject* pContext, std::function<void()> fnChanged);

 protected:
  CViewWnd();
  void AnnounceCommandState();

 private:
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_commandStateWatchers;
};
