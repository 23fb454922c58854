// Start-up routines of the exercises: each runs problems while EX holds its
// code and returns with EX set back to its menu code.
#pragma once

namespace lesson {

// Whole numbers
void ADDTABLE_STARTUP();
void ADD1_STARTUP();
void ADD2_STARTUP();
void ADD3_STARTUP();
void SUB1_STARTUP();
void SUB2_STARTUP();
void SUB3_STARTUP();
void MULTABLE_STARTUP();
void MULT1_STARTUP();
void MULT2_STARTUP();
void DIV1_STARTUP();
void DIV2_STARTUP();
void WPW_STARTUP();
// Fractions
void EQUIVF_STARTUP();
void REDUCEF_STARTUP();
void LIKEF_STARTUP();
void WPF_STARTUP();
void ADDF_STARTUP();
void SUBF_STARTUP();
void MULTF_STARTUP();
void DIVIDEF_STARTUP();
// Decimals and percents
void DECIMALS_STARTUP();
void MULDIV10_STARTUP();
void DECADD1_STARTUP();
void DECADD2_STARTUP();
void DECSUB_STARTUP();
void DECMULT1_STARTUP();
void DECMULT2_STARTUP();
void DECDIV1_STARTUP();
void DECDIV2_STARTUP();
void PERCENTS_STARTUP();
void XPERCENT_STARTUP();
void WPD_STARTUP();
// Algebra and the board game
void ALGEBRA_STARTUP();
void SWAMP_STARTUP();

}  // namespace lesson
