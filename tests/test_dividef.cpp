// Dividing Fractions: the generators over many seeds, the cuts of the shared
// square, Final Answer Only counted right and wrong against a quotient worked
// out here, and the dialogs walked right and wrong along the endings of the
// food and cloth stories.
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "fraction_walk.h"
#include "generator_check.h"
#include "lessons/fractions/dividef.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace frac;
using namespace lesson;
using namespace shell;

namespace {

using N = DividefProblem;

// The zero case needs its own rule: a missing fraction part must be stored as 0/1, so 0/4 is
// refused although it has the same value. For the rest a common factor of 1 decides: 3/4 passes,
// 2/4 fails with a factor of 2.
bool lowest(long n, long d) { return n == 0 ? d == 1 : std::gcd(n, d) == 1; }

TEST(DivideFGenerators, PropertiesOverManySeeds) {
  const std::vector<Property<N>> simple = {
      {"proper fractions in lowest terms, denominators 2-9",
       [](const N& n) {
         return n.whole1 == 0 && n.whole2 == 0 && n.n1 >= 1 && n.n1 < n.denominator1 && n.n2 >= 1 && n.n2 < n.denominator2 && n.denominator1 <= 9 &&
                n.denominator2 <= 9 && lowest(n.n1, n.denominator1) && lowest(n.n2, n.denominator2);
       }},
      {"the simple item's, without a story", [](const N& n) { return !n.mixed_numbers && n.story == 0; }},
  };
  const std::vector<Property<N>> mixed = {
      {"the mixed item's: food (0) or cloth (1)", [](const N& n) { return n.mixed_numbers && (n.story == 0 || n.story == 1); }},
      {"whole parts 0-9, never both 0", [](const N& n) { return n.whole1 <= 9 && n.whole2 <= 9 && n.whole1 + n.whole2 > 0; }},
      {"fraction parts proper and lowest; none means denominator 1",
       [](const N& n) {
         // Because a zero numerator needs denominator 1, the bounds also keep denominators at 1 or
         // more. The last condition, n1 + n2 > 0, rules out a whole number divided by a whole
         // number: at least one side has a real fraction part.
         return n.n1 >= 0 && n.n1 < n.denominator1 && n.n2 >= 0 && n.n2 < n.denominator2 && n.denominator1 <= 9 && n.denominator2 <= 9 && lowest(n.n1, n.denominator1) &&
                lowest(n.n2, n.denominator2) && n.n1 + n.n2 > 0;
       }},
      {"improper numerators, the divisor's never 0, product at most 300",
       [](const N& n) {
         // For 2 3/4 the improper numerator is 2 * 4 + 3 = 11. The check above 0 is needed on its
         // own, since the whole parts are tested as a sum and would allow a divisor with whole
         // part 0 and numerator 0.
         return n.improper_numerator1 == n.whole1 * n.denominator1 + n.n1 && n.improper_numerator2 == n.whole2 * n.denominator2 + n.n2 && n.improper_numerator2 > 0 && n.improper_numerator1 * n.improper_numerator2 <= 300;
       }},
  };
  // The last two entries compare the quotient without dividing: a/b over c/d is below 1 when a * d
  // < b * c. For 1/2 over 3/4 that is 4 < 6. The factor 24 in the last one asks for a quotient of
  // at least 24 in the same way.
  const std::vector<Property<N>> seen = {
      {"whole dividend", [](const N& n) { return n.n1 == 0; }},
      {"whole divisor", [](const N& n) { return n.n2 == 0; }},
      {"proper dividend", [](const N& n) { return n.whole1 == 0; }},
      {"nine wholes", [](const N& n) { return n.whole1 == 9; }},
      {"food shared", [](const N& n) { return n.story == 0; }},
      {"cloth cut into shirts", [](const N& n) { return n.story == 1; }},
      {"quotient below 1", [](const N& n) { return n.improper_numerator1 * n.denominator2 < n.denominator1 * n.improper_numerator2; }},
      {"dozens of shares", [](const N& n) { return n.improper_numerator1 * n.denominator2 >= 24 * n.denominator1 * n.improper_numerator2; }},
  };
  check_generator<N>(make_dividef_simple_problem, simple, {}, 1);
  check_generator<N>(make_dividef_mixed_problem, mixed, seen, 1, [](const N& m) {
    return std::to_string(m.whole1) + " " + std::to_string(m.n1) + "/" + std::to_string(m.denominator1) + " / " +
           std::to_string(m.whole2) + " " + std::to_string(m.n2) + "/" + std::to_string(m.denominator2);
  });
}

// The square is cut by real division: 3/2 gives two strips, 2/3 none beyond
// the left edge; dozens of shares are cut in groups that stay visible.
TEST(DivideFShares, CutsOfTheSquare) {
  // A strip is 134 / parts pixels wide and its left edge is cut down to a whole pixel: 134 / 1.5 =
  // 89.3 gives 89, and three parts give 44.7 and 89.3, so 44 and 89. For 2/3 the next edge would
  // be at 201, outside the square, so the cut at 0 stands alone.
  const struct {
    double parts;
    std::vector<int> cuts;
  } cases[] = {{2.0, {0, 67}}, {1.5, {0, 89}}, {15.0 / 8, {0, 71}}, {2.0 / 3, {0}}, {3.0, {0, 44, 89}}};
  for (const auto& c : cases) EXPECT_EQ(share_cuts(134, c.parts), c.cuts) << c.parts;
  // Here a single share is 134 / 24 = 5.6 pixels wide at most and about 1.3 at least, so exact
  // positions are not fixed; the checks ask for a start at 0, the minimum gap and an end inside
  // the square.
  for (double parts : {24.0, 33.5, 45.0, 89.0, 100.0 / 3}) {
    const auto cuts = share_cuts(134, parts);
    // Two cuts are required because a lone cut at 0 would pass the gap loop without one
    // comparison.
    ASSERT_GE(cuts.size(), 2u) << parts;
    EXPECT_EQ(cuts.front(), 0);
    for (size_t i = 1; i < cuts.size(); ++i) EXPECT_GE(cuts[i] - cuts[i - 1], kMinCutGap) << parts;
    EXPECT_LT(cuts.back(), 134);
  }
}

// These codes choose the exercise in nav::to_exercise and come back as EX= in the run's output.
const int kSimple = 2081, Mixed = 2082;
const char* const kDivide = " \xC3\xB7 ";

struct Quotient {
  long n = 0, d = 1;  // unreduced: dividend x inverse of the divisor
};

// Works from the problem text the run reports, not from the generator's fields. 1 1/2 divided by
// 3/4 gives 3 * 4 = 12 over 2 * 3 = 6. Text that does not parse gives 0/1 without reporting a
// failure here.
Quotient quotient(const std::string& problem) {
  fwalk::Mixed a, b;
  if (!fwalk::parse_problem(problem, kDivide, a, b)) return {};
  return {a.improper() * b.d, a.d * b.improper()};
}

std::string expected(const std::string& problem) {
  const Quotient q = quotient(problem);
  return fwalk::mixed_text(q.n, q.d);
}

TEST(DivideFExercise, FinalAnswerRightThenWrongIsScored) {
  for (int code : {kSimple, Mixed}) {
    SCOPED_TRACE(code);
    const e2e::Run r = e2e::run(nav::to_exercise(code, true, nav::Mode::kFinalAnswer) +
                                    std::string(nav::kRightThenWrong) + "key ESC\nkey ESC\nkey ESC\n",
                                nav::seed_args(5));
    // A fatal assertion inside a helper returns from that helper alone. The macro ends this test
    // as well, so the lines below do not read the output of a failed run.
    ASSERT_NO_FATAL_FAILURE(nav::expect_right_then_wrong(r, expected));
    EXPECT_EQ(r.lines.back(), "end 0");
    EXPECT_TRUE(r.has("EX=" + std::to_string(code) + " INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2"));
  }
}

// The sentence that ends a Step by Step problem, worked out here.
std::vector<std::string> closing(const std::string& problem, bool cloth) {
  // The unreduced quotient is enough here, since reducing changes neither the whole part nor
  // whether something is left over. 1/2 by 3/4 is 4/6, not enough for one; 3/4 by 1/2 is 6/4, one
  // and a part; 1 1/2 by 3/4 is 12/6, exactly two, with no sentence about a part.
  const Quotient q = quotient(problem);
  if (q.n < q.d)
    return {cloth ? "There is not enough cloth for even one shirt." : "There is not enough to feed even one person."};
  // The number is a separate entry because the caller looks up each piece of text by itself.
  std::vector<std::string> out = {cloth ? "There is enough cloth for " : "There is enough to feed ",
                                  std::to_string(q.n / q.d), cloth ? " shirt(s)" : " person(s)"};
  if (q.n % q.d) out.push_back(cloth ? "plus part of a shirt." : "plus part of a person.");
  return out;
}

// Tells the story from a label in the output, as the run does not hand over the problem's story
// field. Without the label, closing() uses the food wording.
bool cloth_story(const e2e::Run& r) { return r.has("\"amt per shirt\""); }

// The dialogs played right and wrong along each ending.
TEST(DivideFExercise, StepByStepWalks) {
  const struct {
    const char* name;
    int code;
    std::function<bool(const e2e::Run&)> path;
  } paths[] = {
      {"simple, not enough for one person", kSimple,
       [](const e2e::Run& r) { return r.has("\"There is not enough to feed even one person.\""); }},
      {"simple, persons and part of a person", kSimple,
       [](const e2e::Run& r) { return r.has("\"plus part of a person.\"") && r.has("cross-cancellation?\""); }},
      {"mixed, food", Mixed, [](const e2e::Run& r) { return !cloth_story(r) && r.has("\" person(s)\""); }},
      {"mixed, cloth", Mixed, [](const e2e::Run& r) { return cloth_story(r) && r.has("\" shirt(s)\""); }},
      {"mixed, not enough cloth", Mixed,
       [](const e2e::Run& r) { return r.has("\"There is not enough cloth for even one shirt.\""); }},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    // A result of 0 means that no seed was found, which the assertion below turns into a failure.
    // The right and the wrong walk then share the seed, so both meet the same problem.
    const int seed = fwalk::walked_seed(path.code, path.path);
    ASSERT_TRUE(seed) << "no seed takes this path";
    for (bool right : {true, false}) {
      SCOPED_TRACE(right ? "play right" : "play wrong");
      const e2e::Run r = e2e::run(nav::to_exercise(path.code, true, nav::Mode::kStepByStep) +
                                      (right ? "play right\n" : "play wrong\n") + fwalk::kLeaveStepByStep,
                                  nav::seed_args(seed));
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.lines.back(), "end 0");
      EXPECT_TRUE(r.has("wait next"));
      EXPECT_FALSE(r.has("NO_PROBS=1"));
      // Comparing with !right checks both directions: the corrections must appear after wrong
      // answers and must be absent when all answers are right.
      EXPECT_EQ(r.has("\"The correct action is\""), !right);
      EXPECT_EQ(r.has("\"Answer should be: \""), !right);
      const std::string problem = r.problems().at(0);
      for (const auto& t : closing(problem, cloth_story(r))) EXPECT_GE(r.count_text(t), 1) << problem << ": " << t;
      // The comparison is strict: a quotient of exactly 1, such as 6/6, leaves nothing to divide,
      // so the sentence must be absent there too.
      EXPECT_EQ(r.has("\"Watch as the total amount is divided.\""), quotient(problem).n > quotient(problem).d);
      // The comments on the inverse are wrapped: their first lines.
      EXPECT_TRUE(r.has("\"By multiplying top and bottom by the inverse of the divisor, you convert"));
      EXPECT_TRUE(r.has("\"You have converted division by a fraction into multiplication by its"));
      for (const char* t : {" 1/1  x  1/1  or  1.", "Type in the denominator of the answer: "})
        EXPECT_GE(r.count_text(t), 1) << t;
      // The simple item has proper fractions on both sides, so the step that makes them improper
      // is expected in the mixed item alone.
      if (path.code == Mixed) {
        for (const char* t : {"(2)  Make the fractions improper.", "What should be done next?",
                              "Type in the denominator of the divisor: "})
          EXPECT_GE(r.count_text(t), 1) << t;
      }
    }
  }
}

}  // namespace
