/*
 * Turns the stored printer choice into a name that has passed the checks, and copies options
 * between these settings and a QPrinter. ResolvePrinter picks the stored name or the system
 * default and runs CheckPrinter on it; its result is what ApplyTo expects as printerName. After an
 * accepted dialog, TakeFrom stores the choice, and from then on ApplyTo sets options as well as
 * the printer.
 */
#include "framework/printing/CPrinterSettings.h"

#include <QPrinterInfo>

#include "framework/core/AfxRes.h"

#ifdef TONVISTA_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace {

// A translated message about the printer `name` (its %1).
CString PrinterMessage(const char* format, const QString& name) {
  return AfxFormatString(AfxTranslate("CPrinterSettings", format), {name.toUtf8().toStdString()});
}

// Qt reports a queue that refuses jobs as a printer like any other and "prints" to it without
// a word, losing the job; only the print server knows.
bool IsAcceptingJobs(const QString& name) {
#ifdef TONVISTA_HAVE_CUPS
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
  if (!dest) return true;  // not a CUPS queue we can ask about: let the job try
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  // Only the literal text "false" refuses; a missing option counts as accepting. The value belongs
  // to dest, so it is compared before dest is freed.
  const bool ok = !accepting || QByteArray(accepting) != "false";
  cupsFreeDests(1, dest);
  return ok;
#else
  (void)name;
  // Without CUPS nothing is asked, so being installed is enough to pass CheckPrinter.
  return true;
#endif
}

}  // namespace

void CPrinterSettings::ApplyTo(QPrinter& printer, const QString& printerName) const {
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setPrinterName(printerName);
  // Until TakeFrom has run, the member defaults (one copy, colour) must not override the printer's
  // own.
  if (!m_bOptionsChosen) return;
  if (m_pageLayout) printer.setPageLayout(*m_pageLayout);
  printer.setCopyCount(m_nCopies);
  printer.setCollateCopies(m_bCollate);
  printer.setColorMode(m_colorMode);
  printer.setDuplex(m_duplex);
}

void CPrinterSettings::TakeFrom(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::NativeFormat) {
    const QString name = printer.printerName();
    // Keep following the system's default while the user keeps choosing it.
    const bool isDefault = m_strPrinterName.isEmpty() && name == QPrinterInfo::defaultPrinterName();
    // With an empty stored name and default "A", choosing "A" keeps it empty, while choosing "B"
    // stores "B". Choosing "A" after that stores "A", which no longer follows the default.
    if (!isDefault) m_strPrinterName = name;
  }
  m_pageLayout = printer.pageLayout();
  m_nCopies = printer.copyCount();
  m_bCollate = printer.collateCopies();
  m_colorMode = printer.colorMode();
  m_duplex = printer.duplex();
  m_bOptionsChosen = true;
}

QString CPrinterSettings::ResolvePrinter(CString& error) const {
  error.Empty();
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    error = AfxTranslate("CPrinterSettings", kNoPrinterInstalled);
    return {};
  }
  QString target = m_strPrinterName;
  if (target.isEmpty()) {
    // The default is looked up on each call and not stored, so a changed system default takes
    // effect at the next job.
    target = QPrinterInfo::defaultPrinterName();
    if (target.isEmpty()) {
      error = AfxTranslate("CPrinterSettings",
                           "No default printer is set.\n"
                           "Choose a printer with Print Setup, or set a default printer in the system's "
                           "printer settings, then try again.");
      return {};
    }
  }
  error = CheckPrinter(target);
  return error.IsEmpty() ? target : QString();
}

CString CPrinterSettings::CheckPrinter(const QString& name) {
  // Checked first, so the print server is asked only about installed names.
  if (!QPrinterInfo::availablePrinterNames().contains(name))
    return PrinterMessage(QT_TRANSLATE_NOOP("CPrinterSettings", "The printer \"%1\" is not installed.\n"
                                                        "Choose another printer with Print Setup, then try again."),
                  name);
  if (!IsAcceptingJobs(name))
    return PrinterMessage(QT_TRANSLATE_NOOP("CPrinterSettings",
                                    "The printer \"%1\" is not accepting print jobs.\n"
                                    "Ask whoever looks after it to let it accept jobs, or choose another printer."),
                  name);
  return {};
}
