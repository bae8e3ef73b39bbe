/*
 * Counts text as written only once stdio's buffer is flushed too.
 */
#include "analysis/TextOutput.h"

bool WriteAll(std::FILE* out, std::string_view text) {
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  ok = std::fflush(out) == 0 && ok;
  return ok && !std::ferror(out);
}
