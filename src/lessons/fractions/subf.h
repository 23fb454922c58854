// Subtracting unlike fractions: a look at the generators, for the tests.
#pragma once

namespace lesson {

// One generated problem: (W1 + N1/D1) - (W2 + N2/D2); W1 = W2 = 0 for the
// two-fraction items.
struct SubfNumbers {
  long whole1, whole2;
  long n1, n2;
  long denominator1, denominator2;
};

// Runs the generator of sub-menu item `code` (2061, 2062 or 2063) once with
// the shared random generator and reports the problem it made.
SubfNumbers subf_generate(int code);

}  // namespace lesson
