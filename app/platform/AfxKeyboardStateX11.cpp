// The lock keys' state from the X server's keyboard indicators (XKB), through the X11
// connection Qt already has. Kept apart because X11's headers define names Qt uses.
#include <QGuiApplication>

#include "AfxKeyboardState.h"

#if defined(TONVISTA_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

bool AfxX11LockState(AfxLockKey key, bool& on) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return false;

  // Where each lock's indicator sits is fixed for the server: look it up once.
  static Display* known = nullptr;
  static int index[3] = {-1, -1, -1};
  if (known != display) {
    static const char* const names[3] = {"Caps Lock", "Num Lock", "Scroll Lock"};
    for (int i = 0; i < 3; ++i) {
      int ndx = -1;
      Bool state = False;
      Atom atom = XInternAtom(display, names[i], False);
      index[i] = XkbGetNamedIndicator(display, atom, &ndx, &state, nullptr, nullptr) ? ndx : -1;
    }
    known = display;
  }
  const int ndx = index[static_cast<int>(key)];
  unsigned int state = 0;
  if (ndx < 0 || XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) return false;
  on = (state >> ndx) & 1u;
  return true;
}
#else
bool AfxX11LockState(AfxLockKey, bool&) { return false; }
#endif
