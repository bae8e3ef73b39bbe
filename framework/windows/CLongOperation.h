// A long piece of work done on the window's own thread in steps (opening or saving a large
// file): between steps the window paints and answers. Once it has taken longer than half a
// second, the frame's status bar shows its text and a bar with the percentage done (and the
// frame is shown, if it was not yet). While it runs, the user's input to the program's windows
// is held back, so nothing can change what the work is reading; Escape cancels work that can be
// cancelled, and closing the window cancels it and then closes.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <functional>

#include "framework/core/AfxTypes.h"

class CFrameWnd;
class QWidget;

// How long work runs before its progress shows (half a second), and how often between steps
// the window gets to paint and answer (every 25 ms: more often only slows the work down).
struct CLongOperationTimings {
  int nShowAfterMsec = 500;
  int nAnswerEveryMsec = 25;
};

class CLongOperation {
 public:
  using Timings = CLongOperationTimings;

  // nIDText: the status bar's text while it runs (a string-table id).
  CLongOperation(CFrameWnd* pFrame, UINT nIDText, bool bCancellable, const Timings& timings = Timings());
  ~CLongOperation();
  CLongOperation(const CLongOperation&) = delete;
  CLongOperation& operator=(const CLongOperation&) = delete;

  // done of total: shows the progress once it is due, then lets the window paint and answer.
  // FALSE once the user has cancelled.
  BOOL Step(qint64 done, qint64 total);
  // Shows the frame now if it is not on screen yet (a file opened at start-up).
  void ShowFrame();

  // Whether some long operation is running now (commands wait for it).
  static BOOL IsRunning();
  // Runs fn on the event loop once no long operation runs (soon, when none runs now), unless
  // context is gone by then. A question must wait so: while the work holds input back, nobody
  // could answer it.
  static void WhenIdle(QObject* context, std::function<void()> fn);
  // How many long operations the user has cancelled so far, and how many of those by closing the
  // window: compared before and after, they tell work the user stopped from work that failed.
  static int CancelledCount();
  static int ClosedCount();

 private:
  class InputGate;
  CFrameWnd* m_pFrame;
  UINT m_nIDText;
  Timings m_timings;
  bool m_bCancellable;
  bool m_bCancelled = false;
  bool m_bShown = false;
  bool m_bCloseAsked = false;
  QPointer<QWidget> m_window;
  QElapsedTimer m_clock;
  qint64 m_lastAnswer = -1;
  InputGate* m_pGate;
  QPointer<QWidget> m_modalAtStart;
  CLongOperation* m_pOuter;
};
