// The file behind the document as other programs and the file system see it: its ACL and
// extended attributes survive a save, a change made by another program is noticed before it is
// overwritten, and a name is its bytes (any encoding, any length the system takes).
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "textview/TextEditView.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>

#include "framework/core/AfxRes.h"
#include "DocTestSupport.h"
#include "res/TonvistaResources.h"

namespace {

QByteArray B(const char* s) { return QByteArray(s); }

// Reads and writes by bytes, for names Qt's text paths would not keep.
QByteArray ReadRaw(const std::string& path) {
  QByteArray out;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // The marker also serves the tests that delete the file: reading it again after the user said No
  // must still give the marker, which shows that the save did not create the file anew.
  if (fd < 0) return "<unreadable>";
  char buf[65536];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, n);
  ::close(fd);
  return out;
}

void WriteRaw(const std::string& path, const QByteArray& bytes) {
  // Opening an existing file this way empties it but keeps its inode, mode and other links, and
  // follows a symbolic link. The mode 0644, less the umask, counts only when the file is created.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
  ASSERT_GE(fd, 0) << path;
  ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
  ::close(fd);
}

// Hidden names are listed too, so leftover temporary files show up. The list is sorted because
// readdir promises no order; a folder that cannot be opened gives an empty list.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (struct dirent* e = ::readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Returns what the command writes to standard output. Error text is part of it only when the
// command itself adds 2>&1.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // A failing command can so never look like a silent success: comparing the result with ""
    // checks both the output and the exit status.
    if (::pclose(p) != 0) out = "<failed>" + out;
  }
  return out;
}

// The shell takes everything between single quotes literally, bytes that are not UTF-8 included. s
// itself must hold no single quote.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// The document with the real string table, and its journal of in-place saves in its own folder.
class DiskFile : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxSetResourceTable(&TonvistaResources());
    // Keeps the journal out of the state folder of whoever runs the tests. It must be set before a
    // test saves.
    qputenv("XDG_STATE_HOME", QFile::encodeName(h.Path("state")));
  }
  void TearDown() override {
    AfxSetResourceTable(nullptr);
    qunsetenv("XDG_STATE_HOME");
  }
  // Goes through encodeName to get bytes, so that a test can append a name that no QString could
  // carry.
  std::string Dir() const { return QFile::encodeName(h.dir().path()).toStdString(); }
  // Always adds at the end of the text, so the expected file is the old bytes followed by what was
  // typed.
  void Type(const char* text) {
    h.edit()->SetCursorPosition(h.edit()->Model().Text().Length());
    h.edit()->InsertText(QString::fromUtf8(text));
  }
  void Open(const std::string& path) {
    ASSERT_TRUE(h.doc()->OnOpenDocument(path.c_str()));
    // Gives the document the name that DoFileSave later writes to. If loading fails, the ASSERT
    // above returns first and the document keeps its former name.
    h.doc()->SetPathName(path.c_str(), FALSE);
  }
  // GoogleTest builds a new fixture object for each test, so each starts with its own document,
  // message log and temporary folder. It is constructed before SetUp and destroyed after TearDown.
  DocHarness h;
};

// ---- ACL and extended attributes ------------------------------------------------------------

// A folder whose file system keeps user extended attributes and ACLs: the temporary folder, or
// one in the build tree where the temporary folder is a tmpfs without them. Empty if neither.
std::string MetadataFolder(const DocHarness& h) {
  // dir is a copy on purpose: mkdtemp writes the folder's final name over the XXXXXX in place.
  for (std::string dir : {h.P("meta"), std::string(TONVISTA_SCRATCH_DIR) + "/meta-XXXXXX"}) {
    // Both branches are true on failure: mkdtemp returns null, mkdir something other than 0. The
    // loop then tries the next place.
    if (dir.back() == 'X' ? !::mkdtemp(dir.data()) : ::mkdir(dir.c_str(), 0755) != 0) continue;
    std::string probe = dir + "/probe";
    WriteRaw(probe, "x");
    // Tries both features on a real file, since a file system may keep one and not the other. Any
    // output from setfacl, its error text included, counts as a failure.
    bool ok = ::setxattr(probe.c_str(), "user.probe", "1", 1, 0) == 0 &&
              Shell("setfacl -m u:nobody:rw " + Quote(probe) + " 2>&1").empty();
    ::unlink(probe.c_str());
    // The caller removes the folder; the one in the build tree lies outside the harness's
    // temporary folder.
    if (ok) return dir;
    Shell("rm -rf " + Quote(dir));
  }
  return {};
}

