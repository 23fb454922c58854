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

long t1 = 1, t2 = 1, h1 = 0, h2 = 0;
long denom1 = 10, denom2 = 10, num1 = 1, num2 = 1;
long top_last_digit = 1, top_next_to_last_digit = 0, top_third_last_digit = 0, bottom_last_digit = 1, bottom_next_to_last_digit = 0, bottom_third_last_digit = 0;
long whole1 = 0, whole2 = 0, n1 = 1, n2 = 1;
long product_numerator = 1, product_denominator = 100;
bool has_illustration = false;
int kColumnsRightX = 20, line1_y = 0, fraction1_x = 20, kFractionsY = 100, fraction2_x = 0, product_fraction_x = 0, whole1_x = 0, whole2_x = 0;
double correct_answer = 0;

const int kSquareWidth = 40, kSquareHeight = 42, kSquarePitch = 50;

// The top or bottom factor: its digits, its whole as the next digit to the
// left, and the number without its point.
void set_factor(const MultFactor& f, long w, long& t, long& h, long& numerator, long& denominator, long& a, long& b, long& c,
                long& whole_out, long& N) {
  t = f.t, h = f.h, numerator = f.numerator, denominator = f.denominator, a = f.a, b = f.b, c = 0, whole_out = w;
  if (denominator == 10)
    b = w;
  else
    c = w;
  N = w * denominator + numerator;
}

void create_decmult2_decimals() {
  do {
    const MultFactor top = make_mult_factor();
    const long w1 = plat::random(10);
    const MultFactor bottom = make_mult_factor();
    long w2 = plat::random(10);
    has_illustration = false;
    if (top.denominator == 10 && bottom.denominator == 10) {
      w2 = plat::random(5) + 1;
      has_illustration = true;
    }
    set_factor(top, w1, t1, h1, num1, denom1, top_last_digit, top_next_to_last_digit, top_third_last_digit, whole1, n1);
    set_factor(bottom, w2, t2, h2, num2, denom2, bottom_last_digit, bottom_next_to_last_digit, bottom_third_last_digit, whole2, n2);
  } while (n2 > n1);
}

int decimal_places(long denom) { return denom == 100 ? 2 : 1; }

// The row of the product: the first row alone, or under two or three rows.
int product_row_y() { return n2 > 99 ? line1_y - 160 : (n2 > 9 ? line1_y - 130 : line1_y - 65); }

// A mixed number at the top with its fraction ending at (x, YF); returns the
// x of its whole.
int write_mixed(int x, long w, long num, long denom) {
  move_pen_to(x, kFractionsY);
  write_fraction(num, denom);
  const int whole_part_x = x - (18 * digit_count(denom) + 9);
  if (w > 0) label_at(whole_part_x, kFractionsY - 7, w);
  return whole_part_x;
}

void draw_decmult2_problem() {
  hide_cursor();
  whole1_x = write_mixed(fraction1_x, whole1, num1, denom1);
  move_pen_to(kColumnsRightX, line1_y);
  write_factor(whole1, t1, h1);
  set_font_left(3, 4, 5, 3, 5);
  label_at(kColumnsRightX + 50, line1_y, "per row", kLightMagenta);
  set_font_right(3, 4, 5, 3, 5);
  fraction2_x = whole1_x - 120;
  whole2_x = write_mixed(fraction2_x, whole2, num2, denom2);
  label_at(fraction2_x + 60 + (whole1 == 0 ? 15 : 0), kFractionsY - 7, "x");
  label_at(fraction1_x + 40, kFractionsY - 7, "=");
  move_pen_to(kColumnsRightX, line1_y - 30);
  write_factor(whole2, t2, h2);
  set_font_left(3, 4, 5, 3, 5);
  label_at(kColumnsRightX + 50, line1_y - 30, "rows", kLightMagenta);
  set_font_right(3, 4, 5, 3, 5);
  label_at(kColumnsRightX - 90, line1_y - 30, "x");
  move_pen_to(kColumnsRightX - 85, line1_y - 40);
  draw_line_by(90, 0);
  show_cursor();
}

