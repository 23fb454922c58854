// The help page: F1, or a click on the "?" button, shows one page about the
// screen in front of the pupil; ESC, F1, a click, ENTER or the space bar
// closes it and the screen is as it was.
#pragma once
#include <string>
#include <vector>

namespace shell {

// Where the shell is, for the screens that the exercise code does not tell
// apart (it is 0 on each of them); kItems: the topic menus and what they run.
enum class HelpPlace { kWelcome, kPupils, kMainMenu, kItems };
void set_help_place(HelpPlace place);

// Installs the page's hooks in the console (once, at start-up).
void install_help();

// The page's lines for the screen in front of the pupil now.
std::vector<std::string> help_lines();

}  // namespace shell
