// What a start offers back of the text earlier runs kept: a start that names a file shows that
// file, offers only that file's own kept text, and leaves every other document's for a later
// start, saying in the status bar that it is there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "AfxPrompts.h"
#include "ShellTestApp.h"
#include "files/SaveJournal.h"
#include "framework/core/AfxFileIO.h"
#include "framework/core/AfxRes.h"
#include "recovery/CDocumentRecovery.h"
#include "recovery/RecoveryStore.h"
#include "res/TonvistaResources.h"

namespace {

// The state folders go under this folder while it lives.
class ScopedStateHome {
 public:
  explicit ScopedStateHome(const QString& folder) : m_old(qgetenv("XDG_STATE_HOME")), m_had(qEnvironmentVariableIsSet("XDG_STATE_HOME")) {
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder));
  }
  ~ScopedStateHome() {
    if (m_had)
      qputenv("XDG_STATE_HOME", m_old);
    else
      qunsetenv("XDG_STATE_HOME");
  }

 private:
  QByteArray m_old;
  bool m_had;
};

void WriteBytes(const QString& path, const QByteArray& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary).write(bytes.constData(), bytes.size());
}

QString MessagePane(CMainFrame* frame) {
  return frame->GetMainWindow()->statusBar()->findChild<QLabel*>(QStringLiteral("messagePane"))->text();
}

class Start : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    AfxSetResourceTable(&TonvistaResources());
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  }
  QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
  QString Folder() const { return Path("recovery"); }
  // What an instance that ended without saving left behind.
  void Leave(const QByteArray& path, const QByteArray& text) {
    RecoveryStore ended(Folder());
    ASSERT_TRUE(ended.Open());
    ASSERT_TRUE(ended.Write(ended.Generation(), path, text));
  }
  int KeptCount() const { return QDir(Folder()).entryList({"*.recovery"}, QDir::Files).size(); }

  QTemporaryDir m_dir;
  ScriptedPrompts prompts;
};

