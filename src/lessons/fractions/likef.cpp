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
long D = 2;           // the common denominator
long N1 = 1, N2 = 1;  // the numerators
long W1 = 0, W2 = 0;  // the wholes of the borrowing problem
long N1_NEW = 1;      // the first numerator after borrowing
long N_ANS = 0;       // the numerator of the answer

const int HAVE_COLOR = kLightMagenta, GIVEN_COLOR = kLightGreen;

void CREATE_LIKE_FRACTIONS() {
  do {
    D = plat::random(19) + 2;
    N1 = plat::random(static_cast<int>(D) - 1) + 1;
    REDUCE(N1, D);
    N2 = plat::random(static_cast<int>(D) - 1) + 1;
  } while (GET_GCF(N2, D) != 1);
  W1 = W2 = 0;
}

// 1 <= N2 < N1 < D.  A first numerator that reduces to 1 leaves no room for
// a smaller second one: that draw is made again.
void CREATE_LIKE_SUB_FRACTIONS() {
  for (;;) {
    D = plat::random(18) + 3;
    N1 = plat::random(static_cast<int>(D) - 2) + 2;
    REDUCE(N1, D);
    if (N1 <= 1) continue;
    N2 = plat::random(static_cast<int>(N1) - 1) + 1;
    if (GET_GCF(N2, D) == 1) break;
  }
  W1 = W2 = 0;
}

void CREATE_LIKE_BF() {
  do {
    W1 = plat::random(9) + 1;
    W2 = plat::random(static_cast<int>(W1));
    D = plat::random(19) + 2;
    N1 = plat::random(static_cast<int>(D));
    REDUCE(N1, D);  // no change when N1 is 0
    N2 = plat::random(static_cast<int>(D) - 1) + 1;
  } while (GET_GCF(N2, D) != 1);
}

// The reduced answer w and n/d (a whole alone when n is 0).
Fraction REDUCED(long w, long n, long d) {
  if (n == 0) return Fraction(w, 0, 1);
  REDUCE(n, d);
  return Fraction(w, n, d);
}

std::string PROBLEM_TEXT(const char* sign) {
  return F_TO_STRING(Fraction(W1, N1, D)) + sign + F_TO_STRING(Fraction(W2, N2, D));
}

void ROW_LABELS(int y, const char* second) {
  const int old = getcolor();
  setcolor(HAVE_COLOR);
  CH_FONT_L(3, 5, 8, 4, 8);
  LABEL_AT(-95, y, "What you");
  LABEL_AT(-95, y - 25, second);
  CH_FONT_R(3, 4, 5, 3, 5);
  setcolor(old);
}

void DRAW_LIKEF_PROBLEM(bool subtract, bool borrowing) {
  if (!borrowing || N1 > 0) FRACTION_AT(-160, YT, N1, D);
  PIE_AT(XG, YT, N1, D, HAVE_COLOR);
  FRACTION_AT(-160, 0, N2, D);
  PIE_AT(XG, 0, N2, D, subtract ? GIVEN_COLOR : HAVE_COLOR);
  if (subtract) {
    ROW_LABELS(YT + 5, "start with");
    ROW_LABELS(5, "give away");
  }
  if (borrowing) {
    LABEL_AT(XW, YT - 7, W1);
    if (W2 != 0) LABEL_AT(XW, -7, W2);
    LABEL_AT(-280, -25, "-");
    LINE_AT(-270, -60, 170, kWhite);
    LINE_AT(0, -60, 275, HAVE_COLOR);
  } else {
    LABEL_AT(-250, -25, subtract ? "-" : "+");
    LINE_AT(D > 9 ? -248 : -240, -60, 140, kWhite);
    LINE_AT(0, -60, 240, HAVE_COLOR);
  }
}

// Final Answer Only: the prompt, the entry under the line, counted.
void LIKEF_FINAL_ENTRY(const Fraction& f) {
  FINAL_ANSWER(AnswerPrompt::CW2_REDUCED, [&f] { FRACTION_ENTRY_AT(D > 9 ? -178 : -170, -95, f); }, nullptr);
}

// Step by Step: the answer's bar, the denominator under it and an empty pie
// cut into that many pieces.
void ASK_LIKEF_DENOMINATOR(const char* question, long numerator) {
  setpos(-160, YA);
  F_LINE(numerator, D);
  dialog_window.print_line(question);
  ASK_NUMBER_AT("I.e., what is the denominator of the answer: ", -160, YA - 25, static_cast<double>(D));
  EMPTY_PIE_AT(XG, YA, D);
  wait_seconds(0.5f);
}

