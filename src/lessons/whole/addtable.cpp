// Addition tables: the ten sums T + 0 ... T + 9 of a chosen T, each pictured
// as a row of counters (T to the left, the other addend to the right), on two
// pages of five rows.
#include "lessons/whole/addtable.h"

#include <cmath>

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

// Counter shapes, drawn in the current colour from the current point (their
// lower-left corner); the point is left where it was.
void draw_sum_square() { paint_box(18, 18); }

void draw_sum_triangle() {
  draw_line_by(10, -17);
  draw_line_by(10, 17);
  draw_line_by(-20, 0);
  floodfill(getx() + 5, gety() - 2, getcolor());
}

void draw_sum_disc() {
  const int cx = getx() + 12, cy = gety() - 12;
  circle(cx, cy, 11);
  floodfill(cx, cy, getcolor());
}

void draw_sum_ring() {
  draw_sum_disc();
  const int cx = getx() + 12, cy = gety() - 12;
  const int color = getcolor();
  FillSettings fill;
  getfillsettings(&fill);
  setcolor(background_color);
  setfillstyle(kSolidFill, background_color);
  circle(cx, cy, 5);
  floodfill(cx, cy, background_color);
  setcolor(color);
  setfillstyle(fill.pattern, fill.color);
}

void draw_sum_octagon() {
  static const int kOctagonSteps[8][2] = {{-6, -6}, {0, -9}, {6, -6}, {9, 0}, {6, 6}, {0, 9}, {-6, 6}, {-9, 0}};
  for (const auto& s : kOctagonSteps) draw_line_by(s[0], s[1]);
  floodfill(getx() + 5, gety() - 2, getcolor());
}

void (*const kCounterShapes[5])() = {draw_sum_square, draw_sum_triangle, draw_sum_disc, draw_sum_ring, draw_sum_octagon};
// Horizontal nudge of each shape, so that the counters line up in columns.
const int kShapeNudge[5] = {1, 0, -2, -2, 5};

// One row of counters: tb marching leftward from x = -30, ct rightward from 20.
void draw_sum_row(int tb, int ct) {
  int color = plat::random(16);
  if (color == background_color) color = kYellow;
  setcolor(color);
  setfillstyle(kSolidFill, color);
  const int shape = plat::random(5);
  move_pen_to_x(-30);
  move_pen_by(kShapeNudge[shape], 0);
  for (int i = 0; i < tb; ++i) {
    kCounterShapes[shape]();
    move_pen_to_x(pen_picture_x() - 30);
  }
  move_pen_to_x(20);
  move_pen_by(kShapeNudge[shape], 0);
  for (int i = 0; i < ct; ++i) {
    kCounterShapes[shape]();
    move_pen_to_x(pen_picture_x() + 30);
  }
  setcolor(kWhite);
}

// "tb + ct =" under the row; the pen is left where the answer goes.
void show_sum_question(int tb, int ct) {
  move_pen_to_x(-25);
  label(tb);
  move_pen_to_x(0);
  label("+");
  move_pen_to_x(25);
  label(ct);
  move_pen_to_x(pen_picture_x() + 30);
  label("=");
  move_pen_to_x(pen_picture_x() + 35);
}

// Rows k = first .. first + 4 of the table, from the top of the picture.
void ask_page_of_sums(const AddtableProblem& p, int first) {
  move_pen_to(-30, 160);
  if (!step_by_step_mode) {
    small_prompt_window.display();
    write_answer_prompt();
  }
  for (int k = first; k < first + 5; ++k) {
    draw_sum_row(p.table, k);
    move_pen_to_y(pen_picture_y() - 25);
    show_sum_question(p.table, k);
    if (step_by_step_mode) dialog_window.type_text("Type in the sum: ");
    setcolor(kYellow);
    judge_number(p.table + k);
    setcolor(kWhite);
    if (exercise_code == 0) break;
    move_pen_to_y(pen_picture_y() - 40);
  }
  if (!step_by_step_mode) small_prompt_window.paint_over(kLightBlue);
}

// One whole table, then the new-problem question (or the score on leaving).
void addition_table() {
  begin_problem();
  const AddtableProblem problem = make_addtable_problem();
  if (exercise_code != 0) {
    record_problem(std::to_string(problem.table) + " + n");
    ask_page_of_sums(problem, 0);
    if (exercise_code != 0) wait_to_go_on();
    if (exercise_code != 0) {
      clear_picture();
      ask_page_of_sums(problem, 5);
    }
  }
  end_problem();
}

// The white dialog of the table question in Final Answer Only mode: three
// centred lines, then the pen set where the typed number is echoed.
void show_table_dialog(const std::string& l1, const char* l2, const char* l3) {
  hide_cursor();
  draw_text_window_frame(120, 65, 520, 225, 15);
  set_font_centered(1, 5, 10, 4, 10);
  setcolor(kBlack);
  outtextxy(320, 120, l1.c_str());
  outtextxy(320, 135, l2);
  outtextxy(320, 150, l3);
  moveto(320, 185);
  set_font_centered(3, 4, 5, 3, 5);
  setcolor(kRed);
  show_cursor();
}

// Reads the pupil's response on the white dialog (or in dialog_window).
std::string read_table_response() {
  plat::wait_answer("3", (!step_by_step_mode && mouse_mode) ? plat::AnswerVia::kKeypad : plat::AnswerVia::kKeys);
  background_color = kWhite;
  std::string resp = read_answer_text(13);
  background_color = kLightBlue;
  set_font_left(3, 4, 5, 3, 5);
  return resp;
}

}  // namespace

AddtableProblem make_addtable_problem() { return {choose_table(9)}; }

bool parse_table_number(const std::string& resp, int n, int* value) {
  const double v = std::trunc(answer_value(resp));
  if (!(v >= 0 && v <= n)) {
    // Kept for the caller only when it fits; out-of-range values are never used.
    *value = (v >= -32768 && v <= 32767) ? static_cast<int>(v) : 0;
    return false;
  }
  *value = static_cast<int>(v);
  return true;
}

int choose_table(int n) {
  save_font_settings();
  const int color = getcolor();
  const std::string strx = "Choose a number from 0 to " + int_text(n);
  choice_made = false;

  if (step_by_step_mode) {
    dialog_window.type_text("Type in a number from 0 to ");
    dialog_window.print_line(n);
    dialog_window.type_text("for the table you want to practice: ");
  } else {
    show_table_dialog(strx, "for the table you want to practice,", "then press ENTER.");
  }

  int value = 0;
  std::string resp = read_table_response();
  if (exercise_code != 0) {
    if (parse_table_number(resp, n, &value)) {
      choice_made = true;
    } else {
      if (step_by_step_mode) {
        clear_dialog();
        dialog_window.type_text("You need to type in a number from 0 to ");
        dialog_window.type_text(n);
        dialog_window.print_line(".");
        dialog_window.print_line("If you do not, a number will be chosen for you.");
        dialog_window.type_text("Type in a number: ");
      } else {
        show_table_dialog(strx + ".", "If you do not, one will be chosen for you.", "Try again.");
      }
      const int rejected = value;
      resp = read_table_response();
      if (exercise_code == 0)
        value = rejected;
      else if (parse_table_number(resp, n, &value))
        choice_made = true;
      else
        value = plat::random(n + 1);
    }
  }

  if (step_by_step_mode) clear_dialog();
  clear_picture();
  wait_seconds(0.5);
  setcolor(color);
  restore_font_settings();
  return value;
}

void addtable_startup() {
  set_font_left(3, 4, 5, 3, 5);
  run_exercise(addition_table);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kWhite);
}

}  // namespace lesson
