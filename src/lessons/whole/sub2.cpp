// 2-Digit Subtraction: minuend and subtrahend as tens bars and ones blocks.
// When the ones do not suffice, one ten of the minuend is broken into ten
// ones (borrowing); then the subtrahend's ones and tens are struck through
// together with as many of the minuend's.  Step by Step holds a dialog about
// the borrow and asks the digits one by one.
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

int A = 0, B = 0, ANS = 0;
int A_ONES = 0, A_TENS = 0, B_ONES = 0, B_TENS = 0;
int BORROW = 0;
int pos_x = 0, pos_y = 0, HD = 18;
// Whether the pupil's yes/no reply was the right one.
bool REPLY_RIGHT = false;

void CREATE_SUB2_NUMBERS() {
  const int r = plat::random(89);
  A = r + 11;
  B = plat::random(r + 1) + 10;
  ANS = A - B;
  A_ONES = A % 10;
  A_TENS = A / 10;
  B_ONES = B % 10;
  B_TENS = B / 10;
  BORROW = A_ONES < B_ONES;
}

// n mod 10 ones blocks rightward from the pen, then n / 10 tens bars leftward
// from X - 70 on the same line, all in the current colour.
void STAMP_IN_SUB2_BLOCKS(int n) {
  HD = 18;
  const int row = pen_screen_y();
  for (int i = 0; i < n % 10; ++i) {
    paint_box(8, 8);
    move_pen_right(HD);
  }
  move_pen_to_screen_y(pos_x - 70, row);
  for (int i = 0; i < n / 10; ++i) {
    paint_box(50, 8);
    move_pen_left(HD);
  }
}

void SUB2_QUERY_BORROW() {
  dialog_window.print_line("Let's start with the ones.");
  dialog_window.print_line("Do you have enough ones to give away?");
  dialog_window.print_line("TYPE \"Y\" IF YOU DO,");
  dialog_window.type_text("TYPE \"N\" IF YOU DO NOT: ");
  REPLY_RIGHT = ask_yes_no(!BORROW, YesNoRule::kWholeWord);
}

void SUB2_BORROW_EVAL() {
  if (REPLY_RIGHT) {
    show_correct();
    return;
  }
  dialog_window.print_line("Sorry, you do not have enough ones.");
  dialog_window.type_text("You only have ");
  dialog_window.type_text(A_ONES);
  dialog_window.type_text(" but you need to give ");
  dialog_window.type_text(B_ONES);
  dialog_window.print_line(" away.");
  wait_to_go_on();
}

void SUB2_NO_BORROW_EVAL() {
  if (REPLY_RIGHT) {
    show_correct();
    return;
  }
  dialog_window.print_line("Sorry.");
  dialog_window.print_line("You do have enough ones to give away.");
  wait_to_go_on();
}

// The small raised "1" before the ones digit of the minuend and the cross
// over its tens digit.
void SUB2_BORROW() {
  const int old_color = getcolor();
  move_pen_to(10, -42);
  set_font_right(3, 3, 5, 3, 6);
  label("1");
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kLightMagenta);
  move_pen_to(-10, -52);
  draw_cross_mark(8);
  setcolor(old_color);
}

void SUB2_GET_MORE_ONES() {
  dialog_window.print_line("How do you get more ones?");
  dialog_window.type_text("(1)  Subtract ");
  dialog_window.type_text(A_ONES);
  dialog_window.type_text(" from ");
  dialog_window.type_text(B_ONES);
  dialog_window.print_line(".");
  dialog_window.print_line("(2)  Borrow from your tens.");
  dialog_window.print_line("(3)  It can't be done.");
  ask_numbered_choice(2, "(2)  Borrow from your tens.");

  const int old_color = getcolor();
  dialog_window.type_text("How many ones will that give you in total: ");
  A_ONES += 10;
  move_pen_to(300, 0);
  setcolor(background_color);
  judge_number(A_ONES);
  setcolor(old_color);
  SUB2_BORROW();
  wait_seconds(0.5);

  dialog_window.type_text("How many tens will that leave you: ");
  A_TENS -= 1;
  move_pen_to(1, -38);
  setcolor(kLightMagenta);
  judge_number(A_TENS);
  setcolor(old_color);
}

// The minuend's first ten bar breaks into ten ones, which join its ones.
void SUB2_SHOW_BORROW() {
  const int old_color = getcolor();
  hide_cursor();
  setcolor(background_color);
  move_pen_to(pos_x - 70, pos_y);
  paint_box(50, 8);
  setcolor(kLightCyan);
  move_pen_to(pos_x - 66, pos_y);
  setlinestyle(kDottedLine, 0, kThickWidth);
  draw_line_by(0, -50);
  setlinestyle(kSolidLine, 0, kNormalWidth);
  SUB_NEW_ONES(pos_x - 50, pos_y + 30, pos_x + HD * (A_ONES - 10), pos_y, 0);
  setcolor(old_color);
  show_cursor();
}

