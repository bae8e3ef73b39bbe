// The text model: what it holds comes back byte for byte, every offset maps to its line and
// back, edits undo and redo in the steps a user expects, the saved state follows undo, and a
// snapshot stays as it was taken.
#include <gtest/gtest.h>

#include <QString>
#include <atomic>
#include <thread>
#include <vector>

#include "files/TextChunkDecoder.h"
#include "files/TextCodec.h"
#include "textmodel/TextModel.h"

namespace {

QByteArray B(const char* s, qsizetype n = -1) { return n < 0 ? QByteArray(s) : QByteArray(s, n); }

// Loads bytes as a file is loaded, the lines never cut.
TextFormat Load(TextModel& m, const QByteArray& bytes) {
  DecodedText d = TextCodec::Decode(bytes);
  TextFormat f = d.format;
  m.SetText(std::move(d));
  return f;
}

// The same, a few bytes a chunk, so that lines run across blocks.
TextFormat LoadInChunks(TextModel& m, const QByteArray& bytes, qsizetype chunkBytes) {
  TextChunkDecoder decoder(bytes, chunkBytes, 1 << 20);
  m.Clear();
  while (!decoder.AtEnd()) m.AppendLoaded(decoder.Next());
  m.ClearUndo();
  m.SetClean();
  return decoder.Format();
}

QByteArray Save(const TextModel& m, const TextFormat& f) { return m.Text().Encode(f); }

// Records what the listeners hear.
struct Recorder : TextModelListener {
  std::vector<TextChange> changes;
  std::vector<QString> removed;
  std::vector<bool> clean;
  int resets = 0;
  void OnTextChanged(const TextChange& c) override {
    changes.push_back(c);
    changes.back().removedPieces = {};
    removed.push_back(c.RemovedText());
  }
  void OnTextReset() override { ++resets; }
  void OnCleanChanged(bool c) override { clean.push_back(c); }
};

TEST(TextModel, FilesComeBackByteForByteWithEachLineEndAsItStood) {
  struct Case {
    const char* name;
    QByteArray bytes;
    std::vector<LineEnd> ends;  // of each line but the last
  };
  const std::vector<Case> cases = {
      {"empty", B(""), {}},
      {"crlf", B("Scale: C\r\nMajor: C\r\n"), {LineEnd::CRLF, LineEnd::CRLF}},
      {"mixed", B("a\nb\r\nc\rd\n\re"), {LineEnd::LF, LineEnd::CRLF, LineEnd::CR, LineEnd::LF, LineEnd::CR}},
      {"cr then crlf", B("\r\r\n\n"), {LineEnd::CR, LineEnd::CRLF, LineEnd::LF}},
      {"no final end", B("last"), {}},
      {"nul and bom", B("\xEF\xBB\xBF" "a\0b\n", 7), {LineEnd::LF}},
      {"paragraph separators", B("a\xE2\x80\xA9" "b\xEF\xB7\x90" "c\n"),
       {LineEnd::ParagraphSeparator, LineEnd::Fdd0, LineEnd::LF}},
      {"windows-1252", B("caf\xE9\r\n\x81\x9D"), {LineEnd::CRLF}},
      {"emoji", B("\xF0\x9F\x8E\xB5\n\xF0\x9F\x8E\xB5"), {LineEnd::LF}},
  };
  for (const Case& c : cases) {
    for (qsizetype chunk : {qsizetype{0}, qsizetype{8}, qsizetype{3}}) {
      SCOPED_TRACE(std::string(c.name) + " chunk " + std::to_string(chunk));
      TextModel m;
      const TextFormat f = chunk ? LoadInChunks(m, c.bytes, chunk) : Load(m, c.bytes);
      EXPECT_EQ(Save(m, f), c.bytes);
      ASSERT_EQ(m.Text().LineCount(), static_cast<qsizetype>(c.ends.size()) + 1);
      for (std::size_t i = 0; i < c.ends.size(); ++i) EXPECT_EQ(m.Text().LineEndOf(static_cast<qsizetype>(i)), c.ends[i]);
      EXPECT_EQ(m.Text().LineEndOf(m.Text().LineCount() - 1), LineEnd::None);
      EXPECT_EQ(m.Text().Lines().join(u'\n'), m.Text().Text());
      EXPECT_TRUE(m.IsClean());
      EXPECT_FALSE(m.CanUndo());
    }
  }
}

TEST(TextModel, EveryOffsetMapsToItsLineAndColumnAndBack) {
  const QString text = u"one\n\ntwo three\n\xD83C\xDFB5x\n"_qs;
  for (qsizetype chunk : {qsizetype{0}, qsizetype{2}, qsizetype{5}}) {
    SCOPED_TRACE(chunk);
    TextModel m;
    if (chunk == 0) m.SetText(text);
    else LoadInChunks(m, text.toUtf8(), chunk);
    const TextModelSnapshot& t = m.Text();
    ASSERT_EQ(t.Text(), text);
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(t.LineCount(), lines.size());
    qsizetype start = 0;
    for (qsizetype line = 0; line < lines.size(); ++line) {
      EXPECT_EQ(t.LineStart(line), start);
      EXPECT_EQ(t.LineLength(line), lines[line].size());
      EXPECT_EQ(t.Line(line), lines[line]);
      for (qsizetype col = 0; col <= lines[line].size(); ++col) {
        EXPECT_EQ(t.LineOf(start + col), line);
        EXPECT_EQ(t.PositionOf(start + col), (TextPosition{line, col}));
        EXPECT_EQ(t.OffsetOf(line, col), start + col);
        EXPECT_EQ(t.At(start + col), start + col < text.size() ? text.at(start + col) : QChar());
      }
      start += lines[line].size() + 1;
    }
  }
}

TEST(TextModel, OutOfRangePlacesAreClampedToTheText) {
  TextModel m;
  m.SetText(u"ab\ncd");
  const TextModelSnapshot& t = m.Text();
  EXPECT_EQ(t.OffsetOf(0, 99), 2);     // past the line's end: its end
  EXPECT_EQ(t.OffsetOf(7, 0), 5);      // past the last line: the end of the text
  EXPECT_EQ(t.OffsetOf(-1, 3), 0);
  EXPECT_EQ(t.LineOf(-4), 0);
  EXPECT_EQ(t.LineOf(99), 1);
  EXPECT_EQ(t.LineText(1, 1, 99), u"d");
  EXPECT_EQ(t.Text(4, 99), u"d");
  EXPECT_EQ(t.Text(-2, 3), u"ab\n");
  m.Remove(4, 100);
  m.Insert(100, u"!");
  EXPECT_EQ(m.Text().Text(), u"ab\nc!");
}

// One edit of a table: Replace(offset, length, text) with the line ends given for its '\n's.
struct EditCase {
  const char* name;
  QByteArray file;
  qsizetype offset, length;
  QString text;
  std::vector<LineEnd> ends;
  QByteArray saved;  // the file after the edit
};

TEST(TextModel, EditsKeepEveryOtherLineEndAndUndoRedoExactly) {
  const std::vector<EditCase> cases = {
      {"type into a line", B("ab\r\ncd\n"), 1, 0, u"X"_qs, {}, B("aXb\r\ncd\n")},
      {"new line takes the usual end", B("ab\ncd\r\n"), 1, 0, u"\n"_qs, {}, B("a\nb\ncd\r\n")},
      {"new line of a given end", B("ab\ncd"), 2, 0, u"\n"_qs, {LineEnd::CR}, B("ab\r\ncd")},
      {"join two lines", B("ab\r\ncd\ref"), 2, 1, u""_qs, {}, B("abcd\ref")},
      {"delete an empty line keeps the ends around it", B("a\n\r\nb\rc"), 2, 1, u""_qs, {}, B("a\nb\rc")},
      {"replace across lines", B("one\rtwo\nthree\r\nfour"), 2, 9, u"X\nY"_qs, {LineEnd::CRLF},
       B("onX\r\nYee\r\nfour")},
      {"paste at the end with several ends", B("x"), 1, 0, u"\n\n\n"_qs, {LineEnd::LF, LineEnd::CR},
       B("x\n\r\r\n")},
      {"remove everything", B("a\nb\r\n"), 0, 5, u""_qs, {}, B("")},
      {"insert before a bom's text", B("\xEF\xBB\xBFz"), 0, 0, u"\xFEFF"_qs, {}, B("\xEF\xBB\xBF\xEF\xBB\xBFz")},
  };
  for (const EditCase& c : cases) {
    for (qsizetype chunk : {qsizetype{0}, qsizetype{2}}) {
      SCOPED_TRACE(std::string(c.name) + " chunk " + std::to_string(chunk));
      TextModel m;
      const TextFormat f = chunk ? LoadInChunks(m, c.file, chunk) : Load(m, c.file);
      m.Replace(c.offset, c.length, c.text, c.ends);
      EXPECT_EQ(Save(m, f), c.saved);
      EXPECT_FALSE(m.IsClean());
      ASSERT_TRUE(m.CanUndo());
      m.Undo();
      EXPECT_EQ(Save(m, f), c.file);
      EXPECT_TRUE(m.IsClean());
      m.Redo();
      EXPECT_EQ(Save(m, f), c.saved);
      EXPECT_FALSE(m.CanRedo());
    }
  }
}

TEST(TextModel, UndoStepsFollowTypingErasingAndGroups) {
  struct Op {
    char what;  // t: type at, r: type over three at, b: backspace at, d: delete at, o: other insert,
                // g/G: group begin/end, s: save, m: the next edit starts a step of its own
    qsizetype at = 0;
    const char16_t* text = u"";
  };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::vector<QString> undone;  // the text after each undo, until none is left
  };
  const std::vector<Case> cases = {
      {"typing on is one step", {{'t', 0, u"a"}, {'t', 1, u"b"}, {'t', 2, u"c"}}, {u""_qs}},
      {"typing elsewhere is another", {{'t', 0, u"a"}, {'t', 1, u"b"}, {'t', 0, u"c"}}, {u"ab"_qs, u""_qs}},
      {"a break ends the step", {{'t', 0, u"a"}, {'m'}, {'t', 1, u"b"}}, {u"a"_qs, u""_qs}},
      {"erasing backwards is one step", {{'o', 0, u"abcd"}, {'b', 3}, {'b', 2}, {'b', 1}}, {u"abcd"_qs, u""_qs}},
      {"erasing forwards is one step", {{'o', 0, u"abcd"}, {'d', 1}, {'d', 1}}, {u"abcd"_qs, u""_qs}},
      {"typing then erasing are two", {{'t', 0, u"ab"}, {'b', 1}}, {u"ab"_qs, u""_qs}},
      {"typing over a selection, then on", {{'o', 0, u"abc"}, {'r', 0, u"X"}, {'t', 1, u"Y"}, {'t', 2, u"Z"}},
       {u"X"_qs, u"abc"_qs, u""_qs}},
      {"a save splits typing", {{'t', 0, u"a"}, {'s'}, {'t', 1, u"b"}}, {u"a"_qs, u""_qs}},
      {"a group is one step", {{'g'}, {'o', 0, u"x\ny"}, {'g'}, {'o', 3, u"z"}, {'G'}, {'G'}, {'t', 4, u"w"}},
       {u"x\nyz"_qs, u""_qs}},
      {"an empty group is no step", {{'o', 0, u"a"}, {'g'}, {'G'}}, {u""_qs}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextModel m;
    for (const Op& op : c.ops) {
      switch (op.what) {
        case 't': m.Insert(op.at, op.text, {}, TextModel::EditKind::Typing); break;
        case 'o': m.Insert(op.at, op.text); break;
        case 'r': m.Replace(op.at, 3, op.text, {}, TextModel::EditKind::Typing); break;
        case 'b':
        case 'd': m.Remove(op.at, 1, TextModel::EditKind::Erasing); break;
        case 'g': m.BeginGroup(); break;
        case 'G': m.EndGroup(); break;
        case 's': m.SetClean(); break;
        case 'm': m.BreakUndoMerge(); break;
      }
    }
    const QString done = m.Text().Text();
    for (const QString& want : c.undone) {
      ASSERT_TRUE(m.CanUndo());
      m.Undo();
      EXPECT_EQ(m.Text().Text(), want);
    }
    EXPECT_FALSE(m.CanUndo());
    while (m.CanRedo()) m.Redo();
    EXPECT_EQ(m.Text().Text(), done);
  }
}

// A group may change the line end new lines take: its undo step takes the change back too.
TEST(TextModel, TheUsualLineEndSetInAGroupIsPartOfItsStep) {
  TextModel m;
  m.SetText(u"a\nb", std::vector<LineEnd>{LineEnd::LF});
  m.SetUsualLineEnd(LineEnd::LF);
  m.BeginGroup();
  m.Replace(0, m.Text().Length(), u"x\ny", std::vector<LineEnd>{LineEnd::CRLF});
  m.SetUsualLineEnd(LineEnd::CRLF);
  m.EndGroup();
  EXPECT_EQ(m.UsualLineEnd(), LineEnd::CRLF);
  m.Undo();
  EXPECT_EQ(m.UsualLineEnd(), LineEnd::LF);
  EXPECT_EQ(m.Text().Text(), u"a\nb");
  m.Redo();
  EXPECT_EQ(m.UsualLineEnd(), LineEnd::CRLF);
  // Outside a group it is no step of its own: the next undo is the group's.
  m.SetUsualLineEnd(LineEnd::CR);
  m.Undo();
  EXPECT_EQ(m.Text().Text(), u"a\nb");
  EXPECT_FALSE(m.CanUndo());
}

TEST(TextModel, UndoAndRedoSayWhereTheCaretGoes) {
  TextModel m;
  m.SetText(u"hello world");
  m.Replace(6, 5, u"there, you");
  EXPECT_EQ(m.Undo(), 11);  // after "world", put back
  EXPECT_EQ(m.Redo(), 16);  // after "there, you"
  m.Remove(0, 6);
  EXPECT_EQ(m.Undo(), 6);
  EXPECT_EQ(m.Undo(), 11);
  EXPECT_EQ(m.Undo(), -1);
}

TEST(TextModel, TheSavedStateFollowsUndoAndIsLostWhenItsHistoryGoes) {
  TextModel m;
  Recorder r;
  m.AddListener(&r);
  m.SetText(u"abc");
  m.Insert(3, u"d");
  m.SetClean();  // saved with "abcd"
  m.Insert(4, u"e");
  EXPECT_FALSE(m.IsClean());
  m.Undo();
  EXPECT_TRUE(m.IsClean());  // back at the save: not modified
  m.Undo();
  EXPECT_FALSE(m.IsClean());
  m.Redo();
  EXPECT_TRUE(m.IsClean());
  m.Undo();
  m.Insert(3, u"x");  // the saved text can no longer be reached
  EXPECT_FALSE(m.IsClean());
  m.Undo();
  EXPECT_FALSE(m.IsClean());
  EXPECT_EQ(m.Text().Text(), u"abc");
  EXPECT_EQ(r.clean, (std::vector<bool>{false, true, false, true, false, true, false}));
  m.SetClean();
  m.SetDirty();
  EXPECT_FALSE(m.IsClean());
  m.RemoveListener(&r);
}

TEST(TextModel, ListenersHearWhereEachEditWasInLinesAndUnits) {
  TextModel m;
  m.SetText(u"one\ntwo\nthree");
  Recorder r;
  m.AddListener(&r);
  m.Replace(2, 6, u"X\nY\nZ");  // "e\ntwo\n" -> "X\nY\nZ"
  m.Undo();
  m.SetText(u"new");
  ASSERT_EQ(r.changes.size(), 2u);
  const TextChange& c = r.changes[0];
  EXPECT_EQ(c.offset, 2);
  EXPECT_EQ(c.removed, 6);
  EXPECT_EQ(c.added, 5);
  EXPECT_EQ(c.line, 0);
  EXPECT_EQ(c.linesRemoved, 2);
  EXPECT_EQ(c.linesAdded, 2);
  EXPECT_EQ(r.changes[1].removed, 5);
  EXPECT_EQ(r.changes[1].added, 6);
  EXPECT_EQ(r.removed, (std::vector<QString>{u"e\ntwo\n"_qs, u"X\nY\nZ"_qs}));
  EXPECT_EQ(r.resets, 1);
  m.RemoveListener(&r);
}

TEST(TextModel, ASnapshotStaysAsItWasTakenAndCostsNoCopy) {
  TextModel m;
  const QByteArray file = B("first\r\nsecond\nthird");
  const TextFormat f = Load(m, file);
  const TextModelSnapshot before = m.Snapshot();
  EXPECT_TRUE(before.SharesPiecesWith(m.Text()));
  const qsizetype blocks = before.Bytes();
  m.Insert(5, u"!");
  m.Insert(6, u"?", {}, TextModel::EditKind::Typing);
  const TextModelSnapshot typed = m.Snapshot();
  const std::vector<LineEnd> cr = {LineEnd::CR};
  m.Insert(7, u"\n", cr, TextModel::EditKind::Typing);
  m.Remove(0, 3);
  EXPECT_EQ(before.Encode(f), file);
  EXPECT_EQ(before.Bytes(), blocks);
  EXPECT_EQ(typed.Encode(f), B("first!?\r\nsecond\nthird"));
  EXPECT_EQ(Save(m, f), B("st!?\r\r\nsecond\nthird"));
  // Typing after a snapshot never writes into text the snapshot can see.
  EXPECT_EQ(typed.Text(), u"first!?\nsecond\nthird");
}

TEST(TextModel, ASnapshotReadsTheSameOnAnotherThreadWhileTheTextIsEdited) {
  TextModel m;
  QByteArray file;
  for (int i = 0; i < 2000; ++i) file += "line " + QByteArray::number(i) + (i % 3 ? "\n" : "\r\n");
  const TextFormat f = Load(m, file);
  std::atomic<bool> mismatch{false};
  for (int round = 0; round < 20; ++round) {
    const TextModelSnapshot s = m.Snapshot();
    const QByteArray want = s.Encode(f);
    std::thread reader([&, s] {
      for (int i = 0; i < 5; ++i)
        if (s.Encode(f) != want) mismatch = true;
    });
    for (int i = 0; i < 200; ++i) m.Insert(m.Text().Length() / 2 + i, u"k", {}, TextModel::EditKind::Typing);
    m.Remove(10, 50);
    reader.join();
  }
  EXPECT_FALSE(mismatch);
}

TEST(TextModel, TheCostOfTheTextGrowsWithTheEditsNotTheLines) {
  TextModel m;
  QByteArray file;
  for (int i = 0; i < 100000; ++i) file += "\n";
  Load(m, file);
  EXPECT_EQ(m.Text().PieceCount(), 1);
  // A line index of four bytes a line, and nothing else a line.
  EXPECT_LT(m.Text().Bytes(), 100000 * (2 + 4) + 4096);
  for (int i = 0; i < 500; ++i) m.Insert(50000 + i, u"x", {}, TextModel::EditKind::Typing);
  EXPECT_EQ(m.Text().PieceCount(), 3);  // before, what was typed, after
  EXPECT_EQ(m.Text().LineOf(50000 + 500), 50000);
  EXPECT_EQ(m.Text().LineLength(50000), 500);
}

TEST(TextModel, ACharacterCutInTwoByAnEditIsSavedWhole) {
  TextModel m;
  TextFormat utf8;
  m.SetText(u"ab");
  m.Insert(1, u"\xD83C"_qs);
  m.Insert(2, u"\xDFB5"_qs);  // completes U+1F3B5 in a piece of its own
  UnencodableChar bad;
  EXPECT_EQ(m.Text().Encode(utf8, &bad), B("a\xF0\x9F\x8E\xB5" "b"));
  EXPECT_FALSE(bad.found);
  m.Remove(2, 1);  // half a character is left: that is said, not saved as something else
  m.Text().Encode(utf8, &bad);
  EXPECT_TRUE(bad.found);
  EXPECT_EQ(bad.codePoint, 0xD83Cu);
}

TEST(TextModel, AnUnencodableCharacterIsFoundOnItsLine) {
  TextModel m;
  TextFormat latin;
  latin.encoding = TextEncoding::Windows1252;
  m.SetText(u"ok\nstill ok\n\x4E2D\n"_qs);
  UnencodableChar bad;
  const QByteArray bytes = m.Text().Encode(latin, &bad);
  EXPECT_TRUE(bad.found);
  EXPECT_EQ(bad.codePoint, 0x4E2Du);
  EXPECT_EQ(bad.line, 2);
  // Progress can stop a long encoding, leaving nothing.
  QString many;
  for (int i = 0; i < 70000; ++i) many += u"\n";
  m.SetText(many);
  EXPECT_TRUE(m.Text().Encode(latin, nullptr, [](qsizetype, qsizetype) { return false; }).isEmpty());
  qsizetype calls = 0;
  EXPECT_EQ(m.Text().Encode(latin, nullptr, [&](qsizetype done, qsizetype all) {
    EXPECT_LE(done, all);
    return ++calls > 0;
  }).size(), 2 * 70000);  // CR LF, the usual line end of a new text
  EXPECT_GT(calls, 0);
}

}  // namespace
