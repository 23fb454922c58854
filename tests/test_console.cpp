#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include "e2e.h"

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/png_writer.h"

using namespace gfx;

namespace {

// ---- a fake backend on a fake clock ------------------------------------------------

struct Fake {
  int64_t now = 0;
  int64_t oversleep = 0;     // how late a pause wakes up
  int presents = 0;
  std::vector<int> keys_on_wait;   // delivered at the next input wait
};
Fake fake;

void f_present(const uint8_t*, const gfx::Rgb*) { ++fake.presents; }
void f_wait(plat::WaitKind kind, int64_t deadline) {
  if (kind != plat::WaitKind::Pause && kind != plat::WaitKind::Animation && !fake.keys_on_wait.empty()) {
    for (int k : fake.keys_on_wait) plat::deliver_key(k);
    fake.keys_on_wait.clear();
    return;
  }
  if (deadline > fake.now) fake.now = deadline + fake.oversleep;
}
void f_tone(unsigned) {}
int64_t f_now() { return fake.now; }
long f_seconds() { return 0; }
void f_cursor(bool) {}
void f_mode(int) {}
void f_finish(int) {}
const plat::Backend kFake = {f_present, f_wait, f_tone, f_now, f_seconds, f_cursor, f_mode, f_finish};

class ConsoleFake : public ::testing::Test {
 protected:
  void SetUp() override {
    fake = Fake{};
    plat::use_backend(&kFake, plat::Options{});
  }
  void TearDown() override { plat::use_backend(nullptr, plat::Options{}); }
};

TEST_F(ConsoleFake, ConsecutivePausesKeepTheirDeadlines) {
  fake.oversleep = 1300;   // every wake-up is 1.3 ms late
  const int64_t t0 = fake.now;
  for (int i = 0; i < 250; ++i) plat::delay(4);
  EXPECT_NEAR(static_cast<double>(fake.now - t0), 1e6, 3e4);
}

TEST_F(ConsoleFake, TimelineRestartsAfterFallingBehind) {
  plat::delay(10);
  const int64_t deadline = fake.now;
  fake.now += 20000;           // 20 ms of work: within the slack, the next pause catches up
  plat::delay(30);
  EXPECT_EQ(fake.now, deadline + 30000);
  fake.now += 200000;          // far behind (waiting for input): start afresh
  const int64_t before = fake.now;
  plat::delay(10);
  EXPECT_EQ(fake.now, before + 10000);
}

TEST_F(ConsoleFake, PausesPresentAtMostSixtyTimesASecondAndOnlyWhenChanged) {
  gfx::take_dirty();
  for (int i = 0; i < 100; ++i) plat::delay(10);
  EXPECT_EQ(fake.presents, 0);
  for (int i = 0; i < 100; ++i) {   // one second of drawing in 10 ms steps
    putpixel(i, 0, i & 15);
    plat::delay(10);
  }
  EXPECT_GE(fake.presents, 45);
  EXPECT_LE(fake.presents, 61);
}

TEST_F(ConsoleFake, GetchPresentsAndWaitsForKeys) {
  putpixel(1, 1, kYellow);
  fake.keys_on_wait = {0, 72, 'x'};
  EXPECT_EQ(plat::getch(), 0);
  EXPECT_EQ(plat::getch(), 72);
  EXPECT_EQ(fake.presents, 1);
  EXPECT_EQ(plat::kbhit(), 1);
  EXPECT_EQ(plat::getch(), 'x');
  EXPECT_EQ(plat::kbhit(), 0);
}

TEST_F(ConsoleFake, TheKeyBufferHoldsFifteenKeystrokes) {
  // 60 digits at once: the first 15 are kept, the rest dropped.
  for (int i = 0; i < 60; ++i) plat::deliver_key('0' + i % 10);
  std::string got;
  while (plat::peek_key() >= 0) got += static_cast<char>(plat::getch());
  EXPECT_EQ(got, "012345678901234");
  // An extended key is one keystroke of two bytes, kept or dropped whole.
  for (int i = 0; i < 14; ++i) plat::deliver_key('a');
  plat::deliver_key(0);
  plat::deliver_key(72);
  plat::deliver_key(0);
  plat::deliver_key(80);
  plat::deliver_key('b');
  std::vector<int> bytes;
  while (plat::peek_key() >= 0) bytes.push_back(plat::getch());
  ASSERT_EQ(bytes.size(), 16u);
  EXPECT_EQ(bytes[14], 0);
  EXPECT_EQ(bytes[15], 72);
}

TEST_F(ConsoleFake, KeysTypedWhileOnlyTheMouseIsReadAreDropped) {
  plat::deliver_key('7');              // typed before the mouse wait
  fake.keys_on_wait = {'7', '7', 13};     // typed during it
  plat::idle_wait();
  EXPECT_EQ(plat::peek_key(), -1);
  EXPECT_EQ(plat::kbhit(), 0);
  fake.keys_on_wait = {'5'};              // a later keyboard read gets what is typed then
  EXPECT_EQ(plat::getch(), '5');
}

// A fake backend whose waits deliver one scripted mouse event or key each,
// whatever they wait for, and say which kind of wait got it.
struct Delivered {
  std::vector<std::pair<plat::WaitKind, unsigned>> mouse_events;   // cond, at the wait of that kind
  std::vector<int> keys;
};
Delivered delivered;
plat::WaitKind scripted_kind = plat::WaitKind::Pause;
void scripted_wait(plat::WaitKind kind, int64_t deadline) {
  if (kind == scripted_kind) {
    for (auto [k, cond] : delivered.mouse_events)
      if (k == kind) plat::deliver_mouse(cond, 0, 5, 5, 0, 0);
    for (int key : delivered.keys) plat::deliver_key(key);
    const bool any = !delivered.mouse_events.empty() || !delivered.keys.empty();
    delivered = Delivered{};
    if (any) return;   // input ends a wait at once
  }
  if (deadline > fake.now) fake.now = deadline;
}
std::string sunk;
void sink(unsigned cond, unsigned, int, int, int, int) { sunk += std::to_string(cond) + ";"; }
const plat::Backend kScripted = {f_present, scripted_wait, f_tone, f_now, f_seconds, f_cursor, f_mode, f_finish};

class ConsoleInput : public ::testing::Test {
 protected:
  void SetUp() override {
    fake = Fake{};
    delivered = Delivered{};
    sunk.clear();
    plat::Options o;
    o.headless = true;   // a mouse is present
    plat::use_backend(&kScripted, o);
    plat::set_mouse_sink(sink);
  }
  void TearDown() override {
    plat::set_mouse_sink(nullptr);
    plat::use_backend(nullptr, plat::Options{});
  }
  // One wait of `kind` with a click (press, then release) delivered in it.
  static void click_in(plat::WaitKind kind) {
    scripted_kind = kind;
    delivered.mouse_events = {{kind, 2}, {kind, 4}};
  }
};

// A click reaches the mouse only when it is made while the program waits for
// the mouse; a click made while it reads the keyboard, pauses or animates is
// dropped, release and all, and so is the release of a press dropped earlier.
TEST_F(ConsoleInput, AClickReachesTheMouseOnlyInAMouseWait) {
  struct Case {
    plat::WaitKind kind;
    const char* sunk;
  };
  for (const Case& c : {Case{plat::WaitKind::Mouse, "2;4;"}, Case{plat::WaitKind::Key, ""},
                        Case{plat::WaitKind::Pause, ""}, Case{plat::WaitKind::Animation, ""}}) {
    sunk.clear();
    click_in(c.kind);
    delivered.keys = {'x'};
    if (c.kind == plat::WaitKind::Mouse) plat::idle_wait();
    if (c.kind == plat::WaitKind::Key) plat::getch();
    if (c.kind == plat::WaitKind::Pause) plat::delay(100);
    if (c.kind == plat::WaitKind::Animation) plat::animation_delay(100);
    EXPECT_EQ(sunk, c.sunk) << static_cast<int>(c.kind);
    while (plat::peek_key() >= 0) plat::getch();
  }
  // Pressed during a pause, released in a mouse wait: no click.
  scripted_kind = plat::WaitKind::Pause;
  delivered.mouse_events = {{plat::WaitKind::Pause, 2}};
  plat::delay(10);
  scripted_kind = plat::WaitKind::Mouse;
  delivered.mouse_events = {{plat::WaitKind::Mouse, 4}};
  sunk.clear();
  plat::idle_wait();
  EXPECT_EQ(sunk, "");
}

// A key or a click in an animation pause ends it at once and is used up;
// the animation's later pauses return at once until input is read; keys
// typed before it stay for the next prompt.
TEST_F(ConsoleInput, AKeyOrAClickCutsTheAnimationShort) {
  for (bool by_click : {false, true}) {
    plat::deliver_key('7');   // typed ahead
    scripted_kind = plat::WaitKind::Animation;
    if (by_click)
      delivered.mouse_events = {{plat::WaitKind::Animation, 2}, {plat::WaitKind::Animation, 4}};
    else
      delivered.keys = {' '};
    const int64_t t0 = fake.now;
    plat::animation_delay(1000);
    plat::animation_delay(1000);
    EXPECT_EQ(fake.now, t0) << by_click;
    EXPECT_EQ(plat::getch(), '7');
    EXPECT_EQ(plat::peek_key(), -1);
    plat::animation_delay(30);   // after the read, animations take their time again
    EXPECT_EQ(fake.now, t0 + 30000);
  }
  EXPECT_EQ(sunk, "");
}

// Where the program waits for any key, a click does as well and is used up.
TEST_F(ConsoleInput, AClickEndsAWaitForAnyKey) {
  click_in(plat::WaitKind::Key);
  EXPECT_EQ(plat::wait_key_or_click(), -1);
  EXPECT_EQ(sunk, "");
  scripted_kind = plat::WaitKind::Key;
  delivered.keys = {0, 59, 'q'};
  EXPECT_EQ(plat::wait_key_or_click(), 0);   // F1, both bytes
  EXPECT_EQ(plat::getch(), 'q');
}

TEST(ConsoleRandom, RangeAndZero) {
  plat::srand15(1234);
  EXPECT_EQ(plat::random(0), 0);
  std::vector<int> seen(10);
  int lo = 32767, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const int r = plat::rand15();
    lo = std::min(lo, r);
    hi = std::max(hi, r);
    const int d = plat::random(10);
    ASSERT_GE(d, 0);
    ASSERT_LT(d, 10);
    ++seen[d];
  }
  EXPECT_LT(lo, 50);
  EXPECT_GT(hi, 32700);
  for (int n : seen) EXPECT_NEAR(n, 2000, 250);
  plat::srand15(99);
  const int a = plat::rand15();
  plat::srand15(99);
  EXPECT_EQ(plat::rand15(), a);
}

