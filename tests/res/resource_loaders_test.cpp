// The framework layer's resource loaders: one test per kind against the program's own table,
// plus the edge cases (missing ids, no table, short bitmaps) on a small table of our own.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QKeySequence>
#include <QPixmap>

#include <set>
#include <string>
#include <vector>

#include "res/TonvistaResources.h"

namespace {

// Pixmaps and icons need the GUI application; the offscreen platform is set by the test's
// environment.
void EnsureGuiApp() {
  // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so all three
  // are static rather than locals of the first call.
  static int argc = 1;
  static char name[] = "resource_loaders_test";
  static char* argv[] = {name, nullptr};
  // The static initialiser runs on the first call only, so each test that needs pixmaps can call
  // this freely and they share one application. It is never deleted, so no pixmap or icon can
  // outlive it.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

// Alpha counts as part of a colour here, so a transparent pixel adds one entry of its own to the
// opaque colours.
std::set<QRgb> Colours(const QImage& image) {
  std::set<QRgb> out;
  // One common format first, so that a palette image and a true-colour one give comparable values.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) out.insert(argb.pixel(x, y));
  return out;
}

// QImage's == is false for images of different formats, even when they look alike. Premultiplying
// also turns every fully transparent pixel into the same value, so colour hidden under zero alpha
// makes no difference.
QImage Same(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// The desktop's drawing of the application icon at this size, as installed.
QImage DesktopIcon(int size) {
  // A single arg() call replaces both %2 marks, so size 48 gives "48x48". A file that can't be
  // read gives a null image, which IsDrawnOrCrisp skips.
  return QImage(QString("%1/res/icons/hicolor/%2x%2/apps/tonvista.png").arg(TONVISTA_SOURCE_DIR).arg(size));
}

// Every drawing of an icon: the images of its ICO file, and for the application icon the
// desktop's.
std::vector<QImage> Drawings(UINT id) {
  std::vector<QImage> out;
  QImageReader reader(QString("%1/res/images/%2").arg(TONVISTA_SOURCE_DIR,
                                                        id == IDR_MAINFRAME ? "mainframe.ico" : "doctype.ico"));
  // The reader starts on the first image, so the body must read before jumpToNextImage moves on;
  // testing the jump first would lose that image.
  do {
    QImage image = reader.read();
    if (!image.isNull()) out.push_back(image);
  } while (reader.jumpToNextImage());
  if (id == IDR_MAINFRAME)
    for (int size : {22, 24, 48, 64, 128, 256}) out.push_back(DesktopIcon(size));
  return out;
}

// True if the shown image is one of the drawings, enlarged by a whole factor of 1 or more. For a
// 64 pixel image, a 32 pixel drawing is tried at factor 2 and a 16 pixel one at factor 4, while 48
// is passed over because 64 % 48 leaves 16.
bool IsDrawnOrCrisp(const QImage& shown, const std::vector<QImage>& drawings) {
  for (const QImage& d : drawings) {
    // The null test must come first, since a null image has width 0 and the remainder would divide
    // by zero. A drawing wider than the shown image also leaves a remainder, so nothing is ever
    // compared after shrinking.
    if (d.isNull() || shown.width() % d.width() != 0) continue;
    if (Same(AfxScaleImageCrisp(d, shown.width() / d.width())) == Same(shown)) return true;
  }
  return false;
}

// The loaders take no table argument: they read whichever one was set last. The fixture sets the
// program's table before each test and clears it afterwards, so no test depends on what an earlier
// one left behind.
class Loaders : public ::testing::Test {
 protected:
  void SetUp() override { AfxSetResourceTable(&TonvistaResources()); }
  void TearDown() override { AfxSetResourceTable(nullptr); }
};

TEST_F(Loaders, Menu) {
  const CMenuResource* menu = AfxLoadMenu(IDR_MAINFRAME);
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> titles;
  for (const auto& popup : menu->items) {
    EXPECT_TRUE(popup.IsPopup());
    titles.push_back(popup.text);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&View", "Action", "&Help"}));
  const auto& file = menu->items[0].items;
  // The count includes separators, such as the one at index 4, so the indexes below are positions
  // in the whole popup. ASSERT stops the test before they could run past the end.
  ASSERT_EQ(file.size(), 12u);
  EXPECT_EQ(file[1].text, "&Open...\tCtrl+O");
  EXPECT_EQ(file[1].nID, static_cast<UINT>(ID_FILE_OPEN));
  EXPECT_TRUE(file[4].IsSeparator());
  EXPECT_EQ(file[9].text, "Recent File");
  // The id exists, but as a dialog. Lookup goes by kind as well as id, so asking for it as a menu
  // finds nothing.
  EXPECT_EQ(AfxLoadMenu(IDD_INPUTSCALE), nullptr);
}

// The label is the text before the tab with its ampersands kept, and the shortcut is what follows
// the tab. The mnemonic comes back in upper case, or 0 if there is none. Ampersands pair off from
// the left: in "Salt &&&Pepper" the first two are a literal ampersand and the third marks the P.
TEST_F(Loaders, MenuTextHelpers) {
  struct Case {
    const char* text;
    char mnemonic;
    const char* label;
    const char* shortcut;
  } cases[] = {
      {"&File", 'F', "&File", ""},
      {"&Open...\tCtrl+O", 'O', "&Open...", "Ctrl+O"},
      {"Print Pre&view", 'V', "Print Pre&view", ""},
      {"Input Scale", 0, "Input Scale", ""},
      {"Salt && Pepper", 0, "Salt && Pepper", ""},
      {"Salt &&&Pepper", 'P', "Salt &&&Pepper", ""},
      {"Trailing&", 0, "Trailing&", ""},
      {"Tab only\t", 0, "Tab only", ""},
      {"", 0, "", ""},
  };
  for (const Case& c : cases) {
    // Names the failing row, since all of them share the same three checks.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AfxMenuMnemonic(c.text), c.mnemonic);
    EXPECT_EQ(AfxMenuLabel(c.text), c.label);
    EXPECT_EQ(AfxMenuShortcutText(c.text), c.shortcut);
  }
}

TEST_F(Loaders, Accelerators) {
  // The loader returns a pointer into the table or nullptr, so it is checked before the loop
  // dereferences it.
  const auto* table = AfxLoadAccelerators(IDR_MAINFRAME);
  ASSERT_NE(table, nullptr);
  std::vector<std::string> keys;
  for (const auto& accel : *table)
    keys.push_back(AfxAccelKeySequence(accel).toString(QKeySequence::PortableText).toStdString());
  EXPECT_EQ(keys, (std::vector<std::string>{"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+P", "Ctrl+Z",
                                            "Ctrl+X", "Ctrl+C", "Ctrl+V", "Alt+Backspace",
                                            "Shift+Del", "Ctrl+Ins", "Shift+Ins", "F6", "Shift+F6"}));
  // A command with two keys gets both, in table order.
  EXPECT_EQ(AfxAccelKeysFor(IDR_MAINFRAME, ID_EDIT_UNDO),
            (std::vector<QKeySequence>{QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}));
  // A command without a key gives an empty list, not an error, although the accelerator table
  // itself exists.
  EXPECT_TRUE(AfxAccelKeysFor(IDR_MAINFRAME, ID_FILE_SAVE_AS).empty());
  EXPECT_EQ(AfxLoadAccelerators(IDD_ABOUTBOX), nullptr);

  // Keys the conversion does not know give an empty sequence rather than a wrong key.
  EXPECT_TRUE(AfxAccelKeySequence({FVIRTKEY | FCONTROL, 0x01, 1}).isEmpty());
  // For digits the virtual key code equals the character code, so '7' can stand for the key. The
  // case also sets all three modifiers at once.
  EXPECT_EQ(AfxAccelKeySequence({FVIRTKEY | FCONTROL | FSHIFT | FALT, '7', 1}),
            QKeySequence("Ctrl+Shift+Alt+7"));
  EXPECT_EQ(AfxAccelKeySequence({FVIRTKEY, VK_F12, 1}), QKeySequence("F12"));
}

TEST_F(Loaders, ToolbarFacesAreTransparentAndCrispWhenScaled) {
  EnsureGuiApp();
  const CToolBarResource* bar = AfxLoadToolBarResource(IDR_MAINFRAME);
  ASSERT_NE(bar, nullptr);
  // The untouched strip is the reference: the faces are checked against its pixels, and then the
  // icons against the faces.
  const QImage strip = AfxLoadBitmap(IDR_MAINFRAME);
  const auto faces = AfxLoadToolBarFaceImages(IDR_MAINFRAME);
  const auto icons = AfxLoadToolBarIcons(IDR_MAINFRAME);
  // Both counts must hold before the loop, which uses one index for faces and icons alike.
  ASSERT_EQ(faces.size(), 9u);
  ASSERT_EQ(icons.size(), 9u);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "face " << i);
    ASSERT_EQ(faces[i].size(), QSize(16, 15));
    // Grey shows the toolbar through; every other pixel is the strip's, fully opaque.
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 16; ++x) {
        // Faces lie side by side, 16 pixels apart, so pixel 3 of face 2 is at x = 2 * 16 + 3 = 35
        // in the strip.
        const QRgb source = strip.pixel(static_cast<int>(i) * 16 + x, y);
        const QRgb face = faces[i].pixel(x, y);
        // The mask drops the alpha byte, so the transparent colour is recognised by its red, green
        // and blue alone.
        if ((source & 0xFFFFFF) == AFX_TOOLBAR_TRANSPARENT_RGB)
          ASSERT_EQ(qAlpha(face), 0) << x << "," << y;
        else
          ASSERT_EQ(face, source | 0xFF000000) << x << "," << y;
      }
    // At 2x each pixel becomes a 2x2 block of the same colour: no smoothing.
    for (qreal dpr : {1.0, 2.0}) {
      // The size is in logical pixels: at a ratio of 2 the 16x15 icon must come back as 32x30 real
      // ones.
      const QImage shown = icons[i].pixmap(QSize(16, 15), dpr).toImage();
      ASSERT_EQ(shown.size(), QSize(16, 15) * dpr);
      EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                AfxScaleImageCrisp(faces[i], static_cast<int>(dpr))
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
  }
  EXPECT_EQ(AfxLoadToolBarResource(IDD_ABOUTBOX), nullptr);
  EXPECT_TRUE(AfxLoadToolBarFaceImages(IDD_ABOUTBOX).empty());
}

TEST_F(Loaders, Strings) {
  EXPECT_EQ(AfxLoadString(AFX_IDS_IDLEMESSAGE), "Ready");
  EXPECT_TRUE(AfxLoadString(12345).IsEmpty());

  // Starts with text in it, so that the failed load below proves the string is emptied rather than
  // left as it was.
  CString s("left over");
  EXPECT_TRUE(s.LoadString(ID_FILE_OPEN));
  EXPECT_EQ(s, "Open an existing document\nOpen");
  EXPECT_FALSE(s.LoadString(12345));
  EXPECT_TRUE(s.IsEmpty());

  // Prompt and tool tip are two parts of one string resource, split at the newline. A string with
  // no second part, like the recent file entry's below, has a prompt and an empty tool tip.
  EXPECT_EQ(AfxLoadPrompt(ID_EDIT_CUT), "Cut the selection and put it on the Clipboard");
  EXPECT_EQ(AfxLoadToolTip(ID_EDIT_CUT), "Cut");
  EXPECT_EQ(AfxLoadPrompt(ID_FILE_MRU_FILE3), "Open this document");
  EXPECT_TRUE(AfxLoadToolTip(ID_FILE_MRU_FILE3).IsEmpty());
  EXPECT_TRUE(AfxLoadPrompt(12345).IsEmpty());

  // The document template string's seven fields, the empty ones included.
  const std::vector<std::pair<CDocStringField, const char*>> fields = {
      {CDocStringField::windowTitle, "tonvista"}, {CDocStringField::docName, ""},
      {CDocStringField::fileNewName, "Tonvis"},    {CDocStringField::filterName, ""},
      {CDocStringField::filterExt, ""},            {CDocStringField::regFileTypeId, "Tonvista.Document"},
      {CDocStringField::regFileTypeName, "Tonvis Document"},
  };
  for (const auto& [field, text] : fields) EXPECT_EQ(AfxLoadDocString(IDR_MAINFRAME, field), text);
}

// Needs no fixture, as the text is passed in. The rule: n separators make n + 1 fields, and an
// empty field is still found. So "a\n\nc" has an empty field 1, "trailing\n" has one after its
// separator, and even "" has a field 0. An index past the last field, a negative index or a null
// text gives FALSE.
TEST(ExtractSubString, FieldsAndMissingFields) {
  struct Case {
    const char* full;
    int index;
    char sep;
    BOOL found;
    const char* field;
  } cases[] = {
      {"prompt\ntip", 0, '\n', TRUE, "prompt"},
      {"prompt\ntip", 1, '\n', TRUE, "tip"},
      {"prompt\ntip", 2, '\n', FALSE, ""},
      {"prompt", 0, '\n', TRUE, "prompt"},
      {"prompt", 1, '\n', FALSE, ""},
      {"a\n\nc", 1, '\n', TRUE, ""},
      {"a\n\nc", 2, '\n', TRUE, "c"},
      {"trailing\n", 1, '\n', TRUE, ""},
      {"", 0, '\n', TRUE, ""},
      {"x|y", 1, '|', TRUE, "y"},
      {"x|y", 1, '\n', FALSE, ""},
      {"x", -1, '\n', FALSE, ""},
      {nullptr, 0, '\n', FALSE, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.full ? c.full : "(null)") << " #" << c.index);
    // Filled beforehand, so the rows that find nothing also show that the output is cleared.
    CString out("stale");
    EXPECT_EQ(AfxExtractSubString(out, c.full, c.index, c.sep), c.found);
    EXPECT_EQ(out, c.field);
  }
}

TEST_F(Loaders, DialogTemplate) {
  const CDialogResource* d = AfxLoadDialog(IDD_INPUTSCALE);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caption, "Input Scale");
  EXPECT_EQ(d->pointSize, 10);
  EXPECT_EQ(d->cx, 144);
  EXPECT_EQ(d->cy, 96);
  // Guards front() and back(), which are undefined on an empty list.
  ASSERT_EQ(d->items.size(), 19u);
  EXPECT_EQ(d->items.front().nID, IDOK);
  EXPECT_EQ(d->items.back().nID, IDC_CLEAR);

