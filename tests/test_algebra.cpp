// Balance-beam algebra: the computer's equations over many seeds (X and every
// right side checked by evaluating the equation here), the player's right
// sides, the picture sizes, and the exercise end to end: Final Answer Only
// with scores, Step by Step with right and wrong undo choices, and the game
// for two with refused numbers.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/algebra/algebra.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace frac;
using namespace lesson;
using namespace shell;

namespace {

using alg::AlgebraProblem;

// A right side as an exact fraction num/den from its text ("15 2/3", "7").
struct Q {
  long num, den;
};
Q parse_rhs(const std::string& t) {
  std::smatch m;
  if (std::regex_match(t, m, std::regex(R"((\d+) (\d+)/(\d+))")))
    return {std::stol(m[1]) * std::stol(m[3]) + std::stol(m[2]), std::stol(m[3])};
  if (std::regex_match(t, m, std::regex(R"((\d+)/(\d+))"))) return {std::stol(m[1]), std::stol(m[2])};
  return {std::stol(t), 1};
}

// The left side's value at x as an exact fraction, read from the equation's
// text; false for a text of no known form.
bool lhs_value(const std::string& lhs, long x, Q& v) {
  std::smatch m;
  auto n = [&](int i) { return std::stol(m[i]); };
  auto pm = [&](int i) { return m[i] == "+" ? 1L : -1L; };
  if (std::regex_match(lhs, m, std::regex(R"(X ([+-]) (\d+))"))) return v = {x + pm(1) * n(2), 1}, true;
  if (std::regex_match(lhs, m, std::regex(R"((\d+)X)"))) return v = {n(1) * x, 1}, true;
  if (std::regex_match(lhs, m, std::regex(R"(X/(\d+))"))) return v = {x, n(1)}, true;
  if (std::regex_match(lhs, m, std::regex(R"((\d+)\(X ([+-]) (\d+)\))")))
    return v = {n(1) * (x + pm(2) * n(3)), 1}, true;
  if (std::regex_match(lhs, m, std::regex(R"(\(X ([+-]) (\d+)\)/(\d+))"))) return v = {x + pm(1) * n(2), n(3)}, true;
  if (std::regex_match(lhs, m, std::regex(R"((\d+)X ([+-]) (\d+))"))) return v = {n(1) * x + pm(2) * n(3), 1}, true;
  if (std::regex_match(lhs, m, std::regex(R"(X/(\d+) ([+-]) (\d+))"))) return v = {x + pm(2) * n(3) * n(1), n(1)}, true;
  if (std::regex_match(lhs, m, std::regex(R"(\((\d+)/(\d+)\)X)"))) return v = {n(1) * x, n(2)}, true;
  return false;
}

// The X that satisfies the equation's text, found by trying 0..999; -1 if none.
long solve(const std::string& eq) {
  const auto at = eq.find(" = ");
  if (at == std::string::npos) return -1;
  const Q r = parse_rhs(eq.substr(at + 3));
  for (long x = 0; x < 1000; ++x) {
    Q v;
    if (!lhs_value(eq.substr(0, at), x, v)) return -1;
    if (v.num * r.den == r.num * v.den) return x;
  }
  return -1;
}

long gcd(long a, long b) { return b == 0 ? a : gcd(b, a % b); }

// The computer's equations of seeds 1 .. 4000, checked in parts of 400 seeds
// each so that no part runs long under the sanitizers.
constexpr unsigned kSeedCount = 4000, kSeedsPerPart = 400;

// Every form of two-step equation comes up among the seeds.
TEST(Algebra, ComputerEquationsOverAllBranches) {
  std::set<std::pair<int, int>> forms;
  for (unsigned seed = 1; seed <= kSeedCount; ++seed) {
    plat::srand15(seed);
    const AlgebraProblem p = alg::make_algebra_problem();
    forms.insert({p.first_operation, p.second_operation});
  }
  const std::set<std::pair<int, int>> all = {{1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {4, 3}};
  EXPECT_EQ(forms, all);
}

class ComputerEquations : public ::testing::TestWithParam<unsigned> {};

TEST_P(ComputerEquations, AreWholeAndRightForX) {
  const unsigned first = GetParam() * kSeedsPerPart + 1;
  for (unsigned seed = first; seed < first + kSeedsPerPart; ++seed) {
    plat::srand15(seed);
    const AlgebraProblem p = alg::make_algebra_problem();
    const std::string top = alg::equation_text(p, true), mid = alg::equation_text(p, false);
    SCOPED_TRACE(top + " / " + mid + " X=" + std::to_string(p.unknown));
    ASSERT_GE(p.unknown, 2);
    ASSERT_LE(p.unknown, 99);
    ASSERT_GE(p.a, 1);
    ASSERT_GE(p.b, 1);
    // Whole right sides that the equations, evaluated here, give for X.
    ASSERT_EQ(p.top_rhs.n, 0);
    ASSERT_EQ(p.middle_rhs.n, 0);
    ASSERT_GE(p.top_rhs.w, 0);
    Q v;
    ASSERT_TRUE(lhs_value(top.substr(0, top.find(" = ")), p.unknown, v));
    ASSERT_EQ(v.num, p.top_rhs.w * v.den);
    ASSERT_TRUE(lhs_value(mid.substr(0, mid.find(" = ")), p.unknown, v));
    ASSERT_EQ(v.num, p.middle_rhs.w * v.den);
    if (p.first_operation == 4 && p.second_operation == 3) {
      // (B/A)X: reduced, and the middle side X/A belongs to the reduced A.
      ASSERT_LT(p.b, p.a);
      ASSERT_EQ(gcd(p.a, p.b), 1);
      ASSERT_EQ(p.middle_rhs.w * p.b, p.top_rhs.w);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Algebra, ComputerEquations, ::testing::Range(0u, kSeedCount / kSeedsPerPart),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                           const unsigned first = info.param * kSeedsPerPart + 1;
                           return "Seeds" + std::to_string(first) + "To" + std::to_string(first + kSeedsPerPart - 1);
                         });

TEST(Algebra, EquationTextsAndPlayerRightSides) {
  const struct {
    int unknown, a, b, first_operation, second_operation;
    const char* kOneStep;
    const char* two_step;
  } cases[] = {
      {7, 5, 3, 3, 1, "5X = 35", "5X + 3 = 38"},
      {36, 4, 2, 4, 2, "X/4 = 9", "X/4 - 2 = 7"},
      {35, 3, 4, 4, 1, "X/3 = 11 2/3", "X/3 + 4 = 15 2/3"},
      {10, 4, 3, 4, 3, "X/4 = 2 2/4", "(3/4)X = 7 2/4"},
      {9, 3, 3, 1, 3, "X + 3 = 12", "3(X + 3) = 36"},
      {9, 2, 4, 2, 4, "X - 2 = 7", "(X - 2)/4 = 1 3/4"},
      {2, 5, 0, 4, 2, "X/5 = 2/5", "X/5 - 0 = 2/5"},  // X/A below 1: nothing to subtract
  };
  for (const auto& c : cases) {
    AlgebraProblem p;
    p.unknown = c.unknown, p.a = c.a, p.b = c.b, p.first_operation = c.first_operation, p.second_operation = c.second_operation;
    p.middle_rhs = alg::rhs_after_first_operation(c.unknown, c.a, c.first_operation);
    p.top_rhs = alg::player_top_rhs(c.unknown, c.a, c.b, c.first_operation, c.second_operation);
    EXPECT_EQ(alg::equation_text(p, false), c.kOneStep);
    EXPECT_EQ(alg::equation_text(p, true), c.two_step);
    EXPECT_EQ(solve(c.two_step), c.unknown) << c.two_step;
  }
}

TEST(Algebra, PictureSizes) {
  AlgebraProblem p;
  p.unknown = 8, p.a = 3, p.first_operation = 3, p.second_operation = 1;
  EXPECT_EQ(alg::right_pan_weight_side(p, Fraction(24, 0, 1), false), 34);  // 3X = 24: the area of three boxes
  EXPECT_EQ(alg::right_pan_weight_side(p, Fraction(4, 0, 1), false), 14);   // a half box: its number goes below
  p.a = 4, p.first_operation = 4;
  EXPECT_EQ(alg::left_pan_weight_side(p, 2), 20);       // X/4 + 2, X = 8: with a leader line
  EXPECT_EQ(alg::cut_from_top(15, 5), 10);  // X - 5 = 10
  EXPECT_DOUBLE_EQ(alg::filled_width_share(36, 4, 2), 1 - 2.0 / 9);
  EXPECT_DOUBLE_EQ(alg::filled_width_share(36, 4, 9), 0.06);
  EXPECT_DOUBLE_EQ(alg::filled_width_share(2, 5, 0), 0.9);  // X/A = 0 and B = 0: no 0/0
}

// ---- runs ---------------------------------------------------------------------------

std::string to_algebra(int code, nav::Mode mode) { return nav::to_exercise(code, true, mode); }

e2e::Run run(const std::string& s, unsigned seed) { return e2e::run(s, "--keyboard --seed " + std::to_string(seed)); }

bool has_line(const e2e::Run& r, const std::string& text) { return r.has("\"" + text + "\""); }

// A sentence of the dialog, also when it was typed in pieces or wrapped
// over lines: pieces on one line are joined as they are, lines with a blank.
bool said(const e2e::Run& r, const std::string& text) {
  std::string all;
  std::string last_y;
  for (const auto& l : r.lines) {
    if (l.rfind("text ", 0) != 0) continue;
    std::istringstream is(l);
    std::string word, x, y;
    is >> word >> x >> y;
    const auto q = l.find('"');
    if (q == std::string::npos || l.size() < q + 2) continue;
    if (y != last_y) all += " ";
    all += l.substr(q + 1, l.size() - q - 2);
    last_y = y;
  }
  return all.find(text) != std::string::npos;
}

TEST(Algebra, FinalAnswerOnlyCountsRightAndWrong) {
  for (int code : {4010, 4020})
    for (bool keyboard : {true, false}) {
      configure_buttons();
      const std::string s = nav::to_exercise(code, keyboard, nav::Mode::kFinalAnswer) + nav::right_then_wrong(keyboard);
      const auto r = e2e::run(s, std::string(keyboard ? "--keyboard " : "") + "--seed 11");
      ASSERT_EQ(r.status, 0) << r.err;
      const auto problems = r.problems();
      const auto answers = nav::announced_answers(r);
      ASSERT_EQ(problems.size(), 2u) << r.trace;
      ASSERT_EQ(answers.size(), 2u);
      for (size_t i = 0; i < 2; ++i) EXPECT_EQ(answers[i], std::to_string(solve(problems[i]))) << problems[i];
      EXPECT_TRUE(has_line(r, "You got 1 out of 2 correct.")) << code;
      EXPECT_TRUE(r.has("EX=4000 INSTRUCTION=0"));
    }
}

// Step by Step for one player: the announced answers all the way through,
// then every answer wrong; the last answer is X, and a wrong undo choice
// gets "Sorry." and the correction.
TEST(Algebra, StepByStepOnePlayerRightAndWrong) {
  const char* corrections[] = {"To remove the added weight",    "To undo the subtraction, you need to add ",
                               "To restore this to a full box", "To make the left side ",
                               "To undo the division by ",      "To undo the multiplication by ",
                               "To remove the added amount"};
  for (int code : {4010, 4020})
    for (unsigned seed : {3u, 7u, 11u, 2u}) {
      for (const char* play : {"play right", "play wrong"}) {
        const std::string s =
            to_algebra(code, nav::Mode::kStepByStep) + "key 1\nright\n" + play + "\ntype n\nkey ENTER\n";
        const auto r = run(s, seed);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto problems = r.problems();
        ASSERT_EQ(problems.size(), 1u) << r.trace;
        const auto answers = nav::announced_answers(r);
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.back(), std::to_string(solve(problems[0]))) << problems[0];
        EXPECT_TRUE(has_line(r, "TO BOTH SIDES: "));
        EXPECT_TRUE(has_line(r, "You have returned the left side to 1 box and treated both sides equally."));
        bool corrected = false;
        for (const auto& t : r.texts())
          for (const char* c : corrections) corrected = corrected || t.rfind(c, 0) == 0;
        if (std::string(play) == "play right") {
          EXPECT_TRUE(has_line(r, "CORRECT!")) << problems[0];
          EXPECT_FALSE(has_line(r, "Sorry.")) << problems[0];
          EXPECT_FALSE(corrected) << problems[0];
          if (code == 4020) {
            EXPECT_TRUE(has_line(r, "GOOD CHOICE.")) << problems[0];
          }
        } else {
          EXPECT_TRUE(has_line(r, "Sorry.")) << problems[0];
          EXPECT_TRUE(corrected) << problems[0] << "\n" << r.trace;
          EXPECT_TRUE(has_line(r, "Answer should be: "));
        }
      }
    }
}

// Two players: player 1's refused numbers, then X = 35 divided by 3 and
// increased by 4; player 2 solves it with the mixed number in the middle.
TEST(Algebra, TwoPlayersMakeAndSolve) {
  std::string s = to_algebra(4020, nav::Mode::kStepByStep);
  s += "key 2\ntype Ann\nkey ENTER\ntype Bob\nkey ENTER\n";
  s += "type 1\nkey ENTER\ntype 100\nkey ENTER\ntype abc\nkey ENTER\ntype 35\nkey ENTER\n";
  s +=
      "type 4\nkey ENTER\ntype 3\nkey ENTER\ntype 1\nkey ENTER\ntype 4\nkey ENTER\ngo\nplay right\ntype n\nkey ENTER\n";
  const auto r = run(s, 3);
  ASSERT_EQ(r.status, 0) << r.err;
  int refused = 0;
  for (const auto& t : r.texts()) refused += t == "You need to type in a number between 2 and 99.";
  EXPECT_EQ(refused, 3);
  ASSERT_EQ(r.problems(), std::vector<std::string>{"X/3 + 4 = 15 2/3"});
  EXPECT_TRUE(has_line(r, "PRESS ANY KEY TO HIDE YOUR NUMBER: "));
  EXPECT_TRUE(has_line(r, "Bob can now look at the screen."));
  const auto answers = nav::announced_answers(r);
  EXPECT_NE(std::find(answers.begin(), answers.end(), "11 2/3"), answers.end());
  EXPECT_EQ(answers.back(), "35");
}

// Player 1's X/6 + 35 with X = 22 keeps its right side as it came out,
// 38 4/6.  Undoing the 35 leaves 3 4/6 on the right: typed in lowest terms it
// draws no remark, typed as 3 4/6 it is told the lowest terms.
TEST(Algebra, TwoPlayersReducedRemarkShowsTheLowestTerms) {
  for (const char* typed : {"3 2/3", "3 4/6"}) {
    std::string s = to_algebra(4020, nav::Mode::kStepByStep) + "key 2\nkey ENTER\nkey ENTER\n";
    for (const char* n : {"22", "4", "6", "1", "35"}) s += "type " + std::string(n) + "\nkey ENTER\n";
    s += "go\ngo\ngo\ntype 1\nkey ENTER\ngo\nright\ntype " + std::string(typed) + "\nkey ENTER\n";
    const auto r = run(s, 258);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.problems(), std::vector<std::string>{"X/6 + 35 = 38 4/6"});
    // The right side less 35, in lowest terms.
    const Q rhs = parse_rhs("38 4/6");
    const long num = rhs.num - 35 * rhs.den, g = gcd(num, rhs.den);
    const std::string lowest =
        std::to_string(num / rhs.den) + " " + std::to_string(num % rhs.den / g) + "/" + std::to_string(rhs.den / g);
    ASSERT_EQ(lowest, "3 2/3");
    EXPECT_TRUE(said(r, "CORRECT!")) << typed;
    const bool reducible = std::string(typed) != lowest;
    EXPECT_EQ(said(r, "Your answer can also be reduced to " + lowest), reducible) << typed;
    EXPECT_EQ(said(r, "Your answer can also be reduced to"), reducible) << typed;
  }
}

// A mixed right side made by player 1 (X/2 = 15 1/2, X/2 = 3 1/2): the
// fraction's bar stays clear of the whole part's last digit, whatever its
// digits, by at least two blank columns.
TEST(Algebra, MixedRightSideBarClearOfTheWholePart) {
  for (const char* x : {"31", "7"}) {
    std::string s = to_algebra(4010, nav::Mode::kStepByStep) + "key 2\nkey ENTER\nkey ENTER\n";
    for (const char* n : {x, "4", "2"}) s += "type " + std::string(n) + "\nkey ENTER\n";
    const std::string shot = e2e::temp_path(".png");
    const auto r = e2e::run(s + "go\n", "--keyboard --seed 1", shot);
    ASSERT_EQ(r.status, 0) << r.err;
    const long unknown = std::stol(x);
    const std::string whole = std::to_string(unknown / 2);
    ASSERT_EQ(r.problems(), std::vector<std::string>{"X/2 = " + whole + " 1/2"});
    const auto pic = e2e::read_picture(shot);
    std::remove(shot.c_str());
    ASSERT_FALSE(pic.empty());
    // The whole part (right-justified at wx, its foot at wy) and the
    // numerator written after it, the bar between numerator and denominator.
    int wx = -1, wy = -1, nx = -1, ny = -1;
    for (size_t i = 0; i + 1 < r.lines.size(); ++i)
      if (r.lines[i].find("sans right bottom \"" + whole + "\"") != std::string::npos &&
          r.lines[i + 1].find("sans right bottom \"1\"") != std::string::npos) {
        std::sscanf(r.lines[i].c_str(), "text %d %d", &wx, &wy);
        std::sscanf(r.lines[i + 1].c_str(), "text %d %d", &nx, &ny);
      }
    ASSERT_GT(nx, wx) << r.trace;
    // The bar: the row under the numerator whose white run reaches furthest left.
    int bar_left = nx, bar_y = -1;
    for (int y = ny + 1; y < ny + 12; ++y) {
      int left = nx;
      while (pic.white(left - 1, y)) --left;
      if (left < bar_left) bar_left = left, bar_y = y;
    }
    ASSERT_GE(bar_y, 0) << "no fraction bar under the numerator";
    for (int y = wy - 26; y <= wy + 2; ++y)
      for (int gap = 1; gap <= 2; ++gap)
        EXPECT_FALSE(pic.white(bar_left - gap, y)) << whole << " 1/2: the bar meets the whole part at y " << y;
  }
}

// 3X + 5 = 26, the 5 undone first: the weight of 5 leaves the top beam's
// left pan without a trace of its outline between the boxes and the pivot.
TEST(Algebra, RemovedWeightLeavesNothingOnThePan) {
  std::string s = to_algebra(4020, nav::Mode::kStepByStep) + "key 2\nkey ENTER\nkey ENTER\n";
  for (const char* n : {"7", "3", "3", "1", "5"}) s += "type " + std::string(n) + "\nkey ENTER\n";
  s += "go\ngo\ngo\ntype 1\nkey ENTER\ngo\nright\nright\ngo\n";
  const std::string shot = e2e::temp_path(".png");
  const auto r = e2e::run(s, "--keyboard --seed 1", shot);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.problems(), std::vector<std::string>{"3X + 5 = 26"});
  const auto pic = e2e::read_picture(shot);
  std::remove(shot.c_str());
  ASSERT_FALSE(pic.empty());
  // The top beam: the highest row white (but for the pivot's tip) from one
  // pan's end to the other's.
  const int left = 360, right = 560;
  int beam_y = -1;
  for (int y = 0; y < 200 && beam_y < 0; ++y) {
    int white = 0;
    for (int x = left; x <= right; ++x) white += pic.white(x, y);
    if (white >= right - left - 2) beam_y = y;
  }
  ASSERT_GE(beam_y, 0);
  // The three boxes stand on the pan's first 21 pixels; nothing else left of the pivot.
  for (int y = beam_y - 3; y < beam_y; ++y)
    for (int x = left + 24; x < left + 90; ++x) EXPECT_FALSE(pic.white(x, y)) << "at " << x << "," << y;
}

