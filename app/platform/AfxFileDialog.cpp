#include "AfxFileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

#include "CWnd.h"

namespace {
AfxFileDialogHook& Hook() {
  static AfxFileDialogHook hook;
  return hook;
}
}  // namespace

void AfxSetFileDialogHook(AfxFileDialogHook hook) { Hook() = std::move(hook); }

BOOL AfxDoPromptFileName(CString& fileName, BOOL bOpenFileDialog) {
  if (Hook()) return Hook()(fileName, bOpenFileDialog);
  QWidget* parent = QApplication::activeWindow();
  QPointer<QWidget> owner = parent;
  QString suggestion = QString::fromUtf8(fileName.str().c_str());
  // No filter: every file is offered, and no extension is added to the name typed.
  QString chosen =
      bOpenFileDialog
          ? QFileDialog::getOpenFileName(parent, QCoreApplication::translate("AfxFileDialog", "Open"), suggestion)
          : QFileDialog::getSaveFileName(parent, QCoreApplication::translate("AfxFileDialog", "Save As"), suggestion);
  AfxReturnKeyboardToOwner(owner);
  if (chosen.isEmpty()) return FALSE;
  fileName = CString(chosen.toUtf8().toStdString());
  return TRUE;
}
