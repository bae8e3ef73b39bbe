// What careful saving and the journal of in-place saves both stand on: a descriptor closed at
// the end of its scope, opening a file without blocking and reading it to its end, why such a
// call failed, and the folder and name of a path. Paths are bytes throughout.
#pragma once

#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <string>

// A descriptor closed at the end of its scope (-1: none).
struct UniqueFd {
  int fd = -1;
  UniqueFd() = default;
  explicit UniqueFd(int f) : fd(f) {}
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() {
    if (fd >= 0) ::close(fd);
  }
};

// The folder of a path ("." for a bare name, "/" at the root) and its last step.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
// Makes a rename or a new name in folder durable; a failure loses nothing already there.
void SyncFolder(const std::string& folder);

// Why a file could not be opened, read or saved.
struct FileError {
  enum Kind {
    system,          // osError says why
    missingFolder,   // a folder on the way does not exist, or there is no name
    isFolder,        // the name is a folder
    notRegularFile,  // a device, pipe or socket
    tooLarge,        // more than fits in memory, or than the caller takes
    diskFull,        // no space left, or the quota is used up
    changedMeanwhile,  // the file was not what the caller expected by the time it was to be replaced; nothing was written
    failed,          // nothing more exact to say than the detail or osError
  };
  Kind kind = system;
  int osError = 0;     // errno of the step that failed, or 0
  std::string path;    // the file as the caller named it
  std::string detail;  // more words for the user, translated (UTF-8; a file name in it as its bytes), or empty
};

// Opens path with the open(2) flags given (O_CREAT makes it 0666 less the umask), without
// waiting for a FIFO's writer, and refuses anything but a regular file. Returns the descriptor
// (blocking again, closed on exec), or -1 with *error filled when given.
int OpenFile(const char* path, int flags, FileError* error = nullptr);

// Reads fd from its position to the end, at most maxBytes (more is tooLarge). The size is only a
// hint: files under /proc say 0 and have content, others grow meanwhile. On failure returns
// false with *error filled, but for its path, which is the caller's to name.
bool ReadToEnd(int fd, QByteArray& bytes, qint64 maxBytes, FileError* error = nullptr);
