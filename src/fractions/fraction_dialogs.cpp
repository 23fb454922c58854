// The two recurring fraction dialogs: reducing a fraction to lowest terms one
// reduction at a time, and turning an improper fraction into a mixed number.
// The questions are typed into the dialog window; the answers are written in
// the picture where the numbers of the new fraction belong.
#include <algorithm>
#include <cmath>
#include <string>

#include "fractions/fraction.h"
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

namespace frac {

namespace {

plat::AnswerVia answer_via() { return (!step_by_step_mode && mouse_mode) ? plat::AnswerVia::kKeypad : plat::AnswerVia::kKeys; }

// A fraction bar drawn again in the background colour.
void erase_fraction_bar(long n, long d) {
  const int old = getcolor();
  setcolor(background_color);
  draw_fraction_bar(n, d);
  setcolor(old);
}

// "=" written 5 pixels below the pen (or erased there); the pen stays.
void write_equals_sign(bool erase) {
  move_pen_by(0, 7);
  if (erase)
    erase_label("=");
  else
    label("=");
  move_pen_by(0, -7);
}

}  // namespace

long read_denominator_guess() {
  const std::string text = read_answer_text(keypad_key_count);
  if (step_by_step_mode) clear_dialog();
  const double value = answer_value(text);
  // A denominator is a whole number: a reply with a fraction part (40.5) is
  // no denominator and counts as 1, like an entry of 0 or less, rather than
  // being cut down to one that may be accepted.
  if (!(value >= 1) || value != std::floor(value)) return 1;
  return static_cast<long>(std::min(value, 2147483647.0));
}

long ask_reduced_denominator(long n, long d) {
  const long gcf = greatest_common_factor(n, d);
  const long d_lowest = d / gcf;
  // One reply read and written where the denominator belongs.
  const auto read_shown_guess = [] {
    const long guess = read_denominator_guess();
    label(guess);
    wait_seconds(0.5f);
    return guess;
  };
  if (d == d_lowest) {
    // Nothing to reduce: one reply, then say so and take the new fraction's
    // place away.
    plat::wait_answer(int_text(d_lowest), answer_via());
    const long guess = read_shown_guess();
    dialog_window.print_line(guess == d_lowest ? "CORRECT!" : "Sorry.");
    dialog_window.print_line("The fraction is in lowest terms.");
    wait_to_go_on();
    erase_label(guess);
    move_pen_by(0, -25);
    erase_fraction_bar(1, d_lowest);
    move_pen_left(d > 9 ? 52 : 38);
    write_equals_sign(true);
    clear_dialog();
    return d_lowest;
  }
  long guess = d_lowest;
  TwoTries question;
  question.right_text = int_text(d_lowest);
  question.via = answer_via();
  question.try_once = [&] {
    guess = read_shown_guess();
    // Any genuine reduction is accepted, not only the one to lowest terms.
    const long factor = std::max(1L, d / guess);
    if (factor > 1 && d % guess == 0 && gcf % factor == 0) {
      show_correct();
      return true;
    }
    dialog_window.print_line("Sorry.");
    return false;
  };
  question.between_tries = [&] {
    dialog_window.type_text("Try again: ");
    wait_seconds(1.5f);
    erase_label(guess);
  };
  question.after_misses = [&] {
    dialog_window.type_text("Answer should be ");
    dialog_window.type_text(d_lowest);
    dialog_window.print_line(".");
    wait_seconds(1.5f);
    erase_label(guess);
    label(d_lowest);
    wait_seconds(0.5f);
    wait_to_go_on();
  };
  return two_tries(question) ? guess : d_lowest;
}

void ask_for_reduced_fraction(long n, long d) {
  for (;;) {
    const long d_lowest = d / greatest_common_factor(n, d);
    const int xr = pen_picture_x(), yr = pen_picture_y(), y_screen = gety();
    dialog_window.print_line("Can you reduce this fraction further?");
    wait_to_go_on();
    // "=" to the right of the fraction, then the bar of the new one.
    move_pen_right(d > 9 ? 32 : 36);
    const int equals_x = pen_picture_x();
    write_equals_sign(false);
    const int xrn = xr + (d_lowest > 9 ? 84 : 74);
    move_pen_to_x(xrn);
    draw_fraction_bar(1, d_lowest);
    wait_seconds(0.5f);
    dialog_window.print_line("If the fraction is in lowest terms already, type the numbers as they are.");
    dialog_window.type_text("Type in the denominator: ");
    move_pen_by(0, 25);
    const long d_ans = ask_reduced_denominator(n, d);
    if (d == d_lowest) return;
    const long factor = d / d_ans;
    dialog_window.type_text("Type in the numerator: ");
    move_pen_to(xrn, yr + 10);
    judge_number(static_cast<double>(n / factor));
    // The factor beside the "=", then the new fraction becomes the current one.
    move_pen_to_screen_y(equals_x, y_screen - 2);
    mark_division_factor(factor);
    wait_seconds(0.5f);
    move_pen_to(xrn, yr);
    if (d_ans == d_lowest) {
      dialog_window.print_line("The fraction is now in lowest terms.");
      wait_to_go_on();
    }
    n /= factor;
    d = d_ans;
    if (d <= d_lowest) return;
  }
}

void ask_for_proper_fraction(long n, long d) {
  if (d <= 0) d = 1;  // no pieces of size 0: the fraction counts as wholes
  const int yp = pen_picture_y();
  const long wholes = n / d, left_over = n % d;
  dialog_window.print_line("Can you simplify this fraction?");
  wait_to_go_on();
  move_pen_by((n < 10 || d < 10) ? 38 : 36, 7);
  label("=");
  move_pen_by(wholes > 9 ? 50 : 32, 0);
  wait_seconds(0.5f);
  dialog_window.type_text("How many wholes will this give you: ");
  judge_number(static_cast<double>(wholes));
  move_pen_by(d > 9 ? 44 : 32, -17);
  dialog_window.print_line("How many pieces are left over?");
  dialog_window.type_text("I.e., what is the numerator of the fraction: ");
  if (left_over != 0) {
    judge_number(static_cast<double>(left_over));
    move_pen_to_y(yp);
    draw_fraction_bar(left_over, d);
    move_pen_by(0, 25);
    wait_seconds(0.5f);
    dialog_window.print_line("What is the size of those pieces?");
    dialog_window.type_text("I.e., what is the denominator: ");
    judge_number(static_cast<double>(d));
  } else {
    judge_number(0);
    erase_label(0);
    wait_seconds(0.5f);
  }
  move_pen_to_y(yp);
}

}  // namespace frac
