// 3-Digit Subtraction: a two-digit number taken from 100 to 199, with the
// place-value picture of the minuend (one hundreds square, tens bars, stacks
// of ones) above the subtrahend's.  A ten is broken into ones when the ones
// do not suffice, a hundred into tens when the tens do not, and both one
// after the other when the minuend has no tens to break (the double borrow).
// The given-away pieces turn green; the borrows are written over the minuend.
// Step by Step asks column by column whether there is enough, how to get
// more, the amounts after each borrow and each digit of the difference.
#include <cstdlib>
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

// The minuend's tens and ones as they stand after the borrows so far, and
// which borrows were made.
struct Sub3Working {
  int tens, ones;
  bool ones_borrowed_ten = false;      // the ones borrowed a ten
  bool double_borrow = false;          // the tens were 0: a hundred was broken to lend the ones a ten
  bool tens_borrowed_hundred = false;  // the tens borrowed a hundred
  // Whether the hundred was broken, for the ones or for the tens.
  bool hundred_broken() const { return double_borrow || tens_borrowed_hundred; }
};

// t tens bars filled in c, side by side rightward from the pen, outlined in
// the current colour.
void sub3_draw_tens_bars(int t, int c) {
  for (int i = 0; i < t; ++i) {
    draw_filled_box(60, 6, c);
    move_pen_right(6);
  }
}

// `ones` small squares filled in c, stacked upward from the pen.
void sub3_draw_ones_stack(int ones, int c) {
  for (int i = 0; i < ones; ++i) {
    draw_filled_box(6, 6, c);
    move_pen_by(0, -6);
  }
}

void display_sub3_screen(const Sub3Problem& p) {
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(-155, 155);
  label("Hundreds");
  move_pen_to_x(-15);
  label("Tens");
  move_pen_to_x(90);
  label("Ones");

  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  move_pen_to(-140, 0);
  draw_filled_box(60, 60, kLightMagenta);
  move_pen_to(-10, 0);
  sub3_draw_tens_bars(p.tens1, 13);
  move_pen_to(110, 0);
  sub3_draw_ones_stack(p.ones1, 13);
  move_pen_to(-210, 0);
  label(p.n1);
  move_pen_to(-210, -30);
  label(p.n2);
  move_pen_to(-275, -30);
  label("-");
  move_pen_to(-275, -42);
  draw_line_by(70, 0);
  move_pen_to(-10, -75);
  sub3_draw_tens_bars(p.tens2, 10);
  move_pen_to(110, -75);
  sub3_draw_ones_stack(p.ones2, 10);
}

// ---- the written borrows over the minuend (right-aligned at (-210, 0)) ------------

// A small "1" in white at (x, y), raised before a digit of the minuend.
void write_small_one(int x, int y) {
  setcolor(kWhite);
  move_pen_to(x, y);
  set_font_right(3, 1, 2, 4, 10);
  label("1");
  set_font_right(3, 4, 5, 3, 5);
}

void cross_out_digit(int x) {
  setcolor(kLightMagenta);
  move_pen_to(x, 8);
  draw_cross_mark(8);
}

// The ones borrowed a ten: "1" before the ones digit, the tens digit crossed
// out.  The caller writes the reduced tens digit at (-229, 22).
void sub3_write_tens_borrow() {
  const int c = getcolor();
  hide_cursor();
  write_small_one(-221, 18);
  cross_out_digit(-240);
  setcolor(c);
  show_cursor();
}

// A hundred was broken into tens.  After an ordinary ten borrow the tens
// already read as the reduced digit at (-229, 22), so a "1" in front of it
// makes it ten more; otherwise a small "1" goes before the tens digit.  The
// hundreds digit is crossed out; the caller writes the "0" above it.
void sub3_write_hundreds_borrow(const Sub3Working& w) {
  const int c = getcolor();
  hide_cursor();
  if (w.ones_borrowed_ten && !w.double_borrow) {
    setcolor(kLightMagenta);
    move_pen_to(-241, 22);
    label("1");
  } else {
    write_small_one(-240, 18);
  }
  cross_out_digit(-258);
  setcolor(c);
  show_cursor();
}

// A number written in light magenta over the minuend.
void write_borrowed(int n, int x) {
  setcolor(kLightMagenta);
  move_pen_to(x, 22);
  label(n);
  setcolor(kWhite);
}

