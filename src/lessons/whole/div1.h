// 1-Digit Division: a look at the generator and at the amounts the written
// division works with, for the tests.
#pragma once

namespace lesson {

// One generated problem and the amounts of its long division.
struct DIV1_NUMBERS {
  int A;                           // divisor: people, one bin each
  int B, B_H, B_TENS, B_ONES;      // dividend and its digits
  int Q, Q_H, Q_TENS, Q_ONES;      // quotient and its digits
  int H_LEFT;                      // boxes (hundreds) not shared, broken into bars
  int TENS_LEFT;                   // bars (tens) not shared, broken into single candies
  int ONES_LEFT;                   // the remainder
  int WIDTH, STEPS;                // width of a bin, step between candies in it (pixels)
};

// Runs the module's generator once (with the shared random generator) and
// reports the problem it made.
DIV1_NUMBERS DIV1_GENERATE();

}  // namespace lesson
