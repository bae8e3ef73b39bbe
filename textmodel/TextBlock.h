// A stretch of a document's text that is only ever added to: a chunk of a loaded file, or the
// text typed and pasted since. Pieces of the document point into blocks, so what a block holds
// never changes once written; that is what makes a copy of the document free to take.
//
// Every line end is held as one '\n', whatever it was in the file; which one it was is kept
// beside the text, one entry a line end (none at all when a block's line ends are all alike).
#pragma once

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

#include "files/TextCodec.h"

struct TextBlock {
  // A block's text is addressed with 32-bit positions, which keeps its line index at four
  // bytes a line.
  static constexpr qsizetype kMaxSize = qsizetype{1} << 31;

  QString text;
  // Where each '\n' of text is.
  std::vector<quint32> breaks;
  // The line end each '\n' stands for, or empty when it is allEnds for every one.
  std::vector<LineEnd> ends;
  LineEnd allEnds = LineEnd::LF;

  LineEnd EndAt(qsizetype breakIndex) const {
    return ends.empty() ? allEnds : ends[static_cast<std::size_t>(breakIndex)];
  }
  // How many of the block's breaks lie before position pos.
  qsizetype BreaksBefore(qsizetype pos) const;

  // Adds text at the end; its k-th '\n' is the line end ends[k], or `usual` past the end of
  // ends (and for LineEnd::None, which ends no line).
  void Append(QStringView more, std::span<const LineEnd> moreEnds, LineEnd usual);
  // A block that takes over a decoded chunk's text and ends without copying them.
  static TextBlock Adopt(QString&& text, std::vector<LineEnd>&& ends, LineEnd usual);
  // Memory the block holds, in bytes.
  qsizetype Bytes() const;

 private:
  void AddEnd(LineEnd end);
};
