#include "textview/TextEditView.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

#include "files/TextCodec.h"
#include "textview/TextEditAccessible.h"
#include "textview/TextLineLayout.h"

namespace {

// Lines laid out are kept while they are near the screen; past this many the rest go.
constexpr std::size_t kKeptLayouts = 400;

// A key that belongs to the menus although it would type a letter (Alt+letter; AltGr is not Alt).
bool IsAltLetter(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers();
  if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::KeypadModifier))) return false;
  const QString text = e.text();
  return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

TextEditView::TextEditView(QWidget* parent) : QAbstractScrollArea(parent), m_model(std::make_unique<TextModel>()) {
  TextEditAccessible::Install();
  m_model->AddListener(this);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // Dropped text is typed in where it is dropped; files are refused (DropsText).
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  m_tabStop = QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')) * 8;
  verticalScrollBar()->setSingleStep(1);
  UpdateScrollBars();
}

TextEditView::~TextEditView() { m_model->RemoveListener(this); }

std::unique_ptr<TextModel> TextEditView::SwapModel(std::unique_ptr<TextModel> model) {
  if (!model) model = std::make_unique<TextModel>();
  m_model->RemoveListener(this);
  for (TextModelListener* l : m_textListeners) m_model->RemoveListener(l);
  std::swap(m_model, model);
  m_model->AddListener(this);
  for (TextModelListener* l : m_textListeners) m_model->AddListener(l);
  OnTextReset();
  for (TextModelListener* l : std::vector<TextModelListener*>(m_textListeners)) {
    l->OnTextReset();
    l->OnCleanChanged(m_model->IsClean());
    l->OnUndoRedoChanged(m_model->CanUndo(), m_model->CanRedo());
  }
  return model;
}

void TextEditView::WatchCursor(QObject* owner, std::function<void()> fn) {
  m_cursorWatchers.emplace_back(owner, std::move(fn));
}

void TextEditView::AddTextListener(TextModelListener* listener) {
  m_textListeners.push_back(listener);
  m_model->AddListener(listener);
}

void TextEditView::RemoveTextListener(TextModelListener* listener) {
  m_textListeners.erase(std::remove(m_textListeners.begin(), m_textListeners.end(), listener), m_textListeners.end());
  m_model->RemoveListener(listener);
}

void TextEditView::RestorePlace(const Place& place) {
  const qsizetype length = m_model->Text().Length();
  m_anchor = std::clamp<qsizetype>(place.anchor, 0, length);
  m_caret = std::clamp<qsizetype>(place.caret, 0, length);
  m_topLine = std::clamp<qsizetype>(place.topLine, 0, m_model->Text().LineCount() - 1);
  m_topRow = LayoutOf(m_topLine).HasRow(place.topRow) ? place.topRow : 0;
  m_preferredX = -1;
  UpdateScrollBars();
  Changed();
}

// ---- settings -------------------------------------------------------------------------------

void TextEditView::SetWordWrap(bool wrap) {
  if (m_wrap == wrap) return;
  m_wrap = wrap;
  setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  horizontalScrollBar()->setValue(0);
  m_topRow = 0;
  ForgetLayouts();
}

void TextEditView::SetReadOnly(bool readOnly) {
  m_readOnly = readOnly;
  setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
  viewport()->update();
}

void TextEditView::SetTabStopDistance(qreal pixels) {
  m_tabStop = std::max<qreal>(1, pixels);
  ForgetLayouts();
}

// ---- layout ---------------------------------------------------------------------------------

qreal TextEditView::WrapWidth() const { return std::max(8, viewport()->width() - 8); }

qreal TextEditView::RowHeight() const { return std::ceil(QFontMetricsF(font()).height()); }

int TextEditView::VisibleRows() const {
  return std::max(1, static_cast<int>(viewport()->height() / RowHeight()));
}

