// Draws tonvista's images: the toolbar strip, the two icons, the desktop icons and the enlarged
// copies in docs/. The small images are pixel maps written out by hand below, one character a
// pixel, so every pixel is chosen; the large desktop icons are painted from a vector outline.
//
//   tonvista-draw-images REPO_ROOT      writes res/images, res/icons and docs/ under REPO_ROOT
//   tonvista-draw-images --check REPO   exits 1 when a committed BMP, ICO, small PNG or the SVG
//                                       differs from what the drawings make
//
// BMP and ICO are written by hand (Qt writes neither in 16 colours); PNG through QImage.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The 16 colours of the classic palette, in its order.
constexpr std::array<QRgb, 16> kPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// One character a pixel. '.' is the button-face grey (the toolbar's transparent colour); in an
// icon ' ' is a transparent pixel.
int PaletteIndex(char c) {
  switch (c) {
    case 'k': return 0;   // black
    case 'm': return 1;   // maroon
    case 'G': return 2;   // green
    case 'o': return 3;   // olive
    case 'n': return 4;   // navy
    case 'p': return 5;   // purple
    case 'c': return 6;   // teal
    case '.': return 7;   // button-face grey
    case 'g': return 8;   // dark grey
    case 'r': return 9;   // red
    case 'l': return 10;  // lime
    case 'y': return 11;  // yellow
    case 'b': return 12;  // blue
    case 'f': return 13;  // fuchsia
    case 'a': return 14;  // aqua
    case 'w': return 15;  // white
    case ' ': return 0;   // transparent (icons only)
    default: return -1;
  }
}

