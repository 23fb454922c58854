// The framebuffer, the graphics state and the raster primitives: lines with
// styles and thickness, rectangles, bars, polygons, ellipse arcs and slices,
// and the scanline flood fill.  Stroked text lives in text.cpp.
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace gfx {

namespace {

uint8_t FB[SCREEN_W * SCREEN_H];
bool DIRTY = false;

viewporttype VP = {0, 0, SCREEN_W - 1, SCREEN_H - 1, 1};
// The rectangle pixels may be written to, in screen coordinates: the viewport
// when clipping is on, else the whole screen.
int CLIP_L = 0, CLIP_T = 0, CLIP_R = SCREEN_W - 1, CLIP_B = SCREEN_H - 1;
int CP_X = 0, CP_Y = 0;
int COLOR = WHITE;
fillsettingstype FILL = {SOLID_FILL, WHITE};
linesettingstype LINE = {SOLID_LINE, 0xFFFF, NORM_WIDTH};

// 8 x 8 fill patterns, one byte a row, most significant bit leftmost.  A set
// bit takes the fill colour, a clear one the background colour 0.
const uint8_t PATTERNS[USER_FILL + 1][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EMPTY_FILL
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SOLID_FILL
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // LINE_FILL: horizontal bands
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LTSLASH_FILL: thin ///
    {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81},  // SLASH_FILL: thick ///
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // BKSLASH_FILL: thick backslashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // LTBKSLASH_FILL: thin backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HATCH_FILL: square grid
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XHATCH_FILL: diagonal grid
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // INTERLEAVE_FILL
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // WIDE_DOT_FILL
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CLOSE_DOT_FILL
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // USER_FILL: no user pattern is set, solid
};

unsigned style_pattern(int style, unsigned user) {
  switch (style) {
    case DOTTED_LINE: return 0xCCCC;   // 2 on, 2 off
    case CENTER_LINE: return 0xFF18;   // long dash, gap, dot, gap
    case DASHED_LINE: return 0xF8F8;   // 5 on, 3 off
    case USERBIT_LINE: return user & 0xFFFF;
    default: return 0xFFFF;
  }
}

void update_clip() {
  if (VP.clip) {
    CLIP_L = VP.left; CLIP_T = VP.top; CLIP_R = VP.right; CLIP_B = VP.bottom;
  } else {
    CLIP_L = 0; CLIP_T = 0; CLIP_R = SCREEN_W - 1; CLIP_B = SCREEN_H - 1;
  }
}

// ---- pixels, all in screen coordinates ------------------------------------

inline void plot_abs(int x, int y, int c) {
  if (x < CLIP_L || x > CLIP_R || y < CLIP_T || y > CLIP_B) return;
  uint8_t& p = FB[y * SCREEN_W + x];
  if (p != c) {
    p = static_cast<uint8_t>(c);
    DIRTY = true;
  }
}

inline int fill_colour_at(int x, int y) {
  return (PATTERNS[FILL.pattern][y & 7] & (0x80 >> (x & 7))) ? FILL.color : BLACK;
}

// A horizontal run in the fill style, clipped.
void fill_span(int x1, int x2, int y) {
  if (y < CLIP_T || y > CLIP_B) return;
  x1 = std::max(x1, CLIP_L);
  x2 = std::min(x2, CLIP_R);
  for (int x = x1; x <= x2; ++x) plot_abs(x, y, fill_colour_at(x, y));
}

// One pixel of a stroke of the given thickness.  Thick strokes widen across
// the major axis of the line (vertically for flat lines, horizontally for
// steep ones).
inline void stroke_pixel(int x, int y, int thick, bool x_major, int c) {
  plot_abs(x, y, c);
  if (thick == THICK_WIDTH) {
    if (x_major) {
      plot_abs(x, y - 1, c);
      plot_abs(x, y + 1, c);
    } else {
      plot_abs(x - 1, y, c);
      plot_abs(x + 1, y, c);
    }
  }
}

// Bresenham line in screen coordinates; the pattern runs along the line from
// its first pixel, most significant bit first.
void raster_line(int x1, int y1, int x2, int y2, unsigned pattern, int thick, int c) {
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  bool x_major = dx >= dy;
  int err = dx - dy;
  for (unsigned i = 0;; ++i) {
    if (pattern & (0x8000u >> (i & 15))) stroke_pixel(x1, y1, thick, x_major, c);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 > -dy) { err -= dy; x1 += sx; }
    if (e2 < dx) { err += dx; y1 += sy; }
  }
}

// A line in viewport coordinates with the current colour and line settings.
void styled_line(int x1, int y1, int x2, int y2) {
  raster_line(x1 + VP.left, y1 + VP.top, x2 + VP.left, y2 + VP.top,
              style_pattern(LINE.linestyle, LINE.upattern), LINE.thickness, COLOR);
}

// Arc pixels: a thick arc gets a 3 x 3 dot at every point of the curve.
inline void arc_pixel(int x, int y) {
  if (LINE.thickness == THICK_WIDTH) {
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i) plot_abs(x + i, y + j, COLOR);
  } else {
    plot_abs(x, y, COLOR);
  }
}

