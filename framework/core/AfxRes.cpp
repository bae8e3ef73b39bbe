/*
 * Looks up the program's resources by number in the one table AfxSetResourceTable was given and
 * hands them out ready for use. Menus, dialogs and strings pass through Translate, which asks the
 * translators that AfxInstallTranslations put into the QCoreApplication; accelerators, toolbars
 * and the version come straight from the table. Bitmaps and icons are read from the paths the
 * table names, and icons also get enlarged versions for scaled screens. Without a table, or for an
 * unknown number, the loaders give null or an empty value. The table has to be set before the
 * first lookup, and texts loaded before the application object exists stay untranslated.
 */
#include "framework/core/AfxRes.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QPixmap>
#include <QString>
#include <QTranslator>

#include <algorithm>
#include <cctype>
#include <deque>
#include <memory>

#include "framework/core/AfxLanguage.h"
#include "framework/core/afxres.h"

namespace {
// Not owned. The table must outlive its users, since some loaders return pointers straight into
// it.
const CResourceTable* g_table = nullptr;

// The pointer leads into the map itself, and null means no entry, so a caller can tell a missing
// resource from an empty one.
template <typename Map>
const typename Map::mapped_type* FindIn(const Map& map, UINT nID) {
  auto it = map.find(nID);
  return it == map.end() ? nullptr : &it->second;
}

std::string Translate(const char* context, const std::string& text) {
  if (text.empty() || !QCoreApplication::instance()) return text;
  const QString translated = QCoreApplication::translate(context, text.c_str());
  // No translation gives back the source, read as UTF-8: keep the bytes themselves then, so
  // English stays byte for byte whatever the text holds.
  if (translated == QString::fromUtf8(text)) return text;
  return translated.toUtf8().toStdString();
}

// Works in place and descends into submenus, so it must be given a copy: the table's own texts are
// the keys for every later translation.
void TranslateItems(std::vector<CMenuItemResource>& items) {
  for (CMenuItemResource& item : items) {
    item.text = Translate(AFX_TR_MENU, item.text);
    TranslateItems(item.items);
  }
}

// The translated copies handed out. A loader's pointer must outlive a change of language (a
// frame keeps its menu resource while it builds), so a copy that no longer matches is kept
// aside rather than freed: a few kilobytes at most, only when the language changes.
template <typename Resource>
class TranslatedCopies {
 public:
  // Equal content gives back the pointer already handed out, so loading a menu twice in one
  // language yields one object. Otherwise the old copy moves to m_retired, still valid for whoever
  // holds it. The retired copies are not searched, so going from German to French and back to
  // German makes a third copy.
  const Resource* Get(UINT nID, Resource translated) {
    std::unique_ptr<Resource>& slot = m_current[nID];
    if (slot && *slot == translated) return slot.get();
    if (slot) m_retired.push_back(std::move(slot));
    slot = std::make_unique<Resource>(std::move(translated));
    return slot.get();
  }

 private:
  std::map<UINT, std::unique_ptr<Resource>> m_current;
  std::deque<std::unique_ptr<Resource>> m_retired;
};

// Owns the translators, since installTranslator keeps only a pointer to each.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> installed;
  return installed;
}

// The code of the program's catalogue installed ("pt_BR"), empty for English.
std::string& Language() {
  static std::string language;
  return language;
}
}  // namespace

void AfxSetResourceTable(const CResourceTable* table) { g_table = table; }
const CResourceTable* AfxGetResourceTable() { return g_table; }

