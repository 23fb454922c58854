// Fraction arithmetic, common factors and multiples, the text form, the
// parser for typed answers, and the fraction written with its bar.
//
// The operators follow the pupil's working (common denominator, borrowing,
// improper numerators multiplied) but compute in 128-bit integers: an
// intermediate product of two 32-bit mixed numbers needs up to 124 bits, so
// nothing can overflow before the result is reduced and fitted into the
// 32-bit fields.
#include "fractions/fraction.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/graphics.h"
#include "services/pen.h"

using namespace gfx;
using namespace kit;

namespace frac {

namespace {

__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UnsignedWide;

constexpr Wide kInt32Max = std::numeric_limits<int32_t>::max();
constexpr Wide kInt32Min = std::numeric_limits<int32_t>::min();
constexpr Wide kLongMax = std::numeric_limits<long>::max();

UnsignedWide magnitude(Wide v) { return v < 0 ? UnsignedWide(0) - UnsignedWide(v) : UnsignedWide(v); }

// The common factor of the magnitudes, with the program's convention that
// a 0 on either side gives 1.
Wide wide_common_factor(Wide a, Wide b) {
  if (a == 0 || b == 0) return 1;
  UnsignedWide x = magnitude(a), y = magnitude(b);
  while (y != 0) {
    const UnsignedWide r = x % y;
    x = y;
    y = r;
  }
  return Wide(x);
}

// The least common multiple of two non-zero numbers' magnitudes.
Wide wide_common_multiple(Wide a, Wide b) { return Wide(magnitude(a) / UnsignedWide(wide_common_factor(a, b)) * magnitude(b)); }

// A mixed number in wide integers: w + n/d with d > 0.
struct Mixed {
  Wide w, n, d;
};

// w + num/den as a whole part and a fraction 0 <= n < d; the whole part is
// rounded down, so a negative value keeps a non-negative fraction part.
Mixed to_mixed_number(Wide w, Wide num, Wide den) {
  if (den < 0) num = -num, den = -den;
  Wide q = num / den, r = num % den;
  if (r < 0) --q, r += den;
  return {w + q, r, den};
}

// Lowest terms (d = 1 when nothing is left over), then the 32-bit fields:
// a whole part beyond them stops at the limit, a denominator beyond them
// becomes 2147483647 (a prime, so the result stays in lowest terms) with the
// numerator rounded down.
Fraction reduce_and_fit(Mixed m) {
  const Wide g = wide_common_factor(m.n, m.d);
  m.n /= g;
  m.d /= g;
  if (m.n == 0) m.d = 1;
  if (m.w > kInt32Max) return Fraction(long(kInt32Max), 0, 1);
  if (m.w < kInt32Min) return Fraction(long(kInt32Min), 0, 1);
  if (m.d > kInt32Max) {
    m.n = m.n * kInt32Max / m.d;
    m.d = m.n == 0 ? 1 : kInt32Max;
  }
  return Fraction(long(m.w), long(m.n), long(m.d));
}

// What an operand counts as: with a denominator of 0, its whole part alone.
Mixed operand_value(const Fraction& f) {
  if (f.d == 0) return {f.w, 0, 1};
  return {f.w, f.n, f.d};
}

}  // namespace

// ---- arithmetic ------------------------------------------------------------------

Fraction Fraction::operator+(const Fraction& f) const {
  const Mixed a = operand_value(*this), b = operand_value(f);
  const Wide lcm = wide_common_multiple(a.d, b.d);
  const Wide num = a.n * (lcm / a.d) + b.n * (lcm / b.d);
  return reduce_and_fit(to_mixed_number(a.w + b.w, num, lcm));
}

Fraction Fraction::operator-(const Fraction& f) const {
  const Mixed a = operand_value(*this), b = operand_value(f);
  const Wide lcm = wide_common_multiple(a.d, b.d);
  Wide n1 = a.n * (lcm / a.d);
  const Wide n2 = b.n * (lcm / b.d);
  Wide w1 = a.w;
  // Borrow as many wholes as the numerator needs, all at once.
  if (n2 > n1) {
    const Wide borrow = (n2 - n1 + lcm - 1) / lcm;
    n1 += borrow * lcm;
    w1 -= borrow;
  }
  Mixed m{w1 - b.w, n1 - n2, lcm};
  // Only a numerator above the common denominator is carried; one equal to
  // it stays and reduces to 1/1.
  if (m.n > lcm) {
    m.w += m.n / lcm;
    m.n %= lcm;
  }
  return reduce_and_fit(m);
}

Fraction Fraction::operator*(const Fraction& f) const {
  const Mixed a = operand_value(*this), b = operand_value(f);
  const Wide num = (a.w * a.d + a.n) * (b.w * b.d + b.n);
  return reduce_and_fit(to_mixed_number(0, num, a.d * b.d));
}

Fraction Fraction::operator/(const Fraction& f) const {
  const Mixed a = operand_value(*this), b = operand_value(f);
  const Wide num = (a.w * a.d + a.n) * b.d;
  const Wide den = a.d * (b.w * b.d + b.n);
  if (den == 0) return Fraction();  // nothing can be divided by 0
  return reduce_and_fit(to_mixed_number(0, num, den));
}

long greatest_common_factor(long n, long d) { return long(std::min(wide_common_factor(n, d), kLongMax)); }

void reduce_to_lowest_terms(long& n, long& d) {
  const long g = greatest_common_factor(n, d);
  n /= g;
  d /= g;
}

long least_common_multiple(long d1, long d2) {
  return long(std::min(wide_common_multiple(d1 != 0 ? d1 : 1, d2 != 0 ? d2 : 1), kLongMax));
}

// ---- text form and parsing ---------------------------------------------------------

namespace {

// The text of a non-negative mixed number with its fields as they stand.
std::string mixed_text(int64_t w, int64_t n, int64_t d) {
  if (n == 0) return std::to_string(w);
  const std::string fraction = std::to_string(n) + "/" + std::to_string(d);
  return w > 0 ? std::to_string(w) + " " + fraction : fraction;
}

// Reads what a pupil typed: blanks, runs of digits and the slash.
struct TypedReader {
  const std::string& s;
  size_t i = 0;

