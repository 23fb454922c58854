// Multiplying Simple Decimals: two decimals below 1 with one or two places.
// The digits are multiplied as whole numbers in a column multiplication (one
// row, or two when the bottom factor has two digits, and their sum), then
// the decimal places of the factors are counted to set the point.  Above,
// the same product stands as fractions over 10 and 100 ("of"), whose
// numerators and denominators multiply; tenths by tenths also shows a 10 x 10
// square with the overlap of the two shaded parts hatched.  Step by Step asks
// every digit and carry and the number of places; Final Answer Only asks the
// product and then draws the rows and the product fraction.
#include "lessons/decimals/decmult1.h"

#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/decimals/column_mult.h"
#include "lessons/lessons.h"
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

long t1 = 1, t2 = 1, h1 = 0, h2 = 0;
long denom1 = 10, denom2 = 10, num1 = 1, num2 = 1;
long top_last_digit = 1, top_next_to_last_digit = 0, bottom_last_digit = 1, bottom_next_to_last_digit = 0;
long answer_denominator = 100;
double correct_answer = 0;
const int kFractionsY = 100, kColumnsRightX = 20, kTopFactorY = 0, y_center = 25, kBottomFactorY = -30, kFirstPartialRowY = -70, kSecondPartialRowY = -100, kSumRowY = -140;
int fraction1_x = 0, fraction2_x = 0, product_fraction_x = 20, product_equals_x = 0;
const int kBoxX = 100, kBox = 140;


void create_decmult1_decimals() {
  MultFactor top, bottom;
  do {
    top = make_mult_factor();
    bottom = make_mult_factor();
  } while (top.denominator == 10 && bottom.denominator == 100);
  if (top.denominator == 100 && bottom.denominator == 100 && bottom.t > top.t) {
    std::swap(top.t, bottom.t);
    for (MultFactor* f : {&top, &bottom}) {
      f->b = f->t;
      f->numerator = 10 * f->t + f->h;
    }
  }
  t1 = top.t, h1 = top.h, num1 = top.numerator, denom1 = top.denominator, top_last_digit = top.a, top_next_to_last_digit = top.b;
  t2 = bottom.t, h2 = bottom.h, num2 = bottom.numerator, denom2 = bottom.denominator, bottom_last_digit = bottom.a, bottom_next_to_last_digit = bottom.b;
}

bool is_tenths_by_tenths() { return denom1 == 10 && denom2 == 10; }

int decimal_places(long denom) { return denom == 100 ? 2 : 1; }

void draw_decmult1_problem() {
  hide_cursor();
  move_pen_to(fraction1_x, kFractionsY);
  write_fraction(num1, denom1);
  move_pen_to(kColumnsRightX, kTopFactorY);
  write_factor(0, t1, h1);
  if (is_tenths_by_tenths()) {
    move_pen_to(kBoxX, 0);
    draw_column_bar_fraction(kBox, kBox, num1, 10, kLightMagenta);
  }
  show_cursor();
  if (step_by_step_mode && is_tenths_by_tenths()) wait_to_go_on();

  hide_cursor();
  move_pen_to(fraction2_x, kFractionsY);
  write_fraction(num2, denom2);
  const int x_times = fraction1_x - 70 - (denom1 == 100 ? 20 : 0);
  label_at(x_times, kFractionsY - 7, "x");
  label_at(x_times + 7, kFractionsY + 13, "of", kLightMagenta);
  label_at(product_equals_x, kFractionsY - 7, "=");
  move_pen_to(kColumnsRightX, kBottomFactorY);
  write_factor(0, t2, h2);
  label_at(kColumnsRightX - 70, kBottomFactorY, "x");
  move_pen_to(kColumnsRightX - 65, kBottomFactorY - 12);
  draw_line_by(70, 0);
  if (is_tenths_by_tenths()) {
    move_pen_to(kBoxX, 0);
    hatch_bar(static_cast<int>(kBox * num2 / 10), static_cast<int>(kBox * num1 / 10));
    cut_bar_into_layers(kBox, kBox, 10);
    cut_bar_into_columns(kBox, kBox, 10);
  }
  show_cursor();
}

int product_row_y() { return num2 > 9 ? kSumRowY : kFirstPartialRowY; }

