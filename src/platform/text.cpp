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

textsettingstype TS = {DEFAULT_FONT, HORIZ_DIR, 1, LEFT_TEXT, TOP_TEXT};
int USER_MX = 1, USER_DX = 1, USER_MY = 1, USER_DY = 1;
gfx::TextHook HOOK = nullptr;

// Native size of each scalable font at 1:1: capital height in pixels and the
// horizontal compression of the Hershey shapes.
struct Native { double cap_px, compression; };
constexpr Native TRIPLEX_NATIVE = {22, 0.81};
constexpr Native SANS_NATIVE = {22, 0.68};
constexpr Native SMALL_NATIVE = {12, 0.68};

// Classic size steps, relative to size 4 = 1:1.
const int SIZE_NUM[11] = {1, 3, 2, 3, 1, 4, 5, 2, 8, 3, 10};
const int SIZE_DEN[11] = {1, 5, 3, 4, 1, 3, 3, 1, 3, 1, 3};

// How to lay out text in the current settings: the strokes, the pixels per
// font unit across and down, and for the default font its cell size.
struct Layout {
  const StrokeFont* font;
  double ux, uy;
  int cell;   // 0 for the scalable fonts, else the default font's cell in pixels
};

int cap_units(const StrokeFont& f) { return f.baseline - f.cap_top; }
int line_units(const StrokeFont& f) { return f.descender - f.cap_top; }
int cap_of(const Layout& l) { return static_cast<int>(std::lround(cap_units(*l.font) * l.uy)); }

Layout current_layout() {
  if (TS.font == DEFAULT_FONT) {
    int n = TS.charsize < 1 ? 1 : TS.charsize;
    double uy = (7.0 * n - 1) / cap_units(gfx::fonts::SANS);
    return {&gfx::fonts::SANS, uy * 1.15, uy, 8 * n};
  }
  const StrokeFont* f = TS.font == TRIPLEX_FONT ? &gfx::fonts::TRIPLEX : &gfx::fonts::SANS;
  const Native& native = TS.font == TRIPLEX_FONT ? TRIPLEX_NATIVE
                         : TS.font == SMALL_FONT  ? SMALL_NATIVE
                                                  : SANS_NATIVE;
  double base = native.cap_px / cap_units(*f);
  double rx, ry;
  if (TS.charsize == USER_CHAR_SIZE) {
    rx = double(USER_MX) / USER_DX;
    ry = double(USER_MY) / USER_DY;
  } else {
    rx = ry = double(SIZE_NUM[TS.charsize]) / SIZE_DEN[TS.charsize];
  }
  return {f, base * native.compression * rx, base * ry, 0};
}

// The glyph of a character; characters the font lacks are drawn as a blank.
const gfx::fonts::Glyph& glyph(const StrokeFont& f, unsigned char c) {
  if (c < gfx::fonts::FIRST_CHAR || c >= gfx::fonts::FIRST_CHAR + gfx::fonts::CHAR_COUNT) c = ' ';
  return f.glyphs[c - gfx::fonts::FIRST_CHAR];
}

// The sans-serif digits are tabular figures: each stands in a cell of the
// same width, 18 pixels at the exercises' lesson size (4/5 across), so that
// numbers line up in the columns the exercises lay out, and each is drawn a
// little wider than the Hershey shape, centred in its cell.
constexpr double FIGURE_CELL_UNITS = 31.6;
constexpr double FIGURE_WIDEN = 1.25;

// Only numbers stand in columns: the digits of a word such as "1-Player" or
// "2-digit" (a digit run followed by a hyphen and a letter) are set like
// letters, their strokes with the usual gap of the font's letters on each
// side, so that no gap opens after them (the data's digits are all as wide
// as the widest).
constexpr int WORD_DIGIT_GAP_UNITS = 3;
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool in_word(const char* p) {
  while (is_digit(*p)) ++p;
  return p[0] == '-' && is_letter(p[1]);
}
bool is_figure(const Layout& l, const char* p) {
  return l.font == &gfx::fonts::SANS && is_digit(*p) && !in_word(p);
}
bool is_word_digit(const Layout& l, const char* p) {
  return l.font == &gfx::fonts::SANS && is_digit(*p) && in_word(p);
}

