// Vivade ruz Araru, the board: the clouds and divisor boxes with their
// numbers, the 36 hexagonal cells of the rhombus with the values of the
// pairs placed on them at random, the drawing of clouds, boxes, cells, home
// areas, flags and turn diamonds, and the rules screen with the choice of
// players and colour.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lessons/swamp/swamp.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace swamp {

Cloud NODE[14];
Hexes HEX[37];
int HEX_SIDE = 26, YC_HEXES = -130;
int G_TYPE = 1, number_type = 1, OPERATION = 1;
int NUM_PLAYERS = 2;
Player COMPUTER = NONE, WHOSE_TURN = RED_TEAM;
bool WINNER = false, COMMENT_VISIBLE = false;
Textwin SWPW(0, 286, 215, 349, 15, 0, 5, 10);

namespace {

// The caller's colour, fill and text settings, put back when a drawing ends;
// the mouse cursor is hidden meanwhile.
struct Drawing {
  int color;
  FillSettings fill;
  TextSettings text;
  int x, y;
  Drawing() {
    hide_cursor();
    color = getcolor();
    getfillsettings(&fill);
    gettextsettings(&text);
    x = getx();
    y = gety();
  }
  ~Drawing() {
    settextstyle(text.font, text.direction, text.char_size);
    settextjustify(text.horiz, text.vert);
    setusercharsize(font_mult_x, font_div_x, font_mult_y, font_div_y);
    setfillstyle(fill.pattern, fill.color);
    setcolor(color);
    moveto(x, y);
    show_cursor();
  }
};

void set_small_font(int mx, int dx, int my, int dy) {
  settextstyle(kSansSerifFont, kHorizontal, kUserCharSize);
  setusercharsize(mx, dx, my, dy);
  settextjustify(kCenterText, kCenterText);
}


int count_digits(long n) { return n > 9 || n < -9 ? 2 : 1; }

// A mixed number around the current point: the whole part moved `whole_dx`
// left, the stacked fraction moved `frac_dx` right, a bar `bar` long, the
// numerator `num_dy` above it and the denominator `den_dy` below.
struct MixedLayout {
  int whole_dx, whole_extra;  // extra when `wide` holds
  int frac_dx, frac_extra;    // extra for a two-digit whole part
  int bar, bar_extra;         // bar_extra at each end for a two-digit denominator
  int num_dy, den_dy;
};

void write_mixed(const Fraction& f, const MixedLayout& m, bool wide) {
  const int x = getx(), y = gety();
  if (f.n == 0 || f.d == 0) {
    outtextxy(x, y, std::to_string(f.w).c_str());
    return;
  }
  int fx = x;
  if (f.w != 0) {
    outtextxy(x - m.whole_dx - (wide ? m.whole_extra : 0), y, std::to_string(f.w).c_str());
    fx = x + m.frac_dx + (count_digits(f.w) > 1 ? m.frac_extra : 0);
  }
  const int half = m.bar / 2 + (count_digits(f.d) > 1 ? m.bar_extra : 0);
  line(fx - half, y, fx + m.bar - m.bar / 2 + (count_digits(f.d) > 1 ? m.bar_extra : 0), y);
  outtextxy(fx, y - m.num_dy, std::to_string(f.n).c_str());
  outtextxy(fx, y + m.den_dy, std::to_string(f.d).c_str());
  moveto(x, y);
}

// The numbers of nodes first..last: whole numbers l..u, each divided by a
// power of ten drawn for that node alone (0 .. place_choices - 1 places), so
// that a decimal board mixes wholes, tenths and hundredths as a fraction
// board mixes halves, quarters and eighths.
void NODES_DEC(int first, int last, int l, int u, int place_choices) {
  for (int j = first; j <= last; ++j) {
    const int places = place_choices > 1 ? plat::random(place_choices) : 0;
    NODE[j].d = OP_UNIQUE_DEC(j, l, u, places);
  }
}
void CLOUDS_DEC(int l, int u, int place_choices = 1) { NODES_DEC(1, 9, l, u, place_choices); }
void DIVISORS_DEC(int l, int u, int place_choices = 1) { NODES_DEC(10, 13, l, u, place_choices); }

// A decimal of the board (at most three places) in thousandths, exactly.
long long THOUSANDTHS(double d) { return std::llround(d * 1000); }

double FRACTION_VALUE(const Fraction& f) { return f.w + (f.d != 0 ? double(f.n) / f.d : 0.0); }

}  // namespace

