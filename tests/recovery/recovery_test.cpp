// Crash recovery in-process: the copy of the text the editor hands to the writer, and when the
// document's kept text comes and goes (the store on its own: store_test.cpp).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "recovery/CAutoRecovery.h"
#include "framework/windows/CLongOperation.h"
#include "recovery/RecoveryStore.h"
#include "textview/TextEditView.h"
#include "recovery/CDocumentRecovery.h"
#include "DocTestSupport.h"
#include "ScriptedPrompts.h"
#include "framework/core/AfxRes.h"
#include "res/TonvistaResources.h"

namespace {

QStringList WithSuffix(const QString& folder, const char* suffix) {
  return QDir(folder).entryList({QString("*") + suffix}, QDir::Files | QDir::Hidden);
}

// ---- the copy of the text --------------------------------------------------------------------

// Every kind of edit, at random places: each copy of the text must encode to exactly the bytes
// the view would save, and still does after the edits that came after it.
TEST(TextCopy, CopiesEncodeAsTheViewSavesAndStayAsTaken) {
  DocHarness h;
  QByteArray file;
  for (int i = 0; i < 300; ++i) file += "line " + QByteArray::number(i) + (i % 7 == 3 ? "\r\n" : "\n");
  file += QByteArray(9000, 'w') + "\n\xe9 end";  // a long line; Windows-1252
  h.view()->SetTextBytes(file);
  TextEditView* edit = h.edit();
  EXPECT_EQ(h.view()->GetTextSnapshot().Encode(h.view()->GetTextFormat()), file);

  QGuiApplication::clipboard()->setText("pasted\r\nlines\rhere");
  QRandomGenerator random(12345);
  std::vector<std::pair<TextModelSnapshot, QByteArray>> copies;
  for (int step = 0; step < 400; ++step) {
    const qsizetype length = edit->Model().Text().Length();
    edit->SetCursorPosition(random.bounded(static_cast<int>(length) + 1));
    switch (random.bounded(7)) {
      case 0: QTest::keyClicks(edit, "abc"); break;
      case 1: QTest::keyClick(edit, Qt::Key_Return); break;
      case 2: QTest::keyClick(edit, Qt::Key_Backspace); break;
      case 3: QTest::keyClick(edit, Qt::Key_Delete); break;
      case 4:  // a selection replaced by pasted lines
        edit->SetCursorPosition(std::min(length, edit->CursorPosition() + random.bounded(200)), true);
        edit->Paste();
        break;
      case 5: edit->Undo(); break;
      case 6: edit->Redo(); break;
    }
    if (random.bounded(3) == 0) {
      const QByteArray expected = h.view()->GetTextBytes();
      TextModelSnapshot copy = h.view()->GetTextSnapshot();
      const QByteArray got = copy.Encode(h.view()->GetTextFormat());
      ASSERT_TRUE(got == expected) << "step " << step << ": " << got.size() << " vs " << expected.size();
      copies.emplace_back(std::move(copy), expected);
    }
  }
  for (const auto& [copy, bytes] : copies) EXPECT_TRUE(copy.Encode(h.view()->GetTextFormat()) == bytes);
}

// ---- the document's kept text ----------------------------------------------------------------

class DocumentRecovery : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxSetResourceTable(&TonvistaResources());
    m_recovery = std::make_unique<CDocumentRecovery>(*h.doc(), *h.view(), Folder());
    ASSERT_TRUE(m_recovery->Start());
  }
  QString Folder() const { return h.Path("recovery"); }
  QString OwnFile() const { return Folder() + '/' + m_recovery->Store()->OwnName(); }
  // The kept text once it is there (the body after the header).
  QByteArray WaitForKept(const QByteArray& expected) {
    QByteArray body;
    const bool there = QTest::qWaitFor(
        [&] {
          const QByteArray all = ReadFile(OwnFile().toStdString());
          const qsizetype end = all.indexOf("\n\n");
          body = end < 0 ? QByteArray() : all.mid(end + 2);
          return body == expected;
        },
        10000);
    EXPECT_TRUE(there) << "kept: " << body.toStdString();
    return body;
  }
  void Answer(int answer) {
    h.messages().answers.push_back(answer);
  }
  void Type(const char* text) {
    h.edit()->setFocus();
    QTest::keyClicks(h.edit(), text);
  }

  DocHarness h;
  std::unique_ptr<CDocumentRecovery> m_recovery;
};

