#include "framework/windows/CFrameWnd.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/AfxRes.h"
#include "framework/core/CActionCmdUI.h"
#include "framework/core/CCmdTarget.h"
#include "framework/windows/CControlBar.h"
#include "framework/windows/CLongOperation.h"
#include "framework/windows/CStatusBar.h"
#include "framework/windows/CToolBar.h"
#include "framework/windows/CWindowHost.h"
#include "framework/core/afxres.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileFormat.h"

const CRuntimeClass CFrameWnd::runtimeClass = MakeRuntimeClass<CFrameWnd, CWnd>("CFrameWnd", 0xFFFF);
const CRuntimeClass* CFrameWnd::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP_ENTRY_OF<CFrameWnd> CFrameWnd::messageEntries[] = {
    ON_WM_CREATE<&CFrameWnd::OnCreate>(),
    ON_UPDATE_COMMAND_UI_RANGE<&CFrameWnd::OnUpdateControlBarMenu>(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR),
    ON_COMMAND_RANGE<&CFrameWnd::OnBarCheck>(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR),
};
const AFX_MSGMAP CFrameWnd::messageMap = {&CWnd::messageMap, messageEntries};

// The frame's widget: hands closing to the frame, which asks the document first.
class CFrameWnd::Window : public QMainWindow {
 public:
  explicit Window(CFrameWnd* owner) : m_owner(owner) {}
  void Release() { m_owner = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Qt asks again while the window is already on its way out: let it go.
    if (!m_owner || m_owner->m_bClosing) {
      event->accept();
      return;
    }
    event->ignore();
    m_owner->OnClose();
  }
  void changeEvent(QEvent* event) override {
    QMainWindow::changeEvent(event);
    // Back in the window: another program may have changed the file meanwhile. Asked once the
    // activation is over, so a question it raises does not nest inside it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_owner && !m_bCheckWaiting) {
      m_bCheckWaiting = true;
      QTimer::singleShot(0, this, [this] { CheckDiskFile(); });
    }
  }

 private:
  // Not while a file is being opened or saved: its input gate would hold back the answer, and
  // a reload would pull the text from under it. Once the work is over the document asks (a file
  // opened meanwhile has replaced the one that changed: nothing to ask then).
  void CheckDiskFile() {
    if (CLongOperation::IsRunning()) {
      CLongOperation::WhenIdle(this, [this] { CheckDiskFile(); });
      return;
    }
    m_bCheckWaiting = false;
    if (!isActiveWindow()) return;  // left again meanwhile: the next return asks
    if (CViewWnd* view = m_owner ? m_owner->m_pViewActive : nullptr) view->CheckDocumentFile();
  }

  CFrameWnd* m_owner;
  bool m_bCheckWaiting = false;
};

