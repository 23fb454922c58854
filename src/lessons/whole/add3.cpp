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
int h1, h2, h3, tens1, tens2, tens3, ones1, ones2, ones3;
int correct_answer;
int ones_carry, tens_carry;  // carries out of the ones and tens columns (0-2)
int tally, kRow;              // blocks left in the row being emptied, and that row
// Where regrouping goes on: pen x and screen y of the next block to take
// (take_x, take_screen_y) and of the next bar or square to place (place_x, place_screen_y).
int take_x, take_screen_y, place_x, place_screen_y;
// Pen y of the picture rows: 0 above the columns (pieces made by regrouping),
// 1 to 3 the addends.
const int kRowY[4] = {75, 0, -75, -150};

void create_add3_numbers() {
  h1 = plat::random(2);
  h2 = plat::random(2);
  h3 = plat::random(2);
  tens1 = plat::random(10);
  tens2 = plat::random(10);
  tens3 = plat::random(10);
  ones1 = plat::random(10);
  ones2 = plat::random(10);
  ones3 = plat::random(10);
  // Every addend is at least 10.
  if (h1 == 0 && tens1 == 0) h1 = 1;
  if (h2 == 0 && tens2 == 0) h2 = 1;
  if (h3 == 0 && tens3 == 0) h3 = 1;
  correct_answer = 100 * (h1 + h2 + h3) + 10 * (tens1 + tens2 + tens3) + ones1 + ones2 + ones3;
}

// The problem the generator made last.
AddProblem last_add3_problem() {
  return {3, {100 * h1 + 10 * tens1 + ones1, 100 * h2 + 10 * tens2 + ones2, 100 * h3 + 10 * tens3 + ones3}, correct_answer};
}
}  // namespace

AddProblem add3_problem() {
  create_add3_numbers();
  return last_add3_problem();
}

namespace {
void draw_tens_bars(int t) {
  for (int i = 0; i < t; ++i) {
    draw_filled_box(60, 6, kLightMagenta);
    move_pen_right(6);
  }
}

void draw_ones_stack(int ones) {
  for (int i = 0; i < ones; ++i) {
    draw_filled_box(6, 6, kLightMagenta);
    move_pen_by(0, -6);
  }
}

void display_add3_screen() {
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
  const int hundreds[3] = {h1, h2, h3}, tens[3] = {tens1, tens2, tens3}, ones[3] = {ones1, ones2, ones3};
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
    draw_tens_bars(tens[k]);
    move_pen_to(110, kRowY[k + 1]);
    draw_ones_stack(ones[k]);
  }
  move_pen_to(-275, -50);
  label("+");
  move_pen_to(-275, -62);
  draw_line_by(70, 0);
}

// When the row being emptied has no pieces left, moves up to the next row
// (down to `last_row`) at column x; counts[r] is how many pieces row r holds.
void skip_emptied_rows(int x, const int counts[4], int last_row) {
  while (tally == 0 && kRow > last_row) {
    kRow -= 1;
    move_pen_to(x, kRowY[kRow]);
    tally = counts[kRow];
  }
}

// Takes the next ones block, from the bottom addend upward.
void take_next_ones_block() {
  const int counts[4] = {0, ones1, ones2, ones3};
  skip_emptied_rows(110, counts, 1);
  draw_filled_box(6, 6, kBlack);
  move_pen_by(0, -6);
  tally -= 1;
}

// Takes the next tens bar: the addends from the bottom up, then the bars
// carried from the ones (row 0).
void take_next_tens_bar() {
  const int counts[4] = {ones_carry, tens1, tens2, tens3};
  skip_emptied_rows(-10, counts, 0);
  draw_filled_box(60, 6, kBlack);
  move_pen_right(6);
  tally -= 1;
}

// For each carry: take ten pieces starting at (take_x, take_screen_y), then place
// one new piece of the next place at (place_x, place_screen_y) and step `place_step`
// pixels on.
void regroup(int carries, void (*take)(), int new_h, int new_w, int place_step) {
  setcolor(kWhite);
  for (int c = 0; c < carries; ++c) {
    move_pen_to_screen_y(take_x, take_screen_y);
    for (int i = 0; i < 10; ++i) take();
    take_x = pen_picture_x();
    take_screen_y = pen_screen_y();
    move_pen_to_screen_y(place_x, place_screen_y);
    wait_seconds(0.5f);
    draw_filled_box(new_h, new_w, kLightMagenta);
    wait_seconds(0.5f);
    move_pen_right(place_step);
    place_x = pen_picture_x();
    place_screen_y = pen_screen_y();
  }
}

void regroup_ones_into_tens() {
  take_x = 110;
  take_screen_y = screen_y(kRowY[3]);
  place_x = -10;
  place_screen_y = screen_y(kRowY[0]);
  tally = ones3;
  kRow = 3;
  regroup(ones_carry, take_next_ones_block, 60, 6, 6);
}

void regroup_tens_into_hundreds() {
  take_x = -10;
  take_screen_y = screen_y(kRowY[3]);
  place_x = -140;
  place_screen_y = screen_y(kRowY[0]);
  tally = tens3;
  kRow = 3;
  regroup(tens_carry, take_next_tens_bar, 60, 60, -75);
}

void add3() {
  begin_problem();
  create_add3_numbers();
  {
    const AddProblem p = last_add3_problem();
    record_problem(std::to_string(p.addend[0]) + " + " + std::to_string(p.addend[1]) + " + " + std::to_string(p.addend[2]));
  }
  display_add3_screen();
  const int ones_sum = ones1 + ones2 + ones3;
  ones_carry = ones_sum / 10;
  const int tens_sum = tens1 + tens2 + tens3 + ones_carry;
  tens_carry = tens_sum / 10;
  const int hundreds_answer = h1 + h2 + h3 + tens_carry;

  if (step_by_step_mode) {
    ask_digit("Type in the ones digit: ", ones_sum % 10, -210, -90, kWhite);
    // A carry of 0 is typed in the background colour and stays invisible.
    ask_digit("Type in the carry forward: ", ones_carry, -228, 35, ones_carry != 0 ? 13 : background_color);
    if (ones_carry > 0) {
      dialog_window.print_line("Watch as the ones are combined into groups of ten.");
      wait_to_go_on();
      regroup_ones_into_tens();
      wait_seconds(0.2f);
    }
    ask_digit("Type in the tens digit: ", tens_sum % 10, -228, -90, kWhite);
    ask_digit("Type in the carry forward: ", tens_carry, -246, 35, tens_carry != 0 ? 13 : background_color);
    if (tens_carry > 0) {
      dialog_window.print_line("Watch as the tens are combined into groups of a hundred.");
      wait_to_go_on();
      regroup_tens_into_hundreds();
      wait_seconds(0.2f);
    }
    if (hundreds_answer > 0) ask_digit("Type in the hundreds digit: ", hundreds_answer, -246, -90, kWhite);
  } else {
    ask_whole_answer(-210, -90, correct_answer);
    if (exercise_code != 0) {
      hide_cursor();
      if (ones_carry > 0 || tens_carry > 0) wait_seconds(0.5f);
      if (ones_carry > 0) regroup_ones_into_tens();
      if (tens_carry > 0) regroup_tens_into_hundreds();
      setcolor(kLightMagenta);
      if (ones_carry > 0) {
        move_pen_to(-228, 35);
        label(ones_carry);
      }
      if (tens_carry > 0) {
        move_pen_to(-246, 35);
        label(tens_carry);
      }
      setcolor(kWhite);
      show_cursor();
    }
  }
  end_problem();
}
}  // namespace

void add3_startup() { run_exercise(add3); }

}  // namespace lesson
