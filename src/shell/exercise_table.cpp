// Every topic-menu item: code, label, place on its menu, start-up routine,
// whether it paints its own screen and how many items its sub-menu has.  An
// exercise is one module under src/lessons plus its start-up routine in its
// row; a row without one brings its topic menu back.  Rows are in menu order
// (the n-th button of a topic menu chooses category x 1000 + 10 x n).
#include "shell/exercise_table.h"

#include "lessons/lessons.h"

using namespace state;
using namespace lesson;

namespace shell {

namespace {

const ExerciseInfo kExercises[] = {
    // code, label, left, top, start-up routine, paints its own screen, items of its sub-menu
    {1010, "Addition Tables", 100, 50, addtable_startup, false, 0},
    {1020, "1-Digit Addition", 100, 85, add1_startup, false, 0},
    {1030, "2-Digit Addition", 100, 120, add2_startup, false, 0},
    {1040, "3-Digit Addition", 100, 155, add3_startup, false, 0},
    {1050, "1-Digit Subtraction", 100, 190, sub1_startup, false, 0},
    {1060, "2-Digit Subtraction", 100, 225, sub2_startup, false, 0},
    {1070, "3-Digit Subtraction", 100, 260, sub3_startup, false, 0},
    {1080, "Multiplication Tables", 340, 50, multable_startup, false, 0},
    {1090, "1-Digit Multiplication", 340, 85, mult1_startup, false, 0},
    {1100, "2-Digit Multiplication", 340, 120, mult2_startup, false, 0},
    {1110, "1-Digit Division", 340, 155, div1_startup, false, 0},
    {1120, "2-Digit Division", 340, 190, div2_startup, false, 0},
    {1130, "Word Problems", 340, 260, wpw_startup, false, 0},

    {2010, "Equivalent Fractions", 100, 90, equivf_startup, true, 3},
    {2020, "Reducing Fractions", 100, 135, reducef_startup, true, 4},
    {2030, "Like Fractions", 100, 180, likef_startup, true, 3},
    {2040, "Word Problems", 100, 225, wpf_startup, false, 0},
    {2050, "Addition", 340, 90, addf_startup, true, 3},
    {2060, "Subtraction", 340, 135, subf_startup, true, 3},
    {2070, "Multiplication", 340, 180, multf_startup, true, 3},
    {2080, "Division", 340, 225, dividef_startup, true, 2},

    {3010, "Decimals", 80, 75, decimals_startup, true, 2},
    {3020, "Mult and Div by 10s", 80, 110, muldiv10_startup, true, 2},
    {3030, "Adding 2 Decimals", 80, 145, decadd1_startup, false, 0},
    {3040, "Adding 3 Decimals", 80, 180, decadd2_startup, false, 0},
    {3050, "Subtracting Decimals", 80, 215, decsub_startup, false, 0},
    {3060, "Multiplying Simple Decimals", 80, 250, decmult1_startup, false, 0},
    {3070, "Multiplying Larger Decimals", 340, 75, decmult2_startup, false, 0},
    {3080, "Whole Number Divisor", 340, 110, decdiv1_startup, false, 0},
    {3090, "Decimal Divisor", 340, 145, decdiv2_startup, false, 0},
    {3100, "Percents", 340, 180, percents_startup, true, 2},
    {3110, "Multiplying by a Percent", 340, 215, xpercent_startup, false, 0},
    {3120, "Word Problems", 340, 250, wpd_startup, false, 0},

    {4010, "1-Step Algebra Problems", 150, 135, algebra_startup, false, 0},
    {4020, "2-Step Algebra Problems", 150, 200, algebra_startup, false, 0},

    {5010, "Add", 50, 100, swamp_startup, true, 0},
    {5020, "Subtract", 50, 145, swamp_startup, true, 0},
    {5030, "Multiply", 50, 190, swamp_startup, true, 0},
    {5040, "1-digit Divisor", 50, 235, swamp_startup, true, 0},
    {5050, "2-digit Divisor", 50, 280, swamp_startup, true, 0},
    {5060, "Add", 245, 100, swamp_startup, true, 0},
    {5070, "Subtract", 245, 145, swamp_startup, true, 0},
    {5080, "Multiply", 245, 190, swamp_startup, true, 0},
    {5090, "Divide", 245, 235, swamp_startup, true, 0},
    {5100, "Add", 440, 100, swamp_startup, true, 0},
    {5110, "Subtract", 440, 145, swamp_startup, true, 0},
    {5120, "Multiply", 440, 190, swamp_startup, true, 0},
    {5130, "Divide", 440, 235, swamp_startup, true, 0},
};

}  // namespace

const ExerciseInfo* find_exercise(int code) {
  const int item = (code / 10) * 10;
  for (const ExerciseInfo& e : kExercises)
    if (e.code == item) return &e;
  return nullptr;
}

const ExerciseInfo* topic_items(int category, int* n) {
  const ExerciseInfo* first = nullptr;
  *n = 0;
  for (const ExerciseInfo& e : kExercises)
    if (e.code / 1000 == category) {
      if (first == nullptr) first = &e;
      ++*n;
    }
  return first;
}

int runnable_exercise_count() {
  int n = 0;
  for (const ExerciseInfo& e : kExercises) n += e.startup != nullptr;
  return n;
}

int runnable_exercise_code(int i) {
  for (const ExerciseInfo& e : kExercises)
    if (e.startup != nullptr && i-- == 0) return e.code;
  return 0;
}

}  // namespace shell
