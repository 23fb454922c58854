// Equivalent Fractions: a sub-menu of three items.  The explanation shows
// 1/2 = 2/4 = 3/6 with bars cut into layers and cut again with dotted lines,
// the factors blinking beside the "=".  "Creating" lets the pupil choose how
// many times every piece is cut and shows the new fraction (nothing is
// counted); "Finding" gives the new denominator and asks for the numerator
// (counted in Final Answer Only), then for the scaling factor in Step by
// Step.
#include "lessons/fractions/equivf.h"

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

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace {

const int kFactorColor = kLightMagenta;

// Dotted vertical cuts of a bar `width` wide: `count` lines `height` pen
// units up from the pen, at x0 + width * i / count.
void draw_dotted_vertical_cuts(int height, int width, int count) {
  LineSettings ls;
  getlinesettings(&ls);
  setlinestyle(kDottedLine, ls.upattern, ls.thickness);
  cut_bar_into_columns(height, width, count);
  setlinestyle(kSolidLine, ls.upattern, ls.thickness);
}

// The numerator (dy -10) or denominator (dy 25) of the fraction whose bar
// ends at (x, y) blinks.
void blink_fraction_number(int x, int y, int dy, long n) {
  move_pen_to(x, y);
  move_pen_by(0, dy);
  blink_label(n, background_color);
}

// ---- the explanation --------------------------------------------------------------

// A half as a box 80 square at (x, y) (the top half coloured), cut again
// into `cuts` with dotted lines; 1/2 at (-150, y + 40), "=" beside it and
// the new fraction 2/4 or 3/6 at (-30, y + 40).
void draw_cut_half(int y, int cuts) {
  fraction_at(-150, y + 40, 1, 2);
  move_pen_to(80, y);
  draw_layered_bar_fraction(80, 80, 1, 2, kFactorColor);
  draw_dotted_vertical_cuts(80, 80, cuts);
  label_at(-90, y + 33, "=");
}

void explain_equivalent_fractions() {
  fraction_at(-150, 110, 1, 2);
  explain("Fractions represent parts of things.");
  explain_pause();
  explain("The denominator shows how many pieces make a whole.");
  explain("In this case that is 2.");
  explain_pause();
  move_pen_to(80, 70);
  draw_box(80, 80);
  cut_bar_into_layers(80, 80, 2);
  blink_fraction_number(-150, 110, 25, 2);
  explain("The numerator, here 1, shows how many of those pieces belong to someone, for example you.");
  explain_pause();
  move_pen_to(80, 110);
  draw_filled_box(40, 80, kFactorColor);
  blink_fraction_number(-150, 110, -10, 1);
  explain("Parts of things can be cut into a different size and still be the same quantity.");
  if (!pause_both_modes()) return;

  draw_cut_half(-40, 2);
  fraction_at(-30, 0, 2, 4);
  explain("The only requirement is that the parts be treated equally.");
  explain("For example, if every piece is cut into two,");
  explain_pause();
  small_mark(-90, -20, "x2", kFactorColor, true);
  explain("then the pieces that belong to you must also be cut into two.");
  explain_pause();
  small_mark(-90, 11, "x2", kFactorColor, true);
  explain("The 1 part out of 2 becomes 2 parts out of 4.");
  explain_pause();
  explain("If the pieces are cut into three, the numbers in both the numerator and");
  explain("the denominator are tripled.");
  if (!pause_both_modes()) return;

  draw_cut_half(-150, 3);
  small_mark(-90, -99, "x3", kFactorColor);
  small_mark(-90, -130, "x3", kFactorColor);
  fraction_at(-30, -110, 3, 6);
  explain("Now there are 6 pieces in the whole and your piece becomes 3 of those 6.");
  explain_pause();
  explain("As long as the numerator and the denominator are increased by the same number,",
          "the quantity doesn't change.");
  explain_pause();
  end_explanation();
}

// ---- the problems -----------------------------------------------------------------

// The fraction twice with its box, and the "=" of the lower row.
void draw_equivalent_layout(const EquivfProblem& p) {
  fraction_at(-150, 80, p.N, p.d);
  move_pen_to(50, 20);
  draw_layered_bar_fraction(120, 120, p.N, p.d, kFactorColor);
  fraction_at(-150, -80, p.N, p.d);
  move_pen_to(50, -140);
  draw_layered_bar_fraction(120, 120, p.N, p.d, kFactorColor);
  label_at(-95, -87, "=");
}

// The factor text above and below the lower "=" in colour c.
void draw_factor_marks(const std::string& text, int c) {
  small_mark(-95, -69, text, c);
  small_mark(-95, -100, text, c);
}

// Final Answer Only: the factor keyed in on the keypad (or the keyboard),
// echoed in black on a white patch beside the prompt window; the window and
// the patch go afterwards.
std::string read_keypad_factor() {
  const int left = 252, top = 250, right = 312, bottom = 277;
  FillSettings fs;
  getfillsettings(&fs);
  hide_cursor();
  setfillstyle(kSolidFill, kWhite);
  bar(left, top, right, bottom);
  show_cursor();
  moveto((left + right) / 2, bottom - 5);
  setcolor(kBlack);
  set_font_centered(3, 5, 8, 4, 8);
  plat::wait_answer("3", mouse_mode ? plat::AnswerVia::kKeypad : plat::AnswerVia::kKeys);
  const std::string reply = read_answer_text(keypad_key_count);
  wait_seconds(0.3f);
  hide_cursor();
  setfillstyle(kSolidFill, background_color);
  bar(left, top, right, bottom);
  show_cursor();
  setfillstyle(fs.pattern, fs.color);
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  large_prompt_window.paint_over(kLightBlue);
  return reply;
}

long ask_for_partitions() {
  std::string reply;
  if (step_by_step_mode) {
    dialog_window.print_line("How many times do you want to partition this?");
    dialog_window.type_text("Type in a number from 2 to 10: ");
    plat::wait_answer("2", plat::AnswerVia::kKeys);
    reply = dialog_window.read_answer();
    clear_dialog();
  } else {
    large_prompt_window.display();
    large_prompt_window.type_text("Key in a number from 1 to 10 and click ENTER ");
    large_prompt_window.print_line("to create an equivalent fraction.");
    reply = read_keypad_factor();
  }
  return partition_factor(reply);
}

// Final Answer Only, "Creating": the next problem or leave, by its own button.
void offer_next_problem() {
  if (offer_button("Next Problem", "Press Spacebar for a New Problem", 150, 340, true) == 1) exercise_code = 0;
}

// Quirk: Explanations count nothing
void creating_equivalent_fractions() {
  begin_problem();
  const EquivfProblem p = make_equivf_problem();
  record_problem(fraction_text(p.N, p.d));
  draw_equivalent_layout(p);
  move_pen_to(-27, -80);
  draw_line_by(-32, 0);
  const long pupil_factor = ask_for_partitions();
  if (exercise_code == 0) return;
  const long n_new = pupil_factor * p.N, d_new = pupil_factor * p.d;
  if (step_by_step_mode) {
    dialog_window.print_line("Now each piece becomes " + int_text(pupil_factor) + " pieces.");
    wait_to_go_on();
  }
  draw_factor_marks("x" + int_text(pupil_factor), kFactorColor);
  wait_seconds(0.2f);
  setcolor(background_color);  // the empty bar makes way for the new fraction's own
  move_pen_to(-27, -80);
  draw_line_by(-32, 0);
  setcolor(kWhite);
  fraction_at(-30, -80, n_new, d_new);
  wait_seconds(0.5f);
  move_pen_to(50, -140);
  draw_dotted_vertical_cuts(120, 120, static_cast<int>(pupil_factor));
  if (!step_by_step_mode) {
    offer_next_problem();
    return;
  }
  dialog_window.print_line("Instead of " + int_text(p.N) + " piece(s) out of " + int_text(p.d) + " you now have " + int_text(n_new) +
         " pieces out of " + int_text(d_new) + ".");
  dialog_window.print_line("The quantity is still the same.");
  wait_to_go_on();
  static const char* const kTryAgainLines[] = {"DO YOU WANT TO TRY THIS AGAIN?", "IF YOU DO, TYPE 'Y'",
                                      "IF NOT,     TYPE 'N'"};
  ask_for_another(kTryAgainLines);
}

void ask_for_scaling_factor(long scaling_factor) {
  if (step_by_step_mode) {
    draw_factor_marks("x?", kFactorColor);
    dialog_window.print_line("What is the scaling factor?");
    dialog_window.type_text("Type in your answer: ");
    // The factor is written beside the "=" by the program: the reply's own
    // echo stays out of sight.
    move_pen_to(400, -180);
    setcolor(background_color);
    judge_number(static_cast<double>(scaling_factor));
    setcolor(kWhite);
    draw_factor_marks("x?", background_color);
  }
  draw_factor_marks("x" + int_text(scaling_factor), kFactorColor);
}

void finding_equivalent_fractions() {
  begin_problem();
  const EquivfProblem p = make_equivf_finding_problem();
  const long scaling_factor = p.scaling_factor;
  const long n_new = p.N * scaling_factor, d_new = p.d * scaling_factor;
  record_problem(fraction_text(p.N, p.d) + " = ?/" + int_text(d_new));
  draw_equivalent_layout(p);
  move_pen_to(-25, -80);
  draw_line_by(d_new > 9 ? -48 : -37, 0);
  label_at(-30, -105, d_new);
  wait_seconds(0.5f);
  if (step_by_step_mode) {
    dialog_window.type_text("Type in the numerator: ");
    move_pen_to(-30, -70);
    judge_number(static_cast<double>(n_new));
  } else {
    large_prompt_window.display();
    large_prompt_window.print_line("");
    large_prompt_window.print_line(" Type in the new numerator. ");
    move_pen_to(-30, -70);
    judge_number(static_cast<double>(n_new));
    large_prompt_window.paint_over(kLightBlue);
  }
  if (exercise_code != 0) {
    ask_for_scaling_factor(scaling_factor);
    move_pen_to(50, -140);
    draw_dotted_vertical_cuts(120, 120, static_cast<int>(scaling_factor));
  }
  if (step_by_step_mode) {
    dialog_window.print_line("The " + int_text(p.N) + " piece(s) out of " + int_text(p.d) + (p.N == 1 ? " is" : " are") + " now " +
           int_text(n_new) + " pieces out of " + int_text(d_new) + ".");
    dialog_window.print_line("Each piece has become " + int_text(scaling_factor) + " pieces.");
    wait_to_go_on();
  }
  end_problem();
}

const SubMenuItem kItems[] = {
    {"An Explanation of Equivalent Fractions", 110, explain_equivalent_fractions, true, true},
    {"Creating Equivalent Fractions", 160, creating_equivalent_fractions, true, false},
    {"Finding Equivalent Fractions", 210, finding_equivalent_fractions, true, false},
};

}  // namespace

EquivfProblem make_equivf_problem() {
  EquivfProblem p{0, 0, 1};
  p.d = plat::random(8) + 2;
  p.N = plat::random(static_cast<int>(p.d) - 1) + 1;
  reduce_to_lowest_terms(p.N, p.d);
  return p;
}

EquivfProblem make_equivf_finding_problem() {
  EquivfProblem p = make_equivf_problem();
  p.scaling_factor = plat::random(9) + 2;
  return p;
}

// Quirk: Explanations count nothing
long partition_factor(const std::string& reply) {
  const double value = answer_value(reply);
  if (!(value >= 1)) return 1;
  return value >= 10 ? 10 : static_cast<long>(value);
}

void equivf_startup() { run_submenu_exercise("Equivalent Fractions", kItems, 3); }

}  // namespace lesson
