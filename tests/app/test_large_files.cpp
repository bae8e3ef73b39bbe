// Opening a file a chunk at a time, in the real frame: the status bar's progress, Escape
// leaving the document that was there exactly as it was, no edit while the file comes in, and
// the chunked load giving the same text, lines and bytes as the file read whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QMainWindow>
#include "textview/TextEditView.h"
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <functional>
#include <string>

#include "framework/dialogs/AfxMessageBox.h"
#include "AfxPrompts.h"
#include "framework/core/AfxRes.h"
#include "framework/docview/CDocTemplate.h"
#include "framework/windows/CLongOperation.h"
#include "app/CMainFrame.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"
#include "framework/application/CWinApp.h"
#include "ShellTestApp.h"
#include "res/TonvistaResources.h"

namespace {


void WriteBytes(const QString& path, const QByteArray& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary).write(bytes.constData(), bytes.size());
}

QByteArray ReadBytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Lines of every kind of ending, letters beyond ASCII, a line far longer than a chunk: a
// chunk boundary falls inside each of them somewhere.
QByteArray MixedText(int lines) {
  QByteArray out;
  const char* const ends[] = {"\n", "\r\n", "\r", "\n", "\xE2\x80\xA9"};
  for (int i = 0; i < lines; ++i) {
    out += "line " + QByteArray::number(i) + " \xC3\xA9t\xC3\xA9 \xF0\x9D\x84\x9E";
    if (i % 97 == 5) out += QByteArray(9000, 'w') + " end";
    if (i % 53 == 7) out += "\xEF\xBB\xBF";
    out += ends[i % 5];
  }
  return out;
}

// Small chunks make a small file take many steps, each one showing its progress at once.
const CDocTemplate::Options kSmallSteps{512, 16, {0, 0}};

class LargeFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    AfxSetResourceTable(&TonvistaResources());
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  }
  QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

  // Runs step() on each turn of the event loop while open() runs.
  template <typename Open>
  auto WhileOpening(const std::function<void()>& step, Open open) {
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, step);
    timer.start();
    auto result = open();
    timer.stop();
    return result;
  }

  QTemporaryDir m_dir;
  ScriptedPrompts prompts;
};

QProgressBar* ProgressOf(CMainFrame* frame) { return frame->GetMainWindow()->statusBar()->findChild<QProgressBar*>(); }

// Where two byte strings first differ, with a little of each from there (empty when equal).
std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
  qsizetype i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return {};
  return "at " + std::to_string(i) + ": " + a.mid(std::max<qsizetype>(0, i - 8), 24).toPercentEncoding().toStdString() +
         " / " + b.mid(std::max<qsizetype>(0, i - 8), 24).toPercentEncoding().toStdString();
}

// The frame of the document being opened (not yet the application's main window).
CMainFrame* FrameOfTheDocument(CWinApp& app) {
  POSITION pos = app.GetDocTemplates().front()->GetFirstDocPosition();
  CDocument* doc = app.GetDocTemplates().front()->GetNextDoc(pos);
  POSITION views = doc ? doc->GetFirstViewPosition() : nullptr;
  CView* view = doc ? doc->GetNextView(views) : nullptr;
  return view ? dynamic_cast<CMainFrame*>(view->GetParentFrameWnd()) : nullptr;
}

QString MessagePane(CMainFrame* frame) {
  return frame->GetMainWindow()->statusBar()->findChild<QLabel*>(QStringLiteral("messagePane"))->text();
}

