// The editor's view: a long line laid out a stretch at a time has the rows of the same line laid
// out whole; the caret and the selection move as a user expects by keys and mouse; typing,
// erasing and new lines reach the model in the undo steps a user expects; the clipboard, input
// methods, the read-only state and the context menu.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTranslator>

#include "files/TextCodec.h"
#include "textview/TextEditView.h"
#include "textview/TextLineLayout.h"
#include "textview/TextRowMeasure.h"

namespace {

// Where each row starts when QTextLayout lays out the whole line at once.
std::vector<qsizetype> WholeRowStarts(const QString& text, const QFont& font, qreal width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<qsizetype> starts;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    starts.push_back(line.textStart());
  }
  layout.endLayout();
  return starts;
}

QString Repeat(const QString& s, int n) {
  QString out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(TextLineLayout, ALongLineHasTheRowsOfTheSameLineLaidOutWhole) {
  struct Case {
    const char* name;
    QString text;
  };
  const std::vector<Case> cases = {
      {"words", Repeat(u"the quick brown fox jumps over a lazy dog "_qs, 200)},
      {"no spaces", Repeat(u"abcdefghij"_qs, 900)},
      {"long words and short ones", Repeat(u"a bb cccccccccccccccccccccccccccccccccccccccccccccccc dd "_qs, 150)},
      {"tabs", Repeat(u"col\tcol2\t\tx "_qs, 500)},
      {"right to left", Repeat(u"\x05E9\x05DC\x05D5\x05DD \x05E2\x05D5\x05DC\x05DD "_qs, 500)},
      {"emoji and accents", Repeat(u"caf\x00E9 \xD83C\xDFB5\xD83C\xDFB5 e\x0301 "_qs, 500)},
  };
  QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const Case& c : cases) {
    for (qreal width : {120.0, 333.0, 640.0}) {
      for (qsizetype stretch : {qsizetype{257}, qsizetype{1000}, TextLineLayout::kStretch}) {
        // Laid out here alone, or measured on threads in parts of 1,000 columns (or a stretch).
        for (qsizetype measured : {qsizetype{1} << 40, qsizetype{1000}}) {
          SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(width) + " stretch " +
                       std::to_string(stretch) + " measured from " + std::to_string(measured));
          TextLineLayout layout(c.text, font, option, width, stretch, measured);
          EXPECT_EQ(layout.RowStarts(), WholeRowStarts(c.text, font, width));
        }
      }
    }
  }
}

TEST(TextLineLayout, PlacesInRowsAreThoseOfTheWholeLineEvenWhenLaidOutAgain) {
  QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  const QString text = Repeat(u"tab\there \x05E9\x05DC\x05D5\x05DD words "_qs, 300);
  QTextLayout whole(text, font);
  whole.setTextOption(option);
  whole.beginLayout();
  for (QTextLine line = whole.createLine(); line.isValid(); line = whole.createLine()) line.setLineWidth(300);
  whole.endLayout();
  // Small stretches: far more of them than keep their layout, so the early ones are laid out
  // again when asked about.
  TextLineLayout layout(text, font, option, 300, 200);
  ASSERT_EQ(layout.Rows(), whole.lineCount());
  for (int row = 0; row < whole.lineCount(); row += 7) {
    SCOPED_TRACE(row);
    const QTextLine line = whole.lineAt(row);
    const int column = line.textStart() + line.textLength() / 2;
    EXPECT_EQ(layout.RowOf(column), row);
    EXPECT_DOUBLE_EQ(layout.XOf(column), line.cursorToX(column));
    EXPECT_EQ(layout.ColumnAt(row, line.cursorToX(column)), column);
  }
}

TEST(TextLineLayout, AnEditKeepsTheRowsBeforeItAndLaysOutTheRestAgain) {
  QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QString text = Repeat(u"some words and more "_qs, 400);
  TextLineLayout layout(text, font, option, 250, 300);
  layout.Rows();
  for (qsizetype at : {qsizetype{5000}, qsizetype{20}, qsizetype{7999}}) {
    SCOPED_TRACE(at);
    text.insert(at, u"INSERTED LONGWORDWITHOUTSPACES "_qs);
    layout.ReplaceText(text, at);
    EXPECT_EQ(layout.RowStarts(), WholeRowStarts(text, font, 250));
  }
}

TEST(TextLineLayout, OnlyWhatIsAskedForIsLaidOut) {
  QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  const QString text = Repeat(u"word "_qs, 200000);  // a megabyte
  // Not measured on other threads meanwhile: this is about what is laid out here.
  TextLineLayout layout(text, font, option, 400, TextLineLayout::kStretch, qsizetype{1} << 40);
  EXPECT_EQ(layout.RowStart(3), WholeRowStarts(text.left(200), font, 400)[3]);
  // Places in the first rows, as the caret going down asks for them.
  EXPECT_EQ(layout.RowOf(layout.ColumnAt(4, layout.XOf(2))), 4);
  EXPECT_FALSE(layout.Complete());
  EXPECT_LT(layout.RowsKnown(), 1000);
  EXPECT_GT(layout.EstimatedRows(), layout.RowsKnown());
  // Unwrapped, a line is one row.
  TextLineLayout flat(text.left(5000), font, option, 0);
  EXPECT_EQ(flat.Rows(), 1);
}

