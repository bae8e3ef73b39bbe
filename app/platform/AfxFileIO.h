// Reading and saving whole files without losing a byte.
//
// AfxReadFileBytes opens without blocking, refuses anything but a regular file (folder, pipe,
// device), refuses a file too large for memory, and reads to the end (a size of 0 is not trusted:
// some files report 0 and have content).
//
// AfxSaveFileBytes replaces a file atomically: the bytes go to a temporary file beside the target,
// every write's count is checked, the data is flushed and synced, and only then the temporary
// file takes the target's name; on any failure the old file stays as it was. A symbolic link is
// followed (the link stays, its target gets the new bytes). The target's permission bits are kept.
// A file with more than one hard link, or one owned by someone else, cannot be replaced without
// cutting the other names off or changing its owner, so it is written in place, after a backup
// copy that puts the old bytes back if the write fails. Extended attributes and the POSIX ACL go
// over to the new file before it takes the old one's place; where the file system refuses them,
// the file is written in place too, so nothing about it is dropped. Before an in-place write a
// journal entry names the file and its backup (AfxSaveJournal.h: a start after a kill reads it).
// Paths are bytes throughout: any name the file system takes, of any length it takes.
#pragma once

#include <sys/types.h>

#include <QByteArray>

#include "CFileException.h"

// What a file was when last read or written, to tell whether another program changed it since:
// the same device and inode (not replaced), size and modification time to the nanosecond.
struct AfxFileState {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  qint64 size = 0;
  qint64 mtimeSec = 0;
  long mtimeNsec = 0;
  friend bool operator==(const AfxFileState&, const AfxFileState&) = default;
};
// The state of the file at path now (through its symbolic links); exists is false when it is gone.
AfxFileState AfxGetFileState(const CString& path);

// The largest file AfxReadFileBytes accepts: what fits in this computer's memory once shown in
// the editor (about eight times the file's size), never more than 1 GiB.
qint64 AfxGetMaxDocumentFileSize();

// Writes all `size` bytes to fd, retrying interrupted and short writes: at `offset` (pwrite), or
// at the file's position when offset is negative (write). On failure returns false with errno
// saying why (ENOSPC when the system takes no more bytes).
bool AfxWriteAll(int fd, const char* data, qint64 size, qint64 offset = -1);

// pState, when given, receives the state of the file read or written.
BOOL AfxReadFileBytes(const CString& path, QByteArray& bytes, CFileException* pError,
                      AfxFileState* pState = nullptr);
BOOL AfxSaveFileBytes(const CString& path, const QByteArray& bytes, CFileException* pError,
                      AfxFileState* pState = nullptr);

