// Print preview inside the program's real frame: every menu command and shortcut while the
// preview shows, the toolbar's Alt+letter keys beside the menu bar's, and the window going
// away with the preview up.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include "textview/TextEditView.h"
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <ostream>
#include <set>

#include "framework/dialogs/AfxFileDialog.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "AfxPrompts.h"
#include "framework/dialogs/CDialog.h"
#include "framework/docview/CDocTemplate.h"
#include "app/CMainFrame.h"
#include "framework/docview/CPreviewView.h"
#include "framework/printing/CPrintJob.h"
#include "app/CTonvistaApp.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"
#include "PdfReader.h"
#include "res/TonvistaResources.h"
#include "res/resource.h"

namespace {

int argc = 1;
char arg0[] = "preview_commands_test";
char* argv[] = {arg0, nullptr};

// The program's application object with its own command table, without its command line.
class TestApp : public CTonvistaApp {
 public:
  TestApp() {
    SetRegistryKey("tonvista-preview-test");
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTonvistaDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CTonvistaView)));
  }
  ~TestApp() override { CloseAllDocuments(TRUE); }
};

class PreviewCommands : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) {
      new QApplication(argc, argv);
      AfxSetResourceTable(&TonvistaResources());
    }
  }
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data"));  // the desktop's recent files
    app = std::make_unique<TestApp>();
    app->OnFileNew();
    frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    window = frame->GetMainWindow();
    view = dynamic_cast<CTonvistaView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    toolbar = window->findChild<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(toolbar, nullptr);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Several pages of text, edited by hand (so there is something to undo and to save), all
    // of it selected, and something else on the clipboard.
    QStringList lines;
    for (int i = 1; i <= 200; ++i) lines << QString("Row %1").arg(i, 3, 10, QChar('0'));
    view->SetWindowText(lines.join("\r\n").toUtf8().constData());
    view->GetEditCtrl()->setFocus();
    QTest::keyClicks(view->GetEditCtrl(), "typed ");
    view->GetEditCtrl()->SelectAll();
    QGuiApplication::clipboard()->setText("on the clipboard");
    before = view->GetTextBytes();
    ASSERT_TRUE(frame->GetActiveDocument()->IsModified());

    prompts.onMessage = [this](const Prompts::Message& message) {
      messages << QString::fromUtf8(message.text);
      return PromptAnswer(messageAnswer);
    };
    prompts.onDialog = [this](QDialog& widget) {
      CDialog* dialog = DialogOf(widget);
      ASSERT_NE(dialog, nullptr);
      dialogs << dialog->GetTemplateID();
      dialog->EndDialog(IDCANCEL);
    };
    prompts.onFileName = [this](Prompts::FileDialog kind, const QString&) -> std::optional<QString> {
      fileDialogs << (kind == Prompts::FileDialog::Open ? "open" : "save");
      if (fileAnswer.isEmpty()) return std::nullopt;
      return fileAnswer;
    };
    prompts.onPrintDialog = [this](QPrintDialog& dialog) {
      ++printDialogs;
      dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
      dialog.printer()->setOutputFileName(dir.filePath("printed.pdf"));
      return true;
    };
  }
  void TearDown() override {
    if (window) {
      if (CDocument* doc = frame->GetActiveDocument()) doc->SetModifiedFlag(FALSE);
    }
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  CPreviewView* OpenPreview() {
    frame->SendCommand(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = frame->GetPrintPreview();
    // As the user gets it: laid out and shown, the menus up to date.
    QCoreApplication::processEvents();
    if (preview) frame->UpdateCmdUI();
    return preview;
  }

  // The frame as it must be with the editor back: the view in its place, shown, the bars back.
  void ExpectEditorBack(const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(frame->GetPrintPreview(), nullptr);
    EXPECT_EQ(window->centralWidget(), view->GetWidget());
    EXPECT_TRUE(view->GetWidget()->isVisible());
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(window->findChildren<QWidget*>("printPreview").isEmpty());
    // The editing commands follow the editor again.
    frame->UpdateCmdUI();
    EXPECT_TRUE(frame->FindCommandAction(ID_FILE_PRINT_PREVIEW)->isEnabled());
    EXPECT_TRUE(frame->FindCommandAction(ID_VIEW_TOOLBAR)->isEnabled());
    EXPECT_TRUE(frame->FindCommandAction(ID_VIEW_TOOLBAR)->isChecked());
  }

  QTemporaryDir dir;
  std::unique_ptr<TestApp> app;
  CMainFrame* frame = nullptr;
  QPointer<QMainWindow> window;
  CTonvistaView* view = nullptr;
  QToolBar* toolbar = nullptr;
  QByteArray before;
  ScriptedPrompts prompts;
  QStringList messages;
  int messageAnswer = IDCANCEL;
  QList<UINT> dialogs;
  QStringList fileDialogs;
  QString fileAnswer;
  int printDialogs = 0;
};

// What each command does while the preview shows, run as the menu item (or its shortcut) would
// run it, and once more through the route as a stale shortcut would.
enum class Preview { stays, closes, windowGone };
enum class Text { same, empty, opened };

struct CommandCase {
  const char* name;
  UINT id;
  bool enabled;              // its menu item and shortcut while the preview shows
  QKeySequence key;          // pressed where the keyboard is, when the command has a shortcut
  int messageAnswer;         // to the save prompt and other message boxes
  bool fileChosen;           // the file dialog answers with a file (Open, Save As)
  Preview preview;
  Text text;
  std::function<void(PreviewCommands&)> check;  // what else the command must (not) have done
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class PreviewCommandTable : public PreviewCommands, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(PreviewCommandTable, LeavesTheFrameWhole) {
  const CommandCase& c = GetParam();
  // Open, when asked, finds a file of its own.
  const QString opened = dir.filePath("other.txt");
  {
    QFile f(opened);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("another file\n");
  }
  fileAnswer = c.fileChosen ? (c.id == ID_FILE_OPEN ? opened : dir.filePath("saved.txt")) : QString();
  messageAnswer = c.messageAnswer;

  CPreviewView* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  QPointer<QWidget> previewWindow(preview->GetWidget());  // outlives the frame object, if it goes
  preview->OnNextPage();
  ASSERT_EQ(preview->GetCurrentPage(), 2u);
  QAction* action = frame->FindCommandAction(c.id);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->isEnabled(), c.enabled);
  // The bars' items tell what comes back with the editor: both bars.
  if (action->isCheckable()) {
    EXPECT_TRUE(action->isChecked());
  }

  if (!c.key.isEmpty()) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(preview->GetWidget()->isAncestorOf(focus)) << "the keys go to the preview";
    QTest::keySequence(focus, c.key);
  } else if (c.enabled) {
    action->trigger();
  }
  if (!c.enabled && frame->GetPrintPreview()) frame->SendCommand(c.id);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  switch (c.preview) {
    case Preview::stays:
      ASSERT_EQ(frame->GetPrintPreview(), preview);
      EXPECT_EQ(window->centralWidget(), preview->GetWidget());
      EXPECT_FALSE(view->GetWidget()->isVisible());
      EXPECT_FALSE(toolbar->isVisible());
      EXPECT_EQ(preview->GetCurrentPage(), 2u);
      // The keyboard stays with the preview, never with the editor out of sight.
      EXPECT_NE(QApplication::focusWidget(), view->GetWidget());
      preview->OnPreviewClose();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ExpectEditorBack("closed after the command");
      break;
    case Preview::closes:
      ExpectEditorBack("closed by the command");
      break;
    case Preview::windowGone:
      EXPECT_TRUE(window.isNull() || frame->GetPrintPreview() == nullptr);
      EXPECT_TRUE(window.isNull() || !window->isVisible());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(previewWindow.isNull());
      EXPECT_TRUE(window.isNull());
      EXPECT_EQ(app->m_pMainWnd, nullptr);
      break;
  }
  if (c.preview != Preview::windowGone) {
    switch (c.text) {
      case Text::same: EXPECT_EQ(view->GetTextBytes(), before); break;
      case Text::empty: EXPECT_EQ(view->GetTextBytes(), QByteArray()); break;
      case Text::opened: EXPECT_EQ(view->GetTextBytes(), QByteArray("another file\n")); break;
    }
  }
  // Nothing of the hidden editor's ran: the clipboard holds what it held.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "on the clipboard");
  if (c.check) c.check(*this);
}

