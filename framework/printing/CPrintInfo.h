// One print job's or preview's state, shared by the framework and the view that prints.
#pragma once

#include <QRect>
#include <memory>

#include "framework/core/AfxTypes.h"
#include "framework/core/CString.h"

class QPrinter;

// How a print command ended. A failure has been told (a message box, or standard error while
// the command line prints).
enum class PrintOutcome { printed, cancelled, failed };

class CPrintInfo {
 public:
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  // Pages are numbered from 1. The view sets the range it has (OnPreparePrinting or
  // OnBeginPrinting); the print dialog may narrow it to the pages the user asked for.
  void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
  UINT GetMinPage() const { return m_nMinPage; }
  UINT GetMaxPage() const { return m_nMaxPage; }
  UINT GetFromPage() const { return m_nFromPage ? m_nFromPage : m_nMinPage; }
  UINT GetToPage() const { return m_nToPage ? m_nToPage : m_nMaxPage; }
  void SetPageRange(UINT nFrom, UINT nTo) {
    m_nFromPage = nFrom;
    m_nToPage = nTo;
  }

  BOOL m_bDirect = FALSE;            // no print dialog (Print Direct, the command line)
  BOOL m_bPreview = FALSE;           // drawing for Print Preview, not on paper
  BOOL m_bContinuePrinting = TRUE;   // a view clears it to end the job early
  BOOL m_bFailed = FALSE;            // the job could not go on, and said why (not a cancel)
  UINT m_nCurPage = 1;               // the page being drawn
  UINT m_nNumPreviewPages = 1;       // pages side by side in the preview (1 or 2)
  QRect m_rectDraw;                  // where the page's content goes, in device pixels
  QPrinter* m_pPrinter = nullptr;    // the printer the job goes to (the preview's, for measures)

  // The job's printer, owned by this job (set by PreparePrinting).
  void SetPrinter(std::unique_ptr<QPrinter> printer);
  QPrinter* GetPrinter() const { return m_pPrinter; }

 private:
  UINT m_nMinPage = 1;
  UINT m_nMaxPage = 0xFFFF;
  UINT m_nFromPage = 0;
  UINT m_nToPage = 0;
  std::unique_ptr<QPrinter> m_printer;
};
