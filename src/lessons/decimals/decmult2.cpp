// Multiplying Larger Decimals: two decimals with a whole part 0-9 and one or
// two places, multiplied by their digits as whole numbers in a column
// multiplication of up to three rows and their sum; the decimal places of
// the factors then set the point.  At the top the factors stand as mixed
// numbers that are turned into improper fractions, whose numerators and
// denominators multiply to the same product.  Tenths by tenths is
// illustrated at the end by rows of whole squares and tenth strips.  Step
// by Step asks every digit and carry and the number of places; Final Answer
// Only asks the product and then draws the rows and the product fraction.
#include "lessons/decimals/decmult2.h"

#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/decimals/column_mult.h"
#include "lessons/lessons.h"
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

constexpr int kColumnsRightX = 20, kFractionsY = 100, kTopFractionX = 20;
constexpr int kSquareWidth = 40, kSquareHeight = 42, kSquarePitch = 50;

// The k-th digit of n from the right (0 the last).
long digit_of(long n, int k) { return n / ten_to_the(k) % 10; }

// The x of a mixed number's whole at the top, its fraction ending at
// `fraction_x`.
int whole_part_x(int fraction_x, long denom) { return fraction_x - (18 * digit_count(denom) + 9); }

// Where this problem's pieces stand (pen positions): the top factor's row
// in the columns (the bottom factor's is 30 lower), the mixed numbers at
// the top and the product's fraction.
struct Decmult2Places {
  int top_factor_y;
  int top_whole_x, bottom_fraction_x, bottom_whole_x;
  int product_fraction_x;
};

Decmult2Places places_of(const Decmult2Problem& p) {
  Decmult2Places at{};
  at.top_factor_y = !step_by_step_mode && p.top.part.denominator == 100 && p.bottom.part.denominator == 100 ? 15 : 0;
  at.top_whole_x = whole_part_x(kTopFractionX, p.top.part.denominator);
  at.bottom_fraction_x = at.top_whole_x - 120;
  at.bottom_whole_x = whole_part_x(at.bottom_fraction_x, p.bottom.part.denominator);
  at.product_fraction_x =
      18 * digit_count(p.product_numerator > p.product_denominator ? p.product_numerator : p.product_denominator) +
      kTopFractionX + 70;
  return at;
}

// The row of the product: the first row alone, or under two or three rows.
int product_row_y(const Decmult2Problem& p, const Decmult2Places& at) {
  const long n2 = p.bottom.n;
  return n2 > 99 ? at.top_factor_y - 160 : (n2 > 9 ? at.top_factor_y - 130 : at.top_factor_y - 65);
}

// A mixed number at the top with its fraction ending at (x, kFractionsY).
void write_mixed(int x, const Decmult2Factor& f) {
  move_pen_to(x, kFractionsY);
  write_fraction(f.part.numerator, f.part.denominator);
  if (f.whole > 0) label_at(whole_part_x(x, f.part.denominator), kFractionsY - 7, f.whole);
}

void draw_decmult2_problem(const Decmult2Problem& p, const Decmult2Places& at) {
  const int line1_y = at.top_factor_y;
  hide_cursor();
  write_mixed(kTopFractionX, p.top);
  move_pen_to(kColumnsRightX, line1_y);
  write_factor(p.top.whole, p.top.part.t, p.top.part.h);
  set_font_left(3, 4, 5, 3, 5);
  label_at(kColumnsRightX + 50, line1_y, "per row", kLightMagenta);
  set_font_right(3, 4, 5, 3, 5);
  write_mixed(at.bottom_fraction_x, p.bottom);
  label_at(at.bottom_fraction_x + 60 + (p.top.whole == 0 ? 15 : 0), kFractionsY - 7, "x");
  label_at(kTopFractionX + 40, kFractionsY - 7, "=");
  move_pen_to(kColumnsRightX, line1_y - 30);
  write_factor(p.bottom.whole, p.bottom.part.t, p.bottom.part.h);
  set_font_left(3, 4, 5, 3, 5);
  label_at(kColumnsRightX + 50, line1_y - 30, "rows", kLightMagenta);
  set_font_right(3, 4, 5, 3, 5);
  label_at(kColumnsRightX - 90, line1_y - 30, "x");
  move_pen_to(kColumnsRightX - 85, line1_y - 40);
  draw_line_by(90, 0);
  show_cursor();
}

