// Runs a print job for a view: picks the printer (the print dialog, or the current printer with
// no dialog), checks it can print, then drives the view's printing steps page by page through a
// QPainter whose every step is checked.
//
// Qt says nothing when there is no printer or a job cannot start, so every such failure is told
// here, as a message box (which goes to standard error while the command line prints).
#pragma once

#include <QString>

#include "framework/core/AfxTypes.h"
#include "framework/core/CString.h"

class CPrintInfo;
class CPrintable;
class CPrinterSettings;
class QWidget;

class CPrintJob {
 public:
  // Gives pInfo its printer: for a preview, the current printer (or, with none, a PDF page of
  // the same options) for its measures; with m_bDirect, the current printer; otherwise the one
  // the user picks in the print dialog, whose choice becomes the current printer. FALSE when
  // the user cancels (nothing is changed) or the printer cannot print (after saying why, with
  // pInfo->m_bFailed set).
  static BOOL PreparePrinting(CPrintInfo* pInfo, CPrinterSettings& settings, QWidget* parent);

  // Print Setup: the print dialog, as a setup dialog, on the current printer; OK makes its
  // printer and options the current ones for the rest of the run. FALSE when cancelled.
  static BOOL PrintSetup(CPrinterSettings& settings, QWidget* parent);

  // Prints pInfo's pages on its printer through the printing steps of what prints (a view:
  // OnBeginPrinting, for each page OnPrepareDC and OnPrint, OnEndPrinting). FALSE after telling what failed,
  // with pInfo->m_bFailed set. The job is named docName, or the application when it is empty.
  static BOOL Print(CPrintable& view, CPrintInfo* pInfo, const QString& docName);
};
