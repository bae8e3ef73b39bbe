#include "settings/ProfileFormat.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr char kHexUpper[] = "0123456789ABCDEF";

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp >= 0xD800 && cp <= 0xDFFF) cp = '?';  // a lone surrogate from an escape, as Qt writes it in UTF-8
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// One code point from UTF-8 at s[i]; advances i. Invalid sequences give U+FFFD, as Qt's decoder
// does, one byte at a time.
char32_t NextUtf8(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  int len = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
  if (b >= 0xF5) len = 0;
  if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = b & (0xFF >> (len + 1));
  for (int k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF));
  if (overlong || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<std::size_t>(len);
  return cp;
}

std::u32string CodePoints(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) out += NextUtf8(s, i);
  return out;
}

std::string Utf8(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) AppendUtf8(out, c);
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Section and key names: "\" stands for "/", "%XX" and "%UXXXX" for a character.
std::string UnescapeKey(std::string_view key) {
  std::string out;
  std::size_t i = 0;
  while (i < key.size()) {
    const char c = key[i];
    if (c == '\\') {
      out += '/';
      ++i;
      continue;
    }
    if (c != '%' || i + 1 == key.size()) {
      AppendUtf8(out, NextUtf8(key, i));
      continue;
    }
    std::size_t first = i + 1;
    std::size_t digits = 2;
    if (key[first] == 'U') {
      ++first;
      digits = 4;
    }
    if (first + digits > key.size()) {
      out += '%';
      ++i;
      continue;
    }
    char32_t cp = 0;
    bool ok = true;
    for (std::size_t k = 0; k < digits; ++k) {
      const int h = HexValue(key[first + k]);
      if (h < 0) ok = false;
      cp = (cp << 4) | static_cast<char32_t>(h < 0 ? 0 : h);
    }
    if (!ok) {
      out += '%';
      ++i;
      continue;
    }
    AppendUtf8(out, cp);
    i = first + digits;
  }
  return out;
}

std::string EscapeKey(std::string_view key) {
  std::string out;
  for (char32_t c : CodePoints(key)) {
    if (c == '/') {
      // QSettings writes "\\", which would escape the "=" after a name that ends in "/"; it
      // reads "%2F" as "/" too.
      out += "%2F";
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.') {
      out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      out += '%';
      out += kHexUpper[c >> 4];
      out += kHexUpper[c & 0xF];
    } else {
      // Outside the first plane the name loses the character, as it would in QSettings.
      const char32_t u = c > 0xFFFF ? 0xFFFD : c;
      out += "%U";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHexUpper[(u >> shift) & 0xF];
    }
  }
  return out;
}

void ChopTrailingSpaces(std::u32string& s, std::size_t limit) {
  while (s.size() > limit && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
}

// The value's characters, as QSettings unescapes them; true when it is a list ("a, b").
bool UnescapeValue(std::string_view str, std::u32string& result) {
  bool isList = false;
  bool inQuotes = false;
  bool quoted = false;
  std::size_t i = 0;
  auto skipSpaces = [&] {
    while (i < str.size() && (str[i] == ' ' || str[i] == '\t')) ++i;
  };
  skipSpaces();
  std::size_t chopLimit = result.size();
  while (i < str.size()) {
    const char c = str[i];
    if (c == '\\') {
      ++i;
      if (i >= str.size()) break;
      const char e = str[i++];
      static constexpr std::pair<char, char> codes[] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'},
                                                        {'r', '\r'}, {'t', '\t'}, {'v', '\v'},  {'"', '"'},
                                                        {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
      bool simple = false;
      for (auto [from, to] : codes) {
        if (e == from) {
          result += static_cast<char32_t>(to);
          simple = true;
          break;
        }
      }
      if (!simple) {
        if (e == 'x' && i < str.size() && HexValue(str[i]) >= 0) {
          std::uint16_t v = 0;  // as wide as Qt's: longer runs wrap
          while (i < str.size() && HexValue(str[i]) >= 0) v = static_cast<std::uint16_t>((v << 4) + HexValue(str[i++]));
          result += static_cast<char32_t>(v);
        } else if (e >= '0' && e <= '7') {
          std::uint16_t v = static_cast<std::uint16_t>(e - '0');
          while (i < str.size() && str[i] >= '0' && str[i] <= '7') v = static_cast<std::uint16_t>((v << 3) + (str[i++] - '0'));
          result += static_cast<char32_t>(v);
        } else if (e == '\n' || e == '\r') {
          if (i < str.size() && (str[i] == '\n' || str[i] == '\r') && str[i] != e) ++i;
        }
        // any other escaped character is dropped, as QSettings drops it
      }
      chopLimit = result.size();
    } else if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) skipSpaces();
    } else if (c == ',' && !inQuotes) {
      if (!quoted) ChopTrailingSpaces(result, chopLimit);
      isList = true;
      result.clear();  // only whether it is a list matters here
      quoted = false;
      ++i;
      skipSpaces();
      chopLimit = 0;
    } else {
      std::size_t j = i + 1;
      while (j < str.size() && str[j] != '\\' && str[j] != '"' && str[j] != ',') ++j;
      std::string_view chunk = str.substr(i, j - i);
      for (std::size_t k = 0; k < chunk.size();) result += NextUtf8(chunk, k);
      i = j;
    }
  }
  if (!quoted) ChopTrailingSpaces(result, chopLimit);
  return isList;
}

