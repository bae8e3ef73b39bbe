#include "framework/docview/CEditView.h"

#include "framework/printing/CDC.h"
#include "framework/printing/CPrintInfo.h"
#include "pages/TextPaginator.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QMimeData>
#include <QPainter>
#include <limits>
#include <utility>

#include "framework/dialogs/AfxMessageBox.h"
#include "framework/core/AfxRes.h"
#include "framework/core/CArchive.h"
#include "framework/docview/CDocTemplate.h"
#include "framework/docview/CDocument.h"
#include "framework/core/CException.h"
#include "framework/core/CFile.h"
#include "framework/windows/CFrameWnd.h"
#include "framework/windows/CLongOperation.h"
#include "files/ConsumedBytes.h"
#include "files/TextChunkDecoder.h"
#include "framework/core/afxres.h"

// Hands the text's saved state on to the document's modified flag.
class CEditView::SavedState : public TextModelListener {
 public:
  explicit SavedState(CEditView& view) : m_view(view) {}
  void OnCleanChanged(bool clean) override { m_view.OnCleanChanged(clean); }

 private:
  CEditView& m_view;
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
CEditView::~CEditView() {
  if (TextEditView* edit = Edit()) edit->RemoveTextListener(m_pSavedState.get());
}

TextEditView* CEditView::Edit() const { return static_cast<TextEditView*>(GetWidget()); }

TextEditView* CEditView::GetEditCtrl() const { return Edit(); }

BOOL CEditView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= static_cast<LONG>(ES_LEFT | ES_MULTILINE | ES_NOHIDESEL | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                                WS_HSCROLL | WS_VSCROLL);
  return CView::PreCreateWindow(cs);
}

QWidget* CEditView::CreateViewWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) {
  const DWORD style = static_cast<DWORD>(cs.style);
  auto* edit = new TextEditView(pParentWidget);
  edit->setObjectName(QStringLiteral("editView"));
  edit->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
  // Without horizontal auto-scroll the old edit control wrapped at its edge.
  edit->SetWordWrap(!(style & ES_AUTOHSCROLL));
  if (!(style & WS_HSCROLL)) edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  edit->setFont(font);
  edit->SetTabStopDistance(8 * QFontMetricsF(font).horizontalAdvance(u' '));
  if (!(style & WS_VISIBLE)) edit->hide();
  QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, edit, [this] { m_clipboardHasText = -1; });
  m_pSavedState = std::make_unique<SavedState>(*this);
  edit->AddTextListener(m_pSavedState.get());
  AnnounceCommandStatesOf(edit);
  return edit;
}

void CEditView::AnnounceCommandStatesOf(TextEditView* edit) {
  // Only what the editing commands depend on is announced: a selection appearing or going (not
  // every caret move), undo becoming possible or not, the modified mark, the text becoming empty
  // or not. Typing then costs no command updates at all.
  class CommandStates : public QObject, public TextModelListener {
   public:
    CommandStates(TextEditView* edit, std::function<void()> announce) : QObject(edit), m_announce(std::move(announce)) {}
    void OnCleanChanged(bool) override { m_announce(); }
    void OnUndoRedoChanged(bool, bool) override { m_announce(); }
    void OnTextReset() override { m_announce(); }

   private:
    std::function<void()> m_announce;
  };
  // Owned by the editor, so it goes with it.
  edit->AddTextListener(new CommandStates(edit, [this] { AnnounceCommandState(); }));
  edit->WatchCursor(edit, [this, edit, hadSelection = edit->HasSelection(),
                           wasEmpty = edit->Model().Text().IsEmpty()]() mutable {
    const bool selection = edit->HasSelection();
    const bool empty = edit->Model().Text().IsEmpty();
    if (selection == hadSelection && empty == wasEmpty) return;
    hadSelection = selection;
    wasEmpty = empty;
    AnnounceCommandState();
  });
}

CDocTemplate::Options CEditView::GetTemplateOptions() const {
  const CDocument* doc = GetDocument();
  return doc && doc->m_pDocTemplate ? doc->m_pDocTemplate->GetOptions() : CDocTemplate::Options();
}

void CEditView::OnCleanChanged(bool clean) {
  if (m_loading || m_followingFlag) return;
  CDocument* doc = GetDocument();
  if (doc && (doc->IsModified() != FALSE) == clean) doc->SetModifiedFlag(clean ? FALSE : TRUE);
}

void CEditView::OnModifiedFlag(BOOL bModified) {
  TextEditView* edit = Edit();
  if (!edit || m_loading) return;
  TextModel& model = edit->Model();
  m_followingFlag = true;
  if (!bModified) {
    model.SetClean();
  } else if (model.IsClean()) {
    // Changed otherwise than by an edit (a save that failed half-way, text brought back from a
    // recovery copy): no undo makes it the saved text again.
    model.SetDirty();
  }
  m_followingFlag = false;
}