TEST_F(LargeFiles, EscapeCancelsAnOpenAndLeavesTheDocumentAsItWas) {
  TestApp app(kSmallSteps);
  const QByteArray before = "first file\r\nsecond line\r\n";
  WriteBytes(Path("before.txt"), before);
  ASSERT_NE(app.OpenDocumentFile(Path("before.txt").toUtf8()), nullptr);
  CMainFrame* frame = app.Frame();
  CTonvistaView* view = app.View();
  ASSERT_NE(view, nullptr);
  TextEditView* edit = view->GetEditCtrl();
  CDocument* doc = view->GetDocument();
  // An unsaved edit, with its undo step.
  edit->SetCursorPosition(edit->Model().Text().Length());
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QApplication::sendEvent(edit, &typed);
  const QByteArray edited = view->GetTextBytes();
  ASSERT_EQ(edited, before + "x");
  ASSERT_TRUE(doc->IsModified());
  const CString path = doc->GetPathName();
  edit->SetCursorPosition(3);
  edit->SetCursorPosition(7, true);
  const QString title = frame->GetMainWindow()->windowTitle();

  WriteBytes(Path("big.txt"), MixedText(3000));
  // "Save changes?" No: the open goes ahead, the edit stays unsaved.
  prompts.onMessage = [](const Prompts::Message&) { return Prompts::Answer::No; };
  QList<int> seen;
  QString text;
  bool sentEscape = false;
  CDocument* opened = WhileOpening(
      [&] {
        QProgressBar* bar = ProgressOf(frame);
        if (!bar || !bar->isVisible()) return;
        seen.append(bar->value());
        text = MessagePane(frame);
        if (bar->value() >= 20 && !sentEscape) {
          sentEscape = true;
          QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          QApplication::sendEvent(edit, &esc);
        }
      },
      [&] { return app.OpenDocumentFile(Path("big.txt").toUtf8()); });

  EXPECT_EQ(opened, nullptr);
  EXPECT_TRUE(sentEscape);
  ASSERT_GE(seen.size(), 3);
  EXPECT_LT(seen.back(), 100);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(text, QString("Opening the file... (Esc to cancel)"));
  // As it was: the text, the modified flag, the undo step, the name, the caption; the bar gone.
  EXPECT_EQ(app.View(), view);
  EXPECT_EQ(view->GetTextBytes(), edited);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->GetPathName(), path);
  EXPECT_EQ(frame->GetMainWindow()->windowTitle(), title);
  EXPECT_FALSE(ProgressOf(frame)->isVisible());
  EXPECT_EQ(MessagePane(frame), QString("Ready"));
  EXPECT_EQ(edit->Anchor(), 3);
  EXPECT_EQ(edit->CursorPosition(), 7);
  EXPECT_FALSE(edit->IsReadOnly());
  ASSERT_TRUE(edit->Model().CanUndo());
  edit->Undo();
  EXPECT_EQ(view->GetTextBytes(), before);
}

TEST_F(LargeFiles, NothingEditsTheTextWhileItIsComingIn) {
  TestApp app(kSmallSteps);
  app.OnFileNew();
  CMainFrame* frame = app.Frame();
  CTonvistaView* view = app.View();
  ASSERT_NE(view, nullptr);
  TextEditView* edit = view->GetEditCtrl();
  const QByteArray bytes = MixedText(2000);
  WriteBytes(Path("big.txt"), bytes);
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  int tries = 0;
  CDocument* opened = WhileOpening(
      [&] {
        if (!ProgressOf(frame) || !ProgressOf(frame)->isVisible()) return;
        ++tries;
        // Keys, a paste by command and by shortcut, a click: all held back.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
        QApplication::sendEvent(edit, &typed);
        EXPECT_FALSE(frame->SendCommand(ID_EDIT_PASTE));
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(edit, &paste);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(edit, &enter);
        EXPECT_TRUE(edit->IsReadOnly());
        EXPECT_FALSE(view->GetTextBytes().contains("pasted"));
        EXPECT_FALSE(view->GetTextBytes().contains('y'));
      },
      [&] { return app.OpenDocumentFile(Path("big.txt").toUtf8()); });
  ASSERT_NE(opened, nullptr);
  EXPECT_GE(tries, 3);
  EXPECT_EQ(FirstDifference(view->GetTextBytes(), bytes), "");
  EXPECT_FALSE(opened->IsModified());
  EXPECT_FALSE(edit->Model().CanUndo());
  EXPECT_FALSE(ProgressOf(frame)->isVisible());
  // Whole now, and editable again.
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
  edit->SetCursorPosition(edit->Model().Text().Length());
  QApplication::sendEvent(edit, &typed);
  EXPECT_EQ(FirstDifference(view->GetTextBytes(), bytes + "y"), "");
  EXPECT_TRUE(opened->IsModified());
}

