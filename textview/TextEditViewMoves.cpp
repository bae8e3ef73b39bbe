/*
 * Maps points, rows, characters and words to offsets in the text, and moves the caret by them. A
 * selection is the span between m_anchor and m_caret, in either order, and is empty when they are
 * equal. Key presses compute a target offset and hand it to MoveCaret, which clamps it, scrolls it
 * into view and reports the change. Editing keys go on to EraseTo or ReplaceSelection. Columns
 * count from the start of a line, so line start plus column gives an offset.
 */
#include "textview/TextEditView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

#include "textview/TextLineLayout.h"

// Places in the text (by point, row, character and word), moving the caret and the selection,
// and the keys that do it.

namespace {

// A key that belongs to the menus although it would type a letter (Alt+letter; AltGr is not Alt).
bool IsAltLetter(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers();
  // Ctrl+Alt is let through, since that is how AltGr arrives on Windows; keyPressEvent then types
  // its character.
  if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::KeypadModifier))) return false;
  const QString text = e.text();
  return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

// Walks row by row from the top of the view (m_topLine, m_topRow) to the row under the point, then
// asks that line's layout for the column. Points above or below the view work too, which dragging
// out of it relies on.
qsizetype TextEditView::OffsetAt(QPoint point) {
  const qreal rowHeight = RowHeight();
  // Rounding down matters above the view: with rows 20 high, y = -5 gives row -1, where a plain
  // cast would give 0.
  qsizetype rows = static_cast<qsizetype>(std::floor(point.y() / rowHeight));
  qsizetype line = m_topLine, row = m_topRow;
  const qsizetype lines = m_model->Text().LineCount();
  if (rows < 0) {
    // Above the view: the rows above the top.
    qsizetype target = rows;
    while (target < 0) {
      if (row > 0) {
        --row;
      } else if (line > 0) {
        --line;
        row = LayoutOf(line).Rows() - 1;
      } else {
        // At the very first row there is nothing further up, so the point counts as being on that
        // row.
        break;
      }
      ++target;
    }
  } else {
    while (rows > 0) {
      TextLineLayout& layout = LayoutOf(line);
      if (layout.HasRow(row + rows)) {
        row += rows;
        break;
      }
      const qsizetype inLine = layout.Rows();
      if (line + 1 >= lines) {
        row = inLine - 1;
        return m_model->Text().Length();
      }
      // Take off the rows this line still had. From row 2 of a line of 5 rows, going 4 down uses
      // up 3 and leaves 1, which is row 1 of the next line.
      rows -= inLine - row;
      ++line;
      row = 0;
    }
  }
  // The text starts 4 pixels in, as paintEvent draws it, and only unwrapped text scrolls sideways.
  const qreal x = point.x() - 4 + (m_wrap ? 0 : horizontalScrollBar()->value());
  return m_model->Text().LineStart(line) + LayoutOf(line).ColumnAt(row, x);
}

// Gives the start and end offsets of the row that holds the offset. A line's last row includes its
// line break, hence the + 1: a line at 10 with 5 characters ends at 16, or at 15 when the text
// stops there.
std::pair<qsizetype, qsizetype> TextEditView::RowAround(qsizetype offset) {
  const TextModelSnapshot& text = m_model->Text();
  const TextPosition p = text.PositionOf(std::clamp<qsizetype>(offset, 0, text.Length()));
  TextLineLayout& layout = LayoutOf(p.line);
  const qsizetype row = layout.RowOf(p.column);
  const qsizetype start = text.LineStart(p.line);
  const qsizetype end = layout.HasRow(row + 1) ? start + layout.RowStart(row + 1)
                                               : std::min(start + layout.Length() + 1, text.Length());
  return {start + layout.RowStart(row), end};
}

TextEditView::LinePart TextEditView::PartAround(qsizetype line, qsizetype column) const {
  // Characters and words end near where they begin: a few thousand columns either side are
  // enough, and a key in a line of a hundred megabytes copies no more than that.
  constexpr qsizetype kNear = 4096;
  const qsizetype length = m_model->Text().LineLength(line);
  const qsizetype from = std::max<qsizetype>(0, column - kNear);
  const qsizetype to = std::min(length, column + kNear);
  // from lets callers turn an index in the part back into a column, and toEnd tells the line's
  // real end from a mere cut. At column 10000 of 20000 the part runs from 5904 to 14096, and toEnd
  // is false.
  return {m_model->Text().LineText(line, from, to - from), from, to == length};
}

