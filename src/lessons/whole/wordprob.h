// Word problems for one or two players with whole numbers, fractions and
// decimals: the state the problem maker (wordprob.cpp) shares with the
// sentence templates (wpsentences.cpp), and a look at one made problem for
// the tests.
#pragma once
#include <string>

#include "fractions/fraction.h"

namespace lesson {

namespace wordprob {

extern int N_TYPE;    // 1 whole numbers, 2 fractions, 3 decimals
extern int OPN;       // 1 add, 2 subtract, 3 multiply, 4 divide
extern int PLAYERS;   // 1 or 2
extern std::string NAME1, NAME2;
extern long W1, W2, whole3;
extern long N1, N2, numerator3, denominator1, denominator2, denominator3;
extern frac::Fraction factor1, factor2, F3;
extern double DEC1, DEC2, DEC3;
extern std::string N1S, N2S, N3S;
extern double N1V, N2V, N3V;
// The statement and the question of the problem printed last ("" when it
// has none); the statement is the sentence buffer of the templates.
extern std::string Q, QUESTION;

// Computer-made numbers.
int GET_WHOLE(int lo, int hi);
double GET_DEC(int lo, int hi);
void GET_NUMBERS(int lo, int hi);
void CONVERT_N_TO_TEXT();
// Whether the decimal amount (as its text shows it) has more than two
// decimal places, its value cut (not rounded) to two places, and the text of
// a money amount with a "0" added after a single decimal place (4.5 -> 4.50).
bool MORE_THAN_2_PLACES(double v);
double CUT_TO_2_PLACES(double v);
void MONEY_TEXT(std::string& s);

// The sentence templates: each picks its words, fills in N1S ... N3S and
// prints the statement (yellow) and the question (white) in GW.
void GW_PRINT(const std::string& text);
std::string GET_CLUE();
void WORK_PROB();
void CONSTR_PROB();
void TRANS_PROB();
void MONEY_PROB();
void SUM1_PROB();
void SUM2_PROB();
void S_MIX1();
void S_MIX2();
void S_MIX3();
void S_MIX4();
void S_MIX5();
void S_MIX6();
void S_MIX7();
void S_MIX8();
void S_MIX9();
void S_MIX10();
void M_MIX1();
void M_MIX2();
void M_MIX3();
void M_MIX4();
void M_MIX5();
void M_MIX6();
void M_MIX7();
void M_MIX8();
void M_MIX9();
void D_MIX1();
void D_MIX2();
void D_MIX3();
void D_MIX4();
void D_MIX5();
void D_MIX6();
void D_MIX7();
void D_MIX8();
void D_MIX9();
void D_MIX10();
void D_MIX11();
void D_MIX12();
void D_MIX1314();

}  // namespace wordprob

// One problem as the computer (PLAYERS 1) makes it for a number type, or for
// the amounts given (PLAYERS 2, as player 1 typed them): the amounts after
// the limits and the fitting, their texts, the template used, the sentences
// printed and the expected answer.  Runs with the shared random generator;
// nothing waits for input (Final Answer Only notes are not shown).
struct WP_PROBLEM {
  int N_TYPE = 1, OPN = 1, TEMPLATE = 1;
  bool MONEY = false;
  long w[3] = {0, 0, 0};
  frac::Fraction F[3];
  double DEC[3] = {0, 0, 0};
  std::string S[3];
  double V[3] = {0, 0, 0};
  std::string STATEMENT, QUESTION;
  long W_ANS = 0;
  frac::Fraction F_ANS;
  double DEC_ANS = 0;
};
WP_PROBLEM WP_GENERATE(int n_type);
// Player-made: `opn` and the three amounts as typed (whole and decimal
// amounts read as numbers, fractions as mixed numbers).
WP_PROBLEM WP_FROM_AMOUNTS(int n_type, int opn, const std::string amounts[3]);

}  // namespace lesson
