// The program in the user's language, in-process: the language comes from the environment
// (CMakeLists.txt runs the German cases with LANG=de_DE.UTF-8 and the English ones with LANG=C
// and LANG=en_US.UTF-8), as it does for the program, with no glibc locale needed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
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
#include "framework/core/AfxRes.h"
#include "framework/docview/CDocTemplate.h"
#include "framework/core/CFileException.h"
#include "input/CInputScaleDialog.h"
#include "app/CMainFrame.h"
#include "framework/printing/CPreviewView.h"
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
    ASSERT_EQ(QLocale().language(), QLocale::German) << "run with LANG=de_DE.UTF-8";
    ASSERT_TRUE(s_found) << "no German catalogue built in";
  }
};

class English : public Translations {
 protected:
  void SetUp() override {
    ASSERT_NE(QLocale().language(), QLocale::German) << "run with LANG=C or an English locale";
    ASSERT_FALSE(s_found) << "English needs no catalogue, and none may change a text";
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

// A mnemonic that two items of one menu (or the preview's buttons and the menu bar) share opens
// neither with one key press.
TEST_F(German, MnemonicsStayUniqueInEveryMenu) {
  NewDocApp app;
  ASSERT_NE(app.Frame(), nullptr);
  QMenuBar* bar = app.Frame()->GetMainWindow()->menuBar();
  std::vector<std::pair<QString, QStringList>> groups;
  auto texts = [](const QList<QAction*>& actions) {
    QStringList list;
    for (QAction* a : actions) list << a->text();
    return list;
  };
  groups.emplace_back("menu bar", texts(bar->actions()));
  for (QAction* popup : bar->actions()) groups.emplace_back(Plain(popup->text()), texts(popup->menu()->actions()));
  // The print preview's buttons take Alt and their letter while the menu bar keeps its own
  // (one button shows either Two Page or One Page).
  for (UINT shown : {CPreviewView::kTwoPage, CPreviewView::kOnePage}) {
    QStringList preview = texts(bar->actions());
    for (UINT b = 0; b < CPreviewView::kButtonTexts; ++b)
      if (b != (shown == CPreviewView::kTwoPage ? CPreviewView::kOnePage : CPreviewView::kTwoPage))
        preview << CPreviewView::ButtonText(b);
    groups.emplace_back("print preview and menu bar", preview);
  }
  for (const auto& [name, list] : groups) {
    std::map<QChar, QString> seen;
    for (const QString& text : list) {
      const QChar m = Mnemonic(text);
      if (m.isNull()) continue;
      auto [it, fresh] = seen.emplace(m, text);
      EXPECT_TRUE(fresh) << name.toStdString() << ": " << it->second.toStdString() << " and "
                         << text.toStdString() << " share " << QString(m).toStdString();
    }
  }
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

// Every text of the resources is in the German catalogue, but for those that stay as they are on
// purpose: the program's name and its document strings, note names, the About box's version,
// copyright and home lines. A text added to res/ without its QT_TRANSLATE_NOOP mark fails here
// (lupdate cannot find it, so the catalogue check cannot either).
TEST_F(German, EveryResourceTextIsInTheCatalogue) {
  QTranslator catalogue;
  ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/tonvista_de.qm")));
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

}  // namespace

int main(int argc, char** argv) {
  // Test discovery runs the program without the test's environment: headless either way.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // LANG alone names the language here, whatever else the developer's session sets; LANGUAGE
  // only where the test asks for it (--language=de:en).
  for (const char* other : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) qunsetenv(other);
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with("--language=")) qputenv("LANGUAGE", argv[i] + 11);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
