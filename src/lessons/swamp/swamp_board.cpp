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

// The board: its numbers, the cells taken and the selection last the whole
// game, over the many calls that take one selection or one move each.
Cloud nodes[14];
HexCell board_cells[37];
// The game chosen on the menu, set when the exercise starts and kept for
// every game played until the pupil leaves.
int game_variant = 1, number_type = 1, operation = 1;
// The players, asked once when the exercise starts, play every game of it.
int num_players = 2;
Player computer_side = kNobody;
// Whose turn it is and whether someone has won: the state of the game
// between one move and the next.
Player side_to_move = kRedTeam;
bool game_won = false;
// The comment window and whether it stands on the board, from the message
// of one move until the next one paints it over.
bool comment_visible = false;
Textwin swamp_comment_window(0, 286, 215, 349, 15, 0, 5, 10);

namespace {

// The side of a board cell and the pen y of the board's centre.
constexpr int kCellSide = 26, kBoardCenterY = -130;

// The caller's colour, fill and text settings, put back when a drawing ends;
// the mouse cursor is hidden meanwhile.
struct DrawingGuard {
  int color;
  FillSettings fill;
  TextSettings text;
  int x, y;
  DrawingGuard() {
    hide_cursor();
    color = getcolor();
    getfillsettings(&fill);
    gettextsettings(&text);
    x = getx();
    y = gety();
  }
  ~DrawingGuard() {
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

// A decimal for node j, l .. u over 10 to the `pl`, unlike the nodes before it.
double unique_node_decimal(const SwampProblem& p, int j, int l, int u, int pl) {
  double scale = 1;
  for (int i = 0; i < pl; ++i) scale *= 10;
  for (;;) {
    const double value = (plat::random(u - l + 1) + l) / scale;
    bool unique = true;
    for (int i = 1; i < j && unique; ++i) unique = p.node_decimals[i] != value;
    if (unique) return value;
  }
}

// A fraction for node j, whole part l .. u, in halves, quarters or eighths
// (`pl` 0, 1, 2), unlike the nodes before it (21 draws at most).
Fraction unique_node_fraction(const SwampProblem& p, int j, int l, int u, int pl) {
  Fraction f;
  for (int draw = 0; draw < 21; ++draw) {
    const long whole = l + plat::random(u - l + 1);
    const long den = 2L << pl;
    const long num = plat::random(static_cast<int>(den) - 1) + 1;
    const long g = greatest_common_factor(num, den);
    f = Fraction(whole, num / g, den / g);
    bool unique = true;
    for (int i = 1; i < j && unique; ++i)
      unique = !(p.node_fractions[i].w == f.w && p.node_fractions[i].n == f.n && p.node_fractions[i].d == f.d);
    if (unique) break;
  }
  return f;
}

// The numbers of nodes first..last: whole numbers l..u, each divided by a
// power of ten drawn for that node alone (0 .. place_choices - 1 places), so
// that a decimal board mixes wholes, tenths and hundredths as a fraction
// board mixes halves, quarters and eighths.
void set_node_decimals(SwampProblem& p, int first, int last, int l, int u, int place_choices) {
  for (int j = first; j <= last; ++j) {
    const int places = place_choices > 1 ? plat::random(place_choices) : 0;
    p.node_decimals[j] = unique_node_decimal(p, j, l, u, places);
  }
}
void set_cloud_decimals(SwampProblem& p, int l, int u, int place_choices = 1) {
  set_node_decimals(p, 1, 9, l, u, place_choices);
}
void set_divisor_decimals(SwampProblem& p, int l, int u, int place_choices = 1) {
  set_node_decimals(p, 10, 13, l, u, place_choices);
}

// A decimal of the board (at most three places) in thousandths, exactly.
long long to_thousandths(double d) { return std::llround(d * 1000); }

double fraction_as_double(const Fraction& f) { return f.w + (f.d != 0 ? double(f.n) / f.d : 0.0); }

}  // namespace

// ---- clouds and boxes ------------------------------------------------------------

void Cloud::init(int xc, int yc, int xrad, int yrad, int c, int rc, int fx, int fy) {
  x_center = xc;
  y_center = yc;
  x_radius = xrad;
  y_radius = yrad;
  left_edge = screen_x(xc) - xrad;
  right_edge = screen_x(xc) + xrad;
  top_edge = screen_y(yc) - yrad;
  bottom_edge = screen_y(yc) + yrad;
  draw_color = c;
  reverse_color = rc;
  font_multiplier = fx;
  font_divisor = fy;
  is_active = true;
  is_selected = false;
}

int Cloud::contains_point(int x, int y) const {
  return x >= left_edge && x <= right_edge && y >= top_edge && y <= bottom_edge ? 1 : 0;
}

void Cloud::display(int selected) {
  const DrawingGuard keep;
  const int fill = selected ? reverse_color : draw_color, ink = selected ? draw_color : reverse_color;
  const int x = screen_x(x_center), y = screen_y(y_center), xr = x_radius, yr = y_radius;
  setcolor(fill);
  setfillstyle(kSolidFill, fill);
  fillellipse(x, y, xr, yr);
  const int puff[14] = {x - xr, y, x, y - yr, x + 2 * xr / 3, y - 2 * yr / 3, x + xr, y,
                        x + 2 * xr / 3, y + 2 * yr / 3, x, y + yr, x - xr, y};
  fillpoly(7, puff);
  setcolor(ink);
  set_small_font(font_multiplier, font_divisor, 3, 5);
  const int tx = screen_x(x_center + 2), ty = screen_y(y_center + 4);
  if (d == -100) {
    switch (operation) {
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
    write_cloud_fraction(fraction);
  } else {
    outtextxy(tx, ty, double_text(d).c_str());
  }
}

void Cloud::toggle_cloud() {
  is_selected = !is_selected;
  display(is_selected);
}

void Cloud::draw_division_box(int selected) {
  const DrawingGuard keep;
  const int fill = selected ? reverse_color : draw_color, ink = selected ? draw_color : reverse_color;
  setcolor(fill);
  move_pen_to(x_center - x_radius, y_center - y_radius);
  paint_box(2 * y_radius, 2 * x_radius);
  // The four boxes touch: a dark outline keeps their numbers apart.
  setcolor(kDarkGray);
  draw_box(2 * y_radius, 2 * x_radius);
  setcolor(ink);
  set_small_font(font_multiplier, font_divisor, 3, 5);
  const int tx = screen_x(x_center + 2), ty = screen_y(y_center + 5);
  if (number_type == 2) {
    set_small_font(3, 5, 45, 100);
    moveto(tx, ty);
    write_box_fraction(fraction);
  } else if (game_variant == 13 && d < 1) {
    outtextxy(tx, ty, short_fraction_text(d).c_str());
  } else {
    outtextxy(tx, ty, double_text(d).c_str());
  }
}

void Cloud::toggle_division_box() {
  is_selected = !is_selected;
  draw_division_box(is_selected);
}

// ---- set-up and numbers ------------------------------------------------------------

int number_type_of(int game_variant) { return game_variant <= 5 ? 1 : game_variant > 9 ? 3 : 2; }

int operation_of(int game_variant) {
  switch (game_variant) {
    case 1: case 6: case 10: return 1;
    case 2: case 7: case 11: return 2;
    case 3: case 8: case 12: return 3;
    default: return 4;
  }
}

int divisor_count() { return operation == 4 ? 4 : 0; }

void setup_swamp_game() {
  swamp_comment_window.init(42, 100, 0);
  nodes[0].init(0, 28, 16, 12, 14, 0, 4, 5);
  static const int kTopCloudX[5] = {-240, -120, 0, 120, 240};
  static const int kLowCloudX[4] = {-180, -60, 60, 180};
  for (int j = 0; j < 5; ++j) nodes[1 + j].init(kTopCloudX[j], 150, 47, 19, 15, 0, 4, 5);
  for (int j = 0; j < 4; ++j) nodes[6 + j].init(kLowCloudX[j], 80, 47, 19, 15, 0, 4, 5);
  static const int kBoxX[4] = {220, 261, 220, 261};
  static const int kDivisorBoxY[4] = {0, 0, -41, -41};
  for (int j = 0; j < 4; ++j) {
    Cloud& box = nodes[10 + j];
    box.init(kBoxX[j], kDivisorBoxY[j], 20, 20, 14, 0, 4, 5);
    // A box is drawn 2 x 20 pen units high, so its hit rectangle is the square
    // as drawn: the boxes stacked 41 units apart must not overlap.
    box.top_edge = screen_y(kDivisorBoxY[j] + 20);
    box.bottom_edge = screen_y(kDivisorBoxY[j] - 20);
  }
  int x = screen_x(-195), y = screen_y(kBoardCenterY);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      HexCell& h = board_cells[6 * r + c + 1];
      h.x_center = x + 39 * r + 39 * c;
      h.y_center = y + 17 * r - 17 * c;
    }
  game_variant = exercise_code % 1000 / 10;
  number_type = number_type_of(game_variant);
  operation = operation_of(game_variant);
}

double cell_value_decimal(int game_variant, double dj, double dk) {
  switch (operation_of(game_variant)) {
    case 1: return dj + dk;
    case 2: return std::fabs(dj - dk);
    case 3: return dj * dk;
    default: {
      // The quotient a / b of the numbers in thousandths, in whole-number
      // arithmetic: floors of the exact quotient, never of a double just
      // below it (429 / 2.2 is 195, not 194.99999999999997 floored).
      const long long a = to_thousandths(dj), b = to_thousandths(dk);
      if (b <= 0 || a < 0) return std::floor(dj / dk);
      if (number_type_of(game_variant) == 1 || a >= 100 * b) return static_cast<double>(a / b);
      if (a >= 10 * b) return static_cast<double>(10 * a / b) / 10;   // tenths cut
      return round_to_places(static_cast<double>(a) / static_cast<double>(b), 2);
    }
  }
}

Fraction cell_value_fraction(int game_variant, const Fraction& fj, const Fraction& fk) {
  switch (operation_of(game_variant)) {
    case 1: return fj + fk;
    case 2: return fraction_as_double(fj) >= fraction_as_double(fk) ? fj - fk : fk - fj;
    case 3: return fj * fk;
    default: return fj / fk;
  }
}

namespace {
// The numbers of the clouds and the divisor boxes.
void choose_node_numbers(SwampProblem& p, int game_variant) {
  p.node_decimals[0] = -100;
  switch (game_variant) {
    case 1: case 2: case 3: set_cloud_decimals(p, 10, 99); break;
    case 4:
      set_cloud_decimals(p, 10, 999);
      set_divisor_decimals(p, 2, 9);
      break;
    case 5:
      set_cloud_decimals(p, 100, 9999);
      set_divisor_decimals(p, 10, 99);
      break;
    case 6: case 7: case 8:
      for (int j = 1; j <= 9; ++j) p.node_fractions[j] = unique_node_fraction(p, j, 0, 9, plat::random(3));
      break;
    case 9: {
      for (int j = 1; j <= 9; ++j) p.node_fractions[j] = unique_node_fraction(p, j, 2, 9, plat::random(2));
      p.node_fractions[10] = unique_node_fraction(p, 10, 2, 9, plat::random(2));
      p.node_fractions[11] =
          p.node_fractions[10] * (p.node_fractions[10].w > 4 ? Fraction(0, 1, 2) : Fraction(2, 0, 1));
      p.node_fractions[12] = p.node_fractions[10] * Fraction(0, 1, 4);
      for (int j = 1; j <= 9; ++j) p.node_fractions[j] = p.node_fractions[j] * p.node_fractions[10];
      p.node_fractions[13] = unique_node_fraction(p, 13, 2, 3, plat::random(2));
      break;
    }
    case 10: case 11: case 12: set_cloud_decimals(p, 3, 98, 3); break;
    default:
      set_divisor_decimals(p, 2, 98, 2);
      set_cloud_decimals(p, 2, 998, 3);
      break;
  }
}

// Each pair of nodes on a cell drawn among the free ones, with its value.
void place_cell_values(SwampProblem& p, int game_variant) {
  const bool division = operation_of(game_variant) == 4;
  // Free cells, row by row: the rows still holding free cells, and each
  // row's free columns.
  int rows[6], free_columns[7][6], tally[7];
  for (int r = 0; r < 6; ++r) {
    rows[r] = r + 1;
    tally[r + 1] = 6;
    for (int c = 0; c < 6; ++c) free_columns[r + 1][c] = c + 1;
  }
  int rows_left = 6;
  const int last = division ? 9 : 8;
  for (int j = 1; j <= last; ++j)
    for (int k = division ? 10 : j + 1; k <= (division ? 13 : 9); ++k) {
      const int ri = plat::random(rows_left);
      const int row = rows[ri];
      const int ci = plat::random(tally[row]);
      const int col = free_columns[row][ci];
      for (int c = ci; c + 1 < tally[row]; ++c) free_columns[row][c] = free_columns[row][c + 1];
      if (--tally[row] == 0) {
        for (int r = ri; r + 1 < rows_left; ++r) rows[r] = rows[r + 1];
        --rows_left;
      }
      SwampProblem::Cell& h = p.cells[6 * row + col - 6];
      h.parent1 = j;
      h.parent2 = k;
      if (number_type_of(game_variant) == 2)
        h.fraction = cell_value_fraction(game_variant, p.node_fractions[j], p.node_fractions[k]);
      else
        h.d = cell_value_decimal(game_variant, p.node_decimals[j], p.node_decimals[k]);
    }
}

}  // namespace

SwampProblem make_swamp_problem(int game_variant) {
  SwampProblem p;
  choose_node_numbers(p, game_variant);
  place_cell_values(p, game_variant);
  return p;
}

void set_board_numbers(const SwampProblem& problem) {
  // Only the nodes in play and the kind of number the game shows change.
  nodes[0].d = problem.node_decimals[0];
  for (int j = 1; j <= 9 + divisor_count(); ++j)
    if (number_type == 2)
      nodes[j].fraction = problem.node_fractions[j];
    else
      nodes[j].d = problem.node_decimals[j];
  for (int t = 1; t <= 36; ++t) {
    HexCell& h = board_cells[t];
    h.parent1 = problem.cells[t].parent1;
    h.parent2 = problem.cells[t].parent2;
    if (number_type == 2)
      h.fraction = problem.cells[t].fraction;
    else
      h.d = problem.cells[t].d;
  }
}

// ---- texts ------------------------------------------------------------------------

std::string short_fraction_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2g", v);
  std::string s = buf;
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  return s;
}

std::string cell_text(int t) {
  const HexCell& h = board_cells[t];
  if (number_type == 2) return fraction_to_text(h.fraction);
  if ((game_variant == 12 || game_variant == 13) && h.d < 1) return short_fraction_text(h.d);
  return double_text(h.d);
}

void write_cloud_fraction(const Fraction& f) {
  static const MixedLayout kCloudLayout = {12, 2, 11, 5, 21, 0, 7, 7};
  write_mixed(f, kCloudLayout, count_digits(f.n) > 1);
}

void write_box_fraction(const Fraction& f) {
  static const MixedLayout kBox = {10, 0, 8, 4, 17, 0, 6, 6};
  write_mixed(f, kBox, false);
}

void write_cell_fraction(const Fraction& f) {
  static const MixedLayout kCell = {8, 2, 8, 2, 13, 3, 5, 5};
  write_mixed(f, kCell, count_digits(f.d) > 1);
}

// ---- board -------------------------------------------------------------------------

void draw_cell(int j, int bordercolor, int fillcolor) {
  const DrawingGuard keep;
  const HexCell& h = board_cells[j];
  const int x = h.x_center, y = h.y_center;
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
    write_cell_fraction(h.fraction);
  } else {
    // Five-character values ("47.57") would reach the cell's edges: they are
    // written a little narrower.
    const std::string text = cell_text(j);
    if (textwidth(text.c_str()) > 40) setusercharsize(2, 5, 4, 10);
    outtextxy(x, y - 3, text.c_str());
  }
}

