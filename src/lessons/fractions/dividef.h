// Dividing Fractions: the cuts of the shared square and a look at the
// generators, for the tests.
#pragma once
#include <vector>

#include "lessons/fractions/multf.h"

namespace lesson {

// Dividend (W1 N1/D1) and divisor (W2 N2/D2) of one generated problem, with
// the improper numerators.
using DividefNumbers = MultfNumbers;

// Runs a generator once with the shared random generator: two proper
// fractions (create_simple_quotient) or two mixed numbers (create_mixed_quotient).
DividefNumbers dividef_simple_generate();
DividefNumbers dividef_mixed_generate();

// The closest two cuts of the square may stand, in pixels.
constexpr int kMinCutGap = 4;
// The x offsets of the vertical cuts that share a square `width` wide into
// `parts` (a real number) shares: width * i / parts for every share i from
// 0 while i < parts, the last share a partial one.  Shares narrower than
// kMinCutGap are cut in groups of 2, 5, 10, 20, 50 ... shares, the start of
// the last share also cut when it stands clear of the group before it.
std::vector<int> share_cuts(int width, double parts);

}  // namespace lesson
