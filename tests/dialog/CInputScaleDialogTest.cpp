// The Input Scale dialog with the program's own template: what each visit shows, what OK, Cancel
// and Clear leave in the members, and the keyboard.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "input/CInputScaleDialog.h"
#include "DialogTestSupport.h"
#include "res/TonvistaResources.h"

namespace {

// Opens the Input Scale dialog repeatedly, works its boxes and buttons from inside the modal loop,
// and checks what is left afterwards. kBoxes ties each check box to the dialog member it fills and
// to its label, so one loop can cover the whole template. TickedBoxes reads the widgets while the
// dialog is up, and SetMembers reads the members of the dialog object. Both return ids in kBoxes
// order, so their results can be compared directly. A test that keeps one dialog object can
// therefore follow a selection from visit to visit.
struct Note {
  int id;
  // A pointer to member names the field, not one object's copy of it, so dlg.*n.member reads or
  // writes that field in whichever dialog is at hand.
  int CInputScaleDialog::*member;
  const char* label;
};

// Screen order: three columns of four from C, then the two preferences.
const Note kBoxes[] = {
    {IDC_NOTE_C, &CInputScaleDialog::m_noteC, "B#/C"},
    {IDC_NOTE_CSHARP, &CInputScaleDialog::m_noteCSharp, "C#/Db"},
    {IDC_NOTE_D, &CInputScaleDialog::m_noteD, "D"},
    {IDC_NOTE_DSHARP, &CInputScaleDialog::m_noteDSharp, "D#/Eb"},
    {IDC_NOTE_E, &CInputScaleDialog::m_noteE, "E/Fb"},
    {IDC_NOTE_F, &CInputScaleDialog::m_noteF, "E#/F"},
    {IDC_NOTE_FSHARP, &CInputScaleDialog::m_noteFSharp, "F#/Gb"},
    {IDC_NOTE_G, &CInputScaleDialog::m_noteG, "G"},
    {IDC_NOTE_GSHARP, &CInputScaleDialog::m_noteGSharp, "G#/Ab"},
    {IDC_NOTE_A, &CInputScaleDialog::m_noteA, "A"},
    {IDC_NOTE_ASHARP, &CInputScaleDialog::m_noteASharp, "A#/Bb"},
    {IDC_NOTE_B, &CInputScaleDialog::m_noteB, "B/Cb"},
    {IDC_PREFER_SHARPS, &CInputScaleDialog::m_preferSharps, "sharps"},
    {IDC_PREFER_FLATS, &CInputScaleDialog::m_preferFlats, "flats"},
};

class CInputScaleDialogTest : public ::testing::Test {
 protected:
  // Runs before each test, so the table is in place before any dialog opens, whichever test runs
  // first or alone.
  void SetUp() override { AfxSetResourceTable(&TonvistaResources()); }

