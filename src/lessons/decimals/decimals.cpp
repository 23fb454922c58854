// Decimals: a sub-menu with a picture lesson and an exercise.  The lesson
// shows a square whole cut into tenths and hundredths, how many of them are
// written after the point, and how small a thousandth and a ten-thousandth
// are.  The exercise turns a fraction whose denominator is 10, 100 ... into
// a decimal (places, how many of that size, filling zeros) or a decimal into
// such a fraction (wholes, denominator, numerator).  Step by Step leads
// through those steps; Final Answer Only asks for the decimal, or for the
// wholes, the denominator and the numerator one after the other.
#include "lessons/decimals/decimals.h"

#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/decimals/decimal_columns.h"
#include "lessons/lessons.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/menu.h"
#include "services/pen.h"
#include "state/globals.h"
#include "toolkit/textwin.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace {

long SZDEC = 1, D = 10, N = 1, W = 0;
std::string DEC_NAME = "tenths";

const char* const PLACE_NAMES[] = {"tenths", "hundredths", "thousandths", "ten-thousandths", "hundred-thousandths",
                                   "millionths"};
const int WHITE_TEXT = 15, MARK = 13, GREEN_MARK = 10;
const int CELL = 18;  // one digit's column

void EXERCISE_FONT() { CH_FONT_R(3, 4, 5, 3, 5); }
void LEFT_FONT() { CH_FONT_L(3, 4, 5, 3, 5); }

int DIGITS(long n) { return GET_SIZE(static_cast<double>(n)); }

// n underscores in colour 13 ending 2 pixels left of and 5 units below the pen.
void UNDER_LINE(int n) {
  setcolor(MARK);
  MOVEREL(-2, 5);
  label(std::string(n, '_'));
  MOVEREL(2, -5);
  setcolor(WHITE_TEXT);
}

void UNDER_LINE_AT(int x, int y, int n) {
  setpos(x, y);
  UNDER_LINE(n);
}

// A blink in colour 13 at (x, y).
void BLINK_MARK(int x, int y, const std::string& txt, int color = MARK) {
  setpos(x, y);
  setcolor(color);
  BLINK_N(txt, BG_COLOR);
  setcolor(WHITE_TEXT);
}

