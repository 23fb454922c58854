// Multiplying Fractions: taking part of something that is already a part.
// A square is cut one way by the second factor's denominator and the other
// way by the first's, and the product is the hatched overlap.  The sub-menu
// offers a scripted explanation (1/4 of 2/3), products of two proper
// fractions, and products of two mixed numbers: made improper, optionally
// cross-cancelled, multiplied, turned into a reduced mixed number and shown
// as rows of boxes.  Step by Step leads through every number; Final Answer
// Only asks for the reduced (mixed) product and then draws the working.
#include "lessons/fractions/multf.h"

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

// The working of one product: the fractions as they are multiplied
// (improper, then perhaps cross-cancelled) and their product.
struct ProductWork {
  // These start as the improper factors and are changed in place by cancelling.
  long new_numerator1, new_denominator1, new_numerator2, new_denominator2;
  // Filled with the uncancelled product at first, and worked out again once the factors may have
  // been cancelled.
  long answer_numerator, answer_denominator;
};

// The type the other drawing code here counts on. Whatever switches to another type, such as an
// answer entry or a cancel mark, calls this before it returns.
void exercise_font() { set_font_right(3, 4, 5, 3, 5); }

std::string factor_text(long w, long n, long d) { return fraction_to_text(Fraction(w, n, d)); }

// n/d as a pupil writes an improper fraction; a whole number alone.
std::string improper_text(long n, long d) { return d == 1 ? fraction_to_text(Fraction(n, 0, 1)) : fraction_to_text(Fraction(0, n, d)); }

// The first line is the question, so n counts it as well, and `right` serves both as the number of
// the correct choice and as the index of its text.
void ask_choice_lines(const char* const* lines, int n, int right) {
  ask_numbered_choice(lines, n, right, lines[right]);
}

// ---- the cross-cancelling dialog ------------------------------------------------------

// Where the dialog started: the places below are offsets from it.
struct DialogOrigin {
  // The bars of the two factors lie 180 and 50 to the left of this point, which is why those two x
  // offsets recur below.
  int x, y;
};

// The number at the offset (x, y) crossed out in colour 13.
void cross_out(const DialogOrigin& at, int x, int y, long n) {
  setcolor(kMarkColor);
  // The cross is centred on the digits of a right-justified number: 12 left of its end for one
  // digit, 18 for two.
  move_pen_to(at.x + x - (n > 9 ? 18 : 12), at.y + y);
  draw_cross_mark(10);
  setcolor(kWhite);
}

// The new number typed in `color` at the offset (x, y).
void ask_new_number(const DialogOrigin& at, const char* question, int x, int y, long n, int color) {
  // The colour tells the pairs apart: yellow for first numerator and second denominator, light
  // green for the other pair.
  setcolor(color);
  ask_number_at(question, at.x + x, at.y + y, static_cast<double>(n));
  setcolor(kWhite);
}

void draw_cancel_mark(const DialogOrigin& at, int y, long c) { draw_cancel_mark_at(at.x, at.y + y, c); }

// Divides both numbers by their greatest common factor, so one round finishes the pair: in 3/4 x
// 8/9 the 3 and the 9 share 3 and become 1 and 3. The old numbers stay visible, crossed out, with
// the new ones beside them.
void cancel_numerator1_denominator2(const DialogOrigin& at, long* n1, long* d2) {
  // Taken once before either number changes, because both divisions and both marks need the same
  // factor.
  const long c = greatest_common_factor(*n1, *d2);
  // Must come before the division, since the width of the old number decides where the cross goes.
  cross_out(at, -180, 19, *n1);
  *n1 /= c;
  ask_new_number(at, "Type in the new numerator: ", -180, 39, *n1, kYellow);
  cross_out(at, -50, -16, *d2);
  *d2 /= c;
  ask_new_number(at, "Type in the new denominator: ", -50, -50, *d2, kYellow);
  draw_cancel_mark(at, 15, c);
  draw_cancel_mark(at, -17, c);
  wait_seconds(0.5f);
}