// ---- clouds and boxes ------------------------------------------------------------

void Cloud::init(int xc, int yc, int xrad, int yrad, int c, int rc, int fx, int fy) {
  XC = xc;
  YC = yc;
  XRADIUS = xrad;
  YRADIUS = yrad;
  LEFT = screen_x(xc) - xrad;
  RIGHT = screen_x(xc) + xrad;
  TOP = screen_y(yc) - yrad;
  BOTTOM = screen_y(yc) + yrad;
  COLOR = c;
  REVCOLOR = rc;
  FONTX = fx;
  FONTY = fy;
  ACTIVE = true;
  SELECTED = false;
}

int Cloud::INRECT(int x, int y) const { return x >= LEFT && x <= RIGHT && y >= TOP && y <= BOTTOM ? 1 : 0; }

void Cloud::Display(int selected) {
  const Drawing keep;
  const int fill = selected ? REVCOLOR : COLOR, ink = selected ? COLOR : REVCOLOR;
  const int x = screen_x(XC), y = screen_y(YC), xr = XRADIUS, yr = YRADIUS;
  setcolor(fill);
  setfillstyle(kSolidFill, fill);
  fillellipse(x, y, xr, yr);
  const int puff[14] = {x - xr, y, x, y - yr, x + 2 * xr / 3, y - 2 * yr / 3, x + xr, y,
                        x + 2 * xr / 3, y + 2 * yr / 3, x, y + yr, x - xr, y};
  fillpoly(7, puff);
  setcolor(ink);
  set_small_font(FONTX, FONTY, 3, 5);
  const int tx = screen_x(XC + 2), ty = screen_y(YC + 4);
  if (d == -100) {
    switch (OPERATION) {
      case 1: outtextxy(tx - 2, ty, "+"); break;
      case 2: outtextxy(tx - 2, ty + 1, "-"); break;
      case 3:
        setlinestyle(kSolidLine, 0, kThickWidth);
        line(tx - 7, ty - 5, tx + 3, ty + 5);
        line(tx - 7, ty + 5, tx + 3, ty - 5);
        setlinestyle(kSolidLine, 0, kNormalWidth);
        break;
      default:
        outtextxy(tx - 2, ty + 1, "-");
        outtextxy(tx - 2, ty - 6, ".");
        outtextxy(tx - 2, ty + 5, ".");
        break;
    }
  } else if (number_type == 2) {
    set_small_font(7, 10, 55, 100);
    moveto(tx, ty);
    WRITE_MFC(F);
  } else {
    outtextxy(tx, ty, double_text(d).c_str());
  }
}

void Cloud::Reverse() {
  SELECTED = !SELECTED;
  Display(SELECTED);
}

void Cloud::DIV_BOX(int selected) {
  const Drawing keep;
  const int fill = selected ? REVCOLOR : COLOR, ink = selected ? COLOR : REVCOLOR;
  setcolor(fill);
  move_pen_to(XC - XRADIUS, YC - YRADIUS);
  paint_box(2 * YRADIUS, 2 * XRADIUS);
  // The four boxes touch: a dark outline keeps their numbers apart.
  setcolor(kDarkGray);
  draw_box(2 * YRADIUS, 2 * XRADIUS);
  setcolor(ink);
  set_small_font(FONTX, FONTY, 3, 5);
  const int tx = screen_x(XC + 2), ty = screen_y(YC + 5);
  if (number_type == 2) {
    set_small_font(3, 5, 45, 100);
    moveto(tx, ty);
    WRITE_MFD(F);
  } else if (G_TYPE == 13 && d < 1) {
    outtextxy(tx, ty, SHORT_FRACTION_TEXT(d).c_str());
  } else {
    outtextxy(tx, ty, double_text(d).c_str());
  }
}

void Cloud::REVDIV_BOX() {
  SELECTED = !SELECTED;
  DIV_BOX(SELECTED);
}

// ---- set-up and numbers ------------------------------------------------------------

int DIVISORS() { return OPERATION == 4 ? 4 : 0; }

