// Reducing Fractions: a look at its two generators.
#pragma once

namespace lesson {

struct REDUCEF_PROBLEM {
  long N_NEW, D_NEW;        // the problem
  long N_LOWEST, D_LOWEST;  // it in lowest terms
  long SCALE;               // the factor between them
};
struct IMPROPER_PROBLEM {
  long NI, d;  // the improper fraction
  long w, N;   // its wholes and the pieces left over
};
// Each runs its generator once (with the shared random generator).
REDUCEF_PROBLEM REDUCEF_GENERATE();
IMPROPER_PROBLEM IMPROPER_GENERATE();

}  // namespace lesson
