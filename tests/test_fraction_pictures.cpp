// Fraction pictures and dialogs: pies filled and cut in the right directions,
// bars with the right number of coloured parts, dotted cuts that leave the
// line style as it was, the signs beside a fraction, and the reduction and
// mixed-number dialogs in both modes with right and wrong answers.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "answer_fixture.h"
#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;
using namespace shell;

namespace {

constexpr int kBackground = kLightBlue;

int pixel(int x, int y) { return gfx::framebuffer()[y * kScreenWidth + x]; }

void fresh_screen() {
  int d = kEga, m = kEgaHigh;
  initgraph(&d, &m, "");
  background_color = kBackground;
  setfillstyle(kSolidFill, kBackground);
  bar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  setfillstyle(kSolidFill, kWhite);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kWhite);
}

// ---- pies ---------------------------------------------------------------------------

constexpr int kCenterX = 320, kCenterY = 160, kRadius = 100, kRadiusY = (kRadius * 35 + 24) / 48;

// The pixel of the pie at a compass heading (0 up, clockwise) and a share
// of the radius.
int pie_at(double heading, double share) {
  const double a = heading * M_PI / 180;
  return pixel(kCenterX + static_cast<int>(std::lround(std::sin(a) * kRadius * share)),
               kCenterY - static_cast<int>(std::lround(std::cos(a) * kRadiusY * share)));
}

// Whether the rim is drawn (colour 15) at a heading, to a pixel.
bool rim_lit(double heading) {
  const double a = heading * M_PI / 180;
  const int x = kCenterX + static_cast<int>(std::lround(std::sin(a) * kRadius));
  const int y = kCenterY - static_cast<int>(std::lround(std::cos(a) * kRadiusY));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (pixel(x + dx, y + dy) == 15) return true;
  return false;
}

TEST(FractionPies, PiecesColouredClockwiseFromTwelve) {
  const struct {
    long n, d;
    std::vector<double> coloured, clear;  // headings
  } cases[] = {
      {1, 4, {3, 45, 87}, {93, 180, 270, 357}},
      {1, 3, {3, 60, 114}, {121, 180, 300}},  // 118 degrees, not 120
      {1, 2, {3, 90, 177}, {183, 270, 357}},
      {3, 4, {3, 135, 267}, {273, 315, 357}},
      {2, 3, {3, 180, 237}, {243, 300}},
      {1, 1, {3, 90, 180, 270, 357}, {}},
  };
  for (const auto& c : cases) {
    fresh_screen();
    setcolor(kLightMagenta);
    moveto(kCenterX, kCenterY);
    fill_pie_pieces(c.n, c.d, kRadius);
    for (double h : c.coloured) EXPECT_EQ(pie_at(h, 0.7), 13) << c.n << "/" << c.d << " at " << h;
    for (double h : c.clear) EXPECT_EQ(pie_at(h, 0.7), kBackground) << c.n << "/" << c.d << " at " << h;
    EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(kCenterX, kCenterY));
  }
}

TEST(FractionPies, SpokesNearTheVerticalReachPastTheRim) {
  for (int r : {60, 40}) {
    fresh_screen();
    moveto(kCenterX, kCenterY);
    draw_pie_cuts(4, r);
    const int ry = (r * 35) / 48;
    // Up and down: 4 units beyond the rim (6 on a small pie); sideways: none.
    const int beyond = r < 45 ? 3 : 2;
    EXPECT_EQ(pixel(kCenterX, kCenterY - ry - beyond), 15) << r;
    EXPECT_EQ(pixel(kCenterX, kCenterY - ry - beyond - 1), kBackground) << r;
    EXPECT_EQ(pixel(kCenterX, kCenterY + ry + beyond), 15) << r;
    EXPECT_EQ(pixel(kCenterX + r - 1, kCenterY), 15) << r;
    EXPECT_EQ(pixel(kCenterX + r + 1, kCenterY), kBackground) << r;
    EXPECT_EQ(pixel(kCenterX - r - 1, kCenterY), kBackground) << r;
    EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(kCenterX, kCenterY));
    EXPECT_FALSE(pen_is_down);
    EXPECT_EQ(pen_heading, 0);
  }
}

