// The state of the keyboard's lock keys, read from the keyboard itself where the system allows:
// on X11 the keyboard's indicators (XKB), elsewhere what the lock keys' key events told us.
#pragma once

#include <functional>

class QKeyEvent;
class QObject;

enum class LockKey { Caps, Num, Scroll };

// Whether the lock is on now. Without a way to ask the keyboard, the last state followed from
// key events (off until a lock key is seen). On X11 the answer is kept from the keyboard's own
// indicator events, so asking costs no trip to the server.
bool IsLockOn(LockKey key);
// Feeds a key event to the follower used where the keyboard cannot be asked.
void FollowLockKey(const QKeyEvent& event);
// Calls onChange whenever the keyboard reports that a lock went on or off (also when another
// program has the keyboard), for as long as context lives. Nothing is reported where the
// state is only followed from key events.
void WatchLockKeys(QObject* context, std::function<void()> onChange);
