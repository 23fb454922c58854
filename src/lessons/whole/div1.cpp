// 1-Digit Division: a three-digit number of candies (boxes of a hundred,
// bars of ten, single candies) is shared fairly among 2 to 9 people, drawn as
// bins.  What cannot be shared is broken into the next smaller kind, and the
// long division is written beside it in the bracket layout: quotient above,
// the amounts used and left below, the remainder marked "R".  Step by Step
// leads through every digit with questions; Final Answer Only asks for the
// quotient and then plays the whole sharing and writes the division.
#include "lessons/whole/div1.h"

#include <cstdlib>
#include <string>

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

int A = 2, BINS = 2;
int B = 0, B_H = 0, B_TENS = 0, B_ONES = 0;
int Q = 0, Q_H = 0, Q_TENS = 0, Q_ONES = 0;
int H_LEFT = 0, TENS_LEFT = 0, ONES_LEFT = 0;
// Columns of the written division: hundreds, tens and ones digits.
const int COL1 = -207, COL2 = -191, COL3 = -175;
int WIDTH = 100, STEPS = 9;
const int HS = 25, BS = 15;
// Where the next candy goes into the bins.
int X_BINS = -273, Y_BINS_EGA = 0;
// Where the next box, bar or single candy is taken from in the supply.
int XH = -300, YH_EGA = 0, XT = -75, YT_EGA = 0, XONES = 110, YONES_EGA = 0;
// The supply row being emptied: ROW 0 is the dividend's own row, ROW k the
// k-th row of broken candies under it; TL is the x where its rows start.
int NUM_LEFT_IN_ROW = 0, line_start_x = 0, ROW = 0;

// Pen y of the supply rows and the distance between a kind's rows.
const int SUPPLY_Y = 100;
const int BAR_PITCH = 23, ONE_PITCH = 15;
// Pen y at which each kind is put into the bins.
const int BIN_Y_BOXES = -112, BIN_Y_BARS = -135, BIN_Y_ONES = -145;

// One step of the written division: where the amount used and the amount
// left are written, and the line under the amount used.
struct WORK_ROW {
  int col, used_y, left_y;
  int line_x, line_y, line_len;
};

void DIV1_BIN_SIZE(int bins, int& width, int& steps) {
  width = 90;
  steps = 9;
  if (bins == 2) width = 100;
  if (bins > 6) {
    width = 70;
    steps = 7;
  }
  if (bins == 9) {
    width = 62;
    steps = 6;
  }
}

void CREATE_DIV1_N() {
  A = plat::random(8) + 2;
  BINS = A;
  B = plat::random(900) + 100;
  Q = B / A;
  B_H = B / 100;
  B_TENS = B / 10 % 10;
  B_ONES = B % 10;
  Q_H = Q / 100;
  Q_TENS = Q / 10 % 10;
  Q_ONES = Q % 10;
  // The amounts of the long division, step by step.
  H_LEFT = B_H - A * Q_H;
  TENS_LEFT = 10 * H_LEFT + B_TENS - A * Q_TENS;
  ONES_LEFT = 10 * TENS_LEFT + B_ONES - A * Q_ONES;
}

// Rows of the tens and ones work: lower when the hundreds had their own rows.
int YU_TENS() { return B_H >= A ? -20 : 20; }
int YU_ONES() { return B_H >= A ? -60 : -20; }

WORK_ROW HUNDREDS_ROW() { return {COL1, 21, 0, COL1 - 20, 21 - 3, 16}; }
WORK_ROW TENS_ROW() { return {COL2, YU_TENS() + 1, YU_TENS() - 20, COL2 - 36, YU_TENS() - 3, 32}; }
WORK_ROW ONES_ROW() { return {COL3, YU_ONES() + 1, YU_ONES() - 20, COL3 - 36, YU_ONES() - 2, 32}; }
// Pen y of the ones digit brought down beside the tens left over.
int ONES_DOWN_Y() { return B_H < A ? 0 : -40; }

void DRAW_BINS() {
  const int c = getcolor();
  setcolor(kLightGreen);
  for (int i = 0; i < BINS; ++i) {
    move_pen_to(-280 + i * WIDTH, -150);
    draw_box(60, WIDTH);
  }
  setcolor(c);
}