// The thousandth as the size strip draws it: a thick stroke 13 units tall.
void THICK_STROKE() {
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  LINEREL(0, -13);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

// The whole: a 140 x 140 outline with its lower-left corner at (-70, 0).
void DRAW_WHOLE_SQUARE() {
  setpos(-70, 0);
  DRAW_BOX(140, 140);
}

// ---- the lesson -------------------------------------------------------------------

// The hundredths page: the 10 x 10 grid and c hundredths filled column by
// column, written as a fraction and as a decimal.
void GET_2D_SCREEN() {
  DRAW_WHOLE_SQUARE();
  setpos(-70, 0);
  PARTITION_BOX_V(140, 140, 10);
  PARTITION_BOX_H(140, 140, 10);
  wait(0.5f);
  if (INSTRUCTION) {
    SAY({"If wholes are divided into hundredths,",
         "the number of hundredths is written 2 places to the right of the decimal point."});
    PRESS_K();
  }
  setpos(-50, -70);
  F_LINE(1, 100);
  LABEL_AT(-50, -95, 100);
  LABEL_AT(9, -77, "=");
  LABEL_AT(52, -77, ".");
  wait(0.25f);
  BLINK_MARK(-52, -100, "__");
  wait(0.25f);
  BLINK_MARK(88, -82, "__");
  const long c = plat::random(20) + 1;
  wait(0.25f);
  if (INSTRUCTION) {
    TW.TYP("For example, ");
    TW.TYP(c);
    TW.PRT(" hundredths are written this way: ");
    PRESS_K();
  }
  // Square k of a column stands k x 102 / 10 pixels above the grid's bottom;
  // squares 4 and 9 are drawn taller so that the column closes.
  HideMouseCursor();
  for (long i = 0; i < c; ++i) {
    const long col = i / 10, k = i % 10;
    moveto(WINX(-70 + 14 * static_cast<int>(col)), WINY(0) - static_cast<int>(k * 102 / 10));
    FILL_BOX(14, 14, MARK);
    if (k == 4 || k == 9) FILL_BOX(16, 14, MARK);
  }
  ShowMouseCursor();
  wait(0.5f);
  BLINK_MARK(-50, -60, std::to_string(c), WHITE_TEXT);
  wait(0.5f);
  BLINK_MARK(90, -77, std::to_string(c), WHITE_TEXT);
  if (c < 10) {
    if (INSTRUCTION) {
      wait(0.25f);
      SAY({"If there are any empty sizes, you put 0's there."});
      PRESS_K();
    }
    BLINK_MARK(70, -77, "0", GREEN_MARK);
    wait(0.5f);
  } else if (INSTRUCTION) {
    SAY({"Note that every 10 hundredths makes a tenth,"});
    TW.TYP("so you can read this as either ");
    TW.TYP(c / 10);
    TW.TYP(" tenth(s) and ");
    TW.TYP(c % 10);
    TW.TYP(" hundredths, or as ");
    TW.TYP(c);
    TW.PRT(" hundredths.");
  }
  PRESS_K();
  cs();
}

// The lesson.  Its pictures are drawn in both modes and its texts typed in
// Step by Step only; a pause that follows a text belongs to it, while the
// pauses at the end of a picture are Continue buttons in Final Answer Only,
// whose Escape leaves the lesson.
// Quirk: Lessons in Final Answer Only
void EXPLAIN_DECIMALS() {
  setcolor(WHITE_TEXT);  // the spiral leaves its own colour
  wait(0.5f);
  if (INSTRUCTION) {
    SAY({"Both fractions and decimals show parts of wholes.",
         "Decimals show parts of wholes that have been divided 10 ways, 100 ways, 1000 ways, etc."});
    PRESS_K();
  }
  DRAW_WHOLE_SQUARE();
  const long r = plat::random(9) + 1;
  if (INSTRUCTION) {
    wait(0.5f);
    SAY({"For example, if this is a whole,"});
    PRESS_K();
  }
  setpos(-70, 0);
  PARTITION_BOX_V(140, 140, 10);
  wait(0.5f);
  setpos(-50, -70);
  F_LINE(1, 10);
  LABEL_AT(-50, -95, 10);
  if (INSTRUCTION) {
    wait(0.5f);
    SAY({"and the whole is divided into ten pieces, the denominator of the fraction would be 10.",
         "In a decimal, tenths are written to the right of the decimal point."});
    PRESS_K();
  }
  LABEL_AT(9, -77, "=");
  LABEL_AT(52, -77, ".");
  wait(0.5f);
  BLINK_MARK(-52, -100, "_");
  wait(0.5f);
  BLINK_MARK(68, -82, "_");
  wait(0.25f);
  if (INSTRUCTION) {
    TW.TYP("If the number of tenths was ");
    TW.TYP(r);
    TW.PRT(", that number of pieces would be shown in the tenths position of the decimal.");
    PRESS_K();
  }
  setpos(-70, 0);
  BOX_FRACTION_V(140, 140, r, 10, MARK);
  wait(0.5f);
  BLINK_MARK(-50, -60, std::to_string(r), WHITE_TEXT);
  wait(0.5f);
  BLINK_MARK(68, -77, std::to_string(r), WHITE_TEXT);
  wait(0.25f);
  PRESS_K();
  if (EX == 0) return;
  cs();
  GET_2D_SCREEN();
  if (EX == 0) return;

  // A tenth, a hundredth, a thousandth and a ten-thousandth of the whole.
  DRAW_WHOLE_SQUARE();
  setpos(-70, 0);
  FILL_BOX(140, 14, MARK);
  if (INSTRUCTION) {
    wait(0.5f);
    SAY({"If that is a tenth,"});
    PRESS_K();
  }
  setpos(-35, 0);
  FILL_BOX(14, 14, MARK);
  if (INSTRUCTION) {
    wait(0.5f);
    SAY({"that is a hundredth, i.e., 1/10 of a tenth.", "It takes 10 hundredths to make a tenth.",
         "Smaller sizes follow the same pattern.", "Each is 1/10 the size of the previous one."});
    PRESS_K();
    SAY({"For example, a thousandth is 1/10 of a hundredth (1/100) and therefore 1/1,000 of a whole."});
    WAIT_ANY_KEY("Press any key to see how 1/1,000 of this whole looks: ");
  }
  wait(0.5f);
  // The thousandth flickers into place as a thick green stroke.
  HideMouseCursor();
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  for (int i = 0; i < 5; ++i) {
    setpos(0, 2);
    setcolor(BG_COLOR);
    LINEREL(0, -13);
    wait(0.2f);
    setcolor(GREEN_MARK);
    LINEREL(0, 13);
    wait(0.2f);
  }
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  setcolor(WHITE_TEXT);
  ShowMouseCursor();
  if (INSTRUCTION) {
    wait(0.5f);
    SAY({"This is how a thousandth is written: "});
    PRESS_K();
  }
  setpos(-50, -50);
  WRITE_F(1, 1000);
  LABEL_AT(9, -57, "=");
  LABEL_AT(110, -57, ".001");
  wait(0.5f);
  BLINK_MARK(-52, -80, "___");
  wait(0.25f);
  BLINK_MARK(108, -63, "___");
  if (INSTRUCTION) {
    wait(0.25f);
    SAY({"A ten-thousandth is 1/10 of a thousandth (1/1,000) and therefore", "1/10,000 of a whole."});
    WAIT_ANY_KEY("Press any key to see how 1/10,000 of this whole looks: ");
    wait(0.5f);
  }
  // The ten-thousandth: a two-pixel green dot.
  HideMouseCursor();
  for (int i = 0; i < 6; ++i) {
    setpos(22, 8);
    setcolor(BG_COLOR);
    LINEREL(1, 0);
    wait(0.2f);
    setcolor(GREEN_MARK);
    LINEREL(-1, 0);
    wait(0.2f);
  }
  setcolor(WHITE_TEXT);
  ShowMouseCursor();
  if (INSTRUCTION) {
    wait(0.5f);
    SAY({"This is how a ten-thousandth is written: "});
    PRESS_K();
  }
  setpos(-50, -130);
  WRITE_F(1, 10000);
  LABEL_AT(9, -137, "=");
  LABEL_AT(130, -137, ".0001");
  wait(0.5f);
  BLINK_MARK(-52, -160, "____");
  wait(0.25f);
  BLINK_MARK(128, -142, "____");
  if (INSTRUCTION) {
    wait(0.25f);
    SAY({"It takes 10 of a smaller size to make 1 of the next larger size.", "END OF COMMENTS"});
  }
  PRESS_K();
}

// ---- the exercise -------------------------------------------------------------------

void CREATE_DECIMAL() {
  W = 0;
  SZDEC = plat::random(6) + 1;
  D = POWER_OF_TEN(static_cast<int>(SZDEC));
  const int m = D <= 9999 ? static_cast<int>(D - 1) : 9999;
  N = plat::random(m) + 1;
  if (N % 10 == 0) N += plat::random(9) + 1;
  if (plat::random(10) < 3 && D < 100000) W = plat::random(99) + 1;
  DEC_NAME = PLACE_NAMES[SZDEC - 1];
}

double PROBLEM_VALUE() { return DECIMALS_VALUE(W, N, D); }

void FRACTION_TO_DECIMAL() {
  CREATE_DECIMAL();
  PROBLEM_LINE((W > 0 ? std::to_string(W) + " " : "") + std::to_string(N) + "/" + std::to_string(D));
  setpos(-50, -75);
  WRITE_F(N, D);
  if (W > 0) LABEL_AT(-50 - DIGITS(D) * CELL - 9, -82, W);
  LABEL_AT(9, -82, "=");
  if (!INSTRUCTION) {
    CW2.Display();
    CW2.PRT("");
    CW2.PRT("     Type in decimal form");
    CW2.PRT("       and click ENTER.");
    setpos(46, -82);
    LEFT_FONT();
    GET_INPUT(PROBLEM_VALUE());
    EXERCISE_FONT();
    CW2.Remove(LIGHTBLUE);
    return;
  }
  const int p = W > 0 ? 50 + DIGITS(W) * CELL : 56;
  const int end = p + CELL * static_cast<int>(SZDEC);
  LABEL_AT(p, -82, ".");
  if (W > 0) LABEL_AT(p - 8, -82, W);
  TW.PRT("Let's write this as a decimal.");
  ASK_UNSEEN("How many places do you need to write " + DEC_NAME + " as a decimal: ", 400, 150,
             static_cast<double>(SZDEC));
  if (EX == 0) return;
  UNDER_LINE_AT(-50, -100, static_cast<int>(SZDEC));
  wait(0.5f);
  UNDER_LINE_AT(end, -82, static_cast<int>(SZDEC));
  wait(0.5f);
  ASK_UNSEEN("How many " + DEC_NAME + " are there: ", 400, 150, static_cast<double>(N));
  if (EX == 0) return;
  setpos(end, -82);
  WRITE_W(static_cast<double>(N), CELL);
  const int z = static_cast<int>(SZDEC) - DIGITS(N);
  if (z > 0) {
    ASK_UNSEEN("How many  0's  do you need to fill in empty sizes: ", 400, 150, z);
    if (EX == 0) return;
    for (int i = 1; i <= z; ++i) LABEL_AT(p + CELL * i, -82, "0");
    wait(0.5f);
  }
}

// The wholes typed left of the fraction, then the pen moved on to where the
// fraction's columns begin.
void ENTER_WHOLES() {
  LEFT_FONT();
  MOVEREL(0, 7);
  GET_INPUT(static_cast<double>(W));
  MOVEREL(DIGITS(W) * CELL + 24, -7);
  EXERCISE_FONT();
}

void DECIMAL_TO_FRACTION() {
  CREATE_DECIMAL();
  const std::string text = DECIMAL_TEXT(W * D + N, static_cast<int>(SZDEC));
  PROBLEM_LINE(text);
  // Written with all its places; the problem's last digit is never 0.
  LABEL_AT(-50, -82, text);
  LABEL_AT(9, -82, "=");
  wait(0.5f);
  setpos(50, -75);
  if (INSTRUCTION) {
    TW.PRT("Let's write this as a fraction.");
    if (W > 0) {
      TW.TYP("First type in the number of wholes: ");
      ENTER_WHOLES();
    } else {
      GO_R(20);
    }
    TW.TYP("Type in the denominator of the fraction: ");
    sety(-100);
    GO_R(static_cast<int>(SZDEC) * CELL);
    const int q = xcor();
    GET_INPUT(static_cast<double>(D));
    UNDER_LINE_AT(-50, -82, static_cast<int>(SZDEC));
    wait(0.5f);
    UNDER_LINE_AT(q, -100, static_cast<int>(SZDEC));
    wait(0.5f);
    setpos(q, -75);
    F_LINE(N, D);
    TW.TYP("Type in the numerator of the fraction: ");
    sety(-65);
    GET_INPUT(static_cast<double>(N));
    return;
  }
  CW2.Display();
  if (W > 0) {
    CW2.PRT("");
    CW2.PRT("  Type the number of wholes");
    CW2.PRT("       and click ENTER.");
    ENTER_WHOLES();
    CW2.clear();
  } else {
    GO_R(20);
  }
  if (EX != 0) {
    CW2.PRT("");
    CW2.PRT(" Type fraction's denominator");
    CW2.PRT("      and click ENTER.");
    MOVEREL(static_cast<int>(SZDEC) * CELL, 25);
    GET_INPUT(static_cast<double>(D));
    CW2.clear();
  }
  if (EX != 0) {
    sety(-75);
    F_LINE(N, D);
    CW2.PRT("");
    CW2.PRT("  Type fraction's numerator");
    CW2.PRT("       and click ENTER.");
    sety(-65);
    GET_INPUT(static_cast<double>(N));
  }
  CW2.Remove(LIGHTBLUE);
}

void WRITING_DECIMALS() {
  setcolor(WHITE_TEXT);  // the spiral leaves its own colour
  BEGIN_PROBLEM();
  SHOW_SIZES();
  if (plat::random(100) < 50)
    FRACTION_TO_DECIMAL();
  else
    DECIMAL_TO_FRACTION();
  END_PROBLEM();
}

const SubMenuItem ITEMS[] = {
    {"An Explanation of Decimals", 130, EXPLAIN_DECIMALS, true, true},
    {"Writing Decimals", 190, WRITING_DECIMALS, true, false},
};

}  // namespace

