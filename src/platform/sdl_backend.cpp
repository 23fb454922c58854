// The SDL2 backend: a resizable window showing the 640 x 350 picture with 4:3
// aspect correction, keyboard and mouse input, and the speaker as a square
// wave on the audio device.  The only file that includes SDL.
#include <SDL.h>
#include <SDL_syswm.h>
#if defined(NUMBROOK_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/icon.h"

using namespace gfx;

namespace plat {

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds check for leaks at the exit: the D-Bus library that SDL's
// drivers load keeps a buffer of its own for the whole run, which is not ours
// to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace {

constexpr int kAudioSampleRate = 22050;
constexpr int16_t kAudioAmplitude = 2400;          // about 7 % of full scale
constexpr int64_t kAudioPauseUs = 300000;         // silent this long: pause the device
constexpr int64_t kAudioCloseUs = 3000000;        // and this long: close it (no audio thread at all)

constexpr int kWindowIconSize = 64;
constexpr int kTitleBarAllowance = 40;   // room kept for a title bar where the manager does not tell its frame
// The smallest window: smaller, the stroked text cannot be read.  A screen
// with less room gets the largest 4:3 window that fits, and that is the
// smallest there.
constexpr int kMinWindowWidth = 640;
constexpr int kMinWindowHeight = 480;

struct Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;    // the picture, one texel a screen pixel
  // The picture reduced to fewer columns or lines than it has, for a window
  // too small to show it whole (see picture_for), and its size.
  SDL_Texture* reduced = nullptr;
  int reduced_w = 0, reduced_h = 0;
  // The last frame presented (palette indices) and its colours: a window made
  // smaller than the picture reduces it again from these.
  std::vector<uint8_t> frame;
  uint32_t colours[16] = {};
  SDL_Point min_size{};              // the smallest the window may be made
  std::vector<uint8_t> icon;         // kWindowIconSize squared, RGBA
  bool mute = false;
  bool fullscreen = false;
  bool own_fullscreen = false;       // full screen done by hand: no window manager to ask
  SDL_Rect windowed{};               // the window's place before it went full screen
  bool want_cursor = false, shown_cursor = true;
  bool first_frame_pending = false;  // print a time stamp on the first present (benchmarks)
  unsigned buttons = 0;              // 1 left, 2 right, 4 middle
  double mickeys_x = 0, mickeys_y = 0;
  int last_x = -1, last_y = -1;
  // pending motion, coalesced within one batch of events
  bool motion_pending = false;
  int motion_x = 0, motion_y = 0;
  // audio
  SDL_AudioDeviceID audio = 0;
  bool audio_subsystem = false;
  bool audio_failed = false;
  bool audio_running = false;
  unsigned tone_hz = 0;
  int64_t tone_start = 0;
  int64_t silent_since = 0;
};
// The window, renderer and sound of the run: opened at start-up, closed at
// its end.
Sdl sdl;

// Some libraries the SDL drivers load (the sound server's and the sound
// card's, the display protocols') print their own messages on stderr when a
// device is missing.  While a device is opened stderr goes to /dev/null; the
// program says what it found in one line of its own.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(2);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, 2);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// ---- audio: the callback plays the current tone for as long as it lasted on
// the main thread's clock, so short clicks are neither lost nor stretched.
std::atomic<unsigned> audio_tone_hz{0};
std::atomic<unsigned> audio_tone_serial{0};
std::atomic<int64_t> audio_tone_samples{INT64_MAX};      // samples the current tone lasts

void audio_callback(void*, Uint8* stream, int len) {
  static unsigned serial = 0;
  static int64_t produced = 0;
  static double phase = 0;
  int16_t* out = reinterpret_cast<int16_t*>(stream);
  const int n = len / 2;
  const unsigned now_serial = audio_tone_serial.load();
  if (now_serial != serial) {
    serial = now_serial;
    produced = 0;
    phase = 0;
  }
  const unsigned hz = audio_tone_hz.load();
  const int64_t stop = audio_tone_samples.load();
  const double step = static_cast<double>(hz) / kAudioSampleRate;
  for (int i = 0; i < n; ++i) {
    if (hz && produced < stop) {
      out[i] = phase < 0.5 ? kAudioAmplitude : static_cast<int16_t>(-kAudioAmplitude);
      phase += step;
      if (phase >= 1) phase -= std::floor(phase);
      ++produced;
    } else {
      out[i] = 0;
    }
  }
}

