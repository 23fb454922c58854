// Addition and multiplication tables: the table question and whole runs
// through the scripted headless mode.
#include <algorithm>
#include <regex>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "generator_check.h"
#include "lessons/whole/addtable.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace lesson;
using namespace shell;

namespace {

using nav::Mode;

// The keypad's Quit/Esc key, which also answers "leave" at the prompts.
std::string quit(bool keyboard) {
  configure_buttons();
  return keyboard ? "key ESC\n" : nav::click_on(keypad_buttons[12]);
}

// Counts whole drawn texts by equality, so a longer text that merely contains the words is not
// counted, unlike the substring checks made with r.has.
int count_text(const e2e::Run& r, const std::string& text) {
  auto t = r.texts();
  return static_cast<int>(std::count(t.begin(), t.end(), text));
}

// regex_match must cover the whole trace line, so a pattern has to account for everything from the
// leading "text" to the closing quote.
bool has_line(const e2e::Run& r, const std::string& pattern) {
  const std::regex re(pattern);
  return std::any_of(r.lines.begin(), r.lines.end(), [&](const std::string& l) { return std::regex_match(l, re); });
}

// The table drawn after the text `after`: the left addend of its first row.
std::string first_table(const e2e::Run& r, const std::string& after) {
  // Takes the text drawn just before the first "+" that follows `after`. If `after` is absent, the
  // search for "+" starts at the end, and the result is an empty string rather than a step back
  // from a bad iterator.
  auto t = r.texts();
  auto from = std::find(t.begin(), t.end(), after);
  auto plus = std::find(from, t.end(), "+");
  return (from == t.end() || plus == t.end()) ? "" : *(plus - 1);
}

TEST(Tables, TableNumberReading) {
  struct Case {
    const char* resp;
    int n;
    bool ok;
    int value;
  } cases[] = {{"3", 9, true, 3},      {"3.9", 9, true, 3},   {"abc", 9, true, 0},  {"", 12, true, 0},
               {"12", 12, true, 12},   {"10", 9, false, 10},  {"13", 12, false, 13}, {"-1", 9, false, -1},
               {"99999999999", 12, false, 0}};
  for (const auto& c : cases) {
    int value = 77;
    EXPECT_EQ(parse_table_number(c.resp, c.n, &value), c.ok) << c.resp;
    EXPECT_EQ(value, c.value) << c.resp;
  }
}

TEST(Tables, MultiplicationTableRowPlacesAndCounters) {
  // The rows are centred: 21 pixels a counter, half of them to each side,
  // the half truncated toward zero; the labels 25 beyond the right end.
  const struct {
    int table, first_row_x, row_label_x;
  } cases[] = {{0, 0, 25}, {1, -10, 35}, {7, -73, 98}, {12, -126, 151}};
  for (const auto& c : cases) {
    const MultableProblem p = make_multable_problem(c.table);
    EXPECT_EQ(p.table, c.table);
    EXPECT_EQ(p.first_row_x, c.first_row_x) << c.table;
    EXPECT_EQ(p.row_label_x, c.row_label_x) << c.table;
  }
  using P = MultableProblem;
  auto shape_is = [](int shape) { return [shape](const P& p) { return p.counter_shape == shape; }; };
  auto color_is = [](int color) { return [color](const P& p) { return p.counter_color == color; }; };
  check_generator<P>(
      [] { return make_multable_problem(5); },
      {{"a square, a triangle or a disc", [](const P& p) { return p.counter_shape >= 0 && p.counter_shape <= 2; }},
       {"white, yellow, light cyan or light red counters",
        [](const P& p) {
          return p.counter_color == kWhite || p.counter_color == kYellow || p.counter_color == kLightCyan ||
                 p.counter_color == kLightRed;
        }}},
      {{"squares", shape_is(0)},
       {"triangles", shape_is(1)},
       {"discs", shape_is(2)},
       {"white", color_is(kWhite)},
       {"yellow", color_is(kYellow)},
       {"light cyan", color_is(kLightCyan)},
       {"light red", color_is(kLightRed)}});
}

// An answer typed and ENTER (by keyboard), or clicked on the keypad's digits
// and its Enter key (with a mouse).
std::string answer(bool keyboard, int value) {
  const std::string text = std::to_string(value);
  if (keyboard) return "type " + text + "\nkey ENTER\n";
  configure_buttons();
  std::string s;
  for (char c : text) s += nav::click_on(keypad_buttons[c - '0']);
  return s + nav::click_on(keypad_buttons[10]);
}

// A whole addition table worked in Final Answer Only: table `table` chosen,
// its ten sums typed as this test adds them (row `wrong_row`, if any, one
// more than the sum), the continue between the pages, then leaving and the
// score screen.
std::string addition_table_script(bool keyboard, int table, int wrong_row = -1) {
  std::string s = nav::to_exercise(1010, keyboard, Mode::kFinalAnswer) + answer(keyboard, table);
  for (int k = 0; k < 10; ++k) {
    s += answer(keyboard, table + k + (k == wrong_row ? 1 : 0));
    if (k == 4) s += "go\n";
  }
  return s + quit(keyboard) + "go\n" + quit(keyboard);
}

TEST(Tables, EveryTableItsTenSumsRightScoresOneHundred) {
  for (int table = 0; table <= 9; ++table) {
    const bool keyboard = table % 2 == 0;
    SCOPED_TRACE("table " + std::to_string(table) + (keyboard ? " by keyboard" : " with the mouse"));
    auto r = e2e::run(addition_table_script(keyboard, table), keyboard ? "--keyboard" : "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.problems(), std::vector<std::string>{std::to_string(table) + " + n"});
    EXPECT_EQ(count_text(r, "CORRECT!"), 10);
    EXPECT_TRUE(r.has("\"You got 10 out of 10 correct.\"")) << r.trace;
    EXPECT_TRUE(has_line(r, R"(text \d+ \d+ 4 .*"100")"));
    EXPECT_NE(r.last_input().find("EX=1000"), std::string::npos) << r.last_input();
  }
}

TEST(Tables, AWrongSumInAnyRowIsJudgedWrongAndItsSumBlinks) {
  // Table T with row T wrong: every row is once the wrong one.  The typed sum
  // (colour 14) is erased and the right one blinks, ending in light magenta.
  for (int table = 0; table <= 9; ++table) {
    const bool keyboard = table % 2 == 1;
    const int wrong_row = table;
    SCOPED_TRACE("table " + std::to_string(table) + (keyboard ? " by keyboard" : " with the mouse"));
    auto r = e2e::run(addition_table_script(keyboard, table, wrong_row), keyboard ? "--keyboard" : "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count_text(r, "CORRECT!"), 9);
    EXPECT_TRUE(r.has("\"You got 9 out of 10 correct.\"")) << r.trace;
    const std::string sum = std::to_string(table + wrong_row), typed = std::to_string(table + wrong_row + 1);
    EXPECT_TRUE(has_line(r, R"(text 410 \d+ 14 sans left bottom ")" + typed + "\"")) << typed;
    EXPECT_TRUE(has_line(r, R"(text 410 \d+ 13 sans left bottom ")" + sum + "\"")) << sum;
  }
}

TEST(Tables, LeavingAtTheFirstSumShowsNoScore) {
  auto r = e2e::run(nav::to_exercise(1010, true, Mode::kFinalAnswer) + "type 3\nkey ENTER\nkey ESC\nkey ESC\n",
                    "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(r.has("You got"));
  EXPECT_NE(r.last_input().find("EX=1000 INSTRUCTION=0 NO_CORRECT=0 NO_PROBS=0"), std::string::npos)
      << r.last_input();
}

// Step by Step: table `table` chosen and its ten sums typed right, with the
// continue between the pages.
std::string step_by_step_table(int table) {
  std::string s = nav::to_exercise(1010, true, Mode::kStepByStep) + answer(true, table);
  for (int k = 0; k < 10; ++k) {
    s += answer(true, table + k);
    if (k == 4) s += "go\n";
  }
  return s;
}

TEST(Tables, StepByStepNewProblemAnswer) {
  struct Case {
    const char* answer;
    bool again;
  } cases[] = {{"type y\n", true}, {"type Y\n", true}, {"type n\n", false}, {"type yes\n", false}, {"", false}};
  for (const auto& c : cases) {
    auto r = e2e::run(step_by_step_table(6) + c.answer + "key ENTER\nkey ESC\n", "--keyboard");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count_text(r, "CORRECT!"), 10) << c.answer;
    EXPECT_EQ(count_text(r, "Sorry."), 0) << c.answer;
    EXPECT_TRUE(r.has("\"DO YOU WANT A NEW PROBLEM?\"")) << c.answer;
    EXPECT_EQ(count_text(r, "Type in a number from 0 to "), c.again ? 2 : 1) << c.answer;
    EXPECT_EQ(r.has("input key ESC EX=1000"), !c.again) << c.answer;
    EXPECT_FALSE(r.has("You got")) << c.answer;
  }
}

TEST(Tables, StepByStepSecondTryAndWorkedAnswer) {
  // Table 3: 3 + 0 wrong, then right; 3 + 1 wrong twice, so its sum is shown.
  auto r = e2e::run(nav::to_exercise(1010, true, Mode::kStepByStep) + "type 3\nkey ENTER\n" + answer(true, 4) +
                        answer(true, 3) + answer(true, 5) + answer(true, 5),
                    "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(count_text(r, "Sorry."), 3);
  EXPECT_EQ(count_text(r, "CORRECT!"), 1);
  EXPECT_EQ(count_text(r, "Try again: "), 2);
  EXPECT_EQ(count_text(r, "Answer should be: "), 1);
  EXPECT_TRUE(has_line(r, R"(text \d+ \d+ 0 triplex left bottom "4")")) << "the sum shown in the dialog";
  EXPECT_EQ(count_text(r, "Type in the sum: "), 3);
}

// A whole multiplication table worked in Final Answer Only: table `table`
// chosen, its thirteen products 0 x T ... 12 x T typed as this test
// multiplies them (multiplier `wrong_row`, if any, one more), each followed by
// the continue, then leaving and the score screen.
std::string multiplication_table_script(bool keyboard, int table, int wrong_row = -1) {
  std::string s = nav::to_exercise(1080, keyboard, Mode::kFinalAnswer) + answer(keyboard, table);
  for (int a = 0; a <= 12; ++a) s += answer(keyboard, a * table + (a == wrong_row ? 1 : 0)) + "go\n";
  return s + quit(keyboard) + "go\n";
}

TEST(Tables, MultiplicationTableProductsAndRunningTotal) {
  struct Case {
    bool keyboard;
    int table;
    int total_x;  // the right edge of the last running total on the screen
  } cases[] = {{false, 3, 446}, {true, 12, 559}, {true, 0, -1}, {false, 7, -1}, {true, 11, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("table " + std::to_string(c.table));
    auto r = e2e::run(multiplication_table_script(c.keyboard, c.table), c.keyboard ? "--keyboard" : "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.problems(), std::vector<std::string>{"n x " + std::to_string(c.table)});
    EXPECT_EQ(count_text(r, "CORRECT!"), 13);
    EXPECT_TRUE(r.has("\"You got 13 out of 13 correct.\"")) << r.trace;
    // The running total after each row a, 1 ... 12: a x T, right-aligned in yellow.
    for (int a = 1; a <= 12; ++a)
      EXPECT_TRUE(has_line(r, R"(text \d+ \d+ 14 sans right bottom ")" + std::to_string(a * c.table) + "\""))
          << "the running total after row " << a;
    if (c.total_x >= 0) {
      EXPECT_TRUE(has_line(r, "text " + std::to_string(c.total_x) + R"( \d+ 14 sans right bottom ")" +
                                  std::to_string(12 * c.table) + "\""));
    }
    EXPECT_EQ(count_text(r, "x"), 1);
  }
}

TEST(Tables, AWrongProductIsJudgedWrongAndItsProductBlinks) {
  // Multipliers 0, 6 and 12 answered one too many: 12 of 13 right, the typed
  // product erased and the right one blinking in light magenta at the answer.
  for (int wrong_row : {0, 6, 12}) {
    const int table = 9;
    SCOPED_TRACE("multiplier " + std::to_string(wrong_row));
    auto r = e2e::run(multiplication_table_script(true, table, wrong_row), "--keyboard");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count_text(r, "CORRECT!"), 12);
    EXPECT_TRUE(r.has("\"You got 12 out of 13 correct.\"")) << r.trace;
    EXPECT_TRUE(has_line(r, R"(text \d+ \d+ 13 sans left bottom ")" + std::to_string(wrong_row * table) + "\""));
  }
}

