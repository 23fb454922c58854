// The main menu and the topic menus, driven through the scripted headless mode.
#include <algorithm>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "shell/exercise_table.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace shell;

namespace {

const char* kWelcomeKeys = "key SPACE\nkey SPACE\n";
const char* kWelcomeClicks = "click 320 326\nclick 320 326\n";

int count_text(const e2e::Run& r, const std::string& text) {
  auto t = r.texts();
  return static_cast<int>(std::count(t.begin(), t.end(), text));
}

TEST(Menus, KeyboardTabEnterAndEscBack) {
  auto r = e2e::run(std::string(kWelcomeKeys) +
                        "key TAB\nkey TAB\nkey ENTER\n"
                        "key ESC\n"   // topic menu -> main menu
                        "key ESC\n",  // main menu -> end
                    "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has("input key ESC EX=3000")) << r.trace;
  EXPECT_TRUE(r.has("\"Decimals and Percents\""));
  EXPECT_EQ(count_text(r, "Numbrook"), 3);  // welcome page, then the main menu twice
  EXPECT_EQ(r.lines.back(), "end 0");
}

TEST(Menus, KeyboardHintsAndUnknownKeyBeep) {
  auto r = e2e::run(std::string(kWelcomeKeys) + "key x\nkey LEFT\nkey ESC\n", "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has("\"Use TAB or the SPACEBAR to highlight a topic and press ENTER.\""));
  EXPECT_TRUE(r.has("\"Press A or S to switch between Final Answer Only and Step by Step modes.\""));
  auto beeps = std::count(r.lines.begin(), r.lines.end(), "tone 200 300");
  EXPECT_EQ(beeps, 2);  // the letter and the arrow key
}

TEST(Menus, TabWrapsFromTheLastItemToTheFirst) {
  // Five TABs on the main menu come back to WHOLES.
  auto r = e2e::run(std::string(kWelcomeKeys) + "type \t\t\t\t\t\nkey ENTER\nkey ESC\nkey ESC\n", "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has("\"Whole Numbers\""));
}

TEST(Menus, ArrowsAndShiftTabMoveTheHighlightBothWays) {
  // From WHOLES: Up and Shift+Tab go back (wrapping to the last item), Down
  // goes forward as TAB does; none of them beeps.
  const struct {
    const char* keys;
    int ex;
  } cases[] = {{"key UP\n", 5000},           {"key SHIFT+TAB\n", 5000},     {"key DOWN\nkey DOWN\n", 3000},
               {"key TAB\nkey UP\n", 1000}, {"key DOWN\nkey SHIFT+TAB\nkey SHIFT+TAB\n", 5000}};
  for (const auto& c : cases) {
    auto r = e2e::run(std::string(kWelcomeKeys) + c.keys + "key ENTER\nkey ESC\nkey ESC\n", "--keyboard");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.has("input key ESC EX=" + std::to_string(c.ex))) << c.keys;
    EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), "tone 200 300"), 0) << c.keys;
  }
}

TEST(Menus, ModeSwitchByKeys) {
  // `drawn`: how often the switch is drawn (once with the menu, once more
  // per actual change; a key for the mode already set only clicks).
  struct Case {
    const char* keys;
    int instruction_mode, drawn;
  } cases[] = {{"key s\n", 1, 2}, {"key S\nkey a\n", 0, 3}, {"key i\n", 1, 2},
               {"key a\n", 0, 1}, {"key s\nkey s\n", 1, 2}};
  for (const auto& c : cases) {
    auto r = e2e::run(std::string(kWelcomeKeys) + c.keys + "key ESC\n", "--keyboard");
    EXPECT_EQ(r.status, 0);
    std::string want = "INSTRUCTION=" + std::to_string(c.instruction_mode);
    EXPECT_NE(r.last_input().find(want), std::string::npos) << c.keys << r.last_input();
    EXPECT_EQ(count_text(r, "Final Answer Only"), c.drawn) << c.keys;
  }
}

TEST(Menus, SwampMenuHasNoModeSwitch) {
  // Four TABs reach the game; A and S there neither beep nor switch.
  auto r = e2e::run(std::string(kWelcomeKeys) + "type \t\t\t\t\nkey ENTER\nkey s\nkey a\nkey ESC\nkey ESC\n",
                    "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has("\"Wholes\""));
  EXPECT_TRUE(r.has("\"Decimals\""));
  EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), "tone 200 300"), 0);
  EXPECT_NE(r.last_input().find("INSTRUCTION=0"), std::string::npos);
}

TEST(Menus, MousePressOnOneItemReleaseOnAnother) {
  // Press on WHOLES, drag and release on FRACTIONS.
  auto r = e2e::run(std::string(kWelcomeClicks) +
                    "press 320 100\nmove 320 120\nmove 320 140\nrelease 320 140\n"
                    "click 560 320\n"    // Quit on the fractions menu
                    "click 560 320\n");  // Quit on the main menu
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has("\"Fractions\""));
  EXPECT_FALSE(r.has("\"Whole Numbers\""));
  EXPECT_TRUE(r.has("input click 560 320 EX=2000"));
}

TEST(Menus, MouseModeSwitchAndSubMenuQuitReturnsToItsMenu) {
  // Step by Step by clicking the right half of the switch; then Addition on
  // the fractions menu opens its own sub-menu, whose Quit shows the fractions
  // menu again, in the mode chosen.
  configure_buttons();  // positions only
  const std::string item_click = nav::click_on(fractions_menu_buttons[4]);
  auto r = e2e::run(std::string(kWelcomeClicks) + "click 400 319\n" + nav::click_on(main_menu_buttons[1]) + item_click +
                    "click 560 320\nclick 560 320\nclick 560 320\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has("input " + item_click.substr(0, item_click.size() - 1) + " EX=2000 INSTRUCTION=1")) << r.trace;
  EXPECT_TRUE(r.has("input click 560 320 EX=2050 INSTRUCTION=1")) << r.trace;
  EXPECT_TRUE(r.has("input click 560 320 EX=2000 INSTRUCTION=1")) << r.trace;
  EXPECT_EQ(count_text(r, "Adding Fractions"), 1);
  EXPECT_EQ(count_text(r, "Fractions"), 2);
}

TEST(Menus, WelcomePagesNeedTheirOwnKey) {
  // Without a mouse only the space bar continues: ENTER is refused.
  auto r = e2e::run("key ENTER\nkey SPACE\nkey SPACE\nkey ESC\n", "--keyboard");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has("\"Press Spacebar to Continue\""));
  EXPECT_EQ(std::count(r.lines.begin(), r.lines.end(), "tone 200 300"), 1);
  auto m = e2e::run("click 320 326\nclick 320 326\nclick 560 320\n");
  EXPECT_TRUE(m.has("\"Continue\""));
  EXPECT_EQ(m.status, 0);
}

}  // namespace