void DISPLAY_DIV1_SCREEN() {
  set_font_left(3, 3, 4, 2, 4);
  setcolor(kYellow);
  move_pen_to(-250, 140);
  label("Hundreds");
  move_pen_to_x(-30);
  label("Tens");
  move_pen_to_x(155);
  label("Ones");
  set_font_right(3, 3, 4, 2, 4);
  move_pen_to(COL3, 40);
  label(B);
  // The supply: boxes, bars and single candies of the dividend.
  for (int i = 0; i < B_H; ++i) {
    move_pen_to(-300 + i * HS, SUPPLY_Y);
    paint_box(19, 18);
  }
  for (int i = 0; i < B_TENS; ++i) {
    move_pen_to(-75 + i * BS, SUPPLY_Y);
    paint_box(19, 5);
  }
  for (int i = 0; i < B_ONES; ++i) {
    move_pen_to(110 + i * BS, SUPPLY_Y);
    paint_box(5, 5);
  }
  // The division bracket with the divisor before it.
  setcolor(kWhite);
  move_pen_to(-240, 40);
  draw_line_by(0, -20);
  draw_line_by(76, 0);
  setcolor(kLightGreen);
  move_pen_to(-250, 40);
  label(A);
  setcolor(kWhite);
  DIV1_BIN_SIZE(BINS, WIDTH, STEPS);
  DRAW_BINS();
}

// ---- the candy animations ------------------------------------------------

// In Step by Step mode an animation first says what is about to happen.
void WATCH(const char* line) {
  if (step_by_step_mode) {
    dialog_window.print_line(line);
    wait_to_go_on();
  }
}

void DOTTED_LINE_UP(int h) {
  setlinestyle(kDottedLine, 0, kNormalWidth);
  draw_line_by(0, -h);
  setlinestyle(kSolidLine, 0, kNormalWidth);
}

// Boxes are taken from the first one of the supply on.
void FIRST_BOX() {
  XH = -300;
  YH_EGA = screen_y(SUPPLY_Y);
}

// Takes the next box from the supply, leaving a dotted outline in `color`.
void TAKE_BOX(int color) {
  move_pen_to_screen_y(XH, YH_EGA);
  setcolor(background_color);
  paint_box(20, 20);
  setcolor(color);
  setlinestyle(kDottedLine, 0, kNormalWidth);
  draw_box(17, 17);
  setlinestyle(kSolidLine, 0, kNormalWidth);
  XH += HS;
}

// Starts taking a kind of candy at its lowest row of broken bigger candies
// (`rows` of ten under its own row), or at its own row when there are none.
void FIRST_ROW(int& x, int& y_ega, int tl, int pitch, int rows, int own) {
  line_start_x = tl;
  ROW = rows;
  x = tl;
  y_ega = screen_y(SUPPLY_Y - pitch * rows);
  NUM_LEFT_IN_ROW = rows > 0 ? 10 : own;
}

// Takes the next bar or single candy: left to right along the row, then one
// row up, last the dividend's own row.  The candy is erased and a dotted line
// `line_h` high in `color` marks its place.
void TAKE_CANDY(int& x, int& y_ega, int pitch, int own, int erase_h, int line_h, int color) {
  while (NUM_LEFT_IN_ROW == 0 && ROW > 0) {
    ROW -= 1;
    x = line_start_x;
    y_ega = screen_y(SUPPLY_Y - pitch * ROW);
    NUM_LEFT_IN_ROW = ROW > 0 ? 10 : own;
  }
  if (NUM_LEFT_IN_ROW == 0) return;
  move_pen_to_screen_y(x, y_ega);
  setcolor(background_color);
  paint_box(erase_h, 5);
  setcolor(color);
  move_pen_right(2);
  DOTTED_LINE_UP(line_h);
  x += BS;
  NUM_LEFT_IN_ROW -= 1;
}

void TAKE_BAR(int color) { TAKE_CANDY(XT, YT_EGA, BAR_PITCH, B_TENS, 20, 18, color); }
void TAKE_ONE(int color) { TAKE_CANDY(XONES, YONES_EGA, ONE_PITCH, B_ONES, 6, 5, color); }

