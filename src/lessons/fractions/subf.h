// Subtracting unlike fractions: a look at the generators, for the tests.
#pragma once

namespace lesson {

// One generated problem: (W1 + N1/D1) - (W2 + N2/D2); W1 = W2 = 0 for the
// two-fraction items.
struct SUBF_NUMBERS {
  long W1, W2;
  long N1, N2;
  long D1, D2;
};

// Runs the generator of sub-menu item `code` (2061, 2062 or 2063) once with
// the shared random generator and reports the problem it made.
SUBF_NUMBERS SUBF_GENERATE(int code);

}  // namespace lesson
