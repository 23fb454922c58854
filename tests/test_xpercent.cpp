// Multiplying by a Percent: the generator over many seeds with every
// expected answer against a whole-number computation, and the exercise end
// to end: scored in Final Answer Only, the column dialog walked right and
// wrong against a multiplication worked out from the problem line, and the
// percent's label inside or beside the pie.
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lessons/decimals/xpercent.h"
#include "mult_dialog.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace lesson;
using namespace shell;

namespace {

using N = XpercentProblem;

// Each of 3000 seeds gives three problems. The properties in `always` are asserted on every
// problem, while those in `seen` are collected over the whole run and checked once at the end,
// since a single problem can't show them all.
TEST(XPercent, GeneratorProperties) {
  struct Property {
    const char* what;
    std::function<bool(const N&)> kHolds;
  };
  const Property always[] = {
      {"amount: 10-999 with 0-2 places before its trailing zeros are dropped",
       [](const N& n) { return n.n1 >= 1 && n.n1 * mult::ten_to(n.decimal_places1) <= 999 * 100 && n.decimal_places1 <= 2; }},
      {"percent 1-99 with at most one place", [](const N& n) { return n.n2 >= 1 && n.n2 <= 99 && n.decimal_places2 <= 1; }},
      {"only one of the two has places", [](const N& n) { return n.decimal_places1 == 0 || n.decimal_places2 == 0; }},
      {"no trailing zero after a point",
       [](const N& n) { return (n.n1 % 10 || !n.decimal_places1) && (n.n2 % 10 || !n.decimal_places2); }},
      {"amount and percent as their texts",
       [](const N& n) {
         // n1 and n2 hold the digits without the point, so 1.01 is n1 = 101 with decimal_places1 =
         // 2. The expected value is read back from its decimal text, which lets == stand without a
         // tolerance.
         return n.total_amount == mult::value_of(mult::text(n.n1, n.decimal_places1)) &&
                n.percent_value == mult::value_of(mult::text(n.n2, n.decimal_places2));
       }},
      {"answer: the exact decimal text of the product", [](const N& n) {
         // The extra 2 places are the division by 100 in "percent": 5 % of 1.01 is 101 * 5 = 505
         // with 2 + 0 + 2 = 4 places, 0.0505. That is also a filling zero as tested below, 3
         // digits being fewer than 4 places.
         return n.correct_answer == mult::value_of(mult::text(n.n1 * n.n2, n.decimal_places1 + n.decimal_places2 + 2));
       }}};
  const Property seen[] = {
      {"one-digit percent", [](const N& n) { return n.n2 < 10 && n.decimal_places2 == 0; }},
      {"percent with a place", [](const N& n) { return n.decimal_places2 == 1; }},
      {"amount with two places", [](const N& n) { return n.decimal_places1 == 2; }},
      {"a one-digit amount (4.00 is 4)", [](const N& n) { return n.n1 < 10; }},
      {"a filling zero", [](const N& n) { return mult::digits(n.n1 * n.n2) < n.decimal_places1 + n.decimal_places2 + 2; }},
      {"trailing zeros inside the places", [](const N& n) { return n.n1 * n.n2 % 100 == 0; }},
      {"a small slice", [](const N& n) { return n.percent_value <= 17; }},
      {"a slice above 70 %", [](const N& n) { return n.percent_value > 70; }}};
  // Runs parallel to `seen`: found[i] belongs to seen[i].
  std::vector<bool> found(std::size(seen), false);
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    // Seeded once for three problems, so the second and third are drawn from wherever the one
    // before left the random sequence.
    plat::srand15(seed);
    for (int k = 0; k < 3; ++k) {
      const N n = make_xpercent_problem();
      // Stops at the first bad problem and prints it as digits and places: 5 % of 1.01 appears as
      // "5e-0% of 101e-2".
      for (const auto& p : always) ASSERT_TRUE(p.kHolds(n)) << p.what << ": " << n.n2 << "e-" << n.decimal_places2 << "% of "
                                                           << n.n1 << "e-" << n.decimal_places1;
      for (size_t i = 0; i < std::size(seen); ++i) found[i] = found[i] || seen[i].kHolds(n);
    }
  }
  // EXPECT rather than ASSERT, so that one run names all the kinds that are missing.
  for (size_t i = 0; i < std::size(seen); ++i) EXPECT_TRUE(found[i]) << "never generated: " << seen[i].what;
}

TEST(XPercent, Answers) {
  // p1 and p2 count the decimal places of n1 and n2. {25, 1, 40, 0} is 40 % of 2.5: 25 * 40 = 1000
  // with 1 + 0 + 2 = 3 places, which is 1.
  const struct {
    long n1;
    int p1;
    long n2;
    int p2;
    const char* answer;
  } cases[] = {{101, 2, 5, 0, "0.0505"}, {25, 1, 40, 0, "1"}, {999, 0, 99, 0, "989.01"}, {54, 0, 47, 1, "2.538"},
               {4, 0, 95, 0, "3.8"},     {10, 0, 1, 1, "0.01"}};
  for (const auto& c : cases) EXPECT_EQ(xpercent_answer(c.n1, c.p1, c.n2, c.p2), mult::value_of(c.answer)) << c.answer;
}

