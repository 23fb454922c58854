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

long a = 2;
long b_hundreds = 0, b_tens = 0, b_ones = 0, b_tenths = 0, b_hundredths = 0, b_thousandths = 1;
double b = 0.001;
int b_written_digits = 1;
std::string smallest_size = "thousandths";
int smallest_place = -3;
// The size being shared now, and how many pieces of it there are.
std::string sharing_size = "tenths";
int sharing_place = -1;
long sharing_pieces = 0;
// The leftover of the last sharing step.
long r = 0;
// Quotient digits since the first non-zero one; whether that one stands.
int significant_quotient_digits = 0, significant_digit_started = 0;
int sharing_done = 0;
// First dividend digit, column width, the dividend's point.
int dividend_x = -25, dividend_y = 85, column_width = 20, dividend_point_x = -25;
// The "used up" row of the current step (the leftover row is 25 lower).
int used_row_y = 110;
double correct_answer = 0;

const int kZeroColor = kLightMagenta, kAppendedColor = kLightGreen, kAnswerColor = kLightGreen;

void exercise_font() { set_font_right(3, 3, 4, 3, 5); }
void left_justified_font() { set_font_left(3, 3, 4, 3, 5); }

void create_decdiv1_numbers() {
  a = plat::random(8) + 2;
  b_ones = plat::random(10);
  b_tens = plat::random(10);
  b_hundreds = plat::random(10);
  const int u = plat::random(10), v = plat::random(10);
  if (u < 5) b_hundreds = 0;
  if (v < 5) b_hundreds = b_tens = b_ones = 0;
  b_tenths = plat::random(10);
  b_hundredths = plat::random(10);
  b_thousandths = plat::random(10);
  const int w = plat::random(10);
  if (v >= 5 && w < 5) b_tenths = b_hundredths = b_thousandths = 0;
  // The total in thousandths, so that B is the double its decimal text reads as.
  long thousandths =
      100000 * b_hundreds + 10000 * b_tens + 1000 * b_ones + 100 * b_tenths + 10 * b_hundredths + b_thousandths;
  if (thousandths == 0) {
    b_thousandths = plat::random(9) + 1;
    thousandths = b_thousandths;
  }
  b = thousandths / 1000.0;
  b_written_digits = count_whole_digits(b) + (b_thousandths > 0 ? 3 : b_hundredths > 0 ? 2 : b_tenths > 0 ? 1 : 0);
  if (b_thousandths > 0) {
    smallest_size = "thousandths";
    smallest_place = -3;
  } else if (b_hundredths > 0) {
    smallest_size = "hundredths";
    smallest_place = -2;
  } else if (b_tenths > 0) {
    smallest_size = "tenths";
    smallest_place = -1;
  } else {
    smallest_size = "ones";
    smallest_place = 1;
  }
}

void display_decdiv1_problem() {
  hide_cursor();
  // The problem as a fraction at the left: total over sharers.
  setcolor(kZeroColor);
  set_font_centered(1, 3, 5, 50, 100);
  label_at(-225, 150, "Total to be shared");
  label_at(-225, 65, "Sharers");
  setcolor(kWhite);
  set_font_centered(3, 3, 4, 3, 5);
  move_pen_to(-225, 120);
  label(b);
  const int w = 16 * (b < 1 ? b_written_digits + 1 : b_written_digits);
  move_pen_to(-225 - w / 2, 110);
  draw_line_by(w, 0);
  label_at(w / 2 - 200, 103, "=");
  label_at(-225, 85, a);

  // The divisor and the bracket.
  exercise_font();
  label_at(dividend_x - 50, dividend_y, a);
  move_pen_to(dividend_x - 27 - (b >= 1 ? 8 : 0), dividend_y);
  draw_line_by(0, -22);
  draw_line_by((b_written_digits + 3) * 16, 0);

  // The dividend under it, one digit per column; no zeros before the first
  // whole digit, none after the last non-zero decimal.
  int x = dividend_x;
  bool whole = false;
  const long digits[] = {b_hundreds, b_tens, b_ones};
  for (long d : digits) {
    if (!whole && d == 0) continue;
    if (whole) x += column_width;
    label_at(x, dividend_y, d);
    whole = true;
  }
  if (whole) x += 6;
  dividend_point_x = x;
  label_at(dividend_point_x, dividend_y, ".");
  x += 18;
  if (b_tenths > 0 || b_hundredths > 0 || b_thousandths > 0) label_at(x, dividend_y, b_tenths);
  x += column_width;
  if (b_hundredths > 0 || b_thousandths > 0) label_at(x, dividend_y, b_hundredths);
  x += column_width;
  if (b_thousandths > 0) label_at(x, dividend_y, b_thousandths);
  // The quotient's point above the dividend's.
  label_at(dividend_point_x, dividend_y + 30, ".");
  show_cursor();
}

