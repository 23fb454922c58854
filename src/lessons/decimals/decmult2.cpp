// Multiplying Larger Decimals: two decimals with a whole part 0-9 and one or
// two places, multiplied by their digits as whole numbers in a column
// multiplication of up to three rows and their sum; the decimal places of
// the factors then set the point.  At the top the factors stand as mixed
// numbers that are turned into improper fractions, whose numerators and
// denominators multiply to the same product.  Tenths by tenths is
// illustrated at the end by rows of whole squares and tenth strips.  Step
// by Step asks every digit and carry and the number of places; Final Answer
// Only asks the product and then draws the rows and the product fraction.
#include "lessons/decimals/decmult2.h"

#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/decimals/column_mult.h"
#include "lessons/lessons.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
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

long T1 = 1, T2 = 1, H1 = 0, H2 = 0;
long DENOM1 = 10, DENOM2 = 10, NUM1 = 1, NUM2 = 1;
long DEC1_A = 1, DEC1_B = 0, DEC1_C = 0, DEC2_A = 1, DEC2_B = 0, DEC2_C = 0;
long W1 = 0, W2 = 0, N1 = 1, N2 = 1;
long NF = 1, DF = 100;
bool ILLUS = false;
int XR = 20, Y1 = 0, XF1 = 20, YF = 100, XF2 = 0, XFR = 0, XW1 = 0, XW2 = 0;
double ANS = 0;

const int SQUARE_W = 40, SQUARE_H = 42, SQUARE_STEP = 50;

// The top or bottom factor: its digits, its whole as the next digit to the
// left, and the number without its point.
void SET_FACTOR(const MultFactor& f, long w, long& T, long& H, long& NUM, long& DENOM, long& A, long& B, long& C,
                long& whole_out, long& N) {
  T = f.T, H = f.H, NUM = f.NUM, DENOM = f.DENOM, A = f.A, B = f.B, C = 0, whole_out = w;
  if (DENOM == 10)
    B = w;
  else
    C = w;
  N = w * DENOM + NUM;
}

void CREATE_DECMULT2_DECIMALS() {
  do {
    const MultFactor top = MAKE_MULT_FACTOR();
    const long w1 = plat::random(10);
    const MultFactor bottom = MAKE_MULT_FACTOR();
    long w2 = plat::random(10);
    ILLUS = false;
    if (top.DENOM == 10 && bottom.DENOM == 10) {
      w2 = plat::random(5) + 1;
      ILLUS = true;
    }
    SET_FACTOR(top, w1, T1, H1, NUM1, DENOM1, DEC1_A, DEC1_B, DEC1_C, W1, N1);
    SET_FACTOR(bottom, w2, T2, H2, NUM2, DENOM2, DEC2_A, DEC2_B, DEC2_C, W2, N2);
  } while (N2 > N1);
}

int PLACES(long denom) { return denom == 100 ? 2 : 1; }

// The row of the product: the first row alone, or under two or three rows.
int ANSWER_ROW() { return N2 > 99 ? Y1 - 160 : (N2 > 9 ? Y1 - 130 : Y1 - 65); }

// A mixed number at the top with its fraction ending at (x, YF); returns the
// x of its whole.
int WRITE_MIXED(int x, long w, long num, long denom) {
  move_pen_to(x, YF);
  write_fraction(num, denom);
  const int xw = x - (18 * DIGIT_COUNT(denom) + 9);
  if (w > 0) label_at(xw, YF - 7, w);
  return xw;
}

void DRAW_DECMULT2_PROBLEM() {
  hide_cursor();
  XW1 = WRITE_MIXED(XF1, W1, NUM1, DENOM1);
  move_pen_to(XR, Y1);
  WRITE_MULT_DEC(W1, T1, H1);
  set_font_left(3, 4, 5, 3, 5);
  label_at(XR + 50, Y1, "per row", kLightMagenta);
  set_font_right(3, 4, 5, 3, 5);
  XF2 = XW1 - 120;
  XW2 = WRITE_MIXED(XF2, W2, NUM2, DENOM2);
  label_at(XF2 + 60 + (W1 == 0 ? 15 : 0), YF - 7, "x");
  label_at(XF1 + 40, YF - 7, "=");
  move_pen_to(XR, Y1 - 30);
  WRITE_MULT_DEC(W2, T2, H2);
  set_font_left(3, 4, 5, 3, 5);
  label_at(XR + 50, Y1 - 30, "rows", kLightMagenta);
  set_font_right(3, 4, 5, 3, 5);
  label_at(XR - 90, Y1 - 30, "x");
  move_pen_to(XR - 85, Y1 - 40);
  draw_line_by(90, 0);
  show_cursor();
}

