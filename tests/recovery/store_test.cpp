// The recovery store on its own: its folder and files, instances kept apart, copies offered once,
// and whatever else sits in the folder passed over.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "recovery/RecoveryStore.h"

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

void WriteFile(const std::string& path, const QByteArray& bytes) {
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path;
  ASSERT_EQ(f.write(bytes), bytes.size()) << path;
}

class RecoveryStoreTest : public ::testing::Test {
 protected:
  QString Folder() const { return m_dir.filePath("state/tonvista/recovery"); }
  QTemporaryDir m_dir;
};

TEST_F(RecoveryStoreTest, FolderAndFilesAreTheUsersAloneAndEachCopyIsWholeOrAbsent) {
  // An existing folder that others may read is narrowed; the folders above it are made as needed.
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_EQ(::chmod(QFile::encodeName(Folder()).constData(), 0755), 0);
  RecoveryStore store(Folder());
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

TEST_F(RecoveryStoreTest, FolderOfSomeoneElseOrNotAFolderIsRefused) {
  ASSERT_TRUE(QDir().mkpath(m_dir.filePath("state/tonvista")));
  ASSERT_TRUE(QFile::link(m_dir.path(), Folder()));  // a link planted where the folder goes
  RecoveryStore linked(Folder());
  EXPECT_FALSE(linked.Open());
  EXPECT_FALSE(linked.ErrorString().isEmpty());
}

TEST_F(RecoveryStoreTest, LiveInstancesKeepApartAndAnEndedOnesTextIsOfferedOnce) {
  const QByteArray text("kept by the first\r\n");
  auto first = std::make_unique<RecoveryStore>(Folder());
  ASSERT_TRUE(first->Open());
  ASSERT_TRUE(first->Write(first->Generation(), "/tmp/a.txt", text));

  RecoveryStore second(Folder());
  ASSERT_TRUE(second.Open());
  EXPECT_TRUE(second.ClaimOrphans().empty()) << "the first instance still runs";

  // The first ends with its text kept (as a killed process does: its lock goes with it).
  first.reset();
  ASSERT_EQ(WithSuffix(Folder(), ".recovery").size(), 1);
  RecoveryStore third(Folder());
  ASSERT_TRUE(third.Open());
  std::vector<RecoveryStore::Entry> offered = second.ClaimOrphans();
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

TEST_F(RecoveryStoreTest, DamagedOrHalfWrittenCopiesAreNotOffered) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  WriteFile((Folder() + "/1-dead.recovery").toStdString(), "recovery-file 1\nsize 100\n\nshort");
  WriteFile((Folder() + "/2-dead.recovery").toStdString(), "not a recovery file");
  WriteFile((Folder() + "/3-dead.recovery.tmp").toStdString(), "half");
  WriteFile((Folder() + "/3-dead.lock").toStdString(), "");
  RecoveryStore store(Folder());
  ASSERT_TRUE(store.Open());
  EXPECT_TRUE(store.ClaimOrphans().empty());
  // The damaged ones stay where they are (they may be all that is left of someone's text); the
  // half-written copy and the lock of an instance that kept nothing are tidied away.
  EXPECT_TRUE(QFile::exists(Folder() + "/1-dead.recovery"));
  EXPECT_TRUE(QFile::exists(Folder() + "/2-dead.recovery"));
  EXPECT_FALSE(QFile::exists(Folder() + "/3-dead.recovery.tmp"));
  EXPECT_FALSE(QFile::exists(Folder() + "/3-dead.lock"));
}

// Whatever else sits in the folder under a copy's or a lock's name (a FIFO, a link to one, a
// folder) is passed over without waiting on it, and the real copies beside it are still offered.
TEST_F(RecoveryStoreTest, NamesThatAreNoRegularFileAreSkippedWithoutWaiting) {
  struct Planted {
    const char* name;
    void (*plant)(const QString& path, const QString& scratch);
  } const planted[] = {
      {"a FIFO as the copy", [](const QString& p, const QString&) { ASSERT_EQ(::mkfifo(QFile::encodeName(p + ".recovery"), 0600), 0); }},
      {"a FIFO as the lock", [](const QString& p, const QString&) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(p + ".lock"), 0600), 0);
         WriteFile((p + ".recovery").toStdString(), "recovery-file 1\nsize 1\n\nx");
       }},
      {"a link to a FIFO as the copy", [](const QString& p, const QString& scratch) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(scratch), 0600), 0);
         ASSERT_TRUE(QFile::link(scratch, p + ".recovery"));
       }},
      {"a folder as the copy", [](const QString& p, const QString&) { ASSERT_TRUE(QDir().mkpath(p + ".recovery")); }},
  };
  for (const Planted& c : planted) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovery");
    ASSERT_TRUE(QDir().mkpath(folder));
    c.plant(folder + "/1-aaaa", dir.filePath("fifo"));
    {
      RecoveryStore ended(folder);
      ASSERT_TRUE(ended.Open());
      ASSERT_TRUE(ended.Write(ended.Generation(), "/tmp/real.txt", "real text"));
    }
    RecoveryStore store(folder);
    ASSERT_TRUE(store.Open());
    std::future<std::vector<RecoveryStore::Entry>> claimed =
        std::async(std::launch::async, [&store] { return store.ClaimOrphans(); });
    if (claimed.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << "waiting on what sits at the name";
      // Let the stuck open go on: a writer on every FIFO there.
      for (const QString& f : {folder + "/1-aaaa.recovery", folder + "/1-aaaa.lock", dir.filePath("fifo")}) {
        const int fd = ::open(QFile::encodeName(f).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
    }
    const std::vector<RecoveryStore::Entry> offered = claimed.get();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].path, QByteArray("/tmp/real.txt"));
    QByteArray text;
    EXPECT_TRUE(store.ReadText(offered[0], text));
    EXPECT_EQ(text, QByteArray("real text"));
  }
}

}  // namespace