// Words drawn at random from a few, as prose is: rows of such text that begin at different
// places soon break at the same places.
QString RandomWords(qsizetype length) {
  static const char* const words[] = {"a", "the", "music", "of", "scales", "chord", "notes", "in", "harmony",
                                      "minor", "major", "seventh", "and", "tonic"};
  QString out;
  quint32 seed = 7;
  while (out.size() < length) {
    seed = seed * 1103515245u + 12345u;
    out += QLatin1StringView(words[(seed >> 16) % std::size(words)]);
    out += u' ';
  }
  return out;
}

TEST(TextRowMeasure, RowsMeasuredInPartsAreTheWholeLinesWhetherTheGuessesMeetOrNot) {
  QFont font(QStringLiteral("DejaVu Sans"), 10);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  struct Case {
    const char* name;
    QString text;
    bool meets;  // whether the parts' guessed rows should meet the true ones
  };
  const std::vector<Case> cases = {
      {"prose", RandomWords(60000), true},
      // Text that repeats itself keeps rows begun elsewhere out of step, and one long word has
      // no word starts to guess: every part is laid out again from the true rows.
      {"a repeated phrase", Repeat(u"some words of a long line "_qs, 2300), false},
      {"one long word", Repeat(u"x"_qs, 60000), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<qsizetype> whole = WholeRowStarts(c.text, font, 333);
    TextRowMeasure measure(TextLineSource(c.text), 0, font, option, 333, TextLineLayout::kStretch, 10000);
    EXPECT_EQ(measure.Rows(), whole);
    ASSERT_GT(measure.Parts(), 1);
    if (c.meets) {
      EXPECT_EQ(measure.PartsMet(), measure.Parts() - 1);
    }
    // From a row start in the middle, as after an edit there.
    const std::size_t mid = whole.size() / 2;
    TextRowMeasure rest(TextLineSource(c.text), whole[mid], font, option, 333, TextLineLayout::kStretch, 10000);
    EXPECT_EQ(rest.Rows(), std::vector<qsizetype>(whole.begin() + static_cast<std::ptrdiff_t>(mid), whole.end()));
  }
}

TEST(TextLineLayout, MeasuredRowsAreTheWholeLinesAndAJumpToTheEndKeepsThem) {
  QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Words (the guessed row starts mostly meet the true ones) and one long word (where a guess
  // in the middle of a row never meets them, and the rows are laid out again from the true ones).
  for (const QString& text : {RandomWords(60000), Repeat(u"x"_qs, 60000)}) {
    SCOPED_TRACE(text.left(10).toStdString());
    const std::vector<qsizetype> whole = WholeRowStarts(text, font, 333);
    TextLineLayout layout(text, font, option, 333, TextLineLayout::kStretch, 10000);
    // The end first, as Ctrl+End asks: then places anywhere have the whole line's rows.
    const qsizetype last = layout.RowOf(text.size());
    EXPECT_EQ(last + 1, static_cast<qsizetype>(whole.size()));
    EXPECT_TRUE(layout.Complete());
    EXPECT_TRUE(layout.RowsWereMeasured());
    EXPECT_EQ(layout.RowStart(last), whole.back());
    EXPECT_EQ(layout.RowStart(last / 2), whole[static_cast<std::size_t>(last / 2)]);
    EXPECT_EQ(layout.RowStarts(), whole);
    // An edit in the middle keeps the rows before it and measures the rest again.
    QString edited = text;
    edited.insert(text.size() / 2, u"INSERTED "_qs);
    layout.ReplaceText(edited, text.size() / 2);
    EXPECT_EQ(layout.RowStarts(), WholeRowStarts(edited, font, 333));
  }
}

TEST(TextLineLayout, ALineReadFromTheModelHasTheRowsOfItsTextAndFollowsItsEdits) {
  QFont font(QStringLiteral("DejaVu Sans"), 10);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  TextModel model;
  const QString line = RandomWords(30000);
  model.SetText(TextCodec::SplitText(u"first\n"_qs + line + u"\nlast"_qs));
  // Read a stretch at a time from the text as it stands, measured on threads too.
  TextLineLayout layout(TextLineSource(model.Text(), 1), font, option, 333, TextLineLayout::kStretch, 5000);
  EXPECT_EQ(layout.Length(), line.size());
  EXPECT_EQ(layout.RowStarts(), WholeRowStarts(line, font, 333));
  // An edit in the middle of the line: the text read after it is the new one.
  const qsizetype at = model.Text().LineStart(1) + 15000;
  model.Insert(at, u"INSERTED WORDS "_qs);
  QString edited = line;
  edited.insert(15000, u"INSERTED WORDS "_qs);
  layout.ReplaceText(TextLineSource(model.Text(), 1), 15000);
  EXPECT_EQ(layout.RowStarts(), WholeRowStarts(edited, font, 333));
  // A right-to-left line says so, from its first strong character even far in.
  EXPECT_FALSE(layout.RightToLeft());
  TextLineLayout rtl(Repeat(u"1 "_qs, 5000) + u"\x05E9\x05DC\x05D5\x05DD abc"_qs, font, option, 333);
  EXPECT_TRUE(rtl.RightToLeft());
}

// A view of a given size with a text, shown offscreen and focused.
struct View {
  explicit View(const QString& text, int width = 300, int height = 200) {
    view.resize(width, height);
    view.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    // As a file of these characters would load: its first line end is the usual one.
    view.Model().SetText(TextCodec::SplitText(text));
    view.show();
    view.activateWindow();
    view.setFocus();
    QApplication::processEvents();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(&view, key, mods);
  }
  void Type(const QString& text) {
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(&view, &press);
    }
  }
  QString Text() const { return view.Model().Text().Text(); }
  QByteArray Bytes() const { return view.Model().Text().Encode(TextFormat{}); }
  TextEditView view;
};

TEST(TextEditView, KeysMoveTheCaretAndSelectWithShift) {
  struct Case {
    const char* name;
    QString text;
    qsizetype from;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    qsizetype caret, anchor;
  };
  const QString two = u"alpha beta\ngamma delta"_qs;
  const std::vector<Case> cases = {
      {"right", two, 0, Qt::Key_Right, Qt::NoModifier, 1, 1},
      {"right over a line end", two, 10, Qt::Key_Right, Qt::NoModifier, 11, 11},
      {"left over a line end", two, 11, Qt::Key_Left, Qt::NoModifier, 10, 10},
      {"shift right selects", two, 2, Qt::Key_Right, Qt::ShiftModifier, 3, 2},
      {"word right", two, 0, Qt::Key_Right, Qt::ControlModifier, 6, 6},
      {"word left", two, 8, Qt::Key_Left, Qt::ControlModifier, 6, 6},
      {"end of line", two, 2, Qt::Key_End, Qt::NoModifier, 10, 10},
      {"home", two, 14, Qt::Key_Home, Qt::NoModifier, 11, 11},
      {"down keeps the column", two, 3, Qt::Key_Down, Qt::NoModifier, 14, 14},
      {"up keeps the column", two, 14, Qt::Key_Up, Qt::NoModifier, 3, 3},
      {"end of the text", two, 0, Qt::Key_End, Qt::ControlModifier, 22, 22},
      {"start of the text, selecting", two, 15, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, 0, 15},
      {"an emoji is one step", u"a\xD83C\xDFB5" "b"_qs, 1, Qt::Key_Right, Qt::NoModifier, 3, 3},
      {"an accent goes with its letter", u"e\x0301x"_qs, 0, Qt::Key_Right, Qt::NoModifier, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    View v(c.text);
    v.view.SetCursorPosition(c.from);
    v.Key(c.key, c.mods);
    EXPECT_EQ(v.view.CursorPosition(), c.caret);
    EXPECT_EQ(v.view.Anchor(), c.anchor);
  }
}

TEST(TextEditView, ArrowsStepThroughMixedLinesAsQtLaysThemOut) {
  const std::vector<QString> lines = {
      u"abc \x05D0\x05D1\x05D2 def"_qs,                   // a right-to-left run in a left-to-right line
      u"\x05E9\x05DC\x05D5\x05DD abc \x05D0\x05D1"_qs,  // a right-to-left line with a left-to-right run
  };
  for (const QString& line : lines) {
    View v(line + u"\nnext"_qs, 600);
    QTextLayout whole(line, v.view.font());
    whole.beginLayout();
    whole.createLine().setLineWidth(10000);
    whole.endLayout();
    for (int column = 0; column <= line.size(); ++column) {
      for (bool right : {true, false}) {
        const int want = right ? whole.rightCursorPosition(column) : whole.leftCursorPosition(column);
        if (want == column) continue;  // the visual end of the line: the next or previous line
        SCOPED_TRACE(std::to_string(column) + (right ? " right" : " left"));
        v.view.SetCursorPosition(column);
        v.Key(right ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_EQ(v.view.CursorPosition(), want);
      }
    }
  }
}

// A line that begins with a right-to-left letter reads from the right edge, as in the widget's
// documents; its neighbours stay at the left.
TEST(TextEditView, ARightToLeftLineStartsAtTheRightEdge) {
  View v(u"\x05E9\x05DC\x05D5\x05DD abc\nabc"_qs, 600);
  const int half = v.view.viewport()->width() / 2;
  v.view.SetCursorPosition(0);
  EXPECT_GT(v.view.CursorRect().x(), half);
  v.view.SetCursorPosition(9);  // the start of "abc" on the next line
  EXPECT_LT(v.view.CursorRect().x(), half);
}

TEST(TextEditView, PaintsWithThePalettesColoursAndKeepsToTabStops) {
  View v(u"\tx"_qs, 300, 80);
  QPalette dark = v.view.palette();
  dark.setColor(QPalette::Base, QColor(20, 20, 20));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Highlight, QColor(0, 90, 200));
  v.view.setPalette(dark);
  v.view.SetTabStopDistance(100);
  v.view.SetCursorPosition(1);
  // The tab reaches the tab stop: the letter after it starts there.
  EXPECT_NEAR(v.view.CursorRect().x() - 4, 100, 1);
  v.view.SelectAll();
  const QImage shot = v.view.viewport()->grab().toImage();
  // In the view's own units, whatever the screen's scale.
  auto at = [&](int x, int y) {
    return shot.pixelColor(static_cast<int>(x * shot.devicePixelRatio()), static_cast<int>(y * shot.devicePixelRatio()));
  };
  const int row = v.view.CursorRect().center().y();
  EXPECT_EQ(at(v.view.viewport()->width() - 5, v.view.viewport()->height() - 5), QColor(20, 20, 20));
  EXPECT_EQ(at(50, row), QColor(0, 90, 200));  // the selected tab
  bool lightText = false;
  for (int x = 104; x < 120; ++x)
    for (int y = 0; y < v.view.CursorRect().height(); ++y) lightText = lightText || at(x, y).lightness() > 150;
  EXPECT_TRUE(lightText);
}

TEST(TextEditView, WithoutWrappingALineIsOneRowAndScrollsSideways) {
  const QString line = Repeat(u"wide "_qs, 200);
  View v(line + u"\nshort"_qs, 200, 120);
  v.view.SetWordWrap(false);
  v.Key(Qt::Key_End);
  EXPECT_EQ(v.view.CursorPosition(), line.size());
  EXPECT_GT(v.view.horizontalScrollBar()->value(), 0);
  EXPECT_TRUE(v.view.viewport()->rect().contains(v.view.CursorRect().center()));
  v.Key(Qt::Key_Down);
  EXPECT_EQ(v.view.Model().Text().LineOf(v.view.CursorPosition()), 1);
  v.Key(Qt::Key_Home);
  EXPECT_EQ(v.view.horizontalScrollBar()->value(), 0);
}

TEST(TextEditView, UpAndDownGoRowByRowThroughAWrappedLine) {
  const QString line = Repeat(u"abcd "_qs, 400);
  View v(line + u"\nend"_qs, 200, 150);
  v.view.SetCursorPosition(2);
  qsizetype last = v.view.CursorPosition();
  int presses = 0;
  while (v.view.Model().Text().LineOf(v.view.CursorPosition()) == 0 && presses < 1000) {
    v.Key(Qt::Key_Down);
    ++presses;
    ASSERT_GT(v.view.CursorPosition(), last);
    last = v.view.CursorPosition();
  }
  // One press a row of the wrapped line, then the next line.
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  TextLineLayout whole(line, v.view.font(), option, v.view.viewport()->width() - 8);
  EXPECT_EQ(presses, whole.Rows());
  EXPECT_EQ(v.view.CursorPosition(), line.size() + 1 + 2);
  // The caret is on screen all the way.
  EXPECT_TRUE(v.view.viewport()->rect().contains(v.view.CursorRect().center()));
}

TEST(TextEditView, TypingErasingAndNewLinesAreEditsOfTheModelInUndoSteps) {
  View v(u"ab\ncd"_qs);
  v.view.SetCursorPosition(2);
  v.Type(u"xyz"_qs);
  EXPECT_EQ(v.Text(), u"abxyz\ncd");
  v.Key(Qt::Key_Backspace, Qt::NoModifier, 2);
  EXPECT_EQ(v.Text(), u"abx\ncd");
  v.Key(Qt::Key_Return);
  EXPECT_EQ(v.Bytes(), QByteArray("abx\n\ncd"));  // the usual line end
  v.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v.Text(), u"abx\ncd");
  v.Key(Qt::Key_Z, Qt::ControlModifier);  // both backspaces at once
  EXPECT_EQ(v.Text(), u"abxyz\ncd");
  v.Key(Qt::Key_Z, Qt::ControlModifier);  // the three letters typed
  EXPECT_EQ(v.Text(), u"ab\ncd");
  EXPECT_EQ(v.view.CursorPosition(), 2);
  EXPECT_TRUE(v.view.Model().IsClean());
  v.Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(v.Text(), u"abxyz\ncd");
  // Tab types a tab, and the editor keeps the focus.
  QLineEdit next;
  next.setParent(&v.view, Qt::Widget);
  next.show();
  v.view.SetCursorPosition(0);
  v.Key(Qt::Key_Tab);
  EXPECT_EQ(v.Text(), u"\tabxyz\ncd");
  EXPECT_TRUE(v.view.hasFocus());
  v.Key(Qt::Key_Backspace);
  // Typing where the last typing stopped goes on in its step, wherever the caret went between.
  v.view.SetCursorPosition(5);
  v.Type(u"!"_qs);
  v.view.SetCursorPosition(0);
  v.view.SetCursorPosition(6);
  v.Type(u"?"_qs);
  v.view.SetCursorPosition(0);
  v.Type(u"<"_qs);
  v.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v.Text(), u"abxyz!?\ncd");
  v.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v.Text(), u"abxyz\ncd");
  // Delete at a line's end joins the next line; typing over a selection replaces it.
  v.view.SetCursorPosition(5);
  v.Key(Qt::Key_Delete);
  EXPECT_EQ(v.Text(), u"abxyzcd");
  v.view.SetCursorPosition(0);
  v.Key(Qt::Key_Right, Qt::ShiftModifier, 3);
  v.Type(u"Q"_qs);
  EXPECT_EQ(v.Text(), u"Qyzcd");
}

