// Stroked text: the text settings, measuring and drawing with the Hershey
// stroke tables of fonts.h.
//
// Base metrics at 1:1 (character size 4, or a user size of 1/1 both ways):
//   triplex     capital height 22 px, Hershey shapes compressed across to 0.81
//   sans-serif  capital height 22 px, compressed to 0.68
//   small       the sans-serif strokes at capital height 12 px
// These fit the screens' layouts: "Enter" on a 48-pixel key and "Multiplying
// Larger Decimals" on a 240-pixel menu button with a margin, the title above
// the main menu, five lines of dialog in the 69-pixel strip at the bottom
// and about 80 characters to its line.
// textheight is the height of a line of text: capital height plus the depth
// of the descenders (4/3 of the capital height), so that text windows whose
// line pitch is textheight keep descenders clear of the next line's capitals.
// Vertical justification measures from the baseline: bottom puts the
// baseline on the reference point, top the top of the capitals, centre the
// middle of the capitals.
// The default font is an 8 x 8 cell a character (times the size), drawn with
// the sans-serif strokes fitted into the cell.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/fonts.h"
#include "platform/graphics.h"

namespace gfx {

namespace {

using gfx::fonts::StrokeFont;

// The text style set by settextstyle/settextjustify/setusercharsize, kept
// until the next call as in BGI, and the hook that sees every text drawn.
TextSettings text_settings = {kDefaultFont, kHorizontal, 1, kLeftText, kTopText};
int user_mult_x = 1, user_div_x = 1, user_mult_y = 1, user_div_y = 1;
gfx::TextHook text_hook = nullptr;

// Native size of each scalable font at 1:1: capital height in pixels and the
// horizontal compression of the Hershey shapes.
struct Native { double cap_px, compression; };
constexpr Native kTriplexNative = {22, 0.81};
constexpr Native kSansNative = {22, 0.68};
constexpr Native kSmallNative = {12, 0.68};

// Classic size steps, relative to size 4 = 1:1.
const int kSizeStepNumerators[11] = {1, 3, 2, 3, 1, 4, 5, 2, 8, 3, 10};
const int kSizeStepDenominators[11] = {1, 5, 3, 4, 1, 3, 3, 1, 3, 1, 3};

// How to lay out text in the current settings: the strokes, the pixels per
// font unit across and down, and for the default font its cell size.
struct Layout {
  const StrokeFont* font;
  double px_per_unit_x, px_per_unit_y;
  int cell;   // 0 for the scalable fonts, else the default font's cell in pixels
};

int cap_units(const StrokeFont& f) { return f.baseline - f.cap_top; }
int line_units(const StrokeFont& f) { return f.descender - f.cap_top; }
int cap_of(const Layout& l) { return static_cast<int>(std::lround(cap_units(*l.font) * l.px_per_unit_y)); }

Layout current_layout() {
  if (text_settings.font == kDefaultFont) {
    int n = text_settings.char_size < 1 ? 1 : text_settings.char_size;
    double px_per_unit_y = (7.0 * n - 1) / cap_units(gfx::fonts::kSans);
    return {&gfx::fonts::kSans, px_per_unit_y * 1.15, px_per_unit_y, 8 * n};
  }
  const StrokeFont* f = text_settings.font == kTriplexFont ? &gfx::fonts::kTriplex : &gfx::fonts::kSans;
  const Native& native = text_settings.font == kTriplexFont ? kTriplexNative
                         : text_settings.font == kSmallFont  ? kSmallNative
                                                  : kSansNative;
  double base = native.cap_px / cap_units(*f);
  double rx, ry;
  if (text_settings.char_size == kUserCharSize) {
    rx = double(user_mult_x) / user_div_x;
    ry = double(user_mult_y) / user_div_y;
  } else {
    rx = ry = double(kSizeStepNumerators[text_settings.char_size]) / kSizeStepDenominators[text_settings.char_size];
  }
  return {f, base * native.compression * rx, base * ry, 0};
}

// The glyph of a character; characters the font lacks are drawn as a blank.
const gfx::fonts::Glyph& glyph_of(const StrokeFont& f, unsigned char c) {
  if (c < gfx::fonts::kFirstChar || c >= gfx::fonts::kFirstChar + gfx::fonts::kCharCount) c = ' ';
  return f.glyphs[c - gfx::fonts::kFirstChar];
}

// The sans-serif digits are tabular figures: each stands in a cell of the
// same width, 18 pixels at the exercises' lesson size (4/5 across), so that
// numbers line up in the columns the exercises lay out, and each is drawn a
// little wider than the Hershey shape, centred in its cell.
constexpr double kFigureCellUnits = 31.6;
constexpr double kFigureWiden = 1.25;

// Only numbers stand in columns: the digits of a word such as "1-Player",
// "2-digit" or "10s" (a digit run followed by a letter, directly or after a
// hyphen) are set like letters, their strokes with the usual gap of the
// font's letters on each side, so that no gap opens inside or after them
// (the data's digits are all as wide as the widest, and a "1" centred in its
// cell would stand apart from the "0" of "10s").
constexpr int kWordDigitGapUnits = 3;
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool in_word(const char* p) {
  while (is_digit(*p)) ++p;
  return is_letter(p[0]) || (p[0] == '-' && is_letter(p[1]));
}
bool is_figure(const Layout& l, const char* p) {
  return l.font == &gfx::fonts::kSans && is_digit(*p) && !in_word(p);
}
bool is_word_digit(const Layout& l, const char* p) {
  return l.font == &gfx::fonts::kSans && is_digit(*p) && in_word(p);
}

// Where a character starts and ends in font units: its side bearings, or for
// a digit of a word its strokes and the gap beside them.
struct Span {
  int left, right;
};
Span span_of(const Layout& l, const char* p) {
  const auto& g = glyph_of(*l.font, static_cast<unsigned char>(*p));
  if (!is_word_digit(l, p)) return {g.left, g.right};
  int lo = g.right, hi = g.left;
  for (int i = 0; i < g.count; ++i) {
    const int x = l.font->points[2 * (g.first + i)];
    if (x == gfx::fonts::kPenUp) continue;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  return {lo - kWordDigitGapUnits, hi + kWordDigitGapUnits};
}

double advance_units(const Layout& l, const char* p) {
  if (is_figure(l, p)) return kFigureCellUnits;
  const Span s = span_of(l, p);
  return s.right - s.left;
}

int width_of(const Layout& l, const char* text) {
  int n = static_cast<int>(std::strlen(text));
  if (l.cell) return n * l.cell;
  double units = 0;
  for (const char* p = text; *p; ++p) units += advance_units(l, p);
  return static_cast<int>(std::lround(units * l.px_per_unit_x));
}

int height_of(const Layout& l) {
  if (l.cell) return l.cell;
  return static_cast<int>(std::lround(line_units(*l.font) * l.px_per_unit_y));
}

int round_px(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Draws one glyph.  (ox, oy) is where the font point (anchor, baseline) goes,
// relative to the reference point (rx, ry), in the text's own frame (x along
// the text, y down); vertical text turns that frame 90 degrees
// counter-clockwise.
void draw_glyph(const Layout& l, unsigned char c, double ox, double oy, double anchor, int rx, int ry) {
  const StrokeFont& f = *l.font;
  const auto& g = glyph_of(f, c);
  const int8_t* p = f.points + 2 * g.first;
  int last_x = 0, last_y = 0, stroke_points = 0;
  for (int i = 0; i <= g.count; ++i) {
    bool up = i == g.count || p[2 * i] == gfx::fonts::kPenUp;
    if (up) {
      if (stroke_points == 1) line(last_x, last_y, last_x, last_y);
      stroke_points = 0;
      continue;
    }
    double x = ox + (p[2 * i] - anchor) * l.px_per_unit_x;
    double y = oy + (p[2 * i + 1] - f.baseline) * l.px_per_unit_y;
    if (text_settings.direction == kVertical) {
      double t = x;
      x = y;
      y = -t;
    }
    int sx = rx + round_px(x), sy = ry + round_px(y);
    if (stroke_points > 0) line(last_x, last_y, sx, sy);
    last_x = sx;
    last_y = sy;
    ++stroke_points;
  }
}

// Draws text at the reference point (x, y) in viewport coordinates with the
// current justification; returns its width.
int stroke_text(int x, int y, const char* text) {
  Layout l = current_layout();
  int width = width_of(l, text);
  if (!*text) return width;

  ViewportSettings vp;
  getviewsettings(&vp);
  if (text_hook) text_hook(x + vp.left, y + vp.top, getcolor(), text_settings.font, text_settings.horiz, text_settings.vert, text);

  LineSettings saved;
  getlinesettings(&saved);
  setlinestyle(kSolidLine, 0xFFFF, kNormalWidth);

  int height = height_of(l);
  double start = text_settings.horiz == kCenterText ? -(width / 2) : text_settings.horiz == kRightText ? -width : 0;
  if (l.cell) {
    // Cell top relative to the reference point; capitals fill the top seven
    // eighths of the cell, descenders reach into the last row.
    double top = text_settings.vert == kTopText ? 0 : text_settings.vert == kCenterText ? -(height / 2) : -(height - 1);
    double base = top + l.cell * 7.0 / 8 - 1;
    for (int i = 0; text[i]; ++i) {
      const auto& g = glyph_of(*l.font, static_cast<unsigned char>(text[i]));
      draw_glyph(l, static_cast<unsigned char>(text[i]), start + i * l.cell + l.cell / 2.0, base,
                 (g.left + g.right) / 2.0, x, y);
    }
  } else {
    int cap = cap_of(l);
    double base = text_settings.vert == kTopText ? cap : text_settings.vert == kCenterText ? cap / 2 : 0;
    double units = 0;
    for (const char* p = text; *p; ++p) {
      const unsigned char c = static_cast<unsigned char>(*p);
      const auto& g = glyph_of(*l.font, c);
      if (is_figure(l, p)) {
        Layout wide = l;
        wide.px_per_unit_x = l.px_per_unit_x * kFigureWiden;
        draw_glyph(wide, c, start + (units + kFigureCellUnits / 2) * l.px_per_unit_x, base, (g.left + g.right) / 2.0, x, y);
      } else {
        draw_glyph(l, c, start + units * l.px_per_unit_x, base, span_of(l, p).left, x, y);
      }
      units += advance_units(l, p);
    }
  }
  setlinestyle(saved.linestyle, saved.upattern, saved.thickness);
  return width;
}

}  // namespace

void settextstyle(int font, int direction, int char_size) {
  text_settings.font = font >= kDefaultFont && font <= kSansSerifFont ? font : kDefaultFont;
  text_settings.direction = direction == kVertical ? kVertical : kHorizontal;
  text_settings.char_size = char_size < 0 ? 1 : char_size > 10 ? 10 : char_size;
}

void settextjustify(int horiz, int vert) {
  if (horiz >= kLeftText && horiz <= kRightText) text_settings.horiz = horiz;
  if (vert >= kBottomText && vert <= kTopText) text_settings.vert = vert;
}

// Takes effect while the character size is kUserCharSize.
void setusercharsize(int multx, int divx, int multy, int divy) {
  user_mult_x = std::abs(multx);
  user_div_x = divx == 0 ? 1 : std::abs(divx);
  user_mult_y = std::abs(multy);
  user_div_y = divy == 0 ? 1 : std::abs(divy);
}

void getusercharsize(int* multx, int* divx, int* multy, int* divy) {
  *multx = user_mult_x;
  *divx = user_div_x;
  *multy = user_mult_y;
  *divy = user_div_y;
}

void gettextsettings(TextSettings* ts) {
  if (ts) *ts = text_settings;
}

void outtext(const char* text) {
  if (!text) return;
  int width = stroke_text(getx(), gety(), text);
  if (text_settings.horiz == kLeftText && text_settings.direction == kHorizontal) moverel(width, 0);
}

void outtextxy(int x, int y, const char* text) {
  if (text) stroke_text(x, y, text);
}

int textwidth(const char* text) { return text ? width_of(current_layout(), text) : 0; }

int textheight(const char*) { return height_of(current_layout()); }

void set_text_hook(TextHook hook) { text_hook = hook; }

}  // namespace gfx
