/*
 * Answers message boxes at once by their button set alone, ignoring the default button, and
 * forwards the other prompts to m_others, which is held by reference and must outlive this object.
 */
#include <QList>
#include <cstdio>
#include <string>
#include <utility>

#include "analysis/TextEscape.h"
#include "prompts/Prompts.h"

ConsolePrompts::ConsolePrompts(QString program, Prompts& others) : m_program(std::move(program)), m_others(others) {}

Prompts::Answer ConsolePrompts::ShowMessage(const Message& message) {
  // One line: the box's lines joined, controls in names escaped.
  QByteArray line;
  for (const QByteArray& part : message.text.split('\n')) {
    // Empty parts are dropped, so "A\n\nB" becomes "A B" with a single space.
    if (!part.isEmpty()) line += (line.isEmpty() ? "" : " ") + part;
  }
  std::fprintf(stderr, "%s: %s\n", m_program.toStdString().c_str(), EscapeControlChars(line.toStdString()).c_str());
  std::fflush(stderr);
  switch (message.buttons) {
    // There is no Cancel among these buttons, so No is the answer that declines.
    case Buttons::YesNo: return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel: return Answer::Cancel;
    case Buttons::Ok: break;
  }
  return Answer::Ok;
}

std::optional<QString> ConsolePrompts::AskFileName(FileDialog kind, const QString& suggestion) {
  return m_others.AskFileName(kind, suggestion);
}

bool ConsolePrompts::RunPrintDialog(QPrintDialog& dialog) { return m_others.RunPrintDialog(dialog); }

int ConsolePrompts::RunModal(QDialog& dialog) { return m_others.RunModal(dialog); }
