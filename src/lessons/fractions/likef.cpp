// Like Fractions: adding and subtracting fractions with the same
// denominator, with magenta pies for what you have and green ones for what
// is given away, and subtracting mixed numbers where a whole may have to be
// borrowed and broken into pieces.  Step by Step asks for the size of the
// pieces, how many there are, whether there are enough, the borrowing, and
// leads on to the proper-fraction and reduction dialogs where the answer
// needs them; Final Answer Only asks for the reduced answer and counts it.
#include "lessons/fractions/likef.h"

#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/fractions/fraction_lesson.h"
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

// Pen coordinates with y growing upward: the top row at 120, the second number's row at 0 and the
// answer row at -120 mirror each other, and a denominator is asked 25 below its bar. Other places
// in the code are offsets from these, so moving a row means checking the plain numbers too.
constexpr int kTopRowY = 120;      // the top row
constexpr int kAnswerRowY = -120;  // the answer row
constexpr int kSumLineY = -60;     // the line above it
constexpr int kPieX = 120;         // the pies
constexpr int kBorrowingPieX = 75;  // the pies with borrowing
constexpr int kWholesX = -200;     // the wholes

// Light magenta also draws the crosses and the line over the answer pies; light green also writes
// the new whole and numerator after a borrow.
const int kHaveColor = kLightMagenta, kGivenColor = kLightGreen;

}  // namespace

// Draws D from 2 to 20 and both numerators from 1 to D - 1, so each fraction is proper, and starts
// over until the second is in lowest terms too.
LikefProblem make_likef_add_problem() {
  LikefProblem p{};
  do {
    p.d = plat::random(19) + 2;
    p.n1 = plat::random(static_cast<int>(p.d) - 1) + 1;
    // Reducing may shrink D, so N2 has to be drawn after it: 6/8 becomes 3/4, and N2 then comes
    // from 1 to 3 instead of 1 to 7.
    reduce_to_lowest_terms(p.n1, p.d);
    p.n2 = plat::random(static_cast<int>(p.d) - 1) + 1;
  } while (greatest_common_factor(p.n2, p.d) != 1);
  return p;
}

// 1 <= N2 < N1 < D.  A first numerator that reduces to 1 leaves no room for
// a smaller second one: that draw is made again.
LikefProblem make_likef_sub_problem() {
  LikefProblem p{};
  for (;;) {
    // D starts at 3 and N1 at 2, the smallest values that leave room for a smaller N2 of at least
    // 1.
    p.d = plat::random(18) + 3;
    p.n1 = plat::random(static_cast<int>(p.d) - 2) + 2;
    reduce_to_lowest_terms(p.n1, p.d);
    if (p.n1 <= 1) continue;
    // N1 is at least 2 here, so the range handed to the generator is at least 1 and N2 ends
    // between 1 and N1 - 1. With 6/9 reduced to 2/3, N2 can only be 1.
    p.n2 = plat::random(static_cast<int>(p.n1) - 1) + 1;
    if (greatest_common_factor(p.n2, p.d) == 1) break;
  }
  return p;
}

// Draws two mixed numbers, the first of which may be a bare whole. N1 may also be as large as N2
// or larger, so some of these problems need no borrowing and the callers must handle both cases.
LikefProblem make_likef_borrow_problem() {
  LikefProblem p{};
  do {
    p.whole1 = plat::random(9) + 1;
    // The second whole is smaller than the first, so even after one whole is borrowed the
    // difference of the wholes is not below 0.
    p.whole2 = plat::random(static_cast<int>(p.whole1));
    p.d = plat::random(19) + 2;
    p.n1 = plat::random(static_cast<int>(p.d));
    reduce_to_lowest_terms(p.n1, p.d);  // no change when N1 is 0
    p.n2 = plat::random(static_cast<int>(p.d) - 1) + 1;
  } while (greatest_common_factor(p.n2, p.d) != 1);
  return p;
}

