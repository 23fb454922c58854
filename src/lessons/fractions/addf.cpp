// Addition of unlike fractions: two proper fractions (halves, fourths and
// eighths, or any denominators from 2 to 9) or three mixed numbers.  The
// pupil finds a common denominator, converts each numerator to it with the
// factor written beside the "=", adds the numerators, turns an improper sum
// into a mixed number and reduces it; pies show each fraction before and
// after the conversion and the sum.  Final Answer Only asks for the reduced
// mixed number and then draws the working.
#include "lessons/fractions/addf.h"

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/fractions/unlike_fractions.h"
#include "lessons/lessons.h"
#include "platform/console.h"
#include "platform/graphics.h"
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

int YT = 120, YM = 40, YB = 0, YA = -120, XF = -225, XA = -125;
long W1 = 0, W2 = 0, W3 = 0;
long N1 = 1, N2 = 1, N3 = 0;
long D1 = 2, D2 = 3, D3 = 1;
long CD = 6;
long N_ANS = 0, WF = 0, NP = 0;

const ConvertLayout TWO_ROWS = {-175, -125, 7, 160, 225, 50};
const ConvertLayout THREE_ROWS = {-185, -140, 4, 175, 250, 40};

void CREATE_2_ADDF(int code) {
  W1 = W2 = W3 = 0;
  N3 = 0;
  D3 = 1;
  do {
    // Quirk: Rejected draws are redrawn
    D1 = code == 2051 ? HALVES_4THS_8THS() : plat::random(8) + 2;
    N1 = plat::random(static_cast<int>(D1) - 1) + 1;
    D2 = code == 2051 ? HALVES_4THS_8THS() : plat::random(8) + 2;
    N2 = plat::random(static_cast<int>(D2) - 1) + 1;
    reduce_to_lowest_terms(N1, D1);
    reduce_to_lowest_terms(N2, D2);
  } while (D1 == D2);
}

void CREATE_3_ADDF() {
  do {
    D1 = plat::random(8) + 2;
    N1 = plat::random(static_cast<int>(D1) - 1) + 1;
    D2 = plat::random(8) + 2;
    N2 = plat::random(static_cast<int>(D2) - 1) + 1;
    D3 = plat::random(8) + 2;
    N3 = plat::random(static_cast<int>(D3) - 1) + 1;
    if (D1 == D2) D2 += 1;
    W1 = plat::random(9) + 1;
    W2 = plat::random(9) + 1;
    W3 = plat::random(9) + 1;
    reduce_to_lowest_terms(N1, D1);
    reduce_to_lowest_terms(N2, D2);
    reduce_to_lowest_terms(N3, D3);
  } while (LEAST_CD(D1, D2, D3) > 75);
}

void NOTE_PROBLEM(int terms) {
  const Fraction f[] = {Fraction(W1, N1, D1), Fraction(W2, N2, D2), Fraction(W3, N3, D3)};
  record_problem(TERMS_TEXT(f, terms, "+"));
}

// The reduction drawn on the answer pie at the pen: the CD cuts hidden on
// the coloured pieces and dotted, then the circle and the CD / g cuts in
// black.
void SHOW_PIE_REDUCTION(long g, int r) {
  setcolor(kLightMagenta);
  draw_pie_cuts(CD, r);
  setcolor(kWhite);
  draw_dotted_pie_cuts(CD, r);
  setcolor(kBlack);
  draw_pie_circle(r);
  draw_pie_cuts(CD / g, r);
  setcolor(kWhite);
}

// ---- two fractions -----------------------------------------------------------------

void DRAW_ADD2DF_SCREEN() {
  move_pen_to(XF, YT);
  write_fraction(N1, D1);
  move_pen_to(75, YT);
  draw_fraction_pie(N1, D1, 13, 50);
  move_pen_to(XF, 0);
  write_fraction(N2, D2);
  move_pen_to(75, 0);
  draw_fraction_pie(N2, D2, 13, 50);
  label_at(XF - 54, -6, "+");
  LINE_AT(XF - 45 - (LEAST_CD(D1, D2, 1) > 9 ? 2 : 0), -60, 170, kWhite);
  LINE_AT(0, -60, 300, kLightMagenta);
}

// The sum as pies: a whole beside the rest when the sum is improper.
void ADD2DF_ANSWER_PIES() {
  if (N_ANS > CD) {
    WHOLE_PIE(115, YA, 50, CD);
    move_pen_to(225, YA);
    draw_fraction_pie(N_ANS - CD, CD, 13, 50);
  } else {
    move_pen_to(225, YA);
    draw_fraction_pie(N_ANS, CD, 13, 50);
  }
}

