// Equivalent Fractions: the problem and its generators, and how the pupil's
// own scaling factor is read.
#pragma once
#include <string>

namespace lesson {

struct EquivfProblem {
  long N, d;            // the proper fraction, in lowest terms
  long scaling_factor;  // "Finding": the factor of the new fraction (1 in "Creating")
};
// Draw a problem with the shared random generator: the fraction of
// "Creating", or the fraction and then the factor (2 to 10) of "Finding".
EquivfProblem make_equivf_problem();
EquivfProblem make_equivf_finding_problem();
// The factor a reply stands for: its number, at least 1 and at most 10
// (0, a negative number or letters give 1; anything above 10 gives 10).
long partition_factor(const std::string& reply);

}  // namespace lesson
