// Whole Number Divisor: a look at the generator and the expected answer, for
// the tests.
#pragma once
#include <string>

namespace lesson {

// One generated problem: the total to be shared, digit by digit, among A.
struct Decdiv1Numbers {
  long a;                                  // sharers, 2-9
  long b_hundreds, b_tens, b_ones;                // whole digits of the total
  long b_tenths, b_hundredths, b_thousandths;        // its decimal digits
  double b;                                // the total
  int b_written_digits;                                // digits from the first whole one to the last non-zero decimal
  std::string smallest_size;               // "thousandths", "hundredths", "tenths" or "ones"
  int smallest_place;                          // -3, -2, -1 or 1
};

// Runs the module's generator once (with the shared random generator) and
// reports the problem it made.
Decdiv1Numbers decdiv1_generate();
// The Final Answer Only answer for b shared among a: b / a rounded to five
// places, then cut (not rounded) to three, as the exact double of its text.
double decdiv1_answer(double b, long a);

}  // namespace lesson
