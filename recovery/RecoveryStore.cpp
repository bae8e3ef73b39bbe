#include "recovery/RecoveryStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "text/TextOutput.h"

namespace {
constexpr char kMagic[] = "recovery-file 1";
constexpr qint64 kMaxHeader = 64 * 1024;

QByteArray Name(const QString& s) { return QFile::encodeName(s); }

bool ReadAll(int fd, QByteArray& out, qint64 size) {
  out.resize(size);
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, out.data() + done, static_cast<size_t>(std::min<qint64>(size - done, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// "disk 0" when nothing is remembered, else "disk 1 DEVICE INODE SIZE SECONDS NANOSECONDS".
QByteArray DiskStateValue(const FileState& s) {
  if (!s.exists) return "0";
  QByteArray v = "1";
  for (qulonglong n : {qulonglong(s.device), qulonglong(s.inode)}) v += ' ' + QByteArray::number(n);
  for (qlonglong n : {qlonglong(s.size), qlonglong(s.mtimeSec), qlonglong(s.mtimeNsec)}) v += ' ' + QByteArray::number(n);
  return v;
}

// A value that does not read whole leaves the state unknown, which is the cautious reading.
std::optional<FileState> ParseDiskState(const QByteArray& value) {
  const QList<QByteArray> f = value.split(' ');
  if (f.size() == 1 && f[0] == "0") return FileState{};
  if (f.size() != 6 || f[0] != "1") return std::nullopt;
  FileState s;
  s.exists = true;
  bool ok[5];
  s.device = static_cast<dev_t>(f[1].toULongLong(&ok[0]));
  s.inode = static_cast<ino_t>(f[2].toULongLong(&ok[1]));
  s.size = f[3].toLongLong(&ok[2]);
  s.mtimeSec = f[4].toLongLong(&ok[3]);
  s.mtimeNsec = static_cast<long>(f[5].toLongLong(&ok[4]));
  if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; })) return std::nullopt;
  return s;
}

bool Exists(int dirFd, const QString& name) {
  struct stat st;
  return ::fstatat(dirFd, Name(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

// Opens a name in the folder only if it is a regular file: never waits on a FIFO or a device
// planted under a copy's name, and checks the type of what was opened, not of what was looked
// at. -1 with errno set (EINVAL for anything but a regular file).
int OpenRegular(int dirFd, const QString& name, int flags, mode_t mode = 0) {
  const int fd = ::openat(dirFd, Name(name).constData(), flags | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  struct stat st {};
  int err = 0;
  if (::fstat(fd, &st) != 0) {
    err = errno;
  } else if (!S_ISREG(st.st_mode)) {
    err = EINVAL;
  } else {
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl == -1 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) == -1) err = errno;
  }
  if (err == 0) return fd;
  ::close(fd);
  errno = err;
  return -1;
}

// Makes a folder that only its owner may enter; an existing one is fine.
bool MakePrivateFolder(const QString& path) {
  return ::mkdir(Name(path).constData(), 0700) == 0 || errno == EEXIST;
}
}  // namespace

QString RecoveryStore::DefaultFolder(const QString& appName) {
  // A relative XDG_STATE_HOME is to be ignored, as the base directory rules say.
  QString base = qEnvironmentVariable("XDG_STATE_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/.local/state";
  return base + '/' + appName + "/recovery";
}

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder)) {}

RecoveryStore::~RecoveryStore() {
  for (const auto& [name, fd] : m_claims) ::close(fd);
  if (m_dirFd < 0) return;
  // An instance that ends with its text kept leaves its lock file for the next start to find.
  if (!Exists(m_dirFd, OwnName())) ::unlinkat(m_dirFd, Name(m_id + ".lock").constData(), 0);
  if (m_lockFd >= 0) ::close(m_lockFd);
  ::close(m_dirFd);
}

bool RecoveryStore::Open() {
  if (m_dirFd >= 0) return true;
  const QString parent = QFileInfo(m_folder).path();
  QDir().mkpath(QFileInfo(parent).path());
  if (!MakePrivateFolder(parent) || !MakePrivateFolder(m_folder)) {
    m_error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  int fd = ::open(Name(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    m_error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
    ::close(fd);
    m_error = QCoreApplication::translate("RecoveryStore", "the folder belongs to someone else");
    return false;
  }
  if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
    m_error = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return false;
  }
  // The lock is taken under a temporary name and only then given its own, so no other instance
  // can find the lock file unlocked and take this instance for one that has ended.
  m_id = QStringLiteral("%1-%2").arg(::getpid()).arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
  const QByteArray tmp = Name(m_id + ".lock.tmp");
  int lock = ::openat(fd, tmp.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0 ||
      ::renameat(fd, tmp.constData(), fd, Name(m_id + ".lock").constData()) != 0) {
    m_error = QString::fromLocal8Bit(std::strerror(errno));
    if (lock >= 0) {
      ::unlinkat(fd, tmp.constData(), 0);
      ::close(lock);
    }
    ::close(fd);
    return false;
  }
  m_lockFd = lock;
  m_dirFd = fd;
  return true;
}

quint64 RecoveryStore::Generation() {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_generation;
}

bool RecoveryStore::Write(quint64 generation, const QByteArray& path, const QByteArray& text, const FileState& disk,
                          int* pError) {
  int error = 0;
  const bool ok = WriteCopy(generation, path, text, disk, error);
  if (pError) *pError = ok ? 0 : error;
  return ok;
}

bool RecoveryStore::WriteCopy(quint64 generation, const QByteArray& path, const QByteArray& text, const FileState& disk,
                              int& error) {
  error = EBADF;
  if (m_dirFd < 0) return false;
  QByteArray header = kMagic;
  header += "\npid " + QByteArray::number(static_cast<qint64>(::getpid()));
  header += "\ntime " + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
  header += "\npath " + path.toHex();
  header += "\ndisk " + DiskStateValue(disk);
  header += "\nsize " + QByteArray::number(text.size());
  header += "\n\n";
  const QByteArray tmp = Name(m_id + ".recovery.tmp");
  int fd = OpenRegular(m_dirFd, m_id + ".recovery.tmp", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) {
    error = errno;
    return false;
  }
  bool ok = WriteAll(fd, header.constData(), header.size()) && WriteAll(fd, text.constData(), text.size()) &&
            ::fsync(fd) == 0;
  if (!ok) error = errno;
  if (::close(fd) != 0 && ok) {
    error = errno;
    ok = false;
  }
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (ok && generation != m_generation) {
      // The text was saved or let go while this copy was being written: it must not come back.
      error = 0;
      ok = false;
    } else if (ok && ::renameat(m_dirFd, tmp.constData(), m_dirFd, Name(OwnName()).constData()) != 0) {
      error = errno;
      ok = false;
    }
    if (!ok) ::unlinkat(m_dirFd, tmp.constData(), 0);
  }
  if (ok) ::fsync(m_dirFd);
  return ok;
}

void RecoveryStore::Discard() {
  if (m_dirFd < 0) return;
  std::lock_guard<std::mutex> guard(m_mutex);
  ++m_generation;
  if (::unlinkat(m_dirFd, Name(OwnName()).constData(), 0) == 0) ::fsync(m_dirFd);
}

bool RecoveryStore::HasOwnFile() const { return m_dirFd >= 0 && Exists(m_dirFd, OwnName()); }

bool RecoveryStore::ParseHeader(int fd, Entry& entry, qint64& bodyOffset) const {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  QByteArray head;
  if (!ReadAll(fd, head, std::min<qint64>(st.st_size, kMaxHeader))) return false;
  const qsizetype end = head.indexOf("\n\n");
  if (end < 0) return false;
  const QList<QByteArray> lines = head.left(end).split('\n');
  if (lines.isEmpty() || lines.front() != kMagic) return false;
  bool haveSize = false;
  for (const QByteArray& line : lines.mid(1)) {
    const qsizetype space = line.indexOf(' ');
    const QByteArray key = line.left(space);
    const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
    if (key == "pid") entry.pid = value.toLongLong();
    else if (key == "time") entry.time = QDateTime::fromMSecsSinceEpoch(value.toLongLong());
    else if (key == "path") entry.path = QByteArray::fromHex(value);
    else if (key == "disk") entry.disk = ParseDiskState(value);
    else if (key == "size") entry.size = value.toLongLong(&haveSize);
  }
  bodyOffset = end + 2;
  // A file that does not hold what its header says is not offered.
  return haveSize && entry.size == st.st_size - bodyOffset;
}

std::vector<RecoveryStore::Entry> RecoveryStore::ClaimOrphans() {
  std::vector<Entry> out;
  if (m_dirFd < 0) return out;
  QStringList ids;
  const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& n : names) {
    for (const char* suffix : {".lock", ".recovery"}) {
      if (!n.endsWith(QLatin1String(suffix))) continue;
      const QString id = n.left(n.size() - static_cast<qsizetype>(std::strlen(suffix)));
      if (id != m_id && !ids.contains(id) && !m_claims.count(id)) ids.append(id);
    }
  }
  for (const QString& id : ids) {
    // A recovery file left without its lock file gets one, so that two instances still agree.
    int lock = OpenRegular(m_dirFd, id + ".lock", O_RDWR | O_CREAT, 0600);
    if (lock < 0) continue;
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {  // running
      ::close(lock);
      continue;
    }
    // Ended. Half a copy it was writing is no use to anyone.
    ::unlinkat(m_dirFd, Name(id + ".recovery.tmp").constData(), 0);
    Entry entry;
    entry.name = id;
    qint64 body = 0;
    int fd = OpenRegular(m_dirFd, id + ".recovery", O_RDONLY);
    if (fd < 0 && (errno == EINVAL || errno == ELOOP)) {
      // Not a copy at all (a FIFO, a folder, a link): left where it is, and not waited on.
      ::close(lock);
      continue;
    }
    if (fd < 0) {
      // Nothing kept: the lock file is all that is left of it (or another start took the text).
      ::unlinkat(m_dirFd, Name(id + ".lock").constData(), 0);
      ::close(lock);
      continue;
    }
    const bool ok = ParseHeader(fd, entry, body);
    ::close(fd);
    if (!ok) {
      ::close(lock);
      continue;
    }
    m_claims[id] = lock;
    out.push_back(entry);
  }
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.time > b.time; });
  return out;
}

