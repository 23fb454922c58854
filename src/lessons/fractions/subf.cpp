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

constexpr int kTopRowY = 120, kAnswerRowY = -120, kSumLineY = -60, kProblemFractionX = -225, kAnswerX = -125;
constexpr int kHaveColor = 13, kGiveColor = 10;  // the colours of what you have and what you give away
const ConvertLayout kRowLayout = {-175, -125, 7, 160, 225, 50};

// The working of one problem: where its pies stand, the common denominator,
// the factors and converted numerators, the top whole (one less after a
// borrow) and the difference's numerator.
struct DifferenceWork {
  int problem_pie_x;
  long common_denominator, factor1, factor2, new_numerator1, new_numerator2;
  long top_whole, answer_numerator = 0;

  // The converted numerators for the common denominator cd.
  DifferenceWork(const SubfProblem& p, int pie_x, long cd)
      : problem_pie_x(pie_x),
        common_denominator(cd),
        factor1(cd / p.denominator1),
        factor2(cd / p.denominator2),
        new_numerator1(factor1 * p.n1),
        new_numerator2(factor2 * p.n2),
        top_whole(p.whole1) {}
};

SubfProblem make_two_fractions_difference(int code) {
  SubfProblem p{};
  do {
    // Quirk: Rejected draws are redrawn
    p.denominator1 = code == 2061 ? random_denominator_2_4_8() : plat::random(8) + 2;
    p.denominator2 = code == 2061 ? random_denominator_2_4_8() : plat::random(8) + 2;
    p.n1 = plat::random(static_cast<int>(p.denominator1) - 1) + 1;
    p.n2 = plat::random(static_cast<int>(p.denominator2) - 1) + 1;
    if (static_cast<double>(p.n2) / p.denominator2 > static_cast<double>(p.n1) / p.denominator1) {
      std::swap(p.n1, p.n2);
      std::swap(p.denominator1, p.denominator2);
    }
    reduce_to_lowest_terms(p.n1, p.denominator1);
    reduce_to_lowest_terms(p.n2, p.denominator2);
  } while (p.denominator1 == p.denominator2);
  return p;
}

SubfProblem make_mixed_difference() {
  SubfProblem p{};
  do {
    p.denominator1 = plat::random(8) + 2;
    p.n1 = plat::random(static_cast<int>(p.denominator1) - 1) + 1;
    p.denominator2 = plat::random(8) + 2;
    p.n2 = plat::random(static_cast<int>(p.denominator2) - 1) + 1;
    p.whole1 = plat::random(9) + 1;
    p.whole2 = plat::random(static_cast<int>(p.whole1));
    reduce_to_lowest_terms(p.n1, p.denominator1);
    reduce_to_lowest_terms(p.n2, p.denominator2);
  } while (p.denominator1 == p.denominator2);
  return p;
}

void record_fraction_problem(const SubfProblem& p) {
  const Fraction f[] = {Fraction(p.whole1, p.n1, p.denominator1), Fraction(p.whole2, p.n2, p.denominator2)};
  record_problem(terms_text(f, 2, "-"));
}

