/*
 * Translates both ways between the prompts' enums and the framework's integer codes, and finds the
 * framework object behind a Qt dialog, keeping no state between calls.
 */
#include "AfxPrompts.h"

#include <QDialog>
#include <cstdio>
#include <cstdlib>

#include "framework/dialogs/AfxMessageBox.h"
#include "framework/dialogs/CDialog.h"

UINT AfxMessageType(const Prompts::Message& message) {
  UINT type = 0;
  switch (message.buttons) {
    case Prompts::Buttons::Ok: type = MB_OK; break;
    case Prompts::Buttons::OkCancel: type = MB_OKCANCEL; break;
    case Prompts::Buttons::YesNo: type = MB_YESNO; break;
    case Prompts::Buttons::YesNoCancel: type = MB_YESNOCANCEL; break;
  }
  // The button kind was assigned, so the icon must be OR-ed in after it: YesNo with Warning and
  // Second ends as MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2.
  switch (message.icon) {
    case Prompts::Icon::Information: type |= MB_ICONINFORMATION; break;
    case Prompts::Icon::Question: type |= MB_ICONQUESTION; break;
    case Prompts::Icon::Warning: type |= MB_ICONWARNING; break;
    case Prompts::Icon::Error: type |= MB_ICONERROR; break;
  }
  // First adds no flag.
  if (message.defaultButton == Prompts::DefaultButton::Second) type |= MB_DEFBUTTON2;
  return type;
}

Prompts::Answer PromptAnswer(int nID) {
  switch (nID) {
    case IDOK: return Prompts::Answer::Ok;
    case IDCANCEL: return Prompts::Answer::Cancel;
    case IDYES: return Prompts::Answer::Yes;
    case IDNO: return Prompts::Answer::No;
  }
  // A code outside the four, such as IDRETRY, ends the whole test program here instead of passing
  // as a plausible answer.
  std::fprintf(stderr, "no button of a message box answers %d\n", nID);
  std::abort();
}

// The cast gives nullptr both when FromWidget returns null and when the window it returns is not a
// CDialog.
CDialog* DialogOf(QDialog& dialog) { return dynamic_cast<CDialog*>(CWnd::FromWidget(&dialog)); }
