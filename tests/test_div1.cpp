// 1-Digit Division: the generator, and walks through both modes in the
// scripted headless program.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "lessons/whole/div1.h"
#include "platform/console.h"
#include "platform/graphics.h"

using namespace gfx;
using namespace lesson;

namespace {

TEST(Div1, GeneratorProperties) {
  struct BinSize {
    int from, to, width, steps;
  } const sizes[] = {{2, 2, 100, 9}, {3, 6, 90, 9}, {7, 8, 70, 7}, {9, 9, 62, 6}};
  std::set<int> divisors;
  int lowest = 1000, highest = 0, hundreds_too_small = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    const Div1Problem n = make_div1_problem();
    SCOPED_TRACE(std::to_string(n.b) + " / " + std::to_string(n.a));
    ASSERT_GE(n.a, 2);
    ASSERT_LE(n.a, 9);
    ASSERT_GE(n.b, 100);
    ASSERT_LE(n.b, 999);
    EXPECT_EQ(n.b, 100 * n.b_hundreds + 10 * n.b_tens + n.b_ones);
    EXPECT_EQ(n.quotient, n.b / n.a);
    EXPECT_EQ(n.quotient, 100 * n.q_hundreds + 10 * n.q_tens + n.q_ones);
    EXPECT_TRUE(n.q_tens >= 0 && n.q_tens <= 9 && n.q_ones >= 0 && n.q_ones <= 9);
    // Each step of the long division leaves less than one share.
    EXPECT_EQ(n.hundreds_left, n.b_hundreds - n.a * n.q_hundreds);
    EXPECT_EQ(n.tens_left, 10 * n.hundreds_left + n.b_tens - n.a * n.q_tens);
    EXPECT_EQ(n.ones_left, 10 * n.tens_left + n.b_ones - n.a * n.q_ones);
    for (int left : {n.hundreds_left, n.tens_left, n.ones_left}) {
      EXPECT_GE(left, 0);
      EXPECT_LT(left, n.a);
    }
    EXPECT_EQ(n.ones_left, n.b % n.a);
    EXPECT_EQ(n.q_hundreds == 0, n.b_hundreds < n.a);
    for (const auto& s : sizes)
      if (n.a >= s.from && n.a <= s.to) {
        EXPECT_EQ(n.bin_width, s.width);
        EXPECT_EQ(n.bin_candy_step, s.steps);
      }
    // The bins fit in the picture and hold a share of bars or single candies.
    EXPECT_LE(-280 + n.a * n.bin_width, 319);
    EXPECT_LT(7 + (std::max(n.q_tens, n.q_ones) - 1) * n.bin_candy_step + 4, n.bin_width);
    divisors.insert(n.a);
    lowest = std::min(lowest, n.b);
    highest = std::max(highest, n.b);
    hundreds_too_small += n.b_hundreds < n.a;
  }
  EXPECT_EQ(divisors.size(), 8u);
  EXPECT_LT(lowest, 110);
  EXPECT_GT(highest, 990);
  EXPECT_GT(hundreds_too_small, 1000);  // about half of the problems
  EXPECT_LT(hundreds_too_small, 2000);
}

// ---- end-to-end -------------------------------------------------------------

struct Input {
  const char* args;       // "--keyboard" or "" (mouse)
  const char* welcome;    // both welcome pages
  const char* kChoose;     // WHOLES, then "1-Digit Division"
  const char* next;       // the next-problem button
  const char* quit;       // Esc/Quit on the next-problem prompt
  const char* menu_quit;  // leave a menu
};

const Input kKeyboard = {"--keyboard", "key SPACE\nkey SPACE\n",
                        "key ENTER\nkey TAB\nkey TAB\nkey TAB\nkey TAB\nkey TAB\nkey TAB\nkey TAB\nkey TAB\nkey TAB\n"
                        "key TAB\nkey ENTER\n",
                        "key SPACE\n", "key ESC\n", "key ESC\n"};
const Input kMouseInputs = {"", "click 320 326\nclick 320 326\n", "click 320 100\nclick 440 168\n", "click 320 264\n",
                     "click 565 328\n", "click 560 320\n"};

std::vector<std::string> answers(const e2e::Run& r) {
  std::vector<std::string> out;
  for (const auto& l : r.lines)
    if (l.rfind("wait answer \"", 0) == 0) out.push_back(l.substr(13, l.size() - 14));
  return out;
}

// A drawn text of the picture: "text X Y COLOUR sans right bottom "TEXT"".
bool drawn(const e2e::Run& r, int color, const std::string& text) {
  return r.has(" " + std::to_string(color) + " sans right bottom \"" + text + "\"");
}

