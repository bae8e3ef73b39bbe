// What the program asks the user in a modal prompt: a message box, the file-name dialog, the print
// dialog, and any other modal dialog. Code that asks goes through CurrentPrompts(), so a print run
// from the command line can answer on the terminal instead and tests can answer by script.
//
// Plain Qt types only; the class library emulation builds on this, never the other way round.
// Prompts are asked and substituted on the GUI thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class QDialog;
class QPrintDialog;

class Prompts {
 public:
  enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
  enum class Icon { Information, Question, Warning, Error };
  // Which of the buttons, in the order above (Yes before No before Cancel), Enter presses.
  enum class DefaultButton { First, Second };
  enum class Answer { Ok, Cancel, Yes, No };

  struct Message {
    // Plain text, never markup, in UTF-8; "\n" breaks lines. Bytes rather than a QString: a file
    // name quoted in it may hold bytes that are not UTF-8, which the console writes out escaped.
    QByteArray text;
    // Outside text quoted in `text` (a file name, say): its line breaks are its own, not the
    // message's, and a console writes them escaped within its one line.
    QList<QByteArray> quoted;
    QString caption;  // the window title: the program's name
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::Information;
    DefaultButton defaultButton = DefaultButton::First;
  };

  enum class FileDialog { Open, Save };

  virtual ~Prompts() = default;

  // A message box; the button chosen. Closing a box with one button answers Ok, any other Cancel.
  virtual Answer ShowMessage(const Message& message) = 0;

  // Asks for a file name. Open: an existing file; Save: a name to save under (choosing an existing
  // file asks before replacing it). `suggestion` is a path or a folder ending in "/" to start from.
  // The path chosen, or nothing when the user cancels.
  virtual std::optional<QString> AskFileName(FileDialog kind, const QString& suggestion) = 0;

  // Runs a print dialog set up by the caller; true when the user accepted it (its printer then
  // holds the choice).
  virtual bool RunPrintDialog(QPrintDialog& dialog) = 0;

  // Runs a dialog modally and returns its result. Base: dialog.exec().
  virtual int RunModal(QDialog& dialog);
};

// The prompts in use: QtPrompts unless a ScopedPrompts substitutes others.
Prompts& CurrentPrompts();

// While it lives, `prompts` are the current ones; the ones before come back when it goes.
// Scopes end in the reverse order they began.
class ScopedPrompts {
 public:
  explicit ScopedPrompts(Prompts& prompts);
  ~ScopedPrompts();
  ScopedPrompts(const ScopedPrompts&) = delete;
  ScopedPrompts& operator=(const ScopedPrompts&) = delete;

  // The prompts that were current when this scope began.
  Prompts& Previous() const { return *m_previous; }

 private:
  Prompts* m_previous;
};

// The real ones: Qt's message box, file dialogs and print dialog, over the active window.
class QtPrompts : public Prompts {
 public:
  Answer ShowMessage(const Message& message) override;
  std::optional<QString> AskFileName(FileDialog kind, const QString& suggestion) override;
  bool RunPrintDialog(QPrintDialog& dialog) override;
};

// For runs without a window, such as printing from the command line: a message box is not shown,
// its text goes to standard error as one line, "PROGRAM: TEXT" (its lines joined by spaces,
// control characters escaped, a quoted name's line breaks too), and it is answered Ok, No or Cancel: what leaves things as they
// are. Every other prompt goes to `others` (by default the prompts current when this is made).
class ConsolePrompts : public Prompts {
 public:
  explicit ConsolePrompts(QString program, Prompts& others = CurrentPrompts());

  Answer ShowMessage(const Message& message) override;
  std::optional<QString> AskFileName(FileDialog kind, const QString& suggestion) override;
  bool RunPrintDialog(QPrintDialog& dialog) override;
  int RunModal(QDialog& dialog) override;

 private:
  QString m_program;
  Prompts& m_others;
};
