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

// The working of one problem: the fractions multiplied once the divisor is
// inverted (then perhaps cross-cancelled), the product, and the quotient as
// a real number, the number of shares.
struct QuotientWork {
  // Both factors and the answer start as 0/1, so the denominators are never zero before the steps
  // fill them in. Step by Step fills the factors first and takes the product from them; Final
  // Answer Only sets the product first and the factors when the working is drawn.
  long new_numerator1 = 0, new_denominator1 = 1, new_numerator2 = 0, new_denominator2 = 1;
  long answer_numerator = 0, answer_denominator = 1;
  double share_count = 0;
};

// Numbers end at the pen point, so a second digit grows to the left. Helpers here that change the
// font come back to this one, and the screen functions count on that.
void exercise_font() { set_font_right(3, 4, 5, 3, 5); }
void set_small_font() { set_font_left(1, 5, 8, 4, 8); }

}  // namespace

// The simple item draws its two proper fractions as the multiplication's does.
DividefProblem make_dividef_simple_problem() { return {make_multf_simple_problem(), false, 0}; }

DividefProblem make_dividef_mixed_problem() {
  DividefProblem p{};
  p.mixed_numbers = true;
  // The story is drawn once, outside the loop, so a redraw changes the numbers but not the
  // setting.
  p.story = plat::random(2);
  do {
    const int mix_draw1 = plat::random(10), mix_draw2 = plat::random(10), swap_draw = plat::random(10);
    p.whole1 = plat::random(10);
    p.whole2 = plat::random(10);
    // Two whole parts of 0 would leave no mixed number, so the divisor then gets 2 to 9. This
    // stands before the swap, which can still move the new whole to the dividend: 0 and 5 with a
    // swap_draw of 3 become 5 and 0.
    if (p.whole1 == 0 && p.whole2 == 0) p.whole2 = plat::random(8) + 2;
    // When the divisor has the larger whole part, four draws in ten exchange the two. Quotients
    // below 1 thus still occur, but less often.
    if (p.whole2 > p.whole1 && swap_draw < 4) std::swap(p.whole1, p.whole2);
    // The parts are made after the swap because the loop's test reads the improper numerators: 15
    // and 20 give 300 and are kept, 17 and 18 give 306 and are drawn again.
    create_fraction_parts(p, mix_draw1, mix_draw2);
  } while (p.improper_numerator1 * p.improper_numerator2 > 300);
  return p;
}

