// Subtraction of unlike fractions: two proper fractions, the larger on top
// (halves, fourths and eighths, or any denominators from 2 to 9), or two
// mixed numbers whose fraction parts may need a borrowed whole.  The pupil
// finds a common denominator, converts both numerators, decides whether
// there are enough pieces to give away, borrows a whole if not, subtracts
// and reduces.  What there is stands in light magenta, what is given away in
// light green over it.  Final Answer Only asks for the reduced difference
// and then draws the working.
#include "lessons/fractions/subf.h"

#include <utility>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/fractions/unlike_fractions.h"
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

const int YT = 120, YA = -120, XF = -225, XA = -125;
int XG = 75;  // the problem's pies
long W1 = 0, W2 = 0, N1 = 1, N2 = 1, D1 = 2, D2 = 3;
long CD = 6, F1 = 3, F2 = 2, N1_NEW = 3, N2_NEW = 2, N_ANS = 1;

const int HAVE = 13, GIVE = 10;  // the colours of what you have and what you give away
const ConvertLayout kRowLayout = {-175, -125, 7, 160, 225, 50};

void CREATE_SUBF(int code) {
  W1 = W2 = 0;
  do {
    // Quirk: Rejected draws are redrawn
    D1 = code == 2061 ? HALVES_4THS_8THS() : plat::random(8) + 2;
    D2 = code == 2061 ? HALVES_4THS_8THS() : plat::random(8) + 2;
    N1 = plat::random(static_cast<int>(D1) - 1) + 1;
    N2 = plat::random(static_cast<int>(D2) - 1) + 1;
    if (static_cast<double>(N2) / D2 > static_cast<double>(N1) / D1) {
      std::swap(N1, N2);
      std::swap(D1, D2);
    }
    reduce_to_lowest_terms(N1, D1);
    reduce_to_lowest_terms(N2, D2);
  } while (D1 == D2);
}

void CREATE_SUBF_WB() {
  do {
    D1 = plat::random(8) + 2;
    N1 = plat::random(static_cast<int>(D1) - 1) + 1;
    D2 = plat::random(8) + 2;
    N2 = plat::random(static_cast<int>(D2) - 1) + 1;
    W1 = plat::random(9) + 1;
    W2 = plat::random(static_cast<int>(W1));
    reduce_to_lowest_terms(N1, D1);
    reduce_to_lowest_terms(N2, D2);
  } while (D1 == D2);
}

// The converted numerators for the common denominator CD.
void CONVERT() {
  F1 = CD / D1;
  F2 = CD / D2;
  N1_NEW = F1 * N1;
  N2_NEW = F2 * N2;
}

void NOTE_PROBLEM() {
  const Fraction f[] = {Fraction(W1, N1, D1), Fraction(W2, N2, D2)};
  record_problem(TERMS_TEXT(f, 2, "-"));
}

// The two rows of the problem: the fractions (with their wholes), their
// pies, the minus sign and the lines under them.
void DRAW_SUBF_SCREEN(bool mixed) {
  const long lcd = LEAST_CD(D1, D2, 1);
  if (mixed) {
    label_at(XF - 30, YT - 7, W1);
    if (W2 != 0) label_at(XF - 30, -7, W2);
  }
  move_pen_to(XF, YT);
  write_fraction(N1, D1);
  move_pen_to(XG, YT);
  draw_fraction_pie(N1, D1, HAVE, 50);
  move_pen_to(XF, 0);
  write_fraction(N2, D2);
  move_pen_to(XG, 0);
  draw_fraction_pie(N2, D2, GIVE, 50);
  label_at(mixed ? XF - 60 : XF - 54, -6, "-");
  if (mixed)
    LINE_AT(XF - 60 - (lcd > 9 ? 2 : 0), -60, 185, kWhite);
  else
    LINE_AT(XF - 45 - (lcd > 9 ? 2 : 0), -60, 170, kWhite);
  LINE_AT(0, -60, 300, kLightMagenta);
}

// "what you have" beside the top pie, "what you give away" beside the bottom one.
void DRAW_HAVE_GIVE_WORDS() {
  static const char* const HAVE_WORDS[] = {"what", "you", "have"};
  static const char* const GIVE_WORDS[] = {"what", "you", "give", "away"};
  setcolor(HAVE);
  set_font_left(3, 5, 8, 4, 8);
  for (int i = 0; i < 3; ++i) label_at(-70, 130 - 25 * i, HAVE_WORDS[i]);
  for (int i = 0; i < 4; ++i) label_at(-70, 25 - 25 * i, GIVE_WORDS[i]);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kWhite);
}

// The common denominator asked, written on both rows, and announced.
void GET_SUBF_CD() {
  CD = ASK_FOR_CD(D1, D2, 1);
  CONVERT();
  WRITE_CD_ROW(kRowLayout, YT, CD);
  WRITE_CD_ROW(kRowLayout, 0, CD);
  wait_seconds(0.5f);
  COMMON_SIZE_LINE(CD);
}

