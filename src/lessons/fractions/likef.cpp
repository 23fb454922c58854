// Like Fractions: adding and subtracting fractions with the same
// denominator, with magenta pies for what you have and green ones for what
// is given away, and subtracting mixed numbers where a whole may have to be
// borrowed and broken into pieces.  Step by Step asks for the size of the
// pieces, how many there are, whether there are enough, the borrowing, and
// leads on to the proper-fraction and reduction dialogs where the answer
// needs them; Final Answer Only asks for the reduced answer and counts it.
#include "lessons/fractions/likef.h"

#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/fractions/fraction_lesson.h"
#include "lessons/lessons.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/menu.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace {

const int top_row_y = 120;   // the top row
const int answer_row_y = -120;  // the answer row
int problem_pie_x = 120;         // the pies (75 with borrowing)
const int kWholesX = -200;  // the wholes
int borrow = 0;       // 1 once a whole was borrowed
long d = 2;           // the common denominator
long n1 = 1, n2 = 1;  // the numerators
long whole1 = 0, whole2 = 0;  // the wholes of the borrowing problem
long new_numerator1 = 1;      // the first numerator after borrowing
long answer_numerator = 0;       // the numerator of the answer

const int kHaveColor = kLightMagenta, kGivenColor = kLightGreen;

void create_like_sum() {
  do {
    d = plat::random(19) + 2;
    n1 = plat::random(static_cast<int>(d) - 1) + 1;
    reduce_to_lowest_terms(n1, d);
    n2 = plat::random(static_cast<int>(d) - 1) + 1;
  } while (greatest_common_factor(n2, d) != 1);
  whole1 = whole2 = 0;
}

// 1 <= N2 < N1 < D.  A first numerator that reduces to 1 leaves no room for
// a smaller second one: that draw is made again.
void create_like_difference() {
  for (;;) {
    d = plat::random(18) + 3;
    n1 = plat::random(static_cast<int>(d) - 2) + 2;
    reduce_to_lowest_terms(n1, d);
    if (n1 <= 1) continue;
    n2 = plat::random(static_cast<int>(n1) - 1) + 1;
    if (greatest_common_factor(n2, d) == 1) break;
  }
  whole1 = whole2 = 0;
}

void create_like_borrowing() {
  do {
    whole1 = plat::random(9) + 1;
    whole2 = plat::random(static_cast<int>(whole1));
    d = plat::random(19) + 2;
    n1 = plat::random(static_cast<int>(d));
    reduce_to_lowest_terms(n1, d);  // no change when N1 is 0
    n2 = plat::random(static_cast<int>(d) - 1) + 1;
  } while (greatest_common_factor(n2, d) != 1);
}

// The reduced answer w and n/d (a whole alone when n is 0).
Fraction reduced_answer(long w, long n, long d) {
  if (n == 0) return Fraction(w, 0, 1);
  reduce_to_lowest_terms(n, d);
  return Fraction(w, n, d);
}

std::string problem_text(const char* sign) {
  return fraction_to_text(Fraction(whole1, n1, d)) + sign + fraction_to_text(Fraction(whole2, n2, d));
}

void row_labels(int y, const char* second) {
  const int old = getcolor();
  setcolor(kHaveColor);
  set_font_left(3, 5, 8, 4, 8);
  label_at(-95, y, "What you");
  label_at(-95, y - 25, second);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(old);
}

void draw_like_problem(bool subtract, bool borrowing) {
  if (!borrowing || n1 > 0) fraction_at(-160, top_row_y, n1, d);
  pie_at(problem_pie_x, top_row_y, n1, d, kHaveColor);
  fraction_at(-160, 0, n2, d);
  pie_at(problem_pie_x, 0, n2, d, subtract ? kGivenColor : kHaveColor);
  if (subtract) {
    row_labels(top_row_y + 5, "start with");
    row_labels(5, "give away");
  }
  if (borrowing) {
    label_at(kWholesX, top_row_y - 7, whole1);
    if (whole2 != 0) label_at(kWholesX, -7, whole2);
    label_at(-280, -25, "-");
    line_at(-270, -60, 170, kWhite);
    line_at(0, -60, 275, kHaveColor);
  } else {
    label_at(-250, -25, subtract ? "-" : "+");
    line_at(d > 9 ? -248 : -240, -60, 140, kWhite);
    line_at(0, -60, 240, kHaveColor);
  }
}

// Final Answer Only: the prompt, the entry under the line, counted.
void likef_final_entry(const Fraction& f) {
  ask_final_answer(AnswerPrompt::kTypeReducedAnswer, [&f] { fraction_entry_at(d > 9 ? -178 : -170, -95, f); }, nullptr);
}