void decmult1_steps() {
  if (!is_tenths_by_tenths()) {
    dialog_window.print_line("There is not enough room to show partitions of 100ths, so there will be no illustration for this problem.");
    wait_to_go_on();
  }
  dialog_window.type_text("Ignoring the decimal points for the moment, you can treat this as ");
  dialog_window.type_text(num2);
  dialog_window.type_text(" ");
  dialog_window.type_text("row(s) of ");
  dialog_window.type_text(num1);
  dialog_window.print_line(" each.");
  dialog_window.print_line("Let's see how many pieces you have and then we will find the size of those pieces.");
  wait_to_go_on();

  const CarryPlaces carries{kColumnsRightX - 20, kColumnsRightX - 40, y_center};
  if (num2 > 9) dialog_window.print_line("Type in the answers for the first row, going right to left.");
  ask_row_product(bottom_last_digit, num1, kColumnsRightX, kFirstPartialRowY, carries, false);
  if (num2 > 9) {
    dialog_window.print_line("Type in the answers for the second row, going right to left.");
    ask_row_product(bottom_next_to_last_digit, num1, kColumnsRightX - 20, kSecondPartialRowY, carries, false);
    wait_seconds(0.5f);
    move_pen_to(kColumnsRightX - 85, kSecondPartialRowY - 12);
    draw_line_by(90, 0);
    wait_seconds(0.5f);
    ask_product_digits(num1 * num2, kColumnsRightX, kSumRowY);
  }

  dialog_window.print_line("The answer shows how many pieces you have,");
  dialog_window.print_line("which is the same as multiplying the numerators of the fractions.");
  wait_to_go_on();
  show_product_numerator(num1 * num2, answer_denominator, product_fraction_x, kFractionsY);
  wait_seconds(0.5f);
  dialog_window.print_line("Now you need to determine the size of those pieces and show that with the decimal point.");
  wait_to_go_on();
  dialog_window.print_line("How many sizes smaller should this answer be?");
  const int n = (h1 == 0 ? 2 : 3) + (h2 > 0 ? 1 : 0);
  ask_point_places(n, 0);
  mark_decimal_places(kColumnsRightX, kTopFactorY, decimal_places(denom1), kBottomFactorY, decimal_places(denom2), product_row_y(), n, num1 * num2);
  dialog_window.print_line("The number of decimal places shows the size of the pieces the way the denominator of the fraction does.");
  wait_to_go_on();
  show_product_denominator(answer_denominator, product_fraction_x, fraction1_x, denom1, fraction2_x, denom2, kFractionsY);
}

void decmult1_working() {
  hide_cursor();
  if (num2 > 9) {
    label_at(kColumnsRightX, kFirstPartialRowY, bottom_last_digit * num1);
    label_at(kColumnsRightX - 17, kSecondPartialRowY, bottom_next_to_last_digit * num1);
    move_pen_to(kColumnsRightX - 85, kSecondPartialRowY - 12);
    draw_line_by(90, 0);
  }
  setcolor(kLightGreen);
  move_pen_to(product_fraction_x, kFractionsY);
  write_fraction(num1 * num2, answer_denominator);
  setcolor(kWhite);
  show_cursor();
}

void decmult1() {
  begin_problem();
  set_font_right(3, 4, 5, 3, 5);
  create_decmult1_decimals();
  record_problem(factor_decimal_text(num1, decimal_places(denom1)) + " x " + factor_decimal_text(num2, decimal_places(denom2)));
  product_fraction_x = denom1 == 100 && denom2 == 100 ? 60 : 20;
  answer_denominator = denom1 * denom2;
  product_equals_x = product_fraction_x - 20 * digit_count(answer_denominator) - 20;
  fraction1_x = product_equals_x - 40;
  fraction2_x = fraction1_x - (denom1 == 100 ? 140 : 120);
  correct_answer = product_answer(num1, denom1, num2, denom2);
  draw_decmult1_problem();
  if (step_by_step_mode) {
    decmult1_steps();
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [] {
          move_pen_to(kColumnsRightX, product_row_y());
          judge_number(correct_answer);
        },
        decmult1_working);
  }
  end_problem();
}

}  // namespace

Decmult1Numbers decmult1_generate() {
  create_decmult1_decimals();
  return {t1, h1, num1, denom1, t2, h2, num2, denom2};
}

void decmult1_startup() { run_exercise(decmult1); }

}  // namespace lesson
