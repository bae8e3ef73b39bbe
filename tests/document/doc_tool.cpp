// Opens, edits and saves through the program's document and view, offscreen, for the tests that
// need a process of their own (another user, a private mount, injected faults, kill -9).
//
//   doc-tool open PATH          open PATH
//   doc-tool fill N PATH        a new document of N bytes ("line 000001 xxx..." lines), saved as PATH
//   doc-tool edit-save PATH     open PATH, type "!" at its end, save it again
//   doc-tool write-bytes N PATH save N bytes straight through the safe save routine
//   doc-tool offers yes|no      settle what interrupted in-place saves left, as a start does,
//                               answering each question so
//
// Every message box is printed as "message: TEXT" and answered OK (a question: No), or Yes when
// DOC_TOOL_ANSWER=yes. Exit status: 0 done, 1 failed with a message shown, 3 failed without one
// (a fault in itself), 2 usage.
#include <QApplication>
#include "textview/TextEditView.h"
#include <QWidget>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "recovery/AfxSaveJournal.h"
#include "framework/core/AfxFileIO.h"
#include "framework/dialogs/AfxMessageBox.h"
#include "AfxPrompts.h"
#include "framework/core/AfxRes.h"
#include "app/CTonvistaDoc.h"
#include "res/TonvistaResources.h"
#include "app/CTonvistaView.h"

namespace {

int g_messages = 0;

QByteArray FillText(qint64 n) {
  // Lines of 100 bytes: "line 000001 xxx...x\n".
  QByteArray b(n, 'x');
  char* p = b.data();
  for (qint64 at = 0, line = 1; at < n; at += 100, ++line) {
    char head[16];
    int len = std::snprintf(head, sizeof head, "line %06lld ", static_cast<long long>(line % 1000000));
    std::memcpy(p + at, head, static_cast<std::size_t>(std::min<qint64>(len, n - at)));
    if (at + 99 < n) p[at + 99] = '\n';
  }
  return b;
}

int Result(BOOL ok) {
  if (ok) return 0;
  return g_messages > 0 ? 1 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  AfxSetResourceTable(&TonvistaResources());
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: doc-tool open|edit-save PATH | fill|write-bytes N PATH\n");
    return 2;
  }
  ScriptedPrompts prompts;
  const bool yes = qgetenv("DOC_TOOL_ANSWER") == "yes";
  prompts.onMessage = [yes](const Prompts::Message& message) {
    ++g_messages;
    std::printf("message: %s\n", message.text.toStdString().c_str());
    std::fflush(stdout);
    return yes && (AfxMessageType(message) & 0x0F) == MB_YESNO ? PromptAnswer(IDYES) : Prompts::Answer::Ok;
  };
  const std::string cmd = argv[1];
  if (cmd == "offers" && argc == 3) {
    const int answer = std::strcmp(argv[2], "yes") == 0 ? IDYES : IDNO;
    prompts.onMessage = [answer](const Prompts::Message& message) {
      ++g_messages;
      std::printf("message: %s\n", message.text.toStdString().c_str());
      std::fflush(stdout);
      return PromptAnswer((AfxMessageType(message) & 0x0F) == MB_YESNO ? answer : IDOK);
    };
    AfxOfferInterruptedSaveRestores();
    std::printf("settled, %d messages\n", g_messages);
    return 0;
  }
  if (cmd == "write-bytes" && argc == 4) {
    QByteArray bytes = FillText(std::atoll(argv[2]));
    std::printf("saving\n");
    std::fflush(stdout);
    CFileException e;
    if (!AfxSaveFileBytes(argv[3], bytes, &e)) {
      std::printf("message: %s\n", e.GetErrorMessage().str().c_str());
      return 1;
    }
    std::printf("saved\n");
    return 0;
  }

  QWidget frame;
  auto* doc = new CTonvistaDoc;
  auto* view = new CTonvistaView;
  view->Create(&frame, AFX_WS_DEFAULT_VIEW, doc);
  doc->OnNewDocument();
  int status = 2;
  if (cmd == "open" && argc == 3) {
    status = Result(doc->OnOpenDocument(argv[2]));
    if (status == 0) std::printf("opened %lld bytes\n", static_cast<long long>(view->GetTextBytes().size()));
  } else if (cmd == "fill" && argc == 4) {
    view->SetTextBytes(FillText(std::atoll(argv[2])));
    doc->SetModifiedFlag(TRUE);
    std::printf("saving\n");
    std::fflush(stdout);
    status = Result(doc->DoSave(argv[3]));
  } else if (cmd == "edit-save" && argc == 3) {
    status = Result(doc->OnOpenDocument(argv[2]));
    if (status == 0) {
      doc->SetPathName(argv[2], FALSE);
      view->GetEditCtrl()->SetCursorPosition(view->GetEditCtrl()->Model().Text().Length());
      view->GetEditCtrl()->InsertText("!");
      std::printf("saving\n");
      std::fflush(stdout);
      status = Result(doc->DoFileSave());
    }
  }
  if (status == 0 || status == 1 || status == 3) {
    std::printf("%s modified=%d\n", status == 0 ? "done" : "failed", doc->IsModified() ? 1 : 0);
  }
  delete doc;
  return status;
}
