// Like Fractions: a look at its three generators.
#pragma once

namespace lesson {

struct LikefProblem {
  long whole1, n1;  // the first number: wholes (borrowing only) and numerator
  long whole2, n2;  // the second
  long d;       // the common denominator
};
// Each runs its generator once (with the shared random generator).
LikefProblem likef_add_generate();
LikefProblem likef_sub_generate();
LikefProblem likef_borrow_generate();

}  // namespace lesson
