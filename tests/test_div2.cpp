// 2-Digit Division: the generator over many seeds, and the exercise end to end
// in the scripted headless program, checked against a long division worked
// out here from the numbers the run drew.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/whole/div2.h"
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

// Whether the quotient has a 0 digit after its first digit (e.g. 702).
bool inner_zero(long q) {
  for (; q >= 10; q /= 10)
    if (q % 10 == 0) return true;
  return false;
}

TEST(Div2, GeneratorProperties) {
  using N = Div2Problem;
  struct Property {
    const char* what;
    std::function<bool(const N&)> kHolds;
  };
  const Property always[] = {
      {"divisor 2-99", [](const N& n) { return n.a >= 2 && n.a <= 99; }},
      {"quotient 1-999", [](const N& n) { return n.quotient >= 1 && n.quotient <= 999; }},
      {"quotient is the dividend over the divisor", [](const N& n) { return n.b / n.a == n.quotient; }},
      {"remainder below the divisor", [](const N& n) { return n.b - n.a * n.quotient >= 0 && n.b - n.a * n.quotient < n.a; }},
      {"digit counts", [](const N& n) { return n.a_digit_count == digits(n.a) && n.b_digit_count == digits(n.b); }},
      {"at most five digits (the bracket's longest form)", [](const N& n) { return n.b_digit_count <= 5; }},
  };
  const Property seen[] = {
      {"divisor 2", [](const N& n) { return n.a == 2; }},
      {"divisor 99", [](const N& n) { return n.a == 99; }},
      {"quotient 1", [](const N& n) { return n.quotient == 1; }},
      {"quotient 999", [](const N& n) { return n.quotient == 999; }},
      {"one-digit dividend", [](const N& n) { return n.b_digit_count == 1; }},
      {"five-digit dividend", [](const N& n) { return n.b_digit_count == 5; }},
      {"largest remainder", [](const N& n) { return n.b % n.a == n.a - 1 && n.a > 50; }},
      {"zero inside the quotient", [](const N& n) { return inner_zero(n.quotient); }},
  };
  std::vector<bool> found(std::size(seen), false);
  int exact = 0, problems = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    for (int k = 0; k < 3; ++k, ++problems) {
      const N n = make_div2_problem();
      for (const auto& p : always)
        ASSERT_TRUE(p.kHolds(n)) << p.what << ": " << n.b << " / " << n.a << " (seed " << seed << ")";
      for (size_t i = 0; i < std::size(seen); ++i) found[i] = found[i] || seen[i].kHolds(n);
      exact += n.b % n.a == 0;
    }
  }
  for (size_t i = 0; i < std::size(seen); ++i) EXPECT_TRUE(found[i]) << "never generated: " << seen[i].what;
  // About half of the problems divide exactly (a little more: a drawn
  // remainder can be 0 too).
  EXPECT_GT(exact, problems * 45 / 100);
  EXPECT_LT(exact, problems * 60 / 100);
}

// ---- the long division of a run --------------------------------------------

struct Problem {
  long a = 0, b = 0;
};

// The amount and the sharers as drawn in the fraction (light green).
Problem drawn_problem(const e2e::Run& r) {
  Problem p;
  bool shown = false;
  for (const auto& l : r.lines) {
    if (l.find("\"Amount\"") != std::string::npos) shown = true;
    if (!shown || l.find(" 10 sans right bottom \"") == std::string::npos) continue;
    const long v = std::stol(l.substr(l.find('"') + 1));
    if (p.b == 0)
      p.b = v;
    else if (p.a == 0)
      p.a = v;
  }
  return p;
}

// Place by place as a pupil divides: the answers of the dialog ("y"/"n",
// then each share, the amount used and the amount left), the numbers the
// written division shows under the bracket (digits brought down, products,
// remainders, "R"), and how often what is left is broken (in all, and at a
// zero digit of the quotient).
struct Working {
  std::vector<std::string> answers, written;
  int breaks = 0, zero_breaks = 0;
};

Working long_division(const Problem& p) {
  Working w;
  const std::string b = std::to_string(p.b);
  long current = 0;
  bool started = false;
  for (size_t i = 0; i < b.size(); ++i) {
    const long digit = b[i] - '0';
    current = 10 * current + digit;
    if (started) w.written.push_back(std::to_string(digit));
    const bool more = i + 1 < b.size();
    if (current < p.a) {
      w.answers.push_back("n");
      if (started && more && current != 0) {
        ++w.breaks;
        ++w.zero_breaks;
      }
      continue;
    }
    started = true;
    const long share = current / p.a, used = share * p.a;
    current -= used;
    w.answers.push_back("y");
    for (long v : {share, used, current}) w.answers.push_back(std::to_string(v));
    w.written.push_back(std::to_string(used));
    w.written.push_back(std::to_string(current));
    if (more && current != 0) ++w.breaks;
  }
  if (current > 0) w.written.push_back("R");
  return w;
}

