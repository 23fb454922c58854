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
const DecimalSumLayout DECADD2_LAYOUT = {3, 55, {30, 0, -30}, -70, {0, -75, -150}, 75, -206, -212, 0.3f, 0.3f};

DecimalSum PROBLEM;

void CREATE_DECADD2_DECIMALS() {
  PlaceDigits* d = PROBLEM.d;
  for (int i = 0; i < 3; ++i) d[i].whole = plat::random(2);
  for (int i = 0; i < 3; ++i) {
    d[i].tenths = plat::random(10);
    d[i].hundredths = plat::random(10);
  }
  PROBLEM.ANS = DECIMAL_SUM_ANSWER(d, 3);
}

void DECADD2() {
  CREATE_DECADD2_DECIMALS();
  RUN_DECIMAL_SUM(PROBLEM, DECADD2_LAYOUT);
}

}  // namespace

DecimalSum DECADD2_GENERATE() {
  CREATE_DECADD2_DECIMALS();
  return PROBLEM;
}

void DECADD2_STARTUP() { run_exercise(DECADD2); }

}  // namespace lesson