TEST(FractionPies, BrokenPiecesDottedThenTheStyleBack) {
  for (int style : {kSolidLine, kDashedLine}) {
    fresh_screen();
    setlinestyle(style, 0, kNormalWidth);
    moveto(kCenterX, kCenterY);
    draw_dotted_pie_cuts(4, kRadius);
    // The spoke to 3 o'clock: about every other pixel lit.
    int lit = 0;
    for (int x = kCenterX + 1; x <= kCenterX + kRadius - 1; ++x) lit += pixel(x, kCenterY) == 15;
    EXPECT_GT(lit, kRadius / 3);
    EXPECT_LT(lit, 2 * kRadius / 3);
    EXPECT_EQ(pixel(kCenterX, kCenterY - (kRadius * 35) / 48 - 1), 15);  // the extension at 12 o'clock
    LineSettings ls;
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, style);
    EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(kCenterX, kCenterY));
  }
}

TEST(FractionPies, IllustratedFractionAndWhole) {
  fresh_screen();
  moveto(kCenterX, kCenterY);
  draw_fraction_pie(3, 8, 13, kRadius);
  EXPECT_EQ(pie_at(22, 0.7), 13);
  EXPECT_EQ(pie_at(112, 0.7), 13);
  EXPECT_EQ(pie_at(150, 0.7), kBackground);
  EXPECT_EQ(pie_at(180, 0.5), 15);  // the cut between the fourth and fifth piece
  EXPECT_TRUE(rim_lit(200));
  EXPECT_EQ(getcolor(), 15);
  fresh_screen();
  moveto(kCenterX, kCenterY);
  draw_whole_disc(kRadius);
  for (double h : {10.0, 100.0, 190.0, 280.0}) EXPECT_EQ(pie_at(h, 0.8), 13);
  EXPECT_TRUE(rim_lit(45));
  FillSettings fs;
  getfillsettings(&fs);
  EXPECT_EQ(fs.color, kWhite);
}

// ---- bars ---------------------------------------------------------------------------

constexpr int kBx = 200, by = 300;  // bottom-left corner on the screen

// The runs between lines of colour 15 along a column (upward from the
// bottom) or a row (rightward): each run's colour, or -1 when a run mixes
// colours.
std::vector<int> runs(bool column, int at, int length) {
  std::vector<int> runs;
  int colour = -2;
  for (int i = 1; i < length; ++i) {
    const int p = column ? pixel(at, by - i) : pixel(kBx + i, at);
    if (p == 15) {
      if (colour != -2) runs.push_back(colour);
      colour = -2;
    } else if (colour == -2) {
      colour = p;
    } else if (colour != p) {
      colour = -1;
    }
  }
  return runs;
}

int tally(const std::vector<int>& runs, int colour) {
  int n = 0;
  for (int c : runs) n += c == colour;
  return n;
}

