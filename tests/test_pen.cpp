// The pen: coordinate conversions, headings, moves and lines, labels, boxes,
// fonts, the sentence helper and the spiral.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/graphics.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;

namespace {

// Reads a colour number straight from the row-by-row frame buffer in absolute screen coordinates,
// without a bounds check, so x and y must lie on the screen.
int px(int x, int y) { return gfx::framebuffer()[y * kScreenWidth + x]; }

// initgraph takes the driver and mode by pointer, hence the two local variables. The tests rely on
// the screen being colour 0 afterwards when they check that a pixel was left undrawn.
void fresh_screen() {
  int d = kEga, m = kEgaHigh;
  initgraph(&d, &m, "");
}

// Heading, pen state and background colour are globals that outlive a test, so they are set before
// each one; a pen left down would turn the next test's moves into lines.
class PenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fresh_screen();
    pen_heading = 0;
    pen_is_down = false;
    background_color = kLightBlue;
  }
  void TearDown() override {
    pen_heading = 0;
    pen_is_down = false;
  }
};

TEST_F(PenTest, ConversionsWith16BitArithmetic) {
  // Pen coordinates have their origin at pixel (320, 140) with y pointing up, and 48 units of
  // height make 35 pixels. The division cuts toward zero, so y = 1 and y = -1 both stay on row
  // 140, while -2 gives -70 / 48 = -1 and row 141. In the last row -30536 / 48 is -636, which puts
  // the pen at 140 + 636 = 776.
  const struct {
    int x, y, sx, sy;
  } to_screen[] = {
      {0, 0, 320, 140},   {0, 48, 320, 105},  {10, -96, 330, 210}, {0, 1, 320, 140},
      {0, -1, 320, 140},  {0, -2, 320, 141},  {-320, 192, 0, 0},
      {0, 1000, 320, 776},  // 1000 * 35 wraps to -30536 in 16 bits
  };
  for (const auto& c : to_screen) {
    move_pen_to(c.x, c.y);
    EXPECT_EQ(getx(), c.sx) << c.x << "," << c.y;
    EXPECT_EQ(gety(), c.sy) << c.x << "," << c.y;
    EXPECT_EQ(screen_x(c.x), c.sx);
    EXPECT_EQ(screen_y(c.y), c.sy);
  }
  // The expected heights fit 190 - sy * 48 / 35 with the quotient cut: row 349 gives 190 - 478 =
  // -288. Row 140 gives -2 and not 0, so this is not an exact inverse of the table above.
  const struct {
    int sx, sy, x, y;
  } to_pen[] = {{320, 140, 0, -2}, {320, 105, 0, 46}, {0, 0, -320, 190}, {639, 349, 319, -288}};
  for (const auto& c : to_pen) {
    moveto(c.sx, c.sy);
    EXPECT_EQ(pen_picture_x(), c.x) << c.sx << "," << c.sy;
    EXPECT_EQ(pen_picture_y(), c.y) << c.sx << "," << c.sy;
    EXPECT_EQ(pen_screen_y(), c.sy);
  }
  // Reading back a set position drifts down by about 2 units.
  move_pen_to(5, 40);
  EXPECT_EQ(gety(), 111);
  // Row 111 reads back as 190 - 152 = 38, and 38 * 35 / 48 is 27, so the pen lands on row 113.
  move_pen_to_y(pen_picture_y());
  EXPECT_EQ(gety(), 113);
  move_pen_to_x(-20);
  EXPECT_EQ(getx(), 300);
  // Mixed units: x is a pen coordinate, so -20 becomes 300, while y is already a screen row and
  // stays 33.
  move_pen_to_screen_y(-20, 33);
  EXPECT_EQ(getx(), 300);
  EXPECT_EQ(gety(), 33);
}

TEST_F(PenTest, RelativeMovesScaleTheVerticalPart) {
  // Here a positive dy goes down the screen, the opposite of move_pen_to. The step is scaled by 35
  // / 48 and cut toward zero, so -47 gives -34 and a step of 1 vanishes, while dx is taken in
  // whole pixels.
  const struct {
    int dx, dy, mx, my;
  } cases[] = {{0, 48, 0, 35}, {0, -47, 0, -34}, {7, 1, 7, 0}, {-3, -96, -3, -70}};
  for (const auto& c : cases) {
    moveto(300, 150);
    move_pen_by(c.dx, c.dy);
    EXPECT_EQ(getx() - 300, c.mx);
    EXPECT_EQ(gety() - 150, c.my);
  }
  moveto(300, 150);
  move_pen_right(12);
  move_pen_left(5);
  EXPECT_EQ(getx(), 307);
  // movedxdy scales the vertical step twice: 96 up -> -70 -> -51 pixels.
  moveto(300, 150);
  move_or_draw_by(4, 96);
  EXPECT_EQ(getx(), 304);
  EXPECT_EQ(gety(), 150 - 51);
  EXPECT_EQ(px(304, 99), 0);  // pen up: nothing drawn
}