// The wholes written into the numerators, the second mixed number first.
void DECMULT2_SHOW_IMPROPER() {
  struct Mixed {
    long w, t, denom;
    int xf, xw;
  };
  for (const Mixed& m : {Mixed{W2, T2, DENOM2, XF2, XW2}, Mixed{W1, T1, DENOM1, XF1, XW1}}) {
    if (m.w == 0) continue;
    hide_cursor();
    setcolor(kLightMagenta);
    move_pen_to(m.xw - 12, YF + 1);
    draw_cross_mark(8);
    show_cursor();
    if (step_by_step_mode) wait_seconds(0.5f);
    hide_cursor();
    setcolor(kLightGreen);
    const int x = m.xf - (m.denom == 100 ? 36 : 18);
    label_at(x, YF + 9, m.w);
    if (m.denom == 100 && m.t == 0) label_at(x + 18, YF + 9, "0");
    setcolor(kWhite);
    show_cursor();
    if (step_by_step_mode) wait_seconds(0.5f);
  }
}

// The partial products written without questions, each a column further
// left, and the line under them.
void WRITE_DECMULT2_ROWS() {
  if (N2 <= 9) return;
  label_at(XR, Y1 - 65, DEC2_A * N1);
  label_at(XR - 17, Y1 - 95, DEC2_B * N1);
  if (N2 > 99) label_at(XR - 34, Y1 - 125, DEC2_C * N1);
}

void DRAW_SUM_LINE() {
  if (N2 <= 9) return;
  if (N2 < 100) {
    move_pen_to(XR - 110, Y1 - 105);
    draw_line_by(115, 0);
  } else {
    move_pen_to(XR - 130, Y1 - 135);
    draw_line_by(135, 0);
  }
}

// Tenths cut both ways inside a square whose bottom-left corner is at the pen.
void DECMULT2_CROSS_H() {
  cut_bar_into_columns(SQUARE_H, SQUARE_W, 10);
  cut_bar_into_layers(SQUARE_H, SQUARE_W, 10);
}


// A row of W1 whole squares and the partial square of T1 tenths, each
// filled down to the top `rows` tenths.
void DECMULT2_ROW(int x, int y, long rows) {
  for (long k = 0; k < W1; ++k) DECMULT2_SQUARE(x + SQUARE_STEP * static_cast<int>(k), y, 10, rows);
  if (T1 > 0) DECMULT2_SQUARE(x + SQUARE_STEP * static_cast<int>(W1), y, T1, rows);
}

void DECMULT2_W_ROW(int x, int y) { DECMULT2_ROW(x, y, 10); }
void DECMULT2_B_ROW(int x, int y) { DECMULT2_ROW(x, y, T2); }

void DECMULT2_ILLUS_ANS() {
  if (step_by_step_mode) {
    dialog_window.type_text("PRESS ANY KEY TO ILLUSTRATE THE ANSWER: ");
    plat::wait_continue();
    if (plat::getch() == 0) plat::getch();
    clear_dialog();
  }
  hide_cursor();
  paint_polygon(work_area_polygon, background_color, 5);
  const int x = -(SQUARE_STEP * static_cast<int>(W1) + 40) / 2 + (W1 == 9 ? 20 : 0);
  const int y = (SQUARE_STEP * static_cast<int>(W2) + 40) / 2 - 40;
  for (long r = 0; r < W2; ++r) DECMULT2_W_ROW(x, y - SQUARE_STEP * static_cast<int>(r));
  if (T2 > 0) DECMULT2_B_ROW(x, y - SQUARE_STEP * static_cast<int>(W2));
  setcolor(kYellow);
  set_font_left(3, 3, 5, 3, 6);
  label_at(-80, y + 59, int_text(N1) + " tenths in a row");
  set_font_right(3, 3, 5, 3, 6);
  label_at(x - 25 + (W1 > 7 ? 10 : 0) + (W1 > 8 ? 5 : 0), 0, int_text(N2) + " rows");
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  show_cursor();
  if (step_by_step_mode) {
    dialog_window.type_text("With ");
    dialog_window.type_text(double_text(N1 / 10.0));
    dialog_window.type_text(" in a row and that row repeated ");
    dialog_window.type_text(double_text(N2 / 10.0));
    dialog_window.print_line(" times, you have a total of");
    dialog_window.type_text(int_text(NF) + " /100ths,");
    dialog_window.type_text(" or ");
    dialog_window.print_line(double_text(ANS));
    wait_to_go_on();
  }
}