int count(const e2e::Run& r, const std::string& needle) {
  int n = 0;
  for (const auto& l : r.lines) n += l.find(needle) != std::string::npos;
  return n;
}

// ---- the thousands comma --------------------------------------------------------

TEST(Div2, ThousandsCommaStandsClearOfTheDigits) {
  // The comma's pixels form a small group of their own: no pixel of it
  // touches a digit, not even at a corner.
  int seen = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const std::string shot = e2e::temp_path(".png");
    const e2e::Run r = e2e::run(nav::to_exercise(1120, true, nav::Mode::kFinalAnswer), "--keyboard --seed " + std::to_string(seed), shot);
    ASSERT_EQ(r.status, 0) << r.err;
    int cx = -1, cy = -1;
    for (const auto& l : r.lines)
      if (l.size() > 2 && l.compare(l.size() - 3, 3, "\",\"") == 0) std::sscanf(l.c_str(), "text %d %d", &cx, &cy);
    const e2e::Picture pic = e2e::read_picture(shot);
    std::remove(shot.c_str());
    if (cx < 0) continue;  // a dividend below 1000
    ASSERT_FALSE(pic.empty());
    auto lit = [&](int x, int y) { return pic.white(x, y); };
    ++seen;
    // Start at the comma's tail, the lowest white pixel near its place.
    int sx = -1, sy = -1;
    for (int y = cy - 6; y <= cy + 4; ++y)
      for (int x = cx - 6; x <= cx + 2; ++x)
        if (lit(x, y)) sx = x, sy = y;
    ASSERT_GE(sx, 0) << "seed " << seed;
    std::vector<std::pair<int, int>> todo{{sx, sy}}, group;
    std::vector<std::vector<bool>> seen_px(pic.height, std::vector<bool>(pic.width));
    seen_px[sy][sx] = true;
    while (!todo.empty() && group.size() < 40) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      group.push_back({x, y});
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (lit(x + dx, y + dy) && !seen_px[y + dy][x + dx]) {
            seen_px[y + dy][x + dx] = true;
            todo.push_back({x + dx, y + dy});
          }
    }
    EXPECT_LE(group.size(), 12u) << "seed " << seed << ": the comma touches a digit";
  }
  EXPECT_GE(seen, 6);
}

// ---- Final Answer Only -------------------------------------------------------

// One right and one wrong answer, then leave and read the score; by keyboard
// and by mouse.  After the right answer the whole division is written.
TEST(Div2, FinalAnswerRightThenWrongIsScored) {
  for (bool keyboard : {true, false}) {
    SCOPED_TRACE(keyboard ? "keyboard" : "mouse");
    const std::string next = keyboard ? "key SPACE\n" : "click 320 264\n";  // the next-problem button
    const std::string quit = keyboard ? "key ESC\n" : "click 565 328\n";    // the keypad's Quit
    const std::string menu_quit = keyboard ? "key ESC\n" : "click 560 320\n";
    const e2e::Run r = e2e::run(nav::to_exercise(1120, keyboard, nav::Mode::kFinalAnswer) + "right\n" + next +
                                    "wrong\n" + quit + "go\n" + menu_quit + menu_quit,
                                std::string(keyboard ? "--keyboard " : "") + "--seed 5");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lines.back(), "end 0");
    EXPECT_TRUE(r.has("\" Type in answer\""));
    EXPECT_TRUE(r.has("\"CORRECT!\""));
    EXPECT_TRUE(r.has("EX=1120 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2"));
    EXPECT_TRUE(r.has("\"You got 1 out of 2 correct.\""));
    EXPECT_TRUE(r.has(" 4 sans center bottom \"50\""));
    EXPECT_TRUE(r.has("input " + menu_quit.substr(0, menu_quit.size() - 1) + " EX=1000"));

    const Problem p = drawn_problem(r);
    ASSERT_GE(p.a, 2);
    const auto answers = nav::announced_answers(r);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], std::to_string(p.b / p.a));
    // The wrong answer is replaced by the right one in light magenta.
    EXPECT_TRUE(r.has(" 13 sans right bottom \"" + answers[1] + "\""));

    // What is written under the bracket after the right answer, in order.
    std::vector<std::string> written;
    bool after = false;
    for (const auto& l : r.lines) {
      if (l.find("\"CORRECT!\"") != std::string::npos) after = true;
      if (l.find(keyboard ? "\"Press Spacebar for New Problem\"" : "\"Next Problem\"") != std::string::npos && after)
        break;
      if (after && l.find(" sans right bottom \"") != std::string::npos)
        written.push_back(l.substr(l.find('"') + 1, l.size() - l.find('"') - 2));
    }
    EXPECT_EQ(written, long_division(p).written) << p.b << " / " << p.a;
  }
}

