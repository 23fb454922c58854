// Word-problem sentences: one template per kind of story, for adding,
// subtracting, multiplying and dividing.  A template draws its words from
// small lists, puts the amounts' texts into the sentence and prints the
// statement in yellow and the question in white in the word-problem window
// GW.  A few templates choose their own amounts when the computer makes the
// problem, and the comparing ones choose their word from the amounts.
#include <initializer_list>
#include <string>
#include <utility>

#include "lessons/whole/wordprob.h"
#include "platform/console.h"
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

namespace {

// The eight names; the first and the second four serve as two lists where a
// problem needs two different people.
const char* const kPersonNames[] = {"Polly", "Mike", "Maria", "Debbie", "Juan", "Tyrone", "Bob", "Shelly"};

template <size_t N>
const char* pick_one(const char* const (&list)[N]) {
  return list[plat::random(static_cast<int>(N))];
}

// Joins the pieces of a sentence (at most 199 characters, as the buffer).
std::string join(std::initializer_list<std::string> pieces) {
  std::string parts[24];
  int n = 0;
  for (const std::string& p : pieces)
    if (n < 24) parts[n++] = p;
  return join_sentence(n, parts);
}

// Prints the statement and, when there is one, the question.
void problem(const std::string& statement, const std::string& question = "") {
  Q = statement;
  question_text = question;
  print_statement(statement);
  if (!question.empty()) word_problem_window.print_line(question);
}

// A name from the eight, often replaced by the players' own names: the
// second player's two times in three, the first player's one time in three.
std::string pick_person_name() {
  std::string name = pick_one(kPersonNames);
  const int r = plat::random(30);
  if (r < 20 && player2_name != "Player 2") name = player2_name;
  if (r < 10 && player1_name != "Player 1") name = player1_name;
  return name;
}

// The verb of a question, ending in "?" or followed by a clue word.
std::string verb_phrase(const std::string& verb, int choices) {
  return plat::random(choices) == 0 ? verb + "?" : verb + " " + pick_clue_word();
}

// "Tuesday," "Wednesday" "Friday." and the like: three times in a row.
struct TimeWords {
  const char* t1;
  const char* t2;
  const char* t3;
};
TimeWords pick_time_words(const char* day1, const char* day2, const char* day3) {
  static const char* const kThisTimes[] = {"today,", "this week,", "this month,", nullptr};
  static const char* const kLastTimes[] = {"yesterday", "last week", "last month", nullptr};
  static const char* const kTimesBefore[] = {"the day before.", "the week before.", "the month before.", nullptr};
  const int i = plat::random(4);
  if (i == 3) return {day1, day2, day3};
  return {kThisTimes[i], kLastTimes[i], kTimesBefore[i]};
}

// The two different people of a comparison.
void pick_two_people(std::string& p1, std::string& p2) {
  p1 = kPersonNames[plat::random(4)];
  p2 = kPersonNames[4 + plat::random(4)];
}

}  // namespace

void print_statement(const std::string& text) {
  word_problem_window.set_text_color(kYellow);
  word_problem_window.print_line(text);
  word_problem_window.print_line("");
  word_problem_window.set_text_color(kWhite);
}

std::string pick_clue_word() {
  static const char* const kClueWords[] = {"altogether?", "total?", "in all?"};
  return pick_one(kClueWords);
}

// ---- adding three amounts ------------------------------------------------

void hours_worked_problem() {
  if (player_count == 1) random_amounts(2, 10);
  const std::string name = pick_one(kPersonNames);
  const TimeWords t = pick_time_words("Monday,", "Tuesday", "Wednesday.");
  problem(join({name, " worked ", amount1_text, " hours ", t.t1, " ", amount2_text, " hours ", t.t2, " and ", amount3_text, " hours ", t.t3}),
          join({"How many hours did ", name, " ", verb_phrase("work", 2)}));
}