namespace {
QString FromBytes(const CString& s) { return QString::fromUtf8(s.str()); }

// The desktop's style with two changes, on every platform: a lone Alt reaches the menu bar, and
// a grayed menu item is highlighted like the others (by the pointer and the arrow keys), so the
// status bar shows its prompt too and the user learns what the item would do.
class MenuStyle : public QProxyStyle {
 public:
  explicit MenuStyle(QObject* parent) { setParent(parent); }
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation || hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

constexpr char kGeometrySection[] = "Settings";
constexpr char kGeometryKey[] = "WindowGeometry";

// "[*]" is Qt's place for the unsaved mark; one that is part of a file name is written twice.
QString EscapeTitle(QString title) { return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")); }
}  // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
  if (m_pPreviewWnd) m_pPreviewWnd->OnFrameGone();
  delete m_pGuard;
  if (auto* w = dynamic_cast<Window*>(GetWidget())) w->Release();
  CWindowHost* host = CWindowHost::Get();
  if (host && host->GetMainWnd() == this) host->SetMainWnd(nullptr);
}

QMainWindow* CFrameWnd::GetMainWindow() const { return qobject_cast<QMainWindow*>(GetWidget()); }

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.style == 0) cs.style = static_cast<LONG>(WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
  return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd*, CCreateContext* pContext) {
  CREATESTRUCT cs;
  cs.style = static_cast<LONG>(dwDefaultStyle);
  cs.lpCreateParams = pContext;
  if (!PreCreateWindow(cs)) {
    delete this;  // never had a window: nothing else will clean up
    return FALSE;
  }
  m_dwStyle = static_cast<DWORD>(cs.style);
  if (m_strTitle.IsEmpty()) m_strTitle = AfxLoadDocString(nIDResource, CDocStringField::windowTitle);
  if (m_strTitle.IsEmpty()) m_strTitle = AfxGetAppName();

  auto* window = new Window(this);
  window->setObjectName(QStringLiteral("mainFrame"));
  window->setAcceptDrops(false);  // files dropped on the window are not opened
  Attach(window);
  window->setWindowTitle(FromBytes(m_strTitle));
  QIcon icon = AfxLoadIcon(nIDResource);
  if (!icon.isNull()) window->setWindowIcon(icon);
  if (QScreen* screen = window->screen()) {
    QSize room = screen->availableSize();
    window->resize(std::clamp(room.width() * 2 / 3, std::min(640, room.width()), 1200),
                   std::clamp(room.height() * 2 / 3, std::min(480, room.height()), 900));
  }

  RestoreWindowGeometry();

  m_pGuard = new QObject;
  m_pIdleTimer = new QTimer(window);
  m_pIdleTimer->setSingleShot(true);
  m_pIdleTimer->setInterval(0);
  QObject::connect(m_pIdleTimer, &QTimer::timeout, m_pGuard, [this] { UpdateCmdUI(); });
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, m_pGuard, [this] { DelayUpdateCmdUI(); });
  QObject::connect(qApp, &QApplication::focusChanged, m_pGuard, [this] { DelayUpdateCmdUI(); });

  BuildMenu(nIDResource);
  BuildAccelerators(nIDResource);

  // WM_CREATE goes through the message map: the most derived frame's OnCreate runs.
  m_pCreateContext = pContext;
  AFX_CREATE_ARGS args{&cs, 0};
  if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_CREATE, 0, 0))
    entry->pfn(*this, &args);
  else
    args.result = OnCreate(&cs);
  m_pCreateContext = nullptr;
  if (args.result == -1) {
    DestroyWindow();  // PostNcDestroy deletes this frame
    return FALSE;
  }
  DelayUpdateCmdUI();
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  return OnCreateClient(lpCreateStruct, m_pCreateContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  if (pContext && pContext->m_pNewViewClass) return CreateView(pContext) != nullptr;
  return TRUE;
}

CViewWnd* CFrameWnd::CreateView(CCreateContext* pContext) {
  QMainWindow* window = GetMainWindow();
  if (!window || !pContext || !pContext->m_pNewViewClass) return nullptr;
  CObject* object = pContext->m_pNewViewClass->CreateObject();
  auto* view = dynamic_cast<CViewWnd*>(object);
  if (!view) {
    delete object;
    return nullptr;
  }
  if (!view->Create(window, AFX_WS_DEFAULT_VIEW, pContext->m_pCurrentDoc)) {
    if (!view->GetWidget()) delete view;  // a view with a widget deletes itself with it
    return nullptr;
  }
  window->setCentralWidget(view->GetWidget());
  WatchView(view);
  return view;
}

void CFrameWnd::WatchView(CViewWnd* pView) {
  QObject* window = m_pGuard;
  m_views.push_back(pView);
  QObject::connect(pView->GetWidget(), &QObject::destroyed, window, [this, pView] {
    if (m_pViewActive == pView) m_pViewActive = nullptr;
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
  });
  // The commands' state follows what the view announces (a selection appearing or going, undo
  // becoming possible or not, the text becoming empty or not), not a poll of the view.
  pView->WatchCommandState(window, [this] { DelayUpdateCmdUI(); });
}

