// Equivalent, reduced and like fractions: the generators over many seeds,
// the pupil's factor, and the three sub-menus end to end in the scripted
// headless program, the answers checked against arithmetic done here on the
// problem each run reports.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "fraction_walk.h"
#include "generator_check.h"
#include "lessons/fractions/equivf.h"
#include "lessons/fractions/likef.h"
#include "lessons/fractions/reducef.h"
#include "platform/console.h"
#include "services/flow.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;
using namespace lesson;
using namespace shell;

namespace {

// ---- generators -------------------------------------------------------------

bool coprime(long a, long b) { return std::gcd(a, b) == 1; }

// Halves and ninths exclude each other, so the last list of each check holds cases that can turn
// up among the problems, while the list before it holds rules for a single problem.
TEST(FractionsBasic, EquivalentFractionGenerator) {
  using P = EquivfProblem;
  // N at least 1 and below d forces d to 2 or more, so 1/2 has the smallest denominator that
  // passes. 4/8 fails although it is proper, because its gcd is 4.
  const auto proper = [](const P& p) { return p.N >= 1 && p.N < p.d && p.d <= 9 && coprime(p.N, p.d); };
  check_generator<P>(make_equivf_problem,
                     {{"proper, in lowest terms, denominator up to 9", proper},
                      {"no scaling factor", [](const P& p) { return p.scaling_factor == 1; }}},
                     {{"halves", [](const P& p) { return p.d == 2; }}, {"ninths", [](const P& p) { return p.d == 9; }}});
  // Here the factor starts at 2: with 1 the fraction asked for would be the given one, and there
  // would be nothing to find.
  check_generator<P>(make_equivf_finding_problem,
                     {{"proper, in lowest terms, denominator up to 9", proper},
                      {"scaling factor 2 to 10", [](const P& p) { return p.scaling_factor >= 2 && p.scaling_factor <= 10; }}},
                     {{"factor 2", [](const P& p) { return p.scaling_factor == 2; }},
                      {"factor 10", [](const P& p) { return p.scaling_factor == 10; }}});
}

TEST(FractionsBasic, ReducingNeverShowsAReducedProblem) {
  using P = ReducefProblem;
  // The two rules together limit which problems can occur. Factor 9 needs a lowest denominator of
  // 4 or less, as in 3/4 shown as 27/36, and sevenths allow only 2 or 3, giving 14ths or 21sts.
  check_generator<P>(
      make_reducef_problem,
      {{"scaled by 2 or more from lowest terms",
        [](const P& p) {
          // Both parts must carry the same factor: 3/4 by 2 is 6/8, whose gcd of 2 proves there is
          // something left to reduce. The lowest form must itself be coprime, or the factor would
          // not be the whole reduction.
          return p.scale_factor >= 2 && p.scaled_numerator == p.lowest_numerator * p.scale_factor && p.scaled_denominator == p.lowest_denominator * p.scale_factor &&
                 coprime(p.lowest_numerator, p.lowest_denominator) && !coprime(p.scaled_numerator, p.scaled_denominator) && p.lowest_numerator < p.lowest_denominator;
        }},
       {"smaller factors for larger denominators",
        [](const P& p) { return p.scale_factor <= (p.lowest_denominator > 6 ? 3 : p.lowest_denominator > 4 ? 5 : 9); }}},
      {{"factor 9", [](const P& p) { return p.scale_factor == 9; }}, {"sevenths", [](const P& p) { return p.lowest_denominator == 7; }}});
}

TEST(FractionsBasic, ImproperFractionGenerator) {
  using P = ImproperProblem;
  check_generator<P>(make_improper_problem,
                     {{"1-4 wholes, 2-30 pieces, fewer left over than a whole",
                       [](const P& p) {
                         // N may be 0, when the pieces make wholes exactly. With w = 3, d = 8 and
                         // N = 6 the numerator is 3 x 8 + 6 = 30; the 6/8 left over is also a case
                         // of a remainder to reduce.
                         return p.w >= 1 && p.w <= 4 && p.d >= 2 && p.d <= 30 && p.N >= 0 && p.N < p.d &&
                                p.improper_numerator == p.w * p.d + p.N;
                       }}},
                     {{"nothing left over", [](const P& p) { return p.N == 0; }},
                      {"a remainder to reduce", [](const P& p) { return p.N > 0 && !coprime(p.N, p.d); }}});
}

TEST(FractionsBasic, LikeFractionGenerators) {
  using P = LikefProblem;
  const auto proper = [](long n, long d) { return n >= 1 && n < d && coprime(n, d); };
  // Each addend is below 1, so a sum stays below 2 wholes. Lowest terms in the addends do not
  // carry over to the sum: 1/6 + 1/6 gives 2/6.
  check_generator<P>(make_likef_add_problem,
                     {{"two proper fractions in lowest terms over 2..20",
                       [&](const P& p) { return p.d >= 2 && p.d <= 20 && proper(p.n1, p.d) && proper(p.n2, p.d); }}},
                     {{"a whole exactly", [](const P& p) { return p.n1 + p.n2 == p.d; }},
                      {"more than a whole", [](const P& p) { return p.n1 + p.n2 > p.d; }},
                      {"a sum to reduce", [](const P& p) { return !coprime(p.n1 + p.n2, p.d); }}});
  // N2 is at least 1 and N1 larger, so the denominator cannot be less than 3 here.
  check_generator<P>(make_likef_sub_problem,
                     {{"1 <= N2 < N1 < D, both in lowest terms: never 0 or less",
                       [&](const P& p) { return p.n2 < p.n1 && proper(p.n1, p.d) && proper(p.n2, p.d); }}},
                     {{"a difference to reduce", [](const P& p) { return !coprime(p.n1 - p.n2, p.d); }}});
  check_generator<P>(make_likef_borrow_problem,
                     {{"W2 < W1 <= 9, N1 in 0..D-1, N2 proper in lowest terms",
                       [&](const P& p) {
                         // N1 = 0 is let through by name because gcd(0, d) is d, which coprime
                         // would reject. W2 < W1 keeps the result above 0 even when a whole is
                         // borrowed: 3 1/5 - 2 4/5 leaves 2/5.
                         return p.whole1 >= 1 && p.whole1 <= 9 && p.whole2 >= 0 && p.whole2 < p.whole1 && p.n1 >= 0 && p.n1 < p.d &&
                                proper(p.n2, p.d) && (p.n1 == 0 || coprime(p.n1, p.d));
                       }}},
                     {{"borrowing", [](const P& p) { return p.n1 < p.n2; }},
                      {"a whole to break (N1 0)", [](const P& p) { return p.n1 == 0; }},
                      {"no pieces left", [](const P& p) { return p.n1 == p.n2; }},
                      {"no second whole", [](const P& p) { return p.whole2 == 0; }}});
}

TEST(FractionsBasic, PartitionFactorIsClampedAndSaturates) {
  // The factor stays within 1 to 10. Replies without a number, the empty one included, give 1;
  // "2.5" counts only up to the point; the twelve-digit reply is too big for a 32-bit integer and
  // must still end at 10 instead of wrapping round.
  const struct {
    const char* reply;
    long factor;
  } cases[] = {{"25", 10}, {"0", 1},  {"abc", 1}, {"-3", 1},           {"", 1},
               {"7", 7},   {"10", 10}, {"1", 1},  {"999999999999", 10}, {"2.5", 2}};
  // The quotes in the message keep the empty reply visible when its case fails.
  for (const auto& c : cases) EXPECT_EQ(partition_factor(c.reply), c.factor) << '"' << c.reply << '"';
}

// ---- the arithmetic, done here -------------------------------------------------

struct Q {
  // Values are held unreduced, so 2 3/4 is 11/4 and a calculation may leave a common factor in
  // both parts. Compare the text from mixed_text, not the two fields.
  long n, d;  // an improper fraction
};

// "2 3/4", "3/4" or "5".
Q parse_mixed(const std::string& text) {
  const fwalk::Mixed m = fwalk::parse_mixed(text);
  return {m.improper(), m.d};
}

// As a pupil types the reduced answer: "2 1/4", "1/4", "3".
std::string mixed_text(Q q) { return fwalk::mixed_text(q.n, q.d); }

// The right answer to a problem line of exercise `code`.
std::string answer_to(int code, const std::string& problem) {
  // For "3/4 = ?/20" the text before the first space is the known fraction and the number after
  // the last slash is the new denominator. 20 / 4 = 5 and 3 x 5 = 15, so the answer is "15". The
  // integer division is exact only because the new denominator is a multiple of the old one.
  if (code == 2013) {  // "n/d = ?/dd"
    const Q f = parse_mixed(problem.substr(0, problem.find(' ')));
    const long dd = std::stol(problem.substr(problem.rfind('/') + 1));
    return std::to_string(f.n * (dd / f.d));
  }
  // These problem lines are themselves the value wanted, and only the form changes: 6/8 becomes
  // "3/4", and 30/8 becomes "3 3/4".
  if (code == 2022 || code == 2024) return mixed_text(parse_mixed(problem));
  const char sign = code == 2031 ? '+' : '-';
  // The sign is searched for with its spaces, since a mixed number has a space of its own; the 3
  // added below skips space, sign and space.
  const auto at = problem.find(std::string(" ") + sign + " ");
  const Q a = parse_mixed(problem.substr(0, at)), b = parse_mixed(problem.substr(at + 3));
  // Cross-multiplying works for any pair of denominators, so a whole number beside a fraction
  // needs no special case. 3/8 + 1/8 becomes (24 + 8)/64 = 32/64, which mixed_text must bring down
  // to "1/2".
  return mixed_text({sign == '+' ? a.n * b.d + b.n * a.d : a.n * b.d - b.n * a.d, a.d * b.d});
}

// ---- runs --------------------------------------------------------------------

const std::string kLeaveMenus = "key ESC\nkey ESC\nkey ESC\n";  // sub-menu, fractions menu, main menu
// The trailing space matters: each run appends its seed directly to this string.
const std::string kSeed = "--keyboard --seed ";

std::string enter(int code, nav::Mode mode) { return nav::to_exercise(code, true, mode); }

// The exercises whose answers count towards the score. 2012 is left out because its runs are
// expected to count no problem in either mode.
const int kCounted[] = {2013, 2022, 2024, 2031, 2032, 2033};

// One right answer and one wrong one, then leave and read the score.
TEST(FractionsBasic, FinalAnswerRightThenWrongIsScored) {
  for (int code : kCounted)
    for (const char* seed : {"3", "11"}) {
      SCOPED_TRACE(std::to_string(code) + " seed " + seed);
      const e2e::Run r = e2e::run(enter(code, nav::Mode::kFinalAnswer) + nav::kRightThenWrong + kLeaveMenus,
                                  kSeed + seed);
      // A fatal failure inside the helper only returns from the helper, so this wrapper is what
      // stops the test before the checks below read a run that went wrong.
      ASSERT_NO_FATAL_FAILURE(
          nav::expect_right_then_wrong(r, [code](const std::string& p) { return answer_to(code, p); }));
      EXPECT_EQ(r.lines.back(), "end 0");
      // One right out of two problems: the wrong answer must raise the number of problems but not
      // the number correct.
      EXPECT_TRUE(r.has("EX=" + std::to_string(code) + " INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2"));
      EXPECT_TRUE(r.has("input key ESC EX=2000"));
    }
}

// The first seed (of 1..60) whose first problem of `code` passes `wanted`.
std::string seed_for(int code, nav::Mode mode, const std::function<bool(const std::string&)>& wanted) {
  // Each try is a complete run of the program, left with ESC as soon as the first problem has been
  // reported, and the search ends at the first match. The result is usable only because a seed
  // gives the same first problem again for the same code and mode.
  for (int s = 1; s <= 60; ++s) {
    const e2e::Run r = e2e::run(enter(code, mode) + "key ESC\n", kSeed + std::to_string(s));
    const auto p = r.problems();
    // A run that reported no problem is passed over before p[0] is read.
    if (!p.empty() && wanted(p[0])) return std::to_string(s);
  }
  // An empty string means that no seed matched. Callers must test for it, or the program would be
  // started with a seed option that has no value.
  return "";
}

TEST(FractionsBasic, FinalAnswerForms) {
  // An unreduced equal answer is wrong; a whole number is the answer when
  // nothing is left over; a borrowed whole broken into pieces.
  struct Case {
    // `wanted` selects a problem of the right shape, `typed` turns that problem into the pupil's
    // reply, and `right` says whether the reply should score.
    int code;
    const char* what;
    std::function<bool(const std::string&)> wanted;
    std::function<std::string(const std::string&)> typed;
    bool right;
  };
  // The unreduced case types the problem back as it stands, equal in value but not in lowest
  // terms. The last case looks for a first slash after the minus: in "4 - 1 2/5" the slash is at 7
  // and the minus text at 1, while in "4 1/5 - 1 2/5" the slash comes first, at 3.
  const Case cases[] = {
      {2022, "unreduced", [](const std::string&) { return true; }, [](const std::string& p) { return p; }, false},
      {2024, "remainder 0, a whole alone",
       [](const std::string& p) { const Q q = parse_mixed(p); return q.n % q.d == 0; },
       [](const std::string& p) { return mixed_text(parse_mixed(p)); }, true},
      {2033, "first number a whole (4 - 1 2/5)",
       [](const std::string& p) { return p.find('/') > p.find(" - "); },
       [](const std::string& p) { return answer_to(2033, p); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string seed = seed_for(c.code, nav::Mode::kFinalAnswer, c.wanted);
    ASSERT_FALSE(seed.empty());
    // The script has to hold the answer before the program starts, so one run reads the problem
    // and a second, with the same seed and mode, answers it.
    const e2e::Run first = e2e::run(enter(c.code, nav::Mode::kFinalAnswer) + "key ESC\n", kSeed + seed);
    const std::string problem = first.problems()[0];
    const e2e::Run r = e2e::run(enter(c.code, nav::Mode::kFinalAnswer) + "type " + c.typed(problem) +
                                    "\nkey ENTER\nkey ESC\ngo\n" + kLeaveMenus,
                                kSeed + seed);
    ASSERT_EQ(r.status, 0) << r.err;
    // The problem counts as done either way; only the number correct tells the right reply from
    // the wrong one.
    EXPECT_TRUE(r.has(std::string("NO_CORRECT=") + (c.right ? "1" : "0") + " NO_PROBS=1")) << problem;
  }
}

// Every problem item walked in Step by Step, right and wrong: its own texts,
// the announced answers begin with the right one, nothing is counted.
TEST(FractionsBasic, StepByStepWalks) {
  struct Item {
    int code;
    const char* text;
    std::function<std::string(const std::string&)> kFirstAnswer;
  };
  // Gives the denominator of the first number: "2/9 + 5/9" yields "9". The minus is tried first
  // and the plus is the fallback.
  const auto denominator = [](const std::string& p) {
    const auto at = p.find(" - ") != std::string::npos ? p.find(" - ") : p.find(" + ");
    return std::to_string(parse_mixed(p.substr(0, at)).d);
  };
  // The first answer is what the walk asks for first, not always the final result. For 6/8 in 2022
  // it is 4, the denominator of 3/4; for 30/8 in 2024 it is 3, the number of wholes.
  const Item items[] = {
      {2012, "\"The quantity is still the same.\"", [](const std::string&) { return "2"; }},
      {2013, "\"What is the scaling factor?\"", [](const std::string& p) { return answer_to(2013, p); }},
      {2022, "\"Can you reduce this fraction further?\"",
       [](const std::string& p) { return std::to_string(parse_mixed(mixed_text(parse_mixed(p))).d); }},
      {2024, "\"Can you simplify this fraction?\"",
       [](const std::string& p) { const Q q = parse_mixed(p); return std::to_string(q.n / q.d); }},
      {2031, "\"What size pieces are you adding?\"", denominator},
      {2032, "\"and this shows what's left.\"", denominator},
      {2033, "\"Do you have enough of those size pieces to give away?\"", denominator},
  };
  for (const auto& it : items)
    for (bool right : {true, false}) {
      SCOPED_TRACE(std::to_string(it.code) + (right ? " play right" : " play wrong"));
      // The n typed after the walk declines another round, which the check for exactly one problem
      // relies on.
      const e2e::Run r = e2e::run(enter(it.code, nav::Mode::kStepByStep) + (right ? "play right\n" : "play wrong\n") +
                                      "type n\nkey ENTER\n" + kLeaveMenus,
                                  kSeed + "5");
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.lines.back(), "end 0");
      // Fatal, because the first problem is read by index further down; the check that answers is
      // not empty does the same for answers[0].
      ASSERT_EQ(r.problems().size(), 1u);
      EXPECT_TRUE(r.has(it.text));
      const auto answers = nav::announced_answers(r);
      ASSERT_FALSE(answers.empty());
      EXPECT_EQ(answers[0], it.kFirstAnswer(r.problems()[0]));
      // "Sorry." must appear in wrong walks and be absent from right ones. 2012 is the exception:
      // a reply there is turned into a factor from 1 to 10, so none is wrong.
      EXPECT_EQ(r.has("\"Sorry.\""), !right && it.code != 2012);
      EXPECT_FALSE(r.has("NO_PROBS=1"));
      EXPECT_TRUE(r.has("input key ESC EX=2000 INSTRUCTION=1"));
    }
}

TEST(FractionsBasic, ExplanationsRunToTheirEndInBothModes) {
  struct Lesson {
    int code;
    const char* kPicture;  // a text of the last picture
    const char* line;     // a text of the dialog
  };
  const Lesson lessons[] = {{2011, "6", "\"Now there are 6 pieces in the whole and your piece becomes 3 of those 6.\""},
                            {2021, "3", "\"It's as if you combined pieces, in this case 2 at a time.\""},
                            {2023, "30", "\"To check the answer: 3 x 8 = 24, plus 6 equals 30\""}};
  // Counts texts equal to the whole phrase, so a longer text that merely contains it is not
  // counted.
  const auto continues = [](const e2e::Run& r) {
    const auto t = r.texts();
    return std::count(t.begin(), t.end(), "Press Spacebar to Continue");
  };
  for (const auto& l : lessons) {
    // Slot 0 is Step by Step and slot 1 Final Answer Only. Both runs must finish before the two
    // counts can be compared after the inner loop.
    long continue_buttons[2] = {0, 0};
    for (auto mode : {nav::Mode::kStepByStep, nav::Mode::kFinalAnswer}) {
      const bool sbs = mode == nav::Mode::kStepByStep;
      SCOPED_TRACE(std::to_string(l.code) + (sbs ? " Step by Step" : " Final Answer Only"));
      // Integer division drops the last digit: 2023 / 10 * 10 is 2020, the sub-menu the lesson
      // belongs to.
      const std::string menu = std::to_string(l.code / 10 * 10);
      const e2e::Run r = e2e::run(enter(l.code, mode) + "play right\n" + kLeaveMenus, kSeed + "1");
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.lines.back(), "end 0");
      // Comparing with sbs checks both directions: the text must be there in Step by Step and must
      // be missing in Final Answer Only.
      EXPECT_EQ(r.has("\"END OF EXERCISE\""), sbs);
      EXPECT_EQ(r.has(l.line), sbs);
      // The space and both quotes make the match cover a complete text; a bare 3 would also be
      // found inside "30".
      EXPECT_TRUE(r.has(std::string(" \"") + l.kPicture + "\""));
      continue_buttons[sbs ? 0 : 1] = continues(r);
      EXPECT_TRUE(r.problems().empty());
      EXPECT_TRUE(r.has("input key ESC EX=" + menu)) << "back on the sub-menu";
      EXPECT_FALSE(r.has("NO_PROBS=1"));
    }
    // The pauses of both modes are Continue buttons in Final Answer Only.
    EXPECT_GE(continue_buttons[1] - continue_buttons[0], 3) << l.code;
  }
}

TEST(FractionsBasic, CreatingUsesTheClampedFactor) {
  struct Case {
    nav::Mode mode;
    const char* reply;
    const char* mark;
  };
  const Case cases[] = {{nav::Mode::kStepByStep, "25", "x10"},
                        {nav::Mode::kStepByStep, "abc", "x1"},
                        {nav::Mode::kFinalAnswer, "0", "x1"},
                        {nav::Mode::kFinalAnswer, "999999999999", "x10"},
                        {nav::Mode::kFinalAnswer, "4", "x4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    const bool sbs = c.mode == nav::Mode::kStepByStep;
    // Step by Step goes on and then declines another try, while Final Answer Only is left with ESC
    // at the prompt for a new problem.
    const std::string after = sbs ? "go\ntype n\nkey ENTER\n" : "key ESC\n";
    const e2e::Run r =
        e2e::run(enter(2012, c.mode) + "type " + c.reply + "\nkey ENTER\n" + after + kLeaveMenus, kSeed + "5");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.problems().size(), 1u);
    // The expected factor is read from the mark without its x, so "x10" gives 10. For 3/4 the
    // picture must then show 30 and 40; with "x1" it repeats the problem's own numbers.
    const long factor = std::stol(std::string(c.mark).substr(1));
    const Q f = parse_mixed(r.problems()[0]);
    EXPECT_TRUE(r.has(std::string("\"") + c.mark + "\""));
    EXPECT_TRUE(r.has(" \"" + std::to_string(f.n * factor) + "\"")) << "the new numerator";
    EXPECT_TRUE(r.has(" \"" + std::to_string(f.d * factor) + "\"")) << "the new denominator";
    EXPECT_EQ(r.has("\"Press Spacebar for a New Problem\""), !sbs);
    EXPECT_EQ(r.has("\"DO YOU WANT TO TRY THIS AGAIN?\""), sbs);
    EXPECT_FALSE(r.has("NO_PROBS=1"));
  }
}

TEST(FractionsBasic, FindingSaysIsForOnePieceAndAreForMore) {
  for (int s = 1; s <= 8; ++s) {
    const e2e::Run r = e2e::run(enter(2013, nav::Mode::kStepByStep) + "play right\ntype n\nkey ENTER\n" + kLeaveMenus,
                                kSeed + std::to_string(s));
    ASSERT_EQ(r.problems().size(), 1u);
    const Q f = parse_mixed(r.problems()[0].substr(0, r.problems()[0].find(' ')));
    // "piece(s)" is matched literally, as the program prints it; only the verb after the
    // denominator changes with the numerator.
    const std::string start = "\"The " + std::to_string(f.n) + " piece(s) out of " + std::to_string(f.d);
    EXPECT_TRUE(r.has(start + (f.n == 1 ? " is now " : " are now "))) << r.problems()[0];
  }
}

TEST(FractionsBasic, ModeChosenOnTheSubMenuStaysOnTheFractionsMenu) {
  for (int code : {2010, 2020, 2030}) {
    // The sub-menu is entered in Final Answer Only and s switches it there, so INSTRUCTION=1 on
    // the fractions menu can only come from the switch having been kept.
    const e2e::Run r = e2e::run(enter(code, nav::Mode::kFinalAnswer) + "key s\nkey ESC\nkey ESC\nkey ESC\n", kSeed + "1");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.has("input key ESC EX=2000 INSTRUCTION=1")) << code;
  }
}