// The step from one column to the next: one column, and the room of the
// point after the ones.
int column_step(const std::string& size, int extra) { return column_width + extra + (size == "ones" ? 4 : 0); }

void ask_about_leftover(std::string size) {
  if (!step_by_step_mode) {
    move_pen_right(column_step(size, 1));
    if (sharing_place < smallest_place) label("0");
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
  dialog_window.type_text(sharing_size);
  dialog_window.print_line(".");
  wait_to_go_on();
  // A "0" beside the leftover: it now reads ten times as many.
  move_pen_right(column_step(size, 0));
  blink_label("0", background_color);
  dialog_window.type_text("How many other ");
  dialog_window.type_text(sharing_size);
  dialog_window.print_line(" do you have?");
  dialog_window.type_text("Type in the number: ");
}

// `size` is taken by value: it is usually sharing_size itself, which changes here.
void convert_leftover_to_next_size(std::string size) {
  long p = 0;
  if (size == "hundreds") {
    sharing_size = "tens", sharing_place = 2, p = b_tens;
  } else if (size == "tens") {
    sharing_size = "ones", sharing_place = 1, p = b_ones;
  } else if (size == "ones") {
    sharing_size = "tenths", sharing_place = -1, p = b_tenths;
  } else if (size == "tenths") {
    sharing_size = "hundredths", sharing_place = -2, p = b_hundredths;
  } else if (size == "hundredths") {
    sharing_size = "thousandths", sharing_place = -3, p = b_thousandths;
  } else if (size == "thousandths") {
    sharing_size = "ten-thousandths", sharing_place = -4;
  } else if (size == "ten-thousandths") {
    sharing_size = "hundred-thousandths", sharing_place = -5;
  } else {
    sharing_size = "millionths", sharing_place = -6;
  }
  if (r > 0) {
    ask_about_leftover(size);
  } else {
    move_pen_right(column_step(size, 0));
    if (step_by_step_mode) {
      dialog_window.type_text("Type in the number of ");
      dialog_window.type_text(sharing_size);
      dialog_window.type_text(" you have: ");
    }
  }
  // Beyond the total's last digit the new pieces are a 0 appended to the
  // dividend; otherwise the dividend's digit comes down beside the leftover.
  int color = kWhite;
  if (sharing_place < smallest_place) {
    p = 0;
    move_pen_to_y(dividend_y);
    color = kAppendedColor;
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
  move_pen_to_y(used_row_y - 25);
  sharing_pieces = 10 * r + p;
}

// The subtraction line under the amount used, two columns wide when the
// amount shared had two digits (the tens column of tenths is further left,
// past the point), one column otherwise.  The underscore's stroke lies below
// the text's bottom, so the line is set a little above the used amount's
// bottom: the stroke then falls in the gap between the used amount and the
// leftover under it.
void underline_used_amount(long b, const std::string& size) {
  const int x = pen_picture_x();
  move_pen_to_y(used_row_y + 3);
  move_pen_right(2);
  subtraction_line((b >= 10 ? (size == "tenths" ? column_width + 4 : column_width) : 0) + textwidth("0") + 4, b >= 10 ? "__" : "_");
  move_pen_to_x(x);
}

void share_one_size(long a, long b, std::string size) {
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
  left_justified_font();
  move_pen_left(16);
  if (step_by_step_mode)
    judge_number(static_cast<double>(c));
  else
    label(c);
  move_pen_right(16);
  exercise_font();
  setcolor(kWhite);
  if (c > 0) significant_digit_started = 1;
  if (significant_digit_started == 1) significant_quotient_digits += 1;

  if (step_by_step_mode) {
    dialog_window.type_text("How many ");
    dialog_window.type_text(size);
    dialog_window.type_text(" does that use up: ");
  }
  move_pen_to_y(used_row_y);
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
    const int back = size == "tenths" ? column_width + 4 : column_width;
    move_pen_left(back);
    label(d / 10);
    if (size == "tenths") {
      move_pen_right(6);
      label(".");
      move_pen_left(6);
    }
    move_pen_right(back);
  }
  underline_used_amount(b, size);

  if (step_by_step_mode) {
    dialog_window.type_text("How many ");
    dialog_window.type_text(size);
    dialog_window.type_text(" are left over: ");
  }
  move_pen_to_y(used_row_y - 25);
  r = b % a;
  if (step_by_step_mode)
    judge_number(static_cast<double>(r));
  else
    label(r);
  sharing_pieces = r;

  if ((sharing_place <= smallest_place && sharing_place < 0 && significant_quotient_digits > 2) || (r == 0 && sharing_place <= smallest_place) ||
      sharing_place <= -6)
    sharing_done = 1;
  else
    convert_leftover_to_next_size(size);
}

void share_until_done() {
  while (sharing_done == 0) {
    move_pen_to_y(dividend_y + 30);
    used_row_y -= 45;
    share_one_size(a, sharing_pieces, sharing_size);
  }
}

// The first size to share is the largest the total has; a whole size with
// fewer pieces than sharers gives a 0 first, drawn in magenta.
void choose_first_size() {
  if (b_hundreds > 0) {
    sharing_size = "hundreds", sharing_place = 3, sharing_pieces = b_hundreds;
  } else if (b_tens > 0) {
    sharing_size = "tens", sharing_place = 2, sharing_pieces = b_tens;
  } else if (b_ones > 0) {
    sharing_size = "ones", sharing_place = 1, sharing_pieces = b_ones;
  } else {
    sharing_size = "tenths", sharing_place = -1, sharing_pieces = b_tenths;
  }
  if (sharing_place > 0 && sharing_pieces < a) setcolor(kZeroColor);
}

// Where the typed final answer starts: above the quotient's first digit.
int decdiv1_answer_x() {
  int x = dividend_x - 16;
  if (b_hundreds > 0 && b_hundreds < a) x += 14;
  if (b_tens > 0 && 10 * b_hundreds + b_tens < a) x += 14;
  if (b_ones > 0 && std::floor(b) < a) x += 20;
  if (b < 1) x += 10;
  return x;
}

void move_to_quotient_start() { move_pen_to(dividend_x + (b < 1 ? 18 : 0), dividend_y + 30); }

void decdiv1() {
  begin_problem();
  dividend_x = -25;
  dividend_y = 85;
  column_width = step_by_step_mode ? 20 : 16;
  used_row_y = dividend_y + 25;
  significant_quotient_digits = sharing_done = significant_digit_started = 0;
  create_decdiv1_numbers();
  record_problem(short_decimal(b, 10) + " ÷ " + std::to_string(a));
  display_decdiv1_problem();
  choose_first_size();
  if (step_by_step_mode) {
    dialog_window.print_line("Dividing a decimal by a whole number involves sharing pieces that are smaller than wholes.");
    dialog_window.type_text("Let's start by sharing the ");
    dialog_window.type_text(sharing_size);
    dialog_window.print_line(".");
    wait_to_go_on();
    move_to_quotient_start();
    share_until_done();
    wait_seconds(0.25f);
    if (sharing_pieces > 0) dialog_window.print_line("Let's stop there.");
    dialog_window.print_line("The answer shows how much each person gets.");
    wait_to_go_on();
  } else {
    ask_final_answer(rounding_prompt_window, {"", "Type answer to 3 decimal", " places and click ENTER"}, [] {
      setcolor(kWhite);
      move_pen_to(decdiv1_answer_x(), dividend_y + 60);
      correct_answer = decdiv1_answer(b, a);
      setcolor(kAnswerColor);
      left_justified_font();
      judge_number(correct_answer);
      exercise_font();
      setcolor(kWhite);
    }, [] {
      hide_cursor();
      move_to_quotient_start();
      share_until_done();
      show_cursor();
    });
  }
  end_problem();
}

}  // namespace

double decdiv1_answer(double b, long a) {
  double ans = round_to_places(b / a, 5);
  // Cut to three places; the nudge keeps a value such as 1.00100 (held as
  // 1000.9999... thousandths) from losing its last thousandth.
  ans = std::floor(ans * 1000 + 1e-6) / 1000;
  return round_to_places(ans, 3);
}

Decdiv1Numbers decdiv1_generate() {
  create_decdiv1_numbers();
  return {a, b_hundreds, b_tens, b_ones, b_tenths, b_hundredths, b_thousandths, b, b_written_digits, smallest_size, smallest_place};
}

void decdiv1_startup() {
  set_font_right(3, 3, 4, 3, 5);
  run_exercise(decdiv1);
  set_font_right(3, 4, 5, 3, 5);
}

}  // namespace lesson
