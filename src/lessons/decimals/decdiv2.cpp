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

constexpr int kColumnWidth = 20;

// The long division as it goes on during one problem.
struct Division {
  // Placed as the problem is drawn: the bracket's corner (the divisor ends
  // 15 left of it, the dividend starts right of it), the "=" of the fraction
  // at the left, and the dividend's point, which moves right as the divisor
  // is made whole.
  int bracket_x = 0, bracket_y = 0;
  int left_fraction_equals_x = 0;
  int dividend_point_x = 0;
  // Zeros between the dividend's point and its first digit, and trailing
  // zeros of its decimals not shown (0-2).
  int dividend_leading_zeros = 0, hidden_trailing_zeros = 0;
  // The digits still to come down, what stands to be divided now, and the
  // quotient digit of the current column.
  int dividend_digits_left = 0;
  long rest_of_dividend = 0, current_dividend = 0;
  long quotient_digit = 0;
  // Whether the quotient's first non-zero digit stands, the quotient digits
  // since then, and where the quotient's point falls.
  bool quotient_started = false;
  int quotient_steps = 0, quotient_decimal_places = 0;
  // The next quotient digit's place, and the screen row of the next product.
  int quotient_x = 0, quotient_y = 0;
  int subtraction_row_screen_y = 0;
};

void exercise_font() { set_font_right(3, 4, 5, 3, 5); }

