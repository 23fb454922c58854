// Decimals: the size strip shared with the other decimal lessons, and the
// generator and expected answer, for the tests.
#pragma once

namespace lesson {

// The strip of place sizes above a problem: a whole, a tenth, a hundredth,
// a thousandth and a ten-thousandth with their decimals.
void show_size_strip();

struct DecimalNumbers {
  long place_count, d, N, w;
};
DecimalNumbers decimals_generate();
// The value of W + N / D as a pupil types it.
double decimals_value(long w, long n, long d);

}  // namespace lesson
