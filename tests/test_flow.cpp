// Exercise flow: score percentage, rounding, digit count, the continue and
// next-problem prompts, the score screen and the outer loop of an exercise.
#include <gtest/gtest.h>

#include "answer_fixture.h"
#include "services/flow.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace shell;

// 1/8 is 12.5 and goes up to 13, while 1/3 is 33.3 and stays at 33. 1000 out of 1001 is 99.9 and
// shows as 100, so a score of 100 does not prove that no answer was wrong.
TEST(ScorePercent, RoundsOnFirstDecimal) {
  const struct {
    int correct, problem_count, percent;
  } cases[] = {
      {2, 3, 67}, {1, 3, 33}, {1, 8, 13}, {9, 20, 45}, {1, 1, 100}, {0, 5, 0}, {3, 8, 38}, {1000, 1001, 100},
  };
  for (const auto& c : cases) EXPECT_EQ(score_percent(c.correct, c.problem_count), c.percent) << c.correct << "/" << c.problem_count;
}

// The double nearest to 1.005 lies slightly below it, so plain half-up rounding would give 1.00;
// the nudge carries it to 1.01.
TEST(RoundDec, HalfUpWithNudge) {
  const struct {
    double dec;
    int places;
    double result;
  } cases[] = {
      {2.345, 2, 2.35}, {2.344, 2, 2.34}, {0.125, 2, 0.13}, {1.005, 2, 1.01},
      {2.5, 0, 3},      {7.05, 1, 7.1},   {3.14159, 3, 3.142}, {12, 2, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(round_to_places(c.dec, c.places), c.result) << c.dec << ", " << c.places;
}

// Values below 1 have size 0, and so does 0 itself. The fraction is dropped, not rounded: 9.99 has
// one digit.
TEST(GetSize, DigitsOfWholePart) {
  const struct {
    double n;
    int size;
  } cases[] = {{0.5, 0}, {0, 0}, {1, 1}, {9.99, 1}, {10, 2}, {99.5, 2}, {100, 3}, {123456, 6}};
  for (const auto& c : cases) EXPECT_EQ(count_whole_digits(c.n), c.size) << c.n;
}

namespace {

using namespace answer_fixture;

class KeyboardFlow : public Services {
 protected:
  void SetUp() override { start(false); }
};

TEST_F(KeyboardFlow, ContinueTakesOnlySpaceOrEsc) {
  // The x and the Enter are refused with one tone each, and the space ends the wait.
  keys("x\r ");
  offer_continue();
  EXPECT_EQ(exercise_code, 1010);
  EXPECT_EQ(count_tones(200), 2);
  EXPECT_TRUE(was_shown("Press Spacebar to Continue"));
  // The explicit length keeps the leading zero byte, where a plain C string would end. F1 arrives
  // as two bytes but adds a single tone, taking the running count from 2 to 3.
  keys(std::string("\0;\x1b", 3));  // F1, then Esc
  offer_continue();
  EXPECT_EQ(exercise_code, 0);
  EXPECT_EQ(count_tones(200), 3);
}

TEST_F(KeyboardFlow, NextProblemInStepByStep) {
  const struct {
    const char* answer;
    int ex;
  } cases[] = {{"Y\r", 1010}, {"y\r", 1010}, {"  y\r", 1010}, {"n\r", 0}, {"N\r", 0}, {"\r", 0}, {"yes\r", 0}};
  step_by_step_mode = true;
  for (const auto& c : cases) {
    // Set again for each case, because any answer other than a lone y or Y leaves the exercise and
    // sets the code to 0.
    exercise_code = 1010;
    keys(c.answer);
    ask_next_problem();
    EXPECT_EQ(exercise_code, c.ex) << c.answer;
  }
  EXPECT_TRUE(was_shown("IF NOT,     TYPE \"N\" "));
  EXPECT_FALSE(was_shown("You got 0 out of 0 correct."));
}

TEST_F(KeyboardFlow, NextProblemEscShowsTheScore) {
  problems_correct = 2;
  problems_done = 3;
  keys(" ");
  ask_next_problem();
  EXPECT_EQ(exercise_code, 1010);
  EXPECT_TRUE(was_shown("Press Spacebar for New Problem"));

  keys("\x1b ");  // leave, then go on under the score
  ask_next_problem();
  EXPECT_EQ(exercise_code, 0);
  EXPECT_TRUE(was_drawn("You got 2 out of 3 correct.", kBlack));
  EXPECT_TRUE(was_drawn("67", kRed));
  EXPECT_TRUE(was_drawn("%", kRed));
  EXPECT_EQ(problems_correct, 0);
  EXPECT_EQ(problems_done, 0);

  // Emptied so that the check below sees only what the second call draws; the counts are already
  // back at 0.
  drawn.clear();
  show_scores();  // nothing to show now, and nothing is waited for
  EXPECT_TRUE(shown().empty());
}

TEST_F(KeyboardFlow, RunExerciseLoopsUntilTheProblemLeaves) {
  // Static, so the lambda can count without a capture; set to 0 separately because the value
  // outlives a repeated test.
  static int problems;
  problems = 0;
  exercise_code = 1010;
  run_exercise([] {
    step_by_step_mode = true;  // an exercise may change the mode for a while
    if (++problems == 3) exercise_code = 0;
  });
  EXPECT_EQ(problems, 3);
  // The 0 that ended the loop has been replaced by the menu's code, 1000.
  EXPECT_EQ(exercise_code, 1000);
  EXPECT_FALSE(step_by_step_mode);
  ViewportSettings vp;
  getviewsettings(&vp);
  EXPECT_EQ(vp.bottom, 349);
}

class MouseFlow : public Services {
 protected:
  void SetUp() override { start(true); }
};

TEST_F(MouseFlow, ContinueButtonOrTheKeypadQuit) {
  // The button is set up before the wait, so a click on its place answers it.
  plat::deliver_mouse(2, 1, 320, 264, 0, 0);
  plat::deliver_mouse(4, 0, 320, 264, 0, 0);
  offer_continue();
  EXPECT_EQ(exercise_code, 1010);
  EXPECT_TRUE(was_shown("Continue"));
  // 149 / 2 is 74 in whole numbers, so the centre is 320, the x of the click above.
  EXPECT_EQ(choice_buttons[0].center_x(), 246 + 149 / 2);
  click(keypad_buttons[12]);
  offer_continue();
  EXPECT_EQ(exercise_code, 0);
}

}  // namespace