// The wholes written into the numerators, the second mixed number first.
void show_improper_fractions() {
  struct Mixed {
    long w, t, denom;
    int fraction_part_x, whole_part_x;
  };
  for (const Mixed& m : {Mixed{whole2, t2, denom2, fraction2_x, whole2_x}, Mixed{whole1, t1, denom1, fraction1_x, whole1_x}}) {
    if (m.w == 0) continue;
    hide_cursor();
    setcolor(kLightMagenta);
    move_pen_to(m.whole_part_x - 12, kFractionsY + 1);
    draw_cross_mark(8);
    show_cursor();
    if (step_by_step_mode) wait_seconds(0.5f);
    hide_cursor();
    setcolor(kLightGreen);
    const int x = m.fraction_part_x - (m.denom == 100 ? 36 : 18);
    label_at(x, kFractionsY + 9, m.w);
    if (m.denom == 100 && m.t == 0) label_at(x + 18, kFractionsY + 9, "0");
    setcolor(kWhite);
    show_cursor();
    if (step_by_step_mode) wait_seconds(0.5f);
  }
}

// The partial products written without questions, each a column further
// left, and the line under them.
void write_partial_products() {
  if (n2 <= 9) return;
  label_at(kColumnsRightX, line1_y - 65, bottom_last_digit * n1);
  label_at(kColumnsRightX - 17, line1_y - 95, bottom_next_to_last_digit * n1);
  if (n2 > 99) label_at(kColumnsRightX - 34, line1_y - 125, bottom_third_last_digit * n1);
}

