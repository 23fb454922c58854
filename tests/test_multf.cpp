// Multiplying Fractions: the generators over many seeds, Final Answer Only
// counted right and wrong against a product worked out here, the dialogs
// walked right and wrong (the cross-cancelling with a pair that has no
// common factor included) and the explanation in both modes.
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "fraction_walk.h"
#include "generator_check.h"
#include "lessons/fractions/multf.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace frac;
using namespace lesson;
using namespace shell;

namespace {

using N = MultfProblem;

// std::gcd(0, d) is d, so a zero numerator passes just with denominator 1, the form the problems
// use for a factor without a fraction part: 0/1 passes, 0/4 and 2/4 fail, 3/4 passes.
bool lowest(long n, long d) { return n == 0 ? d == 1 : std::gcd(n, d) == 1; }

TEST(MultFGenerators, PropertiesOverManySeeds) {
  const std::vector<Property<N>> simple = {
      {"proper fractions in lowest terms, denominators 2-9",
       [](const N& n) {
         return n.whole1 == 0 && n.whole2 == 0 && n.n1 >= 1 && n.n1 < n.denominator1 && n.n2 >= 1 && n.n2 < n.denominator2 && n.denominator1 <= 9 &&
                n.denominator2 <= 9 && lowest(n.n1, n.denominator1) && lowest(n.n2, n.denominator2);
       }},
  };
  // The rules depend on one another. One whole part may be 0 (the sum test excludes just 0 and 0),
  // and one numerator may be 0, but n1 + n2 > 0 keeps out whole number times whole number. A
  // factor with numerator 0 must have a whole part of at least 2, so neither 0 nor 1 turns up as a
  // plain factor.
  const std::vector<Property<N>> mixed = {
      {"whole parts 0-5 and 0-9, never both 0", [](const N& n) { return n.whole1 <= 5 && n.whole2 <= 9 && n.whole1 + n.whole2 > 0; }},
      {"fraction parts proper and lowest; none means denominator 1",
       [](const N& n) {
         return n.n1 >= 0 && n.n1 < n.denominator1 && n.n2 >= 0 && n.n2 < n.denominator2 && n.denominator1 <= 9 && n.denominator2 <= 9 && lowest(n.n1, n.denominator1) &&
                lowest(n.n2, n.denominator2) && n.n1 + n.n2 > 0;
       }},
      {"a factor without fraction part has a whole part of 2 or more",
       [](const N& n) { return (n.n1 > 0 || n.whole1 >= 2) && (n.n2 > 0 || n.whole2 >= 2); }},
      {"improper numerators, product at most 300",
       [](const N& n) { return n.improper_numerator1 == n.whole1 * n.denominator1 + n.n1 && n.improper_numerator2 == n.whole2 * n.denominator2 + n.n2 && n.improper_numerator1 * n.improper_numerator2 <= 300; }},
  };
  // These are kinds of problem, not rules, and no single problem can meet them together: a whole
  // first factor needs whole1 of 2 or more by the list above, while a proper first fraction needs
  // whole1 == 0. The cancelling entry pairs each numerator with the other factor's denominator:
  // for 1 1/2 x 7 2/3 the pairs are 3 with 3 and 23 with 2, so the first cancels and the second
  // does not.
  const std::vector<Property<N>> seen = {
      {"first factor a whole number", [](const N& n) { return n.n1 == 0; }},
      {"second factor a whole number", [](const N& n) { return n.n2 == 0; }},
      {"first factor a proper fraction", [](const N& n) { return n.whole1 == 0; }},
      {"five wholes", [](const N& n) { return n.whole1 == 5; }},
      {"a product near the bound", [](const N& n) { return n.improper_numerator1 * n.improper_numerator2 > 250; }},
      {"only the first pair cancels",
       [](const N& n) { return std::gcd(n.improper_numerator1, n.denominator2) > 1 && std::gcd(n.improper_numerator2, n.denominator1) == 1; }},
      {"a whole product", [](const N& n) { return (n.improper_numerator1 * n.improper_numerator2) % (n.denominator1 * n.denominator2) == 0; }},
  };
  check_generator<N>(make_multf_simple_problem, simple, {}, 1);
  // The text function writes zero parts out as well, so 4 x 1 1/3 appears as "4 0/1 x 1 1/3" and
  // each stored field can be read from it.
  check_generator<N>(make_multf_mixed_problem, mixed, seen, 1, [](const N& m) {
    return std::to_string(m.whole1) + " " + std::to_string(m.n1) + "/" + std::to_string(m.denominator1) + " x " +
           std::to_string(m.whole2) + " " + std::to_string(m.n2) + "/" + std::to_string(m.denominator2);
  });
}

// Pins down the helpers that the exercise tests below use to work out their expected answers, so a
// mistake in them shows here first.
TEST(MultFArithmetic, ReducedMixedProducts) {
  const struct {
    const char* problem;
    const char* answer;
  } cases[] = {{"1/4 x 2/3", "1/6"}, {"3/8 x 2/5", "3/20"}, {"1 1/2 x 7 2/3", "11 1/2"}, {"4 x 1 1/3", "5 1/3"},
               {"5 5/6 x 8", "46 2/3"}, {"2 x 1/2", "1"}};
  for (const auto& c : cases) {
    fwalk::Mixed a, b;
    ASSERT_TRUE(fwalk::parse_problem(c.problem, " x ", a, b));
    // The plain product goes in unreduced, so mixed_text has to reduce it and split off the wholes
    // itself: 1 1/2 x 7 2/3 is 3 * 23 over 2 * 3, that is 69/6, and comes out as "11 1/2". 2 x 1/2
    // gives 2/2, which must lose its denominator and become "1".
    EXPECT_EQ(fwalk::mixed_text(a.improper() * b.improper(), a.d * b.d), c.answer) << c.problem;
  }
}

const int kSimple = 2072, kMixed = 2073;

// Works the answer out from the reported problem text alone, independently of the exercise's own
// arithmetic. A text that cannot be parsed gives "?", which equals no numeric answer, so a
// comparison with it fails instead of going on with empty factors.
std::string expected_product(const std::string& problem) {
  fwalk::Mixed a, b;
  if (!fwalk::parse_problem(problem, " x ", a, b)) return "?";
  return fwalk::mixed_text(a.improper() * b.improper(), a.d * b.d);
}

// One right and one wrong answer in each counted item, then leave: the score.
TEST(MultFExercise, FinalAnswerRightThenWrongIsScored) {
  for (int code : {kSimple, kMixed}) {
    SCOPED_TRACE(code);
    const e2e::Run r = e2e::run(nav::to_exercise(code, true, nav::Mode::kFinalAnswer) +
                                    std::string(nav::kRightThenWrong) + "key ESC\nkey ESC\nkey ESC\n",
                                nav::seed_args(3));
    // A fatal assertion inside a helper leaves just that helper; the wrapper makes this test stop
    // too, before the score is looked at.
    ASSERT_NO_FATAL_FAILURE(nav::expect_right_then_wrong(r, expected_product));
    EXPECT_EQ(r.lines.back(), "end 0");
    EXPECT_TRUE(r.has("EX=" + std::to_string(code) + " INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2"));
    EXPECT_TRUE(r.has("\"CORRECT!\""));
  }
}

// An improper or unreduced equal answer is wrong in Final Answer Only.
TEST(MultFExercise, FinalAnswerWantsTheReducedMixedForm) {
  int seed = 0;
  std::string problem;
  // Looks for the first seed whose product has both a whole part and a fraction, recognised by the
  // space in a text like "11 1/2"; "46" and "1/6" have none. Seeds start at 1 because 0 stands for
  // not found, both in the loop condition and in the assertion after it.
  for (int s = 1; s <= 60 && !seed; ++s) {
    const e2e::Run r = e2e::run(nav::to_exercise(kMixed, true, nav::Mode::kFinalAnswer), nav::seed_args(s));
    const auto p = r.problems();
    if (!p.empty() && expected_product(p[0]).find(' ') != std::string::npos) seed = s, problem = p[0];
  }
  ASSERT_TRUE(seed) << "no mixed product";
  fwalk::Mixed a, b;
  ASSERT_TRUE(fwalk::parse_problem(problem, " x ", a, b));
  // Multiplies without reducing or splitting: for 1 1/2 x 7 2/3 it types 69/6, equal in value to
  // 11 1/2. As the chosen product has a whole part, this form is certain to be improper and cannot
  // match the expected text by chance.
  const std::string improper = std::to_string(a.improper() * b.improper()) + "/" + std::to_string(a.d * b.d);
  // The same seed brings the same problem back, so the improper answer typed here belongs to the
  // problem found in the search.
  const e2e::Run r = e2e::run(nav::to_exercise(kMixed, true, nav::Mode::kFinalAnswer) + "type " + improper +
                                  "\nkey ENTER\nkey ESC\ngo\nkey ESC\nkey ESC\nkey ESC\n",
                              nav::seed_args(seed));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has("NO_CORRECT=0 NO_PROBS=1")) << improper;
  EXPECT_TRUE(r.has("\"You got 0 out of 1 correct.\""));
}

