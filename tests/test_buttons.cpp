// Windows and buttons: geometry, bevels and mitres, state restored after drawing.
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "state/globals.h"
#include "toolkit/window.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;

namespace {

int px(int x, int y) { return gfx::framebuffer()[y * kScreenWidth + x]; }

void fresh_screen() {
  int d = kEga, m = kEgaHigh;
  initgraph(&d, &m, "");
}

TEST(Window, GeometryAndOwnerOffset) {
  struct Case { int w, h, bevel_width; } cases[] = {{340, 30, 5}, {200, 27, 4}, {240, 27, 4}, {48, 27, 3}};
  for (const auto& c : cases) EXPECT_EQ(Window(SCREEN, 0, 0, c.w, c.h, 8, 7).bevel_width, c.bevel_width) << c.w << "x" << c.h;

  Window owner(SCREEN, 100, 50, 300, 200, 8, 7);
  Window child(&owner, 10, 20, 40, 30, 8, 7);
  EXPECT_EQ(child.left, 110);
  EXPECT_EQ(child.top, 70);
  EXPECT_EQ(child.right, 150);
  EXPECT_EQ(child.bottom, 100);
  Window absolute(SCREEN, 10, 20, 40, 30, 8, 7);
  EXPECT_EQ(absolute.left, 10);
  EXPECT_EQ(absolute.bottom, 50);
}

TEST(Button, InRectIsInclusiveOnAllSides) {
  Button b(SCREEN, 196, 287, 48, 27, "1", 8, 7, 15);
  EXPECT_TRUE(b.contains_point(196, 300));
  EXPECT_TRUE(b.contains_point(244, 300));
  EXPECT_FALSE(b.contains_point(245, 300));
  EXPECT_FALSE(b.contains_point(195, 300));
  EXPECT_TRUE(b.contains_point(200, 287));
  EXPECT_TRUE(b.contains_point(200, 314));
  EXPECT_FALSE(b.contains_point(200, 315));
}

TEST(Button, BevelAndMitres) {
  fresh_screen();
  Button b(SCREEN, 100, 100, 200, 27, "Label", 8, 7, 15);
  b.display(5, 9, 1, 15, 8);
  // Upper-left ring white, lower-right dark grey, face light grey.
  EXPECT_EQ(px(101, 113), 15);
  EXPECT_EQ(px(299, 113), 8);
  EXPECT_EQ(px(200, 126), 8);
  EXPECT_EQ(px(200, 101), 15);
  EXPECT_EQ(px(120, 108), 7);
  // The mitre lines: light grey at the top-left corner, black at the bottom-right.
  EXPECT_EQ(px(100, 100), 7);
  EXPECT_EQ(px(300, 127), 0);
  b.paint_bevel(8, 8);  // no mitres with an upper-left colour of 8
  EXPECT_EQ(px(100, 100), 8);
  EXPECT_EQ(px(300, 127), 8);
  b.press();
  EXPECT_EQ(b.push_state, kPushed);
  EXPECT_EQ(px(101, 113), 14);
  EXPECT_EQ(px(299, 113), 14);
  b.release();
  EXPECT_EQ(b.push_state, kUnpushed);
  EXPECT_EQ(px(101, 113), 15);
}

TEST(Button, ChangeFollowsTheDrag) {
  fresh_screen();
  Button b(SCREEN, 100, 100, 48, 27, "1", 8, 7, 15);
  b.display(5, 8, 1, 15, 8);
  b.track_drag(120, 110);
  EXPECT_EQ(b.push_state, kPushed);
  b.track_drag(121, 111);
  EXPECT_EQ(b.push_state, kPushed);
  b.track_drag(10, 10);
  EXPECT_EQ(b.push_state, kUnpushed);
  EXPECT_EQ(px(101, 113), 15);
  b.track_drag(10, 10);
  EXPECT_EQ(b.push_state, kUnpushed);
}

TEST(Button, DrawingRestoresTheCallersState) {
  fresh_screen();
  font_mult_x = 4, font_div_x = 5, font_mult_y = 3, font_div_y = 5;
  settextstyle(kTriplexFont, kHorizontal, kUserCharSize);
  setusercharsize(4, 5, 3, 5);
  settextjustify(kRightText, kBottomText);
  setcolor(kLightRed);
  moveto(33, 44);
  const int width_before = textwidth("Sample");
  Button b(SCREEN, 100, 100, 340, 30, "", 3, 3, 15);
  b.display(5, 9, 1, 15, 8);
  b.display_mode_switch(15, 8);
  correct_box.show_text("CORRECT!", kRed, 1);
  TextSettings ts;
  gettextsettings(&ts);
  EXPECT_EQ(getcolor(), 12);
  EXPECT_EQ(getx(), 33);
  EXPECT_EQ(gety(), 44);
  EXPECT_EQ(ts.font, kTriplexFont);
  EXPECT_EQ(ts.horiz, kRightText);
  EXPECT_EQ(ts.vert, kBottomText);
  EXPECT_EQ(textwidth("Sample"), width_before);

  // A caller's own character size survives the operations that draw no
  // label; the labelled ones put the shell's current scale back.
  setusercharsize(2, 1, 2, 1);
  const int own_width = textwidth("Sample");
  ASSERT_NE(own_width, width_before);
  b.press();
  b.release();
  b.track_drag(10, 10);
  correct_box.show_text("CORRECT!", kRed, 1);
  correct_box.paint_over(kLightBlue);
  EXPECT_EQ(textwidth("Sample"), own_width);
  b.display(5, 9, 1, 15, 8);
  EXPECT_EQ(textwidth("Sample"), width_before);
}

TEST(Button, LabelPosition) {
  // pos 0 starts the label 5 pixels from the left edge; pos 1 centres it one
  // pixel right of the middle.
  fresh_screen();
  Button left_b(SCREEN, 100, 100, 200, 27, "Label", 8, 7, 0);
  left_b.display(5, 9, 0, 15, 8);
  int first = -1;
  for (int x = 100; x < 300 && first < 0; ++x)
    for (int y = 105; y < 122; ++y)
      if (px(x, y) == 0 && x > 106) { first = x; break; }
  EXPECT_GE(first, 105);
  EXPECT_LE(first, 110);
}

}  // namespace
