#include "recovery/TextSnapshot.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

namespace {
constexpr qsizetype kLargeText = qsizetype{1} << 20;
constexpr qsizetype kLargestSpare = qsizetype{32} << 20;
constexpr qsizetype kLargestKeptCold = kLargestSpare;
constexpr char16_t kBlockSeparator = u'\x2029';

QByteArray EncodeAs(const TextSnapshot& s, const TextFormat& format, bool* unencodable) {
  TextCodec::Encoder enc(format, s.text.size() + 16);
  const QStringView text(s.text);
  auto mark = s.marks.begin();
  qsizetype start = 0;
  while (true) {
    const qsizetype sep = text.indexOf(QChar(kBlockSeparator), start);
    const qsizetype stop = sep < 0 ? text.size() : sep;
    if (start > 0) {
      while (mark != s.marks.end() && mark->first < start) ++mark;
      const bool own = mark != s.marks.end() && mark->first == start;
      enc.AppendEnd(own ? static_cast<LineEnd>(mark->second) : format.usualLineEnd);
    }
    enc.AppendLine(text.mid(start, stop - start));
    if (sep < 0) break;
    start = sep + 1;
  }
  if (unencodable) *unencodable = enc.Unencodable().found;
  return enc.Take();
}
}  // namespace

QByteArray TextSnapshot::Encode(const TextFormat& format) const {
  bool bad = false;
  QByteArray bytes = EncodeAs(*this, format, &bad);
  if (bad && format.encoding != TextEncoding::Utf8) {
    TextFormat utf8 = format;
    utf8.encoding = TextEncoding::Utf8;
    utf8.byteOrderMark = false;
    bytes = EncodeAs(*this, utf8, nullptr);
  }
  return bytes;
}

TextSnapshotter::TextSnapshotter(QTextDocument* document, int blockProperty)
    : m_document(document), m_property(blockProperty) {
  connect(document, &QTextDocument::contentsChange, this, &TextSnapshotter::OnChange);
}

void TextSnapshotter::OnChange(int position, int removed, int added) {
  if (removed == 0 && added == 0) return;
  if (!m_whole) {
    const qsizetype pos = position;
    const qsizetype r = removed;
    const qsizetype a = added;
    // Where the old changed range lies once this change is made, then the hull of both.
    auto map = [&](qsizetype x, bool end) {
      if (x < pos || (!end && x == pos)) return x;
      if (x >= pos + r) return x + a - r;
      return end ? pos + a : pos;
    };
    if (!m_dirty) {
      m_lo = pos;
      m_hi = pos + a;
    } else {
      m_lo = std::min(map(m_lo, false), pos);
      m_hi = std::max(map(m_hi, true), pos + a);
    }
    m_delta += a - r;
    m_dirty = true;
  }
  // After a large change (everything replaced, a large paste) the whole text is taken at once,
  // while the user still waits for that change, so that the copies taken while typing are small.
  const qsizetype length = m_document ? m_document->characterCount() - 1 : 0;
  if (length > kLargeText && (m_whole || (m_hi - m_lo) * 4 > length)) {
    m_whole = true;
    if (m_warm || length < kLargestKeptCold) Warm();
  }
}

void TextSnapshotter::Warm() {
  m_warm = true;
  if ((m_last && !m_whole) || m_retakePending) return;
  m_retakePending = true;
  QTimer::singleShot(0, this, [this] {
    m_retakePending = false;
    if (!m_warm || !(m_whole || !m_last)) return;
    Take();
    // The memory of the next copy is made the program's now too (touched, so the kernel has
    // given it), rather than on the first keypress that needs it.
    if (!m_spare && m_last && m_last->text.size() < kLargestSpare) {
      m_spare = std::make_shared<TextSnapshot>();
      m_spare->text.fill(QChar(u' '), m_last->text.size() + 4096);
      m_spare->text.resize(0);
    }
  });
}

void TextSnapshotter::Release() {
  m_warm = false;
  // A text of ordinary size keeps its copies, so that the first change after a save is a patch
  // into memory already there; a very large one is not held twice while nobody needs a copy.
  if (m_last && m_last->text.size() < kLargestKeptCold) return;
  m_whole = true;
  m_dirty = false;
  m_delta = 0;
  m_last.reset();
  m_spare.reset();
}

