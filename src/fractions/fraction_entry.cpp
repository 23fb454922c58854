// Reading and judging a fractional answer: typed on the fraction keypad (or
// the keyboard) and counted in Final Answer Only, typed into the dialog
// window with a second try in Step by Step.  The answer is parsed as a mixed
// number and compared with the expected one either by value (judge_fraction)
// or field for field (judge_fraction_exact).
#include <string>

#include "fractions/fraction.h"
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

using FractionJudge = bool (*)(const Fraction& typed, const Fraction& f);

// f with its fraction part in lowest terms (a denominator of 0 leaves the
// whole part alone).
Fraction in_lowest_terms(const Fraction& f) {
  if (f.d == 0 || f.n == 0) return Fraction(f.w, 0, 1);
  long n = f.n, d = f.d;
  reduce_to_lowest_terms(n, d);
  return Fraction(f.w, n, d);
}

void judge_fraction_by(const Fraction& f, FractionJudge right, bool remark) {
  const int x = getx(), y = gety(), color = getcolor();
  const std::string ans_str = fraction_to_text(f);
  // A reply without a number is wrong, never read as 0.
  auto is_right = [&f, right](const std::string& text) { return has_number(text) && right(parse_fraction(text), f); };
  if (step_by_step_mode) {
    TwoTryAnswer a;
    a.right_text = ans_str;
    a.is_right = is_right;
    a.show_seconds = 2;
    if (remark)
      a.on_right = [&f](const std::string& text) {
        // Equal but written with other numbers than the lowest terms: the
        // remark shows the lowest terms, whether or not f itself is in them
        // (a right side the players made up is kept as it came out).
        const Fraction lowest = in_lowest_terms(f);
        if (!same_fraction_form(parse_fraction(text), lowest)) {
          dialog_window.type_text("Your answer can also be reduced to ");
          dialog_window.print_line(fraction_to_text(lowest));
          wait_to_go_on();
        }
      };
    two_try_dialog(a);
  } else {
    judge_counted_answer(ans_str, is_right, 0, 500);
  }
  moveto(x, y);
  setcolor(color);
}

}  // namespace

// Quirk: Reduced form in Final Answer Only
void judge_fraction(const Fraction& f) { judge_fraction_by(f, same_fraction_value, true); }

// Quirk: Reduced form in Final Answer Only
void judge_fraction_exact(const Fraction& f) { judge_fraction_by(f, same_fraction_form, false); }

}  // namespace frac
