// Opening a 100 MB file (or one of the size given) into the wrapped view: it works, and the process's peak memory stays
// within eight times the file's size. A program of its own, so nothing else adds to the peak.
#include <QApplication>
#include <QFile>
#include "textview/TextEditView.h"
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <string>

#include "framework/dialogs/AfxMessageBox.h"
#include "ScriptedPrompts.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"

namespace {
// Peak resident memory in KiB as Linux reports it; the mark does not fall when memory is freed, so
// a late reading still covers earlier peaks.
long PeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // Given "VmHWM:   2048 kB", substr(6) drops the label and stol skips the blanks and stops
    // before "kB", giving 2048.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}
}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ScriptedPrompts prompts;
  prompts.onMessage = [](const Prompts::Message& message) {
    std::printf("message: %s\n", message.text.toStdString().c_str());
    return Prompts::Answer::Ok;
  };
  QTemporaryDir dir;
  QString path = dir.filePath("file.txt");
  // The size in bytes (100 MB unless given), in lines of 100 characters.
  const qint64 size = argc > 1 ? std::stoll(argv[1]) : 100'000'000;
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    QByteArray line(99, 'n');
    line += '\n';
    for (qint64 done = 0; done < size; done += line.size()) f.write(line);
  }
  long before = PeakKiB();
  QWidget frame;
  frame.resize(900, 700);
  auto* doc = new CTonvistaDoc;
  auto* view = new CTonvistaView;
  view->Create(&frame, AFX_WS_DEFAULT_VIEW, doc);
  view->GetWidget()->resize(900, 700);
  doc->OnNewDocument();
  frame.show();
  if (!doc->OnOpenDocument(path.toUtf8())) return 1;
  view->GetEditCtrl()->SetCursorPosition(view->GetEditCtrl()->Model().Text().Length());
  view->GetEditCtrl()->EnsureCursorVisible();
  QApplication::processEvents();
  long peak = PeakKiB();
  double ratio = static_cast<double>(peak) * 1024 / static_cast<double>(size);
  std::printf("%lld-byte file: opened %lld bytes; peak memory %ld MiB (%ld MiB before opening), %.2f x the file (goal <= 8)\n",
              static_cast<long long>(size), static_cast<long long>(view->GetTextBytes().size()), peak / 1024, before / 1024, ratio);
  view->DestroyWindow();
  delete doc;
  return ratio <= 8.0 ? 0 : 1;
}
