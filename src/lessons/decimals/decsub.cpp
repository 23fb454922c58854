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
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/give_away.h"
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

int t1 = 0, h1 = 0, t1_before_borrow = 0, h1_before_borrow = 0, t2 = 1, h2 = 0;
int tenth_broken_for_hundredths = 0;  // the hundredths need a tenth broken
int whole_broken_for_that_tenth = 0;    // a whole was broken to get that tenth (the double borrow)
int whole_broken_for_tenths = 0;         // the tenths need a whole broken
int borrowed_twice = 0;             // the double borrow happened
double correct_answer = 0;

const int y_center = 25, line1_y = 0, line2_y = -30, answer_row_y = -70;
const int kMinuendRow = -20, kSubtrahendRow = -110, kBrokenRow = 70;
const int kMinuendColor = kLightMagenta, kSubtrahendColor = kLightGreen, kGivenColor = kLightGreen;

void exercise_font() { set_font_right(3, 4, 5, 3, 5); }

// A pause of the pictures, only in Step by Step.
void picture_wait(float s) {
  if (step_by_step_mode) wait_seconds(s);
}

void create_decsub_decimals() {
  t1 = plat::random(10);
  h1 = plat::random(10);
  t1_before_borrow = t1;
  h1_before_borrow = h1;
  // Quirk: Subtracting decimals
  t2 = plat::random(9) + 1;
  h2 = plat::random(10);
  correct_answer = round_to_places((100 + 10 * t1 + h1 - 10 * t2 - h2) / 100.0, 5);
}

void display_decsub_screen() {
  hide_cursor();
  place_value_headings();
  setcolor(kWhite);
  write_place_number({1, t1, h1}, line1_y, true);
  show_place_row({1, t1, h1}, kMinuendRow, kMinuendColor);
  write_place_number({0, t2, h2}, line2_y, true);
  show_place_row({0, t2, h2}, kSubtrahendRow, kSubtrahendColor);
  label_at(-240, line2_y, "-");
  move_pen_to(-235, -42);
  draw_line_by(70, 0);
  show_cursor();
}

// ---- the borrows written over the minuend -----------------------------------------

void write_small_one(int x) {
  set_font_right(3, 3, 5, 45, 100);
  label_at(x, line1_y + 18, "1");
  exercise_font();
}

void cross_out(int x) {
  setcolor(kMarkColor);
  move_pen_to(x, line1_y + 8);
  draw_cross_mark(8);
  setcolor(kWhite);
}

// A tenth broken for the hundredths: "1" before the hundredths digit (and
// the hundredths "0" the minuend did not show), the tenths digit crossed out.
void write_tenth_borrow() {
  hide_cursor();
  write_small_one(-179);
  if (h1_before_borrow == 0) label_at(kHundredthsColumnX, line1_y, "0");
  cross_out(-200);
  show_cursor();
}

// A whole broken into tenths: after an ordinary tenth borrow the tenths read
// as the rewritten digit above, so a "1" goes before it; otherwise a small
// "1" before the tenths digit, and the tenths "0" the minuend did not show.
void write_whole_borrow() {
  hide_cursor();
  const bool written_decimals = t1_before_borrow != 0 || h1_before_borrow != 0;
  if (tenth_broken_for_hundredths && written_decimals && !borrowed_twice)
    label_at(-200, y_center, "1", kMarkColor);
  else
    write_small_one(-199);
  if (!written_decimals) label_at(kTenthsColumnX, line1_y, "0");
  show_cursor();
}

// ---- the pictures ---------------------------------------------------------------------

void break_whole_into_tenths() {
  hide_cursor();
  setcolor(kWhite);
  whole_square(kWholePictureDx, kMinuendRow, kBlack);
  picture_wait(0.5f);
  whole_square(kTenthsPictureDx, kBrokenRow, kMinuendColor);
  picture_wait(0.5f);
  move_pen_to(kTenthsPictureDx, kBrokenRow);
  cut_bar_into_columns(60, 60, 10);
  picture_wait(0.5f);
  show_cursor();
}

void break_tenth_into_hundredths() {
  hide_cursor();
  setcolor(kWhite);
  if (borrowed_twice)
    tenth_strip(kTenthsPictureDx, kBrokenRow, 9, kBlack);
  else
    tenth_strip(kTenthsPictureDx, kMinuendRow, t1, kBlack);
  picture_wait(0.5f);
  tenth_strip(kHundredthsPictureDx, kBrokenRow, 0, kMinuendColor);
  picture_wait(0.5f);
  for (int k = 0; k < 10; ++k) hundredth_square(kHundredthsPictureDx, kBrokenRow, k, kMinuendColor);
  picture_wait(0.5f);
  show_cursor();
}

// The subtrahend's pieces painted black, then as many of the minuend's
// green: its own row first (`own` pieces there), then the broken piece.
void give_away(void (*piece)(int, int, int, int), int x, int given, int own, bool from_broken) {
  const PieceRun subtrahend = {x, kSubtrahendRow, given};
  PieceTaker(&subtrahend, 1, piece).take(given, kBlack, 0);
  picture_wait(0.25f);
  const PieceRun minuend[] = {{x, kMinuendRow, from_broken ? own : given}, {x, kBrokenRow, from_broken ? given : 0}};
  PieceTaker(minuend, 2, piece).take(given, kGivenColor, 0);
  picture_wait(0.5f);
}

void give_away_hundredths() { give_away(hundredth_square, kHundredthsPictureDx, h2, h1 - 10, tenth_broken_for_hundredths != 0); }

// After the double borrow the minuend's own row has no tenths left.
void give_away_tenths() {
  give_away(tenth_strip, kTenthsPictureDx, t2, borrowed_twice ? 0 : t1 - 10, borrowed_twice || whole_broken_for_tenths);
}

