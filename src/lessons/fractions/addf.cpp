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

// Where the rows of the problem, the answer and the problem's fractions stand.
struct SumRows {
  int top_row_y, middle_row_y, bottom_row_y, answer_row_y, problem_fraction_x, answer_x;
};
// The second fraction of the two-fraction screen stands at y 0, written as a literal in the
// drawing, asking and working code, so moving that row means changing those calls as well.
constexpr SumRows kTwoFractionRows = {120, 40, 0, -120, -225, -125};
constexpr SumRows kThreeMixedRows = {130, 40, -50, -140, -225, -140};
// Each value serves both the screen's magenta line and the call to fraction_final_answer, which
// keeps the two in step.
constexpr int kTwoFractionsLineY = -60, kThreeMixedLineY = -95;  // the lines above the answers

// The working of one problem: the common denominator it goes on with, the
// sum's numerator over it, and (three mixed numbers) the wholes it carries
// and what is left over.
struct SumWork {
  // Step by Step takes this from ask_for_common_denominator, Final Answer Only from
  // least_common_denominator. The later arithmetic needs only a common multiple of the
  // denominators, not the least one.
  long common_denominator = 0;
  long answer_numerator = 0, carried_wholes = 0, remainder_numerator = 0;
};

const ConvertLayout kTwoRowLayout = {-175, -125, 7, 160, 225, 50};
const ConvertLayout kThreeRowLayout = {-185, -140, 4, 175, 250, 40};

// Code 2051 draws halves, fourths and eighths; other codes draw denominators from 2 to 9. The
// numerator lies between 1 and the denominator less 1, so both fractions are proper and their sum
// stays below 2.
AddfProblem make_two_fractions_sum(int code) {
  // The third term is 0/1 rather than 0/0 because sum_numerator divides by all three denominators;
  // as 0/1 it adds nothing.
  AddfProblem p{0, 0, 0, 0, 0, 0, 0, 0, 1};
  do {
    // Quirk: Rejected draws are redrawn
    p.denominator1 = code == 2051 ? random_denominator_2_4_8() : plat::random(8) + 2;
    p.n1 = plat::random(static_cast<int>(p.denominator1) - 1) + 1;
    p.denominator2 = code == 2051 ? random_denominator_2_4_8() : plat::random(8) + 2;
    p.n2 = plat::random(static_cast<int>(p.denominator2) - 1) + 1;
    // Reducing comes before the loop's comparison, so the test sees the denominators the pupil
    // sees: 2/4 and 1/2 are redrawn, while 2/4 and 1/4 are kept as 1/2 and 1/4. Two reduced
    // fractions with different denominators cannot add up to exactly 1, and the later steps
    // therefore always have a remainder over the common denominator.
    reduce_to_lowest_terms(p.n1, p.denominator1);
    reduce_to_lowest_terms(p.n2, p.denominator2);
  } while (p.denominator1 == p.denominator2);
  return p;
}

// Redraws until the least common denominator of the reduced fractions is at most 75: eighths,
// ninths and sixths pass with 72, while sevenths, eighths and ninths fail with 504.
AddfProblem make_three_mixed_sum() {
  AddfProblem p{};
  do {
    p.denominator1 = plat::random(8) + 2;
    p.n1 = plat::random(static_cast<int>(p.denominator1) - 1) + 1;
    p.denominator2 = plat::random(8) + 2;
    p.n2 = plat::random(static_cast<int>(p.denominator2) - 1) + 1;
    p.denominator3 = plat::random(8) + 2;
    p.numerator3 = plat::random(static_cast<int>(p.denominator3) - 1) + 1;
    // Raising the denominator leaves n2 smaller than it, so the fraction stays proper. A pair of
    // ninths turns the second into tenths, the one way a denominator reaches 10. Since reduction
    // follows, two denominators can still end up equal, as with 2/4 and 1/2.
    if (p.denominator1 == p.denominator2) p.denominator2 += 1;
    p.whole1 = plat::random(9) + 1;
    p.whole2 = plat::random(9) + 1;
    p.whole3 = plat::random(9) + 1;
    reduce_to_lowest_terms(p.n1, p.denominator1);
    reduce_to_lowest_terms(p.n2, p.denominator2);
    reduce_to_lowest_terms(p.numerator3, p.denominator3);
  } while (least_common_denominator(p.denominator1, p.denominator2, p.denominator3) > 75);
  return p;
}

