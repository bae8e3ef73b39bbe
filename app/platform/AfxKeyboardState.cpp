/*
 * Tells whether a lock key is on, asking the X server first and falling back to a state toggled by
 * the key presses passed to AfxFollowLockKey.
 */
#include "AfxKeyboardState.h"

#include <QGuiApplication>
#include <QKeyEvent>

// The X server's keyboard (AfxKeyboardStateX11.cpp): false when there is no X11 display.
bool AfxX11LockState(AfxLockKey key, bool& on);
void AfxX11WatchLockKeys(QObject* context, std::function<void()> onChange);

namespace {
// Indexed by the value of AfxLockKey. Each key is taken as off until a press is followed.
bool g_followed[3] = {false, false, false};
int Index(AfxLockKey key) { return static_cast<int>(key); }
}  // namespace

bool AfxIsLockOn(AfxLockKey key) {
  bool on = false;
  if (AfxX11LockState(key, on)) return on;
  return g_followed[Index(key)];
}

void AfxFollowLockKey(const QKeyEvent& event) {
  // A release or an auto-repeat would flip the state again, so one physical press counts once.
  if (event.type() != QEvent::KeyPress || event.isAutoRepeat()) return;
  switch (event.key()) {
    case Qt::Key_CapsLock: g_followed[Index(AfxLockKey::Caps)] ^= true; break;
    case Qt::Key_NumLock: g_followed[Index(AfxLockKey::Num)] ^= true; break;
    case Qt::Key_ScrollLock: g_followed[Index(AfxLockKey::Scroll)] ^= true; break;
    default: break;
  }
}

void AfxWatchLockKeys(QObject* context, std::function<void()> onChange) {
  AfxX11WatchLockKeys(context, std::move(onChange));
}