TEST_F(Start, AStartThatNamesAFileShowsItAndLeavesOtherDocumentsKeptTextForLater) {
  const QByteArray file = QFile::encodeName(Path("file.txt"));
  const QByteArray other = QFile::encodeName(Path("oth\ner.txt"));
  // A long name is shown cut short rather than widening the window past the screen.
  const QByteArray longName = QFile::encodeName(Path((std::string(200, 'n') + ".txt").c_str()));
  struct Kept {
    QByteArray path;  // empty: an untitled document
    QByteArray text;
  };
  struct Case {
    const char* name;
    std::vector<Kept> kept;
    bool ownOffered;   // the named file's own kept text is offered (and taken)
    const char* note;  // the status bar's message pane then
  } cases[] = {
      {"an untitled document's", {{"", "untitled text"}}, false,
       "Kept from an earlier session: the unsaved text of Untitled. Start tonvista without a file to recover it."},
      {"another file's", {{other, "other text"}}, false,
       "Kept from an earlier session: the unsaved text of %1/oth\\ner.txt. Start tonvista without a file to recover "
       "it."},
      {"another file's, of a long name", {{longName, "other text"}}, false,
       "Kept from an earlier session: the unsaved text of %1/nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
       "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
       "nnnnnnnnnnnnnnnnnnnnnnnnnnnnn.txt. Start tonvista without a file to recover it."},
      {"two others'", {{"", "untitled text"}, {other, "other text"}}, false,
       "Kept from an earlier session: the unsaved text of 2 documents. Start tonvista without a file to recover "
       "them."},
      {"the file's own and another's", {{file, "own kept text"}, {"", "untitled text"}}, true,
       "Kept from an earlier session: the unsaved text of Untitled. Start tonvista without a file to recover it."},
      {"the file's own alone", {{file, "own kept text"}}, true, "Ready"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(Folder()).removeRecursively();
    for (const Kept& k : c.kept) Leave(k.path, k.text);
    WriteBytes(Path("file.txt"), "on disk\n");
    QStringList asked;
    prompts.onMessage = [&](const Prompts::Message& m) {
      asked << QString::fromUtf8(m.text);
      return Prompts::Answer::Yes;  // Enter, the default
    };
    {
      TestApp app;
      ASSERT_NE(app.OpenDocumentFile(file), nullptr);
      CTonvistaView* view = app.View();
      auto* doc = dynamic_cast<CTonvistaDoc*>(view->GetDocument());
      CDocumentRecovery recovery(*doc, *view, Folder());
      ASSERT_TRUE(recovery.Start());
      recovery.OfferKeptText(true);

      // The file named is what the window shows.
      EXPECT_EQ(doc->GetPathName().str(), file.toStdString());
      if (c.ownOffered) {
        ASSERT_EQ(asked.size(), 1) << asked.join("|").toStdString();
        EXPECT_TRUE(asked[0].contains(Path("file.txt"))) << asked[0].toStdString();
        EXPECT_EQ(view->GetTextBytes(), QByteArray("own kept text"));
        EXPECT_TRUE(doc->IsModified());
      } else {
        EXPECT_TRUE(asked.isEmpty()) << asked.join("|").toStdString();
        EXPECT_EQ(view->GetTextBytes(), QByteArray("on disk\n"));
        EXPECT_FALSE(doc->IsModified());
      }
      EXPECT_EQ(MessagePane(app.Frame()), QString::fromUtf8(c.note).replace("%1", m_dir.path()));
      QMainWindow* window = app.Frame()->GetMainWindow();
      window->show();
      QCoreApplication::processEvents();
      EXPECT_LT(window->minimumSizeHint().width(), 640);
      EXPECT_LT(window->width(), 1200);
      recovery.Finish();
    }

    // Nothing was lost: a later start without a file offers every text still kept (the file's
    // own, recovered but not saved, kept again).
    EXPECT_EQ(KeptCount(), static_cast<int>(c.kept.size()));
    asked.clear();
    prompts.onMessage = [&](const Prompts::Message& m) {
      asked << QString::fromUtf8(m.text);
      return Prompts::Answer::No;
    };
    {
      TestApp app;
      app.OnFileNew();
      CTonvistaView* view = app.View();
      CDocumentRecovery recovery(*dynamic_cast<CTonvistaDoc*>(view->GetDocument()), *view, Folder());
      ASSERT_TRUE(recovery.Start());
      recovery.OfferKeptText();
      EXPECT_EQ(asked.size(), static_cast<int>(c.kept.size())) << asked.join("|").toStdString();
      EXPECT_EQ(MessagePane(app.Frame()), QString("Ready"));
    }
  }
}

// The start's open was cancelled (an empty document, and a note saying so): nothing is offered,
// and the word about the kept text follows the note.
TEST_F(Start, AfterACancelledOpenAllKeptTextStaysAndBothAreSaid) {
  Leave(QFile::encodeName(Path("file.txt")), "own kept text");
  QStringList asked;
  prompts.onMessage = [&](const Prompts::Message& m) { return asked << QString::fromUtf8(m.text), Prompts::Answer::Yes; };
  TestApp app;
  app.OnFileNew();
  app.Frame()->SetMessageNote("Opening file.txt was cancelled.");
  CTonvistaView* view = app.View();
  CDocumentRecovery recovery(*dynamic_cast<CTonvistaDoc*>(view->GetDocument()), *view, Folder());
  ASSERT_TRUE(recovery.Start());
  recovery.OfferKeptText(true);
  EXPECT_TRUE(asked.isEmpty()) << asked.join("|").toStdString();
  EXPECT_EQ(MessagePane(app.Frame()), "Opening file.txt was cancelled.  Kept from an earlier session: the unsaved text of " +
                                          Path("file.txt") + ". Start tonvista without a file to recover it.");
  EXPECT_EQ(KeptCount(), 1);
  // A new document: the notes about the start go.
  app.OnFileNew();
  EXPECT_EQ(MessagePane(app.Frame()), QString("Ready"));
}

// A recovery folder that cannot be made is told on standard error in one line, whatever its
// name holds; the program runs on without recovery.
TEST_F(Start, ARecoveryFolderThatCannotBeMadeIsToldInOneLine) {
  WriteBytes(Path("in\nthe way"), "a file, not a folder\n");
  TestApp app;
  app.OnFileNew();
  CTonvistaView* view = app.View();
  CDocumentRecovery recovery(*dynamic_cast<CTonvistaDoc*>(view->GetDocument()), *view, Path("in\nthe way") + "/recovery");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(recovery.Start());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.rfind("tonvista: Unsaved changes cannot be kept for recovery in ", 0), 0u) << said;
  EXPECT_NE(said.find("in\\nthe way/recovery: "), std::string::npos) << said;
}

