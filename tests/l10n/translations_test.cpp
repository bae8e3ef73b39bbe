// The program in the user's language, in-process: the language comes from the environment
// (CMakeLists.txt runs the German cases with LANG=de_DE.UTF-8, the English ones with LANG=C and
// LANG=en_US.UTF-8, each catalogue's row under its own language), as it does for the program,
// with no glibc locale needed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextLayout>
#include <QToolBar>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialogs/AfxMessageBox.h"
#include "AfxPrompts.h"
#include "framework/core/AfxLanguage.h"
#include "framework/core/AfxRes.h"
#include "framework/docview/CDocTemplate.h"
#include "framework/core/CFileException.h"
#include "input/CInputScaleDialog.h"
#include "app/CAboutBox.h"
#include "app/CMainFrame.h"
#include "framework/docview/CPreviewView.h"
#include "app/CTonvistaDoc.h"
#include "app/CTonvistaView.h"
#include "framework/application/CWinApp.h"
#include "ShellTestApp.h"
#include "res/TonvistaResources.h"

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// A new document in the frame, as the program starts.
class NewDocApp : public TestApp {
 public:
  NewDocApp() { OnFileNew(); }
};

QString Plain(QString text) { return text.remove('&'); }

// What a message box showed: its text and its buttons' texts, left to right.
struct ShownBox {
  QString text;
  QStringList buttons;
};

// Runs `ask`, which opens a real message box; reads the box once it is up and answers it with
// its escape button (Cancel).
ShownBox WhileMessageBoxRuns(const std::function<void()>& ask) {
  ShownBox shown;
  std::function<void()> look = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      QTimer::singleShot(10, look);
      return;
    }
    shown.text = box->text();
    QList<QAbstractButton*> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    for (QAbstractButton* b : buttons) shown.buttons << b->text();
    box->escapeButton()->click();
  };
  QTimer::singleShot(0, look);
  ask();
  return shown;
}

// The save prompt of a new document with changes, answered Cancel; its buttons without "&".
ShownBox SavePromptOfANewDocument() {
  NewDocApp app;
  CDocument* doc = app.Frame() ? app.Frame()->GetActiveDocument() : nullptr;
  if (!doc) return {};
  doc->SetModifiedFlag(TRUE);
  BOOL answer = TRUE;
  ShownBox shown = WhileMessageBoxRuns([&] { answer = doc->SaveModified(); });
  EXPECT_FALSE(answer) << "Cancel went on";
  for (QString& b : shown.buttons) b = Plain(b);
  return shown;
}

// The message a document shows when opening or saving path fails for the reason cause.
std::string ReportedFailure(const char* path, int cause, BOOL saving) {
  NewDocApp app;
  CDocument* doc = app.Frame() ? app.Frame()->GetActiveDocument() : nullptr;
  if (!doc) return "(no document)";
  std::string shown;
  ScriptedPrompts prompts;
  prompts.onMessage = [&](const Prompts::Message& message) {
    shown = message.text.toStdString();
    return Prompts::Answer::Ok;
  };
  doc->ReportSaveLoadException(path, CFileException(cause), saving);
  return shown;
}

// The mnemonic of a widget text, upper-cased; 0 without one.
QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toUpper();
  }
  return QChar();
}

// Texts of one dialog or box that mark the same letter: Alt and it reach neither.
std::vector<std::string> SharedMnemonics(const QStringList& texts) {
  std::vector<std::string> shared;
  std::map<QChar, QString> seen;
  for (const QString& text : texts) {
    const QChar m = Mnemonic(text);
    if (m.isNull()) continue;
    auto [it, fresh] = seen.emplace(m, text);
    if (!fresh) shared.push_back((it->second + " / " + text).toStdString());
  }
  return shared;
}

class Translations : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    AfxSetResourceTable(&TonvistaResources());
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    s_found = AfxInstallTranslations("tonvista");
  }
  static void TearDownTestSuite() { AfxRemoveTranslations(); }
  static bool s_found;
};
bool Translations::s_found = false;

