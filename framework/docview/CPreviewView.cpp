#include "framework/docview/CPreviewView.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/core/AfxRes.h"
#include "framework/printing/CDC.h"
#include "framework/windows/CControlBar.h"
#include "framework/windows/CFrameWnd.h"
#include "framework/printing/CPrintInfo.h"
#include "framework/docview/CDocHost.h"
#include "framework/core/afxres.h"
#include "pages/PreviewLayout.h"

namespace {
QString Prompt(UINT id) {
  // The string table keeps "prompt\ntooltip"; the prompt is what the message pane shows.
  const std::string s = AfxLoadString(id).str();
  return QString::fromUtf8(s.substr(0, s.find('\n')));
}
}  // namespace

// The pages themselves: drawn by the printing view on a painter scaled to the screen.
class CPreviewView::Canvas : public QWidget {
 public:
  explicit Canvas(CPreviewView* owner) : m_owner(owner) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(p);
    setFocusPolicy(Qt::StrongFocus);
  }

  // The pages' scale and places for a canvas shown in `viewport`, at the current zoom.
  void Relayout(QSize viewport) {
    const QPrinter* printer = m_owner->m_pInfo->GetPrinter();
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    const QPointF printable = printer->pageRect(QPrinter::DevicePixel).topLeft() - paper.topLeft();
    m_layout = PreviewLayout(paper.size(), printable, static_cast<int>(m_owner->GetNumPages()),
                             m_owner->m_nZoom, viewport);
    setMinimumSize(m_layout.MinimumCanvasSize());
    resize(m_layout.CanvasSize());
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    CPrintInfo& info = *m_owner->m_pInfo;
    QPrinter* printer = info.GetPrinter();
    if (!m_owner->m_pPrintView) return;
    const UINT first = m_owner->GetCurrentPage();
    for (UINT slot = 0; slot < m_owner->GetNumPages(); ++slot) {
      const UINT page = first + slot;
      if (page > m_owner->GetPageCount()) break;
      const QRectF r = m_layout.PageRect(static_cast<int>(slot), size());
      PreviewLayout::DrawPaper(painter, r);

      painter.save();
      m_layout.MapToPrintable(painter, r);
      painter.setClipRect(info.m_rectDraw);
      CDC dc(&painter, printer);
      info.m_nCurPage = page;
      info.m_bContinuePrinting = TRUE;
      m_owner->m_pPrintView->OnPrepareDC(&dc, &info);
      if (info.m_bContinuePrinting) m_owner->m_pPrintView->OnPrint(&dc, &info);
      painter.restore();
    }
  }

 private:
  CPreviewView* m_owner;
  PreviewLayout m_layout;
};

const CRuntimeClass CPreviewView::runtimeClass = MakeAbstractRuntimeClass<CPreviewView, CView>("CPreviewView");
const CRuntimeClass* CPreviewView::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP_ENTRY_OF<CPreviewView> CPreviewView::messageEntries[] = {
    ON_COMMAND_RANGE<&CPreviewView::OnCloseAndRun>(ID_FILE_NEW, ID_FILE_OPEN),
    ON_COMMAND_RANGE<&CPreviewView::OnCloseAndRun>(ID_FILE_PRINT, ID_FILE_PRINT_DIRECT),
    ON_COMMAND_RANGE<&CPreviewView::OnCloseAndRun>(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16),
    ON_COMMAND<&CPreviewView::OnPrintSetup>(ID_FILE_PRINT_SETUP),
};
const AFX_MSGMAP CPreviewView::messageMap = {&CView::messageMap, messageEntries};