// X + 17 = 116: a number too wide for its weight is written under it, so
// that no digit written in black on a weight meets the background.
TEST(Algebra, WeightNumbersStayInsideTheirWeights) {
  std::string s = to_algebra(4010, nav::Mode::kStepByStep) + "key 2\nkey ENTER\nkey ENTER\n";
  for (const char* n : {"99", "1", "17"}) s += "type " + std::string(n) + "\nkey ENTER\n";
  const std::string shot = e2e::temp_path(".png");
  const auto r = e2e::run(s + "go\ngo\ngo\nright\nright\ngo\n", "--keyboard --seed 1", shot);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.problems(), std::vector<std::string>{"X + 17 = 116"});
  const auto pic = e2e::read_picture(shot);
  std::remove(shot.c_str());
  ASSERT_FALSE(pic.empty());
  int black = 0;
  for (int y = 1; y < 279; ++y)
    for (int x = 341; x < 639; ++x) {
      if (!pic.black(x, y)) continue;
      ++black;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          EXPECT_FALSE(pic.is(x + dx, y + dy, 85, 85, 255)) << "a black digit meets the background at " << x << "," << y;
    }
  EXPECT_GT(black, 0) << "no number written on a weight";
}

// Equations made by player 1 for the first-step dialog's cases: the options
// when B equals A, the praised and the corrected first choices.
TEST(Algebra, FirstStepChoices) {
  const struct {
    const char* make;  // X, operation, number, second operation, number
    const char* kEquation;
    const char* choice;
    std::vector<std::string> said;
    const char* middle = "";  // the middle right side asked for, when checked
  } cases[] = {
      {"10 1 3 1 3",
       "3(X + 3) = 39",
       "1",
       {"(1)  Simplify by eliminating the 1st ", "(2)  Simplify by eliminating the 2nd ", "GOOD CHOICE."}},
      {"7 3 3 1 5", "3X + 5 = 26", "1", {"GOOD CHOICE.", "CORRECT!"}},
      {"7 3 3 1 5",
       "3X + 5 = 26",
       "2",
       {"You could divide everything on both sides by 3, but it is easier to undo the addition of 5 first.",
        "Let's do that."}},
      {"20 4 4 2 2", "X/4 - 2 = 3", "1", {"GOOD CHOICE."}},
      {"20 4 4 2 2", "X/4 - 2 = 3", "2", {"GOOD CHOICE."}},
      {"20 4 4 2 2", "X/4 - 2 = 3", "3", {"Sorry.", "The best way to simplify this is to eliminate the 2."}},
      {"12 1 3 2 5",
       "(X + 3)/5 = 3",
       "3",
       {"That would give you X/5 + 3/5, which doesn't simplify much.", "Let's undo the division by 5."}},
      {"36 4 3 3 2",
       "(2/3)X = 24",
       "1",
       {"GOOD CHOICE.", "To undo the multiplication by 2 you need to do what?"},
       "12"},
      {"36 4 3 3 2",
       "(2/3)X = 24",
       "2",
       {"GOOD CHOICE.", "Note that the boxes have been scaled down so they could fit in."},
       "72"},
      {"36 4 3 3 2",
       "(2/3)X = 24",
       "3",
       {"Sorry.", "You can either eliminate the multiplier 2 or the divisor 3 first.",
        "Let's eliminate the divisor first."},
       "72"},
      {"35 4 3 1 4", "X/3 + 4 = 15 2/3", "2", {"GOOD CHOICE."}, "47"},
  };
  for (const auto& c : cases) {
    std::string s = to_algebra(4020, nav::Mode::kStepByStep) + "key 2\nkey ENTER\nkey ENTER\n";
    std::istringstream make(c.make);
    for (std::string n; make >> n;) s += "type " + n + "\nkey ENTER\n";
    s += "go\ngo\ngo\ntype " + std::string(c.choice) + "\nkey ENTER\nplay right\ntype n\nkey ENTER\n";
    const auto r = run(s, 5);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.problems(), std::vector<std::string>{c.kEquation});
    for (const auto& line : c.said) EXPECT_TRUE(said(r, line)) << c.kEquation << " choice " << c.choice << ": " << line;
    const auto answers = nav::announced_answers(r);
    EXPECT_EQ(answers.back(), std::string(c.make).substr(0, std::string(c.make).find(' ')));
    if (*c.middle) {
      EXPECT_NE(std::find(answers.begin(), answers.end(), c.middle), answers.end()) << c.kEquation;
    }
  }
}

