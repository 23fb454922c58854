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
#include "lessons/decimals/decimals.h"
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

const int kSignColor = kLightGreen;
const int kColumnWidth = 20;
const int kRow = -100;

int count_digits(long n) { return count_whole_digits(static_cast<double>(n)); }

void percent_sign_at(int x, int y) { label_at(x, y, "%", kSignColor); }

void erase_percent_sign_at(int x, int y) {
  move_pen_to(x, y);
  erase_label("%");
  setcolor(kWhite);
}

// The 10 x 10 whole with its lower-left corner at (-70, 0).
void hundredths_grid() {
  move_pen_to(-70, 0);
  draw_box(140, 140);
  cut_bar_into_columns(140, 140, 10);
  cut_bar_into_layers(140, 140, 10);
}

// X marks in colour 13 from the pen, `n` of them, one column apart
// (dx -COL leftward, COL rightward).
void cross_out(int n, int dx) {
  setcolor(kMarkColor);
  for (int i = 0; i < n; ++i) {
    if (i > 0) move_pen_right(dx);
    draw_cross_mark(8);
  }
  setcolor(kWhite);
}

// The Step by Step key wait between the lesson's examples; a Continue button
// in Final Answer Only.
void wait_for_next_example() {
  if (step_by_step_mode) {
    prompt_and_read_key("TO SEE ANOTHER EXAMPLE, PRESS ANY KEY: ");
    wait_seconds(0.5f);
  } else {
    wait_to_go_on();
  }
}

// ---- the lesson ----------------------------------------------------------------------

void explain_percent_to_decimal() {
  label_at(-80, 50, "25");
  percent_sign_at(-55, 50);
  label_at(9, 50, "=");
  move_pen_to(100, 50);
  write_decimal_in_columns(25, 0, kColumnWidth);
  percent_sign_at(125, 50);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    say({"Conversely, going to a decimal, if you just removed the % sign you would be making the number larger."});
  }
  wait_to_go_on();
  if (exercise_code == 0) return;
  erase_percent_sign_at(125, 50);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    say({"Instead of being 25 hundredths, you would be changing this to 25 wholes."});
    dialog_window.type_text("Since the size of the measurement is larger,");
    dialog_window.print_line("the number of units relative to that size should be less.");
    wait_to_go_on();
  }
  move_pen_to(100, 50);
  move_point_left(2, kColumnWidth);
  if (step_by_step_mode) wait_seconds(0.5f);
  wait_for_next_example();
  if (exercise_code == 0) return;
  label_at(-80, -50, "7.5");
  percent_sign_at(-55, -50);
  label_at(9, -50, "=");
  move_pen_to(100, -50);
  write_decimal_in_columns(75, 1, kColumnWidth);
  percent_sign_at(125, -50);
  wait_to_go_on();
  if (exercise_code == 0) return;
  erase_percent_sign_at(125, -50);
  wait_seconds(0.5f);
  move_pen_to(80, -50);
  move_point_left(2, kColumnWidth);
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
void fraction_row(int y, long n, long d, const char* decimal, int places) {
  move_pen_to(-150, y);
  write_fraction(n, d);
  label_at(-80, y - 7, "=");
  label_at(20, y - 7, decimal);
  label_at(90, y - 7, "=");
  move_pen_to(180, y - 7);
  write_decimal_in_columns(static_cast<double>(n), places, kColumnWidth);
  wait_seconds(0.5f);
}

