// 1-Digit Division: the problem it poses, with the amounts the written
// division works with.
#pragma once

namespace lesson {

// One problem and the amounts of its long division.
struct Div1Problem {
  int a;                                 // divisor: people, one bin each
  int b, b_hundreds, b_tens, b_ones;     // dividend and its digits
  int quotient, q_hundreds, q_tens, q_ones;  // quotient and its digits
  int hundreds_left;  // boxes (hundreds) not shared, broken into bars
  int tens_left;      // bars (tens) not shared, broken into single candies
  int ones_left;      // the remainder
  int bin_width, bin_candy_step;  // width of a bin, step between candies in it (pixels)
};

// Draws one problem with the shared random generator.
Div1Problem make_div1_problem();

}  // namespace lesson
