// Mult and Div by 10s: a sub-menu with a short review and an exercise.  The
// review shows .4 x 10 as the 4 moving to the next larger size, then the
// shortcut of moving the point right, and .4 / 100 as the point moving two
// places left with zeros filling the empty sizes.  The exercise multiplies
// or divides a decimal by 10, 100 or 1000: Step by Step asks which way the
// point moves, how many places and how many zeros fill the empty sizes, and
// crosses out the zeros left in front; Final Answer Only asks for the result.
#include "lessons/decimals/muldiv10.h"

#include <algorithm>
#include <string>

#include "fractions/fraction_pictures.h"
#include "lessons/decimals/decimal_columns.h"
#include "lessons/decimals/decimals.h"
#include "lessons/lessons.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/menu.h"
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

long N = 1;
int PLACES = 0;
long M = 10;
int K = 1;  // M = 10^K

const int ZERO_COLOR = kLightGreen;
const int COL = 20;  // one digit's column
const int ROW = -100;

int count_digits(long n) { return count_whole_digits(static_cast<double>(n)); }

void CLEAR_SCREEN_BOTTOM() {
  move_pen_to(-320, -140);
  setcolor(background_color);
  paint_box(100, 640);
  setcolor(kWhite);
}

// ---- the review ----------------------------------------------------------------------

// Pictures in both modes, texts in Step by Step only; the pauses after a
// text belong to it, those after a picture are Continue buttons in Final
// Answer Only (whose Escape leaves the review).
// Quirk: Lessons in Final Answer Only
void REVIEW_MD10() {
  setcolor(kWhite);  // the spiral leaves its own colour
  SHOW_SIZES();
  if (step_by_step_mode) {
    dialog_window.type_text("Since 10 of a smaller size make 1 of the next larger size,");
    dialog_window.print_line("multiplying a decimal by 10 increases each number to the next larger size.");
    wait_to_go_on();
  }
  label_at(-220, -60, ".4");
  if (step_by_step_mode) {
    SAY({"For example, if you have 4 tenths,"});
    wait_to_go_on();
  }
  setcolor(MARK_COLOR);
  label_at(-220, -90, "x10");
  label_at(-220, -95, "___");
  label_at(-225, -95, "__");
  setcolor(kWhite);
  if (step_by_step_mode) {
    SAY({"and that is multiplied by 10,"});
    wait_to_go_on();
  }
  label_at(-235, -122, "4.");
  if (step_by_step_mode) {
    SAY({"The result is 4 wholes."});
    wait_to_go_on();
    SAY({"Each tenth, when multiplied by 10,becomes a whole and hence the number moves to the next larger position.",
         "Instead of moving the number, a shortcut is to move the decimal point."});
  }
  wait_to_go_on();
  if (exercise_code == 0) return;
  label_at(-100, ROW, ".4");
  label_at(-68, ROW, "x");
  label_at(-14, ROW, "10");
  label_at(16, ROW, "=");
  if (step_by_step_mode) {
    SAY({"To make the number larger, the decimal point is moved to the right, one space for each multiple of 10."});
    wait_to_go_on();
  }
  label_at(56, ROW, "4");
  move_pen_to(36, ROW);
  DECIMAL_POINT_DOT();
  wait_seconds(0.5f);
  MOVE_DEC_R(1, COL);
  wait_seconds(0.5f);
  if (step_by_step_mode) {
    dialog_window.type_text("If you multiply by 100 it is moved 2 places to the right,");
    dialog_window.print_line("if you multiply by 1000 it is moved 3 places, etc.");
  }
  wait_to_go_on();
  if (exercise_code == 0) return;
  CLEAR_SCREEN_BOTTOM();
  if (step_by_step_mode) {
    SAY({"Multiplying by 10's makes a number larger.", "Dividing by 10's makes a number smaller."});
    wait_to_go_on();
  }
  label_at(-135, ROW, ".4");
  move_pen_to(-95, ROW);
  draw_division_sign();
  label_at(-30, ROW, "100");
  label_at(9, ROW, "=");
  if (step_by_step_mode) {
    SAY({"For each 10 in the divisor, the number becomes a size smaller, i.e., 1/10 as large.",
         "For example, dividing by 100 is like dividing by two 10's."});
    wait_to_go_on();
  }
  label_at(100, ROW, "4");
  move_pen_to(80, ROW);
  DECIMAL_POINT_DOT();
  wait_seconds(0.5f);
  MOVE_DEC_L(2, COL);
  wait_seconds(0.5f);
  label_at(58, ROW - 5, "_", MARK_COLOR);
  label_at(78, ROW - 5, "_", MARK_COLOR);
  if (step_by_step_mode) {
    dialog_window.type_text("If you move the decimal point left or right and it leaves empty sizes,");
    dialog_window.print_line("you need 0's so the number will be read correctly.");
    wait_to_go_on();
  }
  label_at(80, ROW, "0", ZERO_COLOR);
  wait_seconds(0.25f);
  label_at(60, ROW, "0", ZERO_COLOR);
  wait_seconds(0.25f);
  wait_to_go_on();
}

// ---- the problems --------------------------------------------------------------------

void CREATE_MD10_DECIMAL() {
  N = plat::random(99) + 1;
  const int c = plat::random(3);
  if (c == 1) N += plat::random(10) * 100;
  if (c == 2) N += plat::random(100) * 100;
  PLACES = plat::random(5);
  for (int i = 0; i < 4; ++i)
    if (N % 10 == 0 && PLACES > 0) {
      N /= 10;
      PLACES -= 1;
    }
}

