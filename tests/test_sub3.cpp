// 3-Digit Subtraction: the generator over many seeds, Final Answer Only with
// its score and written borrows, and the Step by Step dialog along each
// borrowing path (the double borrow included), answered right and wrong.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/whole/subtraction.h"
#include "platform/console.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace lesson;
using namespace shell;

namespace {

using N = Sub3Problem;

bool ones_borrow(const N& n) { return n.ones1 < n.ones2; }
bool double_borrow(const N& n) { return ones_borrow(n) && n.tens1 == 0; }
// The tens borrow a hundred: too few tens after any ten went to the ones.
bool tens_borrow(const N& n) { return !double_borrow(n) && n.tens1 - (ones_borrow(n) ? 1 : 0) < n.tens2; }

TEST(Sub3Generator, PropertiesOverManySeeds) {
  const struct {
    const char* what;
    std::function<bool(const N&)> kHolds;
  } always[] = {
      {"minuend 100-199 of one hundred and its digits",
       [](const N& n) {
         return n.h1 == 1 && n.tens1 >= 0 && n.tens1 <= 9 && n.ones1 >= 0 && n.ones1 <= 9 &&
                n.n1 == 100 + 10 * n.tens1 + n.ones1;
       }},
      {"subtrahend 10-99 and its digits",
       [](const N& n) { return n.tens2 >= 1 && n.tens2 <= 9 && n.ones2 >= 0 && n.ones2 <= 9 && n.n2 == 10 * n.tens2 + n.ones2; }},
      {"difference 1-189", [](const N& n) { return n.correct_answer == n.n1 - n.n2 && n.correct_answer >= 1 && n.correct_answer <= 189; }},
      // One hundred is enough for every borrow, and the hundreds digit of
      // the difference is 0 exactly when it was broken.
      {"hundreds of the difference", [](const N& n) { return (n.correct_answer >= 100) == !(double_borrow(n) || tens_borrow(n)); }},
  };
  const struct {
    const char* what;
    std::function<bool(const N&)> kHolds;
  } paths[] = {
      {"no borrow (158 - 23)", [](const N& n) { return !ones_borrow(n) && !tens_borrow(n); }},
      {"the ones borrow a ten", [](const N& n) { return ones_borrow(n) && !double_borrow(n) && !tens_borrow(n); }},
      {"the tens borrow a hundred", [](const N& n) { return !ones_borrow(n) && tens_borrow(n); }},
      {"a ten, then a hundred", [](const N& n) { return ones_borrow(n) && tens_borrow(n); }},
      {"the double borrow (103 - 48)", double_borrow},
      {"one-digit difference (105 - 99)", [](const N& n) { return n.correct_answer < 10; }},
      {"no ones to give away", [](const N& n) { return n.ones2 == 0; }},
      {"difference 1 (100 - 99)", [](const N& n) { return n.correct_answer == 1; }},
      {"difference 189 (199 - 10)", [](const N& n) { return n.correct_answer == 189; }},
  };
  auto seen = std::vector<int>(std::size(paths), 0);
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    for (int k = 0; k < 3; ++k) {
      const N n = make_sub3_problem();
      for (const auto& p : always)
        ASSERT_TRUE(p.kHolds(n)) << p.what << ": " << n.n1 << " - " << n.n2 << " (seed " << seed << ")";
      for (size_t i = 0; i < std::size(paths); ++i) seen[i] += paths[i].kHolds(n);
    }
  }
  for (size_t i = 0; i < std::size(paths); ++i) EXPECT_GT(seen[i], 0) << "never generated: " << paths[i].what;
  // The double borrow needs tens digit 0 (1 in 10) and too few ones (45 in 100).
  EXPECT_NEAR(seen[4] / 9000.0, 0.045, 0.01);
}

// ---- end to end ------------------------------------------------------------------

constexpr int kCode = 1070;

// The minuend and subtrahend of the first problem a run drew: the labels
// right-aligned at screen x 110 on the rows y 140 and 161.
N first_problem(const e2e::Run& r) {
  N n{};
  for (const auto& l : r.lines) {
    const auto q = l.find('"');
    if (q == std::string::npos) continue;
    const int v = std::atoi(l.c_str() + q + 1);
    if (!n.n1 && l.rfind("text 110 140 15 sans right bottom ", 0) == 0) n.n1 = v;
    if (!n.n2 && l.rfind("text 110 161 15 sans right bottom ", 0) == 0) n.n2 = v;
  }
  n.tens1 = n.n1 / 10 % 10;
  n.ones1 = n.n1 % 10;
  n.tens2 = n.n2 / 10;
  n.ones2 = n.n2 % 10;
  n.correct_answer = n.n1 - n.n2;
  return n;
}

