// The user, as tests play it: answers the program's prompts by script and drives its modal
// dialogs from inside their own event loop. While one lives it is the current prompts; a prompt
// it has no script for goes to the prompts that were current before it.
#pragma once

#include <functional>
#include <optional>

#include "prompts/Prompts.h"

class ScriptedPrompts : public Prompts {
 public:
  ScriptedPrompts();
  ScriptedPrompts(const ScriptedPrompts&) = delete;
  ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

  // Answers a message box in place of the user.
  std::function<Answer(const Message& message)> onMessage;
  // Chooses a file (or cancels with nothing) for the suggestion the dialog would start from.
  std::function<std::optional<QString>(FileDialog kind, const QString& suggestion)> onFileName;
  // Gets the print dialog, set up as it would be shown; true accepts it, false cancels it.
  std::function<bool(QPrintDialog& dialog)> onPrintDialog;
  // Runs once a modal dialog is up: shown, its event loop running and (within a second) the
  // active window, so focus and keys behave as for a user. The dialog stays modal until
  // something ends it; not called for a dialog that ended before it came up.
  std::function<void(QDialog& dialog)> onDialog;

  Answer ShowMessage(const Message& message) override;
  std::optional<QString> AskFileName(FileDialog kind, const QString& suggestion) override;
  bool RunPrintDialog(QPrintDialog& dialog) override;
  int RunModal(QDialog& dialog) override;

 private:
  ScopedPrompts m_scope;
};