int count_digits(long n) {
  int d = 0;
  for (; n > 0; n /= 10) ++d;
  return d;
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

// The problem at the pen: the bracket's corner is placed there.
void display_decdiv2_problem(const Decdiv2Problem& p, Division& d) {
  hide_cursor();
  d.bracket_x = pen_picture_x();
  d.bracket_y = pen_picture_y();
  d.dividend_leading_zeros = p.b_decimal_places > p.b_digit_count ? p.b_decimal_places - p.b_digit_count : 0;
  const int c = p.b_digit_count + d.dividend_leading_zeros;

  // The problem as a fraction at the left.
  set_font_right(3, 3, 4, 3, 5);
  setcolor(kLightGreen);
  move_pen_to(-248 + 8 * c, 120);
  write_decimal_in_columns(static_cast<double>(p.b), p.b_decimal_places, 18);
  setcolor(kWhite);
  move_pen_to(-248 - 9 * c, 110);
  draw_line_by(18 * c, 0);
  d.left_fraction_equals_x = -248 + 9 * c + 30;
  move_pen_to(d.left_fraction_equals_x, 103);
  label("=");
  setcolor(kLightGreen);
  move_pen_to(-248 + 9 * (p.a_decimal_places > p.a_digit_count ? p.a_decimal_places : p.a_digit_count), 85);
  write_decimal_in_columns(static_cast<double>(p.a), p.a_decimal_places, 18);
  setcolor(kWhite);
  exercise_font();

  // The dividend under the bracket, without trailing zeros after its point.
  const int dividend_end_x =
      d.bracket_x + kColumnWidth * ((p.b_digit_count > p.b_decimal_places ? p.b_digit_count : p.b_decimal_places) + 1);
  d.dividend_point_x = dividend_end_x - kColumnWidth * p.b_decimal_places;
  move_pen_to(dividend_end_x, d.bracket_y);
  write_decimal_in_columns(static_cast<double>(p.b), p.b_decimal_places, kColumnWidth);
  d.hidden_trailing_zeros = 0;
  if (p.b % 10 == 0 && p.b_decimal_places > 0) {
    erase_label("0");
    d.hidden_trailing_zeros = 1;
    if (p.b % 100 == 0 && p.b_decimal_places > 1) {
      move_pen_left(kColumnWidth);
      erase_label("0");
      d.hidden_trailing_zeros = 2;
    }
  }
  move_pen_to(d.bracket_x, d.bracket_y);
  draw_line_by(0, -22);
  draw_line_by(kColumnWidth * (c + 2), 0);
  move_pen_to(d.bracket_x - 15, d.bracket_y);
  write_decimal_in_columns(static_cast<double>(p.a), p.a_decimal_places, kColumnWidth);
  show_cursor();
}

// The factor beside the left fraction's divisor (y 86) or dividend (y 121).
void times_beside(const Division& d, int y, long m) {
  setcolor(kMarkColor);
  set_font_right(3, 3, 5, 45, 100);
  move_pen_to(d.left_fraction_equals_x - 20, y);
  label("x");
  set_font_left(3, 3, 5, 45, 100);
  label(m);
  setcolor(kWhite);
  exercise_font();
}

void make_divisor_whole(const Decdiv2Problem& p, Division& d) {
  const long m = power_of_ten(p.a_decimal_places);
  if (step_by_step_mode) {
    static const char* const kMakeWholeChoices[] = {"How do you make the divisor a whole number?", "(1)  Multiply it by  10",
                                      "(2)  Multiply it by  100", "(3)  Multiply it by  1000"};
    if (!ask_numbered_choice(kMakeWholeChoices, 4, p.a_decimal_places)) {
      dialog_window.type_text("To make it a whole number you need to multiply it by ");
      dialog_window.type_text(m);
      dialog_window.print_line(".");
      wait_to_go_on();
    }
  }
  times_beside(d, 86, m);
  wait_seconds(0.5f);
  move_pen_to(d.bracket_x - 15 - kColumnWidth * p.a_decimal_places, d.bracket_y);
  move_point_right(p.a_decimal_places, kColumnWidth);
  const int divisor_leading_zeros = p.a_decimal_places - p.a_digit_count;
  if (divisor_leading_zeros > 0) {
    // Zeros right after the old point are leading zeros now.
    wait_seconds(0.5f);
    move_pen_left(kColumnWidth * (p.a_digit_count + divisor_leading_zeros));
    move_pen_by(8, -8);
    setcolor(kMarkColor);
    draw_cross_mark(8);
    if (divisor_leading_zeros > 1) {
      move_pen_right(kColumnWidth);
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
  times_beside(d, 121, m);
  move_pen_to(d.dividend_point_x, d.bracket_y);
  move_point_right(p.a_decimal_places, kColumnWidth);
  wait_seconds(0.5f);
  point_at(d.dividend_point_x + kColumnWidth * p.a_decimal_places, d.bracket_y + 30);
  d.dividend_point_x += kColumnWidth * p.a_decimal_places;
  wait_seconds(0.5f);
  // Columns between the dividend's last shown digit and the new point.
  const int z = p.a_decimal_places + d.hidden_trailing_zeros - p.b_decimal_places;
  if (z >= 1) {
    wait_seconds(0.5f);
    setcolor(kLightGreen);
    move_pen_to(d.dividend_point_x, d.bracket_y);
    for (int k = 0; k < z; ++k) {
      label("0");
      move_pen_left(kColumnWidth);
      wait_seconds(0.25f);
    }
    setcolor(kWhite);
    wait_seconds(0.5f);
  }
}

void ask_quotient_digit(const Decdiv2Problem& p, Division& d) {
  if (step_by_step_mode) {
    dialog_window.type_text("How many times will it go into ");
    dialog_window.type_text(d.current_dividend);
    dialog_window.type_text(": ");
  }
  move_pen_to(d.quotient_x - kColumnWidth + 2, d.quotient_y);
  set_font_left(3, 4, 5, 3, 5);
  d.quotient_digit = d.current_dividend / p.a;
  if (step_by_step_mode)
    judge_number(static_cast<double>(d.quotient_digit));
  else
    label(d.quotient_digit);
  exercise_font();
  move_pen_to_x(d.quotient_x);
}

// An amount of the working read out of sight in Step by Step (the program
// writes the right value itself).
void ask_invisibly(const char* question, long answer) {
  if (step_by_step_mode) ask_unseen(question, 400, 0, static_cast<double>(answer));
}

void ask_product_and_remainder(const Decdiv2Problem& p, Division& d) {
  const long c = d.quotient_digit * p.a;
  ask_invisibly("How much does that use up: ", c);
  move_pen_to_screen_y(d.quotient_x, d.subtraction_row_screen_y);
  write_whole_in_columns(static_cast<double>(c), kColumnWidth);
  // The subtraction line under the product's two columns, and the third
  // under a third digit.  The underscore's stroke lies below the text's
  // bottom, so the line is set a pixel above the product's bottom: the stroke
  // then falls in the gap between the product and the remainder under it.
  move_pen_by(0, -2);
  move_pen_right(2);
  subtraction_line(2 * kColumnWidth, "__");
  if (c >= 100) {
    move_pen_left(2 * kColumnWidth - 2);
    subtraction_line(kColumnWidth + 2, "_");
  }
  const long step_remainder = d.current_dividend - c;
  ask_invisibly("How much is left: ", step_remainder);
  move_pen_to_screen_y(d.quotient_x, d.subtraction_row_screen_y + (29 * 35) / 48);
  write_whole_in_columns(static_cast<double>(step_remainder), kColumnWidth);
  d.subtraction_row_screen_y += 37;
  d.quotient_x += kColumnWidth;
  move_pen_to(d.quotient_x, d.quotient_y);
  d.current_dividend = step_remainder;
  d.quotient_steps += 1;
}

void divide_one_column(const Decdiv2Problem& p, Division& d) {
  const bool can = d.current_dividend >= p.a;
  if (step_by_step_mode) {
    dialog_window.type_text("Can you divide ");
    dialog_window.type_text(p.a);
    dialog_window.type_text(" into ");
    dialog_window.type_text(d.current_dividend);
    dialog_window.print_line("?");
    dialog_window.type_text("Type \"Y\" or \"N\": ");
    judge_yes_no(can, YesNoRule::kFirstLetter);
  }
  if (can) {
    d.quotient_started = true;
    ask_quotient_digit(p, d);
    ask_product_and_remainder(p, d);
    return;
  }
  if (d.quotient_started || d.dividend_point_x < d.quotient_x) {
    move_pen_to(d.quotient_x, d.quotient_y);
    label("0");
    if (step_by_step_mode) wait_seconds(0.5f);
  }
  if (d.quotient_started) d.quotient_steps += 1;
  d.quotient_x += kColumnWidth;
  move_pen_to(d.quotient_x, d.quotient_y);
}

void bring_down_digits(const Decdiv2Problem& p, Division& d) {
  for (;;) {
    d.dividend_digits_left -= 1;
    long digit = 0;
    if (d.dividend_digits_left < 0) {
      if (d.quotient_steps > 2 || d.current_dividend == 0) return;
      green_digit(d.quotient_x, d.bracket_y, 0);
    } else {
      digit = d.rest_of_dividend / power_of_ten(d.dividend_digits_left);
      d.rest_of_dividend -= digit * power_of_ten(d.dividend_digits_left);
    }
    d.current_dividend = 10 * d.current_dividend + digit;
    // A trailing zero not shown in the dividend comes back as it is used.
    if (d.dividend_digits_left >= 0 && d.dividend_digits_left < d.hidden_trailing_zeros) green_digit(d.quotient_x, d.bracket_y, 0);
    if (d.quotient_started) {
      // The digit comes down beside the last remainder.
      if (step_by_step_mode) wait_seconds(0.3f);
      setcolor(kLightGreen);
      move_pen_to_screen_y(d.quotient_x, d.subtraction_row_screen_y - 16);
      label(digit);
      setcolor(kWhite);
      if (step_by_step_mode) wait_seconds(0.3f);
      move_pen_to(d.quotient_x, d.quotient_y);
    }
    if (d.current_dividend != 0 || d.dividend_digits_left < d.quotient_decimal_places || d.quotient_started) {
      divide_one_column(p, d);
    } else {
      // No quotient digit (no leading zero) in this column.
      d.quotient_x += kColumnWidth;
      move_pen_to_x(d.quotient_x);
    }
  }
}

// Where the typed final answer starts: at the quotient's point, a column
// further left for each whole digit.
int decdiv2_answer_x(const Decdiv2Problem& p, const Division& d) {
  int x = d.dividend_point_x + kColumnWidth * p.a_decimal_places;
  for (double limit : {1.0, 10.0, 100.0})
    if (p.correct_answer >= limit) x -= kColumnWidth - 2;
  return x;
}

void decdiv2_solution_start(const Decdiv2Problem& p, Division& d) {
  if (p.a_decimal_places > 0)
    make_divisor_whole(p, d);
  else
    point_at(d.dividend_point_x, d.bracket_y + 30);
}

void decdiv2() {
  begin_problem();
  const Decdiv2Problem p = make_decdiv2_problem();
  record_problem(short_decimal(static_cast<double>(p.b) / power_of_ten(p.b_decimal_places), 12) + " ÷ " +
               short_decimal(static_cast<double>(p.a) / power_of_ten(p.a_decimal_places), 12));
  move_pen_to(-30, 85);
  Division d;
  display_decdiv2_problem(p, d);
  d.rest_of_dividend = p.b;
  d.dividend_digits_left = p.b_digit_count + d.dividend_leading_zeros;
  d.quotient_decimal_places = p.b_decimal_places - p.a_decimal_places;
  d.subtraction_row_screen_y = screen_y(d.bracket_y - 24);
  d.quotient_x = d.bracket_x + 2 * kColumnWidth;
  d.quotient_y = d.bracket_y + 30;
  if (step_by_step_mode) {
    static const char* const kFirstStepChoices[] = {"What should you do first?", "(1)  Make the divisor a whole number.",
                                             "(2)  Make the dividend a whole number.", "(3)  Start dividing."};
    const int right = p.a_decimal_places > 0 ? 1 : 3;
    ask_numbered_choice(kFirstStepChoices, 4, right, kFirstStepChoices[right]);
    decdiv2_solution_start(p, d);
    if (p.a_decimal_places > 0) {
      dialog_window.print_line("Now that the divisor is a whole number, you can start dividing.");
      prompt_and_read_key("PRESS ANY KEY TO GO ON: ");
    }
    wait_seconds(0.5f);
    bring_down_digits(p, d);
    wait_seconds(0.25f);
    dialog_window.print_line(d.current_dividend == 0 ? "That is the final answer." : "Let's stop there.");
    wait_to_go_on();
  } else {
    ask_final_answer(
        large_prompt_window, {" Type answer to 3 significant", "    digits  (not 3 places)", "   e.g.,  10.3  or  .00708", "      and click ENTER"},
        [&] {
          move_pen_to(decdiv2_answer_x(p, d), d.quotient_y + 30);
          setcolor(kLightGreen);
          set_font_left(3, 4, 5, 3, 5);
          judge_number(p.correct_answer);
          setcolor(kWhite);
          exercise_font();
        },
        [&] {
          hide_cursor();
          decdiv2_solution_start(p, d);
          bring_down_digits(p, d);
          show_cursor();
        });
  }
  end_problem();
}

}  // namespace

double decdiv2_answer(long b, int dec_b, long a, int dec_a) {
  double ans = round_to_places(
      (b * static_cast<double>(power_of_ten(dec_a))) / (a * static_cast<double>(power_of_ten(dec_b))), 6);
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

Decdiv2Problem make_decdiv2_problem() {
  Decdiv2Problem p{};
  p.a = plat::random(98) + 2;
  p.a_decimal_places = plat::random(4);
  if (p.a % 10 == 0 && p.a_decimal_places > 0) {
    p.a /= 10;
    p.a_decimal_places -= 1;
  }
  p.a_digit_count = count_digits(p.a);
  p.q = plat::random(999) + 1;
  p.q_decimal_places = plat::random(5);
  for (int k = 0; k < 2; ++k)
    if (p.q % 10 == 0 && p.q_decimal_places > 0) {
      p.q /= 10;
      p.q_decimal_places -= 1;
    }
  if (plat::random(10) > 4)
    p.b = p.a * p.q + plat::random(static_cast<int>(p.a));
  else
    p.b = p.a * p.q;
  p.b_decimal_places = p.a_decimal_places + p.q_decimal_places;
  p.b_digit_count = count_digits(p.b);
  p.correct_answer = decdiv2_answer(p.b, p.b_decimal_places, p.a, p.a_decimal_places);
  return p;
}

void decdiv2_startup() { run_exercise(decdiv2); }

}  // namespace lesson
