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

TEST(ScorePercent, RoundsOnFirstDecimal) {
  const struct {
    int correct, probs, pct;
  } cases[] = {
      {2, 3, 67}, {1, 3, 33}, {1, 8, 13}, {9, 20, 45}, {1, 1, 100}, {0, 5, 0}, {3, 8, 38}, {1000, 1001, 100},
  };
  for (const auto& c : cases) EXPECT_EQ(SCORE_PERCENT(c.correct, c.probs), c.pct) << c.correct << "/" << c.probs;
}

TEST(RoundDec, HalfUpWithNudge) {
  const struct {
    double dec;
    int places;
    double result;
  } cases[] = {
      {2.345, 2, 2.35}, {2.344, 2, 2.34}, {0.125, 2, 0.13}, {1.005, 2, 1.01},
      {2.5, 0, 3},      {7.05, 1, 7.1},   {3.14159, 3, 3.142}, {12, 2, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(ROUND_DEC(c.dec, c.places), c.result) << c.dec << ", " << c.places;
}

TEST(GetSize, DigitsOfWholePart) {
  const struct {
    double n;
    int size;
  } cases[] = {{0.5, 0}, {0, 0}, {1, 1}, {9.99, 1}, {10, 2}, {99.5, 2}, {100, 3}, {123456, 6}};
  for (const auto& c : cases) EXPECT_EQ(GET_SIZE(c.n), c.size) << c.n;
}

namespace {

using namespace answer_fixture;

class KeyboardFlow : public Services {
 protected:
  void SetUp() override { Start(false); }
};

TEST_F(KeyboardFlow, ContinueTakesOnlySpaceOrEsc) {
  keys("x\r ");
  OK();
  EXPECT_EQ(EX, 1010);
  EXPECT_EQ(count_tones(200), 2);
  EXPECT_TRUE(was_shown("Press Spacebar to Continue"));
  keys(std::string("\0;\x1b", 3));  // F1, then Esc
  OK();
  EXPECT_EQ(EX, 0);
  EXPECT_EQ(count_tones(200), 3);
}

TEST_F(KeyboardFlow, NextProblemInStepByStep) {
  const struct {
    const char* answer;
    int ex;
  } cases[] = {{"Y\r", 1010}, {"y\r", 1010}, {"  y\r", 1010}, {"n\r", 0}, {"N\r", 0}, {"\r", 0}, {"yes\r", 0}};
  INSTRUCTION = true;
  for (const auto& c : cases) {
    EX = 1010;
    keys(c.answer);
    GET_NEXT_PROB();
    EXPECT_EQ(EX, c.ex) << c.answer;
  }
  EXPECT_TRUE(was_shown("IF NOT,     TYPE \"N\" "));
  EXPECT_FALSE(was_shown("You got 0 out of 0 correct."));
}

TEST_F(KeyboardFlow, NextProblemEscShowsTheScore) {
  NO_CORRECT = 2;
  NO_PROBS = 3;
  keys(" ");
  GET_NEXT_PROB();
  EXPECT_EQ(EX, 1010);
  EXPECT_TRUE(was_shown("Press Spacebar for New Problem"));

  keys("\x1b ");  // leave, then go on under the score
  GET_NEXT_PROB();
  EXPECT_EQ(EX, 0);
  EXPECT_TRUE(was_drawn("You got 2 out of 3 correct.", BLACK));
  EXPECT_TRUE(was_drawn("67", RED));
  EXPECT_TRUE(was_drawn("%", RED));
  EXPECT_EQ(NO_CORRECT, 0);
  EXPECT_EQ(NO_PROBS, 0);

  drawn.clear();
  SHOW_SCORES();  // nothing to show now, and nothing is waited for
  EXPECT_TRUE(shown().empty());
}

TEST_F(KeyboardFlow, RunExerciseLoopsUntilTheProblemLeaves) {
  static int problems;
  problems = 0;
  EX = 1010;
  RUN_EXERCISE([] {
    INSTRUCTION = true;  // an exercise may change the mode for a while
    if (++problems == 3) EX = 0;
  });
  EXPECT_EQ(problems, 3);
  EXPECT_EQ(EX, 1000);
  EXPECT_FALSE(INSTRUCTION);
  viewporttype vp;
  getviewsettings(&vp);
  EXPECT_EQ(vp.bottom, 349);
}

class MouseFlow : public Services {
 protected:
  void SetUp() override { Start(true); }
};

TEST_F(MouseFlow, ContinueButtonOrTheKeypadQuit) {
  // The button is set up before the wait, so a click on its place answers it.
  plat::deliver_mouse(2, 1, 320, 264, 0, 0);
  plat::deliver_mouse(4, 0, 320, 264, 0, 0);
  OK();
  EXPECT_EQ(EX, 1010);
  EXPECT_TRUE(was_shown("Continue"));
  EXPECT_EQ(BUTTON_X[0].CenterX(), 246 + 149 / 2);
  click(BUTTON_NUM[12]);
  OK();
  EXPECT_EQ(EX, 0);
}

}  // namespace
