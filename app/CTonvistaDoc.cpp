#include "app/CTonvistaDoc.h"

#include "framework/core/CArchive.h"
#include "recovery/CAutoRecovery.h"
#include "framework/docview/CEditView.h"
#include "framework/core/AfxRes.h"
#include "framework/windows/CFrameWnd.h"
#include "res/resource.h"

const CRuntimeClass CTonvistaDoc::runtimeClass = MakeRuntimeClass<CTonvistaDoc, CDocument>("CTonvistaDoc", 0xFFFF);
const CRuntimeClass* CTonvistaDoc::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP CTonvistaDoc::messageMap = {&CDocument::messageMap};

namespace {
// The document's text lives in its one view, created with it by the document template.
CEditView* FirstView(const CDocument& doc) {
  POSITION pos = doc.GetFirstViewPosition();
  return static_cast<CEditView*>(doc.GetNextView(pos));
}
}  // namespace

BOOL CTonvistaDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  FirstView(*this)->SetWindowText(nullptr);
  SayWhichReading();
  return TRUE;
}

void CTonvistaDoc::Serialize(CArchive& ar) {
  FirstView(*this)->SerializeRaw(ar);
  if (ar.IsLoading()) SayWhichReading();
}

void CTonvistaDoc::SayWhichReading() {
  CEditView* view = FirstView(*this);
  auto* frame = dynamic_cast<CFrameWnd*>(view->GetParentFrameWnd());
  if (!frame) return;
  const TextFormat& format = view->GetTextFormat();
  if (!format.otherReading.isEmpty()) {
    const QString note = QString::fromUtf8(AfxLoadString(IDS_READ_AS_ONE_OF_TWO).str())
                             .arg(TextCodec::EncodingName(format), QString::fromLatin1(format.otherReading));
    frame->SetMessageText(note.toUtf8().constData());
    m_bReadingSaid = true;
  } else if (m_bReadingSaid) {
    frame->SetMessageText(nullptr);
    m_bReadingSaid = false;
  }
}

BOOL CTonvistaDoc::OnSaveDocument(LPCTSTR lpszPathName) {
  if (!CDocument::OnSaveDocument(lpszPathName)) return FALSE;
  if (m_pRecovery) m_pRecovery->Discard();
  return TRUE;
}

BOOL CTonvistaDoc::SaveModified() {
  const BOOL goOn = CDocument::SaveModified();
  // Going on with the changes still unsaved is the user's No (Yes saves them, and with nothing
  // unsaved nothing is asked): they are not wanted back.
  if (goOn && IsModified() && m_pRecovery) m_pRecovery->Discard();
  return goOn;
}

void CTonvistaDoc::SetModifiedFlag(BOOL bModified) {
  CDocument::SetModifiedFlag(bModified);
  if (bModified && m_pRecovery) m_pRecovery->Schedule();
}
