// Fractions: the four operators (reduced, proper, safe at the 32-bit limits,
// never changing an operand), the constructor's bounds,
// common factors and multiples, the text form, the parser for typed answers,
// the judging of fractional answers on the keypad, the keyboard and in the
// dialog, and the fraction written with its bar.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answer_fixture.h"
#include "fractions/fraction.h"
#include "platform/graphics.h"
#include "services/answer.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;
using namespace shell;

namespace {

constexpr int32_t kMax = INT32_MAX;
constexpr int32_t kMin = INT32_MIN;

struct F3 {
  int32_t w, n, d;
};

::testing::AssertionResult is(const Fraction& f, F3 e) {
  if (f.w == e.w && f.n == e.n && f.d == e.d) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << f.w << ", " << f.n << ", " << f.d << ") instead of (" << e.w << ", "
                                       << e.n << ", " << e.d << ")";
}

Fraction fr(F3 f) { return Fraction(f.w, f.n, f.d); }

Fraction apply(Fraction a, char op, const Fraction& b) {
  switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
  }
}

TEST(FractionArithmetic, Table) {
  const struct {
    F3 a;
    char op;
    F3 b, result;
  } cases[] = {
      {{0, 1, 2}, '+', {0, 1, 3}, {0, 5, 6}},
      {{0, 1, 2}, '+', {0, 1, 2}, {1, 0, 1}},
      {{2, 1, 3}, '+', {3, 3, 4}, {6, 1, 12}},
      {{2, 0, 0}, '+', {0, 1, 2}, {2, 1, 2}},  // a denominator of 0: the whole part alone
      {{0, 1, 2}, '+', {3, 5, 0}, {3, 1, 2}},
      {{1, 1, 4}, '-', {0, 3, 4}, {0, 1, 2}},  // one borrow
      {{0, 1, 4}, '-', {0, 3, 4}, {-1, 1, 2}},
      {{3, 1, 6}, '-', {1, 1, 2}, {1, 2, 3}},
      {{1, 0, 1}, '-', {0, 9, 4}, {-2, 3, 4}},  // an improper right operand borrows three wholes
      {{0, 9, 4}, '-', {0, 1, 4}, {2, 0, 1}},   // a numerator above the common denominator is carried
      {{0, 4, 4}, '-', {0, 0, 4}, {0, 1, 1}},   // one equal to it is not
      {{1, 1, 2}, '*', {0, 2, 3}, {1, 0, 1}},
      {{2, 1, 2}, '*', {1, 1, 3}, {3, 1, 3}},
      {{0, 1, 2}, '*', {3, 5, 0}, {1, 1, 2}},
      {{0, 3, 4}, '/', {0, 1, 2}, {1, 1, 2}},
      {{1, 1, 2}, '/', {2, 1, 4}, {0, 2, 3}},
      {{4, 0, 1}, '/', {0, 2, 3}, {6, 0, 1}},
      // Division by a value of 0 gives 0.
      {{0, 1, 2}, '/', {0, 0, 1}, {0, 0, 1}},
      {{5, 0, 1}, '/', {0, 7, 0}, {0, 0, 1}},
      // Negative values: a negative whole part and a proper fraction part.
      {{0, 1, 2}, '*', {-1, 0, 1}, {-1, 1, 2}},
      {{0, 1, 2}, '/', {-1, 0, 1}, {-1, 1, 2}},
      {{-1, 1, 2}, '+', {0, 1, 4}, {-1, 3, 4}},
      {{-1, 1, 2}, '*', {-1, 1, 2}, {0, 1, 4}},
      // Products that overflow 32 bits on the way but not in the result.
      {{0, 100000, 300000}, '*', {0, 30000, 90000}, {0, 1, 9}},
      {{0, 50000, 70000}, '/', {0, 60000, 70000}, {0, 5, 6}},
      {{0, 1, 65536}, '-', {0, 1, 131072}, {0, 1, 131072}},
      // Results beyond 32 bits: the whole part stops at the limit ...
      {{40000, 0, 1}, '*', {60000, 0, 1}, {kMax, 0, 1}},
      {{kMin, 0, 1}, '*', {-1, 0, 1}, {kMax, 0, 1}},
      {{kMin, 0, 1}, '/', {-1, 0, 1}, {kMax, 0, 1}},
      {{kMax, 0, 1}, '/', {0, 1, kMax}, {kMax, 0, 1}},
      {{kMax, 0, 1}, '+', {1, 0, 1}, {kMax, 0, 1}},
      {{kMin, 0, 1}, '-', {1, 0, 1}, {kMin, 0, 1}},
      {{0, 0, 1}, '-', {0, kMax, 1}, {-kMax, 0, 1}},
      // ... and a denominator beyond them becomes 2147483647, rounded down.
      {{0, 1, 65536}, '+', {0, 1, 65535}, {0, 65536, kMax}},
      {{0, kMax - 1, kMax}, '*', {0, kMax - 1, kMax}, {0, kMax - 2, kMax}},
      {{0, 1, 50000}, '*', {0, 1, 50000}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(is(apply(fr(c.a), c.op, fr(c.b)), c.result))
        << "(" << c.a.w << ", " << c.a.n << ", " << c.a.d << ") " << c.op << " (" << c.b.w << ", " << c.b.n << ", "
        << c.b.d << ")";
  }
}

// An operand with a denominator of 0 counts as its whole part and, left or
// right, keeps its three numbers.
TEST(FractionArithmetic, OperandsAreNeverChanged) {
  for (char op : {'+', '-', '*', '/'}) {
    Fraction a(2, 5, 0), b(3, 1, 0);
    const Fraction whole_a(2, 0, 1), whole_b(3, 0, 1);
    const Fraction r = op == '+' ? a + b : op == '-' ? a - b : op == '*' ? a * b : a / b;
    const Fraction expected = apply(whole_a, op, whole_b);
    EXPECT_TRUE(is(r, {expected.w, expected.n, expected.d})) << op;
    EXPECT_TRUE(is(a, {2, 5, 0})) << op;
    EXPECT_TRUE(is(b, {3, 1, 0})) << op;
  }
}

// The constructor takes long; a number beyond the 32-bit fields stops at
// the nearest bound, at both ends and in each field.
TEST(FractionConstructor, NumbersBeyondTheFieldsStopAtTheBounds) {
  const long kLongMax = std::numeric_limits<long>::max(), kLongMin = std::numeric_limits<long>::min();
  const struct {
    long value;
    int32_t stored;
  } cases[] = {
      {0, 0},
      {kMax, kMax},
      {long(kMax) + 1, kMax},
      {kLongMax, kMax},
      {kMin, kMin},
      {long(kMin) - 1, kMin},
      {kLongMin, kMin},
      {long(1) << 32, kMax},  // not cut to its low bits (0)
      {-(long(1) << 32) - 5, kMin},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(is(Fraction(c.value, 1, 2), {c.stored, 1, 2})) << c.value;
    EXPECT_TRUE(is(Fraction(0, c.value, 2), {0, c.stored, 2})) << c.value;
    EXPECT_TRUE(is(Fraction(0, 1, c.value), {0, 1, c.stored})) << c.value;
  }
}

// Every result over a grid of small operands, positive and negative, has
// the exact value and the normal form.
TEST(FractionArithmetic, ExactAndNormalOverAGrid) {
  std::vector<Fraction> operands;
  for (int w = -2; w <= 3; ++w)
    for (int d = 1; d <= 7; ++d)
      for (int n = 0; n < d; ++n) operands.emplace_back(w, n, d);
  for (const Fraction& a : operands)
    for (const Fraction& b : operands)
      for (char op : {'+', '-', '*', '/'}) {
        const int64_t an = int64_t(a.w) * a.d + a.n, ad = a.d, bn = int64_t(b.w) * b.d + b.n, bd = b.d;
        if (op == '/' && bn == 0) continue;
        int64_t en = 0, ed = 1;
        switch (op) {
          case '+': en = an * bd + bn * ad, ed = ad * bd; break;
          case '-': en = an * bd - bn * ad, ed = ad * bd; break;
          case '*': en = an * bn, ed = ad * bd; break;
          default: en = an * bd, ed = ad * bn; break;
        }
        const Fraction r = apply(a, op, b);
        const int64_t rn = int64_t(r.w) * r.d + r.n;
        ASSERT_EQ(rn * ed, en * r.d) << fraction_to_text(a) << ' ' << op << ' ' << fraction_to_text(b);
        ASSERT_TRUE(r.d > 0 && r.n >= 0 && r.n < r.d) << fraction_to_text(a) << ' ' << op << ' ' << fraction_to_text(b);
        ASSERT_TRUE(r.n == 0 ? r.d == 1 : greatest_common_factor(r.n, r.d) == 1);
      }
}

TEST(FractionHelpers, CommonFactorsAndMultiples) {
  const struct {
    long a, b, gcf, lcm;
  } cases[] = {
      {12, 8, 4, 24},
      {8, 12, 4, 24},
      {7, 5, 1, 35},
      {4, 6, 2, 12},
      {9, 9, 9, 9},
      {0, 6, 1, 6},  // a 0: factor 1, and it counts as 1 for the multiple
      {6, 0, 1, 6},
      {0, 0, 1, 1},
      {-4, 6, 2, 12},
      {2147483646, 2147483647, 1, 4611686011984936962L},  // found at once, and beyond 32 bits
      {2147483646, 1073741823, 1073741823, 2147483646},
      {65536, 65535, 1, 4294901760L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(greatest_common_factor(c.a, c.b), c.gcf) << c.a << ", " << c.b;
    EXPECT_EQ(least_common_multiple(c.a, c.b), c.lcm) << c.a << ", " << c.b;
  }
}

TEST(FractionText, TextForm) {
  const struct {
    F3 f;
    const char* text;
  } cases[] = {
      {{0, 0, 1}, "0"},
      {{2, 0, 1}, "2"},
      {{0, 3, 4}, "3/4"},
      {{2, 3, 4}, "2 3/4"},
      {{12, 10, 11}, "12 10/11"},
      {{0, 2, 4}, "2/4"},  // as it stands: not reduced, not made proper
      {{0, 5, 4}, "5/4"},
      {{3, 0, 5}, "3"},
      {{3, 4, 0}, "3"},  // no denominator: the whole part alone
      {{-3, 0, 1}, "-3"},
      {{-1, 1, 2}, "-1/2"},
      {{-2, 1, 4}, "-1 3/4"},
      {{-1, 2, 2}, "0"},
      {{1, 1, -2}, "1/2"},
      {{kMin, 1, kMax}, "-2147483647 2147483646/2147483647"},
  };
  for (const auto& c : cases) EXPECT_EQ(fraction_to_text(fr(c.f)), c.text);
}

TEST(FractionText, ParsingTypedAnswers) {
  const struct {
    std::string text;
    F3 f;
  } cases[] = {
      {"3 1/2", {3, 1, 2}},
      {"1/2", {0, 1, 2}},
      {"5", {5, 0, 1}},
      {"2/4", {0, 2, 4}},  // not reduced
      {"5/4", {0, 5, 4}},
      {"3 4", {3, 0, 1}},  // no slash: the numerator is dropped
      {"3.5", {3, 0, 1}},
      {"", {0, 0, 1}},
      {"3/0", {3, 0, 1}},  // nothing or 0 after the slash: a whole number
      {"3/", {3, 0, 1}},
      {"2 3/0", {2, 0, 1}},
      {"2 3/", {2, 0, 1}},
      {"2 0/4", {2, 0, 4}},
      {"/4", {0, 0, 4}},
      {"/", {0, 0, 1}},
      {" ", {0, 0, 1}},
      {"  2   3 /  4  ", {2, 3, 4}},
      {"3 /4", {0, 3, 4}},
      {"1/2/3", {0, 1, 2}},
      {"1 2 3/4", {1, 0, 1}},
      {"000000000000007/8", {0, 7, 8}},
      {"2147483647", {kMax, 0, 1}},
      {"2147483648", {kMax, 0, 1}},  // too large for 32 bits: stops at the limit
      {"12345678901", {kMax, 0, 1}},
      {"99999999999999999999/3", {0, kMax, 3}},
      {"1 99999999999/99999999999", {1, kMax, kMax}},
      {"-1/2", {0, 0, 1}},  // no signs
      {"abc", {0, 0, 1}},
      {"x3/4", {0, 0, 1}},
      {"3x/4", {3, 0, 1}},
      {"3\t/4", {3, 0, 1}},
      {"\x1b", {0, 0, 1}},
      {"\xff" "3/4", {0, 0, 1}},
      {std::string("1\0/2", 4), {1, 0, 1}},
  };
  for (const auto& c : cases) EXPECT_TRUE(is(parse_fraction(c.text), c.f)) << '"' << c.text << '"';
}

TEST(FractionText, JudgingByValueAndByForm) {
  const struct {
    const char* typed;
    F3 f;
    bool value, form;
  } cases[] = {
      {"1/2", {0, 1, 2}, true, true},
      {"2/4", {0, 1, 2}, true, false},
      {"5/4", {1, 1, 4}, false, false},  // the whole parts differ
      {"1 1/4", {1, 1, 4}, true, true},
      {"2 6/8", {2, 3, 4}, true, false},
      {"11/4", {2, 3, 4}, false, false},
      {"3", {3, 0, 1}, true, true},
      {"3 0/5", {3, 0, 1}, true, true},  // a zero numerator goes with the denominator 1
      {"3", {3, 0, 4}, true, true},
      {"3", {3, 5, 0}, true, true},  // an expected denominator of 0: the whole part alone
      {"", {0, 0, 1}, true, true},
      {"1/3", {0, 1, 2}, false, false},
      // Close but different: floating-point quotients would call these equal.
      {"2147483646/2147483647", {0, 2147483645, 2147483646}, false, false},
  };
  for (const auto& c : cases) {
    const Fraction typed = parse_fraction(c.typed);
    EXPECT_EQ(same_fraction_value(typed, fr(c.f)), c.value) << c.typed;
    EXPECT_EQ(same_fraction_form(typed, fr(c.f)), c.form) << c.typed;
  }
}

// ---- the fraction written with its bar ------------------------------------------------

struct Placed {
  int x, y;
  std::string text;
};
std::vector<Placed> placed;

class WriteFraction : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::set_text_hook([](int x, int y, int, int, int, int, const char* text) { placed.push_back({x, y, text}); });
    fresh();
  }
  void TearDown() override { gfx::set_text_hook(nullptr); }
  static void fresh() {
    int d = kEga, m = kEgaHigh;
    initgraph(&d, &m, "");
    set_font_right(3, 4, 5, 3, 5);  // the exercises' style: numbers end at the pen, above their baseline
    setcolor(kWhite);
    placed.clear();
    moveto(pos_x, pos_y);
  }
  static bool lit(int x, int y) { return gfx::framebuffer()[y * kScreenWidth + x] == 15; }
  static bool lit_from_to(int y, int left, int right) {
    for (int x = pos_x + left; x <= pos_x + right; ++x)
      if (!lit(x, y)) return false;
    return true;
  }
  // The longest run of lit pixels through row y near the pen, relative to
  // the pen: {first, last}, or {0, -1} for none.
  static std::pair<int, int> bar(int y) {
    std::pair<int, int> best{0, -1};
    for (int x = pos_x - 100; x <= pos_x + 20; ++x) {
      if (!lit(x, y)) continue;
      int e = x;
      while (lit(e + 1, y)) ++e;
      if (e - x > best.second - best.first) best = {x - pos_x, e - pos_x};
      x = e;
    }
    return best;
  }
  static constexpr int pos_x = 300, pos_y = 150;
};

