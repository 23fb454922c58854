// Decimal Divisor: a decimal divided by a decimal.  The divisor is made
// whole by moving its point (multiplying by 10, 100 or 1000), the dividend's
// point moves as many places (zeros fill the columns up to it), and an
// ordinary long division follows digit by digit until the dividend is used
// up and three significant quotient digits stand, or nothing is left; green
// zeros are appended beyond the dividend's last digit.  The problem also
// stands as a fraction at the left, with the multiplications written beside
// it.  Step by Step asks what to do first, how to make the divisor whole and
// what that means for the dividend, then at every column whether the
// divisor goes into what there is, how many times, how much that uses and
// how much is left; Final Answer Only asks for the quotient to three
// significant digits and then draws the whole working.
#include "lessons/decimals/decdiv2.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "lessons/decimals/decdiv1.h"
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
int DEC_A = 0, SIZE_A = 1;
long Q = 1;
int DEC_Q = 0;
long B = 2;
int DEC_B = 0, SIZE_B = 1;
int EXTRA_0s = 0, B_0s_REMOVED = 0;
int SZ = 0;
long REST_OF_DIVIDEND = 0, CURRENT_DIVIDEND = 0;
long Q_DIGIT = 0, REMAINDER = 0;
int VALUE_Q = 0, quotient_steps = 0, Q_DEC_PL = 0;
int X_MARK = -30, Y_MARK = 85;
int DD = 20;
int ONES_POS = 0, XP = 0;
int Q_X = 0, Q_Y = 0;
int SUB_POS = 0, SUB_POS_EGA = 0;
int XEQUAL = 0, DIFF = 0;
double ANS = 0;

void EXERCISE_FONT() { set_font_right(3, 4, 5, 3, 5); }

int count_digits(long n) {
  int d = 0;
  for (; n > 0; n /= 10) ++d;
  return d;
}

