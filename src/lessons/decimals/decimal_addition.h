// Adding decimals with tenths and hundredths, two or three of them, on the
// place-value screen: the column sum at the left, the numbers' pictures at
// the right, carries shown by taking ten pieces away and one bigger piece
// appearing above the pictures.  The adding modules give the numbers and
// the layout; the dialog and the pictures are shared.
#pragma once
#include "lessons/decimals/place_value.h"

namespace lesson {

// Where one adding exercise puts things (pen positions).
struct DecimalSumLayout {
  int n;                  // 2 or 3 numbers
  int carry_row;          // the row of the written carries
  int rows[3];            // the numbers' rows in the column sum
  int answer_row;
  int picture_rows[3];    // the numbers' picture rows
  int carried_row;        // where carried pieces appear
  int point_x, ones_x;    // the answer's point and ones digit
  float unit_pause;       // after each carried piece appears
  float after_pictures;   // after a carry's pictures in Step by Step
};

// One problem: the numbers and the expected sum.
struct DecaddProblem {
  PlaceDigits d[3];
  double correct_answer;
};

// The sum of the first n numbers, exactly as the pupil types it: a whole
// number of hundredths, divided (not in whole-number arithmetic).
double decimal_sum_answer(const PlaceDigits* d, int n);
// One problem on the screen of `layout`, both modes: the problem line, the
// column sum with its pictures, the dialog or the final answer with the
// regrouping shown afterwards, then end_problem.
void run_decimal_sum(const DecaddProblem& p, const DecimalSumLayout& layout);

// The adding modules' generators: each draws one problem with the shared
// random generator.
DecaddProblem make_decadd1_problem();
DecaddProblem make_decadd2_problem();

}  // namespace lesson
