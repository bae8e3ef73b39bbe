// A file as bytes.
//
// CFile is an open file descriptor. Opening for reading never hangs and never reads without end:
// the file is opened without blocking, checked to be a regular file (a folder, pipe or device
// such as /dev/zero is refused), and only then read. CMemFile keeps the bytes in memory; the
// document loads and stores through it, so a file is read whole before the document changes and
// written (safely, see AfxFileIO.h) only once the whole text is ready.
#pragma once

#include <QByteArray>

#include "framework/core/CFileException.h"
#include "framework/core/CObject.h"
#include "framework/core/CString.h"

class CFile : public CObject {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
  };

  CFile() = default;
  ~CFile() override;

  // FALSE (and *pError filled, if given) when the file cannot be opened. For reading, anything
  // but a regular file is refused.
  virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
  virtual void Close();
  BOOL IsOpen() const { return m_hFile >= 0; }

  // Read returns the bytes read (0 at the end). Write writes everything or throws
  // CFileException. Both throw CFileException on a system error.
  virtual UINT Read(void* lpBuf, UINT nCount);
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual qint64 GetLength() const;
  virtual qint64 GetPosition() const;

  // Reads from the current position to the end, at most nMaxBytes; throws CFileException
  // (tooLarge) when there is more.
  virtual QByteArray ReadToEnd(qint64 nMaxBytes);
  // Writes the whole array (see Write).
  virtual void WriteBytes(const QByteArray& bytes);

  int GetHandle() const { return m_hFile; }

 protected:
  int m_hFile = -1;
  CString m_strFileName;
};

// A file held in memory.
class CMemFile : public CFile {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  CMemFile() = default;
  explicit CMemFile(QByteArray bytes) : m_buffer(std::move(bytes)) {}

  BOOL Open(LPCTSTR, UINT, CFileException* = nullptr) override { return TRUE; }
  void Close() override {}
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  qint64 GetLength() const override { return m_buffer.size(); }
  qint64 GetPosition() const override { return m_position; }
  QByteArray ReadToEnd(qint64 nMaxBytes) override;
  void WriteBytes(const QByteArray& bytes) override;

  const QByteArray& GetBuffer() const { return m_buffer; }

 private:
  QByteArray m_buffer;
  qint64 m_position = 0;
};
