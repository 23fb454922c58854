// The exercise kit: the sub-menu loop, the menus' looks and the dialog helpers,
// driven in-process by keys.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answer_fixture.h"
#include "services/dialog.h"
#include "services/give_away.h"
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
  EXPECT_TRUE(was_shown(" press '1'."));
}

// The two-try loop: a right reply ends it, a first miss runs the hook
// between the tries, a second the one after the misses.
TEST_F(KeyboardKit, TwoTriesRunTheHooksBetweenAndAfter) {
  const struct {
    std::vector<bool> verdicts;  // of the tries made
    std::string events;
    bool right;
  } cases[] = {{{true}, "T", true}, {{false, true}, "TBT", true}, {{false, false}, "TBTA", false}};
  for (const auto& c : cases) {
    std::string events;
    size_t tries = 0;
    TwoTries question;
    question.right_text = "7";
    question.try_once = [&] {
      events += 'T';
      return c.verdicts.at(tries++);
    };
    question.between_tries = [&] { events += 'B'; };
    question.after_misses = [&] { events += 'A'; };
    EXPECT_EQ(two_tries(question), c.right) << c.events;
    EXPECT_EQ(events, c.events);
  }
  // Without hooks the misses only end the tries.
  TwoTries bare;
  bare.try_once = [] { return false; };
  EXPECT_FALSE(two_tries(bare));
}

// ---- giving away ---------------------------------------------------------------------

// Whether `want` appear in the shown texts in this order (others between).
bool shown_in_order(const std::vector<std::string>& texts, const std::vector<std::string>& want) {
  size_t k = 0;
  for (const auto& t : texts)
    if (k < want.size() && t == want[k]) ++k;
  return k == want.size();
}

TEST_F(KeyboardKit, EnoughToGiveAwayReadsTheReplyAndSaysWhy) {
  step_by_step_mode = true;
  const struct {
    const char* what;
    int have, need;
    YesNoRule rule;
    YesNoLines lines;
    const char* reply;
    bool right;
    std::vector<std::string> texts;
  } cases[] = {
      {"ones", 3, 5, YesNoRule::kWholeWord, YesNoLines::kCapitalsWithoutComma, "y\r ", false,
       {"Do you have enough ones to give away?", "TYPE \"Y\" IF YOU DO", "TYPE \"N\" IF YOU DO NOT: ",
        "Sorry, you only have ", "3", " ones but you need to give ", "5", " away."}},
      {"tenths", 7, 2, YesNoRule::kFirstLetter, YesNoLines::kCapitals, "yes\r", true,
       {"Do you have enough tenths to give away?", "TYPE \"Y\" IF YOU DO,", "CORRECT!"}},
      {"tenths", 7, 2, YesNoRule::kWholeWord, YesNoLines::kCapitals, "yes\r ", false,
       {"Sorry.", "You do have enough tenths."}},
      {"tens", 4, 4, YesNoRule::kWholeWord, YesNoLines::kCapitals, "Y\r", true, {"CORRECT!"}},
  };
  for (const auto& c : cases) {
    drawn.clear();
    keys(c.reply);
    EXPECT_EQ(ask_enough_to_give_away(c.what, c.have, c.need, c.rule, c.lines), c.right) << c.reply;
    EXPECT_TRUE(shown_in_order(shown(), c.texts)) << c.what << " " << c.reply;
    EXPECT_EQ(was_shown("PRESS ANY KEY TO GO ON: "), !c.right) << c.reply;
  }
}

TEST_F(KeyboardKit, EnoughToGiveAwayLeavesTheWrongReplyToTheCaller) {
  step_by_step_mode = true;
  for (const bool enough : {true, false}) {
    for (const bool answer_right : {true, false}) {
      drawn.clear();
      keys((enough == answer_right) ? "y\r" : "n\r");
      if (!answer_right) keys(" ");
      int explained = 0;
      EXPECT_EQ(ask_enough_to_give_away("of those size pieces", enough, YesNoRule::kWholeWord,
                                        YesNoLines::kSentenceCase, [&] { ++explained; }),
                answer_right);
      EXPECT_EQ(explained, answer_right ? 0 : 1);
      EXPECT_TRUE(shown_in_order(shown(), {"Do you have enough of those size pieces to give away?",
                                           "Type \"Y\" if you do,", "Type \"N\" if you do not: "}));
    }
  }
}

TEST_F(KeyboardKit, HowToGetMorePlacesTheWayAmongTheChoices) {
  step_by_step_mode = true;
  keys("2\r");
  EXPECT_TRUE(ask_how_to_get_more("ones", 4, 7, 2, "Break a ten into ones."));
  EXPECT_TRUE(shown_in_order(shown(), {"How do you get more ones?", "(1)  Subtract ", "4", " from ", "7", ".",
                                       "(2)  Break a ten into ones.", "(3)  It can't be done.", "CORRECT!"}));
  drawn.clear();
  keys("2\r ");
  EXPECT_FALSE(ask_how_to_get_more("tenths", 0, 3, 1, "Break a whole into tenths."));
  EXPECT_TRUE(shown_in_order(shown(), {"How do you get more tenths?", "(1)  Break a whole into tenths.",
                                       "(2)  Subtract ", "0", " from ", "3", ".", "(3)  It can't be done.",
                                       "The correct action is", "(1)  Break a whole into tenths."}));
}

TEST_F(KeyboardKit, HowManyLeftAsksForTheRest) {
  step_by_step_mode = true;
  keys("4\r");
  ask_how_many_left("ones", 3, 20, -125, 7 - 3);
  EXPECT_TRUE(shown_in_order(shown(), {"How many ones will you have left after you give", "3", " away: ", "4",
                                       "CORRECT!"}));
}

TEST_F(KeyboardKit, WatchGivingAwayPlaysBetweenTwoKeyPresses) {
  step_by_step_mode = true;
  keys("  ");
  bool played = false;
  watch_giving_away("hundredths", [&] {
    played = true;
    EXPECT_TRUE(was_shown("Watch as your hundredths are given away."));
    EXPECT_FALSE(was_shown("The hundredths you have left are in red."));
  });
  EXPECT_TRUE(played);
  EXPECT_TRUE(was_shown("The hundredths you have left are in red."));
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

namespace {

std::vector<CountedAnswer> heard;

TEST_F(KeyboardKit, CountedAnswersAreToldWithTheirProblemAndTime) {
  add_counted_answer_listener([](const CountedAnswer& a) { heard.push_back(a); });
  const auto is_twelve = [](const std::string& t) { return t == "12"; };
  record_problem("7 + 5");
  keys("12\r");
  judge_counted_answer("12", is_twelve, 0.5f, 0);
  record_problem("9 + 3");
  keys("13\r");
  judge_counted_answer("12", is_twelve, 0.5f, 0);
  exercise_code = 0;  // a pupil who left is not counted, and nobody hears of it
  keys("\x1b");
  judge_counted_answer("12", is_twelve, 0.5f, 0);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].exercise_code, 1010);
  EXPECT_EQ(heard[0].problem, "7 + 5");
  EXPECT_EQ(heard[0].answer, "12");
  EXPECT_TRUE(heard[0].right);
  EXPECT_EQ(heard[1].problem, "9 + 3");
  EXPECT_EQ(heard[1].answer, "13");
  EXPECT_EQ(heard[1].right_answer, "12");
  EXPECT_FALSE(heard[1].right);
  // The settling pause lies between the problem and the verdict.
  EXPECT_GE(heard[1].seconds, 0.5);
  EXPECT_EQ(problems_done, 2);
}

}  // namespace
