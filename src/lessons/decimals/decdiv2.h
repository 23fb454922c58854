// Decimal Divisor: a look at the generator and the expected answer, for the
// tests.
#pragma once

namespace lesson {

// One generated problem: the dividend B / 10^DEC_B divided by A / 10^DEC_A.
struct DECDIV2_NUMBERS {
  long A;
  int DEC_A, SIZE_A;   // the divisor's decimal places (0-3) and digits
  long Q;
  int DEC_Q;           // the quotient it was built from: Q / 10^DEC_Q
  long B;
  int DEC_B, SIZE_B;   // the dividend's decimal places (DEC_A + DEC_Q) and digits
};

// Runs the module's generator once (with the shared random generator) and
// reports the problem it made.
DECDIV2_NUMBERS DECDIV2_GENERATE();
// The Final Answer Only answer: the quotient rounded to six places, then cut
// (not rounded) to three significant digits, as the exact double of its text.
double DECDIV2_ANSWER(long b, int dec_b, long a, int dec_a);

}  // namespace lesson
