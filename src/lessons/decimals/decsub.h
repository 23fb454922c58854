// Subtracting Decimals: a look at the generator, for the tests.
#pragma once

namespace lesson {

// One generated problem: 1.(T1)(H1) - .(T2)(H2) and the difference.
struct DECSUB_NUMBERS {
  int T1, H1, T2, H2;
  double ANS;
};
// Runs the module's generator once (with the shared random generator).
DECSUB_NUMBERS DECSUB_GENERATE();

}  // namespace lesson