// Pictures in both modes, texts in Step by Step only; the pauses after a
// text belong to it, those after a picture are Continue buttons in Final
// Answer Only (whose Escape leaves the lesson).
// Quirk: Lessons in Final Answer Only
void explain_percents() {
  setcolor(kWhite);  // the spiral leaves its own colour
  hundredths_grid();
  say_and_wait({"Percents represent hundredths of a whole just like pennies represent hundredths of a dollar."});
  for (int k = 0; k < 5; ++k) {
    move_pen_to(-70, 14 * k);
    draw_filled_box(14, 14, kMarkColor);
    if (k == 4) draw_filled_box(16, 14, kMarkColor);
  }
  label_at(10, -50, "5");
  percent_sign_at(30, -50);
  move_pen_to(10, -110);
  write_fraction(5, 100);
  say_and_wait({"Just as 5 pennies are  .05  or 5/100 of a dollar,", "5% is  .05  or 5/100 of a whole."});
  say_and_wait({"When you see the % sign, e.g., 25%, it tells you these are not 25 wholes but are 2 decimal sizes "
                "smaller, i.e., 25/100"});
  say({"To convert a decimal to a percent or a percent to a decimal, you need to keep the value unchanged.",
       "This means that if you make part of a number larger,", "you must make another part smaller and vice versa."});
  wait_to_go_on();
  if (exercise_code == 0) return;
  clear_picture();

  fraction_row(80, 5, 100, ".05", 2);
  say_and_wait({"For example, going to a percent, if you just added a % sign, you would be making the number even "
                "smaller."});
  move_pen_to(205, 73);
  setcolor(kSignColor);
  blink_label("%", background_color);
  setcolor(kWhite);
  say_and_wait({"Instead of being 5 hundredths of a whole, you would be changing this to 5 hundredths of a hundredth.",
                "Since the size of the measurement is smaller, the number of units relative to that size should "
                "increase."});
  move_pen_to(140, 73);
  move_point_right(2, kColumnWidth);
  wait_seconds(0.5f);
  move_pen_by(-32, -8);
  cross_out(1, kColumnWidth);
  say_and_wait({"As with any system of measurement, if you go to a smaller unit of measure, the number of units "
                "increases."}, 0.5f);

  fraction_row(0, 8, 1000, ".008", 3);
  percent_sign_at(205, -7);
  wait_seconds(0.5f);
  say_and_wait({"Adding the % sign makes the size of the measurement smaller,",
                "so you move the decimal point to make the number of units larger."});
  move_pen_to(120, -7);
  move_point_right(2, kColumnWidth);
  wait_seconds(0.5f);
  move_pen_by(-12, -8);
  cross_out(2, -kColumnWidth);
  if (step_by_step_mode) {
    wait_seconds(0.5f);
    say({"Now part of the size is in the decimal and part in the % sign."});
  }
  wait_for_next_example();
  if (exercise_code == 0) return;

  label_at(-20, -87, "5");
  label_at(90, -87, "=");
  move_pen_to(140, -87);
  write_decimal_in_columns(5, 0, kColumnWidth);
  percent_sign_at(205, -87);
  wait_seconds(0.5f);
  if (step_by_step_mode) {
    dialog_window.type_text("As before, adding the % sign makes the size of the measurement smaller,");
    dialog_window.print_line("(hundredths), so the number of units relative to that size should increase.");
    wait_to_go_on();
  }
  move_pen_to(140, -87);
  move_point_right(2, kColumnWidth);
  wait_seconds(0.5f);
  label_at(180, -87, "0");
  wait_seconds(0.25f);
  label_at(160, -87, "0");
  wait_seconds(0.5f);
  wait_to_go_on();
  if (exercise_code == 0) return;
  clear_picture();
  wait_seconds(0.5f);
  explain_percent_to_decimal();
  if (exercise_code == 0) return;
  say_and_wait({"END OF COMMENTS"});
  clear_picture();
}

// ---- the conversions -----------------------------------------------------------------

// The decimal as tenths, hundredths and a sliver of thousandths on the
// 10 x 10 whole (values below 1 only).
void shade_decimal_on_grid(const PercentsProblem& p) {
  long t = p.n, h = 0, k = 0;
  if (p.decimal_places == 2) t = p.n / 10, h = p.n % 10;
  if (p.decimal_places == 3) t = p.n / 100, h = (p.n / 10) % 10, k = p.n % 10;
  hide_cursor();
  setcolor(kMarkColor);
  move_pen_to(-70, 0);
  if (t > 0) paint_box(140, 14 * static_cast<int>(t));
  move_pen_to(-70 + 14 * static_cast<int>(t), 0);
  if (h > 0) paint_box(14 * static_cast<int>(h), 14);
  move_pen_to(-70 + 14 * static_cast<int>(t), 14 * static_cast<int>(h));
  if (k > 0) paint_box(14, static_cast<int>(14 * k / 10));
  setcolor(kWhite);
  hundredths_grid();
  show_cursor();
}

