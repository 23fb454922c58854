// 1-Digit Division: a look at the generator and at the amounts the written
// division works with, for the tests.
#pragma once

namespace lesson {

// One generated problem and the amounts of its long division.
struct Div1Numbers {
  int a;                           // divisor: people, one bin each
  int b, b_hundreds, b_tens, b_ones;      // dividend and its digits
  int Q, q_hundreds, q_tens, q_ones;      // quotient and its digits
  int hundreds_left;                      // boxes (hundreds) not shared, broken into bars
  int tens_left;                   // bars (tens) not shared, broken into single candies
  int ones_left;                   // the remainder
  int bin_width, bin_candy_step;                // width of a bin, step between candies in it (pixels)
};

// Runs the module's generator once (with the shared random generator) and
// reports the problem it made.
Div1Numbers div1_generate();

}  // namespace lesson
