// Multiplying Simple Decimals: a look at the generator, for the tests.
#pragma once

namespace lesson {

// One generated problem: NUM1 / DENOM1 times NUM2 / DENOM2 (denominators
// 10 or 100), with the tenths and hundredths digits of both factors.
struct DECMULT1_NUMBERS {
  long T1, H1, NUM1, DENOM1;
  long T2, H2, NUM2, DENOM2;
};

// Runs the module's generator once (with the shared random generator).
DECMULT1_NUMBERS DECMULT1_GENERATE();

}  // namespace lesson
