// Whole Number Divisor: the generator and the expected answer over many
// seeds, the decimal writing routines, and the exercise end to end in the
// scripted headless program, checked against a division by sharing worked
// out here from the numbers the run drew.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/decimals/decdiv1.h"
#include "lessons/decimals/decimal_columns.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace lesson;
using namespace shell;

namespace {

// The total in thousandths.
long thousandths(const Decdiv1Problem& n) {
  return 100000 * n.b_hundreds + 10000 * n.b_tens + 1000 * n.b_ones + 100 * n.b_tenths + 10 * n.b_hundredths + n.b_thousandths;
}

// The decimal text of a number of thousandths, as a pupil types it.
std::string decimal_text(long th) {
  std::string s = std::to_string(th / 1000);
  std::string frac = std::to_string(1000 + th % 1000).substr(1);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return frac.empty() ? s : s + "." + frac;
}

double value_of(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(DecDiv1, GeneratorProperties) {
  using N = Decdiv1Problem;
  struct Property {
    const char* what;
    std::function<bool(const N&)> kHolds;
  };
  auto digit = [](long d) { return d >= 0 && d <= 9; };
  auto whole = [](const N& n) { return n.b_hundreds + n.b_tens + n.b_ones > 0; };
  auto decimals = [](const N& n) { return n.b_tenths + n.b_hundredths + n.b_thousandths > 0; };
  const Property always[] = {
      {"sharers 2-9", [](const N& n) { return n.a >= 2 && n.a <= 9; }},
      {"digits 0-9",
       [&](const N& n) {
         return digit(n.b_hundreds) && digit(n.b_tens) && digit(n.b_ones) && digit(n.b_tenths) && digit(n.b_hundredths) &&
                digit(n.b_thousandths);
       }},
      {"total above 0", [](const N& n) { return thousandths(n) > 0; }},
      {"total is the double its text reads as",
       [](const N& n) { return n.b == value_of(decimal_text(thousandths(n))); }},
      {"digit count: whole digits and decimal places",
       [](const N& n) {
         const std::string t = decimal_text(thousandths(n));
         const size_t point = t.find('.');
         const int whole_digits = t[0] == '0' ? 0 : static_cast<int>(point == std::string::npos ? t.size() : point);
         const int places = point == std::string::npos ? 0 : static_cast<int>(t.size() - point - 1);
         return n.b_written_digits == whole_digits + places;
       }},
      {"smallest size is the last non-zero digit",
       [](const N& n) {
         const char* name = n.b_thousandths ? "thousandths" : n.b_hundredths ? "hundredths" : n.b_tenths ? "tenths" : "ones";
         const int no = n.b_thousandths ? -3 : n.b_hundredths ? -2 : n.b_tenths ? -1 : 1;
         return n.smallest_size == name && n.smallest_place == no;
       }},
      {"answer: the quotient cut to thousandths, exactly as typed",
       [](const N& n) { return n.correct_answer == value_of(decimal_text(thousandths(n) / n.a)); }},
  };
  const Property seen[] = {
      {"sharers 2", [](const N& n) { return n.a == 2; }},
      {"sharers 9", [](const N& n) { return n.a == 9; }},
      {"below 1", [&](const N& n) { return !whole(n); }},
      {"only thousandths", [](const N& n) { return thousandths(n) < 10; }},
      {"whole number only", [&](const N& n) { return !decimals(n); }},
      {"hundreds to thousandths", [](const N& n) { return n.b_hundreds > 0 && n.b_thousandths > 0; }},
      {"tens without hundreds", [](const N& n) { return n.b_hundreds == 0 && n.b_tens > 0; }},
      {"fewer hundreds than sharers", [](const N& n) { return n.b_hundreds > 0 && n.b_hundreds < n.a; }},
      {"a quotient not exact at three places", [](const N& n) { return thousandths(n) % n.a != 0; }},
  };
  std::vector<bool> found(std::size(seen), false);
  int below_one = 0, whole_only = 0, problems = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    for (int k = 0; k < 3; ++k, ++problems) {
      const N n = make_decdiv1_problem();
      for (const auto& p : always)
        ASSERT_TRUE(p.kHolds(n)) << p.what << ": " << n.b << " / " << n.a << " (seed " << seed << ")";
      for (size_t i = 0; i < std::size(seen); ++i) found[i] = found[i] || seen[i].kHolds(n);
      below_one += !whole(n);
      whole_only += !decimals(n);
    }
  }
  for (size_t i = 0; i < std::size(seen); ++i) EXPECT_TRUE(found[i]) << "never generated: " << seen[i].what;
  // Half of the totals drop the whole part; half of the others their decimals.
  EXPECT_GT(below_one, problems * 45 / 100);
  EXPECT_LT(below_one, problems * 55 / 100);
  EXPECT_GT(whole_only, problems * 20 / 100);
  EXPECT_LT(whole_only, problems * 30 / 100);
}

// Every total the generator can make, over every divisor: the answer cut to
// three places is the exact double of its text (a plain floor of the
// rounded quotient times 1000 would lose a thousandth, e.g. 2.002 / 2).
TEST(DecDiv1, AnswerIsCutToThousandths) {
  const struct {
    double b;
    long a;
    const char* answer;
  } named[] = {{2, 3, "0.666"}, {845.5, 7, "120.785"}, {1, 3, "0.333"}, {7, 2, "3.5"},
               {0.001, 9, "0"}, {2.002, 2, "1.001"},   {999.999, 9, "111.111"}};
  for (const auto& c : named) EXPECT_EQ(decdiv1_answer(c.b, c.a), value_of(c.answer)) << c.b << " / " << c.a;
  for (long th = 1; th <= 999999; th += 13)
    for (long a = 2; a <= 9; ++a)
      ASSERT_EQ(decdiv1_answer(th / 1000.0, a), value_of(decimal_text(th / a))) << th << " / " << a;
}

// ---- the writing routines ---------------------------------------------------

struct Drawn {
  int x;
  std::string text;
};
std::vector<Drawn>* recorded_texts = nullptr;
void record(int x, int, int, int, int, int, const char* text) { recorded_texts->push_back({x, text}); }

bool lit(int x, int y) { return gfx::framebuffer()[y * kScreenWidth + x] == 15; }

// What a writing routine shows, read left to right: the digits from the text
// hook (column k ends k w pixels left of the pen), the point from the
// framebuffer (a 2 x 2 dot 2 pixels left of a column's end, with a pixel of
// space from the digit before it).
std::string written(const std::function<void()>& write, int w) {
  int d = kEga, m = kEgaHigh;
  initgraph(&d, &m, "");
  setcolor(kWhite);
  set_font_right(3, 3, 4, 3, 5);
  std::vector<Drawn> drawn;
  recorded_texts = &drawn;
  gfx::set_text_hook(record);
  move_pen_to(100, 0);
  const int pen = getx(), base = gety();
  write();
  gfx::set_text_hook(nullptr);
  EXPECT_EQ(getx(), pen) << "pen x restored";
  std::string out;
  for (int k = 6; k >= 0; --k) {
    const int right = pen - k * w;
    for (const auto& t : drawn)
      if (t.x == right) out += t.text;
    const int dot = right - 2;
    if (lit(dot, base) && lit(dot + 1, base) && lit(dot, base - 1) && lit(dot + 1, base - 1) && !lit(dot - 1, base))
      out += ".";
  }
  return out;
}

TEST(DecDiv1, WriteDecimalWide) {
  const struct {
    double x;
    int dec;
    const char* shows;
  } cases[] = {{5, 2, ".05"}, {1234, 2, "12.34"}, {8, 3, ".008"}, {75, 1, "7.5"}, {25, 0, "25."}, {0, 1, ".0"}, {0, 0, "0."}};
  for (const auto& c : cases)
    for (int w : {20, 40})
      EXPECT_EQ(written([&] { write_decimal_in_columns(c.x, c.dec, w); }, w), c.shows) << c.x << ", " << c.dec << " in " << w;
  EXPECT_EQ(written([] { write_whole_in_columns(305, 20); }, 20), "305");
  EXPECT_EQ(written([] { write_whole_in_columns(0, 20); }, 20), "0");
}

// ---- the division of a run --------------------------------------------------

struct Problem {
  long th = 0, a = 0;  // the total in thousandths, the sharers
};

// The total and the sharers as drawn in the fraction at the left.
Problem drawn_problem(const e2e::Run& r) {
  Problem p;
  for (const auto& l : r.lines) {
    if (l.rfind("text 95 ", 0) != 0 || l.find(" 15 sans center bottom \"") == std::string::npos) continue;
    const double v = value_of(l.substr(l.find('"') + 1));
    if (p.th == 0)
      p.th = std::lround(v * 1000);
    else if (p.a == 0)
      p.a = std::lround(v);
  }
  return p;
}

// Sharing size by size as a pupil divides: each step's share, amount used
// and amount left, then (unless the division stops) whether the leftover is
// converted and how many pieces of the next size come in, appended as a 0
// beyond the total's last digit.
struct Step {
  long share, used, left;
  bool last, convert, appended;
  long pieces;
};

std::vector<Step> sharing(const Problem& p) {
  const int sizes[] = {3, 2, 1, -1, -2, -3, -4, -5, -6};
  auto digit = [&](int size) {
    const int k = size > 0 ? size + 2 : 3 + size;  // 10^k thousandths
    if (k < 0) return 0L;
    long t = p.th;
    for (int i = 0; i < k; ++i) t /= 10;
    return t % 10;
  };
  int smallest = 1;
  for (int size : {-1, -2, -3})
    if (digit(size) > 0) smallest = size;
  size_t i = 0;
  while (i < 3 && digit(sizes[i]) == 0) ++i;
  long amount = digit(sizes[i]);
  int sig_digits = 0;
  std::vector<Step> steps;
  for (;; ++i) {
    const int size = sizes[i];
    Step s{amount / p.a, amount / p.a * p.a, amount % p.a, false, false, false, 0};
    if (s.share > 0 || sig_digits > 0) ++sig_digits;
    s.last = (size <= smallest && size < 0 && sig_digits > 2) || (s.left == 0 && size <= smallest);
    if (!s.last) {
      s.convert = s.left > 0;
      s.appended = sizes[i + 1] < smallest;
      s.pieces = s.appended ? 0 : digit(sizes[i + 1]);
      amount = 10 * s.left + s.pieces;
    }
    steps.push_back(s);
    if (s.last) return steps;
  }
}

int count(const e2e::Run& r, const std::string& needle) {
  int n = 0;
  for (const auto& l : r.lines) n += l.find(needle) != std::string::npos;
  return n;
}

std::string enter(bool keyboard, nav::Mode mode) { return nav::to_exercise(3080, keyboard, mode); }
std::string args(bool keyboard, const std::string& seed) { return (keyboard ? "--keyboard --seed " : "--seed ") + seed; }

// ---- Final Answer Only -----------------------------------------------------------

// One right and one wrong answer, then leave and read the score; by keyboard
// and by mouse.  After the right answer the worked division is drawn.
TEST(DecDiv1, FinalAnswerRightThenWrongIsScored) {
  for (bool keyboard : {true, false}) {
    SCOPED_TRACE(keyboard ? "keyboard" : "mouse");
    const std::string next = keyboard ? "key SPACE\n" : "click 320 264\n";  // the next-problem button
    const std::string quit = keyboard ? "key ESC\n" : "click 565 328\n";    // the keypad's Quit
    const std::string menu_quit = keyboard ? "key ESC\n" : "click 560 320\n";
    const e2e::Run r = e2e::run(enter(keyboard, nav::Mode::kFinalAnswer) + "right\n" + next + "wrong\n" + quit +
                                    "go\n" + menu_quit + menu_quit,
                                args(keyboard, "5"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lines.back(), "end 0");
    EXPECT_TRUE(r.has("\"Type answer to 3 decimal\""));
    EXPECT_TRUE(r.has("\" places and click ENTER\""));
    EXPECT_TRUE(r.has("\"CORRECT!\""));
    EXPECT_TRUE(r.has("EX=3080 INSTRUCTION=0 NO_CORRECT=1 NO_PROBS=2"));
    EXPECT_TRUE(r.has("\"You got 1 out of 2 correct.\""));
    EXPECT_TRUE(r.has(" 4 sans center bottom \"50\""));
    EXPECT_TRUE(r.has("input " + menu_quit.substr(0, menu_quit.size() - 1) + " EX=3000"));

    const Problem p = drawn_problem(r);
    ASSERT_GE(p.a, 2);
    const auto answers = nav::announced_answers(r);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], decimal_text(p.th / p.a));
    // The wrong answer is replaced by the right one in light magenta.
    EXPECT_TRUE(r.has(" 13 sans left bottom \"" + answers[1] + "\""));

    // The worked division after the right answer: one quotient digit per
    // step, and the zeros appended to the dividend in green.
    std::string digits;
    int appended = 0;
    bool after = false;
    for (const auto& l : r.lines) {
      if (l.find("\"CORRECT!\"") != std::string::npos) after = true;
      if (after && l.find(keyboard ? "\"Press Spacebar for New Problem\"" : "\"Next Problem\"") != std::string::npos)
        break;
      if (after && l.find(" 15 sans left bottom \"") != std::string::npos) digits += l.substr(l.find('"') + 1, 1);
      if (after && l.find(" 10 sans right bottom \"0\"") != std::string::npos) ++appended;
    }
    std::string expected_digits;
    int expected_appended = 0;
    for (const Step& s : sharing(p)) {
      expected_digits += std::to_string(s.share);
      expected_appended += s.appended;
    }
    EXPECT_EQ(digits, expected_digits) << p.th << " thousandths / " << p.a;
    EXPECT_EQ(appended, expected_appended);
  }
}

