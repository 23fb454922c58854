// Adding 2 Decimals: 1.ab + 1.cd as a column sum and as pictures of wholes,
// tenth strips and hundredth squares.  Step by Step asks digit by digit
// with the carries, showing each carry as ten pieces taken away and one
// bigger piece appearing; Final Answer Only asks for the sum and then shows
// the regrouping and the carries.
#include "lessons/decimals/decimal_addition.h"
#include "lessons/lessons.h"
#include "platform/console.h"
#include "services/flow.h"

using namespace kit;

namespace lesson {

namespace {

// Rows of the column sum: carries 25, the numbers 0 and -30, the answer
// -70; pictures at -20 and -110, carried pieces at 70.
constexpr DecimalSumLayout kDecadd1Layout = {2, 25, {0, -30, 0}, -70, {-20, -110, 0}, 70, -205, -214, 0.0f, 0.5f};

void decadd1() {
  const DecaddProblem problem = make_decadd1_problem();
  run_decimal_sum(problem, kDecadd1Layout);
}

}  // namespace

DecaddProblem make_decadd1_problem() {
  DecaddProblem problem{};
  PlaceDigits* d = problem.d;
  d[0].whole = d[1].whole = 1;
  d[0].tenths = plat::random(10);
  d[0].hundredths = plat::random(10);
  d[1].tenths = plat::random(10);
  d[1].hundredths = plat::random(10);
  problem.correct_answer = decimal_sum_answer(d, 2);
  return problem;
}

void decadd1_startup() { run_exercise(decadd1); }

}  // namespace lesson
