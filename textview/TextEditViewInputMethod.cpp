#include "textview/TextEditView.h"

#include <QInputMethodEvent>
#include <algorithm>

// Input methods: what is composed shows at the caret (paintEvent) until it is committed as typing.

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
    // The line around the caret (a few thousand columns either side of it: an input method asks
    // on every key, and a line may be a hundred megabytes), and the caret and anchor in it.
    case Qt::ImCursorPosition: return static_cast<int>(p.column - PartAround(p.line, p.column).from);
    case Qt::ImAnchorPosition: {
      const LinePart part = PartAround(p.line, p.column);
      const qsizetype start = m_caret - p.column + part.from;
      return static_cast<int>(std::clamp<qsizetype>(m_anchor - start, 0, part.text.size()));
    }
    case Qt::ImSurroundingText: return PartAround(p.line, p.column).text;
    case Qt::ImCurrentSelection: return SelectedText();
    case Qt::ImHints: return static_cast<int>(Qt::ImhMultiLine);
    default: return QAbstractScrollArea::inputMethodQuery(query);
  }
}
