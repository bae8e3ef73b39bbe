// Crash recovery in-process: the store's folder and files, instances kept apart, the copy of
// the text the editor hands to the writer, and when the document's kept text comes and goes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <memory>

#include "CAutoRecovery.h"
#include "CRecoveryStore.h"
#include "CTextSnapshot.h"
#include "CTonvistaRecovery.h"
#include "DocTestSupport.h"
#include "TonvistaResources.h"

namespace {

int ModeOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  return st.st_mode & 07777;
}

QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

QStringList WithSuffix(const QString& folder, const char* suffix) {
  return QDir(folder).entryList({QString("*") + suffix}, QDir::Files | QDir::Hidden);
}

class RecoveryStore : public ::testing::Test {
 protected:
  QString Folder() const { return m_dir.filePath("state/tonvista/recovery"); }
  QTemporaryDir m_dir;
};

TEST_F(RecoveryStore, FolderAndFilesAreTheUsersAloneAndEachCopyIsWholeOrAbsent) {
  // An existing folder that others may read is narrowed; the folders above it are made as needed.
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_EQ(::chmod(QFile::encodeName(Folder()).constData(), 0755), 0);
  CRecoveryStore store(Folder());
  ASSERT_TRUE(store.Open()) << store.ErrorString().toStdString();
  EXPECT_EQ(ModeOf(Folder()), 0700);

  const QByteArray path("/home/u/caf\xe9\n.txt");  // any bytes a name may hold, a line end too
  const QByteArray text("one\r\ntwo\nthree\xff", 15);
  ASSERT_TRUE(store.Write(store.Generation(), path, text));
  ASSERT_TRUE(store.Write(store.Generation(), path, text + "four"));
  EXPECT_EQ(ModeOf(Folder() + '/' + store.OwnName()), 0600);
  // Only the copy and the lock: no temporary file is left behind.
  EXPECT_EQ(WithSuffix(Folder(), ".recovery"), QStringList{store.OwnName()});
  EXPECT_TRUE(WithSuffix(Folder(), ".tmp").isEmpty()) << Files(Folder()).join(' ').toStdString();
  for (const QString& f : Files(Folder())) EXPECT_EQ(ModeOf(Folder() + '/' + f), 0600) << f.toStdString();

  // Text taken before a Discard (a save) never comes back after it.
  const quint64 before = store.Generation();
  store.Discard();
  EXPECT_FALSE(store.HasOwnFile());
  EXPECT_FALSE(store.Write(before, path, text));
  EXPECT_FALSE(store.HasOwnFile());
  EXPECT_TRUE(WithSuffix(Folder(), ".tmp").isEmpty());
}

TEST_F(RecoveryStore, FolderOfSomeoneElseOrNotAFolderIsRefused) {
  ASSERT_TRUE(QDir().mkpath(m_dir.filePath("state/tonvista")));
  ASSERT_TRUE(QFile::link(m_dir.path(), Folder()));  // a link planted where the folder goes
  CRecoveryStore linked(Folder());
  EXPECT_FALSE(linked.Open());
  EXPECT_FALSE(linked.ErrorString().isEmpty());
}

TEST_F(RecoveryStore, LiveInstancesKeepApartAndAnEndedOnesTextIsOfferedOnce) {
  const QByteArray text("kept by the first\r\n");
  auto first = std::make_unique<CRecoveryStore>(Folder());
  ASSERT_TRUE(first->Open());
  ASSERT_TRUE(first->Write(first->Generation(), "/tmp/a.txt", text));

  CRecoveryStore second(Folder());
  ASSERT_TRUE(second.Open());
  EXPECT_TRUE(second.ClaimOrphans().empty()) << "the first instance still runs";

  // The first ends with its text kept (as a killed process does: its lock goes with it).
  first.reset();
  ASSERT_EQ(WithSuffix(Folder(), ".recovery").size(), 1);
  CRecoveryStore third(Folder());
  ASSERT_TRUE(third.Open());
  std::vector<CRecoveryStore::Entry> offered = second.ClaimOrphans();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].path, QByteArray("/tmp/a.txt"));
  EXPECT_EQ(offered[0].pid, static_cast<qint64>(::getpid()));
  EXPECT_LE(offered[0].time.secsTo(QDateTime::currentDateTime()), 60);
  // While the second offers it, nobody else does.
  EXPECT_TRUE(third.ClaimOrphans().empty());
  QByteArray read;
  ASSERT_TRUE(second.ReadText(offered[0], read));
  EXPECT_EQ(read, text);
  // Left for later, it is offered again; refused, it is gone for good, lock file and all.
  second.Release(offered[0]);
  offered = third.ClaimOrphans();
  ASSERT_EQ(offered.size(), 1u);
  third.Delete(offered[0]);
  EXPECT_TRUE(second.ClaimOrphans().empty());
  EXPECT_EQ(Files(Folder()).size(), 2) << Files(Folder()).join(' ').toStdString();  // two locks
}

