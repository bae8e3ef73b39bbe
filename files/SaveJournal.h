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

#include "files/FileDescriptor.h"

// The folder of a program's entries: $XDG_STATE_HOME/PROGRAM/inplace (default
// ~/.local/state/PROGRAM/inplace), private to the user; empty when there is no such place or no
// program name.
std::string InPlaceJournalFolder(const std::string& program);

// Makes the journal's folder (and its parents), private to the user; false when it cannot be had
// or is not the user's own. A backup copy that cannot go beside its file goes here.
bool MakeJournalFolder(const std::string& folder);

// The start of the name of a backup copy of a file named name: ".NAME.backup-", or ".tv-backup-"
// where that would make too long a name. Six letters or digits follow it. Only a file of this
// name, beside its file or in the journal's folder, is ever removed through an entry.
std::string InPlaceBackupPrefix(const std::string& name);

// Digests of a save's old and new bytes, which tell the next start how far it got; made once
// for the entries of one save.
struct InPlaceSaveDigests {
  QByteArray oldBytes, newBytes;
};
InPlaceSaveDigests DigestsOf(const QByteArray& oldBytes, const QByteArray& newBytes);

// Writes the entry of an in-place save of target, whose old bytes the backup is to hold, in
// folder. It comes before the backup is made, so that a kill at any moment leaves nothing the
// next start does not know of. Returns the entry's path, or empty when no journal can be kept
// there (the save goes on: the backup copy alone still keeps the old bytes, and a failure names
// it).
std::string BeginInPlaceSave(const std::string& folder, const std::string& target, const std::string& backup,
                             const InPlaceSaveDigests& digests);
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
// An entry whose backup is not a copy the program made (see InPlaceBackupPrefix; a regular file
// of the user's with no other name) goes alone: nothing it names is removed or offered. The
// entries of a save still running in another process are left alone.
std::vector<InterruptedSave> InterruptedInPlaceSaves(const std::string& folder);
// Puts the old bytes back into the file itself, so that its other names see them too, then
// removes the entry and the copy. On failure (*error filled) the entry goes and the copy stays.
// A copy the program did not make is neither read nor removed (a failure).
bool RestoreInterruptedSave(const InterruptedSave& save, FileError* error = nullptr);
// Leaves the file as it is: removes the entry and the copy, if the program made it.
void DiscardInterruptedSave(const InterruptedSave& save);
