// Adding unlike fractions: a look at the generators, for the tests.
#pragma once

namespace lesson {

// One generated problem: W + N/D for each term (W = 0 and D3 = 1, N3 = 0 for
// the two-fraction items).
struct AddfNumbers {
  long whole1, whole2, whole3;
  long n1, n2, numerator3;
  long denominator1, denominator2, denominator3;
};

// Runs the generator of sub-menu item `code` (2051, 2052 or 2053) once with
// the shared random generator and reports the problem it made.
AddfNumbers addf_generate(int code);

}  // namespace lesson
