// Subtracting unlike fractions: the generators over many seeds, Final
// Answer Only right and wrong with its score for every item, and the Step by
// Step dialog played right and wrong, with and without a borrow, and a wrong
// reply to the question whether there are enough pieces.
#include <string>

#include <gtest/gtest.h>

#include "fraction_walk.h"
#include "lessons/fractions/subf.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace frac;
using namespace lesson;
using namespace shell;

namespace {

// Checks the subtraction of unlike fractions, from the problems drawn to the dialog about them.
// The generator test reseeds the random numbers and inspects three kinds of problem: 2061 and 2062
// without wholes, 2063 with them. The exercise tests play scripts through fwalk::run and, where
// the problem varies, work out the expected answer from the terms read back from that run.
// Borrowing is decided by one cross-multiplying comparison, shared by the generator's statistics
// and the search for seeds.
bool proper_reduced(long n, long d) { return n >= 1 && n < d && greatest_common_factor(n, d) == 1; }
bool halves_4ths_8ths(long d) { return d == 2 || d == 4 || d == 8; }
// The fraction parts need a borrowed whole.
bool needs_borrow(const Fraction& a, const Fraction& b) { return a.n * b.d < b.n * a.d; }

TEST(SubfGenerator, PropertiesOverManySeeds) {
  int borrows = 0, no_w2 = 0, mixed = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    // Seeded once for all three codes, so they draw in turn from one sequence. To reproduce a
    // failure for 2063, the two codes before it must be drawn first.
    plat::srand15(seed);
    for (int code : {2061, 2062, 2063}) {
      const SubfProblem p = make_subf_problem(code);
      const std::string what = std::to_string(code) + " seed " + std::to_string(seed);
      ASSERT_TRUE(proper_reduced(p.n1, p.denominator1) && proper_reduced(p.n2, p.denominator2)) << what;
      // With both fractions in lowest terms, different denominators also mean that the two are
      // never equal.
      ASSERT_NE(p.denominator1, p.denominator2) << what;
      ASSERT_TRUE(p.denominator1 <= 9 && p.denominator2 <= 9) << what;
      if (code != 2063) {
        ASSERT_EQ(p.whole1 + p.whole2, 0) << what;
        if (code == 2061) {
          ASSERT_TRUE(halves_4ths_8ths(p.denominator1) && halves_4ths_8ths(p.denominator2)) << what;
        }
        // Cross-multiplying compares without rounding: for 1/2 - 1/6 it is 1 * 6 > 1 * 2.
        ASSERT_GT(p.n1 * p.denominator2, p.n2 * p.denominator1) << what;  // the larger first, never a difference of 0
        continue;
      }
      // The first whole is strictly larger, so one can be borrowed and the difference stays
      // positive: 3 1/6 - 2 1/2 leaves 2 wholes to take 2 from, and 2/3 remains.
      ASSERT_TRUE(p.whole1 >= 1 && p.whole1 <= 9 && p.whole2 >= 0 && p.whole2 < p.whole1) << what;
      ++mixed;
      // The wholes are passed as 0 because the comparison reads only the fraction parts. For 1/6
      // and 1/2 it finds 1 * 2 < 1 * 6, a borrow, and adds 1.
      borrows += needs_borrow(Fraction(0, p.n1, p.denominator1), Fraction(0, p.n2, p.denominator2));
      no_w2 += p.whole2 == 0;
    }
  }
  // One mixed problem is drawn per seed, 3000 in all, so the tolerance admits about 1350 to 1650
  // borrows. The conversion to double prevents an integer division.
  EXPECT_NEAR(borrows / double(mixed), 0.5, 0.05);
  EXPECT_GT(no_w2, 0);
}

// ---- end to end ------------------------------------------------------------------

TEST(SubfExercise, FinalAnswerRightThenWrongIsScored) {
  for (int code : {2061, 2062, 2063}) {
    SCOPED_TRACE(code);
    const auto r = fwalk::run(code, nav::Mode::kFinalAnswer, 5, nav::kRightThenWrong);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto answers = nav::announced_answers(r);
    ASSERT_EQ(answers.size(), 2u) << r.trace;
    // The first answer is recomputed from the terms of the problem, independently of what the
    // exercise announced.
    EXPECT_EQ(answers[0], fwalk::answer(fwalk::terms(r), '-')) << r.problems()[0];
    for (const char* t : {"Type answer in reduced form", "CORRECT!", "You got 1 out of 2 correct."})
      EXPECT_TRUE(r.has_text(t)) << t;
    EXPECT_TRUE(r.has(" 13 sans center bottom \"" + answers[1] + "\"")) << r.trace;
  }
}

