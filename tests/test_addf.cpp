// Adding unlike fractions: the generators over many seeds, the common
// denominator's bounds, Final Answer Only right and wrong with its score for
// every item, and the Step by Step dialog played right and wrong, with two
// misses of the common denominator, a larger multiple and a reply too large.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "fraction_walk.h"
#include "lessons/fractions/addf.h"
#include "lessons/fractions/unlike_fractions.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace frac;
using namespace lesson;
using namespace shell;

namespace {

bool proper_reduced(long n, long d) { return n >= 1 && n < d && greatest_common_factor(n, d) == 1; }
bool halves_4ths_8ths(long d) { return d == 2 || d == 4 || d == 8; }

TEST(AddfGenerator, PropertiesOverManySeeds) {
  bool seen_d2_10 = false, seen_carry2 = false, seen_whole_sum = false, seen_lcd_72 = false;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    for (int code : {2051, 2052, 2053}) {
      const AddfProblem p = make_addf_problem(code);
      const std::string what = std::to_string(code) + " seed " + std::to_string(seed);
      ASSERT_TRUE(proper_reduced(p.n1, p.denominator1) && proper_reduced(p.n2, p.denominator2)) << what;
      const Fraction sum = Fraction(0, p.n1, p.denominator1) + Fraction(0, p.n2, p.denominator2) + Fraction(0, p.numerator3, p.denominator3);
      if (code != 2053) {
        ASSERT_EQ(p.whole1 + p.whole2 + p.whole3 + p.numerator3, 0) << what;
        ASSERT_NE(p.denominator1, p.denominator2) << what;  // like after reduction (2/4 + 1/2) is drawn again
        ASSERT_TRUE(p.denominator1 <= 9 && p.denominator2 <= 9) << what;
        if (code == 2051) {
          ASSERT_TRUE(halves_4ths_8ths(p.denominator1) && halves_4ths_8ths(p.denominator2)) << what;
        }
        // Never a whole number, always below 2.
        ASSERT_TRUE(sum.n > 0 && sum.w <= 1) << what;
        continue;
      }
      ASSERT_TRUE(proper_reduced(p.numerator3, p.denominator3)) << what;
      for (long w : {p.whole1, p.whole2, p.whole3}) ASSERT_TRUE(w >= 1 && w <= 9) << what;
      ASSERT_TRUE(p.denominator1 <= 9 && p.denominator2 <= 10 && p.denominator3 <= 9) << what;
      const long lcd = least_common_denominator(p.denominator1, p.denominator2, p.denominator3);
      ASSERT_LE(lcd, 75) << what;
      ASSERT_LE(sum.w, 2) << what;
      seen_d2_10 |= p.denominator2 == 10;
      seen_carry2 |= sum.w == 2;
      seen_whole_sum |= sum.n == 0;
      seen_lcd_72 |= lcd == 72;
    }
  }
  EXPECT_TRUE(seen_d2_10);
  EXPECT_TRUE(seen_carry2);
  EXPECT_TRUE(seen_whole_sum);
  EXPECT_TRUE(seen_lcd_72);
}

TEST(AddfCommonDenominator, LeastAndAcceptedMultiples) {
  const struct {
    long d1, d2, d3, lcd;
  } least[] = {{3, 4, 1, 12}, {8, 5, 1, 40}, {2, 4, 1, 4}, {2, 3, 6, 6}, {9, 10, 8, 360}, {8, 9, 1, 72}};
  for (const auto& c : least) EXPECT_EQ(least_common_denominator(c.d1, c.d2, c.d3), c.lcd) << c.d1 << " " << c.d2 << " " << c.d3;
  const struct {
    long guess, lcd;
    bool accepted;
  } guesses[] = {
      {12, 12, true},   {24, 12, true},   {120, 40, true},  {13, 12, false},       {6, 12, false},
      {1, 12, false},   {kMaxCommonDenominator - kMaxCommonDenominator % 40, 40, true},   {kMaxCommonDenominator - kMaxCommonDenominator % 40 + 40, 40, false},
      {2147483640, 40, false},  // a multiple, but three numerators of it overflow 32 bits
      {2147483647, 7, false},   // what a 13-digit reply saturates to
  };
  for (const auto& g : guesses) EXPECT_EQ(common_denominator_accepted(g.guess, g.lcd), g.accepted) << g.guess << " for " << g.lcd;
  // Every converted numerator and sum of an accepted denominator fits 32 bits,
  // and the converted fractions have room for its digits.
  EXPECT_LE(3 * kMaxCommonDenominator, 2147483647L);
  EXPECT_LE(std::to_string(kMaxCommonDenominator).size(), 3u);
}

// ---- end to end ------------------------------------------------------------------

