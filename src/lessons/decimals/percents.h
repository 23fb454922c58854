// Percents: the generator and the expected answers, for the tests.
#pragma once

namespace lesson {

struct PercentNumbers {
  long N;
  int decimal_places;
};
PercentNumbers percents_generate();
// The decimal N with `places` decimals as a percent, as a pupil types it.
double percent_of_decimal(long n, int places);

}  // namespace lesson
