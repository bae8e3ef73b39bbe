#include "ScriptedPrompts.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace {
// Runs the script once the dialog is the active window, or when the tries are used up.
void DriveWhenActive(ScriptedPrompts& prompts, const QPointer<QDialog>& dialog, int triesLeft) {
  if (!dialog || !dialog->isVisible()) return;
  if (!dialog->isActiveWindow() && triesLeft > 0) {
    QTimer::singleShot(10, dialog, [&prompts, dialog, triesLeft] { DriveWhenActive(prompts, dialog, triesLeft - 1); });
    return;
  }
  if (auto script = prompts.onDialog) script(*dialog);  // the script may replace itself
}
}  // namespace

ScriptedPrompts::ScriptedPrompts() : m_scope(*this) {}

Prompts::Answer ScriptedPrompts::ShowMessage(const Message& message) {
  if (!onMessage) return m_scope.Previous().ShowMessage(message);
  auto answer = onMessage;  // the script may replace itself
  return answer(message);
}

std::optional<QString> ScriptedPrompts::AskFileName(FileDialog kind, const QString& suggestion) {
  if (!onFileName) return m_scope.Previous().AskFileName(kind, suggestion);
  auto choose = onFileName;
  return choose(kind, suggestion);
}

bool ScriptedPrompts::RunPrintDialog(QPrintDialog& dialog) {
  if (!onPrintDialog) return m_scope.Previous().RunPrintDialog(dialog);
  auto decide = onPrintDialog;
  return decide(dialog);
}

int ScriptedPrompts::RunModal(QDialog& dialog) {
  if (!onDialog) return m_scope.Previous().RunModal(dialog);
  // Wait (briefly) for the window to become active, so the script sees the focus as a user would.
  QPointer<QDialog> guard = &dialog;
  QTimer::singleShot(0, &dialog, [this, guard] { DriveWhenActive(*this, guard, 100); });
  return dialog.exec();
}