namespace {

std::string amount_text(long w, long n, long d) { return fraction_to_text(Fraction(w, n, d)); }

// ---- the screens -------------------------------------------------------------------------

void small_label(int x, int y, const std::string& text, int color) {
  // The small font lasts for this one label; callers can go straight on with fractions in the
  // exercise font.
  set_small_font();
  label_at(x, y, text, color);
  exercise_font();
}

void draw_frame(int x, int y, int h, int w, int color) {
  setcolor(color);
  // The pen marks the lower left corner, and the height comes before the width, as in draw_box.
  // The colour is left at white, not at what it was before.
  move_pen_to(x, y);
  draw_box(h, w);
  setcolor(kWhite);
}

void draw_total_square() {
  // This corner and the side of 134 must agree with cut_square_into_shares, which later draws its
  // cuts over the same square.
  move_pen_to(125, 0);
  draw_filled_box(134, 134, kMarkColor);
}

void draw_simple_division_screen(const DividefProblem& p) {
  static const char* const kTotalAmountWords[] = {"total", "amount", "to be", "shared"};
  for (int i = 0; i < 4; ++i) small_label(-305, 135 - 20 * i, kTotalAmountWords[i], kMarkColor);
  small_label(-135, 153, "amt per person", kYellow);
  // The whole part is passed as 0 because this item has only proper fractions. Magenta ties the
  // dividend to the square of the total, and yellow marks the divisor.
  small_label(132, 153, amount_text(0, p.n1, p.denominator1) + " lb Total", kWhite);
  fraction_at(-180, 100, p.n1, p.denominator1);
  draw_frame(-220, 68, 66, 58, kMarkColor);
  draw_total_square();
  move_pen_to(-113, 93);
  draw_division_sign();
  fraction_at(-50, 100, p.n2, p.denominator2);
  draw_frame(-90, 68, 66, 58, kYellow);
  label_at(0, 93, "=");
}

void draw_mixed_division_screen(const DividefProblem& p) {
  const bool cloth = p.story == 1;
  small_label(-300, 153, cloth ? "total sq. yds." : "total amount", kMarkColor);
  small_label(cloth ? -137 : -145, 153, cloth ? "amt per shirt" : "amt per person", kYellow);
  small_label(cloth ? 120 : 118, 153, amount_text(p.whole1, p.n1, p.denominator1) + (cloth ? "  sq. yds." : " lbs Total"), kWhite);
  // A whole part of 0 and a fraction with numerator 0 are left out, so a term shows only the parts
  // it has. The frame keeps its size either way.
  if (p.whole1 != 0) label_at(-210, 93, p.whole1);
  if (p.n1 != 0) fraction_at(-180, 100, p.n1, p.denominator1);
  draw_frame(-240, 68, 66, 75, kMarkColor);
  draw_total_square();
  move_pen_to(-125, 93);
  draw_division_sign();
  if (p.whole2 != 0) label_at(-80, 93, p.whole2);
  if (p.n2 != 0) fraction_at(-50, 100, p.n2, p.denominator2);
  draw_frame(-110, 68, 66, 75, kYellow);
  label_at(0, 93, "=");
}

// ---- the complex fraction and its inversion ----------------------------------------------

void draw_complex_fraction_bar() {
  move_pen_to(-245, -55);
  draw_line_by(110, 0);
}

void draw_complex_fraction(const DividefProblem& p) {
  // The improper numerators let one drawing serve both items. The two fractions stand 110 apart
  // with the long bar halfway between them, and the inversion places its factors and slashes by
  // these same coordinates.
  fraction_at(-180, 0, p.improper_numerator1, p.denominator1);
  draw_complex_fraction_bar();
  fraction_at(-180, -110, p.improper_numerator2, p.denominator2);
}

// Top and bottom multiplied by the divisor's inverse: the working's two
// fractions are the dividend and the inverse.
void multiply_by_inverse(const DividefProblem& p, QuotientWork& work) {
  // For 3/4 divided by 2/5 the working becomes 3/4 and 5/2. The inverse is drawn beside the top
  // and the bottom alike, which leaves the value of the complex fraction unchanged. The slashes,
  // the cross-cancelling and the product read these fields, so this step has to come first.
  work.new_numerator1 = p.improper_numerator1;
  work.new_denominator1 = p.denominator1;
  work.new_numerator2 = p.denominator2;
  work.new_denominator2 = p.improper_numerator2;
  setcolor(kLightGreen);
  label_at(-116, -6, "x");
  fraction_at(-50, 0, work.new_numerator2, work.new_denominator2);
  label_at(-116, -116, "x");
  fraction_at(-50, -110, work.new_numerator2, work.new_denominator2);
  setcolor(kWhite);
  wait_seconds(0.5f);
}

void explain_inverse() {
  if (!step_by_step_mode) return;
  dialog_window.type_text("By multiplying top and bottom by the inverse of the divisor, you convert the bottom to");
  dialog_window.print_line(" 1/1  x  1/1  or  1.");
  wait_to_go_on();
}

// A thick slash, 24 x 24, centred on the pen.
void draw_thick_slash(int colour) {
  // Colour and line style are saved and put back, or later bars and frames would come out thick.
  // Relative moves count y downward, so the stroke runs from lower left to upper right, and the
  // last move returns the pen to the centre.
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
void slash_to_one(int x, int y, int c, int one_dx, int colour) {
  // x is the right end of the number, so c shifts the slash back to its middle.
  move_pen_to(x - c, y);
  draw_thick_slash(colour);
  set_small_font();
  setcolor(colour);
  label_at(x + one_dx, y - 7, "1");
  setcolor(kWhite);
  exercise_font();
}

// The bottom row shaded with light-green dots inside a light-green frame.
void shade_bottom(const QuotientWork& work) {
  hide_cursor();
  setcolor(kLightGreen);
  for (int row = 0; row < 18; ++row)
    for (int col = 0; col < 46; ++col) {
      // Dots lie 4 apart, with odd rows moved by 2 to stagger them. The last ones reach 182 across
      // and 68 up, so they stay inside the 186 by 72 frame drawn next.
      move_pen_to(-222 + 4 * col + (row % 2 ? 2 : 0), -145 + 4 * row);
      putpixel(getx(), gety(), kLightGreen);
    }
  move_pen_to(-222, -145);
  draw_box(72, 186);
  show_cursor();
  set_font_left(1, 1, 1, 3, 4);
  label_at(work.new_denominator2 > 9 ? -255 : -250, -118, "1");
  setcolor(kWhite);
  exercise_font();
}

void convert_bottom_to_one(const QuotientWork& work) {
  // One shift, chosen by the divisor's numerator, serves all four slashes: 12 for one digit, 18
  // for two. The ones of the right-hand fraction stand to its left and move 9 further out when
  // either of its numbers has two digits.
  const int c = work.new_denominator2 > 9 ? 18 : 12;
  const int left = -45 - ((work.new_numerator2 > 9 || work.new_denominator2 > 9) ? 9 : 0);
  // Equal numbers stand diagonally: for 2/5 x 5/2 the magenta pair strikes the two 2s, and the
  // yellow pair below strikes the two 5s. The pauses between the pairs take effect in Step by Step
  // only.
  slash_to_one(-180, -93, c, 20, kMarkColor);
  slash_to_one(-50, -126, c, left, kMarkColor);
  explain_pause();
  slash_to_one(-180, -126, c, 20, kYellow);
  slash_to_one(-50, -93, c, left, kYellow);
  explain_pause();
  shade_bottom(work);
}

void comment_on_multiplication() {
  if (step_by_step_mode) {
    dialog_window.print_line("You have converted division by a fraction into multiplication by its inverse, which you know how to do.");
    wait_to_go_on();
  }
  // The "=" is drawn in both modes, since the working of Final Answer Only comes through here too;
  // only the sentence above belongs to Step by Step.
  label_at(0, -7, "=");
}

// Steps of the inversion after the complex fraction stands.
void invert_and_convert(const DividefProblem& p, QuotientWork& work) {
  // The order is fixed: the first call fills the factors that the slashes and the shading measure.
  // Both modes use this sequence, and the explanations inside fall silent in Final Answer Only.
  multiply_by_inverse(p, work);
  explain_inverse();
  convert_bottom_to_one(work);
  comment_on_multiplication();
}

// ---- the shares --------------------------------------------------------------------------

void cut_box_into_shares(int height, int width, double parts) {
  // The pen's place is kept because each cut moves it; the offsets count from there, and the pen
  // goes back at the end. A negative y step draws upward, from the square's lower edge to its top.
  const int x0 = pen_picture_x(), y0 = pen_picture_y();
  hide_cursor();
  for (int offset : share_cuts(width, parts)) {
    move_pen_to(x0 + offset, y0);
    draw_line_by(0, -height);
  }
  show_cursor();
  move_pen_to(x0, y0);
}

void cut_square_into_shares(double share_count) {
  move_pen_to(125, 0);
  cut_box_into_shares(134, 134, share_count);
}

void tell_how_many_shares(const DividefProblem& p, const QuotientWork& work) {
  // Whole shares and remainder come from integer division, so rounding in share_count cannot
  // change them, and an unreduced answer works as well. 15/8 gives 1 whole share and a rest; 24/12
  // gives 2 and no rest.
  const long wholes = work.answer_numerator / work.answer_denominator;
  const bool rest = work.answer_numerator % work.answer_denominator != 0;
  const bool cloth = p.mixed_numbers && p.story == 1;
  // Exactly one share needs no cutting: it skips this block and the "not enough" message, and is
  // reported as 1 without a part.
  if (work.share_count > 1) {
    dialog_window.print_line("Watch as the total amount is divided.");
    wait_to_go_on();
    cut_square_into_shares(work.share_count);
    wait_seconds(0.5f);
  }
  if (work.share_count < 1) {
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

void offer_cross_cancel(QuotientWork& work) {
  // Only the diagonal pairs can cancel across the "x". In 3/4 x 8/3 the factors are 3 and 4, so
  // cancelling is offered; when both are 1 the pupil is not asked.
  if (greatest_common_factor(work.new_numerator1, work.new_denominator2) > 1 ||
      greatest_common_factor(work.new_numerator2, work.new_denominator1) > 1) {
    move_pen_to(0, 0);
    // The fields go in by address so that cancelled numbers can replace them; the product is taken
    // from the working only afterwards.
    ask_to_cross_cancel(&work.new_numerator1, &work.new_denominator1, &work.new_numerator2, &work.new_denominator2);
  }
}

// The product of the working's fractions, then the shares.
void set_product(QuotientWork& work, long n, long d) {
  work.answer_numerator = n;
  work.answer_denominator = d;
  // The real quotient is the same before and after cancelling: 24/12 and 2/1 both make 2 shares. d
  // must not be 0.
  work.share_count = static_cast<double>(n) / static_cast<double>(d);
}

void product_and_shares(const DividefProblem& p, QuotientWork& work) {
  set_product(work, work.new_numerator1 * work.new_numerator2, work.new_denominator1 * work.new_denominator2);
  const long n = work.answer_numerator, d = work.answer_denominator;
  // The product is asked for as it stands, without reducing it here. In the mixed item a
  // three-digit number moves the fraction 18 to the right, the width of one more digit.
  ask_for_product(n, d, 60 + (p.mixed_numbers && (n > 99 || d > 99) ? 18 : 0), 0.5f);
  tell_how_many_shares(p, work);
}

void divide_simple_steps(const DividefProblem& p) {
  QuotientWork work;
  draw_complex_fraction(p);
  static const char* const kFirstStepChoices[] = {"What should be done first?", "(1)  Multiply denominators.",
                                           "(2)  Invert dividend and multiply.", "(3)  Invert divisor and multiply."};
  ask_numbered_choice(kFirstStepChoices, 4, 3, kFirstStepChoices[3]);
  invert_and_convert(p, work);
  wait_seconds(0.5f);
  offer_cross_cancel(work);
  product_and_shares(p, work);
}

void divide_mixed_first_step(const DividefProblem& p) {
  static const char* const kFirstStepChoices[] = {"What should be done first?", "(1)  Find a common denominator.",
                                           "(2)  Make the fractions improper.", "(3)  Invert divisor and multiply."};
  ask_numbered_choice(kFirstStepChoices, 4, 2, kFirstStepChoices[2]);
  // The mixed item does not call draw_complex_fraction: it draws empty bars, sized by the numbers
  // to come, and the pupil fills in the four numbers. Each denominator is asked for before its
  // numerator, 25 below and 10 above its bar.
  move_pen_to(-180, 0);
  draw_fraction_bar(p.improper_numerator1, p.denominator1);
  move_pen_to(-180, -110);
  draw_fraction_bar(p.improper_numerator2, p.denominator2);
  draw_complex_fraction_bar();
  ask_number_at("Type in the denominator of the top fraction: ", -180, -25, static_cast<double>(p.denominator1));
  ask_number_at("Type in the numerator: ", -180, 10, static_cast<double>(p.improper_numerator1));
  ask_number_at("Type in the denominator of the divisor: ", -180, -135, static_cast<double>(p.denominator2));
  ask_number_at("Type in the numerator: ", -180, -100, static_cast<double>(p.improper_numerator2));
}

void divide_mixed_next_step(const DividefProblem& p, QuotientWork& work) {
  static const char* const kNextStepChoices[] = {"What should be done next?", "(1)  Find a common denominator.",
                                          "(2)  Multiply numerators and denominators.",
                                          "(3)  Invert divisor and multiply."};
  // The improper fractions are already on the screen from the first step, so the inversion can
  // place its factors beside them.
  ask_numbered_choice(kNextStepChoices, 4, 3, kNextStepChoices[3]);
  invert_and_convert(p, work);
}

void divide_mixed_steps(const DividefProblem& p) {
  QuotientWork work;
  divide_mixed_first_step(p);
  divide_mixed_next_step(p, work);
  offer_cross_cancel(work);
  product_and_shares(p, work);
}

// ---- Final Answer Only -------------------------------------------------------------------

// A cancelling that could be done, drawn: crosses on the two numbers, the
// new ones in `colour`, the factor beside the "=" column at two heights.
void show_cancel(long cf, int x_top, int x_bottom, long top, long bottom, int colour, int mark_top,
                 int mark_bottom) {
  // Both crosses sit on the top row, 12 left of where the numbers end. The new numbers go above
  // the old numerator and below the old denominator. The divisions leave no remainder, as cf is a
  // common factor of both.
  setcolor(kMarkColor);
  move_pen_to(x_top - 12, 17);
  draw_cross_mark(10);
  move_pen_to(x_bottom - 12, -16);
  draw_cross_mark(10);
  setcolor(colour);
  label_at(x_top, 36, top / cf);
  label_at(x_bottom, -50, bottom / cf);
  setcolor(kWhite);
  draw_cancel_mark_at(0, mark_top, cf);
  draw_cancel_mark_at(0, mark_bottom, cf);
}

void draw_division_working(const DividefProblem& p, QuotientWork& work) {
  hide_cursor();
  if (work.share_count > 1) cut_square_into_shares(work.share_count);
  draw_complex_fraction(p);
  invert_and_convert(p, work);
  // The factors are found from the uncancelled working, and show_cancel only draws, so neither
  // cancelling affects the other or the answer. Separate colours and mark heights keep the two
  // apart when both occur.
  const long cf1 = greatest_common_factor(work.new_numerator1, work.new_denominator2);
  const long cf2 = greatest_common_factor(work.new_numerator2, work.new_denominator1);
  if (cf1 > 1) show_cancel(cf1, -180, -50, work.new_numerator1, work.new_denominator2, kYellow, 12, -20);
  if (cf2 > 1) show_cancel(cf2, -50, -180, work.new_numerator2, work.new_denominator1, kLightGreen, 30, -38);
  // The product was set before the drawing began and is reduced here: for 3/4 divided by 3/8 it is
  // 24/12, g is 12, and 2/1 is drawn. The result stays an improper fraction, unlike the mixed form
  // the pupil enters.
  const long g = greatest_common_factor(work.answer_numerator, work.answer_denominator);
  fraction_at(65 + (p.mixed_numbers && work.answer_numerator / g > 99 ? 18 : 0), 0, work.answer_numerator / g,
              work.answer_denominator / g);
  show_cursor();
}

void division_final_answer(const DividefProblem& p) {
  QuotientWork work;
  set_product(work, p.improper_numerator1 * p.denominator2, p.denominator1 * p.improper_numerator2);
  const long n = work.answer_numerator, d = work.answer_denominator;
  // The mixed answer is built from quotient and remainder: 3/4 divided by 3/10 is 30/12, which
  // gives 2, rest 6, g 6, and so 2 1/2.
  const long rest = n % d, g = greatest_common_factor(rest, d);
  const Fraction answer(n / d, rest / g, d / g);
  // Both lambdas hold references to locals of this function, so they may run only during this
  // call. The first one returns to white and the exercise font after the entry, as the working is
  // drawn in them.
  ask_final_answer(
      AnswerPrompt::kTypeReducedAnswer,
      [&answer] {
        move_pen_to(64, 93);
        set_font_centered(3, 4, 5, 3, 5);
        setcolor(kLightGreen);
        judge_fraction_exact(answer);
        setcolor(kWhite);
        exercise_font();
      },
      [&p, &work] { draw_division_working(p, work); });
}

std::string problem_text(const DividefProblem& p) {
  // The escaped bytes are the division sign in UTF-8.
  return amount_text(p.whole1, p.n1, p.denominator1) + " \xC3\xB7 " + amount_text(p.whole2, p.n2, p.denominator2);
}

void divide_simple_fractions() {
  begin_problem();
  const DividefProblem p = make_dividef_simple_problem();
  // The problem is recorded before anything is asked, with its terms as first drawn and not as
  // improper fractions.
  record_problem(problem_text(p));
  setcolor(kWhite);
  exercise_font();
  draw_simple_division_screen(p);
  if (step_by_step_mode)
    divide_simple_steps(p);
  else
    division_final_answer(p);
  end_problem();
}

void divide_mixed_numbers() {
  begin_problem();
  const DividefProblem p = make_dividef_mixed_problem();
  record_problem(problem_text(p));
  setcolor(kWhite);
  exercise_font();
  draw_mixed_division_screen(p);
  if (step_by_step_mode)
    divide_mixed_steps(p);
  else
    division_final_answer(p);
  end_problem();
}

const SubMenuItem kItems[] = {
    {"Dividing Simple Fractions", 130, divide_simple_fractions, true, false},
    {"Dividing Mixed Numbers", 190, divide_mixed_numbers, true, false},
};

}  // namespace

std::vector<int> share_cuts(int width, double parts) {
  std::vector<int> cuts;
  // Written as a negation so that a parts value that is not a number is refused along with zero
  // and negative ones.
  if (!(parts > 0) || width <= 0) return cuts;
  // Shares narrower than the picture can show are cut in groups of 2, 5,
  // 10, 20, 50 ... shares; the start of the last, partial share is cut too
  // when it stands clear of the group before it.
  const double share = width / parts;
  long group = 1;
  // The factors 2, 5/2 and 2 repeat, giving 1, 2, 5, 10, 20, 50, 100. Multiplying by 5 before
  // halving keeps the integers exact. With width 134 and 60 parts a share is about 2.2 wide, so
  // groups of 2 are enough.
  for (int k = 0; share * group < kMinCutGap; ++k) group = (k % 3 == 1 ? group * 5 / 2 : group * 2);
  long last = 0;
  for (long i = 0; i < parts; i += group) {
    // Offset 0, the left edge, is included and the right edge is not: 3 parts of 134 give 0, 44
    // and 89. Dropping the fraction of a pixel cannot bring cuts closer than kMinCutGap, because
    // that gap is a whole number.
    cuts.push_back(static_cast<int>(width * i / parts));
    last = i;
  }
  // This is where the last share starts: 59 for 60 parts, 104 for 104.5. With width 134 and 104.5
  // parts the groups of 5 end at 100; the 4 shares after it are about 5.1 wide, so one more cut
  // goes in at 133.
  const long whole = static_cast<long>(parts) == parts ? static_cast<long>(parts) - 1 : static_cast<long>(parts);
  if (group > 1 && whole > last && (whole - last) * share >= kMinCutGap)
    cuts.push_back(static_cast<int>(width * whole / parts));
  return cuts;
}

// The 2 is the number of rows in kItems and has to change with the table.
void dividef_startup() { run_submenu_exercise("Dividing Fractions", kItems, 2); }

}  // namespace lesson
