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

#include <QByteArray>

#include "files/FileIO.h"
#include "framework/core/CFileException.h"

// pState, when given, receives the state of the file read or written.
BOOL AfxReadFileBytes(const CString& path, QByteArray& bytes, CFileException* pError,
                      FileState* pState = nullptr);
BOOL AfxSaveFileBytes(const CString& path, const QByteArray& bytes, CFileException* pError,
                      FileState* pState = nullptr);

