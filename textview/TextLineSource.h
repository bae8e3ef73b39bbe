// The text of one line, read a stretch at a time: a string of its own, or a line of a model's
// snapshot, so that a layout of a long line never holds (or copies, on every edit) all of it.
// Copies are cheap and may be read on other threads (a snapshot never changes).
#pragma once

#include <QChar>
#include <QString>
#include <utility>

#include "textmodel/TextModelSnapshot.h"

class TextLineSource {
 public:
  explicit TextLineSource(QString text = {}) : m_text(std::move(text)), m_size(m_text.size()) {}
  TextLineSource(TextModelSnapshot snapshot, qsizetype line)
      : m_snapshot(std::move(snapshot)),
        m_start(m_snapshot.LineStart(line)),
        m_size(m_snapshot.LineLength(line)),
        m_line(line),
        m_inSnapshot(true) {}

  qsizetype Size() const { return m_size; }
  // At most length units from `from`.
  QString Mid(qsizetype from, qsizetype length) const {
    return m_inSnapshot ? m_snapshot.LineText(m_line, from, length) : m_text.mid(from, length);
  }
  QChar At(qsizetype i) const { return m_inSnapshot ? m_snapshot.At(m_start + i) : m_text.at(i); }

 private:
  QString m_text;
  TextModelSnapshot m_snapshot;
  qsizetype m_start = 0;
  qsizetype m_size = 0;
  qsizetype m_line = 0;
  bool m_inSnapshot = false;
};
