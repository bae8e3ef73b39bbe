#include "framework/docview/CDocument.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <vector>

#include "framework/dialogs/AfxFileDialog.h"
#include "framework/core/AfxFileIO.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/core/AfxRes.h"
#include "framework/core/CArchive.h"
#include "framework/core/CFile.h"
#include "framework/docview/CView.h"
#include "framework/windows/CFrameWnd.h"
#include "framework/windows/CLongOperation.h"
#include "framework/docview/CDocHost.h"
#include "framework/core/afxres.h"

namespace {
const char* const kUntitled = QT_TRANSLATE_NOOP("CDocument", "Untitled");

// File names are bytes, whatever their encoding; only showing them turns them into text.
CString FileNameOf(const CString& path) {
  // "/tmp/a.txt" gives "a.txt"; a path without a slash comes back whole.
  auto slash = path.str().find_last_of('/');
  return slash == std::string::npos ? path : CString(path.str().substr(slash + 1));
}

// Absolute and without "." or ".." steps, worked out on the bytes (not through the links:
// saving follows them and keeps them).
CString AbsolutePathOf(const CString& path) {
  std::string p = path.str();
  if (p.empty()) return CString();
  if (p[0] != '/') {
    // getcwd fails with ERANGE when the buffer is too small, so the buffer doubles until the
    // folder's name fits.
    std::vector<char> cwd(4096);
    while (!::getcwd(cwd.data(), cwd.size()) && errno == ERANGE) cwd.resize(cwd.size() * 2);
    p = std::string(cwd.data()) + "/" + p;
  }
  std::vector<std::string> parts;
  // Empty and "." parts are dropped and ".." removes the part before it: "/home/../tmp//./a.txt"
  // becomes "/tmp/a.txt". At the root ".." has nothing to remove, so "/../x" becomes "/x".
  for (std::size_t at = 0; at <= p.size();) {
    std::size_t end = p.find('/', at);
    if (end == std::string::npos) end = p.size();
    std::string part = p.substr(at, end - at);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(std::move(part));
    }
    at = end + 1;
  }
  std::string out;
  for (const std::string& part : parts) out += "/" + part;
  return CString(out.empty() ? std::string("/") : out);
}

CString Formatted(UINT nIDS, const CString& arg) {
  CString text;
  AfxFormatString1(text, nIDS, arg);
  return text;
}

CString Formatted(UINT nIDS, const CString& arg1, const CString& arg2) {
  LPCTSTR args[] = {arg1, arg2};
  CString text;
  AfxFormatStrings(text, nIDS, args, 2);
  return text;
}
}  // namespace

const CRuntimeClass CDocument::runtimeClass = MakeAbstractRuntimeClass<CDocument, CCmdTarget>("CDocument");
const CRuntimeClass* CDocument::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP_ENTRY_OF<CDocument> CDocument::messageEntries[] = {
    ON_COMMAND<&CDocument::OnFileSave>(ID_FILE_SAVE),
    ON_COMMAND<&CDocument::OnFileSaveAs>(ID_FILE_SAVE_AS),
};
const AFX_MSGMAP CDocument::messageMap = {&CCmdTarget::messageMap, messageEntries};

CDocument::CDocument() : m_strTitle(AfxTranslate("CDocument", kUntitled)) {}

CDocument::~CDocument() {
  // The views are not owned here; they only lose their pointer to the document.
  for (CView* view : m_viewList) view->m_pDocument = nullptr;
}

// ---- name and title -------------------------------------------------------------------------

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
  m_strPathName = AbsolutePathOf(CString(lpszPathName));
  SetTitle(m_strPathName.IsEmpty() ? AfxTranslate("CDocument", kUntitled) : FileNameOf(m_strPathName));
  AfxSetLastFileFolder(m_strPathName);  // where the file dialogs start next
  if (bAddToMRU && !m_strPathName.IsEmpty()) AddToRecentFileList();
}

void CDocument::AddToRecentFileList() {
  // The program keeps the list.
  if (CDocHost* host = CDocHost::Get()) host->AddToRecentFileList(m_strPathName);
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
  CString title(lpszTitle);
  // An unchanged title returns early, which spares the frames a needless update.
  if (title == m_strTitle) return;
  m_strTitle = title;
  UpdateFrameTitles();
}

// ---- unsaved changes ------------------------------------------------------------------------

BOOL CDocument::IsModified() { return m_bModified; }

void CDocument::SetModifiedFlag(BOOL bModified) {
  BOOL flag = bModified ? TRUE : FALSE;
  // The views' own saved state follows the flag, even where the flag stays as it was.
  for (CView* view : std::vector<CView*>(m_viewList.begin(), m_viewList.end())) view->OnModifiedFlag(flag);
  if (flag == m_bModified) return;
  m_bModified = flag;
  UpdateFrameTitles();
}

// ---- views ----------------------------------------------------------------------------------

void CDocument::AddView(CView* pView) {
  if (!pView || pView->m_pDocument == this) return;
  // A view belongs to one document at a time, so it leaves its former one first.
  if (pView->m_pDocument) pView->m_pDocument->RemoveView(pView);
  m_viewList.push_back(pView);
  pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
  auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
  if (it == m_viewList.end()) return;
  m_viewList.erase(it);
  pView->m_pDocument = nullptr;
}

