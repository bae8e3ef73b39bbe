/*
 * Keeps a list of absolute file paths, newest first, stores it in QSettings and shows it as
 * numbered menu entries. Paths pass through NormalizePath on their way in, so different spellings
 * of one path compare equal and the list holds no duplicates. They are held in the file system's
 * encoding and decoded to QString for settings and display.
 */
#include "CRecentFileList.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include <algorithm>

#include "CActionCmdUI.h"

namespace {
constexpr char kPlaceholderText[] = "tonvista.placeholderText";

QString Decode(const CString& s) { return QFile::decodeName(QByteArray::fromStdString(s.str())); }
CString Encode(const QString& s) { return CString(QFile::encodeName(s).toStdString()); }
}  // namespace

// A negative size becomes 0, which turns the list off: Add and ReadList then store nothing.
CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nStart(nStart),
      m_strSection(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_nSize(std::max(nSize, 0)),
      m_nMaxDispLen(std::max(nMaxDispLen, 8)) {}

// Works on the text of the path: "/a/./b/../c.txt" becomes "/a/c.txt". Symbolic links are not
// resolved, so a link and its target are two entries. A relative path is taken from the current
// directory at the time of the call.
CString CRecentFileList::NormalizePath(LPCTSTR lpszPathName) {
  QString path = QFile::decodeName(QByteArray(lpszPathName ? lpszPathName : ""));
  if (path.isEmpty()) return CString();
  return Encode(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

int CRecentFileList::Find(LPCTSTR lpszPathName) const {
  CString path = NormalizePath(lpszPathName);
  auto it = std::find(m_names.begin(), m_names.end(), path);
  return it == m_names.end() ? -1 : static_cast<int>(it - m_names.begin());
}

void CRecentFileList::Add(LPCTSTR lpszPathName) {
  CString path = NormalizePath(lpszPathName);
  if (path.IsEmpty() || m_nSize == 0) return;
  // Taking out an equal entry first turns a repeat into a move to the front: adding C to A, B, C
  // gives C, A, B.
  m_names.erase(std::remove(m_names.begin(), m_names.end(), path), m_names.end());
  m_names.insert(m_names.begin(), path);
  if (m_names.size() > static_cast<std::size_t>(m_nSize)) m_names.resize(static_cast<std::size_t>(m_nSize));
}

void CRecentFileList::Remove(int nIndex) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  m_names.erase(m_names.begin() + nIndex);
}

void CRecentFileList::ReadList(QSettings& settings) {
  m_names.clear();
  settings.beginGroup(QString::fromUtf8(m_strSection.str()));
  // Keys count from 1. A missing or unusable key is skipped and the list closes up: with only keys
  // 1 and 3 present, they become entries 0 and 1.
  for (int i = 0; i < m_nSize; ++i) {
    CString key;
    key.Format(m_strEntryFormat, i + 1);
    QVariant value = settings.value(QString::fromUtf8(key.str()));
    // A hand-edited or foreign file may hold lists or numbers here: only text is a file name.
    if (value.typeId() != QMetaType::QString) continue;
    QString name = value.toString();
    if (name.isEmpty()) continue;
    CString path = NormalizePath(Encode(name));
    if (std::find(m_names.begin(), m_names.end(), path) == m_names.end()) m_names.push_back(path);
  }
  settings.endGroup();
}

BOOL CRecentFileList::WriteList(QSettings& settings) const {
  QString section = QString::fromUtf8(m_strSection.str());
  // Clearing the section first keeps a shorter list from leaving old entries behind. It also drops
  // any other key stored there.
  settings.remove(section);
  settings.beginGroup(section);
  for (int i = 0; i < GetCount(); ++i) {
    CString key;
    key.Format(m_strEntryFormat, i + 1);
    settings.setValue(QString::fromUtf8(key.str()), Decode(m_names[static_cast<std::size_t>(i)]));
  }
  settings.endGroup();
  // Settings are written lazily; without this, status() could not yet report a failed write.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

// Shortens a path by leaving out folders in front of the file name. With a limit of 24,
// "/data/projects/alpha/notes.txt" (30) keeps "/data/", since 6 + 2 + 9 = 17 fits, but not
// "projects/", since 15 + 2 + 9 = 26 does not; the result is "/data/…/notes.txt". A file name too
// long for the limit is returned whole, so the result can exceed it.
QString AfxRecentFileDisplayName(const QString& fullPath, int nMaxLength) {
  QString path = fullPath;
  const QString home = QDir::homePath();
  // The slash is part of the match, so "/home/meadow" is not taken to lie inside "/home/me".
  if (home.size() > 1 && path.startsWith(home + '/')) path = "~" + path.mid(home.size());
  if (path.size() <= nMaxLength) return path;
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return path;
  const QString file = path.mid(slash + 1);
  const QString ellipsis = QStringLiteral("\u2026/");
  // The start ("/", "~/", "C:/") stays, then whole folder names, never part of one.
  qsizetype keep = path.startsWith(QLatin1String("~/")) ? 2 : path.startsWith('/') ? 1 : 0;
  if (keep == 0 && path.size() > 2 && path[1] == ':' && path[2] == '/') keep = 3;
  if (keep + ellipsis.size() + file.size() > nMaxLength) return file;
  while (true) {
    const qsizetype next = path.indexOf('/', keep);
    if (next < 0 || next >= slash || next + 1 + ellipsis.size() + file.size() > nMaxLength) break;
    keep = next + 1;
  }
  return path.left(keep) + ellipsis + file;
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
  const QString path = AfxRecentFileDisplayName(Decode(m_names[static_cast<std::size_t>(nIndex)]), m_nMaxDispLen);
  strName = CString(path.toUtf8().toStdString());
  return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
  auto* ui = dynamic_cast<CActionCmdUI*>(pCmdUI);
  // Without a menu, an action and a way to find the other actions, only the enabled state can be
  // set.
  if (!ui || !ui->m_pMenu || !ui->m_pAction || !ui->m_actionForId) {
    pCmdUI->Enable(GetCount() > 0);
    return;
  }
  QAction* first = ui->m_pAction;
  QMenu* menu = ui->m_pMenu;
  // Saved once, before the first file name overwrites it, so that an emptied list can show the
  // original text again.
  if (!first->property(kPlaceholderText).isValid()) first->setProperty(kPlaceholderText, first->text());

  // The entries past the first come and go; the first stands in for the placeholder.
  for (int i = 1; i < 16; ++i) {
    QAction* a = ui->m_actionForId(m_nStart + static_cast<UINT>(i));
    // removeAction does not delete the action, so the same one can be inserted again below.
    if (a) menu->removeAction(a);
  }
  if (GetCount() == 0) {
    first->setText(first->property(kPlaceholderText).toString());
    ui->Enable(FALSE);
    return;
  }
  QAction* before = nullptr;
  QList<QAction*> actions = menu->actions();
  int at = static_cast<int>(actions.indexOf(first));
  // Entries go in ahead of whatever follows the first one, which keeps them in order; a null
  // "before" appends them at the menu's end.
  if (at >= 0 && at + 1 < actions.size()) before = actions[at + 1];
  for (int i = 0; i < GetCount(); ++i) {
    QAction* a = i == 0 ? first : ui->m_actionForId(m_nStart + static_cast<UINT>(i));
    if (!a) break;
    CString name;
    GetDisplayName(name, i);
    QString text = QString::fromUtf8(name.str());
    // A single "&" would mark a shortcut letter; doubled, it shows as itself.
    text.replace('&', QStringLiteral("&&"));
    // The number is filled in first, so a "%1" inside a file name is left alone.
    a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(text));
    a->setEnabled(true);
    if (i > 0) menu->insertAction(before, a);
  }
}
