// The recent-file list: the last few documents opened or saved, newest first, kept in the
// application's settings ("Recent File List/File1" ...) so that it lasts across runs, and shown
// in the File menu in place of its "Recent File" placeholder.
#pragma once

#include <QString>
#include <vector>

#include "framework/core/AfxTypes.h"
#include "framework/core/CString.h"

class CCmdUI;
class ProfileFile;

// A recent file's path as the menu shows it, in at most nMaxLength characters where that can
// be: the home folder as "~", and a path still too long keeps its file name whole after as many
// of its leading folders as fit, with an ellipsis for the rest ("/home/…/song.txt"). A file
// name that alone is too long is shown alone.
QString AfxRecentFileDisplayName(const QString& path, int nMaxLength);

// Puts a file opened or saved in the desktop's list of recently used files too, where file
// choosers and desktops show it (desktop/RecentlyUsed.h), for lpszProgram with the command
// "PROGRAM %f". The program's own list (below) stays as it is.
void AfxAddToDesktopRecentFiles(LPCTSTR lpszPathName, LPCTSTR lpszProgram);

class CRecentFileList {
 public:
  // nStart: the command id of the first entry (ID_FILE_MRU_FILE1); lpszSection and
  // lpszEntryFormat ("File%d") name the settings; nSize: how many entries are kept.
  CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                  int nMaxDispLen = 40);

  int GetCount() const { return static_cast<int>(m_names.size()); }  // the entries held
  const CString& operator[](int nIndex) const { return m_names.at(static_cast<std::size_t>(nIndex)); }

  // Puts a file at the top (moving it there if it is already listed), dropping the oldest
  // entry past the capacity. Relative names are made absolute.
  void Add(LPCTSTR lpszPathName);
  void Remove(int nIndex);
  // The index of a file in the list, or -1.
  int Find(LPCTSTR lpszPathName) const;

  // Reading never fails: entries that are missing, empty or not file names are passed over.
  // Names are bytes: one that is not UTF-8 is kept as @ByteArray(...) (see settings/ProfileFormat.h).
  void ReadList(const ProfileFile& settings);
  // Stores the list, merged with what other instances stored meanwhile: this instance's newest
  // file first, then the others' newest first. FALSE when the settings could not be stored (the
  // list in memory stays as it is, and HasUnsavedChanges tells).
  BOOL WriteList(ProfileFile& settings);
  BOOL HasUnsavedChanges() const { return m_bUnsaved; }

  // The entry as the menu shows it: the home folder as "~", long paths shortened in the middle.
  BOOL GetDisplayName(CString& strName, int nIndex) const;

  // Shows the entries in the menu in place of the placeholder item that pCmdUI stands for, or
  // the placeholder, grayed, when the list is empty. On a toolbar button: enabled or not.
  void UpdateMenu(CCmdUI* pCmdUI);

  // Absolute and clean ("." and ".." taken out, no doubled "/"), on the bytes of the name, so a
  // name that is not UTF-8 stays the same name. Links are not resolved.
  static CString NormalizePath(LPCTSTR lpszPathName);

 private:
  UINT m_nStart;
  CString m_strSection;
  CString m_strEntryFormat;
  int m_nSize;
  int m_nMaxDispLen;
  std::vector<CString> m_names;
  CString m_strNewest;              // the file this instance added last, until it is stored
  std::vector<CString> m_removed;   // files this instance took off: they stay off when merging
  bool m_bUnsaved = false;
};