TEST_F(LargeFiles, ClosingTheWindowWhileAFileComesInCancelsTheOpenThenCloses) {
  TestApp app(kSmallSteps);
  app.OnFileNew();
  CMainFrame* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  QPointer<QMainWindow> window = frame->GetMainWindow();
  window->show();
  WriteBytes(Path("big.txt"), MixedText(2000));
  bool asked = false;
  CDocument* opened = WhileOpening(
      [&] {
        if (asked || !ProgressOf(frame) || !ProgressOf(frame)->isVisible()) return;
        asked = true;
        EXPECT_FALSE(window->close());  // not while the file comes in
        EXPECT_TRUE(window->isVisible());
      },
      [&] { return app.OpenDocumentFile(Path("big.txt").toUtf8()); });
  EXPECT_TRUE(asked);
  EXPECT_EQ(opened, nullptr);
  // Then the close goes ahead (nothing unsaved: no question), and the window goes.
  for (int i = 0; i < 20 && window; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(app.m_pMainWnd, nullptr);
}

// A file that ISO-8859-2 and Windows-1250 both read, with other letters, and nothing in it to
// tell which: the status bar says which reading is shown, until another document takes its place.
TEST_F(LargeFiles, AFileTwoEncodingsReadAlikeSaysWhichReadingIsShown) {
  // Czech whose only letters below 0xC0 are š and ž, the letters ą and ľ in Windows-1250.
  const QByteArray undecided("P\xF8\xEDli\xB9 \xBE\xE1" "dn\xE9 \xE8\xEDsla, \xBE" "ena a \xB9\xE9" "f: v\xEC" "c je "
                             "hotov\xE1, \xF8" "ekl mu\xBE. \xC8" "esk\xFD text bez dal\xB9\xED" "ch p\xEDsmen.\n");
  WriteBytes(Path("undecided.txt"), undecided);
  WriteBytes(Path("plain.txt"), "plain text\n");
  TestApp app(kSmallSteps);
  app.OnFileNew();
  auto* frame = static_cast<CMainFrame*>(app.m_pMainWnd);
  ASSERT_NE(app.OpenDocumentFile(Path("undecided.txt").toUtf8()), nullptr);
  const QByteArray taken = app.View()->GetTextFormat().legacyName;
  const QString other = taken == "ISO-8859-2" ? "Windows-1250" : "ISO-8859-2";
  EXPECT_EQ(MessagePane(frame), QString("Read as %1. %2 would read this file too, with other letters; nothing in the "
                                        "text tells which it was written in.")
                                    .arg(QString::fromLatin1(taken), other));
  ASSERT_NE(app.OpenDocumentFile(Path("plain.txt").toUtf8()), nullptr);
  EXPECT_EQ(MessagePane(frame), QString("Ready"));
  ASSERT_NE(app.OpenDocumentFile(Path("undecided.txt").toUtf8()), nullptr);
  EXPECT_NE(MessagePane(frame), QString("Ready"));
  app.OnFileNew();
  EXPECT_EQ(MessagePane(frame), QString("Ready"));
}

// Another program writes the open file while a new one comes in, and the window is left and
// entered again: no question opens while the load holds input back (it could not be answered).
// Once the load is over, a file that replaced the changed one needs no question; a cancelled load
// brings the changed file back, and that is told then. The session ending meanwhile asks nothing.
TEST_F(LargeFiles, AFileChangedWhileAnotherComesInIsToldOnlyOnceTheLoadIsOver) {
  struct Case {
    const char* name;
    bool unsavedEdit;  // the first file has an edit the user chose not to save
    bool escape;       // the load is cancelled
    const char* toldAfter;  // what is said once the load is over (nothing when empty)
  } cases[] = {
      {"the new file replaces it", false, false, ""},
      {"cancelled: the changed file is back", false, true, "Another program has changed this file.\n\nReload it?"},
      {"cancelled, with unsaved edits", true, true, "the changes made here are not saved yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app(kSmallSteps);
    WriteBytes(Path("doc1.txt"), "one\r\n");
    ASSERT_NE(app.OpenDocumentFile(Path("doc1.txt").toUtf8()), nullptr);
    CMainFrame* frame = app.Frame();
    QMainWindow* window = frame->GetMainWindow();
    window->show();
    window->activateWindow();
    for (int i = 0; i < 100 && !window->isActiveWindow(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(window->isActiveWindow());
    CTonvistaView* view = app.View();
    if (c.unsavedEdit) {
      QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
      QApplication::sendEvent(view->GetEditCtrl(), &typed);
    }
    WriteBytes(Path("big.txt"), MixedText(3000));

    struct Asked {
      QString text;
      bool whileLoading;
    };
    QList<Asked> asked;
    bool opening = false;
    prompts.onMessage = [&](const Prompts::Message& m) {
      const QString text = QString::fromUtf8(m.text);
      // The save prompt before the open: No, the edit stays unsaved.
      if (!opening && text.startsWith("Save changes")) return Prompts::Answer::No;
      asked.append({text, CLongOperation::IsRunning() != FALSE});
      return m.buttons == Prompts::Buttons::YesNo ? Prompts::Answer::Yes : Prompts::Answer::Ok;
    };
    int steps = 0;
    bool sessionEndRefused = false;
    CDocument* opened = WhileOpening(
        [&] {
          if (!CLongOperation::IsRunning()) return;
          opening = true;
          ++steps;
          if (steps == 1) {
            WriteBytes(Path("doc1.txt"), "one, then theirs\r\n");
            // Out of the window and back in.
            QEvent activation(QEvent::ActivationChange);
            QApplication::sendEvent(window, &activation);
            sessionEndRefused = !app.OnSessionEnding(TRUE);
          }
          if (steps == 5 && c.escape) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(view->GetEditCtrl(), &esc);
          }
        },
        [&] { return app.OpenDocumentFile(Path("big.txt").toUtf8()); });
    ASSERT_GE(steps, 5);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();

    for (const Asked& a : asked) EXPECT_FALSE(a.whileLoading) << a.text.toStdString();
    // A document with unsaved edits keeps the session from ending rather than ask during a load.
    EXPECT_EQ(sessionEndRefused, c.unsavedEdit);
    EXPECT_EQ(opened == nullptr, c.escape);
    if (!*c.toldAfter) {
      EXPECT_TRUE(asked.isEmpty()) << asked.value(0).text.toStdString();
      EXPECT_EQ(FirstDifference(view->GetTextBytes(), MixedText(3000)), "");
      continue;
    }
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.contains(c.toldAfter)) << asked[0].text.toStdString();
    EXPECT_TRUE(asked[0].text.contains(Path("doc1.txt"))) << asked[0].text.toStdString();
    // Yes to the reload: the other program's text.
    EXPECT_EQ(view->GetTextBytes(), c.unsavedEdit ? QByteArray("one\r\nx") : QByteArray("one, then theirs\r\n"));
  }
}

// A modal window that some code opens while a file comes in gets its keys, so it can be answered.
TEST_F(LargeFiles, AModalWindowOpenedDuringALoadCanBeAnswered) {
  TestApp app(kSmallSteps);
  app.OnFileNew();
  QMainWindow* window = app.Frame()->GetMainWindow();
  window->show();
  WriteBytes(Path("big.txt"), MixedText(2000));
  bool opened = false;
  int result = -1;
  CDocument* doc = WhileOpening(
      [&] {
        if (opened || !CLongOperation::IsRunning()) return;
        opened = true;
        QDialog box(window);
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
        // Enter on the box, as a user would press it; the box goes anyway after a while.
        QTimer::singleShot(50, &box, [&] {
          QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
          QApplication::sendEvent(ok, &enter);
          QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
          QApplication::sendEvent(ok, &release);
        });
        QTimer::singleShot(3000, &box, &QDialog::reject);
        result = box.exec();
      },
      [&] { return app.OpenDocumentFile(Path("big.txt").toUtf8()); });
  EXPECT_TRUE(opened);
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_NE(doc, nullptr);
}

// The file named on the command line, and the user stops its load: Escape leaves a new, empty
// document and says what happened (until another document takes its place); closing the window
// ends the program, without counting as a failure. Either way nothing is asked.
TEST_F(LargeFiles, StoppingTheLoadOfTheFileNamedAtTheStart) {
  WriteBytes(Path("big\nfile.txt"), MixedText(3000));
  WriteBytes(Path("small.txt"), "small\r\n");
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close ? "the window closed" : "Escape");
    TestApp app(kSmallSteps);
    QStringList asked;
    prompts.onMessage = [&](const Prompts::Message& m) {
      asked << QString::fromUtf8(m.text);
      return Prompts::Answer::Cancel;
    };
    CCommandLineInfo line;
    line.ParseArguments({Path("big\nfile.txt").toStdString()});
    ASSERT_EQ(line.m_nShellCommand, CCommandLineInfo::FileOpen);
    bool stopped = false;
    const BOOL done = WhileOpening(
        [&] {
          CMainFrame* frame = FrameOfTheDocument(app);
          if (stopped || !frame || !ProgressOf(frame) || !ProgressOf(frame)->isVisible()) return;
          stopped = true;
          if (close) {
            frame->GetMainWindow()->close();
          } else {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(frame->GetMainWindow(), &esc);
          }
        },
        [&] { return app.ProcessShellCommand(line); });
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(asked.isEmpty()) << asked.join("|").toStdString();
    if (close) {
      EXPECT_FALSE(done);
      EXPECT_TRUE(app.m_bShellCommandEnded) << "the program ends, and not as a failure";
      EXPECT_EQ(app.m_pMainWnd, nullptr);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_FALSE(app.m_bShellCommandEnded);
    ASSERT_NE(app.View(), nullptr);
    CDocument* doc = app.View()->GetDocument();
    EXPECT_TRUE(doc->GetPathName().IsEmpty());
    EXPECT_EQ(app.View()->GetTextBytes(), QByteArray());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(MessagePane(app.Frame()), "Opening " + Path("big\\nfile.txt") + " was cancelled.");
    // Another document in its place: the word about the cancelled one goes.
    ASSERT_NE(app.OpenDocumentFile(Path("small.txt").toUtf8()), nullptr);
    EXPECT_EQ(MessagePane(app.Frame()), QString("Ready"));
  }
}

// Chunks of every size, so that their ends fall inside characters, CR LF pairs, long lines
// and before a byte-order mark: the lines are those of the file read whole, and saving gives
// the file back.
TEST_F(LargeFiles, FilesOpenedInChunksHaveTheLinesOfTheWholeAndSaveBackByteForByte) {
  QByteArray all;
  for (int i = 0; i < 4096; ++i) all.append(static_cast<char>((i * 7) & 0xFF));
  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"mixed line ends, UTF-8", MixedText(400)},
      {"with a byte-order mark", "\xEF\xBB\xBF" + MixedText(100)},
      {"a mark, then U+FEFF", "\xEF\xBB\xBF\xEF\xBB\xBF" + MixedText(100)},
      // UTF-16 and UTF-32 with their marks: chunks end inside code units and surrogate pairs.
      {"UTF-16LE", [] {
         QByteArray out;
         for (QChar c : u"\uFEFF"_qs + QString::fromUtf8(MixedText(100)))
           out.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
         return out;
       }()},
      {"UTF-32BE", [] {
         QByteArray out;
         for (char32_t c : (u"\uFEFF"_qs + QString::fromUtf8(MixedText(60))).toUcs4())
           for (int shift : {24, 16, 8, 0}) out.append(static_cast<char>(c >> shift));
         return out;
       }()},
      {"Windows-1252", all + "\r\n" + all},
      {"empty lines", QByteArray(20000, '\n')},
      {"short CR LF lines", QByteArray("abcdefghi\r\n").repeated(5000)},
      {"lone CRs", QByteArray("ab\r").repeated(3000)},
      {"one long line", QByteArray("word ").repeated(4000)},
      // Shift_JIS: 日本語のテキスト and a CR LF, many times.
      {"Shift_JIS", QByteArray("\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x4C\x83\x58\x83\x67\r\n").repeated(300)},
      // Many pages of each: the bytes already decoded are given back while the load goes on,
      // so whatever read them again would find them gone.
      {"Windows-1252, many pages", (all + "\r\n").repeated(40)},
      {"UTF-8, many pages", MixedText(6000)},
      {"Shift_JIS, many pages", QByteArray("\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x4C\x83\x58\x83\x67\r\n").repeated(8000)},
  };
  for (const Case& c : cases) {
    for (qsizetype chunk : {97, 4096}) {
      SCOPED_TRACE(testing::Message() << c.name << ", chunks of " << chunk);
      TestApp app(CDocTemplate::Options{chunk, 7, {0, 0}});
      app.OnFileNew();
      CTonvistaView* view = app.View();
      ASSERT_NE(view, nullptr);
      view->SetTextBytes(c.bytes);
      const QStringList whole = view->GetTextLines();
      const TextFormat wholeFormat = view->GetTextFormat();
      WriteBytes(Path("in.txt"), c.bytes);
      CDocument* doc = app.OpenDocumentFile(Path("in.txt").toUtf8());
      ASSERT_NE(doc, nullptr);
      EXPECT_EQ(view->GetTextLines(), whole);
      EXPECT_EQ(view->GetTextFormat().encoding, wholeFormat.encoding);
      EXPECT_EQ(view->GetTextFormat().legacyName, wholeFormat.legacyName);
      EXPECT_EQ(view->GetTextFormat().byteOrderMark, wholeFormat.byteOrderMark);
      EXPECT_EQ(view->GetTextFormat().usualLineEnd, wholeFormat.usualLineEnd);
      ASSERT_TRUE(doc->OnSaveDocument(Path("out.txt").toUtf8()));
      EXPECT_EQ(FirstDifference(ReadBytes(Path("out.txt")), c.bytes), "");
    }
  }
}

// The usual chunks, on files of many short lines.
TEST_F(LargeFiles, ManyShortLinesComeBackByteForByte) {
  QByteArray nine;
  for (int i = 0; i < 300000; ++i) nine += QByteArray::number(100000000 + i) + "\n";
  for (const QByteArray& bytes : {nine, QByteArray(1000000, '\n')}) {
    TestApp app(CDocTemplate::Options{0, 0, {0, 0}});
    WriteBytes(Path("in.txt"), bytes);
    CDocument* doc = app.OpenDocumentFile(Path("in.txt").toUtf8());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(app.View()->GetEditCtrl()->Model().Text().LineCount(), bytes.count('\n') + 1);
    ASSERT_TRUE(doc->OnSaveDocument(Path("out.txt").toUtf8()));
    EXPECT_EQ(FirstDifference(ReadBytes(Path("out.txt")), bytes), "");
  }
}

}  // namespace
