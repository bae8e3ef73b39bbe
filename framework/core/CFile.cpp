#include "framework/core/CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

const CRuntimeClass CFile::runtimeClass = MakeRuntimeClass<CFile, CObject>("CFile", 0xFFFF);
const CRuntimeClass* CFile::GetRuntimeClass() const { return &runtimeClass; }

CFile::~CFile() { CFile::Close(); }

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  Close();
  m_strFileName = lpszFileName ? lpszFileName : "";
  auto fail = [&](int err) {
    if (pError) pError->SetFromErrno(err, m_strFileName);
    if (m_hFile >= 0) ::close(m_hFile);
    m_hFile = -1;
    return FALSE;
  };
  if (m_strFileName.IsEmpty()) return fail(ENOENT);

  int access = (nOpenFlags & modeReadWrite) ? O_RDWR : (nOpenFlags & modeWrite) ? O_WRONLY : O_RDONLY;
  int flags = access | O_CLOEXEC | O_NOCTTY;
  if (nOpenFlags & modeCreate) {
    flags |= O_CREAT;
    if (!(nOpenFlags & modeNoTruncate)) flags |= O_TRUNC;
  }
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  do {
    m_hFile = ::open(m_strFileName, flags | O_NONBLOCK, 0666);
  } while (m_hFile < 0 && errno == EINTR);
  if (m_hFile < 0) return fail(errno);

  struct stat st {};
  if (::fstat(m_hFile, &st) != 0) return fail(errno);
  if (S_ISDIR(st.st_mode)) return fail(EISDIR);
  if (!S_ISREG(st.st_mode)) {
    if (pError) {
      pError->m_cause = CFileException::notRegularFile;
      pError->m_lOsError = 0;
      pError->m_strFileName = m_strFileName;
    }
    ::close(m_hFile);
    m_hFile = -1;
    return FALSE;
  }
  int fl = ::fcntl(m_hFile, F_GETFL);
  if (fl == -1 || ::fcntl(m_hFile, F_SETFL, fl & ~O_NONBLOCK) == -1) return fail(errno);
  return TRUE;
}

void CFile::Close() {
  if (m_hFile >= 0) {
    ::close(m_hFile);
    m_hFile = -1;
  }
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  while (true) {
    ssize_t n = ::read(m_hFile, lpBuf, nCount);
    if (n >= 0) return static_cast<UINT>(n);
    if (errno != EINTR) AfxThrowFileException(CFileException::CauseFromErrno(errno), errno, m_strFileName);
  }
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  auto p = static_cast<const char*>(lpBuf);
  while (nCount > 0) {
    ssize_t n = ::write(m_hFile, p, nCount);
    if (n < 0) {
      if (errno == EINTR) continue;
      AfxThrowFileException(CFileException::CauseFromErrno(errno), errno, m_strFileName);
    }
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
  // The size is a hint only: files under /proc say 0 and have content, others grow meanwhile.
  qint64 hint = GetLength() - GetPosition();
  if (hint > nMaxBytes) AfxThrowFileException(CFileException::tooLarge, 0, m_strFileName);
  bytes.reserve(hint > 0 ? hint + 1 : 64 * 1024);
  while (true) {
    if (bytes.capacity() - bytes.size() < 64 * 1024)
      bytes.reserve(std::max<qint64>(bytes.capacity() * 2, bytes.size() + 64 * 1024));
    qint64 room = std::min<qint64>(bytes.capacity() - bytes.size(), 1 << 30);
    qint64 old = bytes.size();
    bytes.resize(old + room);
    UINT n = Read(bytes.data() + old, static_cast<UINT>(room));
    bytes.resize(old + n);
    if (n == 0) break;
    if (bytes.size() > nMaxBytes) AfxThrowFileException(CFileException::tooLarge, 0, m_strFileName);
  }
  return bytes;
}

void CFile::WriteBytes(const QByteArray& bytes) {
  const char* p = bytes.constData();
  qint64 left = bytes.size();
  while (left > 0) {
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
    qint64 end = m_position + nCount;
    if (end > m_buffer.size()) m_buffer.resize(end);
    std::memcpy(m_buffer.data() + m_position, lpBuf, nCount);
  }
  m_position += nCount;
}

QByteArray CMemFile::ReadToEnd(qint64 nMaxBytes) {
  if (m_buffer.size() - m_position > nMaxBytes) AfxThrowFileException(CFileException::tooLarge, 0, m_strFileName);
  QByteArray out;
  if (m_position == 0) {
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
    m_buffer = bytes;
    m_position = m_buffer.size();
  } else {
    Write(bytes.constData(), static_cast<UINT>(bytes.size()));
  }
}

