// Final Answer Only over many seeds: for every exercise whose problem the
// trace states, each problem's answer is worked out here from the problem's
// text alone, typed, and must be counted right.
//
// A run's script is fixed before the run, so each seed is run twice: once
// with `play right` only to learn the problems the seed makes and the waits
// each one brings (answers, continues, the new-problem question), then with
// the answers computed here typed at those waits.  The second run must make
// the same problems and count every answer right.
//
// Left out: the tables (a table chosen by the pupil, worked row by row in
// tests/test_tables.cpp), the word problems (their answers follow from the
// sentence template, not from numbers and signs), Creating Equivalent
// Fractions (the pupil's own factor, not counted) and the worked example of
// the explanation of multiplying fractions (nothing to answer).
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decimal_text.h"
#include "e2e.h"
#include "exercise_nav.h"

namespace {

constexpr int kSeeds = 6;               // seeds per exercise
constexpr int kProblemsPerSeed = 8;     // problems answered in each run
const std::string kDivide = "\xC3\xB7";  // the division sign as the trace writes it

// ---- exact numbers ----------------------------------------------------------------

// A fraction in lowest terms with a positive denominator.
struct Exact {
  long long n = 0, d = 1;
};

Exact exact(long long n, long long d) {
  if (d < 0) n = -n, d = -d;
  const long long g = std::gcd(std::llabs(n), d);
  return {n / g, d / g};
}

Exact operator+(Exact a, Exact b) { return exact(a.n * b.d + b.n * a.d, a.d * b.d); }
Exact operator-(Exact a, Exact b) { return exact(a.n * b.d - b.n * a.d, a.d * b.d); }
Exact operator*(Exact a, Exact b) { return exact(a.n * b.n, a.d * b.d); }
Exact operator/(Exact a, Exact b) { return exact(a.n * b.d, a.d * b.n); }
bool operator<(Exact a, Exact b) { return a.n * b.d < b.n * a.d; }

long long floor_of(Exact v) { return v.n >= 0 ? v.n / v.d : -((-v.n + v.d - 1) / v.d); }

long long ten_to(int k) {
  long long p = 1;
  while (k-- > 0) p *= 10;
  return p;
}

// v rounded half up, or cut, to k decimal places.
Exact rounded(Exact v, int k) { return exact(floor_of(v * Exact{ten_to(k), 1} + Exact{1, 2}), ten_to(k)); }
Exact cut(Exact v, int k) { return exact(floor_of(v * Exact{ten_to(k), 1}), ten_to(k)); }

// One number as a problem writes it: "12", "1.05", ".37", "3/8".
Exact read_number(const std::string& word) {
  const size_t slash = word.find('/');
  if (slash != std::string::npos) return exact(std::stoll(word.substr(0, slash)), std::stoll(word.substr(slash + 1)));
  const size_t point = word.find('.');
  if (point == std::string::npos) return {std::stoll(word), 1};
  const std::string places = word.substr(point + 1);
  return exact(std::stoll(word.substr(0, point) + places), ten_to(static_cast<int>(places.size())));
}

std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t blank = text.find(' ', start);
    const std::string w = text.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    if (!w.empty()) out.push_back(w);
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  return out;
}

// A problem of operands and signs, worked from left to right: "4 1/2 + 8 1/3",
// "7 ÷ 7 2/3", ".37 x .8", "0.604 x 1000".  A mixed number is two words.
Exact evaluate(const std::string& text) {
  Exact result, operand;
  std::string sign = "+";
  auto apply = [&] {
    if (sign == "+") result = result + operand;
    if (sign == "-") result = result - operand;
    if (sign == "x") result = result * operand;
    if (sign == kDivide) result = result / operand;
    operand = {};
  };
  for (const auto& w : words_of(text)) {
    if (w == "+" || w == "-" || w == "x" || w == kDivide) {
      apply();
      sign = w;
    } else {
      operand = operand + read_number(w);
    }
  }
  apply();
  return result;
}

// ---- answers as a pupil types them -------------------------------------------------

std::string whole_text(Exact v) {
  EXPECT_EQ(v.d, 1) << "not a whole number";
  return std::to_string(v.n);
}

// "3", "2/5", "1 1/4".
std::string mixed_text(Exact v) {
  const long long w = v.n / v.d, n = v.n % v.d;
  if (n == 0) return std::to_string(w);
  const std::string fraction = std::to_string(n) + "/" + std::to_string(v.d);
  return w == 0 ? fraction : std::to_string(w) + " " + fraction;
}