// The mirror image of the other pair's routine. Its marks stand further out, at 33 and -35 against
// 15 and -17, so the marks of both pairs fit on the picture together.
void cancel_numerator2_denominator1(const DialogOrigin& at, long* n2, long* d1) {
  const long c = greatest_common_factor(*n2, *d1);
  cross_out(at, -180, -16, *d1);
  *d1 /= c;
  ask_new_number(at, "Type in the new denominator: ", -180, -50, *d1, kLightGreen);
  cross_out(at, -50, 19, *n2);
  *n2 /= c;
  ask_new_number(at, "Type in the new numerator: ", -50, 39, *n2, kLightGreen);
  draw_cancel_mark(at, 33, c);
  draw_cancel_mark(at, -35, c);
  wait_seconds(0.5f);
}

bool pupil_says_yes(const char* question) {
  dialog_window.print_line(question);
  dialog_window.type_text("Type \"Y\" or \"N\": ");
  return ask_yes_no(true, YesNoRule::kWholeWord);
}

bool wants_other_cancel() { return pupil_says_yes("Do you want to cancel the other numbers?"); }

void say_no_common_factor() {
  dialog_window.print_line("Sorry.");
  dialog_window.print_line("They do not have a common factor.");
  wait_to_go_on();
}

// Choice 1 (first numerator, second denominator) or 2 (the other pair):
// cancelled when the pair has a common factor, else "Sorry."; then the other
// pair is offered when it has one.
void cancel_chosen_pair(const DialogOrigin& at, int choice, long* n1, long* d1, long* n2, long* d2) {
  // Both factors can be worked out in advance, because the pairs share no number: cancelling one
  // leaves the other pair's common factor as it was.
  const long cf1 = greatest_common_factor(*n1, *d2), cf2 = greatest_common_factor(*n2, *d1);
  const bool first = choice == 1;
  // Any factor of 2 or more counts as a correct choice, even when the other pair could be
  // cancelled too.
  if ((first ? cf1 : cf2) >= 2) {
    show_correct();
    if (first)
      cancel_numerator1_denominator2(at, n1, d2);
    else
      cancel_numerator2_denominator1(at, n2, d1);
  } else {
    say_no_common_factor();
  }
  // Reached after a "Sorry." as well, so a pupil who chose the wrong pair is still offered the one
  // that works.
  if ((first ? cf2 : cf1) >= 2 && wants_other_cancel()) {
    if (first)
      cancel_numerator2_denominator1(at, n2, d1);
    else
      cancel_numerator1_denominator2(at, n1, d2);
  }
}

// Explains the idea, lets the pupil choose a pair and hands it on. The numbers are changed through
// the pointers, and only for the pairs that are really cancelled.
void cross_cancel(const DialogOrigin& at, long* n1, long* d1, long* n2, long* d2) {
  dialog_window.print_line("Instead of waiting until the end to reduce an answer, you can reduce it");
  dialog_window.print_line("early if you find a common factor.");
  wait_to_go_on();
  dialog_window.print_line("Which do you want to cancel?");
  dialog_window.print_line("(1)  1st numerator and 2d denominator.");
  dialog_window.print_line("(2)  1st denominator and 2d numerator.");
  // The number handed over is 1 when the first pair can be cancelled and 2 otherwise, which holds
  // as a right choice only if at least one pair has a common factor. multiply_mixed_steps checks
  // that before it comes here.
  const long choice = read_choice_number(greatest_common_factor(*n1, *d2) >= 2 ? 1 : 2);
  // Another reply leaves all four numbers unchanged.
  if (choice == 1 || choice == 2) cancel_chosen_pair(at, static_cast<int>(choice), n1, d1, n2, d2);
}

// ---- the explanation ---------------------------------------------------------------------

void step_by_step_wait(float s) {
  // Paces the build-up of the picture; in Final Answer Only the parts appear without these delays.
  if (step_by_step_mode) wait_seconds(s);
}

