// Multiplying Fractions: taking part of something that is already a part.
// A square is cut one way by the second factor's denominator and the other
// way by the first's, and the product is the hatched overlap.  The sub-menu
// offers a scripted explanation (1/4 of 2/3), products of two proper
// fractions, and products of two mixed numbers: made improper, optionally
// cross-cancelled, multiplied, turned into a reduced mixed number and shown
// as rows of boxes.  Step by Step leads through every number; Final Answer
// Only asks for the reduced (mixed) product and then draws the working.
#include "lessons/fractions/multf.h"

#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/fractions/fraction_lesson.h"
#include "lessons/lessons.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/menu.h"
#include "services/pen.h"
#include "state/globals.h"
#include "toolkit/textwin.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace {

long W1 = 0, W2 = 0;
long N1 = 1, N2 = 1;
long D1 = 2, D2 = 2;
long N1I = 1, N2I = 1;
long N1_NEW = 1, N2_NEW = 1;
long D1_NEW = 2, D2_NEW = 2;
long N_ANS = 1, D_ANS = 4;

void EXERCISE_FONT() { set_font_right(3, 4, 5, 3, 5); }

void CREATE_SF() {
  CREATE_PROPER_FRACTION(N1, D1);
  CREATE_PROPER_FRACTION(N2, D2);
  W1 = W2 = 0;
  N1I = N1;
  N2I = N2;
}

void CREATE_MXF() {
  do {
    const int MIX1 = plat::random(10), MIX2 = plat::random(10);
    W1 = plat::random(10);
    if (W1 > 5) W1 = plat::random(5) + 1;
    W2 = plat::random(10);
    if (W1 == 0 && W2 == 0) W2 = plat::random(8) + 2;
    CREATE_FRACTION_PARTS(W1, MIX1, N1, D1, W2, MIX2, N2, D2);
    N1I = W1 * D1 + N1;
    N2I = W2 * D2 + N2;
  } while (N1I * N2I > 300);
}

std::string FACTOR_TEXT(long w, long n, long d) { return fraction_to_text(Fraction(w, n, d)); }

// n/d as a pupil writes an improper fraction; a whole number alone.
std::string IMPROPER_TEXT(long n, long d) { return d == 1 ? fraction_to_text(Fraction(n, 0, 1)) : fraction_to_text(Fraction(0, n, d)); }

void ASK_CHOICE_LINES(const char* const* lines, int n, int right) {
  ask_numbered_choice(lines, n, right, lines[right]);
}

// ---- the cross-cancelling dialog ------------------------------------------------------

int X0 = 0, Y0 = 0;  // where the dialog started: the places below are offsets from it

// The number at the offset (x, y) crossed out in colour 13.
void CROSS_OUT(int x, int y, long n) {
  setcolor(MARK_COLOR);
  move_pen_to(X0 + x - (n > 9 ? 18 : 12), Y0 + y);
  draw_cross_mark(10);
  setcolor(kWhite);
}

// The new number typed in `color` at the offset (x, y).
void ASK_NEW(const char* question, int x, int y, long n, int color) {
  setcolor(color);
  ask_number_at(question, X0 + x, Y0 + y, static_cast<double>(n));
  setcolor(kWhite);
}

void CANCEL_MARK(int y, long c) { CANCEL_MARK_AT(X0, Y0 + y, c); }

void CANCEL_1(long* n1, long* d2) {
  const long c = greatest_common_factor(*n1, *d2);
  CROSS_OUT(-180, 19, *n1);
  *n1 /= c;
  ASK_NEW("Type in the new numerator: ", -180, 39, *n1, kYellow);
  CROSS_OUT(-50, -16, *d2);
  *d2 /= c;
  ASK_NEW("Type in the new denominator: ", -50, -50, *d2, kYellow);
  CANCEL_MARK(15, c);
  CANCEL_MARK(-17, c);
  wait_seconds(0.5f);
}

