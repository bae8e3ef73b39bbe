/*
 * Wraps a POSIX descriptor as a file object and offers the same interface over a byte array for
 * CMemFile. Open reports failure by its return value, while failed reads and writes throw
 * CFileException. Transfers start at the current position and advance it; CFile leaves that
 * position to the kernel, CMemFile keeps it in m_position.
 */
#include "framework/core/CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "framework/core/AfxFileIO.h"

const CRuntimeClass CFile::runtimeClass = MakeRuntimeClass<CFile, CObject>("CFile", 0xFFFF);
const CRuntimeClass* CFile::GetRuntimeClass() const { return &runtimeClass; }

CFile::~CFile() { CFile::Close(); }

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  // Lets one object be reopened without leaking the earlier descriptor, even if the new open
  // fails.
  Close();
  m_strFileName = lpszFileName ? lpszFileName : "";
  // Read-write is tested first and read-only is the fallback. Read-write with create and
  // no-truncate gives O_RDWR | O_CREAT, which keeps an existing file's bytes.
  int flags = (nOpenFlags & modeReadWrite) ? O_RDWR : (nOpenFlags & modeWrite) ? O_WRONLY : O_RDONLY;
  if (nOpenFlags & modeCreate) {
    flags |= O_CREAT;
    if (!(nOpenFlags & modeNoTruncate)) flags |= O_TRUNC;
  }
  FileError error;
  m_hFile = OpenFile(m_strFileName, flags, &error);
  if (m_hFile >= 0) return TRUE;
  if (pError) {
    CFileException e = AfxFileExceptionFrom(error);
    pError->m_cause = e.m_cause;
    pError->m_lOsError = e.m_lOsError;
    pError->m_strFileName = m_strFileName;
  }
  return FALSE;
}

void CFile::Close() {
  if (m_hFile >= 0) {
    ::close(m_hFile);
    m_hFile = -1;
  }
}

// May return fewer bytes than asked; 0 for a nonzero nCount means end of file. A call interrupted
// by a signal is retried.
UINT CFile::Read(void* lpBuf, UINT nCount) {
  while (true) {
    ssize_t n = ::read(m_hFile, lpBuf, nCount);
    if (n >= 0) return static_cast<UINT>(n);
    if (errno != EINTR) AfxThrowFileException(CFileException::CauseFromErrno(errno), errno, m_strFileName);
  }
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  auto p = static_cast<const char*>(lpBuf);
  // The system may accept only part: if 60 of 100 bytes go, the next pass writes the remaining 40.
  while (nCount > 0) {
    ssize_t n = ::write(m_hFile, p, nCount);
    if (n < 0) {
      if (errno == EINTR) continue;
      AfxThrowFileException(CFileException::CauseFromErrno(errno), errno, m_strFileName);
    }
    // Without this, a write that makes no progress would loop forever.
    if (n == 0) AfxThrowFileException(CFileException::diskFull, ENOSPC, m_strFileName);
    p += n;
    nCount -= static_cast<UINT>(n);
  }
}

qint64 CFile::GetLength() const {
  struct stat st {};
  if (m_hFile < 0 || ::fstat(m_hFile, &st) != 0) return 0;
  return st.st_size;
}

qint64 CFile::GetPosition() const {
  if (m_hFile < 0) return 0;
  off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
  return pos < 0 ? 0 : pos;
}

QByteArray CFile::ReadToEnd(qint64 nMaxBytes) {
  QByteArray bytes;
  FileError error;
  // The global function knows only the descriptor, so the name is added to the error here.
  if (!::ReadToEnd(m_hFile, bytes, nMaxBytes, &error)) {
    error.path = m_strFileName.str();
    throw AfxFileExceptionFrom(error);
  }
  return bytes;
}

void CFile::WriteBytes(const QByteArray& bytes) {
  const char* p = bytes.constData();
  qint64 left = bytes.size();
  while (left > 0) {
    // Write counts in UINT, so large arrays go in pieces of at most 1 GiB: 2.5 GiB takes three
    // calls.
    UINT chunk = static_cast<UINT>(std::min<qint64>(left, 1 << 30));
    Write(p, chunk);
    p += chunk;
    left -= chunk;
  }
}

// ---- CMemFile ----------------------------------------------------------------------------------

const CRuntimeClass CMemFile::runtimeClass = MakeRuntimeClass<CMemFile, CFile>("CMemFile", 0xFFFF);
const CRuntimeClass* CMemFile::GetRuntimeClass() const { return &runtimeClass; }

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  qint64 n = std::min<qint64>(nCount, m_buffer.size() - m_position);
  if (n <= 0) return 0;
  std::memcpy(lpBuf, m_buffer.constData() + m_position, static_cast<std::size_t>(n));
  m_position += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (m_position == m_buffer.size()) {
    m_buffer.append(static_cast<const char*>(lpBuf), nCount);
  } else {
    // Overwrites in place and grows only as needed: 5 bytes at position 8 of a 10-byte buffer make
    // it 13 long.
    qint64 end = m_position + nCount;
    if (end > m_buffer.size()) m_buffer.resize(end);
    std::memcpy(m_buffer.data() + m_position, lpBuf, nCount);
  }
  m_position += nCount;
}

QByteArray CMemFile::ReadToEnd(qint64 nMaxBytes) {
  // The limit applies to the bytes left after the position, not to the whole buffer.
  if (m_buffer.size() - m_position > nMaxBytes) AfxThrowFileException(CFileException::tooLarge, 0, m_strFileName);
  QByteArray out;
  if (m_position == 0) {
    // Hands the contents over, leaving this file empty at position 0; a second call returns
    // nothing.
    out = std::move(m_buffer);  // the usual case: no copy
    m_buffer = QByteArray();
  } else {
    out = m_buffer.mid(m_position);
  }
  m_position = m_buffer.size();
  return out;
}

void CMemFile::WriteBytes(const QByteArray& bytes) {
  if (m_buffer.isEmpty() && m_position == 0) {
    // QByteArray assignment shares the data, so filling an empty file copies nothing until one
    // side changes.
    m_buffer = bytes;
    m_position = m_buffer.size();
  } else {
    Write(bytes.constData(), static_cast<UINT>(bytes.size()));
  }
}

