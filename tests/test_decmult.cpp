// Multiplying Simple Decimals and Multiplying Larger Decimals: the
// generators over many seeds, every expected answer against a whole-number
// computation, and both exercises end to end in the scripted program, their
// column dialogs checked against a multiplication worked out here from the
// problem line.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answer_fixture.h"
#include "generator_check.h"
#include "lessons/decimals/column_mult.h"
#include "lessons/decimals/decmult1.h"
#include "lessons/decimals/decmult2.h"
#include "mult_dialog.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/pen.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace lesson;
using namespace shell;

namespace {

// Falls back to one place for anything but 100, so a wrong denominator is not caught here.
// factor_ok has to check the denominators separately.
int places(long denom) { return denom == 100 ? 2 : 1; }

// Ties the digits to the fraction: .4 is t 4, h 0 and 4/10, while .05 is t 0, h 5 and 5/100. A
// zero hundredths digit is refused over 100, so .50 fails, and so does a factor of zero.
bool factor_ok(const MultFactor& f) {
  if (f.denominator == 10) return f.t >= 1 && f.t <= 9 && f.h == 0 && f.numerator == f.t;
  return f.denominator == 100 && f.t >= 0 && f.t <= 9 && f.h >= 1 && f.h <= 9 && f.numerator == 10 * f.t + f.h;
}

// The product of n1 / d1 and n2 / d2 as a fraction, and the answer as its
// exact decimal text reads.
bool product_ok(long numerator, long denominator, double answer, long n1, long d1, long n2, long d2) {
  // Compares the doubles with no tolerance, so the answer has to be the very double that the
  // decimal text gives. An answer off in its last bit fails. For .05 x .1 the text is made from 5
  // with 2 + 1 places.
  return numerator == n1 * n2 && denominator == d1 * d2 && answer == mult::value_of(mult::text(n1 * n2, places(d1) + places(d2)));
}

// The first list holds rules about a problem. The second names shapes that exclude one another in
// part, such as tenths x tenths and hundredths x tenths, so its entries cannot be read as rules.
TEST(DecMult1, GeneratorProperties) {
  using N = Decmult1Problem;
  check_generator<N>(
      make_decmult1_problem,
      {{"factors below 1 with one or two places", [](const N& n) { return factor_ok(n.top) && factor_ok(n.bottom); }},
       {"no tenths on top of hundredths", [](const N& n) { return !(n.top.denominator == 10 && n.bottom.denominator == 100); }},
       {"two hundredths: the top tenths digit is the larger",
        [](const N& n) { return n.bottom.denominator == 10 || n.top.t >= n.bottom.t; }},
       {"a two-digit bottom numerator goes with a two-digit top one",
        [](const N& n) { return n.bottom.numerator < 10 || n.top.numerator > 9; }},
       {"the rows' digits: the bottom numerator's last and next-to-last",
        [](const N& n) { return n.bottom.a == n.bottom.numerator % 10 && n.bottom.b == n.bottom.numerator / 10; }},
       {"product and answer: the exact decimal text of the product", [](const N& n) {
          return product_ok(n.product_numerator, n.product_denominator, n.correct_answer, n.top.numerator, n.top.denominator,
                            n.bottom.numerator, n.bottom.denominator);
        }}},
      {{"tenths x tenths", [](const N& n) { return n.top.denominator == 10 && n.bottom.denominator == 10; }},
       {"hundredths x tenths", [](const N& n) { return n.top.denominator == 100 && n.bottom.denominator == 10; }},
       {"hundredths x hundredths, two rows", [](const N& n) { return n.bottom.denominator == 100 && n.bottom.numerator > 9; }},
       {"a hundredths number with no tenths (.05)", [](const N& n) { return n.top.denominator == 100 && n.top.t == 0; }},
       {"a four-digit product", [](const N& n) { return n.top.numerator * n.bottom.numerator >= 1000; }}});
}

TEST(DecMult2, GeneratorProperties) {
  using N = Decmult2Problem;
  // Adds the whole to the check of the decimal part: 3.05 has whole 3 and part 5/100, so n must be
  // 3 * 100 + 5 = 305. The part itself may not be zero, so 3.0 would fail.
  auto factor_with_whole_ok = [](const Decmult2Factor& f) {
    return factor_ok(f.part) && f.whole >= 0 && f.whole <= 9 && f.n == f.whole * f.part.denominator + f.part.numerator;
  };
  check_generator<N>(
      make_decmult2_problem,
      {{"factors: a whole 0-9 and one or two places",
        [&](const N& n) { return factor_with_whole_ok(n.top) && factor_with_whole_ok(n.bottom); }},
       {"the bottom factor without its point is not larger", [](const N& n) { return n.bottom.n <= n.top.n; }},
       {"illustrated exactly when both are tenths numbers, with 1-5 wholes below",
        [](const N& n) {
          // The equality works both ways: a tenths pair without a picture fails just as a picture
          // for hundredths does. The limit on the bottom whole counts only for illustrated
          // problems.
          return n.has_illustration == (n.top.part.denominator == 10 && n.bottom.part.denominator == 10) &&
                 (!n.has_illustration || (n.bottom.whole >= 1 && n.bottom.whole <= 5));
        }},
       {"product and answer: the exact decimal text of the product", [](const N& n) {
          // Passes n, the factor with its whole and without its point, where the simple exercise
          // passes the numerator alone. Using part.numerator here would drop the whole from the
          // product.
          return product_ok(n.product_numerator, n.product_denominator, n.correct_answer, n.top.n, n.top.part.denominator,
                            n.bottom.n, n.bottom.part.denominator);
        }}},
      {{"one row", [](const N& n) { return n.bottom.n < 10; }},
       {"three rows", [](const N& n) { return n.bottom.n >= 100; }},
       {"the widest picture, 9.9 x 5.9", [](const N& n) { return n.has_illustration && n.top.n == 99 && n.bottom.n == 59; }},
       {"no whole on top", [](const N& n) { return n.top.whole == 0; }},
       {"a hundredths number with a whole and no tenths (3.05)",
        [](const N& n) { return n.top.part.denominator == 100 && n.top.part.t == 0 && n.top.whole > 0; }},
       {"equal factors", [](const N& n) { return n.top.n == n.bottom.n; }}});
}

TEST(DecMult, ProductAnswers) {
  // Fixed cases worked out by hand. 305/100 x 12/10 gives 3660/1000, expected as 3.66 with the
  // closing zero gone, and 5/100 x 1/10 needs zeros put in front of the 5.
  const struct {
    long n1, d1, n2, d2;
    const char* answer;
  } cases[] = {{3, 10, 2, 10, "0.06"},       {5, 100, 1, 10, "0.005"},    {99, 100, 99, 100, "0.9801"},
               {25, 100, 7, 10, "0.175"},     {99, 10, 59, 10, "58.41"},   {305, 100, 12, 10, "3.66"},
               {5, 100, 3, 10, "0.015"},      {999, 100, 999, 100, "99.8001"}};
  for (const auto& c : cases) EXPECT_EQ(product_answer(c.n1, c.d1, c.n2, c.d2), mult::value_of(c.answer)) << c.answer;
}

// ---- runs ---------------------------------------------------------------------

struct Factors {
  mult::Number top, bottom;
};
// Splits at the three characters " x ", hence the + 3. The problem must contain them: on an empty
// string the second substr would throw, which is why the seed searches below test for empty first.
Factors factors(const std::string& problem) {
  const auto x = problem.find(" x ");
  return {mult::number(problem.substr(0, x)), mult::number(problem.substr(x + 3))};
}

// Multiplies the factors as whole numbers and adds up their places: .05 x .3 becomes 5 * 3 = 15
// with 2 + 1 = 3 places.
std::string product_text(const std::string& problem) {
  const Factors f = factors(problem);
  return mult::text(f.top.n * f.bottom.n, f.top.places + f.bottom.places);
}

TEST(DecMult1, FinalAnswerRightThenWrongIsScored) { mult::final_answer_scored(3060, product_text); }
TEST(DecMult2, FinalAnswerRightThenWrongIsScored) { mult::final_answer_scored(3070, product_text); }

// Builds the expected replies from the problem line alone, without asking the lesson code. The
// walks differ in lone_carry: false for exercise 3060, true for 3070.
std::vector<long> dialog(const std::string& problem, bool lone_carry) {
  const Factors f = factors(problem);
  return mult::column_dialog(f.top.n, f.bottom.n, f.top.places + f.bottom.places, lone_carry);
}

// The dialog of each kind of problem, played right and wrong.
TEST(DecMult1, StepByStepWalks) {
  const struct {
    const char* name;
    // Looking at the top factor is enough for tenths x tenths, since the generator puts no tenths
    // number above a hundredths one. The conditions may overlap; a problem with two rows can also
    // have a one-place product partner in another path's terms.
    std::function<bool(const Factors&)> takes;
  } paths[] = {
      {"tenths x tenths", [](const Factors& f) { return f.top.places == 1; }},
      {"hundredths x tenths", [](const Factors& f) { return f.top.places == 2 && f.bottom.places == 1; }},
      {"two rows", [](const Factors& f) { return f.bottom.n > 9; }},
      {"a one-digit top hundredths number", [](const Factors& f) { return f.top.places == 2 && f.top.n < 10; }},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    const int seed = mult::seed_for(3060, [&](const std::string& p) { return !p.empty() && path.takes(factors(p)); });
    ASSERT_NE(seed, 0) << "no seed gives this path";
    // The path fixes only part of the problem, so the numbers are read again for this seed. The
    // flags below depend on them, not on the path's name.
    const Factors f = factors(mult::first_problem(3060, seed));
    // Each text is paired with whether it should appear. Hundredths x tenths has 2 + 1 = 3 places,
    // more than 2, so the text about missing room is expected; a bottom number above 9 brings the
    // second row.
    mult::step_by_step_walk(
        3060, seed, [](const std::string& p) { return dialog(p, false); },
        {{"\"There is not enough room to show partitions of 100ths", f.top.places + f.bottom.places > 2},
         {"\"Type in the answers for the second row, going right to left.\"", f.bottom.n > 9},
         {"\"which is the same as multiplying the numerators of the fractions.\"", true},
         {"\"How many sizes smaller should this answer be?\"", true}});
  }
}

TEST(DecMult2, StepByStepWalks) {
  const struct {
    const char* name;
    // Three rows need a bottom number of at least 100 without its point, such as 3.05 read as 305.
    // A tenths number reaches 99 at most.
    std::function<bool(const Factors&)> takes;
  } paths[] = {
      {"one row", [](const Factors& f) { return f.bottom.n < 10; }},
      {"tenths x tenths, illustrated", [](const Factors& f) { return f.top.places + f.bottom.places == 2; }},
      {"three rows", [](const Factors& f) { return f.bottom.n >= 100; }},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    const int seed = mult::seed_for(3070, [&](const std::string& p) { return !p.empty() && path.takes(factors(p)); });
    ASSERT_NE(seed, 0) << "no seed gives this path";
    const Factors f = factors(mult::first_problem(3070, seed));
    // A factor has at least one place, so a sum of 2 can only mean tenths x tenths, the pairing
    // the generator illustrates.
    const bool illus = f.top.places + f.bottom.places == 2;
    // A number has a whole part when its digits reach the power of ten for its places: 305 with
    // two places does (305 >= 100), 5 with one place does not (5 < 10).
    const bool wholes = f.top.n >= mult::ten_to(f.top.places) || f.bottom.n >= mult::ten_to(f.bottom.places);
    // The last entry is a misspelled word that must not turn up in any walk. The two texts about
    // the picture follow illus, and the one about missing room is its opposite.
    mult::step_by_step_walk(
        3070, seed, [](const std::string& p) { return dialog(p, true); },
        {{"\"There is not enough room to show all the parts", !illus},
         {"\"PRESS ANY KEY TO ILLUSTRATE THE ANSWER: \"", illus},
         {" tenths in a row\"", illus},
         {"\"Watch as the fractions at top are converted.\"", wholes},
         {"\"Type in the answers for the third row, going right to left.\"", f.bottom.n >= 100},
         {"\"multiplying the numerators of the fractions at top.\"", true},
         {"mulitplying", false}});
  }
}

}  // namespace