TEST(AddfExercise, FinalAnswerRightThenWrongIsScored) {
  for (int code : {2051, 2052, 2053}) {
    SCOPED_TRACE(code);
    const auto r = fwalk::run(code, nav::Mode::kFinalAnswer, 5, nav::kRightThenWrong);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto answers = nav::announced_answers(r);
    ASSERT_EQ(answers.size(), 2u) << r.trace;
    EXPECT_EQ(answers[0], fwalk::answer(fwalk::terms(r), '+')) << r.problems()[0];
    EXPECT_EQ(r.problems().size(), 2u);
    for (const char* t : {"Type answer in reduced form", "CORRECT!", "You got 1 out of 2 correct."})
      EXPECT_TRUE(r.has_text(t)) << t;
    // The wrong answer gives way to the right one in light magenta.
    EXPECT_TRUE(r.has(" 13 sans center bottom \"" + answers[1] + "\"")) << r.trace;
  }
}

// An unreduced or improper answer of the right value is wrong.
TEST(AddfExercise, FinalAnswerMustBeReducedAndProper) {
  const int seed = fwalk::seed_for(2051, "improper and reducible", [](const std::vector<Fraction>& t) {
    return t.size() == 2 && (t[0] + t[1]).w == 1 && (t[0] + t[1]).d < 8;
  });
  ASSERT_NE(seed, 0);
  const auto probe = fwalk::run(2051, nav::Mode::kFinalAnswer, seed, "");
  const Fraction sum = fwalk::terms(probe)[0] + fwalk::terms(probe)[1];
  const long k = 8 / sum.d;
  const std::string unreduced = "1 " + std::to_string(sum.n * k) + "/8";
  const std::string improper = std::to_string(sum.d + sum.n) + "/" + std::to_string(sum.d);
  const auto r = fwalk::run(2051, nav::Mode::kFinalAnswer, seed,
                             "type " + unreduced + "\nkey ENTER\nkey ESC\ngo\n");
  EXPECT_TRUE(r.has_text("You got 0 out of 1 correct.")) << unreduced;
  const auto r2 = fwalk::run(2051, nav::Mode::kFinalAnswer, seed, "type " + improper + "\nkey ENTER\nkey ESC\ngo\n");
  EXPECT_TRUE(r2.has_text("You got 0 out of 1 correct.")) << improper;
}

