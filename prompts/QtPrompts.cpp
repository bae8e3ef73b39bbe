/*
 * Puts each prompt to the user in a modal Qt dialog and blocks until it is closed. ShowMessage
 * translates the message's enums into QMessageBox settings and the button pressed back into an
 * Answer. The message box and the file dialogs take the active window as parent, while the print
 * dialog arrives already built by its caller.
 */
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <vector>

#include "prompts/Prompts.h"

Prompts::Answer QtPrompts::ShowMessage(const Message& message) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(message.caption);
  // File names, printer names and arguments are shown as they are, never read as markup.
  box.setTextFormat(Qt::PlainText);
  // Bytes that are not valid UTF-8 show as replacement characters.
  box.setText(QString::fromUtf8(message.text));
  switch (message.icon) {
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
  }
  // The order in this list gives First and Second their meaning: in a Yes/No box, Second is No.
  // The flags combined below no longer carry an order.
  std::vector<QMessageBox::StandardButton> buttons;
  QMessageBox::StandardButton escape = QMessageBox::NoButton;
  switch (message.buttons) {
    case Buttons::Ok: buttons = {QMessageBox::Ok}; break;
    case Buttons::OkCancel:
      buttons = {QMessageBox::Ok, QMessageBox::Cancel};
      escape = QMessageBox::Cancel;
      break;
    case Buttons::YesNo:
      buttons = {QMessageBox::Yes, QMessageBox::No};
      // Without a Cancel button, Escape or closing the box counts as No.
      escape = QMessageBox::No;
      break;
    case Buttons::YesNoCancel:
      buttons = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
      escape = QMessageBox::Cancel;
      break;
  }
  QMessageBox::StandardButtons all;
  for (QMessageBox::StandardButton button : buttons) all |= button;
  box.setStandardButtons(all);
  // A box with Ok alone needs neither setting: Qt lets Escape press the only button.
  if (buttons.size() > 1) {
    box.setDefaultButton(message.defaultButton == DefaultButton::Second ? buttons[1] : buttons[0]);
    box.setEscapeButton(escape);
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Ok: return Answer::Ok;
    // Reached when the box ended without one of the buttons above; a question then counts as
    // cancelled.
    default: return message.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
  }
}

std::optional<QString> QtPrompts::AskFileName(FileDialog kind, const QString& suggestion) {
  QWidget* parent = QApplication::activeWindow();
  // No filter: every file is offered, and no extension is added to the name typed.
  const QString chosen =
      kind == FileDialog::Open
          ? QFileDialog::getOpenFileName(parent, QCoreApplication::translate("AfxFileDialog", "Open"), suggestion)
          : QFileDialog::getSaveFileName(parent, QCoreApplication::translate("AfxFileDialog", "Save As"), suggestion);
  // Qt returns an empty string when the user cancels, which becomes nullopt here, so callers never
  // get an empty path.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

bool QtPrompts::RunPrintDialog(QPrintDialog& dialog) { return dialog.exec() == QDialog::Accepted; }
