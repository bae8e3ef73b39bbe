// Command targets and their message maps.
//
// A message map is a plain static table of entries, chained to the base class's table. Routing a
// command asks one target after another (the frame sends it to the active view, the view to its
// document, then the frame itself and last the application); the first whose map names the id
// handles it. The same route answers "is this command available?" before a menu opens.
//
// A class with a map declares its table with its own name in the entry type
//   protected:
//     static const AFX_MSGMAP_ENTRY_OF<CTonvistaView> messageEntries[];
//   public:
//     static const AFX_MSGMAP messageMap;
//     const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
// and defines, in its source file (inside the class's scope, so protected handlers are reachable):
//   const AFX_MSGMAP_ENTRY_OF<CTonvistaView> CTonvistaView::messageEntries[] = {
//       ON_COMMAND<&CTonvistaView::OnInputScale>(ID_ACTION_INPUTSCALE),
//       ON_COMMAND<&CView::OnFilePrint>(ID_FILE_PRINT),
//   };
//   const AFX_MSGMAP CTonvistaView::messageMap = {&CEditView::messageMap, messageEntries};
// A class whose map is empty uses {&Base::messageMap}.
// Each entry knows the class of its handler, and the table's entry type knows the table's class:
// an entry whose handler belongs neither to the class nor to one of its bases does not compile,
// so a handler is only ever called on an object of its own class.
#pragma once

#include <cstddef>
#include <type_traits>

#include "framework/core/AfxTypes.h"
#include "framework/core/CObject.h"

class CCmdTarget;
class CCmdUI;

// A type-erased call of one handler; `extra` carries the handler's argument, if it has one.
using AFX_THUNK = void (*)(CCmdTarget& target, void* extra);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_COMMAND or WM_CREATE
  int nCode;      // CN_COMMAND (also BN_CLICKED), CN_UPDATE_COMMAND_UI
  UINT nID;       // first command id
  UINT nLastID;   // last command id of a range (== nID for one id)
  AFX_THUNK pfn;
};

// An entry as the entry templates below make it: the plain entry and the class of its handler.
template <class C>
struct AFX_TYPED_MSGMAP_ENTRY {
  AFX_MSGMAP_ENTRY entry;
};

// One entry of class T's table; it accepts only handlers of T or of a base of T.
template <class T>
struct AFX_MSGMAP_ENTRY_OF {
  template <class C>
  constexpr AFX_MSGMAP_ENTRY_OF(AFX_TYPED_MSGMAP_ENTRY<C> typed) : entry(typed.entry) {
    static_assert(std::is_base_of_v<C, T>,
                  "the handler of a message map entry is not a member of the map's class or of its bases");
  }
  AFX_MSGMAP_ENTRY entry;
};

struct AFX_MSGMAP {
  constexpr AFX_MSGMAP(const AFX_MSGMAP* base) : pBaseMap(base) {}
  template <class T, std::size_t N>
  constexpr AFX_MSGMAP(const AFX_MSGMAP* base, const AFX_MSGMAP_ENTRY_OF<T> (&entries)[N])
      : pBaseMap(base), lpEntries(entries), nEntries(N), pfnEntry(&EntryAt<T>) {}

  // The entry at index i (< nEntries).
  const AFX_MSGMAP_ENTRY& Entry(std::size_t i) const { return pfnEntry(lpEntries, i); }

  const AFX_MSGMAP* pBaseMap;
  const void* lpEntries = nullptr;  // the class's AFX_MSGMAP_ENTRY_OF<T> array
  std::size_t nEntries = 0;

 private:
  template <class T>
  static const AFX_MSGMAP_ENTRY& EntryAt(const void* entries, std::size_t i) {
    return static_cast<const AFX_MSGMAP_ENTRY_OF<T>*>(entries)[i].entry;
  }
  const AFX_MSGMAP_ENTRY& (*pfnEntry)(const void*, std::size_t) = nullptr;
};

// Filled by OnCmdMsg instead of calling the handler: "is there a handler for this id?"
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget = nullptr;
  const AFX_MSGMAP_ENTRY* pEntry = nullptr;
};

// The argument of a WM_CREATE handler and the place for its result.
struct AFX_CREATE_ARGS {
  LPCREATESTRUCT lpCreateStruct;
  int result;
};

class CCmdTarget : public CObject {
 public:
  static const CRuntimeClass runtimeClass;
  const CRuntimeClass* GetRuntimeClass() const override;