TEST_F(DocumentRecovery, KeptWhileModifiedGoneOnceSavedOrLetGo) {
  h.view()->SetTextBytes("old\n");
  h.doc()->SetPathName(h.P("a.txt").c_str(), FALSE);
  h.edit()->SetCursorPosition(h.edit()->Model().Text().Length());
  Type("new");
  WaitForKept("old\nnew");

  // Saved: gone, and the copy the worker may still be writing does not bring it back.
  ASSERT_TRUE(h.doc()->OnSaveDocument(h.P("a.txt").c_str()));
  EXPECT_FALSE(QFile::exists(OwnFile()));
  m_recovery->AutoRecovery()->WriteNow();
  EXPECT_FALSE(QFile::exists(OwnFile()));

  // Changed again, then No at the save prompt: gone, and not written again on the way out.
  Type("!");
  WaitForKept("old\nnew!");
  Answer(IDNO);
  ASSERT_TRUE(h.doc()->SaveModified());
  EXPECT_FALSE(QFile::exists(OwnFile()));
  m_recovery->Finish();
  EXPECT_FALSE(QFile::exists(OwnFile()));
}

// Opening a file puts a new text document in the editor: the copies follow it, and are of the
// text the user sees, not of the document that was there before.
TEST_F(DocumentRecovery, CopiesFollowTheTextOfAFileOpenedLater) {
  Type("first");
  WaitForKept("first");
  Answer(IDNO);
  ASSERT_TRUE(h.doc()->SaveModified());
  WriteFile(h.P("b.txt"), "from the file\n");
  ASSERT_TRUE(h.doc()->OnOpenDocument(h.P("b.txt").c_str()));
  h.edit()->SetCursorPosition(h.edit()->Model().Text().Length());
  Type("typed");
  WaitForKept("from the file\ntyped");
}

// Undone back to the saved text there is nothing unsaved to keep; the next change keeps it again.
TEST_F(DocumentRecovery, UndoneBackToTheSavedTextItIsGone) {
  h.view()->SetTextBytes("saved\n");
  h.doc()->SetPathName(h.P("a.txt").c_str(), FALSE);
  h.edit()->SetCursorPosition(h.edit()->Model().Text().Length());
  Type("new");
  WaitForKept("saved\nnew");
  h.edit()->Undo();
  ASSERT_FALSE(h.doc()->IsModified());
  EXPECT_FALSE(QFile::exists(OwnFile()));
  m_recovery->AutoRecovery()->WriteNow();
  EXPECT_FALSE(QFile::exists(OwnFile()));
  Type("!");
  WaitForKept("saved\n!");
}

TEST_F(DocumentRecovery, CancelAtTheSavePromptKeepsIt) {
  Type("unsaved");
  WaitForKept("unsaved");
  Answer(IDCANCEL);
  EXPECT_FALSE(h.doc()->SaveModified());
  EXPECT_TRUE(QFile::exists(OwnFile()));
}

TEST_F(DocumentRecovery, AWindowGoneFirstLeavesTheLastCopyAlone) {
  Type("keep this");
  WaitForKept("keep this");
  delete h.view()->GetWidget();  // the view goes with its window, the document stays modified
  m_recovery->Finish();
  EXPECT_EQ(ReadFile(OwnFile().toStdString()).right(9), QByteArray("keep this"));
}

TEST_F(DocumentRecovery, TheOfferRecoversRefusesOrWaits) {
  // What an instance that ended left: a file's changed text with its own line ends.
  const QByteArray kept("first\nsecond\r\nthird");
  const QByteArray path = QFile::encodeName(h.Path("notes.txt"));
  auto leave = [&] {
    RecoveryStore ended(Folder());
    ASSERT_TRUE(ended.Open());
    ASSERT_TRUE(ended.Write(ended.Generation(), path, kept));
  };

  leave();
  Answer(IDCANCEL);
  m_recovery->OfferKeptText();
  ASSERT_EQ(h.messages().texts.size(), 1u);
  EXPECT_NE(h.messages().texts[0].find(h.P("notes.txt")), std::string::npos) << h.messages().texts[0];
  EXPECT_EQ(h.messages().types[0] & 0x0F, MB_YESNOCANCEL);
  EXPECT_FALSE(h.doc()->IsModified());
  EXPECT_EQ(WithSuffix(Folder(), ".recovery").size(), 1) << "Cancel keeps it for the next start";

  Answer(IDYES);
  m_recovery->OfferKeptText();
  EXPECT_TRUE(h.view()->GetTextBytes() == kept);
  EXPECT_TRUE(h.doc()->IsModified());
  EXPECT_EQ(h.doc()->GetPathName().str(), h.P("notes.txt"));
  // The ended instance's files are gone; the text is this instance's to keep now.
  EXPECT_EQ(WithSuffix(Folder(), ".recovery"), QStringList{m_recovery->Store()->OwnName()});
  EXPECT_EQ(WithSuffix(Folder(), ".lock").size(), 1);
  WaitForKept(kept);
  // Save writes the file it came from, and the kept text goes.
  ASSERT_TRUE(h.doc()->DoFileSave());
  EXPECT_EQ(ReadFile(h.P("notes.txt")), kept);
  EXPECT_TRUE(WithSuffix(Folder(), ".recovery").isEmpty());

  // Refused: deleted, and the document stays as it was.
  leave();
  Answer(IDNO);
  m_recovery->OfferKeptText();
  EXPECT_TRUE(WithSuffix(Folder(), ".recovery").isEmpty());
  EXPECT_FALSE(h.doc()->IsModified());
}

