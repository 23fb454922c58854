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
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;

namespace lesson {

namespace {

int N1 = 0, N2 = 0, ANS = 0;
int H1 = 0, TENS1 = 0, ONES1 = 0, TENS2 = 0, ONES2 = 0;
int BORROW_FROM_TENS = 0;  // the ones borrowed a ten
int BORROW_FROM_H = 0;     // the tens were 0: a hundred was broken to lend the ones a ten
int B_TWICE = 0;           // that double borrow happened
int B_FROM_H = 0;          // the tens borrowed a hundred

void CREATE_SUB3_N() {
  TENS1 = plat::random(10);
  ONES1 = plat::random(10);
  TENS2 = plat::random(9) + 1;
  ONES2 = plat::random(10);
  H1 = 1;
  N1 = 100 + 10 * TENS1 + ONES1;
  N2 = 10 * TENS2 + ONES2;
  ANS = N1 - N2;
}

// t tens bars filled in c, side by side rightward from the pen, outlined in
// the current colour.
void SUB3_SHOW_TENS(int t, int c) {
  for (int i = 0; i < t; ++i) {
    draw_filled_box(60, 6, c);
    move_pen_right(6);
  }
}

// `ones` small squares filled in c, stacked upward from the pen.
void SUB3_SHOW_ONES(int ones, int c) {
  for (int i = 0; i < ones; ++i) {
    draw_filled_box(6, 6, c);
    move_pen_by(0, -6);
  }
}

void DISPLAY_SUB3_SCREEN() {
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
  SUB3_SHOW_TENS(TENS1, 13);
  move_pen_to(110, 0);
  SUB3_SHOW_ONES(ONES1, 13);
  move_pen_to(-210, 0);
  label(N1);
  move_pen_to(-210, -30);
  label(N2);
  move_pen_to(-275, -30);
  label("-");
  move_pen_to(-275, -42);
  draw_line_by(70, 0);
  move_pen_to(-10, -75);
  SUB3_SHOW_TENS(TENS2, 10);
  move_pen_to(110, -75);
  SUB3_SHOW_ONES(ONES2, 10);
}

// ---- the written borrows over the minuend (right-aligned at (-210, 0)) ------------

// A small "1" in white at (x, y), raised before a digit of the minuend.
void SMALL_ONE(int x, int y) {
  setcolor(kWhite);
  move_pen_to(x, y);
  set_font_right(3, 1, 2, 4, 10);
  label("1");
  set_font_right(3, 4, 5, 3, 5);
}

void CROSS_OUT_DIGIT(int x) {
  setcolor(kLightMagenta);
  move_pen_to(x, 8);
  draw_cross_mark(8);
}

// The ones borrowed a ten: "1" before the ones digit, the tens digit crossed
// out.  The caller writes the reduced tens digit at (-229, 22).
void SUB3_WRITE_TENS_BORROW() {
  const int c = getcolor();
  hide_cursor();
  SMALL_ONE(-221, 18);
  CROSS_OUT_DIGIT(-240);
  setcolor(c);
  show_cursor();
}

// A hundred was broken into tens.  After an ordinary ten borrow the tens
// already read as the reduced digit at (-229, 22), so a "1" in front of it
// makes it ten more; otherwise a small "1" goes before the tens digit.  The
// hundreds digit is crossed out; the caller writes the "0" above it.
void SUB3_WRITE_H_BORROW() {
  const int c = getcolor();
  hide_cursor();
  if (BORROW_FROM_TENS && !B_TWICE) {
    setcolor(kLightMagenta);
    move_pen_to(-241, 22);
    label("1");
  } else {
    SMALL_ONE(-240, 18);
  }
  CROSS_OUT_DIGIT(-258);
  setcolor(c);
  show_cursor();
}

// A number written in light magenta over the minuend.
void WRITE_BORROWED(int n, int x) {
  setcolor(kLightMagenta);
  move_pen_to(x, 22);
  label(n);
  setcolor(kWhite);
}

// ---- the animations ----------------------------------------------------------------

// The hundreds square empties and reappears above the tens column, where ten
// lines divide it into ten bars.
void SUB3_BREAK_H_INTO_TENS() {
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
void SUB3_BREAK_TEN_INTO_ONES() {
  const int c = getcolor();
  hide_cursor();
  setcolor(kWhite);
  if (BORROW_FROM_H)
    move_pen_to(44, 75);
  else
    move_pen_to(6 * TENS1 - 10, 0);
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
void GIVE_AWAY(void (*show)(int, int), int own_x, int given, int own, bool borrowed) {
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

void SUB3_SHOW_ONES_SUB() {
  GIVE_AWAY(SUB3_SHOW_ONES, 110, ONES2, ONES1 - 10, BORROW_FROM_TENS);
}

// After the double borrow the minuend's own row holds no tens at all.
void SUB3_SHOW_TENS_SUB() {
  const bool broken = BORROW_FROM_H || B_FROM_H;
  GIVE_AWAY(SUB3_SHOW_TENS, -10, TENS2, B_TWICE ? 0 : TENS1 - 10, broken);
}

// ---- the dialog (Step by Step) -----------------------------------------------------

// "Do you have enough ...?": whether the yes/no reply (its first word) was
// the right one.
bool REPLY_RIGHT = false;
void ASK_ENOUGH(const char* question, bool enough) {
  dialog_window.print_line(question);
  dialog_window.print_line("TYPE \"Y\" IF YOU DO");
  dialog_window.type_text("TYPE \"N\" IF YOU DO NOT: ");
  REPLY_RIGHT = ask_yes_no(enough, YesNoRule::kWholeWord);
}

// The verdict on the reply; a wrong answer hears why.
void JUDGE_ENOUGH(char right, int have, const char* what, int need) {
  if (REPLY_RIGHT) {
    show_correct();
    return;
  }
  if (right == 'n') {
    dialog_window.type_text("Sorry, you only have ");
    dialog_window.type_text(have);
    dialog_window.type_text(std::string(what) + " but you need to give ");
    dialog_window.type_text(need);
    dialog_window.print_line(" away.");
  } else {
    dialog_window.print_line("Sorry.");
    dialog_window.print_line(std::string("You do have enough") + what + ".");
  }
  wait_to_go_on();
}

void SUB3_QUERY_ONES_BORROW() {
  ASK_ENOUGH("Do you have enough ones to give away?", ONES1 >= ONES2);
}

void SUB3_EVAL_ONES_BW() {
  BORROW_FROM_TENS = 1;
  JUDGE_ENOUGH('n', ONES1, " ones", ONES2);
}

void SUB3_EVAL_NO_ONES_BW() { JUDGE_ENOUGH('y', ONES1, " ones", ONES2); }

void SUB3_QUERY_TENS_BORROW() {
  dialog_window.print_line("Let's subtract the tens now.");
  ASK_ENOUGH("Do you have enough tens to give away?", TENS1 >= TENS2);
}

void SUB3_EVAL_TENS_BW() {
  B_FROM_H = 1;
  JUDGE_ENOUGH('n', TENS1, " tens", TENS2);
}

void SUB3_EVAL_NO_TENS_BW() { JUDGE_ENOUGH('y', TENS1, " tens", TENS2); }

void SUB3_BORROW_FROM_H() {
  dialog_window.print_line("How do you get more tens?");
  dialog_window.print_line("(1)  Break a hundred into tens.");
  SUBTRACT_OPTION("(2)", TENS1, TENS2);
  dialog_window.print_line("(3)  It can't be done.");
  ask_numbered_choice(1, "(1)  Break a hundred into tens.");

  TENS1 += 10;
  H1 -= 1;
  ASK_DIGIT("How many tens will that give you in total: ", TENS1, 300, 0, background_color);
  SUB3_WRITE_H_BORROW();
  wait_seconds(0.5f);
  ASK_DIGIT("How many hundreds will that leave you: ", 0, -255, 22, kLightMagenta);
  wait_seconds(0.5f);
  dialog_window.print_line("Watch as a hundred is broken into tens.");
  wait_to_go_on();
  SUB3_BREAK_H_INTO_TENS();
  wait_to_go_on();
}

void SUB3_GET_MORE_ONES() {
  dialog_window.print_line("How do you get more ones?");
  SUBTRACT_OPTION("(1)", ONES1, ONES2);
  dialog_window.print_line("(2)  Break a ten into ones.");
  dialog_window.print_line("(3)  It can't be done.");
  ask_numbered_choice(2, "(2)  Break a ten into ones.");

  if (TENS1 == 0) {
    B_TWICE = 1;
    dialog_window.print_line("But you have no tens to break into ones.");
    wait_to_go_on();
    BORROW_FROM_H = 1;
    SUB3_BORROW_FROM_H();
    dialog_window.print_line("How many of these tens do you want to break into ones?");
    ASK_DIGIT("Type the number here: ", 1, 300, 0, background_color);
  }
  ONES1 += 10;
  ASK_DIGIT("How many ones will that give you in total: ", ONES1, 300, 0, background_color);
  SUB3_WRITE_TENS_BORROW();
  wait_seconds(0.5f);
  TENS1 -= 1;
  ASK_DIGIT("How many tens will that leave you: ", TENS1, -229, 22, kLightMagenta);
  dialog_window.print_line("Watch as a ten is broken into ones.");
  wait_to_go_on();
  SUB3_BREAK_TEN_INTO_ONES();
  wait_to_go_on();
}

// "How many ... will you have left after you give n away: "
void ASK_LEFT(const char* what, int given, int answer, int x, int color) {
  dialog_window.type_text(std::string("How many ") + what + " will you have left after you give");
  dialog_window.type_text(" ");
  dialog_window.type_text(given);
  ASK_DIGIT(" away: ", answer, x, -70, color);
}

void SUB3_STEPS() {
  SUB3_QUERY_ONES_BORROW();
  if (ONES1 < ONES2)
    SUB3_EVAL_ONES_BW();
  else
    SUB3_EVAL_NO_ONES_BW();
  if (BORROW_FROM_TENS) SUB3_GET_MORE_ONES();
  ASK_LEFT("ones", ONES2, ONES1 - ONES2, -210, kWhite);
  if (ONES2 > 0) WATCH_GIVING("ones", SUB3_SHOW_ONES_SUB);

  SUB3_QUERY_TENS_BORROW();
  if (TENS1 < TENS2)
    SUB3_EVAL_TENS_BW();
  else
    SUB3_EVAL_NO_TENS_BW();
  if (B_FROM_H) SUB3_BORROW_FROM_H();
  // A tens answer of 0 that leads the difference shows in light magenta.
  ASK_LEFT("tens", TENS2, TENS1 - TENS2, -228, N1 - N2 < 10 ? 13 : 15);
  WATCH_GIVING("tens", SUB3_SHOW_TENS_SUB);

  // With the hundred broken, the answer 0 is typed in the background colour.
  const bool broken = BORROW_FROM_H || B_FROM_H;
  ASK_DIGIT("How many hundreds do you have left: ", broken ? 0 : 1, -246, -70, broken ? background_color : 15);
}

// Final Answer Only: after the difference, the borrows and the giving away
// play one after the other and the borrows are written over the minuend.
void SUB3_SHOW_SOLUTION() {
  if (ONES1 < ONES2) {
    BORROW_FROM_TENS = 1;
    if (TENS1 == 0) {
      B_TWICE = 1;
      BORROW_FROM_H = 1;
      H1 -= 1;
      TENS1 = 10;
      SUB3_BREAK_H_INTO_TENS();
    }
    TENS1 -= 1;
    ONES1 += 10;
    SUB3_BREAK_TEN_INTO_ONES();
  }
  SUB3_SHOW_ONES_SUB();
  if (TENS1 < TENS2) {
    B_FROM_H = 1;
    H1 -= 1;
    TENS1 += 10;
    SUB3_BREAK_H_INTO_TENS();
  }
  SUB3_SHOW_TENS_SUB();
  if (BORROW_FROM_H || B_FROM_H) {
    SUB3_WRITE_H_BORROW();
    WRITE_BORROWED(0, -255);
  }
  if (BORROW_FROM_TENS) {
    SUB3_WRITE_TENS_BORROW();
    WRITE_BORROWED(TENS1 % 10, -229);
  }
}

void SUB3() {
  BORROW_FROM_TENS = BORROW_FROM_H = B_TWICE = B_FROM_H = 0;
  begin_problem();
  CREATE_SUB3_N();
  record_problem(std::to_string(N1) + " - " + std::to_string(N2));
  DISPLAY_SUB3_SCREEN();

  if (step_by_step_mode) {
    SUB3_STEPS();
  } else {
    ASK_SUM(-210, -70, ANS);
    if (exercise_code != 0) {
      wait_seconds(0.3f);
      SUB3_SHOW_SOLUTION();
    }
  }

  end_problem();
}

}  // namespace

void SUBTRACT_OPTION(const char* number, int a, int b) {
  dialog_window.type_text(std::string(number) + "  Subtract ");
  dialog_window.type_text(a);
  dialog_window.type_text(" from ");
  dialog_window.type_text(b);
  dialog_window.print_line(".");
}

void WATCH_GIVING(const char* what, void (*animation)()) {
  dialog_window.print_line(std::string("Watch as your ") + what + " are given away.");
  wait_to_go_on();
  animation();
  dialog_window.print_line(std::string("The ") + what + " you have left are in red.");
  wait_to_go_on();
}

SUB3_NUMBERS SUB3_GENERATE() {
  CREATE_SUB3_N();
  return {N1, N2, ANS, H1, TENS1, ONES1, TENS2, ONES2};
}

void SUB3_STARTUP() { run_exercise(SUB3); }

}  // namespace lesson
