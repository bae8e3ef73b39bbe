// Run-time classes and command maps: dynamic creation, maps chained to the base's, the first
// target on the route wins, and update handlers decide what a menu item shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/CCmdTarget.h"

namespace {

// Sends command ids to small command targets and checks which handler answers. Handlers append
// their names to g_calls, which a test clears before the calls it measures and compares
// afterwards, so both the choice and the order are checked. Derived's map links to Base's and
// Base's to CCmdTarget's, while Routed adds a second hop to a separate target once its own chain
// has declined. Menu state is tested along the same route: DoUpdate asks the target, and the
// result is read back from the CCmdUI object.
std::vector<std::string> g_calls;

class Base : public CCmdTarget {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  void OnShared() { g_calls.push_back("Base::OnShared"); }
  void OnBaseOnly() { g_calls.push_back("Base::OnBaseOnly"); }
  // One map entry serves the whole range, so the handler receives the id and records it. Id 203
  // leaves "Base::OnRange 203", which shows that the actual id arrives and not the start of the
  // range.
  void OnRange(UINT id) { g_calls.push_back("Base::OnRange " + std::to_string(id)); }
  void OnUpdateShared(CCmdUI* ui) { ui->Enable(FALSE); }

 protected:
  static const AFX_MSGMAP_ENTRY_OF<Base> messageEntries[];
};

class Derived : public Base {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

  void OnShared() { g_calls.push_back("Derived::OnShared"); }
  // No map has a command entry for kChecked, so the enabled state expected for it can come from
  // this handler alone.
  void OnUpdateChecked(CCmdUI* ui) {
    ui->Enable(TRUE);
    ui->SetCheck(1);
  }

 protected:
  static const AFX_MSGMAP_ENTRY_OF<Derived> messageEntries[];
};

// Passes what it does not handle on to a next target, as a view does to its document.
class Routed : public Derived {
 public:
  // Not owned. Null ends the route, and an id the target's own maps do not know is then reported
  // as unhandled.
  CCmdTarget* next = nullptr;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override {
    // The target's own chain goes first and a hit returns at once. kShared therefore stops at
    // Derived::OnShared and never reaches the same id in Other. The arguments are passed on
    // unchanged, so a query with pInfo can follow the route too.
    if (Derived::OnCmdMsg(nID, nCode, pExtra, pInfo)) return TRUE;
    return next ? next->OnCmdMsg(nID, nCode, pExtra, pInfo) : FALSE;
  }
};

// Shares kShared with Derived to show who wins, and has kOwn to itself to show that an unhandled
// command moves on.
class Other : public CCmdTarget {
 public:
  static const AFX_MSGMAP messageMap;
  const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
  void OnShared() { g_calls.push_back("Other::OnShared"); }
  void OnOwn() { g_calls.push_back("Other::OnOwn"); }

 protected:
  static const AFX_MSGMAP_ENTRY_OF<Other> messageEntries[];
};

// The gaps matter: kRangeLast + 1 is 210, just past the range and below kOwn, so it must find
// nothing. kNobody must stay out of every map.
enum : UINT { kShared = 100, kBaseOnly = 101, kChecked = 102, kRangeFirst = 200, kRangeLast = 209, kOwn = 300,
              kNobody = 400 };

const CRuntimeClass Base::runtimeClass = MakeRuntimeClass<Base, CCmdTarget>("Base", 0xFFFF);
const CRuntimeClass Derived::runtimeClass = MakeRuntimeClass<Derived, Base>("Derived", 0xFFFF);

const AFX_MSGMAP_ENTRY_OF<Base> Base::messageEntries[] = {
    ON_COMMAND<&Base::OnShared>(kShared),
    ON_UPDATE_COMMAND_UI<&Base::OnUpdateShared>(kShared),
    ON_COMMAND<&Base::OnBaseOnly>(kBaseOnly),
    ON_COMMAND_RANGE<&Base::OnRange>(kRangeFirst, kRangeLast),
};
const AFX_MSGMAP Base::messageMap = {&CCmdTarget::messageMap, messageEntries};

const AFX_MSGMAP_ENTRY_OF<Derived> Derived::messageEntries[] = {
    ON_COMMAND<&Derived::OnShared>(kShared),
    ON_UPDATE_COMMAND_UI<&Derived::OnUpdateChecked>(kChecked),
};
// Entries are matched by id and notification code together. Derived replaces the command for
// kShared but has no update entry for it, so the update still finds Base::OnUpdateShared through
// this link.
const AFX_MSGMAP Derived::messageMap = {&Base::messageMap, messageEntries};

const AFX_MSGMAP_ENTRY_OF<Other> Other::messageEntries[] = {
    ON_COMMAND<&Other::OnShared>(kShared),
    ON_COMMAND<&Other::OnOwn>(kOwn),
};
const AFX_MSGMAP Other::messageMap = {&CCmdTarget::messageMap, messageEntries};

TEST(RuntimeClass, CreatesByClassAndKnowsItsBases) {
  // The object comes from the heap and belongs to the caller, hence the delete below.
  CObject* obj = RUNTIME_CLASS(Derived)->CreateObject();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->GetRuntimeClass(), RUNTIME_CLASS(Derived));
  EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(Base)));
  EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
  EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CObject)));
  delete obj;
  Base base;
  EXPECT_FALSE(base.IsKindOf(RUNTIME_CLASS(Derived)));
  EXPECT_STREQ(RUNTIME_CLASS(Derived)->m_lpszClassName, "Derived");
  EXPECT_EQ(RUNTIME_CLASS(CCmdTarget)->CreateObject(), nullptr);  // abstract
}