// ---- angles and ellipses ---------------------------------------------------

// An angular range in degrees, counter-clockwise from 3 o'clock.
struct Sweep {
  double start = 0, span = 360;
  bool full = true;
};

Sweep make_sweep(int stangle, int endangle) {
  Sweep s;
  if (endangle - stangle >= 360 || stangle - endangle >= 360) return s;
  int st = ((stangle % 360) + 360) % 360;
  int en = ((endangle % 360) + 360) % 360;
  if (en < st) en += 360;
  if (en == st) {
    s.full = stangle != endangle;   // 0 .. 360 is whole; 90 .. 90 is nothing
    s.start = st;
    s.span = s.full ? 360 : 0;
    return s;
  }
  s.full = false;
  s.start = st;
  s.span = en - st;
  return s;
}

// Whether the point (dx, dy) from the centre (dy downward) lies in the sweep.
// The angle is the ellipse's parametric angle, so a sweep divides an
// aspect-corrected circle as it looks on the screen.
bool in_sweep(const Sweep& s, int dx, int dy, int rx, int ry) {
  if (s.full) return true;
  if (s.span <= 0) return false;
  if (dx == 0 && dy == 0) return true;
  double a = std::atan2(-static_cast<double>(dy) / std::max(ry, 1),
                        static_cast<double>(dx) / std::max(rx, 1)) * 180.0 / M_PI;
  double rel = std::fmod(a - s.start + 720.0, 360.0);
  return rel <= s.span + 1e-9;
}

// The end point of an arc at the given angle, offset from the centre.
void arc_point(double angle, int rx, int ry, int* dx, int* dy) {
  double r = angle * M_PI / 180.0;
  *dx = static_cast<int>(std::lround(rx * std::cos(r)));
  *dy = static_cast<int>(-std::lround(ry * std::sin(r)));
}

// Calls f(dx, dy) for the boundary points of the ellipse (midpoint algorithm),
// each quadrant point mirrored into the four quadrants.
template <class F>
void ellipse_boundary(int rx, int ry, F f) {
  if (rx <= 0 || ry <= 0) {
    for (int x = -rx; x <= rx; ++x) f(x, 0);
    for (int y = -ry; y <= ry; ++y) f(0, y);
    return;
  }
  auto emit = [&](long x, long y) {
    int ix = static_cast<int>(x), iy = static_cast<int>(y);
    f(ix, iy);
    f(-ix, iy);
    f(ix, -iy);
    f(-ix, -iy);
  };
  const double rx2 = double(rx) * rx, ry2 = double(ry) * ry;
  long x = 0, y = ry;
  double px = 0, py = 2 * rx2 * y;
  double p = ry2 - rx2 * ry + 0.25 * rx2;
  while (px < py) {
    emit(x, y);
    ++x;
    px += 2 * ry2;
    if (p < 0) {
      p += ry2 + px;
    } else {
      --y;
      py -= 2 * rx2;
      p += ry2 + px - py;
    }
  }
  p = ry2 * (x + 0.5) * (x + 0.5) + rx2 * double(y - 1) * (y - 1) - rx2 * ry2;
  while (y >= 0) {
    emit(x, y);
    --y;
    py -= 2 * rx2;
    if (p > 0) {
      p += rx2 - py;
    } else {
      ++x;
      px += 2 * ry2;
      p += rx2 - py + px;
    }
  }
}