// The toolbar's nine faces, 16 by 15, in button order.
const char* const kFaces[9][15] = {
    {
        // New: a blank page with its corner turned down.
        "................",
        "..kkkkkkkk......",
        "..kwwwwwwkk.....",
        "..kwwwwwwkwk....",
        "..kwwwwwwkwwk...",
        "..kwwwwwwkkkkk..",
        "..kwwwwwwwwwwk..",
        "..kwwwwwwwwwwk..",
        "..kwwwwwwwwwwk..",
        "..kwwwwwwwwwwk..",
        "..kwwwwwwwwwwk..",
        "..kwwwwwwwwwwk..",
        "..kwwwwwwwwwwk..",
        "..kkkkkkkkkkkk..",
        "................",
    },
    {
        // Open: a yellow folder, its front swung open.
        "................",
        "................",
        ".kkkk...........",
        "kwyyyk..........",
        "kyyyyykkkkkk....",
        "kyyyyyyyyyyk....",
        "kyyykkkkkkkkkkk.",
        "kyykooooooooook.",
        "kyykoooooooook..",
        "kykoooooooooook.",
        "kykooooooooook..",
        "kkoooooooooook..",
        "kkooooooooook...",
        "kkkkkkkkkkkk....",
        "................",
    },
    {
        // Save: a diskette, label at the top, shutter at the bottom.
        "................",
        ".kkkkkkkkkkkkkk.",
        ".knkwwwwwwwwknk.",
        ".knkwwwwwwwwknk.",
        ".knkwggggggwknk.",
        ".knkwwwwwwwwknk.",
        ".knkwggggggwknk.",
        ".knkwwwwwwwwknk.",
        ".knnkkkkkkkknnk.",
        ".knnnnnnnnnnnnk.",
        ".knnwwwwwwwwnnk.",
        ".knnwwkkwwwwnnk.",
        ".knnwwkkwwwwnnk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    },
    {
        // Cut: scissors, blades up, handles down.
        "................",
        "...k.......k....",
        "...kk.....kk....",
        "....k.....k.....",
        "....kk...kk.....",
        ".....k...k......",
        ".....kk.kk......",
        "......kkk.......",
        "......kwk.......",
        ".....nkkkn......",
        "..nnnn...nnnn...",
        ".n...n...n...n..",
        ".n...n...n...n..",
        ".n...n...n...n..",
        "..nnn.....nnn...",
    },
    {
        // Copy: two pages, one over the other.
        "kkkkkkk.........",
        "kwwwwwkk........",
        "kwnnnwkwk.......",
        "kwwwwwkkkk......",
        "kwnnkkkkkkkk....",
        "kwwwkwwwwwwkk...",
        "kwnnkwnnnnwkwk..",
        "kwwwkwwwwwwkkkk.",
        "kwnnkwnnnnnnnwk.",
        "kwwwkwwwwwwwwwk.",
        "kkkkkwnnnnnnnwk.",
        "....kwwwwwwwwwk.",
        "....kwnnnnnnnwk.",
        "....kwwwwwwwwwk.",
        "....kkkkkkkkkkk.",
    },
    {
        // Paste: a clipboard with a page on it.
        "....kkkk........",
        ".kkkgwwgkkk.....",
        "kookgggggkook...",
        "kookkkkkkkook...",
        "koooooooooook...",
        "koooookkkkkkkk..",
        "koooookwwwwwkwk.",
        "koooookwnnnwkkkk",
        "koooookwwwwwwwwk",
        "koooookwnnnnnnwk",
        "koooookwwwwwwwwk",
        "koooookwnnnnnnwk",
        "koooookwwwwwwwwk",
        "kkkkkkkwwwwwwwwk",
        ".......kkkkkkkkk",
    },
    {
        // Print: a printer with a page in it and one coming out.
        "................",
        "....kkkkkkkk....",
        "....kwwwwwwk....",
        "....kwnnnnwk....",
        "....kwwwwwwk....",
        "..kkkkkkkkkkkk..",
        ".kwwwwwwwwwwwwk.",
        ".kggggggggggggk.",
        ".kgggggggggGlgk.",
        ".kggggggggggggk.",
        ".kkkkkkkkkkkkkk.",
        "..kgkwwwwwwkgk..",
        "...kwnnnnnnwk...",
        "...kwwwwwwwwk...",
        "...kkkkkkkkkk...",
    },
    {
        // About: a question mark.
        "................",
        ".....kkkkk......",
        "....kbbbbbk.....",
        "...kbbkkkbbk....",
        "...kbbk.kbbk....",
        "....kk..kbbk....",
        ".......kbbk.....",
        "......kbbk......",
        "......kbbk......",
        ".......kk.......",
        "......kkkk......",
        "......kbbk......",
        "......kbbk......",
        ".......kk.......",
        "................",
    },
    {
        // Input Scale: a treble clef on a staff.
        "........kk......",
        "........k.k.....",
        "........k.k.....",
        "nnnnnnnnkknnnnnn",
        ".......kk.......",
        "nnnnnnknknnnnnnn",
        ".....k..k.......",
        "nnnnknnkkknnnnnn",
        "....k.k.k.k.....",
        "nnnnknknknknnnnn",
        ".....k..k.k.....",
        "nnnnnnkkkknnnnnn",
        "........k.......",
        ".....kk.k.......",
        ".....kkk........",
    },
};

// The application icon: a treble clef on a five-line staff, on white.
const char* const kMain16[16] = {
    "wwwwwwwwwwwwwwww",
    "wwwwwwwwkkwwwwww",
    "wwwwwwwwkwkwwwww",
    "wwwwwwwwkwkwwwww",
    "ggggggggkkgggggg",
    "wwwwwwwkkwwwwwww",
    "ggggggkgkggggggg",
    "wwwwwkwwkwwwwwww",
    "ggggkggkkkgggggg",
    "wwwwkwkwkwkwwwww",
    "ggggkgkgkgkggggg",
    "wwwwwkwwkwkwwwww",
    "ggggggkkkkgggggg",
    "wwwwwwwwkwwwwwww",
    "wwwwwkkwkwwwwwww",
    "wwwwwkkkwwwwwwww",
};

// The desktop's small icons, drawn for their pixels rather than scaled from a larger one: a
// card with a grey edge, staff lines three pixels apart, the clef one pixel wide.
const char* const kMain22[22] = {
    "  gggggggggggggggggg  ",
    " gwwwwwwwwwwkwwwwwwwg ",
    "gwwwwwwwwwwkwkwwwwwwwg",
    "gwwwwwwwwwwkwkwwwwwwwg",
    "gwwwwwwwwwwkwkwwwwwwwg",
    "gwgggggggggkkgggggggwg",
    "gwwwwwwwwwkkwwwwwwwwwg",
    "gwwwwwwwwkwkwwwwwwwwwg",
    "gwggggggkggkggggggggwg",
    "gwwwwwwkwwwkwwwwwwwwwg",
    "gwwwwwkwwwwkwwwwwwwwwg",
    "gwgggkgggkkkkgggggggwg",
    "gwwwwkkwkwwkwkwwwwwwwg",
    "gwwwwkkwkwwkwwkwwwwwwg",
    "gwgggkkgkggkggkgggggwg",
    "gwwwwwkwwwwkwwkwwwwwwg",
    "gwwwwwwkwwwkwkwwwwwwwg",
    "gwggggggkkkkkgggggggwg",
    "gwwwwwwwwwwkwwwwwwwwwg",
    "gwwwwwwkkwwkwwwwwwwwwg",
    " gwwwwwkkkkwwwwwwwwwg ",
    "  gggggggggggggggggg  ",
};
const char* const kMain24[24] = {
    "  gggggggggggggggggggg  ",
    " gwwwwwwwwwwwwwwwwwwwwg ",
    "gwwwwwwwwwwwwkwwwwwwwwwg",
    "gwwwwwwwwwwwkwkwwwwwwwwg",
    "gwwwwwwwwwwwkwkwwwwwwwwg",
    "gwwwwwwwwwwwkwkwwwwwwwwg",
    "gwggggggggggkkggggggggwg",
    "gwwwwwwwwwwkkwwwwwwwwwwg",
    "gwwwwwwwwwkwkwwwwwwwwwwg",
    "gwgggggggkggkgggggggggwg",
    "gwwwwwwwkwwwkwwwwwwwwwwg",
    "gwwwwwwkwwwwkwwwwwwwwwwg",
    "gwggggkgggkkkkggggggggwg",
    "gwwwwwkkwkwwkwkwwwwwwwwg",
    "gwwwwwkkwkwwkwwkwwwwwwwg",
    "gwggggkkgkggkggkggggggwg",
    "gwwwwwwkwwwwkwwkwwwwwwwg",
    "gwwwwwwwkwwwkwkwwwwwwwwg",
    "gwgggggggkkkkkggggggggwg",
    "gwwwwwwwwwwwkwwwwwwwwwwg",
    "gwwwwwwwwwwwkwwwwwwwwwwg",
    "gwwwwwwwkkwwkwwwwwwwwwwg",
    " gwwwwwwkkkkwwwwwwwwwwg ",
    "  gggggggggggggggggggg  ",
};

// The document icon: a sheet of paper with its corner turned down.
const char* const kDoc16[16] = {
    "                ",
    "  kkkkkkkkk     ",
    "  kwwwwwwwkk    ",
    "  kwwwwwwwkwk   ",
    "  kwwwwwwwkwwk  ",
    "  kwwwwwwwkkkkk ",
    "  kwwwwwwwwwwwk ",
    "  kwwwwwwwwwwwk ",
    "  kwwwwwwwwwwwk ",
    "  kwwwwwwwwwwwk ",
    "  kwwwwwwwwwwwk ",
    "  kwwwwwwwwwwwk ",
    "  kwwwwwwwwwwwk ",
    "  kwwwwwwwwwwwk ",
    "  kkkkkkkkkkkkk ",
    "                ",
};

const char* const kDoc32[32] = {
    "                                ",
    "                                ",
    "     kkkkkkkkkkkkkkkkkk         ",
    "     kwwwwwwwwwwwwwwwwkk        ",
    "     kwwwwwwwwwwwwwwwwkwk       ",
    "     kwwwwwwwwwwwwwwwwkwwk      ",
    "     kwwwwwwwwwwwwwwwwkwwwk     ",
    "     kwwwwwwwwwwwwwwwwkwwwwk    ",
    "     kwwwwwwwwwwwwwwwwkwwwwwk   ",
    "     kwwwwwwwwwwwwwwwwkkkkkkkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kwwwwwwwwwwwwwwwwwwwwwwkg  ",
    "     kkkkkkkkkkkkkkkkkkkkkkkkg  ",
    "      ggggggggggggggggggggggg   ",
    "                                ",
};

// An indexed image: palette indices, and which pixels are transparent.
struct Indexed {
  int width = 0;
  int height = 0;
  std::vector<int> index;
  std::vector<bool> transparent;
};

Indexed FromMap(const char* const* rows, int width, int height) {
  Indexed image{width, height, {}, {}};
  for (int y = 0; y < height; ++y) {
    const std::string row = rows[y];
    if (static_cast<int>(row.size()) != width) {
      std::fprintf(stderr, "pixel map row %d is %zu wide, not %d\n", y, row.size(), width);
      std::exit(2);
    }
    for (char c : row) {
      int i = PaletteIndex(c);
      if (i < 0) {
        std::fprintf(stderr, "pixel map row %d: unknown colour '%c'\n", y, c);
        std::exit(2);
      }
      image.index.push_back(i);
      image.transparent.push_back(c == ' ');
    }
  }
  return image;
}

Indexed ToolbarStrip() {
  Indexed strip{16 * 9, 15, std::vector<int>(16 * 9 * 15), std::vector<bool>(16 * 9 * 15)};
  for (int f = 0; f < 9; ++f) {
    Indexed face = FromMap(kFaces[f], 16, 15);
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 16; ++x) strip.index[y * strip.width + f * 16 + x] = face.index[y * 16 + x];
  }
  return strip;
}