const CommandCase kCommandCases[] = {
    {"New", ID_FILE_NEW, true, QKeySequence("Ctrl+N"), IDNO, false, Preview::closes, Text::empty,
     [](PreviewCommands& t) { EXPECT_EQ(t.messages, QStringList{"Save changes to Untitled?"}); }},
    {"NewCancelled", ID_FILE_NEW, true, {}, IDCANCEL, false, Preview::closes, Text::same,
     [](PreviewCommands& t) { EXPECT_TRUE(t.frame->GetActiveDocument()->IsModified()); }},
    {"Open", ID_FILE_OPEN, true, QKeySequence("Ctrl+O"), IDNO, true, Preview::closes, Text::opened, {}},
    {"OpenCancelled", ID_FILE_OPEN, true, {}, IDCANCEL, false, Preview::closes, Text::same,
     [](PreviewCommands& t) { EXPECT_EQ(t.fileDialogs, QStringList{"open"}); }},
    {"Save", ID_FILE_SAVE, true, QKeySequence("Ctrl+S"), IDCANCEL, true, Preview::stays, Text::same,
     [](PreviewCommands& t) {
       QFile f(t.dir.filePath("saved.txt"));
       ASSERT_TRUE(f.open(QIODevice::ReadOnly));
       EXPECT_EQ(f.readAll(), t.before);
       EXPECT_FALSE(t.frame->GetActiveDocument()->IsModified());
     }},
    {"SaveAs", ID_FILE_SAVE_AS, true, {}, IDCANCEL, true, Preview::stays, Text::same,
     [](PreviewCommands& t) {
       EXPECT_EQ(t.fileDialogs, QStringList{"save"});
       EXPECT_TRUE(QFile::exists(t.dir.filePath("saved.txt")));
       EXPECT_EQ(t.window->windowTitle(), "saved.txt[*] - tonvista");
     }},
    // Print prints the text as the preview showed it, the editor back first.
    {"Print", ID_FILE_PRINT, true, QKeySequence("Ctrl+P"), IDCANCEL, false, Preview::closes, Text::same,
     [](PreviewCommands& t) {
       EXPECT_EQ(t.printDialogs, 1);
       const QStringList printed = pdf::Lines(t.dir.filePath("printed.pdf"));
       ASSERT_EQ(printed.size(), 200);
       EXPECT_EQ(printed.first(), "typed Row 001");
       EXPECT_EQ(printed.last(), "Row 200");
     }},
    {"PrintPreviewAgain", ID_FILE_PRINT_PREVIEW, false, {}, IDCANCEL, false, Preview::stays, Text::same, {}},
    // No printer here: Print Setup says so, and the pages stay as they were.
    {"PrintSetup", ID_FILE_PRINT_SETUP, true, {}, IDOK, false, Preview::stays, Text::same,
     [](PreviewCommands& t) {
       ASSERT_EQ(t.messages.size(), 1);
       EXPECT_TRUE(t.messages[0].startsWith("No printer is installed.")) << t.messages[0].toStdString();
     }},
    {"Undo", ID_EDIT_UNDO, false, QKeySequence("Ctrl+Z"), IDCANCEL, false, Preview::stays, Text::same, {}},
    {"UndoAltBackspace", ID_EDIT_UNDO, false, QKeySequence("Alt+Backspace"), IDCANCEL, false, Preview::stays,
     Text::same, {}},
    {"Cut", ID_EDIT_CUT, false, QKeySequence("Ctrl+X"), IDCANCEL, false, Preview::stays, Text::same, {}},
    {"CutShiftDelete", ID_EDIT_CUT, false, QKeySequence("Shift+Del"), IDCANCEL, false, Preview::stays, Text::same,
     {}},
    {"Copy", ID_EDIT_COPY, false, QKeySequence("Ctrl+C"), IDCANCEL, false, Preview::stays, Text::same, {}},
    {"Paste", ID_EDIT_PASTE, false, QKeySequence("Ctrl+V"), IDCANCEL, false, Preview::stays, Text::same, {}},
    {"PasteShiftInsert", ID_EDIT_PASTE, false, QKeySequence("Shift+Ins"), IDCANCEL, false, Preview::stays,
     Text::same, {}},
    // The toolbar the preview hid comes back when it closes; until then its item is grayed,
    // still checked.
    {"Toolbar", ID_VIEW_TOOLBAR, false, {}, IDCANCEL, false, Preview::stays, Text::same,
     [](PreviewCommands& t) { EXPECT_TRUE(t.toolbar->isVisible()); }},
    {"StatusBar", ID_VIEW_STATUS_BAR, true, {}, IDCANCEL, false, Preview::stays, Text::same,
     [](PreviewCommands& t) {
       EXPECT_FALSE(t.window->statusBar()->isVisible());
       t.frame->SendCommand(ID_VIEW_STATUS_BAR);
       EXPECT_TRUE(t.window->statusBar()->isVisible());
     }},
    {"InputScale", ID_ACTION_INPUTSCALE, false, {}, IDCANCEL, false, Preview::stays, Text::same,
     [](PreviewCommands& t) { EXPECT_TRUE(t.dialogs.isEmpty()); }},
    {"About", ID_APP_ABOUT, true, {}, IDCANCEL, false, Preview::stays, Text::same,
     [](PreviewCommands& t) { EXPECT_EQ(t.dialogs, QList<UINT>{IDD_ABOUTBOX}); }},
    {"NextPane", ID_NEXT_PANE, false, QKeySequence("F6"), IDCANCEL, false, Preview::stays, Text::same, {}},
    {"PrevPane", ID_PREV_PANE, false, QKeySequence("Shift+F6"), IDCANCEL, false, Preview::stays, Text::same, {}},
    // Exit asks about the unsaved text; Cancel keeps everything as it was.
    {"ExitCancelled", ID_APP_EXIT, true, {}, IDCANCEL, false, Preview::stays, Text::same,
     [](PreviewCommands& t) { EXPECT_EQ(t.messages, QStringList{"Save changes to Untitled?"}); }},
    {"ExitSaving", ID_APP_EXIT, true, {}, IDYES, true, Preview::windowGone, Text::same,
     [](PreviewCommands& t) {
       QFile f(t.dir.filePath("saved.txt"));
       ASSERT_TRUE(f.open(QIODevice::ReadOnly));
       EXPECT_EQ(f.readAll(), t.before);
     }},
    {"ExitDiscarding", ID_APP_EXIT, true, {}, IDNO, false, Preview::windowGone, Text::same, {}},
};

