/*
 * Applies edits to a piece table and keeps what undo and redo need to reverse them. An edit adds
 * its text to a block, Splice swaps the pieces, Note records both piece lists, and then the
 * listeners are told. Undo and Redo run the same Splice with a record's two lists exchanged.
 * Pieces point at blocks without owning them: the block list in m_text keeps the blocks alive, so
 * text and steps must be dropped together, as ForgetAll does. Lists shared with a snapshot are
 * copied before the model writes to them.
 */
#include "textmodel/TextModel.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
// A fresh block for typed text starts with room for this much; it grows as it is typed into.
constexpr qsizetype kTypedBlock = 256;

// The two halves of a piece cut `rel` units in.
std::pair<TextPiece, TextPiece> Cut(const TextPiece& p, qsizetype rel) {
  // BreaksBefore counts from the block's start, so the breaks ahead of the piece come off. Take a
  // piece with start 100, firstBreak 4 and breaks at 103 and 107, cut at 5: 5 - 4 = 1 break goes
  // left, and the right half gets start 105, firstBreak 5 and 1 break.
  const qsizetype before = p.block->BreaksBefore(p.start + rel) - p.firstBreak;
  TextPiece left = p, right = p;
  left.length = rel;
  left.breaks = before;
  right.start = p.start + rel;
  right.length = p.length - rel;
  right.firstBreak = p.firstBreak + before;
  right.breaks = p.breaks - before;
  return {left, right};
}

bool Adjoins(const TextPiece& a, const TextPiece& b) {
  return a.block == b.block && a.start + a.length == b.start;
}

void Join(TextPiece& a, const TextPiece& b) {
  a.length += b.length;
  a.breaks += b.breaks;
}

qsizetype LengthOf(const std::vector<TextPiece>& pieces) {
  qsizetype n = 0;
  for (const TextPiece& p : pieces) n += p.length;
  return n;
}

qsizetype BreaksOf(const std::vector<TextPiece>& pieces) {
  qsizetype n = 0;
  for (const TextPiece& p : pieces) n += p.breaks;
  return n;
}

// Appends pieces, joining each to the one before where they adjoin.
void AppendJoined(std::vector<TextPiece>& to, const std::vector<TextPiece>& more) {
  for (const TextPiece& p : more) {
    if (!to.empty() && Adjoins(to.back(), p)) Join(to.back(), p);
    else to.push_back(p);
  }
}

template <class T>
bool OnlyOwner(const std::shared_ptr<T>& p) {
  if (p.use_count() != 1) return false;
  // Whoever let go of it last was done reading it before we write.
  std::atomic_thread_fence(std::memory_order_acquire);
  return true;
}

}  // namespace

QString TextChange::RemovedText() const {
  QString text;
  text.reserve(removed);
  for (const TextPiece& p : removedPieces) text.append(p.Text());
  return text;
}

TextModel::TextModel() = default;
TextModel::~TextModel() = default;

void TextModel::AddListener(TextModelListener* listener) { m_listeners.push_back(listener); }

