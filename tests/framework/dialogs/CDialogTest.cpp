// The framework's modal dialog: built from a template when it runs, gone when it returns; layout
// in dialog units, the keys a user expects, data exchange and button commands.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "framework/core/AfxRes.h"
#include "framework/dialogs/CDataExchange.h"
#include "framework/dialogs/CDialog.h"
#include "DialogTestSupport.h"

namespace {

// Runs real modal dialogs from templates in a resource table and drives them while they are up.
// The fixture installs the table before each test and removes it afterwards. A test builds a
// TestDialog and gives RunModal a callback, which inspects controls, presses keys and ends the
// dialog; the returned id and the dialog's members are checked after that. Members reach the check
// boxes when a run starts and come back when it ends with OK, so most checks compare the two
// sides.
constexpr UINT kDialog = 500;
constexpr UINT kMissing = 501;
constexpr UINT kLabels = 502;
constexpr UINT kCramped = 503;
constexpr UINT kIcon = 7;
// kUnmapped must not appear in a template: the failed exchange depends on there being no such
// control.
constexpr int kFirst = 1100, kSecond = 1101, kThird = 1102, kApply = 1103, kUnmapped = 1199;

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// Positions and the fixed 40 by 14 size are dialog units, not pixels. BS_PUSHBUTTON is zero, so
// adding BS_DEFPUSHBUTTON through extra turns the item into the default button.
CDialogItemResource Button(int id, const char* text, int x, int y, DWORD extra = 0) {
  return {CDialogItemKind::PushButton, id, text, x, y, 40, 14, WS_TABSTOP | BS_PUSHBUTTON | extra};
}
// Unlike the extra flags of the other two helpers, style replaces the default. A caller can thus
// leave out WS_TABSTOP, as the third box does.
CDialogItemResource Box(int id, const char* text, int x, int y, DWORD style = WS_TABSTOP | BS_AUTOCHECKBOX) {
  return {CDialogItemKind::CheckBox, id, text, x, y, 50, 10, style};
}
// The default id of -1 marks a text that no test looks up. Pass a real id when the label has to be
// found.
CDialogItemResource Text(const char* text, int x, int y, int cx, DWORD extra = 0, int id = -1) {
  return {CDialogItemKind::Static, id, text, x, y, cx, 8, SS_LEFT | WS_GROUP | extra};
}

// OK deliberately comes first in the template, not first on screen: the tab order follows the
// template, the focus starts on the first tab stop.
CDialogResource TestTemplate(const char* face = "MS Sans Serif", int points = 10) {
  return {kDialogStyle,
          0,
          0,
          150,
          90,
          "Test Dialog",
          points,
          face,
          {
              Button(IDOK, "OK", 100, 70, BS_DEFPUSHBUTTON),
              Button(IDCANCEL, "Cancel", 10, 70),
              Text("Not a stop", 10, 2, 60),
              Box(kFirst, "First", 10, 10),
              Box(kSecond, "Second", 10, 22),
              Box(kThird, "Third", 10, 34, BS_AUTOCHECKBOX),  // no tab stop
              Button(kApply, "Apply", 55, 70),
          }};
}

// Nothing but the controls and one member per check box.
class TestDialog : public CDialog {
 public:
  explicit TestDialog(UINT id = kDialog, CWnd* parent = nullptr) : CDialog(id, parent) {}
  int first = 0, second = 0, third = 0;
  int applyClicks = 0, initCalls = 0;
  // Makes each later exchange ask for a control that the template does not have.
  bool exchangeUnmapped = false;
  bool endInInit = false;

  BOOL OnInitDialog() override {
    ++initCalls;
    BOOL focusDefault = CDialog::OnInitDialog();
    // Ending here, before the dialog is shown, must still make the run return IDCANCEL.
    if (endInInit) EndDialog(IDCANCEL);
    return focusDefault;
  }

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

