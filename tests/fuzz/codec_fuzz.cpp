// The text codec: any bytes decode, and encode back to exactly those bytes; the text written out
// as UTF-8 reads back as the same text; read a chunk at a time it is the same text.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/TextChunkDecoder.h"
#include "files/TextCodec.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the chunks' sizes below.
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

  const DecodedText whole = TextCodec::Decode(bytes);
  FUZZ_CHECK(whole.text.count(u'\n') == static_cast<qsizetype>(whole.ends.size()), "lines and ends disagree");
  {
    UnencodableChar bad;
    const QByteArray again = TextCodec::Encode(whole, &bad);
    FUZZ_CHECK(!bad.found, "a decoded character cannot be encoded: U+%04X", unsigned(bad.codePoint));
    FUZZ_CHECK(again == bytes, "%lld bytes came back as %lld different ones", (long long)bytes.size(),
               (long long)again.size());
    const DecodedText reread = TextCodec::Decode(again);
    FUZZ_CHECK(reread.format.encoding == whole.format.encoding, "decoding the output chose another encoding");
  }

  // A chunk at a time, wherever the chunks end, the same text, line ends and format.
  TextChunkDecoder chunks(bytes, 8 + data[0] % 61, 1 + (data[0] >> 5));
  QString text;
  std::vector<LineEnd> ends;
  while (!chunks.AtEnd()) {
    const DecodedText part = chunks.Next();
    text += part.text;
    ends.insert(ends.end(), part.ends.begin(), part.ends.end());
  }
  FUZZ_CHECK(chunks.Format().encoding == whole.format.encoding && chunks.Format().byteOrderMark == whole.format.byteOrderMark &&
                 chunks.Format().usualLineEnd == whole.format.usualLineEnd,
             "read in chunks, the format differs");
  FUZZ_CHECK(text == whole.text && ends == whole.ends, "read in chunks, the text differs");

  // Converting to UTF-8 (what "save as UTF-8" does) keeps every character and line end.
  DecodedText utf8 = whole;
  utf8.format.encoding = TextEncoding::Utf8;
  UnencodableChar bad;
  const QByteArray converted = TextCodec::Encode(utf8, &bad);
  FUZZ_CHECK(!bad.found, "text cannot be written as UTF-8: U+%04X", unsigned(bad.codePoint));
  const DecodedText back = TextCodec::Decode(converted);
  FUZZ_CHECK(back.format.encoding == TextEncoding::Utf8, "UTF-8 output did not read as UTF-8");
  FUZZ_CHECK(back.text == whole.text && back.ends == whole.ends, "UTF-8 output read back as other text");
  return 0;
}
