/*
 * Answers Qt's accessibility calls about a TextEditView by asking the view and its model each
 * time: no text, caret or selection is kept here, so nothing can go stale. Offsets are those of
 * the document, narrowed to the int that Qt uses. The queries at, before and after an offset rest
 * on Around(), which finds the stretch holding an offset; a neighbour is found by calling it again
 * from that stretch's edge. Edits select a range in the view and insert over it, so they share its
 * read-only state and its line end handling.
 */
#include "textview/TextEditAccessible.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "textview/TextEditView.h"

namespace {
QAccessibleInterface* Factory(const QString&, QObject* object) {
  // The view has no meta-object of its own: it is known by its type.
  if (auto* view = dynamic_cast<TextEditView*>(object)) return new TextEditAccessible(view);
  // Null lets Qt go on to its other factories, so other widgets keep their usual interfaces.
  return nullptr;
}
}  // namespace

TextEditAccessible::TextEditAccessible(TextEditView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

void TextEditAccessible::Install() {
  // Every view's constructor calls this; the static's initialiser runs once, so the factory is
  // registered once.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

// The cast is unchecked: it holds because the constructor takes nothing but a TextEditView.
TextEditView* TextEditAccessible::View() const { return static_cast<TextEditView*>(widget()); }

void* TextEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The result is a void pointer that Qt casts back to the interface it asked for. The bases lie
  // at different addresses within the object, so each needs its own static_cast; a plain `this`
  // would point at the wrong one.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextEditAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.multiLine = true;
  s.editable = !View()->IsReadOnly();
  s.readOnly = View()->IsReadOnly();
  s.selectableText = true;
  return s;
}

QString TextEditAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return View()->Model().Text().Text();
  return QAccessibleWidget::text(t);
}

// ---- text -----------------------------------------------------------------------------------

int TextEditAccessible::characterCount() const {
  return static_cast<int>(std::min<qsizetype>(View()->Model().Text().Length(), INT_MAX));
}

QString TextEditAccessible::text(int startOffset, int endOffset) const {
  // A negative end means the end of the text; an empty or reversed range then gives an empty
  // string.
  if (endOffset < 0) endOffset = characterCount();
  if (endOffset <= startOffset) return {};
  return View()->Model().Text().Text(startOffset, endOffset - startOffset);
}

int TextEditAccessible::cursorPosition() const { return static_cast<int>(View()->CursorPosition()); }

void TextEditAccessible::setCursorPosition(int position) { View()->SetCursorPosition(position); }

int TextEditAccessible::selectionCount() const { return View()->HasSelection() ? 1 : 0; }

void TextEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !View()->HasSelection()) return;
  *startOffset = static_cast<int>(std::min(View()->CursorPosition(), View()->Anchor()));
  *endOffset = static_cast<int>(std::max(View()->CursorPosition(), View()->Anchor()));
}

void TextEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TextEditAccessible::removeSelection(int selectionIndex) {
  // Setting the caret where it already is, without keeping the anchor, collapses the selection and
  // leaves the caret in place.
  if (selectionIndex == 0) View()->SetCursorPosition(View()->CursorPosition());
}

void TextEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  // The order matters: the first call puts caret and anchor at the start, the second moves only
  // the caret. With startOffset past endOffset the caret ends up before the anchor.
  View()->SetCursorPosition(startOffset);
  View()->SetCursorPosition(endOffset, true);
}

