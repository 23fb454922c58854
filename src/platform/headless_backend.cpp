// Headless runs: no window and no audio.  A virtual clock that pauses
// advance at once; every wait for input applies the next script token; the
// trace records texts, tones, inputs and the program's announcements.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/png_writer.h"
#include "platform/script.h"

using namespace gfx;

namespace plat {

namespace {

constexpr long kVirtualEpoch = 1700000000L;          // calendar seconds at virtual time 0
constexpr int64_t kStallLimitUs = 600LL * 1000 * 1000;    // virtual time allowed without input
constexpr int kOutputFailed = 1;   // the status of a run whose trace or screenshot could not be written

struct Pending {
  enum Kind { kNone, kAnswer, kContinue, kNext } kind = kNone;
  std::string text;
  AnswerVia via = AnswerVia::kKeys;
  int x = -1, y = -1;
};

struct Headless {
  bool active = false;
  std::string script_path;
  std::vector<script::Token> tokens;
  size_t next = 0;
  const script::Token* current = nullptr;   // the token being applied, for messages
  FILE* trace = nullptr;
  bool trace_owned = false;
  std::string trace_path;
  bool finishing = false;          // headless_finish has begun
  bool output_failed = false;      // a trace or screenshot asked for could not be written
  std::string screenshot;
  int shot_width = 0, shot_height = 0;
  int64_t now = 0;                 // virtual clock, microseconds
  int64_t last_input = 0;          // virtual time a token was last consumed
  Pending pending;                 // announced and not yet answered by a token
  Pending taken;                   // the announcement the last token took
  Pending held;                    // kept while the help page is open
  Pending announced;               // the last announcement made (for messages)
  int play = 0;                    // 1: play right, 2: play wrong
  const script::Token* play_token = nullptr;
  bool mute = false;               // --mute or sound = off: the speaker stays silent, no tone is traced
  unsigned tone_hz = 0;
  int64_t tone_start = 0;
  int mouse_x = 320, mouse_y = 175;
  unsigned buttons = 0;
  int mickeys_x = 0, mickeys_y = 0;
  const char* last_wait = "none";
};

// The scripted run's state, and the hooks the upper layers installed for its
// trace: for the whole run.
Headless h;
KeypadLocator current_keypad_locator = nullptr;
Announcement latest_announcement;   // the last one made, in any run
StateReporter state_reporter = nullptr;

// Closes the trace file (a trace on stdout is flushed); false when what it
// held could not all be written.
bool close_trace() {
  if (!h.trace) return true;
  const bool ok = (h.trace_owned ? std::fclose(h.trace) : std::fflush(h.trace)) == 0;
  h.trace = nullptr;
  return ok;
}

// The trace cannot be written (a full disk, a closed pipe): said once, and
// the run ends with kOutputFailed, at once or, when it is already ending,
// once the screenshot is written.
void trace_failed(int error_number) {
  close_trace();
  h.output_failed = true;
  std::fprintf(stderr, "numbrook: cannot write the trace %s: %s\n",
               h.trace_path == "-" ? "(standard output)" : h.trace_path.c_str(), std::strerror(error_number));
  if (!h.finishing) finish(kOutputFailed);
}

void trace(const char* fmt, ...) {
  if (!h.trace) return;
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(h.trace, fmt, ap);
  va_end(ap);
  std::fputc('\n', h.trace);
  if (std::ferror(h.trace)) trace_failed(errno);
}

std::string describe(const Pending& p) {
  switch (p.kind) {
    case Pending::kAnswer: return "wait answer \"" + p.text + "\"";
    case Pending::kContinue: return "wait continue";
    case Pending::kNext: return "wait next";
    default: return "none";
  }
}

[[noreturn]] void stop(int status, const std::string& why) {
  std::string where = "script " + h.script_path;
  if (h.current) where += " line " + std::to_string(h.current->line) + " ('" + h.current->text + "')";
  std::fprintf(stderr, "numbrook: %s: %s\n", where.c_str(), why.c_str());
  finish(status);
}

// Writes the screen to `path`; false with "cannot write the screenshot
// PATH: why" in `error` when it cannot.
bool write_shot(const std::string& path, std::string& error) {
  std::string why;
  if (write_png(path, gfx::framebuffer(), kScreenWidth, kScreenHeight, gfx::palette(), why, h.shot_width, h.shot_height))
    return true;
  error = "cannot write the screenshot " + why;
  return false;
}

// "input TOKEN [STATE] t=MS": the token, the program's state and the
// virtual time in milliseconds.
void log_input(const std::string& token) {
  const long long ms = static_cast<long long>(h.now / 1000);
  if (state_reporter)
    trace("input %s %s t=%lld", token.c_str(), state_reporter().c_str(), ms);
  else
    trace("input %s t=%lld", token.c_str(), ms);
}

bool is_during(const script::Token& t) {
  return t.kind == script::Kind::DuringKey || t.kind == script::Kind::DuringClick;
}

void mouse(unsigned cond, int x, int y) {
  if (cond & 2) h.buttons |= 1;
  if (cond & 4) h.buttons &= ~1u;
  h.mickeys_x += (x - h.mouse_x) * 8;
  h.mickeys_y += (y - h.mouse_y) * 8;
  h.mouse_x = x;
  h.mouse_y = y;
  deliver_mouse(cond, h.buttons, x, y, h.mickeys_x, h.mickeys_y);
}

void click(int x, int y) {
  mouse(2, x, y);
  mouse(4, x, y);
}

void type_keys(const std::string& text) {
  for (char c : text) deliver_key(static_cast<unsigned char>(c));
}

void enter_answer(const Pending& p, bool right) {
  const std::string text = right ? p.text : script::wrong_answer(p.text);
  if (p.via == AnswerVia::kKeypad && mouse_present()) {
    for (char c : text + "\r") {
      int x = 0, y = 0;
      if (!current_keypad_locator || !current_keypad_locator(c, &x, &y))
        stop(4, c == '\r' ? std::string("the keypad has no Enter key")
                          : std::string("the keypad has no key for '") + c + "'");
      click(x, y);
    }
  } else {
    type_keys(text + "\r");
  }
}

void go_on(const Pending& p) {
  if (p.x >= 0 && mouse_present())
    click(p.x, p.y);
  else
    deliver_key(' ');
}

Pending take_pending() {
  Pending p = h.pending;
  h.pending = Pending{};
  h.taken = p;
  return p;
}

const char* wait_name(WaitKind kind) {
  switch (kind) {
    case WaitKind::Key: return "a key (getch)";
    case WaitKind::Poll: return "a key (kbhit)";
    case WaitKind::Mouse: return "a mouse event";
    default: return "a pause";
  }
}

// The program waits for input: apply the next token (or the running `play`).
void apply_input(WaitKind kind) {
  h.last_wait = wait_name(kind);
  for (;;) {
    if (h.play) {
      if (h.pending.kind == Pending::kAnswer || h.pending.kind == Pending::kContinue) {
        h.current = h.play_token;
        h.last_input = h.now;
        log_input(h.play_token->text);
        const Pending p = take_pending();
        if (p.kind == Pending::kAnswer)
          enter_answer(p, h.play == 1);
        else
          go_on(p);
        return;
      }
      h.play = 0;   // anything else: the next token applies to this wait
    }
    if (h.next >= h.tokens.size()) {
      h.current = nullptr;
      finish(0);    // the script is used up: end as if the window were closed
    }
    const script::Token& t = h.tokens[h.next++];
    h.current = &t;
    if (is_during(t))
      stop(4, "no animation or pause came before the program waited for " + std::string(h.last_wait) +
                  " ('during' applies in an animation or a timed pause)");
    h.last_input = h.now;
    if (t.kind == script::Kind::PlayRight || t.kind == script::Kind::PlayWrong) {
      h.play = t.kind == script::Kind::PlayRight ? 1 : 2;
      h.play_token = &t;
      continue;
    }
    log_input(t.text);
    if (t.kind == script::Kind::Shot) {
      std::string error;
      if (!write_shot(t.path, error)) stop(kOutputFailed, error);
      continue;     // applied at once; the announcement stays pending
    }
    const Pending p = take_pending();
    switch (t.kind) {
      case script::Kind::Key:
      case script::Kind::Type:
        for (int b : t.keys) deliver_key(b);
        break;
      case script::Kind::click: click(t.x, t.y); break;
      case script::Kind::press: mouse(2, t.x, t.y); break;
      case script::Kind::release: mouse(4, t.x, t.y); break;
      case script::Kind::Move: mouse(1, t.x, t.y); break;
      case script::Kind::Right:
      case script::Kind::Wrong:
        if (p.kind != Pending::kAnswer)
          stop(4, "no question is waiting for an answer (the program waits for " + std::string(h.last_wait) +
                      "; pending announcement: " + describe(p) + ")");
        enter_answer(p, t.kind == script::Kind::Right);
        break;
      case script::Kind::Go:
        if (p.kind != Pending::kContinue)
          stop(4, "the program is not waiting to go on (it waits for " + std::string(h.last_wait) +
                      "; pending announcement: " + describe(p) + ")");
        go_on(p);
        break;
      default: break;
    }
    return;
  }
}

// ---- the backend table ------------------------------------------------------------

void headless_present(const uint8_t*, const gfx::Rgb*) {}

// An animation pause: a `during` token that is next (no `play` running)
// presses its key or clicks now, which cuts the animation short.
bool apply_during() {
  if (h.play || h.next >= h.tokens.size() || !is_during(h.tokens[h.next])) return false;
  const script::Token& t = h.tokens[h.next++];
  h.current = &t;
  h.last_input = h.now;
  log_input(t.text);
  if (t.kind == script::Kind::DuringKey)
    for (int b : t.keys) deliver_key(b);
  else
    click(t.x, t.y);
  return true;
}

void headless_wait(WaitKind kind, int64_t deadline) {
  if (kind == WaitKind::Animation && apply_during()) return;
  if (kind != WaitKind::Pause && kind != WaitKind::Animation) {
    apply_input(kind);
    return;
  }
  if (deadline > h.now) h.now = deadline;
  if (h.now - h.last_input > kStallLimitUs) {
    h.current = nullptr;
    stop(3, "no input was read for 600 s of virtual time; last wait for input: " + std::string(h.last_wait) +
                "; last announcement: " + describe(h.announced));
  }
}

void end_tone() {
  if (h.tone_hz) trace("tone %u %lld", h.tone_hz, static_cast<long long>((h.now - h.tone_start) / 1000));
  h.tone_hz = 0;
}

void headless_tone(unsigned hz) {
  end_tone();
  if (h.mute) return;
  h.tone_hz = hz;
  h.tone_start = h.now;
}

int64_t headless_now() { return h.now; }
long headless_seconds() { return kVirtualEpoch + static_cast<long>(h.now / 1000000); }
void headless_cursor(bool) {}
void headless_mode(int) {}

// A run that would end well ends with kOutputFailed when a file it was
// asked for is missing or incomplete; a run that fails keeps its own status.
void headless_finish(int status) {
  h.finishing = true;
  end_tone();
  std::string error;
  if (!h.screenshot.empty() && !write_shot(h.screenshot, error)) {
    std::fprintf(stderr, "numbrook: %s\n", error.c_str());
    h.output_failed = true;
  }
  const int end_status = h.output_failed && status == 0 ? kOutputFailed : status;
  trace("end %d", end_status);
  if (!close_trace()) trace_failed(errno);
  h.active = false;
  if (h.output_failed && status == 0) finish(kOutputFailed);   // the console is ending: it exits with this status
}

const Backend kHeadlessBackend = {headless_present, headless_wait, headless_tone, headless_now, headless_seconds, headless_cursor, headless_mode, headless_finish};

const char* font_name(int font) {
  return font == kTriplexFont ? "triplex" : font == kSansSerifFont ? "sans" : "default";
}

void trace_text(int x, int y, int color, int font, int hjust, int vjust, const char* text) {
  static const char* const kHorizontalNames[] = {"left", "center", "right"};
  static const char* const kVerticalNames[] = {"bottom", "center", "top"};
  trace("text %d %d %d %s %s %s \"%s\"", x, y, color, font_name(font), kHorizontalNames[hjust >= 0 && hjust <= 2 ? hjust : 0],
        kVerticalNames[vjust >= 0 && vjust <= 2 ? vjust : 0], text);
}

// Reads and parses the script, a line at a time; false with the reason in
// `error` when it cannot be read or has a fault.
bool read_script(const std::string& path, std::vector<script::Token>& tokens, std::string& error) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error = "cannot read the script " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string why;
  const bool parsed = script::parse(f, tokens, why);
  const bool unreadable = std::ferror(f) != 0;
  std::fclose(f);
  if (unreadable)
    error = "cannot read the script " + path + ": " + why;
  else if (!parsed)
    error = "script " + path + ": " + why;
  return parsed;
}

}  // namespace

