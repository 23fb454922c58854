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

const int top_row_y = 120, answer_row_y = -120, problem_fraction_x = -225, answer_x = -125;
int problem_pie_x = 75;  // the problem's pies
long whole1 = 0, whole2 = 0, n1 = 1, n2 = 1, denominator1 = 2, denominator2 = 3;
long common_denominator = 6, factor1 = 3, factor2 = 2, new_numerator1 = 3, new_numerator2 = 2, answer_numerator = 1;

const int kHaveColor = 13, kGiveColor = 10;  // the colours of what you have and what you give away
const ConvertLayout kRowLayout = {-175, -125, 7, 160, 225, 50};

void create_two_fractions_difference(int code) {
  whole1 = whole2 = 0;
  do {
    // Quirk: Rejected draws are redrawn
    denominator1 = code == 2061 ? random_denominator_2_4_8() : plat::random(8) + 2;
    denominator2 = code == 2061 ? random_denominator_2_4_8() : plat::random(8) + 2;
    n1 = plat::random(static_cast<int>(denominator1) - 1) + 1;
    n2 = plat::random(static_cast<int>(denominator2) - 1) + 1;
    if (static_cast<double>(n2) / denominator2 > static_cast<double>(n1) / denominator1) {
      std::swap(n1, n2);
      std::swap(denominator1, denominator2);
    }
    reduce_to_lowest_terms(n1, denominator1);
    reduce_to_lowest_terms(n2, denominator2);
  } while (denominator1 == denominator2);
}

void create_mixed_difference() {
  do {
    denominator1 = plat::random(8) + 2;
    n1 = plat::random(static_cast<int>(denominator1) - 1) + 1;
    denominator2 = plat::random(8) + 2;
    n2 = plat::random(static_cast<int>(denominator2) - 1) + 1;
    whole1 = plat::random(9) + 1;
    whole2 = plat::random(static_cast<int>(whole1));
    reduce_to_lowest_terms(n1, denominator1);
    reduce_to_lowest_terms(n2, denominator2);
  } while (denominator1 == denominator2);
}

// The converted numerators for the common denominator CD.
void convert_numerators() {
  factor1 = common_denominator / denominator1;
  factor2 = common_denominator / denominator2;
  new_numerator1 = factor1 * n1;
  new_numerator2 = factor2 * n2;
}

void record_fraction_problem() {
  const Fraction f[] = {Fraction(whole1, n1, denominator1), Fraction(whole2, n2, denominator2)};
  record_problem(terms_text(f, 2, "-"));
}

// The two rows of the problem: the fractions (with their wholes), their
// pies, the minus sign and the lines under them.
void draw_subtraction_screen(bool mixed) {
  const long lcd = least_common_denominator(denominator1, denominator2, 1);
  if (mixed) {
    label_at(problem_fraction_x - 30, top_row_y - 7, whole1);
    if (whole2 != 0) label_at(problem_fraction_x - 30, -7, whole2);
  }
  move_pen_to(problem_fraction_x, top_row_y);
  write_fraction(n1, denominator1);
  move_pen_to(problem_pie_x, top_row_y);
  draw_fraction_pie(n1, denominator1, kHaveColor, 50);
  move_pen_to(problem_fraction_x, 0);
  write_fraction(n2, denominator2);
  move_pen_to(problem_pie_x, 0);
  draw_fraction_pie(n2, denominator2, kGiveColor, 50);
  label_at(mixed ? problem_fraction_x - 60 : problem_fraction_x - 54, -6, "-");
  if (mixed)
    line_at(problem_fraction_x - 60 - (lcd > 9 ? 2 : 0), -60, 185, kWhite);
  else
    line_at(problem_fraction_x - 45 - (lcd > 9 ? 2 : 0), -60, 170, kWhite);
  line_at(0, -60, 300, kLightMagenta);
}

// "what you have" beside the top pie, "what you give away" beside the bottom one.
void draw_have_give_words() {
  static const char* const kHaveWords[] = {"what", "you", "have"};
  static const char* const kGiveAwayWords[] = {"what", "you", "give", "away"};
  setcolor(kHaveColor);
  set_font_left(3, 5, 8, 4, 8);
  for (int i = 0; i < 3; ++i) label_at(-70, 130 - 25 * i, kHaveWords[i]);
  for (int i = 0; i < 4; ++i) label_at(-70, 25 - 25 * i, kGiveAwayWords[i]);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kWhite);
}

// The common denominator asked, written on both rows, and announced.
void set_up_common_denominator() {
  common_denominator = ask_for_common_denominator(denominator1, denominator2, 1);
  convert_numerators();
  write_common_denominator_row(kRowLayout, top_row_y, common_denominator);
  write_common_denominator_row(kRowLayout, 0, common_denominator);
  wait_seconds(0.5f);
  common_size_line(common_denominator);
}

