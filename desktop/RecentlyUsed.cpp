#include "desktop/RecentlyUsed.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <glib.h>

#include "text/TextEscape.h"
#include "files/FileIO.h"

namespace {

// Lists of a few thousand entries are a few MiB; anything far larger is not one to rewrite.
constexpr qint64 kMaxListBytes = 16 * 1024 * 1024;
// What the type guess reads of a file's start.
constexpr qint64 kSniffBytes = 16 * 1024;

struct FreeBookmarks {
  void operator()(GBookmarkFile* f) const { g_bookmark_file_free(f); }
};
struct FreeError {
  void operator()(GError* e) const { g_error_free(e); }
};
struct FreeChars {
  void operator()(gchar* s) const { g_free(s); }
};
using Error = std::unique_ptr<GError, FreeError>;
using Chars = std::unique_ptr<gchar, FreeChars>;

std::string Shown(const std::string& path) { return EscapeControlChars(path); }

std::string Why(const FileError& error) {
  switch (error.kind) {
    case FileError::isFolder: return "it is a folder";
    case FileError::notRegularFile: return "it is not a regular file";
    case FileError::tooLarge: return "it is larger than 16 MiB";
    case FileError::diskFull: return "the disk is full";
    default:
      if (error.osError) return std::strerror(error.osError);
      return error.detail.empty() ? "it cannot be used" : error.detail;
  }
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty() || folder == "/" || folder == ".") return true;
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const std::string parent = FolderOf(folder);
  if (parent != folder && !MakeFolders(parent)) return false;
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// The file's type from its name and its first bytes, as file choosers show it.
std::string GuessType(const std::string& filePath) {
  QByteArray start;
  UniqueFd fd(OpenFile(filePath.c_str(), O_RDONLY));
  if (fd.fd >= 0) {
    start.resize(kSniffBytes);
    ssize_t got;
    do {
      got = ::read(fd.fd, start.data(), static_cast<size_t>(start.size()));
    } while (got < 0 && errno == EINTR);
    start.resize(got > 0 ? got : 0);
  }
  const QString name = QFile::decodeName(QByteArray::fromStdString(NameOf(filePath)));
  return QMimeDatabase().mimeTypeForFileNameAndData(name, start).name().toStdString();
}

}  // namespace

RecentlyUsedList::RecentlyUsedList(std::string program, std::string appName, std::string exec, std::string path)
    : m_program(std::move(program)), m_appName(std::move(appName)), m_exec(std::move(exec)), m_path(std::move(path)) {}

std::string RecentlyUsedList::DesktopListPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is to be ignored.
  if (data && data[0] == '/') return std::string(data) + "/recently-used.xbel";
  return QFile::encodeName(QDir::homePath()).toStdString() + "/.local/share/recently-used.xbel";
}

void RecentlyUsedList::Warn(const std::string& message) {
  if (!m_warned.insert(message).second) return;
  std::fprintf(stderr, "%s: desktop's recent files not updated: %s\n", m_program.c_str(), message.c_str());
  std::fflush(stderr);
}

bool RecentlyUsedList::Add(const std::string& filePath) {
  const std::string path = m_path.empty() ? DesktopListPath() : m_path;
  GError* raw = nullptr;
  Chars uri(g_filename_to_uri(filePath.c_str(), nullptr, &raw));
  Error uriError(raw);
  if (!uri) return false;  // not an absolute name: nothing the desktop could open

  // The list as it is now; anything that cannot be read whole is not written over.
  QByteArray old;
  bool exists = true;
  FileError error;
  UniqueFd fd(OpenFile(path.c_str(), O_RDONLY, &error));
  if (fd.fd < 0) {
    if (error.kind == FileError::system && error.osError == ENOENT) {
      exists = false;
    } else {
      Warn(Shown(path) + ": " + Why(error));
      return false;
    }
  } else if (!ReadToEnd(fd.fd, old, kMaxListBytes, &error)) {
    Warn(Shown(path) + ": " + Why(error));
    return false;
  }

  std::unique_ptr<GBookmarkFile, FreeBookmarks> list(g_bookmark_file_new());
  if (!old.trimmed().isEmpty()) {
    raw = nullptr;
    if (!g_bookmark_file_load_from_data(list.get(), old.constData(), static_cast<gsize>(old.size()), &raw)) {
      Error loadError(raw);
      Warn(Shown(path) + " is not a list GLib reads (" + EscapeControlChars(loadError ? loadError->message : "") +
           "): it is left as it is");
      return false;
    }
  }
  // Registers the program for the file (a new entry, or one more use) and dates it now.
  g_bookmark_file_add_application(list.get(), uri.get(), m_appName.c_str(), m_exec.c_str());
  g_bookmark_file_set_mime_type(list.get(), uri.get(), GuessType(filePath).c_str());

  gsize length = 0;
  raw = nullptr;
  Chars text(g_bookmark_file_to_data(list.get(), &length, &raw));
  Error textError(raw);
  if (!text) return false;

  if (!exists) {
    if (!MakeFolders(FolderOf(path))) {
      Warn("cannot make the folder " + Shown(FolderOf(path)));
      return false;
    }
    // It says which files the user worked on: the owner's alone, as GTK's programs make it.
    const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (made >= 0) ::close(made);
  }
  if (!SaveFileBytes(path, QByteArray(text.get(), static_cast<qsizetype>(length)), &error)) {
    Warn(Shown(path) + ": " + Why(error));
    return false;
  }
  return true;
}
