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

namespace alg {

Problem problem;
int SOLN1 = 0;
int Y1 = -80, Y2 = 50, Y3 = 80, XE = -106;
int YC1 = -85, YC2 = 45, YC3 = 80;
int RHS_X = -50;
bool STEP_BY_STEP_NOTES = false;

}  // namespace alg

namespace {

using namespace alg;

const int LMAG = kLightMagenta, LGREEN = kLightGreen;
const int XC_EGA = 460;  // every beam's centre, screen x (pen x 140)

int count_digits(long n) {
  int d = 1;
  for (n = n < 0 ? -n : n; n >= 10; n /= 10) ++d;
  return d;
}

// Vertical pen units as screen pixels.
int UY(int units) { return units * 35 / 48; }

void EQ_FONT() { set_font_right(3, 4, 5, 3, 5); }

// Text in small type centred at screen x, its foot at screen y.
void SMALL_TEXT(int x, int y, const std::string& text, int color) {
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

// A filled rectangle in screen pixels, outlined in `outline` unless negative.
void RECT(int l, int t, int r, int b, int color, int outline = kWhite, int pattern = kSolidFill) {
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

void THICK_LINE(int x0, int y0, int x1, int y1, int color) {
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

void THIN_LINE(int x0, int y0, int x1, int y1, int color) {
  const int c = getcolor();
  setcolor(color);
  hide_cursor();
  line(x0, y0, x1, y1);
  show_cursor();
  setcolor(c);
}

// ---- equations ------------------------------------------------------------------------

// An "x" in a box of 22 x 22 ending at pen x, on the line y.
void BOX_X(int x, int y) {
  const int l = screen_x(x - 22), b = screen_y(y - 4);
  RECT(l, b - UY(22), l + 22, b, -1, getcolor());
  label_at(x - 6, y, "x");
}

// Thick parentheses around pen x0 .. x1 on the line y.
void PARENS(int x0, int x1, int y) {
  const int c = getcolor();
  const int t = screen_y(y + 24), m = screen_y(y + 9), b = screen_y(y - 8);
  THICK_LINE(screen_x(x0) + 4, t, screen_x(x0), m, c);
  THICK_LINE(screen_x(x0), m, screen_x(x0) + 4, b, c);
  THICK_LINE(screen_x(x1) - 4, t, screen_x(x1), m, c);
  THICK_LINE(screen_x(x1), m, screen_x(x1) - 4, b, c);
}

// A fraction bar from pen x0 to x1 under the line y, with `d` centred below.
void BAR_UNDER(int x0, int x1, int y, long d) {
  const int c = getcolor();
  THIN_LINE(screen_x(x0), screen_y(y - 8), screen_x(x1), screen_y(y - 8), c);
  label_at((x0 + x1) / 2 + 9 * count_digits(d), y - 38, d);
}

const char* SIGN(int opn) { return opn == 1 ? "+" : "-"; }

// The positions of a written left side that the undo marks need.
struct Lhs {
  int left = -300, right = -150;     // extent of the whole left side
  int strike_x0 = 0, strike_x1 = 0;  // the term an undo step strikes through
  int strike_y = 0;
};
Lhs LAST_TOP, LAST_MID;
int RHS_DIGITS = 1;  // digits of the right side being marked
int RHS_EXTRA = 0;   // how far its fraction reaches right of RHS_X

// X +- v ending at -150 (18 further right for a term of 3 digits); the
// term left out when it is to be typed.
Lhs WRITE_X_PLUS(int y, int opn, long v, bool with_term = true) {
  const int end = v >= 100 ? -132 : -150;
  BOX_X(-250, y);
  label_at(-200, y, SIGN(opn));
  if (with_term) label_at(end, y, v);
  return {-275, end, end - 18 * count_digits(v), end, y + 8};
}

// The left side of the stage's equation, at pen line y, in the current colour.
Lhs WRITE_TOP_LHS(int y) {
  const int o1 = problem.OPN1, o2 = problem.OPN2;
  if (o1 <= 2 && o2 == 3) {  // B(X +- A)
    label_at(-292, y, problem.B);
    BOX_X(-250, y);
    label_at(-200, y, SIGN(o1));
    label_at(-150, y, problem.A);
    PARENS(-285, -140, y);
    return {-310, -135, -292 - 18 * count_digits(problem.B), -292, y + 8};
  }
  if (o1 <= 2) {  // (X +- A)/B
    Lhs l = WRITE_X_PLUS(y, o1, problem.A);
    BAR_UNDER(-285, -150, y, problem.B);
    l.strike_x0 = -228 - 9 * count_digits(problem.B);
    l.strike_x1 = -208;
    l.strike_y = y - 30;
    return l;
  }
  if (o1 == 3) {  // AX +- B
    label_at(-275, y, problem.A);
    Lhs l = WRITE_X_PLUS(y, o2, problem.B);
    l.left = -300;
    return l;
  }
  if (o2 <= 2) {  // X/A +- B
    Lhs l = WRITE_X_PLUS(y, o2, problem.B);
    BAR_UNDER(-280, -245, y, problem.A);
    return l;
  }
  // (B/A)X
  move_pen_to(-185, y + 4);
  write_fraction(problem.B, problem.A);
  BOX_X(-150, y);
  return {-215, -150, -185 - 18 * count_digits(problem.B), -185, y + 14};
}

// The form of the middle equation: what is left to undo.
enum class Mid { ADD, MUL, DIV };
Mid MID_FORM(long* v, int* sign) {
  *sign = problem.OPN1;
  if (problem.OPN2 == 33) return *v = problem.B, Mid::MUL;
  if (problem.OPN1 == 4 && SOLN1 == 44) return *sign = problem.OPN2, *v = long(problem.A) * problem.B, Mid::ADD;
  if (problem.OPN1 == 4 && SOLN1 == 3) return *v = problem.B, Mid::MUL;
  *v = problem.A;
  if (problem.OPN1 <= 2) return Mid::ADD;
  return problem.OPN1 == 3 ? Mid::MUL : Mid::DIV;
}

Lhs WRITE_MID_LHS(int y, bool without_term) {
  long v;
  int sign;
  switch (MID_FORM(&v, &sign)) {
    case Mid::ADD:
      return WRITE_X_PLUS(y, sign, v, !without_term);
    case Mid::MUL:
      label_at(-175, y, v);
      BOX_X(-150, y);
      return {-200, -150, -175 - 18 * count_digits(v), -175, y + 8};
    case Mid::DIV:
      BOX_X(-150, y);
      BAR_UNDER(-180, -145, y, v);
      return {-180, -145, -172 - 9 * count_digits(v), -150, y - 30};
  }
  return {};
}

// ---- undo marks ------------------------------------------------------------------------

void STRIKE(const Lhs& l) {
  THICK_LINE(screen_x(l.strike_x0) - 3, screen_y(l.strike_y - 6), screen_x(l.strike_x1) + 3, screen_y(l.strike_y + 6), LMAG);
}

// "-v" or "+v" under both sides of the line y, the term struck through, a
// line under the right side for the new sum.  A fraction part on the right
// reaches down to where the mark goes under whole numbers, so then the mark
// and its line go just below the denominator, still clear of the multiplier
// the middle line raises above itself.
void ADD_SUB_MARK(const Lhs& l, int y, const char* sign, long v) {
  const int c = getcolor();
  setcolor(LMAG);
  const std::string t = std::string(sign) + " " + int_text(v);
  const int below = y - (RHS_EXTRA > 0 ? 47 : 30);
  label_at(l.right, below, t);
  label_at(RHS_X, below, t);
  THIN_LINE(screen_x(RHS_X - 60), screen_y(below - 6), screen_x(RHS_X + 4), screen_y(below - 6), LMAG);
  STRIKE(l);
  setcolor(c);
}

// Fraction bars under both sides with v under each; the term struck through.
void DIV_MARK(const Lhs& l, int y, long v) {
  const int c = getcolor();
  setcolor(LMAG);
  BAR_UNDER(l.left, l.right + 5, y - 6, v);
  BAR_UNDER(RHS_X - 60, RHS_X + 4, y - 6, v);
  STRIKE(l);
  setcolor(c);
}

// v written before both sides with thick parentheses around each; the
// divisor struck through.
void MULT_MARK(const Lhs& l, int y, long v) {
  const int c = getcolor();
  setcolor(LMAG);
  label_at(l.left - 14, y, v);
  PARENS(l.left - 10, l.right + 12, y);
  // On the right the multiplier goes before the parentheses, raised when
  // it would meet the "=".
  const int open = RHS_X - 18 * RHS_DIGITS - 12;
  const bool raise = open - 4 - 18 * count_digits(v) < XE + 12;
  label_at(open - 2, raise ? y + 22 : y, v);
  PARENS(open, RHS_X + 10 + RHS_EXTRA, y);
  STRIKE(l);
  setcolor(c);
}

// ---- beams -----------------------------------------------------------------------------

struct Beam {
  int yc = 0;     // screen y of the beam
  int xl = 0;     // screen x after the left-pan boxes
  int side = 0;   // the right weight's side
  int lside = 0;  // the left weight's side
  int lx = 0;     // the left weight's left edge
};
Beam top_beam, MIDB, BOT;

int LEFT_PAN() { return XC_EGA - 100; }
int RIGHT_PAN() { return XC_EGA + 100; }

void DRAW_BALANCE_BEAM(int yc) {
  const int c = getcolor();
  THIN_LINE(XC_EGA - 100, yc, XC_EGA + 100, yc, kWhite);
  const int tri[8] = {XC_EGA, yc, XC_EGA - 10, yc + 12, XC_EGA + 10, yc + 12, XC_EGA, yc};
  FillSettings fs;
  getfillsettings(&fs);
  setfillstyle(kSolidFill, LGREEN);
  setcolor(LGREEN);
  hide_cursor();
  fillpoly(4, tri);
  show_cursor();
  setfillstyle(fs.pattern, fs.color);
  setcolor(c);
}

// One X box, `size` pixels wide and units high, its lower-left corner at
// (x, y) on screen, filled in its lower `fill` units.
void X_BOX(int x, int y, int size, int fill = -1, const char* mark = "x") {
  if (fill < 0) fill = size;
  if (fill > 0) RECT(x, y - UY(fill), x + size, y, LMAG, -1);
  RECT(x, y - UY(size), x + size, y, -1, kWhite);
  if (*mark) SMALL_TEXT(x + size / 2, y - 2, mark, kBlack);
}

// count X boxes stacked upwards n per column from the left pan.
void DRAW_UNK_BOXES(Beam& b, int count, int n, int size = 20) {
  const int x0 = LEFT_PAN(), y0 = b.yc - 1;
  for (int i = 0; i < count; ++i) X_BOX(x0 + (i / n) * size, y0 - (i % n) * UY(size), size);
  b.xl = x0 + ((count + n - 1) / n) * size;
}

// A 30 x 30 box cut `cut` units from the top: the part below the cut
// magenta, `solid` units of it (from the bottom) solid and the rest dotted.
void CUT_BOX(int x, int y, int cut, int solid) {
  const int h = UY(30), c = UY(cut);
  const int below = h - c;
  const int s = std::max(1, UY(solid));
  if (below > s) RECT(x, y - below, x + 30, y - s, LMAG, -1, kCloseDotFill);
  RECT(x, y - std::min(s, below), x + 30, y, LMAG, -1);
  RECT(x, y - h, x + 30, y, -1, kWhite);
  // The curved cut: a shallow arc across the box.
  const int yy = y - below;
  for (int i = 0; i < 30; ++i) {
    const int dy = static_cast<int>(2.0 * std::sin(i * kPi / 30));
    putpixel(x + i, yy - dy, kWhite);
  }
  SMALL_TEXT(x + 15, y - 2, "x", kBlack);
}

void DRAW_SUB_BOXES(Beam& b, int count, int per_column, int solid_units = -1) {
  const int cut = CUT_FROM_TOP(problem.UNK, problem.A);
  const int solid = solid_units < 0 ? 30 - cut : solid_units;
  for (int i = 0; i < count; ++i)
    CUT_BOX(LEFT_PAN() + (i / per_column) * 30, b.yc - 1 - (i % per_column) * UY(30), cut, solid);
  b.xl = LEFT_PAN() + ((count + per_column - 1) / per_column) * 30;
}

// The value f written on or under a weight whose right edge is the right
// pan and whose side is `side`.
void WEIGHT_NUMBER(const Beam& b, int side, const Fraction& f) {
  const std::string t = fraction_to_text(f);
  const int digits = count_digits(f.w);
  const bool below = side < 20 || (side <= 24 && digits >= 3) || (side < 30 && f.n > 0);
  if (below)
    SMALL_TEXT(RIGHT_PAN() - side / 2, b.yc + 14, t, kWhite);
  else
    SMALL_TEXT(RIGHT_PAN() - side / 2, b.yc - 1 - UY(side) / 2 + 4, t, kBlack);
}

void DRAW_RHS_WEIGHTS(Beam& b, const Fraction& f, int side) {
  b.side = side;
  RECT(RIGHT_PAN() - side, b.yc - 1 - UY(side), RIGHT_PAN(), b.yc - 1, LMAG);
  WEIGHT_NUMBER(b, side, f);
}

// A left-pan weight for v beside the boxes; with a short leader line to its
// number when it is small.
void DRAW_LHS_WEIGHTS(Beam& b, int v) {
  const int side = LHS_SIDE(problem, v);
  b.lside = side;
  b.lx = b.xl + 4;
  const int top = b.yc - 1 - UY(side);
  RECT(b.lx, top, b.lx + side, b.yc - 1, LMAG);
  if (side > 20) {
    SMALL_TEXT(b.lx + side / 2, b.yc - 1 - UY(side) / 2 + 4, int_text(v), kBlack);
  } else {
    THIN_LINE(b.lx + side / 2, top, b.lx + side / 2 + 10, top - 20, kWhite);
    SMALL_TEXT(b.lx + side / 2 + 16, top - 20, int_text(v), kWhite);
  }
}

// The bottom beam: X alone, a box h x h and a weight h high and w wide.
void DRAW_BOTTOM_WTS(int h, int w, bool hidden) {
  X_BOX(LEFT_PAN(), BOT.yc - 1, h);
  if (hidden) {
    RECT(RIGHT_PAN() - 20, BOT.yc - 1 - UY(20), RIGHT_PAN(), BOT.yc - 1, kBlack);
  } else {
    RECT(RIGHT_PAN() - w, BOT.yc - 1 - UY(h), RIGHT_PAN(), BOT.yc - 1, LMAG);
    SMALL_TEXT(RIGHT_PAN() - w / 2, BOT.yc - 1 - UY(h) / 2 + 4, int_text(problem.UNK), kBlack);
  }
}

// Both bottom pans painted over.
void CLEAR_B_WTS() {
  RECT(LEFT_PAN(), BOT.yc - 2 - UY(50), LEFT_PAN() + 50, BOT.yc - 2, background_color, -1);
  RECT(RIGHT_PAN() - 50, BOT.yc - 2 - UY(50), RIGHT_PAN(), BOT.yc - 2, background_color, -1);
}

int BOTTOM_BOX() {
  if (problem.OPN1 == 4) return 40;
  if (problem.OPN1 == 2 || (problem.OPN1 == 1 && problem.OPN2 == 4)) return 30;
  return 20;
}

// The 40 x 40 box of X/A: its lower 40/A units filled.
void DIV_BOX(Beam& b, int filled_units, double width_share = 1.0) {
  const int x = LEFT_PAN(), y = b.yc - 1;
  const int w = std::max(1, static_cast<int>(40 * width_share));
  RECT(x, y - UY(filled_units), x + w, y, LMAG, -1);
  RECT(x, y - UY(40), x + 40, y, -1, kWhite);
  SMALL_TEXT(x + 48, y - 2, "x", kWhite);
  b.xl = x + 56;
}

void DRAW_TOP_BB() {
  Beam& b = top_beam;
  const bool lowered = (problem.OPN1 <= 2 && problem.OPN2 == 3) || problem.OPN1 == 3;
  b.yc = screen_y(YC3) + (lowered ? 40 : 0);
  DRAW_BALANCE_BEAM(b.yc);
  const int o1 = problem.OPN1, o2 = problem.OPN2;
  if (o1 == 1 && o2 == 3) {
    DRAW_UNK_BOXES(b, problem.B, 5);
    for (int i = 0; i < problem.B; ++i) {
      const int y = b.yc - 1 - i * UY(17);
      RECT(b.xl + 2, y - UY(17), b.xl + 32, y, LMAG);
      SMALL_TEXT(b.xl + 17, y - 1, int_text(problem.A), kBlack);
    }
    b.lx = b.xl + 2;
  } else if (o1 == 1) {
    const int fill = std::max(1, 30 / problem.B);
    X_BOX(LEFT_PAN(), b.yc - 1, 30, fill);
    X_BOX(LEFT_PAN() + 32, b.yc - 1, 30, fill, "");
    SMALL_TEXT(LEFT_PAN() + 47, b.yc - 2, int_text(problem.A), kBlack);
    b.xl = LEFT_PAN() + 62;
  } else if (o1 == 2 && o2 == 3) {
    DRAW_SUB_BOXES(b, problem.B, 3);
  } else if (o1 == 2) {
    DRAW_SUB_BOXES(b, 1, 1, std::max(1, (30 - CUT_FROM_TOP(problem.UNK, problem.A)) / problem.B));
  } else if (o1 == 3 && o2 == 1) {
    DRAW_UNK_BOXES(b, problem.A, 5);
    DRAW_LHS_WEIGHTS(b, problem.B);
  } else if (o1 == 3) {
    // A - B/X boxes: whole ones filled, one filled in part, the rest outlines.
    const double boxes = std::round((problem.A - double(problem.B) / problem.UNK) * 100000) / 100000;
    const int whole = static_cast<int>(boxes);
    const double part = std::min(0.9, boxes - whole);
    for (int i = 0; i < problem.A; ++i) {
      const int x = LEFT_PAN() + (i / 5) * 20, y = b.yc - 1 - (i % 5) * UY(20);
      const int fill = i < whole ? 20 : i == whole ? static_cast<int>(20 * part) : 0;
      X_BOX(x, y, 20, fill);
    }
    b.xl = LEFT_PAN() + ((problem.A + 4) / 5) * 20;
  } else if (o2 == 1) {
    DIV_BOX(b, 40 / problem.A);
    DRAW_LHS_WEIGHTS(b, problem.B);
  } else if (o2 == 2) {
    DIV_BOX(b, 40 / problem.A, MINUS_SHARE(problem.UNK, problem.A, problem.B));
  } else {
    // (B/A)X: A strips to a box, B strips filled over one box or two.
    const int x = LEFT_PAN(), y = b.yc - 1;
    for (int k = 0; k < (problem.B > problem.A ? 2 : 1); ++k) {
      const int strips = k == 0 ? std::min(problem.A, problem.B) : problem.B - problem.A;
      const int bx = x + 40 * k;
      RECT(bx, y - UY(40 * strips / problem.A), bx + 40, y, LMAG, -1);
      for (int s = 1; s <= strips; ++s) THIN_LINE(bx, y - UY(40 * s / problem.A), bx + 40, y - UY(40 * s / problem.A), kWhite);
      RECT(bx, y - UY(40), bx + 40, y, -1, kWhite);
      SMALL_TEXT(bx + 20, y - UY(40) - 2, "x", kWhite);
    }
    b.xl = x + (problem.B > problem.A ? 80 : 40);
  }
  DRAW_RHS_WEIGHTS(b, problem.T_RHS, RHS_SIDE(problem, problem.T_RHS, true));
}

}  // namespace

namespace alg {

// ---- sizes ----------------------------------------------------------------------------------

int RHS_SIDE(const Problem& p, const Fraction& f, bool top, bool after_44, bool after_div_a) {
  const double v = f.w + (f.d != 0 ? f.n / f.d : 0);
  double x = v / p.UNK, k = 400;
  if (p.OPN1 == 1 && !after_44 && p.OPN2 != 33) {
    if (p.OPN2 == 4) {
      k = 900;
      x = top ? 2.0 / p.B : 2;
    } else {
      x = top ? 1.8 * p.B : 2;
    }
  } else if (p.OPN1 == 2 && p.OPN2 != 33) {
    k = 900;
  } else if (p.OPN1 == 3) {
    if (top && p.OPN2 == 1 && double(p.B) / p.UNK > 9) x = 9 + p.A;
  } else if (p.OPN1 == 4) {
    k = 1600;
    if (top && p.OPN2 == 1 && double(p.B) / p.UNK > 2) x = 2 + 1.0 / p.A;
    if (after_44 && double(p.A) * p.B / p.UNK > 1.5) x = 2.5;
    if (after_div_a) k = 400;
  }
  x = std::min(x, 15.0);
  return std::max(1, static_cast<int>(std::sqrt(k * x)));
}

int LHS_SIDE(const Problem& p, int v) {
  const bool div = p.OPN1 == 4;
  const double share = double(v) / p.UNK;
  if ((!div && share > 9) || (div && share > 2.25)) return 60;
  return std::max(1, static_cast<int>(std::sqrt(v * (div ? 1600.0 : 400.0) / p.UNK)));
}

int CUT_FROM_TOP(int unk, int a) { return unk > 0 ? a * 30 / unk : 0; }

double MINUS_SHARE(int unk, int a, int b) {
  const int q = unk / a;
  const double share = q > 0 ? 1 - double(b) / q : 1;
  return std::clamp(share, 0.06, 0.9);
}

// ---- stages -----------------------------------------------------------------------------

void LAYOUT(bool two_step) {
  EQ_FONT();
  setcolor(kWhite);
  if (two_step) {
    Y3 = 80, Y2 = -20, Y1 = -120, YC3 = 80, YC1 = -120;
    YC2 = problem.OPN1 == 3 ? -60 : -35;
  } else {
    Y2 = 50, Y1 = -80, YC2 = 45, YC1 = -85;
  }
  XE = -106;
  // Every right side the problem may show, the middle one as each first
  // step leaves it.
  long most = problem.M_RHS.w;
  if (two_step) {
    most = std::max<long>(most, problem.T_RHS.w);
    if (problem.OPN1 == 4 && problem.OPN2 <= 2) most = std::max<long>(most, long(problem.T_RHS.w) * problem.A + problem.T_RHS.n);
    // B*X after eliminating the divisor of (B/A)X or multiplying B(X +- A) out.
    if ((problem.OPN1 == 4 && problem.OPN2 == 3) || (problem.OPN1 <= 2 && problem.OPN2 == 3)) most = std::max<long>(most, long(problem.B) * problem.UNK);
  }
  const bool wide = most >= 100;
  RHS_X = wide ? -32 : -50;
}

void WRITE_MN(const Fraction& f) {
  const int x = pen_picture_x(), y = pen_picture_y();
  if (f.w != 0 || f.n == 0) label(long(f.w));
  if (f.n > 0 && f.d > 0) {
    move_pen_to(f.w != 0 ? x + 18 * count_digits(f.d) + 8 : x, y - 7 + 10);
    write_fraction(f.n, f.d);
  }
  move_pen_to(x, y);
}

void WRITE_RHS(int y, const Fraction& f) {
  label_at(XE, y, "=");
  move_pen_to(RHS_X, y);
  WRITE_MN(f);
}

void SHOW_TOP_EQN_AND_SCALE() {
  hide_cursor();
  LAST_TOP = WRITE_TOP_LHS(Y3);
  WRITE_RHS(Y3, problem.T_RHS);
  DRAW_TOP_BB();
  show_cursor();
}

void SHOW_MID_LHS(bool without_term) { LAST_MID = WRITE_MID_LHS(Y2, without_term); }

void SHOW_MIDDLE_EQN_AND_SCALE() {
  hide_cursor();
  SHOW_MID_LHS(false);
  WRITE_RHS(Y2, problem.M_RHS);
  // With X +- A or X/A on the line, what is left is a one-step problem: the
  // second operation and the first inverse step are set as for one, and
  // they choose the box sizes of this beam and the bottom one (X + A in
  // boxes of 20, X - A of 30) and the last step.
  long v;
  int sign;
  const Mid form = MID_FORM(&v, &sign);
  if (form == Mid::ADD && problem.OPN1 <= 2) {
    problem.OPN2 = problem.OPN1 == 1 ? 3 : 4;
  } else if (form == Mid::DIV) {
    problem.OPN2 = 3, SOLN1 = 4, problem.B = 1;
  }
  DRAW_MIDDLE_BB();
  show_cursor();
}

void DRAW_MIDDLE_BB() {
  hide_cursor();
  Beam& b = MIDB;
  b.yc = screen_y(YC2);
  DRAW_BALANCE_BEAM(b.yc);
  long v;
  int sign;
  const Mid form = MID_FORM(&v, &sign);
  bool after_44 = false, after_div_a = false;
  if (form == Mid::ADD && SOLN1 == 44) {
    // X + AB: the full box and a weight; X - AB: the box short of AB.
    after_44 = true;
    const int left = sign == 1 ? 40 : std::max(1L, 40 * (problem.UNK - v) / problem.UNK);
    X_BOX(LEFT_PAN(), b.yc - 1, 40, left);
    b.xl = LEFT_PAN() + 40;
    if (sign == 1) DRAW_LHS_WEIGHTS(b, static_cast<int>(v));
  } else if (form == Mid::ADD && sign == 1) {
    const bool big = problem.OPN2 == 4;
    const int box = big ? 30 : 20;
    X_BOX(LEFT_PAN(), b.yc - 1, box);
    const int w = v > 9 ? 30 : box, h = big ? 30 : 17;
    RECT(LEFT_PAN() + box + 2, b.yc - 1 - UY(h), LEFT_PAN() + box + 2 + w, b.yc - 1, LMAG);
    SMALL_TEXT(LEFT_PAN() + box + 2 + w / 2, b.yc - 2, int_text(v), kBlack);
    b.xl = LEFT_PAN() + box + 2 + w;
  } else if (form == Mid::ADD) {
    DRAW_SUB_BOXES(b, 1, 1);
  } else if (form == Mid::MUL) {
    DRAW_UNK_BOXES(b, static_cast<int>(v), 3);
    after_div_a = problem.OPN1 == 4;
  } else {
    DIV_BOX(b, 40 / problem.A);
  }
  DRAW_RHS_WEIGHTS(b, problem.M_RHS, RHS_SIDE(problem, problem.M_RHS, false, after_44, after_div_a));
  show_cursor();
  if (after_div_a && problem.B > 1 && STEP_BY_STEP_NOTES) {
    dialog_window.print_line("Note that the boxes have been scaled down so they could fit in.");
    wait_to_go_on();
  }
}

void SHOW_BOTTOM_EQN_AND_SCALE(bool hidden) {
  hide_cursor();
  BOX_X(-150, Y1);
  label_at(XE, Y1, "=");
  label_at(RHS_X, Y1, "?", LMAG);
  BOT.yc = screen_y(YC1);
  DRAW_BALANCE_BEAM(BOT.yc);
  DRAW_BOTTOM_WTS(20, 20, hidden);
  show_cursor();
}

void REVEAL_X() {
  hide_cursor();
  move_pen_to(RHS_X, Y1);
  erase_label("?");
  label_at(RHS_X, Y1, problem.UNK);
  CLEAR_B_WTS();
  DRAW_BOTTOM_WTS(20, problem.UNK > 9 ? 30 : 20, false);
  show_cursor();
}

void REDRAW_BOTTOM_WTS() {
  hide_cursor();
  CLEAR_B_WTS();
  const int h = BOTTOM_BOX();
  DRAW_BOTTOM_WTS(h, h < 30 && problem.UNK > 9 ? 30 : h, false);
  show_cursor();
}

void ANSWER_LINE() {
  hide_cursor();
  BOX_X(-150, Y1);
  label_at(XE, Y1, "=");
  show_cursor();
}

void DRAW_BOTTOM_BB() {
  hide_cursor();
  BOT.yc = screen_y(YC1);
  DRAW_BALANCE_BEAM(BOT.yc);
  CLEAR_B_WTS();
  const int h = BOTTOM_BOX();
  DRAW_BOTTOM_WTS(h, h < 30 && problem.UNK > 9 ? 30 : h, false);
  show_cursor();
}

void MARK_FIRST_STEP() {
  hide_cursor();
  RHS_DIGITS = count_digits(problem.T_RHS.w) + (problem.T_RHS.n > 0 ? 1 : 0);
  RHS_EXTRA = problem.T_RHS.n > 0 ? 18 * count_digits(problem.T_RHS.d) + 8 : 0;
  const int y = Y3, o1 = problem.OPN1, o2 = problem.OPN2;
  const Lhs& l = LAST_TOP;
  if (o1 <= 2 && o2 == 3) {
    DIV_MARK(l, y, problem.B);
  } else if (o1 <= 2) {
    MULT_MARK(l, y, problem.B);
  } else if (o1 == 3 || (o2 <= 2 && SOLN1 != 44)) {
    ADD_SUB_MARK(l, y, o2 == 1 ? "-" : "+", problem.B);
  } else if (o2 <= 2) {
    Lhs d = l;  // the divisor under X struck through
    d.strike_x0 = -272, d.strike_x1 = -250, d.strike_y = y - 30;
    MULT_MARK(d, y, problem.A);
  } else if (SOLN1 == 4) {
    DIV_MARK(l, y, problem.B);
  } else {
    Lhs d = l;
    d.strike_x0 = -203 - 9 * count_digits(problem.A), d.strike_x1 = -185, d.strike_y = y - 20;
    MULT_MARK(d, y, problem.A);
  }
  show_cursor();
}

void MARK_LAST_STEP() {
  hide_cursor();
  RHS_DIGITS = count_digits(problem.M_RHS.w) + (problem.M_RHS.n > 0 ? 1 : 0);
  RHS_EXTRA = problem.M_RHS.n > 0 ? 18 * count_digits(problem.M_RHS.d) + 8 : 0;
  long v;
  int sign;
  const Mid form = MID_FORM(&v, &sign);
  if (form == Mid::ADD)
    ADD_SUB_MARK(LAST_MID, Y2, sign == 1 ? "-" : "+", v);
  else if (form == Mid::MUL)
    DIV_MARK(LAST_MID, Y2, v);
  else
    MULT_MARK(LAST_MID, Y2, v);
  show_cursor();
}

// B(X +- A) = T written out as BX +- BA = T between the top and the middle line.
void WRITE_MULTIPLIED_OUT(int part) {
  const int y = MULT_OUT_Y();
  hide_cursor();
  if (part == 0) {
    BOX_X(-250, y);
    label_at(-200, y, SIGN(problem.OPN1));
  } else {
    WRITE_RHS(y, problem.T_RHS);
  }
  show_cursor();
}

void MARK_MULTIPLIED_OUT() {
  const int y = MULT_OUT_Y();
  const long ba = long(problem.A) * problem.B;
  const int end = ba >= 100 ? -132 : -150;
  Lhs l{-300, end, end - 18 * count_digits(ba), end, y + 8};
  hide_cursor();
  const int c = getcolor();
  setcolor(LMAG);
  const std::string t = std::string(problem.OPN1 == 1 ? "-" : "+") + " " + int_text(ba);
  label_at(l.right, y - 27, t);
  label_at(RHS_X, y - 27, t);
  STRIKE(l);
  setcolor(c);
  show_cursor();
}

// The weight taken away (+) or the boxes completed with light green (-) on
// the top beam, the right weight changed to the middle right side.
void CHANGE_TOP_BB() {
  hide_cursor();
  Beam& b = top_beam;
  const bool plus = (problem.OPN2 == 33 ? problem.OPN1 : problem.OPN2) == 1;
  const long amount = problem.OPN2 == 33 ? long(problem.A) * problem.B : problem.B;
  if (plus) {
    // The added weights painted over.
    if (problem.OPN2 == 33)
      RECT(b.lx - 1, b.yc - 2 - problem.B * UY(17), b.lx + 31, b.yc - 2, background_color, -1);
    else
      RECT(b.lx - 1, b.yc - 2 - UY(b.lside) - 30, b.lx + b.lside + 40, b.yc - 2, background_color, -1);
  } else if (problem.OPN2 == 33) {
    // The cut-away tops of the boxes made whole in light green.
    const int cut = CUT_FROM_TOP(problem.UNK, problem.A);
    for (int i = 0; i < problem.B; ++i) {
      const int x = LEFT_PAN() + (i / 3) * 30, y = b.yc - 1 - (i % 3) * UY(30);
      RECT(x, y - UY(30), x + 30, y - UY(30) + UY(cut), LGREEN, kWhite);
    }
  } else {
    for (int i = 0; i < problem.A; ++i) {
      const int x = LEFT_PAN() + (i / 5) * 20, y = b.yc - 1 - (i % 5) * UY(20);
      X_BOX(x, y, 20);
    }
    const double boxes = problem.A - double(problem.B) / problem.UNK;
    const int whole = static_cast<int>(boxes + 1e-9);
    for (int i = whole; i < problem.A; ++i) {
      const int x = LEFT_PAN() + (i / 5) * 20, y = b.yc - 1 - (i % 5) * UY(20);
      const int fill = i == whole ? static_cast<int>(20 * std::min(0.9, boxes - whole)) : 0;
      RECT(x, y - UY(20), x + 20, y - UY(fill), LGREEN, kWhite);
    }
  }
  // The right side: the old number crossed out, the new weight and value.
  const int old_side = b.side;
  RECT(RIGHT_PAN() - old_side - 1, b.yc - 2 - UY(old_side), RIGHT_PAN(), b.yc - 2, background_color, -1);
  RECT(RIGHT_PAN() - old_side - 1, b.yc + 2, RIGHT_PAN() + 12, b.yc + 16, background_color, -1);
  Problem mid = problem;
  if (problem.OPN2 == 33) mid.OPN1 = 3, mid.A = problem.B;
  const int side = RHS_SIDE(mid, problem.M_RHS, false);
  int top = b.yc - 1 - UY(side);
  RECT(RIGHT_PAN() - side, top, RIGHT_PAN(), b.yc - 1, LMAG);
  if (!plus) {
    // The added amount in light green above the weight, kept in the picture.
    const int g = std::max(4, std::min(side, static_cast<int>(std::sqrt(400.0 * amount / problem.UNK))));
    const int gtop = std::max(screen_y(170), top - UY(g));
    RECT(RIGHT_PAN() - side, gtop, RIGHT_PAN() - side + g, top, LGREEN, kWhite);
    SMALL_TEXT(RIGHT_PAN() - side - 14, top - 2, "+" + int_text(amount), kWhite);
    top = gtop;
  }
  const std::string old_text = fraction_to_text(problem.T_RHS);
  const int ox = RIGHT_PAN() + 20, oy = top - 4;
  SMALL_TEXT(ox, oy, old_text, kWhite);
  const int n = static_cast<int>(old_text.size());
  for (int i = 0; i < n; ++i) {
    moveto(ox - 3 * n + 6 * i + 3, oy - 4);
    setcolor(LMAG);
    draw_cross_mark(3);
  }
  setcolor(kWhite);
  SMALL_TEXT(RIGHT_PAN() - side / 2, b.yc + 14, fraction_to_text(problem.M_RHS), LMAG);
  show_cursor();
}

void HIDE_LOWER_LEVELS() {
  hide_cursor();
  const bool two = exercise_code == 4020;
  if (two) {
    // Below the top equation on the left, below the top beam on the right.
    RECT(screen_x(-300), screen_y(Y3 - 48), screen_x(0), screen_y(-150), background_color, -1);
    RECT(screen_x(0), top_beam.yc + 14, screen_x(300), screen_y(-150), background_color, -1);
  } else {
    RECT(screen_x(-300), screen_y(0), screen_x(300), screen_y(-150), background_color, -1);
  }
  show_cursor();
}

}  // namespace alg

}  // namespace lesson
