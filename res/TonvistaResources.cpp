/*
 * Builds the program's whole resource table in memory, once, and hands out a const reference to
 * it. Small helpers make single menu entries and dialog controls, larger functions assemble them
 * into a menu, key table, toolbar, string map, dialogs and version block, and BuildTable files
 * each result under its resource id. The command ids tie the parts together: the same id links a
 * menu entry, its keys, its toolbar button and its prompt, so a new command usually needs a line
 * in several of these functions. Images are stored only as resource paths, and their data is
 * registered before the table is built.
 */
#include "res/TonvistaResources.h"

#include <QtCore/qglobal.h>

#include "framework/core/AfxTypes.h"

// Every text the user reads is marked QT_TRANSLATE_NOOP with the context its loader looks it up
// in (AfxRes.h): the marks leave the English bytes as they are and let lupdate find the texts.
// Not marked: the program's name, note names (they stay as the report spells them), the
// copyright line, the version block.

// Outside any namespace, as Qt's resource initialiser requires.
static void InitTonvistaImages() { Q_INIT_RESOURCE(tonvista_res); }

namespace {

// Makes an entry that sends a command. A tab in the text divides the label from the key shown
// beside it, so "&Save\tCtrl+S" only displays Ctrl+S; the key itself works through
// MainAccelerators, and the two have to be changed together.
CMenuItemResource Item(UINT id, const char* text, UINT flags = MF_STRING) {
  // The values go in by position, and the empty braces are the child list, which only a popup
  // fills.
  return CMenuItemResource{id, text, flags, {}};
}
// A separator is told apart by its flag alone; it has no command, hence id 0 and no text.
CMenuItemResource Separator() { return CMenuItemResource{0, "", MF_SEPARATOR, {}}; }
// Makes a submenu. It opens a list instead of sending a command, so its id is 0. The list comes in
// by value and is moved into the entry, which spares a second copy of every child.
CMenuItemResource Popup(const char* text, std::vector<CMenuItemResource> items) {
  return CMenuItemResource{0, text, MF_POPUP, std::move(items)};
}

// Builds the menu bar from the inside out: each popup's entries are made first and then handed to
// Popup. QT_TRANSLATE_NOOP stays at each literal, not inside Item or Popup, because lupdate reads
// the source text and can't follow a text through a parameter.
CMenuResource MainMenu() {
  CMenuResource menu;
  // The order here is the order on screen. The letter after & is the entry's mnemonic and should
  // stay unique within its popup: File uses N, O, S, A, P, V, R and X. Tabs and key names are part
  // of the text a translator sees.
  menu.items = {
      Popup(QT_TRANSLATE_NOOP("Menu", "&File"),
            {
                Item(ID_FILE_NEW, QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N")),
                Item(ID_FILE_OPEN, QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O")),
                Item(ID_FILE_SAVE, QT_TRANSLATE_NOOP("Menu", "&Save\tCtrl+S")),
                Item(ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("Menu", "Save &As...")),
                Separator(),
                Item(ID_FILE_PRINT, QT_TRANSLATE_NOOP("Menu", "&Print...\tCtrl+P")),
                Item(ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Menu", "Print Pre&view")),
                Item(ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("Menu", "P&rint Setup...")),
                Separator(),
                // The framework puts the recent-file list in this placeholder's place.
                Item(ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("Menu", "Recent File"), MF_GRAYED),
                Separator(),
                Item(ID_APP_EXIT, QT_TRANSLATE_NOOP("Menu", "E&xit")),
            }),
      Popup(QT_TRANSLATE_NOOP("Menu", "&Edit"),
            {
                Item(ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Menu", "&Undo\tCtrl+Z")),
                Separator(),
                Item(ID_EDIT_CUT, QT_TRANSLATE_NOOP("Menu", "Cu&t\tCtrl+X")),
                Item(ID_EDIT_COPY, QT_TRANSLATE_NOOP("Menu", "&Copy\tCtrl+C")),
                Item(ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Menu", "&Paste\tCtrl+V")),
            }),
      Popup(QT_TRANSLATE_NOOP("Menu", "&View"),
            {
                Item(ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Menu", "&Toolbar")),
                Item(ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Menu", "&Status Bar")),
            }),
      Popup(QT_TRANSLATE_NOOP("Menu", "Action"),
            {Item(ID_ACTION_INPUTSCALE, QT_TRANSLATE_NOOP("Menu", "Input Scale"))}),
      Popup(QT_TRANSLATE_NOOP("Menu", "&Help"),
            {Item(ID_APP_ABOUT, QT_TRANSLATE_NOOP("Menu", "&About tonvista..."))}),
  };
  return menu;
}

// Lists the keys that send commands. Several commands have two keys, such as Ctrl+X and
// Shift+Delete for ID_EDIT_CUT, while the menu text names just the Ctrl one. Letters must be
// capitals: with FVIRTKEY the value is a virtual-key code, which for letters equals the capital's
// ASCII code. A lower-case 'n' is 0x6E, the code of the numeric keypad's decimal key.
std::vector<CAccelResource> MainAccelerators() {
  // FVIRTKEY is in all three combinations because without it the value would be taken as a
  // character code, and VK_BACK, VK_DELETE, VK_INSERT and VK_F6 name keys, not characters.
  constexpr BYTE ctrl = FVIRTKEY | FCONTROL;
  constexpr BYTE shift = FVIRTKEY | FSHIFT;
  constexpr BYTE alt = FVIRTKEY | FALT;
  // F6 carries FVIRTKEY alone, meaning no modifier, so going back with Shift+F6 needs an entry of
  // its own.
  return {
      {ctrl, 'N', ID_FILE_NEW},         {ctrl, 'O', ID_FILE_OPEN},
      {ctrl, 'S', ID_FILE_SAVE},        {ctrl, 'P', ID_FILE_PRINT},
      {ctrl, 'Z', ID_EDIT_UNDO},        {ctrl, 'X', ID_EDIT_CUT},
      {ctrl, 'C', ID_EDIT_COPY},        {ctrl, 'V', ID_EDIT_PASTE},
      {alt, VK_BACK, ID_EDIT_UNDO},     {shift, VK_DELETE, ID_EDIT_CUT},
      {ctrl, VK_INSERT, ID_EDIT_COPY},  {shift, VK_INSERT, ID_EDIT_PASTE},
      {FVIRTKEY, VK_F6, ID_NEXT_PANE},  {shift, VK_F6, ID_PREV_PANE},
  };
}

// Lays out the toolbar. The pictures come from the bitmap BuildTable files under the same id, a
// strip with one face per button.
CToolBarResource MainToolBar() {
  CToolBarResource bar;
  // The size of one face in the strip, in pixels. It has to agree with the drawn bitmap: nine
  // faces of 16 by 15 make a strip 144 wide and 15 high, and another width here would cut the
  // faces in the wrong places.
  bar.buttonWidth = 16;
  bar.buttonHeight = 15;
  // Buttons take the strip's faces in this order, and separators take none. ID_ACTION_INPUTSCALE
  // is the twelfth entry but the ninth button, so its face covers columns 128 to 143. Moving,
  // adding or removing a button means changing the strip the same way.
  bar.items = {ID_FILE_NEW,  ID_FILE_OPEN, ID_FILE_SAVE,  ID_SEPARATOR,
               ID_EDIT_CUT,  ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR,
               ID_FILE_PRINT, ID_SEPARATOR, ID_APP_ABOUT, ID_ACTION_INPUTSCALE};
  return bar;
}

// Maps ids to prompts and messages. The English text is also the key its translation is found by,
// so rewording one here loses its translation until the translation files are updated. The
// numbered places %1, %2 and so on let a translator reorder them, but their meaning must stay as
// the code that fills them expects. The loop after the list relies on the recent-file ids being
// consecutive.
std::map<UINT, std::string> StringTable() {
  // For a command, the part before the newline is the status-bar prompt and the part after it the
  // tooltip. The IDR_MAINFRAME text follows MFC's document string instead, seven parts known by
  // position, so its empty parts must keep their newlines. An id listed twice compiles without
  // complaint, yet only one of its texts is kept, and the language does not say which.
  std::map<UINT, std::string> s = {
      // The program's own.
      {IDR_MAINFRAME, "tonvista\n\nTonvis\n\n\nTonvista.Document\nTonvis Document"},
      {AFX_IDS_APP_TITLE, "tonvista"},
      {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("StringTable", "Ready")},
      {AFX_IDS_OPEN_PROGRESS, QT_TRANSLATE_NOOP("StringTable", "Opening the file... (Esc to cancel)")},
      {AFX_IDS_SAVE_PROGRESS, QT_TRANSLATE_NOOP("StringTable", "Saving the file...")},
      {ID_ACTION_INPUTSCALE, QT_TRANSLATE_NOOP("StringTable", "Input Scale\nInput Scale")},

      // The commands the menus, accelerators and toolbar reach.
      {ID_FILE_NEW, QT_TRANSLATE_NOOP("StringTable", "Create a new document\nNew")},
      {ID_FILE_OPEN, QT_TRANSLATE_NOOP("StringTable", "Open an existing document\nOpen")},
      {ID_FILE_SAVE, QT_TRANSLATE_NOOP("StringTable", "Save the active document\nSave")},
      {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("StringTable", "Save the active document with a new name\nSave As")},
      {ID_FILE_PRINT, QT_TRANSLATE_NOOP("StringTable", "Print the active document\nPrint")},
      {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("StringTable", "Display full pages\nPrint Preview")},
      {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("StringTable", "Change the printer and printing options\nPrint Setup")},
      {ID_APP_EXIT, QT_TRANSLATE_NOOP("StringTable", "Quit the application; prompts to save documents\nExit")},
      {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("StringTable", "Undo the last action\nUndo")},
      {ID_EDIT_CUT, QT_TRANSLATE_NOOP("StringTable", "Cut the selection and put it on the Clipboard\nCut")},
      {ID_EDIT_COPY, QT_TRANSLATE_NOOP("StringTable", "Copy the selection and put it on the Clipboard\nCopy")},
      {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("StringTable", "Insert Clipboard contents\nPaste")},
      {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("StringTable", "Show or hide the toolbar\nToggle ToolBar")},
      {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("StringTable", "Show or hide the status bar\nToggle StatusBar")},
      {ID_APP_ABOUT, QT_TRANSLATE_NOOP("StringTable", "Display program information, version number and copyright\nAbout")},
      {ID_NEXT_PANE, QT_TRANSLATE_NOOP("StringTable", "Switch to the next window pane\nNext Pane")},
      {ID_PREV_PANE, QT_TRANSLATE_NOOP("StringTable", "Switch back to the previous window pane\nPrevious Pane")},

      // Commands this program offers nowhere, kept for the framework's own use.
      {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("StringTable", "Close the active document\nClose")},
      {ID_FILE_PAGE_SETUP, QT_TRANSLATE_NOOP("StringTable", "Change the printing options\nPage Setup")},
      {ID_EDIT_CLEAR, QT_TRANSLATE_NOOP("StringTable", "Erase the selection\nErase")},
      {ID_EDIT_CLEAR_ALL, QT_TRANSLATE_NOOP("StringTable", "Erase everything\nErase All")},
      {ID_EDIT_FIND, QT_TRANSLATE_NOOP("StringTable", "Find the specified text\nFind")},
      {ID_EDIT_REPEAT, QT_TRANSLATE_NOOP("StringTable", "Repeat the last action\nRepeat")},
      {ID_EDIT_REPLACE, QT_TRANSLATE_NOOP("StringTable", "Replace specific text with different text\nReplace")},
      {ID_EDIT_SELECT_ALL, QT_TRANSLATE_NOOP("StringTable", "Select the entire document\nSelect All")},
      {ID_EDIT_REDO, QT_TRANSLATE_NOOP("StringTable", "Redo the previously undone action\nRedo")},
      {ID_WINDOW_SPLIT, QT_TRANSLATE_NOOP("StringTable", "Split the active window into panes\nSplit")},

      // Crash recovery: the offer at start-up, and what goes wrong with it.
      {IDS_RECOVER_FILE,
       QT_TRANSLATE_NOOP("StringTable",
                         "tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.\n\n"
                         "Recover it? No deletes the kept text; Cancel keeps it for the next start.")},
      {IDS_RECOVER_UNTITLED,
       QT_TRANSLATE_NOOP("StringTable",
                         "tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.\n\n"
                         "Recover it? No deletes the kept text; Cancel keeps it for the next start.")},
      {IDS_RECOVER_UNREADABLE, QT_TRANSLATE_NOOP("StringTable", "The kept text of %1 cannot be read. It stays in %2.")},
      {IDS_RECOVER_NO_FOLDER, QT_TRANSLATE_NOOP("StringTable", "Unsaved changes cannot be kept for recovery in %1: %2")},
      {IDS_RECOVER_WRITE_FAILED,
       QT_TRANSLATE_NOOP("StringTable",
                         "The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot "
                         "be written to %2 (%3).\n\nSave them to keep them, on another disk if this one is full.")},

      // Said in the status bar when a file could be read in either of two encodings.
      {IDS_READ_AS_ONE_OF_TWO,
       QT_TRANSLATE_NOOP("StringTable",
                         "Read as %1. %2 would read this file too, with other letters; nothing in the text tells which "
                         "it was written in.")},
      // A start that opens a file leaves the kept text of other documents for a later start.
      {IDS_RECOVER_KEPT_ONE,
       QT_TRANSLATE_NOOP("StringTable",
                         "Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.")},
      {IDS_RECOVER_KEPT_MANY,
       QT_TRANSLATE_NOOP("StringTable",
                         "Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to "
                         "recover them.")},

      // Status-bar indicators.
      {ID_INDICATOR_EXT, QT_TRANSLATE_NOOP("StringTable", "EXT")},
      {ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("StringTable", "CAP")},
      {ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("StringTable", "NUM")},
      {ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("StringTable", "SCRL")},
      {ID_INDICATOR_OVR, QT_TRANSLATE_NOOP("StringTable", "OVR")},
      {ID_INDICATOR_REC, QT_TRANSLATE_NOOP("StringTable", "REC")},

      // The window menu's commands.
      {AFX_IDS_SCSIZE, QT_TRANSLATE_NOOP("StringTable", "Change the window size")},
      {AFX_IDS_SCMOVE, QT_TRANSLATE_NOOP("StringTable", "Change the window position")},
      {AFX_IDS_SCMINIMIZE, QT_TRANSLATE_NOOP("StringTable", "Reduce the window to an icon")},
      {AFX_IDS_SCMAXIMIZE, QT_TRANSLATE_NOOP("StringTable", "Enlarge the window to full size")},
      {AFX_IDS_SCNEXTWINDOW, QT_TRANSLATE_NOOP("StringTable", "Switch to the next document window")},
      {AFX_IDS_SCPREVWINDOW, QT_TRANSLATE_NOOP("StringTable", "Switch to the previous document window")},
      {AFX_IDS_SCCLOSE, QT_TRANSLATE_NOOP("StringTable", "Close the active window and prompts to save the documents")},
      {AFX_IDS_SCRESTORE, QT_TRANSLATE_NOOP("StringTable", "Restore the window to normal size")},
      {AFX_IDS_SCTASKLIST, QT_TRANSLATE_NOOP("StringTable", "Activate Task List")},
      {AFX_IDS_PREVIEW_CLOSE, QT_TRANSLATE_NOOP("StringTable", "Close print preview mode\nCancel Preview")},

      // The files behind the document: changed by another program, or a save cut short.
      {AFX_IDP_FILE_CHANGED_SAVE,
       QT_TRANSLATE_NOOP("StringTable",
                         "%1\n\nAnother program has changed this file since it was opened or last saved. Saving now "
                         "replaces those changes with the text shown here.\n\nSave anyway?")},
      {AFX_IDP_FILE_DELETED_SAVE,
       QT_TRANSLATE_NOOP("StringTable",
                         "%1\n\nAnother program has deleted or moved this file since it was opened or last saved."
                         "\n\nSave the text shown here under this name anyway?")},
      {AFX_IDP_FILE_CHANGED_RELOAD,
       QT_TRANSLATE_NOOP("StringTable",
                         "%1\n\nAnother program has changed this file.\n\nReload it?")},
      {AFX_IDP_FILE_CHANGED_MODIFIED,
       QT_TRANSLATE_NOOP("StringTable",
                         "%1\n\nAnother program has changed this file, and the changes made here are not saved yet. "
                         "Save will ask before it replaces the other program's changes; Save As keeps both.")},
      {AFX_IDP_FILE_DELETED,
       QT_TRANSLATE_NOOP("StringTable",
                         "%1\n\nAnother program has deleted or moved this file. Its text stays here, marked as not "
                         "saved: save it to keep it.")},
      {AFX_IDP_FILE_RELINKED_SAVE,
       QT_TRANSLATE_NOOP("StringTable",
                         "%1\n\nThis name now leads to another file, %2, not to the file that was opened or last saved: "
                         "another program has put a link in its place or changed the link.\n\nSave the text shown here "
                         "into %2 anyway?")},
      {AFX_IDP_FILE_RELINKED,
       QT_TRANSLATE_NOOP("StringTable",
                         "%1\n\nThis name now leads to another file, %2, not to the file that was opened or last saved: "
                         "another program has put a link in its place or changed the link. The text here stays as it is; "
                         "Save will ask before it writes into %2.")},
      {AFX_IDP_INPLACE_SAVE_INTERRUPTED,
       QT_TRANSLATE_NOOP("StringTable",
                         "Saving %1 was cut short, and the file may hold part of the new text and part of the old."
                         "\n\nPut the file back as it was before that save? No throws the copy of the old file away.")},
      {AFX_IDP_INPLACE_RESTORE_FAILED,
       QT_TRANSLATE_NOOP("StringTable",
                         "%1 could not be put back as it was. %2\n\nThe copy of the old file is kept as %3.")},
      // Messages.
      {AFX_IDP_ASK_SAVE_AS_UTF8,
       QT_TRANSLATE_NOOP("StringTable",
                         "%1 holds characters that its file's encoding, %2, cannot store (the first is U+%3 on line %4).\n\n"
                         "Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose "
                         "Cancel to leave the file unsaved.")},
  };
  // Every recent-file entry has the same prompt and no tooltip.
  for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE16; ++id) s[id] = QT_TRANSLATE_NOOP("StringTable", "Open this document");
  return s;
}

// DS_SETFONT announces that the template names its own font, which Dialog supplies as pointSize
// and faceName. WS_SYSMENU needs WS_CAPTION beside it to give the title bar its close button.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// An automatic check box flips its own mark when clicked, without help from the dialog's code. It
// knows nothing of other boxes, so the template lets "sharps" and "flats" both be ticked; any rule
// between them belongs to the dialog's code.
constexpr DWORD kCheckBox = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// The default button is the one Enter presses, so a dialog should have just one. In both dialogs
// here it is IDOK.
constexpr DWORD kDefButton = BS_DEFPUSHBUTTON | WS_TABSTOP;
// WS_GROUP makes each label start a new group, which bounds how far the arrow keys move among the
// controls listed after it.
constexpr DWORD kLabel = SS_LEFT | WS_GROUP;

// Makes one control; position and size are in dialog units, not pixels. Members that few controls
// need are set on the returned copy: Note fills description and AboutBox fills iconId.
CDialogItemResource Control(CDialogItemKind kind, int id, const char* text, int x, int y, int cx,
                            int cy, DWORD style) {
  return CDialogItemResource{kind, id, text, x, y, cx, cy, style, 0};
}

// A note's box: its label gives both enharmonic spellings, its description says the pitch class
// in words, as a screen reader should read it.
CDialogItemResource Note(int id, const char* text, int x, int y, int cx, int cy, const char* pitchClass) {
  // Starting from Control with kCheckBox keeps the note boxes the same in behaviour as the other
  // check boxes. The naturals pass a bare letter as pitchClass, without a translation mark, while
  // names such as "C sharp or D flat" are marked by the caller.
  CDialogItemResource note = Control(CDialogItemKind::CheckBox, id, text, x, y, cx, cy, kCheckBox);
  note.description = pitchClass;
  return note;
}

// Both dialogs stand at 0, 0, which has the framework centre them over their owner.
CDialogResource Dialog(const char* caption, int cx, int cy, int pointSize) {
  // The caption arrives already marked for translation by the caller, since lupdate needs to see
  // the literal there. Controls are added by the caller afterwards.
  CDialogResource d;
  d.style = kDialogStyle;
  d.x = 0;
  d.y = 0;
  d.cx = cx;
  d.cy = cy;
  d.caption = caption;
  // Dialog units are measured from this font: a quarter of its average character width across, an
  // eighth of its height down. Changing the size therefore scales the whole dialog with every
  // control in it, and the same numbers come out larger in Input Scale, at 10 points, than in the
  // About box, at 8.
  d.pointSize = pointSize;
  d.faceName = "MS Sans Serif";
  return d;
}

// Lays the twelve pitch classes out in three columns at x = 10, 55 and 100, with rows 10 units
// apart from y = 5. The ids are not a plain run: IDC_NOTE_C + 7 is 1010, IDC_NOTE_G, but + 8 gives
// 1011, which no control has, as IDC_NOTE_GSHARP is 1012. Code that walks the notes needs a list
// of ids, not a sum.
CDialogResource InputScaleDialog() {
  using K = CDialogItemKind;
  // The size leaves a margin of 7 units round the buttons: OK ends at 99 + 38 = 137 of 144 across
  // and at 75 + 14 = 89 of 96 down. Moving a button or resizing the dialog should keep the two in
  // step.
  CDialogResource d = Dialog(QT_TRANSLATE_NOOP("Dialog", "Input Scale"), 144, 96, 10);
  // In a Win32 template the list order is the Tab order, whatever the positions say: OK and Cancel
  // come first, then the notes chromatically from C to B. The "Prefer" label directly precedes the
  // two boxes it introduces, so its group holds them, and the "Accidental override:" label ends
  // that group though it stands higher in the dialog.
  d.items = {
      Control(K::PushButton, IDOK, QT_TRANSLATE_NOOP("Dialog", "OK"), 99, 75, 38, 14, kDefButton),
      Control(K::PushButton, IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"), 7, 75, 38, 14, kButton),
      Note(IDC_NOTE_C, "B#/C", 10, 5, 32, 10, "C"),
      Note(IDC_NOTE_CSHARP, "C#/Db", 10, 15, 36, 10, QT_TRANSLATE_NOOP("Dialog", "C sharp or D flat")),
      Note(IDC_NOTE_D, "D", 10, 25, 21, 10, "D"),
      Note(IDC_NOTE_DSHARP, "D#/Eb", 10, 35, 36, 10, QT_TRANSLATE_NOOP("Dialog", "D sharp or E flat")),
      Note(IDC_NOTE_E, "E/Fb", 55, 5, 31, 10, "E"),
      Note(IDC_NOTE_F, "E#/F", 55, 15, 31, 10, "F"),
      Note(IDC_NOTE_FSHARP, "F#/Gb", 55, 25, 36, 10, QT_TRANSLATE_NOOP("Dialog", "F sharp or G flat")),
      Note(IDC_NOTE_G, "G", 55, 35, 22, 10, "G"),
      Note(IDC_NOTE_GSHARP, "G#/Ab", 100, 5, 36, 10, QT_TRANSLATE_NOOP("Dialog", "G sharp or A flat")),
      Note(IDC_NOTE_A, "A", 100, 15, 21, 10, "A"),
      Note(IDC_NOTE_ASHARP, "A#/Bb", 100, 25, 36, 10, QT_TRANSLATE_NOOP("Dialog", "A sharp or B flat")),
      Note(IDC_NOTE_B, "B/Cb", 100, 35, 32, 10, "B"),
      Control(K::Static, IDC_STATIC, QT_TRANSLATE_NOOP("Dialog", "Prefer"), 15, 61, 20, 8, kLabel),
      Control(K::CheckBox, IDC_PREFER_SHARPS, QT_TRANSLATE_NOOP("Dialog", "sharps"), 40, 60, 37, 10, kCheckBox),
      Control(K::CheckBox, IDC_PREFER_FLATS, QT_TRANSLATE_NOOP("Dialog", "flats"), 80, 60, 29, 10, kCheckBox),
      Control(K::Static, IDC_STATIC, QT_TRANSLATE_NOOP("Dialog", "Accidental override:"), 10, 50, 62, 8, kLabel),
      Control(K::PushButton, IDC_CLEAR, QT_TRANSLATE_NOOP("Dialog", "Clear"), 53, 75, 38, 14, kButton),
  };
  return d;
}

// Lays out the About box. The program's facts come from the TONVISTA_ macros and are left unmarked
// for translation; the sentences around them are marked.
CDialogResource AboutBox() {
  using K = CDialogItemKind;
  // The same margin of 7 holds here: OK ends at 205 + 50 = 255 of 262, and the lowest text at 99 +
  // 20 = 119 of 126. A longer text, or a longer translation, has to fit the height its label is
  // given.
  CDialogResource d = Dialog(QT_TRANSLATE_NOOP("Dialog", "About tonvista"), 262, 126, 8);
  // The icon is made apart from the list because Control has no parameter for the picture's id.
  CDialogItemResource icon = Control(K::Icon, IDC_STATIC, "", 11, 17, 20, 20, SS_ICON);
  // This names an entry of the table's icons, which BuildTable files under the same id.
  icon.iconId = IDR_MAINFRAME;
  // The labels and the icon all share IDC_STATIC, so none of them can be found by id at run time;
  // one whose text must change needs its own id. SS_NOPREFIX shows an & in the version line as it
  // is, instead of underlining the next letter. "Terms of Use:" is last in the list although it
  // stands at y = 55, above the paragraphs at 70 and 99.
  d.items = {
      icon,
      Control(K::Static, IDC_STATIC, TONVISTA_ABOUT_VERSION_LINE, 40, 10, 119, 8,
              kLabel | SS_NOPREFIX),
      Control(K::Static, IDC_STATIC, TONVISTA_COPYRIGHT_YEAR, 40, 20, 119, 8, kLabel),
      Control(K::PushButton, IDOK, QT_TRANSLATE_NOOP("Dialog", "OK"), 205, 7, 50, 14, kDefButton | WS_GROUP),
      Control(K::Static, IDC_STATIC, TONVISTA_AUTHORS, 40, 30, 85, 8, kLabel),
      Control(K::Static, IDC_STATIC, TONVISTA_HOME_HOST, 40, 40, 71, 8, kLabel),
      Control(K::Static, IDC_STATIC,
              QT_TRANSLATE_NOOP("Dialog",
                                "tonvista is free software under the MIT License: you may use, copy, "
                                "change and share it, as long as the copyright notice and the licence "
                                "come with every copy."),
              10, 70, 250, 30, kLabel),
      Control(K::Static, IDC_STATIC,
              QT_TRANSLATE_NOOP("Dialog",
                                "This free program comes without any guarantee, to the extent the law "
                                "allows: you use it at your own risk."),
              10, 99, 245, 20, kLabel),
      Control(K::Static, IDC_STATIC, QT_TRANSLATE_NOOP("Dialog", "Terms of Use:"), 10, 55, 43, 8, kLabel),
  };
  return d;
}

// Fills the version data that a Windows executable would carry in its version resource.
CVersionResource VersionBlock() {
  // The empty braces clear plain members, so a number not set below reads as zero instead of
  // holding garbage.
  CVersionResource v{};
  // The braces refuse a constant that does not fit a WORD, so a version part above 65535 stops the
  // build instead of wrapping round.
  constexpr WORD number[4] = {TONVISTA_VERSION_MAJOR, TONVISTA_VERSION_MINOR,
                              TONVISTA_VERSION_PATCH, TONVISTA_VERSION_BUILD};
  // File and product get the same four numbers, 1, 0, 0, 1. The text forms below come from a
  // separate macro, TONVISTA_VERSION_COMMAS, which has to be raised together with these.
  for (int i = 0; i < 4; ++i) v.fileVersion[i] = v.productVersion[i] = number[i];
  v.fileFlags = VS_FF_NONE;
  v.fileOS = VOS_WINDOWS32;
  v.fileType = VFT_APP;
  // The names on the left are the standard keys of a Windows version block. Readers look values up
  // by them, so they are neither translated nor respelled.
  v.strings = {
      {"CompanyName", ""},
      {"FileDescription", "tonvista MFC Application"},
      {"FileVersion", TONVISTA_VERSION_COMMAS},
      {"InternalName", "tonvista"},
      {"LegalCopyright", TONVISTA_COPYRIGHT},
      {"LegalTrademarks", ""},
      {"OriginalFilename", "tonvista.EXE"},
      {"ProductName", "tonvista Application"},
      {"ProductVersion", TONVISTA_VERSION_COMMAS},
  };
  v.language = 0x0409;
  v.codePage = 1200;
  v.homePage = TONVISTA_HOME_PAGE;
  return v;
}

// Gathers all the pieces. Each kind of resource has its own container, so IDR_MAINFRAME can name
// the menu, keys, toolbar, bitmap and icon at once without a clash. A dialog, menu or image made
// above is not reachable until it has a line here.
CResourceTable BuildTable() {
  CResourceTable t;
  t.menus[IDR_MAINFRAME] = MainMenu();
  t.accelerators[IDR_MAINFRAME] = MainAccelerators();
  t.toolbars[IDR_MAINFRAME] = MainToolBar();
  t.strings = StringTable();
  t.dialogs[IDD_INPUTSCALE] = InputScaleDialog();
  t.dialogs[IDD_ABOUTBOX] = AboutBox();
  // Paths beginning with ":/" lie in Qt's resource system. Only the text is stored here, so a
  // misspelt path goes unnoticed until something loads the image.
  t.bitmaps[IDR_MAINFRAME] = ":/res/toolbar.bmp";
  t.icons[IDR_MAINFRAME] = ":/res/mainframe.ico";
  // Besides the ICO's 16 and 32: the desktop's drawings at its other sizes.
  t.largeIcons[IDR_MAINFRAME] = {":/res/mainframe-22.png", ":/res/mainframe-24.png", ":/res/mainframe-48.png",
                                 ":/res/mainframe-64.png", ":/res/mainframe-128.png", ":/res/mainframe-256.png"};
  // The document type has only an icon; the menu, keys and toolbar are filed under IDR_MAINFRAME
  // alone.
  t.icons[IDR_DOCTYPE] = ":/res/doctype.ico";
  t.version = VersionBlock();
  return t;
}

}  // namespace

// The table is built on the first call and the same object is returned from then on. C++ runs a
// local static's initialiser once even when threads arrive together; the others wait for it. If
// building throws, the table stays unbuilt and the next call tries again. Callers may keep the
// reference until the program's statics are destroyed at exit.
const CResourceTable& TonvistaResources() {
  static const CResourceTable table = [] {
    // Registration comes first, so nobody can hold the table's image paths before Qt can resolve
    // them. The explicit call matters when the images are linked from a static library, where the
    // linker may drop their automatic registration.
    InitTonvistaImages();
    return BuildTable();
  }();
  return table;
}
