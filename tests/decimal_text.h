// Decimal texts worked out digit by digit, for checking the decimal
// exercises' answers without floating point.
#pragma once
#include <string>

namespace dectext {

// `text` ("12.34", "0.05", "37") with its point moved k places to the right
// (k < 0: to the left), written as a pupil types it: "0.1234", "3700".
inline std::string shift(const std::string& text, int k) {
  const size_t dot = text.find('.');
  std::string digits = text;
  int pos = static_cast<int>(text.size());
  if (dot != std::string::npos) {
    digits = text.substr(0, dot) + text.substr(dot + 1);
    pos = static_cast<int>(dot);
  }
  pos += k;
  while (pos <= 0) digits = "0" + digits, ++pos;
  while (pos > static_cast<int>(digits.size())) digits += "0";
  std::string whole = digits.substr(0, pos), frac = digits.substr(pos);
  while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return whole + (frac.empty() ? "" : "." + frac);
}

}  // namespace dectext