TEST(FractionBars, LayersAndColumnsColouredByCount) {
  for (int size : {80, 120, 140}) {
    for (long d = 2; d <= 10; ++d) {
      for (long n = 0; n <= d; ++n) {
        fresh_screen();
        moveto(kBx, by);
        draw_layered_bar_fraction(size, size, n, d, 13);
        const std::vector<int> layers = runs(true, kBx + size / 2, (size * 35) / 48 + 1);
        ASSERT_EQ(layers.size(), size_t(d)) << n << "/" << d << " size " << size;
        EXPECT_EQ(tally(layers, kLightMagenta), n) << n << "/" << d << " size " << size;
        EXPECT_EQ(tally(layers, kBackground), d - n) << n << "/" << d << " size " << size;
        // The coloured layers are the top ones.
        for (long i = 0; i < d - n; ++i) EXPECT_EQ(layers[i], kBackground) << n << "/" << d;
        EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(kBx, by));

        fresh_screen();
        moveto(kBx, by);
        draw_column_bar_fraction(size, size, n, d, 13);
        const std::vector<int> columns = runs(false, by - 10, size + 1);
        ASSERT_EQ(columns.size(), size_t(d)) << n << "/" << d << " size " << size;
        EXPECT_EQ(tally(columns, kLightMagenta), n) << n << "/" << d << " size " << size;
        for (long i = 0; i < n; ++i) EXPECT_EQ(columns[i], 13) << n << "/" << d;
        EXPECT_EQ(getcolor(), 15);
      }
    }
  }
}

TEST(FractionBars, PartitionLines) {
  fresh_screen();
  moveto(kBx, by);
  cut_bar_into_columns(140, 140, 3);
  for (int x : {kBx, kBx + 46, kBx + 93}) EXPECT_EQ(pixel(x, by - 50), 15) << x;
  EXPECT_EQ(pixel(kBx + 140, by - 50), kBackground);  // the right edge is not drawn
  EXPECT_EQ(pixel(kBx, by - 102), 15);       // 140 units high: 102 pixels
  EXPECT_EQ(pixel(kBx, by - 103), kBackground);
  fresh_screen();
  moveto(kBx, by);
  cut_bar_into_layers(140, 140, 4);
  for (int y : {by - 25, by - 51, by - 76}) EXPECT_EQ(pixel(kBx + 70, y), 15) << y;
  EXPECT_EQ(pixel(kBx + 70, by), kBackground);
  EXPECT_EQ(pixel(kBx + 70, by - 102), kBackground);
  EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(kBx, by));
}

TEST(FractionBars, HatchingCoversTheWholeBar) {
  const struct {
    int h, w;
  } cases[] = {{35, 93}, {140, 140}, {140, 40}, {96, 70}, {8, 8}};
  for (const auto& c : cases) {
    fresh_screen();
    moveto(kBx, by);
    hatch_bar(c.h, c.w);
    const int top = by - (c.h * 35) / 48;
    // Every row crosses a line at least every 6 pixels, and nothing is drawn
    // outside the bar.
    for (int y = top + 1; y < by; ++y) {
      int gap = 0;
      for (int x = kBx + 1; x < kBx + c.w; ++x) {
        gap = pixel(x, y) == 15 ? 0 : gap + 1;
        ASSERT_LE(gap, 5) << c.h << " x " << c.w << " at row " << by - y;
      }
    }
    for (int x = kBx - 5; x <= kBx + c.w + 5; ++x) {
      EXPECT_EQ(pixel(x, top - 1), kBackground);
      EXPECT_EQ(pixel(x, by + 1), kBackground);
    }
    EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(kBx, by));
  }
}

// ---- signs ---------------------------------------------------------------------------

struct Placed {
  std::string text;
  int x, y, color;
};
std::vector<Placed> placed;

void record_places() {
  placed.clear();
  gfx::set_text_hook([](int x, int y, int color, int, int, int, const char* text) {
    if (*text) {
      placed.push_back({text, x, y, color});
      answer_fixture::drawn.push_back({text, color});
    }
  });
}

