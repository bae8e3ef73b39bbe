// Resources: the menus, accelerators, toolbars, strings, dialog templates, bitmaps, icons and
// version block a program hands to the framework layer, and the loaders that read them.
//
// The program keeps its resources as plain data (res/) and registers the whole table once, at
// start-up, before anything is loaded: AfxSetResourceTable(&TonvistaResources()).
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "framework/core/AfxTypes.h"
#include "framework/core/CString.h"

class QIcon;
class QImage;
class QKeySequence;

// Menu item flags.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_POPUP = 0x0010;

struct CMenuItemResource {
  UINT nID = 0;      // 0 for a popup or a separator
  std::string text;  // "&Open...\tCtrl+O": "&" marks the mnemonic, "\t" the shortcut shown
  UINT flags = MF_STRING;
  std::vector<CMenuItemResource> items;  // a popup's items

  bool IsPopup() const { return (flags & MF_POPUP) != 0; }
  bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
  bool operator==(const CMenuItemResource&) const = default;
};

struct CMenuResource {
  std::vector<CMenuItemResource> items;  // the menu bar's popups, in order
  bool operator==(const CMenuResource&) const = default;
};

// Accelerator flags and the virtual keys the program binds.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
constexpr WORD VK_BACK = 0x08;
constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_F1 = 0x70;
constexpr WORD VK_F6 = 0x75;
constexpr WORD VK_F12 = 0x7B;
// Letters and digits are their upper-case ASCII codes ('N', 'O', ...).

struct CAccelResource {
  BYTE fVirt;  // FVIRTKEY | FCONTROL | FSHIFT | FALT
  WORD key;    // a virtual key
  UINT cmd;
};

struct CToolBarResource {
  int buttonWidth = 16;
  int buttonHeight = 15;
  std::vector<UINT> items;  // command ids in order, ID_SEPARATOR (0) for a separator
};

enum class CDialogItemKind { PushButton, CheckBox, Static, Icon };

struct CDialogItemResource {
  CDialogItemKind kind;
  int nID;           // IDC_STATIC (-1) for controls the program never addresses
  std::string text;  // the label; for an icon, empty
  int x, y, cx, cy;  // dialog units
  DWORD style;       // WS_TABSTOP, WS_GROUP, BS_DEFPUSHBUTTON, BS_AUTOCHECKBOX, SS_NOPREFIX, ...
  UINT iconId = 0;   // for an icon: its resource id
  // What the control stands for, for assistive tools, where the label alone does not say it
  // ("C sharp or D flat" for "C#/Db"); empty for most controls.
  std::string description{};
  bool operator==(const CDialogItemResource&) const = default;
};

struct CDialogResource {
  DWORD style;  // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT
  int x, y, cx, cy;
  std::string caption;
  int pointSize;
  std::string faceName;
  std::vector<CDialogItemResource> items;  // template order, which is the tab order
  bool operator==(const CDialogResource&) const = default;
};

// The version block's fixed values, as the old resource compiler wrote them.
constexpr DWORD VS_FF_NONE = 0x0;
constexpr DWORD VOS_WINDOWS32 = 0x4;
constexpr DWORD VFT_APP = 0x1;

struct CVersionResource {
  WORD fileVersion[4];
  WORD productVersion[4];
  DWORD fileFlags = VS_FF_NONE;
  DWORD fileOS = VOS_WINDOWS32;
  DWORD fileType = VFT_APP;
  std::vector<std::pair<std::string, std::string>> strings;  // FileVersion, ProductName, ...
  WORD language;  // 0x0409
  WORD codePage;  // 1200
  std::string homePage;  // not a key of the block: kept beside it for --version and About

  // The value of a string key ("ProductName"); empty when the key is not there.
  std::string Value(const std::string& key) const;
  // "1.0.0.1": the file version as dotted numbers.
  std::string FileVersionText() const;
};

struct CResourceTable {
  std::map<UINT, CMenuResource> menus;
  std::map<UINT, std::vector<CAccelResource>> accelerators;
  std::map<UINT, CToolBarResource> toolbars;
  std::map<UINT, std::string> strings;
  std::map<UINT, CDialogResource> dialogs;
  std::map<UINT, std::string> bitmaps;  // Qt resource paths (":/res/toolbar.bmp")
  std::map<UINT, std::string> icons;    // Qt resource paths, one file holding every size
  // More images of an icon, each drawn for its own size (PNG), for the desktop's other sizes and
  // scaled screens; the file above stays the icon's own.
  std::map<UINT, std::vector<std::string>> largeIcons;
  CVersionResource version;
};

void AfxSetResourceTable(const CResourceTable* table);
// The table as the program wrote it, in English.
const CResourceTable* AfxGetResourceTable();

// --- Translations -------------------------------------------------------------------------------
//
// The table's texts are English. Those marked with QT_TRANSLATE_NOOP where they are defined are
// looked up in the installed catalogues under one context per kind of resource: menu texts
// under "Menu", string table entries under "StringTable" (a "prompt\ntooltip" pair as one
// text), dialog captions, labels and descriptions under "Dialog". The layer's own messages use
// the name of their class as context. Without a catalogue every text stays its English bytes.
constexpr const char* AFX_TR_MENU = "Menu";
constexpr const char* AFX_TR_STRINGS = "StringTable";
constexpr const char* AFX_TR_DIALOG = "Dialog";