int64_t sdl_now() {
  static const uint64_t freq = SDL_GetPerformanceFrequency();
  static const uint64_t base = SDL_GetPerformanceCounter();
  const uint64_t t = SDL_GetPerformanceCounter() - base;
  return static_cast<int64_t>(t / freq * 1000000 + (t % freq) * 1000000 / freq);
}

// Closes the device and the audio subsystem with it: some drivers keep a
// device-watching thread running as long as the subsystem is up.
void close_audio() {
  if (sdl.audio) SDL_CloseAudioDevice(sdl.audio);
  sdl.audio = 0;
  sdl.audio_running = false;
  if (sdl.audio_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  sdl.audio_subsystem = false;
}

bool open_audio_device() {
  if (!sdl.audio_subsystem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    sdl.audio_subsystem = true;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = kAudioSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 256;
  want.callback = audio_callback;
  sdl.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  return sdl.audio != 0;
}

// Opens the device at the first tone (and again after a long silence).  No
// sound device: said once, then the beeps are silent for the rest of the
// run, and no subsystem threads are kept for nothing.
bool open_audio() {
  if (sdl.audio) return true;
  if (sdl.audio_failed || sdl.mute) return false;
  bool ok;
  {
    const QuietStderr quiet;
    ok = open_audio_device();
    if (!ok) close_audio();
  }
  if (!ok) {
    sdl.audio_failed = true;
    std::fprintf(stderr, "numbrook: no sound device; the beeps are off\n");
  }
  return ok;
}

void sdl_tone(unsigned hz) {
  const int64_t now = sdl_now();
  if (sdl.tone_hz) {
    // The tone that ends now lasts exactly as long as it did here.
    audio_tone_samples.store((now - sdl.tone_start) * kAudioSampleRate / 1000000);
    sdl.tone_hz = 0;
    sdl.silent_since = now;
  }
  if (!hz || !open_audio()) return;
  sdl.tone_hz = hz;
  sdl.tone_start = now;
  audio_tone_samples.store(INT64_MAX);
  audio_tone_hz.store(hz);
  audio_tone_serial.fetch_add(1);
  if (!sdl.audio_running) {
    SDL_PauseAudioDevice(sdl.audio, 0);
    sdl.audio_running = true;
  }
}

// A device left running while silent keeps a thread busy: pause it, and
// after a longer silence close it, since even a paused device's thread keeps
// feeding silence.  The next tone opens it again (a few milliseconds).
void audio_idle_check() {
  if (!sdl.audio || sdl.tone_hz) return;
  const int64_t silent = sdl_now() - sdl.silent_since;
  if (sdl.audio_running && silent > kAudioPauseUs) {
    SDL_PauseAudioDevice(sdl.audio, 1);
    sdl.audio_running = false;
  }
  if (!sdl.audio_running && silent > kAudioCloseUs) close_audio();
}

// ---- picture ----------------------------------------------------------------------

// The largest 4:3 rectangle centred in w x h.
SDL_Rect fit(int w, int h) {
  SDL_Rect r;
  if (static_cast<int64_t>(w) * 3 > static_cast<int64_t>(h) * 4) {
    r.h = h;
    r.w = h * 4 / 3;
  } else {
    r.w = w;
    r.h = w * 3 / 4;
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

// The source pixels [first, first + count) that fall to one pixel of a line
// of `n` pixels reduced to `m` (m <= n): those whose centres lie in it.
struct Span {
  int first = 0, count = 0;
  int nearest = 0;   // the one nearest-pixel scaling would show
};

std::vector<Span> spans(int n, int m) {
  std::vector<Span> out(static_cast<size_t>(m));
  auto first = [&](int j) { return static_cast<int>((2LL * j * n + m - 1) / (2LL * m)); };
  for (int j = 0; j < m; ++j) {
    Span& s = out[static_cast<size_t>(j)];
    s.first = first(j);
    s.count = first(j + 1) - s.first;
    s.nearest = static_cast<int>((2LL * j + 1) * n / (2LL * m));
  }
  return out;
}

// One line of the picture, `n` palette indices `step` apart, reduced to
// spans.size() pixels.  Where several source pixels fall to one, the one that
// stands out from its surroundings wins: the colour most common from two
// pixels before the span to two after it counts as the background there, and
// the pixel shown is the one nearest to the middle that is not background.  A
// line one pixel thin, which nearest-pixel scaling drops whenever it falls
// between two samples, so always leaves its mark; where nothing stands out
// the pixel shown is the one nearest-pixel scaling shows.
void reduce_line(const uint8_t* src, int step, int n, const std::vector<Span>& spans, uint8_t* dst,
                 int dst_step) {
  for (size_t j = 0; j < spans.size(); ++j) {
    const Span& s = spans[j];
    uint8_t shown = src[s.nearest * step];
    bool flat = true;
    for (int i = s.first; flat && i < s.first + s.count; ++i) flat = src[i * step] == shown;
    if (!flat) {
      int counts[16] = {};
      const int from = std::max(0, s.first - 2), to = std::min(n, s.first + s.count + 2);
      for (int i = from; i < to; ++i) ++counts[src[i * step]];
      uint8_t background = shown;
      for (int i = from; i < to; ++i)
        if (counts[src[i * step]] > counts[background]) background = src[i * step];
      for (int d = 0; shown == background && d < s.count; ++d) {
        const int before = s.nearest - d, after = s.nearest + d;
        if (before >= s.first && src[before * step] != background)
          shown = src[before * step];
        else if (after < s.first + s.count && src[after * step] != background)
          shown = src[after * step];
      }
    }
    dst[j * dst_step] = shown;
  }
}

// The texture that shows the last frame in the rectangle `dst`: the picture
// itself wherever `dst` has room for every column and line (the renderer
// then scales it up, nearest pixel, and no line is lost), else the picture
// reduced to as many columns and lines as `dst` has (the renderer scales up
// along the other side, if any).
SDL_Texture* picture_for(const SDL_Rect& dst) {
  const int w = std::min(kScreenWidth, std::max(1, dst.w)), h = std::min(kScreenHeight, std::max(1, dst.h));
  if (w == kScreenWidth && h == kScreenHeight) return sdl.texture;
  if (sdl.frame.empty()) return nullptr;
  if (!sdl.reduced || sdl.reduced_w != w || sdl.reduced_h != h) {
    if (sdl.reduced) SDL_DestroyTexture(sdl.reduced);
    sdl.reduced = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!sdl.reduced) return nullptr;
    SDL_SetTextureBlendMode(sdl.reduced, SDL_BLENDMODE_NONE);
    sdl.reduced_w = w;
    sdl.reduced_h = h;
  }
  // Columns first, row by row, then lines, column by column; a side that
  // keeps all its pixels is left as it is.
  std::vector<uint8_t> narrow, small;
  if (w < kScreenWidth) {
    narrow.resize(static_cast<size_t>(w) * kScreenHeight);
    const std::vector<Span> columns = spans(kScreenWidth, w);
    for (size_t y = 0; y < kScreenHeight; ++y)
      reduce_line(&sdl.frame[y * kScreenWidth], 1, kScreenWidth, columns, &narrow[y * w], 1);
  }
  const std::vector<uint8_t>& columns_done = w < kScreenWidth ? narrow : sdl.frame;
  if (h < kScreenHeight) {
    small.resize(static_cast<size_t>(w) * h);
    const std::vector<Span> lines = spans(kScreenHeight, h);
    for (size_t x = 0; x < static_cast<size_t>(w); ++x)
      reduce_line(&columns_done[x], w, kScreenHeight, lines, &small[x], w);
  }
  const std::vector<uint8_t>& done = h < kScreenHeight ? small : columns_done;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(sdl.reduced, nullptr, &pixels, &pitch) != 0) return nullptr;
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    for (int x = 0; x < w; ++x) row[x] = sdl.colours[done[static_cast<size_t>(y) * w + x]];
  }
  SDL_UnlockTexture(sdl.reduced);
  return sdl.reduced;
}

void redraw() {
  if (!sdl.renderer) return;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(sdl.renderer, &ow, &oh);
  const SDL_Rect dst = fit(ow, oh);
  if (dst.w != ow || dst.h != oh) {   // black bars beside or above the picture
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
  }
  if (SDL_Texture* picture = picture_for(dst)) SDL_RenderCopy(sdl.renderer, picture, nullptr, &dst);
  SDL_RenderPresent(sdl.renderer);
}

void apply_cursor() {
  if (sdl.want_cursor != sdl.shown_cursor) {
    SDL_ShowCursor(sdl.want_cursor ? SDL_ENABLE : SDL_DISABLE);
    sdl.shown_cursor = sdl.want_cursor;
  }
}

void sdl_present(const uint8_t* fb, const gfx::Rgb* pal) {
  if (!sdl.texture) return;
  for (int i = 0; i < 16; ++i) sdl.colours[i] = 0xFF000000u | pal[i].r << 16 | pal[i].g << 8 | pal[i].b;   // XRGB
  sdl.frame.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  for (size_t i = 0; i < sdl.frame.size(); ++i) sdl.frame[i] = fb[i] & 15;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(sdl.texture, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < kScreenHeight; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    const uint8_t* src = &sdl.frame[static_cast<size_t>(y) * kScreenWidth];
    for (int x = 0; x < kScreenWidth; ++x) row[x] = sdl.colours[src[x]];
  }
  SDL_UnlockTexture(sdl.texture);
  redraw();
  apply_cursor();
  if (sdl.first_frame_pending) {
    sdl.first_frame_pending = false;
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    std::fprintf(stderr, "first-frame %lld.%09ld\n", static_cast<long long>(ts.tv_sec), ts.tv_nsec);
  }
}

// ---- window manager and full screen ----------------------------------------------

#if defined(NUMBROOK_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// Up to `n` values of the 32-bit property `name` of type `type` of window
// `on`; none if it has no such property.
std::vector<unsigned long> x_property(Display* d, Window on, Atom name, Atom type, long n) {
  Atom got = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(d, on, name, 0, n, False, type, &got, &format, &count, &after, &data) == Success && data &&
      got == type && format == 32)
    values.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
  if (data) XFree(data);
  return values;
}

