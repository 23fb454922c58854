// Word problems, a game for one or two players, on the whole-number, the
// fraction and the decimal menus (the number type follows from the menu).
// With one player the computer picks the operation and the amounts; with two,
// player 1 chooses the kind of problem and types the amounts, and player 2
// solves it.  Either way a sentence template is chosen for the operation, the
// amounts are fitted to it (limits, counts that must be whole, money with two
// decimal places), the problem is printed and the answer is asked for.
#include "lessons/whole/wordprob.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "lessons/lessons.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace wordprob {

int number_type = 1;
int problem_operation = 1;
int player_count = 1;
std::string player1_name, player2_name;
long whole1 = 0, whole2 = 0, whole3 = 0;
long n1 = 0, n2 = 0, numerator3 = 0, denominator1 = 1, denominator2 = 1, denominator3 = 1;
Fraction fraction1, fraction2, fraction3;
double decimal1 = 0, decimal2 = 0, decimal3 = 0;
std::string amount1_text, amount2_text, amount3_text;
double amount1_value = 0, amount2_value = 0, amount3_value = 0;
std::string Q, question_text;

namespace {

long whole_answer = 0;
Fraction fraction_answer;
double decimal_answer = 0;
// The template of the problem being made, and whether it is about money.
int template_number = 1;
bool about_money = false;
// The kind of problem offered to a scripted player 1 next (they take turns).
int suggested_operation = 0;

// Amounts typed by player 1 are taken at most this large, so that every
// amount fits a long and every answer can be typed.
constexpr double kPlayerAmountMax = 1000000000.0;

const char* const kNoteTwoPlaces = "For this problem, only 2 decimal places will be used.";
const char* const kNoteFirstTwoPlaces = "For this problem, the first number will have only 2 decimal places.";

// Step by Step explains a change to the amounts before the problem is shown.
void explain_amount_change(const char* text) {
  if (!step_by_step_mode) return;
  dialog_window.print_line(text);
  wait_to_go_on();
}

long* whole_parts[3] = {&whole1, &whole2, &whole3};
long* numerators[3] = {&n1, &n2, &numerator3};
long* denominators[3] = {&denominator1, &denominator2, &denominator3};
double* decimal_amounts[3] = {&decimal1, &decimal2, &decimal3};

void cap_at(long& v, long hi) {
  if (v > hi) v = hi;
}
void cap_at(double& v, double hi) {
  if (v > hi) v = hi;
}
// The first two amounts at most `hi`.
template <typename t>
void cap_both_at(t& a, t& b, t hi) {
  cap_at(a, hi);
  cap_at(b, hi);
}
void floor_at(double& v, double lo) {
  if (v < lo) v = lo;
}

// The fraction limits: whole part at most `whole_max`, numerator mod 100,
// denominator at most 100.
void limit_fraction(int i, long whole_max) {
  cap_at(*whole_parts[i], whole_max);
  *numerators[i] %= 100;
  cap_at(*denominators[i], 100);
}

// The smallest decimal amount for `p` places.
void floor_decimals(int p, int count) {
  for (int i = 0; i < count; ++i) {
    if (p == 2) floor_at(*decimal_amounts[i], 0.01);
    if (p == 3) floor_at(*decimal_amounts[i], 0.001);
    if (p > 3) floor_at(*decimal_amounts[i], 0.0001);
  }
}

// A decimal quotient that should be a whole number of things: float noise
// (0.3 / 0.1 = 2.9999999999999996) does not count as a fraction part.
bool nearly_whole(double q, double* whole) {
  const double r = std::round(q);
  if (std::fabs(q - r) <= 1e-9 * std::fmax(1.0, std::fabs(q))) {
    *whole = r;
    return true;
  }
  return false;
}

double whole_things(double q) {
  double r;
  return nearly_whole(q, &r) ? r : std::floor(q);
}

double containers_needed(double q) {
  double r;
  return nearly_whole(q, &r) ? r : std::floor(q) + 1;
}

// Money with decimals: the first `count` amounts cut to two places (the note
// shown in Step by Step when one was), at least 0.01, texts with two places.
void fit_money_amounts(int count, const char* note) {
  bool cut = false;
  for (int i = 0; i < count; ++i) {
    if (has_more_than_2_places(*decimal_amounts[i])) {
      *decimal_amounts[i] = cut_to_2_places(*decimal_amounts[i]);
      cut = true;
    }
    floor_at(*decimal_amounts[i], 0.01);
  }
  amounts_to_text();
  std::string* texts[3] = {&amount1_text, &amount2_text, &amount3_text};
  for (int i = 0; i < count; ++i) pad_money_text(*texts[i]);
  if (cut) explain_amount_change(note);
}

// ---- the four operations ---------------------------------------------------------

void make_addition_problem() {
  template_number = number_type == 1 ? plat::random(6) + 1 : number_type == 2 ? plat::random(3) + 1 : plat::random(4) + 1;
  about_money = template_number == 4;
  if (number_type == 1) {
    for (long* w : whole_parts) cap_at(*w, 1000000);
  } else if (number_type == 2) {
    for (int i = 0; i < 3; ++i) limit_fraction(i, 1000);
  } else {
    int p = 5;
    for (double* d : decimal_amounts)
      if (*d >= 100000) {
        *d = 100000;
        p = 3;
      }
    const double sum = decimal1 + decimal2 + decimal3;
    if (sum >= 10000 && p > 4) p = 4;
    if (sum >= 100000) p = 3;
    for (double* d : decimal_amounts) *d = round_to_places(*d, p);
    floor_decimals(p, 3);
  }
  amounts_to_text();
  switch (template_number) {
    case 1: hours_worked_problem(); break;
    case 2: materials_needed_problem(); break;
    case 3: travel_problem(); break;
    case 4: money_problem(); break;
    case 5: things_in_parts_problem(); break;
    default: things_made_problem(); break;
  }
  whole_answer = whole1 + whole2 + whole3;
  fraction_answer = fraction1 + fraction2 + fraction3;
  decimal_answer = round_to_places(decimal1 + decimal2 + decimal3, about_money ? 2 : 3);
}

void make_subtraction_problem() {
  template_number = number_type == 1 ? plat::random(10) + 1 : number_type == 2 ? plat::random(4) + 1 : plat::random(9) + 1;
  about_money = template_number >= 5 && template_number <= 8;
  bool cut = false;
  if (number_type == 1) {
    cap_both_at(whole1, whole2, 1000000L);
  } else if (number_type == 2) {
    limit_fraction(0, 1000);
    limit_fraction(1, 1000);
  } else {
    int p = 5;
    if (decimal1 >= 100000 || decimal2 >= 100000) p = 4;
    for (int i = 0; i < 2; ++i)
      if (*decimal_amounts[i] >= 1000000) {
        *decimal_amounts[i] = 1000000;
        p = 3;
      }
    if (about_money) {
      p = 2;
      for (int i = 0; i < 2; ++i)
        if (has_more_than_2_places(*decimal_amounts[i])) {
          *decimal_amounts[i] = cut_to_2_places(*decimal_amounts[i]);
          cut = true;
        }
    }
    decimal1 = round_to_places(decimal1, p);
    decimal2 = round_to_places(decimal2, p);
    floor_decimals(p, 2);
  }
  amounts_to_text();
  if (number_type == 3 && about_money) {
    pad_money_text(amount1_text);
    pad_money_text(amount2_text);
    if (cut) explain_amount_change(kNoteTwoPlaces);
  }
  static void (*const kTemplates[])() = {weight_difference_problem, length_difference_problem, height_difference_problem, distance_difference_problem, wage_difference_problem,
                                        spending_difference_problem, spent_on_other_problem, profit_problem, area_difference_problem, stock_change_problem};
  kTemplates[template_number - 1]();
  whole_answer = whole1 > whole2 ? whole1 - whole2 : whole2 - whole1;
  fraction_answer = amount1_value >= amount2_value ? fraction1 - fraction2 : fraction2 - fraction1;
  decimal_answer = round_to_places(std::fabs(decimal1 - decimal2), about_money ? 2 : 3);
}

// The second amount counts things: only its whole part is used.
bool second_has_fraction() {
  return (number_type == 2 && n2 > 0 && denominator2 > 0) || (number_type == 3 && decimal2 != std::floor(decimal2));
}

void make_multiplication_problem() {
  template_number = number_type == 1 ? plat::random(9) + 1 : number_type == 2 ? plat::random(4) + 1 : plat::random(8) + 1;
  about_money = template_number >= 5 && template_number <= 8;
  if (number_type == 1) {
    if (whole1 > 1000000) whole1 = 100000;
    if (whole2 > 1000000) whole2 = 100000;
    if (static_cast<long long>(whole1) * whole2 > 1000000) {
      cap_both_at(whole1, whole2, 1000L);
    }
  } else if (number_type == 2) {
    limit_fraction(0, 100);
    limit_fraction(1, 10);
  } else {
    cap_both_at(decimal1, decimal2, 100000.0);
    if (decimal1 * decimal2 > 1000000) {
      cap_both_at(decimal1, decimal2, 1000.0);
    }
    floor_decimals(4, 2);
    if (decimal1 * decimal2 < 0.000001) floor_decimals(3, 2);
  }
  if (template_number == 2 || template_number == 4 || template_number == 5 || template_number == 6) {
    if (player_count == 2 && second_has_fraction())
      explain_amount_change("For this problem we will only use the WHOLE part of the second number.");
    if (number_type == 2) {
      n2 = 0;
      denominator2 = 1;
      if (whole2 == 0) whole2 = plat::random(8) + 2;
    } else if (number_type == 3) {
      decimal2 = std::floor(decimal2);
    }
  }
  amounts_to_text();
  if (number_type == 3 && about_money) fit_money_amounts(1, kNoteFirstTwoPlaces);
  static void (*const kTemplates[])() = {container_weight_problem, lengths_needed_problem, boxes_space_problem, cans_weight_problem, goods_cost_problem, monthly_spending_problem, material_cost_problem, hourly_earnings_problem, items_in_cartons_problem};
  kTemplates[template_number - 1]();
  whole_answer = whole1 * whole2;
  fraction_answer = fraction1 * fraction2;
  decimal_answer = round_to_places(decimal1 * decimal2, about_money ? 2 : 3);
}

void swap_first_two_amounts() {
  std::swap(whole1, whole2);
  std::swap(n1, n2);
  std::swap(denominator1, denominator2);
  std::swap(decimal1, decimal2);
  amounts_to_text();
}

void make_division_problem() {
  template_number = number_type == 1 ? plat::random(14) + 1 : number_type == 2 ? plat::random(5) + 1 : plat::random(8) + 1;
  about_money = template_number >= 6 && template_number <= 8;
  if (number_type == 1) {
    cap_both_at(whole1, whole2, 1000000L);
  } else if (number_type == 2) {
    limit_fraction(0, 100);
    limit_fraction(1, 100);
  } else {
    // A total above a million would make answers too long to type.
    cap_both_at(decimal1, decimal2, 1000000.0);
    floor_decimals(4, 2);
    const double q = decimal1 / decimal2;
    if (q > 1000000 || q < 0.0001) decimal2 = 1;
  }
  amounts_to_text();
  const int t = template_number;
  if ((t == 1 || t == 2 || t == 4 || t >= 9) && t <= 12 && amount2_value > amount1_value) swap_first_two_amounts();
  if (t == 5) {
    if (player_count == 2 && second_has_fraction())
      explain_amount_change("For this problem, we will only use the WHOLE part of the second number.");
    if (number_type == 1) {
      if (whole2 < 2) whole2 = plat::random(8) + 2;
    } else if (number_type == 2) {
      n2 = 0;
      denominator2 = 1;
      if (whole2 < 2) whole2 = 3;
    } else {
      decimal2 = std::floor(decimal2);
      if (decimal2 == 0) decimal2 = plat::random(8) + 2;
    }
  }
  // No division by zero.
  if (number_type == 1 && whole2 == 0) whole2 = 1;
  if (number_type == 2 && whole2 == 0 && n2 == 0) whole2 = 1;
  if (number_type == 3 && decimal2 == 0) decimal2 = 1;
  const bool containers = t == 2 || t == 9 || t == 10 || t == 11;
  if (player_count == 1 && number_type == 1 && containers) whole1 += plat::random(static_cast<int>(whole2));
  amounts_to_text();
  if (number_type == 3 && about_money) fit_money_amounts(1, kNoteFirstTwoPlaces);
  static void (*const kTemplates[])() = {cloth_garments_problem, bucket_loads_problem,  miles_per_gallon_problem,  lengths_cut_problem,  equal_pieces_problem,    price_per_pound_problem,   carpet_cost_problem,
                                        pay_per_hour_problem, paint_cans_problem, wire_spools_problem, cartons_needed_problem, log_cabins_problem, share_per_owner_problem, share_per_owner_problem};
  kTemplates[t - 1]();
  if (number_type == 1) {
    whole_answer = whole1 / whole2;
    if (containers && whole1 % whole2 != 0) whole_answer += 1;
  } else if (number_type == 2) {
    fraction_answer = fraction1 / fraction2;
    if (t == 2 && fraction_answer.n > 0) fraction_answer = Fraction(fraction_answer.w + 1, 0, 1);
    if (t == 1 || t == 4) fraction_answer = Fraction(fraction_answer.w, 0, 1);
  } else {
    double q = decimal1 / decimal2;
    if (t == 2) q = containers_needed(q);
    if (t == 1 || t == 4) q = whole_things(q);
    decimal_answer = round_to_places(q, about_money ? 2 : 3);
  }
}

void make_problem() {
  switch (problem_operation) {
    case 1: make_addition_problem(); break;
    case 2: make_subtraction_problem(); break;
    case 3: make_multiplication_problem(); break;
    default: make_division_problem(); break;
  }
}

// ---- computer-made problems ---------------------------------------------------------

void computer_makes_amounts() {
  problem_operation = plat::random(4) + 1;
  int hi = 99;
  if (number_type == 1 && problem_operation == 4) hi = 50;
  if (number_type == 2 && problem_operation >= 3) hi = 10;
  if (number_type == 3 && problem_operation >= 3) hi = 9;
  random_amounts(2, hi);
}

// ---- player-made problems --------------------------------------------------------------

// What a scripted player 1 types: amounts that suit every operation.
const char* suggested_amount(int i) {
  static const char* const kWholes[] = {"48", "6", "15"};
  static const char* const kFractions[] = {"3 1/2", "1 1/4", "2 3/4"};
  static const char* const kDecimals[] = {"12.5", "2.25", "3.75"};
  return number_type == 1 ? kWholes[i] : number_type == 2 ? kFractions[i] : kDecimals[i];
}

// One amount as player 1 typed it: whole numbers and decimals read as
// numbers (whole numbers cut toward zero), fractions as mixed numbers.
void set_amount(int i, const std::string& text) {
  if (number_type == 2) {
    const Fraction f = parse_fraction(text);
    *whole_parts[i] = f.w;
    *numerators[i] = f.n;
    *denominators[i] = f.d;
    return;
  }
  double v = answer_value(text);
  if (!std::isfinite(v)) v = 0;
  if (v > kPlayerAmountMax) v = kPlayerAmountMax;
  if (v < -kPlayerAmountMax) v = -kPlayerAmountMax;
  if (number_type == 1)
    *whole_parts[i] = static_cast<long>(std::trunc(v));
  else
    *decimal_amounts[i] = v;
}

// Reads amount i: in the comment window in Step by Step, else on the keypad
// or the keyboard, echoed in light red on the window's white face.
void read_amount(int i) {
  std::string text;
  if (step_by_step_mode) {
    plat::wait_answer(suggested_amount(i), plat::AnswerVia::kKeys);
    text = comment_window.read_answer();
  } else {
    const int color = getcolor();
    TextSettings ts;
    gettextsettings(&ts);
    setcolor(kLightRed);
    settextjustify(kCenterText, ts.vert);
    const int bg = background_color;
    background_color = kWhite;
    move_pen_to(3, 15);
    plat::wait_answer(suggested_amount(i), mouse_mode ? plat::AnswerVia::kKeypad : plat::AnswerVia::kKeys);
    text = mouse_mode ? read_keypad_answer(keypad_key_count) : read_keyboard_answer(keypad_key_count);
    background_color = bg;
    settextjustify(ts.horiz, ts.vert);
    setcolor(color);
  }
  set_amount(i, text);
}

// Player 1's amounts repaired: nothing negative, no denominator below 1.
void repair_amounts() {
  for (int i = 0; i < 3; ++i) {
    if (*whole_parts[i] < 0) *whole_parts[i] = 0;
    if (*numerators[i] < 0) *numerators[i] = 0;
    if (*denominators[i] <= 0) *denominators[i] = 1;
    if (*decimal_amounts[i] < 0) *decimal_amounts[i] = 0;
  }
}

void clear_amounts() {
  for (int i = 0; i < 3; ++i) {
    *whole_parts[i] = 0;
    *numerators[i] = 0;
    *denominators[i] = 1;
    *decimal_amounts[i] = 0;
  }
}

void player1_makes_problem() {
  for (int i = 0; i < 4; ++i) choice_buttons[i] = keypad_buttons[i + 1];
  move_pen_to(3, 15);
  comment_window.display();
  comment_window.print_line("Do you want the word problem to:");
  comment_window.print_line("(1) Combine amounts?");
  comment_window.print_line("(2) Find the difference between amounts?");
  comment_window.print_line("(3) Find multiples of an amount?");
  comment_window.print_line("(4) Split, cut or share some total?");
  comment_window.print_line("");
  suggested_operation = suggested_operation % 4 + 1;
  if (step_by_step_mode) {
    const long choice = read_choice_number(suggested_operation, comment_window);
    // Quirk: Word problems, player 1's choice of problem
    problem_operation = choice >= 1 && choice <= 4 ? static_cast<int>(choice) : plat::random(4) + 1;
  } else {
    comment_window.type_text(mouse_mode ? "CLICK THE NUMBER OF YOUR CHOICE." : "PRESS THE NUMBER OF YOUR CHOICE.");
    const Button& b = choice_buttons[suggested_operation - 1];
    if (mouse_mode) plat::wait_continue(b.center_x(), b.center_y());
    problem_operation = 1 + wait_for_button_choice(4, "1234");
    comment_window.clear();
    wait_seconds(0.5f);
  }
  clear_amounts();
  if (problem_operation == 1 || problem_operation == 2)
    comment_window.type_text("Type in the first amount: ");
  else if (problem_operation == 3)
    comment_window.print_line("Type in the value for one item: ");
  else
    comment_window.type_text("Type in the total amount to be split, cut or shared: ");
  read_amount(0);
  if (exercise_code != 0) {
    comment_window.clear();
    if (problem_operation == 1)
      comment_window.type_text("Type in the second amount: ");
    else if (problem_operation == 2)
      comment_window.print_line("Type in the amount to be taken away: ");
    else if (problem_operation == 3)
      comment_window.print_line("Type in the number of items: ");
    else
      comment_window.type_text("Type in the number of parts or the size of each part: ");
    read_amount(1);
  }
  if (exercise_code != 0 && problem_operation == 1) {
    comment_window.clear();
    comment_window.type_text("Type in the third amount: ");
    read_amount(2);
  }
  if (exercise_code != 0) {
    repair_amounts();
    amounts_to_text();
  }
  comment_window.clear();
  comment_window.paint_over(kLightBlue);
}

// ---- the players ---------------------------------------------------------------------------

// "PRESS ANY KEY TO GO ON:" in the comment window, then a key.
void wait_key_in_comment_window() {
  comment_window.print_line("");
  comment_window.print_line("PRESS ANY KEY TO GO ON:");
  plat::wait_continue();
  if (plat::getch() == 0) plat::getch();
  comment_window.clear();
}

void ask_players() {
  static const char* const kIntroLines[] = {"This is a game for 2 players.", "The 1st player chooses a word problem",
                                      "and the 2nd player tries to solve it.", ""};
  player_count = players_dialog(kIntroLines, 4, "create the problems,", 225, player1_name, player2_name);

  if (exercise_code / 1000 == 2) {
    comment_window.type_text("Remember to type fractions in the form:  2  3/4 ");
    comment_window.print_line("with a space between the whole number and fraction.");
    if (player_count == 2) comment_window.print_line("Numerators and denominators should be no greater than 99.");
    wait_key_in_comment_window();
  } else if (exercise_code / 1000 == 3) {
    comment_window.type_text("In decimal answers, dollars and cents should be rounded to 2 places,");
    comment_window.print_line("all other answers to 3 places.");
    wait_key_in_comment_window();
  }
  if (player_count == 1) comment_window.paint_over(kLightBlue);
}

// ---- one problem ----------------------------------------------------------------------------

void ask_answer() {
  if (step_by_step_mode) {
    if (number_type == 3) dialog_window.print_line("Remember to round money to 2 places, all other answers to 3 places.");
    dialog_window.type_text("Type in the answer: ");
  } else {
    rounding_prompt_window.display();
    rounding_prompt_window.print_line("");
    if (number_type == 3) {
      rounding_prompt_window.print_line("Round money to 2 places");
      rounding_prompt_window.print_line("other answers to 3 places");
    } else {
      rounding_prompt_window.print_line("    Type in the answer");
      rounding_prompt_window.print_line("     and click ENTER");
    }
  }
  TextSettings ts;
  gettextsettings(&ts);
  settextjustify(kCenterText, ts.vert);
  move_pen_to(3, -120);
  if (number_type == 1)
    judge_number(static_cast<double>(whole_answer));
  else if (number_type == 2)
    judge_fraction(fraction_answer);
  else
    judge_number(decimal_answer);
  settextjustify(kRightText, ts.vert);
  if (!step_by_step_mode) rounding_prompt_window.paint_over(kLightBlue);
}

void word_problem() {
  begin_problem();
  number_type = exercise_code / 1000;
  if (player_count == 1)
    computer_makes_amounts();
  else
    player1_makes_problem();
  // Player 1 may have left while typing the amounts: then there is no
  // problem to answer.
  if (exercise_code != 0) {
    make_problem();
    record_problem(Q + " " + question_text);
    ask_answer();
  }
  end_problem();
  word_problem_window.clear();
}

void wp_startup() {
  ask_players();
  run_exercise(word_problem);
}

WordProblem report_problem() {
  WordProblem p;
  p.number_type = number_type;
  p.problem_operation = problem_operation;
  p.template_number = template_number;
  p.about_money = about_money;
  const std::string texts[3] = {amount1_text, amount2_text, amount3_text};
  const double values[3] = {amount1_value, amount2_value, amount3_value};
  const Fraction fractions[3] = {fraction1, fraction2, fraction3};
  for (int i = 0; i < 3; ++i) {
    p.w[i] = *whole_parts[i];
    p.fraction[i] = fractions[i];
    p.decimals[i] = *decimal_amounts[i];
    p.amount_texts[i] = texts[i];
    p.amount_values[i] = values[i];
  }
  p.statement = Q;
  p.question_text = question_text;
  p.whole_answer = whole_answer;
  p.fraction_answer = fraction_answer;
  p.decimal_answer = decimal_answer;
  return p;
}

// Makes one problem without waiting for anything (Final Answer Only, so no
// notes), printed into GW.
WordProblem make_reported_problem(void (*amounts)()) {
  const bool instruction_mode = step_by_step_mode;
  step_by_step_mode = false;
  word_problem_window.clear();
  amounts();
  make_problem();
  step_by_step_mode = instruction_mode;
  return report_problem();
}

}  // namespace

