// The recent-file list: order, cap, settings that are broken, and the File menu it fills.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CActionCmdUI.h"
#include "CRecentFileList.h"
#include "afxres.h"

namespace {

// Copies the entries out in index order, newest at 0, so a test can check content, order and
// length in one comparison.
std::vector<std::string> Names(const CRecentFileList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.GetCount(); ++i) names.push_back(list[i].str());
  return names;
}

// The cap of four and the "File%d" keys are what the settings tests below count on: a full list
// fills File1 to File4.
CRecentFileList MakeList() { return CRecentFileList(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4); }

TEST(RecentFiles, NewestFirstNoRepeatsAtMostFour) {
  CRecentFileList list = MakeList();
  // Step by step, newest first: 3 2 1 after three adds, 2 3 1 when /d/2 repeats, 4 2 3 1 at the
  // cap, then 5 4 2 3.
  for (const char* f : {"/d/1", "/d/2", "/d/3", "/d/2", "/d/4", "/d/5"}) list.Add(f);
  // /d/2 moved up when added again; /d/1 fell off when a fifth one came.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"/d/5", "/d/4", "/d/2", "/d/3"}));
  // Index 1 is /d/4; the entries behind it close up, so no gap is left.
  list.Remove(1);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"/d/5", "/d/2", "/d/3"}));
  list.Remove(7);  // out of range: nothing
  EXPECT_EQ(list.GetCount(), 3);
}

TEST(RecentFiles, NamesAreMadeAbsoluteAndClean) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Relative names resolve against the process's working directory, so it has to be the temporary
  // folder before the first Add.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  CRecentFileList list = MakeList();
  list.Add("notes.txt");
  list.Add("./sub/../notes.txt");  // the same file: stays one entry
  list.Add("");                    // nothing to add
  std::string expected = QFile::encodeName(QDir(dir.path()).absoluteFilePath("notes.txt")).toStdString();
  EXPECT_EQ(Names(list), std::vector<std::string>{expected});
  // The stored entry is absolute, so this match shows that Find resolves a relative name as Add
  // does; -1 means no match.
  EXPECT_EQ(list.Find("notes.txt"), 0);
  EXPECT_EQ(list.Find("other.txt"), -1);
}

// Each test gets its own fixture object and so its own temporary folder, which keeps settings
// files from leaking between tests.
class RecentFileSettings : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const char* name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(RecentFileSettings, WrittenListComesBackInOrder) {
  QString file = Path("tonvista.conf");
  {
    CRecentFileList list = MakeList();
    // A space, a non-ASCII letter, "=" and ";" are all characters an INI file could mangle. The
    // oldest goes in first, so /music/x ends up as File1 and "a b.txt" as File4.
    for (const char* f : {"/music/a b.txt", "/music/ümlaut.txt", "/music/c=d;e.txt", "/music/x"}) list.Add(f);
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_TRUE(list.WriteList(settings));
  }
  // The writer's QSettings is gone by now, and its destructor writes out whatever was pending, so
  // the keys are looked up through a new object.
  QSettings settings(file, QSettings::IniFormat);
  EXPECT_EQ(settings.value("Recent File List/File1").toString(), QString("/music/x"));
  EXPECT_EQ(settings.value("Recent File List/File4").toString(), QString("/music/a b.txt"));
  CRecentFileList again = MakeList();
  again.ReadList(settings);
  EXPECT_EQ(Names(again), (std::vector<std::string>{"/music/x", "/music/c=d;e.txt", "/music/ümlaut.txt",
                                                    "/music/a b.txt"}));

  // A shorter list leaves no stale entries behind.
  again.Remove(0);
  again.Remove(0);
  // Two entries are left of four, so writing has to delete File3 and File4 as well as overwrite
  // File1 and File2.
  EXPECT_TRUE(again.WriteList(settings));
  QSettings reread(file, QSettings::IniFormat);
  EXPECT_FALSE(reread.contains("Recent File List/File3"));
}