TEST(MessageMaps, ChainToTheBaseAndTheMostDerivedEntryWins) {
  struct Case {
    UINT id;
    std::vector<std::string> calls;
    BOOL handled;
  } cases[] = {
      {kShared, {"Derived::OnShared"}, TRUE},
      {kBaseOnly, {"Base::OnBaseOnly"}, TRUE},
      {kRangeFirst + 3, {"Base::OnRange 203"}, TRUE},
      {kRangeLast, {"Base::OnRange 209"}, TRUE},
      {kRangeLast + 1, {}, FALSE},
      {kNobody, {}, FALSE},
  };
  Derived d;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    g_calls.clear();
    // With a null info pointer the handler is run, not just looked up.
    EXPECT_EQ(d.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr), c.handled);
    EXPECT_EQ(g_calls, c.calls);
  }
  // Asking for the handler finds it without calling it.
  g_calls.clear();
  AFX_CMDHANDLERINFO info;
  EXPECT_TRUE(d.OnCmdMsg(kBaseOnly, CN_COMMAND, nullptr, &info));
  // kBaseOnly is found in Base's map, yet the target reported is the object that was asked.
  EXPECT_EQ(info.pTarget, &d);
  EXPECT_TRUE(g_calls.empty());
}

TEST(MessageMaps, TheFirstTargetOnTheRouteWins) {
  Routed view;
  Other doc;
  view.next = &doc;
  g_calls.clear();
  EXPECT_TRUE(view.OnCmdMsg(kShared, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(view.OnCmdMsg(kOwn, CN_COMMAND, nullptr, nullptr));
  EXPECT_FALSE(view.OnCmdMsg(kNobody, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Derived::OnShared", "Other::OnOwn"}));
}

TEST(UpdateUI, HandlersDecideAndMissingOnesFollowTheCommand) {
  struct Case {
    const char* name;
    UINT id;
    BOOL disableIfNoHandler;
    bool enabled;
    int check;
  } cases[] = {
      {"update handler disables", kShared, TRUE, false, 0},
      {"update handler checks", kChecked, TRUE, true, 1},
      {"no update handler, command found on the route", kOwn, TRUE, true, 0},
      {"no handler at all", kNobody, TRUE, false, 0},
      {"no handler, left alone", kNobody, FALSE, true, 0},
  };
  Routed view;
  Other doc;
  view.next = &doc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new CCmdUI for each case, so no state carries over. The "left alone" case depends on it
    // starting out enabled and unchecked.
    CCmdUI ui;
    ui.m_nID = c.id;
    // Without an update handler the flag decides. With TRUE, kOwn stays enabled because Other has
    // a command entry for it, and kNobody is disabled; with FALSE, kNobody keeps its initial
    // state.
    ui.DoUpdate(&view, c.disableIfNoHandler);
    EXPECT_EQ(ui.m_bEnabled, c.enabled);
    EXPECT_EQ(ui.m_nCheck, c.check);
  }
  g_calls.clear();
  CCmdUI ui;
  ui.m_nID = kOwn;
  ui.DoUpdate(&view, TRUE);
  EXPECT_TRUE(g_calls.empty());  // updating never runs the command
}

}  // namespace
