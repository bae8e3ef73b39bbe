#include "framework/docview/CEditView.h"

#include "framework/printing/CDC.h"
#include "framework/printing/CPrintInfo.h"
#include "pages/TextPaginator.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "framework/dialogs/AfxMessageBox.h"
#include "framework/core/AfxRes.h"
#include "framework/core/CArchive.h"
#include "framework/docview/CDocument.h"
#include "framework/core/CException.h"
#include "framework/core/CFile.h"
#include "framework/windows/CFrameWnd.h"
#include "framework/windows/CLongOperation.h"
#include "files/TextChunkDecoder.h"
#include "framework/core/afxres.h"

namespace {

// Each block but the first carries the kind of the line end before it, unless that is the
// document's usual one. Qt keeps a block's format with the block: splitting one gives the new
// half the format asked for, joining two drops the second block's, and undo restores them.
constexpr int kLineEndProperty = QTextFormat::UserProperty + 0x4C45;

bool HasOwnLineEnd(const QTextBlockFormat& f) { return f.hasProperty(kLineEndProperty); }

LineEnd LineEndBefore(const QTextBlock& block, LineEnd usual) {
  QTextBlockFormat f = block.blockFormat();
  return HasOwnLineEnd(f) ? static_cast<LineEnd>(f.intProperty(kLineEndProperty)) : usual;
}

QTextBlockFormat WithoutLineEnd(QTextBlockFormat f) {
  f.clearProperty(kLineEndProperty);
  return f;
}

QTextBlockFormat WithLineEnd(QTextBlockFormat f, LineEnd end) {
  f.setProperty(kLineEndProperty, static_cast<int>(end));
  return f;
}

// A key that Qt would type although Alt is held. AltGr is not Alt: on X11 it sets no Alt
// modifier, on Windows it arrives as Ctrl+Alt. On macOS Option types characters, and keypad
// digits with Alt spell a character code on Windows: both are left to type.
bool IsAltLetter(const QKeyEvent& e) {
#ifdef Q_OS_MACOS
  Q_UNUSED(e);
  return false;
#else
  const Qt::KeyboardModifiers mods = e.modifiers();
  if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::KeypadModifier))) return false;
  const QString text = e.text();
  return !text.isEmpty() && text.at(0).isPrint();
#endif
}

bool IsPieceBoundary(const QTextBlock& block) {
  QTextBlockFormat f = block.blockFormat();
  return HasOwnLineEnd(f) && static_cast<LineEnd>(f.intProperty(kLineEndProperty)) == LineEnd::None;
}

}  // namespace

// The editor: a QPlainTextEdit that keeps line ends right when lines are added, pasted or
// copied, and steps over the invisible joins of a long line's pieces.
class CEditView::Editor : public QPlainTextEdit {
 public:
  explicit Editor(QWidget* parent) : QPlainTextEdit(parent) {}

