// 1- and 2-Digit Multiplication: the generators over many seeds, and both
// exercises end to end in both modes, by keyboard and by mouse.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/whole/mult.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace lesson;
using namespace shell;

namespace {

TEST(MultGenerators, RangesAndShapesOverManySeeds) {
  using N = Mult2Problem;
  struct Shape {
    const char* what;
    bool (*kHolds)(const N&);
    int seen;
  } shapes[] = {
      {"multiplier ending in 0: no single rows", [](const N& n) { return n.b_ones == 0; }, 0},
      {"multiplicand ending in 0: no ones", [](const N& n) { return n.a_ones == 0; }, 0},
      {"both partial products reach the hundreds",
       [](const N& n) { return n.b_ones * n.a >= 100 && n.b_tens * n.a >= 100; }, 0},
      {"a first partial product below 100", [](const N& n) { return n.b_ones * n.a < 100; }, 0},
      {"a thousands digit", [](const N& n) { return n.a * n.b >= 1000; }, 0},
      {"no thousands digit", [](const N& n) { return n.a * n.b < 1000; }, 0},
      {"four bands of ten rows", [](const N& n) { return n.b_tens == 4; }, 0},
      {"equal factors", [](const N& n) { return n.a == n.b; }, 0},
  };
  std::set<int> one_a, one_b, two_a, two_b;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    const Mult1Problem one = make_mult1_problem();
    ASSERT_TRUE(one.a >= 2 && one.a <= 9 && one.b >= 2 && one.b <= 9) << "seed " << seed;
    ASSERT_EQ(one.product, one.a * one.b) << "seed " << seed;
    one_a.insert(one.a);
    one_b.insert(one.b);

    plat::srand15(seed);
    const N n = make_mult2_problem();
    SCOPED_TRACE(std::to_string(n.a) + " x " + std::to_string(n.b));
    ASSERT_GE(n.a, 10);
    ASSERT_LE(n.a, 99);
    ASSERT_GE(n.b, 10);
    ASSERT_LE(n.b, 45);
    ASSERT_LE(n.b, n.a);
    EXPECT_EQ(n.a, 10 * n.a_tens + n.a_ones);
    EXPECT_EQ(n.b, 10 * n.b_tens + n.b_ones);
    EXPECT_EQ(n.product, n.a * n.b);
    two_a.insert(n.a);
    two_b.insert(n.b);
    for (auto& s : shapes) s.seen += s.kHolds(n);
  }
  EXPECT_EQ(one_a.size(), 8u);
  EXPECT_EQ(one_b.size(), 8u);
  EXPECT_EQ(two_a.size(), 90u);
  EXPECT_EQ(two_b.size(), 36u);
  for (const auto& s : shapes) EXPECT_GT(s.seen, 0) << "never generated: " << s.what;
}

// ---- end-to-end -------------------------------------------------------------

using Point = std::pair<int, int>;

struct Exercise {
  int code;
  std::vector<Point> a_digits, b_digits;  // screen points of the factors' labels, highest place first
  Point answer;                           // where the product is typed
};
// 1-digit: each factor one label.  2-digit: a label per digit, 15 pixels apart.
const Exercise kMult1Ex = {1090, {{332, 191}}, {{332, 212}}, {332, 238}};
const Exercise kMult2Ex = {1100, {{320, 176}, {335, 176}}, {{320, 193}, {335, 193}}, {335, 248}};

// The number whose labels the first problem drew in white at `points`,
// before its first question; -1 when one is missing.
int drawn_number(const e2e::Run& r, const std::vector<Point>& points) {
  int value = 0;
  for (const auto& p : points) {
    int digit = -1;
    for (const auto& l : r.lines) {
      if (l.rfind("wait answer", 0) == 0) break;
      int x, y, c, v;
      if (std::sscanf(l.c_str(), "text %d %d %d sans right bottom \"%d\"", &x, &y, &c, &v) == 4 && x == p.first &&
          y == p.second && c == 15)
        digit = v;
    }
    if (digit < 0) return -1;
    value = value * 10 + digit;
  }
  return value;
}

std::string text_at(Point p, int color, int value) {
  return "text " + std::to_string(p.first) + " " + std::to_string(p.second) + " " + std::to_string(color) +
         " sans right bottom \"" + std::to_string(value) + "\"";
}

bool input_with(const e2e::Run& r, const std::string& token, const std::string& counters) {
  for (const auto& l : r.lines)
    if (l.rfind("input " + token + " ", 0) == 0 && l.find(counters) != std::string::npos) return true;
  return false;
}

std::string menu_quit(bool keyboard) { return keyboard ? "key ESC\n" : "click 560 320\n"; }

