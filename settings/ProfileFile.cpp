/*
 * Keeps a program's settings in memory and saves changes by swapping in a whole new file, so that
 * a reader finds either the old text or the new one. Load fills the list that Find searches.
 * Update takes the lock, reads the file again, lets the caller's function change that fresh list
 * and hands it to Write together with the old text. A file that is there but cannot be read or
 * parsed sets m_bPassedOver, and after that Update leaves it alone.
 */
#include "settings/ProfileFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "files/FileIO.h"
#include "text/TextEscape.h"
#include "text/TextOutput.h"

namespace {

// The folders down to path, made private when they are new (as QSettings made them).
bool MakeFolders(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const std::string parent = FolderOf(path);
  // Parents come first, because mkdir makes one level only: with just /a there, /a/b/c makes /a/b
  // and then /a/b/c. A path that is its own parent ends the recursion.
  if (parent != path && !MakeFolders(parent)) return false;
  // EEXIST counts as success, since another process may have made the folder after the stat above.
  return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// A small regular file's bytes, read without blocking whatever sits at the name; false with the
// reason otherwise. noFollow: a symbolic link is refused, not followed.
bool ReadSmallFile(const std::string& path, bool noFollow, std::string& bytes, std::string& why, int& err) {
  // Stays 0 when the refusal comes from a check here and not from a system call; callers word
  // their message by it.
  err = 0;
  struct stat st;
  if ((noFollow ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st)) != 0) {
    err = errno;
    why = std::strerror(err);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "is not a regular file";
    return false;
  }
  if (st.st_size > ProfileFile::kMaxFileSize) {
    why = "is larger than 1 MiB";
    return false;
  }
  // Without O_NONBLOCK, opening a FIFO that took the name since the check would hang until a
  // writer came.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0));
  if (fd < 0) {
    err = errno;
    why = std::strerror(err);
    return false;
  }
  // What was opened may not be what was looked at.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    why = "is not a regular file";
    return false;
  }
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      why = std::strerror(err);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // Checked again while reading, because the file can grow after its size was taken.
    if (static_cast<long long>(bytes.size()) > ProfileFile::kMaxFileSize) {
      ::close(fd);
      why = "is larger than 1 MiB";
      return false;
    }
  }
  ::close(fd);
  return true;
}

std::string HostName() {
  // One byte is held back from gethostname, so a name cut short still ends in a zero.
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) != 0) return {};
  return host;
}

// The lock beside the settings file, in the format QLockFile writes (pid, program, host), so an
// older version of the program waiting on it knows it.
class CLock {
 public:
  CLock(std::string path, std::string program) : m_path(std::move(path)), m_program(std::move(program)) {}
  ~CLock() {
    // m_fd is set only when this object created the file, so giving up on another program's lock
    // does not delete it.
    if (m_fd >= 0) {
      ::close(m_fd);
      ::unlink(m_path.c_str());
    }
  }