void DECMULT2_STEPS() {
  if (!ILLUS) {
    dialog_window.print_line("There is not enough room to show all the parts, so there will be no illustration for this problem.");
    wait_to_go_on();
  }
  if (W1 > 0 || W2 > 0) {
    dialog_window.print_line("Watch as the fractions at top are converted.");
    wait_to_go_on();
    DECMULT2_SHOW_IMPROPER();
  }
  dialog_window.type_text("Ignoring the decimal points for the moment, you can treat this as ");
  dialog_window.type_text(N2);
  dialog_window.type_text(" rows of ");
  dialog_window.type_text(N1);
  dialog_window.print_line(" each.");
  dialog_window.print_line("Let's see how many pieces you have and then we will find the size of those pieces.");
  wait_to_go_on();

  const CarryPlaces carries{XR - 20 - (DENOM1 == 10 ? 4 : 0), XR - 44, Y1 + 25};
  dialog_window.print_line("Type in the answers for the first row, going right to left.");
  ASK_ROW_PRODUCT(DEC2_A, N1, XR, Y1 - 65, carries, true);
  if (N2 > 9) {
    dialog_window.print_line("Type in the answers for the second row, going right to left.");
    ASK_ROW_PRODUCT(DEC2_B, N1, XR - 20, Y1 - 95, carries, true);
  }
  if (N2 >= 100) {
    dialog_window.print_line("Type in the answers for the third row, going right to left.");
    ASK_ROW_PRODUCT(DEC2_C, N1, XR - 40, Y1 - 125, carries, true);
  }
  DRAW_SUM_LINE();
  wait_seconds(0.25f);
  if (N2 > 9) ASK_PRODUCT_DIGITS(NF, XR, ANSWER_ROW());

  dialog_window.print_line("The answer shows how many pieces you have, which is the same as");
  dialog_window.print_line("multiplying the numerators of the fractions at top.");
  wait_to_go_on();
  SHOW_PRODUCT_NUMERATOR(NF, DF, XFR, YF);
  dialog_window.print_line("Now you need to determine the size of those pieces and show that with the decimal point.");
  wait_to_go_on();
  dialog_window.print_line("How many sizes smaller should this answer be?");
  const int n = (DENOM1 == 100 ? 3 : 2) + (DENOM2 == 100 ? 1 : 0);
  ASK_POINT_PLACES(n, 0);
  MARK_DECIMAL_PLACES(XR, Y1, PLACES(DENOM1), Y1 - 30, PLACES(DENOM2), ANSWER_ROW(), n, NF);
  dialog_window.print_line("The number of decimal places shows the size of the pieces the way the denominator of the fraction does.");
  wait_to_go_on();
  SHOW_PRODUCT_DENOMINATOR(DF, XFR, XF1, DENOM1, XF2, DENOM2, YF);
  if (ILLUS) DECMULT2_ILLUS_ANS();
}

void DECMULT2_WORKING() {
  hide_cursor();
  WRITE_DECMULT2_ROWS();
  DRAW_SUM_LINE();
  show_cursor();
  DECMULT2_SHOW_IMPROPER();
  hide_cursor();
  setcolor(kLightGreen);
  move_pen_to(XFR, YF);
  write_fraction(NF, DF);
  setcolor(kWhite);
  show_cursor();
  if (ILLUS) {
    wait_to_go_on();
    if (exercise_code != 0) DECMULT2_ILLUS_ANS();
  }
}

void DECMULT2() {
  begin_problem();
  set_font_right(3, 4, 5, 3, 5);
  XR = 20, Y1 = 0, XF1 = 20, YF = 100;
  CREATE_DECMULT2_DECIMALS();
  record_problem(MULT_DEC_TEXT(N1, PLACES(DENOM1)) + " x " + MULT_DEC_TEXT(N2, PLACES(DENOM2)));
  if (!step_by_step_mode && DENOM1 == 100 && DENOM2 == 100) Y1 = 15;
  NF = N1 * N2;
  DF = DENOM1 * DENOM2;
  XFR = 18 * DIGIT_COUNT(NF > DF ? NF : DF) + XF1 + 70;
  ANS = PRODUCT_ANSWER(N1, DENOM1, N2, DENOM2);
  DRAW_DECMULT2_PROBLEM();
  if (step_by_step_mode) {
    DECMULT2_STEPS();
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [] {
          move_pen_to(XR, ANSWER_ROW());
          judge_number(ANS);
        },
        DECMULT2_WORKING);
  }
  end_problem();
}

}  // namespace

// One square at (x, y) (its bottom-left corner): outlined and cross-hatched, its left `cols` tenths
// and its top `rows` tenths filled in magenta.
void DECMULT2_SQUARE(int x, int y, long cols, long rows) {
  move_pen_to(x, y);
  if (cols > 0 && rows > 0) {
    move_pen_to(x, y + SQUARE_H * (10 - static_cast<int>(rows)) / 10);
    draw_filled_box(SQUARE_H * static_cast<int>(rows) / 10, SQUARE_W * static_cast<int>(cols) / 10, kLightMagenta);
    move_pen_to(x, y);
  }
  draw_box(SQUARE_H, SQUARE_W);
  DECMULT2_CROSS_H();
}

DECMULT2_NUMBERS DECMULT2_GENERATE() {
  CREATE_DECMULT2_DECIMALS();
  return {W1, T1, H1, DENOM1, N1, W2, T2, H2, DENOM2, N2, ILLUS == true};
}

void DECMULT2_STARTUP() { run_exercise(DECMULT2); }

}  // namespace lesson