void CANCEL_2(long* n2, long* d1) {
  const long c = greatest_common_factor(*n2, *d1);
  CROSS_OUT(-180, -16, *d1);
  *d1 /= c;
  ASK_NEW("Type in the new denominator: ", -180, -50, *d1, kLightGreen);
  CROSS_OUT(-50, 19, *n2);
  *n2 /= c;
  ASK_NEW("Type in the new numerator: ", -50, 39, *n2, kLightGreen);
  CANCEL_MARK(33, c);
  CANCEL_MARK(-35, c);
  wait_seconds(0.5f);
}

bool YES(const char* question) {
  dialog_window.print_line(question);
  dialog_window.type_text("Type \"Y\" or \"N\": ");
  return ask_yes_no(true, YesNoRule::kWholeWord);
}

bool CC_Q() { return YES("Do you want to cancel the other numbers?"); }

void CF_WRONG() {
  dialog_window.print_line("Sorry.");
  dialog_window.print_line("They do not have a common factor.");
  wait_to_go_on();
}

// Choice 1 (first numerator, second denominator) or 2 (the other pair):
// cancelled when the pair has a common factor, else "Sorry."; then the other
// pair is offered when it has one.
void CF_CHOSEN(int choice, long* n1, long* d1, long* n2, long* d2) {
  const long cf1 = greatest_common_factor(*n1, *d2), cf2 = greatest_common_factor(*n2, *d1);
  const bool first = choice == 1;
  if ((first ? cf1 : cf2) >= 2) {
    show_correct();
    if (first)
      CANCEL_1(n1, d2);
    else
      CANCEL_2(n2, d1);
  } else {
    CF_WRONG();
  }
  if ((first ? cf2 : cf1) >= 2 && CC_Q()) {
    if (first)
      CANCEL_2(n2, d1);
    else
      CANCEL_1(n1, d2);
  }
}

void CROSS_CANCEL(long* n1, long* d1, long* n2, long* d2) {
  dialog_window.print_line("Instead of waiting until the end to reduce an answer, you can reduce it");
  dialog_window.print_line("early if you find a common factor.");
  wait_to_go_on();
  dialog_window.print_line("Which do you want to cancel?");
  dialog_window.print_line("(1)  1st numerator and 2d denominator.");
  dialog_window.print_line("(2)  1st denominator and 2d numerator.");
  const long choice = read_choice_number(greatest_common_factor(*n1, *d2) >= 2 ? 1 : 2);
  if (choice == 1 || choice == 2) CF_CHOSEN(static_cast<int>(choice), n1, d1, n2, d2);
}

// ---- the explanation ---------------------------------------------------------------------

void SHOW_WAIT(float s) {
  if (step_by_step_mode) wait_seconds(s);
}