  const CDialogResource* about = AfxLoadDialog(IDD_ABOUTBOX);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->caption, "About tonvista");
  EXPECT_EQ(about->pointSize, 8);
  ASSERT_EQ(about->items.size(), 9u);
  EXPECT_EQ(about->items[0].kind, CDialogItemKind::Icon);
  EXPECT_EQ(about->items[0].iconId, static_cast<UINT>(IDR_MAINFRAME));
  EXPECT_EQ(about->items[1].text, "tonvista Version 1.2.0");
  // With SS_NOPREFIX a static control shows an ampersand as it is instead of underlining the next
  // letter.
  EXPECT_TRUE(about->items[1].style & SS_NOPREFIX);
  EXPECT_EQ(AfxLoadDialog(IDR_MAINFRAME), nullptr);
}

TEST_F(Loaders, IconsHoldBothSizesInSixteenColoursAndScaleCrisply) {
  EnsureGuiApp();
  for (UINT id : {IDR_MAINFRAME, IDR_DOCTYPE}) {
    SCOPED_TRACE(id);
    const QIcon icon = AfxLoadIcon(id);
    ASSERT_FALSE(icon.isNull());
    // At a ratio of 1 these two sizes need no enlarging, so the colour count is that of the
    // drawing itself. Smoothing would add blended colours and push it over 17.
    for (int size : {16, 32}) {
      const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
      ASSERT_EQ(image.size(), QSize(size, size));
      EXPECT_LE(Colours(image).size(), 17u) << "16 colours and transparent";
    }
    // At every size and scale the icon shows a drawing made for those pixels or a copy of one
    // enlarged by whole pixels: never a smoothed one. (The document icon has only its two.)
    const std::vector<QImage> drawings = Drawings(id);
    // The application icon is tested at each size it has a drawing for: the six desktop sizes in
    // Drawings, with 16 and 32 from its ICO file.
    const std::vector<int> sizes = id == IDR_MAINFRAME ? std::vector<int>{16, 22, 24, 32, 48, 64, 128, 256}
                                                       : std::vector<int>{16, 32};
    for (int size : sizes)
      for (qreal dpr : {1.0, 2.0, 3.0}) {
        // 256 pixels is the largest drawing, so 128 is tested at 2x (256) but not at 3x (384).
        if (size * dpr > 256) continue;
        SCOPED_TRACE(testing::Message() << size << " at " << dpr << "x");
        const QImage shown = icon.pixmap(QSize(size, size), dpr).toImage();
        // QIcon may hand back a pixmap smaller than the one asked for, so the size is checked
        // separately from the content.
        EXPECT_EQ(shown.size(), QSize(size, size) * dpr);
        // Any matching drawing will do here: 32 at 2x passes as the 64 pixel drawing or as the 32
        // pixel one doubled. The table further down is stricter and names the drawing that must be
        // chosen.
        EXPECT_TRUE(IsDrawnOrCrisp(shown, drawings));
      }
  }
  // The application icon's larger sizes are the desktop's drawings, the ones installed with
  // the program: the About box's icon at twice the size, and the window's large icons.
  const QIcon main = AfxLoadIcon(IDR_MAINFRAME);
  // In each row drawing is size times dpr, as in 16 * 3 = 48, so the match must be exact, with no
  // enlarging.
  struct {
    int size;
    qreal dpr;
    int drawing;
  } large[] = {{32, 2.0, 64}, {64, 1.0, 64}, {48, 1.0, 48}, {128, 2.0, 256}, {256, 1.0, 256}, {16, 3.0, 48}};
  for (const auto& l : large) {
    SCOPED_TRACE(testing::Message() << l.size << " at " << l.dpr << "x");
    EXPECT_EQ(Same(main.pixmap(QSize(l.size, l.size), l.dpr).toImage()), Same(DesktopIcon(l.drawing)));
  }
  // The application icon is the clef on white: mostly white and black.
  const QImage main32 = main.pixmap(QSize(32, 32), 1.0).toImage();
  int white = 0, black = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Each comparison adds 0 or 1. Both values include full alpha, so transparent pixels count
      // as neither white nor black.
      white += main32.pixel(x, y) == 0xFFFFFFFF;
      black += main32.pixel(x, y) == 0xFF000000;
    }
  // More than 512 of the 1024 pixels.
  EXPECT_GT(white, 32 * 32 / 2);
  EXPECT_GT(black, 40);
  EXPECT_TRUE(AfxLoadIcon(IDD_ABOUTBOX).isNull());
}

