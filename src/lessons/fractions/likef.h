// Like Fractions: a look at its three generators.
#pragma once

namespace lesson {

struct LIKEF_PROBLEM {
  long W1, N1;  // the first number: wholes (borrowing only) and numerator
  long W2, N2;  // the second
  long d;       // the common denominator
};
// Each runs its generator once (with the shared random generator).
LIKEF_PROBLEM LIKEF_ADD_GENERATE();
LIKEF_PROBLEM LIKEF_SUB_GENERATE();
LIKEF_PROBLEM LIKEF_BORROW_GENERATE();

}  // namespace lesson
