// Files in UTF-16 or UTF-32 as other programs write them, for the tests of reading them.
#pragma once

#include <QByteArray>
#include <QString>

// Each code unit of text in the given byte order.
inline QByteArray InUnits(const QString& text, int unit, bool bigEndian) {
  QByteArray out;
  auto put = [&](char32_t v) {
    for (int k = 0; k < unit; ++k) out.append(static_cast<char>(v >> (8 * (bigEndian ? unit - 1 - k : k))));
  };
  if (unit == 2) {
    for (QChar c : text) put(c.unicode());
  } else {
    for (char32_t c : text.toUcs4()) put(c);
  }
  return out;
}