void SUB2_CROSS_OUT_ONES() {
  move_pen_to(pos_x + 2, pos_y - 75);
  SUB_STRIKES(B_ONES, 98, HD);
}

// Without a borrow each subtrahend bar is struck with the minuend bar above
// it; after a borrow the minuend's bars start one place further left, so each
// stroke slants from under a subtrahend bar up to the minuend bar left of it.
void SUB2_CROSS_OUT_TENS() {
  move_pen_to(pos_x - 68, pos_y - 5);
  if (!BORROW) {
    move_pen_by(0, 75);
    SUB_STRIKES(B_TENS, 150, -HD);
  } else {
    const int old_color = getcolor();
    hide_cursor();
    setcolor(kLightCyan);
    setlinestyle(kSolidLine, 0, kThickWidth);
    move_pen_by(-HD / 2 - 2, 0);
    move_pen_by(23, 69);
    for (int i = 0; i < B_TENS; ++i) {
      draw_line_by(-40, -138);
      move_pen_by(2, 0);
      draw_line_by(40, 138);
      move_pen_by(-HD - 2, 0);
    }
    setlinestyle(kSolidLine, 0, kNormalWidth);
    setcolor(old_color);
    show_cursor();
  }
}

void SUB2() {
  begin_problem();
  CREATE_SUB2_NUMBERS();
  record_problem(std::to_string(A) + " - " + std::to_string(B));
  HD = 18;
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(-7, 140);
  label("ONES");
  move_pen_to(-260, 140);
  label("GROUPS OF TEN");

  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  move_pen_to(20, -60);
  label(A);
  pos_x = -5;
  pos_y = 60;
  setcolor(kYellow);
  move_pen_to(pos_x, pos_y);
  STAMP_IN_SUB2_BLOCKS(A);
  setcolor(kWhite);
  move_pen_to(20, -90);
  label(B);
  move_pen_to(-25, -90);
  label("-");
  move_pen_to(-27, -100);
  draw_line_by(50, 0);
  setcolor(kLightCyan);
  move_pen_to(pos_x, pos_y - 60);
  STAMP_IN_SUB2_BLOCKS(B);
  SUB_CAPTIONS();
  BORROW = A_ONES < B_ONES;

  if (step_by_step_mode) {
    SUB2_QUERY_BORROW();
    if (A_ONES < B_ONES)
      SUB2_BORROW_EVAL();
    else
      SUB2_NO_BORROW_EVAL();
    if (BORROW) {
      SUB2_GET_MORE_ONES();
      dialog_window.print_line("Watch as a ten is converted to ones.");
      wait_to_go_on();
      SUB2_SHOW_BORROW();
      wait_seconds(0.5);
    }
    dialog_window.type_text("How many ones will you have left after you give");
    dialog_window.type_text(" ");
    dialog_window.type_text(B_ONES);
    ask_number_at(" away: ", 20, -125, A_ONES - B_ONES);
    if (B_ONES > 0) {
      dialog_window.print_line("Watch as your ones are given away.");
      wait_to_go_on();
      SUB2_CROSS_OUT_ONES();
      wait_seconds(0.5);
    }
    dialog_window.type_text("How many tens will you have left after you give");
    dialog_window.type_text(" ");
    dialog_window.type_text(B_TENS);
    ask_number_at(" away: ", 2, -125, A_TENS - B_TENS);
    if (A_TENS - B_TENS == 0) {
      move_pen_to(2, -125);
      erase_label("0");
      wait_seconds(0.5);
    }
    dialog_window.print_line("Watch as your tens are given away.");
    wait_to_go_on();
    SUB2_CROSS_OUT_TENS();
  } else {
    ASK_SUM(20, -125, ANS);
    if (exercise_code != 0) {
      wait_seconds(0.5);
      if (BORROW) {
        A_TENS -= 1;
        A_ONES += 10;
        SUB2_BORROW();
        setcolor(kLightMagenta);
        move_pen_to(1, -38);
        label(A_TENS);
        setcolor(kWhite);
        wait_seconds(0.5);
        SUB2_SHOW_BORROW();
        wait_seconds(0.5);
      }
      SUB2_CROSS_OUT_ONES();
      SUB2_CROSS_OUT_TENS();
      wait_seconds(0.5);
    }
  }

  end_problem();
}

}  // namespace

SUB2_NUMBERS SUB2_GENERATE() {
  CREATE_SUB2_NUMBERS();
  return {A, B, ANS, A_ONES, A_TENS, B_ONES, B_TENS, BORROW};
}

void SUB2_STARTUP() { run_exercise(SUB2); }

}  // namespace lesson