// ---- Step by Step ---------------------------------------------------------------

struct Path {
  const char* name;
  std::function<bool(const Problem&)> takes;
};

// Every question the dialog has: five digits, three quotient digits without a
// zero, something left to break after each share but the last, a remainder.
bool longest_dialog(const Problem& p) {
  const long q = p.b / p.a;
  return p.b >= 10000 && q >= 100 && !inner_zero(q) && p.b % p.a != 0 && long_division(p).breaks == 2;
}

// A zero quotient digit inside the quotient, with something to break there.
bool zero_digit_broken(const Problem& p) { return long_division(p).zero_breaks > 0; }

std::string enter(bool keyboard) { return nav::to_exercise(1120, keyboard, nav::Mode::kStepByStep); }
std::string leave(bool keyboard) {
  return keyboard ? "type n\nkey ENTER\nkey ESC\nkey ESC\n" : "type n\nkey ENTER\nclick 560 320\nclick 560 320\n";
}
std::string args(bool keyboard, const std::string& seed) { return (keyboard ? "--keyboard --seed " : "--seed ") + seed; }

// A seed whose first problem takes the path ("" when none of the first 300).
std::string seed_for(const Path& path) {
  for (int s = 1; s <= 300; ++s) {
    const e2e::Run r = e2e::run(enter(true) + "play right\n" + leave(true), args(true, std::to_string(s)));
    if (path.takes(drawn_problem(r))) return std::to_string(s);
  }
  return "";
}

// Each path walked with `play right` and `play wrong`, by keyboard and with a
// mouse present: the questions come in the order of the long division and
// the run reaches the new-problem question with nothing counted.
TEST(Div2, StepByStepWalks) {
  const Path paths[] = {{"longest dialog", longest_dialog}, {"zero digit in the quotient, broken", zero_digit_broken}};
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    const std::string seed = seed_for(path);
    ASSERT_FALSE(seed.empty()) << "no seed gives this path";
    for (bool keyboard : {true, false})
      for (bool right : {true, false}) {
        SCOPED_TRACE(std::string(keyboard ? "keyboard" : "mouse") + (right ? ", play right" : ", play wrong"));
        const e2e::Run r = e2e::run(enter(keyboard) + (right ? "play right\n" : "play wrong\n") + leave(keyboard),
                                    args(keyboard, seed));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.lines.back(), "end 0");
        const Problem p = drawn_problem(r);
        ASSERT_TRUE(path.takes(p)) << p.b << " / " << p.a;
        const Working w = long_division(p);
        // A wrong number is asked twice (the second try), a yes/no once.
        std::vector<std::string> expected;
        for (const auto& a : w.answers) {
          expected.push_back(a);
          if (!right && a != "y" && a != "n") expected.push_back(a);
        }
        EXPECT_EQ(nav::announced_answers(r), expected);
        EXPECT_EQ(count(r, "\"Let's break those \""), w.breaks);
        EXPECT_EQ(count(r, "\"Let's start by sharing the \""), 1);
        EXPECT_TRUE(r.has("\"ten-thousands\"") || p.b < 10000);
        EXPECT_EQ(r.has("\"Those ones remain unshared.\""), p.b % p.a != 0);
        EXPECT_EQ(r.has(" 13 sans right bottom \"R\""), p.b % p.a != 0);
        EXPECT_TRUE(r.has("\"The answer shows how much each person gets.\""));
        EXPECT_EQ(r.has("\"Sorry.\""), !right);
        EXPECT_EQ(r.has("\"Answer should be: \""), !right);
        EXPECT_TRUE(r.has("wait next"));
        EXPECT_TRUE(r.has("EX=1120 INSTRUCTION=1 NO_CORRECT=0 NO_PROBS=0"));
        EXPECT_FALSE(r.has("NO_PROBS=1"));  // the dialog counts nothing
        EXPECT_TRUE(r.has("EX=1000 INSTRUCTION=1"));  // back on the whole-number menu
      }
  }
}

}  // namespace
