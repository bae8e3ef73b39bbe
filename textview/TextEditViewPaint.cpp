/*
 * Draws the rows from m_topLine and m_topRow down to the bottom of the viewport, then the caret or
 * the input method's composition over them. RectAt finds a place on screen by counting rows from
 * that same top, and EnsureCursorVisible shifts the top when the caret has left the view. Lines
 * are measured only as far as the screen needs, because one line may be enormous. The m_blink
 * timer toggles m_caretShown while the view has focus.
 */
#include "textview/TextEditView.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>

#include "textview/TextLineLayout.h"

// Painting the rows on screen and the caret, and keeping the caret in view; the caret's blink.

void TextEditView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QPalette& pal = palette();
  painter.setPen(pal.color(QPalette::Text));
  const qreal rowHeight = RowHeight();
  // OffsetAt undoes this same shift, so a change to the margin here has to be made there and in
  // RectAt too.
  const qreal x = 4 - (m_wrap ? 0 : horizontalScrollBar()->value());
  const qsizetype lines = m_model->Text().LineCount();
  const qsizetype selFrom = std::min(m_caret, m_anchor), selTo = std::max(m_caret, m_anchor);
  const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
  qreal y = 0;
  qsizetype row = m_topRow;
  // Only the top line can start at a later row; the loop sets row back to 0 for the lines after
  // it.
  for (qsizetype line = m_topLine; line < lines && y < viewport()->height(); ++line, row = 0) {
    TextLineLayout& layout = LayoutOf(line);
    const qsizetype start = m_model->Text().LineStart(line);
    QVector<QTextLayout::FormatRange> selections;
    if (selTo > start && selFrom <= start + layout.Length()) {
      QTextLayout::FormatRange r;
      r.start = static_cast<int>(std::max(selFrom, start) - start);
      // The range counts from the line's start and is cut at its end. For a line at 100 with 20
      // characters and a selection from 110 to 150, it starts at 10 and is 10 long.
      r.length = static_cast<int>(std::min(selTo, start + layout.Length()) - start - r.start);
      r.format.setBackground(pal.brush(group, QPalette::Highlight));
      r.format.setForeground(pal.brush(group, QPalette::HighlightedText));
      selections.append(r);
    }
    // Only the rows that show are laid out, in a long line too.
    const qsizetype want = static_cast<qsizetype>((viewport()->height() - y) / rowHeight) + 1;
    layout.Draw(painter, QPointF(x, y), row, want, selections);
    // Read after Draw, which may have laid out more rows. Counting at least one below makes y grow
    // on each pass.
    const qsizetype rows = std::min(want, layout.RowsKnown() - row);
    y += std::max<qsizetype>(rows, 1) * rowHeight;
  }
  // A composition shows in either phase of the blink, while the plain caret only shows when
  // m_caretShown is set.
  if (hasFocus() && (m_caretShown || !m_preedit.isEmpty())) {
    const QRect caret = CursorRect();
    if (!m_preedit.isEmpty()) {
      // What the input method is composing shows at the caret, underlined, before it is typed.
      QTextLayout pre(m_preedit, font());
      pre.beginLayout();
      QTextLine l = pre.createLine();
      // A width this large keeps the composition on one line, so its natural width is the width of
      // the box.
      l.setLineWidth(1e6);
      pre.endLayout();
      const QRectF box(caret.left(), caret.top(), l.naturalTextWidth(), rowHeight);
      painter.fillRect(box, pal.base());
      QFont underlined = font();
      underlined.setUnderline(true);
      painter.setFont(underlined);
      painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, m_preedit);
    } else if (!m_readOnly) {
      painter.fillRect(caret, pal.color(QPalette::Text));
    }
  }
}