// The dialogs played right and wrong along their paths: every run reaches
// the new-problem question and counts nothing.
TEST(MultFExercise, StepByStepWalks) {
  // Each row names a route through the dialog: the path function recognises a run that took it,
  // and the texts are what a right play on that route must show.
  const struct {
    const char* name;
    int code;
    std::function<bool(const e2e::Run&)> path;
    std::vector<const char*> texts;
  } paths[] = {
      {"simple, reducible", kSimple, [](const e2e::Run& r) { return r.has("\"Can you reduce this fraction further?\""); },
       {"Type in the denominator of the answer: ", "Type in the numerator of the answer: ", " ways, then ",
        " row(s) out of ", " piece(s) total."}},
      {"mixed, cross-cancelled", kMixed,
       [](const e2e::Run& r) { return r.has("\"Do you want to do any cross-cancellation?\""); },
       {"What should be done first?", "(3)  Make the fractions improper.",
        "Type in the denominator of the first fraction: ", "Type in the denominator of the second fraction: ",
        "Which do you want to cancel?", "Type in the new numerator: ", "Type in the new denominator: ",
        "PRESS ANY KEY TO ILLUSTRATE THE ANSWER: "}},
      {"mixed, whole product", kMixed,
       [](const e2e::Run& r) {
         // A whole product is recognised by the missing slash in its text, as in "1" for 2 x 1/2.
         // The check for an empty list comes first because p[0] needs a reported problem.
         const auto p = r.problems();
         return !p.empty() && expected_product(p[0]).find('/') == std::string::npos;
       },
       {"Can you simplify this fraction?", "How many wholes will this give you: "}},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    const int seed = fwalk::walked_seed(path.code, path.path);
    ASSERT_TRUE(seed) << "no seed takes this path";
    // Both plays use the seed found above, so they meet the same problem and differ just in how
    // the dialog is answered.
    for (bool right : {true, false}) {
      SCOPED_TRACE(right ? "play right" : "play wrong");
      const e2e::Run r = e2e::run(nav::to_exercise(path.code, true, nav::Mode::kStepByStep) +
                                      (right ? "play right\n" : "play wrong\n") + fwalk::kLeaveStepByStep,
                                  nav::seed_args(seed));
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.lines.back(), "end 0");
      EXPECT_TRUE(r.has("wait next"));
      EXPECT_FALSE(r.has("NO_PROBS=1"));
      // Comparing with !right tests both ways at once: the correction has to appear in the wrong
      // play and has to be absent from the right one.
      EXPECT_EQ(r.has("\"Answer should be: \""), !right);
      if (right) {
        for (const char* t : path.texts) EXPECT_GE(r.count_text(t), 1) << t;
      }
      if (path.code == kMixed) {
        EXPECT_EQ(r.has("\"The correct action is\""), !right);
        // The illustration's sentence ends with the product.
        EXPECT_TRUE(r.has("ths or " + expected_product(r.problems()[0]) + ".\"")) << r.problems()[0];
        // In the mixed exercise a whole product must not lead to the question about reducing
        // further: 2/2 becomes 1 and leaves no fraction to reduce.
        EXPECT_FALSE(r.has("\"Can you reduce this fraction further?\"") &&
                     expected_product(r.problems()[0]).find('/') == std::string::npos);
      }
    }
  }
}

