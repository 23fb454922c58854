// Graphics layer: viewport and clipping, fills, flood fill, arcs, line styles,
// stroked text placement and the font metrics the screens are laid out for.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "platform/graphics.h"

using namespace gfx;

namespace {

int px(int x, int y) { return gfx::framebuffer()[y * kScreenWidth + x]; }

void fresh_screen() {
  int d = kEga, m = kEgaHigh;
  initgraph(&d, &m, "");
}

// Bounding box of the pixels of colour c.
struct Box { int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1; };
Box ink(int c) {
  Box b;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (px(x, y) == c) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

int count(int c, int x0 = 0, int y0 = 0, int x1 = kScreenWidth - 1, int y1 = kScreenHeight - 1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += px(x, y) == c;
  return n;
}

TEST(Graphics, ViewportOffsetsAndClips) {
  fresh_screen();
  gfx::take_dirty();
  EXPECT_FALSE(gfx::take_dirty());
  setviewport(100, 100, 199, 149, 1);
  putpixel(0, 0, kRed);
  EXPECT_TRUE(gfx::take_dirty());
  EXPECT_FALSE(gfx::take_dirty());
  EXPECT_EQ(px(100, 100), kRed);
  EXPECT_EQ(getpixel(0, 0), kRed);

  setcolor(kGreen);
  line(-50, 10, 300, 10);
  EXPECT_EQ(count(kGreen), 100);
  EXPECT_EQ(px(100, 110), kGreen);
  EXPECT_EQ(px(199, 110), kGreen);
  EXPECT_EQ(px(99, 110), kBlack);
  EXPECT_EQ(px(200, 110), kBlack);

  setfillstyle(kSolidFill, kCyan);
  bar(-20, -20, 500, 500);
  EXPECT_EQ(count(kCyan), 100 * 50);
  clearviewport();
  EXPECT_EQ(count(kBlack), kScreenWidth * kScreenHeight);

  setviewport(100, 100, 199, 149, 0);     // offsets still apply, clipping does not
  putpixel(150, 0, kYellow);
  EXPECT_EQ(px(250, 100), kYellow);
}

TEST(Graphics, BarFillsWithoutOutline) {
  fresh_screen();
  setcolor(kRed);
  setfillstyle(kSolidFill, kGreen);
  bar(30, 20, 10, 40);   // corners in either order
  EXPECT_EQ(count(kGreen), 21 * 21);
  EXPECT_EQ(count(kRed), 0);
  setfillstyle(kEmptyFill, kGreen);
  bar(15, 25, 20, 30);
  EXPECT_EQ(count(kGreen), 21 * 21 - 36);
}

TEST(Graphics, FillpolyOutlinesInDrawingColour) {
  fresh_screen();
  setcolor(kRed);
  setfillstyle(kSolidFill, kGreen);
  const int tri[] = {100, 200, 200, 200, 150, 100};   // not closed: fillpoly closes it
  fillpoly(3, tri);
  EXPECT_EQ(px(150, 180), kGreen);
  EXPECT_EQ(px(150, 200), kRed);    // bottom edge
  EXPECT_EQ(px(150, 100), kRed);    // apex
  EXPECT_EQ(px(125, 150), kRed);    // left edge, drawn by the closing line
  EXPECT_EQ(px(150, 99), kBlack);
  Box b = ink(kGreen);
  EXPECT_GT(b.left, 100);
  EXPECT_LT(b.bottom, 200);
}

TEST(Graphics, FloodfillStopsAtBorderAroundHoles) {
  fresh_screen();
  setcolor(kWhite);
  rectangle(0, 0, 639, 349);
  // Thin walls with alternate gaps make a serpentine path through the whole
  // screen; small closed squares are holes the fill must leave alone.
  for (int x = 8; x < 632; x += 8) {
    if ((x / 8) % 2) line(x, 0, x, 340);
    else line(x, 9, x, 349);
  }
  for (int x = 2; x < 630; x += 16) rectangle(x + 1, 100, x + 4, 103);
  setfillstyle(kSolidFill, kBlue);
  floodfill(3, 200, kWhite);
  EXPECT_EQ(count(kBlack), count(kBlack, 0, 100, 639, 103));   // only the holes' insides stay black
  EXPECT_EQ(count(kBlack), 40 * 4);
  EXPECT_EQ(px(636, 300), kBlue);                             // the far end of the path

  // A patterned fill whose clear bits match what is already there still ends
  // and leaves its pattern; filling up to its own colour (as the windows do) works.
  fresh_screen();
  setcolor(kYellow);
  rectangle(10, 10, 209, 109);
  setfillstyle(kCloseDotFill, kMagenta);
  floodfill(100, 50, kYellow);
  int dots = count(kMagenta);
  EXPECT_GT(dots, 198 * 98 / 10);
  EXPECT_LT(dots, 198 * 98 / 6);
  setcolor(kLightGray);
  rectangle(300, 10, 400, 60);
  setfillstyle(kSolidFill, kLightGray);
  floodfill(350, 30, kLightGray);
  EXPECT_EQ(count(kLightGray), 101 * 51);
}

TEST(Graphics, PiesliceAnglesRunCounterClockwiseFromThreeOClock) {
  fresh_screen();
  struct Case { int start, end; int filled_dx, filled_dy, empty_dx, empty_dy; } cases[] = {
      {0, 90, 20, -10, -20, -10},     // upper right, not upper left
      {90, 180, -20, -10, 20, -10},   // upper left, not upper right
      {180, 270, -20, 10, 20, 10},    // lower left
      {315, 45, 30, 10, 0, 30},       // across 3 o'clock
  };
  for (const auto& c : cases) {
    cleardevice();
    setcolor(kWhite);
    setfillstyle(kSolidFill, kGreen);
    pieslice(320, 175, c.start, c.end, 48);
    EXPECT_EQ(px(320 + c.filled_dx, 175 + c.filled_dy), kGreen) << c.start << ".." << c.end;
    EXPECT_EQ(px(320 + c.empty_dx, 175 + c.empty_dy), kBlack) << c.start << ".." << c.end;
  }
  // The vertical radius is 35/48 of the horizontal one.
  cleardevice();
  circle(320, 175, 48);
  Box b = ink(kWhite);
  EXPECT_EQ(b.left, 272);
  EXPECT_EQ(b.right, 368);
  EXPECT_EQ(b.top, 140);
  EXPECT_EQ(b.bottom, 210);
}

// Whether the point (dx, dy) from the centre (dy downward) is in the angles
// from `start` to `span` degrees on, the boundary rays included: its angle is
// the ellipse's parametric angle, counter-clockwise from 3 o'clock.
bool in_angles(int dx, int dy, int rx, int ry, int start, int span) {
  if (span >= 360 || (dx == 0 && dy == 0)) return true;
  const double angle = std::atan2(-double(dy) / std::max(ry, 1), double(dx) / std::max(rx, 1)) * 180 / M_PI;
  return std::fmod(angle - start + 720, 360) <= span + 1e-9;
}

// The inside of a sector: the pixels within the ellipse and in its angles.
bool in_sector(int dx, int dy, int rx, int ry, int start, int span) {
  return double(dx) * dx * ry * ry + double(dy) * dy * rx * rx <= double(rx) * rx * ry * ry &&
         in_angles(dx, dy, rx, ry, start, span);
}

TEST(Graphics, SectorsFillWhatTheirAnglesAndRadiiSay) {
  struct Radii { int rx, ry; };
  struct Place { int cx, cy; ViewportSettings vp; };
  const Radii small[] = {{1, 1}, {2, 1}, {5, 4}, {17, 12}, {48, 35}, {40, 40}, {20, 50}};
  const int starts[] = {0, 1, 44, 45, 89, 90, 135, 180, 181, 270, 315, 359};
  const int spans[] = {1, 2, 45, 89, 90, 135, 180, 181, 270, 359, 360};
  // In the middle of the screen, and cut by a viewport's edges.
  const Place places[] = {{320, 175, {0, 0, 639, 349, 1}}, {10, 30, {200, 100, 300, 160, 1}}};
  struct Case { int start, span; Radii r; Place at; int pattern; };
  std::vector<Case> cases;
  for (int start : starts)
    for (int span : spans)
      for (const Radii& r : small) cases.push_back({start, span, r, places[0], kSolidFill});
  for (int start : {0, 45, 90, 181, 300})
    for (int span : {1, 90, 180, 270, 360}) {
      cases.push_back({start, span, {120, 88}, places[0], kSolidFill});
      cases.push_back({start, span, {48, 35}, places[1], kSolidFill});
      cases.push_back({start, span, {48, 35}, places[0], kHatchFill});
    }
  std::vector<uint8_t> pattern(kScreenWidth * kScreenHeight);   // the hatch fill where the sector is
  fresh_screen();
  setfillstyle(kHatchFill, kGreen);
  bar(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  std::copy_n(gfx::framebuffer(), pattern.size(), pattern.begin());

  for (const Case& c : cases) {
    fresh_screen();
    const ViewportSettings& vp = c.at.vp;
    setviewport(vp.left, vp.top, vp.right, vp.bottom, vp.clip);
    setcolor(kWhite);
    setfillstyle(c.pattern, kGreen);
    sector(c.at.cx, c.at.cy, c.start, c.start + c.span, c.r.rx, c.r.ry);
    // Every pixel but the outline's (white) is the fill's or untouched.
    int wrong = 0;
    std::string first;
    const int ax = vp.left + c.at.cx, ay = vp.top + c.at.cy;
    const int left = std::max(0, ax - c.r.rx - 2), right = std::min(kScreenWidth - 1, ax + c.r.rx + 2);
    const int top = std::max(0, ay - c.r.ry - 2), bottom = std::min(kScreenHeight - 1, ay + c.r.ry + 2);
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) {
        if (px(x, y) == kWhite) continue;
        const bool visible = x >= vp.left && x <= vp.right && y >= vp.top && y <= vp.bottom;
        const bool inside = visible && in_sector(x - ax, y - ay, c.r.rx, c.r.ry, c.start, c.span);
        const int want = !inside ? int(kBlack) : c.pattern == kSolidFill ? int(kGreen) : pattern[y * kScreenWidth + x];
        if (px(x, y) != want && !wrong++)
          first = "(" + std::to_string(x - ax) + ", " + std::to_string(y - ay) + ") is " + std::to_string(px(x, y));
      }
    EXPECT_EQ(wrong, 0) << "sector from " << c.start << " over " << c.span << " degrees, radii " << c.r.rx << " x "
                        << c.r.ry << " at (" << ax << ", " << ay << "), pattern " << c.pattern << ": first " << first;
    if (c.pattern != kSolidFill) continue;

    // The arc of the same angles: the points of the whole ellipse's outline
    // that lie in them.
    auto white_pixels = [&] {
      std::vector<int> at;
      for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
          if (px(x, y) == kWhite) at.push_back(y * kScreenWidth + x);
      return at;
    };
    cleardevice();
    setcolor(kWhite);
    ellipse(c.at.cx, c.at.cy, 0, 360, c.r.rx, c.r.ry);
    std::vector<int> want_arc;
    for (int i : white_pixels())
      if (in_angles(i % kScreenWidth - ax, i / kScreenWidth - ay, c.r.rx, c.r.ry, c.start, c.span)) want_arc.push_back(i);
    cleardevice();
    ellipse(c.at.cx, c.at.cy, c.start, c.start + c.span, c.r.rx, c.r.ry);
    const std::vector<int> arc = white_pixels();
    EXPECT_EQ(arc, want_arc) << "arc from " << c.start << " over " << c.span << " degrees, radii " << c.r.rx << " x "
                             << c.r.ry << " at (" << ax << ", " << ay << ")";
  }
}

TEST(Graphics, DottedAndThickLines) {
  fresh_screen();
  setcolor(kWhite);
  setlinestyle(kDottedLine, 0, kNormalWidth);
  line(0, 10, 39, 10);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(px(x, 10), (x % 4 < 2) ? kWhite : kBlack) << x;
  rectangle(100, 100, 139, 120);   // rectangles use the line style
  EXPECT_EQ(px(102, 100), kBlack);
  EXPECT_EQ(px(104, 100), kWhite);

  cleardevice();
  setlinestyle(kSolidLine, 0, kThickWidth);
  line(10, 50, 100, 60);           // flat: widened vertically
  for (int x = 10; x <= 100; x += 10) {
    int lit = 0;
    for (int y = 40; y <= 70; ++y) lit += px(x, y) == kWhite;
    EXPECT_EQ(lit, 3) << x;
  }
  line(200, 10, 205, 100);         // steep: widened horizontally
  for (int y = 10; y <= 100; y += 10) {
    int lit = 0;
    for (int x = 190; x <= 215; ++x) lit += px(x, y) == kWhite;
    EXPECT_EQ(lit, 3) << y;
  }
}

TEST(show_text, OuttextMovesOnlyForLeftJustifiedHorizontalText) {
  struct Case { int dir, horiz; bool moves; } cases[] = {
      {kHorizontal, kLeftText, true},   {kHorizontal, kCenterText, false},
      {kHorizontal, kRightText, false}, {kVertical, kLeftText, false},
  };
  for (int font : {kSansSerifFont, kTriplexFont, kDefaultFont})
    for (const auto& c : cases) {
      fresh_screen();
      settextstyle(font, c.dir, font == kDefaultFont ? 1 : kUserCharSize);
      setusercharsize(4, 5, 3, 5);
      settextjustify(c.horiz, kBottomText);
      moveto(100, 100);
      int w = textwidth("Seven");
      EXPECT_GT(w, 0);
      outtext("Seven");
      EXPECT_EQ(getx(), c.moves ? 100 + w : 100) << font << " " << c.dir << " " << c.horiz;
      EXPECT_EQ(gety(), 100);
      outtextxy(300, 200, "Seven");
      EXPECT_EQ(getx(), c.moves ? 100 + w : 100);
    }
}

// Justification places the text around the reference point; glyphs are
// upright and not mirrored (the foot of an L is at its bottom, to the right).
TEST(show_text, JustificationAndUprightGlyphs) {
  fresh_screen();
  settextstyle(kSansSerifFont, kHorizontal, 4);
  setcolor(kWhite);
  settextjustify(kLeftText, kBottomText);
  outtextxy(100, 100, "L");
  Box b = ink(kWhite);
  EXPECT_LE(b.bottom, 101);
  EXPECT_GE(b.bottom, 99);
  EXPECT_GE(b.left, 100);
  int bottom_row = count(kWhite, 0, b.bottom, 639, b.bottom);
  int top_row = count(kWhite, 0, b.top, 639, b.top);
  EXPECT_GT(bottom_row, 3 * top_row);
  EXPECT_EQ(px(b.left, b.top), kWhite);

  struct Case { int h, v; } cases[] = {{kCenterText, kCenterText}, {kRightText, kTopText}};
  for (const auto& c : cases) {
    cleardevice();
    settextjustify(c.h, c.v);
    outtextxy(320, 175, "HH");
    Box t = ink(kWhite);
    int w = textwidth("HH");
    if (c.h == kCenterText) {
      EXPECT_NEAR((t.left + t.right) / 2.0, 320, 2);
    }
    if (c.h == kRightText) {
      EXPECT_NEAR(t.right, 320, 4);
    }
    EXPECT_LE(t.right - t.left, w);
    if (c.v == kCenterText) {
      EXPECT_NEAR((t.top + t.bottom) / 2.0, 175, 1.5);
    }
    if (c.v == kTopText) {
      EXPECT_NEAR(t.top, 175, 1);
    }
  }
}

// The layouts of the menus, keypad, mode switch, title and text windows.
TEST(show_text, FontMetricsFitTheScreens) {
  struct Case {
    int font, mx, dx, my, dy;
    const char* text;
    int max_width, max_height;   // max_height 0: not limited
  } cases[] = {
      // Menu items: labels inside the button face with a margin.
      {kSansSerifFont, 5, 9, 5, 11, "Multiplying Simple Decimals", 232 - 8, 21},
      {kSansSerifFont, 5, 9, 5, 11, "Multiplying Larger Decimals", 232 - 8, 21},
      {kSansSerifFont, 5, 9, 5, 11, "1-Digit Multiplication", 192 - 8, 21},
      {kSansSerifFont, 5, 9, 5, 11, "Multiplication Tables", 192 - 8, 21},
      {kSansSerifFont, 5, 9, 5, 11, "DECIMALS & PERCENTS", 330 - 8, 21},
      // Keypad keys.
      {kSansSerifFont, 5, 8, 5, 10, "Enter", 42 - 4, 23},
      {kSansSerifFont, 5, 8, 5, 10, "Quit", 42 - 4, 23},
      {kSansSerifFont, 5, 11, 5, 13, "Space", 42 - 4, 23},
      // Mode switch: each half of a 340-pixel button.
      {kSansSerifFont, 5, 10, 4, 10, "Final Answer Only", 160, 0},
      {kSansSerifFont, 5, 10, 4, 10, "Step by Step", 160 - 17, 0},
      // Keyboard hints under the menus.
      {kSansSerifFont, 2, 5, 32, 100, "Use TAB or the SPACEBAR to highlight a topic and press ENTER.", 640, 0},
      {kSansSerifFont, 2, 5, 32, 100,
       "Press A or S to switch between Final Answer Only and Step by Step modes.", 640, 0},
      {kTriplexFont, 5, 3, 5, 4, "Numbrook", 640, 0},
  };
  for (const auto& c : cases) {
    settextstyle(c.font, kHorizontal, kUserCharSize);
    setusercharsize(c.mx, c.dx, c.my, c.dy);
    EXPECT_LE(textwidth(c.text), c.max_width) << c.text;
    EXPECT_GT(textwidth(c.text), c.max_width / 3) << c.text;
    if (c.max_height) {
      EXPECT_LE(textheight(c.text), c.max_height) << c.text;
    }
  }

  // Title: capital height 25 to 35 pixels, between the top of the screen and
  // the first menu button.
  fresh_screen();
  settextstyle(kTriplexFont, kHorizontal, kUserCharSize);
  setusercharsize(5, 3, 5, 4);
  settextjustify(kCenterText, kBottomText);
  outtextxy(320, 45, "Numbrook");
  Box title = ink(kWhite);
  EXPECT_GE(title.bottom - title.top, 25);
  EXPECT_LE(title.bottom - title.top, 35);
  EXPECT_GT(title.top, 0);

  // Text windows: line pitch textheight("X") + extra; the dialog strip shows
  // five lines (a question, three choices and the prompt), the small prompt
  // window two; the pitch clears descenders.
  struct Win { int fx, fy, extra, height, lines; } wins[] = {{5, 10, 0, 69, 5}, {45, 100, 2, 41, 2}};
  for (const auto& w : wins) {
    settextstyle(kTriplexFont, kHorizontal, kUserCharSize);
    setusercharsize(w.fx, w.fy, 3 * w.fx, 4 * w.fy);
    settextjustify(kLeftText, kBottomText);
    int pitch = textheight("X") + w.extra;
    EXPECT_GE((w.height - 13) / pitch, w.lines) << w.fx << "/" << w.fy;
    cleardevice();
    outtextxy(20, 100, "Hg");
    Box glyphs = ink(kWhite);
    EXPECT_GE(pitch, glyphs.bottom - glyphs.top) << w.fx << "/" << w.fy;
  }
}

struct Seen { int x, y, color, font, hjust, vjust; std::string text; };
std::vector<Seen> seen;

TEST(show_text, HookGetsAbsolutePositions) {
  fresh_screen();
  seen.clear();
  gfx::set_text_hook([](int x, int y, int color, int font, int hjust, int vjust, const char* text) {
    seen.push_back({x, y, color, font, hjust, vjust, text});
  });
  setviewport(100, 50, 400, 300, 1);
  setcolor(kYellow);
  settextstyle(kTriplexFont, kHorizontal, kUserCharSize);
  settextjustify(kRightText, kTopText);
  outtextxy(10, 20, "Right");
  settextjustify(kLeftText, kBottomText);
  moveto(30, 40);
  outtext("Left");
  outtext("On");
  gfx::set_text_hook(nullptr);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].x, 110);
  EXPECT_EQ(seen[0].y, 70);
  EXPECT_EQ(seen[0].color, kYellow);
  EXPECT_EQ(seen[0].font, kTriplexFont);
  EXPECT_EQ(seen[0].hjust, kRightText);
  EXPECT_EQ(seen[0].vjust, kTopText);
  EXPECT_EQ(seen[0].text, "Right");
  EXPECT_EQ(seen[1].x, 130);
  EXPECT_EQ(seen[1].y, 90);
  EXPECT_EQ(seen[2].x, 130 + textwidth("Left"));
  EXPECT_EQ(seen[2].text, "On");
}

}  // namespace

