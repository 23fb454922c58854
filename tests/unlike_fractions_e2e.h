// Helpers for the end-to-end tests of adding and subtracting unlike
// fractions: runs of one sub-menu item, the problem read back from its
// trace line, its answer worked out with the Fraction operators, and seeds
// whose first problem is of a wanted kind.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e.h"
#include "exercise_nav.h"
#include "fractions/fraction.h"

namespace unlike {

// Runs item `code` by keyboard in `mode` with `seed`, then `tokens`.
inline e2e::Run run(int code, nav::Mode mode, int seed, const std::string& tokens, const std::string& shot = "") {
  return e2e::run(nav::to_exercise(code, true, mode) + tokens, "--keyboard --seed " + std::to_string(seed), shot);
}

// The terms of the first problem ("2 1/3 - 1 1/2": {2 1/3, 1 1/2}).
inline std::vector<Fraction> terms(const e2e::Run& r) {
  std::vector<Fraction> out;
  const auto p = r.problems();
  if (p.empty()) return out;
  std::istringstream is(p[0]);
  std::string term, word;
  while (is >> word) {
    if (word == "+" || word == "-") {
      out.push_back(STRING_TO_F(term));
      term.clear();
    } else {
      term += (term.empty() ? "" : " ") + word;
    }
  }
  out.push_back(STRING_TO_F(term));
  return out;
}

// The reduced mixed answer of the terms joined by `sign`.
inline std::string answer(const std::vector<Fraction>& t, char sign) {
  if (t.empty()) return "";
  Fraction sum = t[0];
  for (size_t i = 1; i < t.size(); ++i) sum = sign == '+' ? sum + t[i] : sum - t[i];
  return F_TO_STRING(sum);
}

inline bool has_text(const e2e::Run& r, const std::string& t) {
  const auto texts = r.texts();
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// The first seed (from 1) whose first problem of `code` is of the kind
// wanted, found once per name; 0 when none up to 400.
inline int seed_for(int code, const std::string& name, const std::function<bool(const std::vector<Fraction>&)>& kind) {
  static std::map<std::string, int> found;
  const std::string key = std::to_string(code) + name;
  if (found.count(key)) return found[key];
  int seed = 0;
  for (int s = 1; s <= 400 && seed == 0; ++s)
    if (kind(terms(run(code, nav::Mode::FinalAnswer, s, "")))) seed = s;
  return found[key] = seed;
}

// The script tail of Final Answer Only: a right answer, a new problem, a
// wrong answer, Quit and the score screen.
inline const char* RIGHT_THEN_WRONG = "right\nkey SPACE\nwrong\nkey ESC\ngo\n";

}  // namespace unlike