TEST_F(WriteFraction, BarSizedForTheLongerNumber) {
  const struct {
    long n, d;
    int left, right;
  } cases[] = {{3, 4, -29, 7}, {9, 9, -29, 7}, {12, 5, -41, 1}, {3, 100, -59, 1}};
  for (const auto& c : cases) {
    fresh();
    draw_fraction_bar(c.n, c.d);
    EXPECT_EQ(bar(pos_y), std::make_pair(c.left, c.right)) << c.n << "/" << c.d;
    EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(pos_x, pos_y));
  }
}

TEST_F(WriteFraction, NumbersAroundTheBar) {
  write_fraction(3L, 4L);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].text, "3");
  EXPECT_EQ(std::make_pair(placed[0].x, placed[0].y), std::make_pair(pos_x, pos_y - 7));
  EXPECT_EQ(placed[1].text, "4");
  EXPECT_EQ(std::make_pair(placed[1].x, placed[1].y), std::make_pair(pos_x, pos_y + 18));
  EXPECT_EQ(bar(pos_y), std::make_pair(-29, 7));
  EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(pos_x, pos_y));
}

TEST_F(WriteFraction, MixedNumbers) {
  const struct {
    F3 f;
    std::vector<std::string> texts;
    int whole_x;  // where the whole part is written, relative to the pen
    bool bar;
    int bar_left, bar_right;
  } cases[] = {
      {{2, 3, 4}, {"2", "3", "4"}, -30, true, -29, 7},
      {{2, 3, 10}, {"2", "3", "10"}, -42, true, -41, 1},
      {{5, 0, 1}, {"5"}, 0, false, 0, 0},
      {{0, 1, 2}, {"1", "2"}, 0, true, -29, 7},
      {{0, 0, 1}, {}, 0, false, 0, 0},
  };
  for (const auto& c : cases) {
    fresh();
    write_fraction(fr(c.f));
    std::vector<std::string> texts;
    for (const auto& p : placed) texts.push_back(p.text);
    EXPECT_EQ(texts, c.texts) << fraction_to_text(fr(c.f));
    if (c.f.w > 0) {
      EXPECT_EQ(std::make_pair(placed[0].x, placed[0].y), std::make_pair(pos_x + c.whole_x, pos_y + 5));
    }
    // Right of the pen only a bar can be lit on its row.
    if (c.bar)
      EXPECT_TRUE(lit_from_to(pos_y, c.bar_left, c.bar_right)) << fraction_to_text(fr(c.f));
    else
      EXPECT_FALSE(lit(pos_x + 1, pos_y)) << fraction_to_text(fr(c.f));
    EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(pos_x, pos_y));
  }
}