// Cancelling the pair without a common factor: "Sorry." and the other pair
// offered and cancelled.
TEST(MultFExercise, CrossCancelOfAPairWithoutCommonFactor) {
  // Picks a problem where the first numerator shares a factor with the second denominator but the
  // other pair shares none, so choice 1 can be cancelled and choice 2 cannot. 1 1/2 x 7 2/3 would
  // qualify: gcd(3, 3) is 3 and gcd(23, 2) is 1.
  const int seed = fwalk::walked_seed(kMixed, [](const e2e::Run& r) {
    const auto p = r.problems();
    fwalk::Mixed a, b;
    if (p.empty() || !fwalk::parse_problem(p[0], " x ", a, b)) return false;
    return std::gcd(a.improper(), b.d) > 1 && std::gcd(b.improper(), a.d) == 1;
  });
  ASSERT_TRUE(seed);
  // A run played right serves as the template: its waits are replayed below with one answer
  // exchanged.
  const e2e::Run played =
      e2e::run(nav::to_exercise(kMixed, true, nav::Mode::kStepByStep) + "play right\n" + fwalk::kLeaveStepByStep,
               nav::seed_args(seed));
  const auto w = fwalk::waits(played);
  const auto a = nav::announced_answers(played);
  // The wait of the pair's number, counted from the problem on.
  size_t which = 0, k = 0, answers_seen = 0;
  bool on = false, asked = false;
  for (const auto& l : played.lines) {
    // Waits before the problem line belong to the menus, so counting begins there and stays on. k
    // has to count the same waits as w holds, because which is used as an index into w; that is
    // why "wait next" is passed over as well.
    on = on || l.rfind("problem ", 0) == 0;
    if (l.find("\"Which do you want to cancel?\"") != std::string::npos) asked = true;
    if (!on || l.rfind("wait ", 0) != 0 || l.rfind("wait next", 0) == 0) continue;
    // The question is written before the program waits for its answer, so the first counted wait
    // after the text is the one to exchange.
    if (asked) {
      which = k;
      break;
    }
    ++k;
  }
  // This is a separate count, of answer waits alone and from the start of the run, because the
  // announced answers are indexed that way and not by the waits of the walk.
  for (const auto& l : played.lines) {
    if (l.find("\"Which do you want to cancel?\"") != std::string::npos) break;
    if (l.rfind("wait answer", 0) == 0) ++answers_seen;
  }
  ASSERT_TRUE(asked);
  // Confirms that the right choice is pair 1, which makes the 2 typed below the pair without a
  // common factor.
  ASSERT_EQ(a[answers_seen], "1");
  // The template is cut around the choice: the waits before it are answered right, then 2 is
  // typed, "go" passes the message, "right" accepts the other pair, and the walk resumes at which
  // + 1. The remaining waits still fit because the pair cancelled in the end is the same one as in
  // the template.
  const std::string script = nav::to_exercise(kMixed, true, nav::Mode::kStepByStep) + fwalk::right_tokens(w, 0, which) +
                             "type 2\nkey ENTER\ngo\nright\n" + fwalk::right_tokens(w, which + 1, w.size()) +
                             fwalk::kLeaveStepByStep;
  const e2e::Run r = e2e::run(script, nav::seed_args(seed));
  ASSERT_EQ(r.status, 0) << r.err << r.trace;
  EXPECT_EQ(r.lines.back(), "end 0");
  EXPECT_TRUE(r.has("\"They do not have a common factor.\""));
  EXPECT_TRUE(r.has("\"Do you want to cancel the other numbers?\""));
  // Exactly one new numerator is asked for, so the refused pair was not cancelled along with the
  // other.
  EXPECT_EQ(r.count_text("Type in the new numerator: "), 1);
  EXPECT_TRUE(r.has("wait next"));
}

