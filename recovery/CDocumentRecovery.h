// Crash recovery for a document and its edit view: the unsaved text kept in the recovery folder
// while it is worked on, and at the start, what earlier runs left offered back (a file a save cut
// short, the text of an instance that ended without saving it).
#pragma once

#include <QString>
#include <cstddef>
#include <memory>

class CAutoRecovery;
class CCommandLineInfo;
class CDocument;
class CEditView;
class RecoveryStore;

class CDocumentRecovery {
 public:
  // folder: where recovery files live (DefaultFolder() for the program). A document that is a
  // CAutoRecoveryClient is told of the copier, so its saves let the kept text go.
  CDocumentRecovery(CDocument& doc, CEditView& view, const QString& folder);
  // $XDG_STATE_HOME/APP/recovery, APP being the application's name (AfxGetAppName), as for the
  // journal of in-place saves beside it.
  static QString DefaultFolder();
  ~CDocumentRecovery();

  // The start's questions about what earlier runs left, both from the command line's one reading
  // and in the order they must come.
  // BeforeOpen, before the command line's file is read: whether to put back each file a save cut
  // short left neither old nor new, so that no window ever shows (nor takes keys into) the
  // half-written text. A print run asks nothing: it has nobody to ask.
  static void BeforeOpen(const CCommandLineInfo& cmdInfo);
  // AtStart, once the window shows what the command line asked for: Start, KeepOnTermSignals
  // and OfferKeptText (after a start that named a file, only that file's kept text). False when
  // the recovery folder cannot be used (told on standard error): the program runs on without it.
  bool AtStart(const CCommandLineInfo& cmdInfo);

  // Opens the folder and starts keeping the document's unsaved text. False (the reason on
  // standard error) when the folder cannot be used: the program runs on without recovery. A copy
  // that cannot be written later on (a full disk) is told in a message box, once until a copy
  // is written again.
  bool Start();
  // Asks about the text of each instance that ended without saving it, newest first. Yes (the
  // default) makes it the document: modified, bound to its old path. No deletes it; Cancel
  // leaves it, and anything not yet asked about, for the next start.
  // bOnlyOpenFile (a start that named a file): only the text kept for the document's own file is
  // offered, so the file the user asked for stays; the text of other documents is left for a
  // later start, and the status bar says it is there.
  void OfferKeptText(bool bOnlyOpenFile = false);
  // Keeps the unsaved text now (a signal ends the program).
  void WriteNow();
  // From here on SIGTERM, SIGHUP and SIGINT keep the unsaved text, then end the program as the
  // signal would have (once this object is gone, they just end it).
  void KeepOnTermSignals();
  // The program ends normally: an unmodified document's file goes, a modified one's stays.
  void Finish();

  RecoveryStore* Store() const { return m_pStore.get(); }
  CAutoRecovery* AutoRecovery() const { return m_pAuto.get(); }

 private:
  // The status bar's word that count documents' kept text waits for a later start (the first's
  // path given).
  void TellKeptElsewhere(std::size_t count, const QByteArray& path);
  void Attach(CAutoRecovery* pAuto);

  CDocument& m_doc;
  CEditView& m_view;
  std::unique_ptr<RecoveryStore> m_pStore;
  std::unique_ptr<CAutoRecovery> m_pAuto;
  bool m_bSignals = false;
};