// Kept text that cannot be read back once the user said Yes is told, naming the document in the
// user's language as its title does: an untitled one by the catalogue's word for "Untitled".
TEST_F(DocumentRecovery, KeptTextThatCannotBeReadIsToldInTheUsersWords) {
  {
    RecoveryStore ended(Folder());
    ASSERT_TRUE(ended.Open());
    ASSERT_TRUE(ended.Write(ended.Generation(), "", "untitled text"));
  }
  const QStringList kept = WithSuffix(Folder(), ".recovery");
  ASSERT_EQ(kept.size(), 1);
  std::vector<std::pair<const char*, const char*>> saved;
  for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
    saved.emplace_back(name, std::getenv(name));
  }
  ::setenv("LANG", "de_DE.UTF-8", 1);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::setenv("LANGUAGE", "de", 1);
  const bool german = AfxInstallTranslations("tonvista");
  for (const auto& [name, value] : saved) {
    if (value) ::setenv(name, value, 1); else ::unsetenv(name);
  }
  ASSERT_TRUE(german && AfxTranslationLanguage() == "de") << "no German catalogue built in";

  QStringList told;
  ScriptedPrompts user;
  user.onMessage = [&](const Prompts::Message& m) {
    told << QString::fromUtf8(m.text);
    if (told.size() > 1) return Prompts::Answer::Ok;
    // Between the offer and the answer the copy is damaged (a disk that went bad, say).
    WriteFile((Folder() + '/' + kept[0]).toStdString(), "recovery-file 1\nsize 100\n\nshort");
    return Prompts::Answer::Yes;
  };
  m_recovery->OfferKeptText();
  AfxRemoveTranslations();
  ASSERT_EQ(told.size(), 2) << told.join("|").toStdString();
  EXPECT_TRUE(told[1].startsWith("Der aufbewahrte Text von Unbenannt kann nicht gelesen werden.")) << told[1].toStdString();
  EXPECT_FALSE(h.doc()->IsModified());
  EXPECT_EQ(WithSuffix(Folder(), ".recovery"), kept) << "what cannot be read stays for later";
}

// The worker has written what it had, and the window has heard how it went.
void WaitUntilWritten(CAutoRecovery& autoRecovery) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return !autoRecovery.IsBusy(); }, 10000));
  QCoreApplication::processEvents();
}

// A copy that cannot be written is told once, with the reason, and not again until a copy has
// been written; a folder at the name the copy is first written under makes the failure here.
TEST_F(DocumentRecovery, ACopyThatCannotBeWrittenIsToldOnceUntilOneIsWrittenAgain) {
  const QString blocker = OwnFile() + ".tmp";
  ASSERT_TRUE(QDir().mkpath(blocker));
  Type("a");  // before the long operation, which holds keys back
  {
    // Work that holds the input back (a load, say) would take no answer: nothing is asked
    // while it runs, but right after it.
    CLongOperation work(nullptr, 0, false);
    m_recovery->AutoRecovery()->Keep();
    WaitUntilWritten(*m_recovery->AutoRecovery());
    QTest::qWait(600);  // past a few of the retries
    EXPECT_TRUE(h.messages().texts.empty()) << "asked while a long operation ran";
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !h.messages().texts.empty(); }, 10000)) << "nothing said";
  const std::string& told = h.messages().texts[0];
  EXPECT_EQ(told.rfind("The unsaved changes to Untitled are no longer being kept", 0), 0u) << told;
  EXPECT_NE(told.find(Folder().toStdString()), std::string::npos) << told;
  EXPECT_NE(told.find(std::strerror(EISDIR)), std::string::npos) << told;
  EXPECT_EQ(h.messages().types[0], UINT(MB_OK | MB_ICONWARNING));

  for (const char* more : {"b", "b", "b"}) {
    Type(more);
    m_recovery->AutoRecovery()->Keep();
    WaitUntilWritten(*m_recovery->AutoRecovery());
  }
  EXPECT_EQ(h.messages().texts.size(), 1u) << "told again while the copies went on failing";
  EXPECT_FALSE(QFile::exists(OwnFile()));

  // A copy written ends the run of failures; the next failure is told again.
  ASSERT_TRUE(QDir(blocker).removeRecursively());
  Type("c");
  WaitForKept("abbbc");
  WaitUntilWritten(*m_recovery->AutoRecovery());
  EXPECT_EQ(h.messages().texts.size(), 1u);
  ASSERT_TRUE(QDir().mkpath(blocker));
  Type("d");
  EXPECT_TRUE(QTest::qWaitFor([&] { return h.messages().texts.size() == 2; }, 10000));
  EXPECT_EQ(h.messages().texts.size(), 2u);
}

