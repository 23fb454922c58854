// 2-Digit Division: a look at the generator, for the tests.
#pragma once

namespace lesson {

// One generated problem.
struct Div2Numbers {
  long A, B, Q;        // divisor (sharers), dividend (amount), quotient
  int SIZE_A, SIZE_B;  // digits of the divisor and of the dividend
};

// Runs the module's generator once (with the shared random generator) and
// reports the problem it made.
Div2Numbers div2_generate();

}  // namespace lesson