// The window that property _NET_SUPPORTING_WM_CHECK of `on` names; 0 if none.
Window wm_check_window(Display* d, Window on, Atom check) {
  const std::vector<unsigned long> named = x_property(d, on, check, XA_WINDOW, 1);
  return named.size() == 1 ? static_cast<Window>(named[0]) : 0;
}
#endif

#if defined(NUMBROOK_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
// Another X client may destroy the window (xdotool windowclose, a tool that
// kills windows): the run then ends as a close does.  The window's X id
// while it is open; the X id of the last window opened (requests about it
// may fail until SDL closes the display, on SDL's second connection too);
// whether our handler of X errors is in place and the one it replaced;
// whether the window is gone.  They last from start-up to the end of the run.
Window x_window = 0;
Window x_last_window = 0;
bool x_error_handler_installed = false;
XErrorHandler previous_x_error_handler = nullptr;
bool x_window_gone = false;

// Xlib's own handler prints the error and exits in the middle of SDL's
// call; a request about our window that fails because the window is gone
// (BadWindow, BadDrawable) is noted instead, and the next wait ends the run.
// Every other error goes to the handler that was there before.
int on_x_error(Display* d, XErrorEvent* e) {
  if (x_last_window != 0 && e->resourceid == x_last_window) {
    if (e->resourceid == x_window) x_window_gone = true;
    return 0;
  }
  return previous_x_error_handler ? previous_x_error_handler(d, e) : 0;
}

