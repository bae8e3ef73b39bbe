/*
 * Turns a flag word into a message for the current prompts, and their answer back into an ID code.
 * The first overload forwards to the second, which afterwards passes the previously active window
 * to AfxReturnKeyboardToOwner.
 */
#include "framework/dialogs/AfxMessageBox.h"

#include <QApplication>
#include <QPointer>

#include "prompts/Prompts.h"
#include "framework/windows/CWnd.h"

// The typed empty vector selects the other overload; a bare {} would match UINT and call this one
// again.
int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) { return AfxMessageBox(lpszText, nType, std::vector<CString>{}); }

int AfxMessageBox(LPCTSTR lpszText, UINT nType, const std::vector<CString>& quoted) {
  Prompts::Message message;
  message.text = QByteArray(lpszText ? lpszText : "");
  for (const CString& name : quoted)
    message.quoted.append(QByteArray(name.str().data(), static_cast<qsizetype>(name.str().size())));
  message.caption = QApplication::applicationDisplayName();
  // Icons are values of one field, not single bits: 0x34 gives 0x30 here, a warning, and 0x04
  // below, Yes/No.
  switch (nType & 0xF0) {
    case MB_ICONERROR: message.icon = Prompts::Icon::Error; break;
    case MB_ICONQUESTION: message.icon = Prompts::Icon::Question; break;
    case MB_ICONWARNING: message.icon = Prompts::Icon::Warning; break;
    default: message.icon = Prompts::Icon::Information; break;
  }
  switch (nType & 0x0F) {
    case MB_OKCANCEL: message.buttons = Prompts::Buttons::OkCancel; break;
    case MB_YESNOCANCEL: message.buttons = Prompts::Buttons::YesNoCancel; break;
    case MB_YESNO: message.buttons = Prompts::Buttons::YesNo; break;
    default: message.buttons = Prompts::Buttons::Ok; break;
  }
  // No as the default is for a Yes/No box only.
  if ((nType & MB_DEFBUTTON2) && message.buttons == Prompts::Buttons::YesNo)
    message.defaultButton = Prompts::DefaultButton::Second;

  // Taken before the box opens; QPointer turns null if that window is destroyed meanwhile.
  QPointer<QWidget> owner = QApplication::activeWindow();
  const Prompts::Answer answer = CurrentPrompts().ShowMessage(message);
  AfxReturnKeyboardToOwner(owner);
  switch (answer) {
    case Prompts::Answer::Yes: return IDYES;
    case Prompts::Answer::No: return IDNO;
    case Prompts::Answer::Cancel: return IDCANCEL;
    case Prompts::Answer::Ok: break;
  }
  return IDOK;
}