void SETUP_SWAMP_GAME() {
  SWPW.init(42, 100, 0);
  NODE[0].init(0, 28, 16, 12, 14, 0, 4, 5);
  static const int TOP_X[5] = {-240, -120, 0, 120, 240};
  static const int LOW_X[4] = {-180, -60, 60, 180};
  for (int j = 0; j < 5; ++j) NODE[1 + j].init(TOP_X[j], 150, 47, 19, 15, 0, 4, 5);
  for (int j = 0; j < 4; ++j) NODE[6 + j].init(LOW_X[j], 80, 47, 19, 15, 0, 4, 5);
  static const int kBoxX[4] = {220, 261, 220, 261};
  static const int BOX_Y[4] = {0, 0, -41, -41};
  for (int j = 0; j < 4; ++j) {
    Cloud& box = NODE[10 + j];
    box.init(kBoxX[j], BOX_Y[j], 20, 20, 14, 0, 4, 5);
    // A box is drawn 2 x 20 pen units high, so its hit rectangle is the square
    // as drawn: the boxes stacked 41 units apart must not overlap.
    box.TOP = screen_y(BOX_Y[j] + 20);
    box.BOTTOM = screen_y(BOX_Y[j] - 20);
  }
  YC_HEXES = -130;
  HEX_SIDE = 26;
  int x = screen_x(-195), y = screen_y(YC_HEXES);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      Hexes& h = HEX[6 * r + c + 1];
      h.XC = x + 39 * r + 39 * c;
      h.YC = y + 17 * r - 17 * c;
    }
  G_TYPE = exercise_code % 1000 / 10;
  number_type = G_TYPE <= 5 ? 1 : G_TYPE > 9 ? 3 : 2;
  switch (G_TYPE) {
    case 1: case 6: case 10: OPERATION = 1; break;
    case 2: case 7: case 11: OPERATION = 2; break;
    case 3: case 8: case 12: OPERATION = 3; break;
    default: OPERATION = 4; break;
  }
}

double OP_UNIQUE_DEC(int j, int l, int u, int pl) {
  double scale = 1;
  for (int i = 0; i < pl; ++i) scale *= 10;
  for (;;) {
    const double value = (plat::random(u - l + 1) + l) / scale;
    bool unique = true;
    for (int i = 1; i < j && unique; ++i) unique = NODE[i].d != value;
    if (unique) return value;
  }
}

Fraction OP_UNIQUE_F(int j, int l, int u, int pl) {
  Fraction f;
  for (int draw = 0; draw < 21; ++draw) {
    const long whole = l + plat::random(u - l + 1);
    const long den = 2L << pl;
    const long num = plat::random(static_cast<int>(den) - 1) + 1;
    const long g = greatest_common_factor(num, den);
    f = Fraction(whole, num / g, den / g);
    bool unique = true;
    for (int i = 1; i < j && unique; ++i)
      unique = !(NODE[i].F.w == f.w && NODE[i].F.n == f.n && NODE[i].F.d == f.d);
    if (unique) break;
  }
  return f;
}

void GET_CLOUD_NUMBERS() {
  NODE[0].d = -100;
  switch (G_TYPE) {
    case 1: case 2: case 3: CLOUDS_DEC(10, 99); break;
    case 4:
      CLOUDS_DEC(10, 999);
      DIVISORS_DEC(2, 9);
      break;
    case 5:
      CLOUDS_DEC(100, 9999);
      DIVISORS_DEC(10, 99);
      break;
    case 6: case 7: case 8:
      for (int j = 1; j <= 9; ++j) NODE[j].F = OP_UNIQUE_F(j, 0, 9, plat::random(3));
      break;
    case 9: {
      for (int j = 1; j <= 9; ++j) NODE[j].F = OP_UNIQUE_F(j, 2, 9, plat::random(2));
      NODE[10].F = OP_UNIQUE_F(10, 2, 9, plat::random(2));
      NODE[11].F = NODE[10].F * (NODE[10].F.w > 4 ? Fraction(0, 1, 2) : Fraction(2, 0, 1));
      NODE[12].F = NODE[10].F * Fraction(0, 1, 4);
      for (int j = 1; j <= 9; ++j) NODE[j].F = NODE[j].F * NODE[10].F;
      NODE[13].F = OP_UNIQUE_F(13, 2, 3, plat::random(2));
      break;
    }
    case 10: case 11: case 12: CLOUDS_DEC(3, 98, 3); break;
    default:
      DIVISORS_DEC(2, 98, 2);
      CLOUDS_DEC(2, 998, 3);
      break;
  }
}

