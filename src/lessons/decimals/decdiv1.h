// Whole Number Divisor: a look at the generator and the expected answer, for
// the tests.
#pragma once
#include <string>

namespace lesson {

// One generated problem: the total to be shared, digit by digit, among A.
struct DECDIV1_NUMBERS {
  long A;                                  // sharers, 2-9
  long B_H, B_TENS, B_ONES;                // whole digits of the total
  long B_TENTHS, B_HTHS, B_THOUTHS;        // its decimal digits
  double B;                                // the total
  int SZ_B;                                // digits from the first whole one to the last non-zero decimal
  std::string SMALLEST_SIZE;               // "thousandths", "hundredths", "tenths" or "ones"
  int SM_SIZE_NO;                          // -3, -2, -1 or 1
};

// Runs the module's generator once (with the shared random generator) and
// reports the problem it made.
DECDIV1_NUMBERS DECDIV1_GENERATE();
// The Final Answer Only answer for b shared among a: b / a rounded to five
// places, then cut (not rounded) to three, as the exact double of its text.
double DECDIV1_ANSWER(double b, long a);

}  // namespace lesson
