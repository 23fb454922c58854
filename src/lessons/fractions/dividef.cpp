// Dividing Fractions: division as sharing.  A total amount (pounds of food,
// or square yards of cloth) is divided by the amount per person (or per
// shirt).  The division is written as a complex fraction; top and bottom are
// multiplied by the inverse of the divisor so that the bottom becomes 1, the
// product is worked out with the optional cross-cancelling, and the magenta
// square of the total is cut into one share per person.  Two sub-menu items:
// simple fractions and mixed numbers.  Step by Step leads through every
// step; Final Answer Only asks for the quotient in reduced mixed form and
// then draws the working.
#include "lessons/fractions/dividef.h"

#include <algorithm>
#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/fractions/fraction_lesson.h"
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

int OBJ = 0;  // the mixed problem's story: 0 food shared among persons, 1 cloth cut into shirts
long W1 = 0, W2 = 0;
long N1 = 1, N2 = 1;
long D1 = 2, D2 = 2;
long N1_IMPROPER = 1, N2_IMPROPER = 1;
long N1_NEW = 1, D1_NEW = 2, N2_NEW = 2, D2_NEW = 1;
long N_ANS = 1, D_ANS = 1;
double ANSWER = 1;  // the quotient as a real number: the number of shares
bool mixed_numbers = false;

void EXERCISE_FONT() { set_font_right(3, 4, 5, 3, 5); }
void set_small_font() { set_font_left(1, 5, 8, 4, 8); }

void CREATE_SDF() {
  CREATE_PROPER_FRACTION(N1, D1);
  CREATE_PROPER_FRACTION(N2, D2);
  W1 = W2 = 0;
  N1_IMPROPER = N1;
  N2_IMPROPER = N2;
}

void CREATE_D_MXF() {
  do {
    const int MIX1 = plat::random(10), MIX2 = plat::random(10), SWITCH = plat::random(10);
    W1 = plat::random(10);
    W2 = plat::random(10);
    if (W1 == 0 && W2 == 0) W2 = plat::random(8) + 2;
    if (W2 > W1 && SWITCH < 4) std::swap(W1, W2);
    CREATE_FRACTION_PARTS(W1, MIX1, N1, D1, W2, MIX2, N2, D2);
    N1_IMPROPER = W1 * D1 + N1;
    N2_IMPROPER = W2 * D2 + N2;
  } while (N1_IMPROPER * N2_IMPROPER > 300);
}

std::string AMOUNT_TEXT(long w, long n, long d) { return fraction_to_text(Fraction(w, n, d)); }

// ---- the screens -------------------------------------------------------------------------

void SMALL_LABEL(int x, int y, const std::string& text, int color) {
  set_small_font();
  label_at(x, y, text, color);
  EXERCISE_FONT();
}

void FRAME(int x, int y, int h, int w, int color) {
  setcolor(color);
  move_pen_to(x, y);
  draw_box(h, w);
  setcolor(kWhite);
}

void SQUARE() {
  move_pen_to(125, 0);
  draw_filled_box(134, 134, MARK_COLOR);
}

void DRAW_DIVF_SCREEN() {
  static const char* const WORDS[] = {"total", "amount", "to be", "shared"};
  for (int i = 0; i < 4; ++i) SMALL_LABEL(-305, 135 - 20 * i, WORDS[i], MARK_COLOR);
  SMALL_LABEL(-135, 153, "amt per person", kYellow);
  SMALL_LABEL(132, 153, AMOUNT_TEXT(0, N1, D1) + " lb Total", kWhite);
  FRACTION_AT(-180, 100, N1, D1);
  FRAME(-220, 68, 66, 58, MARK_COLOR);
  SQUARE();
  move_pen_to(-113, 93);
  draw_division_sign();
  FRACTION_AT(-50, 100, N2, D2);
  FRAME(-90, 68, 66, 58, kYellow);
  label_at(0, 93, "=");
}

void DRAW_DIVMXF_SCREEN() {
  const bool cloth = OBJ == 1;
  SMALL_LABEL(-300, 153, cloth ? "total sq. yds." : "total amount", MARK_COLOR);
  SMALL_LABEL(cloth ? -137 : -145, 153, cloth ? "amt per shirt" : "amt per person", kYellow);
  SMALL_LABEL(cloth ? 120 : 118, 153, AMOUNT_TEXT(W1, N1, D1) + (cloth ? "  sq. yds." : " lbs Total"), kWhite);
  if (W1 != 0) label_at(-210, 93, W1);
  if (N1 != 0) FRACTION_AT(-180, 100, N1, D1);
  FRAME(-240, 68, 66, 75, MARK_COLOR);
  SQUARE();
  move_pen_to(-125, 93);
  draw_division_sign();
  if (W2 != 0) label_at(-80, 93, W2);
  if (N2 != 0) FRACTION_AT(-50, 100, N2, D2);
  FRAME(-110, 68, 66, 75, kYellow);
  label_at(0, 93, "=");
}