  // Inserts text as the user would paste it: its line breaks become the usual line end; very
  // long lines are held in pieces.
  void InsertUserText(QTextCursor& c, const QString& text) {
    DecodedText lines = TextCodec::SplitText(text, TextCodec::kDefaultMaxLineLength);
    c.beginEditBlock();
    if (c.hasSelection()) c.removeSelectedText();
    QStringView all(lines.text);
    qsizetype start = 0;
    std::size_t i = 0;
    while (true) {
      qsizetype nl = all.indexOf(u'\n', start);
      qsizetype stop = nl < 0 ? all.size() : nl;
      if (stop > start) c.insertText(all.mid(start, stop - start).toString());
      if (nl < 0) break;
      LineEnd end = lines.ends[i++];
      QTextBlockFormat f = WithoutLineEnd(c.blockFormat());
      if (end == LineEnd::None || end == LineEnd::Fdd0 || end == LineEnd::Fdd1) f = WithLineEnd(f, end);
      c.insertBlock(f);
      start = nl + 1;
    }
    c.endEditBlock();
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (IsAltLetter(*e)) {
      // Alt+letter belongs to the menus; one that names no menu or shortcut types nothing.
      e->ignore();
      return;
    }
    if (isReadOnly()) return QPlainTextEdit::keyPressEvent(e);
    if (e == QKeySequence::InsertParagraphSeparator || e == QKeySequence::InsertLineSeparator) {
      // A new line, never the in-paragraph line separator, and with the usual line end.
      QTextCursor c = textCursor();
      c.beginEditBlock();
      if (c.hasSelection()) c.removeSelectedText();
      c.insertBlock(WithoutLineEnd(c.blockFormat()));
      c.endEditBlock();
      setTextCursor(c);
      ensureCursorVisible();
      e->accept();
      return;
    }
    QTextCursor c = textCursor();
    if (!c.hasSelection() && e->modifiers() == Qt::NoModifier) {
      // Deleting across the join of two pieces of a long line deletes the character beyond it.
      if (e->key() == Qt::Key_Delete && c.atBlockEnd() && IsPieceBoundary(c.block().next())) {
        c.beginEditBlock();
        c.movePosition(QTextCursor::NextCharacter);
        c.deleteChar();
        c.endEditBlock();
        setTextCursor(c);
        e->accept();
        return;
      }
      if (e->key() == Qt::Key_Backspace && c.atBlockStart() && IsPieceBoundary(c.block())) {
        c.beginEditBlock();
        c.movePosition(QTextCursor::PreviousCharacter);
        c.deletePreviousChar();
        c.endEditBlock();
        setTextCursor(c);
        e->accept();
        return;
      }
    }
    const int key = e->key();
    const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0;
    const int before = c.position();
    {
      KeepLineEnds keep(document(), std::min(c.anchor(), c.position()));
      QPlainTextEdit::keyPressEvent(e);
    }
    if (key == Qt::Key_Right || key == Qt::Key_Left) StepOverJoin(key == Qt::Key_Right, shift, before);
  }

  // Text before an edit is untouched by it, and so is the line end before the line where the
  // edit starts. Qt does not always see it that way: deleting the end of an empty line drops the
  // empty block and keeps the next one's format, that is the line end after the empty line. This
  // puts the line end back, in the same undo step as the edit.
  class KeepLineEnds {
   public:
    KeepLineEnds(QTextDocument* doc, int from) : m_doc(doc) {
      // Deleting backwards can reach a few lines back; further than that, nothing is kept.
      QTextBlock b = doc->findBlock(from);
      for (int i = 0; i < 8 && b.isValid(); ++i, b = b.previous()) m_before.push_back({b.position(), b.blockFormat()});
      m_connection = QObject::connect(doc, &QTextDocument::contentsChange, [this](int pos, int removed, int added) {
        if ((removed || added) && (m_changedAt < 0 || pos < m_changedAt)) m_changedAt = pos;
      });
    }
    ~KeepLineEnds() {
      QObject::disconnect(m_connection);
      if (m_changedAt < 0) return;
      QTextBlock now = m_doc->findBlock(m_changedAt);
      for (const auto& [start, format] : m_before) {
        if (start > m_changedAt) continue;
        if (start != now.position()) return;  // the edit began further back than we looked
        const bool had = HasOwnLineEnd(format);
        const QTextBlockFormat current = now.blockFormat();
        if (had == HasOwnLineEnd(current) &&
            (!had || format.intProperty(kLineEndProperty) == current.intProperty(kLineEndProperty)))
          return;
        QTextCursor c(now);
        c.joinPreviousEditBlock();
        c.setBlockFormat(had ? WithLineEnd(current, static_cast<LineEnd>(format.intProperty(kLineEndProperty)))
                             : WithoutLineEnd(current));
        c.endEditBlock();
        return;
      }
    }

   private:
    QTextDocument* m_doc;
    std::vector<std::pair<int, QTextBlockFormat>> m_before;
    QMetaObject::Connection m_connection;
    int m_changedAt = -1;
  };

