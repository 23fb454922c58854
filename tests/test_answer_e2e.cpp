// Answer entry and the exercise flow in the running program: the addition
// tables (13-key keypad) worked by keyboard, by the mouse keypad and Step by
// Step, with the echo, the refusals, the judging and the score screen.
#include <algorithm>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace shell;

namespace {

const char* kToneBeep = "tone 200 300";

int count_line(const e2e::Run& r, const std::string& line) {
  return static_cast<int>(std::count(r.lines.begin(), r.lines.end(), line));
}

// The texts drawn in `color`, in order, from the first line that starts with
// `from` on.
std::vector<std::string> texts_in(const e2e::Run& r, int color, const std::string& from = "") {
  std::vector<std::string> out;
  const std::string mark = " " + std::to_string(color) + " ";
  bool started = from.empty();
  for (const auto& l : r.lines) {
    started = started || l.rfind(from, 0) == 0;
    if (!started || l.rfind("text ", 0) != 0) continue;
    // "text X Y COLOR FONT H V "TEXT"": the colour is the fourth word.
    size_t p = 0;
    for (int i = 0; i < 3; ++i) p = l.find(' ', p + 1);
    const size_t q = l.find(' ', p + 1);
    if (l.substr(p, q - p + 1) != mark) continue;
    const size_t t = l.find('"');
    out.push_back(l.substr(t + 1, l.size() - t - 2));
  }
  return out;
}

// From the start to the first sum of the addition tables (the table itself
// is chosen with the announced answer).
std::string to_first_sum(bool keyboard, nav::Mode mode) { return nav::to_exercise(1010, keyboard, mode) + "right\n"; }

TEST(AnswerE2E, KeyboardEchoRefusalsAndJudging) {
  // On the whole-number keypad ".", " " and "/" are refused; "C" clears; an
  // empty answer is no number, so wrong (the seed makes the first sum 3 + 0).
  auto r = e2e::run(to_first_sum(true, nav::Mode::kFinalAnswer) +
                        "type 1.2 /C4\n"
                        "key c\n"
                        "key ENTER\n"  // judged 0: wrong
                        "right\n"
                        "key ESC\n"  // leave at the third sum
                        "go\n"       // the score screen's continue
                        "key ESC\nkey ESC\n",
                    "--keyboard --seed 3");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(r.has("wait answer \"3\"")) << r.trace;
  EXPECT_EQ(count_line(r, kToneBeep), 3);
  const auto echo = texts_in(r, kYellow, "input type");
  ASSERT_GE(echo.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(echo.begin(), echo.begin() + 3), (std::vector<std::string>{"1", "12", "4"}));
  EXPECT_EQ(texts_in(r, kLightMagenta), std::vector<std::string>(3, "3")) << "the right value blinks in light magenta";
  EXPECT_TRUE(r.has("\"CORRECT!\""));
  EXPECT_TRUE(r.has("\"You got 1 out of 2 correct.\""));
  EXPECT_TRUE(r.has("\"50\""));
  EXPECT_TRUE(r.has("\"Press Spacebar to Continue\""));
  EXPECT_TRUE(r.has("input key ESC EX=1000 INSTRUCTION=0 NO_CORRECT=0 NO_PROBS=0")) << "back in the topic menu";
}

TEST(AnswerE2E, MouseKeypadAndQuit) {
  configure_buttons();
  const std::string quit = nav::click_on(keypad_buttons[12]);
  auto r = e2e::run(to_first_sum(false, nav::Mode::kFinalAnswer) + "right\nwrong\nright\n" + quit + "go\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has("NO_CORRECT=2 NO_PROBS=3")) << r.trace;
  EXPECT_TRUE(r.has("\"You got 2 out of 3 correct.\""));
  EXPECT_TRUE(r.has("\"67\""));
  EXPECT_TRUE(r.has("\"Continue\""));
  EXPECT_TRUE(r.has("\"Whole Numbers\""));
  EXPECT_EQ(r.lines.back(), "end 0");
}

TEST(AnswerE2E, QuitAtTheFirstAnswerShowsNoScore) {
  auto r = e2e::run(to_first_sum(true, nav::Mode::kFinalAnswer) + "key ESC\nkey ESC\nkey ESC\n", "--keyboard");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(r.has("You got"));
  EXPECT_TRUE(r.has("input key ESC EX=1000 INSTRUCTION=0 NO_CORRECT=0 NO_PROBS=0"));
}

TEST(AnswerE2E, StepByStepSecondTryAndTheRightAnswer) {
  auto r = e2e::run(to_first_sum(true, nav::Mode::kStepByStep) + "wrong\nright\nwrong\nwrong\n", "--keyboard --seed 3");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto dialog = texts_in(r, kBlack);
  auto at = [&](const std::string& t) { return std::find(dialog.begin(), dialog.end(), t) - dialog.begin(); };
  EXPECT_LT(at("Sorry."), at("Try again: "));
  EXPECT_LT(at("Try again: "), at("Answer should be: "));
  EXPECT_LT(at("Answer should be: "), static_cast<long>(dialog.size()));
  EXPECT_TRUE(r.has("triplex center center \"CORRECT!\""));
  EXPECT_EQ(count_line(r, "wait answer \"3\""), 3) << "the table, then the sum twice";
  EXPECT_TRUE(r.has("NO_CORRECT=0 NO_PROBS=0"));
  EXPECT_FALSE(r.has("NO_PROBS=1"));
}

TEST(AnswerE2E, AHeldKeyFillsTheKeyBufferOnly) {
  // 60 digits at once into a 10-digit answer: the key buffer keeps 15 of
  // them, so 5 are refused with a beep, and the ESC after them is read at once.
  auto r = e2e::run(to_first_sum(true, nav::Mode::kFinalAnswer) + "type " + std::string(60, '7') +
                        "\nkey ESC\nkey ESC\nkey ESC\n",
                    "--keyboard --seed 3");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(count_line(r, kToneBeep), 5);
  EXPECT_TRUE(r.has("input key ESC EX=1010")) << r.trace;
  EXPECT_EQ(r.last_input().rfind("input key ESC EX=0", 0), 0u) << r.last_input();
}

TEST(AnswerE2E, KeysTypedAtAMouseMenuAreNotReplayedLater) {
  // With a mouse, "777" and ENTER typed at the main menu are dropped: the
  // Step by Step question of the tables reads only what is typed there.
  configure_buttons();
  const std::string to_tables = nav::to_exercise(1010, false, nav::Mode::kStepByStep);
  const size_t menu = to_tables.find(nav::click_on(main_menu_buttons[0]));
  ASSERT_NE(menu, std::string::npos);
  const std::string script = to_tables.substr(0, menu) + "type 777\nkey ENTER\n" + to_tables.substr(menu) +
                             "type 2\nkey ENTER\n";
  auto r = e2e::run(script, "--seed 3");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(r.has("\"777\"")) << r.trace;
  EXPECT_FALSE(r.has("\"7\"")) << "not echoed into the answer";
  EXPECT_FALSE(r.has("You need to type in a number"));
  EXPECT_TRUE(r.has("\"2\"")) << "the table typed at the question is the one taken";
}

TEST(AnswerE2E, StepByStepLettersAreNoNumber) {
  // Table 0, so the first sum is 0 + 0: "abc" twice is wrong both times and
  // taken off the picture, never CORRECT!.
  auto r = e2e::run(nav::to_exercise(1010, true, nav::Mode::kStepByStep) +
                        "type 0\nkey ENTER\ntype abc\nkey ENTER\ntype abc\nkey ENTER\n",
                    "--keyboard --seed 3");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(r.has("wait answer \"0\"")) << r.trace;
  EXPECT_FALSE(r.has("\"CORRECT!\""));
  const auto dialog = texts_in(r, kBlack);
  EXPECT_NE(std::find(dialog.begin(), dialog.end(), "Try again: "), dialog.end());
  EXPECT_NE(std::find(dialog.begin(), dialog.end(), "Answer should be: "), dialog.end());
  EXPECT_EQ(count_line(r, "wait answer \"0\""), 2);
  const auto erased = texts_in(r, kLightBlue, "input type abc");
  EXPECT_EQ(std::count(erased.begin(), erased.end(), "abc"), 2) << "each reply is erased from the picture";
}

}  // namespace