const QString kInsertControl = u"Insert Unicode control character"_qs;

TEST(TextEditView, TheContextMenuOffersWhatCanBeDoneNow) {
  struct Case {
    const char* name;
    bool select, edit, clipboard;
    QStringList enabled;
  };
  const std::vector<Case> cases = {
      {"nothing done, nothing selected", false, false, false, {u"Select All"_qs, kInsertControl}},
      {"a selection", true, false, false, {u"Cu&t"_qs, u"&Copy"_qs, u"Delete"_qs, u"Select All"_qs, kInsertControl}},
      {"an edit, text on the clipboard", false, true, true,
       {u"&Undo"_qs, u"&Paste"_qs, u"Select All"_qs, kInsertControl}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    View v(u"some text"_qs);
    QApplication::clipboard()->clear();
    if (c.clipboard) QApplication::clipboard()->setText(u"pasted"_qs);
    if (c.edit) v.Type(u"x"_qs);
    if (c.select) v.Key(Qt::Key_Right, Qt::ShiftModifier, 4);
    std::unique_ptr<QMenu> menu(v.view.CreateContextMenu());
    QStringList all, enabled;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      all << a->text();
      if (a->isEnabled()) enabled << a->text();
    }
    EXPECT_EQ(all, (QStringList{u"&Undo"_qs, u"&Redo"_qs, u"Cu&t"_qs, u"&Copy"_qs, u"&Paste"_qs, u"Delete"_qs,
                                u"Select All"_qs, kInsertControl}));
    EXPECT_EQ(enabled, c.enabled);
  }
}

