// The program's own window under a virtual X display (Xvfb), without a window
// manager: the first size, the title and icon, full screen by F11 and
// Alt+Enter and back, no display at all, no sound device, two at once, every
// one-pixel line of the picture in windows of sizes that are no whole
// multiple of it; and under a window manager (openbox): the window with its
// frame inside the usable area at several screen sizes, and no smaller than
// the smallest size however it is asked to shrink.  Where no virtual display
// (or no window manager) can be started those tests are skipped.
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

struct Geometry {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Geometry& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
  bool inside(const Geometry& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
};

std::ostream& operator<<(std::ostream& os, const Geometry& g) {
  return os << g.w << "x" << g.h << "+" << g.x << "+" << g.y;
}

// The screen as RGB, 0xRRGGBB a pixel.
struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned long> rgb;
  // No colour (~0) outside the screen.
  unsigned long at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? rgb[static_cast<size_t>(y) * width + x] : ~0ul;
  }
};

// An Xvfb screen (1920 x 1080 unless asked otherwise), without a window
// manager until one is started; the display number is the one Xvfb picks.
// Empty when Xvfb cannot be started.
struct VirtualDisplay {
  Child server, manager;
  std::string name;
  Display* d = nullptr;
  int width = 0, height = 0;

  bool start(int screen_width = 1920, int screen_height = 1080) {
    width = screen_width;
    height = screen_height;
    int fds[2];
    if (pipe(fds) != 0) return false;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    if (!server.start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp",
                       "-noreset"},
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
    manager.stop();
    if (d) XCloseDisplay(d);
    server.stop();
  }

  Window root() const { return DefaultRootWindow(d); }

