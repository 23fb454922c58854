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
  setpos(X2 + 70 + (TABLE > 9 ? 18 : 0), row_label_y);
  RTOTAL += TABLE;
  CH_FONT_R(3, 7, 10, 5, 10);
  label(RTOTAL);
  CH_FONT_L(3, 4, 5, 3, 5);
  row_label_y -= VD;
  setcolor(kWhite);
  wait_seconds(0.5);
  PRESS_K();
}

// Erases the answer and the multiplier of the question line.
void MULT_CLEAR_PROB() {
  setcolor(background_color);
  setpos(20, -110);
  COLOR_BOX(20, 100);
  setpos(-140, -110);
  COLOR_BOX(20, 50);
  wait_seconds(0.5);
  setcolor(kWhite);
}

// The product A x TABLE: row A of counters (none for A = 0), the question,
// then the running total.
void MULT_NEXT_PROBLEM() {
  if (A > 0) {
    setpos(X_START, Y_START - VD * (A - 1));
    setcolor(SHAPE_COLOR);
    setfillstyle(kSolidFill, SHAPE_COLOR);
    MULT_DRAW_ROW(TABLE);
    wait_seconds(0.5);
    setx(X2);
    setcolor(kLightMagenta);
    CH_FONT_L(3, 7, 10, 5, 10);
    label(TABLE);
    CH_FONT_L(3, 4, 5, 3, 5);
    wait_seconds(0.5);
  }
  setcolor(kWhite);
  setpos((TABLE >= 10 ? -120 : -110) - (A > 9 ? 18 : 0), -110);
  label(A);
  if (step_by_step_mode) {
    wait_seconds(0.5);
    dialog_window.type_text("Type in the answer: ");
  } else if (A == 0) {
    small_prompt_window.Display();
    CW1_ANS_PROMPT();
  }
  setpos(35, -110);
  setcolor(kYellow);
  GET_INPUT(TABLE * A);
  setcolor(kWhite);
  if (!step_by_step_mode && A == 0) {
    small_prompt_window.paint_over(kLightBlue);
    wait_seconds(0.5);
  }
  if (exercise_code == 0) return;
  if (A == 0)
    PRESS_K();
  else
    MULT_SHOW_RTOTAL();
  A += 1;
  MULT_CLEAR_PROB();
}

// One whole table, then the new-problem question (or the score on leaving).
void TIMES_TABLE() {
  BEGIN_PROBLEM();
  TABLE = GET_TABLE(12);
  if (exercise_code != 0) {
    PROBLEM_LINE("n x " + std::to_string(TABLE));
    // The fixed part of the question line: multiplier "x" T "=".
    setpos(TABLE > 9 ? -58 : -40, -110);
    label(TABLE);
    setx(TABLE >= 10 ? -85 : -75);
    label("x");
    setx(-5);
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
  END_PROBLEM();
}

}  // namespace

void MULTABLE_STARTUP() {
  CH_FONT_L(3, 4, 5, 3, 5);
  RUN_EXERCISE(TIMES_TABLE);
  CH_FONT_R(3, 4, 5, 3, 5);
  setcolor(kWhite);
}

}  // namespace lesson