// ---- the complex fraction and its inversion ----------------------------------------------

void LONG_BAR() {
  move_pen_to(-245, -55);
  draw_line_by(110, 0);
}

void COMPLEX_FRACTION() {
  FRACTION_AT(-180, 0, N1_IMPROPER, D1);
  LONG_BAR();
  FRACTION_AT(-180, -110, N2_IMPROPER, D2);
}

void INVERSE() {
  N1_NEW = N1_IMPROPER;
  D1_NEW = D1;
  N2_NEW = D2;
  D2_NEW = N2_IMPROPER;
  setcolor(kLightGreen);
  label_at(-116, -6, "x");
  FRACTION_AT(-50, 0, N2_NEW, D2_NEW);
  label_at(-116, -116, "x");
  FRACTION_AT(-50, -110, N2_NEW, D2_NEW);
  setcolor(kWhite);
  wait_seconds(0.5f);
}

void EXPLAIN_INV() {
  if (!step_by_step_mode) return;
  dialog_window.type_text("By multiplying top and bottom by the inverse of the divisor, you convert the bottom to");
  dialog_window.print_line(" 1/1  x  1/1  or  1.");
  wait_to_go_on();
}

// A thick slash, 24 x 24, centred on the pen.
void C_OUT(int colour) {
  const int old = getcolor();
  LineSettings ls;
  getlinesettings(&ls);
  setcolor(colour);
  setlinestyle(kSolidLine, 0, kThickWidth);
  move_pen_by(-12, 12);
  draw_line_by(24, -24);
  move_pen_by(-12, 12);
  setlinestyle(ls.linestyle, ls.upattern, ls.thickness);
  setcolor(old);
}

// The number left of (x, y) slashed and a small "1" beside it.
void TO_ONE(int x, int y, int c, int one_dx, int colour) {
  move_pen_to(x - c, y);
  C_OUT(colour);
  set_small_font();
  setcolor(colour);
  label_at(x + one_dx, y - 7, "1");
  setcolor(kWhite);
  EXERCISE_FONT();
}

// The bottom row shaded with light-green dots inside a light-green frame.
void SHADE_BOTTOM() {
  hide_cursor();
  setcolor(kLightGreen);
  for (int row = 0; row < 18; ++row)
    for (int col = 0; col < 46; ++col) {
      move_pen_to(-222 + 4 * col + (row % 2 ? 2 : 0), -145 + 4 * row);
      putpixel(getx(), gety(), kLightGreen);
    }
  move_pen_to(-222, -145);
  draw_box(72, 186);
  show_cursor();
  set_font_left(1, 1, 1, 3, 4);
  label_at(D2_NEW > 9 ? -255 : -250, -118, "1");
  setcolor(kWhite);
  EXERCISE_FONT();
}

void CONVERT_DENOM() {
  const int c = D2_NEW > 9 ? 18 : 12;
  const int left = -45 - ((N2_NEW > 9 || D2_NEW > 9) ? 9 : 0);
  TO_ONE(-180, -93, c, 20, MARK_COLOR);
  TO_ONE(-50, -126, c, left, MARK_COLOR);
  EXPLAIN_PAUSE();
  TO_ONE(-180, -126, c, 20, kYellow);
  TO_ONE(-50, -93, c, left, kYellow);
  EXPLAIN_PAUSE();
  SHADE_BOTTOM();
}

void MULT_CMT() {
  if (step_by_step_mode) {
    dialog_window.print_line("You have converted division by a fraction into multiplication by its inverse, which you know how to do.");
    wait_to_go_on();
  }
  label_at(0, -7, "=");
}

// Steps of the inversion after the complex fraction stands.
void INVERT_AND_CONVERT() {
  INVERSE();
  EXPLAIN_INV();
  CONVERT_DENOM();
  MULT_CMT();
}

// ---- the shares --------------------------------------------------------------------------

void PARTITION_BOX_V_MOD(int height, int width, double parts) {
  const int x0 = pen_picture_x(), y0 = pen_picture_y();
  hide_cursor();
  for (int offset : SHARE_CUTS(width, parts)) {
    move_pen_to(x0 + offset, y0);
    draw_line_by(0, -height);
  }
  show_cursor();
  move_pen_to(x0, y0);
}

void CUT_SQUARE() {
  move_pen_to(125, 0);
  PARTITION_BOX_V_MOD(134, 134, ANSWER);
}