// What there was, then what is given away drawn over it.
void watch_giving_away(void (*have)(), int give_x) {
  have();
  dialog_window.print_line("This is what you started with.");
  wait_to_go_on();
  pie_at(give_x, answer_row_y, new_numerator2, common_denominator, kGiveColor);
  dialog_window.print_line("You gave some away,");
  dialog_window.print_line("and this shows what's left.");
  wait_to_go_on();
}

// ---- two fractions -----------------------------------------------------------------

void draw_two_fractions_have_pie() { pie_at(225, answer_row_y, new_numerator1, common_denominator, kHaveColor); }

void subtract_two_fractions_steps() {
  set_up_common_denominator();
  convert_row(kRowLayout, "top", top_row_y, n1, denominator1, common_denominator, kHaveColor, true);
  convert_row(kRowLayout, "bottom", 0, n2, denominator2, common_denominator, kGiveColor, false);
  answer_numerator = new_numerator1 - new_numerator2;
  draw_answer_bar(answer_x, answer_row_y, answer_numerator, common_denominator);
  empty_pie(225, answer_row_y, 50, common_denominator);
  new_size_lines("You know the new size of the pieces,i.e.,the number it now takes to");
  dialog_window.print_line("Now type in the numerator of the answer,");
  ask_number_at("i.e., what's left after you give " + int_text(new_numerator2) + " away: ", answer_x, answer_row_y + 10,
                static_cast<double>(answer_numerator));
  if (common_denominator < kPieCutLimit) watch_giving_away(draw_two_fractions_have_pie, 225);
  if (greatest_common_factor(answer_numerator, common_denominator) > 1) {
    move_pen_to(answer_x, answer_row_y);
    ask_for_reduced_fraction(answer_numerator, common_denominator);
  }
}

void subtract_two_fractions_final_answer() {
  common_denominator = least_common_denominator(denominator1, denominator2, 1);
  convert_numerators();
  answer_numerator = new_numerator1 - new_numerator2;
  const long g = greatest_common_factor(answer_numerator, common_denominator);
  fraction_final_answer(answer_x - 10, -95, common_denominator, Fraction(0, answer_numerator / g, common_denominator / g), [] {
    show_converted_row(kRowLayout, top_row_y, n1, denominator1, common_denominator, kHaveColor);
    show_converted_row(kRowLayout, 0, n2, denominator2, common_denominator, kGiveColor);
    draw_two_fractions_have_pie();
    pie_at(225, answer_row_y, new_numerator2, common_denominator, kGiveColor);
  });
}

void subtract_two_fractions() {
  problem_pie_x = 75;
  begin_problem();
  create_two_fractions_difference(exercise_code);
  record_fraction_problem();
  draw_have_give_words();
  draw_subtraction_screen(false);
  if (step_by_step_mode)
    subtract_two_fractions_steps();
  else
    subtract_two_fractions_final_answer();
  end_problem();
}

// ---- mixed numbers with borrowing ------------------------------------------------------

// The dotted cuts of the common size over a problem pie whose pieces are broken.
void cut_problem_pie(int y, long f) {
  if (f <= 1 || common_denominator >= kPieCutLimit) return;
  move_pen_to(problem_pie_x, y);
  draw_dotted_pie_cuts(common_denominator, 50);
}

// The converted numerator of a row asked, its factor and the cuts.
void ask_row_numerator(const char* which, int y, long n_new, long f) {
  ask_number_at(std::string("Type in the numerator of the ") + which + " fraction: ", answer_x, y + 10,
                static_cast<double>(n_new));
  row_factor(kRowLayout, y, common_denominator, f);
  cut_problem_pie(y, f);
}

// The marks of a borrow: the top whole and the old numerator crossed out,
// the lowered whole and the numerator grown by CD in light green.  `old_n`
// is the numerator before the borrow.
void cross_top_whole() {
  setcolor(kLightMagenta);
  x_out_at(problem_fraction_x - 42, 120);
  setcolor(kWhite);
}

void cross_old_numerator(long old_n) {
  setcolor(kLightMagenta);
  x_out_at(answer_x - 12, 137);
  if (old_n > 9) x_out_at(answer_x - 30, 137);
  setcolor(kWhite);
}

void draw_borrowed_whole_pie() {
  if (common_denominator < kPieCutLimit) whole_pie(235, 120, 50, common_denominator);
}

// Reads the answer to a borrowing question in light green at (x, y).
void ask_number_in_green(const std::string& question, int x, int y, double n) {
  setcolor(kGiveColor);
  ask_number_at(question, x, y, n);
  setcolor(kWhite);
}

void ask_about_borrowing() {
  ask_unseen("What number do you want to borrow from to get more: ", 400, -150, static_cast<double>(whole1));
  cross_top_whole();
  ask_number_in_green("How many wholes does that leave intact: ", problem_fraction_x - 60, 113, static_cast<double>(whole1 - 1));
  whole1 -= 1;
  dialog_window.print_line("What do you do with the whole that you borrowed?");
  ask_unseen("What size pieces do you break it into: ", 400, -150, static_cast<double>(common_denominator));
  const long old_n = new_numerator1;
  new_numerator1 += common_denominator;
  ask_number_in_green("How many pieces of that size does that give you in total: ", answer_x, 156, static_cast<double>(new_numerator1));
  cross_old_numerator(old_n);
  draw_borrowed_whole_pie();
}