TextLineLayout& TextEditView::LayoutOf(qsizetype line) {
  auto it = m_layouts.find(line);
  if (it != m_layouts.end()) return *it->second;
  if (m_layouts.size() > kKeptLayouts) {
    // Keep what is near the top of the view and near the caret.
    const qsizetype caretLine = m_model->Text().LineOf(m_caret);
    for (auto i = m_layouts.begin(); i != m_layouts.end();) {
      const qsizetype l = i->first;
      const bool near = (l >= m_topLine - 8 && l <= m_topLine + VisibleRows() + 8) || std::abs(l - caretLine) <= 2;
      i = near ? std::next(i) : m_layouts.erase(i);
    }
  }
  QTextOption option;
  option.setWrapMode(m_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  option.setTabStopDistance(m_tabStop);
  // Each line takes the direction of its first strong character, and a right-to-left one aligns
  // to the right, as in the widget's documents.
  option.setTextDirection(Qt::LayoutDirectionAuto);
  QString text = m_model->Text().Line(line);
  // QTextLayout keeps a plain left alignment left in a right-to-left line; the widget's documents
  // turn it to the right edge. Unwrapped lines have no edge to go to.
  if (m_wrap && text.isRightToLeft()) option.setAlignment(Qt::AlignRight);
  auto layout = std::make_unique<TextLineLayout>(std::move(text), font(), option, WrapWidth());
  return *m_layouts.emplace(line, std::move(layout)).first->second;
}

void TextEditView::ForgetLayouts() {
  m_layouts.clear();
  UpdateScrollBars();
  viewport()->update();
}

void TextEditView::UpdateScrollBars() {
  m_settingScrollBar = true;
  QScrollBar* v = verticalScrollBar();
  v->setRange(0, static_cast<int>(std::min<qsizetype>(m_model->Text().LineCount() - 1, INT_MAX)));
  v->setPageStep(VisibleRows());
  m_topLine = std::clamp<qsizetype>(m_topLine, 0, m_model->Text().LineCount() - 1);
  v->setValue(static_cast<int>(m_topLine));
  if (!m_wrap) {
    qreal widest = 0;
    for (const auto& [line, layout] : m_layouts) widest = std::max(widest, layout->NaturalWidth());
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, static_cast<int>(std::ceil(widest)) + 8 - viewport()->width()));
    h->setPageStep(viewport()->width());
  }
  m_settingScrollBar = false;
}

void TextEditView::scrollContentsBy(int, int) {
  if (!m_settingScrollBar) {
    const qsizetype line = verticalScrollBar()->value();
    if (line != m_topLine) {
      m_topLine = line;
      m_topRow = 0;
    }
  }
  viewport()->update();
}

void TextEditView::ScrollRows(qsizetype rows) {
  const qsizetype last = m_model->Text().LineCount() - 1;
  while (rows > 0) {
    TextLineLayout& layout = LayoutOf(m_topLine);
    if (layout.HasRow(m_topRow + rows)) {
      m_topRow += rows;
      break;
    }
    const qsizetype inLine = layout.Rows();
    if (m_topLine >= last) {
      m_topRow = inLine - 1;
      break;
    }
    rows -= inLine - m_topRow;
    ++m_topLine;
    m_topRow = 0;
  }
  while (rows < 0) {
    if (m_topRow + rows >= 0) {
      m_topRow += rows;
      break;
    }
    if (m_topLine == 0) {
      m_topRow = 0;
      break;
    }
    rows += m_topRow + 1;
    --m_topLine;
    m_topRow = LayoutOf(m_topLine).Rows() - 1;
  }
  UpdateScrollBars();
  viewport()->update();
}

void TextEditView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  if (e->size().width() != e->oldSize().width()) {
    // Rows depend on the width: only the lines on screen are laid out again, when painted.
    const qsizetype column = m_topRow > 0 ? LayoutOf(m_topLine).RowStart(m_topRow) : 0;
    m_layouts.clear();
    m_topRow = column > 0 ? LayoutOf(m_topLine).RowOf(column) : 0;
  }
  UpdateScrollBars();
}

// ---- painting -------------------------------------------------------------------------------