void ADD2DF_STEPS() {
  CD = ASK_FOR_CD(D1, D2, 1);
  WRITE_CD_ROW(TWO_ROWS, YT, CD);
  WRITE_CD_ROW(TWO_ROWS, 0, CD);
  wait_seconds(0.5f);
  COMMON_SIZE_LINE(CD);
  CONVERT_ROW(TWO_ROWS, "top", YT, N1, D1, CD, kLightMagenta, true);
  CONVERT_ROW(TWO_ROWS, "bottom", 0, N2, D2, CD, kLightMagenta, false);

  N_ANS = (CD / D1) * N1 + (CD / D2) * N2;
  ANSWER_BAR(XA, YA, N_ANS, CD);
  EMPTY_PIE(225, YA, 50, CD);
  NEW_SIZE_LINES("You know the new size of the pieces,i.e.,the number it now takes to");
  dialog_window.print_line("Now type in the numerator of the answer,");
  ask_number_at("i.e., the total number of pieces: ", XA, YA + 10, static_cast<double>(N_ANS));

  move_pen_to(XA, YA);
  if (N_ANS >= CD) ask_for_proper_fraction(N_ANS, CD);
  const int x = getx(), y = gety();
  if (CD < PIE_CUT_LIMIT) {
    ADD2DF_ANSWER_PIES();
    wait_seconds(0.5f);
  }
  moveto(x, y);
  if (greatest_common_factor(N_ANS % CD, CD) > 1) ask_for_reduced_fraction(N_ANS % CD, CD);
}

void ADD2DF_FINAL_ANSWER() {
  CD = LEAST_CD(D1, D2, 1);
  N_ANS = (CD / D1) * N1 + (CD / D2) * N2;
  const long g = greatest_common_factor(N_ANS % CD, CD);
  FRACTION_FINAL_ANSWER(XA - 10, -95, CD, Fraction(N_ANS / CD, (N_ANS % CD) / g, CD / g), [g] {
    SHOW_CONVERTED_ROW(TWO_ROWS, YT, N1, D1, CD, kLightMagenta);
    SHOW_CONVERTED_ROW(TWO_ROWS, 0, N2, D2, CD, kLightMagenta);
    ADD2DF_ANSWER_PIES();
    if (g > 1) {
      move_pen_to(225, YA);
      SHOW_PIE_REDUCTION(g, 50);
    }
  });
}

void ADD2DF() {
  YT = 120, YA = -120, XF = -225, XA = -125;
  begin_problem();
  CREATE_2_ADDF(exercise_code);
  NOTE_PROBLEM(2);
  DRAW_ADD2DF_SCREEN();
  if (step_by_step_mode)
    ADD2DF_STEPS();
  else
    ADD2DF_FINAL_ANSWER();
  end_problem();
}

// ---- three mixed numbers ---------------------------------------------------------

void DRAW_ADDF_SCREEN() {
  const long w[] = {W1, W2, W3}, n[] = {N1, N2, N3}, d[] = {D1, D2, D3};
  const int y[] = {YT, YM, YB};
  for (int i = 0; i < 3; ++i) {
    label_at(XF - 30, y[i] - 7, w[i]);
    move_pen_to(XF, y[i]);
    write_fraction(n[i], d[i]);
    move_pen_to(80, y[i]);
    draw_fraction_pie(n[i], d[i], 13, 40);
  }
  label_at(XF - 60, YB - 6, "+");
  LINE_AT(XF - 60 - (D1 > 9 || D2 > 9 ? 8 : 0), -82, 170, kWhite);
  LINE_AT(0, -95, 300, kLightMagenta);
}

// Whole pies for the carried wholes, the rest as a pie beside them; in Final
// Answer Only the rest's reduction drawn on it.
void ILLUSTRATE_ADDF_ANSWER() {
  if (WF == 2) WHOLE_PIE(80, YA, 40, CD);
  if (WF >= 1) WHOLE_PIE(165, YA, 40, CD);
  if (NP > 0) {
    move_pen_to(250, YA);
    draw_fraction_pie(NP, CD, 13, 40);
    const long g = greatest_common_factor(NP, CD);
    if (!step_by_step_mode && g > 1) SHOW_PIE_REDUCTION(g, 40);
  }
}

void GET_ADDF_NUMERATORS() {
  static const char* const WHICH[] = {"first", "second", "third"};
  const long n[] = {N1, N2, N3}, d[] = {D1, D2, D3};
  const int y[] = {YT, YM, YB};
  for (int i = 0; i < 3; ++i) {
    const long f = CD / d[i];
    ask_number_at(std::string("Type in the numerator of the ") + WHICH[i] + " fraction: ", XA, y[i] + 10,
                  static_cast<double>(f * n[i]));
    ROW_FACTOR(THREE_ROWS, y[i], CD, f);
    if (CD < PIE_CUT_LIMIT)
      CONVERTED_PIE(THREE_ROWS, y[i], n[i], d[i], CD, kLightMagenta);
    else if (i == 0)
      PIE_SIZE_LINE();
  }
}

