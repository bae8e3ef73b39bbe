// The text codec: every byte sequence decodes and encodes back to itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "CTextCodec.h"

namespace {

// Without n the bytes stop at the first NUL, so a fixture with NULs inside must pass its length.
QByteArray B(const char* s, qsizetype n = -1) { return n < 0 ? QByteArray(s) : QByteArray(s, n); }

// LF (0x0A) comes before CR (0x0D) here and the two are not adjacent, which makes two line ends:
// three lines, with LF as the usual end.
QByteArray AllBytes() {
  QByteArray b;
  for (int i = 0; i < 256; ++i) b.append(static_cast<char>(i));
  return b;
}

struct Fixture {
  const char* name;
  QByteArray bytes;
  // One sequence that is not strict UTF-8 turns the whole text into Windows-1252. A leading byte
  // order mark then counts as three ordinary characters, so bom is false in such a row.
  CTextEncoding encoding;
  bool bom;
  // The kind of the first line end, or CRLF when there is none. "\r\r\n\n" reads as CR, CRLF, LF:
  // the usual end is CR and there are four lines.
  CLineEnd usual;
  int lines;  // lines (blocks) after decoding, without cutting
};

// Some literals are split, as in "\xA0" "b", because a hex escape takes in every hex digit that
// follows it; joined, the b would become part of the number.
std::vector<Fixture> Fixtures() {
  return {
      {"empty", B(""), CTextEncoding::Utf8, false, CLineEnd::CRLF, 1},
      {"crlf report", B("Scale: C D E\r\nMajor: C F G\r\n"), CTextEncoding::Utf8, false, CLineEnd::CRLF, 3},
      {"lf only", B("one\ntwo\nthree\n"), CTextEncoding::Utf8, false, CLineEnd::LF, 4},
      {"lone cr", B("one\rtwo\r"), CTextEncoding::Utf8, false, CLineEnd::CR, 3},
      {"mixed, first is lf", B("a\nb\r\nc\rd\n\re"), CTextEncoding::Utf8, false, CLineEnd::LF, 6},
      {"cr then crlf", B("\r\r\n\n"), CTextEncoding::Utf8, false, CLineEnd::CR, 4},
      {"no final line end", B("last line"), CTextEncoding::Utf8, false, CLineEnd::CRLF, 1},
      {"nul bytes", B("a\0b\0\r\n\0", 7), CTextEncoding::Utf8, false, CLineEnd::CRLF, 2},
      {"all 256 bytes", AllBytes(), CTextEncoding::Windows1252, false, CLineEnd::LF, 3},
      {"utf-8 bom", B("\xEF\xBB\xBFhello\n"), CTextEncoding::Utf8, true, CLineEnd::LF, 2},
      {"only a bom", B("\xEF\xBB\xBF"), CTextEncoding::Utf8, true, CLineEnd::CRLF, 1},
      {"bom twice", B("\xEF\xBB\xBF\xEF\xBB\xBFx"), CTextEncoding::Utf8, true, CLineEnd::CRLF, 1},
      {"utf-16le bom", B("\xFF\xFEh\0i\0", 6), CTextEncoding::Windows1252, false, CLineEnd::CRLF, 1},
      {"bom then invalid", B("\xEF\xBB\xBF\xE9t\xE9"), CTextEncoding::Windows1252, false, CLineEnd::CRLF, 1},
      {"latin-1 accents", B("caf\xE9\r\n"), CTextEncoding::Windows1252, false, CLineEnd::CRLF, 2},
      {"utf-8 accents and emoji", B("caf\xC3\xA9 \xF0\x9F\x8E\xB5\n"), CTextEncoding::Utf8, false, CLineEnd::LF, 2},
      {"overlong nul", B("a\xC0\x80"), CTextEncoding::Windows1252, false, CLineEnd::CRLF, 1},
      {"encoded surrogate", B("\xED\xA0\x80"), CTextEncoding::Windows1252, false, CLineEnd::CRLF, 1},
      {"above U+10FFFF", B("\xF4\x90\x80\x80"), CTextEncoding::Windows1252, false, CLineEnd::CRLF, 1},
      {"truncated at end", B("ok\xE2\x82"), CTextEncoding::Windows1252, false, CLineEnd::CRLF, 1},
      {"lone continuation", B("\x80\n"), CTextEncoding::Windows1252, false, CLineEnd::LF, 2},
      {"unassigned 1252 bytes", B("\x81\x8D\x8F\x90\x9D"), CTextEncoding::Windows1252, false, CLineEnd::CRLF, 1},
      // Characters the editor treats specially: no-break space and line separator stay in the
      // line; the paragraph separator and U+FDD0/U+FDD1 end it.
      {"nbsp and line separator", B("a\xC2\xA0" "b\xE2\x80\xA8" "c"), CTextEncoding::Utf8, false, CLineEnd::CRLF, 1},
      {"paragraph separator", B("a\xE2\x80\xA9" "b\n"), CTextEncoding::Utf8, false, CLineEnd::ParagraphSeparator, 3},
      {"fdd0 fdd1", B("\xEF\xB7\x90x\xEF\xB7\x91"), CTextEncoding::Utf8, false, CLineEnd::Fdd0, 3},
      {"bom in the middle", B("a\xEF\xBB\xBF" "b"), CTextEncoding::Utf8, false, CLineEnd::CRLF, 1},
  };
}

TEST(TextCodec, FixturesDecodeAsExpectedAndComeBackByteForByte) {
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(f.name);
    CDecodedText d = CTextCodec::Decode(f.bytes);
    EXPECT_EQ(d.format.encoding, f.encoding);
    EXPECT_EQ(d.format.byteOrderMark, f.bom);
    EXPECT_EQ(d.format.usualLineEnd, f.usual);
    // ends has one entry per break and none for the last line, so a text without breaks is still
    // one line.
    EXPECT_EQ(static_cast<int>(d.ends.size()) + 1, f.lines);
    // Whatever its bytes were, an end is a single \n in the text, so ends[i] belongs to the i-th
    // \n. Code that changes one must change the other.
    EXPECT_EQ(d.text.count(u'\n'), static_cast<qsizetype>(d.ends.size()));
    CUnencodable bad;
    EXPECT_EQ(CTextCodec::Encode(d, &bad), f.bytes);
    EXPECT_FALSE(bad.found);
  }
}

