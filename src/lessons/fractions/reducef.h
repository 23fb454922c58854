// Reducing Fractions: the problems of its two items and their generators.
#pragma once

namespace lesson {

struct ReducefProblem {
  long scaled_numerator, scaled_denominator;        // the problem
  long lowest_numerator, lowest_denominator;  // it in lowest terms
  long scale_factor;               // the factor between them
};
struct ImproperProblem {
  long improper_numerator, d;  // the improper fraction
  long w, N;   // its wholes and the pieces left over
};
// Each draws its item's problem with the shared random generator: a scaled
// proper fraction to reduce, an improper fraction to make a mixed number.
ReducefProblem make_reducef_problem();
ImproperProblem make_improper_problem();

}  // namespace lesson
