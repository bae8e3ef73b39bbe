/*
 * Starts Qt for the whole test run and sends key presses to the widget with the focus, or to the
 * active window without one.
 */
#include "DialogTestSupport.h"


static ::testing::Environment* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

int FocusedId() {
  return AfxGetDlgCtrlID(QApplication::focusWidget());
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  ASSERT_NE(target, nullptr) << "nothing to type into";
  QTest::keyClick(target, key, modifiers);
}