void draw_left_diamond(int colour) {
  const DrawingGuard keep;
  const int ax = screen_x(-27), ay = screen_y(kBoardCenterY + kCellSide * 9 / 2 + 1);
  const int shape[10] = {ax - 24, ay, ax, ay, ax + 12, ay - 16, ax - 12, ay - 16, ax - 24, ay};
  setcolor(colour);
  setfillstyle(kSolidFill, colour);
  fillpoly(5, shape);
  setcolor(kDarkGray);
  line(ax - 24, ay, ax, ay);
  line(ax, ay, ax + 12, ay - 16);
}

void draw_right_diamond(int colour) {
  const DrawingGuard keep;
  const int ax = screen_x(27), ay = screen_y(kBoardCenterY + kCellSide * 9 / 2 + 1);
  const int shape[10] = {ax, ay, ax + 24, ay, ax + 12, ay - 16, ax - 12, ay - 16, ax, ay};
  setcolor(colour);
  setfillstyle(kSolidFill, colour);
  fillpoly(5, shape);
  line(ax, ay, ax - 12, ay - 16);
  setcolor(kDarkGray);
  line(ax, ay, ax + 24, ay);
}

void show_turn_diamonds() {
  draw_left_diamond(side_to_move == kRedTeam ? 12 : 0);
  draw_right_diamond(side_to_move == kRedTeam ? 0 : 10);
}

