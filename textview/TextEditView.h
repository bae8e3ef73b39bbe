// A plain-text editor on QAbstractScrollArea over a TextModel: it lays out with QTextLayout
// only the lines it shows (TextLineLayout, kept for the lines on screen), and a long line is
// one line, wrapped as a whole. The vertical scroll bar counts lines; the wheel and the keys
// scroll by rows, within a long line too.
//
// It gives what a plain-text editor is expected to: a caret and a selection moved by mouse and
// keys (characters, words, rows, pages, the whole text; Shift to select; double and triple
// click for a word and a line), the clipboard and the X11 selection, undo and redo through the
// model's steps, the standard context menu, input methods, tab stops, the palette, right-to-left
// and mixed lines, and a read-only state. Text dropped on it is typed in; files are refused.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "textmodel/TextModel.h"

class QMenu;
class QMimeData;
class TextLineLayout;

class TextEditView : public QAbstractScrollArea, private TextModelListener {
 public:
  explicit TextEditView(QWidget* parent = nullptr);
  ~TextEditView() override;

  TextModel& Model() { return *m_model; }
  const TextModel& Model() const { return *m_model; }

  // Where the caret, the selection and the view stand in the text.
  struct Place {
    qsizetype caret = 0, anchor = 0, topLine = 0, topRow = 0;
  };
  Place CurrentPlace() const { return {m_caret, m_anchor, m_topLine, m_topRow}; }
  void RestorePlace(const Place& place);
  // Shows another model (a file that is being loaded, say, shown as it comes in) and hands back
  // the one shown before, as it was: its text, undo steps and saved state. Its place is
  // CurrentPlace() taken before; the new one starts at its beginning.
  std::unique_ptr<TextModel> SwapModel(std::unique_ptr<TextModel> model);
  // Listeners of whichever model the view shows: they move with the view to a model swapped in
  // and are told of it then (OnTextReset, its saved state, its undo and redo), so the title, the
  // commands and the recovery copy follow the text the user sees.
  void AddTextListener(TextModelListener* listener);
  void RemoveTextListener(TextModelListener* listener);

  // Without wrapping a line is one row, and the horizontal scroll bar shows when it is wider.
  void SetWordWrap(bool wrap);
  bool WordWrap() const { return m_wrap; }
  void SetReadOnly(bool readOnly);
  bool IsReadOnly() const { return m_readOnly; }
  void SetTabStopDistance(qreal pixels);
  qreal TabStopDistance() const { return m_tabStop; }

  // The caret and the other end of the selection, as offsets into the model's text.
  qsizetype CursorPosition() const { return m_caret; }
  qsizetype Anchor() const { return m_anchor; }
  void SetCursorPosition(qsizetype offset, bool keepAnchor = false);
  bool HasSelection() const { return m_caret != m_anchor; }
  // The selection, line ends as '\n'.
  QString SelectedText() const;
  void SelectAll();

  // The editing commands; those that change the text do nothing while it is read-only.
  void Undo();
  void Redo();
  void Cut();
  void Copy() const;
  void Paste();
  void DeleteSelection();
  // Puts text in place of the selection as if typed or pasted: each of its line breaks (CR LF,
  // LF, CR, paragraph separator) becomes the text's usual line end.
  void InsertText(const QString& text, TextModel::EditKind kind = TextModel::EditKind::Other);

  // The caret's rectangle in the viewport, the rectangle the caret would have at an offset, and
  // the first line shown.
  QRect CursorRect() { return RectAt(m_caret); }
  QRect RectAt(qsizetype offset);
  qsizetype FirstVisibleLine() const { return m_topLine; }
  void EnsureCursorVisible();
  // Where a point of the viewport falls in the text.
  qsizetype OffsetAt(QPoint point);
  // The row on screen that holds an offset (the later one where two meet): where it starts, and
  // where the next one starts; the last row of a line takes the line end with it.
  std::pair<qsizetype, qsizetype> RowAround(qsizetype offset);
  // The standard context menu for the text (the caller owns it); while the text can be edited it
  // ends with Qt's "Insert Unicode control character" submenu.
  QMenu* CreateContextMenu();

  // What input methods ask: the caret's rectangle, the line around it, where in it the caret is.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  // Calls fn whenever the caret or the selection moved, or the text changed, until the owner
  // is gone (the frame's command states, say).
  void WatchCursor(QObject* owner, std::function<void()> fn);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool event(QEvent* e) override;
  // Tab types a tab; Ctrl+Tab leaves the editor.
  bool focusNextPrevChild(bool next) override;

 private:
  void OnTextChanged(const TextChange& change) override;
  void OnTextReset() override;

  TextLineLayout& LayoutOf(qsizetype line);
  void ForgetLayouts();
  qreal WrapWidth() const;
  qreal RowHeight() const;
  int VisibleRows() const;
  void UpdateScrollBars();
  // Moves the top of the view by rows (negative: up).
  void ScrollRows(qsizetype rows);
  // The text of a line near a column (from `from`; toEnd: to the line's end).
  struct LinePart {
    QString text;
    qsizetype from = 0;
    bool toEnd = false;
  };
  LinePart PartAround(qsizetype line, qsizetype column) const;
  // The next and previous places the caret can stop at, by character and by word.
  qsizetype NextCharacter(qsizetype offset);
  qsizetype PreviousCharacter(qsizetype offset);
  qsizetype NextWord(qsizetype offset);
  qsizetype PreviousWord(qsizetype offset);
  // The offset a row up or down (rows may be negative), keeping the caret's column on screen.
  qsizetype RowsAway(qsizetype offset, qsizetype rows);
  void MoveCaret(qsizetype offset, bool select, bool keepColumn = false);
  void SelectWordAt(qsizetype offset);
  void SelectLineAt(qsizetype offset);
  void ReplaceSelection(const QString& text, TextModel::EditKind kind);
  void EraseTo(qsizetype other, TextModel::EditKind kind);
  void CopyToSelectionClipboard() const;
  QMenu* CreateControlCharacterMenu(QWidget* parent);
  // Whether a drop of this would be taken: text, but not files (nor anything while read-only).
  bool DropsText(const QMimeData* data) const;
  bool HandleShortcut(QKeyEvent* e);
  void Changed();
  void RestartBlink();

  std::unique_ptr<TextModel> m_model;
  std::vector<TextModelListener*> m_textListeners;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_cursorWatchers;
  bool m_wrap = true;
  bool m_readOnly = false;
  qreal m_tabStop = 80;
  qsizetype m_caret = 0;
  qsizetype m_anchor = 0;
  qreal m_preferredX = -1;  // the column kept by up and down, while they go on
  qsizetype m_topLine = 0;
  qsizetype m_topRow = 0;
  bool m_settingScrollBar = false;
  std::unordered_map<qsizetype, std::unique_ptr<TextLineLayout>> m_layouts;
  QString m_preedit;
  bool m_caretShown = true;
  QBasicTimer m_blink;
  QBasicTimer m_tripleClick;
  QPoint m_tripleClickPoint;
  bool m_selectingWords = false;
  bool m_dragging = false;
};
