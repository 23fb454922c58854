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
int X = 0, Y = 0, HD = 18;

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
  HideMouseCursor();
  setpos(-80, 60);
  BLANK_BLOCK(60, 8, 60, 11, THICK_WIDTH);
  SUB_NEW_ONES(X - 60, Y + 30, X + M_ONES * HD, Y, 0.5);
  setcolor(old_color);
  ShowMouseCursor();
}

// One stroke per given-away one, through a block of the top row and the
// subtrahend's block under it.
void CROSS_OUT_ONES() {
  setpos(X + 2, Y - 65);
  SUB_STRIKES(SUB, 103, HD);
}

void SUB1() {
  BEGIN_PROBLEM();
  CREATE_SUB1_NUMBERS();
  PROBLEM_LINE(std::to_string(MINUEND) + " - " + std::to_string(SUB));
  HD = 18;
  setcolor(YELLOW);
  CH_FONT_L(1, 4, 5, 3, 5);
  setpos(-7, 140);
  label("ONES");
  if (MINUEND > 9) {
    setpos(-120, 165);
    label("GROUPS");
    setpos(-120, 140);
    label("OF TEN");
  }

  setcolor(WHITE);
  CH_FONT_R(3, 4, 5, 3, 5);
  setpos(10, -60);
  label(M_ONES);
  if (M_TENS > 0) {
    setx(-8);
    label(M_TENS);
  }
  if (MINUEND > 9) {
    setcolor(YELLOW);
    setpos(-80, 60);
    COLOR_BOX(60, 8);
  }
  X = -5;
  Y = 60;
  setcolor(YELLOW);
  setpos(X, Y);
  STAMP_IN_SUB1_ONES(M_ONES);
  setcolor(WHITE);
  setpos(10, -90);
  label(SUB);
  setpos(-25, -90);
  label("-");
  setpos(MINUEND > 9 ? -27 : -22, -100);
  LINEREL(40, 0);
  setcolor(LIGHTCYAN);
  setpos(X, Y - 35);
  STAMP_IN_SUB1_ONES(SUB);
  SUB_CAPTIONS();

  if (INSTRUCTION) {
    if (MINUEND > 9) {
      TW.PRT("Let's first convert the group of ten to singles.");
      PRESS_K();
      CONVERT_TEN_TO_ONES();
      wait(0.5);
    }
    ASK_NUMBER_AT("Type in the answer: ", 10, -125, ANS);
    TW.PRT("Watch as the ones are given away.");
    PRESS_K();
    CROSS_OUT_ONES();
    wait(0.5);
  } else {
    ASK_SUM(10, -125, ANS);
    if (EX != 0) {
      wait(0.5);
      if (MINUEND > 9) {
        CONVERT_TEN_TO_ONES();
        wait(0.5);
      }
      CROSS_OUT_ONES();
      wait(0.5);
    }
  }

  END_PROBLEM();
}

}  // namespace

void RIGHT_ARROW(int length) {
  HideMouseCursor();
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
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
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  ShowMouseCursor();
}

void SUB_CAPTIONS() {
  setcolor(LIGHTMAGENTA);
  CH_FONT_L(1, 5, 8, 4, 8);
  setpos(-250, -60);
  label("you start with:");
  setpos(-250, -90);
  label("you give away:");
  setpos(80, -125);
  label("What's left?");
  setcolor(WHITE);
  CH_FONT_R(3, 4, 5, 3, 5);
}

void SUB_NEW_ONES(int ax, int ay, int ox, int oy, float pause) {
  const int old_color = getcolor();
  HideMouseCursor();
  setcolor(LIGHTMAGENTA);
  setpos(ax, ay);
  RIGHT_ARROW(12);
  wait(pause);
  setpos(ox, oy);
  STAMP_IN_SUB1_ONES(10);
  setcolor(old_color);
  ShowMouseCursor();
}

void SUB_STRIKES(int n, int h, int step) {
  const int old_color = getcolor();
  HideMouseCursor();
  setcolor(LIGHTCYAN);
  for (int i = 0; i < n; ++i) {
    COLOR_BOX(h, 4);
    MOVEREL(step, 0);
  }
  setcolor(old_color);
  ShowMouseCursor();
}

SUB1_NUMBERS SUB1_GENERATE() {
  CREATE_SUB1_NUMBERS();
  return {SUB, ANS, MINUEND, M_ONES, M_TENS};
}

void SUB1_STARTUP() { RUN_EXERCISE(SUB1); }

}  // namespace lesson
