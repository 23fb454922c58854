// Helpers for the end-to-end tests of the fraction exercises: the problem
// line read back as mixed numbers, the exact answer computed here, runs of
// one sub-menu item, seeds whose first problem is of a wanted kind, and
// scripts that walk a dialog wait by wait.
#pragma once
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "e2e.h"
#include "exercise_nav.h"
#include "fractions/fraction.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace frac;
using namespace shell;

namespace fwalk {

// ---- the problem and its answer, worked out here ----------------------------------

struct Mixed {
  long w = 0, n = 0, d = 1;
  long improper() const { return w * d + n; }
};

// "2 1/3", "3/4" or "5".
inline Mixed parse_mixed(const std::string& s) {
  Mixed m;
  const auto slash = s.find('/');
  if (slash == std::string::npos) {
    m.w = std::atol(s.c_str());
    return m;
  }
  const auto blank = s.rfind(' ', slash);
  if (blank != std::string::npos) m.w = std::atol(s.substr(0, blank).c_str());
  m.n = std::atol(s.substr(blank == std::string::npos ? 0 : blank + 1).c_str());
  m.d = std::atol(s.substr(slash + 1).c_str());
  return m;
}

// A problem line "A op B" split at the operator `op` (" x ", " ÷ ").
inline bool parse_problem(const std::string& line, const std::string& op, Mixed& a, Mixed& b) {
  const auto at = line.find(op);
  if (at == std::string::npos) return false;
  a = parse_mixed(line.substr(0, at));
  b = parse_mixed(line.substr(at + op.size()));
  return true;
}

// n/d in reduced mixed form, as the pupil types it: "3", "3/4", "2 3/4".
inline std::string mixed_text(long n, long d) {
  const long g = std::gcd(n, d);
  n /= g;
  d /= g;
  const long w = n / d, r = n % d;
  if (r == 0) return std::to_string(w);
  const std::string f = std::to_string(r) + "/" + std::to_string(d);
  return w == 0 ? f : std::to_string(w) + " " + f;
}

// ---- runs ---------------------------------------------------------------------------

// Runs item `code` by keyboard in `mode` with `seed`, then `tokens`.
inline e2e::Run run(int code, nav::Mode mode, int seed, const std::string& tokens, const std::string& shot = "") {
  return e2e::run(nav::to_exercise(code, true, mode) + tokens, nav::seed_args(seed), shot);
}

// The terms of the first problem ("2 1/3 - 1 1/2": {2 1/3, 1 1/2}), read with
// the program's own parser.
inline std::vector<Fraction> terms(const e2e::Run& r) {
  std::vector<Fraction> out;
  const auto p = r.problems();
  if (p.empty()) return out;
  std::istringstream is(p[0]);
  std::string term, word;
  while (is >> word) {
    if (word == "+" || word == "-") {
      out.push_back(parse_fraction(term));
      term.clear();
    } else {
      term += (term.empty() ? "" : " ") + word;
    }
  }
  out.push_back(parse_fraction(term));
  return out;
}

// The reduced mixed answer of the terms joined by `sign`.
inline std::string answer(const std::vector<Fraction>& t, char sign) {
  if (t.empty()) return "";
  Fraction sum = t[0];
  for (size_t i = 1; i < t.size(); ++i) sum = sign == '+' ? sum + t[i] : sum - t[i];
  return fraction_to_text(sum);
}

// The first seed (from 1) whose first problem of `code` is of the kind
// wanted, found once per name; 0 when none up to 400.
inline int seed_for(int code, const std::string& name, const std::function<bool(const std::vector<Fraction>&)>& kind) {
  static std::map<std::string, int> found;
  const std::string key = std::to_string(code) + name;
  if (found.count(key)) return found[key];
  int seed = 0;
  for (int s = 1; s <= 400 && seed == 0; ++s)
    if (kind(terms(run(code, nav::Mode::kFinalAnswer, s, "")))) seed = s;
  return found[key] = seed;
}

// Step by Step: leave at the new-problem question and go back to the main
// menu through the sub-menu and the topic menu.
inline const char* kLeaveStepByStep = "type n\nkey ENTER\nkey ESC\nkey ESC\nkey ESC\n";

// The first seed (of 1..80) whose first problem of `code`, played right in
// Step by Step, gives a run that passes `ok`; 0 when none does.
inline int walked_seed(int code, const std::function<bool(const e2e::Run&)>& ok) {
  for (int s = 1; s <= 80; ++s) {
    const e2e::Run r = run(code, nav::Mode::kStepByStep, s, std::string("play right\n") + kLeaveStepByStep);
    if (r.status == 0 && ok(r)) return s;
  }
  return 0;
}

// ---- dialogs walked wait by wait -------------------------------------------------

// The waits a run announced from its first problem on, up to (not with) the
// new-problem question: "answer" or "continue".
inline std::vector<std::string> waits(const e2e::Run& r) {
  std::vector<std::string> out;
  bool on = false;
  for (const auto& l : r.lines) {
    if (l.rfind("problem ", 0) == 0) on = true;
    if (!on || l.rfind("wait ", 0) != 0) continue;
    if (l.rfind("wait next", 0) == 0) break;
    out.push_back(l.rfind("wait answer", 0) == 0 ? "answer" : "continue");
  }
  return out;
}

// Script tokens answering waits [from, to) right.
inline std::string right_tokens(const std::vector<std::string>& w, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to && i < w.size(); ++i) s += w[i] == "answer" ? "right\n" : "go\n";
  return s;
}

}  // namespace fwalk
