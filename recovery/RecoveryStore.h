// A private folder of recovery files: each running instance keeps the unsaved text of its
// document there, so that after a crash, a kill or a power cut the next start can offer it.
//
// The folder is the user's own (mode 0700; files 0600). Every file is written whole to a
// temporary name, synced, then renamed into place, so a reader sees the old copy or the new one,
// never half of one. An instance holds an flock on a lock file of its own for as long as it
// runs (the kernel lets go when the process dies, however it dies); a recovery file whose
// instance still holds its lock is never offered to another, and one being offered is locked by
// the instance that offers it, so two instances never offer the same text.
//
// A recovery file is a short header (text lines "key value", then an empty line) followed by the
// document's bytes exactly as they would be saved. Values are hexadecimal where they are bytes
// (the document's path need not be UTF-8). Keys a reader does not know are skipped, so copies
// kept by older and newer versions read alike.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "files/FileIO.h"

class RecoveryStore {
 public:
  // What the header says about a recovery file.
  struct Entry {
    QString name;            // the file's name in the folder (its instance's id)
    QByteArray path;         // the document's path as bytes; empty for an untitled document
    QDateTime time;          // when the text was kept
    qint64 pid = 0;          // the process that kept it
    qint64 size = 0;         // the text's size in bytes
    // The document's file as the document last read or wrote it (exists false: nothing was
    // remembered); none when the header does not say (a copy kept by an older version).
    std::optional<FileState> disk;
  };

  // The usual folder: $XDG_STATE_HOME/APP/recovery, or ~/.local/state/APP/recovery.
  static QString DefaultFolder(const QString& appName);

  explicit RecoveryStore(QString folder);
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  // Makes the folder (or narrows an existing one of ours to 0700) and takes this instance's lock.
  // False with the reason in ErrorString(): a folder that is someone else's or not a folder, or
  // one that cannot be made.
  bool Open();
  bool IsOpen() const { return m_dirFd >= 0; }
  QString ErrorString() const { return m_error; }
  QString Folder() const { return m_folder; }
  // This instance's recovery file's name.
  QString OwnName() const { return m_id + ".recovery"; }

  // Keeps text for this instance, atomically. Safe to call from another thread than the rest.
  // generation is Generation() when the text was taken: text taken before the last Discard()
  // is not written (the document was saved or let go meanwhile). disk: the document's file as the
  // document last read or wrote it. pError: why it failed (errno: ENOSPC on a full disk), or 0
  // when the copy was not wanted any more.
  bool Write(quint64 generation, const QByteArray& path, const QByteArray& text, const FileState& disk = {},
             int* pError = nullptr);
  quint64 Generation();
  // This instance's text is no longer needed (saved, or the user chose not to keep it).
  void Discard();
  bool HasOwnFile() const;

  // The recovery files of instances that are not running, newest first, each locked by this
  // instance until Take, Delete or Release. Stale lock files of ended instances are tidied away.
  std::vector<Entry> ClaimOrphans();
  // Reads a claimed file's text; false when it is gone or damaged.
  bool ReadText(const Entry& entry, QByteArray& text) const;
  // The claimed file becomes this instance's own, so the text stays kept without a gap while it
  // is being worked on again.
  bool Adopt(const Entry& entry);
  // The claimed file goes (refused).
  void Delete(const Entry& entry);
  // Lets go of a claimed file, leaving it for a later start.
  void Release(const Entry& entry);

 private:
  bool WriteCopy(quint64 generation, const QByteArray& path, const QByteArray& text, const FileState& disk, int& error);
  bool ParseHeader(int fd, Entry& entry, qint64& bodyOffset) const;
  void Unclaim(const QString& name, bool removeFiles);

  QString m_folder;
  QString m_error;
  QString m_id;
  int m_dirFd = -1;
  int m_lockFd = -1;
  // Write runs on a worker thread; Discard and Adopt on the window's.
  std::mutex m_mutex;
  quint64 m_generation = 0;
  std::map<QString, int> m_claims;  // claimed name -> its lock file's descriptor
};
