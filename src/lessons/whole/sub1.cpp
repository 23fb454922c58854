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

// n blocks in the current colour rightward from the pen, kPieceSpacing apart.
void draw_sub1_ones_blocks(int n) {
  for (int i = 0; i < n; ++i) {
    paint_box(8, 8);
    move_pen_right(kPieceSpacing);
  }
}

// The ten bar dissolves (a dotted trace stays where it stood) and ten new
// ones appear after the existing ones of the top row.
void convert_ten_to_ones(const Sub1Problem& p) {
  const int old_color = getcolor();
  hide_cursor();
  move_pen_to(-80, 60);
  blank_block(60, 8, 60, 11, kThickWidth);
  show_broken_ten_ones(kRowX - 60, kRowY + 30, kRowX + p.minuend_ones * kPieceSpacing, kRowY, 0.5);
  setcolor(old_color);
  show_cursor();
}

// One stroke per given-away one, through a block of the top row and the
// subtrahend's block under it.
void cross_out_ones(const Sub1Problem& p) {
  move_pen_to(kRowX + 2, kRowY - 65);
  strike_through_blocks(p.subtrahend, 103, kPieceSpacing);
}

void sub1() {
  begin_problem();
  const Sub1Problem p = make_sub1_problem();
  record_problem(std::to_string(p.minuend) + " - " + std::to_string(p.subtrahend));
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(-7, 140);
  label("ONES");
  if (p.minuend > 9) {
    move_pen_to(-120, 165);
    label("GROUPS");
    move_pen_to(-120, 140);
    label("OF TEN");
  }

  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  move_pen_to(10, -60);
  label(p.minuend_ones);
  if (p.minuend_tens > 0) {
    move_pen_to_x(-8);
    label(p.minuend_tens);
  }
  if (p.minuend > 9) {
    setcolor(kYellow);
    move_pen_to(-80, 60);
    paint_box(60, 8);
  }
  setcolor(kYellow);
  move_pen_to(kRowX, kRowY);
  draw_sub1_ones_blocks(p.minuend_ones);
  setcolor(kWhite);
  move_pen_to(10, -90);
  label(p.subtrahend);
  move_pen_to(-25, -90);
  label("-");
  move_pen_to(p.minuend > 9 ? -27 : -22, -100);
  draw_line_by(40, 0);
  setcolor(kLightCyan);
  move_pen_to(kRowX, kRowY - 35);
  draw_sub1_ones_blocks(p.subtrahend);
  sub_captions();

  if (step_by_step_mode) {
    if (p.minuend > 9) {
      dialog_window.print_line("Let's first convert the group of ten to singles.");
      wait_to_go_on();
      convert_ten_to_ones(p);
      wait_seconds(0.5);
    }
    ask_number_at("Type in the answer: ", 10, -125, p.correct_answer);
    dialog_window.print_line("Watch as the ones are given away.");
    wait_to_go_on();
    cross_out_ones(p);
    wait_seconds(0.5);
  } else {
    ask_whole_answer(10, -125, p.correct_answer);
    if (exercise_code != 0) {
      wait_seconds(0.5);
      if (p.minuend > 9) {
        convert_ten_to_ones(p);
        wait_seconds(0.5);
      }
      cross_out_ones(p);
      wait_seconds(0.5);
    }
  }

  end_problem();
}

}  // namespace

void curl_arrow_right(int length) {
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

void sub_captions() {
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

void show_broken_ten_ones(int ax, int ay, int ox, int oy, float pause) {
  const int old_color = getcolor();
  hide_cursor();
  setcolor(kLightMagenta);
  move_pen_to(ax, ay);
  curl_arrow_right(12);
  wait_seconds(pause);
  move_pen_to(ox, oy);
  draw_sub1_ones_blocks(10);
  setcolor(old_color);
  show_cursor();
}

void strike_through_blocks(int n, int h, int step) {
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

Sub1Problem make_sub1_problem() {
  Sub1Problem p{};
  p.subtrahend = plat::random(9) + 1;
  p.correct_answer = plat::random(9) + 1;
  p.minuend = p.subtrahend + p.correct_answer;
  p.minuend_ones = p.minuend % 10;
  p.minuend_tens = p.minuend / 10;
  return p;
}

void sub1_startup() { run_exercise(sub1); }

}  // namespace lesson
