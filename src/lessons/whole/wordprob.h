// Word problems for one or two players with whole numbers, fractions and
// decimals: the state the problem maker (wordprob.cpp) shares with the
// sentence templates (wpsentences.cpp), and a look at one made problem for
// the tests.
#pragma once
#include <string>

#include "fractions/fraction.h"

namespace lesson {

namespace wordprob {

extern int number_type;    // 1 whole numbers, 2 fractions, 3 decimals
extern int problem_operation;       // 1 add, 2 subtract, 3 multiply, 4 divide
extern int player_count;   // 1 or 2
extern std::string player1_name, player2_name;
extern long whole1, whole2, whole3;
extern long n1, n2, numerator3, denominator1, denominator2, denominator3;
extern frac::Fraction factor1, factor2, F3;
extern double decimal1, decimal2, decimal3;
extern std::string amount1_text, amount2_text, amount3_text;
extern double amount1_value, amount2_value, amount3_value;
// The statement and the question of the problem printed last ("" when it
// has none); the statement is the sentence buffer of the templates.
extern std::string Q, question_text;

// Computer-made numbers.
int random_whole(int lo, int hi);
double random_decimal(int lo, int hi);
void random_amounts(int lo, int hi);
void amounts_to_text();
// Whether the decimal amount (as its text shows it) has more than two
// decimal places, its value cut (not rounded) to two places, and the text of
// a money amount with a "0" added after a single decimal place (4.5 -> 4.50).
bool has_more_than_2_places(double v);
double cut_to_2_places(double v);
void pad_money_text(std::string& s);

// The sentence templates: each picks its words, fills in N1S ... N3S and
// prints the statement (yellow) and the question (white) in GW.
void print_statement(const std::string& text);
std::string pick_clue_word();
void hours_worked_problem();
void materials_needed_problem();
void travel_problem();
void money_problem();
void things_in_parts_problem();
void things_made_problem();
void weight_difference_problem();
void length_difference_problem();
void height_difference_problem();
void distance_difference_problem();
void wage_difference_problem();
void spending_difference_problem();
void spent_on_other_problem();
void profit_problem();
void area_difference_problem();
void stock_change_problem();
void container_weight_problem();
void lengths_needed_problem();
void boxes_space_problem();
void cans_weight_problem();
void goods_cost_problem();
void monthly_spending_problem();
void material_cost_problem();
void hourly_earnings_problem();
void items_in_cartons_problem();
void cloth_garments_problem();
void bucket_loads_problem();
void miles_per_gallon_problem();
void lengths_cut_problem();
void equal_pieces_problem();
void price_per_pound_problem();
void carpet_cost_problem();
void pay_per_hour_problem();
void paint_cans_problem();
void wire_spools_problem();
void cartons_needed_problem();
void log_cabins_problem();
void share_per_owner_problem();

}  // namespace wordprob

// One problem as the computer (PLAYERS 1) makes it for a number type, or for
// the amounts given (PLAYERS 2, as player 1 typed them): the amounts after
// the limits and the fitting, their texts, the template used, the sentences
// printed and the expected answer.  Runs with the shared random generator;
// nothing waits for input (Final Answer Only notes are not shown).
struct WordProblem {
  int number_type = 1, problem_operation = 1, template_number = 1;
  bool about_money = false;
  long w[3] = {0, 0, 0};
  frac::Fraction fraction[3];
  double decimals[3] = {0, 0, 0};
  std::string amount_texts[3];
  double amount_values[3] = {0, 0, 0};
  std::string statement, question_text;
  long whole_answer = 0;
  frac::Fraction fraction_answer;
  double decimal_answer = 0;
};
WordProblem wp_generate(int n_type);
// Player-made: `opn` and the three amounts as typed (whole and decimal
// amounts read as numbers, fractions as mixed numbers).
WordProblem wp_from_amounts(int n_type, int opn, const std::string amounts[3]);

}  // namespace lesson
