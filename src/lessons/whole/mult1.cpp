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

namespace {

int a = 2, b = 2;  // columns and rows
int piece_spacing = 20;       // step between counters, pixels across and pen units down

void create_mult1_numbers() {
  a = plat::random(8) + 2;
  b = plat::random(8) + 2;
  piece_spacing = 20;
}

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
    draw_mult_counters(shape, cols, piece_spacing);
    move_pen_by(-cols * piece_spacing, piece_spacing);
  }
  setcolor(kWhite);
}

void mult1() {
  begin_problem();
  create_mult1_numbers();
  record_problem(std::to_string(a) + " x " + std::to_string(b));
  setcolor(kWhite);
  move_pen_to(12, -70);
  label(a);
  move_pen_to(12, -100);
  label(b);
  move_pen_to(-23, -100);
  label("x");
  move_pen_to(-25, -110);
  draw_line_by(40, 0);

  const int left = (piece_spacing * (a - 1)) / -2;
  const int top = (piece_spacing * (b - 1)) / 2;
  move_pen_to(left - 5, top + 50);
  mult1_draw_array(b, a);

  setcolor(kYellow);
  move_pen_to(12, top + 80 + (b < 9 ? 10 : 0));
  label(a);
  move_pen_to(left - 30, 48);
  label(b);
  setcolor(kWhite);

  if (step_by_step_mode) {
    wait_seconds(0.5f);
    ask_digit("Type in the answer: ", a * b, 12, -135, kWhite);
  } else {
    ask_whole_answer(12, -135, a * b);
  }
  end_problem();
}

}  // namespace

Mult1Numbers mult1_generate() {
  create_mult1_numbers();
  return {a, b};
}

void mult1_startup() { run_exercise(mult1); }

}  // namespace lesson
