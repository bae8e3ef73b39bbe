// Invariants of the program's resources: the ways a command is reached agree with each other,
// every command has its texts, the images hold what the toolbar needs.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "res/TonvistaResources.h"

namespace {

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { AfxSetResourceTable(&TonvistaResources()); }
  void TearDown() override { AfxSetResourceTable(nullptr); }

  static const CResourceTable& Table() { return TonvistaResources(); }

  // Every command item of the main menu, depth first.
  static std::vector<const CMenuItemResource*> MenuCommands() {
    std::vector<const CMenuItemResource*> out;
    std::function<void(const std::vector<CMenuItemResource>&)> walk =
        [&](const std::vector<CMenuItemResource>& items) {
          for (const auto& item : items) {
            if (item.IsPopup())
              walk(item.items);
            else if (!item.IsSeparator())
              out.push_back(&item);
          }
        };
    walk(Table().menus.at(IDR_MAINFRAME).items);
    return out;
  }

  static std::set<UINT> MenuIds() {
    std::set<UINT> ids;
    for (const auto* item : MenuCommands()) ids.insert(item->nID);
    return ids;
  }

  static std::vector<UINT> ToolbarButtons() {
    std::vector<UINT> ids;
    for (UINT id : Table().toolbars.at(IDR_MAINFRAME).items)
      if (id != ID_SEPARATOR) ids.push_back(id);
    return ids;
  }
};

TEST_F(Catalogue, EveryToolbarButtonRepeatsAMenuItem) {
  const std::set<UINT> menu = MenuIds();
  for (UINT id : ToolbarButtons()) EXPECT_TRUE(menu.count(id)) << "button " << std::hex << id;

  // About and Input Scale are the last two buttons, after the third separator.
  const auto& items = Table().toolbars.at(IDR_MAINFRAME).items;
  ASSERT_EQ(items.size(), 12u);
  EXPECT_EQ(std::count(items.begin(), items.end(), ID_SEPARATOR), 3);
  EXPECT_EQ(items[9], static_cast<UINT>(ID_SEPARATOR));
  EXPECT_EQ(items[10], static_cast<UINT>(ID_APP_ABOUT));
  EXPECT_EQ(items[11], static_cast<UINT>(ID_ACTION_INPUTSCALE));
}

TEST_F(Catalogue, EveryReachableCommandHasItsPromptAndTooltip) {
  std::set<UINT> reached = MenuIds();
  for (const auto& accel : Table().accelerators.at(IDR_MAINFRAME)) reached.insert(accel.cmd);
  for (UINT id : ToolbarButtons()) reached.insert(id);

  for (UINT id : reached) {
    SCOPED_TRACE(testing::Message() << "command 0x" << std::hex << id);
    EXPECT_FALSE(AfxLoadPrompt(id).IsEmpty());
    // Only the recent-file entries go without a tooltip: they never sit on the toolbar.
    if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST)
      EXPECT_TRUE(AfxLoadToolTip(id).IsEmpty());
    else
      EXPECT_FALSE(AfxLoadToolTip(id).IsEmpty());
  }
  // The placeholder stands for all sixteen recent files, and each says the same.
  for (UINT id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id)
    EXPECT_EQ(AfxLoadString(id), "Open this document");
}

TEST_F(Catalogue, AcceleratorsAreFourteenDistinctKeys) {
  const auto& table = Table().accelerators.at(IDR_MAINFRAME);
  EXPECT_EQ(table.size(), 14u);
  std::set<std::pair<int, int>> keys;
  for (const auto& accel : table) {
    EXPECT_TRUE(accel.fVirt & FVIRTKEY);
    EXPECT_FALSE(AfxAccelKeySequence(accel).isEmpty()) << "key 0x" << std::hex << accel.key;
    const int modifiers = accel.fVirt & (FCONTROL | FSHIFT | FALT);
    EXPECT_TRUE(keys.insert({modifiers, accel.key}).second)
        << AfxAccelKeySequence(accel).toString().toStdString() << " is bound twice";
  }
}

TEST_F(Catalogue, ShortcutShownInAMenuIsBoundToThatItemsCommand) {
  int shown = 0;
  for (const auto* item : MenuCommands()) {
    const std::string text = AfxMenuShortcutText(item->text);
    if (text.empty()) continue;
    ++shown;
    const QKeySequence advertised = QKeySequence::fromString(QString::fromStdString(text),
                                                             QKeySequence::PortableText);
    const auto bound = AfxAccelKeysFor(IDR_MAINFRAME, item->nID);
    EXPECT_NE(std::find(bound.begin(), bound.end(), advertised), bound.end())
        << item->text << " shows a key that does not run it";
  }
  EXPECT_EQ(shown, 8);  // New, Open, Save, Print, Undo, Cut, Copy, Paste
}