void draw_sum_line() {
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


// A row of W1 whole squares and the partial square of T1 tenths, each
// filled down to the top `rows` tenths.
void draw_picture_row(int x, int y, long rows) {
  for (long k = 0; k < whole1; ++k) draw_tenths_square(x + kSquarePitch * static_cast<int>(k), y, 10, rows);
  if (t1 > 0) draw_tenths_square(x + kSquarePitch * static_cast<int>(whole1), y, t1, rows);
}

void draw_full_picture_row(int x, int y) { draw_picture_row(x, y, 10); }
void draw_last_picture_row(int x, int y) { draw_picture_row(x, y, t2); }

void illustrate_answer() {
  if (step_by_step_mode) {
    dialog_window.type_text("PRESS ANY KEY TO ILLUSTRATE THE ANSWER: ");
    plat::wait_continue();
    if (plat::getch() == 0) plat::getch();
    clear_dialog();
  }
  hide_cursor();
  paint_polygon(work_area_polygon, background_color, 5);
  const int x = -(kSquarePitch * static_cast<int>(whole1) + 40) / 2 + (whole1 == 9 ? 20 : 0);
  const int y = (kSquarePitch * static_cast<int>(whole2) + 40) / 2 - 40;
  for (long r = 0; r < whole2; ++r) draw_full_picture_row(x, y - kSquarePitch * static_cast<int>(r));
  if (t2 > 0) draw_last_picture_row(x, y - kSquarePitch * static_cast<int>(whole2));
  setcolor(kYellow);
  set_font_left(3, 3, 5, 3, 6);
  label_at(-80, y + 59, int_text(n1) + " tenths in a row");
  set_font_right(3, 3, 5, 3, 6);
  label_at(x - 25 + (whole1 > 7 ? 10 : 0) + (whole1 > 8 ? 5 : 0), 0, int_text(n2) + " rows");
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  show_cursor();
  if (step_by_step_mode) {
    dialog_window.type_text("With ");
    dialog_window.type_text(double_text(n1 / 10.0));
    dialog_window.type_text(" in a row and that row repeated ");
    dialog_window.type_text(double_text(n2 / 10.0));
    dialog_window.print_line(" times, you have a total of");
    dialog_window.type_text(int_text(product_numerator) + " /100ths,");
    dialog_window.type_text(" or ");
    dialog_window.print_line(double_text(correct_answer));
    wait_to_go_on();
  }
}

void decmult2_steps() {
  if (!has_illustration) {
    dialog_window.print_line("There is not enough room to show all the parts, so there will be no illustration for this problem.");
    wait_to_go_on();
  }
  if (whole1 > 0 || whole2 > 0) {
    dialog_window.print_line("Watch as the fractions at top are converted.");
    wait_to_go_on();
    show_improper_fractions();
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
  ask_row_product(bottom_last_digit, n1, kColumnsRightX, line1_y - 65, carries, true);
  if (n2 > 9) {
    dialog_window.print_line("Type in the answers for the second row, going right to left.");
    ask_row_product(bottom_next_to_last_digit, n1, kColumnsRightX - 20, line1_y - 95, carries, true);
  }
  if (n2 >= 100) {
    dialog_window.print_line("Type in the answers for the third row, going right to left.");
    ask_row_product(bottom_third_last_digit, n1, kColumnsRightX - 40, line1_y - 125, carries, true);
  }
  draw_sum_line();
  wait_seconds(0.25f);
  if (n2 > 9) ask_product_digits(product_numerator, kColumnsRightX, product_row_y());

  dialog_window.print_line("The answer shows how many pieces you have, which is the same as");
  dialog_window.print_line("multiplying the numerators of the fractions at top.");
  wait_to_go_on();
  show_product_numerator(product_numerator, product_denominator, product_fraction_x, kFractionsY);
  dialog_window.print_line("Now you need to determine the size of those pieces and show that with the decimal point.");
  wait_to_go_on();
  dialog_window.print_line("How many sizes smaller should this answer be?");
  const int n = (denom1 == 100 ? 3 : 2) + (denom2 == 100 ? 1 : 0);
  ask_point_places(n, 0);
  mark_decimal_places(kColumnsRightX, line1_y, decimal_places(denom1), line1_y - 30, decimal_places(denom2), product_row_y(), n, product_numerator);
  dialog_window.print_line("The number of decimal places shows the size of the pieces the way the denominator of the fraction does.");
  wait_to_go_on();
  show_product_denominator(product_denominator, product_fraction_x, fraction1_x, denom1, fraction2_x, denom2, kFractionsY);
  if (has_illustration) illustrate_answer();
}

void decmult2_working() {
  hide_cursor();
  write_partial_products();
  draw_sum_line();
  show_cursor();
  show_improper_fractions();
  hide_cursor();
  setcolor(kLightGreen);
  move_pen_to(product_fraction_x, kFractionsY);
  write_fraction(product_numerator, product_denominator);
  setcolor(kWhite);
  show_cursor();
  if (has_illustration) {
    wait_to_go_on();
    if (exercise_code != 0) illustrate_answer();
  }
}

void decmult2() {
  begin_problem();
  set_font_right(3, 4, 5, 3, 5);
  kColumnsRightX = 20, line1_y = 0, fraction1_x = 20, kFractionsY = 100;
  create_decmult2_decimals();
  record_problem(factor_decimal_text(n1, decimal_places(denom1)) + " x " + factor_decimal_text(n2, decimal_places(denom2)));
  if (!step_by_step_mode && denom1 == 100 && denom2 == 100) line1_y = 15;
  product_numerator = n1 * n2;
  product_denominator = denom1 * denom2;
  product_fraction_x = 18 * digit_count(product_numerator > product_denominator ? product_numerator : product_denominator) + fraction1_x + 70;
  correct_answer = product_answer(n1, denom1, n2, denom2);
  draw_decmult2_problem();
  if (step_by_step_mode) {
    decmult2_steps();
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [] {
          move_pen_to(kColumnsRightX, product_row_y());
          judge_number(correct_answer);
        },
        decmult2_working);
  }
  end_problem();
}

}  // namespace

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

Decmult2Numbers decmult2_generate() {
  create_decmult2_decimals();
  return {whole1, t1, h1, denom1, n1, whole2, t2, h2, denom2, n2, has_illustration == true};
}

void decmult2_startup() { run_exercise(decmult2); }

}  // namespace lesson
