// The column multiplication as the exercises' Step by Step dialog asks it,
// worked out here from the factors' digits, and the decimal texts a pupil
// types, for the end-to-end tests of the decimal and percent products.
#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace shell;

namespace mult {

inline long ten_to(int n) {
  long p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

inline int digits(long n) {
  int d = 1;
  for (; n > 9; n /= 10) ++d;
  return d;
}

// n / 10^places as a pupil types it: "0.06", "3.66", "12".
inline std::string text(long n, int places) {
  const long s = ten_to(places);
  std::string frac = std::to_string(s + n % s).substr(1);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return std::to_string(n / s) + (frac.empty() ? "" : "." + frac);
}

inline double value_of(const std::string& t) { return std::strtod(t.c_str(), nullptr); }

// A number as the problem line writes it (".35", "3.7", "40"): its digits
// without the point and its places.
struct Number {
  long n = 0;
  int places = 0;
};
inline Number number(const std::string& s) {
  Number r;
  const auto dot = s.find('.');
  std::string d = s;
  if (dot != std::string::npos) {
    r.places = static_cast<int>(s.size() - dot - 1);
    d.erase(dot, 1);
  }
  r.n = std::stol(d);
  return r;
}

// The partial product a x n asked column by column: each column's digit
// and, but for the last column, the carry into the next one (a one-digit n
// has its carry asked when `lone_carry`); what is carried out of the last
// column is the next digit when there is any.
inline void row(std::vector<long>& out, long a, long n, bool lone_carry) {
  const int l = digits(n);
  for (int k = 0; k < l; ++k) {
    const long part = a * (n % ten_to(k + 1));
    out.push_back(part / ten_to(k) % 10);
    if (k < l - 1 || (l == 1 && lone_carry)) out.push_back(part / ten_to(k + 1));
  }
  if (a * n / ten_to(l) > 0) out.push_back(a * n / ten_to(l));
}

// The multiplication of `top` by every digit of `bottom`, the sum's digits
// when there are several rows, then the places of the point.
inline std::vector<long> column_dialog(long top, long bottom, int places, bool lone_carry) {
  std::vector<long> out;
  for (long b = bottom; b > 0; b /= 10) row(out, b % 10, top, lone_carry);
  if (bottom > 9)
    for (long p = top * bottom, k = 0; k < 2 || p > 0; p /= 10, ++k) out.push_back(p % 10);
  out.push_back(places);
  return out;
}

// The answers announced for that dialog: each twice when played wrong.
inline std::vector<std::string> announced(const std::vector<long>& answers, bool right) {
  std::vector<std::string> out;
  for (long a : answers)
    for (int k = right ? 1 : 2; k > 0; --k) out.push_back(std::to_string(a));
  return out;
}

inline std::string args(bool keyboard, int seed) {
  return (keyboard ? "--keyboard --seed " : "--seed ") + std::to_string(seed);
}

// The first problem line of exercise `code` for `seed`.
inline std::string first_problem(int code, int seed) {
  const e2e::Run r = e2e::run(nav::to_exercise(code, true, nav::Mode::kFinalAnswer) + "key ESC\nkey ESC\nkey ESC\n",
                              args(true, seed));
  const auto p = r.problems();
  return p.empty() ? "" : p[0];
}

// A seed whose first problem satisfies `takes`, or 0.
template <class Pred>
int seed_for(int code, Pred takes) {
  for (int s = 1; s <= 400; ++s)
    if (takes(first_problem(code, s))) return s;
  return 0;
}

// One right and one wrong answer in Final Answer Only, then the scores: the
// first answer announced is `expected` of the first problem line.
template <class Expected>
void final_answer_scored(int code, Expected expected) {
  for (bool keyboard : {true, false}) {
    const std::string next = keyboard ? "key SPACE\n" : "click 320 264\n";
    const std::string quit = keyboard ? "key ESC\n" : "click 565 328\n";
    const std::string menu_quit = keyboard ? "key ESC\n" : "click 560 320\n";
    const e2e::Run r = e2e::run(nav::to_exercise(code, keyboard, nav::Mode::kFinalAnswer) + "right\n" + next +
                                    "wrong\n" + quit + "go\n" + menu_quit + menu_quit,
                                args(keyboard, 5));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lines.back(), "end 0");
    EXPECT_TRUE(r.has("\" Type in answer\""));
    EXPECT_TRUE(r.has("\"CORRECT!\""));
    EXPECT_TRUE(r.has("EX=" + std::to_string(code) + " INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2"));
    EXPECT_TRUE(r.has("\"You got 1 out of 2 correct.\""));
    EXPECT_TRUE(r.has("input " + menu_quit.substr(0, menu_quit.size() - 1) + " EX=3000"));
    const auto answers = nav::announced_answers(r);
    const auto problems = r.problems();
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(answers[0], expected(problems[0])) << problems[0];
    EXPECT_EQ(answers[1], expected(problems[1])) << problems[1];
  }
}

// The Step by Step dialog played right and wrong: the questions asked are
// `dialog` of the problem line, the dialog counts nothing, and each text of
// `shown` is drawn exactly when its flag holds.
struct Shown {
  const char* text;
  bool expected;
};
template <class Dialog>
void step_by_step_walk(int code, int seed, Dialog dialog, const std::vector<Shown>& shown) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "play right" : "play wrong");
    const e2e::Run r = e2e::run(nav::to_exercise(code, true, nav::Mode::kStepByStep) +
                                    (right ? "play right\n" : "play wrong\n") + "type n\nkey ENTER\nkey ESC\nkey ESC\n",
                                args(true, seed));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lines.back(), "end 0");
    const auto problems = r.problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(nav::announced_answers(r), announced(dialog(problems[0]), right)) << problems[0];
    EXPECT_EQ(r.has("\"Answer should be: \""), !right);
    for (const Shown& s : shown) EXPECT_EQ(r.has(s.text), s.expected) << s.text;
    EXPECT_TRUE(r.has("wait next"));
    EXPECT_FALSE(r.has("NO_PROBS=1"));
    EXPECT_TRUE(r.has("EX=3000 INSTRUCTION=1"));
  }
}

}  // namespace mult
