// Starts a program under X and reports, on one line:
//   first_frame_ms  from exec to the first frame of its window on screen (a mapped top-level
//                   window whose centre is no longer the empty screen's black)
//   rss_kib private_kib  its memory once it has been at rest for a while (resident, and the
//                   part no other process shares: it does not depend on what else runs)
// then ends it.   usage: startup-probe REST_MS PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

long ReadKiB(pid_t pid, const char* file, const char* key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string k;
  long v = -1;
  while (in >> k) {
    if (k == key) {
      in >> v;
      return v;
    }
  }
  return -1;
}

bool Painted(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable || a.width < 8 || a.height < 8) return false;
  XImage* img = XGetImage(d, w, a.width / 2 - 4, a.height / 2 - 4, 8, 8, AllPlanes, ZPixmap);
  if (!img) return false;
  bool painted = false;
  for (int y = 0; y < 8 && !painted; ++y)
    for (int x = 0; x < 8 && !painted; ++x) painted = (XGetPixel(img, x, y) & 0xFFFFFF) != 0;
  XDestroyImage(img);
  return painted;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup-probe REST_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  const int restMs = std::atoi(argv[1]);
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 1;
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);

  const auto start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  Window mapped = 0;
  double firstFrameMs = -1;
  const auto deadline = start + std::chrono::seconds(30);
  while (Clock::now() < deadline && firstFrameMs < 0) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && !e.xmap.override_redirect) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, e.xmap.window, &a) && a.width > 100) mapped = e.xmap.window;
      }
    }
    if (mapped && Painted(d, mapped)) {
      firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  long rss = -1, priv = -1;
  if (firstFrameMs >= 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(restMs));
    rss = ReadKiB(pid, "status", "VmRSS:");
    priv = ReadKiB(pid, "smaps_rollup", "Private_Clean:") + ReadKiB(pid, "smaps_rollup", "Private_Dirty:");
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(d);
  if (firstFrameMs < 0) {
    std::fprintf(stderr, "startup-probe: no frame from %s within 30 s\n", argv[2]);
    return 1;
  }
  std::printf("%.1f %ld %ld\n", firstFrameMs, rss, priv);
  return 0;
}
