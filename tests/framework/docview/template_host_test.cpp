// Documents, views and their template over a program of the test's own (CDocHost): what they
// need of it is handed to them, and the template hands back the frame it made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPointer>

#include <string>
#include <utility>
#include <vector>

#include "framework/docview/CDocHost.h"
#include "framework/docview/CDocTemplate.h"
#include "framework/docview/CDocument.h"
#include "framework/docview/CPreviewView.h"
#include "framework/docview/CView.h"
#include "framework/printing/CPrinterSettings.h"
#include "framework/windows/CFrameWnd.h"

namespace {
// Opens a document through a single-document template and checks what passes between the template,
// the document, the preview and the program around them. The document, view and frame classes add
// little beyond the run-time classes from which the template creates them. A Program takes up its
// role by being constructed: no call hands it over, and documents also work without one. It
// records recent paths and written settings in call order, and the tests compare those lists.
class NoteDoc : public CDocument {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};
const CRuntimeClass NoteDoc::runtimeClass = MakeRuntimeClass<NoteDoc, CDocument>("NoteDoc", 1);

class NoteView : public CView {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
  // Empty because no test looks at what is drawn.
  void OnDraw(CDC*) override {}
};
const CRuntimeClass NoteView::runtimeClass = MakeRuntimeClass<NoteView, CView>("NoteView", 1);

class NoteFrame : public CFrameWnd {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};
const CRuntimeClass NoteFrame::runtimeClass = MakeRuntimeClass<NoteFrame, CFrameWnd>("NoteFrame", 1);

class Program : public CDocHost {
 public:
  void AddToRecentFileList(LPCTSTR lpszPathName) override { recent.emplace_back(lpszPathName); }
  CPrinterSettings& GetPrinterSettings() override { return printer; }
  int GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) override {
    // Answers for one setting only. A request under another section or entry gets the caller's
    // default, so a misspelt key shows up as a wrong page count.
    return std::string(lpszSection) + "/" + lpszEntry == "Settings/PreviewPages" ? previewPages : nDefault;
  }
  BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) override {
    written.emplace_back(std::string(lpszSection) + "/" + lpszEntry, nValue);
    return TRUE;
  }

  std::vector<std::string> recent;
  CPrinterSettings printer;
  int previewPages = 1;
  std::vector<std::pair<std::string, int>> written;
};

class TemplateAndHost : public ::testing::Test {
 protected:
  void TearDown() override {
    m_template.CloseAllDocuments(TRUE);
    // Qt holds back deferred deletions until control returns to an event loop, and none is running
    // here. They are sent explicitly so that closed windows are gone before the next test;
    // processEvents then handles what is left.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
  CSingleDocTemplate m_template{0, RUNTIME_CLASS(NoteDoc), RUNTIME_CLASS(NoteFrame), RUNTIME_CLASS(NoteView)};
};

TEST_F(TemplateAndHost, TheTemplateHandsBackTheFrameItMadeAndOnlyThatOne) {
  CFrameWnd* made = nullptr;
  CDocument* doc = m_template.OpenDocumentFile(nullptr, FALSE, &made);
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<NoteFrame*>(made), nullptr);
  EXPECT_EQ(made->GetActiveDocument(), doc);
  EXPECT_NE(dynamic_cast<NoteView*>(made->GetActiveView()), nullptr);

  // The one document and its frame are reused: no frame is made, none handed back.
  CFrameWnd* again = made;
  EXPECT_EQ(m_template.OpenDocumentFile(nullptr, FALSE, &again), doc);
  // The pointer went in non-null, so null here proves that the template cleared it and did not
  // merely leave it alone.
  EXPECT_EQ(again, nullptr);
  EXPECT_EQ(made->GetActiveDocument(), doc);
}

TEST_F(TemplateAndHost, ANewPathGoesToTheProgramsRecentList) {
  CDocument* doc = m_template.OpenDocumentFile(nullptr, FALSE);
  ASSERT_NE(doc, nullptr);
  doc->SetPathName("/tmp/notes-without-program.txt");  // nobody keeps a list: nothing happens
  // Created after the first path was set, so that path cannot appear in the list.
  Program program;
  doc->SetPathName("/tmp/notes.txt");
  // FALSE keeps the path off the recent list, though the document still takes it.
  doc->SetPathName("/tmp/kept-out.txt", FALSE);
  EXPECT_EQ(program.recent, std::vector<std::string>{"/tmp/notes.txt"});
}

TEST_F(TemplateAndHost, ThePreviewKeepsItsPageCountInTheProgramsSettings) {
  Program program;
  // Pairs of stored and expected value. Just 1 and 2 are valid page counts; 7 and 0 both read as
  // 1.
  const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 2}, {7, 1}, {0, 1}};
  for (auto [stored, read] : cases) {
    program.previewPages = stored;
    EXPECT_EQ(CPreviewView::LoadPreviewPages(), read) << "stored " << stored;
  }
  CPreviewView::SavePreviewPages(2);
  // The same rule holds on writing: 5 is stored as 1, so a bad count never reaches the settings.
  CPreviewView::SavePreviewPages(5);
  const std::vector<std::pair<std::string, int>> written = {{"Settings/PreviewPages", 2}, {"Settings/PreviewPages", 1}};
  EXPECT_EQ(program.written, written);
}
}  // namespace
