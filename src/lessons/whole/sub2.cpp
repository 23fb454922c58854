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
int X = 0, Y = 0, HD = 18;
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
  const int row = YCOR_EGA();
  for (int i = 0; i < n % 10; ++i) {
    COLOR_BOX(8, 8);
    GO_R(HD);
  }
  SETPOS_EGA(X - 70, row);
  for (int i = 0; i < n / 10; ++i) {
    COLOR_BOX(50, 8);
    GO_L(HD);
  }
}

void SUB2_QUERY_BORROW() {
  TW.PRT("Let's start with the ones.");
  TW.PRT("Do you have enough ones to give away?");
  TW.PRT("TYPE \"Y\" IF YOU DO,");
  TW.TYP("TYPE \"N\" IF YOU DO NOT: ");
  REPLY_RIGHT = ASK_YES_NO(!BORROW, YesNoRule::WORD);
}

void SUB2_BORROW_EVAL() {
  if (REPLY_RIGHT) {
    SHOW_CORRECT();
    return;
  }
  TW.PRT("Sorry, you do not have enough ones.");
  TW.TYP("You only have ");
  TW.TYP(A_ONES);
  TW.TYP(" but you need to give ");
  TW.TYP(B_ONES);
  TW.PRT(" away.");
  PRESS_K();
}

void SUB2_NO_BORROW_EVAL() {
  if (REPLY_RIGHT) {
    SHOW_CORRECT();
    return;
  }
  TW.PRT("Sorry.");
  TW.PRT("You do have enough ones to give away.");
  PRESS_K();
}

// The small raised "1" before the ones digit of the minuend and the cross
// over its tens digit.
void SUB2_BORROW() {
  const int old_color = getcolor();
  setpos(10, -42);
  CH_FONT_R(3, 3, 5, 3, 6);
  label("1");
  CH_FONT_R(3, 4, 5, 3, 5);
  setcolor(LIGHTMAGENTA);
  setpos(-10, -52);
  X_OUT(8);
  setcolor(old_color);
}

void SUB2_GET_MORE_ONES() {
  TW.PRT("How do you get more ones?");
  TW.TYP("(1)  Subtract ");
  TW.TYP(A_ONES);
  TW.TYP(" from ");
  TW.TYP(B_ONES);
  TW.PRT(".");
  TW.PRT("(2)  Borrow from your tens.");
  TW.PRT("(3)  It can't be done.");
  NUMBERED_CHOICE(2, "(2)  Borrow from your tens.");

  const int old_color = getcolor();
  TW.TYP("How many ones will that give you in total: ");
  A_ONES += 10;
  setpos(300, 0);
  setcolor(BG_COLOR);
  GET_INPUT(A_ONES);
  setcolor(old_color);
  SUB2_BORROW();
  wait(0.5);

  TW.TYP("How many tens will that leave you: ");
  A_TENS -= 1;
  setpos(1, -38);
  setcolor(LIGHTMAGENTA);
  GET_INPUT(A_TENS);
  setcolor(old_color);
}

// The minuend's first ten bar breaks into ten ones, which join its ones.
void SUB2_SHOW_BORROW() {
  const int old_color = getcolor();
  HideMouseCursor();
  setcolor(BG_COLOR);
  setpos(X - 70, Y);
  COLOR_BOX(50, 8);
  setcolor(LIGHTCYAN);
  setpos(X - 66, Y);
  setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
  LINEREL(0, -50);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  SUB_NEW_ONES(X - 50, Y + 30, X + HD * (A_ONES - 10), Y, 0);
  setcolor(old_color);
  ShowMouseCursor();
}

void SUB2_CROSS_OUT_ONES() {
  setpos(X + 2, Y - 75);
  SUB_STRIKES(B_ONES, 98, HD);
}

