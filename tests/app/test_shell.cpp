// The application shell in-process: the frame the template builds, its caption, bars and
// commands, a frame whose creation fails, and the session manager's question.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QPalette>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/dialogs/AfxFileDialog.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "AfxPrompts.h"
#include "framework/core/AfxRes.h"
#include "framework/docview/CDocTemplate.h"
#include "app/CMainFrame.h"
#include "framework/application/CRecentFileList.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"
#include "ShellTestApp.h"
#include "framework/application/CWinApp.h"
#include "res/TonvistaResources.h"
#include "settings/ProfileFile.h"

// The frame's window styles keep the old values, bit for bit.
static_assert((WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC) ==
              0x50402834);
static_assert((WS_CHILD | WS_VISIBLE | CBRS_BOTTOM) == 0x50008200);

namespace {

// A frame whose creation handler refuses, as a frame does when a bar cannot be made.
class CRefusingFrame : public CFrameWnd {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
  static int created;
  static int destroyed;
  CRefusingFrame() { ++created; }
  ~CRefusingFrame() override { ++destroyed; }

 protected:
  int OnCreate(LPCREATESTRUCT lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    return -1;
  }

 private:
  static const AFX_MSGMAP_ENTRY_OF<CRefusingFrame> messageEntries[];
};
int CRefusingFrame::created = 0;
int CRefusingFrame::destroyed = 0;
const CRuntimeClass CRefusingFrame::runtimeClass =
    MakeRuntimeClass<CRefusingFrame, CFrameWnd>("CRefusingFrame", 0xFFFF);
const AFX_MSGMAP_ENTRY_OF<CRefusingFrame> CRefusingFrame::messageEntries[] = {ON_WM_CREATE<&CRefusingFrame::OnCreate>()};
const AFX_MSGMAP CRefusingFrame::messageMap = {&CFrameWnd::messageMap, messageEntries};

// The shell's tests read the recent-file list as the program does.
class ShellApp : public TestApp {
 public:
  explicit ShellApp(const CRuntimeClass* frameClass) : TestApp(frameClass) { LoadRecentFiles(); }
};

class Shell : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    AfxSetResourceTable(&TonvistaResources());
    static QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    // The desktop's list of recent files too: not the user's.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settings.path() + "/data"));
  }
  ScriptedPrompts prompts;

  CMainFrame* NewMainFrame(ShellApp& app) {
    app.OnFileNew();
    return dynamic_cast<CMainFrame*>(app.m_pMainWnd);
  }
};

TEST_F(Shell, NewBuildsTheWholeFrame) {
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  CMainFrame* frame = NewMainFrame(app);
  ASSERT_NE(frame, nullptr);
  QMainWindow* window = frame->GetMainWindow();
  EXPECT_EQ(window->windowTitle(), QString("Untitled[*] - tonvista"));
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_FALSE(window->acceptDrops());
  EXPECT_FALSE(window->windowIcon().isNull());

  QList<QAction*> menus = window->menuBar()->actions();
  ASSERT_EQ(menus.size(), 5);
  EXPECT_EQ(menus[0]->text(), QString("&File"));
  EXPECT_EQ(menus[3]->text(), QString("Action"));

  auto* toolBar = window->findChild<QToolBar*>();
  ASSERT_NE(toolBar, nullptr);
  QList<QAction*> buttons = toolBar->actions();
  ASSERT_EQ(buttons.size(), 12);
  for (int separator : {3, 7, 9}) EXPECT_TRUE(buttons[separator]->isSeparator()) << separator;
  EXPECT_EQ(buttons[0]->data().toUInt(), static_cast<unsigned>(ID_FILE_NEW));
  EXPECT_EQ(buttons[0]->toolTip(), QString("New"));
  EXPECT_EQ(buttons[0]->statusTip(), QString("Create a new document"));
  EXPECT_EQ(buttons[11]->data().toUInt(), static_cast<unsigned>(ID_ACTION_INPUTSCALE));
  EXPECT_TRUE(toolBar->isMovable());
  EXPECT_TRUE(toolBar->isFloatable());
  EXPECT_EQ(toolBar->allowedAreas(), Qt::AllToolBarAreas);
  EXPECT_EQ(window->toolBarArea(toolBar), Qt::TopToolBarArea);

  // The status bar: "Ready", then three indicator panes.
  QList<QLabel*> panes = window->statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(panes.size(), 4);
  EXPECT_EQ(panes[0]->text(), QString("Ready"));

  // Shortcuts: one action per command, carrying every key of the table.
  QAction* undo = frame->FindCommandAction(ID_EDIT_UNDO);
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(undo->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}));
  QAction* nextPane = frame->FindCommandAction(ID_NEXT_PANE);
  ASSERT_NE(nextPane, nullptr);
  EXPECT_TRUE(window->actions().contains(nextPane));  // live although no menu shows it
}

