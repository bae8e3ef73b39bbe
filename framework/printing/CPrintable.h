// What a print job asks of what it prints, step by step: the page range first
// (OnPreparePrinting), then with the job's device OnBeginPrinting, for each page OnPrepareDC and
// OnPrint, and OnEndPrinting. A view (CView) answers it; printing knows no more of the view.
#pragma once

#include "framework/core/AfxTypes.h"

class CDC;
class CPrintInfo;

class CPrintable {
 public:
  // FALSE cancels the job.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) = 0;
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;
  // For a page: clears pInfo->m_bContinuePrinting when there is no such page.
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) = 0;
  // Draws page pInfo->m_nCurPage into pInfo->m_rectDraw.
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) = 0;
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;

 protected:
  CPrintable() = default;
  ~CPrintable() = default;
  CPrintable(const CPrintable&) = default;
  CPrintable& operator=(const CPrintable&) = default;
};
