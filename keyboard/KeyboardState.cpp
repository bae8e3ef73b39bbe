/*
 * Answers whether a lock is on from the X11 keyboard if it can tell, and otherwise from one flag
 * per key that FollowLockKey flips.
 */
#include "keyboard/KeyboardState.h"

#include <QGuiApplication>
#include <QKeyEvent>

// The X server's keyboard (KeyboardStateX11.cpp): false when there is no X11 display.
bool X11LockState(LockKey key, bool& on);
void X11WatchLockKeys(QObject* context, std::function<void()> onChange);

namespace {
bool g_followed[3] = {false, false, false};
int Index(LockKey key) { return static_cast<int>(key); }
}  // namespace

bool IsLockOn(LockKey key) {
  bool on = false;
  // A false return means X11 has no answer for this key, not that its lock is off.
  if (X11LockState(key, on)) return on;
  return g_followed[Index(key)];
}

void FollowLockKey(const QKeyEvent& event) {
  // One flip per physical press: counting the release or auto-repeats would flip the flag back.
  if (event.type() != QEvent::KeyPress || event.isAutoRepeat()) return;
  switch (event.key()) {
    case Qt::Key_CapsLock: g_followed[Index(LockKey::Caps)] ^= true; break;
    case Qt::Key_NumLock: g_followed[Index(LockKey::Num)] ^= true; break;
    case Qt::Key_ScrollLock: g_followed[Index(LockKey::Scroll)] ^= true; break;
    default: break;
  }
}

void WatchLockKeys(QObject* context, std::function<void()> onChange) {
  X11WatchLockKeys(context, std::move(onChange));
}
