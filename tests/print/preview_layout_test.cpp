// Where the print preview puts its pages: the scale that fits whole pages in the window, the
// canvas that scrolls when zoomed in, the pages' rectangles side by side, and the paper drawn.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "pages/PreviewLayout.h"

namespace {

constexpr qreal kEps = 1e-9;

struct Case {
  const char* name;
  QSizeF paper;        // printer pixels
  QPointF printable;   // where the printable area begins on the paper
  int pages;
  int zoom;
  QSize viewport;
  qreal scale;
  QSize canvas;
  QSize minimum;
  std::vector<QRectF> rects;  // one per slot, on the canvas
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

::testing::AssertionResult SameRect(const QRectF& got, const QRectF& want) {
  if (std::abs(got.x() - want.x()) < kEps && std::abs(got.y() - want.y()) < kEps &&
      std::abs(got.width() - want.width()) < kEps && std::abs(got.height() - want.height()) < kEps)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.x() << ", " << got.y() << ", " << got.width()
                                       << " x " << got.height() << "), want (" << want.x() << ", "
                                       << want.y() << ", " << want.width() << " x " << want.height() << ")";
}

class Geometry : public ::testing::TestWithParam<Case> {};

TEST_P(Geometry, ScaleCanvasAndPages) {
  const Case& c = GetParam();
  const PreviewLayout layout(c.paper, c.printable, c.pages, c.zoom, c.viewport);
  EXPECT_NEAR(layout.Scale(), c.scale, kEps);
  EXPECT_GT(layout.Scale(), 0);
  EXPECT_EQ(layout.CanvasSize(), c.canvas);
  EXPECT_EQ(layout.MinimumCanvasSize(), c.minimum);
  for (int slot = 0; slot < static_cast<int>(c.rects.size()); ++slot) {
    SCOPED_TRACE(slot);
    const QRectF r = layout.PageRect(slot);
    EXPECT_TRUE(SameRect(r, c.rects[slot]));
    EXPECT_TRUE(SameRect(layout.PageRect(slot, layout.CanvasSize()), r));

    // The view draws in printer pixels from the printable area's corner.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    layout.MapToPrintable(painter, r);
    const QTransform t = painter.worldTransform();
    const QPointF origin = r.topLeft() + c.printable * c.scale;
    EXPECT_NEAR(t.map(QPointF(0, 0)).x(), origin.x(), kEps);
    EXPECT_NEAR(t.map(QPointF(0, 0)).y(), origin.y(), kEps);
    // The paper's far corner, in printer pixels from the printable corner, is the rectangle's.
    const QPointF far = t.map(QPointF(c.paper.width(), c.paper.height()) - c.printable);
    EXPECT_NEAR(far.x(), r.right(), 1e-6);
    EXPECT_NEAR(far.y(), r.bottom(), 1e-6);
  }
}

// Paper of 1000 x 2000 printer pixels; the gap is 16 screen pixels around and between pages.
INSTANTIATE_TEST_SUITE_P(
    Table, Geometry,
    ::testing::Values(
        // The height limits: (432 - 32) / 2000 = 0.2 against (532 - 32) / 1000; centred across.
        Case{"OnePageFitsTheViewport", {1000, 2000}, {50, 100}, 1, 0, {532, 432}, 0.2, {532, 432}, {0, 0},
             {{166, 16, 200, 400}}},
        // The width limits: (448 - 3 * 16) / (2 * 1000); centred down, the second page a gap on.
        Case{"TwoPagesSideBySide", {1000, 2000}, {50, 100}, 2, 0, {448, 2032}, 0.2, {448, 2032}, {0, 0},
             {{16, 816, 200, 400}, {232, 816, 200, 400}}},
        // Twice the fit: the canvas grows down to hold the page and its gaps, keeps the width.
        Case{"ZoomOneGrowsTheCanvas", {1000, 2000}, {50, 100}, 1, 1, {532, 432}, 0.4, {532, 832}, {432, 832},
             {{66, 16, 400, 800}}},
        // Four times: larger than the viewport both ways.
        Case{"ZoomTwoGrowsItMore", {1000, 2000}, {50, 100}, 1, 2, {532, 432}, 0.8, {832, 1632}, {832, 1632},
             {{16, 16, 800, 1600}}},
        Case{"TwoPagesZoomedIn", {1000, 2000}, {0, 0}, 2, 1, {448, 2032}, 0.4, {848, 2032}, {848, 832},
             {{16, 616, 400, 800}, {432, 616, 400, 800}}},
        // Smaller than the gaps: the scale stays positive, the page at the gap from the corner.
        Case{"TinyViewportKeepsAPositiveScale", {1000, 2000}, {50, 100}, 1, 0, {20, 20}, 0.01, {20, 20}, {0, 0},
             {{16, 16, 10, 20}}},
        Case{"NoViewportAtAll", {1000, 2000}, {0, 0}, 2, 0, {0, 0}, 0.01, {0, 0}, {0, 0},
             {{16, 16, 10, 20}, {42, 16, 10, 20}}},
        Case{"TinyViewportZoomedIn", {1000, 2000}, {50, 100}, 2, 1, {20, 20}, 0.02, {88, 72}, {88, 72},
             {{16, 16, 20, 40}, {52, 16, 20, 40}}},
        // Landscape paper in a tall window: the width limits.
        Case{"LandscapeInATallWindow", {2000, 1000}, {30, 30}, 1, 0, {432, 1000}, 0.2, {432, 1000}, {0, 0},
             {{16, 400, 400, 200}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Each zoom step shows the pages larger than the one before, and the canvas never shrinks.
TEST(PreviewLayout, EachZoomStepIsLargerOnALargerCanvas) {
  const QSizeF a4(4960, 7016);  // A4 at 600 dpi
  for (int pages : {1, 2}) {
    SCOPED_TRACE(pages);
    const QSize viewport(900, 700);
    PreviewLayout before(a4, {}, pages, 0, viewport);
    EXPECT_EQ(before.CanvasSize(), viewport);
    for (int zoom = 1; zoom <= PreviewLayout::kMaxZoom; ++zoom) {
      SCOPED_TRACE(zoom);
      const PreviewLayout after(a4, {}, pages, zoom, viewport);
      EXPECT_NEAR(after.Scale(), before.Scale() * 2, kEps);
      EXPECT_GE(after.CanvasSize().width(), before.CanvasSize().width());
      EXPECT_GT(after.CanvasSize().height(), before.CanvasSize().height());
      // Every page lies on the canvas, the gap clear of its edges.
      const QRectF inner = QRectF(QPointF(0, 0), after.CanvasSize()).adjusted(16, 16, -16, -16);
      for (int slot = 0; slot < pages; ++slot) EXPECT_TRUE(inner.adjusted(0, 0, 1, 1).contains(after.PageRect(slot)));
      before = after;
    }
  }
}

// The paper: white inside a black border, a dark shadow below and to the right, nothing else.
TEST(PreviewLayout, DrawPaperDrawsShadowWhiteAndBorder) {
  QImage image(100, 100, QImage::Format_RGB32);
  const QColor background(0x80, 0x80, 0x80);
  image.fill(background);
  {
    QPainter painter(&image);
    painter.setPen(Qt::red);
    PreviewLayout::DrawPaper(painter, QRectF(10, 10, 50, 60));
    EXPECT_EQ(painter.pen().color(), QColor(Qt::black));
  }
  EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(10, 30), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(30, 10), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(60, 30), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(30, 70), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(62, 72), QColor(0x40, 0x40, 0x40));  // the shadow, 3 pixels off
  EXPECT_EQ(image.pixelColor(62, 12), background);                 // not above the paper's top
  EXPECT_EQ(image.pixelColor(5, 5), background);
  EXPECT_EQ(image.pixelColor(70, 80), background);
}

}  // namespace
