// Decimals: the generator over many seeds, the expected answer against the
// decimal text worked out digit by digit, and the sub-menu's lesson and
// exercise end to end in the scripted headless program.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decimal_text.h"
#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/decimals/decimals.h"
#include "platform/console.h"
#include "services/answer.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace lesson;
using namespace shell;

namespace {

// W N/D written as a decimal, digit by digit.
std::string decimal_of(long w, long n, long d) {
  const size_t places = std::to_string(d).size() - 1;
  std::string f = std::to_string(n);
  f = std::string(places - f.size(), '0') + f;
  return dectext::shift(std::to_string(w) + "." + f, 0);
}

TEST(Decimals, GeneratorProperties) {
  bool six_small = false, with_whole = false, four_with_whole = false, one_place = false, directions[2] = {};
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    const DecimalsProblem p = make_decimals_problem();
    long d = 1;
    for (int i = 0; i < p.place_count; ++i) d *= 10;
    ASSERT_TRUE(p.place_count >= 1 && p.place_count <= 6 && p.d == d) << seed;
    ASSERT_TRUE(p.n >= 1 && p.n < p.d && p.n % 10 != 0 && p.n <= 9999 + 9) << p.n << "/" << p.d;
    ASSERT_TRUE(p.w >= 0 && p.w <= 99 && (p.w == 0 || p.place_count <= 4)) << p.w << " " << p.n << "/" << p.d;
    const std::string text = decimal_of(p.w, p.n, p.d);
    ASSERT_EQ(decimals_value(p.w, p.n, p.d), std::strtod(text.c_str(), nullptr)) << text;
    ASSERT_EQ(short_decimal(decimals_value(p.w, p.n, p.d), 10), text);
    ASSERT_LE(text.size(), 10u);
    six_small = six_small || (p.place_count == 6 && p.n < 10);
    with_whole = with_whole || p.w > 0;
    four_with_whole = four_with_whole || (p.place_count == 4 && p.w > 0);
    one_place = one_place || p.place_count == 1;
    directions[p.to_decimal] = true;
  }
  EXPECT_TRUE(six_small && with_whole && four_with_whole && one_place && directions[0] && directions[1]);
}

TEST(Decimals, TypedDecimalsAreComparedByValue) {
  for (const char* typed : {".25", "0.25", "0.250"}) EXPECT_EQ(answer_value(typed), decimals_value(0, 25, 100));
  EXPECT_EQ(decimal_of(0, 7, 1000000), "0.000007");
  EXPECT_EQ(decimal_of(12, 5, 10), "12.5");
}

std::string enter(nav::Mode mode, int item) { return nav::to_exercise(3010 + item, true, mode, 70 + 60 * item); }

struct Problem {
  bool to_decimal = true;
  long w = 0, n = 0, d = 1;
  int z = 0;  // filling zeros
};

// The problem line read back: "W N/D" (to a decimal) or "W.ddd" (to a fraction).
Problem read(const std::string& text) {
  Problem p;
  const size_t slash = text.find('/');
  if (slash != std::string::npos) {
    const size_t blank = text.find(' ');
    if (blank != std::string::npos) p.w = std::stol(text.substr(0, blank));
    const size_t start = blank == std::string::npos ? 0 : blank + 1;
    p.n = std::stol(text.substr(start, slash - start));
    p.d = std::stol(text.substr(slash + 1));
  } else {
    p.to_decimal = false;
    const size_t dot = text.find('.');
    p.w = std::stol(text.substr(0, dot));
    p.n = std::stol(text.substr(dot + 1));
    p.d = 1;
    for (size_t i = dot + 1; i < text.size(); ++i) p.d *= 10;
  }
  const int places = static_cast<int>(std::to_string(p.d).size()) - 1;
  p.z = places - static_cast<int>(std::to_string(p.n).size());
  return p;
}

std::vector<std::string> final_answers(const Problem& p) {
  if (p.to_decimal) return {decimal_of(p.w, p.n, p.d)};
  std::vector<std::string> out;
  if (p.w > 0) out.push_back(std::to_string(p.w));
  out.push_back(std::to_string(p.d));
  out.push_back(std::to_string(p.n));
  return out;
}

