// The algebra picture: the equations written on the left half, one line per
// stage (top: the two-step equation, middle: after one operation is undone,
// bottom: X alone), and a balance beam for each stage on the right half.
// X is drawn as magenta boxes marked "x" on the left pan, the right side as
// a magenta weight on the right pan whose area stands for its value on the
// scale of the boxes (an X box of 20 x 20 stands for X).  Undo steps are
// drawn in colour 13: the operation written under both sides, the
// eliminated term struck through, weights taken off or added on the beams.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/algebra/algebra.h"
#include "mouse/mouse.h"
#include "platform/graphics.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace {

using namespace alg;

const int kBrightMagenta = kLightMagenta, kBrightGreen = kLightGreen;
const int kBeamCenterX = 460;  // every beam's centre, screen x (pen x 140)

int count_digits(long n) {
  int d = 1;
  for (n = n < 0 ? -n : n; n >= 10; n /= 10) ++d;
  return d;
}

// Vertical pen units as screen pixels.
int vertical_pixels(int units) { return units * 35 / 48; }

void use_equation_font() { set_font_right(3, 4, 5, 3, 5); }

// Text in small type centred at screen x, its foot at screen y.
void write_small_text(int x, int y, const std::string& text, int color) {
  save_font_settings();
  const int c = getcolor();
  set_font_centered(3, 5, 8, 45, 100);
  setcolor(color);
  hide_cursor();
  outtextxy(x, y, text.c_str());
  show_cursor();
  setcolor(c);
  restore_font_settings();
}

// How wide that small type writes `text`.
int small_text_width(const std::string& text) {
  save_font_settings();
  set_font_centered(3, 5, 8, 45, 100);
  const int w = textwidth(text.c_str());
  restore_font_settings();
  return w;
}

// The digits stand in cells 14 pixels wide, their strokes 3 pixels inside
// the cell at each side: a number fits inside a weight when its strokes stay
// a pixel clear of each side.
int strokes_width(const std::string& text) { return small_text_width(text) - 6; }
bool fits_inside(const std::string& text, int width) { return strokes_width(text) + 2 <= width; }

// A weight's width `width`, widened where its number v would not fit in it.
int width_for_number(long v, int width) { return std::max(width, strokes_width(int_text(v)) + 2); }

// A filled rectangle in screen pixels, outlined in `outline` unless negative.
void draw_rect(int l, int t, int r, int b, int color, int outline = kWhite, int pattern = kSolidFill) {
  FillSettings fs;
  getfillsettings(&fs);
  const int c = getcolor();
  hide_cursor();
  if (color >= 0) {
    setfillstyle(pattern, color);
    bar(l, t, r, b);
  }
  if (outline >= 0) {
    setcolor(outline);
    rectangle(l, t, r, b);
  }
  show_cursor();
  setfillstyle(fs.pattern, fs.color);
  setcolor(c);
}

void draw_thick_line(int x0, int y0, int x1, int y1, int color) {
  LineSettings ls;
  getlinesettings(&ls);
  const int c = getcolor();
  setcolor(color);
  setlinestyle(kSolidLine, 0, kThickWidth);
  hide_cursor();
  line(x0, y0, x1, y1);
  show_cursor();
  setlinestyle(ls.linestyle, ls.upattern, ls.thickness);
  setcolor(c);
}

void draw_thin_line(int x0, int y0, int x1, int y1, int color) {
  const int c = getcolor();
  setcolor(color);
  hide_cursor();
  line(x0, y0, x1, y1);
  show_cursor();
  setcolor(c);
}

// ---- equations ------------------------------------------------------------------------

// An "x" in a box of 22 x 22 ending at pen x, on the line y.
void box_x(int x, int y) {
  const int l = screen_x(x - 22), b = screen_y(y - 4);
  draw_rect(l, b - vertical_pixels(22), l + 22, b, -1, getcolor());
  label_at(x - 6, y, "x");
}

// Thick parentheses around pen x0 .. x1 on the line y.
void draw_parentheses(int x0, int x1, int y) {
  const int c = getcolor();
  const int t = screen_y(y + 24), m = screen_y(y + 9), b = screen_y(y - 8);
  draw_thick_line(screen_x(x0) + 4, t, screen_x(x0), m, c);
  draw_thick_line(screen_x(x0), m, screen_x(x0) + 4, b, c);
  draw_thick_line(screen_x(x1) - 4, t, screen_x(x1), m, c);
  draw_thick_line(screen_x(x1), m, screen_x(x1) - 4, b, c);
}

// A fraction bar from pen x0 to x1 under the line y, with `d` centred below.
void draw_bar_under(int x0, int x1, int y, long d) {
  const int c = getcolor();
  draw_thin_line(screen_x(x0), screen_y(y - 8), screen_x(x1), screen_y(y - 8), c);
  label_at((x0 + x1) / 2 + 9 * count_digits(d), y - 38, d);
}

const char* sign_text(int opn) { return opn == 1 ? "+" : "-"; }