bool StartsWith(std::u32string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (s[i] != static_cast<unsigned char>(prefix[i])) return false;
  return true;
}

// A QString value as QSettings escapes it (characters past ASCII as UTF-8 when useCodec, as
// "\xHH" otherwise).
std::string EscapeValue(std::u32string_view s) {
  const bool useCodec = !(StartsWith(s, "@ByteArray(") || StartsWith(s, "@Variant("));
  std::string out;
  bool needsQuotes = false;
  bool escapeNextIfDigit = false;
  auto hexEscape = [&](char32_t c) {
    out += "\\x";
    std::string digits;
    do {
      digits.insert(digits.begin(), kHex[c & 0xF]);
      c >>= 4;
    } while (c);
    out += digits;
  };
  for (char32_t c : s) {
    if (c == ';' || c == ',' || c == '=') needsQuotes = true;
    if (escapeNextIfDigit && c < 0x80 && HexValue(static_cast<char>(c)) >= 0) {
      hexEscape(c);
      continue;
    }
    escapeNextIfDigit = false;
    switch (c) {
      case '\0': out += "\\0"; escapeNextIfDigit = true; break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c <= 0x1F || c == 0x7F || (c >= 0x80 && !useCodec)) {
          hexEscape(c);
          escapeNextIfDigit = true;
        } else {
          AppendUtf8(out, c);
        }
    }
  }
  if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
  return out;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t at = i;
    if (NextUtf8(bytes, i) == 0xFFFD) {
      // U+FFFD written out in UTF-8 is valid; a decoding failure is one byte long.
      if (i - at != 3 || static_cast<unsigned char>(bytes[at]) != 0xEF) return false;
    }
  }
  return true;
}