// Builds the picture of 1/4 of 2/3 in stages: three columns with two coloured, then four layers
// across them, then the hatched overlap. The drawing runs in both modes, while the counting of the
// 12 pieces is spelled out in Step by Step only.
void explain_multiplying_fractions() {
  begin_problem();
  record_problem("1/4 x 2/3");
  setcolor(kWhite);
  exercise_font();
  explain("With multiplication of fractions,");
  explain("YOU ARE STILL COUNTING ITEMS BY SIZE,");
  explain("but for a special purpose.");
  explain_pause();
  explain("Multiplication of fractions involves subdivisions - taking part of something that is already a part.");
  explain("For example, say your family was given  2/3  of a piece of land.");
  explain_pause();
  move_pen_to(100, 0);
  draw_column_bar_fraction(140, 140, 2, 3, kMarkColor);
  label_at(135, -25, "2", kMarkColor);
  label_at(180, -50, "3");
  fraction_at(-100, 70, 2, 3);
  explain("The  3  shows how many pieces the land was divided into and the  2  shows how many of those pieces your family got.");
  explain_pause();
  explain("Now let's suppose that your parents decide to give you, as  1  of their  4  children,  1/4  of this  2/3.");
  wait_to_go_on();
  // The pupil may have left during the wait, so the rest of the picture is not drawn.
  if (exercise_code == 0) return;
  fraction_at(-200, 70, 1, 4);
  label_at(-148, 63, "of", kMarkColor);
  fraction_at(-200, -70, 1, 4);
  label_at(-152, -76, "x");
  fraction_at(-100, -70, 2, 3);
  explain("That means they must subdivide the land 4 ways and give you  1  out of  4  of what they have.");
  explain_pause();
  label_at(50, 63, "4");
  step_by_step_wait(0.8f);
  move_pen_to(100, 0);
  cut_bar_into_layers(140, 140, 4);
  step_by_step_wait(0.8f);
  label_at(75, 10, "1", kMarkColor);
  move_pen_to(100, 0);
  // The overlap in the 140 square: one layer of four is 140 / 4 = 35 high, and two columns of
  // three are 140 x 2 / 3 = 93 wide.
  hatch_bar(35, 93);
  step_by_step_wait(0.8f);
  if (step_by_step_mode) {
    explain("When you multiply the numerators and the denominators across,");
    wait_to_go_on();
    label_at(-37, -77, "=");
    move_pen_to(8, -70);
    draw_fraction_bar(12, 12);
    move_pen_to(8, -95);
    blink_label("12", background_color);
    explain("the  4 x 3 = 12  reflects the fact that the land was first divided  3  ways, then sub-divided again  4  ways.");
    explain("The whole is now  12  equal size pieces.");
    wait_to_go_on();
    explain("1 x 2 = 2  represents the  1  row of  2  each that is given to you.");
    wait_to_go_on();
    move_pen_to(8, -60);
    blink_label("2", background_color);
    explain("You get  2  out of  12  pieces, which can also be reduced to  1/6.");
    wait_to_go_on();
    explain("END OF COMMENTS");
  } else {
    // Without the commentary the finished 2/12 goes straight to the place where Step by Step
    // assembles it.
    label_at(-37, -77, "=");
    fraction_at(8, -70, 2, 12);
  }
  wait_to_go_on();
}

// ---- simple fractions --------------------------------------------------------------------

// A proper fraction with a denominator from 2 to 9, in lowest terms.
void create_proper_fraction(long& n, long& d) {
  // The numerator stays below the denominator, so after reducing the denominator is still at least
  // 2: 4/8 becomes 1/2.
  d = plat::random(8) + 2;
  n = plat::random(static_cast<int>(d) - 1) + 1;
  reduce_to_lowest_terms(n, d);
}

}  // namespace

MultfProblem make_multf_simple_problem() {
  MultfProblem p{};
  create_proper_fraction(p.n1, p.denominator1);
  create_proper_fraction(p.n2, p.denominator2);
  // There are no wholes here, so the improper numerators equal the plain ones.
  p.improper_numerator1 = p.n1;
  p.improper_numerator2 = p.n2;
  return p;
}

