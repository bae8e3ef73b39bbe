// A file operation that failed: which file, why (a cause and the system's error number), and the
// reason in plain words for the message box.
#pragma once

#include "framework/core/CException.h"

class CFileException : public CException {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  enum Cause {
    none,
    genericException,
    fileNotFound,      // the file does not exist
    badPath,           // a folder on the way does not exist, or the name is not usable
    tooManyOpenFiles,
    accessDenied,      // no permission
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,            // the device reported an input/output error
    sharingViolation,
    lockViolation,
    diskFull,          // no space left (or quota exceeded)
    endOfFile,
    // Our own, beyond the old library's list.
    isDirectory,       // the name is a folder
    notRegularFile,    // a device, pipe or socket: not something to open as a document
    tooLarge,          // more than fits in memory
    readOnlyFileSystem,
    cannotEncode,      // the text holds a character the file's encoding cannot store
  };

  CFileException() = default;
  CFileException(int cause, int lOsError = 0, CString fileName = CString());

  // The cause that matches an errno value (ENOENT -> fileNotFound, ENOSPC -> diskFull, ...).
  static int CauseFromErrno(int err);
  // Fills this from errno of a failed system call on fileName.
  void SetFromErrno(int err, const CString& fileName);

  CString GetErrorMessage() const override;

  int m_cause = none;
  int m_lOsError = 0;       // errno, or 0
  CString m_strFileName;    // the file concerned
  CString m_strDetail;      // extra words for the message, when the cause alone says too little
};

[[noreturn]] void AfxThrowFileException(int cause, int lOsError = 0, const CString& fileName = CString());