ProfileValue DecodeProfileValue(std::string_view raw) {
  ProfileValue value;
  std::u32string s;
  if (UnescapeValue(raw, s)) return value;  // a list
  if (!s.empty() && s.front() == '@') {
    if (s.back() == ')') {
      if (StartsWith(s, "@ByteArray(")) {
        value.kind = ProfileValue::Bytes;
        for (char32_t c : std::u32string_view(s).substr(11, s.size() - 12))
          value.bytes += c <= 0xFF ? static_cast<char>(c) : '?';
        return value;
      }
      if (StartsWith(s, "@String(")) {
        value.kind = ProfileValue::Text;
        value.bytes = Utf8(std::u32string_view(s).substr(8, s.size() - 9));
        return value;
      }
      for (std::string_view typed : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("})
        if (StartsWith(s, typed)) return value;
      if (s == U"@Invalid()") return value;
    }
    if (StartsWith(s, "@@")) s.erase(0, 1);
  }
  value.kind = ProfileValue::Text;
  value.bytes = Utf8(s);
  return value;
}

std::string EncodeProfileValue(std::string_view bytes) {
  std::u32string s;
  if (IsValidUtf8(bytes)) {
    s = CodePoints(bytes);
    if (s.find(U'\0') != std::u32string::npos)
      s = U"@String(" + s + U")";
    else if (!s.empty() && s.front() == '@')
      s.insert(s.begin(), U'@');
  } else {
    s = U"@ByteArray(";
    for (char b : bytes) s += static_cast<char32_t>(static_cast<unsigned char>(b));
    s += U')';
  }
  return EscapeValue(s);
}

ProfileParse ParseProfile(std::string_view text) {
  ProfileParse out;
  std::map<std::pair<std::string, std::string>, std::size_t> index;
  std::string section;
  std::string rawSection;
  std::size_t pos = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  // Lines are split where QSettings splits them: a line break inside quotes or after a backslash
  // does not end a line; a ";" outside quotes does, and starts a comment.
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  auto isSpecial = [](char c) { return c == '=' || c == '\n' || c == '\r' || c == '\\' || c == '"' || c == ';'; };
  const std::size_t n = text.size();
  for (;;) {
    std::size_t lineStart = pos;
    while (lineStart < n && isSpace(text[lineStart])) ++lineStart;
    bool inQuotes = false;
    bool endsInBackslash = false;  // the file's last byte, escaping nothing
    std::size_t eq = std::string_view::npos;
    std::size_t i = lineStart;
    while (i < n) {
      const char ch = text[i];
      if (!isSpecial(ch)) {
        ++i;
        continue;
      }
      ++i;
      if (ch == '=') {
        if (!inQuotes && eq == std::string_view::npos) eq = i - 1;
      } else if (ch == '\n' || ch == '\r') {
        if (i == lineStart + 1) {
          ++lineStart;
        } else if (!inQuotes) {
          --i;
          break;
        }
      } else if (ch == '\\') {
        if (i < n) {
          const char c2 = text[i++];
          if (i < n && ((c2 == '\n' && text[i] == '\r') || (c2 == '\r' && text[i] == '\n'))) ++i;
        } else {
          endsInBackslash = true;
        }
      } else if (ch == '"') {
        inQuotes = !inQuotes;
      } else if (i == lineStart + 1) {  // ";" starting a line: a comment
        while (i < n && text[i] != '\n' && text[i] != '\r') ++i;
        while (i < n && isSpace(text[i])) ++i;
        lineStart = i;
      } else if (!inQuotes) {
        --i;
        break;
      }
    }
    // Every writer of this format closes its quotes. An open one runs to the end of the file
    // and would take the line ends after it into the value, one more each time the file is
    // written again: such a file is not ours.
    if (inQuotes) {
      out.entries.clear();
      out.error = "a quotation mark is never closed";
      return out;
    }
    pos = i;
    if (i <= lineStart) break;
    std::string_view line = text.substr(lineStart, i - lineStart);

    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      std::string_view name = line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
      while (!name.empty() && isSpace(name.front())) name.remove_prefix(1);
      while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
      auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
          if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
        return true;
      };
      rawSection = std::string(name);
      if (equalsNoCase(name, "general"))
        section.clear();
      else if (equalsNoCase(name, "%general"))
        section = "General";
      else
        section = UnescapeKey(name);
      out.lines.push_back({lineStart, i, 0, true, section, {}});
      continue;
    }

    std::string_view key = eq == std::string_view::npos ? std::string_view() : text.substr(lineStart, eq - lineStart);
    while (!key.empty() && isSpace(key.back())) key.remove_suffix(1);
    if (key.empty()) {
      // A line without a key means nothing here, and is kept as it stands; but a text that
      // starts with one is not a settings file.
      if (out.lines.empty()) {
        out.entries.clear();
        out.error = "does not read as a settings file";
        return out;
      }
      continue;
    }
    std::string_view raw = text.substr(eq + 1, i - eq - 1);
    // A backslash that ends the file escapes nothing and means nothing; kept, it would take the
    // line end written after the value into the value.
    if (endsInBackslash && !raw.empty()) raw.remove_suffix(1);
    // Unescaping never makes a value longer: only a long raw value needs decoding to be judged.
    if (raw.size() > kAfxProfileMaxValue && DecodeProfileValue(raw).bytes.size() > kAfxProfileMaxValue) {
      out.entries.clear();
      out.error = "an entry is longer than " + std::to_string(kAfxProfileMaxValue) + " bytes";
      return out;
    }
    ProfileEntry entry{section, UnescapeKey(key), std::string(raw), rawSection, std::string(key)};
    out.lines.push_back({lineStart, i, eq, false, entry.section, entry.key});
    auto [it, added] = index.try_emplace({entry.section, entry.key}, out.entries.size());
    if (added)
      out.entries.push_back(std::move(entry));
    else
      out.entries[it->second].raw = std::move(entry.raw);
  }
  return out;
}