TEST(TextEditView, TheContextMenuInsertsUnicodeControlCharactersInQtsWords) {
  View v(u"abc def"_qs);
  v.Key(Qt::Key_Right, Qt::NoModifier, 4);
  v.Key(Qt::Key_Right, Qt::ShiftModifier, 3);
  std::unique_ptr<QMenu> menu(v.view.CreateContextMenu());
  QMenu* controls = menu->actions().constLast()->menu();
  ASSERT_NE(controls, nullptr);
  QStringList names;
  for (QAction* a : controls->actions()) names << a->text();
  EXPECT_EQ(names.size(), 14);
  EXPECT_EQ(names.first(), u"LRM Left-to-right mark"_qs);
  EXPECT_EQ(names.last(), u"PDI Pop directional isolate"_qs);
  // It takes the place of the selection, one undo step.
  QAction* rlm = controls->actions().at(1);
  rlm->trigger();
  EXPECT_EQ(v.view.Model().Text().Text(0, v.view.Model().Text().Length()), u"abc \x200F"_qs);
  EXPECT_EQ(v.view.CursorPosition(), 5);
  v.view.Undo();
  EXPECT_EQ(v.view.Model().Text().Text(0, v.view.Model().Text().Length()), u"abc def"_qs);
  // Not while the text cannot be changed.
  v.view.SetReadOnly(true);
  std::unique_ptr<QMenu> readOnly(v.view.CreateContextMenu());
  for (QAction* a : readOnly->actions()) EXPECT_EQ(a->menu(), nullptr) << a->text().toStdString();
  // In the user's language, from Qt's own catalogue.
  QTranslator german;
  ASSERT_TRUE(german.load(u"qtbase_de"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  QCoreApplication::installTranslator(&german);
  v.view.SetReadOnly(false);
  std::unique_ptr<QMenu> translated(v.view.CreateContextMenu());
  QCoreApplication::removeTranslator(&german);
  QMenu* deutsch = translated->actions().constLast()->menu();
  ASSERT_NE(deutsch, nullptr);
  EXPECT_EQ(deutsch->title(), u"Unicode-Kontrollzeichen einf\x00FCgen"_qs);
}

TEST(TextEditView, WatchersHearTheCaretMoveUntilTheyAreGone) {
  View v(u"abc"_qs);
  int moves = 0;
  auto owner = std::make_unique<QObject>();
  v.view.WatchCursor(owner.get(), [&] { ++moves; });
  v.Key(Qt::Key_Right);
  v.Key(Qt::Key_Right, Qt::ShiftModifier);
  v.Type(u"x"_qs);
  EXPECT_EQ(moves, 3);
  owner.reset();
  v.Key(Qt::Key_Left);
  EXPECT_EQ(moves, 3);
}

TEST(TextEditView, PastedLineBreaksTakeTheUsualLineEndAndCopyGivesLineFeeds) {
  View v(u"one\r\ntwo"_qs);
  QApplication::clipboard()->setText(u"a\rb\nc\r\nd"_qs);
  v.view.SetCursorPosition(3);
  v.Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(v.Bytes(), QByteArray("onea\r\nb\r\nc\r\nd\r\ntwo"));
  v.view.SetCursorPosition(0);
  v.Key(Qt::Key_Down, Qt::ShiftModifier);
  v.Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), u"onea\n");
  v.Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(v.Text(), u"b\nc\nd\ntwo");
}

