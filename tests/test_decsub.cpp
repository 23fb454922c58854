// Subtracting Decimals: the generator over many seeds, Final Answer Only
// right and wrong with its score and the borrows written afterwards, and
// the Step by Step dialog along each borrowing path (the double borrow
// included), walked right and wrong, its questions checked against a
// column subtraction worked out here.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decimal_text.h"
#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/decimals/decsub.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace lesson;
using namespace shell;

namespace {

using N = DecsubProblem;

// When both hundredths digits are zero, as in 1.3 - .2, the dialog starts at the tenths.
bool hundredths_step(const N& n) { return n.h1 > 0 || n.h2 > 0; }
// Equal digits need no borrow: 1.35 - .25 leaves 0 hundredths.
bool tenth_borrow(const N& n) { return n.h1 < n.h2; }
// The hundredths need a tenth but there is none, as in 1.05 - .27, so the whole has to be broken
// first.
bool double_borrow(const N& n) { return tenth_borrow(n) && n.t1 == 0; }
// The tenths need a whole: too few after any tenth went to the hundredths.
bool whole_borrow(const N& n) { return !double_borrow(n) && n.t1 - (tenth_borrow(n) ? 1 : 0) < n.t2; }

// The order matters, because the step-by-step test picks kinds by index. The first five split all
// problems between them with no overlap; the other four pick out special shapes that also fall
// under one of those five.
const struct Kind {
  const char* name;
  std::function<bool(const N&)> kHolds;
} kinds[] = {
    {"no borrow", [](const N& n) { return !tenth_borrow(n) && !whole_borrow(n); }},
    {"a tenth for the hundredths", [](const N& n) { return tenth_borrow(n) && !double_borrow(n) && !whole_borrow(n); }},
    {"a whole for the tenths", [](const N& n) { return !tenth_borrow(n) && whole_borrow(n); }},
    {"a tenth, then a whole", [](const N& n) { return tenth_borrow(n) && whole_borrow(n); }},
    {"the double borrow", double_borrow},
    {"no hundredths step (1.3 - .2)", [](const N& n) { return !hundredths_step(n); }},
    {"1 - .5", [](const N& n) { return n.t1 == 0 && n.h1 == 0 && n.h2 == 0; }},
    {"equal hundredths (1.35 - .25)", [](const N& n) { return n.h1 == n.h2 && n.h1 > 0; }},
    {"no hundredths step, a whole for the tenths (1.3 - .5)",
     [](const N& n) { return !hundredths_step(n) && whole_borrow(n); }},
};

TEST(DecSubGenerator, PropertiesOverManySeeds) {
  std::vector<int> seen(std::size(kinds), 0);
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    // Several problems are drawn from one seeding, so those that follow the first in a sequence
    // are checked as well.
    for (int k = 0; k < 3; ++k) {
      const N n = make_decsub_problem();
      ASSERT_TRUE(n.t1 >= 0 && n.t1 <= 9 && n.h1 >= 0 && n.h1 <= 9 && n.h2 >= 0 && n.h2 <= 9);
      ASSERT_TRUE(n.t2 >= 1 && n.t2 <= 9) << "the subtrahend always has tenths";
      // Counts in hundredths, where the minuend's whole is 100: 1.35 - .25 is 135 - 25 = 110.
      const int value = 100 + 10 * n.t1 + n.h1 - 10 * n.t2 - n.h2;
      ASSERT_GT(value, 0);
      // The expected double is read from decimal text, so an exact comparison can be used.
      ASSERT_EQ(n.correct_answer, std::strtod(dectext::hundredths_text(value).c_str(), nullptr)) << value;
      for (size_t i = 0; i < std::size(kinds); ++i) seen[i] += kinds[i].kHolds(n);
    }
  }
  // Guards the checks against a generator that keeps all the rules but never reaches one of the
  // borrowing cases.
  for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_GT(seen[i], 0) << "never generated: " << kinds[i].name;
}

// ---- end to end ---------------------------------------------------------------------

constexpr int kCode = 3050;

std::string args(bool keyboard, int seed) { return (keyboard ? "--keyboard --seed " : "--seed ") + std::to_string(seed); }

// Reads the problem back from the run's output. With no problem, or one not shaped like 1.x - .y,
// it returns an empty value whose t2 is 0. The answer field is just set to 0, so callers must not
// compare it.
N first_problem(const e2e::Run& r) {
  const auto problems = r.problems();
  if (problems.empty()) return {};
  const auto ns = dectext::parse(problems[0]);
  if (ns.size() != 2 || ns[0].whole != 1 || ns[1].whole != 0) return {};
  return {ns[0].tenths, ns[0].hundredths, ns[1].tenths, ns[1].hundredths, 0};
}