void CFrameWnd::SetActiveView(CViewWnd* pViewNew, BOOL bNotify) {
  CViewWnd* old = m_pViewActive;
  if (old == pViewNew) return;
  m_pViewActive = pViewNew;
  if (bNotify) {
    CView* oldView = old ? old->GetView() : nullptr;
    CView* newView = pViewNew ? pViewNew->GetView() : nullptr;
    if (old) old->OnActivateView(FALSE, newView, oldView);
    if (pViewNew) pViewNew->OnActivateView(TRUE, newView, oldView);
  }
  if (pViewNew) pViewNew->SetFocus();
  DelayUpdateCmdUI();
}

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive ? m_pViewActive->GetViewDocument() : nullptr; }

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
  // The views of pDoc in this frame: the first becomes the active one.
  std::vector<CViewWnd*> views;
  if (pDoc)
    for (CViewWnd* view : m_views)
      if (view->GetViewDocument() == pDoc && view->GetParentFrameWnd() == this) views.push_back(view);
  if (!m_pViewActive && !views.empty()) SetActiveView(views.front(), FALSE);
  for (CViewWnd* view : views) view->OnInitialUpdate();
  OnUpdateFrameTitle(TRUE);
  if (bMakeVisible) {
    CWindowHost* host = CWindowHost::Get();
    ActivateFrame(host ? host->GetCmdShow() : -1);
  }
  if (m_pViewActive) m_pViewActive->SetFocus();
  DelayUpdateCmdUI();
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
  QWidget* window = GetWidget();
  if (!window || nCmdShow == SW_HIDE) return;
  window->show();
  window->raise();
  window->activateWindow();
}

