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
#include "textview/TextEditView.h"
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <vector>
#include <unistd.h>

#include "framework/dialogs/AfxMessageBox.h"
#include "BenchFiles.h"
#include "files/TextCodec.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"

namespace {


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
  TextEditView* edit() const { return view->GetEditCtrl(); }
  void ShowAndReachEnd(const QString& path) {
    if (!doc->OnOpenDocument(path.toUtf8())) std::abort();
    edit()->SetCursorPosition(edit()->Model().Text().Length());
    edit()->EnsureCursorVisible();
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
  QString path = MakeBenchFile(name, 10'000'000, lineLength);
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
  QString path = MakeBenchFile(name, 10'000'000, lineLength);
  Window w;
  w.ShowAndReachEnd(path);
  for (auto _ : state) w.TypeKey();
}

void BM_Open10MB_100CharLines(benchmark::State& s) { Open(s, "short-lines.txt", 100); }
void BM_Keypress10MB_100CharLines(benchmark::State& s) { Keypress(s, "short-lines.txt", 100); }
void BM_Open10MB_1MBLines(benchmark::State& s) { Open(s, "long-lines.txt", 1'000'000); }
void BM_Keypress10MB_1MBLines(benchmark::State& s) { Keypress(s, "long-lines.txt", 1'000'000); }

void BM_Save10MB(benchmark::State& state) {
  QString path = MakeBenchFile("short-lines.txt", 10'000'000, 100);
  Window w;
  w.ShowAndReachEnd(path);
  QString out = BenchDir().filePath("saved.txt");
  for (auto _ : state) {
    w.doc->SetModifiedFlag(TRUE);
    if (!w.doc->OnSaveDocument(out.toUtf8())) std::abort();
  }
}

// Building the bytes of a 10 MB document from its lines, as saving does, without the editor and
// the disk: 100,000 lines of 100 characters. The floor is QString::toUtf8 of the text held whole.
std::vector<QString> Lines(QStringView sample) {
  std::vector<QString> lines;
  QString line;
  while (line.size() < 100) line += sample;
  line.truncate(100);
  for (int i = 0; i < 100'000; ++i) lines.push_back(line);
  return lines;
}

TextFormat FormatOf(TextEncoding encoding) {
  TextFormat format;
  format.encoding = encoding;
  return format;
}

void Encode(benchmark::State& state, const TextFormat& format, QStringView sample) {
  const std::vector<QString> lines = Lines(sample);
  qsizetype bytes = 0;
  for (auto _ : state) {
    TextCodec::Encoder enc(format, 101 * 100'000 + 16);
    for (const QString& line : lines) {
      enc.AppendLine(line);
      enc.AppendEnd(LineEnd::CRLF);
    }
    QByteArray out = enc.Take();
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}

void BM_EncodeFloor_ToUtf8(benchmark::State& state) {
  QString text;
  for (const QString& line : Lines(u"The quick brown fox jumps over the lazy dog. ")) {
    text += line;
    text += QStringLiteral("\r\n");
  }
  for (auto _ : state) {
    QByteArray out = text.toUtf8();
    benchmark::DoNotOptimize(out.data());
  }
}
void BM_EncodeUtf8_Ascii(benchmark::State& s) {
  Encode(s, FormatOf(TextEncoding::Utf8), u"The quick brown fox jumps over the lazy dog. ");
}
void BM_EncodeUtf8_Accented(benchmark::State& s) {
  Encode(s, FormatOf(TextEncoding::Utf8), u"Gr\u00FC\u00DFe aus K\u00F6ln, \u00E7a va tr\u00E8s bien. ");
}
void BM_EncodeWindows1252(benchmark::State& s) {
  Encode(s, FormatOf(TextEncoding::Windows1252), u"Gr\u00FC\u00DFe aus K\u00F6ln \u20AC 5, \u00E7a va tr\u00E8s bien. ");
}

void BM_EncodeShiftJis(benchmark::State& s) {
  TextFormat format = FormatOf(TextEncoding::Legacy);
  format.legacyName = "Shift_JIS";
  Encode(s, format, u"\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8\u3067\u3059\u3002 abc ");
}

// Reading a 10 MB Shift_JIS file: detection, decoding, and the check that it encodes back to
// the very bytes.
void BM_DecodeShiftJis(benchmark::State& state) {
  QString text;
  for (const QString& line : Lines(u"\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8\u3067\u3059\u3002 abc ")) {
    text += line;
    text += QStringLiteral("\r\n");
  }
  TextFormat format = FormatOf(TextEncoding::Legacy);
  format.legacyName = "Shift_JIS";
  TextCodec::Encoder enc(format);
  enc.AppendLine(text);
  const QByteArray bytes = enc.Take();
  for (auto _ : state) {
    DecodedText d = TextCodec::Decode(bytes);
    if (d.format.encoding != TextEncoding::Legacy) std::abort();
    benchmark::DoNotOptimize(d.text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

BENCHMARK(BM_EncodeFloor_ToUtf8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeUtf8_Ascii)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeUtf8_Accented)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeWindows1252)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeShiftJis)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeShiftJis)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_Encode10MB(benchmark::State& state) {
  QString path = MakeBenchFile("short-lines.txt", 10'000'000, 100);
  Window w;
  w.ShowAndReachEnd(path);
  for (auto _ : state) benchmark::DoNotOptimize(w.view->GetTextBytes());
}

// The floor: the same file in a bare QPlainTextEdit, saved as its plain text in UTF-8 through
// QSaveFile, synced and renamed as the program's save is.
void BM_SaveFloor10MB(benchmark::State& state) {
  QString path = MakeBenchFile("short-lines.txt", 10'000'000, 100);
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) std::abort();
  QWidget frame;
  frame.resize(900, 700);
  auto* edit = new QPlainTextEdit(&frame);
  edit->resize(900, 700);
  edit->setPlainText(QStringDecoder(QStringDecoder::Utf8)(in.readAll()));
  frame.show();
  QApplication::processEvents();
  QString out = BenchDir().filePath("saved-floor.txt");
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
  return RunDocumentBenchmarks(argc, argv);
}