// Without a borrow each subtrahend bar is struck with the minuend bar above
// it; after a borrow the minuend's bars start one place further left, so each
// stroke slants from under a subtrahend bar up to the minuend bar left of it.
void SUB2_CROSS_OUT_TENS() {
  setpos(X - 68, Y - 5);
  if (!BORROW) {
    MOVEREL(0, 75);
    SUB_STRIKES(B_TENS, 150, -HD);
  } else {
    const int old_color = getcolor();
    HideMouseCursor();
    setcolor(LIGHTCYAN);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    MOVEREL(-HD / 2 - 2, 0);
    MOVEREL(23, 69);
    for (int i = 0; i < B_TENS; ++i) {
      LINEREL(-40, -138);
      MOVEREL(2, 0);
      LINEREL(40, 138);
      MOVEREL(-HD - 2, 0);
    }
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setcolor(old_color);
    ShowMouseCursor();
  }
}

void SUB2() {
  BEGIN_PROBLEM();
  CREATE_SUB2_NUMBERS();
  PROBLEM_LINE(std::to_string(A) + " - " + std::to_string(B));
  HD = 18;
  setcolor(YELLOW);
  CH_FONT_L(1, 4, 5, 3, 5);
  setpos(-7, 140);
  label("ONES");
  setpos(-260, 140);
  label("GROUPS OF TEN");

  setcolor(WHITE);
  CH_FONT_R(3, 4, 5, 3, 5);
  setpos(20, -60);
  label(A);
  X = -5;
  Y = 60;
  setcolor(YELLOW);
  setpos(X, Y);
  STAMP_IN_SUB2_BLOCKS(A);
  setcolor(WHITE);
  setpos(20, -90);
  label(B);
  setpos(-25, -90);
  label("-");
  setpos(-27, -100);
  LINEREL(50, 0);
  setcolor(LIGHTCYAN);
  setpos(X, Y - 60);
  STAMP_IN_SUB2_BLOCKS(B);
  SUB_CAPTIONS();
  BORROW = A_ONES < B_ONES;

  if (INSTRUCTION) {
    SUB2_QUERY_BORROW();
    if (A_ONES < B_ONES)
      SUB2_BORROW_EVAL();
    else
      SUB2_NO_BORROW_EVAL();
    if (BORROW) {
      SUB2_GET_MORE_ONES();
      TW.PRT("Watch as a ten is converted to ones.");
      PRESS_K();
      SUB2_SHOW_BORROW();
      wait(0.5);
    }
    TW.TYP("How many ones will you have left after you give");
    TW.TYP(" ");
    TW.TYP(B_ONES);
    ASK_NUMBER_AT(" away: ", 20, -125, A_ONES - B_ONES);
    if (B_ONES > 0) {
      TW.PRT("Watch as your ones are given away.");
      PRESS_K();
      SUB2_CROSS_OUT_ONES();
      wait(0.5);
    }
    TW.TYP("How many tens will you have left after you give");
    TW.TYP(" ");
    TW.TYP(B_TENS);
    ASK_NUMBER_AT(" away: ", 2, -125, A_TENS - B_TENS);
    if (A_TENS - B_TENS == 0) {
      setpos(2, -125);
      erlabel("0");
      wait(0.5);
    }
    TW.PRT("Watch as your tens are given away.");
    PRESS_K();
    SUB2_CROSS_OUT_TENS();
  } else {
    ASK_SUM(20, -125, ANS);
    if (EX != 0) {
      wait(0.5);
      if (BORROW) {
        A_TENS -= 1;
        A_ONES += 10;
        SUB2_BORROW();
        setcolor(LIGHTMAGENTA);
        setpos(1, -38);
        label(A_TENS);
        setcolor(WHITE);
        wait(0.5);
        SUB2_SHOW_BORROW();
        wait(0.5);
      }
      SUB2_CROSS_OUT_ONES();
      SUB2_CROSS_OUT_TENS();
      wait(0.5);
    }
  }

  END_PROBLEM();
}

}  // namespace

SUB2_NUMBERS SUB2_GENERATE() {
  CREATE_SUB2_NUMBERS();
  return {A, B, ANS, A_ONES, A_TENS, B_ONES, B_TENS, BORROW};
}

void SUB2_STARTUP() { RUN_EXERCISE(SUB2); }

}  // namespace lesson
