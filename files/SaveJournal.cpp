#include "files/SaveJournal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "text/TextOutput.h"

// An entry: a header line, then NUL-separated fields (a path may hold any other byte): the saving
// process (pid and start time, so that a save still running elsewhere is left alone), the file,
// its backup copy, and digests of the old and the new bytes, which tell how far the save got.

namespace {

constexpr char kHeader[] = "tonvista in-place save 1\n";
constexpr char kPrefix[] = "entry-";
constexpr qint64 kMaxEntry = 65536;

QByteArray Digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// The digest of a whole file, read a piece at a time; empty when it cannot be read.
QByteArray DigestOfFile(const std::string& path, int flags = 0) {
  UniqueFd file(OpenFile(path.c_str(), O_RDONLY | flags));
  if (file.fd < 0) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  std::vector<char> buf(1 << 20);
  while (true) {
    ssize_t n = ::read(file.fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {};
    if (n == 0) break;
    hash.addData(QByteArrayView(buf.data(), n));
  }
  return hash.result().toHex();
}

// Makes the folder and any missing parent, private to the user; false if it is not ours.
bool MakePrivateFolder(const std::string& folder) {
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at != folder.size() && folder[at] != '/') continue;
    if (::mkdir(folder.substr(0, at).c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  return (st.st_mode & 077) == 0 || ::chmod(folder.c_str(), 0700) == 0;
}

// The start time of a process (clock ticks since boot), or empty when there is no such process.
std::string ProcessStart(long pid) {
  UniqueFd file(OpenFile(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY));
  QByteArray text;
  if (file.fd < 0 || !ReadToEnd(file.fd, text, 4096)) return {};
  const std::string stat = text.toStdString();
  auto at = stat.rfind(')');  // the command name may hold spaces and parentheses
  if (at == std::string::npos) return {};
  at += 2;  // field 3, the state
  for (int field = 3; field < 22; ++field) {
    at = stat.find(' ', at);
    if (at == std::string::npos) return {};
    ++at;
  }
  return stat.substr(at, stat.find(' ', at) - at);
}

struct Entry {
  std::string pid, start, target, backup;
  QByteArray oldDigest, newDigest;
};

bool ReadEntry(const std::string& path, Entry& e) {
  UniqueFd file(OpenFile(path.c_str(), O_RDONLY));
  QByteArray text;
  if (file.fd < 0 || !ReadToEnd(file.fd, text, kMaxEntry)) return false;
  if (!text.startsWith(kHeader)) return false;
  QList<QByteArray> fields = text.mid(static_cast<qsizetype>(std::strlen(kHeader))).split('\0');
  if (fields.size() != 7 || !fields[6].isEmpty()) return false;
  e = {fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString(), fields[3].toStdString(),
       fields[4], fields[5]};
  return !e.target.empty() && !e.backup.empty();
}

constexpr char kBackupLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A backup copy the program made of target, as an entry in journalFolder names it: the name of
// the pattern for the target's name, beside the target or in the journal's folder, and there a
// regular file of the user's with no other name (looked at without following a link). The folder
// and the name are given back, to remove the very file looked at.
struct OurBackup {
  UniqueFd folder;
  std::string name;
  struct stat st {};
};

bool FindOurBackup(const std::string& journalFolder, const std::string& target, const std::string& backup,
                   OurBackup& found) {
  const std::string folder = FolderOf(backup), name = NameOf(backup);
  if (folder != FolderOf(target) && folder != journalFolder) return false;
  const std::string prefix = InPlaceBackupPrefix(NameOf(target));
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0 ||
      name.find_first_not_of(kBackupLetters, prefix.size()) != std::string::npos)
    return false;
  found.folder.fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (found.folder.fd < 0) return false;
  found.name = name;
  UniqueFd file(::openat(found.folder.fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd < 0 || ::fstat(file.fd, &found.st) != 0) return false;
  return S_ISREG(found.st.st_mode) && found.st.st_uid == ::geteuid() && found.st.st_nlink == 1;
}

bool IsOurBackup(const std::string& journalFolder, const std::string& target, const std::string& backup) {
  OurBackup found;
  return FindOurBackup(journalFolder, target, backup, found);
}

// Removes the backup only if it is one the program made, and still the file that was looked at.
void RemoveOurBackup(const std::string& journalFolder, const std::string& target, const std::string& backup) {
  OurBackup found;
  if (!FindOurBackup(journalFolder, target, backup, found)) return;
  struct stat now {};
  if (::fstatat(found.folder.fd, found.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (now.st_dev != found.st.st_dev || now.st_ino != found.st.st_ino) return;
  ::unlinkat(found.folder.fd, found.name.c_str(), 0);
}

bool Failed(FileError* error, int err, const std::string& path) {
  if (error) *error = {FileError::system, err, path, {}};
  return false;
}

// Puts the backup's bytes back into the file itself, so that its other names see them too.
bool RestoreFromBackup(const InterruptedSave& save, FileError* error) {
  if (!IsOurBackup(FolderOf(save.entry), save.target, save.backup)) return Failed(error, EPERM, save.backup);
  UniqueFd in(OpenFile(save.backup.c_str(), O_RDONLY | O_NOFOLLOW, error));
  if (in.fd < 0) return false;
  UniqueFd out(OpenFile(save.target.c_str(), O_RDWR | O_CREAT, error));
  if (out.fd < 0) return false;
  QByteArray bytes;
  if (!ReadToEnd(in.fd, bytes, qint64(1) << 40, error)) {
    if (error) error->path = save.backup;
    return false;
  }
  if (!WriteAll(out.fd, bytes.constData(), bytes.size()) || ::ftruncate(out.fd, bytes.size()) != 0 ||
      ::fsync(out.fd) != 0)
    return Failed(error, errno, save.target);
  return true;
}

}  // namespace

std::string InPlaceJournalFolder(const std::string& program) {
  if (program.empty() || program.find('/') != std::string::npos) return {};
  const char* state = ::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/" + program + "/inplace";
  const char* home = ::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/state/" + program + "/inplace";
  return {};
}

bool MakeJournalFolder(const std::string& folder) { return !folder.empty() && MakePrivateFolder(folder); }

std::string InPlaceBackupPrefix(const std::string& name) {
  // Room for the dot, ".backup-" and the six letters in a name of at most 255 bytes.
  return name.size() + 16 <= 255 ? "." + name + ".backup-" : std::string(".tv-backup-");
}

InPlaceSaveDigests DigestsOf(const QByteArray& oldBytes, const QByteArray& newBytes) {
  return {Digest(oldBytes), Digest(newBytes)};
}

std::string BeginInPlaceSave(const std::string& folder, const std::string& target, const std::string& backup,
                             const InPlaceSaveDigests& digests) {
  if (!MakeJournalFolder(folder)) return {};
  QByteArray text = kHeader;
  for (const std::string& field : {std::to_string(::getpid()), ProcessStart(::getpid()), target, backup})
    text.append(field.data(), static_cast<qsizetype>(field.size())).append('\0');
  text.append(digests.oldBytes).append('\0').append(digests.newBytes).append('\0');

  // Written whole under a name the start does not read, then renamed: an entry is never torn.
  std::string id;
  for (int i = 0; i < 12; ++i) id += "0123456789abcdef"[QRandomGenerator::global()->bounded(16)];
  const std::string temp = folder + "/.new-" + id, path = folder + "/" + kPrefix + id;
  UniqueFd file(OpenFile(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC));
  if (file.fd < 0) return {};
  ::fchmod(file.fd, 0600);
  if (!WriteAll(file.fd, text.constData(), text.size()) || ::fsync(file.fd) != 0 ||
      ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return {};
  }
  SyncFolder(folder);
  return path;
}

void EndInPlaceSave(const std::string& entry) {
  if (!entry.empty()) ::unlink(entry.c_str());
}

std::vector<InterruptedSave> InterruptedInPlaceSaves(const std::string& folder) {
  std::vector<InterruptedSave> saves;
  if (folder.empty()) return saves;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return saves;
  std::vector<std::string> names;
  while (struct dirent* d = ::readdir(dir))
    if (std::strncmp(d->d_name, kPrefix, std::strlen(kPrefix)) == 0) names.push_back(d->d_name);
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    Entry e;
    if (!ReadEntry(path, e)) {
      ::unlink(path.c_str());  // entries are written whole, so this one guards nothing
      continue;
    }
    if (!e.start.empty() && ProcessStart(std::atol(e.pid.c_str())) == e.start) continue;  // still saving
    InterruptedSave save{path, e.target, e.backup};
    // Only a copy the program made is ever offered or removed; an entry naming anything else
    // (or a copy that was never made: the entry comes first) goes alone.
    if (!IsOurBackup(folder, e.target, e.backup)) {
      ::unlink(path.c_str());
      continue;
    }
    QByteArray now = DigestOfFile(e.target);
    // Never begun, put back already, or finished with only the tidying cut short.
    if (!now.isEmpty() && (now == e.oldDigest || now == e.newDigest)) {
      DiscardInterruptedSave(save);
      continue;
    }
    if (DigestOfFile(e.backup, O_NOFOLLOW) != e.oldDigest) {
      // No good copy to offer: whatever the backup holds stays, for the user to look at.
      struct stat st {};
      if (::lstat(e.backup.c_str(), &st) == 0 && st.st_size == 0) RemoveOurBackup(folder, e.target, e.backup);
      ::unlink(path.c_str());
      continue;
    }
    saves.push_back(std::move(save));
  }
  return saves;
}

bool RestoreInterruptedSave(const InterruptedSave& save, FileError* error) {
  const bool restored = RestoreFromBackup(save, error);
  if (restored) RemoveOurBackup(FolderOf(save.entry), save.target, save.backup);
  ::unlink(save.entry.c_str());
  return restored;
}

void DiscardInterruptedSave(const InterruptedSave& save) {
  RemoveOurBackup(FolderOf(save.entry), save.target, save.backup);
  ::unlink(save.entry.c_str());
}