namespace {
// A flag: pole at pen x `px`, pennant to the side `side` (-1 left, 1 right).
void draw_flag(int px, int side, int colour) {
  const int x = screen_x(px), bottom = screen_y(static_cast<int>(kBoardCenterY + kCellSide * 2.7 + 1));
  const int top = screen_y(static_cast<int>(kBoardCenterY + kCellSide * 2.7 + 1) + 66);
  setcolor(colour);
  setfillstyle(kSolidFill, colour);
  line(x, bottom, x, top);
  line(x + side, bottom, x + side, top);
  const int pennant[8] = {x, top, x + side * 35, top + 9, x, top + 18, x, top};
  fillpoly(4, pennant);
}
}  // namespace

void draw_swamp_board() {
  const DrawingGuard keep;
  for (int j = 0; j <= 9; ++j) nodes[j].display(0);
  for (int j = 10; j < 10 + divisor_count(); ++j) nodes[j].draw_division_box(0);
  setcolor(kLightGreen);
  move_pen_to(-320, -290);
  paint_box(160, 320);
  setcolor(kRed);
  move_pen_to(0, -290);
  paint_box(160, 320);
  setcolor(kBlack);
  move_pen_to(-320, static_cast<int>(kBoardCenterY - kCellSide * 0.9));
  paint_box(static_cast<int>(kCellSide * 1.8), 640);
  for (int t = 1; t <= 36; ++t) draw_cell(t, 15, 0);
  draw_flag(static_cast<int>(-4.5 * kCellSide), -1, kLightRed);
  draw_flag(static_cast<int>(4.5 * kCellSide), 1, kLightGreen);
}

