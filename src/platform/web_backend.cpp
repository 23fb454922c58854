// The browser backend (WebAssembly, built by ./web.sh with Emscripten): the
// picture on a 640 x 350 canvas, keys and mouse events from the page, the
// speaker as a WebAudio square wave.  The page's side lives in web/glue.js;
// this file calls it through the small Module.nb* interface below.  Blocking
// waits (getch, the mouse waits, delay) suspend the program with Asyncify and
// hand the browser back its event loop until an event or the deadline.
// For the browser tests the page can run the program on a fast clock
// (index.html?fastclock, taken by web/glue.js): pauses pass at once on a
// virtual clock, as in headless runs, and waits for input stay as they are.
// Compiled only by Emscripten: the desktop build sees an empty file.
#ifdef __EMSCRIPTEN__
#include <cstdio>
#include <ctime>

#include <emscripten.h>

#include "platform/backend.h"
#include "platform/png_writer.h"

namespace plat {
namespace {

// A browser timer sleeps at least about this long, however short the
// request: a pause that is due sooner is not slept but counted as done.
constexpr int64_t kTimerFloorUs = 4000;
// A run of pauses that never sleep (heavy drawing) still hands the browser
// its event loop this often, so that frames appear and input arrives.
constexpr int64_t kYieldEveryUs = 50000;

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
EM_JS(int, nb_fast_clock, (), { return Module.nbFastClock ? 1 : 0; });
// Whether the program now reads keys (getch), for a touch screen's keyboard.
EM_JS(void, nb_reading_keys, (int reading), { Module.nbReadingKeys(reading); });
// The run has ended with `status` (0: Quit): a learning platform's session
// is finished (web/lms.js).
EM_JS(void, nb_finished, (int status), { Module.nbFinished(status); });

// What the program is doing, for the page (web/glue.js has the same list).
enum State { kBusy = 0, kPausing = 1, kWaitingInput = 2, kEnded = 3 };

struct Web {
  bool mute = false;
  int64_t lead = 0;          // pauses counted as done ahead of the real clock (see web_now)
  bool fast_clock = false;   // the tests' fast clock: pauses do not sleep
  int64_t fast_now = 0;      // the fast clock, where the pauses have brought it
  const uint8_t* unshown = nullptr;   // on the fast clock: a frame not yet handed to the page
  const gfx::Rgb* unshown_palette = nullptr;
  int64_t last_yield = 0;
  unsigned tone_hz = 0;
  int64_t tone_start = 0;
  uint8_t rgba[gfx::kScreenWidth * gfx::kScreenHeight * 4];
};
// The page's canvas, clock and sound: opened at start-up, kept for the run.
Web web;

int64_t real_now() { return static_cast<int64_t>(emscripten_get_now() * 1000.0); }

// The clock never runs behind a pause that was counted as done without a
// sleep; it leads the real clock by less than one timer floor, and the next
// pause that sleeps makes up for it.
int64_t web_now() {
  if (web.fast_clock) return web.fast_now;
  const int64_t real = real_now();
  return real > web.lead ? real : web.lead;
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

void show(const uint8_t* fb, const gfx::Rgb* pal) {
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i)   // RGBA bytes in memory order (little-endian words)
    lut[i] = 0xFF000000u | static_cast<uint32_t>(pal[i].b) << 16 | static_cast<uint32_t>(pal[i].g) << 8 | pal[i].r;
  uint32_t* out = reinterpret_cast<uint32_t*>(web.rgba);
  for (int i = 0; i < gfx::kScreenWidth * gfx::kScreenHeight; ++i) out[i] = lut[fb[i] & 15];
  nb_present(web.rgba);
}

void show_unshown() {
  if (!web.unshown) return;
  show(web.unshown, web.unshown_palette);
  web.unshown = nullptr;
}

void sleep_ms(double ms) {
  show_unshown();
  nb_sleep(ms);
  web.last_yield = real_now();
}

void web_wait(WaitKind kind, int64_t deadline) {
  const int64_t real = real_now();
  const bool pause = kind == WaitKind::Pause || kind == WaitKind::Animation;
  if (kind == WaitKind::Key || kind == WaitKind::Mouse) {
    // Idle: no timer at all; the next event ends the wait.
    nb_reading_keys(kind == WaitKind::Key ? 1 : 0);
    nb_state(kWaitingInput);
    sleep_ms(-1);
  } else if (web.fast_clock) {
    // Pauses and polls pass at once; the browser still gets its event loop
    // at each poll and at least every kYieldEveryUs of real time.
    nb_state(pause ? kPausing : kWaitingInput);
    if (deadline > web.fast_now) web.fast_now = deadline;
    if (real - web.last_yield >= kYieldEveryUs || kind == WaitKind::Poll) sleep_ms(0);
  } else {
    const int64_t ahead = deadline - real;
    nb_state(pause ? kPausing : kWaitingInput);
    if (ahead >= kTimerFloorUs) {
      sleep_ms(ahead / 1000.0);
    } else {
      if (pause && deadline > web.lead) web.lead = deadline;
      if (real - web.last_yield >= kYieldEveryUs || kind == WaitKind::Poll) sleep_ms(0);
    }
  }
  nb_state(kBusy);
  deliver_events();
}

// On the fast clock the console presents every frame of its clock, far more
// than the page can show: the last one is shown when the browser next gets
// its event loop.
void web_present(const uint8_t* fb, const gfx::Rgb* pal) {
  if (web.fast_clock) {
    web.unshown = fb;
    web.unshown_palette = pal;
  } else {
    show(fb, pal);
  }
}

// A tone that ends lasts as long as it did on the program's clock, however
// late the browser gets to play it (the same rule as the desktop's audio);
// on the fast clock, as long as it really sounded.
void web_tone(unsigned hz) {
  if (web.mute) return;
  const int64_t now = web.fast_clock ? real_now() : web_now();
  const double last_ms = web.tone_hz ? (now - web.tone_start) / 1000.0 : 0;
  web.tone_hz = hz;
  web.tone_start = now;
  nb_tone(hz, last_ms);
}

long web_seconds() { return static_cast<long>(std::time(nullptr)); }
void web_cursor(bool visible) { nb_cursor(visible ? 1 : 0); }
void web_mode(int mode) { nb_screen(mode == 3 ? 0 : 1); }

void web_finish(int status) {
  show_unshown();
  if (web.tone_hz) web_tone(0);
  nb_finished(status);
  nb_state(kEnded);
}

const Backend kWebBackend = {web_present, web_wait, web_tone, web_now, web_seconds, web_cursor, web_mode, web_finish};

}  // namespace

const Backend* open_web_backend(const Options& opts, std::string&) {
  web.mute = opts.mute;
  web.lead = 0;
  web.fast_clock = nb_fast_clock() != 0;
  web.fast_now = real_now();
  web.unshown = nullptr;
  web.last_yield = real_now();
  nb_open(opts.mute ? 1 : 0, opts.fullscreen ? 1 : 0);
  return &kWebBackend;
}

}  // namespace plat
#endif
