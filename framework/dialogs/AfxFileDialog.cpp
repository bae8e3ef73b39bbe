/*
 * Asks for a file name and remembers the folder it was in. AfxDoPromptFileName completes the
 * suggestion from that folder, runs the prompt, turns the answer back into path bytes and stores
 * its folder for the next call. The folder is one static value shared by the whole process.
 */
#include "framework/dialogs/AfxFileDialog.h"

#include <dirent.h>

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <string>

#include "prompts/Prompts.h"
#include "framework/windows/CWnd.h"

namespace {
QString& LastFolder() {
  static QString folder;
  return folder;
}
}  // namespace

CString AfxPathFromDialogText(const QString& chosen) {
  if (!chosen.contains(QChar::ReplacementCharacter)) return CString(QFile::encodeName(chosen).toStdString());
  std::string path;  // the steps so far, as bytes
  const QStringList steps = chosen.split(QLatin1Char('/'));
  for (qsizetype i = 0; i < steps.size(); ++i) {
    const QString& step = steps[i];
    std::string bytes = QFile::encodeName(step).toStdString();
    if (step.contains(QChar::ReplacementCharacter)) {
      // The folder searched is the path rebuilt so far in real bytes, so a repaired step is used
      // to find the next one. For "/a" the first step is empty, which leaves path empty at i = 1
      // and makes the folder "/".
      std::string folder = i == 0 ? "." : path.empty() ? "/" : path;
      if (DIR* dir = ::opendir(folder.c_str())) {
        int matches = 0;
        std::string found;
        while (struct dirent* d = ::readdir(dir)) {
          if (QFile::decodeName(d->d_name) == step) {
            ++matches;
            found = d->d_name;
          }
        }
        ::closedir(dir);
        // No match, as for a new name to save under, also keeps the encoded text.
        if (matches == 1) bytes = found;
      }
    }
    if (i > 0) path += '/';
    path += bytes;
  }
  return CString(path);
}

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
  // With "/home/u/" remembered, "notes.txt" becomes "/home/u/notes.txt"; an absolute suggestion
  // stays as it is.
  if (!last.isEmpty() && (suggestion.isEmpty() || QFileInfo(suggestion).isRelative())) suggestion = last + suggestion;
  fileName = CString(suggestion.toUtf8().toStdString());
  QPointer<QWidget> owner = QApplication::activeWindow();
  const std::optional<QString> chosen = CurrentPrompts().AskFileName(
      bOpenFileDialog ? Prompts::FileDialog::Open : Prompts::FileDialog::Save, suggestion);
  AfxReturnKeyboardToOwner(owner);
  if (!chosen || chosen->isEmpty()) return FALSE;
  fileName = AfxPathFromDialogText(*chosen);
  AfxSetLastFileFolder(fileName);
  return TRUE;
}