// A division sign with its bar's right end at (right, y): a bar of
// `bar` + 1 pixels and square dots of `dot` pixels over and under its
// middle, the `gap` rows between each dot and the bar clear, nothing beside
// the dots.
bool is_division_sign(int right, int y, int color, int bar, int dot, int gap) {
  const int left = right - bar, dot_left = left + (bar - (dot - 1)) / 2;
  for (int x = left; x <= right; ++x)
    if (pixel(x, y) != color) return false;
  if (pixel(right + 1, y) == color || pixel(left - 1, y) == color) return false;
  for (int side : {-1, 1}) {
    for (int i = 1; i <= gap; ++i)
      for (int x = dot_left; x < dot_left + dot; ++x)
        if (pixel(x, y + side * i) == color) return false;
    for (int i = gap + 1; i <= gap + dot; ++i) {
      for (int x = dot_left; x < dot_left + dot; ++x)
        if (pixel(x, y + side * i) != color) return false;
      if (pixel(dot_left - 1, y + side * i) == color || pixel(dot_left + dot, y + side * i) == color) return false;
    }
  }
  return true;
}

// The small sign of the factor marks: a bar of ten pixels, 2 x 2 dots a
// pixel clear of it.
bool is_small_division_sign(int right, int y, int color) { return is_division_sign(right, y, color, 9, 2, 1); }

TEST(FractionSigns, FactorsBesideTheFraction) {
  const struct {
    void (*draw)(long);
    long f;
    const char* sign;
    int sign_x, factor_x, y_after;
  } cases[] = {
      {mark_division_factor, 2, nullptr, -13, -7, 2},   // the division sign is drawn, not written
      {mark_division_factor, 12, nullptr, -18, -12, 2},
      {mark_multiplication_factor, 2, "x", -11, -9, 0},
      {mark_multiplication_factor, 12, "x", -21, -19, 0},
  };
  for (const auto& c : cases) {
    fresh_screen();
    record_places();
    moveto(300, 150);
    c.draw(c.f);
    std::vector<Placed> signs, factors;
    for (const auto& p : placed) (c.sign && p.text == c.sign ? signs : factors).push_back(p);
    ASSERT_EQ(factors.size(), 2u);
    if (!c.sign) {
      // Each ÷ ends a pixel right of where the sign's place is, level with
      // the middle of its factor (the signs are drawn top first, the
      // factors bottom first).
      for (auto it = factors.rbegin(); it != factors.rend(); ++it) {
        const Placed& p = *it;
        int y = p.y - 12;
        while (y < p.y + 12 && !is_small_division_sign(300 + c.sign_x + 1, y, kLightMagenta)) ++y;
        EXPECT_LT(y, p.y + 12) << c.f << ": no division sign beside the factor at y " << p.y;
        signs.push_back({"", 300 + c.sign_x, y, 13});
      }
    }
    ASSERT_EQ(signs.size(), 2u);
    for (const auto& p : placed) EXPECT_EQ(p.color, 13);
    // One pair above the bar, one below.
    EXPECT_LT(signs[0].y, 150);
    EXPECT_GT(signs[1].y, 150);
    EXPECT_EQ(signs[0].x - 300, c.sign_x) << c.f;
    EXPECT_EQ(factors[0].x - 300, c.factor_x) << c.f;
    EXPECT_EQ(factors[0].text, std::to_string(c.f));
    EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(300, 150 + c.y_after));
    // Back to the exercise type and the caller's colour.
    EXPECT_EQ(getcolor(), 15);
    TextSettings ts;
    gettextsettings(&ts);
    EXPECT_EQ(ts.horiz, kRightText);
    EXPECT_EQ(std::vector<int>({font_mult_x, font_div_x, font_mult_y, font_div_y}), std::vector<int>({4, 5, 3, 5}));
    gfx::set_text_hook(nullptr);
  }
}

TEST(FractionSigns, DivisionSignsAtThePen) {
  fresh_screen();
  moveto(300, 150);
  draw_division_sign();
  EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(300, 150));
  EXPECT_EQ(pixel(290, 146), 15);  // the 14-pixel stroke from 20 to 6 left, 4 pixels up
  EXPECT_EQ(pixel(301, 146), kBackground);
  // 3 x 3 dots two rows clear of the bar: it reads as a division sign, not as "-+".
  EXPECT_TRUE(is_division_sign(294, 146, kWhite, 14, 3, 2));
  fresh_screen();
  moveto(300, 150);
  draw_small_division_sign();
  EXPECT_EQ(pixel(284, 147), 15);  // the 9-pixel stroke from 16 to 7 left, 3 up
  EXPECT_EQ(pixel(293, 147), 15);
  EXPECT_EQ(pixel(294, 147), kBackground);
  EXPECT_TRUE(is_small_division_sign(293, 147, kWhite)) << "reads as a division sign, not as \"-+\"";
  EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(300, 151));
}