// Two-fraction problems pass 2 as the number of terms, which keeps the 0/1 placeholder out of the
// recorded text; their wholes are 0.
void record_fraction_problem(const AddfProblem& p, int terms) {
  const Fraction f[] = {Fraction(p.whole1, p.n1, p.denominator1), Fraction(p.whole2, p.n2, p.denominator2),
                        Fraction(p.whole3, p.numerator3, p.denominator3)};
  record_problem(terms_text(f, terms, "+"));
}

// The sum's numerator over the common denominator.
long sum_numerator(const AddfProblem& p, long cd) {
  // The divisions are exact only if cd is a multiple of all three denominators; otherwise they
  // would truncate. For 1/2 + 3/4 over 4 this gives 2 * 1 + 1 * 3 + 4 * 0 = 5. Wholes are not
  // included, so mixed-number callers add them separately.
  return (cd / p.denominator1) * p.n1 + (cd / p.denominator2) * p.n2 + (cd / p.denominator3) * p.numerator3;
}

// The reduction drawn on the answer pie at the pen: the CD cuts hidden on
// the coloured pieces and dotted, then the circle and the CD / g cuts in
// black.
void show_pie_reduction(long cd, long g, int r) {
  // The order matters because each pass paints over the one before. With cd 12 and g 3, twelve
  // cuts are hidden and dotted, then four black ones go on top. g must divide cd, and the colour
  // is left white whatever it was before.
  setcolor(kLightMagenta);
  draw_pie_cuts(cd, r);
  setcolor(kWhite);
  draw_dotted_pie_cuts(cd, r);
  setcolor(kBlack);
  draw_pie_circle(r);
  draw_pie_cuts(cd / g, r);
  setcolor(kWhite);
}

// ---- two fractions -----------------------------------------------------------------

void draw_two_fractions_sum_screen(const AddfProblem& p) {
  const SumRows& rows = kTwoFractionRows;
  move_pen_to(rows.problem_fraction_x, rows.top_row_y);
  write_fraction(p.n1, p.denominator1);
  move_pen_to(75, rows.top_row_y);
  draw_fraction_pie(p.n1, p.denominator1, 13, 50);
  move_pen_to(rows.problem_fraction_x, 0);
  write_fraction(p.n2, p.denominator2);
  move_pen_to(75, 0);
  draw_fraction_pie(p.n2, p.denominator2, 13, 50);
  label_at(rows.problem_fraction_x - 54, -6, "+");
  // The line starts 2 further left once the least common denominator has two digits: 1/4 + 1/8
  // keeps x at -270, 1/4 + 1/3 with twelfths moves it to -272.
  line_at(rows.problem_fraction_x - 45 - (least_common_denominator(p.denominator1, p.denominator2, 1) > 9 ? 2 : 0), -60,
          170, kWhite);
  line_at(0, kTwoFractionsLineY, 300, kLightMagenta);
}

// The sum as pies: a whole beside the rest when the sum is improper.
void draw_two_fractions_sum_pies(const SumWork& work) {
  const int y = kTwoFractionRows.answer_row_y;
  const long cd = work.common_denominator;
  // Two proper fractions give at most one whole, so a single whole pie is enough. For 3/4 + 5/8
  // over 8 the numerator is 11, drawn as a whole and 3/8.
  if (work.answer_numerator > cd) {
    whole_pie(115, y, 50, cd);
    move_pen_to(225, y);
    draw_fraction_pie(work.answer_numerator - cd, cd, 13, 50);
  } else {
    move_pen_to(225, y);
    draw_fraction_pie(work.answer_numerator, cd, 13, 50);
  }
}

