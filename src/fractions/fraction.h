// Fractions as mixed numbers: whole part, numerator and denominator.  The
// four operators give reduced, proper results; the helpers find common
// factors and multiples, turn a fraction into the text a pupil would type and
// back, read and judge a fractional answer, and write a fraction with its bar.
#pragma once
#include <cstdint>
#include <string>

namespace frac {

class Fraction {
 public:
  int32_t w;  // whole part
  int32_t n;  // numerator
  int32_t d;  // denominator

  // (0, 0, 1).
  Fraction() : w(0), n(0), d(1) {}
  // Stores the three numbers as they are (no reduction).  Takes long so that
  // the exercises' long numbers can be given directly; a number beyond the
  // 32-bit fields stops at the nearest bound (2147483647 or -2147483648)
  // instead of being cut to its low bits.
  Fraction(long whole, long numerator, long denominator)
      : w(fit_field(whole)), n(fit_field(numerator)), d(fit_field(denominator)) {}

  // Results are normal: 0 <= n < d, n/d in lowest terms, d = 1 when n = 0, and
  // a negative value has a negative whole part and a non-negative fraction
  // (-1/2 is (-1, 1, 2)); the one exception is a difference whose numerator
  // comes out equal to the common denominator, which stays 1/1.  An operand
  // with d = 0 counts as its whole part; neither operand is changed.
  // Division by a value of 0 gives 0.  Nothing overflows on the way; a result
  // too large for 32 bits stops at the largest (or smallest) whole number,
  // and a denominator too large for 32 bits becomes 2147483647 with the
  // numerator rounded down.
  Fraction operator+(const Fraction& f) const;
  Fraction operator-(const Fraction& f) const;
  Fraction operator*(const Fraction& f) const;
  Fraction operator/(const Fraction& f) const;

 private:
  // Compared as 64 bits, so that the bounds are no tautology where long has 32.
  static constexpr int32_t fit_field(long v) {
    const int64_t wide = v;
    return wide > INT32_MAX ? INT32_MAX : wide < INT32_MIN ? INT32_MIN : static_cast<int32_t>(wide);
  }
};

// Greatest common factor of the magnitudes; 1 when either is 0 (so
// greatest_common_factor(0, d) is 1, not d).
long greatest_common_factor(long n, long d);
// Least common multiple of the magnitudes; a 0 counts as 1.
long least_common_multiple(long d1, long d2);
// n/d brought to lowest terms in place.
void reduce_to_lowest_terms(long& n, long& d);

// The text form: "3", "3/4", "2 3/4" (the fields as they stand, not reduced;
// a zero whole part is not written, a denominator of 0 writes the whole part
// alone).  A negative value is written as "-" and the text of its size.
std::string fraction_to_text(const Fraction& f);
// Reads a typed answer: runs of digits separated by blanks and one "/"
// ("2 3/4", "3/4", "5"); no signs, no reduction.  Anything unreadable gives 0
// or drops the fraction part; a number too large for 32 bits stops at
// 2147483647.  Safe for any text.
Fraction parse_fraction(const std::string& string);
// Whether a typed answer stands for f: the same whole part and a fraction
// part of the same value (2/4 for 1/2, but not 5/4 for 1 1/4).
bool same_fraction_value(const Fraction& typed, const Fraction& f);
// Whether a typed answer is written exactly as f (a zero numerator on either
// side goes with the denominator 1).
bool same_fraction_form(const Fraction& typed, const Fraction& f);

// Reads and judges a fractional answer at the pen position (keypad or
// keyboard in Final Answer Only, counted; the dialog window with two tries in
// Step by Step).  judge_fraction accepts any equal fraction part (and remarks on
// an unreduced one in Step by Step); judge_fraction_exact wants f field for
// field.  The pen position and colour are kept.
void judge_fraction(const Fraction& f);
void judge_fraction_exact(const Fraction& f);

// n over d at the pen with a fraction bar; the pen ends where it started.
void write_fraction(long n, long d);
// A mixed number: the whole part to the left of the fraction (or alone, a
// little lower), the fraction only when n > 0.
void write_fraction(const Fraction& f);
// The fraction bar for n over d at the pen, sized for the longer number.
void draw_fraction_bar(long n, long d);
// How far that bar reaches left of the pen, in pixels.
int fraction_bar_reach(long n, long d);
// How far it reaches right of the pen, in pixels.
int bar_overhang(long n, long d);

}  // namespace frac
