// The program's view printing and previewing its text: Print (through the dialog), Print
// Direct (no dialog), and Print Preview inside the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include "textview/TextEditView.h"
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "framework/dialogs/AfxMessageBox.h"
#include "AfxPrompts.h"
#include "framework/core/AfxRes.h"
#include "framework/docview/CPreviewView.h"
#include "framework/windows/CFrameWnd.h"
#include "framework/printing/CPrintInfo.h"
#include "framework/printing/CPrintJob.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"
#include "PdfReader.h"
#include "res/TonvistaResources.h"
#include "framework/core/afxres.h"

namespace {

int argc = 1;
char arg0[] = "print_view_test";
char* argv[] = {arg0, nullptr};

class PrintView : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QCoreApplication::instance()) {
      new QApplication(argc, argv);
      QCoreApplication::setOrganizationName("tonvista-print-test");
      QCoreApplication::setApplicationName("tonvista");
      AfxSetResourceTable(&TonvistaResources());
    }
  }
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Each test runs in a process of its own, side by side with the others: each keeps its
    // settings in its own folder, or one test's page count shows up in another's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings().clear();
    // A frame of the layer's with no resources of its own: no menu, no bars but the test's.
    frameWnd = new CFrameWnd;
    ASSERT_TRUE(frameWnd->LoadFrame(kBareFrame));
    frame = frameWnd->GetMainWindow();
    frame->resize(800, 600);
    toolbar = frame->addToolBar("main");
    toolbar->addAction("New");
    view = new CTonvistaView;
    ASSERT_TRUE(view->Create(frame, AFX_WS_DEFAULT_VIEW, &doc));
    frame->setCentralWidget(view->GetWidget());
    frameWnd->SetActiveView(view, FALSE);
    frame->statusBar();
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    view->GetEditCtrl()->setFont(QFont("DejaVu Sans Mono", 10));
    prompts.onMessage = [this](const Prompts::Message& message) {
      messages << QString::fromUtf8(message.text);
      return Prompts::Answer::Ok;
    };
  }
  void TearDown() override {
    if (CPreviewView* p = frameWnd->GetPrintPreview()) p->OnPreviewClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete frame;  // takes the view and the frame object with it
  }

  void Command(UINT id) { view->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

  // Print with the dialog answered "print to this PDF file".
  QString PrintThroughDialog(const QString& name) {
    int shown = 0;
    prompts.onPrintDialog = [&](QPrintDialog& dialog) {
      ++shown;
      dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
      dialog.printer()->setOutputFileName(dir.filePath(name));
      return true;
    };
    Command(ID_FILE_PRINT);
    EXPECT_EQ(shown, 1);
    return dir.filePath(name);
  }

  void SetLines(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i) lines << QString("Row %1").arg(i, 3, 10, QChar('0'));
    view->SetWindowText(lines.join("\r\n").toUtf8().constData());
  }

  QTemporaryDir dir;
  CTonvistaDoc doc;
  static constexpr UINT kBareFrame = 0x7F00;  // no resource has this id
  CFrameWnd* frameWnd = nullptr;
  QMainWindow* frame = nullptr;
  QToolBar* toolbar = nullptr;
  CTonvistaView* view = nullptr;
  ScriptedPrompts prompts;
  QStringList messages;
};

