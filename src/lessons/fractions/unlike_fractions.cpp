// The pieces shared by the addition and subtraction of unlike fractions:
// finding a common denominator, converting each fraction to it on its row
// (factor, pies, sentences), and the Final Answer Only entry.
#include "lessons/fractions/unlike_fractions.h"

#include "fractions/fraction_pictures.h"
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
using namespace frac;

namespace lesson {

long random_denominator_2_4_8() {
  static const long kDenominatorChoices[] = {2, 4, 8};
  return kDenominatorChoices[plat::random(3)];
}

// A third denominator of 1 leaves the result as it is, so two-fraction problems pass d3 = 1. For
// 4, 6 and 8 the first step gives 12 and the second 24.
long least_common_denominator(long d1, long d2, long d3) {
  long l = least_common_multiple(d1, d2);
  if (d3 > 1) l = least_common_multiple(l, d3);
  return l;
}

// Quirk: Unlike fractions
bool common_denominator_accepted(long guess, long lcd) { return guess >= 1 && guess <= kMaxCommonDenominator && lcd >= 1 && guess % lcd == 0; }

// The lambdas share `guess` by reference, and each try overwrites it. After two misses it still
// holds a rejected number, so the function then returns `lcd` instead; the caller thus gets either
// an accepted multiple or the least common denominator itself.
long ask_for_common_denominator(long d1, long d2, long d3) {
  const long lcd = least_common_denominator(d1, d2, d3);
  dialog_window.print_line("What should be the answer's denominator?");
  dialog_window.type_text("Type in the number: ");
  long guess = lcd;
  TwoTries question;
  question.right_text = int_text(lcd);
  question.try_once = [&] {
    guess = read_denominator_guess();
    if (common_denominator_accepted(guess, lcd)) {
      show_correct();
      return true;
    }
    // A true multiple that is merely over the limit gets its own message, so the pupil is not told
    // the idea was wrong: with lcd 12, 1008 is "too large", while 1009 gets the plain "Sorry."
    dialog_window.print_line(guess > kMaxCommonDenominator && guess % lcd == 0
                                 ? "Sorry. That number is too large to work with."
                                 : "Sorry.");
    return false;
  };
  question.between_tries = [] {
    dialog_window.print_line("Remember that fractions cannot be added or subtracted unless their pieces are the same size.");
    wait_to_go_on();
    dialog_window.print_line("Can you scale these fractions to a common size?");
    dialog_window.print_line("Is there a number that is a multiple of all denominators?");
    dialog_window.type_text("Try again: ");
  };
  question.after_misses = [lcd] {
    dialog_window.type_text("The least common denominator is ");
    dialog_window.type_text(lcd);
    dialog_window.print_line(".");
    dialog_window.print_line("A multiple of it will also work.");
    wait_to_go_on();
  };
  return two_tries(question) ? guess : lcd;
}

// The numerator place above the bar stays empty here; convert_row asks for it at the same l.xa.
void write_common_denominator_row(const ConvertLayout& l, int y, long cd) {
  move_pen_to(l.equals_x - (cd > 9 ? l.wide_equals_shift : 0), y - 7);
  label("=");
  move_pen_to(l.xa, y);
  draw_fraction_bar(1, cd);
  label_at(l.xa, y - 25, cd);
}

// Uses the same leftward shift as the "=" of the row, so the two stay aligned once cd has two or
// more digits.
void row_factor(const ConvertLayout& l, int y, long cd, long f) {
  move_pen_to(l.equals_x - (cd > 9 ? l.wide_equals_shift : 0), y);
  mark_multiplication_factor(f);
}

// The pie keeps the original n/d pieces; only the dotted cuts show the new size. With 1/2 and cd =
// 6, half the pie is colored and sixths are dotted over it. When cd equals d there is nothing to
// subdivide, so no dots are drawn.
void draw_converted_pie(const ConvertLayout& l, int y, long n, long d, long cd, int color) {
  move_pen_to(l.pie_equals_x, y - 7);
  label("=");
  move_pen_to(l.converted_pie_x, y);
  draw_fraction_pie(n, d, color, l.r);
  if (cd > d) draw_dotted_pie_cuts(cd, l.r);
}

void common_size_line(long cd) {
  dialog_window.print_line("Now that you have a common size, " + int_text(cd) +
         "ths, let's convert the numerators, the colored pieces, to that size.");
  wait_to_go_on();
}

void pie_size_line() {
  dialog_window.print_line("The pies will not be cut into the new-size pieces because the pieces are too small to show clearly.");
  wait_to_go_on();
}

// cd must be a multiple of d, or the integer division for the factor loses its remainder. For 2/3
// with cd = 12, f is 4 and the expected numerator is 8. The "=", bar and denominator are not drawn
// here but by write_common_denominator_row.
void convert_row(const ConvertLayout& l, const char* which, int y, long n, long d, long cd, int color,
                 bool pie_line) {
  const long f = cd / d, n_new = f * n;
  ask_number_at(std::string("Type in the numerator of the ") + which + " fraction: ", l.xa, y + 10,
                static_cast<double>(n_new));
  // The factor and pie come after the question, so they do not give the numerator away while the
  // pupil is typing.
  row_factor(l, y, cd, f);
  if (f > 1) dialog_window.print_line("Each piece has become " + int_text(f) + " pieces.");
  if (cd < kPieCutLimit) draw_converted_pie(l, y, n, d, cd, color);
  // A fraction already in the common size has f = 1: its pieces did not change, so both sentences
  // and the key press are skipped.
  if (f > 1) {
    dialog_window.print_line("Instead of " + int_text(n) + " piece(s) out of " + int_text(d) + ", you now have " + int_text(n_new) +
           " pieces out of " + int_text(cd) + ".");
    wait_to_go_on();
  }
  // `pie_line` lets the caller give this explanation for one row and leave it out for the other.
  if (cd >= kPieCutLimit && pie_line) pie_size_line();
}

// Needs no earlier write_common_denominator_row, since it draws its own "=" and the complete
// fraction. The drawing color is left white, whatever it was before.
void show_converted_fraction(const ConvertLayout& l, int y, long n, long d, long cd) {
  const long f = cd / d;
  move_pen_to(l.equals_x - (cd > 9 ? l.wide_equals_shift : 0), y - 7);
  label("=");
  row_factor(l, y, cd, f);
  setcolor(kLightGreen);
  move_pen_to(l.xa, y);
  write_fraction(f * n, cd);
  setcolor(kWhite);
}

// From kPieCutLimit pieces up the pies are left out without any message, unlike in convert_row.
void show_converted_row(const ConvertLayout& l, int y, long n, long d, long cd, int color) {
  show_converted_fraction(l, y, n, d, cd);
  if (cd < kPieCutLimit) draw_converted_pie(l, y, n, d, cd, color);
}

void draw_answer_bar(int x, int y, long n, long cd) {
  move_pen_to(x, y);
  draw_fraction_bar(n, cd);
  label_at(x, y - 25, cd);
  wait_seconds(0.5f);
}

// Does not test kPieCutLimit, unlike empty_pie, so the caller decides whether cd is small enough
// to cut.
void whole_pie(int x, int y, int r, long cd) {
  move_pen_to(x, y);
  draw_whole_disc(r);
  draw_pie_cuts(cd, r);
}

void empty_pie(int x, int y, int r, long cd) {
  if (cd >= kPieCutLimit) return;
  move_pen_to(x, y);
  draw_pie_circle(r);
  draw_pie_cuts(cd, r);
}

// The second line is fixed, so `first` must be worded to run on into "make a whole."
void new_size_lines(const char* first) {
  dialog_window.print_line(first);
  dialog_window.print_line("make a whole.");
  wait_to_go_on();
}

void fraction_final_answer(int x, int y, long cd, const Fraction& answer, AnswerRow answer_row,
                           const std::function<void()>& working) {
  ask_final_answer(
      AnswerPrompt::kTypeReducedAnswer, [&] { fraction_entry_at(x - (cd > 9 ? 8 : 0), y, answer); },
      [&] {
        // The object must stay in scope while working() draws, because the fitting of the pies
        // lasts as long as it does.
        const AnswerPiesAboveButton fit(answer_row.row_y, answer_row.line_y);
        working();
      });
}

// The sign goes only between terms: one term gives no sign, and n = 0 gives an empty string.
std::string terms_text(const Fraction* terms, int n, const char* sign) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (i > 0) s += std::string(" ") + sign + " ";
    s += fraction_to_text(terms[i]);
  }
  return s;
}

}  // namespace lesson