 protected:
  // The same code serves both directions: pDX decides whether DDX_Check fills the box from the
  // member or the member from the box.
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kFirst, first);
    DDX_Check(pDX, kSecond, second);
    DDX_Check(pDX, kThird, third);
    int ignored = 0;
    // Comes last, so the three real boxes are exchanged before this one fails.
    if (exchangeUnmapped) DDX_Check(pDX, kUnmapped, ignored);
  }
  void OnApply() { ++applyClicks; }
  static const AFX_MSGMAP_ENTRY_OF<TestDialog> messageEntries[];
};

const AFX_MSGMAP_ENTRY_OF<TestDialog> TestDialog::messageEntries[] = {
    ON_BN_CLICKED<&TestDialog::OnApply>(kApply),
};
const AFX_MSGMAP TestDialog::messageMap = {&CDialog::messageMap, messageEntries};

class CDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_table.dialogs[kDialog] = TestTemplate();
    // The table is installed by address. Tests can add or replace templates in m_table afterwards,
    // and the next dialog sees them without another call.
    AfxSetResourceTable(&m_table);
  }
  // The table is a member of the fixture and dies with it, so the global pointer has to be cleared
  // first.
  void TearDown() override { AfxSetResourceTable(nullptr); }
  CResourceTable m_table;
};

bool Checked(CDialog& dlg, int id) { return Control<QCheckBox>(dlg, id)->isChecked(); }

TEST_F(CDialogTest, MissingTemplateOrRunningTwiceGivesMinusOne) {
  TestDialog missing(kMissing);
  // The template is looked up before anything is built, so a missing one leaves no widget and
  // OnInitDialog is not called.
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_EQ(missing.initCalls, 0);
  EXPECT_EQ(missing.GetWidget(), nullptr);

  TestDialog dlg;
  int nested = 0;
  EXPECT_EQ(RunModal(dlg, [&](CDialog& d) {
              // The refused call must not disturb the run in progress: the outer dialog still
              // takes Escape and returns IDCANCEL.
              nested = d.DoModal();  // the same object cannot run twice at once
              Press(Qt::Key_Escape);
            }),
            IDCANCEL);
  EXPECT_EQ(nested, -1);
}

TEST_F(CDialogTest, WidgetExistsOnlyWhileRunning) {
  TestDialog dlg;
  EXPECT_EQ(dlg.GetWidget(), nullptr);
  EXPECT_FALSE(dlg.UpdateData(FALSE));  // no controls to exchange with
  // A QPointer turns null when its object is destroyed. That lets the test prove the widgets are
  // gone without touching a dangling pointer.
  QPointer<QWidget> shown, control;
  for (int run = 0; run < 2; ++run) {  // the object can be run again
    EXPECT_EQ(RunModal(dlg,
                       [&](CDialog& d) {
                         shown = d.GetWidget();
                         control = d.GetDlgItem(kFirst)->GetWidget();
                         EXPECT_TRUE(shown->isVisible());
                         EXPECT_TRUE(shown->isModal());
                         EXPECT_EQ(shown->windowTitle(), "Test Dialog");
                         d.EndDialog(IDOK);
                       }),
              IDOK);
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(control.isNull());
    EXPECT_EQ(dlg.GetWidget(), nullptr);
    // The control wrappers go with the widgets, so a pointer from GetDlgItem must not be kept
    // beyond the run.
    EXPECT_EQ(dlg.GetDlgItem(kFirst), nullptr);
  }
  // OnInitDialog runs once per run, not once per object.
  EXPECT_EQ(dlg.initCalls, 2);

  dlg.endInInit = true;  // ended before it was ever shown
  // The callback belongs to a dialog that is up, so reaching it at all is the failure here.
  EXPECT_EQ(RunModal(dlg, [](CDialog&) { ADD_FAILURE() << "shown after EndDialog in OnInitDialog"; }), IDCANCEL);
  EXPECT_EQ(dlg.GetWidget(), nullptr);
}

