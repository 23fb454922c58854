// Percents: the generator and the expected answers, for the tests.
#pragma once

namespace lesson {

struct PERCENT_NUMBERS {
  long N;
  int PLACES;
};
PERCENT_NUMBERS PERCENTS_GENERATE();
// The decimal N with `places` decimals as a percent, as a pupil types it.
double PERCENT_OF_DECIMAL(long n, int places);

}  // namespace lesson