// Step by Step: the answer's bar, the denominator under it and an empty pie
// cut into that many pieces.
void ask_answer_denominator(const char* question, long numerator) {
  move_pen_to(-160, answer_row_y);
  draw_fraction_bar(numerator, d);
  dialog_window.print_line(question);
  ask_number_at("I.e., what is the denominator of the answer: ", -160, answer_row_y - 25, static_cast<double>(d));
  empty_pie_at(problem_pie_x, answer_row_y, d);
  wait_seconds(0.5f);
}

// The closing lines over the pies of what is left.
void show_whats_left(int x_full) {
  pie_at(x_full, answer_row_y, n2, d, kGivenColor);
  explain("You gave some away,");
  explain("and this shows what's left.");
  explain_pause();
}

void draw_answer_pies_without_borrow() {
  pie_at(problem_pie_x, answer_row_y, n1, d, kHaveColor);
  explain("This is what you started with.");
  explain_pause();
  show_whats_left(problem_pie_x);
}

void draw_answer_pies_after_borrow() {
  int x_full = problem_pie_x;
  if (n1 > 0) {
    pie_at(problem_pie_x, answer_row_y, n1, d, kHaveColor);
    x_full = problem_pie_x + 125;
  }
  whole_pie_at(x_full, answer_row_y, d);
  explain("This is what you started with.");
  explain_pause();
  show_whats_left(x_full);
}

void ask_to_reduce_answer() {
  if (answer_numerator > 0 && greatest_common_factor(answer_numerator, d) > 1) {
    move_pen_to(-160, answer_row_y);
    ask_for_reduced_fraction(answer_numerator, d);
  }
}

// ---- adding -----------------------------------------------------------------------

void draw_like_sum_pies(long sum) {
  if (sum <= d) {
    pie_at(problem_pie_x, answer_row_y, sum, d, kHaveColor);
  } else {
    whole_pie_at(problem_pie_x, answer_row_y, d);
    pie_at(problem_pie_x + 125, answer_row_y, sum - d, d, kHaveColor);
  }
}

void add_like_fractions() {
  begin_problem();
  problem_pie_x = 120;
  create_like_sum();
  record_problem(problem_text(" + "));
  draw_like_problem(false, false);
  const long sum = n1 + n2, remainder = sum % d;
  if (step_by_step_mode) {
    ask_answer_denominator("What size pieces are you adding?", sum);
    dialog_window.print_line("How many pieces of that size do you have?");
    ask_number_at("Type in the number: ", -160, answer_row_y + 10, static_cast<double>(sum));
    move_pen_to(-160, answer_row_y);
    if (sum >= d) ask_for_proper_fraction(sum, d);
    const int x = pen_picture_x(), y = pen_picture_y();
    if (exercise_code != 0) draw_like_sum_pies(sum);
    if (remainder != 0 && greatest_common_factor(remainder, d) > 1) {
      move_pen_to(x, y);
      ask_for_reduced_fraction(remainder, d);
    }
  } else {
    likef_final_entry(reduced_answer(sum / d, remainder, d));
    if (exercise_code != 0) draw_like_sum_pies(sum);
  }
  end_problem();
}

// ---- subtracting ------------------------------------------------------------------

// "How many pieces ... give" N2 " away" and the end of the question.
void ask_how_many_left(const char* start, const char* end, bool end_line) {
  dialog_window.type_text(start);
  dialog_window.type_text(" ");
  dialog_window.type_text(n2);
  if (end_line)
    dialog_window.print_line(end);
  else
    dialog_window.type_text(end);
}

void subtract_like_fractions() {
  begin_problem();
  problem_pie_x = 120;
  create_like_difference();
  record_problem(problem_text(" - "));
  draw_like_problem(true, false);
  answer_numerator = n1 - n2;
  if (step_by_step_mode) {
    ask_answer_denominator("What size pieces are you giving away?", answer_numerator);
    ask_how_many_left("How many pieces of that size will you have left after you give", " away?", true);
    ask_number_at("Type in the number: ", -160, answer_row_y + 10, static_cast<double>(answer_numerator));
    draw_answer_pies_without_borrow();
    ask_to_reduce_answer();
  } else {
    likef_final_entry(reduced_answer(0, answer_numerator, d));
    if (exercise_code != 0) draw_answer_pies_without_borrow();
  }
  end_problem();
}

// ---- subtracting with borrowing ---------------------------------------------------

void cross_out(int x, int y, int r) {
  const int old = getcolor();
  setcolor(kHaveColor);
  move_pen_to(x, y);
  draw_cross_mark(r);
  setcolor(old);
}

void draw_borrowed_whole_pie() { whole_pie_at(n1 > 0 ? problem_pie_x + 125 : problem_pie_x, top_row_y, d); }