// Starts by removing the earlier translators, so a second call replaces the first choice. The
// result is false for English as well as for a catalogue that cannot be loaded; either way
// AfxTranslationLanguage is then empty.
bool AfxInstallTranslations(const char* catalogue) {
  AfxRemoveTranslations();
  if (!QCoreApplication::instance() || !catalogue || !*catalogue) return false;
  // The languages the program speaks: its catalogues built in as ":/i18n/catalogue_LL.qm".
  const QString prefix = QString::fromUtf8(catalogue) + u'_';
  std::vector<std::string> available;
  // For a catalogue named "app", the file "app_pt_BR.qm" loses the prefix "app_" and the three
  // characters ".qm", which leaves "pt_BR", the form AfxChooseLanguage expects.
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QStringList{prefix + QStringLiteral("*.qm")}, QDir::Files))
    available.push_back(file.sliced(prefix.size()).chopped(3).toStdString());
  const std::string chosen =
      AfxChooseLanguage([](const char* name) { return qEnvironmentVariable(name).toStdString(); }, available);
  if (chosen.empty()) return false;
  const QString code = QString::fromStdString(chosen);
  auto install = [](std::unique_ptr<QTranslator> translator) {
    // Moving the unique_ptr into the list afterwards does not move the translator itself, so the
    // address registered here stays good.
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
  };
  // Qt's own first (its buttons, file and print dialogs, key names in the same language), so
  // the program's catalogue (installed last, asked first) has the last word.
  auto qt = std::make_unique<QTranslator>();
  // A language Qt has no catalogue for is not a failure: the program's own texts can still be
  // translated.
  if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) install(std::move(qt));
  auto own = std::make_unique<QTranslator>();
  if (!own->load(QStringLiteral(":/i18n/") + prefix + code + QStringLiteral(".qm"))) return false;
  install(std::move(own));
  Language() = chosen;
  return true;
}

std::string AfxTranslationLanguage() { return Language(); }

void AfxRemoveTranslations() {
  // The translators leave the application first, while they still exist; clear() then destroys
  // them.
  for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();
  Language().clear();
}

CString AfxTranslate(const char* context, const char* text) {
  return CString(Translate(context, text ? text : ""));
}

// Fills in %1 to %9 in one pass over the template, so a "%2" inside an inserted argument is not
// expanded again. A number without an argument stays as written: with the single argument "3", "%1
// of %2" becomes "3 of %2". Only one digit is read, so "%10" is the first argument followed by
// "0".
CString AfxFormatString(const CString& tmpl, std::initializer_list<CString> args) {
  const std::string& in = tmpl.str();
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '%' && i + 1 < in.size() && in[i + 1] >= '1' && in[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(in[i + 1] - '1');
      if (n < args.size()) {
        out += (args.begin() + n)->str();
        ++i;
        continue;
      }
    }
    out += in[i];
  }
  return CString(std::move(out));
}

// Copies and translates the whole menu on every call, because only the comparison in
// TranslatedCopies::Get shows whether the language has changed since the last one.
const CMenuResource* AfxLoadMenu(UINT nID) {
  const CMenuResource* menu = g_table ? FindIn(g_table->menus, nID) : nullptr;
  if (!menu) return nullptr;
  static TranslatedCopies<CMenuResource> copies;
  CMenuResource translated = *menu;
  TranslateItems(translated.items);
  return copies.Get(nID, std::move(translated));
}

const std::vector<CAccelResource>* AfxLoadAccelerators(UINT nID) {
  return g_table ? FindIn(g_table->accelerators, nID) : nullptr;
}

const CToolBarResource* AfxLoadToolBarResource(UINT nID) {
  return g_table ? FindIn(g_table->toolbars, nID) : nullptr;
}

// Works as AfxLoadMenu does, but with a store of its own, so a menu and a dialog may share a
// number.
const CDialogResource* AfxLoadDialog(UINT nID) {
  const CDialogResource* dialog = g_table ? FindIn(g_table->dialogs, nID) : nullptr;
  if (!dialog) return nullptr;
  static TranslatedCopies<CDialogResource> copies;
  CDialogResource translated = *dialog;
  translated.caption = Translate(AFX_TR_DIALOG, translated.caption);
  for (CDialogItemResource& item : translated.items) {
    item.text = Translate(AFX_TR_DIALOG, item.text);
    item.description = Translate(AFX_TR_DIALOG, item.description);
  }
  return copies.Get(nID, std::move(translated));
}

// An unknown number and an empty entry look the same here; CString::LoadString tells them apart by
// its return value.
CString AfxLoadString(UINT nID) {
  const std::string* s = g_table ? FindIn(g_table->strings, nID) : nullptr;
  return s ? CString(Translate(AFX_TR_STRINGS, *s)) : CString();
}