// Both conversions begin with a value below 1 shaded on the grid.
void start_conversion(const PercentsProblem& p) {
  if (p.number_value < 1) shade_decimal_on_grid(p);
}

void decimal_to_percent(const PercentsProblem& p) {
  start_conversion(p);
  record_problem(decimal_as_typed(p.n, p.decimal_places));
  move_pen_to(p.number_value < 1 ? -75 : -78, kRow);
  write_decimal_in_columns(static_cast<double>(p.n), p.decimal_places, kColumnWidth);
  label_at(11, kRow, "=");
  int d = 80 + kColumnWidth * std::max(count_digits(p.n), p.decimal_places);
  const int point_x = d - kColumnWidth * p.decimal_places;
  if (!step_by_step_mode) {
    small_prompt_window.display();
    small_prompt_window.print_line("Type as a percent");
    small_prompt_window.print_line(" and click ENTER");
    if (p.decimal_places == 2 && p.n < 10) d -= kColumnWidth;
    if (p.decimal_places == 3 && p.n < 100) d -= kColumnWidth;
    if (p.decimal_places == 3 && p.n < 10) d -= kColumnWidth;
    percent_sign_at(d + 25, kRow);
    move_pen_to(d, kRow);
    judge_number(percent_of_decimal(p.n, p.decimal_places));
    small_prompt_window.paint_over(kLightBlue);
    return;
  }
  move_pen_to(d, kRow);
  write_decimal_in_columns(static_cast<double>(p.n), p.decimal_places, kColumnWidth);
  say({"Let's convert this decimal to a percent.",
       "If you add a % sign without doing anything else, it would make the number 1/100 its original value."});
  wait_to_go_on();
  percent_sign_at(d + 25, kRow);
  wait_seconds(0.5f);
  say({"To adjust for the smaller unit of measurement that the % sign signifies, which direction do you move the "
       "decimal point?"});
  ask_left_or_right('R', {"Sorry.", "Since the unit of measurement is now smaller,",
                      "you increase the number of units by moving the decimal RIGHT."});
  ask_unseen("How many places to the RIGHT: ", 400, 100, 2);
  if (exercise_code == 0) return;
  if (p.decimal_places == 1) {
    erase_percent_sign_at(d + 25, kRow);
    percent_sign_at(d + 45, kRow);
  }
  move_pen_to(point_x, kRow);
  move_point_right(2, kColumnWidth);
  wait_seconds(0.5f);
  const int z = 2 - p.decimal_places;
  if (z > 0) {
    ask_unseen("How many 0s do you need to fill in empty sizes: ", 400, 100, z);
    if (exercise_code == 0) return;
    for (int i = 0; i < z; ++i) {
      label("0");
      move_pen_left(kColumnWidth);
      wait_seconds(0.25f);
    }
    wait_seconds(0.5f);
  }
  // Zeros now in front of the number: 0.05 has one, 0.005 two.
  move_pen_to(point_x + 8, kRow + 8);
  int lead = 0;
  for (long v = p.n * 10; lead < 2 && v < power_of_ten(p.decimal_places); v *= 10) ++lead;
  cross_out(lead, kColumnWidth);
}

