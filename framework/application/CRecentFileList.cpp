/*
 * Keeps a bounded list of normalized paths, newest first, and carries it between memory, the
 * settings and the menu. Names from callers and from the settings pass through NormalizePath
 * first, so plain string comparison finds duplicates. Add and Remove change memory alone and mark
 * the list unsaved; WriteList then merges it with what is on disk and takes the merged result as
 * the new list. UpdateMenu turns the names into shortened labels on a run of actions with
 * consecutive command ids.
 */
#include "framework/application/CRecentFileList.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

#include "desktop/RecentlyUsed.h"
#include "settings/ProfileFormat.h"
#include "framework/core/CActionCmdUI.h"
#include "settings/ProfileFile.h"

namespace {
// Dynamic property on the first menu action that holds its original text while a file name covers
// it.
constexpr char kPlaceholderText[] = "afx.placeholderText";

QString Decode(const CString& s) { return QFile::decodeName(QByteArray::fromStdString(s.str())); }
#if defined(_WIN32)
CString Encode(const QString& s) { return CString(QFile::encodeName(s).toStdString()); }
#endif

bool Contains(const std::vector<CString>& list, const CString& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

// Out-of-range sizes are clamped: a negative nSize becomes 0, which makes Add and ReadList keep
// nothing, and labels get at least 8 characters.
CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nStart(nStart),
      m_strSection(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_nSize(std::max(nSize, 0)),
      m_nMaxDispLen(std::max(nMaxDispLen, 8)) {}

// Works on the text alone, so the file need not exist. Off Windows, "/a/../../b//c/." becomes
// "/b/c": "a" is pushed and popped, the second ".." stops at the root, and the empty and "." parts
// are dropped. Null or empty input gives an empty string.
CString CRecentFileList::NormalizePath(LPCTSTR lpszPathName) {
#if defined(_WIN32)
  QString path = QFile::decodeName(QByteArray(lpszPathName ? lpszPathName : ""));
  if (path.isEmpty()) return CString();
  return Encode(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
#else
  std::string path = lpszPathName ? lpszPathName : "";
  if (path.empty()) return CString();
  if (path[0] != '/') {
    // If the current folder cannot be read the path stays relative; leading ".." parts are then
    // kept, and a path that cancels out becomes ".".
    if (char* cwd = ::getcwd(nullptr, 0)) {
      path = std::string(cwd) + "/" + path;
      std::free(cwd);
    }
  }
  // The parts are views into path, so path must not change until clean is built.
  std::vector<std::string_view> parts;
  std::string_view rest(path);
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
        continue;
      }
      if (path[0] == '/') continue;  // above the root is the root
    }
    parts.push_back(part);
  }
  std::string clean = path[0] == '/' ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) clean += '/';
    clean += parts[i];
  }
  return CString(clean.empty() ? std::string(".") : clean);
#endif
}

// Compares normalized names, so a relative spelling finds the absolute entry.
int CRecentFileList::Find(LPCTSTR lpszPathName) const {
  CString path = NormalizePath(lpszPathName);
  auto it = std::find(m_names.begin(), m_names.end(), path);
  return it == m_names.end() ? -1 : static_cast<int>(it - m_names.begin());
}

void CRecentFileList::Add(LPCTSTR lpszPathName) {
  CString path = NormalizePath(lpszPathName);
  if (path.IsEmpty() || m_nSize == 0) return;
  m_names.erase(std::remove(m_names.begin(), m_names.end(), path), m_names.end());
  m_names.insert(m_names.begin(), path);
  // Adding a file again cancels its earlier removal; otherwise later merges would pass over its
  // entry on disk and lose its place there.
  m_removed.erase(std::remove(m_removed.begin(), m_removed.end(), path), m_removed.end());
  m_strNewest = path;
  m_bUnsaved = true;
  if (m_names.size() > static_cast<std::size_t>(m_nSize)) m_names.resize(static_cast<std::size_t>(m_nSize));
}

void CRecentFileList::Remove(int nIndex) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  const CString path = m_names[static_cast<std::size_t>(nIndex)];
  // The settings still hold the entry, so dropping it from m_names alone would let the next merge
  // bring it back.
  if (!Contains(m_removed, path)) m_removed.push_back(path);
  if (m_strNewest == path) m_strNewest.Empty();
  m_names.erase(m_names.begin() + nIndex);
  m_bUnsaved = true;
}

// Replaces the names in memory. Keys count from 1, and a gap closes up: with entries 1 and 3
// present, the third becomes index 1.
void CRecentFileList::ReadList(const ProfileFile& settings) {
  m_names.clear();
  const std::string section = m_strSection.str();
  for (int i = 0; i < m_nSize; ++i) {
    CString key;
    key.Format(m_strEntryFormat, i + 1);
    const ProfileEntry* entry = settings.Find(section, key.str());
    if (!entry) continue;
    // A hand-edited or foreign file may hold lists or numbers here: only text or bytes name a file.
    ProfileValue value = DecodeProfileValue(entry->raw);
    // No file name holds a NUL byte.
    if (value.kind == ProfileValue::Other || value.bytes.empty() || value.bytes.find('\0') != std::string::npos)
      continue;
    CString path = NormalizePath(value.bytes.c_str());
    if (!path.IsEmpty() && !Contains(m_names, path)) m_names.push_back(path);
  }
}

