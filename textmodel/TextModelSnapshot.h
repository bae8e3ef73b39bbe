// The text of a document at one moment, and everything that reads it: lines and their ends,
// offsets and line-and-column positions, ranges of text, and the bytes of the file it makes.
//
// It is a list of pieces, each a stretch of a block (TextBlock) that never changes: taking one
// is two shared pointers, and it stays as it was, on any thread, however the document goes on
// being edited. Saving, printing and the recovery copy read one.
//
// Offsets count UTF-16 units, and each line end as one, whatever its bytes in the file: the text
// reads as its lines joined by '\n'.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <vector>

#include "files/TextCodec.h"
#include "textmodel/TextBlock.h"

// A stretch of one block, and where it stands in the document.
struct TextPiece {
  const TextBlock* block = nullptr;
  qsizetype start = 0;       // in block->text
  qsizetype length = 0;
  qsizetype firstBreak = 0;  // block->breaks index of the first break at or after start
  qsizetype breaks = 0;      // how many of the block's breaks lie within the piece
  qsizetype offset = 0;      // of the piece's first unit in the document
  qsizetype line = 0;        // line ends before the piece in the document

  QStringView Text() const { return QStringView(block->text).mid(start, length); }
};

// A place in the text by line and column (UTF-16 units into the line).
struct TextPosition {
  qsizetype line = 0;
  qsizetype column = 0;
  friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

class TextModelSnapshot {
 public:
  using Blocks = std::vector<std::shared_ptr<TextBlock>>;
  using Pieces = std::vector<TextPiece>;

  // An empty text.
  TextModelSnapshot();
  TextModelSnapshot(std::shared_ptr<const Blocks> blocks, std::shared_ptr<const Pieces> pieces);

  qsizetype Length() const;
  bool IsEmpty() const { return Length() == 0; }
  qsizetype LineCount() const;

  // Where a line starts, how long it is (its end not counted), and what ends it (None for the
  // last line). Lines out of range are clamped to the text.
  qsizetype LineStart(qsizetype line) const;
  qsizetype LineLength(qsizetype line) const;
  LineEnd LineEndOf(qsizetype line) const;
  QString Line(qsizetype line) const;
  // Part of a line: at most `length` units from `column`.
  QString LineText(qsizetype line, qsizetype column, qsizetype length) const;

  // The line that holds an offset (an offset at a line end belongs to the line it ends).
  qsizetype LineOf(qsizetype offset) const;
  TextPosition PositionOf(qsizetype offset) const;
  // The offset of a position; a column past the line's end is its end, a line past the last
  // is the end of the text.
  qsizetype OffsetOf(TextPosition position) const;
  qsizetype OffsetOf(qsizetype line, qsizetype column) const { return OffsetOf(TextPosition{line, column}); }

  // The text of a range, line ends as '\n'; the whole text.
  QString Text(qsizetype offset, qsizetype length) const;
  QString Text() const { return Text(0, Length()); }
  // The character at an offset ('\n' at a line end, 0 past the end).
  QChar At(qsizetype offset) const;
  // Every line, without its end, for those that want them all (printing).
  QStringList Lines() const;
  // Calls fn with each stretch of a range as it is held, without copying.
  void ForEachPart(qsizetype offset, qsizetype length, const std::function<void(QStringView)>& fn) const;

  // The file's bytes in this format; a character the encoding cannot hold is noted in
  // *pUnencodable (the line it is on counted from 0) and the rest still encoded. progress, when
  // given, is called now and then with the lines done and the lines in all; returning false
  // stops the encoding (the result is then empty).
  QByteArray Encode(const TextFormat& format, UnencodableChar* pUnencodable = nullptr,
                    const std::function<bool(qsizetype, qsizetype)>& progress = {}) const;

  // For tests and measurements: how many pieces, and the bytes that blocks and pieces hold.
  qsizetype PieceCount() const { return static_cast<qsizetype>(m_pieces->size()); }
  qsizetype Bytes() const;

  // Two snapshots of the same moment hold the same pieces.
  bool SharesPiecesWith(const TextModelSnapshot& other) const { return m_pieces == other.m_pieces; }

 private:
  friend class TextModel;
  // The piece that holds offset (the last piece for the end of the text), or -1 when empty.
  qsizetype PieceAt(qsizetype offset) const;
  // The document offset of line end number n (0-based).
  qsizetype BreakOffset(qsizetype n) const;

  std::shared_ptr<const Blocks> m_blocks;
  std::shared_ptr<const Pieces> m_pieces;
};
