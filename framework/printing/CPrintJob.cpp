#include "framework/printing/CPrintJob.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <algorithm>
#include <vector>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "prompts/Prompts.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/core/AfxRes.h"
#include "framework/printing/CDC.h"
#include "framework/printing/CPrintInfo.h"
#include "framework/printing/CPrinterSettings.h"
#include "framework/printing/CPrintable.h"
#include "framework/windows/CWnd.h"

namespace {
// Tells why the job cannot go on; a message box goes to standard error while the command line
// prints (ConsolePrompts). `quoted`: the outside text (a file or printer name) the message quotes.
BOOL Fail(CPrintInfo* pInfo, const CString& message, const std::vector<CString>& quoted = {}) {
  if (pInfo) pInfo->m_bFailed = TRUE;
  AfxMessageBox(message, MB_OK | MB_ICONERROR, quoted);
  return FALSE;
}

// A message about one outside name, its %1; the name goes along as quoted text.
BOOL FailAbout(CPrintInfo* pInfo, const char* format, const QString& name) {
  const CString quoted(name.toUtf8().toStdString());
  return Fail(pInfo, AfxFormatString(AfxTranslate("CPrintJob", format), {quoted}), {quoted});
}

QString Destination(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
}

// Runs a print dialog; its owner takes the keyboard back afterwards, as a dialog's owner does.
int RunDialog(QPrintDialog& dialog, QWidget* parent) {
  QPointer<QWidget> owner = parent ? parent->window() : nullptr;
  const bool accepted = CurrentPrompts().RunPrintDialog(dialog);
  AfxReturnKeyboardToOwner(owner);
  return accepted ? QDialog::Accepted : QDialog::Rejected;
}
}  // namespace

BOOL CPrintJob::PreparePrinting(CPrintInfo* pInfo, CPrinterSettings& settings, QWidget* parent) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  CString error;
  const QString name = settings.ResolvePrinter(error);

  if (pInfo->m_bPreview) {
    // The preview shows the pages on the current printer's paper; with no printer to ask, on a
    // PDF page with the chosen (or the locale's) paper, rather than refusing to show anything.
    if (error.IsEmpty()) {
      settings.ApplyTo(*printer, name);
    } else {
      printer->setOutputFormat(QPrinter::PdfFormat);
      if (settings.m_pageLayout) printer->setPageLayout(*settings.m_pageLayout);
    }
    pInfo->SetPrinter(std::move(printer));
    return TRUE;
  }

  if (pInfo->m_bDirect) {
    if (!error.IsEmpty()) return Fail(pInfo, error, {CString(settings.m_strPrinterName.toUtf8().toStdString())});
    settings.ApplyTo(*printer, name);
    pInfo->SetPrinter(std::move(printer));
    return TRUE;
  }

  // The dialog works on a printer of its own: cancelling it leaves the settings as they were.
  // With no printer installed it still offers printing to a PDF file.
  if (error.IsEmpty()) settings.ApplyTo(*printer, name);
  QPrintDialog dialog(printer.get(), parent);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
  dialog.setMinMax(static_cast<int>(pInfo->GetMinPage()), static_cast<int>(pInfo->GetMaxPage()));
  const int answer = RunDialog(dialog, parent);
  if (answer != QDialog::Accepted) return FALSE;

  if (printer->outputFormat() == QPrinter::NativeFormat) {
    const CString problem = CPrinterSettings::CheckPrinter(printer->printerName());
    if (!problem.IsEmpty()) return Fail(pInfo, problem, {CString(printer->printerName().toUtf8().toStdString())});
    settings.TakeFrom(*printer);
  }
  if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0)
    pInfo->SetPageRange(static_cast<UINT>(printer->fromPage()), static_cast<UINT>(printer->toPage()));
  pInfo->SetPrinter(std::move(printer));
  return TRUE;
}

