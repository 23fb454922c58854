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

// Number of decimal digits of n (0 for n <= 0, at most 10).
int count_whole_digits(long n) {
  int size = 0;
  while (n > 0 && size < 10) {
    n /= 10;
    ++size;
  }
  return size;
}

}  // namespace

Div2Problem make_div2_problem() {
  Div2Problem p;
  p.a = plat::random(98) + 2;
  p.quotient = plat::random(999) + 1;
  const int m = plat::random(10);
  if (m < 5)
    p.b = p.a * p.quotient;
  else
    p.b = p.a * p.quotient + plat::random(static_cast<int>(p.a));
  p.a_digit_count = count_whole_digits(p.a);
  p.b_digit_count = count_whole_digits(p.b);
  return p;
}

namespace {

// Corner of the division bracket.
const int kBracketX = -60, kBracketY = 60;

// Width of one digit cell of the written division (the sans-serif digits
// of the exercise font are 18 pixels wide, so typed numbers fill the cells).
const int kCell = 18;

// Where the written division of one problem has got to.
struct LongDivision {
  // Digits of the dividend not yet brought down, and what they are worth.
  int digits_left = 0;
  long rest_of_dividend = 0;
  // The number now being shared.
  long current_dividend = 0;
  // A non-zero quotient digit has been written (no leading zeros before it).
  bool quotient_started = false;
  // Right edge of the current quotient column, and the quotient row.
  int quotient_x = kBracketX + 35, quotient_y = kBracketY + 28;
  // The next product row and the remainder row under it.
  int subtraction_row_y = kBracketY - 25, remainder_y = kBracketY - 25;
  // The place of the digit being shared and of the next smaller one.
  std::string place_name, next_place_name;
};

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

// Just right of the dividend's ones digit.
int dividend_end_x(const Div2Problem& p) { return kBracketX + 17 + kCell * p.b_digit_count; }

// The thousands mark of the dividend: in the gap between the thousands and
// the hundreds digit, a little below the digits, a pixel clear of the
// thousands digit (a wide 0 or 8 reaches the end of its cell).
void div2_thousands_comma(const Div2Problem& p) {
  move_pen_to(dividend_end_x(p) - 3 * kCell + 1, kBracketY - 3);
  label(",");
}

void display_div2_problem(const Div2Problem& p) {
  set_font_left(3, 5, 8, 4, 8);
  label_at(-267, 140, "Amount", kLightMagenta);
  label_at(-293, 120, "to be shared", kLightMagenta);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kLightGreen);
  label_at(p.b < 10000 ? -196 : -187, 90, p.b);
  setcolor(kWhite);

  // The dividend under the bracket, one digit per cell.
  set_font_left(3, 4, 5, 3, 5);
  long rest = p.b;
  for (int k = 0; k < p.b_digit_count; ++k) {
    label_at(dividend_end_x(p) - kCell - kCell * k, kBracketY, rest % 10);
    rest /= 10;
  }
  set_font_right(3, 4, 5, 3, 5);
  if (p.b >= 1000) div2_thousands_comma(p);

  // The bracket, longer over five digits.
  move_pen_to(kBracketX, kBracketY);
  draw_line_by(0, -22);
  draw_line_by(p.b > 9999 ? 113 : 93, 0);

