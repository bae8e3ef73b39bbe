// Where the rows of a long line start, measured on worker threads, so that a jump to the end of
// a line of a megabyte does not wait for one thread to lay it all out.
//
// The line is cut into parts, and each part is laid out on a thread of its own from a guessed
// row start (the start of a word). Then, part by part, the rows that follow from the last row
// known to be right are laid out until one of them starts where a row of the next part
// started: from there on that part's rows are the line's own, since a row's breaks depend only
// on the text from its start. A part whose guess never meets the true rows is laid out again
// from the true ones: the rows are always those of the whole line, only the time may differ.
#pragma once

#include <QFont>
#include <QString>
#include <QTextOption>
#include <atomic>
#include <memory>
#include <vector>

#include "textview/TextLineSource.h"

class TextRowMeasure {
 public:
  // Starts measuring text's rows from `from` (where a row starts) to the text's end, in parts of
  // at least minPart columns; each row is laid out `width` wide in stretches of `stretch`
  // columns, as TextLineLayout lays it out.
  TextRowMeasure(TextLineSource text, qsizetype from, const QFont& font, const QTextOption& option, qreal width,
                 qsizetype stretch, qsizetype minPart = 65536);
  // Tells the threads to stop; they finish on their own (they hold what they read).
  ~TextRowMeasure();
  TextRowMeasure(const TextRowMeasure&) = delete;
  TextRowMeasure& operator=(const TextRowMeasure&) = delete;

  qsizetype From() const { return m_from; }
  bool Done() const;
  // Waits for the threads, then gives where every row from `from` on starts (`from` first).
  std::vector<qsizetype> Rows();
  // After Rows(): the parts whose guessed rows met the true ones (the others were laid out
  // again), and the parts there were.
  int PartsMet() const { return m_met; }
  int Parts() const;

  // The rows from a row start, laid out a stretch at a time as TextLineLayout lays them out,
  // until a stretch ends at or past `until`: their starts, and where the row after them starts
  // (the text's length at its end). Stops early once `stop` is set.
  struct Laid {
    std::vector<qsizetype> starts;
    qsizetype next = 0;
  };
  static Laid LayOut(const TextLineSource& text, qsizetype from, qsizetype until, const QFont& font,
                     const QTextOption& option, qreal width, qsizetype stretch,
                     const std::atomic<bool>* stop = nullptr);

 private:
  struct Shared;
  std::shared_ptr<Shared> m_shared;
  qsizetype m_from;
  int m_met = 0;
};
