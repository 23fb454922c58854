// Adding 2 and 3 Decimals: the generators over many seeds, Final Answer
// Only right and wrong with its score and the carries written afterwards,
// and the Step by Step dialog walked right and wrong with its carries, the
// questions checked against a column sum worked out here.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decimal_text.h"
#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/decimals/decimal_addition.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace lesson;
using namespace shell;

namespace {

using dectext::Number;

// Raw column totals before any carrying, so a field can pass 9: three numbers can give up to 27
// hundredths. The carries are worked out from these by h_carry and t_carry.
struct Sums {
  int h = 0, t = 0, w = 0;
};
Sums sums(const std::vector<Number>& ns) {
  Sums s;
  for (const auto& n : ns) s.h += n.hundredths, s.t += n.tenths, s.w += n.whole;
  return s;
}
int h_carry(const Sums& s) { return s.h / 10; }
// The hundredths carry has to go in before dividing. With h = 12 and t = 9 the tenths alone make
// no carry, but 9 + 1 = 10 gives 1.
int t_carry(const Sums& s) { return (s.t + h_carry(s)) / 10; }

// Reads the first n entries of p.d, so n must match the generator that filled p: 2 for
// make_decadd1_problem, 3 for make_decadd2_problem.
std::vector<Number> numbers_of(const DecaddProblem& p, int n) {
  std::vector<Number> out;
  for (int i = 0; i < n; ++i) out.push_back({p.d[i].whole, p.d[i].tenths, p.d[i].hundredths});
  return out;
}

TEST(DecAddGenerator, PropertiesOverManySeeds) {
  const struct {
    int count;
    std::function<DecaddProblem()> generate;
  } generators[] = {{2, make_decadd1_problem}, {3, make_decadd2_problem}};
  for (const auto& g : generators) {
    SCOPED_TRACE(g.count);
    // Kinds of problem that must each turn up at least once for both generators. In the third, a
    // tenths total of 9 or 19 reaches the next ten only through the carry from the hundredths.
    const struct {
      const char* what;
      std::function<bool(const std::vector<Number>&)> kHolds;
    } seen[] = {
        {"no hundredths at all", [](const auto& ns) { return sums(ns).h == 0; }},
        {"no carry", [](const auto& ns) { return h_carry(sums(ns)) == 0 && t_carry(sums(ns)) == 0; }},
        {"a tenths carry made by the hundredths carry",
         [](const auto& ns) { return sums(ns).t % 10 == 9 && h_carry(sums(ns)) > 0; }},
        {"both carries", [](const auto& ns) { return h_carry(sums(ns)) > 0 && t_carry(sums(ns)) > 0; }},
    };
    std::vector<int> count(std::size(seen), 0);
    int carry2 = 0, no_wholes = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
      plat::srand15(seed);
      // Drawing three problems from each seed also covers those generated after the random
      // sequence has moved on, not just the first after seeding.
      for (int k = 0; k < 3; ++k) {
        const DecaddProblem p = g.generate();
        const auto ns = numbers_of(p, g.count);
        // The total stays an int and becomes a double only by reading its text back, so the exact
        // comparison with correct_answer isn't upset by rounding from adding doubles.
        int value = 0;
        for (const auto& n : ns) {
          ASSERT_TRUE(n.tenths >= 0 && n.tenths <= 9 && n.hundredths >= 0 && n.hundredths <= 9);
          ASSERT_TRUE(g.count == 2 ? n.whole == 1 : n.whole == 0 || n.whole == 1);
          value += n.value();
        }
        ASSERT_EQ(p.correct_answer, std::strtod(dectext::hundredths_text(value).c_str(), nullptr)) << value;
        for (size_t i = 0; i < std::size(seen); ++i) count[i] += seen[i].kHolds(ns);
        carry2 += h_carry(sums(ns)) == 2 || t_carry(sums(ns)) == 2;
        no_wholes += sums(ns).w == 0;
      }
    }
    for (size_t i = 0; i < std::size(seen); ++i) EXPECT_GT(count[i], 0) << "never generated: " << seen[i].what;
    // Two numbers reach at most 18 hundredths, and 18 + 1 = 19 tenths, so neither carry can be 2.
    // Three can reach 27, so a carry of 2 has to appear there.
    EXPECT_EQ(carry2 > 0, g.count == 3);
    // With two numbers both wholes are 1, so only the three-number generator can give a ones total
    // of 0.
    EXPECT_EQ(no_wholes > 0, g.count == 3);
  }
}

