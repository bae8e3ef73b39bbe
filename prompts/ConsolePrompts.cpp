#include <QList>
#include <cstdio>
#include <string>
#include <utility>

#include "text/TextEscape.h"
#include "prompts/Prompts.h"

ConsolePrompts::ConsolePrompts(QString program, Prompts& others) : m_program(std::move(program)), m_others(others) {}

Prompts::Answer ConsolePrompts::ShowMessage(const Message& message) {
  // One line: the box's lines joined by spaces, controls in names escaped. A quoted name is
  // taken whole, so a line break in it is escaped rather than taken for one of the message's.
  QByteArray line;
  bool space = false;
  auto add = [&](char ch) {
    if (space) line += ' ';
    space = false;
    line += ch;
  };
  const QByteArray& text = message.text;
  qsizetype at = 0;
  while (at < text.size()) {
    // The next quoted name (the longest of those that start there).
    qsizetype next = text.size();
    qsizetype length = 0;
    for (const QByteArray& name : message.quoted) {
      const qsizetype found = name.isEmpty() ? -1 : text.indexOf(name, at);
      if (found >= 0 && (found < next || (found == next && name.size() > length))) {
        next = found;
        length = name.size();
      }
    }
    for (; at < next; ++at) {
      if (text[at] == '\n')
        space = !line.isEmpty();
      else
        add(text[at]);
    }
    for (; at < next + length; ++at) add(text[at]);
  }
  std::fprintf(stderr, "%s: %s\n", m_program.toStdString().c_str(), EscapeControlChars(line.toStdString()).c_str());
  std::fflush(stderr);
  switch (message.buttons) {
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
