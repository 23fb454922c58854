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

// The minuend's ones and tens as they stand during the Step by Step dialog:
// after a borrow ten more ones and one ten less.
struct Sub2Minuend {
  int ones, tens;
};

// n mod 10 ones blocks rightward from the pen, then n / 10 tens bars leftward
// from kRowX - 70 on the same line, all in the current colour.
void draw_sub2_bars_and_blocks(int n) {
  const int row = pen_screen_y();
  for (int i = 0; i < n % 10; ++i) {
    paint_box(8, 8);
    move_pen_right(kPieceSpacing);
  }
  move_pen_to_screen_y(kRowX - 70, row);
  for (int i = 0; i < n / 10; ++i) {
    paint_box(50, 8);
    move_pen_left(kPieceSpacing);
  }
}

// Whether the ones suffice; a wrong reply hears why.
void sub2_ask_enough_ones(const Sub2Problem& p) {
  dialog_window.print_line("Let's start with the ones.");
  ask_enough_to_give_away("ones", !p.borrow, YesNoRule::kWholeWord, YesNoLines::kCapitals, [&p] {
    if (p.borrow) {
      dialog_window.print_line("Sorry, you do not have enough ones.");
      dialog_window.type_text("You only have ");
      dialog_window.type_text(p.a_ones);
      dialog_window.type_text(" but you need to give ");
      dialog_window.type_text(p.b_ones);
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

void sub2_get_more_ones(const Sub2Problem& p, Sub2Minuend& top) {
  ask_how_to_get_more("ones", top.ones, p.b_ones, 2, "Borrow from your tens.");

  const int old_color = getcolor();
  dialog_window.type_text("How many ones will that give you in total: ");
  top.ones += 10;
  move_pen_to(300, 0);
  setcolor(background_color);
  judge_number(top.ones);
  setcolor(old_color);
  sub2_write_borrow();
  wait_seconds(0.5);

  dialog_window.type_text("How many tens will that leave you: ");
  top.tens -= 1;
  move_pen_to(1, -38);
  setcolor(kLightMagenta);
  judge_number(top.tens);
  setcolor(old_color);
}

// The minuend's first ten bar breaks into ten ones, which join its ones.
void sub2_show_borrow(const Sub2Problem& p) {
  const int old_color = getcolor();
  hide_cursor();
  setcolor(background_color);
  move_pen_to(kRowX - 70, kRowY);
  paint_box(50, 8);
  setcolor(kLightCyan);
  move_pen_to(kRowX - 66, kRowY);
  setlinestyle(kDottedLine, 0, kThickWidth);
  draw_line_by(0, -50);
  setlinestyle(kSolidLine, 0, kNormalWidth);
  show_broken_ten_ones(kRowX - 50, kRowY + 30, kRowX + kPieceSpacing * p.a_ones, kRowY, 0);
  setcolor(old_color);
  show_cursor();
}

void sub2_cross_out_ones(const Sub2Problem& p) {
  move_pen_to(kRowX + 2, kRowY - 75);
  strike_through_blocks(p.b_ones, 98, kPieceSpacing);
}

// Without a borrow each subtrahend bar is struck with the minuend bar above
// it; after a borrow the minuend's bars start one place further left, so each
// stroke slants from under a subtrahend bar up to the minuend bar left of it.
void sub2_cross_out_tens(const Sub2Problem& p) {
  move_pen_to(kRowX - 68, kRowY - 5);
  if (!p.borrow) {
    move_pen_by(0, 75);
    strike_through_blocks(p.b_tens, 150, -kPieceSpacing);
  } else {
    const int old_color = getcolor();
    hide_cursor();
    setcolor(kLightCyan);
    setlinestyle(kSolidLine, 0, kThickWidth);
    move_pen_by(-kPieceSpacing / 2 - 2, 0);
    move_pen_by(23, 69);
    for (int i = 0; i < p.b_tens; ++i) {
      draw_line_by(-40, -138);
      move_pen_by(2, 0);
      draw_line_by(40, 138);
      move_pen_by(-kPieceSpacing - 2, 0);
    }
    setlinestyle(kSolidLine, 0, kNormalWidth);
    setcolor(old_color);
    show_cursor();
  }
}

void sub2() {
  begin_problem();
  const Sub2Problem p = make_sub2_problem();
  record_problem(std::to_string(p.a) + " - " + std::to_string(p.b));
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(-7, 140);
  label("ONES");
  move_pen_to(-260, 140);
  label("GROUPS OF TEN");

  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  move_pen_to(20, -60);
  label(p.a);
  setcolor(kYellow);
  move_pen_to(kRowX, kRowY);
  draw_sub2_bars_and_blocks(p.a);
  setcolor(kWhite);
  move_pen_to(20, -90);
  label(p.b);
  move_pen_to(-25, -90);
  label("-");
  move_pen_to(-27, -100);
  draw_line_by(50, 0);
  setcolor(kLightCyan);
  move_pen_to(kRowX, kRowY - 60);
  draw_sub2_bars_and_blocks(p.b);
  sub_captions();

  if (step_by_step_mode) {
    Sub2Minuend top = {p.a_ones, p.a_tens};
    sub2_ask_enough_ones(p);
    if (p.borrow) {
      sub2_get_more_ones(p, top);
      dialog_window.print_line("Watch as a ten is converted to ones.");
      wait_to_go_on();
      sub2_show_borrow(p);
      wait_seconds(0.5);
    }
    ask_how_many_left("ones", p.b_ones, 20, -125, top.ones - p.b_ones);
    if (p.b_ones > 0) {
      dialog_window.print_line("Watch as your ones are given away.");
      wait_to_go_on();
      sub2_cross_out_ones(p);
      wait_seconds(0.5);
    }
    ask_how_many_left("tens", p.b_tens, 2, -125, top.tens - p.b_tens);
    if (top.tens - p.b_tens == 0) {
      move_pen_to(2, -125);
      erase_label("0");
      wait_seconds(0.5);
    }
    dialog_window.print_line("Watch as your tens are given away.");
    wait_to_go_on();
    sub2_cross_out_tens(p);
  } else {
    ask_whole_answer(20, -125, p.correct_answer);
    if (exercise_code != 0) {
      wait_seconds(0.5);
      if (p.borrow) {
        sub2_write_borrow();
        setcolor(kLightMagenta);
        move_pen_to(1, -38);
        label(p.a_tens - 1);
        setcolor(kWhite);
        wait_seconds(0.5);
        sub2_show_borrow(p);
        wait_seconds(0.5);
      }
      sub2_cross_out_ones(p);
      sub2_cross_out_tens(p);
      wait_seconds(0.5);
    }
  }

  end_problem();
}

}  // namespace

Sub2Problem make_sub2_problem() {
  Sub2Problem p{};
  const int r = plat::random(89);
  p.a = r + 11;
  p.b = plat::random(r + 1) + 10;
  p.correct_answer = p.a - p.b;
  p.a_ones = p.a % 10;
  p.a_tens = p.a / 10;
  p.b_ones = p.b % 10;
  p.b_tens = p.b / 10;
  p.borrow = p.a_ones < p.b_ones;
  return p;
}

void sub2_startup() { run_exercise(sub2); }

}  // namespace lesson