// The closing lines over the pies of what is left.
void SHOW_WHATS_LEFT(int x_full) {
  PIE_AT(x_full, YA, N2, D, GIVEN_COLOR);
  EXPLAIN("You gave some away,");
  EXPLAIN("and this shows what's left.");
  EXPLAIN_PAUSE();
}

void LIKEF_ANS_WOB() {
  PIE_AT(XG, YA, N1, D, HAVE_COLOR);
  EXPLAIN("This is what you started with.");
  EXPLAIN_PAUSE();
  SHOW_WHATS_LEFT(XG);
}

void LIKEF_ANS_B() {
  int x_full = XG;
  if (N1 > 0) {
    PIE_AT(XG, YA, N1, D, HAVE_COLOR);
    x_full = XG + 125;
  }
  WHOLE_PIE_AT(x_full, YA, D);
  EXPLAIN("This is what you started with.");
  EXPLAIN_PAUSE();
  SHOW_WHATS_LEFT(x_full);
}

void ASK_TO_REDUCE_ANSWER() {
  if (N_ANS > 0 && GET_GCF(N_ANS, D) > 1) {
    setpos(-160, YA);
    ASK_FOR_REDUCED_FRACTION(N_ANS, D);
  }
}

// ---- adding -----------------------------------------------------------------------

void ADD_ANSWER_PIES(long sum) {
  if (sum <= D) {
    PIE_AT(XG, YA, sum, D, HAVE_COLOR);
  } else {
    WHOLE_PIE_AT(XG, YA, D);
    PIE_AT(XG + 125, YA, sum - D, D, HAVE_COLOR);
  }
}

void ADDLIKEF() {
  BEGIN_PROBLEM();
  XG = 120;
  CREATE_LIKE_FRACTIONS();
  PROBLEM_LINE(PROBLEM_TEXT(" + "));
  DRAW_LIKEF_PROBLEM(false, false);
  const long sum = N1 + N2, remainder = sum % D;
  if (step_by_step_mode) {
    ASK_LIKEF_DENOMINATOR("What size pieces are you adding?", sum);
    dialog_window.print_line("How many pieces of that size do you have?");
    ASK_NUMBER_AT("Type in the number: ", -160, YA + 10, static_cast<double>(sum));
    setpos(-160, YA);
    if (sum >= D) ASK_FOR_PROPER_FRACTION(sum, D);
    const int x = xcor(), y = ycor();
    if (exercise_code != 0) ADD_ANSWER_PIES(sum);
    if (remainder != 0 && GET_GCF(remainder, D) > 1) {
      setpos(x, y);
      ASK_FOR_REDUCED_FRACTION(remainder, D);
    }
  } else {
    LIKEF_FINAL_ENTRY(REDUCED(sum / D, remainder, D));
    if (exercise_code != 0) ADD_ANSWER_PIES(sum);
  }
  END_PROBLEM();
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
  BEGIN_PROBLEM();
  XG = 120;
  CREATE_LIKE_SUB_FRACTIONS();
  PROBLEM_LINE(PROBLEM_TEXT(" - "));
  DRAW_LIKEF_PROBLEM(true, false);
  N_ANS = N1 - N2;
  if (step_by_step_mode) {
    ASK_LIKEF_DENOMINATOR("What size pieces are you giving away?", N_ANS);
    ASK_HOW_MANY_LEFT("How many pieces of that size will you have left after you give", " away?", true);
    ASK_NUMBER_AT("Type in the number: ", -160, YA + 10, static_cast<double>(N_ANS));
    LIKEF_ANS_WOB();
    ASK_TO_REDUCE_ANSWER();
  } else {
    LIKEF_FINAL_ENTRY(REDUCED(0, N_ANS, D));
    if (exercise_code != 0) LIKEF_ANS_WOB();
  }
  END_PROBLEM();
}

// ---- subtracting with borrowing ---------------------------------------------------

void CROSS_OUT(int x, int y, int r) {
  const int old = getcolor();
  setcolor(HAVE_COLOR);
  setpos(x, y);
  X_OUT(r);
  setcolor(old);
}

void BORROWED_WHOLE_PIE() { WHOLE_PIE_AT(N1 > 0 ? XG + 125 : XG, YT, D); }

