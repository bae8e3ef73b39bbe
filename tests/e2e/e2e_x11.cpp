// Small X11 errands the end-to-end tests need and xdotool does not do:
//   e2e-x11 close WINDOW   ask a window to close as a window manager does (WM_DELETE_WINDOW)
//   e2e-x11 now            print the X server's time
//   e2e-x11 clipboard [TIME [SECONDS]]
//                          print the clipboard's text (UTF-8) on standard output; with a TIME
//                          from "now", once the clipboard was taken at that time or later
//   e2e-x11 primary [TIME [SECONDS]]
//                          the same for the PRIMARY selection (what is selected, for a middle
//                          click to paste)
//   e2e-x11 bind KEYSYM... put each keysym on a free key of the keyboard map, as a user's own
//                          layout would have it, so that typing it needs no change of the map
//                          while the program runs (xdotool otherwise maps it for one keystroke
//                          and maps it away again, and a busy program may read the map too late)
//   e2e-x11 startup-messages SECONDS
//                          print each startup-notification message sent to the root window
//                          within SECONDS, one a line, as soon as it is whole ("ready" first,
//                          once listening)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

void Pause() {
  struct timespec pause = {0, 20 * 1000 * 1000};
  nanosleep(&pause, nullptr);
}

int Close(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XSync(d, False);
  return 0;
}

// Asks the clipboard's owner for the target; its answer goes to data (empty when there is none).
// 0 when the owner answered, 3 when it had nothing (or nothing of that kind), 4 when it did not
// answer within five seconds.
int Convert(Display* d, Window me, Atom selection, Atom target, std::string& data) {
  Atom property = XInternAtom(d, "E2E_CLIP", False);
  data.clear();
  XConvertSelection(d, selection, target, property, me, CurrentTime);
  XFlush(d);
  std::time_t until = std::time(nullptr) + 5;
  while (std::time(nullptr) <= until) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != SelectionNotify || e.xselection.target != target) continue;
      if (e.xselection.property == None) return 3;
      Atom type;
      int format;
      unsigned long count, after;
      unsigned char* bytes = nullptr;
      XGetWindowProperty(d, me, property, 0, 1 << 24, True, AnyPropertyType, &type, &format, &count, &after, &bytes);
      if (bytes) {
        // Xlib hands 32-bit items over as longs.
        std::size_t size = format == 32 ? count * sizeof(long) : count * (format / 8);
        data.assign(reinterpret_cast<char*>(bytes), size);
        XFree(bytes);
      }
      return 0;
    }
    Pause();
  }
  return 4;
}

// The server's time now: the time stamp of a change to a property of our own window.
unsigned long ServerTime(Display* d, Window me) {
  XSelectInput(d, me, PropertyChangeMask);
  Atom property = XInternAtom(d, "E2E_NOW", False);
  XChangeProperty(d, me, property, XA_STRING, 8, PropModeReplace, nullptr, 0);
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == PropertyNotify && e.xproperty.atom == property) return e.xproperty.time;
  }
}

int Now(Display* d) {
  Window me = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  std::printf("%lu\n", ServerTime(d, me));
  return 0;
}

// Prints the clipboard's text. With a time (from "now"), first waits, at most 'seconds', until
// the clipboard was taken at that time or later: a program that has not yet dealt with the
// keystrokes that copy would otherwise answer with what it copied before.
int Clipboard(Display* d, Atom selection, const char* since, int seconds) {
  Window me = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  std::string data;
  if (since) {
    unsigned long wanted = std::strtoul(since, nullptr, 10);
    Atom timestamp = XInternAtom(d, "TIMESTAMP", False);
    std::time_t until = std::time(nullptr) + seconds;
    for (;;) {
      if (Convert(d, me, selection, timestamp, data) == 0 && data.size() >= sizeof(long)) {
        unsigned long taken = *reinterpret_cast<const unsigned long*>(data.data()) & 0xffffffffUL;
        if (taken >= wanted) break;
      }
      if (std::time(nullptr) > until) {
        std::fprintf(stderr, "e2e-x11: the selection was not taken again within %d s\n", seconds);
        return 5;
      }
      Pause();
    }
  }
  int status = Convert(d, me, selection, XInternAtom(d, "UTF8_STRING", False), data);
  std::fwrite(data.data(), 1, data.size(), stdout);
  return status;
}

