// A run can end at any point: the script ending at each announced wait of an
// exercise, or the window being closed (or destroyed by another X client)
// while the program pauses, waits for a key or waits for the mouse, ends the
// program with status 0, with nothing reported by the sanitizers (in the
// sanitizer build) on the way out.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "e2e.h"
#include "exercise_nav.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace shell;

namespace {

// How many waits a walk of the exercise announces when every one is answered
// right, up to `limit`.
int announced_waits(const std::string& start, const std::string& args, int limit) {
  std::string script = start;
  for (int i = 0; i < limit; ++i) script += "play right\n";
  const e2e::Run r = e2e::run(script, args);
  int n = 0;
  for (const auto& l : r.lines) n += l.rfind("wait ", 0) == 0;
  return n;
}

TEST(RunEnd, TheScriptMayEndAtEveryAnnouncedWait) {
  const struct {
    int code;
    nav::Mode mode;
  } cases[] = {{1070, nav::Mode::kStepByStep}, {2053, nav::Mode::kStepByStep}, {3050, nav::Mode::kFinalAnswer},
               {3011, nav::Mode::kFinalAnswer}, {5010, nav::Mode::kFinalAnswer}};
  for (const auto& c : cases) {
    const std::string start = nav::to_exercise(c.code, true, c.mode);
    const std::string args = "--keyboard --seed 11";
    const int waits = announced_waits(start, args, 40);
    ASSERT_GT(waits, 2) << c.code;
    for (int k = 0; k <= waits; ++k) {
      std::string script = start;
      for (int i = 0; i < k; ++i) script += "play right\n";
      const e2e::Run r = e2e::run(script, args);
      EXPECT_EQ(r.status, 0) << c.code << " ended after " << k << " answers: " << r.err;
      EXPECT_EQ(r.err, "") << c.code << " ended after " << k << " answers";
      EXPECT_EQ(r.lines.empty() ? "" : r.lines.back(), "end 0") << c.code << " after " << k;
    }
  }
}

// Starts the shell command line `command` with SDL's window and sound drivers
// that show and play nothing.
pid_t start(const std::string& command) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

int status_of(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool on_path(const char* tool) { return std::system(("command -v " + std::string(tool) + " >/dev/null").c_str()) == 0; }

// Once `pid` runs the program itself (no longer the shell that starts it).
bool runs_the_program(pid_t pid) {
  char* bin = realpath(NUMBROOK_BIN, nullptr);
  const std::string want = bin ? bin : NUMBROOK_BIN;
  std::free(bin);
  for (int i = 0; i < 1000; ++i) {
    char exe[4096];
    const ssize_t n = readlink(("/proc/" + std::to_string(pid) + "/exe").c_str(), exe, sizeof exe - 1);
    if (n > 0 && std::string(exe, static_cast<size_t>(n)) == want) return true;
    sleep_ms(10);
  }
  return false;
}

// The program's exit status, or -1 when it has not ended within 30 s (it
// is then stopped).
int status_within_30_s(pid_t pid) {
  for (int i = 0; i < 3000; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    sleep_ms(10);
  }
  kill(pid, SIGKILL);
  status_of(pid);
  return -1;
}

// The window is closed the way a window manager's close reaches SDL: SIGTERM
// becomes SDL's quit event.  The program is started with `args`; gdb,
// attached to it wherever it is, runs `there` (gdb commands that may lead it
// on); then the close is sent, the stack is shown at the moment the program
// takes the quit event, and gdb lets go of it, so that it ends as it would
// without gdb (the sanitizers' leak check included).  Until the welcome
// screen there is no wait at all, so a close sent before it is taken there.
struct GdbClose {
  pid_t program = -1, gdb = -1;
  std::string commands, out;
};
GdbClose begin_close_under_gdb(const std::string& args, const std::string& there) {
  GdbClose c;
  c.program = start("exec " + std::string(NUMBROOK_BIN) + args + " >/dev/null 2>&1");
  if (!runs_the_program(c.program)) return c;
  c.commands = e2e::temp_path(".gdb");
  c.out = e2e::temp_path(".out");
  std::ofstream(c.commands) << "set pagination off\nset confirm off\n"
                            << there << "break plat::deliver_quit\nsignal SIGTERM\nbt\ndetach\n";
  c.gdb = start("timeout 20 gdb -nx -batch -p " + std::to_string(c.program) + " -x " + c.commands + " >" + c.out +
                " 2>&1");
  return c;
}

struct Closed {
  int status;         // the program's exit status
  std::string stack;  // what gdb showed from the taking of the quit event on (all of it when never)
};
Closed end_close_under_gdb(const GdbClose& c) {
  if (c.gdb < 0) {
    kill(c.program, SIGKILL);
    status_of(c.program);
    return {-1, "the program did not start"};
  }
  status_of(c.gdb);
  const int status = status_within_30_s(c.program);
  const std::string output = e2e::slurp(c.out);
  std::remove(c.commands.c_str());
  std::remove(c.out.c_str());
  const size_t at = output.find("#0  plat::deliver_quit");
  return {status, at == std::string::npos ? output : output.substr(at)};
}

TEST(RunEnd, ClosingTheWindowWhileWaitingForAKeyOrTheMouse) {
  // The welcome screen waits for the space bar without a mouse, for a click
  // on its button with one.
  const struct {
    const char* args;
    const char* waiting;  // the wait the stack shows the quit taken in
  } cases[] = {{" --keyboard --mute", "plat::getch"}, {" --mute", "plat::idle_wait"}};
  if (!on_path("gdb")) {
    // Without gdb: the close after a time long enough to reach the welcome screen.
    for (const auto& c : cases) {
      const pid_t pid = start(std::string("exec ") + NUMBROOK_BIN + c.args + " >/dev/null 2>&1");
      sleep_ms(2500);
      kill(pid, SIGTERM);
      EXPECT_EQ(status_of(pid), 0) << c.args;
    }
    return;
  }
  // Both at once.
  const GdbClose closes[] = {begin_close_under_gdb(cases[0].args, ""), begin_close_under_gdb(cases[1].args, "")};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].args);
    const Closed r = end_close_under_gdb(closes[i]);
    EXPECT_EQ(r.status, 0) << r.stack;
    EXPECT_NE(r.stack.find("handle_event"), std::string::npos) << "the quit came as an event: " << r.stack;
    EXPECT_NE(r.stack.find(cases[i].waiting), std::string::npos) << r.stack;
    EXPECT_EQ(r.stack.find("plat::delay"), std::string::npos) << "not in a pause: " << r.stack;
  }
}

