/*
 * Searches, slices and formats the byte string. Positions and counts go through Clamp first, so
 * one out of range is cut to the string instead of making std::string throw. They count bytes, not
 * UTF-8 characters.
 */
#include "framework/core/CString.h"

#include <cstdio>
#include <vector>

namespace {
std::size_t Clamp(int n, std::size_t size) {
  if (n < 0) return 0;
  return static_cast<std::size_t>(n) > size ? size : static_cast<std::size_t>(n);
}
}  // namespace

int CString::Find(char ch, int nStart) const {
  auto pos = m_str.find(ch, Clamp(nStart, m_str.size()));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* psz, int nStart) const {
  auto pos = m_str.find(psz ? psz : "", Clamp(nStart, m_str.size()));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int nCount) const { return CString(m_str.substr(0, Clamp(nCount, m_str.size()))); }

CString CString::Mid(int nFirst) const { return CString(m_str.substr(Clamp(nFirst, m_str.size()))); }

CString CString::Mid(int nFirst, int nCount) const {
  std::size_t first = Clamp(nFirst, m_str.size());
  // Mid(3, 10) on "hello" starts at 3 and has 5 - 3 = 2 bytes left, so it gives "lo".
  return CString(m_str.substr(first, Clamp(nCount, m_str.size() - first)));
}

void CString::Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  FormatV(fmt, args);
  va_end(args);
}

void CString::FormatV(const char* fmt, va_list args) {
  va_list copy;
  va_copy(copy, args);
  // Measuring uses up a va_list, hence the copy. The text is built in buf before m_str changes, so
  // an argument may point into this very string.
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n < 0) {
    m_str.clear();
    return;
  }
  std::vector<char> buf(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), fmt, args);
  m_str.assign(buf.data(), static_cast<std::size_t>(n));
}
