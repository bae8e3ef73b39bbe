// Small pieces of careful file work: what a file is now, how large a document may be, and a
// write that does not stop short.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <QtGlobal>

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

// Writes all `size` bytes to fd, retrying interrupted and short writes: at `offset` (pwrite), or
// at the file's position when offset is negative (write). On failure returns false with errno
// saying why (ENOSPC when the system takes no more bytes).
bool WriteAll(int fd, const char* data, qint64 size, qint64 offset = -1);
