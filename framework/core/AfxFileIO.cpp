/*
 * Passes whole-file reads and saves on to the functions of files/FileIO.h and turns the FileError
 * of a failed one into a CFileException. Both wrappers return at once on success and leave *pError
 * untouched, so it means something only after FALSE. A save also hands down the journal folder,
 * which is built from the application's name, so the name should be settled before the first save.
 */
#include "framework/core/AfxFileIO.h"

#include "files/SaveJournal.h"
#include "framework/core/AfxRes.h"
#include "framework/core/afxres.h"

CString AfxGetInPlaceJournalFolder() { return CString(InPlaceJournalFolder(AfxGetAppName().str())); }

CFileException AfxFileExceptionFrom(const FileError& error) {
  int cause = CFileException::genericException;
  switch (error.kind) {
    case FileError::system: cause = CFileException::CauseFromErrno(error.osError); break;
    case FileError::missingFolder: cause = CFileException::badPath; break;
    case FileError::isFolder: cause = CFileException::isDirectory; break;
    case FileError::notRegularFile: cause = CFileException::notRegularFile; break;
    case FileError::tooLarge: cause = CFileException::tooLarge; break;
    case FileError::diskFull: cause = CFileException::diskFull; break;
    case FileError::failed:
    case FileError::changedMeanwhile: cause = CFileException::genericException; break;
  }
  CFileException e(cause, error.osError, CString(error.path));
  e.m_strDetail = CString(error.detail);
  return e;
}

BOOL AfxReadFileBytes(const CString& path, QByteArray& bytes, CFileException* pError, FileState* pState) {
  FileError error;
  if (ReadFileBytes(path.str(), bytes, &error, pState)) return TRUE;
  if (pError) *pError = AfxFileExceptionFrom(error);
  return FALSE;
}

BOOL AfxSaveFileBytes(const CString& path, const QByteArray& bytes, CFileException* pError, FileState* pState,
                      const FileState* pExpected, BOOL* pChangedMeanwhile) {
  FileError error;
  // Cleared before the save, because the successful path returns early and would otherwise leave
  // whatever the caller's variable held.
  if (pChangedMeanwhile) *pChangedMeanwhile = FALSE;
  if (SaveFileBytes(path.str(), bytes, &error, pState, AfxGetInPlaceJournalFolder().str(), pExpected)) return TRUE;
  if (pChangedMeanwhile) *pChangedMeanwhile = error.kind == FileError::changedMeanwhile;
  if (pError) *pError = AfxFileExceptionFrom(error);
  return FALSE;
}