void add_two_fractions_steps(const AddfProblem& p) {
  const SumRows& rows = kTwoFractionRows;
  SumWork work;
  const long cd = work.common_denominator = ask_for_common_denominator(p.denominator1, p.denominator2, 1);
  write_common_denominator_row(kTwoRowLayout, rows.top_row_y, cd);
  write_common_denominator_row(kTwoRowLayout, 0, cd);
  wait_seconds(0.5f);
  common_size_line(cd);
  convert_row(kTwoRowLayout, "top", rows.top_row_y, p.n1, p.denominator1, cd, kLightMagenta, true);
  convert_row(kTwoRowLayout, "bottom", 0, p.n2, p.denominator2, cd, kLightMagenta, false);

  const long sum = work.answer_numerator = sum_numerator(p, cd);
  draw_answer_bar(rows.answer_x, rows.answer_row_y, sum, cd);
  empty_pie(225, rows.answer_row_y, 50, cd);
  new_size_lines("You know the new size of the pieces, i.e., the number it now takes to");
  dialog_window.print_line("Now type in the numerator of the answer,");
  ask_number_at("i.e., the total number of pieces: ", rows.answer_x, rows.answer_row_y + 10, static_cast<double>(sum));

  move_pen_to(rows.answer_x, rows.answer_row_y);
  if (sum >= cd) ask_for_proper_fraction(sum, cd);
  // The pies move the pen, so its position after the last question is kept here and restored
  // below; ask_for_reduced_fraction then carries on beside the answer already written.
  const int x = getx(), y = gety();
  if (cd < kPieCutLimit) {
    draw_two_fractions_sum_pies(work);
    wait_seconds(0.5f);
  }
  moveto(x, y);
  // Taking sum % cd covers both cases: it is the sum itself when proper and the part left beside
  // the whole when improper.
  if (greatest_common_factor(sum % cd, cd) > 1) ask_for_reduced_fraction(sum % cd, cd);
}

void add_two_fractions_final_answer(const AddfProblem& p) {
  const SumRows& rows = kTwoFractionRows;
  SumWork work;
  const long cd = work.common_denominator = least_common_denominator(p.denominator1, p.denominator2, 1);
  const long sum = work.answer_numerator = sum_numerator(p, cd);
  // Only the part beyond the whole is reduced. For 5/6 + 1/2 over 6 the sum is 8, leaving 2 with g
  // = 2, so the expected answer is 1 1/3.
  const long g = greatest_common_factor(sum % cd, cd);
  // The drawing callback holds p and work by reference, so it must run before this function
  // returns.
  fraction_final_answer(rows.answer_x - 10, -95, cd, Fraction(sum / cd, (sum % cd) / g, cd / g),
                        {rows.answer_row_y, kTwoFractionsLineY}, [&p, &work, g] {
    show_converted_row(kTwoRowLayout, kTwoFractionRows.top_row_y, p.n1, p.denominator1, work.common_denominator, kLightMagenta);
    show_converted_row(kTwoRowLayout, 0, p.n2, p.denominator2, work.common_denominator, kLightMagenta);
    draw_two_fractions_sum_pies(work);
    if (g > 1) {
      // Both branches of draw_two_fractions_sum_pies put the fractional part at this centre with
      // radius 50, so the reduction lands on it with or without a whole beside it.
      move_pen_to(225, kTwoFractionRows.answer_row_y);
      show_pie_reduction(work.common_denominator, g, 50);
    }
  });
}

void add_two_fractions() {
  begin_problem();
  // Two menu entries start this same function; exercise_code alone decides which denominators are
  // drawn.
  const AddfProblem p = make_two_fractions_sum(exercise_code);
  record_fraction_problem(p, 2);
  draw_two_fractions_sum_screen(p);
  if (step_by_step_mode)
    add_two_fractions_steps(p);
  else
    add_two_fractions_final_answer(p);
  end_problem();
}

// ---- three mixed numbers ---------------------------------------------------------

void draw_three_mixed_sum_screen(const AddfProblem& p) {
  const SumRows& rows = kThreeMixedRows;
  const long w[] = {p.whole1, p.whole2, p.whole3}, n[] = {p.n1, p.n2, p.numerator3};
  const long d[] = {p.denominator1, p.denominator2, p.denominator3};
  const int y[] = {rows.top_row_y, rows.middle_row_y, rows.bottom_row_y};
  for (int i = 0; i < 3; ++i) {
    label_at(rows.problem_fraction_x - 30, y[i] - 7, w[i]);
    move_pen_to(rows.problem_fraction_x, y[i]);
    write_fraction(n[i], d[i]);
    move_pen_to(80, y[i]);
    draw_fraction_pie(n[i], d[i], 13, 40);
  }
  label_at(rows.problem_fraction_x - 60, rows.bottom_row_y - 6, "+");
  // The extra 8 units make room for a two-digit denominator. From the generator that can only be a
  // second fraction in tenths.
  line_at(rows.problem_fraction_x - 60 - (p.denominator1 > 9 || p.denominator2 > 9 ? 8 : 0), -82, 170, kWhite);
  line_at(0, kThreeMixedLineY, 300, kLightMagenta);
}

