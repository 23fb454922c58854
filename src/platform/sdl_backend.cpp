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

constexpr int AUDIO_RATE = 22050;
constexpr int16_t AUDIO_AMPLITUDE = 2400;          // about 7 % of full scale
constexpr int64_t AUDIO_PAUSE_US = 300000;         // silent this long: pause the device
constexpr int64_t AUDIO_CLOSE_US = 3000000;        // and this long: close it (no audio thread at all)

constexpr int WINDOW_ICON_SIZE = 64;
constexpr int TITLE_BAR_ALLOWANCE = 40;   // room kept for a window manager's title bar and frame

struct Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<uint8_t> icon;         // WINDOW_ICON_SIZE squared, RGBA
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
Sdl S;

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
std::atomic<unsigned> A_HZ{0};
std::atomic<unsigned> A_SERIAL{0};
std::atomic<int64_t> A_STOP{INT64_MAX};      // samples the current tone lasts

void audio_callback(void*, Uint8* stream, int len) {
  static unsigned serial = 0;
  static int64_t produced = 0;
  static double phase = 0;
  int16_t* out = reinterpret_cast<int16_t*>(stream);
  const int n = len / 2;
  const unsigned now_serial = A_SERIAL.load();
  if (now_serial != serial) {
    serial = now_serial;
    produced = 0;
    phase = 0;
  }
  const unsigned hz = A_HZ.load();
  const int64_t stop = A_STOP.load();
  const double step = static_cast<double>(hz) / AUDIO_RATE;
  for (int i = 0; i < n; ++i) {
    if (hz && produced < stop) {
      out[i] = phase < 0.5 ? AUDIO_AMPLITUDE : static_cast<int16_t>(-AUDIO_AMPLITUDE);
      phase += step;
      if (phase >= 1) phase -= std::floor(phase);
      ++produced;
    } else {
      out[i] = 0;
    }
  }
}

int64_t s_now() {
  static const uint64_t freq = SDL_GetPerformanceFrequency();
  static const uint64_t base = SDL_GetPerformanceCounter();
  const uint64_t t = SDL_GetPerformanceCounter() - base;
  return static_cast<int64_t>(t / freq * 1000000 + (t % freq) * 1000000 / freq);
}

