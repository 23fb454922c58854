// What the fraction lessons share: explanation lines and pauses, the Final
// Answer Only fraction entry, fractions, pies and marks at a pen point.
#include "lessons/fractions/fraction_lesson.h"

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "platform/graphics.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/give_away.h"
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

// The helpers below return to this type after using another, whatever was set before them.
void use_standard_type() { set_font_right(3, 4, 5, 3, 5); }

}  // namespace

void explain(const std::string& text) {
  // Silent in Final Answer Only, so lessons can call it without testing the mode.
  if (step_by_step_mode) dialog_window.print_line(text);
}

void explain(const std::string& first, const std::string& then) {
  if (!step_by_step_mode) return;
  // A blank between the two, where the line does not break there anyway.
  dialog_window.type_text(first + " ");
  dialog_window.print_line(then);
}

void explain_pause() {
  if (step_by_step_mode) wait_to_go_on();
}

bool pause_both_modes() {
  // exercise_code 0 means the pupil is leaving. It is tested before the wait, to skip it, and
  // again afterwards, because it may change meanwhile. On false the caller should stop drawing and
  // return.
  if (exercise_code != 0) wait_to_go_on();
  return exercise_code != 0;
}

void end_explanation() {
  explain("END OF EXERCISE");
  pause_both_modes();
}

// Quirk: Like fractions with borrowing
void ask_enough_pieces(bool enough) {
  // The flag is captured by value, so the correction does not depend on this call's argument.
  ask_enough_to_give_away("of those size pieces", enough, YesNoRule::kWholeWord, YesNoLines::kSentenceCase, [enough] {
    dialog_window.print_line("Sorry.");
    dialog_window.print_line(enough ? "You do have enough." : "You do not have enough.");
  });
}

void fraction_entry_at(int x, int y, const Fraction& f) {
  move_pen_to(x, y);
  setcolor(kLightGreen);
  set_font_centered(3, 4, 5, 3, 5);
  judge_fraction_exact(f);
  // Colour and type are set to white and the standard one, not to what the caller had.
  setcolor(kWhite);
  use_standard_type();
}

void fraction_entry_with_prompt(const char* const* lines, int n, int x, int y, const Fraction& f) {
  // The window stays up during the entry and is painted over once it ends. lines must hold at
  // least n strings.
  large_prompt_window.display();
  for (int i = 0; i < n; ++i) large_prompt_window.print_line(lines[i]);
  fraction_entry_at(x, y, f);
  large_prompt_window.paint_over(kLightBlue);
}

void fraction_at(int x, int y, long n, long d) {
  move_pen_to(x, y);
  write_fraction(n, d);
}

void pie_at(int x, int y, long n, long d, int c) {
  move_pen_to(x, y);
  draw_fraction_pie(n, d, c, kPieRadius);
}

void whole_pie_at(int x, int y, long d) { pie_at(x, y, d, d, 13); }

void empty_pie_at(int x, int y, long d) { pie_at(x, y, 0, d, 13); }

void small_mark(int x, int y, const std::string& text, int color, bool blink) {
  // The caller's colour is saved and restored, but the type becomes the standard one.
  const int old = getcolor();
  setcolor(color);
  set_font_right(3, 1, 2, 4, 10);
  move_pen_to(x, y);
  if (blink)
    blink_label(text, background_color);
  else
    label(text);
  use_standard_type();
  setcolor(old);
}

void line_at(int x, int y, int length, int color) {
  const int old = getcolor();
  setcolor(color);
  move_pen_to(x, y);
  draw_line_by(length, 0);
  setcolor(old);
}

void x_out_at(int x, int y) {
  move_pen_to(x, y);
  draw_cross_mark(10);
}

void x_out_digits_at(int x, int y, long n) {
  // The loop runs before its test so that 0 still gets one cross. Digits are crossed from right to
  // left, 18 apart: 205 gets crosses at x, x - 18 and x - 36.
  do {
    x_out_at(x, y);
    x -= 18;
    n /= 10;
  } while (n != 0);
}

std::string fraction_text(long n, long d) { return int_text(n) + "/" + int_text(d); }

}  // namespace lesson
