// 1- and 2-Digit Multiplication: a look at the generators, for the tests.
#pragma once

namespace lesson {

struct MULT1_NUMBERS {
  int A, B;  // columns and rows of the array, 2 .. 9 each
};

struct MULT2_NUMBERS {
  int A, B;             // multiplicand 10 .. 99, multiplier 10 .. 45, B <= A
  int A_ONES, A_TENS;   // digits of A
  int B_ONES, B_TENS;   // digits of B
};

// Each runs its module's generator once (with the shared random generator)
// and reports the problem it made.
MULT1_NUMBERS MULT1_GENERATE();
MULT2_NUMBERS MULT2_GENERATE();

}  // namespace lesson
