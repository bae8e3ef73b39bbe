// Print Preview: the pages as they will print, shown in the main frame in place of the view,
// with a toolbar of its own (Print, Next Page, Prev Page, One Page/Two Page, Zoom In, Zoom Out,
// Close). Close or Escape puts the view back as it was.
//
// The pages come from the view's own printing steps (OnBeginPrinting, OnPrepareDC, OnPrint,
// OnEndPrinting) laid out on the printer and drawn scaled on the screen. The number of pages
// shown side by side is kept in the settings ("Settings/PreviewPages").
//
// While it shows, the frame asks the preview first about every command (OnCmdMsg). Commands
// that replace the text or print (New, Open, a recent file, Print) close the preview first;
// Print Setup lays the pages out again on the printer picked. What cannot work while the view is
// out of sight is one list made as the preview opens (ListGrayedCommands): the hidden view's own
// commands (editing, and whatever a program adds to its view), Print Preview, and the View items
// of the bars the preview hid (they stay hidden until it closes). The document's, frame's and
// application's other commands work as ever.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "framework/docview/CView.h"

class CCmdUI;
class CFrameWnd;
class CPrintInfo;
class QAction;
class QKeyEvent;
class QLabel;
class QMainWindow;
class QScrollArea;
class QToolBar;

class CPreviewView : public CView {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  CPreviewView();
  ~CPreviewView() override;

  // Shows the preview of pPrintView's pages in pFrame, in the view's place. FALSE (nothing
  // changes) when the view is not the frame's central widget or its OnPreparePrinting refuses.
  // The view opens it (CView::OnFilePrintPreview); the frame holds it while it shows.
  BOOL Open(CFrameWnd* pFrame, CView* pPrintView);
  // The frame closes: the view comes back first. The frame goes first: it is forgotten.
  void OnFrameClosing() override;
  void OnFrameGone() override;

  // Asked by the frame before its usual route while the preview shows.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  // The toolbar's commands.
  void OnPreviewPrint();
  void OnNextPage();
  void OnPrevPage();
  void OnNumPageChange();
  void OnZoomIn();
  void OnZoomOut();
  void OnPreviewClose();

  UINT GetCurrentPage() const;        // first page shown, from 1
  UINT GetPageCount() const;
  UINT GetNumPages() const;           // pages side by side: 1 or 2
  int GetZoomLevel() const { return m_nZoom; }
  QToolBar* GetToolBar() const { return m_pToolBar; }
  // What the message pane says when no button is pointed at ("Page 1 of 3").
  QString GetPageDescription() const;

  void OnDraw(CDC* pDC) override;

  // The toolbar's texts, with "&" before each button's mnemonic letter (Alt+letter presses it).
  // None is a letter of the main menu bar's (File, Edit, View, Help), which keep theirs.
  static QString ButtonText(UINT nButton);
  enum : UINT { kPrint, kNext, kPrev, kTwoPage, kOnePage, kZoomIn, kZoomOut, kClose, kButtonTexts };

  // The page count (1 or 2) as the settings keep it ("Settings/PreviewPages"), read and written
  // (the program's, its CDocHost's).
  static int LoadPreviewPages();
  static void SavePreviewPages(int nPages);

 private:
  class Canvas;
  friend class Canvas;
  static const AFX_MSGMAP_ENTRY_OF<CPreviewView> messageEntries[];
  // The steps of Open: the view's pages laid out on the printer; the preview's own window;
  // its buttons; the window put in the view's place; what stays grayed; the page numbers in
  // the message pane.
  BOOL PreparePages(CView* pPrintView);
  QWidget* BuildWindow();
  void AddToolBar(QWidget* root);
  void TakeTheViewsPlace(QWidget* root);
  void ListGrayedCommands();
  void ShowPageNumbersWhenIdle(QWidget* root);
  // A command grayed while the preview shows; bChecked: its item shows checked meanwhile.
  struct GrayedCommand {
    UINT nID;
    BOOL bChecked;
  };
  const GrayedCommand* FindGrayed(UINT nID) const;
  // Lays the pages out for pInfo (its printer set): the view's OnBeginPrinting.
  void BeginPages(CPrintInfo* pInfo);
  void SetButtonText(QAction* action, const QString& text);
  CFrameWnd* GetFrame() const;
  // The frame no longer holds this preview.
  void LeaveFrame();
  bool IsHiddenBar(const QWidget* bar) const;
  // Command handlers while the preview shows.
  void OnCloseAndRun(UINT nID);
  void OnPrintSetup();
  void UpdateControls();
  void ShowIdleMessage();
  bool HandleKey(const QKeyEvent& event);

  CView* m_pPrintView = nullptr;
  std::unique_ptr<CPrintInfo> m_pInfo;
  CFrameWnd* m_pFrameWnd = nullptr;  // the frame it shows in; cleared if the frame goes first
  QPointer<QMainWindow> m_pFrame;    // that frame's window
  QPointer<QWidget> m_pOldCentral;
  std::vector<QPointer<QToolBar>> m_hiddenBars;
  std::vector<GrayedCommand> m_grayed;  // checked by OnCmdMsg, the one place
  QToolBar* m_pToolBar = nullptr;
  QScrollArea* m_pScroll = nullptr;
  Canvas* m_pCanvas = nullptr;
  QAction* m_pPrint = nullptr;
  QAction* m_pNext = nullptr;
  QAction* m_pPrev = nullptr;
  QAction* m_pNumPage = nullptr;
  QAction* m_pZoomIn = nullptr;
  QAction* m_pZoomOut = nullptr;
  QAction* m_pClose = nullptr;
  UINT m_nFirstPage = 1;  // the first page shown (drawing moves the job's m_nCurPage)
  int m_nZoom = 0;        // 0: whole pages fit; 1, 2: larger
  bool m_bClosing = false;
  bool m_bRouting = false;  // passing a command on to the rest of the frame's route
};
