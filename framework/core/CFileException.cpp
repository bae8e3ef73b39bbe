/*
 * Turns a failed system call into a cause, and a cause into a sentence for the user. SetFromErrno
 * stores the cause, the raw errno and the file name together; GetErrorMessage later picks the
 * sentence by cause and falls back on the errno text where the cause has none of its own. The file
 * name is kept but not put into the message, so code that wants it shown has to add it.
 */
#include "framework/core/CFileException.h"

#include "framework/core/AfxRes.h"

#include <cerrno>
#include <cstring>

// MakeRuntimeClass takes the address of a function that does new CFileException, so the class has
// to keep a constructor that needs no arguments.
const CRuntimeClass CFileException::runtimeClass =
    MakeRuntimeClass<CFileException, CException>("CFileException", 0xFFFF);
const CRuntimeClass* CFileException::GetRuntimeClass() const { return &runtimeClass; }

CFileException::CFileException(int cause, int lOsError, CString fileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(std::move(fileName)) {}

// Several errno values share one cause, for example ENOTDIR and ELOOP both become badPath, so the
// exact number survives only in m_lOsError.
int CFileException::CauseFromErrno(int err) {
  switch (err) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM: return accessDenied;
    case EISDIR: return isDirectory;
    case ENOSPC:
    case EDQUOT: return diskFull;
    case EIO: return hardIO;
    case EROFS: return readOnlyFileSystem;
    case EFBIG: return tooLarge;
    case ETXTBSY:
    case EBUSY: return sharingViolation;
    case ENXIO:
    case ENODEV: return notRegularFile;
    default: return genericException;
  }
}

// The number is passed in, not read from errno here, so it must be taken before another call can
// change errno. m_strDetail keeps whatever it held.
void CFileException::SetFromErrno(int err, const CString& fileName) {
  m_cause = CauseFromErrno(err);
  m_lOsError = err;
  m_strFileName = fileName;
}

CString CFileException::GetErrorMessage() const {
  CString reason;
  // A cause too general to say much: the detail says it all.
  if (m_cause == genericException && !m_strDetail.IsEmpty()) return m_strDetail;
  switch (m_cause) {
    case none: reason = AfxTranslate("CFileException", "No error occurred."); break;
    case fileNotFound: reason = AfxTranslate("CFileException", "The file does not exist."); break;
    case badPath: reason = AfxTranslate("CFileException", "The folder it is in does not exist, or the name is not valid."); break;
    case tooManyOpenFiles: reason = AfxTranslate("CFileException", "Too many files are open. Close some programs and try again."); break;
    case accessDenied: reason = AfxTranslate("CFileException", "You do not have permission to use this file or the folder it is in."); break;
    case invalidFile: reason = AfxTranslate("CFileException", "The file is not valid."); break;
    case directoryFull: reason = AfxTranslate("CFileException", "The folder is full."); break;
    case hardIO: reason = AfxTranslate("CFileException", "The disk reported an input/output error."); break;
    case sharingViolation: reason = AfxTranslate("CFileException", "The file is in use by another program."); break;
    case lockViolation: reason = AfxTranslate("CFileException", "The file is locked."); break;
    case diskFull: reason = AfxTranslate("CFileException", "There is not enough free space on the disk."); break;
    case endOfFile: reason = AfxTranslate("CFileException", "The file ended unexpectedly."); break;
    case isDirectory: reason = AfxTranslate("CFileException", "It is a folder, not a file."); break;
    case notRegularFile:
      reason = AfxTranslate("CFileException", "It is not an ordinary file (it is a device, a pipe or a socket).");
      break;
    case tooLarge: reason = AfxTranslate("CFileException", "The file is too large to open."); break;
    case readOnlyFileSystem: reason = AfxTranslate("CFileException", "The disk is read-only."); break;
    case cannotEncode: reason = AfxTranslate("CFileException", "The text holds characters that the file's encoding cannot store."); break;
    // genericException, removeCurrentDir and badSeek have no sentence above and land here. An
    // errno with no case in CauseFromErrno, such as EINVAL, is thus still explained by the
    // system's own text, which gets its full stop here.
    default:
      if (m_lOsError != 0) {
        CString s(std::strerror(m_lOsError));
        reason = s + ".";
      } else {
        reason = AfxTranslate("CFileException", "An unexpected error occurred.");
      }
      break;
  }
  // The detail follows the reason after one space; an empty detail must not leave a trailing
  // space.
  if (!m_strDetail.IsEmpty()) reason += CString(" ") + m_strDetail;
  return reason;
}

void AfxThrowFileException(int cause, int lOsError, const CString& fileName) {
  throw CFileException(cause, lOsError, fileName);
}
