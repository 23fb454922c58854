// Helpers for end-to-end exercise tests: the script lines that bring a
// headless run from the welcome screen to one exercise (by TAB/ENTER without
// a mouse, by clicking the menu buttons, their positions read from the
// shell's button globals, with one), what a run announced, and the check of
// a scored Final Answer Only run.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "shell/shell.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace shell;

namespace nav {

enum class Mode { kFinalAnswer, kStepByStep };

// The topic-menu buttons of a category (1 wholes ... 5 the board game).
inline Button* topic_buttons(int category) {
  switch (category) {
    case 1: return whole_numbers_menu_buttons;
    case 2: return fractions_menu_buttons;
    case 3: return decimals_menu_buttons;
    case 4: return algebra_menu_buttons;
    default: return swamp_menu_buttons;
  }
}

inline std::string click_on(const Button& b) {
  return "click " + std::to_string(b.center_x()) + " " + std::to_string(b.center_y()) + "\n";
}

// From the start of the run to the first question of exercise `code`.  A
// sub-menu item (2051: the first item of 2050's sub-menu) is then chosen by
// TAB/ENTER, or by a click on its button, whose top is `sub_top`.
inline std::string to_exercise(int code, bool keyboard, Mode mode, int sub_top = -1) {
  const int category = code / 1000, item = (code % 1000) / 10 - 1, sub = code % 10;
  std::string s;
  if (keyboard) {
    s = "key SPACE\nkey SPACE\n";
    if (mode == Mode::kStepByStep) s += "key s\n";
    for (int i = 1; i < category; ++i) s += "key TAB\n";
    s += "key ENTER\n";
    for (int i = 0; i < item; ++i) s += "key TAB\n";
    s += "key ENTER\n";
    if (sub > 0) {
      for (int i = 1; i < sub; ++i) s += "key TAB\n";
      s += "key ENTER\n";
    }
    return s;
  }
  configure_buttons();  // positions only; nothing is drawn
  s = "click 320 326\nclick 320 326\n";
  if (mode == Mode::kStepByStep) s += "click 400 319\n";  // the right half of the mode switch
  s += click_on(main_menu_buttons[category - 1]);
  s += click_on(topic_buttons(category)[item]);
  if (sub > 0) s += "click 320 " + std::to_string(sub_top + 15) + "\n";  // sub-menu buttons: x 150, 340 x 30
  return s;
}

// The command-line arguments of a run with `seed`, by keyboard or with the mouse.
inline std::string seed_args(int seed, bool keyboard = true) {
  return (keyboard ? "--keyboard --seed " : "--seed ") + std::to_string(seed);
}

// The script tail of Final Answer Only: a right answer, a new problem, a
// wrong answer, Quit and the score screen.
inline const char* kRightThenWrong = "right\nkey SPACE\nwrong\nkey ESC\ngo\n";
// The same by keyboard or by mouse (the next-problem button at (320, 264),
// the keypad's Quit at (565, 328)), then `menu_quits` times out of the menus.
inline std::string right_then_wrong(bool keyboard, int menu_quits = 0) {
  std::string s = keyboard ? kRightThenWrong : "right\nclick 320 264\nwrong\nclick 565 328\ngo\n";
  for (int i = 0; i < menu_quits; ++i) s += keyboard ? "key ESC\n" : "click 560 320\n";
  return s;
}

// The right answers a run announced ("wait answer" lines), in order.
inline std::vector<std::string> announced_answers(const e2e::Run& r) {
  std::vector<std::string> out;
  const std::string head = "wait answer \"";
  for (const auto& l : r.lines)
    if (l.rfind(head, 0) == 0) out.push_back(l.substr(head.size(), l.size() - head.size() - 1));
  return out;
}

// A Final Answer Only run of two problems, the first answered right and the
// second wrong, then left: it ended well, the announced answers are
// `answer_of` their problems, and one of the two was counted correct.
// (Call it in ASSERT_NO_FATAL_FAILURE.)
inline void expect_right_then_wrong(const e2e::Run& r,
                                    const std::function<std::string(const std::string&)>& answer_of) {
  ASSERT_EQ(r.status, 0) << r.err;
  const auto problems = r.problems();
  const auto answers = announced_answers(r);
  ASSERT_EQ(problems.size(), 2u);
  ASSERT_EQ(answers.size(), 2u);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(answers[i], answer_of(problems[i])) << problems[i];
  EXPECT_TRUE(r.has("NO_CORRECT=1 NO_PROBS=2"));
  EXPECT_TRUE(r.has("\"You got 1 out of 2 correct.\""));
}

// A lesson of a sub-menu (`code`, e.g. 3011) walked to its end by keyboard
// in both modes and left: the `step_texts` (quoted as the trace writes them)
// only in Step by Step, the picture's `drawn` text in both, `continues`
// Continue buttons in Final Answer Only, then the sub-menu and the topic menu.
struct LessonWalk {
  int code;
  std::vector<std::string> step_texts;
  std::string drawn;
  int continues;
};
inline void expect_lesson_walks_to_its_end(const LessonWalk& w) {
  const std::string code = std::to_string(w.code), menu = std::to_string(w.code / 10 * 10),
                    topic = std::to_string(w.code / 1000 * 1000);
  for (Mode mode : {Mode::kFinalAnswer, Mode::kStepByStep}) {
    const bool sbs = mode == Mode::kStepByStep;
    SCOPED_TRACE(sbs ? "Step by Step" : "Final Answer Only");
    const e2e::Run r = e2e::run(to_exercise(w.code, true, mode) + "play right\nkey ESC\n", "--keyboard --seed 5");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const auto& t : w.step_texts) EXPECT_EQ(r.has(t), sbs) << t;
    EXPECT_TRUE(r.has(" \"" + w.drawn + "\""));
    EXPECT_TRUE(r.has("input key ESC EX=" + menu));
    EXPECT_TRUE(r.has("EX=" + topic));
    if (!sbs) {
      int continues = 0;
      for (const auto& l : r.lines) continues += l.rfind("input play right EX=" + code, 0) == 0;
      EXPECT_EQ(continues, w.continues);
    }
  }
}

}  // namespace nav