// ---- end to end ---------------------------------------------------------------------

std::string args(bool keyboard, int seed) { return (keyboard ? "--keyboard --seed " : "--seed ") + std::to_string(seed); }

std::vector<Number> first_problem(const e2e::Run& r) {
  const auto problems = r.problems();
  return problems.empty() ? std::vector<Number>{} : dectext::parse(problems[0]);
}

// The first seed whose first problem of `code` is of the kind wanted.
int seed_for(int code, const std::function<bool(const Sums&)>& kind) {
  // Seeds start at 1, which leaves 0 free to mean that none was found. Every try is a complete run
  // of the program.
  for (int s = 1; s <= 300; ++s) {
    const auto r = e2e::run(nav::to_exercise(code, true, nav::Mode::kFinalAnswer), args(true, s));
    if (kind(sums(first_problem(r)))) return s;
  }
  return 0;
}

bool both_carries(const Sums& s) { return h_carry(s) > 0 && t_carry(s) > 0; }

// Final Answer Only, by keyboard and by mouse: a right answer with both
// carries written afterwards, then a wrong one; leaving shows the score.
TEST(DecAddExercise, FinalAnswerRightThenWrongIsScored) {
  for (int code : {3030, 3040}) {
    // Searched once per exercise and shared by the keyboard and mouse runs, since a search can
    // take up to 300 runs.
    const int seed = seed_for(code, both_carries);
    ASSERT_GT(seed, 0);
    for (bool keyboard : {true, false}) {
      SCOPED_TRACE(std::to_string(code) + (keyboard ? " keyboard" : " mouse"));
      const auto r = e2e::run(
          nav::to_exercise(code, keyboard, nav::Mode::kFinalAnswer) + nav::right_then_wrong(keyboard, 2),
          args(keyboard, seed));
      // The lambda works out the expected answer from the problem's printed text. A fatal failure
      // must stop the test here, because the lines below index the problems and answers without
      // checking their number.
      ASSERT_NO_FATAL_FAILURE(nav::expect_right_then_wrong(r, [](const std::string& p) {
        int value = 0;
        for (const auto& n : dectext::parse(p)) value += n.value();
        return dectext::hundredths_text(value);
      }));
      EXPECT_EQ(r.lines.back(), "end 0");
      const auto problems = r.problems();
      const auto answers = nav::announced_answers(r);
      const Sums s = sums(dectext::parse(problems[0]));
      // The carries in light magenta above the tenths (x 132) and the ones
      // (x 108) on the carry row.
      const std::string carry_y = code == 3030 ? "122" : "100";
      EXPECT_TRUE(r.has("text 132 " + carry_y + " 13 sans right bottom \"" + std::to_string(h_carry(s)) + "\""));
      EXPECT_TRUE(r.has("text 108 " + carry_y + " 13 sans right bottom \"" + std::to_string(t_carry(s)) + "\""));
      for (const char* t : {"\"Ones\"", "\"Tenths\"", "\"Hundredths\"", "\" Type in answer\"", "\"CORRECT!\"",
                            "\"You got 1 out of 2 correct.\""})
        EXPECT_TRUE(r.has(t)) << t;
      EXPECT_TRUE(r.has("EX=" + std::to_string(code) + " INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2"));
      EXPECT_TRUE(r.has(" 13 sans right bottom \"" + answers[1] + "\""));
    }
  }
}

