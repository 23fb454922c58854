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

// Both entry calls pass this array with a count of 3, because the pointer alone doesn't tell its
// length; change the two together.
const char* const kReducedPrompt[] = {"", " Key in the reduced fraction", "      and click ENTER."};

// The pen at the "=" written beside the fraction whose bar is at pen height
// y, 2 pixels above the bar: where the factor marks belong.
void move_to_factor_place(int x, int y) { move_pen_to_screen_y(x, screen_y(y) - 2); }

// One radius of the pie at (x, y), at `heading` degrees, in colour c.
void draw_pie_spoke(int x, int y, double heading, int c) {
  // The caller's colour is saved here and put back before the rim is drawn, so only the radius
  // itself takes colour c.
  const int old = getcolor();
  setcolor(c);
  move_pen_to(x, y);
  set_heading(heading);
  pen_down();
  move_forward(kPieRadius);
  pen_up();
  set_heading(0);
  setcolor(old);
  // Moving forward left the pen on the rim. It has to return to the centre, because the circle is
  // drawn around the pen.
  move_pen_to(x, y);
  draw_pie_circle(kPieRadius);  // the rim where the radius touched it
}

// ---- the explanations -------------------------------------------------------------

void explain_reduced_fractions() {
  // Each pause that returns false leaves the explanation at once, so end_explanation is reached
  // only when the pupil goes through to the end.
  fraction_at(-180, 75, 3, 4);
  pie_at(150, 75, 3, 4, kMarkColor);
  explain("Parts of things can be cut into a different size and still be the same quantity.");
  if (!pause_both_modes()) return;

  label_at(-130, 68, "=");
  move_to_factor_place(-130, 75);
  mark_multiplication_factor(2);
  fraction_at(-80, 75, 6, 8);
  // The dotted cuts go over the 3/4 pie already standing at this centre, so each quarter is seen
  // to split into two eighths while the filled area stays the same.
  move_pen_to(150, 75);
  draw_dotted_pie_cuts(8, kPieRadius);
  explain("The value of the fraction doesn't change if the numerator and the denominator are treated equally.");
  explain("Here each of the original pieces became 2 pieces.");
  if (!pause_both_modes()) return;
  explain("3 out of 4 pieces became 6 out of 8 pieces.");
  explain_pause();

  fraction_at(-80, -75, 6, 8);
  pie_at(150, -75, 6, 8, kMarkColor);
  explain("If fractions can be scaled up like that, they can also be scaled down.");
  explain("To do that, you need to find a number that will divide evenly into both the numerator and the denominator.");
  if (!pause_both_modes()) return;

  label_at(-30, -82, "=");
  move_to_factor_place(-30, -75);
  mark_division_factor(2);
  explain("It's as if you combined pieces, in this case 2 at a time.");
  if (!pause_both_modes()) return;

  // Every second cut goes: the eighths become quarters.
  for (double heading : {45.0, 135.0, 225.0}) draw_pie_spoke(150, -75, heading, kMarkColor);
  // The six filled eighths cover 270 degrees. The cuts at 45, 135 and 225 lie inside the fill and
  // vanish in its colour, while the one at 315 lies in the empty quarter and needs the background
  // colour.
  draw_pie_spoke(150, -75, 315.0, background_color);
  fraction_at(20, -75, 3, 4);
  end_explanation();
}

// `count` whole pies cut into d from (x, y), 125 apart; the pen at the next
// place.
void whole_pies(int x, int y, long count, long d) {
  // With x = -250 and a count of 3 the pies stand at -250, -125 and 0, and the pen ends at 125. A
  // count of 0 draws nothing and leaves the pen at x.
  for (long i = 0; i < count; ++i) whole_pie_at(x + 125 * static_cast<int>(i), y, d);
  move_pen_to(x + 125 * static_cast<int>(count), y);
}

