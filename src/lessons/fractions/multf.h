// Multiplying Fractions: the cross-cancelling dialog, which the division of
// fractions uses too, and a look at the generators for the tests.
#pragma once

namespace lesson {

// The factors of one generated product: whole parts (0 = none), numerators
// (0 = no fraction part), denominators (1 when the fraction part is absent)
// and the improper numerators W x D + N.
struct MULTF_NUMBERS {
  long W1, N1, D1, N1I;
  long W2, N2, D2, N2I;
};

// Runs a generator once with the shared random generator: two proper
// fractions (CREATE_SF) or two mixed numbers (CREATE_MXF).
MULTF_NUMBERS MULTF_SIMPLE_GENERATE();
MULTF_NUMBERS MULTF_MIXED_GENERATE();

// The optional cross-cancelling of a product n1/d1 x n2/d2 whose numbers
// stand at fixed places around the pen (the first fraction 180 to the left,
// the second 50 to the left of it): asks whether the pupil wants to cancel,
// which pair, and the new numbers, crossing out the old ones.  The four
// numbers are divided in place by the factors cancelled.
void ASK_TO_CROSS_CANCEL(long* N1, long* D1, long* N2, long* D2);

// Pieces the division of fractions shares.
// A proper fraction with a denominator from 2 to 9, in lowest terms.
void CREATE_PROPER_FRACTION(long& n, long& d);
// The fraction parts of two mixed numbers with the whole parts w1 and w2: a
// whole part of 2 or more may stand alone (numerator 0) unless its `mix` draw
// is below 6; never both alone; a part left out has the denominator 1; the
// others in lowest terms.
void CREATE_FRACTION_PARTS(long w1, int mix1, long& n1, long& d1, long w2, int mix2, long& n2, long& d2);
// The division sign and the factor c of a cancelling in small magenta type
// at the pen point (x, y).
void CANCEL_MARK_AT(int x, int y, long c);
// The product n/d asked for in Step by Step with its bar at (x, 0): the
// denominator, then the numerator; when it is improper or reducible it is
// written again at (x, -110) (then a pause of `settle_s`) and the pupil makes
// it a mixed number and reduces its fraction.
void ASK_FOR_PRODUCT(long n, long d, int x, float settle_s);

}  // namespace lesson