void materials_needed_problem() {
  if (player_count == 1) random_amounts(10, 99);
  static const char* const kWorkers[] = {"An electrician", "A carpenter", "A decorator"};
  static const char* const kTrades[] = {"electrician", "carpenter", "decorator"};
  static const char* const kMaterials[] = {"wire", "wood", "cloth"};
  static const char* const kUnits[] = {"feet", "yards", "meters"};
  const int i = plat::random(3);
  const std::string unit = pick_one(kUnits);
  problem(join({kWorkers[i], " needs ", amount1_text, " ", unit, " of ", kMaterials[i], " for a kitchen, ", amount2_text, " ", unit,
                " for a bedroom and ", amount3_text, " ", unit, " for a living room."}),
          join({"How many ", unit, " of ", kMaterials[i], " does the ", kTrades[i], " ", verb_phrase("need", 2)}));
}

void travel_problem() {
  static const char* const kPastMoveVerbs[] = {"biked", "drove", "ran", "walked"};
  static const char* const kMoveVerbs[] = {"bike", "drive", "run", "walk"};
  static const char* const kUnits[] = {"feet", "yards", "meters", "miles", "kilometers"};
  const std::string name = pick_person_name();
  const int i = plat::random(4);
  const TimeWords t = pick_time_words("Wednesday,", "Thursday", "Friday.");
  const int u = plat::random(5);
  if (player_count == 1) {
    if (u <= 2)
      random_amounts(200, 1000);
    else
      random_amounts(2, 20);
  }
  const std::string unit = kUnits[u];
  problem(join({name, " ", kPastMoveVerbs[i], " ", amount1_text, " ", unit, " ", t.t1, " ", amount2_text, " ", unit, " ", t.t2, " and ", amount3_text, " ",
                unit, " ", t.t3}),
          join({"How many ", unit, " did ", name, " ", verb_phrase(kMoveVerbs[i], 2)}));
}

void money_problem() {
  const std::string name = pick_person_name();
  if (number_type == 3) {
    bool cut = false;
    for (double* d : {&decimal1, &decimal2, &decimal3}) {
      if (has_more_than_2_places(*d)) {
        *d = cut_to_2_places(*d);
        cut = true;
      }
      if (*d < 0.01) *d = 0.01;
    }
    amounts_to_text();
    pad_money_text(amount1_text);
    pad_money_text(amount2_text);
    pad_money_text(amount3_text);
    if (cut && step_by_step_mode) {
      dialog_window.print_line("For this problem, only 2 decimal places will be used.");
      wait_to_go_on();
    }
  }
  static const char* const kVerbs[] = {"spend", "spend", "earn"};
  const int v = plat::random(3);
  TimeWords t{};
  if (v == 2) t = pick_time_words("Tuesday,", "Thursday", "Saturday.");
  static const char* const kClothing[] = {"clothing", "a pair of shoes", "a coat"};
  static const char* const kFunThings[] = {"entertainment.", "transportation.", "toys."};
  static const char* const kItems[] = {"hammer", "hand saw", "box of nails", "broom", "blanket", "pair of shoes"};
  const std::string wear = pick_one(kClothing), fun = pick_one(kFunThings);
  const int k = plat::random(4);
  std::string statement;
  if (v == 0)
    statement = join({name, " spent $", amount1_text, " for food, $", amount2_text, " for ", wear, " and $", amount3_text, " for ", fun});
  else if (v == 1)
    statement = join({name, " bought a $", amount1_text, " ", kItems[k], ", a $", amount2_text, " ", kItems[k + 1], " and a $", amount3_text, " ",
                      kItems[k + 2], "."});
  else
    statement = join({name, " earned $", amount1_text, " ", t.t1, " $", amount2_text, " ", t.t2, " and $", amount3_text, " ", t.t3});
  problem(statement, join({"How much did ", name, " ", verb_phrase(kVerbs[v], 2)}));
}

void things_in_parts_problem() {
  static const char* const kWholes[] = {"train", "house", "building", "desk", "boy", "girl"};
  static const char* const kThings[] = {"people", "people", "windows", "pencils", "marbles", "pennies"};
  static const char* const kParts[] = {"car", "room", "floor", "drawer", "pocket", "pocket"};
  static const char* const kVerbs[] = {"it carry", "it have", "it have", "it have", "he have", "she have"};
  const int i = plat::random(6);
  problem(join({"A ", kWholes[i], " had ", amount1_text, " ", kThings[i], " in one ", kParts[i], ", ", amount2_text, " ", kThings[i],
                " in another ", kParts[i], " and ", amount3_text, " in another ", kParts[i], "."}),
          join({"How many ", kThings[i], " did ", verb_phrase(kVerbs[i], 3)}));
}