// Example with room for 3: memory holds C, A, B with C just added, and the disk holds D, A. C goes
// first, then D and A from the disk, then B from memory, which the size limit cuts off: C, D, A.
BOOL CRecentFileList::WriteList(ProfileFile& settings) {
  const std::string section = m_strSection.str();
  std::vector<CString> merged;
  auto keyOf = [this](int i) {
    CString key;
    key.Format(m_strEntryFormat, i + 1);
    return key.str();
  };
  const bool written = settings.Update([&](std::vector<ProfileEntry>& entries) {
    // The list as it is on disk now, read under the lock.
    std::vector<CString> onDisk;
    // Goes by key number, not by the order of entries in the file, since the number gives the
    // rank.
    for (int i = 0; i < m_nSize; ++i) {
      for (const ProfileEntry& e : entries) {
        if (e.section != section || e.key != keyOf(i)) continue;
        ProfileValue value = DecodeProfileValue(e.raw);
        if (value.kind == ProfileValue::Other || value.bytes.empty()) break;
        CString path = NormalizePath(value.bytes.c_str());
        if (!Contains(onDisk, path)) onDisk.push_back(path);
        break;
      }
    }
    if (!m_strNewest.IsEmpty() && Contains(m_names, m_strNewest)) merged.push_back(m_strNewest);
    for (const CString& name : onDisk)
      if (!Contains(merged, name) && !Contains(m_removed, name)) merged.push_back(name);
    for (const CString& name : m_names)
      if (!Contains(merged, name)) merged.push_back(name);
    if (merged.size() > static_cast<std::size_t>(m_nSize)) merged.resize(static_cast<std::size_t>(m_nSize));

    // The section is rewritten whole, so a shorter list leaves no stale entries behind.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const ProfileEntry& e) { return e.section == section; }),
                  entries.end());
    for (std::size_t i = 0; i < merged.size(); ++i)
      entries.push_back({section, keyOf(static_cast<int>(i)), EncodeProfileValue(merged[i].str())});
  });
  // On failure m_strNewest and m_bUnsaved keep their values, so a later call can try the same
  // merge again.
  if (!written) return FALSE;
  m_names = merged;
  // Stored: from now on the other instances' later files come first.
  m_strNewest.Empty();
  m_bUnsaved = false;
  return TRUE;
}

void AfxAddToDesktopRecentFiles(LPCTSTR lpszPathName, LPCTSTR lpszProgram) {
  const CString path = CRecentFileList::NormalizePath(lpszPathName);
  const std::string program = lpszProgram ? lpszProgram : "";
  if (path.IsEmpty() || program.empty()) return;
  // One list a program for the run, so each reason it cannot be written is told once.
  static std::map<std::string, std::unique_ptr<RecentlyUsedList>> lists;
  auto& list = lists[program];
  if (!list) list = std::make_unique<RecentlyUsedList>(program, program, program + " %f");
  list->Add(path.str());
}

// With a limit of 20, "~/music/albums/song.txt" (23) keeps "~/music/" and becomes
// "~/music/…/song.txt" (18).
QString AfxRecentFileDisplayName(const QString& fullPath, int nMaxLength) {
  QString path = fullPath;
  const QString home = QDir::homePath();
  // The added "/" keeps a sibling folder whose name merely begins like the home folder from
  // matching.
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
    // Stops before the last slash too, so the ellipsis stands for at least one folder.
    if (next < 0 || next >= slash || next + 1 + ellipsis.size() + file.size() > nMaxLength) break;
    keep = next + 1;
  }
  return path.left(keep) + ellipsis + file;
}

// For showing only: the name is decoded and re-encoded as UTF-8, so open files by operator[]
// instead. A bad index leaves strName untouched.
BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
  const QString path = AfxRecentFileDisplayName(Decode(m_names[static_cast<std::size_t>(nIndex)]), m_nMaxDispLen);
  strName = CString(path.toUtf8().toStdString());
  return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
  auto* ui = dynamic_cast<CActionCmdUI*>(pCmdUI);
  if (!ui || !ui->m_pMenu || !ui->m_pAction || !ui->m_actionForId) {
    pCmdUI->Enable(GetCount() > 0);
    return;
  }
  QAction* first = ui->m_pAction;
  QMenu* menu = ui->m_pMenu;
  // Saved once, before any entry overwrites the text; a later call would otherwise save a file
  // name as the placeholder.
  if (!first->property(kPlaceholderText).isValid()) first->setProperty(kPlaceholderText, first->text());

  // The entries past the first come and go; the first stands in for the placeholder.
  for (int i = 1; i < 16; ++i) {
    QAction* a = ui->m_actionForId(m_nStart + static_cast<UINT>(i));
    if (a) menu->removeAction(a);
  }
  if (GetCount() == 0) {
    first->setText(first->property(kPlaceholderText).toString());
    ui->Enable(FALSE);
    return;
  }
  // Looked up after the old entries are out, so it is the item that follows the list. Inserting
  // each entry before it keeps their order; null appends at the end of the menu.
  QAction* before = nullptr;
  QList<QAction*> actions = menu->actions();
  int at = static_cast<int>(actions.indexOf(first));
  if (at >= 0 && at + 1 < actions.size()) before = actions[at + 1];
  for (int i = 0; i < GetCount(); ++i) {
    QAction* a = i == 0 ? first : ui->m_actionForId(m_nStart + static_cast<UINT>(i));
    if (!a) break;
    CString name;
    GetDisplayName(name, i);
    QString text = QString::fromUtf8(name.str());
    // Qt reads a single "&" as a shortcut mark, so "R&B.txt" at index 1 becomes "&2 R&&B.txt".
    text.replace('&', QStringLiteral("&&"));
    // The number is filled in before the name, so a "%1" within a file name is left alone.
    a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(text));
    a->setEnabled(true);
    if (i > 0) menu->insertAction(before, a);
  }
}