QString CPreviewView::ButtonText(UINT nButton) {
  static const char* const texts[kButtonTexts] = {
      QT_TRANSLATE_NOOP("CPreviewView", "&Print..."), QT_TRANSLATE_NOOP("CPreviewView", "&Next Page"),
      QT_TRANSLATE_NOOP("CPreviewView", "P&rev Page"), QT_TRANSLATE_NOOP("CPreviewView", "&Two Page"),
      QT_TRANSLATE_NOOP("CPreviewView", "&One Page"),  QT_TRANSLATE_NOOP("CPreviewView", "Zoom &In"),
      QT_TRANSLATE_NOOP("CPreviewView", "Zoom O&ut"),  QT_TRANSLATE_NOOP("CPreviewView", "&Close"),
  };
  return nButton < kButtonTexts ? QCoreApplication::translate("CPreviewView", texts[nButton]) : QString();
}

CPreviewView::CPreviewView() = default;

CPreviewView::~CPreviewView() { LeaveFrame(); }

void CPreviewView::LeaveFrame() {
  if (m_pFrameWnd && m_pFrameWnd->GetPrintPreview() == this) m_pFrameWnd->SetPrintPreview(nullptr, nullptr);
}

// In the application's settings (beside the recent-file list); without an application object,
// in the process's default settings.
int CPreviewView::LoadPreviewPages() {
  CDocHost* host = CDocHost::Get();
  const int n = host ? host->GetProfileInt("Settings", "PreviewPages", 1)
                            : QSettings().value("Settings/PreviewPages", 1).toInt();
  return n == 2 ? 2 : 1;
}

void CPreviewView::SavePreviewPages(int nPages) {
  const int n = nPages == 2 ? 2 : 1;
  if (CDocHost* host = CDocHost::Get()) {
    host->WriteProfileInt("Settings", "PreviewPages", n);
  } else {
    QSettings().setValue("Settings/PreviewPages", n);
  }
}

BOOL CPreviewView::Open(CFrameWnd* pFrame, CView* pPrintView) {
  QWidget* viewWidget = pPrintView->GetWidget();
  QMainWindow* frame = pFrame->GetMainWindow();
  if (!viewWidget || !frame || frame->centralWidget() != viewWidget) return FALSE;
  if (!PreparePages(pPrintView)) return FALSE;
  m_pFrameWnd = pFrame;
  m_pFrame = frame;

  QWidget* root = BuildWindow();
  Attach(root);
  // The view can go first while the window is taken down: the preview no longer asks it.
  QObject::connect(viewWidget, &QObject::destroyed, root, [this] { m_pPrintView = nullptr; });
  TakeTheViewsPlace(root);
  ListGrayedCommands();
  ShowPageNumbersWhenIdle(root);

  UpdateControls();
  m_pCanvas->setFocus();
  // The frame's menu items and shortcuts now follow the preview's rules.
  m_pFrameWnd->DelayUpdateCmdUI();
  m_pFrameWnd->SetPrintPreview(this, this);
  return TRUE;
}

void CPreviewView::OnFrameClosing() { OnPreviewClose(); }

void CPreviewView::OnFrameGone() { m_pFrameWnd = nullptr; }

BOOL CPreviewView::PreparePages(CView* pPrintView) {
  m_pInfo = std::make_unique<CPrintInfo>();
  m_pInfo->m_bPreview = TRUE;
  if (!pPrintView->OnPreparePrinting(m_pInfo.get()) || !m_pInfo->GetPrinter()) return FALSE;
  m_pPrintView = pPrintView;
  m_pInfo->m_nNumPreviewPages = static_cast<UINT>(LoadPreviewPages());
  BeginPages(m_pInfo.get());
  m_nFirstPage = m_pInfo->GetMinPage();
  return TRUE;
}

