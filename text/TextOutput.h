// Writes whose failure the caller must tell: text to a stream (standard output of both programs),
// and whole buffers to a file descriptor (saving, the settings file, recovery copies).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

// Writes all of `text` to `out` and flushes it. False when a byte did not go out: a short write,
// a failed flush or an error left on the stream; errno then says why, where the system said.
bool WriteAll(std::FILE* out, std::string_view text);

// Writes all `size` bytes to fd, retrying interrupted and short writes: at `offset` (pwrite), or
// at the file's position when offset is negative (write). On failure returns false with errno
// saying why (ENOSPC when the system takes no more bytes).
bool WriteAll(int fd, const char* data, std::int64_t size, std::int64_t offset = -1);
