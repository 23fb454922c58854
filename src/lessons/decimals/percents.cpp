// Percents: a sub-menu with a picture lesson and a conversion exercise.  The
// lesson shows a percent as hundredths of a 10 x 10 whole, and why the point
// moves two places right when the % sign is added (the unit becomes a
// hundredth) and two places left when it is removed.  The exercise converts
// a decimal to a percent or a percent to a decimal, with the hundredths
// picture for values below 1: Step by Step asks which way the point moves,
// how many places and how many zeros fill the empty sizes, and crosses out
// the zeros no longer needed; Final Answer Only asks for the result.
#include "lessons/decimals/percents.h"

#include <algorithm>
#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/decimals/decimal_columns.h"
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

long N = 1;
int PLACES = 2;
double ND = 0.01;

const int SIGN_COLOR = kLightGreen;
const int COL = 20;
const int ROW = -100;

int count_digits(long n) { return count_whole_digits(static_cast<double>(n)); }

void PERCENT_SIGN_AT(int x, int y) { label_at(x, y, "%", SIGN_COLOR); }

void ERASE_PERCENT_SIGN_AT(int x, int y) {
  move_pen_to(x, y);
  erase_label("%");
  setcolor(kWhite);
}

// The 10 x 10 whole with its lower-left corner at (-70, 0).
void HUNDREDTHS_GRID() {
  move_pen_to(-70, 0);
  draw_box(140, 140);
  cut_bar_into_columns(140, 140, 10);
  cut_bar_into_layers(140, 140, 10);
}

// X marks in colour 13 from the pen, `n` of them, one column apart
// (dx -COL leftward, COL rightward).
void CROSS_OUT(int n, int dx) {
  setcolor(MARK_COLOR);
  for (int i = 0; i < n; ++i) {
    if (i > 0) move_pen_right(dx);
    draw_cross_mark(8);
  }
  setcolor(kWhite);
}

// The Step by Step key wait between the lesson's examples; a Continue button
// in Final Answer Only.
void ANOTHER_EXAMPLE() {
  if (step_by_step_mode) {
    prompt_and_read_key("TO SEE ANOTHER EXAMPLE, PRESS ANY KEY: ");
    wait_seconds(0.5f);
  } else {
    wait_to_go_on();
  }
}

// ---- the lesson ----------------------------------------------------------------------

void PERCENTS_2D_SCREEN() {
  label_at(-80, 50, "25");
  PERCENT_SIGN_AT(-55, 50);
  label_at(9, 50, "=");
  move_pen_to(100, 50);
  WRITE_DECN_WIDE(25, 0, COL);
  PERCENT_SIGN_AT(125, 50);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    SAY({"Conversely, going to a decimal, if you just removed the % sign you would be making the number larger."});
  }
  wait_to_go_on();
  if (exercise_code == 0) return;
  ERASE_PERCENT_SIGN_AT(125, 50);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    SAY({"Instead of being 25 hundredths, you would be changing this to 25 wholes."});
    dialog_window.type_text("Since the size of the measurement is larger,");
    dialog_window.print_line("the number of units relative to that size should be less.");
    wait_to_go_on();
  }
  move_pen_to(100, 50);
  MOVE_DEC_L(2, COL);
  if (step_by_step_mode) wait_seconds(0.5f);
  ANOTHER_EXAMPLE();
  if (exercise_code == 0) return;
  label_at(-80, -50, "7.5");
  PERCENT_SIGN_AT(-55, -50);
  label_at(9, -50, "=");
  move_pen_to(100, -50);
  WRITE_DECN_WIDE(75, 1, COL);
  PERCENT_SIGN_AT(125, -50);
  wait_to_go_on();
  if (exercise_code == 0) return;
  ERASE_PERCENT_SIGN_AT(125, -50);
  wait_seconds(0.5f);
  move_pen_to(80, -50);
  MOVE_DEC_L(2, COL);
  wait_seconds(0.5f);
  label_at(60, -50, "0");
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    dialog_window.type_text("Removing the % sign makes the size of the measurement larger,");
    dialog_window.print_line("(wholes), so the number of units relative to that size should be less.");
  }
  wait_to_go_on();
}

