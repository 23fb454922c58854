// Dividing Fractions: the problem and its generators, and the cuts of the
// shared square.
#pragma once
#include <vector>

#include "lessons/fractions/multf.h"

namespace lesson {

// One problem: dividend (W1 N1/D1) and divisor (W2 N2/D2) with the improper
// numerators, whether it is the mixed item's, and the mixed item's story.
struct DividefProblem : MultfProblem {
  bool mixed_numbers = false;
  int story = 0;  // 0 food shared among persons, 1 cloth cut into shirts
};

// Draws a problem with the shared random generator: two proper fractions
// (the simple item) or the story and two mixed numbers (the mixed item,
// redrawn until the improper numerators' product is at most 300).
DividefProblem make_dividef_simple_problem();
DividefProblem make_dividef_mixed_problem();

// The closest two cuts of the square may stand, in pixels.
constexpr int kMinCutGap = 4;
// The x offsets of the vertical cuts that share a square `width` wide into
// `parts` (a real number) shares: width * i / parts for every share i from
// 0 while i < parts, the last share a partial one.  Shares narrower than
// kMinCutGap are cut in groups of 2, 5, 10, 20, 50 ... shares, the start of
// the last share also cut when it stands clear of the group before it.
std::vector<int> share_cuts(int width, double parts);

}  // namespace lesson