  // The end of a long line's piece and the start of the next are one place in the line: an
  // arrow key that stops at the one goes on to the other, so that every press passes a letter.
  void StepOverJoin(bool forward, bool select, int before) {
    QTextCursor c = textCursor();
    if (c.position() == before) return;
    const bool atJoin = forward ? c.atBlockEnd() && IsPieceBoundary(c.block().next())
                                : c.atBlockStart() && IsPieceBoundary(c.block());
    // A press that started on a join (where deleting beside it leaves the cursor) and only
    // crossed it passed no letter either.
    const bool onlyCrossed = forward ? c.position() == before + 1 && c.atBlockStart() && IsPieceBoundary(c.block())
                                     : c.position() == before - 1 && c.atBlockEnd() && IsPieceBoundary(c.block().next());
    if (!atJoin && !onlyCrossed) return;
    c.movePosition(forward ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter,
                   select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(c);
  }

  // Files dragged onto the window are not opened, nor typed in as their names; dragged text is.
  bool canInsertFromMimeData(const QMimeData* source) const override {
    if (source && source->hasUrls()) {
      const QList<QUrl> urls = source->urls();
      if (std::all_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); })) return false;
    }
    return QPlainTextEdit::canInsertFromMimeData(source);
  }

  void insertFromMimeData(const QMimeData* source) override {
    if (isReadOnly() || !source || !source->hasText()) return;
    QTextCursor c = textCursor();
    InsertUserText(c, source->text());
    setTextCursor(c);
    ensureCursorVisible();
  }

  QMimeData* createMimeDataFromSelection() const override {
    QTextCursor c = textCursor();
    auto* data = new QMimeData;
    if (!c.hasSelection()) return data;
    int from = c.selectionStart();
    int to = c.selectionEnd();
    QString text;
    QTextDocument* doc = document();
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
      int start = std::max(from, b.position()) - b.position();
      int stop = std::min(to, b.position() + b.length() - 1) - b.position();
      if (b.position() > from && !IsPieceBoundary(b)) text += u'\n';
      if (stop > start) text += b.text().mid(start, stop - start);
    }
    data->setText(text);
    return data;
  }
};

const CRuntimeClass CEditView::runtimeClass = MakeRuntimeClass<CEditView, CView>("CEditView", 0xFFFF);
const CRuntimeClass* CEditView::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP_ENTRY_OF<CEditView> CEditView::messageEntries[] = {
    ON_COMMAND<&CEditView::OnEditUndo>(ID_EDIT_UNDO),
    ON_UPDATE_COMMAND_UI<&CEditView::OnUpdateEditUndo>(ID_EDIT_UNDO),
    ON_COMMAND<&CEditView::OnEditCut>(ID_EDIT_CUT),
    ON_UPDATE_COMMAND_UI<&CEditView::OnUpdateNeedSel>(ID_EDIT_CUT),
    ON_COMMAND<&CEditView::OnEditCopy>(ID_EDIT_COPY),
    ON_UPDATE_COMMAND_UI<&CEditView::OnUpdateNeedSel>(ID_EDIT_COPY),
    ON_COMMAND<&CEditView::OnEditPaste>(ID_EDIT_PASTE),
    ON_UPDATE_COMMAND_UI<&CEditView::OnUpdateEditPaste>(ID_EDIT_PASTE),
    ON_COMMAND<&CEditView::OnEditClear>(ID_EDIT_CLEAR),
    ON_UPDATE_COMMAND_UI<&CEditView::OnUpdateNeedSel>(ID_EDIT_CLEAR),
    ON_COMMAND<&CEditView::OnEditSelectAll>(ID_EDIT_SELECT_ALL),
    ON_UPDATE_COMMAND_UI<&CEditView::OnUpdateNeedText>(ID_EDIT_SELECT_ALL),
    ON_COMMAND_RANGE<&CEditView::OnNextPrevPane>(ID_NEXT_PANE, ID_PREV_PANE),
    ON_UPDATE_COMMAND_UI_RANGE<&CEditView::OnUpdateNextPrevPane>(ID_NEXT_PANE, ID_PREV_PANE),
};
const AFX_MSGMAP CEditView::messageMap = {&CView::messageMap, messageEntries};

