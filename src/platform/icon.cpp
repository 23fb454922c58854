#include "platform/icon.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/png_writer.h"

using namespace gfx;

namespace plat {

namespace {

// The drawing on the 256-pixel grid.
constexpr int kCornerRadius = 40;                  // radius of the square's corners
constexpr int kRingOuterInset = 12, kRingInnerInset = 18;  // the light frame inside the edge
constexpr int kPenRadius = 7;                      // the letter's strokes are 2 * PEN + 1 wide
constexpr int kShadowOffset = 6;                   // offset of the letter's dark shadow
constexpr int kCapTop = 62, kBaseline = 194; // where the capital stands
constexpr double kWidthFactor = 0.95;       // across, against the height scale
constexpr int kTransparentColor = kMagenta;                // drawn where the icon is transparent
constexpr int kFaceColor = kBlue, kRingColor = kLightBlue, kInkColor = kYellow, kShadowColor = kBlack;

struct Point {
  double x, y;
};
using Stroke = std::vector<Point>;

// The strokes of the triplex capital N, placed on the grid.
std::vector<Stroke> letter() {
  const gfx::fonts::StrokeFont& f = gfx::fonts::kTriplex;
  const gfx::fonts::Glyph& g = f.glyphs['N' - gfx::fonts::kFirstChar];
  const int8_t* p = f.points + 2 * g.first;
  int lo = 127, hi = -128;
  for (int i = 0; i < g.count; ++i)
    if (p[2 * i] != gfx::fonts::kPenUp) lo = std::min<int>(lo, p[2 * i]), hi = std::max<int>(hi, p[2 * i]);
  const double sy = static_cast<double>(kBaseline - kCapTop) / (f.baseline - f.cap_top);
  const double sx = sy * kWidthFactor;
  const double left = kIconGridSize / 2.0 - (hi - lo) * sx / 2;
  std::vector<Stroke> out(1);
  for (int i = 0; i < g.count; ++i) {
    if (p[2 * i] == gfx::fonts::kPenUp) {
      if (!out.back().empty()) out.emplace_back();
      continue;
    }
    out.back().push_back({left + (p[2 * i] - lo) * sx, kBaseline + (p[2 * i + 1] - f.baseline) * sy});
  }
  if (out.back().empty()) out.pop_back();
  return out;
}

// The icon is drawn on the grid magnified `scale` times, `top` grid rows
// (magnified) above the framebuffer's first row: a grid taller than the
// framebuffer is drawn a band at a time.
struct Band {
  int scale = 1, top = 0;
};

void rounded_square(int inset, int colour, Band band) {
  const int k = band.scale;
  const int r = (kCornerRadius - inset) * k, a = inset * k, b = kIconGridSize * k - 1 - inset * k;
  setcolor(colour);
  setfillstyle(kSolidFill, colour);
  bar(a + r, a - band.top, b - r, b - band.top);
  bar(a, a + r - band.top, b, b - r - band.top);
  for (int cx : {a + r, b - r})
    for (int cy : {a + r, b - r}) fillellipse(cx, cy - band.top, r, r);
}

void thick_strokes(const std::vector<Stroke>& strokes, int dx, int dy, int colour, Band band) {
  const int k = band.scale, pen = kPenRadius * k;
  setcolor(colour);
  for (const Stroke& s : strokes)
    for (size_t i = 0; i + 1 < s.size(); ++i)
      for (int oy = -pen; oy <= pen; ++oy)
        for (int ox = -pen; ox <= pen; ++ox) {
          if (ox * ox + oy * oy > pen * pen) continue;
          const int x1 = static_cast<int>(s[i].x * k + 0.5) + ox + dx * k;
          const int y1 = static_cast<int>(s[i].y * k + 0.5) + oy + dy * k - band.top;
          const int x2 = static_cast<int>(s[i + 1].x * k + 0.5) + ox + dx * k;
          const int y2 = static_cast<int>(s[i + 1].y * k + 0.5) + oy + dy * k - band.top;
          line(x1, y1, x2, y2);
        }
}

// Draws the icon into the framebuffer's top-left corner: the whole 256 x 256
// grid, or one band of a magnified grid.
void draw_icon(Band band = {}) {
  int driver = kEga, mode = kEgaHigh;
  initgraph(&driver, &mode, "");
  setfillstyle(kSolidFill, kTransparentColor);
  bar(0, 0, kIconGridSize * band.scale - 1, kIconGridSize - 1);
  rounded_square(0, kFaceColor, band);
  rounded_square(kRingOuterInset, kRingColor, band);
  rounded_square(kRingInnerInset, kFaceColor, band);
  const std::vector<Stroke> n = letter();
  thick_strokes(n, kShadowOffset, kShadowOffset, kShadowColor, band);
  thick_strokes(n, 0, 0, kInkColor, band);
}

std::string hex_color(int colour) {
  const gfx::Rgb& c = gfx::palette()[colour];
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
  return buf;
}

// The same drawing as SVG (pixel centres at half units).
std::string icon_svg() {
  std::string s;
  char buf[160];
  auto square = [&](int inset, int colour) {
    const int r = kCornerRadius - inset, w = kIconGridSize - 2 * inset;
    std::snprintf(buf, sizeof buf, "  <rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" rx=\"%d\" fill=\"%s\"/>\n", inset,
                  inset, w, w, r, hex_color(colour).c_str());
    s += buf;
  };
  std::snprintf(buf, sizeof buf,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n",
                kIconGridSize, kIconGridSize, kIconGridSize, kIconGridSize);
  s += buf;
  s += "  <title>Numbrook</title>\n";
  square(0, kFaceColor);
  square(kRingOuterInset, kRingColor);
  square(kRingInnerInset, kFaceColor);
  const std::vector<Stroke> n = letter();
  for (int layer = 0; layer < 2; ++layer) {
    const int shift = layer == 0 ? kShadowOffset : 0;
    std::snprintf(buf, sizeof buf,
                  "  <g fill=\"none\" stroke=\"%s\" stroke-width=\"%d\" stroke-linecap=\"round\" "
                  "stroke-linejoin=\"round\">\n",
                  hex_color(layer == 0 ? kShadowColor : kInkColor).c_str(), 2 * kPenRadius + 1);
    s += buf;
    for (const Stroke& st : n) {
      s += "    <polyline points=\"";
      for (size_t i = 0; i < st.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%s%.1f,%.1f", i ? " " : "", st[i].x + shift + 0.5, st[i].y + shift + 0.5);
        s += buf;
      }
      s += "\"/>\n";
    }
    s += "  </g>\n";
  }
  s += "</svg>\n";
  return s;
}

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::vector<uint8_t> icon_rgba(int size) {
  // Up to the grid's size the grid is averaged down; larger icons (the web
  // app's 512) are drawn on the grid magnified twice, in two bands of 256
  // rows, since the framebuffer is not tall enough for the whole.
  const int scale = size > kIconGridSize ? 2 : 1, grid = kIconGridSize * scale;
  std::vector<uint8_t> full;
  for (int top = 0; top < grid; top += kIconGridSize) {
    draw_icon({scale, top});
    const std::vector<uint8_t> band = to_rgba(gfx::framebuffer(), grid, kIconGridSize, kScreenWidth, gfx::palette(), kTransparentColor);
    full.insert(full.end(), band.begin(), band.end());
  }
  int driver = kEga, mode = kEgaHigh;
  initgraph(&driver, &mode, "");
  return resample_rgba(full, grid, grid, size, size);
}

// The size has no effect on an SVG. The ending is compared with case, so "icon.SVG" is written as
// a PNG.
bool write_icon(const std::string& path, int size, std::string& error) {
  if (ends_with(path, ".svg")) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
      error = path + ": " + std::strerror(errno);
      return false;
    }
    const std::string svg = icon_svg();
    const bool ok = std::fwrite(svg.data(), 1, svg.size(), f) == svg.size();
    // The file is closed even after a short write, and a failed close counts as an error because
    // buffered data may be written only then.
    if (std::fclose(f) != 0 || !ok) {
      error = path + ": write failed";
      return false;
    }
    return true;
  }
  return write_rgba_png(path, icon_rgba(size), size, size, true, error);
}

}  // namespace plat
