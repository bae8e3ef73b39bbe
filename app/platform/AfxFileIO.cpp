#include "AfxFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <string>

#include "AfxRes.h"
#include "CFile.h"

namespace {

constexpr qint64 kHardLimit = qint64(1) << 30;  // the editor counts characters in an int
constexpr qint64 kChunk = qint64(1) << 20;

std::string DirName(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links to the file they name (which may not exist yet).
bool ResolveLinks(const std::string& path, std::string& out, int& err) {
  std::string p = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      out = p;
      return true;
    }
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    ssize_t n;
    while ((n = ::readlink(p.c_str(), target.data(), target.size())) == static_cast<ssize_t>(target.size()))
      target.resize(target.size() * 2);
    if (n < 0) {
      err = errno;
      return false;
    }
    target.resize(static_cast<std::size_t>(n));
    p = (!target.empty() && target[0] == '/') ? target : DirName(p) + "/" + target;
  }
  err = ELOOP;
  return false;
}

bool Fail(CFileException* pError, int cause, int err, const CString& path, const char* detail = nullptr) {
  if (pError) {
    pError->m_cause = cause;
    pError->m_lOsError = err;
    pError->m_strFileName = path;
    pError->m_strDetail = detail ? CString(detail) : CString();
  }
  return false;
}

// errno of a failed save step as a cause: a missing folder is the folder's fault, not the file's.
int SaveCause(int err) {
  if (err == ENOENT) return CFileException::badPath;
  if (err == 0) return CFileException::genericException;
  return CFileException::CauseFromErrno(err);
}

bool WriteAll(int fd, const char* p, qint64 size, qint64 offset, int& err) {
  while (size > 0) {
    ssize_t n = ::pwrite(fd, p, static_cast<std::size_t>(std::min(size, kChunk)), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    if (n == 0) {
      err = ENOSPC;
      return false;
    }
    p += n;
    size -= n;
    offset += n;
  }
  return true;
}

void SyncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);  // the rename is durable once the folder is; a failure here loses nothing now
    ::close(fd);
  }
}

// The usual way: a new file beside the old one takes its name only when complete.
bool SaveByReplacing(const std::string& target, const QByteArray& bytes, const struct stat* old,
                     const CString& shownPath, CFileException* pError) {
  QSaveFile file(QString::fromStdString(target));
  // With the fallback, a folder we cannot create files in makes QSaveFile truncate the target
  // and write it in place: a failure then would lose the old file.
  file.setDirectWriteFallback(false);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    int err = errno;
    return Fail(pError, SaveCause(err), err, shownPath);
  }
  auto cancel = [&](int cause, int err) {
    file.cancelWriting();
    file.commit();  // removes the temporary file; the target is untouched
    return Fail(pError, cause, err, shownPath);
  };
  const char* p = bytes.constData();
  qint64 left = bytes.size();
  while (left > 0) {
    qint64 chunk = std::min(left, kChunk);
    errno = 0;
    qint64 n = file.write(p, chunk);
    if (n != chunk) {
      // A short count with no error is how a full disk shows here.
      int err = errno;
      if (n >= 0 && (err == 0 || err == ENOSPC)) return cancel(CFileException::diskFull, ENOSPC);
      return cancel(SaveCause(err), err);
    }
    p += n;
    left -= n;
  }
  errno = 0;
  if (!file.flush()) {
    int err = errno;
    return cancel(err ? SaveCause(err) : CFileException::diskFull, err);
  }
  int fd = file.handle();
  if (old) {
    if (::fchmod(fd, old->st_mode & 07777) != 0) return cancel(SaveCause(errno), errno);
    if (old->st_gid != ::getegid()) {
      // Keeps the group where we may; we are not always a member of it.
      [[maybe_unused]] int ignored = ::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    }
  }
  if (::fsync(fd) != 0) {
    int err = errno;
    return cancel(SaveCause(err), err);
  }
  if (!file.commit()) {
    // errno after commit is not reliable; name the kind of failure.
    int cause = file.error() == QFileDevice::ResourceError ? CFileException::diskFull
                                                           : CFileException::genericException;
    CString detail = AfxFormatString(AfxTranslate("AfxFileIO", "The new file could not take the old one's place (%1)."),
                                     {file.errorString().toStdString()});
    return Fail(pError, cause, 0, shownPath, cause == CFileException::genericException ? detail.str().c_str() : nullptr);
  }
  SyncDirectory(DirName(target));
  return true;
}

bool ReadWhole(int fd, QByteArray& out, qint64 size, int& err) {
  out.resize(size);
  qint64 got = 0;
  while (got < size) {
    ssize_t n = ::pread(fd, out.data() + got, static_cast<std::size_t>(std::min(size - got, kChunk)), got);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    if (n == 0) break;
    got += n;
  }
  out.resize(got);
  return true;
}