TEST(ConsoleOptions, CommandLine) {
  const struct { std::vector<const char*> args; int status; } cases[] = {
      {{}, -1},
      {{"--keyboard", "--mute", "--fullscreen", "--seed", "7"}, -1},
      {{"--headless", "--script", "s", "--trace", "-", "--screenshot", "x.png", "--seed=3"}, -1},
      {{"--help"}, 0},
      {{"--version"}, 0},
      {{"--bogus"}, 2},
      {{"--seed"}, 2},
      {{"--seed", "-1"}, 2},
      {{"--seed", "12x"}, 2},
      {{"--seed", "4294967296"}, 2},
      {{"--script", "s"}, 2},
      {{"--headless"}, 2},
      {{"--trace", "t"}, 2},
      {{"--mute=yes"}, 2},
      {{"--headless", "--script", "s", "--screenshot", "x.png", "--shot-size", "640x480"}, -1},
      {{"--headless", "--script", "s", "--shot-size", "640"}, 2},
      {{"--headless", "--script", "s", "--shot-size", "0x480"}, 2},
      {{"--shot-size", "640x480"}, 2},
      {{"--write-icon", "icon.png"}, -1},
      {{"--write-icon", "icon.svg", "--icon-size", "48"}, -1},
      {{"--write-icon", "icon.png", "--icon-size", "8"}, 2},
      {{"--write-icon", "icon.png", "--icon-size", "512"}, -1},
      {{"--write-icon", "icon.png", "--icon-size", "513"}, 2},
      {{"--icon-size", "32"}, 2},
      {{"--write-icon"}, 2},
      // The icon is written without a run: a script or a trace has no place.
      {{"--write-icon", "icon.png", "--script", "s"}, 2},
      {{"--write-icon", "icon.png", "--trace", "t"}, 2},
      // The progress record: a pupil's name, recording off, the report.
      {{"--pupil", "Ann Lee", "--no-record"}, -1},
      {{"--headless", "--script", "s", "--pupil=Ann"}, -1},
      {{"--pupil"}, 2},
      {{"--pupil="}, 2},
      {{"--no-record=no"}, 2},
      {{"--report", "progress.html", "--pupil", "Ann"}, -1},
      {{"--report"}, 2},
      {{"--headless", "--script", "s", "--report", "progress.html"}, 2},
      // Numbers: decimal digits only, within the documented range, never read
      // through a wrap; no sign and no blank.
      {{"--seed", "0"}, -1},
      {{"--seed", "4294967295"}, -1},
      {{"--seed", "18446744073709551616"}, 2},
      {{"--seed", " 5"}, 2},
      {{"--seed", "5 "}, 2},
      {{"--seed", "+5"}, 2},
      {{"--seed", "-0"}, 2},
      {{"--headless", "--script", "s", "--shot-size", "4096x4096"}, -1},
      {{"--headless", "--script", "s", "--shot-size", "640X480"}, -1},
      {{"--headless", "--script", "s", "--shot-size", "4294967936x480"}, 2},
      {{"--headless", "--script", "s", "--shot-size", "640x4294967776"}, 2},
      {{"--headless", "--script", "s", "--shot-size", "4097x480"}, 2},
      {{"--headless", "--script", "s", "--shot-size", " 640x480"}, 2},
      {{"--headless", "--script", "s", "--shot-size", "640x 480"}, 2},
      {{"--headless", "--script", "s", "--shot-size", "640x480 "}, 2},
      {{"--headless", "--script", "s", "--shot-size", "+640x480"}, 2},
      {{"--headless", "--script", "s", "--shot-size", "640x480x2"}, 2},
      {{"--write-icon", "icon.png", "--icon-size", "512"}, -1},
      {{"--write-icon", "icon.png", "--icon-size", "513"}, 2},
      {{"--write-icon", "icon.png", "--icon-size", " 64"}, 2},
      {{"--write-icon", "icon.png", "--icon-size", "4294967312"}, 2},
      // The settings' keys as options, --config and --launch.
      {{"--items", "2050,2060", "--mode=final-answer", "--kiosk", "--sound", "off", "--record=no"}, -1},
      {{"--config", "class.conf", "--launch", "2052", "--pupils", "Ann, Bo", "--animations=skippable"}, -1},
      {{"--mode", "sideways"}, 2},
      {{"--kiosk=maybe"}, 2},
      {{"--items"}, 2},
      {{"--config"}, 2},
      {{"--launch", "20x2"}, 2},
      {{"--launch", "52"}, 2},
      {{"--launch", " 2050"}, 2},
  };
  for (const auto& c : cases) {
    std::vector<char*> argv{const_cast<char*>("numbrook")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    plat::Options o;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = plat::parse_options(static_cast<int>(argv.size()), argv.data(), o);
    const std::string out = testing::internal::GetCapturedStdout(), err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << (c.args.empty() ? "" : c.args[0]) << " " << (c.args.size() > 1 ? c.args.back() : "");
    if (status == 2) {
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      EXPECT_EQ(out, "");
    }
    if (status == 0) {  // --help and --version: on stdout
      EXPECT_EQ(err, "");
      EXPECT_NE(out, "");
    }
  }
  char* argv[] = {const_cast<char*>("numbrook"), const_cast<char*>("--headless"), const_cast<char*>("--script"),
                  const_cast<char*>("s.txt"), const_cast<char*>("--seed"), const_cast<char*>("42"),
                  const_cast<char*>("--keyboard")};
  plat::Options o;
  ASSERT_EQ(plat::parse_options(7, argv, o), -1);
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.keyboard_only);
  EXPECT_EQ(o.script_path, "s.txt");
  EXPECT_TRUE(o.has_seed);
  EXPECT_EQ(o.seed, 42u);
  // The numbers read are the numbers written, at the ends of their ranges.
  char* bounds[] = {const_cast<char*>("numbrook"), const_cast<char*>("--headless"), const_cast<char*>("--script=s"),
                    const_cast<char*>("--seed=4294967295"), const_cast<char*>("--shot-size=4096x1")};
  ASSERT_EQ(plat::parse_options(5, bounds, o), -1);
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.shot_width, 4096);
  EXPECT_EQ(o.shot_height, 1);
}

