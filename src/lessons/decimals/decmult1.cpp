// Multiplying Simple Decimals: two decimals below 1 with one or two places.
// The digits are multiplied as whole numbers in a column multiplication (one
// row, or two when the bottom factor has two digits, and their sum), then
// the decimal places of the factors are counted to set the point.  Above,
// the same product stands as fractions over 10 and 100 ("of"), whose
// numerators and denominators multiply; tenths by tenths also shows a 10 x 10
// square with the overlap of the two shaded parts hatched.  Step by Step asks
// every digit and carry and the number of places; Final Answer Only asks the
// product and then draws the rows and the product fraction.
#include "lessons/decimals/decmult1.h"

#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/decimals/column_mult.h"
#include "lessons/lessons.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"
#include "toolkit/textwin.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace {

long T1 = 1, T2 = 1, H1 = 0, H2 = 0;
long DENOM1 = 10, DENOM2 = 10, NUM1 = 1, NUM2 = 1;
long DEC1_A = 1, DEC1_B = 0, DEC2_A = 1, DEC2_B = 0;
long D_ANS = 100;
double ANS = 0;
const int YF = 100, XR = 20, YN1 = 0, YC = 25, YN2 = -30, YROW1 = -70, YROW2 = -100, YANS = -140;
int XF1 = 0, XF2 = 0, XFR = 20, XEQ = 0;
const int kBoxX = 100, BOX = 140;


void CREATE_DECMULT1_DECIMALS() {
  MultFactor top, bottom;
  do {
    top = MAKE_MULT_FACTOR();
    bottom = MAKE_MULT_FACTOR();
  } while (top.DENOM == 10 && bottom.DENOM == 100);
  if (top.DENOM == 100 && bottom.DENOM == 100 && bottom.T > top.T) {
    std::swap(top.T, bottom.T);
    for (MultFactor* f : {&top, &bottom}) {
      f->B = f->T;
      f->NUM = 10 * f->T + f->H;
    }
  }
  T1 = top.T, H1 = top.H, NUM1 = top.NUM, DENOM1 = top.DENOM, DEC1_A = top.A, DEC1_B = top.B;
  T2 = bottom.T, H2 = bottom.H, NUM2 = bottom.NUM, DENOM2 = bottom.DENOM, DEC2_A = bottom.A, DEC2_B = bottom.B;
}

bool TENTHS_BY_TENTHS() { return DENOM1 == 10 && DENOM2 == 10; }

int PLACES(long denom) { return denom == 100 ? 2 : 1; }

void DRAW_DECMULT1_PROBLEM() {
  hide_cursor();
  setpos(XF1, YF);
  WRITE_F(NUM1, DENOM1);
  setpos(XR, YN1);
  WRITE_MULT_DEC(0, T1, H1);
  if (TENTHS_BY_TENTHS()) {
    setpos(kBoxX, 0);
    BOX_FRACTION_V(BOX, BOX, NUM1, 10, kLightMagenta);
  }
  show_cursor();
  if (step_by_step_mode && TENTHS_BY_TENTHS()) PRESS_K();

  hide_cursor();
  setpos(XF2, YF);
  WRITE_F(NUM2, DENOM2);
  const int x_times = XF1 - 70 - (DENOM1 == 100 ? 20 : 0);
  LABEL_AT(x_times, YF - 7, "x");
  LABEL_AT(x_times + 7, YF + 13, "of", kLightMagenta);
  LABEL_AT(XEQ, YF - 7, "=");
  setpos(XR, YN2);
  WRITE_MULT_DEC(0, T2, H2);
  LABEL_AT(XR - 70, YN2, "x");
  setpos(XR - 65, YN2 - 12);
  LINEREL(70, 0);
  if (TENTHS_BY_TENTHS()) {
    setpos(kBoxX, 0);
    SHADE_BOX_H(static_cast<int>(BOX * NUM2 / 10), static_cast<int>(BOX * NUM1 / 10));
    PARTITION_BOX_H(BOX, BOX, 10);
    PARTITION_BOX_V(BOX, BOX, 10);
  }
  show_cursor();
}

int ANSWER_ROW() { return NUM2 > 9 ? YANS : YROW1; }