TEST(SubfExercise, StepByStepTwoFractionsRightAndWrong) {
  for (const char* play : {"right", "wrong"}) {
    SCOPED_TRACE(play);
    const auto r = fwalk::run(2062, nav::Mode::kStepByStep, 2, std::string("play ") + play + "\n");
    // The texts below contain numbers of this very problem, so a seed that draws another one must
    // stop the test here. 1/2 becomes 3/6, and giving 1 away leaves 2/6, which can still be
    // reduced.
    ASSERT_EQ(r.problems(), std::vector<std::string>{"1/2 - 1/6"});
    EXPECT_TRUE(r.has("wait next"));
    // Step by Step must not add to the count of problems.
    EXPECT_FALSE(r.has("NO_PROBS=1"));
    for (const char* t : {"what", "you", "have", "give", "away", "Type in the numerator of the top fraction: ",
                          "Type in the numerator of the bottom fraction: ", "Now type in the numerator of the answer,",
                          "i.e., what's left after you give 1 away: "})
      EXPECT_TRUE(r.has_text(t)) << t;
    if (std::string(play) == "right") {
      for (const char* t : {"Each piece has become 3 pieces.", "Instead of 1 piece(s) out of 2, you now have 3 pieces out of 6.",
                            "This is what you started with.", "You gave some away,", "and this shows what's left.",
                            "Can you reduce this fraction further?"})
        EXPECT_TRUE(r.has_text(t)) << t;
      EXPECT_TRUE(r.has("wait answer \"2\""));  // 3 - 1 sixths left
    }
  }
}

// Mixed numbers with and without a borrow, right; with a borrow, the wrong
// reply to the yes/no question.
TEST(SubfExercise, StepByStepBorrowing) {
  // The size is tested first, so that t[1] is read only when there are two terms.
  const int borrow = fwalk::seed_for(2063, "borrow", [](const std::vector<Fraction>& t) {
    return t.size() == 2 && needs_borrow(t[0], t[1]);
  });
  const int no_borrow = fwalk::seed_for(2063, "no borrow", [](const std::vector<Fraction>& t) {
    return t.size() == 2 && !needs_borrow(t[0], t[1]);
  });
  // A seed of 0 stands for none found, so both searches must have succeeded before the cases use
  // them.
  ASSERT_TRUE(borrow && no_borrow);
  // Asked only when a whole has to be borrowed; the loop below uses the list in both directions.
  const std::vector<std::string> borrowing = {"What number do you want to borrow from to get more: ",
                                              "How many wholes does that leave intact: ",
                                              "What do you do with the whole that you borrowed?",
                                              "What size pieces do you break it into: ",
                                              "How many pieces of that size does that give you in total: "};
  const struct {
    int seed;
    // The third script depends on the order of the questions: adding one to the dialog before the
    // yes/no question would shift "wrong" onto another reply.
    const char* tokens;
    bool borrows;
    std::vector<std::string> texts;
  } cases[] = {
      {borrow, "play right\n", true, {"CORRECT!"}},
      {no_borrow, "play right\n", false, {"CORRECT!"}},
      // The answers before the question right, the question wrong ("y"), the rest right.
      {borrow, "right\ngo\nright\nright\nright\nwrong\nplay right\n", true, {"Sorry.", "You do not have enough."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tokens);
    const auto r = fwalk::run(2063, nav::Mode::kStepByStep, c.seed, c.tokens);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.has("wait next")) << r.trace;
    const auto t = fwalk::terms(r);
    ASSERT_EQ(t.size(), 2u);
    for (const char* s : {"What size pieces are you now subtracting?", "I.e., what is the denominator of the answer: ",
                          "Do you have enough of those size pieces to give away?", "Type \"Y\" if you do,",
                          "Type \"N\" if you do not: ", "How many wholes will you have left after",
                          "you give away the required amount: "})
      EXPECT_TRUE(r.has_text(s)) << s;
    // With a borrow each question must appear; without one, none may.
    for (const auto& s : borrowing) EXPECT_EQ(r.has_text(s), c.borrows) << s;
    for (const auto& s : c.texts) EXPECT_TRUE(r.has_text(s)) << s;
    // The wholes left, after any borrow.
    const Fraction diff = t[0] - t[1];
    // Subtracting the wholes alone would be one too many after a borrow: 5 1/6 - 2 1/2 is 2 2/3,
    // so the answer awaited is 2, not 3.
    EXPECT_TRUE(r.has("wait answer \"" + std::to_string(diff.w) + "\"")) << diff.w;
    EXPECT_FALSE(r.has_text("Each piece has become 2 pieces."));
  }
}

}  // namespace