void TextModel::RemoveListener(TextModelListener* listener) {
  m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

// Copies no text. While the copy lives it shares the piece list, so the model's next edit copies
// that list once and goes on in its own.
TextModelSnapshot TextModel::Snapshot() { return m_text; }

void TextModel::SetUsualLineEnd(LineEnd end) {
  const LineEnd usual = end == LineEnd::None ? LineEnd::CRLF : end;
  if (usual == m_usual) return;
  if (m_groupDepth > 0 && m_groupStarted) {
    Step& step = m_steps[m_done - 1];
    if (!step.changesUsual) {
      step.changesUsual = true;
      step.usualBefore = m_usual;
    }
    step.usualAfter = usual;
  }
  m_usual = usual;
}

// ---- the pieces -----------------------------------------------------------------------------

TextModelSnapshot::Pieces& TextModel::MutablePieces() {
  if (!OnlyOwner(m_text.m_pieces)) m_text.m_pieces = std::make_shared<TextModelSnapshot::Pieces>(*m_text.m_pieces);
  // The model made every piece list it holds, none of them const.
  return const_cast<TextModelSnapshot::Pieces&>(*m_text.m_pieces);
}

TextModelSnapshot::Blocks& TextModel::MutableBlocks() {
  if (!OnlyOwner(m_text.m_blocks)) m_text.m_blocks = std::make_shared<TextModelSnapshot::Blocks>(*m_text.m_blocks);
  return const_cast<TextModelSnapshot::Blocks&>(*m_text.m_blocks);
}

TextBlock& TextModel::OpenBlock(qsizetype size) {
  // Must come before the test of the last block: if a snapshot shares the list, the copy made here
  // lifts that block's count to two, and the test then leads to a fresh block.
  TextModelSnapshot::Blocks& blocks = MutableBlocks();
  // The last block is added to in place only while nothing but the model can see it: a
  // snapshot that shares it reads it on other threads.
  if (!blocks.empty() && OnlyOwner(blocks.back()) &&
      blocks.back()->text.size() + size <= TextBlock::kMaxSize && m_openBlock == blocks.back().get())
    return *blocks.back();
  auto block = std::make_shared<TextBlock>();
  block->text.reserve(std::max(size, kTypedBlock));
  block->allEnds = m_usual;
  blocks.push_back(block);
  m_openBlock = block.get();
  return *block;
}

std::vector<TextPiece> TextModel::AddText(QStringView text, std::span<const LineEnd> ends) {
  std::vector<TextPiece> pieces;
  while (!text.isEmpty()) {
    // Half the limit a turn, 2^30 units, so a part fits in a fresh block and two may share one;
    // AppendJoined then makes one piece of them.
    const qsizetype n = std::min(text.size(), TextBlock::kMaxSize / 2);
    const QStringView part = text.left(n);
    TextBlock& block = OpenBlock(n);
    const qsizetype breaks = part.count(u'\n');
    TextPiece piece;
    piece.block = &block;
    // The block's sizes must be read before Append, which moves both of them on.
    piece.start = block.text.size();
    piece.length = n;
    piece.firstBreak = static_cast<qsizetype>(block.breaks.size());
    piece.breaks = breaks;
    block.Append(part, ends.subspan(0, std::min<std::size_t>(ends.size(), static_cast<std::size_t>(breaks))), m_usual);
    // Each part takes as many entries as it has breaks. With 3 entries and 2 breaks in the first
    // part, the next part starts at the third; once the list runs out, m_usual fills in.
    ends = ends.subspan(std::min<std::size_t>(ends.size(), static_cast<std::size_t>(breaks)));
    text = text.mid(n);
    AppendJoined(pieces, {piece});
  }
  return pieces;
}

// A piece's offset and line are running sums over the pieces before it, so those ahead of `from`
// must be right already. The snapshot's searches depend on both.
void TextModel::Reindex(std::size_t from) {
  TextModelSnapshot::Pieces& p = MutablePieces();
  for (std::size_t i = from; i < p.size(); ++i) {
    p[i].offset = i == 0 ? 0 : p[i - 1].offset + p[i - 1].length;
    p[i].line = i == 0 ? 0 : p[i - 1].line + p[i - 1].breaks;
  }
}

// Cuts at both ends of the range, takes out the whole pieces between, and puts the new ones in. In
// a single piece of 6 units, offset 2 and length 2 give pieces of 2, 2 and 2, with first 1 and
// last 2; piece 1 is returned. The returned pieces keep an offset and line that go out of date;
// Reindex sets them again when they are put back.
std::vector<TextPiece> TextModel::Splice(qsizetype offset, qsizetype length, std::vector<TextPiece> pieces) {
  TextModelSnapshot::Pieces& p = MutablePieces();
  // Cuts the piece that holds `at` inside it in two; returns the index of the first piece at or
  // after `at`.
  auto cutAt = [&](qsizetype at) -> std::size_t {
    auto it = std::upper_bound(p.begin(), p.end(), at, [](qsizetype o, const TextPiece& x) { return o < x.offset; });
    if (it == p.begin()) return 0;
    const std::size_t i = static_cast<std::size_t>(it - p.begin()) - 1;
    const qsizetype rel = at - p[i].offset;
    if (rel == 0) return i;
    if (rel >= p[i].length) return i + 1;
    auto [left, right] = Cut(p[i], rel);
    // The second cut searches by offset before Reindex has run, so the new piece needs its place
    // now.
    right.offset = at;
    right.line = p[i].line + left.breaks;
    p[i] = left;
    p.insert(p.begin() + static_cast<std::ptrdiff_t>(i) + 1, right);
    return i + 1;
  };
  const std::size_t first = cutAt(offset);
  // This cut lies past the first one, so the index in first stays true after the insert.
  const std::size_t last = length > 0 ? cutAt(offset + length) : first;
  std::vector<TextPiece> removed(p.begin() + static_cast<std::ptrdiff_t>(first),
                                 p.begin() + static_cast<std::ptrdiff_t>(last));
  // What goes in, joined to its neighbours where it adjoins them in a block: typing goes on
  // growing one piece.
  std::vector<TextPiece> middle;
  if (first > 0) middle.push_back(p[first - 1]);
  AppendJoined(middle, pieces);
  // With nothing put in, the two neighbours can adjoin again: undoing an insert in the middle of a
  // piece makes the piece whole.
  if (last < p.size()) AppendJoined(middle, {p[last]});
  const std::size_t from = first > 0 ? first - 1 : 0;
  const std::size_t to = last < p.size() ? last + 1 : last;
  p.erase(p.begin() + static_cast<std::ptrdiff_t>(from), p.begin() + static_cast<std::ptrdiff_t>(to));
  p.insert(p.begin() + static_cast<std::ptrdiff_t>(from), middle.begin(), middle.end());
  Reindex(from);
  return removed;
}

// The result's removedPieces is a view of `removed`, so that vector must outlive the telling.
TextChange TextModel::ChangeOf(qsizetype offset, const std::vector<TextPiece>& removed,
                               const std::vector<TextPiece>& added, qsizetype line) const {
  return {offset, LengthOf(removed), LengthOf(added), line, BreaksOf(removed), BreaksOf(added), removed};
}

// ---- whole texts ----------------------------------------------------------------------------

void TextModel::ForgetAll() {
  m_text = TextModelSnapshot();
  m_openBlock = nullptr;
  m_steps.clear();
  m_done = 0;
  m_clean = 0;
  // An open group stays open, but m_steps is now empty; its next edit must start a step rather
  // than write to index m_done - 1.
  m_groupStarted = false;
  m_mergeOpen = false;
}

void TextModel::TellReset(bool wasClean, bool couldUndo, bool couldRedo) {
  for (TextModelListener* l : std::vector<TextModelListener*>(m_listeners)) l->OnTextReset();
  NotifyState(wasClean, couldUndo, couldRedo);
}

void TextModel::SetText(QStringView text, std::span<const LineEnd> ends) {
  const bool wasClean = IsClean(), couldUndo = CanUndo(), couldRedo = CanRedo();
  ForgetAll();
  if (!text.isEmpty()) Splice(0, 0, AddText(text, ends));
  m_openBlock = nullptr;  // what is typed next goes into a block of its own
  TellReset(wasClean, couldUndo, couldRedo);
}

void TextModel::SetText(DecodedText&& decoded) {
  const bool wasClean = IsClean(), couldUndo = CanUndo(), couldRedo = CanRedo();
  ForgetAll();
  m_usual = decoded.format.usualLineEnd == LineEnd::None ? LineEnd::CRLF : decoded.format.usualLineEnd;
  AdoptChunk(std::move(decoded));
  TellReset(wasClean, couldUndo, couldRedo);
}

std::vector<TextPiece> TextModel::AdoptChunk(DecodedText&& chunk) {
  std::vector<TextPiece> pieces;
  if (chunk.text.isEmpty()) return pieces;
  const qsizetype offset = m_text.Length();
  if (chunk.text.size() < TextBlock::kMaxSize) {
    auto block = std::make_shared<TextBlock>(TextBlock::Adopt(std::move(chunk.text), std::move(chunk.ends), m_usual));
    TextPiece piece;
    piece.block = block.get();
    piece.length = block->text.size();
    piece.breaks = static_cast<qsizetype>(block->breaks.size());
    MutableBlocks().push_back(std::move(block));
    pieces.push_back(piece);
  } else {
    pieces = AddText(chunk.text, chunk.ends);
  }
  m_openBlock = nullptr;
  Splice(offset, 0, pieces);
  return pieces;
}

// No step is noted: the text goes in at the end, so offsets in existing records still hold, and
// the clean and undo states stay as they were.
void TextModel::AppendLoaded(DecodedText&& chunk) {
  const qsizetype offset = m_text.Length();
  const qsizetype line = m_text.LineCount() - 1;
  if (chunk.format.usualLineEnd != LineEnd::None) m_usual = chunk.format.usualLineEnd;
  const std::vector<TextPiece> pieces = AdoptChunk(std::move(chunk));
  const std::vector<TextPiece> none;
  if (!pieces.empty()) NotifyChange(ChangeOf(offset, none, pieces, line));
}

// ---- edits ----------------------------------------------------------------------------------

void TextModel::Insert(qsizetype offset, QStringView text, std::span<const LineEnd> ends, EditKind kind) {
  Edit(offset, 0, text, ends, kind);
}

void TextModel::Remove(qsizetype offset, qsizetype length, EditKind kind) { Edit(offset, length, {}, {}, kind); }

void TextModel::Replace(qsizetype offset, qsizetype length, QStringView text, std::span<const LineEnd> ends,
                        EditKind kind) {
  Edit(offset, length, text, ends, kind);
}

void TextModel::Edit(qsizetype offset, qsizetype length, QStringView text, std::span<const LineEnd> ends,
                     EditKind kind) {
  const qsizetype total = m_text.Length();
  // Both ends are clamped: in 10 units, offset 8 with length 5 removes 2, and offset -3 becomes 0
  // with the length kept.
  offset = std::clamp<qsizetype>(offset, 0, total);
  length = std::clamp<qsizetype>(length, 0, total - offset);
  if (length == 0 && text.isEmpty()) return;
  const bool wasClean = IsClean(), couldUndo = CanUndo(), couldRedo = CanRedo();
  const qsizetype line = m_text.LineOf(offset);
  std::vector<TextPiece> inserted = AddText(text, ends);
  std::vector<TextPiece> removed = Splice(offset, length, inserted);
  const TextChange change = ChangeOf(offset, removed, inserted, line);
  // The lists are copied here, not moved, because change still points at `removed`.
  Note({offset, removed, inserted, length, text.size()}, kind);
  NotifyChange(change);
  NotifyState(wasClean, couldUndo, couldRedo);
}

// ---- undo -----------------------------------------------------------------------------------

bool TextModel::Merge(Record& into, Record& next) {
  // Typing over a selection is a step of its own, as the keys typed after it are another.
  if (next.removedLength == 0 && into.removedLength == 0 && into.insertedLength > 0 &&
      next.offset == into.offset + into.insertedLength) {
    // Typed on where the last typing stopped.
    AppendJoined(into.inserted, next.inserted);
    into.insertedLength += next.insertedLength;
    return true;
  }
  // From here on only pure erasing can join. Returning false leaves next untouched, so Note can
  // still push it as a step.
  if (next.insertedLength > 0 || into.insertedLength > 0) return false;
  if (next.offset + next.removedLength == into.offset) {
    // Erased backwards: what went now stood before what went already.
    AppendJoined(next.removed, into.removed);
    into.removed = std::move(next.removed);
    // Erasing 1 unit at 10 and then 1 at 9: 9 + 1 = 10, so the record becomes offset 9, length 2.
    into.offset = next.offset;
    into.removedLength += next.removedLength;
    return true;
  }
  if (next.offset == into.offset) {
    // Erased forwards.
    AppendJoined(into.removed, next.removed);
    into.removedLength += next.removedLength;
    return true;
  }
  return false;
}

void TextModel::Note(Record record, EditKind kind) {
  if (m_groupDepth > 0 && m_groupStarted) {
    m_steps[m_done - 1].records.push_back(std::move(record));
    return;
  }
  if (m_done < m_steps.size()) {
    m_steps.resize(m_done);
    // A clean state among the dropped steps is gone for good. Saved at 5, undone to 3: without
    // this, two new edits would bring m_done to 5 and a different text would count as clean.
    if (m_clean != kNever && m_clean > m_done) m_clean = kNever;
  }
  // A step that the clean state ends on takes nothing in: m_done would stay the same, and changed
  // text would still count as clean.
  if (kind != EditKind::Other && m_groupDepth == 0 && m_mergeOpen && m_done > 0 && m_clean != m_done) {
    Step& last = m_steps.back();
    if (last.kind == kind && last.records.size() == 1 && Merge(last.records.front(), record)) return;
  }
  // In a group the kind is Other, which keeps typing after the group from joining its step.
  m_steps.push_back({{std::move(record)}, m_groupDepth > 0 ? EditKind::Other : kind});
  ++m_done;
  m_groupStarted = m_groupDepth > 0;
  m_mergeOpen = m_groupDepth == 0 && kind != EditKind::Other;
}

void TextModel::BeginGroup() {
  if (m_groupDepth++ == 0) {
    m_groupStarted = false;
    m_mergeOpen = false;
  }
}

void TextModel::EndGroup() {
  if (m_groupDepth == 0) return;
  if (--m_groupDepth == 0) m_groupStarted = false;
}

qsizetype TextModel::Undo() {
  if (!CanUndo() || m_groupDepth > 0) return -1;
  const bool wasClean = IsClean(), couldUndo = CanUndo(), couldRedo = CanRedo();
  m_mergeOpen = false;
  const Step& step = m_steps[--m_done];
  qsizetype caret = -1;
  // Backwards, since each record's offset counts in the text as the records before it left it.
  for (auto r = step.records.rbegin(); r != step.records.rend(); ++r) {
    const qsizetype line = m_text.LineOf(r->offset);
    std::vector<TextPiece> gone = Splice(r->offset, r->insertedLength, r->removed);
    NotifyChange(ChangeOf(r->offset, gone, r->removed, line));
    // Ends as the value for the step's first record: undoing an insert at 5 gives 5, undoing an
    // erase of 3 at 5 gives 8.
    caret = r->offset + r->removedLength;
  }
  if (step.changesUsual) m_usual = step.usualBefore;
  NotifyState(wasClean, couldUndo, couldRedo);
  return caret;
}

qsizetype TextModel::Redo() {
  if (!CanRedo() || m_groupDepth > 0) return -1;
  const bool wasClean = IsClean(), couldUndo = CanUndo(), couldRedo = CanRedo();
  m_mergeOpen = false;
  const Step& step = m_steps[m_done++];
  qsizetype caret = -1;
  for (const Record& r : step.records) {
    const qsizetype line = m_text.LineOf(r.offset);
    std::vector<TextPiece> gone = Splice(r.offset, r.removedLength, r.inserted);
    NotifyChange(ChangeOf(r.offset, gone, r.inserted, line));
    caret = r.offset + r.insertedLength;
  }
  if (step.changesUsual) m_usual = step.usualAfter;
  NotifyState(wasClean, couldUndo, couldRedo);
  return caret;
}

void TextModel::ClearUndo() {
  const bool wasClean = IsClean(), couldUndo = CanUndo(), couldRedo = CanRedo();
  m_steps.clear();
  // With the steps gone, a clean text stands at 0 steps and stays clean; a dirty one has no way
  // back to its saved state.
  m_clean = wasClean ? 0 : kNever;
  m_done = 0;
  m_groupStarted = false;
  m_mergeOpen = false;
  NotifyState(wasClean, couldUndo, couldRedo);
}

void TextModel::SetClean() {
  const bool wasClean = IsClean(), couldUndo = CanUndo(), couldRedo = CanRedo();
  m_clean = m_done;
  // The next typed character then starts a step, and undoing that step comes back to the saved
  // text exactly.
  m_mergeOpen = false;
  NotifyState(wasClean, couldUndo, couldRedo);
}

void TextModel::SetDirty() {
  const bool wasClean = IsClean(), couldUndo = CanUndo(), couldRedo = CanRedo();
  m_clean = kNever;
  NotifyState(wasClean, couldUndo, couldRedo);
}

// ---- listeners ------------------------------------------------------------------------------

void TextModel::NotifyChange(const TextChange& change) {
  // A listener may add or remove listeners while it is told.
  for (TextModelListener* l : std::vector<TextModelListener*>(m_listeners)) l->OnTextChanged(change);
}

// Takes the state from before the edit and tells only what differs, so typing on in a dirty text
// with nothing to redo tells nothing here.
void TextModel::NotifyState(bool wasClean, bool couldUndo, bool couldRedo) {
  const std::vector<TextModelListener*> listeners(m_listeners);
  if (wasClean != IsClean())
    for (TextModelListener* l : listeners) l->OnCleanChanged(IsClean());
  if (couldUndo != CanUndo() || couldRedo != CanRedo())
    for (TextModelListener* l : listeners) l->OnUndoRedoChanged(CanUndo(), CanRedo());
}
