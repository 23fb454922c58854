// 2-Digit Division: a look at the generator, for the tests.
#pragma once

namespace lesson {

// One generated problem.
struct DIV2_NUMBERS {
  long A, B, Q;        // divisor (sharers), dividend (amount), quotient
  int SIZE_A, SIZE_B;  // digits of the divisor and of the dividend
};

// Runs the module's generator once (with the shared random generator) and
// reports the problem it made.
DIV2_NUMBERS DIV2_GENERATE();

}  // namespace lesson
