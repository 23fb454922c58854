// 2-Digit Multiplication: a two-digit multiplicand times a multiplier of 10
// to 45, pictured as rows of items: every row holds the multiplicand, its
// tens as strokes and its ones as dots; ten rows of a ten make a hundreds
// square.  The single rows stand at the bottom, the bands of ten rows above
// them.  Step by Step explains multiplicand and multiplier and leads through
// both partial products and their sum, circling the part of the picture each
// multiplication counts; Final Answer Only asks for the product and then
// writes the partial products and circles the same groups.
#include <utility>

#include "lessons/lessons.h"
#include "lessons/whole/blocks.h"
#include "lessons/whole/mult.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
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

int a = 10, b = 10;  // multiplicand, multiplier
int a_ones = 0, a_tens = 1, b_ones = 0, b_tens = 1;
int picture_top_y = 162;         // pen y of the top of the picture
const int kRowStartX = -190;  // pen x where every row of the picture starts

// Columns of the written problem (pen x of the right edge of a digit) and
// its lines (pen y).
const int kOnesX = 15, kTensX = 0, kHundredsX = -15, kThousandsX = -30;
const int kMultiplicandY = -50, kMultiplierY = -73, kCarryY = -30;
const int kFirstPartialY = -100, kSecondPartialY = -122, kProductY = -150;

void create_mult2_numbers() {
  a = plat::random(90) + 10;
  b = plat::random(36) + 10;
  if (a < b) std::swap(a, b);
  a_ones = a % 10;
  a_tens = a / 10;
  b_ones = b % 10;
  b_tens = b / 10;
}

// The picture's origin: the base line of the lowest band of ten rows when
// there are no single rows, else 40 pen units below it.
void move_to_picture_origin() {
  move_pen_to(kRowStartX, picture_top_y - 30);
  move_pen_by(0, b_tens * 40);
  if (b_ones == 0) move_pen_by(0, -40);
}

// `rows` rows of the multiplicand, the first 30 pen units above the pen and
// each next one 3 lower: the tens as 30-pixel strokes in the current colour,
// the ones as dots in `color`.  The pen ends at the origin again.
void mult2_draw_single_rows(int rows, int color) {
  hide_cursor();
  move_pen_by(0, -30);
  for (int r = 0; r < rows; ++r) {
    for (int t = 0; t < a_tens; ++t) {
      draw_line_by(30, 0);
      move_pen_by(10, 0);
    }
    for (int o = 0; o < a_ones; ++o) {
      putpixel(getx(), gety(), color);
      move_pen_by(3, 0);
    }
    move_pen_to_x(kRowStartX);
    move_pen_by(0, 3);
  }
  move_pen_by(0, 30 - 3 * rows);
  show_cursor();
}

// `rows` bands of ten rows stacked upward from the pen: the tens of ten rows
// as hundreds squares, then ten rows of the ones as dots.
void mult2_draw_tens_bands(int rows) {
  hide_cursor();
  for (int band = 0; band < rows; ++band) {
    for (int t = 0; t < a_tens; ++t) {
      draw_filled_box(30, 30, kLightMagenta);
      move_pen_by(40, 0);
    }
    for (int r = 0; r < 10; ++r) {
      for (int o = 0; o < a_ones; ++o) putpixel(getx() + 3 * o, gety(), kWhite);
      move_pen_by(0, -3);
    }
    move_pen_to_x(kRowStartX);
    move_pen_by(0, -10);
  }
  show_cursor();
}

// An outline with cut corners, drawn clockwise from the left end of its top
// edge, which is the pen.
void outline_group(int height, int width) {
  hide_cursor();
  draw_line_by(width, 0);
  draw_line_by(2, 2);
  draw_line_by(2, 2);
  draw_line_by(0, height);
  draw_line_by(-2, 2);
  draw_line_by(-2, 2);
  draw_line_by(-width, 0);
  draw_line_by(-2, -2);
  draw_line_by(-2, -2);
  draw_line_by(0, -height);
  draw_line_by(2, -2);
  draw_line_by(2, -2);
  show_cursor();
}

// One circled group of the picture: where its outline goes, what the dialog
// says about it and which digits of the problem made it.
struct CircledGroup {
  int x, y, height, width;  // top-left corner (pen) and size of the outline
  int rows;
  const char* rows_text;
  int each;
  const char* each_text;    // "That accounts for " rows rows_text each each_text
  const char* closing;      // printed after the blinks, or nullptr
  int multiplier_digit, multiplier_x;
  int multiplicand_digit, multiplicand_x;
};