// ---- the dialog (Step by Step) --------------------------------------------------------

void ask_whole_borrow() {
  ask_how_to_get_more("tenths", t1, t2, 1, "Break a whole into tenths.");
  t1 += 10;
  ask_unseen("How many tenths will that give you in total: ", 400, 100, t1);
  write_whole_borrow();
  wait_seconds(0.3f);
  cross_out(-224);
  wait_seconds(0.3f);
  setcolor(kMarkColor);
  ask_number_at("How many wholes will that leave you: ", kOnesColumnX, y_center, 0);
  setcolor(kWhite);
  dialog_window.print_line("Watch as a whole is broken into tenths.");
  wait_to_go_on();
  break_whole_into_tenths();
  wait_to_go_on();
}

void ask_double_borrow() {
  borrowed_twice = 1;
  dialog_window.print_line("But you have no tenths to break into hundredths.");
  wait_to_go_on();
  whole_broken_for_that_tenth = 1;
  ask_whole_borrow();
  dialog_window.print_line("Now that you have some tenths, how many of those do you want to");
  dialog_window.print_line("break into hundredths?");
  ask_unseen("Type the number here: ", 400, 100, 1);
}

void ask_tenth_borrow() {
  ask_how_to_get_more("hundredths", h1, h2, 2, "Break a tenth into hundredths.");
  if (t1 == 0) ask_double_borrow();
  h1 += 10;
  ask_unseen("How many hundredths will that give you in total: ", 400, 100, h1);
  write_tenth_borrow();
  wait_seconds(0.3f);
  t1 -= 1;
  setcolor(kMarkColor);
  ask_number_at("How many tenths will that leave you: ", kTenthsColumnX, y_center, t1);
  setcolor(kWhite);
  dialog_window.print_line("Watch as a tenth is broken into hundredths.");
  wait_to_go_on();
  break_tenth_into_hundredths();
  wait_to_go_on();
}

void ask_hundredths_column() {
  dialog_window.print_line("Let's start with the hundredths.");
  tenth_broken_for_hundredths = h1 < h2;
  ask_enough_to_give_away("hundredths", h1, h2, YesNoRule::kFirstLetter, YesNoLines::kCapitals);
  if (tenth_broken_for_hundredths) ask_tenth_borrow();
  ask_how_many_left("hundredths", h2, kHundredthsColumnX, answer_row_y, h1 - h2);
  if (h2 > 0) watch_giving_away("hundredths", give_away_hundredths);
}

void decsub_steps() {
  if (h1 > 0 || h2 > 0) ask_hundredths_column();
  dialog_window.print_line("Let's subtract the tenths now.");
  whole_broken_for_tenths = t1 < t2;
  ask_enough_to_give_away("tenths", t1, t2, YesNoRule::kFirstLetter, YesNoLines::kCapitals);
  if (whole_broken_for_tenths) ask_whole_borrow();
  ask_how_many_left("tenths", t2, kTenthsColumnX, answer_row_y, t1 - t2);
  watch_giving_away("tenths", give_away_tenths);
  label_at(kPointColumnX, answer_row_y, ".");
  if (whole_broken_for_that_tenth || whole_broken_for_tenths) {
    // No leading zero in the difference: the typed 0 goes again.
    ask_number_at("How many wholes do you have left: ", kOnesColumnX, answer_row_y, 0);
    wait_seconds(0.5f);
    hide_cursor();
    const int c = getcolor();
    setcolor(background_color);
    move_pen_to(kOnesColumnX - 40, answer_row_y);
    paint_box(22, 40);
    setcolor(c);
    show_cursor();
  } else {
    ask_number_at("How many wholes do you have left: ", kOnesColumnX, answer_row_y, 1);
  }
}

// ---- Final Answer Only: the same pictures without the questions -------------------

void play_whole_borrow() {
  t1 += 10;
  write_whole_borrow();
  hide_cursor();
  cross_out(-224);
  label_at(kOnesColumnX, y_center, "0", kMarkColor);
  show_cursor();
  break_whole_into_tenths();
}

void play_final_answer_working() {
  if (h1 > 0 || h2 > 0) {
    tenth_broken_for_hundredths = h1 < h2;
    if (tenth_broken_for_hundredths) {
      if (t1 == 0) {
        borrowed_twice = whole_broken_for_that_tenth = 1;
        play_whole_borrow();
      }
      h1 += 10;
      write_tenth_borrow();
      t1 -= 1;
      label_at(kTenthsColumnX, y_center, int_text(t1), kMarkColor);
      break_tenth_into_hundredths();
    }
    if (h2 > 0) give_away_hundredths();
  }
  whole_broken_for_tenths = t1 < t2;
  if (whole_broken_for_tenths) play_whole_borrow();
  give_away_tenths();
}

void decsub() {
  tenth_broken_for_hundredths = whole_broken_for_that_tenth = whole_broken_for_tenths = borrowed_twice = 0;
  begin_problem();
  create_decsub_decimals();
  record_problem(place_number_text({1, t1, h1}) + " - " + place_number_text({0, t2, h2}));
  display_decsub_screen();
  if (step_by_step_mode) {
    decsub_steps();
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [] {
          move_pen_to(kHundredthsColumnX, answer_row_y);
          judge_number(correct_answer);
        },
        [] {
          wait_seconds(0.5f);
          play_final_answer_working();
        });
  }
  end_problem();
}

}  // namespace

DecsubNumbers decsub_generate() {
  create_decsub_decimals();
  return {t1, h1, t2, h2, correct_answer};
}

void decsub_startup() { run_exercise(decsub); }

}  // namespace lesson
