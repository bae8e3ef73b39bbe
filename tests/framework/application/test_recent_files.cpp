// The recent-file list: order, cap, settings that are broken, and the File menu it fills.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "settings/ProfileFormat.h"
#include "framework/core/CActionCmdUI.h"
#include "settings/ProfileFile.h"
#include "framework/application/CRecentFileList.h"
#include "framework/core/afxres.h"

namespace {

std::vector<std::string> Names(const CRecentFileList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.GetCount(); ++i) names.push_back(list[i].str());
  return names;
}

CRecentFileList MakeList() { return CRecentFileList(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4); }

TEST(RecentFiles, NewestFirstNoRepeatsAtMostFour) {
  CRecentFileList list = MakeList();
  for (const char* f : {"/d/1", "/d/2", "/d/3", "/d/2", "/d/4", "/d/5"}) list.Add(f);
  // /d/2 moved up when added again; /d/1 fell off when a fifth one came.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"/d/5", "/d/4", "/d/2", "/d/3"}));
  list.Remove(1);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"/d/5", "/d/2", "/d/3"}));
  list.Remove(7);  // out of range: nothing
  EXPECT_EQ(list.GetCount(), 3);
}

TEST(RecentFiles, NamesAreMadeAbsoluteAndClean) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  CRecentFileList list = MakeList();
  list.Add("notes.txt");
  list.Add("./sub/../notes.txt");  // the same file: stays one entry
  list.Add("");                    // nothing to add
  std::string expected = QFile::encodeName(QDir(dir.path()).absoluteFilePath("notes.txt")).toStdString();
  EXPECT_EQ(Names(list), std::vector<std::string>{expected});
  EXPECT_EQ(list.Find("notes.txt"), 0);
  EXPECT_EQ(list.Find("other.txt"), -1);
}

class RecentFileSettings : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const char* name) const { return dir.filePath(name); }
  static std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }
  static void Put(const QString& file, const QByteArray& content) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(content), content.size());
  }
  QTemporaryDir dir;
};

TEST_F(RecentFileSettings, WrittenListComesBackInOrderAndQSettingsReadsIt) {
  QString file = Path("tonvista.conf");
  ProfileFile store(Bytes(file), "tonvista");
  {
    CRecentFileList list = MakeList();
    for (const char* f : {"/music/a b.txt", "/music/ümlaut.txt", "/music/c=d;e, f.txt", "/music/@x\\t\"q\""})
      list.Add(f);
    EXPECT_TRUE(list.WriteList(store));
  }
  // Older versions read this file through QSettings: it must read the same there.
  QSettings settings(file, QSettings::IniFormat);
  EXPECT_EQ(settings.value("Recent File List/File1").toString(), QString("/music/@x\\t\"q\""));
  EXPECT_EQ(settings.value("Recent File List/File2").toString(), QString("/music/c=d;e, f.txt"));
  EXPECT_EQ(settings.value("Recent File List/File3").toString(), QString("/music/ümlaut.txt"));
  EXPECT_EQ(settings.value("Recent File List/File4").toString(), QString("/music/a b.txt"));
  ProfileFile reread(Bytes(file), "tonvista");
  ASSERT_TRUE(reread.Load());
  CRecentFileList again = MakeList();
  again.ReadList(reread);
  EXPECT_EQ(Names(again), (std::vector<std::string>{"/music/@x\\t\"q\"", "/music/c=d;e, f.txt",
                                                    "/music/ümlaut.txt", "/music/a b.txt"}));

  // A shorter list leaves no stale entries behind.
  again.Remove(0);
  again.Remove(0);
  EXPECT_TRUE(again.WriteList(reread));
  QSettings shorter(file, QSettings::IniFormat);
  EXPECT_FALSE(shorter.contains("Recent File List/File3"));
  EXPECT_EQ(shorter.value("Recent File List/File1").toString(), QString("/music/ümlaut.txt"));
}