// The answers the dialog asks for, in order (twice each when missed).
std::vector<std::string> dialog(const std::vector<Number>& ns, bool right) {
  // The expected numbers follow the written method from right to left. For 1.57 + 1.68 the totals
  // are h = 15, t = 11, w = 2, so the list is 5, 1, 2, 1, 3, which reads back as 3.25.
  const Sums s = sums(ns);
  std::vector<int> a;
  // With no hundredths in any number, the list starts at the tenths. Otherwise the carry is listed
  // even when it is 0.
  if (s.h != 0) a = {s.h % 10, h_carry(s)};
  a.push_back((s.t + h_carry(s)) % 10);
  a.push_back(t_carry(s));
  // No further split is needed: three wholes of at most 1 plus a carry of at most 2 make 5, still
  // one digit.
  a.push_back(s.w + t_carry(s));
  std::vector<std::string> out;
  for (int v : a)
    for (int k = 0; k < (right ? 1 : 2); ++k) out.push_back(std::to_string(v));
  return out;
}

TEST(DecAddExercise, StepByStepWalksWithTheCarries) {
  const struct {
    int code;
    const char* name;
    std::function<bool(const Sums&)> kind;
    // Texts the dialog must show on this path, and texts it must not. They are searched for with
    // their surrounding quotes, so a longer text that merely contains one doesn't match.
    std::vector<const char*> texts, kAbsent;
  } paths[] = {
      {3030, "both carries", both_carries,
       {"Type in the hundredths digit: ", "Type in the carry forward: ", "Type in the tenths digit: ",
        "Watch as the hundredths are combined into tenths.", "Watch as the tenths are combined into ones.",
        "Type in the ones digit: "},
       {}},
      {3030, "no carry", [](const Sums& s) { return s.h > 0 && h_carry(s) == 0 && t_carry(s) == 0; },
       {"Type in the hundredths digit: ", "Type in the ones digit: "},
       {"Watch as the hundredths are combined into tenths.", "Watch as the tenths are combined into ones."}},
      {3040, "carries of 2", [](const Sums& s) { return h_carry(s) == 2 && t_carry(s) > 0; },
       {"Watch as the hundredths are combined into tenths.", "Watch as the tenths are combined into ones."},
       {}},
      {3040, "no wholes", [](const Sums& s) { return s.w == 0; }, {"Type in the ones digit: "}, {}},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(std::string(path.name) + " " + std::to_string(path.code));
    const int seed = seed_for(path.code, path.kind);
    ASSERT_GT(seed, 0) << "no seed gives this path";
    for (bool right : {true, false}) {
      SCOPED_TRACE(right ? "play right" : "play wrong");
      // After the dialog, n and ENTER turn down another problem, and the two ESC keys leave the
      // menus.
      const auto r = e2e::run(nav::to_exercise(path.code, true, nav::Mode::kStepByStep) +
                                  (right ? "play right\n" : "play wrong\n") + "type n\nkey ENTER\nkey ESC\nkey ESC\n",
                              args(true, seed));
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.lines.back(), "end 0");
      // The expected list is built from the problem this run printed, not from the one seen during
      // the seed search.
      EXPECT_EQ(nav::announced_answers(r), dialog(first_problem(r), right)) << r.problems()[0];
      for (const char* t : path.texts) EXPECT_TRUE(r.has(std::string("\"") + t + "\"")) << t;
      for (const char* t : path.kAbsent) EXPECT_FALSE(r.has(std::string("\"") + t + "\"")) << t;
      EXPECT_EQ(r.has("\"Answer should be: \""), !right);
      EXPECT_TRUE(r.has("wait next"));
      // Step by Step leaves the score alone, so the problem count must not reach 1 even after a
      // full walk.
      EXPECT_FALSE(r.has("NO_PROBS=1"));
    }
  }
}

}  // namespace
