// 2-Digit Division: long division of numbers of up to five digits by 2 to 99,
// taught as sharing place by place.  At each digit of the dividend the pupil
// says whether the sharers can share what there is, how many each gets, how
// many that uses up and how many are left; what is left is broken into the
// next smaller place, and the next digit is brought down.  The written
// division grows in the bracket layout (quotient above, products and
// remainders below, the remainder marked "R"), with the problem shown beside
// it as the amount to be shared over the sharers.  Final Answer Only asks for
// the quotient and then writes the whole division.
#include "lessons/whole/div2.h"

#include <string>

#include "lessons/lessons.h"
#include "mouse/mouse.h"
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

namespace lesson {

namespace {

long a = 2, b = 2, Q = 1;
int a_digit_count = 1, b_digit_count = 1;
// Digits of the dividend not yet brought down, and what they are worth.
int dividend_digits_left = 0;
long rest_of_dividend = 0;
// The number now being shared.
long current_dividend = 0;
long next_digit = 0, quotient_digit = 0;
// A non-zero quotient digit has been written (no leading zeros before it).
bool quotient_started = false;
// Corner of the division bracket.
const int bracket_x = -60, bracket_y = 60;
// Just right of the dividend's ones digit.
int dividend_end_x = 0;
// Right edge of the current quotient column, and the quotient row.
int quotient_x = 0, quotient_y = 0;
// The next product row and the remainder row under it.
int subtraction_row_y = 0, remainder_y = 0;
std::string place_name, next_place_name;

// Width of one digit cell of the written division (the sans-serif digits
// of the exercise font are 18 pixels wide, so typed numbers fill the cells).
const int kCell = 18;

// Number of decimal digits of n (0 for n <= 0, at most 10).
int count_whole_digits(long n) {
  int size = 0;
  while (n > 0 && size < 10) {
    n /= 10;
    ++size;
  }
  return size;
}

long ten_to_the(int n) {
  long p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// The place of a digit with `size` digits from it to the ones (1 = ones).
const char* name_of_place(int size) {
  switch (size) {
    case 1: return "ones";
    case 2: return "tens";
    case 3: return "hundreds";
    case 4: return "thousands";
    case 5: return "ten-thousands";
    default: return "";
  }
}

void create_div2_numbers() {
  a = plat::random(98) + 2;
  Q = plat::random(999) + 1;
  const int m = plat::random(10);
  if (m < 5)
    b = a * Q;
  else
    b = a * Q + plat::random(static_cast<int>(a));
  a_digit_count = count_whole_digits(a);
  b_digit_count = count_whole_digits(b);
}


// The thousands mark of the dividend: in the gap between the thousands and
// the hundreds digit, a little below the digits, a pixel clear of the
// thousands digit (a wide 0 or 8 reaches the end of its cell).
void div2_thousands_comma() {
  move_pen_to(dividend_end_x - 3 * kCell + 1, bracket_y - 3);
  label(",");
}

void display_div2_problem() {
  b_digit_count = count_whole_digits(b);
  set_font_left(3, 5, 8, 4, 8);
  label_at(-267, 140, "Amount", kLightMagenta);
  label_at(-293, 120, "to be shared", kLightMagenta);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kLightGreen);
  label_at(b < 10000 ? -196 : -187, 90, b);
  setcolor(kWhite);

  // The dividend under the bracket, one digit per cell.
  dividend_end_x = bracket_x + 17 + kCell * b_digit_count;
  set_font_left(3, 4, 5, 3, 5);
  long rest = b;
  for (int k = 0; k < b_digit_count; ++k) {
    label_at(dividend_end_x - kCell - kCell * k, bracket_y, rest % 10);
    rest /= 10;
  }
  set_font_right(3, 4, 5, 3, 5);
  if (b >= 1000) div2_thousands_comma();

  // The bracket, longer over five digits.
  move_pen_to(bracket_x, bracket_y);
  draw_line_by(0, -22);
  draw_line_by(b > 9999 ? 113 : 93, 0);

  // The amount over the sharers, at the left.
  move_pen_to(-190, 83);
  draw_line_by(-92, 0);
  move_pen_to(-155, 76);
  label("=");
  setcolor(kLightGreen);
  label_at(a < 10 ? -224 : -215, 60, a);
  set_font_left(3, 5, 8, 4, 8);
  label_at(-271, 35, "Sharers", kLightMagenta);
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  label_at(bracket_x - 12, bracket_y, a);
  a_digit_count = count_whole_digits(a);
}

// A numeric question answered at the pen point (x, y): right-aligned, or
// left-aligned in its cell when `left`.
void ask_at(int x, int y, long answer, bool left = false) {
  setcolor(kWhite);
  if (left) set_font_left(3, 4, 5, 3, 5);
  move_pen_to(x, y);
  judge_number(static_cast<double>(answer));
  if (left) set_font_right(3, 4, 5, 3, 5);
}

// The line under a product written at (x, y): 36 long from 40 left of it,
// `down` units lower; 25 more further left under three digits.
void div2_underline_product(int x, int y, long product, int down) {
  move_pen_to(x - 40, y - down);
  draw_line_by(36, 0);
  if (product >= 100) {
    move_pen_left(52);
    draw_line_by(25, 0);
  }
}

void div2_break_into_smaller_pieces() {
  dialog_window.type_text("Let's break those ");
  dialog_window.type_text(current_dividend);
  dialog_window.type_text(" ");
  dialog_window.type_text(place_name);
  dialog_window.type_text(" into ");
  dialog_window.type_text(10 * current_dividend);
  dialog_window.type_text(" ");
  dialog_window.type_text(next_place_name);
  dialog_window.print_line(" so they can be shared further.");
  wait_to_go_on();
  // A "0" beside the remainder stands for the broken pieces until the next
  // digit comes down in its place.
  setcolor(kWhite);
  move_pen_to(quotient_x + 17, remainder_y);
  blink_label("0", background_color);
  wait_seconds(0.5f);
  const long d = rest_of_dividend / ten_to_the(dividend_digits_left - 1);
  if (d == 0) {
    dialog_window.type_text("There are no other ");
  } else {
    dialog_window.type_text("Plus you have ");
    dialog_window.type_text(d);
    dialog_window.type_text(" more ");
  }
  dialog_window.type_text(next_place_name);
  dialog_window.print_line(".");
  wait_to_go_on();
  move_pen_to(quotient_x + 17, remainder_y);
  erase_label("0");
}

void div2_ask_quotient_digit() {
  dialog_window.type_text("How many ");
  dialog_window.type_text(place_name);
  dialog_window.type_text(" will each get: ");
  quotient_digit = current_dividend / a;
  ask_at(quotient_x - kCell, quotient_y, quotient_digit, true);
}

void div2_ask_used_and_left() {
  const long product = quotient_digit * a;
  dialog_window.type_text("How many ");
  dialog_window.type_text(place_name);
  dialog_window.type_text(" does that use up: ");
  ask_at(quotient_x, subtraction_row_y, product);
  div2_underline_product(quotient_x, subtraction_row_y, product, 5);
  remainder_y = subtraction_row_y - 25;
  dialog_window.type_text("How many ");
  dialog_window.type_text(place_name);
  dialog_window.type_text(" are left over: ");
  current_dividend -= product;
  ask_at(quotient_x, remainder_y, current_dividend);
  if (dividend_digits_left > 0 && current_dividend != 0) div2_break_into_smaller_pieces();
  subtraction_row_y = remainder_y - 25;
  quotient_x += kCell;
  move_pen_to(quotient_x, quotient_y);
}

// Takes the next digit of the dividend into the number being shared.
void div2_take_next_digit() {
  place_name = name_of_place(dividend_digits_left);
  next_place_name = name_of_place(dividend_digits_left - 1);
  dividend_digits_left -= 1;
  next_digit = rest_of_dividend / ten_to_the(dividend_digits_left);
  rest_of_dividend -= next_digit * ten_to_the(dividend_digits_left);
  current_dividend = 10 * current_dividend + next_digit;
}

void div2_share_next_place() {
  div2_take_next_digit();
  if (quotient_started) {
    // Bring the digit down beside what is left.
    wait_seconds(0.5f);
    setcolor(kYellow);
    label_at(quotient_x - 1, subtraction_row_y + 25, next_digit);
    setcolor(kWhite);
    wait_seconds(0.5f);
  }
  dialog_window.type_text("Can ");
  dialog_window.type_text(a);
  dialog_window.type_text(" people share ");
  dialog_window.type_text(current_dividend);
  dialog_window.type_text(" ");
  dialog_window.type_text(place_name);
  dialog_window.print_line("?");
  dialog_window.type_text("Type \"Y\" or \"N\": ");
  const bool can_share = current_dividend / a >= 1;
  judge_yes_no(can_share, YesNoRule::kWholeWord);
  if (can_share) {
    quotient_started = true;
    div2_ask_quotient_digit();
    div2_ask_used_and_left();
    return;
  }
  if (quotient_started) {
    wait_seconds(0.8f);
    label_at(quotient_x, quotient_y, "0", kWhite);
    wait_seconds(0.8f);
    if (dividend_digits_left > 0 && current_dividend != 0) div2_break_into_smaller_pieces();
  }
  quotient_x += kCell;
}

// Final Answer Only: the written division under the typed quotient.
void div2_write_whole_division() {
  setcolor(kWhite);
  while (dividend_digits_left > 0) {
    div2_take_next_digit();
    if (quotient_started) {
      setcolor(kYellow);
      label_at(quotient_x, subtraction_row_y + 25, next_digit);
      setcolor(kWhite);
    }
    if (current_dividend / a == 0) {
      quotient_x += kCell;
      continue;
    }
    quotient_started = true;
    const long product = current_dividend / a * a;
    label_at(quotient_x, subtraction_row_y, product);
    div2_underline_product(quotient_x, subtraction_row_y, product, 4);
    current_dividend -= product;
    label_at(quotient_x, subtraction_row_y - 25, current_dividend);
    subtraction_row_y -= 50;
    quotient_x += kCell;
  }
  if (current_dividend > 0) {
    // 40 pixels right of the last number written, on its row.
    move_pen_right(40);
    setcolor(kLightMagenta);
    label("R");
    setcolor(kWhite);
  }
}

void div2() {
  begin_problem();
  create_div2_numbers();
  record_problem(std::to_string(b) + " ÷ " + std::to_string(a));
  display_div2_problem();
  current_dividend = 0;
  rest_of_dividend = b;
  dividend_digits_left = b_digit_count;
  quotient_started = false;
  subtraction_row_y = bracket_y - 25;
  remainder_y = subtraction_row_y;
  quotient_x = bracket_x + 35;
  quotient_y = bracket_y + 28;
  place_name = name_of_place(dividend_digits_left);
  if (step_by_step_mode) {
    dialog_window.type_text("Let's start by sharing the ");
    dialog_window.type_text(place_name);
    dialog_window.print_line(".");
    wait_to_go_on();
    while (dividend_digits_left > 0) div2_share_next_place();
    if (current_dividend > 0) {
      // Beyond the next quotient column, on the last remainder row.
      label_at(quotient_x + 20, subtraction_row_y + 25, "R", kLightMagenta);
      wait_seconds(0.8f);
      dialog_window.print_line("Those ones remain unshared.");
    }
    dialog_window.print_line("The answer shows how much each person gets.");
    wait_to_go_on();
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer, [] { ask_at(dividend_end_x, quotient_y, Q); },
        [] {
          hide_cursor();
          div2_write_whole_division();
          show_cursor();
        });
  }
  end_problem();
}

}  // namespace

Div2Numbers div2_generate() {
  create_div2_numbers();
  return {a, b, Q, a_digit_count, b_digit_count};
}

void div2_startup() { run_exercise(div2); }

}  // namespace lesson