class German : public Translations {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s_found) << "no German catalogue built in, or the environment does not ask for it";
    ASSERT_EQ(AfxTranslationLanguage(), "de") << "run with LANG=de_DE.UTF-8 (or LANGUAGE=de)";
  }
};

class English : public Translations {
 protected:
  void SetUp() override {
    ASSERT_FALSE(s_found) << "English needs no catalogue, and none may change a text (chose "
                          << AfxTranslationLanguage() << ")";
  }
};

TEST_F(German, MenuBarAndStatusBar) {
  NewDocApp app;
  ASSERT_NE(app.Frame(), nullptr);
  QMainWindow* window = app.Frame()->GetMainWindow();
  EXPECT_EQ(window->windowTitle(), QString("Unbenannt[*] - tonvista"));

  QStringList titles;
  for (QAction* menu : window->menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "Aktion", "&Hilfe"}));

  QMenu* file = window->menuBar()->actions()[0]->menu();
  ASSERT_NE(file, nullptr);
  QStringList items;
  for (QAction* a : file->actions())
    if (!a->isSeparator()) items << a->text();
  EXPECT_EQ(items, (QStringList{"&Neu", "Ö&ffnen …", "&Speichern", "Speichern &unter …", "&Drucken …",
                                "Seiten&ansicht", "Druck&einrichtung …", "Zuletzt geöffnete Datei", "&Beenden"}));
  // The keys stay the same keys; Qt's own catalogue names them the German way.
  QAction* save = app.Frame()->FindCommandAction(ID_FILE_SAVE);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_EQ(save->shortcut().toString(QKeySequence::NativeText), QString("Strg+S"));
  EXPECT_EQ(save->statusTip(), QString("Speichert das aktive Dokument"));
  EXPECT_EQ(save->toolTip(), QString("Speichern"));

  QList<QLabel*> panes = window->statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(panes.isEmpty());
  EXPECT_EQ(panes[0]->text(), QString("Bereit"));
}

TEST_F(German, InputScaleDialog) {
  CInputScaleDialog dialog;
  std::map<int, QString> texts;
  QString caption;
  std::vector<std::string> cut;
  ScriptedPrompts prompts;
  prompts.onDialog = [&](QDialog& widget) {
    CDialog* found = DialogOf(widget);
    ASSERT_NE(found, nullptr);
    CDialog& dlg = *found;
    caption = dlg.GetWidget()->windowTitle();
    for (int id : {IDOK, IDCANCEL, IDC_CLEAR, IDC_PREFER_SHARPS, IDC_PREFER_FLATS, IDC_NOTE_CSHARP, IDC_NOTE_B}) {
      CWnd* item = dlg.GetDlgItem(id);
      auto* button = item ? qobject_cast<QAbstractButton*>(item->GetWidget()) : nullptr;
      if (button) texts[id] = button->text();
    }
    // Every text fits its control: a German word longer than the English one is not cut.
    for (QWidget* w : dlg.GetWidget()->findChildren<QWidget*>()) {
      bool fits = true;
      QString text;
      if (auto* push = qobject_cast<QPushButton*>(w)) {
        text = push->text();
        fits = push->fontMetrics().horizontalAdvance(Plain(text)) <= push->width() - 4;
      } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        text = box->text();
        fits = box->sizeHint().width() <= box->width();
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        text = label->text();
        fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                 : label->sizeHint().width() <= label->width();
      }
      if (!fits) cut.push_back(text.toStdString());
    }
    EXPECT_EQ(dlg.GetDlgItem(IDC_NOTE_CSHARP)->GetWidget()->accessibleDescription(), QString("C-Kreuz oder D-b"));
    dlg.EndDialog(IDCANCEL);
  };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  prompts.onDialog = nullptr;
  EXPECT_EQ(caption, QString("Tonleiter eingeben"));
  EXPECT_EQ(texts[IDOK], QString("OK"));
  EXPECT_EQ(texts[IDCANCEL], QString("Abbrechen"));
  EXPECT_EQ(texts[IDC_CLEAR], QString("Leeren"));
  EXPECT_EQ(texts[IDC_PREFER_SHARPS], QString("Kreuzen"));
  EXPECT_EQ(texts[IDC_PREFER_FLATS], QString("Bs"));
  // Note names stay as the report spells them.
  EXPECT_EQ(texts[IDC_NOTE_CSHARP], QString("C#/Db"));
  EXPECT_EQ(texts[IDC_NOTE_B], QString("B/Cb"));
  EXPECT_EQ(cut, std::vector<std::string>{});
}

