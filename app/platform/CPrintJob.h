// Runs a print job for a view: picks the printer (the print dialog, or the current printer with
// no dialog), checks it can print, then drives the view's printing steps page by page through a
// QPainter whose every step is checked.
//
// Qt says nothing when there is no printer or a job cannot start, so every such failure is told
// here: in a message box, or on standard error while the command line prints.
#pragma once

#include <QString>
#include <functional>

#include "AfxTypes.h"
#include "CString.h"

class CDC;
class CPrintInfo;
class CPrinterSettings;
class QPrintDialog;
class QWidget;

class CPrintJob {
 public:
  // The view's printing steps, as its virtual functions.
  struct Steps {
    std::function<void(CDC*, CPrintInfo*)> beginPrinting;
    std::function<void(CDC*, CPrintInfo*)> prepareDC;
    std::function<void(CDC*, CPrintInfo*)> print;
    std::function<void(CDC*, CPrintInfo*)> endPrinting;
  };

  // Gives pInfo its printer: for a preview, the current printer (or, with none, a PDF page of
  // the same options) for its measures; with m_bDirect, the current printer; otherwise the one
  // the user picks in the print dialog, whose choice becomes the current printer. FALSE when
  // the user cancels (nothing is changed) or the printer cannot print (after saying why).
  static BOOL PreparePrinting(CPrintInfo* pInfo, CPrinterSettings& settings, QWidget* parent);

  // Print Setup: the print dialog, as a setup dialog, on the current printer; OK makes its
  // printer and options the current ones for the rest of the run. FALSE when cancelled.
  static BOOL PrintSetup(CPrinterSettings& settings, QWidget* parent);

  // Prints pInfo's pages on its printer. FALSE after telling what failed.
  static BOOL Print(const Steps& steps, CPrintInfo* pInfo, const QString& docName);

  // Tells a failure: a message box, or standard error in command-line mode.
  static void ReportFailure(const CString& message);
  // While on, failures go to standard error ("tonvista: ...") instead of a message box.
  static void SetCommandLineMode(bool on);
  static bool IsCommandLineMode();
  // Whether the last PreparePrinting/Print of this run failed (for the exit status).
  static bool LastJobFailed();
  static void ResetLastJob();

  // While set, the print dialog is not shown: the hook gets it and returns what exec() would
  // (QDialog::Accepted or Rejected). For tests; an empty function restores the real dialog.
  using DialogHook = std::function<int(QPrintDialog&)>;
  static void SetDialogHook(DialogHook hook);
};
