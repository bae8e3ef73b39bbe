#include "framework/core/AfxSaveJournal.h"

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
#include <vector>

#include "framework/dialogs/AfxMessageBox.h"
#include "framework/core/AfxRes.h"
#include "framework/core/CFile.h"
#include "framework/core/afxres.h"

// An entry: a header line, then NUL-separated fields (a path may hold any other byte): the saving
// process (pid and start time, so that a save still running elsewhere is left alone), the file,
// its backup copy, and digests of the old and the new bytes, which tell how far the save got.

namespace {

constexpr char kHeader[] = "tonvista in-place save 1\n";
constexpr char kPrefix[] = "entry-";
constexpr qint64 kMaxEntry = 65536;

QByteArray Digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// The digest of a whole file, read a piece at a time; empty when it cannot be read.
QByteArray DigestOfFile(const std::string& path) {
  CFile file;
  if (!file.Open(path.c_str(), CFile::modeRead)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  std::vector<char> buf(1 << 20);
  try {
    while (UINT n = file.Read(buf.data(), static_cast<UINT>(buf.size()))) hash.addData(QByteArrayView(buf.data(), n));
  } catch (const CFileException&) {
    return {};
  }
  return hash.result().toHex();
}

std::string JournalFolder() {
  const std::string app = AfxLoadString(AFX_IDS_APP_TITLE).str();
  if (app.empty()) return {};
  const char* state = ::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return std::string(state) + "/" + app + "/inplace";
  const char* home = ::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/state/" + app + "/inplace";
  return {};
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

void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// The start time of a process (clock ticks since boot), or empty when there is no such process.
std::string ProcessStart(long pid) {
  CFile file;
  if (!file.Open(("/proc/" + std::to_string(pid) + "/stat").c_str(), CFile::modeRead)) return {};
  std::string stat;
  try {
    stat = file.ReadToEnd(4096).toStdString();
  } catch (const CFileException&) {
    return {};
  }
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
  CFile file;
  QByteArray text;
  if (!file.Open(path.c_str(), CFile::modeRead)) return false;
  try {
    text = file.ReadToEnd(kMaxEntry);
  } catch (const CFileException&) {
    return false;
  }
  if (!text.startsWith(kHeader)) return false;
  QList<QByteArray> fields = text.mid(static_cast<qsizetype>(std::strlen(kHeader))).split('\0');
  if (fields.size() != 7 || !fields[6].isEmpty()) return false;
  e = {fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString(), fields[3].toStdString(),
       fields[4], fields[5]};
  return !e.target.empty() && !e.backup.empty();
}

// Puts the backup's bytes back into the file itself, so that its other names see them too.
bool RestoreFromBackup(const Entry& e, CFileException& error) {
  CFile in, out;
  if (!in.Open(e.backup.c_str(), CFile::modeRead, &error)) return false;
  if (!out.Open(e.target.c_str(), CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate, &error)) return false;
  try {
    QByteArray bytes = in.ReadToEnd(qint64(1) << 40);
    out.WriteBytes(bytes);
    if (::ftruncate(out.GetHandle(), bytes.size()) != 0 || ::fsync(out.GetHandle()) != 0)
      AfxThrowFileException(CFileException::CauseFromErrno(errno), errno, e.target);
  } catch (const CFileException& ex) {
    error = ex;
    return false;
  }
  return true;
}

// Settles the entry of a process that is gone.
void Settle(const std::string& path, const Entry& e) {
  auto done = [&](bool removeBackup) {
    if (removeBackup) ::unlink(e.backup.c_str());
    ::unlink(path.c_str());
  };
  QByteArray now = DigestOfFile(e.target);
  // Never begun, put back already, or finished with only the tidying cut short.
  if (!now.isEmpty() && (now == e.oldDigest || now == e.newDigest)) return done(true);
  if (DigestOfFile(e.backup) != e.oldDigest) {
    // No good copy to offer: whatever the backup holds stays, for the user to look at.
    struct stat st {};
    return done(::stat(e.backup.c_str(), &st) == 0 && st.st_size == 0);
  }
  CString question;
  AfxFormatString1(question, AFX_IDP_INPLACE_SAVE_INTERRUPTED, e.target.c_str());
  if (AfxMessageBox(question, MB_YESNO | MB_ICONWARNING) != IDYES) return done(true);
  CFileException error;
  if (RestoreFromBackup(e, error)) return done(true);
  CString reason = error.GetErrorMessage();
  LPCTSTR args[] = {e.target.c_str(), reason, e.backup.c_str()};
  CString text;
  AfxFormatStrings(text, AFX_IDP_INPLACE_RESTORE_FAILED, args, 3);
  AfxMessageBox(text, MB_OK | MB_ICONERROR);
  done(false);
}

}  // namespace

std::string AfxBeginInPlaceSave(const std::string& target, const std::string& backup, const QByteArray& oldBytes,
                                const QByteArray& newBytes) {
  const std::string folder = JournalFolder();
  if (folder.empty() || !MakePrivateFolder(folder)) return {};
  QByteArray text = kHeader;
  for (const std::string& field : {std::to_string(::getpid()), ProcessStart(::getpid()), target, backup})
    text.append(field.data(), static_cast<qsizetype>(field.size())).append('\0');
  text.append(Digest(oldBytes)).append('\0').append(Digest(newBytes)).append('\0');

  // Written whole under a name the start does not read, then renamed: an entry is never torn.
  std::string id;
  for (int i = 0; i < 12; ++i) id += "0123456789abcdef"[QRandomGenerator::global()->bounded(16)];
  const std::string temp = folder + "/.new-" + id, path = folder + "/" + kPrefix + id;
  CFile file;
  if (!file.Open(temp.c_str(), CFile::modeWrite | CFile::modeCreate)) return {};
  try {
    ::fchmod(file.GetHandle(), 0600);
    file.WriteBytes(text);
    if (::fsync(file.GetHandle()) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) throw CFileException();
  } catch (const CFileException&) {
    ::unlink(temp.c_str());
    return {};
  }
  SyncFolder(folder);
  return path;
}

void AfxEndInPlaceSave(const std::string& entry) {
  if (!entry.empty()) ::unlink(entry.c_str());
}

void AfxOfferInterruptedSaveRestores() {
  const std::string folder = JournalFolder();
  if (folder.empty()) return;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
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
    Settle(path, e);
  }
}