TEST_F(PenTest, Headings) {
  // Setting a heading brings it into 0 to 359 from either side, and a left turn does the same. A
  // right turn wraps just at the top: 350 + 20 becomes 10, but 0 - 30 stays -30. So "lt 30" and
  // "rt -30" from 0 point the same way yet store 330 and -30.
  const struct {
    const char* op;
    double start, arg, result;
  } cases[] = {
      {"seth", 0, -90, 270}, {"seth", 0, 725, 5},  {"seth", 0, 360, 0},   {"lt", 0, 30, 330},
      {"lt", 350, -20, 10},  {"rt", 0, -30, -30},  {"rt", 350, 20, 10},   {"rt", 10, 360, 10},
  };
  for (const auto& c : cases) {
    pen_heading = c.start;
    std::string op = c.op;
    if (op == "seth") set_heading(c.arg);
    if (op == "lt") turn_left(c.arg);
    if (op == "rt") turn_right(c.arg);
    EXPECT_DOUBLE_EQ(pen_heading, c.result) << op << " " << c.arg << " from " << c.start;
  }
}

TEST_F(PenTest, ForwardAlongTheHeading) {
  pen_down();
  // Headings run clockwise from straight up. Sideways 48 units are 48 pixels, upward they are 35.
  // For -30 the sideways part is -24, giving x = 296; the upward part 41.57 is cut to 41 before
  // scaling, and 41 * 35 / 48 = 29 gives row 111.
  const struct {
    double heading;
    int r, ex, ey;
  } cases[] = {
      {0, 48, 320, 105}, {90, 48, 368, 140}, {180, 48, 320, 175}, {270, 48, 272, 140},
      {-30, 48, 296, 111},  // turn_right(-30) from 0 leaves -30: the angle is still 120 degrees
  };
  for (const auto& c : cases) {
    // Clears the line of the previous case; the colour is set afterwards because it belongs to the
    // newly started graphics state.
    fresh_screen();
    setcolor(kYellow);
    pen_heading = c.heading;
    move_pen_to(0, 0);
    move_forward(c.r);
    EXPECT_EQ(getx(), c.ex) << c.heading;
    EXPECT_EQ(gety(), c.ey) << c.heading;
  }
  // Heading 0: a line of 35 pixels straight up, nothing beyond.
  fresh_screen();
  setcolor(kYellow);
  pen_heading = 0;
  move_pen_to(0, 0);
  move_forward(48);
  for (int y = 105; y <= 140; ++y) EXPECT_EQ(px(320, y), 14) << y;
  EXPECT_EQ(px(320, 104), 0);
  EXPECT_EQ(px(321, 120), 0);
  // Heading 90: 48 pixels to the right.
  fresh_screen();
  setcolor(kYellow);
  set_heading(90);
  move_pen_to(0, 0);
  move_forward(48);
  for (int x = 320; x <= 368; ++x) EXPECT_EQ(px(x, 140), 14) << x;
  EXPECT_EQ(px(369, 140), 0);
  // Back again, pen up: no drawing.
  pen_up();
  // Moving backward keeps the heading of 90 and goes left from 368 to 320. The yellow pixel there
  // is left from the line drawn before.
  move_backward(48);
  EXPECT_EQ(getx(), 320);
  EXPECT_EQ(px(320, 140), 14);
}

TEST_F(PenTest, LabelLeavesThePosition) {
  setcolor(kWhite);
  settextstyle(kSansSerifFont, kHorizontal, kUserCharSize);
  setusercharsize(4, 5, 3, 5);
  // Justification shifts the text around the pen but must not shift the pen, which stays at 320 -
  // 100 = 220. Erasing has to put the drawing colour back too, hence the check for 15.
  for (int just : {kLeftText, kCenterText, kRightText}) {
    settextjustify(just, kBottomText);
    move_pen_to(-100, 0);
    label("123");
    label(45);
    label(678L);
    label(2.5);
    erase_label("123");
    erase_label(45);
    EXPECT_EQ(getx(), 220) << just;
    EXPECT_EQ(gety(), 140) << just;
    EXPECT_EQ(getcolor(), 15);
  }
}