void XFHELP() {
  begin_problem();
  record_problem("1/4 x 2/3");
  setcolor(kWhite);
  EXERCISE_FONT();
  EXPLAIN("With multiplication of fractions,");
  EXPLAIN("YOU ARE STILL COUNTING ITEMS BY SIZE,");
  EXPLAIN("but for a special purpose.");
  EXPLAIN_PAUSE();
  EXPLAIN("Multiplication of fractions involves subdivisions - taking part of something that is already a part.");
  EXPLAIN("For example, say your family was given  2/3  of a piece of land.");
  EXPLAIN_PAUSE();
  move_pen_to(100, 0);
  draw_column_bar_fraction(140, 140, 2, 3, MARK_COLOR);
  label_at(135, -25, "2", MARK_COLOR);
  label_at(180, -50, "3");
  FRACTION_AT(-100, 70, 2, 3);
  EXPLAIN("The  3  shows how many pieces the land was divided into and the  2  shows how many of those pieces your family got.");
  EXPLAIN_PAUSE();
  EXPLAIN("Now let's suppose that your parents decide to give you, as  1  of their  4  children,  1/4  of this  2/3.");
  wait_to_go_on();
  if (exercise_code == 0) return;
  FRACTION_AT(-200, 70, 1, 4);
  label_at(-148, 63, "of", MARK_COLOR);
  FRACTION_AT(-200, -70, 1, 4);
  label_at(-152, -76, "x");
  FRACTION_AT(-100, -70, 2, 3);
  EXPLAIN("That means they must subdivide the land 4 ways and give you  1  out of  4  of what they have.");
  EXPLAIN_PAUSE();
  label_at(50, 63, "4");
  SHOW_WAIT(0.8f);
  move_pen_to(100, 0);
  cut_bar_into_layers(140, 140, 4);
  SHOW_WAIT(0.8f);
  label_at(75, 10, "1", MARK_COLOR);
  move_pen_to(100, 0);
  hatch_bar(35, 93);
  SHOW_WAIT(0.8f);
  if (step_by_step_mode) {
    EXPLAIN("When you multiply the numerators and the denominators across,");
    wait_to_go_on();
    label_at(-37, -77, "=");
    move_pen_to(8, -70);
    draw_fraction_bar(12, 12);
    move_pen_to(8, -95);
    blink_label("12", background_color);
    EXPLAIN("the  4 x 3 = 12  reflects the fact that the land was first divided  3  ways, then sub-divided again  4  ways.");
    EXPLAIN("The whole is now  12  equal size pieces.");
    wait_to_go_on();
    EXPLAIN("1 x 2 = 2  represents the  1  row of  2  each that is given to you.");
    wait_to_go_on();
    move_pen_to(8, -60);
    blink_label("2", background_color);
    EXPLAIN("You get  2  out of  12  pieces, which can also be reduced to  1/6.");
    wait_to_go_on();
    EXPLAIN("END OF COMMENTS");
  } else {
    label_at(-37, -77, "=");
    FRACTION_AT(8, -70, 2, 12);
  }
  wait_to_go_on();
}

// ---- simple fractions --------------------------------------------------------------------

// The horizontal cuts of the first denominator and the hatched overlap.
void MULTF_CUTS() {
  move_pen_to(100, 0);
  cut_bar_into_layers(140, 140, static_cast<int>(D1));
}

void MULTF_HATCH() {
  move_pen_to(100, 0);
  hatch_bar(static_cast<int>(N1 * 140 / D1), static_cast<int>(N2 * 140 / D2));
}

void MULTF() {
  begin_problem();
  CREATE_SF();
  N_ANS = N1 * N2;
  D_ANS = D1 * D2;
  record_problem(FACTOR_TEXT(0, N1, D1) + " x " + FACTOR_TEXT(0, N2, D2));
  setcolor(kWhite);
  EXERCISE_FONT();
  FRACTION_AT(-100, 70, N2, D2);
  move_pen_to(100, 0);
  draw_column_bar_fraction(140, 140, N2, D2, MARK_COLOR);
  FRACTION_AT(-200, 70, N1, D1);
  label_at(-152, 64, "x");
  label_at(-145, 84, "of", MARK_COLOR);
  label_at(D_ANS > 9 ? -47 : -40, 63, "=");
  if (step_by_step_mode) {
    move_pen_to(20, 70);
    draw_fraction_bar(N_ANS, D_ANS);
    ask_number_at("Type in the denominator of the answer: ", 20, 45, static_cast<double>(D_ANS));
    MULTF_CUTS();
    wait_seconds(0.5f);
    dialog_window.type_text("The whole has been cut ");
    dialog_window.type_text(D2);
    dialog_window.type_text(" ways, then ");
    dialog_window.type_text(D1);
    dialog_window.type_text(" ways, resulting in a whole of ");
    dialog_window.type_text(D_ANS);
    dialog_window.print_line(" pieces.");
    wait_to_go_on();
    ask_number_at("Type in the numerator of the answer: ", 20, 79, static_cast<double>(N_ANS));
    MULTF_HATCH();
    wait_seconds(0.5f);
    dialog_window.type_text("You get ");
    dialog_window.type_text(N1);
    dialog_window.type_text(" row(s) out of ");
    dialog_window.type_text(D1);
    dialog_window.print_line(".");
    dialog_window.type_text("With ");
    dialog_window.type_text(N2);
    dialog_window.type_text(" in a row, that means you get ");
    dialog_window.type_text(N_ANS);
    dialog_window.print_line(" piece(s) total.");
    wait_to_go_on();
    if (greatest_common_factor(N_ANS, D_ANS) > 1) {
      FRACTION_AT(20, -80, N_ANS, D_ANS);
      ask_for_reduced_fraction(N_ANS, D_ANS);
    }
  } else {
    const long g = greatest_common_factor(N_ANS, D_ANS);
    ask_final_answer(
        AnswerPrompt::kTypeReducedAnswer,
        [g] {
          move_pen_to(24, -70);
          set_font_centered(3, 4, 5, 3, 5);
          setcolor(kLightGreen);
          judge_fraction_exact(Fraction(0, N_ANS / g, D_ANS / g));
          setcolor(kWhite);
          EXERCISE_FONT();
        },
        [] {
          hide_cursor();
          MULTF_CUTS();
          MULTF_HATCH();
          setcolor(kLightGreen);
          FRACTION_AT(D_ANS > 9 ? 42 : 34, 70, N_ANS, D_ANS);
          setcolor(kWhite);
          show_cursor();
        });
  }
  end_problem();
}