// The problem line: the decimal, the sign and the factor; "=" at x 9.
void SHOW_MD10_PROBLEM(bool times) {
  CLEAR_SCREEN_BOTTOM();
  CREATE_MD10_DECIMAL();
  K = plat::random(3) + 1;
  M = POWER_OF_TEN(K);
  const std::string nd = DECIMAL_TEXT(N, PLACES);
  record_problem(nd + (times ? " x " : " \xC3\xB7 ") + std::to_string(M));
  label_at(-50, ROW, M);
  const int sign_x = -50 - (COL * count_digits(M) + 32);
  if (times) {
    label_at(sign_x, ROW, "x");
  } else {
    move_pen_to(sign_x, ROW);
    draw_division_sign();
  }
  label_at(sign_x - 50, ROW, nd);
  label_at(9, ROW, "=");
}

// Final Answer Only: the result typed left-justified at (50, -100).
void MD10_FINAL_ANSWER(double answer) {
  ask_final_answer(AnswerPrompt::kTypeInAnswer,
               [answer] {
                 move_pen_to(50, ROW);
                 set_font_left(3, 4, 5, 3, 5);
                 judge_number(answer);
                 set_font_right(3, 4, 5, 3, 5);
               },
               nullptr);
}

// The working copy ending at r; returns its point.
int WORKING_COPY(int r) {
  move_pen_to(r, ROW);
  WRITE_DECN_WIDE(static_cast<double>(N), PLACES, COL);
  return r - COL * PLACES;
}

void ASK_MD10_DIRECTION(const char* verb, char right, const char* sorry) {
  wait_seconds(0.25f);
  dialog_window.type_text(std::string("To ") + verb + " this decimal by ");
  dialog_window.type_text(M);
  dialog_window.print_line(", do you move the decimal point LEFT or RIGHT?");
  ASK_LEFT_OR_RIGHT(right, {"Sorry.", sorry});
}

void MULT_BY_10() {
  SHOW_MD10_PROBLEM(true);
  if (!step_by_step_mode) {
    MD10_FINAL_ANSWER(MD10_PRODUCT(N, PLACES, K));
    return;
  }
  wait_seconds(0.5f);
  SAY({"Decimal parts, when multiplied by 10, become parts of the next larger size.",
       "A shortcut for doing this is to move the decimal point for each 10."});
  wait_to_go_on();
  const int p = WORKING_COPY(50 + COL * std::max(count_digits(N), PLACES));
  ASK_MD10_DIRECTION("multiply", 'R', "To make the parts larger you move it to the RIGHT.");
  ask_unseen("How many places to the right: ", 400, 150, K);
  if (exercise_code == 0) return;
  move_pen_to(p, ROW);
  MOVE_DEC_R(K, COL);
  wait_seconds(0.5f);
  const int z = K - PLACES;
  if (z > 0) {
    ask_unseen("How many 0's do you need to fill in empty sizes: ", 400, 150, z);
    if (exercise_code == 0) return;
    for (int i = 0; i < z; ++i) {
      label("0");
      move_pen_left(COL);
      wait_seconds(0.25f);
    }
  }
  // The zeros now in front of the number are crossed out.
  move_pen_to(p + 8, ROW + 8);
  setcolor(MARK_COLOR);
  long v = N;
  const long one = POWER_OF_TEN(PLACES);
  for (int i = 0; i < K; ++i) {
    v *= 10;
    if (v < one) {
      draw_cross_mark(8);
      move_pen_right(COL);
    }
  }
  setcolor(kWhite);
}

void DIV_BY_10() {
  SHOW_MD10_PROBLEM(false);
  if (!step_by_step_mode) {
    MD10_FINAL_ANSWER(MD10_QUOTIENT(N, PLACES, K));
    return;
  }
  wait_seconds(0.5f);
  SAY({"Decimal parts, when divided by 10, become parts of the next smaller size.",
       "A shortcut for doing this is to move the decimal point for each 10."});
  wait_to_go_on();
  const int shown = std::max(count_digits(N), PLACES);
  const int p = WORKING_COPY(50 + COL * std::max(shown, PLACES + K));
  ASK_MD10_DIRECTION("divide", 'L', "To make the parts smaller you move it to the LEFT.");
  ask_unseen("How many places to the left: ", 400, 100, K);
  if (exercise_code == 0) return;
  move_pen_to(p, ROW);
  MOVE_DEC_L(K, COL);
  wait_seconds(0.5f);
  const int z = PLACES + K - shown;
  if (z > 0) {
    ask_unseen("How many 0's do you need to fill in empty sizes: ", 400, 100, z);
    if (exercise_code == 0) return;
    for (int i = 0; i < z; ++i) {
      move_pen_right(COL);
      label("0");
      wait_seconds(0.25f);
    }
  }
}

void MD10() {
  setcolor(kWhite);  // the spiral leaves its own colour
  begin_problem();
  SHOW_SIZES();
  if (plat::random(100) % 2 == 1)
    DIV_BY_10();
  else
    MULT_BY_10();
  end_problem();
}

const SubMenuItem ITEMS[] = {
    {"Review", 130, REVIEW_MD10, true, true},
    {"Problems", 190, MD10, true, false},
};

}  // namespace

MD10_NUMBERS MD10_GENERATE() {
  CREATE_MD10_DECIMAL();
  return {N, PLACES};
}

double MD10_PRODUCT(long n, int places, int k) { return DECIMAL_VALUE(n, places - k); }
double MD10_QUOTIENT(long n, int places, int k) { return DECIMAL_VALUE(n, places + k); }

void MULDIV10_STARTUP() { run_submenu_exercise("Multiplying & Dividing by 10s", ITEMS, 2); }

}  // namespace lesson