TEST(TextCodec, LineEndsAreRecordedPerLine) {
  CDecodedText d = CTextCodec::Decode(B("a\nb\r\nc\rd"));
  ASSERT_EQ(d.ends.size(), 3u);
  EXPECT_EQ(d.ends[0], CLineEnd::LF);
  EXPECT_EQ(d.ends[1], CLineEnd::CRLF);
  EXPECT_EQ(d.ends[2], CLineEnd::CR);
  // The text alone no longer tells the three kinds apart; only ends lets the encoder write the
  // original bytes.
  EXPECT_EQ(d.text, QStringLiteral("a\nb\nc\nd"));
}

TEST(TextCodec, Windows1252MapsEveryByteToItsOwnCharacter) {
  // 0x80 cannot start a UTF-8 character, so these bytes are decoded as Windows-1252.
  CDecodedText d = CTextCodec::Decode(B("\x80\x81\x9F\xA0\xFF"));
  ASSERT_EQ(d.format.encoding, CTextEncoding::Windows1252);
  // The unassigned byte 0x81 becomes the control character U+0081 instead of a replacement
  // character, which would lose the byte.
  EXPECT_EQ(d.text, QString::fromUtf16(u"\u20AC\u0081\u0178\u00A0\u00FF"));
  // One to one: 256 bytes, 256 different characters, each mapping back.
  std::set<char16_t> seen;
  for (int b = 0; b < 256; ++b) {
    char16_t ch = CTextCodec::Windows1252ToUnicode(static_cast<unsigned char>(b));
    // insert reports false when the character was seen before, that is, when two bytes share one
    // character and could not both come back.
    EXPECT_TRUE(seen.insert(ch).second) << b;
    EXPECT_EQ(CTextCodec::UnicodeToWindows1252(ch), b);
  }
  EXPECT_EQ(CTextCodec::UnicodeToWindows1252(0x0080), -1);  // the byte 0x80 is the euro sign
  EXPECT_EQ(CTextCodec::UnicodeToWindows1252(0x0101), -1);
}

