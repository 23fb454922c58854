// Console services on top of a backend: the key buffer, pauses that keep
// their deadlines, the speaker, the random generator, the command line.
#include "platform/console.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/settings.h"

using namespace gfx;

namespace plat {

namespace {

// Used until start() picks a real backend (and by unit tests of other
// layers): a silent virtual clock with no input source.
int64_t inert_clock = 0;
void inert_present(const uint8_t*, const gfx::Rgb*) {}
void inert_wait(WaitKind kind, int64_t deadline) {
  if (kind != WaitKind::Pause && kind != WaitKind::Animation) {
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
const Backend kInertBackend = {inert_present, inert_wait,  inert_tone, inert_now,
                       inert_seconds, inert_cursor, inert_mode, inert_finish};

// The backend chosen at start-up, the options it was started with, and
// whether it has been started: they hold for the whole run.
const Backend* active_backend = &kInertBackend;
Options run_options;
bool started = false;
// The key buffer holds keystrokes, as a PC's keyboard buffer did: at most
// kKeyBufferStrokes of them, the rest dropped.  An extended key is one
// keystroke that getch hands out as two bytes (0, then its scan code).
struct Keystroke {
  uint8_t byte;   // the character; 0 for an extended key
  uint8_t scan;   // an extended key's scan code
};
// The keystrokes typed and not yet read, kept between reads like the PC's
// buffer; the state of an extended key half read; where mouse events go.
std::deque<Keystroke> key_buffer;
int pending_scan_code = -1;        // an extended key's scan code, still to be read
bool awaiting_scan_code = false;  // deliver_key had the 0 of an extended key, its scan code comes next
bool extended_key_dropped = false;
MouseSink mouse_sink = nullptr;
HelpHooks help_hooks;   // installed once by the shell

bool keys_waiting() { return pending_scan_code >= 0 || !key_buffer.empty(); }

// What the program does while the backend delivers input: each wait sets it
// for its length (input delivered outside a wait, as tests do, is taken as
// it comes).  It decides what a key or a button does: a press is kept for
// the mouse sink only in a mouse wait; in an animation pause the first key or
// press cuts the animation short; in a wait for any key a press ends it.
struct Delivery {
  bool in_wait = false;
  WaitKind kind = WaitKind::Pause;
  bool any_key = false;        // the wait is for any key: a click does as well
};
// The wait under way, what the input delivered in it did, and which mouse
// buttons' presses were kept or dropped (their releases follow them): all
// of it spans several waits, from a press to its release or from an
// animation's skip to the next read of input.
Delivery delivery;
bool skipping = false;           // the pupil cut the running animation short
bool clicked = false;            // a click ended a wait for any key
unsigned kept_presses = 0;       // buttons (1 left, 2 right, 4 middle) pressed in a mouse wait
unsigned dropped_presses = 0;    // buttons whose press was dropped: their release goes too

// A key or a press in an animation pause: the first one cuts it short.
// Quirk: A key in an animation is used up
bool takes_skip() {
  if (!delivery.in_wait || delivery.kind != WaitKind::Animation || skipping) return false;
  // A teacher's `animations = normal` keeps every animation whole: the key
  // stays in the buffer for the next prompt, as a key typed ahead does.
  if (!settings().skippable_animations) return false;
  skipping = true;
  return true;
}

// The part of a mouse event the screen showing now may see.
unsigned screen_part(unsigned cond) {
  if (!delivery.in_wait) return cond;
  static const struct { unsigned bit, down, up; } kButtons[] = {{1, 2, 4}, {2, 8, 16}, {4, 32, 64}};
  const bool mouse_wait = delivery.kind == WaitKind::Mouse;
  unsigned kept = cond & 1u;
  for (const auto& b : kButtons) {
    if (cond & b.down) {
      if (mouse_wait) {
        kept_presses |= b.bit;
        kept |= b.down;
      } else {
        dropped_presses |= b.bit;
        if (!takes_skip() && delivery.kind == WaitKind::Key && delivery.any_key) clicked = true;
      }
    }
    if (cond & b.up) {
      if (dropped_presses & b.bit) {
        dropped_presses &= ~b.bit;
      } else {
        kept_presses &= ~b.bit;
        kept |= b.up;
      }
    }
  }
  if (!mouse_wait && kept_presses == 0) kept &= ~1u;   // movement only for a mouse screen or a drag
  return kept;
}

// The backend's wait, with what the program does meanwhile noted.
void backend_wait(WaitKind kind, int64_t deadline) {
  delivery.in_wait = true;
  delivery.kind = kind;
  active_backend->wait_for(kind, deadline);
  delivery.in_wait = false;
}

// The program reads input: an animation cut short is over.
void reading_input() { skipping = false; }

void drop_keys() {
  key_buffer.clear();
  pending_scan_code = -1;
}

bool dirty = false;                  // framebuffer changed since the last present
int64_t last_present = -(1LL << 40);
bool timeline_valid = false;
int64_t timeline = 0;                // where consecutive pauses have brought us
int empty_kbhits = 0;                // consecutive kbhit calls that found nothing
bool finishing = false;

void present_now() {
  dirty = false;
  active_backend->present(gfx::framebuffer(), gfx::palette());
  last_present = active_backend->now_us();
}

// Presents when the picture changed; with `limited`, not more often than ~60/s.
void present_if_dirty(bool limited) {
  if (gfx::take_dirty()) dirty = true;
  if (dirty && (!limited || active_backend->now_us() - last_present >= kFrameUs)) present_now();
}

// F1 as the next key opens the help page (see HelpHooks); with `anywhere`
// (a wait for the mouse, whose keys are dropped) an F1 behind other keys too.
// True when the page was shown and closed.
bool offer_help_key(bool anywhere) {
  if (!help_hooks.open || pending_scan_code >= 0) return false;
  for (auto it = key_buffer.begin(); it != key_buffer.end(); ++it) {
    if (it->byte == 0 && it->scan == kHelpScanCode) {
      const Keystroke f1 = *it;
      const auto at = key_buffer.erase(it) - key_buffer.begin();
      if (help_hooks.open()) return true;
      key_buffer.insert(key_buffer.begin() + at, f1);
      return false;
    }
    if (!anywhere) break;
  }
  return false;
}

void before_input_wait() {
  if (help_hooks.before_wait) help_hooks.before_wait();
}

// A wait for input: show the picture, then block until something arrives.
void input_wait(WaitKind kind) {
  empty_kbhits = 0;
  reading_input();
  before_input_wait();
  present_if_dirty(false);
  backend_wait(kind, active_backend->now_us() + kIdleWaitUs);
}

// Sleeps in the event wait until `deadline`, presenting at most ~60/s.  An
// animation pause (`kind` Animation) ends as soon as the pupil cuts it short.
void pump_until(int64_t deadline, WaitKind kind) {
  for (;;) {
    present_if_dirty(true);
    const int64_t now = active_backend->now_us();
    if (now >= deadline || skipping) return;
    int64_t until = deadline;
    if (dirty && last_present + kFrameUs < until) until = last_present + kFrameUs;
    backend_wait(kind, until);
  }
}

void pause_on_timeline(unsigned ms, WaitKind kind) {
  empty_kbhits = 0;
  const int64_t now = active_backend->now_us();
  if (!timeline_valid || timeline < now - kTimelineSlackUs) timeline = now;
  timeline_valid = true;
  timeline += static_cast<int64_t>(ms) * 1000;
  pump_until(timeline, kind);
  if (skipping) timeline_valid = false;   // the pauses skipped are not made up for
}

// 15-bit generator: PCG (64-bit state, 32-bit output), top 15 bits used.
uint64_t rng_state = 0x853c49e6748fea9bULL;
const uint64_t kRngIncrement = 0xda3e39cb94b95bdbULL;
uint32_t pcg32() {
  const uint64_t old = rng_state;
  rng_state = old * 6364136223846793005ULL + kRngIncrement;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

constexpr const char* kUsage =
    "Usage: numbrook [--keyboard] [--fullscreen] [--mute] [--seed N] [--config FILE] [--launch CODE]\n"
    "                [--pupil NAME] [--no-record] [--items CODES] [--mode MODE] [--sound on|off] [--kiosk] ...\n"
    "       numbrook --headless --script FILE [--trace FILE] [--screenshot FILE] [--shot-size WxH]\n"
    "                [--seed N] [--keyboard] [--pupil NAME]\n"
    "       numbrook --write-icon FILE [--icon-size N]\n"
    "       numbrook --report FILE.html [--pupil NAME]\n"
    "\n"
    "Numbrook is a mathematics tutor for pupils from kindergarten to grade 8.\n"
    "\n"
    "  --keyboard         run without the mouse (keyboard only)\n"
    "  --fullscreen       start in full screen (F11 or Alt+Enter toggles it)\n"
    "  --mute             silence the speaker\n"
    "  --seed N           seed the random numbers with N instead of the clock\n"
    "  --headless         run without a window, driven by a script, on a virtual clock\n"
    "  --script FILE      the script of input tokens for --headless\n"
    "  --trace FILE       write the trace of texts, tones and inputs (- for stdout)\n"
    "  --screenshot FILE  write a PNG of the final screen\n"
    "  --shot-size WxH    scale the screenshots to W x H pixels (640x480: as the window shows them)\n"
    "  --write-icon FILE  write the program's icon (PNG, or SVG for a .svg name) and exit\n"
    "  --icon-size N      the icon's size in pixels, 16 to 512 (default 256)\n"
    "  --pupil NAME       record the answers for NAME (with --report: show only NAME)\n"
    "  --no-record        record nothing\n"
    "  --report FILE      write the pupils' progress as one HTML page and exit\n"
    "  --config FILE      read one more settings file, after the machine's and the user's\n"
    "  --launch CODE      start in the item CODE (2050, or 2052 of its sub-menu) after the welcome\n"
    "The settings of the settings files (see numbrook(6)), which these override:\n"
    "  --items CODES      offer only these items (codes such as 2050, separated by commas)\n"
    "  --mode MODE        start in final-answer (the default) or step-by-step\n"
    "  --sound on|off     the speaker (off: as --mute)\n"
    "  --kiosk[=yes|no]   no Quit on the main menu, and ESC there does not end the run\n"
    "  --pupils NAMES     the pupils who practise here, separated by commas\n"
    "  --record[=yes|no]  whether the answers are recorded\n"
    "  --animations MODE  normal or skippable\n"
    "  --help, --version  print this text or the version and exit\n";

// Whether `s` is a whole number from lo to hi (lo >= 0), read into v: the
// command line's numbers are decimal digits only, no sign and no blank
// around them, checked digit by digit so that nothing wraps however long
// the text.
bool whole_number_in(const std::string& s, long long lo, long long hi, long long& v) {
  if (s.empty()) return false;
  long long n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    const long long d = c - '0';
    if (n > hi / 10 || d > hi - n * 10) return false;
    n = n * 10 + d;
  }
  if (n < lo) return false;
  v = n;
  return true;
}

// WIDTHxHEIGHT (or WIDTHXHEIGHT), each from 1 to kMaxShotSide.
bool read_shot_size(const std::string& text, int& width, int& height) {
  constexpr long long kMaxShotSide = 4096;
  const size_t x = text.find_first_of("xX");
  long long w = 0, h = 0;
  if (x == std::string::npos || !whole_number_in(text.substr(0, x), 1, kMaxShotSide, w) ||
      !whole_number_in(text.substr(x + 1), 1, kMaxShotSide, h))
    return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

int bad_option(const std::string& what) {
  std::fprintf(stderr, "numbrook: %s (try --help)\n", what.c_str());
  return 2;
}

}  // namespace

// ---- the backends' side ------------------------------------------------------

void deliver_key(int byte) {
  const uint8_t b = static_cast<uint8_t>(byte);
  if (awaiting_scan_code) {   // the scan code of the extended key just begun
    awaiting_scan_code = false;
    if (!extended_key_dropped) key_buffer.push_back({0, b});
    return;
  }
  // A key that cuts an animation short is used up by it, like a key typed
  // into a full buffer.
  const bool full = takes_skip() || key_buffer.size() >= kKeyBufferStrokes;
  if (b == 0) {
    awaiting_scan_code = true;
    extended_key_dropped = full;
    return;
  }
  if (!full) key_buffer.push_back({b, 0});
}

void deliver_mouse(unsigned cond, unsigned buttons, int x, int y, int xm, int ym) {
  if (mouse_present() && help_hooks.button && help_hooks.button(cond, x, y)) {
    if (cond & 2) {   // the "?" button pressed: as F1
      deliver_key(0);
      deliver_key(kHelpScanCode);
    }
    return;
  }
  if (!mouse_sink || !mouse_present()) return;
  cond = screen_part(cond);
  if (cond != 0) mouse_sink(cond, buttons, x, y, xm, ym);
}

void deliver_quit() { finish(0); }

void use_backend(const Backend* backend, const Options& opts) {
  active_backend = backend ? backend : &kInertBackend;
  run_options = opts;
  started = backend != nullptr;
  drop_keys();
  awaiting_scan_code = false;
  dirty = false;
  last_present = -(1LL << 40);
  timeline_valid = false;
  empty_kbhits = 0;
  delivery = Delivery{};
  skipping = clicked = false;
  kept_presses = dropped_presses = 0;
}

// ---- start-up and end ----------------------------------------------------------

int parse_options(int argc, char** argv, Options& out) {
  out = Options{};
  bool icon_size_given = false;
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
      std::fputs(kUsage, stdout);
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
      long long v = 0;
      if (!whole_number_in(s, 0, 4294967295LL, v))
        return bad_option("--seed needs a whole number from 0 to 4294967295, not '" + s + "'");
      out.has_seed = true;
      out.seed = static_cast<unsigned>(v);
    } else if (arg == "--script") {
      if (!take_value(out.script_path)) return bad_option("--script needs a file name");
    } else if (arg == "--trace") {
      if (!take_value(out.trace_path)) return bad_option("--trace needs a file name");
    } else if (arg == "--screenshot") {
      if (!take_value(out.screenshot_path)) return bad_option("--screenshot needs a file name");
    } else if (arg == "--shot-size") {
      std::string s;
      if (!take_value(s) || !read_shot_size(s, out.shot_width, out.shot_height))
        return bad_option("--shot-size needs WIDTHxHEIGHT, each 1 to 4096 (for example 640x480)");
    } else if (arg == "--write-icon") {
      if (!take_value(out.icon_path)) return bad_option("--write-icon needs a file name");
    } else if (arg == "--icon-size") {
      std::string s;
      long long v = 0;
      if (!take_value(s)) return bad_option("--icon-size needs a number");
      if (!whole_number_in(s, 16, 512, v)) return bad_option("--icon-size needs a whole number from 16 to 512");
      out.icon_size = static_cast<int>(v);
      icon_size_given = true;
    } else if (arg == "--pupil") {   // the progress record's options
      if (!take_value(out.pupil)) return bad_option("--pupil needs a name");
    } else if (arg == "--no-record") {
      ok = flag(out.no_record);
    } else if (arg == "--report") {
      if (!take_value(out.report_path)) return bad_option("--report needs a file name");
    } else if (arg == "--config") {
      if (!take_value(out.config_path)) return bad_option("--config needs a file name");
    } else if (arg == "--launch") {
      std::string s;
      long long v = 0;
      if (!take_value(s)) return bad_option("--launch needs an item's code");
      if (!whole_number_in(s, 1000, 9999, v))
        return bad_option("--launch needs an item's code such as 2050 or 2052, not '" + s + "'");
      out.launch_code = static_cast<int>(v);
    } else if (arg.size() > 2 && is_setting_key(std::string_view(arg).substr(2))) {
      // A setting given as an option (--items 2050,2060, --kiosk) counts as a
      // line read after every settings file; a bad one ends the run here.
      const std::string key = arg.substr(2);
      if (is_yes_no_setting(key) && !has_value) value = "yes";
      else if (!take_value(value)) return bad_option(arg + " needs a value");
      Settings scratch;
      const std::string wrong = set_setting(key, value, arg, scratch);
      if (!wrong.empty()) return bad_option(arg + ": " + wrong);
      out.setting_options.emplace_back(key, value);
    } else {
      return bad_option("unknown option '" + std::string(argv[i]) + "'");
    }
    if (!ok) return bad_option(arg + " takes no value");
  }
  if (icon_size_given && out.icon_path.empty()) return bad_option("--icon-size needs --write-icon");
  if (!out.icon_path.empty() && out.headless) return bad_option("--write-icon is not for --headless runs");
  if (!out.report_path.empty() && out.headless) return bad_option("--report is not for --headless runs");
  if (!out.headless) {
    if (out.shot_width) return bad_option("--shot-size needs --headless");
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
    active_backend->finish(status);
  }
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(status);
}

const Options& started_options() { return run_options; }

bool seeded_by_option(unsigned* seed) {
  if (!run_options.has_seed) return false;
  if (seed) *seed = run_options.seed;
  return true;
}

// ---- mouse hardware and video ------------------------------------------------------

bool mouse_present() { return started && !run_options.keyboard_only; }
void set_mouse_sink(MouseSink sink) { mouse_sink = sink; }
void set_cursor_visible(bool visible) { active_backend->set_cursor_visible(visible && mouse_present()); }
// Keys typed while the program reads only the mouse are not for it: they
// are dropped rather than kept for the next prompt that reads the keyboard.
void idle_wait() {
  drop_keys();
  input_wait(WaitKind::Mouse);
  offer_help_key(true);
  drop_keys();
}
void set_help_hooks(const HelpHooks& hooks) { help_hooks = hooks; }
void set_video_mode(int mode) { active_backend->set_video_mode(mode); }


// ---- keyboard ---------------------------------------------------------------------

int getch() {
  plat::reading_input();
  if (plat::pending_scan_code >= 0) {
    const int c = plat::pending_scan_code;
    plat::pending_scan_code = -1;
    return c;
  }
  do {
    while (plat::key_buffer.empty()) plat::input_wait(plat::WaitKind::Key);
  } while (plat::offer_help_key(false));
  const plat::Keystroke k = plat::key_buffer.front();
  plat::key_buffer.pop_front();
  if (k.byte == 0) plat::pending_scan_code = k.scan;
  return k.byte;
}

int peek_key() {
  if (plat::pending_scan_code >= 0) return plat::pending_scan_code;
  return plat::key_buffer.empty() ? -1 : plat::key_buffer.front().byte;
}

int kbhit() {
  plat::reading_input();
  plat::offer_help_key(false);
  if (plat::keys_waiting()) return 1;
  // A wait for input: show what changed, take what arrived.  Back-to-back
  // empty polls sleep a millisecond each so that a polling loop does not spin.
  plat::before_input_wait();
  plat::present_if_dirty(true);
  const int64_t now = plat::active_backend->now_us();
  plat::backend_wait(plat::WaitKind::Poll, plat::empty_kbhits++ > 0 ? now + 1000 : now);
  plat::offer_help_key(false);
  return plat::keys_waiting() ? 1 : 0;
}

int wait_key_or_click() {
  plat::reading_input();
  do {
    plat::clicked = false;
    plat::delivery.any_key = true;
    while (!plat::keys_waiting() && !plat::clicked) plat::input_wait(plat::WaitKind::Key);
    plat::delivery.any_key = false;
  } while (plat::offer_help_key(false));
  if (!plat::keys_waiting()) return -1;
  const int c = getch();
  if (c == 0) getch();   // an extended key's scan code goes with it
  return c;
}

// ---- speaker and pauses -----------------------------------------------------------

void sound(unsigned hz) { plat::active_backend->tone(hz); }
void nosound() { plat::active_backend->tone(0); }

void delay(unsigned ms) { plat::pause_on_timeline(ms, plat::WaitKind::Pause); }

void animation_delay(unsigned ms) {
  if (!plat::skipping) plat::pause_on_timeline(ms, plat::WaitKind::Animation);
}

// ---- numbers and clock ---------------------------------------------------------------

int rand15() { return static_cast<int>(plat::pcg32() >> 17); }

void srand15(unsigned seed) {
  plat::rng_state = 0;
  plat::pcg32();
  plat::rng_state += 0x853c49e6748fea9bULL ^ (static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ULL);
  plat::pcg32();
}

// Quirk: The 15-bit random generator
int random(int n) { return static_cast<int>(static_cast<long long>(rand15()) * n / 32768); }

long clock_seconds() { return plat::active_backend->clock_seconds(); }

double monotonic_seconds() { return static_cast<double>(plat::active_backend->now_us()) / 1e6; }

}  // namespace plat
