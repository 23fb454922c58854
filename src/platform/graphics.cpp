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

// The picture (palette indices) and whether it changed since it was last
// shown, and the viewport: the screen's state, kept for the whole run.
uint8_t screen_pixels[kScreenWidth * kScreenHeight];
bool framebuffer_changed = false;
ViewportSettings viewport = {0, 0, kScreenWidth - 1, kScreenHeight - 1, 1};
// The rectangle pixels may be written to, in screen coordinates: the viewport
// when clipping is on, else the whole screen.
int clip_left = 0, clip_top = 0, clip_right = kScreenWidth - 1, clip_bottom = kScreenHeight - 1;
int current_x = 0, current_y = 0;
int current_color = kWhite;
FillSettings fill_settings = {kSolidFill, kWhite};
LineSettings line_settings = {kSolidLine, 0xFFFF, kNormalWidth};

// 8 x 8 fill patterns, one byte a row, most significant bit leftmost.  A set
// bit takes the fill colour, a clear one the background colour 0.
const uint8_t kFillPatternBits[kUserFill + 1][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // kEmptyFill
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // kSolidFill
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // kLineFill: horizontal bands
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // kLightSlashFill: thin ///
    {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81},  // kSlashFill: thick ///
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // kBackslashFill: thick backslashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // kLightBackslashFill: thin backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // kHatchFill: square grid
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // kCrossHatchFill: diagonal grid
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // kInterleaveFill
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // kWideDotFill
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // kCloseDotFill
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // kUserFill: no user pattern is set, solid
};

unsigned style_pattern(int style, unsigned user) {
  switch (style) {
    case kDottedLine: return 0xCCCC;   // 2 on, 2 off
    case kCenterLine: return 0xFF18;   // long dash, gap, dot, gap
    case kDashedLine: return 0xF8F8;   // 5 on, 3 off
    case kUserBitLine: return user & 0xFFFF;
    default: return 0xFFFF;
  }
}

void update_clip() {
  if (viewport.clip) {
    clip_left = viewport.left; clip_top = viewport.top; clip_right = viewport.right; clip_bottom = viewport.bottom;
  } else {
    clip_left = 0; clip_top = 0; clip_right = kScreenWidth - 1; clip_bottom = kScreenHeight - 1;
  }
}

// ---- pixels, all in screen coordinates ------------------------------------

inline void plot_screen_pixel(int x, int y, int c) {
  if (x < clip_left || x > clip_right || y < clip_top || y > clip_bottom) return;
  uint8_t& p = screen_pixels[y * kScreenWidth + x];
  if (p != c) {
    p = static_cast<uint8_t>(c);
    framebuffer_changed = true;
  }
}

inline int fill_colour_at(int x, int y) {
  return (kFillPatternBits[fill_settings.pattern][y & 7] & (0x80 >> (x & 7))) ? fill_settings.color : kBlack;
}

// A horizontal run in the fill style, clipped.  A row of the pattern that is
// all set or all clear (every row of the solid fill) is one colour, written at
// once; another repeats its eight colours along the row.
void fill_span(int x1, int x2, int y) {
  if (y < clip_top || y > clip_bottom) return;
  x1 = std::max(x1, clip_left);
  x2 = std::min(x2, clip_right);
  if (x1 > x2) return;
  uint8_t* row = screen_pixels + y * kScreenWidth;
  const unsigned bits = kFillPatternBits[fill_settings.pattern][y & 7];
  if (bits == 0x00 || bits == 0xFF) {
    const auto c = static_cast<uint8_t>(bits ? fill_settings.color : kBlack);
    if (!framebuffer_changed)
      framebuffer_changed = std::any_of(row + x1, row + x2 + 1, [c](uint8_t p) { return p != c; });
    std::memset(row + x1, c, static_cast<size_t>(x2 - x1 + 1));
    return;
  }
  uint8_t colours[8];
  for (int i = 0; i < 8; ++i) colours[i] = static_cast<uint8_t>(fill_colour_at(i, y));
  for (int x = x1; x <= x2; ++x) {
    const uint8_t c = colours[x & 7];
    if (row[x] != c) {
      row[x] = c;
      framebuffer_changed = true;
    }
  }
}

