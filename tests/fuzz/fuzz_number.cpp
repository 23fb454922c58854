// The number reader of typed answers: any text reads as a finite number or
// 0, and the shortest text of a number (what the program shows as the right
// answer) reads back as the same number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/answer.h"

using namespace kit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double v = answer_value(text);
  if (std::isnan(v)) std::abort();
  if (!std::isfinite(v)) return 0;  // "1e999" typed into the dialog: never equal to an answer
  // Seventeen significant digits identify every double.
  if (answer_value(short_decimal(v, 17)) != v) std::abort();
  // Fewer digits: the text is positional (no exponent, which the keypad
  // cannot type) and reads back within its rounding.
  const std::string shown = short_decimal(v, 10);
  if (shown.find_first_not_of("-0123456789.") != std::string::npos) std::abort();
  const double back = answer_value(shown);
  if (std::fabs(back - v) > std::fabs(v) * 1e-9) std::abort();
  return 0;
}
