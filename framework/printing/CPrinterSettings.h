// The printer the application prints on and its options, as Print Setup (or the last print
// dialog) left them; before either, the system's default printer with its own defaults.
//
// Kept as plain values, not as a QPrinter, so a dialog can work on a printer of its own and a
// cancelled dialog leaves these untouched.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <optional>

#include "framework/core/CString.h"

class CPrinterSettings {
 public:
  // Empty: the system's default printer at the time of printing.
  QString m_strPrinterName;
  // The options chosen in a dialog; none yet: the printer's own defaults.
  std::optional<QPageLayout> m_pageLayout;
  int m_nCopies = 1;
  bool m_bCollate = true;
  QPrinter::ColorMode m_colorMode = QPrinter::Color;
  QPrinter::DuplexMode m_duplex = QPrinter::DuplexAuto;
  bool m_bOptionsChosen = false;

  // Points `printer` at the printer these settings name and gives it their options.
  // The printer must have passed Check first.
  void ApplyTo(QPrinter& printer, const QString& printerName) const;
  // Keeps what a dialog chose on `printer` (the system default stays "the default" only when
  // the user kept it).
  void TakeFrom(const QPrinter& printer);

  // The printer a job goes to: these settings' printer, else the system's default. Empty
  // `error` when it can print there; otherwise the reason in the user's words (no printer
  // installed, no default printer, that printer not installed, refusing jobs).
  QString ResolvePrinter(CString& error) const;
  // English; AfxTranslate("CPrinterSettings", kNoPrinterInstalled) gives the user's language.
  static constexpr const char* kNoPrinterInstalled = QT_TRANSLATE_NOOP(
      "CPrinterSettings", "No printer is installed.\nAdd a printer in the system's printer settings, then try again.");
  // The same checks for a printer already named (one picked in the print dialog).
  static CString CheckPrinter(const QString& name);
};

