// Opening, typing in and saving large documents in the wrapped view, as the user sees it: the
// window shown, the text laid out and painted, the end of the document reached.
//
// Goals: 10 MB of 100-character lines shown with its end reached in 1.5 s, a keypress at its
// end in 16 ms, saving it within 1.2 times a bare QPlainTextEdit saving through QSaveFile with
// fsync and rename (BM_SaveFloor10MB, beside it); ten 1 MB lines shown with the end reached in
// 1.5 s and a keypress there in 16 ms. document_memory_bench checks the 100 MB file's peak
// memory. BM_Encode10MB is the part of a save that walks the document and builds its bytes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <unistd.h>

#include "AfxMessageBox.h"
#include "CTonvistaDoc.h"
#include "CTonvistaView.h"

namespace {

QTemporaryDir& Dir() {
  static QTemporaryDir dir;
  return dir;
}

QString MakeFile(const char* name, qint64 size, int lineLength) {
  QString path = Dir().filePath(name);
  if (QFile::exists(path)) return path;
  QByteArray b;
  b.reserve(size);
  for (int i = 0; b.size() < size; ++i) {
    QByteArray line = QByteArray::number(i) + ' ';
    while (line.size() < lineLength - 1) line.append(line.size() % 9 == 0 ? ' ' : 'a' + line.size() % 26);
    b += line + '\n';
  }
  b.truncate(size);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) std::abort();
  return path;
}

struct Window {
  QWidget frame;
  CTonvistaDoc* doc = new CTonvistaDoc;
  CTonvistaView* view = new CTonvistaView;
  Window() {
    frame.resize(900, 700);
    view->Create(&frame, AFX_WS_DEFAULT_VIEW, doc);
    view->GetWidget()->resize(900, 700);
    doc->OnNewDocument();
    frame.show();
    QApplication::processEvents();
  }
  ~Window() {
    view->DestroyWindow();
    delete doc;
  }
  QPlainTextEdit* edit() const { return view->GetEditCtrl(); }
  void ShowAndReachEnd(const QString& path) {
    if (!doc->OnOpenDocument(path.toUtf8())) std::abort();
    edit()->moveCursor(QTextCursor::End);
    edit()->ensureCursorVisible();
    edit()->viewport()->repaint();
    QApplication::processEvents();
  }
  void TypeKey() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(edit(), &press);
    edit()->viewport()->repaint();  // until it is on screen
    QApplication::processEvents();
  }
};

void Open(benchmark::State& state, const char* name, int lineLength) {
  QString path = MakeFile(name, 10'000'000, lineLength);
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Window>();
    state.ResumeTiming();
    w->ShowAndReachEnd(path);
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
}

void Keypress(benchmark::State& state, const char* name, int lineLength) {
  QString path = MakeFile(name, 10'000'000, lineLength);
  Window w;
  w.ShowAndReachEnd(path);
  for (auto _ : state) w.TypeKey();
}

void BM_Open10MB_100CharLines(benchmark::State& s) { Open(s, "short-lines.txt", 100); }
void BM_Keypress10MB_100CharLines(benchmark::State& s) { Keypress(s, "short-lines.txt", 100); }
void BM_Open10MB_1MBLines(benchmark::State& s) { Open(s, "long-lines.txt", 1'000'000); }
void BM_Keypress10MB_1MBLines(benchmark::State& s) { Keypress(s, "long-lines.txt", 1'000'000); }

void BM_Save10MB(benchmark::State& state) {
  QString path = MakeFile("short-lines.txt", 10'000'000, 100);
  Window w;
  w.ShowAndReachEnd(path);
  QString out = Dir().filePath("saved.txt");
  for (auto _ : state) {
    w.doc->SetModifiedFlag(TRUE);
    if (!w.doc->OnSaveDocument(out.toUtf8())) std::abort();
  }
}

void BM_Encode10MB(benchmark::State& state) {
  QString path = MakeFile("short-lines.txt", 10'000'000, 100);
  Window w;
  w.ShowAndReachEnd(path);
  for (auto _ : state) benchmark::DoNotOptimize(w.view->GetTextBytes());
}

// The floor: the same file in a bare QPlainTextEdit, saved as its plain text in UTF-8 through
// QSaveFile, synced and renamed as the program's save is.
void BM_SaveFloor10MB(benchmark::State& state) {
  QString path = MakeFile("short-lines.txt", 10'000'000, 100);
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) std::abort();
  QWidget frame;
  frame.resize(900, 700);
  auto* edit = new QPlainTextEdit(&frame);
  edit->resize(900, 700);
  edit->setPlainText(QStringDecoder(QStringDecoder::Utf8)(in.readAll()));
  frame.show();
  QApplication::processEvents();
  QString out = Dir().filePath("saved-floor.txt");
  for (auto _ : state) {
    QSaveFile f(out);
    if (!f.open(QIODevice::WriteOnly)) std::abort();
    const QByteArray bytes = edit->toPlainText().toUtf8();
    if (f.write(bytes) != bytes.size() || !f.flush() || ::fsync(f.handle()) != 0 || !f.commit()) std::abort();
  }
}

}  // namespace

BENCHMARK(BM_Open10MB_100CharLines)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Keypress10MB_100CharLines)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_Save10MB)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_SaveFloor10MB)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Encode10MB)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Open10MB_1MBLines)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Keypress10MB_1MBLines)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  AfxSetMessageBoxHook([](const CString&, UINT) { return IDOK; });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
