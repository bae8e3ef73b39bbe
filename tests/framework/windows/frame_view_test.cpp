// The frame over a view and a program it knows only by what it asks of them (CViewWnd,
// CWindowHost): a view of the test's own, no document class, no application object.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPointer>

#include <memory>

#include "framework/core/AfxRes.h"
#include "framework/core/CCmdTarget.h"
#include "framework/windows/CFrameWnd.h"
#include "framework/windows/CViewWnd.h"
#include "framework/windows/CWindowHost.h"

namespace {
// The two ids tell the ends of the command route apart: the view's message map holds entries for
// the first and the program's map for the second, so the counter that moves shows who ran a
// command.
constexpr UINT kViewCommand = 0xE901;     // the view handles it and says when it can
constexpr UINT kProgramCommand = 0xE902;  // only the program handles it

// The tests steer this view through its public flags and read its counters. It hands out neither a
// CView nor a document, so caption, close permission and command state can reach the frame only
// through the CViewWnd overrides.
class NoteView : public CViewWnd {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  // The new widget is a child of the parent widget, so Qt deletes it along with that parent.
  // Attaching it is what lets Open() get from the central widget back to this object.
  BOOL Create(QWidget* pParentWidget, DWORD, CDocument*) override {
    Attach(new QWidget(pParentWidget));
    return TRUE;
  }
  CView* GetView() override { return nullptr; }
  CDocument* GetViewDocument() const override { return nullptr; }
  void OnInitialUpdate() override {}
  void OnActivateView(BOOL, CView*, CView*) override {}
  BOOL GetDocumentCaption(CString& rTitle, BOOL& rModified) const override {
    rTitle = "notes.txt";
    rModified = m_bModified;
    return TRUE;
  }
  // Counts each question, so a test can tell a refused close from one where the view was not
  // asked.
  BOOL CanCloseDocument() override {
    ++m_nCloseQuestions;
    return m_bMayClose;
  }
  void CheckDocumentFile() override {}

  void OnViewCommand() { ++m_nRun; }
  // Reads m_bReady only at the moment it is called; setting the flag alone changes no action.
  void OnUpdateViewCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bReady); }
  void Announce() { AnnounceCommandState(); }

  bool m_bReady = false;
  BOOL m_bModified = FALSE;
  BOOL m_bMayClose = FALSE;
  int m_nCloseQuestions = 0;
  int m_nRun = 0;

 private:
  static const AFX_MSGMAP_ENTRY_OF<NoteView> messageEntries[];
};

const CRuntimeClass NoteView::runtimeClass = MakeRuntimeClass<NoteView, CViewWnd>("NoteView", 1);
// One id appears twice: the first entry runs the command, the second decides whether it is
// enabled.
const AFX_MSGMAP_ENTRY_OF<NoteView> NoteView::messageEntries[] = {
    ON_COMMAND<&NoteView::OnViewCommand>(kViewCommand),
    ON_UPDATE_COMMAND_UI<&NoteView::OnUpdateViewCommand>(kViewCommand),
};
const AFX_MSGMAP NoteView::messageMap = {&CWnd::messageMap, messageEntries};

// The program's end of the route.
class Program : public CCmdTarget, public CWindowHost {
 public:
  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  // Named as an application names itself, for the captions.
  Program() { AfxSetAppName("Notes"); }
  // The application name outlives the object, so it is cleared here to keep "Notes" out of later
  // tests' captions.
  ~Program() { AfxSetAppName(nullptr); }

  CCmdTarget* GetCommandTarget() override { return this; }
  int GetCmdShow() const override { return SW_HIDE; }
  CWnd* GetMainWnd() const override { return m_pMainWnd; }
  void SetMainWnd(CWnd* pWnd) override { m_pMainWnd = pWnd; }
  ProfileFile* GetSettings() override { return nullptr; }
  BOOL IsWindowPlacedByCommandLine() override { return FALSE; }

  void OnProgramCommand() { ++m_nRun; }
  int m_nRun = 0;
  CWnd* m_pMainWnd = nullptr;

