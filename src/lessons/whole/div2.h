// 2-Digit Division: a look at the generator, for the tests.
#pragma once

namespace lesson {

// One generated problem.
struct Div2Numbers {
  long a, b, Q;        // divisor (sharers), dividend (amount), quotient
  int a_digit_count, b_digit_count;  // digits of the divisor and of the dividend
};

// Runs the module's generator once (with the shared random generator) and
// reports the problem it made.
Div2Numbers div2_generate();

}  // namespace lesson
