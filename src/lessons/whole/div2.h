// 2-Digit Division: the problem it poses.
#pragma once

namespace lesson {

// One problem.
struct Div2Problem {
  long a, b, quotient;               // divisor (sharers), dividend (amount), quotient
  int a_digit_count, b_digit_count;  // digits of the divisor and of the dividend
};

// Draws one problem with the shared random generator.
Div2Problem make_div2_problem();

}  // namespace lesson