// ---- Step by Step ------------------------------------------------------------------

struct Path {
  const char* name;
  std::function<bool(const std::vector<Step>&)> takes;
};

// Every question the dialog has, as often as it can come: six sizes shared,
// every leftover but the last converted.
bool longest_dialog(const std::vector<Step>& steps) {
  if (steps.size() != 6) return false;
  for (const Step& s : steps)
    if (!s.last && !s.convert) return false;
  return true;
}

// Zeros appended beyond the total, and something left at the end.
bool appended_zeros(const std::vector<Step>& steps) {
  int appended = 0;
  for (const Step& s : steps) appended += s.appended;
  return appended >= 2 && steps.back().left > 0;
}

std::string leave(bool keyboard) {
  return keyboard ? "type n\nkey ENTER\nkey ESC\nkey ESC\n" : "type n\nkey ENTER\nclick 560 320\nclick 560 320\n";
}

// A seed whose first problem takes the path ("" when none of the first 200).
std::string seed_for(const Path& path) {
  for (int s = 1; s <= 200; ++s) {
    const std::string seed = std::to_string(s);
    const e2e::Run r = e2e::run(enter(true, nav::Mode::kFinalAnswer) + "key ESC\nkey ESC\nkey ESC\n", args(true, seed));
    const Problem p = drawn_problem(r);
    if (p.a >= 2 && path.takes(sharing(p))) return seed;
  }
  return "";
}

