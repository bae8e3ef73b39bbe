// The file dialogs of Open and Save As: every file is offered, there is no filter and no default
// extension. They are asked through the current prompts (prompts/Prompts.h).
#pragma once

#include <QString>

#include "framework/core/AfxTypes.h"
#include "framework/core/CString.h"

// Asks for a file name; fileName is the suggestion going in (a path, a folder ending in "/", a
// bare name or nothing) and the choice coming out. A bare name or nothing starts in the last
// folder used. bOpenFileDialog: an existing file to open; otherwise a name to save under
// (choosing an existing file asks before replacing it). FALSE when the user cancels.
BOOL AfxDoPromptFileName(CString& fileName, BOOL bOpenFileDialog);

// The last folder used: the folder of the file last opened, saved or chosen. The dialogs start
// there when the document has no folder of its own (a new document).
void AfxSetLastFileFolder(LPCTSTR lpszPathName);  // a file's path: its folder is kept
CString AfxGetLastFileFolder();                   // with a final "/"; empty before any file

// The bytes of a path the dialog returned as text. Qt shows a name that is not UTF-8 with U+FFFD
// in place of its odd bytes; such a step is matched to the one entry of its folder that shows so,
// which gives back the real name. Several entries that show alike leave the text's own bytes.
CString AfxPathFromDialogText(const QString& chosen);