// The wholes written into the numerators, the second mixed number first.
void show_improper_fractions(const Decmult2Problem& p, const Decmult2Places& at) {
  struct Mixed {
    const Decmult2Factor& f;
    int fraction_part_x, whole_part_x;
  };
  for (const Mixed& m : {Mixed{p.bottom, at.bottom_fraction_x, at.bottom_whole_x}, Mixed{p.top, kTopFractionX, at.top_whole_x}}) {
    if (m.f.whole == 0) continue;
    hide_cursor();
    setcolor(kLightMagenta);
    move_pen_to(m.whole_part_x - 12, kFractionsY + 1);
    draw_cross_mark(8);
    show_cursor();
    if (step_by_step_mode) wait_seconds(0.5f);
    hide_cursor();
    setcolor(kLightGreen);
    const int x = m.fraction_part_x - (m.f.part.denominator == 100 ? 36 : 18);
    label_at(x, kFractionsY + 9, m.f.whole);
    if (m.f.part.denominator == 100 && m.f.part.t == 0) label_at(x + 18, kFractionsY + 9, "0");
    setcolor(kWhite);
    show_cursor();
    if (step_by_step_mode) wait_seconds(0.5f);
  }
}

// The partial products written without questions, each a column further
// left, and the line under them.
void write_partial_products(const Decmult2Problem& p, const Decmult2Places& at) {
  const long n1 = p.top.n, n2 = p.bottom.n;
  const int line1_y = at.top_factor_y;
  if (n2 <= 9) return;
  label_at(kColumnsRightX, line1_y - 65, digit_of(n2, 0) * n1);
  label_at(kColumnsRightX - 17, line1_y - 95, digit_of(n2, 1) * n1);
  if (n2 > 99) label_at(kColumnsRightX - 34, line1_y - 125, digit_of(n2, 2) * n1);
}

void draw_sum_line(const Decmult2Problem& p, const Decmult2Places& at) {
  const long n2 = p.bottom.n;
  const int line1_y = at.top_factor_y;
  if (n2 <= 9) return;
  if (n2 < 100) {
    move_pen_to(kColumnsRightX - 110, line1_y - 105);
    draw_line_by(115, 0);
  } else {
    move_pen_to(kColumnsRightX - 130, line1_y - 135);
    draw_line_by(135, 0);
  }
}

// Tenths cut both ways inside a square whose bottom-left corner is at the pen.
void cut_square_into_tenths() {
  cut_bar_into_columns(kSquareHeight, kSquareWidth, 10);
  cut_bar_into_layers(kSquareHeight, kSquareWidth, 10);
}


// A row of the top factor's whole squares and the partial square of its
// tenths, each filled down to the top `rows` tenths.
void draw_picture_row(const Decmult2Factor& top, int x, int y, long rows) {
  for (long k = 0; k < top.whole; ++k) draw_tenths_square(x + kSquarePitch * static_cast<int>(k), y, 10, rows);
  if (top.part.t > 0) draw_tenths_square(x + kSquarePitch * static_cast<int>(top.whole), y, top.part.t, rows);
}