void CLOSING() {
  const long wholes = N_ANS / D_ANS;
  const bool rest = N_ANS % D_ANS != 0;
  const bool cloth = mixed_numbers && OBJ == 1;
  if (ANSWER > 1) {
    dialog_window.print_line("Watch as the total amount is divided.");
    wait_to_go_on();
    CUT_SQUARE();
    wait_seconds(0.5f);
  }
  if (ANSWER < 1) {
    dialog_window.print_line(cloth ? "There is not enough cloth for even one shirt." : "There is not enough to feed even one person.");
  } else {
    dialog_window.type_text(cloth ? "There is enough cloth for " : "There is enough to feed ");
    dialog_window.type_text(wholes);
    dialog_window.print_line(cloth ? " shirt(s)" : " person(s)");
    if (rest) dialog_window.print_line(cloth ? "plus part of a shirt." : "plus part of a person.");
  }
  wait_to_go_on();
}

// ---- Step by Step --------------------------------------------------------------------------

void OFFER_CROSS_CANCEL() {
  if (greatest_common_factor(N1_NEW, D2_NEW) > 1 || greatest_common_factor(N2_NEW, D1_NEW) > 1) {
    move_pen_to(0, 0);
    ASK_TO_CROSS_CANCEL(&N1_NEW, &D1_NEW, &N2_NEW, &D2_NEW);
  }
}

void PRODUCT_AND_SHARES() {
  N_ANS = N1_NEW * N2_NEW;
  D_ANS = D1_NEW * D2_NEW;
  ANSWER = static_cast<double>(N_ANS) / static_cast<double>(D_ANS);
  ASK_FOR_PRODUCT(N_ANS, D_ANS, 60 + (mixed_numbers && (N_ANS > 99 || D_ANS > 99) ? 18 : 0), 0.5f);
  CLOSING();
}

void DIVF_STEPS() {
  COMPLEX_FRACTION();
  static const char* const FIRST_STEP[] = {"What should be done first?", "(1)  Multiply denominators.",
                                           "(2)  Invert dividend and multiply.", "(3)  Invert divisor and multiply."};
  ask_numbered_choice(FIRST_STEP, 4, 3, FIRST_STEP[3]);
  INVERT_AND_CONVERT();
  wait_seconds(0.5f);
  OFFER_CROSS_CANCEL();
  PRODUCT_AND_SHARES();
}

void DIVMXF_FIRST_STEP() {
  static const char* const FIRST_STEP[] = {"What should be done first?", "(1)  Find a common denominator.",
                                           "(2)  Make the fractions improper.", "(3)  Invert divisor and multiply."};
  ask_numbered_choice(FIRST_STEP, 4, 2, FIRST_STEP[2]);
  move_pen_to(-180, 0);
  draw_fraction_bar(N1_IMPROPER, D1);
  move_pen_to(-180, -110);
  draw_fraction_bar(N2_IMPROPER, D2);
  LONG_BAR();
  ask_number_at("Type in the denominator of the top fraction: ", -180, -25, static_cast<double>(D1));
  ask_number_at("Type in the numerator: ", -180, 10, static_cast<double>(N1_IMPROPER));
  ask_number_at("Type in the denominator of the divisor: ", -180, -135, static_cast<double>(D2));
  ask_number_at("Type in the numerator: ", -180, -100, static_cast<double>(N2_IMPROPER));
}

void DIVMXF_NEXT_STEP() {
  static const char* const NEXT_STEP[] = {"What should be done next?", "(1)  Find a common denominator.",
                                          "(2)  Multiply numerators and denominators.",
                                          "(3)  Invert divisor and multiply."};
  ask_numbered_choice(NEXT_STEP, 4, 3, NEXT_STEP[3]);
  INVERT_AND_CONVERT();
}

// ---- Final Answer Only -------------------------------------------------------------------

// A cancelling that could be done, drawn: crosses on the two numbers, the
// new ones in `colour`, the factor beside the "=" column at two heights.
void SHOW_CANCEL(long cf, int x_top, int x_bottom, long top, long bottom, int colour, int mark_top,
                 int mark_bottom) {
  setcolor(MARK_COLOR);
  move_pen_to(x_top - 12, 17);
  draw_cross_mark(10);
  move_pen_to(x_bottom - 12, -16);
  draw_cross_mark(10);
  setcolor(colour);
  label_at(x_top, 36, top / cf);
  label_at(x_bottom, -50, bottom / cf);
  setcolor(kWhite);
  CANCEL_MARK_AT(0, mark_top, cf);
  CANCEL_MARK_AT(0, mark_bottom, cf);
}