namespace {

// The horizontal cuts of the first denominator and the hatched overlap.
void cut_by_first_denominator(const MultfProblem& p) {
  // The second denominator has already cut the square into columns; these layers cross them and
  // give D1 x D2 equal pieces.
  move_pen_to(100, 0);
  cut_bar_into_layers(140, 140, static_cast<int>(p.denominator1));
}

void hatch_product_overlap(const MultfProblem& p) {
  move_pen_to(100, 0);
  // Height follows the first factor and width the second: 3/4 x 2/5 hatches 105 by 56. Multiplying
  // by 140 before dividing matters, since a proper fraction divided first would give 0.
  hatch_bar(static_cast<int>(p.n1 * 140 / p.denominator1), static_cast<int>(p.n2 * 140 / p.denominator2));
}

// Draws the second factor as columns of the square, then brings in the first factor as layers.
// Step by Step adds each stage after the matching answer; the other mode shows them together once
// the reduced answer has been given.
void multiply_simple_fractions() {
  begin_problem();
  const MultfProblem p = make_multf_simple_problem();
  const long answer_numerator = p.n1 * p.n2, answer_denominator = p.denominator1 * p.denominator2;
  record_problem(factor_text(0, p.n1, p.denominator1) + " x " + factor_text(0, p.n2, p.denominator2));
  setcolor(kWhite);
  exercise_font();
  fraction_at(-100, 70, p.n2, p.denominator2);
  move_pen_to(100, 0);
  draw_column_bar_fraction(140, 140, p.n2, p.denominator2, kMarkColor);
  fraction_at(-200, 70, p.n1, p.denominator1);
  label_at(-152, 64, "x");
  label_at(-145, 84, "of", kMarkColor);
  // A product denominator of two digits needs a wider bar, so the equals sign moves 7 to the left.
  label_at(answer_denominator > 9 ? -47 : -40, 63, "=");
  if (step_by_step_mode) {
    move_pen_to(20, 70);
    draw_fraction_bar(answer_numerator, answer_denominator);
    ask_number_at("Type in the denominator of the answer: ", 20, 45, static_cast<double>(answer_denominator));
    // Cut only after the denominator has been typed, so that the picture confirms the answer and
    // does not give it away.
    cut_by_first_denominator(p);
    wait_seconds(0.5f);
    dialog_window.type_text("The whole has been cut ");
    dialog_window.type_text(p.denominator2);
    dialog_window.type_text(" ways, then ");
    dialog_window.type_text(p.denominator1);
    dialog_window.type_text(" ways, resulting in a whole of ");
    dialog_window.type_text(answer_denominator);
    dialog_window.print_line(" pieces.");
    wait_to_go_on();
    ask_number_at("Type in the numerator of the answer: ", 20, 79, static_cast<double>(answer_numerator));
    hatch_product_overlap(p);
    wait_seconds(0.5f);
    dialog_window.type_text("You get ");
    dialog_window.type_text(p.n1);
    dialog_window.type_text(" row(s) out of ");
    dialog_window.type_text(p.denominator1);
    dialog_window.print_line(".");
    dialog_window.type_text("With ");
    dialog_window.type_text(p.n2);
    dialog_window.type_text(" in a row, that means you get ");
    dialog_window.type_text(answer_numerator);
    dialog_window.print_line(" piece(s) total.");
    wait_to_go_on();
    // The product of two proper fractions is below 1, so only a reduction can remain and no whole
    // has to be split off.
    if (greatest_common_factor(answer_numerator, answer_denominator) > 1) {
      fraction_at(20, -80, answer_numerator, answer_denominator);
      ask_for_reduced_fraction(answer_numerator, answer_denominator);
    }
  } else {
    // The entry is judged against the product in lowest terms: 3/4 x 2/3 gives 6/12, g is 6, and
    // 1/2 is expected.
    const long g = greatest_common_factor(answer_numerator, answer_denominator);
    ask_final_answer(
        AnswerPrompt::kTypeReducedAnswer,
        [=] {
          // The entry changes type and colour for the answer and must put both back, as the
          // drawing that follows depends on them.
          move_pen_to(24, -70);
          set_font_centered(3, 4, 5, 3, 5);
          setcolor(kLightGreen);
          judge_fraction_exact(Fraction(0, answer_numerator / g, answer_denominator / g));
          setcolor(kWhite);
          exercise_font();
        },
        [&p, answer_numerator, answer_denominator] {
          // The cursor is hidden while the picture is drawn and has to be shown again at the end.
          // The product appears unreduced here, so that its numbers match the pieces in the
          // square.
          hide_cursor();
          cut_by_first_denominator(p);
          hatch_product_overlap(p);
          setcolor(kLightGreen);
          fraction_at(answer_denominator > 9 ? 42 : 34, 70, answer_numerator, answer_denominator);
          setcolor(kWhite);
          show_cursor();
        });
  }
  end_problem();
}

// ---- mixed numbers -----------------------------------------------------------------------

}  // namespace

