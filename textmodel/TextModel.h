// An editable text document: its text and the line end of each line as it stood in the file,
// edits with undo and redo in groups, and the state it was last saved in.
//
// The text is a piece table (TextModelSnapshot) over blocks that are only ever added to, so an
// edit costs in proportion to the edits made before it, not to the size of the file, and a
// snapshot of the text is free. An undo record holds the pieces an edit took out, never a
// copy of their text.
//
// Offsets count UTF-16 units and each line end as one unit. Text handed in holds '\n' for each
// line end; which line end each one is comes from a list beside it, and is the model's usual
// line end past the list's end.
#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <span>
#include <vector>

#include "files/TextCodec.h"
#include "textmodel/TextModelSnapshot.h"

// What an edit did: at offset, `removed` units went and `added` came; line is the line the
// offset was on, and so many line ends went and came.
struct TextChange {
  qsizetype offset = 0;
  qsizetype removed = 0;
  qsizetype added = 0;
  qsizetype line = 0;
  qsizetype linesRemoved = 0;
  qsizetype linesAdded = 0;
  // What went, for those who need to say it (a screen reader); valid while the change is told.
  std::span<const TextPiece> removedPieces;
  QString RemovedText() const;
};

// Told of everything that happens to a model, on the model's thread, after it happened.
class TextModelListener {
 public:
  virtual ~TextModelListener() = default;
  virtual void OnTextChanged(const TextChange&) {}
  // The whole text was replaced (loaded, set, cleared); the undo history may be gone too.
  virtual void OnTextReset() {}
  virtual void OnCleanChanged(bool /*clean*/) {}
  virtual void OnUndoRedoChanged(bool /*canUndo*/, bool /*canRedo*/) {}
};

class TextModel {
 public:
  // How an edit joins the undo step before it: typed characters one after the other make one
  // step, and so do characters erased one after the other in one direction.
  enum class EditKind { Other, Typing, Erasing };

  TextModel();
  ~TextModel();
  TextModel(const TextModel&) = delete;
  TextModel& operator=(const TextModel&) = delete;

  void AddListener(TextModelListener* listener);
  void RemoveListener(TextModelListener* listener);

  // The text now, to read (valid until the next edit), and a copy that never changes.
  const TextModelSnapshot& Text() const { return m_text; }
  TextModelSnapshot Snapshot();

  // The line end new lines take (the file's first; CR LF for a new document). Set inside a
  // group that has edited already, the change is part of the group's undo step.
  LineEnd UsualLineEnd() const { return m_usual; }
  void SetUsualLineEnd(LineEnd end);

  // Replaces the whole text, empties the undo history and makes the text the clean state.
  void SetText(QStringView text, std::span<const LineEnd> ends = {});
  void SetText(DecodedText&& decoded);
  void Clear() { SetText(QStringView()); }
  // Adds a decoded chunk of a file at the end without a copy of its text and without an undo
  // step: loading a file is SetText of its first chunk (or Clear), then this for each next one.
  void AppendLoaded(DecodedText&& chunk);

  // Edits; offsets and lengths are clamped to the text. Each is one undo step, or part of the
  // group open around it.
  void Insert(qsizetype offset, QStringView text, std::span<const LineEnd> ends = {}, EditKind kind = EditKind::Other);
  void Remove(qsizetype offset, qsizetype length, EditKind kind = EditKind::Other);
  void Replace(qsizetype offset, qsizetype length, QStringView text, std::span<const LineEnd> ends = {},
               EditKind kind = EditKind::Other);

  // Edits between these make one undo step; groups nest, the outermost counts.
  void BeginGroup();
  void EndGroup();

  bool CanUndo() const { return m_done > 0; }
  bool CanRedo() const { return m_done < m_steps.size(); }
  // Takes back (puts again) the last step; returns where the caret goes: the end of the text
  // the step's last edit put back (or again), or -1 when there was nothing to do.
  qsizetype Undo();
  qsizetype Redo();
  void ClearUndo();
  // The next edit starts a step of its own, whatever its kind and place.
  void BreakUndoMerge() { m_mergeOpen = false; }

  // The saved state: the text is clean while it is what was last saved (or loaded).
  bool IsClean() const { return m_clean == m_done; }
  void SetClean();
  // A state that cannot come back: nothing undoes or redoes to clean again (a save failed
  // half-way, the text a file had is gone).
  void SetDirty();

 private:
  struct Record {
    qsizetype offset;
    std::vector<TextPiece> removed;   // block, start, length, firstBreak, breaks are what count
    std::vector<TextPiece> inserted;
    qsizetype removedLength;
    qsizetype insertedLength;
  };
  struct Step {
    std::vector<Record> records;
    EditKind kind = EditKind::Other;
    // The usual line end before and after the step, when the step changed it.
    bool changesUsual = false;
    LineEnd usualBefore = LineEnd::CRLF;
    LineEnd usualAfter = LineEnd::CRLF;
  };

  TextModelSnapshot::Pieces& MutablePieces();
  TextModelSnapshot::Blocks& MutableBlocks();
  // The block that new text goes into, with room for `size` more units.
  TextBlock& OpenBlock(qsizetype size);
  // Replaces [offset, offset + length) with the given pieces; returns the pieces taken out.
  std::vector<TextPiece> Splice(qsizetype offset, qsizetype length, std::vector<TextPiece> pieces);
  void Reindex(std::size_t from);
  // Pieces that hold the given text, added to blocks.
  std::vector<TextPiece> AddText(QStringView text, std::span<const LineEnd> ends);
  void Note(Record record, EditKind kind);
  static bool Merge(Record& into, Record& next);
  void Edit(qsizetype offset, qsizetype length, QStringView text, std::span<const LineEnd> ends, EditKind kind);
  // Forgets the text and its history, quietly; then the listeners are told of the new text.
  void ForgetAll();
  void TellReset(bool wasClean, bool couldUndo, bool couldRedo);
  std::vector<TextPiece> AdoptChunk(DecodedText&& chunk);
  void NotifyChange(const TextChange& change);
  void NotifyState(bool wasClean, bool couldUndo, bool couldRedo);
  TextChange ChangeOf(qsizetype offset, const std::vector<TextPiece>& removed,
                      const std::vector<TextPiece>& added, qsizetype line) const;

  // The text; its pieces and block list are the model's to change in place while no snapshot
  // shares them, and copied first when one does.
  TextModelSnapshot m_text;
  const TextBlock* m_openBlock = nullptr;  // the block typed text goes on into, if any
  LineEnd m_usual = LineEnd::CRLF;

  std::vector<Step> m_steps;
  std::size_t m_done = 0;          // steps done; those past it are for redo
  std::size_t m_clean = 0;         // m_done when the text was saved; SIZE_MAX: never again
  int m_groupDepth = 0;
  bool m_groupStarted = false;     // the open group has its step on m_steps already
  bool m_mergeOpen = false;        // the last step may take in the next edit of its kind
  std::vector<TextModelListener*> m_listeners;
};
