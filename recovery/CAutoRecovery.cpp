#include "recovery/CAutoRecovery.h"

#include <cstring>
#include <utility>

#include "framework/docview/CDocument.h"
#include "framework/docview/CEditView.h"
#include "framework/windows/CLongOperation.h"
#include "recovery/RecoveryStore.h"

CAutoRecovery::CAutoRecovery(RecoveryStore& store, CEditView& view, CDocument& document)
    : m_store(store), m_view(view), m_document(document) {
  m_quiet.setSingleShot(true);
  m_longest.setSingleShot(true);
  connect(&m_quiet, &QTimer::timeout, this, &CAutoRecovery::Keep);
  connect(&m_longest, &QTimer::timeout, this, &CAutoRecovery::Keep);
  if (TextEditView* edit = view.GetEditCtrl()) {
    m_edit = edit;
    // The view's listeners follow it to a file opened later.
    edit->AddTextListener(this);
  }
  m_worker = std::thread([this] { Work(); });
}

CAutoRecovery::~CAutoRecovery() {
  if (m_edit) m_edit->RemoveTextListener(this);
  Stop();
}

void CAutoRecovery::OnTextChanged(const TextChange&) {
  // A file coming in is not a change of the user's; its text is kept once it is edited.
  if (!m_view.IsLoading()) Schedule();
}

void CAutoRecovery::OnCleanChanged(bool clean) {
  // Undone back to the saved text: there is nothing to keep.
  if (clean && m_wanted && !m_view.IsLoading()) Discard();
}

void CAutoRecovery::Schedule() {
  if (!m_edit) return;
  m_wanted = true;
  m_quiet.start(kQuietMs);
  if (!m_longest.isActive()) m_longest.start(kLongestWaitMs);
}

bool CAutoRecovery::TakeJob(Job& job) {
  // Once the editor is gone (and the view with it) there is no text to take: the copy on disk,
  // if any, is the last one.
  if (!m_edit || !m_wanted || !m_document.IsModified()) return false;
  job.text = m_view.GetTextSnapshot();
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
    const bool ok = m_store.Write(job->generation, job->path, Encode(*job), job->disk, &error);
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
}

bool CAutoRecovery::WriteNow() {
  Job job;
  const bool modified = TakeJob(job);
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_pending.reset();
    m_idle.wait(lock, [this] { return !m_writing; });
  }
  m_quiet.stop();
  m_longest.stop();
  if (!modified) return true;
  return m_store.Write(job.generation, job.path, Encode(job), job.disk);
}

QByteArray CAutoRecovery::Encode(const Job& job) {
  UnencodableChar bad;
  QByteArray bytes = job.text.Encode(job.format, &bad);
  if (!bad.found || job.format.encoding == TextEncoding::Utf8) return bytes;
  TextFormat utf8 = job.format;
  utf8.encoding = TextEncoding::Utf8;
  utf8.byteOrderMark = false;
  utf8.legacyName.clear();
  return job.text.Encode(utf8);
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
    CLongOperation::WhenIdle(this, [this] { TellFailure(); });
    return;
  }
  const QString reason = std::exchange(m_failure, QString());
  if (m_onWriteFailed) m_onWriteFailed(reason);
}

bool CAutoRecovery::IsBusy() {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_writing || m_pending;
}