// X +- v ending at -150 (18 further right for a term of 3 digits); the
// term left out when it is to be typed.
Lhs write_x_plus_minus(int y, int opn, long v, bool with_term = true) {
  const int end = v >= 100 ? -132 : -150;
  box_x(-250, y);
  label_at(-200, y, sign_text(opn));
  if (with_term) label_at(end, y, v);
  return {-275, end, end - 18 * count_digits(v), end, y + 8};
}

// The left side of the stage's equation, at pen line y, in the current colour.
Lhs write_top_lhs(const Working& work, int y) {
  const int o1 = work.equation.first_operation, o2 = work.equation.second_operation;
  if (o1 <= 2 && o2 == 3) {  // b(X +- A)
    label_at(-292, y, work.equation.b);
    box_x(-250, y);
    label_at(-200, y, sign_text(o1));
    label_at(-150, y, work.equation.a);
    draw_parentheses(-285, -140, y);
    return {-310, -135, -292 - 18 * count_digits(work.equation.b), -292, y + 8};
  }
  if (o1 <= 2) {  // (X +- A)/B
    Lhs l = write_x_plus_minus(y, o1, work.equation.a);
    draw_bar_under(-285, -150, y, work.equation.b);
    l.strike_x0 = -228 - 9 * count_digits(work.equation.b);
    l.strike_x1 = -208;
    l.strike_y = y - 30;
    return l;
  }
  if (o1 == 3) {  // AX +- B
    label_at(-275, y, work.equation.a);
    Lhs l = write_x_plus_minus(y, o2, work.equation.b);
    l.left = -300;
    return l;
  }
  if (o2 <= 2) {  // X/A +- B
    Lhs l = write_x_plus_minus(y, o2, work.equation.b);
    draw_bar_under(-280, -245, y, work.equation.a);
    return l;
  }
  // (B/A)X
  move_pen_to(-185, y + 4);
  write_fraction(work.equation.b, work.equation.a);
  box_x(-150, y);
  return {-215, -150, -185 - 18 * count_digits(work.equation.b), -185, y + 14};
}

// The form of the middle equation: what is left to undo.
enum class Mid { kAddSubtract, kMultiply, kDivide };
Mid middle_form(const Working& work, long* v, int* sign) {
  *sign = work.equation.first_operation;
  if (work.equation.second_operation == 33) return *v = work.equation.b, Mid::kMultiply;
  if (work.equation.first_operation == 4 && work.first_inverse_operation == 44)
    return *sign = work.equation.second_operation, *v = long(work.equation.a) * work.equation.b,
           Mid::kAddSubtract;
  if (work.equation.first_operation == 4 && work.first_inverse_operation == 3)
    return *v = work.equation.b, Mid::kMultiply;
  *v = work.equation.a;
  if (work.equation.first_operation <= 2) return Mid::kAddSubtract;
  return work.equation.first_operation == 3 ? Mid::kMultiply : Mid::kDivide;
}

Lhs write_middle_lhs(const Working& work, int y, bool without_term) {
  long v;
  int sign;
  switch (middle_form(work, &v, &sign)) {
    case Mid::kAddSubtract:
      return write_x_plus_minus(y, sign, v, !without_term);
    case Mid::kMultiply:
      label_at(-175, y, v);
      box_x(-150, y);
      return {-200, -150, -175 - 18 * count_digits(v), -175, y + 8};
    case Mid::kDivide:
      box_x(-150, y);
      draw_bar_under(-180, -145, y, v);
      return {-180, -145, -172 - 9 * count_digits(v), -150, y - 30};
  }
  return {};
}

// ---- undo marks ------------------------------------------------------------------------

void strike_through(const Lhs& l) {
  draw_thick_line(screen_x(l.strike_x0) - 3, screen_y(l.strike_y - 6), screen_x(l.strike_x1) + 3,
                  screen_y(l.strike_y + 6), kBrightMagenta);
}

// "-v" or "+v" under both sides of the line y, the term struck through, a
// line under the right side for the new sum.  A fraction part on the right
// reaches down to where the mark goes under whole numbers, so then the mark
// and its line go just below the denominator, still clear of the multiplier
// the middle line raises above itself.
void draw_add_subtract_mark(const Working& work, const Lhs& l, int y, const char* sign, long v) {
  const int c = getcolor();
  setcolor(kBrightMagenta);
  const std::string t = std::string(sign) + " " + int_text(v);
  const int below = y - (work.marked_rhs_fraction_width > 0 ? 47 : 30);
  label_at(l.right, below, t);
  label_at(work.rhs_end_x, below, t);
  draw_thin_line(screen_x(work.rhs_end_x - 60), screen_y(below - 6), screen_x(work.rhs_end_x + 4),
                 screen_y(below - 6), kBrightMagenta);
  strike_through(l);
  setcolor(c);
}

// Fraction bars under both sides with v under each; the term struck through.
void draw_divide_mark(const Working& work, const Lhs& l, int y, long v) {
  const int c = getcolor();
  setcolor(kBrightMagenta);
  draw_bar_under(l.left, l.right + 5, y - 6, v);
  draw_bar_under(work.rhs_end_x - 60, work.rhs_end_x + 4, y - 6, v);
  strike_through(l);
  setcolor(c);
}

