// Balance-beam algebra: the state shared by the exercise's dialogs
// (algebra.cpp) and the drawing of its equations and beams (beam.cpp), and
// the arithmetic the tests look at.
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
// that the pupil multiplied B(X +- A) out.
struct Problem {
  int UNK = 2, A = 1, B = 1, OPN1 = 1, OPN2 = 3;
  frac::Fraction M_RHS, T_RHS;  // right sides after the first operation and after both
};

// The computer's problem, drawn with the shared random generator: X 2..99,
// whole right sides, exact divisions.
Problem COMPUTER_PROBLEM();
// The right side after the first operation (a mixed number after a division).
frac::Fraction MIDDLE_RHS(int unk, int a, int opn1);
// The right side of a player's two-step equation, not reduced.
frac::Fraction PLAYER_T_RHS(int unk, int a, int b, int opn1, int opn2);
// The equation as the pupil sees it: "3X + 5 = 26", "X/4 - 2 = 7",
// "3(X + 5) = 24", "(X - 2)/4 = 5", "(2/3)X = 24"; one step or two.
std::string EQUATION_TEXT(const Problem& p, bool two_step);

// ---- picture sizes ----------------------------------------------------------------------------

// Side of the right-pan weight for the right side f of the top ("TOP") or
// middle ("MID") beam, whose area stands for the value.  `after_44`: the
// middle beam after X/A +- B was multiplied by A; `after_div_a`: the middle
// beam of (B/A)X after the divisor went.
int RHS_SIDE(const Problem& p, const frac::Fraction& f, bool top, bool after_44 = false, bool after_div_a = false);
// Side of a left-pan weight standing for v.
int LHS_SIDE(const Problem& p, int v);
// Units from the top of a 30-unit box to the cut of X - A.
int CUT_FROM_TOP(int unk, int a);
// Width share of the X/A - B box still filled (0.06 .. 0.9); nothing taken
// away when X/A is 0 (B is then 0 too).
double MINUS_SHARE(int unk, int a, int b);

// ---- the module state the drawing reads ------------------------------------------------------

extern Problem problem;
extern int SOLN1;                // the expected first inverse operation (44: X/A +- B times A)
extern int Y1, Y2, Y3, XE;       // equation lines and the "=" sign, pen units
extern int YC1, YC2, YC3;        // beam centres, pen y (x 140)
extern int RHS_X;                // pen x where right sides end (-50, or -32 for 3 digits)
extern bool STEP_BY_STEP_NOTES;  // the scaled-down note is shown (Step by Step)

// ---- drawing (beam.cpp) -----------------------------------------------------------------------

void LAYOUT(bool two_step);
void SHOW_TOP_EQN_AND_SCALE();
void SHOW_MIDDLE_EQN_AND_SCALE();
// The middle left side; `without_term`: X and the sign only, the term to be typed.
void SHOW_MID_LHS(bool without_term);
void SHOW_BOTTOM_EQN_AND_SCALE(bool hidden);
void ANSWER_LINE();
void WRITE_MN(const frac::Fraction& f);
// The equals sign of a line and its right side, in the current colour.
void WRITE_RHS(int y, const frac::Fraction& f);
void DRAW_MIDDLE_BB();
void DRAW_BOTTOM_BB();
// The first inverse step on the top equation, the last one on the middle
// equation, in colour 13.
void MARK_FIRST_STEP();
void MARK_LAST_STEP();
// B(X +- A) multiplied out, written below the top line as the pupil gives
// it: part 0 the box and the sign after the typed coefficient, part 1 "="
// and the right side after the typed second term; then its undoing.
void WRITE_MULTIPLIED_OUT(int part);
inline int MULT_OUT_Y() { return Y3 - 45; }
void MARK_MULTIPLIED_OUT();
// The top beam changed by the first step instead of a middle beam.
void CHANGE_TOP_BB();
// Paints over the levels that show X (two-player game).
void HIDE_LOWER_LEVELS();
// The hidden weight of the bottom beam shows X (two-player game).
void REVEAL_X();
// After the first operation of a player's problem is known: the bottom beam
// redrawn with the size of box the problem will end with.
void REDRAW_BOTTOM_WTS();

}  // namespace alg

}  // namespace lesson
