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

int top_row_y = 120, middle_row_y = 40, bottom_row_y = 0, answer_row_y = -120, problem_fraction_x = -225, answer_x = -125;
long whole1 = 0, whole2 = 0, whole3 = 0;
long n1 = 1, n2 = 1, numerator3 = 0;
long denominator1 = 2, denominator2 = 3, denominator3 = 1;
long common_denominator = 6;
long answer_numerator = 0, carried_wholes = 0, remainder_numerator = 0;

const ConvertLayout kTwoRowLayout = {-175, -125, 7, 160, 225, 50};
const ConvertLayout kThreeRowLayout = {-185, -140, 4, 175, 250, 40};

void create_two_fractions_sum(int code) {
  whole1 = whole2 = whole3 = 0;
  numerator3 = 0;
  denominator3 = 1;
  do {
    // Quirk: Rejected draws are redrawn
    denominator1 = code == 2051 ? random_denominator_2_4_8() : plat::random(8) + 2;
    n1 = plat::random(static_cast<int>(denominator1) - 1) + 1;
    denominator2 = code == 2051 ? random_denominator_2_4_8() : plat::random(8) + 2;
    n2 = plat::random(static_cast<int>(denominator2) - 1) + 1;
    reduce_to_lowest_terms(n1, denominator1);
    reduce_to_lowest_terms(n2, denominator2);
  } while (denominator1 == denominator2);
}

void create_three_mixed_sum() {
  do {
    denominator1 = plat::random(8) + 2;
    n1 = plat::random(static_cast<int>(denominator1) - 1) + 1;
    denominator2 = plat::random(8) + 2;
    n2 = plat::random(static_cast<int>(denominator2) - 1) + 1;
    denominator3 = plat::random(8) + 2;
    numerator3 = plat::random(static_cast<int>(denominator3) - 1) + 1;
    if (denominator1 == denominator2) denominator2 += 1;
    whole1 = plat::random(9) + 1;
    whole2 = plat::random(9) + 1;
    whole3 = plat::random(9) + 1;
    reduce_to_lowest_terms(n1, denominator1);
    reduce_to_lowest_terms(n2, denominator2);
    reduce_to_lowest_terms(numerator3, denominator3);
  } while (least_common_denominator(denominator1, denominator2, denominator3) > 75);
}

void record_fraction_problem(int terms) {
  const Fraction f[] = {Fraction(whole1, n1, denominator1), Fraction(whole2, n2, denominator2), Fraction(whole3, numerator3, denominator3)};
  record_problem(terms_text(f, terms, "+"));
}

// The reduction drawn on the answer pie at the pen: the CD cuts hidden on
// the coloured pieces and dotted, then the circle and the CD / g cuts in
// black.
void show_pie_reduction(long g, int r) {
  setcolor(kLightMagenta);
  draw_pie_cuts(common_denominator, r);
  setcolor(kWhite);
  draw_dotted_pie_cuts(common_denominator, r);
  setcolor(kBlack);
  draw_pie_circle(r);
  draw_pie_cuts(common_denominator / g, r);
  setcolor(kWhite);
}

// ---- two fractions -----------------------------------------------------------------

void draw_two_fractions_sum_screen() {
  move_pen_to(problem_fraction_x, top_row_y);
  write_fraction(n1, denominator1);
  move_pen_to(75, top_row_y);
  draw_fraction_pie(n1, denominator1, 13, 50);
  move_pen_to(problem_fraction_x, 0);
  write_fraction(n2, denominator2);
  move_pen_to(75, 0);
  draw_fraction_pie(n2, denominator2, 13, 50);
  label_at(problem_fraction_x - 54, -6, "+");
  line_at(problem_fraction_x - 45 - (least_common_denominator(denominator1, denominator2, 1) > 9 ? 2 : 0), -60, 170, kWhite);
  line_at(0, -60, 300, kLightMagenta);
}

// The sum as pies: a whole beside the rest when the sum is improper.
void draw_two_fractions_sum_pies() {
  if (answer_numerator > common_denominator) {
    whole_pie(115, answer_row_y, 50, common_denominator);
    move_pen_to(225, answer_row_y);
    draw_fraction_pie(answer_numerator - common_denominator, common_denominator, 13, 50);
  } else {
    move_pen_to(225, answer_row_y);
    draw_fraction_pie(answer_numerator, common_denominator, 13, 50);
  }
}