// Gives each bin `each` candies: takes them from the supply with `take`,
// then puts them into the bin at pen y `bin_y` as h x w bars `step` apart.
void SHARE(int each, void (*take)(), int bin_y, int h, int w, int step, float item_wait, float pause) {
  X_BINS = -273;
  Y_BINS_EGA = screen_y(bin_y);
  if (each <= 0) return;
  for (int bin = 0; bin < BINS; ++bin) {
    for (int i = 0; i < each; ++i) {
      take();
      if (item_wait > 0) wait_seconds(item_wait);
    }
    wait_seconds(pause);
    setcolor(kYellow);
    for (int i = 0; i < each; ++i) {
      move_pen_to_screen_y(X_BINS + i * step, Y_BINS_EGA);
      paint_box(h, w);
      if (item_wait > 0) wait_seconds(item_wait);
    }
    X_BINS += WIDTH;
    wait_seconds(pause);
  }
}

void DIV1_DISTRIBUTE_HUNDREDS() {
  WATCH("Watch as the boxes of candy (hundreds) are shared.");
  const int c = getcolor();
  FIRST_BOX();
  SHARE(Q_H, [] { TAKE_BOX(kLightMagenta); }, BIN_Y_BOXES, 19, 19, HS, 0.1f, 0.2f);
  setcolor(c);
}

// Breaks `count` candies of the supply, taken with `take`, into rows of ten
// of the next smaller kind (h x w each, in white) under that kind's own row.
void BREAK_INTO_ROWS(int count, void (*take)(), int x, int pitch, int h, int w) {
  const int c = getcolor();
  for (int k = 1; k <= count; ++k) {
    take();
    wait_seconds(0.3f);
    setcolor(kWhite);
    for (int i = 0; i < 10; ++i) {
      move_pen_to(x + i * BS, SUPPLY_Y - pitch * k);
      paint_box(h, w);
    }
    wait_seconds(0.3f);
  }
  setcolor(c);
}

void DIV1_HUNDREDS_INTO_TENS() {
  WATCH("Watch as the extra boxes are broken into bars of candy.");
  BREAK_INTO_ROWS(H_LEFT, [] { TAKE_BOX(kWhite); }, -75, BAR_PITCH, 19, 5);
}

void DIV1_DISTRIBUTE_TENS() {
  WATCH("Watch as the bars of candy (tens) are shared.");
  const int c = getcolor();
  FIRST_ROW(XT, YT_EGA, -75, BAR_PITCH, H_LEFT, B_TENS);
  SHARE(Q_TENS, [] { TAKE_BAR(kLightMagenta); }, BIN_Y_BARS, 19, 4, STEPS, 0, 0.5f);
  setcolor(c);
}

void DIV1_TENS_INTO_ONES() {
  WATCH("Watch as the extra bars are broken into single candies.");
  BREAK_INTO_ROWS(TENS_LEFT, [] { TAKE_BAR(kWhite); }, 110, ONE_PITCH, 5, 5);
}

void DIV1_DISTRIBUTE_ONES() {
  WATCH("Watch as the single candies (ones) are shared.");
  const int c = getcolor();
  FIRST_ROW(XONES, YONES_EGA, 110, ONE_PITCH, TENS_LEFT, B_ONES);
  SHARE(Q_ONES, [] { TAKE_ONE(kLightMagenta); }, BIN_Y_ONES, 5, 4, STEPS, 0, 0.5f);
  setcolor(c);
}

// ---- the written division ------------------------------------------------

void UNDERLINE(const WORK_ROW& r) {
  move_pen_to(r.line_x, r.line_y);
  draw_line_by(r.line_len, 0);
}

// A numeric question answered at the pen point (x, y), typed in `color`,
// right-aligned unless `left`.
void ASK(int x, int y, int answer, int color = kWhite, bool left = false) {
  setcolor(color);
  if (left) set_font_left(3, 3, 4, 2, 4);
  move_pen_to(x, y);
  judge_number(answer);
  if (left) set_font_right(3, 3, 4, 2, 4);
  setcolor(kWhite);
}


// "If you give 4 people 2 boxes of candy each, how many boxes does that use
// up: ", the line under the amount used, then how many are left.
void ASK_USED_AND_LEFT(const WORK_ROW& r, int q, const char* one, const char* many, const char* tail,
                       const char* used_q, const char* left_q, int left) {
  dialog_window.type_text("If you give ");
  dialog_window.type_text(A);
  dialog_window.type_text(" people ");
  dialog_window.type_text(q);
  dialog_window.type_text(q == 1 ? one : many);
  dialog_window.print_line(tail);
  dialog_window.type_text(used_q);
  ASK(r.col, r.used_y, A * q);
  UNDERLINE(r);
  wait_seconds(0.5f);
  dialog_window.type_text(left_q);
  ASK(r.col, r.left_y, left);
}

