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
#include <utility>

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

// Y grows upward from the top factor at 0: the carries sit above it at 25, and the partial rows
// and the sum go down below the bottom factor. The sum row is 40 under the second partial row, not
// 30, to leave room for the line drawn at -112.
constexpr int kFractionsY = 100, kColumnsRightX = 20, kTopFactorY = 0, kCarryRowY = 25, kBottomFactorY = -30;
constexpr int kFirstPartialRowY = -70, kSecondPartialRowY = -100, kSumRowY = -140;
constexpr int kBoxX = 100, kBox = 140;

// Where the fractions at the top end (pen x), which depends on their
// denominators: the bottom factor's, "x", the top factor's, "=" and the
// product's.
struct FractionPlaces {
  int bottom_fraction_x, top_fraction_x, equals_x, product_fraction_x;
};

// The places are worked out from right to left, since a longer denominator pushes what stands left
// of it further out. Tenths by tenths has 100 below the product, three digits: the product ends at
// 20, "=" is at 20 - 60 - 20 = -60, the top factor at -100 and the bottom one at -220.
FractionPlaces fraction_places(const Decmult1Problem& p) {
  FractionPlaces at{};
  at.product_fraction_x = p.top.denominator == 100 && p.bottom.denominator == 100 ? 60 : 20;
  at.equals_x = at.product_fraction_x - 20 * digit_count(p.product_denominator) - 20;
  at.top_fraction_x = at.equals_x - 40;
  at.bottom_fraction_x = at.top_fraction_x - (p.top.denominator == 100 ? 140 : 120);
  return at;
}

// The drawing and the steps share this test, so the notice that there is no illustration appears
// exactly when the square is left out.
bool is_tenths_by_tenths(const Decmult1Problem& p) { return p.top.denominator == 10 && p.bottom.denominator == 10; }

void draw_decmult1_problem(const Decmult1Problem& p, const FractionPlaces& at) {
  const MultFactor& top = p.top;
  const MultFactor& bottom = p.bottom;
  hide_cursor();
  move_pen_to(at.top_fraction_x, kFractionsY);
  write_fraction(top.numerator, top.denominator);
  move_pen_to(kColumnsRightX, kTopFactorY);
  write_factor(0, top.t, top.h);
  if (is_tenths_by_tenths(p)) {
    move_pen_to(kBoxX, 0);
    draw_column_bar_fraction(kBox, kBox, top.numerator, 10, kLightMagenta);
  }
  show_cursor();
  // In Step by Step the pupil sees the top factor and its shaded part alone before the bottom
  // factor joins them.
  if (step_by_step_mode && is_tenths_by_tenths(p)) wait_to_go_on();

  hide_cursor();
  move_pen_to(at.bottom_fraction_x, kFractionsY);
  write_fraction(bottom.numerator, bottom.denominator);
  // A top fraction over 100 is one digit wider, so the sign moves another 20 to the left.
  const int x_times = at.top_fraction_x - 70 - (top.denominator == 100 ? 20 : 0);
  label_at(x_times, kFractionsY - 7, "x");
  label_at(x_times + 7, kFractionsY + 13, "of", kLightMagenta);
  label_at(at.equals_x, kFractionsY - 7, "=");
  move_pen_to(kColumnsRightX, kBottomFactorY);
  write_factor(0, bottom.t, bottom.h);
  label_at(kColumnsRightX - 70, kBottomFactorY, "x");
  move_pen_to(kColumnsRightX - 65, kBottomFactorY - 12);
  draw_line_by(70, 0);
  if (is_tenths_by_tenths(p)) {
    move_pen_to(kBoxX, 0);
    // The box side of 140 gives 14 per tenth, so the divisions leave no remainder. For 0.7 x 0.3
    // the hatching measures 42 by 98, which covers 3 x 7 = 21 of the 100 cells.
    hatch_bar(static_cast<int>(kBox * bottom.numerator / 10), static_cast<int>(kBox * top.numerator / 10));
    // The cuts come after the shading and the hatching so that their lines stay visible on top.
    cut_bar_into_layers(kBox, kBox, 10);
    cut_bar_into_columns(kBox, kBox, 10);
  }
  show_cursor();
}

// With a one-digit bottom numerator the first partial row is already the product. The answer
// prompt and the decimal point marks both take their row from here, so they stay on the same line.
int product_row_y(const Decmult1Problem& p) { return p.bottom.numerator > 9 ? kSumRowY : kFirstPartialRowY; }

