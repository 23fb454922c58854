// The program's own window under a virtual X display without a window
// manager (Xvfb): the first size, the title and icon, full screen by F11 and
// Alt+Enter and back, no display at all, no sound device, two at once.
// Where no virtual display can be started the window tests are skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "e2e.h"

#ifdef NUMBROOK_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#endif

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A child process started with extra environment settings ("NAME=value", or
// "-NAME" to remove one) and stderr into a file.
struct Child {
  pid_t pid = -1;
  std::string err_path;

  bool start(const std::vector<std::string>& argv, const std::vector<std::string>& env_changes,
             int stdout_fd = -1) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string kv = *e;
      bool drop = false;
      for (const auto& c : env_changes) {
        const std::string name = c[0] == '-' ? c.substr(1) : c.substr(0, c.find('='));
        drop = drop || kv.rfind(name + "=", 0) == 0;
      }
      if (!drop) env.push_back(kv);
    }
    for (const auto& c : env_changes)
      if (c[0] != '-') env.push_back(c);
    std::vector<char*> a, e;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    for (const auto& s : env) e.push_back(const_cast<char*>(s.c_str()));
    e.push_back(nullptr);
    err_path = e2e::temp_path(".err");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (stdout_fd < 0) posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    const int rc = posix_spawnp(&pid, a[0], &fa, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) pid = -1;
    return pid > 0;
  }
  // The exit status, waiting at most `seconds`; -1 if it is still running.
  int wait_exit(double seconds) {
    const auto until = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (pid > 0) {
      int st = 0;
      const pid_t r = waitpid(pid, &st, WNOHANG);
      if (r == pid) {
        pid = -1;
        return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
      }
      if (Clock::now() > until) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }
  std::string err() const { return e2e::slurp(err_path); }
  void stop() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      if (wait_exit(5) < 0) {
        kill(pid, SIGKILL);
        wait_exit(5);
      }
    }
    if (!err_path.empty()) std::remove(err_path.c_str());
  }
  ~Child() { stop(); }
};

std::string numbrook() { return NUMBROOK_BIN; }

// ---- without any display ------------------------------------------------------------