TEST(Div1, FinalAnswerOnlyRightThenWrongIsScored) {
  for (const Input* in : {&kKeyboard, &kMouseInputs}) {
    SCOPED_TRACE(in->args);
    const std::string script = std::string(in->welcome) + in->kChoose + "right\n" + in->next + "wrong\n" + in->quit +
                               "go\n" + in->menu_quit + in->menu_quit;
    const e2e::Run r = e2e::run(script, std::string(in->args) + " --seed 3");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lines.back(), "end 0");
    EXPECT_TRUE(r.has("\"CORRECT!\""));
    EXPECT_TRUE(r.has("NO_CORRECT=1 NO_PROBS=2"));
    EXPECT_TRUE(r.has("\"You got 1 out of 2 correct.\""));
    EXPECT_TRUE(r.has(" 4 sans center bottom \"50\""));
    // After the wrong answer the quotient stands in light magenta.
    const auto a = answers(r);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_TRUE(drawn(r, kLightMagenta, a[1]));
    // The problem drawn matches the quotient asked, and the written division
    // ends with the remainder before the "R".
    int dividend = 0, divisor = 0;
    std::vector<std::string> before_r;
    for (size_t i = 0; i < r.lines.size(); ++i) {
      const auto& l = r.lines[i];
      auto value = [&] { return std::stoi(l.substr(l.find('"') + 1)); };
      if (dividend == 0 && l.find(" 14 sans right bottom \"") != std::string::npos) dividend = value();
      if (divisor == 0 && l.find(" 10 sans right bottom \"") != std::string::npos) divisor = value();
      if (l.find(" 13 sans right bottom \"R\"") != std::string::npos && i > 0)
        before_r.push_back(r.lines[i - 1].substr(r.lines[i - 1].find('"') + 1));
    }
    ASSERT_GT(divisor, 1);
    EXPECT_EQ(a[0], std::to_string(dividend / divisor));
    ASSERT_EQ(before_r.size(), 2u);
    EXPECT_EQ(before_r[0], std::to_string(dividend % divisor) + "\"");
  }
}

// Step by Step dialog paths, each named by what the first problem of a seed
// takes: the hundreds digit too small to share, left-over boxes or bars to
// break.
struct Path {
  const char* name;
  bool hundreds_too_small;  // the first question expects 0 boxes each
  bool boxes_broken, bars_broken;
};

const std::string kBreakBoxes = "\"What do you want to do with the boxes (hundreds) left over?\"";
const std::string kBreakBars = "\"What do you want to do with the bars of candy (tens) left over?\"";
const std::string kEnterStepByStep = std::string(kKeyboard.welcome) + "key s\n" + kKeyboard.kChoose;
const std::string kLeave = "type n\nkey ENTER\nkey ESC\nkey ESC\n";

// A seed whose first problem takes path `p` ("" if none of the first 200 does).
std::string seed_for(const Path& p) {
  for (int s = 1; s <= 200; ++s) {
    const e2e::Run r = e2e::run(kEnterStepByStep + "play right\n" + kLeave, "--keyboard --seed " + std::to_string(s));
    const auto a = answers(r);
    if (!a.empty() && (a[0] == "0") == p.hundreds_too_small && r.has(kBreakBoxes) == p.boxes_broken &&
        r.has(kBreakBars) == p.bars_broken)
      return std::to_string(s);
  }
  return "";
}

// Walks each path with `play right` and `play wrong`.
TEST(Div1, StepByStepWalks) {
  const std::string own_tens = "\"How many bars of candy (tens) do you have: \"";
  const std::string own_ones = "\"How many single candies (ones) do you have: \"";
  const Path paths[] = {
      {"hundreds digit smaller than the divisor", true, false, true},
      {"boxes and bars both broken", false, true, true},
      {"nothing left over to break", false, false, false},
  };
  for (const auto& p : paths) {
    SCOPED_TRACE(p.name);
    const std::string seed = seed_for(p);
    ASSERT_FALSE(seed.empty());
    for (const char* how : {"right", "wrong"}) {
      SCOPED_TRACE(how);
      const e2e::Run r = e2e::run(kEnterStepByStep + "play " + how + "\n" + kLeave, "--keyboard --seed " + seed);
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.lines.back(), "end 0");
      EXPECT_EQ(r.has(kBreakBoxes), p.boxes_broken);
      EXPECT_EQ(r.has(kBreakBars), p.bars_broken);
      // Without boxes to break the pupil brings the tens digit down himself
      // (unless the hundreds were too few to share at all); the same for ones.
      EXPECT_EQ(r.has(own_tens), !p.hundreds_too_small && !p.boxes_broken);
      EXPECT_EQ(r.has(own_ones), !p.bars_broken);
      EXPECT_TRUE(r.has("\"The answer shows how much each person gets.\""));
      EXPECT_TRUE(drawn(r, kLightMagenta, "R"));
      EXPECT_TRUE(r.has("wait next"));
      EXPECT_TRUE(r.has("input key ESC EX=1000"));  // back on the whole-number menu
      EXPECT_TRUE(r.has("NO_CORRECT=0 NO_PROBS=0"));
      EXPECT_FALSE(r.has("NO_PROBS=1"));  // the dialog counts nothing
      const bool wrong = std::string(how) == "wrong";
      EXPECT_EQ(r.has("\"Answer should be: \""), wrong);
      EXPECT_EQ(r.has("\"Sorry.\""), wrong);
      if (p.boxes_broken || p.bars_broken) {
        EXPECT_EQ(r.has("\"The correct action is\""), wrong);
      }
    }
  }
}

// The numbered choice is read as a whole number, so blanks before it do no
// harm: " 3" breaks the boxes like "3".
TEST(Div1, ChoiceAfterBlanksIsRight) {
  const std::string seed = seed_for({"boxes broken", false, true, false});
  ASSERT_FALSE(seed.empty());
  // The boxes each, used and left over, then the sharing of the boxes.
  const e2e::Run r = e2e::run(kEnterStepByStep + "right\nright\nright\ngo\n" + "key SPACE\nkey SPACE\ntype 3\nkey ENTER\n" +
                                  "play right\n" + kLeave,
                              "--keyboard --seed " + seed);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has(kBreakBoxes));
  EXPECT_FALSE(r.has("\"Sorry.\""));
  EXPECT_TRUE(r.has("\"The answer shows how much each person gets.\""));
}

}  // namespace