void ADD3MXF_STEPS() {
  CD = ASK_FOR_CD(D1, D2, D3);
  WRITE_CD_ROW(THREE_ROWS, YT, CD);
  WRITE_CD_ROW(THREE_ROWS, YM, CD);
  WRITE_CD_ROW(THREE_ROWS, YB, CD);
  COMMON_SIZE_LINE(CD);
  GET_ADDF_NUMERATORS();

  N_ANS = (CD / D1) * N1 + (CD / D2) * N2 + (CD / D3) * N3;
  ANSWER_BAR(XA, YA, N_ANS, CD);
  EMPTY_PIE(250, YA, 40, CD);
  NEW_SIZE_LINES("You know the new size of the pieces, i.e., the number it now takes to");
  ask_number_at("Now type in the numerator of the answer, i.e., the total number of colored pieces in the new size: ",
                XA, YA + 10, static_cast<double>(N_ANS));

  WF = 0;
  NP = N_ANS;
  move_pen_to(XA, YA);
  if (N_ANS >= CD) {
    ask_for_proper_fraction(N_ANS, CD);
    WF = N_ANS / CD;
    NP = N_ANS % CD;
  }
  const int x = getx(), y = gety();
  if (N_ANS >= CD) {
    // The improper fraction crossed out, both digits of a two-digit number.
    setcolor(kLightMagenta);
    X_OUT_AT(XA - 12, YA + 17);
    if (N_ANS > 9) X_OUT_AT(XA - 30, YA + 17);
    X_OUT_AT(XA - 12, YA - 18);
    if (CD > 9) X_OUT_AT(XA - 30, YA - 18);
    setcolor(kWhite);
  }
  if (CD < PIE_CUT_LIMIT) ILLUSTRATE_ADDF_ANSWER();
  moveto(x, y);
  if (NP > 0 && greatest_common_factor(NP, CD) > 1) ask_for_reduced_fraction(NP, CD);

  const long w_sum = W1 + W2 + W3;
  ask_number_at("How many wholes are there in the wholes column: ", XF - 30, YA - 7, static_cast<double>(w_sum));
  if (WF > 0) {
    dialog_window.print_line("How many wholes does that give you in total?");
    ask_number_at("Type in the number: ", XF + 15, YA - 7, static_cast<double>(WF + w_sum));
    setcolor(kLightMagenta);
    X_OUT_AT(XF - 42, YA);
    if (w_sum > 9) X_OUT_AT(XF - 60, YA);
    X_OUT_AT(-82, YA);
    setcolor(kWhite);
  }
}

void ADD3MXF_FINAL_ANSWER() {
  CD = LEAST_CD(D1, D2, D3);
  N_ANS = (CD / D1) * N1 + (CD / D2) * N2 + (CD / D3) * N3;
  WF = N_ANS / CD;
  NP = N_ANS % CD;
  const long g = greatest_common_factor(NP, CD);
  FRACTION_FINAL_ANSWER(XA - 10, -105, CD, Fraction(WF + W1 + W2 + W3, NP / g, CD / g), [] {
    SHOW_CONVERTED_ROW(THREE_ROWS, YT, N1, D1, CD, kLightMagenta);
    SHOW_CONVERTED_ROW(THREE_ROWS, YM, N2, D2, CD, kLightMagenta);
    SHOW_CONVERTED_ROW(THREE_ROWS, YB, N3, D3, CD, kLightMagenta);
    ILLUSTRATE_ADDF_ANSWER();
  });
}

void ADD3MXF() {
  YT = 130, YM = 40, YB = -50, YA = -140, XF = -225, XA = -140;
  begin_problem();
  CREATE_3_ADDF();
  NOTE_PROBLEM(3);
  DRAW_ADDF_SCREEN();
  if (step_by_step_mode)
    ADD3MXF_STEPS();
  else
    ADD3MXF_FINAL_ANSWER();
  end_problem();
}

}  // namespace

ADDF_NUMBERS ADDF_GENERATE(int code) {
  if (code == 2053)
    CREATE_3_ADDF();
  else
    CREATE_2_ADDF(code);
  return {W1, W2, W3, N1, N2, N3, D1, D2, D3};
}

void ADDF_STARTUP() {
  static const SubMenuItem ITEMS[] = {
      {"Adding halves, 4ths, 8ths", 110, ADD2DF, true, false},
      {"Adding Different Fractions", 160, ADD2DF, true, false},
      {"Adding Mixed Numbers", 210, ADD3MXF, true, false},
  };
  run_submenu_exercise("Adding Fractions", ITEMS, 3);
}

}  // namespace lesson