TEST_F(German, SavePromptWithQtsOwnButtons) {
  ShownBox shown = SavePromptOfANewDocument();
  EXPECT_EQ(shown.text, QString("Änderungen an Unbenannt speichern?"));
  EXPECT_EQ(shown.buttons, (QStringList{"Ja", "Nein", "Abbrechen"}));
}

// A message built from a template takes its arguments as they are: a file name holding "%2"
// is not filled in again with the reason.
TEST_F(German, MessageTemplatesTakeTheirArgumentsAsTheyAre) {
  EXPECT_EQ(ReportedFailure("/tmp/100%2 %1.txt", CFileException::fileNotFound, FALSE),
            "/tmp/100%2 %1.txt kann nicht geöffnet werden.\n\nDie Datei ist nicht vorhanden.");
}

// A frame keeps what the menu loader gave it while it builds; a change of language must not
// free it under its feet (the address sanitizer build sees it if it does).
TEST_F(German, LoadersKeepEarlierResultsAcrossALanguageChange) {
  AfxRemoveTranslations();
  const CMenuResource* english = AfxLoadMenu(IDR_MAINFRAME);
  const CDialogResource* englishDialog = AfxLoadDialog(IDD_INPUTSCALE);
  ASSERT_TRUE(english && englishDialog);
  ASSERT_TRUE(AfxInstallTranslations("tonvista"));
  const CMenuResource* german = AfxLoadMenu(IDR_MAINFRAME);
  ASSERT_NE(german, nullptr);
  EXPECT_EQ(german->items[0].text, "&Datei");
  EXPECT_EQ(english->items[0].text, "&File");
  EXPECT_EQ(englishDialog->caption, "Input Scale");
  EXPECT_EQ(AfxLoadDialog(IDD_INPUTSCALE)->caption, "Tonleiter eingeben");
  EXPECT_EQ(AfxLoadMenu(IDR_MAINFRAME), german);  // the same language gives the same copy
}

// Under LANG=C and English locales every text is the table's own bytes.
TEST_F(English, EveryResourceTextIsTheTablesBytes) {
  const CResourceTable* table = AfxGetResourceTable();
  ASSERT_NE(table, nullptr);
  for (const auto& [id, menu] : table->menus) {
    const CMenuResource* loaded = AfxLoadMenu(id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(*loaded == menu) << "menu " << id;
  }
  for (const auto& [id, dialog] : table->dialogs) {
    const CDialogResource* loaded = AfxLoadDialog(id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(*loaded == dialog) << "dialog " << id;
  }
  for (const auto& [id, text] : table->strings) {
    EXPECT_EQ(AfxLoadString(id).str(), text) << "string " << id;
    CString loaded;
    EXPECT_TRUE(loaded.LoadString(id));
    EXPECT_EQ(loaded.str(), text) << "string " << id;
  }
}

TEST_F(English, FrameAsBefore) {
  NewDocApp app;
  ASSERT_NE(app.Frame(), nullptr);
  QMainWindow* window = app.Frame()->GetMainWindow();
  EXPECT_EQ(window->windowTitle(), QString("Untitled[*] - tonvista"));
  QStringList titles;
  for (QAction* menu : window->menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "Action", "&Help"}));
  QAction* save = app.Frame()->FindCommandAction(ID_FILE_SAVE);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), QString("&Save"));
  EXPECT_EQ(save->statusTip(), QString("Save the active document"));
}

