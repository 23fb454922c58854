// Reducing Fractions: a look at its two generators.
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
// Each runs its generator once (with the shared random generator).
ReducefProblem reducef_generate();
ImproperProblem improper_generate();

}  // namespace lesson