namespace {
// A name as it stood in the file, if writing it back as it was reads the same: a quotation mark
// in it left open would pair with one further on in the file, and a line break inside quotes
// would not be one line in a file of other lines.
bool WritesBackAsIs(const std::string& raw) {
  if (raw.empty() || raw.find_first_of("\r\n") != std::string::npos) return false;
  if (std::count(raw.begin(), raw.end(), '"') % 2 != 0) return false;
  // A name that ends in a backslash (its escaped space trimmed away) would escape the "=".
  const std::size_t kept = raw.find_last_not_of('\\');
  const std::size_t trailing = raw.size() - (kept == std::string::npos ? 0 : kept + 1);
  return trailing % 2 == 0;
}
}  // namespace

std::string FormatProfile(const std::vector<ProfileEntry>& entries) {
  std::vector<std::string> sections;
  for (const ProfileEntry& e : entries)
    if (std::find(sections.begin(), sections.end(), e.section) == sections.end()) sections.push_back(e.section);
  std::string out;
  for (const std::string& section : sections) {
    if (!out.empty()) out += '\n';
    const auto first = std::find_if(entries.begin(), entries.end(), [&](const ProfileEntry& e) { return e.section == section; });
    out += '[';
    if (WritesBackAsIs(first->rawSection))
      out += first->rawSection;
    else
      out += section.empty() ? std::string("General") : section == "General" ? std::string("%General") : EscapeKey(section);
    out += "]\n";
    for (const ProfileEntry& e : entries) {
      if (e.section != section) continue;
      out += WritesBackAsIs(e.rawKey) ? e.rawKey : EscapeKey(e.key);
      out += '=';
      out += e.raw;
      out += '\n';
    }
  }
  return out;
}

bool SameProfile(const std::vector<ProfileEntry>& a, const std::vector<ProfileEntry>& b) {
  auto meaning = [](const std::vector<ProfileEntry>& entries) {
    std::map<std::pair<std::string, std::string>, std::string> m;
    for (const ProfileEntry& e : entries) m[{e.section, e.key}] = e.raw;
    return m;
  };
  return a.size() == b.size() && meaning(a) == meaning(b);
}

namespace {
// Where the line holding text[at] ends, after its line end ("\r\n", "\n" or "\r"), and that line
// end (empty at the end of the text).
std::size_t LineEndAfter(std::string_view text, std::size_t at, std::string_view& lineEnd) {
  std::size_t i = text.find_first_of("\r\n", at);
  if (i == std::string_view::npos) {
    lineEnd = {};
    return text.size();
  }
  const std::size_t len = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
  lineEnd = text.substr(i, len);
  return i + len;
}

// Whether the text's last line is still open: no line end after it, or one a backslash escapes.
bool LastLineOpen(const std::string& text) {
  if (text.empty()) return false;
  std::size_t at = text.size() - 1;
  if (text[at] != '\n' && text[at] != '\r') return true;
  if (text[at] == '\n' && at > 0 && text[at - 1] == '\r') --at;
  std::size_t backslashes = 0;
  while (backslashes < at && text[at - 1 - backslashes] == '\\') ++backslashes;
  return backslashes % 2 == 1;
}

// Ends the text's last line, so that what is added after it starts a line of its own. A backslash
// at the very end escapes nothing (the reader drops it) and goes.
void CloseLastLine(std::string& text, std::string_view lineEnd) {
  std::size_t backslashes = 0;
  while (backslashes < text.size() && text[text.size() - 1 - backslashes] == '\\') ++backslashes;
  if (backslashes % 2 == 1) text.pop_back();
  while (LastLineOpen(text)) text += lineEnd;
}
}  // namespace