TEST(show_text, SansDigitsStandInEqualCells) {
  // Numbers line up in the exercises' digit columns: 18 pixels a digit at the
  // lesson size, about 16 at the smaller size of the division pictures.
  fresh_screen();
  settextstyle(kSansSerifFont, kHorizontal, kUserCharSize);
  setusercharsize(4, 5, 3, 5);
  EXPECT_EQ(textwidth("8"), 18);
  EXPECT_EQ(textwidth("1"), 18);
  EXPECT_EQ(textwidth("123"), 54);
  setusercharsize(3, 4, 2, 4);
  EXPECT_NEAR(textwidth("1"), 17, 1);
}

TEST(show_text, DigitsOfAWordKeepTheirOwnWidth) {
  // "1-Player", "10s": no gap after or between the digits, as after a
  // letter; numbers, also with a minus between them, keep their columns.
  fresh_screen();
  settextstyle(kSansSerifFont, kHorizontal, kUserCharSize);
  setusercharsize(5, 8, 5, 10);
  settextjustify(kLeftText, kBottomText);
  setcolor(kWhite);
  // The blank columns between the first stroke run and the next.
  auto first_gap = [](const char* text) {
    cleardevice();
    outtextxy(20, 100, text);
    auto column_lit = [](int x) {
      for (int y = 60; y <= 110; ++y)
        if (px(x, y) == kWhite) return true;
      return false;
    };
    int x = 0;
    while (x < kScreenWidth && !column_lit(x)) ++x;
    while (x < kScreenWidth && column_lit(x)) ++x;
    int gap = 0;
    while (x < kScreenWidth && !column_lit(x)) ++x, ++gap;
    return gap;
  };
  for (const char* word : {"1-Player", "2-Player", "1-Digit Addition", "2-digit Divisor", "10s"}) {
    EXPECT_LE(first_gap(word), 3) << word;
  }
  setusercharsize(4, 5, 3, 5);
  EXPECT_EQ(textwidth("10-20"), textwidth("10") + textwidth("-") + textwidth("20"));
  EXPECT_EQ(textwidth("10"), 36);
}

