/*
 * Runs long work on the window's own thread by letting the work itself pump the event loop. The
 * constructor installs an application-wide event filter and makes the operation the current one;
 * the work then calls Step repeatedly and stops when it returns FALSE. The filter only sets flags
 * on the operation, which Step reports and the destructor acts on. Operations can nest: each
 * remembers the one it interrupted, so they must end in the reverse of the order they began.
 */
#include "framework/windows/CLongOperation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include <utility>
#include <vector>

#include "framework/core/AfxRes.h"
#include "framework/windows/CFrameWnd.h"
#include "framework/windows/CStatusBar.h"
#include "framework/windows/CWindowHost.h"

namespace {
CLongOperation* g_current = nullptr;
int g_cancelled = 0;
int g_closed = 0;
// Calls put off until the outermost operation ends; the QPointer turns null if the context is
// destroyed first, and that call is then dropped.
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> g_whenIdle;

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}
}  // namespace

// Holds back the user's input while the work runs; Escape and closing the window cancel it.
class CLongOperation::InputGate : public QObject {
 public:
  explicit InputGate(CLongOperation* op) : m_op(op) { qApp->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // The close event is swallowed even when the work can't be cancelled, since the window must
    // not go while the work uses it; in that case the request is forgotten.
    if (type == QEvent::Close && watched == m_op->m_window) {
      if (m_op->m_bCancellable) {
        m_op->m_bCancelled = true;
        m_op->m_bCloseAsked = true;
      }
      event->ignore();
      return true;
    }
    if (!IsUserInput(type)) return false;
    // A modal window that opened while the work runs gets its input, so that it can always be
    // answered (none of ours opens then: see WhenIdle).
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_op->m_modalAtStart) {
      // Input reaches the window's QWindow first, then its widgets.
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget ? widget->window() == modal : watched == modal->windowHandle()) return false;
    }
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        m_op->m_bCancellable)
      m_op->m_bCancelled = true;
    // Input stopped here is discarded, not replayed once the work ends.
    return true;
  }

 private:
  CLongOperation* m_op;
};

CLongOperation::CLongOperation(CFrameWnd* pFrame, UINT nIDText, bool bCancellable, const Timings& timings)
    : m_pFrame(pFrame), m_nIDText(nIDText), m_timings(timings), m_bCancellable(bCancellable), m_pOuter(g_current) {
  m_window = pFrame ? pFrame->GetWidget() : nullptr;
  m_modalAtStart = QApplication::activeModalWidget();
  m_clock.start();
  m_pGate = new InputGate(this);
  g_current = this;
}

CLongOperation::~CLongOperation() {
  delete m_pGate;
  // This must come before the queue is looked at below: it is run only when no outer operation
  // remains.
  g_current = m_pOuter;
  if (m_bCancelled) ++g_cancelled;
  if (m_bCloseAsked) ++g_closed;
  if (m_bShown && m_window) {
    if (auto* bar = dynamic_cast<CStatusBar*>(m_pFrame->GetControlBar(AFX_IDW_STATUS_BAR))) bar->EndProgress();
  }
  // The close the user asked for while the work ran goes ahead now.
  if (m_bCloseAsked && m_window) QMetaObject::invokeMethod(m_window, &QWidget::close, Qt::QueuedConnection);
  if (!g_current) {
    for (auto& [context, fn] : std::exchange(g_whenIdle, {}))
      if (context) QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
  }
}

BOOL CLongOperation::Step(qint64 done, qint64 total) {
  if (!m_bShown && m_window && m_clock.elapsed() >= m_timings.nShowAfterMsec) {
    m_bShown = true;
    if (auto* bar = dynamic_cast<CStatusBar*>(m_pFrame->GetControlBar(AFX_IDW_STATUS_BAR)))
      bar->BeginProgress(AfxLoadString(m_nIDText));
    ShowFrame();
  }
  if (m_bShown && m_window) {
    // The product is taken before the division to keep the fraction: 3 of 8 gives 300 / 8 = 37. A
    // total of zero shows 0 instead of dividing by it.
    if (auto* bar = dynamic_cast<CStatusBar*>(m_pFrame->GetControlBar(AFX_IDW_STATUS_BAR)))
      bar->SetProgress(total > 0 ? static_cast<int>(done * 100 / total) : 0);
  }
  const qint64 now = m_clock.elapsed();
  // The initial -1 makes the first Step answer at once, whatever the interval.
  if (m_lastAnswer < 0 || now - m_lastAnswer >= m_timings.nAnswerEveryMsec) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The clock is read again because handling events takes time: the next interval counts from
    // the end of that, so the work gets its full share.
    m_lastAnswer = m_clock.elapsed();
  }
  return !m_bCancelled;
}

void CLongOperation::ShowFrame() {
  // As the frame will be shown: not at all when printing from the command line.
  CWindowHost* host = CWindowHost::Get();
  if (m_window && m_window->isHidden()) m_pFrame->ActivateFrame(host ? host->GetCmdShow() : -1);
}

BOOL CLongOperation::IsRunning() { return g_current != nullptr; }

void CLongOperation::WhenIdle(QObject* context, std::function<void()> fn) {
  if (!context) return;
  // Even with nothing running, fn is queued rather than called here, so the caller always returns
  // before it runs.
  if (g_current)
    g_whenIdle.emplace_back(context, std::move(fn));
  else
    QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
}

int CLongOperation::CancelledCount() { return g_cancelled; }
int CLongOperation::ClosedCount() { return g_closed; }
