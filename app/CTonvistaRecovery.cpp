#include "app/CTonvistaRecovery.h"

#include <QLocale>
#include <cstdio>

#include "framework/dialogs/AfxMessageBox.h"
#include "framework/core/AfxRes.h"
#include "recovery/TermSignals.h"
#include "framework/docview/CAutoRecovery.h"
#include "framework/docview/CEditView.h"
#include "framework/windows/CFrameWnd.h"
#include "text/TextEscape.h"
#include "recovery/RecoveryStore.h"
#include "app/CTonvistaDoc.h"
#include "res/resource.h"

namespace {
QString Text(UINT id) { return QString::fromUtf8(AfxLoadString(id).str()); }

CString ToCString(const QString& s) { return CString(s.toUtf8().toStdString()); }

// A path as the user reads it: bytes that are not UTF-8 show as replacement characters.
QString Shown(const QByteArray& path) { return QString::fromUtf8(path); }

// The recovered document remembers its file as it was when the text was kept, so that Save and
// coming back to the window notice what another program did to it since, as they would have in
// the instance that kept it.
void RestoreDiskState(CDocument& doc, const RecoveryStore::Entry& entry) {
  if (entry.disk && entry.disk->exists) {
    doc.SetDiskState(*entry.disk, *entry.disk);
    return;
  }
  // Nothing known of the file then (a copy kept by an older version, or a file not yet there):
  // whether another program wrote it since cannot be told, so a file there now is not overwritten
  // without asking. No real file has this state; nothing is announced until the file changes.
  const FileState now = GetFileState(doc.GetPathName());
  if (!now.exists) return;
  FileState unknown;
  unknown.exists = true;
  unknown.size = -1;
  doc.SetDiskState(unknown, now);
}
}  // namespace

CTonvistaRecovery::CTonvistaRecovery(CTonvistaDoc& doc, CEditView& view, const QString& folder)
    : m_doc(doc), m_view(view), m_pStore(std::make_unique<RecoveryStore>(folder)) {}

CTonvistaRecovery::~CTonvistaRecovery() {
  // A signal from here on just ends the program.
  if (m_bSignals) HandleTermSignals({});
  m_doc.SetAutoRecovery(nullptr);
  m_pAuto.reset();  // the worker ends before the store it writes to
}

bool CTonvistaRecovery::Start() {
  if (!m_pStore->Open()) {
    const QString message = Text(IDS_RECOVER_NO_FOLDER).arg(m_pStore->Folder(), m_pStore->ErrorString());
    // One line whatever the folder's name holds (XDG_STATE_HOME is outside text).
    std::fprintf(stderr, "tonvista: %s\n", EscapeControlChars(message.toUtf8().toStdString()).c_str());
    return false;
  }
  m_pAuto = std::make_unique<CAutoRecovery>(*m_pStore, m_view, m_doc);
  m_pAuto->SetOnWriteFailed([this](const QString& reason) {
    const QString title = QString::fromUtf8(m_doc.GetTitle().str());
    AfxMessageBox(ToCString(Text(IDS_RECOVER_WRITE_FAILED).arg(title, m_pStore->Folder(), reason)), MB_OK | MB_ICONWARNING);
  });
  m_doc.SetAutoRecovery(m_pAuto.get());
  if (m_doc.IsModified()) m_pAuto->Schedule();
  return true;
}

void CTonvistaRecovery::OfferKeptText(bool bOnlyOpenFile) {
  if (!m_pStore->IsOpen()) return;
  const std::vector<RecoveryStore::Entry> kept = m_pStore->ClaimOrphans();
  const QByteArray openFile = QByteArray::fromStdString(m_doc.GetPathName().str());
  std::vector<const RecoveryStore::Entry*> others;
  bool asking = !m_doc.IsModified();
  for (const RecoveryStore::Entry& entry : kept) {
    if (bOnlyOpenFile && (openFile.isEmpty() || entry.path != openFile)) {
      others.push_back(&entry);
      m_pStore->Release(entry);
      continue;
    }
    if (!asking) {
      m_pStore->Release(entry);
      continue;
    }
    const QString when = QLocale().toString(entry.time.toLocalTime(), QLocale::ShortFormat);
    const QString question = entry.path.isEmpty() ? Text(IDS_RECOVER_UNTITLED).arg(when)
                                                  : Text(IDS_RECOVER_FILE).arg(Shown(entry.path), when);
    const int answer = AfxMessageBox(ToCString(question), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO) {
      m_pStore->Delete(entry);
      continue;
    }
    if (answer != IDYES) {
      m_pStore->Release(entry);
      asking = false;
      continue;
    }
    QByteArray text;
    if (!m_pStore->ReadText(entry, text)) {
      const QString what = entry.path.isEmpty() ? QStringLiteral("Untitled") : Shown(entry.path);
      AfxMessageBox(ToCString(Text(IDS_RECOVER_UNREADABLE).arg(what, m_pStore->Folder())), MB_OK | MB_ICONERROR);
      m_pStore->Release(entry);
      continue;
    }
    // The text as it would have been saved, read back as the file would be, and not yet saved.
    m_doc.OnNewDocument();
    if (!entry.path.isEmpty()) m_doc.SetPathName(CString(entry.path.toStdString()), FALSE);
    m_view.SetTextBytes(text);
    if (!entry.path.isEmpty()) RestoreDiskState(m_doc, entry);
    m_doc.SetModifiedFlag(TRUE);
    // Kept on under this instance's name, so it is never without a copy on disk.
    if (!m_pStore->Adopt(entry) && m_pAuto) m_pAuto->Schedule();
    asking = false;
  }
  if (!others.empty()) TellKeptElsewhere(others.size(), others.front()->path);
}

void CTonvistaRecovery::TellKeptElsewhere(std::size_t count, const QByteArray& path) {
  auto* frame = dynamic_cast<CFrameWnd*>(m_view.GetParentFrameWnd());
  if (!frame) return;
  // One line in the status bar: a name's control characters written out.
  const QString name = path.isEmpty() ? QString::fromUtf8(AfxTranslate("CDocument", "Untitled").str())
                                      : QString::fromStdString(EscapeControlChars(path.toStdString()));
  QString note = count == 1 ? Text(IDS_RECOVER_KEPT_ONE).arg(name) : Text(IDS_RECOVER_KEPT_MANY).arg(count);
  // Whatever the start had to say already (an open that was cancelled) stays in front.
  const CString shown = frame->GetMessageText();
  if (!shown.IsEmpty() && shown != AfxLoadString(AFX_IDS_IDLEMESSAGE))
    note = QString::fromUtf8(shown.str()) + QStringLiteral("  ") + note;
  frame->SetMessageNote(ToCString(note));
}

QString CTonvistaRecovery::DefaultFolder() { return RecoveryStore::DefaultFolder(QStringLiteral("tonvista")); }

void CTonvistaRecovery::WriteNow() {
  if (m_pAuto) m_pAuto->WriteNow();
}

void CTonvistaRecovery::KeepOnTermSignals() {
  m_bSignals = true;
  HandleTermSignals([this](int signo) {
    WriteNow();
    EndBySignal(signo);
  });
}

void CTonvistaRecovery::Finish() {
  if (!m_pAuto) return;
  // A modified document here went past no save prompt (the session ended, say): keep it.
  if (m_doc.IsModified())
    m_pAuto->WriteNow();
  else
    m_pAuto->Discard();
  m_pAuto->Stop();
}
