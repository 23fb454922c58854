// Menus of buttons with the mode switch, the preparation of an exercise's
// screen, and the start-up loop of the exercises that have a sub-menu.
#pragma once
#include <span>

#include "state/exercise_info.h"

namespace ui {
class Button;
}  // namespace ui

namespace kit {

// A heading over a column of a menu's buttons, centred at (x, y).
struct MenuHeading {
  int x, y;
  const char* text;
};
// What a menu screen shows besides its buttons: its title, the headings over
// its columns (none on most menus) and whether the mode switch is shown and
// works there.
struct MenuLook {
  const char* title;
  std::span<const MenuHeading> headings = {};
  bool mode_switch = true;
  bool quit = true;   // Quit/Esc is shown (not on a kiosk's first screens)
};

// The blue menu screen with the title, the headings, the buttons, Quit/Esc
// and (when the look has it) the mode switch.
void show_menu(int n, ui::Button* buttons, const MenuLook& look);
// What a menu offers when some of its items are left out: the code each
// button chooses, and whether Quit/Esc leaves the menu (the main menu of a
// kiosk has no Quit).
struct MenuChoices {
  std::span<const int> codes = {};  // empty: the codes as `level` numbers the buttons
  bool quit = true;
};
// Waits for a choice among the first n buttons and sets exercise_code: level 0 the
// main menu (1000 x item), 1 a topic menu (category x 1000 + 10 x item),
// 2 a sub-menu (exercise_code + item), or choices.codes[i] when given; 0 on Quit/Esc.
// With `mode_switch` the mode switch (A/S or the button) works meanwhile.
void get_menu_choice(int n, ui::Button* buttons, int level, bool mode_switch = true, const MenuChoices& choices = {});
// Pieces of the menu screens, shared with the main menu.
void paint_screen(int color);
void show_mode_switch();
void finish_menu_screen();

// Paints the exercise screen for the item about to run (keypad or dialog
// strip, unless it paints its own) and selects the exercise text style.
void prepare_exercise_screen(const state::ExerciseInfo& item);

// One item of an exercise's own sub-menu.  Its button stands at (150, top),
// 340 x 30.  `run` is one pass of the loop: one problem, or a whole lesson.
struct SubMenuItem {
  const char* label;
  int top;
  void (*run)();
  bool spiral;  // the transition spiral plays before every pass
  bool lesson;  // one pass, then straight back to the sub-menu
};

// The start-up loop of an exercise with a sub-menu.  exercise_code holds the
// exercise's code on entry (2050), or one of its items (2052, when the run
// is launched there: the item runs at once).  At that code the screen is painted blue
// and the sub-menu shown; leaving it sets exercise_code to the topic menu (2000) and
// ends the loop.  A chosen item (2051 ...) paints the work area, shows the
// dialog strip (Step by Step) or the keypad (Final Answer Only) and runs its
// passes while exercise_code holds it, with the cursor hidden in Step by Step; a cleared
// exercise_code, or the end of a lesson, brings the sub-menu back.
void run_submenu_exercise(const char* title, const SubMenuItem* items, int n);
// The label of the sub-menu item running now ("Adding Different Fractions"
// while 2052 runs); nullptr outside a sub-menu's item.
const char* running_submenu_label();

}  // namespace kit