std::string UpdateProfileText(std::string_view text, const std::vector<ProfileEntry>& entries) {
  const ProfileParse old = ParseProfile(text);
  if (!old.error.empty() || old.lines.empty()) {
    // Nothing of ours stands there: blank lines and comments stay in front of the entries.
    const std::string entriesText = FormatProfile(entries);
    if (entries.empty()) return std::string(text);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return entriesText;
    std::string out(text);
    CloseLastLine(out, "\n");
    return out + "\n" + entriesText;
  }
  using Key = std::pair<std::string, std::string>;
  std::map<Key, const ProfileEntry*> wanted;  // a key given twice: the last one counts
  for (const ProfileEntry& e : entries) wanted[{e.section, e.key}] = &e;
  std::map<Key, const std::string*> oldRaw;  // as read: a backslash ending the file is no part of it
  for (const ProfileEntry& e : old.entries) oldRaw[{e.section, e.key}] = &e.raw;
  std::map<Key, std::size_t> lastLine;            // the occurrence a reader takes is the last one
  std::map<std::string, std::size_t> sectionEnd;  // the line after which a section's new entries go
  std::map<std::string, bool> hasEntry;
  for (std::size_t n = 0; n < old.lines.size(); ++n) {
    const ProfileLine& line = old.lines[n];
    if (!line.isSection) {
      lastLine[{line.section, line.key}] = n;
      sectionEnd[line.section] = n;
      hasEntry[line.section] = true;
    } else if (!hasEntry[line.section]) {
      sectionEnd[line.section] = n;
    }
  }
  std::map<std::string, std::vector<ProfileEntry>> added;  // new entries of sections the text has
  std::vector<ProfileEntry> newSections;
  for (const ProfileEntry& e : entries) {
    if (lastLine.count({e.section, e.key}) || wanted[{e.section, e.key}] != &e) continue;
    (sectionEnd.count(e.section) ? added[e.section] : newSections).push_back({e.section, e.key, e.raw});
  }
  std::string_view firstLineEnd;
  LineEndAfter(text, 0, firstLineEnd);

  std::string out;
  std::size_t pos = 0;  // the text before pos is in out
  for (std::size_t n = 0; n < old.lines.size(); ++n) {
    const ProfileLine& line = old.lines[n];
    out.append(text.substr(pos, line.begin - pos));
    pos = line.begin;
    std::string_view lineEnd;
    const std::size_t nextLine = LineEndAfter(text, line.end, lineEnd);
    bool lineGone = false;
    if (!line.isSection) {
      const Key key{line.section, line.key};
      auto want = wanted.find(key);
      if (want == wanted.end()) {
        // Gone, with the rest of its line if only spaces follow it there.
        std::size_t rest = text.find_first_not_of(" \t", line.end);
        if (rest == std::string_view::npos) rest = text.size();
        lineGone = rest == nextLine - lineEnd.size();
        pos = lineGone ? nextLine : line.end;
      } else if (lastLine[key] == n && *oldRaw[key] != want->second->raw) {
        out.append(text.substr(line.begin, line.equals + 1 - line.begin));
        out += want->second->raw;
        pos = line.end;
      }
    }
    auto gain = added.find(line.section);
    if (gain == added.end() || sectionEnd[line.section] != n) continue;
    // The section's new entries, each on a line of its own, after this line.
    if (!lineGone) {
      out.append(text.substr(pos, nextLine - pos));
      pos = nextLine;
    }
    const std::string_view eol = !lineEnd.empty() ? lineEnd : !firstLineEnd.empty() ? firstLineEnd : "\n";
    if (lineEnd.empty() && !lineGone) CloseLastLine(out, eol);
    const std::string formatted = FormatProfile(gain->second);
    // FormatProfile's lines after its section's name, with this text's line end.
    for (std::size_t at = formatted.find('\n') + 1; at < formatted.size();) {
      const std::size_t end = formatted.find('\n', at);
      out.append(formatted, at, end - at);
      out += eol;
      at = end + 1;
    }
  }
  out.append(text.substr(pos));
  if (!newSections.empty()) {
    CloseLastLine(out, "\n");
    if (!out.empty()) out += '\n';
    out += FormatProfile(newSections);
  }
  return out;
}
