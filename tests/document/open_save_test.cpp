// Opening odd files and saving to places that refuse: a message naming the file and the reason,
// and nothing lost. Saving keeps links, permissions, hard links and owners.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include "textview/TextEditView.h"

#include "files/FileIO.h"
#include "DocTestSupport.h"

namespace {

// Reads up to the first NUL, so it suits only text literals without embedded zero bytes.
QByteArray B(const char* s) { return QByteArray(s); }

// What a refused open must not change. It is taken before and after, and compared field by field
// so that a failure names the part that moved.
struct OpenState {
  QByteArray text;
  CString path;
  BOOL modified;
};

OpenState StateOf(DocHarness& h) {
  return {h.view()->GetTextBytes(), h.doc()->GetPathName(), h.doc()->IsModified()};
}

TEST(OpenFailures, ShowTheFileAndTheReasonAndLeaveTheDocumentAlone) {
  DocHarness h;
  ::mkdir(h.P("folder").c_str(), 0755);
  // Nothing ever opens the other end, so a plain blocking open for reading would wait here
  // forever.
  ASSERT_EQ(::mkfifo(h.P("fifo").c_str(), 0644), 0);
  // A sparse file larger than anything we open: nothing is read, so this is quick.
  {
    QFile big(h.Path("big"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // resize sets the length without writing data. One byte over the limit is the smallest size
    // that has to be refused.
    ASSERT_TRUE(big.resize(MaxDocumentFileSize() + 1));
  }
  struct Case {
    const char* name;
    std::string path;
    const char* reason;
  } cases[] = {
      {"missing", h.P("nothing-here.txt"), "does not exist"},
      {"a folder", h.P("folder"), "is a folder"},
      {"a FIFO (must not hang)", h.P("fifo"), "not an ordinary file"},
      {"/dev/zero (must not fill memory)", "/dev/zero", "not an ordinary file"},
      {"too large", h.P("big"), "too large"},
  };
  h.view()->SetWindowText("what the user had\r\n");
  h.doc()->SetPathName(h.Path("mine.txt").toUtf8(), FALSE);
  // Set last, so the document counts as modified whatever the two calls above do to the flag.
  h.doc()->SetModifiedFlag(TRUE);
  // Taken once, before the loop: every case is held against the original state, not against what
  // the case before it left.
  OpenState before = StateOf(h);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The harness is shared by all cases, so old messages must go for the count of one below to
    // mean this case.
    h.messages().texts.clear();
    EXPECT_FALSE(h.doc()->OnOpenDocument(c.path.c_str()));
    ASSERT_EQ(h.messages().texts.size(), 1u);
    const std::string& text = h.messages().texts[0];
    EXPECT_NE(text.find("Cannot open " + c.path), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    OpenState after = StateOf(h);
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(after.path, before.path);
    EXPECT_EQ(after.modified, before.modified);
  }
}

TEST(SaveFailures, LeaveTheOldFileWholeAndTheDocumentModified) {
  struct Case {
    const char* name;
    const char* target;  // under the test folder
    const char* reason;
  } cases[] = {
      {"the folder is gone", "gone/doc.txt", "folder it is in does not exist"},
      {"the target is a folder", "folder", "is a folder"},
      {"the name goes through a file", "old.txt/doc.txt", "folder it is in does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh harness for each case gives an empty folder, no earlier messages and a document
    // without a path.
    DocHarness h;
    ::mkdir(h.P("folder").c_str(), 0755);
    WriteFile(h.P("old.txt"), B("old bytes\n"));
    h.view()->SetWindowText("new text\r\n");
    h.doc()->SetModifiedFlag(TRUE);
    std::string target = h.P(c.target);
    EXPECT_FALSE(h.doc()->DoSave(target.c_str()));
    ASSERT_EQ(h.messages().texts.size(), 1u);
    const std::string& text = h.messages().texts[0];
    EXPECT_NE(text.find("Cannot save " + target), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_TRUE(h.doc()->IsModified());
    // The document had no path before, and a failed save must not make it adopt the target's.
    EXPECT_EQ(h.doc()->GetPathName(), "");
    EXPECT_EQ(ReadFile(h.P("old.txt")), B("old bytes\n"));
    EXPECT_EQ(h.view()->GetTextBytes(), B("new text\r\n"));
  }
}

// With follow false it describes the link itself, which S_ISLNK needs, since stat would report the
// file at the end of the link. The result starts zeroed, and a failed call is recorded without
// ending the test.
struct stat Stat(const std::string& path, bool follow = true) {
  struct stat st {};
  EXPECT_EQ(follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// Counts dot files too, so a hidden leftover shows up. Subfolders are neither counted nor entered.
int FilesIn(const QTemporaryDir& dir) {
  return static_cast<int>(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size());
}

TEST(SaveKeeps, SymbolicLinksAndPermissionBits) {
  DocHarness h;
  ::mkdir(h.P("real").c_str(), 0755);
  WriteFile(h.P("real/file.txt"), B("old"));
  ASSERT_EQ(::chmod(h.P("real/file.txt").c_str(), 0640), 0);
  // A relative target is resolved from the folder holding the link, not from the working
  // directory.
  ASSERT_EQ(::symlink("real/file.txt", h.P("relative-link").c_str()), 0);
  ASSERT_EQ(::symlink("relative-link", h.P("link-to-link").c_str()), 0);
  // real/new.txt does not exist yet: saving through this link has to create it there and leave the
  // link a link.
  ASSERT_EQ(::symlink("real/new.txt", h.P("dangling").c_str()), 0);

  struct Case {
    const char* through;
    const char* lands;
  } cases[] = {{"relative-link", "real/file.txt"}, {"link-to-link", "real/file.txt"}, {"dangling", "real/new.txt"}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.through);
    // Different bytes each time ("saved 1", "saved 2"): the first two links end at the same file,
    // so equal text would hide a save that wrote nothing.
    QByteArray text = QByteArray("saved ") + QByteArray::number(++n);
    h.view()->SetTextBytes(text);
    ASSERT_TRUE(h.doc()->OnSaveDocument(h.Path(c.through).toUtf8()));
    EXPECT_TRUE(S_ISLNK(Stat(h.P(c.through), false).st_mode));
    EXPECT_EQ(ReadFile(h.P(c.lands)), text);
  }
  // The mask drops the file type bits: 0100640 becomes 0640.
  EXPECT_EQ(Stat(h.P("real/file.txt")).st_mode & 07777, 0640u);
  EXPECT_TRUE(h.messages().texts.empty());
}

TEST(SaveKeeps, HardLinksAndOtherOwnersByWritingInPlace) {
  DocHarness h;
  // Longer than the new text on purpose: writing in place without cutting the file would leave
  // "new contents that are...".
  WriteFile(h.P("a.txt"), B("old contents that are longer than the new"));
  ASSERT_EQ(::link(h.P("a.txt").c_str(), h.P("b.txt").c_str()), 0);
  // Replacing a.txt by a renamed new file would change its inode and leave b.txt with the old
  // bytes.
  ino_t inode = Stat(h.P("a.txt")).st_ino;
  h.view()->SetTextBytes(B("new"));
  ASSERT_TRUE(h.doc()->OnSaveDocument(h.Path("a.txt").toUtf8()));
  EXPECT_EQ(ReadFile(h.P("b.txt")), B("new"));
  EXPECT_EQ(Stat(h.P("a.txt")).st_ino, inode);
  EXPECT_EQ(FilesIn(h.dir()), 2);  // no backup left behind

  // The skip leaves the test here, after the hard link checks have already run.
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  WriteFile(h.P("theirs.txt"), B("theirs"));
  ASSERT_EQ(::chown(h.P("theirs.txt").c_str(), 65534, 65534), 0);
  inode = Stat(h.P("theirs.txt")).st_ino;
  // The opposite case to a.txt: 6 bytes grow to 31 in the same inode.
  h.view()->SetTextBytes(B("grown to more bytes than before"));
  ASSERT_TRUE(h.doc()->OnSaveDocument(h.Path("theirs.txt").toUtf8()));
  struct stat st = Stat(h.P("theirs.txt"));
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_ino, inode);
  EXPECT_EQ(ReadFile(h.P("theirs.txt")), B("grown to more bytes than before"));
  // a.txt, b.txt and theirs.txt; the two hard links count as two names.
  EXPECT_EQ(FilesIn(h.dir()), 3);
}

TEST(SaveKeeps, NoTemporaryFileAfterAFailedSave) {
  DocHarness h;
  ::mkdir(h.P("folder").c_str(), 0755);
  h.view()->SetTextBytes(B("x"));
  EXPECT_FALSE(h.doc()->OnSaveDocument(h.Path("folder").toUtf8()));
  // The folder itself is not counted, so anything found here was left by the failed save.
  EXPECT_EQ(FilesIn(h.dir()), 0);
}

}  // namespace