TEST(TextEditView, InputMethodsComposeAtTheCaretAndCommitAsTyping) {
  View v(u"ab"_qs);
  v.view.SetCursorPosition(1);
  QInputMethodEvent compose(u"\x3042"_qs, {});
  QApplication::sendEvent(&v.view, &compose);
  EXPECT_EQ(v.Text(), u"ab");  // composing types nothing yet
  QInputMethodEvent commit;
  commit.setCommitString(u"\x65E5\x672C"_qs);
  QApplication::sendEvent(&v.view, &commit);
  EXPECT_EQ(v.Text(), u"a\x65E5\x672C" "b"_qs);
  EXPECT_EQ(v.view.CursorPosition(), 3);
  EXPECT_EQ(v.view.inputMethodQuery(Qt::ImSurroundingText).toString(), v.Text());
  EXPECT_EQ(v.view.inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
  EXPECT_EQ(v.view.inputMethodQuery(Qt::ImCursorRectangle).toRect(), v.view.CursorRect());
}

TEST(TextEditView, InputMethodsAreGivenTheTextAroundTheCaretOfALongLine) {
  const QString line = RandomWords(100000);
  View v(u"first\n"_qs + line);
  const qsizetype caret = 6 + 60000;
  v.view.SetCursorPosition(caret - 5);
  v.view.SetCursorPosition(caret, true);
  const QString around = v.view.inputMethodQuery(Qt::ImSurroundingText).toString();
  const int at = v.view.inputMethodQuery(Qt::ImCursorPosition).toInt();
  const int anchor = v.view.inputMethodQuery(Qt::ImAnchorPosition).toInt();
  // Not the whole line, but enough of it either side, and the places index into it.
  EXPECT_LT(around.size(), line.size());
  EXPECT_GE(at, 1000);
  EXPECT_GE(around.size() - at, 1000);
  EXPECT_EQ(around.mid(at - 20, 40), line.mid(60000 - 20, 40));
  EXPECT_EQ(at - anchor, 5);
  // A commit that replaces the two characters before the caret, as input methods correct words.
  v.view.SetCursorPosition(caret);
  QInputMethodEvent fix;
  fix.setCommitString(u"XY"_qs, -2, 2);
  QApplication::sendEvent(&v.view, &fix);
  EXPECT_EQ(v.view.Model().Text().Text(caret - 2, 2), u"XY"_qs);
  EXPECT_EQ(v.view.Model().Text().LineLength(1), line.size());
}

TEST(TextEditView, ReadOnlyTextMovesAndCopiesButNeverChanges) {
  View v(u"keep me"_qs);
  v.view.SetReadOnly(true);
  v.Type(u"x"_qs);
  v.Key(Qt::Key_Backspace);
  v.Key(Qt::Key_Return);
  v.Key(Qt::Key_A, Qt::ControlModifier);
  v.Key(Qt::Key_X, Qt::ControlModifier);
  QInputMethodEvent commit;
  commit.setCommitString(u"y"_qs);
  QApplication::sendEvent(&v.view, &commit);
  EXPECT_EQ(v.Text(), u"keep me");
  EXPECT_EQ(v.view.SelectedText(), u"keep me");
  std::unique_ptr<QMenu> menu(v.view.CreateContextMenu());
  QStringList enabled;
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && a->isEnabled()) enabled << a->text();
  EXPECT_EQ(enabled, (QStringList{u"&Copy"_qs, u"Select All"_qs}));
}