const Backend* open_headless_backend(const Options& opts, std::string& error) {
  std::vector<script::Token> tokens;
  if (!read_script(opts.script_path, tokens, error)) return nullptr;
  FILE* trace_file = nullptr;
  bool owned = false;
  if (opts.trace_path == "-") {
    trace_file = stdout;
  } else if (!opts.trace_path.empty()) {
    trace_file = std::fopen(opts.trace_path.c_str(), "w");
    if (!trace_file) {
      error = "cannot write the trace " + opts.trace_path + ": " + std::strerror(errno);
      return nullptr;
    }
    owned = true;
  }
  if (trace_file) std::setvbuf(trace_file, nullptr, _IOLBF, 0);   // each event reaches the file at once

  h = Headless{};
  h.active = true;
  h.script_path = opts.script_path;
  h.tokens = std::move(tokens);
  h.trace = trace_file;
  h.trace_owned = owned;
  h.trace_path = opts.trace_path;
  h.screenshot = opts.screenshot_path;
  h.shot_width = opts.shot_width;
  h.shot_height = opts.shot_height;
  h.mute = opts.mute;
  gfx::set_text_hook(trace_text);
  return &kHeadlessBackend;
}

// ---- announcements (meaningful in headless runs only) ----------------------------------

namespace {
void announce(const Pending& p) {
  if (!h.active) return;
  h.pending = p;
  h.announced = p;
  trace("%s", describe(p).c_str());
}
}  // namespace

void wait_answer(const std::string& text, AnswerVia via) {
  latest_announcement = {Announced::kAnswer, via};
  Pending p;
  p.kind = Pending::kAnswer;
  p.text = text;
  p.via = via;
  announce(p);
}

void wait_continue(int x, int y) {
  latest_announcement = {Announced::kContinue, AnswerVia::kKeys};
  Pending p;
  p.kind = Pending::kContinue;
  p.x = x;
  p.y = y;
  announce(p);
}

void wait_next() {
  latest_announcement = {Announced::kNext, AnswerVia::kKeys};
  Pending p;
  p.kind = Pending::kNext;
  announce(p);
}

void note_problem(int code, const std::string& text) {
  if (h.active) trace("problem %d \"%s\"", code, text.c_str());
}

void set_keypad_locator(KeypadLocator locate) { current_keypad_locator = locate; }
KeypadLocator keypad_locator() { return current_keypad_locator; }
void set_state_reporter(StateReporter report) { state_reporter = report; }
Announcement last_announcement() { return latest_announcement; }

void hold_announcement() {
  h.held = h.taken;
}

void release_announcement() {
  if (h.held.kind != Pending::kNone) h.pending = h.held;
  h.held = Pending{};
}

}  // namespace plat
