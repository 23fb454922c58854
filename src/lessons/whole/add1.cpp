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

Add1Problem make_add1_problem() {
  int a = plat::random(9) + 1;
  int b = plat::random(9) + 1;
  if (a < b) {
    const int t = a;
    a = b;
    b = t;
  }
  return {a, b, a + b, (a + b) % 10};
}

namespace {
// Pen position of the first ones block of A; B's row is 35 units lower.
constexpr int kFirstBlockX = -5, kFirstBlockY = 60;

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

void remove_ten_ones(const Add1Problem& p) {
  move_pen_to(kFirstBlockX, kFirstBlockY);
  for (int i = 0; i < p.a; ++i) blank_ones_block();
  move_pen_to(kFirstBlockX, kFirstBlockY - 35);
  for (int i = 0; i < 10 - p.a; ++i) blank_ones_block();
}

// The ten made of ones appears as a bar in the "groups of ten" column, and
// the tens digit of the sum (the one ten carried) blinks.
void show_new_ten_bar() {
  move_pen_to(kFirstBlockX - 25, kFirstBlockY + 30);
  setcolor(kLightMagenta);
  curl_arrow_left(8);
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(-120, 165);
  label("GROUPS");
  move_pen_to(-120, 140);
  label("OF TEN");
  set_font_right(3, 4, 5, 3, 5);
  move_pen_to(kFirstBlockX - 75, kFirstBlockY);
  paint_box(60, 8);
  wait_seconds(1.2f);
  setcolor(kWhite);
  move_pen_to(-8, -125);
  blink_label(1, background_color);
  wait_seconds(0.5f);
}

void count_ones_and_regroup(const Add1Problem& p) {
  setcolor(kLightMagenta);
  wait_seconds(0.5f);
  int count = 0;
  move_pen_to(kFirstBlockX + 15, kFirstBlockY + 30);
  for (int i = 0; i < p.a; ++i) {
    label(++count);
    move_pen_right(35);
    wait_seconds(0.35f);
  }
  // The second row goes on counting from where the first row stopped.
  move_pen_to(kFirstBlockX + 16, kFirstBlockY - 70);
  for (int i = 0; i < p.b; ++i) {
    if (count + 1 == 10) move_pen_right(8);
    label(++count);
    if (count == 10) {
      const int px = getx(), py = gety();
      wait_seconds(0.5f);
      remove_ten_ones(p);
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
  move_pen_to(p.sum > 9 ? 9 : 10, -125);
  blink_label(p.ones_digit, background_color);
  wait_seconds(0.5f);
}

void add1() {
  begin_problem();
  const Add1Problem p = make_add1_problem();
  record_problem(std::to_string(p.a) + " + " + std::to_string(p.b));
  hide_cursor();
  setcolor(kYellow);
  set_font_left(1, 4, 5, 3, 5);
  move_pen_to(-7, 140);
  label("ONES");
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);

  move_pen_to(10, -60);
  label(p.a);
  move_pen_to(kFirstBlockX, kFirstBlockY);
  draw_ones_blocks(p.a);
  move_pen_to(10, -90);
  label(p.b);
  move_pen_to(kFirstBlockX, kFirstBlockY - 35);
  draw_ones_blocks(p.b);
  move_pen_to(-25, -90);
  label("+");
  move_pen_to(p.sum > 9 ? -27 : -22, -100);
  draw_line_by(40, 0);

  show_cursor();
  if (step_by_step_mode) {
    ask_number_at("Type in the sum: ", 10, -125, p.sum);
  } else {
    ask_whole_answer(10, -125, p.sum);
  }
  if (exercise_code != 0) {
    hide_cursor();
    move_pen_to(kFirstBlockX, kFirstBlockY);
    count_ones_and_regroup(p);
    show_cursor();
  }
  end_problem();
}
}  // namespace

void add1_startup() { run_exercise(add1); }

}  // namespace lesson
