// Console and machine services: keyboard, speaker, pauses, clock, random
// numbers, and the hooks through which the input layer announces what it is
// waiting for (used by the scripted headless mode).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// ---- keyboard ---------------------------------------------------------------
// The key buffer holds at most this many keystrokes; keys typed while it is
// full are dropped.  Keys typed while the program reads only the mouse (see
// plat::idle_wait) are dropped too.
constexpr size_t kKeyBufferStrokes = 15;
// getch blocks until a key byte is available.  An extended key (arrows,
// function keys, Home, ...) arrives as two bytes: 0, then its scan code.
int getch();
// True when a key byte is waiting.  Counts as a wait for input.
int kbhit();
// The next key byte already typed, without taking it and without waiting;
// -1 when none is waiting.
int peek_key();
// A wait for any key where a click does as well (with a mouse): the key
// (both bytes of an extended key) or the click is used up.  Returns the key
// byte (0 for an extended key), or -1 for a click.
int wait_key_or_click();

// ---- speaker and pauses -----------------------------------------------------
void sound(unsigned hz);      // start a square-wave tone
void nosound();               // stop it
void delay(unsigned ms);      // pause; keeps deadlines across consecutive pauses
// A pause of an animation or a timed step (the spiral, the counting, the
// "CORRECT!" pause, blinking).  A key or a click that comes while one runs
// cuts the animation short: it is used up (no prompt gets it), and this and
// every later animation pause return at once, drawing going on, until the
// program next reads input; so the picture left is the one the whole
// animation would have left.  Without a key or click it is delay(ms).
void animation_delay(unsigned ms);

// ---- numbers and clock -------------------------------------------------------
// 15-bit generator: 0 .. 32767, seeded once at start-up.
int rand15();
void srand15(unsigned seed);
// 0 .. n-1, computed as rand15() * n / 32768 in wide arithmetic; random(0) is 0.
int random(int n);
// Wall-clock seconds (virtual in headless runs), for seeding.
long clock_seconds();
// The run's monotonic clock in seconds (virtual in headless runs), for
// measuring how long something took.
double monotonic_seconds();


// ---- start-up ---------------------------------------------------------------
struct Options {
  bool headless = false;
  bool keyboard_only = false;   // no mouse driver
  bool fullscreen = false;
  bool mute = false;
  bool has_seed = false;
  unsigned seed = 0;
  std::string script_path;
  std::string trace_path;       // "-" for stdout
  std::string screenshot_path;
  int shot_width = 0, shot_height = 0;   // screenshots scaled to this size (0: 640 x 350)
  std::string icon_path;        // --write-icon: write the icon there and end
  int icon_size = 256;
  // The pupils' progress record.
  std::string pupil;            // --pupil: who is practising (empty: not given)
  bool no_record = false;       // --no-record: record nothing
  std::string report_path;      // --report: write the progress page there and end
  std::string config_path;      // --config: one more settings file, read after the others
  int launch_code = 0;          // --launch: the item (or sub-item) to start in, 0 for the main menu
  // Settings given as options (--items 2050,2060, --kiosk): key and value.
  std::vector<std::pair<std::string, std::string>> setting_options;
};
// Parses the command line.  Returns -1 to go on, or an exit status (0 after
// --help/--version, 2 after a bad option, with a message printed).
int parse_options(int argc, char** argv, Options& out);
// Opens the backend (SDL window or headless script).  Returns false with a
// message on stderr when that fails (for example an unreadable script).
bool start(const Options& opts);
// Ends the run: headless writes its screenshot and "end STATUS" to the trace.
[[noreturn]] void finish(int status);
bool seeded_by_option(unsigned* seed);
// The options the run was started with.
const Options& started_options();

// ---- mouse hardware ----------------------------------------------------------
// Whether a pointing device is offered to the program (false with --keyboard).
bool mouse_present();
// The driver layer registers one sink; the event pump calls it for every
// movement and button change.  cond bits: 1 moved, 2 left down, 4 left up,
// 8 right down, 16 right up, 32 middle down, 64 middle up.
using MouseSink = void (*)(unsigned cond, unsigned buttons, int x, int y, int xmickeys, int ymickeys);
void set_mouse_sink(MouseSink sink);
void set_cursor_visible(bool visible);
// The program found nothing in its mouse queue: present, then block in the
// event wait until something arrives (headless: apply the next script token).
// Keys in the buffer and keys that arrive meanwhile are dropped: this wait
// is for the mouse only.  Conversely a button press reaches the mouse sink
// only when it comes during this wait (its release and the drag follow it);
// presses that come while the program reads the keyboard, pauses or
// animates are dropped, so that a click acts only on the screen it was made on.
void idle_wait();
void set_video_mode(int mode);   // 16: graphics, 3: text (closes the window)

// ---- announcements for scripted runs ---------------------------------------
// How a routine that waits for an answer reads it.
enum class AnswerVia { kKeys, kKeypad };
// A question whose right answer is `text`, as a pupil would type it.
void wait_answer(const std::string& text, AnswerVia via);
// A prompt that only waits to go on.  (x, y): centre of the button to click
// when the routine reads the mouse; negative: the space bar goes on.
void wait_continue(int x = -1, int y = -1);
// The new-problem question.
void wait_next();
// An exercise has made a problem: `text` is the problem in plain notation as
// the pupil sees it ("2 1/3 - 1 1/2", "40% of 2.5").  Headless runs write
// `problem CODE "TEXT"` to the trace.
void note_problem(int code, const std::string& text);
// Where the on-screen key for `c` is ('\r' for Enter); false if none.
using KeypadLocator = bool (*)(char c, int* x, int* y);
void set_keypad_locator(KeypadLocator locate);
// The locator in use (nullptr when none), so that a routine with its own
// on-screen keys can put the previous one back.
KeypadLocator keypad_locator();
// Text after "input TOKEN " in the trace: "EX=.. INSTRUCTION=.. problems_correct=.. problems_done=..".
using StateReporter = std::string (*)();
void set_state_reporter(StateReporter report);
// The last announcement made, in any run: the help page tells by it which
// prompt is in front of the pupil.
enum class Announced { kNone, kAnswer, kContinue, kNext };
struct Announcement {
  Announced kind = Announced::kNone;
  AnswerVia via = AnswerVia::kKeys;
};
Announcement last_announcement();
// Scripted runs: the input that opens the help page took the pending
// announcement; hold_announcement keeps it and release_announcement makes it
// pending again when the page closes, so that `right` or `go` still answer.
void hold_announcement();
void release_announcement();

// ---- the help page -------------------------------------------------------------
// F1 arrives as 0 and this scan code.
constexpr int kHelpScanCode = 59;
// The shell's help page, reached from here because the platform may not call
// upward.  `open` is called when F1 is the next key a read of the keyboard
// (getch, kbhit) or a wait for the mouse finds; the key is taken out first.
// It shows the page until it is closed and returns true, or returns false
// when the page is already open (the key is put back: it is the page's).
// `button` sees every mouse event first: true when the event belongs to the
// page's "?" button (a press on it queues F1); such an event reaches nothing
// else.  `before_wait` runs before each wait for input (the "?" is drawn then).
struct HelpHooks {
  bool (*open)() = nullptr;
  bool (*button)(unsigned cond, int x, int y) = nullptr;
  void (*before_wait)() = nullptr;
};
void set_help_hooks(const HelpHooks& hooks);

}  // namespace plat
