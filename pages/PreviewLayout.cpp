/*
 * One scale and the canvas size are settled in the constructor. PageRect uses them to centre the
 * pages on a canvas, and its rectangle is what MapToPrintable and DrawPaper take. No method
 * changes the fields later, so another viewport or zoom step needs a new object.
 */
#include "pages/PreviewLayout.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <iterator>

namespace {
constexpr qreal kZoom[] = {1.0, 2.0, 4.0};
static_assert(std::size(kZoom) == PreviewLayout::kMaxZoom + 1);
}  // namespace

qreal PreviewLayout::ZoomFactor(int zoom) { return kZoom[std::clamp(zoom, 0, kMaxZoom)]; }

PreviewLayout::PreviewLayout(QSizeF paper, QPointF printable, int pages, int zoom, QSize viewport)
    : m_paper(paper), m_printable(printable), m_pages(std::clamp(pages, 1, 2)) {
  const int n = m_pages;
  const qreal sx = (viewport.width() - kGap * (n + 1)) / (n * paper.width());
  const qreal sy = (viewport.height() - 2 * kGap) / paper.height();
  // The tighter direction wins: two pages 5000 wide and 7000 high in 1000 x 800 give sx 0.0952 and
  // sy 0.1097, so 0.0952. The floor keeps the scale positive when the gaps alone fill the
  // viewport.
  const qreal fit = std::max<qreal>(0.01, std::min(sx, sy));
  zoom = std::clamp(zoom, 0, kMaxZoom);
  m_scale = fit * kZoom[zoom];
  if (zoom == 0) {
    m_minimum = QSize(0, 0);
    m_canvas = viewport;
  } else {
    const QSizeF shown = paper * m_scale;
    m_minimum = QSize(int(n * shown.width() + (n + 1) * kGap), int(shown.height() + 2 * kGap));
    m_canvas = m_minimum.expandedTo(viewport);
  }
}

QRectF PreviewLayout::PageRect(int slot, QSize canvas) const {
  const QSizeF paper = m_paper * m_scale;
  const int n = m_pages;
  const qreal total = n * paper.width() + (n - 1) * kGap;
  // On a canvas too small for the pages the centred value could turn negative and cut off their
  // start; the gap takes over.
  const qreal left = std::max<qreal>(kGap, (canvas.width() - total) / 2);
  const qreal top = std::max<qreal>(kGap, (canvas.height() - paper.height()) / 2);
  return QRectF(QPointF(left + slot * (paper.width() + kGap), top), paper);
}

void PreviewLayout::MapToPrintable(QPainter& painter, const QRectF& pageRect) const {
  painter.translate(pageRect.topLeft());
  painter.scale(m_scale, m_scale);
  // Comes after the scaling because m_printable is in printer pixels.
  painter.translate(m_printable);
}

void PreviewLayout::DrawPaper(QPainter& painter, const QRectF& pageRect) {
  painter.fillRect(pageRect.translated(3, 3), QColor(0x40, 0x40, 0x40));
  painter.fillRect(pageRect, Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(pageRect);
}