TEST(RunEnd, ClosingTheWindowDuringAPause) {
  // A space typed on the welcome screen (put into SDL's queue as the text
  // event a key press makes) presses its continue button, whose click is a
  // short pause; the close arrives in it.
  if (!on_path("gdb")) GTEST_SKIP() << "needs gdb";
  const char* const to_the_pause =
      // SDL's queue is there once the console has started.
      "if !'plat::(anonymous namespace)::started'\n"
      "  break 'plat::(anonymous namespace)::sdl_wait'\n"
      "  continue\n"
      "  delete\n"
      "end\n"
      "set $event = (SDL_Event *) (void *) malloc(sizeof(SDL_Event))\n"
      "call (void *) memset($event, 0, sizeof(SDL_Event))\n"
      "set $event->text.type = 0x303\n"  // SDL_TEXTINPUT
      "set $event->text.text[0] = ' '\n"
      "call (int) SDL_PushEvent($event)\n"  // which copies it
      "call (void) free($event)\n"
      "break plat::delay\n"
      "continue\n"
      "delete\n";
  const Closed r = end_close_under_gdb(begin_close_under_gdb(" --keyboard --mute", to_the_pause));
  EXPECT_EQ(r.status, 0) << r.stack;
  EXPECT_NE(r.stack.find("handle_event"), std::string::npos) << "the quit came as an event: " << r.stack;
  EXPECT_NE(r.stack.find("plat::delay"), std::string::npos) << "in a pause: " << r.stack;
  EXPECT_NE(r.stack.find("ui::Button::press"), std::string::npos) << "the continue button's click: " << r.stack;
}