namespace {

// The reduced answer w and n/d (a whole alone when n is 0).
Fraction reduced_answer(long w, long n, long d) {
  // A zero numerator gets the denominator 1 and skips the reduction. N and D are copies, so
  // reducing them leaves the caller's numbers alone.
  if (n == 0) return Fraction(w, 0, 1);
  reduce_to_lowest_terms(n, d);
  return Fraction(w, n, d);
}

// Adding and plain subtracting leave both wholes at 0, so the same text builder serves all three
// items.
std::string problem_text(const LikefProblem& p, const char* sign) {
  return fraction_to_text(Fraction(p.whole1, p.n1, p.d)) + sign + fraction_to_text(Fraction(p.whole2, p.n2, p.d));
}

// The caller's colour comes back, but the type does not: it is set to the right-justified one that
// the numbers drawn next rely on.
void row_labels(int y, const char* second) {
  const int old = getcolor();
  setcolor(kHaveColor);
  set_font_left(3, 5, 8, 4, 8);
  label_at(-95, y, "What you");
  label_at(-95, y - 25, second);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(old);
}

// Draws the two numbers, their pies and the lines under them. With borrowing the pies stand
// further left, at 75, which leaves room for a second pie 125 further right.
void draw_like_problem(const LikefProblem& p, bool subtract, bool borrowing) {
  const int pie_x = borrowing ? kBorrowingPieX : kPieX;
  // With borrowing N1 may be 0, and the first number is then written as its whole alone.
  if (!borrowing || p.n1 > 0) fraction_at(-160, kTopRowY, p.n1, p.d);
  pie_at(pie_x, kTopRowY, p.n1, p.d, kHaveColor);
  fraction_at(-160, 0, p.n2, p.d);
  pie_at(pie_x, 0, p.n2, p.d, subtract ? kGivenColor : kHaveColor);
  if (subtract) {
    row_labels(kTopRowY + 5, "start with");
    row_labels(5, "give away");
  }
  if (borrowing) {
    label_at(kWholesX, kTopRowY - 7, p.whole1);
    if (p.whole2 != 0) label_at(kWholesX, -7, p.whole2);
    label_at(-280, -25, "-");
    line_at(-270, -60, 170, kWhite);
    line_at(0, kSumLineY, 275, kHaveColor);
  } else {
    label_at(-250, -25, subtract ? "-" : "+");
    // A two-digit denominator is wider, so the line starts 8 further left; the entry in
    // likef_final_entry shifts by the same 8.
    line_at(p.d > 9 ? -248 : -240, -60, 140, kWhite);
    line_at(0, kSumLineY, 240, kHaveColor);
  }
}

// Final Answer Only: the prompt, the entry under the line, counted.
void likef_final_entry(long d, const Fraction& f) {
  // No drawing is handed over for after the answer; the callers draw the pies themselves once this
  // returns. The entry holds f by reference, and callers pass a temporary, so it may not be kept
  // beyond this call.
  ask_final_answer(AnswerPrompt::kTypeReducedAnswer, [d, &f] { fraction_entry_at(d > 9 ? -178 : -170, -95, f); }, nullptr);
}

// Step by Step: the answer's bar, the denominator under it and an empty pie
// at pie_x cut into that many pieces.
void ask_answer_denominator(int pie_x, long d, const char* question, long numerator) {
  // The numerator goes only to the bar. The pupil is asked for it later, by the caller.
  move_pen_to(-160, kAnswerRowY);
  draw_fraction_bar(numerator, d);
  dialog_window.print_line(question);
  ask_number_at("I.e., what is the denominator of the answer: ", -160, kAnswerRowY - 25, static_cast<double>(d));
  empty_pie_at(pie_x, kAnswerRowY, d);
  wait_seconds(0.5f);
}

// The closing lines over the pies of what is left.
void show_whats_left(const LikefProblem& p, int x_full) {
  // The green pieces go over the pie already standing at this centre, cut the same way, so the
  // magenta still seen is the answer: 5/8 with 2 pieces covered leaves 3. The texts and pauses act
  // in Step by Step only, which lets both modes share this.
  pie_at(x_full, kAnswerRowY, p.n2, p.d, kGivenColor);
  explain("You gave some away,");
  explain("and this shows what's left.");
  explain_pause();
}

// What you start with must be drawn first, because the given pieces are laid on top of it.
void draw_answer_pies_without_borrow(const LikefProblem& p, int pie_x) {
  pie_at(pie_x, kAnswerRowY, p.n1, p.d, kHaveColor);
  explain("This is what you started with.");
  explain_pause();
  show_whats_left(p, pie_x);
}

// After a borrow the old pieces and the broken whole are separate pies, and all of N2 is taken
// from the whole, which is large enough because N2 < D. For 3 1/5 - 1 3/5 the pies show 1/5 and
// 5/5; covering 3 leaves 1 + 2 = 3 fifths.
void draw_answer_pies_after_borrow(const LikefProblem& p) {
  int x_full = kBorrowingPieX;
  if (p.n1 > 0) {
    pie_at(kBorrowingPieX, kAnswerRowY, p.n1, p.d, kHaveColor);
    // Without old pieces the whole takes the first place itself, so no gap is left.
    x_full = kBorrowingPieX + 125;
  }
  whole_pie_at(x_full, kAnswerRowY, p.d);
  explain("This is what you started with.");
  explain_pause();
  show_whats_left(p, x_full);
}

void ask_to_reduce_answer(long answer_numerator, long d) {
  // A zero numerator is kept out, since there is no fraction left to reduce.
  if (answer_numerator > 0 && greatest_common_factor(answer_numerator, d) > 1) {
    move_pen_to(-160, kAnswerRowY);
    ask_for_reduced_fraction(answer_numerator, d);
  }
}

// ---- adding -----------------------------------------------------------------------

void draw_like_sum_pies(long sum, long d) {
  // Two proper fractions add up to less than 2, so one whole and one partial pie are enough: 5/6 +
  // 5/6 gives a whole and 10 - 6 = 4 sixths.
  if (sum <= d) {
    pie_at(kPieX, kAnswerRowY, sum, d, kHaveColor);
  } else {
    whole_pie_at(kPieX, kAnswerRowY, d);
    pie_at(kPieX + 125, kAnswerRowY, sum - d, d, kHaveColor);
  }
}

// Adds two proper fractions. Step by Step builds the sum from denominator to numerator and then
// tidies it up; the other mode asks for the finished answer at once and draws the pies afterwards.
void add_like_fractions() {
  begin_problem();
  const LikefProblem p = make_likef_add_problem();
  const long d = p.d;
  record_problem(problem_text(p, " + "));
  draw_like_problem(p, false, false);
  const long sum = p.n1 + p.n2, remainder = sum % d;
  if (step_by_step_mode) {
    ask_answer_denominator(kPieX, d, "What size pieces are you adding?", sum);
    dialog_window.print_line("How many pieces of that size do you have?");
    ask_number_at("Type in the number: ", -160, kAnswerRowY + 10, static_cast<double>(sum));
    move_pen_to(-160, kAnswerRowY);
    // A sum equal to D also goes this way, because it makes a whole with nothing over.
    if (sum >= d) ask_for_proper_fraction(sum, d);
    // Drawing the pies moves the pen, so the place where the last dialog left it is kept for the
    // reduction that follows.
    const int x = pen_picture_x(), y = pen_picture_y();
    if (exercise_code != 0) draw_like_sum_pies(sum, d);
    // Only the part beyond the whole is reduced: 5/8 + 5/8 is 10/8, the remainder is 2, and 2/8
    // still has the common factor 2.
    if (remainder != 0 && greatest_common_factor(remainder, d) > 1) {
      move_pen_to(x, y);
      ask_for_reduced_fraction(remainder, d);
    }
  } else {
    likef_final_entry(d, reduced_answer(sum / d, remainder, d));
    // This object lives to the end of the block and so covers the drawing after it. An
    // exercise_code of 0 means the pupil has left, and nothing more is drawn.
    const AnswerPiesAboveButton fit(kAnswerRowY, kSumLineY);
    if (exercise_code != 0) draw_like_sum_pies(sum, d);
  }
  end_problem();
}

// ---- subtracting ------------------------------------------------------------------

// "How many pieces ... give" N2 " away" and the end of the question.
void ask_how_many_left(long n2, const char* start, const char* end, bool end_line) {
  // With end_line false the text stays open, so that the number judged next belongs to the same
  // line; with true the caller prints a prompt of its own below.
  dialog_window.type_text(start);
  dialog_window.type_text(" ");
  dialog_window.type_text(n2);
  if (end_line)
    dialog_window.print_line(end);
  else
    dialog_window.type_text(end);
}

void subtract_like_fractions() {
  begin_problem();
  const LikefProblem p = make_likef_sub_problem();
  record_problem(problem_text(p, " - "));
  draw_like_problem(p, true, false);
  // Between 1 and D - 2, as the generator keeps N2 below N1 and N1 below D. This item therefore
  // has no zero answer and no whole to split off.
  const long answer_numerator = p.n1 - p.n2;
  if (step_by_step_mode) {
    ask_answer_denominator(kPieX, p.d, "What size pieces are you giving away?", answer_numerator);
    ask_how_many_left(p.n2, "How many pieces of that size will you have left after you give", " away?", true);
    ask_number_at("Type in the number: ", -160, kAnswerRowY + 10, static_cast<double>(answer_numerator));
    draw_answer_pies_without_borrow(p, kPieX);
    ask_to_reduce_answer(answer_numerator, p.d);
  } else {
    likef_final_entry(p.d, reduced_answer(0, answer_numerator, p.d));
    const AnswerPiesAboveButton fit(kAnswerRowY, kSumLineY);
    if (exercise_code != 0) draw_answer_pies_without_borrow(p, kPieX);
  }
  end_problem();
}

// ---- subtracting with borrowing ---------------------------------------------------

// The working of one borrowing problem: the top whole and numerator, one
// whole less and d pieces more after a borrow.
struct BorrowWork {
  // A borrow keeps the value the same: 3 1/5 becomes 2 and 6/5, both 16 fifths. Without a borrow
  // the two fields simply hold the problem's own numbers.
  long top_whole, new_numerator1;
};

void cross_out(int x, int y, int r) {
  const int old = getcolor();
  setcolor(kHaveColor);
  move_pen_to(x, y);
  draw_cross_mark(r);
  setcolor(old);
}

// The place must follow the same rule as in draw_answer_pies_after_borrow, so that the borrowed
// whole stands in one column in both rows.
void draw_borrowed_whole_pie(const LikefProblem& p) {
  whole_pie_at(p.n1 > 0 ? kBorrowingPieX + 125 : kBorrowingPieX, kTopRowY, p.d);
}

// Leads through one borrow on the top row and records the result in `work`, from which the caller
// then subtracts. It is meant for N1 < N2 only.
void ask_like_borrowing(const LikefProblem& p, BorrowWork& work) {
  const long n1 = p.n1, d = p.d;
  ask_unseen("What number do you want to borrow from to get more: ", 400, -150, static_cast<double>(work.top_whole));
  cross_out(kWholesX - 12, kTopRowY, 9);
  dialog_window.type_text("How many wholes does that leave intact: ");
  // The number is judged at the pen in the current colour, so both are set first and white is put
  // back afterwards.
  move_pen_to(-230, kTopRowY - 7);
  setcolor(kGivenColor);
  judge_number(static_cast<double>(work.top_whole - 1));
  setcolor(kWhite);
  work.top_whole -= 1;
  dialog_window.print_line("What do you do with the whole that you borrowed?");
  move_pen_to(-160, kTopRowY);
  draw_fraction_bar(n1 + d, d);
  ask_unseen("What size pieces do you break it into: ", 400, -150, static_cast<double>(d));
  // A bare whole has no fraction on the top row yet, so its denominator has to be written here
  // under the new bar.
  if (n1 == 0) {
    move_pen_to(-160, kTopRowY);
    move_pen_by(0, 25);
    label(d);
  }
  dialog_window.type_text("How many pieces of that size does that give you in total: ");
  // An existing numerator keeps its place and is crossed out below, so the new total goes above it
  // in green. With N1 at 0 the normal numerator place is free.
  if (n1 > 0) {
    move_pen_to(-160, kTopRowY + 36);
    setcolor(kGivenColor);
  } else {
    move_pen_to(-160, kTopRowY + 10);
  }
  judge_number(static_cast<double>(n1 + d));
  setcolor(kWhite);
  work.new_numerator1 = n1 + d;
  if (n1 > 0) cross_out(-172, kTopRowY + 17, 10);
  draw_borrowed_whole_pie(p);
}

void subtract_like_borrowing_steps(const LikefProblem& p) {
  // The bar is drawn for D + N1, the largest numerator the problem can reach, whether or not a
  // borrow follows.
  ask_answer_denominator(kBorrowingPieX, p.d, "What size pieces are you giving away?", p.d + p.n1);
  ask_enough_pieces(p.n1 >= p.n2);
  BorrowWork work{p.whole1, p.n1};
  const bool borrowing = p.n1 < p.n2;
  if (borrowing) ask_like_borrowing(p, work);
  // Works for both cases, since `work` still holds the problem's own numerator when nothing was
  // borrowed.
  const long answer_numerator = work.new_numerator1 - p.n2;
  ask_how_many_left(p.n2, "How many pieces will you have left after you give", " away: ", false);
  move_pen_to(-160, kAnswerRowY + 10);
  judge_number(static_cast<double>(answer_numerator));
  if (borrowing)
    draw_answer_pies_after_borrow(p);
  else
    draw_answer_pies_without_borrow(p, kBorrowingPieX);
  // Zero comes up only when N1 equals N2; after a borrow at least one piece is left, because N2 <
  // D. The crosses strike out both the 0 and the denominator under it.
  if (answer_numerator == 0) {
    cross_out(-172, -103, 10);
    cross_out(-172, -138, 10);
    wait_seconds(0.5f);
  }
  // Wholes and numerator are not both 0: without a borrow the wholes differ by at least 1, and
  // with one the numerator is at least 1.
  const long wholes = work.top_whole - p.whole2;
  ask_number_at("Now type in the number of wholes you have left after you give away the required amount: ", kWholesX,
                kAnswerRowY - 7, static_cast<double>(wholes));
  // A whole of 0 is shown briefly and then wiped, so that the answer reads 3/5 and not 0 3/5.
  if (wholes == 0) {
    wait_seconds(0.5f);
    move_pen_to(kWholesX, kAnswerRowY - 7);
    erase_label("0");
  }
  ask_to_reduce_answer(answer_numerator, p.d);
}

// Works out the borrow without questions, takes the answer, and then draws on the top row what
// Step by Step would have built up there.
void subtract_like_borrowing_final_answer(const LikefProblem& p) {
  const bool borrowing = p.n1 < p.n2;
  const BorrowWork work = borrowing ? BorrowWork{p.whole1 - 1, p.d + p.n1} : BorrowWork{p.whole1, p.n1};
  const long answer_numerator = work.new_numerator1 - p.n2;
  likef_final_entry(p.d, reduced_answer(work.top_whole - p.whole2, answer_numerator, p.d));
  if (exercise_code == 0) return;
  const AnswerPiesAboveButton fit(kAnswerRowY, kSumLineY);
  if (!borrowing) {
    draw_answer_pies_without_borrow(p, kBorrowingPieX);
    return;
  }
  cross_out(kWholesX - 12, kTopRowY, 9);
  label_at(-230, kTopRowY - 7, int_text(work.top_whole), kGivenColor);
  const int old = getcolor();
  setcolor(kGivenColor);
  // A bare whole gains a complete fraction, 4 becoming 3 5/5. Otherwise the old numerator is
  // crossed out and the total is written above it, both in the places used by ask_like_borrowing.
  if (p.n1 == 0) {
    fraction_at(-160, kTopRowY, p.d, p.d);
  } else {
    cross_out(-172, kTopRowY + 17, 10);
    label_at(-160, kTopRowY + 36, work.new_numerator1);
  }
  setcolor(old);
  draw_borrowed_whole_pie(p);
  draw_answer_pies_after_borrow(p);
}

void subtract_like_with_borrowing() {
  begin_problem();
  const LikefProblem p = make_likef_borrow_problem();
  record_problem(problem_text(p, " - "));
  draw_like_problem(p, true, true);
  if (step_by_step_mode)
    subtract_like_borrowing_steps(p);
  else
    subtract_like_borrowing_final_answer(p);
  end_problem();
}

const SubMenuItem kItems[] = {
    {"Adding Like Fractions", 110, add_like_fractions, true, false},
    {"Subtracting Like Fractions", 160, subtract_like_fractions, true, false},
    {"Subtraction With Borrowing", 210, subtract_like_with_borrowing, true, false},
};

}  // namespace

// The 3 is the number of entries in kItems and has to change with the table.
void likef_startup() { run_submenu_exercise("Like Fractions", kItems, 3); }

}  // namespace lesson
