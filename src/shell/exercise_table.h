#pragma once

using ExerciseStartup = void (*)();
struct ExerciseEntry {
  int code;
  ExerciseStartup startup;
};
// The start-up routine of an exercise code, or nullptr when it has none.
ExerciseStartup FIND_EXERCISE(int code);
// The rows of the table: how many there are and the code of row i (0 when
// i is out of range), for walking every registered exercise.
int EXERCISE_COUNT();
int EXERCISE_CODE(int i);