// Where a character starts and ends in font units: its side bearings, or for
// a digit of a word its strokes and the gap beside them.
struct Span {
  int left, right;
};
Span span_of(const Layout& l, const char* p) {
  const auto& g = glyph(*l.font, static_cast<unsigned char>(*p));
  if (!is_word_digit(l, p)) return {g.left, g.right};
  int lo = g.right, hi = g.left;
  for (int i = 0; i < g.count; ++i) {
    const int x = l.font->points[2 * (g.first + i)];
    if (x == gfx::fonts::PEN_UP) continue;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  return {lo - WORD_DIGIT_GAP_UNITS, hi + WORD_DIGIT_GAP_UNITS};
}

double advance_units(const Layout& l, const char* p) {
  if (is_figure(l, p)) return FIGURE_CELL_UNITS;
  const Span s = span_of(l, p);
  return s.right - s.left;
}

int width_of(const Layout& l, const char* text) {
  int n = static_cast<int>(std::strlen(text));
  if (l.cell) return n * l.cell;
  double units = 0;
  for (const char* p = text; *p; ++p) units += advance_units(l, p);
  return static_cast<int>(std::lround(units * l.ux));
}

int height_of(const Layout& l) {
  if (l.cell) return l.cell;
  return static_cast<int>(std::lround(line_units(*l.font) * l.uy));
}

int round_px(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Draws one glyph.  (ox, oy) is where the font point (anchor, baseline) goes,
// relative to the reference point (rx, ry), in the text's own frame (x along
// the text, y down); vertical text turns that frame 90 degrees
// counter-clockwise.
void draw_glyph(const Layout& l, unsigned char c, double ox, double oy, double anchor, int rx, int ry) {
  const StrokeFont& f = *l.font;
  const auto& g = glyph(f, c);
  const int8_t* p = f.points + 2 * g.first;
  int last_x = 0, last_y = 0, stroke_points = 0;
  for (int i = 0; i <= g.count; ++i) {
    bool up = i == g.count || p[2 * i] == gfx::fonts::PEN_UP;
    if (up) {
      if (stroke_points == 1) line(last_x, last_y, last_x, last_y);
      stroke_points = 0;
      continue;
    }
    double x = ox + (p[2 * i] - anchor) * l.ux;
    double y = oy + (p[2 * i + 1] - f.baseline) * l.uy;
    if (TS.direction == VERT_DIR) {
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
int draw_text(int x, int y, const char* text) {
  Layout l = current_layout();
  int width = width_of(l, text);
  if (!*text) return width;

  viewporttype vp;
  getviewsettings(&vp);
  if (HOOK) HOOK(x + vp.left, y + vp.top, getcolor(), TS.font, TS.horiz, TS.vert, text);

  linesettingstype saved;
  getlinesettings(&saved);
  setlinestyle(SOLID_LINE, 0xFFFF, NORM_WIDTH);

  int height = height_of(l);
  double start = TS.horiz == CENTER_TEXT ? -(width / 2) : TS.horiz == RIGHT_TEXT ? -width : 0;
  if (l.cell) {
    // Cell top relative to the reference point; capitals fill the top seven
    // eighths of the cell, descenders reach into the last row.
    double top = TS.vert == TOP_TEXT ? 0 : TS.vert == CENTER_TEXT ? -(height / 2) : -(height - 1);
    double base = top + l.cell * 7.0 / 8 - 1;
    for (int i = 0; text[i]; ++i) {
      const auto& g = glyph(*l.font, static_cast<unsigned char>(text[i]));
      draw_glyph(l, static_cast<unsigned char>(text[i]), start + i * l.cell + l.cell / 2.0, base,
                 (g.left + g.right) / 2.0, x, y);
    }
  } else {
    int cap = cap_of(l);
    double base = TS.vert == TOP_TEXT ? cap : TS.vert == CENTER_TEXT ? cap / 2 : 0;
    double units = 0;
    for (const char* p = text; *p; ++p) {
      const unsigned char c = static_cast<unsigned char>(*p);
      const auto& g = glyph(*l.font, c);
      if (is_figure(l, p)) {
        Layout wide = l;
        wide.ux = l.ux * FIGURE_WIDEN;
        draw_glyph(wide, c, start + (units + FIGURE_CELL_UNITS / 2) * l.ux, base, (g.left + g.right) / 2.0, x, y);
      } else {
        draw_glyph(l, c, start + units * l.ux, base, span_of(l, p).left, x, y);
      }
      units += advance_units(l, p);
    }
  }
  setlinestyle(saved.linestyle, saved.upattern, saved.thickness);
  return width;
}

}  // namespace

void settextstyle(int font, int direction, int charsize) {
  TS.font = font >= DEFAULT_FONT && font <= SANS_SERIF_FONT ? font : DEFAULT_FONT;
  TS.direction = direction == VERT_DIR ? VERT_DIR : HORIZ_DIR;
  TS.charsize = charsize < 0 ? 1 : charsize > 10 ? 10 : charsize;
}

void settextjustify(int horiz, int vert) {
  if (horiz >= LEFT_TEXT && horiz <= RIGHT_TEXT) TS.horiz = horiz;
  if (vert >= BOTTOM_TEXT && vert <= TOP_TEXT) TS.vert = vert;
}

// Takes effect while the character size is USER_CHAR_SIZE.
void setusercharsize(int multx, int divx, int multy, int divy) {
  USER_MX = std::abs(multx);
  USER_DX = divx == 0 ? 1 : std::abs(divx);
  USER_MY = std::abs(multy);
  USER_DY = divy == 0 ? 1 : std::abs(divy);
}

void gettextsettings(textsettingstype* ts) {
  if (ts) *ts = TS;
}

void outtext(const char* text) {
  if (!text) return;
  int width = draw_text(getx(), gety(), text);
  if (TS.horiz == LEFT_TEXT && TS.direction == HORIZ_DIR) moverel(width, 0);
}

void outtextxy(int x, int y, const char* text) {
  if (text) draw_text(x, y, text);
}

int textwidth(const char* text) { return text ? width_of(current_layout(), text) : 0; }

int textheight(const char*) { return height_of(current_layout()); }

void set_text_hook(TextHook hook) { HOOK = hook; }

}  // namespace gfx
