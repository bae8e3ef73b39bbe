// Keeping unsaved text for crash recovery while the user types in a large document.
//
// Goals: a keypress at the end of the 10 MB document stays within 16 ms while its recovery copy
// is being written, and writing that copy never holds up the window. The window's share of the
// work is taking the copy of the text (CopyText: what a keypress can meet at worst, and
// KeypressRightAfterCopy, the two back to back; FirstKeypressAfterSave: the first change after
// the kept text was let go); the worker encodes and writes it
// (WriteCopy: from the copy taken to the file on disk, with the longest the window went without
// handling events meanwhile).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include "textview/TextEditView.h"
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "framework/dialogs/AfxMessageBox.h"
#include "BenchFiles.h"
#include "recovery/CAutoRecovery.h"
#include "recovery/RecoveryStore.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"

namespace {


// The wrapped view with a large file open and changed at its end, kept by a recovery store.
struct Window {
  QWidget frame;
  CTonvistaDoc* doc = new CTonvistaDoc;
  CTonvistaView* view = new CTonvistaView;
  RecoveryStore store{BenchDir().filePath("recovery")};
  std::unique_ptr<CAutoRecovery> recovery;

  explicit Window(qint64 size) {
    frame.resize(900, 700);
    view->Create(&frame, AFX_WS_DEFAULT_VIEW, doc);
    view->GetWidget()->resize(900, 700);
    doc->OnNewDocument();
    frame.show();
    if (!store.Open()) std::abort();
    recovery = std::make_unique<CAutoRecovery>(store, *view, *doc);
    if (!doc->OnOpenDocument(MakeBenchFile(size > 20'000'000 ? "100mb.txt" : "10mb.txt", size).toUtf8())) std::abort();
    edit()->SetCursorPosition(edit()->Model().Text().Length());
    edit()->EnsureCursorVisible();
    QApplication::processEvents();  // the first, whole copy is taken here, after the load
    TypeKey();
  }
  ~Window() {
    recovery.reset();
    view->DestroyWindow();
    delete doc;
  }
  TextEditView* edit() const { return view->GetEditCtrl(); }
  void TypeKey() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(edit(), &press);
    edit()->viewport()->repaint();
    QApplication::processEvents();
  }
  // Until the worker has written everything; the longest gap between two event-loop turns.
  double WaitForWorker() {
    QElapsedTimer gap;
    gap.start();
    qint64 longest = 0;
    while (recovery->IsBusy()) {
      QApplication::processEvents(QEventLoop::AllEvents, 1);
      longest = std::max(longest, gap.nsecsElapsed());
      gap.restart();
    }
    return longest / 1e6;
  }
};

std::unique_ptr<Window>& Shared(qint64 size) {
  static std::unique_ptr<Window> small, large;
  auto& w = size > 20'000'000 ? large : small;
  if (!w) w = std::make_unique<Window>(size);
  return w;
}

void BM_CopyText10MB(benchmark::State& state) {
  Window& w = *Shared(10'000'000);
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.WaitForWorker();
    w.TypeKey();
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    w.recovery->Keep();
    longest = std::max(longest, t.nsecsElapsed() / 1e6);
  }
  state.counters["longest_ms"] = longest;
}

void BM_KeypressWhileWriting10MB(benchmark::State& state) {
  Window& w = *Shared(10'000'000);
  int overlapped = 0;
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.WaitForWorker();
    w.recovery->Keep();
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    w.TypeKey();
    longest = std::max(longest, t.nsecsElapsed() / 1e6);
    state.PauseTiming();
    overlapped += w.recovery->IsBusy() ? 1 : 0;  // the worker was still writing after the key
    state.ResumeTiming();
  }
  state.counters["overlapped"] = overlapped;
  state.counters["longest_ms"] = longest;
}

void BM_KeypressRightAfterCopy10MB(benchmark::State& state) {
  Window& w = *Shared(10'000'000);
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.WaitForWorker();
    w.TypeKey();
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    w.recovery->Keep();
    w.TypeKey();
    longest = std::max(longest, t.nsecsElapsed() / 1e6);
  }
  state.counters["longest_ms"] = longest;
}

// The first change to a document just saved (its kept text let go).
void BM_FirstKeypressAfterSave10MB(benchmark::State& state) {
  Window& w = *Shared(10'000'000);
  for (auto _ : state) {
    state.PauseTiming();
    w.WaitForWorker();
    w.recovery->Discard();  // as a save does
    w.doc->SetModifiedFlag(FALSE);
    state.ResumeTiming();
    w.TypeKey();
  }
}

void WriteCopy(benchmark::State& state, qint64 size) {
  Window& w = *Shared(size);
  double stall = 0;
  double window = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.WaitForWorker();
    w.TypeKey();
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    w.recovery->Keep();
    window = std::max(window, t.nsecsElapsed() / 1e6);
    stall = std::max(stall, w.WaitForWorker());
  }
  state.counters["window_copy_ms"] = window;
  state.counters["longest_event_gap_ms"] = stall;
}

void BM_WriteCopy10MB(benchmark::State& s) { WriteCopy(s, 10'000'000); }
void BM_WriteCopy100MB(benchmark::State& s) {
  WriteCopy(s, 100'000'000);
  Shared(100'000'000).reset();
}

BENCHMARK(BM_CopyText10MB)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(BM_KeypressWhileWriting10MB)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_KeypressRightAfterCopy10MB)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_FirstKeypressAfterSave10MB)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_WriteCopy10MB)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_WriteCopy100MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunDocumentBenchmarks(argc, argv, [] { Shared(10'000'000).reset(); });
}