POSITION CDocument::GetFirstViewPosition() const {
  // A position is the index of the next view plus one, so that null means "no more".
  return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

// With two views the position runs 1, 2, null, and the views returned are entries 0 and 1.
// Removing a view during such a loop shifts the later ones down, so one of them could be skipped;
// a position beyond the shortened list ends the loop.
CView* CDocument::GetNextView(POSITION& rPosition) const {
  auto index = reinterpret_cast<std::uintptr_t>(rPosition);
  if (index == 0 || index > m_viewList.size()) {
    rPosition = nullptr;
    return nullptr;
  }
  CView* view = m_viewList[index - 1];
  rPosition = index < m_viewList.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
  return view;
}

void CDocument::UpdateFrameTitles() {
  for (CView* view : m_viewList) {
    if (CWnd* frame = view->GetParentFrameWnd()) frame->OnUpdateFrameTitle(TRUE);
  }
}

// ---- life cycle -----------------------------------------------------------------------------

void CDocument::DeleteContents() {}

// The base transfers nothing; OnOpenDocument and OnSaveDocument rely on an override for the
// content.
void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  m_strDiskPath.Empty();
  m_strDiskTarget.Empty();
  m_diskState = m_toldState = FileState{};
  SetTitle(AfxTranslate("CDocument", kUntitled));
  SetModifiedFlag(FALSE);
  ClearFrameNotes();
  return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
  CString path(lpszPathName);
  QByteArray bytes;
  CFileException e;
  // The whole file is read before anything changes, so a file that cannot be read leaves the
  // document as it was.
  FileState state;
  if (!AfxReadFileBytes(path, bytes, &e, &state)) {
    ReportSaveLoadException(path, e, FALSE);
    return FALSE;
  }
  CMemFile file(std::move(bytes));
  CArchive ar(&file, CArchive::load);
  try {
    DeleteContents();
    Serialize(ar);
  } catch (const CUserException&) {
    return FALSE;
  } catch (const CFileException& ex) {
    ReportSaveLoadException(path, ex, FALSE);
    return FALSE;
  } catch (const std::bad_alloc&) {
    ReportSaveLoadException(path, CFileException(CFileException::tooLarge, 0, path), FALSE);
    return FALSE;
  }
  m_strDiskPath = AbsolutePathOf(path);
  m_strDiskTarget = CString(LinkTargetOf(m_strDiskPath.str()));
  m_diskState = m_toldState = state;
  SetModifiedFlag(FALSE);
  ClearFrameNotes();
  return TRUE;
}

void CDocument::ClearFrameNotes() {
  // A note about what was there before (an open that was cancelled) no longer applies.
  for (CView* view : m_viewList)
    if (auto* frame = dynamic_cast<CFrameWnd*>(view->GetParentFrameWnd())) frame->ClearMessageNote();
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
  CString path(lpszPathName);
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  try {
    Serialize(ar);
  } catch (const CUserException&) {
    return FALSE;  // the user said no, and knows why
  } catch (const CFileException& ex) {
    ReportSaveLoadException(path, ex, TRUE);
    return FALSE;
  } catch (const std::bad_alloc&) {
    ReportSaveLoadException(path, CFileException(CFileException::genericException, 0, path), TRUE);
    return FALSE;
  }
  CFileException e;
  FileState state;
  // Writes over the file only as the user last agreed to: a change another program makes while
  // the text is encoded and synced is asked about as any other, then the save goes again.
  const bool bound = m_bConfirmed && AbsolutePathOf(path) == m_strDiskPath;
  for (int round = 0;; ++round) {
    BOOL changedMeanwhile = FALSE;
    if (AfxSaveFileBytes(path, file.GetBuffer(), &e, &state, bound ? &m_confirmedState : nullptr, &changedMeanwhile)) break;
    // A file that never holds still is given up on, rather than tried for ever.
    if (!changedMeanwhile || round == 10) {
      ReportSaveLoadException(path, e, TRUE);
      return FALSE;
    }
    if (!ConfirmSaveOverDiskChanges(path)) return FALSE;
  }
  m_strDiskPath = AbsolutePathOf(path);
  m_strDiskTarget = CString(LinkTargetOf(m_strDiskPath.str()));
  m_diskState = m_toldState = state;
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, const CFileException& e, BOOL bSaving) {
  CString text = AfxFormatString(bSaving ? AfxTranslate("CDocument", "Cannot save %1.\n\n%2")
                                         : AfxTranslate("CDocument", "Cannot open %1.\n\n%2"),
                                 {lpszPathName, e.GetErrorMessage()});
  AfxMessageBox(text, MB_OK | MB_ICONERROR, {CString(lpszPathName)});
}