// When nIDS has no text, the arguments themselves come out, one to a line, so the message still
// carries its facts. Otherwise %1 to %9 are replaced as far as nString reaches; a null argument
// inserts nothing, and a higher number stays as written. rString is assigned last, so an argument
// may point into its old text.
void AfxFormatStrings(CString& rString, UINT nIDS, LPCTSTR const* rglpsz, int nString) {
  const std::string format = AfxLoadString(nIDS).str();
  std::string out;
  if (format.empty()) {
    for (int i = 0; i < nString; ++i) out += std::string(i ? "\n" : "") + (rglpsz[i] ? rglpsz[i] : "");
    rString = CString(std::move(out));
    return;
  }
  for (std::size_t at = 0; at < format.size(); ++at) {
    char next = at + 1 < format.size() ? format[at + 1] : '\0';
    if (format[at] == '%' && next >= '1' && next <= '9' && next - '1' < nString) {
      if (LPCTSTR arg = rglpsz[next - '1']) out += arg;
      ++at;
    } else {
      out += format[at];
    }
  }
  rString = CString(std::move(out));
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1) { AfxFormatStrings(rString, nIDS, &lpsz1, 1); }

// A missing entry empties the string instead of keeping its old text.
BOOL CString::LoadString(UINT nID) {
  const std::string* s = g_table ? FindIn(g_table->strings, nID) : nullptr;
  m_str = s ? Translate(AFX_TR_STRINGS, *s) : std::string();
  return s ? TRUE : FALSE;
}

QImage AfxLoadBitmap(UINT nID) {
  const std::string* path = g_table ? FindIn(g_table->bitmaps, nID) : nullptr;
  if (!path) return QImage();
  return QImage(QString::fromStdString(*path));
}

QIcon AfxLoadIcon(UINT nID) {
  const std::string* path = g_table ? FindIn(g_table->icons, nID) : nullptr;
  if (!path) return QIcon();
  // The drawings: every image the icon's file holds (32x32 and 16x16), then any larger ones.
  std::vector<QImage> drawings;
  QImageReader reader(QString::fromStdString(*path));
  // Reading comes before jumping, so the first image is taken even from a format that cannot step
  // on to another.
  do {
    QImage image = reader.read();
    if (!image.isNull()) drawings.push_back(image.convertToFormat(QImage::Format_ARGB32));
  } while (reader.jumpToNextImage());
  if (drawings.empty()) return QIcon();
  if (const auto* large = FindIn(g_table->largeIcons, nID)) {
    for (const std::string& file : *large) {
      QImage image(QString::fromStdString(file));
      if (!image.isNull()) drawings.push_back(image.convertToFormat(QImage::Format_ARGB32));
    }
  }
  // The pointer leads into drawings, which must not grow from here on. Where widths repeat, the
  // first drawing wins, so the icon's own file goes before the larger ones.
  auto drawnAt = [&drawings](int width) -> const QImage* {
    for (const QImage& d : drawings)
      if (d.width() == width) return &d;
    return nullptr;
  };
  QIcon icon;
  for (const QImage& d : drawings) icon.addPixmap(QPixmap::fromImage(d));
  // A scaled screen gets, for each size, the drawing made for its pixels where there is one
  // (the 32x32 image for a small icon at twice the size), else a copy enlarged by whole pixels:
  // never a smoothed one; up to four times the 32x32 image, or the largest drawing.
  int limit = 4 * 32;
  for (const QImage& d : drawings) limit = std::max(limit, d.width());
  // With drawings of 32 and 16 pixels the limit is 128. At factor 2 the small one uses the
  // 32-pixel drawing, and at 3 and 4 it is enlarged to 48 and 64; the large one is enlarged to 64,
  // 96 and 128. A 48-pixel drawing would stop at factor 2, since 144 is over the limit.
  for (int factor = 2; factor <= 4; ++factor) {
    for (const QImage& d : drawings) {
      const int pixels = d.width() * factor;
      if (pixels > limit) continue;
      const QImage* exact = drawnAt(pixels);
      QPixmap big = QPixmap::fromImage(exact && exact->height() == d.height() * factor
                                           ? *exact
                                           : AfxScaleImageCrisp(d, factor));
      // Marks the pixmap as a dense version of the small size: 32 pixels at ratio 2 count as a
      // 16-unit icon, not as a 32-unit one.
      big.setDevicePixelRatio(factor);
      icon.addPixmap(big);
    }
  }
  return icon;
}

const CVersionResource* AfxLoadVersion() { return g_table ? &g_table->version : nullptr; }

// The first match wins, and a missing key reads the same as an empty value.
std::string CVersionResource::Value(const std::string& key) const {
  for (const auto& [k, v] : strings)
    if (k == key) return v;
  return std::string();
}

std::string CVersionResource::FileVersionText() const {
  return std::to_string(fileVersion[0]) + "." + std::to_string(fileVersion[1]) + "." +
         std::to_string(fileVersion[2]) + "." + std::to_string(fileVersion[3]);
}

