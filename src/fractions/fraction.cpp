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

__extension__ typedef __int128 WIDE;
__extension__ typedef unsigned __int128 UWIDE;

constexpr WIDE MAX32 = std::numeric_limits<int32_t>::max();
constexpr WIDE MIN32 = std::numeric_limits<int32_t>::min();
constexpr WIDE MAXLONG = std::numeric_limits<long>::max();

UWIDE MAGNITUDE(WIDE v) { return v < 0 ? UWIDE(0) - UWIDE(v) : UWIDE(v); }

// The common factor of the magnitudes, with the program's convention that
// a 0 on either side gives 1.
WIDE COMMON_FACTOR(WIDE a, WIDE b) {
  if (a == 0 || b == 0) return 1;
  UWIDE x = MAGNITUDE(a), y = MAGNITUDE(b);
  while (y != 0) {
    const UWIDE r = x % y;
    x = y;
    y = r;
  }
  return WIDE(x);
}

// The least common multiple of two non-zero numbers' magnitudes.
WIDE COMMON_MULTIPLE(WIDE a, WIDE b) { return WIDE(MAGNITUDE(a) / UWIDE(COMMON_FACTOR(a, b)) * MAGNITUDE(b)); }

// A mixed number in wide integers: w + n/d with d > 0.
struct MIXED {
  WIDE w, n, d;
};

// w + num/den as a whole part and a fraction 0 <= n < d; the whole part is
// rounded down, so a negative value keeps a non-negative fraction part.
MIXED SPLIT(WIDE w, WIDE num, WIDE den) {
  if (den < 0) num = -num, den = -den;
  WIDE q = num / den, r = num % den;
  if (r < 0) --q, r += den;
  return {w + q, r, den};
}

// Lowest terms (d = 1 when nothing is left over), then the 32-bit fields:
// a whole part beyond them stops at the limit, a denominator beyond them
// becomes 2147483647 (a prime, so the result stays in lowest terms) with the
// numerator rounded down.
Fraction FINISH(MIXED m) {
  const WIDE g = COMMON_FACTOR(m.n, m.d);
  m.n /= g;
  m.d /= g;
  if (m.n == 0) m.d = 1;
  if (m.w > MAX32) return Fraction(long(MAX32), 0, 1);
  if (m.w < MIN32) return Fraction(long(MIN32), 0, 1);
  if (m.d > MAX32) {
    m.n = m.n * MAX32 / m.d;
    m.d = m.n == 0 ? 1 : MAX32;
  }
  return Fraction(long(m.w), long(m.n), long(m.d));
}

// What an operand counts as: with a denominator of 0, its whole part alone.
MIXED OPERAND(const Fraction& f) {
  if (f.d == 0) return {f.w, 0, 1};
  return {f.w, f.n, f.d};
}

// A left operand with a denominator of 0 is rewritten as its whole part.
void REWRITE_WHOLE(Fraction& f) {
  if (f.d == 0) {
    f.n = 0;
    f.d = 1;
  }
}

}  // namespace

// ---- arithmetic ------------------------------------------------------------------

Fraction Fraction::operator+(const Fraction& f) {
  REWRITE_WHOLE(*this);
  const MIXED a = OPERAND(*this), b = OPERAND(f);
  const WIDE lcm = COMMON_MULTIPLE(a.d, b.d);
  const WIDE num = a.n * (lcm / a.d) + b.n * (lcm / b.d);
  return FINISH(SPLIT(a.w + b.w, num, lcm));
}

Fraction Fraction::operator-(const Fraction& f) {
  REWRITE_WHOLE(*this);
  const MIXED a = OPERAND(*this), b = OPERAND(f);
  const WIDE lcm = COMMON_MULTIPLE(a.d, b.d);
  WIDE n1 = a.n * (lcm / a.d);
  const WIDE n2 = b.n * (lcm / b.d);
  WIDE w1 = a.w;
  // Borrow as many wholes as the numerator needs, all at once.
  if (n2 > n1) {
    const WIDE borrow = (n2 - n1 + lcm - 1) / lcm;
    n1 += borrow * lcm;
    w1 -= borrow;
  }
  MIXED m{w1 - b.w, n1 - n2, lcm};
  // Only a numerator above the common denominator is carried; one equal to
  // it stays and reduces to 1/1.
  if (m.n > lcm) {
    m.w += m.n / lcm;
    m.n %= lcm;
  }
  return FINISH(m);
}

Fraction Fraction::operator*(const Fraction& f) {
  REWRITE_WHOLE(*this);
  const MIXED a = OPERAND(*this), b = OPERAND(f);
  const WIDE num = (a.w * a.d + a.n) * (b.w * b.d + b.n);
  return FINISH(SPLIT(0, num, a.d * b.d));
}

Fraction Fraction::operator/(const Fraction& f) {
  REWRITE_WHOLE(*this);
  const MIXED a = OPERAND(*this), b = OPERAND(f);
  const WIDE num = (a.w * a.d + a.n) * b.d;
  const WIDE den = a.d * (b.w * b.d + b.n);
  if (den == 0) return Fraction();  // nothing can be divided by 0
  return FINISH(SPLIT(0, num, den));
}