// The clef's centre line, in staff spaces: x right of the stem, y down from the top line (the
// lines lie at y = 0..4; the G line, round which the curl winds, at y = 3).
const std::vector<QPointF> kClefLine = {
    {0.30, 3.05}, {0.05, 2.55}, {-0.50, 2.65}, {-0.80, 3.25}, {-0.45, 3.95}, {0.35, 4.10},
    {1.05, 3.55}, {1.05, 2.55}, {0.45, 1.70},  {-0.35, 0.85}, {-0.70, -0.15}, {-0.45, -1.15},
    {0.05, -1.95}, {0.45, -1.75}, {0.45, -0.90}, {0.05, 0.00}, {0.05, 1.50}, {0.20, 3.00},
    {0.32, 4.50}, {0.30, 5.35}, {0.00, 5.85},  {-0.45, 5.80},
};

// A smooth path through the points (Catmull-Rom turned into cubic pieces).
QPainterPath SmoothPath(const std::vector<QPointF>& p) {
  QPainterPath path(p.front());
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    QPointF p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1];
    QPointF p3 = p[i + 2 < p.size() ? i + 2 : i + 1];
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  return path;
}

// The application icon at any size, painted from the outline: a white card, a staff, the clef.
QImage PaintAppIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = size / 32.0;
  QRectF card(1.0 * s, 1.0 * s, 30.0 * s, 30.0 * s);
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), std::max(1.0, s)));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(card, 3.0 * s, 3.0 * s);

  const double space = 4.0 * s;  // between staff lines
  const double top = 9.0 * s;
  // Lines on whole pixels, so they stay sharp; grey on the small icon, where a black line would
  // be as heavy as the clef's strokes.
  const double lineWidth = std::max(1.0, std::round(0.9 * s));
  painter.setPen(QPen(size <= 32 ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black), lineWidth,
                      Qt::SolidLine, Qt::FlatCap));
  for (int line = 0; line < 5; ++line) {
    const double y = std::floor(top + line * space) + lineWidth / 2.0;
    painter.drawLine(QPointF(3.0 * s, y), QPointF(29.0 * s, y));
  }

  QTransform toStaff;
  toStaff.translate(15.5 * s, top);
  toStaff.scale(space, space);
  QPainterPath clef = toStaff.map(SmoothPath(kClefLine));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, std::max(0.36 * space, 1.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(clef);
  // The bowl's lower left side is the heaviest stroke of the sign.
  QPainterPath bowl = toStaff.map(SmoothPath({{-0.50, 2.65}, {-0.80, 3.25}, {-0.45, 3.95}, {0.35, 4.10}}));
  painter.setPen(QPen(Qt::black, 0.55 * space, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(bowl);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(toStaff.map(QPointF(-0.35, 5.45)), 0.42 * space, 0.42 * space);
  return image;
}

// The application icon as a scalable drawing, from the same outline as PaintAppIcon at the large
// sizes, in the 32-unit square the outline is laid out in.
QString Number(double v) {
  QString text = QString::number(v, 'f', 3);
  while (text.contains('.') && (text.endsWith('0') || text.endsWith('.'))) text.chop(1);
  return text == "-0" ? QStringLiteral("0") : text;
}

QString SvgPath(const QPainterPath& path) {
  QStringList parts;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    const QString point = Number(e.x) + ' ' + Number(e.y);
    switch (e.type) {
      case QPainterPath::MoveToElement: parts << "M" + point; break;
      case QPainterPath::LineToElement: parts << "L" + point; break;
      case QPainterPath::CurveToElement: parts << "C" + point; break;
      case QPainterPath::CurveToDataElement: parts << point; break;
    }
  }
  return parts.join(' ');
}

QByteArray AppIconSvg() {
  const double space = 4.0, top = 9.0;
  QTransform toStaff;
  toStaff.translate(15.5, top);
  toStaff.scale(space, space);
  const QPainterPath clef = toStaff.map(SmoothPath(kClefLine));
  const QPainterPath bowl = toStaff.map(SmoothPath({{-0.50, 2.65}, {-0.80, 3.25}, {-0.45, 3.95}, {0.35, 4.10}}));
  const QPointF dot = toStaff.map(QPointF(-0.35, 5.45));
  QString out;
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n";
  out += "  <title>tonvista</title>\n";
  out += "  <rect x=\"1\" y=\"1\" width=\"30\" height=\"30\" rx=\"3\" ry=\"3\" fill=\"#ffffff\" stroke=\"#808080\" "
         "stroke-width=\"1\"/>\n";
  out += "  <g stroke=\"#000000\" stroke-width=\"0.9\">\n";
  for (int line = 0; line < 5; ++line) {
    const QString y = Number(top + line * space + 0.45);
    out += "    <line x1=\"3\" y1=\"" + y + "\" x2=\"29\" y2=\"" + y + "\"/>\n";
  }
  out += "  </g>\n";
  out += "  <g fill=\"none\" stroke=\"#000000\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  out += "    <path stroke-width=\"" + Number(0.36 * space) + "\" d=\"" + SvgPath(clef) + "\"/>\n";
  out += "    <path stroke-width=\"" + Number(0.55 * space) + "\" d=\"" + SvgPath(bowl) + "\"/>\n";
  out += "  </g>\n";
  out += "  <circle cx=\"" + Number(dot.x()) + "\" cy=\"" + Number(dot.y()) + "\" r=\"" + Number(0.42 * space) +
         "\" fill=\"#000000\"/>\n";
  out += "</svg>\n";
  return out.toUtf8();
}

// The painted icon brought down to the palette's greys, for the 16-colour 32x32 icon.
Indexed QuantiseGrey(const QImage& image) {
  Indexed out{image.width(), image.height(), {}, {}};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QRgb px = image.pixel(x, y);
      if (qAlpha(px) < 128) {
        out.index.push_back(0);
        out.transparent.push_back(true);
        continue;
      }
      // Flatten onto white first so half-covered edge pixels come out grey, not black.
      double a = qAlpha(px) / 255.0;
      double v = qGray(px) * a + 255.0 * (1.0 - a);
      int i = v < 64 ? 0 : v < 160 ? 8 : v < 224 ? 7 : 15;
      out.index.push_back(i);
      out.transparent.push_back(false);
    }
  }
  return out;
}

