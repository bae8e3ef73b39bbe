#include "framework/dialogs/AfxMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>
#include <string>

#include "analysis/TextEscape.h"
#include "framework/windows/CWnd.h"

namespace {
AfxMessageBoxHook& Hook() {
  static AfxMessageBoxHook hook;
  return hook;
}
std::string& ConsoleProgram() {
  static std::string program;
  return program;
}
}  // namespace

void AfxSetMessageBoxHook(AfxMessageBoxHook hook) { Hook() = std::move(hook); }

void AfxSetMessageBoxConsole(LPCTSTR lpszProgram) { ConsoleProgram() = lpszProgram ? lpszProgram : ""; }

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
  CString text(lpszText);
  if (Hook()) return Hook()(text, nType);
  if (!ConsoleProgram().empty()) {
    // One line: the box's lines joined, controls in names escaped.
    std::string line;
    for (std::size_t start = 0; start <= text.str().size();) {
      std::size_t end = text.str().find('\n', start);
      if (end == std::string::npos) end = text.str().size();
      std::string part = text.str().substr(start, end - start);
      if (!part.empty()) line += (line.empty() ? "" : " ") + part;
      start = end + 1;
    }
    std::fprintf(stderr, "%s: %s\n", ConsoleProgram().c_str(), EscapeControlChars(line).c_str());
    std::fflush(stderr);
    switch (nType & 0x0F) {
      case MB_YESNO: return IDNO;
      case MB_OKCANCEL:
      case MB_YESNOCANCEL: return IDCANCEL;
      default: return IDOK;
    }
  }

  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QApplication::applicationDisplayName());
  // File names, printer names and arguments are shown as they are, never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromUtf8(text.str().c_str()));
  switch (nType & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    default: box.setIcon(QMessageBox::Information); break;
  }
  switch (nType & 0x0F) {
    case MB_OKCANCEL:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MB_YESNOCANCEL:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MB_YESNO:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton((nType & MB_DEFBUTTON2) ? QMessageBox::No : QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  QPointer<QWidget> owner = box.parentWidget();
  const int answer = box.exec();
  AfxReturnKeyboardToOwner(owner);
  switch (answer) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Ok: return IDOK;
    default: return (nType & 0x0F) == MB_OK ? IDOK : IDCANCEL;
  }
}