struct Problem {
  mult::Number pcnt, amount;
};
// Splits a line such as "5% of 1.01" at the percent sign and after " of ". The line must not be
// empty: find would return npos, npos + 4 wraps round to 3, and substr throws for a start past the
// end.
Problem parse(const std::string& line) {
  return {mult::number(line.substr(0, line.find('%'))), mult::number(line.substr(line.find(" of ") + 4))};
}
int places(const Problem& p) { return p.pcnt.places + p.amount.places + 2; }

TEST(XPercent, FinalAnswerRightThenWrongIsScored) {
  mult::final_answer_scored(3110, [](const std::string& line) {
    const Problem p = parse(line);
    return mult::text(p.amount.n * p.pcnt.n, places(p));
  });
}

// The Step by Step dialog along each path of the column multiplication,
// played right and wrong: one test a path, so that the paths run side by
// side.
struct WalkPath {
  const char* id;    // the test's name
  const char* name;
  std::function<bool(const Problem&)> takes;
  // 0 leaves the search to mult::seed_for.
  int seed;  // a known seed for a path too rare to look for (a search would run the program ~200 times)
};
// googletest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const WalkPath& path, std::ostream* out) { *out << path.name; }

const WalkPath kWalkPaths[] = {
    {"OneDigitPercent", "one-digit percent, small slice", [](const Problem& p) { return p.pcnt.n < 10; }, 0},
    {"TwoRows", "two rows, large slice", [](const Problem& p) { return p.pcnt.n > 70 && p.pcnt.places == 0; }, 0},
    {"FillingZero", "a filling zero", [](const Problem& p) { return mult::digits(p.amount.n * p.pcnt.n) < places(p); },
     234},
    {"OneDigitAmount", "a one-digit amount", [](const Problem& p) { return p.amount.n < 10; }, 1078},
};

class XPercentStepByStep : public ::testing::TestWithParam<WalkPath> {};

TEST_P(XPercentStepByStep, Walks) {
  const WalkPath& path = GetParam();
  SCOPED_TRACE(path.name);
  // The test for an empty line has to come first, because parse can't take one.
  const auto takes = [&](const std::string& line) { return !line.empty() && path.takes(parse(line)); };
  const int seed = path.seed ? path.seed : mult::seed_for(3110, takes);
  // Fixed seeds are checked as well as found ones, so a change to the generator that moves a rare
  // problem to another seed fails here instead of walking the wrong path.
  ASSERT_TRUE(seed != 0 && takes(mult::first_problem(3110, seed))) << "no seed gives this path";
  const Problem p = parse(mult::first_problem(3110, seed));
  // The flag beside each text tells whether the walk should show it. A second row exists only when
  // the percent has two digits, hence p.pcnt.n > 9.
  mult::step_by_step_walk(
      3110, seed,
      [](const std::string& line) {
        const Problem q = parse(line);
        return mult::column_dialog(q.amount.n, q.pcnt.n, places(q), true);
      },
      {{"\"You are still taking part of something, except that now hundredths are", true},
       {"\"more decimal places in the answer.  We will do the latter.\"", true},
       {"\"Type in the answers for the second row, going right to left.\"", p.pcnt.n > 9},
       {"\"How many sizes smaller should the answer be?\"", true}});
}

// Test names allow no spaces or commas, so the suffix comes from id and not from the readable
// name.
INSTANTIATE_TEST_SUITE_P(XPercent, XPercentStepByStep, ::testing::ValuesIn(kWalkPaths),
                         [](const ::testing::TestParamInfo<WalkPath>& info) { return std::string(info.param.id); });

// The percent's label: inside the slice in white above 17 %, beside a small
// slice with a green "%".
TEST(XPercent, PieLabel) {
  for (bool small : {true, false}) {
    // Comparing with `small` lets one predicate serve both passes: at most 17 % in the first,
    // above it in the second.
    const int seed = mult::seed_for(3110, [&](const std::string& line) {
      return !line.empty() && (mult::value_of(line.substr(0, line.find('%'))) <= 17) == small;
    });
    ASSERT_NE(seed, 0);
    const e2e::Run r = e2e::run(nav::to_exercise(3110, true, nav::Mode::kFinalAnswer) + "key ESC\nkey ESC\nkey ESC\n",
                                mult::args(true, seed));
    std::string first;
    // Looks for the first trace line that starts with "text " and ends in the quoted "%", which
    // takes 4 characters with its leading space.
    for (const auto& l : r.lines)
      if (l.rfind("text ", 0) == 0 && l.size() > 4 && l.compare(l.size() - 4, 4, " \"%\"") == 0) {
        first = l;
        break;
      }
    int x = 0, y = 0, color = 0;
    // If no label was found, `first` is empty and sscanf returns EOF instead of 3, so the test
    // stops here.
    ASSERT_EQ(std::sscanf(first.c_str(), "text %d %d %d", &x, &y, &color), 3) << first;
    // 10 is the green of the label beside a small slice, 15 the white of the one inside.
    EXPECT_EQ(color, small ? 10 : 15) << first;
    EXPECT_EQ(x < 150, small) << first;  // the pie's centre is at x 150
  }
}

}  // namespace
