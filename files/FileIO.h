// Careful file work: what a file is now, how large a document may be, and reading and saving
// whole files without losing a byte (on the descriptor and path helpers of FileDescriptor.h, and
// the checked writes of text/TextOutput.h).
//
// ReadFileBytes opens without blocking, refuses anything but a regular file (folder, pipe,
// device), refuses a file too large for memory, and reads to the end (a size of 0 is not trusted:
// some files report 0 and have content).
//
// SaveFileBytes replaces a file atomically: the bytes go to a temporary file beside the target,
// every write's count is checked, the data is flushed and synced, and only then the temporary
// file takes the target's name; on any failure the old file stays as it was. A symbolic link is
// followed (the link stays, its target gets the new bytes). The target's permission bits and
// group are kept (a set-group-ID folder does not hand it its own group).
// A file with more than one hard link, or one owned by someone else, cannot be replaced without
// cutting the other names off or changing its owner, so it is written in place, after a backup
// copy that puts the old bytes back if the write fails. Extended attributes, the group and the
// POSIX ACL go over to the new file before it takes the old one's place; where they cannot, the
// file is written in place too, so nothing about it is dropped or widened. So is a file we may
// write in a folder closed to us, its backup copy then in the journal's folder. Before the backup
// copy is made, a journal entry names the file and the copy (SaveJournal.h: a start after a kill
// reads it).
// Paths are bytes throughout: any name the file system takes, of any length it takes.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <QByteArray>
#include <QtGlobal>
#include <string>

#include "files/FileDescriptor.h"

// What a file was when last read or written, to tell whether another program changed it since:
// the same device and inode (not replaced), size and modification time to the nanosecond.
struct FileState {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  qint64 size = 0;
  qint64 mtimeSec = 0;
  long mtimeNsec = 0;
  friend bool operator==(const FileState&, const FileState&) = default;
};
// The state of the file at path now (through its symbolic links); exists is false when it is gone.
FileState GetFileState(const char* path);
// The state a stat() call returned.
FileState FileStateOf(const struct stat& st);

// The largest file a document may be read from: what fits in this computer's memory once shown
// in the editor (about eight times the file's size), never more than 1 GiB.
qint64 MaxDocumentFileSize();

// A whole document file (at most MaxDocumentFileSize bytes); on failure bytes stay as they were.
// *state, when given, receives the state of the file read, as it was before reading: a change
// meanwhile shows as a change later.
bool ReadFileBytes(const std::string& path, QByteArray& bytes, FileError* error = nullptr,
                   FileState* state = nullptr);
// Saves bytes as path (see above). *state, when given, receives the state of the file written.
// An in-place save is journalled in journalFolder (SaveJournal.h); without one it is not.
// expected, when given, is the file the caller agreed to write over (exists false: none): right
// before the new bytes take its place (the rename, or the first byte written in place), the name
// must still lead to the file it led to when the save began, in that state, or the save stops
// with changedMeanwhile and the file stays as the other program left it.
bool SaveFileBytes(const std::string& path, const QByteArray& bytes, FileError* error = nullptr,
                   FileState* state = nullptr, const std::string& journalFolder = {},
                   const FileState* expected = nullptr);

// The file a name leads to: path with its symbolic links followed (the file need not exist).
// Empty when the links cannot be followed (a loop, an unreadable link).
std::string LinkTargetOf(const std::string& path);