int Bind(Display* d, int count, char** names) {
  int low = 0, high = 0, perKey = 0;
  XDisplayKeycodes(d, &low, &high);
  for (int i = 0; i < count; ++i) {
    KeySym sym = XStringToKeysym(names[i]);
    if (sym == NoSymbol) {
      std::fprintf(stderr, "e2e-x11: no keysym named %s\n", names[i]);
      return 2;
    }
    KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(low), high - low + 1, &perKey);
    int freeKey = 0;
    bool present = false;
    for (int code = high; code >= low && !present; --code) {
      bool empty = true;
      for (int j = 0; j < perKey; ++j) {
        KeySym s = map[(code - low) * perKey + j];
        if (s == sym) present = true;
        if (s != NoSymbol) empty = false;
      }
      if (empty && freeKey == 0) freeKey = code;
    }
    XFree(map);
    if (present) continue;
    if (freeKey == 0) {
      std::fprintf(stderr, "e2e-x11: no free key for %s\n", names[i]);
      return 3;
    }
    KeySym row[2] = {sym, sym};
    XChangeKeyboardMapping(d, freeKey, 2, row, 1);
    XSync(d, False);
  }
  return 0;
}

// Startup-notification messages come to the root window as 20-byte pieces of client messages,
// the first of type _NET_STARTUP_INFO_BEGIN, until a piece holds the closing NUL.
int StartupMessages(Display* d, int seconds) {
  const Window root = DefaultRootWindow(d);
  const Atom begin = XInternAtom(d, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(d, "_NET_STARTUP_INFO", False);
  XSelectInput(d, root, PropertyChangeMask);
  XSync(d, False);
  std::printf("ready\n");
  std::fflush(stdout);
  std::string message;
  const std::time_t end = std::time(nullptr) + seconds;
  while (std::time(nullptr) < end) {
    if (!XPending(d)) {
      Pause();
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    if (e.type != ClientMessage || e.xclient.format != 8) continue;
    if (e.xclient.message_type == begin) message.clear();
    else if (e.xclient.message_type != more) continue;
    const char* piece = e.xclient.data.b;
    const std::size_t length = strnlen(piece, 20);
    message.append(piece, length);
    if (length < 20) {
      std::printf("%s\n", message.c_str());
      std::fflush(stdout);
      message.clear();
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: e2e-x11 close WINDOW | now | clipboard|primary [TIME [SECONDS]] | bind KEYSYM... | startup-messages SECONDS\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "e2e-x11: cannot open the display\n");
    return 1;
  }
  int status = 2;
  if (std::strcmp(argv[1], "close") == 0 && argc == 3)
    status = Close(d, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
  else if (std::strcmp(argv[1], "now") == 0)
    status = Now(d);
  else if (std::strcmp(argv[1], "clipboard") == 0 && argc <= 4)
    status = Clipboard(d, XInternAtom(d, "CLIPBOARD", False), argc >= 3 ? argv[2] : nullptr,
                       argc == 4 ? std::atoi(argv[3]) : 15);
  else if (std::strcmp(argv[1], "primary") == 0 && argc <= 4)
    status = Clipboard(d, XA_PRIMARY, argc >= 3 ? argv[2] : nullptr, argc == 4 ? std::atoi(argv[3]) : 15);
  else if (std::strcmp(argv[1], "bind") == 0)
    status = Bind(d, argc - 2, argv + 2);
  else if (std::strcmp(argv[1], "startup-messages") == 0 && argc == 3)
    status = StartupMessages(d, std::atoi(argv[2]));
  XCloseDisplay(d);
  return status;
}