TEST_F(English, SavePromptAsBefore) {
  ShownBox shown = SavePromptOfANewDocument();
  EXPECT_EQ(shown.text, QString("Save changes to Untitled?"));
  EXPECT_EQ(shown.buttons, (QStringList{"Yes", "No", "Cancel"}));
}

TEST_F(English, MessagesKeepTheirBytes) {
  // A title that is not valid UTF-8 (a Windows-1252 file name) comes back byte for byte.
  const std::string title = "caf\xe9.txt";
  EXPECT_EQ(AfxFormatString(AfxTranslate("CDocument", "Save changes to %1?"), {title}).str(),
            "Save changes to " + title + "?");
  EXPECT_EQ(ReportedFailure("/tmp/a.txt", CFileException::diskFull, TRUE),
            "Cannot save /tmp/a.txt.\n\nThere is not enough free space on the disk.");
}

struct FormatCase {
  const char* tmpl;
  std::vector<CString> args;
  const char* expected;
};

TEST(FormatString, FillsEachPlaceholderOnce) {
  const FormatCase cases[] = {
      {"Save changes to %1?", {"a%2b"}, "Save changes to a%2b?"},  // an argument is not read again
      {"%2 before %1", {"one", "two"}, "two before one"},          // a translation may reorder
      {"%1 and %1", {"x"}, "x and x"},
      {"100% sure, %1", {"yes"}, "100% sure, yes"},                // a lone % stays
      {"%3 %0 %", {"a"}, "%3 %0 %"},                               // no such argument: kept
      {"", {"a"}, ""},
  };
  for (const FormatCase& c : cases) {
    CString got;
    switch (c.args.size()) {
      case 1: got = AfxFormatString(c.tmpl, {c.args[0]}); break;
      case 2: got = AfxFormatString(c.tmpl, {c.args[0], c.args[1]}); break;
      default: FAIL();
    }
    EXPECT_EQ(got.str(), c.expected) << c.tmpl;
  }
}

// --- Every catalogue, one row each -------------------------------------------------------------
//
// Each row is chosen the way the program chooses it (LANG names the language), and its menus,
// dialogs, status bar prompts and save prompt are checked as the user meets them, in the fonts
// this machine has for that script.

