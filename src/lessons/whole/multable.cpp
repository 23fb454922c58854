// Multiplication tables: the thirteen products 0 x T ... 12 x T of a chosen
// T, built up as rows of T counters with a running total at the right.
#include "lessons/lessons.h"
#include "lessons/whole/addtable.h"
#include "lessons/whole/mult_counters.h"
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

int chosen_table = 0;        // the chosen T, 0 .. 12
int a = 0;            // the current multiplier; also the products done so far
int running_total = 0;       // running total, A x TABLE after each row
int piece_spacing = 21;          // pixels between the counters of a row
int row_spacing = 20;          // pen units between rows
int first_row_x = 0, first_row_y = 160;  // first row
int row_label_x = 0, row_label_y = 160;            // row label and running total
int counter_shape = 0;        // 0 square, 1 triangle, 2 disc
int counter_color = kWhite;

void draw_times_row(int t) {
  const int y = gety();
  if (counter_shape == 0) moveto(getx(), y - 1);
  draw_mult_counters(counter_shape, t, piece_spacing);
  moveto(getx(), y);
}

void mult_show_running_total() {
  wait_seconds(0.3f);
  setcolor(kYellow);
  move_pen_to(row_label_x + 70 + (chosen_table > 9 ? 18 : 0), row_label_y);
  running_total += chosen_table;
  set_font_right(3, 7, 10, 5, 10);
  label(running_total);
  set_font_left(3, 4, 5, 3, 5);
  row_label_y -= row_spacing;
  setcolor(kWhite);
  wait_seconds(0.5);
  wait_to_go_on();
}

// Erases the answer and the multiplier of the question line.
void mult_clear_question() {
  setcolor(background_color);
  move_pen_to(20, -110);
  paint_box(20, 100);
  move_pen_to(-140, -110);
  paint_box(20, 50);
  wait_seconds(0.5);
  setcolor(kWhite);
}

// The product A x TABLE: row A of counters (none for A = 0), the question,
// then the running total.
void mult_ask_next_product() {
  if (a > 0) {
    move_pen_to(first_row_x, first_row_y - row_spacing * (a - 1));
    setcolor(counter_color);
    setfillstyle(kSolidFill, counter_color);
    draw_times_row(chosen_table);
    wait_seconds(0.5);
    move_pen_to_x(row_label_x);
    setcolor(kLightMagenta);
    set_font_left(3, 7, 10, 5, 10);
    label(chosen_table);
    set_font_left(3, 4, 5, 3, 5);
    wait_seconds(0.5);
  }
  setcolor(kWhite);
  move_pen_to((chosen_table >= 10 ? -120 : -110) - (a > 9 ? 18 : 0), -110);
  label(a);
  if (step_by_step_mode) {
    wait_seconds(0.5);
    dialog_window.type_text("Type in the answer: ");
  } else if (a == 0) {
    small_prompt_window.display();
    write_answer_prompt();
  }
  move_pen_to(35, -110);
  setcolor(kYellow);
  judge_number(chosen_table * a);
  setcolor(kWhite);
  if (!step_by_step_mode && a == 0) {
    small_prompt_window.paint_over(kLightBlue);
    wait_seconds(0.5);
  }
  if (exercise_code == 0) return;
  if (a == 0)
    wait_to_go_on();
  else
    mult_show_running_total();
  a += 1;
  mult_clear_question();
}

// One whole table, then the new-problem question (or the score on leaving).
void times_table() {
  begin_problem();
  chosen_table = choose_table(12);
  if (exercise_code != 0) {
    record_problem("n x " + std::to_string(chosen_table));
    // The fixed part of the question line: multiplier "x" T "=".
    move_pen_to(chosen_table > 9 ? -58 : -40, -110);
    label(chosen_table);
    move_pen_to_x(chosen_table >= 10 ? -85 : -75);
    label("x");
    move_pen_to_x(-5);
    label("=");
  }
  a = 0;
  piece_spacing = 21;
  row_spacing = 20;
  first_row_x = (-piece_spacing * chosen_table) / 2;
  first_row_y = 160;
  row_label_x = (piece_spacing * chosen_table) / 2 + 25;
  row_label_y = 160;
  running_total = 0;
  counter_shape = plat::random(3);
  static const int kShapeColors[4] = {15, 14, 11, 12};
  counter_color = kShapeColors[plat::random(4)];
  while (exercise_code != 0 && a < 13) mult_ask_next_product();
  end_problem();
}

}  // namespace

void multable_startup() {
  set_font_left(3, 4, 5, 3, 5);
  run_exercise(times_table);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kWhite);
}

}  // namespace lesson
