// Whole Number Divisor: the problem, its generator and the expected answer.
#pragma once
#include <string>

namespace lesson {

// One problem: the total to be shared, digit by digit, among A.
struct Decdiv1Problem {
  long a;                                      // sharers, 2-9
  long b_hundreds, b_tens, b_ones;             // whole digits of the total
  long b_tenths, b_hundredths, b_thousandths;  // its decimal digits
  double b;                                    // the total
  int b_written_digits;                        // digits from the first whole one to the last non-zero decimal
  std::string smallest_size;                   // "thousandths", "hundredths", "tenths" or "ones"
  int smallest_place;                          // -3, -2, -1 or 1
  double correct_answer;                       // the Final Answer Only answer, decdiv1_answer(b, a)
};

// Draws one problem with the shared random generator.
Decdiv1Problem make_decdiv1_problem();
// The Final Answer Only answer for b shared among a: b / a rounded to five
// places, then cut (not rounded) to three, as the exact double of its text.
double decdiv1_answer(double b, long a);

}  // namespace lesson