// The preview's window: its toolbar above the pages.
QWidget* CPreviewView::BuildWindow() {
  auto* root = new QWidget;
  root->setObjectName("printPreview");
  auto* layout = new QVBoxLayout(root);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  AddToolBar(root);
  layout->addWidget(m_pToolBar);

  m_pScroll = new QScrollArea(root);
  m_pScroll->setFrameShape(QFrame::NoFrame);
  m_pScroll->setAlignment(Qt::AlignCenter);
  m_pCanvas = new Canvas(this);
  m_pScroll->setWidget(m_pCanvas);
  m_pScroll->setWidgetResizable(false);
  // Whole pages keep fitting the window as it is resized.
  struct ResizeFilter : QObject {
    CPreviewView* owner;
    explicit ResizeFilter(CPreviewView* o, QObject* parent) : QObject(parent), owner(o) {}
    bool eventFilter(QObject* obj, QEvent* e) override {
      if (e->type() == QEvent::Resize && !owner->m_bClosing)
        owner->m_pCanvas->Relayout(owner->m_pScroll->viewport()->size());
      return QObject::eventFilter(obj, e);
    }
  };
  m_pScroll->viewport()->installEventFilter(new ResizeFilter(this, root));
  layout->addWidget(m_pScroll, 1);

  // Keys: Escape closes; Page Down/Up turn pages; + and - zoom. Keys the buttons do not take
  // come up to the preview's window.
  struct KeyFilter : QObject {
    CPreviewView* owner;
    explicit KeyFilter(CPreviewView* o, QObject* parent) : QObject(parent), owner(o) {}
    bool eventFilter(QObject* obj, QEvent* e) override {
      if (e->type() == QEvent::KeyPress && owner->HandleKey(*static_cast<QKeyEvent*>(e))) return true;
      return QObject::eventFilter(obj, e);
    }
  };
  auto* keys = new KeyFilter(this, root);
  root->installEventFilter(keys);
  m_pCanvas->installEventFilter(keys);
  m_pScroll->installEventFilter(keys);
  return root;
}

void CPreviewView::AddToolBar(QWidget* root) {
  m_pToolBar = new QToolBar(QCoreApplication::translate("CPreviewView", "Print Preview"), root);
  m_pToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto add = [this](UINT button, const QString& tip, void (CPreviewView::*fn)()) {
    QAction* a = m_pToolBar->addAction(QString());
    SetButtonText(a, ButtonText(button));
    a->setStatusTip(tip);
    QObject::connect(a, &QAction::triggered, m_pToolBar, [this, fn] { (this->*fn)(); });
    return a;
  };
  m_pPrint = add(kPrint, QCoreApplication::translate("CPreviewView", "Print the document"), &CPreviewView::OnPreviewPrint);
  m_pNext = add(kNext, QCoreApplication::translate("CPreviewView", "Go to the next page"), &CPreviewView::OnNextPage);
  m_pPrev = add(kPrev, QCoreApplication::translate("CPreviewView", "Go to the previous page"), &CPreviewView::OnPrevPage);
  m_pNumPage = add(kTwoPage, QCoreApplication::translate("CPreviewView", "Show one page or two pages side by side"),
                   &CPreviewView::OnNumPageChange);
  m_pZoomIn = add(kZoomIn, QCoreApplication::translate("CPreviewView", "Show the pages larger"), &CPreviewView::OnZoomIn);
  m_pZoomOut = add(kZoomOut, QCoreApplication::translate("CPreviewView", "Show the pages smaller"), &CPreviewView::OnZoomOut);
  QString closeTip = Prompt(AFX_IDS_PREVIEW_CLOSE);
  if (closeTip.isEmpty()) closeTip = QCoreApplication::translate("CPreviewView", "Close print preview mode");
  m_pClose = add(kClose, closeTip, &CPreviewView::OnPreviewClose);
}

// In the frame, in the view's place; the view stays a (hidden) child of the frame, so it is
// untouched and still goes with the frame if the frame closes during the preview.
void CPreviewView::TakeTheViewsPlace(QWidget* root) {
  m_pOldCentral = m_pFrame->takeCentralWidget();
  m_pOldCentral->setParent(m_pFrame);
  m_pOldCentral->hide();
  for (QToolBar* bar : m_pFrame->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (bar->isVisible()) {
      m_hiddenBars.emplace_back(bar);
      bar->hide();
    }
  }
  m_pFrame->setCentralWidget(root);
}