TEST_F(PenTest, NumberTexts) {
  // Values are written with up to 12 significant digits and no trailing zeros, which hides the
  // binary error in 0.1 + 0.2. Negative zero loses its sign, and very large values change to
  // exponent form.
  const struct {
    double n;
    const char* text;
  } doubles[] = {{12.5, "12.5"}, {3.0, "3"},         {0.1 + 0.2, "0.3"},     {2.0 / 3, "0.666666666667"},
                 {-0.0, "0"},    {-4.25, "-4.25"},   {1e20, "1e+20"},        {123456.78, "123456.78"},
                 {0.0001, "0.0001"}};
  for (const auto& c : doubles) EXPECT_EQ(double_text(c.n), c.text) << c.n;
  // The smallest 32-bit value is built by subtraction because 2147483648 without its sign does not
  // fit a 32-bit long.
  EXPECT_EQ(int_text(-2147483647L - 1), "-2147483648");
  EXPECT_EQ(int_text(0), "0");
}

TEST_F(PenTest, Boxes) {
  setcolor(kRed);
  move_pen_to(0, 0);
  // The first size is the height in pen units, 48 making 35 pixels, and the second the width in
  // pixels, here up to x = 360. The fill takes the colour passed in, the border the current one,
  // and both colour and position must survive the call.
  draw_filled_box(48, 40, kYellow);
  EXPECT_EQ(getcolor(), 4);
  EXPECT_EQ(getx(), 320);
  EXPECT_EQ(gety(), 140);
  EXPECT_EQ(px(340, 120), 14);  // inside
  EXPECT_EQ(px(320, 120), 4);   // left edge
  EXPECT_EQ(px(340, 105), 4);   // top edge, 35 pixels up
  EXPECT_EQ(px(360, 140), 4);   // bottom-right corner
  EXPECT_EQ(px(340, 104), 0);

  setcolor(kGreen);
  moveto(100, 100);
  // Same order of sizes, but an outline alone: the point (115, 80) inside stays 0. paint_box below
  // fills with the current colour instead.
  draw_box(48, 30);
  EXPECT_EQ(getx(), 100);
  EXPECT_EQ(gety(), 100);
  EXPECT_EQ(px(100, 65), 2);
  EXPECT_EQ(px(130, 80), 2);
  EXPECT_EQ(px(115, 80), 0);

  moveto(200, 200);
  paint_box(10, 5);
  EXPECT_EQ(px(202, 196), 2);

  setcolor(kLightRed);
  moveto(500, 100);
  draw_cross_mark(10);
  LineSettings ls;
  getlinesettings(&ls);
  // The line thickness is global too, so the cross mark must leave it at normal width for whatever
  // is drawn next.
  EXPECT_EQ(ls.thickness, kNormalWidth);
  EXPECT_EQ(getx(), 500);
  EXPECT_EQ(px(500, 100), 12);
  EXPECT_EQ(px(505, 104), 12);
  EXPECT_EQ(px(495, 104), 12);

  setcolor(kCyan);
  // Fills rows 0 to 279 with background_color, light blue from SetUp, and leaves row 280 and below
  // alone as well as the drawing colour.
  clear_picture();
  EXPECT_EQ(getcolor(), 3);
  EXPECT_EQ(px(0, 0), 9);
  EXPECT_EQ(px(639, 279), 9);
  EXPECT_EQ(px(320, 280), 0);
}

TEST_F(PenTest, FontsAndTheirOneLevelSave) {
  set_font_centered(kTriplexFont, 2, 3, 4, 5);
  TextSettings ts;
  gettextsettings(&ts);
  EXPECT_EQ(ts.font, kTriplexFont);
  EXPECT_EQ(ts.horiz, kCenterText);
  EXPECT_EQ(ts.vert, kBottomText);
  // The width of a sample text stands in for the character size, which the text settings checked
  // here do not show.
  const int width = textwidth("Numbrook");
  save_font_settings();
  set_font_left(kSansSerifFont, 1, 1, 1, 1);
  // Two font changes follow the save, so the restore must return to the saved font and not merely
  // to the one before the last change. The four scale globals have to come back along with it.
  set_font_right(kSansSerifFont, 4, 5, 3, 5);
  EXPECT_EQ(font_mult_x, 4);
  restore_font_settings();
  gettextsettings(&ts);
  EXPECT_EQ(ts.font, kTriplexFont);
  EXPECT_EQ(ts.horiz, kCenterText);
  EXPECT_EQ(textwidth("Numbrook"), width);
  EXPECT_EQ(font_mult_x, 2);
  EXPECT_EQ(font_div_x, 3);
  EXPECT_EQ(font_mult_y, 4);
  EXPECT_EQ(font_div_y, 5);
  set_font_right(kSansSerifFont, 4, 5, 3, 5);
}

