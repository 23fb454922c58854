// 1-Digit Division: a three-digit number of candies (boxes of a hundred,
// bars of ten, single candies) is shared fairly among 2 to 9 people, drawn as
// bins.  What cannot be shared is broken into the next smaller kind, and the
// long division is written beside it in the bracket layout: quotient above,
// the amounts used and left below, the remainder marked "R".  Step by Step
// leads through every digit with questions; Final Answer Only asks for the
// quotient and then plays the whole sharing and writes the division.
#include "lessons/whole/div1.h"

#include <cstdlib>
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

int a = 2, bin_count = 2;
int b = 0, b_hundreds = 0, b_tens = 0, b_ones = 0;
int Q = 0, q_hundreds = 0, q_tens = 0, q_ones = 0;
int hundreds_left = 0, tens_left = 0, ones_left = 0;
// Columns of the written division: hundreds, tens and ones digits.
const int kHundredsColumn = -207, kTensColumn = -191, kOnesColumn = -175;
int bin_width = 100, bin_candy_step = 9;
const int kBoxSpacing = 25, kCandySpacing = 15;
// Where the next candy goes into the bins.
int bin_x = -273, bin_screen_y = 0;
// Where the next box, bar or single candy is taken from in the supply.
int supply_box_x = -300, supply_box_screen_y = 0, supply_bar_x = -75, supply_bar_screen_y = 0, supply_single_x = 110, supply_single_screen_y = 0;
// The supply row being emptied: ROW 0 is the dividend's own row, ROW k the
// k-th row of broken candies under it; TL is the x where its rows start.
int candies_left_in_row = 0, line_start_x = 0, kRow = 0;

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

void create_div1_numbers() {
  a = plat::random(8) + 2;
  bin_count = a;
  b = plat::random(900) + 100;
  Q = b / a;
  b_hundreds = b / 100;
  b_tens = b / 10 % 10;
  b_ones = b % 10;
  q_hundreds = Q / 100;
  q_tens = Q / 10 % 10;
  q_ones = Q % 10;
  // The amounts of the long division, step by step.
  hundreds_left = b_hundreds - a * q_hundreds;
  tens_left = 10 * hundreds_left + b_tens - a * q_tens;
  ones_left = 10 * tens_left + b_ones - a * q_ones;
}

// Rows of the tens and ones work: lower when the hundreds had their own rows.
int tens_work_y() { return b_hundreds >= a ? -20 : 20; }
int ones_work_y() { return b_hundreds >= a ? -60 : -20; }

WorkRow hundreds_work_row() { return {kHundredsColumn, 21, 0, kHundredsColumn - 20, 21 - 3, 16}; }
WorkRow tens_work_row() { return {kTensColumn, tens_work_y() + 1, tens_work_y() - 20, kTensColumn - 36, tens_work_y() - 3, 32}; }
WorkRow ones_work_row() { return {kOnesColumn, ones_work_y() + 1, ones_work_y() - 20, kOnesColumn - 36, ones_work_y() - 2, 32}; }
// Pen y of the ones digit brought down beside the tens left over.
int ones_brought_down_y() { return b_hundreds < a ? 0 : -40; }

void draw_bins() {
  const int c = getcolor();
  setcolor(kLightGreen);
  for (int i = 0; i < bin_count; ++i) {
    move_pen_to(-280 + i * bin_width, -150);
    draw_box(60, bin_width);
  }
  setcolor(c);
}

