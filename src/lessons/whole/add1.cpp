// 1-Digit Addition: two rows of ones blocks.  After the answer the blocks
// are counted; when the count reaches ten, ten ones are taken away and a ten
// bar appears in the "groups of ten" column, and the digits of the sum blink.
#include "lessons/lessons.h"
#include "lessons/whole/blocks.h"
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
int A, B;           // the addends, A >= B
int ANS, ONES_DIGIT;
int pos_x, pos_y;           // pen position of the first ones block of A
int CARRY1;         // 1 once ten ones became a ten

void CREATE_ADD1_NUMBERS() {
  A = plat::random(9) + 1;
  B = plat::random(9) + 1;
  if (A < B) {
    const int t = A;
    A = B;
    B = t;
  }
}
}  // namespace

ADD_PROBLEM ADD1_PROBLEM() {
  CREATE_ADD1_NUMBERS();
  return {2, {A, B, 0}, A + B};
}

namespace {
void STAMP_IN_ONES(int n) {
  setcolor(kYellow);
  for (int i = 0; i < n; ++i) {
    COLOR_BOX(8, 8);
    GO_R(35);
  }
  setcolor(kWhite);
}

// Blanks one ones block, leaving a dotted trace of it, and steps on.
void BL_ONES() {
  BLANK_BLOCK(8, 8, 8, 3, kNormalWidth);
  GO_R(35);
}

void REMOVE_ONES() {
  setpos(pos_x, pos_y);
  for (int i = 0; i < A; ++i) BL_ONES();
  setpos(pos_x, pos_y - 35);
  for (int i = 0; i < 10 - A; ++i) BL_ONES();
}

void SHOW_TENS_BAR() {
  setpos(pos_x - 25, pos_y + 30);
  setcolor(kLightMagenta);
  LEFT_ARROW(8);
  setcolor(kYellow);
  CH_FONT_L(1, 4, 5, 3, 5);
  setpos(-120, 165);
  label("GROUPS");
  setpos(-120, 140);
  label("OF TEN");
  CH_FONT_R(3, 4, 5, 3, 5);
  setpos(pos_x - 75, pos_y);
  COLOR_BOX(60, 8);
  wait_seconds(1.2f);
  setcolor(kWhite);
  setpos(-8, -125);
  BLINK_N(CARRY1, background_color);
  wait_seconds(0.5f);
}

void COUNT_ONES() {
  setcolor(kLightMagenta);
  CARRY1 = 0;
  wait_seconds(0.5f);
  int count = 0;
  setpos(pos_x + 15, pos_y + 30);
  for (int i = 0; i < A; ++i) {
    label(++count);
    GO_R(35);
    wait_seconds(0.35f);
  }
  // The second row goes on counting from where the first row stopped.
  setpos(pos_x + 16, pos_y - 70);
  for (int i = 0; i < B; ++i) {
    if (count + 1 == 10) GO_R(8);
    label(++count);
    if (count == 10) {
      const int px = getx(), py = gety();
      CARRY1 = 1;
      wait_seconds(0.5f);
      REMOVE_ONES();
      wait_seconds(0.5f);
      SHOW_TENS_BAR();
      moveto(px - 7, py);
      setcolor(kLightCyan);
      count = 0;
    }
    GO_R(35);
    wait_seconds(0.35f);
  }
  setcolor(kWhite);
  setpos(ANS > 9 ? 9 : 10, -125);
  BLINK_N(ONES_DIGIT, background_color);
  wait_seconds(0.5f);
}

void ADD1() {
  BEGIN_PROBLEM();
  CREATE_ADD1_NUMBERS();
  PROBLEM_LINE(std::to_string(A) + " + " + std::to_string(B));
  hide_cursor();
  setcolor(kYellow);
  CH_FONT_L(1, 4, 5, 3, 5);
  setpos(-7, 140);
  label("ONES");
  setcolor(kWhite);
  CH_FONT_R(3, 4, 5, 3, 5);

  setpos(10, -60);
  label(A);
  pos_x = -5;
  pos_y = 60;
  setpos(pos_x, pos_y);
  STAMP_IN_ONES(A);
  setpos(10, -90);
  label(B);
  setpos(pos_x, pos_y - 35);
  STAMP_IN_ONES(B);
  ANS = A + B;
  setpos(-25, -90);
  label("+");
  setpos(ANS > 9 ? -27 : -22, -100);
  LINEREL(40, 0);
  ONES_DIGIT = ANS % 10;

  show_cursor();
  if (step_by_step_mode) {
    ASK_NUMBER_AT("Type in the sum: ", 10, -125, ANS);
  } else {
    ASK_SUM(10, -125, ANS);
  }
  if (exercise_code != 0) {
    hide_cursor();
    setpos(pos_x, pos_y);
    COUNT_ONES();
    show_cursor();
  }
  END_PROBLEM();
}
}  // namespace

void ADD1_STARTUP() { RUN_EXERCISE(ADD1); }

}  // namespace lesson