void TextEditAccessible::Around(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
  const TextModelSnapshot& text = View()->Model().Text();
  const qsizetype total = text.Length();
  if (type == QAccessible::NoBoundary) {
    *start = 0;
    *end = static_cast<int>(total);
    return;
  }
  const qsizetype at = std::clamp<qsizetype>(offset, 0, total);
  const qsizetype line = text.LineOf(at);
  const qsizetype lineStart = text.LineStart(line);
  const qsizetype lineLength = text.LineLength(line);
  if (type == QAccessible::LineBoundary) {
    // The row on screen, as a reader of the widget's own editors hears it when it goes down a
    // wrapped line: with the spaces where it wraps, and the line end after its last row.
    const auto [from, to] = View()->RowAround(at);
    *start = static_cast<int>(from);
    *end = static_cast<int>(to);
    return;
  }
  // In "ab\ncd", offset 1 gives [0, 3) with the line end, and offset 4 gives [3, 5): the last line
  // has no end, so the minimum stops at the text's length.
  if (type == QAccessible::ParagraphBoundary) {
    // A line with its end.
    *start = static_cast<int>(lineStart);
    *end = static_cast<int>(std::min(lineStart + lineLength + 1, total));
    return;
  }
  // At the very end of the text this gives an empty stretch, since there is no line end to take.
  if (at >= lineStart + lineLength) {
    // On a line end: the line end itself is the character (and the word) there.
    *start = static_cast<int>(at);
    *end = static_cast<int>(std::min(at + 1, total));
    return;
  }
  // Characters, words and sentences end near where they begin: the line a few thousand columns
  // either side is read (a reader asks on every move, and a line may be a hundred megabytes).
  constexpr qsizetype kNear = 4096;
  const qsizetype column = at - lineStart;
  const qsizetype partFrom = std::max<qsizetype>(0, column - kNear);
  const qsizetype partTo = std::min(lineLength, column + kNear);
  const QString lineText = text.LineText(line, partFrom, partTo - partFrom);
  const auto kind = type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                    : type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                        : QTextBoundaryFinder::Sentence;
  QTextBoundaryFinder f(kind, lineText);
  f.setPosition(column - partFrom);
  // toPreviousBoundary() always moves back, so an offset already on a boundary must be its own
  // start. By word in "one two", offset 4 is kept as the start, while offset 5 goes back to 4;
  // both end at 7.
  qsizetype from = f.isAtBoundary() ? column - partFrom : f.toPreviousBoundary();
  f.setPosition(column - partFrom);
  qsizetype to = f.toNextBoundary();
  // The finder returns -1 when it has no boundary further on; the edge of the part stands in.
  if (from < 0) from = 0;
  if (to < 0) to = lineText.size();
  *start = static_cast<int>(lineStart + partFrom + from);
  *end = static_cast<int>(lineStart + partFrom + to);
}

QString TextEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                         int* endOffset) const {
  Around(offset, type, startOffset, endOffset);
  return text(*startOffset, *endOffset);
}

QString TextEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                             int* endOffset) const {
  int start = 0, end = 0;
  Around(offset, type, &start, &end);
  if (start <= 0) {
    *startOffset = *endOffset = 0;
    return {};
  }
  // The unit just before this stretch belongs to the one sought. By word in "one two", offset 5
  // lies in [4, 7), so offset 3 is asked next and gives the space, [3, 4).
  Around(start - 1, type, startOffset, endOffset);
  return text(*startOffset, *endOffset);
}

QString TextEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                            int* endOffset) const {
  int start = 0, end = 0;
  Around(offset, type, &start, &end);
  if (end >= characterCount()) {
    *startOffset = *endOffset = characterCount();
    return {};
  }
  // The end is exclusive, so it is already the first offset of the next stretch and needs no step
  // of one.
  Around(end, type, startOffset, endOffset);
  return text(*startOffset, *endOffset);
}

QRect TextEditAccessible::characterRect(int offset) const {
  TextEditView* view = View();
  // RectAt() gives the caret's rectangle, so the width is set to the font's average, at least one
  // pixel, rather than measured for this character.
  QRect r = view->RectAt(offset);
  r.setWidth(std::max(1, view->fontMetrics().averageCharWidth()));
  return QRect(view->viewport()->mapToGlobal(r.topLeft()), r.size());
}

int TextEditAccessible::offsetAtPoint(const QPoint& point) const {
  TextEditView* view = View();
  const QPoint inside = view->viewport()->mapFromGlobal(point);
  // Without this check, a point over the scroll bars or outside the view would be matched to some
  // offset in the text.
  if (!view->viewport()->rect().contains(inside)) return -1;
  return static_cast<int>(view->OffsetAt(inside));
}

// This goes by way of the caret, so it also drops any selection; the end index is not used.
void TextEditAccessible::scrollToSubstring(int startIndex, int) { View()->SetCursorPosition(startIndex); }

QString TextEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // One font and colour for the whole text.
  *startOffset = 0;
  *endOffset = characterCount();
  Q_UNUSED(offset);
  const QFont f = View()->font();
  return QStringLiteral("font-family:\"%1\";font-size:%2pt;").arg(f.family()).arg(f.pointSize());
}

// ---- edits ----------------------------------------------------------------------------------

void TextEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, QString()); }

// The same offset twice selects nothing, so the text goes in without replacing any.
void TextEditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void TextEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  TextEditView* view = View();
  // Checked before the caret moves, so a refused edit leaves the selection as it was.
  if (view->IsReadOnly()) return;
  view->SetCursorPosition(startOffset);
  view->SetCursorPosition(endOffset, true);
  // InsertText() replaces the selection just made and puts the caret after the new text: replacing
  // [2, 5) with "x" leaves it at 3. An empty text just deletes the range.
  view->InsertText(text);
}