CEditView::CEditView() = default;
CEditView::~CEditView() = default;

CEditView::Editor* CEditView::Edit() const { return static_cast<Editor*>(GetWidget()); }

QPlainTextEdit* CEditView::GetEditCtrl() const { return Edit(); }

BOOL CEditView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= static_cast<LONG>(ES_LEFT | ES_MULTILINE | ES_NOHIDESEL | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                                WS_HSCROLL | WS_VSCROLL);
  return CView::PreCreateWindow(cs);
}

QWidget* CEditView::CreateViewWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) {
  const DWORD style = static_cast<DWORD>(cs.style);
  auto* edit = new Editor(pParentWidget);
  edit->setObjectName(QStringLiteral("editView"));
  edit->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
  // Without horizontal auto-scroll the old edit control wrapped at its edge, breaking a word
  // that is wider than the window.
  if (style & ES_AUTOHSCROLL) {
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  } else {
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  }
  edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  edit->setFont(font);
  edit->setTabStopDistance(8 * QFontMetricsF(font).horizontalAdvance(u' '));
  edit->setUndoRedoEnabled(true);
  if (!(style & WS_VISIBLE)) edit->hide();
  QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, edit, [this] { m_clipboardHasText = -1; });
  WatchDocument(edit->document());
  return edit;
}

void CEditView::WatchDocument(QTextDocument* doc) {
  QObject::connect(doc, &QTextDocument::contentsChange, doc, [this](int, int removed, int added) {
    if (removed != 0 || added != 0) OnTextModified(true);
  });
}

void CEditView::OnTextModified(bool modified) {
  if (m_loading || !modified) return;
  CDocument* doc = GetDocument();
  if (doc && !doc->IsModified()) doc->SetModifiedFlag(TRUE);
}

// ---- the text -------------------------------------------------------------------------------

void CEditView::SetTextBytes(const QByteArray& bytes) {
  Editor* edit = Edit();
  if (!edit) return;
  DecodedText decoded = TextCodec::Decode(bytes, TextCodec::kDefaultMaxLineLength);
  m_format = decoded.format;
  LoadDecoded(decoded);
}

void CEditView::LoadDecoded(DecodedText& decoded) {
  Editor* edit = Edit();
  QTextDocument* doc = edit->document();
  m_loading = true;
  // Nothing of the load goes on the undo stack; turning undo back on starts it empty.
  doc->setUndoRedoEnabled(false);
  edit->setPlainText(decoded.text);
  decoded.text = QString();
  QTextBlock block = doc->begin();
  for (LineEnd end : decoded.ends) {
    block = block.next();
    if (end != m_format.usualLineEnd) {
      QTextCursor c(block);
      c.setBlockFormat(WithLineEnd(c.blockFormat(), end));
    }
  }
  doc->setUndoRedoEnabled(true);
  doc->setModified(false);
  m_loading = false;
}

