// The frame: a main window (QMainWindow) holding the menu bar, the control bars and the view.
// It knows the view as a CViewWnd (what a frame asks of a view), and the program around it as
// its CWindowHost: neither the document/view classes nor the application.
//
// LoadFrame builds it from one resource id: the menu, the accelerators (each a shortcut of the
// command's action), the icon and the title. Every menu item, shortcut and toolbar button is a
// QAction carrying its command id; triggering it routes the id through the active view, its
// document, the frame and the application. The same route says whether each command is enabled
// (and checked) before a menu opens and whenever the selection, clipboard or undo state changes.
//
// The frame's creation runs WM_CREATE through the message map, so a derived frame's OnCreate
// builds its bars; -1 there abandons the frame. Closing the frame (the window's close box, the
// window manager, File > Exit) asks the document to save first; Cancel keeps everything open.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/windows/CViewWnd.h"

class CControlBar;
class CDocTemplate;
class CDocument;
class CPreviewView;
class CView;
class QAction;
class QMainWindow;
class QMenu;
class QTimer;

// Frame style: the caption shows the document's title.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// What a frame needs to build its view.
struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  class CFrameWnd* m_pCurrentFrame = nullptr;
};

class CFrameWnd : public CWnd {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  CFrameWnd();
  ~CFrameWnd() override;

  // Builds the window from resource nIDResource and runs WM_CREATE. FALSE (and no window) when
  // PreCreateWindow refuses or OnCreate returns -1.
  virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL IsFrameWnd() const override { return TRUE; }

  QMainWindow* GetMainWindow() const;

  // ---- the view and its document -------------------------------------------------------------
  CView* GetActiveView() const { return m_pViewActive ? m_pViewActive->GetView() : nullptr; }
  void SetActiveView(CViewWnd* pViewNew, BOOL bNotify = TRUE);
  virtual CDocument* GetActiveDocument();
  // Called by the template once the document is loaded: the view's first update, then shown.
  virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  virtual void ActivateFrame(int nCmdShow = -1);

  // ---- commands ------------------------------------------------------------------------------
  // The route: active view (which asks its document), this frame, the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // Runs a command as a menu item would. TRUE when some target handled it.
  BOOL SendCommand(UINT nID);
  // The action of a command id, made on first use (prompt and tooltip from the string table).
  QAction* GetCommandAction(UINT nID);
  QAction* FindCommandAction(UINT nID) const;
  // Brings every action up to date along the route: DelayUpdateCmdUI once the event loop is idle
  // (calls until then make one update), UpdateCmdUI at once.
  void DelayUpdateCmdUI();
  void UpdateCmdUI();
  // The same for the items of one menu, as it opens.
  void UpdateMenuCmdUI(QMenu* menu);

  // ---- print preview --------------------------------------------------------------------------
  // The preview showing in this frame, or nullptr (see CPreviewView.h, which opens it). While
  // there is one, it is asked first about every command, and closed first when the frame closes.
  CPreviewView* GetPrintPreview() const { return m_pPreview; }
  // The preview puts itself here as it opens and takes itself out (nullptr) as it goes; pWnd is
  // the same object as the window the frame routes commands to.
  void SetPrintPreview(CPreviewView* pPreview, CViewWnd* pWnd);

  // ---- caption ---------------------------------------------------------------------------------
  // "TITLE - APP" (APP: the application's name), with "*" after TITLE while the document has
  // unsaved changes.
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
  const CString& GetTitle() const { return m_strTitle; }
  void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }

  // ---- control bars ---------------------------------------------------------------------------
  void EnableDocking(DWORD dwDockStyle);
  void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0);
  void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay = FALSE);
  CControlBar* GetControlBar(UINT nID) const;
  const std::vector<CControlBar*>& GetControlBars() const { return m_controlBars; }
  void AddControlBar(CControlBar* pBar);
  void RemoveControlBar(CControlBar* pBar);
  // The status bar's message pane: a prompt, or the idle text when lpszText is null.
  void SetMessageText(LPCTSTR lpszText);
  // What the message pane shows when no prompt is up (empty without a status bar).
  CString GetMessageText() const;
  // A note in the message pane (what the start could not do, what it left for later) that stays
  // until the document is replaced: ClearMessageNote puts the idle text back then, unless the
  // pane shows something else by now.
  void SetMessageNote(LPCTSTR lpszText);
  void ClearMessageNote();

  // ---- closing --------------------------------------------------------------------------------
  // Asks the document to save; TRUE when the frame may close. Closing then destroys the window.
  virtual BOOL CanCloseFrame();
  virtual void OnClose();

  void PostNcDestroy() override;

  // The frame's creation handler (its WM_CREATE entry): builds the view from the context.
  int OnCreate(LPCREATESTRUCT lpCreateStruct);

 protected:
  virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  CViewWnd* CreateView(CCreateContext* pContext);

  void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
  void OnBarCheck(UINT nID);

  DWORD m_dwStyle = 0;
  DWORD m_dwDockStyle = 0;
  CString m_strTitle;

 private:
  static const AFX_MSGMAP_ENTRY_OF<CFrameWnd> messageEntries[];
  class Window;
  friend class Window;

  void BuildMenu(UINT nIDResource);
  // The main window opens with the size and place it was left at in the last run (the settings'
  // "Settings/WindowGeometry"), unless the host says the command line placed it: that place is
  // for the run alone and is not kept.
  void RestoreWindowGeometry();
  void SaveWindowGeometry();
  void BuildAccelerators(UINT nIDResource);
  void WatchView(CViewWnd* pView);
  void UpdateAction(UINT nID, QAction* action, QMenu* menu);

  CViewWnd* m_pViewActive = nullptr;
  std::vector<CViewWnd*> m_views;  // the views made in this frame, while their widgets live
  CCreateContext* m_pCreateContext = nullptr;
  std::map<UINT, QAction*> m_actions;
  std::vector<CControlBar*> m_controlBars;
  CPreviewView* m_pPreview = nullptr;  // goes with its window (as views do) and leaves this first
  CViewWnd* m_pPreviewWnd = nullptr;   // the same preview, as a window
  QTimer* m_pIdleTimer = nullptr;
  // The context of every connection that calls back into this object: it goes first when the
  // frame goes, while the window's children (whose signals still fire) may outlive the frame.
  QObject* m_pGuard = nullptr;
  bool m_bClosing = false;
  bool m_bMessageNote = false;
};