// Xvfb on a free display number, which it picks and writes to a file; its
// name (":N"), or empty when it did not start.
struct VirtualDisplay {
  pid_t pid = -1;
  std::string name;
  VirtualDisplay() {
    const std::string number_file = e2e::temp_path(".display");
    pid = start("exec Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>" + number_file + " >/dev/null 2>&1");
    std::string number;
    for (int i = 0; i < 100 && number.find('\n') == std::string::npos; ++i) {
      sleep_ms(100);
      number = e2e::slurp(number_file);
    }
    std::remove(number_file.c_str());
    if (number.find('\n') != std::string::npos) name = ":" + number.substr(0, number.find('\n'));
  }
  ~VirtualDisplay() {
    kill(pid, SIGTERM);
    status_of(pid);
  }
  // The program with `args` in a real window on this display; its stderr
  // into `err_path`.
  pid_t start_program(const std::string& args, const std::string& err_path) const {
    return start("unset SDL_VIDEODRIVER; DISPLAY=" + name + " exec " + NUMBROOK_BIN + args + " >/dev/null 2>" +
                 err_path);
  }
  // Runs xdotool's `commands` on the program's window once it is there (a
  // loaded machine may take a while), focused; true when they succeeded.
  bool on_window(const std::string& commands) const {
    const std::string script = "DISPLAY=" + name +
                               " sh -c 'for i in $(seq 100); do w=$(xdotool search --name Numbrook | head -n 1);"
                               " [ -n \"$w\" ] && break; sleep 0.1; done; sleep 1; xdotool windowfocus --sync $w"
                               " && " + commands + "' >/dev/null 2>&1";
    return std::system(script.c_str()) == 0;
  }
};

// xdotool windowclose destroys the window from outside, as a tool that kills
// windows does: the program ends as if it had been closed, silently (no X
// error printed), and never runs on without a window.  One test a case, so
// that they run side by side.
struct DestroyedWindow {
  const char* what;
  const char* args;
  const char* keys;   // typed before the window is destroyed
};
const DestroyedWindow kDestroyedWindows[] = {
    {"WaitingForAKey", " --keyboard --mute", "true"},
    {"WaitingForTheMouse", " --mute", "true"},
    // The welcome pages, WHOLES, Addition Tables: the exercise opens with the spiral.
    {"DuringAPause", " --keyboard --mute", "xdotool key --delay 400 space space Return Return && sleep 0.6"},
};

class RunEndDestroyed : public ::testing::TestWithParam<DestroyedWindow> {};

TEST_P(RunEndDestroyed, TheWindowDestroyedByAnotherClient) {
  if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  const DestroyedWindow& c = GetParam();
  const VirtualDisplay x;
  ASSERT_NE(x.name, "") << "Xvfb did not start";
  const std::string err_path = e2e::temp_path(".err");
  const pid_t pid = x.start_program(c.args, err_path);
  const bool destroyed = x.on_window(std::string(c.keys) + " && xdotool windowclose $w");
  const int status = status_within_30_s(pid);
  const std::string err = e2e::slurp(err_path);
  std::remove(err_path.c_str());
  ASSERT_TRUE(destroyed) << c.what << ": the window could not be destroyed";
  EXPECT_EQ(status, 0) << c.what << (status < 0 ? ": still running without its window" : "");
  EXPECT_EQ(err, "") << c.what;
}

INSTANTIATE_TEST_SUITE_P(RunEnd, RunEndDestroyed, ::testing::ValuesIn(kDestroyedWindows),
                         [](const ::testing::TestParamInfo<DestroyedWindow>& info) { return info.param.what; });

}  // namespace
