// Soak test: random input driven through every exercise of the dispatch
// table, in both modes, by keyboard and by mouse.  No run may crash (a
// sanitizer report ends the program with a non-zero status too), stall
// (status 3: no input read for 600 s of virtual time), compute endlessly
// without reading input (stopped by a CPU-time limit), or count more correct
// answers than problems, nor show a line of text whose pieces run together.
//
// NUMBROOK_SOAK_RUNS=n runs n scripts per exercise (default 4: one for each
// combination of keyboard/mouse and Final Answer Only/Step by Step).
// NUMBROOK_SOAK_TRACES=DIR keeps each run's trace and final screen in DIR
// (CODE_RUN.trace, CODE_RUN.png): the runs are deterministic, so two builds'
// folders compared with `diff -r` show whether a change altered what any
// exercise shows or does.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "shell/exercise_table.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace shell;

namespace {

constexpr int kTokensPerRun = 250;
constexpr rlim_t kCpuSecondsPerRun = 60;   // a run takes well under a second

int runs_per_exercise() {
  const char* env = std::getenv("NUMBROOK_SOAK_RUNS");
  const int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 4;
}

std::vector<int> registered_codes() {
  std::vector<int> codes;
  for (int i = 0; i < runnable_exercise_count(); ++i) codes.push_back(runnable_exercise_code(i));
  return codes;
}

const char* const kKeyNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "y", "n", "Y", "N", "c",
                            "a", "s", "q", ".", "/", "-", "SPACE", "ENTER", "TAB", "BACKSPACE", "UP",
                            "DOWN", "LEFT", "RIGHT", "HOME", "END", "PGUP", "DEL", "F1", "F5", "F10", "F12"};

// A random script after the exercise is reached.  `play` tokens answer the
// announced question, when there is one, so that runs also get past the
// answers into the animations and the next problems.  A `play` token only
// answers right after the announcement; otherwise the dialog's answers are
// ended by ENTER (a wrong answer also leads on), and "y" ENTER sometimes asks
// for a new problem in Step by Step.
std::string random_input(std::mt19937& rng, bool keyboard) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::string s;
  for (int i = 0; i < kTokensPerRun; ++i) {
    const int r = pick(100);
    if (r < 15) {
      s += pick(2) ? "play right\n" : "play wrong\n";
    } else if (r < 16) {
      s += "key ESC\n";
    } else if (r < 22) {
      s += "key ENTER\n";
    } else if (r < 25) {
      s += "type y\nkey ENTER\n";
    } else if (keyboard || r < 45) {
      s += std::string("key ") + kKeyNames[pick(sizeof kKeyNames / sizeof kKeyNames[0])] + "\n";
    } else if (r < 65) {
      // A keypad key; Quit (key 12) less often than the others.
      static const int other_keys[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};
      s += nav::click_on(keypad_buttons[pick(20) == 0 ? 12 : other_keys[pick(14)]]);
    } else if (r < 85) {
      s += "click " + std::to_string(pick(640)) + " " + std::to_string(pick(350)) + "\n";
    } else {
      // A drag: press, a few moves, release elsewhere.
      s += "press " + std::to_string(pick(640)) + " " + std::to_string(pick(350)) + "\n";
      for (int m = pick(4); m >= 0; --m)
        s += "move " + std::to_string(pick(640)) + " " + std::to_string(pick(350)) + "\n";
      s += "release " + std::to_string(pick(640)) + " " + std::to_string(pick(350)) + "\n";
    }
  }
  return s;
}

// Exercises with a sub-menu of their own (the board game's items paint their
// own screen too, but have none).
bool has_submenu(int code) {
  const ExerciseInfo* item = find_exercise(code);
  return item != nullptr && item->own_screen && code / 1000 != 5;
}

// From the sub-menu into one of its items: TAB to a random one and ENTER, or
// clicks down the column of sub-menu buttons, one of which hits.
std::string into_submenu(std::mt19937& rng, bool keyboard) {
  std::string s;
  if (keyboard) {
    for (int i = static_cast<int>(rng() % 4); i > 0; --i) s += "key TAB\n";
    return s + "key ENTER\n";
  }
  // Twenty clicks between y 100 and 240 miss every button of even a two-item
  // sub-menu once in about 80000 runs; the clicks after the hit are input.
  for (int i = 0; i < 20; ++i) s += "click 320 " + std::to_string(100 + static_cast<int>(rng() % 140)) + "\n";
  return s;
}