// The two rows of the problem: the fractions (with their wholes), their
// pies at `pie_x`, the minus sign and the lines under them.
void draw_subtraction_screen(const SubfProblem& p, bool mixed, int pie_x) {
  const long lcd = least_common_denominator(p.denominator1, p.denominator2, 1);
  if (mixed) {
    label_at(kProblemFractionX - 30, kTopRowY - 7, p.whole1);
    if (p.whole2 != 0) label_at(kProblemFractionX - 30, -7, p.whole2);
  }
  move_pen_to(kProblemFractionX, kTopRowY);
  write_fraction(p.n1, p.denominator1);
  move_pen_to(pie_x, kTopRowY);
  draw_fraction_pie(p.n1, p.denominator1, kHaveColor, 50);
  move_pen_to(kProblemFractionX, 0);
  write_fraction(p.n2, p.denominator2);
  move_pen_to(pie_x, 0);
  draw_fraction_pie(p.n2, p.denominator2, kGiveColor, 50);
  label_at(mixed ? kProblemFractionX - 60 : kProblemFractionX - 54, -6, "-");
  if (mixed)
    line_at(kProblemFractionX - 60 - (lcd > 9 ? 2 : 0), -60, 185, kWhite);
  else
    line_at(kProblemFractionX - 45 - (lcd > 9 ? 2 : 0), -60, 170, kWhite);
  line_at(0, kSumLineY, 300, kLightMagenta);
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

// The common denominator asked, written on both rows, and announced; the
// working goes on with it.
DifferenceWork set_up_common_denominator(const SubfProblem& p, int pie_x) {
  const DifferenceWork work(p, pie_x, ask_for_common_denominator(p.denominator1, p.denominator2, 1));
  write_common_denominator_row(kRowLayout, kTopRowY, work.common_denominator);
  write_common_denominator_row(kRowLayout, 0, work.common_denominator);
  wait_seconds(0.5f);
  common_size_line(work.common_denominator);
  return work;
}

// What there was (drawn by `have`), then what is given away drawn over it
// at `give_x`.
void watch_giving_away(const DifferenceWork& work, void (*have)(const DifferenceWork&), int give_x) {
  have(work);
  dialog_window.print_line("This is what you started with.");
  wait_to_go_on();
  pie_at(give_x, kAnswerRowY, work.new_numerator2, work.common_denominator, kGiveColor);
  dialog_window.print_line("You gave some away,");
  dialog_window.print_line("and this shows what's left.");
  wait_to_go_on();
}

// ---- two fractions -----------------------------------------------------------------

void draw_two_fractions_have_pie(const DifferenceWork& work) {
  pie_at(225, kAnswerRowY, work.new_numerator1, work.common_denominator, kHaveColor);
}

void subtract_two_fractions_steps(const SubfProblem& p) {
  DifferenceWork work = set_up_common_denominator(p, 75);
  const long cd = work.common_denominator;
  convert_row(kRowLayout, "top", kTopRowY, p.n1, p.denominator1, cd, kHaveColor, true);
  convert_row(kRowLayout, "bottom", 0, p.n2, p.denominator2, cd, kGiveColor, false);
  work.answer_numerator = work.new_numerator1 - work.new_numerator2;
  draw_answer_bar(kAnswerX, kAnswerRowY, work.answer_numerator, cd);
  empty_pie(225, kAnswerRowY, 50, cd);
  new_size_lines("You know the new size of the pieces, i.e., the number it now takes to");
  dialog_window.print_line("Now type in the numerator of the answer,");
  ask_number_at("i.e., what's left after you give " + int_text(work.new_numerator2) + " away: ", kAnswerX, kAnswerRowY + 10,
                static_cast<double>(work.answer_numerator));
  if (cd < kPieCutLimit) watch_giving_away(work, draw_two_fractions_have_pie, 225);
  if (greatest_common_factor(work.answer_numerator, cd) > 1) {
    move_pen_to(kAnswerX, kAnswerRowY);
    ask_for_reduced_fraction(work.answer_numerator, cd);
  }
}

void subtract_two_fractions_final_answer(const SubfProblem& p) {
  DifferenceWork work(p, 75, least_common_denominator(p.denominator1, p.denominator2, 1));
  const long cd = work.common_denominator;
  work.answer_numerator = work.new_numerator1 - work.new_numerator2;
  const long g = greatest_common_factor(work.answer_numerator, cd);
  fraction_final_answer(kAnswerX - 10, -95, cd, Fraction(0, work.answer_numerator / g, cd / g),
                        {kAnswerRowY, kSumLineY}, [&p, &work, cd] {
    show_converted_row(kRowLayout, kTopRowY, p.n1, p.denominator1, cd, kHaveColor);
    show_converted_row(kRowLayout, 0, p.n2, p.denominator2, cd, kGiveColor);
    draw_two_fractions_have_pie(work);
    pie_at(225, kAnswerRowY, work.new_numerator2, cd, kGiveColor);
  });
}

void subtract_two_fractions() {
  begin_problem();
  const SubfProblem p = make_two_fractions_difference(exercise_code);
  record_fraction_problem(p);
  draw_have_give_words();
  draw_subtraction_screen(p, false, 75);
  if (step_by_step_mode)
    subtract_two_fractions_steps(p);
  else
    subtract_two_fractions_final_answer(p);
  end_problem();
}

// ---- mixed numbers with borrowing ------------------------------------------------------

// The dotted cuts of the common size over a problem pie whose pieces are broken.
void cut_problem_pie(const DifferenceWork& work, int y, long f) {
  if (f <= 1 || work.common_denominator >= kPieCutLimit) return;
  move_pen_to(work.problem_pie_x, y);
  draw_dotted_pie_cuts(work.common_denominator, 50);
}

// The converted numerator of a row asked, its factor and the cuts.
void ask_row_numerator(const DifferenceWork& work, const char* which, int y, long n_new, long f) {
  ask_number_at(std::string("Type in the numerator of the ") + which + " fraction: ", kAnswerX, y + 10,
                static_cast<double>(n_new));
  row_factor(kRowLayout, y, work.common_denominator, f);
  cut_problem_pie(work, y, f);
}

// The marks of a borrow: the top whole and the old numerator crossed out,
// the lowered whole and the numerator grown by CD in light green.  `old_n`
// is the numerator before the borrow.
void cross_top_whole() {
  setcolor(kLightMagenta);
  x_out_at(kProblemFractionX - 42, 120);
  setcolor(kWhite);
}

void cross_old_numerator(long old_n) {
  setcolor(kLightMagenta);
  x_out_digits_at(kAnswerX - 12, 137, old_n);
  setcolor(kWhite);
}

void draw_borrowed_whole_pie(long cd) {
  if (cd < kPieCutLimit) whole_pie(235, 120, 50, cd);
}

// Reads the answer to a borrowing question in light green at (x, y).
void ask_number_in_green(const std::string& question, int x, int y, double n) {
  setcolor(kGiveColor);
  ask_number_at(question, x, y, n);
  setcolor(kWhite);
}

// The borrow asked step by step; the working takes the whole.
void ask_about_borrowing(DifferenceWork& work) {
  ask_unseen("What number do you want to borrow from to get more: ", 400, -150, static_cast<double>(work.top_whole));
  cross_top_whole();
  ask_number_in_green("How many wholes does that leave intact: ", kProblemFractionX - 60, 113,
                      static_cast<double>(work.top_whole - 1));
  work.top_whole -= 1;
  dialog_window.print_line("What do you do with the whole that you borrowed?");
  ask_unseen("What size pieces do you break it into: ", 400, -150, static_cast<double>(work.common_denominator));
  const long old_n = work.new_numerator1;
  work.new_numerator1 += work.common_denominator;
  ask_number_in_green("How many pieces of that size does that give you in total: ", kAnswerX, 156,
                      static_cast<double>(work.new_numerator1));
  cross_old_numerator(old_n);
  draw_borrowed_whole_pie(work.common_denominator);
}

// What there was in the answer row: after a borrow the whole at 235 beside
// the pieces there were; without one the pieces alone.
void draw_mixed_have_pies(const DifferenceWork& work) {
  const long cd = work.common_denominator;
  if (work.new_numerator1 <= cd) {
    pie_at(120, kAnswerRowY, work.new_numerator1, cd, kHaveColor);
  } else {
    whole_pie(235, kAnswerRowY, 50, cd);
    pie_at(120, kAnswerRowY, work.new_numerator1 - cd, cd, kHaveColor);
  }
}

int mixed_give_away_x(const DifferenceWork& work) { return work.new_numerator1 > work.common_denominator ? 235 : 120; }

void subtract_mixed_borrowing_steps(const SubfProblem& p) {
  DifferenceWork work = set_up_common_denominator(p, 120);
  const long cd = work.common_denominator;
  ask_row_numerator(work, "top", kTopRowY, work.new_numerator1, work.factor1);
  if (cd >= kPieCutLimit) pie_size_line();
  ask_row_numerator(work, "bottom", 0, work.new_numerator2, work.factor2);

  move_pen_to(kAnswerX, kAnswerRowY);
  draw_fraction_bar(1, cd);
  wait_seconds(0.5f);
  dialog_window.print_line("What size pieces are you now subtracting?");
  ask_number_at("I.e., what is the denominator of the answer: ", kAnswerX, kAnswerRowY - 25, static_cast<double>(cd));
  empty_pie(120, kAnswerRowY, 50, cd);

  const bool enough = work.new_numerator1 >= work.new_numerator2;
  ask_enough_pieces(enough);
  if (!enough) ask_about_borrowing(work);

  work.answer_numerator = work.new_numerator1 - work.new_numerator2;
  ask_number_at("How many pieces will you have left after you give " + int_text(work.new_numerator2) + " away: ", kAnswerX,
                kAnswerRowY + 10, static_cast<double>(work.answer_numerator));
  if (cd < kPieCutLimit) watch_giving_away(work, draw_mixed_have_pies, mixed_give_away_x(work));

  dialog_window.print_line("How many wholes will you have left after");
  ask_number_at("you give away the required amount: ", kProblemFractionX - 30, -127,
                static_cast<double>(work.top_whole - p.whole2));
  if (work.top_whole == p.whole2) {
    wait_seconds(0.5f);
    move_pen_to(kProblemFractionX - 30, -127);
    erase_label("0");
  }
  if (work.answer_numerator > 0 && greatest_common_factor(work.answer_numerator, cd) > 1) {
    move_pen_to(kAnswerX, kAnswerRowY);
    ask_for_reduced_fraction(work.answer_numerator, cd);
  }
}

void subtract_mixed_borrowing_final_answer(const SubfProblem& p) {
  DifferenceWork work(p, 120, least_common_denominator(p.denominator1, p.denominator2, 1));
  const long cd = work.common_denominator;
  const bool borrow = work.new_numerator1 < work.new_numerator2;
  const long old_n = work.new_numerator1;
  if (borrow) {
    work.top_whole -= 1;
    work.new_numerator1 += cd;
  }
  work.answer_numerator = work.new_numerator1 - work.new_numerator2;
  const long g = greatest_common_factor(work.answer_numerator, cd);
  const Fraction answer(work.top_whole - p.whole2, work.answer_numerator / g, cd / g);
  fraction_final_answer(kAnswerX - 10, -95, cd, answer, {kAnswerRowY, kSumLineY}, [&p, &work, cd, borrow, old_n] {
    show_converted_fraction(kRowLayout, kTopRowY, p.n1, p.denominator1, cd);
    show_converted_fraction(kRowLayout, 0, p.n2, p.denominator2, cd);
    if (borrow) {
      cross_top_whole();
      cross_old_numerator(old_n);
      setcolor(kGiveColor);
      label_at(kProblemFractionX - 60, 113, work.top_whole);
      label_at(kAnswerX, 156, work.new_numerator1);
      setcolor(kWhite);
    }
    cut_problem_pie(work, kTopRowY, work.factor1);
    cut_problem_pie(work, 0, work.factor2);
    if (borrow) draw_borrowed_whole_pie(cd);
    draw_mixed_have_pies(work);
    pie_at(mixed_give_away_x(work), kAnswerRowY, work.new_numerator2, cd, kGiveColor);
  });
}

void subtract_mixed_with_borrowing() {
  begin_problem();
  const SubfProblem p = make_mixed_difference();
  record_fraction_problem(p);
  draw_subtraction_screen(p, true, 120);
  if (step_by_step_mode)
    subtract_mixed_borrowing_steps(p);
  else
    subtract_mixed_borrowing_final_answer(p);
  end_problem();
}

}  // namespace

SubfProblem make_subf_problem(int code) {
  return code == 2063 ? make_mixed_difference() : make_two_fractions_difference(code);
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
