// Multiplying Fractions: the problem and its generators, and the
// cross-cancelling dialog, which the division of fractions uses too.
#pragma once

namespace lesson {

// The factors of one product: whole parts (0 = none), numerators
// (0 = no fraction part), denominators (1 when the fraction part is absent)
// and the improper numerators W x D + N.
struct MultfProblem {
  long whole1, n1, denominator1, improper_numerator1;
  long whole2, n2, denominator2, improper_numerator2;
};

// Draws a problem with the shared random generator: two proper fractions
// (the simple item) or two mixed numbers (the mixed item, redrawn until the
// improper numerators' product is at most 300).
MultfProblem make_multf_simple_problem();
MultfProblem make_multf_mixed_problem();

// The optional cross-cancelling of a product n1/d1 x n2/d2 whose numbers
// stand at fixed places around the pen (the first fraction 180 to the left,
// the second 50 to the left of it): asks whether the pupil wants to cancel,
// which pair, and the new numbers, crossing out the old ones.  The four
// numbers are divided in place by the factors cancelled.
void ask_to_cross_cancel(long* n1, long* denominator1, long* n2, long* denominator2);

// Pieces the division of fractions shares.
// The fraction parts of two mixed numbers with the whole parts p.whole1 and
// p.whole2, then the improper numerators: a whole part of 2 or more may
// stand alone (numerator 0) unless its `mix` draw is below 6; never both
// alone; a part left out has the denominator 1; the others in lowest terms.
void create_fraction_parts(MultfProblem& p, int mix1, int mix2);
// The division sign and the factor c of a cancelling in small magenta type
// at the pen point (x, y).
void draw_cancel_mark_at(int x, int y, long c);
// The product n/d asked for in Step by Step with its bar at (x, 0): the
// denominator, then the numerator; when it is improper or reducible it is
// written again at (x, -110) (then a pause of `settle_s`) and the pupil makes
// it a mixed number and reduces its fraction.
void ask_for_product(long n, long d, int x, float settle_s);

}  // namespace lesson