// The first seed whose first problem is of the kind wanted; the problems
// of the seeds tried are kept for the next kind.
int seed_for(const std::function<bool(const N&)>& kind) {
  // Static, so it lasts across calls and tests, and a program run is spent on a seed only once.
  static std::vector<N> first;  // first[s - 1]: seed s
  for (int s = 1; s <= 400; ++s) {
    // Seeds are tried in order from 1, so the list is at most one entry short here and a single
    // push_back keeps seed s at index s - 1.
    if (first.size() < static_cast<size_t>(s))
      first.push_back(first_problem(e2e::run(nav::to_exercise(kCode, true, nav::Mode::kFinalAnswer), args(true, s))));
    // The generator always gives the subtrahend tenths, so t2 of 0 marks a run whose problem could
    // not be read. Without this test such an entry could pass as a kind.
    if (first[s - 1].t2 > 0 && kind(first[s - 1])) return s;
  }
  // Seeds start at 1, which leaves 0 free to mean that none was found.
  return 0;
}

// A number in the problem's type at pen (x, y) in `color`.
std::string drawn(int x, int y, int color, const std::string& text) {
  // Turns pen coordinates into screen ones with whole-number division: (-212, 25) gives x 108 and
  // y 140 - 875 / 48 = 140 - 18 = 122.
  return "text " + std::to_string(x + 320) + " " + std::to_string(140 - y * 35 / 48) + " " + std::to_string(color) +
         " sans right bottom \"" + text + "\"";
}

// Final Answer Only, by keyboard and by mouse: a right answer on a double
// borrow, whose replay writes the borrows over the minuend, then a wrong
// one; leaving shows the score.
TEST(DecSubExercise, FinalAnswerRightThenWrongIsScored) {
  const int seed = seed_for(double_borrow);
  ASSERT_GT(seed, 0);
  for (bool keyboard : {true, false}) {
    SCOPED_TRACE(keyboard ? "keyboard" : "mouse");
    const auto r = e2e::run(
        nav::to_exercise(kCode, keyboard, nav::Mode::kFinalAnswer) + nav::right_then_wrong(keyboard, 2),
        args(keyboard, seed));
    // The right answer is worked out from the problem line itself, so the second problem, whose
    // kind is not chosen, is checked as well.
    ASSERT_NO_FATAL_FAILURE(nav::expect_right_then_wrong(r, [](const std::string& p) {
      const auto ns = dectext::parse(p);
      return dectext::hundredths_text(ns[0].value() - ns[1].value());
    }));
    EXPECT_EQ(r.lines.back(), "end 0");
    const auto answers = nav::announced_answers(r);
    // The double borrow over the minuend: ones 0 and tenths 9 in light
    // magenta on the carry row.
    EXPECT_TRUE(r.has(drawn(-212, 25, kLightMagenta, "0")));
    EXPECT_TRUE(r.has(drawn(-188, 25, kLightMagenta, "9")));
    for (const char* t : {"\"Ones\"", "\"Tenths\"", "\"Hundredths\"", "\" Type in answer\"", "\"CORRECT!\"",
                          "\"You got 1 out of 2 correct.\""})
      EXPECT_TRUE(r.has(t)) << t;
    EXPECT_TRUE(r.has("EX=3050 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2"));
    EXPECT_TRUE(r.has(" 13 sans right bottom \"" + answers[1] + "\""));
  }
}

// The replies the dialog asks for, in order; numbers are asked twice when
// missed, yes/no and choices once.
std::vector<std::string> dialog(N n, bool right) {
  // Takes n by value because the borrows change its digits on the way. Played right, 1.05 - .27
  // gives n, 2, 1, 10, 0, 1, 15, 9, 8, y, 7, 0.
  std::vector<std::string> out;
  auto number = [&](int v) {
    for (int k = 0; k < (right ? 1 : 2); ++k) out.push_back(std::to_string(v));
  };
  bool whole_broken = false;
  // Choice 1 breaks the whole into tenths. The replies that follow are the new count of tenths and
  // the 0 wholes left, and the flag changes the last reply of the dialog.
  auto break_whole = [&] {
    out.push_back("1");
    n.t1 += 10;
    number(n.t1);
    number(0);
    whole_broken = true;
  };
  if (hundredths_step(n)) {
    out.push_back(n.h1 < n.h2 ? "n" : "y");
    if (n.h1 < n.h2) {
      out.push_back("2");
      // With no tenths the whole is broken in the middle of the hundredths step. The extra 1 says
      // how many of the new tenths go to the hundredths.
      if (n.t1 == 0) {
        break_whole();
        number(1);
      }
      n.h1 += 10;
      number(n.h1);
      // The tenth is taken away only after the hundredths are answered, following the order of the
      // dialog's questions.
      n.t1 -= 1;
      number(n.t1);
    }
    number(n.h1 - n.h2);
  }
  // Compares the tenths after any borrow: 1.32 - .37 has 2 left against 3, so a whole is broken
  // here. After a double borrow 9 are left, which is always enough, so the whole is never broken
  // twice.
  out.push_back(n.t1 < n.t2 ? "n" : "y");
  if (n.t1 < n.t2) break_whole();
  number(n.t1 - n.t2);
  number(whole_broken ? 0 : 1);
  return out;
}

