/*
 * Breaks one line of text into rows and answers questions about them: which row holds a column,
 * where a row starts, where the caret goes, what to paint. A question goes through StretchOfRow or
 * StretchOfColumn, which call Reach and then LayOutNext until the place asked for is known, and
 * then search m_stretches by halves. The stretches follow on without gaps: each starts at the end
 * of the one before, m_done is the end of the last, and m_rows counts their kept rows. Laying out
 * more may move the stretches in memory, so a pointer or reference to one is good only until then.
 */
#include "textview/TextLineLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <algorithm>
#include <cmath>

#include "textview/TextRowMeasure.h"

TextLineLayout::TextLineLayout(TextLineSource text, const QFont& font, const QTextOption& option, qreal width,
                               qsizetype stretch, qsizetype measured)
    : m_text(std::move(text)),
      m_font(font),
      m_option(option),
      m_wrapWidth(width),
      m_stretch(std::max<qsizetype>(stretch, 64)),
      m_measured(std::max<qsizetype>(measured, m_stretch)),
      m_rowHeight(std::ceil(QFontMetricsF(font).height())) {
  if (width <= 0) {
    // Without a width there is nothing to wrap at: the row gets a width so large that it is not
    // met in practice.
    m_option.setWrapMode(QTextOption::NoWrap);
    m_wrapWidth = 1e9;
  }
  FindDirection();
}

void TextLineLayout::FindDirection() {
  // A stretch at a time from the start, until one holds a strong character.
  for (qsizetype from = 0; from < m_text.Size(); from += m_stretch) {
    // Read in pieces so that a long line whose direction shows early is not copied whole.
    const QString part = m_text.Mid(from, m_stretch);
    for (QChar c : part) {
      const QChar::Direction d = c.direction();
      if (d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL) {
        // Isolates and embeddings aside, the first strong character decides, as in QString.
        m_rightToLeft = (from == 0 ? part : m_text.Mid(0, from + m_stretch)).isRightToLeft();
        return;
      }
    }
  }
  m_rightToLeft = false;
}

// Defined here because the header only declares TextRowMeasure, and unique_ptr needs the whole
// type to delete it.
TextLineLayout::~TextLineLayout() = default;

void TextLineLayout::StartMeasuring() {
  if (m_measure || m_option.wrapMode() == QTextOption::NoWrap || m_text.Size() - m_done < m_measured) return;
  // The threads get a Kept() copy, which holds its own snapshot, so the text may change while they
  // read.
  m_measure = std::make_unique<TextRowMeasure>(m_text.Kept(), m_done, m_font, m_option, m_wrapWidth, m_stretch, m_measured);
}

bool TextLineLayout::TakeMeasured(bool wait) {
  if (!m_measure || (!wait && !m_measure->Done())) return false;
  const std::vector<qsizetype> rows = m_measure->Rows();
  // The measure is used up even if its rows turn out not to fit; the callers' LayOutNext loops
  // then do the work.
  m_measure.reset();
  // What was laid out here meanwhile stays; the measured rows go on from where it ends.
  auto at = std::lower_bound(rows.begin(), rows.end(), m_done);
  if (at == rows.end() || *at != m_done) return false;
  // Cut into the stretches LayOutNext would have made, their layouts made only when used.
  std::vector<Stretch> added;
  qsizetype pos = m_done, firstRow = m_rows;
  while (pos < m_text.Size()) {
    qsizetype length = m_text.Size() - pos;
    const bool last = length <= m_stretch;
    if (!last) {
      length = m_stretch;
      // The stretch grows by one rather than cut a surrogate pair, just as LayOutNext does; the
      // two must cut alike, since LayoutFor later rebuilds the layout from start and length.
      if (QChar::isHighSurrogate(m_text.At(pos + length - 1).unicode())) ++length;
    }
    const auto to = std::lower_bound(at, rows.end(), pos + length);
    const auto count = to - at;
    if (count == 0 || *at != pos) return false;
    // With a stretch of 100 and rows starting at 0, 40, 80 and 120, the first stretch sees three
    // starts, keeps two and ends at 80, where the next one begins.
    const auto kept = !last && count > 1 ? count - 1 : count;
    const qsizetype end = kept < count ? *(at + kept) : pos + length;
    Stretch s{pos, length, end, firstRow, static_cast<int>(kept), {}, nullptr, 0};
    s.rowStarts.reserve(static_cast<std::size_t>(kept));
    for (auto r = at; r != at + kept; ++r) s.rowStarts.push_back(static_cast<qint32>(*r - pos));
    added.push_back(std::move(s));
    firstRow += kept;
    at += kept;
    pos = end;
  }
  if (at != rows.end()) return false;
  for (Stretch& s : added) m_stretches.push_back(std::move(s));
  m_rows = firstRow;
  m_done = pos;
  m_rowsMeasured = true;
  return true;
}

