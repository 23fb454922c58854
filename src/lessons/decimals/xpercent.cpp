// Multiplying by a Percent: a percent of an amount.  A pie at the left shows
// the percent as a magenta slice; at the right the product is worked as a
// column multiplication of the digits (one row for a one-digit percent, two
// and their sum otherwise), and the point is then placed two places further
// in than the factors' decimal places together, trailing zeros inside the
// places crossed out and a filling zero written where the product is short.
// Step by Step asks every digit and carry and the number of places; Final
// Answer Only asks the product and then draws the working.
#include "lessons/decimals/xpercent.h"

#include <cmath>
#include <string>

#include "fractions/fraction_pictures.h"
#include "lessons/decimals/column_mult.h"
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
using namespace frac;

namespace lesson {

namespace {

// The columns' right edge and the first factor's row.
constexpr int kColumnsRightX = 130, kLine1Y = 40;
const int kPercentPieX = -170, kPercentPieY = -8, kPercentPieRadius = 100;

// The slice's edges from the centre: straight up, then at the percent's
// angle, a little longer where the pie is seen across its width.
void outline_slice(double p) {
  hide_cursor();
  pen_down();
  set_heading(0);
  move_forward(105);
  move_backward(105);
  const long h = static_cast<long>(p) * 360 / 100;
  set_heading(static_cast<double>(h));
  const int r = (h < 45 || h > 315 || (h > 135 && h < 225)) ? 105 : 100;
  move_forward(r);
  pen_up();
  move_backward(r);
  set_heading(0);
  show_cursor();
}

// The percent written in its slice, or beside a small one with a green "%".
void write_slice_percent(const XpercentProblem& p) {
  const bool small = p.percent_value <= 17;
  if (!small) {
    move_pen_right(60);
    if (p.percent_value < 30) move_pen_by(-12, -40);
    if (p.percent_value > 70) move_pen_by(-15, 45);
  } else {
    move_pen_by(-40, -40);
    if (p.n2 > 9) move_pen_right(5);
  }
  if (p.decimal_places2 > 0) move_pen_right(7);
  setcolor(kWhite);
  label(p.percent_value);
  move_pen_right(22);
  setcolor(small ? kLightGreen : kWhite);
  label("%");
  setcolor(kWhite);
}

// A whole number in 20-pixel columns ending at (XR, y), with its
// point `places` columns in.
void write_column_number(long n, int places, int y) {
  move_pen_to(kColumnsRightX, y);
  write_whole_in_columns(static_cast<double>(n), 20);
  if (places > 0) label_at(kColumnsRightX - (20 * places - 5), y, ".");
}

void draw_xpercent_problem(const XpercentProblem& p) {
  hide_cursor();
  set_font_centered(3, 4, 5, 3, 5);
  label_at(kPercentPieX, 150, "TOTAL AMOUNT", kLightGreen);
  move_pen_to(kPercentPieX, 116);
  label(p.total_amount);
  set_font_right(3, 4, 5, 3, 5);

  move_pen_to(kPercentPieX, kPercentPieY);
  setcolor(kLightMagenta);
  fill_pie_pieces(static_cast<long>(p.percent_value), 100, kPercentPieRadius);
  setcolor(kWhite);
  draw_pie_circle(kPercentPieRadius);
  outline_slice(p.percent_value);
  move_pen_to(kPercentPieX, kPercentPieY);
  write_slice_percent(p);
  hide_cursor();

  move_pen_to(25, 116);
  label(p.percent_value);
  label_at(47, 116, "%", kLightGreen);
  label_at(92, 116, "x");
  label_at(99, 141, "of", kLightMagenta);
  const int x_amount = 99 + 20 * digit_count(p.n1) + 25;
  move_pen_to(x_amount, 116);
  label(p.total_amount);
  label_at(x_amount + 35, 116, "=");

  write_column_number(p.n1, p.decimal_places1, kLine1Y);
  write_column_number(p.n2, p.decimal_places2, kLine1Y - 30);
  label_at(kColumnsRightX + 30, kLine1Y - 30, "%", kLightGreen);
  label_at(kColumnsRightX - 90, kLine1Y - 30, "x");
  move_pen_to(kColumnsRightX - 85, kLine1Y - 40);
  draw_line_by(90, 0);
  show_cursor();
}

int product_row_y(const XpercentProblem& p) { return p.n2 > 9 ? kLine1Y - 130 : kLine1Y - 65; }
int point_places(const XpercentProblem& p) { return p.decimal_places1 + p.decimal_places2 + 2; }

void draw_sum_line() {
  move_pen_to(kColumnsRightX - 110, kLine1Y - 105);
  draw_line_by(115, 0);
}

// The filling 0 between the point and a product shorter than its places.
void write_filling_zero(const XpercentProblem& p) {
  const int f = point_places(p);
  if (digit_count(p.digit_product) < f) label_at(kColumnsRightX - 20 * (f - 1), product_row_y(p), "0");
}

void xpercent_steps(const XpercentProblem& p) {
  dialog_window.print_line("Multiplying with percents is just like multiplying decimals or fractions.");
  dialog_window.print_line("You are still taking part of something, except that now hundredths are represented by the % sign.");
  wait_to_go_on();
  dialog_window.print_line("You can either convert the % to a decimal or remember to put 2");
  dialog_window.print_line("more decimal places in the answer.  We will do the latter.");
  wait_to_go_on();

  const CarryPlaces carries{kColumnsRightX - 20, kColumnsRightX - 40, kLine1Y + 25};
  dialog_window.print_line("Type in the answers for the first row, going right to left.");
  ask_row_product(p.percent_ones_digit, p.n1, kColumnsRightX, kLine1Y - 65, carries, true);
  if (p.percent_tens_digit > 0) {
    dialog_window.print_line("Type in the answers for the second row, going right to left.");
    ask_row_product(p.percent_tens_digit, p.n1, kColumnsRightX - 20, kLine1Y - 95, carries, true);
    draw_sum_line();
    ask_product_digits(p.n1 * p.n2, kColumnsRightX, kLine1Y - 130);
  }

  dialog_window.print_line("Now let's convert this to its proper decimal size.");
  dialog_window.print_line("How many sizes smaller should the answer be?");
  const int f = point_places(p);
  ask_point_places(f, 150);
  const int row = product_row_y(p);
  blink_point_at(kColumnsRightX - (20 * f - 5), row);
  wait_seconds(0.3f);
  hide_cursor();
  setcolor(kLightMagenta);
  long rest = p.digit_product;
  for (int k = 0; k < 3 && k < f && rest % 10 == 0; ++k, rest /= 10) {
    move_pen_to(kColumnsRightX - 12 - 20 * k, row + 8);
    draw_cross_mark(8);
  }
  setcolor(kWhite);
  write_filling_zero(p);
  show_cursor();
}

void xpercent_working(const XpercentProblem& p) {
  hide_cursor();
  if (p.n2 > 9) {
    move_pen_to(kColumnsRightX, kLine1Y - 65);
    write_whole_in_columns(static_cast<double>(p.percent_ones_digit * p.n1), 20);
    move_pen_to(kColumnsRightX - 20, kLine1Y - 95);
    write_whole_in_columns(static_cast<double>(p.percent_tens_digit * p.n1), 20);
    draw_sum_line();
  }
  move_pen_to(kColumnsRightX, product_row_y(p));
  write_whole_in_columns(static_cast<double>(p.digit_product), 20);
  label_at(kColumnsRightX - 20 * (p.decimal_places1 + p.decimal_places2) - 35, product_row_y(p), ".");
  write_filling_zero(p);
  show_cursor();
}

void xpercent() {
  begin_problem();
  set_font_right(3, 4, 5, 3, 5);
  const XpercentProblem p = make_xpercent_problem();
  record_problem(double_text(p.percent_value) + "% of " + double_text(p.total_amount));
  draw_xpercent_problem(p);
  if (step_by_step_mode) {
    xpercent_steps(p);
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [&p] {
          move_pen_to(kColumnsRightX, p.n2 > 9 ? kLine1Y - 165 : kLine1Y - 100);
          setcolor(kLightGreen);
          judge_number(p.correct_answer);
          setcolor(kWhite);
        },
        [&p] { xpercent_working(p); });
  }
  end_problem();
}

}  // namespace

