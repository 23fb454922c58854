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

Add3Problem make_add3_problem() {
  Add3Problem p;
  for (int& h : p.hundreds) h = plat::random(2);
  for (int& t : p.tens) t = plat::random(10);
  for (int& o : p.ones) o = plat::random(10);
  p.sum = 0;
  p.ones_sum = 0;
  p.tens_sum = 0;
  p.hundreds_answer = 0;
  for (int k = 0; k < 3; ++k) {
    // Every addend is at least 10.
    if (p.hundreds[k] == 0 && p.tens[k] == 0) p.hundreds[k] = 1;
    p.addend[k] = 100 * p.hundreds[k] + 10 * p.tens[k] + p.ones[k];
    p.sum += p.addend[k];
    p.ones_sum += p.ones[k];
    p.tens_sum += p.tens[k];
    p.hundreds_answer += p.hundreds[k];
  }
  p.ones_carry = p.ones_sum / 10;
  p.tens_sum += p.ones_carry;
  p.tens_carry = p.tens_sum / 10;
  p.hundreds_answer += p.tens_carry;
  return p;
}

namespace {
// Pen y of the picture rows: 0 above the columns (pieces made by regrouping),
// 1 to 3 the addends.
const int kRowY[4] = {75, 0, -75, -150};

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

void display_add3_screen(const Add3Problem& p) {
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
  const int digit_y[3] = {10, -20, -50};
  for (int k = 0; k < 3; ++k) {
    move_pen_to(-210, digit_y[k]);
    label(p.ones[k]);
    move_pen_to(-228, digit_y[k]);
    label(p.tens[k]);
    if (p.hundreds[k] > 0) {
      move_pen_to(-246, digit_y[k]);
      label(p.hundreds[k]);
    }
    if (p.hundreds[k] == 1) {
      move_pen_to(-140, kRowY[k + 1]);
      draw_filled_box(60, 60, kLightMagenta);
    }
    move_pen_to(-10, kRowY[k + 1]);
    draw_tens_bars(p.tens[k]);
    move_pen_to(110, kRowY[k + 1]);
    draw_ones_stack(p.ones[k]);
  }
  move_pen_to(-275, -50);
  label("+");
  move_pen_to(-275, -62);
  draw_line_by(70, 0);
}

// Where one regrouping goes on: the row being emptied and the pieces left in
// it, pen x and screen y of the next piece to take (take_x, take_screen_y)
// and of the next bar or square to place (place_x, place_screen_y).
struct Regrouping {
  int left_in_row, row;
  int take_x, take_screen_y, place_x, place_screen_y;
};

// When the row being emptied has no pieces left, moves up to the next row
// (down to `last_row`) at column x; counts[r] is how many pieces row r holds.
void skip_emptied_rows(Regrouping& g, int x, const int counts[4], int last_row) {
  while (g.left_in_row == 0 && g.row > last_row) {
    g.row -= 1;
    move_pen_to(x, kRowY[g.row]);
    g.left_in_row = counts[g.row];
  }
}

// Takes the next ones block, from the bottom addend upward.
void take_next_ones_block(const Add3Problem& p, Regrouping& g) {
  const int counts[4] = {0, p.ones[0], p.ones[1], p.ones[2]};
  skip_emptied_rows(g, 110, counts, 1);
  draw_filled_box(6, 6, kBlack);
  move_pen_by(0, -6);
  g.left_in_row -= 1;
}

// Takes the next tens bar: the addends from the bottom up, then the bars
// carried from the ones (row 0).
void take_next_tens_bar(const Add3Problem& p, Regrouping& g) {
  const int counts[4] = {p.ones_carry, p.tens[0], p.tens[1], p.tens[2]};
  skip_emptied_rows(g, -10, counts, 0);
  draw_filled_box(60, 6, kBlack);
  move_pen_right(6);
  g.left_in_row -= 1;
}

// For each carry: take ten pieces starting at (take_x, take_screen_y), then place
// one new piece of the next place at (place_x, place_screen_y) and step `place_step`
// pixels on.
void regroup(const Add3Problem& p, Regrouping& g, int carries, void (*take)(const Add3Problem&, Regrouping&),
             int new_h, int new_w, int place_step) {
  setcolor(kWhite);
  for (int c = 0; c < carries; ++c) {
    move_pen_to_screen_y(g.take_x, g.take_screen_y);
    for (int i = 0; i < 10; ++i) take(p, g);
    g.take_x = pen_picture_x();
    g.take_screen_y = pen_screen_y();
    move_pen_to_screen_y(g.place_x, g.place_screen_y);
    wait_seconds(0.5f);
    draw_filled_box(new_h, new_w, kLightMagenta);
    wait_seconds(0.5f);
    move_pen_right(place_step);
    g.place_x = pen_picture_x();
    g.place_screen_y = pen_screen_y();
  }
}

void regroup_ones_into_tens(const Add3Problem& p) {
  Regrouping g{p.ones[2], 3, 110, screen_y(kRowY[3]), -10, screen_y(kRowY[0])};
  regroup(p, g, p.ones_carry, take_next_ones_block, 60, 6, 6);
}

void regroup_tens_into_hundreds(const Add3Problem& p) {
  Regrouping g{p.tens[2], 3, -10, screen_y(kRowY[3]), -140, screen_y(kRowY[0])};
  regroup(p, g, p.tens_carry, take_next_tens_bar, 60, 60, -75);
}

void add3() {
  begin_problem();
  const Add3Problem p = make_add3_problem();
  record_problem(std::to_string(p.addend[0]) + " + " + std::to_string(p.addend[1]) + " + " +
                 std::to_string(p.addend[2]));
  display_add3_screen(p);

  if (step_by_step_mode) {
    ask_digit("Type in the ones digit: ", p.ones_sum % 10, -210, -90, kWhite);
    // A carry of 0 is typed in the background colour and stays invisible.
    ask_digit("Type in the carry forward: ", p.ones_carry, -228, 35, p.ones_carry != 0 ? 13 : background_color);
    if (p.ones_carry > 0) {
      dialog_window.print_line("Watch as the ones are combined into groups of ten.");
      wait_to_go_on();
      regroup_ones_into_tens(p);
      wait_seconds(0.2f);
    }
    ask_digit("Type in the tens digit: ", p.tens_sum % 10, -228, -90, kWhite);
    ask_digit("Type in the carry forward: ", p.tens_carry, -246, 35, p.tens_carry != 0 ? 13 : background_color);
    if (p.tens_carry > 0) {
      dialog_window.print_line("Watch as the tens are combined into groups of a hundred.");
      wait_to_go_on();
      regroup_tens_into_hundreds(p);
      wait_seconds(0.2f);
    }
    if (p.hundreds_answer > 0) ask_digit("Type in the hundreds digit: ", p.hundreds_answer, -246, -90, kWhite);
  } else {
    ask_whole_answer(-210, -90, p.sum);
    if (exercise_code != 0) {
      hide_cursor();
      if (p.ones_carry > 0 || p.tens_carry > 0) wait_seconds(0.5f);
      if (p.ones_carry > 0) regroup_ones_into_tens(p);
      if (p.tens_carry > 0) regroup_tens_into_hundreds(p);
      setcolor(kLightMagenta);
      if (p.ones_carry > 0) {
        move_pen_to(-228, 35);
        label(p.ones_carry);
      }
      if (p.tens_carry > 0) {
        move_pen_to(-246, 35);
        label(p.tens_carry);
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