// Installs the catalogues for the user's language, chosen from the environment as gettext
// chooses (AfxLanguage.h: LC_ALL, LC_MESSAGES, LANG, then LANGUAGE unless the locale is C) among
// the program's catalogues (catalogue_LL.qm, built into the program under ":/i18n/"), and Qt's
// own for the same language (qtbase_LL from Qt's translations folder: standard buttons, file
// and print dialogs, key names). Call once the QApplication exists. Returns whether a catalogue
// of the program's was installed; English needs none.
bool AfxInstallTranslations(const char* catalogue);
// Takes out what AfxInstallTranslations installed: every text is English again.
void AfxRemoveTranslations();
// The code of the program's catalogue in use ("de", "pt_BR"); empty while the texts are English.
std::string AfxTranslationLanguage();

// text (UTF-8) in the user's language: its translation in context, or text itself. The
// source scans (lupdate) read calls to it as they read QCoreApplication::translate.
CString AfxTranslate(const char* context, const char* text);

// A message template with "%1" to "%9" filled in by args in order; a translation may put them
// in another order. Each argument goes in as it is: a "%2" inside a file name stays as it is.
CString AfxFormatString(const CString& tmpl, std::initializer_list<CString> args);

// The loaders return nullptr (or an empty/null value) when the id is not there. Menus, dialogs
// and strings come back in the user's language (see above); the pointers stay valid.
const CMenuResource* AfxLoadMenu(UINT nID);
const std::vector<CAccelResource>* AfxLoadAccelerators(UINT nID);
const CToolBarResource* AfxLoadToolBarResource(UINT nID);
const CDialogResource* AfxLoadDialog(UINT nID);
CString AfxLoadString(UINT nID);
// The string nIDS with %1, %2 ... replaced by the arguments, in one pass (an argument's own "%1"
// stays as it is). A missing string gives the arguments alone, one a line, so nothing is hidden.
void AfxFormatStrings(CString& rString, UINT nIDS, LPCTSTR const* rglpsz, int nString);
void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
QImage AfxLoadBitmap(UINT nID);
QIcon AfxLoadIcon(UINT nID);
const CVersionResource* AfxLoadVersion();

// The program's name, which its state folders (recovery, the journal of in-place saves) and its
// messages on standard error go by: the one the application took (CWinApp::InitAppName sets it),
// or before there is one the string AFX_IDS_APP_TITLE.
CString AfxGetAppName();
void AfxSetAppName(LPCTSTR lpszAppName);

// Field nSub of a string whose fields are separated by chSep ("prompt\ntooltip", the document
// template string). FALSE when there is no such field.
BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, char chSep = '\n');

// --- Helpers over the table -------------------------------------------------------------------

// A command's string is "prompt\ntooltip" (or just the prompt). The prompt goes to the status
// bar's message pane, the tooltip over the toolbar button; each is empty when there is none.
CString AfxLoadPrompt(UINT nID);
CString AfxLoadToolTip(UINT nID);

// The seven fields of a document template string, in their order.
enum class CDocStringField {
  windowTitle = 0,
  docName,
  fileNewName,
  filterName,
  filterExt,
  regFileTypeId,
  regFileTypeName,
};
// One field of the document template string nIDResource; empty when it or the field is missing.
CString AfxLoadDocString(UINT nIDResource, CDocStringField field);

// The mnemonic of a menu text: the character after a single "&" ("&&" is a literal ampersand),
// upper-cased; 0 when the text has none.
char AfxMenuMnemonic(const std::string& text);
// The text before "\t" with the shortcut part removed ("&Open...\tCtrl+O" -> "&Open...").
std::string AfxMenuLabel(const std::string& text);
// The shortcut part after "\t" ("Ctrl+O"); empty when there is none.
std::string AfxMenuShortcutText(const std::string& text);

// The key an accelerator entry binds, as Qt spells it.
QKeySequence AfxAccelKeySequence(const CAccelResource& accel);
// Every key that table nID binds to command cmd, in table order (Ctrl+Z then Alt+Backspace).
std::vector<QKeySequence> AfxAccelKeysFor(UINT nID, UINT cmd);

// The toolbar's faces, one per button that is not a separator, in button order, cut from the
// toolbar's bitmap (same id). The button-face grey (192,192,192) becomes transparent.
std::vector<QImage> AfxLoadToolBarFaceImages(UINT nID);
// The same faces as icons that hold the face at 1x and enlarged by whole pixels (nearest
// neighbour) at 2x, 3x and 4x, so a scaled screen shows them crisp.
// With darkBackground, each face is outlined first (AfxOutlineToolBarFace), for a dark toolbar.
std::vector<QIcon> AfxLoadToolBarIcons(UINT nID, bool darkBackground = false);

// The face with a light one-pixel outline in the transparent pixels that touch its dark
// strokes, so black lines stay visible on a dark toolbar.
QImage AfxOutlineToolBarFace(const QImage& face);

// A copy of image enlarged by factor whole pixels, without smoothing.
QImage AfxScaleImageCrisp(const QImage& image, int factor);

// The button-face grey that toolbar bitmaps use as their transparent colour.
constexpr unsigned AFX_TOOLBAR_TRANSPARENT_RGB = 0xC0C0C0;
