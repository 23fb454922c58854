// Reducing Fractions: a sub-menu of four items.  The explanation of reduced
// fractions scales 3/4 up to 6/8 on a pie and back down by combining the
// pieces two at a time; "Reducing" asks for a scaled fraction in lowest
// terms; the explanation of improper fractions turns 15/8 and 30/8 into
// mixed numbers with whole pies; "Improper and Reduced" asks for a random
// improper fraction as a reduced mixed number (a whole number alone when
// nothing is left over).  Final Answer Only wants the answer exactly in
// that form and counts it.
#include "lessons/fractions/reducef.h"

#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/fractions/fraction_lesson.h"
#include "lessons/lessons.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/menu.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace {

const char* const REDUCED_PROMPT[] = {"", " Key in the reduced fraction", "      and click ENTER."};

// The pen at the "=" written beside the fraction whose bar is at pen height
// y, 2 pixels above the bar: where the factor marks belong.
void AT_FACTOR_PLACE(int x, int y) { SETPOS_EGA(x, WINY(y) - 2); }

// One radius of the pie at (x, y), at `heading` degrees, in colour c.
void SPOKE_IN(int x, int y, double heading, int c) {
  const int old = getcolor();
  setcolor(c);
  setpos(x, y);
  seth(heading);
  pd();
  fd(PIE_RADIUS);
  pu();
  seth(0);
  setcolor(old);
  setpos(x, y);
  DRAW_CIRCLE(PIE_RADIUS);  // the rim where the radius touched it
}

// ---- the explanations -------------------------------------------------------------

void RF1() {
  FRACTION_AT(-180, 75, 3, 4);
  PIE_AT(150, 75, 3, 4, MARK_COLOR);
  EXPLAIN("Parts of things can be cut into a different size and still be the same quantity.");
  if (!PAUSE_BOTH()) return;

  LABEL_AT(-130, 68, "=");
  AT_FACTOR_PLACE(-130, 75);
  MULT_FACTOR(2);
  FRACTION_AT(-80, 75, 6, 8);
  setpos(150, 75);
  DRAW_BROKEN_PIECES(8, PIE_RADIUS);
  EXPLAIN("The value of the fraction doesn't change if the numerator and the denominator are treated equally.");
  EXPLAIN("Here each of the original pieces became 2 pieces.");
  if (!PAUSE_BOTH()) return;
  EXPLAIN("3 out of 4 pieces became 6 out of 8 pieces.");
  EXPLAIN_PAUSE();

  FRACTION_AT(-80, -75, 6, 8);
  PIE_AT(150, -75, 6, 8, MARK_COLOR);
  EXPLAIN("If fractions can be scaled up like that, they can also be scaled down.");
  EXPLAIN("To do that, you need to find a number that will divide evenly into both the numerator and the denominator.");
  if (!PAUSE_BOTH()) return;

  LABEL_AT(-30, -82, "=");
  AT_FACTOR_PLACE(-30, -75);
  DIV_FACTOR(2);
  EXPLAIN("It's as if you combined pieces, in this case 2 at a time.");
  if (!PAUSE_BOTH()) return;

  // Every second cut goes: the eighths become quarters.
  for (double heading : {45.0, 135.0, 225.0}) SPOKE_IN(150, -75, heading, MARK_COLOR);
  SPOKE_IN(150, -75, 315.0, background_color);
  FRACTION_AT(20, -75, 3, 4);
  END_EXPLANATION();
}

// `count` whole pies cut into d from (x, y), 125 apart; the pen at the next
// place.
void WHOLE_PIES(int x, int y, long count, long d) {
  for (long i = 0; i < count; ++i) WHOLE_PIE_AT(x + 125 * static_cast<int>(i), y, d);
  setpos(x + 125 * static_cast<int>(count), y);
}