// A multiple of the least common denominator too large for the converted
// fractions is refused as such; a multiple within the bound is worked in.
TEST(AddfExercise, CommonDenominatorTooLargeToWorkWith) {
  const auto probe = fwalk::run(2052, nav::Mode::kStepByStep, 5, "");
  const auto t = fwalk::terms(probe);
  ASSERT_EQ(t.size(), 2u);
  const long lcd = least_common_denominator(t[0].d, t[1].d, 1);
  const long largest = kMaxCommonDenominator - kMaxCommonDenominator % lcd;
  const struct {
    long typed;
    const char* verdict;
  } cases[] = {
      {largest + lcd, "Sorry. That number is too large to work with."},
      {(2147483647L / 3 / lcd + 1) * lcd, "Sorry. That number is too large to work with."},
      {lcd + 1, "Sorry."},
      {largest, "CORRECT!"},
  };
  for (const auto& c : cases) {
    const auto r = fwalk::run(2052, nav::Mode::kStepByStep, 5, "type " + std::to_string(c.typed) + "\nkey ENTER\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.has_text(c.verdict)) << c.typed;
    EXPECT_FALSE(r.has_text("A multiple of it will also work.")) << c.typed;
  }
}

// Three mixed numbers whose sum has a three-digit numerator (seed 5:
// 5 3/8 + 4 5/7 + 2 3/4 makes 103/56): every digit of the improper fraction
// is crossed out once it is made proper.
TEST(AddfExercise, EveryDigitOfTheImproperSumCrossedOut) {
  const std::string shot = e2e::temp_path(".png");
  const auto r = fwalk::run(2053, nav::Mode::kStepByStep, 5,
                            "right\ngo\nright\nright\nright\ngo\nright\ngo\nright\nright\nright\n", shot);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto t = fwalk::terms(r);
  ASSERT_EQ(t.size(), 3u);
  const long cd = least_common_denominator(t[0].d, t[1].d, t[2].d);
  long sum = 0;
  for (const auto& f : t) sum += f.n * (cd / f.d);
  ASSERT_GE(sum, 100) << "seed 5 no longer makes a three-digit numerator";
  const auto pic = e2e::read_picture(shot);
  std::remove(shot.c_str());
  ASSERT_FALSE(pic.empty());
  // The improper fraction as drawn: the numerator typed, the denominator the
  // first one written under it; each right-justified at x, its foot at y,
  // its digits in 18-pixel cells.
  int sum_x = -1, sum_y = -1;
  for (const long number : {sum, cd}) {
    int x = -1, y = -1;
    bool found = false;
    for (const auto& l : r.lines)
      if (l.rfind("text ", 0) == 0 && l.find("sans right bottom \"" + std::to_string(number) + "\"") != std::string::npos &&
          std::sscanf(l.c_str(), "text %d %d", &x, &y) == 2 && (sum_x < 0 || (x == sum_x && y > sum_y))) {
        found = true;
        break;
      }
    ASSERT_TRUE(found) << number;
    if (sum_x < 0) sum_x = x, sum_y = y;
    const int digits = static_cast<int>(std::to_string(number).size());
    for (int i = 0; i < digits; ++i) {
      bool crossed = false;
      const int middle = x - 18 * i - 9;  // the cross stands over the middle of its cell
      for (int px = middle - 3; px <= middle + 3 && !crossed; ++px)
        for (int py = y - 24; py <= y && !crossed; ++py) crossed = pic.is(px, py, 255, 85, 255);
      EXPECT_TRUE(crossed) << number << ": digit " << digits - i << " not crossed";
    }
  }
}

TEST(AddfExercise, StepByStepPlayedRightAndWrong) {
  const struct {
    int code;
    const char* play;
    std::vector<std::string> texts;
  } cases[] = {
      {2052, "right",
       {"What should be the answer's denominator?", "Type in the number: ", "CORRECT!",
        "Type in the numerator of the top fraction: ", "Type in the numerator of the bottom fraction: ",
        "You know the new size of the pieces, i.e., the number it now takes to", "make a whole.",
        "Now type in the numerator of the answer,", "i.e., the total number of pieces: "}},
      {2052, "wrong", {"Sorry.", "Try again: ", "Answer should be: ", "A multiple of it will also work."}},
      {2053, "right",
       {"Type in the numerator of the first fraction: ", "Type in the numerator of the second fraction: ",
        "Type in the numerator of the third fraction: ",
        "You know the new size of the pieces, i.e., the number it now takes to",
        "How many wholes are there in the wholes column: "}},
      {2053, "wrong", {"Answer should be: ", "How many wholes are there in the wholes column: "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.play);
    for (int seed : {1, 4}) {
      const auto r = fwalk::run(c.code, nav::Mode::kStepByStep, seed, std::string("play ") + c.play + "\n");
      ASSERT_EQ(r.status, 0) << r.err;
      ASSERT_EQ(r.problems().size(), 1u);
      EXPECT_TRUE(r.has("wait next")) << r.trace;
      EXPECT_FALSE(r.has("NO_PROBS=1"));
      for (const auto& t : c.texts) EXPECT_TRUE(r.has_text(t)) << t;
    }
  }
}

// Two misses of the common denominator: the hint, then the least common
// denominator given and used.
TEST(AddfExercise, TwoMissesOfTheCommonDenominator) {
  const auto r = fwalk::run(2052, nav::Mode::kStepByStep, 3, "wrong\ngo\nwrong\ngo\nplay right\n");
  ASSERT_EQ(r.problems(), std::vector<std::string>{"3/8 + 2/5"});
  for (const char* t : {"Remember that fractions cannot be added or subtracted unless their pieces",
                        "Can you scale these fractions to a common size?",
                        "Is there a number that is a multiple of all denominators?", "Try again: ",
                        "The least common denominator is ", "A multiple of it will also work."})
    EXPECT_TRUE(r.has_text(t)) << t;
  EXPECT_TRUE(r.has_text("Now that you have a common size, 40ths, let's convert the numerators, the"));
}

// 3/8 + 2/5 worked in 120ths: no converted pies, the pie-size line once;
// replies too large for the working are refused without negative numbers.
TEST(AddfExercise, LargeCommonDenominators) {
  const std::string pie_line = "The pies will not be cut into the new-size pieces because the pieces are";
  auto r = fwalk::run(2052, nav::Mode::kStepByStep, 3, "type 120\nkey ENTER\nplay right\n");
  ASSERT_EQ(r.problems(), std::vector<std::string>{"3/8 + 2/5"});
  const auto texts = r.texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), pie_line), 1);
  EXPECT_TRUE(r.has_text("Instead of 3 piece(s) out of 8, you now have 45 pieces out of 120."));
  EXPECT_TRUE(r.has("wait answer \"93\""));
  for (const char* reply : {"2147483640", "1234567890123"}) {
    SCOPED_TRACE(reply);
    r = fwalk::run(2052, nav::Mode::kStepByStep, 3, std::string("type ") + reply + "\nkey ENTER\ngo\nplay right\n");
    EXPECT_TRUE(r.has_text("Remember that fractions cannot be added or subtracted unless their pieces"));
    EXPECT_TRUE(r.has("wait next"));
    for (const auto& t : r.texts()) EXPECT_FALSE(t.size() > 1 && t[0] == '-') << t;
  }
}

}  // namespace
