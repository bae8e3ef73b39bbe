// The program's document: plain text held by its one view.
#pragma once

#include "framework/docview/CDocument.h"
#include "recovery/CAutoRecovery.h"

class CTonvistaDoc : public CDocument, public CAutoRecoveryClient {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  CTonvistaDoc() = default;

  BOOL OnNewDocument() override;
  void Serialize(CArchive& ar) override;

  // Crash recovery keeps the unsaved text while the document is modified, and lets it go once
  // the document is saved or the user answers No at the save prompt. Null: no recovery.
  void SetAutoRecovery(CAutoRecovery* pRecovery) override { m_pRecovery = pRecovery; }
  BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
  BOOL SaveModified() override;
  void SetModifiedFlag(BOOL bModified = TRUE) override;

 private:
  // A file two encodings read alike is said in the status bar which reading is shown; the note
  // goes with the document it is about.
  void SayWhichReading();

  CAutoRecovery* m_pRecovery = nullptr;
  bool m_bReadingSaid = false;
};
