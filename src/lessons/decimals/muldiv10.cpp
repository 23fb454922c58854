// Mult and Div by 10s: a sub-menu with a short review and an exercise.  The
// review shows .4 x 10 as the 4 moving to the next larger size, then the
// shortcut of moving the point right, and .4 / 100 as the point moving two
// places left with zeros filling the empty sizes.  The exercise multiplies
// or divides a decimal by 10, 100 or 1000: Step by Step asks which way the
// point moves, how many places and how many zeros fill the empty sizes, and
// crosses out the zeros left in front; Final Answer Only asks for the result.
#include "lessons/decimals/muldiv10.h"

#include <algorithm>
#include <string>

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

const int kZeroColor = kLightGreen;
const int kColumnWidth = 20;  // one digit's column
const int kRow = -100;

int count_digits(long n) { return count_whole_digits(static_cast<double>(n)); }

void clear_screen_bottom() {
  move_pen_to(-320, -140);
  setcolor(background_color);
  paint_box(100, 640);
  setcolor(kWhite);
}

// ---- the review ----------------------------------------------------------------------

// Pictures in both modes, texts in Step by Step only; the pauses after a
// text belong to it, those after a picture are Continue buttons in Final
// Answer Only (whose Escape leaves the review).
// Quirk: Lessons in Final Answer Only
void review_md10() {
  setcolor(kWhite);  // the spiral leaves its own colour
  show_size_strip();
  if (step_by_step_mode) {
    dialog_window.type_text("Since 10 of a smaller size make 1 of the next larger size,");
    dialog_window.print_line("multiplying a decimal by 10 increases each number to the next larger size.");
    wait_to_go_on();
  }
  label_at(-220, -60, ".4");
  say_and_wait({"For example, if you have 4 tenths,"});
  setcolor(kMarkColor);
  label_at(-220, -90, "x10");
  label_at(-220, -95, "___");
  label_at(-225, -95, "__");
  setcolor(kWhite);
  say_and_wait({"and that is multiplied by 10,"});
  label_at(-235, -122, "4.");
  say_and_wait({"The result is 4 wholes."});
  say({"Each tenth, when multiplied by 10, becomes a whole and hence the number moves to the next larger position.",
       "Instead of moving the number, a shortcut is to move the decimal point."});
  wait_to_go_on();
  if (exercise_code == 0) return;
  label_at(-100, kRow, ".4");
  label_at(-68, kRow, "x");
  label_at(-14, kRow, "10");
  label_at(16, kRow, "=");
  say_and_wait(
      {"To make the number larger, the decimal point is moved to the right, one space for each multiple of 10."});
  label_at(56, kRow, "4");
  move_pen_to(36, kRow);
  decimal_point_dot();
  wait_seconds(0.5f);
  move_point_right(1, kColumnWidth);
  wait_seconds(0.5f);
  if (step_by_step_mode) {
    dialog_window.type_text("If you multiply by 100 it is moved 2 places to the right,");
    dialog_window.print_line("if you multiply by 1000 it is moved 3 places, etc.");
  }
  wait_to_go_on();
  if (exercise_code == 0) return;
  clear_screen_bottom();
  say_and_wait({"Multiplying by 10's makes a number larger.", "Dividing by 10's makes a number smaller."});
  label_at(-135, kRow, ".4");
  move_pen_to(-95, kRow);
  draw_division_sign();
  label_at(-30, kRow, "100");
  label_at(9, kRow, "=");
  say_and_wait({"For each 10 in the divisor, the number becomes a size smaller, i.e., 1/10 as large.",
                "For example, dividing by 100 is like dividing by two 10's."});
  label_at(100, kRow, "4");
  move_pen_to(80, kRow);
  decimal_point_dot();
  wait_seconds(0.5f);
  move_point_left(2, kColumnWidth);
  wait_seconds(0.5f);
  label_at(58, kRow - 5, "_", kMarkColor);
  label_at(78, kRow - 5, "_", kMarkColor);
  if (step_by_step_mode) {
    dialog_window.type_text("If you move the decimal point left or right and it leaves empty sizes,");
    dialog_window.print_line("you need 0's so the number will be read correctly.");
    wait_to_go_on();
  }
  label_at(80, kRow, "0", kZeroColor);
  wait_seconds(0.25f);
  label_at(60, kRow, "0", kZeroColor);
  wait_seconds(0.25f);
  wait_to_go_on();
}

// ---- the problems --------------------------------------------------------------------

// The problem line: the decimal, the sign and the factor; "=" at x 9.
void show_md10_problem(const Muldiv10Problem& p) {
  clear_screen_bottom();
  const std::string problem_decimal_text = decimal_as_typed(p.n, p.decimal_places);
  record_problem(problem_decimal_text + (p.times ? " x " : " \xC3\xB7 ") + std::to_string(p.ten_power));
  label_at(-50, kRow, p.ten_power);
  const int sign_x = -50 - (kColumnWidth * count_digits(p.ten_power) + 32);
  if (p.times) {
    label_at(sign_x, kRow, "x");
  } else {
    move_pen_to(sign_x, kRow);
    draw_division_sign();
  }
  label_at(sign_x - 50, kRow, problem_decimal_text);
  label_at(9, kRow, "=");
}

// Final Answer Only: the result typed left-justified at (50, -100).
void md10_final_answer(double answer) {
  ask_final_answer(AnswerPrompt::kTypeInAnswer,
               [answer] {
                 move_pen_to(50, kRow);
                 set_font_left(3, 4, 5, 3, 5);
                 judge_number(answer);
                 set_font_right(3, 4, 5, 3, 5);
               },
               nullptr);
}