// Installed before SDL opens the display: SDL keeps the handler it finds
// and puts it back before it closes its connections, whose last errors
// (a wake-up sent to a window already gone) then still come here.
void install_x_error_handler() {
  if (x_error_handler_installed) return;
  previous_x_error_handler = XSetErrorHandler(on_x_error);
  x_error_handler_installed = true;
}

// Puts the handler back once SDL has closed the display.
void restore_x_error_handler() {
  if (x_error_handler_installed) XSetErrorHandler(previous_x_error_handler);
  x_error_handler_installed = false;
  x_last_window = 0;
}

// Watches the X window of the SDL window just created.
void watch_x_window() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl.window || !SDL_GetWindowWMInfo(sdl.window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  x_window = x_last_window = info.info.x11.window;
  x_window_gone = false;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);   // DestroyNotify comes as a window-system event
}

// Notes a DestroyNotify of the open window (the program's own closing
// stops watching first).
void note_x_event(const SDL_SysWMmsg* msg) {
  if (msg && msg->subsystem == SDL_SYSWM_X11 && msg->msg.x11.event.type == DestroyNotify && x_window != 0 &&
      msg->msg.x11.event.xdestroywindow.window == x_window)
    x_window_gone = true;
}

// After SDL has destroyed the window: it is no longer open, so that its own
// DestroyNotify, read later, means nothing.
void unwatch_x_window() { x_window = 0; }

bool window_destroyed_elsewhere() { return x_window_gone; }
#else
void install_x_error_handler() {}
void restore_x_error_handler() {}
void watch_x_window() {}
void unwatch_x_window() {}
bool window_destroyed_elsewhere() { return false; }
#endif

