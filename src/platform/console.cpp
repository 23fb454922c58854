// Console services on top of a backend: the key buffer, pauses that keep
// their deadlines, the speaker, the random generator, the command line.
#include "platform/console.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>

#include "platform/backend.h"
#include "platform/graphics.h"

namespace plat {
namespace {

// Used until start() picks a real backend (and by unit tests of other
// layers): a silent virtual clock with no input source.
int64_t inert_clock = 0;
void inert_present(const uint8_t*, const gfx::Rgb*) {}
void inert_wait(WaitKind kind, int64_t deadline) {
  if (kind != WaitKind::Pause) {
    std::fprintf(stderr, "numbrook: waiting for input before the console was started\n");
    std::abort();
  }
  if (deadline > inert_clock) inert_clock = deadline;
}
void inert_tone(unsigned) {}
int64_t inert_now() { return inert_clock; }
long inert_seconds() { return 1000000000L + static_cast<long>(inert_clock / 1000000); }
void inert_cursor(bool) {}
void inert_mode(int) {}
void inert_finish(int) {}
const Backend INERT = {inert_present, inert_wait,  inert_tone, inert_now,
                       inert_seconds, inert_cursor, inert_mode, inert_finish};

const Backend* B = &INERT;
Options OPT;
bool started = false;
std::deque<uint8_t> KEYS;
MouseSink SINK = nullptr;

bool dirty = false;                  // framebuffer changed since the last present
int64_t last_present = -(1LL << 40);
bool timeline_valid = false;
int64_t timeline = 0;                // where consecutive pauses have brought us
int empty_kbhits = 0;                // consecutive kbhit calls that found nothing
bool finishing = false;

void present_now() {
  dirty = false;
  B->present(gfx::framebuffer(), gfx::palette());
  last_present = B->now_us();
}

// Presents when the picture changed; with `limited`, not more often than ~60/s.
void present_if_dirty(bool limited) {
  if (gfx::take_dirty()) dirty = true;
  if (dirty && (!limited || B->now_us() - last_present >= FRAME_US)) present_now();
}

// A wait for input: show the picture, then block until something arrives.
void input_wait(WaitKind kind) {
  empty_kbhits = 0;
  present_if_dirty(false);
  B->wait(kind, B->now_us() + IDLE_WAIT_US);
}

// Sleeps in the event wait until `deadline`, presenting at most ~60/s.
void pump_until(int64_t deadline) {
  for (;;) {
    present_if_dirty(true);
    const int64_t now = B->now_us();
    if (now >= deadline) return;
    int64_t until = deadline;
    if (dirty && last_present + FRAME_US < until) until = last_present + FRAME_US;
    B->wait(WaitKind::Pause, until);
  }
}

// 15-bit generator: PCG (64-bit state, 32-bit output), top 15 bits used.
uint64_t rng_state = 0x853c49e6748fea9bULL;
const uint64_t RNG_INC = 0xda3e39cb94b95bdbULL;
uint32_t pcg32() {
  const uint64_t old = rng_state;
  rng_state = old * 6364136223846793005ULL + RNG_INC;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

const char* USAGE =
    "Usage: numbrook [--keyboard] [--fullscreen] [--mute] [--seed N]\n"
    "       numbrook --headless --script FILE [--trace FILE] [--screenshot FILE] [--seed N] [--keyboard]\n"
    "\n"
    "  --keyboard         run without the mouse (keyboard only)\n"
    "  --fullscreen       start in full screen (F11 or Alt+Enter toggles it)\n"
    "  --mute             silence the speaker\n"
    "  --seed N           seed the random numbers with N instead of the clock\n"
    "  --headless         run without a window, driven by a script, on a virtual clock\n"
    "  --script FILE      the script of input tokens for --headless\n"
    "  --trace FILE       write the trace of texts, tones and inputs (- for stdout)\n"
    "  --screenshot FILE  write a PNG of the final screen\n"
    "  --help, --version  print this text or the version and exit\n";

int bad_option(const std::string& what) {
  std::fprintf(stderr, "numbrook: %s (try --help)\n", what.c_str());
  return 2;
}

}  // namespace

// ---- the backends' side ------------------------------------------------------

void deliver_key(int byte) { KEYS.push_back(static_cast<uint8_t>(byte)); }

void deliver_mouse(unsigned cond, unsigned buttons, int x, int y, int xm, int ym) {
  if (SINK && mouse_present()) SINK(cond, buttons, x, y, xm, ym);
}

void deliver_quit() { finish(0); }

void use_backend(const Backend* backend, const Options& opts) {
  B = backend ? backend : &INERT;
  OPT = opts;
  started = backend != nullptr;
  KEYS.clear();
  dirty = false;
  last_present = -(1LL << 40);
  timeline_valid = false;
  empty_kbhits = 0;
}

// ---- start-up and end ----------------------------------------------------------

int parse_options(int argc, char** argv, Options& out) {
  out = Options{};
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i], value;
    bool has_value = false;
    if (arg.rfind("--", 0) == 0) {
      const size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
        has_value = true;
      }
    }
    auto take_value = [&](std::string& dst) {
      if (!has_value) {
        if (i + 1 >= argc) return false;
        value = argv[++i];
      }
      dst = value;
      return !dst.empty();
    };
    auto flag = [&](bool& dst) {
      dst = true;
      return !has_value;
    };
    bool ok = true;
    if (arg == "--help") {
      std::fputs(USAGE, stdout);
      return 0;
    } else if (arg == "--version") {
      std::puts("numbrook 4.0");
      return 0;
    } else if (arg == "--keyboard") {
      ok = flag(out.keyboard_only);
    } else if (arg == "--fullscreen") {
      ok = flag(out.fullscreen);
    } else if (arg == "--mute") {
      ok = flag(out.mute);
    } else if (arg == "--headless") {
      ok = flag(out.headless);
    } else if (arg == "--seed") {
      std::string s;
      if (!take_value(s)) return bad_option("--seed needs a number");
      char* end = nullptr;
      errno = 0;
      const unsigned long long v = std::strtoull(s.c_str(), &end, 10);
      if (*end != '\0' || s[0] == '-' || errno != 0 || v > 0xFFFFFFFFULL)
        return bad_option("--seed needs a whole number from 0 to 4294967295, not '" + s + "'");
      out.has_seed = true;
      out.seed = static_cast<unsigned>(v);
    } else if (arg == "--script") {
      if (!take_value(out.script_path)) return bad_option("--script needs a file name");
    } else if (arg == "--trace") {
      if (!take_value(out.trace_path)) return bad_option("--trace needs a file name");
    } else if (arg == "--screenshot") {
      if (!take_value(out.screenshot_path)) return bad_option("--screenshot needs a file name");
    } else {
      return bad_option("unknown option '" + std::string(argv[i]) + "'");
    }
    if (!ok) return bad_option(arg + " takes no value");
  }
  if (!out.headless) {
    if (!out.script_path.empty()) return bad_option("--script needs --headless");
    if (!out.trace_path.empty()) return bad_option("--trace needs --headless");
    if (!out.screenshot_path.empty()) return bad_option("--screenshot needs --headless");
  } else if (out.script_path.empty()) {
    return bad_option("--headless needs --script FILE");
  }
  return -1;
}

