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

// The lines of the column subtraction: the borrows written over the minuend,
// the minuend, the subtrahend and the difference.
constexpr int kBorrowLineY = 25, kMinuendLineY = 0, kSubtrahendLineY = -30, kAnswerLineY = -70;
constexpr int kMinuendRow = -20, kSubtrahendRow = -110, kBrokenRow = 70;
constexpr int kMinuendColor = kLightMagenta, kSubtrahendColor = kLightGreen, kGivenColor = kLightGreen;

// The minuend's tenths and hundredths as they stand after the borrows so
// far, and which borrows were made.
struct DecsubWorking {
  int tenths, hundredths;
  bool tenth_broken_for_hundredths = false;  // the hundredths need a tenth broken
  bool double_borrow = false;                // no tenths: a whole was broken to get that tenth
  bool whole_broken_for_tenths = false;      // the tenths need a whole broken
};

void exercise_font() { set_font_right(3, 4, 5, 3, 5); }

// A pause of the pictures, only in Step by Step.
void picture_wait(float s) {
  if (step_by_step_mode) wait_seconds(s);
}

void display_decsub_screen(const DecsubProblem& p) {
  hide_cursor();
  place_value_headings();
  setcolor(kWhite);
  write_place_number({1, p.t1, p.h1}, kMinuendLineY, true);
  show_place_row({1, p.t1, p.h1}, kMinuendRow, kMinuendColor);
  write_place_number({0, p.t2, p.h2}, kSubtrahendLineY, true);
  show_place_row({0, p.t2, p.h2}, kSubtrahendRow, kSubtrahendColor);
  label_at(-240, kSubtrahendLineY, "-");
  move_pen_to(-235, -42);
  draw_line_by(70, 0);
  show_cursor();
}

// ---- the borrows written over the minuend -----------------------------------------

void write_small_one(int x) {
  set_font_right(3, 3, 5, 45, 100);
  label_at(x, kMinuendLineY + 18, "1");
  exercise_font();
}

void cross_out(int x) {
  setcolor(kMarkColor);
  move_pen_to(x, kMinuendLineY + 8);
  draw_cross_mark(8);
  setcolor(kWhite);
}

// A tenth broken for the hundredths: "1" before the hundredths digit (and
// the hundredths "0" the minuend did not show), the tenths digit crossed out.
void write_tenth_borrow(const DecsubProblem& p) {
  hide_cursor();
  write_small_one(-179);
  if (p.h1 == 0) label_at(kHundredthsColumnX, kMinuendLineY, "0");
  cross_out(-200);
  show_cursor();
}

