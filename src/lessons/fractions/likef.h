// Like Fractions: the problem and the generators of the three items.
#pragma once

namespace lesson {

struct LikefProblem {
  long whole1, n1;  // the first number: wholes (borrowing only) and numerator
  long whole2, n2;  // the second
  long d;       // the common denominator
};
// Each draws its item's problem with the shared random generator, redrawing
// what the item rejects: a sum, a difference, a difference of mixed numbers.
LikefProblem make_likef_add_problem();
LikefProblem make_likef_sub_problem();
LikefProblem make_likef_borrow_problem();

}  // namespace lesson
