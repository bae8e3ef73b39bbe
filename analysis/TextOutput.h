// Text written to a stream whose failure the caller must tell (standard output of both programs).
#pragma once

#include <cstdio>
#include <string_view>

// Writes all of `text` to `out` and flushes it. False when a byte did not go out: a short write,
// a failed flush or an error left on the stream; errno then says why, where the system said.
bool WriteAll(std::FILE* out, std::string_view text);