QByteArray CEditView::EncodeText(UnencodableChar* pUnencodable, CLongOperation* pWork) const {
  QByteArray out;
  QPlainTextEdit* edit = Edit();
  if (!edit) return out;
  QTextDocument* doc = edit->document();
  TextCodec::Encoder enc(m_format, doc->characterCount() + 16);
  // The whole text in one copy, the blocks apart at each paragraph separator (a character
  // no block holds), rather than each block's text looked up on its own; the blocks are walked
  // only for their line ends, which most share with their neighbours.
  const QString raw = doc->toRawText();
  const QStringView all(raw);
  const qsizetype blocks = doc->blockCount();
  qsizetype start = 0;
  qsizetype number = 0;
  int lastFormat = -1;
  LineEnd lastEnd = m_format.usualLineEnd;
  for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next(), ++number) {
    if (number > 0) {
      if (b.blockFormatIndex() != lastFormat) {
        lastFormat = b.blockFormatIndex();
        lastEnd = LineEndBefore(b, m_format.usualLineEnd);
      }
      enc.AppendEnd(lastEnd);
    }
    qsizetype stop = all.indexOf(QChar::ParagraphSeparator, start);
    if (stop < 0) stop = all.size();
    enc.AppendLine(all.mid(start, stop - start));
    start = stop + 1;
    if (pWork && (number & 0xFFFF) == 0xFFFF && !pWork->Step(number, blocks)) AfxThrowUserException();
  }
  if (pUnencodable) *pUnencodable = enc.Unencodable();
  return enc.Take();
}

QStringList CEditView::GetTextLines() const {
  QStringList lines;
  const Editor* edit = Edit();
  if (!edit) return lines;
  const QTextDocument* doc = edit->document();
  lines.reserve(doc->blockCount());
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    if (b != doc->begin() && IsPieceBoundary(b)) lines.back() += b.text();
    else lines.append(b.text());
  }
  return lines;
}

QByteArray CEditView::GetTextBytes() const {
  UnencodableChar bad;
  QByteArray bytes = EncodeText(&bad);
  if (bad.found && m_format.encoding != TextEncoding::Utf8) {
    CEditView* self = const_cast<CEditView*>(this);
    TextFormat saved = m_format;
    self->m_format.encoding = TextEncoding::Utf8;
    self->m_format.byteOrderMark = false;
    self->m_format.legacyName.clear();
    bytes = EncodeText(nullptr);
    self->m_format = saved;
  }
  return bytes;
}

void CEditView::SetWindowText(LPCTSTR lpszString) {
  SetTextBytes(lpszString ? QByteArray(lpszString) : QByteArray());
}

// The usual line end as one step of the undo history: the blocks without a line end of their
// own mean the usual one, so the old text comes back with the old usual end, the new with the new.
class CEditView::UsualLineEndStep : public QAbstractUndoItem {
 public:
  UsualLineEndStep(CEditView* view, LineEnd before, LineEnd after) : m_view(view), m_before(before), m_after(after) {}
  void undo() override { m_view->m_format.usualLineEnd = m_before; }
  void redo() override { m_view->m_format.usualLineEnd = m_after; }

 private:
  CEditView* m_view;  // the history goes with the editor's document, which goes before the view
  LineEnd m_before;
  LineEnd m_after;
};

void CEditView::ReplaceAllText(const QByteArray& bytes) {
  Editor* edit = Edit();
  if (!edit) return;
  DecodedText decoded = TextCodec::Decode(bytes, TextCodec::kDefaultMaxLineLength);
  QTextCursor c(edit->document());
  c.beginEditBlock();
  // Lines typed next end as the new text's lines do (its first line end); text without one
  // keeps the document's.
  if (!decoded.ends.empty() && decoded.format.usualLineEnd != m_format.usualLineEnd) {
    edit->document()->appendUndoItem(new UsualLineEndStep(this, m_format.usualLineEnd, decoded.format.usualLineEnd));
    m_format.usualLineEnd = decoded.format.usualLineEnd;
  }
  c.select(QTextCursor::Document);
  c.removeSelectedText();
  c.setBlockFormat(WithoutLineEnd(c.blockFormat()));
  QStringView all(decoded.text);
  qsizetype start = 0;
  for (LineEnd end : decoded.ends) {
    const qsizetype nl = all.indexOf(u'\n', start);
    if (nl > start) c.insertText(all.mid(start, nl - start).toString());
    QTextBlockFormat f = WithoutLineEnd(c.blockFormat());
    c.insertBlock(end == m_format.usualLineEnd ? f : WithLineEnd(f, end));
    start = nl + 1;
  }
  if (start < all.size()) c.insertText(all.mid(start).toString());
  c.endEditBlock();
  c.movePosition(QTextCursor::Start);
  edit->setTextCursor(c);
}