void display_div1_screen() {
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
  label(b);
  // The supply: boxes, bars and single candies of the dividend.
  for (int i = 0; i < b_hundreds; ++i) {
    move_pen_to(-300 + i * kBoxSpacing, kSupplyY);
    paint_box(19, 18);
  }
  for (int i = 0; i < b_tens; ++i) {
    move_pen_to(-75 + i * kCandySpacing, kSupplyY);
    paint_box(19, 5);
  }
  for (int i = 0; i < b_ones; ++i) {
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
  label(a);
  setcolor(kWhite);
  div1_bin_size(bin_count, bin_width, bin_candy_step);
  draw_bins();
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
void start_at_first_box() {
  supply_box_x = -300;
  supply_box_screen_y = screen_y(kSupplyY);
}

// Takes the next box from the supply, leaving a dotted outline in `color`.
void take_box(int color) {
  move_pen_to_screen_y(supply_box_x, supply_box_screen_y);
  setcolor(background_color);
  paint_box(20, 20);
  setcolor(color);
  setlinestyle(kDottedLine, 0, kNormalWidth);
  draw_box(17, 17);
  setlinestyle(kSolidLine, 0, kNormalWidth);
  supply_box_x += kBoxSpacing;
}

// Starts taking a kind of candy at its lowest row of broken bigger candies
// (`rows` of ten under its own row), or at its own row when there are none.
void start_at_lowest_row(int& x, int& y_ega, int tl, int pitch, int rows, int own) {
  line_start_x = tl;
  kRow = rows;
  x = tl;
  y_ega = screen_y(kSupplyY - pitch * rows);
  candies_left_in_row = rows > 0 ? 10 : own;
}

// Takes the next bar or single candy: left to right along the row, then one
// row up, last the dividend's own row.  The candy is erased and a dotted line
// `line_h` high in `color` marks its place.
void take_candy(int& x, int& y_ega, int pitch, int own, int erase_h, int line_h, int color) {
  while (candies_left_in_row == 0 && kRow > 0) {
    kRow -= 1;
    x = line_start_x;
    y_ega = screen_y(kSupplyY - pitch * kRow);
    candies_left_in_row = kRow > 0 ? 10 : own;
  }
  if (candies_left_in_row == 0) return;
  move_pen_to_screen_y(x, y_ega);
  setcolor(background_color);
  paint_box(erase_h, 5);
  setcolor(color);
  move_pen_right(2);
  dotted_line_up(line_h);
  x += kCandySpacing;
  candies_left_in_row -= 1;
}

void take_bar(int color) { take_candy(supply_bar_x, supply_bar_screen_y, kBarRowPitch, b_tens, 20, 18, color); }
void take_single_candy(int color) { take_candy(supply_single_x, supply_single_screen_y, kSingleRowPitch, b_ones, 6, 5, color); }

// Gives each bin `each` candies: takes them from the supply with `take`,
// then puts them into the bin at pen y `bin_y` as h x w bars `step` apart.
void share_into_bins(int each, void (*take)(), int bin_y, int h, int w, int step, float item_wait, float pause) {
  bin_x = -273;
  bin_screen_y = screen_y(bin_y);
  if (each <= 0) return;
  for (int bin = 0; bin < bin_count; ++bin) {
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
    bin_x += bin_width;
    wait_seconds(pause);
  }
}

void div1_distribute_hundreds() {
  announce_animation("Watch as the boxes of candy (hundreds) are shared.");
  const int c = getcolor();
  start_at_first_box();
  share_into_bins(q_hundreds, [] { take_box(kLightMagenta); }, kBinBoxesY, 19, 19, kBoxSpacing, 0.1f, 0.2f);
  setcolor(c);
}

// Breaks `count` candies of the supply, taken with `take`, into rows of ten
// of the next smaller kind (h x w each, in white) under that kind's own row.
void break_into_rows(int count, void (*take)(), int x, int pitch, int h, int w) {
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

void div1_hundreds_into_tens() {
  announce_animation("Watch as the extra boxes are broken into bars of candy.");
  break_into_rows(hundreds_left, [] { take_box(kWhite); }, -75, kBarRowPitch, 19, 5);
}

void div1_distribute_tens() {
  announce_animation("Watch as the bars of candy (tens) are shared.");
  const int c = getcolor();
  start_at_lowest_row(supply_bar_x, supply_bar_screen_y, -75, kBarRowPitch, hundreds_left, b_tens);
  share_into_bins(q_tens, [] { take_bar(kLightMagenta); }, kBinBarsY, 19, 4, bin_candy_step, 0, 0.5f);
  setcolor(c);
}

void div1_tens_into_ones() {
  announce_animation("Watch as the extra bars are broken into single candies.");
  break_into_rows(tens_left, [] { take_bar(kWhite); }, 110, kSingleRowPitch, 5, 5);
}

void div1_distribute_ones() {
  announce_animation("Watch as the single candies (ones) are shared.");
  const int c = getcolor();
  start_at_lowest_row(supply_single_x, supply_single_screen_y, 110, kSingleRowPitch, tens_left, b_ones);
  share_into_bins(q_ones, [] { take_single_candy(kLightMagenta); }, kBinSinglesY, 5, 4, bin_candy_step, 0, 0.5f);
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
void ask_used_and_left(const WorkRow& r, int q, const char* one, const char* many, const char* tail,
                       const char* used_q, const char* left_q, int left) {
  dialog_window.type_text("If you give ");
  dialog_window.type_text(a);
  dialog_window.type_text(" people ");
  dialog_window.type_text(q);
  dialog_window.type_text(q == 1 ? one : many);
  dialog_window.print_line(tail);
  dialog_window.type_text(used_q);
  ask_at(r.col, r.used_y, a * q);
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

void div1_hundreds_answers() {
  dialog_window.type_text("If you have ");
  dialog_window.type_text(b_hundreds);
  dialog_window.type_text(b_hundreds == 1 ? " box " : " boxes ");
  dialog_window.print_line("of candy (a hundred candies per box),");
  dialog_window.type_text("how many boxes can you give to each of ");
  dialog_window.type_text(a);
  dialog_window.type_text(" people if you share equally: ");
  ask_at(kHundredsColumn, 65, q_hundreds, q_hundreds == 0 ? 13 : 15);
  if (b_hundreds >= a) {
    ask_used_and_left(hundreds_work_row(), q_hundreds, " box ", " boxes ", "of candy each,", "how many boxes does that use up: ",
                      "How many boxes are left over: ", hundreds_left);
    div1_distribute_hundreds();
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
void div1_break_dialog(const BreakTexts& t, int left, int digit, int x, int y, void (*breaking)()) {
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

void div1_convert_hundreds_to_tens() { div1_break_dialog(kBreakBoxes, hundreds_left, b_tens, kTensColumn, 0, div1_hundreds_into_tens); }

void div1_convert_tens_to_ones() {
  div1_break_dialog(kBreakBars, tens_left, b_ones, kOnesColumn, ones_brought_down_y(), div1_tens_into_ones);
}

void div1_tens_answers() {
  dialog_window.print_line("Now it is time to share the bars of candy (tens).");
  dialog_window.type_text("How many bars does each get: ");
  ask_at(kTensColumn - 16, 65, q_tens, q_hundreds == 0 && q_tens == 0 ? 13 : 15, true);
  ask_used_and_left(tens_work_row(), q_tens, " bar ", " bars ", "of candy (tens) each,", "how many bars does that use up: ",
                    "How many bars of candy are left over: ", tens_left);
  div1_distribute_tens();
}

void div1_ones_answers() {
  dialog_window.print_line("Now it is time to share the single candies (ones).");
  dialog_window.type_text("How many does each get: ");
  ask_at(kOnesColumn - 16, 65, q_ones, kWhite, true);
  ask_used_and_left(ones_work_row(), q_ones, " candy ", " candies ", "(ones) each,", "how many does that use up: ",
                    "How many candies are left over: ", ones_left);
  write_remainder_mark(ones_work_y());
  wait_seconds(0.5f);
  div1_distribute_ones();
}

// Final Answer Only, after the quotient: the whole sharing, then the written
// division under the bracket.
void div1_show_whole_sharing() {
  div1_distribute_hundreds();
  div1_hundreds_into_tens();
  div1_distribute_tens();
  div1_tens_into_ones();
  div1_distribute_ones();
  setcolor(kWhite);
  if (b_hundreds >= a) {
    write_work_row(hundreds_work_row(), a * q_hundreds, hundreds_left);
    label_at(kTensColumn, 0, b_tens);
  }
  WorkRow tens = tens_work_row();
  tens.line_y = tens_work_y() - 2;
  write_work_row(tens, a * q_tens, tens_left);
  label_at(kOnesColumn, ones_brought_down_y(), b_ones);
  write_work_row(ones_work_row(), a * q_ones, ones_left);
  write_remainder_mark(ones_work_y());
}

void div1() {
  begin_problem();
  create_div1_numbers();
  record_problem(std::to_string(b) + " ÷ " + std::to_string(a));
  display_div1_screen();
  start_at_first_box();
  if (step_by_step_mode) {
    div1_hundreds_answers();
    if (b_hundreds < a) {
      div1_hundreds_into_tens();
    } else if (hundreds_left == 0) {
      dialog_window.type_text("How many bars of candy (tens) do you have: ");
      ask_at(kTensColumn - 16, 0, b_tens, kWhite, true);
    } else {
      div1_convert_hundreds_to_tens();
    }
    div1_tens_answers();
    if (tens_left == 0) {
      dialog_window.type_text("How many single candies (ones) do you have: ");
      ask_at(kOnesColumn - 16, ones_brought_down_y(), b_ones, kWhite, true);
    } else {
      div1_convert_tens_to_ones();
    }
    div1_ones_answers();
    wait_seconds(0.25f);
    dialog_window.print_line("The answer shows how much each person gets.");
    wait_to_go_on();
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer, [] { ask_at(kOnesColumn, 66, Q); },
        [] {
          draw_bins();
          wait_seconds(0.5f);
          hide_cursor();
          div1_show_whole_sharing();
          show_cursor();
        });
  }
  end_problem();
}

}  // namespace

Div1Numbers div1_generate() {
  create_div1_numbers();
  Div1Numbers n{a, b, b_hundreds, b_tens, b_ones, Q, q_hundreds, q_tens, q_ones, hundreds_left, tens_left, ones_left, 0, 0};
  div1_bin_size(bin_count, n.bin_width, n.bin_candy_step);
  return n;
}

void div1_startup() {
  set_font_right(3, 3, 4, 2, 4);
  run_exercise(div1);
  set_font_right(3, 4, 5, 3, 5);
}

}  // namespace lesson