double HEX_VALUE_D(double dj, double dk) {
  switch (OPERATION) {
    case 1: return dj + dk;
    case 2: return std::fabs(dj - dk);
    case 3: return dj * dk;
    default: {
      // The quotient a / b of the numbers in thousandths, in whole-number
      // arithmetic: floors of the exact quotient, never of a double just
      // below it (429 / 2.2 is 195, not 194.99999999999997 floored).
      const long long a = THOUSANDTHS(dj), b = THOUSANDTHS(dk);
      if (b <= 0 || a < 0) return std::floor(dj / dk);
      if (number_type == 1 || a >= 100 * b) return static_cast<double>(a / b);
      if (a >= 10 * b) return static_cast<double>(10 * a / b) / 10;   // tenths cut
      return round_to_places(static_cast<double>(a) / static_cast<double>(b), 2);
    }
  }
}

Fraction HEX_VALUE_F(const Fraction& fj, const Fraction& fk) {
  switch (OPERATION) {
    case 1: return fj + fk;
    case 2: return FRACTION_VALUE(fj) >= FRACTION_VALUE(fk) ? fj - fk : fk - fj;
    case 3: return fj * fk;
    default: return fj / fk;
  }
}

void GET_HEX_VALUES() {
  // Free cells, row by row: the rows still holding free cells, and each
  // row's free columns.
  int rows[6], COLS[7][6], COUNT[7];
  for (int r = 0; r < 6; ++r) {
    rows[r] = r + 1;
    COUNT[r + 1] = 6;
    for (int c = 0; c < 6; ++c) COLS[r + 1][c] = c + 1;
  }
  int ROWCT = 6;
  const int last = DIVISORS() ? 9 : 8;
  for (int j = 1; j <= last; ++j)
    for (int k = DIVISORS() ? 10 : j + 1; k <= (DIVISORS() ? 13 : 9); ++k) {
      const int ri = plat::random(ROWCT);
      const int row = rows[ri];
      const int ci = plat::random(COUNT[row]);
      const int col = COLS[row][ci];
      for (int c = ci; c + 1 < COUNT[row]; ++c) COLS[row][c] = COLS[row][c + 1];
      if (--COUNT[row] == 0) {
        for (int r = ri; r + 1 < ROWCT; ++r) rows[r] = rows[r + 1];
        --ROWCT;
      }
      Hexes& h = HEX[6 * row + col - 6];
      h.PARENT1 = j;
      h.PARENT2 = k;
      if (number_type == 2)
        h.F = HEX_VALUE_F(NODE[j].F, NODE[k].F);
      else
        h.d = HEX_VALUE_D(NODE[j].d, NODE[k].d);
    }
}

// ---- texts ------------------------------------------------------------------------

std::string SHORT_FRACTION_TEXT(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2g", v);
  std::string s = buf;
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  return s;
}

std::string HEX_TEXT(int t) {
  const Hexes& h = HEX[t];
  if (number_type == 2) return fraction_to_text(h.F);
  if ((G_TYPE == 12 || G_TYPE == 13) && h.d < 1) return SHORT_FRACTION_TEXT(h.d);
  return double_text(h.d);
}

void WRITE_MFC(const Fraction& f) {
  static const MixedLayout CLOUD = {12, 2, 11, 5, 21, 0, 7, 7};
  write_mixed(f, CLOUD, count_digits(f.n) > 1);
}

void WRITE_MFD(const Fraction& f) {
  static const MixedLayout kBox = {10, 0, 8, 4, 17, 0, 6, 6};
  write_mixed(f, kBox, false);
}

void WRITE_MFH(const Fraction& f) {
  static const MixedLayout kCell = {8, 2, 8, 2, 13, 3, 5, 5};
  write_mixed(f, kCell, count_digits(f.d) > 1);
}

// ---- board -------------------------------------------------------------------------

void DRAW_HEX(int j, int bordercolor, int fillcolor) {
  const Drawing keep;
  const Hexes& h = HEX[j];
  const int x = h.XC, y = h.YC;
  const int cell[14] = {x - 26, y, x - 13, y - 17, x + 13, y - 17, x + 26, y,
                        x + 13, y + 17, x - 13, y + 17, x - 26, y};
  setfillstyle(kSolidFill, fillcolor);
  setcolor(bordercolor);
  fillpoly(7, cell);
  if (fillcolor == 4 || fillcolor == 2) {
    // The bevel: light upper-left edges, dark lower-right edges, inset.
    for (int i = 2; i <= 4; ++i) {
      setcolor(fillcolor == 4 ? 12 : 10);
      line(x - 26 + i, y, x - 13 + i / 2, y - 17 + i);
      line(x - 13 + i / 2, y - 17 + i, x + 13 - i / 2, y - 17 + i);
      setcolor(kDarkGray);
      line(x + 26 - i, y, x + 13 - i / 2, y + 17 - i);
      line(x + 13 - i / 2, y + 17 - i, x - 13 + i / 2, y + 17 - i);
    }
  }
  setcolor(kWhite);
  set_small_font(1, 2, 4, 10);
  moveto(x, y - 3);
  if (number_type == 2) {
    WRITE_MFH(h.F);
  } else {
    // Five-character values ("47.57") would reach the cell's edges: they are
    // written a little narrower.
    const std::string text = HEX_TEXT(j);
    if (textwidth(text.c_str()) > 40) setusercharsize(2, 5, 4, 10);
    outtextxy(x, y - 3, text.c_str());
  }
}

