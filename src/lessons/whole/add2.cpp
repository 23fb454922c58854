// 2-Digit Addition: each addend as tens bars (left) and ones blocks (right).
// After the answer the ones are counted and regrouped into a ten bar that
// joins the top row of tens, then the tens are counted and ten of them become
// a hundreds square; the matching digits of the sum blink.  Step by Step asks
// digit by digit with the carries.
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
int a, b, correct_answer;
int a_ones, a_tens, b_ones, b_tens;
int ones_digit, tens_digit, hundreds_digit;
int pos_x, pos_y;            // pen position of the first ones block of A
int piece_spacing = 25;         // horizontal step between blocks (pixels)
int row_spacing = 60;         // vertical distance between the two rows (pen units)
int tens_x, tens_base_y, top_tens_x;     // tens count origin; XXT shifted for a carried ten
int tally;
int tens_carried, hundreds_carried;  // tens carried, hundreds carried
int taken_from_second_row;            // blocks of the second row used to complete ten

void create_add2_numbers() {
  a = plat::random(90) + 10;
  b = plat::random(90) + 10;
  a_ones = a % 10;
  a_tens = a / 10;
  b_ones = b % 10;
  b_tens = b / 10;
  correct_answer = a + b;
  ones_digit = correct_answer % 10;
  tens_digit = correct_answer / 10 % 10;
  hundreds_digit = correct_answer / 100;
}
}  // namespace

AddProblem add2_problem() {
  create_add2_numbers();
  return {2, {a, b, 0}, correct_answer};
}

