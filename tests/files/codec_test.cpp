// The text codec: every byte sequence decodes and encodes back to itself, whole or a chunk at a
// time.
#include <gtest/gtest.h>

#include <QList>
#include <QStringDecoder>
#include <algorithm>
#include <random>
#include <set>

#include "files/TextChunkDecoder.h"
#include "files/TextCodec.h"
#include "CodeUnits.h"

namespace {

QByteArray B(const char* s, qsizetype n = -1) { return n < 0 ? QByteArray(s) : QByteArray(s, n); }

QByteArray AllBytes() {
  QByteArray b;
  for (int i = 0; i < 256; ++i) b.append(static_cast<char>(i));
  return b;
}

struct Fixture {
  const char* name;
  QByteArray bytes;
  TextEncoding encoding;
  bool bom;
  LineEnd usual;
  int lines;  // lines (blocks) after decoding
};

std::vector<Fixture> Fixtures() {
  return {
      {"empty", B(""), TextEncoding::Utf8, false, LineEnd::CRLF, 1},
      {"crlf report", B("Scale: C D E\r\nMajor: C F G\r\n"), TextEncoding::Utf8, false, LineEnd::CRLF, 3},
      {"lf only", B("one\ntwo\nthree\n"), TextEncoding::Utf8, false, LineEnd::LF, 4},
      {"lone cr", B("one\rtwo\r"), TextEncoding::Utf8, false, LineEnd::CR, 3},
      {"mixed, first is lf", B("a\nb\r\nc\rd\n\re"), TextEncoding::Utf8, false, LineEnd::LF, 6},
      {"cr then crlf", B("\r\r\n\n"), TextEncoding::Utf8, false, LineEnd::CR, 4},
      {"no final line end", B("last line"), TextEncoding::Utf8, false, LineEnd::CRLF, 1},
      {"nul bytes", B("a\0b\0\r\n\0", 7), TextEncoding::Utf8, false, LineEnd::CRLF, 2},
      {"all 256 bytes", AllBytes(), TextEncoding::Windows1252, false, LineEnd::LF, 3},
      {"utf-8 bom", B("\xEF\xBB\xBFhello\n"), TextEncoding::Utf8, true, LineEnd::LF, 2},
      {"only a bom", B("\xEF\xBB\xBF"), TextEncoding::Utf8, true, LineEnd::CRLF, 1},
      {"bom twice", B("\xEF\xBB\xBF\xEF\xBB\xBFx"), TextEncoding::Utf8, true, LineEnd::CRLF, 1},
      {"utf-16le bom", B("\xFF\xFEh\0i\0", 6), TextEncoding::Utf16LE, true, LineEnd::CRLF, 1},
      {"utf-16le, odd length", B("\xFF\xFEh\0i", 5), TextEncoding::Windows1252, false, LineEnd::CRLF, 1},
      {"utf-8 bom then U+FEFF", B("\xEF\xBB\xBF\xEF\xBB\xBFx\n"), TextEncoding::Utf8, true, LineEnd::LF, 2},
      {"bom then invalid", B("\xEF\xBB\xBF\xE9t\xE9"), TextEncoding::Windows1252, false, LineEnd::CRLF, 1},
      {"latin-1 accents", B("caf\xE9\r\n"), TextEncoding::Windows1252, false, LineEnd::CRLF, 2},
      {"utf-8 accents and emoji", B("caf\xC3\xA9 \xF0\x9F\x8E\xB5\n"), TextEncoding::Utf8, false, LineEnd::LF, 2},
      {"overlong nul", B("a\xC0\x80"), TextEncoding::Windows1252, false, LineEnd::CRLF, 1},
      {"encoded surrogate", B("\xED\xA0\x80"), TextEncoding::Windows1252, false, LineEnd::CRLF, 1},
      {"above U+10FFFF", B("\xF4\x90\x80\x80"), TextEncoding::Windows1252, false, LineEnd::CRLF, 1},
      {"truncated at end", B("ok\xE2\x82"), TextEncoding::Windows1252, false, LineEnd::CRLF, 1},
      {"lone continuation", B("\x80\n"), TextEncoding::Windows1252, false, LineEnd::LF, 2},
      {"unassigned 1252 bytes", B("\x81\x8D\x8F\x90\x9D"), TextEncoding::Windows1252, false, LineEnd::CRLF, 1},
      // Characters the editor treats specially: no-break space and line separator stay in the
      // line; the paragraph separator and U+FDD0/U+FDD1 end it.
      {"nbsp and line separator", B("a\xC2\xA0" "b\xE2\x80\xA8" "c"), TextEncoding::Utf8, false, LineEnd::CRLF, 1},
      {"paragraph separator", B("a\xE2\x80\xA9" "b\n"), TextEncoding::Utf8, false, LineEnd::ParagraphSeparator, 3},
      {"fdd0 fdd1", B("\xEF\xB7\x90x\xEF\xB7\x91"), TextEncoding::Utf8, false, LineEnd::Fdd0, 3},
      {"bom in the middle", B("a\xEF\xBB\xBF" "b"), TextEncoding::Utf8, false, LineEnd::CRLF, 1},
  };
}

TEST(TextCodec, FixturesDecodeAsExpectedAndComeBackByteForByte) {
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(f.name);
    DecodedText d = TextCodec::Decode(f.bytes);
    EXPECT_EQ(d.format.encoding, f.encoding);
    EXPECT_EQ(d.format.byteOrderMark, f.bom);
    EXPECT_EQ(d.format.usualLineEnd, f.usual);
    EXPECT_EQ(static_cast<int>(d.ends.size()) + 1, f.lines);
    EXPECT_EQ(d.text.count(u'\n'), static_cast<qsizetype>(d.ends.size()));
    UnencodableChar bad;
    EXPECT_EQ(TextCodec::Encode(d, &bad), f.bytes);
    EXPECT_FALSE(bad.found);
  }
}