INSTANTIATE_TEST_SUITE_P(WhilePreviewShows, PreviewCommandTable, ::testing::ValuesIn(kCommandCases),
                         [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// The window's close box, as the window manager sends it: the save prompt, then the window
// goes with the preview (or, cancelled, everything stays).
TEST_F(PreviewCommands, ClosingTheWindowAsksFirstThenTakesThePreviewAlong) {
  CPreviewView* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  messageAnswer = IDCANCEL;
  window->close();
  EXPECT_EQ(messages, QStringList{"Save changes to Untitled?"});
  EXPECT_EQ(frame->GetPrintPreview(), preview);
  EXPECT_TRUE(window->isVisible());

  messageAnswer = IDNO;
  QPointer<QWidget> previewWindow(preview->GetWidget());
  window->close();
  EXPECT_EQ(frame->GetPrintPreview(), nullptr);  // the frame object lives until its window goes
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(previewWindow.isNull());
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(app->m_pMainWnd, nullptr);
}

// The documents closing (the session's end, the program's last step) takes the window down
// with the preview still showing: nothing may touch the view once it is gone.
TEST_F(PreviewCommands, TheWindowDestroyedUnderThePreviewLeavesNothingBehind) {
  ASSERT_NE(OpenPreview(), nullptr);
  frame->GetPrintPreview()->OnNumPageChange();
  QPointer<QWidget> previewWindow(frame->GetPrintPreview()->GetWidget());
  frame->GetActiveDocument()->SetModifiedFlag(FALSE);
  app->CloseAllDocuments(TRUE);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(previewWindow.isNull());
  EXPECT_TRUE(window.isNull());
}

// Alt and a button's letter presses it; the menu bar keeps its own letters.
TEST_F(PreviewCommands, AltAndAButtonsLetterPressItWhileTheMenuBarKeepsItsOwn) {
  CPreviewView* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);

  // No letter of a button is one of the menu bar's, and what assistive tools read has no "&".
  std::set<QChar> menuLetters;
  for (QAction* menu : window->menuBar()->actions()) {
    const QKeySequence m = QKeySequence::mnemonic(menu->text());
    if (!m.isEmpty()) menuLetters.insert(QChar(m[0].key()).toLower());
  }
  EXPECT_EQ(menuLetters, (std::set<QChar>{'f', 'e', 'v', 'h'}));
  std::set<QChar> buttonLetters;
  for (UINT i = 0; i < CPreviewView::kButtonTexts; ++i) {
    const QString text = CPreviewView::ButtonText(i);
    const QKeySequence m = QKeySequence::mnemonic(text);
    ASSERT_FALSE(m.isEmpty()) << text.toStdString();
    const QChar letter = QChar(m[0].key()).toLower();
    EXPECT_FALSE(menuLetters.count(letter)) << text.toStdString();
    buttonLetters.insert(letter);
  }
  // One Page and Two Page share a button; every other letter is a button's own.
  EXPECT_EQ(buttonLetters.size(), size_t(CPreviewView::kButtonTexts));
  for (QAction* a : preview->GetToolBar()->actions()) {
    auto* button = qobject_cast<QToolButton*>(preview->GetToolBar()->widgetForAction(a));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->text().contains('&')) << button->text().toStdString();
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc->text(QAccessible::Name), QString(a->text()).remove('&'));
    EXPECT_EQ(a->toolTip(), QString(a->text()).remove('&'));
  }

  struct Key {
    Qt::Key key;
    UINT page, pages;
    int zoom;
  } keys[] = {
      {Qt::Key_N, 2, 1, 0}, {Qt::Key_N, 3, 1, 0}, {Qt::Key_R, 2, 1, 0}, {Qt::Key_T, 2, 2, 0},
      {Qt::Key_O, 2, 1, 0}, {Qt::Key_I, 2, 1, 1}, {Qt::Key_U, 2, 1, 0},
  };
  for (const Key& k : keys) {
    QTest::keyClick(QApplication::focusWidget(), k.key, Qt::AltModifier);
    SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
    // A button pressed by its letter shows itself pressed for a moment first.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return preview->GetCurrentPage() == k.page && preview->GetNumPages() == k.pages &&
             preview->GetZoomLevel() == k.zoom;
    }, 10000)) << preview->GetCurrentPage() << " " << preview->GetNumPages() << " " << preview->GetZoomLevel();
  }

  // Alt+V still opens View (and Alt+F File) while the preview shows.
  for (auto [key, title] : {std::pair{Qt::Key_V, "&View"}, std::pair{Qt::Key_F, "&File"}}) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 10000));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), title);
    QTest::keyClick(menu, Qt::Key_Escape);  // the menu, then the menu bar's highlight
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(frame->GetPrintPreview(), preview);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(preview->GetWidget()->isAncestorOf(QApplication::focusWidget()));
  }

  // Alt+C closes, the text as it was.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([this] { return frame->GetPrintPreview() == nullptr; }, 10000));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ExpectEditorBack("Alt+C");
  EXPECT_EQ(view->GetTextBytes(), before);
}