  bool Acquire(std::string& why) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ProfileFile::kLockWaitMs);
    for (;;) {
      // O_EXCL makes creating the file and taking the lock one step: of several programs trying at
      // once, one succeeds and the others get EEXIST.
      m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
      if (m_fd >= 0) {
        const std::string content = std::to_string(::getpid()) + "\n" + m_program + "\n" + HostName() + "\n";
        if (WriteAll(m_fd, content.data(), static_cast<qint64>(content.size()))) return true;
        why = "cannot write the lock " + EscapeControlChars(m_path) + ": " + std::strerror(errno);
        return false;
      }
      if (errno != EEXIST) {
        why = "cannot make the lock " + EscapeControlChars(m_path) + ": " + std::strerror(errno);
        return false;
      }
      std::string content;
      int err = 0;
      if (!ReadSmallFile(m_path, true, content, why, err)) {
        // The holder removed its lock between our open and our read, so try again at once.
        if (err == ENOENT) continue;  // let go of meanwhile
        why = "the lock " + EscapeControlChars(m_path) + (err ? ": " : " ") + why;
        return false;
      }
      if (IsStale(content)) {
        ::unlink(m_path.c_str());
        continue;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        why = "another program holds the lock " + EscapeControlChars(m_path);
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

 private:
  bool IsStale(const std::string& content) const {
    struct stat st;
    // Age is enough whatever the content says, which also covers locks from other hosts and ones
    // that cannot be parsed.
    if (::lstat(m_path.c_str(), &st) == 0 && ::time(nullptr) - st.st_mtime > ProfileFile::kStaleLockSeconds) return true;
    // A lock of this machine whose program is gone.
    const std::size_t first = content.find('\n');
    const std::size_t second = first == std::string::npos ? first : content.find('\n', first + 1);
    const std::size_t third = second == std::string::npos ? second : content.find('\n', second + 1);
    // Fewer than three line ends may mean that the holder is still writing, so such a lock is left
    // to the age test.
    if (third == std::string::npos) return false;
    // A pid means something only on its own machine. In "4711\nprog\nhost\n" the line ends are at
    // 4, 9 and 14, so the host is the 4 characters from 10.
    if (content.substr(second + 1, third - second - 1) != HostName()) return false;
    char* end = nullptr;
    const long pid = std::strtol(content.c_str(), &end, 10);
    // The whole first line must be a number. Zero and negative values would make kill address
    // process groups, and larger ones would not survive the cast.
    if (end != content.c_str() + first || pid <= 0 || pid > INT_MAX) return false;
    // Signal 0 sends nothing and only tests for the process. EPERM means it exists under another
    // user, so only ESRCH makes the lock stale.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
  }

  std::string m_path;
  std::string m_program;
  int m_fd = -1;
};

}  // namespace

ProfileFile::ProfileFile(std::string path, std::string program) : m_path(std::move(path)), m_program(std::move(program)) {}

void ProfileFile::Warn(const std::string& message) {
  // The set lets each distinct message through once per object, so repeated failed saves do not
  // flood stderr.
  if (!m_warned.insert(message).second) return;
  std::fprintf(stderr, "%s: %s\n", m_program.c_str(), message.c_str());
  std::fflush(stderr);
}

// The first match wins. The pointer goes into m_entries, so it must not be kept across a Load or
// Update.
const ProfileEntry* ProfileFile::Find(const std::string& section, const std::string& key) const {
  for (const ProfileEntry& e : m_entries)
    if (e.section == section && e.key == key) return &e;
  return nullptr;
}

// Missing is kept apart from Skipped, because a file not there yet is a normal empty start that
// Update may fill. The raw text is handed out only on Ok, for Write to build on.
ProfileFile::ReadResult ProfileFile::Read(std::vector<ProfileEntry>& entries, std::string& why, std::string* text) const {
  entries.clear();
  // A lock that is no lock file at all is as foreign as the settings file it guards.
  const std::string lock = m_path + ".lock";
  struct stat st;
  if (::lstat(lock.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size > kMaxFileSize)) {
    why = "the lock " + EscapeControlChars(lock) + (S_ISREG(st.st_mode) ? " is larger than 1 MiB" : " is not a regular file");
    return ReadResult::Skipped;
  }
  std::string bytes;
  int err = 0;
  if (!ReadSmallFile(m_path, false, bytes, why, err)) {
    if (err == ENOENT) return ReadResult::Missing;
    why = EscapeControlChars(m_path) + " " + why;
    if (err) why = EscapeControlChars(m_path) + ": " + std::strerror(err);
    return ReadResult::Skipped;
  }
  ProfileParse parse = ParseProfile(bytes);
  if (!parse.error.empty()) {
    why = EscapeControlChars(m_path) + ": " + parse.error;
    return ReadResult::Skipped;
  }
  entries = std::move(parse.entries);
  if (text) *text = std::move(bytes);
  return ReadResult::Ok;
}

bool ProfileFile::Load() {
  std::string why;
  // A missing file also counts as loaded, with no entries.
  if (Read(m_entries, why) == ReadResult::Skipped) {
    m_bPassedOver = true;
    Warn("settings not read: " + why);
    return false;
  }
  return true;
}

