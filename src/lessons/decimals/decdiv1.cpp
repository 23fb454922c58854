// Whole Number Divisor: a decimal total (hundreds down to thousandths) is
// divided by 2 to 9, taught as sharing one size at a time: the hundreds,
// tens, ones, tenths ... are shared among the sharers, and what is left of one
// size becomes ten times as many of the next smaller size.  The long division
// grows in the bracket layout with the quotient's point above the dividend's;
// sizes beyond the total's last digit come in as green zeros appended to the
// dividend, down to millionths, until three significant quotient digits
// stand or nothing is left.  Step by Step asks at every step (how many each
// gets, how many are used up, how many are left, what to do with them);
// Final Answer Only asks for the quotient to three places and then writes the
// whole division.
#include "lessons/decimals/decdiv1.h"

#include <cmath>
#include <cstdlib>
#include <string>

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

namespace lesson {

namespace {

long A = 2;
long B_H = 0, B_TENS = 0, B_ONES = 0, B_TENTHS = 0, B_HTHS = 0, B_THOUTHS = 1;
double B = 0.001;
int SZ_B = 1;
std::string SMALLEST_SIZE = "thousandths";
int SM_SIZE_NO = -3;
// The size being shared now, and how many pieces of it there are.
std::string NEW_SIZE = "tenths";
int SIZE_NO = -1;
long NEW_AMOUNT = 0;
// The leftover of the last sharing step.
long r = 0;
// Quotient digits since the first non-zero one; whether that one stands.
int Q_DIGITS = 0, SIG_DIGIT = 0;
int STOPMARK = 0;
// First dividend digit, column width, the dividend's point.
int XD = -25, YD = 85, DD = 20, XP = -25;
// The "used up" row of the current step (the leftover row is 25 lower).
int USED_YCOR = 110;
double ANS = 0;

const int ZERO_COLOR = kLightMagenta, APPENDED_COLOR = kLightGreen, ANSWER_COLOR = kLightGreen;

void EXERCISE_FONT() { set_font_right(3, 3, 4, 3, 5); }
void LEFT_FONT() { set_font_left(3, 3, 4, 3, 5); }

void CREATE_DECDIV1_NUMBERS() {
  A = plat::random(8) + 2;
  B_ONES = plat::random(10);
  B_TENS = plat::random(10);
  B_H = plat::random(10);
  const int u = plat::random(10), v = plat::random(10);
  if (u < 5) B_H = 0;
  if (v < 5) B_H = B_TENS = B_ONES = 0;
  B_TENTHS = plat::random(10);
  B_HTHS = plat::random(10);
  B_THOUTHS = plat::random(10);
  const int w = plat::random(10);
  if (v >= 5 && w < 5) B_TENTHS = B_HTHS = B_THOUTHS = 0;
  // The total in thousandths, so that B is the double its decimal text reads as.
  long thousandths =
      100000 * B_H + 10000 * B_TENS + 1000 * B_ONES + 100 * B_TENTHS + 10 * B_HTHS + B_THOUTHS;
  if (thousandths == 0) {
    B_THOUTHS = plat::random(9) + 1;
    thousandths = B_THOUTHS;
  }
  B = thousandths / 1000.0;
  SZ_B = count_whole_digits(B) + (B_THOUTHS > 0 ? 3 : B_HTHS > 0 ? 2 : B_TENTHS > 0 ? 1 : 0);
  if (B_THOUTHS > 0) {
    SMALLEST_SIZE = "thousandths";
    SM_SIZE_NO = -3;
  } else if (B_HTHS > 0) {
    SMALLEST_SIZE = "hundredths";
    SM_SIZE_NO = -2;
  } else if (B_TENTHS > 0) {
    SMALLEST_SIZE = "tenths";
    SM_SIZE_NO = -1;
  } else {
    SMALLEST_SIZE = "ones";
    SM_SIZE_NO = 1;
  }
}

void DISPLAY_DECDIV1_PROBLEM() {
  hide_cursor();
  // The problem as a fraction at the left: total over sharers.
  setcolor(ZERO_COLOR);
  set_font_centered(1, 3, 5, 50, 100);
  label_at(-225, 150, "Total to be shared");
  label_at(-225, 65, "Sharers");
  setcolor(kWhite);
  set_font_centered(3, 3, 4, 3, 5);
  move_pen_to(-225, 120);
  label(B);
  const int w = 16 * (B < 1 ? SZ_B + 1 : SZ_B);
  move_pen_to(-225 - w / 2, 110);
  draw_line_by(w, 0);
  label_at(w / 2 - 200, 103, "=");
  label_at(-225, 85, A);

  // The divisor and the bracket.
  EXERCISE_FONT();
  label_at(XD - 50, YD, A);
  move_pen_to(XD - 27 - (B >= 1 ? 8 : 0), YD);
  draw_line_by(0, -22);
  draw_line_by((SZ_B + 3) * 16, 0);

  // The dividend under it, one digit per column; no zeros before the first
  // whole digit, none after the last non-zero decimal.
  int x = XD;
  bool whole = false;
  const long digits[] = {B_H, B_TENS, B_ONES};
  for (long d : digits) {
    if (!whole && d == 0) continue;
    if (whole) x += DD;
    label_at(x, YD, d);
    whole = true;
  }
  if (whole) x += 6;
  XP = x;
  label_at(XP, YD, ".");
  x += 18;
  if (B_TENTHS > 0 || B_HTHS > 0 || B_THOUTHS > 0) label_at(x, YD, B_TENTHS);
  x += DD;
  if (B_HTHS > 0 || B_THOUTHS > 0) label_at(x, YD, B_HTHS);
  x += DD;
  if (B_THOUTHS > 0) label_at(x, YD, B_THOUTHS);
  // The quotient's point above the dividend's.
  label_at(XP, YD + 30, ".");
  show_cursor();
}

// The step from one column to the next: one column, and the room of the
// point after the ones.
int NEXT_COLUMN(const std::string& size, int extra) { return DD + extra + (size == "ones" ? 4 : 0); }

void DECDIV1_ASK_ABOUT_R(std::string size) {
  if (!step_by_step_mode) {
    move_pen_right(NEXT_COLUMN(size, 1));
    if (SIZE_NO < SM_SIZE_NO) label("0");
    return;
  }
  dialog_window.type_text("What do you want to do with the ");
  dialog_window.type_text(size);
  dialog_window.print_line(" left over?");
  dialog_window.print_line("(1)  Keep them for yourself.");
  dialog_window.print_line("(2)  Forget them.");
  dialog_window.print_line("(3)  Convert them to next smaller size.");
  ask_numbered_choice(3, "(3)  Convert them to next smaller size.");
  dialog_window.type_text("Those ");
  dialog_window.type_text(r);
  dialog_window.type_text(" ");
  dialog_window.type_text(size);
  dialog_window.type_text(" become ");
  dialog_window.type_text(10 * r);
  dialog_window.type_text(" ");
  dialog_window.type_text(NEW_SIZE);
  dialog_window.print_line(".");
  wait_to_go_on();
  // A "0" beside the leftover: it now reads ten times as many.
  move_pen_right(NEXT_COLUMN(size, 0));
  blink_label("0", background_color);
  dialog_window.type_text("How many other ");
  dialog_window.type_text(NEW_SIZE);
  dialog_window.print_line(" do you have?");
  dialog_window.type_text("Type in the number: ");
}

// `size` is taken by value: it is usually NEW_SIZE itself, which changes here.
void DECDIV1_CONVERT_REMAINDER(std::string size) {
  long p = 0;
  if (size == "hundreds") {
    NEW_SIZE = "tens", SIZE_NO = 2, p = B_TENS;
  } else if (size == "tens") {
    NEW_SIZE = "ones", SIZE_NO = 1, p = B_ONES;
  } else if (size == "ones") {
    NEW_SIZE = "tenths", SIZE_NO = -1, p = B_TENTHS;
  } else if (size == "tenths") {
    NEW_SIZE = "hundredths", SIZE_NO = -2, p = B_HTHS;
  } else if (size == "hundredths") {
    NEW_SIZE = "thousandths", SIZE_NO = -3, p = B_THOUTHS;
  } else if (size == "thousandths") {
    NEW_SIZE = "ten-thousandths", SIZE_NO = -4;
  } else if (size == "ten-thousandths") {
    NEW_SIZE = "hundred-thousandths", SIZE_NO = -5;
  } else {
    NEW_SIZE = "millionths", SIZE_NO = -6;
  }
  if (r > 0) {
    DECDIV1_ASK_ABOUT_R(size);
  } else {
    move_pen_right(NEXT_COLUMN(size, 0));
    if (step_by_step_mode) {
      dialog_window.type_text("Type in the number of ");
      dialog_window.type_text(NEW_SIZE);
      dialog_window.type_text(" you have: ");
    }
  }
  // Beyond the total's last digit the new pieces are a 0 appended to the
  // dividend; otherwise the dividend's digit comes down beside the leftover.
  int color = kWhite;
  if (SIZE_NO < SM_SIZE_NO) {
    p = 0;
    move_pen_to_y(YD);
    color = APPENDED_COLOR;
  }
  if (step_by_step_mode) {
    // Typed out of sight: only the program's own digit goes on the picture.
    const int x = pen_picture_x();
    move_pen_to_x(400);
    setcolor(background_color);
    judge_number(static_cast<double>(p));
    move_pen_to_x(x);
  }
  erase_label("0");
  setcolor(color);
  label(p);
  setcolor(kWhite);
  move_pen_to_y(USED_YCOR - 25);
  NEW_AMOUNT = 10 * r + p;
}

// The subtraction line under the amount used, two columns wide when the
// amount shared had two digits (the tens column of tenths is further left,
// past the point), one column otherwise.  The underscore's stroke lies below
// the text's bottom, so the line is set a little above the used amount's
// bottom: the stroke then falls in the gap between the used amount and the
// leftover under it.
void DECDIV1_UNDERLINE(long b, const std::string& size) {
  const int x = pen_picture_x();
  move_pen_to_y(USED_YCOR + 3);
  move_pen_right(2);
  SUBTRACTION_LINE((b >= 10 ? (size == "tenths" ? DD + 4 : DD) : 0) + textwidth("0") + 4, b >= 10 ? "__" : "_");
  move_pen_to_x(x);
}

void DECDIV1_Q_R(long a, long b, std::string size) {
  if (step_by_step_mode) {
    dialog_window.type_text("How many of these ");
    dialog_window.type_text(b);
    dialog_window.type_text(" ");
    dialog_window.type_text(size);
    dialog_window.type_text(" can you give to each of ");
    dialog_window.type_text(a);
    dialog_window.type_text(" people if you share equally: ");
  }
  const long c = b / a;
  LEFT_FONT();
  move_pen_left(16);
  if (step_by_step_mode)
    judge_number(static_cast<double>(c));
  else
    label(c);
  move_pen_right(16);
  EXERCISE_FONT();
  setcolor(kWhite);
  if (c > 0) SIG_DIGIT = 1;
  if (SIG_DIGIT == 1) Q_DIGITS += 1;

  if (step_by_step_mode) {
    dialog_window.type_text("How many ");
    dialog_window.type_text(size);
    dialog_window.type_text(" does that use up: ");
  }
  move_pen_to_y(USED_YCOR);
  const long d = a * c;
  if (step_by_step_mode) {
    setcolor(background_color);
    judge_number(static_cast<double>(d));
    setcolor(kWhite);
  }
  label(d % 10);
  if (d >= 10) {
    // Tenths used up from the ones: the tens digit stands in the ones
    // column, with the point after it as in the dividend.
    const int back = size == "tenths" ? DD + 4 : DD;
    move_pen_left(back);
    label(d / 10);
    if (size == "tenths") {
      move_pen_right(6);
      label(".");
      move_pen_left(6);
    }
    move_pen_right(back);
  }
  DECDIV1_UNDERLINE(b, size);

  if (step_by_step_mode) {
    dialog_window.type_text("How many ");
    dialog_window.type_text(size);
    dialog_window.type_text(" are left over: ");
  }
  move_pen_to_y(USED_YCOR - 25);
  r = b % a;
  if (step_by_step_mode)
    judge_number(static_cast<double>(r));
  else
    label(r);
  NEW_AMOUNT = r;

  if ((SIZE_NO <= SM_SIZE_NO && SIZE_NO < 0 && Q_DIGITS > 2) || (r == 0 && SIZE_NO <= SM_SIZE_NO) ||
      SIZE_NO <= -6)
    STOPMARK = 1;
  else
    DECDIV1_CONVERT_REMAINDER(size);
}

void DECDIV1_NEXT_QUOTIENT() {
  while (STOPMARK == 0) {
    move_pen_to_y(YD + 30);
    USED_YCOR -= 45;
    DECDIV1_Q_R(A, NEW_AMOUNT, NEW_SIZE);
  }
}

// The first size to share is the largest the total has; a whole size with
// fewer pieces than sharers gives a 0 first, drawn in magenta.
void DECDIV1_FIRST_SIZE() {
  if (B_H > 0) {
    NEW_SIZE = "hundreds", SIZE_NO = 3, NEW_AMOUNT = B_H;
  } else if (B_TENS > 0) {
    NEW_SIZE = "tens", SIZE_NO = 2, NEW_AMOUNT = B_TENS;
  } else if (B_ONES > 0) {
    NEW_SIZE = "ones", SIZE_NO = 1, NEW_AMOUNT = B_ONES;
  } else {
    NEW_SIZE = "tenths", SIZE_NO = -1, NEW_AMOUNT = B_TENTHS;
  }
  if (SIZE_NO > 0 && NEW_AMOUNT < A) setcolor(ZERO_COLOR);
}

// Where the typed final answer starts: above the quotient's first digit.
int DECDIV1_ANSWER_X() {
  int x = XD - 16;
  if (B_H > 0 && B_H < A) x += 14;
  if (B_TENS > 0 && 10 * B_H + B_TENS < A) x += 14;
  if (B_ONES > 0 && std::floor(B) < A) x += 20;
  if (B < 1) x += 10;
  return x;
}

void DECDIV1_START_QUOTIENT() { move_pen_to(XD + (B < 1 ? 18 : 0), YD + 30); }

void DECDIV1() {
  begin_problem();
  XD = -25;
  YD = 85;
  DD = step_by_step_mode ? 20 : 16;
  USED_YCOR = YD + 25;
  Q_DIGITS = STOPMARK = SIG_DIGIT = 0;
  CREATE_DECDIV1_NUMBERS();
  record_problem(short_decimal(B, 10) + " ÷ " + std::to_string(A));
  DISPLAY_DECDIV1_PROBLEM();
  DECDIV1_FIRST_SIZE();
  if (step_by_step_mode) {
    dialog_window.print_line("Dividing a decimal by a whole number involves sharing pieces that are smaller than wholes.");
    dialog_window.type_text("Let's start by sharing the ");
    dialog_window.type_text(NEW_SIZE);
    dialog_window.print_line(".");
    wait_to_go_on();
    DECDIV1_START_QUOTIENT();
    DECDIV1_NEXT_QUOTIENT();
    wait_seconds(0.25f);
    if (NEW_AMOUNT > 0) dialog_window.print_line("Let's stop there.");
    dialog_window.print_line("The answer shows how much each person gets.");
    wait_to_go_on();
  } else {
    ask_final_answer(rounding_prompt_window, {"", "Type answer to 3 decimal", " places and click ENTER"}, [] {
      setcolor(kWhite);
      move_pen_to(DECDIV1_ANSWER_X(), YD + 60);
      ANS = DECDIV1_ANSWER(B, A);
      setcolor(ANSWER_COLOR);
      LEFT_FONT();
      judge_number(ANS);
      EXERCISE_FONT();
      setcolor(kWhite);
    }, [] {
      hide_cursor();
      DECDIV1_START_QUOTIENT();
      DECDIV1_NEXT_QUOTIENT();
      show_cursor();
    });
  }
  end_problem();
}

}  // namespace

double DECDIV1_ANSWER(double b, long a) {
  double ans = round_to_places(b / a, 5);
  // Cut to three places; the nudge keeps a value such as 1.00100 (held as
  // 1000.9999... thousandths) from losing its last thousandth.
  ans = std::floor(ans * 1000 + 1e-6) / 1000;
  return round_to_places(ans, 3);
}

DECDIV1_NUMBERS DECDIV1_GENERATE() {
  CREATE_DECDIV1_NUMBERS();
  return {A, B_H, B_TENS, B_ONES, B_TENTHS, B_HTHS, B_THOUTHS, B, SZ_B, SMALLEST_SIZE, SM_SIZE_NO};
}

void DECDIV1_STARTUP() {
  set_font_right(3, 3, 4, 3, 5);
  run_exercise(DECDIV1);
  set_font_right(3, 4, 5, 3, 5);
}

}  // namespace lesson