// A recovery folder that is someone else's is refused, and the line says why in the user's
// language, the reason too. As root the folder is handed to "nobody"; otherwise "/" is one.
TEST_F(Start, ARecoveryFolderOfSomeoneElseIsToldInTheUsersLanguage) {
  QString folder = Path("theirs");
  if (::geteuid() == 0) {
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0) << std::strerror(errno);
  } else {
    folder = "/";
  }
  // The catalogue LANG and LANGUAGE pick, installed for as long as it lives.
  struct German {
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    bool installed = false;
    German() {
      for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      }
      ::setenv("LANG", "de_DE.UTF-8", 1);
      ::unsetenv("LC_ALL");
      ::unsetenv("LC_MESSAGES");
      ::setenv("LANGUAGE", "de", 1);
      installed = AfxInstallTranslations("tonvista") && AfxTranslationLanguage() == "de";
    }
    ~German() {
      AfxRemoveTranslations();
      for (const auto& [name, value] : saved) {
        if (value) ::setenv(name, value->c_str(), 1); else ::unsetenv(name);
      }
    }
  };
  TestApp app;
  app.OnFileNew();
  CTonvistaView* view = app.View();
  CDocumentRecovery recovery(*dynamic_cast<CTonvistaDoc*>(view->GetDocument()), *view, folder);
  std::string said;
  {
    German german;
    ASSERT_TRUE(german.installed) << "no German catalogue built in";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(recovery.Start());
    said = testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(said, "tonvista: Ungespeicherte Änderungen können nicht zur Wiederherstellung in " + folder.toStdString() +
                      " aufbewahrt werden: der Ordner gehört einem anderen Benutzer\n");
}

// Both state folders, the kept copies' and the journal of in-place saves, go by the name the
// application took, whatever it is.
TEST_F(Start, BothStateFoldersGoByTheApplicationsName) {
  const ScopedStateHome state(Path("state"));
  struct NamedApp : CWinApp {
    using CWinApp::CWinApp;
  };
  for (const char* name : {"tonvista", "tonvista-nightly"}) {
    SCOPED_TRACE(name);
    NamedApp app(name);
    app.InitAppName();
    const QString base = Path("state") + '/' + QString::fromUtf8(name);
    EXPECT_EQ(CDocumentRecovery::DefaultFolder().toStdString(), (base + "/recovery").toStdString());
    EXPECT_EQ(AfxGetInPlaceJournalFolder().str(), (base + "/inplace").toStdString());
  }
}

// A save in place that a kill cut short left the file neither old nor new. The start asks about
// it before the file named is read, so the window shows what the answer left; a print run has
// nobody to ask and leaves the entry for a later start.
TEST_F(Start, AFileASaveLeftHalfWrittenIsAskedAboutBeforeItIsRead) {
  const ScopedStateHome state(Path("state"));
  const QByteArray oldText("the old text\n"), newText("the new text\n"), mixed("the new text, half\nthe old");
  const std::string target = QFile::encodeName(Path("file.txt")).toStdString();
  const std::string backup = QFile::encodeName(Path(".file.txt.backup-a1b2c3")).toStdString();
  struct Case {
    const char* name;
    std::vector<std::string> args;
    Prompts::Answer answer;
    bool asked;
    QByteArray onDisk;  // after the question, and what the window then shows
  } const cases[] = {
      {"a start without a file, Yes", {}, Prompts::Answer::Yes, true, oldText},
      {"a start that names the file, Yes", {target}, Prompts::Answer::Yes, true, oldText},
      {"a start that names the file, No", {target}, Prompts::Answer::No, true, mixed},
      {"a print run", {"-p", target}, Prompts::Answer::Yes, false, mixed},
      {"a print run on a printer", {"--print-to", target, "lp"}, Prompts::Answer::Yes, false, mixed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString journal = QString::fromStdString(AfxGetInPlaceJournalFolder().str());
    QDir(journal).removeRecursively();
    ASSERT_TRUE(MakeJournalFolder(journal.toStdString()));
    WriteBytes(Path("file.txt"), mixed);
    WriteBytes(Path(".file.txt.backup-a1b2c3"), oldText);
    // The entry, as the saving process wrote it before it was killed.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
      ::_exit(BeginInPlaceSave(journal.toStdString(), target, backup, DigestsOf(oldText, newText)).empty() ? 1 : 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no entry written";

    QStringList asked;
    prompts.onMessage = [&](const Prompts::Message& m) {
      asked << QString::fromUtf8(m.text);
      return c.answer;
    };
    CCommandLineInfo line;
    line.ParseArguments(c.args);
    ASSERT_TRUE(line.IsValid());
    CDocumentRecovery::BeforeOpen(line);
    ASSERT_EQ(asked.size(), c.asked ? 1 : 0) << asked.join("|").toStdString();
    if (c.asked) {
      EXPECT_TRUE(asked[0].startsWith("Saving " + Path("file.txt") + " was cut short")) << asked[0].toStdString();
      EXPECT_FALSE(QFile::exists(Path(".file.txt.backup-a1b2c3")));
      EXPECT_TRUE(QDir(journal).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    } else {
      EXPECT_FALSE(QDir(journal).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
    QFile file(Path("file.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), c.onDisk);
    if (line.m_nShellCommand == CCommandLineInfo::FileOpen) {
      TestApp app;
      ASSERT_NE(app.OpenDocumentFile(target.c_str()), nullptr);
      EXPECT_EQ(app.View()->GetTextBytes(), c.onDisk);
    }
  }
}

}  // namespace