QImage ToQImage(const Indexed& image) {
  QImage out(image.width, image.height, QImage::Format_ARGB32);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      std::size_t i = static_cast<std::size_t>(y * image.width + x);
      out.setPixel(x, y, image.transparent[i] ? 0u : kPalette[static_cast<std::size_t>(image.index[i])]);
    }
  return out;
}

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

void PutInfoHeader(Bytes& b, int width, int height, int bits, std::uint32_t imageSize) {
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(width));
  Put32(b, static_cast<std::uint32_t>(height));
  Put16(b, 1);
  Put16(b, static_cast<unsigned>(bits));
  Put32(b, 0);  // no compression
  Put32(b, imageSize);
  Put32(b, 2835);  // 72 dpi
  Put32(b, 2835);
  Put32(b, 16);
  Put32(b, 0);
}

void PutPalette(Bytes& b) {
  for (QRgb c : kPalette) {
    b.push_back(static_cast<std::uint8_t>(qBlue(c)));
    b.push_back(static_cast<std::uint8_t>(qGreen(c)));
    b.push_back(static_cast<std::uint8_t>(qRed(c)));
    b.push_back(0);
  }
}

// Rows bottom up, two pixels a byte, each row padded to four bytes.
void PutPixels4(Bytes& b, const Indexed& image) {
  const int stride = ((image.width + 7) / 8) * 4;
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(stride), 0);
    for (int x = 0; x < image.width; ++x) {
      auto v = static_cast<std::uint8_t>(image.index[static_cast<std::size_t>(y * image.width + x)]);
      row[static_cast<std::size_t>(x / 2)] |= (x % 2 == 0) ? static_cast<std::uint8_t>(v << 4) : v;
    }
    b.insert(b.end(), row.begin(), row.end());
  }
}

