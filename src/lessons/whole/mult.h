// 1- and 2-Digit Multiplication: the problems they pose.
#pragma once

namespace lesson {

// 1-Digit Multiplication: an array of counters, A columns by B rows.
struct Mult1Problem {
  int a, b;  // columns and rows of the array, 2 .. 9 each
  int product;
};

// 2-Digit Multiplication: B rows of A items each.
struct Mult2Problem {
  int a, b;             // multiplicand 10 .. 99, multiplier 10 .. 45, B <= A
  int a_ones, a_tens;   // digits of A
  int b_ones, b_tens;   // digits of B
  int product;
};

// Each draws one problem of its exercise with the shared random generator.
Mult1Problem make_mult1_problem();
Mult2Problem make_mult2_problem();

}  // namespace lesson
