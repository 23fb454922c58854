// Multiplying Larger Decimals: a look at the generator, for the tests.
#pragma once

namespace lesson {

// One generated problem: N1 / DENOM1 times N2 / DENOM2, each factor a
// whole W (0-9) with tenths T and hundredths H (H 0 and DENOM 10 for a
// tenths number); ILLUS when both are tenths numbers.
struct DECMULT2_NUMBERS {
  long W1, T1, H1, DENOM1, N1;
  long W2, T2, H2, DENOM2, N2;
  bool ILLUS;
};

// Runs the module's generator once (with the shared random generator).
DECMULT2_NUMBERS DECMULT2_GENERATE();

// One square of the tenths-by-tenths picture at pen (x, y), its bottom-left
// corner: outlined and cut into tenths both ways, its left `cols` tenths and
// its top `rows` tenths filled in magenta.
void DECMULT2_SQUARE(int x, int y, long cols, long rows);

}  // namespace lesson