// ---- dialogs -------------------------------------------------------------------------

using namespace answer_fixture;

enum class Mode { kStepByStep, kKeyboard, kKeypad };

// The pen of the dialogs: the fraction n/d has its bar at pen (-150, -75),
// screen (170, 194).
constexpr int kPx = 170, py = 194;

class FractionDialogs : public Services {
 protected:
  void begin(Mode mode) {
    mode_ = mode;
    start(mode == Mode::kKeypad);
    keypad_key_count = 15;
    if (mode == Mode::kStepByStep) {
      step_by_step_mode = true;
      dialog_window.display();
    } else {
      show_keypad(15);
    }
  }
  // A fresh problem: empty picture, counters at 0, the pen at the fraction.
  void fresh() {
    setfillstyle(kSolidFill, kBackground);
    bar(0, 0, kScreenWidth - 1, 279);
    setcolor(kWhite);
    exercise_code = 2021;
    problems_correct = problems_done = 0;
    drawn.clear();
    record_places();
    move_pen_to(-150, -75);
  }
  void TearDown() override {
    gfx::set_text_hook(nullptr);
    Services::TearDown();
  }
  // The pupil's part: "." goes on at a continue prompt (a key, or the
  // Continue button with the mouse); anything else is typed as an answer.
  void feed(const std::vector<std::string>& script) const {
    for (const auto& s : script) {
      if (mode_ != Mode::kKeypad) {
        keys(s == "." ? std::string(" ") : s + "\r");
      } else if (s == ".") {
        plat::deliver_mouse(2, 1, 320, 264, 0, 0);
        plat::deliver_mouse(4, 0, 320, 264, 0, 0);
      } else {
        for (char c : s) click(keypad_buttons[c - '0']);
        click(keypad_buttons[10]);
      }
    }
  }
  // A text written in the picture (white) at a screen point.
  static bool written_at(const std::string& text, int x, int y, int color = kWhite) {
    for (const auto& p : placed)
      if (p.text == text && p.x == x && p.y == y && p.color == color) return true;
    return false;
  }
  static int times_shown(const std::string& text) {
    int n = 0;
    for (const auto& t : shown()) n += t == text;
    return n;
  }
  static bool picture_empty() {
    for (int y = 0; y < 280; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (pixel(x, y) != kBackground) return false;
    return true;
  }
  Mode mode_ = Mode::kStepByStep;
};

class ReductionStepByStep : public FractionDialogs {
 protected:
  void SetUp() override { begin(Mode::kStepByStep); }
};

TEST_F(ReductionStepByStep, DenominatorGuessIsAWholeNumber) {
  // A reply with a fraction part is no denominator: it counts as 1, as 0 or
  // less does, instead of being cut down to one that may be accepted.
  const struct {
    const char* reply;
    long guess;
  } cases[] = {{"40\r", 40}, {"40.5\r", 1}, {"4.9\r", 1}, {"0\r", 1}, {"7.0\r", 7}, {"12 apples\r", 12}};
  for (const auto& c : cases) {
    keys(c.reply);
    EXPECT_EQ(read_denominator_guess(), c.guess) << c.reply;
  }
}

TEST_F(ReductionStepByStep, GuessesRightWrongAndAlreadyLowest) {
  const struct {
    long n, d;
    std::vector<std::string> script, seen, unseen;
    int questions;  // how many times "Can you reduce ..." is asked
  } cases[] = {
      {6, 8, {".", "4", "3", "."},
       {"CORRECT!", "Type in the numerator: ", "The fraction is now in lowest terms."}, {"Sorry."}, 1},
      // A genuine reduction that is not the lowest: accepted, and again.
      {8, 16, {".", "8", "4", ".", "2", "1", "."}, {"CORRECT!", "The fraction is now in lowest terms."}, {"Sorry."}, 2},
      // Two misses (0 counts as 1): the lowest denominator is given.
      {6, 8, {".", "3", "0", ".", "3", "."},
       {"Sorry.", "Try again: ", "Answer should be ", "4", ".", "The fraction is now in lowest terms."}, {}, 1},
      // One miss, then a reduction by 3, then one by 2.
      {12, 18, {".", "5", "6", "4", ".", "3", "2", "."}, {"Sorry.", "Try again: ", "CORRECT!"}, {"Answer should be "}, 2},
  };
  for (const auto& c : cases) {
    fresh();
    feed(c.script);
    ask_for_reduced_fraction(c.n, c.d);
    const std::string name = std::to_string(c.n) + "/" + std::to_string(c.d);
    for (const auto& s : c.seen) EXPECT_TRUE(was_shown(s)) << name << ": " << s;
    for (const auto& s : c.unseen) EXPECT_FALSE(was_shown(s)) << name << ": " << s;
    EXPECT_EQ(times_shown("Can you reduce this fraction further?"), c.questions) << name;
    EXPECT_EQ(problems_done, 0);
  }
}

TEST_F(ReductionStepByStep, NewFractionWrittenBesideTheOld) {
  fresh();
  feed({".", "3", "0", ".", "3", "."});
  ask_for_reduced_fraction(6, 8);
  EXPECT_TRUE(written_at("=", kPx + 36, py + 5));
  EXPECT_TRUE(written_at("1", kPx + 74, py + 18));  // the guess 0 taken as 1
  EXPECT_TRUE(written_at("1", kPx + 74, py + 18, kBackground));
  EXPECT_TRUE(written_at("4", kPx + 74, py + 18));  // the lowest denominator, given
  EXPECT_TRUE(written_at("3", kPx + 74, py - 6));   // the numerator typed
  EXPECT_TRUE(is_small_division_sign(kPx + 36 - 12, py - 2 - 8 - 3, kLightMagenta));  // the factor 2 beside the "="
  EXPECT_TRUE(written_at("2", kPx + 36 - 7, py - 2 - 6, kLightMagenta));
  EXPECT_EQ(pixel(kPx + 74 - 20, py), 15);  // the new bar
  // The pen ends at the new fraction (a pixel lower, as stored pen heights come back).
  EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(kPx + 74, py + 1));
  EXPECT_EQ(getcolor(), 15);
}

