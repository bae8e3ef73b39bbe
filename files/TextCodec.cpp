#include "files/TextCodec.h"

#include <uchardet.h>

#include <QChar>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

// Windows-1252 0x80..0x9F; the unassigned bytes map to the C1 control of the same value.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// Windows-1252 from Unicode for every character up to U+2122, the highest the code page holds:
// the byte, or 0 where there is none (U+0000 aside).
constexpr char16_t kTo1252Size = 0x2123;
constexpr auto kTo1252 = [] {
  std::array<unsigned char, kTo1252Size> t{};
  for (int c = 0; c < 0x100; ++c) {
    if (c < 0x80 || c >= 0xA0) t[c] = static_cast<unsigned char>(c);
  }
  for (int i = 0; i < 32; ++i) t[kHigh1252[i]] = static_cast<unsigned char>(0x80 + i);
  return t;
}();

constexpr char16_t kParagraphSeparator = 0x2029;
// The editor's document takes these two as frame boundaries, that is paragraph breaks.
constexpr char16_t kFdd0 = 0xFDD0;
constexpr char16_t kFdd1 = 0xFDD1;

// Collects the decoded text and its line ends.
class LineSink {
 public:
  LineSink(DecodedText& out, qsizetype capacity) : m_out(out) {
    m_out.text.resize(capacity);
    m_p = reinterpret_cast<char16_t*>(m_out.text.data());
    m_begin = m_p;
  }
  void Put(char16_t ch) { *m_p++ = ch; }
  void End(LineEnd end) {
    *m_p++ = u'\n';
    m_out.ends.push_back(end);
    if (!m_sawEnd) {
      m_sawEnd = true;
      m_out.format.usualLineEnd = end;
    }
  }
  void Finish() { m_out.text.resize(m_p - m_begin); }

 private:
  DecodedText& m_out;
  char16_t* m_p;
  char16_t* m_begin;
  bool m_sawEnd = false;
};