TEST_F(PrintView, PrintPrintsTheTextAsEditedAndDirectPrintShowsNoDialog) {
  view->SetWindowText("Lydian on F\r\nchords below\r\n");
  QTest::keyClick(view->GetEditCtrl(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(view->GetEditCtrl(), "typed at the end");
  const QString file = PrintThroughDialog("print.pdf");
  EXPECT_EQ(pdf::Lines(file), (QStringList{"Lydian on F", "chords below", "typed at the end"}));
  EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

  // Print Direct goes to the current printer without asking; there is none here: it says so.
  int shown = 0;
  prompts.onPrintDialog = [&](QPrintDialog&) { return ++shown, false; };
  Command(ID_FILE_PRINT_DIRECT);
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("No printer is installed.")) << messages[0].toStdString();
}

// Each print command says how it ended: the command line's exit status comes from it.
TEST_F(PrintView, PrintAndPrintDirectReturnHowTheJobEnded) {
  view->SetWindowText("a short text");
  prompts.onPrintDialog = [this](QPrintDialog& dialog) {
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(dir.filePath("outcome.pdf"));
    return true;
  };
  EXPECT_EQ(view->OnFilePrint(), PrintOutcome::printed);
  EXPECT_EQ(pdf::Lines(dir.filePath("outcome.pdf")), QStringList{"a short text"});

  prompts.onPrintDialog = [](QPrintDialog&) { return false; };
  EXPECT_EQ(view->OnFilePrint(), PrintOutcome::cancelled);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

  // A file that cannot be written, and (no printer here) Print Direct: failures, each told.
  prompts.onPrintDialog = [this](QPrintDialog& dialog) {
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(dir.filePath("no/such/folder/out.pdf"));
    return true;
  };
  EXPECT_EQ(view->OnFilePrint(), PrintOutcome::failed);
  EXPECT_EQ(view->OnFilePrintDirect(), PrintOutcome::failed);
  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[0].contains("could not be written")) << messages[0].toStdString();
  EXPECT_TRUE(messages[1].startsWith("No printer is installed.")) << messages[1].toStdString();
}

TEST_F(PrintView, ALongLineHeldInPiecesPrintsAsOneWrappedLine) {
  // Longer than the editor keeps in one piece: the joins must not show on paper.
  const QString run = QString("abcdeghijk").repeated(2000);
  view->SetWindowText(("start\r\n" + run + "\r\nend").toUtf8().constData());
  const QString file = PrintThroughDialog("long.pdf");
  QStringList lines = pdf::Lines(file);
  ASSERT_GT(lines.size(), 4);
  EXPECT_EQ(lines.takeFirst(), "start");
  EXPECT_EQ(lines.takeLast(), "end");
  EXPECT_EQ(lines.join(""), run);
  // Monospaced: every printed line of the run but its last is equally full.
  for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), lines[0].size()) << "line " << i;
}