void TextEditView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QPalette& pal = palette();
  painter.setPen(pal.color(QPalette::Text));
  const qreal rowHeight = RowHeight();
  const qreal x = 4 - (m_wrap ? 0 : horizontalScrollBar()->value());
  const qsizetype lines = m_model->Text().LineCount();
  const qsizetype selFrom = std::min(m_caret, m_anchor), selTo = std::max(m_caret, m_anchor);
  const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
  qreal y = 0;
  qsizetype row = m_topRow;
  for (qsizetype line = m_topLine; line < lines && y < viewport()->height(); ++line, row = 0) {
    TextLineLayout& layout = LayoutOf(line);
    const qsizetype start = m_model->Text().LineStart(line);
    QVector<QTextLayout::FormatRange> selections;
    if (selTo > start && selFrom <= start + layout.Length()) {
      QTextLayout::FormatRange r;
      r.start = static_cast<int>(std::max(selFrom, start) - start);
      r.length = static_cast<int>(std::min(selTo, start + layout.Length()) - start - r.start);
      r.format.setBackground(pal.brush(group, QPalette::Highlight));
      r.format.setForeground(pal.brush(group, QPalette::HighlightedText));
      selections.append(r);
    }
    // Only the rows that show are laid out, in a long line too.
    const qsizetype want = static_cast<qsizetype>((viewport()->height() - y) / rowHeight) + 1;
    layout.Draw(painter, QPointF(x, y), row, want, selections);
    const qsizetype rows = std::min(want, layout.RowsKnown() - row);
    y += std::max<qsizetype>(rows, 1) * rowHeight;
  }
  if (hasFocus() && (m_caretShown || !m_preedit.isEmpty())) {
    const QRect caret = CursorRect();
    if (!m_preedit.isEmpty()) {
      // What the input method is composing shows at the caret, underlined, before it is typed.
      QTextLayout pre(m_preedit, font());
      pre.beginLayout();
      QTextLine l = pre.createLine();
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
    rows = -1;
  } else {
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
      ScrollRows(-(visible - 1));
    }
  }
  if (!m_wrap) {
    QScrollBar* h = horizontalScrollBar();
    UpdateScrollBars();
    const int x = static_cast<int>(layout.XOf(p.column));
    if (x < h->value()) h->setValue(std::max(0, x - 8));
    else if (x > h->value() + viewport()->width() - 12) h->setValue(x - viewport()->width() + 24);
  }
  UpdateScrollBars();
  viewport()->update();
}

// ---- places in the text ---------------------------------------------------------------------

qsizetype TextEditView::OffsetAt(QPoint point) {
  const qreal rowHeight = RowHeight();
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
      rows -= inLine - row;
      ++line;
      row = 0;
    }
  }
  const qreal x = point.x() - 4 + (m_wrap ? 0 : horizontalScrollBar()->value());
  return m_model->Text().LineStart(line) + LayoutOf(line).ColumnAt(row, x);
}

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

qsizetype TextEditView::NextCharacter(qsizetype offset) {
  const TextPosition p = m_model->Text().PositionOf(offset);
  const QString& text = LayoutOf(p.line).Text();
  if (p.column >= text.size()) return std::min(offset + 1, m_model->Text().Length());
  QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
  f.setPosition(p.column);
  const qsizetype next = f.toNextBoundary();
  return offset - p.column + (next < 0 ? text.size() : next);
}

qsizetype TextEditView::PreviousCharacter(qsizetype offset) {
  const TextPosition p = m_model->Text().PositionOf(offset);
  if (p.column == 0) return std::max<qsizetype>(offset - 1, 0);
  const QString& text = LayoutOf(p.line).Text();
  QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
  f.setPosition(p.column);
  const qsizetype prev = f.toPreviousBoundary();
  return offset - p.column + std::max<qsizetype>(prev, 0);
}