// ---- mixed numbers -----------------------------------------------------------------------

int ROW_Y() {
  if (step_by_step_mode || W1 <= 2) return 110;
  return W1 == 3 ? 125 : (W1 == 4 ? 135 : 150);
}

void SHOW_FACTORS(int y) {
  if (W1 > 0) label_at(N1 == 0 ? -190 : -210, y - 7, W1);
  if (N1 > 0) FRACTION_AT(-180, y, N1, D1);
  label_at(-120, y - 6, "x");
  if (W2 > 0) label_at(N2 == 0 ? -60 : -80, y - 7, W2);
  if (N2 > 0) FRACTION_AT(-50, y, N2, D2);
  label_at(step_by_step_mode ? 0 : 10, y - 7, "=");
}

// A 40 x 40 box at the pen cut by both denominators.
void MULTF_CROSS_H() {
  cut_bar_into_columns(40, 40, static_cast<int>(D2));
  cut_bar_into_layers(40, 40, static_cast<int>(D1));
}

// The second factor once: W2 full boxes 50 apart, then its fraction part.
void MULTF_W_ROW(int x, int y) {
  for (long j = 0; j < W2; ++j) {
    move_pen_to(x + 50 * static_cast<int>(j), y);
    draw_filled_box(40, 40, MARK_COLOR);
    MULTF_CROSS_H();
  }
  if (N2 > 0) {
    move_pen_to(x + 50 * static_cast<int>(W2), y);
    setcolor(MARK_COLOR);
    paint_box(40, static_cast<int>(N2 * 40 / D2));
    setcolor(kWhite);
    draw_box(40, 40);
    MULTF_CROSS_H();
  }
}

// The first factor's fraction part of that row: the top N1 of D1 layers of
// every box coloured.
void MULTF_B_ROW(int x, int y) {
  const int h = static_cast<int>(N1 * 40 / D1), raise = 40 - h;
  auto column = [&](int cx, int w) {
    move_pen_to(cx, y + raise);
    setcolor(MARK_COLOR);
    paint_box(h, w);
    setcolor(kWhite);
    move_pen_to(cx, y);
    draw_box(40, 40);
    MULTF_CROSS_H();
  };
  for (long j = 0; j < W2; ++j) column(x + 50 * static_cast<int>(j), 40);
  if (N2 > 0) column(x + 50 * static_cast<int>(W2), static_cast<int>(N2 * 40 / D2));
}

void MULTF_ROWS(int x, int y) {
  hide_cursor();
  setcolor(kWhite);
  for (long i = 0; i < W1; ++i) MULTF_W_ROW(x, y - 50 * static_cast<int>(i));
  if (N1 > 0) MULTF_B_ROW(x, y - 50 * static_cast<int>(W1));
  show_cursor();
}

