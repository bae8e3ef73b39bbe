// The text model against a plain one: whatever text is loaded (in chunks of any size) and
// whatever edits, undo and redo, groups and saves follow, the model's text, line ends, offsets,
// saved state and bytes are those of a string and a list of line ends edited the same way, and
// a snapshot taken on the way still reads as it did.
//
// Input: a text description, a 0xFF byte, then edits of three bytes each (see the switch below).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "files/TextChunkDecoder.h"
#include "textmodel/TextModel.h"

namespace {

// The plain model: the text with one '\n' for each line end, and the ends in order.
struct Plain {
  std::u16string text;
  std::vector<LineEnd> ends;

  qsizetype LineOf(qsizetype offset) const {
    qsizetype line = 0;
    for (qsizetype i = 0; i < offset; ++i) line += text[static_cast<std::size_t>(i)] == u'\n';
    return line;
  }
  void Replace(qsizetype at, qsizetype n, const std::u16string& with, const std::vector<LineEnd>& withEnds) {
    const qsizetype line = LineOf(at);
    qsizetype gone = 0;
    for (qsizetype i = at; i < at + n; ++i) gone += text[static_cast<std::size_t>(i)] == u'\n';
    ends.erase(ends.begin() + line, ends.begin() + line + gone);
    ends.insert(ends.begin() + line, withEnds.begin(), withEnds.end());
    text.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(n), with);
  }
  QByteArray Bytes() const {
    QByteArray out;
    std::size_t k = 0;
    for (char16_t c : text) {
      if (c == u'\n') out += TextCodec::LineEndBytes(ends[k++]);
      else out += QString(QChar(c)).toUtf8();
    }
    return out;
  }
};

constexpr LineEnd kEnds[] = {LineEnd::LF, LineEnd::CRLF, LineEnd::CR, LineEnd::ParagraphSeparator};

// A short text of letters and line ends from a byte.
void Piece(std::uint8_t b, std::u16string& text, std::vector<LineEnd>& ends) {
  const int n = b & 7;
  for (int i = 0; i < n; ++i) {
    const int kind = (b >> 3) + i;
    if (kind % 5 == 0) {
      text += u'\n';
      ends.push_back(kEnds[(kind / 5) % 4]);
    } else {
      text += static_cast<char16_t>(u'a' + kind % 26);
    }
  }
}