bool ProfileFile::Write(const std::string& oldText, const std::vector<ProfileEntry>& entries, std::string& why) const {
  std::string target = m_path;
  struct stat st;
  bool exists = false;
  if (::lstat(m_path.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      // Through a link, only to a regular file that is there.
      char* resolved = ::realpath(m_path.c_str(), nullptr);
      if (!resolved) {
        why = EscapeControlChars(m_path) + " is a link to nothing";
        return false;
      }
      // The rename below must hit the file behind the link; used on m_path it would replace the
      // link itself.
      target = resolved;
      std::free(resolved);
      if (::stat(target.c_str(), &st) != 0) {
        why = EscapeControlChars(m_path) + ": " + std::strerror(errno);
        return false;
      }
    }
    if (!S_ISREG(st.st_mode)) {
      why = EscapeControlChars(m_path) + " is not a regular file";
      return false;
    }
    // The rename puts a new file owned by this user in place, which would change the owner.
    if (st.st_uid != ::geteuid()) {
      why = EscapeControlChars(target) + " belongs to another user";
      return false;
    }
    // Checked by hand, since a rename asks for write permission on the folder and not on the file
    // it replaces.
    if ((st.st_mode & S_IWUSR) == 0) {
      why = EscapeControlChars(target) + " is read-only";
      return false;
    }
    exists = true;
  } else if (errno != ENOENT) {
    why = EscapeControlChars(m_path) + ": " + std::strerror(errno);
    return false;
  }

  // Lines and entries that are not ours stay as they stood; where the format cannot spell an
  // entry so that it reads the same, the file is left as it is rather than changed.
  const std::string bytes = UpdateProfileText(exists ? oldText : std::string(), entries);
  // Parsing the new text again proves that it reads back as the same entries before anything on
  // disk is touched.
  const ProfileParse check = ParseProfile(bytes);
  if (!check.error.empty() || !SameProfile(check.entries, entries)) {
    why = EscapeControlChars(target) + " holds entries that cannot be written back as they are";
    return false;
  }
  // The temporary file sits in the target's own folder, because rename cannot cross file systems.
  std::string temp = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    why = "cannot write in " + EscapeControlChars(FolderOf(target)) + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes.data(), static_cast<qint64>(bytes.size()));
  // mkstemp creates the file as 0600, so the old permissions are copied over: a mode of 0100644
  // gives 0644.
  ok = ok && ::fchmod(fd, exists ? (st.st_mode & 07777) : 0600) == 0;
  // Data goes to disk before the rename, or a crash could leave the new name on an incomplete
  // file.
  ok = ok && ::fsync(fd) == 0;
  // close and later calls may change errno, so the reason for a failed step is kept first.
  const int saved = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), target.c_str()) == 0) return true;
  why = EscapeControlChars(target) + ": " + std::strerror(ok ? errno : saved);
  ::unlink(temp.c_str());
  return false;
}

bool ProfileFile::Update(const std::function<void(std::vector<ProfileEntry>&)>& change) {
  if (m_bPassedOver) return false;
  std::string why;
  if (!MakeFolders(FolderOf(m_path))) {
    Warn("settings not saved: cannot make the folder " + EscapeControlChars(FolderOf(m_path)));
    return false;
  }
  // Held until this function returns by any path, so the read, the change and the write are one
  // step for other programs that honour the lock.
  CLock lock(m_path + ".lock", m_program);
  if (!lock.Acquire(why)) {
    Warn("settings not saved: " + why);
    return false;
  }
  std::vector<ProfileEntry> entries;
  std::string text;
  // Read anew rather than taken from m_entries, so that what other programs saved since Load is
  // not lost.
  const ReadResult read = Read(entries, why, &text);
  if (read == ReadResult::Skipped) {
    m_bPassedOver = true;
    Warn("settings not saved: " + why);
    return false;
  }
  change(entries);
  if (!Write(text, entries, why)) {
    Warn("settings not saved: " + why);
    // What this run has is still the best it knows.
    m_entries = std::move(entries);
    return false;
  }
  m_entries = std::move(entries);
  return true;
}
