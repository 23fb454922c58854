// Multiplying Simple Decimals: a look at the generator, for the tests.
#pragma once

namespace lesson {

// One generated problem: NUM1 / DENOM1 times NUM2 / DENOM2 (denominators
// 10 or 100), with the tenths and hundredths digits of both factors.
struct Decmult1Numbers {
  long t1, h1, num1, denom1;
  long t2, h2, num2, denom2;
};

// Runs the module's generator once (with the shared random generator).
Decmult1Numbers decmult1_generate();

}  // namespace lesson
