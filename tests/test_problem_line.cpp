// Every exercise reports the problem it made as `problem CODE "TEXT"`: the
// text, read back and worked out here independently, gives the answer the
// exercise then asks for.
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "shell/exercise_table.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace shell;

namespace {

struct Case {
  int code;
  const char* format;                   // sscanf format of the problem text
  double (*answer)(double a, double b);  // the first answer asked (Final Answer Only)
};

const Case kCases[] = {
    {1030, "%lf + %lf", [](double a, double b) { return a + b; }},
    {1060, "%lf - %lf", [](double a, double b) { return a - b; }},
    {1070, "%lf - %lf", [](double a, double b) { return a - b; }},
    {1090, "%lf x %lf", [](double a, double b) { return a * b; }},
    {1100, "%lf x %lf", [](double a, double b) { return a * b; }},
    {1120, "%lf ÷ %lf", [](double a, double b) { return std::floor(a / b); }},
};

TEST(ProblemLine, TheReportedProblemGivesTheAskedAnswer) {
  for (const Case& c : kCases)
    for (int seed = 1; seed <= 3; ++seed) {
      const std::string script = nav::to_exercise(c.code, true, nav::Mode::kFinalAnswer) + "right\nkey ESC\n";
      const e2e::Run r = e2e::run(script, "--keyboard --seed " + std::to_string(seed));
      const auto problems = r.problems();
      const auto answers = nav::announced_answers(r);
      ASSERT_FALSE(problems.empty()) << c.code;
      ASSERT_FALSE(answers.empty()) << c.code;
      EXPECT_TRUE(r.has("problem " + std::to_string(c.code) + " \"")) << c.code;
      double a = 0, b = 0;
      ASSERT_EQ(std::sscanf(problems[0].c_str(), c.format, &a, &b), 2) << problems[0];
      EXPECT_EQ(c.answer(a, b), std::stod(answers[0])) << c.code << ": " << problems[0];
    }
}

TEST(ProblemLine, DecimalDivisionsReportTheirDecimals) {
  // 3080 shares a decimal among a whole number; 3090 divides by a decimal.
  for (int code : {3080, 3090}) {
    const e2e::Run r = e2e::run(nav::to_exercise(code, true, nav::Mode::kFinalAnswer) + "right\nkey ESC\n",
                                "--keyboard --seed 5");
    const auto problems = r.problems();
    ASSERT_EQ(problems.size(), 1u) << code;
    double a = 0, b = 0;
    ASSERT_EQ(std::sscanf(problems[0].c_str(), "%lf ÷ %lf", &a, &b), 2) << problems[0];
    const double q = std::stod(nav::announced_answers(r)[0]);
    // The asked answer is the quotient cut to three places or digits.
    EXPECT_NEAR(q, a / b, std::max(0.001, a / b * 0.01)) << problems[0];
    if (code == 3080) {
      EXPECT_EQ(b, std::floor(b)) << problems[0];
    }
  }
}

}  // namespace

namespace {

// Every exercise reports its problems: the first item with problems of a
// sub-menu, the exercise itself otherwise (the word problems and the algebra
// after the one-player choice; the board game reports its moves instead).
TEST(ProblemLine, EveryExerciseReportsItsProblem) {
  for (int i = 0; i < runnable_exercise_count(); ++i) {
    const int code = runnable_exercise_code(i);
    if (code / 1000 == 5) continue;
    const ExerciseInfo* row = find_exercise(code);
    const bool submenu = row->own_screen;
    bool reported = false;
    for (int sub = submenu ? 1 : 0; sub <= (submenu ? 4 : 0) && !reported; ++sub) {
      std::string script = nav::to_exercise(code + sub, true, nav::Mode::kFinalAnswer);
      if (code == 1130 || code == 2040 || code == 3120 || code / 1000 == 4) script += "key 1\nkey ENTER\n";
      for (int k = 0; k < 6; ++k) script += "play right\n";
      const e2e::Run r = e2e::run(script, "--keyboard --seed 2");
      reported = r.has("problem " + std::to_string(code + sub) + " \"");
    }
    EXPECT_TRUE(reported) << code;
  }
}

}  // namespace
