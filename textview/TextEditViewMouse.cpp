/*
 * Turns mouse and drop events into caret moves, selections and insertions, with OffsetAt mapping
 * each point to a text offset. A left press sets m_dragging, moves extend the selection while it
 * is set, and the release clears it. A double click starts the m_tripleClick timer, which decides
 * whether the next press selects a line.
 */
#include "textview/TextEditView.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

// The mouse: clicks, double and triple clicks and drags select; the middle button pastes X11's
// selection; the wheel scrolls; dropped text is typed in, dropped files are refused.

bool TextEditView::DropsText(const QMimeData* data) const {
  if (m_readOnly || !data || !data->hasText()) return false;
  // Files dropped on the editor are neither opened nor typed in as their names.
  if (data->hasUrls()) {
    const QList<QUrl> urls = data->urls();
    // One URL that is not a local file is enough for the text to be taken: a web link dragged from
    // a browser goes in as its text.
    if (std::all_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); })) return false;
  }
  return true;
}

void TextEditView::dragEnterEvent(QDragEnterEvent* e) {
  if (DropsText(e->mimeData())) e->acceptProposedAction();
  else e->ignore();
}

void TextEditView::dragMoveEvent(QDragMoveEvent* e) {
  if (DropsText(e->mimeData())) e->acceptProposedAction();
  else e->ignore();
}

void TextEditView::dropEvent(QDropEvent* e) {
  if (!DropsText(e->mimeData())) {
    e->ignore();
    return;
  }
  // Dropping the old selection first makes the text go in at the drop point instead of replacing
  // what was selected.
  MoveCaret(OffsetAt(e->position().toPoint()), false);
  ReplaceSelection(e->mimeData()->text(), TextModel::EditKind::Other);
  e->acceptProposedAction();
  setFocus();
}

void TextEditView::mousePressEvent(QMouseEvent* e) {
  const qsizetype at = OffsetAt(e->position().toPoint());
  if (e->button() == Qt::MiddleButton) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!m_readOnly && clipboard->supportsSelection()) {
      // Without selecting, MoveCaret does not write to the selection clipboard, so the text about
      // to be pasted is still there.
      MoveCaret(at, false);
      ReplaceSelection(clipboard->text(QClipboard::Selection), TextModel::EditKind::Other);
    }
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  // A third press counts only while the timer runs and close to the double click's point;
  // otherwise it is an ordinary click.
  if (m_tripleClick.isActive() &&
      (e->position().toPoint() - m_tripleClickPoint).manhattanLength() < QApplication::startDragDistance()) {
    m_tripleClick.stop();
    SelectLineAt(at);
    m_dragging = false;
    return;
  }
  m_selectingWords = false;
  m_dragging = true;
  MoveCaret(at, e->modifiers() & Qt::ShiftModifier);
}

void TextEditView::mouseMoveEvent(QMouseEvent* e) {
  if (!m_dragging || !(e->buttons() & Qt::LeftButton)) return;
  MoveCaret(OffsetAt(e->position().toPoint()), true);
}

void TextEditView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    m_dragging = false;
    CopyToSelectionClipboard();
  }
}

void TextEditView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  SelectWordAt(OffsetAt(e->position().toPoint()));
  // Without this, a small movement before the release would pull the selected word's end to the
  // pointer.
  m_dragging = false;
  m_tripleClickPoint = e->position().toPoint();
  m_tripleClick.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
}

void TextEditView::wheelEvent(QWheelEvent* e) {
  const int steps = e->angleDelta().y() / 40;  // three rows a notch
  // A positive delta means the wheel turned away from the user, which goes up the text, hence the
  // minus.
  if (steps != 0) ScrollRows(-steps);
  else QAbstractScrollArea::wheelEvent(e);
  e->accept();
}