void LEFT_DIAMOND(int colour) {
  const Drawing keep;
  const int ax = screen_x(-27), ay = screen_y(YC_HEXES + HEX_SIDE * 9 / 2 + 1);
  const int shape[10] = {ax - 24, ay, ax, ay, ax + 12, ay - 16, ax - 12, ay - 16, ax - 24, ay};
  setcolor(colour);
  setfillstyle(kSolidFill, colour);
  fillpoly(5, shape);
  setcolor(kDarkGray);
  line(ax - 24, ay, ax, ay);
  line(ax, ay, ax + 12, ay - 16);
}

void RIGHT_DIAMOND(int colour) {
  const Drawing keep;
  const int ax = screen_x(27), ay = screen_y(YC_HEXES + HEX_SIDE * 9 / 2 + 1);
  const int shape[10] = {ax, ay, ax + 24, ay, ax + 12, ay - 16, ax - 12, ay - 16, ax, ay};
  setcolor(colour);
  setfillstyle(kSolidFill, colour);
  fillpoly(5, shape);
  line(ax, ay, ax - 12, ay - 16);
  setcolor(kDarkGray);
  line(ax, ay, ax + 24, ay);
}

void REVERSE_DIAMONDS() {
  LEFT_DIAMOND(WHOSE_TURN == RED_TEAM ? 12 : 0);
  RIGHT_DIAMOND(WHOSE_TURN == RED_TEAM ? 0 : 10);
}

namespace {
// A flag: pole at pen x `px`, pennant to the side `side` (-1 left, 1 right).
void FLAG(int px, int side, int colour) {
  const int x = screen_x(px), bottom = screen_y(static_cast<int>(YC_HEXES + HEX_SIDE * 2.7 + 1));
  const int top = screen_y(static_cast<int>(YC_HEXES + HEX_SIDE * 2.7 + 1) + 66);
  setcolor(colour);
  setfillstyle(kSolidFill, colour);
  line(x, bottom, x, top);
  line(x + side, bottom, x + side, top);
  const int pennant[8] = {x, top, x + side * 35, top + 9, x, top + 18, x, top};
  fillpoly(4, pennant);
}
}  // namespace

void DRAW_SWAMP_BOARD() {
  const Drawing keep;
  for (int j = 0; j <= 9; ++j) NODE[j].Display(0);
  for (int j = 10; j < 10 + DIVISORS(); ++j) NODE[j].DIV_BOX(0);
  setcolor(kLightGreen);
  move_pen_to(-320, -290);
  paint_box(160, 320);
  setcolor(kRed);
  move_pen_to(0, -290);
  paint_box(160, 320);
  setcolor(kBlack);
  move_pen_to(-320, static_cast<int>(YC_HEXES - HEX_SIDE * 0.9));
  paint_box(static_cast<int>(HEX_SIDE * 1.8), 640);
  for (int t = 1; t <= 36; ++t) DRAW_HEX(t, 15, 0);
  FLAG(static_cast<int>(-4.5 * HEX_SIDE), -1, kLightRed);
  FLAG(static_cast<int>(4.5 * HEX_SIDE), 1, kLightGreen);
}

// ---- rules screen --------------------------------------------------------------------

namespace {
// A choice key typed with an ENTER after it (as when a script answers): the
// ENTER belongs to the choice and is not left for the next screen.
void TAKE_TYPED_ENTER() {
  if (plat::peek_key() == '\r') plat::getch();
}

// A letter key in either case, any other key exactly.
bool SAME_KEY(int key, char c) {
  if (c >= 'a' && c <= 'z') return key == c || key == c - 'a' + 'A';
  return key == c;
}

// The keyboard wait for one of two keys (either case); the chosen button of
// choice_buttons is clicked.  Returns 0 or 1.
int KEY_CHOICE(char first, char second) {
  for (;;) {
    const int key = plat::getch();
    if (key == 0) {
      plat::getch();
    } else if (SAME_KEY(key, first)) {
      choice_buttons[0].click();
      TAKE_TYPED_ENTER();
      return 0;
    } else if (SAME_KEY(key, second)) {
      choice_buttons[1].click();
      TAKE_TYPED_ENTER();
      return 1;
    }
    error_beep();
  }
}
}  // namespace