int CEditView::LineEndProperty() { return kLineEndProperty; }

void CEditView::GetWindowText(CString& rString) const {
  QByteArray bytes = GetTextBytes();
  rString = CString(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

namespace {
qsizetype g_loadChunkBytes = TextChunkDecoder::kChunkBytes;
qsizetype g_loadChunkLines = TextChunkDecoder::kChunkLines;
}  // namespace

void CEditView::SetLoadChunkSize(qsizetype nBytes, qsizetype nLines) {
  g_loadChunkBytes = nBytes > 0 ? nBytes : TextChunkDecoder::kChunkBytes;
  g_loadChunkLines = nLines > 0 ? nLines : TextChunkDecoder::kChunkLines;
}

void CEditView::LoadInChunks(QByteArray bytes) {
  Editor* edit = Edit();
  TextChunkDecoder decoder(bytes, g_loadChunkBytes, g_loadChunkLines);
  const LineEnd usual = decoder.Format().usualLineEnd;
  CLongOperation work(dynamic_cast<CFrameWnd*>(GetParentFrameWnd()), AFX_IDS_OPEN_PROGRESS, true);
  // The editor lays out every line each time its width changes (the first time it is shown,
  // too): a window that gets its size while the new text is still short spares that.
  work.ShowFrame();

  // The text comes into a document of its own, a chunk at a time, shown as it comes (read
  // only) with the window answering in between. The previous document is kept aside as it is
  // (text, undo, modified flag, caret) and comes back if the user cancels. The new one
  // records no undo steps while it fills.
  struct Previous {
    Editor* edit;
    QPointer<QTextDocument> doc;
    QTextCursor cursor;
    int scroll[2];
    bool readOnly;
    QTextDocument* loading = nullptr;
    ~Previous() {
      if (!loading) return;  // kept: the load went through
      if (doc) {
        edit->setDocument(doc);
        edit->setTextCursor(cursor);
        edit->horizontalScrollBar()->setValue(scroll[0]);
        edit->verticalScrollBar()->setValue(scroll[1]);
      }
      delete loading;
      edit->setReadOnly(readOnly);
    }
  } previous{edit, edit->document(), edit->textCursor(),
              {edit->horizontalScrollBar()->value(), edit->verticalScrollBar()->value()}, edit->isReadOnly()};
  QTextDocument* shown = edit->document();
  // The editor deletes a document that is its own child when another takes its place.
  shown->setParent(edit);
  auto* doc = new QTextDocument(edit);
  previous.loading = doc;
  doc->setUndoRedoEnabled(false);
  doc->setDefaultFont(shown->defaultFont());
  doc->setDefaultTextOption(shown->defaultTextOption());
  doc->setDocumentMargin(shown->documentMargin());
  doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
  m_loading = true;
  edit->setReadOnly(true);
  edit->setDocument(doc);
  m_loading = false;

  QTextCursor end(doc);
  // A new block takes the format of the block it is split from: the last block's own line end
  // is set only once the next chunk has been added after it.
  QTextBlock pendingBlock;
  LineEnd pendingEnd = usual;
  auto setEnd = [](const QTextBlock& block, LineEnd lineEnd) {
    QTextCursor c(block);
    c.setBlockFormat(WithLineEnd(c.blockFormat(), lineEnd));
  };
  while (!decoder.AtEnd()) {
    DecodedText part = decoder.Next();
    QTextBlock block = doc->lastBlock();
    // One change for the editor to take in per chunk, not one per line or line end.
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    end.insertText(part.text);
    part.text = QString();
    if (part.ends.empty()) {
      // Still the last block: its own end waits on.
    } else if (pendingEnd != usual) {
      setEnd(pendingBlock, pendingEnd);
      pendingEnd = usual;
    }
    for (std::size_t i = 0; i < part.ends.size(); ++i) {
      block = block.next();
      if (part.ends[i] == usual) continue;
      if (i + 1 == part.ends.size()) {
        pendingBlock = block;
        pendingEnd = part.ends[i];
      } else {
        setEnd(block, part.ends[i]);
      }
    }
    end.endEditBlock();
    if (!work.Step(decoder.Position(), decoder.Size())) AfxThrowUserException();
  }
  if (pendingEnd != usual) setEnd(pendingBlock, pendingEnd);
  m_format = decoder.Format();
  bytes = QByteArray();

  doc->setUndoRedoEnabled(true);
  doc->setModified(false);
  previous.loading = nullptr;
  edit->setReadOnly(previous.readOnly);
  if (previous.doc) delete previous.doc.data();
  WatchDocument(doc);
  for (auto& [watcher, onReplaced] : m_documentWatchers)
    if (watcher) onReplaced(doc);
}

void CEditView::WatchDocumentChanges(QObject* pWatcher, std::function<void(QTextDocument*)> onReplaced) {
  m_documentWatchers.emplace_back(pWatcher, std::move(onReplaced));
}

void CEditView::SerializeRaw(CArchive& ar) {
  if (ar.IsLoading()) {
    if (!Edit()) return;
    LoadInChunks(ar.ReadAll(std::numeric_limits<qint64>::max()));
    return;
  }
  UnencodableChar bad;
  QByteArray bytes;
  {
    // A long save shows its progress; Escape cancels it before anything is written.
    CLongOperation work(dynamic_cast<CFrameWnd*>(GetParentFrameWnd()), AFX_IDS_SAVE_PROGRESS, true);
    bytes = EncodeText(&bad, &work);
  }
  if (bad.found) {
    if (!AskToSaveAsUtf8(bad)) AfxThrowUserException();
    m_format.encoding = TextEncoding::Utf8;
    m_format.byteOrderMark = false;
    m_format.legacyName.clear();
    CLongOperation work(dynamic_cast<CFrameWnd*>(GetParentFrameWnd()), AFX_IDS_SAVE_PROGRESS, true);
    bytes = EncodeText(nullptr, &work);
  }
  ar.WriteBytes(bytes);
}

BOOL CEditView::AskToSaveAsUtf8(const UnencodableChar& bad) {
  CString codePoint, line;
  codePoint.Format("U+%04X", static_cast<unsigned>(bad.codePoint));
  line.Format("%lld", static_cast<long long>(LineOf(bad) + 1));
  CString title = GetDocument() ? GetDocument()->GetTitle() : AfxTranslate("CEditView", "The document");
  if (TextCodec::IsUnicode(m_format.encoding)) {
    // Only a broken character (half of a surrogate pair) gets here: UTF-8 would not hold it either.
    CString where = AfxFormatString(AfxTranslate("CEditView", "%1 on line %2"), {codePoint, line});
    AfxMessageBox(AfxFormatString(AfxTranslate("CEditView", "%1 holds a character that cannot be saved (%2).\n\n"
                                                            "Delete it and save again."),
                                  {title, where}),
                  MB_OK | MB_ICONERROR);
    return FALSE;
  }
  CString prompt = AfxFormatString(AfxLoadString(AFX_IDP_ASK_SAVE_AS_UTF8),
                                   {title, CString(TextCodec::EncodingName(m_format).toStdString()),
                                    codePoint.Mid(2), line});
  return AfxMessageBox(prompt, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

qsizetype CEditView::LineOf(const UnencodableChar& bad) const {
  // The encoder counts pieces of long lines as lines; the user counts lines.
  QPlainTextEdit* edit = Edit();
  if (!edit) return bad.line;
  qsizetype line = 0;
  qsizetype piece = 0;
  for (QTextBlock b = edit->document()->begin(); b.isValid() && piece < bad.line; b = b.next(), ++piece) {
    if (!IsPieceBoundary(b.next())) ++line;
  }
  return line;
}

void CEditView::OnDraw(CDC*) {}

// ---- editing commands -----------------------------------------------------------------------

void CEditView::OnEditUndo() {
  if (QPlainTextEdit* e = Edit()) e->undo();
}
void CEditView::OnEditCut() {
  if (QPlainTextEdit* e = Edit()) e->cut();
}
void CEditView::OnEditCopy() {
  if (QPlainTextEdit* e = Edit()) e->copy();
}
void CEditView::OnEditPaste() {
  if (QPlainTextEdit* e = Edit()) e->paste();
}
void CEditView::OnEditClear() {
  if (QPlainTextEdit* e = Edit()) e->textCursor().removeSelectedText();
}
void CEditView::OnEditSelectAll() {
  if (QPlainTextEdit* e = Edit()) e->selectAll();
}

void CEditView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
  QPlainTextEdit* e = Edit();
  pCmdUI->Enable(e && !e->isReadOnly() && e->document()->isUndoAvailable());
}

void CEditView::OnUpdateNeedSel(CCmdUI* pCmdUI) {
  QPlainTextEdit* e = Edit();
  BOOL on = e && e->textCursor().hasSelection();
  if (pCmdUI->m_nID != ID_EDIT_COPY && e && e->isReadOnly()) on = FALSE;
  pCmdUI->Enable(on);
}

void CEditView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
  QPlainTextEdit* e = Edit();
  // Asking the clipboard may wait on the program that owns it: ask once for each change.
  if (m_clipboardHasText < 0) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    m_clipboardHasText = data && data->hasText() && !data->text().isEmpty() ? 1 : 0;
  }
  pCmdUI->Enable(e && !e->isReadOnly() && m_clipboardHasText == 1);
}

void CEditView::OnUpdateNeedText(CCmdUI* pCmdUI) {
  QPlainTextEdit* e = Edit();
  pCmdUI->Enable(e && !e->document()->isEmpty());
}

void CEditView::OnNextPrevPane(UINT) {}

void CEditView::OnUpdateNextPrevPane(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

// ---- printing -------------------------------------------------------------------------------

BOOL CEditView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CEditView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
  m_pPrintLayout = std::make_unique<TextPaginator>();
  if (const Editor* edit = Edit()) {
    m_pPrintLayout->SetText(GetTextLines());
    m_pPrintLayout->SetFont(PrintFontOf(*edit));
    m_pPrintLayout->SetTabStop(PrintTabStopOf(*edit));
  }
  const int pages = m_pPrintLayout->Paginate(pDC->GetAttribDevice(), QSizeF(pInfo->m_rectDraw.size()));
  pInfo->SetMaxPage(static_cast<UINT>(pages));
}

void CEditView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  CView::OnPrepareDC(pDC, pInfo);
  if (pInfo && (!m_pPrintLayout || pInfo->m_nCurPage > static_cast<UINT>(m_pPrintLayout->PageCount())))
    pInfo->m_bContinuePrinting = FALSE;
}

void CEditView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  if (!m_pPrintLayout || !pDC->GetPainter()) return;
  QPainter& painter = *pDC->GetPainter();
  painter.save();
  painter.translate(pInfo->m_rectDraw.topLeft());
  m_pPrintLayout->DrawPage(painter, static_cast<int>(pInfo->m_nCurPage) - 1);
  painter.restore();
}

void CEditView::OnEndPrinting(CDC*, CPrintInfo*) { m_pPrintLayout.reset(); }

QFont CEditView::PrintFontOf(const QWidget& widget) {
  QFont font = widget.font();
  if (font.pointSizeF() <= 0 && font.pixelSize() > 0)
    font.setPointSizeF(font.pixelSize() * 72.0 / widget.logicalDpiY());
  return font;
}

qreal CEditView::PrintTabStopOf(const QPlainTextEdit& edit) {
  return edit.tabStopDistance() * 72.0 / edit.logicalDpiX();
}
