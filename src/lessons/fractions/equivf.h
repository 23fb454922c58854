// Equivalent Fractions: a look at its generator and at how the pupil's own
// scaling factor is read.
#pragma once
#include <string>

namespace lesson {

struct EquivfProblem {
  long N, d;  // the proper fraction, in lowest terms
};
// Runs the module's generator once (with the shared random generator).
EquivfProblem equivf_generate();
// The factor a reply stands for: its number, at least 1 and at most 10
// (0, a negative number or letters give 1; anything above 10 gives 10).
long partition_factor(const std::string& reply);

}  // namespace lesson
