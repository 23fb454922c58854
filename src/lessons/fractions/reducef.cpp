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
void AT_FACTOR_PLACE(int x, int y) { move_pen_to_screen_y(x, screen_y(y) - 2); }

// One radius of the pie at (x, y), at `heading` degrees, in colour c.
void SPOKE_IN(int x, int y, double heading, int c) {
  const int old = getcolor();
  setcolor(c);
  move_pen_to(x, y);
  set_heading(heading);
  pen_down();
  move_forward(PIE_RADIUS);
  pen_up();
  set_heading(0);
  setcolor(old);
  move_pen_to(x, y);
  draw_pie_circle(PIE_RADIUS);  // the rim where the radius touched it
}

// ---- the explanations -------------------------------------------------------------

void RF1() {
  FRACTION_AT(-180, 75, 3, 4);
  PIE_AT(150, 75, 3, 4, MARK_COLOR);
  EXPLAIN("Parts of things can be cut into a different size and still be the same quantity.");
  if (!PAUSE_BOTH()) return;

  label_at(-130, 68, "=");
  AT_FACTOR_PLACE(-130, 75);
  mark_multiplication_factor(2);
  FRACTION_AT(-80, 75, 6, 8);
  move_pen_to(150, 75);
  draw_dotted_pie_cuts(8, PIE_RADIUS);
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

  label_at(-30, -82, "=");
  AT_FACTOR_PLACE(-30, -75);
  mark_division_factor(2);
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
  move_pen_to(x + 125 * static_cast<int>(count), y);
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
  label_at(-95, -82, "=");
  label_at(-50, -82, 1);
  FRACTION_AT(-20, -75, 7, 8);
  move_pen_to(100, -75);
  draw_whole_disc(PIE_RADIUS);
  PIE_AT(225, -75, 7, 8, MARK_COLOR);
  EXPLAIN("By dividing 8 into 15 you find that there is one group of 8,", "i.e., one whole, and 7 pieces left over.");
  EXPLAIN("It is the same quantity in either case.");
  EXPLAIN("The whole number plus the fraction is called a mixed number.");
  EXPLAIN_PAUSE();
  EXPLAIN("You can convert a mixed number back into an improper fraction",
          "by multiplying the number of wholes x the pieces in a whole,");
  EXPLAIN("here 1 x 8 = 8, and adding the extra pieces:  8 + 7 = 15");
  if (!PAUSE_BOTH()) return;
  clear_picture();

  FRACTION_AT(-40, 100, 30, 8);
  if (step_by_step_mode) {
    move_pen_to(-40, 100);
    ask_for_proper_fraction(30, 8);
  } else {
    label_at(-2, 93, "=");
    label_at(30, 93, 3);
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
  label_at(-5, -7, "=");
  label_at(25, -7, 3);
  if (step_by_step_mode) {
    move_pen_to(55, 0);
    draw_fraction_bar(3, 4);
    dialog_window.print_line("Can you reduce the fraction?");
    ask_number_at("Type in the reduced denominator: ", 55, -23, 4);
    ask_number_at("Type in the reduced numerator: ", 55, 9, 3);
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
  reduce_to_lowest_terms(p.N_LOWEST, p.D_LOWEST);
  p.SCALE = plat::random(8) + 2;
  if (p.D_LOWEST > 4) p.SCALE = plat::random(4) + 2;
  if (p.D_LOWEST > 6) p.SCALE = plat::random(2) + 2;
  p.N_NEW = p.N_LOWEST * p.SCALE;
  p.D_NEW = p.D_LOWEST * p.SCALE;
  return p;
}

void RF2() {
  begin_problem();
  const REDUCEF_PROBLEM p = CREATE_REDUCED_F();
  const Fraction f_ans(0, p.N_LOWEST, p.D_LOWEST);
  record_problem(FRACTION_TEXT(p.N_NEW, p.D_NEW));
  FRACTION_AT(-150, 75, p.N_NEW, p.D_NEW);
  PIE_AT(120, 75, p.N_NEW, p.D_NEW, MARK_COLOR);
  FRACTION_AT(-150, -75, p.N_NEW, p.D_NEW);
  wait_seconds(0.5f);
  if (step_by_step_mode) {
    move_pen_to(-150, -75);
    ask_for_reduced_fraction(p.N_NEW, p.D_NEW);
  } else {
    const int x_equals = -150 + (p.D_NEW > 9 ? 49 : 55);
    label_at(x_equals, -82, "=");
    FRACTION_ENTRY_IN_CW2(REDUCED_PROMPT, 3, x_equals + 47, -20, f_ans);
    if (exercise_code != 0) {
      AT_FACTOR_PLACE(x_equals, -75);
      mark_division_factor(p.SCALE);
      move_pen_to(x_equals + 55, -75);
      write_fraction(f_ans);
    }
  }
  if (exercise_code != 0) {
    PIE_AT(120, -75, p.N_LOWEST, p.D_LOWEST, MARK_COLOR);
    wait_seconds(0.5f);
  }
  if (step_by_step_mode) {
    dialog_window.print_line(int_text(p.N_LOWEST) + " piece(s) out of " + int_text(p.D_LOWEST) + " is the same as " +
           int_text(p.N_NEW) + " pieces out of " + int_text(p.D_NEW) + ".");
    dialog_window.print_line("It's as if you combined the pieces " + int_text(p.SCALE) + " at a time.");
    wait_to_go_on();
  }
  end_problem();
}

IMPROPER_PROBLEM CREATE_IMPROPER_F() {
  IMPROPER_PROBLEM p{};
  p.d = plat::random(29) + 2;
  p.N = plat::random(static_cast<int>(p.d));
  p.w = plat::random(4) + 1;
  p.NI = p.w * p.d + p.N;
  return p;
}

// W and n/d as a mixed number, the whole at (x, y - 7), the fraction 32 to
// its right (44 with a two-digit denominator).
void MIXED_AT(int x, int y, long w, long n, long d) {
  label_at(x, y - 7, w);
  if (n > 0) FRACTION_AT(x + (d > 9 ? 44 : 32), y, n, d);
}

void IF2() {
  begin_problem();
  const IMPROPER_PROBLEM p = CREATE_IMPROPER_F();
  const long g = greatest_common_factor(p.N, p.d);
  const long n_low = p.N / g, d_low = p.d / g;
  const Fraction f_ans = p.N > 0 ? Fraction(p.w, n_low, d_low) : Fraction(p.w, 0, 1);
  record_problem(FRACTION_TEXT(p.NI, p.d));
  FRACTION_AT(-40, 100, p.NI, p.d);
  if (step_by_step_mode) {
    move_pen_to(-40, 100);
    ask_for_proper_fraction(p.NI, p.d);
  } else {
    label_at(10, 93, "=");
    FRACTION_ENTRY_IN_CW2(REDUCED_PROMPT, 3, 75, 150, f_ans);
    if (exercise_code != 0) {
      MIXED_AT(55, 100, p.w, p.N, p.d);
      if (d_low != p.d) MIXED_AT(55, 7, p.w, n_low, d_low);
    }
  }
  const int x_mark = pen_picture_x(), y_mark = pen_picture_y();
  if (exercise_code != 0) {
    WHOLE_PIES(-250, -95, p.w, p.d);
    if (p.N > 0) draw_fraction_pie(p.N, p.d, MARK_COLOR, PIE_RADIUS);
  }
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.print_line(int_text(p.d) + " divided into " + int_text(p.NI) + " goes " + int_text(p.w) + " times, with " +
           int_text(p.N) + " remaining.");
    dialog_window.print_line("I.e., you have " + int_text(p.w) + " group(s) of " + int_text(p.d) + " plus " + int_text(p.N) +
           " other piece(s) of that size.");
    wait_to_go_on();
    if (p.N > 0) {
      FRACTION_AT(x_mark, y_mark - 95, p.N, p.d);
      move_pen_to(x_mark, y_mark - 95);
      ask_for_reduced_fraction(p.N, p.d);
    }
  }
  end_problem();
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

void REDUCEF_STARTUP() { run_submenu_exercise("Reducing Fractions", ITEMS, 4); }

}  // namespace lesson