// Final Answer Only: while the Next Problem button is shown, the answer's
// picture (the answer pies, the rows of boxes of a mixed product) stays in
// sight: nothing of it reaches into the three rows above the button across
// the button's width (the keyboard's wide button), so no part of it runs on
// under the button; and something of it is drawn below the problem's line.
TEST(FractionPictures, AnswerPictureClearOfTheNextProblemButton) {
  configure_buttons();
  // Both edges are included, so the strip is 341 pixels wide and centred on x = 320.
  const int top = kOfferedButtonTop, left = 150, right = 490;  // the keyboard's button
  std::vector<std::pair<int, int>> runs;
  for (int code : {2031, 2032, 2033, 2051, 2052, 2053, 2061, 2062, 2063, 2073})
    for (int seed : {1, 2, 3}) runs.push_back({code, seed});
  runs.push_back({2073, 66});  // 5 1/2 x 9: six rows of boxes
  for (const auto& [code, seed] : runs) {
    const std::string shot = e2e::temp_path(".png");
    const e2e::Run r = e2e::run(nav::to_exercise(code, true, nav::Mode::kFinalAnswer) + "right\n",
                                nav::seed_args(seed), shot);
    const e2e::Picture pic = e2e::read_picture(shot);
    // Removed before the first assertion, so that a failing run leaves no picture behind.
    std::remove(shot.c_str());
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(pic.empty());
    ASSERT_EQ(r.lines.back(), "end 0");
    // Shows that the program had reached the wait for the next problem, the state in which the
    // button is on screen.
    ASSERT_TRUE(r.has("wait next")) << code << " seed " << seed;
    const std::string where = std::to_string(code) + " seed " + std::to_string(seed) + " (" + r.problems().front() + ")";
    // Any other colour counts as something drawn, so a change of the screen's background colour
    // must be made here too.
    auto background = [&](int x, int y) { return pic.is(x, y, 85, 85, 255); };
    int reaching = 0, below_line = 0;
    for (int y = top - 3; y < top; ++y)
      for (int x = left; x <= right; ++x) reaching += !background(x, y);
    // Without this count an empty screen would pass the check above. Only the right half is
    // searched, from row 190 down to the strip kept clear.
    for (int y = 190; y < top - 3; ++y)
      for (int x = 320; x < 640; ++x) below_line += !background(x, y);
    EXPECT_EQ(reaching, 0) << where << ": the picture runs on under the button";
    EXPECT_GT(below_line, 0) << where;
  }
}

}  // namespace