// v written before both sides with thick parentheses around each; the
// divisor struck through.
void draw_multiply_mark(const Working& work, const Lhs& l, int y, long v) {
  const int c = getcolor();
  setcolor(kBrightMagenta);
  label_at(l.left - 14, y, v);
  draw_parentheses(l.left - 10, l.right + 12, y);
  // On the right the multiplier goes before the parentheses, on the line
  // when its digits keep clear of the "=", else raised above the
  // parenthesis's top, well clear of the "=" below it.
  const int open = work.marked_rhs_left_x - 12;
  const bool raise = open - 2 - 18 * count_digits(v) < work.equals_sign_x + 4;
  label_at(open - 2, raise ? y + 30 : y, v);
  draw_parentheses(open, work.rhs_end_x + 10 + work.marked_rhs_fraction_width, y);
  strike_through(l);
  setcolor(c);
}

// ---- beams -----------------------------------------------------------------------------


int left_pan_x() { return kBeamCenterX - 100; }
int right_pan_x() { return kBeamCenterX + 100; }

void draw_balance_beam(int yc) {
  const int c = getcolor();
  draw_thin_line(kBeamCenterX - 100, yc, kBeamCenterX + 100, yc, kWhite);
  const int tri[8] = {kBeamCenterX,      yc,      kBeamCenterX - 10, yc + 12,
                      kBeamCenterX + 10, yc + 12, kBeamCenterX,      yc};
  FillSettings fs;
  getfillsettings(&fs);
  setfillstyle(kSolidFill, kBrightGreen);
  setcolor(kBrightGreen);
  hide_cursor();
  fillpoly(4, tri);
  show_cursor();
  setfillstyle(fs.pattern, fs.color);
  setcolor(c);
}

// One X box, `size` pixels wide and units high, its lower-left corner at
// (x, y) on screen, filled in its lower `fill` units.
void draw_x_box(int x, int y, int size, int fill = -1, const char* mark = "x") {
  if (fill < 0) fill = size;
  if (fill > 0) draw_rect(x, y - vertical_pixels(fill), x + size, y, kBrightMagenta, -1);
  draw_rect(x, y - vertical_pixels(size), x + size, y, -1, kWhite);
  if (*mark) write_small_text(x + size / 2, y - 2, mark, kBlack);
}

// count X boxes stacked upwards n per column from the left pan.
void draw_x_boxes(Beam& b, int count, int n, int size = 20) {
  const int x0 = left_pan_x(), y0 = b.yc - 1;
  for (int i = 0; i < count; ++i) draw_x_box(x0 + (i / n) * size, y0 - (i % n) * vertical_pixels(size), size);
  b.xl = x0 + ((count + n - 1) / n) * size;
}

// A 30 x 30 box cut `cut` units from the top: the part below the cut
// magenta, `solid` units of it (from the bottom) solid and the rest dotted.
void draw_cut_box(int x, int y, int cut, int solid) {
  const int h = vertical_pixels(30), c = vertical_pixels(cut);
  const int below = h - c;
  const int s = std::max(1, vertical_pixels(solid));
  if (below > s) draw_rect(x, y - below, x + 30, y - s, kBrightMagenta, -1, kCloseDotFill);
  draw_rect(x, y - std::min(s, below), x + 30, y, kBrightMagenta, -1);
  draw_rect(x, y - h, x + 30, y, -1, kWhite);
  // The curved cut: a shallow arc across the box.
  const int yy = y - below;
  for (int i = 0; i < 30; ++i) {
    const int dy = static_cast<int>(2.0 * std::sin(i * kPi / 30));
    putpixel(x + i, yy - dy, kWhite);
  }
  write_small_text(x + 15, y - 2, "x", kBlack);
}

void draw_cut_boxes(const Working& work, Beam& b, int count, int per_column, int solid_units = -1) {
  const int cut = cut_from_top(work.equation.unknown, work.equation.a);
  const int solid = solid_units < 0 ? 30 - cut : solid_units;
  for (int i = 0; i < count; ++i)
    draw_cut_box(left_pan_x() + (i / per_column) * 30, b.yc - 1 - (i % per_column) * vertical_pixels(30), cut,
                 solid);
  b.xl = left_pan_x() + ((count + per_column - 1) / per_column) * 30;
}

// The value f written on or under a weight whose right edge is the right
// pan and whose side is `side`.
void write_weight_number(const Beam& b, int side, const Fraction& f) {
  const std::string t = fraction_to_text(f);
  const int digits = count_digits(f.w);
  const bool below = side < 20 || (side <= 24 && digits >= 3) || (side < 30 && f.n > 0) || !fits_inside(t, side);
  if (below)
    write_small_text(right_pan_x() - side / 2, b.yc + 14, t, kWhite);
  else
    write_small_text(right_pan_x() - side / 2, b.yc - 1 - vertical_pixels(side) / 2 + 4, t, kBlack);
}

void draw_right_pan_weight(Beam& b, const Fraction& f, int side) {
  b.side = side;
  draw_rect(right_pan_x() - side, b.yc - 1 - vertical_pixels(side), right_pan_x(), b.yc - 1, kBrightMagenta);
  write_weight_number(b, side, f);
}