// What there was in the answer row: after a borrow the whole at 235 beside
// the pieces there were; without one the pieces alone.
void draw_mixed_have_pies() {
  if (new_numerator1 <= common_denominator) {
    pie_at(120, answer_row_y, new_numerator1, common_denominator, kHaveColor);
  } else {
    whole_pie(235, answer_row_y, 50, common_denominator);
    pie_at(120, answer_row_y, new_numerator1 - common_denominator, common_denominator, kHaveColor);
  }
}

int mixed_give_away_x() { return new_numerator1 > common_denominator ? 235 : 120; }

void show_subtraction_answer() { watch_giving_away(draw_mixed_have_pies, mixed_give_away_x()); }

void subtract_mixed_borrowing_steps() {
  set_up_common_denominator();
  ask_row_numerator("top", top_row_y, new_numerator1, factor1);
  if (common_denominator >= kPieCutLimit) pie_size_line();
  ask_row_numerator("bottom", 0, new_numerator2, factor2);

  move_pen_to(answer_x, answer_row_y);
  draw_fraction_bar(1, common_denominator);
  wait_seconds(0.5f);
  dialog_window.print_line("What size pieces are you now subtracting?");
  ask_number_at("I.e., what is the denominator of the answer: ", answer_x, answer_row_y - 25, static_cast<double>(common_denominator));
  empty_pie(120, answer_row_y, 50, common_denominator);

  const bool enough = new_numerator1 >= new_numerator2;
  ask_enough_pieces(enough);
  if (!enough) ask_about_borrowing();

  answer_numerator = new_numerator1 - new_numerator2;
  ask_number_at("How many pieces will you have left after you give " + int_text(new_numerator2) + " away: ", answer_x, answer_row_y + 10,
                static_cast<double>(answer_numerator));
  if (common_denominator < kPieCutLimit) show_subtraction_answer();

  dialog_window.print_line("How many wholes will you have left after");
  ask_number_at("you give away the required amount: ", problem_fraction_x - 30, -127, static_cast<double>(whole1 - whole2));
  if (whole1 == whole2) {
    wait_seconds(0.5f);
    move_pen_to(problem_fraction_x - 30, -127);
    erase_label("0");
  }
  if (answer_numerator > 0 && greatest_common_factor(answer_numerator, common_denominator) > 1) {
    move_pen_to(answer_x, answer_row_y);
    ask_for_reduced_fraction(answer_numerator, common_denominator);
  }
}

void subtract_mixed_borrowing_final_answer() {
  common_denominator = least_common_denominator(denominator1, denominator2, 1);
  convert_numerators();
  const bool borrow = new_numerator1 < new_numerator2;
  const long old_n = new_numerator1;
  if (borrow) {
    whole1 -= 1;
    new_numerator1 += common_denominator;
  }
  answer_numerator = new_numerator1 - new_numerator2;
  const long g = greatest_common_factor(answer_numerator, common_denominator);
  fraction_final_answer(answer_x - 10, -95, common_denominator, Fraction(whole1 - whole2, answer_numerator / g, common_denominator / g), [borrow, old_n] {
    show_converted_fraction(kRowLayout, top_row_y, n1, denominator1, common_denominator);
    show_converted_fraction(kRowLayout, 0, n2, denominator2, common_denominator);
    if (borrow) {
      cross_top_whole();
      cross_old_numerator(old_n);
      setcolor(kGiveColor);
      label_at(problem_fraction_x - 60, 113, whole1);
      label_at(answer_x, 156, new_numerator1);
      setcolor(kWhite);
    }
    cut_problem_pie(top_row_y, factor1);
    cut_problem_pie(0, factor2);
    if (borrow) draw_borrowed_whole_pie();
    draw_mixed_have_pies();
    pie_at(mixed_give_away_x(), answer_row_y, new_numerator2, common_denominator, kGiveColor);
  });
}

void subtract_mixed_with_borrowing() {
  problem_pie_x = 120;
  begin_problem();
  create_mixed_difference();
  record_fraction_problem();
  draw_subtraction_screen(true);
  if (step_by_step_mode)
    subtract_mixed_borrowing_steps();
  else
    subtract_mixed_borrowing_final_answer();
  end_problem();
}

}  // namespace

SubfNumbers subf_generate(int code) {
  if (code == 2063)
    create_mixed_difference();
  else
    create_two_fractions_difference(code);
  return {whole1, whole2, n1, n2, denominator1, denominator2};
}

void subf_startup() {
  static const SubMenuItem kItems[] = {
      {"Subtracting halves, 4ths, 8ths", 110, subtract_two_fractions, true, false},
      {"Subtracting Different Fractions", 160, subtract_two_fractions, true, false},
      {"Subtraction with Borrowing", 210, subtract_mixed_with_borrowing, true, false},
  };
  run_submenu_exercise("Subtracting Fractions", kItems, 3);
}

}  // namespace lesson
