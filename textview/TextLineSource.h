// The text of one line, read a stretch at a time: a string of its own, or a line of a model's
// text, so that a layout of a long line never holds (or copies, on every edit) all of it.
//
// A line of a model's text is read where the model keeps it, not from a snapshot of it: a
// snapshot held would make every edit copy the model's piece list and start a block of its own
// (the model appends in place only to what no snapshot shares). The owner tells the source of
// every change (a new source, as the line moved or changed). Kept() makes a copy that holds a
// snapshot, for another thread to read while the text goes on changing.
#pragma once

#include <QChar>
#include <QString>
#include <utility>

#include "textmodel/TextModelSnapshot.h"

class TextLineSource {
 public:
  explicit TextLineSource(QString text = {}) : m_text(std::move(text)), m_size(m_text.size()) {}
  // Line `line` of text, which must outlive the source and not change until it is replaced.
  TextLineSource(const TextModelSnapshot& text, qsizetype line)
      : m_live(&text), m_start(text.LineStart(line)), m_size(text.LineLength(line)), m_line(line) {}

  TextLineSource Kept() const {
    TextLineSource kept = *this;
    if (m_live) {
      kept.m_kept = *m_live;
      kept.m_live = nullptr;
      kept.m_inKept = true;
    }
    return kept;
  }

  // The line moved by whole lines and offsets (an edit before it): its text is the same.
  void MoveBy(qsizetype lines, qsizetype offset) {
    m_line += lines;
    m_start += offset;
  }

  qsizetype Size() const { return m_size; }
  // At most length units from `from`.
  QString Mid(qsizetype from, qsizetype length) const {
    if (const TextModelSnapshot* text = Snapshot()) return text->LineText(m_line, from, length);
    return m_text.mid(from, length);
  }
  QChar At(qsizetype i) const {
    if (const TextModelSnapshot* text = Snapshot()) return text->At(m_start + i);
    return m_text.at(i);
  }

 private:
  const TextModelSnapshot* Snapshot() const { return m_live ? m_live : m_inKept ? &m_kept : nullptr; }

  QString m_text;
  const TextModelSnapshot* m_live = nullptr;
  TextModelSnapshot m_kept;
  qsizetype m_start = 0;
  qsizetype m_size = 0;
  qsizetype m_line = 0;
  bool m_inKept = false;
};
