// Helpers for end-to-end exercise tests: the script lines that bring a
// headless run from the welcome screen to one exercise (by TAB/ENTER without
// a mouse, by clicking the menu buttons, their positions read from the
// shell's button globals, with one), and what a run announced.
#pragma once
#include <string>
#include <vector>

#include "e2e.h"
#include "state/globals.h"
#include "shell/shell.h"

namespace nav {

enum class Mode { FinalAnswer, StepByStep };

// The topic-menu buttons of a category (1 wholes ... 5 the board game).
inline Button* topic_buttons(int category) {
  switch (category) {
    case 1: return BUTTON_WW;
    case 2: return BUTTON_FF;
    case 3: return BUTTON_DD;
    case 4: return BUTTON_ALG;
    default: return BUTTON_SWP;
  }
}

inline std::string click_on(const Button& b) {
  return "click " + std::to_string(b.CenterX()) + " " + std::to_string(b.CenterY()) + "\n";
}

// From the start of the run to the first question of exercise `code`.  A
// sub-menu item (2051: the first item of 2050's sub-menu) is then chosen by
// TAB/ENTER, or by a click on its button, whose top is `sub_top`.
inline std::string to_exercise(int code, bool keyboard, Mode mode, int sub_top = -1) {
  const int category = code / 1000, item = (code % 1000) / 10 - 1, sub = code % 10;
  std::string s;
  if (keyboard) {
    s = "key SPACE\nkey SPACE\n";
    if (mode == Mode::StepByStep) s += "key s\n";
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
  CONFIGURE_BUTTONS();  // positions only; nothing is drawn
  s = "click 320 326\nclick 320 326\n";
  if (mode == Mode::StepByStep) s += "click 400 319\n";  // the right half of the mode switch
  s += click_on(BUTTON_MM[category - 1]);
  s += click_on(topic_buttons(category)[item]);
  if (sub > 0) s += "click 320 " + std::to_string(sub_top + 15) + "\n";  // sub-menu buttons: x 150, 340 x 30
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

}  // namespace nav
