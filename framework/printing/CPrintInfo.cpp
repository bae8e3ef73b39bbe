/*
 * Defined where QPrinter is complete, so the job can delete the printer it owns.
 */
#include "framework/printing/CPrintInfo.h"

#include <QPrinter>

CPrintInfo::CPrintInfo() = default;
CPrintInfo::~CPrintInfo() = default;

void CPrintInfo::SetPrinter(std::unique_ptr<QPrinter> printer) {
  m_printer = std::move(printer);
  m_pPrinter = m_printer.get();
}
