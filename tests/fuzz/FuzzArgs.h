// An argument list from fuzz input: NUL bytes separate the arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> FuzzArguments(const std::uint8_t* data, std::size_t size,
                                              std::size_t maxCount = 24) {
  std::vector<std::string> args;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty() && args.size() < maxCount) {
    const std::size_t nul = rest.find('\0');
    args.emplace_back(rest.substr(0, nul));
    rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
  }
  return args;
}

// One line the user can read: something, no line break, no control character (an argument
// echoed in it is escaped).
inline bool IsOneCleanLine(std::string_view text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}