void Check(const TextModel& m, const Plain& p, int step) {
  const TextModelSnapshot& t = m.Text();
  FUZZ_CHECK(t.Text() == QStringView(p.text), "step %d: text differs", step);
  FUZZ_CHECK(t.LineCount() == static_cast<qsizetype>(p.ends.size()) + 1, "step %d: %lld lines, %zu ends", step,
             (long long)t.LineCount(), p.ends.size());
  qsizetype start = 0;
  for (qsizetype line = 0; line < t.LineCount(); ++line) {
    FUZZ_CHECK(t.LineStart(line) == start, "step %d: line %lld starts at %lld, not %lld", step, (long long)line,
               (long long)t.LineStart(line), (long long)start);
    const LineEnd want = line < static_cast<qsizetype>(p.ends.size()) ? p.ends[line] : LineEnd::None;
    FUZZ_CHECK(t.LineEndOf(line) == want, "step %d: line %lld ends wrong", step, (long long)line);
    const qsizetype length = t.LineLength(line);
    FUZZ_CHECK(t.LineOf(start) == line && t.LineOf(start + length) == line, "step %d: line of offset", step);
    FUZZ_CHECK(t.OffsetOf(line, length) == start + length, "step %d: offset of the line's end", step);
    start += length + 1;
  }
  FUZZ_CHECK(t.Encode(TextFormat{}) == p.Bytes(), "step %d: bytes differ", step);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* p = data;
  const std::uint8_t* end = data + size;
  // The text to load, as a file's bytes.
  Plain plain;
  while (p < end && *p != 0xFF) Piece(*p++, plain.text, plain.ends);
  if (p < end) ++p;
  const QByteArray file = plain.Bytes();
  {
    // A CR line end before an LF one reads back as one CR LF: the plain model takes the text
    // the file reads as.
    DecodedText decoded = TextCodec::Decode(file);
    plain.text = std::u16string(reinterpret_cast<const char16_t*>(decoded.text.constData()),
                                static_cast<std::size_t>(decoded.text.size()));
    plain.ends = decoded.ends;
  }

  TextModel m;
  const qsizetype chunk = p < end ? 1 + *p++ % 16 : 0;
  TextChunkDecoder decoder(file, chunk ? chunk : file.size() + 8, 1 << 20);
  m.Clear();
  while (!decoder.AtEnd()) m.AppendLoaded(decoder.Next());
  m.SetUsualLineEnd(decoder.Format().usualLineEnd);
  m.ClearUndo();
  m.SetClean();
  Check(m, plain, 0);

  // The states a user can undo to, and which was saved. An edit of a kind that joins the step
  // before (typing on, erasing on) replaces the last state instead of adding one.
  std::vector<Plain> states{plain};
  std::size_t at = 0, saved = 0;
  bool joinable = false;
  TextModel::EditKind lastKind = TextModel::EditKind::Other;
  qsizetype lastOffset = 0, lastRemoved = 0, lastInserted = 0;
  int depth = 0;
  bool groupHasStep = false;
  std::vector<std::pair<TextModelSnapshot, QByteArray>> snapshots;

  int step = 0;
  while (end - p >= 3 && step < 200) {
    ++step;
    const std::uint8_t op = p[0], a = p[1], b = p[2];
    p += 3;
    const qsizetype length = static_cast<qsizetype>(plain.text.size());
    const qsizetype offset = length ? (a * 257 + b) % (length + 1) : 0;
    switch (op % 8) {
      case 0:
      case 1:
      case 2: {  // an edit: replace, type, or erase
        auto kind = op % 8 == 0 ? TextModel::EditKind::Other
                   : op % 8 == 1 ? TextModel::EditKind::Typing : TextModel::EditKind::Erasing;
        qsizetype n = kind == TextModel::EditKind::Typing ? (op >> 3) % 2 : (op >> 3) % 5;
        n = std::min(n, length - offset);
        std::u16string text;
        std::vector<LineEnd> ends;
        if (kind != TextModel::EditKind::Erasing) Piece(b, text, ends);
        if (kind == TextModel::EditKind::Typing) {
          text = text.substr(0, 1);
          ends.resize(text == u"\n" ? 1 : 0);
        }
        if (n == 0 && text.empty()) break;
        // A line end given as None is the usual one; leaving ends short says the same.
        std::vector<LineEnd> given = ends;
        if (!given.empty() && (op & 0x40)) given.back() = LineEnd::None;
        if (!given.empty() && (op & 0x80)) given.pop_back();
        for (std::size_t i = 0; i < given.size(); ++i) ends[i] = given[i] == LineEnd::None ? m.UsualLineEnd() : given[i];
        for (std::size_t i = given.size(); i < ends.size(); ++i) ends[i] = m.UsualLineEnd();
        const qsizetype added = static_cast<qsizetype>(text.size());
        m.Replace(offset, n, QStringView(text), given, kind);
        plain.Replace(offset, n, text, ends);
        // Does the model's step take this edit in? Only right after an edit of the same kind,
        // outside groups, with nothing saved in between, and where that edit left off.
        bool joins = false;
        if (depth == 0 && joinable && kind == lastKind && kind != TextModel::EditKind::Other && saved != at) {
          if (n == 0 && lastRemoved == 0 && lastInserted > 0 && offset == lastOffset + lastInserted) {
            joins = true;
            lastInserted += added;
          } else if (added == 0 && lastInserted == 0 && (offset + n == lastOffset || offset == lastOffset)) {
            joins = true;
            lastOffset = offset;
            lastRemoved += n;
          }
        }
        if (!joins) {
          lastKind = kind;
          lastOffset = offset;
          lastRemoved = n;
          lastInserted = added;
        }
        states.resize(at + 1);
        if (saved > at && saved != SIZE_MAX) saved = SIZE_MAX;
        if (joins || (depth > 0 && groupHasStep)) {
          states[at] = plain;
        } else {
          states.push_back(plain);
          ++at;
          if (depth > 0) groupHasStep = true;
        }
        joinable = depth == 0 && kind != TextModel::EditKind::Other;
        break;
      }
      case 3:  // undo
        if (depth > 0) break;
        FUZZ_CHECK(m.CanUndo() == (at > 0), "step %d: can undo", step);
        m.Undo();
        if (at > 0) {
          plain = states[--at];
          joinable = false;
        }
        break;
      case 4:  // redo
        if (depth > 0) break;
        FUZZ_CHECK(m.CanRedo() == (at + 1 < states.size()), "step %d: can redo", step);
        m.Redo();
        if (at + 1 < states.size()) {
          plain = states[++at];
          joinable = false;
        }
        break;
      case 5:  // save
        m.SetClean();
        saved = at;
        joinable = false;
        break;
      case 6:  // a group begins or ends
        if (a & 1) {
          m.BeginGroup();
          if (depth++ == 0) groupHasStep = false;
          joinable = false;
        } else if (depth > 0) {
          m.EndGroup();
          --depth;
        }
        break;
      case 7:  // a snapshot, or the caret moves
        if (a & 1) snapshots.emplace_back(m.Snapshot(), plain.Bytes());
        m.BreakUndoMerge();
        joinable = false;
        break;
    }
    FUZZ_CHECK(m.IsClean() == (saved == at), "step %d: clean is %d", step, m.IsClean());
    Check(m, plain, step);
  }
  for (const auto& [snapshot, bytes] : snapshots)
    FUZZ_CHECK(snapshot.Encode(TextFormat{}) == bytes, "a snapshot changed");
  return 0;
}