// What there was, then what is given away drawn over it.
void WATCH_GIVING(void (*have)(), int give_x) {
  have();
  dialog_window.print_line("This is what you started with.");
  wait_to_go_on();
  PIE_AT(give_x, YA, N2_NEW, CD, GIVE);
  dialog_window.print_line("You gave some away,");
  dialog_window.print_line("and this shows what's left.");
  wait_to_go_on();
}

// ---- two fractions -----------------------------------------------------------------

void SUB2DF_HAVE() { PIE_AT(225, YA, N1_NEW, CD, HAVE); }

void SUB2DF_STEPS() {
  GET_SUBF_CD();
  CONVERT_ROW(kRowLayout, "top", YT, N1, D1, CD, HAVE, true);
  CONVERT_ROW(kRowLayout, "bottom", 0, N2, D2, CD, GIVE, false);
  N_ANS = N1_NEW - N2_NEW;
  ANSWER_BAR(XA, YA, N_ANS, CD);
  EMPTY_PIE(225, YA, 50, CD);
  NEW_SIZE_LINES("You know the new size of the pieces,i.e.,the number it now takes to");
  dialog_window.print_line("Now type in the numerator of the answer,");
  ask_number_at("i.e., what's left after you give " + int_text(N2_NEW) + " away: ", XA, YA + 10,
                static_cast<double>(N_ANS));
  if (CD < PIE_CUT_LIMIT) WATCH_GIVING(SUB2DF_HAVE, 225);
  if (greatest_common_factor(N_ANS, CD) > 1) {
    move_pen_to(XA, YA);
    ask_for_reduced_fraction(N_ANS, CD);
  }
}

void SUB2DF_FINAL_ANSWER() {
  CD = LEAST_CD(D1, D2, 1);
  CONVERT();
  N_ANS = N1_NEW - N2_NEW;
  const long g = greatest_common_factor(N_ANS, CD);
  FRACTION_FINAL_ANSWER(XA - 10, -95, CD, Fraction(0, N_ANS / g, CD / g), [] {
    SHOW_CONVERTED_ROW(kRowLayout, YT, N1, D1, CD, HAVE);
    SHOW_CONVERTED_ROW(kRowLayout, 0, N2, D2, CD, GIVE);
    SUB2DF_HAVE();
    PIE_AT(225, YA, N2_NEW, CD, GIVE);
  });
}

void SUB2DF() {
  XG = 75;
  begin_problem();
  CREATE_SUBF(exercise_code);
  NOTE_PROBLEM();
  DRAW_HAVE_GIVE_WORDS();
  DRAW_SUBF_SCREEN(false);
  if (step_by_step_mode)
    SUB2DF_STEPS();
  else
    SUB2DF_FINAL_ANSWER();
  end_problem();
}

// ---- mixed numbers with borrowing ------------------------------------------------------

// The dotted cuts of the common size over a problem pie whose pieces are broken.
void CUT_PROBLEM_PIE(int y, long f) {
  if (f <= 1 || CD >= PIE_CUT_LIMIT) return;
  move_pen_to(XG, y);
  draw_dotted_pie_cuts(CD, 50);
}

// The converted numerator of a row asked, its factor and the cuts.
void GET_SUBF_NUMERATOR(const char* which, int y, long n_new, long f) {
  ask_number_at(std::string("Type in the numerator of the ") + which + " fraction: ", XA, y + 10,
                static_cast<double>(n_new));
  ROW_FACTOR(kRowLayout, y, CD, f);
  CUT_PROBLEM_PIE(y, f);
}

// The marks of a borrow: the top whole and the old numerator crossed out,
// the lowered whole and the numerator grown by CD in light green.  `old_n`
// is the numerator before the borrow.
void CROSS_TOP_WHOLE() {
  setcolor(kLightMagenta);
  X_OUT_AT(XF - 42, 120);
  setcolor(kWhite);
}

void CROSS_OLD_NUMERATOR(long old_n) {
  setcolor(kLightMagenta);
  X_OUT_AT(XA - 12, 137);
  if (old_n > 9) X_OUT_AT(XA - 30, 137);
  setcolor(kWhite);
}

void BORROWED_WHOLE_PIE() {
  if (CD < PIE_CUT_LIMIT) WHOLE_PIE(235, 120, 50, CD);
}

// Reads the answer to a borrowing question in light green at (x, y).
void ASK_GREEN(const std::string& question, int x, int y, double n) {
  setcolor(GIVE);
  ask_number_at(question, x, y, n);
  setcolor(kWhite);
}

void GET_SUBF_BORROW() {
  ask_unseen("What number do you want to borrow from to get more: ", 400, -150, static_cast<double>(W1));
  CROSS_TOP_WHOLE();
  ASK_GREEN("How many wholes does that leave intact: ", XF - 60, 113, static_cast<double>(W1 - 1));
  W1 -= 1;
  dialog_window.print_line("What do you do with the whole that you borrowed?");
  ask_unseen("What size pieces do you break it into: ", 400, -150, static_cast<double>(CD));
  const long old_n = N1_NEW;
  N1_NEW += CD;
  ASK_GREEN("How many pieces of that size does that give you in total: ", XA, 156, static_cast<double>(N1_NEW));
  CROSS_OLD_NUMERATOR(old_n);
  BORROWED_WHOLE_PIE();
}