// For a file with other hard links or another owner: keep a copy of the old bytes beside it,
// write the new bytes into the file itself, and put the old ones back if that fails.
bool SaveInPlace(const std::string& target, const QByteArray& bytes, const struct stat& old,
                 const CString& shownPath, CFileException* pError) {
  int fd;
  do {
    fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return Fail(pError, SaveCause(errno), errno, shownPath);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  QByteArray oldBytes;
  int err = 0;
  if (!ReadWhole(fd, oldBytes, old.st_size, err)) return Fail(pError, SaveCause(err), err, shownPath);

  // The backup copy, beside the file, or in the temporary folder when that folder is closed to us.
  std::string backup = DirName(target) + "/." + BaseName(target) + ".backup-XXXXXX";
  int bfd = ::mkostemp(backup.data(), O_CLOEXEC);
  int besideErr = errno;  // why not beside the file is what the user can act on
  if (bfd < 0) {
    const char* tmp = ::getenv("TMPDIR");
    backup = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + BaseName(target) + ".backup-XXXXXX";
    bfd = ::mkostemp(backup.data(), O_CLOEXEC);
  }
  if (bfd < 0)
    return Fail(pError, SaveCause(besideErr), besideErr, shownPath,
                AfxTranslate("AfxFileIO", "No backup copy of the old file could be made."));
  bool backupOk = WriteAll(bfd, oldBytes.constData(), oldBytes.size(), 0, err) && ::fsync(bfd) == 0;
  if (!backupOk && err == 0) err = errno;
  ::close(bfd);
  if (!backupOk) {
    ::unlink(backup.c_str());
    return Fail(pError, SaveCause(err), err, shownPath, AfxTranslate("AfxFileIO", "No backup copy of the old file could be made."));
  }

  auto keptCopy = [&](int cause, int e) {
    CString detail = AfxFormatString(AfxTranslate("AfxFileIO", "A copy of the old file was kept as %1."), {backup});
    return Fail(pError, cause, e, shownPath, detail);
  };

  // Reserve the space first, so a full disk stops us before a byte of the old file changes.
  if (bytes.size() > oldBytes.size()) {
    int rc = ::posix_fallocate(fd, 0, bytes.size());
    if (rc == ENOSPC || rc == EDQUOT || rc == EFBIG) {
      // Where the file system cannot reserve space, the C library grows the file a block at a
      // time with zero bytes (the old bytes stay as they were) before it gives up: cut it back to its old length.
      if (::ftruncate(fd, oldBytes.size()) != 0 || ::fsync(fd) != 0) return keptCopy(CFileException::diskFull, rc);
      ::unlink(backup.c_str());
      return Fail(pError, CFileException::diskFull, rc, shownPath);
    }
  }

  bool ok = WriteAll(fd, bytes.constData(), bytes.size(), 0, err);
  if (ok && ::ftruncate(fd, bytes.size()) != 0) ok = false, err = errno;
  if (ok && ::fsync(fd) != 0) ok = false, err = errno;
  if (ok) {
    ::unlink(backup.c_str());
    return true;
  }

  int restoreErr = 0;
  bool restored = WriteAll(fd, oldBytes.constData(), oldBytes.size(), 0, restoreErr) &&
                  ::ftruncate(fd, oldBytes.size()) == 0 && ::fsync(fd) == 0;
  if (restored) {
    ::unlink(backup.c_str());
    return Fail(pError, SaveCause(err), err, shownPath);
  }
  return keptCopy(SaveCause(err), err);
}

}  // namespace

qint64 AfxGetMaxDocumentFileSize() {
  long pages = ::sysconf(_SC_PHYS_PAGES);
  long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return kHardLimit;
  return std::min(kHardLimit, static_cast<qint64>(pages) * pageSize / 8);
}

BOOL AfxReadFileBytes(const CString& path, QByteArray& bytes, CFileException* pError) {
  CFile file;
  CFileException e;
  if (!file.Open(path, CFile::modeRead, &e)) {
    if (pError) *pError = e;
    return FALSE;
  }
  try {
    bytes = file.ReadToEnd(AfxGetMaxDocumentFileSize());
  } catch (const CFileException& ex) {
    if (pError) *pError = ex;
    return FALSE;
  } catch (const std::bad_alloc&) {
    if (pError) *pError = CFileException(CFileException::tooLarge, 0, path);
    return FALSE;
  }
  return TRUE;
}

BOOL AfxSaveFileBytes(const CString& path, const QByteArray& bytes, CFileException* pError) {
  if (path.IsEmpty()) return Fail(pError, CFileException::badPath, ENOENT, path);
  std::string target;
  int err = 0;
  if (!ResolveLinks(path.str(), target, err)) return Fail(pError, SaveCause(err), err, path);

  struct stat st {};
  bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return Fail(pError, SaveCause(errno), errno, path);
  if (exists && S_ISDIR(st.st_mode)) return Fail(pError, CFileException::isDirectory, EISDIR, path);
  if (exists && !S_ISREG(st.st_mode)) return Fail(pError, CFileException::notRegularFile, 0, path);
  try {
    if (exists && (st.st_nlink > 1 || st.st_uid != ::geteuid()))
      return SaveInPlace(target, bytes, st, path, pError) ? TRUE : FALSE;
    return SaveByReplacing(target, bytes, exists ? &st : nullptr, path, pError) ? TRUE : FALSE;
  } catch (const std::bad_alloc&) {
    return Fail(pError, CFileException::genericException, ENOMEM, path, AfxTranslate("AfxFileIO", "There is not enough memory."));
  }
}
