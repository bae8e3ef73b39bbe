// Files for the document benchmarks: lines of about lineLength characters (words and spaces,
// LF ends) up to size bytes, made once in a private folder that goes when the process ends.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>

#include "framework/dialogs/AfxMessageBox.h"
#include "ScriptedPrompts.h"

inline QTemporaryDir& BenchDir() {
  static QTemporaryDir dir;
  return dir;
}

inline QString MakeBenchFile(const char* name, qint64 size, int lineLength = 100) {
  QString path = BenchDir().filePath(name);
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

// The benchmarks' main: the offscreen platform unless another is asked for, every message box
// answered OK, then the benchmarks named on the command line; atEnd runs while the application
// is still there (windows kept across benchmarks go then).
inline int RunDocumentBenchmarks(int argc, char** argv, const std::function<void()>& atEnd = {}) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ScriptedPrompts prompts;
  prompts.onMessage = [](const Prompts::Message&) { return Prompts::Answer::Ok; };
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (atEnd) atEnd();
  return 0;
}
