// Reading and saving whole files without losing a byte: the layer's face of files/FileIO.h,
// which says how. A failure comes back as the CFileException the message box shows.
#pragma once

#include <QByteArray>

#include "files/FileIO.h"
#include "framework/core/CFileException.h"

// pState, when given, receives the state of the file read or written.
BOOL AfxReadFileBytes(const CString& path, QByteArray& bytes, CFileException* pError,
                      FileState* pState = nullptr);
// pExpected, when given, is the file the caller agreed to write over: if another program changed
// it by the time it is to be replaced, nothing is written and *pChangedMeanwhile is TRUE (ask
// again, then save again).
BOOL AfxSaveFileBytes(const CString& path, const QByteArray& bytes, CFileException* pError,
                      FileState* pState = nullptr, const FileState* pExpected = nullptr,
                      BOOL* pChangedMeanwhile = nullptr);

// The exception that says what error says.
CFileException AfxFileExceptionFrom(const FileError& error);

// The journal of this program's in-place saves (files/SaveJournal.h): $XDG_STATE_HOME/APP/inplace
// (default ~/.local/state/APP/inplace), APP being the program's name (AfxGetAppName), a folder
// private to the user.
CString AfxGetInPlaceJournalFolder();
