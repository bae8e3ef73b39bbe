// A file's bytes decoded a chunk at a time, with the same result as TextCodec::Decode on the
// whole: the encoding and byte-order mark are decided for the whole file at once, then each
// chunk ends after a line end where one is near, and never inside a character (a UTF-16 code
// unit or surrogate pair included) or a CR LF.
//
// Opening a large file this way keeps at most one chunk's text beside the document, and lets
// the window paint and answer between chunks.
#pragma once

#include <QByteArray>

#include "files/TextCodec.h"

class TextChunkDecoder {
 public:
  // About this many bytes, and at most this many lines, a chunk.
  static constexpr qsizetype kChunkBytes = 256 * 1024;
  static constexpr qsizetype kChunkLines = 16 * 1024;

  // bytes must outlive the decoder. Lines are whole, however long.
  explicit TextChunkDecoder(const QByteArray& bytes, qsizetype chunkBytes = kChunkBytes,
                             qsizetype chunkLines = kChunkLines);

  // The whole file's format (encoding, byte-order mark, first line end), known from the start.
  const TextFormat& Format() const { return m_format; }
  bool AtEnd() const { return m_pos >= m_bytes.size(); }
  qsizetype Position() const { return m_pos; }
  qsizetype Size() const { return m_bytes.size(); }
  // The bytes before this are never read again (a legacy encoding's are all read at the start).
  qsizetype ReadUpTo() const { return m_format.encoding == TextEncoding::Legacy ? m_bytes.size() : m_pos; }

  // The next chunk: its lines joined by '\n' and the end of each but the last. The first line
  // goes on from the last line of the chunk before (which is empty when that chunk ended with
  // a line end).
  DecodedText Next();

 private:
  qsizetype ChunkEnd() const;
  // ChunkEnd for UTF-16 and UTF-32: whole code units, never half a surrogate pair.
  qsizetype UnitsEnd(qsizetype limit) const;

  // A file in a legacy encoding is decoded whole (its detection and check need the whole), then
  // handed out in chunks of lines.
  DecodedText m_legacy;
  qsizetype m_legacyPos = 0;   // in m_legacy.text
  std::size_t m_legacyLine = 0;  // the line m_legacyPos is in

  const QByteArray& m_bytes;
  qsizetype m_chunkBytes;
  qsizetype m_chunkLines;
  TextFormat m_format;
  qsizetype m_pos = 0;
};