TEST_F(CDialogTest, LaidOutInDialogUnitsOfItsFont) {
  const CDialogResource& tmpl = m_table.dialogs[kDialog];
  TestDialog dlg;
  RunModal(dlg, [&](CDialog& d) {
    QFontMetrics fm(d.GetWidget()->font());
    // The average letter width, rounded. Dividing the width of 52 letters by 26 gives twice the
    // average, and adding 1 before halving rounds it: 364 pixels give 14, then 15 / 2 = 7.
    int cx = (fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
    int cy = fm.height();
    // Four horizontal units make one average letter width and eight vertical units one line
    // height, each rounded to the nearest pixel. With cx 7, X(150) is 1052 / 4 = 263; with cy 16,
    // Y(90) is 1444 / 8 = 180.
    auto X = [cx](int v) { return (v * cx + 2) / 4; };
    auto Y = [cy](int v) { return (v * cy + 4) / 8; };
    EXPECT_EQ(d.GetWidget()->size(), QSize(X(150), Y(90)));
    EXPECT_EQ(d.GetWidget()->minimumSize(), d.GetWidget()->maximumSize()) << "a modal frame does not resize";
    for (const CDialogItemResource& item : tmpl.items) {
      // Plain texts share the id -1, so they cannot be looked up.
      if (item.nID == -1) continue;
      // Both edges are converted and the size is their difference. With cx 7, a box at 10 that is
      // 50 wide runs from X(10) = 18 to X(60) = 105, which is 87 pixels, while X(50) alone would
      // give 88. Converting the width by itself would be a pixel off.
      QRect expected(X(item.x), Y(item.y), X(item.x + item.cx) - X(item.x), Y(item.y + item.cy) - Y(item.y));
      EXPECT_EQ(d.GetDlgItem(item.nID)->GetWidget()->geometry(), expected) << item.text;
      EXPECT_EQ(d.GetDlgItem(item.nID)->GetWidget()->font(), d.GetWidget()->font()) << item.text;
    }
    d.EndDialog(IDCANCEL);
  });
}

// A text wider than its control (another font than the template was drawn for) grows into free
// room, and never over a neighbour.
TEST_F(CDialogTest, TooNarrowTextsGrowIntoFreeRoomOnly) {
  // Must stay wider than 20 units in whatever font the machine supplies, or there is nothing to
  // grow.
  const char* longText = "A label far too long for twenty units";
  m_table.dialogs[kCramped] = {kDialogStyle,
                               0,
                               0,
                               200,
                               60,
                               "Cramped",
                               8,
                               "MS Sans Serif",
                               {
                                   Text(longText, 5, 5, 20, 0, 11),      // free to its right
                                   Text(longText, 5, 20, 20, 0, 12),     // a box right beside it
                                   Box(kFirst, "Beside", 26, 20),
                                   {CDialogItemKind::CheckBox, kSecond, "A box with a long label", 5, 35, 20, 10,
                                    WS_TABSTOP | BS_AUTOCHECKBOX},
                                   Button(IDOK, "OK", 150, 40, BS_DEFPUSHBUTTON),
                               }};
  TestDialog dlg(kCramped);
  RunModal(dlg, [&](CDialog& d) {
    QLabel* free = Control<QLabel>(d, 11);
    QLabel* hemmed = Control<QLabel>(d, 12);
    EXPECT_GE(free->width(), free->fontMetrics().horizontalAdvance(longText));
    EXPECT_EQ(free->height(), hemmed->height()) << "one line wide needs no more height";
    // The label ends at unit 25 and the box begins at 26, so widening by more than that single
    // unit would cover it.
    EXPECT_FALSE(hemmed->geometry().intersects(Control(d, kFirst)->geometry()));
    EXPECT_LT(hemmed->width(), free->width());
    // The label ends at unit 28 and the next box starts at 35. The 7 units between them are less
    // than another line of 8.
    EXPECT_EQ(hemmed->height(), free->height()) << "no room below either: it keeps its size";
    QCheckBox* box = Control<QCheckBox>(d, kSecond);
    // The size hint covers the tick square as well as the text, so measuring the text alone would
    // not be enough.
    EXPECT_GE(box->width(), box->sizeHint().width());
    // The dialog's own edge limits growth as well as the neighbours do.
    for (QWidget* w : d.GetWidget()->findChildren<QWidget*>()) {
      EXPECT_TRUE(d.GetWidget()->rect().contains(w->geometry()));
    }
    d.EndDialog(IDCANCEL);
  });
}

TEST_F(CDialogTest, FontFallsBackToTheDesktopsAtTheTemplatesSize) {
  // Some family this machine really has, for the case where the template's face is used as it
  // stands.
  const QString present = QFontDatabase::families().value(0);
  ASSERT_FALSE(present.isEmpty());
  struct Case {
    std::string face;
    int points;
    QString family;
  } cases[] = {
      {"MS Sans Serif", 10, QApplication::font().family()},
      {"No Such Face 12345", 8, QApplication::font().family()},
      {present.toStdString(), 12, present},
  };
  // With the face installed, the first case would get it and prove nothing about the fallback, so
  // the test stops here.
  ASSERT_FALSE(QFontDatabase::hasFamily("MS Sans Serif")) << "this machine has the face; the fallback is untested";
  for (const Case& c : cases) {
    // The font is read from the template when the dialog is built, so each case replaces the
    // template and uses a new dialog.
    m_table.dialogs[kDialog] = TestTemplate(c.face.c_str(), c.points);
    TestDialog dlg;
    RunModal(dlg, [&](CDialog& d) {
      EXPECT_EQ(d.GetWidget()->font().family(), c.family) << c.face;
      EXPECT_EQ(d.GetWidget()->font().pointSize(), c.points) << c.face;
      d.EndDialog(IDCANCEL);
    });
  }
}

TEST_F(CDialogTest, CentredOverItsOwnerWhichGetsTheKeyboardBack) {
  QWidget ownerWidget;
  ownerWidget.setGeometry(40, 60, 700, 500);
  ownerWidget.show();
  CWnd owner;
  owner.Attach(&ownerWidget);
  for (CWnd* parent : {&owner, static_cast<CWnd*>(nullptr)}) {  // no parent: the active window
    // The round without a parent takes the active window as owner, so the owner has to be active
    // before the dialog starts. The wait is needed because activation arrives later, through the
    // window system.
    ownerWidget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ownerWidget));
    TestDialog dlg(kDialog, parent);
    RunModal(dlg, [&](CDialog& d) {
      // Centres are whole pixels, so rounding in both frames can shift them slightly; a total of 2
      // is allowed.
      QPoint offset = d.GetWidget()->frameGeometry().center() - ownerWidget.frameGeometry().center();
      EXPECT_LE(offset.manhattanLength(), 2) << (parent ? "parent" : "active window");
      EXPECT_EQ(d.GetWidget()->parentWidget(), &ownerWidget);
      d.EndDialog(IDCANCEL);
    });
    // Activation returns some time after the dialog has gone, so this polls for up to ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &ownerWidget; }, 10000))
        << "the owner has the keyboard back";
  }
  // The widget is a local of this test, not the wrapper's to destroy, so the two are parted before
  // either goes out of scope.
  owner.Detach();
}

