/*
 * Answers questions about a fixed text by searching its pieces. Each piece carries its offset and,
 * in line, the number of line ends before it; neither falls along the list, so a binary search
 * finds the piece and the block's break list gives the place inside it. Line starts and lengths go
 * through BreakOffset, and ranges of text through ForEachPart, which clamps what it is given.
 * Nothing here writes to the lists it may share with the model.
 */
#include "textmodel/TextModelSnapshot.h"

#include <algorithm>

namespace {
const std::shared_ptr<const TextModelSnapshot::Blocks>& NoBlocks() {
  // Gives empty texts one list to share, so they need no null check. This static holds a count
  // itself, so the model finds the list shared and copies it before writing.
  static const auto blocks = std::make_shared<const TextModelSnapshot::Blocks>();
  return blocks;
}
const std::shared_ptr<const TextModelSnapshot::Pieces>& NoPieces() {
  static const auto pieces = std::make_shared<const TextModelSnapshot::Pieces>();
  return pieces;
}
}  // namespace

TextModelSnapshot::TextModelSnapshot() : m_blocks(NoBlocks()), m_pieces(NoPieces()) {}

// Pieces point into the blocks without owning them, so `blocks` must hold each block they use;
// neither pointer may be null.
TextModelSnapshot::TextModelSnapshot(std::shared_ptr<const Blocks> blocks, std::shared_ptr<const Pieces> pieces)
    : m_blocks(std::move(blocks)), m_pieces(std::move(pieces)) {}

qsizetype TextModelSnapshot::Length() const {
  return m_pieces->empty() ? 0 : m_pieces->back().offset + m_pieces->back().length;
}

qsizetype TextModelSnapshot::LineCount() const {
  return m_pieces->empty() ? 1 : m_pieces->back().line + m_pieces->back().breaks + 1;
}

// Gives -1 for an empty text. Where two pieces meet the later one is taken, and an offset past the
// end gives the last: for lengths 5 and 3, offset 5 and offset 8 both give 1.
qsizetype TextModelSnapshot::PieceAt(qsizetype offset) const {
  const Pieces& p = *m_pieces;
  if (p.empty()) return -1;
  auto it = std::upper_bound(p.begin(), p.end(), offset, [](qsizetype o, const TextPiece& x) { return o < x.offset; });
  return it == p.begin() ? 0 : (it - p.begin()) - 1;
}

// n counts line ends from 0 and must be less than LineCount() - 1.
qsizetype TextModelSnapshot::BreakOffset(qsizetype n) const {
  const Pieces& p = *m_pieces;
  // The last piece whose line ends start at or before n holds it.
  auto it = std::upper_bound(p.begin(), p.end(), n, [](qsizetype k, const TextPiece& x) { return k < x.line; });
  const TextPiece& piece = *(it - 1);
  const qsizetype at = piece.block->breaks[static_cast<std::size_t>(piece.firstBreak + (n - piece.line))];
  // For a piece at offset 20 with start 100, a break at 107 in the block is 20 + 7 = 27 in the
  // text.
  return piece.offset + (at - piece.start);
}

qsizetype TextModelSnapshot::LineStart(qsizetype line) const {
  line = std::clamp<qsizetype>(line, 0, LineCount() - 1);
  return line == 0 ? 0 : BreakOffset(line - 1) + 1;
}

qsizetype TextModelSnapshot::LineLength(qsizetype line) const {
  line = std::clamp<qsizetype>(line, 0, LineCount() - 1);
  // The length leaves out the line end; the last line has none and runs to the end of the text.
  const qsizetype end = line + 1 < LineCount() ? BreakOffset(line) : Length();
  return end - LineStart(line);
}

LineEnd TextModelSnapshot::LineEndOf(qsizetype line) const {
  if (line < 0 || line + 1 >= LineCount()) return LineEnd::None;
  const Pieces& p = *m_pieces;
  auto it = std::upper_bound(p.begin(), p.end(), line, [](qsizetype k, const TextPiece& x) { return k < x.line; });
  const TextPiece& piece = *(it - 1);
  return piece.block->EndAt(piece.firstBreak + (line - piece.line));
}

QString TextModelSnapshot::Line(qsizetype line) const {
  return Text(LineStart(line), LineLength(line));
}

QString TextModelSnapshot::LineText(qsizetype line, qsizetype column, qsizetype length) const {
  const qsizetype size = LineLength(line);
  column = std::clamp<qsizetype>(column, 0, size);
  length = std::clamp<qsizetype>(length, 0, size - column);
  return Text(LineStart(line) + column, length);
}

qsizetype TextModelSnapshot::LineOf(qsizetype offset) const {
  const qsizetype i = PieceAt(std::clamp<qsizetype>(offset, 0, Length()));
  if (i < 0) return 0;
  const TextPiece& piece = (*m_pieces)[static_cast<std::size_t>(i)];
  const qsizetype rel = std::clamp<qsizetype>(offset - piece.offset, 0, piece.length);
  const auto& breaks = piece.block->breaks;
  const auto first = breaks.begin() + piece.firstBreak;
  const auto within = std::lower_bound(first, first + piece.breaks, static_cast<quint32>(piece.start + rel));
  return piece.line + (within - first);
}

