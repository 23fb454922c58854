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
    COLOR_BOX(8, 8);
    GO_R(HD);
  }
}

// The ten bar dissolves (a dotted trace stays where it stood) and ten new
// ones appear after the existing ones of the top row.
void CONVERT_TEN_TO_ONES() {
  const int old_color = getcolor();
  hide_cursor();
  setpos(-80, 60);
  BLANK_BLOCK(60, 8, 60, 11, kThickWidth);
  SUB_NEW_ONES(pos_x - 60, pos_y + 30, pos_x + M_ONES * HD, pos_y, 0.5);
  setcolor(old_color);
  show_cursor();
}

// One stroke per given-away one, through a block of the top row and the
// subtrahend's block under it.
void CROSS_OUT_ONES() {
  setpos(pos_x + 2, pos_y - 65);
  SUB_STRIKES(SUB, 103, HD);
}

void SUB1() {
  BEGIN_PROBLEM();
  CREATE_SUB1_NUMBERS();
  PROBLEM_LINE(std::to_string(MINUEND) + " - " + std::to_string(SUB));
  HD = 18;
  setcolor(kYellow);
  CH_FONT_L(1, 4, 5, 3, 5);
  setpos(-7, 140);
  label("ONES");
  if (MINUEND > 9) {
    setpos(-120, 165);
    label("GROUPS");
    setpos(-120, 140);
    label("OF TEN");
  }

  setcolor(kWhite);
  CH_FONT_R(3, 4, 5, 3, 5);
  setpos(10, -60);
  label(M_ONES);
  if (M_TENS > 0) {
    setx(-8);
    label(M_TENS);
  }
  if (MINUEND > 9) {
    setcolor(kYellow);
    setpos(-80, 60);
    COLOR_BOX(60, 8);
  }
  pos_x = -5;
  pos_y = 60;
  setcolor(kYellow);
  setpos(pos_x, pos_y);
  STAMP_IN_SUB1_ONES(M_ONES);
  setcolor(kWhite);
  setpos(10, -90);
  label(SUB);
  setpos(-25, -90);
  label("-");
  setpos(MINUEND > 9 ? -27 : -22, -100);
  LINEREL(40, 0);
  setcolor(kLightCyan);
  setpos(pos_x, pos_y - 35);
  STAMP_IN_SUB1_ONES(SUB);
  SUB_CAPTIONS();

  if (step_by_step_mode) {
    if (MINUEND > 9) {
      dialog_window.print_line("Let's first convert the group of ten to singles.");
      PRESS_K();
      CONVERT_TEN_TO_ONES();
      wait_seconds(0.5);
    }
    ASK_NUMBER_AT("Type in the answer: ", 10, -125, ANS);
    dialog_window.print_line("Watch as the ones are given away.");
    PRESS_K();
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

  END_PROBLEM();
}

}  // namespace

void RIGHT_ARROW(int length) {
  hide_cursor();
  setlinestyle(kSolidLine, 0, kThickWidth);
  pd();
  rt(30);
  for (int i = 0; i < length; ++i) {
    fd(4);
    rt(10);
  }
  rt(15);
  bk(10);
  fd(10);
  lt(60);
  bk(10);
  seth(0);
  pu();
  setlinestyle(kSolidLine, 0, kNormalWidth);
  show_cursor();
}

void SUB_CAPTIONS() {
  setcolor(kLightMagenta);
  CH_FONT_L(1, 5, 8, 4, 8);
  setpos(-250, -60);
  label("you start with:");
  setpos(-250, -90);
  label("you give away:");
  setpos(80, -125);
  label("What's left?");
  setcolor(kWhite);
  CH_FONT_R(3, 4, 5, 3, 5);
}

void SUB_NEW_ONES(int ax, int ay, int ox, int oy, float pause) {
  const int old_color = getcolor();
  hide_cursor();
  setcolor(kLightMagenta);
  setpos(ax, ay);
  RIGHT_ARROW(12);
  wait_seconds(pause);
  setpos(ox, oy);
  STAMP_IN_SUB1_ONES(10);
  setcolor(old_color);
  show_cursor();
}

void SUB_STRIKES(int n, int h, int step) {
  const int old_color = getcolor();
  hide_cursor();
  setcolor(kLightCyan);
  for (int i = 0; i < n; ++i) {
    COLOR_BOX(h, 4);
    MOVEREL(step, 0);
  }
  setcolor(old_color);
  show_cursor();
}

SUB1_NUMBERS SUB1_GENERATE() {
  CREATE_SUB1_NUMBERS();
  return {SUB, ANS, MINUEND, M_ONES, M_TENS};
}

void SUB1_STARTUP() { RUN_EXERCISE(SUB1); }

}  // namespace lesson