std::string args(bool keyboard, unsigned seed) {
  return std::string(keyboard ? "--keyboard " : "") + "--seed " + std::to_string(seed);
}

// Final Answer Only: a right and a wrong product, then leave and read the
// score.
TEST(MultExercises, FinalAnswerRightThenWrongIsScored) {
  for (const Exercise* ex : {&kMult1Ex, &kMult2Ex})
    for (bool keyboard : {true, false}) {
      SCOPED_TRACE(std::to_string(ex->code) + (keyboard ? " keyboard" : " mouse"));
      const std::string next = keyboard ? "key SPACE\n" : "click 320 264\n";  // "Next Problem"
      const std::string quit = keyboard ? "key ESC\n" : "click 565 328\n";    // the keypad's Quit
      const e2e::Run r = e2e::run(nav::to_exercise(ex->code, keyboard, nav::Mode::kFinalAnswer) + "right\n" + next +
                                      "wrong\n" + quit + "go\n" + menu_quit(keyboard) + menu_quit(keyboard),
                                  args(keyboard, 3));
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.lines.back(), "end 0");
      const int a = drawn_number(r, ex->a_digits), b = drawn_number(r, ex->b_digits);
      const auto answers = nav::announced_answers(r);
      ASSERT_EQ(answers.size(), 2u) << r.trace;
      EXPECT_EQ(answers[0], std::to_string(a * b));
      EXPECT_TRUE(r.has("\" Type in answer\""));
      EXPECT_TRUE(r.has("\"CORRECT!\""));
      EXPECT_TRUE(input_with(r, quit.substr(0, quit.size() - 1), "NO_CORRECT=1 NO_PROBS=2"));
      EXPECT_TRUE(r.has("\"You got 1 out of 2 correct.\""));
      EXPECT_TRUE(r.has(" 4 sans center bottom \"50\""));
      EXPECT_TRUE(input_with(r, menu_quit(keyboard).substr(0, menu_quit(keyboard).size() - 1), "EX=1000"));
      // The wrong product is replaced by the right one in light magenta.
      EXPECT_TRUE(r.has(text_at(ex->answer, kLightMagenta, std::stoi(answers[1]))));
      if (ex == &kMult2Ex) {
        // After the answer the partial products stand above it, the tens one a place to the left.
        EXPECT_TRUE(r.has(text_at({335, 212}, kLightMagenta, a * (b % 10)))) << a << " x " << b;
        EXPECT_TRUE(r.has(text_at({320, 228}, kLightMagenta, a * (b / 10))));
        EXPECT_FALSE(r.has("That accounts for "));
      }
    }
}

const std::string kLeaveKeyboard = "type n\nkey ENTER\n" + menu_quit(true) + menu_quit(true);
const std::string kLeaveMouse = "type n\nkey ENTER\n" + menu_quit(false) + menu_quit(false);

e2e::Run step_walk(const Exercise& ex, bool keyboard, unsigned seed, bool right) {
  return e2e::run(nav::to_exercise(ex.code, keyboard, nav::Mode::kStepByStep) + (right ? "play right\n" : "play wrong\n") +
                      (keyboard ? kLeaveKeyboard : kLeaveMouse),
                  args(keyboard, seed));
}

size_t count_text(const e2e::Run& r, const std::string& text) {
  const auto t = r.texts();
  return static_cast<size_t>(std::count(t.begin(), t.end(), text));
}

// What every Step by Step walk must show: the expected answers asked in order
// (twice each when answered wrong, then shown), nothing counted, and the
// new-problem question reached.
void expect_walk(const e2e::Run& r, bool right, const std::vector<std::string>& expected) {
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.lines.back(), "end 0");
  std::vector<std::string> asked;
  for (const auto& a : expected) {
    asked.push_back(a);
    if (!right) asked.push_back(a);
  }
  EXPECT_EQ(nav::announced_answers(r), asked);
  EXPECT_EQ(count_text(r, "Answer should be: "), right ? 0u : expected.size());
  EXPECT_TRUE(r.has("\"DO YOU WANT A NEW PROBLEM?\""));
  EXPECT_TRUE(input_with(r, "type n", "INSTRUCTION=1 NO_CORRECT=0 NO_PROBS=0"));
}