void ILL_MXF() {
  prompt_and_read_key("PRESS ANY KEY TO ILLUSTRATE THE ANSWER: ");
  clear_picture();
  wait_seconds(0.5f);
  MULTF_ROWS(-(static_cast<int>(W2) * 50 + 40) / 2, (static_cast<int>(W1) * 50 + 40) / 2 - 40);
  const Fraction product = Fraction(W1, N1, D1) * Fraction(W2, N2, D2);
  dialog_window.print_line("With " + FACTOR_TEXT(W2, N2, D2) + " in a row (" + IMPROPER_TEXT(N2I, D2) + ") and that row repeated " +
         FACTOR_TEXT(W1, N1, D1) + " times (" + IMPROPER_TEXT(N1I, D1) + "),");
  dialog_window.print_line("you have a total of " + fraction_to_text(Fraction(0, N1I * N2I, D1 * D2)) + "ths or " + fraction_to_text(product) +
         ".");
  wait_to_go_on();
}

void MULTMXF_STEPS() {
  static const char* const FIRST_STEP[] = {"What should be done first?", "(1)  Find a common denominator.",
                                           "(2)  Multiply denominators.", "(3)  Make the fractions improper."};
  ASK_CHOICE_LINES(FIRST_STEP, 4, 3);
  move_pen_to(-180, 0);
  draw_fraction_bar(N1_NEW, D1_NEW);
  move_pen_to(-50, 0);
  draw_fraction_bar(N2_NEW, D2_NEW);
  label_at(-120 + (N1_NEW < 10 ? 2 : 0) + (N2_NEW < 10 ? 2 : 0), -6, "x");
  label_at(0, -7, "=");
  wait_seconds(0.5f);
  ask_number_at("Type in the denominator of the first fraction: ", -180, -25, static_cast<double>(D1_NEW));
  ask_number_at("Type in the numerator: ", -180, 9, static_cast<double>(N1_NEW));
  ask_number_at("Type in the denominator of the second fraction: ", -50, -25, static_cast<double>(D2_NEW));
  ask_number_at("Type in the numerator: ", -50, 10, static_cast<double>(N2_NEW));
  if (greatest_common_factor(N1_NEW, D2) > 1 || greatest_common_factor(N2_NEW, D1) > 1) {
    move_pen_to(0, 0);
    ASK_TO_CROSS_CANCEL(&N1_NEW, &D1_NEW, &N2_NEW, &D2_NEW);
    wait_to_go_on();
  }
  N_ANS = N1_NEW * N2_NEW;
  D_ANS = D1_NEW * D2_NEW;
  ASK_FOR_PRODUCT(N_ANS, D_ANS, 65 + (N_ANS > 9 || D_ANS > 9 ? 3 : 0) + (N_ANS > 99 ? 18 : 0), 0);
  ILL_MXF();
}

void MULTMXF() {
  begin_problem();
  CREATE_MXF();
  D1_NEW = D1;
  D2_NEW = D2;
  N1_NEW = N1I;
  N2_NEW = N2I;
  N_ANS = N1_NEW * N2_NEW;
  D_ANS = D1_NEW * D2_NEW;
  record_problem(FACTOR_TEXT(W1, N1, D1) + " x " + FACTOR_TEXT(W2, N2, D2));
  setcolor(kWhite);
  EXERCISE_FONT();
  if (step_by_step_mode) {
    SHOW_FACTORS(ROW_Y());
    wait_seconds(0.5f);
    MULTMXF_STEPS();
  } else {
    const long rest = N_ANS % D_ANS, g = greatest_common_factor(rest, D_ANS);
    const Fraction answer(N_ANS / D_ANS, rest / g, D_ANS / g);
    ask_final_answer(
        AnswerPrompt::kTypeReducedAnswer,
        [&answer] {
          const int y = ROW_Y();
          SHOW_FACTORS(y);
          move_pen_to(95, y - 7);
          set_font_centered(3, 4, 5, 3, 5);
          setcolor(kLightGreen);
          judge_fraction_exact(answer);
          setcolor(kWhite);
          EXERCISE_FONT();
        },
        [] { MULTF_ROWS(-(static_cast<int>(W2) * 50 / 2 + 20), static_cast<int>(W1) * 50 / 2 - 50); });
  }
  end_problem();
}