TEST_F(Shell, CaptionFollowsTheDocument) {
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  CMainFrame* frame = NewMainFrame(app);
  ASSERT_NE(frame, nullptr);
  QMainWindow* window = frame->GetMainWindow();
  CDocument* doc = frame->GetActiveDocument();
  ASSERT_NE(doc, nullptr);
  doc->SetModifiedFlag(TRUE);
  frame->UpdateCmdUI();
  EXPECT_TRUE(window->isWindowModified());
  // A "[*]" in a file's name is text, not the place of the unsaved mark.
  doc->SetTitle("odd[*]name.txt");
  frame->UpdateCmdUI();
  EXPECT_EQ(window->windowTitle(), QString("odd[*][*]name.txt[*] - tonvista"));
  doc->SetModifiedFlag(FALSE);
}

TEST_F(Shell, LockPanesReadAloudWhatTheyShow) {
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  CMainFrame* frame = NewMainFrame(app);
  ASSERT_NE(frame, nullptr);
  QMainWindow* window = frame->GetMainWindow();
  QList<QLabel*> panes = window->statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(panes.size(), 4);
  auto readAloud = [](QLabel* pane) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(pane);
    return a ? a->text(QAccessible::Name) : QString("(no interface)");
  };
  const QString names[] = {"CAP", "NUM", "SCRL"};
  const Qt::Key keys[] = {Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i].toStdString());
    QLabel* pane = panes[i + 1];
    // Each press turns the lock over (here the bar follows the lock keys' events); twice leaves
    // it as it was.
    const bool wasOn = !pane->text().isEmpty();
    for (bool on : {!wasOn, wasOn}) {
      QKeyEvent press(QEvent::KeyPress, keys[i], Qt::NoModifier);
      QApplication::sendEvent(window, &press);
      EXPECT_EQ(pane->text(), on ? names[i] : QString());
      EXPECT_EQ(readAloud(pane), pane->text());
    }
  }
  EXPECT_EQ(readAloud(panes[0]), QString("Ready"));
}

TEST_F(Shell, ViewMenuTogglesTheBarsAndChecksThem) {
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  CMainFrame* frame = NewMainFrame(app);
  ASSERT_NE(frame, nullptr);
  QMainWindow* window = frame->GetMainWindow();
  struct Case {
    UINT id;
    QWidget* bar;
  } cases[] = {{ID_VIEW_TOOLBAR, window->findChild<QToolBar*>()}, {ID_VIEW_STATUS_BAR, window->statusBar()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    QAction* toggle = frame->FindCommandAction(c.id);
    ASSERT_NE(toggle, nullptr);
    frame->UpdateCmdUI();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(frame->SendCommand(c.id));
    frame->UpdateCmdUI();
    EXPECT_TRUE(c.bar->isHidden());
    EXPECT_FALSE(toggle->isChecked());
    frame->SendCommand(c.id);
    frame->UpdateCmdUI();
    EXPECT_FALSE(c.bar->isHidden());
    EXPECT_TRUE(toggle->isChecked());
  }
}

// A switch of the desktop between a light and a dark scheme while the program runs: the toolbar's
// faces follow (outlined on the dark toolbar, plain again on the light one).
TEST_F(Shell, ToolbarFacesFollowTheDesktopsColourScheme) {
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  CMainFrame* frame = NewMainFrame(app);
  ASSERT_NE(frame, nullptr);
  const QPalette light = QApplication::palette();
  ASSERT_GE(light.color(QPalette::Button).lightness(), 128);
  QAction* about = frame->FindCommandAction(ID_APP_ABOUT);
  ASSERT_NE(about, nullptr);
  const int aboutFace = 7;
  auto shown = [&] { return about->icon().pixmap(QSize(16, 15)).toImage(); };
  auto drawn = [&](bool dark) {
    return AfxLoadToolBarIcons(IDR_MAINFRAME, dark)[aboutFace].pixmap(QSize(16, 15)).toImage();
  };
  ASSERT_NE(drawn(false), drawn(true));
  EXPECT_EQ(shown(), drawn(false));

  QPalette dark = light;
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
    dark.setColor(role, QColor(0x35, 0x35, 0x35));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
  // Qt hands a new palette to the widgets by posted events.
  QApplication::setPalette(dark);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown(), drawn(true));
  QApplication::setPalette(light);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown(), drawn(false));
}