TEST(show_text, EveryGlyphKeepsWithinItsAdvance) {
  // No stroke reaches past a glyph's side bearings (the triplex J once had
  // an advance of 0 and ran into the next letter: "Juan").
  for (const gfx::fonts::StrokeFont* f : {&gfx::fonts::kTriplex, &gfx::fonts::kSans}) {
    for (int c = 0; c < gfx::fonts::kCharCount; ++c) {
      const gfx::fonts::Glyph& g = f->glyphs[c];
      for (int i = 0; i < g.count; ++i) {
        const int x = f->points[2 * (g.first + i)];
        if (x == gfx::fonts::kPenUp) continue;
        EXPECT_GE(x, g.left) << static_cast<char>(c + gfx::fonts::kFirstChar);
        EXPECT_LE(x, g.right) << static_cast<char>(c + gfx::fonts::kFirstChar);
      }
    }
  }
  fresh_screen();
  settextstyle(kTriplexFont, kHorizontal, kUserCharSize);
  setusercharsize(1, 1, 1, 1);
  EXPECT_GT(textwidth("J"), textwidth("I"));
  settextjustify(kLeftText, kBottomText);
  setcolor(kWhite);
  outtextxy(20, 100, "J");
  EXPECT_LT(ink(kWhite).right, 20 + textwidth("J"));
}