void IF1() {
  FRACTION_AT(-150, 75, 15, 8);
  WHOLE_PIE_AT(100, 75, 8);
  PIE_AT(225, 75, 7, 8, MARK_COLOR);
  EXPLAIN("Improper fractions are those in which you have more pieces than are", "necessary to make a whole.");
  EXPLAIN("For example, here it takes 8 pieces to make a whole and you have 15");
  EXPLAIN("pieces of that size.");
  if (!PAUSE_BOTH()) return;

  FRACTION_AT(-150, -75, 15, 8);
  LABEL_AT(-95, -82, "=");
  LABEL_AT(-50, -82, 1);
  FRACTION_AT(-20, -75, 7, 8);
  setpos(100, -75);
  DRAW_WHOLE(PIE_RADIUS);
  PIE_AT(225, -75, 7, 8, MARK_COLOR);
  EXPLAIN("By dividing 8 into 15 you find that there is one group of 8,", "i.e., one whole, and 7 pieces left over.");
  EXPLAIN("It is the same quantity in either case.");
  EXPLAIN("The whole number plus the fraction is called a mixed number.");
  EXPLAIN_PAUSE();
  EXPLAIN("You can convert a mixed number back into an improper fraction",
          "by multiplying the number of wholes x the pieces in a whole,");
  EXPLAIN("here 1 x 8 = 8, and adding the extra pieces:  8 + 7 = 15");
  if (!PAUSE_BOTH()) return;
  cs();

  FRACTION_AT(-40, 100, 30, 8);
  if (step_by_step_mode) {
    setpos(-40, 100);
    ASK_FOR_PROPER_FRACTION(30, 8);
  } else {
    LABEL_AT(-2, 93, "=");
    LABEL_AT(30, 93, 3);
    FRACTION_AT(62, 100, 6, 8);
  }
  if (exercise_code == 0) return;

  WHOLE_PIES(-250, -90, 3, 8);
  PIE_AT(125, -90, 6, 8, MARK_COLOR);
  EXPLAIN("8 divided into 30 goes 3 times, with 6 remaining.");
  EXPLAIN_PAUSE();
  EXPLAIN("I.e., out of the 30 pieces, there are 3 groups of 8,");
  EXPLAIN("which uses 24 of the pieces, plus 6 extra 8ths.");
  EXPLAIN_PAUSE();
  EXPLAIN("To check the answer: 3 x 8 = 24, plus 6 equals 30");
  EXPLAIN_PAUSE();
  LABEL_AT(-5, -7, "=");
  LABEL_AT(25, -7, 3);
  if (step_by_step_mode) {
    setpos(55, 0);
    F_LINE(3, 4);
    dialog_window.print_line("Can you reduce the fraction?");
    ASK_NUMBER_AT("Type in the reduced denominator: ", 55, -23, 4);
    ASK_NUMBER_AT("Type in the reduced numerator: ", 55, 9, 3);
  } else {
    FRACTION_AT(55, 0, 3, 4);
  }
  END_EXPLANATION();
}

// ---- the problems -----------------------------------------------------------------

REDUCEF_PROBLEM CREATE_REDUCED_F() {
  const long denom = plat::random(9) + 2;
  REDUCEF_PROBLEM p{};
  p.D_LOWEST = denom;
  p.N_LOWEST = plat::random(static_cast<int>(denom) - 1) + 1;
  REDUCE(p.N_LOWEST, p.D_LOWEST);
  p.SCALE = plat::random(8) + 2;
  if (p.D_LOWEST > 4) p.SCALE = plat::random(4) + 2;
  if (p.D_LOWEST > 6) p.SCALE = plat::random(2) + 2;
  p.N_NEW = p.N_LOWEST * p.SCALE;
  p.D_NEW = p.D_LOWEST * p.SCALE;
  return p;
}

void RF2() {
  BEGIN_PROBLEM();
  const REDUCEF_PROBLEM p = CREATE_REDUCED_F();
  const Fraction f_ans(0, p.N_LOWEST, p.D_LOWEST);
  PROBLEM_LINE(FRACTION_TEXT(p.N_NEW, p.D_NEW));
  FRACTION_AT(-150, 75, p.N_NEW, p.D_NEW);
  PIE_AT(120, 75, p.N_NEW, p.D_NEW, MARK_COLOR);
  FRACTION_AT(-150, -75, p.N_NEW, p.D_NEW);
  wait_seconds(0.5f);
  if (step_by_step_mode) {
    setpos(-150, -75);
    ASK_FOR_REDUCED_FRACTION(p.N_NEW, p.D_NEW);
  } else {
    const int x_equals = -150 + (p.D_NEW > 9 ? 49 : 55);
    LABEL_AT(x_equals, -82, "=");
    FRACTION_ENTRY_IN_CW2(REDUCED_PROMPT, 3, x_equals + 47, -20, f_ans);
    if (exercise_code != 0) {
      AT_FACTOR_PLACE(x_equals, -75);
      DIV_FACTOR(p.SCALE);
      setpos(x_equals + 55, -75);
      WRITE_F(f_ans);
    }
  }
  if (exercise_code != 0) {
    PIE_AT(120, -75, p.N_LOWEST, p.D_LOWEST, MARK_COLOR);
    wait_seconds(0.5f);
  }
  if (step_by_step_mode) {
    dialog_window.print_line(INT_TEXT(p.N_LOWEST) + " piece(s) out of " + INT_TEXT(p.D_LOWEST) + " is the same as " +
           INT_TEXT(p.N_NEW) + " pieces out of " + INT_TEXT(p.D_NEW) + ".");
    dialog_window.print_line("It's as if you combined the pieces " + INT_TEXT(p.SCALE) + " at a time.");
    PRESS_K();
  }
  END_PROBLEM();
}