// A whole broken into tenths: after an ordinary tenth borrow the tenths read
// as the rewritten digit above, so a "1" goes before it; otherwise a small
// "1" before the tenths digit, and the tenths "0" the minuend did not show.
void write_whole_borrow(const DecsubProblem& p, const DecsubWorking& w) {
  hide_cursor();
  const bool written_decimals = p.t1 != 0 || p.h1 != 0;
  if (w.tenth_broken_for_hundredths && written_decimals && !w.double_borrow)
    label_at(-200, kBorrowLineY, "1", kMarkColor);
  else
    write_small_one(-199);
  if (!written_decimals) label_at(kTenthsColumnX, kMinuendLineY, "0");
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

void break_tenth_into_hundredths(const DecsubWorking& w) {
  hide_cursor();
  setcolor(kWhite);
  if (w.double_borrow)
    tenth_strip(kTenthsPictureDx, kBrokenRow, 9, kBlack);
  else
    tenth_strip(kTenthsPictureDx, kMinuendRow, w.tenths, kBlack);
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

void give_away_hundredths(const DecsubProblem& p, const DecsubWorking& w) {
  give_away(hundredth_square, kHundredthsPictureDx, p.h2, w.hundredths - 10, w.tenth_broken_for_hundredths);
}

// After the double borrow the minuend's own row has no tenths left.
void give_away_tenths(const DecsubProblem& p, const DecsubWorking& w) {
  give_away(tenth_strip, kTenthsPictureDx, p.t2, w.double_borrow ? 0 : w.tenths - 10,
            w.double_borrow || w.whole_broken_for_tenths);
}

// ---- the dialog (Step by Step) --------------------------------------------------------

void ask_whole_borrow(const DecsubProblem& p, DecsubWorking& w) {
  ask_how_to_get_more("tenths", w.tenths, p.t2, 1, "Break a whole into tenths.");
  w.tenths += 10;
  ask_unseen("How many tenths will that give you in total: ", 400, 100, w.tenths);
  write_whole_borrow(p, w);
  wait_seconds(0.3f);
  cross_out(-224);
  wait_seconds(0.3f);
  setcolor(kMarkColor);
  ask_number_at("How many wholes will that leave you: ", kOnesColumnX, kBorrowLineY, 0);
  setcolor(kWhite);
  dialog_window.print_line("Watch as a whole is broken into tenths.");
  wait_to_go_on();
  break_whole_into_tenths();
  wait_to_go_on();
}

void ask_double_borrow(const DecsubProblem& p, DecsubWorking& w) {
  w.double_borrow = true;
  dialog_window.print_line("But you have no tenths to break into hundredths.");
  wait_to_go_on();
  ask_whole_borrow(p, w);
  dialog_window.print_line("Now that you have some tenths, how many of those do you want to");
  dialog_window.print_line("break into hundredths?");
  ask_unseen("Type the number here: ", 400, 100, 1);
}

void ask_tenth_borrow(const DecsubProblem& p, DecsubWorking& w) {
  ask_how_to_get_more("hundredths", w.hundredths, p.h2, 2, "Break a tenth into hundredths.");
  if (w.tenths == 0) ask_double_borrow(p, w);
  w.hundredths += 10;
  ask_unseen("How many hundredths will that give you in total: ", 400, 100, w.hundredths);
  write_tenth_borrow(p);
  wait_seconds(0.3f);
  w.tenths -= 1;
  setcolor(kMarkColor);
  ask_number_at("How many tenths will that leave you: ", kTenthsColumnX, kBorrowLineY, w.tenths);
  setcolor(kWhite);
  dialog_window.print_line("Watch as a tenth is broken into hundredths.");
  wait_to_go_on();
  break_tenth_into_hundredths(w);
  wait_to_go_on();
}

void ask_hundredths_column(const DecsubProblem& p, DecsubWorking& w) {
  dialog_window.print_line("Let's start with the hundredths.");
  w.tenth_broken_for_hundredths = w.hundredths < p.h2;
  ask_enough_to_give_away("hundredths", w.hundredths, p.h2, YesNoRule::kFirstLetter, YesNoLines::kCapitals);
  if (w.tenth_broken_for_hundredths) ask_tenth_borrow(p, w);
  ask_how_many_left("hundredths", p.h2, kHundredthsColumnX, kAnswerLineY, w.hundredths - p.h2);
  if (p.h2 > 0) watch_giving_away("hundredths", [&] { give_away_hundredths(p, w); });
}

void decsub_steps(const DecsubProblem& p) {
  DecsubWorking w{p.t1, p.h1};
  if (p.h1 > 0 || p.h2 > 0) ask_hundredths_column(p, w);
  dialog_window.print_line("Let's subtract the tenths now.");
  w.whole_broken_for_tenths = w.tenths < p.t2;
  ask_enough_to_give_away("tenths", w.tenths, p.t2, YesNoRule::kFirstLetter, YesNoLines::kCapitals);
  if (w.whole_broken_for_tenths) ask_whole_borrow(p, w);
  ask_how_many_left("tenths", p.t2, kTenthsColumnX, kAnswerLineY, w.tenths - p.t2);
  watch_giving_away("tenths", [&] { give_away_tenths(p, w); });
  label_at(kPointColumnX, kAnswerLineY, ".");
  if (w.double_borrow || w.whole_broken_for_tenths) {
    // No leading zero in the difference: the typed 0 goes again.
    ask_number_at("How many wholes do you have left: ", kOnesColumnX, kAnswerLineY, 0);
    wait_seconds(0.5f);
    hide_cursor();
    const int c = getcolor();
    setcolor(background_color);
    move_pen_to(kOnesColumnX - 40, kAnswerLineY);
    paint_box(22, 40);
    setcolor(c);
    show_cursor();
  } else {
    ask_number_at("How many wholes do you have left: ", kOnesColumnX, kAnswerLineY, 1);
  }
}

// ---- Final Answer Only: the same pictures without the questions -------------------

void play_whole_borrow(const DecsubProblem& p, DecsubWorking& w) {
  w.tenths += 10;
  write_whole_borrow(p, w);
  hide_cursor();
  cross_out(-224);
  label_at(kOnesColumnX, kBorrowLineY, "0", kMarkColor);
  show_cursor();
  break_whole_into_tenths();
}

void play_final_answer_working(const DecsubProblem& p) {
  DecsubWorking w{p.t1, p.h1};
  if (p.h1 > 0 || p.h2 > 0) {
    w.tenth_broken_for_hundredths = w.hundredths < p.h2;
    if (w.tenth_broken_for_hundredths) {
      if (w.tenths == 0) {
        w.double_borrow = true;
        play_whole_borrow(p, w);
      }
      w.hundredths += 10;
      write_tenth_borrow(p);
      w.tenths -= 1;
      label_at(kTenthsColumnX, kBorrowLineY, int_text(w.tenths), kMarkColor);
      break_tenth_into_hundredths(w);
    }
    if (p.h2 > 0) give_away_hundredths(p, w);
  }
  w.whole_broken_for_tenths = w.tenths < p.t2;
  if (w.whole_broken_for_tenths) play_whole_borrow(p, w);
  give_away_tenths(p, w);
}

void decsub() {
  begin_problem();
  const DecsubProblem p = make_decsub_problem();
  record_problem(place_number_text({1, p.t1, p.h1}) + " - " + place_number_text({0, p.t2, p.h2}));
  display_decsub_screen(p);
  if (step_by_step_mode) {
    decsub_steps(p);
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [&p] {
          move_pen_to(kHundredthsColumnX, kAnswerLineY);
          judge_number(p.correct_answer);
        },
        [&p] {
          wait_seconds(0.5f);
          play_final_answer_working(p);
        });
  }
  end_problem();
}

}  // namespace

DecsubProblem make_decsub_problem() {
  DecsubProblem p{};
  p.t1 = plat::random(10);
  p.h1 = plat::random(10);
  // Quirk: Subtracting decimals
  p.t2 = plat::random(9) + 1;
  p.h2 = plat::random(10);
  p.correct_answer = round_to_places((100 + 10 * p.t1 + p.h1 - 10 * p.t2 - p.h2) / 100.0, 5);
  return p;
}

void decsub_startup() { run_exercise(decsub); }

}  // namespace lesson
