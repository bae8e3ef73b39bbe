#include "layout/DialogLayout.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

// Rounds to nearest, halves away from zero, for positive c: 7 * 6 / 4 is 10.5 and gives 11, and
// -10.5 gives -11. The product is 64-bit so it cannot overflow.
int MulDiv(int a, int b, int c) {
  long long p = static_cast<long long>(a) * b;
  return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

// The size a control needs to show its whole text at the given width, or an empty size for
// controls without text.
QSize NeededSize(QWidget* w, int width) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty()) return {};
    QRect r = label->fontMetrics().boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::TextShowMnemonic,
                                                label->text());
    return r.size();
  }
  // Buttons hold one line, centred top to bottom: only their width can cut the text off.
  if (auto* box = qobject_cast<QCheckBox*>(w)) return QSize(box->sizeHint().width(), 1);
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    // A character's room each side, by the Latin letters' width: a Chinese, Japanese or Korean
    // font's own average counts its full-width glyphs and asks twice the room.
    const QFontMetrics fm = button->fontMetrics();
    return QSize(fm.horizontalAdvance(StripMnemonic(button->text())) + 2 * DialogUnits(button->font()).cxChar, 1);
  }
  return {};
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  QFontMetrics fm(font);
  // The average width of the 52 letters, rounded: 345 px / 26 is 13, and (13 + 1) / 2 gives 7.
  cxChar = (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
  cyChar = fm.height();
}

int DialogUnits::X(int x) const { return MulDiv(x, cxChar, 4); }
int DialogUnits::Y(int y) const { return MulDiv(y, cyChar, 8); }

QRect DialogUnits::Rect(int x, int y, int cx, int cy) const {
  // Converts edges, not sizes, so neighbouring controls still meet after rounding. With cxChar 7,
  // x 2 and cx 1 run from 4 to 5, one pixel wide, although X(1) is 2.
  int left = X(x), top = Y(y);
  return QRect(left, top, X(x + cx) - left, Y(y + cy) - top);
}

QString StripMnemonic(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    // Skips the marker and keeps what follows: "&Open" gives "Open", "&&" gives "&", and a lone
    // "&" at the end stays.
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

bool HasMnemonic(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == u'&') {
      if (text[i + 1] != u'&') return true;
      ++i;
    }
  }
  return false;
}

void GrowToFitText(const std::vector<QWidget*>& widgets, const QRect& client) {
  // Tests against current geometry, so controls grown earlier in the list take the space first.
  auto fits = [&](QWidget* self, const QRect& r) {
    if (!client.contains(r)) return false;
    for (QWidget* other : widgets) {
      if (other != self && other->geometry().intersects(r)) return false;
    }
    return true;
  };
  for (QWidget* w : widgets) {
    QRect r = w->geometry();
    QSize need = NeededSize(w, r.width());
    if (need.isEmpty() || (need.width() <= r.width() && need.height() <= r.height())) continue;
    // Widest first: a label that can be one line wide needs no more height.
    QSize oneLine = NeededSize(w, client.width());
    for (QSize grown : {QSize(std::max(r.width(), oneLine.width()), std::max(r.height(), oneLine.height())),
                        QSize(std::max(r.width(), need.width()), std::max(r.height(), need.height())),
                        QSize(r.width(), std::max(r.height(), need.height()))}) {
      QRect candidate(r.topLeft(), grown);
      // Wrapping depends on width, so the text is measured again at the candidate's width. If no
      // candidate passes, the control keeps its size.
      if (NeededSize(w, grown.width()).height() > grown.height()) continue;
      if (fits(w, candidate)) {
        w->setGeometry(candidate);
        break;
      }
    }
  }
}
