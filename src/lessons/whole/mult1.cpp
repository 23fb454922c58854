// 1-Digit Multiplication: the product of two numbers from 2 to 9 drawn as an
// array of counters, A columns by B rows, with both counts written beside it,
// and the written problem below.  One answer in either mode.
#include "lessons/lessons.h"
#include "lessons/whole/blocks.h"
#include "lessons/whole/mult.h"
#include "lessons/whole/mult_counters.h"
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

namespace lesson {

Mult1Problem make_mult1_problem() {
  const int a = plat::random(8) + 2;
  const int b = plat::random(8) + 2;
  return {a, b, a * b};
}

namespace {

constexpr int kPieceSpacing = 20;  // step between counters, pixels across and pen units down

// `rows` rows of `cols` counters from the pen, one shape and colour for the
// whole array.
void mult1_draw_array(int rows, int cols) {
  const int shape = plat::random(3);
  int color = plat::random(16);
  if (color == background_color) color = kYellow;
  setcolor(color);
  setfillstyle(kSolidFill, color);
  if (shape == 1) move_pen_by(-1, 0);
  if (shape == 2) move_pen_by(-2, 2);
  for (int r = 0; r < rows; ++r) {
    draw_mult_counters(shape, cols, kPieceSpacing);
    move_pen_by(-cols * kPieceSpacing, kPieceSpacing);
  }
  setcolor(kWhite);
}

void mult1() {
  begin_problem();
  const Mult1Problem p = make_mult1_problem();
  record_problem(std::to_string(p.a) + " x " + std::to_string(p.b));
  setcolor(kWhite);
  move_pen_to(12, -70);
  label(p.a);
  move_pen_to(12, -100);
  label(p.b);
  move_pen_to(-23, -100);
  label("x");
  move_pen_to(-25, -110);
  draw_line_by(40, 0);

  const int left = (kPieceSpacing * (p.a - 1)) / -2;
  const int top = (kPieceSpacing * (p.b - 1)) / 2;
  move_pen_to(left - 5, top + 50);
  mult1_draw_array(p.b, p.a);

  setcolor(kYellow);
  move_pen_to(12, top + 80 + (p.b < 9 ? 10 : 0));
  label(p.a);
  move_pen_to(left - 30, 48);
  label(p.b);
  setcolor(kWhite);

  if (step_by_step_mode) {
    wait_seconds(0.5f);
    ask_digit("Type in the answer: ", p.product, 12, -135, kWhite);
  } else {
    ask_whole_answer(12, -135, p.product);
  }
  end_problem();
}

}  // namespace

void mult1_startup() { run_exercise(mult1); }

}  // namespace lesson
