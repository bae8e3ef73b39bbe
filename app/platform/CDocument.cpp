/*
 * Ties a document's path, title, modified flag and views together, and runs its loading and
 * saving. Loading reads the whole file into memory, then hands it to Serialize through an archive;
 * saving serializes into memory first, so an error there leaves the file on disk untouched. The
 * save commands go through DoFileSave and DoSave to OnSaveDocument, and the document takes the new
 * path only after the write has succeeded. Views and document point at each other, and AddView,
 * RemoveView and the destructor keep both sides in step.
 */
#include "CDocument.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>

#include "AfxFileDialog.h"
#include "AfxFileIO.h"
#include "AfxMessageBox.h"
#include "CArchive.h"
#include "CFile.h"
#include "CView.h"
#include "CWinApp.h"
#include "afxres.h"

namespace {
constexpr char kUntitled[] = "Untitled";

CString FileNameOf(const CString& path) {
  return CString(QFileInfo(QString::fromUtf8(path.str().c_str())).fileName().toUtf8().toStdString());
}
}  // namespace

const CRuntimeClass CDocument::runtimeClass = MakeAbstractRuntimeClass<CDocument, CCmdTarget>("CDocument");
const CRuntimeClass* CDocument::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP_ENTRY CDocument::messageEntries[] = {
    ON_COMMAND<&CDocument::OnFileSave>(ID_FILE_SAVE),
    ON_COMMAND<&CDocument::OnFileSaveAs>(ID_FILE_SAVE_AS),
};
const AFX_MSGMAP CDocument::messageMap = {&CCmdTarget::messageMap, messageEntries, std::size(messageEntries)};

CDocument::CDocument() : m_strTitle(kUntitled) {}

CDocument::~CDocument() {
  // Views may outlive the document, so their pointers back to it are cleared.
  for (CView* view : m_viewList) view->m_pDocument = nullptr;
}

// ---- name and title -------------------------------------------------------------------------

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
  QString path = QString::fromUtf8(lpszPathName ? lpszPathName : "");
  // Absolute, but not through its links: saving follows them and keeps them.
  m_strPathName = path.isEmpty() ? CString() : CString(QFileInfo(path).absoluteFilePath().toUtf8().toStdString());
  // An empty path makes the document untitled again.
  SetTitle(m_strPathName.IsEmpty() ? kUntitled : FileNameOf(m_strPathName));
  AfxSetLastFileFolder(m_strPathName);  // where the file dialogs start next
  if (bAddToMRU && !m_strPathName.IsEmpty()) AddToRecentFileList();
}

void CDocument::AddToRecentFileList() {
  // The application keeps the list.
  if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
  CString title(lpszTitle);
  if (title == m_strTitle) return;
  m_strTitle = title;
  UpdateFrameTitles();
}

// ---- unsaved changes ------------------------------------------------------------------------

BOOL CDocument::IsModified() { return m_bModified; }

void CDocument::SetModifiedFlag(BOOL bModified) {
  // Any non-zero value becomes TRUE; otherwise 2 would compare as different from TRUE and count as
  // a change.
  BOOL flag = bModified ? TRUE : FALSE;
  if (flag == m_bModified) return;
  m_bModified = flag;
  UpdateFrameTitles();
}

// ---- views ----------------------------------------------------------------------------------

void CDocument::AddView(CView* pView) {
  // A view belongs to one document at a time: it leaves its old one first, and adding it twice
  // does nothing, so the list holds no duplicates.
  if (!pView || pView->m_pDocument == this) return;
  if (pView->m_pDocument) pView->m_pDocument->RemoveView(pView);
  m_viewList.push_back(pView);
  pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
  auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
  // A view that is not in this list keeps its own document pointer.
  if (it == m_viewList.end()) return;
  m_viewList.erase(it);
  pView->m_pDocument = nullptr;
}

