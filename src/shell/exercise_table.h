#pragma once

using ExerciseStartup = void (*)();
struct ExerciseEntry {
  int code;
  ExerciseStartup startup;
};
// The start-up routine of an exercise code, or nullptr when it has none.
ExerciseStartup FIND_EXERCISE(int code);