// A left-pan weight for v beside the boxes; with a short leader line to its
// number when it is small.
void draw_left_pan_weight(const Working& work, Beam& b, int v) {
  const int side = left_pan_weight_side(work.equation, v);
  b.left_weight_side = side;
  b.lx = b.xl + 4;
  const int top = b.yc - 1 - vertical_pixels(side);
  draw_rect(b.lx, top, b.lx + side, b.yc - 1, kBrightMagenta);
  if (side > 20 && fits_inside(int_text(v), side)) {
    write_small_text(b.lx + side / 2, b.yc - 1 - vertical_pixels(side) / 2 + 4, int_text(v), kBlack);
  } else {
    draw_thin_line(b.lx + side / 2, top, b.lx + side / 2 + 10, top - 20, kWhite);
    write_small_text(b.lx + side / 2 + 16, top - 20, int_text(v), kWhite);
  }
}

// The bottom beam: X alone, a box h x h and a weight h high and w wide.
void draw_bottom_weights(const Working& work, int h, int w, bool hidden) {
  draw_x_box(left_pan_x(), work.bottom_beam.yc - 1, h);
  if (hidden) {
    draw_rect(right_pan_x() - 20, work.bottom_beam.yc - 1 - vertical_pixels(20), right_pan_x(),
              work.bottom_beam.yc - 1, kBlack);
  } else {
    draw_rect(right_pan_x() - w, work.bottom_beam.yc - 1 - vertical_pixels(h), right_pan_x(),
              work.bottom_beam.yc - 1, kBrightMagenta);
    write_small_text(right_pan_x() - w / 2, work.bottom_beam.yc - 1 - vertical_pixels(h) / 2 + 4,
                     int_text(work.equation.unknown), kBlack);
  }
}

// Both bottom pans painted over.
void clear_bottom_pans(const Working& work) {
  draw_rect(left_pan_x(), work.bottom_beam.yc - 2 - vertical_pixels(50), left_pan_x() + 50,
            work.bottom_beam.yc - 1, background_color, -1);
  draw_rect(right_pan_x() - 50, work.bottom_beam.yc - 2 - vertical_pixels(50), right_pan_x(),
            work.bottom_beam.yc - 1, background_color, -1);
}

int bottom_box_side(const Working& work) {
  if (work.equation.first_operation == 4) return 40;
  if (work.equation.first_operation == 2 ||
      (work.equation.first_operation == 1 && work.equation.second_operation == 4))
    return 30;
  return 20;
}

// The 40 x 40 box of X/A: its lower 40/A units filled.
void draw_division_box(Beam& b, int filled_units, double width_share = 1.0) {
  const int x = left_pan_x(), y = b.yc - 1;
  const int w = std::max(1, static_cast<int>(40 * width_share));
  draw_rect(x, y - vertical_pixels(filled_units), x + w, y, kBrightMagenta, -1);
  draw_rect(x, y - vertical_pixels(40), x + 40, y, -1, kWhite);
  write_small_text(x + 48, y - 2, "x", kWhite);
  b.xl = x + 56;
}

void draw_top_beam(Working& work) {
  Beam& b = work.top_beam;
  const bool lowered = (work.equation.first_operation <= 2 && work.equation.second_operation == 3) ||
                       work.equation.first_operation == 3;
  b.yc = screen_y(work.beam3_y) + (lowered ? 40 : 0);
  draw_balance_beam(b.yc);
  const int o1 = work.equation.first_operation, o2 = work.equation.second_operation;
  if (o1 == 1 && o2 == 3) {
    draw_x_boxes(b, work.equation.b, 5);
    for (int i = 0; i < work.equation.b; ++i) {
      const int y = b.yc - 1 - i * vertical_pixels(17);
      draw_rect(b.xl + 2, y - vertical_pixels(17), b.xl + 32, y, kBrightMagenta);
      write_small_text(b.xl + 17, y - 1, int_text(work.equation.a), kBlack);
    }
    b.lx = b.xl + 2;
  } else if (o1 == 1) {
    const int fill = std::max(1, 30 / work.equation.b);
    draw_x_box(left_pan_x(), b.yc - 1, 30, fill);
    draw_x_box(left_pan_x() + 32, b.yc - 1, 30, fill, "");
    write_small_text(left_pan_x() + 47, b.yc - 2, int_text(work.equation.a), kBlack);
    b.xl = left_pan_x() + 62;
  } else if (o1 == 2 && o2 == 3) {
    draw_cut_boxes(work, b, work.equation.b, 3);
  } else if (o1 == 2) {
    draw_cut_boxes(
        work, b, 1, 1,
        std::max(1, (30 - cut_from_top(work.equation.unknown, work.equation.a)) / work.equation.b));
  } else if (o1 == 3 && o2 == 1) {
    draw_x_boxes(b, work.equation.a, 5);
    draw_left_pan_weight(work, b, work.equation.b);
  } else if (o1 == 3) {
    // A - B/X boxes: whole ones filled, one filled in part, the rest outlines.
    const double boxes =
        std::round((work.equation.a - double(work.equation.b) / work.equation.unknown) * 100000) / 100000;
    const int whole = static_cast<int>(boxes);
    const double part = std::min(0.9, boxes - whole);
    for (int i = 0; i < work.equation.a; ++i) {
      const int x = left_pan_x() + (i / 5) * 20, y = b.yc - 1 - (i % 5) * vertical_pixels(20);
      const int fill = i < whole ? 20 : i == whole ? static_cast<int>(20 * part) : 0;
      draw_x_box(x, y, 20, fill);
    }
    b.xl = left_pan_x() + ((work.equation.a + 4) / 5) * 20;
  } else if (o2 == 1) {
    draw_division_box(b, 40 / work.equation.a);
    draw_left_pan_weight(work, b, work.equation.b);
  } else if (o2 == 2) {
    draw_division_box(b, 40 / work.equation.a,
                      filled_width_share(work.equation.unknown, work.equation.a, work.equation.b));
  } else {
    // (B/A)X: A strips to a box, B strips filled over one box or two.
    const int x = left_pan_x(), y = b.yc - 1;
    for (int k = 0; k < (work.equation.b > work.equation.a ? 2 : 1); ++k) {
      const int strips =
          k == 0 ? std::min(work.equation.a, work.equation.b) : work.equation.b - work.equation.a;
      const int bx = x + 40 * k;
      draw_rect(bx, y - vertical_pixels(40 * strips / work.equation.a), bx + 40, y, kBrightMagenta, -1);
      for (int s = 1; s <= strips; ++s)
        draw_thin_line(bx, y - vertical_pixels(40 * s / work.equation.a), bx + 40,
                       y - vertical_pixels(40 * s / work.equation.a), kWhite);
      draw_rect(bx, y - vertical_pixels(40), bx + 40, y, -1, kWhite);
      write_small_text(bx + 20, y - vertical_pixels(40) - 2, "x", kWhite);
    }
    b.xl = x + (work.equation.b > work.equation.a ? 80 : 40);
  }
  draw_right_pan_weight(b, work.equation.top_rhs,
                        right_pan_weight_side(work.equation, work.equation.top_rhs, true));
}

}  // namespace