void percent_to_decimal(const PercentsProblem& p) {
  start_conversion(p);
  const double percent = percent_of_decimal(p.n, p.decimal_places);
  // The working digits: a decimal of one place counted in hundredths
  // (0.5 as 50 hundredths), so that its percent is a whole number.
  long n = p.n;
  int places = p.decimal_places;
  if (places == 1) {
    n *= 10;
    places = 2;
  }
  record_problem(decimal_as_typed(n, places - 2) + "%");
  move_pen_to(-85, kRow);
  if (places == 2)
    write_whole_in_columns(percent, kColumnWidth);
  else
    write_decimal_in_columns(static_cast<double>(n), places - 2, kColumnWidth);
  percent_sign_at(-60, kRow);
  label_at(11, kRow, "=");
  const int d = 60 + kColumnWidth * std::max(count_digits(n), places);
  const int point_x = d - kColumnWidth * (places - 2);
  if (!step_by_step_mode) {
    small_prompt_window.display();
    small_prompt_window.print_line("Type as a decimal");
    small_prompt_window.print_line(" and click ENTER");
    move_pen_to(d, kRow);
    judge_number(p.number_value);
    small_prompt_window.paint_over(kLightBlue);
    return;
  }
  move_pen_to(d, kRow);
  write_decimal_in_columns(static_cast<double>(n), places - 2, kColumnWidth);
  percent_sign_at(d + 25, kRow);
  wait_seconds(0.5f);
  dialog_window.print_line("Let's convert this percent to a decimal.");
  dialog_window.type_text("If you remove the % sign, which tells people this number is in hundredths,");
  dialog_window.print_line("it would make the unit of measurement larger - wholes instead of hundredths.");
  wait_to_go_on();
  erase_percent_sign_at(d + 25, kRow);
  wait_seconds(0.5f);
  dialog_window.type_text("Since removal of the % sign makes the unit of measurement larger,");
  dialog_window.print_line("which direction do you move the decimal point to adjust the number of measurements?");
  ask_left_or_right('L', {"Sorry.", "Since the unit of measurement is now larger,",
                      "you reduce the number of units by moving the decimal LEFT."});
  ask_unseen("How many places to the LEFT: ", 400, 100, 2);
  if (exercise_code == 0) return;
  move_pen_to(point_x, kRow);
  move_point_left(2, kColumnWidth);
  wait_seconds(0.5f);
  const int z = places - count_digits(n);
  if (z > 0) {
    ask_unseen("How many 0s do you need to fill in empty sizes: ", 400, 100, z);
    if (exercise_code == 0) return;
    for (int i = 1; i <= z; ++i) {
      label_at(point_x - 2 * kColumnWidth + i * kColumnWidth, kRow, "0");
      wait_seconds(0.25f);
    }
    wait_seconds(0.5f);
  }
  // A whole number of tens percent leaves a trailing 0 after the point.
  if (percent >= 10 && places == 2 && n % 10 == 0) {
    move_pen_to(point_x - 2 * kColumnWidth + 28, kRow + 8);
    cross_out(1, kColumnWidth);
    wait_seconds(0.5f);
  }
}

void convert_percent() {
  setcolor(kWhite);  // the spiral leaves its own colour
  begin_problem();
  const PercentsProblem p = make_percents_problem();
  if (p.to_decimal)
    percent_to_decimal(p);
  else
    decimal_to_percent(p);
  end_problem();
}

const SubMenuItem kItems[] = {
    {"An Explanation of Percents", 130, explain_percents, true, true},
    {"Converting Decimals to Percents", 190, convert_percent, true, false},
};

}  // namespace

PercentsProblem make_percents_problem() {
  PercentsProblem p{};
  p.to_decimal = plat::random(100) % 2 == 1;
  p.n = plat::random(10) < 5 ? plat::random(9) + 1 : plat::random(99) + 1;
  if (plat::random(10) < 2) p.n += plat::random(10) * 100;
  p.decimal_places = plat::random(10) < 4 ? 3 : 2;
  for (int i = 0; i < 3; ++i)
    if (p.n % 10 == 0 && p.decimal_places > 0) {
      p.n /= 10;
      p.decimal_places -= 1;
    }
  p.number_value = decimal_value(p.n, p.decimal_places);
  return p;
}

double percent_of_decimal(long n, int places) { return decimal_value(n, places - 2); }

void percents_startup() { run_submenu_exercise("Percents", kItems, 2); }

}  // namespace lesson
