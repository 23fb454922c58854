// Mult and Div by 10s: the generator and the expected answers, for the tests.
#pragma once

namespace lesson {

struct MD10_NUMBERS {
  long N;
  int PLACES;
};
MD10_NUMBERS MD10_GENERATE();
// N with `places` decimals multiplied (divided) by 10^k, as a pupil types it.
double MD10_PRODUCT(long n, int places, int k);
double MD10_QUOTIENT(long n, int places, int k);

}  // namespace lesson
