// 1-Digit Division: a three-digit number of candies (boxes of a hundred,
// bars of ten, single candies) is shared fairly among 2 to 9 people, drawn as
// bins.  What cannot be shared is broken into the next smaller kind, and the
// long division is written beside it in the bracket layout: quotient above,
// the amounts used and left below, the remainder marked "R".  Step by Step
// leads through every digit with questions; Final Answer Only asks for the
// quotient and then plays the whole sharing and writes the division.
#include "lessons/whole/div1.h"

#include <cstdlib>
#include <functional>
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
// The bins' width and the step between the candies in a bin, in pixels.
void div1_bin_size(int bins, int& width, int& steps) {
  width = 90;
  steps = 9;
  if (bins == 2) width = 100;
  if (bins > 6) {
    width = 70;
    steps = 7;
  }
  if (bins == 9) {
    width = 62;
    steps = 6;
  }
}
}  // namespace

Div1Problem make_div1_problem() {
  Div1Problem p;
  p.a = plat::random(8) + 2;
  p.b = plat::random(900) + 100;
  p.quotient = p.b / p.a;
  p.b_hundreds = p.b / 100;
  p.b_tens = p.b / 10 % 10;
  p.b_ones = p.b % 10;
  p.q_hundreds = p.quotient / 100;
  p.q_tens = p.quotient / 10 % 10;
  p.q_ones = p.quotient % 10;
  // The amounts of the long division, step by step.
  p.hundreds_left = p.b_hundreds - p.a * p.q_hundreds;
  p.tens_left = 10 * p.hundreds_left + p.b_tens - p.a * p.q_tens;
  p.ones_left = 10 * p.tens_left + p.b_ones - p.a * p.q_ones;
  div1_bin_size(p.a, p.bin_width, p.bin_candy_step);
  return p;
}

