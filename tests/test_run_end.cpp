// A run can end at any point: the script ending at each announced wait of an
// exercise, or the window being closed (or destroyed by another X client)
// while the program pauses, waits for a key or waits for the mouse, ends the
// program with status 0, with nothing reported by the sanitizers (in the
// sanitizer build) on the way out.
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// Starts `command`; its stderr goes to `err_path` (or nowhere).
pid_t start(const std::string& command, const char* video_driver, const std::string& display,
            const std::string& err_path = "/dev/null") {
  const pid_t pid = fork();
  if (pid == 0) {
    if (video_driver) setenv("SDL_VIDEODRIVER", video_driver, 1);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl("/bin/sh", "sh", "-c", ("exec " + command + " >/dev/null 2>" + err_path).c_str(),
          static_cast<char*>(nullptr));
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

// The exit status once the process ends, waiting at most `seconds`; -1 (the
// process killed) if it is still running then.
int status_within(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    sleep_ms(50);
  }
  kill(pid, SIGKILL);
  status_of(pid);
  return -1;
}

// Closes the window the way a window manager's close does for SDL: SIGTERM
// becomes SDL's quit event.
int close_window(pid_t pid) {
  kill(pid, SIGTERM);
  return status_of(pid);
}

TEST(RunEnd, ClosingTheWindowWhileWaitingForAKeyOrTheMouse) {
  // The welcome screen waits for the space bar without a mouse, for a click
  // on its button with one.
  for (const char* args : {" --keyboard --mute", " --mute"}) {
    const pid_t pid = start(std::string(NUMBROOK_BIN) + args, "dummy", "");
    sleep_ms(2500);
    EXPECT_EQ(close_window(pid), 0) << args;
  }
}

bool on_path(const char* tool) { return std::system(("command -v " + std::string(tool) + " >/dev/null").c_str()) == 0; }

// Xvfb on a free display number, which it picks and writes to a file; its
// name (":N"), or empty when it did not start.
struct VirtualDisplay {
  pid_t pid = -1;
  std::string name;
  VirtualDisplay() {
    const std::string number_file = e2e::temp_path(".display");
    pid = start("Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>" + number_file, nullptr, "");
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

// The welcome pages, WHOLES, Addition Tables: the exercise starts with the spiral.
constexpr const char* kKeysToTheSpiral = "xdotool key --delay 400 space space Return Return";

TEST(RunEnd, ClosingTheWindowDuringAPause) {
  // A pause needs the program to be driven into an exercise: keys typed into a
  // real window on a virtual display, then the close during the spiral that
  // opens the first problem.
  if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  const VirtualDisplay x;
  ASSERT_NE(x.name, "") << "Xvfb did not start";
  const pid_t pid = start(std::string(NUMBROOK_BIN) + " --keyboard --mute", nullptr, x.name);
  const bool typed = x.on_window(kKeysToTheSpiral);
  sleep_ms(600);
  const int status = close_window(pid);
  ASSERT_TRUE(typed) << "the keys could not be typed into the window";
  EXPECT_EQ(status, 0);
}

TEST(RunEnd, TheWindowDestroyedByAnotherClient) {
  // xdotool windowclose destroys the window from outside, as a tool that
  // kills windows does: the program ends as if it had been closed, silently
  // (no X error printed), and never runs on without a window.
  if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  const VirtualDisplay x;
  ASSERT_NE(x.name, "") << "Xvfb did not start";
  const struct {
    const char* what;
    const char* args;
    std::string keys;   // before the window is destroyed
  } cases[] = {
      {"waiting for a key", " --keyboard --mute", "true"},
      {"waiting for the mouse", " --mute", "true"},
      {"during a pause", " --keyboard --mute", std::string(kKeysToTheSpiral) + " && sleep 0.6"},
  };
  for (const auto& c : cases) {
    const std::string err_path = e2e::temp_path(".err");
    const pid_t pid = start(std::string(NUMBROOK_BIN) + c.args, nullptr, x.name, err_path);
    const bool destroyed = x.on_window(c.keys + " && xdotool windowclose $w");
    const int status = status_within(pid, 20);
    const std::string err = e2e::slurp(err_path);
    std::remove(err_path.c_str());
    ASSERT_TRUE(destroyed) << c.what << ": the window could not be destroyed";
    EXPECT_EQ(status, 0) << c.what << (status < 0 ? ": still running without its window" : "");
    EXPECT_EQ(err, "") << c.what;
  }
}

}  // namespace