TEST(TextCodec, LineEndsAreRecordedPerLine) {
  DecodedText d = TextCodec::Decode(B("a\nb\r\nc\rd"));
  ASSERT_EQ(d.ends.size(), 3u);
  EXPECT_EQ(d.ends[0], LineEnd::LF);
  EXPECT_EQ(d.ends[1], LineEnd::CRLF);
  EXPECT_EQ(d.ends[2], LineEnd::CR);
  EXPECT_EQ(d.text, QStringLiteral("a\nb\nc\nd"));
}

TEST(TextCodec, Windows1252MapsEveryByteToItsOwnCharacter) {
  DecodedText d = TextCodec::Decode(B("\x80\x81\x9F\xA0\xFF"));
  ASSERT_EQ(d.format.encoding, TextEncoding::Windows1252);
  EXPECT_EQ(d.text, QString::fromUtf16(u"\u20AC\u0081\u0178\u00A0\u00FF"));
  // One to one: 256 bytes, 256 different characters, each written back as its byte.
  auto encoded = [](char16_t ch, UnencodableChar* bad) {
    DecodedText one;
    one.format.encoding = TextEncoding::Windows1252;
    one.text = QString(QChar(ch));
    if (ch == u'\n') one.ends = {LineEnd::LF};  // in a decoded text, '\n' is a line end
    return TextCodec::Encode(one, bad);
  };
  std::set<char16_t> seen;
  for (int b = 0; b < 256; ++b) {
    char16_t ch = TextCodec::Windows1252ToUnicode(static_cast<unsigned char>(b));
    EXPECT_TRUE(seen.insert(ch).second) << b;
    UnencodableChar bad;
    EXPECT_EQ(encoded(ch, &bad), QByteArray(1, static_cast<char>(b))) << b;
    EXPECT_FALSE(bad.found) << b;
  }
  for (char16_t ch : {char16_t(0x0080), char16_t(0x0101)}) {  // the byte 0x80 is the euro sign
    UnencodableChar bad;
    encoded(ch, &bad);
    EXPECT_TRUE(bad.found) << int(ch);
    EXPECT_EQ(bad.codePoint, ch);
  }
}

TEST(TextCodec, FourByteUtf8BecomesASurrogatePair) {
  DecodedText d = TextCodec::Decode(B("\xF0\x9D\x84\x9E"));  // U+1D11E, the G clef
  ASSERT_EQ(d.text.size(), 2);
  EXPECT_EQ(d.text.at(0).unicode(), 0xD834);
  EXPECT_EQ(d.text.at(1).unicode(), 0xDD1E);
}

