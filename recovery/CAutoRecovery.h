// Keeps an edit view's unsaved text in a recovery store while the user works.
//
// Shortly after the text changes (and at least every few seconds while it keeps changing) the
// window's thread takes a snapshot of the text (which costs nothing: the model never changes a
// piece in place) and a worker thread encodes it as the document would be saved and writes it
// to the store. Only a modified document is kept. The document and the store must outlive this
// object; the view may go first (its window closed), after which nothing more is written.
// A copy that cannot be written (a full disk) is told once, until a copy is written again.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "framework/core/AfxFileIO.h"
#include "files/TextCodec.h"
#include "textmodel/TextModel.h"

class CAutoRecovery;
class CDocument;
class CEditView;
class RecoveryStore;
class TextEditView;

// A document that tells recovery when its text is saved, let go at the save prompt or modified:
// it is handed the copier while recovery runs (null after).
class CAutoRecoveryClient {
 public:
  virtual void SetAutoRecovery(CAutoRecovery* pRecovery) = 0;

 protected:
  ~CAutoRecoveryClient() = default;
};

class CAutoRecovery : public QObject, private TextModelListener {
 public:
  // How long after the last change the text is kept, and how long changes may go on before it
  // is kept anyway. Together with the writing they keep the file no more than 2 s behind.
  static constexpr int kQuietMs = 700;
  static constexpr int kLongestWaitMs = 4000;

  CAutoRecovery(RecoveryStore& store, CEditView& view, CDocument& document);
  ~CAutoRecovery() override;

  // The text changed, or the document became modified: keep it soon.
  void Schedule();
  // The text is no longer needed: the document was saved, or the user let the changes go.
  // Nothing is kept again until the text changes again (or Schedule is called).
  void Discard();
  // Keeps the text now, on this thread, and returns once it is on disk (or failed): for the
  // last moments of a program that is told to end. Nothing is written for an unmodified
  // document, nor for changes let go since they were made.
  bool WriteNow();
  // Ends the worker after what it is writing; nothing is kept after this.
  void Stop();

  // Takes the text now and hands it to the worker (what the timers do).
  void Keep();

  // Whether the worker is writing or has a copy waiting. The typing benchmark counts with it how
  // often a copy is still being written when the next key comes, which nothing on disk shows;
  // tests wait on it where a write fails and leaves nothing on disk to wait for.
  bool IsBusy();

  // Called on the window's thread when a copy cannot be written, with the reason in the
  // system's words ("No space left on device"): once for each run of copies that fail, and not
  // while a long operation holds the input back (after it, if the copies still fail).
  void SetOnWriteFailed(std::function<void(const QString& reason)> onWriteFailed);

 private:
  struct Job {
    TextModelSnapshot text;
    TextFormat format;
    QByteArray path;
    FileState disk;  // the file as the document last read or wrote it
    quint64 generation = 0;
  };
  bool TakeJob(Job& job);
  void Work();
  // On the window's thread, after each copy the worker wrote or failed to write.
  void OnWritten(bool ok, int error);
  void TellFailure();
  // The bytes of a copy: as the document would be saved, and UTF-8 where its encoding cannot
  // hold a character (as the save would make it, after asking).
  static QByteArray Encode(const Job& job);
  void OnTextChanged(const TextChange& change) override;
  void OnCleanChanged(bool clean) override;

  RecoveryStore& m_store;
  CEditView& m_view;  // lives as long as m_edit does
  QPointer<TextEditView> m_edit;
  CDocument& m_document;
  QTimer m_quiet;
  QTimer m_longest;
  bool m_wanted = false;  // changes since the last Discard
  std::function<void(const QString&)> m_onWriteFailed;
  bool m_failing = false;   // the last copy could not be written
  QString m_failure;        // why, while it is still to be told

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::unique_ptr<Job> m_pending;
  bool m_writing = false;
  bool m_stop = false;
  std::thread m_worker;
};