// One row of the lesson: the fraction n/d with its bar at (-150, y), "=",
// the decimal, "=" and the working copy ending at x 180.
void FRACTION_ROW(int y, long n, long d, const char* decimal, int places) {
  move_pen_to(-150, y);
  write_fraction(n, d);
  label_at(-80, y - 7, "=");
  label_at(20, y - 7, decimal);
  label_at(90, y - 7, "=");
  move_pen_to(180, y - 7);
  WRITE_DECN_WIDE(static_cast<double>(n), places, COL);
  wait_seconds(0.5f);
}

// Pictures in both modes, texts in Step by Step only; the pauses after a
// text belong to it, those after a picture are Continue buttons in Final
// Answer Only (whose Escape leaves the lesson).
// Quirk: Lessons in Final Answer Only
void EXPLAIN_PERCENTS() {
  setcolor(kWhite);  // the spiral leaves its own colour
  HUNDREDTHS_GRID();
  if (step_by_step_mode) {
    SAY({"Percents represent hundredths of a whole just like pennies represent hundredths of a dollar."});
    wait_to_go_on();
  }
  for (int k = 0; k < 5; ++k) {
    move_pen_to(-70, 14 * k);
    draw_filled_box(14, 14, MARK_COLOR);
    if (k == 4) draw_filled_box(16, 14, MARK_COLOR);
  }
  label_at(10, -50, "5");
  PERCENT_SIGN_AT(30, -50);
  move_pen_to(10, -110);
  write_fraction(5, 100);
  if (step_by_step_mode) {
    SAY({"Just as 5 pennies are  .05  or 5/100 of a dollar,", "5% is  .05  or 5/100 of a whole."});
    wait_to_go_on();
    SAY({"When you see the % sign, e.g., 25%, it tells you these are not 25 wholes but are 2 decimal sizes smaller, "
         "i.e., 25/100"});
    wait_to_go_on();
    SAY({"To convert a decimal to a percent or a percent to a decimal, you need to keep the value unchanged.",
         "This means that if you make part of a number larger,", "you must make another part smaller and vice versa."});
  }
  wait_to_go_on();
  if (exercise_code == 0) return;
  clear_picture();

  FRACTION_ROW(80, 5, 100, ".05", 2);
  if (step_by_step_mode) {
    SAY({"For example, going to a percent, if you just added a % sign, you would be making the number even "
         "smaller."});
    wait_to_go_on();
  }
  move_pen_to(205, 73);
  setcolor(SIGN_COLOR);
  blink_label("%", background_color);
  setcolor(kWhite);
  if (step_by_step_mode) {
    SAY({"Instead of being 5 hundredths of a whole, you would be changing this to 5 hundredths of a hundredth.",
         "Since the size of the measurement is smaller, the number of units relative to that size should increase."});
    wait_to_go_on();
  }
  move_pen_to(140, 73);
  MOVE_DEC_R(2, COL);
  wait_seconds(0.5f);
  move_pen_by(-32, -8);
  CROSS_OUT(1, COL);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    SAY({"As with any system of measurement, if you go to a smaller unit of measure, the number of units "
         "increases."});
    wait_to_go_on();
  }

  FRACTION_ROW(0, 8, 1000, ".008", 3);
  PERCENT_SIGN_AT(205, -7);
  wait_seconds(0.5f);
  if (step_by_step_mode) {
    SAY({"Adding the % sign makes the size of the measurement smaller,",
         "so you move the decimal point to make the number of units larger."});
    wait_to_go_on();
  }
  move_pen_to(120, -7);
  MOVE_DEC_R(2, COL);
  wait_seconds(0.5f);
  move_pen_by(-12, -8);
  CROSS_OUT(2, -COL);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    SAY({"Now part of the size is in the decimal and part in the % sign."});
  }
  ANOTHER_EXAMPLE();
  if (exercise_code == 0) return;

  label_at(-20, -87, "5");
  label_at(90, -87, "=");
  move_pen_to(140, -87);
  WRITE_DECN_WIDE(5, 0, COL);
  PERCENT_SIGN_AT(205, -87);
  wait_seconds(0.5f);
  if (step_by_step_mode) {
    dialog_window.type_text("As before, adding the % sign makes the size of the measurement smaller,");
    dialog_window.print_line("(hundredths), so the number of units relative to that size should increase.");
    wait_to_go_on();
  }
  move_pen_to(140, -87);
  MOVE_DEC_R(2, COL);
  wait_seconds(0.5f);
  label_at(180, -87, "0");
  wait_seconds(0.25f);
  label_at(160, -87, "0");
  wait_seconds(0.5f);
  wait_to_go_on();
  if (exercise_code == 0) return;
  clear_picture();
  wait_seconds(0.5f);
  PERCENTS_2D_SCREEN();
  if (exercise_code == 0) return;
  if (step_by_step_mode) {
    SAY({"END OF COMMENTS"});
    wait_to_go_on();
  }
  clear_picture();
}