// Outline of an ellipse arc in viewport coordinates.
void draw_arc(int cx, int cy, const Sweep& s, int rx, int ry) {
  int ax = cx + VP.left, ay = cy + VP.top;
  ellipse_boundary(rx, ry, [&](int dx, int dy) {
    if (in_sweep(s, dx, dy, rx, ry)) arc_pixel(ax + dx, ay + dy);
  });
}

// The inside of an ellipse slice in the fill style.
void fill_slice(int cx, int cy, const Sweep& s, int rx, int ry) {
  int ax = cx + VP.left, ay = cy + VP.top;
  const double rx2 = double(rx) * rx, ry2 = double(ry) * ry;
  for (int dy = -ry; dy <= ry; ++dy) {
    int y = ay + dy;
    if (y < CLIP_T || y > CLIP_B) continue;
    int dx_from = std::max(-rx, CLIP_L - ax), dx_to = std::min(rx, CLIP_R - ax);
    for (int dx = dx_from; dx <= dx_to; ++dx) {
      if (dx * dx * ry2 + dy * dy * rx2 > rx2 * ry2) continue;
      if (in_sweep(s, dx, dy, rx, ry)) plot_abs(ax + dx, y, fill_colour_at(ax + dx, y));
    }
  }
}

// Filled slice with its outline: arc and, unless whole, the two radii.
void slice(int x, int y, int stangle, int endangle, int rx, int ry) {
  Sweep s = make_sweep(stangle, endangle);
  rx = std::abs(rx);
  ry = std::abs(ry);
  fill_slice(x, y, s, rx, ry);
  draw_arc(x, y, s, rx, ry);
  if (!s.full) {
    int dx, dy;
    unsigned solid = 0xFFFF;
    arc_point(s.start, rx, ry, &dx, &dy);
    raster_line(x + VP.left, y + VP.top, x + VP.left + dx, y + VP.top + dy, solid, LINE.thickness, COLOR);
    arc_point(s.start + s.span, rx, ry, &dx, &dy);
    raster_line(x + VP.left, y + VP.top, x + VP.left + dx, y + VP.top + dy, solid, LINE.thickness, COLOR);
  }
}

// The classic aspect correction of the 640 x 350 screen: a circle's vertical
// radius is 35/48 of its horizontal one, so that it looks round.
int aspect_y(int radius) { return (std::abs(radius) * 35 + 24) / 48; }

// Scanline fill of a closed polygon (even-odd rule, pixel centres inside).
void fill_polygon(int n, const int* pts) {
  if (n < 3) return;
  int ymin = pts[1], ymax = pts[1];
  for (int i = 1; i < n; ++i) {
    ymin = std::min(ymin, pts[2 * i + 1]);
    ymax = std::max(ymax, pts[2 * i + 1]);
  }
  ymin = std::max(ymin, CLIP_T - VP.top);
  ymax = std::min(ymax, CLIP_B - VP.top);
  std::vector<double> xs;
  for (int y = ymin; y <= ymax; ++y) {
    xs.clear();
    for (int i = 0; i < n; ++i) {
      int j = (i + 1) % n;
      int x0 = pts[2 * i], y0 = pts[2 * i + 1], x1 = pts[2 * j], y1 = pts[2 * j + 1];
      if (y0 == y1) continue;
      if (y < std::min(y0, y1) || y >= std::max(y0, y1)) continue;
      xs.push_back(x0 + double(y - y0) * (x1 - x0) / (y1 - y0));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      int xa = static_cast<int>(std::ceil(xs[k] - 1e-9));
      int xb = static_cast<int>(std::floor(xs[k + 1] + 1e-9));
      if (xa <= xb) fill_span(xa + VP.left, xb + VP.left, y + VP.top);
    }
  }
}

}  // namespace