TEST_F(Shell, CommandsWithoutAHandlerAreGrayed) {
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  CMainFrame* frame = NewMainFrame(app);
  ASSERT_NE(frame, nullptr);
  frame->UpdateCmdUI();
  // New is in the program's table, not the platform's: this test app has none. Save is the
  // document's, Exit the platform application's; About comes with the program's own table.
  EXPECT_FALSE(frame->FindCommandAction(ID_FILE_NEW)->isEnabled());
  EXPECT_TRUE(frame->FindCommandAction(ID_FILE_SAVE)->isEnabled());
  EXPECT_TRUE(frame->FindCommandAction(ID_APP_EXIT)->isEnabled());
  EXPECT_FALSE(frame->FindCommandAction(ID_APP_ABOUT)->isEnabled());
  EXPECT_FALSE(frame->FindCommandAction(ID_FILE_MRU_FILE1)->isEnabled());  // an empty list
}

TEST_F(Shell, AFrameThatRefusesCreationLeavesNothingBehind) {
  CRefusingFrame::created = CRefusingFrame::destroyed = 0;
  ShellApp app(RUNTIME_CLASS(CRefusingFrame));
  app.OnFileNew();
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_EQ(CRefusingFrame::created, 1);
  EXPECT_EQ(CRefusingFrame::destroyed, 1);
  auto* tmpl = static_cast<CSingleDocTemplate*>(app.GetDocTemplates().front());
  EXPECT_EQ(tmpl->GetOnlyDocument(), nullptr);
  CCommandLineInfo info;
  info.ParseArguments({});
  EXPECT_FALSE(app.ProcessShellCommand(info));
}

TEST_F(Shell, OpeningAFileNamesTheCaptionAndJoinsTheRecentList) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("scale.txt").toStdString();
  std::ofstream(path, std::ios::binary) << "C D E\r\n";
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  ASSERT_NE(app.OpenDocumentFile(path.c_str()), nullptr);
  auto* frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetWidget()->windowTitle(), QString("scale.txt[*] - tonvista"));
  ASSERT_EQ(app.GetRecentFileList()->GetCount(), 1);
  EXPECT_EQ((*app.GetRecentFileList())[0].str(), path);
  // Opening it again reads nothing and asks nothing, even with unsaved changes.
  frame->GetActiveDocument()->SetModifiedFlag(TRUE);
  int asked = 0;
  prompts.onMessage = [&](const Prompts::Message&) { ++asked; return Prompts::Answer::Cancel; };
  EXPECT_EQ(app.OpenDocumentFile(path.c_str()), frame->GetActiveDocument());
  EXPECT_EQ(asked, 0);
  frame->GetActiveDocument()->SetModifiedFlag(FALSE);
}

