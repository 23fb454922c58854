// Subtracting Decimals: a look at the generator, for the tests.
#pragma once

namespace lesson {

// One generated problem: 1.(T1)(H1) - .(T2)(H2) and the difference.
struct DecsubNumbers {
  int t1, h1, t2, h2;
  double correct_answer;
};
// Runs the module's generator once (with the shared random generator).
DecsubNumbers decsub_generate();

}  // namespace lesson