struct Language {
  const char* code;    // the catalogue, tonvista_CODE.qm
  const char* locale;  // a LANG that picks it
  const char* file;    // the File menu's title
  const char* cancel;  // Qt's own Cancel, so Qt's catalogue came in for the same language
  bool cjk;            // mnemonics as "TEXT(&X)", a Latin letter after the text
  QFontDatabase::WritingSystem script;
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

// The catalogue the environment the test started in asks for (main sets it).
std::string g_startLanguage;

const Language kLanguages[] = {
    {"de", "de_DE.UTF-8", "&Datei", "Abbrechen", false, QFontDatabase::Latin},
    {"es", "es_ES.UTF-8", "&Archivo", "Cancelar", false, QFontDatabase::Latin},
    {"fr", "fr_FR.UTF-8", "&Fichier", "Annuler", false, QFontDatabase::Latin},
    {"it", "it_IT.UTF-8", "&File", "Annulla", false, QFontDatabase::Latin},
    {"ja", "ja_JP.UTF-8", "ファイル(&F)", "キャンセル", true, QFontDatabase::Japanese},
    {"ko", "ko_KR.UTF-8", "파일(&F)", "취소", true, QFontDatabase::Korean},
    {"nl", "nl_NL.UTF-8", "&Bestand", "Annuleren", false, QFontDatabase::Latin},
    {"pl", "pl_PL.UTF-8", "&Plik", "Anuluj", false, QFontDatabase::Latin},
    {"pt_BR", "pt_BR.UTF-8", "&Arquivo", "Cancelar", false, QFontDatabase::Latin},
    {"ru", "ru_RU.UTF-8", "&Файл", "Отмена", false, QFontDatabase::Cyrillic},
    {"zh_CN", "zh_CN.UTF-8", "文件(&F)", "取消", true, QFontDatabase::SimplifiedChinese},
};

// Characters of `text` that `font` (with the fallbacks the text layout finds) has no glyph for.
QString MissingGlyphs(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  while (layout.createLine().isValid()) {
  }
  layout.endLayout();
  QString missing;
  for (const QGlyphRun& run : layout.glyphRuns())
    for (quint32 glyph : run.glyphIndexes())
      if (glyph == 0) missing = text;
  return missing;
}

class Catalogue : public ::testing::TestWithParam<Language> {
 protected:
  static void SetUpTestSuite() {
    AfxSetResourceTable(&TonvistaResources());
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  }
  void SetUp() override {
    // Fontconfig orders the fallback fonts by the language the process starts in, as it does
    // for the program: a row is only meaningful in a process started under its own language.
    ASSERT_EQ(g_startLanguage, GetParam().code)
        << "run each row in a process started under its language (LANG=" << GetParam().locale << ")";
    ASSERT_FALSE(QFontDatabase::families(GetParam().script).isEmpty())
        << "no font for " << GetParam().code << " on this machine (scripts/packages.txt lists one)";
    m_font = QApplication::font();
    qputenv("LANG", GetParam().locale);
    ASSERT_TRUE(AfxInstallTranslations("tonvista")) << GetParam().locale << " found no catalogue";
    ASSERT_EQ(AfxTranslationLanguage(), GetParam().code);
  }
  void TearDown() override {
    AfxRemoveTranslations();
    qputenv("LANG", "C");
    QApplication::setFont(m_font);
  }
  // The fonts a user of the language may have: the desktop's usual one, which draws this script
  // through a fallback font if it must, and, where that one does not cover the script, the first
  // installed font that does (a desktop set up for the language). The application's font is
  // each in turn, and the application's own again at the end.
  std::vector<QFont> Fonts() const {
    std::vector<QFont> fonts{m_font};
    if (!QFontDatabase::writingSystems(m_font.family()).contains(GetParam().script)) {
      QFont font = m_font;
      font.setFamilies({QFontDatabase::families(GetParam().script).first()});
      fonts.push_back(font);
    }
    return fonts;
  }
  QFont m_font;
};

std::string RowName(const ::testing::TestParamInfo<Language>& info) { return info.param.code; }

// The menus as built, each with its popups' actions; separators left out.
std::vector<std::pair<QString, QList<QAction*>>> MenuGroups(QMenuBar* bar) {
  std::vector<std::pair<QString, QList<QAction*>>> groups{{"menu bar", bar->actions()}};
  for (QAction* popup : bar->actions())
    if (popup->menu()) groups.emplace_back(Plain(popup->text()), popup->menu()->actions());
  for (auto& [name, actions] : groups) actions.removeIf([](QAction* a) { return a->isSeparator(); });
  return groups;
}

TEST_P(Catalogue, ChosenWithQtsOwnForTheSameLanguage) {
  NewDocApp app;
  ASSERT_NE(app.Frame(), nullptr);
  EXPECT_EQ(app.Frame()->GetMainWindow()->menuBar()->actions().value(0)->text(), QString(GetParam().file));
  CDocument* doc = app.Frame()->GetActiveDocument();
  ASSERT_NE(doc, nullptr);
  doc->SetModifiedFlag(TRUE);
  ShownBox shown = WhileMessageBoxRuns([&] { doc->SaveModified(); });
  doc->SetModifiedFlag(FALSE);
  EXPECT_NE(shown.text, QString("Save changes to Untitled?"));
  EXPECT_EQ(Plain(shown.buttons.value(2)), QString(GetParam().cancel));
  EXPECT_EQ(SharedMnemonics(shown.buttons), std::vector<std::string>{}) << "the save prompt's buttons";
}

// Every text of the resources is in the catalogue, but for those that stay as they are on
// purpose: the program's name and its document strings, note names, the About box's version,
// copyright and home lines. A text added to res/ without its QT_TRANSLATE_NOOP mark fails here
// (lupdate cannot find it, so the catalogue check cannot either).
TEST_P(Catalogue, HoldsEveryResourceText) {
  QTranslator catalogue;
  ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/tonvista_%1.qm").arg(GetParam().code)));
  std::vector<std::string> missing;
  auto check = [&](const char* context, const std::string& text) {
    if (!text.empty() && catalogue.translate(context, text.c_str()).isEmpty())
      missing.push_back(std::string(context) + ": " + text);
  };
  const CResourceTable* table = AfxGetResourceTable();
  ASSERT_NE(table, nullptr);
  std::function<void(const std::vector<CMenuItemResource>&)> walk = [&](const auto& items) {
    for (const CMenuItemResource& item : items) {
      if (!item.IsSeparator()) check(AFX_TR_MENU, item.text);
      walk(item.items);
    }
  };
  for (const auto& [id, menu] : table->menus) walk(menu.items);
  for (const auto& [id, text] : table->strings)
    if (id != IDR_MAINFRAME && id != AFX_IDS_APP_TITLE) check(AFX_TR_STRINGS, text);
  const std::set<std::string> asTheyAre = {TONVISTA_ABOUT_VERSION_LINE, TONVISTA_COPYRIGHT_YEAR, TONVISTA_AUTHORS,
                                           TONVISTA_HOME_HOST};
  for (const auto& [id, dialog] : table->dialogs) {
    check(AFX_TR_DIALOG, dialog.caption);
    for (const CDialogItemResource& item : dialog.items) {
      const bool note = item.nID >= IDC_NOTE_C && item.nID <= IDC_NOTE_B;
      if (!note && !asTheyAre.count(item.text)) check(AFX_TR_DIALOG, item.text);
      // A note's description is its name in words; a natural's is the name itself.
      if (!(note && item.description.size() == 1)) check(AFX_TR_DIALOG, item.description);
    }
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
}

// A mnemonic that two items of one menu (or the preview's buttons and the menu bar) share opens
// neither with one key press; an item that had one in English keeps one; Chinese, Japanese and
// Korean write it as a Latin letter in parentheses after the text, which every keyboard types.
// The shortcuts are the same keys as in English.
TEST_P(Catalogue, MenusKeepTheirKeys) {
  std::map<UINT, QKeySequence> english;
  AfxRemoveTranslations();
  {
    NewDocApp app;
    ASSERT_NE(app.Frame(), nullptr);
    for (const auto& [name, actions] : MenuGroups(app.Frame()->GetMainWindow()->menuBar()))
      for (QAction* a : actions) english[a->data().toUInt()] = a->shortcut();
  }
  ASSERT_TRUE(AfxInstallTranslations("tonvista"));
  NewDocApp app;
  ASSERT_NE(app.Frame(), nullptr);
  QMenuBar* bar = app.Frame()->GetMainWindow()->menuBar();
  std::vector<std::pair<QString, QStringList>> groups;
  for (const auto& [name, actions] : MenuGroups(bar)) {
    QStringList texts;
    for (QAction* a : actions) {
      texts << a->text();
      if (!a->menu()) {
        EXPECT_EQ(a->shortcut(), english[a->data().toUInt()]) << a->text().toStdString();
      }
    }
    groups.emplace_back(name, texts);
  }
  // The print preview's buttons take Alt and their letter while the menu bar keeps its own
  // (one button shows either Two Page or One Page).
  for (UINT shown : {CPreviewView::kTwoPage, CPreviewView::kOnePage}) {
    QStringList preview = groups[0].second;
    for (UINT b = 0; b < CPreviewView::kButtonTexts; ++b)
      if (b != (shown == CPreviewView::kTwoPage ? CPreviewView::kOnePage : CPreviewView::kTwoPage))
        preview << CPreviewView::ButtonText(b);
    groups.emplace_back("print preview and menu bar", preview);
  }
  static const QRegularExpression cjkForm(QStringLiteral("\\(&[A-Z]\\)(…)?(\t.*)?$"));
  for (const auto& [name, list] : groups) {
    std::map<QChar, QString> seen;
    for (const QString& text : list) {
      const QChar m = Mnemonic(text);
      if (m.isNull()) continue;
      auto [it, fresh] = seen.emplace(m, text);
      EXPECT_TRUE(fresh) << name.toStdString() << ": " << it->second.toStdString() << " and "
                         << text.toStdString() << " share " << QString(m).toStdString();
      if (GetParam().cjk) {
        EXPECT_TRUE(cjkForm.match(text).hasMatch()) << text.toStdString() << ": not TEXT(&X)";
      } else {
        EXPECT_TRUE(m.isLetterOrNumber()) << text.toStdString();
      }
    }
  }
}

// What a dialog shows, laid out for this language: texts cut off, controls outside the dialog,
// characters without a glyph, and the dialog's size with its frame against a 1024x768 screen.
struct DialogLook {
  std::vector<std::string> cut;
  std::vector<std::string> outside;
  std::vector<std::string> noGlyph;
  std::vector<std::string> sharedMnemonics;
  QSize size;
};


DialogLook LookAt(CDialog& dialog) {
  DialogLook look;
  ScriptedPrompts prompts;
  prompts.onDialog = [&](QDialog& widget) {
    look.size = widget.frameGeometry().size().expandedTo(widget.size());
    const QRect client = widget.rect();
    QStringList texts;
    for (QAbstractButton* b : widget.findChildren<QAbstractButton*>()) texts << b->text();
    for (QLabel* l : widget.findChildren<QLabel*>())
      if (l->buddy()) texts << l->text();
    look.sharedMnemonics = SharedMnemonics(texts);
    for (QWidget* w : widget.findChildren<QWidget*>()) {
      QString text;
      bool fits = true;
      if (auto* label = qobject_cast<QLabel*>(w)) {
        text = label->text();
        if (text.isEmpty()) continue;
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->width(), 10000), label->wordWrap() ? Qt::TextWordWrap : 0, Plain(text));
        fits = needed.width() <= label->width() && needed.height() <= label->height();
      } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        text = box->text();
        fits = box->sizeHint().width() <= box->width();
      } else if (auto* push = qobject_cast<QPushButton*>(w)) {
        text = push->text();
        fits = push->fontMetrics().horizontalAdvance(Plain(text)) <= push->width() - 4;
      } else {
        continue;
      }
      if (!fits) look.cut.push_back(text.toStdString());
      if (!client.contains(w->geometry())) look.outside.push_back(text.toStdString());
      if (!MissingGlyphs(Plain(text), w->font()).isEmpty()) look.noGlyph.push_back(text.toStdString());
      if (!w->accessibleDescription().isEmpty() && !MissingGlyphs(w->accessibleDescription(), w->font()).isEmpty())
        look.noGlyph.push_back(w->accessibleDescription().toStdString());
    }
    if (!MissingGlyphs(widget.windowTitle(), widget.font()).isEmpty())
      look.noGlyph.push_back(widget.windowTitle().toStdString());
    if (CDialog* found = DialogOf(widget)) found->EndDialog(IDCANCEL);
  };
  dialog.DoModal();
  return look;
}

