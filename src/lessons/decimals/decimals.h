// Decimals: the size strip shared with the other decimal lessons, and the
// generator and expected answer, for the tests.
#pragma once

namespace lesson {

// The strip of place sizes above a problem: a whole, a tenth, a hundredth,
// a thousandth and a ten-thousandth with their decimals.
void SHOW_SIZES();

struct DECIMAL_NUMBERS {
  long SZDEC, d, N, w;
};
DECIMAL_NUMBERS DECIMALS_GENERATE();
// The value of W + N / D as a pupil types it.
double DECIMALS_VALUE(long w, long n, long d);

}  // namespace lesson