void SHOW_SIZES() {
  HideMouseCursor();
  CH_FONT_L(3, 4, 5, 3, 5);
  setcolor(MARK);
  setpos(-275, 0);
  COLOR_BOX(140, 140);
  setpos(-50, 0);
  COLOR_BOX(140, 14);
  setpos(40, 0);
  COLOR_BOX(14, 14);
  setcolor(GREEN_MARK);
  setpos(130, 0);
  THICK_STROKE();
  setpos(206, 0);
  LINEREL(1, 0);
  setcolor(WHITE_TEXT);
  LABEL_AT(-275 + 64, 64, "1");
  LABEL_AT(-24, 64, ".1");
  LABEL_AT(27, 30, ".01");
  LABEL_AT(100, 30, ".001");
  LABEL_AT(185, 30, ".0001");
  EXERCISE_FONT();
  ShowMouseCursor();
}

DECIMAL_NUMBERS DECIMALS_GENERATE() {
  CREATE_DECIMAL();
  return {SZDEC, D, N, W};
}

// (W x D + N) / D: an exact whole number over an exact power of ten.
double DECIMALS_VALUE(long w, long n, long d) { return static_cast<double>(w * d + n) / static_cast<double>(d); }

void DECIMALS_STARTUP() { RUN_SUBMENU_EXERCISE("Decimals", ITEMS, 2); }

}  // namespace lesson
