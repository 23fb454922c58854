// 1-Digit Addition: two rows of ones blocks.  After the answer the blocks
// are counted; when the count reaches ten, ten ones are taken away and a ten
// bar appears in the "groups of ten" column, and the digits of the sum blink.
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

namespace {
int a, b;           // the addends, A >= B
int correct_answer, ones_digit;
int pos_x, pos_y;           // pen position of the first ones block of A
int tens_carried;         // 1 once ten ones became a ten

void create_add1_numbers() {
  a = plat::random(9) + 1;
  b = plat::random(9) + 1;
  if (a < b) {
    const int t = a;
    a = b;
    b = t;
  }
}
}  // namespace

AddProblem add1_problem() {
  create_add1_numbers();
  return {2, {a, b, 0}, a + b};
}

namespace {
void draw_ones_blocks(int n) {
  setcolor(kYellow);
  for (int i = 0; i < n; ++i) {
    paint_box(8, 8);
    move_pen_right(35);
  }
  setcolor(kWhite);
}

// Blanks one ones block, leaving a dotted trace of it, and steps on.
void blank_ones_block() {
  blank_block(8, 8, 8, 3, kNormalWidth);
  move_pen_right(35);
}

void remove_ten_ones() {
  move_pen_to(pos_x, pos_y);
  for (int i = 0; i < a; ++i) blank_ones_block();
  move_pen_to(pos_x, pos_y - 35);
  for (int i = 0; i < 10 - a; ++i) blank_ones_block();
}

void show_new_ten_bar() {
  move_pen_to(pos_x - 25, pos_y + 30);
  setcolor(kLightMagenta);
  curl_arrow_left(8);
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(-120, 165);
  label("GROUPS");
  move_pen_to(-120, 140);
  label("OF TEN");
  set_font_right(3, 4, 5, 3, 5);
  move_pen_to(pos_x - 75, pos_y);
  paint_box(60, 8);
  wait_seconds(1.2f);
  setcolor(kWhite);
  move_pen_to(-8, -125);
  blink_label(tens_carried, background_color);
  wait_seconds(0.5f);
}

void count_ones_and_regroup() {
  setcolor(kLightMagenta);
  tens_carried = 0;
  wait_seconds(0.5f);
  int count = 0;
  move_pen_to(pos_x + 15, pos_y + 30);
  for (int i = 0; i < a; ++i) {
    label(++count);
    move_pen_right(35);
    wait_seconds(0.35f);
  }
  // The second row goes on counting from where the first row stopped.
  move_pen_to(pos_x + 16, pos_y - 70);
  for (int i = 0; i < b; ++i) {
    if (count + 1 == 10) move_pen_right(8);
    label(++count);
    if (count == 10) {
      const int px = getx(), py = gety();
      tens_carried = 1;
      wait_seconds(0.5f);
      remove_ten_ones();
      wait_seconds(0.5f);
      show_new_ten_bar();
      moveto(px - 7, py);
      setcolor(kLightCyan);
      count = 0;
    }
    move_pen_right(35);
    wait_seconds(0.35f);
  }
  setcolor(kWhite);
  move_pen_to(correct_answer > 9 ? 9 : 10, -125);
  blink_label(ones_digit, background_color);
  wait_seconds(0.5f);
}

void add1() {
  begin_problem();
  create_add1_numbers();
  record_problem(std::to_string(a) + " + " + std::to_string(b));
  hide_cursor();
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(-7, 140);
  label("ONES");
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);

  move_pen_to(10, -60);
  label(a);
  pos_x = -5;
  pos_y = 60;
  move_pen_to(pos_x, pos_y);
  draw_ones_blocks(a);
  move_pen_to(10, -90);
  label(b);
  move_pen_to(pos_x, pos_y - 35);
  draw_ones_blocks(b);
  correct_answer = a + b;
  move_pen_to(-25, -90);
  label("+");
  move_pen_to(correct_answer > 9 ? -27 : -22, -100);
  draw_line_by(40, 0);
  ones_digit = correct_answer % 10;

  show_cursor();
  if (step_by_step_mode) {
    ask_number_at("Type in the sum: ", 10, -125, correct_answer);
  } else {
    ask_whole_answer(10, -125, correct_answer);
  }
  if (exercise_code != 0) {
    hide_cursor();
    move_pen_to(pos_x, pos_y);
    count_ones_and_regroup();
    show_cursor();
  }
  end_problem();
}
}  // namespace

void add1_startup() { run_exercise(add1); }

}  // namespace lesson
