// Files of the shapes that are hard on an editor, loaded into the text model as the editor
// loads them (decoded a chunk at a time, each chunk kept as it was decoded): the time, and the
// bytes the model then holds (its blocks, line index and pieces) against the file's size.
// Then what one keypress costs in such a text, and finding a line.
//
//   build/bin/textmodel_bench [--benchmark_filter=REGEX]
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <random>

#include "files/TextChunkDecoder.h"
#include "textmodel/TextModel.h"

namespace {

QByteArray Lines(qsizetype count, const QByteArray& line) {
  QByteArray b;
  b.reserve(count * (line.size() + 1));
  for (qsizetype i = 0; i < count; ++i) b.append(line).append('\n');
  return b;
}

// Lines of about 100 characters, words and spaces, up to size bytes.
QByteArray Prose(qsizetype size) {
  QByteArray b;
  b.reserve(size);
  for (int i = 0; b.size() < size; ++i) {
    QByteArray line = QByteArray::number(i) + ' ';
    while (line.size() < 99) line.append(line.size() % 9 == 0 ? ' ' : static_cast<char>('a' + line.size() % 26));
    b += line + '\n';
  }
  b.truncate(size);
  return b;
}

const QByteArray& File(int shape) {
  static const QByteArray files[] = {
      Lines(10'000'000, ""),              // 10 M empty lines
      Lines(1'000'000, "12345678"),       // 1 M lines of 9 bytes
      Prose(100'000'000),                 // 100 MB of 100-character lines
      QByteArray(1'000'000, 'w'),         // one line of 1 MB
  };
  return files[shape];
}

const char* const kShapeNames[] = {"10M empty lines", "1M short lines", "100 MB", "1 MB line"};

void LoadInto(TextModel& m, const QByteArray& bytes) {
  TextChunkDecoder decoder(bytes, TextChunkDecoder::kChunkBytes, TextChunkDecoder::kChunkLines);
  m.Clear();
  m.SetUsualLineEnd(decoder.Format().usualLineEnd);
  while (!decoder.AtEnd()) m.AppendLoaded(decoder.Next());
  m.ClearUndo();
  m.SetClean();
}

void BM_Load(benchmark::State& state) {
  const QByteArray& file = File(static_cast<int>(state.range(0)));
  state.SetLabel(kShapeNames[state.range(0)]);
  qsizetype bytes = 0, lines = 0;
  for (auto _ : state) {
    TextModel m;
    LoadInto(m, file);
    bytes = m.Text().Bytes();
    lines = m.Text().LineCount();
    benchmark::DoNotOptimize(bytes);
    state.PauseTiming();  // freeing the model is not part of loading it
    m.Clear();
    state.ResumeTiming();
  }
  state.counters["model_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["x_file"] = static_cast<double>(bytes) / static_cast<double>(file.size());
  state.counters["bytes_per_line"] = static_cast<double>(bytes) / static_cast<double>(lines);
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_Load)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A key typed at a random place, then a snapshot taken (as the recovery copy does): the model
// keeps growing its pieces by the keys typed, and the text is never copied.
void BM_TypeAndSnapshot(benchmark::State& state) {
  TextModel m;
  LoadInto(m, File(static_cast<int>(state.range(0))));
  state.SetLabel(kShapeNames[state.range(0)]);
  std::mt19937 random(7);
  for (auto _ : state) {
    const qsizetype at = static_cast<qsizetype>(random() % static_cast<unsigned>(m.Text().Length() + 1));
    m.Insert(at, u"k", {}, TextModel::EditKind::Typing);
    benchmark::DoNotOptimize(m.Snapshot());
  }
  state.counters["pieces"] = static_cast<double>(m.Text().PieceCount());
}
BENCHMARK(BM_TypeAndSnapshot)->DenseRange(0, 3)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The line of a random offset and back: what a view asks for each line it shows.
void BM_FindLine(benchmark::State& state) {
  TextModel m;
  LoadInto(m, File(static_cast<int>(state.range(0))));
  state.SetLabel(kShapeNames[state.range(0)]);
  std::mt19937 random(11);
  for (auto _ : state) {
    const qsizetype at = static_cast<qsizetype>(random() % static_cast<unsigned>(m.Text().Length() + 1));
    const qsizetype line = m.Text().LineOf(at);
    benchmark::DoNotOptimize(m.Text().LineStart(line));
  }
}
BENCHMARK(BM_FindLine)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
