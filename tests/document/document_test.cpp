// The program's document and view: open, edit and save byte for byte, the modified flag, the
// save prompt, the view's styles and editing commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include "framework/core/CArchive.h"
#include "framework/core/CFile.h"
#include "DocTestSupport.h"
#include "textview/TextEditView.h"
#include "framework/core/afxres.h"

namespace {

QByteArray B(const char* s, qsizetype n = -1) { return n < 0 ? QByteArray(s) : QByteArray(s, n); }

// Types text the way a keyboard does, one key event per character (any character).
void TypeAtEnd(TextEditView* e, const QString& text) {
  e->SetCursorPosition(e->Model().Text().Length());
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(e, &press);
  }
}

// ---- open and save, byte for byte -----------------------------------------------------------

TEST(DocumentFiles, OpenedFilesSaveBackByteForByte) {
  QByteArray all;
  for (int i = 0; i < 256; ++i) all.append(static_cast<char>(i));
  QByteArray oneMegLine(1 << 20, 'x');
  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"report with CR LF", B("Scale: C D E F G A B\r\n\r\nMajor: C F G\r\n")},
      {"LF only", B("one\ntwo\n")},
      {"lone CR and mixed", B("a\rb\r\nc\nd\n\r")},
      {"no final line end", B("x\r\ny")},
      {"empty", B("")},
      {"NUL bytes", B("\0a\0\r\n\0", 6)},
      {"every byte value", all},
      {"invalid UTF-8", B("caf\xE9 \xC0\x80 \xED\xA0\x80\r\n")},
      {"UTF-8 with BOM", B("\xEF\xBB\xBFnot\xC2\xA0plain\xE2\x80\xA8text\xE2\x80\xA9more\xEF\xB7\x90\n")},
      {"UTF-16 with BOM", B("\xFF\xFEh\0i\0\r\0\n\0", 10)},
      {"one 1 MB line", oneMegLine + "\n" + oneMegLine},
      {"spaces and tabs", B("  \t x \t\r\n\t")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocHarness h;
    WriteFile(h.P("in"), c.bytes);
    ASSERT_TRUE(h.doc()->OnOpenDocument(h.Path("in").toUtf8()));
    EXPECT_FALSE(h.doc()->IsModified());
    EXPECT_EQ(h.view()->GetTextBytes(), c.bytes);
    ASSERT_TRUE(h.doc()->OnSaveDocument(h.Path("out").toUtf8()));
    EXPECT_EQ(ReadFile(h.P("out")), c.bytes);
    EXPECT_TRUE(h.messages().texts.empty());
  }
}