  // The ids of the ticked boxes, in screen order.
  static std::vector<int> TickedBoxes(CDialog& d) {
    std::vector<int> ids;
    for (const Note& n : kBoxes) {
      if (Control<QCheckBox>(d, n.id)->isChecked()) ids.push_back(n.id);
    }
    return ids;
  }
  // The ids whose members are non-zero, in screen order.
  static std::vector<int> SetMembers(const CInputScaleDialog& dlg) {
    std::vector<int> ids;
    for (const Note& n : kBoxes) {
      if (dlg.*n.member) ids.push_back(n.id);
    }
    return ids;
  }
  // Sets the state instead of toggling it, so ticking a box that is already ticked changes
  // nothing.
  static void Tick(CDialog& d, std::initializer_list<int> ids, bool on = true) {
    for (int id : ids) Control<QCheckBox>(d, id)->setChecked(on);
  }
  // Reopens the dialog and reports which boxes it shows ticked.
  static std::vector<int> ShownOnNextVisit(CInputScaleDialog& dlg) {
    // Filled inside the modal loop and complete once RunModal returns. Leaving with Escape keeps
    // the look itself from changing the members.
    std::vector<int> shown;
    EXPECT_EQ(RunModal(dlg, [&](CDialog& d) {
                shown = TickedBoxes(d);
                Press(Qt::Key_Escape);
              }),
              IDCANCEL);
    return shown;
  }
};

TEST_F(CInputScaleDialogTest, FirstVisitShowsNothingTickedWithFocusOnOK) {
  CInputScaleDialog dlg;
  EXPECT_TRUE(SetMembers(dlg).empty());
  RunModal(dlg, [](CDialog& d) {
    EXPECT_EQ(d.GetWidget()->windowTitle(), "Input Scale");
    EXPECT_TRUE(TickedBoxes(d).empty());
    EXPECT_EQ(FocusedId(), IDOK);
    EXPECT_TRUE(Control<QPushButton>(d, IDOK)->isDefault());
    for (const Note& n : kBoxes) EXPECT_EQ(Control<QCheckBox>(d, n.id)->text(), n.label);
    Press(Qt::Key_Escape);
  });
}

TEST_F(CInputScaleDialogTest, EachBoxIsItsOwnMember) {
  for (const Note& n : kBoxes) {
    // A fresh dialog for each box: with a shared one, ticks from earlier rounds would hide a box
    // that writes to the wrong member.
    CInputScaleDialog dlg;
    RunModal(dlg, [&](CDialog& d) {
      Tick(d, {n.id});
      Press(Qt::Key_Return);
    });
    EXPECT_EQ(SetMembers(dlg), std::vector<int>{n.id}) << n.label;
    EXPECT_EQ(ShownOnNextVisit(dlg), std::vector<int>{n.id}) << n.label;
  }
}

TEST_F(CInputScaleDialogTest, OkKeepsTheSelectionForTheNextVisitCancelDoesNot) {
  CInputScaleDialog dlg;
  RunModal(dlg, [](CDialog& d) {
    Tick(d, {IDC_NOTE_C, IDC_NOTE_E, IDC_NOTE_G, IDC_PREFER_SHARPS, IDC_PREFER_FLATS});
    Control<QPushButton>(d, IDOK)->click();
  });
  const std::vector<int> ceg = {IDC_NOTE_C, IDC_NOTE_E, IDC_NOTE_G, IDC_PREFER_SHARPS, IDC_PREFER_FLATS};
  EXPECT_EQ(SetMembers(dlg), ceg) << "both preferences may be ticked together";
  EXPECT_EQ(ShownOnNextVisit(dlg), ceg);

  // Tick D and untick C, then leave every way but OK: the last OK's selection stays.
  std::function<void(CDialog&)> leave[] = {
      [](CDialog&) { Press(Qt::Key_Escape); },
      [](CDialog& d) { Control<QPushButton>(d, IDCANCEL)->click(); },
      [](CDialog& d) { d.GetWidget()->close(); },
  };
  // All three rounds use the same dialog, so a change that slipped through in one would also show
  // in the next.
  for (auto& how : leave) {
    // IDCANCEL also proves that the dialog closed by itself: one still open after how(d) would be
    // ended with kLeftOpen, -2.
    EXPECT_EQ(RunModal(dlg,
                       [&](CDialog& d) {
                         Tick(d, {IDC_NOTE_D});
                         Tick(d, {IDC_NOTE_C}, false);
                         how(d);
                       }),
              IDCANCEL);
    EXPECT_EQ(SetMembers(dlg), ceg);
    EXPECT_EQ(ShownOnNextVisit(dlg), ceg);
  }
}

TEST_F(CInputScaleDialogTest, ClearUnticksEverythingAtOnceEvenIfTheVisitIsCancelled) {
  CInputScaleDialog dlg;
  // Set directly in the members, so the first visit must load its ticks from them.
  for (const Note& n : kBoxes) dlg.*n.member = 1;
  int result = RunModal(dlg, [](CDialog& d) {
    EXPECT_EQ(TickedBoxes(d).size(), std::size(kBoxes));
    Control<QPushButton>(d, IDC_CLEAR)->click();
    EXPECT_TRUE(TickedBoxes(d).empty());
    EXPECT_TRUE(d.GetWidget()->isVisible()) << "Clear does not close the dialog";
    Press(Qt::Key_Escape);
  });
  EXPECT_EQ(result, IDCANCEL);
  // Clear reaches the members without OK, unlike the unticked C in the test above, which Cancel
  // threw away.
  EXPECT_TRUE(SetMembers(dlg).empty());
  EXPECT_TRUE(ShownOnNextVisit(dlg).empty());

  // Clear, then tick again and OK: the new ticks count.
  RunModal(dlg, [](CDialog& d) {
    Tick(d, {IDC_NOTE_A, IDC_NOTE_B});
    Control<QPushButton>(d, IDC_CLEAR)->click();
    Tick(d, {IDC_NOTE_F});
    Press(Qt::Key_Return);
  });
  EXPECT_EQ(SetMembers(dlg), std::vector<int>{IDC_NOTE_F});
}

TEST_F(CInputScaleDialogTest, TabVisitsTheTemplateOrderAndEnterPressesOkFromAnyBox) {
  CInputScaleDialog dlg;
  RunModal(dlg, [](CDialog&) {
    std::vector<int> order;
    // 18 stops: OK, Cancel, the 14 boxes, Clear, and OK again to show that Tab wraps round. The id
    // is noted before each Tab, so the first entry is the initial focus.
    for (int i = 0; i < 18; ++i) {
      order.push_back(FocusedId());
      Press(Qt::Key_Tab);
    }
    std::vector<int> expected = {IDOK, IDCANCEL};
    for (const Note& n : kBoxes) expected.push_back(n.id);
    expected.push_back(IDC_CLEAR);
    expected.push_back(IDOK);
    EXPECT_EQ(order, expected);
    Press(Qt::Key_Escape);
  });

  // Ticks pile up in the one dialog from round to round. That works because Space toggles, and
  // each round comes to a box that is still unticked.
  for (const Note& n : kBoxes) {
    int result = RunModal(dlg, [&](CDialog& d) {
      Control(d, n.id)->setFocus();
      Press(Qt::Key_Space);  // ticks the focused box
      Press(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK) << n.label;
    EXPECT_TRUE(dlg.*n.member) << n.label;
  }
}

// Keyboard only, as a musician would: F G A A#/Bb C D E/Fb, then Enter.
TEST_F(CInputScaleDialogTest, KeyboardOnlySelection) {
  CInputScaleDialog dlg;
  RunModal(dlg, [](CDialog&) {
    Press(Qt::Key_Tab);  // Cancel
    for (const Note& n : kBoxes) {
      Press(Qt::Key_Tab);
      // A failed ASSERT leaves only this lambda; the dialog is then still open, and
      // WhileDialogRuns ends it, so the test does not hang.
      ASSERT_EQ(FocusedId(), n.id);
      if (n.id == IDC_NOTE_F || n.id == IDC_NOTE_G || n.id == IDC_NOTE_A || n.id == IDC_NOTE_ASHARP ||
          n.id == IDC_NOTE_C || n.id == IDC_NOTE_D || n.id == IDC_NOTE_E) {
        Press(Qt::Key_Space);
      }
    }
    Press(Qt::Key_Return);
  });
  // Listed from C, not from F: SetMembers reports in screen order, whatever scale the notes form.
  EXPECT_EQ(SetMembers(dlg), (std::vector<int>{IDC_NOTE_C, IDC_NOTE_D, IDC_NOTE_E, IDC_NOTE_F, IDC_NOTE_G,
                                               IDC_NOTE_A, IDC_NOTE_ASHARP}));
}

}  // namespace