TEST(ConsolePng, RoundTrip) {
  std::vector<uint8_t> fb(kScreenWidth * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) fb[y * kScreenWidth + x] = static_cast<uint8_t>((x / 7 + y / 5) & 15);
  const std::string path = "/tmp/numbrook_png_" + std::to_string(getpid()) + ".png";
  std::string err;
  ASSERT_TRUE(plat::write_png(path, fb.data(), kScreenWidth, kScreenHeight, gfx::palette(), err)) << err;

  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&img, path.c_str()));
  EXPECT_EQ(img.width, static_cast<unsigned>(kScreenWidth));
  EXPECT_EQ(img.height, static_cast<unsigned>(kScreenHeight));
  img.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(img));
  ASSERT_TRUE(png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr));
  std::remove(path.c_str());
  for (size_t i = 0; i < fb.size(); ++i) {
    const gfx::Rgb& c = gfx::palette()[fb[i]];
    ASSERT_EQ(rgb[i * 3], c.r) << i;
    ASSERT_EQ(rgb[i * 3 + 1], c.g) << i;
    ASSERT_EQ(rgb[i * 3 + 2], c.b) << i;
  }
  EXPECT_FALSE(plat::write_png("/nonexistent/dir/x.png", fb.data(), kScreenWidth, kScreenHeight, gfx::palette(), err));
}

