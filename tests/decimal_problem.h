// The decimals of a `problem` trace line ("1.83 + 1.43", "1.05 - .17") read
// back as whole numbers of hundredths, and the text a pupil types for a
// number of hundredths, for the adding and subtracting tests.
#pragma once
#include <string>
#include <vector>

namespace decimal_problem {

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

// m hundredths as the shortest decimal text: "3.26", "2", "0.5".
inline std::string hundredths_text(int m) {
  std::string s = std::to_string(m / 100);
  const int d = m % 100;
  if (d % 10 != 0) return s + "." + std::to_string(d / 10) + std::to_string(d % 10);
  if (d != 0) return s + "." + std::to_string(d / 10);
  return s;
}

}  // namespace decimal_problem
