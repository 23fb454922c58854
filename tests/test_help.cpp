// The help page, driven through the scripted headless mode: F1 (or the "?"
// button) shows the page for the screen in front of the pupil, its closing
// key or click takes it away, and the screen and the run are as they were.
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"

namespace {

// The trace without the lines of the help page (from the token that opened
// it to the one that closed it) and without the screenshots' input lines.
std::vector<std::string> without_help(const std::vector<std::string>& lines, const std::string& opening,
                                      const std::string& closing) {
  std::vector<std::string> out;
  bool open = false;
  for (const std::string& l : lines) {
    if (l.rfind("input shot ", 0) == 0) continue;
    if (open) {
      open = l.rfind("input " + closing + " ", 0) != 0;
    } else if (l.rfind("input " + opening + " ", 0) == 0) {
      open = true;
    } else {
      out.push_back(l);
    }
  }
  return out;
}

struct HelpCase {
  const char* name;
  bool keyboard;
  nav::Mode mode;
  int code;               // 0: the main menu
  const char* opening;    // the token that opens the page
  const char* closing;    // the token that closes it
  const char* title;      // the page's first line
  const char* keys_line;  // a line about the keys and clicks of that screen
  const char* tail;       // what the run does after the page is closed
};

const HelpCase kCases[] = {
    {"MainMenu", false, nav::Mode::kFinalAnswer, 0, "key F1", "key ESC", "Help: the main menu",
     "Click a topic to see its exercises.", "key ESC\n"},
    {"MainMenuByItsButton", false, nav::Mode::kFinalAnswer, 0, "click 629 9", "click 320 175",
     "Help: the main menu", "Quit leaves Numbrook.", "key ESC\n"},
    {"MainMenuByKeys", true, nav::Mode::kFinalAnswer, 0, "key F1", "key F1", "Help: the main menu",
     "A or S switches the mode.", "key TAB\nkey ENTER\n"},
    {"FinalAnswerKeypad", false, nav::Mode::kFinalAnswer, 1010, "key F1", "click 320 175",
     "Help: Final Answer Only", "Click the keypad's keys to make your answer, then Enter.", "right\n"},
    {"StepByStepReply", true, nav::Mode::kStepByStep, 1010, "key F1", "key ENTER", "Help: Step by Step",
     "Type your reply at the bottom and press ENTER.", "right\n"},
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class Help : public ::testing::TestWithParam<HelpCase> {};

TEST_P(Help, F1ShowsThePageOfTheScreenAndClosingPutsTheScreenBack) {
  const HelpCase& c = GetParam();
  configure_buttons();
  const std::string to_screen =
      c.code == 0 ? (c.keyboard ? "key SPACE\nkey SPACE\n" : "click 320 326\nclick 320 326\n")
                  : nav::to_exercise(c.code, c.keyboard, c.mode);
  const std::string before = e2e::temp_path(".png"), shown = e2e::temp_path(".png"),
                    after = e2e::temp_path(".png");
  const std::string args = std::string(c.keyboard ? "--keyboard " : "") + "--seed 11";
  const e2e::Run with_help = e2e::run(to_screen + "shot " + before + "\n" + c.opening + "\nshot " + shown +
                                          "\n" + c.closing + "\nshot " + after + "\n" + c.tail,
                                      args);
  const e2e::Run plain = e2e::run(to_screen + c.tail, args);
  ASSERT_EQ(with_help.status, 0) << with_help.err;
  ASSERT_EQ(plain.status, 0) << plain.err;

  // The page is drawn after the opening token, with the screen's own lines.
  const auto opened = std::find_if(with_help.lines.begin(), with_help.lines.end(), [&](const std::string& l) {
    return l.rfind(std::string("input ") + c.opening + " ", 0) == 0;
  });
  ASSERT_NE(opened, with_help.lines.end());
  e2e::Run after_opening;
  after_opening.lines.assign(opened, with_help.lines.end());
  EXPECT_TRUE(after_opening.has_text(c.title)) << c.title;
  EXPECT_TRUE(after_opening.has_text(c.keys_line)) << c.keys_line;
  EXPECT_TRUE(after_opening.has_text("Final Answer Only: you give only the answer, and it is scored."));

  // Closed, the screen is the one before, pixel for pixel; open, it was not.
  const e2e::Picture b = e2e::read_picture(before), s = e2e::read_picture(shown), a = e2e::read_picture(after);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(a.rgb, b.rgb);
  EXPECT_NE(s.rgb, b.rgb);

  // And the run goes on as the same run without the page does.
  EXPECT_EQ(without_help(with_help.lines, c.opening, c.closing), without_help(plain.lines, "-", "-"));
  for (const std::string& p : {before, shown, after}) std::remove(p.c_str());
}

INSTANTIATE_TEST_SUITE_P(Screens, Help, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

}  // namespace
