// Subtracting unlike fractions: the problem and its generator.
#pragma once

namespace lesson {

// One problem: (W1 + N1/D1) - (W2 + N2/D2); W1 = W2 = 0 for the
// two-fraction items.
struct SubfProblem {
  long whole1, whole2;
  long n1, n2;
  long denominator1, denominator2;
};

// Draws the problem of sub-menu item `code` (2061, 2062 or 2063) with the
// shared random generator, redrawing what the item rejects.
SubfProblem make_subf_problem(int code);

}  // namespace lesson
