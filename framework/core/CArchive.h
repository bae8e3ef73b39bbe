// An archive: the document's bytes going to or coming from a file, one direction per archive.
#pragma once

#include <QByteArray>

#include "framework/core/AfxTypes.h"

class CFile;

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1 };

  CArchive(CFile* pFile, UINT nMode) : m_pFile(pFile), m_nMode(nMode) {}
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }

  // Loading: the bytes from here to the end of the file (at most nMaxBytes; CFileException
  // tooLarge beyond), or up to nMax bytes into lpBuf.
  QByteArray ReadAll(qint64 nMaxBytes);
  UINT Read(void* lpBuf, UINT nMax);
  // Storing: every byte written, or CFileException.
  void Write(const void* lpBuf, UINT nMax);
  void WriteBytes(const QByteArray& bytes);

 private:
  CFile* m_pFile;
  UINT m_nMode;
};