  // Up to `n` values of a 32-bit property of window `w` (empty if it has none).
  std::vector<unsigned long> property(Window w, const char* name, Atom type, long n) const {
    std::vector<unsigned long> out;
    Atom got = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, n, False, type, &got, &format, &count, &after,
                           &data) == Success &&
        data && format == 32)
      out.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    if (data) XFree(data);
    return out;
  }

  // Starts openbox and waits until it looks after the screen (the root names
  // a window that names itself); false if it cannot.
  bool start_window_manager() {
    if (!manager.start({"openbox", "--sm-disable"}, {"DISPLAY=" + name})) return false;
    const auto until = Clock::now() + std::chrono::seconds(15);
    while (Clock::now() < until) {
      const auto wm = property(root(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
      if (wm.size() == 1 && property(wm[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1) == wm &&
          property(root(), "_NET_WORKAREA", XA_CARDINAL, 4).size() == 4)
        return true;
      if (manager.wait_exit(0) >= 0) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // The mapped top-level windows titled "Numbrook": children of the root, or
  // the clients a window manager lists.
  std::vector<Window> numbrook_windows() const {
    std::vector<Window> candidates, out;
    Window r = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (XQueryTree(d, root(), &r, &parent, &children, &n)) candidates.assign(children, children + n);
    if (children) XFree(children);
    for (unsigned long c : property(root(), "_NET_CLIENT_LIST", XA_WINDOW, 64)) candidates.push_back(c);
    for (Window w : candidates) {
      char* title = nullptr;
      XWindowAttributes wa;
      if (XFetchName(d, w, &title) && title && std::strcmp(title, "Numbrook") == 0 &&
          XGetWindowAttributes(d, w, &wa) && wa.map_state == IsViewable &&
          std::find(out.begin(), out.end(), w) == out.end())
        out.push_back(w);
      if (title) XFree(title);
    }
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

  // The window with the frame the window manager put around it, as the
  // manager says in _NET_FRAME_EXTENTS; empty while it has said nothing.
  Geometry framed(Window w) const {
    const auto e = property(w, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (e.size() != 4) return {};
    const Geometry g = geometry(w);
    const int left = static_cast<int>(e[0]), right = static_cast<int>(e[1]), top = static_cast<int>(e[2]),
              bottom = static_cast<int>(e[3]);
    return Geometry{g.x - left, g.y - top, g.w + left + right, g.h + top + bottom};
  }
  // Waits until the framed window has stayed the same for half a second.
  Geometry settled_frame(Window w, double seconds = 10) const {
    const auto until = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    Geometry last = framed(w);
    auto since = Clock::now();
    while (Clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const Geometry g = framed(w);
      if (!(g == last)) {
        last = g;
        since = Clock::now();
      } else if (g.w > 0 && Clock::now() - since > std::chrono::milliseconds(500)) {
        break;
      }
    }
    return last;
  }
  // The part of the screen panels leave free, as _NET_WORKAREA says.
  Geometry workarea() const {
    const auto v = property(root(), "_NET_WORKAREA", XA_CARDINAL, 4);
    if (v.size() != 4) return Geometry{0, 0, width, height};
    return Geometry{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
  }

  Shot screen() const {
    Shot out{width, height, std::vector<unsigned long>(static_cast<size_t>(width) * height)};
    XImage* im = XGetImage(d, root(), 0, 0, width, height, AllPlanes, ZPixmap);
    if (!im) return {};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) out.rgb[static_cast<size_t>(y) * width + x] = XGetPixel(im, x, y) & 0xFFFFFF;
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

// Starts the program on display `x`, in keyboard mode without sound unless
// asked otherwise.
void launch(const VirtualDisplay& x, Child& c, std::vector<std::string> env = {},
            std::vector<std::string> args = {"--keyboard", "--mute"}) {
  env.push_back("DISPLAY=" + x.name);
  env.push_back("-WAYLAND_DISPLAY");
  std::vector<std::string> argv = {numbrook()};
  argv.insert(argv.end(), args.begin(), args.end());
  ASSERT_TRUE(c.start(argv, env));
}

// Starts the program and waits for its window; 0 (a failure noted) if none.
Window open_window(const VirtualDisplay& x, Child& c, std::vector<std::string> env = {},
                   std::vector<std::string> args = {"--keyboard", "--mute"}) {
  launch(x, c, env, args);
  const auto windows = x.wait_windows(1);
  if (windows.size() == 1) return windows[0];
  ADD_FAILURE() << "no window: " << c.err();
  return 0;
}

class XWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.start()) GTEST_SKIP() << "no virtual X display (Xvfb) could be started here";
  }
  void launch(Child& c, std::vector<std::string> env = {}, std::vector<std::string> args = {"--keyboard", "--mute"}) {
    ::launch(x, c, env, args);
  }
  Window open_window(Child& c, std::vector<std::string> env = {},
                     std::vector<std::string> args = {"--keyboard", "--mute"}) {
    return ::open_window(x, c, env, args);
  }
  VirtualDisplay x;
};

// The screen as the headless mode draws it after `script`, 640 x 350.
e2e::Picture headless_screen(const std::string& script) {
  const std::string shot = e2e::temp_path(".png");
  e2e::run(script, "--keyboard", shot);
  e2e::Picture pic = e2e::read_picture(shot);
  std::remove(shot.c_str());
  return pic;
}

e2e::Picture welcome_screen() { return headless_screen(""); }

// The 4:3 rectangle the picture fills in a window of geometry `g`.
Geometry picture_in(const Geometry& g) {
  const int w = g.w * 3 > g.h * 4 ? g.h * 4 / 3 : g.w, h = g.w * 3 > g.h * 4 ? g.h : g.w * 3 / 4;
  return Geometry{g.x + (g.w - w) / 2, g.y + (g.h - h) / 2, w, h};
}

// Whether the screen shows `pic` scaled into the rectangle (x, y, w, h) and
// black outside it: compared at pixel centres whose neighbours in `pic` have
// the same colour (so rounding at the edges of shapes does not count).
bool shows(const Shot& screen, const e2e::Picture& pic, int x0, int y0, int w, int h, bool black_outside,
           std::string& why) {
  if (screen.rgb.empty()) {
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
      const unsigned long got = screen.at(sx, sy);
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
    for (int sy = 0; sy < screen.height; sy += 9)
      for (int sx = 0; sx < screen.width; sx += 9) {
        if (sx >= x0 && sx < x0 + w && sy >= y0 && sy < y0 + h) continue;
        if (screen.at(sx, sy) != 0) {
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
  EXPECT_EQ(x.geometry(w), (Geometry{260, 15, 1400, 1050}));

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
  const Geometry g = x.geometry(w);
  EXPECT_EQ(g.h, 700);
  EXPECT_EQ(g.w, 934);
  EXPECT_GE(g.y, 0);
  EXPECT_LE(g.y + g.h, 1000);
  EXPECT_EQ(g.x, (1920 - 934) / 2);
  // With no window manager to refuse it, a request to shrink the window to
  // 200 x 150 is undone: it is 640 x 480 again.
  XResizeWindow(x.d, w, 200, 150);
  XFlush(x.d);
  const Geometry back = x.wait_geometry(w, {g.x, g.y, 640, 480});
  EXPECT_EQ(back, (Geometry{g.x, g.y, 640, 480}));
}

TEST_F(XWindow, FullScreenWithoutAWindowManagerAndBack) {
  const e2e::Picture welcome = welcome_screen();
  ASSERT_FALSE(welcome.empty());
  Child c;
  const Window w = open_window(c);
  if (!w) return;
  const Geometry before = x.geometry(w);
  std::string why;
  ASSERT_TRUE(wait_shows(x, welcome, before.x, before.y, before.w, before.h, false, why)) << why;

  for (bool alt_enter : {false, true}) {
    SCOPED_TRACE(alt_enter ? "Alt+Enter" : "F11");
    if (alt_enter)
      x.key(w, XK_Return, true);
    else
      x.key(w, XK_F11);
    const Geometry full = x.wait_geometry(w, {0, 0, 1920, 1080});
    EXPECT_EQ(full, (Geometry{0, 0, 1920, 1080}));
    // The picture at 4:3 over the whole height, centred between black bars.
    EXPECT_TRUE(wait_shows(x, welcome, 240, 0, 1440, 1080, true, why)) << why;
    // Back: the window exactly as it was, the picture in it.
    if (alt_enter)
      x.key(w, XK_Return, true);
    else
      x.key(w, XK_F11);
    const Geometry back = x.wait_geometry(w, before);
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
  EXPECT_EQ(x.wait_geometry(w, {0, 0, 1920, 1080}), (Geometry{0, 0, 1920, 1080}));
  x.key(w, XK_F11);
  EXPECT_EQ(x.wait_geometry(w, {260, 15, 1400, 1050}), (Geometry{260, 15, 1400, 1050}));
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

// The one-pixel lines of `pic` against the screen's rectangle (x0, y0, w, h)
// that shows it: every pixel that differs from the three pixels on either side
// of it along its row (or its column), those six being of one colour, must
// leave its colour among the screen pixels it falls to, give or take one.
struct ThinLines {
  int checked = 0, lost = 0;
  std::string first_lost;
};

ThinLines thin_lines(const Shot& screen, const e2e::Picture& pic, const Geometry& r) {
  auto rgb = [&](int px, int py) {
    const uint8_t* p = &pic.rgb[(static_cast<size_t>(py) * pic.width + px) * 3];
    return static_cast<unsigned long>(p[0]) << 16 | p[1] << 8 | p[2];
  };
  ThinLines out;
  for (int py = 0; py < pic.height; ++py)
    for (int px = 0; px < pic.width; ++px)
      for (const bool along_row : {true, false}) {
        const int dx = along_row ? 1 : 0, dy = along_row ? 0 : 1;
        if (px < 3 * dx || py < 3 * dy || px + 3 * dx >= pic.width || py + 3 * dy >= pic.height) continue;
        const unsigned long c = rgb(px, py), around = rgb(px - dx, py - dy);
        bool thin = c != around;
        for (int d = 1; thin && d <= 3; ++d)
          thin = rgb(px - d * dx, py - d * dy) == around && rgb(px + d * dx, py + d * dy) == around;
        if (!thin) continue;
        ++out.checked;
        const int sx0 = std::max(r.x, r.x + px * r.w / pic.width - 1),
                  sx1 = std::min(r.x + r.w - 1, r.x + ((px + 1) * r.w + pic.width - 1) / pic.width),
                  sy0 = std::max(r.y, r.y + py * r.h / pic.height - 1),
                  sy1 = std::min(r.y + r.h - 1, r.y + ((py + 1) * r.h + pic.height - 1) / pic.height);
        bool found = false;
        for (int sy = sy0; !found && sy <= sy1; ++sy)
          for (int sx = sx0; !found && sx <= sx1; ++sx) found = screen.at(sx, sy) == c;
        if (!found && out.lost++ == 0) {
          char buf[200];
          std::snprintf(buf, sizeof buf, "the %s line at picture pixel (%d, %d) #%06lx is not in (%d..%d, %d..%d)",
                        along_row ? "upright" : "level", px, py, c, sx0, sx1, sy0, sy1);
          out.first_lost = buf;
        }
      }
  return out;
}

// The main menu in windows of sizes that are no whole multiple of 640 x 350,
// larger and smaller than the picture: no line one pixel thin is lost.
TEST(XWindowPicture, EveryThinLineShowsAtSizesThatAreNoWholeMultiple) {
  const e2e::Picture menu = headless_screen("key SPACE\nkey SPACE\n");
  ASSERT_FALSE(menu.empty());
  struct Case {
    int screen_w, screen_h, usable_h;
    Geometry window;
  };
  const Case cases[] = {
      {1920, 1080, 1000, {493, 150, 934, 700}},   // 1.46 x 2 screen pixels a picture pixel
      {600, 400, 400, {33, 0, 534, 400}},         // 0.83 x 1.14
      {400, 300, 300, {0, 0, 400, 300}},          // 0.63 x 0.86
  };
  for (const Case& sc : cases) {
    SCOPED_TRACE(std::to_string(sc.window.w) + "x" + std::to_string(sc.window.h));
    VirtualDisplay x;
    if (!x.start(sc.screen_w, sc.screen_h)) GTEST_SKIP() << "no virtual X display (Xvfb) could be started here";
    x.set_workarea(0, 0, sc.screen_w, sc.usable_h);
    Child c;
    const Window w = open_window(x, c);
    if (!w) return;
    const Geometry g = x.wait_geometry(w, sc.window);
    EXPECT_EQ(g, sc.window);
    for (int i = 0; i < 2; ++i) {   // the two welcome pages
      x.key(w, XK_space);
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    const Geometry picture = picture_in(g);
    std::string why;
    ASSERT_TRUE(wait_shows(x, menu, picture.x, picture.y, picture.w, picture.h, false, why)) << why;
    const ThinLines lines = thin_lines(x.screen(), menu, picture);
    EXPECT_GT(lines.checked, 500);
    EXPECT_EQ(lines.lost, 0) << "of " << lines.checked << "; " << lines.first_lost;
  }
}

// ---- under a window manager ---------------------------------------------------------

// The first window at several screen sizes under openbox: with the frame the
// manager puts around it, it lies inside the usable area, centred; it is 4:3
// and as large as fits: the largest whole multiple of 350 lines where that is
// 700 lines or more, else the full height the frame leaves.  Asked to shrink
// to 200 x 150, it stays at least 640 x 480, or its first size where the
// screen has no room for 640 x 480 with the frame.
// One test per screen size, so that they run side by side.
class ManagedWindow : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ManagedWindow, FramedWindowFitsTheScreenAndWillNotShrinkPastTheSmallest) {
  const auto [screen_w, screen_h] = GetParam();
  VirtualDisplay x;
  if (!x.start(screen_w, screen_h)) GTEST_SKIP() << "no virtual X display (Xvfb) could be started here";
  if (!x.start_window_manager()) GTEST_SKIP() << "no window manager (openbox) could be started here";
  Child c;
  const Window w = open_window(x, c);
  if (!w) return;
  const Geometry frame = x.settled_frame(w), area = x.workarea(), first = x.geometry(w);
  ASSERT_GT(frame.w, 0) << "the manager says nothing of its frame";
  EXPECT_TRUE(frame.inside(area)) << "the framed window " << frame << " in the usable area " << area;
  EXPECT_LE(std::abs(2 * frame.x + frame.w - 2 * area.x - area.w), 2) << frame << " centred in " << area;
  EXPECT_LE(std::abs(2 * frame.y + frame.h - 2 * area.y - area.h), 2) << frame << " centred in " << area;
  EXPECT_LE(std::abs(first.w * 3 - first.h * 4), 4) << first << " is 4:3";
  const int room_w = area.w - (frame.w - first.w), room_h = area.h - (frame.h - first.h);
  int lines = 0;
  for (int k = 2; k * 350 <= room_h && k * 350 * 4 / 3 <= room_w; ++k) lines = k * 350;
  if (lines == 0) lines = std::min(room_h, room_w * 3 / 4);
  EXPECT_EQ(first.h, lines) << first << " in " << room_w << "x" << room_h << " of room";

  XResizeWindow(x.d, w, 200, 150);
  XFlush(x.d);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  x.settled_frame(w);
  const Geometry shrunk = x.geometry(w);
  const bool room_for_smallest = room_w >= 640 && room_h >= 480;
  EXPECT_GE(shrunk.w, room_for_smallest ? 640 : first.w) << shrunk;
  EXPECT_GE(shrunk.h, room_for_smallest ? 480 : first.h) << shrunk;
  EXPECT_EQ(c.wait_exit(0), -1) << "still runs: " << c.err();
  EXPECT_EQ(c.err(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, ManagedWindow,
                         ::testing::Values(std::pair{1366, 768}, std::pair{1280, 720}, std::pair{1920, 1080},
                                           std::pair{640, 480}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

#endif  // NUMBROOK_HAVE_X11

}  // namespace