// Whether a window manager looks after the window.  On X11 one runs when the
// root window names a window that names itself (the manager's own check);
// other systems always have one.  Without a manager there is no title bar,
// and full screen is made by hand (asking for it would be asking no one).
bool window_manager_running() {
#if defined(NUMBROOK_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl.window || !SDL_GetWindowWMInfo(sdl.window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* d = info.info.x11.display;
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  XSync(d, False);
  auto* previous = XSetErrorHandler(ignore_x_error);   // a stale window id must not end the program
  const Window wm = wm_check_window(d, DefaultRootWindow(d), check);
  const bool running = wm != 0 && wm_check_window(d, wm, check) == wm;
  XSync(d, False);
  XSetErrorHandler(previous);
  return running;
#else
  return true;
#endif
}

// The window manager's frame around the window: title bar and borders.
struct Frame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The frame the manager will put around the window once it is shown, as it
// says in _NET_FRAME_EXTENTS: asked for with _NET_REQUEST_FRAME_EXTENTS, and
// given a moment to answer.  False where the manager does not say (or does
// not list that request among what it supports).
bool frame_extents(Frame& frame) {
#if defined(NUMBROOK_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdl.window || !SDL_GetWindowWMInfo(sdl.window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* d = info.info.x11.display;
  const Window w = info.info.x11.window;
  const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
  auto read = [&] {
    const std::vector<unsigned long> v = x_property(d, w, extents, XA_CARDINAL, 4);   // left, right, top, bottom
    if (v.size() != 4) return false;
    frame = Frame{static_cast<int>(v[2]), static_cast<int>(v[0]), static_cast<int>(v[3]), static_cast<int>(v[1])};
    return true;
  };
  if (read()) return true;
  // Only a manager that lists the request among what it supports answers it.
  const Atom request = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
  const std::vector<unsigned long> supported =
      x_property(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM, 4096);
  if (std::find(supported.begin(), supported.end(), request) == supported.end()) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = request;
  e.xclient.format = 32;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(d);
  for (int waited = 0; waited < 200; ++waited) {   // a manager that answers does so at once
    SDL_Delay(1);
    if (read()) return true;
  }
  return false;
#else
  (void)frame;
  return false;
#endif
}

// The display the window is on: all of it, and the part panels leave free.
void display_area(SDL_Rect& bounds, SDL_Rect& usable) {
  int index = sdl.window ? SDL_GetWindowDisplayIndex(sdl.window) : 0;
  if (index < 0) index = 0;
  if (SDL_GetDisplayBounds(index, &bounds) != 0) bounds = SDL_Rect{0, 0, 4 * kScreenHeight / 3, kScreenHeight};
  if (SDL_GetDisplayUsableBounds(index, &usable) != 0) usable = bounds;
}

// The first size for `width` x `height` of room: the largest whole multiple
// of 350 lines at 4:3 that fits, where that is no smaller than the smallest
// window (every screen line then shows as the same number of lines), else
// the largest 4:3 window that fits.
SDL_Rect fitting_window(int width, int height) {
  const int k = std::min(height / kScreenHeight, width * 3 / (kScreenHeight * 4));
  int h = k * kScreenHeight;
  if (h < kMinWindowHeight) h = std::max(std::min(height, width * 3 / 4), 3);
  const int w = (h * 4 + 2) / 3;
  return SDL_Rect{0, 0, w, h};
}

// Gives the window its first size and place: with the frame around it, it
// lies centred in the usable area.  A window not yet shown is placed by its
// frame's corner on X11 (the manager keeps that corner where the window's
// was), by its own corner elsewhere.
void place_window(const SDL_Rect& usable, const Frame& frame, bool by_frame_corner) {
  const int frame_w = frame.left + frame.right, frame_h = frame.top + frame.bottom;
  SDL_Rect r = fitting_window(usable.w - frame_w, usable.h - frame_h);
  r.x = usable.x + frame.left + (usable.w - frame_w - r.w) / 2;
  r.y = usable.y + frame.top + (usable.h - frame_h - r.h) / 2;
  // The size first: a minimum larger than the window's size would resize
  // it, and each resize waits for the manager.
  SDL_SetWindowSize(sdl.window, r.w, r.h);
  sdl.min_size = SDL_Point{std::min(kMinWindowWidth, r.w), std::min(kMinWindowHeight, r.h)};
  SDL_SetWindowMinimumSize(sdl.window, sdl.min_size.x, sdl.min_size.y);
  if (by_frame_corner)
    SDL_SetWindowPosition(sdl.window, r.x - frame.left, r.y - frame.top);
  else
    SDL_SetWindowPosition(sdl.window, r.x, r.y);
  sdl.windowed = r;
}