// The same on a file system that is full, run by the recovery_full_disk test in a small one of
// its own (TONVISTA_FULL_DISK names where it is mounted).
TEST(RecoveryOnAFullDisk, TheUserIsToldWhyOnceAndTheCopiesGoOnOnceThereIsRoom) {
  const QString mount = qEnvironmentVariable("TONVISTA_FULL_DISK");
  if (mount.isEmpty()) GTEST_SKIP() << "needs a small file system of its own (the recovery_full_disk test)";
  AfxSetResourceTable(&TonvistaResources());
  DocHarness h;
  const QString folder = mount + "/recovery";
  CDocumentRecovery recovery(*h.doc(), *h.view(), folder);
  ASSERT_TRUE(recovery.Start());
  const QByteArray filler = QFile::encodeName(mount + "/filler");
  const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  const QByteArray block(4096, 'x');
  while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
  }
  ASSERT_EQ(errno, ENOSPC) << "the file system did not fill";
  ::close(fd);

  h.edit()->setFocus();
  QTest::keyClicks(h.edit(), "unsaved");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !h.messages().texts.empty(); }, 10000)) << "nothing said";
  EXPECT_NE(h.messages().texts[0].find(std::strerror(ENOSPC)), std::string::npos) << h.messages().texts[0];
  QTest::keyClicks(h.edit(), " more");
  recovery.AutoRecovery()->Keep();
  WaitUntilWritten(*recovery.AutoRecovery());
  EXPECT_EQ(h.messages().texts.size(), 1u);

  ASSERT_EQ(::unlink(filler.constData()), 0);
  QTest::keyClicks(h.edit(), "!");
  const QString own = folder + '/' + recovery.Store()->OwnName();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ReadFile(own.toStdString()).endsWith("unsaved more!"); }, 10000));
  EXPECT_EQ(h.messages().texts.size(), 1u);
}

// ---- the file on disk after a crash ----------------------------------------------------------

// What another program did to the file while the program was not running.
struct ChangeWhileDown {
  const char* name;
  void (*apply)(const std::string& path, const std::string& scratch);
  bool changed;  // Save must ask first
};

const ChangeWhileDown kChangesWhileDown[] = {
    {"nothing", [](const std::string&, const std::string&) {}, false},
    {"appended",
     [](const std::string& p, const std::string&) {
       QFile f(QString::fromStdString(p));
       ASSERT_TRUE(f.open(QIODevice::Append));
       f.write("their line\n");
     },
     true},
    {"replaced by mv",
     [](const std::string& p, const std::string& scratch) {
       WriteFile(scratch, "their file\n");
       ASSERT_EQ(::rename(scratch.c_str(), p.c_str()), 0);
     },
     true},
    {"deleted", [](const std::string& p, const std::string&) { ASSERT_EQ(::unlink(p.c_str()), 0); }, true},
};

// The program ends as a kill ends it: the kept copy stays, its lock goes.
class RecoveryAfterCrash : public DocumentRecovery {
 protected:
  void Crash() {
    m_recovery.reset();
    h.doc()->OnNewDocument();  // the next start's empty document
    h.messages() = MessageLog{};
  }
  void Restart() {
    m_recovery = std::make_unique<CDocumentRecovery>(*h.doc(), *h.view(), Folder());
    ASSERT_TRUE(m_recovery->Start());
    Answer(IDYES);
    m_recovery->OfferKeptText();
    ASSERT_EQ(h.messages().texts.size(), 1u) << "the offer";
    ASSERT_TRUE(h.doc()->IsModified());
    h.messages() = MessageLog{};
  }
};