void DECMULT1_STEPS() {
  if (!TENTHS_BY_TENTHS()) {
    dialog_window.print_line("There is not enough room to show partitions of 100ths, so there will be no illustration for this problem.");
    PRESS_K();
  }
  dialog_window.type_text("Ignoring the decimal points for the moment, you can treat this as ");
  dialog_window.type_text(NUM2);
  dialog_window.type_text(" ");
  dialog_window.type_text("row(s) of ");
  dialog_window.type_text(NUM1);
  dialog_window.print_line(" each.");
  dialog_window.print_line("Let's see how many pieces you have and then we will find the size of those pieces.");
  PRESS_K();

  const CarryPlaces carries{XR - 20, XR - 40, YC};
  if (NUM2 > 9) dialog_window.print_line("Type in the answers for the first row, going right to left.");
  ASK_ROW_PRODUCT(DEC2_A, NUM1, XR, YROW1, carries, false);
  if (NUM2 > 9) {
    dialog_window.print_line("Type in the answers for the second row, going right to left.");
    ASK_ROW_PRODUCT(DEC2_B, NUM1, XR - 20, YROW2, carries, false);
    wait_seconds(0.5f);
    setpos(XR - 85, YROW2 - 12);
    LINEREL(90, 0);
    wait_seconds(0.5f);
    ASK_PRODUCT_DIGITS(NUM1 * NUM2, XR, YANS);
  }

  dialog_window.print_line("The answer shows how many pieces you have,");
  dialog_window.print_line("which is the same as multiplying the numerators of the fractions.");
  PRESS_K();
  SHOW_PRODUCT_NUMERATOR(NUM1 * NUM2, D_ANS, XFR, YF);
  wait_seconds(0.5f);
  dialog_window.print_line("Now you need to determine the size of those pieces and show that with the decimal point.");
  PRESS_K();
  dialog_window.print_line("How many sizes smaller should this answer be?");
  const int n = (H1 == 0 ? 2 : 3) + (H2 > 0 ? 1 : 0);
  ASK_POINT_PLACES(n, 0);
  MARK_DECIMAL_PLACES(XR, YN1, PLACES(DENOM1), YN2, PLACES(DENOM2), ANSWER_ROW(), n, NUM1 * NUM2);
  dialog_window.print_line("The number of decimal places shows the size of the pieces the way the denominator of the fraction does.");
  PRESS_K();
  SHOW_PRODUCT_DENOMINATOR(D_ANS, XFR, XF1, DENOM1, XF2, DENOM2, YF);
}

void DECMULT1_WORKING() {
  hide_cursor();
  if (NUM2 > 9) {
    LABEL_AT(XR, YROW1, DEC2_A * NUM1);
    LABEL_AT(XR - 17, YROW2, DEC2_B * NUM1);
    setpos(XR - 85, YROW2 - 12);
    LINEREL(90, 0);
  }
  setcolor(kLightGreen);
  setpos(XFR, YF);
  WRITE_F(NUM1 * NUM2, D_ANS);
  setcolor(kWhite);
  show_cursor();
}

void DECMULT1() {
  BEGIN_PROBLEM();
  CH_FONT_R(3, 4, 5, 3, 5);
  CREATE_DECMULT1_DECIMALS();
  PROBLEM_LINE(MULT_DEC_TEXT(NUM1, PLACES(DENOM1)) + " x " + MULT_DEC_TEXT(NUM2, PLACES(DENOM2)));
  XFR = DENOM1 == 100 && DENOM2 == 100 ? 60 : 20;
  D_ANS = DENOM1 * DENOM2;
  XEQ = XFR - 20 * DIGIT_COUNT(D_ANS) - 20;
  XF1 = XEQ - 40;
  XF2 = XF1 - (DENOM1 == 100 ? 140 : 120);
  ANS = PRODUCT_ANSWER(NUM1, DENOM1, NUM2, DENOM2);
  DRAW_DECMULT1_PROBLEM();
  if (step_by_step_mode) {
    DECMULT1_STEPS();
  } else {
    FINAL_ANSWER(
        AnswerPrompt::CW1_ANSWER,
        [] {
          setpos(XR, ANSWER_ROW());
          GET_INPUT(ANS);
        },
        DECMULT1_WORKING);
  }
  END_PROBLEM();
}

}  // namespace

DECMULT1_NUMBERS DECMULT1_GENERATE() {
  CREATE_DECMULT1_DECIMALS();
  return {T1, H1, NUM1, DENOM1, T2, H2, NUM2, DENOM2};
}

void DECMULT1_STARTUP() { RUN_EXERCISE(DECMULT1); }

}  // namespace lesson