TEST_P(Catalogue, DialogsFitASmallScreenWithNoTextCut) {
  for (const QFont& font : Fonts()) {
    QApplication::setFont(font);
    CInputScaleDialog input;
    CAboutBox about;
    for (CDialog* dialog : {static_cast<CDialog*>(&input), static_cast<CDialog*>(&about)}) {
      const DialogLook look = LookAt(*dialog);
      const std::string name = (dialog == &input ? "Input Scale in " : "About in ") + font.family().toStdString();
      EXPECT_EQ(look.cut, std::vector<std::string>{}) << name << ": texts cut";
      EXPECT_EQ(look.outside, std::vector<std::string>{}) << name << ": controls outside the dialog";
      EXPECT_EQ(look.noGlyph, std::vector<std::string>{}) << name << ": no font here draws these";
      EXPECT_EQ(look.sharedMnemonics, std::vector<std::string>{}) << name;
      EXPECT_LE(look.size.width(), 1024) << name;
      EXPECT_LE(look.size.height(), 768) << name;
    }
  }
}

// The frame as it opens on a 1024x768 screen: every menu title, item and toolbar tip has its
// glyphs, each status bar prompt fits the message pane whole, and the print preview shows every
// one of its buttons (none pushed into the toolbar's overflow menu).
void FrameFits() {
  NewDocApp app;
  ASSERT_NE(app.Frame(), nullptr);
  QMainWindow* window = app.Frame()->GetMainWindow();
  window->resize(682, 512);  // what the frame takes of a 1024x768 screen
  window->show();
  QApplication::processEvents();
  QList<QLabel*> panes = window->statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(panes.isEmpty());
  QLabel* message = panes[0];
  std::vector<std::string> tooLong;
  std::vector<std::string> noGlyph;
  for (const auto& [name, actions] : MenuGroups(window->menuBar())) {
    for (QAction* a : actions) {
      if (!MissingGlyphs(Plain(a->text()), window->menuBar()->font()).isEmpty()) noGlyph.push_back(a->text().toStdString());
      if (a->statusTip().isEmpty()) continue;
      if (message->fontMetrics().horizontalAdvance(a->statusTip()) > message->contentsRect().width())
        tooLong.push_back(a->statusTip().toStdString());
      if (!MissingGlyphs(a->statusTip(), message->font()).isEmpty()) noGlyph.push_back(a->statusTip().toStdString());
      if (!MissingGlyphs(a->toolTip(), message->font()).isEmpty()) noGlyph.push_back(a->toolTip().toStdString());
    }
  }
  EXPECT_EQ(tooLong, std::vector<std::string>{}) << "message pane " << message->contentsRect().width() << " px";

  app.Frame()->SendCommand(ID_FILE_PRINT_PREVIEW);
  QApplication::processEvents();
  CPreviewView* preview = app.Frame()->GetPrintPreview();
  ASSERT_NE(preview, nullptr);
  std::vector<std::string> hidden;
  for (QAction* a : preview->GetToolBar()->actions()) {
    QWidget* button = preview->GetToolBar()->widgetForAction(a);
    if (a->isVisible() && !a->isSeparator() && button && !button->isVisible()) hidden.push_back(a->text().toStdString());
    if (!MissingGlyphs(Plain(a->text()), preview->GetToolBar()->font()).isEmpty()) noGlyph.push_back(a->text().toStdString());
  }
  EXPECT_EQ(hidden, std::vector<std::string>{}) << "print preview's buttons out of sight";
  preview->OnPreviewClose();
  window->hide();
  EXPECT_EQ(noGlyph, std::vector<std::string>{});
}

