// Multiplying Larger Decimals: the problem, its generator and the square of
// its picture.
#pragma once
#include "lessons/decimals/column_mult.h"

namespace lesson {

// A factor: a whole 0-9 and a decimal part below 1 (tenths T and
// hundredths H over 10 or 100), and the number without its point (3.05:
// 305).
struct Decmult2Factor {
  long whole;
  MultFactor part;
  long n;
};

// One problem: the top factor times the bottom one (never larger without
// its point), whether it is illustrated (both are tenths numbers) and the
// product as a fraction.
struct Decmult2Problem {
  Decmult2Factor top, bottom;
  bool has_illustration;
  long product_numerator, product_denominator;
  double correct_answer;  // the Final Answer Only answer
};

// Draws one problem with the shared random generator.
Decmult2Problem make_decmult2_problem();

// One square of the tenths-by-tenths picture at pen (x, y), its bottom-left
// corner: outlined and cut into tenths both ways, its left `cols` tenths and
// its top `rows` tenths filled in magenta.
void draw_tenths_square(int x, int y, long cols, long rows);

}  // namespace lesson
