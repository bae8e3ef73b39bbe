// Bytes of a text file to lines of text and back, byte for byte.
//
// A file that opens with a UTF-16 or UTF-32 byte-order mark (either byte order) and is valid in
// that encoding throughout is read in it; one that is not (an odd byte at the end, half a
// surrogate pair) is read like any other file. A file decodes as UTF-8 when the whole of it is
// valid UTF-8. Otherwise it is checked for the usual legacy encodings (Shift_JIS, EUC-JP,
// GB18030, Big5, EUC-KR, KOI8-R, Windows-1251 and the like) and read in the one detected, but
// only when that decoding encodes back to exactly the file's bytes, and not when the file is a
// little Western text, which a detector cannot tell from its neighbours. Of ISO-8859-2 and
// Windows-1250, which often both give the bytes back, the one whose letters the text uses is
// taken. Failing all that it is Windows-1252 with every byte its own character (the five bytes
// that code page leaves unassigned become the C1 control characters of the same value), so
// every file has a decoding and every decoding encodes back to the same bytes. A leading
// byte-order mark is kept as a flag, not as text; a U+FEFF after it is text. Lines keep the end
// that closed them: CR LF, LF, a lone CR, or (in UTF-8, UTF-16 and UTF-32) the Unicode
// paragraph separator and the two characters the editor would otherwise take as paragraph
// breaks.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

// Legacy: one of the legacy encodings, named by TextFormat::legacyName. The UTF-16 and UTF-32
// ones are only ever read with a byte-order mark, and written with it.
enum class TextEncoding : std::uint8_t { Utf8, Windows1252, Legacy, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

// What closes a line. None: nothing (the last line).
enum class LineEnd : std::uint8_t { None, LF, CR, CRLF, ParagraphSeparator, Fdd0, Fdd1 };

// How a document's file is written.
struct TextFormat {
  TextEncoding encoding = TextEncoding::Utf8;
  bool byteOrderMark = false;
  // The first line end of the file; new lines take it. CR LF for a new document.
  LineEnd usualLineEnd = LineEnd::CRLF;
  // For Legacy: the encoding's name, as users know it and the system's converters take it
  // ("Shift_JIS", "KOI8-R"). Empty otherwise.
  QByteArray legacyName;
  // Another legacy encoding that reads the file too, with other letters, when nothing in the
  // text told the two apart (ISO-8859-2 and Windows-1250, say); empty otherwise. For telling the
  // user which reading was taken; it plays no part in writing.
  QByteArray otherReading;
};

struct DecodedText {
  TextFormat format;
  // The lines joined by '\n', one '\n' for each line end.
  QString text;
  // ends[i] closes line i; there is one entry fewer than there are lines.
  std::vector<LineEnd> ends;
};

// A character the encoding cannot store.
struct UnencodableChar {
  bool found = false;
  char32_t codePoint = 0;
  qsizetype line = 0;    // 0-based line of the text handed to the encoder
  qsizetype column = 0;  // 0-based offset in that line, in UTF-16 units
};

class TextCodec {
 public:
  // A file's bytes as its lines, each whole however long.
  static DecodedText Decode(const QByteArray& bytes);
  // Text from elsewhere (the clipboard, say) cut at its line breaks (CR LF, LF, CR, paragraph
  // separator) the same way; ends records which break each was.
  static DecodedText SplitText(QStringView text);
  static bool IsValidUtf8(const char* data, qsizetype size);
  // The format of a file that opens with a UTF-16 or UTF-32 byte-order mark and is valid in that
  // encoding to its end (its first line end too); nothing otherwise.
  static std::optional<TextFormat> MarkedUnicodeFormat(const QByteArray& bytes);
  // Bytes of the mark a format writes first (0 for none).
  static qsizetype MarkLength(const TextFormat& format);
  // Bytes that hold no mark, decoded in the given format's encoding: a piece of a file whose
  // encoding is already known. They must not end inside a character.
  static DecodedText DecodeAs(const QByteArray& bytes, const TextFormat& format);
  // UTF-8, UTF-16 or UTF-32: every character but half a surrogate pair can be written.
  static bool IsUnicode(TextEncoding encoding);
  // The encoding's name for people: "UTF-8", "Windows-1252", "Shift_JIS" ...
  static QString EncodingName(const TextFormat& format);

  // The bytes of one line end (empty for None) in an encoding.
  static QByteArray LineEndBytes(LineEnd end);

  // Builds a file's bytes line by line: AppendLine, then AppendEnd between lines.
  class Encoder {
   public:
    explicit Encoder(const TextFormat& format, qsizetype reserveBytes = 0);
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    // Appends a line's text; false (and the first such character in Unencodable()) when the
    // encoding cannot hold one of its characters. The rest of the line is still appended, with
    // replacement bytes where the character was, so a caller that goes on anyway gets
    // something, but the result is not the text.
    bool AppendLine(QStringView line);
    void AppendEnd(LineEnd end);
    const UnencodableChar& Unencodable() const { return m_unencodable; }
    QByteArray Take();

   private:
    // Room for at least `more` bytes past the end, growing geometrically; returns the end.
    char* Reserve(qsizetype more);
    // Puts the bytes written up to `end` into the result.
    void Commit(const char* end);
    // Encodes through m_converter; false when a character had no form in the encoding.
    bool AppendConverted(QStringView text);
    void NoteUnencodable(QStringView line);

    TextFormat m_format;
    QStringEncoder m_converter;  // UTF-8 or the legacy encoding
    QByteArray m_out;
    qsizetype m_used = 0;  // bytes of m_out written; the rest is room
    qsizetype m_line = 0;
    UnencodableChar m_unencodable;
  };

  // The whole of a decoded text back to bytes at once: the encoder above over one buffer.
  static QByteArray Encode(const DecodedText& decoded, UnencodableChar* pUnencodable = nullptr);

  // The Windows-1252 character of a byte.
  static char16_t Windows1252ToUnicode(unsigned char byte);
};
