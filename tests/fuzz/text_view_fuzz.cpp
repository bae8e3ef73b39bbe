// The editor's own view: whatever text is loaded (long lines too) and whatever a user then does
// with the keys (arrows, typing, Enter, Backspace and Delete, replacing a selection), the text
// that comes out is the text a plain model of the same edits holds, byte for byte, and undoing
// every step gives back the text loaded.
//
// Input: a text description, a 0xFF byte, then one edit a byte (see the switch below).
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "files/TextCodec.h"
#include "textview/TextEditView.h"

namespace {

// Line ends stand in the model as one character each, as they are one place for the cursor.
constexpr char16_t kLF = 0xE001, kCR = 0xE002, kCRLF = 0xE003;
bool IsEnd(QChar c) { return c.unicode() >= kLF && c.unicode() <= kCRLF; }

QByteArray ModelBytes(const QString& model) {
  QString text;
  for (QChar c : model) {
    switch (c.unicode()) {
      case kLF: text += u'\n'; break;
      case kCR: text += u'\r'; break;
      case kCRLF: text += u"\r\n"; break;
      default: text += c; break;
    }
  }
  return text.toUtf8();
}

QString ReadText(const std::uint8_t*& p, const std::uint8_t* end) {
  QString model;
  while (p < end) {
    std::uint8_t b = *p++;
    if (b == 0xFF) break;
    if (b < 0x5F) model += QChar(u' ' + b);
    else if (b == 0x60) model += QChar(kLF);
    else if (b == 0x61) model += QChar(kCR);
    else if (b == 0x62) model += QChar(kCRLF);
    else if (b == 0x63 && p < end && !model.isEmpty()) model += QString(64 * (1 + (*p++ & 0x7F)), model.back());
    else if (b == 0x64) model += QChar(u'\u00E9');
    else model += QChar(u'a' + b % 26);
  }
  // "\r" then "\n" in the model is one CR LF in the file; keep the model in the file's terms.
  model.replace(QString(QChar(kCR)) + QChar(kLF), QString(QChar(kCRLF)));
  return model;
}

// The window and the application live until the process ends: the fuzzer leaves by exit(), and
// tearing Qt down from static destructors crashes.
TextEditView* View() {
  static TextEditView* v = [] {
    auto* view = new TextEditView;
    view->resize(400, 300);
    view->show();
    return view;
  }();
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  new QApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* p = data;
  const std::uint8_t* end = data + size;
  QString model = ReadText(p, end);
  // A CR left before a typed line end could merge with it; keep such texts out of the model.
  if (model.contains(QChar(kCR))) model.replace(QChar(kCR), QChar(kLF));

  TextEditView* e = View();
  TextModel& text = e->Model();
  DecodedText decoded = TextCodec::Decode(ModelBytes(model));
  const TextFormat format = decoded.format;
  text.SetText(std::move(decoded));
  auto bytes = [&] { return text.Text().Encode(format); };
  FUZZ_CHECK(bytes() == ModelBytes(model), "the loaded text does not come back");
  const QByteArray loaded = ModelBytes(model);

  QChar usual(kCRLF);
  for (QChar c : model)
    if (IsEnd(c)) {
      usual = c;
      break;
    }
  qsizetype cursor = 0;
  e->SetCursorPosition(0);
  // Enough presses to walk a few pieces, few enough that the fuzzer stays quick.
  int budget = 12000;
  auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(e, key, mods);
    budget -= times;
  };
  int steps = 0;
  while (p < end && steps++ < 64 && budget > 0) {
    const std::uint8_t b = *p++;
    const int arg = b & 31;
    switch (b >> 5) {
      case 0:
      case 1: {
        const bool right = (b >> 5) == 0;
        press(right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier, arg + 1);
        cursor = right ? std::min(model.size(), cursor + arg + 1) : std::max<qsizetype>(0, cursor - arg - 1);
        break;
      }
      case 2:
        press(Qt::Key_Right, Qt::NoModifier, 256 * (arg + 1));
        cursor = std::min(model.size(), cursor + 256 * (arg + 1));
        break;
      case 3:
        press(arg & 1 ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
        cursor = arg & 1 ? model.size() : 0;
        break;
      case 4: {
        const QChar ch = arg == 31 ? QChar(u'\u00E9') : QChar(u'A' + arg);
        // QTest types only ASCII; a key event with the text types anything.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(e, &press);
        QApplication::sendEvent(e, &release);
        model.insert(cursor++, ch);
        break;
      }
      case 5:
        press(Qt::Key_Return);
        model.insert(cursor++, usual);
        break;
      case 6: {
        const int n = arg % 4 + 1;
        if (arg < 16) {
          press(Qt::Key_Backspace, Qt::NoModifier, n);
          const qsizetype from = std::max<qsizetype>(0, cursor - n);
          model.remove(from, cursor - from);
          cursor = from;
        } else {
          press(Qt::Key_Delete, Qt::NoModifier, n);
          model.remove(cursor, n);
        }
        break;
      }
      case 7: {
        press(Qt::Key_Right, Qt::ShiftModifier, arg + 1);
        QTest::keyClicks(e, "z");
        model.replace(cursor, std::min<qsizetype>(arg + 1, model.size() - cursor), QStringLiteral("z"));
        ++cursor;
        break;
      }
    }
    FUZZ_CHECK(e->CursorPosition() == cursor, "after edit %d (0x%02X): the caret is at %lld, not %lld", steps, b,
               (long long)e->CursorPosition(), (long long)cursor);
    const QByteArray got = bytes(), want = ModelBytes(model);
    if (got != want) {
      qsizetype at = 0;
      while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
      const qsizetype from = std::max<qsizetype>(0, at - 8);
      FUZZ_CHECK(false, "after edit %d (0x%02X): %lld bytes, the model %lld; from byte %lld: \"%s\" / \"%s\"",
                 steps, b, (long long)got.size(), (long long)want.size(), (long long)from,
                 got.mid(from, 24).toPercentEncoding(" ").constData(),
                 want.mid(from, 24).toPercentEncoding(" ").constData());
    }
  }
  while (text.CanUndo()) text.Undo();
  FUZZ_CHECK(bytes() == loaded, "undoing every step does not give back the text loaded");
  FUZZ_CHECK(text.IsClean(), "undone to the text loaded, it is not clean");
  return 0;
}
