// The column multiplication of the decimal and percent products.
#include "lessons/decimals/column_mult.h"

#include <algorithm>
#include <string>

#include "fractions/fraction.h"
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

constexpr int kColumnWidth = 20;

// A digit of a partial product or of the sum, asked at (x, y).
void ask_digit(bool first, int x, int y, long digit) {
  // The prompt depends only on whether this is the row's first digit. No colour is set here, so
  // the digit is asked in whatever colour is current.
  ask_number_at(first ? "Type in the right-most digit: " : "Type in the next digit: ", x, y,
                static_cast<double>(digit));
}

// A carry asked in magenta above the top factor.
void ask_carry(int x, int y, long carry) {
  setcolor(kLightMagenta);
  ask_number_at("Type in the carry forward: ", x, y, static_cast<double>(carry));
  // White has to be put back, since the next digit of the row is asked without setting a colour of
  // its own.
  setcolor(kWhite);
}

void erase_at(int x, int y, long n) {
  move_pen_to(x, y);
  erase_label(n);
}

// The underscores that stand for the zeros of a denominator 10, 100 ...
const char* zeros_underline(long d) {
  // One underscore per zero: 1000 gives three. Anything below 100 gets one, and from 10000 up the
  // count stays at four.
  if (d >= 10000) return "____";
  if (d >= 1000) return "___";
  if (d >= 100) return "__";
  return "_";
}

}  // namespace

// The lower bound of 1 makes 0 count as one digit, which the column loops rely on.
int digit_count(long n) { return std::max(count_whole_digits(static_cast<double>(n)), 1); }

