// The table of every topic-menu item (state/exercise_info.h).
#pragma once
#include "state/exercise_info.h"

namespace shell {

// The row of a code (an exercise's own code or one of its sub-items,
// 2051 -> the row of 2050), or nullptr when no menu item has it.
const state::ExerciseInfo* find_exercise(int code);
// The rows of one topic menu (category 1..5), in menu order; *n is set to
// their number.
const state::ExerciseInfo* topic_items(int category, int* n);
// The items that can be run (rows with a start-up routine): how many there
// are and the code of the i-th (0 when i is out of range), for walking every
// registered exercise.
int runnable_exercise_count();
int runnable_exercise_code(int i);

}  // namespace shell