// Length of the valid UTF-8 sequence at p (at most end - p bytes), or 0 when it is not valid:
// no overlong forms, no surrogates, nothing above U+10FFFF.
inline int Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  unsigned char c = p[0];
  if (c < 0x80) return 1;
  qsizetype left = end - p;
  if (c >= 0xC2 && c <= 0xDF) {
    return (left >= 2 && (p[1] & 0xC0) == 0x80) ? 2 : 0;
  }
  if (c >= 0xE0 && c <= 0xEF) {
    if (left < 3 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80) return 0;
    if (c == 0xE0 && p[1] < 0xA0) return 0;   // overlong
    if (c == 0xED && p[1] >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (left < 4 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80 || (p[3] & 0xC0) != 0x80)
      return 0;
    if (c == 0xF0 && p[1] < 0x90) return 0;   // overlong
    if (c == 0xF4 && p[1] >= 0x90) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

// c is the byte just read, p the one after it. LF, CR LF and a lone CR each end a line: the
// same bytes in either encoding.
inline bool TakeLineEnd(unsigned char c, const unsigned char*& p, const unsigned char* end, LineSink& sink) {
  if (c == '\n') {
    sink.End(LineEnd::LF);
    return true;
  }
  if (c != '\r') return false;
  if (p < end && *p == '\n') {
    ++p;
    sink.End(LineEnd::CRLF);
  } else {
    sink.End(LineEnd::CR);
  }
  return true;
}

void DecodeUtf8(const unsigned char* p, const unsigned char* end, LineSink& sink) {
  while (p < end) {
    unsigned char c = *p;
    if (c >= 0x80) {
      int n = Utf8SequenceLength(p, end);
      char32_t cp;
      if (n == 2) {
        cp = ((c & 0x1Fu) << 6) | (p[1] & 0x3Fu);
      } else if (n == 3) {
        cp = ((c & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
      } else {
        cp = ((c & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
      }
      p += n;
      if (cp >= 0x10000) {
        sink.Put(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
        sink.Put(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
      } else if (cp == kParagraphSeparator) {
        sink.End(LineEnd::ParagraphSeparator);
      } else if (cp == kFdd0) {
        sink.End(LineEnd::Fdd0);
      } else if (cp == kFdd1) {
        sink.End(LineEnd::Fdd1);
      } else {
        sink.Put(static_cast<char16_t>(cp));
      }
      continue;
    }
    ++p;
    if (!TakeLineEnd(c, p, end, sink)) sink.Put(c);
  }
}

void DecodeWindows1252(const unsigned char* p, const unsigned char* end, LineSink& sink) {
  while (p < end) {
    unsigned char c = *p++;
    if (!TakeLineEnd(c, p, end, sink)) sink.Put(TextCodec::Windows1252ToUnicode(c));
  }
}

// UTF-16 and UTF-32: the size of a code unit (0 for the other encodings) and its byte order.
struct Units {
  int size = 0;
  bool bigEndian = false;
};

Units UnitsOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf16LE: return {2, false};
    case TextEncoding::Utf16BE: return {2, true};
    case TextEncoding::Utf32LE: return {4, false};
    case TextEncoding::Utf32BE: return {4, true};
    default: return {};
  }
}

inline char32_t ReadUnit(const unsigned char* p, Units u) {
  if (u.size == 2) return u.bigEndian ? char32_t(p[0]) << 8 | p[1] : char32_t(p[1]) << 8 | p[0];
  if (u.bigEndian) return char32_t(p[0]) << 24 | char32_t(p[1]) << 16 | char32_t(p[2]) << 8 | p[3];
  return char32_t(p[3]) << 24 | char32_t(p[2]) << 16 | char32_t(p[1]) << 8 | p[0];
}

inline char* WriteUnit(char* out, char32_t v, Units u) {
  for (int i = 0; i < u.size; ++i) {
    const int shift = 8 * (u.bigEndian ? u.size - 1 - i : i);
    *out++ = static_cast<char>((v >> shift) & 0xFF);
  }
  return out;
}

// The line end a character starts (next: the character after it, or -1), or nothing.
inline std::optional<LineEnd> LineEndOf(char32_t c, char32_t next) {
  switch (c) {
    case u'\n': return LineEnd::LF;
    case u'\r': return next == u'\n' ? LineEnd::CRLF : LineEnd::CR;
    case kParagraphSeparator: return LineEnd::ParagraphSeparator;
    case kFdd0: return LineEnd::Fdd0;
    case kFdd1: return LineEnd::Fdd1;
    default: return std::nullopt;
  }
}

// Whole UTF-16 or UTF-32 code units, the pairs of surrogates whole too. What is no character
// (only in bytes that were not checked first) becomes U+FFFD.
void DecodeUnits(const unsigned char* p, const unsigned char* end, Units u, LineSink& sink) {
  while (end - p >= u.size) {
    char32_t c = ReadUnit(p, u);
    p += u.size;
    if (c == u'\r' || c == u'\n' || c == kParagraphSeparator || c == kFdd0 || c == kFdd1) {
      const char32_t next = end - p >= u.size ? ReadUnit(p, u) : char32_t(-1);
      const LineEnd lineEnd = *LineEndOf(c, next);
      if (lineEnd == LineEnd::CRLF) p += u.size;
      sink.End(lineEnd);
      continue;
    }
    if (u.size == 4) {
      if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
      if (c >= 0x10000) {
        sink.Put(QChar::highSurrogate(c));
        sink.Put(QChar::lowSurrogate(c));
        continue;
      }
    }
    sink.Put(static_cast<char16_t>(c));
  }
}

// Text cut at its line breaks (CR LF, LF, CR, paragraph separator, the two frame breaks).
void SplitInto(QStringView text, LineSink& sink) {
  const char16_t* p = text.utf16();
  const char16_t* end = p + text.size();
  while (p < end) {
    const char16_t c = *p++;
    if (const std::optional<LineEnd> lineEnd = LineEndOf(c, p < end ? *p : char32_t(-1))) {
      if (*lineEnd == LineEnd::CRLF) ++p;
      sink.End(*lineEnd);
    } else {
      sink.Put(c);
    }
  }
}

// The legacy encodings a file may be read in: the detector's name for it, and the names (as users
// know them and the converters take them) tried in turn. Only encodings that keep ASCII as it is
// and carry no state from one line to the next are here, since the file is written line by line;
// the Western ones (ISO-8859-1, -15, Windows-1252) are not: Windows-1252 reads those already.
struct LegacyEncoding {
  const char* detected;
  std::array<const char*, 2> names;
};
constexpr LegacyEncoding kLegacyEncodings[] = {
    {"SHIFT_JIS", {"Shift_JIS", "Windows-31J"}},
    {"EUC-JP", {"EUC-JP"}},
    {"GB18030", {"GB18030"}},
    {"BIG5", {"Big5", "Big5-HKSCS"}},
    {"EUC-KR", {"EUC-KR", "Windows-949"}},
    {"UHC", {"EUC-KR", "Windows-949"}},
    {"EUC-TW", {"EUC-TW"}},
    {"KOI8-R", {"KOI8-R"}},
    {"KOI8-U", {"KOI8-U"}},
    {"WINDOWS-1251", {"Windows-1251"}},
    {"ISO-8859-5", {"ISO-8859-5"}},
    {"IBM866", {"IBM866"}},
    {"IBM855", {"IBM855"}},
    {"MAC-CYRILLIC", {"x-mac-cyrillic"}},
    {"WINDOWS-1250", {"Windows-1250"}},
    {"ISO-8859-2", {"ISO-8859-2"}},
    {"IBM852", {"IBM852"}},
    {"WINDOWS-1253", {"Windows-1253"}},
    {"ISO-8859-7", {"ISO-8859-7"}},
    {"WINDOWS-1254", {"Windows-1254"}},
    {"ISO-8859-9", {"ISO-8859-9"}},
    {"WINDOWS-1255", {"Windows-1255"}},
    {"ISO-8859-8", {"ISO-8859-8"}},
    {"WINDOWS-1256", {"Windows-1256"}},
    {"ISO-8859-6", {"ISO-8859-6"}},
    {"WINDOWS-1257", {"Windows-1257"}},
    {"ISO-8859-13", {"ISO-8859-13"}},
    {"ISO-8859-4", {"ISO-8859-4"}},
    {"ISO-8859-3", {"ISO-8859-3"}},
    {"ISO-8859-10", {"ISO-8859-10"}},
    {"WINDOWS-1258", {"Windows-1258"}},
    {"TIS-620", {"TIS-620"}},
    {"WINDOWS-874", {"Windows-874"}},
    {"ISO-8859-11", {"ISO-8859-11"}},
};

// The detector makes up its mind within the first few hundred kilobytes.
constexpr qsizetype kDetectBytes = 1 << 20;
// Up to this many bytes above 0x7F a Western text is too little for the detector, which takes
// "café" for Central European; from a handful on it tells them apart.
constexpr qsizetype kShortText = 16;

const LegacyEncoding* DetectLegacyEncoding(const QByteArray& bytes) {
  uchardet_t detector = uchardet_new();
  if (!detector) return nullptr;
  uchardet_handle_data(detector, bytes.constData(), static_cast<size_t>(std::min(bytes.size(), kDetectBytes)));
  uchardet_data_end(detector);
  const QByteArray name = QByteArray(uchardet_get_charset(detector)).toUpper();
  uchardet_delete(detector);
  for (const LegacyEncoding& e : kLegacyEncodings) {
    if (name == e.detected) return &e;
  }
  return nullptr;
}

// Text has no control characters but tab, the line ends and form feed; anything else is
// binary, or not text in a legacy encoding.
bool HasBinaryControls(const QByteArray& bytes) {
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') || b == 0x7F) return true;
  }
  return false;
}

bool IsAsciiLetter(unsigned char b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }

// The signs a Western text holds on their own: no-break space, euro, pound, section, copyright,
// registered, degree, plus-minus, micro, middle dot, guillemets, inverted marks, quotes, dashes,
// ellipsis, bullet.
bool IsWesternSign(unsigned char b) {
  static constexpr unsigned char kSigns[] = {0xA0, 0x80, 0xA3, 0xA7, 0xA9, 0xAE, 0xB0, 0xB1, 0xB5, 0xB7, 0xAB,
                                             0xBB, 0xA1, 0xBF, 0x91, 0x92, 0x93, 0x94, 0x96, 0x97, 0x85, 0x95};
  return std::find(std::begin(kSigns), std::end(kSigns), b) != std::end(kSigns);
}

// A little Western text in Windows-1252: few bytes above 0x7F, and each run of them reads as one
// to three letters against ASCII letters ("Grüße", "café"), a letter standing alone ("à"), or
// one common sign. Text in other scripts has runs that read as nonsense there.
bool IsShortWesternText(const QByteArray& bytes) {
  auto p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype size = bytes.size();
  qsizetype high = 0;
  for (qsizetype i = 0; i < size; ++i) {
    if (p[i] < 0x80) continue;
    qsizetype j = i;
    bool letters = true;
    for (; j < size && p[j] >= 0x80; ++j) letters = letters && QChar(TextCodec::Windows1252ToUnicode(p[j])).isLetter();
    const qsizetype run = j - i;
    high += run;
    if (high > kShortText) return false;
    const bool touches = (i > 0 && IsAsciiLetter(p[i - 1])) || (j < size && IsAsciiLetter(p[j]));
    const bool western = letters ? (run <= 3 && (touches || run == 1)) : (run == 1 && IsWesternSign(p[i]));
    if (!western) return false;
    i = j;
  }
  return true;
}

// ISO-8859-2 and Windows-1250 are both Central European and share their letters from 0xC0 up,
// so a detector cannot always tell them apart and either may give the bytes back. Below 0xC0
// they differ: ISO-8859-2 has letters (š ž ť ś ą ...) at 0xA0-0xBF where Windows-1250 has signs,
// and Windows-1250 has letters at 0x80-0x9F where ISO-8859-2 has control codes.
bool IsCentralEuropean(const char* name) {
  return std::strcmp(name, "ISO-8859-2") == 0 || std::strcmp(name, "Windows-1250") == 0;
}

// How many of the bytes 0x80-0xBF read as letters in an encoding.
qsizetype LettersBelowC0(const QByteArray& bytes, const char* name) {
  QStringDecoder decoder(name, QStringConverter::Flag::Stateless);
  std::array<bool, 0x40> letter{};
  for (int b = 0x80; b < 0xC0; ++b) {
    const char byte = static_cast<char>(b);
    const QString ch = decoder.decode(QByteArrayView(&byte, 1));
    // The micro sign is a letter to Unicode, but no letter of these languages.
    letter[b - 0x80] = ch.size() == 1 && ch.at(0).isLetter() && ch.at(0) != u'\u00B5';
  }
  qsizetype n = 0;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b < 0xC0 && letter[b - 0x80]) ++n;
  }
  return n;
}

// The file read in a legacy encoding, if that reading gives back the very bytes.
std::optional<DecodedText> DecodeLegacyAs(const QByteArray& bytes, const char* name) {
  QStringDecoder decoder(name, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  if (!decoder.isValid()) return std::nullopt;
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  DecodedText d = TextCodec::SplitText(text);
  text = QString();
  d.format.encoding = TextEncoding::Legacy;
  d.format.legacyName = name;
  UnencodableChar bad;
  if (TextCodec::Encode(d, &bad) == bytes && !bad.found) return d;
  return std::nullopt;
}

// A file that is not UTF-8, read in the legacy encoding a detector names, if it gives back the
// very bytes; nothing when it does not, or is a little Western text or no text at all.
std::optional<DecodedText> DecodeLegacy(const QByteArray& bytes) {
  if (HasBinaryControls(bytes) || IsShortWesternText(bytes)) return std::nullopt;
  const LegacyEncoding* encoding = DetectLegacyEncoding(bytes);
  if (!encoding) return std::nullopt;
  std::array<const char*, 2> names = encoding->names;
  if (IsCentralEuropean(names[0])) {
    // The one whose letters the text uses comes first; when the letters do not decide, the
    // detector's, and the other is named as another reading if it gives the bytes back too.
    const char* other = std::strcmp(names[0], "ISO-8859-2") == 0 ? "Windows-1250" : "ISO-8859-2";
    const qsizetype mine = LettersBelowC0(bytes, names[0]);
    const qsizetype theirs = LettersBelowC0(bytes, other);
    names = theirs > mine ? std::array<const char*, 2>{other, names[0]} : std::array<const char*, 2>{names[0], other};
    const bool undecided = theirs == mine;
    std::optional<DecodedText> chosen;
    for (const char* name : names) {
      std::optional<DecodedText> d = DecodeLegacyAs(bytes, name);
      if (!d) continue;
      if (!chosen) {
        chosen = std::move(d);
        if (!undecided) break;
      } else if (d->text != chosen->text) {
        chosen->format.otherReading = name;
      }
    }
    return chosen;
  }
  for (const char* name : names) {
    if (!name) break;
    if (std::optional<DecodedText> d = DecodeLegacyAs(bytes, name)) return d;
  }
  return std::nullopt;
}

}  // namespace

char16_t TextCodec::Windows1252ToUnicode(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9F) ? kHigh1252[byte - 0x80] : static_cast<char16_t>(byte);
}

QString TextCodec::EncodingName(const TextFormat& format) {
  switch (format.encoding) {
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Windows1252: return QStringLiteral("Windows-1252");
    case TextEncoding::Legacy: return QString::fromLatin1(format.legacyName);
    case TextEncoding::Utf16LE: return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16BE: return QStringLiteral("UTF-16BE");
    case TextEncoding::Utf32LE: return QStringLiteral("UTF-32LE");
    case TextEncoding::Utf32BE: return QStringLiteral("UTF-32BE");
  }
  return {};
}

bool TextCodec::IsValidUtf8(const char* data, qsizetype size) {
  auto p = reinterpret_cast<const unsigned char*>(data);
  auto end = p + size;
  while (p < end) {
    // Plain ASCII eight bytes at a time: most text is mostly ASCII.
    while (end - p >= 8) {
      std::uint64_t chunk;
      std::memcpy(&chunk, p, 8);
      if (chunk & 0x8080808080808080ull) break;
      p += 8;
    }
    if (p >= end) break;
    if (*p < 0x80) {
      ++p;
      continue;
    }
    int n = Utf8SequenceLength(p, end);
    if (n == 0) return false;
    p += n;
  }
  return true;
}

std::optional<TextFormat> TextCodec::MarkedUnicodeFormat(const QByteArray& bytes) {
  struct Mark {
    TextEncoding encoding;
    const char* bytes;
  };
  // UTF-32 LE first: its mark begins with UTF-16 LE's.
  static constexpr Mark kMarks[] = {{TextEncoding::Utf32LE, "\xFF\xFE\0\0"},
                                    {TextEncoding::Utf32BE, "\0\0\xFE\xFF"},
                                    {TextEncoding::Utf16LE, "\xFF\xFE"},
                                    {TextEncoding::Utf16BE, "\xFE\xFF"}};
  auto begin = reinterpret_cast<const unsigned char*>(bytes.constData());
  auto end = begin + bytes.size();
  for (const Mark& m : kMarks) {
    const Units u = UnitsOf(m.encoding);
    if (bytes.size() < u.size || std::memcmp(begin, m.bytes, static_cast<std::size_t>(u.size)) != 0 ||
        (bytes.size() - u.size) % u.size != 0)
      continue;
    TextFormat format;
    format.encoding = m.encoding;
    format.byteOrderMark = true;
    format.usualLineEnd = LineEnd::CRLF;
    bool sawEnd = false;
    bool valid = true;
    for (const unsigned char* p = begin + u.size; p < end && valid; p += u.size) {
      const char32_t c = ReadUnit(p, u);
      if (u.size == 2 && c >= 0xD800 && c <= 0xDFFF) {
        // A high surrogate and a low one, in that order, or the file is no UTF-16.
        valid = c < 0xDC00 && end - p >= 4 && (ReadUnit(p + 2, u) & 0xFC00) == 0xDC00;
        p += 2;
        continue;
      }
      if (u.size == 4 && (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
      if (sawEnd) continue;
      if (const std::optional<LineEnd> lineEnd = LineEndOf(c, end - p >= 2 * u.size ? ReadUnit(p + u.size, u) : char32_t(-1))) {
        format.usualLineEnd = *lineEnd;
        sawEnd = true;
      }
    }
    if (valid) return format;
  }
  return std::nullopt;
}

qsizetype TextCodec::MarkLength(const TextFormat& format) {
  if (!format.byteOrderMark) return 0;
  if (format.encoding == TextEncoding::Utf8) return 3;
  return UnitsOf(format.encoding).size;
}

bool TextCodec::IsUnicode(TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 || UnitsOf(encoding).size != 0;
}

DecodedText TextCodec::DecodeAs(const QByteArray& bytes, const TextFormat& format) {
  DecodedText d;
  d.format = format;
  auto p = reinterpret_cast<const unsigned char*>(bytes.constData());
  auto end = p + bytes.size();
  if (format.encoding == TextEncoding::Legacy) {
    QStringDecoder decoder(format.legacyName.constData(), QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.isValid() ? decoder.decode(bytes) : QString();
    LineSink sink(d, text.size());
    SplitInto(text, sink);
    sink.Finish();
  } else {
    // Each byte gives at most one UTF-16 unit (a four-byte sequence gives two); in UTF-16 and
    // UTF-32 every two bytes give at most one.
    const Units u = UnitsOf(format.encoding);
    LineSink sink(d, u.size != 0 ? bytes.size() / 2 : bytes.size());
    if (u.size != 0) {
      DecodeUnits(p, end, u, sink);
    } else if (format.encoding == TextEncoding::Utf8) {
      DecodeUtf8(p, end, sink);
    } else {
      DecodeWindows1252(p, end, sink);
    }
    sink.Finish();
  }
  return d;
}

DecodedText TextCodec::Decode(const QByteArray& bytes) {
  TextFormat format;
  format.usualLineEnd = LineEnd::CRLF;
  if (std::optional<TextFormat> marked = MarkedUnicodeFormat(bytes)) {
    format = *marked;
  } else if (IsValidUtf8(bytes.constData(), bytes.size())) {
    format.encoding = TextEncoding::Utf8;
    format.byteOrderMark = bytes.startsWith("\xEF\xBB\xBF");
  } else {
    if (std::optional<DecodedText> legacy = DecodeLegacy(bytes)) return std::move(*legacy);
    format.encoding = TextEncoding::Windows1252;
  }
  const qsizetype mark = MarkLength(format);
  return DecodeAs(QByteArray::fromRawData(bytes.constData() + mark, bytes.size() - mark), format);
}

DecodedText TextCodec::SplitText(QStringView text) {
  DecodedText d;
  LineSink sink(d, text.size());
  SplitInto(text, sink);
  sink.Finish();
  return d;
}

QByteArray TextCodec::LineEndBytes(LineEnd end) {
  switch (end) {
    case LineEnd::None: return {};
    case LineEnd::LF: return QByteArray("\n");
    case LineEnd::CR: return QByteArray("\r");
    case LineEnd::CRLF: return QByteArray("\r\n");
    case LineEnd::ParagraphSeparator: return QByteArray("\xE2\x80\xA9");
    case LineEnd::Fdd0: return QByteArray("\xEF\xB7\x90");
    case LineEnd::Fdd1: return QByteArray("\xEF\xB7\x91");
  }
  return {};
}

namespace {
QStringEncoder ConverterFor(const TextFormat& format) {
  constexpr auto flags = QStringConverter::Flag::Stateless;
  switch (format.encoding) {
    case TextEncoding::Utf8: return QStringEncoder(QStringConverter::Utf8, flags);
    case TextEncoding::Legacy: return QStringEncoder(format.legacyName.constData(), flags);
    default: break;  // Windows-1252 and the code units are written here
  }
  return QStringEncoder();
}

char32_t CodePointAt(QStringView s, qsizetype i) {
  const char16_t* u = s.utf16();
  if (QChar::isHighSurrogate(u[i]) && i + 1 < s.size() && QChar::isLowSurrogate(u[i + 1]))
    return QChar::surrogateToUcs4(u[i], u[i + 1]);
  return u[i];
}
}  // namespace

TextCodec::Encoder::Encoder(const TextFormat& format, qsizetype reserveBytes)
    : m_format(format), m_converter(ConverterFor(format)) {
  m_out.resize(std::max<qsizetype>(reserveBytes, 64));
  if (m_format.encoding == TextEncoding::Utf8 && m_format.byteOrderMark) {
    char* out = Reserve(3);
    std::memcpy(out, "\xEF\xBB\xBF", 3);
    Commit(out + 3);
  } else if (const Units u = UnitsOf(m_format.encoding); u.size != 0 && m_format.byteOrderMark) {
    Commit(WriteUnit(Reserve(u.size), 0xFEFF, u));
  }
}

char* TextCodec::Encoder::Reserve(qsizetype more) {
  if (m_used + more > m_out.size()) m_out.resize(std::max(m_used + more, m_out.size() + m_out.size() / 4));
  return m_out.data() + m_used;
}

void TextCodec::Encoder::Commit(const char* end) { m_used = end - m_out.constData(); }

bool TextCodec::Encoder::AppendConverted(QStringView text) {
  char* out = Reserve(m_converter.requiredSpace(text.size()));
  Commit(m_converter.appendToBuffer(out, text));
  if (!m_converter.hasError()) return true;
  // The system's converters keep an error once seen (resetState does not clear it): start anew.
  m_converter = ConverterFor(m_format);
  return false;
}

void TextCodec::Encoder::NoteUnencodable(QStringView line) {
  if (m_unencodable.found) return;
  // Only after a failure: find the first character the encoding has no form for.
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char32_t cp = CodePointAt(line, i);
    const qsizetype units = cp >= 0x10000 ? 2 : 1;
    bool bad;
    if (IsUnicode(m_format.encoding)) {
      bad = QChar::isSurrogate(cp);
    } else {
      QStringEncoder probe = ConverterFor(m_format);
      const QByteArray encoded = probe.encode(line.mid(i, units));  // encodes only when taken
      (void)encoded;
      bad = probe.hasError();
    }
    if (bad) {
      m_unencodable = {true, cp, m_line, i};
      return;
    }
    i += units - 1;
  }
  m_unencodable = {true, line.isEmpty() ? 0 : CodePointAt(line, 0), m_line, 0};
}

bool TextCodec::Encoder::AppendLine(QStringView line) {
  if (const Units u = UnitsOf(m_format.encoding); u.size != 0) {
    const char16_t* s = line.utf16();
    const qsizetype n = line.size();
    bool ok = true;
    char* out = Reserve(n * u.size);
    for (qsizetype i = 0; i < n; ++i) {
      char32_t c = s[i];
      if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
        const char16_t low = s[++i];
        if (u.size == 4) {
          c = QChar::surrogateToUcs4(static_cast<char16_t>(c), low);
        } else {
          out = WriteUnit(out, c, u);
          c = low;
        }
      } else if (QChar::isSurrogate(c)) {
        // Half a pair is no character in any encoding.
        if (!m_unencodable.found) m_unencodable = {true, c, m_line, i};
        ok = false;
        c = 0xFFFD;
      }
      out = WriteUnit(out, c, u);
    }
    Commit(out);
    return ok;
  }
  if (m_format.encoding != TextEncoding::Windows1252) {
    if (AppendConverted(line)) return true;
    NoteUnencodable(line);
    return false;
  }
  const char16_t* s = line.utf16();
  const qsizetype n = line.size();
  bool ok = true;
  char* out = Reserve(n);
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t ch = s[i];
    const unsigned char b = ch < kTo1252Size ? kTo1252[ch] : 0;
    if (b != 0 || ch == 0) {
      *out++ = static_cast<char>(b);
      continue;
    }
    const char32_t cp = CodePointAt(line, i);
    if (!m_unencodable.found) m_unencodable = {true, cp, m_line, i};
    ok = false;
    *out++ = '?';
    if (cp >= 0x10000) ++i;
  }
  Commit(out);
  return ok;
}

void TextCodec::Encoder::AppendEnd(LineEnd end) {
  if (const Units u = UnitsOf(m_format.encoding); u.size != 0) {
    // Every line end is a character or two of UTF-16 and UTF-32.
    char* out = Reserve(2 * u.size);
    switch (end) {
      case LineEnd::None: break;
      case LineEnd::LF: out = WriteUnit(out, u'\n', u); break;
      case LineEnd::CR: out = WriteUnit(out, u'\r', u); break;
      case LineEnd::CRLF: out = WriteUnit(WriteUnit(out, u'\r', u), u'\n', u); break;
      case LineEnd::ParagraphSeparator: out = WriteUnit(out, kParagraphSeparator, u); break;
      case LineEnd::Fdd0: out = WriteUnit(out, kFdd0, u); break;
      case LineEnd::Fdd1: out = WriteUnit(out, kFdd1, u); break;
    }
    Commit(out);
    ++m_line;
    return;
  }
  const QByteArray bytes = LineEndBytes(end);
  const bool special = end == LineEnd::ParagraphSeparator || end == LineEnd::Fdd0 || end == LineEnd::Fdd1;
  if (special && m_format.encoding != TextEncoding::Utf8) {
    // The line ends beyond CR and LF are characters of their own, which only some encodings hold.
    const char16_t ch = end == LineEnd::ParagraphSeparator ? kParagraphSeparator : end == LineEnd::Fdd0 ? kFdd0 : kFdd1;
    QStringEncoder probe = ConverterFor(m_format);
    const QByteArray encoded = probe.isValid() ? probe.encode(QStringView(&ch, 1)) : QByteArray();
    if (probe.isValid() && !probe.hasError()) {
      char* out = Reserve(encoded.size());
      std::memcpy(out, encoded.constData(), static_cast<std::size_t>(encoded.size()));
      Commit(out + encoded.size());
    } else {
      if (!m_unencodable.found) m_unencodable = {true, ch, m_line, -1};
      char* out = Reserve(2);
      std::memcpy(out, "\r\n", 2);
      Commit(out + 2);
    }
  } else {
    char* out = Reserve(bytes.size());
    std::memcpy(out, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    Commit(out + bytes.size());
  }
  ++m_line;
}

QByteArray TextCodec::Encoder::Take() {
  m_out.resize(m_used);
  m_used = 0;
  return std::move(m_out);
}

QByteArray TextCodec::Encode(const DecodedText& decoded, UnencodableChar* pUnencodable) {
  Encoder enc(decoded.format, decoded.text.size() + 8);
  QStringView text(decoded.text);
  qsizetype start = 0;
  std::size_t i = 0;
  while (true) {
    qsizetype nl = text.indexOf(u'\n', start);
    qsizetype stop = nl < 0 ? text.size() : nl;
    enc.AppendLine(text.mid(start, stop - start));
    if (nl < 0) break;
    enc.AppendEnd(i < decoded.ends.size() ? decoded.ends[i] : decoded.format.usualLineEnd);
    ++i;
    start = nl + 1;
  }
  if (pUnencodable) *pUnencodable = enc.Unencodable();
  return enc.Take();
}
