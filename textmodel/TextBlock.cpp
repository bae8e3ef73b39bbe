/*
 * Holds a run of text together with the offsets of its '\n' characters and the line end each
 * stands for. While all ends agree, one shared value serves and the per-break list stays empty;
 * once they differ, the list has one entry per break. Append extends both forms piecemeal, while
 * Adopt builds them in one pass from a whole text.
 */
#include "textmodel/TextBlock.h"

#include <algorithm>

namespace {
LineEnd Real(LineEnd end, LineEnd usual) { return end == LineEnd::None ? usual : end; }
}  // namespace

// Binary search, relying on breaks being ascending. A break at pos itself is not counted: with
// breaks at 3 and 7, pos 7 gives 1 and pos 8 gives 2.
qsizetype TextBlock::BreaksBefore(qsizetype pos) const {
  return std::lower_bound(breaks.begin(), breaks.end(), static_cast<quint32>(pos)) - breaks.begin();
}

// Expects the break to be in breaks already, hence the size() - 1 below: a third break that
// differs from two equal ones yields three entries.
void TextBlock::AddEnd(LineEnd end) {
  if (breaks.size() == 1 && ends.empty()) {
    allEnds = end;
    return;
  }
  if (ends.empty() && end == allEnds) return;
  // The first end that differs: from now on each one is noted.
  if (ends.empty()) ends.assign(breaks.size() - 1, allEnds);
  ends.push_back(end);
}

void TextBlock::Append(QStringView more, std::span<const LineEnd> moreEnds, LineEnd usual) {
  const qsizetype base = text.size();
  text.append(more);
  const char16_t* s = more.utf16();
  std::size_t k = 0;
  for (qsizetype i = 0; i < more.size(); ++i) {
    if (s[i] != u'\n') continue;
    breaks.push_back(static_cast<quint32>(base + i));
    AddEnd(Real(k < moreEnds.size() ? moreEnds[k] : usual, usual));
    ++k;
  }
}

TextBlock TextBlock::Adopt(QString&& text, std::vector<LineEnd>&& ends, LineEnd usual) {
  TextBlock b;
  b.text = std::move(text);
  // A decoder sizes its text for the worst case; what it did not use is given back.
  if (b.text.capacity() > b.text.size() + b.text.size() / 4 + 64) b.text.squeeze();
  const auto* s = reinterpret_cast<const char16_t*>(b.text.constData());
  const qsizetype n = b.text.size();
  b.breaks.reserve(ends.size());
  for (const char16_t* p = s; (p = std::char_traits<char16_t>::find(p, static_cast<std::size_t>(s + n - p), u'\n'));
       ++p)
    b.breaks.push_back(static_cast<quint32>(p - s));
  // One end per '\n' found: missing ones become usual, surplus ones are dropped.
  ends.resize(b.breaks.size(), usual);
  for (LineEnd& e : ends) e = Real(e, usual);
  if (!ends.empty() && std::all_of(ends.begin(), ends.end(), [&](LineEnd e) { return e == ends.front(); })) {
    b.allEnds = ends.front();
    ends = std::vector<LineEnd>();
  } else if (ends.empty()) {
    b.allEnds = usual;
  }
  b.ends = std::move(ends);
  if (b.ends.capacity() > b.ends.size() + b.ends.size() / 4 + 64) b.ends.shrink_to_fit();
  return b;
}

qsizetype TextBlock::Bytes() const {
  return static_cast<qsizetype>(sizeof(TextBlock)) + text.capacity() * 2 +
         static_cast<qsizetype>(breaks.capacity() * sizeof(quint32) + ends.capacity());
}