// ---- numbers and texts -------------------------------------------------------------------

int random_whole(int lo, int hi) { return lo + plat::random(hi - lo + 1); }

double random_decimal(int lo, int hi) {
  int k = 0, scale = 1;
  while (k < plat::random(4)) {
    scale *= 10;
    k += 1;
  }
  const int r = plat::random(1000);
  // The whole part plus the last k digits of r as decimal places, formed so
  // that the double is the nearest one to the decimal.
  const long whole = random_whole(lo, hi);
  return static_cast<double>(whole * scale + r % scale) / scale;
}

void random_amounts(int lo, int hi) {
  if (number_type == 1) {
    whole1 = random_whole(lo, hi);
    whole2 = random_whole(lo, hi);
    whole3 = random_whole(lo, hi);
    if (problem_operation == 4) {
      if (whole2 > 25) whole1 = random_whole(2, 20);
      whole1 = whole1 * whole2;
    }
  } else if (number_type == 2) {
    for (int i = 0; i < 3; ++i) {
      *whole_parts[i] = random_whole(2, hi);
      long d = plat::random(8) + 2;
      if (problem_operation == 1) d = d / 2 * 2;
      long n = plat::random(static_cast<int>(d) - 1) + 1;
      const long gcf = greatest_common_factor(n, d);
      *numerators[i] = n / gcf;
      *denominators[i] = d / gcf;
    }
  } else {
    decimal1 = random_decimal(2, hi);
    decimal2 = random_decimal(2, hi);
    decimal3 = random_decimal(2, hi);
  }
  amounts_to_text();
}

