// Subtracting Decimals: the problem and its generator.
#pragma once

namespace lesson {

// One problem: 1.(t1)(h1) - .(t2)(h2) and the difference.
struct DecsubProblem {
  int t1, h1, t2, h2;
  double correct_answer;
};
// Draws the next problem (four plat::random calls).
DecsubProblem make_decsub_problem();

}  // namespace lesson