TEST(TextEditView, TheMouseSetsTheCaretAndDoubleAndTripleClicksSelect) {
  View v(u"first line\nsecond words here"_qs);
  QWidget* vp = v.view.viewport();
  // A click in the second row, at the left edge.
  const QPoint second(2, static_cast<int>(v.view.CursorRect().height() * 1.5));
  QTest::mouseClick(vp, Qt::LeftButton, {}, second);
  EXPECT_EQ(v.view.CursorPosition(), 11);
  const QPoint word(v.view.CursorRect().x() + 3, second.y());
  QTest::mouseDClick(vp, Qt::LeftButton, {}, word);
  EXPECT_EQ(v.view.SelectedText(), u"second");
  QTest::mousePress(vp, Qt::LeftButton, {}, word);
  QTest::mouseRelease(vp, Qt::LeftButton, {}, word);
  EXPECT_EQ(v.view.SelectedText(), u"second words here");
  // A file dragged over the text is refused, text is taken where it is dropped.
  for (bool file : {true, false}) {
    QMimeData data;
    if (file) data.setUrls({QUrl::fromLocalFile(u"/tmp/notes.txt"_qs)});
    data.setText(file ? u"/tmp/notes.txt"_qs : u"dropped "_qs);
    QDragEnterEvent enter(second, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &enter);
    EXPECT_EQ(enter.isAccepted(), !file);
    QDropEvent drop(second, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &drop);
  }
  EXPECT_EQ(v.Text(), u"first line\ndropped second words here");
}