void CDocument::OnCloseDocument() {
  // Closing a frame removes its view from the list, so work on a copy.
  for (CView* view : std::vector<CView*>(m_viewList)) {
    if (CWnd* frame = view->GetParentFrameWnd()) {
      frame->DestroyWindow();
    } else {
      view->DestroyWindow();
    }
  }
  // The content goes after the windows, so no view is left to show an emptied document.
  DeleteContents();
  // With m_bAutoDelete set the object is gone on return, and callers must not touch it afterwards.
  if (m_bAutoDelete) delete this;
}

// TRUE means the caller may go on: nothing to save, saved, or the user answered No. FALSE means
// the user cancelled or the save failed. Answering No does not clear the modified flag.
BOOL CDocument::SaveModified() {
  // Its file gone, the text here is the only copy left: worth the question.
  if (!IsModified() && m_diskState.exists && m_strDiskPath == m_strPathName && !GetFileState(m_strPathName).exists)
    SetModifiedFlag(TRUE);
  if (!IsModified()) return TRUE;
  CString prompt = AfxFormatString(AfxTranslate("CDocument", "Save changes to %1?"), {m_strTitle});
  switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return DoFileSave();
    case IDNO: return TRUE;
    default: return FALSE;
  }
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
  CString newName(lpszPathName);
  if (newName.IsEmpty()) {
    newName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    if (!AfxDoPromptFileName(newName, FALSE)) return FALSE;
  }
  if (!ConfirmSaveOverDiskChanges(newName)) return FALSE;
  // A copy saved elsewhere leaves the document bound to the file it came from.
  CString diskPath = m_strDiskPath, diskTarget = m_strDiskTarget;
  FileState diskState = m_diskState, toldState = m_toldState;
  const BOOL saved = OnSaveDocument(newName);
  m_bConfirmed = false;
  if (!saved) return FALSE;
  if (bReplace) {
    SetPathName(newName);
  } else {
    m_strDiskPath = diskPath;
    m_strDiskTarget = diskTarget;
    m_diskState = diskState;
    m_toldState = toldState;
  }
  return TRUE;
}

CString CDocument::OtherFileAtName(const CString& path) const {
  if (m_strDiskTarget.IsEmpty()) return CString();
  const std::string now = LinkTargetOf(AbsolutePathOf(path).str());
  return now.empty() || now == m_strDiskTarget.str() ? CString() : CString(now);
}

BOOL CDocument::ConfirmSaveOverDiskChanges(const CString& path) {
  m_bConfirmed = false;
  if (m_strDiskPath.IsEmpty() || !m_diskState.exists || AbsolutePathOf(path) != m_strDiskPath) return TRUE;
  FileState now = GetFileState(path);
  const CString other = OtherFileAtName(path);
  if (now != m_diskState || !other.IsEmpty()) {
    m_toldState = now;  // asked here, so coming back to the window does not tell it again
    // Not overwriting is the default; saving anyway is one deliberate choice.
    CString text = !other.IsEmpty() ? Formatted(AFX_IDP_FILE_RELINKED_SAVE, path, other)
                                    : Formatted(now.exists ? AFX_IDP_FILE_CHANGED_SAVE : AFX_IDP_FILE_DELETED_SAVE, path);
    if (AfxMessageBox(text, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) return FALSE;
  }
  m_confirmedState = now;
  m_bConfirmed = true;
  return TRUE;
}

void CDocument::CheckDiskFile() {
  // A question now could not be answered: the long work holds input back (the frame asks again).
  if (CLongOperation::IsRunning()) return;
  if (m_bCheckingDisk || m_strDiskPath.IsEmpty() || !m_diskState.exists || m_strDiskPath != m_strPathName) return;
  FileState now = GetFileState(m_strPathName);
  if (now == m_diskState || now == m_toldState) return;
  m_toldState = now;
  m_bCheckingDisk = true;
  const CString other = OtherFileAtName(m_strPathName);
  if (!other.IsEmpty()) {
    // Reloading would show the other file under this one's name: say where the name leads.
    AfxMessageBox(Formatted(AFX_IDP_FILE_RELINKED, m_strPathName, other), MB_OK | MB_ICONWARNING);
  } else if (!now.exists) {
    SetModifiedFlag(TRUE);
    AfxMessageBox(Formatted(AFX_IDP_FILE_DELETED, m_strPathName), MB_OK | MB_ICONWARNING);
  } else if (IsModified()) {
    AfxMessageBox(Formatted(AFX_IDP_FILE_CHANGED_MODIFIED, m_strPathName), MB_OK | MB_ICONWARNING);
  } else if (AfxMessageBox(Formatted(AFX_IDP_FILE_CHANGED_RELOAD, m_strPathName), MB_YESNO | MB_ICONQUESTION) == IDYES) {
    CString path = m_strPathName;
    OnOpenDocument(path);  // a failure has been shown, and the text stays as it was
  }
  m_bCheckingDisk = false;
}

BOOL CDocument::DoFileSave() {
  if (m_strPathName.IsEmpty()) return DoSave(nullptr);
  return DoSave(m_strPathName);
}

void CDocument::OnFileSave() { DoFileSave(); }

// A null name makes DoSave prompt even when the document has a path, which is then the suggested
// name.
void CDocument::OnFileSaveAs() { DoSave(nullptr); }
