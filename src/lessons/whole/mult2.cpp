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

int A = 10, B = 10;  // multiplicand, multiplier
int A_ONES = 0, A_TENS = 1, B_ONES = 0, B_TENS = 1;
int Y_TOP = 162;         // pen y of the top of the picture
const int X_LEFT = -190;  // pen x where every row of the picture starts

// Columns of the written problem (pen x of the right edge of a digit) and
// its lines (pen y).
const int ONES_X = 15, TENS_X = 0, HUNDREDS_X = -15, THOUSANDS_X = -30;
const int MULTIPLICAND_Y = -50, MULTIPLIER_Y = -73, CARRY_Y = -30;
const int FIRST_ROW_Y = -100, SECOND_ROW_Y = -122, PRODUCT_Y = -150;

void CREATE_MULT2_NUMBERS() {
  A = plat::random(90) + 10;
  B = plat::random(36) + 10;
  if (A < B) std::swap(A, B);
  A_ONES = A % 10;
  A_TENS = A / 10;
  B_ONES = B % 10;
  B_TENS = B / 10;
}

// The picture's origin: the base line of the lowest band of ten rows when
// there are no single rows, else 40 pen units below it.
void MULT2_ORIGIN() {
  move_pen_to(X_LEFT, Y_TOP - 30);
  move_pen_by(0, B_TENS * 40);
  if (B_ONES == 0) move_pen_by(0, -40);
}

// `rows` rows of the multiplicand, the first 30 pen units above the pen and
// each next one 3 lower: the tens as 30-pixel strokes in the current colour,
// the ones as dots in `color`.  The pen ends at the origin again.
void MULT2_SINGLE_ROWS(int rows, int color) {
  hide_cursor();
  move_pen_by(0, -30);
  for (int r = 0; r < rows; ++r) {
    for (int t = 0; t < A_TENS; ++t) {
      draw_line_by(30, 0);
      move_pen_by(10, 0);
    }
    for (int o = 0; o < A_ONES; ++o) {
      putpixel(getx(), gety(), color);
      move_pen_by(3, 0);
    }
    move_pen_to_x(X_LEFT);
    move_pen_by(0, 3);
  }
  move_pen_by(0, 30 - 3 * rows);
  show_cursor();
}

// `rows` bands of ten rows stacked upward from the pen: the tens of ten rows
// as hundreds squares, then ten rows of the ones as dots.
void MULT2_TENS_ROWS(int rows) {
  hide_cursor();
  for (int band = 0; band < rows; ++band) {
    for (int t = 0; t < A_TENS; ++t) {
      draw_filled_box(30, 30, kLightMagenta);
      move_pen_by(40, 0);
    }
    for (int r = 0; r < 10; ++r) {
      for (int o = 0; o < A_ONES; ++o) putpixel(getx() + 3 * o, gety(), kWhite);
      move_pen_by(0, -3);
    }
    move_pen_to_x(X_LEFT);
    move_pen_by(0, -10);
  }
  show_cursor();
}

