// What the fraction lessons share: explanation lines and pauses, the Final
// Answer Only fraction entry, fractions, pies and marks at a pen point.
#include "lessons/fractions/fraction_lesson.h"

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "platform/graphics.h"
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

namespace {

void STANDARD_TYPE() { set_font_right(3, 4, 5, 3, 5); }

}  // namespace

void EXPLAIN(const std::string& text) {
  if (step_by_step_mode) dialog_window.print_line(text);
}

void EXPLAIN(const std::string& first, const std::string& then) {
  if (!step_by_step_mode) return;
  // A blank between the two, where the line does not break there anyway.
  dialog_window.type_text(first + " ");
  dialog_window.print_line(then);
}

void EXPLAIN_PAUSE() {
  if (step_by_step_mode) wait_to_go_on();
}

bool PAUSE_BOTH() {
  if (exercise_code != 0) wait_to_go_on();
  return exercise_code != 0;
}

void END_EXPLANATION() {
  EXPLAIN("END OF EXERCISE");
  PAUSE_BOTH();
}

// Quirk: Like fractions with borrowing
void ASK_ENOUGH_PIECES(bool enough) {
  dialog_window.print_line("Do you have enough of those size pieces to give away?");
  dialog_window.print_line("Type \"Y\" if you do,");
  dialog_window.type_text("Type \"N\" if you do not: ");
  if (ask_yes_no(enough, YesNoRule::kWholeWord)) {
    show_correct();
  } else {
    dialog_window.print_line("Sorry.");
    dialog_window.print_line(enough ? "You do have enough." : "You do not have enough.");
    wait_to_go_on();
  }
}

void FRACTION_ENTRY_AT(int x, int y, const Fraction& f) {
  move_pen_to(x, y);
  setcolor(kLightGreen);
  set_font_centered(3, 4, 5, 3, 5);
  judge_fraction_exact(f);
  setcolor(kWhite);
  STANDARD_TYPE();
}

void FRACTION_ENTRY_IN_CW2(const char* const* lines, int n, int x, int y, const Fraction& f) {
  large_prompt_window.Display();
  for (int i = 0; i < n; ++i) large_prompt_window.print_line(lines[i]);
  FRACTION_ENTRY_AT(x, y, f);
  large_prompt_window.paint_over(kLightBlue);
}

void FRACTION_AT(int x, int y, long n, long d) {
  move_pen_to(x, y);
  write_fraction(n, d);
}

void PIE_AT(int x, int y, long n, long d, int c) {
  move_pen_to(x, y);
  draw_fraction_pie(n, d, c, PIE_RADIUS);
}

void WHOLE_PIE_AT(int x, int y, long d) { PIE_AT(x, y, d, d, 13); }

void EMPTY_PIE_AT(int x, int y, long d) { PIE_AT(x, y, 0, d, 13); }

void SMALL_MARK(int x, int y, const std::string& text, int color, bool blink) {
  const int old = getcolor();
  setcolor(color);
  set_font_right(3, 1, 2, 4, 10);
  move_pen_to(x, y);
  if (blink)
    blink_label(text, background_color);
  else
    label(text);
  STANDARD_TYPE();
  setcolor(old);
}

void LINE_AT(int x, int y, int length, int color) {
  const int old = getcolor();
  setcolor(color);
  move_pen_to(x, y);
  draw_line_by(length, 0);
  setcolor(old);
}

void X_OUT_AT(int x, int y) {
  move_pen_to(x, y);
  draw_cross_mark(10);
}

std::string FRACTION_TEXT(long n, long d) { return int_text(n) + "/" + int_text(d); }

}  // namespace lesson