TEST(TextCodec, RandomBytesComeBack) {
  std::mt19937 rng(20240611);
  // Bytes drawn mostly from line ends, ASCII and UTF-8 lead/continuation bytes so that both
  // encodings and every line-end kind are hit often.
  const char pool[] = "\r\n\r\nab \t\xC3\xA9\xE2\x80\xA9\xF0\x9F\x8E\xB5\xEF\xB7\x90\x80\xFF\x00";
  for (int round = 0; round < 3000; ++round) {
    QByteArray b;
    int n = static_cast<int>(rng() % 64);
    for (int i = 0; i < n; ++i) b.append(pool[rng() % (sizeof(pool) - 1)]);
    DecodedText d = TextCodec::Decode(b);
    ASSERT_EQ(TextCodec::Encode(d), b) << "round " << round << ": " << b.toHex().constData();
  }
}

TEST(TextCodec, EncoderReportsTheFirstCharacterItCannotStore) {
  TextFormat cp1252;
  cp1252.encoding = TextEncoding::Windows1252;
  TextCodec::Encoder enc(cp1252);
  EXPECT_TRUE(enc.AppendLine(u"caf\u00E9 \u20AC"));
  enc.AppendEnd(LineEnd::CRLF);
  EXPECT_FALSE(enc.AppendLine(u"ab\u0101c\u4E2D"));
  const UnencodableChar& bad = enc.Unencodable();
  ASSERT_TRUE(bad.found);
  EXPECT_EQ(bad.codePoint, 0x0101u);
  EXPECT_EQ(bad.line, 1);
  EXPECT_EQ(bad.column, 2);

  // A character beyond the BMP is reported whole, not as half a pair.
  TextCodec::Encoder enc2(cp1252);
  enc2.AppendLine(QString::fromUtf8("\xF0\x9F\x8E\xB5"));
  EXPECT_EQ(enc2.Unencodable().codePoint, 0x1F3B5u);

  // UTF-8 holds everything but a broken surrogate pair.
  TextCodec::Encoder utf8(TextFormat{});
  EXPECT_TRUE(utf8.AppendLine(u"\u0101\u4E2D"));
  const char16_t lone[] = {u'a', 0xD800, u'b'};
  EXPECT_FALSE(utf8.AppendLine(QStringView(lone, 3)));
  EXPECT_EQ(utf8.Unencodable().codePoint, 0xD800u);

  // A paragraph separator line end has no Windows-1252 form either.
  TextCodec::Encoder enc3(cp1252);
  enc3.AppendLine(u"a");
  enc3.AppendEnd(LineEnd::ParagraphSeparator);
  EXPECT_TRUE(enc3.Unencodable().found);
}