// An outline with cut corners, drawn clockwise from the left end of its top
// edge, which is the pen.
void CIRCLE_GROUP(int height, int width) {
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
struct GROUP {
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
int BAND_CUT() { return B_TENS == 4 ? 8 : 7; }
int SINGLE_ROWS_TOP() { return Y_TOP - 40 * B_TENS + 4; }
int TENS_ROWS_TOP() { return Y_TOP - 2 * B_TENS + 6; }

GROUP SINGLE_ROWS_OF_SINGLES() {
  return {40 * A_TENS + X_LEFT, SINGLE_ROWS_TOP(), 3 * B_ONES + 1, 3 * A_ONES - 2,
          B_ONES, " row(s) of ", A_ONES, " each.", nullptr,
          B_ONES, ONES_X, A_ONES, ONES_X};
}

GROUP SINGLE_ROWS_OF_TENS() {
  return {X_LEFT, SINGLE_ROWS_TOP(), 3 * B_ONES + 1, 40 * A_TENS - 10,
          B_ONES, " row(s) of ", 10 * A_TENS, " each, plus any tens carried from before.",
          "Since these are groups of ten, the answer goes in the tens position.",
          B_ONES, ONES_X, A_TENS, TENS_X};
}

GROUP TENS_ROWS_OF_SINGLES() {
  return {40 * A_TENS + X_LEFT, TENS_ROWS_TOP(), 39 * B_TENS - BAND_CUT(), 3 * A_ONES - 2,
          10 * B_TENS, " rows of ", A_ONES, " each.",
          "Since these are in groups of ten, the answer goes in the tens position.",
          B_TENS, TENS_X, A_ONES, ONES_X};
}

GROUP TENS_ROWS_OF_TENS() {
  return {X_LEFT, TENS_ROWS_TOP(), 39 * B_TENS - BAND_CUT(), 40 * A_TENS - 10,
          10 * B_TENS, " rows of ", 10 * A_TENS, " each, plus any hundreds carried from before.",
          "Each ten 10s is a group of a hundred (in red) so the answer goes in the hundreds position.",
          B_TENS, TENS_X, A_TENS, TENS_X};
}

void DRAW_GROUP(const GROUP& g) {
  setcolor(kLightGreen);
  move_pen_to(g.x, g.y);
  CIRCLE_GROUP(g.height, g.width);
  setcolor(kWhite);
}

// Step by Step: what the group stands for, the outline, the two digits of
// the problem that made it blinking, and the closing remark.
void EXPLAIN_GROUP(const GROUP& g) {
  dialog_window.type_text("That accounts for ");
  dialog_window.type_text(g.rows);
  dialog_window.type_text(g.rows_text);
  dialog_window.type_text(g.each);
  dialog_window.print_line(g.each_text);
  wait_to_go_on();
  DRAW_GROUP(g);
  wait_seconds(0.8f);
  move_pen_to(g.multiplier_x, MULTIPLIER_Y);
  blink_label(g.multiplier_digit, background_color);
  wait_seconds(0.5f);
  move_pen_to(g.multiplicand_x, MULTIPLICAND_Y);
  blink_label(g.multiplicand_digit, background_color);
  wait_seconds(0.5f);
  if (g.closing != nullptr) {
    dialog_window.print_line(g.closing);
    wait_to_go_on();
  }
}

void CIRCLE_SINGLE_ROWS_OF_SINGLES() { EXPLAIN_GROUP(SINGLE_ROWS_OF_SINGLES()); }
void CIRCLE_SINGLE_ROWS_OF_TENS() { EXPLAIN_GROUP(SINGLE_ROWS_OF_TENS()); }
void CIRCLE_TENS_ROWS_OF_SINGLES() { EXPLAIN_GROUP(TENS_ROWS_OF_SINGLES()); }
void CIRCLE_TENS_ROWS_OF_TENS() { EXPLAIN_GROUP(TENS_ROWS_OF_TENS()); }

// Final Answer Only: the same groups, outlined without words.
void CIRCLE_GROUPS_ANS_ONLY() {
  if (A_ONES > 0 && B_ONES > 0) DRAW_GROUP(SINGLE_ROWS_OF_SINGLES());
  if (B_ONES > 0) DRAW_GROUP(SINGLE_ROWS_OF_TENS());
  if (A_ONES > 0) DRAW_GROUP(TENS_ROWS_OF_SINGLES());
  DRAW_GROUP(TENS_ROWS_OF_TENS());
}

// A word of the problem in light magenta, in its smaller left-aligned font.
void CAPTION(int y, const char* text) {
  setcolor(kLightMagenta);
  set_font_left(3, 5, 8, 4, 8);
  move_pen_to(70, y);
  label(text);
  set_font_right(3, 3, 4, 9, 16);
  setcolor(kWhite);
}


void DISPLAY_MULT2_SCREEN() {
  setcolor(kWhite);
  label_at(ONES_X, MULTIPLICAND_Y, A_ONES);
  label_at(TENS_X, MULTIPLICAND_Y, A_TENS);
  CAPTION(MULTIPLICAND_Y, "in each row");
  MULT2_ORIGIN();
  MULT2_SINGLE_ROWS(1, kWhite);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.type_text("The multiplicand is the number of items to be counted repeatedly,");
    dialog_window.print_line("shown here by the number of items in each row.");
    wait_to_go_on();
  }
  label_at(ONES_X, MULTIPLIER_Y, B_ONES);
  label_at(TENS_X, MULTIPLIER_Y, B_TENS);
  CAPTION(MULTIPLIER_Y, "rows");
  move_pen_to(-35, MULTIPLIER_Y);
  label("x");
  move_pen_by(-2, 6);
  draw_line_by(54, 0);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.type_text("The multiplier tells how many times the multiplicand is repeated,");
    dialog_window.print_line("to be shown here by the number of rows.");
    wait_to_go_on();
  }
  MULT2_ORIGIN();
  if (B_ONES == 0) {
    // The sample row lies on the top edge of the lowest hundreds; only its
    // dots stand out, and they go.
    MULT2_SINGLE_ROWS(1, background_color);
  } else {
    MULT2_SINGLE_ROWS(B_ONES, kWhite);
    move_pen_by(0, -40);
  }
  MULT2_TENS_ROWS(B_TENS);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.type_text("This gives you a total of ");
    dialog_window.type_text(B);
    dialog_window.type_text(" rows of ");
    dialog_window.type_text(A);
    dialog_window.print_line(" each.");
    wait_to_go_on();
  }
}

