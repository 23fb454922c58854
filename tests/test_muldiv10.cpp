// Mult and Div by 10s: the generator over many seeds, the results against
// the point moved digit by digit, and the sub-menu's review and problems end
// to end in the scripted headless program.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decimal_text.h"
#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/decimals/decimal_columns.h"
#include "lessons/decimals/muldiv10.h"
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

TEST(MulDiv10, GeneratorAndExactResults) {
  bool no_places = false, four_digits_four_places = false, below_one = false, seen_times[2] = {}, seen_k[4] = {};
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    const Muldiv10Problem p = make_muldiv10_problem();
    ASSERT_TRUE(p.n >= 1 && p.n <= 9999 && p.decimal_places >= 0 && p.decimal_places <= 4) << p.n << " " << p.decimal_places;
    // With decimal places the last digit is never 0, so a number such as 0.50 is not generated and
    // the typed text has no trailing zero to lose.
    ASSERT_TRUE(p.decimal_places == 0 || p.n % 10 != 0) << p.n << " " << p.decimal_places;
    const std::string problem_decimal_text = decimal_as_typed(p.n, p.decimal_places);
    for (int k = 1; k <= 3; ++k) {
      // Both directions and all three powers are tried on every number, whichever of them the
      // problem itself picked.
      for (bool times : {true, false}) {
        const std::string text = dectext::shift(problem_decimal_text, times ? k : -k);
        const double v = times ? md10_product(p.n, p.decimal_places, k) : md10_quotient(p.n, p.decimal_places, k);
        // The doubles are compared exactly: the result must be the very value strtod reads from
        // the shifted text, so a rounding error in the last bit fails.
        ASSERT_EQ(v, std::strtod(text.c_str(), nullptr)) << problem_decimal_text << (times ? " x 10^" : " / 10^") << k;
        ASSERT_EQ(short_decimal(v, 10), text);
        ASSERT_LE(text.size(), 10u);
      }
    }
    ASSERT_TRUE(p.places_moved >= 1 && p.places_moved <= 3) << p.places_moved;
    ASSERT_EQ(std::to_string(p.ten_power), "1" + std::string(static_cast<size_t>(p.places_moved), '0'));
    const std::string result = dectext::shift(problem_decimal_text, p.times ? p.places_moved : -p.places_moved);
    ASSERT_EQ(p.answer, std::strtod(result.c_str(), nullptr)) << problem_decimal_text;
    seen_times[p.times] = true;
    seen_k[p.places_moved] = true;
    no_places = no_places || p.decimal_places == 0;
    four_digits_four_places = four_digits_four_places || (p.n > 999 && p.decimal_places == 4);
    // One digit with at least two places, such as 0.05, has a zero right after the point.
    below_one = below_one || (p.n < 10 && p.decimal_places >= 2);
  }
  // Guards against the loop passing without having met the shapes that matter.
  EXPECT_TRUE(no_places && four_digits_four_places && below_one);
  EXPECT_TRUE(seen_times[0] && seen_times[1] && seen_k[1] && seen_k[2] && seen_k[3]);
}

TEST(MulDiv10, EdgeCases) {
  EXPECT_EQ(short_decimal(md10_product(37, 0, 2), 10), "3700");
  EXPECT_EQ(short_decimal(md10_product(5, 2, 1), 10), "0.5");
  EXPECT_EQ(short_decimal(md10_product(5, 2, 3), 10), "50");
  // Here 12.34 / 1000 has to gain a zero between the point and the first digit.
  EXPECT_EQ(short_decimal(md10_quotient(1234, 2, 3), 10), "0.01234");
  EXPECT_EQ(short_decimal(md10_quotient(9999, 4, 3), 10), "0.0009999");
}

// Item 2, the problems, gives code 3022 and a last argument of 190. The path is the keyboard one,
// so the runs need --keyboard.
std::string enter(nav::Mode mode, int item) { return nav::to_exercise(3020 + item, true, mode, 70 + 60 * item); }

struct Problem {
  std::string problem_decimal_text;
  bool times = true;
  int k = 1;
  std::string answer() const { return dectext::shift(problem_decimal_text, times ? k : -k); }
};