TEST(DocumentFiles, NewLinesTakeTheDocumentsUsualLineEnd) {
  struct Case {
    const char* name;
    QByteArray before;
    QByteArray after;  // after typing "x", Enter, "y" at the end
  } cases[] = {
      {"LF file", B("a\nb"), B("a\nbx\ny")},
      {"CR LF file", B("a\r\nb"), B("a\r\nbx\r\ny")},
      {"CR file", B("a\rb"), B("a\rbx\ry")},
      {"mixed: the first end wins", B("a\nb\r\nc"), B("a\nb\r\ncx\ny")},
      {"no line end yet: CR LF", B("a"), B("ax\r\ny")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocHarness h;
    WriteFile(h.P("f"), c.before);
    ASSERT_TRUE(h.doc()->OnOpenDocument(h.Path("f").toUtf8()));
    TypeAtEnd(h.edit(), "x");
    QTest::keyClick(h.edit(), Qt::Key_Return);
    QTest::keyClick(h.edit(), Qt::Key_Y);
    EXPECT_TRUE(h.doc()->IsModified());
    ASSERT_TRUE(h.doc()->OnSaveDocument(h.Path("f").toUtf8()));
    EXPECT_EQ(ReadFile(h.P("f")), c.after);
  }
}

// A report replacing the whole text brings its own line ends: lines typed next take the new
// text's usual end, so a saved report does not mix them. Undo brings the old text back with its
// own usual end, byte for byte; Redo the new.
TEST(DocumentFiles, ReplacedTextBringsItsUsualLineEndAndUndoTakesItBack) {
  struct Case {
    const char* name;
    QByteArray file;
    QByteArray replacement;
    QByteArray typed;  // after typing "x", Enter, "y" at the end of the replacement
  } cases[] = {
      {"report over an LF file", B("a\nb\n"), B("Scale: C D E\r\nMajor: C\r\n"), B("Scale: C D E\r\nMajor: C\r\nx\r\ny")},
      {"LF text over a CR LF file", B("a\r\nb"), B("p\nq"), B("p\nqx\ny")},
      {"text without a line end keeps the file's", B("a\nb"), B("one line"), B("one linex\ny")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocHarness h;
    WriteFile(h.P("f"), c.file);
    ASSERT_TRUE(h.doc()->OnOpenDocument(h.Path("f").toUtf8()));
    h.view()->ReplaceAllText(c.replacement);
    TypeAtEnd(h.edit(), "x");
    QTest::keyClick(h.edit(), Qt::Key_Return);
    QTest::keyClick(h.edit(), Qt::Key_Y);
    EXPECT_EQ(h.view()->GetTextBytes(), c.typed);

    // Back to the file as it was, then forward to the replacement.
    DocHarness u;
    WriteFile(u.P("f"), c.file);
    ASSERT_TRUE(u.doc()->OnOpenDocument(u.Path("f").toUtf8()));
    u.view()->ReplaceAllText(c.replacement);
    u.edit()->Undo();
    EXPECT_EQ(u.view()->GetTextBytes(), c.file);
    u.edit()->Redo();
    EXPECT_EQ(u.view()->GetTextBytes(), c.replacement);
    u.edit()->Undo();
    TypeAtEnd(u.edit(), "x");
    QTest::keyClick(u.edit(), Qt::Key_Return);
    const QByteArray usual = c.file.contains("\r\n") ? B("\r\n") : B("\n");
    EXPECT_EQ(u.view()->GetTextBytes(), c.file + "x" + usual);
  }
}

TEST(DocumentFiles, EditsKeepTheLineEndsOfLinesAroundThem) {
  DocHarness h;
  WriteFile(h.P("f"), B("one\r\ntwo\nthree\rfour"));
  ASSERT_TRUE(h.doc()->OnOpenDocument(h.Path("f").toUtf8()));
  TextEditView* e = h.edit();
  // Split "two" in the middle (Shift+Enter too makes a real new line), join "three" and
  // "four", and paste two lines.
  e->SetCursorPosition(e->Model().Text().OffsetOf(1, 1));
  QTest::keyClick(e, Qt::Key_Return, Qt::ShiftModifier);
  e->SetCursorPosition(e->Model().Text().OffsetOf(3, 5));
  QTest::keyClick(e, Qt::Key_Delete);
  QApplication::clipboard()->setText("P\nQ");
  e->SetCursorPosition(0);
  e->Paste();
  ASSERT_TRUE(h.doc()->OnSaveDocument(h.Path("f").toUtf8()));
  // The pasted and typed breaks are CR LF (the usual end); the others stay as they were.
  EXPECT_EQ(ReadFile(h.P("f")), B("P\r\nQone\r\nt\r\nwo\nthreefour"));
  // Undo every edit: the file's bytes are back.
  while (e->Model().CanUndo()) e->Undo();
  EXPECT_EQ(h.view()->GetTextBytes(), B("one\r\ntwo\nthree\rfour"));
}

TEST(DocumentFiles, ALongLineStaysOneLineThroughEdits) {
  // None of the editor's own ways of holding a long line may show in the file or on the
  // clipboard; the places checked are where pieces of 4096 letters would meet.
  DocHarness h;
  QByteArray line(100000, 'm');
  WriteFile(h.P("f"), line + "\nend");
  ASSERT_TRUE(h.doc()->OnOpenDocument(h.Path("f").toUtf8()));
  TextEditView* e = h.edit();
  ASSERT_EQ(e->Model().Text().LineCount(), 2);

  // Delete and Backspace around such a place each remove a letter.
  e->SetCursorPosition(4096);
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClick(e, Qt::Key_Backspace);
  EXPECT_EQ(h.view()->GetTextBytes(), QByteArray(99998, 'm') + "\nend");

  // Copy gives one line.
  e->SelectAll();
  e->Copy();
  EXPECT_EQ(QApplication::clipboard()->text(), QString(99998, u'm') + "\nend");

  // Replace a selection of ten letters, then undo: the same bytes as before.
  e->SetCursorPosition(8192 - 5);
  e->SetCursorPosition(8192 + 5, true);
  QTest::keyClicks(e, "Z");
  EXPECT_EQ(h.view()->GetTextBytes().size(), 99998 - 10 + 1 + 4);
  EXPECT_EQ(h.view()->GetTextBytes().count('Z'), 1);
  e->Undo();
  EXPECT_EQ(h.view()->GetTextBytes(), QByteArray(99998, 'm') + "\nend");

  // Enter inside the line is a real new line, exactly where it was typed.
  const int at = 3 * 4096 + 7;
  e->SetCursorPosition(at);
  QTest::keyClick(e, Qt::Key_Return);
  QByteArray want = QByteArray(99998, 'm') + "\nend";
  want.insert(at, '\n');
  EXPECT_EQ(h.view()->GetTextBytes(), want);
}

// Each press of an arrow key passes one letter of a long line, with or without Shift, in
// either direction, also where pieces of the line would meet, with the word keys too.
TEST(DocumentFiles, ArrowKeysPassOneLetterAPressOverTheJoinsOfALongLine) {
  DocHarness h;
  QByteArray line;
  for (int i = 0; i < 20000; ++i) line += char('a' + i % 26);
  WriteFile(h.P("f"), line);
  ASSERT_TRUE(h.doc()->OnOpenDocument(h.Path("f").toUtf8()));
  TextEditView* e = h.edit();
  ASSERT_EQ(e->Model().Text().LineCount(), 1);
  const int join = 4096;
  const int from = join - 3;
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int start;
    int presses;
  } cases[] = {
      {"Right", Qt::Key_Right, Qt::NoModifier, from, 6},
      {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, from, 6},
      {"Left", Qt::Key_Left, Qt::NoModifier, join + 3, 6},
      {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, join + 3, 6},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    e->SetCursorPosition(k.start);
    for (int i = 0; i < k.presses; ++i) QTest::keyClick(e, k.key, k.mods);
    if (k.mods & Qt::ShiftModifier) {
      e->Copy();
      EXPECT_EQ(QApplication::clipboard()->text().size(), k.presses);
    } else {
      EXPECT_EQ(e->CursorPosition(), k.start + (k.key == Qt::Key_Right ? k.presses : -k.presses));
    }
  }
  // Ctrl+Right goes on past such a place (the line is one word).
  e->SetCursorPosition(from);
  QTest::keyClick(e, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_GT(e->CursorPosition(), join);
  EXPECT_EQ(h.view()->GetTextBytes(), line);
}

TEST(DocumentFiles, PastedLongLineIsOneLineAndSavedWhole) {
  DocHarness h;
  QString big(50000, u'p');
  QApplication::clipboard()->setText(big + "\r\nq");
  h.edit()->Paste();
  EXPECT_EQ(h.edit()->Model().Text().LineCount(), 2);
  EXPECT_EQ(h.view()->GetTextBytes(), big.toUtf8() + "\r\nq");
}

TEST(DocumentFiles, CharactersTheFileCannotHoldAreNeverDroppedSilently) {
  DocHarness h;
  WriteFile(h.P("f"), B("caf\xE9\r\n"));  // Windows-1252
  ASSERT_TRUE(h.doc()->OnOpenDocument(h.Path("f").toUtf8()));
  h.doc()->SetPathName(h.Path("f").toUtf8(), FALSE);
  TypeAtEnd(h.edit(), QString::fromUtf8("\xC4\x81"));  // a with macron: not in Windows-1252

  h.messages().answers = {IDCANCEL};
  EXPECT_FALSE(h.doc()->DoFileSave());
  ASSERT_EQ(h.messages().texts.size(), 1u);
  EXPECT_EQ(h.messages().texts[0],
            "f holds characters that its file's encoding, Windows-1252, cannot store (the first is U+0101 on line "
            "2).\n\nSave it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose "
            "Cancel to leave the file unsaved.");
  EXPECT_EQ(ReadFile(h.P("f")), B("caf\xE9\r\n"));
  EXPECT_TRUE(h.doc()->IsModified());

  h.messages().answers = {IDOK};
  h.messages().next = 0;
  EXPECT_TRUE(h.doc()->DoFileSave());
  EXPECT_EQ(ReadFile(h.P("f")), B("caf\xC3\xA9\r\n\xC4\x81"));
  EXPECT_FALSE(h.doc()->IsModified());
  // From now on the file is UTF-8: no more questions.
  TypeAtEnd(h.edit(), "!");
  EXPECT_TRUE(h.doc()->DoFileSave());
  EXPECT_EQ(h.messages().texts.size(), 2u);
}

TEST(DocumentFiles, ALegacyFileIsShownInItsEncodingKeptInItAndConvertedOnlyWhenAsked) {
  const QByteArray sjis = B("\x93\xFA\x96{\x8C\xEA\x82\xCC\x83" "e\x83L\x83X\x83g\x82\xC5\x82\xB7\x81" "B\x8A\xBF\x8E"
                            "\x9A\x82\xC6\x82\xD0\x82\xE7\x82\xAA\x82\xC8\x82\xC6\x83J\x83^\x83J\x83i\x81" "B\r\n");
  const QString text = u"日本語のテキストです。漢字とひらがなとカタカナ。\n"_qs;
  DocHarness h;
  WriteFile(h.P("ja.txt"), sjis);
  ASSERT_TRUE(h.doc()->OnOpenDocument(h.Path("ja.txt").toUtf8()));
  h.doc()->SetPathName(h.Path("ja.txt").toUtf8(), FALSE);
  EXPECT_EQ(h.edit()->Model().Text().Text(), text);
  ASSERT_TRUE(h.doc()->DoFileSave());
  EXPECT_EQ(ReadFile(h.P("ja.txt")), sjis);

  // A letter Shift_JIS holds is saved in it, without a question.
  TypeAtEnd(h.edit(), u"語"_qs);
  ASSERT_TRUE(h.doc()->DoFileSave());
  EXPECT_EQ(ReadFile(h.P("ja.txt")), sjis + "\x8C\xEA");
  EXPECT_TRUE(h.messages().texts.empty());

  // One it does not hold is never dropped: the question names the file's encoding, and UTF-8
  // then holds the text as shown.
  TypeAtEnd(h.edit(), u"€"_qs);
  h.messages().answers = {IDCANCEL, IDOK};
  EXPECT_FALSE(h.doc()->DoFileSave());
  EXPECT_EQ(ReadFile(h.P("ja.txt")), sjis + "\x8C\xEA");
  ASSERT_EQ(h.messages().texts.size(), 1u);
  EXPECT_EQ(h.messages().texts[0],
            "ja.txt holds characters that its file's encoding, Shift_JIS, cannot store (the first is U+20AC on "
            "line 2).\n\nSave it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; "
            "choose Cancel to leave the file unsaved.");
  EXPECT_TRUE(h.doc()->DoFileSave());
  EXPECT_EQ(ReadFile(h.P("ja.txt")), QString(text + u"語€"_qs).replace(u"\n"_qs, u"\r\n"_qs).toUtf8());
  EXPECT_EQ(h.edit()->Model().Text().Text(), text + u"語€"_qs);
}

// ---- what the program's classes add ----------------------------------------------------------

TEST(TonvistaClasses, AreCreatedFromTheirRunTimeClasses) {
  struct Case {
    const CRuntimeClass* cls;
    const char* name;
    const CRuntimeClass* base;
  } cases[] = {{RUNTIME_CLASS(CTonvistaDoc), "CTonvistaDoc", RUNTIME_CLASS(CDocument)},
               {RUNTIME_CLASS(CTonvistaView), "CTonvistaView", RUNTIME_CLASS(CEditView)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.cls->m_lpszClassName, c.name);
    EXPECT_EQ(c.cls->m_wSchema, 0xFFFFu);
    EXPECT_EQ(c.cls->m_pBaseClass, c.base);
    CObject* obj = c.cls->CreateObject();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetRuntimeClass(), c.cls);
    EXPECT_TRUE(obj->IsKindOf(c.base));
    delete obj;
  }
  EXPECT_EQ(RUNTIME_CLASS(CDocument)->CreateObject(), nullptr);
}

TEST(TonvistaClasses, NewDocumentEmptiesTheEditorAndForgetsTheFile) {
  DocHarness h;
  WriteFile(h.P("report.txt"), B("Scale: C\r\n"));
  ASSERT_TRUE(h.doc()->OnOpenDocument(h.Path("report.txt").toUtf8()));
  h.doc()->SetPathName(h.Path("report.txt").toUtf8(), FALSE);
  TypeAtEnd(h.edit(), "more");
  ASSERT_TRUE(h.doc()->OnNewDocument());
  EXPECT_TRUE(h.edit()->Model().Text().IsEmpty());
  EXPECT_EQ(h.view()->GetTextBytes(), QByteArray());
  EXPECT_FALSE(h.edit()->Model().CanUndo());
  EXPECT_FALSE(h.doc()->IsModified());
  EXPECT_EQ(h.doc()->GetPathName(), "");
  EXPECT_EQ(h.doc()->GetTitle(), "Untitled");
}

TEST(TonvistaClasses, SetWindowTextReplacesEverythingAndEmptiesTheUndoHistory) {
  DocHarness h;
  TypeAtEnd(h.edit(), "typed");
  ASSERT_TRUE(h.edit()->Model().CanUndo());
  h.view()->SetWindowText("Scale: C D\r\nMajor: C\r\n");
  EXPECT_EQ(h.view()->GetTextBytes(), B("Scale: C D\r\nMajor: C\r\n"));
  EXPECT_FALSE(h.edit()->Model().CanUndo());
  EXPECT_FALSE(!h.edit()->Model().IsClean());
  CString text;
  h.view()->GetWindowText(text);
  EXPECT_EQ(text, "Scale: C D\r\nMajor: C\r\n");
  h.view()->SetWindowText(nullptr);
  EXPECT_TRUE(h.edit()->Model().Text().IsEmpty());
}

TEST(TonvistaClasses, TheViewWrapsAtTheWindowEdgeWithoutAHorizontalScrollBar) {
  DocHarness h;
  TextEditView* e = h.edit();
  EXPECT_TRUE(e->WordWrap());
  EXPECT_EQ(e->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  h.view()->SetWindowText(QByteArray(2000, 'w').prepend("a long report line ").constData());
  h.frame().GetWidget()->show();
  QApplication::processEvents();
  // The line's end lies rows below its start.
  EXPECT_GT(e->RectAt(e->Model().Text().LineLength(0)).top() - e->RectAt(0).top(), 3 * e->fontMetrics().height());
  EXPECT_EQ(e->horizontalScrollBar()->maximum(), 0);

  // The base edit view, without the program's change, scrolls sideways instead.
  QWidget parent;
  auto* plain = static_cast<CEditView*>(RUNTIME_CLASS(CEditView)->CreateObject());
  ASSERT_TRUE(plain->Create(&parent));
  EXPECT_FALSE(plain->GetEditCtrl()->WordWrap());
  EXPECT_EQ(plain->GetEditCtrl()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

  CREATESTRUCT cs;
  cs.style = static_cast<LONG>(WS_CHILD | WS_VISIBLE);
  CTonvistaView probe;
  ASSERT_TRUE(probe.PreCreateWindow(cs));
  EXPECT_EQ(static_cast<DWORD>(cs.style) & (ES_AUTOHSCROLL | WS_HSCROLL), 0u);
  EXPECT_NE(static_cast<DWORD>(cs.style) & (ES_MULTILINE | WS_VSCROLL), 0u);
}

TEST(TonvistaClasses, SerializeGoesThroughTheFirstView) {
  DocHarness h;
  CMemFile in(B("loaded\n"));
  CArchive load(&in, CArchive::load);
  h.doc()->Serialize(load);
  EXPECT_EQ(h.edit()->Model().Text().Text(), "loaded\n");
  CMemFile out;
  CArchive store(&out, CArchive::store);
  h.doc()->Serialize(store);
  EXPECT_EQ(out.GetBuffer(), B("loaded\n"));
}

// ---- the modified flag, titles and the save prompt ------------------------------------------

TEST(DocumentState, EditingSetsTheFlagAndTheFrameHearsOfIt) {
  DocHarness h;
  int before = h.frame().titleUpdates;
  EXPECT_FALSE(h.doc()->IsModified());
  TypeAtEnd(h.edit(), "x");
  EXPECT_TRUE(h.doc()->IsModified());
  EXPECT_GT(h.frame().titleUpdates, before);
  before = h.frame().titleUpdates;
  h.doc()->SetPathName(h.Path("name.txt").toUtf8(), FALSE);
  EXPECT_EQ(h.doc()->GetTitle(), "name.txt");
  EXPECT_EQ(h.doc()->GetPathName(), h.Path("name.txt").toStdString());
  EXPECT_GT(h.frame().titleUpdates, before);
  ASSERT_TRUE(h.doc()->DoFileSave());
  EXPECT_FALSE(h.doc()->IsModified());
  EXPECT_EQ(ReadFile(h.P("name.txt")), B("x"));
  // The next keystroke marks it again.
  TypeAtEnd(h.edit(), "y");
  EXPECT_TRUE(h.doc()->IsModified());
}

// The flag is the text's saved state: undoing back to the last save clears it, redo sets it
// again; a flag set from outside (text restored from elsewhere) is not undone away.
TEST(DocumentState, TheFlagFollowsUndoAndRedoToAndFromTheSavedText) {
  DocHarness h;
  WriteFile(h.P("f.txt"), B("saved\r\n"));
  ASSERT_TRUE(h.doc()->OnOpenDocument(h.Path("f.txt").toUtf8()));
  h.doc()->SetPathName(h.Path("f.txt").toUtf8(), FALSE);
  TypeAtEnd(h.edit(), "a");
  ASSERT_TRUE(h.doc()->IsModified());
  const int before = h.frame().titleUpdates;
  h.edit()->Undo();
  EXPECT_FALSE(h.doc()->IsModified());
  EXPECT_GT(h.frame().titleUpdates, before);
  h.edit()->Redo();
  EXPECT_TRUE(h.doc()->IsModified());

  // Saved with "a": undoing it is a change, and redoing it is the saved text again.
  ASSERT_TRUE(h.doc()->DoFileSave());
  EXPECT_FALSE(h.doc()->IsModified());
  h.edit()->Undo();
  EXPECT_TRUE(h.doc()->IsModified());
  h.edit()->Redo();
  EXPECT_FALSE(h.doc()->IsModified());

  // Marked modified from outside: no undo makes it the saved text.
  h.doc()->SetModifiedFlag(TRUE);
  TypeAtEnd(h.edit(), "b");
  h.edit()->Undo();
  EXPECT_TRUE(h.doc()->IsModified());
}

TEST(DocumentState, SaveModifiedAsksAndFollowsTheAnswer) {
  struct Case {
    const char* name;
    int answer;
    const char* saveAs;  // the Save As dialog's answer ("" cancels)
    BOOL result;
    bool saved;
  } cases[] = {
      {"Yes saves", IDYES, "out.txt", TRUE, true},
      {"Yes, then Save As cancelled", IDYES, "", FALSE, false},
      {"No discards", IDNO, "", TRUE, false},
      {"Cancel stops", IDCANCEL, "", FALSE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocHarness h;
    TypeAtEnd(h.edit(), "report");
    h.messages().answers = {c.answer};
    h.saveAsAnswer = *c.saveAs ? CString(h.Path(c.saveAs).toStdString()) : CString();
    EXPECT_EQ(h.doc()->SaveModified(), c.result);
    ASSERT_EQ(h.messages().texts.size(), 1u);
    EXPECT_EQ(h.messages().texts[0], "Save changes to Untitled?");
    EXPECT_EQ(h.messages().types[0] & 0x0F, MB_YESNOCANCEL);
    EXPECT_EQ(QFile::exists(h.Path("out.txt")), c.saved);
    EXPECT_EQ(h.doc()->IsModified(), c.answer != IDYES || !c.saved);
    if (c.saved) {
      EXPECT_EQ(h.doc()->GetTitle(), "out.txt");
    }
  }
  DocHarness h;
  EXPECT_TRUE(h.doc()->SaveModified());  // nothing to save: no question
  EXPECT_TRUE(h.messages().texts.empty());
}

TEST(DocumentState, SaveAsTakesTheNewNameOnlyWhenItWorked) {
  DocHarness h;
  TypeAtEnd(h.edit(), "text");
  h.saveAsAnswer = CString(h.Path("missing-folder/x.txt").toStdString());
  EXPECT_FALSE(h.doc()->DoSave(nullptr));
  EXPECT_EQ(h.doc()->GetTitle(), "Untitled");
  EXPECT_TRUE(h.doc()->IsModified());
  ASSERT_EQ(h.messages().texts.size(), 1u);
  h.saveAsAnswer = CString(h.Path("x.txt").toStdString());
  // The Save As command routes from the view to its document.
  EXPECT_TRUE(h.view()->OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(h.doc()->GetTitle(), "x.txt");
  EXPECT_EQ(ReadFile(h.P("x.txt")), B("text"));
  EXPECT_EQ(h.saveAsPrompts, 2);
  // Save with a name asks nothing.
  TypeAtEnd(h.edit(), "!");
  EXPECT_TRUE(h.view()->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(h.saveAsPrompts, 2);
  EXPECT_EQ(ReadFile(h.P("x.txt")), B("text!"));
}

// ---- editing commands ------------------------------------------------------------------------

struct ProbeUI : CCmdUI {
  explicit ProbeUI(UINT id) { m_nID = id; }
};

bool Enabled(CView* view, UINT id) {
  ProbeUI ui(id);
  ui.DoUpdate(view, TRUE);
  return ui.m_bEnabled;
}

TEST(EditCommands, EnablingFollowsSelectionClipboardAndUndo) {
  DocHarness h;
  TextEditView* e = h.edit();
  QApplication::clipboard()->clear();
  EXPECT_FALSE(Enabled(h.view(), ID_EDIT_UNDO));
  EXPECT_FALSE(Enabled(h.view(), ID_EDIT_CUT));
  EXPECT_FALSE(Enabled(h.view(), ID_EDIT_COPY));
  EXPECT_FALSE(Enabled(h.view(), ID_EDIT_PASTE));

  TypeAtEnd(e, "hello world");
  EXPECT_TRUE(Enabled(h.view(), ID_EDIT_UNDO));
  EXPECT_FALSE(Enabled(h.view(), ID_EDIT_COPY));
  e->SetCursorPosition(e->CursorPosition() - 5, true);
  EXPECT_TRUE(Enabled(h.view(), ID_EDIT_CUT));
  EXPECT_TRUE(Enabled(h.view(), ID_EDIT_COPY));

  h.view()->OnCmdMsg(ID_EDIT_CUT, CN_COMMAND, nullptr, nullptr);
  EXPECT_EQ(QApplication::clipboard()->text(), "world");
  EXPECT_EQ(e->Model().Text().Text(), "hello ");
  EXPECT_TRUE(Enabled(h.view(), ID_EDIT_PASTE));
  h.view()->OnCmdMsg(ID_EDIT_PASTE, CN_COMMAND, nullptr, nullptr);
  h.view()->OnCmdMsg(ID_EDIT_PASTE, CN_COMMAND, nullptr, nullptr);
  EXPECT_EQ(e->Model().Text().Text(), "hello worldworld");
  h.view()->OnCmdMsg(ID_EDIT_UNDO, CN_COMMAND, nullptr, nullptr);
  EXPECT_EQ(e->Model().Text().Text(), "hello world");
  e->SelectAll();
  h.view()->OnCmdMsg(ID_EDIT_COPY, CN_COMMAND, nullptr, nullptr);
  EXPECT_EQ(QApplication::clipboard()->text(), "hello world");

  // Only one pane: the pane commands are there, grayed, and do nothing.
  for (UINT id : {ID_NEXT_PANE, ID_PREV_PANE}) {
    EXPECT_FALSE(Enabled(h.view(), id));
    EXPECT_TRUE(h.view()->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
  }
  EXPECT_EQ(e->Model().Text().Text(), "hello world");
}

TEST(EditKeys, AltLettersTypeNothingWhileAltGrStillTypes) {
  // Alt+letter is for the menus: one that names no menu or shortcut leaves the text alone (and
  // goes on to the window). AltGr compositions type: on X11 AltGr sets no Alt, on Windows it
  // is Ctrl+Alt.
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    const char* typed;  // what lands in the document
  } cases[] = {
      {"Alt+A", Qt::Key_A, Qt::AltModifier, "a", ""},
      {"Alt+Shift+Q", Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, "Q", ""},
      {"Alt+1", Qt::Key_1, Qt::AltModifier, "1", ""},
      {"Alt+Space", Qt::Key_Space, Qt::AltModifier, " ", ""},
      {"Alt+e acute", Qt::Key_Eacute, Qt::AltModifier, "\xC3\xA9", ""},
      {"AltGr+Q on X11", Qt::Key_At, Qt::NoModifier, "@", "@"},
      {"AltGr+E on Windows", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "\xE2\x82\xAC", "\xE2\x82\xAC"},
      {"Shift+A", Qt::Key_A, Qt::ShiftModifier, "A", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocHarness h;
    TextEditView* e = h.edit();
    QKeyEvent press(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
    QApplication::sendEvent(e, &press);
    EXPECT_EQ(e->Model().Text().Text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(h.doc()->IsModified(), *c.typed != '\0');
    EXPECT_EQ(press.isAccepted(), *c.typed != '\0');
  }
  // Alt with keys that type nothing still reaches the editor: Alt+Backspace undoes.
  DocHarness h;
  TypeAtEnd(h.edit(), "abc");
  QTest::keyClick(h.edit(), Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(h.edit()->Model().Text().Text(), "");
}

TEST(EditKeys, DroppedFilesAreNeitherOpenedNorTypedInWhileDroppedTextIs) {
  struct Case {
    const char* name;
    QList<QUrl> urls;
    const char* text;
    const char* after;
  } cases[] = {
      {"a file, with its name as text", {QUrl::fromLocalFile("/tmp/notes.txt")}, "/tmp/notes.txt", "ab"},
      {"two files", {QUrl::fromLocalFile("/a"), QUrl::fromLocalFile("/b")}, "/a\n/b", "ab"},
      {"text", {}, "x", "axb"},
      {"a web link", {QUrl("https://tonvista.example/")}, "https://tonvista.example/",
       "ahttps://tonvista.example/b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocHarness h;
    TextEditView* e = h.edit();
    e->Model().SetText(u"ab");
    e->SetCursorPosition(1);
    const QPoint where = e->CursorRect().center();
    QMimeData data;
    if (!c.urls.isEmpty()) data.setUrls(c.urls);
    data.setText(QString::fromUtf8(c.text));
    // As a drag arrives: enter, move, drop.
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e->viewport(), &enter);
    QDragMoveEvent move(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e->viewport(), &move);
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e->viewport(), &drop);
    EXPECT_EQ(e->Model().Text().Text(), QString::fromUtf8(c.after));
  }
}

}  // namespace
