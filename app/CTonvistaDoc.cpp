#include "app/CTonvistaDoc.h"

#include "framework/core/CArchive.h"
#include "framework/docview/CAutoRecovery.h"
#include "framework/docview/CEditView.h"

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
  return TRUE;
}

void CTonvistaDoc::Serialize(CArchive& ar) { FirstView(*this)->SerializeRaw(ar); }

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