BOOL CPrintJob::PrintSetup(CPrinterSettings& settings, QWidget* parent) {
  const QStringList installed = QPrinterInfo::availablePrinterNames();
  if (installed.isEmpty())
    return Fail(nullptr, AfxTranslate("CPrinterSettings", CPrinterSettings::kNoPrinterInstalled));
  // Start from the printer picked before, or the system's default if that one has gone.
  const QString name = installed.contains(settings.m_strPrinterName) ? settings.m_strPrinterName
                                                                      : QPrinterInfo::defaultPrinterName();
  QPrinter printer(QPrinter::HighResolution);
  if (!name.isEmpty()) settings.ApplyTo(printer, name);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QCoreApplication::translate("CPrintJob", "Print Setup"));
  // Choosing a printer and its options, not printing: no page range, no file.
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QCoreApplication::translate("CPrintJob", "OK"));
  const int answer = RunDialog(dialog, parent);
  if (answer != QDialog::Accepted) return FALSE;
  if (printer.outputFormat() != QPrinter::NativeFormat) return FALSE;
  settings.TakeFrom(printer);
  return TRUE;
}

BOOL CPrintJob::Print(CPrintable& view, CPrintInfo* pInfo, const QString& docName) {
  QPrinter* printer = pInfo->GetPrinter();
  if (!printer) return Fail(pInfo, AfxTranslate("CPrintJob", "There is no printer to print on."));
  printer->setDocName(docName.isEmpty() ? QCoreApplication::applicationName() : docName);

  QPainter painter;
  if (!painter.begin(printer)) {
    if (printer->outputFormat() == QPrinter::PdfFormat)
      return FailAbout(pInfo, QT_TRANSLATE_NOOP("CPrintJob", "The file \"%1\" could not be written.\n"
                                                             "Choose another file name or folder, then try again."),
                       QFileInfo(printer->outputFileName()).absoluteFilePath());
    return FailAbout(pInfo, QT_TRANSLATE_NOOP("CPrintJob", "Printing on \"%1\" could not start.\n"
                                                           "Check that the printer is on and ready, then try again."),
                     printer->printerName());
  }

  CDC dc(&painter, printer);
  pInfo->m_rectDraw = QRect(QPoint(0, 0), printer->pageRect(QPrinter::DevicePixel).size().toSize());
  view.OnBeginPrinting(&dc, pInfo);

  // Copies the printer cannot make itself (a PDF file) are drawn here, collated or not.
  const int copies = printer->supportsMultipleCopies() ? 1 : std::max(1, printer->copyCount());
  const bool collate = printer->collateCopies();
  const UINT from = std::max(pInfo->GetFromPage(), pInfo->GetMinPage());
  const UINT to = std::min(pInfo->GetToPage(), pInfo->GetMaxPage());
  std::vector<UINT> order;
  for (UINT page = from; page <= to; ++page) order.push_back(page);
  if (printer->pageOrder() == QPrinter::LastPageFirst) std::reverse(order.begin(), order.end());
  std::vector<UINT> sequence;
  for (int c = 0; c < (collate ? copies : 1); ++c)
    for (UINT page : order)
      for (int k = 0; k < (collate ? 1 : copies); ++k) sequence.push_back(page);

  if (sequence.empty()) {
    // A page range past the end: say so rather than feed the printer a blank sheet.
    printer->abort();
    painter.end();
    view.OnEndPrinting(&dc, pInfo);
    return Fail(pInfo, AfxFormatString(
        AfxTranslate("CPrintJob", "There is nothing to print in pages %1 to %2: the document has %3 page(s)."),
        {std::to_string(pInfo->GetFromPage()), std::to_string(pInfo->GetToPage()),
         std::to_string(pInfo->GetMaxPage())}));
  }

  bool first = true, ok = true;
  for (UINT page : sequence) {
    pInfo->m_nCurPage = page;
    pInfo->m_bContinuePrinting = TRUE;
    view.OnPrepareDC(&dc, pInfo);
    if (!pInfo->m_bContinuePrinting) break;
    if (!first && !printer->newPage()) {
      ok = false;
      break;
    }
    first = false;
    painter.save();
    view.OnPrint(&dc, pInfo);
    painter.restore();
  }
  view.OnEndPrinting(&dc, pInfo);
  if (!painter.end()) ok = false;
  if (printer->printerState() == QPrinter::Error || printer->printerState() == QPrinter::Aborted) ok = false;
  if (!ok) {
    return FailAbout(pInfo, QT_TRANSLATE_NOOP("CPrintJob", "Printing on \"%1\" failed before the last page.\n"
                                                           "Check the printer, then try again."),
                     Destination(*printer));
  }
  return TRUE;
}
