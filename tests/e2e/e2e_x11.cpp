// Small X11 errands the end-to-end tests need and xdotool does not do:
//   e2e-x11 close WINDOW   ask a window to close as a window manager does (WM_DELETE_WINDOW)
//   e2e-x11 clipboard      print the clipboard's text (UTF-8) on standard output
//   e2e-x11 bind KEYSYM... put each keysym on a free key of the keyboard map, as a user's own
//                          layout would have it, so that typing it needs no change of the map
//                          while the program runs (xdotool otherwise maps it for one keystroke
//                          and maps it away again, and a busy program may read the map too late)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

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

int Clipboard(Display* d) {
  Window me = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
  Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom property = XInternAtom(d, "E2E_CLIP", False);
  XConvertSelection(d, clipboard, utf8, property, me, CurrentTime);
  XFlush(d);
  // At most five seconds for the owner to answer.
  std::time_t until = std::time(nullptr) + 5;
  while (std::time(nullptr) <= until) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != SelectionNotify) continue;
      if (e.xselection.property == None) return 3;  // nothing there, or not as text
      Atom type;
      int format;
      unsigned long count, after;
      unsigned char* data = nullptr;
      XGetWindowProperty(d, me, property, 0, 1 << 24, False, AnyPropertyType, &type, &format, &count, &after, &data);
      if (data) {
        std::fwrite(data, 1, count, stdout);
        XFree(data);
      }
      return 0;
    }
    struct timespec pause = {0, 10 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  return 4;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: e2e-x11 close WINDOW | clipboard | bind KEYSYM...\n");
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
  else if (std::strcmp(argv[1], "clipboard") == 0)
    status = Clipboard(d);
  else if (std::strcmp(argv[1], "bind") == 0)
    status = Bind(d, argc - 2, argv + 2);
  XCloseDisplay(d);
  return status;
}