// ---- the conversions -----------------------------------------------------------------

void CREATE_PERCENTS_DECIMAL() {
  N = plat::random(10) < 5 ? plat::random(9) + 1 : plat::random(99) + 1;
  if (plat::random(10) < 2) N += plat::random(10) * 100;
  PLACES = plat::random(10) < 4 ? 3 : 2;
  for (int i = 0; i < 3; ++i)
    if (N % 10 == 0 && PLACES > 0) {
      N /= 10;
      PLACES -= 1;
    }
  ND = DECIMAL_VALUE(N, PLACES);
}

// The decimal as tenths, hundredths and a sliver of thousandths on the
// 10 x 10 whole (values below 1 only).
void PERCENTS_FIGURE() {
  long t = N, h = 0, k = 0;
  if (PLACES == 2) t = N / 10, h = N % 10;
  if (PLACES == 3) t = N / 100, h = (N / 10) % 10, k = N % 10;
  hide_cursor();
  setcolor(MARK_COLOR);
  move_pen_to(-70, 0);
  if (t > 0) paint_box(140, 14 * static_cast<int>(t));
  move_pen_to(-70 + 14 * static_cast<int>(t), 0);
  if (h > 0) paint_box(14 * static_cast<int>(h), 14);
  move_pen_to(-70 + 14 * static_cast<int>(t), 14 * static_cast<int>(h));
  if (k > 0) paint_box(14, static_cast<int>(14 * k / 10));
  setcolor(kWhite);
  HUNDREDTHS_GRID();
  show_cursor();
}

void START_CONVERSION() {
  CREATE_PERCENTS_DECIMAL();
  if (ND < 1) PERCENTS_FIGURE();
}

void DECIMAL_TO_PERCENT() {
  START_CONVERSION();
  record_problem(DECIMAL_TEXT(N, PLACES));
  move_pen_to(ND < 1 ? -75 : -78, ROW);
  WRITE_DECN_WIDE(static_cast<double>(N), PLACES, COL);
  label_at(11, ROW, "=");
  int d = 80 + COL * std::max(count_digits(N), PLACES);
  const int p = d - COL * PLACES;
  if (!step_by_step_mode) {
    small_prompt_window.Display();
    small_prompt_window.print_line("Type as a percent");
    small_prompt_window.print_line(" and click ENTER");
    if (PLACES == 2 && N < 10) d -= COL;
    if (PLACES == 3 && N < 100) d -= COL;
    if (PLACES == 3 && N < 10) d -= COL;
    PERCENT_SIGN_AT(d + 25, ROW);
    move_pen_to(d, ROW);
    judge_number(PERCENT_OF_DECIMAL(N, PLACES));
    small_prompt_window.paint_over(kLightBlue);
    return;
  }
  move_pen_to(d, ROW);
  WRITE_DECN_WIDE(static_cast<double>(N), PLACES, COL);
  SAY({"Let's convert this decimal to a percent.",
       "If you add a % sign without doing anything else, it would make the number 1/100 its original value."});
  wait_to_go_on();
  PERCENT_SIGN_AT(d + 25, ROW);
  wait_seconds(0.5f);
  SAY({"To adjust for the smaller unit of measurement that the % sign signifies, which direction do you move the "
       "decimal point?"});
  ASK_LEFT_OR_RIGHT('R', {"Sorry.", "Since the unit of measurement is now smaller,",
                      "you increase the number of units by moving the decimal RIGHT."});
  ask_unseen("How many places to the RIGHT: ", 400, 100, 2);
  if (exercise_code == 0) return;
  if (PLACES == 1) {
    ERASE_PERCENT_SIGN_AT(d + 25, ROW);
    PERCENT_SIGN_AT(d + 45, ROW);
  }
  move_pen_to(p, ROW);
  MOVE_DEC_R(2, COL);
  wait_seconds(0.5f);
  const int z = 2 - PLACES;
  if (z > 0) {
    ask_unseen("How many 0s do you need to fill in empty sizes: ", 400, 100, z);
    if (exercise_code == 0) return;
    for (int i = 0; i < z; ++i) {
      label("0");
      move_pen_left(COL);
      wait_seconds(0.25f);
    }
    wait_seconds(0.5f);
  }
  // Zeros now in front of the number: 0.05 has one, 0.005 two.
  move_pen_to(p + 8, ROW + 8);
  int lead = 0;
  for (long v = N * 10; lead < 2 && v < POWER_OF_TEN(PLACES); v *= 10) ++lead;
  CROSS_OUT(lead, COL);
}

