/*
 * Breaks text into pages by recording only where each page starts, as a block and a line in it;
 * blocks are laid out again when a page is read or drawn. Paginate must run after SetText and
 * after a font or tab change, since it fixes the device, width and font that later layouts use.
 * Layouts are reached through a cache of one block, so a reference from LayoutOf lasts only until
 * another block is asked for.
 */
#include "pages/TextPaginator.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

TextPaginator::TextPaginator() = default;
TextPaginator::~TextPaginator() = default;

void TextPaginator::SetText(QStringList lines) {
  m_lines = std::move(lines);
  m_pages.clear();
  m_cache.reset();
  m_cacheBlock = -1;
}

std::unique_ptr<QTextLayout> TextPaginator::MakeLayout(int block) const {
  auto layout = std::make_unique<QTextLayout>(m_lines.at(block), m_deviceFont, m_device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Points become device pixels: 60 points at 600 dpi give 500.
  option.setTabStopDistance(m_tabStopPoints * m_device->logicalDpiX() / 72.0);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  qreal y = 0;
  for (;;) {
    QTextLine line = layout->createLine();
    if (!line.isValid()) break;
    line.setLineWidth(m_pageSize.width());
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout->endLayout();
  return layout;
}

QTextLayout& TextPaginator::LayoutOf(int block) const {
  if (m_cacheBlock != block || !m_cache) {
    m_cache = MakeLayout(block);
    m_cacheBlock = block;
  }
  return *m_cache;
}

int TextPaginator::Paginate(QPaintDevice* device, QSizeF pageSize) {
  m_device = device;
  m_pageSize = pageSize;
  m_deviceFont = QFont(m_font, device);
  m_pages.clear();
  m_cache.reset();
  m_cacheBlock = -1;

  m_pages.push_back({0, 0});
  qreal y = 0;
  bool pageHasLine = false;
  for (int b = 0; b < m_lines.size(); ++b) {
    QTextLayout& layout = LayoutOf(b);
    for (int l = 0; l < layout.lineCount(); ++l) {
      const qreal h = layout.lineAt(l).height();
      // With a height of 100 and lines of 40, the third line would reach 120 and so opens page
      // two. Without pageHasLine, a too tall first line would leave page one empty.
      if (pageHasLine && y + h > pageSize.height()) {
        m_pages.push_back({b, l});
        y = 0;
      }
      y += h;
      pageHasLine = true;
    }
  }
  return PageCount();
}

void TextPaginator::Release() {
  m_pages.clear();
  m_cache.reset();
  m_cacheBlock = -1;
  m_device = nullptr;
}

template <class Fn>
void TextPaginator::ForEachLine(int index, Fn&& fn) const {
  if (index < 0 || index >= PageCount() || m_lines.isEmpty()) return;
  const PageStart start = m_pages[index];
  const PageStart end =
      index + 1 < PageCount() ? m_pages[index + 1] : PageStart{static_cast<int>(m_lines.size()), 0};
  for (int b = start.block; b < m_lines.size() && (b < end.block || (b == end.block && end.line > 0)); ++b) {
    QTextLayout& layout = LayoutOf(b);
    const int first = b == start.block ? start.line : 0;
    const int last = b == end.block ? end.line : layout.lineCount();
    for (int l = first; l < last; ++l) fn(b, layout.lineAt(l));
  }
}

void TextPaginator::DrawPage(QPainter& painter, int index) const {
  painter.save();
  painter.setFont(m_deviceFont);
  qreal y = 0;
  ForEachLine(index, [&](int, const QTextLine& line) {
    // Drawing adds the line's own position within its block, so that is taken off: a line at 500
    // that opens a page lands at 0.
    line.draw(&painter, QPointF(0, y - line.y()));
    y += line.height();
  });
  painter.restore();
}

QStringList TextPaginator::PageLines(int index) const {
  QStringList out;
  ForEachLine(index, [&](int block, const QTextLine& line) {
    out.append(m_lines.at(block).mid(line.textStart(), line.textLength()));
  });
  return out;
}