// X/5 - B with X = 2: X/5 is below 1, so only 0 can be subtracted; the
// picture and the dialog go on without dividing 0 by 0.
TEST(Algebra, TwoPlayersNothingToSubtract) {
  for (int code : {4010, 4020}) {
    std::string s = to_algebra(code, nav::Mode::kStepByStep);
    s += "key 2\nkey ENTER\nkey ENTER\ntype 2\nkey ENTER\ntype 4\nkey ENTER\ntype 5\nkey ENTER\n";
    if (code == 4020) s += "type 2\nkey ENTER\ntype 0\nkey ENTER\n";
    s += "go\nplay right\ntype n\nkey ENTER\n";
    const auto r = run(s, 1);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.problems(), std::vector<std::string>{code == 4020 ? "X/5 - 0 = 2/5" : "X/5 = 2/5"});
    if (code == 4020) {
      EXPECT_TRUE(has_line(r, "Type in a number to be subtracted, from 0 to 0: "));
    }
    EXPECT_EQ(nav::announced_answers(r).back(), "2");
  }
}

}  // namespace

// ---- the picture, read from the texts drawn ------------------------------------------

// A text the trace records: "text X Y COLOUR FONT H V "TEXT"", its foot at y.
struct Drawn {
  int x = 0, y = 0, color = 0;
  std::string text;
};