TEST(Window, NoDisplayEndsAtOnceWithOneLine) {
  const std::vector<std::vector<std::string>> envs = {
      {"-DISPLAY", "-WAYLAND_DISPLAY"},
      {"DISPLAY=:9997", "-WAYLAND_DISPLAY"},
      {"-DISPLAY", "WAYLAND_DISPLAY=numbrook-none", "-XDG_RUNTIME_DIR"},
  };
  for (const auto& env : envs) {
    Child c;
    ASSERT_TRUE(c.start({numbrook(), "--mute"}, env));
    const int status = c.wait_exit(20);
    const std::string err = c.err();
    EXPECT_EQ(status, 1) << env[0] << " " << env[1] << ": " << err;
    EXPECT_EQ(err.rfind("numbrook: cannot open a window: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
  }
}

#ifdef NUMBROOK_HAVE_X11

// ---- a virtual display ---------------------------------------------------------------

// Xvfb at 1920 x 1080 without a window manager; the display number is the
// one it picks.  Empty when Xvfb cannot be started.
struct VirtualDisplay {
  Child server;
  std::string name;
  Display* d = nullptr;

  bool start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    if (!server.start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten",
                       "tcp", "-noreset"},
                      {})) {
      close(fds[0]);
      close(fds[1]);
      return false;
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
      char buf[16];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<size_t>(n));
      if (number.find('\n') != std::string::npos) break;
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) return false;
    name = ":" + number;
    d = XOpenDisplay(name.c_str());
    return d != nullptr;
  }
  ~VirtualDisplay() {
    if (d) XCloseDisplay(d);
    server.stop();
  }

  Window root() const { return DefaultRootWindow(d); }

  // The mapped top-level windows titled "Numbrook".
  std::vector<Window> numbrook_windows() const {
    std::vector<Window> out;
    Window r = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, root(), &r, &parent, &children, &n)) return out;
    for (unsigned i = 0; i < n; ++i) {
      char* title = nullptr;
      XWindowAttributes wa;
      if (XFetchName(d, children[i], &title) && title && std::strcmp(title, "Numbrook") == 0 &&
          XGetWindowAttributes(d, children[i], &wa) && wa.map_state == IsViewable)
        out.push_back(children[i]);
      if (title) XFree(title);
    }
    if (children) XFree(children);
    return out;
  }
  std::vector<Window> wait_windows(size_t count, double seconds = 15) const {
    const auto until = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    for (;;) {
      const auto w = numbrook_windows();
      if (w.size() >= count || Clock::now() > until) return w;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Geometry& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
  };
  Geometry geometry(Window w) const {
    XWindowAttributes wa;
    XGetWindowAttributes(d, w, &wa);
    Geometry g;
    Window child = 0;
    XTranslateCoordinates(d, w, root(), 0, 0, &g.x, &g.y, &child);
    g.w = wa.width;
    g.h = wa.height;
    return g;
  }
  // Waits until the window has geometry `want`; returns the last one seen.
  Geometry wait_geometry(Window w, const Geometry& want, double seconds = 5) const {
    const auto until = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    for (;;) {
      const Geometry g = geometry(w);
      if (g == want || Clock::now() > until) return g;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  // A key typed into the window (with Alt held when `alt`).
  void key(Window w, KeySym sym, bool alt = false) const {
    auto send = [&](KeySym s, bool press, unsigned state) {
      XKeyEvent e{};
      e.type = press ? KeyPress : KeyRelease;
      e.display = d;
      e.window = w;
      e.root = root();
      e.subwindow = None;
      e.time = CurrentTime;
      e.same_screen = True;
      e.state = state;
      e.keycode = XKeysymToKeycode(d, s);
      XSendEvent(d, w, True, press ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
    };
    if (alt) send(XK_Alt_L, true, 0);
    send(sym, true, alt ? Mod1Mask : 0);
    send(sym, false, alt ? Mod1Mask : 0);
    if (alt) send(XK_Alt_L, false, Mod1Mask);
    XFlush(d);
  }

  // The screen as RGB, 0xRRGGBB a pixel.
  std::vector<unsigned long> screen() const {
    const int w = 1920, h = 1080;
    std::vector<unsigned long> out(static_cast<size_t>(w) * h);
    XImage* im = XGetImage(d, root(), 0, 0, w, h, AllPlanes, ZPixmap);
    if (!im) return {};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) out[static_cast<size_t>(y) * w + x] = XGetPixel(im, x, y) & 0xFFFFFF;
    XDestroyImage(im);
    return out;
  }

  void set_workarea(int x, int y, int w, int h) const {
    const Atom a = XInternAtom(d, "_NET_WORKAREA", False);
    const long v[4] = {x, y, w, h};
    XChangeProperty(d, root(), a, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(v), 4);
    XSync(d, False);
  }
};

class XWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.start()) GTEST_SKIP() << "no virtual X display (Xvfb) could be started here";
  }
  // Starts the program in keyboard mode without sound on the display.
  void launch(Child& c, std::vector<std::string> env = {}, std::vector<std::string> args = {"--keyboard", "--mute"}) {
    env.push_back("DISPLAY=" + x.name);
    env.push_back("-WAYLAND_DISPLAY");
    std::vector<std::string> argv = {numbrook()};
    argv.insert(argv.end(), args.begin(), args.end());
    ASSERT_TRUE(c.start(argv, env));
  }
  // Starts the program and waits for its window; 0 (a failure noted) if none.
  Window open_window(Child& c, std::vector<std::string> env = {},
                     std::vector<std::string> args = {"--keyboard", "--mute"}) {
    launch(c, env, args);
    const auto windows = x.wait_windows(1);
    if (windows.size() == 1) return windows[0];
    ADD_FAILURE() << "no window: " << c.err();
    return 0;
  }
  VirtualDisplay x;
};

std::ostream& operator<<(std::ostream& os, const VirtualDisplay::Geometry& g) {
  return os << g.w << "x" << g.h << "+" << g.x << "+" << g.y;
}

// The welcome screen as the headless mode draws it, 640 x 350.
e2e::Picture welcome_screen() {
  const std::string shot = e2e::temp_path(".png");
  e2e::run("", "--keyboard", shot);
  e2e::Picture pic = e2e::read_picture(shot);
  std::remove(shot.c_str());
  return pic;
}