TEST(TextEditView, AScreenReadersLineIsTheRowOnScreen) {
  // Rows of 20 characters: "one two three four " wraps before "five".
  View v(u"one two three four five six seven eight nine\nshort\n\nlast"_qs, 20 * 8 + 8 + 4, 300);
  QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(&v.view)->textInterface();
  ASSERT_NE(t, nullptr);
  // Every row as the view lays it out, read by offsets from the start: each row is the text
  // from where it starts to where the next one starts, the last of a line with its end.
  QStringList rows;
  for (int at = 0, start = 0, end = 0; at < t->characterCount(); at = end) {
    rows << t->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
    ASSERT_EQ(start, at);
    ASSERT_GT(end, start);
  }
  // The first line's rows are those QTextLayout gives it at the view's width.
  const QString first = u"one two three four five six seven eight nine"_qs;
  const std::vector<qsizetype> starts = WholeRowStarts(first, v.view.font(), v.view.viewport()->width() - 8);
  ASSERT_GT(starts.size(), 2u);
  for (std::size_t r = 0; r < starts.size(); ++r) {
    const qsizetype to = r + 1 < starts.size() ? starts[r + 1] : first.size() + 1;
    EXPECT_EQ(rows.at(static_cast<int>(r)), (first + u'\n').mid(starts[r], to - starts[r]));
  }
  EXPECT_EQ(rows.join(QString()), u"one two three four five six seven eight nine\nshort\n\nlast"_qs);
  EXPECT_EQ(rows.at(rows.size() - 3), u"short\n"_qs);
  EXPECT_EQ(rows.at(rows.size() - 2), u"\n"_qs);
  // The caret's row on screen is the row read there, a row down the next one.
  v.view.SetCursorPosition(0);
  v.Key(Qt::Key_Down);
  int start = -1, end = -1;
  EXPECT_EQ(t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &start, &end), rows.at(1));
  EXPECT_EQ(t->textBeforeOffset(t->cursorPosition(), QAccessible::LineBoundary, &start, &end), rows.at(0));
  EXPECT_EQ(t->textAfterOffset(t->cursorPosition(), QAccessible::LineBoundary, &start, &end), rows.at(2));
  // A paragraph is still the whole line.
  EXPECT_EQ(t->textAtOffset(3, QAccessible::ParagraphBoundary, &start, &end),
            u"one two three four five six seven eight nine\n"_qs);
  // The row is found by where it shows: its first character is where the caret goes with Home.
  for (int at : {0, 21, 30}) {
    SCOPED_TRACE(at);
    v.view.SetCursorPosition(at);
    v.Key(Qt::Key_Home);
    t->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, v.view.CursorPosition());
  }
}

TEST(TextEditView, TypingGoesOnInOnePieceOfTheModel) {
  // The view reads the lines it shows from the model and holds no snapshot of it: one would make
  // each key a piece (and a block) of its own, and every edit copy the list of them.
  View v(u"a line\nand a long one: "_qs + Repeat(u"words "_qs, 20000));
  v.Key(Qt::Key_End, Qt::ControlModifier);
  const qsizetype before = v.view.Model().Text().PieceCount();
  v.Type(Repeat(u"x"_qs, 200));
  EXPECT_LE(v.view.Model().Text().PieceCount(), before + 1);
  v.Key(Qt::Key_Home);
  v.Type(u"yy"_qs);
  EXPECT_LE(v.view.Model().Text().PieceCount(), before + 4);
}

TEST(TextEditView, LinesLaidOutBeforeAnEditAboveThemReadTheirOwnTextAfterIt) {
  View v(u"first line\nsecond words here\nthird one"_qs);
  v.view.viewport()->repaint();  // every line laid out
  for (const QString& typed : {u"new\nlines\n"_qs, u"x"_qs}) {
    SCOPED_TRACE(typed.toStdString());
    v.view.SetCursorPosition(0);
    v.Type(typed);
    v.view.viewport()->repaint();
    const QString text = v.Text();
    const qsizetype third = text.indexOf(u"third"_qs);
    const auto [start, end] = v.view.RowAround(third + 2);
    EXPECT_EQ(text.mid(start, end - start), u"third one"_qs);
    v.view.SetCursorPosition(third + 2);
    v.Key(Qt::Key_End);
    EXPECT_EQ(v.view.CursorPosition(), text.size());
    v.Key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(v.view.CursorPosition(), text.size() - 3);
  }
}

TEST(TextEditView, AScreenReadersWordsAndCharactersInALongLineAreTheLinesOwn) {
  const QString line = RandomWords(100000);
  View v(line);
  QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(&v.view)->textInterface();
  ASSERT_NE(t, nullptr);
  // As QTextBoundaryFinder finds them in the whole line.
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, line);
  for (int at : {3, 50001, 99990}) {
    SCOPED_TRACE(at);
    words.setPosition(at);
    const qsizetype from = words.isAtBoundary() ? at : words.toPreviousBoundary();
    words.setPosition(at);
    const qsizetype to = words.toNextBoundary();
    int start = -1, end = -1;
    EXPECT_EQ(t->textAtOffset(at, QAccessible::WordBoundary, &start, &end), line.mid(from, to - from));
    EXPECT_EQ(start, from);
    EXPECT_EQ(end, to);
    EXPECT_EQ(t->textAtOffset(at, QAccessible::CharBoundary, &start, &end), line.mid(at, 1));
  }
}

TEST(TextEditView, EndOfAMegabyteLineIsReachedAndShown) {
  const QString line = Repeat(u"word "_qs, 200000);
  View v(line, 640, 400);
  v.Key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(v.view.CursorPosition(), line.size());
  EXPECT_TRUE(v.view.viewport()->rect().contains(v.view.CursorRect().center()));
  v.Type(u"!"_qs);
  EXPECT_EQ(v.view.Model().Text().LineLength(0), line.size() + 1);
  v.Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(v.view.FirstVisibleLine(), 0);
  EXPECT_TRUE(v.view.viewport()->rect().contains(v.view.CursorRect().center()));
}

