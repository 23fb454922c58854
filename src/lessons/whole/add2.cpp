// 2-Digit Addition: each addend as tens bars (left) and ones blocks (right).
// After the answer the ones are counted and regrouped into a ten bar that
// joins the top row of tens, then the tens are counted and ten of them become
// a hundreds square; the matching digits of the sum blink.  Step by Step asks
// digit by digit with the carries.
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
int A, B, ANS;
int A_ONES, A_TENS, B_ONES, B_TENS;
int ONES_DIGIT, TENS_DIGIT, H_DIGIT;
int pos_x, pos_y;            // pen position of the first ones block of A
int HD = 25;         // horizontal step between blocks (pixels)
int VD = 60;         // vertical distance between the two rows (pen units)
int XX, YY, XXT;     // tens count origin; XXT shifted for a carried ten
int COUNT;
int CARRY1, CARRY2;  // tens carried, hundreds carried
int REST;            // blocks of the second row used to complete ten

void CREATE_ADD2_NUMBERS() {
  A = plat::random(90) + 10;
  B = plat::random(90) + 10;
  A_ONES = A % 10;
  A_TENS = A / 10;
  B_ONES = B % 10;
  B_TENS = B / 10;
  ANS = A + B;
  ONES_DIGIT = ANS % 10;
  TENS_DIGIT = ANS / 10 % 10;
  H_DIGIT = ANS / 100;
}
}  // namespace

ADD_PROBLEM ADD2_PROBLEM() {
  CREATE_ADD2_NUMBERS();
  return {2, {A, B, 0}, ANS};
}

