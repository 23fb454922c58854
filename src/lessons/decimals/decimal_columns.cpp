// The number-writing routines of the decimal and percent exercises.
#include "lessons/decimals/decimal_columns.h"

#include <cmath>
#include <string>

#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"
#include "toolkit/textwin.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;

namespace lesson {

namespace {

const int kOldPointColor = kLightMagenta, kPointColor = kWhite;

// Moves the point `n` columns of width `w`; `dir` 1 to the right, -1 left.
void move_point(int n, int w, int dir) {
  hide_cursor();
  const int color = getcolor();
  const int x = getx(), y = gety();
  const int span = n * w;
  // The old point in magenta: the dot drawn here, and also one drawn a
  // pixel further left.
  setcolor(kOldPointColor);
  move_pen_left(3);
  paint_box(2, 2);
  move_pen_right(3);
  wait_seconds(0.5f);
  // The hop under the line, from the old point to the new one.
  moveto(x - 2, y + 2);
  draw_line_by(5 * dir, 5);
  draw_line_by((span - 10) * dir, 0);
  draw_line_by(5 * dir, -5);
  wait_seconds(0.5f);
  setcolor(kPointColor);
  moveto(x + span * dir, y);
  decimal_point_dot();
  setcolor(color);
  show_cursor();
}

}  // namespace

void write_whole_in_columns(double x, int w) {
  const int x0 = getx();
  double n = std::floor(std::fabs(x) + 0.5);
  for (;;) {
    label(static_cast<long>(std::fmod(n, 10)));
    n = std::floor(n / 10);
    if (n < 1) break;
    move_pen_left(w);
  }
  moveto(x0, gety());
}

void write_decimal_in_columns(double x, int dec, int w) {
  const int x0 = getx();
  double n = std::floor(std::fabs(x) + 0.5);
  if (dec <= 0) decimal_point_dot();
  for (int written = 0; written < dec || n >= 1 || written == 0; ++written) {
    if (written > 0) move_pen_left(w);
    label(static_cast<long>(std::fmod(n, 10)));
    n = std::floor(n / 10);
    if (written + 1 == dec) {
      move_pen_left(w);
      decimal_point_dot();
      move_pen_right(w);
    }
  }
  moveto(x0, gety());
}

void subtraction_line(int reach, const char* piece) {
  const int x = getx();
  std::string p = piece;
  while (2 * textwidth(p.c_str()) < reach) p += "_";
  label(p);
  const int shift = reach - textwidth(p.c_str());
  move_pen_left(shift > 0 ? shift : 0);
  label(p);
  moveto(x, gety());
}

// 2 pixels left of the pen rather than 3: the stroked digits end 4 pixels
// before their cell does, and a 2 runs its base that far, so the dot keeps a
// pixel of space from it.
void decimal_point_dot() {
  move_pen_left(2);
  paint_box(2, 1);
  move_pen_right(2);
}

void move_point_right(int n, int w) { move_point(n, w, 1); }
void move_point_left(int n, int w) { move_point(n, w, -1); }

long power_of_ten(int k) {
  long p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// Both factors are exact doubles and one rounding of their quotient (or
// product) gives the double nearest to the exact value.
double decimal_value(long n, int places) {
  if (places <= 0) return static_cast<double>(n) * static_cast<double>(power_of_ten(-places));
  return static_cast<double>(n) / static_cast<double>(power_of_ten(places));
}

std::string decimal_as_typed(long n, int places) {
  if (places <= 0) return std::to_string(n * power_of_ten(-places));
  const long p = power_of_ten(places);
  std::string frac = std::to_string(p + n % p).substr(1);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return std::to_string(n / p) + (frac.empty() ? "" : "." + frac);
}

void say(std::initializer_list<const char*> lines) {
  if (!step_by_step_mode) return;
  for (const char* l : lines) dialog_window.print_line(l);
}

bool ask_left_or_right(char right, std::initializer_list<const char*> sorry) {
  dialog_window.type_text("Type \"L\" or \"R\": ");
  plat::wait_answer(std::string(1, right), plat::AnswerVia::kKeys);
  const std::string word = first_word(read_answer_text(14));
  clear_dialog();
  wait_seconds(0.5f);
  if (!word.empty() && (word[0] == right || word[0] == right - 'A' + 'a')) {
    show_correct();
    return true;
  }
  for (const char* l : sorry) dialog_window.print_line(l);
  wait_to_go_on();
  return false;
}

}  // namespace lesson
