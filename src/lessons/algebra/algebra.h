// Balance-beam algebra: the problem and its generator, the working of one
// problem that the exercise's dialogs (algebra.cpp) and the drawing of its
// equations and beams (beam.cpp) share, and the arithmetic the tests look at.
#pragma once
#include <string>

#include "fractions/fraction.h"

namespace lesson {

namespace alg {

// ---- the problem ------------------------------------------------------------------------------

// OPN1: what was done to X first (1 add A, 2 subtract A, 3 multiply by A,
// 4 divide by A).  OPN2: what was done to the result (after 1 or 2: 3 the
// whole multiplied by B, 4 divided by B; after 3: 1 add B, 2 subtract B;
// after 4: 1 add B, 2 subtract B, 3 multiply by B giving (B/A)X).  33 marks
// that the pupil multiplied b(X +- A) out.
struct AlgebraProblem {
  int unknown = 2, a = 1, b = 1, first_operation = 1, second_operation = 3;
  frac::Fraction middle_rhs, top_rhs;  // right sides after the first operation and after both
};

// The computer's problem, drawn with the shared random generator: X 2..99,
// whole right sides, exact divisions.
AlgebraProblem make_algebra_problem();
// The right side after the first operation (a mixed number after a division).
frac::Fraction rhs_after_first_operation(int unknown, int a, int first_operation);
// The right side of a player's two-step equation, not reduced.
frac::Fraction player_top_rhs(int unknown, int a, int b, int first_operation, int second_operation);
// The equation as the pupil sees it: "3X + 5 = 26", "X/4 - 2 = 7",
// "3(X + 5) = 24", "(X - 2)/4 = 5", "(2/3)X = 24"; one step or two.
std::string equation_text(const AlgebraProblem& p, bool two_step);

// ---- picture sizes ----------------------------------------------------------------------------

// Side of the right-pan weight for the right side f of the top ("TOP") or
// middle ("MID") beam, whose area stands for the value.  `after_44`: the
// middle beam after X/A +- B was multiplied by A; `after_div_a`: the middle
// beam of (B/A)X after the divisor went.
int right_pan_weight_side(const AlgebraProblem& p, const frac::Fraction& f, bool top, bool after_44 = false,
                          bool after_div_a = false);
// Side of a left-pan weight standing for v.
int left_pan_weight_side(const AlgebraProblem& p, int v);
// Units from the top of a 30-unit box to the cut of X - A.
int cut_from_top(int unknown, int a);
// Width share of the X/A - B box still filled (0.06 .. 0.9); nothing taken
// away when X/A is 0 (B is then 0 too).
double filled_width_share(int unknown, int a, int b);

// ---- the working of one problem ----------------------------------------------------------

// The positions of a written left side that the undo marks need.
struct Lhs {
  int left = -300, right = -150;     // extent of the whole left side
  int strike_x0 = 0, strike_x1 = 0;  // the term an undo step strikes through
  int strike_y = 0;
};

// One balance beam as drawn.
struct Beam {
  int yc = 0;     // screen y of the beam
  int xl = 0;     // screen x after the left-pan boxes
  int side = 0;   // the right weight's side
  int left_weight_side = 0;  // the left weight's side
  int lx = 0;     // the left weight's left edge
};

// What the dialogs and the drawing of one problem share while it is solved.
struct Working {
  // The equation as the lines now show it: the problem, with the middle
  // right side of the first step taken, 33 as the second operation once
  // b(X +- A) is multiplied out, and B and the second operation of the
  // one-step problem the middle line leaves.
  AlgebraProblem equation;
  // The expected first inverse operation (44: X/A +- B times A).
  int first_inverse_operation = 0;
  // The equation lines and the "=" sign, pen units.
  int line1_y = -80, line2_y = 50, line3_y = 80, equals_sign_x = -106;
  int beam1_y = -85, beam2_y = 45, beam3_y = 80;  // beam centres, pen y (x 140)
  int rhs_end_x = -50;              // pen x where right sides end (-50, or -32 for 3 digits)
  bool step_by_step_notes = false;  // the scaled-down note is shown (Step by Step)
  Lhs top_lhs, middle_lhs;
  int marked_rhs_left_x = -68;        // pen x where the right side being marked begins
  int marked_rhs_fraction_width = 0;  // how far its fraction's bar reaches right of rhs_end_x
  Beam top_beam, middle_beam, bottom_beam;
  std::string operation_phrase;  // the operation the both-sides question undoes ("addition of")
};

// ---- drawing (beam.cpp) -----------------------------------------------------------------------

void lay_out_equations(Working& work, bool two_step);
void show_top_equation_and_scale(Working& work);
void show_middle_equation_and_scale(Working& work);
// The middle left side; `without_term`: X and the sign only, the term to be typed.
void show_middle_lhs(Working& work, bool without_term);
void show_bottom_equation_and_scale(Working& work, bool hidden);
void show_answer_line(const Working& work);
void write_mixed_number(const frac::Fraction& f);
// The equals sign of a line and its right side, in the current colour.
void write_equals_and_rhs(const Working& work, int y, const frac::Fraction& f);
void draw_middle_beam(Working& work);
void draw_bottom_beam(Working& work);
// The first inverse step on the top equation, the last one on the middle
// equation, in colour 13.
void mark_first_step(Working& work);
void mark_last_step(Working& work);
// b(X +- A) multiplied out, written below the top line as the pupil gives
// it: part 0 the box and the sign after the typed coefficient, part 1 "="
// and the right side after the typed second term; then its undoing.
void write_multiplied_out(const Working& work, int part);
inline int multiplied_out_y(const Working& work) { return work.line3_y - 45; }
void mark_multiplied_out(const Working& work);
// The top beam changed by the first step instead of a middle beam.
void change_top_beam(Working& work);
// Paints over the levels that show X (two-player game).
void hide_lower_levels(const Working& work);
// The hidden weight of the bottom beam shows X (two-player game).
void reveal_x(const Working& work);
// After the first operation of a player's problem is known: the bottom beam
// redrawn with the size of box the problem will end with.
void redraw_bottom_weights(const Working& work);

}  // namespace alg

}  // namespace lesson