// A narrow window puts the last buttons behind the toolbar's overflow arrow: their letters
// still press them.
TEST_F(PreviewCommands, ButtonsOutOfSightInANarrowWindowStillTakeTheirLetters) {
  window->resize(320, 400);
  CPreviewView* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  QToolBar* bar = preview->GetToolBar();
  QAction* zoomIn = bar->actions().at(4);
  QAction* close = bar->actions().at(6);
  ASSERT_FALSE(bar->widgetForAction(close)->isVisible()) << "the window is not narrow enough";
  ASSERT_FALSE(bar->widgetForAction(zoomIn)->isVisible());

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(preview->GetZoomLevel(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(preview->GetZoomLevel(), 0);
  // A grayed button's letter does nothing.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(preview->GetZoomLevel(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ExpectEditorBack("Alt+C, out of sight");
  EXPECT_EQ(view->GetTextBytes(), before);
}

// Run again by print-server.sh, with a private print server and a PDF queue: Print Setup while
// the preview shows lays the pages out again on the paper picked; Cancel leaves them.
TEST_F(PreviewCommands, PrintSetupLaysThePagesOutAgainOnThePaperPicked) {
  if (qEnvironmentVariableIsEmpty("TONVISTA_PRINT_HELPERS"))
    GTEST_SKIP() << "needs the private print server (the print.server_preview test)";
  QProcess shell;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TONVISTA_PRINT_SOURCE", "1");
  shell.setProcessEnvironment(env);
  shell.start("bash", {"-c", "source \"$TONVISTA_PRINT_HELPERS\" && add_pdf_queue PDF default"});
  ASSERT_TRUE(shell.waitForFinished(60000));
  ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();

  CPreviewView* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  const UINT portrait = preview->GetPageCount();
  preview->OnNextPage();
  ASSERT_TRUE(frame->FindCommandAction(ID_FILE_PRINT_SETUP)->isEnabled());

  struct Answer {
    int result;
    QPageLayout::Orientation orientation;
    bool more;  // more pages than in portrait
  } answers[] = {
      {QDialog::Rejected, QPageLayout::Landscape, false},
      {QDialog::Accepted, QPageLayout::Landscape, true},
      {QDialog::Accepted, QPageLayout::Portrait, false},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.result == QDialog::Accepted ? "accepted" : "cancelled");
    prompts.onPrintDialog = [&](QPrintDialog& dialog) {
      dialog.printer()->setPageOrientation(a.orientation);
      return a.result == QDialog::Accepted;
    };
    frame->FindCommandAction(ID_FILE_PRINT_SETUP)->trigger();
    ASSERT_EQ(frame->GetPrintPreview(), preview);
    if (a.more)
      EXPECT_GT(preview->GetPageCount(), portrait);
    else
      EXPECT_EQ(preview->GetPageCount(), portrait);
    EXPECT_EQ(preview->GetCurrentPage(), 2u);
    preview->GetWidget()->findChild<QScrollArea*>()->widget()->repaint();  // draws the new pages
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
  preview->OnPreviewClose();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ExpectEditorBack("after Print Setup");
  EXPECT_EQ(view->GetTextBytes(), before);
}

}  // namespace