TEST_P(Catalogue, FrameFitsASmallScreen) {
  for (const QFont& font : Fonts()) {
    QApplication::setFont(font);
    SCOPED_TRACE(font.family().toStdString());
    FrameFits();
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, Catalogue, ::testing::ValuesIn(kLanguages), RowName);

// A catalogue built in without a row above would go unchecked.
TEST(Catalogues, EveryBuiltInCatalogueHasARow) {
  QStringList built = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tonvista_*.qm")});
  QStringList rows;
  for (const Language& l : kLanguages) rows << QStringLiteral("tonvista_%1.qm").arg(l.code);
  built.sort();
  rows.sort();
  EXPECT_EQ(built, rows);
}

}  // namespace

int main(int argc, char** argv) {
  // Test discovery runs the program without the test's environment: headless either way.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // LANG alone names the language here, whatever else the developer's session sets; LANGUAGE
  // only where the test asks for it (--language=de:en).
  for (const char* other : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(other);
  ::testing::InitGoogleTest(&argc, argv);
  g_startLanguage = AfxChooseLanguage([](const char* name) { return qEnvironmentVariable(name).toStdString(); },
                                      {"de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt_BR", "ru", "zh_CN"});
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with("--language=")) qputenv("LANGUAGE", argv[i] + 11);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