// Whole pies for the carried wholes, the rest as a pie beside them; in Final
// Answer Only the rest's reduction drawn on it.
void draw_three_mixed_sum_pies(const SumWork& work) {
  const int y = kThreeMixedRows.answer_row_y;
  const long cd = work.common_denominator;
  // Three proper fractions add up to less than 3, so at most two wholes are carried. A single
  // whole takes the place at 165, next to the remainder at 250, and the place at 80 is used only
  // for a second.
  if (work.carried_wholes == 2) whole_pie(80, y, 40, cd);
  if (work.carried_wholes >= 1) whole_pie(165, y, 40, cd);
  // The remainder can be 0 here, as in 1/2 + 1/3 + 1/6, and then no fraction pie is drawn.
  if (work.remainder_numerator > 0) {
    move_pen_to(250, y);
    draw_fraction_pie(work.remainder_numerator, cd, 13, 40);
    const long g = greatest_common_factor(work.remainder_numerator, cd);
    // In Step by Step the reduction is left to ask_for_reduced_fraction. The pen is not moved
    // again here, so the cuts go wherever draw_fraction_pie leaves it.
    if (!step_by_step_mode && g > 1) show_pie_reduction(cd, g, 40);
  }
}

void ask_converted_numerators(const AddfProblem& p, long cd) {
  static const char* const kRowOrdinals[] = {"first", "second", "third"};
  const SumRows& rows = kThreeMixedRows;
  const long n[] = {p.n1, p.n2, p.numerator3}, d[] = {p.denominator1, p.denominator2, p.denominator3};
  const int y[] = {rows.top_row_y, rows.middle_row_y, rows.bottom_row_y};
  for (int i = 0; i < 3; ++i) {
    const long f = cd / d[i];
    ask_number_at(std::string("Type in the numerator of the ") + kRowOrdinals[i] + " fraction: ", rows.answer_x, y[i] + 10,
                  static_cast<double>(f * n[i]));
    row_factor(kThreeRowLayout, y[i], cd, f);
    // From kPieCutLimit up no converted pies are drawn, and the line about it is printed for the
    // first row only.
    if (cd < kPieCutLimit)
      draw_converted_pie(kThreeRowLayout, y[i], n[i], d[i], cd, kLightMagenta);
    else if (i == 0)
      pie_size_line();
  }
}

void add_three_mixed_steps(const AddfProblem& p) {
  const SumRows& rows = kThreeMixedRows;
  SumWork work;
  const long cd = work.common_denominator = ask_for_common_denominator(p.denominator1, p.denominator2, p.denominator3);
  write_common_denominator_row(kThreeRowLayout, rows.top_row_y, cd);
  write_common_denominator_row(kThreeRowLayout, rows.middle_row_y, cd);
  write_common_denominator_row(kThreeRowLayout, rows.bottom_row_y, cd);
  common_size_line(cd);
  ask_converted_numerators(p, cd);

  const long sum = work.answer_numerator = sum_numerator(p, cd);
  draw_answer_bar(rows.answer_x, rows.answer_row_y, sum, cd);
  empty_pie(250, rows.answer_row_y, 40, cd);
  new_size_lines("You know the new size of the pieces, i.e., the number it now takes to");
  ask_number_at("Now type in the numerator of the answer, i.e., the total number of colored pieces in the new size: ",
                rows.answer_x, rows.answer_row_y + 10, static_cast<double>(sum));

  // These values hold for a proper sum and are replaced below when sum reaches cd. For 1/2 + 2/3 +
  // 3/4 over 12 the sum is 23, which becomes 1 carried whole and 11 left over; a sum equal to cd
  // carries 1 and leaves 0.
  work.carried_wholes = 0;
  work.remainder_numerator = sum;
  move_pen_to(rows.answer_x, rows.answer_row_y);
  if (sum >= cd) {
    ask_for_proper_fraction(sum, cd);
    work.carried_wholes = sum / cd;
    work.remainder_numerator = sum % cd;
  }
  // Read before the crossing out and the pies, both of which move the pen, and restored after them
  // so that the reduction question continues from the end of the mixed number.
  const int x = getx(), y = gety();
  if (sum >= cd) {
    // The improper fraction crossed out, every digit.
    setcolor(kLightMagenta);
    x_out_digits_at(rows.answer_x - 12, rows.answer_row_y + 17, sum);
    x_out_digits_at(rows.answer_x - 12, rows.answer_row_y - 18, cd);
    setcolor(kWhite);
  }
  if (cd < kPieCutLimit) draw_three_mixed_sum_pies(work);
  moveto(x, y);
  // The remainder is tested first because a sum of exactly 1 or 2 leaves no fraction to reduce.
  if (work.remainder_numerator > 0 && greatest_common_factor(work.remainder_numerator, cd) > 1)
    ask_for_reduced_fraction(work.remainder_numerator, cd);

  const long wholes_sum = p.whole1 + p.whole2 + p.whole3;
  ask_number_at("How many wholes are there in the wholes column: ", rows.problem_fraction_x - 30, rows.answer_row_y - 7,
                static_cast<double>(wholes_sum));
  // Without a carry the sum of the wholes column is already the whole part of the answer, so the
  // second question and the crossing out are skipped. With wholes 3, 5 and 8 and one carried, the
  // pupil types 16 and then 17.
  if (work.carried_wholes > 0) {
    dialog_window.print_line("How many wholes does that give you in total?");
    ask_number_at("Type in the number: ", rows.problem_fraction_x + 15, rows.answer_row_y - 7,
                  static_cast<double>(work.carried_wholes + wholes_sum));
    setcolor(kLightMagenta);
    x_out_digits_at(rows.problem_fraction_x - 42, rows.answer_row_y, wholes_sum);
    x_out_at(-82, rows.answer_row_y);
    setcolor(kWhite);
  }
}

