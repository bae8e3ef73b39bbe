#include "files/TextChunkDecoder.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr unsigned char kBom[3] = {0xEF, 0xBB, 0xBF};

bool StartsWithBom(const unsigned char* p, qsizetype left) { return left >= 3 && std::memcmp(p, kBom, 3) == 0; }

// The first line end of the text, as the whole-file decoder would record it (CR LF when the
// text has none).
LineEnd FirstLineEnd(const unsigned char* p, const unsigned char* end, bool utf8) {
  for (; p < end; ++p) {
    const unsigned char c = *p;
    if (c == '\n') return LineEnd::LF;
    if (c == '\r') return (p + 1 < end && p[1] == '\n') ? LineEnd::CRLF : LineEnd::CR;
    if (!utf8 || end - p < 3) continue;
    if (c == 0xE2 && p[1] == 0x80 && p[2] == 0xA9) return LineEnd::ParagraphSeparator;
    if (c == 0xEF && p[1] == 0xB7 && p[2] == 0x90) return LineEnd::Fdd0;
    if (c == 0xEF && p[1] == 0xB7 && p[2] == 0x91) return LineEnd::Fdd1;
  }
  return LineEnd::CRLF;
}

}  // namespace

TextChunkDecoder::TextChunkDecoder(const QByteArray& bytes, qsizetype chunkBytes, qsizetype chunkLines)
    : m_bytes(bytes),
      m_chunkBytes(std::max<qsizetype>(8, chunkBytes)),
      m_chunkLines(std::max<qsizetype>(1, chunkLines)) {
  auto p = reinterpret_cast<const unsigned char*>(bytes.constData());
  if (std::optional<TextFormat> marked = TextCodec::MarkedUnicodeFormat(bytes)) {
    m_format = *marked;
    m_pos = TextCodec::MarkLength(m_format);
    return;
  }
  const bool utf8 = TextCodec::IsValidUtf8(bytes.constData(), bytes.size());
  if (!utf8) {
    DecodedText whole = TextCodec::Decode(bytes);
    if (whole.format.encoding == TextEncoding::Legacy) {
      m_format = whole.format;
      m_legacy = std::move(whole);
      return;
    }
  }
  m_format.encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
  if (utf8 && StartsWithBom(p, bytes.size())) {
    m_format.byteOrderMark = true;
    m_pos = 3;
  }
  m_format.usualLineEnd = FirstLineEnd(p + m_pos, p + bytes.size(), utf8);
}

qsizetype TextChunkDecoder::UnitsEnd(qsizetype limit) const {
  auto p = reinterpret_cast<const unsigned char*>(m_bytes.constData());
  const int unit = m_format.encoding == TextEncoding::Utf16LE || m_format.encoding == TextEncoding::Utf16BE ? 2 : 4;
  const bool bigEndian = m_format.encoding == TextEncoding::Utf16BE || m_format.encoding == TextEncoding::Utf32BE;
  auto at = [&](qsizetype i) {
    char32_t v = 0;
    for (int k = 0; k < unit; ++k) v |= char32_t(p[i + k]) << (8 * (bigEndian ? unit - 1 - k : k));
    return v;
  };
  // Whole units only (the mark has put m_pos on a unit's start).
  limit = m_pos + std::max<qsizetype>(unit, (limit - m_pos) / unit * unit);
  qsizetype cut = -1;
  qsizetype lines = 0;
  for (qsizetype i = m_pos; i < limit; i += unit) {
    if (at(i) != u'\n') continue;
    cut = i + unit;
    if (++lines >= m_chunkLines) break;
  }
  if (cut >= 0) return cut;
  // No line end in reach: not between the two halves of a surrogate pair, nor CR and LF.
  cut = limit;
  if (unit == 2 && cut - unit > m_pos && (at(cut - unit) & 0xFC00) == 0xD800) cut -= unit;
  if (cut - unit > m_pos && cut < m_bytes.size() && at(cut - unit) == u'\r' && at(cut) == u'\n') cut -= unit;
  return cut;
}

qsizetype TextChunkDecoder::ChunkEnd() const {
  auto p = reinterpret_cast<const unsigned char*>(m_bytes.constData());
  const qsizetype size = m_bytes.size();
  const qsizetype limit = std::min(size, m_pos + m_chunkBytes);
  if (limit >= size) return size;
  if (m_format.encoding != TextEncoding::Utf8 && m_format.encoding != TextEncoding::Windows1252) return UnitsEnd(limit);
  // After the last LF in reach, or the chunkLines-th, whichever comes first.
  qsizetype cut = -1;
  qsizetype lines = 0;
  for (qsizetype at = m_pos; at < limit;) {
    auto nl = static_cast<const unsigned char*>(std::memchr(p + at, '\n', static_cast<std::size_t>(limit - at)));
    if (!nl) break;
    cut = nl - p + 1;
    if (++lines >= m_chunkLines) break;
    at = cut;
  }
  if (cut < 0) {
    // No line end in reach: a long line goes on in the next chunk. Not inside a UTF-8
    // sequence (Windows-1252 has none), nor between CR and LF.
    cut = limit;
    if (m_format.encoding == TextEncoding::Utf8)
      while (cut > m_pos + 1 && (p[cut] & 0xC0) == 0x80) --cut;
    if (p[cut - 1] == '\r' && p[cut] == '\n' && cut > m_pos + 1) --cut;
  }
  return cut;
}

DecodedText TextChunkDecoder::Next() {
  DecodedText out;
  if (AtEnd()) return out;
  if (m_format.encoding == TextEncoding::Legacy) {
    // Up to chunkLines lines or about chunkBytes characters, ending after a line end where one
    // is in reach.
    const QString& text = m_legacy.text;
    qsizetype cut = m_legacyPos;
    qsizetype lines = 0;
    while (cut < text.size() && lines < m_chunkLines && cut - m_legacyPos < m_chunkBytes) {
      const qsizetype nl = text.indexOf(u'\n', cut);
      if (nl < 0) {
        cut = text.size();
        break;
      }
      cut = nl + 1;
      ++lines;
    }
    out.text = text.mid(m_legacyPos, cut - m_legacyPos);
    out.ends.assign(m_legacy.ends.begin() + static_cast<std::ptrdiff_t>(m_legacyLine),
                    m_legacy.ends.begin() + static_cast<std::ptrdiff_t>(m_legacyLine + static_cast<std::size_t>(lines)));
    m_legacyLine += static_cast<std::size_t>(lines);
    m_legacyPos = cut;
    // Progress in bytes, as far as the characters have come.
    m_pos = cut >= text.size() ? m_bytes.size() : static_cast<qsizetype>(double(cut) / text.size() * m_bytes.size());
    out.format = m_format;
    return out;
  }
  const qsizetype cut = ChunkEnd();
  const QByteArray chunk = QByteArray::fromRawData(m_bytes.constData() + m_pos, cut - m_pos);
  m_pos = cut;
  // Cut between characters, so valid by itself: decoded exactly as the whole file would be. A
  // U+FEFF at its start is text (the file's mark, if any, was before the first chunk).
  out = TextCodec::DecodeAs(chunk, m_format);
  out.format = m_format;
  return out;
}