// Closes the device and the audio subsystem with it: some drivers keep a
// device-watching thread running as long as the subsystem is up.
void close_audio() {
  if (S.audio) SDL_CloseAudioDevice(S.audio);
  S.audio = 0;
  S.audio_running = false;
  if (S.audio_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  S.audio_subsystem = false;
}

bool open_audio_device() {
  if (!S.audio_subsystem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    S.audio_subsystem = true;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = AUDIO_RATE;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 256;
  want.callback = audio_callback;
  S.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  return S.audio != 0;
}

// Opens the device at the first tone (and again after a long silence).  No
// sound device: said once, then the beeps are silent for the rest of the
// run, and no subsystem threads are kept for nothing.
bool open_audio() {
  if (S.audio) return true;
  if (S.audio_failed || S.mute) return false;
  bool ok;
  {
    const QuietStderr quiet;
    ok = open_audio_device();
    if (!ok) close_audio();
  }
  if (!ok) {
    S.audio_failed = true;
    std::fprintf(stderr, "numbrook: no sound device; the beeps are off\n");
  }
  return ok;
}

void s_tone(unsigned hz) {
  const int64_t now = s_now();
  if (S.tone_hz) {
    // The tone that ends now lasts exactly as long as it did here.
    A_STOP.store((now - S.tone_start) * AUDIO_RATE / 1000000);
    S.tone_hz = 0;
    S.silent_since = now;
  }
  if (!hz || !open_audio()) return;
  S.tone_hz = hz;
  S.tone_start = now;
  A_STOP.store(INT64_MAX);
  A_HZ.store(hz);
  A_SERIAL.fetch_add(1);
  if (!S.audio_running) {
    SDL_PauseAudioDevice(S.audio, 0);
    S.audio_running = true;
  }
}

// A device left running while silent keeps a thread busy: pause it, and
// after a longer silence close it, since even a paused device's thread keeps
// feeding silence.  The next tone opens it again (a few milliseconds).
void audio_idle_check() {
  if (!S.audio || S.tone_hz) return;
  const int64_t silent = s_now() - S.silent_since;
  if (S.audio_running && silent > AUDIO_PAUSE_US) {
    SDL_PauseAudioDevice(S.audio, 1);
    S.audio_running = false;
  }
  if (!S.audio_running && silent > AUDIO_CLOSE_US) close_audio();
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

void redraw() {
  if (!S.renderer) return;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(S.renderer, &ow, &oh);
  const SDL_Rect dst = fit(ow, oh);
  if (dst.w != ow || dst.h != oh) {   // black bars beside or above the picture
    SDL_SetRenderDrawColor(S.renderer, 0, 0, 0, 255);
    SDL_RenderClear(S.renderer);
  }
  SDL_RenderCopy(S.renderer, S.texture, nullptr, &dst);
  SDL_RenderPresent(S.renderer);
}

void apply_cursor() {
  if (S.want_cursor != S.shown_cursor) {
    SDL_ShowCursor(S.want_cursor ? SDL_ENABLE : SDL_DISABLE);
    S.shown_cursor = S.want_cursor;
  }
}

void s_present(const uint8_t* fb, const gfx::Rgb* pal) {
  if (!S.texture) return;
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i) lut[i] = 0xFF000000u | pal[i].r << 16 | pal[i].g << 8 | pal[i].b;   // XRGB
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(S.texture, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < SCREEN_H; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    const uint8_t* src = fb + y * SCREEN_W;
    for (int x = 0; x < SCREEN_W; ++x) row[x] = lut[src[x] & 15];
  }
  SDL_UnlockTexture(S.texture);
  redraw();
  apply_cursor();
  if (S.first_frame_pending) {
    S.first_frame_pending = false;
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    std::fprintf(stderr, "first-frame %lld.%09ld\n", static_cast<long long>(ts.tv_sec), ts.tv_nsec);
  }
}

// ---- window manager and full screen ----------------------------------------------

#if defined(NUMBROOK_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// The window that property _NET_SUPPORTING_WM_CHECK of `on` names; 0 if none.
Window wm_check_window(Display* d, Window on, Atom check) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window named = 0;
  if (XGetWindowProperty(d, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
      data && type == XA_WINDOW && format == 32 && count == 1)
    named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return named;
}
#endif

// Whether a window manager looks after the window.  On X11 one runs when the
// root window names a window that names itself (the manager's own check);
// other systems always have one.  Without a manager there is no title bar,
// and full screen is made by hand (asking for it would be asking no one).
bool window_manager_running() {
#if defined(NUMBROOK_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!S.window || !SDL_GetWindowWMInfo(S.window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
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

// The display the window is on: all of it, and the part panels leave free.
void display_area(SDL_Rect& bounds, SDL_Rect& usable) {
  int index = S.window ? SDL_GetWindowDisplayIndex(S.window) : 0;
  if (index < 0) index = 0;
  if (SDL_GetDisplayBounds(index, &bounds) != 0) bounds = SDL_Rect{0, 0, 4 * SCREEN_H / 3, SCREEN_H};
  if (SDL_GetDisplayUsableBounds(index, &usable) != 0) usable = bounds;
}

void set_fullscreen(bool on) {
  if (!S.window) return;
  if (on && !S.fullscreen && !window_manager_running()) {
    // By hand: the window itself covers the display; the old place is kept.
    SDL_GetWindowPosition(S.window, &S.windowed.x, &S.windowed.y);
    SDL_GetWindowSize(S.window, &S.windowed.w, &S.windowed.h);
    SDL_Rect bounds, usable;
    display_area(bounds, usable);
    SDL_SetWindowPosition(S.window, bounds.x, bounds.y);
    SDL_SetWindowSize(S.window, bounds.w, bounds.h);
    SDL_RaiseWindow(S.window);
    S.own_fullscreen = true;
  } else if (!on && S.own_fullscreen) {
    SDL_SetWindowSize(S.window, S.windowed.w, S.windowed.h);
    SDL_SetWindowPosition(S.window, S.windowed.x, S.windowed.y);
    S.own_fullscreen = false;
  } else if (on != S.fullscreen) {
    SDL_SetWindowFullscreen(S.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  S.fullscreen = on;
  redraw();
}

void toggle_fullscreen() { set_fullscreen(!S.fullscreen); }

// ---- input ------------------------------------------------------------------------

// Window coordinates -> screen pixel, through the rectangle the picture fills.
void to_picture(int wx, int wy, int& x, int& y) {
  int w = 1, h = 1;
  if (S.window) SDL_GetWindowSize(S.window, &w, &h);
  const SDL_Rect r = fit(w, h);
  x = r.w > 0 ? static_cast<int>(static_cast<int64_t>(wx - r.x) * SCREEN_W / r.w) : 0;
  y = r.h > 0 ? static_cast<int>(static_cast<int64_t>(wy - r.y) * SCREEN_H / r.h) : 0;
  x = x < 0 ? 0 : x > SCREEN_W - 1 ? SCREEN_W - 1 : x;
  y = y < 0 ? 0 : y > SCREEN_H - 1 ? SCREEN_H - 1 : y;
}

void send_mouse(unsigned cond, int x, int y) {
  deliver_mouse(cond, S.buttons, x, y, static_cast<int>(S.mickeys_x), static_cast<int>(S.mickeys_y));
}

void flush_motion() {
  if (!S.motion_pending) return;
  S.motion_pending = false;
  send_mouse(1, S.motion_x, S.motion_y);
}

void on_motion(const SDL_MouseMotionEvent& m) {
  int w = 1, h = 1;
  if (S.window) SDL_GetWindowSize(S.window, &w, &h);
  const SDL_Rect r = fit(w, h);
  if (r.w > 0 && r.h > 0) {
    S.mickeys_x += m.xrel * 8.0 * SCREEN_W / r.w;
    S.mickeys_y += m.yrel * 8.0 * SCREEN_H / r.h;
  }
  int x, y;
  to_picture(m.x, m.y, x, y);
  if (x == S.last_x && y == S.last_y) return;
  S.last_x = x;
  S.last_y = y;
  S.motion_pending = true;
  S.motion_x = x;
  S.motion_y = y;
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
  S.last_x = x;
  S.last_y = y;
  if (b.type == SDL_MOUSEBUTTONDOWN)
    S.buttons |= bit;
  else
    S.buttons &= ~bit;
  send_mouse(b.type == SDL_MOUSEBUTTONDOWN ? down : up, x, y);
}

void extended(int scan) {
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
        extended(15);
      else
        deliver_key(9);
      return;
    case SDLK_BACKSPACE: deliver_key(8); return;
    case SDLK_UP: extended(72); return;
    case SDLK_DOWN: extended(80); return;
    case SDLK_LEFT: extended(75); return;
    case SDLK_RIGHT: extended(77); return;
    case SDLK_HOME: extended(71); return;
    case SDLK_END: extended(79); return;
    case SDLK_PAGEUP: extended(73); return;
    case SDLK_PAGEDOWN: extended(81); return;
    case SDLK_INSERT: extended(82); return;
    case SDLK_DELETE: extended(83); return;
    case SDLK_F12: extended(134); return;
    default: break;
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    extended(59 + static_cast<int>(sym - SDLK_F1));
    return;
  }
  if (!numlock) {   // the keypad's navigation keys (with Num Lock, its digits come as text)
    static const struct { SDL_Keycode sym; int scan; } KP[] = {
        {SDLK_KP_8, 72}, {SDLK_KP_2, 80}, {SDLK_KP_4, 75}, {SDLK_KP_6, 77}, {SDLK_KP_7, 71},
        {SDLK_KP_1, 79}, {SDLK_KP_9, 73}, {SDLK_KP_3, 81}, {SDLK_KP_0, 82}, {SDLK_KP_PERIOD, 83}};
    for (const auto& kp : KP)
      if (sym == kp.sym) extended(kp.scan);
  }
}

void on_text(const char* text) {
  for (const char* p = text; *p; ++p)
    if (*p >= 32 && *p <= 126) deliver_key(*p);
}

void handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: deliver_quit();
    case SDL_KEYDOWN: on_key(e.key); break;
    case SDL_TEXTINPUT: on_text(e.text.text); break;
    case SDL_MOUSEMOTION: on_motion(e.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: on_button(e.button); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) redraw();
      break;
    default: break;
  }
}

void s_wait(WaitKind, int64_t deadline) {
  apply_cursor();
  audio_idle_check();
  SDL_Event e;
  bool any = false;
  while (SDL_PollEvent(&e)) {
    handle(e);
    any = true;
  }
  if (!any) {
    const int64_t left = deadline - s_now();
    if (left > 0 && SDL_WaitEventTimeout(&e, static_cast<int>((left + 999) / 1000))) {
      handle(e);
      while (SDL_PollEvent(&e)) handle(e);
    }
  }
  flush_motion();
}

long s_seconds() { return static_cast<long>(std::time(nullptr)); }

void s_cursor(bool visible) { S.want_cursor = visible; }

void destroy_window() {
  if (S.texture) SDL_DestroyTexture(S.texture);
  if (S.renderer) SDL_DestroyRenderer(S.renderer);
  if (S.window) SDL_DestroyWindow(S.window);
  S.texture = nullptr;
  S.renderer = nullptr;
  S.window = nullptr;
}

// The largest whole multiple of 350 lines, at 4:3, that fits `width` x `height`.
SDL_Rect fitting_window(int width, int height) {
  int k = std::min(height / SCREEN_H, width * 3 / (SCREEN_H * 4));
  if (k < 1) k = 1;
  const int h = k * SCREEN_H, w = (h * 4 + 2) / 3;
  return SDL_Rect{0, 0, w, h};
}

void set_window_icon() {
  if (S.icon.empty()) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(S.icon.data(), WINDOW_ICON_SIZE, WINDOW_ICON_SIZE, 32,
                                                         WINDOW_ICON_SIZE * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(S.window, icon);
  SDL_FreeSurface(icon);
}

bool create_window(std::string& error) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  S.window = SDL_CreateWindow("Numbrook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 4 * SCREEN_H / 3, SCREEN_H,
                              flags);
  if (S.window) S.renderer = SDL_CreateRenderer(S.window, -1, 0);
  // Opaque XRGB, the usual format of the window surface: the software
  // renderer then scales without converting or blending.
  if (S.renderer)
    S.texture = SDL_CreateTexture(S.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, SCREEN_W, SCREEN_H);
  if (S.texture) SDL_SetTextureBlendMode(S.texture, SDL_BLENDMODE_NONE);
  if (!S.texture) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    destroy_window();
    return false;
  }
  set_window_icon();

  // The first size: the window with its title bar and frame fits the part of
  // the desktop the panels leave free, centred there.
  SDL_Rect bounds, usable;
  display_area(bounds, usable);
  const bool managed = window_manager_running();
  const int title = managed ? TITLE_BAR_ALLOWANCE : 0;
  SDL_Rect r = fitting_window(usable.w, usable.h - title);
  r.x = usable.x + (usable.w - r.w) / 2;
  r.y = usable.y + title + (usable.h - title - r.h) / 2;
  SDL_SetWindowSize(S.window, r.w, r.h);
  SDL_SetWindowPosition(S.window, r.x, r.y);
  S.windowed = r;
  const bool start_fullscreen = S.fullscreen;
  S.fullscreen = false;
  if (start_fullscreen) set_fullscreen(true);
  SDL_ShowWindow(S.window);
  if (managed && !start_fullscreen) {
    // The real frame, once the manager has put one around the window: if it
    // is taller than allowed for, the window takes the next size down.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(S.window, &top, &left, &bottom, &right) == 0 && r.h + top + bottom > usable.h) {
      const SDL_Rect smaller = fitting_window(usable.w - left - right, usable.h - top - bottom);
      SDL_SetWindowSize(S.window, smaller.w, smaller.h);
      SDL_SetWindowPosition(S.window, usable.x + left + (usable.w - left - right - smaller.w) / 2,
                            usable.y + top + (usable.h - top - bottom - smaller.h) / 2);
    }
  }
  S.want_cursor = false;   // hidden until the program shows it (applied at the next present or wait)
  return true;
}