TEST(DecSubExercise, StepByStepBorrowPathsRightAndWrong) {
  const struct {
    const Kind& kind;
    // The first list must appear in either play and the second in neither. The third must appear
    // when played wrong and be missing when played right.
    std::vector<const char*> texts, kAbsent, kWrongTexts;
  } paths[] = {
      {kinds[4],
       {"Let's start with the hundredths.", "Do you have enough hundredths to give away?", "TYPE \"Y\" IF YOU DO,",
        "TYPE \"N\" IF YOU DO NOT: ", "How do you get more hundredths?", "(1)  Subtract ",
        "(2)  Break a tenth into hundredths.", "(3)  It can't be done.", "But you have no tenths to break into hundredths.",
        "How do you get more tenths?", "(1)  Break a whole into tenths.", "How many tenths will that give you in total: ",
        "How many wholes will that leave you: ", "Watch as a whole is broken into tenths.",
        "Now that you have some tenths, how many of those do you want to", "break into hundredths?",
        "Type the number here: ", "How many hundredths will that give you in total: ",
        "How many tenths will that leave you: ", "Watch as a tenth is broken into hundredths.",
        "Watch as your hundredths are given away.", "The hundredths you have left are in red.",
        "Let's subtract the tenths now.", "Do you have enough tenths to give away?", "Watch as your tenths are given away.",
        "The tenths you have left are in red.", "How many wholes do you have left: "},
       {},
       {"Sorry, you only have ", " hundredths but you need to give ", " away.", "The correct action is",
        "You do have enough tenths.", "Try again: ", "Answer should be: "}},
      {kinds[3],
       {"How do you get more hundredths?", "How do you get more tenths?", "Watch as a tenth is broken into hundredths.",
        "Watch as a whole is broken into tenths."},
       {"But you have no tenths to break into hundredths."},
       {" hundredths but you need to give ", " tenths but you need to give "}},
      {kinds[2], {"How do you get more tenths?"}, {"How do you get more hundredths?"}, {"You do have enough hundredths."}},
      {kinds[8],
       {"Let's subtract the tenths now.", "How do you get more tenths?"},
       {"Let's start with the hundredths."},
       {" tenths but you need to give "}},
      {kinds[0],
       {"Watch as your tenths are given away."},
       {"How do you get more hundredths?", "How do you get more tenths?"},
       {"You do have enough tenths."}},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.kind.name);
    const int seed = seed_for(path.kind.kHolds);
    ASSERT_GT(seed, 0) << "no seed gives this path";
    for (bool keyboard : {true, false})
      for (bool right : {true, false}) {
        // This compares pointers, not letters. It works because path.kind refers to the element of
        // kinds itself, so the same kind has the same name pointer.
        if (!keyboard && path.kind.name != kinds[4].name) continue;  // the mouse walks the longest dialog only
        SCOPED_TRACE(std::string(keyboard ? "keyboard" : "mouse") + (right ? ", play right" : ", play wrong"));
        // Declines another problem, then leaves through two screens, by Esc or by clicking the
        // same spot twice.
        const std::string leave = keyboard ? "type n\nkey ENTER\nkey ESC\nkey ESC\n" : "type n\nkey ENTER\nclick 560 320\nclick 560 320\n";
        const auto r = e2e::run(nav::to_exercise(kCode, keyboard, nav::Mode::kStepByStep) +
                                    (right ? "play right\n" : "play wrong\n") + leave,
                                args(keyboard, seed));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.lines.back(), "end 0");
        const N n = first_problem(r);
        // The seed was found in Final Answer mode by keyboard, so this makes sure the run in this
        // mode and with this input got a problem of the same kind.
        ASSERT_TRUE(path.kind.kHolds(n)) << r.problems()[0];
        EXPECT_EQ(nav::announced_answers(r), dialog(n, right)) << r.problems()[0];
        // The quotes are part of the searched string, so a text has to match from its first
        // character to its last, blanks at the ends included.
        for (const char* t : path.texts) EXPECT_TRUE(r.has(std::string("\"") + t + "\"")) << t;
        for (const char* t : path.kAbsent) EXPECT_FALSE(r.has(std::string("\"") + t + "\"")) << t;
        for (const char* t : path.kWrongTexts) EXPECT_EQ(r.has(std::string("\"") + t + "\""), !right) << t;
        EXPECT_TRUE(r.has("wait next"));
        // The dialog must not count as a problem done, whether played right or wrong.
        EXPECT_FALSE(r.has("NO_PROBS=1"));
        EXPECT_TRUE(r.has("EX=3000 INSTRUCTION=1"));
      }
  }
}

}  // namespace