TEST_F(CDialogTest, FocusStartsOnTheFirstTabStopAndTabFollowsTheTemplate) {
  TestDialog dlg;
  RunModal(dlg, [](CDialog&) {
    EXPECT_EQ(FocusedId(), IDOK);
    std::vector<int> forward, backward;
    // The template has five tab stops, so five presses make exactly one full round and end on OK
    // again.
    for (int i = 0; i < 5; ++i) {
      Press(Qt::Key_Tab);
      forward.push_back(FocusedId());
    }
    for (int i = 0; i < 5; ++i) {
      // Qt reports Shift+Tab as a key of its own, Backtab, with the Shift modifier still set.
      Press(Qt::Key_Backtab, Qt::ShiftModifier);
      backward.push_back(FocusedId());
    }
    // The static and the box without a tab stop are skipped; the order wraps round.
    EXPECT_EQ(forward, (std::vector<int>{IDCANCEL, kFirst, kSecond, kApply, IDOK}));
    EXPECT_EQ(backward, (std::vector<int>{kApply, kSecond, kFirst, IDCANCEL, IDOK}));
    Press(Qt::Key_Escape);
  });
}

// Which key ends the dialog how, from where the focus is.
TEST_F(CDialogTest, KeysAndCloseBox) {
  struct Case {
    const char* what;
    int focus;  // control to focus first, 0 to leave it
    std::function<void(CDialog&)> act;
    int result;
    int first;  // the member after the run: stored only on OK
  } cases[] = {
      {"Enter on a check box", kFirst, [](CDialog&) { Press(Qt::Key_Return); }, IDOK, 1},
      {"keypad Enter on a check box", kSecond, [](CDialog&) { Press(Qt::Key_Enter, Qt::KeypadModifier); }, IDOK, 1},
      {"Enter on OK", 0, [](CDialog&) { Press(Qt::Key_Return); }, IDOK, 1},
      {"Space on OK", 0, [](CDialog&) { Press(Qt::Key_Space); }, IDOK, 1},
      {"Enter on the focused Cancel", IDCANCEL, [](CDialog&) { Press(Qt::Key_Return); }, IDCANCEL, 0},
      {"Escape on a check box", kFirst, [](CDialog&) { Press(Qt::Key_Escape); }, IDCANCEL, 0},
      {"Escape on OK", 0, [](CDialog&) { Press(Qt::Key_Escape); }, IDCANCEL, 0},
      {"close box", kFirst, [](CDialog& d) { d.GetWidget()->close(); }, IDCANCEL, 0},
      {"click Cancel", 0, [](CDialog& d) { Control<QPushButton>(d, IDCANCEL)->click(); }, IDCANCEL, 0},
  };
  for (const Case& c : cases) {
    TestDialog dlg;
    int result = RunModal(dlg, [&](CDialog& d) {
      // Only the box is ticked; the member is still 0. A 1 after the run therefore proves that the
      // data was stored, and a 0 that it was not.
      Control<QCheckBox>(d, kFirst)->setChecked(true);
      // With 0 the focus stays where the dialog put it, on OK, which the Space and Enter cases for
      // that button need.
      if (c.focus) Control(d, c.focus)->setFocus();
      c.act(d);
    });
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(dlg.first, c.first) << c.what;
  }
}