// One problem right, the next wrong, then the scores and back to the
// sub-menu; over seeds until each kind of problem was met in both places.
TEST(Decimals, FinalAnswerRightThenWrongIsScored) {
  bool seen[2][3] = {};
  for (int seed = 1; seed <= 60; ++seed) {
    const e2e::Run r = e2e::run(enter(nav::Mode::kFinalAnswer, 2) + "play right\nkey SPACE\nplay wrong\nkey ESC\ngo\nkey ESC\n",
                                "--keyboard --seed " + std::to_string(seed));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto problems = r.problems();
    ASSERT_EQ(problems.size(), 2u);
    std::vector<std::string> expected;
    size_t counted_first = 0;
    for (int i = 0; i < 2; ++i) {
      const Problem p = read(problems[i]);
      const auto a = final_answers(p);
      expected.insert(expected.end(), a.begin(), a.end());
      if (i == 0) counted_first = a.size();
      seen[i][p.to_decimal ? 0 : a.size() - 1] = true;
    }
    EXPECT_EQ(nav::announced_answers(r), expected) << problems[0] << " / " << problems[1];
    EXPECT_TRUE(r.has("NO_CORRECT=" + std::to_string(counted_first) + " NO_PROBS=" + std::to_string(expected.size())));
    EXPECT_TRUE(r.has("input key ESC EX=3010"));
    EXPECT_TRUE(r.has("EX=3000"));
  }
  for (auto& place : seen)
    for (bool s : place) EXPECT_TRUE(s);
}

// The dialog of both directions, right and wrong: places, how many of that
// size and the filling zeros; or wholes, denominator and numerator.
TEST(Decimals, StepByStepWalks) {
  bool seen_to_decimal = false, seen_to_fraction = false, seen_zeros = false;
  for (int seed = 1; seed <= 30; ++seed)
    for (bool right : {true, false}) {
      const e2e::Run r = e2e::run(enter(nav::Mode::kStepByStep, 2) + (right ? "play right\n" : "play wrong\n") +
                                      "type n\nkey ENTER\nkey ESC\n",
                                  "--keyboard --seed " + std::to_string(seed));
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.problems().size(), 1u);
      const Problem p = read(r.problems()[0]);
      std::vector<std::string> steps;
      if (p.to_decimal) {
        const std::string d = std::to_string(p.d);
        steps = {std::to_string(d.size() - 1), std::to_string(p.n)};
        if (p.z > 0) steps.push_back(std::to_string(p.z));
      } else {
        steps = final_answers(p);
      }
      std::vector<std::string> expected;
      for (const auto& s : steps)
        for (int k = right ? 1 : 2; k > 0; --k) expected.push_back(s);
      EXPECT_EQ(nav::announced_answers(r), expected) << r.problems()[0];
      EXPECT_TRUE(r.has(p.to_decimal ? "\"Let's write this as a decimal.\"" : "\"Let's write this as a fraction.\""));
      EXPECT_EQ(r.has("\"Answer should be: \""), !right);
      EXPECT_FALSE(r.has("NO_PROBS=1"));
      EXPECT_TRUE(r.has("EX=3010"));
      seen_to_decimal = seen_to_decimal || p.to_decimal;
      seen_to_fraction = seen_to_fraction || !p.to_decimal;
      seen_zeros = seen_zeros || (p.to_decimal && p.z > 0);
    }
  EXPECT_TRUE(seen_to_decimal && seen_to_fraction && seen_zeros);
}

// The lesson walked to its end in both modes: the texts only in Step by
// Step, three Continue buttons in Final Answer Only, then the sub-menu.
TEST(Decimals, LessonWalksToItsEnd) {
  nav::expect_lesson_walks_to_its_end(
      {3011, {"\"END OF COMMENTS\"", "\"Press any key to see how 1/1,000 of this whole looks: \""}, ".0001", 3});
}

}  // namespace
