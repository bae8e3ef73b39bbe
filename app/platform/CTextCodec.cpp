/*
 * Turns file bytes into UTF-16 text plus a list of line ends, and back. Decode takes the bytes as
 * UTF-8 when all of them are valid and as Windows-1252 otherwise. LineSink writes each line end as
 * '\n' and records its real kind, so entry i of ends belongs to the i-th '\n'. Overlong lines can
 * be cut into pieces joined by CLineEnd::None, which encodes to no bytes, so the cuts vanish on
 * saving. Encoder goes the other way line by line and remembers the first character the target
 * encoding cannot hold.
 */
#include "CTextCodec.h"

#include <QChar>
#include <algorithm>
#include <cstring>

namespace {

// Windows-1252 0x80..0x9F; the unassigned bytes map to the C1 control of the same value.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

constexpr char16_t kParagraphSeparator = 0x2029;
// The editor's document takes these two as frame boundaries, that is paragraph breaks.
constexpr char16_t kFdd0 = 0xFDD0;
constexpr char16_t kFdd1 = 0xFDD1;

// Collects the decoded text and its line ends.
class LineSink {
 public:
  // capacity must be at least the number of UTF-16 units to come: Put and End write through a raw
  // pointer without a check. Nothing else may resize the text until Finish cuts it to the length
  // used.
  LineSink(CDecodedText& out, qsizetype capacity) : m_out(out) {
    m_out.text.resize(capacity);
    m_p = reinterpret_cast<char16_t*>(m_out.text.data());
    m_begin = m_p;
    m_lineStart = m_p;
  }
  void Put(char16_t ch) { *m_p++ = ch; }
  void End(CLineEnd end) {
    *m_p++ = u'\n';
    m_out.ends.push_back(end);
    // The first line end met becomes the usual one; later ones of another kind are only recorded
    // in ends.
    if (!m_sawEnd) {
      m_sawEnd = true;
      m_out.format.usualLineEnd = end;
    }
    // Less one for the '\n' just written, so a line's length does not count its end.
    m_maxLine = std::max(m_maxLine, static_cast<qsizetype>(m_p - m_lineStart) - 1);
    m_lineStart = m_p;
  }
  qsizetype Finish() {
    // The text after the last line end has had no End call, so it is measured here.
    m_maxLine = std::max(m_maxLine, static_cast<qsizetype>(m_p - m_lineStart));
    m_out.text.resize(m_p - m_begin);
    return m_maxLine;
  }

 private:
  CDecodedText& m_out;
  char16_t* m_p;
  char16_t* m_begin;
  char16_t* m_lineStart = nullptr;
  bool m_sawEnd = false;
  qsizetype m_maxLine = 0;
};

// Length of the valid UTF-8 sequence at p (at most end - p bytes), or 0 when it is not valid:
// no overlong forms, no surrogates, nothing above U+10FFFF.
inline int Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  unsigned char c = p[0];
  if (c < 0x80) return 1;
  qsizetype left = end - p;
  // C0 and C1 are left out because they could only start overlong forms.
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
    sink.End(CLineEnd::LF);
    return true;
  }
  if (c != '\r') return false;
  // Both bytes are consumed for one line end. A CR that is the very last byte counts as a lone CR.
  if (p < end && *p == '\n') {
    ++p;
    sink.End(CLineEnd::CRLF);
  } else {
    sink.End(CLineEnd::CR);
  }
  return true;
}