// One pixel of a stroke of the given thickness.  Thick strokes widen across
// the major axis of the line (vertically for flat lines, horizontally for
// steep ones).
inline void stroke_pixel(int x, int y, int thick, bool x_major, int c) {
  plot_screen_pixel(x, y, c);
  if (thick == kThickWidth) {
    if (x_major) {
      plot_screen_pixel(x, y - 1, c);
      plot_screen_pixel(x, y + 1, c);
    } else {
      plot_screen_pixel(x - 1, y, c);
      plot_screen_pixel(x + 1, y, c);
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
  raster_line(x1 + viewport.left, y1 + viewport.top, x2 + viewport.left, y2 + viewport.top,
              style_pattern(line_settings.linestyle, line_settings.upattern), line_settings.thickness, current_color);
}

// Arc pixels: a thick arc gets a 3 x 3 dot at every point of the curve.
inline void arc_pixel(int x, int y) {
  if (line_settings.thickness == kThickWidth) {
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i) plot_screen_pixel(x + i, y + j, current_color);
  } else {
    plot_screen_pixel(x, y, current_color);
  }
}

// ---- angles and ellipses ---------------------------------------------------

// An angular range in degrees, counter-clockwise from 3 o'clock, with the
// directions of its two boundary rays.
struct Sweep {
  double start = 0, span = 360;
  bool full = true;
  double start_cos = 1, start_sin = 0, end_cos = 1, end_sin = 0;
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
  s.start_cos = std::cos(st * M_PI / 180.0);
  s.start_sin = std::sin(st * M_PI / 180.0);
  s.end_cos = std::cos(en * M_PI / 180.0);
  s.end_sin = std::sin(en * M_PI / 180.0);
  return s;
}

// Whether the point (dx, dy) from the centre (dy downward), not the centre
// itself, lies in a sweep that is neither whole nor empty, by its angle: the
// ellipse's parametric angle, so a sweep divides an aspect-corrected circle
// as it looks on the screen.  A point on a boundary ray is in.
bool in_sweep_by_angle(const Sweep& s, int dx, int dy, int rx, int ry) {
  double a = std::atan2(-static_cast<double>(dy) / std::max(ry, 1),
                        static_cast<double>(dx) / std::max(rx, 1)) * 180.0 / M_PI;
  double rel = std::fmod(a - s.start + 720.0, 360.0);
  return rel <= s.span + 1e-9;
}

// A point whose cross product with a boundary ray is within this share of
// its size lies within about 1e-6 radians of the ray's line.
constexpr double kNearRay = 1e-6;

// Whether the point (dx, dy) from the centre (dy downward) lies in the sweep:
// the same answer as in_sweep_by_angle, found by which side of the two
// boundary rays the point lies on.  Only a point close to a ray's line,
// where rounding could tip the answer, is measured by its angle.
bool in_sweep(const Sweep& s, int dx, int dy, int rx, int ry) {
  if (s.full) return true;
  if (s.span <= 0) return false;
  if (dx == 0 && dy == 0) return true;
  // The point scaled by rx * ry, y upward: the direction whose angle atan2 measures.
  const double px = static_cast<double>(dx) * std::max(ry, 1), py = -static_cast<double>(dy) * std::max(rx, 1);
  const double after_start = s.start_cos * py - s.start_sin * px;   // > 0: counter-clockwise of the start ray
  const double before_end = s.end_sin * px - s.end_cos * py;        // > 0: clockwise of the end ray
  const double near = kNearRay * (std::abs(px) + std::abs(py));
  if (std::abs(after_start) <= near || std::abs(before_end) <= near) return in_sweep_by_angle(s, dx, dy, rx, ry);
  // Up to a half turn the sweep is where both hold; beyond, where either does.
  return s.span < 180 ? after_start > 0 && before_end > 0 : after_start > 0 || before_end > 0;
}

// The end point of an arc at the given angle, offset from the centre.
void arc_point(double angle, int rx, int ry, int* dx, int* dy) {
  double r = angle * M_PI / 180.0;
  *dx = static_cast<int>(std::lround(rx * std::cos(r)));
  *dy = static_cast<int>(-std::lround(ry * std::sin(r)));
}

// Calls f(dx, dy) for the boundary points of the ellipse (midpoint algorithm),
// each quadrant point mirrored into the four quadrants.
template <class fraction>
void ellipse_boundary(int rx, int ry, fraction f) {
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
  int ax = cx + viewport.left, ay = cy + viewport.top;
  ellipse_boundary(rx, ry, [&](int dx, int dy) {
    if (in_sweep(s, dx, dy, rx, ry)) arc_pixel(ax + dx, ay + dy);
  });
}

// The inside of an ellipse slice in the fill style, a row at a time: the
// row's run inside the ellipse, and of it the runs inside the sweep.
void fill_slice(int cx, int cy, const Sweep& s, int rx, int ry) {
  int ax = cx + viewport.left, ay = cy + viewport.top;
  const double rx2 = double(rx) * rx, ry2 = double(ry) * ry;
  for (int dy = -ry; dy <= ry; ++dy) {
    int y = ay + dy;
    if (y < clip_top || y > clip_bottom) continue;
    // Inside the ellipse: |dx| up to `half`, the last width that passes the
    // test (it grows with |dx|), found from the square root and checked.
    auto outside = [&](int dx) { return dx * dx * ry2 + dy * dy * rx2 > rx2 * ry2; };
    int half = rx;
    if (ry2 > 0) half = std::clamp(static_cast<int>(std::sqrt(std::max(0.0, (rx2 * ry2 - dy * dy * rx2) / ry2))), 0, rx);
    while (half < rx && !outside(half + 1)) ++half;
    while (half >= 0 && outside(half)) --half;
    int dx_from = std::max(-half, clip_left - ax), dx_to = std::min(half, clip_right - ax);
    if (s.full) {
      if (dx_from <= dx_to) fill_span(ax + dx_from, ax + dx_to, y);
      continue;
    }
    for (int dx = dx_from; dx <= dx_to; ++dx) {
      if (!in_sweep(s, dx, dy, rx, ry)) continue;
      const int run_from = dx;
      while (dx < dx_to && in_sweep(s, dx + 1, dy, rx, ry)) ++dx;
      fill_span(ax + run_from, ax + dx, y);
    }
  }
}

// Filled slice with its outline: arc and, unless whole, the two radii.
void draw_slice(int x, int y, int stangle, int endangle, int rx, int ry) {
  Sweep s = make_sweep(stangle, endangle);
  rx = std::abs(rx);
  ry = std::abs(ry);
  fill_slice(x, y, s, rx, ry);
  draw_arc(x, y, s, rx, ry);
  if (!s.full) {
    int dx, dy;
    unsigned solid = 0xFFFF;
    arc_point(s.start, rx, ry, &dx, &dy);
    raster_line(x + viewport.left, y + viewport.top, x + viewport.left + dx, y + viewport.top + dy, solid, line_settings.thickness, current_color);
    arc_point(s.start + s.span, rx, ry, &dx, &dy);
    raster_line(x + viewport.left, y + viewport.top, x + viewport.left + dx, y + viewport.top + dy, solid, line_settings.thickness, current_color);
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
  ymin = std::max(ymin, clip_top - viewport.top);
  ymax = std::min(ymax, clip_bottom - viewport.top);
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
      if (xa <= xb) fill_span(xa + viewport.left, xb + viewport.left, y + viewport.top);
    }
  }
}

}  // namespace

