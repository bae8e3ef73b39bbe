/*
 * Finds the handler for a command or message by walking a chain of static tables, and derives an
 * item's enabled state from what that search finds. DoUpdate sends the item through OnCmdMsg,
 * which looks it up with FindMessageEntry and calls the entry's thunk.
 */
#include "framework/core/CCmdTarget.h"

const CRuntimeClass CCmdTarget::runtimeClass = MakeAbstractRuntimeClass<CCmdTarget, CObject>("CCmdTarget");
const CRuntimeClass* CCmdTarget::GetRuntimeClass() const { return &runtimeClass; }

const AFX_MSGMAP CCmdTarget::messageMap{nullptr};
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return &messageMap; }

// Derived tables come before their bases and the first match wins, so a derived entry hides a base
// one for the same id.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, int nCode, UINT nID) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pBaseMap) {
    for (std::size_t i = 0; i < map->nEntries; ++i) {
      const AFX_MSGMAP_ENTRY& e = map->Entry(i);
      if (e.nMessage == nMessage && e.nCode == nCode && nID >= e.nID && nID <= e.nLastID) return &e;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, nCode, nID);
  if (!entry) return FALSE;
  if (pHandlerInfo) {
    pHandlerInfo->pTarget = this;
    pHandlerInfo->pEntry = entry;
    return TRUE;
  }
  // A command handler of a range receives the id it was called for; others ignore it.
  UINT id = nID;
  if (nCode == CN_UPDATE_COMMAND_UI) {
    entry->pfn(*this, pExtra);
    return TRUE;
  }
  entry->pfn(*this, &id);
  return TRUE;
}

void CCmdUI::Enable(BOOL bOn) {
  m_bEnabled = bOn != FALSE;
  m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int nCheck) {
  m_nCheck = nCheck;
}

void CCmdUI::SetText(LPCTSTR) {}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
  m_bEnableChanged = false;
  if (!pTarget) return FALSE;
  BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  // With no handler and no Enable call, a second pass passes info so the command is looked up but
  // not run.
  if (!handled && !m_bEnableChanged) {
    AFX_CMDHANDLERINFO info;
    BOOL hasHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
    if (bDisableIfNoHndler || hasHandler) Enable(hasHandler);
  }
  return handled;
}
