// 1- and 2-digit subtraction: the generators over many seeds, and the two
// exercises end to end in both modes.
#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "generator_check.h"
#include "lessons/whole/subtraction.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace lesson;
using namespace shell;

namespace {

// Checks 1- and 2-digit subtraction at two levels. The generator tests hand a problem maker to
// check_generator with one table of rules and one of particular cases. The exercise tests build a
// script of input lines, play it through e2e::run under a seed, and judge the run by its trace
// lines, counters and drawn texts. The Step by Step test must first search for a seed whose
// opening problem takes the wanted dialog path, and then plays that same seed right and wrong.
TEST(SubGenerators, OneDigit) {
  using N = Sub1Problem;
  // The first list holds ranges and identities that one problem can meet together. The cases in
  // the second exclude each other (minuend 2, 9, 10 or 18), so they cannot be rules for a single
  // problem. The extremes follow from the ranges: 1 + 1 = 2 and 9 + 9 = 18.
  check_generator<N>(make_sub1_problem,
                     {
                         {"subtrahend 1-9", [](const N& n) { return n.subtrahend >= 1 && n.subtrahend <= 9; }},
                         {"difference 1-9", [](const N& n) { return n.correct_answer >= 1 && n.correct_answer <= 9; }},
                         {"minuend = subtrahend + difference", [](const N& n) { return n.minuend == n.subtrahend + n.correct_answer; }},
                         {"minuend digits", [](const N& n) { return n.minuend_ones == n.minuend % 10 && n.minuend_tens == n.minuend / 10; }},
                         {"at most one ten", [](const N& n) { return n.minuend_tens <= 1; }},
                     },
                     {
                         {"minuend 2", [](const N& n) { return n.minuend == 2; }},
                         {"minuend 18", [](const N& n) { return n.minuend == 18; }},
                         {"minuend 9 (no ten bar)", [](const N& n) { return n.minuend == 9; }},
                         {"minuend 10 (no ones left after the bar)", [](const N& n) { return n.minuend == 10; }},
                     });
}

TEST(SubGenerators, TwoDigit) {
  using N = Sub2Problem;
  // A subtrahend of at least 10 that stays below the minuend forces the minuend to 11 or more, and
  // caps the subtrahend at 98 under 99. The same order guarantees the tens after a borrow: in 42 -
  // 17 the ones 2 < 7 borrow, which leaves 3 tens for the 1 to give and makes 12 ones.
  check_generator<N>(make_sub2_problem,
                     {
                         {"minuend 11-99", [](const N& n) { return n.a >= 11 && n.a <= 99; }},
                         {"subtrahend from 10", [](const N& n) { return n.b >= 10; }},
                         {"subtrahend below minuend", [](const N& n) { return n.b < n.a; }},
                         {"difference", [](const N& n) { return n.correct_answer == n.a - n.b && n.correct_answer >= 1; }},
                         {"digits", [](const N& n) {
                            return n.a_ones == n.a % 10 && n.a_tens == n.a / 10 && n.b_ones == n.b % 10 &&
                                   n.b_tens == n.b / 10;
                          }},
                         {"borrow exactly when the ones do not suffice",
                          [](const N& n) { return n.borrow == (n.a_ones < n.b_ones); }},
                         // After a borrow the tens left are never negative and the
                         // top row (at most 18 ones) stays on the screen.
                         {"borrow leaves enough tens", [](const N& n) { return !n.borrow || n.a_tens - 1 >= n.b_tens; }},
                         {"borrowed ones fit the row", [](const N& n) { return !n.borrow || n.a_ones + 10 <= 18; }},
                     },
                     {
                         {"a borrow", [](const N& n) { return n.borrow; }},
                         {"no borrow", [](const N& n) { return !n.borrow; }},
                         {"equal tens (tens answer 0)", [](const N& n) { return n.a_tens == n.b_tens; }},
                         {"borrow from a minuend ending in 0", [](const N& n) { return n.borrow && n.a_ones == 0; }},
                         {"minuend 11", [](const N& n) { return n.a == 11; }},
                         {"minuend 99", [](const N& n) { return n.a == 99; }},
                         {"subtrahend 98", [](const N& n) { return n.b == 98; }},
                     });
}

// ---- end to end ------------------------------------------------------------------

struct Exercise {
  // Selects the exercise in nav::to_exercise and must come back as the EX= value on the input
  // line.
  int code;
  // Only labels failures; nothing is matched against it.
  const char* name;
};
const Exercise kExercises[] = {{1050, "1-Digit Subtraction"}, {1060, "2-Digit Subtraction"}};

// True if at least one line for this input carries the counters, whichever line that is. The space
// after the token keeps a longer token with the same beginning from matching. The counters are a
// plain substring, so they must be given in the order and spacing of the trace.
bool input_line_has(const e2e::Run& r, const std::string& token, const std::string& counters) {
  // With position 0, rfind can match only at the start of the line, which makes it a prefix test.
  for (const auto& l : r.lines)
    if (l.rfind("input " + token + " ", 0) == 0 && l.find(counters) != std::string::npos) return true;
  return false;
}

// Final Answer Only: one right and one wrong answer, then leave and read the
// score; by keyboard and by mouse.
TEST(SubExercises, FinalAnswerRightThenWrongIsScored) {
  for (const auto& ex : kExercises)
    for (bool keyboard : {true, false}) {
      SCOPED_TRACE(std::string(ex.name) + (keyboard ? " keyboard" : " mouse"));
      // Each piece of script ends its own line, so the pieces can be joined without separators.
      // The click positions are tied to the screen layout: moving a button means changing them
      // here.
      const std::string next = keyboard ? "key SPACE\n" : "click 320 264\n";   // "Next Problem"
      const std::string quit = keyboard ? "key ESC\n" : "click 565 328\n";     // keypad Quit
      const std::string menu_quit = keyboard ? "key ESC\n" : "click 560 320\n";
      // The order matters: the right answer comes first, so that the counters can be told apart
      // when the wrong one arrives. The std::string around the choice of flag is needed because
      // two character literals cannot be joined with +.
      auto r = e2e::run(nav::to_exercise(ex.code, keyboard, nav::Mode::kFinalAnswer) + "right\n" + next +
                            "wrong\n" + quit + "go\n" + menu_quit + menu_quit,
                        std::string(keyboard ? "--keyboard " : "") + "--seed 11");
      // ASSERT returns from the test body, so a failed run also skips the remaining exercises and
      // input devices.
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.lines.back(), "end 0");
      const auto answers = nav::announced_answers(r);
      // Guards answers[1], which is read further down.
      ASSERT_EQ(answers.size(), 2u) << r.trace;
      // The line for "wrong" still shows the tally of the right answer alone, 1 correct out of 1.
      EXPECT_TRUE(input_line_has(r, "wrong", "EX=" + std::to_string(ex.code) + " INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=1"));
      // By the time of quitting, the wrong answer has raised NO_PROBS to 2 and left NO_CORRECT at
      // 1, which gives the score of 50 expected below.
      EXPECT_TRUE(input_line_has(r, keyboard ? "key ESC" : "click 565 328", "NO_CORRECT=1 NO_PROBS=2")) << r.trace;
      auto texts = r.texts();
      // Compares whole texts, so punctuation and leading spaces count, as in " Type in answer".
      auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
      EXPECT_TRUE(has("CORRECT!"));
      EXPECT_TRUE(has("You got 1 out of 2 correct."));
      EXPECT_TRUE(has("50"));
      EXPECT_TRUE(has("What's left?"));
      EXPECT_TRUE(has(" Type in answer"));
      // The wrong answer is replaced by the right one in light magenta.
      EXPECT_TRUE(r.has(" 13 sans right bottom \"" + answers[1] + "\"")) << answers[1];
    }
}

