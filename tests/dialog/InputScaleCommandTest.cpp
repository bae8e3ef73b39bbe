// Action > Input Scale on a real document and view: what OK writes, what Cancel leaves alone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include "textview/TextEditView.h"
#include <QPushButton>
#include <QTest>

#include "analysis/AnalysisReport.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"
#include "DialogTestSupport.h"
#include "res/TonvistaResources.h"

namespace {

class InputScaleCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxSetResourceTable(&TonvistaResources());
    m_doc = new CTonvistaDoc;
    m_doc->m_bAutoDelete = FALSE;
    m_view = new CTonvistaView;
    ASSERT_TRUE(m_view->Create(&m_host, AFX_WS_DEFAULT_VIEW, m_doc));
    m_view->OnInitialUpdate();
    m_host.resize(600, 400);
    m_host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_host));
  }
  void TearDown() override {
    delete m_view->GetWidget();  // the view deletes itself with its window
    delete m_doc;
  }

  // Sends the command as the menu would, with `drive` working the dialog. The dialog is one
  // object for the whole program, so each drive says what it ticks from a cleared state.
  void InputScale(const std::function<void(CDialog&)>& drive) {
    WhileDialogRuns(drive, [this] {
      EXPECT_TRUE(m_view->OnCmdMsg(ID_ACTION_INPUTSCALE, CN_COMMAND, nullptr, nullptr));
    });
  }
  static std::function<void(CDialog&)> Choose(std::vector<int> ids, Qt::Key close = Qt::Key_Return) {
    return [ids, close](CDialog& d) {
      Control<QPushButton>(d, IDC_CLEAR)->click();
      for (int id : ids) Control<QCheckBox>(d, id)->setChecked(true);
      Press(close);
    };
  }
  std::string Text() const {
    CString text;
    m_view->GetWindowText(text);
    return text.str();
  }

  QWidget m_host;
  CTonvistaDoc* m_doc = nullptr;
  CTonvistaView* m_view = nullptr;
};

TEST_F(InputScaleCommandTest, EachNoteIsItsPitchClass) {
  const std::pair<int, PitchClassSet> notes[] = {
      {IDC_NOTE_C, 0x001},      {IDC_NOTE_CSHARP, 0x002}, {IDC_NOTE_D, 0x004},      {IDC_NOTE_DSHARP, 0x008},
      {IDC_NOTE_E, 0x010},      {IDC_NOTE_F, 0x020},      {IDC_NOTE_FSHARP, 0x040}, {IDC_NOTE_G, 0x080},
      {IDC_NOTE_GSHARP, 0x100}, {IDC_NOTE_A, 0x200},      {IDC_NOTE_ASHARP, 0x400}, {IDC_NOTE_B, 0x800},
  };
  for (auto [id, bit] : notes) {
    InputScale(Choose({id}));
    EXPECT_EQ(Text(), BuildAnalysisReport(bit, 0)) << id;
  }
}

TEST_F(InputScaleCommandTest, PreferencesGiveTheOverride) {
  const std::vector<int> fMajor = {IDC_NOTE_F, IDC_NOTE_G, IDC_NOTE_A, IDC_NOTE_ASHARP,
                                   IDC_NOTE_C, IDC_NOTE_D, IDC_NOTE_E};
  constexpr PitchClassSet kFMajor = 0x020 | 0x080 | 0x200 | 0x400 | 0x001 | 0x004 | 0x010;
  auto with = [&](std::vector<int> extra) {
    std::vector<int> ids = fMajor;
    ids.insert(ids.end(), extra.begin(), extra.end());
    return ids;
  };
  struct Case {
    const char* what;
    std::vector<int> ids;
    Accidental override;
    const char* spelled;  // the name of A sharp / B flat the report must use
  } cases[] = {
      {"neither", fMajor, 0, " Bb"},  // automatic: flats, since A#/Bb is in the scale
      {"sharps only", with({IDC_PREFER_SHARPS}), '#', " A#"},
      {"flats only", with({IDC_PREFER_FLATS}), 'b', " Bb"},
      {"both: automatic", with({IDC_PREFER_SHARPS, IDC_PREFER_FLATS}), 0, " Bb"},
  };
  for (const Case& c : cases) {
    InputScale(Choose(c.ids));
    EXPECT_EQ(Text(), BuildAnalysisReport(kFMajor, c.override)) << c.what;
    EXPECT_NE(Text().find(c.spelled), std::string::npos) << c.what;
  }
  // Sharps forced on a scale the automatic rule spells with sharps, flats forced on one it
  // spells with flats: no difference either way, and both ticked still means automatic.
  InputScale(Choose({IDC_NOTE_CSHARP, IDC_PREFER_FLATS}));
  EXPECT_NE(Text().find(" Db"), std::string::npos);
  InputScale(Choose({IDC_NOTE_CSHARP, IDC_PREFER_FLATS, IDC_PREFER_SHARPS}));
  EXPECT_NE(Text().find(" C#"), std::string::npos);
}