void WRITE_ROW(const WORK_ROW& r, int used, int left) {
  label_at(r.col, r.used_y, used);
  UNDERLINE(r);
  label_at(r.col, r.left_y, left);
}

void WRITE_R(int yu) {
  setcolor(kLightMagenta);
  move_pen_to(-145, yu - 20);
  label("R");
  setcolor(kWhite);
}

void DIV1_HUNDREDS_ANSWERS() {
  dialog_window.type_text("If you have ");
  dialog_window.type_text(B_H);
  dialog_window.type_text(B_H == 1 ? " box " : " boxes ");
  dialog_window.print_line("of candy (a hundred candies per box),");
  dialog_window.type_text("how many boxes can you give to each of ");
  dialog_window.type_text(A);
  dialog_window.type_text(" people if you share equally: ");
  ASK(COL1, 65, Q_H, Q_H == 0 ? 13 : 15);
  if (B_H >= A) {
    ASK_USED_AND_LEFT(HUNDREDS_ROW(), Q_H, " box ", " boxes ", "of candy each,", "how many boxes does that use up: ",
                      "How many boxes are left over: ", H_LEFT);
    DIV1_DISTRIBUTE_HUNDREDS();
  }
}

// What the dialog says about breaking the candies left over of one kind.
struct BREAK_TEXTS {
  const char* question;
  const char* choice[3];
  int right;
  const char* correction;
  const char* one;       // " box " / " bar " after the number left over
  const char* many;
  const char* into;      // before the number of smaller candies
  const char* smaller;   // after it
  const char* other;     // asks for the dividend's own candies of the smaller kind
};

const BREAK_TEXTS BREAK_BOXES = {
    "What do you want to do with the boxes (hundreds) left over?",
    {"(1)  Keep them for yourself.", "(2)  Forget them.", "(3)  Break them into bars of candy (tens)."},
    3,
    "(3)  Break them into bars of candy (tens).",
    " box ",
    " boxes ",
    "(hundreds) can be broken into ",
    " bars of candy (tens).",
    "How many other bars of candy (tens) do you have?",
};

const BREAK_TEXTS BREAK_BARS = {
    "What do you want to do with the bars of candy (tens) left over?",
    {"(1)  Break them into single candies (ones).", "(2)  Forget them.", "(3)  Keep them for yourself."},
    1,
    "(1) Break them into single candies (ones).",
    " bar ",
    " bars ",
    "of candy (tens) can be broken into ",
    " single candies (ones).",
    "How many other candies (ones) do you have?",
};

// The candies left over of one kind are broken into the next smaller kind;
// then the next digit of the dividend is brought down to (x, y) beside the
// number left over, where a "0" stood for the broken candies.
void DIV1_BREAK_DIALOG(const BREAK_TEXTS& t, int left, int digit, int x, int y, void (*breaking)()) {
  dialog_window.print_line(t.question);
  for (const char* c : t.choice) dialog_window.print_line(c);
  ask_numbered_choice(t.right, t.correction);
  dialog_window.type_text(left == 1 ? "That " : "Those ");
  dialog_window.type_text(left);
  dialog_window.type_text(left == 1 ? t.one : t.many);
  dialog_window.type_text(t.into);
  dialog_window.type_text(10 * left);
  dialog_window.print_line(t.smaller);
  wait_to_go_on();
  move_pen_to(x, y);
  blink_label("0", background_color);
  wait_seconds(0.5f);
  breaking();
  dialog_window.print_line(t.other);
  dialog_window.type_text("Type in the number: ");
  ASK(300, 0, digit, background_color);
  move_pen_to(x, y);
  erase_label("0");
  blink_label(digit, background_color);
}

void DIV1_CONVERT_H_TO_TENS() { DIV1_BREAK_DIALOG(BREAK_BOXES, H_LEFT, B_TENS, COL2, 0, DIV1_HUNDREDS_INTO_TENS); }

void DIV1_CONVERT_TENS_TO_ONES() {
  DIV1_BREAK_DIALOG(BREAK_BARS, TENS_LEFT, B_ONES, COL3, ONES_DOWN_Y(), DIV1_TENS_INTO_ONES);
}

