// The journal of in-place saves, as a start after a kill reads it: an entry settles the save it
// names, and never removes or offers anything but a backup copy the program itself made.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "files/FileIO.h"
#include "files/SaveJournal.h"

namespace {

std::string Read(const std::string& path) {
  QByteArray bytes;
  return ReadFileBytes(path, bytes) ? bytes.toStdString() : "<unreadable>";
}

void Write(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(SaveFileBytes(path, QByteArray::fromStdString(bytes))) << path;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

int EntriesIn(const std::string& folder) {
  int n = 0;
  if (DIR* d = ::opendir(folder.c_str())) {
    while (struct dirent* e = ::readdir(d)) n += std::string(e->d_name).rfind("entry-", 0) == 0;
    ::closedir(d);
  }
  return n;
}

constexpr char kOld[] = "the old text\n";
constexpr char kNew[] = "the new text\n";

// An entry as a saving process writes it, from a process that has ended since (the entries of a
// process still running are left alone).
void JournalFromAnEndedProcess(const std::string& folder, const std::string& target, const std::string& backup) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool ok = !BeginInPlaceSave(folder, target, backup, DigestsOf(kOld, kNew)).empty();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no entry written";
}

class SaveJournal : public ::testing::Test {
 public:
  QTemporaryDir dir;
  std::string P(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
  const std::string journal = P("state/tonvista/inplace");

 protected:
  void SetUp() override {
    ASSERT_EQ(::mkdir(P("d").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(P("home").c_str(), 0755), 0);
  }
};

// What an entry names as the backup of d/doc.txt, and whether it is a copy the program made.
struct Named {
  const char* name;
  std::function<std::string(const SaveJournal&, const std::string& precious)> make;  // returns the backup path
  bool ours;
};

TEST_F(SaveJournal, AnEntryRemovesOrOffersOnlyABackupTheProgramMade) {
  auto pattern = [](const std::string& folder) { return folder + "/.doc.txt.backup-Ab3xY9"; };
  const Named cases[] = {
      {"the user's file elsewhere", [](const SaveJournal&, const std::string& precious) { return precious; }, false},
      {"another file beside the target",
       [](const SaveJournal& t, const std::string&) {
         Write(t.P("d/notes.txt"), kOld);
         return t.P("d/notes.txt");
       },
       false},
      {"a link with a backup's name",
       [&](const SaveJournal& t, const std::string& precious) {
         EXPECT_EQ(::symlink(precious.c_str(), pattern(t.P("d")).c_str()), 0);
         return pattern(t.P("d"));
       },
       false},
      {"a second name of the user's file with a backup's name",
       [&](const SaveJournal& t, const std::string& precious) {
         EXPECT_EQ(::link(precious.c_str(), pattern(t.P("d")).c_str()), 0);
         return pattern(t.P("d"));
       },
       false},
      {"another file's backup name",
       [](const SaveJournal& t, const std::string&) {
         Write(t.P("d/.other.txt.backup-Ab3xY9"), kOld);
         return t.P("d/.other.txt.backup-Ab3xY9");
       },
       false},
      {"a backup's name in another folder",
       [&](const SaveJournal& t, const std::string&) {
         Write(pattern(t.P("home")), kOld);
         return pattern(t.P("home"));
       },
       false},
      {"a backup beside the target",
       [&](const SaveJournal& t, const std::string&) {
         Write(pattern(t.P("d")), kOld);
         return pattern(t.P("d"));
       },
       true},
      {"a backup in the journal's folder",
       [&](const SaveJournal& t, const std::string&) {
         Write(pattern(t.journal), kOld);
         return pattern(t.journal);
       },
       true},
  };
  // The target as the kill left it: not begun (its old bytes: the entry goes without a question),
  // or half written (the backup is offered, if it holds the old bytes, or removed if empty).
  struct Target {
    const char* name;
    const char* bytes;
    const char* precious;  // the user's file's bytes
  } targets[] = {
      {"not begun", kOld, kOld},
      {"half written", "the new tld text\n", kOld},
      {"half written, the named file empty", "the new tld text\n", ""},
  };
  for (const Target& target : targets) {
    for (const Named& c : cases) {
      SCOPED_TRACE(std::string(target.name) + ": " + c.name);
      ASSERT_EQ(::system(("rm -rf '" + P("d") + "'/.??* '" + P("d") + "'/* '" + P("home") + "'/* '" + P("state") + "'").c_str()), 0);
      ASSERT_EQ(::mkdir(P("state").c_str(), 0700), 0);
      ASSERT_EQ(::mkdir(P("state/tonvista").c_str(), 0700), 0);
      ASSERT_EQ(::mkdir(journal.c_str(), 0700), 0);
      const std::string precious = P("home/precious.txt");
      Write(precious, target.precious);
      Write(P("d/doc.txt"), target.bytes);
      const std::string backup = c.make(*this, precious);
      const std::string backupBytes = Read(backup);
      JournalFromAnEndedProcess(journal, P("d/doc.txt"), backup);

      const std::vector<InterruptedSave> offered = InterruptedInPlaceSaves(journal);
      const bool offerExpected = c.ours && std::string(target.bytes) != kOld && backupBytes == kOld;
      ASSERT_EQ(offered.size(), offerExpected ? 1u : 0u);
      if (offerExpected) DiscardInterruptedSave(offered[0]);

      EXPECT_EQ(Read(precious), target.precious) << "the user's file changed";
      EXPECT_EQ(Read(P("d/doc.txt")), target.bytes) << "the target changed";
      EXPECT_EQ(EntriesIn(journal), 0) << "the entry stayed";
      if (c.ours)
        EXPECT_FALSE(Exists(backup)) << "the program's own backup stayed";
      else
        EXPECT_TRUE(Exists(backup)) << "a file the program did not make was removed";
    }
  }
}

TEST_F(SaveJournal, SettlingByHandTouchesOnlyTheProgramsBackup) {
  // The settling calls take what a caller hands them: a copy named there is still checked.
  const std::string precious = P("home/precious.txt");
  for (bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "restore" : "discard");
    Write(precious, kOld);
    Write(P("d/doc.txt"), "half written\n");
    ASSERT_EQ(::system(("mkdir -p '" + journal + "'").c_str()), 0);
    Write(journal + "/entry-forged", "not an entry");
    const InterruptedSave forged{journal + "/entry-forged", P("d/doc.txt"), precious};
    if (restore) {
      FileError error;
      EXPECT_FALSE(RestoreInterruptedSave(forged, &error));
      EXPECT_EQ(Read(P("d/doc.txt")), "half written\n") << "restored from a file the program did not make";
    } else {
      DiscardInterruptedSave(forged);
    }
    EXPECT_EQ(Read(precious), kOld);
    EXPECT_FALSE(Exists(journal + "/entry-forged"));
  }
}

}  // namespace
