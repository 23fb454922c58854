// Multiplying Larger Decimals: a look at the generator, for the tests.
#pragma once

namespace lesson {

// One generated problem: N1 / DENOM1 times N2 / DENOM2, each factor a
// whole W (0-9) with tenths T and hundredths H (H 0 and DENOM 10 for a
// tenths number); ILLUS when both are tenths numbers.
struct Decmult2Numbers {
  long whole1, t1, h1, denom1, n1;
  long whole2, t2, h2, denom2, n2;
  bool has_illustration;
};

// Runs the module's generator once (with the shared random generator).
Decmult2Numbers decmult2_generate();

// One square of the tenths-by-tenths picture at pen (x, y), its bottom-left
// corner: outlined and cut into tenths both ways, its left `cols` tenths and
// its top `rows` tenths filled in magenta.
void draw_tenths_square(int x, int y, long cols, long rows);

}  // namespace lesson
