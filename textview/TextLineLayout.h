// One line of text laid out in rows with QTextLayout, a stretch at a time: a line of a megabyte
// is laid out only as far as anyone has looked, and the rows found are kept.
//
// A stretch begins where a row began, and its last row (which the stretch's end may have cut
// short) is laid out again as the first of the next stretch, so the rows are those the whole
// line laid out at once would have. Without wrapping the line is one row.
//
// When a place far past the rows known is asked for (the end of a long line, say), the rows up
// to it are measured on worker threads (TextRowMeasure) and kept, and only the stretches that
// show are laid out here. Not before: while a file comes in, its lines are laid out again as they
// grow, and threads measuring them would only slow the load.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <QVector>
#include <memory>
#include <vector>

#include "textview/TextLineSource.h"

class QPainter;
class TextRowMeasure;

class TextLineLayout {
 public:
  static constexpr qsizetype kStretch = 4096;
  // Lines at least this long are measured on worker threads, in parts at least this long.
  static constexpr qsizetype kMeasured = 65536;

  // Rows are `width` wide (where a right-to-left line aligns); with QTextOption::NoWrap, or a
  // width <= 0, the line is one row.
  TextLineLayout(TextLineSource text, const QFont& font, const QTextOption& option, qreal width,
                 qsizetype stretch = kStretch, qsizetype measured = kMeasured);
  TextLineLayout(QString text, const QFont& font, const QTextOption& option, qreal width,
                 qsizetype stretch = kStretch, qsizetype measured = kMeasured)
      : TextLineLayout(TextLineSource(std::move(text)), font, option, width, stretch, measured) {}
  ~TextLineLayout();

  qsizetype Length() const { return m_text.Size(); }
  // Whether its first strong character is right to left (as QString::isRightToLeft says).
  bool RightToLeft() const { return m_rightToLeft; }
  qreal RowHeight() const { return m_rowHeight; }

  bool Complete() const { return m_done >= m_text.Size() && !m_stretches.empty(); }
  qsizetype RowsKnown() const { return m_rows; }
  // Whether the line has that row, laying it out only so far.
  bool HasRow(qsizetype row);
  // The line's rows, but no more than limit + 1 of them are laid out to count them.
  qsizetype RowsUpTo(qsizetype limit) { return HasRow(limit) ? limit + 1 : m_rows; }
  // Every row (lays out the whole line), or a guess from what is known so far.
  qsizetype Rows();
  qsizetype EstimatedRows() const;

  // The row that holds a column: the later of two rows at their boundary, the last row for the
  // line's end. Lays out as far as needed.
  qsizetype RowOf(qsizetype column);
  qsizetype RowStart(qsizetype row);
  qsizetype RowEnd(qsizetype row);  // after its last column (its trailing spaces included)
  // Where a column is across its row, and the column nearest a place across a row.
  qreal XOf(qsizetype column);
  qsizetype ColumnAt(qsizetype row, qreal x);
  // The place the caret goes to with the left or right arrow, as the row shows it (a
  // right-to-left run steps the other way); -1 at the line's visual end that way.
  qsizetype VisualStep(qsizetype column, bool right);
  // The widest row laid out so far.
  qreal NaturalWidth() const { return m_width; }

  // Draws rows [firstRow, firstRow + count) with the first one's top at `top`; selections are in
  // the line's columns.
  void Draw(QPainter& painter, QPointF top, qsizetype firstRow, qsizetype count,
            const QVector<QTextLayout::FormatRange>& selections);

  // The line's text changed from `column` on: the rows that end before it are kept, the rest
  // are laid out again when asked for.
  void ReplaceText(TextLineSource text, qsizetype column);
  void ReplaceText(QString text, qsizetype column) { ReplaceText(TextLineSource(std::move(text)), column); }
  // The line moved by lines and offsets, its text the same (an edit before it): the rows stay.
  void MoveText(qsizetype lines, qsizetype offset) { m_text.MoveBy(lines, offset); }

  // Whether rows came from the worker threads' measure (for tests).
  bool RowsWereMeasured() const { return m_rowsMeasured; }
  // Where each row starts, the whole line laid out (for tests).
  std::vector<qsizetype> RowStarts();

 private:
  struct Stretch {
    qsizetype start;     // column of its first row
    qsizetype length;    // columns laid out (its last row again in the next stretch)
    qsizetype end;       // after its last kept row
    qsizetype firstRow;  // of the line
    int rows;            // kept
    std::vector<qint32> rowStarts;  // of the kept rows, from start
    // Only a few stretches keep their layout (a megabyte's layout is some 40 MB); the rest are
    // laid out again, with the same rows, when they are drawn or a place in them is asked for.
    std::unique_ptr<QTextLayout> layout;
    quint64 used = 0;
  };
  static constexpr int kLiveStretches = 8;
  std::unique_ptr<QTextLayout> Build(qsizetype start, qsizetype length) const;
  QTextLayout& LayoutFor(Stretch& s);
  // Drops the layouts used longest ago, but not that of s, until few are left.
  void KeepFewLayouts(const Stretch& s);
  void LayOutNext();
  // Starts measuring the rows after those known on worker threads, if the rest is long.
  void StartMeasuring();
  // Takes the measured rows once they are in (waiting for them if `wait`); false if there are
  // none to take.
  bool TakeMeasured(bool wait);
  // Before laying out up to a place: the measured rows if it is far past the rows known.
  void Reach(qsizetype column, qsizetype row);
  // The stretch that holds a row (laid out first if need be), or nullptr past the end.
  Stretch* StretchOfRow(qsizetype row);
  Stretch& StretchOfColumn(qsizetype column);

  void FindDirection();

  TextLineSource m_text;
  bool m_rightToLeft = false;
  QFont m_font;
  QTextOption m_option;
  qreal m_wrapWidth;
  qsizetype m_stretch;
  qsizetype m_measured;
  std::unique_ptr<TextRowMeasure> m_measure;
  bool m_rowsMeasured = false;
  qreal m_rowHeight;
  std::vector<Stretch> m_stretches;
  qsizetype m_done = 0;  // columns laid out in kept rows
  qsizetype m_rows = 0;
  qreal m_width = 0;
  quint64 m_clock = 0;
};
