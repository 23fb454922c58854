// Mult and Div by 10s: the generator and the expected answers, for the tests.
#pragma once

namespace lesson {

struct Md10Numbers {
  long N;
  int decimal_places;
};
Md10Numbers md10_generate();
// N with `places` decimals multiplied (divided) by 10^k, as a pupil types it.
double md10_product(long n, int places, int k);
double md10_quotient(long n, int places, int k);

}  // namespace lesson
