// Fraction pictures: bars, pies, dotted cuts and the signs written beside a
// fraction.  Positions are taken from the pen; the pen ends where it started
// unless a routine says otherwise.
#include "fractions/fraction_pictures.h"

#include <algorithm>

#include "mouse/mouse.h"
#include "platform/graphics.h"
#include "services/flow.h"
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
int pixel_height(int h) { return (h * 35) / 48; }

// The caller's fill style and line style, given back when it goes out of scope.
struct KeepStyles {
  FillSettings fill;
  LineSettings line;
  KeepStyles() {
    getfillsettings(&fill);
    getlinesettings(&line);
  }
  ~KeepStyles() {
    setfillstyle(fill.pattern, fill.color);
    setlinestyle(line.linestyle, line.upattern, line.thickness);
  }
};

// A solid bar of the given screen rows in colour c (the caller's colour kept).
void fill_band(int left, int top, int right, int bottom, int c) {
  const KeepStyles keep;
  setfillstyle(kSolidFill, c);
  hide_cursor();
  bar(left, top, right, bottom);
  show_cursor();
}

// Whether a radius at this heading points within 35 degrees of straight up
// or down: those reach beyond the rim so that the cut shows on a thin pie.
bool near_vertical(double heading) {
  return heading > 325 || heading < 35 || (heading > 145 && heading < 215);
}

// The heading of radius i of d, in whole degrees.
double spoke_heading(long i, long d) { return static_cast<double>(i * 360 / d); }

}  // namespace

// ---- bars ---------------------------------------------------------------------------

void cut_bar_into_layers(int h, int w, int p) {
  const int x = getx(), y = gety();
  for (int i = 1; i < p; ++i) {
    moveto(x, y - (pixel_height(h) * i) / p);
    draw_line_by(w, 0);
  }
  moveto(x, y);
}

void draw_layered_bar_fraction(int h, int w, long n, long d, int c) {
  const int x = getx(), y = gety();
  if (d > 0 && n > 0) {
    // The top n layers, down to the line under the last of them: the height
    // h * n / d measured on its own can end a pixel short of that line and
    // leave a stripe of background under the colour.
    const long empty = d - std::min(n, d);
    const int top = y - pixel_height(h);
    fill_band(x, top, x + w, y - static_cast<int>((pixel_height(h) * empty) / d), c);
  }
  if (d > 1) cut_bar_into_layers(h, w, static_cast<int>(std::min(d, 1000L)));
  draw_box(h, w);
  moveto(x, y);
}

void hatch_bar(int h, int w) {
  const int x0 = getx(), y0 = gety();
  const int wide = std::max(w, 0), high = std::max(pixel_height(h), 0);
  // A walks along the bottom and then up the right edge, B up the left edge
  // and then along the top, both the same distance s from the bottom-left
  // corner, so every line between them runs at 45 degrees.
  const auto a = [&](int s, int* x, int* y) {
    *x = x0 + std::min(s, wide);
    *y = y0 - std::clamp(s - wide, 0, high);
  };
  const auto b = [&](int s, int* x, int* y) {
    *x = x0 + std::clamp(s - high, 0, wide);
    *y = y0 - std::min(s, high);
  };
  hide_cursor();
  for (int s = 4; wide + high - (s - 4) > 4; s += 4) {
    int ax, ay, bx, by;
    a(s, &ax, &ay);
    b(s, &bx, &by);
    line(ax, ay, bx, by);
  }
  show_cursor();
  moveto(x0, y0);
}

void cut_bar_into_columns(int h, int w, int p) {
  const int x = getx(), y = gety();
  for (int i = 0; i < p; ++i) {
    moveto(x + (w * i) / p, y);
    draw_line_by(0, -h);
  }
  moveto(x, y);
}

void draw_column_bar_fraction(int h, int w, long n, long d, int c) {
  const int x = getx(), y = gety();
  if (d > 0 && n > 0) {
    const int old = getcolor();
    setcolor(c);
    paint_box(h, static_cast<int>((std::min(n, d) * w) / d));
    setcolor(old);
  }
  if (d > 0) cut_bar_into_columns(h, w, static_cast<int>(std::min(d, 1000L)));
  draw_box(h, w);
  moveto(x, y);
}

// ---- pies ---------------------------------------------------------------------------

namespace {

// The screen rows a fitted pie keeps within, and the screen row of the
// centres it moves: set while an AnswerPiesAboveButton stands (one problem's
// answer picture), so that every pie routine the picture calls sees it.
struct PieFit {
  bool active = false;
  int row = 0, top = 0, bottom = 0;
};
PieFit pie_fit;  // lives while an AnswerPiesAboveButton stands

// How far a pie of radius r reaches above and below its centre, in screen
// rows: the circle (vertical lengths scaled by 35/48) and the cuts that
// reach past the rim near 12 and 6 o'clock.
int pie_reach(int r) { return (r * 35 + 47) / 48 + 5; }

// Where a pie centred at the pen with radius r is drawn: the pen moved to
// that centre, the radius returned.
int fitted_pie(int r) {
  const int y = gety();
  if (!pie_fit.active || y != pie_fit.row) return r;
  if (y - pie_reach(r) >= pie_fit.top && y + pie_reach(r) <= pie_fit.bottom) return r;
  const int half = (pie_fit.bottom - pie_fit.top) / 2;
  while (r > 4 && pie_reach(r) > half) --r;
  moveto(getx(), pie_fit.top + half);
  return r;
}

}  // namespace

