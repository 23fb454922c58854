// Multiplying by a Percent: a look at the generator, for the tests.
#pragma once

namespace lesson {

// One generated problem: N2 / 10^PLACES2 percent of N1 / 10^PLACES1.
struct XpercentNumbers {
  long n1;
  int decimal_places1;
  long n2;
  int decimal_places2;
  double total_amount, percent_value;
};

// Runs the module's generator once (with the shared random generator).
XpercentNumbers xpercent_generate();
// The Final Answer Only answer for those numbers.
double xpercent_answer(long n1, int places1, long n2, int places2);

}  // namespace lesson