TEST_F(Catalogue, MenusAreWellFormedAndMnemonicsUnique) {
  std::function<void(const std::string&, const std::vector<CMenuItemResource>&)> check =
      [&](const std::string& where, const std::vector<CMenuItemResource>& items) {
        SCOPED_TRACE(where);
        ASSERT_FALSE(items.empty());
        EXPECT_FALSE(items.front().IsSeparator());
        EXPECT_FALSE(items.back().IsSeparator());
        std::map<char, std::string> seen;
        for (std::size_t i = 0; i < items.size(); ++i) {
          const auto& item = items[i];
          if (item.IsSeparator()) {
            EXPECT_FALSE(items[i - 1].IsSeparator()) << "two separators in a row";
            continue;
          }
          if (!item.IsPopup()) { EXPECT_NE(item.nID, 0u) << item.text; }
          if (char m = AfxMenuMnemonic(item.text)) {
            auto [it, fresh] = seen.emplace(m, item.text);
            EXPECT_TRUE(fresh) << item.text << " and " << it->second << " share '" << m << "'";
          }
          if (item.IsPopup()) check(item.text, item.items);
        }
      };
  check("menu bar", Table().menus.at(IDR_MAINFRAME).items);

  // The Action menu and its one item have no mnemonic.
  const auto& bar = Table().menus.at(IDR_MAINFRAME).items;
  auto action = std::find_if(bar.begin(), bar.end(), [](const auto& p) { return p.text == "Action"; });
  ASSERT_NE(action, bar.end());
  EXPECT_EQ(AfxMenuMnemonic(action->text), 0);
  ASSERT_EQ(action->items.size(), 1u);
  EXPECT_EQ(AfxMenuMnemonic(action->items[0].text), 0);
  EXPECT_EQ(action->items[0].nID, static_cast<UINT>(ID_ACTION_INPUTSCALE));

  // The recent-file placeholder starts grayed; the framework fills it in.
  bool placeholder = false;
  for (const auto* item : MenuCommands())
    if (item->nID == ID_FILE_MRU_FILE1) placeholder = (item->flags & MF_GRAYED) != 0;
  EXPECT_TRUE(placeholder);
}

TEST_F(Catalogue, ToolbarBitmapHoldsNineFacesInSixteenColours) {
  const QImage strip = AfxLoadBitmap(IDR_MAINFRAME);
  ASSERT_FALSE(strip.isNull());
  const auto& bar = Table().toolbars.at(IDR_MAINFRAME);
  EXPECT_EQ(bar.buttonWidth, 16);
  EXPECT_EQ(bar.buttonHeight, 15);
  EXPECT_EQ(strip.size(), QSize(144, 15));
  EXPECT_EQ(strip.width(), static_cast<int>(ToolbarButtons().size()) * bar.buttonWidth);

  std::set<QRgb> colours;
  for (int y = 0; y < strip.height(); ++y)
    for (int x = 0; x < strip.width(); ++x) colours.insert(strip.pixel(x, y));
  EXPECT_LE(colours.size(), 16u);
  EXPECT_TRUE(colours.count(qRgb(192, 192, 192))) << "no button-face grey to show through";

  // Each face draws something of its own: enough opaque pixels, and no two faces alike.
  const auto faces = AfxLoadToolBarFaceImages(IDR_MAINFRAME);
  ASSERT_EQ(faces.size(), 9u);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    int drawn = 0;
    for (int y = 0; y < faces[i].height(); ++y)
      for (int x = 0; x < faces[i].width(); ++x) drawn += qAlpha(faces[i].pixel(x, y)) != 0;
    EXPECT_GE(drawn, 30) << "face " << i << " is nearly blank";
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(faces[i], faces[j]) << "faces " << j << ", " << i;
  }
}

TEST_F(Catalogue, StringTableIsComplete) {
  EXPECT_EQ(Table().strings.size(), 83u);
  EXPECT_EQ(AfxLoadString(AFX_IDS_APP_TITLE), "tonvista");
  EXPECT_EQ(AfxLoadString(AFX_IDS_IDLEMESSAGE), "Ready");
  EXPECT_EQ(AfxLoadDocString(IDR_MAINFRAME, CDocStringField::windowTitle), AfxLoadString(AFX_IDS_APP_TITLE));
  // A command string is a prompt and at most one tooltip, neither empty when present.
  for (const auto& [id, text] : Table().strings) {
    if (id == IDR_MAINFRAME) continue;
    if (text.find("%1") != std::string::npos) continue;  // a message's template, not a command's words
    SCOPED_TRACE(testing::Message() << "string 0x" << std::hex << id);
    EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 1);
    EXPECT_FALSE(AfxLoadPrompt(id).IsEmpty());
    if (text.find('\n') != std::string::npos) { EXPECT_FALSE(AfxLoadToolTip(id).IsEmpty()); }
  }
  // The status bar's three indicators have their names.
  EXPECT_EQ(AfxLoadString(ID_INDICATOR_CAPS), "CAP");
  EXPECT_EQ(AfxLoadString(ID_INDICATOR_NUM), "NUM");
  EXPECT_EQ(AfxLoadString(ID_INDICATOR_SCRL), "SCRL");
}

