/*
 * Moves text between the selection and the clipboards, and builds the context menu whose actions
 * call the same methods as the keys. Editing methods check m_readOnly first, while copying works
 * in a read-only view too. Changes to the text go through ReplaceSelection or DeleteSelection.
 * contextMenuEvent builds a new menu for every request, so its enabled states match the text,
 * selection and clipboard of that moment.
 */
#include "textview/TextEditView.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

// The clipboard and X11's selection, and the context menu.

void TextEditView::Copy() const {
  // With nothing selected the clipboard keeps what it had, rather than being emptied.
  if (HasSelection()) QGuiApplication::clipboard()->setText(SelectedText());
}

void TextEditView::Cut() {
  if (m_readOnly || !HasSelection()) return;
  // The copy has to come first: SelectedText() reads the very text that DeleteSelection() takes
  // away.
  Copy();
  DeleteSelection();
}

void TextEditView::Paste() {
  if (m_readOnly) return;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // The clipboard may hold no data, or data with no text such as an image; either way the
  // selection stays as it is.
  if (data && data->hasText()) ReplaceSelection(data->text(), TextModel::EditKind::Other);
}

void TextEditView::CopyToSelectionClipboard() const {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // supportsSelection() is false on platforms with no separate mouse selection, and there this
  // does nothing.
  if (HasSelection() && clipboard->supportsSelection()) clipboard->setText(SelectedText(), QClipboard::Selection);
}

QMenu* TextEditView::CreateContextMenu() {
  // Qt's own texts, so that its translations apply as they do to its editors.
  auto tr = [](const char* text) { return QCoreApplication::translate("QWidgetTextControl", text); };
  // The view is the parent, so a menu that nobody deletes lives as long as the view. A caller that
  // shows it must see to its end, as contextMenuEvent does.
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
    // The submenu gets this menu as its parent and is destroyed along with it.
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
  // The context has to equal the one in the table's QT_TRANSLATE_NOOP entries, or the lookup finds
  // nothing and the English name shows.
  auto tr = [](const char* text) { return QCoreApplication::translate("QUnicodeControlCharacterMenu", text); };
  auto* menu = new QMenu(tr("Insert Unicode control character"), parent);
  for (const auto& c : kCharacters) {
    const QString character(QChar(c.character));
    // The character is captured by value, because the action runs long after the loop's variables
    // are gone.
    menu->addAction(tr(c.name), this, [this, character] { ReplaceSelection(character, TextModel::EditKind::Other); });
  }
  return menu;
}

void TextEditView::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = CreateContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // popup() returns at once, while the menu is still open. That is why it lives on the heap and
  // deletes itself on closing.
  menu->popup(e->globalPos());
}