qsizetype TextEditView::NextWord(qsizetype offset) {
  const TextPosition p = m_model->Text().PositionOf(offset);
  const QString& text = LayoutOf(p.line).Text();
  if (p.column >= text.size()) return std::min(offset + 1, m_model->Text().Length());
  // To the start of the next word, past the spaces after this one, or to the line's end.
  QTextBoundaryFinder f(QTextBoundaryFinder::Word, text);
  f.setPosition(p.column);
  qsizetype at = p.column;
  while ((at = f.toNextBoundary()) >= 0 && at < text.size() && !(f.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
  }
  return offset - p.column + (at < 0 ? text.size() : at);
}

qsizetype TextEditView::PreviousWord(qsizetype offset) {
  const TextPosition p = m_model->Text().PositionOf(offset);
  if (p.column == 0) return std::max<qsizetype>(offset - 1, 0);
  const QString& text = LayoutOf(p.line).Text();
  QTextBoundaryFinder f(QTextBoundaryFinder::Word, text);
  f.setPosition(p.column);
  qsizetype at = p.column;
  while ((at = f.toPreviousBoundary()) > 0 && !(f.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
  }
  return offset - p.column + std::max<qsizetype>(at, 0);
}

qsizetype TextEditView::RowsAway(qsizetype offset, qsizetype rows) {
  TextPosition p = m_model->Text().PositionOf(offset);
  qsizetype row = LayoutOf(p.line).RowOf(p.column);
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
  if (!keepColumn) m_preferredX = -1;
  m_caret = std::clamp<qsizetype>(offset, 0, m_model->Text().Length());
  if (!select) m_anchor = m_caret;
  RestartBlink();
  EnsureCursorVisible();
  if (select) CopyToSelectionClipboard();
  Changed();
}

void TextEditView::SetCursorPosition(qsizetype offset, bool keepAnchor) { MoveCaret(offset, keepAnchor); }

QString TextEditView::SelectedText() const {
  const qsizetype from = std::min(m_caret, m_anchor);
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
  const QString& text = LayoutOf(p.line).Text();
  QTextBoundaryFinder f(QTextBoundaryFinder::Word, text);
  f.setPosition(p.column);
  qsizetype from = p.column, to = p.column;
  if (!f.isAtBoundary() || (f.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
    to = f.toNextBoundary();
    f.setPosition(p.column);
    from = f.isAtBoundary() ? p.column : f.toPreviousBoundary();
  } else if (p.column > 0) {
    to = p.column;
    from = f.toPreviousBoundary();
  }
  const qsizetype start = offset - p.column;
  m_anchor = start + std::max<qsizetype>(from, 0);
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

void TextEditView::CopyToSelectionClipboard() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (HasSelection() && clipboard->supportsSelection()) clipboard->setText(SelectedText(), QClipboard::Selection);
}

void TextEditView::Changed() {
  viewport()->update();
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent moved(this, static_cast<int>(m_caret));
    QAccessible::updateAccessibility(&moved);
    if (HasSelection()) {
      QAccessibleTextSelectionEvent selected(this, static_cast<int>(std::min(m_caret, m_anchor)),
                                             static_cast<int>(std::max(m_caret, m_anchor)));
      QAccessible::updateAccessibility(&selected);
    }
  }
  // A watcher may add watchers while it is told; those that are gone are dropped.
  std::erase_if(m_cursorWatchers, [](const auto& w) { return w.first.isNull(); });
  const auto watchers = m_cursorWatchers;
  for (const auto& [owner, fn] : watchers)
    if (owner) fn();
}

// ---- editing --------------------------------------------------------------------------------

void TextEditView::ReplaceSelection(const QString& text, TextModel::EditKind kind) {
  if (m_readOnly) return;
  // Every line break of the text becomes the usual line end.
  DecodedText lines = TextCodec::SplitText(text);
  std::vector<LineEnd> usual(lines.ends.size(), m_model->UsualLineEnd());
  const qsizetype from = std::min(m_caret, m_anchor);
  const qsizetype length = std::abs(m_caret - m_anchor);
  m_model->Replace(from, length, lines.text, usual, kind);
  m_caret = m_anchor = from + lines.text.size();
  m_preferredX = -1;
  EnsureCursorVisible();
  Changed();
}

void TextEditView::InsertText(const QString& text, TextModel::EditKind kind) { ReplaceSelection(text, kind); }

void TextEditView::EraseTo(qsizetype other, TextModel::EditKind kind) {
  if (m_readOnly) return;
  if (HasSelection()) {
    DeleteSelection();
    return;
  }
  const qsizetype from = std::min(m_caret, other), to = std::max(m_caret, other);
  if (from == to) return;
  m_model->Remove(from, to - from, kind);
  m_caret = m_anchor = from;
  m_preferredX = -1;
  EnsureCursorVisible();
  Changed();
}

void TextEditView::DeleteSelection() {
  if (m_readOnly || !HasSelection()) return;
  ReplaceSelection(QString(), TextModel::EditKind::Other);
}

void TextEditView::Undo() {
  if (m_readOnly) return;
  const qsizetype at = m_model->Undo();
  if (at >= 0) MoveCaret(at, false);
}

void TextEditView::Redo() {
  if (m_readOnly) return;
  const qsizetype at = m_model->Redo();
  if (at >= 0) MoveCaret(at, false);
}

void TextEditView::Copy() const {
  if (HasSelection()) QGuiApplication::clipboard()->setText(SelectedText());
}

void TextEditView::Cut() {
  if (m_readOnly || !HasSelection()) return;
  Copy();
  DeleteSelection();
}

void TextEditView::Paste() {
  if (m_readOnly) return;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data && data->hasText()) ReplaceSelection(data->text(), TextModel::EditKind::Other);
}

void TextEditView::OnTextChanged(const TextChange& c) {
  // Layouts of the lines the change touched go; those after it move by the lines it added.
  std::unordered_map<qsizetype, std::unique_ptr<TextLineLayout>> kept;
  const qsizetype shift = c.linesAdded - c.linesRemoved;
  for (auto& [line, layout] : m_layouts) {
    if (line < c.line) kept.emplace(line, std::move(layout));
    else if (line > c.line + c.linesRemoved) kept.emplace(line + shift, std::move(layout));
    else if (line == c.line && c.linesRemoved == 0 && c.linesAdded == 0) {
      // An edit within a line: the rows before it stay (a key in a long line lays out little).
      layout->ReplaceText(m_model->Text().Line(line), c.offset - m_model->Text().LineStart(line));
      kept.emplace(line, std::move(layout));
    }
  }
  m_layouts = std::move(kept);
  // The caret and the anchor stay with the text around them.
  auto follow = [&](qsizetype& at) {
    if (at >= c.offset + c.removed) at += c.added - c.removed;
    else if (at > c.offset) at = c.offset;
  };
  follow(m_caret);
  follow(m_anchor);
  if (m_topLine > c.line + c.linesRemoved) m_topLine += shift;
  else if (m_topLine > c.line) m_topLine = c.line, m_topRow = 0;
  if (!LayoutOf(m_topLine).HasRow(m_topRow)) m_topRow = std::max<qsizetype>(0, LayoutOf(m_topLine).Rows() - 1);
  UpdateScrollBars();
  viewport()->update();
  if (QAccessible::isActive()) {
    // A screen reader says what went and what came.
    if (c.removed > 0) {
      QAccessibleTextRemoveEvent gone(this, static_cast<int>(c.offset), c.RemovedText());
      QAccessible::updateAccessibility(&gone);
    }
    if (c.added > 0) {
      QAccessibleTextInsertEvent came(this, static_cast<int>(c.offset), m_model->Text().Text(c.offset, c.added));
      QAccessible::updateAccessibility(&came);
    }
  }
}

void TextEditView::OnTextReset() {
  m_layouts.clear();
  m_caret = m_anchor = 0;
  m_topLine = m_topRow = 0;
  m_preferredX = -1;
  UpdateScrollBars();
  if (QAccessible::isActive()) {
    QAccessibleEvent replaced(this, QAccessible::TextUpdated);
    QAccessible::updateAccessibility(&replaced);
  }
  Changed();
}

// ---- keys -----------------------------------------------------------------------------------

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
      e->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(e);
}

