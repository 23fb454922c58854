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

const int YT = 120;   // the top row
const int YA = -120;  // the answer row
int XG = 120;         // the pies (75 with borrowing)
const int XW = -200;  // the wholes
int BORROW = 0;       // 1 once a whole was borrowed
long d = 2;           // the common denominator
long N1 = 1, N2 = 1;  // the numerators
long W1 = 0, W2 = 0;  // the wholes of the borrowing problem
long N1_NEW = 1;      // the first numerator after borrowing
long N_ANS = 0;       // the numerator of the answer

const int HAVE_COLOR = kLightMagenta, GIVEN_COLOR = kLightGreen;

void CREATE_LIKE_FRACTIONS() {
  do {
    d = plat::random(19) + 2;
    N1 = plat::random(static_cast<int>(d) - 1) + 1;
    reduce_to_lowest_terms(N1, d);
    N2 = plat::random(static_cast<int>(d) - 1) + 1;
  } while (greatest_common_factor(N2, d) != 1);
  W1 = W2 = 0;
}

// 1 <= N2 < N1 < D.  A first numerator that reduces to 1 leaves no room for
// a smaller second one: that draw is made again.
void CREATE_LIKE_SUB_FRACTIONS() {
  for (;;) {
    d = plat::random(18) + 3;
    N1 = plat::random(static_cast<int>(d) - 2) + 2;
    reduce_to_lowest_terms(N1, d);
    if (N1 <= 1) continue;
    N2 = plat::random(static_cast<int>(N1) - 1) + 1;
    if (greatest_common_factor(N2, d) == 1) break;
  }
  W1 = W2 = 0;
}

void CREATE_LIKE_BF() {
  do {
    W1 = plat::random(9) + 1;
    W2 = plat::random(static_cast<int>(W1));
    d = plat::random(19) + 2;
    N1 = plat::random(static_cast<int>(d));
    reduce_to_lowest_terms(N1, d);  // no change when N1 is 0
    N2 = plat::random(static_cast<int>(d) - 1) + 1;
  } while (greatest_common_factor(N2, d) != 1);
}

// The reduced answer w and n/d (a whole alone when n is 0).
Fraction REDUCED(long w, long n, long d) {
  if (n == 0) return Fraction(w, 0, 1);
  reduce_to_lowest_terms(n, d);
  return Fraction(w, n, d);
}

std::string PROBLEM_TEXT(const char* sign) {
  return fraction_to_text(Fraction(W1, N1, d)) + sign + fraction_to_text(Fraction(W2, N2, d));
}

void ROW_LABELS(int y, const char* second) {
  const int old = getcolor();
  setcolor(HAVE_COLOR);
  set_font_left(3, 5, 8, 4, 8);
  label_at(-95, y, "What you");
  label_at(-95, y - 25, second);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(old);
}

void DRAW_LIKEF_PROBLEM(bool subtract, bool borrowing) {
  if (!borrowing || N1 > 0) FRACTION_AT(-160, YT, N1, d);
  PIE_AT(XG, YT, N1, d, HAVE_COLOR);
  FRACTION_AT(-160, 0, N2, d);
  PIE_AT(XG, 0, N2, d, subtract ? GIVEN_COLOR : HAVE_COLOR);
  if (subtract) {
    ROW_LABELS(YT + 5, "start with");
    ROW_LABELS(5, "give away");
  }
  if (borrowing) {
    label_at(XW, YT - 7, W1);
    if (W2 != 0) label_at(XW, -7, W2);
    label_at(-280, -25, "-");
    LINE_AT(-270, -60, 170, kWhite);
    LINE_AT(0, -60, 275, HAVE_COLOR);
  } else {
    label_at(-250, -25, subtract ? "-" : "+");
    LINE_AT(d > 9 ? -248 : -240, -60, 140, kWhite);
    LINE_AT(0, -60, 240, HAVE_COLOR);
  }
}

// Final Answer Only: the prompt, the entry under the line, counted.
void LIKEF_FINAL_ENTRY(const Fraction& f) {
  ask_final_answer(AnswerPrompt::kTypeReducedAnswer, [&f] { FRACTION_ENTRY_AT(d > 9 ? -178 : -170, -95, f); }, nullptr);
}

// Step by Step: the answer's bar, the denominator under it and an empty pie
// cut into that many pieces.
void ASK_LIKEF_DENOMINATOR(const char* question, long numerator) {
  move_pen_to(-160, YA);
  draw_fraction_bar(numerator, d);
  dialog_window.print_line(question);
  ask_number_at("I.e., what is the denominator of the answer: ", -160, YA - 25, static_cast<double>(d));
  EMPTY_PIE_AT(XG, YA, d);
  wait_seconds(0.5f);
}