// Fields count from 0. With ';' as separator, "a;b" has "a" as field 0 and "b" as field 1, and
// asking for field 2 returns FALSE; "a;" does have a field 1, empty but TRUE. rString is emptied
// before lpszFullString is read, so the two must not share a buffer.
BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, char chSep) {
  rString.Empty();
  if (!lpszFullString || iSubString < 0) return FALSE;
  const std::string full(lpszFullString);
  std::size_t start = 0;
  for (int i = 0; i < iSubString; ++i) {
    std::size_t sep = full.find(chSep, start);
    if (sep == std::string::npos) return FALSE;
    start = sep + 1;
  }
  std::size_t end = full.find(chSep, start);
  rString = CString(full.substr(start, end == std::string::npos ? std::string::npos : end - start));
  return TRUE;
}

CString AfxLoadPrompt(UINT nID) {
  CString field;
  // The temporary string lives until the call ends, so the pointer taken from it holds long
  // enough.
  AfxExtractSubString(field, AfxLoadString(nID), 0);
  return field;
}

// The tool tip is the second field of the same string whose first field is the prompt; a string
// with one field gives an empty tip.
CString AfxLoadToolTip(UINT nID) {
  CString field;
  AfxExtractSubString(field, AfxLoadString(nID), 1);
  return field;
}

// The enumerator's value is the field's index, so the order of CDocStringField must match the
// order of the fields in the string.
CString AfxLoadDocString(UINT nIDResource, CDocStringField field) {
  CString value;
  AfxExtractSubString(value, AfxLoadString(nIDResource), static_cast<int>(field));
  return value;
}

// Gives the upper-case letter after the first single ampersand, or 0 when there is none: "&Save"
// gives 'S', and "A && &b" gives 'B'. The shortcut text is cut off first, so an ampersand there
// does not count, and one at the very end of the label is ignored.
char AfxMenuMnemonic(const std::string& text) {
  const std::string label = AfxMenuLabel(text);
  for (std::size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] == '&') {
      ++i;  // a literal ampersand
      continue;
    }
    // std::toupper is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII; hence the cast.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(label[i + 1])));
  }
  return 0;
}

// Without a tab, find returns npos and substr then gives the whole text.
std::string AfxMenuLabel(const std::string& text) { return text.substr(0, text.find('\t')); }

std::string AfxMenuShortcutText(const std::string& text) {
  std::size_t tab = text.find('\t');
  return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

// Letters, digits and function keys are mapped by their distance from the first of their run: 'S'
// is 18 after 'A', so it becomes Qt::Key_A + 18, which is Qt::Key_S. A key outside the known ones
// gives an empty sequence, whatever its modifiers.
QKeySequence AfxAccelKeySequence(const CAccelResource& accel) {
  int key = 0;
  if (accel.key >= 'A' && accel.key <= 'Z') {
    key = Qt::Key_A + (accel.key - 'A');
  } else if (accel.key >= '0' && accel.key <= '9') {
    key = Qt::Key_0 + (accel.key - '0');
  } else if (accel.key >= VK_F1 && accel.key <= VK_F12) {
    key = Qt::Key_F1 + (accel.key - VK_F1);
  } else {
    switch (accel.key) {
      case VK_BACK: key = Qt::Key_Backspace; break;
      case VK_INSERT: key = Qt::Key_Insert; break;
      case VK_DELETE: key = Qt::Key_Delete; break;
      default: return QKeySequence();
    }
  }
  int modifiers = 0;
  if (accel.fVirt & FCONTROL) modifiers |= Qt::CTRL;
  if (accel.fVirt & FSHIFT) modifiers |= Qt::SHIFT;
  if (accel.fVirt & FALT) modifiers |= Qt::ALT;
  return QKeySequence(key | modifiers);
}

// Keys come in table order, and a command may have several. An entry whose key cannot be mapped
// still adds an empty sequence.
std::vector<QKeySequence> AfxAccelKeysFor(UINT nID, UINT cmd) {
  std::vector<QKeySequence> keys;
  if (const auto* table = AfxLoadAccelerators(nID)) {
    for (const CAccelResource& accel : *table)
      if (accel.cmd == cmd) keys.push_back(AfxAccelKeySequence(accel));
  }
  return keys;
}

// The factor is whole and the fast transformation does not blend, so each pixel becomes a block of
// factor by factor equal pixels.
QImage AfxScaleImageCrisp(const QImage& image, int factor) {
  if (image.isNull() || factor < 1) return QImage();
  return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                      Qt::FastTransformation);
}