void TextSnapshotter::ScanMarks(qsizetype from, qsizetype to, std::vector<std::pair<qsizetype, int>>& out) const {
  // The first block has no line end before it, so it is never marked. A block's position costs
  // a walk of the document's tree: it is asked for only at the ends and for marked blocks.
  QTextDocument* doc = m_document;
  const qsizetype length = doc->characterCount() - 1;
  from = std::max<qsizetype>(from, 1);
  to = std::min(to, length);
  if (from > to) return;
  QTextBlock b = doc->findBlock(static_cast<int>(from));
  if (b.position() < from) b = b.next();
  if (!b.isValid() || b.position() > to) return;
  const QTextBlock last = doc->findBlock(static_cast<int>(to));
  for (; b.isValid(); b = b.next()) {
    const QTextBlockFormat f = b.blockFormat();
    if (f.hasProperty(m_property)) out.emplace_back(b.position(), f.intProperty(m_property));
    if (b == last) break;
  }
}

std::shared_ptr<TextSnapshot> TextSnapshotter::TakeWhole() {
  auto s = std::make_shared<TextSnapshot>();
  s->text = m_document->toRawText();
  const qsizetype length = m_document->characterCount() - 1;
  if (s->text.size() > length) s->text.truncate(length);
  ScanMarks(1, length, s->marks);
  return s;
}

std::shared_ptr<const TextSnapshot> TextSnapshotter::Take() {
  if (!m_document) return std::make_shared<const TextSnapshot>();
  if (!m_whole && m_last && !m_dirty) {
    m_lastWhole = false;
    return m_last;
  }
  QTextDocument* doc = m_document;
  const qsizetype length = doc->characterCount() - 1;
  const qsizetype lo = m_lo;
  const qsizetype hi = m_hi;
  const qsizetype prevHi = hi - m_delta;
  // Anything that does not add up, or a change too large to be worth patching, takes it all.
  const bool whole = m_whole || !m_last || m_last->text.size() + m_delta != length || lo < 0 || lo > hi ||
                     hi > length || prevHi < lo || prevHi > m_last->text.size() || (hi - lo) * 4 > length;
  std::shared_ptr<TextSnapshot> s;
  if (whole) {
    s = TakeWhole();
  } else {
    const TextSnapshot& prev = *m_last;
    // The copy before last is written over once nobody reads it any more: memory that is
    // already the program's costs no page faults to fill.
    if (m_spare && m_spare.use_count() == 1) {
      s = std::move(m_spare);
      s->text.resize(0);
      s->marks.clear();
    } else {
      s = std::make_shared<TextSnapshot>();
    }
    QTextCursor c(doc);
    c.setPosition(static_cast<int>(lo));
    c.setPosition(static_cast<int>(hi), QTextCursor::KeepAnchor);
    s->text.reserve(length);
    s->text.append(QStringView(prev.text).left(lo));
    s->text.append(c.selectedText());
    s->text.append(QStringView(prev.text).mid(prevHi));
    // The marks of every block that starts from the one before the change to the first one
    // wholly after it are read again; the others are the same blocks, moved by the change.
    const qsizetype from = doc->findBlock(static_cast<int>(std::max<qsizetype>(lo - 1, 0))).position();
    const QTextBlock after = doc->findBlock(static_cast<int>(hi)).next();
    const qsizetype to = after.isValid() ? after.position() : length + 1;
    const qsizetype delta = m_delta;
    for (const auto& m : prev.marks)
      if (m.first < from) s->marks.push_back(m);
    ScanMarks(from, to, s->marks);
    for (const auto& m : prev.marks)
      if (m.first > to - delta) s->marks.emplace_back(m.first + delta, m.second);
  }
  m_lastWhole = whole;
  m_whole = false;
  m_dirty = false;
  m_delta = 0;
  // Two copies of a very large text are more memory than the page faults they save are worth.
  m_spare = m_last && m_last->text.size() < kLargestSpare ? std::move(m_last) : nullptr;
  m_last = std::move(s);
  return m_last;
}
