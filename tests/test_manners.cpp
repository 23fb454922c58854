// What a pupil meets between the questions: input acts only on the screen
// it was made on, ESC leaves a Step by Step exercise, a key or a click cuts
// an animation short, and a click goes on where any key does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"

namespace {

// The input line of the n-th token written `token` (from 0), or "".
std::string input_line(const e2e::Run& r, const std::string& token, int n = 0) {
  for (const auto& l : r.lines)
    if (l.rfind("input " + token + " ", 0) == 0 && n-- == 0) return l;
  return "";
}

// The virtual time of an input line (its " t=MS").
long time_of(const std::string& input) {
  const auto at = input.rfind(" t=");
  return at == std::string::npos ? -1 : std::stol(input.substr(at + 3));
}

// At "DO YOU WANT A NEW PROBLEM?" of "Adding 2 Decimals", a click where
// "Percents" sits on the Decimals menu, then "n": the Decimals menu comes
// back and the click has opened nothing.
TEST(Manners, AClickMadeAtTheNewProblemQuestionActsOnNoLaterScreen) {
  configure_buttons();
  const std::string percents = nav::click_on(decimals_menu_buttons[9]);   // 3100: the tenth item
  const e2e::Run r = e2e::run(nav::to_exercise(3030, false, nav::Mode::kStepByStep) + "play right\n" + percents +
                                  "type n\nkey ENTER\nshot /dev/null\n",
                              "--seed 4");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(r.has("wait next"));
  EXPECT_NE(input_line(r, "shot /dev/null").find("EX=3000 "), std::string::npos) << input_line(r, "shot /dev/null");
  EXPECT_FALSE(r.has("EX=3100"));
  EXPECT_FALSE(r.has_text("An Explanation of Percents"));
}

// ESC at a Step by Step reply or key wait goes back to the exercise's menu
// (the sub-menu for a sub-menu item), counting nothing and showing no
// score; the explanations keep their own ways out.
TEST(Manners, EscapeLeavesAStepByStepExercise) {
  struct Case {
    int code;
    std::string before;   // after reaching the exercise, up to the wait ESC is pressed at
    int seed;
    const char* wait;     // what that wait announced
    int menu;             // EX after ESC (an explanation's own code: it goes on)
  };
  const std::vector<Case> cases = {
      {1020, "", 11, "wait answer", 1000},                       // the sum's reply
      {1060, "right\nright\n", 1, "wait continue", 1000},       // "PRESS ANY KEY TO GO ON: "
      {2051, "", 11, "wait answer", 2050},                       // a sub-menu item
      {3022, "go\n", 11, "wait answer", 3020},                   // the problems after a review
      {4010, "key 1\nkey ENTER\ngo\n", 11, "wait answer", 4000},  // the algebra, against the computer
      {3011, "", 11, "wait continue", 3011},                     // an explanation: ESC is any key there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const e2e::Run r = e2e::run(nav::to_exercise(c.code, true, nav::Mode::kStepByStep) + c.before +
                                    "key ESC\nshot /dev/null\n",
                                "--keyboard --seed " + std::to_string(c.seed));
    ASSERT_EQ(r.status, 0) << r.err;
    std::string announced;
    for (const auto& l : r.lines) {
      if (l.rfind("input key ESC ", 0) == 0) break;
      if (l.rfind("wait ", 0) == 0) announced = l;
    }
    EXPECT_EQ(announced.rfind(c.wait, 0), 0u) << announced;
    const std::string escape = input_line(r, "key ESC"), after = input_line(r, "shot /dev/null");
    EXPECT_NE(escape.find("EX=" + std::to_string(c.code) + " INSTRUCTION=1 "), std::string::npos) << escape;
    EXPECT_NE(after.find("EX=" + std::to_string(c.menu) + " INSTRUCTION=1 NO_CORRECT=0 NO_PROBS=0"), std::string::npos)
        << after;
    EXPECT_FALSE(r.has("You got"));
  }
}

}  // namespace