TEST_F(RecentFileSettings, AFileQSettingsWroteReadsTheSameAndKeepsItsOtherEntries) {
  QString file = Path("old.conf");
  {
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue("Recent File List/File1", "/old/one, two.txt");
    settings.setValue("Recent File List/File2", QString::fromUtf8("/old/\xc3\xa9t\xc3\xa9\n.txt"));
    settings.setValue("Recent File List/File3", "/old/@at.txt");
    settings.setValue("Settings/PreviewPages", 2);
    settings.setValue("Other Program/Key", QStringList{"x", "y"});
  }
  ProfileFile store(Bytes(file), "tonvista");
  ASSERT_TRUE(store.Load());
  CRecentFileList list = MakeList();
  list.ReadList(store);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"/old/one, two.txt", "/old/\xc3\xa9t\xc3\xa9\n.txt", "/old/@at.txt"}));
  list.Add("/new.txt");
  ASSERT_TRUE(list.WriteList(store));
  QSettings settings(file, QSettings::IniFormat);
  EXPECT_EQ(settings.value("Settings/PreviewPages").toInt(), 2);
  EXPECT_EQ(settings.value("Other Program/Key").toStringList(), (QStringList{"x", "y"}));
  EXPECT_EQ(settings.value("Recent File List/File1").toString(), QString("/new.txt"));
  EXPECT_EQ(settings.value("Recent File List/File4").toString(), QString("/old/@at.txt"));
}

TEST_F(RecentFileSettings, ANameThatIsNotUtf8StaysTheSameBytes) {
  QString file = Path("bytes.conf");
  const std::string name = std::string("/music/caf\xe9 \x01\xff.txt");
  ProfileFile store(Bytes(file), "tonvista");
  CRecentFileList list = MakeList();
  list.Add(name.c_str());
  EXPECT_EQ(Names(list), std::vector<std::string>{name});
  ASSERT_TRUE(list.WriteList(store));
  ProfileFile reread(Bytes(file), "tonvista");
  ASSERT_TRUE(reread.Load());
  CRecentFileList again = MakeList();
  again.ReadList(reread);
  EXPECT_EQ(Names(again), std::vector<std::string>{name});
  // QSettings reads it back as those bytes too.
  QSettings settings(file, QSettings::IniFormat);
  EXPECT_EQ(settings.value("Recent File List/File1").toByteArray().toStdString(), name);
}

TEST_F(RecentFileSettings, InstancesSideBySideMergeTheirLists) {
  // Two programs open files in turn, each with its own view of the same file.
  QString file = Path("shared.conf");
  ProfileFile storeA(Bytes(file), "tonvista"), storeB(Bytes(file), "tonvista");
  storeA.Load();
  storeB.Load();
  CRecentFileList a = MakeList(), b = MakeList();
  a.ReadList(storeA);
  b.ReadList(storeB);
  for (int i = 0; i < 8; ++i) {
    const std::string name = "/d/f" + std::to_string(i);
    CRecentFileList& list = i % 2 ? b : a;
    list.Add(name.c_str());
    ASSERT_TRUE(list.WriteList(i % 2 ? storeB : storeA));
  }
  ProfileFile reread(Bytes(file), "tonvista");
  ASSERT_TRUE(reread.Load());
  CRecentFileList onDisk = MakeList();
  onDisk.ReadList(reread);
  EXPECT_EQ(Names(onDisk), (std::vector<std::string>{"/d/f7", "/d/f6", "/d/f5", "/d/f4"}));
  // A file one of them takes off stays off, even though the other still lists it.
  a.Remove(a.Find("/d/f5"));
  ASSERT_TRUE(a.WriteList(storeA));
  b.Add("/d/f3");
  ASSERT_TRUE(b.WriteList(storeB));
  reread.Load();
  onDisk.ReadList(reread);
  EXPECT_EQ(Names(onDisk), (std::vector<std::string>{"/d/f3", "/d/f7", "/d/f6", "/d/f4"}));
}

