// Multiplying by a Percent: a look at the generator, for the tests.
#pragma once

namespace lesson {

// One generated problem: N2 / 10^PLACES2 percent of N1 / 10^PLACES1.
struct XPERCENT_NUMBERS {
  long N1;
  int PLACES1;
  long N2;
  int PLACES2;
  double AMOUNT, PCNT;
};

// Runs the module's generator once (with the shared random generator).
XPERCENT_NUMBERS XPERCENT_GENERATE();
// The Final Answer Only answer for those numbers.
double XPERCENT_ANSWER(long n1, int places1, long n2, int places2);

}  // namespace lesson