 private:
  static const AFX_MSGMAP_ENTRY_OF<Program> messageEntries[];
};
const AFX_MSGMAP_ENTRY_OF<Program> Program::messageEntries[] = {
    ON_COMMAND<&Program::OnProgramCommand>(kProgramCommand),
};
const AFX_MSGMAP Program::messageMap = {&CCmdTarget::messageMap, messageEntries};

class FrameOverView : public ::testing::Test {
 protected:
  // The frame, with a view made from the view class as a template would ask for it.
  void Open() {
    m_frame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(NoteView);
    ASSERT_TRUE(m_frame->LoadFrame(0, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context));
    m_window = m_frame->GetMainWindow();
    // The frame creates the view itself from the runtime class, so the test finds it through the
    // window's central widget; the cast gives null if that is another kind of window.
    m_view = dynamic_cast<NoteView*>(CWnd::FromWidget(m_window->centralWidget()));
    ASSERT_NE(m_view, nullptr);
    m_frame->SetActiveView(m_view);
    QApplication::processEvents();
  }
  void TearDown() override {
    delete m_window.data();  // the frame deletes itself with its window
    QApplication::processEvents();
  }

  CFrameWnd* m_frame = nullptr;
  // Becomes null when the window is destroyed, which is how the closing test sees the close and
  // why TearDown's delete is then harmless. The plain pointers beside it get no such reset.
  QPointer<QMainWindow> m_window;
  NoteView* m_view = nullptr;
};

TEST_F(FrameOverView, ACommandFollowsWhatTheViewAnnounces) {
  Open();
  QAction* action = m_frame->GetCommandAction(kViewCommand);
  // Sets the starting state explicitly: m_bReady is false, so the action is disabled.
  m_frame->UpdateCmdUI();
  EXPECT_FALSE(action->isEnabled());

  // The frame does not poll the view: nothing changes until the view says so.
  m_view->m_bReady = true;
  QApplication::processEvents();
  EXPECT_FALSE(action->isEnabled());
  m_view->Announce();
  QApplication::processEvents();
  EXPECT_TRUE(action->isEnabled());

  m_view->m_bReady = false;
  m_view->Announce();
  QApplication::processEvents();
  EXPECT_FALSE(action->isEnabled());
}

TEST_F(FrameOverView, TheViewIsAskedFirstThenTheProgram) {
  // Made before the frame opens and never passed to it. As a local, it is destroyed before
  // TearDown deletes the window.
  Program program;
  Open();
  EXPECT_TRUE(m_frame->SendCommand(kViewCommand));
  EXPECT_EQ(m_view->m_nRun, 1);
  EXPECT_TRUE(m_frame->SendCommand(kProgramCommand));
  EXPECT_EQ(program.m_nRun, 1);
}

TEST_F(FrameOverView, WithoutAProgramTheRouteEndsAtTheFrame) {
  Open();
  EXPECT_FALSE(m_frame->SendCommand(kProgramCommand));
  EXPECT_TRUE(m_frame->SendCommand(kViewCommand));
}

TEST_F(FrameOverView, TheCaptionAndClosingFollowTheViewsDocument) {
  Program program;
  Open();
  // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it unchanged, so the
  // modified state is checked separately.
  EXPECT_EQ(m_window->windowTitle(), "notes.txt[*] - Notes");
  EXPECT_FALSE(m_window->isWindowModified());
  m_view->m_bModified = TRUE;
  m_frame->OnUpdateFrameTitle(TRUE);
  EXPECT_TRUE(m_window->isWindowModified());

  // The view's document refuses: the frame stays.
  m_frame->OnClose();
  QApplication::processEvents();
  EXPECT_EQ(m_view->m_nCloseQuestions, 1);
  // A deleteLater() may still be pending after processEvents(), so deferred deletions are
  // delivered explicitly; otherwise a surviving window would not prove that the close was refused.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(m_window.isNull());

  m_view->m_bMayClose = TRUE;
  m_frame->OnClose();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(m_window.isNull());
}
}  // namespace
