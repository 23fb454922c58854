// The number-writing routines of the decimal and percent exercises.
#include "lessons/decimals/decimal_columns.h"

#include <cmath>
#include <string>

#include "mouse/mouse.h"
#include "platform/graphics.h"
#include "platform/console.h"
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

const int OLD_POINT_COLOR = kLightMagenta, POINT_COLOR = kWhite;

// Moves the point `n` columns of width `w`; `dir` 1 to the right, -1 left.
void MOVE_DEC(int n, int w, int dir) {
  hide_cursor();
  const int color = getcolor();
  const int x = getx(), y = gety();
  const int span = n * w;
  // The old point in magenta: the dot drawn here, and also one drawn a
  // pixel further left.
  setcolor(OLD_POINT_COLOR);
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
  setcolor(POINT_COLOR);
  moveto(x + span * dir, y);
  DECIMAL_POINT_DOT();
  setcolor(color);
  show_cursor();
}

}  // namespace

void WRITE_W(double x, int w) {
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

void WRITE_DECN_WIDE(double x, int dec, int w) {
  const int x0 = getx();
  double n = std::floor(std::fabs(x) + 0.5);
  if (dec <= 0) DECIMAL_POINT_DOT();
  for (int written = 0; written < dec || n >= 1 || written == 0; ++written) {
    if (written > 0) move_pen_left(w);
    label(static_cast<long>(std::fmod(n, 10)));
    n = std::floor(n / 10);
    if (written + 1 == dec) {
      move_pen_left(w);
      DECIMAL_POINT_DOT();
      move_pen_right(w);
    }
  }
  moveto(x0, gety());
}

void SUBTRACTION_LINE(int reach, const char* piece) {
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
void DECIMAL_POINT_DOT() {
  move_pen_left(2);
  paint_box(2, 1);
  move_pen_right(2);
}

void MOVE_DEC_R(int n, int w) { MOVE_DEC(n, w, 1); }
void MOVE_DEC_L(int n, int w) { MOVE_DEC(n, w, -1); }

long POWER_OF_TEN(int k) {
  long p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// Both factors are exact doubles and one rounding of their quotient (or
// product) gives the double nearest to the exact value.
double DECIMAL_VALUE(long n, int places) {
  if (places <= 0) return static_cast<double>(n) * static_cast<double>(POWER_OF_TEN(-places));
  return static_cast<double>(n) / static_cast<double>(POWER_OF_TEN(places));
}

std::string DECIMAL_TEXT(long n, int places) {
  if (places <= 0) return std::to_string(n * POWER_OF_TEN(-places));
  const long p = POWER_OF_TEN(places);
  std::string frac = std::to_string(p + n % p).substr(1);
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return std::to_string(n / p) + (frac.empty() ? "" : "." + frac);
}

void SAY(std::initializer_list<const char*> lines) {
  if (!step_by_step_mode) return;
  for (const char* l : lines) dialog_window.print_line(l);
}

bool ASK_LEFT_OR_RIGHT(char right, std::initializer_list<const char*> sorry) {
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
