#include "text/TextOutput.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace {
// Large buffers go out a piece at a time: some systems refuse single writes past 2 GiB.
constexpr std::int64_t kChunk = std::int64_t(1) << 20;
}  // namespace

bool WriteAll(std::FILE* out, std::string_view text) {
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  ok = std::fflush(out) == 0 && ok;
  return ok && !std::ferror(out);
}

bool WriteAll(int fd, const char* data, std::int64_t size, std::int64_t offset) {
  while (size > 0) {
    const auto chunk = static_cast<std::size_t>(std::min(size, kChunk));
    const ssize_t n = offset < 0 ? ::write(fd, data, chunk) : ::pwrite(fd, data, chunk, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // A count of 0, or a short one followed by ENOSPC: how a full disk shows.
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
