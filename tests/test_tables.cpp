// Addition and multiplication tables: the table question and whole runs
// through the scripted headless mode.
#include <algorithm>
#include <regex>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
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

int count_text(const e2e::Run& r, const std::string& text) {
  auto t = r.texts();
  return static_cast<int>(std::count(t.begin(), t.end(), text));
}

bool has_line(const e2e::Run& r, const std::string& pattern) {
  const std::regex re(pattern);
  return std::any_of(r.lines.begin(), r.lines.end(), [&](const std::string& l) { return std::regex_match(l, re); });
}

// The table drawn after the text `after`: the left addend of its first row.
std::string first_table(const e2e::Run& r, const std::string& after) {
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

TEST(Tables, TenRightSumsScoreOneHundred) {
  for (bool keyboard : {true, false}) {
    auto r = e2e::run(nav::to_exercise(1010, keyboard, Mode::kFinalAnswer) +
                          "right\n"       // the table question
                          "play right\n"  // ten sums and the continue button between the pages
                          + quit(keyboard) + "go\n" + quit(keyboard),
                      keyboard ? "--keyboard" : "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count_text(r, "CORRECT!"), 10) << keyboard;
    EXPECT_TRUE(r.has("\"You got 10 out of 10 correct.\"")) << keyboard << r.trace;
    EXPECT_TRUE(has_line(r, R"(text \d+ \d+ 4 .*"100")")) << keyboard;
    EXPECT_NE(r.last_input().find("EX=1000"), std::string::npos) << r.last_input();
  }
}

TEST(Tables, LeavingAtTheFirstSumShowsNoScore) {
  auto r = e2e::run(nav::to_exercise(1010, true, Mode::kFinalAnswer) + "right\nkey ESC\nkey ESC\n", "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(r.has("You got"));
  EXPECT_NE(r.last_input().find("EX=1000 INSTRUCTION=0 NO_CORRECT=0 NO_PROBS=0"), std::string::npos)
      << r.last_input();
}

TEST(Tables, WrongSumBlinksTheRightValueInLightMagenta) {
  auto r = e2e::run(nav::to_exercise(1010, true, Mode::kFinalAnswer) + "type 4\nkey ENTER\nwrong\nkey ESC\n",
                    "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  // 4 + 0: the typed 5 is erased and 4 blinks, ending in colour 13.
  EXPECT_TRUE(has_line(r, R"(text 410 \d+ 14 sans left bottom "5")")) << r.trace;
  EXPECT_TRUE(has_line(r, R"(text 410 \d+ 13 sans left bottom "4")")) << r.trace;
  EXPECT_TRUE(r.has("\"You got 0 out of 1 correct.\""));
}

TEST(Tables, StepByStepNewProblemAnswer) {
  struct Case {
    const char* answer;
    bool again;
  } cases[] = {{"type y\n", true}, {"type Y\n", true}, {"type n\n", false}, {"type yes\n", false}, {"", false}};
  for (const auto& c : cases) {
    auto r = e2e::run(nav::to_exercise(1010, true, Mode::kStepByStep) + "right\nplay right\n" + c.answer +
                          "key ENTER\nkey ESC\n",
                      "--keyboard");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.has("\"DO YOU WANT A NEW PROBLEM?\"")) << c.answer;
    EXPECT_EQ(count_text(r, "Type in a number from 0 to "), c.again ? 2 : 1) << c.answer;
    EXPECT_EQ(r.has("input key ESC EX=1000"), !c.again) << c.answer;
    EXPECT_FALSE(r.has("You got")) << c.answer;
  }
}

TEST(Tables, StepByStepSecondTryAndWorkedAnswer) {
  auto r = e2e::run(nav::to_exercise(1010, true, Mode::kStepByStep) + "right\nwrong\nright\nwrong\nwrong\n",
                    "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(count_text(r, "Sorry."), 3);
  EXPECT_EQ(count_text(r, "Try again: "), 2);
  EXPECT_EQ(count_text(r, "Answer should be: "), 1);
  EXPECT_EQ(count_text(r, "Type in the sum: "), 3);
}

TEST(Tables, MultiplicationTableRunningTotal) {
  struct Case {
    bool keyboard;
    const char* table;  // tokens answering the table question
    const char* total;  // the running total after 12 x T
    int total_x;        // its right edge on the screen
  } cases[] = {{false, "right\n", "36", 446}, {true, "type 12\nkey ENTER\n", "144", 559}};
  for (const auto& c : cases) {
    auto r = e2e::run(nav::to_exercise(1080, c.keyboard, Mode::kFinalAnswer) + c.table + "play right\n" +
                          quit(c.keyboard) + "go\n",
                      c.keyboard ? "--keyboard" : "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.has("\"You got 13 out of 13 correct.\"")) << c.total << r.trace;
    EXPECT_TRUE(has_line(r, "text " + std::to_string(c.total_x) + R"( \d+ 14 sans right bottom ")" + c.total + "\""))
        << c.total;
    EXPECT_EQ(count_text(r, "x"), 1);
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