// What cannot work while the view is out of sight: the view's own commands (editing, and
// whatever a program adds to its view) but those the preview takes itself, Print Preview
// again, and the View items of the bars the preview hid (grayed, still checked: the bars come
// back when it closes).
void CPreviewView::ListGrayedCommands() {
  m_grayed.clear();
  auto add = [this](UINT nID, BOOL bChecked) {
    AFX_CMDHANDLERINFO own;
    if (CCmdTarget::OnCmdMsg(nID, CN_COMMAND, nullptr, &own) || FindGrayed(nID)) return;
    m_grayed.push_back({nID, bChecked});
  };
  add(ID_FILE_PRINT_PREVIEW, FALSE);
  for (const AFX_MSGMAP* map = m_pPrintView->GetMessageMap(); map; map = map->pBaseMap)
    for (std::size_t i = 0; i < map->nEntries; ++i) {
      const AFX_MSGMAP_ENTRY& e = map->Entry(i);
      if (e.nMessage != WM_COMMAND || e.nCode != CN_COMMAND) continue;
      for (UINT id = e.nID; id >= e.nID && id <= e.nLastID; ++id) add(id, FALSE);
    }
  if (CFrameWnd* frame = GetFrame())
    for (CControlBar* bar : frame->GetControlBars())
      if (IsHiddenBar(bar->GetWidget())) add(bar->GetDlgCtrlID(), TRUE);
}

const CPreviewView::GrayedCommand* CPreviewView::FindGrayed(UINT nID) const {
  auto it = std::find_if(m_grayed.begin(), m_grayed.end(), [nID](const GrayedCommand& c) { return c.nID == nID; });
  return it == m_grayed.end() ? nullptr : &*it;
}

// The message pane tells the page shown when no button is pointed at.
void CPreviewView::ShowPageNumbersWhenIdle(QWidget* root) {
  struct StatusFilter : QObject {
    CPreviewView* owner;
    explicit StatusFilter(CPreviewView* o, QObject* parent) : QObject(parent), owner(o) {}
    bool eventFilter(QObject* obj, QEvent* e) override {
      if (e->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(e)->tip().isEmpty()) {
        QTimer::singleShot(0, this, [this] { owner->ShowIdleMessage(); });
      }
      return QObject::eventFilter(obj, e);
    }
  };
  m_pFrame->installEventFilter(new StatusFilter(this, root));
}

void CPreviewView::BeginPages(CPrintInfo* pInfo) {
  QPrinter* printer = pInfo->GetPrinter();
  pInfo->m_rectDraw = QRect(QPoint(0, 0), printer->pageRect(QPrinter::DevicePixel).size().toSize());
  CDC dc(nullptr, printer);  // measures only: nothing is drawn while pages are laid out
  m_pPrintView->OnBeginPrinting(&dc, pInfo);
  if (pInfo->GetMaxPage() < pInfo->GetMinPage()) pInfo->SetMaxPage(pInfo->GetMinPage());
}

// The button shows the text as given, so its "&" gives it its Alt+letter; the tooltip and
// what assistive tools read go without it.
void CPreviewView::SetButtonText(QAction* action, const QString& text) {
  action->setText(text);
  action->setIconText(text);
  action->setToolTip(QString(text).remove('&'));
}

CFrameWnd* CPreviewView::GetFrame() const { return m_pFrame ? m_pFrameWnd : nullptr; }

bool CPreviewView::IsHiddenBar(const QWidget* bar) const {
  return bar && std::any_of(m_hiddenBars.begin(), m_hiddenBars.end(),
                            [bar](const QPointer<QToolBar>& hidden) { return hidden == bar; });
}

