// 3-Digit Addition: three addends drawn as hundreds squares, tens bars and
// stacks of ones in three columns.  Regrouping takes ten ones away (from the
// bottom addend upward) for each ten bar put above the tens column, and ten
// bars for each hundreds square put above the hundreds column.  Step by Step
// asks the digits and carries column by column.
#include "lessons/lessons.h"
#include "lessons/whole/blocks.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;

namespace lesson {

namespace {
int H1, H2, H3, TENS1, TENS2, TENS3, ONES1, ONES2, ONES3;
int ANS;
int ONES_CARRY, TENS_CARRY;  // carries out of the ones and tens columns (0-2)
int COUNT, ROW;              // blocks left in the row being emptied, and that row
// Where regrouping goes on: pen x and screen y of the next block to take
// (X1_EGA, Y1_EGA) and of the next bar or square to place (X2_EGA, Y2_EGA).
int X1_EGA, Y1_EGA, X2_EGA, Y2_EGA;
// Pen y of the picture rows: 0 above the columns (pieces made by regrouping),
// 1 to 3 the addends.
const int kRowY[4] = {75, 0, -75, -150};

void CREATE_ADD3_N() {
  H1 = plat::random(2);
  H2 = plat::random(2);
  H3 = plat::random(2);
  TENS1 = plat::random(10);
  TENS2 = plat::random(10);
  TENS3 = plat::random(10);
  ONES1 = plat::random(10);
  ONES2 = plat::random(10);
  ONES3 = plat::random(10);
  // Every addend is at least 10.
  if (H1 == 0 && TENS1 == 0) H1 = 1;
  if (H2 == 0 && TENS2 == 0) H2 = 1;
  if (H3 == 0 && TENS3 == 0) H3 = 1;
  ANS = 100 * (H1 + H2 + H3) + 10 * (TENS1 + TENS2 + TENS3) + ONES1 + ONES2 + ONES3;
}

// The problem the generator made last.
ADD_PROBLEM ADD3_NUMBERS() {
  return {3, {100 * H1 + 10 * TENS1 + ONES1, 100 * H2 + 10 * TENS2 + ONES2, 100 * H3 + 10 * TENS3 + ONES3}, ANS};
}
}  // namespace

ADD_PROBLEM ADD3_PROBLEM() {
  CREATE_ADD3_N();
  return ADD3_NUMBERS();
}

namespace {
void SHOW_TENS(int t) {
  for (int i = 0; i < t; ++i) {
    draw_filled_box(60, 6, kLightMagenta);
    move_pen_right(6);
  }
}

void SHOW_ONES(int ones) {
  for (int i = 0; i < ones; ++i) {
    draw_filled_box(6, 6, kLightMagenta);
    move_pen_by(0, -6);
  }
}

void DISPLAY_ADD3_SCREEN() {
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(-155, 155);
  label("Hundreds");
  move_pen_to(-15, 155);
  label("Tens");
  move_pen_to(90, 155);
  label("Ones");
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  const int hundreds[3] = {H1, H2, H3}, tens[3] = {TENS1, TENS2, TENS3}, ones[3] = {ONES1, ONES2, ONES3};
  const int digit_y[3] = {10, -20, -50};
  for (int k = 0; k < 3; ++k) {
    move_pen_to(-210, digit_y[k]);
    label(ones[k]);
    move_pen_to(-228, digit_y[k]);
    label(tens[k]);
    if (hundreds[k] > 0) {
      move_pen_to(-246, digit_y[k]);
      label(hundreds[k]);
    }
    if (hundreds[k] == 1) {
      move_pen_to(-140, kRowY[k + 1]);
      draw_filled_box(60, 60, kLightMagenta);
    }
    move_pen_to(-10, kRowY[k + 1]);
    SHOW_TENS(tens[k]);
    move_pen_to(110, kRowY[k + 1]);
    SHOW_ONES(ones[k]);
  }
  move_pen_to(-275, -50);
  label("+");
  move_pen_to(-275, -62);
  draw_line_by(70, 0);
}

// When the row being emptied has no pieces left, moves up to the next row
// (down to `last_row`) at column x; counts[r] is how many pieces row r holds.
void NEXT_ROW(int x, const int counts[4], int last_row) {
  while (COUNT == 0 && ROW > last_row) {
    ROW -= 1;
    move_pen_to(x, kRowY[ROW]);
    COUNT = counts[ROW];
  }
}

// Takes the next ones block, from the bottom addend upward.
void BL_ONES_ADD3() {
  const int counts[4] = {0, ONES1, ONES2, ONES3};
  NEXT_ROW(110, counts, 1);
  draw_filled_box(6, 6, kBlack);
  move_pen_by(0, -6);
  COUNT -= 1;
}

// Takes the next tens bar: the addends from the bottom up, then the bars
// carried from the ones (row 0).
void BL_TENS_ADD3() {
  const int counts[4] = {ONES_CARRY, TENS1, TENS2, TENS3};
  NEXT_ROW(-10, counts, 0);
  draw_filled_box(60, 6, kBlack);
  move_pen_right(6);
  COUNT -= 1;
}

// For each carry: take ten pieces starting at (X1_EGA, Y1_EGA), then place
// one new piece of the next place at (X2_EGA, Y2_EGA) and step `place_step`
// pixels on.
void REGROUP(int carries, void (*take)(), int new_h, int new_w, int place_step) {
  setcolor(kWhite);
  for (int c = 0; c < carries; ++c) {
    move_pen_to_screen_y(X1_EGA, Y1_EGA);
    for (int i = 0; i < 10; ++i) take();
    X1_EGA = pen_picture_x();
    Y1_EGA = pen_screen_y();
    move_pen_to_screen_y(X2_EGA, Y2_EGA);
    wait_seconds(0.5f);
    draw_filled_box(new_h, new_w, kLightMagenta);
    wait_seconds(0.5f);
    move_pen_right(place_step);
    X2_EGA = pen_picture_x();
    Y2_EGA = pen_screen_y();
  }
}

void DRAW_ONES_CARRY() {
  X1_EGA = 110;
  Y1_EGA = screen_y(kRowY[3]);
  X2_EGA = -10;
  Y2_EGA = screen_y(kRowY[0]);
  COUNT = ONES3;
  ROW = 3;
  REGROUP(ONES_CARRY, BL_ONES_ADD3, 60, 6, 6);
}

void DRAW_TENS_CARRY() {
  X1_EGA = -10;
  Y1_EGA = screen_y(kRowY[3]);
  X2_EGA = -140;
  Y2_EGA = screen_y(kRowY[0]);
  COUNT = TENS3;
  ROW = 3;
  REGROUP(TENS_CARRY, BL_TENS_ADD3, 60, 60, -75);
}

void ADD3() {
  begin_problem();
  CREATE_ADD3_N();
  {
    const ADD_PROBLEM p = ADD3_NUMBERS();
    record_problem(std::to_string(p.addend[0]) + " + " + std::to_string(p.addend[1]) + " + " + std::to_string(p.addend[2]));
  }
  DISPLAY_ADD3_SCREEN();
  const int ones_sum = ONES1 + ONES2 + ONES3;
  ONES_CARRY = ones_sum / 10;
  const int tens_sum = TENS1 + TENS2 + TENS3 + ONES_CARRY;
  TENS_CARRY = tens_sum / 10;
  const int hundreds_answer = H1 + H2 + H3 + TENS_CARRY;

  if (step_by_step_mode) {
    ASK_DIGIT("Type in the ones digit: ", ones_sum % 10, -210, -90, kWhite);
    // A carry of 0 is typed in the background colour and stays invisible.
    ASK_DIGIT("Type in the carry forward: ", ONES_CARRY, -228, 35, ONES_CARRY != 0 ? 13 : background_color);
    if (ONES_CARRY > 0) {
      dialog_window.print_line("Watch as the ones are combined into groups of ten.");
      wait_to_go_on();
      DRAW_ONES_CARRY();
      wait_seconds(0.2f);
    }
    ASK_DIGIT("Type in the tens digit: ", tens_sum % 10, -228, -90, kWhite);
    ASK_DIGIT("Type in the carry forward: ", TENS_CARRY, -246, 35, TENS_CARRY != 0 ? 13 : background_color);
    if (TENS_CARRY > 0) {
      dialog_window.print_line("Watch as the tens are combined into groups of a hundred.");
      wait_to_go_on();
      DRAW_TENS_CARRY();
      wait_seconds(0.2f);
    }
    if (hundreds_answer > 0) ASK_DIGIT("Type in the hundreds digit: ", hundreds_answer, -246, -90, kWhite);
  } else {
    ASK_SUM(-210, -90, ANS);
    if (exercise_code != 0) {
      hide_cursor();
      if (ONES_CARRY > 0 || TENS_CARRY > 0) wait_seconds(0.5f);
      if (ONES_CARRY > 0) DRAW_ONES_CARRY();
      if (TENS_CARRY > 0) DRAW_TENS_CARRY();
      setcolor(kLightMagenta);
      if (ONES_CARRY > 0) {
        move_pen_to(-228, 35);
        label(ONES_CARRY);
      }
      if (TENS_CARRY > 0) {
        move_pen_to(-246, 35);
        label(TENS_CARRY);
      }
      setcolor(kWhite);
      show_cursor();
    }
  }
  end_problem();
}
}  // namespace

void ADD3_STARTUP() { run_exercise(ADD3); }

}  // namespace lesson