namespace {

class DecMult2Picture : public answer_fixture::Services {
 protected:
  void SetUp() override { start(false); }
};

// The tenths-by-tenths picture: a square's top `rows` tenths are filled, and
// nothing below its outline.
TEST_F(DecMult2Picture, SquareFillsItsTopTenths) {
  const int x = 0, y = 0;  // bottom-left corner, pen coordinates
  for (long rows : {3L, 6L, 9L}) {
    // Without clearing, the fill of the pass before would still be there and could hide a pass
    // that fills nothing.
    cleardevice();
    draw_tenths_square(x, y, 10, rows);
    const uint8_t* fb = gfx::framebuffer();
    // Pen y grows upwards and screen rows grow downwards, so the square's upper edge at y + 42
    // gets the smaller row number.
    const int top = screen_y(y + 42), bottom = screen_y(y), left = screen_x(x), right = screen_x(x + 40);
    // The fill ends `rows` tenths down from the top.
    const int fill_end = screen_y(y + 42 - 42 * static_cast<int>(rows) / 10) + 1;
    int inside_fill = 0, elsewhere = 0;
    // Looks 20 rows past both edges, so that a fill running out of the square above or below is
    // noticed too.
    for (int py = top - 20; py <= bottom + 20; ++py)
      for (int px = left; px <= right; ++px) {
        // The framebuffer holds one byte per pixel in rows of 640. Pixels of other colours, such
        // as an outline drawn in one, are passed over.
        if (fb[py * 640 + px] != 13) continue;
        // For 3 rows, 42 * 3 / 10 is cut to 12, so the fill may reach down to pen y 30, plus one
        // screen row of slack.
        if (py >= top && py <= fill_end)
          ++inside_fill;
        else
          ++elsewhere;
      }
    EXPECT_EQ(elsewhere, 0) << rows;
    // Needed beside the check above, which a square with no fill at all would also pass.
    EXPECT_GT(inside_fill, 0) << rows;
  }
}

}  // namespace