BOOL CPreviewView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (m_bRouting || m_bClosing) return FALSE;
  if (const GrayedCommand* grayed = FindGrayed(nID)) {
    if (pHandlerInfo) return FALSE;
    if (nCode == CN_UPDATE_COMMAND_UI) {
      static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
      if (grayed->bChecked) static_cast<CCmdUI*>(pExtra)->SetCheck(1);
    }
    return TRUE;  // sent anyway (a stale shortcut, say): nothing happens
  }
  // The preview's own commands; the document's, frame's and application's others as ever.
  return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// New, Open, a recent file and Print: the editor comes back first, then the command runs as it
// would have without the preview.
void CPreviewView::OnCloseAndRun(UINT nID) {
  CView* view = m_pPrintView;
  CFrameWnd* frame = GetFrame();
  QPointer<QWidget> viewAlive(view ? view->GetWidget() : nullptr);
  OnPreviewClose();  // this object goes once control is back in the event loop
  if (frame)
    frame->SendCommand(nID);
  else if (viewAlive)
    view->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

// The setup may change the printer, the paper or its orientation: the pages follow.
void CPreviewView::OnPrintSetup() {
  CFrameWnd* frame = GetFrame();
  if (!frame) return;
  QPointer<QWidget> alive(GetWidget());
  m_bRouting = true;
  frame->OnCmdMsg(ID_FILE_PRINT_SETUP, CN_COMMAND, nullptr, nullptr);
  if (!alive) return;  // the window went while the dialog showed, and this preview with it
  m_bRouting = false;
  if (m_bClosing) return;

  auto info = std::make_unique<CPrintInfo>();
  info->m_bPreview = TRUE;
  if (!m_pPrintView || !m_pPrintView->OnPreparePrinting(info.get()) || !info->GetPrinter()) return;
  {
    CDC dc(nullptr, m_pInfo->GetPrinter());
    m_pPrintView->OnEndPrinting(&dc, m_pInfo.get());
  }
  info->m_nNumPreviewPages = m_pInfo->m_nNumPreviewPages;
  m_pInfo = std::move(info);
  BeginPages(m_pInfo.get());
  UpdateControls();
}

bool CPreviewView::HandleKey(const QKeyEvent& event) {
  // Alt and a button's letter reach the button through its mnemonic while it shows; in a narrow
  // window the buttons at the end wait behind the toolbar's overflow arrow: the letter still works.
  if (event.modifiers() == Qt::AltModifier) {
    const QKeySequence pressed(event.key() | Qt::AltModifier);
    for (QAction* action : m_pToolBar->actions()) {
      if (action->isEnabled() && QKeySequence::mnemonic(action->text()) == pressed) {
        action->trigger();
        return true;
      }
    }
    return false;
  }
  switch (event.key()) {
    case Qt::Key_Escape: OnPreviewClose(); return true;
    case Qt::Key_PageDown: OnNextPage(); return true;
    case Qt::Key_PageUp: OnPrevPage(); return true;
    case Qt::Key_Plus: OnZoomIn(); return true;
    case Qt::Key_Minus: OnZoomOut(); return true;
    default: return false;
  }
}

UINT CPreviewView::GetCurrentPage() const { return m_nFirstPage; }
UINT CPreviewView::GetPageCount() const { return m_pInfo ? m_pInfo->GetMaxPage() : 0; }
UINT CPreviewView::GetNumPages() const { return m_pInfo ? m_pInfo->m_nNumPreviewPages : 1; }

QString CPreviewView::GetPageDescription() const {
  const UINT first = GetCurrentPage();
  const UINT last = std::min(GetPageCount(), first + GetNumPages() - 1);
  if (last > first)
    return QCoreApplication::translate("CPreviewView", "Pages %1-%2 of %3").arg(first).arg(last).arg(GetPageCount());
  return QCoreApplication::translate("CPreviewView", "Page %1 of %2").arg(first).arg(GetPageCount());
}

void CPreviewView::ShowIdleMessage() {
  if (!m_pFrame || m_bClosing) return;
  // The frame's message pane; a frame without a status bar of ours, its window's status bar.
  CFrameWnd* frame = GetFrame();
  if (frame && frame->GetControlBar(AFX_IDW_STATUS_BAR))
    frame->SetMessageText(GetPageDescription().toUtf8().constData());
  else
    m_pFrame->statusBar()->showMessage(GetPageDescription());
}

void CPreviewView::UpdateControls() {
  const UINT first = std::clamp(m_nFirstPage, m_pInfo->GetMinPage(), m_pInfo->GetMaxPage());
  m_nFirstPage = first;
  m_pNext->setEnabled(first + GetNumPages() - 1 < GetPageCount());
  m_pPrev->setEnabled(first > m_pInfo->GetMinPage());
  SetButtonText(m_pNumPage, ButtonText(GetNumPages() == 2 ? kOnePage : kTwoPage));
  m_pNumPage->setEnabled(m_nZoom == 0 && (GetPageCount() > 1 || GetNumPages() > 1));
  m_pZoomIn->setEnabled(m_nZoom < PreviewLayout::kMaxZoom);
  m_pZoomOut->setEnabled(m_nZoom > 0);
  m_pCanvas->Relayout(m_pScroll->viewport()->size());
  ShowIdleMessage();
}

void CPreviewView::OnNextPage() {
  if (!m_pNext->isEnabled()) return;
  ++m_nFirstPage;
  UpdateControls();
}

void CPreviewView::OnPrevPage() {
  if (!m_pPrev->isEnabled()) return;
  --m_nFirstPage;
  UpdateControls();
}

void CPreviewView::OnNumPageChange() {
  if (!m_pNumPage->isEnabled()) return;
  m_pInfo->m_nNumPreviewPages = GetNumPages() == 2 ? 1 : 2;
  SavePreviewPages(static_cast<int>(m_pInfo->m_nNumPreviewPages));
  // Two pages from the last one would show one: start one earlier.
  if (GetNumPages() == 2 && GetCurrentPage() == GetPageCount() && GetCurrentPage() > m_pInfo->GetMinPage())
    --m_nFirstPage;
  UpdateControls();
}

void CPreviewView::OnZoomIn() {
  if (m_nZoom >= PreviewLayout::kMaxZoom) return;
  ++m_nZoom;
  UpdateControls();
}

void CPreviewView::OnZoomOut() {
  if (m_nZoom <= 0) return;
  --m_nZoom;
  UpdateControls();
}

void CPreviewView::OnPreviewPrint() { OnCloseAndRun(ID_FILE_PRINT); }

void CPreviewView::OnPreviewClose() {
  if (m_bClosing) return;
  m_bClosing = true;
  if (m_pPrintView && m_pInfo) {
    CDC dc(nullptr, m_pInfo->GetPrinter());
    m_pPrintView->OnEndPrinting(&dc, m_pInfo.get());
  }
  LeaveFrame();
  QWidget* root = GetWidget();
  if (m_pFrame && root) {
    QWidget* taken = m_pFrame->takeCentralWidget();
    if (taken) taken->hide();
    if (m_pOldCentral) {
      m_pFrame->setCentralWidget(m_pOldCentral);
      m_pOldCentral->show();
      m_pOldCentral->setFocus();
    }
    for (const QPointer<QToolBar>& bar : m_hiddenBars)
      if (bar) bar->show();
    CFrameWnd* frame = GetFrame();
    if (frame && frame->GetControlBar(AFX_IDW_STATUS_BAR))
      frame->SetMessageText(nullptr);
    else
      m_pFrame->statusBar()->clearMessage();
    if (frame) frame->DelayUpdateCmdUI();
  }
  // The widget goes later (a toolbar button's signal may be running); this object with it.
  if (root) root->deleteLater();
  else delete this;
}

void CPreviewView::OnDraw(CDC*) {}