TEST_F(Loaders, Version) {
  const CVersionResource* v = AfxLoadVersion();
  ASSERT_NE(v, nullptr);
  // The file version is a value of its own, apart from the version text in the About box.
  EXPECT_EQ(v->FileVersionText(), "1.0.0.1");
  EXPECT_EQ(v->language, 0x0409);
  EXPECT_EQ(v->codePage, 1200);
  EXPECT_EQ(v->fileType, VFT_APP);
  EXPECT_EQ(v->fileOS, VOS_WINDOWS32);
  EXPECT_EQ(v->fileFlags, VS_FF_NONE);
  EXPECT_EQ(v->Value("FileDescription"), "tonvista MFC Application");
  EXPECT_EQ(v->Value("OriginalFilename"), "tonvista.EXE");
  EXPECT_EQ(v->Value("CompanyName"), "");
  // An unknown key gives an empty string, so an empty result alone does not tell a blank value
  // from a missing one.
  EXPECT_EQ(v->Value("NoSuchKey"), "");
  EXPECT_EQ(v->homePage, TONVISTA_HOME_PAGE);
}

TEST(NoTable, LoadersFindNothing) {
  // Clears the table itself rather than counting on a fixture's TearDown, so the test holds in
  // whatever order the tests run.
  AfxSetResourceTable(nullptr);
  EXPECT_EQ(AfxLoadMenu(IDR_MAINFRAME), nullptr);
  EXPECT_EQ(AfxLoadAccelerators(IDR_MAINFRAME), nullptr);
  EXPECT_EQ(AfxLoadToolBarResource(IDR_MAINFRAME), nullptr);
  EXPECT_EQ(AfxLoadDialog(IDD_INPUTSCALE), nullptr);
  EXPECT_EQ(AfxLoadVersion(), nullptr);
  EXPECT_TRUE(AfxLoadString(AFX_IDS_APP_TITLE).IsEmpty());
  EXPECT_TRUE(AfxLoadBitmap(IDR_MAINFRAME).isNull());
  CString s;
  EXPECT_FALSE(s.LoadString(AFX_IDS_APP_TITLE));
}