void LIKEF_BORROW() {
  BORROW = 1;
  ASK_UNSEEN("What number do you want to borrow from to get more: ", 400, -150, static_cast<double>(W1));
  CROSS_OUT(XW - 12, YT, 9);
  dialog_window.type_text("How many wholes does that leave intact: ");
  setpos(-230, YT - 7);
  setcolor(GIVEN_COLOR);
  GET_INPUT(static_cast<double>(W1 - 1));
  setcolor(kWhite);
  W1 -= 1;
  dialog_window.print_line("What do you do with the whole that you borrowed?");
  setpos(-160, YT);
  F_LINE(N1 + D, D);
  ASK_UNSEEN("What size pieces do you break it into: ", 400, -150, static_cast<double>(D));
  if (N1 == 0) {
    setpos(-160, YT);
    MOVEREL(0, 25);
    label(D);
  }
  dialog_window.type_text("How many pieces of that size does that give you in total: ");
  if (N1 > 0) {
    setpos(-160, YT + 36);
    setcolor(GIVEN_COLOR);
  } else {
    setpos(-160, YT + 10);
  }
  GET_INPUT(static_cast<double>(N1 + D));
  setcolor(kWhite);
  N1_NEW = N1 + D;
  if (N1 > 0) CROSS_OUT(-172, YT + 17, 10);
  BORROWED_WHOLE_PIE();
}

void SUBLIKEFB_STEPS() {
  ASK_LIKEF_DENOMINATOR("What size pieces are you giving away?", D + N1);
  ASK_ENOUGH_PIECES(N1 >= N2);
  BORROW = 0;
  N1_NEW = N1;
  if (N1 < N2) LIKEF_BORROW();
  N_ANS = N1_NEW - N2;
  ASK_HOW_MANY_LEFT("How many pieces will you have left after you give", " away: ", false);
  setpos(-160, YA + 10);
  GET_INPUT(static_cast<double>(N_ANS));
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
  ASK_NUMBER_AT("Now type in the number of wholes you have left after you give away the required amount: ", XW,
                YA - 7, static_cast<double>(wholes));
  if (wholes == 0) {
    wait_seconds(0.5f);
    setpos(XW, YA - 7);
    erlabel("0");
  }
  ASK_TO_REDUCE_ANSWER();
}

void SUBLIKEFB_FINAL() {
  const bool borrowing = N1 < N2;
  if (borrowing) {
    W1 -= 1;
    N1_NEW = D + N1;
  } else {
    N1_NEW = N1;
  }
  N_ANS = N1_NEW - N2;
  LIKEF_FINAL_ENTRY(REDUCED(W1 - W2, N_ANS, D));
  if (exercise_code == 0) return;
  if (!borrowing) {
    LIKEF_ANS_WOB();
    return;
  }
  CROSS_OUT(XW - 12, YT, 9);
  LABEL_AT(-230, YT - 7, INT_TEXT(W1), GIVEN_COLOR);
  const int old = getcolor();
  setcolor(GIVEN_COLOR);
  if (N1 == 0) {
    FRACTION_AT(-160, YT, D, D);
  } else {
    CROSS_OUT(-172, YT + 17, 10);
    LABEL_AT(-160, YT + 36, N1_NEW);
  }
  setcolor(old);
  BORROWED_WHOLE_PIE();
  LIKEF_ANS_B();
}

void SUBLIKEFB() {
  BEGIN_PROBLEM();
  XG = 75;
  CREATE_LIKE_BF();
  PROBLEM_LINE(PROBLEM_TEXT(" - "));
  DRAW_LIKEF_PROBLEM(true, true);
  if (step_by_step_mode)
    SUBLIKEFB_STEPS();
  else
    SUBLIKEFB_FINAL();
  END_PROBLEM();
}

const SubMenuItem ITEMS[] = {
    {"Adding Like Fractions", 110, ADDLIKEF, true, false},
    {"Subtracting Like Fractions", 160, SUBLIKEF, true, false},
    {"Subtraction With Borrowing", 210, SUBLIKEFB, true, false},
};

LIKEF_PROBLEM CURRENT() { return {W1, N1, W2, N2, D}; }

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

void LIKEF_STARTUP() { RUN_SUBMENU_EXERCISE("Like Fractions", ITEMS, 3); }

}  // namespace lesson