namespace {
void draw_bars_and_blocks(int n) {
  setcolor(kYellow);
  const int px = getx(), py = gety();
  for (int i = 0; i < n % 10; ++i) {
    paint_box(8, 8);
    move_pen_right(piece_spacing);
  }
  moveto(px - 70, py);
  for (int i = 0; i < n / 10; ++i) {
    paint_box(50, 8);
    move_pen_left(piece_spacing);
  }
  setcolor(kWhite);
}

void show_add2_problem() {
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(48, 160);
  label("ONES");
  move_pen_to(-120, 160);
  label("TENS");
  move_pen_to(-290, 160);
  label("H's");
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  move_pen_to(20, -87);
  label(a);
  pos_x = 50;
  pos_y = 60;
  move_pen_to(pos_x, pos_y);
  draw_bars_and_blocks(a);
  move_pen_to(20, -113);
  label(b);
  move_pen_to(pos_x, pos_y - row_spacing);
  draw_bars_and_blocks(b);
  move_pen_to(-25, -113);
  label("+");
  move_pen_to(-27, -123);
  draw_line_by(50, 0);
}

void blank_add2_ones_block() {
  blank_block(8, 8, 8, 11, kNormalWidth);
  move_pen_right(piece_spacing);
}

void blank_add2_tens_bar() {
  blank_block(52, 8, 50, 11, kThickWidth);
  move_pen_left(piece_spacing);
}

void remove_add2_ten_ones() {
  move_pen_to(pos_x, pos_y);
  for (int i = 0; i < a_ones; ++i) blank_add2_ones_block();
  taken_from_second_row = 10 - a_ones;
  move_pen_to(pos_x, pos_y - row_spacing);
  for (int i = 0; i < taken_from_second_row; ++i) blank_add2_ones_block();
}

void show_ones_carry() {
  setcolor(kLightMagenta);
  move_pen_to(pos_x - 9, pos_y + 30);
  curl_arrow_left(8);
  wait_seconds(0.5f);
  // The new ten joins the top row, right of its tens.
  move_pen_to(pos_x + piece_spacing - 70, pos_y);
  paint_box(50, 8);
  wait_seconds(0.7f);
  move_pen_to(2, -64);
  blink_label(tens_carried, background_color);
  wait_seconds(0.5f);
  setcolor(background_color);
  move_pen_to(pos_x - 5, pos_y + 20);
  paint_box(20, piece_spacing * (a_ones + 1));
  move_pen_to(pos_x - 10, pos_y - row_spacing - 30);
  paint_box(20, piece_spacing * (taken_from_second_row + 2));
  setcolor(kWhite);
}

// Counts n pieces of a row on from COUNT, a label each, `step` pixels apart.
void count_row(int n, int step) {
  for (int i = 0; i < n; ++i) {
    wait_seconds(0.3f);
    label(++tally);
    move_pen_right(step);
  }
}

void count_add2_ones_blocks() {
  tally = 0;
  tens_carried = 0;
  setcolor(kLightCyan);
  move_pen_to(pos_x + 15, pos_y + 20);
  count_row(a_ones, piece_spacing);
  if (b_ones > 0) {
    move_pen_to(pos_x + 15, pos_y - row_spacing - 30);
    for (int i = 0; i < b_ones; ++i) {
      wait_seconds(0.3f);
      if (tally + 1 == 10) move_pen_right(10);
      ++tally;
      setcolor(kLightCyan);
      label(tally);
      if (tally == 10) {
        move_pen_left(10);
        const int px = getx(), py = gety();
        tens_carried = 1;
        wait_seconds(0.5f);
        remove_add2_ten_ones();
        wait_seconds(0.5f);
        show_ones_carry();
        tally = 0;
        wait_seconds(0.5f);
        moveto(px, py);
      }
      move_pen_right(piece_spacing);
    }
  }
  if (tally > 0) {
    wait_seconds(0.5f);
    // The ones digit of the sum blinks in the colour of the count that made
    // it.  Over the typed answer: one pixel further left under a whole sum.
    move_pen_to(step_by_step_mode ? 20 : 19, -148);
    blink_label(ones_digit, background_color);
  }
  setcolor(kWhite);
}

void show_tens_carry() {
  setcolor(kLightMagenta);
  move_pen_to(-225, tens_base_y + 50);
  curl_arrow_left(11);
  wait_seconds(0.5f);
  setcolor(kYellow);
  move_pen_to(-310, tens_base_y);
  paint_box(50, 50);
  setcolor(kWhite);
  wait_seconds(1);
  move_pen_to(step_by_step_mode ? -16 : -15, -148);
  blink_label(1, background_color);
}

// Ten tens were completed in the second row: the top row's bars and the
// first REST bars of the second row go, and a hundreds square appears.
void remove_ten_tens_bars() {
  const int px = getx(), py = gety();
  wait_seconds(0.5f);
  move_pen_to(top_tens_x, tens_base_y);
  for (int i = 0; i < a_tens; ++i) blank_add2_tens_bar();
  taken_from_second_row = 10 - a_tens;
  move_pen_to(tens_x, tens_base_y - row_spacing);
  for (int i = 0; i < taken_from_second_row; ++i) blank_add2_tens_bar();
  hundreds_carried = 1;
  tally = 0;
  wait_seconds(0.8f);
  show_tens_carry();
  wait_seconds(0.5f);
  setcolor(background_color);
  move_pen_to(top_tens_x + 20 - a_tens * piece_spacing, tens_base_y + 62);
  paint_box(20, a_tens * piece_spacing);
  move_pen_to(tens_x - taken_from_second_row * piece_spacing, tens_base_y - row_spacing - 30);
  paint_box(20, taken_from_second_row * piece_spacing + 20);
  setcolor(kWhite);
  wait_seconds(0.5f);
  moveto(px, py);
}

// The pen stands at the first tens bar of A, on the blocks' base line.
// YY is that base line itself: the pen's y read back with pen_picture_y() lies three
// units lower, and bars blanked from there would keep their top pixel row.
void count_tens_bars() {
  tens_x = pen_picture_x();
  tens_base_y = pos_y;
  a_tens = a / 10;
  b_tens = b / 10;
  tally = 0;
  hundreds_carried = 0;
  top_tens_x = tens_x;
  if (tens_carried == 1) {
    // The carried ten stands right of the top row and is counted first.
    top_tens_x = tens_x + piece_spacing;
    a_tens += 1;
  }
  setcolor(kLightCyan);
  move_pen_to(top_tens_x + 15, tens_base_y + 62);
  count_row(a_tens, -piece_spacing);
  if (tally == 10) {
    // Nine tens and the carried one: the hundred is made in the top row.
    wait_seconds(0.5f);
    move_pen_to(top_tens_x, tens_base_y);
    for (int i = 0; i < 10; ++i) blank_add2_tens_bar();
    setcolor(kWhite);
    hundreds_carried = 1;
    tally = 0;
    wait_seconds(0.8f);
    show_tens_carry();
    wait_seconds(0.5f);
    setcolor(background_color);
    move_pen_to(top_tens_x + 15 - (piece_spacing * 10 + 10), tens_base_y + 62);
    paint_box(20, 11 * piece_spacing);
    setcolor(kWhite);
    wait_seconds(0.5f);
  }
  move_pen_to(tens_x + 15, tens_base_y - row_spacing - 30);
  for (int i = 0; i < b_tens; ++i) {
    wait_seconds(0.3f);
    ++tally;
    setcolor(kLightCyan);
    label(tally);
    if (tally == 10) remove_ten_tens_bars();
    move_pen_left(piece_spacing);
  }
  // The tens digit blinks in the colour of the count, like the ones digit.
  wait_seconds(0.5f);
  move_pen_to(2, -148);
  blink_label(tens_digit, background_color);
  setcolor(kWhite);
}

void add2() {
  begin_problem();
  piece_spacing = 25;
  row_spacing = 60;
  create_add2_numbers();
  record_problem(std::to_string(a) + " + " + std::to_string(b));
  show_add2_problem();
  if (step_by_step_mode) {
    ask_digit("Type in the ones digit: ", ones_digit, 20, -148, kWhite);
    tens_carried = (a % 10 + b % 10) / 10;
    // A carry of 0 is typed in the background colour and stays invisible.
    ask_digit("Type in the number of tens carried forward: ", tens_carried, 2, -64, tens_carried == 1 ? 13 : background_color);
    move_pen_to(pos_x, pos_y);
    count_add2_ones_blocks();
    wait_seconds(0.3f);
    ask_digit("Type in the tens digit: ", tens_digit, 2, -148, kWhite);
    hundreds_carried = (a + b) / 100;
    ask_digit("Type in the number of hundreds carried forward: ", hundreds_carried, -16, -64,
              hundreds_carried == 1 ? 13 : background_color);
    if (hundreds_carried > 0) ask_digit("Type in the hundreds digit: ", hundreds_digit, -16, -148, kWhite);
    move_pen_to(pos_x - 70, pos_y);
    count_tens_bars();
  } else {
    ask_whole_answer(20, -148, correct_answer);
    if (exercise_code != 0) {
      hide_cursor();
      move_pen_to(pos_x, pos_y);
      count_add2_ones_blocks();
      move_pen_to(pos_x - 70, pos_y);
      count_tens_bars();
      show_cursor();
    }
  }
  end_problem();
}
}  // namespace

void add2_startup() { run_exercise(add2); }

}  // namespace lesson