TEST(TextCodec, FourByteUtf8BecomesASurrogatePair) {
  CDecodedText d = CTextCodec::Decode(B("\xF0\x9D\x84\x9E"));  // U+1D11E, the G clef
  ASSERT_EQ(d.text.size(), 2);
  // 0x1D11E - 0x10000 = 0xD11E. Its upper bits, 0x34, added to 0xD800 give 0xD834; its low ten
  // bits, 0x11E, added to 0xDC00 give 0xDD1E.
  EXPECT_EQ(d.text.at(0).unicode(), 0xD834);
  EXPECT_EQ(d.text.at(1).unicode(), 0xDD1E);
}

TEST(TextCodec, RandomBytesComeBack) {
  // A fixed seed gives the same sequences on every run, so the round number in a failure message
  // is enough to repeat it.
  std::mt19937 rng(20240611);
  // Bytes drawn mostly from line ends, ASCII and UTF-8 lead/continuation bytes so that both
  // encodings and every line-end kind are hit often.
  const char pool[] = "\r\n\r\nab \t\xC3\xA9\xE2\x80\xA9\xF0\x9F\x8E\xB5\xEF\xB7\x90\x80\xFF\x00";
  for (int round = 0; round < 3000; ++round) {
    QByteArray b;
    int n = static_cast<int>(rng() % 64);
    // The - 1 leaves out the terminator the compiler adds; the \x00 written at the end of the pool
    // can still be drawn.
    for (int i = 0; i < n; ++i) b.append(pool[rng() % (sizeof(pool) - 1)]);
    // Small limits so that cutting into pieces is exercised too.
    qsizetype cut = static_cast<qsizetype>(rng() % 8) + 1;
    // cut runs from 1 to 8 and the third argument from 1 to 5, never above cut.
    CDecodedText d = CTextCodec::Decode(b, cut, cut / 2 + 1);
    ASSERT_EQ(CTextCodec::Encode(d), b) << "round " << round << ": " << b.toHex().constData();
  }
}

TEST(TextCodec, LongLinesAreCutIntoPiecesThatJoinAgain) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  QByteArray words;
  while (words.size() < 30000) words.append("chord scale ");
  QByteArray noSpaces(30000, 'x');
  // An emoji is four bytes but two UTF-16 units, so 40000 bytes give 20000 units. The limit below
  // is measured in units of the decoded text, not in bytes.
  QByteArray emoji;
  while (emoji.size() < 40000) emoji.append("\xF0\x9F\x8E\xB5");  // surrogate pairs everywhere
  QByteArray marks;
  while (marks.size() < 40000) marks.append("e\xCC\x81");  // e + combining acute
  for (const Case& c : {Case{"words", words + "\r\nshort\r\n"}, Case{"no spaces", noSpaces},
                        Case{"surrogate pairs", emoji}, Case{"combining marks", marks}}) {
    SCOPED_TRACE(c.name);
    CDecodedText d = CTextCodec::Decode(c.bytes, CTextCodec::kDefaultMaxLineLength);
    EXPECT_EQ(CTextCodec::Encode(d), c.bytes);
    // CLineEnd::None marks a cut: a \n in the text that stands for no bytes in the file. The
    // encoder must write nothing for it.
    std::size_t pieces = std::count(d.ends.begin(), d.ends.end(), CLineEnd::None);
    EXPECT_GE(pieces, 3u);
    // No piece is longer than the limit, none starts inside a pair or before a combining mark.
    qsizetype start = 0;
    // One round more than there are ends, since the last piece has no \n after it.
    for (std::size_t i = 0; i <= d.ends.size(); ++i) {
      qsizetype nl = d.text.indexOf(u'\n', start);
      qsizetype stop = nl < 0 ? d.text.size() : nl;
      EXPECT_LE(stop - start, CTextCodec::kDefaultMaxLineLength);
      // Only a piece that follows a cut is held to this; after a real line end a line may start
      // with anything. stop > start keeps at(start) off an empty piece.
      if (i > 0 && d.ends[i - 1] == CLineEnd::None && stop > start) {
        QChar first = d.text.at(start);
        EXPECT_FALSE(first.isLowSurrogate());
        EXPECT_NE(first.category(), QChar::Mark_NonSpacing);
      }
      if (nl < 0) break;
      start = nl + 1;
    }
  }
  // With spaces near the cut, pieces end just after a space.
  CDecodedText d = CTextCodec::Decode(words, CTextCodec::kDefaultMaxLineLength);
  qsizetype firstBreak = d.text.indexOf(u'\n');
  // words has no line ends, so this \n is a cut. The check also keeps firstBreak - 1 from going
  // below zero.
  ASSERT_GT(firstBreak, 0);
  EXPECT_EQ(d.text.at(firstBreak - 1), u' ');
  // Short lines are never cut.
  EXPECT_TRUE(CTextCodec::Decode(B("abc\ndef"), 3).ends == std::vector<CLineEnd>{CLineEnd::LF});
}