long GET_GCF(long n, long d) { return long(std::min(COMMON_FACTOR(n, d), MAXLONG)); }

void REDUCE(long& n, long& d) {
  const long g = GET_GCF(n, d);
  n /= g;
  d /= g;
}

long GET_LCM(long d1, long d2) {
  return long(std::min(COMMON_MULTIPLE(d1 != 0 ? d1 : 1, d2 != 0 ? d2 : 1), MAXLONG));
}

// ---- text form and parsing ---------------------------------------------------------

namespace {

// The text of a non-negative mixed number with its fields as they stand.
std::string MIXED_TEXT(int64_t w, int64_t n, int64_t d) {
  if (n == 0) return std::to_string(w);
  const std::string fraction = std::to_string(n) + "/" + std::to_string(d);
  return w > 0 ? std::to_string(w) + " " + fraction : fraction;
}

// Reads what a pupil typed: blanks, runs of digits and the slash.
struct TYPED {
  const std::string& s;
  size_t i = 0;

  void blanks() {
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
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = std::min<int64_t>(v * 10 + (s[i] - '0'), MAX32);
    return static_cast<int32_t>(v);
  }
};

}  // namespace

std::string F_TO_STRING(const Fraction& f) {
  if (f.n == 0 || f.d == 0) return std::to_string(f.w);
  if (f.w >= 0 && f.n > 0 && f.d > 0) return MIXED_TEXT(f.w, f.n, f.d);
  // A negative part somewhere: the sign of the value, then its size over
  // the same (positive) denominator.
  const int64_t den = f.d < 0 ? -int64_t(f.d) : int64_t(f.d);
  const int64_t num = int64_t(f.w) * den + (f.d < 0 ? -int64_t(f.n) : int64_t(f.n));
  const int64_t size = num < 0 ? -num : num;
  const std::string text = MIXED_TEXT(size / den, size % den, den);
  return num < 0 ? "-" + text : text;
}

Fraction STRING_TO_F(const std::string& string) {
  TYPED t{string};
  t.blanks();
  const int32_t a = t.number();
  t.blanks();
  if (t.slash()) {  // a fraction without a whole part
    t.blanks();
    const int32_t b = t.number();
    return b == 0 ? Fraction(a, 0, 1) : Fraction(0, a, b);
  }
  const int32_t b = t.number();
  t.blanks();
  if (t.slash()) {
    t.blanks();
    const int32_t c = t.number();
    if (c > 0) return Fraction(a, b, c);
  }
  return Fraction(a, 0, 1);
}

bool SAME_VALUE_WF(const Fraction& typed, const Fraction& f) {
  if (typed.w != f.w) return false;
  // n1/d1 = n2/d2 compared exactly by cross products (they fit in 64 bits);
  // a denominator of 0 stands for no fraction part.
  const int64_t n1 = typed.d != 0 ? typed.n : 0, d1 = typed.d != 0 ? typed.d : 1;
  const int64_t n2 = f.d != 0 ? f.n : 0, d2 = f.d != 0 ? f.d : 1;
  return n1 * d2 == n2 * d1;
}

bool SAME_FORM_WF(const Fraction& typed, const Fraction& f) {
  const auto form = [](Fraction x) {
    if (x.n == 0 || x.d == 0) x.n = 0, x.d = 1;
    return x;
  };
  const Fraction a = form(typed), b = form(f);
  return a.w == b.w && a.n == b.n && a.d == b.d;
}

// ---- writing a fraction ------------------------------------------------------------

namespace {

int DIGITS(long v) {
  uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  int count = 1;
  while (m >= 10) m /= 10, ++count;
  return count;
}

// Numerator above the bar, denominator below, the pen back at the bar.
void NUMBERS_AT_BAR(long n, long d) {
  MOVEREL(0, -10);
  label(n);
  MOVEREL(0, 35);
  label(d);
}

}  // namespace

void F_LINE(long n, long d) {
  const int e = (n > 9 || d > 9) ? 1 : 7;
  const int size = std::max(DIGITS(n), DIGITS(d));
  const int x = getx(), y = gety();
  LINEREL(e, 0);
  MOVEREL(-e, 0);
  LINEREL(-(e + 22), 0);
  if (size > 1) LINEREL(-18 * (size - 1), 0);
  moveto(x, y);
}

void WRITE_F(long n, long d) {
  F_LINE(n, d);
  NUMBERS_AT_BAR(n, d);
  MOVEREL(0, -25);
}

void WRITE_F(const Fraction& f) {
  const int x = getx(), y = gety();
  if (f.w > 0) {
    MOVEREL(0, 7);
    if (f.n > 0) {
      MOVEREL(-30, 0);
      if (f.n > 9 || f.d > 9) MOVEREL(-12, 0);
    }
    label(long(f.w));
    moveto(x, y);
  }
  if (f.n > 0) {
    F_LINE(f.n, f.d);
    NUMBERS_AT_BAR(f.n, f.d);
    moveto(x, y);
  }
}

}  // namespace frac