void add_two_fractions_steps() {
  common_denominator = ask_for_common_denominator(denominator1, denominator2, 1);
  write_common_denominator_row(kTwoRowLayout, top_row_y, common_denominator);
  write_common_denominator_row(kTwoRowLayout, 0, common_denominator);
  wait_seconds(0.5f);
  common_size_line(common_denominator);
  convert_row(kTwoRowLayout, "top", top_row_y, n1, denominator1, common_denominator, kLightMagenta, true);
  convert_row(kTwoRowLayout, "bottom", 0, n2, denominator2, common_denominator, kLightMagenta, false);

  answer_numerator = (common_denominator / denominator1) * n1 + (common_denominator / denominator2) * n2;
  draw_answer_bar(answer_x, answer_row_y, answer_numerator, common_denominator);
  empty_pie(225, answer_row_y, 50, common_denominator);
  new_size_lines("You know the new size of the pieces,i.e.,the number it now takes to");
  dialog_window.print_line("Now type in the numerator of the answer,");
  ask_number_at("i.e., the total number of pieces: ", answer_x, answer_row_y + 10, static_cast<double>(answer_numerator));

  move_pen_to(answer_x, answer_row_y);
  if (answer_numerator >= common_denominator) ask_for_proper_fraction(answer_numerator, common_denominator);
  const int x = getx(), y = gety();
  if (common_denominator < kPieCutLimit) {
    draw_two_fractions_sum_pies();
    wait_seconds(0.5f);
  }
  moveto(x, y);
  if (greatest_common_factor(answer_numerator % common_denominator, common_denominator) > 1) ask_for_reduced_fraction(answer_numerator % common_denominator, common_denominator);
}

void add_two_fractions_final_answer() {
  common_denominator = least_common_denominator(denominator1, denominator2, 1);
  answer_numerator = (common_denominator / denominator1) * n1 + (common_denominator / denominator2) * n2;
  const long g = greatest_common_factor(answer_numerator % common_denominator, common_denominator);
  fraction_final_answer(answer_x - 10, -95, common_denominator, Fraction(answer_numerator / common_denominator, (answer_numerator % common_denominator) / g, common_denominator / g), [g] {
    show_converted_row(kTwoRowLayout, top_row_y, n1, denominator1, common_denominator, kLightMagenta);
    show_converted_row(kTwoRowLayout, 0, n2, denominator2, common_denominator, kLightMagenta);
    draw_two_fractions_sum_pies();
    if (g > 1) {
      move_pen_to(225, answer_row_y);
      show_pie_reduction(g, 50);
    }
  });
}

void add_two_fractions() {
  top_row_y = 120, answer_row_y = -120, problem_fraction_x = -225, answer_x = -125;
  begin_problem();
  create_two_fractions_sum(exercise_code);
  record_fraction_problem(2);
  draw_two_fractions_sum_screen();
  if (step_by_step_mode)
    add_two_fractions_steps();
  else
    add_two_fractions_final_answer();
  end_problem();
}

// ---- three mixed numbers ---------------------------------------------------------

void draw_three_mixed_sum_screen() {
  const long w[] = {whole1, whole2, whole3}, n[] = {n1, n2, numerator3}, d[] = {denominator1, denominator2, denominator3};
  const int y[] = {top_row_y, middle_row_y, bottom_row_y};
  for (int i = 0; i < 3; ++i) {
    label_at(problem_fraction_x - 30, y[i] - 7, w[i]);
    move_pen_to(problem_fraction_x, y[i]);
    write_fraction(n[i], d[i]);
    move_pen_to(80, y[i]);
    draw_fraction_pie(n[i], d[i], 13, 40);
  }
  label_at(problem_fraction_x - 60, bottom_row_y - 6, "+");
  line_at(problem_fraction_x - 60 - (denominator1 > 9 || denominator2 > 9 ? 8 : 0), -82, 170, kWhite);
  line_at(0, -95, 300, kLightMagenta);
}

// Whole pies for the carried wholes, the rest as a pie beside them; in Final
// Answer Only the rest's reduction drawn on it.
void draw_three_mixed_sum_pies() {
  if (carried_wholes == 2) whole_pie(80, answer_row_y, 40, common_denominator);
  if (carried_wholes >= 1) whole_pie(165, answer_row_y, 40, common_denominator);
  if (remainder_numerator > 0) {
    move_pen_to(250, answer_row_y);
    draw_fraction_pie(remainder_numerator, common_denominator, 13, 40);
    const long g = greatest_common_factor(remainder_numerator, common_denominator);
    if (!step_by_step_mode && g > 1) show_pie_reduction(g, 40);
  }
}

void ask_converted_numerators() {
  static const char* const kRowOrdinals[] = {"first", "second", "third"};
  const long n[] = {n1, n2, numerator3}, d[] = {denominator1, denominator2, denominator3};
  const int y[] = {top_row_y, middle_row_y, bottom_row_y};
  for (int i = 0; i < 3; ++i) {
    const long f = common_denominator / d[i];
    ask_number_at(std::string("Type in the numerator of the ") + kRowOrdinals[i] + " fraction: ", answer_x, y[i] + 10,
                  static_cast<double>(f * n[i]));
    row_factor(kThreeRowLayout, y[i], common_denominator, f);
    if (common_denominator < kPieCutLimit)
      draw_converted_pie(kThreeRowLayout, y[i], n[i], d[i], common_denominator, kLightMagenta);
    else if (i == 0)
      pie_size_line();
  }
}