void explain_improper_fractions() {
  fraction_at(-150, 75, 15, 8);
  whole_pie_at(100, 75, 8);
  pie_at(225, 75, 7, 8, kMarkColor);
  explain("Improper fractions are those in which you have more pieces than are", "necessary to make a whole.");
  explain("For example, here it takes 8 pieces to make a whole and you have 15");
  explain("pieces of that size.");
  if (!pause_both_modes()) return;

  fraction_at(-150, -75, 15, 8);
  label_at(-95, -82, "=");
  label_at(-50, -82, 1);
  fraction_at(-20, -75, 7, 8);
  move_pen_to(100, -75);
  // The whole is drawn here without a piece count, unlike the one in the row above, which is cut
  // into 8: the same quantity, now shown as one undivided whole.
  draw_whole_disc(kPieRadius);
  pie_at(225, -75, 7, 8, kMarkColor);
  explain("By dividing 8 into 15 you find that there is one group of 8,", "i.e., one whole, and 7 pieces left over.");
  explain("It is the same quantity in either case.");
  explain("The whole number plus the fraction is called a mixed number.");
  explain_pause();
  explain("You can convert a mixed number back into an improper fraction",
          "by multiplying the number of wholes x the pieces in a whole,");
  explain("here 1 x 8 = 8, and adding the extra pieces:  8 + 7 = 15");
  if (!pause_both_modes()) return;
  clear_picture();

  fraction_at(-40, 100, 30, 8);
  if (step_by_step_mode) {
    // The question gets no position of its own, so the pen must stand at the fraction's bar before
    // the call.
    move_pen_to(-40, 100);
    ask_for_proper_fraction(30, 8);
  } else {
    label_at(-2, 93, "=");
    label_at(30, 93, 3);
    fraction_at(62, 100, 6, 8);
  }
  // The step-by-step questions can end with exercise_code at 0; the rest of the explanation is
  // then skipped, end_explanation included.
  if (exercise_code == 0) return;

  whole_pies(-250, -90, 3, 8);
  // The 6 pieces left over go at 125, the next free place after three wholes spaced 125 apart from
  // -250.
  pie_at(125, -90, 6, 8, kMarkColor);
  explain("8 divided into 30 goes 3 times, with 6 remaining.");
  explain_pause();
  explain("I.e., out of the 30 pieces, there are 3 groups of 8,");
  explain("which uses 24 of the pieces, plus 6 extra 8ths.");
  explain_pause();
  explain("To check the answer: 3 x 8 = 24, plus 6 equals 30");
  explain_pause();
  label_at(-5, -7, "=");
  label_at(25, -7, 3);
  if (step_by_step_mode) {
    move_pen_to(55, 0);
    draw_fraction_bar(3, 4);
    dialog_window.print_line("Can you reduce the fraction?");
    // The denominator is asked before the numerator. Both parts of 6/8 are divided by 2, so 4 and
    // then 3 are expected.
    ask_number_at("Type in the reduced denominator: ", 55, -23, 4);
    ask_number_at("Type in the reduced numerator: ", 55, 9, 3);
  } else {
    fraction_at(55, 0, 3, 4);
  }
  end_explanation();
}

// ---- the problems -----------------------------------------------------------------

}  // namespace

// Draws a denominator from 2 to 10 and a numerator from 1 to one less, so the fraction is proper
// and never zero, then reduces it before scaling it up.
ReducefProblem make_reducef_problem() {
  const long denom = plat::random(9) + 2;
  ReducefProblem p{};
  p.lowest_denominator = denom;
  p.lowest_numerator = plat::random(static_cast<int>(denom) - 1) + 1;
  // Reducing can lower the denominator, and the limits below test the lowered one: 4/10 becomes
  // 2/5 and gets a factor from 2 to 5, not 2 or 3.
  reduce_to_lowest_terms(p.lowest_numerator, p.lowest_denominator);
  p.scale_factor = plat::random(8) + 2;
  if (p.lowest_denominator > 4) p.scale_factor = plat::random(4) + 2;
  // The order of these tests matters, since a denominator above 6 passes both and the last draw
  // must win. Factors run from 2 to 9 up to denominator 4, to 5 for 5 and 6, and to 3 above that,
  // which keeps the scaled denominator at 36 or less. Each test that passes takes another number
  // from the shared generator.
  if (p.lowest_denominator > 6) p.scale_factor = plat::random(2) + 2;
  p.scaled_numerator = p.lowest_numerator * p.scale_factor;
  p.scaled_denominator = p.lowest_denominator * p.scale_factor;
  return p;
}

namespace {

// The problem is written twice: the upper copy stays beside its pie, the lower one is worked on,
// and the pie of the reduced fraction joins it at the end for comparison.
void reducing_fractions() {
  begin_problem();
  const ReducefProblem p = make_reducef_problem();
  const Fraction f_ans(0, p.lowest_numerator, p.lowest_denominator);
  record_problem(fraction_text(p.scaled_numerator, p.scaled_denominator));
  fraction_at(-150, 75, p.scaled_numerator, p.scaled_denominator);
  pie_at(120, 75, p.scaled_numerator, p.scaled_denominator, kMarkColor);
  fraction_at(-150, -75, p.scaled_numerator, p.scaled_denominator);
  wait_seconds(0.5f);
  if (step_by_step_mode) {
    move_pen_to(-150, -75);
    ask_for_reduced_fraction(p.scaled_numerator, p.scaled_denominator);
  } else {
    // The entry, the factor mark and the written answer are all placed from this x, which is -95
    // for a one-digit denominator and -101 for a longer one.
    const int x_equals = -150 + (p.scaled_denominator > 9 ? 49 : 55);
    label_at(x_equals, -82, "=");
    fraction_entry_with_prompt(kReducedPrompt, 3, x_equals + 47, -20, f_ans);
    // The solution is written only while exercise_code is not 0; the reduced pie further down
    // depends on the same test.
    if (exercise_code != 0) {
      move_to_factor_place(x_equals, -75);
      mark_division_factor(p.scale_factor);
      move_pen_to(x_equals + 55, -75);
      write_fraction(f_ans);
    }
  }
  if (exercise_code != 0) {
    pie_at(120, -75, p.lowest_numerator, p.lowest_denominator, kMarkColor);
    wait_seconds(0.5f);
  }
  if (step_by_step_mode) {
    dialog_window.print_line(int_text(p.lowest_numerator) + " piece(s) out of " + int_text(p.lowest_denominator) + " is the same as " +
           int_text(p.scaled_numerator) + " pieces out of " + int_text(p.scaled_denominator) + ".");
    dialog_window.print_line("It's as if you combined the pieces " + int_text(p.scale_factor) + " at a time.");
    wait_to_go_on();
  }
  end_problem();
}

}  // namespace