// "--seed S" for the first seed whose first problem is of the kind wanted,
// found once per kind.  The problems do not depend on the mode or the input
// device, which every run checks again.
std::string seed_for(const std::string& name, const std::function<bool(const N&)>& kind) {
  static std::map<std::string, std::string> found;
  auto& seed = found[name];
  for (int s = 1; s <= 400 && seed.empty(); ++s) {
    const auto probe = e2e::run(nav::to_exercise(kCode, true, nav::Mode::kFinalAnswer), "--keyboard --seed " + std::to_string(s));
    if (kind(first_problem(probe))) seed = "--seed " + std::to_string(s);
  }
  return seed;
}

bool input_line_has(const e2e::Run& r, const std::string& token, const std::string& counters) {
  for (const auto& l : r.lines)
    if (l.rfind("input " + token + " ", 0) == 0 && l.find(counters) != std::string::npos) return true;
  return false;
}

bool has_text(const e2e::Run& r, const std::string& t) {
  const auto texts = r.texts();
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// A number drawn in the problem's font: colour, screen x (right edge) and y.
std::string number_at(int color, int x, int y, int n) {
  return "text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(color) +
         " sans right bottom \"" + std::to_string(n) + "\"";
}

// Final Answer Only, by keyboard and by mouse: a right answer on a double
// borrow, whose solution writes the borrows over the minuend, then a wrong
// one; leaving shows the score.
TEST(Sub3Exercise, FinalAnswerRightThenWrongIsScored) {
  for (bool keyboard : {true, false}) {
    SCOPED_TRACE(keyboard ? "keyboard" : "mouse");
    const std::string seed = seed_for("double borrow", double_borrow);
    ASSERT_FALSE(seed.empty()) << "no seed starts with a double borrow";
    const std::string next = keyboard ? "key SPACE\n" : "click 320 264\n";  // "Next Problem"
    const std::string quit = keyboard ? "key ESC\n" : "click 565 328\n";    // keypad Quit
    const std::string menu_quit = keyboard ? "key ESC\n" : "click 560 320\n";
    auto r = e2e::run(nav::to_exercise(kCode, keyboard, nav::Mode::kFinalAnswer) + "right\n" + next + "wrong\n" + quit +
                          "go\n" + menu_quit + menu_quit,
                      (keyboard ? "--keyboard " : "") + seed);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lines.back(), "end 0");
    const N n = first_problem(r);
    ASSERT_TRUE(double_borrow(n)) << n.n1 << " - " << n.n2;
    const auto answers = nav::announced_answers(r);
    ASSERT_EQ(answers.size(), 2u) << r.trace;
    EXPECT_EQ(answers[0], std::to_string(n.correct_answer));
    EXPECT_TRUE(input_line_has(r, "wrong", "EX=1070 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=1"));
    EXPECT_TRUE(input_line_has(r, keyboard ? "key ESC" : "click 565 328", "NO_CORRECT=1 NO_PROBS=2")) << r.trace;
    for (const char* t : {" Type in answer", " and click ENTER", "CORRECT!", "Hundreds", "Tens", "Ones",
                          "You got 1 out of 2 correct.", "50"})
      EXPECT_TRUE(has_text(r, t)) << t;
    // The double borrow written over the minuend: hundreds 0, tens 9.
    EXPECT_TRUE(r.has(number_at(kLightMagenta, 65, 124, 0)));
    EXPECT_TRUE(r.has(number_at(kLightMagenta, 91, 124, 9)));
    // The wrong answer is replaced by the right one in light magenta.
    EXPECT_TRUE(r.has(" 13 sans right bottom \"" + answers[1] + "\"")) << answers[1];
  }
}