void PutMask(Bytes& b, const Indexed& image) {
  const int stride = ((image.width + 31) / 32) * 4;
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(stride), 0);
    for (int x = 0; x < image.width; ++x)
      if (image.transparent[static_cast<std::size_t>(y * image.width + x)])
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
}

Bytes Bmp4(const Indexed& image) {
  Bytes pixels;
  PutPixels4(pixels, image);
  Bytes b;
  const std::uint32_t offset = 14 + 40 + 64;
  b.push_back('B');
  b.push_back('M');
  Put32(b, offset + static_cast<std::uint32_t>(pixels.size()));
  Put32(b, 0);
  Put32(b, offset);
  PutInfoHeader(b, image.width, image.height, 4, static_cast<std::uint32_t>(pixels.size()));
  PutPalette(b);
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

Bytes Ico4(const std::vector<Indexed>& images) {
  std::vector<Bytes> bodies;
  for (const Indexed& image : images) {
    Bytes pixels, mask, body;
    PutPixels4(pixels, image);
    PutMask(mask, image);
    PutInfoHeader(body, image.width, image.height * 2, 4,
                  static_cast<std::uint32_t>(pixels.size() + mask.size()));
    PutPalette(body);
    body.insert(body.end(), pixels.begin(), pixels.end());
    body.insert(body.end(), mask.begin(), mask.end());
    bodies.push_back(body);
  }
  Bytes b;
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, static_cast<unsigned>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    b.push_back(static_cast<std::uint8_t>(images[i].width));
    b.push_back(static_cast<std::uint8_t>(images[i].height));
    b.push_back(16);
    b.push_back(0);
    Put16(b, 1);
    Put16(b, 4);
    Put32(b, static_cast<std::uint32_t>(bodies[i].size()));
    Put32(b, offset);
    offset += static_cast<std::uint32_t>(bodies[i].size());
  }
  for (const Bytes& body : bodies) b.insert(b.end(), body.begin(), body.end());
  return b;
}

