#include "textview/TextEditView.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "files/TextCodec.h"
#include "textview/TextEditAccessible.h"
#include "textview/TextLineLayout.h"

// The view's model and its listeners, its settings, the layouts of the lines on screen and the
// scroll bars, and edits: the rest of the view is in TextEditView*.cpp by concern.

namespace {

// Lines laid out are kept while they are near the screen; past this many the rest go.
constexpr std::size_t kKeptLayouts = 400;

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
  auto layout = std::make_unique<TextLineLayout>(TextLineSource(m_model->Text(), line), font(), option, WrapWidth());
  // QTextLayout keeps a plain left alignment left in a right-to-left line; the widget's documents
  // turn it to the right edge. Unwrapped lines have no edge to go to.
  if (m_wrap && layout->RightToLeft()) {
    option.setAlignment(Qt::AlignRight);
    layout = std::make_unique<TextLineLayout>(TextLineSource(m_model->Text(), line), font(), option, WrapWidth());
  }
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

void TextEditView::OnTextChanged(const TextChange& c) {
  // Layouts of the lines the change touched go; those after it move by the lines it added.
  std::unordered_map<qsizetype, std::unique_ptr<TextLineLayout>> kept;
  const qsizetype shift = c.linesAdded - c.linesRemoved;
  // Layouts read their lines where the model keeps the text: those before the change read on as
  // they did, those after it read further on (nothing is looked up: hundreds of them are kept,
  // and a file that comes in changes the text a chunk at a time).
  const TextModelSnapshot& now = m_model->Text();
  for (auto& [line, layout] : m_layouts) {
    if (line < c.line) {
      kept.emplace(line, std::move(layout));
    } else if (line > c.line + c.linesRemoved) {
      layout->MoveText(shift, c.added - c.removed);
      kept.emplace(line + shift, std::move(layout));
    } else if (line == c.line && c.linesRemoved == 0 && c.linesAdded == 0) {
      // An edit within a line: the rows before it stay (a key in a long line lays out little,
      // and copies none of it).
      layout->ReplaceText(TextLineSource(now, line), c.offset - now.LineStart(line));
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