TEST_F(ReductionStepByStep, AlreadyInLowestTermsTakesTheNewPlaceAway) {
  const struct {
    std::string guess;
    const char* kVerdict;
  } cases[] = {{"5", "CORRECT!"}, {"4", "Sorry."}, {"10", "Sorry."}};
  for (const auto& c : cases) {
    fresh();
    feed({".", c.guess, "."});
    ask_for_reduced_fraction(3, 5);
    EXPECT_TRUE(was_shown(c.kVerdict)) << c.guess;
    EXPECT_TRUE(was_shown("The fraction is in lowest terms.")) << c.guess;
    EXPECT_FALSE(was_shown("Type in the numerator: ")) << c.guess;
    EXPECT_TRUE(written_at("=", kPx + 36, py + 5, kBackground)) << c.guess;
    EXPECT_TRUE(picture_empty()) << c.guess;  // "=", bar and guess all erased
    EXPECT_EQ(getcolor(), 15);
  }
}

// Final Answer Only, on the keyboard and on the keypad: the prompts wait at
// the continue button, the guesses are typed where the answer belongs, and
// every number asked through the answer entry is counted.
class FinalAnswerDialogs : public FractionDialogs, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override { begin(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(KeyboardAndKeypad, FinalAnswerDialogs, ::testing::Values(Mode::kKeyboard, Mode::kKeypad));

TEST_P(FinalAnswerDialogs, ReductionNumeratorCounted) {
  const struct {
    std::vector<std::string> script;
    int correct;
  } cases[] = {{{".", "4", "3", "."}, 1}, {{".", "4", "2", "."}, 0}, {{".", "5", "4", "3", "."}, 1}};
  for (const auto& c : cases) {
    fresh();
    feed(c.script);
    ask_for_reduced_fraction(6, 8);
    const std::string name = c.script[1] + " " + c.script[2];
    EXPECT_EQ(problems_done, 1) << name;
    EXPECT_EQ(problems_correct, c.correct) << name;
    EXPECT_EQ(was_shown("CORRECT!"), c.correct == 1) << name;
    EXPECT_EQ(was_drawn("3", kLightMagenta), c.correct == 0) << name;  // a wrong numerator: the right one blinks
    EXPECT_TRUE(written_at("4", kPx + 74, py + 18)) << name;
    EXPECT_EQ(exercise_code, 2021);
  }
}

TEST_P(FinalAnswerDialogs, MixedNumberEveryNumberCounted) {
  const struct {
    long n, d;
    std::vector<std::string> script;
    int problem_count, correct;
  } cases[] = {{7, 3, {".", "2", "1", "3"}, 3, 3},
               {7, 3, {".", "2", "2", "4"}, 3, 1},
               {29, 12, {".", "2", "5", "12"}, 3, 3},
               {6, 3, {".", "2", "0"}, 2, 2}};
  for (const auto& c : cases) {
    fresh();
    feed(c.script);
    ask_for_proper_fraction(c.n, c.d);
    EXPECT_EQ(problems_done, c.problem_count) << c.n << "/" << c.d;
    EXPECT_EQ(problems_correct, c.correct) << c.n << "/" << c.d;
  }
}

class ProperStepByStep : public FractionDialogs {
 protected:
  void SetUp() override { begin(Mode::kStepByStep); }
};

TEST_F(ProperStepByStep, WholesPiecesAndTheirSize) {
  fresh();
  feed({".", "3", "2", "1", "3"});
  ask_for_proper_fraction(7, 3);
  for (const char* s : {"Can you simplify this fraction?", "How many wholes will this give you: ", "Sorry.",
                        "Try again: ", "How many pieces are left over?", "What is the size of those pieces?"})
    EXPECT_TRUE(was_shown(s)) << s;
  EXPECT_TRUE(written_at("=", kPx + 38, py + 5));
  EXPECT_TRUE(written_at("3", kPx + 70, py + 5, kBackground));  // the wrong whole taken out again
  EXPECT_TRUE(written_at("2", kPx + 70, py + 5));
  EXPECT_TRUE(written_at("1", kPx + 102, py - 7));
  EXPECT_TRUE(written_at("3", kPx + 102, py + 19));
  EXPECT_EQ(pixel(kPx + 102 - 20, py + 1), 15);  // the bar of 1/3
  EXPECT_EQ(std::make_pair(getx(), gety()), std::make_pair(kPx + 102, py + 1));
}

TEST_F(ProperStepByStep, NoPiecesLeftOver) {
  fresh();
  feed({".", "2", "0"});
  ask_for_proper_fraction(6, 3);
  EXPECT_TRUE(was_shown("How many pieces are left over?"));
  EXPECT_FALSE(was_shown("What is the size of those pieces?"));
  EXPECT_TRUE(written_at("0", kPx + 102, py - 7, kBackground));  // the 0 is not kept
  EXPECT_EQ(pixel(kPx + 102 - 20, py + 1), kBackground);         // and no bar is drawn
}

}  // namespace