// Step by Step along the dialog paths of each exercise (the borrow of the
// 2-digit exercise and its opposite, equal tens without a borrow; the broken
// ten of the 1-digit one), answered right and then wrong: each run reaches the
// new-problem question and ends cleanly.
TEST(SubExercises, StepByStepDialogPathsRightAndWrong) {
  const struct {
    int code;
    // Both are searched for in the trace, so the quotes inside them belong to the pattern: they
    // keep a drawn "0" from being found in "10". A row that needs nothing excluded leaves kAbsent
    // empty.
    const char* kMarker, *kAbsent;          // in the trace and not in it on this path
    // Each list is checked only in its own play, so a text expected in both plays has to stand in
    // both lists.
    std::vector<const char*> kRightTexts, kWrongTexts;
  } cases[] = {
      {1060, "\"How do you get more ones?\"", "",
       {"Let's start with the ones.", "Do you have enough ones to give away?", "TYPE \"Y\" IF YOU DO,",
        "TYPE \"N\" IF YOU DO NOT: ", "(2)  Borrow from your tens.", "(3)  It can't be done.",
        "How many ones will that give you in total: ", "How many tens will that leave you: ",
        "Watch as a ten is converted to ones.", "Watch as your tens are given away."},
       {"Sorry, you do not have enough ones.", "You only have ", " but you need to give ", "The correct action is",
        "Answer should be: "}},
      // The tens answer 0 is written over in the background colour (9).
      {1060, " 9 sans right bottom \"0\"", "\"How do you get more ones?\"",
       {"Do you have enough ones to give away?", "How many tens will you have left after you give",
        "Watch as your tens are given away."},
       {"You do have enough ones to give away.", "Answer should be: "}},
      {1050, "\"Let's first convert the group of ten to singles.\"", "",
       {"Type in the answer: ", "Watch as the ones are given away.", "GROUPS", "OF TEN"},
       {"Sorry.", "Try again: ", "Answer should be: "}},
  };
  // Declines a new problem and backs out, so that a run ends by itself. The probes need it as much
  // as the judged runs.
  const std::string leave = "type n\nkey ENTER\nkey ESC\nkey ESC\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kMarker);
    // Testing the first character of kAbsent skips the second search for rows that exclude
    // nothing.
    auto on_path = [&](const e2e::Run& r) { return r.has(c.kMarker) && (!*c.kAbsent || !r.has(c.kAbsent)); };
    // The first seed whose first problem takes this path.
    std::string seed;
    // Filling seed ends the search. Probes are played right, so a marker must be something that a
    // right play draws.
    for (int s = 1; s <= 60 && seed.empty(); ++s) {
      auto probe = e2e::run(nav::to_exercise(c.code, true, nav::Mode::kStepByStep) + "play right\n" + leave,
                            "--keyboard --seed " + std::to_string(s));
      if (on_path(probe)) seed = std::to_string(s);
    }
    // A changed generator can move a path beyond the seeds tried; this stops the test before it
    // runs with no seed number.
    ASSERT_FALSE(seed.empty()) << "no seed gives this dialog path";
    // Both plays use the seed found above, so they differ only in the answers given.
    for (bool right : {true, false}) {
      SCOPED_TRACE(right ? "play right" : "play wrong");
      auto r = e2e::run(nav::to_exercise(c.code, true, nav::Mode::kStepByStep) + (right ? "play right\n" : "play wrong\n") +
                            leave,
                        "--keyboard --seed " + seed);
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.lines.back(), "end 0");
      auto texts = r.texts();
      auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
      // The path was found with right answers; this also holds the wrong play to it.
      EXPECT_TRUE(on_path(r));
      for (const char* t : right ? c.kRightTexts : c.kWrongTexts) EXPECT_TRUE(has(t)) << t;
      // The comparison works both ways: the text must appear in a wrong play and must not in a
      // right one. Longer messages such as "Sorry, you do not have enough ones." do not count,
      // since the whole text has to match.
      EXPECT_EQ(has("Sorry."), !right);
      EXPECT_TRUE(has("DO YOU WANT A NEW PROBLEM?"));
      EXPECT_TRUE(input_line_has(r, "type n", "INSTRUCTION=1 NO_CORRECT=0 NO_PROBS=0"));  // nothing is counted
    }
  }
}

}  // namespace