TEST_F(DiskFile, SavingKeepsTheAclAndExtendedAttributesAndNeverWidensTheGroupBits) {
  // command -v prints one line for each tool it finds, so four lines mean that all four are
  // installed.
  if (Shell("for t in getfacl setfacl getfattr setfattr; do command -v $t; done | wc -l") != "4\n")
    GTEST_SKIP() << "getfacl, setfacl, getfattr and setfattr (packages acl, attr) are needed";
  const std::string dir = MetadataFolder(h);
  if (dir.empty()) GTEST_SKIP() << "neither the temporary folder nor the build tree keeps ACLs and user attributes";

  struct Case {
    const char* name;
    bool secondLink;  // written in place rather than replaced
  } cases[] = {{"replaced.txt", false}, {"in-place.txt", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + c.name;
    WriteRaw(path, "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    if (c.secondLink) {
      // Replacing the file by a rename would leave this second name with the old content, so the
      // save has to write into the existing inode.
      ASSERT_EQ(::link(path.c_str(), (path + ".link").c_str()), 0);
    }
    ASSERT_EQ(Shell("setfacl -m u:nobody:rw " + Quote(path) + " && setfattr -n user.origin -v kept " + Quote(path)), "");
    // Taken after setfacl, so it includes the mask that setfacl works out: group r-- together with
    // nobody rw- gives rw-.
    const std::string acl = Shell("getfacl -cp " + Quote(path));
    // The pattern - lifts getfattr's default limit to names in the user namespace.
    const std::string attrs = Shell("getfattr --absolute-names -d -m - " + Quote(path));
    ASSERT_NE(acl.find("user:nobody:rw-"), std::string::npos) << acl;
    ASSERT_NE(attrs.find("user.origin=\"kept\""), std::string::npos) << attrs;
    struct stat before {};
    // With an ACL the group bits of the mode show the mask, so the 0640 set above now reads as
    // 0660.
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    Open(path);
    Type("x");
    ASSERT_TRUE(h.doc()->DoFileSave());

    EXPECT_EQ(ReadRaw(path), B("old\r\nx"));
    EXPECT_EQ(Shell("getfacl -cp " + Quote(path)), acl);
    EXPECT_EQ(Shell("getfattr --absolute-names -d -m - " + Quote(path)), attrs);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    // Without its ACL the owning group would read the mask (rw-) as its own bits.
    EXPECT_EQ(Shell("getfacl -cp " + Quote(path) + " | grep '^group::'"), "group::r--\n");
    // The same inode means written in place, a new one means replaced, so this checks that each
    // case took the path it is meant to cover.
    EXPECT_EQ(after.st_ino == before.st_ino, c.secondLink);
  }
  EXPECT_TRUE(h.messages().texts.empty());
  Shell("rm -rf " + Quote(dir));
}

TEST_F(DiskFile, AFolderDefaultAclGivesAReplacedFileNoRightsTheOldOneDidNotHave) {
  if (Shell("for t in getfacl setfacl; do command -v $t; done | wc -l") != "2\n") GTEST_SKIP() << "setfacl and getfacl (package acl) are needed";
  const std::string dir = MetadataFolder(h);
  if (dir.empty()) GTEST_SKIP() << "neither the temporary folder nor the build tree keeps ACLs";
  const std::string path = dir + "/plain.txt";
  WriteRaw(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  // Set only after plain.txt exists, which therefore inherits nothing. A file created here from
  // now on does inherit, and that includes one made to replace plain.txt.
  ASSERT_EQ(Shell("setfacl -d -m u:nobody:rwx,g::rwx,o::rwx " + Quote(dir)), "");
  Open(path);
  Type("!");
  ASSERT_TRUE(h.doc()->DoFileSave());
  // Exactly mode 0600: no entry for nobody and no mask. The empty line at the end is getfacl's
  // own.
  EXPECT_EQ(Shell("getfacl -cp " + Quote(path)), "user::rw-\ngroup::---\nother::---\n\n");
  Shell("rm -rf " + Quote(dir));
}

// ---- changes made by another program --------------------------------------------------------

struct DiskChange {
  const char* name;
  // Gets the document's path and a spare name in the same folder, so that a rename between the two
  // stays within one file system.
  void (*apply)(const std::string& path, const std::string& scratch);
  // The file is gone afterwards, so there is nothing to reload and the expected message differs.
  bool deleted;
};

// The changes differ in what they leave visible: append and truncate keep the inode and change the
// size, the move brings in another inode, and the last leaves no file at all.
const DiskChange kChanges[] = {
    {"append", [](const std::string& p, const std::string&) { Shell("printf 'their line\\r\\n' >>" + Quote(p)); }, false},
    {"truncate", [](const std::string& p, const std::string&) { ASSERT_EQ(::truncate(p.c_str(), 3), 0); }, false},
    {"moved over",
     [](const std::string& p, const std::string& scratch) {
       WriteRaw(scratch, "their file\r\n");
       ASSERT_EQ(::rename(scratch.c_str(), p.c_str()), 0);
     },
     false},
    {"deleted", [](const std::string& p, const std::string&) { ASSERT_EQ(::unlink(p.c_str()), 0); }, true},
};

TEST_F(DiskFile, SaveAsksBeforeItOverwritesAFileAnotherProgramChanged) {
  for (const DiskChange& c : kChanges) {
    SCOPED_TRACE(c.name);
    const std::string path = h.P("doc.txt");
    WriteRaw(path, "my line\r\nsecond line\r\n");
    Open(path);
    Type("mine");
    c.apply(path, h.P("theirs.tmp"));
    // What must still be there after No; for the deleted file this is the marker from ReadRaw.
    const QByteArray theirs = ReadRaw(path);

    // No: the default, and the file stays theirs.
    h.messages() = MessageLog{};
    // The new log also starts again at the first answer, so this one goes to the next box.
    h.messages().answers = {IDNO};
    EXPECT_FALSE(h.doc()->DoFileSave());
    ASSERT_EQ(h.messages().texts.size(), 1u);
    // rfind with position 0 looks only at the start, so this asks whether the message begins with
    // the path and these words.
    EXPECT_EQ(h.messages().texts[0].rfind(path + "\n\nAnother program has ", 0), 0u) << h.messages().texts[0];
    EXPECT_EQ(h.messages().types[0], UINT(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
    EXPECT_EQ(ReadRaw(path), theirs);
    // Saying No must not mark the text as saved, or it could be lost on closing without a
    // question.
    EXPECT_TRUE(h.doc()->IsModified());

    // Yes saves, and the file is the document's again: the next save asks nothing.
    h.messages() = MessageLog{};
    h.messages().answers = {IDYES};
    EXPECT_TRUE(h.doc()->DoFileSave());
    EXPECT_EQ(h.messages().texts.size(), 1u);
    EXPECT_EQ(ReadRaw(path), B("my line\r\nsecond line\r\nmine"));
    Type("!");
    EXPECT_TRUE(h.doc()->DoFileSave());
    // The log was not cleared after the first save, so a count that is still 1 means the second
    // save showed no box.
    EXPECT_EQ(h.messages().texts.size(), 1u);
  }
}

// The name replaced by a symbolic link to another file, or a link changed to lead elsewhere: the
// questions say where the name leads now, and No (the default) leaves that file alone. A linked
// file another program edits is an ordinary change.
TEST_F(DiskFile, ANameThatNowLeadsToAnotherFileSaysWhichBeforeItWritesThere) {
  struct Case {
    const char* name;
    bool linkedAtOpen;  // doc.txt is a link to a.txt when opened
    void (*apply)(const DocHarness&);
    bool elsewhere;  // the name leads to other.txt afterwards
  } cases[] = {
      {"the file replaced by a link",
       false,
       [](const DocHarness& t) {
         ASSERT_EQ(::unlink(t.P("doc.txt").c_str()), 0);
         // A relative target is resolved from the link's own folder, so this leads to the
         // other.txt beside it.
         ASSERT_EQ(::symlink("other.txt", t.P("doc.txt").c_str()), 0);
       },
       true},
      {"the link changed",
       true,
       [](const DocHarness& t) {
         ASSERT_EQ(::unlink(t.P("doc.txt").c_str()), 0);
         ASSERT_EQ(::symlink("other.txt", t.P("doc.txt").c_str()), 0);
       },
       true},
      {"the linked file edited", true, [](const DocHarness& t) { Shell("printf 'theirs' >>" + Quote(t.P("a.txt"))); }, false},
  };
  for (const Case& c : cases) {
    for (bool saving : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (saving ? ", saving" : ", coming back"));
      // All three names go first. If doc.txt were still a link from the round before, WriteRaw
      // would write through it into the other file instead of creating a new one.
      for (const char* name : {"doc.txt", "a.txt", "other.txt"}) ::unlink(h.P(name).c_str());
      const std::string path = h.P("doc.txt"), other = h.P("other.txt");
      WriteRaw(h.P(c.linkedAtOpen ? "a.txt" : "doc.txt"), "my line\r\n");
      if (c.linkedAtOpen) {
        ASSERT_EQ(::symlink("a.txt", path.c_str()), 0);
      }
      WriteRaw(other, "the other file\n");
      Open(path);
      Type("mine");
      c.apply(h);
      // Read through the link, so this is the content of the file the name leads to after the
      // change.
      const QByteArray before = ReadRaw(path);
      const std::string said = c.elsewhere ? path + "\n\nThis name now leads to another file, " + other + ", not to"
                                           : path + "\n\nAnother program has changed this file";
      h.messages() = MessageLog{};
      if (!saving) {
        // No answer is scripted here, so the box gets the default, IDOK.
        h.doc()->CheckDiskFile();
        ASSERT_EQ(h.messages().texts.size(), 1u);
        EXPECT_EQ(h.messages().texts[0].rfind(said, 0), 0u) << h.messages().texts[0];
        EXPECT_EQ(h.view()->GetTextBytes(), B("my line\r\nmine")) << "the text is kept";
        continue;
      }
      h.messages().answers = {IDNO};
      EXPECT_FALSE(h.doc()->DoFileSave());
      ASSERT_EQ(h.messages().texts.size(), 1u);
      EXPECT_EQ(h.messages().texts[0].rfind(said, 0), 0u) << h.messages().texts[0];
      EXPECT_EQ(h.messages().types[0], UINT(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
      EXPECT_EQ(ReadRaw(path), before);
      EXPECT_EQ(ReadRaw(other), B("the other file\n"));

      // Yes writes where the name leads, the link stays, and the next save asks nothing.
      h.messages() = MessageLog{};
      h.messages().answers = {IDYES};
      EXPECT_TRUE(h.doc()->DoFileSave());
      EXPECT_EQ(ReadRaw(path), B("my line\r\nmine"));
      struct stat st {};
      // lstat looks at the link itself; stat would follow it and report a regular file even if the
      // link were still there.
      ASSERT_EQ(::lstat(path.c_str(), &st), 0);
      EXPECT_TRUE(S_ISLNK(st.st_mode));
      Type("!");
      EXPECT_TRUE(h.doc()->DoFileSave());
      EXPECT_EQ(h.messages().texts.size(), 1u);
    }
  }
}

TEST_F(DiskFile, ComingBackToTheWindowTellsOfAChangeOnce) {
  for (const DiskChange& c : kChanges) {
    for (bool modified : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (modified ? ", modified" : ", unmodified"));
      const std::string path = h.P("doc.txt");
      WriteRaw(path, "my line\r\n");
      Open(path);
      if (modified) Type("mine");
      h.messages() = MessageLog{};
      // Without a change the check must stay silent; otherwise the single message counted below
      // would prove nothing.
      h.doc()->CheckDiskFile();
      EXPECT_TRUE(h.messages().texts.empty()) << "nothing changed yet";

      c.apply(path, h.P("theirs.tmp"));
      h.messages() = MessageLog{};
      // Counts in the unmodified case, where the box offers to reload. The other boxes have only
      // an OK button.
      h.messages().answers = {IDYES};
      h.doc()->CheckDiskFile();
      ASSERT_EQ(h.messages().texts.size(), 1u);
      EXPECT_EQ(h.messages().texts[0].rfind(path + "\n\nAnother program has ", 0), 0u) << h.messages().texts[0];
      if (c.deleted) {
        // Holds for a document nobody typed in as well: with the file gone, the text in the window
        // is the only copy.
        EXPECT_TRUE(h.doc()->IsModified()) << "closing must ask to save the text";
        EXPECT_EQ(h.messages().types[0], UINT(MB_OK | MB_ICONWARNING));
      } else if (modified) {
        EXPECT_EQ(h.messages().types[0], UINT(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(h.view()->GetTextBytes(), B("my line\r\nmine"));
      } else {
        EXPECT_EQ(h.messages().types[0], UINT(MB_YESNO | MB_ICONQUESTION));  // reload: Yes
        // After Yes the view shows the other program's bytes, and since they match the disk the
        // document counts as unmodified.
        EXPECT_EQ(h.view()->GetTextBytes(), ReadRaw(path));
        EXPECT_FALSE(h.doc()->IsModified());
      }
      h.doc()->CheckDiskFile();
      // Once told, the same state of the file is not reported again, although it still differs
      // from what was opened.
      EXPECT_EQ(h.messages().texts.size(), 1u) << "told twice";
      // The next round starts from a new document, not from one left modified or without its file.
      h.doc()->OnNewDocument();
    }
  }
}

TEST_F(DiskFile, ClosingAfterTheFileWasDeletedAsksToSave) {
  const std::string path = h.P("doc.txt");
  WriteRaw(path, "only copy\r\n");
  Open(path);
  ASSERT_EQ(::unlink(path.c_str()), 0);
  h.messages().answers = {IDCANCEL};
  // Nothing was typed and CheckDiskFile was not called, so SaveModified has to notice the missing
  // file itself. Cancel makes it return FALSE, which stops the closing.
  EXPECT_FALSE(h.doc()->SaveModified());
  ASSERT_EQ(h.messages().texts.size(), 1u);
  EXPECT_EQ(h.messages().texts[0], "Save changes to doc.txt?");
}

TEST_F(DiskFile, ANewOrSavedAsDocumentAsksNothing) {
  h.view()->SetTextBytes("text");
  // The document has no name yet, so the first save asks for one and gets this. The second save
  // goes to the same file without a question.
  h.saveAsAnswer = h.P("new.txt").c_str();
  ASSERT_TRUE(h.doc()->DoFileSave());
  h.doc()->CheckDiskFile();
  Type("more");
  ASSERT_TRUE(h.doc()->DoFileSave());
  EXPECT_TRUE(h.messages().texts.empty());
}

// ---- names as bytes ---------------------------------------------------------------------------

TEST_F(DiskFile, ANameThatIsNotUtf8OpensAndSavesToThatSameFile) {
  // The byte E9 followed by a dot is not valid UTF-8, so a path that passed through Qt text would
  // name another file.
  const std::string name = "caf\xe9.txt";
  const std::string path = Dir() + "/" + name;
  WriteRaw(path, "old\r\n");
  Open(path);
  EXPECT_EQ(h.doc()->GetPathName().str(), path);
  EXPECT_EQ(h.doc()->GetTitle().str(), name);
  Type("x");
  ASSERT_TRUE(h.doc()->DoFileSave());
  EXPECT_EQ(ReadRaw(path), B("old\r\nx"));
  // One entry only: no second file under a converted name, and nothing left over from saving.
  EXPECT_EQ(Names(Dir()), (std::vector<std::string>{name}));

  // A relative name is made absolute on its bytes too.
  char cwd[4096];
  ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
  ASSERT_EQ(::chdir(Dir().c_str()), 0);
  // There is no folder sub, so the path has to be shortened as text; asking the file system to
  // resolve it would fail.
  h.doc()->SetPathName(("./sub/../" + name).c_str(), FALSE);
  // Back before the checks, so that a failing one does not leave later tests in a folder that is
  // about to be removed.
  ASSERT_EQ(::chdir(cwd), 0);
  EXPECT_EQ(h.doc()->GetPathName().str(), path);
  EXPECT_TRUE(h.messages().texts.empty());
  ::unlink(path.c_str());  // a name QTemporaryDir cannot remove
}

TEST_F(DiskFile, ANameFromTheFileDialogGetsItsBytesBack) {
  // Qt's dialog shows (and returns) caf\xe9.txt as "caf\uFFFD.txt".
  const std::string dir = Dir() + "/d\xefr";
  ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
  WriteRaw(dir + "/caf\xe9.txt", "x");
  WriteRaw(dir + "/plain.txt", "x");
  const QString shown = QFile::decodeName(QByteArray::fromStdString(dir + "/caf\xe9.txt"));
  ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
  // The lost byte cannot be worked out from the text, as many bytes show as the same character. It
  // has to come from the names on disk, which is why the files are created first.
  EXPECT_EQ(AfxPathFromDialogText(shown).str(), dir + "/caf\xe9.txt");
  EXPECT_EQ(AfxPathFromDialogText(QFile::decodeName(QByteArray::fromStdString(dir + "/plain.txt"))).str(), dir + "/plain.txt");
  EXPECT_EQ(AfxPathFromDialogText(QFile::decodeName(QByteArray::fromStdString(dir))).str(), dir);
  // Two names that show alike: neither is guessed (the folder still is).
  WriteRaw(dir + "/caf\xe8.txt", "x");
  // The bytes EF BF BD are U+FFFD in UTF-8, so the file name is taken as shown. The folder has one
  // match only and still gets its real byte back.
  EXPECT_EQ(AfxPathFromDialogText(shown).str(), dir + "/caf\xef\xbf\xbd.txt");
  Shell("rm -rf " + Quote(dir));
}

TEST_F(DiskFile, TheLongestNamesAndPathsSave) {
  // 255 bytes of name; a path of 4095 bytes through folders of 255-byte names.
  const std::string longName(255, 'n');
  std::string deep = Dir();
  while (4094 - deep.size() > 255) {
    // The limit of 4094 - size - 101 keeps at least 100 bytes for the file name. With 300 bytes
    // left the folder gets 199, and its slash leaves 100; with 480 left it gets the full 255,
    // leaving 224.
    deep += "/" + std::string(std::min<std::size_t>(255, 4094 - deep.size() - 1 - 100), 'd');
    ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0) << deep.size();
  }
  // The loop ends with 100 to 255 bytes left, so this is a valid single name and the whole path
  // comes to 4095 bytes, one short of Linux's PATH_MAX, which counts the final NUL.
  const std::string deepPath = deep + "/" + std::string(4095 - deep.size() - 1, 'f');
  ASSERT_EQ(deepPath.size(), 4095u);

  struct Case {
    const char* what;
    std::string path;
    bool secondLink;
  } cases[] = {{"long name", Dir() + "/" + longName, false},
               {"long name, written in place", Dir() + "/" + std::string(254, 'm') + "2", true},
               {"long path", deepPath, false},
               {"long path, written in place", deepPath, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRaw(c.path, "old\r\n");
    std::string other = h.P("other-name");
    ::unlink(other.c_str());
    if (c.secondLink) {
      // The second name is short and lies in the harness folder, so the result of writing in place
      // can be read without the long path.
      ASSERT_EQ(::link(c.path.c_str(), other.c_str()), 0);
    }
    Open(c.path);
    Type("x");
    ASSERT_TRUE(h.doc()->DoFileSave()) << (h.messages().texts.empty() ? "" : h.messages().texts.back());
    EXPECT_EQ(ReadRaw(c.path), B("old\r\nx"));
    if (c.secondLink) {
      EXPECT_EQ(ReadRaw(other), B("old\r\nx"));
    }
    std::string folder = c.path.substr(0, c.path.rfind('/'));
    std::vector<std::string> left = Names(folder);
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const std::string& n) { return n[0] == '.'; }), 0)
        << "a temporary file or a backup stayed behind";
  }
  EXPECT_TRUE(h.messages().texts.empty());
  // The d* stands outside the quotes so that the shell expands it.
  Shell("rm -rf " + Quote(Dir()) + "/d*");  // deeper than QTemporaryDir removes
}

}  // namespace