bool read_drawn(const std::string& l, Drawn& d) {
  if (l.rfind("text ", 0) != 0) return false;
  std::istringstream is(l.substr(5));
  is >> d.x >> d.y >> d.color;
  const auto q = l.find('"');
  d.text = l.substr(q + 1, l.size() - q - 2);
  return true;
}

// The texts each problem drew, from its problem line to the next.
std::vector<std::vector<Drawn>> texts_by_problem(const e2e::Run& r) {
  std::vector<std::vector<Drawn>> out;
  for (const auto& l : r.lines) {
    if (l.rfind("problem ", 0) == 0) out.emplace_back();
    Drawn d;
    if (!out.empty() && read_drawn(l, d)) out.back().push_back(d);
  }
  return out;
}

// Player 1's X/A +- B, also with a mixed number and with nothing but a
// fraction on the right, and a whole right side: the "- B" or "+ B" written
// under the right side stays clear of its digits, the fraction's included.
TEST(Algebra, UndoMarkClearOfTheRightSide) {
  const struct {
    const char* make;
    const char* kEquation;
    const char* mark;
  } cases[] = {
      {"25 4 3 1 4", "X/3 + 4 = 12 1/3", "- 4"},
      {"5 4 9 2 0", "X/9 - 0 = 5/9", "+ 0"},
      {"7 3 3 1 5", "3X + 5 = 26", "- 5"},
  };
  const int glyph = 14;  // height of a digit of the equations, screen pixels
  for (const auto& c : cases) {
    std::string s = to_algebra(4020, nav::Mode::kStepByStep) + "key 2\nkey ENTER\nkey ENTER\n";
    std::istringstream make(c.make);
    for (std::string n; make >> n;) s += "type " + n + "\nkey ENTER\n";
    s += "go\ngo\ngo\ntype 1\nkey ENTER\nplay right\ntype n\nkey ENTER\n";
    const auto r = run(s, 3);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.problems(), std::vector<std::string>{c.kEquation});
    // Player 1 writes the equation before its problem line: the picture's
    // texts are those after the prompt for X.
    std::vector<Drawn> drawn;
    bool started = false;
    for (const auto& l : r.lines) {
      Drawn d;
      if (!read_drawn(l, d)) continue;
      if (started) drawn.push_back(d);
      started = started || d.text == "Make sure ";
    }
    int marks = 0;
    for (const auto& m : drawn) {
      if (m.color != 13 || m.text != c.mark) continue;
      ++marks;
      // Every other equation text near the mark's column lies wholly above
      // or below it.
      for (const auto& t : drawn)
        if (&t != &m && t.y < 280 && t.x < 340 && std::abs(t.x - m.x) <= 30) {
          EXPECT_GE(std::abs(t.y - m.y), glyph) << c.kEquation << ": \"" << c.mark << "\" at " << m.x << "," << m.y
                                                << " meets \"" << t.text << "\" at " << t.x << "," << t.y;
        }
    }
    EXPECT_EQ(marks, 2) << c.kEquation;  // under both sides
  }
}