// The carry of a row goes once the row is finished.
void ERASE_CARRY(int carry) {
  move_pen_to(TENS_X, CARRY_Y);
  erase_label(carry);
  wait_seconds(0.5f);
}

void MULT2_1ST_ROW_ANS() {
  const int product = B_ONES * A, carry = A_ONES * B_ONES / 10;
  dialog_window.print_line("Let's start with the single rows.");
  dialog_window.print_line("Type in the numbers for the ones multiplication, going right to left.");
  ASK_DIGIT("Type in the right-most digit: ", product % 10, ONES_X, FIRST_ROW_Y, kWhite);
  ASK_DIGIT("Type in the carry forward: ", carry, TENS_X, CARRY_Y, kLightMagenta);
  if (A_ONES > 0 && B_ONES > 0) CIRCLE_SINGLE_ROWS_OF_SINGLES();
  ASK_DIGIT("Type in the next digit: ", product / 10 % 10, TENS_X, FIRST_ROW_Y, kWhite);
  if (product / 100 % 10 != 0)
    ASK_DIGIT("Type in the next digit: ", product / 100 % 10, HUNDREDS_X, FIRST_ROW_Y, kWhite);
  if (B_ONES > 0) CIRCLE_SINGLE_ROWS_OF_TENS();
  ERASE_CARRY(carry);
}

void MULT2_2D_ROW_ANS() {
  const int product = B_TENS * A, carry = B_TENS * A_ONES / 10;
  dialog_window.print_line("Now for the tens multiplication, which counts the tens rows.");
  ASK_DIGIT("Type in the right-most digit: ", product % 10, TENS_X, SECOND_ROW_Y, kWhite);
  ASK_DIGIT("Type in the carry forward: ", carry, TENS_X, CARRY_Y, kLightMagenta);
  if (A_ONES > 0) CIRCLE_TENS_ROWS_OF_SINGLES();
  ASK_DIGIT("Type in the next digit: ", product / 10 % 10, HUNDREDS_X, SECOND_ROW_Y, kWhite);
  if (product / 100 % 10 != 0)
    ASK_DIGIT("Type in the next digit: ", product / 100 % 10, THOUSANDS_X, SECOND_ROW_Y, kWhite);
  CIRCLE_TENS_ROWS_OF_TENS();
  ERASE_CARRY(carry);
}

void SUM_LINE() {
  move_pen_to(-55, -128);
  draw_line_by(72, 0);
}

void MULT2_FINAL_ANS() {
  const int product = A * B;
  SUM_LINE();
  wait_seconds(0.5f);
  dialog_window.print_line("Now it is time to combine like sizes for the final answer.");
  ASK_DIGIT("Type in the ones digit: ", product % 10, ONES_X, PRODUCT_Y, kWhite);
  ASK_DIGIT("Type in the tens digit: ", product / 10 % 10, TENS_X, PRODUCT_Y, kWhite);
  ASK_DIGIT("Type in the hundreds digit: ", product / 100 % 10, HUNDREDS_X, PRODUCT_Y, kWhite);
  if (product / 1000 % 10 != 0)
    ASK_DIGIT("Type in the thousands digit: ", product / 1000 % 10, THOUSANDS_X, PRODUCT_Y, kWhite);
}

void MULT2() {
  begin_problem();
  Y_TOP = 162;
  CREATE_MULT2_NUMBERS();
  record_problem(std::to_string(A) + " x " + std::to_string(B));
  DISPLAY_MULT2_SCREEN();
  if (step_by_step_mode) {
    MULT2_1ST_ROW_ANS();
    MULT2_2D_ROW_ANS();
    MULT2_FINAL_ANS();
  } else {
    SUM_LINE();
    ASK_SUM(ONES_X, -149, A * B);
    if (exercise_code != 0) {
      hide_cursor();
      setcolor(kLightMagenta);
      move_pen_to(ONES_X, FIRST_ROW_Y);
      label(B_ONES * A);
      move_pen_to(TENS_X, SECOND_ROW_Y);
      label(B_TENS * A);
      setcolor(kWhite);
      CIRCLE_GROUPS_ANS_ONLY();
      show_cursor();
    }
  }
  end_problem();
}

}  // namespace

MULT2_NUMBERS MULT2_GENERATE() {
  CREATE_MULT2_NUMBERS();
  return {A, B, A_ONES, A_TENS, B_ONES, B_TENS};
}

void MULT2_STARTUP() {
  set_font_right(3, 3, 4, 9, 16);
  run_exercise(MULT2);
  set_font_right(3, 4, 5, 3, 5);
}

}  // namespace lesson
