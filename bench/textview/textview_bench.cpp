// The editor's own view (offscreen, 640x700, word wrap) over the files that are hard on an
// editor: loading the file into its model a chunk at a time and painting the first screen, then
// Ctrl+End painted, then a key typed at the end and painted. The view lays out only what it
// shows, so these should not grow with the file (the load itself does, see textmodel_bench).
//
//   build/bin/textview_bench [--benchmark_filter=REGEX]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "files/TextChunkDecoder.h"
#include "textview/TextEditView.h"

namespace {

QByteArray Lines(qsizetype count, const QByteArray& line) {
  QByteArray b;
  b.reserve(count * (line.size() + 1));
  for (qsizetype i = 0; i < count; ++i) b.append(line).append('\n');
  return b;
}

QByteArray Prose(qsizetype size, int lineLength) {
  QByteArray b;
  b.reserve(size);
  for (int i = 0; b.size() < size; ++i) {
    QByteArray line = QByteArray::number(i) + ' ';
    while (line.size() < lineLength - 1) line.append(line.size() % 9 == 0 ? ' ' : static_cast<char>('a' + line.size() % 26));
    b += line + '\n';
  }
  b.truncate(size);
  return b;
}

// Lines of words drawn at random, as prose is (the peer benchmark's long lines are such): the
// rows of a long line measured in parts meet the true ones soon, where the regular text above
// keeps them out of step and its parts are laid out again.
QByteArray Words(qsizetype size, int lineLength) {
  static const char* const words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing",
                                      "elit", "sed", "do", "eiusmod", "tempor", "ut", "labore", "magna"};
  QByteArray b;
  b.reserve(size);
  quint32 seed = 2;
  qsizetype lineStart = 0;
  while (b.size() < size) {
    seed = seed * 1103515245u + 12345u;
    b += words[(seed >> 16) % std::size(words)];
    if (b.size() - lineStart >= lineLength) {
      b += '\n';
      lineStart = b.size();
    } else {
      b += ' ';
    }
  }
  b.truncate(size);
  return b;
}

const QByteArray& File(int shape) {
  static const QByteArray files[] = {
      Prose(10'000'000, 100),        // 10 MB of 100-character lines
      Prose(10'000'000, 1'000'000),  // ten 1 MB lines
      Prose(100'000'000, 100),       // 100 MB
      Lines(1'000'000, "12345678"),  // 1 M lines of 9 bytes
      Lines(10'000'000, ""),         // 10 M empty lines
      Words(10'000'000, 1'000'000),  // ten 1 MB lines of words
  };
  return files[shape];
}
const char* const kNames[] = {"10 MB", "ten 1 MB lines", "100 MB", "1M short lines", "10M empty lines", "ten 1 MB lines of words"};

void Paint(TextEditView& view) {
  view.viewport()->repaint();
}

void Load(TextEditView& view, const QByteArray& bytes) {
  TextChunkDecoder decoder(bytes, TextChunkDecoder::kChunkBytes, TextChunkDecoder::kChunkLines);
  view.Model().Clear();
  view.Model().SetUsualLineEnd(decoder.Format().usualLineEnd);
  while (!decoder.AtEnd()) view.Model().AppendLoaded(decoder.Next());
  view.Model().ClearUndo();
  view.Model().SetClean();
}

TextEditView& View() {
  static TextEditView* view = [] {
    auto* v = new TextEditView;
    v->resize(640, 700);
    v->show();
    QApplication::processEvents();
    return v;
  }();
  return *view;
}

void BM_OpenAndShow(benchmark::State& state) {
  const QByteArray& file = File(static_cast<int>(state.range(0)));
  state.SetLabel(kNames[state.range(0)]);
  TextEditView& view = View();
  for (auto _ : state) {
    Load(view, file);
    Paint(view);
    state.PauseTiming();
    view.Model().Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenAndShow)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EndReached(benchmark::State& state) {
  const QByteArray& file = File(static_cast<int>(state.range(0)));
  state.SetLabel(kNames[state.range(0)]);
  TextEditView& view = View();
  for (auto _ : state) {
    state.PauseTiming();
    Load(view, file);
    Paint(view);
    state.ResumeTiming();
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(&view, &end);
    Paint(view);
  }
  view.Model().Clear();
}
BENCHMARK(BM_EndReached)->DenseRange(0, 5)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each iteration: a key typed where the caret rests, and the paint that shows it; then the text
// goes, so that the next benchmark starts from an empty view.
void TypeAtRest(benchmark::State& state, TextEditView& view) {
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    QApplication::sendEvent(&view, &press);
    Paint(view);
  }
  view.Model().Clear();
}

// A key typed at the end of the text, at rest, painted.
void BM_Keypress(benchmark::State& state) {
  const QByteArray& file = File(static_cast<int>(state.range(0)));
  state.SetLabel(kNames[state.range(0)]);
  TextEditView& view = View();
  Load(view, file);
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
  QApplication::sendEvent(&view, &end);
  Paint(view);
  TypeAtRest(state, view);
}
BENCHMARK(BM_Keypress)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A key typed in the middle of a 1 MB line, the caret there at rest, painted.
void BM_KeypressInALongLine(benchmark::State& state) {
  TextEditView& view = View();
  Load(view, File(1));
  const qsizetype at = view.Model().Text().LineStart(5) + 500'000;
  view.SetCursorPosition(at);
  Paint(view);
  TypeAtRest(state, view);
}
BENCHMARK(BM_KeypressInALongLine)->Unit(benchmark::kMillisecond)->UseRealTime();

// A key typed in the middle of a single line of 100 MB, painted.
void BM_KeypressInA100MBLine(benchmark::State& state) {
  TextEditView& view = View();
  static const QByteArray file = Words(100'000'000, 200'000'000);
  Load(view, file);
  view.SetCursorPosition(50'000'000);
  Paint(view);
  TypeAtRest(state, view);
}
BENCHMARK(BM_KeypressInA100MBLine)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