// The exact decimal: "0.296", "30.576", "6933".
std::string decimal_text(Exact v) {
  int k = 0;
  while (ten_to(k) % v.d != 0) {
    ++k;
    if (k > 18) {
      ADD_FAILURE() << v.n << "/" << v.d << " has no decimal";
      return "";
    }
  }
  return dectext::shift(std::to_string(v.n * (ten_to(k) / v.d)), -k);
}

// The linear value a x X + b of an algebra problem's side.
struct Linear {
  Exact x, c;
};

// Reads one side of an equation: "(X + 33)/3", "8(X + 81)", "7X + 68", "X/4".
class SideReader {
 public:
  explicit SideReader(const std::string& text) : s_(text) {}
  Linear read() {
    Linear v = term();
    for (skip(); at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-'); skip()) {
      const char sign = s_[at_++];
      const Linear t = term();
      v = sign == '+' ? Linear{v.x + t.x, v.c + t.c} : Linear{v.x - t.x, v.c - t.c};
    }
    return v;
  }

 private:
  void skip() {
    while (at_ < s_.size() && s_[at_] == ' ') ++at_;
  }
  Linear term() {
    Linear v = factor();
    for (skip(); at_ < s_.size() && (s_[at_] == '/' || s_[at_] == '(' || s_[at_] == 'X' || std::isdigit(s_[at_]));
         skip()) {
      const bool divide = s_[at_] == '/';
      if (divide) ++at_;
      const Linear f = factor();
      if (divide) {
        v = {v.x / f.c, v.c / f.c};
      } else if (f.x.n == 0) {
        v = {v.x * f.c, v.c * f.c};
      } else {
        v = {f.x * v.c, f.c * v.c};
      }
    }
    return v;
  }
  Linear factor() {
    skip();
    if (s_[at_] == '(') {
      ++at_;
      const Linear v = read();
      skip();
      ++at_;  // ')'
      return v;
    }
    if (s_[at_] == 'X') {
      ++at_;
      return {{1, 1}, {0, 1}};
    }
    size_t end = at_;
    while (end < s_.size() && (std::isdigit(s_[end]) || s_[end] == '.')) ++end;
    const Exact n = read_number(s_.substr(at_, end - at_));
    at_ = end;
    return {{0, 1}, n};
  }
  std::string s_;
  size_t at_ = 0;
};

// X of "X - 21 = 49", "(X - 40)/7 = 1", "8(X + 81) = 1400".
Exact solve(const std::string& equation) {
  const size_t eq = equation.find(" = ");
  const Linear side = SideReader(equation.substr(0, eq)).read();
  return (read_number(equation.substr(eq + 3)) - side.c) / side.x;
}

using Answers = std::vector<std::string>;

Answers whole_result(const std::string& p) { return {whole_text(evaluate(p))}; }
// A whole-number division is answered with its quotient.
Answers whole_quotient(const std::string& p) { return {std::to_string(floor_of(evaluate(p)))}; }
Answers fraction_result(const std::string& p) { return {mixed_text(evaluate(p))}; }
Answers decimal_result(const std::string& p) { return {decimal_text(evaluate(p))}; }

// "3/8 = ?/64": the new numerator.
Answers missing_numerator(const std::string& p) {
  const size_t q = p.find(" = ?/");
  return {whole_text(read_number(p.substr(0, q)) * read_number(p.substr(q + 5)))};
}

// A decimal divided by a whole number: the quotient to five places, then cut
// to three.
Answers quotient_to_three_places(const std::string& p) { return {decimal_text(cut(rounded(evaluate(p), 5), 3))}; }

// A division by a decimal: the quotient to six places, then cut to three
// significant digits (246, 12.3, 0.0712).
Answers quotient_to_three_digits(const std::string& p) {
  const Exact q = rounded(evaluate(p), 6);
  int keep = 3;  // places kept: 3 less the whole digits, or 3 more than the zeros after the point
  if (floor_of(q) >= 1) {
    keep = std::max(0, 3 - static_cast<int>(std::to_string(floor_of(q)).size()));
  } else {
    for (Exact tenth = {1, 10}; keep < 6 && q < tenth; tenth = tenth / Exact{10, 1}) ++keep;
  }
  return {decimal_text(keep >= 6 ? q : cut(q, keep))};
}

