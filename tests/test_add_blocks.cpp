// Addition with blocks (1-, 2- and 3-digit): the generators, and walks
// through both modes in the scripted headless program.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "lessons/whole/blocks.h"
#include "platform/console.h"

using namespace lesson;

namespace {

// The addends of a generated problem, top row first, and the sum it states.
struct Addition {
  std::vector<int> addend;
  int sum;
};

Addition addition_of(const Add1Problem& p) { return {{p.a, p.b}, p.sum}; }
Addition addition_of(const Add2Problem& p) { return {{p.a, p.b}, p.sum}; }
Addition addition_of(const Add3Problem& p) { return {{p.addend[0], p.addend[1], p.addend[2]}, p.sum}; }

TEST(AddBlocks, GeneratorsStayInTheirRanges) {
  struct Case {
    const char* name;
    Addition (*generate)();
    int addends, lowest, highest;
    bool larger_first;
  } const cases[] = {{"1-digit", [] { return addition_of(make_add1_problem()); }, 2, 1, 9, true},
                     {"2-digit", [] { return addition_of(make_add2_problem()); }, 2, 10, 99, false},
                     {"3-digit", [] { return addition_of(make_add3_problem()); }, 3, 10, 199, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> values;
    int first_smaller = 0, lowest_sum = 1000, highest_sum = 0, ones_carry_2 = 0, tens_zero = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
      plat::srand15(seed);
      const Addition p = c.generate();
      ASSERT_EQ(static_cast<int>(p.addend.size()), c.addends);
      int sum = 0, ones = 0;
      for (int i = 0; i < c.addends; ++i) {
        ASSERT_GE(p.addend[i], c.lowest) << "seed " << seed;
        ASSERT_LE(p.addend[i], c.highest) << "seed " << seed;
        values.insert(p.addend[i]);
        sum += p.addend[i];
        ones += p.addend[i] % 10;
        tens_zero += p.addend[i] / 10 % 10 == 0;
      }
      ASSERT_EQ(p.sum, sum);
      first_smaller += p.addend[0] < p.addend[1];
      lowest_sum = std::min(lowest_sum, sum);
      highest_sum = std::max(highest_sum, sum);
      ones_carry_2 += ones >= 20;
    }
    EXPECT_EQ(static_cast<int>(values.size()), c.highest - c.lowest + 1);  // every value occurs
    if (c.larger_first)
      EXPECT_EQ(first_smaller, 0);
    else
      EXPECT_GT(first_smaller, 0);
    if (c.addends == 3) {
      EXPECT_LT(lowest_sum, 100);   // no hundreds digit to ask
      EXPECT_GE(highest_sum, 500);  // a hundreds digit of 5
      EXPECT_GT(ones_carry_2, 0);   // two ten bars from the ones
      EXPECT_GT(tens_zero, 0);      // 100 ... 109
    }
  }
}

// ---- end-to-end -------------------------------------------------------------

struct Exercise {
  int code;
  int tabs;      // TABs on the whole-number menu from its first item
  int button_y;  // centre of its menu button (x 200)
};
const Exercise kAdd1Ex = {1020, 1, 98}, kAdd2Ex = {1030, 2, 133}, kAdd3Ex = {1040, 3, 168};

// Builds the opening part of a script, up to the exercise's first problem. The mouse path ignores
// step_by_step, so a Step by Step walk has to be asked for with the keyboard.
std::string to_exercise(const Exercise& e, bool keyboard, bool step_by_step) {
  if (!keyboard)
    return "click 320 326\nclick 320 326\nclick 320 100\nclick 200 " + std::to_string(e.button_y) + "\n";
  std::string s = "key SPACE\nkey SPACE\n";
  // The mode key goes in before the ENTER that leaves this screen; the TABs that follow already
  // belong to the menu of exercises.
  if (step_by_step) s += "key s\n";
  s += "key ENTER\n";
  for (int i = 0; i < e.tabs; ++i) s += "key TAB\n";
  return s + "key ENTER\n";
}

// The right answers the run announced, in order.
std::vector<std::string> announced_answers(const e2e::Run& r) {
  std::vector<std::string> out;
  // The head includes the opening quote, and the extra 1 taken off the length below drops the
  // closing one. For an announced 12 the line has 16 characters and the head 13, which leaves 16 -
  // 13 - 1 = 2 characters, "12".
  const std::string head = "wait answer \"";
  for (const auto& l : r.lines)
    if (l.rfind(head, 0) == 0) out.push_back(l.substr(head.size(), l.size() - head.size() - 1));
  return out;
}

// The number drawn at screen point (x, y) in white in the first problem,
// before its first question, or -1.
int drawn_at(const e2e::Run& r, int x, int y) {
  for (const auto& l : r.lines) {
    // Stopping at the first question keeps out typed replies, worked digits and later problems,
    // which may be drawn at the same point.
    if (l.rfind("wait answer", 0) == 0) break;
    int lx, ly, c, v;
    // Four conversions mean that the quoted text starts with a number. Other words at this point,
    // or another font or alignment, convert fewer fields and the line is passed over.
    if (std::sscanf(l.c_str(), "text %d %d %d sans right bottom \"%d\"", &lx, &ly, &c, &v) == 4 && lx == x &&
        ly == y && c == 15)
      return v;
  }
  return -1;
}

// The addends as the exercise drew them in digits.
std::vector<int> drawn_addends(const e2e::Run& r, int code) {
  // The points are those where the exercise puts each number, right-aligned, so a change to the
  // layout of the picture has to be repeated here. A number that is not found comes back as -1 and
  // spoils the sum.
  if (code == 1020) return {drawn_at(r, 330, 183), drawn_at(r, 330, 205)};
  if (code == 1030) return {drawn_at(r, 340, 203), drawn_at(r, 340, 222)};
  std::vector<int> out;
  // A two-digit addend has no hundreds digit drawn, and the -1 for it is raised to 0: -1, 8 and 6
  // give 0 + 80 + 6 = 86. Tens and ones are not clamped, because addends from 10 up have both.
  for (int y : {133, 154, 176})  // ones, tens and hundreds columns, one line per addend
    out.push_back(100 * std::max(0, drawn_at(r, 74, y)) + 10 * drawn_at(r, 92, y) + drawn_at(r, 110, y));
  return out;
}

int total(const std::vector<int>& a) {
  int s = 0;
  for (int v : a) s += v;
  return s;
}

// The Step by Step questions' answers for these addends, in dialog order.
std::vector<std::string> dialog_answers(int code, const std::vector<int>& a) {
  if (code == 1020) return {std::to_string(total(a))};
  // Works column by column, as the dialog does. For 57 + 68 the ones make 15 and the tens 11; with
  // the carry the tens are 12, so the answers are 5, 1, 2, 1 and then 1 for the hundreds.
  int ones = 0, tens = 0, hundreds = 0;
  for (int v : a) {
    ones += v % 10;
    tens += v / 10 % 10;
    hundreds += v / 100;
  }
  const int ones_carry = ones / 10, tens_carry = (tens + ones_carry) / 10;
  hundreds += tens_carry;
  std::vector<int> v = {ones % 10, ones_carry, (tens + ones_carry) % 10, tens_carry};
  // A hundreds digit of 0 is not asked for, but carries of 0 are, so the list has four or five
  // answers.
  if (hundreds > 0) v.push_back(hundreds);
  std::vector<std::string> out;
  for (int d : v) out.push_back(std::to_string(d));
  return out;
}

TEST(AddBlocks, FinalAnswerRightThenWrongIsScored) {
  for (const Exercise& e : {kAdd1Ex, kAdd2Ex, kAdd3Ex})
    for (bool keyboard : {true, false}) {
      SCOPED_TRACE(std::to_string(e.code) + (keyboard ? " keyboard" : " mouse"));
      const std::string next = keyboard ? "key SPACE\n" : "click 320 264\n";
      const std::string quit = keyboard ? "key ESC\n" : "click 565 328\n";
      const std::string menu_quit = keyboard ? "key ESC\n" : "click 560 320\n";
      auto r = e2e::run(to_exercise(e, keyboard, false) + "right\n" + next + "wrong\n" + quit + "go\n" + menu_quit +
                            menu_quit,
                        keyboard ? "--keyboard --seed 3" : "--seed 3");
      EXPECT_EQ(r.status, 0) << r.err;
      ASSERT_FALSE(r.lines.empty());
      EXPECT_EQ(r.lines.back(), "end 0");
      const auto answers = announced_answers(r);
      ASSERT_EQ(answers.size(), 2u);
      EXPECT_EQ(answers[0], std::to_string(total(drawn_addends(r, e.code))));  // the sum of the first picture
      EXPECT_TRUE(r.has("NO_CORRECT=1 NO_PROBS=2")) << r.trace;
      EXPECT_TRUE(r.has("\"You got 1 out of 2 correct.\""));
      EXPECT_TRUE(r.has("sans center bottom \"50\""));
      EXPECT_TRUE(r.has("input " + menu_quit.substr(0, menu_quit.size() - 1) + " EX=1000"));
    }
}

struct DialogCase {
  const char* what;
  Exercise ex;
  unsigned from;  // the seed search starts here (a seed known to fit, for speed)
  // Tells from the addends read off the screen whether the problem has the shape this case needs.
  // The lambdas below capture nothing, which lets them convert to this plain function pointer.
  bool (*wanted)(const std::vector<int>& addends);
  std::vector<std::string> shown;      // trace fragments the walk must show
  std::vector<std::string> not_shown;  // and must not
};

// After the dialog is played, "n" declines a new problem and the two ESC keys leave the menus, so
// that the run finishes by itself.
e2e::Run step_walk(const Exercise& e, unsigned seed, const char* play) {
  return e2e::run(to_exercise(e, true, true) + play + "\ntype n\nkey ENTER\nkey ESC\nkey ESC\n",
                  "--keyboard --seed " + std::to_string(seed));
}

TEST(AddBlocks, StepByStepDialogsWalkRightAndWrong) {
  const DialogCase cases[] = {
      {"1-digit regrouping",
       kAdd1Ex,
       3,
       [](const std::vector<int>& a) { return total(a) >= 10; },
       {"\"Type in the sum: \"", "\"GROUPS\"", "\"OF TEN\"", "13 sans right bottom \"10\""},
       {}},
      {"2-digit with both carries",
       kAdd2Ex,
       4,
       [](const std::vector<int>& a) { return a[0] % 10 + a[1] % 10 >= 10 && total(a) >= 100; },
       {"\"Type in the number of tens carried forward: \"", "\"Type in the hundreds digit: \"",
        "322 186 13 sans right bottom \"1\"", "304 186 13 sans right bottom \"1\""},
       {}},
      {"2-digit without carries",
       kAdd2Ex,
       7,
       [](const std::vector<int>& a) {
         return a[0] % 10 + a[1] % 10 > 0 && a[0] % 10 + a[1] % 10 < 10 && total(a) < 100;
       },
       {"322 186 9 sans right bottom \"0\"", "304 186 9 sans right bottom \"0\"",  // typed invisibly
        "340 247 11 sans right bottom", "322 247 11 sans right bottom"},  // both digits blink in the count's colour
       {"\"Type in the hundreds digit: \""}},
      {"2-digit ones making exactly ten",
       kAdd2Ex,
       14,
       [](const std::vector<int>& a) { return a[0] % 10 + a[1] % 10 == 10; },
       {},
       {"340 247 11 sans right bottom"}},  // the ones digit 0 is not blinked
      {"3-digit with two tens out of the ones and a tens carry",
       kAdd3Ex,
       4,
       [](const std::vector<int>& a) {
         int ones = 0, tens = 0;
         for (int v : a) ones += v % 10, tens += v / 10 % 10;
         return ones >= 20 && tens + ones / 10 >= 10;
       },
       {"\"Watch as the ones are combined into groups of ten.\"",
        "\"Watch as the tens are combined into groups of a hundred.\"", "\"PRESS ANY KEY TO GO ON: \"",
        "92 115 13 sans right bottom \"2\"", "\"Type in the hundreds digit: \""},
       {}},
      {"3-digit without hundreds",
       kAdd3Ex,
       86,
       [](const std::vector<int>& a) { return total(a) < 100; },
       {"\"Type in the tens digit: \""},
       {"\"Type in the hundreds digit: \""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A seed whose first problem has the wanted shape.
    unsigned seed = 0;
    e2e::Run right;
    for (unsigned i = 0; i < 600 && seed == 0; ++i) {
      const unsigned s = (c.from - 1 + i) % 600 + 1;
      right = step_walk(c.ex, s, "play right");
      if (c.wanted(drawn_addends(right, c.ex.code))) seed = s;
    }
    ASSERT_NE(seed, 0u) << "no seed gives this problem";
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto expected = dialog_answers(c.ex.code, drawn_addends(right, c.ex.code));
    e2e::Run wrong = step_walk(c.ex, seed, "play wrong");
    for (const e2e::Run* r : {&right, &wrong}) {
      EXPECT_EQ(r->status, 0) << r->err;
      ASSERT_FALSE(r->lines.empty());
      EXPECT_EQ(r->lines.back(), "end 0");
      EXPECT_TRUE(r->has("\"DO YOU WANT A NEW PROBLEM?\""));
      EXPECT_TRUE(r->has("NO_CORRECT=0 NO_PROBS=0"));  // nothing is counted
    }
    for (const auto& s : c.shown) EXPECT_TRUE(right.has(s)) << s;
    for (const auto& s : c.not_shown) EXPECT_FALSE(right.has(s)) << s;
    EXPECT_EQ(announced_answers(right), expected);
    // Each question is tried twice, then its answer is shown and the dialog goes on.
    std::vector<std::string> twice;
    for (const auto& a : expected) twice.insert(twice.end(), {a, a});
    EXPECT_EQ(announced_answers(wrong), twice);
    const auto texts = wrong.texts();
    EXPECT_EQ(static_cast<size_t>(std::count(texts.begin(), texts.end(), "Answer should be: ")), expected.size());
  }
}

}  // namespace