const TextFormat& CEditView::GetTextFormat() const {
  if (const TextEditView* edit = Edit(); edit && !m_loading) m_format.usualLineEnd = edit->Model().UsualLineEnd();
  return m_format;
}

// ---- the text -------------------------------------------------------------------------------

void CEditView::SetTextBytes(const QByteArray& bytes) {
  TextEditView* edit = Edit();
  if (!edit) return;
  DecodedText decoded = TextCodec::Decode(bytes);
  m_format = decoded.format;
  // The document's flag is the caller's (the text is then its saved state until told otherwise).
  m_loading = true;
  edit->Model().SetText(std::move(decoded));
  edit->Model().SetUsualLineEnd(m_format.usualLineEnd);
  m_loading = false;
}

QByteArray CEditView::EncodeText(const TextModelSnapshot& text, const TextFormat& format,
                                 UnencodableChar* pUnencodable, CLongOperation* pWork) const {
  std::function<bool(qsizetype, qsizetype)> progress;
  if (pWork) progress = [pWork](qsizetype done, qsizetype all) { return pWork->Step(done, all) != FALSE; };
  bool stopped = false;
  QByteArray bytes = text.Encode(format, pUnencodable, [&](qsizetype done, qsizetype all) {
    if (progress && !progress(done, all)) stopped = true;
    return !stopped;
  });
  if (stopped) AfxThrowUserException();
  return bytes;
}

TextModelSnapshot CEditView::GetTextSnapshot() const {
  if (m_pReplaced) return m_pReplaced->Snapshot();
  TextEditView* edit = Edit();
  return edit ? edit->Model().Snapshot() : TextModelSnapshot();
}

QStringList CEditView::GetTextLines() const {
  const TextEditView* edit = Edit();
  return edit ? edit->Model().Text().Lines() : QStringList();
}

QByteArray CEditView::GetTextBytes() const {
  const TextModelSnapshot text = GetTextSnapshot();
  TextFormat format = GetTextFormat();
  UnencodableChar bad;
  QByteArray bytes = EncodeText(text, format, &bad);
  if (bad.found && format.encoding != TextEncoding::Utf8) {
    format.encoding = TextEncoding::Utf8;
    format.byteOrderMark = false;
    format.legacyName.clear();
    bytes = EncodeText(text, format, nullptr);
  }
  return bytes;
}

void CEditView::SetWindowText(LPCTSTR lpszString) {
  SetTextBytes(lpszString ? QByteArray(lpszString) : QByteArray());
}

void CEditView::ReplaceAllText(const QByteArray& bytes) {
  TextEditView* edit = Edit();
  if (!edit) return;
  DecodedText decoded = TextCodec::Decode(bytes);
  TextModel& model = edit->Model();
  model.BeginGroup();
  model.Replace(0, model.Text().Length(), decoded.text, decoded.ends);
  // Lines typed next end as the new text's lines do (its first line end); text without one
  // keeps the document's. Undo brings the old one back with the old text.
  if (!decoded.ends.empty()) model.SetUsualLineEnd(decoded.format.usualLineEnd);
  model.EndGroup();
  model.BreakUndoMerge();
  edit->SetCursorPosition(0);
  edit->EnsureCursorVisible();
}