// Needs bytes that IsValidUtf8 has accepted: a sequence length of 0 is not handled here, and p
// would not move on.
void DecodeUtf8(const unsigned char* p, const unsigned char* end, LineSink& sink) {
  while (p < end) {
    unsigned char c = *p;
    if (c >= 0x80) {
      int n = Utf8SequenceLength(p, end);
      char32_t cp;
      if (n == 2) {
        // For example, C3 A9 gives (3 << 6) | 0x29 = U+00E9.
        cp = ((c & 0x1Fu) << 6) | (p[1] & 0x3Fu);
      } else if (n == 3) {
        cp = ((c & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
      } else {
        cp = ((c & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
      }
      p += n;
      // Above U+FFFF a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, whose upper bits
      // 0x3D give D83D and lower ten bits 0x200 give DE00.
      if (cp >= 0x10000) {
        sink.Put(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
        sink.Put(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
      } else if (cp == kParagraphSeparator) {
        sink.End(CLineEnd::ParagraphSeparator);
      } else if (cp == kFdd0) {
        sink.End(CLineEnd::Fdd0);
      } else if (cp == kFdd1) {
        sink.End(CLineEnd::Fdd1);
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
    if (!TakeLineEnd(c, p, end, sink)) sink.Put(CTextCodec::Windows1252ToUnicode(c));
  }
}

bool IsBreakSpace(char16_t ch) { return ch == u' ' || ch == u'\t'; }

// Where to end a piece of a long line that starts at `start`: after a space near the ideal
// length if there is one, never inside a surrogate pair or before a combining mark.
qsizetype PieceEnd(const char16_t* line, qsizetype start, qsizetype lineLength, qsizetype piece) {
  qsizetype ideal = start + piece;
  if (ideal >= lineLength) return lineLength;
  // With start 0 and piece 1000, cuts from 1000 down to 751 are tried. The space stays at the end
  // of the piece before the cut.
  for (qsizetype p = ideal; p > start + piece * 3 / 4; --p) {
    if (IsBreakSpace(line[p - 1])) return p;
  }
  qsizetype p = ideal;
  // Steps back over at most 64 units, and never so far that the piece would be empty. U+200D is
  // treated like a combining mark, because it joins the characters on both sides.
  for (int tries = 0; tries < 64 && p > start + 1; ++tries, --p) {
    char16_t next = line[p];
    if (QChar::isLowSurrogate(next)) continue;
    if (QChar::category(static_cast<char32_t>(next)) == QChar::Mark_NonSpacing ||
        QChar::category(static_cast<char32_t>(next)) == QChar::Mark_SpacingCombining ||
        QChar::category(static_cast<char32_t>(next)) == QChar::Mark_Enclosing || next == 0x200D)
      continue;
    return p;
  }
  // No good place was found, so the cut falls at the ideal length, or one later to keep a
  // surrogate pair whole. The result is always past start for a piece of 1 or more, which is what
  // lets the loop in CutLongLines finish.
  return QChar::isLowSurrogate(line[ideal]) ? ideal + 1 : ideal;
}

// Cuts the lines longer than maxLineLength into pieces joined by CLineEnd::None.
void CutLongLines(CDecodedText& d, qsizetype maxLineLength, qsizetype pieceLength) {
  // src points into d.text, so the new text is built aside and d.text is replaced only at the end.
  const char16_t* src = reinterpret_cast<const char16_t*>(d.text.constData());
  const qsizetype size = d.text.size();
  QString text;
  // Room for the added '\n's. pieceLength must not be 0 here; both callers raise it to at least 1.
  text.reserve(size + size / pieceLength + 16);
  std::vector<CLineEnd> ends;
  ends.reserve(d.ends.size() + static_cast<std::size_t>(size / pieceLength) + 1);
  qsizetype lineStart = 0;
  std::size_t endIndex = 0;
  while (true) {
    const char16_t* nl = std::char_traits<char16_t>::find(src + lineStart, size - lineStart, u'\n');
    qsizetype lineEnd = nl ? nl - src : size;
    qsizetype length = lineEnd - lineStart;
    const char16_t* line = src + lineStart;
    // With a limit of 2000 and pieces of 1000, a line of 2500 without spaces becomes 1000, 1000
    // and 500, joined by two None ends. A line of exactly 2000 stays whole.
    if (length > maxLineLength) {
      qsizetype s = 0;
      while (true) {
        qsizetype e = PieceEnd(line, s, length, pieceLength);
        text.append(QStringView(line + s, e - s));
        if (e >= length) break;
        text.append(u'\n');
        ends.push_back(CLineEnd::None);
        s = e;
      }
    } else {
      text.append(QStringView(line, length));
    }
    if (!nl) break;
    text.append(u'\n');
    // The line's own end follows the None ends of its cuts, so ends still matches the '\n's one
    // for one.
    ends.push_back(d.ends[endIndex++]);
    lineStart = lineEnd + 1;
  }
  d.text = std::move(text);
  d.ends = std::move(ends);
}

// Example: U+20AC gives E2 82 AC. A surrogate would be written as three bytes that are not valid
// UTF-8, so callers must replace a lone one first.
inline void PutUtf8(QByteArray& out, char32_t cp) {
  if (cp < 0x80) {
    out.append(static_cast<char>(cp));
  } else if (cp < 0x800) {
    char b[2] = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    out.append(b, 2);
  } else if (cp < 0x10000) {
    char b[3] = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (cp & 0x3F))};
    out.append(b, 3);
  } else {
    char b[4] = {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
                 static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
    out.append(b, 4);
  }
}

}  // namespace

char16_t CTextCodec::Windows1252ToUnicode(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9F) ? kHigh1252[byte - 0x80] : static_cast<char16_t>(byte);
}

int CTextCodec::UnicodeToWindows1252(char16_t ch) {
  // U+0080 to U+009F are not passed straight through: only the five that stand in the table for
  // unassigned bytes are found below. U+0081 gives 0x81, while U+0085 gives -1.
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return ch;
  for (int i = 0; i < 32; ++i) {
    if (kHigh1252[i] == ch) return 0x80 + i;
  }
  return -1;
}

bool CTextCodec::IsValidUtf8(const char* data, qsizetype size) {
  auto p = reinterpret_cast<const unsigned char*>(data);
  auto end = p + size;
  while (p < end) {
    // Plain ASCII eight bytes at a time: most text is mostly ASCII.
    while (end - p >= 8) {
      std::uint64_t chunk;
      // memcpy is used because p may not be aligned for an eight-byte load. The mask tests the top
      // bit of every byte, so byte order does not matter.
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

CDecodedText CTextCodec::Decode(const QByteArray& bytes, qsizetype maxLineLength, qsizetype pieceLength) {
  CDecodedText d;
  auto p = reinterpret_cast<const unsigned char*>(bytes.constData());
  auto end = p + bytes.size();
  // Empty and pure ASCII input is valid UTF-8 as well, so it is given that encoding.
  const bool utf8 = IsValidUtf8(bytes.constData(), bytes.size());
  d.format.encoding = utf8 ? CTextEncoding::Utf8 : CTextEncoding::Windows1252;
  // Stands only for text without any line end; LineSink replaces it at the first one.
  d.format.usualLineEnd = CLineEnd::CRLF;
  // The mark is taken out of the text and kept as a flag, from which Encoder writes it back.
  if (utf8 && bytes.size() >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
    d.format.byteOrderMark = true;
    p += 3;
  }
  // Each byte gives at most one UTF-16 unit (a four-byte sequence gives two).
  LineSink sink(d, end - p);
  if (utf8) {
    DecodeUtf8(p, end, sink);
  } else {
    DecodeWindows1252(p, end, sink);
  }
  qsizetype longest = sink.Finish();
  // A limit of 0 or less turns cutting off.
  if (maxLineLength > 0 && longest > maxLineLength) CutLongLines(d, maxLineLength, std::max<qsizetype>(1, pieceLength));
  return d;
}

// Applies Decode's line-end rules to text that is already UTF-16. Of the format only usualLineEnd
// is set, by the first line end found, and unpaired surrogates are copied as they are.
CDecodedText CTextCodec::SplitText(QStringView text, qsizetype maxLineLength, qsizetype pieceLength) {
  CDecodedText d;
  LineSink sink(d, text.size());
  const char16_t* p = text.utf16();
  const char16_t* end = p + text.size();
  while (p < end) {
    char16_t c = *p++;
    switch (c) {
      case u'\n': sink.End(CLineEnd::LF); break;
      case u'\r':
        if (p < end && *p == u'\n') {
          ++p;
          sink.End(CLineEnd::CRLF);
        } else {
          sink.End(CLineEnd::CR);
        }
        break;
      case kParagraphSeparator: sink.End(CLineEnd::ParagraphSeparator); break;
      case kFdd0: sink.End(CLineEnd::Fdd0); break;
      case kFdd1: sink.End(CLineEnd::Fdd1); break;
      default: sink.Put(c); break;
    }
  }
  qsizetype longest = sink.Finish();
  if (maxLineLength > 0 && longest > maxLineLength) CutLongLines(d, maxLineLength, std::max<qsizetype>(1, pieceLength));
  return d;
}

// The last three are UTF-8 byte sequences, so they suit only UTF-8 output; AppendEnd keeps them
// out of Windows-1252.
QByteArray CTextCodec::LineEndBytes(CLineEnd end) {
  switch (end) {
    case CLineEnd::None: return {};
    case CLineEnd::LF: return QByteArray("\n");
    case CLineEnd::CR: return QByteArray("\r");
    case CLineEnd::CRLF: return QByteArray("\r\n");
    case CLineEnd::ParagraphSeparator: return QByteArray("\xE2\x80\xA9");
    case CLineEnd::Fdd0: return QByteArray("\xEF\xB7\x90");
    case CLineEnd::Fdd1: return QByteArray("\xEF\xB7\x91");
  }
  return {};
}

CTextCodec::Encoder::Encoder(const CTextFormat& format, qsizetype reserveBytes) : m_format(format) {
  if (reserveBytes > 0) m_out.reserve(reserveBytes);
  // Written in the constructor so that it comes before the first line.
  if (m_format.encoding == CTextEncoding::Utf8 && m_format.byteOrderMark) m_out.append("\xEF\xBB\xBF");
}

// Returns false when a character of this line has no form in the target encoding. A substitute is
// written and the rest of the line still follows, so the caller decides whether the output is
// usable. The line must come without its end, which AppendEnd writes.
bool CTextCodec::Encoder::AppendLine(QStringView line) {
  const char16_t* s = line.utf16();
  const qsizetype n = line.size();
  bool ok = true;
  auto fail = [&](qsizetype i, char32_t cp) {
    // Only the first failure is kept, over the encoder's whole life; ok covers the current line
    // alone.
    if (!m_unencodable.found) m_unencodable = {true, cp, m_line, i};
    ok = false;
  };
  if (m_format.encoding == CTextEncoding::Utf8) {
    for (qsizetype i = 0; i < n; ++i) {
      char16_t ch = s[i];
      if (ch < 0x80) {
        m_out.append(static_cast<char>(ch));
      } else if (QChar::isHighSurrogate(ch) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
        PutUtf8(m_out, QChar::surrogateToUcs4(ch, s[i + 1]));
        ++i;
      } else if (QChar::isSurrogate(ch)) {
        // A surrogate without its partner has no UTF-8 form, so U+FFFD takes its place.
        fail(i, ch);
        PutUtf8(m_out, 0xFFFD);
      } else {
        PutUtf8(m_out, ch);
      }
    }
  } else {
    for (qsizetype i = 0; i < n; ++i) {
      char16_t ch = s[i];
      int b = UnicodeToWindows1252(ch);
      if (b < 0) {
        char32_t cp = ch;
        if (QChar::isHighSurrogate(ch) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
          cp = QChar::surrogateToUcs4(ch, s[i + 1]);
        fail(i, cp);
        m_out.append('?');
        // A pair is one character: it is reported once and gives a single '?', so its second half
        // is skipped.
        if (cp >= 0x10000) ++i;
      } else {
        m_out.append(static_cast<char>(b));
      }
    }
  }
  return ok;
}

void CTextCodec::Encoder::AppendEnd(CLineEnd end) {
  if (m_format.encoding == CTextEncoding::Windows1252 &&
      (end == CLineEnd::ParagraphSeparator || end == CLineEnd::Fdd0 || end == CLineEnd::Fdd1)) {
    // Only UTF-8 text holds these; a Windows-1252 file cannot.
    char32_t cp = end == CLineEnd::ParagraphSeparator ? 0x2029 : end == CLineEnd::Fdd0 ? 0xFDD0 : 0xFDD1;
    // An index of -1 says that the line's end, not a character in the line, could not be encoded.
    if (!m_unencodable.found) m_unencodable = {true, cp, m_line, -1};
    m_out.append("\r\n");
  } else {
    m_out.append(LineEndBytes(end));
  }
  // Counts a None end too, so the line in a failure report is the line in the cut text and not in
  // the file.
  ++m_line;
}

// Moves the bytes out, so it is the last call on an encoder.
QByteArray CTextCodec::Encoder::Take() { return std::move(m_out); }

QByteArray CTextCodec::Encode(const CDecodedText& decoded, CUnencodable* pUnencodable) {
  Encoder enc(decoded.format, decoded.text.size() + 8);
  QStringView text(decoded.text);
  qsizetype start = 0;
  std::size_t i = 0;
  while (true) {
    qsizetype nl = text.indexOf(u'\n', start);
    qsizetype stop = nl < 0 ? text.size() : nl;
    enc.AppendLine(text.mid(start, stop - start));
    // The text after the last '\n' gets no end: "a\n" is line "a", its end and an empty line that
    // adds no bytes.
    if (nl < 0) break;
    // When the text has more '\n's than ends has entries, the extra ones are written as the usual
    // line end.
    enc.AppendEnd(i < decoded.ends.size() ? decoded.ends[i] : decoded.format.usualLineEnd);
    ++i;
    start = nl + 1;
  }
  if (pUnencodable) *pUnencodable = enc.Unencodable();
  return enc.Take();
}