TEST(Tables, OutOfRangeTableWarnsOnceThenChooses) {
  // Final Answer Only: 10 and then 12 for the addition table -> a random table.
  auto r = e2e::run(nav::to_exercise(1010, true, Mode::kFinalAnswer) + "type 10\nkey ENTER\ntype 12\nkey ENTER\n",
                    "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(count_text(r, "Choose a number from 0 to 9."), 1);
  EXPECT_EQ(count_text(r, "If you do not, one will be chosen for you."), 1);
  EXPECT_EQ(count_text(r, "Try again."), 1);
  const std::string table = first_table(r, "Try again.");
  ASSERT_EQ(table.size(), 1u) << r.trace;
  EXPECT_TRUE(table[0] >= '0' && table[0] <= '9') << table;

  // Step by Step: -1, then 3.9 reads as table 3.
  r = e2e::run(nav::to_exercise(1010, true, Mode::kStepByStep) + "type -1\nkey ENTER\ntype 3.9\nkey ENTER\n",
               "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(count_text(r, "You need to type in a number from 0 to "), 1);
  EXPECT_EQ(count_text(r, "If you do not, a number will be chosen for you."), 1);
  EXPECT_EQ(count_text(r, "Type in a number: "), 1);
  EXPECT_EQ(first_table(r, "Type in a number: "), "3");
}

}  // namespace