// ---- the animations ----------------------------------------------------------------

// The hundreds square empties and reappears above the tens column, where ten
// lines divide it into ten bars.
void sub3_break_hundred_into_tens() {
  const int c = getcolor();
  hide_cursor();
  setcolor(kWhite);
  move_pen_to(-140, 0);
  draw_filled_box(60, 60, kBlack);
  move_pen_to(-10, 75);
  wait_seconds(0.25f);
  draw_filled_box(60, 60, kLightMagenta);
  wait_seconds(0.25f);
  for (int i = 0; i < 10; ++i) {
    move_pen_by(6, 0);
    draw_line_by(0, -60);
    move_pen_by(0, 60);
  }
  wait_seconds(0.5f);
  setcolor(c);
  show_cursor();
}

// A ten bar empties (the last bar of the broken hundred after the double
// borrow, else the minuend's last bar) and reappears above the ones column,
// divided into ten ones.
void sub3_break_ten_into_ones(const Sub3Working& w) {
  const int c = getcolor();
  hide_cursor();
  setcolor(kWhite);
  if (w.double_borrow)
    move_pen_to(44, 75);
  else
    move_pen_to(6 * w.tens - 10, 0);
  draw_filled_box(60, 6, kBlack);
  wait_seconds(0.5f);
  move_pen_to(110, 75);
  draw_filled_box(60, 6, kLightMagenta);
  wait_seconds(0.5f);
  for (int i = 0; i < 10; ++i) {
    draw_box(6, 6);
    move_pen_by(0, -6);
  }
  wait_seconds(0.5f);
  setcolor(c);
  show_cursor();
}

// The subtrahend's pieces empty; as many of the minuend's turn green, first
// those of its own row (own_x, 0), then from the broken piece above it
// (own_x, 75).  What stays light magenta is left.
void give_away(void (*show)(int, int), int own_x, int given, int own, bool borrowed) {
  const int c = getcolor();
  hide_cursor();
  setcolor(kWhite);
  move_pen_to(own_x, -75);
  show(given, 0);
  wait_seconds(0.4f);
  move_pen_to(own_x, 0);
  if (!borrowed) {
    show(given, 10);
  } else {
    show(own, 10);
    move_pen_to(own_x, 75);
    show(given - own, 10);
  }
  wait_seconds(0.5f);
  setcolor(c);
  show_cursor();
}

void sub3_give_away_ones(const Sub3Problem& p, const Sub3Working& w) {
  give_away(sub3_draw_ones_stack, 110, p.ones2, w.ones - 10, w.ones_borrowed_ten);
}

// After the double borrow the minuend's own row holds no tens at all.
void sub3_give_away_tens(const Sub3Problem& p, const Sub3Working& w) {
  give_away(sub3_draw_tens_bars, -10, p.tens2, w.double_borrow ? 0 : w.tens - 10, w.hundred_broken());
}

// ---- the dialog (Step by Step) -----------------------------------------------------

void sub3_borrow_from_hundreds(const Sub3Problem& p, Sub3Working& w) {
  ask_how_to_get_more("tens", w.tens, p.tens2, 1, "Break a hundred into tens.");

  w.tens += 10;
  ask_digit("How many tens will that give you in total: ", w.tens, 300, 0, background_color);
  sub3_write_hundreds_borrow(w);
  wait_seconds(0.5f);
  ask_digit("How many hundreds will that leave you: ", 0, -255, 22, kLightMagenta);
  wait_seconds(0.5f);
  dialog_window.print_line("Watch as a hundred is broken into tens.");
  wait_to_go_on();
  sub3_break_hundred_into_tens();
  wait_to_go_on();
}

void sub3_get_more_ones(const Sub3Problem& p, Sub3Working& w) {
  ask_how_to_get_more("ones", w.ones, p.ones2, 2, "Break a ten into ones.");

  if (w.tens == 0) {
    w.double_borrow = true;
    dialog_window.print_line("But you have no tens to break into ones.");
    wait_to_go_on();
    sub3_borrow_from_hundreds(p, w);
    dialog_window.print_line("How many of these tens do you want to break into ones?");
    ask_digit("Type the number here: ", 1, 300, 0, background_color);
  }
  w.ones += 10;
  ask_digit("How many ones will that give you in total: ", w.ones, 300, 0, background_color);
  sub3_write_tens_borrow();
  wait_seconds(0.5f);
  w.tens -= 1;
  ask_digit("How many tens will that leave you: ", w.tens, -229, 22, kLightMagenta);
  dialog_window.print_line("Watch as a ten is broken into ones.");
  wait_to_go_on();
  sub3_break_ten_into_ones(w);
  wait_to_go_on();
}