// ---- entry and judging ------------------------------------------------------------------

using namespace answer_fixture;

class FractionEntry : public Services {
 protected:
  void begin(bool mouse) {
    start(mouse);
    keypad_key_count = 15;
    show_keypad(15);
    exercise_code = 2050;
    drawn.clear();
    moveto(200, 100);
  }
  void expect_pen_kept() {
    EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(200, 100));
    EXPECT_EQ(getcolor(), 15);
  }
};

class FractionKeyboard : public FractionEntry {
 protected:
  void SetUp() override { begin(false); }
};

TEST_F(FractionKeyboard, FinalAnswerJudgedAndCounted) {
  const struct {
    std::string keys;
    F3 f;
    bool exact, right;
  } cases[] = {
      {"2/4\r", {0, 1, 2}, false, true},  // equal in value
      {"2/4\r", {0, 1, 2}, true, false},  // but not in lowest terms
      {"2 3/4\r", {2, 3, 4}, true, true},
      {"11/4\r", {2, 3, 4}, false, false},
      {"3/0\r", {3, 0, 1}, true, true},
      {"99999999999\r", {1, 0, 1}, false, false},
      {"1 1//2\r", {1, 1, 2}, true, true},  // a second slash is refused
  };
  int problem_count = 0, correct = 0;
  for (const auto& c : cases) {
    drawn.clear();
    keys(c.keys);
    const Fraction f = fr(c.f);
    if (c.exact)
      judge_fraction_exact(f);
    else
      judge_fraction(f);
    correct += c.right;
    EXPECT_EQ(problems_done, ++problem_count) << c.keys;
    EXPECT_EQ(problems_correct, correct) << c.keys;
    EXPECT_EQ(was_drawn("CORRECT!", kRed), c.right) << c.keys;
    // A wrong answer is erased and the right one blinks in light magenta.
    EXPECT_EQ(was_drawn(fraction_to_text(f), kLightMagenta), !c.right) << c.keys;
    expect_pen_kept();
  }
  EXPECT_TRUE(was_drawn("1 1/2", kWhite));
}