bool RecoveryStore::ReadText(const Entry& entry, QByteArray& text) const {
  if (m_dirFd < 0) return false;
  int fd = OpenRegular(m_dirFd, entry.name + ".recovery", O_RDONLY);
  if (fd < 0) return false;
  Entry read;
  qint64 body = 0;
  bool ok = ParseHeader(fd, read, body) && ::lseek(fd, body, SEEK_SET) == body;
  try {
    ok = ok && ReadAll(fd, text, read.size);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  ::close(fd);
  return ok;
}

bool RecoveryStore::Adopt(const Entry& entry) {
  if (m_dirFd < 0 || !m_claims.count(entry.name)) return false;
  bool ok;
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    ok = ::renameat(m_dirFd, Name(entry.name + ".recovery").constData(), m_dirFd, Name(OwnName()).constData()) == 0;
  }
  if (ok) ::fsync(m_dirFd);
  Unclaim(entry.name, ok);
  return ok;
}

void RecoveryStore::Delete(const Entry& entry) {
  if (m_dirFd < 0 || !m_claims.count(entry.name)) return;
  const bool gone = ::unlinkat(m_dirFd, Name(entry.name + ".recovery").constData(), 0) == 0;
  if (gone) ::fsync(m_dirFd);
  Unclaim(entry.name, gone);
}

void RecoveryStore::Release(const Entry& entry) { Unclaim(entry.name, false); }

void RecoveryStore::Unclaim(const QString& name, bool removeLock) {
  auto it = m_claims.find(name);
  if (it == m_claims.end()) return;
  // The lock file goes while it is still locked, so nobody else finds it unlocked meanwhile.
  if (removeLock) ::unlinkat(m_dirFd, Name(name + ".lock").constData(), 0);
  ::close(it->second);
  m_claims.erase(it);
}