TEST(ConsolePng, ScaledAndWithAlpha) {
  // A screenshot scaled to 4:3 (640 x 480): a picture half black and half
  // white across keeps its halves.
  std::vector<uint8_t> fb(kScreenWidth * kScreenHeight, kBlack);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = kScreenWidth / 2; x < kScreenWidth; ++x) fb[y * kScreenWidth + x] = kWhite;
  const std::string path = "/tmp/numbrook_png_scaled_" + std::to_string(getpid()) + ".png";
  std::string err;
  ASSERT_TRUE(plat::write_png(path, fb.data(), kScreenWidth, kScreenHeight, gfx::palette(), err, 640, 480)) << err;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&img, path.c_str()));
  EXPECT_EQ(img.width, 640u);
  EXPECT_EQ(img.height, 480u);
  img.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(img));
  ASSERT_TRUE(png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr));
  std::remove(path.c_str());
  EXPECT_EQ(rgb[(240 * 640 + 100) * 3], 0);
  EXPECT_EQ(rgb[(240 * 640 + 500) * 3], gfx::palette()[kWhite].r);

  // Averaging: a 2 x 2 block of one opaque white and three transparent pixels
  // is a white pixel a quarter opaque.
  const std::vector<uint8_t> block = {255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<uint8_t> one = plat::resample_rgba(block, 2, 2, 1, 1);
  EXPECT_EQ(one, (std::vector<uint8_t>{255, 255, 255, 64}));
}