  static const AFX_MSGMAP messageMap;
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // Handles nID with this target's own map. nCode is CN_COMMAND (or BN_CLICKED) to run the
  // command, CN_UPDATE_COMMAND_UI (pExtra: the CCmdUI) to update its state. With pHandlerInfo
  // the handler is found but not called. Returns TRUE when a handler was found.
  // Targets that pass commands on (frame, view) override this and call the base.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  // The most derived map entry for a message (WM_CREATE, say), or nullptr.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, int nCode, UINT nID) const;

 protected:
  CCmdTarget() = default;
};

// The update side of a command: what a menu item or toolbar button shows.
class CCmdUI {
 public:
  UINT m_nID = 0;

  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL bOn = TRUE);
  virtual void SetCheck(int nCheck = 1);  // 0 unchecked, 1 checked
  virtual void SetText(LPCTSTR lpszText);

  // Asks the target (and, through its OnCmdMsg, the rest of the route) to update this item.
  // With no update handler anywhere, the item is enabled when some target handles the
  // command and, if bDisableIfNoHndler, disabled otherwise.
  BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

  // What the last update said; a concrete item (menu action, button) applies it.
  bool m_bEnabled = true;
  bool m_bEnableChanged = false;
  int m_nCheck = 0;
};

// ---- building map entries ---------------------------------------------------------------------

namespace afx_detail {
template <class T>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
  using Class = C;
};
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...) const> {
  using Class = C;
};
template <auto Fn>
using ClassOf = typename MemberOf<decltype(Fn)>::Class;

template <auto Fn>
void CallVoid(CCmdTarget& t, void*) {
  (static_cast<ClassOf<Fn>&>(t).*Fn)();
}
template <auto Fn>
void CallUpdate(CCmdTarget& t, void* extra) {
  (static_cast<ClassOf<Fn>&>(t).*Fn)(static_cast<CCmdUI*>(extra));
}
template <auto Fn>
void CallWithId(CCmdTarget& t, void* extra) {
  (static_cast<ClassOf<Fn>&>(t).*Fn)(*static_cast<UINT*>(extra));
}
template <auto Fn>
void CallCreate(CCmdTarget& t, void* extra) {
  auto* args = static_cast<AFX_CREATE_ARGS*>(extra);
  args->result = (static_cast<ClassOf<Fn>&>(t).*Fn)(args->lpCreateStruct);
}
}  // namespace afx_detail

// void Handler()
template <auto Fn>
constexpr AFX_TYPED_MSGMAP_ENTRY<afx_detail::ClassOf<Fn>> ON_COMMAND(UINT nID) {
  return {{WM_COMMAND, CN_COMMAND, nID, nID, &afx_detail::CallVoid<Fn>}};
}
// void Handler(UINT nID), for nID in [nFirst, nLast]
template <auto Fn>
constexpr AFX_TYPED_MSGMAP_ENTRY<afx_detail::ClassOf<Fn>> ON_COMMAND_RANGE(UINT nFirst, UINT nLast) {
  return {{WM_COMMAND, CN_COMMAND, nFirst, nLast, &afx_detail::CallWithId<Fn>}};
}
// void Handler(CCmdUI*)
template <auto Fn>
constexpr AFX_TYPED_MSGMAP_ENTRY<afx_detail::ClassOf<Fn>> ON_UPDATE_COMMAND_UI(UINT nID) {
  return {{WM_COMMAND, CN_UPDATE_COMMAND_UI, nID, nID, &afx_detail::CallUpdate<Fn>}};
}
template <auto Fn>
constexpr AFX_TYPED_MSGMAP_ENTRY<afx_detail::ClassOf<Fn>> ON_UPDATE_COMMAND_UI_RANGE(UINT nFirst, UINT nLast) {
  return {{WM_COMMAND, CN_UPDATE_COMMAND_UI, nFirst, nLast, &afx_detail::CallUpdate<Fn>}};
}
// void Handler(), a push button's click in a dialog
template <auto Fn>
constexpr AFX_TYPED_MSGMAP_ENTRY<afx_detail::ClassOf<Fn>> ON_BN_CLICKED(UINT nID) {
  return {{WM_COMMAND, BN_CLICKED, nID, nID, &afx_detail::CallVoid<Fn>}};
}
// int Handler(LPCREATESTRUCT)
template <auto Fn>
constexpr AFX_TYPED_MSGMAP_ENTRY<afx_detail::ClassOf<Fn>> ON_WM_CREATE() {
  return {{WM_CREATE, 0, 0, 0, &afx_detail::CallCreate<Fn>}};
}