bool start(const Options& opts) {
  std::string error;
#ifdef __EMSCRIPTEN__
  const Backend* b = opts.headless ? open_headless_backend(opts, error) : open_web_backend(opts, error);
#else
  const Backend* b = opts.headless ? open_headless_backend(opts, error) : open_sdl_backend(opts, error);
#endif
  if (!b) {
    std::fprintf(stderr, "numbrook: %s\n", error.c_str());
    return false;
  }
  use_backend(b, opts);
  return true;
}

void finish(int status) {
  if (!finishing) {
    finishing = true;
    B->finish(status);
  }
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(status);
}

bool seeded_by_option(unsigned* seed) {
  if (!OPT.has_seed) return false;
  if (seed) *seed = OPT.seed;
  return true;
}

// ---- mouse hardware and video ------------------------------------------------------

bool mouse_present() { return started && !OPT.keyboard_only; }
void set_mouse_sink(MouseSink sink) { SINK = sink; }
void set_cursor_visible(bool visible) { B->set_cursor_visible(visible && mouse_present()); }
void idle_wait() { input_wait(WaitKind::Mouse); }
void set_video_mode(int mode) { B->set_video_mode(mode); }

}  // namespace plat

// ---- keyboard ---------------------------------------------------------------------

int getch() {
  while (plat::KEYS.empty()) plat::input_wait(plat::WaitKind::Key);
  const int c = plat::KEYS.front();
  plat::KEYS.pop_front();
  return c;
}

int peek_key() { return plat::KEYS.empty() ? -1 : plat::KEYS.front(); }

int kbhit() {
  using namespace plat;
  if (!KEYS.empty()) return 1;
  // A wait for input: show what changed, take what arrived.  Back-to-back
  // empty polls sleep a millisecond each so that a polling loop does not spin.
  present_if_dirty(true);
  const int64_t now = B->now_us();
  B->wait(WaitKind::Poll, empty_kbhits++ > 0 ? now + 1000 : now);
  return KEYS.empty() ? 0 : 1;
}

// ---- speaker and pauses -----------------------------------------------------------

void sound(unsigned hz) { plat::B->tone(hz); }
void nosound() { plat::B->tone(0); }

void delay(unsigned ms) {
  using namespace plat;
  empty_kbhits = 0;
  const int64_t now = B->now_us();
  if (!timeline_valid || timeline < now - TIMELINE_SLACK_US) timeline = now;
  timeline_valid = true;
  timeline += static_cast<int64_t>(ms) * 1000;
  pump_until(timeline);
}

// ---- numbers and clock ---------------------------------------------------------------

int rand15() { return static_cast<int>(plat::pcg32() >> 17); }

void srand15(unsigned seed) {
  plat::rng_state = 0;
  plat::pcg32();
  plat::rng_state += 0x853c49e6748fea9bULL ^ (static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ULL);
  plat::pcg32();
}

int random(int n) { return static_cast<int>(static_cast<long long>(rand15()) * n / 32768); }

long clock_seconds() { return plat::B->clock_seconds(); }