TEST_F(RecentFileSettings, BrokenSettingsGiveAnEmptyOrPartialListNeverAFailure) {
  struct Case {
    const char* what;
    QByteArray content;
    std::vector<std::string> expected;
  };
  static const char garbage[] = "\x00\xff\xfe[[[\x01\n=\n\x80";
  const std::vector<Case> cases = {
      {"binary garbage", QByteArray(garbage, sizeof garbage - 1), {}},
      {"entries of the wrong kind, a gap, a repeat, too many",
       "[Recent File List]\nFile1=/a\nFile2=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nFile3=\n"
       "File4=/a\nFile5=/b\nList=x, y\n",
       {"/a"}},
      {"a list where a name should be", "[Recent File List]\nFile1=x, y\nFile2=/c\n", {"/c"}},
      {"a line that never ends", "[Recent File List]\nFile1=/a\\\n\\\n\\", {"/a"}},
      {"an escape that runs on", "[Recent File List]\nFile1=/\\x4141414141414141\\0777777\n", {"/\xe4\x85\x81\xef\xbf\xbf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString file = Path("broken.conf");
    Put(file, c.content);
    ProfileFile store(Bytes(file), "tonvista");
    store.Load();
    CRecentFileList list = MakeList();
    list.ReadList(store);
    EXPECT_EQ(Names(list), c.expected);
  }
}

TEST_F(RecentFileSettings, UnreadableOrUnwritableSettingsAreSurvived) {
  // These hold for root too: a folder where the file should be cannot be read, and a file
  // where the folder should be cannot be written under.
  ASSERT_TRUE(QDir(dir.path()).mkdir("is-a-folder.conf"));
  {
    ProfileFile store(Bytes(Path("is-a-folder.conf")), "tonvista");
    EXPECT_FALSE(store.Load());
    CRecentFileList list = MakeList();
    list.ReadList(store);
    EXPECT_EQ(list.GetCount(), 0);
    list.Add("/a");
    EXPECT_FALSE(list.WriteList(store));
    EXPECT_EQ(Names(list), std::vector<std::string>{"/a"});  // the list in memory is kept
    EXPECT_TRUE(list.HasUnsavedChanges());
  }
  Put(Path("plain-file"), "");
  ProfileFile store(Bytes(Path("plain-file/tonvista.conf")), "tonvista");
  store.Load();
  CRecentFileList list = MakeList();
  list.ReadList(store);
  list.Add("/b");
  EXPECT_FALSE(list.WriteList(store));
}

TEST_F(RecentFileSettings, ALockHeldElsewhereSkipsTheWriteAndALeftOverOneIsTakenOver) {
  QString file = Path("locked.conf");
  const std::string lock = Bytes(file) + ".lock";
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  struct Case {
    const char* what;
    std::string content;
    bool old;
    bool written;
  };
  const std::vector<Case> cases = {
      {"held by a running program here", std::to_string(::getppid()) + "\ntonvista\n" + host + "\n", false, false},
      {"held on another machine", "99999\nsomehost\nsomeapp\n", false, false},
      {"of a program here that is gone", std::to_string(gone) + "\ntonvista\n" + host + "\n", false, true},
      {"left on another machine long ago", "99999\nsomehost\nsomeapp\n", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(file);
    Put(QFile::decodeName(lock.c_str()), QByteArray::fromStdString(c.content));
    if (c.old) {
      struct timeval times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
      ASSERT_EQ(::utimes(lock.c_str(), times), 0);
    }
    ProfileFile store(Bytes(file), "tonvista");
    store.Load();
    CRecentFileList list = MakeList();
    list.Add("/a");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(list.WriteList(store) != FALSE, c.written);
    EXPECT_LT(timer.elapsed(), 2000);  // no hang, whoever holds it
    EXPECT_EQ(QFile::exists(file), c.written);
    QFile held(QFile::decodeName(lock.c_str()));
    if (c.written) {
      EXPECT_FALSE(held.exists());  // taken over, then let go
    } else {
      ASSERT_TRUE(held.open(QIODevice::ReadOnly));
      EXPECT_EQ(held.readAll().toStdString(), c.content);  // another's lock is left alone
    }
  }
}

// A settings file edited by hand keeps every line that is not one of the list's: comments, blank
// lines, lines without a key, other entries and their spelling. The list's own entries change
// where they stand; a new one goes after the last of its section, a new section at the end.
TEST_F(RecentFileSettings, LinesThatAreNotOursStayAsTheyStand) {
  struct Case {
    const char* what;
    QByteArray before;
    std::vector<const char*> add;  // added to the list read from the file, oldest first
    QByteArray after;
  };
  const std::vector<Case> cases = {
      {"comments, blank lines and a line without a key",
       "; my settings, by hand\r\n[Recent File List]\r\nFile1=/old.txt\r\n\r\n# a note of mine\r\nstray words\r\n"
       "[Settings]\r\nPreviewPages=2 ; two pages\r\n",
       {"/new.txt"},
       "; my settings, by hand\r\n[Recent File List]\r\nFile1=/new.txt\r\nFile2=/old.txt\r\n\r\n# a note of mine\r\n"
       "stray words\r\n[Settings]\r\nPreviewPages=2 ; two pages\r\n"},
      {"a comment between the list's entries, one falling off the end",
       "[Recent File List]\nFile1=/4\n; kept\nFile2=/3\nFile3=/2\nFile4=/1\n\n[Other]\n  Key = value\n",
       {"/5"},
       "[Recent File List]\nFile1=/5\n; kept\nFile2=/4\nFile3=/3\nFile4=/2\n\n[Other]\n  Key = value\n"},
      {"no list yet, and no line end at the end",
       "[Settings]\nPreviewPages=1 ; one page",
       {"/a.txt"},
       "[Settings]\nPreviewPages=1 ; one page\n\n[Recent%20File%20List]\nFile1=/a.txt\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString file = Path("by-hand.conf");
    Put(file, c.before);
    ProfileFile store(Bytes(file), "tonvista");
    ASSERT_TRUE(store.Load());
    CRecentFileList list = MakeList();
    list.ReadList(store);
    for (const char* name : c.add) list.Add(name);
    ASSERT_TRUE(list.WriteList(store));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), c.after);
  }
}

// A file that does not read as settings (a link to the user's own text, say) is never written:
// not read, left as it is, one line on standard error.
TEST_F(RecentFileSettings, AFileThatIsNoSettingsFileIsLeftAlone) {
  const QByteArray texts[] = {
      "Shopping list\nmilk = 2 l\n",
      "\n\nDear diary,\n[today] it rained\n",
  };
  for (const QByteArray& text : texts) {
    SCOPED_TRACE(text.toStdString());
    Put(Path("notes.txt"), text);
    QFile::remove(Path("linked.conf"));
    ASSERT_TRUE(QFile::link(Path("notes.txt"), Path("linked.conf")));
    ProfileFile store(Bytes(Path("linked.conf")), "tonvista");
    EXPECT_FALSE(store.Load());
    CRecentFileList list = MakeList();
    list.ReadList(store);
    EXPECT_EQ(list.GetCount(), 0);
    list.Add("/a.txt");
    EXPECT_FALSE(list.WriteList(store));
    QFile f(Path("notes.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text);
  }
}

// A quotation mark that is never closed takes everything after it into the value, line ends
// included, and the value would grow by a line end each time the file is written again. No
// writer of the format leaves one open: such a file is not ours, and is not read (nor written).
TEST_F(RecentFileSettings, AnUnclosedQuotationMarkIsNoSettingsFile) {
  for (const char* text : {"[S]\nK=\"unterminated\n", "[S]\nK=\"a\nL=b\n", "[S]\nK=\"a\"\"b"}) {
    SCOPED_TRACE(text);
    const ProfileParse parse = ParseProfile(text);
    EXPECT_FALSE(parse.error.empty());
    EXPECT_TRUE(parse.entries.empty());
  }
  EXPECT_TRUE(ParseProfile("[S]\nK=\"closed\"\n").error.empty());
}

// The reader must read values exactly as QSettings does, or files older versions wrote would
// change meaning: each raw value is read by both.
TEST_F(RecentFileSettings, ValuesReadAsQSettingsReadsThem) {
  const std::vector<std::string> raws = {
      "plain",          "\"a, b\"",         "a, b",          "  spaced  ",        "\"  spaced  \"",
      "\\x41\\x3042x",  "@@at",             "@ByteArray(caf\\xe9 \\x1 1)", "@String(x, y)",
      "@Invalid()",     "@Rect(1 2 3 4)",   "@foo",          "caf\xc3\xa9",        "bad\xff\xfe",
      "tab\\there\\\\back\\\"q", "\\101\\7", "a\\",  "x\\qy", "a;b=c",
      "\"quoted\" tail",  "\\0",              "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", "\\xd800x", ""};
  int round = 0;
  for (const std::string& raw : raws) {
    SCOPED_TRACE(raw);
    // A file of its own each time: QSettings keeps what it read of a file.
    QString file = Path(("value" + std::to_string(round++) + ".conf").c_str());
    Put(file, QByteArray::fromStdString("[S]\nK=" + raw + "\n"));
    QSettings settings(file, QSettings::IniFormat);
    const QVariant theirs = settings.value("S/K");
    const ProfileParse parse = ParseProfile("[S]\nK=" + raw + "\n");
    ASSERT_EQ(parse.entries.size(), 1u);
    const ProfileValue ours = DecodeProfileValue(parse.entries[0].raw);
    if (theirs.typeId() == QMetaType::QString) {
      EXPECT_EQ(ours.kind, ProfileValue::Text);
      EXPECT_EQ(ours.bytes, theirs.toString().toStdString());
    } else if (theirs.typeId() == QMetaType::QByteArray) {
      EXPECT_EQ(ours.kind, ProfileValue::Bytes);
      EXPECT_EQ(ours.bytes, theirs.toByteArray().toStdString());
    } else {
      EXPECT_EQ(ours.kind, ProfileValue::Other) << theirs.typeName();
    }
    // And what we write for a value reads back the same in QSettings.
    if (ours.kind != ProfileValue::Other) {
      QString written = file + ".again";
      Put(written, QByteArray::fromStdString("[S]\nK=" + EncodeProfileValue(ours.bytes) + "\n"));
      QSettings again(written, QSettings::IniFormat);
      const QVariant back = again.value("S/K");
      EXPECT_EQ(back.typeId() == QMetaType::QString ? back.toString().toStdString() : back.toByteArray().toStdString(),
                ours.bytes);
    }
  }
}

TEST(ProfileReader, AnyBytesGiveEntriesOrAnErrorNeverACrash) {
  // Pieces of settings syntax in every order, and bytes of every value.
  static const char* pieces[] = {"[", "]", "=", "\\", "\"", ",", "%", "%U", "\n", "\r", "@", "@ByteArray(",
                                 "\\x", "\\0", "\xff", "\xc3", ";", "#", " ", "a", "General", ")"};
  unsigned seed = 12345;
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int n = static_cast<int>(seed % 40);
    for (int i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      if (seed % 5 == 0)
        text += static_cast<char>(seed >> 16);
      else
        text += pieces[(seed >> 8) % std::size(pieces)];
    }
    ProfileParse parse = ParseProfile(text);
    for (const ProfileEntry& e : parse.entries) {
      ProfileValue v = DecodeProfileValue(e.raw);
      if (v.kind != ProfileValue::Other) {
        // What we write reads back as what was read.
        ProfileParse again = ParseProfile(FormatProfile({{e.section, e.key, EncodeProfileValue(v.bytes)}}));
        ASSERT_EQ(again.entries.size(), 1u) << text;
        EXPECT_EQ(again.entries[0].key, e.key) << text;
        EXPECT_EQ(DecodeProfileValue(again.entries[0].raw).bytes, v.bytes) << text;
      }
    }
  }
}

TEST(RecentFileMenu, LongPathsKeepTheFileNameWholeAndTheLeadingFoldersThatFit) {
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
  list.UpdateMenu(&ui);
  EXPECT_EQ(placeholder->text(), QString("Recent File"));
  EXPECT_FALSE(placeholder->isEnabled());

  list.Add("/tmp/one.txt");
  list.Add("/tmp/R&B.txt");
  list.Add("/a/very/long/folder/name/that/goes/on/and/on/song.txt");
  list.UpdateMenu(&ui);
  QList<QAction*> items = menu.actions();
  ASSERT_EQ(items.size(), 6);
  EXPECT_EQ(items[0], open);
  EXPECT_EQ(items[1], placeholder);
  EXPECT_TRUE(placeholder->isEnabled());
  EXPECT_TRUE(placeholder->text().startsWith("&1 ")) << placeholder->text().toStdString();
  EXPECT_TRUE(placeholder->text().endsWith("/song.txt"));
  EXPECT_LE(placeholder->text().size(), 3 + 30);
  EXPECT_EQ(items[2]->text(), QString("&2 /tmp/R&&B.txt"));  // "&" in a name is no mnemonic
  EXPECT_EQ(items[3]->text(), QString("&3 /tmp/one.txt"));
  EXPECT_TRUE(items[4]->isSeparator());
  EXPECT_EQ(items[5], exitAction);

  // Shown again, nothing doubles; emptied, the placeholder comes back grayed.
  list.UpdateMenu(&ui);
  EXPECT_EQ(menu.actions().size(), 6);
  while (list.GetCount() > 0) list.Remove(0);
  list.UpdateMenu(&ui);
  EXPECT_EQ(menu.actions().size(), 4);
  EXPECT_EQ(placeholder->text(), QString("Recent File"));
  EXPECT_FALSE(placeholder->isEnabled());
}

}  // namespace