// Files in the usual legacy encodings, written by other programs: each is read in its encoding
// (the text is what its writer typed) and written back byte for byte. Western text stays
// Windows-1252, even when a detector would guess otherwise on so few letters, and bytes that
// are no text in any encoding stay Windows-1252 too.
TEST(TextCodec, LegacyEncodingsReadRightAndComeBackByteForByte) {
  std::mt19937 random(13);
  QByteArray noise;
  for (int i = 0; i < 4096; ++i) noise.append(static_cast<char>(random() & 0xFF));
  const QString japanese = u"日本語のテキストです。漢字とひらがなとカタカナ。\n二行目もあります。\n"_qs;
  const QString russian = u"Привет, мир! Это русский текст.\nВторая строка.\n"_qs;
  struct Case {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    const char* legacyName;
    QString text;  // null: not checked
  } cases[] = {
      {"Shift_JIS",
       B("\x93\xFA\x96{\x8C\xEA\x82\xCC\x83" "e\x83L\x83X\x83g\x82\xC5\x82\xB7\x81" "B\x8A\xBF\x8E\x9A\x82\xC6\x82\xD0\x82"
         "\xE7\x82\xAA\x82\xC8\x82\xC6\x83J\x83^\x83J\x83i\x81" "B\r\n\x93\xF1\x8Ds\x96\xDA\x82\xE0\x82\xA0\x82\xE8\x82"
         "\xDC\x82\xB7\x81" "B\r\n"),
       TextEncoding::Legacy, "Shift_JIS", japanese},
      {"EUC-JP",
       B("\xC6\xFC\xCB\xDC\xB8\xEC\xA4\xCE\xA5\xC6\xA5\xAD\xA5\xB9\xA5\xC8\xA4\xC7\xA4\xB9\xA1\xA3\xB4\xC1\xBB\xFA\xA4"
         "\xC8\xA4\xD2\xA4\xE9\xA4\xAC\xA4\xCA\xA4\xC8\xA5\xAB\xA5\xBF\xA5\xAB\xA5\xCA\xA1\xA3\r\n\xC6\xF3\xB9\xD4\xCC"
         "\xDC\xA4\xE2\xA4\xA2\xA4\xEA\xA4\xDE\xA4\xB9\xA1\xA3\r\n"),
       TextEncoding::Legacy, "EUC-JP", japanese},
      {"GB18030",
       B("\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE\xA3\xAC\xBC\xF2\xCC\xE5\xD7\xD6\xA1\xA3\xC4\xE3\xBA\xC3\xA3\xAC\xCA\xC0\xBD"
         "\xE7\xA3\xA1\n\xD5\xE2\xCA\xC7\xB5\xDA\xB6\xFE\xD0\xD0\xA1\xA3\n"),
       TextEncoding::Legacy, "GB18030", u"中文文本，简体字。你好，世界！\n这是第二行。\n"_qs},
      {"Big5",
       B("\xA4\xA4\xA4\xE5\xA4\xE5\xA5\xBB\xA1" "A\xC1" "c\xC5\xE9\xA6r\xA1" "C\xA7" "A\xA6n\xA1" "A\xA5@\xAC\xC9\xA1I\n"
         "\xB3o\xACO\xB2\xC4\xA4G\xA6\xE6\xA1" "C\n"),
       TextEncoding::Legacy, "Big5", u"中文文本，繁體字。你好，世界！\n這是第二行。\n"_qs},
      {"EUC-KR",
       B("\xC7\xD1\xB1\xB9\xBE\xEE \xC5\xD8\xBD\xBA\xC6\xAE\xC0\xD4\xB4\xCF\xB4\xD9. \xBE\xC8\xB3\xE7\xC7\xCF\xBC\xBC"
         "\xBF\xE4, \xBC\xBC\xB0\xE8!\n\xB5\xD1\xC2\xB0 \xC1\xD9\xC0\xD4\xB4\xCF\xB4\xD9.\n"),
       TextEncoding::Legacy, "EUC-KR", u"한국어 텍스트입니다. 안녕하세요, 세계!\n둘째 줄입니다.\n"_qs},
      {"KOI8-R",
       B("\xF0\xD2\xC9\xD7\xC5\xD4, \xCD\xC9\xD2! \xFC\xD4\xCF \xD2\xD5\xD3\xD3\xCB\xC9\xCA \xD4\xC5\xCB\xD3\xD4.\n"
         "\xF7\xD4\xCF\xD2\xC1\xD1 \xD3\xD4\xD2\xCF\xCB\xC1.\n"),
       TextEncoding::Legacy, "KOI8-R", russian},
      {"Windows-1251",
       B("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xDD\xF2\xEE \xF0\xF3\xF1\xF1\xEA\xE8\xE9 \xF2\xE5\xEA\xF1\xF2.\n"
         "\xC2\xF2\xEE\xF0\xE0\xFF \xF1\xF2\xF0\xEE\xEA\xE0.\n"),
       TextEncoding::Legacy, "Windows-1251", russian},
      {"a German word in Windows-1252", B("Gr\xFC\xDF" "e"), TextEncoding::Windows1252, "", u"Grüße"_qs},
      {"a French line in Windows-1252", B("caf\xE9 cr\xE8me \xE0 5 \x80\r\n"), TextEncoding::Windows1252, "",
       u"café crème à 5 €\n"_qs},
      {"German sentences in Windows-1252",
       B("Sch\xF6ne Gr\xFC\xDF" "e aus K\xF6ln \x96 f\xFCr S\xFC\xDF" "es zahlt man 5 \x80.\r\n\xDC" "brigens: \x84Stra\xDF"
         "e\x93 schreibt man mit \xDF.\r\nDie Pr\xFC" "fung ergab, dass gr\xF6\xDF" "ere \xC4nderungen n\xF6tig sind.\r\n"),
       TextEncoding::Windows1252, "",
       u"Schöne Grüße aus Köln – für Süßes zahlt man 5 €.\nÜbrigens: „Straße“ schreibt man mit ß.\n"
       u"Die Prüfung ergab, dass größere Änderungen nötig sind.\n"_qs},
      {"Hungarian in ISO-8859-2, whose letters Windows-1252 would misread",
       B("Tisztelt H\xF6lgyeim \xE9s Uraim! K\xF6sz\xF6nj\xFCk level\xFCket, a szerz\xF5" "d\xE9s m\xF3" "dos\xEDt\xE1sa "
         "\xFCgy\xE9" "ben hamarosan jelentkez\xFCnk.\n\xDC" "dv\xF6zlettel: \xE1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p.\n"),
       TextEncoding::Legacy, "ISO-8859-2",
       u"Tisztelt Hölgyeim és Uraim! Köszönjük levelüket, a szerződés módosítása ügyében hamarosan jelentkezünk.\n"
       u"Üdvözlettel: árvíztűrő tükörfúrógép.\n"_qs},
      {"Shift_JIS with a broken last character",
       B("\x93\xFA\x96{\x8C\xEA\x82\xCC\x83" "e\x83L\x83X\x83g\x82\xC5\x82\xB7\x81" "B\x8A\xBF\x8E\x9A\x82\xC6\x82\xD0\x82"
         "\xE7\x82\xAA\x82\xC8\x82\xC6\x83J\x83^\x83J\x83i\x81" "B\r\n\x93\xF1\x8Ds\x96\xDA\x82\xE0\x82\xA0\x82\xE8\x82"
         "\xDC\x82\xB7\x81"),
       TextEncoding::Windows1252, "", QString()},
      {"random bytes", noise, TextEncoding::Windows1252, "", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecodedText d = TextCodec::Decode(c.bytes);
    EXPECT_EQ(d.format.encoding, c.encoding);
    EXPECT_EQ(d.format.legacyName, QByteArray(c.legacyName));
    if (!c.text.isNull()) { EXPECT_EQ(d.text, c.text); }
    UnencodableChar bad;
    EXPECT_EQ(TextCodec::Encode(d, &bad), c.bytes);
    EXPECT_FALSE(bad.found);
  }
}

// ISO-8859-2 and Windows-1250 give the same bytes back for most Central European text; the
// reading taken is the one whose letters the text uses, and where its letters read as letters
// in both, the detector's, with the other named.
TEST(TextCodec, CentralEuropeanTextIsReadInTheEncodingWhoseLettersItUses) {
  const QString polish = u"Zażółć gęślą jaźń. Świętokrzyskie województwo, źdźbło, pszczoła, ściana, żaba. Wąż się "
                         u"ślizga po łące, a jeż śpi pod źródłem.\n"_qs;
  const QString czech = u"Příliš žluťoučký kůň úpěl ďábelské ódy. Šťastný že se vrátil, šest švestek, ťuk ťuk, "
                        u"žížala.\n"_qs;
  const QString slovak = u"Kŕdeľ ďatľov učí koňa žrať kôru. Ľúbostný šťastný ľad ľudia šálka.\n"_qs;
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* encoding;
    QString text;
  } const cases[] = {
      {"Polish in ISO-8859-2",
       B("Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1. \xA6wi\xEAtokrzyskie wojew\xF3" "dztwo, \xBC" "d\xBC"
         "b\xB3o, pszczo\xB3" "a, \xB6" "ciana, \xBF" "aba. W\xB1\xBF si\xEA \xB6lizga po \xB3\xB1" "ce, a je\xBF "
         "\xB6pi pod \xBCr\xF3" "d\xB3" "em.\x0A"),
       "ISO-8859-2", polish},
      {"Polish in Windows-1250",
       B("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1. \x8Cwi\xEAtokrzyskie wojew\xF3" "dztwo, \x9F" "d\x9F"
         "b\xB3o, pszczo\xB3" "a, \x9C" "ciana, \xBF" "aba. W\xB9\xBF si\xEA \x9Clizga po \xB3\xB9" "ce, a je\xBF "
         "\x9Cpi pod \x9Fr\xF3" "d\xB3" "em.\x0A"),
       "Windows-1250", polish},
      {"Czech in ISO-8859-2",
       B("P\xF8\xEDli\xB9 \xBElu\xBBou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1" "belsk\xE9 \xF3" "dy. \xA9\xBB"
         "astn\xFD \xBE" "e se vr\xE1til, \xB9" "est \xB9vestek, \xBBuk \xBBuk, \xBE\xED\xBE" "ala.\x0A"),
       "ISO-8859-2", czech},
      {"Czech in Windows-1250",
       B("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1" "belsk\xE9 \xF3" "dy. \x8A\x9D"
         "astn\xFD \x9E" "e se vr\xE1til, \x9A" "est \x9Avestek, \x9Duk \x9Duk, \x9E\xED\x9E" "ala.\x0A"),
       "Windows-1250", czech},
      {"Slovak in ISO-8859-2",
       B("K\xE0" "de\xB5 \xEF" "at\xB5ov u\xE8\xED ko\xF2" "a \xBEra\xBB k\xF4ru. \xA5\xFA" "bostn\xFD \xB9\xBB"
         "astn\xFD \xB5" "ad \xB5udia \xB9\xE1lka.\x0A"),
       "ISO-8859-2", slovak},
      {"Slovak in Windows-1250",
       B("K\xE0" "de\xBE \xEF" "at\xBEov u\xE8\xED ko\xF2" "a \x9Era\x9D k\xF4ru. \xBC\xFA" "bostn\xFD \x9A\x9D"
         "astn\xFD \xBE" "ad \xBEudia \x9A\xE1lka.\x0A"),
       "Windows-1250", slovak},
      // Two a detector takes for Windows-1250, where they read "©patnì, «ava" and "Cze¶æ, W±¿ ¶pi".
      {"Czech capitals in ISO-8859-2",
       B("\xA9patn\xEC, \xF8\xEDk\xE1 \xA9\xBB" "astn\xFD. \xAE\xE1" "dn\xE9 \xBBuknut\xED, \xBE\xE1" "dn\xFD \xB9\xBB"
         "astn\xFD den. \xAB" "ava, \xBE" "ena, \xB9\xE1lka.\x0A"),
       "ISO-8859-2", u"Špatně, říká Šťastný. Žádné ťuknutí, žádný šťastný den. Ťava, žena, šálka.\n"_qs},
      {"a Polish line in ISO-8859-2", B("Cze\xB6\xE6, \xB6wiat! W\xB1\xBF \xB6pi. \xA6limak \xB1\xB1\xB1.\x0A"),
       "ISO-8859-2", u"Cześć, świat! Wąż śpi. Ślimak ąąą.\n"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedText d = TextCodec::Decode(c.bytes);
    EXPECT_EQ(d.format.encoding, TextEncoding::Legacy);
    EXPECT_EQ(d.format.legacyName, QByteArray(c.encoding));
    EXPECT_EQ(d.text, c.text);
    EXPECT_TRUE(d.format.otherReading.isEmpty()) << d.format.otherReading.constData();
    EXPECT_EQ(TextCodec::Encode(d), c.bytes);
  }

  // Czech whose only letters below 0xC0 are š and ž (0xB9 0xBE), which Windows-1250 reads as the
  // letters ą and ľ: nothing decides, and the reading not taken is named.
  const QByteArray undecided("P\xF8\xEDli\xB9 \xBE\xE1" "dn\xE9 \xE8\xEDsla, \xBE" "ena a \xB9\xE9" "f: v\xEC" "c je "
                             "hotov\xE1, \xF8" "ekl mu\xBE. \xC8" "esk\xFD text bez dal\xB9\xED" "ch p\xEDsmen.\n");
  const DecodedText d = TextCodec::Decode(undecided);
  ASSERT_EQ(d.format.encoding, TextEncoding::Legacy);
  const QByteArray taken = d.format.legacyName;
  ASSERT_TRUE(taken == "ISO-8859-2" || taken == "Windows-1250") << taken.constData();
  EXPECT_EQ(d.format.otherReading, QByteArray(taken == "ISO-8859-2" ? "Windows-1250" : "ISO-8859-2"));
  EXPECT_EQ(d.text, QStringDecoder(taken.constData()).decode(undecided));
  EXPECT_EQ(TextCodec::Encode(d), undecided);
}

TEST(TextCodec, ALegacyEncodingWritesWhatItHoldsAndReportsWhatItCannot) {
  TextFormat sjis;
  sjis.encoding = TextEncoding::Legacy;
  sjis.legacyName = "Shift_JIS";
  EXPECT_EQ(TextCodec::EncodingName(sjis), u"Shift_JIS"_qs);
  TextCodec::Encoder enc(sjis);
  EXPECT_TRUE(enc.AppendLine(u"日本語"));
  enc.AppendEnd(LineEnd::CRLF);
  EXPECT_FALSE(enc.AppendLine(u"x€y"));  // no euro sign in Shift_JIS
  enc.AppendEnd(LineEnd::LF);
  EXPECT_TRUE(enc.AppendLine(u"語"));
  const UnencodableChar bad = enc.Unencodable();
  EXPECT_TRUE(bad.found);
  EXPECT_EQ(bad.codePoint, 0x20ACu);
  EXPECT_EQ(bad.line, 1);
  EXPECT_EQ(bad.column, 1);
  const QByteArray bytes = enc.Take();
  EXPECT_TRUE(bytes.startsWith("\x93\xFA\x96{\x8C\xEA\r\nx")) << bytes.toHex().constData();
  EXPECT_TRUE(bytes.endsWith("y\n\x8C\xEA")) << bytes.toHex().constData();
}

struct UnitForm {
  const char* name;
  TextEncoding encoding;
  int unit;
  bool bigEndian;
};
constexpr UnitForm kUnitForms[] = {{"UTF-16LE", TextEncoding::Utf16LE, 2, false},
                                   {"UTF-16BE", TextEncoding::Utf16BE, 2, true},
                                   {"UTF-32LE", TextEncoding::Utf32LE, 4, false},
                                   {"UTF-32BE", TextEncoding::Utf32BE, 4, true}};

// A file with a UTF-16 or UTF-32 byte-order mark is read in that encoding: the mark is a flag,
// a U+FEFF after it is text, every line end is kept, and the file comes back byte for byte.
TEST(TextCodec, MarkedUtf16AndUtf32AreReadInTheirEncodingAndComeBack) {
  struct Case {
    const char* name;
    QString text;     // as written, after the mark
    QString lines;    // as read: the lines joined by '\n'
    std::vector<LineEnd> ends;
    LineEnd usual;
  } const cases[] = {
      {"letters, a clef, CR LF", u"G\u00FC\u0161 \U0001D11E\r\nend"_qs, u"G\u00FC\u0161 \U0001D11E\nend"_qs,
       {LineEnd::CRLF}, LineEnd::CRLF},
      {"U+FEFF right after the mark", u"\uFEFFx\n"_qs, u"\uFEFFx\n"_qs, {LineEnd::LF}, LineEnd::LF},
      {"every line end", u"a\rb\nc\r\nd\u2029e\uFDD0f"_qs, u"a\nb\nc\nd\ne\nf"_qs,
       {LineEnd::CR, LineEnd::LF, LineEnd::CRLF, LineEnd::ParagraphSeparator, LineEnd::Fdd0}, LineEnd::CR},
      {"nothing but the mark", QString(), QString(), {}, LineEnd::CRLF},
      {"NUL and units whose bytes look like line ends", u"\u0A0D\u0D0A\0\u010A"_qs, u"\u0A0D\u0D0A\0\u010A"_qs, {},
       LineEnd::CRLF},
  };
  for (const UnitForm& form : kUnitForms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << form.name << ", " << c.name);
      const QByteArray bytes = InUnits(u"\uFEFF"_qs + c.text, form.unit, form.bigEndian);
      const DecodedText d = TextCodec::Decode(bytes);
      EXPECT_EQ(d.format.encoding, form.encoding);
      EXPECT_TRUE(d.format.byteOrderMark);
      EXPECT_EQ(d.format.usualLineEnd, c.usual);
      EXPECT_EQ(d.text, c.lines);
      EXPECT_EQ(d.ends, c.ends);
      EXPECT_EQ(TextCodec::EncodingName(d.format), QString::fromLatin1(form.name));
      UnencodableChar bad;
      EXPECT_EQ(TextCodec::Encode(d, &bad).toHex(), bytes.toHex());
      EXPECT_FALSE(bad.found);
    }
  }
}

