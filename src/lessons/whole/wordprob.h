// Word problems for one or two players with whole numbers, fractions and
// decimals: the problem as a value, its generators, and what the problem
// maker (wordprob.cpp) shares with the sentence templates (wpsentences.cpp).
#pragma once
#include <string>
#include <vector>

#include "fractions/fraction.h"

namespace lesson {

// One word problem: the number type, the operation and the template, the
// amounts after the limits and the fitting, their texts, the sentences and
// the expected answer.
struct WordProblem {
  int number_type = 1;        // 1 whole numbers, 2 fractions, 3 decimals
  int problem_operation = 1;  // 1 add, 2 subtract, 3 multiply, 4 divide
  int template_number = 1;
  bool about_money = false;
  bool by_computer = true;  // the computer chose the amounts (one player), not player 1
  long w[3] = {0, 0, 0};    // whole numbers, or the fractions' whole parts
  long numerators[3] = {0, 0, 0}, denominators[3] = {1, 1, 1};
  frac::Fraction fraction[3];
  double decimals[3] = {0, 0, 0};
  std::string amount_texts[3];
  double amount_values[3] = {0, 0, 0};
  // The changes made to player 1's amounts, which Step by Step explains
  // before the problem is shown.
  std::vector<std::string> notes;
  std::string statement, question_text;  // the question "" when it has none
  long whole_answer = 0;
  frac::Fraction fraction_answer;
  double decimal_answer = 0;
};

// The computer's problem for a number type (one player), drawn with the
// shared random generator.
WordProblem make_word_problem(int number_type);
// Player 1's problem: `operation` and the amounts as typed (whole and
// decimal amounts read as numbers, fractions as mixed numbers), fitted and
// put into a story with the shared random generator.
WordProblem make_player_word_problem(int number_type, int operation, const std::string amounts[3]);

namespace wordprob {

// The players, asked once when the exercise starts.
extern int player_count;   // 1 or 2
extern std::string player1_name, player2_name;

// Computer-made numbers.
int random_whole(int lo, int hi);
double random_decimal(int lo, int hi);
void random_amounts(WordProblem& wp, int lo, int hi);
void amounts_to_text(WordProblem& wp);
// Whether the decimal amount (as its text shows it) has more than two
// decimal places, its value cut (not rounded) to two places, and the text of
// a money amount with a "0" added after a single decimal place (4.5 -> 4.50).
bool has_more_than_2_places(double v);
double cut_to_2_places(double v);
void pad_money_text(std::string& s);

// Prints the statement (yellow) in word_problem_window.
void print_statement(const std::string& text);
// The sentence templates: each picks its words, fills in the amounts' texts
// and sets the statement and the question.
std::string pick_clue_word();
void hours_worked_problem(WordProblem& wp);
void materials_needed_problem(WordProblem& wp);
void travel_problem(WordProblem& wp);
void money_problem(WordProblem& wp);
void things_in_parts_problem(WordProblem& wp);
void things_made_problem(WordProblem& wp);
void weight_difference_problem(WordProblem& wp);
void length_difference_problem(WordProblem& wp);
void height_difference_problem(WordProblem& wp);
void distance_difference_problem(WordProblem& wp);
void wage_difference_problem(WordProblem& wp);
void spending_difference_problem(WordProblem& wp);
void spent_on_other_problem(WordProblem& wp);
void profit_problem(WordProblem& wp);
void area_difference_problem(WordProblem& wp);
void stock_change_problem(WordProblem& wp);
void container_weight_problem(WordProblem& wp);
void lengths_needed_problem(WordProblem& wp);
void boxes_space_problem(WordProblem& wp);
void cans_weight_problem(WordProblem& wp);
void goods_cost_problem(WordProblem& wp);
void monthly_spending_problem(WordProblem& wp);
void material_cost_problem(WordProblem& wp);
void hourly_earnings_problem(WordProblem& wp);
void items_in_cartons_problem(WordProblem& wp);
void cloth_garments_problem(WordProblem& wp);
void bucket_loads_problem(WordProblem& wp);
void miles_per_gallon_problem(WordProblem& wp);
void lengths_cut_problem(WordProblem& wp);
void equal_pieces_problem(WordProblem& wp);
void price_per_pound_problem(WordProblem& wp);
void carpet_cost_problem(WordProblem& wp);
void pay_per_hour_problem(WordProblem& wp);
void paint_cans_problem(WordProblem& wp);
void wire_spools_problem(WordProblem& wp);
void cartons_needed_problem(WordProblem& wp);
void log_cabins_problem(WordProblem& wp);
void share_per_owner_problem(WordProblem& wp);

}  // namespace wordprob

}  // namespace lesson