// ---- set-up ------------------------------------------------------------------

void initgraph(int* driver, int* mode, const char*) {
  if (driver) *driver = EGA;
  if (mode) *mode = EGAHI;
  VP = {0, 0, SCREEN_W - 1, SCREEN_H - 1, 1};
  update_clip();
  COLOR = WHITE;
  FILL = {SOLID_FILL, WHITE};
  LINE = {SOLID_LINE, 0xFFFF, NORM_WIDTH};
  setusercharsize(1, 1, 1, 1);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  cleardevice();
}

int getmaxx() { return SCREEN_W - 1; }
int getmaxy() { return SCREEN_H - 1; }

void setviewport(int left, int top, int right, int bottom, int clip) {
  if (left < 0 || top < 0 || right >= SCREEN_W || bottom >= SCREEN_H || left > right || top > bottom)
    return;   // an invalid viewport is refused, as by the classic library
  VP = {left, top, right, bottom, clip ? 1 : 0};
  update_clip();
  CP_X = CP_Y = 0;
}

void getviewsettings(viewporttype* vp) {
  if (vp) *vp = VP;
}

void clearviewport() {
  for (int y = VP.top; y <= VP.bottom; ++y)
    for (int x = VP.left; x <= VP.right; ++x) {
      uint8_t& p = FB[y * SCREEN_W + x];
      if (p) {
        p = 0;
        DIRTY = true;
      }
    }
  CP_X = CP_Y = 0;
}

void cleardevice() {
  std::memset(FB, 0, sizeof FB);
  DIRTY = true;
  CP_X = CP_Y = 0;
}

// ---- state -------------------------------------------------------------------

void setcolor(int color) { COLOR = color & 15; }
int getcolor() { return COLOR; }

void setfillstyle(int pattern, int color) {
  if (pattern < EMPTY_FILL || pattern > USER_FILL) return;
  FILL = {pattern, color & 15};
}

void getfillsettings(fillsettingstype* fs) {
  if (fs) *fs = FILL;
}

void setlinestyle(int style, unsigned pattern, int thickness) {
  if (style < SOLID_LINE || style > USERBIT_LINE) return;
  LINE = {style, pattern & 0xFFFF, thickness == THICK_WIDTH ? THICK_WIDTH : NORM_WIDTH};
}

void getlinesettings(linesettingstype* ls) {
  if (ls) *ls = LINE;
}

void moveto(int x, int y) {
  CP_X = x;
  CP_Y = y;
}

void moverel(int dx, int dy) {
  CP_X += dx;
  CP_Y += dy;
}

int getx() { return CP_X; }
int gety() { return CP_Y; }

// ---- drawing -------------------------------------------------------------------

void putpixel(int x, int y, int color) { plot_abs(x + VP.left, y + VP.top, color & 15); }

int getpixel(int x, int y) {
  x += VP.left;
  y += VP.top;
  if (x < 0 || x >= SCREEN_W || y < 0 || y >= SCREEN_H) return 0;
  return FB[y * SCREEN_W + x];
}

void line(int x1, int y1, int x2, int y2) { styled_line(x1, y1, x2, y2); }

void lineto(int x, int y) {
  styled_line(CP_X, CP_Y, x, y);
  moveto(x, y);
}

void linerel(int dx, int dy) { lineto(CP_X + dx, CP_Y + dy); }