AnswerPiesAboveButton::AnswerPiesAboveButton(int row_y, int line_y) {
  pie_fit = {true, screen_y(row_y), screen_y(line_y) + 3, kOfferedButtonTop - 3};
}

AnswerPiesAboveButton::~AnswerPiesAboveButton() { pie_fit = PieFit(); }

void draw_pie_circle(int r) {
  const int x = getx(), y = gety();
  r = fitted_pie(r);
  hide_cursor();
  circle(getx(), gety(), r);
  show_cursor();
  moveto(x, y);
}

void fill_pie_pieces(long n, long d, int r) {
  if (d <= 0 || n <= 0) return;
  const int pen_x = getx(), pen_y = gety();
  r = fitted_pie(r);
  const int x = getx(), y = gety();
  // The library's angles run counter-clockwise from 3 o'clock.
  int a = static_cast<int>((std::min(n, 2 * d) * 360) / d);
  const KeepStyles keep;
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
  moveto(pen_x, pen_y);
}

void draw_pie_cuts(long d, int r) {
  const int x = getx(), y = gety();
  r = fitted_pie(r);
  set_heading(0);
  pen_down();
  for (long i = 0; i < d; ++i) {
    set_heading(spoke_heading(i, d));
    move_forward(r);
    if (near_vertical(pen_heading)) {
      move_forward(4);
      if (r < 45) {
        move_forward(2);
        move_backward(2);
      }
      move_backward(4);
    }
    move_backward(r);
  }
  pen_up();
  set_heading(0);
  moveto(x, y);
}

void draw_dotted_pie_cuts(long d, int r) {
  const int x = getx(), y = gety();
  r = fitted_pie(r);
  const KeepStyles keep;
  setlinestyle(kDottedLine, keep.line.upattern, keep.line.thickness);
  for (long i = 0; i < d; ++i) {
    set_heading(spoke_heading(i, d));
    pen_down();
    move_forward(r);
    const bool longer = near_vertical(pen_heading);
    if (longer) move_forward(4);
    // Back to the centre without drawing, so the dots keep their gaps.
    pen_up();
    if (longer) move_backward(4);
    move_backward(r);
  }
  pen_up();
  set_heading(0);
  moveto(x, y);
}

void draw_whole_disc(int r) {
  const KeepStyles keep;
  setfillstyle(kSolidFill, kLightMagenta);
  const int x = getx(), y = gety();
  r = fitted_pie(r);
  hide_cursor();
  pieslice(getx(), gety(), 0, 360, r);
  show_cursor();
  moveto(x, y);
}

void draw_fraction_pie(long n, long d, int c, int r) {
  const int old = getcolor();
  setcolor(c);
  fill_pie_pieces(n, d, r);
  setcolor(old);
  draw_pie_circle(r);
  draw_pie_cuts(d, r);
}

// ---- signs ----------------------------------------------------------------------------

namespace {

// A division sign at the pen, the left end of its bar: a bar `bar` pixels to
// the right and two square dots of `dot` pixels, centred over and under it,
// `gap` pixels clear of it.  (A colon of the stroked type has its dots too
// close together to straddle a bar: its lower dot touched it and the sign
// read as "-+".)  The pen ends at the bar's right end.
void draw_bar_and_dots(int bar, int dot, int gap) {
  const int x = getx(), y = gety();
  draw_line_by(bar, 0);
  const int left = x + (bar - (dot - 1)) / 2;
  hide_cursor();
  for (int i = 1; i <= dot; ++i) {
    line(left, y - gap - i, left + dot - 1, y - gap - i);
    line(left, y + gap + i, left + dot - 1, y + gap + i);
  }
  show_cursor();
}

}  // namespace

void draw_division_sign() {
  const int y = gety();
  move_pen_by(-8, -1);   // where the colon stood (the moves keep their roundings)
  move_pen_by(-12, -6);
  draw_bar_and_dots(14, 3, 2);
  move_pen_by(6, 7);
  moveto(getx(), y);
}

// The small sign of the factor marks.
void draw_small_division_sign() {
  move_pen_by(-8, -1);   // where the colon stood (the moves keep their roundings)
  move_pen_by(-8, -5);
  draw_bar_and_dots(9, 2, 1);
  move_pen_by(7, 6);
}

namespace {

// The sign (drawn by `sign` at the pen, right-justified small type) above
// and below the "=" at the pen, the factor f after each.  The moves before
// and after bring the pen back to its x; the division sign's own moves leave
// it 2 pixels lower.
void draw_factor_marks(long f, int before, int after, int gap, void (*sign)()) {
  const int old = getcolor();
  set_font_right(3, 1, 2, 4, 10);
  setcolor(kLightMagenta);
  move_pen_by(-before, -11);
  sign();
  move_pen_by(0, 31);
  sign();
  set_font_left(3, 1, 2, 4, 10);
  move_pen_by(gap, 0);
  label(f);
  move_pen_by(0, -31);
  label(f);
  move_pen_by(after, 11);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(old);
}

void draw_times_sign() { label("x"); }

}  // namespace

void mark_division_factor(long f) {
  const int wide = f >= 10 ? 5 : 0;
  draw_factor_marks(f, 5 + wide, 7 + wide, -2, draw_small_division_sign);
}

void mark_multiplication_factor(long f) {
  const int wide = f >= 10 ? 10 : 0;
  draw_factor_marks(f, 11 + wide, 9 + wide, 2, draw_times_sign);
}

}  // namespace frac
