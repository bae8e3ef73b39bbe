// The application's settings file (the recent-file list, the preview's page count), read and
// written with care, because anything may sit at its name: a link to a device, a FIFO, a folder,
// a huge file, another instance's lock.
//
// - Reading never blocks: the type is checked first and the file opened O_NONBLOCK; a file that
//   is not a regular file, is larger than 1 MiB or holds an entry longer than a path can be is
//   passed over with one line on standard error, and is then left alone for the rest of the run.
// - Writing goes to a temporary file beside the target, then a rename, every write checked. A
//   symbolic link is followed only to a regular file; a file that is read-only or belongs to
//   another user is left as it is, and so is one that does not read as settings (a link to a
//   text file of the user's, say). Every line that is not one of the entries written (comments,
//   blank lines, lines without a key, other programs' entries) stays as it stands.
// - Writes are made under a lock file ("NAME.lock", as QSettings made it): the file is read again
//   under it, so that instances running side by side do not undo each other's changes. Waiting for
//   the lock is bounded; when it cannot be had, that one write is skipped.
//
// Text format: ProfileFormat.h.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "settings/ProfileFormat.h"

class ProfileFile {
 public:
  // program names the program in messages on standard error.
  ProfileFile(std::string path, std::string program);


  // Reads the file again (a missing file reads as empty). FALSE when it was passed over.
  bool Load();
  // The value last read or written, or nullptr.
  const ProfileEntry* Find(const std::string& section, const std::string& key) const;

  // Takes the lock, reads the file again, lets change edit its entries and writes them back.
  // FALSE when the write was skipped (the reason is on standard error, once per reason).
  bool Update(const std::function<void(std::vector<ProfileEntry>&)>& change);

  // How long Update waits for another program's lock, in milliseconds.
  static constexpr int kLockWaitMs = 300;
  // A lock older than this is left over from a program that died; it is taken over.
  static constexpr int kStaleLockSeconds = 30;
  static constexpr long long kMaxFileSize = 1024 * 1024;

 private:
  enum class ReadResult { Ok, Missing, Skipped };
  // text, when given, receives the file's text as it stands.
  ReadResult Read(std::vector<ProfileEntry>& entries, std::string& why, std::string* text = nullptr) const;
  // Writes entries into the file whose text was read as oldText, keeping its other lines.
  bool Write(const std::string& oldText, const std::vector<ProfileEntry>& entries, std::string& why) const;
  void Warn(const std::string& message);

  std::string m_path;
  std::string m_program;
  std::vector<ProfileEntry> m_entries;
  bool m_bPassedOver = false;  // a hostile or foreign file: never written this run
  std::set<std::string> m_warned;
};