TEST_F(Shell, OpenAndSaveAsStartInTheDocumentsFolderOrElseTheLastOneUsed) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath("a") && QDir(dir.path()).mkpath("b"));
  const std::string a = dir.filePath("a").toStdString() + "/";
  const std::string b = dir.filePath("b").toStdString() + "/";
  std::ofstream(a + "one.txt", std::ios::binary) << "C D E\r\n";
  std::vector<std::string> suggested;
  std::string answer;  // empty: Cancel
  prompts.onFileName = [&](Prompts::FileDialog, const QString& suggestion) -> std::optional<QString> {
    suggested.push_back(suggestion.toStdString());
    if (answer.empty()) return std::nullopt;
    return QString::fromStdString(answer);
  };
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  ASSERT_NE(app.OpenDocumentFile((a + "one.txt").c_str()), nullptr);
  auto* frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  auto saveAs = [&] { frame->SendCommand(ID_FILE_SAVE_AS); };

  app.OnFileOpen();
  saveAs();
  // A new document has no folder: the last one used.
  app.OnFileNew();
  app.OnFileOpen();
  saveAs();
  // A file chosen in a dialog makes its folder the last one used.
  answer = b + "two.txt";
  saveAs();
  answer.clear();
  app.OnFileNew();
  app.OnFileOpen();
  prompts.onFileName = nullptr;
  EXPECT_EQ(suggested, (std::vector<std::string>{a, a + "one.txt", a, a + "Untitled", a + "Untitled", b}));
}

// The leftmost and topmost columns and rows where the bar's text has ink.
QPoint InkStart(QWidget* bar) {
  const QImage image = bar->grab().toImage();
  const QRgb background = image.pixel(image.width() / 2, 0);
  QPoint start(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width() / 2; ++x)
      if (qGray(image.pixel(x, y)) < qGray(background) - 80) start = QPoint(std::min(start.x(), x), std::min(start.y(), y));
  return start;
}

TEST_F(Shell, TheStatusBarMessageStaysInPlaceBetweenReadyAndThePrompts) {
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  CMainFrame* frame = NewMainFrame(app);
  ASSERT_NE(frame, nullptr);
  QMainWindow* window = frame->GetMainWindow();
  window->resize(640, 480);
  window->show();
  QStatusBar* bar = window->statusBar();
  QApplication::processEvents();
  const QPoint ready = InkStart(bar);
  ASSERT_LT(ready.x(), bar->width() / 2);
  // A prompt is the bar's passing message; "Ready" the message pane's text.
  bar->showMessage(QStringLiteral("Ready"));
  QApplication::processEvents();
  EXPECT_EQ(InkStart(bar), ready);
  bar->clearMessage();
}