void s_mode(int mode) {
  if (mode == 3) {
    destroy_window();
  } else if (!S.window) {
    std::string error;
    if (!create_window(error)) {
      std::fprintf(stderr, "numbrook: %s\n", error.c_str());
      finish(1);
    }
  }
}

void s_finish(int) {
  close_audio();
  destroy_window();
  SDL_Quit();
}

const Backend SDL_BACKEND = {s_present, s_wait, s_tone, s_now, s_seconds, s_cursor, s_mode, s_finish};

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
  {
    const QuietStderr quiet;
    started = SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  if (!started) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // Only a driver asked for by name may draw where no one sees it.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  if ((!asked || !*asked) && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    error = "cannot open a window: " + no_display_reason();
    SDL_Quit();
    return nullptr;
  }
  S = Sdl{};
  S.mute = opts.mute;
  S.fullscreen = opts.fullscreen;
  S.icon = icon_rgba(WINDOW_ICON_SIZE);   // drawn before the program draws anything
  const char* bench = std::getenv("NUMBROOK_BENCH_FIRST_FRAME");
  S.first_frame_pending = bench && std::strcmp(bench, "1") == 0;
  if (!create_window(error)) {
    SDL_Quit();
    return nullptr;
  }
  return &SDL_BACKEND;
}

}  // namespace plat