// Whether the screen shows `pic` scaled into the rectangle (x, y, w, h) and
// black outside it: compared at pixel centres whose neighbours in `pic` have
// the same colour (so rounding at the edges of shapes does not count).
bool shows(const std::vector<unsigned long>& screen, const e2e::Picture& pic, int x0, int y0, int w, int h,
           bool black_outside, std::string& why) {
  if (screen.empty()) {
    why = "no screen image";
    return false;
  }
  auto rgb = [&](int px, int py) {
    const uint8_t* p = &pic.rgb[(static_cast<size_t>(py) * pic.width + px) * 3];
    return static_cast<unsigned long>(p[0]) << 16 | p[1] << 8 | p[2];
  };
  int compared = 0;
  for (int py = 1; py < pic.height - 1; py += 7)
    for (int px = 1; px < pic.width - 1; px += 7) {
      const unsigned long c = rgb(px, py);
      bool flat = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) flat = flat && rgb(px + dx, py + dy) == c;
      if (!flat) continue;
      const int sx = x0 + static_cast<int>((px + 0.5) * w / pic.width);
      const int sy = y0 + static_cast<int>((py + 0.5) * h / pic.height);
      const unsigned long got = screen[static_cast<size_t>(sy) * 1920 + sx];
      if (got != c) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "picture pixel (%d, %d) #%06lx shown at (%d, %d) as #%06lx", px, py, c, sx, sy,
                      got);
        why = buf;
        return false;
      }
      ++compared;
    }
  if (black_outside)
    for (int sy = 0; sy < 1080; sy += 9)
      for (int sx = 0; sx < 1920; sx += 9) {
        if (sx >= x0 && sx < x0 + w && sy >= y0 && sy < y0 + h) continue;
        if (screen[static_cast<size_t>(sy) * 1920 + sx] != 0) {
          why = "not black outside the picture at (" + std::to_string(sx) + ", " + std::to_string(sy) + ")";
          return false;
        }
      }
  if (compared < 100) {
    why = "too few points compared";
    return false;
  }
  return true;
}

