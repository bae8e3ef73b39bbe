/*
 * Keeps a view's command-state watchers and runs them in the order they registered; one whose
 * context is gone is dropped at the next announcement, not before.
 */
#include "framework/windows/CViewWnd.h"

#include <algorithm>

const CRuntimeClass CViewWnd::runtimeClass = MakeAbstractRuntimeClass<CViewWnd, CWnd>("CViewWnd");
const CRuntimeClass* CViewWnd::GetRuntimeClass() const { return &runtimeClass; }

CViewWnd::CViewWnd() = default;
CViewWnd::~CViewWnd() = default;

void CViewWnd::OnFrameClosing() {}
void CViewWnd::OnFrameGone() {}

void CViewWnd::WatchCommandState(QObject* pContext, std::function<void()> fnChanged) {
  if (!pContext || !fnChanged) return;
  m_commandStateWatchers.emplace_back(pContext, std::move(fnChanged));
}

void CViewWnd::AnnounceCommandState() {
  auto& watchers = m_commandStateWatchers;
  watchers.erase(std::remove_if(watchers.begin(), watchers.end(), [](const auto& w) { return w.first.isNull(); }),
                 watchers.end());
  // A copy: a watcher may add another.
  const auto now = watchers;
  // The context is tested again because an earlier callback in this round may have destroyed a
  // later one's; the copied QPointer turns null too.
  for (const auto& [context, fn] : now)
    if (context) fn();
}
