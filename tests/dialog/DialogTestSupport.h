// What the dialog tests share: one QApplication for the run, and a way to drive a modal dialog
// from inside its own event loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "AfxPrompts.h"
#include "framework/dialogs/CDialog.h"

// The QApplication lives for the whole test program (created before the first test runs).
class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "dialog-tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) m_app = new QApplication(argc, argv);
  }
  void TearDown() override {
    delete m_app;
    m_app = nullptr;
  }

 private:
  QApplication* m_app = nullptr;
};

// Runs `run` (which opens a modal dialog, directly or through a command); once the dialog is
// up, `drive` runs inside its event loop. If drive leaves the dialog open, it is ended with
// kLeftOpen so a failing test never hangs.
constexpr int kLeftOpen = -2;
inline void WhileDialogRuns(const std::function<void(CDialog&)>& drive, const std::function<void()>& run) {
  ScriptedPrompts prompts;
  prompts.onDialog = [&drive](QDialog& widget) {
    CDialog* dlg = DialogOf(widget);
    ASSERT_NE(dlg, nullptr) << "a modal dialog that is no CDialog";
    drive(*dlg);
    if (dlg->GetWidget() && dlg->GetWidget()->isVisible()) dlg->EndDialog(kLeftOpen);
  };
  run();
}

inline int RunModal(CDialog& dialog, const std::function<void(CDialog&)>& drive) {
  int result = 0;
  WhileDialogRuns(drive, [&] { result = dialog.DoModal(); });
  return result;
}

// The control nID's widget while the dialog runs (fails the test when there is none).
template <class W = QWidget>
W* Control(CDialog& dlg, int nID) {
  CWnd* item = dlg.GetDlgItem(nID);
  W* w = item ? qobject_cast<W*>(item->GetWidget()) : nullptr;
  EXPECT_NE(w, nullptr) << "no control " << nID;
  return w;
}

// The control id of the widget that has the keyboard focus, or 0.
int FocusedId();

// Presses a key on whatever has the focus, as the user would.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