TEST(SmallTable, StripShorterThanItsButtonsGivesTheFacesItHas) {
  EnsureGuiApp();
  TonvistaResources();  // registers the images
  // Lives on the stack while the loaders use it through a pointer, so it must be unset before the
  // test returns.
  CResourceTable table;
  table.toolbars[1] = CToolBarResource{16, 15, {10, ID_SEPARATOR, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}};
  table.bitmaps[1] = ":/res/toolbar.bmp";                 // nine faces for ten buttons
  // The toolbar with this id is present and only its image file is missing, which must give no
  // faces at all rather than blank ones.
  table.bitmaps[2] = ":/res/no-such-file.bmp";
  table.toolbars[2] = CToolBarResource{16, 15, {10}};
  table.icons[3] = ":/res/no-such-file.ico";
  AfxSetResourceTable(&table);
  EXPECT_EQ(AfxLoadToolBarFaceImages(1).size(), 9u);
  EXPECT_TRUE(AfxLoadToolBarFaceImages(2).empty());
  EXPECT_TRUE(AfxLoadIcon(3).isNull());
  // The checks above are all EXPECT, which carry on after a failure, so this line is reached and
  // no pointer to the local table is left behind. An ASSERT before it could return early and skip
  // it.
  AfxSetResourceTable(nullptr);
}

}  // namespace