// ---- commands ------------------------------------------------------------------------------

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // A print preview in this window has the first word: it closes itself or grays what cannot
  // work while the view is out of sight.
  if (m_pPreviewWnd && m_pPreviewWnd->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWindowHost* host = CWindowHost::Get();
  CCmdTarget* last = host ? host->GetCommandTarget() : nullptr;
  return last && last->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::SendCommand(UINT nID) {
  // Nothing runs while a file is being opened or saved: it would change what is being read.
  if (CLongOperation::IsRunning()) return FALSE;
  // The command may close the frame: touch nothing of it afterwards unless its window lives.
  QPointer<QWidget> alive(GetWidget());
  BOOL handled = OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
  if (alive && !m_bClosing) DelayUpdateCmdUI();
  return handled;
}

QAction* CFrameWnd::FindCommandAction(UINT nID) const {
  auto it = m_actions.find(nID);
  return it == m_actions.end() ? nullptr : it->second;
}

QAction* CFrameWnd::GetCommandAction(UINT nID) {
  if (QAction* existing = FindCommandAction(nID)) return existing;
  QMainWindow* window = GetMainWindow();
  if (!window) return nullptr;
  auto* action = new QAction(window);
  action->setData(nID);
  action->setStatusTip(FromBytes(AfxLoadPrompt(nID)));
  CString tip = AfxLoadToolTip(nID);
  if (!tip.IsEmpty()) action->setToolTip(FromBytes(tip));
  action->setIconVisibleInMenu(false);
  // Part of the window, so its shortcuts work whether or not a menu or button shows it.
  window->addAction(action);
  QObject::connect(action, &QAction::triggered, m_pGuard, [this, nID] { SendCommand(nID); });
  m_actions[nID] = action;
  return action;
}

void CFrameWnd::DelayUpdateCmdUI() {
  if (m_pIdleTimer && !m_pIdleTimer->isActive()) m_pIdleTimer->start();
}

void CFrameWnd::UpdateAction(UINT nID, QAction* action, QMenu* menu) {
  CActionCmdUI ui;
  ui.m_nID = nID;
  ui.m_pAction = action;
  ui.m_pMenu = menu;
  ui.m_actionForId = [this](UINT id) { return GetCommandAction(id); };
  ui.DoUpdate(this, TRUE);
}

void CFrameWnd::UpdateCmdUI() {
  if (!GetWidget() || m_bClosing) return;
  if (m_pIdleTimer) m_pIdleTimer->stop();
  // A copy: an update may add actions (the recent-file entries).
  std::vector<std::pair<UINT, QAction*>> actions(m_actions.begin(), m_actions.end());
  for (auto& [id, action] : actions) UpdateAction(id, action, nullptr);
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::UpdateMenuCmdUI(QMenu* menu) {
  if (!menu) return;
  const QList<QAction*> items = menu->actions();
  for (QAction* action : items) {
    if (action->isSeparator() || action->menu()) continue;
    const UINT id = action->data().toUInt();
    if (id != 0) UpdateAction(id, action, menu);
  }
}

void CFrameWnd::BuildMenu(UINT nIDResource) {
  const CMenuResource* resource = AfxLoadMenu(nIDResource);
  QMainWindow* window = GetMainWindow();
  if (!resource || !window) return;
  std::function<void(QMenu*, const std::vector<CMenuItemResource>&)> fill =
      [&](QMenu* menu, const std::vector<CMenuItemResource>& items) {
        for (const CMenuItemResource& item : items) {
          if (item.IsSeparator()) {
            menu->addSeparator();
          } else if (item.IsPopup()) {
            QMenu* submenu = menu->addMenu(QString::fromStdString(item.text));
            submenu->setStyle(menu->style());
            fill(submenu, item.items);
          } else if (QAction* action = GetCommandAction(item.nID)) {
            // The menu shows an item's first key as its shortcut; the text's "\t" part only
            // says the same where the accelerators bind it, and a screen reader would read it
            // as part of the name. Kept where no accelerator binds it.
            const std::vector<QKeySequence> keys = AfxAccelKeysFor(nIDResource, item.nID);
            const std::string shortcut = AfxMenuShortcutText(item.text);
            const bool bound = !keys.empty() &&
                               keys.front().toString(QKeySequence::PortableText).toStdString() == shortcut;
            action->setText(QString::fromUtf8(shortcut.empty() || bound ? AfxMenuLabel(item.text) : item.text));
            if (item.flags & MF_GRAYED) action->setEnabled(false);
            menu->addAction(action);
          }
        }
        QObject::connect(menu, &QMenu::aboutToShow, m_pGuard, [this, menu] { UpdateMenuCmdUI(menu); });
      };
  // A lone Alt and F10 take the keyboard to the menu bar, the Action menu without a mnemonic
  // included. Qt's bar does Alt only where its style says so: this bar's style always does.
  auto* menuBar = new QMenuBar(window);
  auto* style = new MenuStyle(window);
  menuBar->setStyle(style);
  window->setMenuBar(menuBar);
  for (const CMenuItemResource& popup : resource->items) {
    if (!popup.IsPopup()) continue;
    QMenu* menu = menuBar->addMenu(QString::fromUtf8(popup.text));
    menu->setStyle(style);  // a widget's style is not its children's
    fill(menu, popup.items);
  }
  // F10 opens the first menu, as on other desktops' programs.
  auto* f10 = new QAction(window);
  f10->setShortcut(QKeySequence(Qt::Key_F10));
  window->addAction(f10);
  QObject::connect(f10, &QAction::triggered, menuBar, [menuBar] {
    if (!menuBar->actions().isEmpty()) menuBar->setActiveAction(menuBar->actions().first());
  });
}

void CFrameWnd::BuildAccelerators(UINT nIDResource) {
  const std::vector<CAccelResource>* table = AfxLoadAccelerators(nIDResource);
  if (!table) return;
  std::map<UINT, QList<QKeySequence>> keys;
  std::vector<UINT> order;
  for (const CAccelResource& accel : *table) {
    QKeySequence key = AfxAccelKeySequence(accel);
    if (key.isEmpty()) continue;
    if (!keys.count(accel.cmd)) order.push_back(accel.cmd);
    keys[accel.cmd].append(key);
  }
  for (UINT cmd : order)
    if (QAction* action = GetCommandAction(cmd)) action->setShortcuts(keys[cmd]);
}

// ---- print preview ---------------------------------------------------------------------------

void CFrameWnd::SetPrintPreview(CPreviewView* pPreview, CViewWnd* pWnd) {
  m_pPreview = pWnd ? pPreview : nullptr;
  m_pPreviewWnd = pPreview ? pWnd : nullptr;
}

// ---- caption ---------------------------------------------------------------------------------

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  QWidget* window = GetWidget();
  if (!window) return;
  const QString app = FromBytes(m_strTitle);
  CString docTitle;
  BOOL docModified = FALSE;
  const bool doc = m_pViewActive && m_pViewActive->GetDocumentCaption(docTitle, docModified);
  QString title = app;
  bool modified = false;
  if (bAddToTitle && (m_dwStyle & FWS_ADDTOTITLE) && doc) {
    title = EscapeTitle(FromBytes(docTitle)) + QStringLiteral("[*] - ") + app;
    modified = docModified != FALSE;
  }
  // Each change goes to the window system: only what did change.
  if (window->windowTitle() != title) window->setWindowTitle(title);
  if (window->isWindowModified() != modified) window->setWindowModified(modified);
  // Assistive tools name the view by the document it shows.
  if (doc && m_pViewActive && m_pViewActive->GetWidget()) {
    QWidget* view = m_pViewActive->GetWidget();
    const QString name = FromBytes(docTitle);
    if (view->accessibleName() != name) view->setAccessibleName(name);
  }
}

// ---- control bars ----------------------------------------------------------------------------

void CFrameWnd::AddControlBar(CControlBar* pBar) {
  if (pBar && std::find(m_controlBars.begin(), m_controlBars.end(), pBar) == m_controlBars.end())
    m_controlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar) {
  m_controlBars.erase(std::remove(m_controlBars.begin(), m_controlBars.end(), pBar), m_controlBars.end());
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
  for (CControlBar* bar : m_controlBars)
    if (bar->GetDlgCtrlID() == nID) return bar;
  return nullptr;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
  m_dwDockStyle = dwDockStyle;
  if (QMainWindow* window = GetMainWindow()) window->setDockNestingEnabled(true);
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT) {
  QMainWindow* window = GetMainWindow();
  auto* toolBar = pBar ? qobject_cast<QToolBar*>(pBar->GetWidget()) : nullptr;
  if (!window || !toolBar) return;
  // The bar's own edge, if the frame takes bars there; the top otherwise.
  const DWORD edges = pBar->GetBarStyle() & m_dwDockStyle & CBRS_ALIGN_ANY;
  Qt::ToolBarArea area = Qt::TopToolBarArea;
  if (!(edges & CBRS_ALIGN_TOP)) {
    if (edges & CBRS_ALIGN_BOTTOM) area = Qt::BottomToolBarArea;
    else if (edges & CBRS_ALIGN_LEFT) area = Qt::LeftToolBarArea;
    else if (edges & CBRS_ALIGN_RIGHT) area = Qt::RightToolBarArea;
  }
  const bool visible = !toolBar->isHidden();
  window->addToolBar(area, toolBar);
  toolBar->setVisible(visible);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
  if (pBar && pBar->GetWidget()) pBar->GetWidget()->setVisible(bShow != FALSE);
  DelayUpdateCmdUI();
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
  CControlBar* bar = GetControlBar(pCmdUI->m_nID);
  if (!bar || !bar->GetWidget()) {
    pCmdUI->Enable(FALSE);
    return;
  }
  pCmdUI->Enable(TRUE);
  pCmdUI->SetCheck(bar->GetWidget()->isHidden() ? 0 : 1);
}

void CFrameWnd::OnBarCheck(UINT nID) {
  if (CControlBar* bar = GetControlBar(nID)) ShowControlBar(bar, bar->GetWidget() && bar->GetWidget()->isHidden());
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
  m_bMessageNote = false;
  auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
  if (!bar) return;
  if (lpszText)
    bar->SetPaneText(0, lpszText);
  else
    bar->SetPaneText(0, AfxLoadString(AFX_IDS_IDLEMESSAGE));
}

void CFrameWnd::SetMessageNote(LPCTSTR lpszText) {
  SetMessageText(lpszText);
  m_bMessageNote = lpszText != nullptr;
}

void CFrameWnd::ClearMessageNote() {
  if (m_bMessageNote) SetMessageText(nullptr);
}

CString CFrameWnd::GetMessageText() const {
  auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
  return bar ? bar->GetPaneText(0) : CString();
}

// ---- closing ---------------------------------------------------------------------------------

BOOL CFrameWnd::CanCloseFrame() { return !m_pViewActive || m_pViewActive->CanCloseDocument(); }

void CFrameWnd::OnClose() {
  QWidget* window = GetWidget();
  if (!window || m_bClosing) return;
  QPointer<QWidget> alive(window);
  if (!CanCloseFrame() || !alive) return;
  // The view comes back before the window goes, so it ends its printing as it would otherwise.
  if (m_pPreviewWnd) m_pPreviewWnd->OnFrameClosing();
  SaveWindowGeometry();
  m_bClosing = true;
  window->hide();
  // Not at once: the close may have come from one of the window's own menu items.
  window->deleteLater();
}

// ---- size and place across runs ----------------------------------------------------------------

// The main window only: a second frame would move the first one's place around.
void CFrameWnd::RestoreWindowGeometry() {
  CWindowHost* host = CWindowHost::Get();
  QWidget* window = GetWidget();
  if (!host || !window || host->IsWindowPlacedByCommandLine() || (host->GetMainWnd() && host->GetMainWnd() != this)) return;
  ProfileFile* settings = host->GetSettings();
  const ProfileEntry* entry = settings ? settings->Find(kGeometrySection, kGeometryKey) : nullptr;
  if (!entry) return;
  const ProfileValue value = DecodeProfileValue(entry->raw);
  // Qt checks what it reads and brings the window onto a screen there is now; anything else in
  // the value leaves the window as it was.
  if (value.kind != ProfileValue::Other)
    window->restoreGeometry(QByteArray(value.bytes.data(), static_cast<qsizetype>(value.bytes.size())));
}

void CFrameWnd::SaveWindowGeometry() {
  CWindowHost* host = CWindowHost::Get();
  QWidget* window = GetWidget();
  ProfileFile* settings = host ? host->GetSettings() : nullptr;
  if (!settings || !window || host->IsWindowPlacedByCommandLine() || host->GetMainWnd() != this || !window->isVisible()) return;
  const QByteArray geometry = window->saveGeometry();
  // Qt's bytes, as QSettings would keep them (@ByteArray).
  const std::string raw =
      EncodeProfileValue(std::string_view(geometry.constData(), static_cast<std::size_t>(geometry.size())));
  settings->Update([&raw](std::vector<ProfileEntry>& entries) {
    auto it = std::find_if(entries.begin(), entries.end(), [](const ProfileEntry& e) {
      return e.section == kGeometrySection && e.key == kGeometryKey;
    });
    if (it != entries.end())
      it->raw = raw;
    else
      entries.push_back({kGeometrySection, kGeometryKey, raw});
  });
}

void CFrameWnd::PostNcDestroy() {
  CWindowHost* host = CWindowHost::Get();
  if (host && host->GetMainWnd() == this) {
    host->SetMainWnd(nullptr);
    QCoreApplication::quit();
  }
  delete this;
}
