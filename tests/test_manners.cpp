// What a pupil meets between the questions: input acts only on the screen
// it was made on, ESC leaves a Step by Step exercise, a key or a click cuts
// an animation short, and a click goes on where any key does.
#include <cstdio>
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
    int menu;             // exercise_code after ESC (an explanation's own code: it goes on)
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

// The time and the screenshot of a run of 1-Digit Addition in Final Answer
// Only by keyboard: `tail` after reaching it, with a shot at its wait
// `shot` in the tail; the time is from the choice of the exercise.
struct Timed {
  e2e::Run run;
  long ms = 0;
  e2e::Picture picture;
};
Timed addition_run(const std::string& tail, bool keyboard = true, const std::string& more_args = "") {
  const std::string shot = e2e::temp_path(".png");
  std::string script = nav::to_exercise(1020, keyboard, nav::Mode::kFinalAnswer) + tail;
  const auto at = script.find("shot\n");
  script.replace(at, 5, "shot " + shot + "\n");
  Timed t;
  t.run = e2e::run(script, nav::seed_args(21, keyboard) + more_args);
  const std::string chosen = keyboard ? input_line(t.run, "key ENTER", 3) : input_line(t.run, "click 200 98");
  t.ms = time_of(input_line(t.run, "shot " + shot)) - time_of(chosen);
  t.picture = e2e::read_picture(shot);
  std::remove(shot.c_str());
  return t;
}

// The spiral: a key in it leaves the picture the whole spiral leaves, at
// least the spiral's length sooner.  Each of its three turns draws at least
// 250 strokes 4 ms apart (sides 0 to 750 in steps of 3) and rests 0.8 s.
TEST(Manners, AKeyCutsTheSpiralShort) {
  const Timed whole = addition_run("shot\n"), cut = addition_run("during key SPACE\nshot\n");
  ASSERT_EQ(whole.run.status, 0) << whole.run.err;
  ASSERT_EQ(cut.run.status, 0) << cut.run.err;
  ASSERT_FALSE(whole.picture.empty());
  EXPECT_EQ(cut.picture.rgb, whole.picture.rgb);
  EXPECT_GE(whole.ms - cut.ms, 3 * (250 * 4 + 800));
  EXPECT_TRUE(cut.run.has("input during key SPACE EX=1020 "));
}

// A teacher's `animations = normal`: the spiral plays to its end whatever is
// pressed, and the key waits in the buffer for the next prompt (the answer's
// entry, which refuses a blank with a beep).
TEST(Manners, AnimationsNormalPlaysTheSpiralWhole) {
  const Timed whole = addition_run("shot\n"), kept = addition_run("during key SPACE\nshot\n", true, " --animations normal");
  ASSERT_EQ(kept.run.status, 0) << kept.run.err;
  EXPECT_GE(kept.ms, whole.ms);
  EXPECT_EQ(kept.picture.rgb, whole.picture.rgb);
  EXPECT_TRUE(kept.run.has("input during key SPACE EX=1020 "));
}

// The counting after the answer: a key during it leaves the same picture
// at least the counting's length sooner.  The counting is 0.5 s, 0.35 s per
// block, the blink of the ones digit (6 x 0.16 s) and 0.5 s; a sum of ten or
// more adds 0.5 s, 0.5 s, the ten bar's 1.2 s, the tens digit's blink and 0.5 s.
TEST(Manners, AKeyCutsTheCountingShort) {
  const Timed whole = addition_run("right\nshot\n"), cut = addition_run("right\nduring key SPACE\nshot\n");
  ASSERT_EQ(whole.run.status, 0) << whole.run.err;
  ASSERT_EQ(cut.run.status, 0) << cut.run.err;
  ASSERT_EQ(whole.run.problems().size(), 1u);
  int a = 0, b = 0;
  ASSERT_EQ(std::sscanf(whole.run.problems()[0].c_str(), "%d + %d", &a, &b), 2);
  const long counting = 500 + 349 * (a + b) + 960 + 500 + (a + b >= 10 ? 500 + 500 + 1200 + 960 + 500 : 0);
  ASSERT_FALSE(whole.picture.empty());
  EXPECT_EQ(cut.picture.rgb, whole.picture.rgb);
  EXPECT_GE(whole.ms - cut.ms, counting);
}

// A whole Final Answer Only problem, answered and skipped through, by
// keyboard and on the keypad, waits less than 2 s from the choice of the
// exercise to the next-problem button.
TEST(Manners, AProblemSkippedThroughTakesUnderTwoSeconds) {
  for (bool keyboard : {true, false}) {
    const Timed t = addition_run("during key SPACE\nright\nduring key SPACE\nshot\n", keyboard);
    ASSERT_EQ(t.run.status, 0) << t.run.err;
    EXPECT_TRUE(t.run.has("NO_CORRECT=1 NO_PROBS=1")) << keyboard;
    EXPECT_LT(t.ms, 2000) << keyboard;
  }
}

// With the mouse, a click goes on at "PRESS ANY KEY TO GO ON: ".
TEST(Manners, AClickGoesOnWhereAnyKeyDoes) {
  const e2e::Run r = e2e::run(nav::to_exercise(1060, false, nav::Mode::kStepByStep) +
                                  "right\nright\nclick 330 120\nshot /dev/null\n",
                              "--seed 1");
  ASSERT_EQ(r.status, 0) << r.err;
  size_t click = 0;
  while (click < r.lines.size() && r.lines[click].rfind("input click 330 120 ", 0) != 0) ++click;
  ASSERT_LT(click, r.lines.size());
  ASSERT_TRUE(r.has_text("PRESS ANY KEY TO GO ON: "));
  EXPECT_EQ(r.lines[click - 1], "wait continue");
  bool went_on = false;
  for (size_t i = click + 1; i < r.lines.size() && r.lines[i].rfind("input shot", 0) != 0; ++i)
    went_on = went_on || r.lines[i].rfind("wait ", 0) == 0;
  EXPECT_TRUE(went_on) << "the click did not end the wait";
}

}  // namespace
