// Lays plain text out in pages: the edit view's text, in its font, wrapped at the page width.
//
// The layout is measured on the printer (its resolution, its font metrics), so the preview
// shows the very lines and page breaks that printing produces. Pages break between lines,
// never through one; a line too tall for a page still gets a page of its own.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class QTextLayout;

class TextPaginator {
 public:
  TextPaginator();
  ~TextPaginator();
  TextPaginator(const TextPaginator&) = delete;
  TextPaginator& operator=(const TextPaginator&) = delete;

  // The text to print, one entry per line (as typed; no line ends).
  void SetText(QStringList lines);
  // The font in points (a pixel-sized font is converted with `screen`'s resolution) and the tab
  // stop distance in points. CEditView::PrintFontOf/PrintTabStopOf read both from an edit control.
  void SetFont(const QFont& font) { m_font = font; }
  void SetTabStop(qreal points) { m_tabStopPoints = points; }

  // Breaks the text into pages of `pageSize` device pixels of `device` (the printer).
  // Returns the page count: at least 1, an empty text prints one empty page.
  int Paginate(QPaintDevice* device, QSizeF pageSize);
  int PageCount() const { return static_cast<int>(m_pages.size()); }

  // Draws page `index` (0-based) with its top left corner at the painter's origin, in the
  // device pixels Paginate measured with; a preview scales the painter to fit.
  void DrawPage(QPainter& painter, int index) const;

  // The lines of page `index` as laid out.
  QStringList PageLines(int index) const;

  // Forgets the pages and the device (call before the device goes away); PageCount is then 0.
  void Release();

 private:
  struct PageStart {
    int block;
    int line;
  };
  QTextLayout& LayoutOf(int block) const;
  // Calls fn(block, QTextLine) for each line of page `index`, in order.
  template <class Fn>
  void ForEachLine(int index, Fn&& fn) const;
  std::unique_ptr<QTextLayout> MakeLayout(int block) const;

  QStringList m_lines;
  QFont m_font;
  qreal m_tabStopPoints = 60.0;  // 80 px at 96 dpi, the edit control's default
  QFont m_deviceFont;
  QPaintDevice* m_device = nullptr;
  QSizeF m_pageSize;
  std::vector<PageStart> m_pages;
  // Pages are drawn in order, and one block may span many pages (a long line): keep the
  // last block's layout instead of laying it out again for every page.
  mutable std::unique_ptr<QTextLayout> m_cache;
  mutable int m_cacheBlock = -1;
};