QRect TextEditView::RectAt(qsizetype offset) {
  const TextPosition p = m_model->Text().PositionOf(offset);
  TextLineLayout& layout = LayoutOf(p.line);
  const qsizetype row = layout.RowOf(p.column);
  // Rows from the top of the view to the caret's (negative when it is above).
  qsizetype rows = 0;
  if (p.line < m_topLine || (p.line == m_topLine && row < m_topRow)) {
    // Any place above the view gets -1, just off the top edge; how far above is not counted.
    rows = -1;
  } else {
    // Counting stops a little past the last visible row, so a place far below gets a row off
    // screen rather than its exact one.
    const qsizetype visible = VisibleRows() + 1;
    for (qsizetype l = m_topLine; l < p.line && rows <= visible; ++l)
      rows += l == m_topLine ? LayoutOf(l).RowsUpTo(m_topRow + visible) - m_topRow : LayoutOf(l).RowsUpTo(visible);
    rows += p.line == m_topLine ? row - m_topRow : row;
  }
  const qreal x = 4 + layout.XOf(p.column) - (m_wrap ? 0 : horizontalScrollBar()->value());
  return QRect(static_cast<int>(x), static_cast<int>(rows * RowHeight()), 1, static_cast<int>(RowHeight()));
}

void TextEditView::EnsureCursorVisible() {
  const TextPosition p = m_model->Text().PositionOf(m_caret);
  TextLineLayout& layout = LayoutOf(p.line);
  const qsizetype row = layout.RowOf(p.column);
  // A caret above the view becomes the top row, which is the smallest scroll that shows it.
  if (p.line < m_topLine || (p.line == m_topLine && row < m_topRow)) {
    m_topLine = p.line;
    m_topRow = row;
  } else {
    // Is it within the rows on screen? Count no further than the screen.
    const qsizetype visible = VisibleRows();
    qsizetype rows = 0;
    for (qsizetype l = m_topLine; l < p.line && rows < visible; ++l)
      rows += l == m_topLine ? LayoutOf(l).RowsUpTo(m_topRow + visible) - m_topRow : LayoutOf(l).RowsUpTo(visible);
    if (rows < visible) rows += p.line == m_topLine ? row - m_topRow : row;
    if (rows >= visible) {
      // It goes at the bottom: the top is that many rows back from it.
      m_topLine = p.line;
      m_topRow = row;
      // From the caret's row, going back visible - 1 rows makes it the last full one: with 30
      // visible, the top is 29 rows higher.
      ScrollRows(-(visible - 1));
    }
  }
  if (!m_wrap) {
    QScrollBar* h = horizontalScrollBar();
    // The bars are updated before setValue, which limits the value to the range the bar has at
    // that time.
    UpdateScrollBars();
    const int x = static_cast<int>(layout.XOf(p.column));
    // Some room is left beyond the caret. In a view 400 wide scrolled to 0, x = 500 is past 388,
    // so the bar goes to 124 and the caret has 24 pixels less the margin to its right.
    if (x < h->value()) h->setValue(std::max(0, x - 8));
    else if (x > h->value() + viewport()->width() - 12) h->setValue(x - viewport()->width() + 24);
  }
  UpdateScrollBars();
  viewport()->update();
}

void TextEditView::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  RestartBlink();
  viewport()->update();
}

void TextEditView::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  // An unfocused view draws no caret, so its timer need not run.
  m_blink.stop();
  viewport()->update();
}

void TextEditView::RestartBlink() {
  // Each move starts with the caret showing, so it stays visible while a key is held down.
  m_caretShown = true;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  // The flash time covers a full cycle of on and off: 1000 ms means a toggle every 500. Zero or
  // less means no blinking, and the caret stays on.
  if (flash > 0 && hasFocus()) m_blink.start(flash / 2, this);
  else m_blink.stop();
}

void TextEditView::timerEvent(QTimerEvent* e) {
  if (e->timerId() == m_blink.timerId()) {
    m_caretShown = !m_caretShown;
    // Only the caret's surroundings are repainted, one pixel wider on each side than its
    // rectangle.
    viewport()->update(CursorRect().adjusted(-1, 0, 1, 0));
  } else if (e->timerId() == m_tripleClick.timerId()) {
    // The timer would fire again and again, so it is stopped here; the time for a third click is
    // over.
    m_tripleClick.stop();
  }
  QAbstractScrollArea::timerEvent(e);
}

void TextEditView::changeEvent(QEvent* e) {
  QAbstractScrollArea::changeEvent(e);
  // Stored layouts hold positions measured with the old font or direction, while a new palette
  // needs only a repaint.
  if (e->type() == QEvent::FontChange || e->type() == QEvent::LayoutDirectionChange) ForgetLayouts();
  if (e->type() == QEvent::PaletteChange) viewport()->update();
}