TEST(PenString, JoinsAtMost199Characters) {
  // The count decides how many parts are read, so the fourth is ignored. A null part is skipped,
  // and the 199 limit may cut inside a part: 150 + 49 characters.
  const std::string parts[] = {"Tom has ", "3", " apples.", " Never used."};
  EXPECT_EQ(join_sentence(3, parts), "Tom has 3 apples.");
  const char* cparts[] = {"A", nullptr, "B"};
  EXPECT_EQ(join_sentence(3, cparts), "AB");
  const std::string longs[] = {std::string(150, 'x'), std::string(150, 'y')};
  const std::string s = join_sentence(2, longs);
  EXPECT_EQ(s.size(), 199u);
  EXPECT_EQ(s, std::string(150, 'x') + std::string(49, 'y'));
}

// With a limit of 30 a spiral has 10 segments, all in its first colour; the
// screen after the call shows the last spiral on its background.
TEST_F(PenTest, SpiralNeverDrawsInItsBackgroundColour) {
  std::set<int> backgrounds;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    plat::srand15(seed);
    // Stays within 0 to 13, so the spiral's substitute background 14 cannot equal it.
    background_color = static_cast<int>(seed % 14);
    setcolor(kMagenta);
    // Limits drawing to the picture area; the full screen is set again afterwards, and the check
    // at row 300 proves that nothing went below it.
    setviewport(0, 0, 639, 279, 1);
    play_spiral(320, 140, 30);
    setviewport(0, 0, 639, 349, 1);
    const int d = px(0, 0);
    backgrounds.insert(d);
    EXPECT_NE(d, background_color) << seed;
    EXPECT_EQ(px(320, 300), 0) << "drawn outside the picture area";
    std::set<int> line_colours;
    for (int y = 100; y < 180; ++y)
      for (int x = 280; x < 360; ++x)
        if (px(x, y) != d) line_colours.insert(px(x, y));
    EXPECT_EQ(line_colours.size(), 1u) << seed;
    EXPECT_EQ(pen_heading, 0);
    EXPECT_FALSE(pen_is_down);
    EXPECT_EQ(getcolor(), 5);
  }
  EXPECT_GT(backgrounds.size(), 5u);
}

// The spiral's random numbers, in order: the background, then for each
// spiral the raw value of its angle, the line colours (drawn again while they
// equal the background) and a fresh random(10) for every segment test.
TEST_F(PenTest, SpiralDrawsItsRandomNumbersInOrder) {
  for (unsigned seed : {3u, 11u, 29u}) {
    background_color = static_cast<int>(seed % 16);
    plat::srand15(seed);
    int d = plat::random(16);
    if (d == background_color) d = 14;
    for (int spiral = 0; spiral < 3; ++spiral) {
      plat::rand15();
      for (int side = 0; side < 300;) {
        while (plat::random(16) == d) {
        }
        // random(10) is drawn afresh at each test, the failing one included, so storing the limit
        // first would use up fewer numbers. A colour lasts 10 to 19 segments, adding 30 to 57 to
        // side; that is why a limit of 30 in the test above ends within the first colour.
        for (int count = 0; count < plat::random(10) + 10; ++count) side += 3;
      }
    }
    // The next raw number works as a fingerprint: after reseeding, play_spiral must leave the
    // generator at this same point, so one draw more or less inside it would be noticed.
    const int next = plat::rand15();
    plat::srand15(seed);
    setviewport(0, 0, 639, 279, 1);
    play_spiral(160, 140, 300);
    setviewport(0, 0, 639, 349, 1);
    EXPECT_EQ(px(0, 0), d) << seed;
    EXPECT_EQ(plat::rand15(), next) << seed;
  }
}

}  // namespace
