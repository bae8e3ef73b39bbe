// The desktop's list of recently used files: what goes in, read back with GLib as file choosers
// read it; lists that must be left alone; where the list is.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// The layer's header before GLib's, whose TRUE and FALSE are macros.
#include "framework/application/CRecentFileList.h"

#include <glib.h>

#include "desktop/RecentlyUsed.h"

namespace {

struct FreeBookmarks {
  void operator()(GBookmarkFile* f) const { g_bookmark_file_free(f); }
};
using Bookmarks = std::unique_ptr<GBookmarkFile, FreeBookmarks>;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file for the
// next reader. Missing folders are not made.
void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The list as GLib reads it; fails the test when it cannot.
Bookmarks Load(const std::string& path) {
  Bookmarks list(g_bookmark_file_new());
  GError* error = nullptr;
  const bool loaded = g_bookmark_file_load_from_file(list.get(), path.c_str(), &error);
  // An EXPECT, because ASSERT needs a function that returns nothing; after a failure the calling
  // test goes on with the list it gets.
  EXPECT_TRUE(loaded) << (error ? error->message : "");
  if (error) g_error_free(error);
  return list;
}

// Entries in the list are keyed by URI, and GLib makes one only from an absolute path; a relative
// one gives an empty string here.
std::string UriOf(const std::string& path) {
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  std::string out = uri ? uri : "";
  g_free(uri);
  return out;
}

struct AppInfo {
  bool found = false;
  std::string exec;
  unsigned count = 0;
};
AppInfo Application(GBookmarkFile* list, const std::string& uri, const char* name) {
  AppInfo info;
  gchar* exec = nullptr;
  guint count = 0;
  GDateTime* stamp = nullptr;
  // The command is a copy for the caller to free, while the time stamp stays the list's own and
  // must not be freed. No GError is asked for: an absent entry shows as false.
  info.found = g_bookmark_file_get_application_info(list, uri.c_str(), name, &exec, &count, &stamp, nullptr);
  if (exec) info.exec = exec;
  info.count = count;
  g_free(exec);
  return info;
}

std::string MimeOf(GBookmarkFile* list, const std::string& uri) {
  gchar* type = g_bookmark_file_get_mime_type(list, uri.c_str(), nullptr);
  std::string out = type ? type : "";
  g_free(type);
  return out;
}

class RecentlyUsed : public ::testing::Test {
 protected:
  // The members are set up in this order, each from the one before, so moving one breaks the next.
  // The folder is destroyed last and takes the files with it.
  QTemporaryDir dir;
  std::string root = dir.path().toStdString();
  std::string listPath = root + "/share/recently-used.xbel";
  RecentlyUsedList list{"tonvista", "tonvista", "tonvista %f", listPath};

  std::string File(const std::string& name, const std::string& bytes = "C E G\r\n") {
    const std::string path = root + "/" + name;
    Write(path, bytes);
    return path;
  }
};

TEST_F(RecentlyUsed, ANewListHoldsTheFileItsTypeAndTheProgramAndIsTheOwnersAlone) {
  const std::string notes = File("notes.txt");
  // Nothing has made the share folder at this point, so Add has to create it as well as the list.
  ASSERT_TRUE(list.Add(notes));
  Bookmarks read = Load(listPath);
  const std::string uri = UriOf(notes);
  ASSERT_TRUE(g_bookmark_file_has_item(read.get(), uri.c_str()));
  EXPECT_EQ(MimeOf(read.get(), uri), "text/plain");
  const AppInfo app = Application(read.get(), uri, "tonvista");
  EXPECT_TRUE(app.found);
  EXPECT_EQ(app.exec, "tonvista " + notes);  // GLib gives the command for the file: "tonvista %f"
  EXPECT_EQ(app.count, 1u);
  struct stat st {};
  ASSERT_EQ(::stat(listPath.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RecentlyUsed, AFileUsedAgainCountsOnceMoreAndOtherProgramsEntriesStay) {
  // What another program put there first.
  const std::string other = File("other.txt");
  {
    Bookmarks mine(g_bookmark_file_new());
    g_bookmark_file_add_application(mine.get(), UriOf(other).c_str(), "gedit", "gedit %U");
    g_bookmark_file_set_mime_type(mine.get(), UriOf(other).c_str(), "text/plain");
    g_bookmark_file_add_application(mine.get(), UriOf(File("shared.txt")).c_str(), "gedit", "gedit %U");
    ASSERT_EQ(::mkdir((root + "/share").c_str(), 0700), 0);
    ASSERT_TRUE(g_bookmark_file_to_file(mine.get(), listPath.c_str(), nullptr));
  }
  const std::string shared = root + "/shared.txt";
  ASSERT_TRUE(list.Add(shared));
  // The second call has to find its own entry and raise the count to 2, without dropping what the
  // other program registered for the same file.
  ASSERT_TRUE(list.Add(shared));
  Bookmarks read = Load(listPath);
  EXPECT_EQ(Application(read.get(), UriOf(shared), "tonvista").count, 2u);
  EXPECT_TRUE(Application(read.get(), UriOf(shared), "gedit").found);
  const AppInfo foreign = Application(read.get(), UriOf(other), "gedit");
  EXPECT_TRUE(foreign.found);
  // GLib fills in the stored command on reading: %U becomes the file's URI, where %f in the test
  // above became its path.
  EXPECT_EQ(foreign.exec, "gedit " + UriOf(other));
  EXPECT_FALSE(Application(read.get(), UriOf(other), "tonvista").found);
}

TEST_F(RecentlyUsed, NamesAreBytesAndTypesComeFromNameAndContent) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string type;
  };
  // The bytes 0xFF 0xFE may stand in a Linux file name but are not UTF-8. The second name has no
  // extension, so its type can only come from the content. The list grows from case to case, so
  // later calls also work on an existing one.
  for (const Case& c : {Case{"scale \xff\xfe.txt", "C D E\n", "text/plain"},
                        Case{"scale-notes", "plain words\n", "text/plain"},
                        Case{"page.html", "<html><body>x</body></html>\n", "text/html"}}) {
    const std::string path = File(c.name, c.bytes);
    ASSERT_TRUE(list.Add(path)) << c.name;
    Bookmarks read = Load(listPath);
    const std::string uri = UriOf(path);
    ASSERT_TRUE(g_bookmark_file_has_item(read.get(), uri.c_str())) << c.name;
    gchar* back = g_filename_from_uri(uri.c_str(), nullptr, nullptr);
    EXPECT_EQ(std::string(back ? back : ""), path);
    g_free(back);
    EXPECT_EQ(MimeOf(read.get(), uri), c.type) << c.name;
    ::unlink(path.c_str());  // QTemporaryDir cannot remove a name that is not UTF-8
  }
}

TEST_F(RecentlyUsed, ListsThatCannotBeReadWholeAreLeftAsTheyAreWithoutWaiting) {
  ASSERT_EQ(::mkdir((root + "/share").c_str(), 0700), 0);
  const std::string notes = File("notes.txt");
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below can capture nothing. An ASSERT inside one
    // leaves just that lambda; the lstat after the call is what stops the test if nothing was
    // made.
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"not a list", [](const std::string& p) { Write(p, "<xbel version=\"1.0\"><bookmark href="); }},
      {"a FIFO with no writer", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }},
  };
  for (const Case& c : cases) {
    // unlink refuses a folder, so rmdir follows. In the first round neither finds anything, which
    // does no harm.
    if (::unlink(listPath.c_str()) != 0) ::rmdir(listPath.c_str());
    c.make(listPath);
    struct stat before {};
    ASSERT_EQ(::lstat(listPath.c_str(), &before), 0);
    // Reading a FIFO with no writer would block the test itself, so contents are compared for
    // regular files alone.
    const std::string bytes = S_ISREG(before.st_mode) ? Read(listPath) : "";
    // An ordinary blocking open of the FIFO would hang here, so returning at all is part of the
    // check.
    EXPECT_FALSE(list.Add(notes)) << c.what;
    struct stat after {};
    ASSERT_EQ(::lstat(listPath.c_str(), &after), 0) << c.what;
    // A list written anew and renamed into place would have another inode, even with the same
    // bytes.
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
    EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
    if (S_ISREG(before.st_mode)) {
      EXPECT_EQ(Read(listPath), bytes) << c.what;
    }
  }
}