void TextLineLayout::Reach(qsizetype column, qsizetype row) {
  // An empty line is not complete until it has its one stretch, so it too gets a row.
  if (Complete()) return;
  if (TakeMeasured(false) && Complete()) return;
  // Far means more than a couple of stretches to lay out one after the other here.
  qsizetype farColumn = column;
  if (row >= 0) {
    // A row is turned into a column by the average so far: with 4000 columns in 50 rows, row 1050
    // is guessed at 4000 + 1000 * 80 = 84000. With no rows yet, 64 columns a row are assumed.
    const qreal perRow = m_rows > 0 ? static_cast<qreal>(m_done) / static_cast<qreal>(m_rows) : 64;
    farColumn = m_done + static_cast<qsizetype>((row - m_rows) * perRow);
  }
  if (farColumn < m_done + 2 * m_stretch) return;
  StartMeasuring();
  // Returns at once if StartMeasuring found the rest too short or unwrapped; otherwise this blocks
  // until the threads are done.
  TakeMeasured(true);
}

std::unique_ptr<QTextLayout> TextLineLayout::Build(qsizetype start, qsizetype length) const {
  auto layout = std::make_unique<QTextLayout>(m_text.Mid(start, length), m_font);
  layout->setTextOption(m_option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  int rows = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(m_wrapWidth);
    // Rows are spaced by m_rowHeight, not by their own heights; Draw counts on this to place and
    // clip them.
    line.setPosition(QPointF(0, rows * m_rowHeight));
    ++rows;
  }
  layout->endLayout();
  return layout;
}

QTextLayout& TextLineLayout::LayoutFor(Stretch& s) {
  // Stamped on each use, so that KeepFewLayouts can tell which layout has lain idle longest.
  s.used = ++m_clock;
  if (s.layout) return *s.layout;
  s.layout = Build(s.start, s.length);
  KeepFewLayouts(s);
  return *s.layout;
}

void TextLineLayout::KeepFewLayouts(const Stretch& s) {
  int live = 0;
  for (const Stretch& other : m_stretches) live += other.layout != nullptr;
  // With nine layouts live one is dropped, with eight none. Only the layout goes; the stretch
  // keeps its row starts, so RowOf and RowStart need no new one.
  while (live-- > kLiveStretches) {
    Stretch* oldest = nullptr;
    for (Stretch& other : m_stretches)
      if (other.layout && &other != &s && (!oldest || other.used < oldest->used)) oldest = &other;
    if (!oldest) break;
    oldest->layout.reset();
  }
}

void TextLineLayout::LayOutNext() {
  if (Complete()) return;
  const qsizetype start = m_done;
  qsizetype length = m_text.Size() - start;
  // Unwrapped, the line is one row: it cannot be cut.
  const bool last = m_option.wrapMode() == QTextOption::NoWrap || length <= m_stretch;
  if (!last) {
    length = m_stretch;
    if (QChar::isHighSurrogate(m_text.At(start + length - 1).unicode())) ++length;
  }
  std::unique_ptr<QTextLayout> layout = Build(start, length);
  const int rows = layout->lineCount();
  // The last row of a stretch that is not the line's end may be cut short: it is laid out again.
  const int kept = !last && rows > 1 ? rows - 1 : rows;
  const qsizetype end = kept < rows ? start + layout->lineAt(kept).textStart() : start + length;
  Stretch s{start, length, end, m_rows, kept, {}, nullptr, 0};
  s.rowStarts.reserve(static_cast<std::size_t>(kept));
  for (int i = 0; i < kept; ++i) {
    // Relative to the stretch, as the layout holds only its text; RowStart adds the start back.
    s.rowStarts.push_back(layout->lineAt(i).textStart());
    m_width = std::max(m_width, layout->lineAt(i).naturalTextWidth());
  }
  m_stretches.push_back(std::move(s));
  m_rows += kept;
  m_done = end;
  // Kept for a while: what was just laid out is usually what is drawn next.
  m_stretches.back().layout = std::move(layout);
  m_stretches.back().used = ++m_clock;
  KeepFewLayouts(m_stretches.back());
}

