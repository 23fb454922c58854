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

long a = 2;
int a_decimal_places = 0, a_digit_count = 1;
long Q = 1;
int q_decimal_places = 0;
long b = 2;
int b_decimal_places = 0, b_digit_count = 1;
int dividend_leading_zeros = 0, hidden_trailing_zeros = 0;
int dividend_digits_left = 0;
long rest_of_dividend = 0, current_dividend = 0;
long quotient_digit = 0, step_remainder = 0;
int quotient_started = 0, quotient_steps = 0, quotient_decimal_places = 0;
int bracket_x = -30, bracket_y = 85;
int column_width = 20;
int dividend_end_x = 0, dividend_point_x = 0;
int quotient_x = 0, quotient_y = 0;
int subtraction_row_y = 0, subtraction_row_screen_y = 0;
int left_fraction_equals_x = 0, divisor_leading_zeros = 0;
double correct_answer = 0;

void exercise_font() { set_font_right(3, 4, 5, 3, 5); }

int count_digits(long n) {
  int d = 0;
  for (; n > 0; n /= 10) ++d;
  return d;
}

long ten_to_the(int n) {
  long p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// The point for a pen standing just right of it at (x, y).
void point_at(int x, int y) {
  move_pen_to(x, y);
  decimal_point_dot();
}

// A digit in green at the pen point (x, y), with a short pause around it in
// Step by Step.
void green_digit(int x, int y, long d) {
  if (step_by_step_mode) wait_seconds(0.3f);
  setcolor(kLightGreen);
  move_pen_to(x, y);
  label(d);
  setcolor(kWhite);
  if (step_by_step_mode) wait_seconds(0.3f);
}

void create_decdiv2_numbers() {
  a = plat::random(98) + 2;
  a_decimal_places = plat::random(4);
  if (a % 10 == 0 && a_decimal_places > 0) {
    a /= 10;
    a_decimal_places -= 1;
  }
  a_digit_count = count_digits(a);
  Q = plat::random(999) + 1;
  q_decimal_places = plat::random(5);
  for (int k = 0; k < 2; ++k)
    if (Q % 10 == 0 && q_decimal_places > 0) {
      Q /= 10;
      q_decimal_places -= 1;
    }
  if (plat::random(10) > 4)
    b = a * Q + plat::random(static_cast<int>(a));
  else
    b = a * Q;
  b_decimal_places = a_decimal_places + q_decimal_places;
  b_digit_count = count_digits(b);
}

void display_decdiv2_problem() {
  hide_cursor();
  bracket_x = pen_picture_x();
  bracket_y = pen_picture_y();
  b_digit_count = count_digits(b);
  dividend_leading_zeros = b_decimal_places > b_digit_count ? b_decimal_places - b_digit_count : 0;
  const int c = b_digit_count + dividend_leading_zeros;

  // The problem as a fraction at the left.
  set_font_right(3, 3, 4, 3, 5);
  setcolor(kLightGreen);
  move_pen_to(-248 + 8 * c, 120);
  write_decimal_in_columns(static_cast<double>(b), b_decimal_places, 18);
  setcolor(kWhite);
  move_pen_to(-248 - 9 * c, 110);
  draw_line_by(18 * c, 0);
  left_fraction_equals_x = -248 + 9 * c + 30;
  move_pen_to(left_fraction_equals_x, 103);
  label("=");
  setcolor(kLightGreen);
  move_pen_to(-248 + 9 * (a_decimal_places > a_digit_count ? a_decimal_places : a_digit_count), 85);
  write_decimal_in_columns(static_cast<double>(a), a_decimal_places, 18);
  setcolor(kWhite);
  exercise_font();

  // The dividend under the bracket, without trailing zeros after its point.
  dividend_end_x = bracket_x + column_width * ((b_digit_count > b_decimal_places ? b_digit_count : b_decimal_places) + 1);
  dividend_point_x = dividend_end_x - column_width * b_decimal_places;
  move_pen_to(dividend_end_x, bracket_y);
  write_decimal_in_columns(static_cast<double>(b), b_decimal_places, column_width);
  hidden_trailing_zeros = 0;
  if (b % 10 == 0 && b_decimal_places > 0) {
    erase_label("0");
    hidden_trailing_zeros = 1;
    if (b % 100 == 0 && b_decimal_places > 1) {
      move_pen_left(column_width);
      erase_label("0");
      hidden_trailing_zeros = 2;
    }
  }
  move_pen_to(bracket_x, bracket_y);
  draw_line_by(0, -22);
  draw_line_by(column_width * (c + 2), 0);
  move_pen_to(bracket_x - 15, bracket_y);
  write_decimal_in_columns(static_cast<double>(a), a_decimal_places, column_width);
  show_cursor();
}

// The factor beside the left fraction's divisor (y 86) or dividend (y 121).
void times_beside(int y, long m) {
  setcolor(kMarkColor);
  set_font_right(3, 3, 5, 45, 100);
  move_pen_to(left_fraction_equals_x - 20, y);
  label("x");
  set_font_left(3, 3, 5, 45, 100);
  label(m);
  setcolor(kWhite);
  exercise_font();
}

void make_divisor_whole() {
  const long m = ten_to_the(a_decimal_places);
  if (step_by_step_mode) {
    static const char* const kMakeWholeChoices[] = {"How do you make the divisor a whole number?", "(1)  Multiply it by  10",
                                      "(2)  Multiply it by  100", "(3)  Multiply it by  1000"};
    if (!ask_numbered_choice(kMakeWholeChoices, 4, a_decimal_places)) {
      dialog_window.type_text("To make it a whole number you need to multiply it by ");
      dialog_window.type_text(m);
      dialog_window.print_line(".");
      wait_to_go_on();
    }
  }
  times_beside(86, m);
  wait_seconds(0.5f);
  move_pen_to(bracket_x - 15 - column_width * a_decimal_places, bracket_y);
  move_point_right(a_decimal_places, column_width);
  divisor_leading_zeros = a_decimal_places - a_digit_count;
  if (divisor_leading_zeros > 0) {
    // Zeros right after the old point are leading zeros now.
    wait_seconds(0.5f);
    move_pen_left(column_width * (a_digit_count + divisor_leading_zeros));
    move_pen_by(8, -8);
    setcolor(kMarkColor);
    draw_cross_mark(8);
    if (divisor_leading_zeros > 1) {
      move_pen_right(column_width);
      draw_cross_mark(8);
    }
    setcolor(kWhite);
  }
  if (step_by_step_mode) {
    static const char* const kKeepValueChoices[] = {"What else do you need to do to keep the value of the answer unchanged?",
                                       "(1)  Multiply dividend by that amount.",
                                       "(2)  Divide dividend by that amount.", "(3)  Nothing."};
    ask_numbered_choice(kKeepValueChoices, 4, 1, kKeepValueChoices[1]);
  } else {
    wait_seconds(0.5f);
  }
  times_beside(121, m);
  move_pen_to(dividend_point_x, bracket_y);
  move_point_right(a_decimal_places, column_width);
  wait_seconds(0.5f);
  point_at(dividend_point_x + column_width * a_decimal_places, bracket_y + 30);
  dividend_point_x += column_width * a_decimal_places;
  wait_seconds(0.5f);
  // Columns between the dividend's last shown digit and the new point.
  const int z = a_decimal_places + hidden_trailing_zeros - b_decimal_places;
  if (z >= 1) {
    wait_seconds(0.5f);
    setcolor(kLightGreen);
    move_pen_to(dividend_point_x, bracket_y);
    for (int k = 0; k < z; ++k) {
      label("0");
      move_pen_left(column_width);
      wait_seconds(0.25f);
    }
    setcolor(kWhite);
    wait_seconds(0.5f);
  }
}

void ask_quotient_digit() {
  if (step_by_step_mode) {
    dialog_window.type_text("How many times will it go into ");
    dialog_window.type_text(current_dividend);
    dialog_window.type_text(": ");
  }
  move_pen_to(quotient_x - column_width + 2, quotient_y);
  set_font_left(3, 4, 5, 3, 5);
  quotient_digit = current_dividend / a;
  if (step_by_step_mode)
    judge_number(static_cast<double>(quotient_digit));
  else
    label(quotient_digit);
  exercise_font();
  move_pen_to_x(quotient_x);
}

// An amount of the working read out of sight in Step by Step (the program
// writes the right value itself).
void ask_invisibly(const char* question, long answer) {
  if (step_by_step_mode) ask_unseen(question, 400, 0, static_cast<double>(answer));
}

void ask_product_and_remainder() {
  const long c = quotient_digit * a;
  ask_invisibly("How much does that use up: ", c);
  move_pen_to_screen_y(quotient_x, subtraction_row_screen_y);
  write_whole_in_columns(static_cast<double>(c), column_width);
  // The subtraction line under the product's two columns, and the third
  // under a third digit.  The underscore's stroke lies below the text's
  // bottom, so the line is set a pixel above the product's bottom: the stroke
  // then falls in the gap between the product and the remainder under it.
  move_pen_by(0, -2);
  move_pen_right(2);
  subtraction_line(2 * column_width, "__");
  if (c >= 100) {
    move_pen_left(2 * column_width - 2);
    subtraction_line(column_width + 2, "_");
  }
  step_remainder = current_dividend - c;
  ask_invisibly("How much is left: ", step_remainder);
  move_pen_to_screen_y(quotient_x, subtraction_row_screen_y + (29 * 35) / 48);
  write_whole_in_columns(static_cast<double>(step_remainder), column_width);
  subtraction_row_screen_y += 37;
  quotient_x += column_width;
  move_pen_to(quotient_x, quotient_y);
  current_dividend = step_remainder;
  quotient_steps += 1;
}

void divide_one_column() {
  const bool can = current_dividend >= a;
  if (step_by_step_mode) {
    dialog_window.type_text("Can you divide ");
    dialog_window.type_text(a);
    dialog_window.type_text(" into ");
    dialog_window.type_text(current_dividend);
    dialog_window.print_line("?");
    dialog_window.type_text("Type \"Y\" or \"N\": ");
    judge_yes_no(can, YesNoRule::kFirstLetter);
  }
  if (can) {
    quotient_started = 1;
    ask_quotient_digit();
    ask_product_and_remainder();
    return;
  }
  if (quotient_started == 1 || dividend_point_x < quotient_x) {
    move_pen_to(quotient_x, quotient_y);
    label("0");
    if (step_by_step_mode) wait_seconds(0.5f);
  }
  if (quotient_started == 1) quotient_steps += 1;
  quotient_x += column_width;
  move_pen_to(quotient_x, quotient_y);
}

void bring_down_digits() {
  for (;;) {
    dividend_digits_left -= 1;
    long a = 0;
    if (dividend_digits_left < 0) {
      if (quotient_steps > 2 || current_dividend == 0) return;
      green_digit(quotient_x, bracket_y, 0);
    } else {
      a = rest_of_dividend / ten_to_the(dividend_digits_left);
      rest_of_dividend -= a * ten_to_the(dividend_digits_left);
    }
    current_dividend = 10 * current_dividend + a;
    // A trailing zero not shown in the dividend comes back as it is used.
    if (dividend_digits_left >= 0 && dividend_digits_left < hidden_trailing_zeros) green_digit(quotient_x, bracket_y, 0);
    if (quotient_started == 1) {
      // The digit comes down beside the last remainder.
      if (step_by_step_mode) wait_seconds(0.3f);
      setcolor(kLightGreen);
      move_pen_to_screen_y(quotient_x, subtraction_row_screen_y - 16);
      label(a);
      setcolor(kWhite);
      if (step_by_step_mode) wait_seconds(0.3f);
      move_pen_to(quotient_x, quotient_y);
    }
    if (current_dividend != 0 || dividend_digits_left < quotient_decimal_places || quotient_started == 1) {
      divide_one_column();
    } else {
      // No quotient digit (no leading zero) in this column.
      quotient_x += column_width;
      move_pen_to_x(quotient_x);
    }
  }
}

// Where the typed final answer starts: at the quotient's point, a column
// further left for each whole digit.
int decdiv2_answer_x() {
  int x = dividend_point_x + column_width * a_decimal_places;
  for (double limit : {1.0, 10.0, 100.0})
    if (correct_answer >= limit) x -= column_width - 2;
  return x;
}

void decdiv2_solution_start() {
  if (a_decimal_places > 0)
    make_divisor_whole();
  else
    point_at(dividend_point_x, bracket_y + 30);
}

void decdiv2() {
  begin_problem();
  column_width = 20;
  create_decdiv2_numbers();
  record_problem(short_decimal(static_cast<double>(b) / ten_to_the(b_decimal_places), 12) + " ÷ " +
               short_decimal(static_cast<double>(a) / ten_to_the(a_decimal_places), 12));
  move_pen_to(-30, 85);
  display_decdiv2_problem();
  quotient_steps = 0;
  current_dividend = 0;
  rest_of_dividend = b;
  dividend_digits_left = b_digit_count + dividend_leading_zeros;
  quotient_started = 0;
  quotient_decimal_places = b_decimal_places - a_decimal_places;
  subtraction_row_y = bracket_y - 24;
  subtraction_row_screen_y = screen_y(subtraction_row_y);
  quotient_x = bracket_x + 2 * column_width;
  quotient_y = bracket_y + 30;
  correct_answer = decdiv2_answer(b, b_decimal_places, a, a_decimal_places);
  if (step_by_step_mode) {
    static const char* const kFirstStepChoices[] = {"What should you do first?", "(1)  Make the divisor a whole number.",
                                             "(2)  Make the dividend a whole number.", "(3)  Start dividing."};
    const int right = a_decimal_places > 0 ? 1 : 3;
    ask_numbered_choice(kFirstStepChoices, 4, right, kFirstStepChoices[right]);
    decdiv2_solution_start();
    if (a_decimal_places > 0) {
      dialog_window.print_line("Now that the divisor is a whole number, you can start dividing.");
      prompt_and_read_key("PRESS ANY KEY TO GO ON: ");
    }
    wait_seconds(0.5f);
    bring_down_digits();
    wait_seconds(0.25f);
    dialog_window.print_line(current_dividend == 0 ? "That is the final answer." : "Let's stop there.");
    wait_to_go_on();
  } else {
    ask_final_answer(
        large_prompt_window, {" Type answer to 3 significant", "    digits  (not 3 places)", "   e.g.,  10.3  or  .00708", "      and click ENTER"},
        [] {
          move_pen_to(decdiv2_answer_x(), quotient_y + 30);
          setcolor(kLightGreen);
          set_font_left(3, 4, 5, 3, 5);
          judge_number(correct_answer);
          setcolor(kWhite);
          exercise_font();
        },
        [] {
          hide_cursor();
          decdiv2_solution_start();
          bring_down_digits();
          show_cursor();
        });
  }
  end_problem();
}

}  // namespace

double decdiv2_answer(long b, int dec_b, long a, int dec_a) {
  double ans = round_to_places((b * static_cast<double>(ten_to_the(dec_a))) / (a * static_cast<double>(ten_to_the(dec_b))), 6);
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

Decdiv2Numbers decdiv2_generate() {
  create_decdiv2_numbers();
  return {a, a_decimal_places, a_digit_count, Q, q_decimal_places, b, b_decimal_places, b_digit_count};
}

void decdiv2_startup() { run_exercise(decdiv2); }

}  // namespace lesson
