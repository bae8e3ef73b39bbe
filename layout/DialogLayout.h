// Laying a dialog's controls out: dialog units of a font in pixels, the mnemonic marks in a
// control's text, and controls grown where their text comes out wider than drawn.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

class QFont;
class QWidget;

// Dialog units: a quarter of the font's average character width across, an eighth of its
// height down.
struct DialogUnits {
  int cxChar;
  int cyChar;

  explicit DialogUnits(const QFont& font);
  // Dialog units in pixels, rounded to the nearest.
  int X(int x) const;
  int Y(int y) const;
  // A rectangle in dialog units; its edges round as the corners do, so neighbours stay flush.
  QRect Rect(int x, int y, int cx, int cy) const;
};

// "&&" is a literal "&"; a lone "&" marks the next letter as the mnemonic. StripMnemonic gives
// the text as shown without the marks; HasMnemonic tells whether a letter is marked.
QString StripMnemonic(const QString& text);
bool HasMnemonic(const QString& text);

// Templates are drawn for one font's proportions; with another font a text can come out wider
// than its control. Such a control (a label, a check box, a push button) grows right (and, for
// a label, down) into free space inside `client`, never over another of `widgets`; where there
// is no room it keeps its size.
void GrowToFitText(const std::vector<QWidget*>& widgets, const QRect& client);
