// The column multiplication of the decimal and percent products.
#include "lessons/decimals/column_mult.h"

#include <algorithm>
#include <string>

#include "fractions/fraction.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/flow.h"
#include "services/dialog.h"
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

const int COLUMN = 20;

// A digit of a partial product or of the sum, asked at (x, y).
void ask_digit(bool first, int x, int y, long digit) {
  ask_number_at(first ? "Type in the right-most digit: " : "Type in the next digit: ", x, y,
                static_cast<double>(digit));
}

// A carry asked in magenta above the top factor.
void ASK_CARRY(int x, int y, long carry) {
  setcolor(kLightMagenta);
  ask_number_at("Type in the carry forward: ", x, y, static_cast<double>(carry));
  setcolor(kWhite);
}

void ERASE_AT(int x, int y, long n) {
  move_pen_to(x, y);
  erase_label(n);
}

// The underscores that stand for the zeros of a denominator 10, 100 ...
const char* ZEROS_LINE(long d) {
  if (d >= 10000) return "____";
  if (d >= 1000) return "___";
  if (d >= 100) return "__";
  return "_";
}

}  // namespace

int DIGIT_COUNT(long n) { return std::max(count_whole_digits(static_cast<double>(n)), 1); }

long TEN_TO(int n) {
  long p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

double PRODUCT_ANSWER(long n1, long d1, long n2, long d2) {
  return round_to_places(static_cast<double>(n1 * n2) / static_cast<double>(d1 * d2), 6);
}

std::string MULT_DEC_TEXT(long n, int places) {
  const long scale = TEN_TO(places);
  std::string text = n / scale > 0 ? std::to_string(n / scale) : (places > 0 ? "" : "0");
  if (places > 0) text += "." + std::to_string(scale + n % scale).substr(1);
  return text;
}

MultFactor MAKE_MULT_FACTOR() {
  MultFactor f{};
  if (plat::random(10) < 8) {
    f.T = plat::random(9) + 1;
    f.H = 0;
    f.NUM = f.T;
    f.DENOM = 10;
    f.A = f.T;
    f.B = 0;
  } else {
    f.T = plat::random(10);
    f.H = plat::random(9) + 1;
    f.NUM = 10 * f.T + f.H;
    f.DENOM = 100;
    f.A = f.H;
    f.B = f.T;
  }
  return f;
}

void WRITE_MULT_DEC(long w, long t, long h) {
  const int x = getx(), y = gety();
  if (h != 0) {
    label(h);
    move_pen_left(COLUMN);
  }
  label(t);
  move_pen_left(18);
  label(".");
  move_pen_left(6);
  if (w != 0) label(w);
  moveto(x, y);
}

void ASK_ROW_PRODUCT(long a, long n, int x0, int y0, const CarryPlaces& carries, bool carry_of_one_digit) {
  const long e = a * (n % 10), c1 = e / 10;
  ask_digit(true, x0, y0, e % 10);
  const bool carry1_asked = n >= 10 || carry_of_one_digit;
  if (carry1_asked) ASK_CARRY(carries.x1, carries.y, c1);
  long c2 = 0;
  if (n < 10) {
    if (c1 > 0) ask_digit(false, x0 - COLUMN, y0, c1);
  } else {
    const long f = a * ((n / 10) % 10) + c1;
    c2 = f / 10;
    ask_digit(false, x0 - COLUMN, y0, f % 10);
    if (n >= 100) {
      ASK_CARRY(carries.x2, carries.y, c2);
      const long g = a * ((n / 100) % 10) + c2;
      ask_digit(false, x0 - 2 * COLUMN, y0, g % 10);
      if (g / 10 > 0) ask_digit(false, x0 - 3 * COLUMN, y0, g / 10);
    } else if (c2 > 0) {
      ask_digit(false, x0 - 2 * COLUMN, y0, c2);
    }
  }
  hide_cursor();
  if (carry1_asked) ERASE_AT(carries.x1, carries.y, c1);
  if (n >= 100) ERASE_AT(carries.x2, carries.y, c2);
  show_cursor();
}

void ASK_PRODUCT_DIGITS(long product, int x0, int y0) {
  dialog_window.print_line("Now type in the final answer, starting from the right.");
  const int digits = std::max(DIGIT_COUNT(product), 2);
  long rest = product;
  for (int k = 0; k < digits; ++k, rest /= 10) ask_digit(k == 0, x0 - COLUMN * k, y0, rest % 10);
}

void ASK_POINT_PLACES(int n, int y) {
  ask_number_at("I.e., how many places in should the decimal point be: ", 400, y, static_cast<double>(n));
}

void BLINK_POINT_AT(int x, int y) {
  hide_cursor();
  setcolor(kWhite);
  move_pen_to(x, y);
  blink_label(".", background_color);
  show_cursor();
}

void MARK_DECIMAL_PLACES(int xr, int y_top, int places_top, int y_bottom, int places_bottom, int y_ans, int n,
                         long product) {
  hide_cursor();
  setcolor(kLightMagenta);
  for (const auto& [y, places] : {std::pair{y_top, places_top}, std::pair{y_bottom, places_bottom}})
    for (int k = 0; k < places; ++k) {
      label_at(xr - 2 - COLUMN * k, y - 5, "_");
      wait_seconds(0.25f);
    }
  wait_seconds(0.5f);
  for (int k = 0; k < n; ++k) {
    label_at(xr - 2 - COLUMN * k, y_ans - 5, "_");
    wait_seconds(0.25f);
  }
  BLINK_POINT_AT(xr - COLUMN * n + 5, y_ans);
  wait_seconds(0.5f);
  hide_cursor();
  setcolor(kYellow);
  for (int k = DIGIT_COUNT(product); k < n; ++k) label_at(xr - COLUMN * k, y_ans, "0");
  setcolor(kWhite);
  show_cursor();
  wait_seconds(0.5f);
}

void SHOW_PRODUCT_NUMERATOR(long nf, long df, int x, int y) {
  hide_cursor();
  move_pen_to(x, y);
  draw_fraction_bar(nf, df);
  setcolor(kLightGreen);
  move_pen_to(x, y + 10);
  blink_label(nf, background_color);
  setcolor(kWhite);
  show_cursor();
}

void SHOW_PRODUCT_DENOMINATOR(long df, int xr, int x1, long d1, int x2, long d2, int y) {
  hide_cursor();
  setcolor(kLightGreen);
  move_pen_to(xr, y - 25);
  blink_label(df, background_color);
  setcolor(kLightMagenta);
  for (const auto& [x, d] : {std::pair{x2, d2}, std::pair{x1, d1}, std::pair{xr, df}}) {
    move_pen_to(x - 2, y - 30);
    blink_label(ZEROS_LINE(d), background_color);
  }
  setcolor(kWhite);
  show_cursor();
}

}  // namespace lesson
