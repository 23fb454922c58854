// 1- and 2-Digit Multiplication: a look at the generators, for the tests.
#pragma once

namespace lesson {

struct Mult1Numbers {
  int a, b;  // columns and rows of the array, 2 .. 9 each
};

struct Mult2Numbers {
  int a, b;             // multiplicand 10 .. 99, multiplier 10 .. 45, B <= A
  int a_ones, a_tens;   // digits of A
  int b_ones, b_tens;   // digits of B
};

// Each runs its module's generator once (with the shared random generator)
// and reports the problem it made.
Mult1Numbers mult1_generate();
Mult2Numbers mult2_generate();

}  // namespace lesson
