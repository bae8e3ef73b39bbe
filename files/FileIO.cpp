#include "files/FileIO.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {
constexpr qint64 kHardLimit = qint64(1) << 30;  // the editor counts characters in an int
constexpr qint64 kChunk = qint64(1) << 20;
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

bool WriteAll(int fd, const char* data, qint64 size, qint64 offset) {
  while (size > 0) {
    const auto chunk = static_cast<std::size_t>(std::min(size, kChunk));
    const ssize_t n = offset < 0 ? ::write(fd, data, chunk) : ::pwrite(fd, data, chunk, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    size -= n;
    if (offset >= 0) offset += n;
  }
  return true;
}