TEST_F(FractionKeyboard, WrongAnswerErasedBeforeTheBlink) {
  keys("2/4\r");
  judge_fraction_exact(Fraction(0, 1, 2));
  std::vector<std::string> order;
  for (const auto& d : drawn)
    if (d.text == "2/4" || d.text == "1/2") order.push_back(d.text + "@" + std::to_string(d.color));
  EXPECT_EQ(order, (std::vector<std::string>{"2/4@15", "2/4@9", "1/2@9", "1/2@13", "1/2@9", "1/2@13", "1/2@9",
                                             "1/2@13"}));
}

TEST_F(FractionKeyboard, LeavingCountsNothing) {
  keys("1/\x1b");
  judge_fraction(Fraction(0, 1, 2));
  EXPECT_EQ(exercise_code, 0);
  EXPECT_EQ(problems_done, 0);
  EXPECT_FALSE(was_shown("CORRECT!"));
  EXPECT_FALSE(was_drawn("1/2", kLightMagenta));
  expect_pen_kept();
}

TEST_F(FractionKeyboard, StepByStepTwoTries) {
  step_by_step_mode = true;
  const struct {
    std::string keys;  // the answers, and a key for "PRESS ANY KEY" where asked
    bool exact;
    std::vector<std::string> seen, unseen;
  } cases[] = {
      {"1/2\r", false, {"CORRECT!"}, {"Sorry.", "Your answer can also be reduced to "}},
      {"2/4\r ", false, {"CORRECT!", "Your answer can also be reduced to ", "1/2", "PRESS ANY KEY TO GO ON: "}, {"Sorry."}},
      {"1/3\r1/2\r", false, {"Sorry.", "Try again: ", "CORRECT!"}, {"Answer should be: "}},
      {"2/4\r3/6\r", true, {"Sorry.", "Try again: ", "Answer should be: ", "1/2"}, {"CORRECT!"}},
      {"2/4\r1/2\r", true, {"Sorry.", "CORRECT!"}, {"Your answer can also be reduced to "}},
  };
  for (const auto& c : cases) {
    drawn.clear();
    keys(c.keys);
    if (c.exact)
      judge_fraction_exact(Fraction(0, 1, 2));
    else
      judge_fraction(Fraction(0, 1, 2));
    for (const auto& s : c.seen) EXPECT_TRUE(was_shown(s)) << c.keys << ": " << s;
    for (const auto& s : c.unseen) EXPECT_FALSE(was_shown(s)) << c.keys << ": " << s;
    expect_pen_kept();
  }
  EXPECT_TRUE(was_drawn("2/4", background_color));  // wrong answers are taken out of the picture
  EXPECT_EQ(problems_done, 0);                   // nothing is counted in this mode
}

class FractionMouse : public FractionEntry {
 protected:
  void SetUp() override { begin(true); }
};

TEST_F(FractionMouse, MixedNumberOnTheKeypad) {
  for (int key : {2, 14, 3, 13, 4, 10}) click(keypad_buttons[key]);  // 2, Space, 3, "/", 4, Enter
  judge_fraction_exact(Fraction(2, 3, 4));
  EXPECT_EQ(shown(), (std::vector<std::string>{"2", "2 ", "2 3", "2 3/", "2 3/4", "CORRECT!"}));
  EXPECT_EQ(problems_correct, 1);
  EXPECT_EQ(problems_done, 1);
  expect_pen_kept();

  click(keypad_buttons[12]);  // Quit
  judge_fraction(Fraction(0, 1, 2));
  EXPECT_EQ(exercise_code, 0);
  EXPECT_EQ(problems_done, 1);
}

}  // namespace