TEST_F(RecoveryStore, DamagedOrHalfWrittenCopiesAreNotOffered) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  WriteFile((Folder() + "/1-dead.recovery").toStdString(), "recovery-file 1\nsize 100\n\nshort");
  WriteFile((Folder() + "/2-dead.recovery").toStdString(), "not a recovery file");
  WriteFile((Folder() + "/3-dead.recovery.tmp").toStdString(), "half");
  WriteFile((Folder() + "/3-dead.lock").toStdString(), "");
  CRecoveryStore store(Folder());
  ASSERT_TRUE(store.Open());
  EXPECT_TRUE(store.ClaimOrphans().empty());
  // The damaged ones stay where they are (they may be all that is left of someone's text); the
  // half-written copy and the lock of an instance that kept nothing are tidied away.
  EXPECT_TRUE(QFile::exists(Folder() + "/1-dead.recovery"));
  EXPECT_TRUE(QFile::exists(Folder() + "/2-dead.recovery"));
  EXPECT_FALSE(QFile::exists(Folder() + "/3-dead.recovery.tmp"));
  EXPECT_FALSE(QFile::exists(Folder() + "/3-dead.lock"));
}

// ---- the copy of the text --------------------------------------------------------------------

// Every kind of edit, at random places: each copy, patched from the one before, must encode to
// exactly the bytes the view would save.
TEST(TextSnapshot, PatchedCopiesEncodeAsTheViewSaves) {
  DocHarness h;
  QByteArray file;
  for (int i = 0; i < 300; ++i) file += "line " + QByteArray::number(i) + (i % 7 == 3 ? "\r\n" : "\n");
  file += QByteArray(9000, 'w') + "\n\xe9 end";  // a long line in pieces; Windows-1252
  h.view()->SetTextBytes(file);
  QPlainTextEdit* edit = h.edit();
  CTextSnapshotter snapshots(edit->document(), CEditView::LineEndProperty());
  EXPECT_EQ(snapshots.Take()->Encode(h.view()->GetTextFormat()), file);
  EXPECT_TRUE(snapshots.LastTookWhole());

  QGuiApplication::clipboard()->setText("pasted\r\nlines\rhere");
  QRandomGenerator random(12345);
  int patched = 0;
  for (int step = 0; step < 400; ++step) {
    QTextCursor c = edit->textCursor();
    const int length = edit->document()->characterCount() - 1;
    c.setPosition(random.bounded(length + 1));
    edit->setTextCursor(c);
    switch (random.bounded(7)) {
      case 0: QTest::keyClicks(edit, "abc"); break;
      case 1: QTest::keyClick(edit, Qt::Key_Return); break;
      case 2: QTest::keyClick(edit, Qt::Key_Backspace); break;
      case 3: QTest::keyClick(edit, Qt::Key_Delete); break;
      case 4: {  // a selection replaced by pasted lines
        c.setPosition(std::min(length, c.position() + random.bounded(200)), QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
        edit->paste();
        break;
      }
      case 5: edit->undo(); break;
      case 6: edit->redo(); break;
    }
    if (random.bounded(3) == 0) {
      const QByteArray expected = h.view()->GetTextBytes();
      const QByteArray got = snapshots.Take()->Encode(h.view()->GetTextFormat());
      ASSERT_TRUE(got == expected) << "step " << step << ": " << got.size() << " vs " << expected.size();
      patched += snapshots.LastTookWhole() ? 0 : 1;
    }
  }
  EXPECT_GT(patched, 50);  // the copies were patched, not taken whole each time
}

// ---- the document's kept text ----------------------------------------------------------------

class DocumentRecovery : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxSetResourceTable(&TonvistaResources());
    m_recovery = std::make_unique<CTonvistaRecovery>(*h.doc(), *h.view(), Folder());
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
  std::unique_ptr<CTonvistaRecovery> m_recovery;
};

TEST_F(DocumentRecovery, KeptWhileModifiedGoneOnceSavedOrLetGo) {
  h.view()->SetTextBytes("old\n");
  h.doc()->SetPathName(h.P("a.txt").c_str(), FALSE);
  h.edit()->moveCursor(QTextCursor::End);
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
    CRecoveryStore ended(Folder());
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

}  // namespace