// Without a window manager nothing keeps another program from making the
// window smaller than the smallest size: it is put back to that size.
void keep_min_size() {
  if (!sdl.window || sdl.fullscreen || sdl.min_size.x <= 0) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(sdl.window, &w, &h);
  if (w < sdl.min_size.x || h < sdl.min_size.y)
    SDL_SetWindowSize(sdl.window, std::max(w, sdl.min_size.x), std::max(h, sdl.min_size.y));
}

void set_fullscreen(bool on) {
  if (!sdl.window) return;
  if (on && !sdl.fullscreen && !window_manager_running()) {
    // By hand: the window itself covers the display; the old place is kept.
    SDL_GetWindowPosition(sdl.window, &sdl.windowed.x, &sdl.windowed.y);
    SDL_GetWindowSize(sdl.window, &sdl.windowed.w, &sdl.windowed.h);
    SDL_Rect bounds, usable;
    display_area(bounds, usable);
    SDL_SetWindowPosition(sdl.window, bounds.x, bounds.y);
    SDL_SetWindowSize(sdl.window, bounds.w, bounds.h);
    SDL_RaiseWindow(sdl.window);
    sdl.own_fullscreen = true;
  } else if (!on && sdl.own_fullscreen) {
    SDL_SetWindowSize(sdl.window, sdl.windowed.w, sdl.windowed.h);
    SDL_SetWindowPosition(sdl.window, sdl.windowed.x, sdl.windowed.y);
    sdl.own_fullscreen = false;
  } else if (on != sdl.fullscreen) {
    SDL_SetWindowFullscreen(sdl.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  sdl.fullscreen = on;
  redraw();
}

void toggle_fullscreen() { set_fullscreen(!sdl.fullscreen); }

// ---- input ------------------------------------------------------------------------

// Window coordinates -> screen pixel, through the rectangle the picture fills.
void to_picture(int wx, int wy, int& x, int& y) {
  int w = 1, h = 1;
  if (sdl.window) SDL_GetWindowSize(sdl.window, &w, &h);
  const SDL_Rect r = fit(w, h);
  x = r.w > 0 ? static_cast<int>(static_cast<int64_t>(wx - r.x) * kScreenWidth / r.w) : 0;
  y = r.h > 0 ? static_cast<int>(static_cast<int64_t>(wy - r.y) * kScreenHeight / r.h) : 0;
  x = x < 0 ? 0 : x > kScreenWidth - 1 ? kScreenWidth - 1 : x;
  y = y < 0 ? 0 : y > kScreenHeight - 1 ? kScreenHeight - 1 : y;
}

void send_mouse(unsigned cond, int x, int y) {
  deliver_mouse(cond, sdl.buttons, x, y, static_cast<int>(sdl.mickeys_x), static_cast<int>(sdl.mickeys_y));
}

void flush_motion() {
  if (!sdl.motion_pending) return;
  sdl.motion_pending = false;
  send_mouse(1, sdl.motion_x, sdl.motion_y);
}

void on_motion(const SDL_MouseMotionEvent& m) {
  int w = 1, h = 1;
  if (sdl.window) SDL_GetWindowSize(sdl.window, &w, &h);
  const SDL_Rect r = fit(w, h);
  if (r.w > 0 && r.h > 0) {
    sdl.mickeys_x += m.xrel * 8.0 * kScreenWidth / r.w;
    sdl.mickeys_y += m.yrel * 8.0 * kScreenHeight / r.h;
  }
  int x, y;
  to_picture(m.x, m.y, x, y);
  if (x == sdl.last_x && y == sdl.last_y) return;
  sdl.last_x = x;
  sdl.last_y = y;
  sdl.motion_pending = true;
  sdl.motion_x = x;
  sdl.motion_y = y;
}

void on_button(const SDL_MouseButtonEvent& b) {
  unsigned bit, down, up;
  switch (b.button) {
    case SDL_BUTTON_LEFT: bit = 1, down = 2, up = 4; break;
    case SDL_BUTTON_RIGHT: bit = 2, down = 8, up = 16; break;
    case SDL_BUTTON_MIDDLE: bit = 4, down = 32, up = 64; break;
    default: return;
  }
  flush_motion();
  int x, y;
  to_picture(b.x, b.y, x, y);
  sdl.last_x = x;
  sdl.last_y = y;
  if (b.type == SDL_MOUSEBUTTONDOWN)
    sdl.buttons |= bit;
  else
    sdl.buttons &= ~bit;
  send_mouse(b.type == SDL_MOUSEBUTTONDOWN ? down : up, x, y);
}

void deliver_extended_key(int scan) {
  deliver_key(0);
  deliver_key(scan);
}

void on_key(const SDL_KeyboardEvent& k) {
  const SDL_Keycode sym = k.keysym.sym;
  const bool alt = (k.keysym.mod & KMOD_ALT) != 0;
  const bool numlock = (k.keysym.mod & KMOD_NUM) != 0;
  if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
    if (!k.repeat) toggle_fullscreen();
    return;
  }
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: deliver_key(13); return;
    case SDLK_ESCAPE: deliver_key(27); return;
    case SDLK_TAB:   // Shift+Tab is an extended key on a PC (scan code 15)
      if (k.keysym.mod & KMOD_SHIFT)
        deliver_extended_key(15);
      else
        deliver_key(9);
      return;
    case SDLK_BACKSPACE: deliver_key(8); return;
    case SDLK_UP: deliver_extended_key(72); return;
    case SDLK_DOWN: deliver_extended_key(80); return;
    case SDLK_LEFT: deliver_extended_key(75); return;
    case SDLK_RIGHT: deliver_extended_key(77); return;
    case SDLK_HOME: deliver_extended_key(71); return;
    case SDLK_END: deliver_extended_key(79); return;
    case SDLK_PAGEUP: deliver_extended_key(73); return;
    case SDLK_PAGEDOWN: deliver_extended_key(81); return;
    case SDLK_INSERT: deliver_extended_key(82); return;
    case SDLK_DELETE: deliver_extended_key(83); return;
    case SDLK_F12: deliver_extended_key(134); return;
    default: break;
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    deliver_extended_key(59 + static_cast<int>(sym - SDLK_F1));
    return;
  }
  if (!numlock) {   // the keypad's navigation keys (with Num Lock, its digits come as text)
    static const struct { SDL_Keycode sym; int scan; } kKeypadScanCodes[] = {
        {SDLK_KP_8, 72}, {SDLK_KP_2, 80}, {SDLK_KP_4, 75}, {SDLK_KP_6, 77}, {SDLK_KP_7, 71},
        {SDLK_KP_1, 79}, {SDLK_KP_9, 73}, {SDLK_KP_3, 81}, {SDLK_KP_0, 82}, {SDLK_KP_PERIOD, 83}};
    for (const auto& kp : kKeypadScanCodes)
      if (sym == kp.sym) deliver_extended_key(kp.scan);
  }
}