TEST(TextCodec, EncoderReportsTheFirstCharacterItCannotStore) {
  CTextFormat cp1252{CTextEncoding::Windows1252, false, CLineEnd::CRLF};
  CTextCodec::Encoder enc(cp1252);
  EXPECT_TRUE(enc.AppendLine(u"caf\u00E9 \u20AC"));
  enc.AppendEnd(CLineEnd::CRLF);
  EXPECT_FALSE(enc.AppendLine(u"ab\u0101c\u4E2D"));
  const CUnencodable& bad = enc.Unencodable();
  ASSERT_TRUE(bad.found);
  EXPECT_EQ(bad.codePoint, 0x0101u);
  EXPECT_EQ(bad.line, 1);
  EXPECT_EQ(bad.column, 2);

  // A character beyond the BMP is reported whole, not as half a pair.
  CTextCodec::Encoder enc2(cp1252);
  enc2.AppendLine(QString::fromUtf8("\xF0\x9F\x8E\xB5"));
  EXPECT_EQ(enc2.Unencodable().codePoint, 0x1F3B5u);

  // UTF-8 holds everything but a broken surrogate pair.
  CTextCodec::Encoder utf8(CTextFormat{});
  EXPECT_TRUE(utf8.AppendLine(u"\u0101\u4E2D"));
  // A high surrogate followed by a letter instead of its low half is no character, so UTF-8 has no
  // bytes for it.
  const char16_t lone[] = {u'a', 0xD800, u'b'};
  EXPECT_FALSE(utf8.AppendLine(QStringView(lone, 3)));
  EXPECT_EQ(utf8.Unencodable().codePoint, 0xD800u);

  // A paragraph separator line end has no Windows-1252 form either.
  CTextCodec::Encoder enc3(cp1252);
  enc3.AppendLine(u"a");
  enc3.AppendEnd(CLineEnd::ParagraphSeparator);
  EXPECT_TRUE(enc3.Unencodable().found);
}

TEST(TextCodec, SplitTextCutsPastedTextAtEveryKindOfBreak) {
  CDecodedText d = CTextCodec::SplitText(u"a\r\nb\nc\rd\u2029e");
  EXPECT_EQ(d.text, QStringLiteral("a\nb\nc\nd\ne"));
  // CR LF is one break, not two, so five letters have four ends.
  std::vector<CLineEnd> want{CLineEnd::CRLF, CLineEnd::LF, CLineEnd::CR, CLineEnd::ParagraphSeparator};
  EXPECT_EQ(d.ends, want);
}

}  // namespace