// "62% of 52.3": to six places.
Answers percent_of(const std::string& p) {
  const size_t of = p.find("% of ");
  return {decimal_text(rounded(read_number(p.substr(0, of)) * read_number(p.substr(of + 5)) / Exact{100, 1}, 6))};
}

// "0.07" as a percent (7), "2%" as a decimal (0.02).
Answers percent_conversion(const std::string& p) {
  if (p.back() == '%') return {decimal_text(read_number(p.substr(0, p.size() - 1)) / Exact{100, 1})};
  return {decimal_text(read_number(p) * Exact{100, 1})};
}

// "41 176/1000" in decimal form; "68.15" as a fraction: the wholes (when
// there are any), the denominator, the numerator.
Answers writing_decimals(const std::string& p) {
  if (p.find('/') != std::string::npos) return decimal_result(p);
  const size_t point = p.find('.');
  const std::string wholes = p.substr(0, point), places = p.substr(point + 1);
  Answers out;
  if (std::stoll(wholes) > 0) out.push_back(wholes);
  out.push_back(std::to_string(ten_to(static_cast<int>(places.size()))));
  out.push_back(std::to_string(std::stoll(places)));
  return out;
}

Answers algebra_solution(const std::string& p) { return {whole_text(solve(p))}; }

struct Exercise {
  int code;
  Answers (*answers)(const std::string& problem);
};

const Exercise kExercises[] = {
    // Whole numbers.
    {1020, whole_result}, {1030, whole_result}, {1040, whole_result}, {1050, whole_result}, {1060, whole_result},
    {1070, whole_result}, {1090, whole_result}, {1100, whole_result}, {1110, whole_quotient}, {1120, whole_quotient},
    // Fractions.
    {2013, missing_numerator}, {2022, fraction_result}, {2024, fraction_result}, {2031, fraction_result},
    {2032, fraction_result}, {2033, fraction_result}, {2051, fraction_result}, {2052, fraction_result},
    {2053, fraction_result}, {2061, fraction_result}, {2062, fraction_result}, {2063, fraction_result},
    {2072, fraction_result}, {2073, fraction_result}, {2081, fraction_result}, {2082, fraction_result},
    // Decimals and percents.
    {3012, writing_decimals}, {3022, decimal_result}, {3030, decimal_result}, {3040, decimal_result},
    {3050, decimal_result}, {3060, decimal_result}, {3070, decimal_result}, {3080, quotient_to_three_places},
    {3090, quotient_to_three_digits}, {3102, percent_conversion}, {3110, percent_of},
    // Algebra.
    {4010, algebra_solution}, {4020, algebra_solution},
};

// ---- the two runs -----------------------------------------------------------------

std::string problem_text(const std::string& line) {
  const size_t q = line.find('"');
  return line.substr(q + 1, line.size() - q - 2);
}

// Whether an "input" line's counters show every answer so far counted right.
bool all_counted_right(const std::string& input_line) {
  static const std::regex kCounters("NO_CORRECT=(-?\\d+) NO_PROBS=(-?\\d+)");
  std::smatch m;
  return std::regex_search(input_line, m, kCounters) && m[1] == m[2];
}

// The second run's answers to the waits the first run met after the way in
// (its first `skip` inputs): each problem's computed answers, "go" at its
// continues, the space bar at the new-problem question (Esc after the last
// problem, then the score screen's continue).  `problems` and `answers`
// receive what the second run must show.
std::string answering_script(const e2e::Run& first, size_t skip, const Exercise& e, std::vector<std::string>& problems,
                             int& answers) {
  std::string script, pending, problem;
  Answers expected;
  size_t next_answer = 0, inputs = 0;
  answers = 0;
  for (const auto& l : first.lines) {
    if (l.rfind("problem ", 0) == 0) {
      problem = problem_text(l);
      problems.push_back(problem);
      expected = e.answers(problem);
      next_answer = 0;
    } else if (l.rfind("wait ", 0) == 0) {
      pending = l;
    } else if (l.rfind("input ", 0) == 0 && ++inputs > skip) {
      if (l.rfind("input play right ", 0) == 0 && pending.rfind("wait answer ", 0) == 0) {
        if (next_answer >= expected.size()) {
          ADD_FAILURE() << e.code << " \"" << problem << "\": more answers asked than the " << expected.size()
                        << " worked out here";
          return "";
        }
        script += "type " + expected[next_answer++] + "\nkey ENTER\n";
        ++answers;
      } else if (l.rfind("input play right ", 0) == 0) {
        script += "go\n";
      } else {
        EXPECT_EQ(next_answer, expected.size()) << e.code << " \"" << problem << "\": answers asked";
        if (problems.size() == kProblemsPerSeed) return script + "key ESC\ngo\n";
        script += "key SPACE\n";
      }
      pending.clear();
    }
  }
  ADD_FAILURE() << e.code << ": the first run made " << problems.size() << " problems, not " << kProblemsPerSeed;
  return "";
}