// Draws whole problems until the improper numerators multiply to 300 or less, which keeps the
// product to three digits and its picture within bounds.
MultfProblem make_multf_mixed_problem() {
  MultfProblem p{};
  do {
    // Drawn before the wholes but used after them. The order of the draws decides which problem a
    // given state of the generator yields.
    const int mix_draw1 = plat::random(10), mix_draw2 = plat::random(10);
    p.whole1 = plat::random(10);
    // The first whole becomes the number of full rows, so it is held to 5; a draw from 6 to 9 is
    // replaced by one from 1 to 5.
    if (p.whole1 > 5) p.whole1 = plat::random(5) + 1;
    p.whole2 = plat::random(10);
    // At least one factor must have a whole part, and the replacement is from 2 to 9.
    if (p.whole1 == 0 && p.whole2 == 0) p.whole2 = plat::random(8) + 2;
    create_fraction_parts(p, mix_draw1, mix_draw2);
  } while (p.improper_numerator1 * p.improper_numerator2 > 300);
  return p;
}

namespace {

// In Final Answer Only the picture shares the screen with the factors and its top row rises with
// the first whole, so the factors move up ahead of it. Step by Step clears them away before it
// draws the rows.
int row_y(const MultfProblem& p) {
  if (step_by_step_mode || p.whole1 <= 2) return 110;
  return p.whole1 == 3 ? 125 : (p.whole1 == 4 ? 135 : 150);
}

void show_factors(const MultfProblem& p, int y) {
  // A whole without a fraction moves 20 to the right, into the room the fraction would have taken.
  if (p.whole1 > 0) label_at(p.n1 == 0 ? -190 : -210, y - 7, p.whole1);
  if (p.n1 > 0) fraction_at(-180, y, p.n1, p.denominator1);
  label_at(-120, y - 6, "x");
  if (p.whole2 > 0) label_at(p.n2 == 0 ? -60 : -80, y - 7, p.whole2);
  if (p.n2 > 0) fraction_at(-50, y, p.n2, p.denominator2);
  label_at(step_by_step_mode ? 0 : 10, y - 7, "=");
}

// A 40 x 40 box at the pen cut by both denominators.
void cut_box_by_both_denominators(const MultfProblem& p) {
  // Each small piece is then 1/(D1 x D2) of a box, the unit in which the product is counted.
  cut_bar_into_columns(40, 40, static_cast<int>(p.denominator2));
  cut_bar_into_layers(40, 40, static_cast<int>(p.denominator1));
}

// The second factor once: W2 full boxes 50 apart, then its fraction part.
void draw_whole_row(const MultfProblem& p, int x, int y) {
  // Boxes 40 wide at steps of 50 leave gaps of 10, and the fraction part takes the next step after
  // the last full box.
  for (long j = 0; j < p.whole2; ++j) {
    move_pen_to(x + 50 * static_cast<int>(j), y);
    draw_filled_box(40, 40, kMarkColor);
    cut_box_by_both_denominators(p);
  }
  if (p.n2 > 0) {
    move_pen_to(x + 50 * static_cast<int>(p.whole2), y);
    setcolor(kMarkColor);
    // Only N2/D2 of the width is coloured, 24 of 40 for 3/5. The outline and cuts come afterwards,
    // so the paint does not cover them.
    paint_box(40, static_cast<int>(p.n2 * 40 / p.denominator2));
    setcolor(kWhite);
    draw_box(40, 40);
    cut_box_by_both_denominators(p);
  }
}

// The first factor's fraction part of that row: the top N1 of D1 layers of
// every box coloured.
void draw_fraction_part_row(const MultfProblem& p, int x, int y) {
  // The coloured part hangs from the top edge: for 2/3 it is 80 / 3 = 26 high and starts 14 above
  // the bottom of the box.
  const int h = static_cast<int>(p.n1 * 40 / p.denominator1), raise = 40 - h;
  auto column = [&](int cx, int w) {
    move_pen_to(cx, y + raise);
    setcolor(kMarkColor);
    paint_box(h, w);
    setcolor(kWhite);
    // The paint began higher up, so the pen goes back to the bottom edge before the full box is
    // outlined and cut.
    move_pen_to(cx, y);
    draw_box(40, 40);
    cut_box_by_both_denominators(p);
  };
  for (long j = 0; j < p.whole2; ++j) column(x + 50 * static_cast<int>(j), 40);
  // The last box is coloured in its top layers and only as wide as N2/D2, which is the product of
  // the two fraction parts.
  if (p.n2 > 0) column(x + 50 * static_cast<int>(p.whole2), static_cast<int>(p.n2 * 40 / p.denominator2));
}

// The rows of the product from the top row at y down, `pitch` apart.
void draw_product_rows(const MultfProblem& p, int x, int y, int pitch = 50) {
  hide_cursor();
  setcolor(kWhite);
  // One full row for each whole of the first factor, then a partial row below them if it has a
  // fraction: 2 1/2 gives two full rows and a half one.
  for (long i = 0; i < p.whole1; ++i) draw_whole_row(p, x, y - pitch * static_cast<int>(i));
  if (p.n1 > 0) draw_fraction_part_row(p, x, y - pitch * static_cast<int>(p.whole1));
  show_cursor();
}

// Final Answer Only's rows of the product under the factors: 50 apart, or
// closer where the last row would reach within 3 screen rows of the Next
// Problem button, so that every row stays in sight while it is shown.
void draw_answer_rows(const MultfProblem& p) {
  // The bottom edge of the top row, higher with more rows: 25 for a first whole of 3, and 75 for
  // 5.
  const int top = static_cast<int>(p.whole1) * 50 / 2 - 50;
  const int rows = static_cast<int>(p.whole1) + (p.n1 > 0 ? 1 : 0);
  // Walks down one pen unit at a time as long as the next one still lies at least 3 screen rows
  // above the button.
  int lowest = 0;  // the lowest pen y a row's bottom edge may stand on
  while (screen_y(lowest - 1) <= kOfferedButtonTop - 3) --lowest;
  // The space is shared among the gaps between rows, one fewer than the rows; a single row has
  // none and must skip the division. With top at 75, lowest at -125 and six rows, the pitch would
  // be 200 / 5 = 40.
  const int pitch = rows > 1 ? std::min(50, (top - lowest) / (rows - 1)) : 50;
  draw_product_rows(p, -(static_cast<int>(p.whole2) * 50 / 2 + 20), top, pitch);
}

// Replaces the written working with the rows of boxes and puts the result into words. It takes its
// numbers from the problem and not from the cancelled working, so the pieces named agree with the
// boxes drawn.
void illustrate_mixed_product(const MultfProblem& p) {
  prompt_and_read_key("PRESS ANY KEY TO ILLUSTRATE THE ANSWER: ");
  clear_picture();
  wait_seconds(0.5f);
  // Centres the picture: with a second whole of 3 the rows start at -(150 + 40) / 2 = -95, and
  // with a first whole of 2 the top row stands at 140 / 2 - 40 = 30.
  draw_product_rows(p, -(static_cast<int>(p.whole2) * 50 + 40) / 2, (static_cast<int>(p.whole1) * 50 + 40) / 2 - 40);
  const Fraction product = Fraction(p.whole1, p.n1, p.denominator1) * Fraction(p.whole2, p.n2, p.denominator2);
  dialog_window.print_line("With " + factor_text(p.whole2, p.n2, p.denominator2) + " in a row (" +
                           improper_text(p.improper_numerator2, p.denominator2) + ") and that row repeated " +
                           factor_text(p.whole1, p.n1, p.denominator1) + " times (" +
                           improper_text(p.improper_numerator1, p.denominator1) + "),");
  // The unreduced product comes first and the finished one after it: 1 1/2 x 2 1/2 is told as 15/4
  // and then as 3 3/4.
  dialog_window.print_line("you have a total of " +
                           fraction_to_text(Fraction(0, p.improper_numerator1 * p.improper_numerator2, p.denominator1 * p.denominator2)) +
                           "ths or " + fraction_to_text(product) + ".");
  wait_to_go_on();
}

// Leads from the mixed factors to the product: make them improper, perhaps cancel, multiply, tidy
// up and illustrate. Cancelling changes `work`, while `p` keeps the original problem for the
// illustration.
void multiply_mixed_steps(const MultfProblem& p, ProductWork& work) {
  static const char* const kFirstStepChoices[] = {"What should be done first?", "(1)  Find a common denominator.",
                                           "(2)  Multiply denominators.", "(3)  Make the fractions improper."};
  ask_choice_lines(kFirstStepChoices, 4, 3);
  move_pen_to(-180, 0);
  draw_fraction_bar(work.new_numerator1, work.new_denominator1);
  move_pen_to(-50, 0);
  draw_fraction_bar(work.new_numerator2, work.new_denominator2);
  // The sign moves 2 to the right for each numerator of one digit, to look centred between the
  // narrower fractions.
  label_at(-120 + (work.new_numerator1 < 10 ? 2 : 0) + (work.new_numerator2 < 10 ? 2 : 0), -6, "x");
  label_at(0, -7, "=");
  wait_seconds(0.5f);
  ask_number_at("Type in the denominator of the first fraction: ", -180, -25, static_cast<double>(work.new_denominator1));
  ask_number_at("Type in the numerator: ", -180, 9, static_cast<double>(work.new_numerator1));
  ask_number_at("Type in the denominator of the second fraction: ", -50, -25, static_cast<double>(work.new_denominator2));
  ask_number_at("Type in the numerator: ", -50, 10, static_cast<double>(work.new_numerator2));
  // Cancelling is offered only when one of the crossing pairs has a common factor; the choice made
  // in cross_cancel relies on this.
  if (greatest_common_factor(work.new_numerator1, p.denominator2) > 1 ||
      greatest_common_factor(work.new_numerator2, p.denominator1) > 1) {
    // The cancelling dialog takes the pen as its origin, and its offsets fit the bars at -180 and
    // -50 only when that origin is (0, 0).
    move_pen_to(0, 0);
    ask_to_cross_cancel(&work.new_numerator1, &work.new_denominator1, &work.new_numerator2, &work.new_denominator2);
    wait_to_go_on();
  }
  // Worked out again because the factors may be smaller now: 3/2 x 8/3 with the 3s cancelled is
  // 1/2 x 8/1, so 8/2 is asked for and not 24/6.
  work.answer_numerator = work.new_numerator1 * work.new_numerator2;
  work.answer_denominator = work.new_denominator1 * work.new_denominator2;
  const long n = work.answer_numerator, d = work.answer_denominator;
  // Wider numbers push the right-justified fraction to the right: a numerator of 12 puts it at 68,
  // one of 120 at 86.
  ask_for_product(n, d, 65 + (n > 9 || d > 9 ? 3 : 0) + (n > 99 ? 18 : 0), 0);
  illustrate_mixed_product(p);
}

// Sets up the problem with its improper product and then either leads through it or asks for the
// reduced mixed answer and draws the rows.
void multiply_mixed_numbers() {
  begin_problem();
  const MultfProblem p = make_multf_mixed_problem();
  ProductWork work{p.improper_numerator1, p.denominator1, p.improper_numerator2, p.denominator2,
                   p.improper_numerator1 * p.improper_numerator2, p.denominator1 * p.denominator2};
  record_problem(factor_text(p.whole1, p.n1, p.denominator1) + " x " + factor_text(p.whole2, p.n2, p.denominator2));
  setcolor(kWhite);
  exercise_font();
  if (step_by_step_mode) {
    show_factors(p, row_y(p));
    wait_seconds(0.5f);
    multiply_mixed_steps(p, work);
  } else {
    const long n = work.answer_numerator, d = work.answer_denominator;
    // The whole is split off first and only the rest is reduced: 3/2 x 7/3 is 21/6, which gives 3
    // with a rest of 3, and with g = 3 the answer is 3 1/2.
    const long rest = n % d, g = greatest_common_factor(rest, d);
    const Fraction answer(n / d, rest / g, d / g);
    ask_final_answer(
        AnswerPrompt::kTypeReducedAnswer,
        [&p, &answer] {
          // The factors are drawn as part of the entry, at a height that leaves room for the rows
          // to come.
          const int y = row_y(p);
          show_factors(p, y);
          move_pen_to(95, y - 7);
          set_font_centered(3, 4, 5, 3, 5);
          setcolor(kLightGreen);
          judge_fraction_exact(answer);
          setcolor(kWhite);
          exercise_font();
        },
        [&p] { draw_answer_rows(p); });
  }
  end_problem();
}

const SubMenuItem kItems[] = {
    {"An Explanation of Multiplying Fractions", 110, explain_multiplying_fractions, true, true},
    {"Multiplying Simple Fractions", 160, multiply_simple_fractions, true, false},
    {"Multiplying Mixed Numbers", 210, multiply_mixed_numbers, true, false},
};

// The fraction part of a mixed number: a whole part of 2 or more may stand
// alone (numerator 0) unless `mix` is below 6.
void create_fraction_part(long w, int mix, long& n, long& d) {
  d = plat::random(8) + 2;
  // A whole of 0 or 1 must have a fraction, so that no factor is a bare 0 or 1, which would make
  // the product trivial.
  if (w < 2 || mix < 6)
    n = plat::random(static_cast<int>(d) - 1) + 1;
  else
    n = plat::random(static_cast<int>(d));
}

}  // namespace

