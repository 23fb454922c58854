// Decimal Divisor: a look at the generator and the expected answer, for the
// tests.
#pragma once

namespace lesson {

// One generated problem: the dividend B / 10^b_decimal_places divided by A / 10^a_decimal_places.
struct Decdiv2Numbers {
  long a;
  int a_decimal_places, a_digit_count;   // the divisor's decimal places (0-3) and digits
  long Q;
  int q_decimal_places;           // the quotient it was built from: Q / 10^q_decimal_places
  long b;
  int b_decimal_places, b_digit_count;   // the dividend's decimal places (a_decimal_places + q_decimal_places) and digits
};

// Runs the module's generator once (with the shared random generator) and
// reports the problem it made.
Decdiv2Numbers decdiv2_generate();
// The Final Answer Only answer: the quotient rounded to six places, then cut
// (not rounded) to three significant digits, as the exact double of its text.
double decdiv2_answer(long b, int dec_b, long a, int dec_a);

}  // namespace lesson