MULTF_NUMBERS NUMBERS() { return {W1, N1, D1, N1I, W2, N2, D2, N2I}; }

const SubMenuItem ITEMS[] = {
    {"An Explanation of Multiplying Fractions", 110, XFHELP, true, true},
    {"Multiplying Simple Fractions", 160, MULTF, true, false},
    {"Multiplying Mixed Numbers", 210, MULTMXF, true, false},
};

}  // namespace

void CREATE_PROPER_FRACTION(long& n, long& d) {
  d = plat::random(8) + 2;
  n = plat::random(static_cast<int>(d) - 1) + 1;
  reduce_to_lowest_terms(n, d);
}

namespace {

// The fraction part of a mixed number: a whole part of 2 or more may stand
// alone (numerator 0) unless `mix` is below 6.
void CREATE_PART(long w, int mix, long& n, long& d) {
  d = plat::random(8) + 2;
  if (w < 2 || mix < 6)
    n = plat::random(static_cast<int>(d) - 1) + 1;
  else
    n = plat::random(static_cast<int>(d));
}

}  // namespace

void CREATE_FRACTION_PARTS(long w1, int mix1, long& n1, long& d1, long w2, int mix2, long& n2, long& d2) {
  CREATE_PART(w1, mix1, n1, d1);
  CREATE_PART(w2, mix2, n2, d2);
  if (n1 == 0 && n2 == 0) n2 = plat::random(static_cast<int>(d2) - 1) + 1;
  if (n1 == 0) d1 = 1;
  if (n2 == 0) d2 = 1;
  if (n1 != 0) reduce_to_lowest_terms(n1, d1);
  if (n2 != 0) reduce_to_lowest_terms(n2, d2);
}

void CANCEL_MARK_AT(int x, int y, long c) {
  set_font_right(3, 1, 2, 4, 10);
  setcolor(MARK_COLOR);
  move_pen_to(x, y);
  draw_small_division_sign();
  move_pen_right(c > 9 ? 16 : 10);
  label(c);
  EXERCISE_FONT();
  setcolor(kWhite);
}

void ASK_FOR_PRODUCT(long n, long d, int x, float settle_s) {
  move_pen_to(x, 0);
  draw_fraction_bar(n, d);
  wait_seconds(0.5f);
  ask_number_at("Type in the denominator of the answer: ", x, -25, static_cast<double>(d));
  ask_number_at("Type in the numerator of the answer: ", x, 10, static_cast<double>(n));
  if (greatest_common_factor(d, n) > 1 || n >= d) {
    FRACTION_AT(x, -110, n, d);
    if (settle_s > 0) wait_seconds(settle_s);
    if (n >= d) ask_for_proper_fraction(n, d);
    const long rest = n % d;
    if (rest > 0 && greatest_common_factor(rest, d) > 1) ask_for_reduced_fraction(rest, d);
  }
}

void ASK_TO_CROSS_CANCEL(long* N1, long* D1, long* N2, long* D2) {
  X0 = pen_picture_x();
  Y0 = pen_picture_y();
  if (YES("Do you want to do any cross-cancellation?")) CROSS_CANCEL(N1, D1, N2, D2);
  move_pen_to(X0, Y0);
}

MULTF_NUMBERS MULTF_SIMPLE_GENERATE() {
  CREATE_SF();
  return NUMBERS();
}

MULTF_NUMBERS MULTF_MIXED_GENERATE() {
  CREATE_MXF();
  return NUMBERS();
}

void MULTF_STARTUP() { run_submenu_exercise("Multiplying Fractions", ITEMS, 3); }

}  // namespace lesson