void decmult1_steps(const Decmult1Problem& p, const FractionPlaces& at) {
  const long num1 = p.top.numerator, num2 = p.bottom.numerator;
  if (!is_tenths_by_tenths(p)) {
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

  const CarryPlaces carries{kColumnsRightX - 20, kColumnsRightX - 40, kCarryRowY};
  if (num2 > 9) dialog_window.print_line("Type in the answers for the first row, going right to left.");
  // The first row multiplies by digit `a` of the bottom factor and is asked in both cases; a
  // one-digit numerator needs nothing more.
  ask_row_product(p.bottom.a, num1, kColumnsRightX, kFirstPartialRowY, carries, false);
  if (num2 > 9) {
    dialog_window.print_line("Type in the answers for the second row, going right to left.");
    // The second row starts one column of 20 further left because `b` counts tens: for 75 x 21 the
    // 150 stands for 1500.
    ask_row_product(p.bottom.b, num1, kColumnsRightX - 20, kSecondPartialRowY, carries, false);
    wait_seconds(0.5f);
    move_pen_to(kColumnsRightX - 85, kSecondPartialRowY - 12);
    draw_line_by(90, 0);
    wait_seconds(0.5f);
    ask_product_digits(p.product_numerator, kColumnsRightX, kSumRowY);
  }

  dialog_window.print_line("The answer shows how many pieces you have,");
  dialog_window.print_line("which is the same as multiplying the numerators of the fractions.");
  wait_to_go_on();
  // Only the numerator appears here. The denominator waits until the places have been counted, so
  // the number of pieces and their size are taught one after the other.
  show_product_numerator(p.product_numerator, p.product_denominator, at.product_fraction_x, kFractionsY);
  wait_seconds(0.5f);
  dialog_window.print_line("Now you need to determine the size of those pieces and show that with the decimal point.");
  wait_to_go_on();
  dialog_window.print_line("How many sizes smaller should this answer be?");
  // The places are read from the hundredths digits, so this agrees with the denominators as long
  // as `h` is 0 exactly for a factor over 10. For 0.25 x 0.3 it gives 3 + 0 = 3, matching the
  // product's 1000.
  const int n = (p.top.h == 0 ? 2 : 3) + (p.bottom.h > 0 ? 1 : 0);
  ask_point_places(n, 0);
  mark_decimal_places(kColumnsRightX, kTopFactorY, factor_places(p.top.denominator), kBottomFactorY,
                      factor_places(p.bottom.denominator), product_row_y(p), n, p.product_numerator);
  dialog_window.print_line("The number of decimal places shows the size of the pieces the way the denominator of the fraction does.");
  wait_to_go_on();
  show_product_denominator(p.product_denominator, at.product_fraction_x, at.top_fraction_x, p.top.denominator,
                           at.bottom_fraction_x, p.bottom.denominator, kFractionsY);
}

void decmult1_working(const Decmult1Problem& p, const FractionPlaces& at) {
  hide_cursor();
  // With a one-digit bottom numerator the answer already stands in the only row, so just the
  // product fraction is added.
  if (p.bottom.numerator > 9) {
    label_at(kColumnsRightX, kFirstPartialRowY, p.bottom.a * p.top.numerator);
    label_at(kColumnsRightX - 17, kSecondPartialRowY, p.bottom.b * p.top.numerator);
    move_pen_to(kColumnsRightX - 85, kSecondPartialRowY - 12);
    draw_line_by(90, 0);
  }
  setcolor(kLightGreen);
  move_pen_to(at.product_fraction_x, kFractionsY);
  write_fraction(p.product_numerator, p.product_denominator);
  setcolor(kWhite);
  show_cursor();
}

void decmult1() {
  begin_problem();
  set_font_right(3, 4, 5, 3, 5);
  const Decmult1Problem p = make_decmult1_problem();
  record_problem(factor_decimal_text(p.top.numerator, factor_places(p.top.denominator)) + " x " +
                 factor_decimal_text(p.bottom.numerator, factor_places(p.bottom.denominator)));
  const FractionPlaces at = fraction_places(p);
  draw_decmult1_problem(p, at);
  if (step_by_step_mode) {
    decmult1_steps(p, at);
  } else {
    // Both lambdas hold references to the locals `p` and `at`, so they may only run before this
    // function returns.
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [&] {
          move_pen_to(kColumnsRightX, product_row_y(p));
          judge_number(p.correct_answer);
        },
        [&] { decmult1_working(p, at); });
  }
  end_problem();
}

}  // namespace

Decmult1Problem make_decmult1_problem() {
  MultFactor top, bottom;
  do {
    top = make_mult_factor();
    bottom = make_mult_factor();
  } while (top.denominator == 10 && bottom.denominator == 100);
  // Only the tenths digits change places, giving the top factor the larger one; the hundredths
  // stay. 0.25 x 0.71 becomes 0.75 x 0.21, a different problem with a different product.
  if (top.denominator == 100 && bottom.denominator == 100 && bottom.t > top.t) {
    std::swap(top.t, bottom.t);
    for (MultFactor* f : {&top, &bottom}) {
      // `b` and the numerator depend on the tenths digit and must be renewed after the swap,
      // before the product is formed.
      f->b = f->t;
      f->numerator = 10 * f->t + f->h;
    }
  }
  // The product fraction is left unreduced, 75 x 21 giving 1575 over 10000, because the layout and
  // the steps rely on the denominator being the product of the factors' denominators.
  return {top, bottom, top.numerator * bottom.numerator, top.denominator * bottom.denominator,
          product_answer(top.numerator, top.denominator, bottom.numerator, bottom.denominator)};
}

void decmult1_startup() { run_exercise(decmult1); }

}  // namespace lesson