bool TextEditView::focusNextPrevChild(bool next) {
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
      const bool rtl = layout.Text().isRightToLeft();
      const bool right = e->key() == Qt::Key_Right;
      const bool forward = right != rtl;
      if (!shift && HasSelection() && !ctrl) {
        MoveCaret(forward ? std::max(m_caret, m_anchor) : std::min(m_caret, m_anchor), false);
      } else if (ctrl) {
        MoveCaret(forward ? NextWord(m_caret) : PreviousWord(m_caret), shift);
      } else {
        // As the line shows it: in a right-to-left run the right arrow goes back in the text.
        const qsizetype to = layout.VisualStep(p.column, right);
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
      const qsizetype rows = (e->key() == Qt::Key_PageUp ? -1 : 1) * std::max(1, VisibleRows() - 1);
      const qsizetype to = RowsAway(m_caret, rows);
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
  if (m_readOnly) {
    e->ignore();
    return;
  }
  switch (e->key()) {
    case Qt::Key_Backspace:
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
      e->ignore();
      return;
    default: break;
  }
  const QString text = e->text();
  // Ctrl+Alt is AltGr on Windows, which types.
  const bool altGr = ctrl && (e->modifiers() & Qt::AltModifier);
  if (!text.isEmpty() && (text.at(0).isPrint() || text.at(0) == u'\t') && (!ctrl || altGr)) {
    ReplaceSelection(text, TextModel::EditKind::Typing);
    return;
  }
  e->ignore();
}

// ---- the mouse ------------------------------------------------------------------------------

bool TextEditView::DropsText(const QMimeData* data) const {
  if (m_readOnly || !data || !data->hasText()) return false;
  // Files dropped on the editor are neither opened nor typed in as their names.
  if (data->hasUrls()) {
    const QList<QUrl> urls = data->urls();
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
      MoveCaret(at, false);
      ReplaceSelection(clipboard->text(QClipboard::Selection), TextModel::EditKind::Other);
    }
    return;
  }
  if (e->button() != Qt::LeftButton) return;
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
  m_dragging = false;
  m_tripleClickPoint = e->position().toPoint();
  m_tripleClick.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
}

