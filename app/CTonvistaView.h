// The program's view: an edit view that wraps long lines at the window edge.
#pragma once

#include "framework/docview/CEditView.h"

class CTonvistaDoc;

class CTonvistaView : public CEditView {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  CTonvistaView() = default;

  CTonvistaDoc* GetDocument() const;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnDraw(CDC* pDC) override;
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

 protected:
  // Action > Input Scale: the dialog, then its selection's report in place of the whole text.
  // Defined with the dialog, in input/.
  void OnInputScale();

  static const AFX_MSGMAP_ENTRY_OF<CTonvistaView> messageEntries[];
};