  void skip_blanks() {
    while (i < s.size() && s[i] == ' ') ++i;
  }
  bool slash() {
    if (i >= s.size() || s[i] != '/') return false;
    ++i;
    return true;
  }
  // A run of digits (none reads as 0), stopping at the 32-bit limit.
  int32_t number() {
    int64_t v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = std::min<int64_t>(v * 10 + (s[i] - '0'), kInt32Max);
    return static_cast<int32_t>(v);
  }
};

}  // namespace

std::string fraction_to_text(const Fraction& f) {
  if (f.n == 0 || f.d == 0) return std::to_string(f.w);
  if (f.w >= 0 && f.n > 0 && f.d > 0) return mixed_text(f.w, f.n, f.d);
  // A negative part somewhere: the sign of the value, then its size over
  // the same (positive) denominator.
  const int64_t den = f.d < 0 ? -int64_t(f.d) : int64_t(f.d);
  const int64_t num = int64_t(f.w) * den + (f.d < 0 ? -int64_t(f.n) : int64_t(f.n));
  const int64_t size = num < 0 ? -num : num;
  const std::string text = mixed_text(size / den, size % den, den);
  return num < 0 ? "-" + text : text;
}

Fraction parse_fraction(const std::string& string) {
  TypedReader t{string};
  t.skip_blanks();
  const int32_t a = t.number();
  t.skip_blanks();
  if (t.slash()) {  // a fraction without a whole part
    t.skip_blanks();
    const int32_t b = t.number();
    return b == 0 ? Fraction(a, 0, 1) : Fraction(0, a, b);
  }
  const int32_t b = t.number();
  t.skip_blanks();
  if (t.slash()) {
    t.skip_blanks();
    const int32_t c = t.number();
    if (c > 0) return Fraction(a, b, c);
  }
  return Fraction(a, 0, 1);
}

bool same_fraction_value(const Fraction& typed, const Fraction& f) {
  if (typed.w != f.w) return false;
  // n1/d1 = n2/d2 compared exactly by cross products (they fit in 64 bits);
  // a denominator of 0 stands for no fraction part.
  const int64_t n1 = typed.d != 0 ? typed.n : 0, d1 = typed.d != 0 ? typed.d : 1;
  const int64_t n2 = f.d != 0 ? f.n : 0, d2 = f.d != 0 ? f.d : 1;
  return n1 * d2 == n2 * d1;
}

bool same_fraction_form(const Fraction& typed, const Fraction& f) {
  const auto form = [](Fraction x) {
    if (x.n == 0 || x.d == 0) x.n = 0, x.d = 1;
    return x;
  };
  const Fraction a = form(typed), b = form(f);
  return a.w == b.w && a.n == b.n && a.d == b.d;
}

// ---- writing a fraction ------------------------------------------------------------

namespace {

int count_digits(long v) {
  uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  int count = 1;
  while (m >= 10) m /= 10, ++count;
  return count;
}

// Numerator above the bar, denominator below, the pen back at the bar.
void write_numbers_at_bar(long n, long d) {
  move_pen_by(0, -10);
  label(n);
  move_pen_by(0, 35);
  label(d);
}

}  // namespace

namespace {

// The bar reaches past the numbers' right end by e pixels.
}  // namespace

int bar_overhang(long n, long d) { return (n > 9 || d > 9) ? 1 : 7; }

int fraction_bar_reach(long n, long d) {
  const int size = std::max(count_digits(n), count_digits(d));
  return bar_overhang(n, d) + 22 + 18 * (size - 1);
}

void draw_fraction_bar(long n, long d) {
  const int e = bar_overhang(n, d);
  const int size = std::max(count_digits(n), count_digits(d));
  const int x = getx(), y = gety();
  draw_line_by(e, 0);
  move_pen_by(-e, 0);
  draw_line_by(-(e + 22), 0);
  if (size > 1) draw_line_by(-18 * (size - 1), 0);
  moveto(x, y);
}

void write_fraction(long n, long d) {
  draw_fraction_bar(n, d);
  write_numbers_at_bar(n, d);
  move_pen_by(0, -25);
}

void write_fraction(const Fraction& f) {
  const int x = getx(), y = gety();
  if (f.w > 0) {
    move_pen_by(0, 7);
    if (f.n > 0) {
      move_pen_by(-30, 0);
      if (f.n > 9 || f.d > 9) move_pen_by(-12, 0);
    }
    label(long(f.w));
    moveto(x, y);
  }
  if (f.n > 0) {
    draw_fraction_bar(f.n, f.d);
    write_numbers_at_bar(f.n, f.d);
    moveto(x, y);
  }
}

}  // namespace frac
