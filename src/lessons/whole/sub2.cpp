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
#include "services/give_away.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;

namespace lesson {

namespace {

int a = 0, b = 0, correct_answer = 0;
int a_ones = 0, a_tens = 0, b_ones = 0, b_tens = 0;
int borrow = 0;
int pos_x = 0, pos_y = 0, piece_spacing = 18;

void create_sub2_numbers() {
  const int r = plat::random(89);
  a = r + 11;
  b = plat::random(r + 1) + 10;
  correct_answer = a - b;
  a_ones = a % 10;
  a_tens = a / 10;
  b_ones = b % 10;
  b_tens = b / 10;
  borrow = a_ones < b_ones;
}

// n mod 10 ones blocks rightward from the pen, then n / 10 tens bars leftward
// from X - 70 on the same line, all in the current colour.
void draw_sub2_bars_and_blocks(int n) {
  piece_spacing = 18;
  const int row = pen_screen_y();
  for (int i = 0; i < n % 10; ++i) {
    paint_box(8, 8);
    move_pen_right(piece_spacing);
  }
  move_pen_to_screen_y(pos_x - 70, row);
  for (int i = 0; i < n / 10; ++i) {
    paint_box(50, 8);
    move_pen_left(piece_spacing);
  }
}

// Whether the ones suffice; a wrong reply hears why.
void sub2_ask_enough_ones() {
  dialog_window.print_line("Let's start with the ones.");
  ask_enough_to_give_away("ones", !borrow, YesNoRule::kWholeWord, YesNoLines::kCapitals, [] {
    if (borrow) {
      dialog_window.print_line("Sorry, you do not have enough ones.");
      dialog_window.type_text("You only have ");
      dialog_window.type_text(a_ones);
      dialog_window.type_text(" but you need to give ");
      dialog_window.type_text(b_ones);
      dialog_window.print_line(" away.");
    } else {
      dialog_window.print_line("Sorry.");
      dialog_window.print_line("You do have enough ones to give away.");
    }
  });
}

// The small raised "1" before the ones digit of the minuend and the cross
// over its tens digit.
void sub2_write_borrow() {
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

void sub2_get_more_ones() {
  ask_how_to_get_more("ones", a_ones, b_ones, 2, "Borrow from your tens.");

  const int old_color = getcolor();
  dialog_window.type_text("How many ones will that give you in total: ");
  a_ones += 10;
  move_pen_to(300, 0);
  setcolor(background_color);
  judge_number(a_ones);
  setcolor(old_color);
  sub2_write_borrow();
  wait_seconds(0.5);

  dialog_window.type_text("How many tens will that leave you: ");
  a_tens -= 1;
  move_pen_to(1, -38);
  setcolor(kLightMagenta);
  judge_number(a_tens);
  setcolor(old_color);
}

// The minuend's first ten bar breaks into ten ones, which join its ones.
void sub2_show_borrow() {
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
  show_broken_ten_ones(pos_x - 50, pos_y + 30, pos_x + piece_spacing * (a_ones - 10), pos_y, 0);
  setcolor(old_color);
  show_cursor();
}

void sub2_cross_out_ones() {
  move_pen_to(pos_x + 2, pos_y - 75);
  strike_through_blocks(b_ones, 98, piece_spacing);
}

// Without a borrow each subtrahend bar is struck with the minuend bar above
// it; after a borrow the minuend's bars start one place further left, so each
// stroke slants from under a subtrahend bar up to the minuend bar left of it.
void sub2_cross_out_tens() {
  move_pen_to(pos_x - 68, pos_y - 5);
  if (!borrow) {
    move_pen_by(0, 75);
    strike_through_blocks(b_tens, 150, -piece_spacing);
  } else {
    const int old_color = getcolor();
    hide_cursor();
    setcolor(kLightCyan);
    setlinestyle(kSolidLine, 0, kThickWidth);
    move_pen_by(-piece_spacing / 2 - 2, 0);
    move_pen_by(23, 69);
    for (int i = 0; i < b_tens; ++i) {
      draw_line_by(-40, -138);
      move_pen_by(2, 0);
      draw_line_by(40, 138);
      move_pen_by(-piece_spacing - 2, 0);
    }
    setlinestyle(kSolidLine, 0, kNormalWidth);
    setcolor(old_color);
    show_cursor();
  }
}

void sub2() {
  begin_problem();
  create_sub2_numbers();
  record_problem(std::to_string(a) + " - " + std::to_string(b));
  piece_spacing = 18;
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(-7, 140);
  label("ONES");
  move_pen_to(-260, 140);
  label("GROUPS OF TEN");

  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  move_pen_to(20, -60);
  label(a);
  pos_x = -5;
  pos_y = 60;
  setcolor(kYellow);
  move_pen_to(pos_x, pos_y);
  draw_sub2_bars_and_blocks(a);
  setcolor(kWhite);
  move_pen_to(20, -90);
  label(b);
  move_pen_to(-25, -90);
  label("-");
  move_pen_to(-27, -100);
  draw_line_by(50, 0);
  setcolor(kLightCyan);
  move_pen_to(pos_x, pos_y - 60);
  draw_sub2_bars_and_blocks(b);
  sub_captions();
  borrow = a_ones < b_ones;

  if (step_by_step_mode) {
    sub2_ask_enough_ones();
    if (borrow) {
      sub2_get_more_ones();
      dialog_window.print_line("Watch as a ten is converted to ones.");
      wait_to_go_on();
      sub2_show_borrow();
      wait_seconds(0.5);
    }
    ask_how_many_left("ones", b_ones, 20, -125, a_ones - b_ones);
    if (b_ones > 0) {
      dialog_window.print_line("Watch as your ones are given away.");
      wait_to_go_on();
      sub2_cross_out_ones();
      wait_seconds(0.5);
    }
    ask_how_many_left("tens", b_tens, 2, -125, a_tens - b_tens);
    if (a_tens - b_tens == 0) {
      move_pen_to(2, -125);
      erase_label("0");
      wait_seconds(0.5);
    }
    dialog_window.print_line("Watch as your tens are given away.");
    wait_to_go_on();
    sub2_cross_out_tens();
  } else {
    ask_whole_answer(20, -125, correct_answer);
    if (exercise_code != 0) {
      wait_seconds(0.5);
      if (borrow) {
        a_tens -= 1;
        a_ones += 10;
        sub2_write_borrow();
        setcolor(kLightMagenta);
        move_pen_to(1, -38);
        label(a_tens);
        setcolor(kWhite);
        wait_seconds(0.5);
        sub2_show_borrow();
        wait_seconds(0.5);
      }
      sub2_cross_out_ones();
      sub2_cross_out_tens();
      wait_seconds(0.5);
    }
  }

  end_problem();
}

}  // namespace

Sub2Numbers sub2_generate() {
  create_sub2_numbers();
  return {a, b, correct_answer, a_ones, a_tens, b_ones, b_tens, borrow};
}

void sub2_startup() { run_exercise(sub2); }

}  // namespace lesson
