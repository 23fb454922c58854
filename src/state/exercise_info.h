// One row per menu item: its code, its label and place on the topic menu, the
// start-up routine that runs it, whether it paints its own screen and how
// many items its sub-menu has.  The table itself is the shell's dispatch
// (shell/exercise_table.cpp); the menus, the dispatch and the exercise-screen
// preparation all read these rows.
#pragma once

namespace state {

using ExerciseStartup = void (*)();

struct ExerciseInfo {
  int code;                 // category x 1000 + 10 x item
  const char* label;        // the topic menu's button text
  int left, top;            // the button's place on the topic menu
  ExerciseStartup startup;  // nullptr: the item brings its menu back
  bool own_screen;          // paints its own screen (sub-menus, the board game)
  int sub_items;            // the items of its sub-menu (2051 ...); 0: it has none
};

}  // namespace state