TEST_F(Catalogue, DialogControlsLieInsideAndFollowTheirRoles) {
  for (UINT dialogId : {IDD_INPUTSCALE, IDD_ABOUTBOX}) {
    const CDialogResource& d = Table().dialogs.at(dialogId);
    SCOPED_TRACE(d.caption);
    EXPECT_TRUE(d.style & DS_SETFONT);
    EXPECT_TRUE(d.style & DS_MODALFRAME);
    EXPECT_EQ(d.faceName, "MS Sans Serif");

    std::set<int> ids;
    int defaults = 0;
    const CDialogItemResource* firstTabStop = nullptr;
    for (const auto& c : d.items) {
      SCOPED_TRACE(c.text);
      EXPECT_GE(c.x, 0);
      EXPECT_GE(c.y, 0);
      EXPECT_GT(c.cx, 0);
      EXPECT_GT(c.cy, 0);
      EXPECT_LE(c.x + c.cx, d.cx);
      EXPECT_LE(c.y + c.cy, d.cy);
      if (c.nID != IDC_STATIC) { EXPECT_TRUE(ids.insert(c.nID).second) << "id used twice"; }
      const bool pressable = c.kind == CDialogItemKind::PushButton || c.kind == CDialogItemKind::CheckBox;
      EXPECT_EQ((c.style & WS_TABSTOP) != 0, pressable) << "only buttons and boxes take the focus";
      if (pressable && !firstTabStop) firstTabStop = &c;
      if (c.kind == CDialogItemKind::PushButton && (c.style & 0xF) == BS_DEFPUSHBUTTON) {
        ++defaults;
        EXPECT_EQ(c.nID, IDOK);
      }
      if (c.kind == CDialogItemKind::CheckBox) { EXPECT_EQ(c.style & 0xF, BS_AUTOCHECKBOX); }
      if (c.kind == CDialogItemKind::Icon) { EXPECT_TRUE(Table().icons.count(c.iconId)); }
    }
    EXPECT_EQ(defaults, 1) << "Enter presses exactly one button";
    ASSERT_NE(firstTabStop, nullptr);
    EXPECT_EQ(firstTabStop->nID, IDOK) << "the dialog opens with the focus on OK";
  }

  // The Input Scale dialog has a box for each of the twelve notes and the two preferences.
  const CDialogResource& input = Table().dialogs.at(IDD_INPUTSCALE);
  std::set<int> boxes;
  for (const auto& c : input.items)
    if (c.kind == CDialogItemKind::CheckBox) boxes.insert(c.nID);
  std::set<int> expected;
  for (int id = IDC_NOTE_C; id <= IDC_PREFER_FLATS; ++id)
    if (id != 1011) expected.insert(id);
  EXPECT_EQ(boxes, expected);
}

TEST_F(Catalogue, AboutBoxAndVersionBlockShareTheirFacts) {
  const CVersionResource& v = Table().version;
  const CDialogResource& about = Table().dialogs.at(IDD_ABOUTBOX);
  auto shows = [&](const std::string& text) {
    return std::any_of(about.items.begin(), about.items.end(), [&](const auto& c) { return c.text == text; });
  };
  // The box shows the home page the version data names, without its scheme.
  const std::string scheme = "https://";
  ASSERT_EQ(v.homePage.compare(0, scheme.size(), scheme), 0);
  EXPECT_TRUE(shows(v.homePage.substr(scheme.size())));
  // Its copyright and credit lines, read together, are the version block's copyright.
  EXPECT_EQ(v.Value("LegalCopyright"), std::string(TONVISTA_COPYRIGHT_YEAR) + " " + TONVISTA_AUTHORS);
  EXPECT_TRUE(shows(TONVISTA_COPYRIGHT_YEAR));
  EXPECT_TRUE(shows(TONVISTA_AUTHORS));
  // The version is spelt the same in numbers and in both strings.
  EXPECT_EQ(v.FileVersionText(), TONVISTA_VERSION_DOTTED);
  EXPECT_TRUE(std::equal(std::begin(v.fileVersion), std::end(v.fileVersion), std::begin(v.productVersion)));
  EXPECT_EQ(v.Value("FileVersion"), TONVISTA_VERSION_COMMAS);
  EXPECT_EQ(v.Value("ProductVersion"), TONVISTA_VERSION_COMMAS);
  // The About box's wording processes no "&" as a mnemonic except where the template says so.
  for (const auto& c : about.items) EXPECT_EQ(c.text.find('&'), std::string::npos) << c.text;
}

}  // namespace