void amounts_to_text() {
  std::string* texts[3] = {&amount1_text, &amount2_text, &amount3_text};
  double* values[3] = {&amount1_value, &amount2_value, &amount3_value};
  Fraction* fractions[3] = {&fraction1, &fraction2, &fraction3};
  for (int i = 0; i < 3; ++i) {
    std::string& s = *texts[i];
    s.clear();
    if (number_type == 1) {
      s = std::to_string(*whole_parts[i]);
      *values[i] = static_cast<double>(*whole_parts[i]);
    } else if (number_type == 2) {
      const long w = *whole_parts[i], n = *numerators[i], d = *denominators[i];
      if (w > 0) s = std::to_string(w);
      if (n > 0) s += " " + std::to_string(n) + "/" + std::to_string(d);
      if (w == 0 && n == 0) s = "0";
      *values[i] = d != 0 ? static_cast<double>(w) + static_cast<double>(n) / static_cast<double>(d)
                          : static_cast<double>(w);
      *fractions[i] = Fraction(w, n, d);
    } else {
      s = short_decimal(*decimal_amounts[i], 10);
      *values[i] = *decimal_amounts[i];
    }
  }
}

namespace {
// The decimal places the amount's text shows.
int decimal_places(double v) {
  const std::string s = short_decimal(v, 10);
  const size_t point = s.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1);
}
}  // namespace

