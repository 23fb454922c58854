// Fraction pictures: bars, pies, dotted cuts and the signs written beside a
// fraction.  Positions are taken from the pen; the pen ends where it started
// unless a routine says otherwise.
#include "fractions/fraction_pictures.h"

#include <algorithm>

#include "mouse/mouse.h"
#include "platform/graphics.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;

namespace frac {

namespace {

// Vertical pen units to screen pixels, as the pen converts them.
int PIXELS(int h) { return (h * 35) / 48; }

// The caller's fill style and line style, given back when it goes out of scope.
struct KEEP_STYLES {
  FillSettings fill;
  LineSettings line;
  KEEP_STYLES() {
    getfillsettings(&fill);
    getlinesettings(&line);
  }
  ~KEEP_STYLES() {
    setfillstyle(fill.pattern, fill.color);
    setlinestyle(line.linestyle, line.upattern, line.thickness);
  }
};

// A solid bar of the given screen rows in colour c (the caller's colour kept).
void BAND(int left, int top, int right, int bottom, int c) {
  const KEEP_STYLES keep;
  setfillstyle(kSolidFill, c);
  hide_cursor();
  bar(left, top, right, bottom);
  show_cursor();
}

// Whether a radius at this heading points within 35 degrees of straight up
// or down: those reach beyond the rim so that the cut shows on a thin pie.
bool NEAR_VERTICAL(double heading) {
  return heading > 325 || heading < 35 || (heading > 145 && heading < 215);
}

// The heading of radius i of d, in whole degrees.
double SPOKE(long i, long d) { return static_cast<double>(i * 360 / d); }

}  // namespace

// ---- bars ---------------------------------------------------------------------------

void PARTITION_BOX_H(int h, int w, int p) {
  const int x = getx(), y = gety();
  for (int i = 1; i < p; ++i) {
    moveto(x, y - (PIXELS(h) * i) / p);
    LINEREL(w, 0);
  }
  moveto(x, y);
}

void BOX_FRACTION_HINV(int h, int w, long n, long d, int c) {
  const int x = getx(), y = gety();
  if (d > 0 && n > 0) {
    // The top n layers, down to the line under the last of them: the height
    // h * n / d measured on its own can end a pixel short of that line and
    // leave a stripe of background under the colour.
    const long empty = d - std::min(n, d);
    const int top = y - PIXELS(h);
    BAND(x, top, x + w, y - static_cast<int>((PIXELS(h) * empty) / d), c);
  }
  if (d > 1) PARTITION_BOX_H(h, w, static_cast<int>(std::min(d, 1000L)));
  DRAW_BOX(h, w);
  moveto(x, y);
}

void SHADE_BOX_H(int h, int w) {
  const int x0 = getx(), y0 = gety();
  const int wide = std::max(w, 0), high = std::max(PIXELS(h), 0);
  // A walks along the bottom and then up the right edge, B up the left edge
  // and then along the top, both the same distance s from the bottom-left
  // corner, so every line between them runs at 45 degrees.
  const auto A = [&](int s, int* x, int* y) {
    *x = x0 + std::min(s, wide);
    *y = y0 - std::clamp(s - wide, 0, high);
  };
  const auto B = [&](int s, int* x, int* y) {
    *x = x0 + std::clamp(s - high, 0, wide);
    *y = y0 - std::min(s, high);
  };
  hide_cursor();
  for (int s = 4; wide + high - (s - 4) > 4; s += 4) {
    int ax, ay, bx, by;
    A(s, &ax, &ay);
    B(s, &bx, &by);
    line(ax, ay, bx, by);
  }
  show_cursor();
  moveto(x0, y0);
}

void PARTITION_BOX_V(int h, int w, int p) {
  const int x = getx(), y = gety();
  for (int i = 0; i < p; ++i) {
    moveto(x + (w * i) / p, y);
    LINEREL(0, -h);
  }
  moveto(x, y);
}

void BOX_FRACTION_V(int h, int w, long n, long d, int c) {
  const int x = getx(), y = gety();
  if (d > 0 && n > 0) {
    const int old = getcolor();
    setcolor(c);
    COLOR_BOX(h, static_cast<int>((std::min(n, d) * w) / d));
    setcolor(old);
  }
  if (d > 0) PARTITION_BOX_V(h, w, static_cast<int>(std::min(d, 1000L)));
  DRAW_BOX(h, w);
  moveto(x, y);
}

// ---- pies ---------------------------------------------------------------------------

void DRAW_CIRCLE(int r) {
  hide_cursor();
  circle(getx(), gety(), r);
  show_cursor();
}

void COLOR_PIECES(long n, long d, int r) {
  if (d <= 0 || n <= 0) return;
  const int x = getx(), y = gety();
  // The library's angles run counter-clockwise from 3 o'clock.
  int a = static_cast<int>((std::min(n, 2 * d) * 360) / d);
  const KEEP_STYLES keep;
  setfillstyle(kSolidFill, getcolor());
  hide_cursor();
  if (a <= 90) {
    pieslice(x, y, 90 - a, 90, r);
  } else {
    pieslice(x, y, 0, 90, r);  // the quarter from 12 to 3 o'clock
    if (a < 180) a -= 2;
    pieslice(x, y, 450 - a, 360, r);
  }
  show_cursor();
  moveto(x, y);
}

void MAKE_PIECES(long d, int r) {
  const int x = getx(), y = gety();
  seth(0);
  pd();
  for (long i = 0; i < d; ++i) {
    seth(SPOKE(i, d));
    fd(r);
    if (NEAR_VERTICAL(pen_heading)) {
      fd(4);
      if (r < 45) {
        fd(2);
        bk(2);
      }
      bk(4);
    }
    bk(r);
  }
  pu();
  seth(0);
  moveto(x, y);
}

void DRAW_BROKEN_PIECES(long d, int r) {
  const int x = getx(), y = gety();
  const KEEP_STYLES keep;
  setlinestyle(kDottedLine, keep.line.upattern, keep.line.thickness);
  for (long i = 0; i < d; ++i) {
    seth(SPOKE(i, d));
    pd();
    fd(r);
    const bool longer = NEAR_VERTICAL(pen_heading);
    if (longer) fd(4);
    // Back to the centre without drawing, so the dots keep their gaps.
    pu();
    if (longer) bk(4);
    bk(r);
  }
  pu();
  seth(0);
  moveto(x, y);
}

void DRAW_WHOLE(int r) {
  const KEEP_STYLES keep;
  setfillstyle(kSolidFill, kLightMagenta);
  hide_cursor();
  pieslice(getx(), gety(), 0, 360, r);
  show_cursor();
}

void ILLUSTRATE_FRACTION(long n, long d, int c, int r) {
  const int old = getcolor();
  setcolor(c);
  COLOR_PIECES(n, d, r);
  setcolor(old);
  DRAW_CIRCLE(r);
  MAKE_PIECES(d, r);
}

// ---- signs ----------------------------------------------------------------------------

void D_SIGN() {
  const int y = gety();
  MOVEREL(-8, -1);
  label(":");
  MOVEREL(-12, -6);
  LINEREL(14, 0);
  MOVEREL(6, 7);
  moveto(getx(), y);
}

// The small sign of the factor marks.  A colon of the small type has its
// dots too close together to straddle a bar (it read as "-+"), so the dots
// are drawn here: 2 x 2 pixels, centred over and under the 9-pixel bar, a
// pixel clear of it.
void DIV_SIGN() {
  MOVEREL(-8, -1);   // where the colon stood (the moves keep their roundings)
  MOVEREL(-8, -5);
  const int x = getx(), y = gety();
  LINEREL(9, 0);
  hide_cursor();
  for (int dy : {-3, -2, 2, 3}) line(x + 4, y + dy, x + 5, y + dy);
  show_cursor();
  MOVEREL(7, 6);
}

namespace {

// The sign (drawn by `sign` at the pen, right-justified small type) above
// and below the "=" at the pen, the factor f after each.  The moves before
// and after bring the pen back to its x; the division sign's own moves leave
// it 2 pixels lower.
void FACTOR_MARKS(long f, int before, int after, int gap, void (*sign)()) {
  const int old = getcolor();
  CH_FONT_R(3, 1, 2, 4, 10);
  setcolor(kLightMagenta);
  MOVEREL(-before, -11);
  sign();
  MOVEREL(0, 31);
  sign();
  CH_FONT_L(3, 1, 2, 4, 10);
  MOVEREL(gap, 0);
  label(f);
  MOVEREL(0, -31);
  label(f);
  MOVEREL(after, 11);
  CH_FONT_R(3, 4, 5, 3, 5);
  setcolor(old);
}

void TIMES_MARK() { label("x"); }

}  // namespace

void DIV_FACTOR(long f) {
  const int wide = f >= 10 ? 5 : 0;
  FACTOR_MARKS(f, 5 + wide, 7 + wide, -2, DIV_SIGN);
}

void MULT_FACTOR(long f) {
  const int wide = f >= 10 ? 10 : 0;
  FACTOR_MARKS(f, 11 + wide, 9 + wide, 2, TIMES_MARK);
}

}  // namespace frac