// The message pane follows the menu's highlight, grayed items included: Undo in a new document,
// the first item of the Edit menu opened with Alt+E, Cut below it, and the pointer on either.
TEST_F(Shell, TheHighlightedMenuItemShowsItsPromptEvenWhenGrayed) {
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  CMainFrame* frame = NewMainFrame(app);
  ASSERT_NE(frame, nullptr);
  QMainWindow* window = frame->GetMainWindow();
  window->resize(640, 480);
  window->show();
  window->activateWindow();
  QApplication::processEvents();
  frame->UpdateCmdUI();
  QStatusBar* bar = window->statusBar();
  QMenu* edit = window->menuBar()->actions()[1]->menu();
  ASSERT_NE(edit, nullptr);
  QAction* undo = frame->FindCommandAction(ID_EDIT_UNDO);
  QAction* cut = frame->FindCommandAction(ID_EDIT_CUT);
  QAction* paste = frame->FindCommandAction(ID_EDIT_PASTE);

  QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
  QApplication::processEvents();
  ASSERT_TRUE(edit->isVisible());
  ASSERT_FALSE(undo->isEnabled());
  ASSERT_FALSE(cut->isEnabled());
  EXPECT_EQ(edit->activeAction(), undo);
  EXPECT_EQ(bar->currentMessage().toStdString(), "Undo the last action");

  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(edit->activeAction(), cut);
  EXPECT_EQ(bar->currentMessage().toStdString(), "Cut the selection and put it on the Clipboard");

  struct Case {
    QAction* item;
    const char* prompt;
  };
  for (const Case& c : {Case{paste, "Insert Clipboard contents"}, Case{undo, "Undo the last action"},
                        Case{cut, "Cut the selection and put it on the Clipboard"}}) {
    QTest::mouseMove(edit, edit->actionGeometry(c.item).center());
    QApplication::processEvents();
    EXPECT_EQ(edit->activeAction(), c.item) << c.prompt;
    EXPECT_EQ(bar->currentMessage().toStdString(), c.prompt);
  }
  QTest::keyClick(edit, Qt::Key_Escape);
  QTest::keyClick(window->menuBar(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(bar->currentMessage().toStdString(), "");  // the message pane's "Ready" again
}

// The main window's size is kept when it closes and given back to the next one; a value that is
// not one Qt wrote leaves the window as it would be; a window the command line placed keeps
// nothing.
TEST_F(Shell, TheWindowsSizeLastsAcrossRunsUnlessTheCommandLinePlacedIt) {
  // The place itself is Qt's to apply (tests/e2e/window_geometry.sh): here the line only says
  // that one was given.
  char name[] = "tonvista", option[] = "-qwindowgeometry", place[] = "400x300+5+5";
  char* placedLine[] = {name, option, place, nullptr};
  char* plainLine[] = {name, nullptr};
  auto run = [&](QSize resizeTo, bool placedByCommandLine = false) {
    ShellApp app(RUNTIME_CLASS(CMainFrame));
    app.m_argc = placedByCommandLine ? 3 : 1;
    app.m_argv = placedByCommandLine ? placedLine : plainLine;
    CMainFrame* frame = NewMainFrame(app);
    EXPECT_NE(frame, nullptr);
    if (!frame) return QSize();
    QMainWindow* window = frame->GetMainWindow();
    const QSize opened = window->size();
    window->show();
    QApplication::processEvents();
    if (resizeTo.isValid()) window->resize(resizeTo);
    QApplication::processEvents();
    frame->OnClose();
    QApplication::processEvents();
    return opened;
  };
  const QSize fresh = run(QSize(512, 345));
  EXPECT_EQ(run(QSize()), QSize(512, 345));
  EXPECT_EQ(run(QSize(400, 300), true), fresh);  // not given back while the command line places it
  EXPECT_EQ(run(QSize()), QSize(512, 345));  // nor kept

  for (const char* value : {"@ByteArray(not a geometry)", "12", "@Variant(\\0\\0\\0\\x7f)"}) {
    {
      ShellApp app(RUNTIME_CLASS(CMainFrame));
      ASSERT_TRUE(app.GetSettings()->Update([value](std::vector<ProfileEntry>& entries) {
        std::erase_if(entries, [](const ProfileEntry& e) { return e.key == "WindowGeometry"; });
        entries.push_back({"Settings", "WindowGeometry", value});
      }));
    }
    ShellApp app(RUNTIME_CLASS(CMainFrame));
    CMainFrame* frame = NewMainFrame(app);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetMainWindow()->size(), fresh) << value;
  }
}

TEST_F(Shell, NamesInMessageBoxesAreShownAsTheyAreNeverAsMarkup) {
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  for (const char* name : {"x/<img src=a.png>", "<h1>BIG", "<b>bold.txt", "a &amp; b"}) {
    SCOPED_TRACE(name);
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // The real box, read and closed once it is up.
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
          shown = label->text();
          format = label->textFormat();
        }
        box->done(QMessageBox::Ok);
      }
    });
    EXPECT_EQ(app.OpenDocumentFile(name), nullptr);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(shown.contains(QString::fromUtf8(name))) << shown.toStdString();
  }
}

TEST_F(Shell, SessionEndAsksAboutUnsavedTextOrRefuses) {
  ShellApp app(RUNTIME_CLASS(CMainFrame));
  CMainFrame* frame = NewMainFrame(app);
  ASSERT_NE(frame, nullptr);
  CDocument* doc = frame->GetActiveDocument();
  EXPECT_TRUE(app.OnSessionEnding(FALSE));  // nothing unsaved: no question
  doc->SetModifiedFlag(TRUE);
  EXPECT_FALSE(app.OnSessionEnding(FALSE));  // cannot ask: the session must not end
  struct Case {
    int answer;
    BOOL ends;
  } cases[] = {{IDCANCEL, FALSE}, {IDNO, TRUE}};
  for (const Case& c : cases) {
    int asked = 0;
    prompts.onMessage = [&](const Prompts::Message& message) {
      ++asked;
      EXPECT_EQ(message.text.toStdString(), "Save changes to Untitled?");
      return PromptAnswer(c.answer);
    };
    EXPECT_EQ(app.OnSessionEnding(TRUE), c.ends);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(doc->IsModified());  // nothing is dropped by answering
  }
  doc->SetModifiedFlag(FALSE);
}

}  // namespace