// ---- the headless engine, driven directly ---------------------------------------------
// Each case runs in a child process (the run ends through plat::finish), then
// the parent reads the trace the child wrote.

class Headless : public ::testing::Test {
 protected:
  std::string script_path, trace_path;
  void SetUp() override {
    const std::string base = "/tmp/numbrook_headless_" + std::to_string(getpid()) + "_";
    script_path = base + "script";
    trace_path = base + "trace";
  }
  void TearDown() override {
    std::remove(script_path.c_str());
    std::remove(trace_path.c_str());
  }
  void script(const std::string& text) { std::ofstream(script_path) << text; }
  plat::Options options(bool keyboard = false) const {
    plat::Options o;
    o.headless = true;
    o.keyboard_only = keyboard;
    o.script_path = script_path;
    o.trace_path = trace_path;
    return o;
  }
  std::vector<std::string> trace() const {
    std::ifstream f(trace_path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.push_back(l);
    return lines;
  }
};

// Events the test program's mouse sink received, as "cond buttons x y".
std::string mouse_log;
void log_mouse(unsigned cond, unsigned buttons, int x, int y, int, int) {
  mouse_log += std::to_string(cond) + " " + std::to_string(buttons) + " " + std::to_string(x) + " " +
               std::to_string(y) + ";";
}
bool locate(char c, int* x, int* y) {
  if (c == '\r') return *x = 470, *y = 328, true;
  if (c < '0' || c > '9') return false;
  *x = 10 * (c - '0');
  *y = 300;
  return true;
}
std::string report() { return "EX=1020 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2"; }

// Reads n keys into a string.
std::string keys(int n) {
  std::string s;
  while (n--) s += static_cast<char>(plat::getch());
  return s;
}
void expect_or_exit(bool ok, int code) {
  if (!ok) std::exit(code);
}

TEST_F(Headless, TokensReachTheProgram) {
  script("key a\nkey F1\ntype 1 2\nright\nwrong\ngo\nclick 10 20\nshot /dev/null\nkey ESC\n");
  EXPECT_EXIT(
      {
        if (!plat::start(options())) std::exit(20);
        plat::set_state_reporter(report);
        plat::set_mouse_sink(log_mouse);
        expect_or_exit(keys(1) == "a", 21);
        expect_or_exit(plat::getch() == 0 && plat::getch() == 59, 22);
        expect_or_exit(keys(3) == "1 2", 23);
        plat::wait_answer("42", plat::AnswerVia::kKeys);
        expect_or_exit(keys(3) == "42\r", 24);
        plat::wait_answer("y", plat::AnswerVia::kKeys);
        expect_or_exit(keys(2) == "n\r", 25);
        plat::wait_continue();
        expect_or_exit(keys(1) == " ", 26);
        plat::idle_wait();
        expect_or_exit(mouse_log == "2 1 10 20;4 0 10 20;", 27);
        expect_or_exit(keys(1) == "\x1b", 28);   // the shot applies at once, then the next key
        plat::getch();                                  // the script is used up: the run ends
        std::exit(29);
      },
      ::testing::ExitedWithCode(0), "");
  const std::vector<std::string> want = {
      "input key a EX=1020 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2 t=0",
      "input key F1 EX=1020 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2 t=0",
      "input type 1 2 EX=1020 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2 t=0",
      "wait answer \"42\"",
      "input right EX=1020 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2 t=0",
      "wait answer \"y\"",
      "input wrong EX=1020 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2 t=0",
      "wait continue",
      "input go EX=1020 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2 t=0",
      "input click 10 20 EX=1020 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2 t=0",
      "input shot /dev/null EX=1020 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2 t=0",
      "input key ESC EX=1020 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2 t=0",
      "end 0",
  };
  EXPECT_EQ(trace(), want);
}

TEST_F(Headless, PlayAnswersOnTheKeypadAndGoesOnUntilAnotherWait) {
  script("play right\nkey ESC\n");
  EXPECT_EXIT(
      {
        if (!plat::start(options())) std::exit(20);
        plat::set_mouse_sink(log_mouse);
        plat::set_keypad_locator(locate);
        plat::wait_answer("12", plat::AnswerVia::kKeypad);
        plat::idle_wait();
        expect_or_exit(mouse_log == "2 1 10 300;4 0 10 300;2 1 20 300;4 0 20 300;2 1 470 328;4 0 470 328;", 21);
        mouse_log.clear();
        plat::wait_continue(100, 50);
        plat::idle_wait();
        expect_or_exit(mouse_log == "2 1 100 50;4 0 100 50;", 22);
        plat::wait_next();
        expect_or_exit(keys(1) == "\x1b", 23);   // play ends; the next token applies to this wait
        plat::finish(5);
      },
      ::testing::ExitedWithCode(5), "");
  const std::vector<std::string> want = {
      "wait answer \"12\"", "input play right t=0", "wait continue", "input play right t=0",
      "wait next",        "input key ESC t=0",    "end 5",
  };
  EXPECT_EQ(trace(), want);
}

// The input lines carry the virtual time; a `during` token presses its key
// or clicks in the next animation pause, which it cuts short.
TEST_F(Headless, DuringTokensCutTheNextAnimationShortAndInputLinesCarryTheTime) {
  script("key a\nduring key SPACE\nkey b\nduring click 10 20\nkey c\n");
  EXPECT_EXIT(
      {
        if (!plat::start(options())) std::exit(20);
        plat::set_mouse_sink(log_mouse);
        plat::delay(1500);
        expect_or_exit(keys(1) == "a", 21);
        plat::delay(250);                 // a pause no key cuts short: the token waits
        plat::animation_delay(2000);      // cut short at once
        plat::animation_delay(2000);
        expect_or_exit(keys(1) == "b", 22);
        plat::animation_delay(100);
        expect_or_exit(keys(1) == "c", 23);
        expect_or_exit(mouse_log.empty(), 24);   // the click was used up by the skip
        plat::finish(0);
      },
      ::testing::ExitedWithCode(0), "");
  const std::vector<std::string> want = {
      "input key a t=1500", "input during key SPACE t=1750", "input key b t=1750",
      "input during click 10 20 t=1750", "input key c t=1750", "end 0",
  };
  EXPECT_EQ(trace(), want);
}

TEST_F(Headless, DuringWithoutAnAnimationBeforeTheNextWaitStopsWithStatus4) {
  script("during key SPACE\n");
  EXPECT_EXIT(
      {
        if (!plat::start(options())) std::exit(20);
        plat::getch();
        std::exit(21);
      },
      ::testing::ExitedWithCode(4), "no animation or pause came before");
}

TEST_F(Headless, RightWithoutAQuestionStopsWithStatus4) {
  script("right\n");
  EXPECT_EXIT(
      {
        if (!plat::start(options(true))) std::exit(20);
        plat::wait_continue();
        plat::getch();
        std::exit(21);
      },
      ::testing::ExitedWithCode(4), "line 1 .'right'.: no question is waiting for an answer.*wait continue");
  EXPECT_EQ(trace().back(), "end 4");
}

TEST_F(Headless, NoInputFor600VirtualSecondsStopsWithStatus3) {
  script("key a\n");
  EXPECT_EXIT(
      {
        if (!plat::start(options(true))) std::exit(20);
        plat::wait_answer("7", plat::AnswerVia::kKeys);
        plat::getch();
        for (;;) plat::delay(1000);
      },
      ::testing::ExitedWithCode(3), "600 s of virtual time.*a key .getch.*wait answer \"7\"");
}

TEST_F(Headless, TonesAreTracedOnTheVirtualClock) {
  script("");
  EXPECT_EXIT(
      {
        if (!plat::start(options(true))) std::exit(20);
        const long t0 = plat::clock_seconds();
        plat::sound(500);
        plat::delay(10);
        plat::nosound();
        plat::delay(100);
        plat::sound(200);
        plat::delay(300);
        plat::sound(100);
        plat::delay(2000);
        expect_or_exit(plat::clock_seconds() - t0 == 2, 21);
        plat::finish(0);
      },
      ::testing::ExitedWithCode(0), "");
  const std::vector<std::string> want = {"tone 500 10", "tone 200 300", "tone 100 2000", "end 0"};
  EXPECT_EQ(trace(), want);
}

TEST_F(Headless, AnUnreadableOrFaultyScriptIsRefused) {
  plat::Options o = options();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(plat::start(o));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read the script"), std::string::npos);
  script("key a\nclick 1\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(plat::start(o));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("line 2: 'click' needs X and Y"), std::string::npos);
}

// ---- files a headless run cannot write -----------------------------------------------

TEST(HeadlessFiles, AFileThatCannotBeWrittenEndsTheRunWithStatus1) {
  // The script is used up at the first wait: a run that ends well, except
  // for the file it was asked to write.  One that fails for a reason of its
  // own (a `right` with no question) keeps its status.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "needs /dev/full";
  const std::string script = e2e::temp_path(".script"), trace = e2e::temp_path(".trace"),
                    shot = e2e::temp_path(".png"), err_path = e2e::temp_path(".err");
  const std::string full = std::string(": ") + std::strerror(ENOSPC) + "\n";
  const std::string missing = std::string(": ") + std::strerror(ENOENT) + "\n";
  const struct {
    std::string args, tokens;
    int status;
    std::string err;        // all of stderr, or its last line when `tokens` fail by themselves
    std::string trace_end;  // the trace's last line, where the trace is written
  } cases[] = {
      {"--trace " + trace + " --screenshot " + shot, "", 0, "", "end 0"},
      {"--trace /dev/full", "", 1, "numbrook: cannot write the trace /dev/full" + full, ""},
      {"--trace - >/dev/full", "", 1, "numbrook: cannot write the trace (standard output)" + full, ""},
      {"--trace " + trace + " --screenshot /nonexistent/x.png", "", 1,
       "numbrook: cannot write the screenshot /nonexistent/x.png" + missing, "end 1"},
      {"--screenshot /dev/full", "", 1, "numbrook: cannot write the screenshot /dev/full" + full, ""},
      {"--trace " + trace, "shot /nonexistent/x.png\n", 1,
       "numbrook: script " + script + " line 1 ('shot /nonexistent/x.png'): cannot write the screenshot "
       "/nonexistent/x.png" + missing, "end 1"},
      {"--keyboard --screenshot /dev/full", "right\n", 4, "numbrook: cannot write the screenshot /dev/full" + full, ""},
  };
  for (const auto& c : cases) {
    std::ofstream(script) << c.tokens;
    std::remove(trace.c_str());
    const std::string command =
        std::string(NUMBROOK_BIN) + " --headless --script " + script + " " + c.args + " 2>" + err_path;
    const int rc = std::system(command.c_str());
    const int status = WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
    std::string err = e2e::slurp(err_path);
    if (c.status > 1) err = err.substr(err.rfind('\n', err.size() - 2) + 1);
    EXPECT_EQ(status, c.status) << c.args;
    EXPECT_EQ(err, c.err) << c.args;
    if (!c.trace_end.empty()) {
      std::string lines = e2e::slurp(trace);
      lines.pop_back();
      EXPECT_EQ(lines.substr(lines.rfind('\n') + 1), c.trace_end) << c.args;
    }
  }
  for (const auto& f : {script, trace, shot, err_path}) std::remove(f.c_str());
}

}  // namespace