TextPosition TextModelSnapshot::PositionOf(qsizetype offset) const {
  offset = std::clamp<qsizetype>(offset, 0, Length());
  const qsizetype line = LineOf(offset);
  return {line, offset - LineStart(line)};
}

qsizetype TextModelSnapshot::OffsetOf(TextPosition position) const {
  if (position.line < 0) return 0;
  if (position.line >= LineCount()) return Length();
  return LineStart(position.line) + std::clamp<qsizetype>(position.column, 0, LineLength(position.line));
}

void TextModelSnapshot::ForEachPart(qsizetype offset, qsizetype length,
                                    const std::function<void(QStringView)>& fn) const {
  const qsizetype total = Length();
  offset = std::clamp<qsizetype>(offset, 0, total);
  qsizetype end = offset + std::clamp<qsizetype>(length, 0, total - offset);
  if (offset == end) return;
  const Pieces& p = *m_pieces;
  // There is text to hand over here, so PieceAt is not -1. Pieces of 5 and 3 with offset 3 and
  // length 4 give units 3 to 5 of the first and 0 to 2 of the second.
  for (auto i = static_cast<std::size_t>(PieceAt(offset)); i < p.size() && p[i].offset < end; ++i) {
    const qsizetype from = std::max(offset, p[i].offset) - p[i].offset;
    const qsizetype to = std::min(end, p[i].offset + p[i].length) - p[i].offset;
    if (to > from) fn(p[i].Text().mid(from, to - from));
  }
}

QString TextModelSnapshot::Text(qsizetype offset, qsizetype length) const {
  QString out;
  out.reserve(std::max<qsizetype>(0, std::min(length, Length() - offset)));
  ForEachPart(offset, length, [&](QStringView part) { out.append(part); });
  return out;
}

QChar TextModelSnapshot::At(qsizetype offset) const {
  if (offset < 0 || offset >= Length()) return QChar();
  const TextPiece& piece = (*m_pieces)[static_cast<std::size_t>(PieceAt(offset))];
  return piece.block->text.at(piece.start + offset - piece.offset);
}

QStringList TextModelSnapshot::Lines() const {
  QStringList lines;
  lines.reserve(LineCount());
  QString current;
  for (const TextPiece& piece : *m_pieces) {
    QStringView rest = piece.Text();
    for (qsizetype nl; (nl = rest.indexOf(u'\n')) >= 0; rest = rest.mid(nl + 1)) {
      current.append(rest.left(nl));
      lines.append(std::move(current));
      current = QString();
    }
    // What follows a piece's last line end is only the start of a line; the next piece carries it
    // on.
    current.append(rest);
  }
  lines.append(std::move(current));
  return lines;
}

QByteArray TextModelSnapshot::Encode(const TextFormat& format, UnencodableChar* pUnencodable,
                                     const std::function<bool(qsizetype, qsizetype)>& progress) const {
  TextCodec::Encoder enc(format, Length() + 16);
  const qsizetype lines = LineCount();
  // A character cut in two where one piece ends and the next begins is handed over whole.
  char16_t held = 0;
  auto appendPart = [&](QStringView part) {
    if (part.isEmpty()) return;
    if (held) {
      const char16_t pair[2] = {held, part.front().unicode()};
      held = 0;
      const bool whole = QChar::isLowSurrogate(pair[1]);
      enc.AppendLine(QStringView(pair, whole ? 2 : 1));
      if (whole) part = part.mid(1);
    }
    if (!part.isEmpty() && QChar::isHighSurrogate(part.back().unicode())) {
      held = part.back().unicode();
      part.chop(1);
    }
    enc.AppendLine(part);
  };
  auto flush = [&] {
    if (!held) return;
    enc.AppendLine(QStringView(&held, 1));
    held = 0;
  };
  qsizetype line = 0;
  for (const TextPiece& piece : *m_pieces) {
    QStringView rest = piece.Text();
    qsizetype k = piece.firstBreak;
    for (qsizetype nl; (nl = rest.indexOf(u'\n')) >= 0; rest = rest.mid(nl + 1), ++k) {
      appendPart(rest.left(nl));
      // A high half right before a line end has no partner, and it must go out before the end
      // does.
      flush();
      enc.AppendEnd(piece.block->EndAt(k));
      ++line;
      // Asked once every 65536 lines; a false answer gives an empty array and leaves pUnencodable
      // unset.
      if (progress && (line & 0xFFFF) == 0 && !progress(line, lines)) return {};
    }
    appendPart(rest);
  }
  flush();
  if (pUnencodable) *pUnencodable = enc.Unencodable();
  return enc.Take();
}

// Counts whole blocks, with text no piece shows any more, and in full even when other snapshots
// share them.
qsizetype TextModelSnapshot::Bytes() const {
  qsizetype bytes = static_cast<qsizetype>(m_pieces->capacity() * sizeof(TextPiece) +
                                           m_blocks->capacity() * sizeof(std::shared_ptr<TextBlock>));
  for (const auto& block : *m_blocks) bytes += block->Bytes();
  return bytes;
}
