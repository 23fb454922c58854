// Multiplying Fractions: the cross-cancelling dialog, which the division of
// fractions uses too, and a look at the generators for the tests.
#pragma once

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
