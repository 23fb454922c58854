// Subtracting Decimals: 1.ab - .cd as a column subtraction and as pictures
// of a whole, tenth strips and hundredth squares, the minuend's pieces in
// light magenta and the subtrahend's in light green.  Borrowing breaks a
// tenth into ten hundredths or a whole into ten tenths, both one after the
// other when the minuend has no tenths to break (the double borrow); giving
// away paints the subtrahend's pieces black and as many of the minuend's
// green.  Step by Step asks column by column whether there is enough, how
// to get more, the amounts after each borrow and each digit of the
// difference; Final Answer Only asks for the difference and then plays the
// borrowing and the giving away with the borrows written over the minuend.
#include "lessons/decimals/decsub.h"

#include <string>

#include "fractions/fraction_pictures.h"
#include "lessons/decimals/place_value.h"
#include "lessons/lessons.h"
#include "lessons/whole/subtraction.h"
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
using namespace frac;

namespace lesson {

namespace {

int T1 = 0, H1 = 0, T1_ORIG = 0, H1_ORIG = 0, T2 = 1, H2 = 0;
int BORROW_FROM_TENTHS = 0;  // the hundredths need a tenth broken
int BORROW_FROM_ONES = 0;    // a whole was broken to get that tenth (the double borrow)
int B_FROM_ONES = 0;         // the tenths need a whole broken
int B_TWICE = 0;             // the double borrow happened
double ANS = 0;

const int YC = 25, Y1 = 0, Y2 = -30, YA = -70;
const int MINUEND_ROW = -20, SUBTRAHEND_ROW = -110, BROKEN_ROW = 70;
const int MINUEND_COLOR = kLightMagenta, SUBTRAHEND_COLOR = kLightGreen, GIVEN_COLOR = kLightGreen;

void EXERCISE_FONT() { set_font_right(3, 4, 5, 3, 5); }

// A pause of the pictures, only in Step by Step.
void PICTURE_WAIT(float s) {
  if (step_by_step_mode) wait_seconds(s);
}

void CREATE_DECSUB_DECIMALS() {
  T1 = plat::random(10);
  H1 = plat::random(10);
  T1_ORIG = T1;
  H1_ORIG = H1;
  // Quirk: Subtracting decimals
  T2 = plat::random(9) + 1;
  H2 = plat::random(10);
  ANS = round_to_places((100 + 10 * T1 + H1 - 10 * T2 - H2) / 100.0, 5);
}

void DISPLAY_DECSUB_SCREEN() {
  hide_cursor();
  PLACE_VALUE_HEADINGS();
  setcolor(kWhite);
  WRITE_PLACE_NUMBER({1, T1, H1}, Y1, true);
  SHOW_PLACE_ROW({1, T1, H1}, MINUEND_ROW, MINUEND_COLOR);
  WRITE_PLACE_NUMBER({0, T2, H2}, Y2, true);
  SHOW_PLACE_ROW({0, T2, H2}, SUBTRAHEND_ROW, SUBTRAHEND_COLOR);
  label_at(-240, Y2, "-");
  move_pen_to(-235, -42);
  draw_line_by(70, 0);
  show_cursor();
}

// ---- the borrows written over the minuend -----------------------------------------

void SMALL_ONE(int x) {
  set_font_right(3, 3, 5, 45, 100);
  label_at(x, Y1 + 18, "1");
  EXERCISE_FONT();
}

void CROSS_OUT(int x) {
  setcolor(MARK_COLOR);
  move_pen_to(x, Y1 + 8);
  draw_cross_mark(8);
  setcolor(kWhite);
}

// A tenth broken for the hundredths: "1" before the hundredths digit (and
// the hundredths "0" the minuend did not show), the tenths digit crossed out.
void WRITE_TENTH_BORROW() {
  hide_cursor();
  SMALL_ONE(-179);
  if (H1_ORIG == 0) label_at(PV_HUNDREDTHS_X, Y1, "0");
  CROSS_OUT(-200);
  show_cursor();
}

// A whole broken into tenths: after an ordinary tenth borrow the tenths read
// as the rewritten digit above, so a "1" goes before it; otherwise a small
// "1" before the tenths digit, and the tenths "0" the minuend did not show.
void WRITE_WHOLE_BORROW() {
  hide_cursor();
  const bool written_decimals = T1_ORIG != 0 || H1_ORIG != 0;
  if (BORROW_FROM_TENTHS && written_decimals && !B_TWICE)
    label_at(-200, YC, "1", MARK_COLOR);
  else
    SMALL_ONE(-199);
  if (!written_decimals) label_at(PV_TENTHS_X, Y1, "0");
  show_cursor();
}

// ---- the pictures ---------------------------------------------------------------------

void DECSUB_WHOLE_TO_TENTHS() {
  hide_cursor();
  setcolor(kWhite);
  WHOLE_SQUARE(PV_WHOLE_DX, MINUEND_ROW, kBlack);
  PICTURE_WAIT(0.5f);
  WHOLE_SQUARE(PV_TENTHS_DX, BROKEN_ROW, MINUEND_COLOR);
  PICTURE_WAIT(0.5f);
  move_pen_to(PV_TENTHS_DX, BROKEN_ROW);
  cut_bar_into_columns(60, 60, 10);
  PICTURE_WAIT(0.5f);
  show_cursor();
}

void DECSUB_TENTH_TO_HUNDREDTHS() {
  hide_cursor();
  setcolor(kWhite);
  if (B_TWICE)
    TENTH_STRIP(PV_TENTHS_DX, BROKEN_ROW, 9, kBlack);
  else
    TENTH_STRIP(PV_TENTHS_DX, MINUEND_ROW, T1, kBlack);
  PICTURE_WAIT(0.5f);
  TENTH_STRIP(PV_HUNDREDTHS_DX, BROKEN_ROW, 0, MINUEND_COLOR);
  PICTURE_WAIT(0.5f);
  for (int k = 0; k < 10; ++k) HUNDREDTH_SQUARE(PV_HUNDREDTHS_DX, BROKEN_ROW, k, MINUEND_COLOR);
  PICTURE_WAIT(0.5f);
  show_cursor();
}

// The subtrahend's pieces painted black, then as many of the minuend's
// green: its own row first (`own` pieces there), then the broken piece.
void GIVE_AWAY(void (*piece)(int, int, int, int), int x, int given, int own, bool from_broken) {
  const PieceRun subtrahend = {x, SUBTRAHEND_ROW, given};
  PieceTaker(&subtrahend, 1, piece).take(given, kBlack, 0);
  PICTURE_WAIT(0.25f);
  const PieceRun minuend[] = {{x, MINUEND_ROW, from_broken ? own : given}, {x, BROKEN_ROW, from_broken ? given : 0}};
  PieceTaker(minuend, 2, piece).take(given, GIVEN_COLOR, 0);
  PICTURE_WAIT(0.5f);
}

void SHOW_DECSUB_H_SUB() { GIVE_AWAY(HUNDREDTH_SQUARE, PV_HUNDREDTHS_DX, H2, H1 - 10, BORROW_FROM_TENTHS != 0); }

// After the double borrow the minuend's own row has no tenths left.
void SHOW_DECSUB_T_SUB() {
  GIVE_AWAY(TENTH_STRIP, PV_TENTHS_DX, T2, B_TWICE ? 0 : T1 - 10, B_TWICE || B_FROM_ONES);
}

// ---- the dialog (Step by Step) --------------------------------------------------------

// "Do you have enough ... to give away?" with its yes/no judge; a wrong
// reply hears why.
void ASK_ENOUGH(const char* what, int have, int need) {
  const std::string w = what;
  dialog_window.print_line("Do you have enough " + w + " to give away?");
  dialog_window.print_line("TYPE \"Y\" IF YOU DO,");
  dialog_window.type_text("TYPE \"N\" IF YOU DO NOT: ");
  const bool enough = have >= need;
  if (ask_yes_no(enough, YesNoRule::kFirstLetter)) {
    show_correct();
    return;
  }
  if (!enough) {
    dialog_window.type_text("Sorry, you only have ");
    dialog_window.type_text(have);
    dialog_window.type_text(" " + w + " but you need to give ");
    dialog_window.type_text(need);
    dialog_window.print_line(" away.");
  } else {
    dialog_window.print_line("Sorry.");
    dialog_window.print_line("You do have enough " + w + ".");
  }
  wait_to_go_on();
}

// "How many ... will you have left after you give n away: " at (x, YA).
void ASK_LEFT(const char* what, int given, int x, int answer) {
  dialog_window.type_text(std::string("How many ") + what + " will you have left after you give");
  dialog_window.type_text(" ");
  dialog_window.type_text(given);
  ask_number_at(" away: ", x, YA, answer);
}

void DECSUB_BORROW_FROM_ONES() {
  dialog_window.print_line("How do you get more tenths?");
  dialog_window.print_line("(1)  Break a whole into tenths.");
  print_subtract_option("(2)", T1, T2);
  dialog_window.print_line("(3)  It can't be done.");
  ask_numbered_choice(1, "(1)  Break a whole into tenths.");
  T1 += 10;
  ask_unseen("How many tenths will that give you in total: ", 400, 100, T1);
  WRITE_WHOLE_BORROW();
  wait_seconds(0.3f);
  CROSS_OUT(-224);
  wait_seconds(0.3f);
  setcolor(MARK_COLOR);
  ask_number_at("How many wholes will that leave you: ", PV_ONES_X, YC, 0);
  setcolor(kWhite);
  dialog_window.print_line("Watch as a whole is broken into tenths.");
  wait_to_go_on();
  DECSUB_WHOLE_TO_TENTHS();
  wait_to_go_on();
}

void DECSUB_B_TWICE() {
  B_TWICE = 1;
  dialog_window.print_line("But you have no tenths to break into hundredths.");
  wait_to_go_on();
  BORROW_FROM_ONES = 1;
  DECSUB_BORROW_FROM_ONES();
  dialog_window.print_line("Now that you have some tenths, how many of those do you want to");
  dialog_window.print_line("break into hundredths?");
  ask_unseen("Type the number here: ", 400, 100, 1);
}

void DECSUB_GET_MORE_H() {
  dialog_window.print_line("How do you get more hundredths?");
  print_subtract_option("(1)", H1, H2);
  dialog_window.print_line("(2)  Break a tenth into hundredths.");
  dialog_window.print_line("(3)  It can't be done.");
  ask_numbered_choice(2, "(2)  Break a tenth into hundredths.");
  if (T1 == 0) DECSUB_B_TWICE();
  H1 += 10;
  ask_unseen("How many hundredths will that give you in total: ", 400, 100, H1);
  WRITE_TENTH_BORROW();
  wait_seconds(0.3f);
  T1 -= 1;
  setcolor(MARK_COLOR);
  ask_number_at("How many tenths will that leave you: ", PV_TENTHS_X, YC, T1);
  setcolor(kWhite);
  dialog_window.print_line("Watch as a tenth is broken into hundredths.");
  wait_to_go_on();
  DECSUB_TENTH_TO_HUNDREDTHS();
  wait_to_go_on();
}

void DECSUB_H_ANS() {
  dialog_window.print_line("Let's start with the hundredths.");
  BORROW_FROM_TENTHS = H1 < H2;
  ASK_ENOUGH("hundredths", H1, H2);
  if (BORROW_FROM_TENTHS) DECSUB_GET_MORE_H();
  ASK_LEFT("hundredths", H2, PV_HUNDREDTHS_X, H1 - H2);
  if (H2 > 0) watch_giving_away("hundredths", SHOW_DECSUB_H_SUB);
}

void DECSUB_STEPS() {
  if (H1 > 0 || H2 > 0) DECSUB_H_ANS();
  dialog_window.print_line("Let's subtract the tenths now.");
  B_FROM_ONES = T1 < T2;
  ASK_ENOUGH("tenths", T1, T2);
  if (B_FROM_ONES) DECSUB_BORROW_FROM_ONES();
  ASK_LEFT("tenths", T2, PV_TENTHS_X, T1 - T2);
  watch_giving_away("tenths", SHOW_DECSUB_T_SUB);
  label_at(PV_POINT_X, YA, ".");
  if (BORROW_FROM_ONES || B_FROM_ONES) {
    // No leading zero in the difference: the typed 0 goes again.
    ask_number_at("How many wholes do you have left: ", PV_ONES_X, YA, 0);
    wait_seconds(0.5f);
    hide_cursor();
    const int c = getcolor();
    setcolor(background_color);
    move_pen_to(PV_ONES_X - 40, YA);
    paint_box(22, 40);
    setcolor(c);
    show_cursor();
  } else {
    ask_number_at("How many wholes do you have left: ", PV_ONES_X, YA, 1);
  }
}

// ---- Final Answer Only: the same pictures without the questions -------------------

void DECSUB_AO_ONES_BW_GRAPHICS() {
  T1 += 10;
  WRITE_WHOLE_BORROW();
  hide_cursor();
  CROSS_OUT(-224);
  label_at(PV_ONES_X, YC, "0", MARK_COLOR);
  show_cursor();
  DECSUB_WHOLE_TO_TENTHS();
}

void DECSUB_AO_GRAPHICS() {
  if (H1 > 0 || H2 > 0) {
    BORROW_FROM_TENTHS = H1 < H2;
    if (BORROW_FROM_TENTHS) {
      if (T1 == 0) {
        B_TWICE = BORROW_FROM_ONES = 1;
        DECSUB_AO_ONES_BW_GRAPHICS();
      }
      H1 += 10;
      WRITE_TENTH_BORROW();
      T1 -= 1;
      label_at(PV_TENTHS_X, YC, int_text(T1), MARK_COLOR);
      DECSUB_TENTH_TO_HUNDREDTHS();
    }
    if (H2 > 0) SHOW_DECSUB_H_SUB();
  }
  B_FROM_ONES = T1 < T2;
  if (B_FROM_ONES) DECSUB_AO_ONES_BW_GRAPHICS();
  SHOW_DECSUB_T_SUB();
}

void DECSUB() {
  BORROW_FROM_TENTHS = BORROW_FROM_ONES = B_FROM_ONES = B_TWICE = 0;
  begin_problem();
  CREATE_DECSUB_DECIMALS();
  record_problem(PLACE_NUMBER_TEXT({1, T1, H1}) + " - " + PLACE_NUMBER_TEXT({0, T2, H2}));
  DISPLAY_DECSUB_SCREEN();
  if (step_by_step_mode) {
    DECSUB_STEPS();
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [] {
          move_pen_to(PV_HUNDREDTHS_X, YA);
          judge_number(ANS);
        },
        [] {
          wait_seconds(0.5f);
          DECSUB_AO_GRAPHICS();
        });
  }
  end_problem();
}

}  // namespace

DECSUB_NUMBERS DECSUB_GENERATE() {
  CREATE_DECSUB_DECIMALS();
  return {T1, H1, T2, H2, ANS};
}

void DECSUB_STARTUP() { run_exercise(DECSUB); }

}  // namespace lesson