TEST(MultExercises, OneDigitStepByStepRightAndWrong) {
  for (bool keyboard : {true, false})
    for (bool right : {true, false}) {
      SCOPED_TRACE(std::string(keyboard ? "keyboard" : "mouse") + (right ? " play right" : " play wrong"));
      const e2e::Run r = step_walk(kMult1Ex, keyboard, 11, right);
      const int a = drawn_number(r, kMult1Ex.a_digits), b = drawn_number(r, kMult1Ex.b_digits);
      ASSERT_GT(a, 1);
      ASSERT_GT(b, 1);
      expect_walk(r, right, {std::to_string(a * b)});
      EXPECT_EQ(count_text(r, "Type in the answer: "), 1u);
      EXPECT_EQ(count_text(r, "Sorry."), right ? 0u : 2u);
      // The counts beside the array: columns above, rows to the left, in yellow.
      EXPECT_TRUE(r.has(" 14 sans right bottom \"" + std::to_string(a) + "\""));
      EXPECT_TRUE(r.has(" 14 sans right bottom \"" + std::to_string(b) + "\""));
    }
}

// The 2-digit dialog for a x b: the digits of both partial products with
// their carries, then the digits of the product.
std::vector<std::string> mult2_dialog(int a, int b) {
  const int a_ones = a % 10, b_ones = b % 10, b_tens = b / 10;
  const int first = b_ones * a, second = b_tens * a, product = a * b;
  std::vector<int> d = {first % 10, a_ones * b_ones / 10, first / 10 % 10};
  if (first >= 100) d.push_back(first / 100);
  d.insert(d.end(), {second % 10, b_tens * a_ones / 10, second / 10 % 10});
  if (second >= 100) d.push_back(second / 100);
  d.insert(d.end(), {product % 10, product / 10 % 10, product / 100 % 10});
  if (product >= 1000) d.push_back(product / 1000);
  std::vector<std::string> out;
  for (int v : d) out.push_back(std::to_string(v));
  return out;
}

// The circled groups: ones rows of ones, ones rows of tens, tens rows of
// ones, tens rows of tens; those with a zero digit are left out.
size_t mult2_groups(int a, int b) {
  const bool a_ones = a % 10 > 0, b_ones = b % 10 > 0;
  return (a_ones && b_ones) + b_ones + a_ones + 1;
}

TEST(MultExercises, TwoDigitStepByStepDialogs) {
  const struct {
    const char* what;
    bool (*wanted)(int a, int b);
  } cases[] = {
      {"the longest dialog: every group, hundreds in both rows, a thousands digit",
       [](int a, int b) {
         return a % 10 > 0 && b % 10 > 0 && (b % 10) * a >= 100 && (b / 10) * a >= 100 && a * b >= 1000;
       }},
      {"a multiplier ending in 0", [](int, int b) { return b % 10 == 0; }},
      {"a multiplicand ending in 0", [](int a, int b) { return a % 10 == 0 && b % 10 > 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    unsigned seed = 0;
    for (unsigned s = 1; s <= 300 && seed == 0; ++s) {
      const e2e::Run probe = step_walk(kMult2Ex, true, s, true);
      if (c.wanted(drawn_number(probe, kMult2Ex.a_digits), drawn_number(probe, kMult2Ex.b_digits))) seed = s;
    }
    ASSERT_NE(seed, 0u) << "no seed gives this problem";
    for (bool keyboard : {true, false})
      for (bool right : {true, false}) {
        SCOPED_TRACE("seed " + std::to_string(seed) + (keyboard ? " keyboard" : " mouse") +
                     (right ? " play right" : " play wrong"));
        const e2e::Run r = step_walk(kMult2Ex, keyboard, seed, right);
        const int a = drawn_number(r, kMult2Ex.a_digits), b = drawn_number(r, kMult2Ex.b_digits);
        ASSERT_TRUE(c.wanted(a, b)) << a << " x " << b;
        expect_walk(r, right, mult2_dialog(a, b));
        for (const char* t : {"The multiplicand is the number of items to be counted repeatedly,",
                              "The multiplier tells how many times the multiplicand is repeated,",
                              "This gives you a total of ", "Let's start with the single rows.",
                              "Now for the tens multiplication, which counts the tens rows.",
                              "Now it is time to combine like sizes for the final answer."})
          EXPECT_EQ(count_text(r, t), 1u) << t;
        EXPECT_EQ(count_text(r, "That accounts for "), mult2_groups(a, b));
        EXPECT_EQ(count_text(r, "Type in the thousands digit: "), a * b >= 1000 ? 1u : 0u);
        // Each row's carry stands in light magenta above the tens until the
        // row is done, then goes.
        for (int carry : {(a % 10) * (b % 10) / 10, (b / 10) * (a % 10) / 10}) {
          EXPECT_TRUE(r.has(text_at({320, 161}, kLightMagenta, carry))) << carry;
          EXPECT_TRUE(r.has(text_at({320, 161}, kLightBlue, carry))) << carry;
        }
      }
  }
}

}  // namespace
