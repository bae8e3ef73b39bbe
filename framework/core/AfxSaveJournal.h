// The journal of in-place saves: what lets a start after a kill put a half-written file back.
//
// A file written in place (see AfxFileIO.h) has its old bytes in a backup copy while the new ones
// go over them. Before the first byte changes, an entry naming the file and the copy goes to a
// private folder; it goes again once the save has ended either way. An entry left behind means
// the saving process died: the next start settles it.
#pragma once

#include <QByteArray>
#include <string>

#include "framework/core/CString.h"

// The entries live in $XDG_STATE_HOME/APP/inplace (default ~/.local/state/APP/inplace), APP
// being the program's name (the string AFX_IDS_APP_TITLE), a folder private to the user.

// Writes the entry of an in-place save of target, whose old bytes the backup holds (or will hold:
// the entry may come first). Returns the entry's path, or empty when no journal can be kept there
// (the save goes on: the backup copy alone still keeps the old bytes, and a failure names it).
std::string AfxBeginInPlaceSave(const std::string& target, const std::string& backup, const QByteArray& oldBytes,
                                const QByteArray& newBytes);
// Removes the entry once the save has ended and its backup is gone (empty: nothing to do).
void AfxEndInPlaceSave(const std::string& entry);

// For every in-place save that was cut short and left the file neither old nor new, asks whether
// to put the old file back from its backup copy; either answer removes the entry and the backup.
// The leftovers of a save that did finish, or never began, go without a question. The entries of
// a save still running in another process are left alone.
void AfxOfferInterruptedSaveRestores();
