#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "ScriptedPrompts.h"
#include "prompts/Prompts.h"

namespace {

using Answer = Prompts::Answer;
using Buttons = Prompts::Buttons;

Prompts::Message Box(QByteArray text, Buttons buttons, Prompts::Icon icon = Prompts::Icon::Information,
                     Prompts::DefaultButton defaultButton = Prompts::DefaultButton::First) {
  Prompts::Message message;
  message.text = std::move(text);
  message.caption = "tonvista";
  message.buttons = buttons;
  message.icon = icon;
  message.defaultButton = defaultButton;
  return message;
}

// On the console each box is answered with what leaves things as they are, and told as one line.
TEST(ConsolePrompts, AnswersWhatLeavesThingsAsTheyAreAndTellsTheBoxOnOneLine) {
  ConsolePrompts console("tonvista");
  const struct {
    Buttons buttons;
    Answer answer;
  } cases[] = {{Buttons::Ok, Answer::Ok},
               {Buttons::OkCancel, Answer::Cancel},
               {Buttons::YesNo, Answer::No},
               {Buttons::YesNoCancel, Answer::Cancel}};
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(console.ShowMessage(Box("Save changes?", c.buttons, Prompts::Icon::Question)), c.answer);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "tonvista: Save changes?\n");
  }

  // Lines joined by one space, blank ones dropped; controls and bytes that are not UTF-8 in a
  // quoted name are written out, so the line cannot drive the terminal.
  testing::internal::CaptureStderr();
  console.ShowMessage(Box("Cannot open /m/caf\xe9\x1b[2J.txt.\n\nThe file\tno longer exists.\n", Buttons::Ok));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tonvista: Cannot open /m/caf\\xe9\\x1b[2J.txt. The file\\tno longer exists.\n");
}

// A line break in a quoted name is the name's own: escaped, where the message's join the line.
TEST(ConsolePrompts, WritesTheLineBreaksOfAQuotedNameEscaped) {
  ConsolePrompts console("tonvista");
  const struct {
    const char* text;
    QList<QByteArray> quoted;
    const char* line;
  } cases[] = {
      {"Cannot open /m/a\nb.txt.\n\nThe file does not exist.", {"/m/a\nb.txt"},
       "Cannot open /m/a\\nb.txt. The file does not exist."},
      {"\n/m/x\n\n\n", {"/m/x\n"}, "/m/x\\n"},
      {"/m/\n and /m/\n\n again", {"/m/\n", "/m/\n\n"}, "/m/\\n and /m/\\n\\n again"},
      {"not quoted: /m/a\nb", {"/m/c\nd"}, "not quoted: /m/a b"},
      {"a name with\r\n", {"with\r\n"}, "a name with\\r\\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Prompts::Message message = Box(c.text, Buttons::Ok);
    message.quoted = c.quoted;
    testing::internal::CaptureStderr();
    console.ShowMessage(message);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("tonvista: ") + c.line + "\n");
  }
}

// Only message boxes go to the console: every other prompt goes to the prompts it was made over.
TEST(ConsolePrompts, LeavesEveryOtherPromptToThePromptsUnderIt) {
  ScriptedPrompts user;
  QStringList asked;
  user.onFileName = [&](Prompts::FileDialog, const QString& suggestion) -> std::optional<QString> {
    asked << "file " + suggestion;
    return "/chosen.txt";
  };
  user.onPrintDialog = [&](QPrintDialog&) { return asked << "print", true; };
  user.onDialog = [&](QDialog& dialog) {
    asked << "dialog";
    dialog.done(7);
  };
  user.onMessage = [&](const Prompts::Message&) { return asked << "message", Answer::Yes; };

  ConsolePrompts console("tonvista");
  ScopedPrompts scope(console);
  EXPECT_EQ(CurrentPrompts().AskFileName(Prompts::FileDialog::Save, "/x/"), std::optional<QString>("/chosen.txt"));
  QPrinter printer;
  QPrintDialog printDialog(&printer);
  EXPECT_TRUE(CurrentPrompts().RunPrintDialog(printDialog));
  QDialog dialog;
  EXPECT_EQ(CurrentPrompts().RunModal(dialog), 7);
  testing::internal::CaptureStderr();
  EXPECT_EQ(CurrentPrompts().ShowMessage(Box("Replace it?", Buttons::YesNo)), Answer::No);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(asked, (QStringList{"file /x/", "print", "dialog"}));
}