void TextEditView::wheelEvent(QWheelEvent* e) {
  const int steps = e->angleDelta().y() / 40;  // three rows a notch
  if (steps != 0) ScrollRows(-steps);
  else QAbstractScrollArea::wheelEvent(e);
  e->accept();
}

// ---- input methods, focus, the caret's blink, the menu ----------------------------------------

void TextEditView::inputMethodEvent(QInputMethodEvent* e) {
  if (m_readOnly) {
    e->ignore();
    return;
  }
  if (!e->commitString().isEmpty() || e->replacementLength() > 0) {
    if (e->replacementLength() > 0 && !HasSelection()) {
      m_anchor = std::clamp<qsizetype>(m_caret + e->replacementStart(), 0, m_model->Text().Length());
      m_caret = std::clamp<qsizetype>(m_anchor + e->replacementLength(), 0, m_model->Text().Length());
    }
    ReplaceSelection(e->commitString(), TextModel::EditKind::Typing);
  }
  m_preedit = e->preeditString();
  viewport()->update();
  e->accept();
}

QVariant TextEditView::inputMethodQuery(Qt::InputMethodQuery query) const {
  auto* self = const_cast<TextEditView*>(this);
  const TextPosition p = m_model->Text().PositionOf(m_caret);
  switch (query) {
    case Qt::ImEnabled: return !m_readOnly;
    case Qt::ImCursorRectangle: return self->CursorRect();
    case Qt::ImFont: return font();
    case Qt::ImCursorPosition: return static_cast<int>(p.column);
    case Qt::ImAnchorPosition: {
      const qsizetype start = m_caret - p.column;
      return static_cast<int>(std::clamp<qsizetype>(m_anchor - start, 0, m_model->Text().LineLength(p.line)));
    }
    case Qt::ImSurroundingText: return m_model->Text().Line(p.line);
    case Qt::ImCurrentSelection: return SelectedText();
    case Qt::ImHints: return static_cast<int>(Qt::ImhMultiLine);
    default: return QAbstractScrollArea::inputMethodQuery(query);
  }
}

void TextEditView::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  RestartBlink();
  viewport()->update();
}

