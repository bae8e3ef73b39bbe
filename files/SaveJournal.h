// The journal of in-place saves: what lets a start after a kill put a half-written file back.
//
// A file written in place (see FileIO.h) has its old bytes in a backup copy while the new ones
// go over them. Before the first byte changes, an entry naming the file and the copy goes to a
// private folder; it goes again once the save has ended either way. An entry left behind means
// the saving process died: the next start settles it.
#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "files/FileIO.h"

// The folder of a program's entries: $XDG_STATE_HOME/PROGRAM/inplace (default
// ~/.local/state/PROGRAM/inplace), private to the user; empty when there is no such place or no
// program name.
std::string InPlaceJournalFolder(const std::string& program);

// Writes the entry of an in-place save of target, whose old bytes the backup holds (or will hold:
// the entry may come first), in folder. Returns the entry's path, or empty when no journal can be
// kept there (the save goes on: the backup copy alone still keeps the old bytes, and a failure
// names it).
std::string BeginInPlaceSave(const std::string& folder, const std::string& target, const std::string& backup, const QByteArray& oldBytes,
                             const QByteArray& newBytes);
// Removes the entry once the save has ended and its backup is gone (empty: nothing to do).
void EndInPlaceSave(const std::string& entry);

// An in-place save that was cut short and left the file neither old nor new, with a good copy
// of the old bytes.
struct InterruptedSave {
  std::string entry;   // the journal entry
  std::string target;  // the file
  std::string backup;  // the copy of its old bytes
};

// The in-place saves cut short, in the order they were journalled, for the user to settle. The
// leftovers of a save that did finish, or never began, or whose copy is not the old bytes, are
// settled here without a question (a copy that holds anything stays, for the user to look at).
// The entries of a save still running in another process are left alone.
std::vector<InterruptedSave> InterruptedInPlaceSaves(const std::string& folder);
// Puts the old bytes back into the file itself, so that its other names see them too, then
// removes the entry and the copy. On failure (*error filled) the entry goes and the copy stays.
bool RestoreInterruptedSave(const InterruptedSave& save, FileError* error = nullptr);
// Leaves the file as it is: removes the entry and the copy.
void DiscardInterruptedSave(const InterruptedSave& save);