void on_text(const char* text) {
  for (const char* p = text; *p; ++p)
    if (*p >= 32 && *p <= 126) deliver_key(*p);
}

void handle_event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: deliver_quit();
    case SDL_KEYDOWN: on_key(e.key); break;
    case SDL_TEXTINPUT: on_text(e.text.text); break;
    case SDL_MOUSEMOTION: on_motion(e.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: on_button(e.button); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) keep_min_size();
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) redraw();
      break;
#if defined(NUMBROOK_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
    case SDL_SYSWMEVENT: note_x_event(e.syswm.msg); break;
#endif
    default: break;
  }
}

void sdl_wait(WaitKind, int64_t deadline) {
  apply_cursor();
  audio_idle_check();
  SDL_Event e;
  bool any = false;
  while (SDL_PollEvent(&e)) {
    handle_event(e);
    any = true;
  }
  if (!any) {
    const int64_t left = deadline - sdl_now();
    if (left > 0 && SDL_WaitEventTimeout(&e, static_cast<int>((left + 999) / 1000))) {
      handle_event(e);
      while (SDL_PollEvent(&e)) handle_event(e);
    }
  }
  flush_motion();
  if (window_destroyed_elsewhere()) deliver_quit();   // as if the window had been closed
}

long sdl_seconds() { return static_cast<long>(std::time(nullptr)); }

void sdl_cursor(bool visible) { sdl.want_cursor = visible; }

void destroy_window() {
  if (sdl.reduced) SDL_DestroyTexture(sdl.reduced);
  if (sdl.texture) SDL_DestroyTexture(sdl.texture);
  if (sdl.renderer) SDL_DestroyRenderer(sdl.renderer);
  if (sdl.window) {
    SDL_DestroyWindow(sdl.window);
    unwatch_x_window();
  }
  sdl.texture = nullptr;
  sdl.reduced = nullptr;
  sdl.reduced_w = sdl.reduced_h = 0;
  sdl.renderer = nullptr;
  sdl.window = nullptr;
}