// ---- rules screen --------------------------------------------------------------------

namespace {
// A choice key typed with an ENTER after it (as when a script answers): the
// ENTER belongs to the choice and is not left for the next screen.
void swallow_typed_enter() {
  if (plat::peek_key() == '\r') plat::getch();
}

// A letter key in either case, any other key exactly.
bool same_key(int key, char c) {
  if (c >= 'a' && c <= 'z') return key == c || key == c - 'a' + 'A';
  return key == c;
}

// The keyboard wait for one of two keys (either case); the chosen button of
// choice_buttons is clicked.  Returns 0 or 1.
int wait_key_choice(char first, char second) {
  for (;;) {
    const int key = plat::getch();
    if (key == 0) {
      plat::getch();
    } else if (same_key(key, first)) {
      choice_buttons[0].click();
      swallow_typed_enter();
      return 0;
    } else if (same_key(key, second)) {
      choice_buttons[1].click();
      swallow_typed_enter();
      return 1;
    }
    error_beep();
  }
}
}  // namespace

int button_choice(const char* keys, int right, bool announce) {
  if (mouse_mode) {
    if (announce) plat::wait_continue(choice_buttons[right].center_x(), choice_buttons[right].center_y());
    return wait_for_button_choice(2, keys);
  }
  if (announce) plat::wait_answer(std::string(1, keys[right]), plat::AnswerVia::kKeys);
  return wait_key_choice(keys[0], keys[1]);
}