// The working copy ending at r; returns its point.
int write_working_copy(const Muldiv10Problem& p, int r) {
  move_pen_to(r, kRow);
  write_decimal_in_columns(static_cast<double>(p.n), p.decimal_places, kColumnWidth);
  return r - kColumnWidth * p.decimal_places;
}

void ask_point_direction(const Muldiv10Problem& p, const char* verb, char right, const char* sorry) {
  wait_seconds(0.25f);
  dialog_window.type_text(std::string("To ") + verb + " this decimal by ");
  dialog_window.type_text(p.ten_power);
  dialog_window.print_line(", do you move the decimal point LEFT or RIGHT?");
  ask_left_or_right(right, {"Sorry.", sorry});
}

void multiply_by_tens(const Muldiv10Problem& p) {
  show_md10_problem(p);
  if (!step_by_step_mode) {
    md10_final_answer(p.answer);
    return;
  }
  wait_seconds(0.5f);
  say({"Decimal parts, when multiplied by 10, become parts of the next larger size.",
       "A shortcut for doing this is to move the decimal point for each 10."});
  wait_to_go_on();
  const int point_x = write_working_copy(p, 50 + kColumnWidth * std::max(count_digits(p.n), p.decimal_places));
  ask_point_direction(p, "multiply", 'R', "To make the parts larger you move it to the RIGHT.");
  ask_unseen("How many places to the right: ", 400, 150, p.places_moved);
  if (exercise_code == 0) return;
  move_pen_to(point_x, kRow);
  move_point_right(p.places_moved, kColumnWidth);
  wait_seconds(0.5f);
  const int z = p.places_moved - p.decimal_places;
  if (z > 0) {
    ask_unseen("How many 0's do you need to fill in empty sizes: ", 400, 150, z);
    if (exercise_code == 0) return;
    for (int i = 0; i < z; ++i) {
      label("0");
      move_pen_left(kColumnWidth);
      wait_seconds(0.25f);
    }
  }
  // The zeros now in front of the number are crossed out.
  move_pen_to(point_x + 8, kRow + 8);
  setcolor(kMarkColor);
  long v = p.n;
  const long one = power_of_ten(p.decimal_places);
  for (int i = 0; i < p.places_moved; ++i) {
    v *= 10;
    if (v < one) {
      draw_cross_mark(8);
      move_pen_right(kColumnWidth);
    }
  }
  setcolor(kWhite);
}

void divide_by_tens(const Muldiv10Problem& p) {
  show_md10_problem(p);
  if (!step_by_step_mode) {
    md10_final_answer(p.answer);
    return;
  }
  wait_seconds(0.5f);
  say({"Decimal parts, when divided by 10, become parts of the next smaller size.",
       "A shortcut for doing this is to move the decimal point for each 10."});
  wait_to_go_on();
  const int shown = std::max(count_digits(p.n), p.decimal_places);
  const int point_x = write_working_copy(p, 50 + kColumnWidth * std::max(shown, p.decimal_places + p.places_moved));
  ask_point_direction(p, "divide", 'L', "To make the parts smaller you move it to the LEFT.");
  ask_unseen("How many places to the left: ", 400, 100, p.places_moved);
  if (exercise_code == 0) return;
  move_pen_to(point_x, kRow);
  move_point_left(p.places_moved, kColumnWidth);
  wait_seconds(0.5f);
  const int z = p.decimal_places + p.places_moved - shown;
  if (z > 0) {
    ask_unseen("How many 0's do you need to fill in empty sizes: ", 400, 100, z);
    if (exercise_code == 0) return;
    for (int i = 0; i < z; ++i) {
      move_pen_right(kColumnWidth);
      label("0");
      wait_seconds(0.25f);
    }
  }
}

void md10() {
  setcolor(kWhite);  // the spiral leaves its own colour
  begin_problem();
  show_size_strip();
  const Muldiv10Problem p = make_muldiv10_problem();
  if (p.times)
    multiply_by_tens(p);
  else
    divide_by_tens(p);
  end_problem();
}

const SubMenuItem kItems[] = {
    {"Review", 130, review_md10, true, true},
    {"Problems", 190, md10, true, false},
};

}  // namespace

Muldiv10Problem make_muldiv10_problem() {
  Muldiv10Problem p{};
  p.times = plat::random(100) % 2 != 1;
  p.n = plat::random(99) + 1;
  const int c = plat::random(3);
  if (c == 1) p.n += plat::random(10) * 100;
  if (c == 2) p.n += plat::random(100) * 100;
  p.decimal_places = plat::random(5);
  for (int i = 0; i < 4; ++i)
    if (p.n % 10 == 0 && p.decimal_places > 0) {
      p.n /= 10;
      p.decimal_places -= 1;
    }
  p.places_moved = plat::random(3) + 1;
  p.ten_power = power_of_ten(p.places_moved);
  p.answer = p.times ? md10_product(p.n, p.decimal_places, p.places_moved)
                     : md10_quotient(p.n, p.decimal_places, p.places_moved);
  return p;
}

double md10_product(long n, int places, int k) { return decimal_value(n, places - k); }
double md10_quotient(long n, int places, int k) { return decimal_value(n, places + k); }

void muldiv10_startup() { run_submenu_exercise("Multiplying & Dividing by 10s", kItems, 2); }

}  // namespace lesson