qsizetype TextEditView::NextCharacter(qsizetype offset) {
  const TextPosition p = m_model->Text().PositionOf(offset);
  const LinePart part = PartAround(p.line, p.column);
  const qsizetype column = p.column - part.from;
  // At the end of the line the next character is the line break, one offset long; at the end of
  // the text the offset stays.
  if (column >= part.text.size()) return std::min(offset + 1, m_model->Text().Length());
  QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, part.text);
  f.setPosition(column);
  const qsizetype next = f.toNextBoundary();
  // offset - column is where the part begins in the text, so adding a boundary found in the part
  // gives a text offset. The finder's -1 for no boundary becomes the part's end.
  return offset - column + (next < 0 ? part.text.size() : next);
}

qsizetype TextEditView::PreviousCharacter(qsizetype offset) {
  const TextPosition p = m_model->Text().PositionOf(offset);
  // The start of a line goes back over the line break before it, and offset 0 stays at 0.
  if (p.column == 0) return std::max<qsizetype>(offset - 1, 0);
  const LinePart part = PartAround(p.line, p.column);
  const qsizetype column = p.column - part.from;
  QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, part.text);
  f.setPosition(column);
  const qsizetype prev = f.toPreviousBoundary();
  return offset - column + std::max<qsizetype>(prev, 0);
}

