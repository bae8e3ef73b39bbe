#include "framework/docview/CAutoRecovery.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <cstring>
#include <utility>

#include "framework/docview/CDocument.h"
#include "framework/docview/CEditView.h"
#include "framework/windows/CLongOperation.h"
#include "recovery/RecoveryStore.h"
#include "recovery/TextSnapshot.h"

CAutoRecovery::CAutoRecovery(RecoveryStore& store, CEditView& view, CDocument& document)
    : m_store(store), m_view(view), m_document(document) {
  m_quiet.setSingleShot(true);
  m_longest.setSingleShot(true);
  connect(&m_quiet, &QTimer::timeout, this, &CAutoRecovery::Keep);
  connect(&m_longest, &QTimer::timeout, this, &CAutoRecovery::Keep);
  if (QPlainTextEdit* edit = view.GetEditCtrl()) {
    m_edit = edit;
    Follow(edit->document());
    // A file opened later comes in a text document of its own.
    view.WatchDocumentChanges(this, [this](QTextDocument* doc) { Follow(doc); });
  }
  m_worker = std::thread([this] { Work(); });
}

CAutoRecovery::~CAutoRecovery() { Stop(); }

void CAutoRecovery::Follow(QTextDocument* doc) {
  m_snapshotter = std::make_unique<TextSnapshotter>(doc, CEditView::LineEndProperty());
  connect(doc, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    if (removed != 0 || added != 0) Schedule();
  });
}

// Each change restarts the quiet timer, but the longest-wait timer keeps running once started.
// With a key every 500 ms the 700 ms timer never fires, so the other one calls Keep 4000 ms after
// the first change.
void CAutoRecovery::Schedule() {
  if (!m_snapshotter) return;
  m_wanted = true;
  if (m_document.IsModified()) m_snapshotter->Warm();
  m_quiet.start(kQuietMs);
  if (!m_longest.isActive()) m_longest.start(kLongestWaitMs);
}

bool CAutoRecovery::TakeJob(Job& job) {
  // Once the editor is gone (and the view with it) there is no text to take: the copy on disk,
  // if any, is the last one.
  if (!m_snapshotter || !m_edit || !m_wanted || !m_document.IsModified()) return false;
  job.text = m_snapshotter->Take();
  job.format = m_view.GetTextFormat();
  job.path = QByteArray::fromStdString(m_document.GetPathName().str());
  job.disk = m_document.GetDiskState();
  job.generation = m_store.Generation();
  return true;
}

void CAutoRecovery::Keep() {
  m_quiet.stop();
  m_longest.stop();
  auto job = std::make_unique<Job>();
  if (!TakeJob(*job)) return;
  std::lock_guard<std::mutex> guard(m_mutex);
  if (m_stop) return;
  // Only the newest copy waits, so a slow disk cannot build up a queue.
  m_pending = std::move(job);  // a copy still waiting is out of date
  m_wake.notify_one();
}

void CAutoRecovery::Work() {
  std::unique_lock<std::mutex> lock(m_mutex);
  while (true) {
    m_wake.wait(lock, [this] { return m_stop || m_pending; });
    if (m_stop) break;
    std::unique_ptr<Job> job = std::move(m_pending);
    m_writing = true;
    lock.unlock();
    int error = 0;
    const bool ok = m_store.Write(job->generation, job->path, job->text->Encode(job->format), job->disk, &error);
    // Told on the window's thread; dropped if this object is gone by then.
    QMetaObject::invokeMethod(this, [this, ok, error] { OnWritten(ok, error); }, Qt::QueuedConnection);
    job.reset();
    lock.lock();
    m_writing = false;
    m_idle.notify_all();
  }
  m_writing = false;
  m_idle.notify_all();
}

void CAutoRecovery::Discard() {
  m_wanted = false;
  m_quiet.stop();
  m_longest.stop();
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_pending.reset();
  }
  // A copy being written now is dropped by the store itself.
  m_store.Discard();
  if (m_snapshotter) m_snapshotter->Release();
}

bool CAutoRecovery::WriteNow() {
  Job job;
  const bool modified = TakeJob(job);
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_pending.reset();
    // Waiting for the worker keeps an older copy from reaching the store after the one written
    // below.
    m_idle.wait(lock, [this] { return !m_writing; });
  }
  m_quiet.stop();
  m_longest.stop();
  if (!modified) return true;
  return m_store.Write(job.generation, job.path, job.text->Encode(job.format), job.disk);
}

void CAutoRecovery::Stop() {
  m_quiet.stop();
  m_longest.stop();
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_stop = true;
    m_pending.reset();
  }
  m_wake.notify_one();
  // The destructor calls Stop again; after the first join the thread is no longer joinable, so
  // repeating it does nothing.
  if (m_worker.joinable()) m_worker.join();
}

void CAutoRecovery::SetOnWriteFailed(std::function<void(const QString& reason)> onWriteFailed) {
  m_onWriteFailed = std::move(onWriteFailed);
}

void CAutoRecovery::OnWritten(bool ok, int error) {
  if (ok) {
    m_failing = false;
    m_failure.clear();
    return;
  }
  if (error == 0 || m_failing) return;  // not wanted any more, or already told
  {
    // Stopped: the program is ending, and nothing is kept from here on anyway.
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_stop) return;
  }
  m_failing = true;
  m_failure = QString::fromLocal8Bit(std::strerror(error));
  TellFailure();
}

void CAutoRecovery::TellFailure() {
  // A copy written meanwhile makes it old news.
  if (!m_failing || m_failure.isEmpty()) return;
  if (CLongOperation::IsRunning()) {
    // No question over work that holds the input back (it would take no answer): after it.
    QTimer::singleShot(250, this, &CAutoRecovery::TellFailure);
    return;
  }
  const QString reason = std::exchange(m_failure, QString());
  if (m_onWriteFailed) m_onWriteFailed(reason);
}

bool CAutoRecovery::IsBusy() {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_writing || m_pending;
}