// Builds the fraction backwards from its answer. N stays below d, so w is exactly the quotient and
// N the remainder: w = 3, d = 8 and N = 6 give 30/8. N may be 0, and N/d may still be reducible.
ImproperProblem make_improper_problem() {
  ImproperProblem p{};
  p.d = plat::random(29) + 2;
  p.N = plat::random(static_cast<int>(p.d));
  p.w = plat::random(4) + 1;
  p.improper_numerator = p.w * p.d + p.N;
  return p;
}

namespace {

// W and n/d as a mixed number, the whole at (x, y - 7), the fraction 32 to
// its right (44 with a two-digit denominator).
void mixed_at(int x, int y, long w, long n, long d) {
  label_at(x, y - 7, w);
  // With nothing left over the whole number stands alone.
  if (n > 0) fraction_at(x + (d > 9 ? 44 : 32), y, n, d);
}

void improper_and_reduced() {
  begin_problem();
  const ImproperProblem p = make_improper_problem();
  const long g = greatest_common_factor(p.N, p.d);
  const long n_low = p.N / g, d_low = p.d / g;
  // For 30/8, with w = 3 and N = 6, the common factor 2 gives 3 3/4. When N is 0 the answer is
  // built as the whole with 0/1, without using the reduced parts.
  const Fraction f_ans = p.N > 0 ? Fraction(p.w, n_low, d_low) : Fraction(p.w, 0, 1);
  record_problem(fraction_text(p.improper_numerator, p.d));
  fraction_at(-40, 100, p.improper_numerator, p.d);
  if (step_by_step_mode) {
    move_pen_to(-40, 100);
    ask_for_proper_fraction(p.improper_numerator, p.d);
  } else {
    label_at(10, 93, "=");
    fraction_entry_with_prompt(kReducedPrompt, 3, 75, 150, f_ans);
    if (exercise_code != 0) {
      mixed_at(55, 100, p.w, p.N, p.d);
      // The reduced form gets a second line only if reducing changed the denominator; otherwise
      // the line above is already the final answer.
      if (d_low != p.d) mixed_at(55, 7, p.w, n_low, d_low);
    }
  }
  // The pen's place is kept before the pies move it, because the reducing step below is laid out
  // from where the conversion left the pen.
  const int x_mark = pen_picture_x(), y_mark = pen_picture_y();
  if (exercise_code != 0) {
    whole_pies(-250, -95, p.w, p.d);
    // This pie has no coordinates of its own: it relies on whole_pies having left the pen at the
    // next free place, so nothing may move the pen in between.
    if (p.N > 0) draw_fraction_pie(p.N, p.d, kMarkColor, kPieRadius);
  }
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.print_line(int_text(p.d) + " divided into " + int_text(p.improper_numerator) + " goes " + int_text(p.w) + " times, with " +
           int_text(p.N) + " remaining.");
    dialog_window.print_line("I.e., you have " + int_text(p.w) + " group(s) of " + int_text(p.d) + " plus " + int_text(p.N) +
           " other piece(s) of that size.");
    wait_to_go_on();
    // Without leftover pieces there is no fraction to reduce, so the last question is skipped.
    if (p.N > 0) {
      fraction_at(x_mark, y_mark - 95, p.N, p.d);
      move_pen_to(x_mark, y_mark - 95);
      ask_for_reduced_fraction(p.N, p.d);
    }
  }
  end_problem();
}

const SubMenuItem kItems[] = {
    {"An Explanation of Reduced Fractions", 90, explain_reduced_fractions, true, true},
    {"Reducing Fractions", 130, reducing_fractions, true, false},
    {"An Explanation of Improper Fractions", 170, explain_improper_fractions, true, true},
    {"Improper and Reduced Fractions", 210, improper_and_reduced, true, false},
};

}  // namespace

// The 4 must match the number of entries in kItems; adding or removing an item means changing it
// too.
void reducef_startup() { run_submenu_exercise("Reducing Fractions", kItems, 4); }

}  // namespace lesson
