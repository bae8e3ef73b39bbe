#include "recovery/CDocumentRecovery.h"

#include <QLocale>
#include <cstdio>
#include <vector>

#include "framework/application/CCommandLineInfo.h"
#include "framework/core/AfxRes.h"
#include "framework/core/afxres.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "framework/docview/CDocument.h"
#include "framework/docview/CEditView.h"
#include "framework/windows/CFrameWnd.h"
#include "recovery/AfxSaveJournal.h"
#include "recovery/CAutoRecovery.h"
#include "recovery/RecoveryRes.h"
#include "recovery/RecoveryStore.h"
#include "recovery/TermSignals.h"
#include "text/TextEscape.h"

namespace {
QString Text(UINT id) { return QString::fromUtf8(AfxLoadString(id).str()); }

CString ToCString(const QString& s) { return CString(s.toUtf8().toStdString()); }

// A path as the user reads it: bytes that are not UTF-8 show as replacement characters.
QString Shown(const QByteArray& path) { return QString::fromUtf8(path); }

// An untitled document's name, in the words its title uses.
QString Untitled() { return QString::fromUtf8(AfxTranslate("CDocument", "Untitled").str()); }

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

CDocumentRecovery::CDocumentRecovery(CDocument& doc, CEditView& view, const QString& folder)
    : m_doc(doc), m_view(view), m_pStore(std::make_unique<RecoveryStore>(folder)) {}

CDocumentRecovery::~CDocumentRecovery() {
  // A signal from here on just ends the program.
  if (m_bSignals) HandleTermSignals({});
  Attach(nullptr);
  m_pAuto.reset();  // the worker ends before the store it writes to
}

QString CDocumentRecovery::DefaultFolder() {
  return RecoveryStore::DefaultFolder(QString::fromUtf8(AfxGetAppName().str()));
}

void CDocumentRecovery::Attach(CAutoRecovery* pAuto) {
  if (auto* client = dynamic_cast<CAutoRecoveryClient*>(&m_doc)) client->SetAutoRecovery(pAuto);
}

void CDocumentRecovery::BeforeOpen(const CCommandLineInfo& cmdInfo) {
  if (cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrint || cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo)
    return;
  AfxOfferInterruptedSaveRestores();
}

bool CDocumentRecovery::AtStart(const CCommandLineInfo& cmdInfo) {
  if (!Start()) return false;
  KeepOnTermSignals();
  // A start that names a file shows that file: only its own kept text is offered.
  OfferKeptText(cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen);
  return true;
}

bool CDocumentRecovery::Start() {
  if (!m_pStore->Open()) {
    const QString message = Text(IDS_RECOVER_NO_FOLDER).arg(m_pStore->Folder(), m_pStore->ErrorString());
    // One line whatever the folder's name holds (XDG_STATE_HOME is outside text).
    std::fprintf(stderr, "%s: %s\n", AfxGetAppName().str().c_str(),
                 EscapeControlChars(message.toUtf8().toStdString()).c_str());
    return false;
  }
  m_pAuto = std::make_unique<CAutoRecovery>(*m_pStore, m_view, m_doc);
  m_pAuto->SetOnWriteFailed([this](const QString& reason) {
    const QString title = QString::fromUtf8(m_doc.GetTitle().str());
    AfxMessageBox(ToCString(Text(IDS_RECOVER_WRITE_FAILED).arg(title, m_pStore->Folder(), reason)), MB_OK | MB_ICONWARNING);
  });
  Attach(m_pAuto.get());
  if (m_doc.IsModified()) m_pAuto->Schedule();
  return true;
}

void CDocumentRecovery::OfferKeptText(bool bOnlyOpenFile) {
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
      const QString what = entry.path.isEmpty() ? Untitled() : Shown(entry.path);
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

void CDocumentRecovery::TellKeptElsewhere(std::size_t count, const QByteArray& path) {
  auto* frame = dynamic_cast<CFrameWnd*>(m_view.GetParentFrameWnd());
  if (!frame) return;
  // One line in the status bar: a name's control characters written out.
  const QString name = path.isEmpty() ? Untitled() : QString::fromStdString(EscapeControlChars(path.toStdString()));
  QString note = count == 1 ? Text(IDS_RECOVER_KEPT_ONE).arg(name) : Text(IDS_RECOVER_KEPT_MANY).arg(count);
  // Whatever the start had to say already (an open that was cancelled) stays in front.
  const CString shown = frame->GetMessageText();
  if (!shown.IsEmpty() && shown != AfxLoadString(AFX_IDS_IDLEMESSAGE))
    note = QString::fromUtf8(shown.str()) + QStringLiteral("  ") + note;
  frame->SetMessageNote(ToCString(note));
}

void CDocumentRecovery::WriteNow() {
  if (m_pAuto) m_pAuto->WriteNow();
}

void CDocumentRecovery::KeepOnTermSignals() {
  m_bSignals = true;
  HandleTermSignals([this](int signo) {
    WriteNow();
    EndBySignal(signo);
  });
}

void CDocumentRecovery::Finish() {
  if (!m_pAuto) return;
  // A modified document here went past no save prompt (the session ended, say): keep it.
  if (m_doc.IsModified())
    m_pAuto->WriteNow();
  else
    m_pAuto->Discard();
  m_pAuto->Stop();
}