// Cuts the bitmap stored under the toolbar's own number into one picture per button, from left to
// right. A missing toolbar, an unreadable bitmap or a button size of zero gives an empty list.
std::vector<QImage> AfxLoadToolBarFaceImages(UINT nID) {
  std::vector<QImage> faces;
  const CToolBarResource* bar = AfxLoadToolBarResource(nID);
  QImage strip = AfxLoadBitmap(nID);
  if (!bar || strip.isNull() || bar->buttonWidth <= 0 || bar->buttonHeight <= 0) return faces;
  // The loop below writes pixels through a QRgb pointer, which needs this 32-bit layout, and
  // clearing them needs its alpha channel.
  strip = strip.convertToFormat(QImage::Format_ARGB32);
  // This exact grey is the strip's background: matching pixels become fully transparent. The
  // comparison masks off the alpha byte.
  const QRgb transparent = qRgb(192, 192, 192);
  int index = 0;
  for (UINT id : bar->items) {
    if (id == ID_SEPARATOR) continue;
    // Separators have no picture in the strip, so index advances for buttons alone: with 16-pixel
    // buttons, a button, a separator and a button read from x = 0 and x = 16.
    const int x = index++ * bar->buttonWidth;
    if (x + bar->buttonWidth > strip.width()) break;  // a strip shorter than its buttons
    QImage face = strip.copy(x, 0, bar->buttonWidth, bar->buttonHeight);
    for (int py = 0; py < face.height(); ++py) {
      auto* line = reinterpret_cast<QRgb*>(face.scanLine(py));
      for (int px = 0; px < face.width(); ++px)
        if ((line[px] & 0xFFFFFF) == (transparent & 0xFFFFFF)) line[px] = 0;
    }
    faces.push_back(face);
  }
  return faces;
}

// Puts a light edge around dark strokes so that they show on a dark background. A pixel with alpha
// under 128 turns opaque light grey when one of its eight neighbours is dark and has alpha of 128
// or more. The image is not enlarged, so a stroke at its border gets no edge on that side.
QImage AfxOutlineToolBarFace(const QImage& face) {
  const QImage in = face.convertToFormat(QImage::Format_ARGB32);
  QImage out = in;
  auto darkStroke = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= in.width() || y >= in.height()) return false;
    const QRgb p = in.pixel(x, y);
    return qAlpha(p) >= 128 && qGray(p) < 128;
  };
  for (int y = 0; y < in.height(); ++y)
    for (int x = 0; x < in.width(); ++x) {
      if (qAlpha(in.pixel(x, y)) >= 128) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy)
        for (int dx = -1; dx <= 1 && !touches; ++dx) touches = darkStroke(x + dx, y + dy);
      if (touches) out.setPixel(x, y, qRgba(0xE0, 0xE0, 0xE0, 0xFF));
    }
  return out;
}

std::vector<QIcon> AfxLoadToolBarIcons(UINT nID, bool darkBackground) {
  std::vector<QIcon> icons;
  for (QImage face : AfxLoadToolBarFaceImages(nID)) {
    // Outlined before the enlargement, so the edge grows with the strokes: two pixels wide at
    // factor 2.
    if (darkBackground) face = AfxOutlineToolBarFace(face);
    QIcon icon(QPixmap::fromImage(face));
    for (int factor = 2; factor <= 4; ++factor) {
      QPixmap big = QPixmap::fromImage(AfxScaleImageCrisp(face, factor));
      big.setDevicePixelRatio(factor);
      icon.addPixmap(big);
    }
    icons.push_back(icon);
  }
  return icons;
}

namespace {
// Built on first use, so it is ready even when the constructor of a global application object sets
// the name before main runs.
std::string& AppName() {
  static std::string name;
  return name;
}
}  // namespace

// Null clears the name, after which AfxGetAppName falls back to the title string.
void AfxSetAppName(LPCTSTR lpszAppName) { AppName() = lpszAppName ? lpszAppName : ""; }

CString AfxGetAppName() {
  if (!AppName().empty()) return CString(AppName());
  // A tool or a test without an application: the name an application would take.
  return AfxLoadString(AFX_IDS_APP_TITLE);
}