// The outlines of the bands of ten rows are a little shorter for four bands.
int band_outline_cut() { return b_tens == 4 ? 8 : 7; }
int single_rows_top_y() { return picture_top_y - 40 * b_tens + 4; }
int tens_rows_top_y() { return picture_top_y - 2 * b_tens + 6; }

CircledGroup single_rows_of_ones() {
  return {40 * a_tens + kRowStartX, single_rows_top_y(), 3 * b_ones + 1, 3 * a_ones - 2,
          b_ones, " row(s) of ", a_ones, " each.", nullptr,
          b_ones, kOnesX, a_ones, kOnesX};
}

CircledGroup single_rows_of_tens() {
  return {kRowStartX, single_rows_top_y(), 3 * b_ones + 1, 40 * a_tens - 10,
          b_ones, " row(s) of ", 10 * a_tens, " each, plus any tens carried from before.",
          "Since these are groups of ten, the answer goes in the tens position.",
          b_ones, kOnesX, a_tens, kTensX};
}

CircledGroup tens_rows_of_ones() {
  return {40 * a_tens + kRowStartX, tens_rows_top_y(), 39 * b_tens - band_outline_cut(), 3 * a_ones - 2,
          10 * b_tens, " rows of ", a_ones, " each.",
          "Since these are in groups of ten, the answer goes in the tens position.",
          b_tens, kTensX, a_ones, kOnesX};
}

CircledGroup tens_rows_of_tens() {
  return {kRowStartX, tens_rows_top_y(), 39 * b_tens - band_outline_cut(), 40 * a_tens - 10,
          10 * b_tens, " rows of ", 10 * a_tens, " each, plus any hundreds carried from before.",
          "Each ten 10s is a group of a hundred (in red) so the answer goes in the hundreds position.",
          b_tens, kTensX, a_tens, kTensX};
}

void draw_group(const CircledGroup& g) {
  setcolor(kLightGreen);
  move_pen_to(g.x, g.y);
  outline_group(g.height, g.width);
  setcolor(kWhite);
}

// Step by Step: what the group stands for, the outline, the two digits of
// the problem that made it blinking, and the closing remark.
void explain_group(const CircledGroup& g) {
  dialog_window.type_text("That accounts for ");
  dialog_window.type_text(g.rows);
  dialog_window.type_text(g.rows_text);
  dialog_window.type_text(g.each);
  dialog_window.print_line(g.each_text);
  wait_to_go_on();
  draw_group(g);
  wait_seconds(0.8f);
  move_pen_to(g.multiplier_x, kMultiplierY);
  blink_label(g.multiplier_digit, background_color);
  wait_seconds(0.5f);
  move_pen_to(g.multiplicand_x, kMultiplicandY);
  blink_label(g.multiplicand_digit, background_color);
  wait_seconds(0.5f);
  if (g.closing != nullptr) {
    dialog_window.print_line(g.closing);
    wait_to_go_on();
  }
}

void explain_single_rows_of_ones() { explain_group(single_rows_of_ones()); }
void explain_single_rows_of_tens() { explain_group(single_rows_of_tens()); }
void explain_tens_rows_of_ones() { explain_group(tens_rows_of_ones()); }
void explain_tens_rows_of_tens() { explain_group(tens_rows_of_tens()); }

// Final Answer Only: the same groups, outlined without words.
void outline_all_groups() {
  if (a_ones > 0 && b_ones > 0) draw_group(single_rows_of_ones());
  if (b_ones > 0) draw_group(single_rows_of_tens());
  if (a_ones > 0) draw_group(tens_rows_of_ones());
  draw_group(tens_rows_of_tens());
}

// A word of the problem in light magenta, in its smaller left-aligned font.
void caption(int y, const char* text) {
  setcolor(kLightMagenta);
  set_font_left(3, 5, 8, 4, 8);
  move_pen_to(70, y);
  label(text);
  set_font_right(3, 3, 4, 9, 16);
  setcolor(kWhite);
}


void display_mult2_screen() {
  setcolor(kWhite);
  label_at(kOnesX, kMultiplicandY, a_ones);
  label_at(kTensX, kMultiplicandY, a_tens);
  caption(kMultiplicandY, "in each row");
  move_to_picture_origin();
  mult2_draw_single_rows(1, kWhite);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.type_text("The multiplicand is the number of items to be counted repeatedly,");
    dialog_window.print_line("shown here by the number of items in each row.");
    wait_to_go_on();
  }
  label_at(kOnesX, kMultiplierY, b_ones);
  label_at(kTensX, kMultiplierY, b_tens);
  caption(kMultiplierY, "rows");
  move_pen_to(-35, kMultiplierY);
  label("x");
  move_pen_by(-2, 6);
  draw_line_by(54, 0);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.type_text("The multiplier tells how many times the multiplicand is repeated,");
    dialog_window.print_line("to be shown here by the number of rows.");
    wait_to_go_on();
  }
  move_to_picture_origin();
  if (b_ones == 0) {
    // The sample row lies on the top edge of the lowest hundreds; only its
    // dots stand out, and they go.
    mult2_draw_single_rows(1, background_color);
  } else {
    mult2_draw_single_rows(b_ones, kWhite);
    move_pen_by(0, -40);
  }
  mult2_draw_tens_bands(b_tens);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.type_text("This gives you a total of ");
    dialog_window.type_text(b);
    dialog_window.type_text(" rows of ");
    dialog_window.type_text(a);
    dialog_window.print_line(" each.");
    wait_to_go_on();
  }
}