void add_three_mixed_final_answer(const AddfProblem& p) {
  const SumRows& rows = kThreeMixedRows;
  SumWork work;
  const long cd = work.common_denominator = least_common_denominator(p.denominator1, p.denominator2, p.denominator3);
  work.answer_numerator = sum_numerator(p, cd);
  work.carried_wholes = work.answer_numerator / cd;
  work.remainder_numerator = work.answer_numerator % cd;
  const long g = greatest_common_factor(work.remainder_numerator, cd);
  // The carried wholes join the three given ones, and only the remainder is reduced. With wholes
  // 1, 2 and 3 and fractions 1/2, 1/3 and 1/2 over 6, the numerator 8 carries 1 and leaves 2/6, so
  // the answer is 7 1/3.
  const Fraction answer(work.carried_wholes + p.whole1 + p.whole2 + p.whole3, work.remainder_numerator / g, cd / g);
  fraction_final_answer(rows.answer_x - 10, -105, cd, answer, {rows.answer_row_y, kThreeMixedLineY}, [&p, &work] {
    const long cd = work.common_denominator;
    show_converted_row(kThreeRowLayout, kThreeMixedRows.top_row_y, p.n1, p.denominator1, cd, kLightMagenta);
    show_converted_row(kThreeRowLayout, kThreeMixedRows.middle_row_y, p.n2, p.denominator2, cd, kLightMagenta);
    show_converted_row(kThreeRowLayout, kThreeMixedRows.bottom_row_y, p.numerator3, p.denominator3, cd, kLightMagenta);
    // Step by Step is off on this path, so this call also draws the reduction on the remainder's
    // pie.
    draw_three_mixed_sum_pies(work);
  });
}

void add_three_mixed_numbers() {
  begin_problem();
  const AddfProblem p = make_three_mixed_sum();
  record_fraction_problem(p, 3);
  draw_three_mixed_sum_screen(p);
  if (step_by_step_mode)
    add_three_mixed_steps(p);
  else
    add_three_mixed_final_answer(p);
  end_problem();
}

}  // namespace

// The exercises call the two generators directly, so a change to the choice made here does not
// reach them.
AddfProblem make_addf_problem(int code) {
  return code == 2053 ? make_three_mixed_sum() : make_two_fractions_sum(code);
}

void addf_startup() {
  static const SubMenuItem kItems[] = {
      {"Adding halves, 4ths, 8ths", 110, add_two_fractions, true, false},
      {"Adding Different Fractions", 160, add_two_fractions, true, false},
      {"Adding Mixed Numbers", 210, add_three_mixed_numbers, true, false},
  };
  // The count must match the number of entries in kItems.
  run_submenu_exercise("Adding Fractions", kItems, 3);
}

}  // namespace lesson