// Fills in everything but the wholes, which the caller must have set. Afterwards each factor is in
// lowest terms, a factor without a fraction has the denominator 1, and the improper numerators
// match.
void create_fraction_parts(MultfProblem& p, int mix1, int mix2) {
  create_fraction_part(p.whole1, mix1, p.n1, p.denominator1);
  create_fraction_part(p.whole2, mix2, p.n2, p.denominator2);
  // Two bare wholes would leave no fraction to multiply, so the second gets one. This must come
  // before its denominator is set to 1, or the range of the draw would be 0.
  if (p.n1 == 0 && p.n2 == 0) p.n2 = plat::random(static_cast<int>(p.denominator2) - 1) + 1;
  // With the denominator 1 a bare whole can go through the same multiplying and cutting as the
  // others: 4 becomes 4/1.
  if (p.n1 == 0) p.denominator1 = 1;
  if (p.n2 == 0) p.denominator2 = 1;
  if (p.n1 != 0) reduce_to_lowest_terms(p.n1, p.denominator1);
  if (p.n2 != 0) reduce_to_lowest_terms(p.n2, p.denominator2);
  // Must follow the reduction, since it uses the final denominators: 2 4/6 is first 2 2/3 and then
  // 8/3.
  p.improper_numerator1 = p.whole1 * p.denominator1 + p.n1;
  p.improper_numerator2 = p.whole2 * p.denominator2 + p.n2;
}