// Zero or a negative n gives 1, so a factor without decimal places gets scale 1. The power must
// fit in a long.
long ten_to_the(int n) {
  long p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// Both products are formed as whole numbers before the one division: 7/10 x 35/100 becomes 245 /
// 1000 = 0.245. They must fit in a long.
double product_answer(long n1, long d1, long n2, long d2) {
  return round_to_places(static_cast<double>(n1 * n2) / static_cast<double>(d1 * d2), 6);
}

std::string factor_decimal_text(long n, int places) {
  const long scale = ten_to_the(places);
  std::string text = n / scale > 0 ? std::to_string(n / scale) : (places > 0 ? "" : "0");
  // Adding the scale keeps the zeros after the point: for n = 305 and two places, 100 + 5 gives
  // "105", and dropping the leading 1 leaves "05", so the text is "3.05".
  if (places > 0) text += "." + std::to_string(scale + n % scale).substr(1);
  return text;
}

MultFactor make_mult_factor() {
  MultFactor f{};
  if (plat::random(10) < 8) {
    f.t = plat::random(9) + 1;
    f.h = 0;
    f.numerator = f.t;
    f.denominator = 10;
    f.a = f.t;
    f.b = 0;
  } else {
    f.t = plat::random(10);
    // The hundredths digit is never 0, so a two-place factor cannot shrink to a tenths number. The
    // tenths digit may be 0, as in 7/100.
    f.h = plat::random(9) + 1;
    f.numerator = 10 * f.t + f.h;
    f.denominator = 100;
    f.a = f.h;
    f.b = f.t;
  }
  return f;
}

int factor_places(long denominator) { return denominator == 100 ? 2 : 1; }

void write_factor(long w, long t, long h) {
  const int x = getx(), y = gety();
  if (h != 0) {
    label(h);
    move_pen_left(kColumnWidth);
  }
  label(t);
  move_pen_left(18);
  label(".");
  move_pen_left(6);
  if (w != 0) label(w);
  moveto(x, y);
}

// Works from the right, adding each carry to the next digit's product. For a = 7 and n = 35: 7 x 5
// = 35 asks 5 and carries 3, then 7 x 3 + 3 = 24 asks 4 and finally 2, giving 245. A leading 0 is
// not asked. At most three digits of n are used.
void ask_row_product(long a, long n, int x0, int y0, const CarryPlaces& carries, bool carry_of_one_digit) {
  const long e = a * (n % 10), c1 = e / 10;
  ask_digit(true, x0, y0, e % 10);
  const bool carry1_asked = n >= 10 || carry_of_one_digit;
  if (carry1_asked) ask_carry(carries.x1, carries.y, c1);
  long c2 = 0;
  if (n < 10) {
    if (c1 > 0) ask_digit(false, x0 - kColumnWidth, y0, c1);
  } else {
    const long f = a * ((n / 10) % 10) + c1;
    c2 = f / 10;
    ask_digit(false, x0 - kColumnWidth, y0, f % 10);
    if (n >= 100) {
      ask_carry(carries.x2, carries.y, c2);
      const long g = a * ((n / 100) % 10) + c2;
      ask_digit(false, x0 - 2 * kColumnWidth, y0, g % 10);
      if (g / 10 > 0) ask_digit(false, x0 - 3 * kColumnWidth, y0, g / 10);
    } else if (c2 > 0) {
      ask_digit(false, x0 - 2 * kColumnWidth, y0, c2);
    }
  }
  hide_cursor();
  // The erasing conditions match those under which the carries were asked, so a spot where none
  // was written is left alone.
  if (carry1_asked) erase_at(carries.x1, carries.y, c1);
  if (n >= 100) erase_at(carries.x2, carries.y, c2);
  show_cursor();
}

void ask_product_digits(long product, int x0, int y0) {
  dialog_window.print_line("Now type in the final answer, starting from the right.");
  // At least two digits are asked, so a product of 6 asks for 6 and then 0.
  const int digits = std::max(digit_count(product), 2);
  long rest = product;
  for (int k = 0; k < digits; ++k, rest /= 10) ask_digit(k == 0, x0 - kColumnWidth * k, y0, rest % 10);
}

void ask_point_places(int n, int y) {
  ask_number_at("I.e., how many places in should the decimal point be: ", 400, y, static_cast<double>(n));
}

void blink_point_at(int x, int y) {
  hide_cursor();
  setcolor(kWhite);
  move_pen_to(x, y);
  blink_label(".", background_color);
  show_cursor();
}

void mark_decimal_places(int xr, int y_top, int places_top, int y_bottom, int places_bottom, int y_ans, int n,
                         long product) {
  hide_cursor();
  setcolor(kLightMagenta);
  for (const auto& [y, places] : {std::pair{y_top, places_top}, std::pair{y_bottom, places_bottom}})
    for (int k = 0; k < places; ++k) {
      label_at(xr - 2 - kColumnWidth * k, y - 5, "_");
      wait_seconds(0.25f);
    }
  wait_seconds(0.5f);
  for (int k = 0; k < n; ++k) {
    label_at(xr - 2 - kColumnWidth * k, y_ans - 5, "_");
    wait_seconds(0.25f);
  }
  // The 5 pixels put the point in the gap left of the last counted column: with n = 3 it stands at
  // xr - 55, between the columns at xr - 40 and xr - 60.
  blink_point_at(xr - kColumnWidth * n + 5, y_ans);
  wait_seconds(0.5f);
  // Hidden again because blink_point_at shows the cursor before it returns.
  hide_cursor();
  setcolor(kYellow);
  // Starts at the first column left of the product's own digits: product 6 with n = 2 gets one
  // zero and reads .06. With enough digits the loop does not run.
  for (int k = digit_count(product); k < n; ++k) label_at(xr - kColumnWidth * k, y_ans, "0");
  setcolor(kWhite);
  show_cursor();
  wait_seconds(0.5f);
}

void show_product_numerator(long nf, long df, int x, int y) {
  hide_cursor();
  move_pen_to(x, y);
  draw_fraction_bar(nf, df);
  setcolor(kLightGreen);
  move_pen_to(x, y + 10);
  blink_label(nf, background_color);
  setcolor(kWhite);
  show_cursor();
}

void show_product_denominator(long df, int xr, int x1, long d1, int x2, long d2, int y) {
  hide_cursor();
  setcolor(kLightGreen);
  move_pen_to(xr, y - 25);
  blink_label(df, background_color);
  setcolor(kLightMagenta);
  // The factors' zeros are underlined before the product's, so the learner sees them gathered into
  // the larger denominator.
  for (const auto& [x, d] : {std::pair{x2, d2}, std::pair{x1, d1}, std::pair{xr, df}}) {
    move_pen_to(x - 2, y - 30);
    blink_label(zeros_underline(d), background_color);
  }
  setcolor(kWhite);
  show_cursor();
}

}  // namespace lesson