// What there was in the answer row: after a borrow the whole at 235 beside
// the pieces there were; without one the pieces alone.
void SUB2DFB_HAVE() {
  if (N1_NEW <= CD) {
    PIE_AT(120, YA, N1_NEW, CD, HAVE);
  } else {
    WHOLE_PIE(235, YA, 50, CD);
    PIE_AT(120, YA, N1_NEW - CD, CD, HAVE);
  }
}

int SUB2DFB_GIVE_X() { return N1_NEW > CD ? 235 : 120; }

void SHOW_SUBF_ANSWER() { WATCH_GIVING(SUB2DFB_HAVE, SUB2DFB_GIVE_X()); }

void SUB2DFB_STEPS() {
  GET_SUBF_CD();
  GET_SUBF_NUMERATOR("top", YT, N1_NEW, F1);
  if (CD >= PIE_CUT_LIMIT) PIE_SIZE_LINE();
  GET_SUBF_NUMERATOR("bottom", 0, N2_NEW, F2);

  move_pen_to(XA, YA);
  draw_fraction_bar(1, CD);
  wait_seconds(0.5f);
  dialog_window.print_line("What size pieces are you now subtracting?");
  ask_number_at("I.e., what is the denominator of the answer: ", XA, YA - 25, static_cast<double>(CD));
  EMPTY_PIE(120, YA, 50, CD);

  const bool enough = N1_NEW >= N2_NEW;
  ASK_ENOUGH_PIECES(enough);
  if (!enough) GET_SUBF_BORROW();

  N_ANS = N1_NEW - N2_NEW;
  ask_number_at("How many pieces will you have left after you give " + int_text(N2_NEW) + " away: ", XA, YA + 10,
                static_cast<double>(N_ANS));
  if (CD < PIE_CUT_LIMIT) SHOW_SUBF_ANSWER();

  dialog_window.print_line("How many wholes will you have left after");
  ask_number_at("you give away the required amount: ", XF - 30, -127, static_cast<double>(W1 - W2));
  if (W1 == W2) {
    wait_seconds(0.5f);
    move_pen_to(XF - 30, -127);
    erase_label("0");
  }
  if (N_ANS > 0 && greatest_common_factor(N_ANS, CD) > 1) {
    move_pen_to(XA, YA);
    ask_for_reduced_fraction(N_ANS, CD);
  }
}

void SUB2DFB_FINAL_ANSWER() {
  CD = LEAST_CD(D1, D2, 1);
  CONVERT();
  const bool borrow = N1_NEW < N2_NEW;
  const long old_n = N1_NEW;
  if (borrow) {
    W1 -= 1;
    N1_NEW += CD;
  }
  N_ANS = N1_NEW - N2_NEW;
  const long g = greatest_common_factor(N_ANS, CD);
  FRACTION_FINAL_ANSWER(XA - 10, -95, CD, Fraction(W1 - W2, N_ANS / g, CD / g), [borrow, old_n] {
    SHOW_CONVERTED_FRACTION(kRowLayout, YT, N1, D1, CD);
    SHOW_CONVERTED_FRACTION(kRowLayout, 0, N2, D2, CD);
    if (borrow) {
      CROSS_TOP_WHOLE();
      CROSS_OLD_NUMERATOR(old_n);
      setcolor(GIVE);
      label_at(XF - 60, 113, W1);
      label_at(XA, 156, N1_NEW);
      setcolor(kWhite);
    }
    CUT_PROBLEM_PIE(YT, F1);
    CUT_PROBLEM_PIE(0, F2);
    if (borrow) BORROWED_WHOLE_PIE();
    SUB2DFB_HAVE();
    PIE_AT(SUB2DFB_GIVE_X(), YA, N2_NEW, CD, GIVE);
  });
}

void SUB2DFB() {
  XG = 120;
  begin_problem();
  CREATE_SUBF_WB();
  NOTE_PROBLEM();
  DRAW_SUBF_SCREEN(true);
  if (step_by_step_mode)
    SUB2DFB_STEPS();
  else
    SUB2DFB_FINAL_ANSWER();
  end_problem();
}

}  // namespace

SUBF_NUMBERS SUBF_GENERATE(int code) {
  if (code == 2063)
    CREATE_SUBF_WB();
  else
    CREATE_SUBF(code);
  return {W1, W2, N1, N2, D1, D2};
}

void SUBF_STARTUP() {
  static const SubMenuItem ITEMS[] = {
      {"Subtracting halves, 4ths, 8ths", 110, SUB2DF, true, false},
      {"Subtracting Different Fractions", 160, SUB2DF, true, false},
      {"Subtraction with Borrowing", 210, SUB2DFB, true, false},
  };
  run_submenu_exercise("Subtracting Fractions", ITEMS, 3);
}

}  // namespace lesson