void TextEditView::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  m_blink.stop();
  viewport()->update();
}

void TextEditView::RestartBlink() {
  m_caretShown = true;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  if (flash > 0 && hasFocus()) m_blink.start(flash / 2, this);
  else m_blink.stop();
}

void TextEditView::timerEvent(QTimerEvent* e) {
  if (e->timerId() == m_blink.timerId()) {
    m_caretShown = !m_caretShown;
    viewport()->update(CursorRect().adjusted(-1, 0, 1, 0));
  } else if (e->timerId() == m_tripleClick.timerId()) {
    m_tripleClick.stop();
  }
  QAbstractScrollArea::timerEvent(e);
}

void TextEditView::changeEvent(QEvent* e) {
  QAbstractScrollArea::changeEvent(e);
  if (e->type() == QEvent::FontChange || e->type() == QEvent::LayoutDirectionChange) ForgetLayouts();
  if (e->type() == QEvent::PaletteChange) viewport()->update();
}

QMenu* TextEditView::CreateContextMenu() {
  // Qt's own texts, so that its translations apply as they do to its editors.
  auto tr = [](const char* text) { return QCoreApplication::translate("QWidgetTextControl", text); };
  auto* menu = new QMenu(this);
  auto add = [&](const char* text, QKeySequence::StandardKey key, bool enabled, auto fn) {
    QAction* a = menu->addAction(tr(text), this, fn);
    a->setShortcut(key);
    a->setEnabled(enabled);
  };
  const bool editable = !m_readOnly;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  add("&Undo", QKeySequence::Undo, editable && m_model->CanUndo(), [this] { Undo(); });
  add("&Redo", QKeySequence::Redo, editable && m_model->CanRedo(), [this] { Redo(); });
  menu->addSeparator();
  add("Cu&t", QKeySequence::Cut, editable && HasSelection(), [this] { Cut(); });
  add("&Copy", QKeySequence::Copy, HasSelection(), [this] { Copy(); });
  add("&Paste", QKeySequence::Paste, editable && data && data->hasText(), [this] { Paste(); });
  QAction* del = menu->addAction(tr("Delete"), this, [this] { DeleteSelection(); });
  del->setEnabled(editable && HasSelection());
  menu->addSeparator();
  add("Select All", QKeySequence::SelectAll, !m_model->Text().IsEmpty(), [this] { SelectAll(); });
  if (editable) {
    menu->addSeparator();
    menu->addMenu(CreateControlCharacterMenu(menu));
  }
  return menu;
}

QMenu* TextEditView::CreateControlCharacterMenu(QWidget* parent) {
  // The marks and isolates that steer right-to-left and mixed text, and the invisible joiners,
  // by the names Qt's editors give them (and its catalogues translate).
  static const struct {
    const char* name;
    char16_t character;
  } kCharacters[] = {
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "LRM Left-to-right mark"), 0x200e},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "RLM Right-to-left mark"), 0x200f},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "ZWJ Zero width joiner"), 0x200d},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "ZWNJ Zero width non-joiner"), 0x200c},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "ZWSP Zero width space"), 0x200b},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "LRE Start of left-to-right embedding"), 0x202a},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "RLE Start of right-to-left embedding"), 0x202b},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "LRO Start of left-to-right override"), 0x202d},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "RLO Start of right-to-left override"), 0x202e},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "PDF Pop directional formatting"), 0x202c},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "LRI Left-to-right isolate"), 0x2066},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "RLI Right-to-left isolate"), 0x2067},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "FSI First strong isolate"), 0x2068},
      {QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "PDI Pop directional isolate"), 0x2069},
  };
  auto tr = [](const char* text) { return QCoreApplication::translate("QUnicodeControlCharacterMenu", text); };
  auto* menu = new QMenu(tr("Insert Unicode control character"), parent);
  for (const auto& c : kCharacters) {
    const QString character(QChar(c.character));
    menu->addAction(tr(c.name), this, [this, character] { ReplaceSelection(character, TextModel::EditKind::Other); });
  }
  return menu;
}

void TextEditView::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = CreateContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}