// Each path walked with `play right` and `play wrong`, by keyboard and with a
// mouse present: the questions come in the order of the division and the run
// reaches the new-problem question with nothing counted.
TEST(DecDiv1, StepByStepWalks) {
  const Path paths[] = {{"longest dialog", longest_dialog}, {"zeros appended", appended_zeros}};
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    const std::string seed = seed_for(path);
    ASSERT_FALSE(seed.empty()) << "no seed gives this path";
    for (bool keyboard : {true, false})
      for (bool right : {true, false}) {
        SCOPED_TRACE(std::string(keyboard ? "keyboard" : "mouse") + (right ? ", play right" : ", play wrong"));
        const e2e::Run r = e2e::run(enter(keyboard, nav::Mode::kStepByStep) + (right ? "play right\n" : "play wrong\n") +
                                        leave(keyboard),
                                    args(keyboard, seed));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.lines.back(), "end 0");
        const Problem p = drawn_problem(r);
        const std::vector<Step> steps = sharing(p);
        ASSERT_TRUE(path.takes(steps)) << p.th << " thousandths / " << p.a;
        // A wrong number is asked twice (the second try), the choice once.
        std::vector<std::string> expected;
        auto ask = [&](long n) {
          for (int k = right ? 1 : 2; k > 0; --k) expected.push_back(std::to_string(n));
        };
        int converted = 0, appended = 0;
        for (const Step& s : steps) {
          ask(s.share);
          ask(s.used);
          ask(s.left);
          if (s.last) continue;
          if (s.convert) expected.push_back("3");
          ask(s.pieces);
          converted += s.convert;
          appended += s.appended;
        }
        EXPECT_EQ(nav::announced_answers(r), expected);
        EXPECT_EQ(count(r, "\"What do you want to do with the \""), converted);
        EXPECT_EQ(count(r, " 10 sans right bottom \"0\""), appended);
        // The opening sentence, wrapped in the dialog strip.
        EXPECT_EQ(count(r, "\"Dividing a decimal by a whole number involves sharing pieces that are\""), 1);
        EXPECT_EQ(count(r, "\"smaller than wholes.\""), 1);
        EXPECT_EQ(r.has("\"Let's stop there.\""), steps.back().left > 0);
        EXPECT_TRUE(r.has("\"The answer shows how much each person gets.\""));
        EXPECT_EQ(r.has("\"Sorry.\""), !right);
        EXPECT_EQ(r.has("\"The correct action is\""), !right && converted > 0);
        EXPECT_EQ(r.has("\"Answer should be: \""), !right);
        EXPECT_TRUE(r.has("wait next"));
        EXPECT_TRUE(r.has("EX=3080 INSTRUCTION=1 NO_CORRECT=0 NO_PROBS=0"));
        EXPECT_FALSE(r.has("NO_PROBS=1"));  // the dialog counts nothing
        EXPECT_TRUE(r.has("EX=3000 INSTRUCTION=1"));  // back on the decimals menu
      }
  }
}

}  // namespace
