#include "files/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "files/SaveJournal.h"
#include "text/TextOutput.h"

namespace {
constexpr qint64 kHardLimit = qint64(1) << 30;  // the editor counts characters in an int
constexpr qint64 kChunk = qint64(1) << 20;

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
    p = (!target.empty() && target[0] == '/') ? target : FolderOf(p) + "/" + target;
  }
  err = ELOOP;
  return false;
}

bool Fail(FileError* error, FileError::Kind kind, int err, const std::string& path, std::string detail = {}) {
  if (error) *error = {kind, err, path, std::move(detail)};
  return false;
}

// errno of a failed save step as a kind: a missing folder is the folder's fault, not the file's.
FileError::Kind SaveCause(int err) {
  if (err == ENOENT) return FileError::missingFolder;
  if (err == 0) return FileError::failed;
  return FileError::system;
}

// A translated text as the bytes of a message, "%1" in it replaced by arg as it is (a file name
// keeps its bytes, a "%1" in it stays).
std::string Words(const QString& text, const std::string& arg = {}) {
  const std::string in = text.toUtf8().toStdString();
  std::string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '%' && i + 1 < in.size() && in[i + 1] == '1') {
      out += arg;
      ++i;
    } else {
      out += in[i];
    }
  }
  return out;
}


// A name for a temporary file beside the target: short, so that it fits whatever the target's
// own name is (a name may take all 255 bytes the file system allows).
std::string TemporaryName(const char* prefix) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = prefix;
  for (int i = 0; i < 6; ++i) name += kLetters[QRandomGenerator::global()->bounded(62)];
  return name;
}

bool HasPrefix(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

constexpr char kAclAccess[] = "system.posix_acl_access";

// The names of the extended attributes of a file (its ACL among them), or false on failure.
// A file system without them has none.
bool ListAttributes(const std::string& path, std::vector<std::string>& names, int& err) {
  names.clear();
  std::vector<char> list;
  while (true) {
    ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
    if (size < 0) {
      if (errno == ENOTSUP) return true;
      err = errno;
      return false;
    }
    list.resize(static_cast<std::size_t>(size) + 1);
    ssize_t n = ::listxattr(path.c_str(), list.data(), list.size());
    if (n >= 0) {
      for (ssize_t at = 0; at < n;) {
        std::string name(list.data() + at);
        at += static_cast<ssize_t>(name.size()) + 1;
        if (!name.empty()) names.push_back(std::move(name));
      }
      return true;
    }
    if (errno != ERANGE) {  // ERANGE: the list grew meanwhile
      err = errno;
      return false;
    }
  }
}

bool GetAttribute(const std::string& path, const std::string& name, std::vector<char>& value) {
  while (true) {
    ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value.resize(static_cast<std::size_t>(size));
    ssize_t n = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    if (n >= 0) {
      value.resize(static_cast<std::size_t>(n));
      return true;
    }
    if (errno != ERANGE) return false;
  }
}

// Gives the new file the old one's group, permission bits, ACL and extended attributes. False
// (err set) when the file system or the system refuses something the old file had: the caller
// then writes in place rather than drop it. Attributes the process may not set at all
// (security.* and trusted.* for an ordinary user) are left to the system, as for any new file.
bool CarryMetadata(int fd, const std::string& oldPath, const struct stat& old, int& err) {
  std::vector<std::string> names;
  if (!ListAttributes(oldPath, names, err)) return false;
  bool hadAcl = std::find(names.begin(), names.end(), kAclAccess) != names.end();
  // A default ACL of the folder is no reason to give the new file rights the old one did not grant.
  if (!hadAcl && ::fremovexattr(fd, kAclAccess) != 0 && errno != ENODATA && errno != ENOTSUP) {
    err = errno;
    return false;
  }
  // The group is always the old file's: a set-group-ID folder gives a new file the folder's
  // group, whatever the process's own is. Where we may not give it (we are no member of it), the
  // file is written in place rather than handed to another group.
  struct stat now {};
  if (::fstat(fd, &now) != 0) {
    err = errno;
    return false;
  }
  if (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    err = errno;
    return false;
  }
  if (::fchmod(fd, old.st_mode & 07777) != 0) {
    err = errno;
    return false;
  }
  for (const std::string& name : names) {
    std::vector<char> value;
    if (!GetAttribute(oldPath, name, value)) {
      if (errno == ENODATA) continue;  // removed meanwhile
      err = errno;
      return false;
    }
    if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0) continue;
    int e = errno;
    if ((e == EPERM || e == EACCES) && (HasPrefix(name, "security.") || HasPrefix(name, "trusted."))) continue;
    err = e;
    return false;
  }
  return true;
}

// An unnamed file in dirFd, or (where the file system has no such thing) a new short name.
int OpenTemporary(int dirFd, mode_t mode, std::string& name, int& err) {
  int fd;
  do {
    fd = ::openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0) return fd;
  err = errno;
  if (err != EOPNOTSUPP && err != EISDIR && err != EINVAL) return -1;
  for (int tries = 0; tries < 100; ++tries) {
    name = TemporaryName(".tv");
    fd = ::openat(dirFd, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOCTTY, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST && errno != EINTR) break;
  }
  err = errno;
  name.clear();
  return -1;
}

// Gives the unnamed file fd a name in dirFd (a new short one, since the target's name is taken).
bool NameTemporary(int fd, int dirFd, std::string& name, int& err) {
  std::string proc = "/proc/self/fd/" + std::to_string(fd);
  for (int tries = 0; tries < 100; ++tries) {
    name = TemporaryName(".tv");
    if (::linkat(AT_FDCWD, proc.c_str(), dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == ENOENT && ::linkat(fd, "", dirFd, name.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno != EEXIST) break;
  }
  err = errno;
  name.clear();
  return false;
}

enum class Replaced { done, failed, needsInPlace };

// The usual way: a new file beside the old one takes its name only when complete. The folder is
// reached through a descriptor and the new file has a short name (or none until the end), so a
// name or a path as long as the system allows still saves.
Replaced SaveByReplacing(const std::string& target, const QByteArray& bytes, const struct stat* old,
                         const std::string& shownPath, FileError* error, FileState* pState,
                         const std::function<bool()>& stillExpected) {
  auto failed = [&](FileError::Kind kind, int err, std::string detail = {}) {
    Fail(error, kind, err, shownPath, std::move(detail));
    return Replaced::failed;
  };
  UniqueFd dir(::open(FolderOf(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd < 0) return failed(SaveCause(errno), errno);
  const std::string base = NameOf(target);

  std::string tempName;  // empty while the new file has no name
  int err = 0;
  // A new file is created as any other (the umask, the folder's default ACL); a replacement
  // gets the old one's bits below, before it has a name anyone could open.
  UniqueFd file(OpenTemporary(dir.fd, old ? 0600 : 0666, tempName, err));
  // A folder closed to us takes no new file; a file in it that we may write is written in place.
  if (file.fd < 0 && old && (err == EACCES || err == EPERM) && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0)
    return Replaced::needsInPlace;
  if (file.fd < 0) return failed(SaveCause(err), err);
  auto cancel = [&](FileError::Kind kind, int e, std::string detail = {}) {
    if (!tempName.empty()) ::unlinkat(dir.fd, tempName.c_str(), 0);
    return failed(kind, e, std::move(detail));
  };

  if (!WriteAll(file.fd, bytes.constData(), bytes.size())) {
    const int e = errno;
    return cancel(e == ENOSPC ? FileError::diskFull : SaveCause(e), e);
  }
  if (old && !CarryMetadata(file.fd, target, *old, err)) {
    if (!tempName.empty()) ::unlinkat(dir.fd, tempName.c_str(), 0);
    return Replaced::needsInPlace;
  }
  if (::fsync(file.fd) != 0) return cancel(SaveCause(errno), errno);
  struct stat written {};
  ::fstat(file.fd, &written);

  auto notPlaced = [&](int e) {
    std::string detail =
        Words(QCoreApplication::translate("FileIO", "The new file could not take the old one's place (%1)."),
              std::strerror(e));
    return cancel(e == ENOSPC || e == EDQUOT ? FileError::diskFull : FileError::failed, e, std::move(detail));
  };
  // The encoding and the sync took their time: another program may have written the file meanwhile.
  if (!stillExpected()) return cancel(FileError::changedMeanwhile, 0);
  if (tempName.empty() && !NameTemporary(file.fd, dir.fd, tempName, err)) return notPlaced(err);
  if (::renameat(dir.fd, tempName.c_str(), dir.fd, base.c_str()) != 0) return notPlaced(errno);
  SyncFolder(FolderOf(target));
  if (pState) *pState = FileStateOf(written);
  return Replaced::done;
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
                 const std::string& shownPath, FileError* error, FileState* pState, const std::string& journalFolder,
                 const std::function<bool()>& stillExpected) {
  UniqueFd file;
  do {
    file.fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (file.fd < 0 && errno == EINTR);
  if (file.fd < 0) return Fail(error, SaveCause(errno), errno, shownPath);
  const int fd = file.fd;

  QByteArray oldBytes;
  int err = 0;
  if (!ReadWhole(fd, oldBytes, old.st_size, err)) return Fail(error, SaveCause(err), err, shownPath);

  // The backup copy: beside the file, or where that folder is closed to us, in the journal's
  // folder (private to the user), or without a journal in the temporary folder. Its name says
  // whose copy it is where that fits in a name; the journal says it anyway. The journal entry
  // comes before the copy, so that a kill at any moment leaves nothing the next start does not
  // know of.
  const std::string base = NameOf(target);
  const std::string prefix = InPlaceBackupPrefix(base);
  const bool journalled = MakeJournalFolder(journalFolder);
  const InPlaceSaveDigests digests = journalled ? DigestsOf(oldBytes, bytes) : InPlaceSaveDigests{};
  std::string backup;      // for messages and the journal
  std::string backupName;  // reached through its folder (the path may be too long to use)
  std::string journal;
  UniqueFd dir;
  int bfd = -1;
  int besideErr = 0;  // why not beside the file is what the user can act on
  for (const std::string& place : {FolderOf(target), journalled ? journalFolder : std::string()}) {
    if (place.empty()) continue;
    UniqueFd placeDir(::open(place.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    int e = placeDir.fd < 0 ? errno : 0;
    for (int tries = 0; placeDir.fd >= 0 && tries < 100; ++tries) {
      backupName = TemporaryName(prefix.c_str());
      backup = place + "/" + backupName;
      journal = journalled ? BeginInPlaceSave(journalFolder, target, backup, digests) : std::string();
      bfd = ::openat(placeDir.fd, backupName.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOCTTY, 0600);
      if (bfd >= 0) break;
      e = errno;
      EndInPlaceSave(journal);
      journal.clear();
      if (e != EEXIST) break;
    }
    if (bfd >= 0) {
      std::swap(dir.fd, placeDir.fd);
      break;
    }
    if (besideErr == 0) besideErr = e;
  }
  if (bfd < 0 && !journalled) {
    backupName.clear();
    const char* tmp = ::getenv("TMPDIR");
    backup = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix.substr(1) + "XXXXXX";
    bfd = ::mkostemp(backup.data(), O_CLOEXEC);
  }
  if (bfd < 0)
    return Fail(error, SaveCause(besideErr), besideErr, shownPath,
                Words(QCoreApplication::translate("FileIO", "No backup copy of the old file could be made.")));
  auto removeBackup = [&] { backupName.empty() ? ::unlink(backup.c_str()) : ::unlinkat(dir.fd, backupName.c_str(), 0); };
  auto tidy = [&] {
    removeBackup();
    EndInPlaceSave(journal);
  };

  bool backupOk = WriteAll(bfd, oldBytes.constData(), oldBytes.size(), 0) && ::fsync(bfd) == 0;
  if (!backupOk) err = errno;
  ::close(bfd);
  if (!backupOk) {
    tidy();
    return Fail(error, SaveCause(err), err, shownPath,
                Words(QCoreApplication::translate("FileIO", "No backup copy of the old file could be made.")));
  }

  // Making the copy took its time: another program may have written the file meanwhile.
  if (!stillExpected()) {
    tidy();
    return Fail(error, FileError::changedMeanwhile, 0, shownPath);
  }

  // The journal stays with the copy: the next start offers to put the old bytes back.
  auto keptCopy = [&](FileError::Kind kind, int e) {
    return Fail(error, kind, e, shownPath,
                Words(QCoreApplication::translate("FileIO", "A copy of the old file was kept as %1."), backup));
  };

  // Reserve the space first, so a full disk stops us before a byte of the old file changes.
  if (bytes.size() > oldBytes.size()) {
    int rc = ::posix_fallocate(fd, 0, bytes.size());
    if (rc == ENOSPC || rc == EDQUOT || rc == EFBIG) {
      // Where the file system cannot reserve space, the C library grows the file a block at a
      // time with zero bytes (the old bytes stay as they were) before it gives up: cut it back to its old length.
      if (::ftruncate(fd, oldBytes.size()) != 0 || ::fsync(fd) != 0) return keptCopy(FileError::diskFull, rc);
      tidy();
      return Fail(error, FileError::diskFull, rc, shownPath);
    }
  }

  bool ok = WriteAll(fd, bytes.constData(), bytes.size(), 0);
  if (!ok) err = errno;
  if (ok && ::ftruncate(fd, bytes.size()) != 0) ok = false, err = errno;
  if (ok && ::fsync(fd) != 0) ok = false, err = errno;
  if (ok) {
    struct stat written {};
    if (pState && ::fstat(fd, &written) == 0) *pState = FileStateOf(written);
    tidy();
    return true;
  }

  bool restored = WriteAll(fd, oldBytes.constData(), oldBytes.size(), 0) &&
                  ::ftruncate(fd, oldBytes.size()) == 0 && ::fsync(fd) == 0;
  if (restored) {
    tidy();
    return Fail(error, SaveCause(err), err, shownPath);
  }
  return keptCopy(SaveCause(err), err);
}

}  // namespace

FileState FileStateOf(const struct stat& st) {
  return {true, st.st_dev, st.st_ino, static_cast<qint64>(st.st_size), static_cast<qint64>(st.st_mtim.tv_sec),
          st.st_mtim.tv_nsec};
}

FileState GetFileState(const char* path) {
  struct stat st {};
  if (!path || !*path || ::stat(path, &st) != 0) return {};
  return FileStateOf(st);
}

qint64 MaxDocumentFileSize() {
  long pages = ::sysconf(_SC_PHYS_PAGES);
  long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return kHardLimit;
  return std::min(kHardLimit, static_cast<qint64>(pages) * pageSize / 8);
}

bool ReadFileBytes(const std::string& path, QByteArray& bytes, FileError* error, FileState* pState) {
  UniqueFd file(OpenFile(path.c_str(), O_RDONLY, error));
  if (file.fd < 0) return false;
  // Taken before reading: a change while we read shows as a change later, never the reverse.
  struct stat st {};
  FileState state = ::fstat(file.fd, &st) == 0 ? FileStateOf(st) : FileState{};
  try {
    QByteArray read;
    if (!ReadToEnd(file.fd, read, MaxDocumentFileSize(), error)) {
      if (error) error->path = path;
      return false;
    }
    bytes = std::move(read);
  } catch (const std::bad_alloc&) {
    return Fail(error, FileError::tooLarge, 0, path);
  }
  if (pState) *pState = state;
  return true;
}

bool SaveFileBytes(const std::string& path, const QByteArray& bytes, FileError* error, FileState* pState,
                   const std::string& journalFolder, const FileState* expected) {
  if (path.empty()) return Fail(error, FileError::missingFolder, ENOENT, path);
  std::string target;
  int err = 0;
  if (!ResolveLinks(path, target, err)) return Fail(error, SaveCause(err), err, path);
  // The name leads to the same file, and that file is as the caller last saw it.
  auto stillExpected = [&] {
    if (!expected) return true;
    std::string now;
    int e = 0;
    return ResolveLinks(path, now, e) && now == target && GetFileState(target.c_str()) == *expected;
  };

  struct stat st {};
  bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return Fail(error, SaveCause(errno), errno, path);
  if (exists && S_ISDIR(st.st_mode)) return Fail(error, FileError::isFolder, EISDIR, path);
  if (exists && !S_ISREG(st.st_mode)) return Fail(error, FileError::notRegularFile, 0, path);
  try {
    if (exists && (st.st_nlink > 1 || st.st_uid != ::geteuid()))
      return SaveInPlace(target, bytes, st, path, error, pState, journalFolder, stillExpected);
    switch (SaveByReplacing(target, bytes, exists ? &st : nullptr, path, error, pState, stillExpected)) {
      case Replaced::done: return true;
      case Replaced::failed: return false;
      case Replaced::needsInPlace: return SaveInPlace(target, bytes, st, path, error, pState, journalFolder, stillExpected);
    }
    return false;
  } catch (const std::bad_alloc&) {
    return Fail(error, FileError::failed, ENOMEM, path,
                Words(QCoreApplication::translate("FileIO", "There is not enough memory.")));
  }
}

std::string LinkTargetOf(const std::string& path) {
  std::string target;
  int err = 0;
  return !path.empty() && ResolveLinks(path, target, err) ? target : std::string();
}