void things_made_problem() {
  static const char* const kThings[] = {"bowls", "toys", "dolls", "sandwiches", "shirts", "toy trucks"};
  const std::string name = pick_person_name();
  const TimeWords t = pick_time_words("Tuesday,", "Wednesday", "Friday.");
  const std::string things = pick_one(kThings);
  problem(join({name, " made ", amount1_text, " ", things, " ", t.t1, " ", amount2_text, " ", t.t2, " and ", amount3_text, " ", t.t3}),
          join({"How many ", things, " did ", name, " ", verb_phrase("make", 2)}));
}

// ---- the difference of two amounts -----------------------------------------

void weight_difference_problem() {
  static const char* const kObjects[] = {"chair", "dog", "shovel", "hat", "board"};
  const std::string thing = pick_one(kObjects);
  problem(join({"One ", thing, " weighs ", amount1_text, " lbs.  Another weighs ", amount2_text, " lbs."}),
          join({"How much ", amount1_value > amount2_value ? "heavier" : "lighter", " is the first ", thing, "?"}));
}

void length_difference_problem() {
  static const char* const kObjects[] = {"board", "fence"};
  const std::string thing = pick_one(kObjects);
  problem(join({"One ", thing, " is ", amount1_text, " feet long.  Another is ", amount2_text, " feet long."}),
          join({"How much ", amount1_value > amount2_value ? "longer" : "shorter", " is the first ", thing, "?"}));
}

void height_difference_problem() {
  static const char* const kObjects[] = {"tree", "house", "building", "bush", "hill"};
  problem(join({"The height of one ", pick_one(kObjects), " is ", amount1_text, " feet.  The height of another is ", amount2_text, " feet."}),
          "What is the difference in their heights?");
}

void distance_difference_problem() {
  std::string p1, p2;
  pick_two_people(p1, p2);
  const std::string& far = amount1_value > amount2_value ? p1 : p2;
  const std::string& near = amount1_value > amount2_value ? p2 : p1;
  problem(join({p1, " lives ", amount1_text, " miles away.  ", p2, " lives ", amount2_text, " miles away."}),
          join({"How much farther away does ", far, " live than ", near, "?"}));
}

void wage_difference_problem() {
  std::string p1, p2;
  pick_two_people(p1, p2);
  problem(join({p1, " earns $", amount1_text, " an hour.  ", p2, " earns $", amount2_text, " an hour."}),
          join({"How much ", amount1_value > amount2_value ? "more" : "less", " does ", p1, " earn than ", p2, "?"}));
}

void spending_difference_problem() {
  static const char* const kObjects[] = {"food", "movies", "candy", "soda", "toys", "clothes", "shoes", "games"};
  const std::string thing = pick_one(kObjects);
  std::string p1, p2;
  pick_two_people(p1, p2);
  problem(join({p1, " spent $", amount1_text, " on ", thing, ".  ", p2, " spent $", amount2_text, "."}),
          join({"What is the difference in what they spent on ", thing, "?"}));
}

void spent_on_other_problem() {
  static const char* const kSpendingsA[] = {"food", "movies", "candy", "soda"};
  static const char* const kSpendingsB[] = {"toys", "clothes", "shoes", "games"};
  const std::string a = pick_one(kSpendingsA), b = pick_one(kSpendingsB), name = pick_one(kPersonNames);
  if (amount2_value > amount1_value) std::swap(amount1_text, amount2_text);  // the total first
  problem(join({name, " spent $", amount1_text, " on ", a, " and ", b, ".  $", amount2_text, " of it was spent on ", a, "."}),
          join({"How much was spent on ", b, "?"}));
}

