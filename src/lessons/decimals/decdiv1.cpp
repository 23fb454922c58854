// Whole Number Divisor: a decimal total (hundreds down to thousandths) is
// divided by 2 to 9, taught as sharing one size at a time: the hundreds,
// tens, ones, tenths ... are shared among the sharers, and what is left of one
// size becomes ten times as many of the next smaller size.  The long division
// grows in the bracket layout with the quotient's point above the dividend's;
// sizes beyond the total's last digit come in as green zeros appended to the
// dividend, down to millionths, until three significant quotient digits
// stand or nothing is left.  Step by Step asks at every step (how many each
// gets, how many are used up, how many are left, what to do with them);
// Final Answer Only asks for the quotient to three places and then writes the
// whole division.
#include "lessons/decimals/decdiv1.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "lessons/decimals/decimal_columns.h"
#include "lessons/lessons.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"
#include "toolkit/textwin.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;

namespace lesson {

namespace {

// The dividend's first digit (pen position).
constexpr int kDividendX = -25, kDividendY = 85;

constexpr int kZeroColor = kLightMagenta, kAppendedColor = kLightGreen, kAnswerColor = kLightGreen;

// The sharing as it goes on during one problem.
struct Sharing {
  int column_width;  // 20 in Step by Step, 16 in Final Answer Only
  // The "used up" row of the current step (the leftover row is 25 lower).
  int used_row_y;
  // The size being shared now, and how many pieces of it there are.
  std::string size = "tenths";
  int place = -1;
  long pieces = 0;
  // The leftover of the last sharing step.
  long left = 0;
  // Quotient digits since the first non-zero one; whether that one stands.
  int significant_quotient_digits = 0;
  bool significant_digit_started = false;
  bool done = false;
};

void exercise_font() { set_font_right(3, 3, 4, 3, 5); }
void left_justified_font() { set_font_left(3, 3, 4, 3, 5); }

void display_decdiv1_problem(const Decdiv1Problem& p, int column_width) {
  hide_cursor();
  // The problem as a fraction at the left: total over sharers.
  setcolor(kZeroColor);
  set_font_centered(1, 3, 5, 50, 100);
  label_at(-225, 150, "Total to be shared");
  label_at(-225, 65, "Sharers");
  setcolor(kWhite);
  set_font_centered(3, 3, 4, 3, 5);
  move_pen_to(-225, 120);
  label(p.b);
  const int w = 16 * (p.b < 1 ? p.b_written_digits + 1 : p.b_written_digits);
  move_pen_to(-225 - w / 2, 110);
  draw_line_by(w, 0);
  label_at(w / 2 - 200, 103, "=");
  label_at(-225, 85, p.a);

  // The divisor and the bracket.
  exercise_font();
  label_at(kDividendX - 50, kDividendY, p.a);
  move_pen_to(kDividendX - 27 - (p.b >= 1 ? 8 : 0), kDividendY);
  draw_line_by(0, -22);
  draw_line_by((p.b_written_digits + 3) * 16, 0);

  // The dividend under it, one digit per column; no zeros before the first
  // whole digit, none after the last non-zero decimal.
  int x = kDividendX;
  bool whole = false;
  const long digits[] = {p.b_hundreds, p.b_tens, p.b_ones};
  for (long d : digits) {
    if (!whole && d == 0) continue;
    if (whole) x += column_width;
    label_at(x, kDividendY, d);
    whole = true;
  }
  if (whole) x += 6;
  const int dividend_point_x = x;
  label_at(dividend_point_x, kDividendY, ".");
  x += 18;
  if (p.b_tenths > 0 || p.b_hundredths > 0 || p.b_thousandths > 0) label_at(x, kDividendY, p.b_tenths);
  x += column_width;
  if (p.b_hundredths > 0 || p.b_thousandths > 0) label_at(x, kDividendY, p.b_hundredths);
  x += column_width;
  if (p.b_thousandths > 0) label_at(x, kDividendY, p.b_thousandths);
  // The quotient's point above the dividend's.
  label_at(dividend_point_x, kDividendY + 30, ".");
  show_cursor();
}

// The step from one column to the next: one column, and the room of the
// point after the ones.
int column_step(const Sharing& s, const std::string& size, int extra) {
  return s.column_width + extra + (size == "ones" ? 4 : 0);
}

void ask_about_leftover(const Decdiv1Problem& p, const Sharing& s, const std::string& size) {
  if (!step_by_step_mode) {
    move_pen_right(column_step(s, size, 1));
    if (s.place < p.smallest_place) label("0");
    return;
  }
  dialog_window.type_text("What do you want to do with the ");
  dialog_window.type_text(size);
  dialog_window.print_line(" left over?");
  dialog_window.print_line("(1)  Keep them for yourself.");
  dialog_window.print_line("(2)  Forget them.");
  dialog_window.print_line("(3)  Convert them to next smaller size.");
  ask_numbered_choice(3, "(3)  Convert them to next smaller size.");
  dialog_window.type_text("Those ");
  dialog_window.type_text(s.left);
  dialog_window.type_text(" ");
  dialog_window.type_text(size);
  dialog_window.type_text(" become ");
  dialog_window.type_text(10 * s.left);
  dialog_window.type_text(" ");
  dialog_window.type_text(s.size);
  dialog_window.print_line(".");
  wait_to_go_on();
  // A "0" beside the leftover: it now reads ten times as many.
  move_pen_right(column_step(s, size, 0));
  blink_label("0", background_color);
  dialog_window.type_text("How many other ");
  dialog_window.type_text(s.size);
  dialog_window.print_line(" do you have?");
  dialog_window.type_text("Type in the number: ");
}

// `size` is the size just shared (not s.size, which moves on to the next
// smaller size here).
void convert_leftover_to_next_size(const Decdiv1Problem& p, Sharing& s, const std::string& size) {
  long pieces = 0;
  if (size == "hundreds") {
    s.size = "tens", s.place = 2, pieces = p.b_tens;
  } else if (size == "tens") {
    s.size = "ones", s.place = 1, pieces = p.b_ones;
  } else if (size == "ones") {
    s.size = "tenths", s.place = -1, pieces = p.b_tenths;
  } else if (size == "tenths") {
    s.size = "hundredths", s.place = -2, pieces = p.b_hundredths;
  } else if (size == "hundredths") {
    s.size = "thousandths", s.place = -3, pieces = p.b_thousandths;
  } else if (size == "thousandths") {
    s.size = "ten-thousandths", s.place = -4;
  } else if (size == "ten-thousandths") {
    s.size = "hundred-thousandths", s.place = -5;
  } else {
    s.size = "millionths", s.place = -6;
  }
  if (s.left > 0) {
    ask_about_leftover(p, s, size);
  } else {
    move_pen_right(column_step(s, size, 0));
    if (step_by_step_mode) {
      dialog_window.type_text("Type in the number of ");
      dialog_window.type_text(s.size);
      dialog_window.type_text(" you have: ");
    }
  }
  // Beyond the total's last digit the new pieces are a 0 appended to the
  // dividend; otherwise the dividend's digit comes down beside the leftover.
  int color = kWhite;
  if (s.place < p.smallest_place) {
    pieces = 0;
    move_pen_to_y(kDividendY);
    color = kAppendedColor;
  }
  if (step_by_step_mode) {
    // Typed out of sight: only the program's own digit goes on the picture.
    const int x = pen_picture_x();
    move_pen_to_x(400);
    setcolor(background_color);
    judge_number(static_cast<double>(pieces));
    move_pen_to_x(x);
  }
  erase_label("0");
  setcolor(color);
  label(pieces);
  setcolor(kWhite);
  move_pen_to_y(s.used_row_y - 25);
  s.pieces = 10 * s.left + pieces;
}

// The subtraction line under the amount used, two columns wide when the
// amount shared had two digits (the tens column of tenths is further left,
// past the point), one column otherwise.  The underscore's stroke lies below
// the text's bottom, so the line is set a little above the used amount's
// bottom: the stroke then falls in the gap between the used amount and the
// leftover under it.
void underline_used_amount(const Sharing& s, long b, const std::string& size) {
  const int x = pen_picture_x();
  move_pen_to_y(s.used_row_y + 3);
  move_pen_right(2);
  subtraction_line((b >= 10 ? (size == "tenths" ? s.column_width + 4 : s.column_width) : 0) + textwidth("0") + 4,
                   b >= 10 ? "__" : "_");
  move_pen_to_x(x);
}

// One step: the pieces of the current size shared among the sharers, what
// that uses up and what is left.
void share_one_size(const Decdiv1Problem& p, Sharing& s) {
  const long a = p.a, b = s.pieces;
  const std::string size = s.size;
  if (step_by_step_mode) {
    dialog_window.type_text("How many of these ");
    dialog_window.type_text(b);
    dialog_window.type_text(" ");
    dialog_window.type_text(size);
    dialog_window.type_text(" can you give to each of ");
    dialog_window.type_text(a);
    dialog_window.type_text(" people if you share equally: ");
  }
  const long c = b / a;
  left_justified_font();
  move_pen_left(16);
  if (step_by_step_mode)
    judge_number(static_cast<double>(c));
  else
    label(c);
  move_pen_right(16);
  exercise_font();
  setcolor(kWhite);
  if (c > 0) s.significant_digit_started = true;
  if (s.significant_digit_started) s.significant_quotient_digits += 1;

  if (step_by_step_mode) {
    dialog_window.type_text("How many ");
    dialog_window.type_text(size);
    dialog_window.type_text(" does that use up: ");
  }
  move_pen_to_y(s.used_row_y);
  const long d = a * c;
  if (step_by_step_mode) {
    setcolor(background_color);
    judge_number(static_cast<double>(d));
    setcolor(kWhite);
  }
  label(d % 10);
  if (d >= 10) {
    // Tenths used up from the ones: the tens digit stands in the ones
    // column, with the point after it as in the dividend.
    const int back = size == "tenths" ? s.column_width + 4 : s.column_width;
    move_pen_left(back);
    label(d / 10);
    if (size == "tenths") {
      move_pen_right(6);
      label(".");
      move_pen_left(6);
    }
    move_pen_right(back);
  }
  underline_used_amount(s, b, size);

  if (step_by_step_mode) {
    dialog_window.type_text("How many ");
    dialog_window.type_text(size);
    dialog_window.type_text(" are left over: ");
  }
  move_pen_to_y(s.used_row_y - 25);
  s.left = b % a;
  if (step_by_step_mode)
    judge_number(static_cast<double>(s.left));
  else
    label(s.left);
  s.pieces = s.left;

  if ((s.place <= p.smallest_place && s.place < 0 && s.significant_quotient_digits > 2) ||
      (s.left == 0 && s.place <= p.smallest_place) || s.place <= -6)
    s.done = true;
  else
    convert_leftover_to_next_size(p, s, size);
}

void share_until_done(const Decdiv1Problem& p, Sharing& s) {
  while (!s.done) {
    move_pen_to_y(kDividendY + 30);
    s.used_row_y -= 45;
    share_one_size(p, s);
  }
}

// The first size to share is the largest the total has; a whole size with
// fewer pieces than sharers gives a 0 first, drawn in magenta.
void choose_first_size(const Decdiv1Problem& p, Sharing& s) {
  if (p.b_hundreds > 0) {
    s.size = "hundreds", s.place = 3, s.pieces = p.b_hundreds;
  } else if (p.b_tens > 0) {
    s.size = "tens", s.place = 2, s.pieces = p.b_tens;
  } else if (p.b_ones > 0) {
    s.size = "ones", s.place = 1, s.pieces = p.b_ones;
  } else {
    s.size = "tenths", s.place = -1, s.pieces = p.b_tenths;
  }
  if (s.place > 0 && s.pieces < p.a) setcolor(kZeroColor);
}

// Where the typed final answer starts: above the quotient's first digit.
int decdiv1_answer_x(const Decdiv1Problem& p) {
  int x = kDividendX - 16;
  if (p.b_hundreds > 0 && p.b_hundreds < p.a) x += 14;
  if (p.b_tens > 0 && 10 * p.b_hundreds + p.b_tens < p.a) x += 14;
  if (p.b_ones > 0 && std::floor(p.b) < p.a) x += 20;
  if (p.b < 1) x += 10;
  return x;
}

void move_to_quotient_start(const Decdiv1Problem& p) { move_pen_to(kDividendX + (p.b < 1 ? 18 : 0), kDividendY + 30); }

void decdiv1() {
  begin_problem();
  Sharing s{step_by_step_mode ? 20 : 16, kDividendY + 25};
  const Decdiv1Problem p = make_decdiv1_problem();
  record_problem(short_decimal(p.b, 10) + " ÷ " + std::to_string(p.a));
  display_decdiv1_problem(p, s.column_width);
  choose_first_size(p, s);
  if (step_by_step_mode) {
    dialog_window.print_line("Dividing a decimal by a whole number involves sharing pieces that are smaller than wholes.");
    dialog_window.type_text("Let's start by sharing the ");
    dialog_window.type_text(s.size);
    dialog_window.print_line(".");
    wait_to_go_on();
    move_to_quotient_start(p);
    share_until_done(p, s);
    wait_seconds(0.25f);
    if (s.pieces > 0) dialog_window.print_line("Let's stop there.");
    dialog_window.print_line("The answer shows how much each person gets.");
    wait_to_go_on();
  } else {
    ask_final_answer(rounding_prompt_window, {"", "Type answer to 3 decimal", " places and click ENTER"}, [&] {
      setcolor(kWhite);
      move_pen_to(decdiv1_answer_x(p), kDividendY + 60);
      setcolor(kAnswerColor);
      left_justified_font();
      judge_number(p.correct_answer);
      exercise_font();
      setcolor(kWhite);
    }, [&] {
      hide_cursor();
      move_to_quotient_start(p);
      share_until_done(p, s);
      show_cursor();
    });
  }
  end_problem();
}

}  // namespace

Decdiv1Problem make_decdiv1_problem() {
  Decdiv1Problem p{};
  p.a = plat::random(8) + 2;
  p.b_ones = plat::random(10);
  p.b_tens = plat::random(10);
  p.b_hundreds = plat::random(10);
  const int u = plat::random(10), v = plat::random(10);
  if (u < 5) p.b_hundreds = 0;
  if (v < 5) p.b_hundreds = p.b_tens = p.b_ones = 0;
  p.b_tenths = plat::random(10);
  p.b_hundredths = plat::random(10);
  p.b_thousandths = plat::random(10);
  const int w = plat::random(10);
  if (v >= 5 && w < 5) p.b_tenths = p.b_hundredths = p.b_thousandths = 0;
  // The total in thousandths, so that b is the double its decimal text reads as.
  long thousandths = 100000 * p.b_hundreds + 10000 * p.b_tens + 1000 * p.b_ones + 100 * p.b_tenths + 10 * p.b_hundredths +
                     p.b_thousandths;
  if (thousandths == 0) {
    p.b_thousandths = plat::random(9) + 1;
    thousandths = p.b_thousandths;
  }
  p.b = thousandths / 1000.0;
  p.b_written_digits =
      count_whole_digits(p.b) + (p.b_thousandths > 0 ? 3 : p.b_hundredths > 0 ? 2 : p.b_tenths > 0 ? 1 : 0);
  if (p.b_thousandths > 0) {
    p.smallest_size = "thousandths";
    p.smallest_place = -3;
  } else if (p.b_hundredths > 0) {
    p.smallest_size = "hundredths";
    p.smallest_place = -2;
  } else if (p.b_tenths > 0) {
    p.smallest_size = "tenths";
    p.smallest_place = -1;
  } else {
    p.smallest_size = "ones";
    p.smallest_place = 1;
  }
  p.correct_answer = decdiv1_answer(p.b, p.a);
  return p;
}

double decdiv1_answer(double b, long a) {
  double ans = round_to_places(b / a, 5);
  // Cut to three places; the nudge keeps a value such as 1.00100 (held as
  // 1000.9999... thousandths) from losing its last thousandth.
  ans = std::floor(ans * 1000 + 1e-6) / 1000;
  return round_to_places(ans, 3);
}

void decdiv1_startup() {
  set_font_right(3, 3, 4, 3, 5);
  run_exercise(decdiv1);
  set_font_right(3, 4, 5, 3, 5);
}

}  // namespace lesson
