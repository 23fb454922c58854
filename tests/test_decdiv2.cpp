// Decimal Divisor: the generator and the expected answer over many seeds,
// and the exercise end to end in the scripted headless program, its dialog
// checked against a long division worked out here from the numbers drawn.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/decimals/decdiv2.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace lesson;
using namespace shell;

namespace {

int digits(long n) {
  int d = 0;
  for (; n > 0; n /= 10) ++d;
  return d;
}

long ten_to(int n) {
  long p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// The text of m millionths, as a pupil types it.
std::string millionths_text(long m) {
  std::string frac = std::to_string(1000000 + m % 1000000).substr(1);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return std::to_string(m / 1000000) + (frac.empty() ? "" : "." + frac);
}

// The expected answer in whole-number arithmetic: the quotient rounded half
// up to millionths, then its first three significant digits.
std::string expected_answer(long b, int dec_b, long a, int dec_a) {
  const long den = a * ten_to(dec_b - dec_a);
  long m = (2 * b * 1000000 + den) / (2 * den);
  const int drop = digits(m) - 3;
  if (drop > 0) m -= m % ten_to(drop);
  return millionths_text(m);
}

double value_of(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(DecDiv2, GeneratorProperties) {
  using N = Decdiv2Problem;
  struct Property {
    const char* what;
    std::function<bool(const N&)> kHolds;
  };
  const Property always[] = {
      {"divisor 1-99, 0-3 places, no trailing zero after the point",
       [](const N& n) { return n.a >= 1 && n.a <= 99 && n.a_decimal_places >= 0 && n.a_decimal_places <= 3 && (n.a % 10 || !n.a_decimal_places); }},
      {"quotient 1-999, 0-4 places, no trailing zero after the point",
       [](const N& n) { return n.q >= 1 && n.q <= 999 && n.q_decimal_places >= 0 && n.q_decimal_places <= 4 && (n.q % 10 || !n.q_decimal_places); }},
      {"dividend: the divisor times the quotient, plus less than the divisor",
       [](const N& n) { return n.b >= n.a * n.q && n.b < n.a * n.q + n.a; }},
      {"places and digit counts",
       [](const N& n) {
         return n.b_decimal_places == n.a_decimal_places + n.q_decimal_places && n.a_digit_count == digits(n.a) && n.b_digit_count == digits(n.b);
       }},
      {"quotient below 1000", [](const N& n) { return n.b < 1000 * n.a * ten_to(n.q_decimal_places); }},
      {"answer: three significant digits, cut, exactly as typed",
       [](const N& n) {
         return n.correct_answer == value_of(expected_answer(n.b, n.b_decimal_places, n.a, n.a_decimal_places));
       }},
  };
  const Property seen[] = {
      {"whole divisor", [](const N& n) { return n.a_decimal_places == 0; }},
      {"divisor with three places", [](const N& n) { return n.a_decimal_places == 3; }},
      {"divisor 0.1, 0.2 ...", [](const N& n) { return n.a < 10 && n.a_decimal_places == 1; }},
      {"zeros after the divisor's point", [](const N& n) { return n.a_decimal_places > n.a_digit_count; }},
      {"two zeros after the divisor's point", [](const N& n) { return n.a_decimal_places - n.a_digit_count == 2; }},
      {"trailing zeros in the dividend's decimals", [](const N& n) { return n.b % 100 == 0 && n.b_decimal_places > 1; }},
      {"zeros after the dividend's point", [](const N& n) { return n.b_decimal_places > n.b_digit_count; }},
      {"exact quotient", [](const N& n) { return n.b == n.a * n.q; }},
      {"quotient of hundreds", [](const N& n) { return n.q >= 100 && n.q_decimal_places == 0; }},
      {"quotient below 0.001", [](const N& n) { return n.q < 10 && n.q_decimal_places == 4; }},
  };
  std::vector<bool> found(std::size(seen), false);
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    for (int k = 0; k < 3; ++k) {
      const N n = make_decdiv2_problem();
      for (const auto& p : always)
        ASSERT_TRUE(p.kHolds(n)) << p.what << ": " << n.b << "e-" << n.b_decimal_places << " / " << n.a << "e-" << n.a_decimal_places;
      for (size_t i = 0; i < std::size(seen); ++i) found[i] = found[i] || seen[i].kHolds(n);
    }
  }
  for (size_t i = 0; i < std::size(seen); ++i) EXPECT_TRUE(found[i]) << "never generated: " << seen[i].what;
}

TEST(DecDiv2, AnswerKeepsThreeSignificantDigits) {
  const struct {
    long b;
    int dec_b;
    long a;
    int dec_a;
    const char* answer;
  } cases[] = {{2469, 1, 1, 0, "246"},   {12345, 3, 1, 0, "12.3"}, {7128, 5, 1, 0, "0.0712"},
               {1, 4, 1, 0, "0.0001"},   {496, 3, 54, 3, "9.18"},  {10, 1, 1, 0, "1"},
               {99999, 4, 99, 1, "1.01"}, {100, 4, 1, 0, "0.01"}};
  for (const auto& c : cases) {
    EXPECT_EQ(decdiv2_answer(c.b, c.dec_b, c.a, c.dec_a), value_of(c.answer)) << c.answer;
    EXPECT_EQ(expected_answer(c.b, c.dec_b, c.a, c.dec_a), c.answer);
  }
}

// ---- a run -------------------------------------------------------------------

struct Problem {
  long a = 0, b = 0;  // the digits of divisor and dividend, as whole numbers
};

// The digits of the fraction at the left (light green), written right to
// left: the dividend on screen row 53, the divisor on row 79.
Problem drawn_problem(const e2e::Run& r) {
  std::string b, a;
  for (const auto& l : r.lines) {
    if (l.find(" 10 sans right bottom \"") == std::string::npos) continue;
    const std::string d = l.substr(l.find('"') + 1, 1);
    if (l.find(" 53 10 ") != std::string::npos && a.empty()) b = d + b;
    if (l.find(" 79 10 ") != std::string::npos) a = d + a;
    if (!a.empty() && l.find(" 79 10 ") == std::string::npos) break;
  }
  Problem p;
  if (!a.empty() && !b.empty()) p = {std::stol(a), std::stol(b)};
  return p;
}

// The dialog's right answers for a problem with `dec_a` places in the
// divisor and `dec_q` in the quotient: the first choices, then column by
// column "y"/"n" and, where the divisor goes in, how many times, how much
// that uses and how much is left.  A wrong number is asked twice.
std::vector<std::string> dialog(const Problem& p, int dec_a, int dec_q, bool right) {
  std::vector<std::string> out;
  auto ask = [&](long n) {
    for (int k = right ? 1 : 2; k > 0; --k) out.push_back(std::to_string(n));
  };
  out.push_back(dec_a > 0 ? "1" : "3");
  if (dec_a > 0) {
    out.push_back(std::to_string(dec_a));
    out.push_back("1");
  }
  const std::string b = std::to_string(p.b);
  int sz = std::max(static_cast<int>(b.size()), dec_a + dec_q);
  const std::string padded = std::string(sz - b.size(), '0') + b;
  long current = 0;
  int steps = 0;
  bool begun = false;
  for (size_t col = 0;; ++col) {
    --sz;
    if (sz < 0 && (steps > 2 || current == 0)) return out;
    current = 10 * current + (sz < 0 ? 0 : padded[col] - '0');
    if (current == 0 && sz >= dec_q && !begun) continue;
    if (current >= p.a) {
      out.push_back("y");
      begun = true;
      const long q = current / p.a;
      ask(q);
      ask(q * p.a);
      current -= q * p.a;
      ask(current);
      ++steps;
    } else {
      out.push_back("n");
      if (begun) ++steps;
    }
  }
}

std::string enter(bool keyboard, nav::Mode mode) { return nav::to_exercise(3090, keyboard, mode); }
std::string args(bool keyboard, const std::string& seed) { return (keyboard ? "--keyboard --seed " : "--seed ") + seed; }

// One right and one wrong answer, then leave and read the score; by keyboard
// and by mouse.
TEST(DecDiv2, FinalAnswerRightThenWrongIsScored) {
  for (bool keyboard : {true, false}) {
    SCOPED_TRACE(keyboard ? "keyboard" : "mouse");
    const std::string next = keyboard ? "key SPACE\n" : "click 320 264\n";
    const std::string quit = keyboard ? "key ESC\n" : "click 565 328\n";
    const std::string menu_quit = keyboard ? "key ESC\n" : "click 560 320\n";
    const e2e::Run r = e2e::run(enter(keyboard, nav::Mode::kFinalAnswer) + "right\n" + next + "wrong\n" + quit +
                                    "go\n" + menu_quit + menu_quit,
                                args(keyboard, "6"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lines.back(), "end 0");
    EXPECT_TRUE(r.has("\" Type answer to 3 significant\""));
    EXPECT_TRUE(r.has("\"   e.g.,  10.3  or  .00708\""));
    EXPECT_TRUE(r.has("\"CORRECT!\""));
    EXPECT_TRUE(r.has("EX=3090 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2"));
    EXPECT_TRUE(r.has("\"You got 1 out of 2 correct.\""));
    EXPECT_TRUE(r.has(" 4 sans center bottom \"50\""));
    EXPECT_TRUE(r.has("input " + menu_quit.substr(0, menu_quit.size() - 1) + " EX=3000"));
    const auto answers = nav::announced_answers(r);
    ASSERT_EQ(answers.size(), 2u);
    // The first answer is the quotient of the digits drawn, to three
    // significant digits, for one of the possible places of the quotient.
    const Problem p = drawn_problem(r);
    ASSERT_GE(p.a, 1);
    bool fits = false;
    for (int dec_q = 0; dec_q <= 4; ++dec_q) fits = fits || expected_answer(p.b, dec_q, p.a, 0) == answers[0];
    EXPECT_TRUE(fits) << p.b << " / " << p.a << " answered " << answers[0];
    EXPECT_TRUE(r.has(" 13 sans left bottom \"" + answers[1] + "\""));
  }
}

// The dialog walked with `play right` and `play wrong`, by keyboard and with
// a mouse present, for a whole divisor and for one that had zeros after its
// point: the questions come in the order of the division.
TEST(DecDiv2, StepByStepWalks) {
  const std::string leave_keys = "type n\nkey ENTER\nkey ESC\nkey ESC\n";
  const std::string leave_mouse = "type n\nkey ENTER\nclick 560 320\nclick 560 320\n";
  struct Path {
    const char* name;
    std::function<bool(const std::vector<std::string>&)> takes;
  };
  const Path paths[] = {
      {"whole divisor", [](const std::vector<std::string>& a) { return a[0] == "3"; }},
      {"divisor with three places", [](const std::vector<std::string>& a) { return a[0] == "1" && a[1] == "3"; }},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    std::string seed;
    for (int s = 1; s <= 100 && seed.empty(); ++s) {
      const e2e::Run r =
          e2e::run(enter(true, nav::Mode::kStepByStep) + "play right\n" + leave_keys, args(true, std::to_string(s)));
      const auto a = nav::announced_answers(r);
      if (a.size() > 2 && path.takes(a)) seed = std::to_string(s);
    }
    ASSERT_FALSE(seed.empty()) << "no seed gives this path";
    for (bool keyboard : {true, false})
      for (bool right : {true, false}) {
        SCOPED_TRACE(std::string(keyboard ? "keyboard" : "mouse") + (right ? ", play right" : ", play wrong"));
        const e2e::Run r = e2e::run(enter(keyboard, nav::Mode::kStepByStep) +
                                        (right ? "play right\n" : "play wrong\n") + (keyboard ? leave_keys : leave_mouse),
                                    args(keyboard, seed));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.lines.back(), "end 0");
        const Problem p = drawn_problem(r);
        const auto answers = nav::announced_answers(r);
        bool fits = false;
        for (int dec_a = 0; dec_a <= 3; ++dec_a)
          for (int dec_q = 0; dec_q <= 4; ++dec_q) fits = fits || dialog(p, dec_a, dec_q, right) == answers;
        EXPECT_TRUE(fits) << p.b << " / " << p.a;
        EXPECT_TRUE(r.has("\"That is the final answer.\"") || r.has("\"Let's stop there.\""));
        EXPECT_EQ(r.has("\"Sorry.\""), !right);
        EXPECT_EQ(r.has("\"Answer should be: \""), !right);
        EXPECT_TRUE(r.has("wait next"));
        EXPECT_TRUE(r.has("EX=3090 INSTRUCTION=1 NO_CORRECT=0 NO_PROBS=0"));
        EXPECT_FALSE(r.has("NO_PROBS=1"));
        EXPECT_TRUE(r.has("EX=3000 INSTRUCTION=1"));
      }
  }
}

}  // namespace