void profit_problem() {
  static const char* const kObjects[] = {"lemonade", "a toy", "a sweater", "a book"};
  const std::string thing = pick_one(kObjects);
  if (amount1_value > amount2_value) std::swap(amount1_text, amount2_text);  // bought for less than sold
  problem(join({"If you bought ", thing, " for $", amount1_text, " and sold it for $", amount2_text,
                ", how much of a profit did you make?"}));
}

void area_difference_problem() {
  static const char* const kPlaces[] = {"farm", "house", "county"};
  static const char* const kUnits[] = {"acres.", "square feet.", "square miles."};
  const int i = plat::random(3);
  problem(join({"The area of one ", kPlaces[i], " is ", amount1_text, " ", kUnits[i], "  The area of another is ", amount2_text, " ",
                kUnits[i]}),
          join({"How much ", amount2_value > amount1_value ? "larger" : "smaller", " is the second than the first?"}));
}

void stock_change_problem() {
  static const char* const kGoods[] = {"cars", "blankets", "refrigerators", "toasters", "desks", "tables"};
  problem(join({"A company had ", amount1_text, " ", pick_one(kGoods), " in stock last week.  It has ", amount2_text, " this week."}),
          join({"What is the ", amount1_value > amount2_value ? "decrease" : "increase", " from last week to this week?"}));
}

// ---- multiples of one amount (N1 one, N2 how many) ------------------------

void container_weight_problem() {
  static const char* const kStuff[] = {"gasoline", "wheat", "dirt", "soup"};
  problem(join({"A container of ", pick_one(kStuff), " weighs ", amount1_text, " lbs."}),
          join({"How much will ", amount2_text, " containers weigh?"}));
}

void lengths_needed_problem() {
  static const char* const kStuff[] = {"wood", "pipe"};
  const std::string stuff = pick_one(kStuff);
  problem(join({"You need ", amount2_text, " lengths of ", stuff, ", ", amount1_text, " feet each."}),
          join({"How many feet of ", stuff, " do you need in all?"}));
}

void boxes_space_problem() {
  problem(join({"One box takes up ", amount1_text, " cubic feet."}), join({"How much space do ", amount2_text, " boxes take?"}));
}

void cans_weight_problem() {
  static const char* const kFoods[] = {"tuna", "peas", "corn", "carrots", "pears"};
  problem(join({"A can of ", pick_one(kFoods), " weighs ", amount1_text, " ounces."}),
          join({"If you have ", amount2_text, " cans, how much do they weigh altogether?"}));
}

void goods_cost_problem() {
  static const char* const kGoods[] = {"Juice", "Soda", "Cereal"};
  static const char* const kSingulars[] = {"bottle.", "can.", "box."};
  static const char* const kPlurals[] = {"bottles.", "cans.", "boxes."};
  const std::string goods = pick_one(kGoods);
  const int i = plat::random(3);
  problem(join({goods, " costs $", amount1_text, " a ", kSingulars[i], "  You bought ", amount2_text, " ", kPlurals[i]}),
          "What was their total cost?");
}

void monthly_spending_problem() {
  static const char* const kUses[] = {"clothes.", "food.", "candy.", "movies.", "transportation."};
  static const char* const kFirstNames[] = {"Raymond", "Matty", "Mark", "Rachel", "Dennis", "Lisa"};
  const std::string use = pick_one(kUses), name = pick_one(kFirstNames);
  problem(join({name, " spends $", amount1_text, " a month for ", use}),
          join({"At that rate, how much will ", name, " spend in ", amount2_text, " months?"}));
}

void material_cost_problem() {
  static const char* const kStuff[] = {"Clay", "Concrete", "Sand"};
  problem(join({pick_one(kStuff), " costs $", amount1_text, " a cubic yard."}), join({"How much will ", amount2_text, " cubic yards cost?"}));
}

void hourly_earnings_problem() { problem(join({"If you worked ", amount2_text, " hours at $", amount1_text, " an hour, how much did you earn?"})); }

void items_in_cartons_problem() {
  static const char* const kBox[] = {"cans", "bottles", "boxes"};
  const std::string box = pick_one(kBox);
  problem(join({"There are ", amount1_text, " cartons with ", amount2_text, " ", box, " per carton."}),
          join({"How many ", box, " are there total?"}));
}