void illustrate_answer(const Decmult2Problem& p) {
  const long whole1 = p.top.whole, whole2 = p.bottom.whole;
  if (step_by_step_mode) {
    dialog_window.type_text("PRESS ANY KEY TO ILLUSTRATE THE ANSWER: ");
    read_any_key();
    clear_dialog();
  }
  hide_cursor();
  paint_polygon(work_area_polygon, background_color, 5);
  const int x = -(kSquarePitch * static_cast<int>(whole1) + 40) / 2 + (whole1 == 9 ? 20 : 0);
  const int y = (kSquarePitch * static_cast<int>(whole2) + 40) / 2 - 40;
  // The bottom factor's whole rows, then a row of its tenths.
  for (long r = 0; r < whole2; ++r) draw_picture_row(p.top, x, y - kSquarePitch * static_cast<int>(r), 10);
  if (p.bottom.part.t > 0) draw_picture_row(p.top, x, y - kSquarePitch * static_cast<int>(whole2), p.bottom.part.t);
  setcolor(kYellow);
  set_font_left(3, 3, 5, 3, 6);
  label_at(-80, y + 59, int_text(p.top.n) + " tenths in a row");
  set_font_right(3, 3, 5, 3, 6);
  label_at(x - 25 + (whole1 > 7 ? 10 : 0) + (whole1 > 8 ? 5 : 0), 0, int_text(p.bottom.n) + " rows");
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  show_cursor();
  if (step_by_step_mode) {
    dialog_window.type_text("With ");
    dialog_window.type_text(double_text(p.top.n / 10.0));
    dialog_window.type_text(" in a row and that row repeated ");
    dialog_window.type_text(double_text(p.bottom.n / 10.0));
    dialog_window.print_line(" times, you have a total of");
    dialog_window.type_text(int_text(p.product_numerator) + " /100ths,");
    dialog_window.type_text(" or ");
    dialog_window.print_line(double_text(p.correct_answer));
    wait_to_go_on();
  }
}

void decmult2_steps(const Decmult2Problem& p, const Decmult2Places& at) {
  const long n1 = p.top.n, n2 = p.bottom.n;
  const long denom1 = p.top.part.denominator, denom2 = p.bottom.part.denominator;
  const int line1_y = at.top_factor_y;
  if (!p.has_illustration) {
    dialog_window.print_line("There is not enough room to show all the parts, so there will be no illustration for this problem.");
    wait_to_go_on();
  }
  if (p.top.whole > 0 || p.bottom.whole > 0) {
    dialog_window.print_line("Watch as the fractions at top are converted.");
    wait_to_go_on();
    show_improper_fractions(p, at);
  }
  dialog_window.type_text("Ignoring the decimal points for the moment, you can treat this as ");
  dialog_window.type_text(n2);
  dialog_window.type_text(" rows of ");
  dialog_window.type_text(n1);
  dialog_window.print_line(" each.");
  dialog_window.print_line("Let's see how many pieces you have and then we will find the size of those pieces.");
  wait_to_go_on();

  const CarryPlaces carries{kColumnsRightX - 20 - (denom1 == 10 ? 4 : 0), kColumnsRightX - 44, line1_y + 25};
  dialog_window.print_line("Type in the answers for the first row, going right to left.");
  ask_row_product(digit_of(n2, 0), n1, kColumnsRightX, line1_y - 65, carries, true);
  if (n2 > 9) {
    dialog_window.print_line("Type in the answers for the second row, going right to left.");
    ask_row_product(digit_of(n2, 1), n1, kColumnsRightX - 20, line1_y - 95, carries, true);
  }
  if (n2 >= 100) {
    dialog_window.print_line("Type in the answers for the third row, going right to left.");
    ask_row_product(digit_of(n2, 2), n1, kColumnsRightX - 40, line1_y - 125, carries, true);
  }
  draw_sum_line(p, at);
  wait_seconds(0.25f);
  if (n2 > 9) ask_product_digits(p.product_numerator, kColumnsRightX, product_row_y(p, at));

  dialog_window.print_line("The answer shows how many pieces you have, which is the same as");
  dialog_window.print_line("multiplying the numerators of the fractions at top.");
  wait_to_go_on();
  show_product_numerator(p.product_numerator, p.product_denominator, at.product_fraction_x, kFractionsY);
  dialog_window.print_line("Now you need to determine the size of those pieces and show that with the decimal point.");
  wait_to_go_on();
  dialog_window.print_line("How many sizes smaller should this answer be?");
  const int n = (denom1 == 100 ? 3 : 2) + (denom2 == 100 ? 1 : 0);
  ask_point_places(n, 0);
  mark_decimal_places(kColumnsRightX, line1_y, factor_places(denom1), line1_y - 30, factor_places(denom2),
                      product_row_y(p, at), n, p.product_numerator);
  dialog_window.print_line("The number of decimal places shows the size of the pieces the way the denominator of the fraction does.");
  wait_to_go_on();
  show_product_denominator(p.product_denominator, at.product_fraction_x, kTopFractionX, denom1, at.bottom_fraction_x,
                           denom2, kFractionsY);
  if (p.has_illustration) illustrate_answer(p);
}