void PERCENT_TO_DECIMAL() {
  START_CONVERSION();
  const double percent = PERCENT_OF_DECIMAL(N, PLACES);
  if (PLACES == 1) {
    N *= 10;
    PLACES = 2;
  }
  record_problem(DECIMAL_TEXT(N, PLACES - 2) + "%");
  move_pen_to(-85, ROW);
  if (PLACES == 2)
    WRITE_W(percent, COL);
  else
    WRITE_DECN_WIDE(static_cast<double>(N), PLACES - 2, COL);
  PERCENT_SIGN_AT(-60, ROW);
  label_at(11, ROW, "=");
  const int d = 60 + COL * std::max(count_digits(N), PLACES);
  const int p = d - COL * (PLACES - 2);
  if (!step_by_step_mode) {
    small_prompt_window.Display();
    small_prompt_window.print_line("Type as a decimal");
    small_prompt_window.print_line(" and click ENTER");
    move_pen_to(d, ROW);
    judge_number(ND);
    small_prompt_window.paint_over(kLightBlue);
    return;
  }
  move_pen_to(d, ROW);
  WRITE_DECN_WIDE(static_cast<double>(N), PLACES - 2, COL);
  PERCENT_SIGN_AT(d + 25, ROW);
  wait_seconds(0.5f);
  dialog_window.print_line("Let's convert this percent to a decimal.");
  dialog_window.type_text("If you remove the % sign, which tells people this number is in hundredths,");
  dialog_window.print_line("it would make the unit of measurement larger - wholes instead of hundredths.");
  wait_to_go_on();
  ERASE_PERCENT_SIGN_AT(d + 25, ROW);
  wait_seconds(0.5f);
  dialog_window.type_text("Since removal of the % sign makes the unit of measurement larger,");
  dialog_window.print_line("which direction do you move the decimal point to adjust the number of measurements?");
  ASK_LEFT_OR_RIGHT('L', {"Sorry.", "Since the unit of measurement is now larger,",
                      "you reduce the number of units by moving the decimal LEFT."});
  ask_unseen("How many places to the LEFT: ", 400, 100, 2);
  if (exercise_code == 0) return;
  move_pen_to(p, ROW);
  MOVE_DEC_L(2, COL);
  wait_seconds(0.5f);
  const int z = PLACES - count_digits(N);
  if (z > 0) {
    ask_unseen("How many 0s do you need to fill in empty sizes: ", 400, 100, z);
    if (exercise_code == 0) return;
    for (int i = 1; i <= z; ++i) {
      label_at(p - 2 * COL + i * COL, ROW, "0");
      wait_seconds(0.25f);
    }
    wait_seconds(0.5f);
  }
  // A whole number of tens percent leaves a trailing 0 after the point.
  if (percent >= 10 && PLACES == 2 && N % 10 == 0) {
    move_pen_to(p - 2 * COL + 28, ROW + 8);
    CROSS_OUT(1, COL);
    wait_seconds(0.5f);
  }
}

void CONVERT_PERCENT() {
  setcolor(kWhite);  // the spiral leaves its own colour
  begin_problem();
  if (plat::random(100) % 2 == 1)
    PERCENT_TO_DECIMAL();
  else
    DECIMAL_TO_PERCENT();
  end_problem();
}

const SubMenuItem ITEMS[] = {
    {"An Explanation of Percents", 130, EXPLAIN_PERCENTS, true, true},
    {"Converting Decimals to Percents", 190, CONVERT_PERCENT, true, false},
};

}  // namespace

PERCENT_NUMBERS PERCENTS_GENERATE() {
  CREATE_PERCENTS_DECIMAL();
  return {N, PLACES};
}

double PERCENT_OF_DECIMAL(long n, int places) { return DECIMAL_VALUE(n, places - 2); }

void PERCENTS_STARTUP() { run_submenu_exercise("Percents", ITEMS, 2); }

}  // namespace lesson