namespace alg {

// ---- sizes ----------------------------------------------------------------------------------

int right_pan_weight_side(const AlgebraProblem& p, const Fraction& f, bool top, bool after_44,
                          bool after_div_a) {
  const double v = f.w + (f.d != 0 ? f.n / f.d : 0);
  double x = v / p.unknown, k = 400;
  if (p.first_operation == 1 && !after_44 && p.second_operation != 33) {
    if (p.second_operation == 4) {
      k = 900;
      x = top ? 2.0 / p.b : 2;
    } else {
      x = top ? 1.8 * p.b : 2;
    }
  } else if (p.first_operation == 2 && p.second_operation != 33) {
    k = 900;
  } else if (p.first_operation == 3) {
    if (top && p.second_operation == 1 && double(p.b) / p.unknown > 9) x = 9 + p.a;
  } else if (p.first_operation == 4) {
    k = 1600;
    if (top && p.second_operation == 1 && double(p.b) / p.unknown > 2) x = 2 + 1.0 / p.a;
    if (after_44 && double(p.a) * p.b / p.unknown > 1.5) x = 2.5;
    if (after_div_a) k = 400;
  }
  x = std::min(x, 15.0);
  return std::max(1, static_cast<int>(std::sqrt(k * x)));
}

int left_pan_weight_side(const AlgebraProblem& p, int v) {
  const bool div = p.first_operation == 4;
  const double share = double(v) / p.unknown;
  if ((!div && share > 9) || (div && share > 2.25)) return 60;
  return std::max(1, static_cast<int>(std::sqrt(v * (div ? 1600.0 : 400.0) / p.unknown)));
}

int cut_from_top(int unknown, int a) { return unknown > 0 ? a * 30 / unknown : 0; }

double filled_width_share(int unknown, int a, int b) {
  const int q = unknown / a;
  const double share = q > 0 ? 1 - double(b) / q : 1;
  return std::clamp(share, 0.06, 0.9);
}

// ---- stages -----------------------------------------------------------------------------

void lay_out_equations(Working& work, bool two_step) {
  use_equation_font();
  setcolor(kWhite);
  if (two_step) {
    work.line3_y = 80, work.line2_y = -20, work.line1_y = -120, work.beam3_y = 80, work.beam1_y = -120;
    work.beam2_y = work.equation.first_operation == 3 ? -60 : -35;
  } else {
    work.line2_y = 50, work.line1_y = -80, work.beam2_y = 45, work.beam1_y = -85;
  }
  work.equals_sign_x = -106;
  // Every right side the problem may show, the middle one as each first
  // step leaves it.
  long most = work.equation.middle_rhs.w;
  if (two_step) {
    most = std::max<long>(most, work.equation.top_rhs.w);
    if (work.equation.first_operation == 4 && work.equation.second_operation <= 2)
      most = std::max<long>(most, long(work.equation.top_rhs.w) * work.equation.a + work.equation.top_rhs.n);
    // B*X after eliminating the divisor of (B/A)X or multiplying b(X +- A) out.
    if ((work.equation.first_operation == 4 && work.equation.second_operation == 3) ||
        (work.equation.first_operation <= 2 && work.equation.second_operation == 3))
      most = std::max<long>(most, long(work.equation.b) * work.equation.unknown);
  }
  const bool wide = most >= 100;
  work.rhs_end_x = wide ? -32 : -50;
}

namespace {

// How far right of a mixed number's whole part its fraction's pen stands:
// the fraction bar's reach and a gap of 6 pixels, so that the bar stays
// clear of the whole part's last digit.
int fraction_part_offset(const Fraction& f) { return fraction_bar_reach(f.n, f.d) + 6; }

}  // namespace

void write_mixed_number(const Fraction& f) {
  const int x = pen_picture_x(), y = pen_picture_y();
  if (f.w != 0 || f.n == 0) label(long(f.w));
  if (f.n > 0 && f.d > 0) {
    move_pen_to(f.w != 0 ? x + fraction_part_offset(f) : x, y - 7 + 10);
    write_fraction(f.n, f.d);
  }
  move_pen_to(x, y);
}

void write_equals_and_rhs(const Working& work, int y, const Fraction& f) {
  label_at(work.equals_sign_x, y, "=");
  move_pen_to(work.rhs_end_x, y);
  write_mixed_number(f);
}

void show_top_equation_and_scale(Working& work) {
  hide_cursor();
  work.top_lhs = write_top_lhs(work, work.line3_y);
  write_equals_and_rhs(work, work.line3_y, work.equation.top_rhs);
  draw_top_beam(work);
  show_cursor();
}

void show_middle_lhs(Working& work, bool without_term) {
  work.middle_lhs = write_middle_lhs(work, work.line2_y, without_term);
}

void show_middle_equation_and_scale(Working& work) {
  hide_cursor();
  show_middle_lhs(work, false);
  write_equals_and_rhs(work, work.line2_y, work.equation.middle_rhs);
  // With X +- A or X/A on the line, what is left is a one-step problem: the
  // second operation and the first inverse step are set as for one, and
  // they choose the box sizes of this beam and the bottom one (X + A in
  // boxes of 20, X - A of 30) and the last step.
  long v;
  int sign;
  const Mid form = middle_form(work, &v, &sign);
  if (form == Mid::kAddSubtract && work.equation.first_operation <= 2) {
    work.equation.second_operation = work.equation.first_operation == 1 ? 3 : 4;
  } else if (form == Mid::kDivide) {
    work.equation.second_operation = 3, work.first_inverse_operation = 4, work.equation.b = 1;
  }
  draw_middle_beam(work);
  show_cursor();
}

void draw_middle_beam(Working& work) {
  hide_cursor();
  Beam& b = work.middle_beam;
  b.yc = screen_y(work.beam2_y);
  draw_balance_beam(b.yc);
  long v;
  int sign;
  const Mid form = middle_form(work, &v, &sign);
  bool after_44 = false, after_div_a = false;
  if (form == Mid::kAddSubtract && work.first_inverse_operation == 44) {
    // X + AB: the full box and a weight; X - AB: the box short of AB.
    after_44 = true;
    const int left = sign == 1 ? 40 : std::max(1L, 40 * (work.equation.unknown - v) / work.equation.unknown);
    draw_x_box(left_pan_x(), b.yc - 1, 40, left);
    b.xl = left_pan_x() + 40;
    if (sign == 1) draw_left_pan_weight(work, b, static_cast<int>(v));
  } else if (form == Mid::kAddSubtract && sign == 1) {
    const bool big = work.equation.second_operation == 4;
    const int box = big ? 30 : 20;
    draw_x_box(left_pan_x(), b.yc - 1, box);
    const int w = width_for_number(v, v > 9 ? 30 : box), h = big ? 30 : 17;
    draw_rect(left_pan_x() + box + 2, b.yc - 1 - vertical_pixels(h), left_pan_x() + box + 2 + w, b.yc - 1,
              kBrightMagenta);
    write_small_text(left_pan_x() + box + 2 + w / 2, b.yc - 2, int_text(v), kBlack);
    b.xl = left_pan_x() + box + 2 + w;
  } else if (form == Mid::kAddSubtract) {
    draw_cut_boxes(work, b, 1, 1);
  } else if (form == Mid::kMultiply) {
    draw_x_boxes(b, static_cast<int>(v), 3);
    after_div_a = work.equation.first_operation == 4;
  } else {
    draw_division_box(b, 40 / work.equation.a);
  }
  draw_right_pan_weight(
      b, work.equation.middle_rhs,
      right_pan_weight_side(work.equation, work.equation.middle_rhs, false, after_44, after_div_a));
  show_cursor();
  if (after_div_a && work.equation.b > 1 && work.step_by_step_notes) {
    dialog_window.print_line("Note that the boxes have been scaled down so they could fit in.");
    wait_to_go_on();
  }
}

void show_bottom_equation_and_scale(Working& work, bool hidden) {
  hide_cursor();
  box_x(-150, work.line1_y);
  label_at(work.equals_sign_x, work.line1_y, "=");
  label_at(work.rhs_end_x, work.line1_y, "?", kBrightMagenta);
  work.bottom_beam.yc = screen_y(work.beam1_y);
  draw_balance_beam(work.bottom_beam.yc);
  draw_bottom_weights(work, 20, 20, hidden);
  show_cursor();
}

void reveal_x(const Working& work) {
  hide_cursor();
  move_pen_to(work.rhs_end_x, work.line1_y);
  erase_label("?");
  label_at(work.rhs_end_x, work.line1_y, work.equation.unknown);
  clear_bottom_pans(work);
  draw_bottom_weights(work, 20, width_for_number(work.equation.unknown, work.equation.unknown > 9 ? 30 : 20), false);
  show_cursor();
}

void redraw_bottom_weights(const Working& work) {
  hide_cursor();
  clear_bottom_pans(work);
  const int h = bottom_box_side(work);
  draw_bottom_weights(work, h, width_for_number(work.equation.unknown, h < 30 && work.equation.unknown > 9 ? 30 : h),
                      false);
  show_cursor();
}

void show_answer_line(const Working& work) {
  hide_cursor();
  box_x(-150, work.line1_y);
  label_at(work.equals_sign_x, work.line1_y, "=");
  show_cursor();
}

void draw_bottom_beam(Working& work) {
  hide_cursor();
  work.bottom_beam.yc = screen_y(work.beam1_y);
  draw_balance_beam(work.bottom_beam.yc);
  clear_bottom_pans(work);
  const int h = bottom_box_side(work);
  draw_bottom_weights(work, h, width_for_number(work.equation.unknown, h < 30 && work.equation.unknown > 9 ? 30 : h),
                      false);
  show_cursor();
}

namespace {

// The right side f, written at rhs_end_x, is the one the next marks go
// around: where it begins (its whole part's first digit, or the fraction
// bar's left end when there is no whole part; a whole part's fraction
// stands to its right) and how far its fraction bar reaches right.
void mark_right_side(Working& work, const Fraction& f) {
  const bool fraction_only = f.w == 0 && f.n > 0;
  work.marked_rhs_left_x =
      fraction_only ? work.rhs_end_x - fraction_bar_reach(f.n, f.d) : work.rhs_end_x - 18 * count_digits(f.w);
  work.marked_rhs_fraction_width =
      f.n == 0 ? 0 : bar_overhang(f.n, f.d) + (fraction_only ? 0 : fraction_part_offset(f));
}

}  // namespace

void mark_first_step(Working& work) {
  hide_cursor();
  mark_right_side(work, work.equation.top_rhs);
  const int y = work.line3_y, o1 = work.equation.first_operation, o2 = work.equation.second_operation;
  const Lhs& l = work.top_lhs;
  if (o1 <= 2 && o2 == 3) {
    draw_divide_mark(work, l, y, work.equation.b);
  } else if (o1 <= 2) {
    draw_multiply_mark(work, l, y, work.equation.b);
  } else if (o1 == 3 || (o2 <= 2 && work.first_inverse_operation != 44)) {
    draw_add_subtract_mark(work, l, y, o2 == 1 ? "-" : "+", work.equation.b);
  } else if (o2 <= 2) {
    Lhs d = l;  // the divisor under X struck through
    d.strike_x0 = -272, d.strike_x1 = -250, d.strike_y = y - 30;
    draw_multiply_mark(work, d, y, work.equation.a);
  } else if (work.first_inverse_operation == 4) {
    draw_divide_mark(work, l, y, work.equation.b);
  } else {
    Lhs d = l;
    d.strike_x0 = -203 - 9 * count_digits(work.equation.a), d.strike_x1 = -185, d.strike_y = y - 20;
    draw_multiply_mark(work, d, y, work.equation.a);
  }
  show_cursor();
}

void mark_last_step(Working& work) {
  hide_cursor();
  mark_right_side(work, work.equation.middle_rhs);
  long v;
  int sign;
  const Mid form = middle_form(work, &v, &sign);
  if (form == Mid::kAddSubtract)
    draw_add_subtract_mark(work, work.middle_lhs, work.line2_y, sign == 1 ? "-" : "+", v);
  else if (form == Mid::kMultiply)
    draw_divide_mark(work, work.middle_lhs, work.line2_y, v);
  else
    draw_multiply_mark(work, work.middle_lhs, work.line2_y, v);
  show_cursor();
}

// b(X +- A) = T written out as BX +- BA = T between the top and the middle line.
void write_multiplied_out(const Working& work, int part) {
  const int y = multiplied_out_y(work);
  hide_cursor();
  if (part == 0) {
    box_x(-250, y);
    label_at(-200, y, sign_text(work.equation.first_operation));
  } else {
    write_equals_and_rhs(work, y, work.equation.top_rhs);
  }
  show_cursor();
}

void mark_multiplied_out(const Working& work) {
  const int y = multiplied_out_y(work);
  const long ba = long(work.equation.a) * work.equation.b;
  const int end = ba >= 100 ? -132 : -150;
  Lhs l{-300, end, end - 18 * count_digits(ba), end, y + 8};
  hide_cursor();
  const int c = getcolor();
  setcolor(kBrightMagenta);
  const std::string t = std::string(work.equation.first_operation == 1 ? "-" : "+") + " " + int_text(ba);
  label_at(l.right, y - 27, t);
  label_at(work.rhs_end_x, y - 27, t);
  strike_through(l);
  setcolor(c);
  show_cursor();
}

// The weight taken away (+) or the boxes completed with light green (-) on
// the top beam, the right weight changed to the middle right side.
void change_top_beam(Working& work) {
  hide_cursor();
  Beam& b = work.top_beam;
  const bool plus = (work.equation.second_operation == 33 ? work.equation.first_operation
                                                          : work.equation.second_operation) == 1;
  const long amount =
      work.equation.second_operation == 33 ? long(work.equation.a) * work.equation.b : work.equation.b;
  if (plus) {
    // The added weights painted over, down to their bottom edge on the pan.
    if (work.equation.second_operation == 33)
      draw_rect(b.lx - 1, b.yc - 2 - work.equation.b * vertical_pixels(17), b.lx + 31, b.yc - 1,
                background_color, -1);
    else
      draw_rect(b.lx - 1, b.yc - 2 - vertical_pixels(b.left_weight_side) - 30, b.lx + b.left_weight_side + 40,
                b.yc - 1, background_color, -1);
  } else if (work.equation.second_operation == 33) {
    // The cut-away tops of the boxes made whole in light green.
    const int cut = cut_from_top(work.equation.unknown, work.equation.a);
    for (int i = 0; i < work.equation.b; ++i) {
      const int x = left_pan_x() + (i / 3) * 30, y = b.yc - 1 - (i % 3) * vertical_pixels(30);
      draw_rect(x, y - vertical_pixels(30), x + 30, y - vertical_pixels(30) + vertical_pixels(cut),
                kBrightGreen, kWhite);
    }
  } else {
    for (int i = 0; i < work.equation.a; ++i) {
      const int x = left_pan_x() + (i / 5) * 20, y = b.yc - 1 - (i % 5) * vertical_pixels(20);
      draw_x_box(x, y, 20);
    }
    const double boxes = work.equation.a - double(work.equation.b) / work.equation.unknown;
    const int whole = static_cast<int>(boxes + 1e-9);
    for (int i = whole; i < work.equation.a; ++i) {
      const int x = left_pan_x() + (i / 5) * 20, y = b.yc - 1 - (i % 5) * vertical_pixels(20);
      const int fill = i == whole ? static_cast<int>(20 * std::min(0.9, boxes - whole)) : 0;
      draw_rect(x, y - vertical_pixels(20), x + 20, y - vertical_pixels(fill), kBrightGreen, kWhite);
    }
  }
  // The right side: the old number crossed out, the new weight and value.
  const int old_side = b.side;
  draw_rect(right_pan_x() - old_side - 1, b.yc - 2 - vertical_pixels(old_side), right_pan_x(), b.yc - 1,
            background_color, -1);
  draw_rect(right_pan_x() - old_side - 1, b.yc + 2, right_pan_x() + 12, b.yc + 16, background_color, -1);
  AlgebraProblem mid = work.equation;
  if (work.equation.second_operation == 33) mid.first_operation = 3, mid.a = work.equation.b;
  const int side = right_pan_weight_side(mid, work.equation.middle_rhs, false);
  int top = b.yc - 1 - vertical_pixels(side);
  draw_rect(right_pan_x() - side, top, right_pan_x(), b.yc - 1, kBrightMagenta);
  if (!plus) {
    // The added amount in light green above the weight, kept in the picture.
    const int g =
        std::max(4, std::min(side, static_cast<int>(std::sqrt(400.0 * amount / work.equation.unknown))));
    const int gtop = std::max(screen_y(170), top - vertical_pixels(g));
    draw_rect(right_pan_x() - side, gtop, right_pan_x() - side + g, top, kBrightGreen, kWhite);
    write_small_text(right_pan_x() - side - 14, top - 2, "+" + int_text(amount), kWhite);
    top = gtop;
  }
  const std::string old_text = fraction_to_text(work.equation.top_rhs);
  const int ox = right_pan_x() + 20, oy = top - 4;
  write_small_text(ox, oy, old_text, kWhite);
  const int n = static_cast<int>(old_text.size());
  for (int i = 0; i < n; ++i) {
    moveto(ox - 3 * n + 6 * i + 3, oy - 4);
    setcolor(kBrightMagenta);
    draw_cross_mark(3);
  }
  setcolor(kWhite);
  write_small_text(right_pan_x() - side / 2, b.yc + 14, fraction_to_text(work.equation.middle_rhs),
                   kBrightMagenta);
  show_cursor();
}

void hide_lower_levels(const Working& work) {
  hide_cursor();
  const bool two = exercise_code == 4020;
  if (two) {
    // Below the top equation on the left, below the top beam on the right.
    draw_rect(screen_x(-300), screen_y(work.line3_y - 48), screen_x(0), screen_y(-150), background_color, -1);
    draw_rect(screen_x(0), work.top_beam.yc + 14, screen_x(300), screen_y(-150), background_color, -1);
  } else {
    draw_rect(screen_x(-300), screen_y(0), screen_x(300), screen_y(-150), background_color, -1);
  }
  show_cursor();
}

}  // namespace alg

}  // namespace lesson