// What is not valid in the encoding its mark names is read byte for byte like any other file.
TEST(TextCodec, BrokenUtf16AndUtf32FallBackToTheByteExactReading) {
  const QByteArray cases[] = {
      B("\xFF\xFE" "a\0b", 5),                       // an odd byte at the end
      B("\xFF\xFE" "a\0\x34\xD8", 6),                // a high surrogate at the end
      B("\xFF\xFE\x34\xD8" "a\0", 6),                // a high surrogate before a letter
      B("\xFE\xFF\xDD\x1E\0a", 6),                  // a low surrogate first
      B("\0\0\xFE\xFF\0\x11\0\0", 8),             // above U+10FFFF
      B("\xFF\xFE\0\0\0\xD8\0\0", 8),             // UTF-32 holds no surrogates; as UTF-16 this is valid
      B("\0\0\xFE\xFF\0\0\0a\0", 9),              // not a whole number of units
  };
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.toHex().constData());
    const DecodedText d = TextCodec::Decode(bytes);
    EXPECT_NE(d.format.encoding, TextEncoding::Utf32LE);
    EXPECT_NE(d.format.encoding, TextEncoding::Utf32BE);
    if (d.format.encoding == TextEncoding::Utf16LE) {
      EXPECT_EQ(bytes, B("\xFF\xFE\0\0\0\xD8\0\0", 8)) << "only the one that is valid UTF-16";
    } else {
      EXPECT_EQ(d.format.encoding, TextEncoding::Windows1252);
    }
    EXPECT_EQ(TextCodec::Encode(d).toHex(), bytes.toHex());
  }
}

