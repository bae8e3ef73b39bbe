#include "framework/windows/CStatusBar.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

#include "keyboard/KeyboardState.h"
#include "framework/core/AfxRes.h"
#include "framework/windows/CFrameWnd.h"

const CRuntimeClass CStatusBar::runtimeClass = MakeRuntimeClass<CStatusBar, CControlBar>("CStatusBar", 0xFFFF);
const CRuntimeClass* CStatusBar::GetRuntimeClass() const { return &runtimeClass; }

namespace {
bool IsLockKey(int key) { return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock; }
}  // namespace

// Watches the whole application's lock-key events and activation: a lock key may be pressed
// while a menu or a dialog has the keyboard, or while another program has it. Where the
// keyboard reports its locks itself, the panes follow its reports; other keys cost nothing.
class CStatusBar::KeyWatcher : public QObject {
 public:
  KeyWatcher(CStatusBar* bar, QObject* parent) : QObject(parent), m_bar(bar) {
    qApp->installEventFilter(this);
    WatchLockKeys(this, [this] { m_bar->UpdateIndicators(); });
  }
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!IsLockKey(key.key())) break;
        FollowLockKey(key);
        m_bar->UpdateIndicators();
        break;
      }
      case QEvent::ApplicationStateChange:
      case QEvent::WindowActivate:
        m_bar->UpdateIndicators();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  CStatusBar* m_bar;
};

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar() {
  delete m_pSavedText;
  // The watcher is a child of the bar's widget; if the widget outlives this object, stop it.
  if (m_pWatcher && GetWidget()) delete m_pWatcher;
}

QStatusBar* CStatusBar::GetStatusBarCtrl() const { return qobject_cast<QStatusBar*>(GetWidget()); }

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
  QMainWindow* window = frame ? frame->GetMainWindow() : nullptr;
  if (!window || GetWidget()) return FALSE;
  auto* bar = new QStatusBar(window);
  bar->setObjectName(QStringLiteral("statusbar"));
  if (!AttachToFrame(pParentWnd, bar, dwStyle, nID)) return FALSE;
  window->setStatusBar(bar);
  bar->setVisible((dwStyle & WS_VISIBLE) != 0);
  m_pWatcher = new KeyWatcher(this, bar);
  return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  QStatusBar* bar = GetStatusBarCtrl();
  if (!bar || nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
  for (Pane& pane : m_panes) {
    bar->removeWidget(pane.label);
    delete pane.label;
  }
  m_panes.clear();
  for (int i = 0; i < nIDCount; ++i) {
    const UINT id = lpIDArray[i];
    auto* label = new QLabel(bar);
    label->setTextFormat(Qt::PlainText);  // a pane may show a file name
    if (id == ID_SEPARATOR) {
      label->setText(QString::fromUtf8(AfxLoadString(AFX_IDS_IDLEMESSAGE).str()));
      label->setObjectName(QStringLiteral("messagePane"));
      // The bar draws a prompt 6 px in from its left edge and centred on its whole height, but
      // lays its panes out 2 px in, below 3 px and above 2 px of spacing: these margins put
      // "Ready" where the prompts are, so the text does not jump on every highlight.
      label->setContentsMargins(4, 0, 0, 1);
      // A long message (a note naming a file) is cut at the window's edge, never widens it.
      label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
      bar->addWidget(label, 1);
    } else {
      // An indicator keeps the width of its text, so the bar does not jump when it shows.
      const QString text = QString::fromUtf8(AfxLoadString(id).str());
      label->setAlignment(Qt::AlignCenter);
      label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 12);
      label->setObjectName(QStringLiteral("indicator%1").arg(i));
      bar->addPermanentWidget(label);
    }
    m_panes.push_back({id, label});
  }
  UpdateIndicators();
  return TRUE;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_panes[static_cast<std::size_t>(i)].id == nIDFind) return i;
  return -1;
}

void CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  m_panes[static_cast<std::size_t>(nIndex)].label->setText(QString::fromUtf8(lpszNewText ? lpszNewText : ""));
}

CString CStatusBar::GetPaneText(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return CString();
  // While long work shows its progress, the text it will put back.
  const int message = CommandToIndex(ID_SEPARATOR);
  const QString text = nIndex == message && m_pSavedText ? *m_pSavedText : m_panes[static_cast<std::size_t>(nIndex)].label->text();
  return CString(text.toUtf8().toStdString());
}

void CStatusBar::UpdateIndicators() {
  for (Pane& pane : m_panes) {
    LockKey key;
    switch (pane.id) {
      case ID_INDICATOR_CAPS: key = LockKey::Caps; break;
      case ID_INDICATOR_NUM: key = LockKey::Num; break;
      case ID_INDICATOR_SCRL: key = LockKey::Scroll; break;
      default: continue;
    }
    // The pane's text is also what a screen reader reads: blank while the lock is off.
    const QString text = IsLockOn(key) ? QString::fromUtf8(AfxLoadString(pane.id).str()) : QString();
    if (pane.label->text() != text) pane.label->setText(text);
  }
}

void CStatusBar::BeginProgress(LPCTSTR lpszText) {
  QStatusBar* bar = GetStatusBarCtrl();
  if (!bar) return;
  const int message = CommandToIndex(ID_SEPARATOR);
  if (message >= 0 && !m_pSavedText) {
    m_pSavedText = new QString(m_panes[static_cast<std::size_t>(message)].label->text());
    SetPaneText(message, lpszText);
  }
  if (!m_pProgress) {
    m_pProgress = new QProgressBar(bar);
    m_pProgress->setObjectName(QStringLiteral("progress"));
    m_pProgress->setRange(0, 100);
    m_pProgress->setTextVisible(true);
    m_pProgress->setFormat(QStringLiteral("%p%"));
    m_pProgress->setMaximumWidth(m_pProgress->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 24);
    bar->addWidget(m_pProgress);
  }
  m_pProgress->setAccessibleName(QString::fromUtf8(lpszText ? lpszText : ""));
  m_pProgress->setValue(0);
  m_pProgress->show();
}

void CStatusBar::SetProgress(int nPercent) {
  if (m_pProgress && m_pProgress->value() != nPercent) m_pProgress->setValue(nPercent);
}

void CStatusBar::EndProgress() {
  if (m_pProgress) m_pProgress->hide();
  const int message = CommandToIndex(ID_SEPARATOR);
  if (m_pSavedText && message >= 0) m_panes[static_cast<std::size_t>(message)].label->setText(*m_pSavedText);
  delete m_pSavedText;
  m_pSavedText = nullptr;
}
