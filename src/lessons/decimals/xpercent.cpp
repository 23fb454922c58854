// Multiplying by a Percent: a percent of an amount.  A pie at the left shows
// the percent as a magenta slice; at the right the product is worked as a
// column multiplication of the digits (one row for a one-digit percent, two
// and their sum otherwise), and the point is then placed two places further
// in than the factors' decimal places together, trailing zeros inside the
// places crossed out and a filling zero written where the product is short.
// Step by Step asks every digit and carry and the number of places; Final
// Answer Only asks the product and then draws the working.
#include "lessons/decimals/xpercent.h"

#include <cmath>
#include <string>

#include "fractions/fraction_pictures.h"
#include "lessons/decimals/column_mult.h"
#include "lessons/decimals/decimal_columns.h"
#include "lessons/lessons.h"
#include "mouse/mouse.h"
#include "platform/console.h"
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

long N1 = 10, N2 = 1;
int PLACES1 = 0, PLACES2 = 0;
double AMOUNT = 10, PCNT = 1;
long N2_A = 1, N2_B = 0;
long FINAL_ANS = 10;
double ANS = 0;
int XR = 130, Y1 = 40;
const int PIE_X = -170, PIE_Y = -8, PIE_R = 100;

void CREATE_XPERCENT_NUMBERS() {
  N1 = plat::random(2) == 1 ? plat::random(990) + 10 : plat::random(90) + 10;
  if (N1 >= 100 && plat::random(2) == 1) {
    PLACES1 = plat::random(3);
    N2 = plat::random(99) + 1;
    PLACES2 = 0;
  } else {
    PLACES1 = 0;
    N2 = plat::random(99) + 1;
    PLACES2 = plat::random(2);
  }
  for (; N1 % 10 == 0 && PLACES1 > 0; --PLACES1) N1 /= 10;
  for (; N2 % 10 == 0 && PLACES2 > 0; --PLACES2) N2 /= 10;
  AMOUNT = round_to_places(N1 / static_cast<double>(TEN_TO(PLACES1)), 5);
  PCNT = round_to_places(N2 / static_cast<double>(TEN_TO(PLACES2)), 5);
}

// The slice's edges from the centre: straight up, then at the percent's
// angle, a little longer where the pie is seen across its width.
void OUTLINE_SLICE(double p) {
  hide_cursor();
  pen_down();
  set_heading(0);
  move_forward(105);
  move_backward(105);
  const long h = static_cast<long>(p) * 360 / 100;
  set_heading(static_cast<double>(h));
  const int r = (h < 45 || h > 315 || (h > 135 && h < 225)) ? 105 : 100;
  move_forward(r);
  pen_up();
  move_backward(r);
  set_heading(0);
  show_cursor();
}

// The percent written in its slice, or beside a small one with a green "%".
void WRITE_PCNT() {
  const bool small = PCNT <= 17;
  if (!small) {
    move_pen_right(60);
    if (PCNT < 30) move_pen_by(-12, -40);
    if (PCNT > 70) move_pen_by(-15, 45);
  } else {
    move_pen_by(-40, -40);
    if (N2 > 9) move_pen_right(5);
  }
  if (PLACES2 > 0) move_pen_right(7);
  setcolor(kWhite);
  label(PCNT);
  move_pen_right(22);
  setcolor(small ? kLightGreen : kWhite);
  label("%");
  setcolor(kWhite);
}

// A whole number in 20-pixel columns ending at (XR, y), with its
// point `places` columns in.
void WRITE_COLUMN_NUMBER(long n, int places, int y) {
  move_pen_to(XR, y);
  WRITE_W(static_cast<double>(n), 20);
  if (places > 0) label_at(XR - (20 * places - 5), y, ".");
}

void DRAW_XPERCENT_PROBLEM() {
  hide_cursor();
  set_font_centered(3, 4, 5, 3, 5);
  label_at(PIE_X, 150, "TOTAL AMOUNT", kLightGreen);
  move_pen_to(PIE_X, 116);
  label(AMOUNT);
  set_font_right(3, 4, 5, 3, 5);

  move_pen_to(PIE_X, PIE_Y);
  setcolor(kLightMagenta);
  fill_pie_pieces(static_cast<long>(PCNT), 100, PIE_R);
  setcolor(kWhite);
  draw_pie_circle(PIE_R);
  OUTLINE_SLICE(PCNT);
  move_pen_to(PIE_X, PIE_Y);
  WRITE_PCNT();
  hide_cursor();

  move_pen_to(25, 116);
  label(PCNT);
  label_at(47, 116, "%", kLightGreen);
  label_at(92, 116, "x");
  label_at(99, 141, "of", kLightMagenta);
  const int x_amount = 99 + 20 * DIGIT_COUNT(N1) + 25;
  move_pen_to(x_amount, 116);
  label(AMOUNT);
  label_at(x_amount + 35, 116, "=");

  WRITE_COLUMN_NUMBER(N1, PLACES1, Y1);
  WRITE_COLUMN_NUMBER(N2, PLACES2, Y1 - 30);
  label_at(XR + 30, Y1 - 30, "%", kLightGreen);
  label_at(XR - 90, Y1 - 30, "x");
  move_pen_to(XR - 85, Y1 - 40);
  draw_line_by(90, 0);
  show_cursor();
}