// ---- set-up ------------------------------------------------------------------

void initgraph(int* driver, int* mode, const char*) {
  if (driver) *driver = kEga;
  if (mode) *mode = kEgaHigh;
  viewport = {0, 0, kScreenWidth - 1, kScreenHeight - 1, 1};
  update_clip();
  current_color = kWhite;
  fill_settings = {kSolidFill, kWhite};
  line_settings = {kSolidLine, 0xFFFF, kNormalWidth};
  setusercharsize(1, 1, 1, 1);
  settextstyle(kDefaultFont, kHorizontal, 1);
  settextjustify(kLeftText, kTopText);
  cleardevice();
}

int getmaxx() { return kScreenWidth - 1; }
int getmaxy() { return kScreenHeight - 1; }

void setviewport(int left, int top, int right, int bottom, int clip) {
  if (left < 0 || top < 0 || right >= kScreenWidth || bottom >= kScreenHeight || left > right || top > bottom)
    return;   // an invalid viewport is refused, as by the classic library
  viewport = {left, top, right, bottom, clip ? 1 : 0};
  update_clip();
  current_x = current_y = 0;
}

void getviewsettings(ViewportSettings* vp) {
  if (vp) *vp = viewport;
}

void clearviewport() {
  for (int y = viewport.top; y <= viewport.bottom; ++y)
    for (int x = viewport.left; x <= viewport.right; ++x) {
      uint8_t& p = screen_pixels[y * kScreenWidth + x];
      if (p) {
        p = 0;
        framebuffer_changed = true;
      }
    }
  current_x = current_y = 0;
}

