// The program's document: plain text held by its one view.
#pragma once

#include "CDocument.h"

class CTonvistaDoc : public CDocument {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  CTonvistaDoc() = default;

  BOOL OnNewDocument() override;
  void Serialize(CArchive& ar) override;
};
