// Mult and Div by 10s: the problem as its generator makes it, and the
// expected answers, for the exercise and its tests.
#pragma once

namespace lesson {

// One problem: the decimal `n` with `decimal_places` places multiplied
// (`times`) or divided by `ten_power` = 10^`places_moved`.
struct Muldiv10Problem {
  bool times;
  long n;
  int decimal_places;
  int places_moved;
  long ten_power;
  double answer;  // the result, as the Final Answer Only judges it
};
// Draws one problem with the shared random generator.
Muldiv10Problem make_muldiv10_problem();
// `n` with `places` decimals multiplied (divided) by 10^k, as a pupil types it.
double md10_product(long n, int places, int k);
double md10_quotient(long n, int places, int k);

}  // namespace lesson