// Step by Step along each borrowing path, played right and wrong: every run
// reaches the new-problem question, counts nothing and ends cleanly.  The
// double borrow, the longest dialog, is also walked with a mouse present.
TEST(Sub3Exercise, StepByStepBorrowPathsRightAndWrong) {
  const struct {
    const char* path;
    std::function<bool(const N&)> kind;
    std::vector<const char*> kRightTexts, kAbsent, kWrongTexts;
    std::vector<std::string> drawn;  // the hundreds answer at (-246, -70), borrows written over the minuend
  } cases[] = {
      {"double borrow", double_borrow,
       {"Do you have enough ones to give away?", "TYPE \"Y\" IF YOU DO", "TYPE \"N\" IF YOU DO NOT: ",
        "How do you get more ones?", "(1)  Subtract ", "(2)  Break a ten into ones.", "(3)  It can't be done.",
        "TYPE THE NUMBER OF YOUR CHOICE: ", "But you have no tens to break into ones.", "How do you get more tens?",
        "(1)  Break a hundred into tens.", "How many tens will that give you in total: ",
        "How many hundreds will that leave you: ", "Watch as a hundred is broken into tens.",
        "How many of these tens do you want to break into ones?", "Type the number here: ",
        "How many ones will that give you in total: ", "How many tens will that leave you: ",
        "Watch as a ten is broken into ones.", "Watch as your ones are given away.",
        "The ones you have left are in red.", "Let's subtract the tens now.", "Do you have enough tens to give away?",
        "Watch as your tens are given away.", "The tens you have left are in red.",
        "How many hundreds do you have left: "},
       {},
       {"Sorry, you only have ", " ones but you need to give ", " away.", "The correct action is",
        "(2)  Break a ten into ones.", "(1)  Break a hundred into tens.", "You do have enough tens.", "Try again: ",
        "Answer should be: "},
       {number_at(kLightBlue, 74, 191, 0), number_at(kLightMagenta, 65, 124, 0), number_at(kLightMagenta, 91, 124, 9)}},
      {"a ten, then a hundred", [](const N& n) { return ones_borrow(n) && tens_borrow(n); },
       {"How do you get more ones?", "How do you get more tens?", "Watch as a ten is broken into ones.",
        "Watch as a hundred is broken into tens."},
       {"But you have no tens to break into ones."},
       {" ones but you need to give ", " tens but you need to give ", "The correct action is"},
       {number_at(kLightBlue, 74, 191, 0), number_at(kLightMagenta, 65, 124, 0)}},
      {"the tens borrow a hundred", [](const N& n) { return !ones_borrow(n) && tens_borrow(n); },
       {"How do you get more tens?", "Watch as a hundred is broken into tens."},
       {"How do you get more ones?"},
       {"You do have enough ones.", " tens but you need to give "},
       {number_at(kLightBlue, 74, 191, 0), number_at(kLightMagenta, 65, 124, 0)}},
      {"no borrow, no ones to give away", [](const N& n) { return !ones_borrow(n) && !tens_borrow(n) && n.ones2 == 0; },
       {"Do you have enough ones to give away?", "Do you have enough tens to give away?",
        "Watch as your tens are given away."},
       {"How do you get more ones?", "How do you get more tens?", "Watch as your ones are given away."},
       {"You do have enough ones.", "You do have enough tens.", "Answer should be: "},
       {number_at(kWhite, 74, 191, 1)}},
  };
  const std::string leave = "type n\nkey ENTER\nkey ESC\nkey ESC\n";
  for (const auto& c : cases)
    for (bool keyboard : {true, false}) {
      if (!keyboard && c.path != std::string("double borrow")) continue;
      SCOPED_TRACE(std::string(c.path) + (keyboard ? " keyboard" : " mouse"));
      const std::string seed = seed_for(c.path, c.kind);
      ASSERT_FALSE(seed.empty()) << "no seed starts on this path";
      for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "play right" : "play wrong");
        auto r = e2e::run(nav::to_exercise(kCode, keyboard, nav::Mode::kStepByStep) +
                              (right ? "play right\n" : "play wrong\n") + leave,
                          (keyboard ? "--keyboard " : "") + seed);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.lines.back(), "end 0");
        ASSERT_TRUE(c.kind(first_problem(r)));
        for (const char* t : c.kRightTexts) EXPECT_TRUE(has_text(r, t)) << t;
        for (const char* t : c.kAbsent) EXPECT_FALSE(has_text(r, t)) << t;
        if (!right) {
          for (const char* t : c.kWrongTexts) EXPECT_TRUE(has_text(r, t)) << t;
        }
        EXPECT_EQ(has_text(r, "Sorry."), !right);
        for (const auto& d : c.drawn) EXPECT_TRUE(r.has(d)) << d;
        EXPECT_TRUE(has_text(r, "DO YOU WANT A NEW PROBLEM?"));
        EXPECT_TRUE(input_line_has(r, "type n", "INSTRUCTION=1 NO_CORRECT=0 NO_PROBS=0"));
      }
    }
}

}  // namespace
