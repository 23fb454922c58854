// Multiplying Simple Decimals: the problem and its generator.
#pragma once
#include "lessons/decimals/column_mult.h"

namespace lesson {

// One problem: the top factor times the bottom one, each below 1 with one
// or two places (over 10 or 100), and the product as a fraction.
struct Decmult1Problem {
  MultFactor top, bottom;
  long product_numerator, product_denominator;
  double correct_answer;  // the Final Answer Only answer
};

// Draws one problem with the shared random generator.
Decmult1Problem make_decmult1_problem();

}  // namespace lesson
