// Decimal Divisor: the problem, its generator and the expected answer.
#pragma once

namespace lesson {

// One problem: the dividend b / 10^b_decimal_places divided by the divisor
// a / 10^a_decimal_places.
struct Decdiv2Problem {
  long a;
  int a_decimal_places, a_digit_count;  // the divisor's decimal places (0-3) and digits
  long q;
  int q_decimal_places;  // the quotient it was built from: q / 10^q_decimal_places
  long b;
  int b_decimal_places, b_digit_count;  // the dividend's decimal places (a_decimal_places + q_decimal_places) and digits
  double correct_answer;                // the Final Answer Only answer, decdiv2_answer(b, ..., a, ...)
};

// Draws one problem with the shared random generator.
Decdiv2Problem make_decdiv2_problem();
// The Final Answer Only answer: the quotient rounded to six places, then cut
// (not rounded) to three significant digits, as the exact double of its text.
double decdiv2_answer(long b, int dec_b, long a, int dec_a);

}  // namespace lesson