XpercentProblem make_xpercent_problem() {
  XpercentProblem p{};
  p.n1 = plat::random(2) == 1 ? plat::random(990) + 10 : plat::random(90) + 10;
  if (p.n1 >= 100 && plat::random(2) == 1) {
    p.decimal_places1 = plat::random(3);
    p.n2 = plat::random(99) + 1;
    p.decimal_places2 = 0;
  } else {
    p.decimal_places1 = 0;
    p.n2 = plat::random(99) + 1;
    p.decimal_places2 = plat::random(2);
  }
  for (; p.n1 % 10 == 0 && p.decimal_places1 > 0; --p.decimal_places1) p.n1 /= 10;
  for (; p.n2 % 10 == 0 && p.decimal_places2 > 0; --p.decimal_places2) p.n2 /= 10;
  p.total_amount = round_to_places(p.n1 / static_cast<double>(ten_to_the(p.decimal_places1)), 5);
  p.percent_value = round_to_places(p.n2 / static_cast<double>(ten_to_the(p.decimal_places2)), 5);
  p.percent_ones_digit = p.n2 % 10;
  p.percent_tens_digit = (p.n2 / 10) % 10;
  p.digit_product = p.n1 * p.n2;
  p.correct_answer = xpercent_answer(p.n1, p.decimal_places1, p.n2, p.decimal_places2);
  return p;
}

double xpercent_answer(long n1, int places1, long n2, int places2) {
  return product_answer(n1, ten_to_the(places1), n2, ten_to_the(places2 + 2));
}

void xpercent_startup() { run_exercise(xpercent); }

}  // namespace lesson