bool wait_shows(const VirtualDisplay& x, const e2e::Picture& pic, int x0, int y0, int w, int h, bool black_outside,
                std::string& why) {
  const auto until = Clock::now() + std::chrono::seconds(10);
  for (;;) {
    if (shows(x.screen(), pic, x0, y0, w, h, black_outside, why)) return true;
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

TEST_F(XWindow, FirstWindowFitsTheScreenWithTitleAndIcon) {
  Child c;
  const Window w = open_window(c);
  if (!w) return;
  // The largest whole multiple of 350 lines at 4:3, centred: 1050 lines.
  EXPECT_EQ(x.geometry(w), (VirtualDisplay::Geometry{260, 15, 1400, 1050}));

  // The title and the icon (64 x 64, transparent corners, the yellow letter).
  XTextProperty name;
  ASSERT_TRUE(XGetWMName(x.d, w, &name));
  EXPECT_STREQ(reinterpret_cast<const char*>(name.value), "Numbrook");
  XFree(name.value);
  const Atom icon_atom = XInternAtom(x.d, "_NET_WM_ICON", False);
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(XGetWindowProperty(x.d, w, icon_atom, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &n, &after, &data),
            Success);
  ASSERT_NE(data, nullptr);
  const unsigned long* v = reinterpret_cast<const unsigned long*>(data);
  ASSERT_GE(n, 2u + 64 * 64);
  EXPECT_EQ(v[0], 64u);
  EXPECT_EQ(v[1], 64u);
  const unsigned long corner = v[2], middle = v[2 + 32 * 64 + 22];
  EXPECT_EQ(corner >> 24 & 0xFF, 0u) << "a transparent corner";
  EXPECT_EQ(middle >> 24 & 0xFF, 255u);
  int yellow = 0;
  for (unsigned long i = 0; i < 64 * 64; ++i) {
    const unsigned long p = v[2 + i];
    yellow += (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) > 200 && (p & 0xFF) < 150;
  }
  EXPECT_GT(yellow, 300) << "the letter";
  XFree(data);
  c.stop();
}

TEST_F(XWindow, FirstWindowKeepsToTheUsableArea) {
  // Panels take the bottom 80 lines: the window takes the next size down.
  x.set_workarea(0, 0, 1920, 1000);
  Child c;
  const Window w = open_window(c);
  if (!w) return;
  const VirtualDisplay::Geometry g = x.geometry(w);
  EXPECT_EQ(g.h, 700);
  EXPECT_EQ(g.w, 934);
  EXPECT_GE(g.y, 0);
  EXPECT_LE(g.y + g.h, 1000);
  EXPECT_EQ(g.x, (1920 - 934) / 2);
}

TEST_F(XWindow, FullScreenWithoutAWindowManagerAndBack) {
  const e2e::Picture welcome = welcome_screen();
  ASSERT_FALSE(welcome.empty());
  Child c;
  const Window w = open_window(c);
  if (!w) return;
  const VirtualDisplay::Geometry before = x.geometry(w);
  std::string why;
  ASSERT_TRUE(wait_shows(x, welcome, before.x, before.y, before.w, before.h, false, why)) << why;

  for (bool alt_enter : {false, true}) {
    SCOPED_TRACE(alt_enter ? "Alt+Enter" : "F11");
    if (alt_enter)
      x.key(w, XK_Return, true);
    else
      x.key(w, XK_F11);
    const VirtualDisplay::Geometry full = x.wait_geometry(w, {0, 0, 1920, 1080});
    EXPECT_EQ(full, (VirtualDisplay::Geometry{0, 0, 1920, 1080}));
    // The picture at 4:3 over the whole height, centred between black bars.
    EXPECT_TRUE(wait_shows(x, welcome, 240, 0, 1440, 1080, true, why)) << why;
    // Back: the window exactly as it was, the picture in it.
    if (alt_enter)
      x.key(w, XK_Return, true);
    else
      x.key(w, XK_F11);
    const VirtualDisplay::Geometry back = x.wait_geometry(w, before);
    EXPECT_EQ(back, before);
    EXPECT_TRUE(wait_shows(x, welcome, before.x, before.y, before.w, before.h, false, why)) << why;
  }
  EXPECT_EQ(c.err(), "");
  c.stop();
}

TEST_F(XWindow, StartsInFullScreenAndComesBackToTheFirstSize) {
  Child c;
  const Window w = open_window(c, {}, {"--keyboard", "--mute", "--fullscreen"});
  if (!w) return;
  EXPECT_EQ(x.wait_geometry(w, {0, 0, 1920, 1080}), (VirtualDisplay::Geometry{0, 0, 1920, 1080}));
  x.key(w, XK_F11);
  EXPECT_EQ(x.wait_geometry(w, {260, 15, 1400, 1050}), (VirtualDisplay::Geometry{260, 15, 1400, 1050}));
}

TEST_F(XWindow, NoSoundDeviceSaysSoInOneLine) {
  // A sound device that does not exist: the sound library's own messages are
  // not shown, one line of the program's is, once, however many beeps.
  Child c;
  const Window w = open_window(c, {"SDL_AUDIODRIVER=alsa", "AUDIODEV=numbrook-no-such-device"}, {"--keyboard"});
  if (!w) return;
  for (int i = 0; i < 2; ++i) {  // two welcome pages, each left with a click
    x.key(w, XK_space);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
  }
  x.key(w, XK_x);  // a refused key: the error beep
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  x.key(w, XK_Escape);  // ends the program from the main menu
  EXPECT_EQ(c.wait_exit(15), 0);
  EXPECT_EQ(c.err(), "numbrook: no sound device; the beeps are off\n");
}

TEST_F(XWindow, TwoCanRunAtOnce) {
  Child a, b;
  launch(a);
  launch(b);
  EXPECT_EQ(x.wait_windows(2).size(), 2u) << a.err() << b.err();
  EXPECT_EQ(a.wait_exit(0.2), -1) << "both still run";
  EXPECT_EQ(b.wait_exit(0.2), -1);
}

#endif  // NUMBROOK_HAVE_X11

}  // namespace