TEST_F(RecoveryAfterCrash, SaveAsksBeforeItOverwritesWhatAnotherProgramDidMeanwhile) {
  for (const ChangeWhileDown& c : kChangesWhileDown) {
    SCOPED_TRACE(c.name);
    const std::string path = h.P("notes.txt");
    WriteFile(path, "my line\n");
    ASSERT_TRUE(h.doc()->OnOpenDocument(path.c_str()));
    h.doc()->SetPathName(path.c_str(), FALSE);
    h.edit()->SetCursorPosition(h.edit()->Model().Text().Length());
    Type("mine");
    WaitForKept("my line\nmine");
    Crash();
    c.apply(path, h.P("theirs.tmp"));
    const QByteArray theirs = ReadFile(path);
    Restart();
    EXPECT_EQ(h.doc()->GetPathName().str(), path);

    // Back in the window: the change is told, as for a file changed while it was open.
    h.doc()->CheckDiskFile();
    EXPECT_EQ(h.messages().texts.size(), c.changed ? 1u : 0u);
    if (c.changed && !h.messages().texts.empty()) {
      EXPECT_EQ(h.messages().texts[0].rfind(path + "\n\nAnother program has ", 0), 0u) << h.messages().texts[0];
    }
    h.messages() = MessageLog{};

    Answer(IDNO);
    const BOOL saved = h.doc()->DoFileSave();
    if (c.changed) {
      EXPECT_FALSE(saved) << "overwritten without a question";
      ASSERT_EQ(h.messages().texts.size(), 1u);
      EXPECT_EQ(h.messages().texts[0].rfind(path + "\n\nAnother program has ", 0), 0u) << h.messages().texts[0];
      EXPECT_EQ(h.messages().types[0], UINT(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
      EXPECT_EQ(ReadFile(path), theirs);
      EXPECT_TRUE(h.doc()->IsModified());
      // Saving anyway is the user's choice, and from then on the file is the document's again.
      h.messages() = MessageLog{};
      Answer(IDYES);
      EXPECT_TRUE(h.doc()->DoFileSave());
      EXPECT_EQ(h.messages().texts.size(), 1u);
    } else {
      EXPECT_TRUE(saved);
      EXPECT_TRUE(h.messages().texts.empty()) << h.messages().texts[0];
    }
    EXPECT_EQ(ReadFile(path), QByteArray("my line\nmine"));
    EXPECT_FALSE(h.doc()->IsModified());
    Type("!");
    h.messages() = MessageLog{};
    EXPECT_TRUE(h.doc()->DoFileSave());
    EXPECT_TRUE(h.messages().texts.empty());
  }
}

// A copy kept by an older version says nothing of the file: whether another program changed it
// is unknown, so an existing file is not overwritten without asking; a missing one is written.
TEST_F(RecoveryAfterCrash, ACopyThatDoesNotKnowTheFileAsksBeforeOverwritingIt) {
  for (bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "the file is there" : "no file");
    const std::string path = h.P("old.txt");
    ::unlink(path.c_str());
    if (exists) WriteFile(path, "on disk\n");
    const QByteArray kept("kept text\n");
    WriteFile((Folder() + "/1-older.recovery").toStdString(),
              "recovery-file 1\npid 1\ntime 0\npath " + QFile::encodeName(h.Path("old.txt")).toHex() + "\nsize " +
                  QByteArray::number(kept.size()) + "\n\n" + kept);
    h.messages() = MessageLog{};
    Answer(IDYES);
    m_recovery->OfferKeptText();
    ASSERT_EQ(h.messages().texts.size(), 1u) << "the offer";
    ASSERT_EQ(h.view()->GetTextBytes(), kept);

    // Nothing is known to have changed, so nothing is told on coming back to the window.
    h.messages() = MessageLog{};
    h.doc()->CheckDiskFile();
    EXPECT_TRUE(h.messages().texts.empty());

    Answer(IDNO);
    EXPECT_EQ(h.doc()->DoFileSave(), exists ? FALSE : TRUE);
    EXPECT_EQ(h.messages().texts.size(), exists ? 1u : 0u);
    EXPECT_EQ(ReadFile(path), exists ? QByteArray("on disk\n") : kept);
    h.doc()->OnNewDocument();
  }
}

}  // namespace
