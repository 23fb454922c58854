// Every topic-menu item: code, label, place on its menu, start-up routine and
// whether it paints its own screen.  An exercise is one module under
// src/lessons plus its start-up routine in its row; a row without one brings
// its topic menu back.  Rows are in menu order (the n-th button of a topic
// menu chooses category x 1000 + 10 x n).
#include "shell/exercise_table.h"

#include "lessons/lessons.h"

using namespace state;
using namespace lesson;

namespace shell {

namespace {

const ExerciseInfo EXERCISES[] = {
    // code, label, left, top, start-up routine, paints its own screen
    {1010, "Addition Tables", 100, 50, ADDTABLE_STARTUP, false},
    {1020, "1-Digit Addition", 100, 85, ADD1_STARTUP, false},
    {1030, "2-Digit Addition", 100, 120, ADD2_STARTUP, false},
    {1040, "3-Digit Addition", 100, 155, ADD3_STARTUP, false},
    {1050, "1-Digit Subtraction", 100, 190, SUB1_STARTUP, false},
    {1060, "2-Digit Subtraction", 100, 225, SUB2_STARTUP, false},
    {1070, "3-Digit Subtraction", 100, 260, SUB3_STARTUP, false},
    {1080, "Multiplication Tables", 340, 50, MULTABLE_STARTUP, false},
    {1090, "1-Digit Multiplication", 340, 85, MULT1_STARTUP, false},
    {1100, "2-Digit Multiplication", 340, 120, MULT2_STARTUP, false},
    {1110, "1-Digit Division", 340, 155, DIV1_STARTUP, false},
    {1120, "2-Digit Division", 340, 190, DIV2_STARTUP, false},
    {1130, "Word Problems", 340, 260, WPW_STARTUP, false},

    {2010, "Equivalent Fractions", 100, 90, EQUIVF_STARTUP, true},
    {2020, "Reducing Fractions", 100, 135, REDUCEF_STARTUP, true},
    {2030, "Like Fractions", 100, 180, LIKEF_STARTUP, true},
    {2040, "Word Problems", 100, 225, WPF_STARTUP, false},
    {2050, "Addition", 340, 90, ADDF_STARTUP, true},
    {2060, "Subtraction", 340, 135, SUBF_STARTUP, true},
    {2070, "Multiplication", 340, 180, MULTF_STARTUP, true},
    {2080, "Division", 340, 225, DIVIDEF_STARTUP, true},

    {3010, "Decimals", 80, 75, DECIMALS_STARTUP, true},
    {3020, "Mult and Div by 10s", 80, 110, MULDIV10_STARTUP, true},
    {3030, "Adding 2 Decimals", 80, 145, DECADD1_STARTUP, false},
    {3040, "Adding 3 Decimals", 80, 180, DECADD2_STARTUP, false},
    {3050, "Subtracting Decimals", 80, 215, DECSUB_STARTUP, false},
    {3060, "Multiplying Simple Decimals", 80, 250, DECMULT1_STARTUP, false},
    {3070, "Multiplying Larger Decimals", 340, 75, DECMULT2_STARTUP, false},
    {3080, "Whole Number Divisor", 340, 110, DECDIV1_STARTUP, false},
    {3090, "Decimal Divisor", 340, 145, DECDIV2_STARTUP, false},
    {3100, "Percents", 340, 180, PERCENTS_STARTUP, true},
    {3110, "Multiplying by a Percent", 340, 215, XPERCENT_STARTUP, false},
    {3120, "Word Problems", 340, 250, WPD_STARTUP, false},

    {4010, "1-Step Algebra Problems", 150, 135, ALGEBRA_STARTUP, false},
    {4020, "2-Step Algebra Problems", 150, 200, ALGEBRA_STARTUP, false},

    {5010, "Add", 50, 100, SWAMP_STARTUP, true},
    {5020, "Subtract", 50, 145, SWAMP_STARTUP, true},
    {5030, "Multiply", 50, 190, SWAMP_STARTUP, true},
    {5040, "1-digit Divisor", 50, 235, SWAMP_STARTUP, true},
    {5050, "2-digit Divisor", 50, 280, SWAMP_STARTUP, true},
    {5060, "Add", 245, 100, SWAMP_STARTUP, true},
    {5070, "Subtract", 245, 145, SWAMP_STARTUP, true},
    {5080, "Multiply", 245, 190, SWAMP_STARTUP, true},
    {5090, "Divide", 245, 235, SWAMP_STARTUP, true},
    {5100, "Add", 440, 100, SWAMP_STARTUP, true},
    {5110, "Subtract", 440, 145, SWAMP_STARTUP, true},
    {5120, "Multiply", 440, 190, SWAMP_STARTUP, true},
    {5130, "Divide", 440, 235, SWAMP_STARTUP, true},
};

}  // namespace

const ExerciseInfo* FIND_EXERCISE(int code) {
  const int item = (code / 10) * 10;
  for (const ExerciseInfo& e : EXERCISES)
    if (e.code == item) return &e;
  return nullptr;
}

const ExerciseInfo* TOPIC_ITEMS(int category, int* n) {
  const ExerciseInfo* first = nullptr;
  *n = 0;
  for (const ExerciseInfo& e : EXERCISES)
    if (e.code / 1000 == category) {
      if (first == nullptr) first = &e;
      ++*n;
    }
  return first;
}

int EXERCISE_COUNT() {
  int n = 0;
  for (const ExerciseInfo& e : EXERCISES) n += e.startup != nullptr;
  return n;
}

int EXERCISE_CODE(int i) {
  for (const ExerciseInfo& e : EXERCISES)
    if (e.startup != nullptr && i-- == 0) return e.code;
  return 0;
}

}  // namespace shell
