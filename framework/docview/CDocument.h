// A document: the data behind the views, its file name, title and unsaved-changes flag.
//
// The document template creates it and its view; New reuses it through OnNewDocument, Open
// through OnOpenDocument (the template then calls SetPathName). Loading and storing go through
// Serialize with an archive over the file's bytes; failures are shown to the user here, in a
// message box that names the file, and the document is left as it was.
#pragma once

#include <vector>

#include "framework/core/AfxFileIO.h"
#include "framework/core/CCmdTarget.h"
#include "framework/core/CString.h"

class CArchive;
class CDocTemplate;
class CFileException;
class CView;

// The position of a view in the document's list (GetFirstViewPosition / GetNextView).
using POSITION = void*;

class CDocument : public CCmdTarget {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  CDocument();
  ~CDocument() override;

  // ---- name and title ---------------------------------------------------------------------
  // The full path of the file, or empty for a new document.
  const CString& GetPathName() const { return m_strPathName; }
  // Makes the path absolute (its bytes as they are: any name the file system takes), sets the title to the file's name and (bAddToMRU) adds the path
  // to the program's recent-file list (its CDocHost's).
  virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
  // The file's name, or "Untitled".
  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCTSTR lpszTitle);

  // ---- unsaved changes --------------------------------------------------------------------
  virtual BOOL IsModified();
  virtual void SetModifiedFlag(BOOL bModified = TRUE);

  // ---- views ------------------------------------------------------------------------------
  void AddView(CView* pView);
  void RemoveView(CView* pView);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& rPosition) const;
  // Each view's frame refreshes its caption ("TITLE - APP", with the unsaved mark).
  void UpdateFrameTitles();

  // ---- life cycle -------------------------------------------------------------------------
  // Empties the document: no path, title "Untitled", nothing modified. FALSE on failure.
  virtual BOOL OnNewDocument();
  // Reads the file whole, then loads it through Serialize. FALSE, with the reason already shown
  // and the document unchanged, when the file cannot be read. Does not set the path name.
  virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
  // Stores through Serialize and replaces the file safely (AfxSaveFileBytes). TRUE clears the
  // modified flag; FALSE (reason shown) leaves the old file whole and the document modified.
  virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
  // Destroys the document's windows and its contents; deletes the document if m_bAutoDelete.
  virtual void OnCloseDocument();
  // Removes the data (the text view empties itself through its own document hooks).
  virtual void DeleteContents();
  // Loads (ar.IsLoading()) or stores the data. The base does nothing.
  virtual void Serialize(CArchive& ar);

  // When modified, asks "Save changes to TITLE?" (Yes / No / Cancel). Yes saves (a failed or
  // cancelled save counts as Cancel). FALSE means stop what asked: New, Open, closing, Exit.
  virtual BOOL SaveModified();
  // Saves under lpszPathName, or asks for a name first (Save As) when it is null. bReplace:
  // the document takes the new name. FALSE when cancelled or failed (reason shown).
  virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
  // Save: under the current name, or as Save As when there is none.
  virtual BOOL DoFileSave();

  // Looks whether another program changed, replaced or deleted the file since it was read or
  // last written (the frame asks when it becomes active again, and not while a file is being
  // opened or saved: nothing is asked then). Each change is told once: an
  // unmodified document offers to reload; a modified one is warned; a deleted file leaves the
  // document modified, so it is not closed without the save prompt.
  virtual void CheckDiskFile();
  // The file at the document's path as it was last read or written (exists is false when nothing
  // is remembered), and putting it back: crash recovery keeps it with the unsaved text, so that a
  // recovered document notices what another program did to the file meanwhile. told is the
  // change already announced (the state itself when none was).
  FileState GetDiskState() const { return m_strDiskPath == m_strPathName ? m_diskState : FileState{}; }
  void SetDiskState(const FileState& state, const FileState& told) {
    m_strDiskPath = m_strPathName;
    m_strDiskTarget.Empty();  // where the name led then is not kept
    m_diskState = state;
    m_toldState = told;
  }

  // Shows "Cannot open|save PATH." with the reason of e.
  virtual void ReportSaveLoadException(LPCTSTR lpszPathName, const CFileException& e, BOOL bSaving);

  CDocTemplate* m_pDocTemplate = nullptr;
  BOOL m_bAutoDelete = TRUE;

 protected:
  // The commands of the document's map.
  void OnFileSave();
  void OnFileSaveAs();

  CString m_strPathName;
  CString m_strTitle;
  BOOL m_bModified = FALSE;
  std::vector<CView*> m_viewList;

 private:
  static const AFX_MSGMAP_ENTRY_OF<CDocument> messageEntries[];
  // The one place a new path reaches the application's recent-file list.
  void AddToRecentFileList();
  // The document was replaced (New, Open): the frames' notes about the old one go.
  void ClearFrameNotes();
  // Before writing over the file read or last written: TRUE when it is unchanged on disk or the
  // user chose to save anyway; the save then writes only over the file in the state agreed to.
  BOOL ConfirmSaveOverDiskChanges(const CString& path);
  // The file the name now leads to, when that is another one than the file read or last written
  // (another program put a symbolic link in its place, or changed the link); empty otherwise.
  CString OtherFileAtName(const CString& path) const;

  // The file as last read or written (and the file its name led to then, through links; empty
  // when not known), and the last change on disk the user was told of.
  CString m_strDiskPath;
  CString m_strDiskTarget;
  FileState m_diskState;
  FileState m_toldState;
  bool m_bCheckingDisk = false;
  // The file the user agreed to write over in this save (ConfirmSaveOverDiskChanges).
  FileState m_confirmedState;
  bool m_bConfirmed = false;
};