// The multiplier written before a right side (undoing a division) stands on
// its line where its digits keep clear of the "=" (before a mixed number,
// whose fraction stands to the right of its whole part, or a fraction), and
// above the parenthesis where they would not (a two-digit whole number);
// either way nothing touches its strokes and a gap parts them from the "=".
TEST(Algebra, MultiplierBeforeTheRightSideKeepsClear) {
  const char* kToTheMark = "go\ngo\ngo\nright\ngo\nright\nright\ngo\nright\n";
  const struct {
    const char* make;  // player 1's numbers, or none: the computer's problem
    unsigned seed;
    const char* steps;
    const char* kEquation;
    const char* multiplier;
    bool on_line;
  } cases[] = {
      {"76 1 3 2 5", 3, "go\ngo\ngo\ntype 1\nkey ENTER\ngo\ntype 3\nkey ENTER\n", "(X + 3)/5 = 15 4/5", "5", true},
      {"35 4 3 1 4", 3, kToTheMark, "X/3 + 4 = 15 2/3", "3", true},  // the middle line's 11 2/3
      {"5 4 9 2 0", 3, kToTheMark, "X/9 - 0 = 5/9", "9", true},
      {nullptr, 22, "go\nright\ngo\nright\n", "(X - 27)/2 = 24", "2", false},
  };
  for (const auto& c : cases) {
    std::string s = to_algebra(4020, nav::Mode::kStepByStep);
    if (c.make) {
      s += "key 2\nkey ENTER\nkey ENTER\n";
      std::istringstream make(c.make);
      for (std::string n; make >> n;) s += "type " + n + "\nkey ENTER\n";
    } else {
      s += "key 1\ntype A\nkey ENTER\n";
    }
    const std::string shot = e2e::temp_path(".png");
    const auto r = e2e::run(s + c.steps, "--keyboard --seed " + std::to_string(c.seed), shot);
    const e2e::Picture pic = e2e::read_picture(shot);
    std::remove(shot.c_str());
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.problems(), std::vector<std::string>{c.kEquation});
    ASSERT_FALSE(pic.empty());
    // The right side's multiplier (the left side's stands left of x 200) and
    // the "=" of its line.
    Drawn m, eq;
    bool found = false;
    for (const auto& l : r.lines)
      if (Drawn d; read_drawn(l, d) && d.color == 13 && d.text == c.multiplier && d.x >= 200) m = d, found = true;
    ASSERT_TRUE(found) << c.kEquation;
    int nearest = 1000;
    for (const auto& l : r.lines)
      if (Drawn d; read_drawn(l, d) && d.text == "=" && std::abs(d.y - m.y) < nearest) eq = d, nearest = std::abs(d.y - m.y);
    EXPECT_EQ(m.y == eq.y, c.on_line) << c.kEquation;
    // The strokes' boxes: the multiplier's magenta in its digit cell, the
    // "=" sign's white (texts stand right of x and above their foot at y).
    struct Box {
      int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    };
    auto ink = [&](int x0, int x1, int y0, int y1, int r, int g, int b) {
      Box k;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
          if (pic.is(x, y, r, g, b)) k = {std::min(k.left, x), std::min(k.top, y), std::max(k.right, x), std::max(k.bottom, y)};
      return k;
    };
    const Box mb = ink(m.x - 18, m.x, m.y - 16, m.y, 255, 85, 255);
    const Box eb = ink(eq.x - 20, eq.x, eq.y - 16, eq.y, 255, 255, 255);
    ASSERT_GE(mb.right, 0) << c.kEquation;
    ASSERT_GE(eb.right, 0) << c.kEquation;
    const int gap = std::max({eb.left - mb.right, mb.left - eb.right, eb.top - mb.bottom, mb.top - eb.bottom}) - 1;
    // As far from the "=" at least as the "=" stands from the parenthesis
    // after it (8 blank columns).
    EXPECT_GE(gap, 8) << c.kEquation << ": the multiplier " << gap << " px from the \"=\"";
    // Two pixels round the multiplier's strokes hold no other mark.
    int touching = 0;
    for (int y = mb.top - 2; y <= mb.bottom + 2; ++y)
      for (int x = mb.left - 2; x <= mb.right + 2; ++x) {
        const bool inside = x >= mb.left && x <= mb.right && y >= mb.top && y <= mb.bottom;
        touching += !inside && (pic.is(x, y, 255, 85, 255) || pic.white(x, y));
      }
    EXPECT_EQ(touching, 0) << c.kEquation;
  }
}

