// The dispatch from exercise codes to start-up routines.  An exercise is one
// module under src/lessons plus one row here; codes without a row bring their
// topic menu back.
#include "shell/exercise_table.h"

#include "lessons/lessons.h"

static const ExerciseEntry EXERCISES[] = {
    // code, start-up routine
    {1010, ADDTABLE_STARTUP},
    {1080, MULTABLE_STARTUP},
    {1020, ADD1_STARTUP},
    {1030, ADD2_STARTUP},
    {1040, ADD3_STARTUP},
    {1110, DIV1_STARTUP},
    {1050, SUB1_STARTUP},
    {1060, SUB2_STARTUP},
    {1120, DIV2_STARTUP},
    {1070, SUB3_STARTUP},
    {1090, MULT1_STARTUP},
    {1100, MULT2_STARTUP},
    {3080, DECDIV1_STARTUP},
    {5010, SWAMP_STARTUP},
    {5020, SWAMP_STARTUP},
    {5030, SWAMP_STARTUP},
    {5040, SWAMP_STARTUP},
    {5050, SWAMP_STARTUP},
    {5060, SWAMP_STARTUP},
    {5070, SWAMP_STARTUP},
    {5080, SWAMP_STARTUP},
    {5090, SWAMP_STARTUP},
    {5100, SWAMP_STARTUP},
    {5110, SWAMP_STARTUP},
    {5120, SWAMP_STARTUP},
    {5130, SWAMP_STARTUP},
    {1130, WPW_STARTUP},
    {2040, WPF_STARTUP},
    {3120, WPD_STARTUP},
    {3090, DECDIV2_STARTUP},
    {0, nullptr},  // end of table
};

ExerciseStartup FIND_EXERCISE(int code) {
  for (const ExerciseEntry* e = EXERCISES; e->startup != nullptr; ++e)
    if (e->code == code) return e->startup;
  return nullptr;
}

int EXERCISE_COUNT() {
  int n = 0;
  while (EXERCISES[n].startup != nullptr) ++n;
  return n;
}

int EXERCISE_CODE(int i) { return i >= 0 && i < EXERCISE_COUNT() ? EXERCISES[i].code : 0; }