TEST_F(RecentFileSettings, BrokenSettingsGiveAnEmptyOrPartialListNeverAFailure) {
  struct Case {
    const char* what;
    QByteArray content;
    std::vector<std::string> expected;
  };
  // The first byte is NUL, so the length must come from sizeof, less the terminator; strlen would
  // give zero.
  static const char garbage[] = "\x00\xff\xfe[[[\x01\n=\n\x80";
  // In the second case File2 is no string, File3 is empty, File4 repeats File1 and File5 lies
  // beyond the cap of four, which leaves /a alone. In the third, QSettings reads the unquoted
  // comma as a string list, so File1 is skipped while File2 still counts.
  const std::vector<Case> cases = {
      {"binary garbage", QByteArray(garbage, sizeof garbage - 1), {}},
      {"entries of the wrong kind, a gap, a repeat, too many",
       "[Recent File List]\nFile1=/a\nFile2=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nFile3=\n"
       "File4=/a\nFile5=/b\nList=x, y\n",
       {"/a"}},
      {"a list where a name should be", "[Recent File List]\nFile1=x, y\nFile2=/c\n", {"/c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString file = Path("broken.conf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.content);
    // Closing flushes the buffered bytes, so QSettings finds the whole content on disk.
    f.close();
    QSettings settings(file, QSettings::IniFormat);
    CRecentFileList list = MakeList();
    list.ReadList(settings);
    EXPECT_EQ(Names(list), c.expected);
  }
}

TEST_F(RecentFileSettings, UnreadableOrUnwritableSettingsAreSurvived) {
  // These hold for root too: a folder where the file should be cannot be read, and a file
  // where the folder should be cannot be written under.
  ASSERT_TRUE(QDir(dir.path()).mkdir("is-a-folder.conf"));
  {
    QSettings settings(Path("is-a-folder.conf"), QSettings::IniFormat);
    CRecentFileList list = MakeList();
    list.ReadList(settings);
    EXPECT_EQ(list.GetCount(), 0);
    list.Add("/a");
    // Only the return value reports the failure.
    EXPECT_FALSE(list.WriteList(settings));
    EXPECT_EQ(Names(list), std::vector<std::string>{"/a"});  // the list in memory is kept
  }
  QFile plain(Path("plain-file"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  QSettings settings(Path("plain-file/tonvista.conf"), QSettings::IniFormat);
  CRecentFileList list = MakeList();
  list.ReadList(settings);
  list.Add("/b");
  EXPECT_FALSE(list.WriteList(settings));
}

// The limit counts characters, with the ellipsis as one: "/a/very/long/folder/" is 20, "…" 1 and
// "/song.txt" 9, which just fits 30. A file name longer than the limit by itself is shown whole,
// without folders, and exceeds it.
TEST(RecentFileMenu, LongPathsKeepTheFileNameWholeAndTheLeadingFoldersThatFit) {
  // Asked for at run time, so the "~" cases hold for whichever account runs the tests.
  const QString home = QDir::homePath();
  struct Case {
    QString path;
    int max;
    QString shown;
  } cases[] = {
      {"/tmp/one.txt", 30, "/tmp/one.txt"},
      {"/a/very/long/folder/name/that/goes/on/and/on/song.txt", 30, u"/a/very/long/folder/…/song.txt"_qs},
      // A folder name is never cut: the one that does not fit goes whole into the ellipsis.
      {"/tmp/averyveryverylongfoldername/x/song.txt", 30, u"/tmp/…/song.txt"_qs},
      {"/averyveryverylongfoldername/x/song.txt", 20, u"/…/song.txt"_qs},
      {"/tmp/a-file-name-much-longer-than-the-menu.txt", 30, "a-file-name-much-longer-than-the-menu.txt"},
      {home + "/music/song.txt", 40, "~/music/song.txt"},
      {home + "/music/scales/modes/church/song.txt", 25, u"~/music/scales/…/song.txt"_qs},
      {"C:/Users/me/Documents/scales/song.txt", 24, u"C:/Users/me/…/song.txt"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(AfxRecentFileDisplayName(c.path, c.max), c.shown);
  }
}

TEST(RecentFileMenu, EntriesReplaceThePlaceholderAndGiveItBack) {
  QMenu menu;
  QAction* open = menu.addAction("&Open...");
  QAction* placeholder = menu.addAction("Recent File");
  menu.addSeparator();
  QAction* exitAction = menu.addAction("E&xit");
  // Owns the actions for the entries after the first. An id gets its action on first request and
  // the same one afterwards, so a repeated update meets the items already in the menu.
  std::map<UINT, std::unique_ptr<QAction>> more;
  CActionCmdUI ui;
  ui.m_nID = ID_FILE_MRU_FILE1;
  ui.m_pAction = placeholder;
  ui.m_pMenu = &menu;
  ui.m_actionForId = [&](UINT id) {
    auto& a = more[id];
    if (!a) a = std::make_unique<QAction>();
    return a.get();
  };

  CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4, 30);
  // An empty list keeps the placeholder's text and only disables it.
  list.UpdateMenu(&ui);
  EXPECT_EQ(placeholder->text(), QString("Recent File"));
  EXPECT_FALSE(placeholder->isEnabled());

  list.Add("/tmp/one.txt");
  list.Add("/tmp/R&B.txt");
  list.Add("/a/very/long/folder/name/that/goes/on/and/on/song.txt");
  list.UpdateMenu(&ui);
  QList<QAction*> items = menu.actions();
  // The placeholder itself becomes entry 1 and two actions follow it, so the four original items
  // grow to six.
  ASSERT_EQ(items.size(), 6);
  EXPECT_EQ(items[0], open);
  EXPECT_EQ(items[1], placeholder);
  EXPECT_TRUE(placeholder->isEnabled());
  EXPECT_TRUE(placeholder->text().startsWith("&1 ")) << placeholder->text().toStdString();
  EXPECT_TRUE(placeholder->text().endsWith("/song.txt"));
  // Three characters for "&1 " plus the display limit of 30 given to the constructor.
  EXPECT_LE(placeholder->text().size(), 3 + 30);
  EXPECT_EQ(items[2]->text(), QString("&2 /tmp/R&&B.txt"));  // "&" in a name is no mnemonic
  EXPECT_EQ(items[3]->text(), QString("&3 /tmp/one.txt"));
  EXPECT_TRUE(items[4]->isSeparator());
  EXPECT_EQ(items[5], exitAction);

  // Shown again, nothing doubles; emptied, the placeholder comes back grayed.
  list.UpdateMenu(&ui);
  EXPECT_EQ(menu.actions().size(), 6);
  while (list.GetCount() > 0) list.Remove(0);
  // The placeholder's text was overwritten by entry 1, so the original wording must have been
  // remembered to come back here.
  list.UpdateMenu(&ui);
  EXPECT_EQ(menu.actions().size(), 4);
  EXPECT_EQ(placeholder->text(), QString("Recent File"));
  EXPECT_FALSE(placeholder->isEnabled());
}

}  // namespace
