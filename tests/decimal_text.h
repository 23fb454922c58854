// Decimal texts worked out digit by digit, for checking the decimal
// exercises' answers without floating point: the point moved along a
// decimal's digits, and the decimals of a `problem` trace line ("1.83 +
// 1.43", "1.05 - .17") read back as whole numbers of hundredths.
#pragma once
#include <string>
#include <vector>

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

// m hundredths as the shortest decimal text: "3.26", "2", "0.5".
inline std::string hundredths_text(int m) { return shift(std::to_string(m), -2); }

// A decimal below 10 with tenths and hundredths, as a problem line writes it.
struct Number {
  int whole = 0, tenths = 0, hundredths = 0;
  int value() const { return 100 * whole + 10 * tenths + hundredths; }
};

inline Number parse_number(const std::string& s) {
  Number n;
  const auto point = s.find('.');
  const std::string w = s.substr(0, point);
  if (!w.empty()) n.whole = std::stoi(w);
  if (point != std::string::npos) {
    if (point + 1 < s.size()) n.tenths = s[point + 1] - '0';
    if (point + 2 < s.size()) n.hundredths = s[point + 2] - '0';
  }
  return n;
}

// The numbers between the signs " + " or " - ".
inline std::vector<Number> parse(const std::string& text) {
  std::vector<Number> out;
  size_t start = 0;
  for (;;) {
    const size_t sign = text.find(' ', start);
    out.push_back(parse_number(text.substr(start, sign - start)));
    if (sign == std::string::npos) break;
    start = sign + 3;
  }
  return out;
}

}  // namespace dectext