void CEditView::GetWindowText(CString& rString) const {
  QByteArray bytes = GetTextBytes();
  rString = CString(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void CEditView::LoadInChunks(QByteArray bytes) {
  TextEditView* edit = Edit();
  const CDocTemplate::Options options = GetTemplateOptions();
  TextChunkDecoder decoder(bytes, options.nLoadChunkBytes > 0 ? options.nLoadChunkBytes : TextChunkDecoder::kChunkBytes,
                           options.nLoadChunkLines > 0 ? options.nLoadChunkLines : TextChunkDecoder::kChunkLines);
  // The bytes decoded go back to the system as the text comes in: the load holds about the
  // larger of the file and its text, not both. Nothing reads them after the decoder.
  ConsumedBytes consumed(bytes);
  consumed.GiveBackBefore(decoder.ReadUpTo());
  CLongOperation work(dynamic_cast<CFrameWnd*>(GetParentFrameWnd()), AFX_IDS_OPEN_PROGRESS, true, options.progress);
  // A window that gets its size while the new text is still short lays out less.
  work.ShowFrame();

  // The text comes into a model of its own, a chunk at a time, shown as it comes (read only)
  // with the window answering in between. The previous model is kept aside as it is (text,
  // undo, saved state, caret) and comes back if the user cancels.
  struct Previous {
    CEditView* view;
    TextEditView* edit;
    TextEditView::Place place;
    bool readOnly;
    bool kept = false;
    ~Previous() {
      std::unique_ptr<TextModel> replaced = std::move(view->m_pReplaced);
      if (!kept && replaced) {
        edit->SwapModel(std::move(replaced));
        edit->RestorePlace(place);
      }
      edit->SetReadOnly(readOnly);
      view->m_loading = false;
    }
  } previous{this, edit, edit->CurrentPlace(), edit->IsReadOnly()};
  m_loading = true;
  edit->SetReadOnly(true);
  m_pReplaced = edit->SwapModel(std::make_unique<TextModel>());
  TextModel& model = edit->Model();
  model.SetUsualLineEnd(decoder.Format().usualLineEnd);
  bool first = true;
  while (!decoder.AtEnd()) {
    DecodedText part = decoder.Next();
    if (first) {
      model.SetText(std::move(part));
      first = false;
    } else {
      model.AppendLoaded(std::move(part));
    }
    consumed.GiveBackBefore(decoder.ReadUpTo());
    if (!work.Step(decoder.Position(), decoder.Size())) AfxThrowUserException();
  }
  m_format = decoder.Format();
  model.SetUsualLineEnd(m_format.usualLineEnd);
  model.SetClean();
  bytes = QByteArray();
  previous.kept = true;
  // The caret waits at the end of what came in, as it did while the text grew; the view stays
  // at the top.
  const qsizetype end = model.Text().Length();
  edit->RestorePlace({end, end, 0, 0});
}

void CEditView::SerializeRaw(CArchive& ar) {
  if (ar.IsLoading()) {
    if (!Edit()) return;
    LoadInChunks(ar.ReadAll(std::numeric_limits<qint64>::max()));
    return;
  }
  const TextModelSnapshot text = GetTextSnapshot();
  TextFormat format = GetTextFormat();
  UnencodableChar bad;
  QByteArray bytes;
  {
    // A long save shows its progress; Escape cancels it before anything is written.
    CLongOperation work(dynamic_cast<CFrameWnd*>(GetParentFrameWnd()), AFX_IDS_SAVE_PROGRESS, true,
                        GetTemplateOptions().progress);
    bytes = EncodeText(text, format, &bad, &work);
  }
  if (bad.found) {
    if (!AskToSaveAsUtf8(bad)) AfxThrowUserException();
    m_format.encoding = TextEncoding::Utf8;
    m_format.byteOrderMark = false;
    m_format.legacyName.clear();
    format = GetTextFormat();
    CLongOperation work(dynamic_cast<CFrameWnd*>(GetParentFrameWnd()), AFX_IDS_SAVE_PROGRESS, true,
                        GetTemplateOptions().progress);
    bytes = EncodeText(text, format, nullptr, &work);
  }
  ar.WriteBytes(bytes);
}

BOOL CEditView::AskToSaveAsUtf8(const UnencodableChar& bad) {
  CString codePoint, line;
  codePoint.Format("U+%04X", static_cast<unsigned>(bad.codePoint));
  line.Format("%lld", static_cast<long long>(bad.line + 1));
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

void CEditView::OnDraw(CDC*) {}

// ---- editing commands -----------------------------------------------------------------------

void CEditView::OnEditUndo() {
  if (TextEditView* e = Edit()) e->Undo();
}
void CEditView::OnEditCut() {
  if (TextEditView* e = Edit()) e->Cut();
}
void CEditView::OnEditCopy() {
  if (TextEditView* e = Edit()) e->Copy();
}
void CEditView::OnEditPaste() {
  if (TextEditView* e = Edit()) e->Paste();
}
void CEditView::OnEditClear() {
  if (TextEditView* e = Edit()) e->DeleteSelection();
}
void CEditView::OnEditSelectAll() {
  if (TextEditView* e = Edit()) e->SelectAll();
}

void CEditView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
  TextEditView* e = Edit();
  pCmdUI->Enable(e && !e->IsReadOnly() && e->Model().CanUndo());
}

void CEditView::OnUpdateNeedSel(CCmdUI* pCmdUI) {
  TextEditView* e = Edit();
  BOOL on = e && e->HasSelection();
  if (pCmdUI->m_nID != ID_EDIT_COPY && e && e->IsReadOnly()) on = FALSE;
  pCmdUI->Enable(on);
}

void CEditView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
  TextEditView* e = Edit();
  // Asking the clipboard may wait on the program that owns it: ask once for each change.
  if (m_clipboardHasText < 0) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    m_clipboardHasText = data && data->hasText() && !data->text().isEmpty() ? 1 : 0;
  }
  pCmdUI->Enable(e && !e->IsReadOnly() && m_clipboardHasText == 1);
}

void CEditView::OnUpdateNeedText(CCmdUI* pCmdUI) {
  TextEditView* e = Edit();
  pCmdUI->Enable(e && !e->Model().Text().IsEmpty());
}

void CEditView::OnNextPrevPane(UINT) {}

void CEditView::OnUpdateNextPrevPane(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

// ---- printing -------------------------------------------------------------------------------

BOOL CEditView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CEditView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
  m_pPrintLayout = std::make_unique<TextPaginator>();
  if (const TextEditView* edit = Edit()) {
    m_pPrintLayout->SetText(GetTextSnapshot().Lines());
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

qreal CEditView::PrintTabStopOf(const TextEditView& edit) {
  return edit.TabStopDistance() * 72.0 / edit.logicalDpiX();
}