qsizetype TextEditView::NextWord(qsizetype offset) {
  const TextPosition p = m_model->Text().PositionOf(offset);
  const LinePart part = PartAround(p.line, p.column);
  const qsizetype column = p.column - part.from;
  const QString& text = part.text;
  // Only at the line's true end does the move step over the break to the next line.
  if (column >= text.size() && part.toEnd) return std::min(offset + 1, m_model->Text().Length());
  // To the start of the next word, past the spaces after this one, or to the line's end.
  QTextBoundaryFinder f(QTextBoundaryFinder::Word, text);
  f.setPosition(column);
  qsizetype at = column;
  // In "foo bar" from 0, the boundary at 3 only ends a word and is skipped; 4 starts one and stops
  // the loop. It also stops at the part's end or when the finder returns -1.
  while ((at = f.toNextBoundary()) >= 0 && at < text.size() && !(f.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
  }
  return offset - column + (at < 0 ? text.size() : at);
}

qsizetype TextEditView::PreviousWord(qsizetype offset) {
  const TextPosition p = m_model->Text().PositionOf(offset);
  if (p.column == 0) return std::max<qsizetype>(offset - 1, 0);
  const LinePart part = PartAround(p.line, p.column);
  const qsizetype column = p.column - part.from;
  QTextBoundaryFinder f(QTextBoundaryFinder::Word, part.text);
  f.setPosition(column);
  qsizetype at = column;
  // Boundaries that do not start a word are passed over: in "foo bar", 7 goes to 4, and 4 goes
  // past 3 to 0.
  while ((at = f.toPreviousBoundary()) > 0 && !(f.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
  }
  return offset - column + std::max<qsizetype>(at, 0);
}

// Moves by rows on screen, so a wrapped line counts once for each of its rows. Going past the last
// row gives the end of the text, and going past the first gives 0.
qsizetype TextEditView::RowsAway(qsizetype offset, qsizetype rows) {
  TextPosition p = m_model->Text().PositionOf(offset);
  qsizetype row = LayoutOf(p.line).RowOf(p.column);
  // The x of the first vertical move is kept for the following ones, so the caret returns to its
  // column after crossing a short row. Negative means none is kept.
  if (m_preferredX < 0) m_preferredX = LayoutOf(p.line).XOf(p.column);
  const qsizetype lines = m_model->Text().LineCount();
  while (rows > 0) {
    if (LayoutOf(p.line).HasRow(row + 1)) {
      ++row;
    } else if (p.line + 1 < lines) {
      ++p.line;
      row = 0;
    } else {
      return m_model->Text().Length();
    }
    --rows;
  }
  while (rows < 0) {
    if (row > 0) {
      --row;
    } else if (p.line > 0) {
      --p.line;
      row = LayoutOf(p.line).Rows() - 1;
    } else {
      return 0;
    }
    ++rows;
  }
  return m_model->Text().LineStart(p.line) + LayoutOf(p.line).ColumnAt(row, m_preferredX);
}

// ---- the caret and the selection ------------------------------------------------------------

void TextEditView::MoveCaret(qsizetype offset, bool select, bool keepColumn) {
  // Vertical moves pass keepColumn to hold on to the x that RowsAway stored; other moves discard
  // it.
  if (!keepColumn) m_preferredX = -1;
  m_caret = std::clamp<qsizetype>(offset, 0, m_model->Text().Length());
  // The anchor follows the caret, which leaves the selection empty.
  if (!select) m_anchor = m_caret;
  RestartBlink();
  EnsureCursorVisible();
  if (select) CopyToSelectionClipboard();
  Changed();
}

void TextEditView::SetCursorPosition(qsizetype offset, bool keepAnchor) { MoveCaret(offset, keepAnchor); }

QString TextEditView::SelectedText() const {
  const qsizetype from = std::min(m_caret, m_anchor);
  // The caret may lie before the anchor, so the lower of the two is the start and the distance is
  // the length.
  return m_model->Text().Text(from, std::abs(m_caret - m_anchor));
}

void TextEditView::SelectAll() {
  m_anchor = 0;
  m_caret = m_model->Text().Length();
  CopyToSelectionClipboard();
  EnsureCursorVisible();
  Changed();
}

void TextEditView::SelectWordAt(qsizetype offset) {
  const TextPosition p = m_model->Text().PositionOf(offset);
  const LinePart part = PartAround(p.line, p.column);
  const qsizetype column = p.column - part.from;
  const QString& text = part.text;
  QTextBoundaryFinder f(QTextBoundaryFinder::Word, text);
  f.setPosition(column);
  qsizetype from = column, to = column;
  // Inside a word, or at its start, the whole word around the column is taken.
  if (!f.isAtBoundary() || (f.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
    to = f.toNextBoundary();
    // toNextBoundary() has moved the finder, so it goes back to the column before looking the
    // other way.
    f.setPosition(column);
    from = f.isAtBoundary() ? column : f.toPreviousBoundary();
  } else if (column > 0) {
    to = column;
    // Just after a word, that word is taken: at 3 in "foo bar" the selection is 0 to 3.
    from = f.toPreviousBoundary();
  }
  const qsizetype start = offset - column;
  m_anchor = start + std::max<qsizetype>(from, 0);
  // The finder gives -1 when it has no boundary, as in an empty line; the limits here then keep
  // the selection within the part.
  m_caret = start + (to < 0 ? text.size() : to);
  CopyToSelectionClipboard();
  Changed();
}

void TextEditView::SelectLineAt(qsizetype offset) {
  const qsizetype line = m_model->Text().LineOf(offset);
  m_anchor = m_model->Text().LineStart(line);
  // The line's end goes with it, as a triple click takes it.
  m_caret = std::min(m_anchor + m_model->Text().LineLength(line) + 1, m_model->Text().Length());
  CopyToSelectionClipboard();
  Changed();
}

// Returns true for a key it knows even if the command did nothing, such as Cut in a read-only
// view, so the key goes no further.
bool TextEditView::HandleShortcut(QKeyEvent* e) {
  if (e == QKeySequence::SelectAll) SelectAll();
  else if (e == QKeySequence::Copy) Copy();
  else if (e == QKeySequence::Cut) Cut();
  else if (e == QKeySequence::Paste) Paste();
  else if (e == QKeySequence::Undo) Undo();
  else if (e == QKeySequence::Redo) Redo();
  else return false;
  return true;
}

bool TextEditView::event(QEvent* e) {
  // The editing keys are the editor's own, even where a menu has them as shortcuts.
  if (e->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k == QKeySequence::SelectAll || k == QKeySequence::Copy || k == QKeySequence::Cut ||
        k == QKeySequence::Paste || k == QKeySequence::Undo || k == QKeySequence::Redo ||
        ((k->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier && !k->text().isEmpty() && k->text().at(0).isPrint())) {
      // Accepting the override makes Qt deliver the key to keyPressEvent instead of triggering a
      // shortcut. Plain and shifted printable keys are claimed as well, so that a one-letter
      // shortcut cannot stop typing.
      e->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(e);
}

bool TextEditView::focusNextPrevChild(bool next) {
  // Returning false leaves Tab to keyPressEvent, which types it. With Ctrl held, or in a read-only
  // view, Tab moves the focus as usual.
  if (!m_readOnly && !(QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) return false;
  return QAbstractScrollArea::focusNextPrevChild(next);
}

void TextEditView::keyPressEvent(QKeyEvent* e) {
  if (IsAltLetter(*e)) {
    e->ignore();
    return;
  }
  if (HandleShortcut(e)) return;
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  const TextPosition p = m_model->Text().PositionOf(m_caret);
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      // Left and right follow the line's direction on screen.
      TextLineLayout& layout = LayoutOf(p.line);
      const bool rtl = layout.RightToLeft();
      const bool right = e->key() == Qt::Key_Right;
      // Right is forward in a left-to-right line and backward in a right-to-left one; left is the
      // reverse.
      const bool forward = right != rtl;
      if (!shift && HasSelection() && !ctrl) {
        // A plain arrow with a selection drops it and puts the caret at the edge on that side,
        // without a further step.
        MoveCaret(forward ? std::max(m_caret, m_anchor) : std::min(m_caret, m_anchor), false);
      } else if (ctrl) {
        MoveCaret(forward ? NextWord(m_caret) : PreviousWord(m_caret), shift);
      } else {
        // As the line shows it: in a right-to-left run the right arrow goes back in the text.
        const qsizetype to = layout.VisualStep(p.column, right);
        // VisualStep gives a column in the line, or a negative number when it has none to offer;
        // the step then goes by characters in text order, which can cross into the next line.
        MoveCaret(to >= 0 ? m_caret - p.column + to : forward ? NextCharacter(m_caret) : PreviousCharacter(m_caret),
                  shift);
      }
      return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (ctrl) {
        ScrollRows(e->key() == Qt::Key_Up ? -1 : 1);
        return;
      }
      MoveCaret(RowsAway(m_caret, e->key() == Qt::Key_Up ? -1 : 1), shift, true);
      return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      // One row less than a screenful, so that a row stays in sight for orientation, and at least
      // one row in a very low view.
      const qsizetype rows = (e->key() == Qt::Key_PageUp ? -1 : 1) * std::max(1, VisibleRows() - 1);
      const qsizetype to = RowsAway(m_caret, rows);
      // The view scrolls by the same count as the caret before MoveCaret runs, so the caret keeps
      // its height on screen where the text allows it.
      ScrollRows(rows);
      MoveCaret(to, shift, true);
      return;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
      const bool home = e->key() == Qt::Key_Home;
      if (ctrl) {
        MoveCaret(home ? 0 : m_model->Text().Length(), shift);
        return;
      }
      TextLineLayout& layout = LayoutOf(p.line);
      const qsizetype row = layout.RowOf(p.column);
      qsizetype column = home ? layout.RowStart(row) : layout.RowEnd(row);
      // The end of a wrapped row is before the next row's first character.
      if (!home && layout.HasRow(row + 1) && column > layout.RowStart(row)) --column;
      MoveCaret(m_caret - p.column + column, shift);
      return;
    }
    default: break;
  }
  // The keys above only move or scroll and work in a read-only view; the keys below change the
  // text.
  if (m_readOnly) {
    e->ignore();
    return;
  }
  switch (e->key()) {
    case Qt::Key_Backspace:
      // Backspace takes one code point, two units for a surrogate pair, whereas Delete takes a
      // whole character as seen. After a letter with a combining accent, it removes the accent
      // alone.
      EraseTo(ctrl ? PreviousWord(m_caret) : std::max<qsizetype>(0, m_caret - (
                  m_caret >= 2 && m_model->Text().At(m_caret - 1).isLowSurrogate() &&
                  m_model->Text().At(m_caret - 2).isHighSurrogate() ? 2 : 1)),
              TextModel::EditKind::Erasing);
      return;
    case Qt::Key_Delete:
      if (shift && HasSelection()) {
        Cut();
        return;
      }
      EraseTo(ctrl ? NextWord(m_caret) : NextCharacter(m_caret), TextModel::EditKind::Erasing);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ReplaceSelection(QStringLiteral("\n"), TextModel::EditKind::Other);
      return;
    case Qt::Key_Escape:
      // The editor has no use for Escape and passes it on, so that a dialog around it can close.
      e->ignore();
      return;
    default: break;
  }
  const QString text = e->text();
  // Ctrl+Alt is AltGr on Windows, which types.
  const bool altGr = ctrl && (e->modifiers() & Qt::AltModifier);
  // Tab is not printable and has to be named. Ctrl without Alt types nothing, which keeps
  // unhandled shortcuts out of the text.
  if (!text.isEmpty() && (text.at(0).isPrint() || text.at(0) == u'\t') && (!ctrl || altGr)) {
    ReplaceSelection(text, TextModel::EditKind::Typing);
    return;
  }
  e->ignore();
}
