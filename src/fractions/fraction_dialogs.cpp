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

plat::AnswerVia VIA() { return (!step_by_step_mode && mouse_mode) ? plat::AnswerVia::kKeypad : plat::AnswerVia::kKeys; }

// A fraction bar drawn again in the background colour.
void ERASE_BAR(long n, long d) {
  const int old = getcolor();
  setcolor(background_color);
  F_LINE(n, d);
  setcolor(old);
}

// "=" written 5 pixels below the pen (or erased there); the pen stays.
void EQUALS(bool erase) {
  MOVEREL(0, 7);
  if (erase)
    erlabel("=");
  else
    label("=");
  MOVEREL(0, -7);
}

}  // namespace

long GET_D_GUESS() {
  const std::string text = GET_RESP(keypad_key_count);
  if (step_by_step_mode) ctt();
  const double value = ANSWER_VALUE(text);
  // A denominator is a whole number: a reply with a fraction part (40.5) is
  // no denominator and counts as 1, like an entry of 0 or less, rather than
  // being cut down to one that may be accepted.
  if (!(value >= 1) || value != std::floor(value)) return 1;
  return static_cast<long>(std::min(value, 2147483647.0));
}

long GET_REDUCED_DENOM(long n, long d) {
  const long gcf = GET_GCF(n, d);
  const long d_lowest = d / gcf;
  long result = d_lowest;
  bool exit = false;
  for (int attempt = 0; attempt < 2 && !exit; ++attempt) {
    plat::wait_answer(INT_TEXT(d_lowest), VIA());
    const long guess = GET_D_GUESS();
    label(guess);
    const long factor = std::max(1L, d / guess);
    wait_seconds(0.5f);
    if (d == d_lowest) {
      // Nothing to reduce: say so and take the new fraction's place away.
      dialog_window.print_line(guess == d_lowest ? "CORRECT!" : "Sorry.");
      dialog_window.print_line("The fraction is in lowest terms.");
      PRESS_K();
      erlabel(guess);
      MOVEREL(0, -25);
      ERASE_BAR(1, d_lowest);
      GO_L(d > 9 ? 52 : 38);
      EQUALS(true);
      ctt();
      return d_lowest;
    }
    // Any genuine reduction is accepted, not only the one to lowest terms.
    if (factor > 1 && d % guess == 0 && gcf % factor == 0) {
      SHOW_CORRECT();
      result = guess;
      exit = true;
    } else if (attempt == 0) {
      dialog_window.print_line("Sorry.");
      dialog_window.type_text("Try again: ");
      wait_seconds(1.5f);
      erlabel(guess);
    } else {
      dialog_window.print_line("Sorry.");
      dialog_window.type_text("Answer should be ");
      dialog_window.type_text(d_lowest);
      dialog_window.print_line(".");
      wait_seconds(1.5f);
      erlabel(guess);
      label(d_lowest);
      wait_seconds(0.5f);
      PRESS_K();
      result = d_lowest;
      exit = true;
    }
  }
  return result;
}

void ASK_FOR_REDUCED_FRACTION(long n, long d) {
  for (;;) {
    const long d_lowest = d / GET_GCF(n, d);
    const int xr = xcor(), yr = ycor(), y_screen = gety();
    dialog_window.print_line("Can you reduce this fraction further?");
    PRESS_K();
    // "=" to the right of the fraction, then the bar of the new one.
    GO_R(d > 9 ? 32 : 36);
    const int xe = xcor();
    EQUALS(false);
    const int xrn = xr + (d_lowest > 9 ? 84 : 74);
    setx(xrn);
    F_LINE(1, d_lowest);
    wait_seconds(0.5f);
    dialog_window.print_line("If the fraction is in lowest terms already, type the numbers as they are.");
    dialog_window.type_text("Type in the denominator: ");
    MOVEREL(0, 25);
    const long d_ans = GET_REDUCED_DENOM(n, d);
    if (d == d_lowest) return;
    const long factor = d / d_ans;
    dialog_window.type_text("Type in the numerator: ");
    setpos(xrn, yr + 10);
    GET_INPUT(static_cast<double>(n / factor));
    // The factor beside the "=", then the new fraction becomes the current one.
    SETPOS_EGA(xe, y_screen - 2);
    DIV_FACTOR(factor);
    wait_seconds(0.5f);
    setpos(xrn, yr);
    if (d_ans == d_lowest) {
      dialog_window.print_line("The fraction is now in lowest terms.");
      PRESS_K();
    }
    n /= factor;
    d = d_ans;
    if (d <= d_lowest) return;
  }
}

void ASK_FOR_PROPER_FRACTION(long n, long d) {
  if (d <= 0) d = 1;  // no pieces of size 0: the fraction counts as wholes
  const int yp = ycor();
  const long wholes = n / d, left_over = n % d;
  dialog_window.print_line("Can you simplify this fraction?");
  PRESS_K();
  MOVEREL((n < 10 || d < 10) ? 38 : 36, 7);
  label("=");
  MOVEREL(wholes > 9 ? 50 : 32, 0);
  wait_seconds(0.5f);
  dialog_window.type_text("How many wholes will this give you: ");
  GET_INPUT(static_cast<double>(wholes));
  MOVEREL(d > 9 ? 44 : 32, -17);
  dialog_window.print_line("How many pieces are left over?");
  dialog_window.type_text("I.e., what is the numerator of the fraction: ");
  if (left_over != 0) {
    GET_INPUT(static_cast<double>(left_over));
    sety(yp);
    F_LINE(left_over, d);
    MOVEREL(0, 25);
    wait_seconds(0.5f);
    dialog_window.print_line("What is the size of those pieces?");
    dialog_window.type_text("I.e., what is the denominator: ");
    GET_INPUT(static_cast<double>(d));
  } else {
    GET_INPUT(0);
    erlabel(0);
    wait_seconds(0.5f);
  }
  sety(yp);
}

}  // namespace frac