// The carry of a row goes once the row is finished.
void erase_carry(int carry) {
  move_pen_to(kTensX, kCarryY);
  erase_label(carry);
  wait_seconds(0.5f);
}

void mult2_ask_first_partial() {
  const int product = b_ones * a, carry = a_ones * b_ones / 10;
  dialog_window.print_line("Let's start with the single rows.");
  dialog_window.print_line("Type in the numbers for the ones multiplication, going right to left.");
  ask_digit("Type in the right-most digit: ", product % 10, kOnesX, kFirstPartialY, kWhite);
  ask_digit("Type in the carry forward: ", carry, kTensX, kCarryY, kLightMagenta);
  if (a_ones > 0 && b_ones > 0) explain_single_rows_of_ones();
  ask_digit("Type in the next digit: ", product / 10 % 10, kTensX, kFirstPartialY, kWhite);
  if (product / 100 % 10 != 0)
    ask_digit("Type in the next digit: ", product / 100 % 10, kHundredsX, kFirstPartialY, kWhite);
  if (b_ones > 0) explain_single_rows_of_tens();
  erase_carry(carry);
}

void mult2_ask_second_partial() {
  const int product = b_tens * a, carry = b_tens * a_ones / 10;
  dialog_window.print_line("Now for the tens multiplication, which counts the tens rows.");
  ask_digit("Type in the right-most digit: ", product % 10, kTensX, kSecondPartialY, kWhite);
  ask_digit("Type in the carry forward: ", carry, kTensX, kCarryY, kLightMagenta);
  if (a_ones > 0) explain_tens_rows_of_ones();
  ask_digit("Type in the next digit: ", product / 10 % 10, kHundredsX, kSecondPartialY, kWhite);
  if (product / 100 % 10 != 0)
    ask_digit("Type in the next digit: ", product / 100 % 10, kThousandsX, kSecondPartialY, kWhite);
  explain_tens_rows_of_tens();
  erase_carry(carry);
}

void sum_line() {
  move_pen_to(-55, -128);
  draw_line_by(72, 0);
}

void mult2_ask_final_product() {
  const int product = a * b;
  sum_line();
  wait_seconds(0.5f);
  dialog_window.print_line("Now it is time to combine like sizes for the final answer.");
  ask_digit("Type in the ones digit: ", product % 10, kOnesX, kProductY, kWhite);
  ask_digit("Type in the tens digit: ", product / 10 % 10, kTensX, kProductY, kWhite);
  ask_digit("Type in the hundreds digit: ", product / 100 % 10, kHundredsX, kProductY, kWhite);
  if (product / 1000 % 10 != 0)
    ask_digit("Type in the thousands digit: ", product / 1000 % 10, kThousandsX, kProductY, kWhite);
}

void mult2() {
  begin_problem();
  picture_top_y = 162;
  create_mult2_numbers();
  record_problem(std::to_string(a) + " x " + std::to_string(b));
  display_mult2_screen();
  if (step_by_step_mode) {
    mult2_ask_first_partial();
    mult2_ask_second_partial();
    mult2_ask_final_product();
  } else {
    sum_line();
    ask_whole_answer(kOnesX, -149, a * b);
    if (exercise_code != 0) {
      hide_cursor();
      setcolor(kLightMagenta);
      move_pen_to(kOnesX, kFirstPartialY);
      label(b_ones * a);
      move_pen_to(kTensX, kSecondPartialY);
      label(b_tens * a);
      setcolor(kWhite);
      outline_all_groups();
      show_cursor();
    }
  }
  end_problem();
}

}  // namespace

Mult2Numbers mult2_generate() {
  create_mult2_numbers();
  return {a, b, a_ones, a_tens, b_ones, b_tens};
}

void mult2_startup() {
  set_font_right(3, 3, 4, 9, 16);
  run_exercise(mult2);
  set_font_right(3, 4, 5, 3, 5);
}

}  // namespace lesson