bool TextLineLayout::HasRow(qsizetype row) {
  // The column is ignored when a row is given, so -1 stands in for it.
  Reach(-1, row);
  while (row >= m_rows && !Complete()) LayOutNext();
  return row >= 0 && row < m_rows;
}

void TextLineLayout::ReplaceText(TextLineSource text, qsizetype column) {
  std::size_t keep = 0;
  qsizetype done = 0, rows = 0;
  // A stretch is kept only if all it laid out, its last row laid out again too, lies before.
  for (std::size_t i = 0; i < m_stretches.size(); ++i) {
    const Stretch& s = m_stretches[i];
    // Compared with all the columns laid out, not with end, as the dropped last row helped decide
    // the breaks. A stretch of 4096 columns from 0 that ends at 4070 goes if the change is at 4096
    // and stays if it is at 4097.
    if (s.start + s.length >= column) break;
    keep = i + 1;
    done = s.end;
    rows += s.rows;
  }
  // The measured rows belong to the old text.
  m_measure.reset();
  m_stretches.resize(keep);
  m_done = done;
  m_rows = rows;
  m_text = std::move(text);
  FindDirection();
}

qsizetype TextLineLayout::Rows() {
  Reach(m_text.Size(), -1);
  while (!Complete()) LayOutNext();
  return m_rows;
}

qsizetype TextLineLayout::EstimatedRows() const {
  if (Complete()) return m_rows;
  if (m_done == 0 || m_rows == 0) {
    if (m_option.wrapMode() == QTextOption::NoWrap) return 1;
    // Nothing laid out yet: the width over the average character width, so 800 over 8 gives 100
    // columns a row.
    const qreal perRow = std::max<qreal>(1, m_wrapWidth / std::max<qreal>(1, QFontMetricsF(m_font).averageCharWidth()));
    return std::max<qsizetype>(1, static_cast<qsizetype>(std::ceil(m_text.Size() / perRow)));
  }
  const qreal perRow = static_cast<qreal>(m_done) / static_cast<qreal>(m_rows);
  // With 8000 of 20000 columns in 100 rows, the guess is 100 + 12000 / 80 = 250. At least one more
  // row than known is given while some text is left.
  return m_rows + std::max<qsizetype>(1, static_cast<qsizetype>(std::ceil((m_text.Size() - m_done) / perRow)));
}

TextLineLayout::Stretch* TextLineLayout::StretchOfRow(qsizetype row) {
  Reach(-1, row);
  while (row >= m_rows && !Complete()) LayOutNext();
  if (row < 0 || row >= m_rows) return nullptr;
  auto it = std::upper_bound(m_stretches.begin(), m_stretches.end(), row,
                             [](qsizetype r, const Stretch& s) { return r < s.firstRow; });
  // Never before the first stretch, which starts at row 0, as negative rows are turned away above.
  return &*(it - 1);
}

TextLineLayout::Stretch& TextLineLayout::StretchOfColumn(qsizetype column) {
  // Needs a column from 0 to the text's length, which the callers clamp to. A column at m_done
  // itself lays out one stretch more, since it belongs to the stretch that starts there.
  Reach(column, -1);
  while (column >= m_done && !Complete()) LayOutNext();
  auto it = std::upper_bound(m_stretches.begin(), m_stretches.end(), column,
                             [](qsizetype c, const Stretch& s) { return c < s.start; });
  return *(it - 1);
}

qsizetype TextLineLayout::RowOf(qsizetype column) {
  column = std::clamp<qsizetype>(column, 0, m_text.Size());
  Stretch& s = StretchOfColumn(column);
  const auto rel = static_cast<qint32>(column - s.start);
  // The last start not past the column: with starts 0, 40 and 80, column 40 gives row 1 and column
  // 39 row 0.
  const auto it = std::upper_bound(s.rowStarts.begin(), s.rowStarts.end(), rel);
  return s.firstRow + std::max<qsizetype>(0, (it - s.rowStarts.begin()) - 1);
}

qsizetype TextLineLayout::RowStart(qsizetype row) {
  Stretch* s = StretchOfRow(row);
  return s ? s->start + s->rowStarts[static_cast<std::size_t>(row - s->firstRow)] : m_text.Size();
}

qsizetype TextLineLayout::RowEnd(qsizetype row) {
  Stretch* s = StretchOfRow(row);
  if (!s) return m_text.Size();
  const auto i = static_cast<std::size_t>(row - s->firstRow);
  // The last kept row has no next start here and ends where the stretch does.
  return i + 1 < s->rowStarts.size() ? s->start + s->rowStarts[i + 1] : s->end;
}