TEST_F(CDialogTest, SpaceTogglesTheFocusedBoxAndClicksRouteThroughTheMap) {
  TestDialog dlg;
  int result = RunModal(dlg, [](CDialog& d) {
    // From OK the first Tab goes to Cancel and the second to the first check box.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedId(), kFirst);
    Press(Qt::Key_Space);
    EXPECT_TRUE(Checked(d, kFirst));
    Control<QPushButton>(d, kApply)->click();
    Control<QPushButton>(d, kApply)->setFocus();
    Press(Qt::Key_Return);  // the focused push button takes Enter
    EXPECT_TRUE(d.GetWidget()->isVisible()) << "Apply has no business closing the dialog";
    Control<QPushButton>(d, IDOK)->click();
  });
  EXPECT_EQ(result, IDOK);
  // One click from the mouse path and one from Enter: both must arrive through the command map.
  EXPECT_EQ(dlg.applyClicks, 2);
  EXPECT_EQ(dlg.first, 1);
}

TEST_F(CDialogTest, DataExchangeBothWays) {
  TestDialog dlg;
  dlg.first = 1;
  dlg.second = 7;  // any non-zero value is ticked
  int result = RunModal(dlg, [](CDialog& d) {
    EXPECT_TRUE(Checked(d, kFirst));
    EXPECT_TRUE(Checked(d, kSecond));
    EXPECT_FALSE(Checked(d, kThird));
    EXPECT_EQ(d.IsDlgButtonChecked(kSecond), 1u);
    d.CheckDlgButton(kFirst, 0);
    d.CheckDlgButton(kThird, 1);
    Press(Qt::Key_Return);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dlg.first, 0);
  // The member held 7, but a box can only report ticked or not, so OK stores 1.
  EXPECT_EQ(dlg.second, 1);
  EXPECT_EQ(dlg.third, 1);

  // Cancel stores nothing, whatever the boxes show.
  result = RunModal(dlg, [](CDialog& d) {
    // The second run starts from what the first one stored: 0 for the first box and 1 for the
    // third.
    EXPECT_FALSE(Checked(d, kFirst));
    EXPECT_TRUE(Checked(d, kThird));
    d.CheckDlgButton(kFirst, 1);
    d.CheckDlgButton(kThird, 0);
    Press(Qt::Key_Escape);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(dlg.first, 0);
  EXPECT_EQ(dlg.third, 1);
}

TEST_F(CDialogTest, FailedExchangeKeepsTheDialogOpen) {
  TestDialog dlg;
  dlg.exchangeUnmapped = true;
  int result = RunModal(dlg, [](CDialog& d) {
    Control<QCheckBox>(d, kFirst)->setChecked(true);
    EXPECT_FALSE(d.UpdateData(TRUE));
    // Enter means OK, and OK has to store the data first. As that fails, the dialog stays up and
    // the user's input is not lost.
    Press(Qt::Key_Return);
    EXPECT_TRUE(d.GetWidget()->isVisible());
    Press(Qt::Key_Escape);  // Cancel still works
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(CDialogTest, LabelsMnemonicsAndIcons) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage image(32, 32, QImage::Format_ARGB32);
  // One colour throughout, so scaling the icon to its control cannot change the pixel checked
  // later.
  image.fill(Qt::red);
  QString iconPath = dir.filePath("icon.png");
  ASSERT_TRUE(image.save(iconPath));
  m_table.icons[kIcon] = iconPath.toStdString();
  m_table.dialogs[kLabels] = {kDialogStyle,
                              0,
                              0,
                              200,
                              100,
                              "Labels",
                              8,
                              "MS Sans Serif",
                              {
                                  {CDialogItemKind::Icon, 10, "", 5, 5, 20, 20, SS_ICON, kIcon},
                                  Text("Tom & Jerry <b>", 40, 5, 100, SS_NOPREFIX, 11),
                                  Text("Salt && pepper", 40, 15, 100, 0, 12),
                                  Text("&Name:", 40, 25, 40, 0, 13),
                                  Text("Not a stop", 40, 35, 40),
                                  Box(kFirst, "&Sharps", 40, 45),
                                  Button(IDOK, "OK", 150, 80, BS_DEFPUSHBUTTON),
                              }};
  TestDialog dlg(kLabels);
  RunModal(dlg, [&](CDialog& d) {
    // SS_NOPREFIX keeps the ampersand as a character, and plain text format keeps the tag from
    // being read as markup.
    EXPECT_EQ(Control<QLabel>(d, 11)->text(), "Tom & Jerry <b>");
    EXPECT_EQ(Control<QLabel>(d, 11)->textFormat(), Qt::PlainText);
    // Without SS_NOPREFIX a doubled ampersand stands for one and marks no mnemonic.
    EXPECT_EQ(Control<QLabel>(d, 12)->text(), "Salt & pepper");
    // A label cannot take the focus, so its mnemonic goes to the next tab stop in the template.
    // The static text between them is passed over.
    EXPECT_EQ(Control<QLabel>(d, 13)->buddy(), Control(d, kFirst));
    QPixmap pixmap = Control<QLabel>(d, 10)->pixmap();
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.toImage().pixelColor(16, 16), QColor(Qt::red));

    Press(Qt::Key_S, Qt::AltModifier);  // the check box's own mnemonic ticks it (animated)
    EXPECT_TRUE(QTest::qWaitFor([&] { return Checked(d, kFirst); }, 10000));
    // Moves the focus off the box first; otherwise the check after Alt+N would pass even if the
    // key did nothing.
    Control(d, IDOK)->setFocus();
    Press(Qt::Key_N, Qt::AltModifier);  // the label's moves the focus to the box
    EXPECT_EQ(FocusedId(), kFirst);
    Press(Qt::Key_Return);
  });
  // Still ticked, so Alt+N moved the focus without toggling the box, and Enter from there stored
  // it.
  EXPECT_EQ(dlg.first, 1);
}

}  // namespace