long TEN_TO(int n) {
  long p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// The point for a pen standing just right of it at (x, y).
void POINT_AT(int x, int y) {
  move_pen_to(x, y);
  DECIMAL_POINT_DOT();
}

// A digit in green at the pen point (x, y), with a short pause around it in
// Step by Step.
void GREEN_DIGIT(int x, int y, long d) {
  if (step_by_step_mode) wait_seconds(0.3f);
  setcolor(kLightGreen);
  move_pen_to(x, y);
  label(d);
  setcolor(kWhite);
  if (step_by_step_mode) wait_seconds(0.3f);
}

void CREATE_DECDIV2_NUMBERS() {
  A = plat::random(98) + 2;
  DEC_A = plat::random(4);
  if (A % 10 == 0 && DEC_A > 0) {
    A /= 10;
    DEC_A -= 1;
  }
  SIZE_A = count_digits(A);
  Q = plat::random(999) + 1;
  DEC_Q = plat::random(5);
  for (int k = 0; k < 2; ++k)
    if (Q % 10 == 0 && DEC_Q > 0) {
      Q /= 10;
      DEC_Q -= 1;
    }
  if (plat::random(10) > 4)
    B = A * Q + plat::random(static_cast<int>(A));
  else
    B = A * Q;
  DEC_B = DEC_A + DEC_Q;
  SIZE_B = count_digits(B);
}

void DISPLAY_DECDIV2_PROBLEM() {
  hide_cursor();
  X_MARK = pen_picture_x();
  Y_MARK = pen_picture_y();
  SIZE_B = count_digits(B);
  EXTRA_0s = DEC_B > SIZE_B ? DEC_B - SIZE_B : 0;
  const int c = SIZE_B + EXTRA_0s;

  // The problem as a fraction at the left.
  set_font_right(3, 3, 4, 3, 5);
  setcolor(kLightGreen);
  move_pen_to(-248 + 8 * c, 120);
  WRITE_DECN_WIDE(static_cast<double>(B), DEC_B, 18);
  setcolor(kWhite);
  move_pen_to(-248 - 9 * c, 110);
  draw_line_by(18 * c, 0);
  XEQUAL = -248 + 9 * c + 30;
  move_pen_to(XEQUAL, 103);
  label("=");
  setcolor(kLightGreen);
  move_pen_to(-248 + 9 * (DEC_A > SIZE_A ? DEC_A : SIZE_A), 85);
  WRITE_DECN_WIDE(static_cast<double>(A), DEC_A, 18);
  setcolor(kWhite);
  EXERCISE_FONT();

  // The dividend under the bracket, without trailing zeros after its point.
  ONES_POS = X_MARK + DD * ((SIZE_B > DEC_B ? SIZE_B : DEC_B) + 1);
  XP = ONES_POS - DD * DEC_B;
  move_pen_to(ONES_POS, Y_MARK);
  WRITE_DECN_WIDE(static_cast<double>(B), DEC_B, DD);
  B_0s_REMOVED = 0;
  if (B % 10 == 0 && DEC_B > 0) {
    erase_label("0");
    B_0s_REMOVED = 1;
    if (B % 100 == 0 && DEC_B > 1) {
      move_pen_left(DD);
      erase_label("0");
      B_0s_REMOVED = 2;
    }
  }
  move_pen_to(X_MARK, Y_MARK);
  draw_line_by(0, -22);
  draw_line_by(DD * (c + 2), 0);
  move_pen_to(X_MARK - 15, Y_MARK);
  WRITE_DECN_WIDE(static_cast<double>(A), DEC_A, DD);
  show_cursor();
}

// The factor beside the left fraction's divisor (y 86) or dividend (y 121).
void TIMES_BESIDE(int y, long m) {
  setcolor(MARK_COLOR);
  set_font_right(3, 3, 5, 45, 100);
  move_pen_to(XEQUAL - 20, y);
  label("x");
  set_font_left(3, 3, 5, 45, 100);
  label(m);
  setcolor(kWhite);
  EXERCISE_FONT();
}

void MAKE_DECDIV2_DIVISOR_WHOLE() {
  const long m = TEN_TO(DEC_A);
  if (step_by_step_mode) {
    static const char* const HOW[] = {"How do you make the divisor a whole number?", "(1)  Multiply it by  10",
                                      "(2)  Multiply it by  100", "(3)  Multiply it by  1000"};
    if (!ask_numbered_choice(HOW, 4, DEC_A)) {
      dialog_window.type_text("To make it a whole number you need to multiply it by ");
      dialog_window.type_text(m);
      dialog_window.print_line(".");
      wait_to_go_on();
    }
  }
  TIMES_BESIDE(86, m);
  wait_seconds(0.5f);
  move_pen_to(X_MARK - 15 - DD * DEC_A, Y_MARK);
  MOVE_DEC_R(DEC_A, DD);
  DIFF = DEC_A - SIZE_A;
  if (DIFF > 0) {
    // Zeros right after the old point are leading zeros now.
    wait_seconds(0.5f);
    move_pen_left(DD * (SIZE_A + DIFF));
    move_pen_by(8, -8);
    setcolor(MARK_COLOR);
    draw_cross_mark(8);
    if (DIFF > 1) {
      move_pen_right(DD);
      draw_cross_mark(8);
    }
    setcolor(kWhite);
  }
  if (step_by_step_mode) {
    static const char* const ELSE[] = {"What else do you need to do to keep the value of the answer unchanged?",
                                       "(1)  Multiply dividend by that amount.",
                                       "(2)  Divide dividend by that amount.", "(3)  Nothing."};
    ask_numbered_choice(ELSE, 4, 1, ELSE[1]);
  } else {
    wait_seconds(0.5f);
  }
  TIMES_BESIDE(121, m);
  move_pen_to(XP, Y_MARK);
  MOVE_DEC_R(DEC_A, DD);
  wait_seconds(0.5f);
  POINT_AT(XP + DD * DEC_A, Y_MARK + 30);
  XP += DD * DEC_A;
  wait_seconds(0.5f);
  // Columns between the dividend's last shown digit and the new point.
  const int z = DEC_A + B_0s_REMOVED - DEC_B;
  if (z >= 1) {
    wait_seconds(0.5f);
    setcolor(kLightGreen);
    move_pen_to(XP, Y_MARK);
    for (int k = 0; k < z; ++k) {
      label("0");
      move_pen_left(DD);
      wait_seconds(0.25f);
    }
    setcolor(kWhite);
    wait_seconds(0.5f);
  }
}

void GET_DECDIV2_Q() {
  if (step_by_step_mode) {
    dialog_window.type_text("How many times will it go into ");
    dialog_window.type_text(CURRENT_DIVIDEND);
    dialog_window.type_text(": ");
  }
  move_pen_to(Q_X - DD + 2, Q_Y);
  set_font_left(3, 4, 5, 3, 5);
  Q_DIGIT = CURRENT_DIVIDEND / A;
  if (step_by_step_mode)
    judge_number(static_cast<double>(Q_DIGIT));
  else
    label(Q_DIGIT);
  EXERCISE_FONT();
  move_pen_to_x(Q_X);
}

// An amount of the working read out of sight in Step by Step (the program
// writes the right value itself).
void ASK_INVISIBLY(const char* question, long answer) {
  if (step_by_step_mode) ask_unseen(question, 400, 0, static_cast<double>(answer));
}

void GET_DECDIV2_R() {
  const long c = Q_DIGIT * A;
  ASK_INVISIBLY("How much does that use up: ", c);
  move_pen_to_screen_y(Q_X, SUB_POS_EGA);
  WRITE_W(static_cast<double>(c), DD);
  // The subtraction line under the product's two columns, and the third
  // under a third digit.  The underscore's stroke lies below the text's
  // bottom, so the line is set a pixel above the product's bottom: the stroke
  // then falls in the gap between the product and the remainder under it.
  move_pen_by(0, -2);
  move_pen_right(2);
  SUBTRACTION_LINE(2 * DD, "__");
  if (c >= 100) {
    move_pen_left(2 * DD - 2);
    SUBTRACTION_LINE(DD + 2, "_");
  }
  REMAINDER = CURRENT_DIVIDEND - c;
  ASK_INVISIBLY("How much is left: ", REMAINDER);
  move_pen_to_screen_y(Q_X, SUB_POS_EGA + (29 * 35) / 48);
  WRITE_W(static_cast<double>(REMAINDER), DD);
  SUB_POS_EGA += 37;
  Q_X += DD;
  move_pen_to(Q_X, Q_Y);
  CURRENT_DIVIDEND = REMAINDER;
  quotient_steps += 1;
}

void ASK_ABOUT_DECDIV2_DIVIDEND() {
  const bool can = CURRENT_DIVIDEND >= A;
  if (step_by_step_mode) {
    dialog_window.type_text("Can you divide ");
    dialog_window.type_text(A);
    dialog_window.type_text(" into ");
    dialog_window.type_text(CURRENT_DIVIDEND);
    dialog_window.print_line("?");
    dialog_window.type_text("Type \"Y\" or \"N\": ");
    judge_yes_no(can, YesNoRule::kFirstLetter);
  }
  if (can) {
    VALUE_Q = 1;
    GET_DECDIV2_Q();
    GET_DECDIV2_R();
    return;
  }
  if (VALUE_Q == 1 || XP < Q_X) {
    move_pen_to(Q_X, Q_Y);
    label("0");
    if (step_by_step_mode) wait_seconds(0.5f);
  }
  if (VALUE_Q == 1) quotient_steps += 1;
  Q_X += DD;
  move_pen_to(Q_X, Q_Y);
}

void DECDIV2_NEXT_DIVIDEND() {
  for (;;) {
    SZ -= 1;
    long a = 0;
    if (SZ < 0) {
      if (quotient_steps > 2 || CURRENT_DIVIDEND == 0) return;
      GREEN_DIGIT(Q_X, Y_MARK, 0);
    } else {
      a = REST_OF_DIVIDEND / TEN_TO(SZ);
      REST_OF_DIVIDEND -= a * TEN_TO(SZ);
    }
    CURRENT_DIVIDEND = 10 * CURRENT_DIVIDEND + a;
    // A trailing zero not shown in the dividend comes back as it is used.
    if (SZ >= 0 && SZ < B_0s_REMOVED) GREEN_DIGIT(Q_X, Y_MARK, 0);
    if (VALUE_Q == 1) {
      // The digit comes down beside the last remainder.
      if (step_by_step_mode) wait_seconds(0.3f);
      setcolor(kLightGreen);
      move_pen_to_screen_y(Q_X, SUB_POS_EGA - 16);
      label(a);
      setcolor(kWhite);
      if (step_by_step_mode) wait_seconds(0.3f);
      move_pen_to(Q_X, Q_Y);
    }
    if (CURRENT_DIVIDEND != 0 || SZ < Q_DEC_PL || VALUE_Q == 1) {
      ASK_ABOUT_DECDIV2_DIVIDEND();
    } else {
      // No quotient digit (no leading zero) in this column.
      Q_X += DD;
      move_pen_to_x(Q_X);
    }
  }
}

// Where the typed final answer starts: at the quotient's point, a column
// further left for each whole digit.
int DECDIV2_ANSWER_X() {
  int x = XP + DD * DEC_A;
  for (double limit : {1.0, 10.0, 100.0})
    if (ANS >= limit) x -= DD - 2;
  return x;
}

void DECDIV2_SOLUTION_START() {
  if (DEC_A > 0)
    MAKE_DECDIV2_DIVISOR_WHOLE();
  else
    POINT_AT(XP, Y_MARK + 30);
}

void DECDIV2() {
  begin_problem();
  DD = 20;
  CREATE_DECDIV2_NUMBERS();
  record_problem(short_decimal(static_cast<double>(B) / TEN_TO(DEC_B), 12) + " ÷ " +
               short_decimal(static_cast<double>(A) / TEN_TO(DEC_A), 12));
  move_pen_to(-30, 85);
  DISPLAY_DECDIV2_PROBLEM();
  quotient_steps = 0;
  CURRENT_DIVIDEND = 0;
  REST_OF_DIVIDEND = B;
  SZ = SIZE_B + EXTRA_0s;
  VALUE_Q = 0;
  Q_DEC_PL = DEC_B - DEC_A;
  SUB_POS = Y_MARK - 24;
  SUB_POS_EGA = screen_y(SUB_POS);
  Q_X = X_MARK + 2 * DD;
  Q_Y = Y_MARK + 30;
  ANS = DECDIV2_ANSWER(B, DEC_B, A, DEC_A);
  if (step_by_step_mode) {
    static const char* const FIRST_STEP[] = {"What should you do first?", "(1)  Make the divisor a whole number.",
                                             "(2)  Make the dividend a whole number.", "(3)  Start dividing."};
    const int right = DEC_A > 0 ? 1 : 3;
    ask_numbered_choice(FIRST_STEP, 4, right, FIRST_STEP[right]);
    DECDIV2_SOLUTION_START();
    if (DEC_A > 0) {
      dialog_window.print_line("Now that the divisor is a whole number, you can start dividing.");
      prompt_and_read_key("PRESS ANY KEY TO GO ON: ");
    }
    wait_seconds(0.5f);
    DECDIV2_NEXT_DIVIDEND();
    wait_seconds(0.25f);
    dialog_window.print_line(CURRENT_DIVIDEND == 0 ? "That is the final answer." : "Let's stop there.");
    wait_to_go_on();
  } else {
    ask_final_answer(
        large_prompt_window, {" Type answer to 3 significant", "    digits  (not 3 places)", "   e.g.,  10.3  or  .00708", "      and click ENTER"},
        [] {
          move_pen_to(DECDIV2_ANSWER_X(), Q_Y + 30);
          setcolor(kLightGreen);
          set_font_left(3, 4, 5, 3, 5);
          judge_number(ANS);
          setcolor(kWhite);
          EXERCISE_FONT();
        },
        [] {
          hide_cursor();
          DECDIV2_SOLUTION_START();
          DECDIV2_NEXT_DIVIDEND();
          show_cursor();
        });
  }
  end_problem();
}

}  // namespace

double DECDIV2_ANSWER(long b, int dec_b, long a, int dec_a) {
  double ans = round_to_places((b * static_cast<double>(TEN_TO(dec_a))) / (a * static_cast<double>(TEN_TO(dec_b))), 6);
  // Three significant digits: count the whole digits, then the decimals from
  // the first non-zero one on.  The small margins keep a value held just
  // below a digit boundary (0.1 as 0.0999...) on the right side of it.
  int g = count_whole_digits(ans), k = 0;
  double f = ans - std::floor(ans), s = 1;
  while (g < 3) {
    f *= 10;
    s *= 10;
    k += 1;
    if (f + 1e-9 >= 1 || g > 0) g += 1;
  }
  return round_to_places(std::floor(ans * s + 1e-7) / s, k);
}

DECDIV2_NUMBERS DECDIV2_GENERATE() {
  CREATE_DECDIV2_NUMBERS();
  return {A, DEC_A, SIZE_A, Q, DEC_Q, B, DEC_B, SIZE_B};
}

void DECDIV2_STARTUP() { run_exercise(DECDIV2); }

}  // namespace lesson