void add_three_mixed_steps() {
  common_denominator = ask_for_common_denominator(denominator1, denominator2, denominator3);
  write_common_denominator_row(kThreeRowLayout, top_row_y, common_denominator);
  write_common_denominator_row(kThreeRowLayout, middle_row_y, common_denominator);
  write_common_denominator_row(kThreeRowLayout, bottom_row_y, common_denominator);
  common_size_line(common_denominator);
  ask_converted_numerators();

  answer_numerator = (common_denominator / denominator1) * n1 + (common_denominator / denominator2) * n2 + (common_denominator / denominator3) * numerator3;
  draw_answer_bar(answer_x, answer_row_y, answer_numerator, common_denominator);
  empty_pie(250, answer_row_y, 40, common_denominator);
  new_size_lines("You know the new size of the pieces, i.e., the number it now takes to");
  ask_number_at("Now type in the numerator of the answer, i.e., the total number of colored pieces in the new size: ",
                answer_x, answer_row_y + 10, static_cast<double>(answer_numerator));

  carried_wholes = 0;
  remainder_numerator = answer_numerator;
  move_pen_to(answer_x, answer_row_y);
  if (answer_numerator >= common_denominator) {
    ask_for_proper_fraction(answer_numerator, common_denominator);
    carried_wholes = answer_numerator / common_denominator;
    remainder_numerator = answer_numerator % common_denominator;
  }
  const int x = getx(), y = gety();
  if (answer_numerator >= common_denominator) {
    // The improper fraction crossed out, both digits of a two-digit number.
    setcolor(kLightMagenta);
    x_out_at(answer_x - 12, answer_row_y + 17);
    if (answer_numerator > 9) x_out_at(answer_x - 30, answer_row_y + 17);
    x_out_at(answer_x - 12, answer_row_y - 18);
    if (common_denominator > 9) x_out_at(answer_x - 30, answer_row_y - 18);
    setcolor(kWhite);
  }
  if (common_denominator < kPieCutLimit) draw_three_mixed_sum_pies();
  moveto(x, y);
  if (remainder_numerator > 0 && greatest_common_factor(remainder_numerator, common_denominator) > 1) ask_for_reduced_fraction(remainder_numerator, common_denominator);

  const long wholes_sum = whole1 + whole2 + whole3;
  ask_number_at("How many wholes are there in the wholes column: ", problem_fraction_x - 30, answer_row_y - 7, static_cast<double>(wholes_sum));
  if (carried_wholes > 0) {
    dialog_window.print_line("How many wholes does that give you in total?");
    ask_number_at("Type in the number: ", problem_fraction_x + 15, answer_row_y - 7, static_cast<double>(carried_wholes + wholes_sum));
    setcolor(kLightMagenta);
    x_out_at(problem_fraction_x - 42, answer_row_y);
    if (wholes_sum > 9) x_out_at(problem_fraction_x - 60, answer_row_y);
    x_out_at(-82, answer_row_y);
    setcolor(kWhite);
  }
}

void add_three_mixed_final_answer() {
  common_denominator = least_common_denominator(denominator1, denominator2, denominator3);
  answer_numerator = (common_denominator / denominator1) * n1 + (common_denominator / denominator2) * n2 + (common_denominator / denominator3) * numerator3;
  carried_wholes = answer_numerator / common_denominator;
  remainder_numerator = answer_numerator % common_denominator;
  const long g = greatest_common_factor(remainder_numerator, common_denominator);
  fraction_final_answer(answer_x - 10, -105, common_denominator, Fraction(carried_wholes + whole1 + whole2 + whole3, remainder_numerator / g, common_denominator / g), [] {
    show_converted_row(kThreeRowLayout, top_row_y, n1, denominator1, common_denominator, kLightMagenta);
    show_converted_row(kThreeRowLayout, middle_row_y, n2, denominator2, common_denominator, kLightMagenta);
    show_converted_row(kThreeRowLayout, bottom_row_y, numerator3, denominator3, common_denominator, kLightMagenta);
    draw_three_mixed_sum_pies();
  });
}

void add_three_mixed_numbers() {
  top_row_y = 130, middle_row_y = 40, bottom_row_y = -50, answer_row_y = -140, problem_fraction_x = -225, answer_x = -140;
  begin_problem();
  create_three_mixed_sum();
  record_fraction_problem(3);
  draw_three_mixed_sum_screen();
  if (step_by_step_mode)
    add_three_mixed_steps();
  else
    add_three_mixed_final_answer();
  end_problem();
}

}  // namespace

AddfNumbers addf_generate(int code) {
  if (code == 2053)
    create_three_mixed_sum();
  else
    create_two_fractions_sum(code);
  return {whole1, whole2, whole3, n1, n2, numerator3, denominator1, denominator2, denominator3};
}

void addf_startup() {
  static const SubMenuItem kItems[] = {
      {"Adding halves, 4ths, 8ths", 110, add_two_fractions, true, false},
      {"Adding Different Fractions", 160, add_two_fractions, true, false},
      {"Adding Mixed Numbers", 210, add_three_mixed_numbers, true, false},
  };
  run_submenu_exercise("Adding Fractions", kItems, 3);
}

}  // namespace lesson