TEST(TextCodec, Utf16And32WriteEveryCharacterButHalfAPair) {
  for (const UnitForm& form : kUnitForms) {
    SCOPED_TRACE(form.name);
    TextFormat format;
    format.encoding = form.encoding;
    format.byteOrderMark = true;
    TextCodec::Encoder enc(format);
    EXPECT_TRUE(enc.AppendLine(u"\u20AC\U0001F3B5"));
    enc.AppendEnd(LineEnd::ParagraphSeparator);
    const char16_t half[] = {u'a', u'b', 0xD834, u'c'};  // half a pair
    EXPECT_FALSE(enc.AppendLine(QStringView(half, 4)));
    EXPECT_TRUE(enc.Unencodable().found);
    EXPECT_EQ(enc.Unencodable().codePoint, 0xD834u);
    EXPECT_EQ(enc.Unencodable().line, 1);
    EXPECT_EQ(enc.Unencodable().column, 2);
    EXPECT_EQ(enc.Take().toHex(),
              InUnits(u"\uFEFF\u20AC\U0001F3B5\u2029ab\uFFFDc"_qs, form.unit, form.bigEndian).toHex());
  }
}

// A file read a chunk at a time gives the text, line ends and format of the file read whole,
// wherever the chunks end: inside a UTF-8 sequence, a UTF-16 code unit or surrogate pair, a
// UTF-32 unit, a CR LF, or right after a byte-order mark that a U+FEFF follows.
TEST(TextChunkDecoder, ChunksJoinToTheWholeWhereverTheyEnd) {
  const QString text = u"\uFEFFa\U0001D11E\u00E9\r\n\U0001F3B5\U0001F3B5\r\rz\u2029\uFEFF\r\n"_qs.repeated(5);
  QByteArray windows1252;
  for (int i = 0; i < 300; ++i) windows1252.append(static_cast<char>(i * 7 % 256));
  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + text.toUtf8()},
      {"UTF-8 without", text.toUtf8()},
      {"Windows-1252", windows1252 + "\r\n" + windows1252},
      {"UTF-16LE", InUnits(u"\uFEFF"_qs + text, 2, false)},
      {"UTF-16BE", InUnits(u"\uFEFF"_qs + text, 2, true)},
      {"UTF-32LE", InUnits(u"\uFEFF"_qs + text, 4, false)},
      {"UTF-32BE", InUnits(u"\uFEFF"_qs + text, 4, true)},
  };
  for (const Case& c : cases) {
    const DecodedText whole = TextCodec::Decode(c.bytes);
    ASSERT_EQ(TextCodec::Encode(whole), c.bytes) << c.name;
    for (qsizetype chunk = 8; chunk <= 64; ++chunk) {
      for (qsizetype lines : {1, 1000}) {
        SCOPED_TRACE(testing::Message() << c.name << ", chunks of " << chunk << " bytes, " << lines << " lines");
        TextChunkDecoder decoder(c.bytes, chunk, lines);
        DecodedText joined;
        joined.format = decoder.Format();
        while (!decoder.AtEnd()) {
          const DecodedText part = decoder.Next();
          joined.text += part.text;
          joined.ends.insert(joined.ends.end(), part.ends.begin(), part.ends.end());
        }
        EXPECT_EQ(joined.format.encoding, whole.format.encoding);
        EXPECT_EQ(joined.format.byteOrderMark, whole.format.byteOrderMark);
        EXPECT_EQ(joined.format.usualLineEnd, whole.format.usualLineEnd);
        ASSERT_EQ(joined.text, whole.text);
        ASSERT_EQ(joined.ends, whole.ends);
      }
    }
  }
}

TEST(TextCodec, SplitTextCutsPastedTextAtEveryKindOfBreak) {
  DecodedText d = TextCodec::SplitText(u"a\r\nb\nc\rd\u2029e");
  EXPECT_EQ(d.text, QStringLiteral("a\nb\nc\nd\ne"));
  std::vector<LineEnd> want{LineEnd::CRLF, LineEnd::LF, LineEnd::CR, LineEnd::ParagraphSeparator};
  EXPECT_EQ(d.ends, want);
}

}  // namespace
