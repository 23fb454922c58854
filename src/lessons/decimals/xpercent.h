// Multiplying by a Percent: the problem as its generator makes it, and the
// expected answer, for the exercise and its tests.
#pragma once

namespace lesson {

// One problem: N2 / 10^PLACES2 percent of N1 / 10^PLACES1, and what the
// exercise works out from it.
struct XpercentProblem {
  long n1;
  int decimal_places1;
  long n2;
  int decimal_places2;
  double total_amount, percent_value;           // as the problem line writes them
  long percent_ones_digit, percent_tens_digit;  // the rows of the column multiplication
  long digit_product;                           // N1 x N2, the product's digits
  double correct_answer;                        // the Final Answer Only answer
};

// Draws one problem with the shared random generator.
XpercentProblem make_xpercent_problem();
// The Final Answer Only answer for those numbers.
double xpercent_answer(long n1, int places1, long n2, int places2);

}  // namespace lesson
