// Reads printed PDF files back with poppler's command-line tools.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace pdf {

inline QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(20000) || p.exitCode() != 0) return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(p.readAllStandardError()));
  return QString::fromUtf8(p.readAllStandardOutput());
}

inline int Pages(const QString& file) {
  for (const QString& line : Run("pdfinfo", {file}).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

// The text lines of one page (1-based), or of the whole file with page 0; blank lines and the
// form feed between pages dropped.
inline QStringList Lines(const QString& file, int page = 0) {
  QStringList args;
  if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
  args << file << "-";
  QStringList out;
  for (QString line : Run("pdftotext", args).split('\n')) {
    line.remove(QChar('\f'));
    if (!line.trimmed().isEmpty()) out << line.trimmed();
  }
  return out;
}

// The font names the file embeds (pdffonts' first column, subset prefix removed).
inline QStringList Fonts(const QString& file) {
  QStringList names;
  const QStringList lines = Run("pdffonts", {file}).split('\n');
  for (int i = 2; i < lines.size(); ++i) {
    QString name = lines[i].section(' ', 0, 0, QString::SectionSkipEmpty);
    if (name.isEmpty()) continue;
    if (name.size() > 7 && name[6] == '+') name = name.mid(7);
    names << name;
  }
  return names;
}

}  // namespace pdf