// Every exercise of `codes`, each over kSeeds seeds.
void expect_answers_counted_right(std::initializer_list<int> codes) {
  for (int code : codes) {
    const Exercise* e = nullptr;
    for (const auto& x : kExercises)
      if (x.code == code) e = &x;
    ASSERT_NE(e, nullptr) << code;
    const std::string way_in = nav::to_exercise(code, true, nav::Mode::kFinalAnswer);
    const size_t way_in_inputs = static_cast<size_t>(std::count(way_in.begin(), way_in.end(), '\n'));
    for (int seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE("exercise " + std::to_string(code) + ", seed " + std::to_string(seed));
      std::string learn = way_in;
      for (int i = 0; i < kProblemsPerSeed; ++i) learn += "play right\nkey SPACE\n";
      const e2e::Run first = e2e::run(learn, nav::seed_args(seed));
      ASSERT_EQ(first.status, 0) << first.err;
      std::vector<std::string> problems;
      int answers = 0;
      const std::string answering = answering_script(first, way_in_inputs, *e, problems, answers);
      ASSERT_FALSE(answering.empty());
      problems.resize(kProblemsPerSeed);

      const e2e::Run second = e2e::run(way_in + answering, nav::seed_args(seed));
      EXPECT_EQ(second.status, 0) << second.err;
      EXPECT_EQ(second.problems(), problems) << "the second run left the first one's path";
      // The first answer the counters show as wrong, and the problem it belongs to.
      std::string problem;
      for (const auto& l : second.lines) {
        if (l.rfind("problem ", 0) == 0) problem = problem_text(l);
        if (l.rfind("input ", 0) == 0 && !all_counted_right(l)) {
          ADD_FAILURE() << "\"" << problem << "\": answered " << e->answers(problem)[0]
                        << (e->answers(problem).size() > 1 ? " ..." : "") << ", counted wrong (" << l << ")";
          break;
        }
      }
      EXPECT_TRUE(second.has("\"You got " + std::to_string(answers) + " out of " + std::to_string(answers) +
                             " correct.\""));
    }
  }
}

TEST(AnswersOverSeeds, WholeNumberAddition) { expect_answers_counted_right({1020, 1030, 1040}); }
TEST(AnswersOverSeeds, WholeNumberSubtraction) { expect_answers_counted_right({1050, 1060, 1070}); }
TEST(AnswersOverSeeds, WholeNumberMultiplicationAndDivision) { expect_answers_counted_right({1090, 1100, 1110, 1120}); }
TEST(AnswersOverSeeds, EquivalentAndReducedFractions) { expect_answers_counted_right({2013, 2022, 2024}); }
TEST(AnswersOverSeeds, LikeFractions) { expect_answers_counted_right({2031, 2032, 2033}); }
TEST(AnswersOverSeeds, AddingFractions) { expect_answers_counted_right({2051, 2052, 2053}); }
TEST(AnswersOverSeeds, SubtractingFractions) { expect_answers_counted_right({2061, 2062, 2063}); }
TEST(AnswersOverSeeds, MultiplyingAndDividingFractions) { expect_answers_counted_right({2072, 2073, 2081, 2082}); }
TEST(AnswersOverSeeds, WritingDecimalsAndPowersOfTen) { expect_answers_counted_right({3012, 3022}); }
TEST(AnswersOverSeeds, AddingAndSubtractingDecimals) { expect_answers_counted_right({3030, 3040, 3050}); }
TEST(AnswersOverSeeds, MultiplyingAndDividingDecimals) { expect_answers_counted_right({3060, 3070, 3080, 3090}); }
TEST(AnswersOverSeeds, PercentsAndAlgebra) { expect_answers_counted_right({3102, 3110, 4010, 4020}); }

}  // namespace
