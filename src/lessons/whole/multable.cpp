// Multiplication tables: the thirteen products 0 x T ... 12 x T of a chosen
// T, built up as rows of T counters with a running total at the right.
#include "lessons/lessons.h"
#include "lessons/whole/addtable.h"
#include "lessons/whole/mult_counters.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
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

int TABLE = 0;        // the chosen T, 0 .. 12
int A = 0;            // the current multiplier; also the products done so far
int RTOTAL = 0;       // running total, A x TABLE after each row
int HD = 21;          // pixels between the counters of a row
int VD = 20;          // pen units between rows
int X_START = 0, Y_START = 160;  // first row
int X2 = 0, row_label_y = 160;            // row label and running total
int SHAPE = 0;        // 0 square, 1 triangle, 2 disc
int SHAPE_COLOR = kWhite;

void MULT_DRAW_ROW(int t) {
  const int y = gety();
  if (SHAPE == 0) moveto(getx(), y - 1);
  MULT_COUNTERS(SHAPE, t, HD);
  moveto(getx(), y);
}

void MULT_SHOW_RTOTAL() {
  wait_seconds(0.3f);
  setcolor(kYellow);
  move_pen_to(X2 + 70 + (TABLE > 9 ? 18 : 0), row_label_y);
  RTOTAL += TABLE;
  set_font_right(3, 7, 10, 5, 10);
  label(RTOTAL);
  set_font_left(3, 4, 5, 3, 5);
  row_label_y -= VD;
  setcolor(kWhite);
  wait_seconds(0.5);
  wait_to_go_on();
}

// Erases the answer and the multiplier of the question line.
void MULT_CLEAR_PROB() {
  setcolor(background_color);
  move_pen_to(20, -110);
  paint_box(20, 100);
  move_pen_to(-140, -110);
  paint_box(20, 50);
  wait_seconds(0.5);
  setcolor(kWhite);
}

// The product A x TABLE: row A of counters (none for A = 0), the question,
// then the running total.
void MULT_NEXT_PROBLEM() {
  if (A > 0) {
    move_pen_to(X_START, Y_START - VD * (A - 1));
    setcolor(SHAPE_COLOR);
    setfillstyle(kSolidFill, SHAPE_COLOR);
    MULT_DRAW_ROW(TABLE);
    wait_seconds(0.5);
    move_pen_to_x(X2);
    setcolor(kLightMagenta);
    set_font_left(3, 7, 10, 5, 10);
    label(TABLE);
    set_font_left(3, 4, 5, 3, 5);
    wait_seconds(0.5);
  }
  setcolor(kWhite);
  move_pen_to((TABLE >= 10 ? -120 : -110) - (A > 9 ? 18 : 0), -110);
  label(A);
  if (step_by_step_mode) {
    wait_seconds(0.5);
    dialog_window.type_text("Type in the answer: ");
  } else if (A == 0) {
    small_prompt_window.Display();
    write_answer_prompt();
  }
  move_pen_to(35, -110);
  setcolor(kYellow);
  judge_number(TABLE * A);
  setcolor(kWhite);
  if (!step_by_step_mode && A == 0) {
    small_prompt_window.paint_over(kLightBlue);
    wait_seconds(0.5);
  }
  if (exercise_code == 0) return;
  if (A == 0)
    wait_to_go_on();
  else
    MULT_SHOW_RTOTAL();
  A += 1;
  MULT_CLEAR_PROB();
}

// One whole table, then the new-problem question (or the score on leaving).
void TIMES_TABLE() {
  begin_problem();
  TABLE = GET_TABLE(12);
  if (exercise_code != 0) {
    record_problem("n x " + std::to_string(TABLE));
    // The fixed part of the question line: multiplier "x" T "=".
    move_pen_to(TABLE > 9 ? -58 : -40, -110);
    label(TABLE);
    move_pen_to_x(TABLE >= 10 ? -85 : -75);
    label("x");
    move_pen_to_x(-5);
    label("=");
  }
  A = 0;
  HD = 21;
  VD = 20;
  X_START = (-HD * TABLE) / 2;
  Y_START = 160;
  X2 = (HD * TABLE) / 2 + 25;
  row_label_y = 160;
  RTOTAL = 0;
  SHAPE = plat::random(3);
  static const int COLORS[4] = {15, 14, 11, 12};
  SHAPE_COLOR = COLORS[plat::random(4)];
  while (exercise_code != 0 && A < 13) MULT_NEXT_PROBLEM();
  end_problem();
}

}  // namespace

void MULTABLE_STARTUP() {
  set_font_left(3, 4, 5, 3, 5);
  run_exercise(TIMES_TABLE);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kWhite);
}

}  // namespace lesson
