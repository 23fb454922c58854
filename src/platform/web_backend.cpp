// The browser backend (WebAssembly, built by ./web.sh with Emscripten): the
// picture on a 640 x 350 canvas, keys and mouse events from the page, the
// speaker as a WebAudio square wave.  The page's side lives in web/glue.js;
// this file calls it through the small Module.nb* interface below.  Blocking
// waits (getch, the mouse waits, delay) suspend the program with Asyncify and
// hand the browser back its event loop until an event or the deadline.
// Compiled only by Emscripten: the desktop build sees an empty file.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>
#include <ctime>

#include "platform/backend.h"
#include "platform/png_writer.h"

namespace plat {
namespace {

// A browser timer sleeps at least about this long, however short the
// request: a pause that is due sooner is not slept but counted as done.
constexpr int64_t TIMER_FLOOR_US = 4000;
// A run of pauses that never sleep (heavy drawing) still hands the browser
// its event loop this often, so that frames appear and input arrives.
constexpr int64_t YIELD_EVERY_US = 50000;

// ---- the page's side (web/glue.js) ---------------------------------------------------

// Sleeps until an event is queued or `ms` milliseconds have passed (ms < 0:
// until an event, without a timer).  A queued event returns at once.
EM_ASYNC_JS(void, nb_sleep, (double ms), { await Module.nbSleep(ms); });
// The next queued event into out[0..6]; false when there is none.  out[0]:
// 1 key byte (out[1]); 2 mouse (cond, buttons, x, y, xmickeys, ymickeys).
EM_JS(int, nb_next_event, (int* out), { return Module.nbNextEvent(out >> 2); });
EM_JS(void, nb_present, (const uint8_t* rgba), { Module.nbPresent(rgba); });
EM_JS(void, nb_tone, (double hz, double last_ms), { Module.nbTone(hz, last_ms); });
EM_JS(void, nb_cursor, (int visible), { Module.nbCursor(visible); });
EM_JS(void, nb_screen, (int shown), { Module.nbScreen(shown); });
EM_JS(void, nb_state, (int state), { Module.nbState(state); });
EM_JS(void, nb_open, (int mute, int fullscreen), { Module.nbOpen(mute, fullscreen); });

// What the program is doing, for the page (web/glue.js has the same list).
enum State { BUSY = 0, PAUSING = 1, WAITING_INPUT = 2, ENDED = 3 };

struct Web {
  bool mute = false;
  int64_t lead = 0;          // pauses counted as done ahead of the real clock (see w_now)
  int64_t last_yield = 0;
  unsigned tone_hz = 0;
  int64_t tone_start = 0;
  uint8_t rgba[gfx::SCREEN_W * gfx::SCREEN_H * 4];
};
Web W;

int64_t real_now() { return static_cast<int64_t>(emscripten_get_now() * 1000.0); }

// The clock never runs behind a pause that was counted as done without a
// sleep; it leads the real clock by less than one timer floor, and the next
// pause that sleeps makes up for it.
int64_t w_now() {
  const int64_t real = real_now();
  return real > W.lead ? real : W.lead;
}

void deliver_events() {
  int e[7];
  while (nb_next_event(e)) {
    if (e[0] == 1)
      deliver_key(e[1]);
    else
      deliver_mouse(static_cast<unsigned>(e[1]), static_cast<unsigned>(e[2]), e[3], e[4], e[5], e[6]);
  }
}

void sleep_ms(double ms) {
  nb_sleep(ms);
  W.last_yield = real_now();
}

void w_wait(WaitKind kind, int64_t deadline) {
  const int64_t real = real_now();
  if (kind == WaitKind::Key || kind == WaitKind::Mouse) {
    // Idle: no timer at all; the next event ends the wait.
    nb_state(WAITING_INPUT);
    sleep_ms(-1);
  } else {
    const int64_t ahead = deadline - real;
    nb_state(kind == WaitKind::Pause ? PAUSING : WAITING_INPUT);
    if (ahead >= TIMER_FLOOR_US) {
      sleep_ms(ahead / 1000.0);
    } else {
      if (kind == WaitKind::Pause && deadline > W.lead) W.lead = deadline;
      if (real - W.last_yield >= YIELD_EVERY_US || kind == WaitKind::Poll) sleep_ms(0);
    }
  }
  nb_state(BUSY);
  deliver_events();
}

void w_present(const uint8_t* fb, const gfx::Rgb* pal) {
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i)   // RGBA bytes in memory order (little-endian words)
    lut[i] = 0xFF000000u | static_cast<uint32_t>(pal[i].b) << 16 | static_cast<uint32_t>(pal[i].g) << 8 | pal[i].r;
  uint32_t* out = reinterpret_cast<uint32_t*>(W.rgba);
  for (int i = 0; i < gfx::SCREEN_W * gfx::SCREEN_H; ++i) out[i] = lut[fb[i] & 15];
  nb_present(W.rgba);
}

// A tone that ends lasts as long as it did on the program's clock, however
// late the browser gets to play it (the same rule as the desktop's audio).
void w_tone(unsigned hz) {
  if (W.mute) return;
  const int64_t now = w_now();
  const double last_ms = W.tone_hz ? (now - W.tone_start) / 1000.0 : 0;
  W.tone_hz = hz;
  W.tone_start = now;
  nb_tone(hz, last_ms);
}

long w_seconds() { return static_cast<long>(std::time(nullptr)); }
void w_cursor(bool visible) { nb_cursor(visible ? 1 : 0); }
void w_mode(int mode) { nb_screen(mode == 3 ? 0 : 1); }

void w_finish(int) {
  if (W.tone_hz) w_tone(0);
  nb_state(ENDED);
}

const Backend WEB_BACKEND = {w_present, w_wait, w_tone, w_now, w_seconds, w_cursor, w_mode, w_finish};

}  // namespace

const Backend* open_web_backend(const Options& opts, std::string&) {
  W.mute = opts.mute;
  W.lead = 0;
  W.last_yield = real_now();
  nb_open(opts.mute ? 1 : 0, opts.fullscreen ? 1 : 0);
  return &WEB_BACKEND;
}

}  // namespace plat
#endif