POSITION CDocument::GetFirstViewPosition() const {
  // A position is the index of the next view plus one, so that null means "no more".
  return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

// With two views the position runs 1, 2, null. It is an index and not a pointer, so removing a
// view in the middle of a walk shifts the ones after it; an index past the end finishes the walk.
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

void CDocument::UpdateAllViews(CView* pSender, long lHint, CObject* pHint) {
  // The loop runs over a copy, so an OnUpdate that adds or removes a view does not invalidate it.
  // A null pSender leaves no view out.
  for (CView* view : std::vector<CView*>(m_viewList)) {
    if (view != pSender) view->OnUpdate(pSender, lHint, pHint);
  }
}

void CDocument::UpdateFrameTitles() {
  for (CView* view : m_viewList) {
    if (CWnd* frame = view->GetParentFrameWnd()) frame->OnUpdateFrameTitle(TRUE);
  }
}

// ---- life cycle -----------------------------------------------------------------------------

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  // The path is emptied directly and not through SetPathName, so the folder where the file dialogs
  // start stays as it was.
  m_strPathName.Empty();
  SetTitle(kUntitled);
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
  CString path(lpszPathName);
  QByteArray bytes;
  CFileException e;
  // The whole file is read before anything changes, so a file that cannot be read leaves the
  // document as it was.
  if (!AfxReadFileBytes(path, bytes, &e)) {
    ReportSaveLoadException(path, e, FALSE);
    return FALSE;
  }
  CMemFile file(std::move(bytes));
  CArchive ar(&file, CArchive::load);
  ar.m_pDocument = this;
  try {
    // From here on the old contents are given up: when Serialize throws, FALSE is returned and
    // nothing brings them back.
    DeleteContents();
    Serialize(ar);
  } catch (const CUserException&) {
    return FALSE;
  } catch (const CFileException& ex) {
    ReportSaveLoadException(path, ex, FALSE);
    return FALSE;
  } catch (const std::bad_alloc&) {
    // Running out of memory while loading is told to the user as a file that is too large.
    ReportSaveLoadException(path, CFileException(CFileException::tooLarge, 0, path), FALSE);
    return FALSE;
  }
  // The path is not set here; a caller that wants the document to take this name calls SetPathName
  // itself.
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
  CString path(lpszPathName);
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  ar.m_pDocument = this;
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
  if (!AfxSaveFileBytes(path, file.GetBuffer(), &e)) {
    ReportSaveLoadException(path, e, TRUE);
    return FALSE;
  }
  // Cleared only after the bytes are written, so after a failed save SaveModified still asks about
  // the changes.
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, const CFileException& e, BOOL bSaving) {
  CString text = CString(bSaving ? "Cannot save " : "Cannot open ") + lpszPathName + ".\n\n" + e.GetErrorMessage();
  AfxMessageBox(text, MB_OK | MB_ICONERROR);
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
  DeleteContents();
  // This has to stay the last statement, since no member may be touched after it. Callers must not
  // use a document with m_bAutoDelete set once this returns.
  if (m_bAutoDelete) delete this;
}

// TRUE means the caller may go on and drop the contents: nothing had changed, the save succeeded,
// or the user answered No. Cancel, a failed save and a cancelled file dialog all give FALSE.
BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString prompt = CString("Save changes to ") + m_strTitle + "?";
  switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return DoFileSave();
    case IDNO: return TRUE;
    default: return FALSE;
  }
}

// A null or empty name asks the user for one, proposing the current path or, without a path, the
// title. With bReplace FALSE the document keeps its path and title, though OnSaveDocument still
// clears the modified flag.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
  CString newName(lpszPathName);
  if (newName.IsEmpty()) {
    newName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    if (!AfxDoPromptFileName(newName, FALSE)) return FALSE;
  }
  if (!OnSaveDocument(newName)) return FALSE;
  // Done after the write, so a failed Save As leaves the document under its old name.
  if (bReplace) SetPathName(newName);
  return TRUE;
}

BOOL CDocument::DoFileSave() {
  // A document without a path has nowhere to go yet, so the user is asked.
  if (m_strPathName.IsEmpty()) return DoSave(nullptr);
  return DoSave(m_strPathName);
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }
