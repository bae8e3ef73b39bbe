/*
 * Opens regular files, reads them to their end, splits paths and syncs folders with plain system
 * calls. Failures come back as -1 or false, with the reason in an optional FileError. The
 * descriptor OpenFile returns is the caller's to close, and ReadToEnd leaves the one it is given
 * open.
 */
#include "files/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace {

bool Fail(FileError* error, FileError::Kind kind, int err, const std::string& path) {
  if (error) *error = {kind, err, path, {}};
  return false;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  // "a/b" gives "a"; "/b" needs the root case below, as cutting at 0 would leave an empty string.
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SyncFolder(const std::string& folder) {
  // A real read-only open, since fsync refuses an O_PATH descriptor.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

int OpenFile(const char* path, int flags, FileError* error) {
  int fd = -1;
  // err is a copy taken before the close, which may overwrite errno.
  auto fail = [&](FileError::Kind kind, int err) {
    if (fd >= 0) ::close(fd);
    Fail(error, kind, err, path ? path : "");
    return -1;
  };
  if (!path || !*path) return fail(FileError::system, ENOENT);
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  do {
    fd = ::open(path, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return fail(FileError::system, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(FileError::system, errno);
  if (S_ISDIR(st.st_mode)) return fail(FileError::isFolder, EISDIR);
  if (!S_ISREG(st.st_mode)) return fail(FileError::notRegularFile, 0);
  int fl = ::fcntl(fd, F_GETFL);
  if (fl == -1 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) == -1) return fail(FileError::system, errno);
  return fd;
}

bool ReadToEnd(int fd, QByteArray& bytes, qint64 maxBytes, FileError* error) {
  bytes.clear();
  struct stat st {};
  const qint64 length = ::fstat(fd, &st) == 0 ? static_cast<qint64>(st.st_size) : 0;
  const off_t position = ::lseek(fd, 0, SEEK_CUR);
  // Only what lies past the position counts: 100 bytes read from 30 give a hint of 70.
  const qint64 hint = length - (position < 0 ? 0 : position);
  if (hint > maxBytes) return Fail(error, FileError::tooLarge, 0, {});
  bytes.reserve(hint > 0 ? hint + 1 : 64 * 1024);
  while (true) {
    if (bytes.capacity() - bytes.size() < 64 * 1024)
      bytes.reserve(std::max<qint64>(bytes.capacity() * 2, bytes.size() + 64 * 1024));
    const qint64 room = std::min<qint64>(bytes.capacity() - bytes.size(), 1 << 30);
    const qint64 old = bytes.size();
    bytes.resize(old + room);
    ssize_t n;
    do {
      n = ::read(fd, bytes.data() + old, static_cast<std::size_t>(room));
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
      // Kept before resize, which may change errno; the bytes read so far stay in the buffer.
      const int err = errno;
      bytes.resize(old);
      return Fail(error, FileError::system, err, {});
    }
    bytes.resize(old + n);
    if (n == 0) return true;
    // Catches what the hint missed; exactly maxBytes passes, and the next read finds the end.
    if (bytes.size() > maxBytes) return Fail(error, FileError::tooLarge, 0, {});
  }
}