void ask_like_borrowing() {
  borrow = 1;
  ask_unseen("What number do you want to borrow from to get more: ", 400, -150, static_cast<double>(whole1));
  cross_out(kWholesX - 12, top_row_y, 9);
  dialog_window.type_text("How many wholes does that leave intact: ");
  move_pen_to(-230, top_row_y - 7);
  setcolor(kGivenColor);
  judge_number(static_cast<double>(whole1 - 1));
  setcolor(kWhite);
  whole1 -= 1;
  dialog_window.print_line("What do you do with the whole that you borrowed?");
  move_pen_to(-160, top_row_y);
  draw_fraction_bar(n1 + d, d);
  ask_unseen("What size pieces do you break it into: ", 400, -150, static_cast<double>(d));
  if (n1 == 0) {
    move_pen_to(-160, top_row_y);
    move_pen_by(0, 25);
    label(d);
  }
  dialog_window.type_text("How many pieces of that size does that give you in total: ");
  if (n1 > 0) {
    move_pen_to(-160, top_row_y + 36);
    setcolor(kGivenColor);
  } else {
    move_pen_to(-160, top_row_y + 10);
  }
  judge_number(static_cast<double>(n1 + d));
  setcolor(kWhite);
  new_numerator1 = n1 + d;
  if (n1 > 0) cross_out(-172, top_row_y + 17, 10);
  draw_borrowed_whole_pie();
}

void subtract_like_borrowing_steps() {
  ask_answer_denominator("What size pieces are you giving away?", d + n1);
  ask_enough_pieces(n1 >= n2);
  borrow = 0;
  new_numerator1 = n1;
  if (n1 < n2) ask_like_borrowing();
  answer_numerator = new_numerator1 - n2;
  ask_how_many_left("How many pieces will you have left after you give", " away: ", false);
  move_pen_to(-160, answer_row_y + 10);
  judge_number(static_cast<double>(answer_numerator));
  if (borrow)
    draw_answer_pies_after_borrow();
  else
    draw_answer_pies_without_borrow();
  if (answer_numerator == 0) {
    cross_out(-172, -103, 10);
    cross_out(-172, -138, 10);
    wait_seconds(0.5f);
  }
  const long wholes = whole1 - whole2;
  ask_number_at("Now type in the number of wholes you have left after you give away the required amount: ", kWholesX,
                answer_row_y - 7, static_cast<double>(wholes));
  if (wholes == 0) {
    wait_seconds(0.5f);
    move_pen_to(kWholesX, answer_row_y - 7);
    erase_label("0");
  }
  ask_to_reduce_answer();
}

void subtract_like_borrowing_final_answer() {
  const bool borrowing = n1 < n2;
  if (borrowing) {
    whole1 -= 1;
    new_numerator1 = d + n1;
  } else {
    new_numerator1 = n1;
  }
  answer_numerator = new_numerator1 - n2;
  likef_final_entry(reduced_answer(whole1 - whole2, answer_numerator, d));
  if (exercise_code == 0) return;
  if (!borrowing) {
    draw_answer_pies_without_borrow();
    return;
  }
  cross_out(kWholesX - 12, top_row_y, 9);
  label_at(-230, top_row_y - 7, int_text(whole1), kGivenColor);
  const int old = getcolor();
  setcolor(kGivenColor);
  if (n1 == 0) {
    fraction_at(-160, top_row_y, d, d);
  } else {
    cross_out(-172, top_row_y + 17, 10);
    label_at(-160, top_row_y + 36, new_numerator1);
  }
  setcolor(old);
  draw_borrowed_whole_pie();
  draw_answer_pies_after_borrow();
}

void subtract_like_with_borrowing() {
  begin_problem();
  problem_pie_x = 75;
  create_like_borrowing();
  record_problem(problem_text(" - "));
  draw_like_problem(true, true);
  if (step_by_step_mode)
    subtract_like_borrowing_steps();
  else
    subtract_like_borrowing_final_answer();
  end_problem();
}

const SubMenuItem kItems[] = {
    {"Adding Like Fractions", 110, add_like_fractions, true, false},
    {"Subtracting Like Fractions", 160, subtract_like_fractions, true, false},
    {"Subtraction With Borrowing", 210, subtract_like_with_borrowing, true, false},
};

LikefProblem current_problem() { return {whole1, n1, whole2, n2, d}; }

}  // namespace

LikefProblem likef_add_generate() {
  create_like_sum();
  return current_problem();
}

LikefProblem likef_sub_generate() {
  create_like_difference();
  return current_problem();
}

LikefProblem likef_borrow_generate() {
  create_like_borrowing();
  return current_problem();
}

void likef_startup() { run_submenu_exercise("Like Fractions", kItems, 3); }

}  // namespace lesson