int BUTTON_CHOICE(const char* keys, int right, bool announce) {
  if (mouse_mode) {
    if (announce) plat::wait_continue(choice_buttons[right].center_x(), choice_buttons[right].center_y());
    return wait_for_button_choice(2, keys);
  }
  if (announce) plat::wait_answer(std::string(1, keys[right]), plat::AnswerVia::kKeys);
  return KEY_CHOICE(keys[0], keys[1]);
}

void SHOW_SWAMP_RULES() {
  COMPUTER = NONE;
  // The line pitch leaves a blank pixel row between one line's descenders
  // and the next line's ascenders; the window is tall enough for the
  // longest text (division, 14 lines) in the larger type used with a mouse.
  Textwin RULES(70, 50, 570, 280, 15, 0, 5, 10);
  if (mouse_mode)
    RULES.init(3, 5, 2);
  else
    RULES.init(1, 2, 2);
  Textwin COLOURS(170, 90, 470, 180, 15, 0, 5, 10);
  COLOURS.init(3, 5, 0);
  init_player_buttons(170, 350, 300);

  setcolor(kYellow);
  set_font_centered(1, 1, 1, 3, 4);
  move_pen_to(0, 145);
  label("Swamp Rules");
  set_font_centered(3, 4, 5, 3, 5);
  setcolor(kWhite);

  const bool division = DIVISORS() != 0;
  RULES.Display();
  RULES.print_line("The object of this game is to get from the side with your flag to your home on the diagonally "
            "opposite side of the Black Swamp by building a bridge.");
  RULES.print_line("The first player to get home wins.");
  RULES.type_text("You add pieces to your bridge by selecting ");
  RULES.type_text(division ? "a dividend from the clouds at top and a divisor from the four boxes on the right, "
                     : "two numbers from the clouds at top, ");
  RULES.print_line(mouse_mode ? "then clicking the operation in the yellow circle." : "then pressing ENTER.");
  if (!mouse_mode) {
    RULES.print_line("Use keys 1 - 9 to select or deselect a cloud.");
    if (division) RULES.print_line("Use keys a - d to select or deselect a divisor.");
  }
  RULES.print_line("The result will become part of your bridge.");
  RULES.type_text("If you have an opponent, decide on who is RED and who is GREEN and ");
  RULES.print_line(mouse_mode ? "click 2-PLAYER below." : "press '2' for a 2-player game.");
  RULES.type_text("If you want the computer to be your opponent, ");
  RULES.print_line(mouse_mode ? "choose 1-Player below." : "press '1' for a 1-player game.");

  choice_buttons[0].Display(5, 8, 1, 15, 8);
  choice_buttons[1].Display(5, 8, 1, 15, 8);
  NUM_PLAYERS = BUTTON_CHOICE("12", 1) + 1;
  RULES.paint_over(background_color);
  choice_buttons[0].paint_over(background_color);
  choice_buttons[1].paint_over(background_color);
  clear_picture();
  if (NUM_PLAYERS != 1) return;

  COLOURS.Display();
  COLOURS.print_line("");
  COLOURS.print_line("");
  COLOURS.print_line(" Which color do you want?");
  if (mouse_mode) {
    COLOURS.print_line("    Click on your choice.");
  } else {
    COLOURS.print_line(" Press 'R' for RED.");
    COLOURS.print_line(" Press 'G' for GREEN.");
  }
  choice_buttons[0].init(SCREEN, 175, 230, 120, 30, "RED", 4, 4, 15);
  choice_buttons[1].init(SCREEN, 345, 230, 120, 30, "GREEN", 2, 2, 15);
  choice_buttons[0].Display(5, 8, 1, 15, 8);
  choice_buttons[1].Display(5, 8, 1, 15, 8);
  COMPUTER = BUTTON_CHOICE("rg", 0) == 0 ? GREEN_TEAM : RED_TEAM;
  choice_buttons[0].paint_over(background_color);
  choice_buttons[1].paint_over(background_color);
  COLOURS.paint_over(background_color);
}

}  // namespace swamp

}  // namespace lesson