bool WriteFile(const QString& path, const Bytes& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size()) &&
         file.flush();
}

bool SamePrint(const QString& path, const Bytes& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray have = file.readAll();
  return have == QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

bool WritePng(const QString& path, const QImage& image) {
  QDir().mkpath(QFileInfo(path).path());
  return image.save(path, "PNG");
}

// An enlarged copy for docs/: every pixel a factor-by-factor block, on the button-face grey or
// on a light checkerboard where the image is transparent.
QImage Enlarged(const QImage& image, int factor) {
  QImage big(image.width() * factor, image.height() * factor, QImage::Format_ARGB32);
  for (int y = 0; y < big.height(); ++y)
    for (int x = 0; x < big.width(); ++x) {
      QRgb px = image.pixel(x / factor, y / factor);
      if (qAlpha(px) == 0) px = ((x / 4 + y / 4) % 2) ? 0xFFE8E8E8 : 0xFFFFFFFF;
      big.setPixel(x, y, px);
    }
  return big;
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing is shown, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (!(argc == 2 || check)) {
    std::fprintf(stderr, "usage: %s [--check] REPO_ROOT\n", argv[0]);
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[argc - 1]);
  const QString images = root + "/res/images/";

  const Indexed strip = ToolbarStrip();
  const Indexed main32 = QuantiseGrey(PaintAppIcon(32));
  const Indexed main16 = FromMap(kMain16, 16, 16);
  const Indexed doc32 = FromMap(kDoc32, 32, 32);
  const Indexed doc16 = FromMap(kDoc16, 16, 16);

  const QString icons = root + "/res/icons/hicolor/";
  auto desktopIcon = [&icons](int size) { return QString("%1%2x%2/apps/tonvista.png").arg(icons).arg(size); };
  const QString scalable = icons + "scalable/apps/tonvista.svg";
  const QByteArray svg = AppIconSvg();

  const std::vector<std::pair<QString, Bytes>> files = {
      {images + "toolbar.bmp", Bmp4(strip)},
      {images + "mainframe.ico", Ico4({main32, main16})},
      {images + "doctype.ico", Ico4({doc32, doc16})},
      {scalable, Bytes(svg.begin(), svg.end())},
  };
  // The desktop's small icons are the pixel maps (the window's own 16 and 32 among them); the
  // larger ones are painted.
  const std::vector<std::pair<int, QImage>> small = {
      {16, ToQImage(main16)},
      {22, ToQImage(FromMap(kMain22, 22, 22))},
      {24, ToQImage(FromMap(kMain24, 24, 24))},
      {32, ToQImage(main32)},
  };

  if (check) {
    int stale = 0;
    for (const auto& [path, bytes] : files) {
      if (!SamePrint(path, bytes)) {
        std::fprintf(stderr, "%s is not what the drawings make\n", qPrintable(path));
        ++stale;
      }
    }
    // PNG bytes depend on the compressor: the pixels are compared.
    for (const auto& [size, image] : small) {
      const QImage committed(desktopIcon(size));
      if (committed.convertToFormat(QImage::Format_ARGB32) != image.convertToFormat(QImage::Format_ARGB32)) {
        std::fprintf(stderr, "%s is not what the pixel map draws\n", qPrintable(desktopIcon(size)));
        ++stale;
      }
    }
    return stale ? 1 : 0;
  }

  bool ok = true;
  for (const auto& [path, bytes] : files) ok = WriteFile(path, bytes) && ok;
  for (const auto& [size, image] : small) ok = WritePng(desktopIcon(size), image) && ok;
  for (int size : {48, 64, 128, 256}) ok = WritePng(desktopIcon(size), PaintAppIcon(size)) && ok;
  const QString docs = root + "/docs/";
  ok = WritePng(docs + "toolbar-8x.png", Enlarged(ToQImage(strip), 8)) && ok;
  ok = WritePng(docs + "icon-mainframe-8x.png", Enlarged(ToQImage(main32), 8)) && ok;
  ok = WritePng(docs + "icon-mainframe-16-8x.png", Enlarged(ToQImage(main16), 8)) && ok;
  ok = WritePng(docs + "icon-mainframe-22-8x.png", Enlarged(small[1].second, 8)) && ok;
  ok = WritePng(docs + "icon-mainframe-24-8x.png", Enlarged(small[2].second, 8)) && ok;
  ok = WritePng(docs + "icon-doctype-8x.png", Enlarged(ToQImage(doc32), 8)) && ok;
  ok = WritePng(docs + "icon-doctype-16-8x.png", Enlarged(ToQImage(doc16), 8)) && ok;
  if (!ok) std::fprintf(stderr, "could not write every image under %s\n", qPrintable(root));
  return ok ? 0 : 1;
}
