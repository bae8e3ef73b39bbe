// The lock keys' state from the X server's keyboard indicators (XKB), through the X11
// connection Qt already has. Kept apart because X11's headers define names Qt uses.
//
// The state is read once, then kept up to date from the server's indicator events (which come
// whichever program has the keyboard), so the status bar asks nothing of the server per key.
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "keyboard/KeyboardState.h"

#if defined(TONVISTA_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {

// The wire form of XKB's indicator state event as the connection delivers it.
struct IndicatorStateEvent {
  std::uint8_t responseType;
  std::uint8_t xkbType;
  std::uint16_t sequence;
  std::uint32_t time;
  std::uint8_t deviceId;
  std::uint8_t pad0[3];
  std::uint32_t state;
  std::uint32_t stateChanged;
};

class IndicatorFollower : public QAbstractNativeEventFilter {
 public:
  // True when the state is known for this display (read, and its events selected).
  bool Attach(Display* display) {
    // A new application (tests make several) has a new connection and event dispatcher.
    if (display == m_display && m_app == qGuiApp) return m_known;
    m_display = display;
    m_app = qGuiApp;
    m_known = false;
    int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &m_eventBase, &error, &major, &minor)) return false;
    static const char* const names[3] = {"Caps Lock", "Num Lock", "Scroll Lock"};
    for (int i = 0; i < 3; ++i) {
      int ndx = -1;
      Bool on = False;
      Atom atom = XInternAtom(display, names[i], False);
      m_index[i] = XkbGetNamedIndicator(display, atom, &ndx, &on, nullptr, nullptr) ? ndx : -1;
    }
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &m_state) != Success) return false;
    if (!XkbSelectEvents(display, XkbUseCoreKbd, XkbIndicatorStateNotifyMask, XkbIndicatorStateNotifyMask))
      return false;
    XFlush(display);
    qGuiApp->installNativeEventFilter(this);
    m_known = true;
    return true;
  }

  bool IsOn(LockKey key, bool& on) const {
    const int ndx = m_index[static_cast<int>(key)];
    if (ndx < 0) return false;
    on = (m_state >> ndx) & 1u;
    return true;
  }

  void Watch(QObject* context, std::function<void()> onChange) {
    m_watchers.push_back({context, std::move(onChange)});
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (!m_known || eventType != "xcb_generic_event_t") return false;
    IndicatorStateEvent e;
    std::memcpy(&e, message, sizeof e);  // every X event is 32 bytes at least
    if ((e.responseType & 0x7F) != m_eventBase || e.xkbType != XkbIndicatorStateNotify) return false;
    if (e.state == m_state) return false;
    m_state = e.state;
    // A callback may add or drop watchers: call a copy, and forget those whose context is gone.
    std::vector<Watcher> now;
    for (Watcher& w : m_watchers)
      if (w.context) now.push_back(w);
    m_watchers = now;
    for (Watcher& w : now)
      if (w.context) w.onChange();
    return false;
  }

 private:
  struct Watcher {
    QPointer<QObject> context;
    std::function<void()> onChange;
  };
  Display* m_display = nullptr;
  QPointer<QGuiApplication> m_app;
  bool m_known = false;
  int m_eventBase = -1;
  int m_index[3] = {-1, -1, -1};
  unsigned int m_state = 0;
  std::vector<Watcher> m_watchers;
};

IndicatorFollower* Follower() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return nullptr;
  // Never destroyed: the event dispatcher it is installed in may be gone by then.
  static auto* follower = new IndicatorFollower;
  return follower->Attach(display) ? follower : nullptr;
}

}  // namespace

bool X11LockState(LockKey key, bool& on) {
  IndicatorFollower* follower = Follower();
  return follower && follower->IsOn(key, on);
}

void X11WatchLockKeys(QObject* context, std::function<void()> onChange) {
  if (IndicatorFollower* follower = Follower()) follower->Watch(context, std::move(onChange));
}
#else
bool X11LockState(LockKey, bool&) { return false; }
void X11WatchLockKeys(QObject*, std::function<void()>) {}
#endif