// ---- splitting a total (N1 the total, N2 the divisor) ---------------------

void cloth_garments_problem() {
  static const char* const kSingulars[] = {"shirt.", "dress.", "blanket."};
  static const char* const kPlurals[] = {"shirts", "dresses", "blankets"};
  const int i = plat::random(3);
  problem(join({"You bought ", amount1_text, " square yards of cloth. It takes ", amount2_text, " square yards to make a ", kSingulars[i]}),
          join({"How many ", kPlurals[i], " can you make with this amount of cloth?"}));
}

void bucket_loads_problem() {
  static const char* const kStuff[] = {"sand", "dirt", "water"};
  const std::string stuff = pick_one(kStuff);
  problem(join({"You need to move ", amount1_text, " cubic feet of ", stuff, " with a bucket that holds ", amount2_text, " cubic feet."}),
          join({"How many buckets will it take to move the ", stuff, "?"}));
}

void miles_per_gallon_problem() {
  static const char* const kFirstNames[] = {"Susan", "Ed", "Renee", "Lee"};
  problem(join({pick_one(kFirstNames), " took a trip of ", amount1_text, " miles and used ", amount2_text, " gallons of gasoline."}),
          "How many miles per gallon was that?");
}

void lengths_cut_problem() {
  static const char* const kStockItems[] = {"board?", "wire?", "pipe?"};
  problem(join({"How many ", amount2_text, " ft. lengths can be cut from a ", amount1_text, " ft. length of ", pick_one(kStockItems)}));
}

void equal_pieces_problem() {
  static const char* const kStockItems[] = {"board", "wire", "pipe"};
  problem(join({"If you cut a ", amount1_text, " foot ", pick_one(kStockItems), " into ", amount2_text,
                " pieces of equal length, what will be the length of each piece?"}));
}

void price_per_pound_problem() {
  static const char* const kFoods[] = {"Chicken", "Tuna", "Rice"};
  problem(join({pick_one(kFoods), " cost you $", amount1_text, " for ", amount2_text, " lbs."}), "How much did you pay per lb?");
}

void carpet_cost_problem() {
  static const char* const kFirstNames[] = {"Janet", "Frank", "Roseanne", "Peter"};
  problem(join({pick_one(kFirstNames), " spent $", amount1_text, " for ", amount2_text, " square feet of carpet."}),
          "What was the cost per square foot?");
}

void pay_per_hour_problem() {
  problem(join({"You earned $", amount1_text, " for ", amount2_text, " hours of work."}), "How much did you earn per hour?");
}

void paint_cans_problem() {
  problem(join({"You need to paint ", amount1_text, " square feet."}),
          join({"If a can of paint covers ", amount2_text, " square feet, how many cans of paint do you need?"}));
}

void wire_spools_problem() {
  problem(join({"You need ", amount1_text, " feet of electrical wire for your house."}),
          join({"If there are ", amount2_text, " feet of wire on a spool, how many spools of wire do you need?"}));
}

void cartons_needed_problem() {
  problem(join({"You have ", amount1_text, " cans."}),
          join({"If you can fit ", amount2_text, " cans into a carton, how many cartons will you need?"}));
}

void log_cabins_problem() {
  problem(join({"If you have ", amount1_text, " trees and it takes ", amount2_text, " trees to build a log cabin, how many cabins can you build?"}));
}

void share_per_owner_problem() {
  static const char* const kGoods[] = {"nuts", "acres of land", "acres of land", "cookies", "balloons"};
  static const char* const kOwners[] = {"squirrel", "cow", "horse", "person", "person"};
  const int i = plat::random(5);
  const std::string goods = kGoods[i], owner = kOwners[i];
  if (plat::random(100) < 50)
    problem(join({"If you have ", amount1_text, " ", goods, " and ", amount2_text, " ", owner, "s, how many ", goods, " per ", owner,
                  " is that?"}));
  else
    problem(join({"If you have ", amount1_text, " ", goods, " and need ", amount2_text, " ", goods, " per ", owner, ", how many ", owner,
                  "s can get their required amount?"}));
}

}  // namespace wordprob

}  // namespace lesson
