// Adding 3 Decimals: three decimals below 2, each with 0 or 1 whole, as a
// column sum and as pictures of wholes, tenth strips and hundredth squares.
// The carries may be 2: each ten of pieces taken away brings one bigger
// piece above the pictures.  Both modes as in adding two decimals.
#include "lessons/decimals/decimal_addition.h"
#include "lessons/lessons.h"
#include "platform/console.h"
#include "services/flow.h"

using namespace kit;

namespace lesson {

namespace {

// Rows of the column sum: carries 55, the numbers 30, 0 and -30, the answer
// -70; pictures at 0, -75 and -150, carried pieces at 75.
constexpr DecimalSumLayout kDecadd2Layout = {3, 55, {30, 0, -30}, -70, {0, -75, -150}, 75, -206, -212, 0.3f, 0.3f};

void decadd2() {
  const DecaddProblem problem = make_decadd2_problem();
  run_decimal_sum(problem, kDecadd2Layout);
}

}  // namespace

DecaddProblem make_decadd2_problem() {
  DecaddProblem problem{};
  PlaceDigits* d = problem.d;
  for (int i = 0; i < 3; ++i) d[i].whole = plat::random(2);
  for (int i = 0; i < 3; ++i) {
    d[i].tenths = plat::random(10);
    d[i].hundredths = plat::random(10);
  }
  problem.correct_answer = decimal_sum_answer(d, 3);
  return problem;
}

void decadd2_startup() { run_exercise(decadd2); }

}  // namespace lesson