void decmult2_working(const Decmult2Problem& p, const Decmult2Places& at) {
  hide_cursor();
  write_partial_products(p, at);
  draw_sum_line(p, at);
  show_cursor();
  show_improper_fractions(p, at);
  hide_cursor();
  setcolor(kLightGreen);
  move_pen_to(at.product_fraction_x, kFractionsY);
  write_fraction(p.product_numerator, p.product_denominator);
  setcolor(kWhite);
  show_cursor();
  if (p.has_illustration) {
    wait_to_go_on();
    if (exercise_code != 0) illustrate_answer(p);
  }
}

void decmult2() {
  begin_problem();
  set_font_right(3, 4, 5, 3, 5);
  const Decmult2Problem p = make_decmult2_problem();
  record_problem(factor_decimal_text(p.top.n, factor_places(p.top.part.denominator)) + " x " +
                 factor_decimal_text(p.bottom.n, factor_places(p.bottom.part.denominator)));
  const Decmult2Places at = places_of(p);
  draw_decmult2_problem(p, at);
  if (step_by_step_mode) {
    decmult2_steps(p, at);
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [&] {
          move_pen_to(kColumnsRightX, product_row_y(p, at));
          judge_number(p.correct_answer);
        },
        [&] { decmult2_working(p, at); });
  }
  end_problem();
}

// A factor: its decimal part and the whole (0-9) before it.
Decmult2Factor with_whole(const MultFactor& part, long whole) { return {whole, part, whole * part.denominator + part.numerator}; }

}  // namespace

Decmult2Problem make_decmult2_problem() {
  Decmult2Problem p{};
  do {
    const MultFactor top = make_mult_factor();
    const long w1 = plat::random(10);
    const MultFactor bottom = make_mult_factor();
    long w2 = plat::random(10);
    p.has_illustration = false;
    if (top.denominator == 10 && bottom.denominator == 10) {
      w2 = plat::random(5) + 1;
      p.has_illustration = true;
    }
    p.top = with_whole(top, w1);
    p.bottom = with_whole(bottom, w2);
  } while (p.bottom.n > p.top.n);
  p.product_numerator = p.top.n * p.bottom.n;
  p.product_denominator = p.top.part.denominator * p.bottom.part.denominator;
  p.correct_answer = product_answer(p.top.n, p.top.part.denominator, p.bottom.n, p.bottom.part.denominator);
  return p;
}

// One square at (x, y) (its bottom-left corner): outlined and cross-hatched, its left `cols` tenths
// and its top `rows` tenths filled in magenta.
void draw_tenths_square(int x, int y, long cols, long rows) {
  move_pen_to(x, y);
  if (cols > 0 && rows > 0) {
    move_pen_to(x, y + kSquareHeight * (10 - static_cast<int>(rows)) / 10);
    draw_filled_box(kSquareHeight * static_cast<int>(rows) / 10, kSquareWidth * static_cast<int>(cols) / 10, kLightMagenta);
    move_pen_to(x, y);
  }
  draw_box(kSquareHeight, kSquareWidth);
  cut_square_into_tenths();
}

void decmult2_startup() { run_exercise(decmult2); }

}  // namespace lesson
