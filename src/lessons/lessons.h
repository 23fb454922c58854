// Start-up routines of the exercises: each runs problems while exercise_code holds its
// code and returns with exercise_code set back to its menu code.
#pragma once

namespace lesson {

// Whole numbers
void addtable_startup();
void add1_startup();
void add2_startup();
void add3_startup();
void sub1_startup();
void sub2_startup();
void sub3_startup();
void multable_startup();
void mult1_startup();
void mult2_startup();
void div1_startup();
void div2_startup();
void wpw_startup();
// Fractions
void equivf_startup();
void reducef_startup();
void likef_startup();
void wpf_startup();
void addf_startup();
void subf_startup();
void multf_startup();
void dividef_startup();
// Decimals and percents
void decimals_startup();
void muldiv10_startup();
void decadd1_startup();
void decadd2_startup();
void decsub_startup();
void decmult1_startup();
void decmult2_startup();
void decdiv1_startup();
void decdiv2_startup();
void percents_startup();
void xpercent_startup();
void wpd_startup();
// Algebra and the board game
void algebra_startup();
void swamp_startup();

}  // namespace lesson
