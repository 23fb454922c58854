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
      a.on_right = [&f, &ans_str](const std::string& text) {
        // Equal but written with other numbers: not in lowest terms.
        const int32_t expected_n = f.d != 0 ? f.n : 0;
        if (parse_fraction(text).n != expected_n) {
          dialog_window.type_text("Your answer can also be reduced to ");
          dialog_window.print_line(ans_str);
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