bool has_more_than_2_places(double v) { return decimal_places(v) > 2; }

double cut_to_2_places(double v) {
  // 100 x 2.29 is 228.99999999999997 in binary: the nudge keeps the
  // digits the amount shows.
  const double t = 100 * v;
  return std::floor(t + std::fabs(t) * 1e-12) / 100;
}

void pad_money_text(std::string& s) {
  const size_t point = s.find('.');
  if (point != std::string::npos && s.size() - point - 1 == 1) s += "0";
}

}  // namespace wordprob

void wpw_startup() { wordprob::wp_startup(); }
void wpf_startup() { wordprob::wp_startup(); }
void wpd_startup() { wordprob::wp_startup(); }

WordProblem wp_generate(int n_type) {
  using namespace wordprob;
  number_type = n_type;
  player_count = 1;
  return make_reported_problem(computer_makes_amounts);
}

WordProblem wp_from_amounts(int n_type, int opn, const std::string amounts[3]) {
  using namespace wordprob;
  number_type = n_type;
  player_count = 2;
  problem_operation = opn;
  static const std::string* given = nullptr;
  given = amounts;
  return make_reported_problem([] {
    clear_amounts();
    for (int i = 0; i < (problem_operation == 1 ? 3 : 2); ++i) set_amount(i, given[i]);
    repair_amounts();
    amounts_to_text();
  });
}

}  // namespace lesson