void show_swamp_rules() {
  computer_side = kNobody;
  // The line pitch leaves a blank pixel row between one line's descenders
  // and the next line's ascenders; the window is tall enough for the
  // longest text (division, 14 lines) in the larger type used with a mouse.
  Textwin rules_window(70, 50, 570, 280, 15, 0, 5, 10);
  if (mouse_mode)
    rules_window.init(3, 5, 2);
  else
    rules_window.init(1, 2, 2);
  Textwin color_window(170, 90, 470, 180, 15, 0, 5, 10);
  color_window.init(3, 5, 0);
  init_player_buttons(170, 350, 300);

  setcolor(kYellow);
  set_font_centered(1, 1, 1, 3, 4);
  move_pen_to(0, 145);
  label("Swamp Rules");
  set_font_centered(3, 4, 5, 3, 5);
  setcolor(kWhite);

  const bool division = divisor_count() != 0;
  rules_window.display();
  rules_window.print_line(
      "The object of this game is to get from the side with your flag to your home on the diagonally "
      "opposite side of the Black Swamp by building a bridge.");
  rules_window.print_line("The first player to get home wins.");
  rules_window.type_text("You add pieces to your bridge by selecting ");
  rules_window.type_text(
      division ? "a dividend from the clouds at top and a divisor from the four boxes on the right, "
               : "two numbers from the clouds at top, ");
  rules_window.print_line(mouse_mode ? "then clicking the operation in the yellow circle."
                                     : "then pressing ENTER.");
  if (!mouse_mode) {
    rules_window.print_line("Use keys 1 - 9 to select or deselect a cloud.");
    if (division) rules_window.print_line("Use keys a - d to select or deselect a divisor.");
  }
  rules_window.print_line("The result will become part of your bridge.");
  rules_window.type_text("If you have an opponent, decide on who is RED and who is GREEN and ");
  rules_window.print_line(mouse_mode ? "click 2-PLAYER below." : "press '2' for a 2-player game.");
  rules_window.type_text("If you want the computer to be your opponent, ");
  rules_window.print_line(mouse_mode ? "choose 1-Player below." : "press '1' for a 1-player game.");

  choice_buttons[0].display(5, 8, 1, 15, 8);
  choice_buttons[1].display(5, 8, 1, 15, 8);
  num_players = button_choice("12", 1) + 1;
  rules_window.paint_over(background_color);
  choice_buttons[0].paint_over(background_color);
  choice_buttons[1].paint_over(background_color);
  clear_picture();
  if (num_players != 1) return;

  color_window.display();
  color_window.print_line("");
  color_window.print_line("");
  color_window.print_line(" Which color do you want?");
  if (mouse_mode) {
    color_window.print_line("    Click on your choice.");
  } else {
    color_window.print_line(" Press 'R' for RED.");
    color_window.print_line(" Press 'G' for GREEN.");
  }
  choice_buttons[0].init(SCREEN, 175, 230, 120, 30, "RED", 4, 4, 15);
  choice_buttons[1].init(SCREEN, 345, 230, 120, 30, "GREEN", 2, 2, 15);
  choice_buttons[0].display(5, 8, 1, 15, 8);
  choice_buttons[1].display(5, 8, 1, 15, 8);
  computer_side = button_choice("rg", 0) == 0 ? kGreenTeam : kRedTeam;
  choice_buttons[0].paint_over(background_color);
  choice_buttons[1].paint_over(background_color);
  color_window.paint_over(background_color);
}

}  // namespace swamp

}  // namespace lesson
