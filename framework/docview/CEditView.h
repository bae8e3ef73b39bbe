// A view that is a plain-text editor (a TextEditView over a TextModel), holding its document's
// text.
//
// The text is the document's bytes, decoded by TextCodec: each line's end (CR LF, LF, CR...)
// is kept with the line, the encoding (UTF-8 or Windows-1252) and a byte-order mark are kept
// for the document, so SerializeRaw writes back exactly what it read. Lines the user adds take
// the document's usual line end. The document's modified flag follows the text's saved state:
// undoing back to the last save makes it unmodified again.
//
// Styles: without ES_AUTOHSCROLL the editor wraps at the window edge; without WS_HSCROLL it
// never shows a horizontal scroll bar.
#pragma once

#include "files/TextCodec.h"
#include "framework/docview/CDocTemplate.h"
#include "framework/docview/CView.h"
#include "textmodel/TextModel.h"
#include "textview/TextEditView.h"

#include <QStringList>
#include <memory>

class CArchive;
class TextPaginator;
class QFont;

class CEditView : public CView {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  CEditView();
  ~CEditView() override;

  // The editor, or nullptr before Create and after the window is gone.
  TextEditView* GetEditCtrl() const;

  // Adds the editor's own style bits (multi-line, scroll bars, auto-scroll both ways).
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  // Replaces the whole text with these bytes (decoded as a file would be); a null or empty text
  // empties the editor. The undo history is emptied and the editor's own modified state cleared
  // (the document's flag is left to the caller).
  void SetWindowText(LPCTSTR lpszString) override;
  // The text as bytes, as SerializeRaw would store them (UTF-8 where the encoding cannot hold a
  // character).
  void GetWindowText(CString& rString) const override;
  // The same for any bytes, NUL included.
  void SetTextBytes(const QByteArray& bytes);
  QByteArray GetTextBytes() const;
  // The text's lines, without line ends.
  QStringList GetTextLines() const;
  // The document's text now, a copy that costs nothing and never changes; while a file is
  // being loaded, the text the load would replace.
  TextModelSnapshot GetTextSnapshot() const;
  // A file is coming in: the editor shows it read-only, and its changes are not the user's.
  bool IsLoading() const { return m_loading; }

  // Replaces the whole text with these bytes as one step that Undo takes back, keeping the
  // document's encoding; each line keeps the end it has in the bytes, and the usual line end
  // (the one new lines take) becomes the bytes' first one (Undo brings the old one back).
  void ReplaceAllText(const QByteArray& bytes);

  // Loads the archive's bytes as the whole text, or stores the text's bytes. Storing text that
  // the encoding cannot hold asks first (save as UTF-8, or cancel: CUserException).
  // Loading goes a chunk at a time with the window answering; a load that takes long shows
  // its progress, and Escape cancels it (CUserException), leaving the text as it was. How big
  // the chunks are and when the progress shows are the document template's options.
  virtual void SerializeRaw(CArchive& ar);

  // What the document's file looks like: encoding, byte-order mark, usual line end.
  const TextFormat& GetTextFormat() const;

  // The document's modified flag was set: the text's saved state follows it.
  void OnModifiedFlag(BOOL bModified) override;

  void OnDraw(CDC* pDC) override;

  // Printing and the preview: the text in the editor's font, long lines wrapped at the page
  // width, as many pages as it takes (laid out in OnBeginPrinting, freed in OnEndPrinting).
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  // What printing takes from an edit control: its font in points (a pixel-sized font is
  // converted with the widget's resolution) and its tab stop distance in points.
  static QFont PrintFontOf(const QWidget& widget);
  static qreal PrintTabStopOf(const TextEditView& edit);

  // The editing commands and their enabling.
  void OnEditUndo();
  void OnEditCut();
  void OnEditCopy();
  void OnEditPaste();
  void OnEditClear();
  void OnEditSelectAll();
  void OnUpdateEditUndo(CCmdUI* pCmdUI);
  void OnUpdateNeedSel(CCmdUI* pCmdUI);   // Cut, Copy, Clear: a selection
  void OnUpdateEditPaste(CCmdUI* pCmdUI); // Paste: text on the clipboard
  void OnUpdateNeedText(CCmdUI* pCmdUI);  // Select All: some text
  // Next and previous pane: there is only one pane, so nothing happens.
  void OnNextPrevPane(UINT nID);
  void OnUpdateNextPrevPane(CCmdUI* pCmdUI);

 protected:
  QWidget* CreateViewWidget(QWidget* pParentWidget, const CREATESTRUCT& cs) override;

 private:
  static const AFX_MSGMAP_ENTRY_OF<CEditView> messageEntries[];
  TextEditView* Edit() const;
  // The editor's changes that may change the commands' state are announced (CViewWnd).
  void AnnounceCommandStatesOf(TextEditView* edit);
  CDocTemplate::Options GetTemplateOptions() const;
  void OnCleanChanged(bool clean);
  void LoadInChunks(QByteArray bytes);
  QByteArray EncodeText(const TextModelSnapshot& text, const TextFormat& format, UnencodableChar* pUnencodable,
                        class CLongOperation* pWork = nullptr) const;
  BOOL AskToSaveAsUtf8(const UnencodableChar& bad);

  class SavedState;
  std::unique_ptr<SavedState> m_pSavedState;
  mutable TextFormat m_format;  // its usual line end is the model's
  bool m_loading = false;
  bool m_followingFlag = false;  // the saved state is being set from the document's flag
  std::unique_ptr<TextModel> m_pReplaced;  // while a load runs: the text it would replace
  int m_clipboardHasText = -1;  // unknown until asked after a change of the clipboard
  std::unique_ptr<TextPaginator> m_pPrintLayout;  // while printing or previewing
};