namespace {

// Columns of the written division: hundreds, tens and ones digits.
const int kHundredsColumn = -207, kTensColumn = -191, kOnesColumn = -175;
const int kBoxSpacing = 25, kCandySpacing = 15;

// Where the sharing of one problem takes the candies from.
struct Supply {
  // Where the next box, bar or single candy is taken from.
  int box_x = -300, box_screen_y = 0, bar_x = -75, bar_screen_y = 0, single_x = 110, single_screen_y = 0;
  // The supply row being emptied: row 0 is the dividend's own row, row k the
  // k-th row of broken candies under it; row_start_x is the x where its rows
  // start.
  int left_in_row = 0, row_start_x = 0, row = 0;
};

// Pen y of the supply rows and the distance between a kind's rows.
const int kSupplyY = 100;
const int kBarRowPitch = 23, kSingleRowPitch = 15;
// Pen y at which each kind is put into the bins.
const int kBinBoxesY = -112, kBinBarsY = -135, kBinSinglesY = -145;

// One step of the written division: where the amount used and the amount
// left are written, and the line under the amount used.
struct WorkRow {
  int col, used_y, left_y;
  int line_x, line_y, line_len;
};

// Rows of the tens and ones work: lower when the hundreds had their own rows.
int tens_work_y(const Div1Problem& p) { return p.b_hundreds >= p.a ? -20 : 20; }
int ones_work_y(const Div1Problem& p) { return p.b_hundreds >= p.a ? -60 : -20; }

WorkRow hundreds_work_row() { return {kHundredsColumn, 21, 0, kHundredsColumn - 20, 21 - 3, 16}; }
WorkRow tens_work_row(const Div1Problem& p) {
  const int y = tens_work_y(p);
  return {kTensColumn, y + 1, y - 20, kTensColumn - 36, y - 3, 32};
}
WorkRow ones_work_row(const Div1Problem& p) {
  const int y = ones_work_y(p);
  return {kOnesColumn, y + 1, y - 20, kOnesColumn - 36, y - 2, 32};
}
// Pen y of the ones digit brought down beside the tens left over.
int ones_brought_down_y(const Div1Problem& p) { return p.b_hundreds < p.a ? 0 : -40; }

void draw_bins(const Div1Problem& p) {
  const int c = getcolor();
  setcolor(kLightGreen);
  for (int i = 0; i < p.a; ++i) {
    move_pen_to(-280 + i * p.bin_width, -150);
    draw_box(60, p.bin_width);
  }
  setcolor(c);
}

void display_div1_screen(const Div1Problem& p) {
  set_font_left(3, 3, 4, 2, 4);
  setcolor(kYellow);
  move_pen_to(-250, 140);
  label("Hundreds");
  move_pen_to_x(-30);
  label("Tens");
  move_pen_to_x(155);
  label("Ones");
  set_font_right(3, 3, 4, 2, 4);
  move_pen_to(kOnesColumn, 40);
  label(p.b);
  // The supply: boxes, bars and single candies of the dividend.
  for (int i = 0; i < p.b_hundreds; ++i) {
    move_pen_to(-300 + i * kBoxSpacing, kSupplyY);
    paint_box(19, 18);
  }
  for (int i = 0; i < p.b_tens; ++i) {
    move_pen_to(-75 + i * kCandySpacing, kSupplyY);
    paint_box(19, 5);
  }
  for (int i = 0; i < p.b_ones; ++i) {
    move_pen_to(110 + i * kCandySpacing, kSupplyY);
    paint_box(5, 5);
  }
  // The division bracket with the divisor before it.
  setcolor(kWhite);
  move_pen_to(-240, 40);
  draw_line_by(0, -20);
  draw_line_by(76, 0);
  setcolor(kLightGreen);
  move_pen_to(-250, 40);
  label(p.a);
  setcolor(kWhite);
  draw_bins(p);
}

// ---- the candy animations ------------------------------------------------

// In Step by Step mode an animation first says what is about to happen.
void announce_animation(const char* line) {
  if (step_by_step_mode) {
    dialog_window.print_line(line);
    wait_to_go_on();
  }
}

void dotted_line_up(int h) {
  setlinestyle(kDottedLine, 0, kNormalWidth);
  draw_line_by(0, -h);
  setlinestyle(kSolidLine, 0, kNormalWidth);
}

// Boxes are taken from the first one of the supply on.
void start_at_first_box(Supply& s) {
  s.box_x = -300;
  s.box_screen_y = screen_y(kSupplyY);
}

// Takes the next box from the supply, leaving a dotted outline in `color`.
void take_box(Supply& s, int color) {
  move_pen_to_screen_y(s.box_x, s.box_screen_y);
  setcolor(background_color);
  paint_box(20, 20);
  setcolor(color);
  setlinestyle(kDottedLine, 0, kNormalWidth);
  draw_box(17, 17);
  setlinestyle(kSolidLine, 0, kNormalWidth);
  s.box_x += kBoxSpacing;
}

// Starts taking a kind of candy at its lowest row of broken bigger candies
// (`rows` of ten under its own row), or at its own row when there are none.
void start_at_lowest_row(Supply& s, int& x, int& screen_y_of_row, int row_start_x, int pitch, int rows,
                         int own) {
  s.row_start_x = row_start_x;
  s.row = rows;
  x = row_start_x;
  screen_y_of_row = screen_y(kSupplyY - pitch * rows);
  s.left_in_row = rows > 0 ? 10 : own;
}

// Takes the next bar or single candy: left to right along the row, then one
// row up, last the dividend's own row.  The candy is erased and a dotted line
// `line_h` high in `color` marks its place.
void take_candy(Supply& s, int& x, int& screen_y_of_row, int pitch, int own, int erase_h, int line_h,
                int color) {
  while (s.left_in_row == 0 && s.row > 0) {
    s.row -= 1;
    x = s.row_start_x;
    screen_y_of_row = screen_y(kSupplyY - pitch * s.row);
    s.left_in_row = s.row > 0 ? 10 : own;
  }
  if (s.left_in_row == 0) return;
  move_pen_to_screen_y(x, screen_y_of_row);
  setcolor(background_color);
  paint_box(erase_h, 5);
  setcolor(color);
  move_pen_right(2);
  dotted_line_up(line_h);
  x += kCandySpacing;
  s.left_in_row -= 1;
}

void take_bar(const Div1Problem& p, Supply& s, int color) {
  take_candy(s, s.bar_x, s.bar_screen_y, kBarRowPitch, p.b_tens, 20, 18, color);
}
void take_single_candy(const Div1Problem& p, Supply& s, int color) {
  take_candy(s, s.single_x, s.single_screen_y, kSingleRowPitch, p.b_ones, 6, 5, color);
}

// Gives each bin `each` candies: takes them from the supply with `take`,
// then puts them into the bin at pen y `bin_y` as h x w bars `step` apart.
void share_into_bins(const Div1Problem& p, int each, const std::function<void()>& take, int bin_y, int h, int w,
                     int step, float item_wait, float pause) {
  // Where the next candy goes into the bins.
  int bin_x = -273;
  const int bin_screen_y = screen_y(bin_y);
  if (each <= 0) return;
  for (int bin = 0; bin < p.a; ++bin) {
    for (int i = 0; i < each; ++i) {
      take();
      if (item_wait > 0) wait_seconds(item_wait);
    }
    wait_seconds(pause);
    setcolor(kYellow);
    for (int i = 0; i < each; ++i) {
      move_pen_to_screen_y(bin_x + i * step, bin_screen_y);
      paint_box(h, w);
      if (item_wait > 0) wait_seconds(item_wait);
    }
    bin_x += p.bin_width;
    wait_seconds(pause);
  }
}

void div1_distribute_hundreds(const Div1Problem& p, Supply& s) {
  announce_animation("Watch as the boxes of candy (hundreds) are shared.");
  const int c = getcolor();
  start_at_first_box(s);
  share_into_bins(p, p.q_hundreds, [&] { take_box(s, kLightMagenta); }, kBinBoxesY, 19, 19, kBoxSpacing, 0.1f,
                  0.2f);
  setcolor(c);
}

// Breaks `count` candies of the supply, taken with `take`, into rows of ten
// of the next smaller kind (h x w each, in white) under that kind's own row.
void break_into_rows(int count, const std::function<void()>& take, int x, int pitch, int h, int w) {
  const int c = getcolor();
  for (int k = 1; k <= count; ++k) {
    take();
    wait_seconds(0.3f);
    setcolor(kWhite);
    for (int i = 0; i < 10; ++i) {
      move_pen_to(x + i * kCandySpacing, kSupplyY - pitch * k);
      paint_box(h, w);
    }
    wait_seconds(0.3f);
  }
  setcolor(c);
}

void div1_hundreds_into_tens(const Div1Problem& p, Supply& s) {
  announce_animation("Watch as the extra boxes are broken into bars of candy.");
  break_into_rows(p.hundreds_left, [&] { take_box(s, kWhite); }, -75, kBarRowPitch, 19, 5);
}

void div1_distribute_tens(const Div1Problem& p, Supply& s) {
  announce_animation("Watch as the bars of candy (tens) are shared.");
  const int c = getcolor();
  start_at_lowest_row(s, s.bar_x, s.bar_screen_y, -75, kBarRowPitch, p.hundreds_left, p.b_tens);
  share_into_bins(p, p.q_tens, [&] { take_bar(p, s, kLightMagenta); }, kBinBarsY, 19, 4, p.bin_candy_step, 0,
                  0.5f);
  setcolor(c);
}

void div1_tens_into_ones(const Div1Problem& p, Supply& s) {
  announce_animation("Watch as the extra bars are broken into single candies.");
  break_into_rows(p.tens_left, [&] { take_bar(p, s, kWhite); }, 110, kSingleRowPitch, 5, 5);
}

void div1_distribute_ones(const Div1Problem& p, Supply& s) {
  announce_animation("Watch as the single candies (ones) are shared.");
  const int c = getcolor();
  start_at_lowest_row(s, s.single_x, s.single_screen_y, 110, kSingleRowPitch, p.tens_left, p.b_ones);
  share_into_bins(p, p.q_ones, [&] { take_single_candy(p, s, kLightMagenta); }, kBinSinglesY, 5, 4,
                  p.bin_candy_step, 0, 0.5f);
  setcolor(c);
}

// ---- the written division ------------------------------------------------

void underline_used(const WorkRow& r) {
  move_pen_to(r.line_x, r.line_y);
  draw_line_by(r.line_len, 0);
}

// A numeric question answered at the pen point (x, y), typed in `color`,
// right-aligned unless `left`.
void ask_at(int x, int y, int answer, int color = kWhite, bool left = false) {
  setcolor(color);
  if (left) set_font_left(3, 3, 4, 2, 4);
  move_pen_to(x, y);
  judge_number(answer);
  if (left) set_font_right(3, 3, 4, 2, 4);
  setcolor(kWhite);
}

// "If you give 4 people 2 boxes of candy each, how many boxes does that use
// up: ", the line under the amount used, then how many are left.
void ask_used_and_left(const Div1Problem& p, const WorkRow& r, int q, const char* one, const char* many,
                       const char* tail, const char* used_q, const char* left_q, int left) {
  dialog_window.type_text("If you give ");
  dialog_window.type_text(p.a);
  dialog_window.type_text(" people ");
  dialog_window.type_text(q);
  dialog_window.type_text(q == 1 ? one : many);
  dialog_window.print_line(tail);
  dialog_window.type_text(used_q);
  ask_at(r.col, r.used_y, p.a * q);
  underline_used(r);
  wait_seconds(0.5f);
  dialog_window.type_text(left_q);
  ask_at(r.col, r.left_y, left);
}

void write_work_row(const WorkRow& r, int used, int left) {
  label_at(r.col, r.used_y, used);
  underline_used(r);
  label_at(r.col, r.left_y, left);
}

void write_remainder_mark(int yu) {
  setcolor(kLightMagenta);
  move_pen_to(-145, yu - 20);
  label("R");
  setcolor(kWhite);
}

void div1_hundreds_answers(const Div1Problem& p, Supply& s) {
  dialog_window.type_text("If you have ");
  dialog_window.type_text(p.b_hundreds);
  dialog_window.type_text(p.b_hundreds == 1 ? " box " : " boxes ");
  dialog_window.print_line("of candy (a hundred candies per box),");
  dialog_window.type_text("how many boxes can you give to each of ");
  dialog_window.type_text(p.a);
  dialog_window.type_text(" people if you share equally: ");
  ask_at(kHundredsColumn, 65, p.q_hundreds, p.q_hundreds == 0 ? 13 : 15);
  if (p.b_hundreds >= p.a) {
    ask_used_and_left(p, hundreds_work_row(), p.q_hundreds, " box ", " boxes ", "of candy each,", "how many boxes does that use up: ",
                      "How many boxes are left over: ", p.hundreds_left);
    div1_distribute_hundreds(p, s);
  }
}

// What the dialog says about breaking the candies left over of one kind.
struct BreakTexts {
  const char* question;
  const char* choice[3];
  int right;
  const char* correction;
  const char* one;       // " box " / " bar " after the number left over
  const char* many;
  const char* into;      // before the number of smaller candies
  const char* smaller;   // after it
  const char* other;     // asks for the dividend's own candies of the smaller kind
};

const BreakTexts kBreakBoxes = {
    "What do you want to do with the boxes (hundreds) left over?",
    {"(1)  Keep them for yourself.", "(2)  Forget them.", "(3)  Break them into bars of candy (tens)."},
    3,
    "(3)  Break them into bars of candy (tens).",
    " box ",
    " boxes ",
    "(hundreds) can be broken into ",
    " bars of candy (tens).",
    "How many other bars of candy (tens) do you have?",
};

const BreakTexts kBreakBars = {
    "What do you want to do with the bars of candy (tens) left over?",
    {"(1)  Break them into single candies (ones).", "(2)  Forget them.", "(3)  Keep them for yourself."},
    1,
    "(1) Break them into single candies (ones).",
    " bar ",
    " bars ",
    "of candy (tens) can be broken into ",
    " single candies (ones).",
    "How many other candies (ones) do you have?",
};

// The candies left over of one kind are broken into the next smaller kind;
// then the next digit of the dividend is brought down to (x, y) beside the
// number left over, where a "0" stood for the broken candies.
void div1_break_dialog(const BreakTexts& t, int left, int digit, int x, int y,
                       const std::function<void()>& breaking) {
  dialog_window.print_line(t.question);
  for (const char* c : t.choice) dialog_window.print_line(c);
  ask_numbered_choice(t.right, t.correction);
  dialog_window.type_text(left == 1 ? "That " : "Those ");
  dialog_window.type_text(left);
  dialog_window.type_text(left == 1 ? t.one : t.many);
  dialog_window.type_text(t.into);
  dialog_window.type_text(10 * left);
  dialog_window.print_line(t.smaller);
  wait_to_go_on();
  move_pen_to(x, y);
  blink_label("0", background_color);
  wait_seconds(0.5f);
  breaking();
  dialog_window.print_line(t.other);
  dialog_window.type_text("Type in the number: ");
  ask_at(300, 0, digit, background_color);
  move_pen_to(x, y);
  erase_label("0");
  blink_label(digit, background_color);
}

void div1_convert_hundreds_to_tens(const Div1Problem& p, Supply& s) {
  div1_break_dialog(kBreakBoxes, p.hundreds_left, p.b_tens, kTensColumn, 0,
                    [&] { div1_hundreds_into_tens(p, s); });
}

void div1_convert_tens_to_ones(const Div1Problem& p, Supply& s) {
  div1_break_dialog(kBreakBars, p.tens_left, p.b_ones, kOnesColumn, ones_brought_down_y(p),
                    [&] { div1_tens_into_ones(p, s); });
}

void div1_tens_answers(const Div1Problem& p, Supply& s) {
  dialog_window.print_line("Now it is time to share the bars of candy (tens).");
  dialog_window.type_text("How many bars does each get: ");
  ask_at(kTensColumn - 16, 65, p.q_tens, p.q_hundreds == 0 && p.q_tens == 0 ? 13 : 15, true);
  ask_used_and_left(p, tens_work_row(p), p.q_tens, " bar ", " bars ", "of candy (tens) each,", "how many bars does that use up: ",
                    "How many bars of candy are left over: ", p.tens_left);
  div1_distribute_tens(p, s);
}

void div1_ones_answers(const Div1Problem& p, Supply& s) {
  dialog_window.print_line("Now it is time to share the single candies (ones).");
  dialog_window.type_text("How many does each get: ");
  ask_at(kOnesColumn - 16, 65, p.q_ones, kWhite, true);
  ask_used_and_left(p, ones_work_row(p), p.q_ones, " candy ", " candies ", "(ones) each,", "how many does that use up: ",
                    "How many candies are left over: ", p.ones_left);
  write_remainder_mark(ones_work_y(p));
  wait_seconds(0.5f);
  div1_distribute_ones(p, s);
}

// Final Answer Only, after the quotient: the whole sharing, then the written
// division under the bracket.
void div1_show_whole_sharing(const Div1Problem& p, Supply& s) {
  div1_distribute_hundreds(p, s);
  div1_hundreds_into_tens(p, s);
  div1_distribute_tens(p, s);
  div1_tens_into_ones(p, s);
  div1_distribute_ones(p, s);
  setcolor(kWhite);
  if (p.b_hundreds >= p.a) {
    write_work_row(hundreds_work_row(), p.a * p.q_hundreds, p.hundreds_left);
    label_at(kTensColumn, 0, p.b_tens);
  }
  WorkRow tens = tens_work_row(p);
  tens.line_y = tens_work_y(p) - 2;
  write_work_row(tens, p.a * p.q_tens, p.tens_left);
  label_at(kOnesColumn, ones_brought_down_y(p), p.b_ones);
  write_work_row(ones_work_row(p), p.a * p.q_ones, p.ones_left);
  write_remainder_mark(ones_work_y(p));
}

void div1() {
  begin_problem();
  const Div1Problem p = make_div1_problem();
  Supply s;
  record_problem(std::to_string(p.b) + " ÷ " + std::to_string(p.a));
  display_div1_screen(p);
  start_at_first_box(s);
  if (step_by_step_mode) {
    div1_hundreds_answers(p, s);
    if (p.b_hundreds < p.a) {
      div1_hundreds_into_tens(p, s);
    } else if (p.hundreds_left == 0) {
      dialog_window.type_text("How many bars of candy (tens) do you have: ");
      ask_at(kTensColumn - 16, 0, p.b_tens, kWhite, true);
    } else {
      div1_convert_hundreds_to_tens(p, s);
    }
    div1_tens_answers(p, s);
    if (p.tens_left == 0) {
      dialog_window.type_text("How many single candies (ones) do you have: ");
      ask_at(kOnesColumn - 16, ones_brought_down_y(p), p.b_ones, kWhite, true);
    } else {
      div1_convert_tens_to_ones(p, s);
    }
    div1_ones_answers(p, s);
    wait_seconds(0.25f);
    dialog_window.print_line("The answer shows how much each person gets.");
    wait_to_go_on();
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer, [&] { ask_at(kOnesColumn, 66, p.quotient); },
        [&] {
          draw_bins(p);
          wait_seconds(0.5f);
          hide_cursor();
          div1_show_whole_sharing(p, s);
          show_cursor();
        });
  }
  end_problem();
}

}  // namespace

void div1_startup() {
  set_font_right(3, 3, 4, 2, 4);
  run_exercise(div1);
  set_font_right(3, 4, 5, 3, 5);
}

}  // namespace lesson