int ANSWER_ROW() { return N2 > 9 ? Y1 - 130 : Y1 - 65; }
int POINT_PLACES() { return PLACES1 + PLACES2 + 2; }

void DRAW_SUM_LINE() {
  move_pen_to(XR - 110, Y1 - 105);
  draw_line_by(115, 0);
}

// The filling 0 between the point and a product shorter than its places.
void WRITE_FILLING_ZERO() {
  const int f = POINT_PLACES();
  if (DIGIT_COUNT(FINAL_ANS) < f) label_at(XR - 20 * (f - 1), ANSWER_ROW(), "0");
}

void XPERCENT_STEPS() {
  dialog_window.print_line("Multiplying with percents is just like multiplying decimals or fractions.");
  dialog_window.print_line("You are still taking part of something, except that now hundredths are represented by the % sign.");
  wait_to_go_on();
  dialog_window.print_line("You can either convert the % to a decimal or remember to put 2");
  dialog_window.print_line("more decimal places in the answer.  We will do the latter.");
  wait_to_go_on();

  const CarryPlaces carries{XR - 20, XR - 40, Y1 + 25};
  dialog_window.print_line("Type in the answers for the first row, going right to left.");
  ASK_ROW_PRODUCT(N2_A, N1, XR, Y1 - 65, carries, true);
  if (N2_B > 0) {
    dialog_window.print_line("Type in the answers for the second row, going right to left.");
    ASK_ROW_PRODUCT(N2_B, N1, XR - 20, Y1 - 95, carries, true);
    DRAW_SUM_LINE();
    ASK_PRODUCT_DIGITS(N1 * N2, XR, Y1 - 130);
  }

  dialog_window.print_line("Now let's convert this to its proper decimal size.");
  dialog_window.print_line("How many sizes smaller should the answer be?");
  const int f = POINT_PLACES();
  ASK_POINT_PLACES(f, 150);
  const int row = ANSWER_ROW();
  BLINK_POINT_AT(XR - (20 * f - 5), row);
  wait_seconds(0.3f);
  hide_cursor();
  setcolor(kLightMagenta);
  long rest = FINAL_ANS;
  for (int k = 0; k < 3 && k < f && rest % 10 == 0; ++k, rest /= 10) {
    move_pen_to(XR - 12 - 20 * k, row + 8);
    draw_cross_mark(8);
  }
  setcolor(kWhite);
  WRITE_FILLING_ZERO();
  show_cursor();
}

void XPERCENT_WORKING() {
  hide_cursor();
  if (N2 > 9) {
    move_pen_to(XR, Y1 - 65);
    WRITE_W(static_cast<double>(N2_A * N1), 20);
    move_pen_to(XR - 20, Y1 - 95);
    WRITE_W(static_cast<double>(N2_B * N1), 20);
    DRAW_SUM_LINE();
  }
  move_pen_to(XR, ANSWER_ROW());
  WRITE_W(static_cast<double>(FINAL_ANS), 20);
  label_at(XR - 20 * (PLACES1 + PLACES2) - 35, ANSWER_ROW(), ".");
  WRITE_FILLING_ZERO();
  show_cursor();
}

void XPERCENT() {
  begin_problem();
  set_font_right(3, 4, 5, 3, 5);
  XR = 130, Y1 = 40;
  CREATE_XPERCENT_NUMBERS();
  record_problem(double_text(PCNT) + "% of " + double_text(AMOUNT));
  N2_A = N2 % 10;
  N2_B = (N2 / 10) % 10;
  FINAL_ANS = N1 * N2;
  ANS = XPERCENT_ANSWER(N1, PLACES1, N2, PLACES2);
  DRAW_XPERCENT_PROBLEM();
  if (step_by_step_mode) {
    XPERCENT_STEPS();
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [] {
          move_pen_to(XR, N2 > 9 ? Y1 - 165 : Y1 - 100);
          setcolor(kLightGreen);
          judge_number(ANS);
          setcolor(kWhite);
        },
        XPERCENT_WORKING);
  }
  end_problem();
}

}  // namespace

XPERCENT_NUMBERS XPERCENT_GENERATE() {
  CREATE_XPERCENT_NUMBERS();
  return {N1, PLACES1, N2, PLACES2, AMOUNT, PCNT};
}

double XPERCENT_ANSWER(long n1, int places1, long n2, int places2) {
  return PRODUCT_ANSWER(n1, TEN_TO(places1), n2, TEN_TO(places2 + 2));
}

void XPERCENT_STARTUP() { run_exercise(XPERCENT); }

}  // namespace lesson