// The closing lines over the pies of what is left.
void SHOW_WHATS_LEFT(int x_full) {
  PIE_AT(x_full, YA, N2, d, GIVEN_COLOR);
  EXPLAIN("You gave some away,");
  EXPLAIN("and this shows what's left.");
  EXPLAIN_PAUSE();
}

void LIKEF_ANS_WOB() {
  PIE_AT(XG, YA, N1, d, HAVE_COLOR);
  EXPLAIN("This is what you started with.");
  EXPLAIN_PAUSE();
  SHOW_WHATS_LEFT(XG);
}

void LIKEF_ANS_B() {
  int x_full = XG;
  if (N1 > 0) {
    PIE_AT(XG, YA, N1, d, HAVE_COLOR);
    x_full = XG + 125;
  }
  WHOLE_PIE_AT(x_full, YA, d);
  EXPLAIN("This is what you started with.");
  EXPLAIN_PAUSE();
  SHOW_WHATS_LEFT(x_full);
}

void ASK_TO_REDUCE_ANSWER() {
  if (N_ANS > 0 && greatest_common_factor(N_ANS, d) > 1) {
    move_pen_to(-160, YA);
    ask_for_reduced_fraction(N_ANS, d);
  }
}

// ---- adding -----------------------------------------------------------------------

void ADD_ANSWER_PIES(long sum) {
  if (sum <= d) {
    PIE_AT(XG, YA, sum, d, HAVE_COLOR);
  } else {
    WHOLE_PIE_AT(XG, YA, d);
    PIE_AT(XG + 125, YA, sum - d, d, HAVE_COLOR);
  }
}

void ADDLIKEF() {
  begin_problem();
  XG = 120;
  CREATE_LIKE_FRACTIONS();
  record_problem(PROBLEM_TEXT(" + "));
  DRAW_LIKEF_PROBLEM(false, false);
  const long sum = N1 + N2, remainder = sum % d;
  if (step_by_step_mode) {
    ASK_LIKEF_DENOMINATOR("What size pieces are you adding?", sum);
    dialog_window.print_line("How many pieces of that size do you have?");
    ask_number_at("Type in the number: ", -160, YA + 10, static_cast<double>(sum));
    move_pen_to(-160, YA);
    if (sum >= d) ask_for_proper_fraction(sum, d);
    const int x = pen_picture_x(), y = pen_picture_y();
    if (exercise_code != 0) ADD_ANSWER_PIES(sum);
    if (remainder != 0 && greatest_common_factor(remainder, d) > 1) {
      move_pen_to(x, y);
      ask_for_reduced_fraction(remainder, d);
    }
  } else {
    LIKEF_FINAL_ENTRY(REDUCED(sum / d, remainder, d));
    if (exercise_code != 0) ADD_ANSWER_PIES(sum);
  }
  end_problem();
}

// ---- subtracting ------------------------------------------------------------------

// "How many pieces ... give" N2 " away" and the end of the question.
void ASK_HOW_MANY_LEFT(const char* start, const char* end, bool end_line) {
  dialog_window.type_text(start);
  dialog_window.type_text(" ");
  dialog_window.type_text(N2);
  if (end_line)
    dialog_window.print_line(end);
  else
    dialog_window.type_text(end);
}

void SUBLIKEF() {
  begin_problem();
  XG = 120;
  CREATE_LIKE_SUB_FRACTIONS();
  record_problem(PROBLEM_TEXT(" - "));
  DRAW_LIKEF_PROBLEM(true, false);
  N_ANS = N1 - N2;
  if (step_by_step_mode) {
    ASK_LIKEF_DENOMINATOR("What size pieces are you giving away?", N_ANS);
    ASK_HOW_MANY_LEFT("How many pieces of that size will you have left after you give", " away?", true);
    ask_number_at("Type in the number: ", -160, YA + 10, static_cast<double>(N_ANS));
    LIKEF_ANS_WOB();
    ASK_TO_REDUCE_ANSWER();
  } else {
    LIKEF_FINAL_ENTRY(REDUCED(0, N_ANS, d));
    if (exercise_code != 0) LIKEF_ANS_WOB();
  }
  end_problem();
}

// ---- subtracting with borrowing ---------------------------------------------------

void CROSS_OUT(int x, int y, int r) {
  const int old = getcolor();
  setcolor(HAVE_COLOR);
  move_pen_to(x, y);
  draw_cross_mark(r);
  setcolor(old);
}

void BORROWED_WHOLE_PIE() { WHOLE_PIE_AT(N1 > 0 ? XG + 125 : XG, YT, d); }

