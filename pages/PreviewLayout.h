// Where the print preview puts its pages on the screen: one page or two side by side, with a
// gap around and between them, scaled from printer pixels so that whole pages fit the window,
// or two and four times that large (the zoom steps) on a canvas that scrolls.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QPainter;

class PreviewLayout {
 public:
  static constexpr int kGap = 16;     // around and between the pages, in screen pixels
  static constexpr int kMaxZoom = 2;  // zoom steps 0 (whole pages fit), 1, 2
  // The size of the pages at zoom step `zoom` over the size that fits: 1, 2, 4.
  static qreal ZoomFactor(int zoom);

  PreviewLayout() = default;
  // `paper`: the paper's size in printer pixels; `printable`: where the printable area begins
  // on the paper, in printer pixels; `pages`: pages side by side (1 or 2); `zoom`: the zoom
  // step (0 to kMaxZoom); `viewport`: the screen area the canvas is shown in.
  PreviewLayout(QSizeF paper, QPointF printable, int pages, int zoom, QSize viewport);

  // Printer pixels to screen pixels.
  qreal Scale() const { return m_scale; }
  // The canvas's size: the viewport when whole pages fit, else what the pages need and at
  // least the viewport. MinimumCanvasSize: nothing when whole pages fit, else what they need.
  QSize CanvasSize() const { return m_canvas; }
  QSize MinimumCanvasSize() const { return m_minimum; }
  // Where page slot `slot` (0 or 1) lies on a canvas of `canvas` (CanvasSize unless told):
  // centred, at least kGap from the canvas's top and left.
  QRectF PageRect(int slot, QSize canvas) const;
  QRectF PageRect(int slot) const { return PageRect(slot, m_canvas); }

  // Maps the painter from the canvas to the printable area of the page at `pageRect`, in
  // printer pixels (what a view's printing draws in).
  void MapToPrintable(QPainter& painter, const QRectF& pageRect) const;
  // Draws the paper at `pageRect`: its shadow, white, and a black border (the painter's pen
  // is black afterwards).
  static void DrawPaper(QPainter& painter, const QRectF& pageRect);

 private:
  QSizeF m_paper;
  QPointF m_printable;
  int m_pages = 1;
  qreal m_scale = 0.1;
  QSize m_canvas;
  QSize m_minimum;
};