namespace {
void STAMP_IN_BLOCKS(int n) {
  setcolor(kYellow);
  const int px = getx(), py = gety();
  for (int i = 0; i < n % 10; ++i) {
    paint_box(8, 8);
    move_pen_right(HD);
  }
  moveto(px - 70, py);
  for (int i = 0; i < n / 10; ++i) {
    paint_box(50, 8);
    move_pen_left(HD);
  }
  setcolor(kWhite);
}

void SHOW_ADD2_PROB() {
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(48, 160);
  label("ONES");
  move_pen_to(-120, 160);
  label("TENS");
  move_pen_to(-290, 160);
  label("H's");
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  move_pen_to(20, -87);
  label(A);
  pos_x = 50;
  pos_y = 60;
  move_pen_to(pos_x, pos_y);
  STAMP_IN_BLOCKS(A);
  move_pen_to(20, -113);
  label(B);
  move_pen_to(pos_x, pos_y - VD);
  STAMP_IN_BLOCKS(B);
  move_pen_to(-25, -113);
  label("+");
  move_pen_to(-27, -123);
  draw_line_by(50, 0);
}

void BL_ONES_ADD2() {
  BLANK_BLOCK(8, 8, 8, 11, kNormalWidth);
  move_pen_right(HD);
}

void BL_TENS_ADD2() {
  BLANK_BLOCK(52, 8, 50, 11, kThickWidth);
  move_pen_left(HD);
}

void REMOVE_ONES_ADD2() {
  move_pen_to(pos_x, pos_y);
  for (int i = 0; i < A_ONES; ++i) BL_ONES_ADD2();
  REST = 10 - A_ONES;
  move_pen_to(pos_x, pos_y - VD);
  for (int i = 0; i < REST; ++i) BL_ONES_ADD2();
}

void SHOW_ONES_CARRY() {
  setcolor(kLightMagenta);
  move_pen_to(pos_x - 9, pos_y + 30);
  LEFT_ARROW(8);
  wait_seconds(0.5f);
  // The new ten joins the top row, right of its tens.
  move_pen_to(pos_x + HD - 70, pos_y);
  paint_box(50, 8);
  wait_seconds(0.7f);
  move_pen_to(2, -64);
  blink_label(CARRY1, background_color);
  wait_seconds(0.5f);
  setcolor(background_color);
  move_pen_to(pos_x - 5, pos_y + 20);
  paint_box(20, HD * (A_ONES + 1));
  move_pen_to(pos_x - 10, pos_y - VD - 30);
  paint_box(20, HD * (REST + 2));
  setcolor(kWhite);
}

// Counts n pieces of a row on from COUNT, a label each, `step` pixels apart.
void COUNT_ROW(int n, int step) {
  for (int i = 0; i < n; ++i) {
    wait_seconds(0.3f);
    label(++COUNT);
    move_pen_right(step);
  }
}

void COUNT_ONES_BLOCKS() {
  COUNT = 0;
  CARRY1 = 0;
  setcolor(kLightCyan);
  move_pen_to(pos_x + 15, pos_y + 20);
  COUNT_ROW(A_ONES, HD);
  if (B_ONES > 0) {
    move_pen_to(pos_x + 15, pos_y - VD - 30);
    for (int i = 0; i < B_ONES; ++i) {
      wait_seconds(0.3f);
      if (COUNT + 1 == 10) move_pen_right(10);
      ++COUNT;
      setcolor(kLightCyan);
      label(COUNT);
      if (COUNT == 10) {
        move_pen_left(10);
        const int px = getx(), py = gety();
        CARRY1 = 1;
        wait_seconds(0.5f);
        REMOVE_ONES_ADD2();
        wait_seconds(0.5f);
        SHOW_ONES_CARRY();
        COUNT = 0;
        wait_seconds(0.5f);
        moveto(px, py);
      }
      move_pen_right(HD);
    }
  }
  if (COUNT > 0) {
    wait_seconds(0.5f);
    // The ones digit of the sum blinks in the colour of the count that made
    // it.  Over the typed answer: one pixel further left under a whole sum.
    move_pen_to(step_by_step_mode ? 20 : 19, -148);
    blink_label(ONES_DIGIT, background_color);
  }
  setcolor(kWhite);
}

void SHOW_TENS_CARRY() {
  setcolor(kLightMagenta);
  move_pen_to(-225, YY + 50);
  LEFT_ARROW(11);
  wait_seconds(0.5f);
  setcolor(kYellow);
  move_pen_to(-310, YY);
  paint_box(50, 50);
  setcolor(kWhite);
  wait_seconds(1);
  move_pen_to(step_by_step_mode ? -16 : -15, -148);
  blink_label(1, background_color);
}

// Ten tens were completed in the second row: the top row's bars and the
// first REST bars of the second row go, and a hundreds square appears.
void REMOVE_2ROW_TENS() {
  const int px = getx(), py = gety();
  wait_seconds(0.5f);
  move_pen_to(XXT, YY);
  for (int i = 0; i < A_TENS; ++i) BL_TENS_ADD2();
  REST = 10 - A_TENS;
  move_pen_to(XX, YY - VD);
  for (int i = 0; i < REST; ++i) BL_TENS_ADD2();
  CARRY2 = 1;
  COUNT = 0;
  wait_seconds(0.8f);
  SHOW_TENS_CARRY();
  wait_seconds(0.5f);
  setcolor(background_color);
  move_pen_to(XXT + 20 - A_TENS * HD, YY + 62);
  paint_box(20, A_TENS * HD);
  move_pen_to(XX - REST * HD, YY - VD - 30);
  paint_box(20, REST * HD + 20);
  setcolor(kWhite);
  wait_seconds(0.5f);
  moveto(px, py);
}

// The pen stands at the first tens bar of A, on the blocks' base line.
// YY is that base line itself: the pen's y read back with pen_picture_y() lies three
// units lower, and bars blanked from there would keep their top pixel row.
void COUNT_TENS_BARS() {
  XX = pen_picture_x();
  YY = pos_y;
  A_TENS = A / 10;
  B_TENS = B / 10;
  COUNT = 0;
  CARRY2 = 0;
  XXT = XX;
  if (CARRY1 == 1) {
    // The carried ten stands right of the top row and is counted first.
    XXT = XX + HD;
    A_TENS += 1;
  }
  setcolor(kLightCyan);
  move_pen_to(XXT + 15, YY + 62);
  COUNT_ROW(A_TENS, -HD);
  if (COUNT == 10) {
    // Nine tens and the carried one: the hundred is made in the top row.
    wait_seconds(0.5f);
    move_pen_to(XXT, YY);
    for (int i = 0; i < 10; ++i) BL_TENS_ADD2();
    setcolor(kWhite);
    CARRY2 = 1;
    COUNT = 0;
    wait_seconds(0.8f);
    SHOW_TENS_CARRY();
    wait_seconds(0.5f);
    setcolor(background_color);
    move_pen_to(XXT + 15 - (HD * 10 + 10), YY + 62);
    paint_box(20, 11 * HD);
    setcolor(kWhite);
    wait_seconds(0.5f);
  }
  move_pen_to(XX + 15, YY - VD - 30);
  for (int i = 0; i < B_TENS; ++i) {
    wait_seconds(0.3f);
    ++COUNT;
    setcolor(kLightCyan);
    label(COUNT);
    if (COUNT == 10) REMOVE_2ROW_TENS();
    move_pen_left(HD);
  }
  // The tens digit blinks in the colour of the count, like the ones digit.
  wait_seconds(0.5f);
  move_pen_to(2, -148);
  blink_label(TENS_DIGIT, background_color);
  setcolor(kWhite);
}

void ADD2() {
  begin_problem();
  HD = 25;
  VD = 60;
  CREATE_ADD2_NUMBERS();
  record_problem(std::to_string(A) + " + " + std::to_string(B));
  SHOW_ADD2_PROB();
  if (step_by_step_mode) {
    ASK_DIGIT("Type in the ones digit: ", ONES_DIGIT, 20, -148, kWhite);
    CARRY1 = (A % 10 + B % 10) / 10;
    // A carry of 0 is typed in the background colour and stays invisible.
    ASK_DIGIT("Type in the number of tens carried forward: ", CARRY1, 2, -64, CARRY1 == 1 ? 13 : background_color);
    move_pen_to(pos_x, pos_y);
    COUNT_ONES_BLOCKS();
    wait_seconds(0.3f);
    ASK_DIGIT("Type in the tens digit: ", TENS_DIGIT, 2, -148, kWhite);
    CARRY2 = (A + B) / 100;
    ASK_DIGIT("Type in the number of hundreds carried forward: ", CARRY2, -16, -64,
              CARRY2 == 1 ? 13 : background_color);
    if (CARRY2 > 0) ASK_DIGIT("Type in the hundreds digit: ", H_DIGIT, -16, -148, kWhite);
    move_pen_to(pos_x - 70, pos_y);
    COUNT_TENS_BARS();
  } else {
    ASK_SUM(20, -148, ANS);
    if (exercise_code != 0) {
      hide_cursor();
      move_pen_to(pos_x, pos_y);
      COUNT_ONES_BLOCKS();
      move_pen_to(pos_x - 70, pos_y);
      COUNT_TENS_BARS();
      show_cursor();
    }
  }
  end_problem();
}
}  // namespace

void ADD2_STARTUP() { run_exercise(ADD2); }

}  // namespace lesson
