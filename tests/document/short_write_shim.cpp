// Makes write(2) to files under SHIM_DIR stop short after SHIM_LIMIT bytes in all, the way a
// full disk does: one short count with no error, then ENOSPC. Says so on stderr once.
// With SHIM_NO_TMPFILE set, openat(2) refuses O_TMPFILE (EOPNOTSUPP), as file systems without
// unnamed files do; said on stderr too.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
long long written;
bool told;

bool UnderDir(int fd) {
  const char* dir = std::getenv("SHIM_DIR");
  char link[64], path[4096];
  if (!dir || !*dir) return false;
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = 0;
  return std::strncmp(path, dir, std::strlen(dir)) == 0 && path[std::strlen(dir)] == '/';
}
}  // namespace

extern "C" ssize_t write(int fd, const void* buf, size_t count) {
  using WriteFn = ssize_t (*)(int, const void*, size_t);
  static WriteFn real_write = reinterpret_cast<WriteFn>(dlsym(RTLD_NEXT, "write"));
  if (fd <= 2 || !UnderDir(fd)) return real_write(fd, buf, count);
  const char* limitText = std::getenv("SHIM_LIMIT");
  long long limit = std::atoll(limitText ? limitText : "0");
  if (written >= limit) {
    errno = ENOSPC;
    return -1;
  }
  if (written + static_cast<long long>(count) > limit) {
    count = static_cast<size_t>(limit - written);
    if (!told) {
      told = true;
      std::fprintf(stderr, "shim: write shortened at %lld bytes\n", limit);
    }
  }
  ssize_t r = real_write(fd, buf, count);
  if (r > 0) written += r;
  return r;
}

extern "C" int openat(int dirfd, const char* path, int flags, ...) {
  using OpenatFn = int (*)(int, const char*, int, ...);
  static OpenatFn real_openat = reinterpret_cast<OpenatFn>(dlsym(RTLD_NEXT, "openat"));
  mode_t mode = 0;
  if (flags & (O_CREAT | __O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("SHIM_NO_TMPFILE")) {
    static bool toldTmp;
    if (!toldTmp) {
      toldTmp = true;
      std::fprintf(stderr, "shim: O_TMPFILE refused\n");
    }
    errno = EOPNOTSUPP;
    return -1;
  }
  return real_openat(dirfd, path, flags, mode);
}
