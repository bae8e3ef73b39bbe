#include "AfxFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include "CWnd.h"

namespace {
AfxFileDialogHook& Hook() {
  static AfxFileDialogHook hook;
  return hook;
}

QString& LastFolder() {
  static QString folder;
  return folder;
}
}  // namespace

void AfxSetFileDialogHook(AfxFileDialogHook hook) { Hook() = std::move(hook); }

void AfxSetLastFileFolder(LPCTSTR lpszPathName) {
  const QString path = QString::fromUtf8(lpszPathName ? lpszPathName : "");
  if (!path.isEmpty()) LastFolder() = QFileInfo(path).absolutePath();
}

CString AfxGetLastFileFolder() {
  if (LastFolder().isEmpty()) return CString();
  return CString((QDir(LastFolder()).absolutePath() + '/').toUtf8().toStdString());
}

BOOL AfxDoPromptFileName(CString& fileName, BOOL bOpenFileDialog) {
  QString suggestion = QString::fromUtf8(fileName.str().c_str());
  // Without a folder of its own the dialog starts in the last one used, not wherever the
  // program happened to be started.
  const QString last = QString::fromUtf8(AfxGetLastFileFolder().str());
  if (!last.isEmpty() && (suggestion.isEmpty() || QFileInfo(suggestion).isRelative())) suggestion = last + suggestion;
  fileName = CString(suggestion.toUtf8().toStdString());
  if (Hook()) {
    if (!Hook()(fileName, bOpenFileDialog)) return FALSE;
    AfxSetLastFileFolder(fileName);
    return TRUE;
  }
  QWidget* parent = QApplication::activeWindow();
  QPointer<QWidget> owner = parent;
  // No filter: every file is offered, and no extension is added to the name typed.
  QString chosen = bOpenFileDialog ? QFileDialog::getOpenFileName(parent, QObject::tr("Open"), suggestion)
                                   : QFileDialog::getSaveFileName(parent, QObject::tr("Save As"), suggestion);
  AfxReturnKeyboardToOwner(owner);
  if (chosen.isEmpty()) return FALSE;
  fileName = CString(chosen.toUtf8().toStdString());
  AfxSetLastFileFolder(fileName);
  return TRUE;
}
