// The About box with the program's own template, and the program's two dialogs showing every
// text whole in the fonts this machine has.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/CAboutBox.h"
#include "input/CInputScaleDialog.h"
#include "DialogTestSupport.h"
#include "res/TonvistaResources.h"

namespace {

// Dialogs find their templates through the global resource table, so it is pointed at the
// program's own before each test.
class CAboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { AfxSetResourceTable(&TonvistaResources()); }
};

// Labels without text, such as the one that holds the icon, are left out, so the count of texts is
// not disturbed by them.
std::vector<QString> LabelTexts(CDialog& d) {
  std::vector<QString> texts;
  for (QLabel* label : d.GetWidget()->findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) texts.push_back(label->text());
  }
  return texts;
}

TEST_F(CAboutBoxTest, ShowsIconNameVersionAndTerms) {
  CAboutBox box;
  RunModal(box, [](CDialog& d) {
    EXPECT_EQ(d.GetWidget()->windowTitle(), "About tonvista");
    EXPECT_EQ(FocusedId(), IDOK);
    std::vector<QString> texts = LabelTexts(d);
    for (const char* wanted : {"tonvista Version 1.2.0", "Terms of Use:"}) {
      EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
    }
    EXPECT_EQ(texts.size(), 7u) << "name, copyright, credit, address, terms heading, two paragraphs";
    // Counts labels that hold a picture; an icon that failed to load would leave none.
    int icons = 0;
    for (QLabel* label : d.GetWidget()->findChildren<QLabel*>()) {
      if (!label->pixmap().isNull()) ++icons;
    }
    EXPECT_EQ(icons, 1);
    // The callback has to end the dialog, and Return does so because OK has the focus.
    Press(Qt::Key_Return);
  });
}

// OK and Enter must report IDOK, Escape and the close box IDCANCEL, and after each the window must
// be gone.
TEST_F(CAboutBoxTest, EveryWayOfClosingCloses) {
  struct Case {
    const char* what;
    std::function<void(CDialog&)> act;
    int result;
  } cases[] = {
      {"OK", [](CDialog& d) { Control<QPushButton>(d, IDOK)->click(); }, IDOK},
      {"Enter", [](CDialog&) { Press(Qt::Key_Return); }, IDOK},
      {"Escape", [](CDialog&) { Press(Qt::Key_Escape); }, IDCANCEL},
      {"close box", [](CDialog& d) { d.GetWidget()->close(); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    CAboutBox box;
    EXPECT_EQ(RunModal(box, c.act), c.result) << c.what;
    EXPECT_EQ(box.GetWidget(), nullptr) << c.what;
  }
}

// What the template's sizes were drawn for and what this machine's fonts need can differ; no
// text may end up cut off.
TEST_F(CAboutBoxTest, EveryTextFitsItsControl) {
  CAboutBox about;
  CInputScaleDialog input;
  // The casts give both pointers one type, without which the list could not be deduced.
  for (CDialog* dlg : {static_cast<CDialog*>(&about), static_cast<CDialog*>(&input)}) {
    RunModal(*dlg, [](CDialog& d) {
      QRect client = d.GetWidget()->rect();
      for (QWidget* w : d.GetWidget()->findChildren<QWidget*>()) {
        // geometry() is relative to the parent, so this holds for controls placed directly in the
        // dialog.
        EXPECT_TRUE(client.contains(w->geometry())) << "outside the dialog";
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
          // Wraps the text at the label's present width with 10000 pixels of height to spare, so
          // the result is the height the text really needs. The width can still come out too large
          // when a single word is wider than the label.
          QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                           Qt::TextWordWrap, label->text());
          EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
          EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
          // The size hint includes the tick box, not just the text.
          EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
          // Strictly less, because the button's frame needs some room as well.
          EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width())
              << button->text().toStdString();
        }
      }
      d.EndDialog(IDCANCEL);
    });
  }
}

}  // namespace