qreal TextLineLayout::XOf(qsizetype column) {
  column = std::clamp<qsizetype>(column, 0, m_text.Size());
  const qsizetype row = RowOf(column);
  Stretch* s = StretchOfRow(row);
  // The row's index among the kept rows is also its index in the layout, as the extra row left out
  // comes last.
  return LayoutFor(*s).lineAt(static_cast<int>(row - s->firstRow)).cursorToX(static_cast<int>(column - s->start));
}

qsizetype TextLineLayout::ColumnAt(qsizetype row, qreal x) {
  row = std::max<qsizetype>(row, 0);
  Stretch* s = StretchOfRow(row);
  if (!s) {
    // Past the last row: the last row (the line is laid out to its end by now).
    row = m_rows - 1;
    s = StretchOfRow(row);
    if (!s) return m_text.Size();
  }
  const QTextLine line = LayoutFor(*s).lineAt(static_cast<int>(row - s->firstRow));
  qsizetype column = s->start + line.xToCursor(x);
  // A click past a wrapped row's end lands before the next row's first character, in this row.
  const qsizetype end = RowEnd(row);
  // If rows start at 0 and 40, a click far right in the first gives 40, which RowOf would put in
  // the second row; 39 stays in the first.
  if (end < m_text.Size() && column >= end && end > RowStart(row)) column = end - 1;
  return column;
}

qsizetype TextLineLayout::VisualStep(qsizetype column, bool right) {
  column = std::clamp<qsizetype>(column, 0, m_text.Size());
  Stretch& s = StretchOfColumn(column);
  const int rel = static_cast<int>(column - s.start);
  QTextLayout& layout = LayoutFor(s);
  const int to = right ? layout.rightCursorPosition(rel) : layout.leftCursorPosition(rel);
  // An unchanged position means the layout, which knows only this stretch's text, has no further
  // place that way.
  if (to != rel) {
    const qsizetype at = s.start + to;
    // Past the stretch's kept rows is the next stretch's business.
    if (at <= s.end || Complete()) return at;
  }
  // The stretch's edge: the next stretch's first place, or the previous one's last.
  if (right ? column < m_text.Size() && &s != &m_stretches.back() : &s != &m_stretches.front()) {
    // The stretches lie side by side in the vector, so the next one is one address on.
    return right ? (&s + 1)->start : std::max<qsizetype>(0, s.start - 1);
  }
  return -1;
}

void TextLineLayout::Draw(QPainter& painter, QPointF top, qsizetype firstRow, qsizetype count,
                          const QVector<QTextLayout::FormatRange>& selections) {
  for (qsizetype row = firstRow; row < firstRow + count;) {
    Stretch* s = StretchOfRow(row);
    if (!s) break;
    // The stretch's rows are placed from its own first row; shift them to where they show.
    const QPointF origin(top.x(), top.y() + (s->firstRow - firstRow) * m_rowHeight);
    QTextLayout& layout = LayoutFor(*s);
    QVector<QTextLayout::FormatRange> own;
    for (const QTextLayout::FormatRange& r : selections) {
      const qsizetype from = std::max<qsizetype>(r.start, s->start);
      const qsizetype to = std::min<qsizetype>(r.start + r.length, s->start + s->length);
      // A selection across stretches is cut for each: columns 4000 to 4100 become 0 to 30 in a
      // stretch that starts at 4070. Empty ranges pass too, as long as they touch the stretch.
      if (to > from || (r.length == 0 && r.start >= s->start && r.start <= s->start + s->length))
        own.append({static_cast<int>(from - s->start), static_cast<int>(std::max<qsizetype>(0, to - from)), r.format});
    }
    const qsizetype shownFirst = row - s->firstRow;
    const qsizetype shownLast = std::min<qsizetype>(s->rows, firstRow + count - s->firstRow);
    // Limits the rows, not the width. It also keeps out the extra last row, which the next stretch
    // draws as its first.
    const QRectF clip(origin.x() - 1e6, origin.y() + shownFirst * m_rowHeight, 2e6, (shownLast - shownFirst) * m_rowHeight);
    layout.draw(&painter, origin, own, clip);
    row = s->firstRow + s->rows;
  }
}

std::vector<qsizetype> TextLineLayout::RowStarts() {
  std::vector<qsizetype> starts;
  // Lays out the whole line first, so the RowStart calls below only look up.
  const qsizetype rows = Rows();
  for (qsizetype r = 0; r < rows; ++r) starts.push_back(RowStart(r));
  return starts;
}
