// The column multiplication shared by the decimal and percent products: a
// factor written from its digits, a partial product and the sum asked digit
// by digit with the carries written above the top factor, and the counting
// of the decimal places that sets the point (with the fractions beside it
// whose numerators and denominators multiply to the same product).  Digits
// stand in 20-pixel columns, right-justified.
#pragma once
#include <string>

namespace lesson {

// The number of digits of n (1 for 0).
int digit_count(long n);
// 10 to the power n.
long ten_to_the(int n);
// The Final Answer Only answer n1/d1 x n2/d2: a real quotient rounded to
// six places (the exact double of the product's decimal text).
double product_answer(long n1, long d1, long n2, long d2);
// The decimal text of n / 10^places with no 0 before the point (".05",
// "3.7", "12"), as the exercises show their factors.
std::string factor_decimal_text(long n, int places);

// A factor below 1 with one or two decimal places, as the decimal products
// draw them: a tenths number 4 times in 5 (tenths digit 1-9), else a
// hundredths number (tenths 0-9, hundredths 1-9).  NUM over DENOM is its
// fraction (DENOM 10 or 100); A is its last digit, B the one before it
// (0 for a tenths number).
struct MultFactor {
  long t, h, numerator, denominator, a, b;
};
MultFactor make_mult_factor();
// The decimal places of a factor over `denominator` (10 or 100): 1 or 2.
int factor_places(long denominator);

// A decimal written ending at the pen: h (when non-zero) and then, one
// column left, t; 18 pixels further left the point and 6 further left w
// when non-zero (.7, .35, 3.05).  The pen is restored.
void write_factor(long w, long t, long h);

// Where a partial product's carries go: above the top factor's second and
// third digits from the right, on row y.
struct CarryPlaces {
  int x1, x2, y;
};
// The partial product a x n asked digit by digit from the row's right end
// (x0, y0) leftward, each carry asked in colour 13 at its place and erased
// when the row is done.  A one-digit n has its carry asked too when
// `carry_of_one_digit` holds (otherwise it is only written as the next
// digit when non-zero).
void ask_row_product(long a, long n, int x0, int y0, const CarryPlaces& carries, bool carry_of_one_digit);
// The sum of the rows: "Now type in the final answer, starting from the
// right." and every digit of `product` from (x0, y0) leftward.
void ask_product_digits(long product, int x0, int y0);

// The places question after its lead-in: "I.e., how many places in should
// the decimal point be: " with the answer n read out of sight at (400, y).
void ask_point_places(int n, int y);
// The point blinked in at (x, y) (it stays).
void blink_point_at(int x, int y);
// The places counted: a magenta "_" under each decimal place of both
// factors (rows y_top and y_bottom ending at xr, `places_top` and
// `places_bottom` of them), then n of them on the answer row y_ans, the
// point blinked in left of them (it stays) and, when `product` has fewer
// than n digits, yellow zeros between the point and its digits.
void mark_decimal_places(int xr, int y_top, int places_top, int y_bottom, int places_bottom, int y_ans, int n,
                         long product);

// The fractions beside the columns.  The product's bar at (x, y) and its
// numerator `nf` blinked in colour 10 above it (it stays).
void show_product_numerator(long nf, long df, int x, int y);
// The product's denominator `df` blinked in colour 10 under the bar at
// (xr, y), and the zeros of the denominators underlined in colour 13: of the
// factors' (d1 at x1, d2 at x2: 10 or 100) and of the product's.
void show_product_denominator(long df, int xr, int x1, long d1, int x2, long d2, int y);

}  // namespace lesson
