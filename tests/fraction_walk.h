// Helpers for the end-to-end tests of the fraction exercises: the problem
// line read as two mixed numbers, the exact answer computed here, and
// scripts that walk a dialog wait by wait.
#pragma once
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "e2e.h"

namespace fwalk {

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

// How many texts the run drew that are exactly `t`.
inline int count_text(const e2e::Run& r, const std::string& t) {
  int k = 0;
  for (const auto& x : r.texts()) k += x == t;
  return k;
}

// Step by Step: leave at the new-problem question and go back to the main
// menu through the sub-menu and the topic menu.
inline const char* LEAVE_STEP_BY_STEP = "type n\nkey ENTER\nkey ESC\nkey ESC\nkey ESC\n";

}  // namespace fwalk