void LIKEF_BORROW() {
  BORROW = 1;
  ask_unseen("What number do you want to borrow from to get more: ", 400, -150, static_cast<double>(W1));
  CROSS_OUT(XW - 12, YT, 9);
  dialog_window.type_text("How many wholes does that leave intact: ");
  move_pen_to(-230, YT - 7);
  setcolor(GIVEN_COLOR);
  judge_number(static_cast<double>(W1 - 1));
  setcolor(kWhite);
  W1 -= 1;
  dialog_window.print_line("What do you do with the whole that you borrowed?");
  move_pen_to(-160, YT);
  draw_fraction_bar(N1 + d, d);
  ask_unseen("What size pieces do you break it into: ", 400, -150, static_cast<double>(d));
  if (N1 == 0) {
    move_pen_to(-160, YT);
    move_pen_by(0, 25);
    label(d);
  }
  dialog_window.type_text("How many pieces of that size does that give you in total: ");
  if (N1 > 0) {
    move_pen_to(-160, YT + 36);
    setcolor(GIVEN_COLOR);
  } else {
    move_pen_to(-160, YT + 10);
  }
  judge_number(static_cast<double>(N1 + d));
  setcolor(kWhite);
  N1_NEW = N1 + d;
  if (N1 > 0) CROSS_OUT(-172, YT + 17, 10);
  BORROWED_WHOLE_PIE();
}

void SUBLIKEFB_STEPS() {
  ASK_LIKEF_DENOMINATOR("What size pieces are you giving away?", d + N1);
  ASK_ENOUGH_PIECES(N1 >= N2);
  BORROW = 0;
  N1_NEW = N1;
  if (N1 < N2) LIKEF_BORROW();
  N_ANS = N1_NEW - N2;
  ASK_HOW_MANY_LEFT("How many pieces will you have left after you give", " away: ", false);
  move_pen_to(-160, YA + 10);
  judge_number(static_cast<double>(N_ANS));
  if (BORROW)
    LIKEF_ANS_B();
  else
    LIKEF_ANS_WOB();
  if (N_ANS == 0) {
    CROSS_OUT(-172, -103, 10);
    CROSS_OUT(-172, -138, 10);
    wait_seconds(0.5f);
  }
  const long wholes = W1 - W2;
  ask_number_at("Now type in the number of wholes you have left after you give away the required amount: ", XW,
                YA - 7, static_cast<double>(wholes));
  if (wholes == 0) {
    wait_seconds(0.5f);
    move_pen_to(XW, YA - 7);
    erase_label("0");
  }
  ASK_TO_REDUCE_ANSWER();
}

void SUBLIKEFB_FINAL() {
  const bool borrowing = N1 < N2;
  if (borrowing) {
    W1 -= 1;
    N1_NEW = d + N1;
  } else {
    N1_NEW = N1;
  }
  N_ANS = N1_NEW - N2;
  LIKEF_FINAL_ENTRY(REDUCED(W1 - W2, N_ANS, d));
  if (exercise_code == 0) return;
  if (!borrowing) {
    LIKEF_ANS_WOB();
    return;
  }
  CROSS_OUT(XW - 12, YT, 9);
  label_at(-230, YT - 7, int_text(W1), GIVEN_COLOR);
  const int old = getcolor();
  setcolor(GIVEN_COLOR);
  if (N1 == 0) {
    FRACTION_AT(-160, YT, d, d);
  } else {
    CROSS_OUT(-172, YT + 17, 10);
    label_at(-160, YT + 36, N1_NEW);
  }
  setcolor(old);
  BORROWED_WHOLE_PIE();
  LIKEF_ANS_B();
}

void SUBLIKEFB() {
  begin_problem();
  XG = 75;
  CREATE_LIKE_BF();
  record_problem(PROBLEM_TEXT(" - "));
  DRAW_LIKEF_PROBLEM(true, true);
  if (step_by_step_mode)
    SUBLIKEFB_STEPS();
  else
    SUBLIKEFB_FINAL();
  end_problem();
}

const SubMenuItem ITEMS[] = {
    {"Adding Like Fractions", 110, ADDLIKEF, true, false},
    {"Subtracting Like Fractions", 160, SUBLIKEF, true, false},
    {"Subtraction With Borrowing", 210, SUBLIKEFB, true, false},
};

LIKEF_PROBLEM CURRENT() { return {W1, N1, W2, N2, d}; }

}  // namespace

LIKEF_PROBLEM LIKEF_ADD_GENERATE() {
  CREATE_LIKE_FRACTIONS();
  return CURRENT();
}

LIKEF_PROBLEM LIKEF_SUB_GENERATE() {
  CREATE_LIKE_SUB_FRACTIONS();
  return CURRENT();
}

LIKEF_PROBLEM LIKEF_BORROW_GENERATE() {
  CREATE_LIKE_BF();
  return CURRENT();
}

void LIKEF_STARTUP() { run_submenu_exercise("Like Fractions", ITEMS, 3); }

}  // namespace lesson