// Every "input" line must show problems_correct <= problems_done.
std::string counter_fault(const e2e::Run& r) {
  static const std::regex counters("NO_CORRECT=(-?\\d+) NO_PROBS=(-?\\d+)");
  for (const auto& l : r.lines) {
    if (l.rfind("input ", 0) != 0) continue;
    std::smatch m;
    if (!std::regex_search(l, m, counters)) return "no counters in: " + l;
    if (std::stoi(m[1]) > std::stoi(m[2]) || std::stoi(m[1]) < 0) return l;
  }
  return "";
}

// The headless clock only stops a program that waits; one that computes for
// ever without reading input is stopped by a CPU-time limit, which the
// program inherits (it then ends with status 152, SIGXCPU).  No core files.
class CpuLimit {
 public:
  explicit CpuLimit(rlim_t seconds) {
    getrlimit(RLIMIT_CPU, &old_cpu_);
    getrlimit(RLIMIT_CORE, &old_core_);
    rusage used{};
    getrusage(RUSAGE_SELF, &used);   // the limit counts this process's own time too
    rlimit cpu = old_cpu_;
    const rlim_t spent = static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec);
    cpu.rlim_cur = std::min(old_cpu_.rlim_cur, spent + seconds);
    setrlimit(RLIMIT_CPU, &cpu);
    rlimit core = old_core_;
    core.rlim_cur = 0;
    setrlimit(RLIMIT_CORE, &core);
  }
  ~CpuLimit() {
    setrlimit(RLIMIT_CPU, &old_cpu_);
    setrlimit(RLIMIT_CORE, &old_core_);
  }
  CpuLimit(const CpuLimit&) = delete;
  CpuLimit& operator=(const CpuLimit&) = delete;

 private:
  rlimit old_cpu_{}, old_core_{};
};

// What went wrong in a run, or "" when nothing did.
std::string run_fault(const e2e::Run& r, int code, bool step_by_step) {
  if (r.status == 3) return "stalled (status 3): " + r.err;
  if (r.status == 128 + SIGXCPU)
    return "endless computation: stopped after " + std::to_string(kCpuSecondsPerRun) + " s of CPU time";
  if (r.status != 0) return "exit status " + std::to_string(r.status) + ": " + r.err;
  // The navigation must have brought the run into the exercise (one of its
  // sub-menu's items), in its mode.
  const std::string mode = std::string(" INSTRUCTION=") + (step_by_step ? "1" : "0") + " ";
  if (has_submenu(code)) {
    const std::regex item("EX=" + std::to_string(code / 10) + "[1-9]" + mode);
    if (!std::regex_search(r.trace, item)) return "no item of the sub-menu was reached (EX=" + std::to_string(code / 10) + "x" + mode + ")";
  } else {
    const std::string inside = "EX=" + std::to_string(code) + mode;
    if (r.trace.find(inside) == std::string::npos) return "the exercise was never reached (" + inside + ")";
  }
  // Two pieces of a sentence that meet on one line stand a blank apart.
  if (const std::string joined = r.run_together_text(); !joined.empty()) return "text runs together: " + joined;
  return counter_fault(r);
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, RandomInputNeverCrashesHangsOrMiscounts) {
  const int code = GetParam();
  configure_buttons();   // keypad positions for the clicks
  const int runs = runs_per_exercise();
  for (int k = 0; k < runs; ++k) {
    const bool keyboard = k % 2 == 0;
    const auto mode = (k / 2) % 2 ? nav::Mode::kStepByStep : nav::Mode::kFinalAnswer;
    const unsigned seed = static_cast<unsigned>(code) * 1000u + static_cast<unsigned>(k);
    std::mt19937 rng(seed);
    std::string script = nav::to_exercise(code, keyboard, mode);
    if (has_submenu(code)) script += into_submenu(rng, keyboard);
    script += random_input(rng, keyboard);
    const char* keep_dir = std::getenv("NUMBROOK_SOAK_TRACES");
    const std::string kept_name =
        keep_dir ? std::string(keep_dir) + "/" + std::to_string(code) + "_" + std::to_string(k) : "";
    e2e::Run r;
    {
      const CpuLimit limit(kCpuSecondsPerRun);
      r = e2e::run(script, std::string(keyboard ? "--keyboard " : "") + "--seed " + std::to_string(seed),
                   keep_dir ? kept_name + ".png" : "");
    }
    if (keep_dir) std::ofstream(kept_name + ".trace") << r.trace;
    const std::string fault = run_fault(r, code, mode == nav::Mode::kStepByStep);
    if (!fault.empty()) {
      const std::string kept = e2e::temp_path("_soak_" + std::to_string(code) + ".script");
      std::ofstream(kept) << script;
      ADD_FAILURE() << "exercise " << code << ", run " << k << " (" << (keyboard ? "--keyboard " : "")
                    << "--seed " << seed << ", script kept in " << kept << "): " << fault;
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, Soak, ::testing::ValuesIn(registered_codes()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
