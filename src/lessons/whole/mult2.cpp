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

Mult2Problem make_mult2_problem() {
  Mult2Problem p;
  p.a = plat::random(90) + 10;
  p.b = plat::random(36) + 10;
  if (p.a < p.b) std::swap(p.a, p.b);
  p.a_ones = p.a % 10;
  p.a_tens = p.a / 10;
  p.b_ones = p.b % 10;
  p.b_tens = p.b / 10;
  p.product = p.a * p.b;
  return p;
}

namespace {

const int kPictureTopY = 162;  // pen y of the top of the picture
const int kRowStartX = -190;  // pen x where every row of the picture starts

// Columns of the written problem (pen x of the right edge of a digit) and
// its lines (pen y).
const int kOnesX = 15, kTensX = 0, kHundredsX = -15, kThousandsX = -30;
const int kMultiplicandY = -50, kMultiplierY = -73, kCarryY = -30;
const int kFirstPartialY = -100, kSecondPartialY = -122, kProductY = -150;

// The picture's origin: the base line of the lowest band of ten rows when
// there are no single rows, else 40 pen units below it.
void move_to_picture_origin(const Mult2Problem& p) {
  move_pen_to(kRowStartX, kPictureTopY - 30);
  move_pen_by(0, p.b_tens * 40);
  if (p.b_ones == 0) move_pen_by(0, -40);
}

// `rows` rows of the multiplicand, the first 30 pen units above the pen and
// each next one 3 lower: the tens as 30-pixel strokes in the current colour,
// the ones as dots in `color`.  The pen ends at the origin again.
void mult2_draw_single_rows(const Mult2Problem& p, int rows, int color) {
  hide_cursor();
  move_pen_by(0, -30);
  for (int r = 0; r < rows; ++r) {
    for (int t = 0; t < p.a_tens; ++t) {
      draw_line_by(30, 0);
      move_pen_by(10, 0);
    }
    for (int o = 0; o < p.a_ones; ++o) {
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
void mult2_draw_tens_bands(const Mult2Problem& p, int rows) {
  hide_cursor();
  for (int band = 0; band < rows; ++band) {
    for (int t = 0; t < p.a_tens; ++t) {
      draw_filled_box(30, 30, kLightMagenta);
      move_pen_by(40, 0);
    }
    for (int r = 0; r < 10; ++r) {
      for (int o = 0; o < p.a_ones; ++o) putpixel(getx() + 3 * o, gety(), kWhite);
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
int band_outline_cut(const Mult2Problem& p) { return p.b_tens == 4 ? 8 : 7; }
int single_rows_top_y(const Mult2Problem& p) { return kPictureTopY - 40 * p.b_tens + 4; }
int tens_rows_top_y(const Mult2Problem& p) { return kPictureTopY - 2 * p.b_tens + 6; }

CircledGroup single_rows_of_ones(const Mult2Problem& p) {
  return {40 * p.a_tens + kRowStartX, single_rows_top_y(p), 3 * p.b_ones + 1, 3 * p.a_ones - 2,
          p.b_ones, " row(s) of ", p.a_ones, " each.", nullptr,
          p.b_ones, kOnesX, p.a_ones, kOnesX};
}

CircledGroup single_rows_of_tens(const Mult2Problem& p) {
  return {kRowStartX, single_rows_top_y(p), 3 * p.b_ones + 1, 40 * p.a_tens - 10,
          p.b_ones, " row(s) of ", 10 * p.a_tens, " each, plus any tens carried from before.",
          "Since these are groups of ten, the answer goes in the tens position.",
          p.b_ones, kOnesX, p.a_tens, kTensX};
}

CircledGroup tens_rows_of_ones(const Mult2Problem& p) {
  return {40 * p.a_tens + kRowStartX, tens_rows_top_y(p), 39 * p.b_tens - band_outline_cut(p), 3 * p.a_ones - 2,
          10 * p.b_tens, " rows of ", p.a_ones, " each.",
          "Since these are in groups of ten, the answer goes in the tens position.",
          p.b_tens, kTensX, p.a_ones, kOnesX};
}

CircledGroup tens_rows_of_tens(const Mult2Problem& p) {
  return {kRowStartX, tens_rows_top_y(p), 39 * p.b_tens - band_outline_cut(p), 40 * p.a_tens - 10,
          10 * p.b_tens, " rows of ", 10 * p.a_tens, " each, plus any hundreds carried from before.",
          "Each ten 10s is a group of a hundred (in red) so the answer goes in the hundreds position.",
          p.b_tens, kTensX, p.a_tens, kTensX};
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

// Final Answer Only: the same groups, outlined without words.
void outline_all_groups(const Mult2Problem& p) {
  if (p.a_ones > 0 && p.b_ones > 0) draw_group(single_rows_of_ones(p));
  if (p.b_ones > 0) draw_group(single_rows_of_tens(p));
  if (p.a_ones > 0) draw_group(tens_rows_of_ones(p));
  draw_group(tens_rows_of_tens(p));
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


void display_mult2_screen(const Mult2Problem& p) {
  setcolor(kWhite);
  label_at(kOnesX, kMultiplicandY, p.a_ones);
  label_at(kTensX, kMultiplicandY, p.a_tens);
  caption(kMultiplicandY, "in each row");
  move_to_picture_origin(p);
  mult2_draw_single_rows(p, 1, kWhite);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.type_text("The multiplicand is the number of items to be counted repeatedly,");
    dialog_window.print_line("shown here by the number of items in each row.");
    wait_to_go_on();
  }
  label_at(kOnesX, kMultiplierY, p.b_ones);
  label_at(kTensX, kMultiplierY, p.b_tens);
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
  move_to_picture_origin(p);
  if (p.b_ones == 0) {
    // The sample row lies on the top edge of the lowest hundreds; only its
    // dots stand out, and they go.
    mult2_draw_single_rows(p, 1, background_color);
  } else {
    mult2_draw_single_rows(p, p.b_ones, kWhite);
    move_pen_by(0, -40);
  }
  mult2_draw_tens_bands(p, p.b_tens);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.type_text("This gives you a total of ");
    dialog_window.type_text(p.b);
    dialog_window.type_text(" rows of ");
    dialog_window.type_text(p.a);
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

void mult2_ask_first_partial(const Mult2Problem& p) {
  const int product = p.b_ones * p.a, carry = p.a_ones * p.b_ones / 10;
  dialog_window.print_line("Let's start with the single rows.");
  dialog_window.print_line("Type in the numbers for the ones multiplication, going right to left.");
  ask_digit("Type in the right-most digit: ", product % 10, kOnesX, kFirstPartialY, kWhite);
  ask_digit("Type in the carry forward: ", carry, kTensX, kCarryY, kLightMagenta);
  if (p.a_ones > 0 && p.b_ones > 0) explain_group(single_rows_of_ones(p));
  ask_digit("Type in the next digit: ", product / 10 % 10, kTensX, kFirstPartialY, kWhite);
  if (product / 100 % 10 != 0)
    ask_digit("Type in the next digit: ", product / 100 % 10, kHundredsX, kFirstPartialY, kWhite);
  if (p.b_ones > 0) explain_group(single_rows_of_tens(p));
  erase_carry(carry);
}

void mult2_ask_second_partial(const Mult2Problem& p) {
  const int product = p.b_tens * p.a, carry = p.b_tens * p.a_ones / 10;
  dialog_window.print_line("Now for the tens multiplication, which counts the tens rows.");
  ask_digit("Type in the right-most digit: ", product % 10, kTensX, kSecondPartialY, kWhite);
  ask_digit("Type in the carry forward: ", carry, kTensX, kCarryY, kLightMagenta);
  if (p.a_ones > 0) explain_group(tens_rows_of_ones(p));
  ask_digit("Type in the next digit: ", product / 10 % 10, kHundredsX, kSecondPartialY, kWhite);
  if (product / 100 % 10 != 0)
    ask_digit("Type in the next digit: ", product / 100 % 10, kThousandsX, kSecondPartialY, kWhite);
  explain_group(tens_rows_of_tens(p));
  erase_carry(carry);
}

void sum_line() {
  move_pen_to(-55, -128);
  draw_line_by(72, 0);
}

void mult2_ask_final_product(const Mult2Problem& p) {
  const int product = p.product;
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
  const Mult2Problem p = make_mult2_problem();
  record_problem(std::to_string(p.a) + " x " + std::to_string(p.b));
  display_mult2_screen(p);
  if (step_by_step_mode) {
    mult2_ask_first_partial(p);
    mult2_ask_second_partial(p);
    mult2_ask_final_product(p);
  } else {
    sum_line();
    ask_whole_answer(kOnesX, -149, p.product);
    if (exercise_code != 0) {
      hide_cursor();
      setcolor(kLightMagenta);
      move_pen_to(kOnesX, kFirstPartialY);
      label(p.b_ones * p.a);
      move_pen_to(kTensX, kSecondPartialY);
      label(p.b_tens * p.a);
      setcolor(kWhite);
      outline_all_groups(p);
      show_cursor();
    }
  }
  end_problem();
}

}  // namespace

void mult2_startup() {
  set_font_right(3, 3, 4, 9, 16);
  run_exercise(mult2);
  set_font_right(3, 4, 5, 3, 5);
}

}  // namespace lesson
