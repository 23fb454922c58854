// 2-Digit Addition: each addend as tens bars (left) and ones blocks (right).
// After the answer the ones are counted and regrouped into a ten bar that
// joins the top row of tens, then the tens are counted and ten of them become
// a hundreds square; the matching digits of the sum blink.  Step by Step asks
// digit by digit with the carries.
#include "lessons/lessons.h"
#include "lessons/whole/blocks.h"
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

Add2Problem make_add2_problem() {
  Add2Problem p;
  p.a = plat::random(90) + 10;
  p.b = plat::random(90) + 10;
  p.a_ones = p.a % 10;
  p.a_tens = p.a / 10;
  p.b_ones = p.b % 10;
  p.b_tens = p.b / 10;
  p.sum = p.a + p.b;
  p.ones_digit = p.sum % 10;
  p.tens_digit = p.sum / 10 % 10;
  p.hundreds_digit = p.sum / 100;
  p.tens_carried = (p.a_ones + p.b_ones) / 10;
  p.hundreds_carried = p.sum / 100;
  return p;
}

namespace {
// Pen position of the first ones block of A.
constexpr int kFirstBlockX = 50, kFirstBlockY = 60;
constexpr int kPieceSpacing = 25;  // horizontal step between blocks (pixels)
constexpr int kRowSpacing = 60;    // vertical distance between the two rows (pen units)

void draw_bars_and_blocks(int n) {
  setcolor(kYellow);
  const int px = getx(), py = gety();
  for (int i = 0; i < n % 10; ++i) {
    paint_box(8, 8);
    move_pen_right(kPieceSpacing);
  }
  moveto(px - 70, py);
  for (int i = 0; i < n / 10; ++i) {
    paint_box(50, 8);
    move_pen_left(kPieceSpacing);
  }
  setcolor(kWhite);
}

void show_add2_problem(const Add2Problem& p) {
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(48, 160);
  label("ONES");
  move_pen_to(-120, 160);
  label("TENS");
  move_pen_to(-290, 160);
  label("H's");
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  move_pen_to(20, -87);
  label(p.a);
  move_pen_to(kFirstBlockX, kFirstBlockY);
  draw_bars_and_blocks(p.a);
  move_pen_to(20, -113);
  label(p.b);
  move_pen_to(kFirstBlockX, kFirstBlockY - kRowSpacing);
  draw_bars_and_blocks(p.b);
  move_pen_to(-25, -113);
  label("+");
  move_pen_to(-27, -123);
  draw_line_by(50, 0);
}

void blank_add2_ones_block() {
  blank_block(8, 8, 8, 11, kNormalWidth);
  move_pen_right(kPieceSpacing);
}

void blank_add2_tens_bar() {
  blank_block(52, 8, 50, 11, kThickWidth);
  move_pen_left(kPieceSpacing);
}

// The ten is made of all ones of the top row and the first blocks of the
// second row.
int ones_taken_from_second_row(const Add2Problem& p) { return 10 - p.a_ones; }

void remove_add2_ten_ones(const Add2Problem& p) {
  move_pen_to(kFirstBlockX, kFirstBlockY);
  for (int i = 0; i < p.a_ones; ++i) blank_add2_ones_block();
  move_pen_to(kFirstBlockX, kFirstBlockY - kRowSpacing);
  for (int i = 0; i < ones_taken_from_second_row(p); ++i) blank_add2_ones_block();
}

void show_ones_carry(const Add2Problem& p) {
  setcolor(kLightMagenta);
  move_pen_to(kFirstBlockX - 9, kFirstBlockY + 30);
  curl_arrow_left(8);
  wait_seconds(0.5f);
  // The new ten joins the top row, right of its tens.
  move_pen_to(kFirstBlockX + kPieceSpacing - 70, kFirstBlockY);
  paint_box(50, 8);
  wait_seconds(0.7f);
  move_pen_to(2, -64);
  blink_label(p.tens_carried, background_color);
  wait_seconds(0.5f);
  setcolor(background_color);
  move_pen_to(kFirstBlockX - 5, kFirstBlockY + 20);
  paint_box(20, kPieceSpacing * (p.a_ones + 1));
  move_pen_to(kFirstBlockX - 10, kFirstBlockY - kRowSpacing - 30);
  paint_box(20, kPieceSpacing * (ones_taken_from_second_row(p) + 2));
  setcolor(kWhite);
}

// Counts n pieces of a row on from `tally`, a label each, `step` pixels apart.
void count_row(int& tally, int n, int step) {
  for (int i = 0; i < n; ++i) {
    wait_seconds(0.3f);
    label(++tally);
    move_pen_right(step);
  }
}

void count_add2_ones_blocks(const Add2Problem& p) {
  int tally = 0;
  setcolor(kLightCyan);
  move_pen_to(kFirstBlockX + 15, kFirstBlockY + 20);
  count_row(tally, p.a_ones, kPieceSpacing);
  if (p.b_ones > 0) {
    move_pen_to(kFirstBlockX + 15, kFirstBlockY - kRowSpacing - 30);
    for (int i = 0; i < p.b_ones; ++i) {
      wait_seconds(0.3f);
      if (tally + 1 == 10) move_pen_right(10);
      ++tally;
      setcolor(kLightCyan);
      label(tally);
      if (tally == 10) {
        move_pen_left(10);
        const int px = getx(), py = gety();
        wait_seconds(0.5f);
        remove_add2_ten_ones(p);
        wait_seconds(0.5f);
        show_ones_carry(p);
        tally = 0;
        wait_seconds(0.5f);
        moveto(px, py);
      }
      move_pen_right(kPieceSpacing);
    }
  }
  if (tally > 0) {
    wait_seconds(0.5f);
    // The ones digit of the sum blinks in the colour of the count that made
    // it.  Over the typed answer: one pixel further left under a whole sum.
    move_pen_to(step_by_step_mode ? 20 : 19, -148);
    blink_label(p.ones_digit, background_color);
  }
  setcolor(kWhite);
}

// Where the tens are counted: the pen x of the first tens bar of A, the
// blocks' base line, the pen x of the top row's first bar (one step right
// when a ten was carried into it) and how many bars that row holds.
struct TensCount {
  int tens_x, base_y;
  int top_tens_x, top_row_tens;
  int tally;
};

void show_tens_carry(const TensCount& t) {
  setcolor(kLightMagenta);
  move_pen_to(-225, t.base_y + 50);
  curl_arrow_left(11);
  wait_seconds(0.5f);
  setcolor(kYellow);
  move_pen_to(-310, t.base_y);
  paint_box(50, 50);
  setcolor(kWhite);
  wait_seconds(1);
  move_pen_to(step_by_step_mode ? -16 : -15, -148);
  blink_label(1, background_color);
}

// Ten tens were completed in the second row: the top row's bars and the
// first bars of the second row that complete ten go, and a hundreds square
// appears.
void remove_ten_tens_bars(TensCount& t) {
  const int px = getx(), py = gety();
  wait_seconds(0.5f);
  move_pen_to(t.top_tens_x, t.base_y);
  for (int i = 0; i < t.top_row_tens; ++i) blank_add2_tens_bar();
  const int taken_from_second_row = 10 - t.top_row_tens;
  move_pen_to(t.tens_x, t.base_y - kRowSpacing);
  for (int i = 0; i < taken_from_second_row; ++i) blank_add2_tens_bar();
  t.tally = 0;
  wait_seconds(0.8f);
  show_tens_carry(t);
  wait_seconds(0.5f);
  setcolor(background_color);
  move_pen_to(t.top_tens_x + 20 - t.top_row_tens * kPieceSpacing, t.base_y + 62);
  paint_box(20, t.top_row_tens * kPieceSpacing);
  move_pen_to(t.tens_x - taken_from_second_row * kPieceSpacing, t.base_y - kRowSpacing - 30);
  paint_box(20, taken_from_second_row * kPieceSpacing + 20);
  setcolor(kWhite);
  wait_seconds(0.5f);
  moveto(px, py);
}

// The pen stands at the first tens bar of A, on the blocks' base line.
// The base line is taken as it was drawn: the pen's y read back with
// pen_picture_y() lies three units lower, and bars blanked from there would
// keep their top pixel row.
void count_tens_bars(const Add2Problem& p) {
  TensCount t{pen_picture_x(), kFirstBlockY, 0, p.a_tens, 0};
  t.top_tens_x = t.tens_x;
  if (p.tens_carried == 1) {
    // The carried ten stands right of the top row and is counted first.
    t.top_tens_x = t.tens_x + kPieceSpacing;
    t.top_row_tens += 1;
  }
  setcolor(kLightCyan);
  move_pen_to(t.top_tens_x + 15, t.base_y + 62);
  count_row(t.tally, t.top_row_tens, -kPieceSpacing);
  if (t.tally == 10) {
    // Nine tens and the carried one: the hundred is made in the top row.
    wait_seconds(0.5f);
    move_pen_to(t.top_tens_x, t.base_y);
    for (int i = 0; i < 10; ++i) blank_add2_tens_bar();
    setcolor(kWhite);
    t.tally = 0;
    wait_seconds(0.8f);
    show_tens_carry(t);
    wait_seconds(0.5f);
    setcolor(background_color);
    move_pen_to(t.top_tens_x + 15 - (kPieceSpacing * 10 + 10), t.base_y + 62);
    paint_box(20, 11 * kPieceSpacing);
    setcolor(kWhite);
    wait_seconds(0.5f);
  }
  move_pen_to(t.tens_x + 15, t.base_y - kRowSpacing - 30);
  for (int i = 0; i < p.b_tens; ++i) {
    wait_seconds(0.3f);
    ++t.tally;
    setcolor(kLightCyan);
    label(t.tally);
    if (t.tally == 10) remove_ten_tens_bars(t);
    move_pen_left(kPieceSpacing);
  }
  // The tens digit blinks in the colour of the count, like the ones digit.
  wait_seconds(0.5f);
  move_pen_to(2, -148);
  blink_label(p.tens_digit, background_color);
  setcolor(kWhite);
}

void add2() {
  begin_problem();
  const Add2Problem p = make_add2_problem();
  record_problem(std::to_string(p.a) + " + " + std::to_string(p.b));
  show_add2_problem(p);
  if (step_by_step_mode) {
    ask_digit("Type in the ones digit: ", p.ones_digit, 20, -148, kWhite);
    // A carry of 0 is typed in the background colour and stays invisible.
    ask_digit("Type in the number of tens carried forward: ", p.tens_carried, 2, -64,
              p.tens_carried == 1 ? 13 : background_color);
    move_pen_to(kFirstBlockX, kFirstBlockY);
    count_add2_ones_blocks(p);
    wait_seconds(0.3f);
    ask_digit("Type in the tens digit: ", p.tens_digit, 2, -148, kWhite);
    ask_digit("Type in the number of hundreds carried forward: ", p.hundreds_carried, -16, -64,
              p.hundreds_carried == 1 ? 13 : background_color);
    if (p.hundreds_carried > 0) ask_digit("Type in the hundreds digit: ", p.hundreds_digit, -16, -148, kWhite);
    move_pen_to(kFirstBlockX - 70, kFirstBlockY);
    count_tens_bars(p);
  } else {
    ask_whole_answer(20, -148, p.sum);
    if (exercise_code != 0) {
      hide_cursor();
      move_pen_to(kFirstBlockX, kFirstBlockY);
      count_add2_ones_blocks(p);
      move_pen_to(kFirstBlockX - 70, kFirstBlockY);
      count_tens_bars(p);
      show_cursor();
    }
  }
  end_problem();
}
}  // namespace

void add2_startup() { run_exercise(add2); }

}  // namespace lesson
