#include "CTonvistaDoc.h"

#include "CArchive.h"
#include "CEditView.h"

const CRuntimeClass CTonvistaDoc::runtimeClass = MakeRuntimeClass<CTonvistaDoc, CDocument>("CTonvistaDoc", 0xFFFF);
const CRuntimeClass* CTonvistaDoc::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP CTonvistaDoc::messageMap = {&CDocument::messageMap, nullptr, 0};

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