// Splits a problem at its blanks. "0.05 x 100" has 10 characters and its last blank at 6, so k =
// 10 - 6 - 2 = 2, the number of zeros after the 1. A sign other than x counts as division.
Problem read(const std::string& text) {
  Problem p;
  const size_t blank = text.find(' ');
  p.problem_decimal_text = text.substr(0, blank);
  p.times = text.substr(blank + 1, 1) == "x";
  p.k = static_cast<int>(text.size() - text.rfind(' ') - 2);
  return p;
}

TEST(MulDiv10, FinalAnswerRightThenWrongIsScored) {
  bool seen[2] = {};
  for (int seed = 1; seed <= 12; ++seed) {
    const e2e::Run r = e2e::run(enter(nav::Mode::kFinalAnswer, 2) + "play right\nkey SPACE\nplay wrong\nkey ESC\ngo\nkey ESC\n",
                                "--keyboard --seed " + std::to_string(seed));
    // A fatal failure inside the helper only leaves the helper; this wrapper ends the test too,
    // before the later checks use a bad run.
    ASSERT_NO_FATAL_FAILURE(nav::expect_right_then_wrong(r, [](const std::string& p) { return read(p).answer(); }));
    const auto problems = r.problems();
    // The last ESC is taken in the sub-menu, 3020, and the program is then back on the menu with
    // code 3000.
    EXPECT_TRUE(r.has("input key ESC EX=3020"));
    EXPECT_TRUE(r.has("EX=3000"));
    for (const auto& t : problems) seen[read(t).times] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

// Both directions walked right and wrong: the L/R letter (a wrong one gets
// "Sorry." and the point still moves the right way), the places and the
// filling zeros.
TEST(MulDiv10, StepByStepWalks) {
  bool seen[2][2] = {};  // [times][zeros]
  for (int seed = 1; seed <= 16; ++seed)
    for (bool right : {true, false}) {
      const e2e::Run r = e2e::run(enter(nav::Mode::kStepByStep, 2) + (right ? "play right\n" : "play wrong\n") +
                                      "type n\nkey ENTER\nkey ESC\n",
                                  "--keyboard --seed " + std::to_string(seed));
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.problems().size(), 1u);
      const Problem p = read(r.problems()[0]);
      const size_t dot = p.problem_decimal_text.find('.');
      const int places = dot == std::string::npos ? 0 : static_cast<int>(p.problem_decimal_text.size() - dot - 1);
      std::string digits = p.problem_decimal_text;
      digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
      // Going through a number drops leading zeros: 0.05 becomes "005", then 5, so size is 1.
      const int size = static_cast<int>(std::to_string(std::stol(digits)).size());
      // The zeros to fill in. 37 x 100 needs 2 - 0 = 2; 12.34 / 1000 needs 2 + 3 - 4 = 1, giving
      // 0.01234. For 0.05 / 10 the larger of size and places is 2, as the zero already written
      // counts, leaving 1. A result of zero or less means no zeros are needed.
      const int z = p.times ? p.k - places : places + p.k - std::max(size, places);
      // The letter is expected once even in the wrong walk, while each number below is asked a
      // second time after a wrong answer.
      std::vector<std::string> expected = {p.times ? "R" : "L"};
      for (int n : {p.k, z})
        if (n > 0)
          for (int t = right ? 1 : 2; t > 0; --t) expected.push_back(std::to_string(n));
      EXPECT_EQ(nav::announced_answers(r), expected) << r.problems()[0];
      // The explanation of the direction appears only after a wrong letter, so its presence must
      // be the opposite of right.
      EXPECT_EQ(r.has(p.times ? "\"To make the parts larger you move it to the RIGHT.\""
                              : "\"To make the parts smaller you move it to the LEFT.\""),
                !right);
      EXPECT_FALSE(r.has("NO_PROBS=1"));
      seen[p.times][z > 0] = true;
    }
  // Both directions must have occurred with and without zeros to fill, or a branch of the dialog
  // went untested.
  for (auto& s : seen) EXPECT_TRUE(s[0] && s[1]);
}

TEST(MulDiv10, ReviewWalksToItsEnd) {
  // Code 3021 is item 1 in the numbering that enter() uses, the neighbour of the problems at 3022.
  nav::expect_lesson_walks_to_its_end({3021, {"\"Dividing by 10's makes a number smaller.\""}, "4.", 3});
}

}  // namespace