// Writes a division sign and the factor c in small type, then leaves the exercise type and white
// behind, whatever was set before.
void draw_cancel_mark_at(int x, int y, long c) {
  set_font_right(3, 1, 2, 4, 10);
  setcolor(kMarkColor);
  move_pen_to(x, y);
  draw_small_division_sign();
  // Moves past the sign far enough for the right-justified number, further for one of two digits.
  move_pen_right(c > 9 ? 16 : 10);
  label(c);
  exercise_font();
  setcolor(kWhite);
}

// Asks for the product at x and goes on only if it can be simplified. The simplifying starts from
// a copy 110 lower, so the product as typed stays in sight.
void ask_for_product(long n, long d, int x, float settle_s) {
  move_pen_to(x, 0);
  draw_fraction_bar(n, d);
  wait_seconds(0.5f);
  ask_number_at("Type in the denominator of the answer: ", x, -25, static_cast<double>(d));
  ask_number_at("Type in the numerator of the answer: ", x, 10, static_cast<double>(n));
  if (greatest_common_factor(d, n) > 1 || n >= d) {
    fraction_at(x, -110, n, d);
    if (settle_s > 0) wait_seconds(settle_s);
    // The whole comes out before the reduction: 10/4 becomes 2 2/4, then the rest of 2 with the
    // common factor 2 leads on to 1/2. For n < d the rest is n itself.
    if (n >= d) ask_for_proper_fraction(n, d);
    const long rest = n % d;
    if (rest > 0 && greatest_common_factor(rest, d) > 1) ask_for_reduced_fraction(rest, d);
  }
}

void ask_to_cross_cancel(long* n1, long* denominator1, long* n2, long* denominator2) {
  // Read before the question, because the dialog moves the pen, and everything it writes is placed
  // from here.
  const DialogOrigin at{pen_picture_x(), pen_picture_y()};
  if (pupil_says_yes("Do you want to do any cross-cancellation?")) cross_cancel(at, n1, denominator1, n2, denominator2);
  // The pen returns to its starting place whether or not anything was cancelled, so a caller can
  // go on from there.
  move_pen_to(at.x, at.y);
}

// The count must match the entries of kItems.
void multf_startup() { run_submenu_exercise("Multiplying Fractions", kItems, 3); }

}  // namespace lesson