void set_window_icon() {
  if (sdl.icon.empty()) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(sdl.icon.data(), kWindowIconSize, kWindowIconSize, 32,
                                                         kWindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(sdl.window, icon);
  SDL_FreeSurface(icon);
}

bool create_window(std::string& error) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  sdl.window = SDL_CreateWindow("Numbrook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 4 * kScreenHeight / 3, kScreenHeight,
                              flags);
  if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
  // Opaque XRGB, the usual format of the window surface: the software
  // renderer then scales without converting or blending.
  if (sdl.renderer)
    sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
  if (sdl.texture) SDL_SetTextureBlendMode(sdl.texture, SDL_BLENDMODE_NONE);
  if (!sdl.texture) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    destroy_window();
    return false;
  }
  set_window_icon();
  watch_x_window();

  // The first size: the window with its title bar and frame fits the part of
  // the desktop the panels leave free, centred there.
  SDL_Rect bounds, usable;
  display_area(bounds, usable);
  const bool managed = window_manager_running();
  Frame frame;
  const bool told = managed && frame_extents(frame);
  if (managed && !told) frame.top = kTitleBarAllowance;
#if defined(NUMBROOK_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  const bool x11 = std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0;
#else
  const bool x11 = false;
#endif
  place_window(usable, frame, x11);
  const bool start_fullscreen = sdl.fullscreen;
  sdl.fullscreen = false;
  if (start_fullscreen) set_fullscreen(true);
  SDL_ShowWindow(sdl.window);
  if (managed && !told && !start_fullscreen) {
    // The real frame, once the manager has put one around the window: if it
    // is larger than allowed for, the window takes the size that fits it.
    Frame real;
    if (SDL_GetWindowBordersSize(sdl.window, &real.top, &real.left, &real.bottom, &real.right) == 0 &&
        (real.top + real.bottom > frame.top + frame.bottom || real.left + real.right > frame.left + frame.right))
      place_window(usable, real, false);
  }
  sdl.want_cursor = false;   // hidden until the program shows it (applied at the next present or wait)
  return true;
}

void sdl_mode(int mode) {
  if (mode == 3) {
    destroy_window();
  } else if (!sdl.window) {
    std::string error;
    if (!create_window(error)) {
      std::fprintf(stderr, "numbrook: %s\n", error.c_str());
      finish(1);
    }
  }
}

void sdl_finish(int) {
  close_audio();
  destroy_window();
  SDL_Quit();
  restore_x_error_handler();
}

const Backend kSdlBackend = {sdl_present, sdl_wait, sdl_tone, sdl_now, sdl_seconds, sdl_cursor, sdl_mode, sdl_finish};

// Why no window could be opened when SDL found no display of its own and
// fell back to a driver that draws nowhere.
std::string no_display_reason() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool has_x = x && *x, has_wayland = wayland && *wayland;
  if (!has_x && !has_wayland) return "no display (DISPLAY is not set)";
  std::string which;
  if (has_x) which = std::string("DISPLAY=") + x;
  if (has_wayland) which += (which.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + wayland;
  return "the display cannot be reached (" + which + ")";
}

}  // namespace

const Backend* open_sdl_backend(const Options& opts, std::string& error) {
  const char* renderer = std::getenv("NUMBROOK_RENDERER");
  if (!renderer || std::strcmp(renderer, "accelerated") != 0) {
    // SDL's software renderer and no OpenGL context: light to start, light to run.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  bool started;
  install_x_error_handler();
  {
    const QuietStderr quiet;
    started = SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  if (!started) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    restore_x_error_handler();
    return nullptr;
  }
  // Only a driver asked for by name may draw where no one sees it.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  if ((!asked || !*asked) && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    error = "cannot open a window: " + no_display_reason();
    SDL_Quit();
    restore_x_error_handler();
    return nullptr;
  }
  sdl = Sdl{};
  sdl.mute = opts.mute;
  sdl.fullscreen = opts.fullscreen;
  sdl.icon = icon_rgba(kWindowIconSize);   // drawn before the program draws anything
  const char* bench = std::getenv("NUMBROOK_BENCH_FIRST_FRAME");
  sdl.first_frame_pending = bench && std::strcmp(bench, "1") == 0;
  if (!create_window(error)) {
    SDL_Quit();
    restore_x_error_handler();
    return nullptr;
  }
  return &kSdlBackend;
}

}  // namespace plat
