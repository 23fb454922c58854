// The narrow interface between the console services and a backend (the SDL
// window, the headless script runner, the browser page, or a fake one in the
// tests).  A backend is a table of plain functions; the console picks one at
// start-up.
#pragma once
#include <cstdint>
#include <string>

#include "platform/console.h"
#include "platform/graphics.h"

namespace plat {

// Why the console waits.  Pause: until the deadline, pumping events.
// Animation: the same, in a pause that a key or a click cuts short
// (plat::animation_delay; headless: a `during` token applies there).  The
// others are waits for input (headless: each applies the next script token).
enum class WaitKind { Pause, Key, Poll, Mouse, Animation };

struct Backend {
  // Shows the framebuffer (kScreenWidth x kScreenHeight palette indices).
  void (*present)(const uint8_t* framebuffer, const gfx::Rgb* palette);
  // Delivers pending events; if there were none, waits until one arrives or
  // the clock reaches `deadline_us`.  May return early: callers loop.
  void (*wait_for)(WaitKind kind, int64_t deadline_us);
  void (*tone)(unsigned hz);            // 0: silence
  int64_t (*now_us)();                  // monotonic clock in microseconds
  long (*clock_seconds)();              // calendar seconds, for seeding
  void (*set_cursor_visible)(bool visible);
  void (*set_video_mode)(int mode);     // 16 graphics, 3 text (closes the window)
  void (*finish)(int status);           // releases everything before the exit
};

// The backends deliver input through these (console.cpp).
void deliver_key(int byte);
void deliver_mouse(unsigned cond, unsigned buttons, int x, int y, int xmickeys, int ymickeys);
[[noreturn]] void deliver_quit();    // the window was closed: end the run with status 0

// Opening a backend: nullptr with a reason in `error` on failure.
const Backend* open_sdl_backend(const Options& opts, std::string& error);
const Backend* open_headless_backend(const Options& opts, std::string& error);
const Backend* open_web_backend(const Options& opts, std::string& error);   // the browser build's window

// Installs a backend directly (tests) and empties the console's buffers.
void use_backend(const Backend* backend, const Options& opts);

// Console timing constants.
constexpr int64_t kFrameUs = 16667;         // present at most ~60 times a second
constexpr int64_t kTimelineSlackUs = 50000; // behind by more: pauses restart from now
constexpr int64_t kIdleWaitUs = 1000000;    // safety timeout of input waits (an event ends them at once)

}  // namespace plat
