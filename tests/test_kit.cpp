// The exercise kit: the sub-menu loop, the menus' looks and the dialog helpers,
// driven in-process by keys.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answer_fixture.h"
#include "services/dialog.h"
#include "services/menu.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace shell;

namespace {

using namespace answer_fixture;

class KeyboardKit : public Services {
 protected:
  void SetUp() override {
    start(false);
    comment_window.init(3, 5, 3);
  }
};

std::vector<int> passes;

const SubMenuItem kItems[] = {
    {"A Lesson", 110, [] { passes.push_back(exercise_code); }, true, true},
    {"Problems", 160,
     [] {
       passes.push_back(exercise_code);
       if (passes.size() % 3 == 0) exercise_code = 0;  // the pupil leaves after two problems
     },
     false, false},
};

TEST_F(KeyboardKit, SubMenuLoopRunsItemsAndComesBack) {
  passes.clear();
  exercise_code = 2050;
  // The lesson (ENTER on the first item), then the problems (TAB, ENTER) until
  // the pupil leaves, then Esc on the sub-menu.
  keys("\r\t\r\x1b");
  run_submenu_exercise("Test Menu", kItems, 2);
  EXPECT_EQ(passes, (std::vector<int>{2051, 2052, 2052}));
  EXPECT_EQ(exercise_code, 2000);
  EXPECT_TRUE(was_shown("Test Menu"));
  EXPECT_TRUE(was_shown("Problems"));
}

TEST_F(KeyboardKit, SubMenuKeepsTheModeChosenThere) {
  passes.clear();
  exercise_code = 3010;
  keys("s\t\r\x1b");  // Step by Step, then the problems
  run_submenu_exercise("Test Menu", kItems, 2);
  EXPECT_TRUE(step_by_step_mode);
  EXPECT_EQ(passes.front(), 3012);
  EXPECT_EQ(exercise_code, 3000);
}

TEST_F(KeyboardKit, NumberedChoiceJudgesTheLeadingNumber) {
  step_by_step_mode = true;
  const struct {
    const char* reply;
    bool right;
  } cases[] = {{"2\r", true}, {" 2)\r", true}, {"3\r", false}, {"two\r", false}};
  for (const auto& c : cases) {
    drawn.clear();
    keys(c.reply);
    if (!c.right) keys(" ");  // the key press after the correct action
    EXPECT_EQ(ask_numbered_choice(2, "(2)  Borrow."), c.right) << c.reply;
    EXPECT_EQ(was_shown("The correct action is"), !c.right) << c.reply;
  }
}

TEST_F(KeyboardKit, YesNoRulesDifferOnWholeWords) {
  step_by_step_mode = true;
  const struct {
    const char* reply;
    YesNoRule rule;
    bool right;
  } cases[] = {{"y\r", YesNoRule::kWholeWord, true},          {"Y\r", YesNoRule::kWholeWord, true},
               {"yes\r", YesNoRule::kWholeWord, false},       {"yes\r", YesNoRule::kFirstLetter, true},
               {"Yeah sure\r", YesNoRule::kFirstLetter, true}, {"n\r", YesNoRule::kFirstLetter, false},
               {"\r", YesNoRule::kWholeWord, false}};
  for (const auto& c : cases) {
    keys(c.reply);
    EXPECT_EQ(ask_yes_no(true, c.rule), c.right) << c.reply;
  }
}

TEST_F(KeyboardKit, PlayersDialogNamesAndFallbacks) {
  std::string name1, name2;
  static const char* const kIntroLines[] = {"This is a game for 2 players."};
  keys("2Ann Lee\r\r");
  EXPECT_EQ(players_dialog(kIntroLines, 1, "create the problems,", 225, name1, name2), 2);
  EXPECT_EQ(name1, "Ann");
  EXPECT_EQ(name2, "Player 2");
  keys("1Bo\r");
  EXPECT_EQ(players_dialog(kIntroLines, 1, "be the 1st player,", 220, name1, name2), 1);
  EXPECT_EQ(name1, "Player 1");
  EXPECT_EQ(name2, "Bo");
  EXPECT_TRUE(was_shown("press '1'."));
}

}  // namespace

namespace {
// Where the texts of a numbered choice were drawn, screen y.
std::vector<std::pair<std::string, int>> texts_at;
}  // namespace

TEST_F(KeyboardKit, NumberedChoiceIsAskedInTheWindowGivenWithItsPause) {
  step_by_step_mode = true;
  gfx::set_text_hook([](int, int y, int, int, int, int, const char* text) {
    if (*text) texts_at.emplace_back(text, y);
  });
  const struct {
    Textwin* win;
    const char* prompt;
  } cases[] = {{&dialog_window, kChoicePrompt}, {&comment_window, kChoicePrompt},
               {&dialog_window, "TYPE YOUR CHOICE HERE: "}};
  for (const auto& c : cases) {
    int64_t elapsed[2] = {};
    const float pauses[2] = {0, 0.5f};
    for (int i = 0; i < 2; ++i) {
      c.win->display();
      texts_at.clear();
      keys(" 3)\r");
      const int64_t before = clock_us;
      EXPECT_EQ(read_choice_number(3, *c.win, pauses[i], c.prompt), 3);
      elapsed[i] = clock_us - before;
      ASSERT_FALSE(texts_at.empty());
      EXPECT_EQ(texts_at.front().first, c.prompt);
      EXPECT_GE(texts_at.front().second, c.win->top_edge);
      EXPECT_LE(texts_at.front().second, c.win->bottom_edge);
    }
    EXPECT_EQ(elapsed[1] - elapsed[0], 500000) << c.prompt;
  }
}

TEST_F(KeyboardKit, MenuLookGivesTheHeadingsAndTheModeSwitch) {
  const MenuHeading headings[] = {{120, 82, "Left Column"}, {320, 82, "Right Column"}};
  for (const bool mode_switch : {true, false}) {
    step_by_step_mode = false;
    exercise_code = 2050;
    for (int i = 0; i < 2; ++i) choice_buttons[i].init(SCREEN, 150, kItems[i].top, 340, 30, kItems[i].label, 8, 7, 15);
    drawn.clear();
    show_menu(2, choice_buttons, {"Test Menu", headings, mode_switch});
    EXPECT_TRUE(was_drawn("Left Column", kLightMagenta));
    EXPECT_TRUE(was_drawn("Right Column", kLightMagenta));
    EXPECT_EQ(was_shown("Final Answer Only"), mode_switch);
    keys("s\r");  // Step by Step, then the first item
    get_menu_choice(2, choice_buttons, 2, mode_switch);
    EXPECT_EQ(step_by_step_mode, mode_switch);
    EXPECT_EQ(exercise_code, 2051);
  }
}
