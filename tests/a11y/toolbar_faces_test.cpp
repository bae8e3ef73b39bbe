// The toolbar's faces must stay legible whatever the desktop's colour scheme: on the light
// button face of a light scheme and on the dark toolbar of a dark one. "Legible" here is the
// usual bar for pictures that carry meaning: enough of the drawing stands out from the toolbar
// with a contrast ratio of at least 3:1.
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <vector>

#include "res/TonvistaResources.h"

namespace {

double Luminance(QColor c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(QColor a, QColor b) {
  double la = Luminance(a), lb = Luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}

// The share of the face's drawn pixels that stand out from the background by 3:1 or more.
double LegibleShare(const QImage& face, QColor background) {
  int drawn = 0, legible = 0;
  const QImage argb = face.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) {
      QColor c = QColor::fromRgba(argb.pixel(x, y));
      if (c.alpha() < 128) continue;
      ++drawn;
      if (Contrast(c, background) >= 3.0) ++legible;
    }
  return drawn ? double(legible) / drawn : 0.0;
}

}  // namespace

// The faces as a toolbar of that scheme shows them: outlined on a dark one.
TEST(ToolbarFaces, EachFaceStandsOutOnLightAndDarkToolbars) {
  AfxSetResourceTable(&TonvistaResources());
  const std::vector<QImage> faces = AfxLoadToolBarFaceImages(IDR_MAINFRAME);
  ASSERT_EQ(faces.size(), 9u);
  // The light button face the bitmap was drawn for, and the toolbars of common dark schemes.
  const struct { const char* scheme; QColor toolbar; } backgrounds[] = {
      {"light", QColor(0xEF, 0xEF, 0xEF)}, {"dark grey", QColor(0x35, 0x35, 0x35)},
      {"near black", QColor(0x1E, 0x1E, 0x1E)}};
  for (const auto& bg : backgrounds)
    for (std::size_t i = 0; i < faces.size(); ++i) {
      const bool dark = bg.toolbar.lightness() < 128;
      const QImage shown = dark ? AfxOutlineToolBarFace(faces[i]) : faces[i];
      const double share = LegibleShare(shown, bg.toolbar);
      EXPECT_GE(share, 0.25) << "face " << i << " on a " << bg.scheme << " toolbar: only " << share * 100
                             << "% of its pixels stand out";
    }
}

// The outline only fills transparent pixels next to dark strokes: the drawing itself and the
// pixels away from it stay as they were.
TEST(ToolbarFaces, OutlineKeepsTheDrawing) {
  QImage face(5, 5, QImage::Format_ARGB32);
  face.fill(Qt::transparent);
  face.setPixel(2, 2, qRgba(0, 0, 0, 255));      // a dark stroke
  face.setPixel(0, 4, qRgba(255, 255, 0, 255));  // a light one: needs no outline
  const QImage out = AfxOutlineToolBarFace(face);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const bool ring = std::abs(x - 2) <= 1 && std::abs(y - 2) <= 1 && !(x == 2 && y == 2);
      if (ring)
        EXPECT_GT(qGray(out.pixel(x, y)), 200) << x << "," << y;
      else
        EXPECT_EQ(out.pixel(x, y), face.pixel(x, y)) << x << "," << y;
    }
}