void FINAL_WORKING() {
  hide_cursor();
  if (ANSWER > 1) CUT_SQUARE();
  COMPLEX_FRACTION();
  INVERT_AND_CONVERT();
  const long cf1 = greatest_common_factor(N1_NEW, D2_NEW), cf2 = greatest_common_factor(N2_NEW, D1_NEW);
  if (cf1 > 1) SHOW_CANCEL(cf1, -180, -50, N1_NEW, D2_NEW, kYellow, 12, -20);
  if (cf2 > 1) SHOW_CANCEL(cf2, -50, -180, N2_NEW, D1_NEW, kLightGreen, 30, -38);
  const long g = greatest_common_factor(N_ANS, D_ANS);
  FRACTION_AT(65 + (mixed_numbers && N_ANS / g > 99 ? 18 : 0), 0, N_ANS / g, D_ANS / g);
  show_cursor();
}

void FINAL_ANSWER_ONLY() {
  N_ANS = N1_IMPROPER * D2;
  D_ANS = D1 * N2_IMPROPER;
  ANSWER = static_cast<double>(N_ANS) / static_cast<double>(D_ANS);
  const long rest = N_ANS % D_ANS, g = greatest_common_factor(rest, D_ANS);
  const Fraction answer(N_ANS / D_ANS, rest / g, D_ANS / g);
  ask_final_answer(
      AnswerPrompt::kTypeReducedAnswer,
      [&answer] {
        move_pen_to(64, 93);
        set_font_centered(3, 4, 5, 3, 5);
        setcolor(kLightGreen);
        judge_fraction_exact(answer);
        setcolor(kWhite);
        EXERCISE_FONT();
      },
      FINAL_WORKING);
}

std::string PROBLEM_TEXT() { return AMOUNT_TEXT(W1, N1, D1) + " \xC3\xB7 " + AMOUNT_TEXT(W2, N2, D2); }

void DIVF() {
  begin_problem();
  mixed_numbers = false;
  CREATE_SDF();
  record_problem(PROBLEM_TEXT());
  setcolor(kWhite);
  EXERCISE_FONT();
  DRAW_DIVF_SCREEN();
  if (step_by_step_mode)
    DIVF_STEPS();
  else
    FINAL_ANSWER_ONLY();
  end_problem();
}

void DIVMXF() {
  begin_problem();
  mixed_numbers = true;
  OBJ = plat::random(2);
  CREATE_D_MXF();
  record_problem(PROBLEM_TEXT());
  setcolor(kWhite);
  EXERCISE_FONT();
  DRAW_DIVMXF_SCREEN();
  if (step_by_step_mode) {
    DIVMXF_FIRST_STEP();
    DIVMXF_NEXT_STEP();
    OFFER_CROSS_CANCEL();
    PRODUCT_AND_SHARES();
  } else {
    FINAL_ANSWER_ONLY();
  }
  end_problem();
}

DIVIDEF_NUMBERS NUMBERS() { return {W1, N1, D1, N1_IMPROPER, W2, N2, D2, N2_IMPROPER}; }

const SubMenuItem ITEMS[] = {
    {"Dividing Simple Fractions", 130, DIVF, true, false},
    {"Dividing Mixed Numbers", 190, DIVMXF, true, false},
};

}  // namespace

std::vector<int> SHARE_CUTS(int width, double parts) {
  std::vector<int> cuts;
  if (!(parts > 0) || width <= 0) return cuts;
  // Shares narrower than the picture can show are cut in groups of 2, 5,
  // 10, 20, 50 ... shares; the start of the last, partial share is cut too
  // when it stands clear of the group before it.
  const double share = width / parts;
  long group = 1;
  for (int k = 0; share * group < MIN_CUT_GAP; ++k) group = (k % 3 == 1 ? group * 5 / 2 : group * 2);
  long last = 0;
  for (long i = 0; i < parts; i += group) {
    cuts.push_back(static_cast<int>(width * i / parts));
    last = i;
  }
  const long whole = static_cast<long>(parts) == parts ? static_cast<long>(parts) - 1 : static_cast<long>(parts);
  if (group > 1 && whole > last && (whole - last) * share >= MIN_CUT_GAP)
    cuts.push_back(static_cast<int>(width * whole / parts));
  return cuts;
}

DIVIDEF_NUMBERS DIVIDEF_SIMPLE_GENERATE() {
  CREATE_SDF();
  return NUMBERS();
}

DIVIDEF_NUMBERS DIVIDEF_MIXED_GENERATE() {
  CREATE_D_MXF();
  return NUMBERS();
}

void DIVIDEF_STARTUP() { run_submenu_exercise("Dividing Fractions", ITEMS, 2); }

}  // namespace lesson
