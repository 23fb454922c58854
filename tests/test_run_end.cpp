// A run can end at any point: the script ending at each announced wait of an
// exercise, or the window being closed while the program pauses, waits for a
// key or waits for the mouse, ends the program with status 0, with nothing
// reported by the sanitizers (in the sanitizer build) on the way out.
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

// The window is closed the way a window manager's close reaches SDL: SIGTERM
// becomes SDL's quit event.  Under gdb the program (started with `args`) is
// stopped at its first wait for input, the welcome screen; `there` (gdb
// commands) may lead it on from there; then the close is sent, the stack is
// shown at the moment the program takes the quit event, and it ends.  Started
// at once; `out` receives what gdb printed.
pid_t close_the_window_under_gdb(const std::string& args, const std::string& there, const std::string& out) {
  const std::string commands = e2e::temp_path(".gdb");
  std::ofstream(commands) << "set pagination off\nset confirm off\n"
                          << "break 'plat::(anonymous namespace)::sdl_wait'\nrun\ndelete\n"
                          << there << "break plat::deliver_quit\nsignal SIGTERM\nbt\ncontinue\n";
  return start("timeout 60 gdb -nx -batch -x " + commands + " --args " + NUMBROOK_BIN + args + " >" + out + " 2>&1; rm -f " +
               commands);
}

// What gdb showed: whether the program ended with status 0 and nothing from
// the sanitizers, and the stack at the moment it took the quit event (all of
// gdb's output when it never did).
struct UnderGdb {
  bool ended_well;
  std::string stack;
};
UnderGdb read_gdb_output(pid_t gdb, const std::string& out) {
  status_of(gdb);
  const std::string output = e2e::slurp(out);
  std::remove(out.c_str());
  const size_t at = output.find("#0  plat::deliver_quit");
  const bool ended_well = output.find("exited normally]") != std::string::npos &&
                          output.find("Sanitizer") == std::string::npos &&
                          output.find("runtime error") == std::string::npos;
  return {ended_well, at == std::string::npos ? output : output.substr(at)};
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
  pid_t gdb[2];
  std::string out[2];
  for (int i = 0; i < 2; ++i) {
    out[i] = e2e::temp_path(".out");
    gdb[i] = close_the_window_under_gdb(cases[i].args, "", out[i]);
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].args);
    const UnderGdb r = read_gdb_output(gdb[i], out[i]);
    EXPECT_TRUE(r.ended_well) << r.stack;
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
  const std::string out = e2e::temp_path(".out");
  const pid_t gdb = close_the_window_under_gdb(" --keyboard --mute",
                                               "set $event = (SDL_Event *) (void *) malloc(sizeof(SDL_Event))\n"
                                               "call (void *) memset($event, 0, sizeof(SDL_Event))\n"
                                               "set $event->text.type = 0x303\n"  // SDL_TEXTINPUT
                                               "set $event->text.text[0] = ' '\n"
                                               "call (int) SDL_PushEvent($event)\n"
                                               "break plat::delay\ncontinue\ndelete\n",
                                               out);
  const UnderGdb r = read_gdb_output(gdb, out);
  EXPECT_TRUE(r.ended_well) << r.stack;
  EXPECT_NE(r.stack.find("handle_event"), std::string::npos) << "the quit came as an event: " << r.stack;
  EXPECT_NE(r.stack.find("plat::delay"), std::string::npos) << "in a pause: " << r.stack;
  EXPECT_NE(r.stack.find("ui::Button::press"), std::string::npos) << "the continue button's click: " << r.stack;
}

}  // namespace