TEST(TextEditView, AScreenReaderReadsTheTextCaretAndSelectionAndEditsThroughIt) {
  View v(u"one two\nthree"_qs);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&v.view);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::EditableText);
  EXPECT_TRUE(a->state().editable);
  EXPECT_TRUE(a->state().multiLine);
  QAccessibleTextInterface* t = a->textInterface();
  ASSERT_NE(t, nullptr);
  ASSERT_NE(a->editableTextInterface(), nullptr);
  EXPECT_EQ(t->characterCount(), 13);
  EXPECT_EQ(t->text(0, -1), u"one two\nthree");
  EXPECT_EQ(a->text(QAccessible::Value), u"one two\nthree");

  struct At {
    int offset;
    QAccessible::TextBoundaryType type;
    QString text;
    int start, end;
  };
  const std::vector<At> table = {
      {5, QAccessible::CharBoundary, u"w"_qs, 5, 6},
      {5, QAccessible::WordBoundary, u"two"_qs, 4, 7},
      {7, QAccessible::CharBoundary, u"\n"_qs, 7, 8},  // a line end is one character
      {2, QAccessible::LineBoundary, u"one two\n"_qs, 0, 8},
      {10, QAccessible::LineBoundary, u"three"_qs, 8, 13},
      {3, QAccessible::NoBoundary, u"one two\nthree"_qs, 0, 13},
  };
  for (const At& at : table) {
    SCOPED_TRACE(at.offset);
    int start = -1, end = -1;
    EXPECT_EQ(t->textAtOffset(at.offset, at.type, &start, &end), at.text);
    EXPECT_EQ(start, at.start);
    EXPECT_EQ(end, at.end);
  }
  int start = -1, end = -1;
  EXPECT_EQ(t->textAfterOffset(1, QAccessible::WordBoundary, &start, &end), u" ");
  EXPECT_EQ(t->textBeforeOffset(9, QAccessible::LineBoundary, &start, &end), u"one two\n");

  t->setSelection(0, 4, 7);
  EXPECT_EQ(v.view.SelectedText(), u"two");
  EXPECT_EQ(t->selectionCount(), 1);
  t->selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(4, 7));
  EXPECT_EQ(t->cursorPosition(), 7);

  a->editableTextInterface()->replaceText(4, 7, u"2"_qs);
  v.Key(Qt::Key_Backspace);
  EXPECT_EQ(v.Text(), u"one \nthree");
  a->editableTextInterface()->deleteText(0, 2);
  EXPECT_EQ(v.Text(), u"e \nthree");
  v.view.SetReadOnly(true);
  EXPECT_TRUE(a->state().readOnly);
  a->editableTextInterface()->insertText(0, u"no"_qs);
  EXPECT_EQ(v.Text(), u"e \nthree");
}

}  // namespace

namespace {

TEST(TextEditView, ALoadShownAsItComesInCanBeGivenUpLeavingTheTextAsItWas) {
  View v(u"first\nsecond\nthird"_qs, 300, 60);
  v.view.SetCursorPosition(8);
  v.Type(u"XY"_qs);
  v.Key(Qt::Key_Down);
  const TextEditView::Place place = v.view.CurrentPlace();
  const QString before = v.Text();

  // Whoever follows the view's text (the title's mark, say) follows the model it shows.
  struct Follower : TextModelListener {
    std::vector<bool> clean;
    int resets = 0, changes = 0;
    void OnTextChanged(const TextChange&) override { ++changes; }
    void OnTextReset() override { ++resets; }
    void OnCleanChanged(bool c) override { clean.push_back(c); }
  } follower;
  v.view.AddTextListener(&follower);

  // A load: a model of its own, filled a chunk at a time, shown read-only.
  std::unique_ptr<TextModel> previous = v.view.SwapModel(std::make_unique<TextModel>());
  v.view.SetReadOnly(true);
  for (int i = 0; i < 3; ++i) {
    v.view.Model().AppendLoaded(TextCodec::SplitText(u"chunk\n"_qs));
    QApplication::processEvents();
    EXPECT_EQ(v.view.Model().Text().LineCount(), i + 2);
  }
  v.Type(u"no"_qs);
  EXPECT_EQ(v.Text(), u"chunk\nchunk\nchunk\n");

  // Given up: the text before comes back with its undo steps, its unsaved state and its place.
  v.view.SwapModel(std::move(previous));
  v.view.RestorePlace(place);
  v.view.SetReadOnly(false);
  EXPECT_EQ(v.Text(), before);
  EXPECT_FALSE(v.view.Model().IsClean());
  EXPECT_EQ(v.view.CursorPosition(), place.caret);
  v.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v.Text(), u"first\nsecond\nthird");
  EXPECT_TRUE(v.view.Model().IsClean());
  // Told of the new text and of the old one coming back, of each chunk, and of the saved state
  // each time: clean while loading, not clean when the edited text came back, clean once undone.
  EXPECT_EQ(follower.resets, 2);
  EXPECT_EQ(follower.changes, 3 + 1);
  EXPECT_EQ(follower.clean, (std::vector<bool>{true, false, true}));
  v.view.RemoveTextListener(&follower);
  previous = v.view.SwapModel(nullptr);
  EXPECT_EQ(follower.resets, 2);
}

}  // namespace