void rectangle(int left, int top, int right, int bottom) {
  styled_line(left, top, right, top);
  styled_line(right, top, right, bottom);
  styled_line(right, bottom, left, bottom);
  styled_line(left, bottom, left, top);
}

void bar(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  for (int y = top; y <= bottom; ++y) fill_span(left + VP.left, right + VP.left, y + VP.top);
}

void circle(int x, int y, int radius) {
  draw_arc(x, y, Sweep{}, std::abs(radius), aspect_y(radius));
}

void arc(int x, int y, int stangle, int endangle, int radius) {
  draw_arc(x, y, make_sweep(stangle, endangle), std::abs(radius), aspect_y(radius));
}

void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  draw_arc(x, y, make_sweep(stangle, endangle), std::abs(xradius), std::abs(yradius));
}

void fillellipse(int x, int y, int xradius, int yradius) { slice(x, y, 0, 360, xradius, yradius); }

void pieslice(int x, int y, int stangle, int endangle, int radius) {
  slice(x, y, stangle, endangle, radius, aspect_y(radius));
}

void sector(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  slice(x, y, stangle, endangle, xradius, yradius);
}

void drawpoly(int numpoints, const int* polypoints) {
  for (int i = 0; i + 1 < numpoints; ++i)
    styled_line(polypoints[2 * i], polypoints[2 * i + 1], polypoints[2 * i + 2], polypoints[2 * i + 3]);
}

void fillpoly(int numpoints, const int* polypoints) {
  if (numpoints < 2) return;
  fill_polygon(numpoints, polypoints);
  drawpoly(numpoints, polypoints);
  int last = 2 * (numpoints - 1);
  styled_line(polypoints[last], polypoints[last + 1], polypoints[0], polypoints[1]);
}

// Scanline flood fill with an explicit stack.  Every pixel reached is marked,
// so a patterned fill (whose pixels need not differ from what was there) still
// ends, and the border test always sees the picture as it was before the fill.
void floodfill(int x, int y, int border) {
  // seen[i] == mark: reached by this fill.  A new mark per call saves
  // clearing the whole map every time.
  static std::vector<uint16_t> seen(SCREEN_W * SCREEN_H);
  static uint16_t mark = 0;
  border &= 15;
  x += VP.left;
  y += VP.top;
  if (x < CLIP_L || x > CLIP_R || y < CLIP_T || y > CLIP_B) return;
  if (++mark == 0) {
    std::fill(seen.begin(), seen.end(), 0);
    mark = 1;
  }
  auto open = [&](int px, int py) {
    int i = py * SCREEN_W + px;
    return seen[i] != mark && FB[i] != border;
  };
  if (!open(x, y)) return;
  std::vector<std::pair<int, int>> stack;
  stack.emplace_back(x, y);
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    if (!open(sx, sy)) continue;
    int xl = sx, xr = sx;
    while (xl > CLIP_L && open(xl - 1, sy)) --xl;
    while (xr < CLIP_R && open(xr + 1, sy)) ++xr;
    for (int px = xl; px <= xr; ++px) seen[sy * SCREEN_W + px] = mark;
    fill_span(xl, xr, sy);
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < CLIP_T || ny > CLIP_B) continue;
      for (int px = xl; px <= xr; ++px) {
        if (!open(px, ny)) continue;
        stack.emplace_back(px, ny);
        while (px < xr && open(px + 1, ny)) ++px;
      }
    }
  }
}

// ---- backend access --------------------------------------------------------------


const uint8_t* framebuffer() { return FB; }

uint8_t* framebuffer_mut() {
  DIRTY = true;
  return FB;
}

bool take_dirty() {
  bool d = DIRTY;
  DIRTY = false;
  return d;
}

const Rgb* palette() {
  static const Rgb EGA_PALETTE[16] = {
      {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
  };
  return EGA_PALETTE;
}

}  // namespace gfx
