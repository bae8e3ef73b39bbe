// A copy of a text document's text, taken cheaply enough to do between two keypresses, and its
// bytes as the document would be saved, worked out on any thread.
//
// Taking the whole text of a large document costs the window several milliseconds, so the
// snapshotter keeps the copy it took last and, next time, copies only what changed since: the
// document tells it where each change was. A copy costs 2 bytes a character, and the one before
// last is kept too, for its memory (page faults in fresh memory cost more than the copying);
// a very large text (32 Mi characters or more) keeps neither while no copies are wanted. Block boundaries are kept in the copy as U+2029 (as
// the document itself holds them), and each block whose format has the given property is noted
// with the property's value (the edit view's line end, kept per block).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "files/TextCodec.h"

class QTextDocument;

struct TextSnapshot {
  // The document's characters, blocks joined by U+2029, without the final block's separator.
  QString text;
  // (position of a block's first character, the property's value), by position.
  std::vector<std::pair<qsizetype, int>> marks;

  // The bytes the document would be saved as: marked blocks take the line end their mark names,
  // the others format.usualLineEnd. A character the encoding cannot hold makes it UTF-8, as the
  // save would after asking.
  QByteArray Encode(const TextFormat& format) const;
};

class TextSnapshotter : public QObject {
 public:
  TextSnapshotter(QTextDocument* document, int blockProperty);

  // The text now. Shares the previous copy when nothing changed.
  std::shared_ptr<const TextSnapshot> Take();
  // Copies will be wanted: the first, whole one (the costly one) is taken at the next turn of
  // the event loop, and again right after each large change, instead of when one is asked for.
  // A text of ordinary size (under 32 Mi characters) is always kept this way.
  void Warm();
  // No copies are wanted for now: a very large text's copies go.
  void Release();

  // How the last Take went, for tests and measurements: true when it copied everything.
  bool LastTookWhole() const { return m_lastWhole; }

 private:
  void OnChange(int position, int removed, int added);
  std::shared_ptr<TextSnapshot> TakeWhole();
  void ScanMarks(qsizetype from, qsizetype to, std::vector<std::pair<qsizetype, int>>& out) const;

  QPointer<QTextDocument> m_document;
  int m_property;
  std::shared_ptr<TextSnapshot> m_last;
  std::shared_ptr<TextSnapshot> m_spare;
  bool m_whole = true;
  bool m_lastWhole = false;
  bool m_retakePending = false;
  bool m_warm = false;
  // What changed since m_last: [m_lo, m_hi) in the document now, and how much longer it got.
  bool m_dirty = false;
  qsizetype m_lo = 0;
  qsizetype m_hi = 0;
  qsizetype m_delta = 0;
};
