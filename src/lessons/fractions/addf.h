// Adding unlike fractions: the problem and its generator.
#pragma once

namespace lesson {

// One problem: W + N/D for each term (W = 0 and D3 = 1, N3 = 0 for the
// two-fraction items).
struct AddfProblem {
  long whole1, whole2, whole3;
  long n1, n2, numerator3;
  long denominator1, denominator2, denominator3;
};

// Draws the problem of sub-menu item `code` (2051, 2052 or 2053) with the
// shared random generator, redrawing what the item rejects.
AddfProblem make_addf_problem(int code);

}  // namespace lesson
