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
  move_pen_to(XF1, YF);
  write_fraction(NUM1, DENOM1);
  move_pen_to(XR, YN1);
  WRITE_MULT_DEC(0, T1, H1);
  if (TENTHS_BY_TENTHS()) {
    move_pen_to(kBoxX, 0);
    draw_column_bar_fraction(BOX, BOX, NUM1, 10, kLightMagenta);
  }
  show_cursor();
  if (step_by_step_mode && TENTHS_BY_TENTHS()) wait_to_go_on();

  hide_cursor();
  move_pen_to(XF2, YF);
  write_fraction(NUM2, DENOM2);
  const int x_times = XF1 - 70 - (DENOM1 == 100 ? 20 : 0);
  label_at(x_times, YF - 7, "x");
  label_at(x_times + 7, YF + 13, "of", kLightMagenta);
  label_at(XEQ, YF - 7, "=");
  move_pen_to(XR, YN2);
  WRITE_MULT_DEC(0, T2, H2);
  label_at(XR - 70, YN2, "x");
  move_pen_to(XR - 65, YN2 - 12);
  draw_line_by(70, 0);
  if (TENTHS_BY_TENTHS()) {
    move_pen_to(kBoxX, 0);
    hatch_bar(static_cast<int>(BOX * NUM2 / 10), static_cast<int>(BOX * NUM1 / 10));
    cut_bar_into_layers(BOX, BOX, 10);
    cut_bar_into_columns(BOX, BOX, 10);
  }
  show_cursor();
}

int ANSWER_ROW() { return NUM2 > 9 ? YANS : YROW1; }

void DECMULT1_STEPS() {
  if (!TENTHS_BY_TENTHS()) {
    dialog_window.print_line("There is not enough room to show partitions of 100ths, so there will be no illustration for this problem.");
    wait_to_go_on();
  }
  dialog_window.type_text("Ignoring the decimal points for the moment, you can treat this as ");
  dialog_window.type_text(NUM2);
  dialog_window.type_text(" ");
  dialog_window.type_text("row(s) of ");
  dialog_window.type_text(NUM1);
  dialog_window.print_line(" each.");
  dialog_window.print_line("Let's see how many pieces you have and then we will find the size of those pieces.");
  wait_to_go_on();

  const CarryPlaces carries{XR - 20, XR - 40, YC};
  if (NUM2 > 9) dialog_window.print_line("Type in the answers for the first row, going right to left.");
  ASK_ROW_PRODUCT(DEC2_A, NUM1, XR, YROW1, carries, false);
  if (NUM2 > 9) {
    dialog_window.print_line("Type in the answers for the second row, going right to left.");
    ASK_ROW_PRODUCT(DEC2_B, NUM1, XR - 20, YROW2, carries, false);
    wait_seconds(0.5f);
    move_pen_to(XR - 85, YROW2 - 12);
    draw_line_by(90, 0);
    wait_seconds(0.5f);
    ASK_PRODUCT_DIGITS(NUM1 * NUM2, XR, YANS);
  }

  dialog_window.print_line("The answer shows how many pieces you have,");
  dialog_window.print_line("which is the same as multiplying the numerators of the fractions.");
  wait_to_go_on();
  SHOW_PRODUCT_NUMERATOR(NUM1 * NUM2, D_ANS, XFR, YF);
  wait_seconds(0.5f);
  dialog_window.print_line("Now you need to determine the size of those pieces and show that with the decimal point.");
  wait_to_go_on();
  dialog_window.print_line("How many sizes smaller should this answer be?");
  const int n = (H1 == 0 ? 2 : 3) + (H2 > 0 ? 1 : 0);
  ASK_POINT_PLACES(n, 0);
  MARK_DECIMAL_PLACES(XR, YN1, PLACES(DENOM1), YN2, PLACES(DENOM2), ANSWER_ROW(), n, NUM1 * NUM2);
  dialog_window.print_line("The number of decimal places shows the size of the pieces the way the denominator of the fraction does.");
  wait_to_go_on();
  SHOW_PRODUCT_DENOMINATOR(D_ANS, XFR, XF1, DENOM1, XF2, DENOM2, YF);
}

void DECMULT1_WORKING() {
  hide_cursor();
  if (NUM2 > 9) {
    label_at(XR, YROW1, DEC2_A * NUM1);
    label_at(XR - 17, YROW2, DEC2_B * NUM1);
    move_pen_to(XR - 85, YROW2 - 12);
    draw_line_by(90, 0);
  }
  setcolor(kLightGreen);
  move_pen_to(XFR, YF);
  write_fraction(NUM1 * NUM2, D_ANS);
  setcolor(kWhite);
  show_cursor();
}

void DECMULT1() {
  begin_problem();
  set_font_right(3, 4, 5, 3, 5);
  CREATE_DECMULT1_DECIMALS();
  record_problem(MULT_DEC_TEXT(NUM1, PLACES(DENOM1)) + " x " + MULT_DEC_TEXT(NUM2, PLACES(DENOM2)));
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
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [] {
          move_pen_to(XR, ANSWER_ROW());
          judge_number(ANS);
        },
        DECMULT1_WORKING);
  }
  end_problem();
}

}  // namespace

DECMULT1_NUMBERS DECMULT1_GENERATE() {
  CREATE_DECMULT1_DECIMALS();
  return {T1, H1, NUM1, DENOM1, T2, H2, NUM2, DENOM2};
}

void DECMULT1_STARTUP() { run_exercise(DECMULT1); }

}  // namespace lesson