// "How many ... will you have left after you give n away: " answered in
// `color` at (x, -70); colour 15 afterwards.
void ask_amount_left(const char* what, int given, int answer, int x, int color) {
  setcolor(color);
  ask_how_many_left(what, given, x, -70, answer);
  setcolor(kWhite);
}

void sub3_step_by_step(const Sub3Problem& p) {
  Sub3Working w{p.tens1, p.ones1};
  w.ones_borrowed_ten = p.ones1 < p.ones2;
  ask_enough_to_give_away("ones", w.ones, p.ones2, YesNoRule::kWholeWord, YesNoLines::kCapitalsWithoutComma);
  if (w.ones_borrowed_ten) sub3_get_more_ones(p, w);
  ask_amount_left("ones", p.ones2, w.ones - p.ones2, -210, kWhite);
  if (p.ones2 > 0) watch_giving_away("ones", [&] { sub3_give_away_ones(p, w); });

  w.tens_borrowed_hundred = w.tens < p.tens2;
  dialog_window.print_line("Let's subtract the tens now.");
  ask_enough_to_give_away("tens", w.tens, p.tens2, YesNoRule::kWholeWord, YesNoLines::kCapitalsWithoutComma);
  if (w.tens_borrowed_hundred) sub3_borrow_from_hundreds(p, w);
  // A tens answer of 0 that leads the difference shows in light magenta.
  ask_amount_left("tens", p.tens2, w.tens - p.tens2, -228, p.n1 - p.n2 < 10 ? 13 : 15);
  watch_giving_away("tens", [&] { sub3_give_away_tens(p, w); });

  // With the hundred broken, the answer 0 is typed in the background colour.
  const bool broken = w.hundred_broken();
  ask_digit("How many hundreds do you have left: ", broken ? 0 : 1, -246, -70, broken ? background_color : 15);
}

// Final Answer Only: after the difference, the borrows and the giving away
// play one after the other and the borrows are written over the minuend.
void sub3_show_solution(const Sub3Problem& p) {
  Sub3Working w{p.tens1, p.ones1};
  if (w.ones < p.ones2) {
    w.ones_borrowed_ten = true;
    if (w.tens == 0) {
      w.double_borrow = true;
      w.tens = 10;
      sub3_break_hundred_into_tens();
    }
    w.tens -= 1;
    w.ones += 10;
    sub3_break_ten_into_ones(w);
  }
  sub3_give_away_ones(p, w);
  if (w.tens < p.tens2) {
    w.tens_borrowed_hundred = true;
    w.tens += 10;
    sub3_break_hundred_into_tens();
  }
  sub3_give_away_tens(p, w);
  if (w.hundred_broken()) {
    sub3_write_hundreds_borrow(w);
    write_borrowed(0, -255);
  }
  if (w.ones_borrowed_ten) {
    sub3_write_tens_borrow();
    write_borrowed(w.tens % 10, -229);
  }
}

void sub3() {
  begin_problem();
  const Sub3Problem p = make_sub3_problem();
  record_problem(std::to_string(p.n1) + " - " + std::to_string(p.n2));
  display_sub3_screen(p);

  if (step_by_step_mode) {
    sub3_step_by_step(p);
  } else {
    ask_whole_answer(-210, -70, p.correct_answer);
    if (exercise_code != 0) {
      wait_seconds(0.3f);
      sub3_show_solution(p);
    }
  }

  end_problem();
}

}  // namespace

Sub3Problem make_sub3_problem() {
  Sub3Problem p{};
  p.tens1 = plat::random(10);
  p.ones1 = plat::random(10);
  p.tens2 = plat::random(9) + 1;
  p.ones2 = plat::random(10);
  p.h1 = 1;
  p.n1 = 100 + 10 * p.tens1 + p.ones1;
  p.n2 = 10 * p.tens2 + p.ones2;
  p.correct_answer = p.n1 - p.n2;
  return p;
}

void sub3_startup() { run_exercise(sub3); }

}  // namespace lesson
