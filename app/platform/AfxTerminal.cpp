/*
 * Rewrites any bytes as one line of text: printable ASCII and valid UTF-8 pass through, while
 * control characters and invalid bytes become escapes.
 */
#include "AfxTerminal.h"

namespace {
constexpr char kHex[] = "0123456789abcdef";

void AppendHex(std::string& out, unsigned char b) {
  out += "\\x";
  out += kHex[b >> 4];
  out += kHex[b & 0xF];
}

// The length of the valid UTF-8 sequence at s[i], or 0.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // ASCII, continuation bytes, C0, C1 and F5 upwards never start a multi-byte sequence, so they
  // give 0.
  std::size_t len = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  const auto b1 = static_cast<unsigned char>(s[i + 1]);
  // The second byte rules out overlong forms (E0 80, F0 80), surrogates (ED A0) and values above
  // U+10FFFF (F4 90).
  if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 >= 0xA0) || (b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 >= 0x90))
    return 0;
  return len;
}
}  // namespace

std::string AfxEscapeForTerminal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= 0x20 && b < 0x7F) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    switch (b) {
      case '\n': out += "\\n"; ++i; continue;
      case '\r': out += "\\r"; ++i; continue;
      case '\t': out += "\\t"; ++i; continue;
      default: break;
    }
    if (b < 0x80) {
      AppendHex(out, b);
      ++i;
      continue;
    }
    const std::size_t len = Utf8Length(text, i);
    // U+0080..U+009F (C2 80..C2 9F) are the C1 controls.
    if (len == 0 || (len == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
      // An invalid byte is escaped alone and scanning resumes right after it: C3 41 gives "\xc3A".
      // A C1 control has both its bytes escaped: C2 9B gives "\xc2\x9b".
      const std::size_t n = len == 0 ? 1 : len;
      for (std::size_t k = 0; k < n; ++k) AppendHex(out, static_cast<unsigned char>(text[i + k]));
      i += n;
      continue;
    }
    out.append(text.substr(i, len));
    i += len;
  }
  return out;
}