TEST_F(RecentlyUsed, AListReachedThroughALinkKeepsTheLink) {
  ASSERT_EQ(::mkdir((root + "/share").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((root + "/dotfiles").c_str(), 0700), 0);
  const std::string target = root + "/dotfiles/recently-used.xbel";
  // An empty file counts as a list without entries, so Add succeeds here, unlike with the cut-off
  // XBEL above.
  Write(target, "");
  ASSERT_EQ(::symlink(target.c_str(), listPath.c_str()), 0);
  const std::string notes = File("notes.txt");
  ASSERT_TRUE(list.Add(notes));
  struct stat st {};
  // lstat looks at the link itself; stat would follow it and show a regular file whether or not
  // the link survived.
  ASSERT_EQ(::lstat(listPath.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  Bookmarks read = Load(target);
  EXPECT_TRUE(g_bookmark_file_has_item(read.get(), UriOf(notes).c_str()));
}

TEST(RecentlyUsedPlace, TheDataFolderIsHonouredWhenAbsolute) {
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  struct Case {
    const char* data;  // XDG_DATA_HOME, or null for none
    std::string path;
  };
  // Anything but an absolute path, an empty value included, falls back to .local/share under HOME.
  // The path has to be worked out afresh on each call, since the variable changes between rounds.
  for (const Case& c : {Case{"/srv/data", "/srv/data/recently-used.xbel"},
                        Case{"relative/data", home + "/.local/share/recently-used.xbel"},
                        Case{"", home + "/.local/share/recently-used.xbel"},
                        Case{nullptr, home + "/.local/share/recently-used.xbel"}}) {
    if (c.data) ::setenv("XDG_DATA_HOME", c.data, 1);
    else ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(RecentlyUsedList::DesktopListPath(), c.path) << (c.data ? c.data : "(unset)");
  }
  ::unsetenv("XDG_DATA_HOME");
}

// The framework's entry, as opening or saving uses it: the file, made absolute and clean, in the
// list under XDG_DATA_HOME, for the program named.
TEST(RecentlyUsedPlace, TheFrameworkAddsOpenedFilesToTheDesktopsList) {
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString();
  ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
  Write(root + "/song.txt", "A B C\n");
  // Gives the relative name below a folder to start from; the entry has to carry the full path
  // without the "./".
  ASSERT_EQ(::chdir(root.c_str()), 0);
  AfxAddToDesktopRecentFiles("./song.txt", "tonvista");
  Bookmarks read = Load(root + "/data/recently-used.xbel");
  const AppInfo app = Application(read.get(), UriOf(root + "/song.txt"), "tonvista");
  EXPECT_TRUE(app.found);
  EXPECT_EQ(app.exec, "tonvista " + root + "/song.txt");
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