void cleardevice() {
  std::memset(screen_pixels, 0, sizeof screen_pixels);
  framebuffer_changed = true;
  current_x = current_y = 0;
}

// ---- state -------------------------------------------------------------------

void setcolor(int color) { current_color = color & 15; }
int getcolor() { return current_color; }

void setfillstyle(int pattern, int color) {
  if (pattern < kEmptyFill || pattern > kUserFill) return;
  fill_settings = {pattern, color & 15};
}

void getfillsettings(FillSettings* fs) {
  if (fs) *fs = fill_settings;
}

void setlinestyle(int style, unsigned pattern, int thickness) {
  if (style < kSolidLine || style > kUserBitLine) return;
  line_settings = {style, pattern & 0xFFFF, thickness == kThickWidth ? kThickWidth : kNormalWidth};
}

void getlinesettings(LineSettings* ls) {
  if (ls) *ls = line_settings;
}

void moveto(int x, int y) {
  current_x = x;
  current_y = y;
}

void moverel(int dx, int dy) {
  current_x += dx;
  current_y += dy;
}

int getx() { return current_x; }
int gety() { return current_y; }

// ---- drawing -------------------------------------------------------------------

void putpixel(int x, int y, int color) { plot_screen_pixel(x + viewport.left, y + viewport.top, color & 15); }

int getpixel(int x, int y) {
  x += viewport.left;
  y += viewport.top;
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return 0;
  return screen_pixels[y * kScreenWidth + x];
}

void line(int x1, int y1, int x2, int y2) { styled_line(x1, y1, x2, y2); }

void lineto(int x, int y) {
  styled_line(current_x, current_y, x, y);
  moveto(x, y);
}

void linerel(int dx, int dy) { lineto(current_x + dx, current_y + dy); }

void rectangle(int left, int top, int right, int bottom) {
  styled_line(left, top, right, top);
  styled_line(right, top, right, bottom);
  styled_line(right, bottom, left, bottom);
  styled_line(left, bottom, left, top);
}

void bar(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  for (int y = top; y <= bottom; ++y) fill_span(left + viewport.left, right + viewport.left, y + viewport.top);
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

void fillellipse(int x, int y, int xradius, int yradius) { draw_slice(x, y, 0, 360, xradius, yradius); }

void pieslice(int x, int y, int stangle, int endangle, int radius) {
  draw_slice(x, y, stangle, endangle, radius, aspect_y(radius));
}

void sector(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  draw_slice(x, y, stangle, endangle, xradius, yradius);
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
  static std::vector<uint16_t> seen(kScreenWidth * kScreenHeight);
  static uint16_t mark = 0;
  border &= 15;
  x += viewport.left;
  y += viewport.top;
  if (x < clip_left || x > clip_right || y < clip_top || y > clip_bottom) return;
  if (++mark == 0) {
    std::fill(seen.begin(), seen.end(), 0);
    mark = 1;
  }
  auto open = [&](int px, int py) {
    int i = py * kScreenWidth + px;
    return seen[i] != mark && screen_pixels[i] != border;
  };
  if (!open(x, y)) return;
  std::vector<std::pair<int, int>> stack;
  stack.emplace_back(x, y);
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    if (!open(sx, sy)) continue;
    int xl = sx, xr = sx;
    while (xl > clip_left && open(xl - 1, sy)) --xl;
    while (xr < clip_right && open(xr + 1, sy)) ++xr;
    for (int px = xl; px <= xr; ++px) seen[sy * kScreenWidth + px] = mark;
    fill_span(xl, xr, sy);
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < clip_top || ny > clip_bottom) continue;
      for (int px = xl; px <= xr; ++px) {
        if (!open(px, ny)) continue;
        stack.emplace_back(px, ny);
        while (px < xr && open(px + 1, ny)) ++px;
      }
    }
  }
}

// ---- backend access --------------------------------------------------------------


const uint8_t* framebuffer() { return screen_pixels; }

uint8_t* framebuffer_mut() {
  framebuffer_changed = true;
  return screen_pixels;
}

bool take_dirty() {
  bool d = framebuffer_changed;
  framebuffer_changed = false;
  return d;
}

const Rgb* palette() {
  static const Rgb kEgaPalette[16] = {
      {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
  };
  return kEgaPalette;
}

}  // namespace gfx
