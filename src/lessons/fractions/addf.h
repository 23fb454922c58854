// Adding unlike fractions: a look at the generators, for the tests.
#pragma once

namespace lesson {

// One generated problem: W + N/D for each term (W = 0 and D3 = 1, N3 = 0 for
// the two-fraction items).
struct ADDF_NUMBERS {
  long W1, W2, W3;
  long N1, N2, N3;
  long D1, D2, D3;
};

// Runs the generator of sub-menu item `code` (2051, 2052 or 2053) once with
// the shared random generator and reports the problem it made.
ADDF_NUMBERS ADDF_GENERATE(int code);

}  // namespace lesson