void DIV1_TENS_ANSWERS() {
  dialog_window.print_line("Now it is time to share the bars of candy (tens).");
  dialog_window.type_text("How many bars does each get: ");
  ASK(COL2 - 16, 65, Q_TENS, Q_H == 0 && Q_TENS == 0 ? 13 : 15, true);
  ASK_USED_AND_LEFT(TENS_ROW(), Q_TENS, " bar ", " bars ", "of candy (tens) each,", "how many bars does that use up: ",
                    "How many bars of candy are left over: ", TENS_LEFT);
  DIV1_DISTRIBUTE_TENS();
}

void DIV1_ONES_ANSWERS() {
  dialog_window.print_line("Now it is time to share the single candies (ones).");
  dialog_window.type_text("How many does each get: ");
  ASK(COL3 - 16, 65, Q_ONES, kWhite, true);
  ASK_USED_AND_LEFT(ONES_ROW(), Q_ONES, " candy ", " candies ", "(ones) each,", "how many does that use up: ",
                    "How many candies are left over: ", ONES_LEFT);
  WRITE_R(YU_ONES());
  wait_seconds(0.5f);
  DIV1_DISTRIBUTE_ONES();
}

// Final Answer Only, after the quotient: the whole sharing, then the written
// division under the bracket.
void DIV1_ANS_ONLY() {
  DIV1_DISTRIBUTE_HUNDREDS();
  DIV1_HUNDREDS_INTO_TENS();
  DIV1_DISTRIBUTE_TENS();
  DIV1_TENS_INTO_ONES();
  DIV1_DISTRIBUTE_ONES();
  setcolor(kWhite);
  if (B_H >= A) {
    WRITE_ROW(HUNDREDS_ROW(), A * Q_H, H_LEFT);
    label_at(COL2, 0, B_TENS);
  }
  WORK_ROW tens = TENS_ROW();
  tens.line_y = YU_TENS() - 2;
  WRITE_ROW(tens, A * Q_TENS, TENS_LEFT);
  label_at(COL3, ONES_DOWN_Y(), B_ONES);
  WRITE_ROW(ONES_ROW(), A * Q_ONES, ONES_LEFT);
  WRITE_R(YU_ONES());
}

void DIV1() {
  begin_problem();
  CREATE_DIV1_N();
  record_problem(std::to_string(B) + " ÷ " + std::to_string(A));
  DISPLAY_DIV1_SCREEN();
  FIRST_BOX();
  if (step_by_step_mode) {
    DIV1_HUNDREDS_ANSWERS();
    if (B_H < A) {
      DIV1_HUNDREDS_INTO_TENS();
    } else if (H_LEFT == 0) {
      dialog_window.type_text("How many bars of candy (tens) do you have: ");
      ASK(COL2 - 16, 0, B_TENS, kWhite, true);
    } else {
      DIV1_CONVERT_H_TO_TENS();
    }
    DIV1_TENS_ANSWERS();
    if (TENS_LEFT == 0) {
      dialog_window.type_text("How many single candies (ones) do you have: ");
      ASK(COL3 - 16, ONES_DOWN_Y(), B_ONES, kWhite, true);
    } else {
      DIV1_CONVERT_TENS_TO_ONES();
    }
    DIV1_ONES_ANSWERS();
    wait_seconds(0.25f);
    dialog_window.print_line("The answer shows how much each person gets.");
    wait_to_go_on();
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer, [] { ASK(COL3, 66, Q); },
        [] {
          DRAW_BINS();
          wait_seconds(0.5f);
          hide_cursor();
          DIV1_ANS_ONLY();
          show_cursor();
        });
  }
  end_problem();
}

}  // namespace

DIV1_NUMBERS DIV1_GENERATE() {
  CREATE_DIV1_N();
  DIV1_NUMBERS n{A, B, B_H, B_TENS, B_ONES, Q, Q_H, Q_TENS, Q_ONES, H_LEFT, TENS_LEFT, ONES_LEFT, 0, 0};
  DIV1_BIN_SIZE(BINS, n.WIDTH, n.STEPS);
  return n;
}

void DIV1_STARTUP() {
  set_font_right(3, 3, 4, 2, 4);
  run_exercise(DIV1);
  set_font_right(3, 4, 5, 3, 5);
}

}  // namespace lesson