  // The amount over the sharers, at the left.
  move_pen_to(-190, 83);
  draw_line_by(-92, 0);
  move_pen_to(-155, 76);
  label("=");
  setcolor(kLightGreen);
  label_at(p.a < 10 ? -224 : -215, 60, p.a);
  set_font_left(3, 5, 8, 4, 8);
  label_at(-271, 35, "Sharers", kLightMagenta);
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  label_at(kBracketX - 12, kBracketY, p.a);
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

void div2_break_into_smaller_pieces(const LongDivision& d) {
  dialog_window.type_text("Let's break those ");
  dialog_window.type_text(d.current_dividend);
  dialog_window.type_text(" ");
  dialog_window.type_text(d.place_name);
  dialog_window.type_text(" into ");
  dialog_window.type_text(10 * d.current_dividend);
  dialog_window.type_text(" ");
  dialog_window.type_text(d.next_place_name);
  dialog_window.print_line(" so they can be shared further.");
  wait_to_go_on();
  // A "0" beside the remainder stands for the broken pieces until the next
  // digit comes down in its place.
  setcolor(kWhite);
  move_pen_to(d.quotient_x + 17, d.remainder_y);
  blink_label("0", background_color);
  wait_seconds(0.5f);
  const long next = d.rest_of_dividend / ten_to_the(d.digits_left - 1);
  if (next == 0) {
    dialog_window.type_text("There are no other ");
  } else {
    dialog_window.type_text("Plus you have ");
    dialog_window.type_text(next);
    dialog_window.type_text(" more ");
  }
  dialog_window.type_text(d.next_place_name);
  dialog_window.print_line(".");
  wait_to_go_on();
  move_pen_to(d.quotient_x + 17, d.remainder_y);
  erase_label("0");
}

// Asks how many of the place each sharer gets, and returns it.
long div2_ask_quotient_digit(const Div2Problem& p, const LongDivision& d) {
  dialog_window.type_text("How many ");
  dialog_window.type_text(d.place_name);
  dialog_window.type_text(" will each get: ");
  const long quotient_digit = d.current_dividend / p.a;
  ask_at(d.quotient_x - kCell, d.quotient_y, quotient_digit, true);
  return quotient_digit;
}

void div2_ask_used_and_left(const Div2Problem& p, LongDivision& d, long quotient_digit) {
  const long product = quotient_digit * p.a;
  dialog_window.type_text("How many ");
  dialog_window.type_text(d.place_name);
  dialog_window.type_text(" does that use up: ");
  ask_at(d.quotient_x, d.subtraction_row_y, product);
  div2_underline_product(d.quotient_x, d.subtraction_row_y, product, 5);
  d.remainder_y = d.subtraction_row_y - 25;
  dialog_window.type_text("How many ");
  dialog_window.type_text(d.place_name);
  dialog_window.type_text(" are left over: ");
  d.current_dividend -= product;
  ask_at(d.quotient_x, d.remainder_y, d.current_dividend);
  if (d.digits_left > 0 && d.current_dividend != 0) div2_break_into_smaller_pieces(d);
  d.subtraction_row_y = d.remainder_y - 25;
  d.quotient_x += kCell;
  move_pen_to(d.quotient_x, d.quotient_y);
}

// Takes the next digit of the dividend into the number being shared, and
// returns the digit.
long div2_take_next_digit(LongDivision& d) {
  d.place_name = name_of_place(d.digits_left);
  d.next_place_name = name_of_place(d.digits_left - 1);
  d.digits_left -= 1;
  const long next_digit = d.rest_of_dividend / ten_to_the(d.digits_left);
  d.rest_of_dividend -= next_digit * ten_to_the(d.digits_left);
  d.current_dividend = 10 * d.current_dividend + next_digit;
  return next_digit;
}

void div2_share_next_place(const Div2Problem& p, LongDivision& d) {
  const long next_digit = div2_take_next_digit(d);
  if (d.quotient_started) {
    // Bring the digit down beside what is left.
    wait_seconds(0.5f);
    setcolor(kYellow);
    label_at(d.quotient_x - 1, d.subtraction_row_y + 25, next_digit);
    setcolor(kWhite);
    wait_seconds(0.5f);
  }
  dialog_window.type_text("Can ");
  dialog_window.type_text(p.a);
  dialog_window.type_text(" people share ");
  dialog_window.type_text(d.current_dividend);
  dialog_window.type_text(" ");
  dialog_window.type_text(d.place_name);
  dialog_window.print_line("?");
  dialog_window.type_text("Type \"Y\" or \"N\": ");
  const bool can_share = d.current_dividend / p.a >= 1;
  judge_yes_no(can_share, YesNoRule::kWholeWord);
  if (can_share) {
    d.quotient_started = true;
    const long quotient_digit = div2_ask_quotient_digit(p, d);
    div2_ask_used_and_left(p, d, quotient_digit);
    return;
  }
  if (d.quotient_started) {
    wait_seconds(0.8f);
    label_at(d.quotient_x, d.quotient_y, "0", kWhite);
    wait_seconds(0.8f);
    if (d.digits_left > 0 && d.current_dividend != 0) div2_break_into_smaller_pieces(d);
  }
  d.quotient_x += kCell;
}

// Final Answer Only: the written division under the typed quotient.
void div2_write_whole_division(const Div2Problem& p, LongDivision& d) {
  setcolor(kWhite);
  while (d.digits_left > 0) {
    const long next_digit = div2_take_next_digit(d);
    if (d.quotient_started) {
      setcolor(kYellow);
      label_at(d.quotient_x, d.subtraction_row_y + 25, next_digit);
      setcolor(kWhite);
    }
    if (d.current_dividend / p.a == 0) {
      d.quotient_x += kCell;
      continue;
    }
    d.quotient_started = true;
    const long product = d.current_dividend / p.a * p.a;
    label_at(d.quotient_x, d.subtraction_row_y, product);
    div2_underline_product(d.quotient_x, d.subtraction_row_y, product, 4);
    d.current_dividend -= product;
    label_at(d.quotient_x, d.subtraction_row_y - 25, d.current_dividend);
    d.subtraction_row_y -= 50;
    d.quotient_x += kCell;
  }
  if (d.current_dividend > 0) {
    // 40 pixels right of the last number written, on its row.
    move_pen_right(40);
    setcolor(kLightMagenta);
    label("R");
    setcolor(kWhite);
  }
}

void div2() {
  begin_problem();
  const Div2Problem p = make_div2_problem();
  record_problem(std::to_string(p.b) + " ÷ " + std::to_string(p.a));
  display_div2_problem(p);
  LongDivision d;
  d.digits_left = p.b_digit_count;
  d.rest_of_dividend = p.b;
  d.place_name = name_of_place(d.digits_left);
  if (step_by_step_mode) {
    dialog_window.type_text("Let's start by sharing the ");
    dialog_window.type_text(d.place_name);
    dialog_window.print_line(".");
    wait_to_go_on();
    while (d.digits_left > 0) div2_share_next_place(p, d);
    if (d.current_dividend > 0) {
      // Beyond the next quotient column, on the last remainder row.
      label_at(d.quotient_x + 20, d.subtraction_row_y + 25, "R", kLightMagenta);
      wait_seconds(0.8f);
      dialog_window.print_line("Those ones remain unshared.");
    }
    dialog_window.print_line("The answer shows how much each person gets.");
    wait_to_go_on();
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer, [&] { ask_at(dividend_end_x(p), d.quotient_y, p.quotient); },
        [&] {
          hide_cursor();
          div2_write_whole_division(p, d);
          show_cursor();
        });
  }
  end_problem();
}

}  // namespace

void div2_startup() { run_exercise(div2); }

}  // namespace lesson