TEST_F(PrintView, PreviewShowsThePagesInTheFrameAndCloseGivesTheEditorBack) {
  SetLines(200);
  QTest::keyClicks(view->GetEditCtrl(), "edited ");
  const QByteArray before = view->GetTextBytes();
  doc.SetModifiedFlag(TRUE);
  QWidget* editor = view->GetWidget();

  Command(ID_FILE_PRINT_PREVIEW);
  CPreviewView* preview = frameWnd->GetPrintPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(frame->centralWidget(), preview->GetWidget());
  EXPECT_FALSE(editor->isVisible());
  EXPECT_FALSE(toolbar->isVisible());
  const UINT pages = preview->GetPageCount();
  ASSERT_GE(pages, 3u);
  EXPECT_EQ(preview->GetCurrentPage(), 1u);
  EXPECT_EQ(preview->GetNumPages(), 1u);
  EXPECT_EQ(frame->statusBar()->currentMessage(), QString("Page 1 of %1").arg(pages));
  // Drawing the pages (again and again) leaves the page shown where it was.
  QCoreApplication::processEvents();
  QWidget* pagesWidget = preview->GetWidget()->findChild<QScrollArea*>()->widget();
  ASSERT_FALSE(pagesWidget->size().isEmpty());
  for (int i = 0; i < 3; ++i) pagesWidget->repaint();
  EXPECT_EQ(preview->GetCurrentPage(), 1u);
  QCursor::setPos(frame->mapToGlobal(QPoint(400, 400)));  // off the buttons

  // The buttons, in order, each telling the message pane what it does.
  QStringList texts, tips;
  for (QAction* a : preview->GetToolBar()->actions()) {
    texts << a->text().remove('&');
    tips << a->statusTip();
  }
  EXPECT_EQ(texts, (QStringList{"Print...", "Next Page", "Prev Page", "Two Page", "Zoom In", "Zoom Out", "Close"}));
  EXPECT_EQ(tips.last(), "Close print preview mode");
  for (const QString& tip : tips) EXPECT_FALSE(tip.isEmpty());

  // Paging forward to the end and back; the buttons follow.
  auto action = [&](int i) { return preview->GetToolBar()->actions().at(i); };
  EXPECT_FALSE(action(2)->isEnabled());
  for (UINT p = 2; p <= pages; ++p) {
    action(1)->trigger();
    EXPECT_EQ(preview->GetCurrentPage(), p);
  }
  EXPECT_FALSE(action(1)->isEnabled());
  EXPECT_EQ(frame->statusBar()->currentMessage(), QString("Page %1 of %1").arg(pages));
  action(2)->trigger();
  EXPECT_EQ(preview->GetCurrentPage(), pages - 1);

  // Zooming in and out, within bounds.
  EXPECT_FALSE(action(5)->isEnabled());
  action(4)->trigger();
  action(4)->trigger();
  EXPECT_EQ(preview->GetZoomLevel(), 2);
  EXPECT_FALSE(action(4)->isEnabled());
  EXPECT_FALSE(action(3)->isEnabled());  // one or two pages only when whole pages show
  action(5)->trigger();
  action(5)->trigger();
  EXPECT_EQ(preview->GetZoomLevel(), 0);

  // Escape closes, with the editor and its text as they were.
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(preview->GetWidget()->isAncestorOf(focus));  // the keys go to the preview
  QTest::keyClick(focus, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frameWnd->GetPrintPreview(), nullptr);
  EXPECT_EQ(frame->centralWidget(), editor);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(toolbar->isVisible());
  EXPECT_EQ(view->GetTextBytes(), before);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(PrintView, TwoPagesSideBySideAreKeptInTheSettings) {
  SetLines(200);
  Command(ID_FILE_PRINT_PREVIEW);
  CPreviewView* preview = frameWnd->GetPrintPreview();
  ASSERT_NE(preview, nullptr);
  preview->OnNumPageChange();
  EXPECT_EQ(preview->GetNumPages(), 2u);
  // Drawing both pages, again and again, leaves the pages shown where they were.
  QCoreApplication::processEvents();
  QWidget* pagesWidget = preview->GetWidget()->findChild<QScrollArea*>()->widget();
  ASSERT_FALSE(pagesWidget->size().isEmpty());
  for (int i = 0; i < 3; ++i) pagesWidget->repaint();
  EXPECT_EQ(preview->GetCurrentPage(), 1u);
  // Pointing at a button and away again, as Qt tells it to the window.
  QStatusTipEvent over(preview->GetToolBar()->actions().at(0)->statusTip());
  QCoreApplication::sendEvent(preview->GetToolBar(), &over);
  EXPECT_EQ(frame->statusBar()->currentMessage(), "Print the document");
  QStatusTipEvent away{QString()};
  QCoreApplication::sendEvent(preview->GetToolBar(), &away);
  EXPECT_EQ(preview->GetToolBar()->actions().at(3)->text().remove('&'), "One Page");
  // Once no button is pointed at, the message pane tells the pages again.
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return frame->statusBar()->currentMessage() == QString("Pages 1-2 of %1").arg(preview->GetPageCount());
  }, 10000)) << frame->statusBar()->currentMessage().toStdString();
  EXPECT_EQ(QSettings().value("Settings/PreviewPages").toInt(), 2);
  preview->OnPreviewClose();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  Command(ID_FILE_PRINT_PREVIEW);
  preview = frameWnd->GetPrintPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetNumPages(), 2u);
  // Back to one page: kept as well.
  preview->OnNumPageChange();
  EXPECT_EQ(QSettings().value("Settings/PreviewPages").toInt(), 1);
}

TEST_F(PrintView, PrintFromThePreviewClosesItAndPrints) {
  view->SetWindowText("from the preview");
  Command(ID_FILE_PRINT_PREVIEW);
  CPreviewView* preview = frameWnd->GetPrintPreview();
  ASSERT_NE(preview, nullptr);
  prompts.onPrintDialog = [this](QPrintDialog& dialog) {
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(dir.filePath("preview.pdf"));
    return true;
  };
  preview->GetToolBar()->actions().at(0)->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frameWnd->GetPrintPreview(), nullptr);
  EXPECT_EQ(frame->centralWidget(), view->GetWidget());
  QCoreApplication::processEvents();
  EXPECT_EQ(pdf::Lines(dir.filePath("preview.pdf")), QStringList{"from the preview"});
}

}  // namespace
