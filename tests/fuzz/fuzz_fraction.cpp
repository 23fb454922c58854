// The fraction reader of typed answers: any text reads as a fraction with
// non-negative fields, and a fraction's text form reads back as the same
// fraction, field for field.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fractions/fraction.h"

using namespace frac;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Fraction f = parse_fraction(text);
  if (f.w < 0 || f.n < 0 || f.d < 0) std::abort();
  const std::string form = fraction_to_text(f);
  if (form.find_first_not_of("0123456789/ ") != std::string::npos) std::abort();
  const Fraction back = parse_fraction(form);
  // The text leaves out what does not show: a zero whole part, and the
  // fraction part when its numerator or denominator is 0.
  const bool fraction_shows = f.n != 0 && f.d != 0;
  if (back.w != f.w) std::abort();
  if (fraction_shows && (back.n != f.n || back.d != f.d)) std::abort();
  if (!fraction_shows && back.n != 0) std::abort();
  if (!same_fraction_value(back, f) && fraction_shows) std::abort();
  return 0;
}
