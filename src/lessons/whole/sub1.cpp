// 1-Digit Subtraction: a minuend of 2 to 18 shown as ones blocks (and one
// ten bar above 9), the subtrahend's blocks below it.  The ten is broken into
// ten ones when needed, then the subtrahend's blocks are struck through
// together with as many blocks of the top row: what is left is the answer.
#include <string>

#include "lessons/lessons.h"
#include "lessons/whole/blocks.h"
#include "lessons/whole/subtraction.h"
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

int SUB = 0, ANS = 0;
int MINUEND = 0, M_ONES = 0, M_TENS = 0;
int pos_x = 0, pos_y = 0, HD = 18;

void CREATE_SUB1_NUMBERS() {
  SUB = plat::random(9) + 1;
  ANS = plat::random(9) + 1;
  MINUEND = SUB + ANS;
  M_ONES = MINUEND % 10;
  M_TENS = MINUEND / 10;
}

// n blocks in the current colour rightward from the pen, HD apart.
void STAMP_IN_SUB1_ONES(int n) {
  for (int i = 0; i < n; ++i) {
    paint_box(8, 8);
    move_pen_right(HD);
  }
}

// The ten bar dissolves (a dotted trace stays where it stood) and ten new
// ones appear after the existing ones of the top row.
void CONVERT_TEN_TO_ONES() {
  const int old_color = getcolor();
  hide_cursor();
  move_pen_to(-80, 60);
  BLANK_BLOCK(60, 8, 60, 11, kThickWidth);
  SUB_NEW_ONES(pos_x - 60, pos_y + 30, pos_x + M_ONES * HD, pos_y, 0.5);
  setcolor(old_color);
  show_cursor();
}

// One stroke per given-away one, through a block of the top row and the
// subtrahend's block under it.
void CROSS_OUT_ONES() {
  move_pen_to(pos_x + 2, pos_y - 65);
  SUB_STRIKES(SUB, 103, HD);
}

void SUB1() {
  begin_problem();
  CREATE_SUB1_NUMBERS();
  record_problem(std::to_string(MINUEND) + " - " + std::to_string(SUB));
  HD = 18;
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(-7, 140);
  label("ONES");
  if (MINUEND > 9) {
    move_pen_to(-120, 165);
    label("GROUPS");
    move_pen_to(-120, 140);
    label("OF TEN");
  }

  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  move_pen_to(10, -60);
  label(M_ONES);
  if (M_TENS > 0) {
    move_pen_to_x(-8);
    label(M_TENS);
  }
  if (MINUEND > 9) {
    setcolor(kYellow);
    move_pen_to(-80, 60);
    paint_box(60, 8);
  }
  pos_x = -5;
  pos_y = 60;
  setcolor(kYellow);
  move_pen_to(pos_x, pos_y);
  STAMP_IN_SUB1_ONES(M_ONES);
  setcolor(kWhite);
  move_pen_to(10, -90);
  label(SUB);
  move_pen_to(-25, -90);
  label("-");
  move_pen_to(MINUEND > 9 ? -27 : -22, -100);
  draw_line_by(40, 0);
  setcolor(kLightCyan);
  move_pen_to(pos_x, pos_y - 35);
  STAMP_IN_SUB1_ONES(SUB);
  SUB_CAPTIONS();

  if (step_by_step_mode) {
    if (MINUEND > 9) {
      dialog_window.print_line("Let's first convert the group of ten to singles.");
      wait_to_go_on();
      CONVERT_TEN_TO_ONES();
      wait_seconds(0.5);
    }
    ask_number_at("Type in the answer: ", 10, -125, ANS);
    dialog_window.print_line("Watch as the ones are given away.");
    wait_to_go_on();
    CROSS_OUT_ONES();
    wait_seconds(0.5);
  } else {
    ASK_SUM(10, -125, ANS);
    if (exercise_code != 0) {
      wait_seconds(0.5);
      if (MINUEND > 9) {
        CONVERT_TEN_TO_ONES();
        wait_seconds(0.5);
      }
      CROSS_OUT_ONES();
      wait_seconds(0.5);
    }
  }

  end_problem();
}

}  // namespace

void RIGHT_ARROW(int length) {
  hide_cursor();
  setlinestyle(kSolidLine, 0, kThickWidth);
  pen_down();
  turn_right(30);
  for (int i = 0; i < length; ++i) {
    move_forward(4);
    turn_right(10);
  }
  turn_right(15);
  move_backward(10);
  move_forward(10);
  turn_left(60);
  move_backward(10);
  set_heading(0);
  pen_up();
  setlinestyle(kSolidLine, 0, kNormalWidth);
  show_cursor();
}

void SUB_CAPTIONS() {
  setcolor(kLightMagenta);
  set_font_left(1, 5, 8, 4, 8);
  move_pen_to(-250, -60);
  label("you start with:");
  move_pen_to(-250, -90);
  label("you give away:");
  move_pen_to(80, -125);
  label("What's left?");
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
}

void SUB_NEW_ONES(int ax, int ay, int ox, int oy, float pause) {
  const int old_color = getcolor();
  hide_cursor();
  setcolor(kLightMagenta);
  move_pen_to(ax, ay);
  RIGHT_ARROW(12);
  wait_seconds(pause);
  move_pen_to(ox, oy);
  STAMP_IN_SUB1_ONES(10);
  setcolor(old_color);
  show_cursor();
}

void SUB_STRIKES(int n, int h, int step) {
  const int old_color = getcolor();
  hide_cursor();
  setcolor(kLightCyan);
  for (int i = 0; i < n; ++i) {
    paint_box(h, 4);
    move_pen_by(step, 0);
  }
  setcolor(old_color);
  show_cursor();
}

SUB1_NUMBERS SUB1_GENERATE() {
  CREATE_SUB1_NUMBERS();
  return {SUB, ANS, MINUEND, M_ONES, M_TENS};
}

void SUB1_STARTUP() { run_exercise(SUB1); }

}  // namespace lesson