// Once the middle line is written it counts as a one-step problem: X + A
// in an X box of 20 and X - A in a cut box of 30 on the middle and bottom
// beams, whatever second operation the computer drew (seed 3 has an X + A
// made with division); and X/A +- B still ends by multiplying out A.
TEST(Algebra, MiddleLineSetsTheSecondOperation) {
  for (int code : {4010, 4020}) {
    std::string s = to_algebra(code, nav::Mode::kFinalAnswer);
    for (int i = 0; i < 12; ++i) s += "right\nkey SPACE\n";
    s += "key ESC\ngo\n";
    const auto r = run(s, 3);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto problems = r.problems();
    const auto drawn = texts_by_problem(r);
    ASSERT_EQ(drawn.size(), problems.size());
    int checked = 0;
    for (size_t i = 0; i + 1 < problems.size(); ++i) {  // the last one was quit
      const std::string& eq = problems[i];
      std::smatch m;
      if (code == 4010 && std::regex_match(eq, m, std::regex(R"(X ([+-]) \d+ = \d+)"))) {
        // The "x" on each box is centred on it; the boxes start at the left pan (460 - 100).
        const int centre = 360 + (m[1] == "+" ? 20 : 30) / 2;
        int boxes = 0;
        for (const auto& t : drawn[i])
          if (t.text == "x" && t.color == 0) {
            EXPECT_EQ(t.x, centre) << eq;
            ++boxes;
          }
        EXPECT_EQ(boxes, 2) << eq;  // the middle beam and the bottom one
        ++checked;
      }
      if (code == 4020 && std::regex_match(eq, m, std::regex(R"(X/(\d+) [+-] \d+ = \d+)"))) {
        // A written in colour 13 before both sides of the middle line (screen y 154).
        int multipliers = 0;
        for (const auto& t : drawn[i]) multipliers += t.color == 13 && t.text == m[1].str() && t.y == 154;
        EXPECT_EQ(multipliers, 2) << eq;
        ++checked;
      }
    }
    EXPECT_GE(checked, 1) << code;
  }
}