TEST(ScopedPrompts, SubstitutesThePromptsForItsLifeAndNestsInOrder) {
  Prompts* real = &CurrentPrompts();
  EXPECT_NE(dynamic_cast<QtPrompts*>(real), nullptr);  // without a scope: the real ones
  {
    ConsolePrompts outer("outer");
    ScopedPrompts outerScope(outer);
    EXPECT_EQ(&CurrentPrompts(), &outer);
    EXPECT_EQ(&outerScope.Previous(), real);
    {
      ConsolePrompts inner("inner");
      ScopedPrompts innerScope(inner);
      EXPECT_EQ(&CurrentPrompts(), &inner);
      EXPECT_EQ(&innerScope.Previous(), &outer);
    }
    EXPECT_EQ(&CurrentPrompts(), &outer);
  }
  EXPECT_EQ(&CurrentPrompts(), real);
}

// A prompt the script leaves unanswered goes to the prompts before it, as if it were not there.
TEST(ScriptedPrompts, PassesWhatItHasNoScriptForToThePromptsBeforeIt) {
  ScriptedPrompts outer;
  int outerMessages = 0;
  outer.onMessage = [&](const Prompts::Message&) { return ++outerMessages, Answer::Cancel; };
  {
    ScriptedPrompts inner;
    EXPECT_EQ(CurrentPrompts().ShowMessage(Box("?", Buttons::OkCancel)), Answer::Cancel);
    EXPECT_EQ(outerMessages, 1);
    inner.onMessage = [](const Prompts::Message&) { return Answer::Ok; };
    EXPECT_EQ(CurrentPrompts().ShowMessage(Box("?", Buttons::OkCancel)), Answer::Ok);
    EXPECT_EQ(outerMessages, 1);
  }
  EXPECT_EQ(&CurrentPrompts(), &outer);
}

// The script runs inside the dialog's own modal loop, once the dialog is the active window with
// its focus where a user would find it; keys typed then reach the focused control.
TEST(ScriptedPrompts, DrivesAModalDialogOnceItIsActive) {
  QDialog dialog;
  auto* edit = new QLineEdit(&dialog);
  auto* ok = new QPushButton("OK", &dialog);
  ok->move(0, 40);
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&] { dialog.done(5); });
  edit->setFocus();

  ScriptedPrompts user;
  int runs = 0;
  bool wasModal = false, wasActive = false;
  QWidget* focused = nullptr;
  user.onDialog = [&](QDialog& running) {
    ++runs;
    wasModal = QApplication::activeModalWidget() == &running;
    wasActive = running.isActiveWindow();
    focused = QApplication::focusWidget();
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    ok->click();
  };
  EXPECT_EQ(CurrentPrompts().RunModal(dialog), 5);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(wasModal);
  EXPECT_TRUE(wasActive);
  EXPECT_EQ(focused, edit);
  EXPECT_EQ(edit->text(), "typed");
}

// The real message box: the buttons asked for, the default and the escape button each kind has,
// its caption, its text as plain text.
TEST(QtPrompts, ShowsTheButtonsAskedForWithTheirDefaultAndEscape) {
  using SB = QMessageBox::StandardButton;
  const struct {
    Buttons buttons;
    Prompts::DefaultButton defaultButton;
    QMessageBox::StandardButtons shown;
    SB isDefault;  // NoButton: none set
    Answer onEscape;
  } cases[] = {
      {Buttons::Ok, Prompts::DefaultButton::First, SB::Ok, SB::NoButton, Answer::Ok},
      {Buttons::OkCancel, Prompts::DefaultButton::First, SB::Ok | SB::Cancel, SB::Ok, Answer::Cancel},
      {Buttons::YesNo, Prompts::DefaultButton::First, SB::Yes | SB::No, SB::Yes, Answer::No},
      {Buttons::YesNo, Prompts::DefaultButton::Second, SB::Yes | SB::No, SB::No, Answer::No},
      {Buttons::YesNoCancel, Prompts::DefaultButton::First, SB::Yes | SB::No | SB::Cancel, SB::Yes, Answer::Cancel},
  };
  QtPrompts qt;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons) * 10 + static_cast<int>(c.defaultButton));
    QMessageBox::StandardButtons shown;
    SB isDefault = SB::NoButton;
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shown = box->standardButtons();
      if (QPushButton* b = box->defaultButton()) isDefault = box->standardButton(b);
      title = box->windowTitle();
      text = box->text();
      format = box->textFormat();
      icon = box->icon();
      QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(qt.ShowMessage(Box("<b>caf\xc3\xa9</b>", c.buttons, Prompts::Icon::Warning, c.defaultButton)),
              c.onEscape);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(isDefault, c.isDefault);
    EXPECT_EQ(title, "tonvista");
    EXPECT_EQ(text, QString::fromUtf8("<b>caf\xc3\xa9</b>"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, QMessageBox::Warning);
  }
}

}  // namespace
