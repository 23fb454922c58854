// Percents: the conversion's problem as its generator makes it, and the
// expected answers, for the exercise and its tests.
#pragma once

namespace lesson {

// One problem: the decimal N with DECIMAL_PLACES places, converted to a
// percent or (`to_decimal`) written as a percent and converted back.
struct PercentsProblem {
  bool to_decimal;
  long n;
  int decimal_places;
  double number_value;  // the decimal's value
};
// Draws one problem with the shared random generator.
PercentsProblem make_percents_problem();
// The decimal N with `places` decimals as a percent, as a pupil types it.
double percent_of_decimal(long n, int places);

}  // namespace lesson