// The explanation: every comment in Step by Step, only the drawings and two
// pauses in Final Answer Only; back to the sub-menu, nothing counted.
TEST(MultFExercise, ExplanationInBothModes) {
  const e2e::Run s = e2e::run(nav::to_exercise(2071, true, nav::Mode::kStepByStep) + "play right\n", nav::seed_args(1));
  ASSERT_EQ(s.status, 0) << s.err;
  for (const char* t : {"With multiplication of fractions,", "YOU ARE STILL COUNTING ITEMS BY SIZE,",
                        "The whole is now  12  equal size pieces.", "END OF COMMENTS"})
    EXPECT_TRUE(s.has(std::string("\"") + t + "\"")) << t;
  // The number of pauses is fixed by the explanation, so adding or removing one there means
  // changing this count.
  EXPECT_EQ(fwalk::waits(s).size(), 10u);
  const e2e::Run f = e2e::run(nav::to_exercise(2071, true, nav::Mode::kFinalAnswer) + "go\ngo\nkey ESC\nkey ESC\nkey ESC\n",
                              nav::seed_args(1));
  ASSERT_EQ(f.status, 0) << f.err;
  EXPECT_EQ(f.lines.back(), "end 0");
  EXPECT_FALSE(f.has("\"END OF COMMENTS\""));
  EXPECT_TRUE(f.has("\"12\""));
  // The counters may be seen at the sub-menu, after the last "go", or one level further up, after
  // ESC; either line proves that nothing was counted.
  EXPECT_TRUE(f.has("input go EX=2070 INSTRUCTION=0 NO_CORRECT=0 NO_PROBS=0") ||
              f.has("input key ESC EX=2000 INSTRUCTION=0 NO_CORRECT=0 NO_PROBS=0"));
  // The explanation shows the same fixed example in both modes, and its 12 pieces are the product
  // of the denominators 4 and 3.
  for (const auto& p : {s, f}) EXPECT_EQ(p.problems(), std::vector<std::string>{"1/4 x 2/3"});
}

}  // namespace
