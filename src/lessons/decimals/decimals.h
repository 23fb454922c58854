// Decimals: the size strip and the lessons' comment step shared with the
// other decimal lessons, and the exercise's problem as its generator makes
// it and the expected answer, for the exercise and its tests.
#pragma once
#include <initializer_list>

namespace lesson {

// The strip of place sizes above a problem: a whole, a tenth, a hundredth,
// a thousandth and a ten-thousandth with their decimals.
void show_size_strip();
// A comment of a lesson, in Step by Step only: a pause of `pause_s` seconds
// (none when 0), the lines typed into the dialog and the wait for a key.
void say_and_wait(std::initializer_list<const char*> lines, float pause_s = 0);

// One problem of the exercise: W N/D with D = 10^PLACE_COUNT, written as a
// decimal (`to_decimal`) or the decimal written as that fraction.
struct DecimalsProblem {
  bool to_decimal;
  long place_count, d, n, w;
};
// Draws one problem with the shared random generator.
DecimalsProblem make_decimals_problem();
// The value of W + N / D as a pupil types it.
double decimals_value(long w, long n, long d);

}  // namespace lesson