IMPROPER_PROBLEM CREATE_IMPROPER_F() {
  IMPROPER_PROBLEM p{};
  p.D = plat::random(29) + 2;
  p.N = plat::random(static_cast<int>(p.D));
  p.W = plat::random(4) + 1;
  p.NI = p.W * p.D + p.N;
  return p;
}

// W and n/d as a mixed number, the whole at (x, y - 7), the fraction 32 to
// its right (44 with a two-digit denominator).
void MIXED_AT(int x, int y, long w, long n, long d) {
  LABEL_AT(x, y - 7, w);
  if (n > 0) FRACTION_AT(x + (d > 9 ? 44 : 32), y, n, d);
}

void IF2() {
  BEGIN_PROBLEM();
  const IMPROPER_PROBLEM p = CREATE_IMPROPER_F();
  const long g = GET_GCF(p.N, p.D);
  const long n_low = p.N / g, d_low = p.D / g;
  const Fraction f_ans = p.N > 0 ? Fraction(p.W, n_low, d_low) : Fraction(p.W, 0, 1);
  PROBLEM_LINE(FRACTION_TEXT(p.NI, p.D));
  FRACTION_AT(-40, 100, p.NI, p.D);
  if (step_by_step_mode) {
    setpos(-40, 100);
    ASK_FOR_PROPER_FRACTION(p.NI, p.D);
  } else {
    LABEL_AT(10, 93, "=");
    FRACTION_ENTRY_IN_CW2(REDUCED_PROMPT, 3, 75, 150, f_ans);
    if (exercise_code != 0) {
      MIXED_AT(55, 100, p.W, p.N, p.D);
      if (d_low != p.D) MIXED_AT(55, 7, p.W, n_low, d_low);
    }
  }
  const int x_mark = xcor(), y_mark = ycor();
  if (exercise_code != 0) {
    WHOLE_PIES(-250, -95, p.W, p.D);
    if (p.N > 0) ILLUSTRATE_FRACTION(p.N, p.D, MARK_COLOR, PIE_RADIUS);
  }
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.print_line(INT_TEXT(p.D) + " divided into " + INT_TEXT(p.NI) + " goes " + INT_TEXT(p.W) + " times, with " +
           INT_TEXT(p.N) + " remaining.");
    dialog_window.print_line("I.e., you have " + INT_TEXT(p.W) + " group(s) of " + INT_TEXT(p.D) + " plus " + INT_TEXT(p.N) +
           " other piece(s) of that size.");
    PRESS_K();
    if (p.N > 0) {
      FRACTION_AT(x_mark, y_mark - 95, p.N, p.D);
      setpos(x_mark, y_mark - 95);
      ASK_FOR_REDUCED_FRACTION(p.N, p.D);
    }
  }
  END_PROBLEM();
}

const SubMenuItem ITEMS[] = {
    {"An Explanation of Reduced Fractions", 90, RF1, true, true},
    {"Reducing Fractions", 130, RF2, true, false},
    {"An Explanation of Improper Fractions", 170, IF1, true, true},
    {"Improper and Reduced Fractions", 210, IF2, true, false},
};

}  // namespace

REDUCEF_PROBLEM REDUCEF_GENERATE() { return CREATE_REDUCED_F(); }

IMPROPER_PROBLEM IMPROPER_GENERATE() { return CREATE_IMPROPER_F(); }

void REDUCEF_STARTUP() { RUN_SUBMENU_EXERCISE("Reducing Fractions", ITEMS, 4); }

}  // namespace lesson
