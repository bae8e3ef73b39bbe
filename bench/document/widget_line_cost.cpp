// What the editor widget itself costs for each line of a document, without any of this
// program's code: N empty lines put into a QTextDocument in chunks (no layout, no undo), then
// given a QPlainTextDocumentLayout, shown in a wrapped QPlainTextEdit, its end reached, and the
// window made narrower once. Prints time and resident memory per line for each stage.
//
// usage: widget_line_cost [LINES]   (default 1,000,000; offscreen unless QT_QPA_PLATFORM says)
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
long RssKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}
}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const QString text(n, u'\n');
  QElapsedTimer clock;
  long rss = RssKiB();
  qint64 ns = 0;
  clock.start();
  auto stage = [&](const char* what) {
    const long nowRss = RssKiB();
    const qint64 nowNs = clock.nsecsElapsed();
    std::printf("%-40s %8.0f ms  %6.2f us/line  %6.0f bytes/line\n", what, (nowNs - ns) / 1e6,
                (nowNs - ns) / 1e3 / n, (nowRss - rss) * 1024.0 / n);
    rss = nowRss;
    ns = clock.nsecsElapsed();
  };
  std::printf("%d empty lines\n", n);
  auto* doc = new QTextDocument;
  doc->setUndoRedoEnabled(false);
  QTextCursor end(doc);
  for (int i = 0; i < n; i += 16384) end.insertText(text.mid(i, std::min(16384, n - i)));
  stage("insert (QTextDocument, no layout)");
  doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
  stage("give it a QPlainTextDocumentLayout");
  QPlainTextEdit edit;
  edit.resize(640, 700);
  edit.setDocument(doc);
  edit.show();
  QApplication::processEvents();
  stage("show it in a 640 px QPlainTextEdit");
  edit.moveCursor(QTextCursor::End);
  edit.ensureCursorVisible();
  QApplication::processEvents();
  stage("reach its end");
  edit.resize(600, 700);
  QApplication::processEvents();
  stage("make the window narrower");
  return 0;
}
