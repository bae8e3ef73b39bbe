/*
 * Shows a modal message box built from MB_ flags and turns the button pressed into an ID code.
 * When a hook is set it answers instead, and no box is created.
 */
#include "AfxMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "CWnd.h"

namespace {
// A static inside the function is built on first use, so the hook can be set from another file's
// static initialiser.
AfxMessageBoxHook& Hook() {
  static AfxMessageBoxHook hook;
  return hook;
}
}  // namespace

void AfxSetMessageBoxHook(AfxMessageBoxHook hook) { Hook() = std::move(hook); }

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
  CString text(lpszText);
  if (Hook()) return Hook()(text, nType);

  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QApplication::applicationDisplayName());
  box.setText(QString::fromUtf8(text.str().c_str()));
  // The icon sits in the second hex digit of nType and the button set in the lowest, so the two
  // are masked apart.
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
      // Only the Yes/No set looks at MB_DEFBUTTON2.
      box.setDefaultButton((nType & MB_DEFBUTTON2) ? QMessageBox::No : QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  // exec() runs an event loop in which the owner may be destroyed; the QPointer then turns null
  // instead of dangling.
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