TEST_F(InputScaleCommandTest, OkReplacesEverythingAndMarksModified) {
  m_view->SetWindowText("typed by the user\r\nsecond line");
  m_doc->SetModifiedFlag(FALSE);
  InputScale(Choose({}));  // nothing ticked: the empty set's report
  EXPECT_EQ(Text(), BuildAnalysisReport(0, 0));
  EXPECT_TRUE(m_doc->IsModified());

  // Twice with the same selection: the same text, still modified.
  InputScale(Choose({IDC_NOTE_C, IDC_NOTE_E, IDC_NOTE_G}));
  std::string first = Text();
  InputScale(Choose({IDC_NOTE_C, IDC_NOTE_E, IDC_NOTE_G}));
  EXPECT_EQ(Text(), first);
  EXPECT_EQ(first, BuildAnalysisReport(0x091, 0));
  EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(InputScaleCommandTest, OneUndoBringsBackTheTextTheReportReplaced) {
  // A file's text (LF lines, one CR LF, a Windows-1252 byte, a long line held in pieces) with
  // the user's typing on top: Undo must give back exactly these bytes, line ends included.
  const QByteArray file = "first\nsecond\r\ncaf\xe9\n" + QByteArray(20000, 'x') + "\nlast";
  m_view->SetTextBytes(file);
  m_doc->SetModifiedFlag(FALSE);
  TextEditView* edit = m_view->GetEditCtrl();
  edit->SetCursorPosition(edit->Model().Text().Length());
  QTest::keyClicks(edit, "typed");
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClicks(edit, "more");
  const QByteArray before = m_view->GetTextBytes();
  ASSERT_TRUE(before == file + "typed\nmore");

  InputScale(Choose({IDC_NOTE_C, IDC_NOTE_E, IDC_NOTE_G}));
  const std::string report = BuildAnalysisReport(0x091, 0);
  EXPECT_EQ(m_view->GetTextBytes().toStdString(), report);  // the report's own CR LF ends

  ASSERT_TRUE(m_view->OnCmdMsg(ID_EDIT_UNDO, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(m_view->GetTextBytes() == before) << m_view->GetTextBytes().left(80).toStdString();
  EXPECT_TRUE(m_doc->IsModified());

  // Redo puts the report back whole, and a second report over it is undone the same way.
  edit->Redo();
  EXPECT_EQ(m_view->GetTextBytes().toStdString(), report);
  InputScale(Choose({IDC_NOTE_D}));
  ASSERT_TRUE(m_view->OnCmdMsg(ID_EDIT_UNDO, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(m_view->GetTextBytes().toStdString(), report);
  ASSERT_TRUE(m_view->OnCmdMsg(ID_EDIT_UNDO, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(m_view->GetTextBytes() == before) << m_view->GetTextBytes().left(80).toStdString();
}

TEST_F(InputScaleCommandTest, CancelLeavesTextAndModifiedFlagAlone) {
  for (BOOL modified : {FALSE, TRUE}) {
    m_view->SetWindowText("my own notes\r\n");
    m_doc->SetModifiedFlag(modified);
    InputScale(Choose({IDC_NOTE_D}, Qt::Key_Escape));
    InputScale([](CDialog& d) {
      Control<QCheckBox>(d, IDC_NOTE_A)->setChecked(true);
      d.GetWidget()->close();
    });
    InputScale([](CDialog& d) { Control<QPushButton>(d, IDCANCEL)->click(); });
    EXPECT_EQ(Text(), "my own notes\r\n");
    EXPECT_EQ(m_doc->IsModified(), modified);
  }
}

TEST_F(InputScaleCommandTest, NextVisitOpensWithTheLastOkSelectionAndNoWindowStaysBehind) {
  InputScale(Choose({IDC_NOTE_C, IDC_NOTE_E, IDC_NOTE_G}));
  InputScale([](CDialog& d) {  // tick D, then Cancel
    Control<QCheckBox>(d, IDC_NOTE_D)->setChecked(true);
    Press(Qt::Key_Escape);
  });
  std::vector<int> ticked;
  InputScale([&](CDialog& d) {
    for (int id = IDC_NOTE_C; id <= IDC_PREFER_FLATS; ++id) {
      if (d.GetDlgItem(id) && Control<QCheckBox>(d, id)->isChecked()) ticked.push_back(id);
    }
    Press(Qt::Key_Escape);
  });
  EXPECT_EQ(ticked, (std::vector<int>{IDC_NOTE_C, IDC_NOTE_E, IDC_NOTE_G}));
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<QDialog*>(w), nullptr);
}

}  // namespace
