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

constexpr int kPieceSpacing = 21;  // pixels between the counters of a row
constexpr int kRowSpacing = 20;    // pen units between rows
constexpr int kFirstRowY = 160;    // pen y of the first row, its label and running total
constexpr int kShapeColors[4] = {kWhite, kYellow, kLightCyan, kLightRed};

// Pen y of row a (1 .. 12), its label and the running total beside it.
int row_y(int a) { return kFirstRowY - kRowSpacing * (a - 1); }

void draw_times_row(const MultableProblem& p) {
  const int y = gety();
  if (p.counter_shape == 0) moveto(getx(), y - 1);
  draw_mult_counters(p.counter_shape, p.table, kPieceSpacing);
  moveto(getx(), y);
}

// The running total a x T beside row a.
void mult_show_running_total(const MultableProblem& p, int a) {
  wait_seconds(0.3f);
  setcolor(kYellow);
  move_pen_to(p.row_label_x + 70 + (p.table > 9 ? 18 : 0), row_y(a));
  set_font_right(3, 7, 10, 5, 10);
  label(a * p.table);
  set_font_left(3, 4, 5, 3, 5);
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

// The product a x T: row a of counters (none for a = 0), the question, then
// the running total.
void mult_ask_product(const MultableProblem& p, int a) {
  if (a > 0) {
    move_pen_to(p.first_row_x, row_y(a));
    setcolor(p.counter_color);
    setfillstyle(kSolidFill, p.counter_color);
    draw_times_row(p);
    wait_seconds(0.5);
    move_pen_to_x(p.row_label_x);
    setcolor(kLightMagenta);
    set_font_left(3, 7, 10, 5, 10);
    label(p.table);
    set_font_left(3, 4, 5, 3, 5);
    wait_seconds(0.5);
  }
  setcolor(kWhite);
  move_pen_to((p.table >= 10 ? -120 : -110) - (a > 9 ? 18 : 0), -110);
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
  judge_number(p.table * a);
  setcolor(kWhite);
  if (!step_by_step_mode && a == 0) {
    small_prompt_window.paint_over(kLightBlue);
    wait_seconds(0.5);
  }
  if (exercise_code == 0) return;
  if (a == 0)
    wait_to_go_on();
  else
    mult_show_running_total(p, a);
  mult_clear_question();
}

// One whole table, then the new-problem question (or the score on leaving).
void times_table() {
  begin_problem();
  const int table = choose_table(12);
  if (exercise_code != 0) {
    record_problem("n x " + std::to_string(table));
    // The fixed part of the question line: multiplier "x" T "=".
    move_pen_to(table > 9 ? -58 : -40, -110);
    label(table);
    move_pen_to_x(table >= 10 ? -85 : -75);
    label("x");
    move_pen_to_x(-5);
    label("=");
  }
  // The counters' shape and colour are picked even when the pupil left at the
  // table question, so that the random numbers after it stay as they are.
  const MultableProblem problem = make_multable_problem(table);
  for (int a = 0; exercise_code != 0 && a < 13; ++a) mult_ask_product(problem, a);
  end_problem();
}

}  // namespace

MultableProblem make_multable_problem(int table) {
  MultableProblem p{table, (-kPieceSpacing * table) / 2, (kPieceSpacing * table) / 2 + 25, 0, kWhite};
  p.counter_shape = plat::random(3);
  p.counter_color = kShapeColors[plat::random(4)];
  return p;
}

void multable_startup() {
  set_font_left(3, 4, 5, 3, 5);
  run_exercise(times_table);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kWhite);
}

}  // namespace lesson
