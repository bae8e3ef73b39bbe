// In the editor, a file's encoding and mark stay what they were, whatever is edited.
#include <gtest/gtest.h>

#include <QTest>

#include "CodeUnits.h"
#include "DocTestSupport.h"
#include "textview/TextEditView.h"

namespace {

// Opened (a chunk at a time) and saved unchanged, a file comes back byte for byte; its mark is
// no character of the text, so deleting and retyping the first letter leaves the mark as it was.
TEST(TextCodecInTheEditor, TheMarkStaysWhenTheFirstLetterIsEdited) {
  struct Form {
    const char* name;
    QByteArray (*bytes)(const QString& text);
  } const forms[] = {
      {"UTF-8", [](const QString& t) { return "\xEF\xBB\xBF" + t.toUtf8(); }},
      {"UTF-16LE", [](const QString& t) { return InUnits(u"\uFEFF"_qs + t, 2, false); }},
      {"UTF-16BE", [](const QString& t) { return InUnits(u"\uFEFF"_qs + t, 2, true); }},
      {"UTF-32LE", [](const QString& t) { return InUnits(u"\uFEFF"_qs + t, 4, false); }},
      {"UTF-32BE", [](const QString& t) { return InUnits(u"\uFEFF"_qs + t, 4, true); }},
  };
  for (const Form& f : forms) {
    for (const QString& first : {u"\u0160kala"_qs, u"\uFEFF\u0160kala"_qs}) {
      SCOPED_TRACE(testing::Message() << f.name << (first.startsWith(u'\uFEFF') ? ", U+FEFF first" : ""));
      DocHarness h;
      const QString text = first + u"\r\nC D E \U0001D11E\r\n"_qs;
      WriteFile(h.P("in.txt"), f.bytes(text));
      ASSERT_TRUE(h.doc()->OnOpenDocument(h.Path("in.txt").toUtf8()));
      EXPECT_EQ(h.edit()->Model().Text().Text(), QString(text).replace(u"\r\n"_qs, u"\n"_qs));
      ASSERT_TRUE(h.doc()->OnSaveDocument(h.Path("same.txt").toUtf8()));
      EXPECT_EQ(ReadFile(h.P("same.txt")).toHex(), f.bytes(text).toHex());

      // Backspace at the very start does nothing; Delete takes the first character, whatever it is.
      h.edit()->setFocus();
      h.edit()->SetCursorPosition(0);
      QTest::keyClick(h.edit(), Qt::Key_Backspace);
      QTest::keyClick(h.edit(), Qt::Key_Delete);
      QTest::keyClicks(h.edit(), "Z");
      ASSERT_TRUE(h.doc()->OnSaveDocument(h.Path("edited.txt").toUtf8()));
      EXPECT_EQ(ReadFile(h.P("edited.txt")).toHex(), f.bytes(u"Z"_qs + text.mid(1)).toHex());
    }
  }
}

}  // namespace
