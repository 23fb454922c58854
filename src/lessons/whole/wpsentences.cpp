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
const char* const NAMES[] = {"Polly", "Mike", "Maria", "Debbie", "Juan", "Tyrone", "Bob", "Shelly"};

template <size_t N>
const char* PICK(const char* const (&list)[N]) {
  return list[plat::random(static_cast<int>(N))];
}

// Joins the pieces of a sentence (at most 199 characters, as the buffer).
std::string JOIN(std::initializer_list<std::string> pieces) {
  std::string parts[24];
  int n = 0;
  for (const std::string& p : pieces)
    if (n < 24) parts[n++] = p;
  return join_sentence(n, parts);
}

// Prints the statement and, when there is one, the question.
void PROBLEM(const std::string& statement, const std::string& question = "") {
  Q = statement;
  QUESTION = question;
  GW_PRINT(statement);
  if (!question.empty()) word_problem_window.print_line(question);
}

// A name from the eight, often replaced by the players' own names: the
// second player's two times in three, the first player's one time in three.
std::string PLAYER_NAME() {
  std::string name = PICK(NAMES);
  const int r = plat::random(30);
  if (r < 20 && NAME2 != "Player 2") name = NAME2;
  if (r < 10 && NAME1 != "Player 1") name = NAME1;
  return name;
}

// The verb of a question, ending in "?" or followed by a clue word.
std::string VERB_PHRASE(const std::string& verb, int choices) {
  return plat::random(choices) == 0 ? verb + "?" : verb + " " + GET_CLUE();
}

// "Tuesday," "Wednesday" "Friday." and the like: three times in a row.
struct TIMES {
  const char* t1;
  const char* t2;
  const char* t3;
};
TIMES PICK_TIMES(const char* day1, const char* day2, const char* day3) {
  static const char* const kThisTimes[] = {"today,", "this week,", "this month,", nullptr};
  static const char* const kLastTimes[] = {"yesterday", "last week", "last month", nullptr};
  static const char* const T3[] = {"the day before.", "the week before.", "the month before.", nullptr};
  const int i = plat::random(4);
  if (i == 3) return {day1, day2, day3};
  return {kThisTimes[i], kLastTimes[i], T3[i]};
}

// The two different people of a comparison.
void TWO_PEOPLE(std::string& p1, std::string& p2) {
  p1 = NAMES[plat::random(4)];
  p2 = NAMES[4 + plat::random(4)];
}

}  // namespace

void GW_PRINT(const std::string& text) {
  word_problem_window.set_text_color(kYellow);
  word_problem_window.print_line(text);
  word_problem_window.print_line("");
  word_problem_window.set_text_color(kWhite);
}

std::string GET_CLUE() {
  static const char* const CLUES[] = {"altogether?", "total?", "in all?"};
  return PICK(CLUES);
}

// ---- adding three amounts ------------------------------------------------

void WORK_PROB() {
  if (PLAYERS == 1) GET_NUMBERS(2, 10);
  const std::string name = PICK(NAMES);
  const TIMES t = PICK_TIMES("Monday,", "Tuesday", "Wednesday.");
  PROBLEM(JOIN({name, " worked ", N1S, " hours ", t.t1, " ", N2S, " hours ", t.t2, " and ", N3S, " hours ", t.t3}),
          JOIN({"How many hours did ", name, " ", VERB_PHRASE("work", 2)}));
}

void CONSTR_PROB() {
  if (PLAYERS == 1) GET_NUMBERS(10, 99);
  static const char* const WORKER[] = {"An electrician", "A carpenter", "A decorator"};
  static const char* const TRADE[] = {"electrician", "carpenter", "decorator"};
  static const char* const MATERIAL[] = {"wire", "wood", "cloth"};
  static const char* const UNIT[] = {"feet", "yards", "meters"};
  const int i = plat::random(3);
  const std::string unit = PICK(UNIT);
  PROBLEM(JOIN({WORKER[i], " needs ", N1S, " ", unit, " of ", MATERIAL[i], " for a kitchen, ", N2S, " ", unit,
                " for a bedroom and ", N3S, " ", unit, " for a living room."}),
          JOIN({"How many ", unit, " of ", MATERIAL[i], " does the ", TRADE[i], " ", VERB_PHRASE("need", 2)}));
}

void TRANS_PROB() {
  static const char* const DID[] = {"biked", "drove", "ran", "walked"};
  static const char* const DO[] = {"bike", "drive", "run", "walk"};
  static const char* const UNIT[] = {"feet", "yards", "meters", "miles", "kilometers"};
  const std::string name = PLAYER_NAME();
  const int i = plat::random(4);
  const TIMES t = PICK_TIMES("Wednesday,", "Thursday", "Friday.");
  const int u = plat::random(5);
  if (PLAYERS == 1) {
    if (u <= 2)
      GET_NUMBERS(200, 1000);
    else
      GET_NUMBERS(2, 20);
  }
  const std::string unit = UNIT[u];
  PROBLEM(JOIN({name, " ", DID[i], " ", N1S, " ", unit, " ", t.t1, " ", N2S, " ", unit, " ", t.t2, " and ", N3S, " ",
                unit, " ", t.t3}),
          JOIN({"How many ", unit, " did ", name, " ", VERB_PHRASE(DO[i], 2)}));
}

void MONEY_PROB() {
  const std::string name = PLAYER_NAME();
  if (N_TYPE == 3) {
    bool cut = false;
    for (double* d : {&DEC1, &DEC2, &DEC3}) {
      if (MORE_THAN_2_PLACES(*d)) {
        *d = CUT_TO_2_PLACES(*d);
        cut = true;
      }
      if (*d < 0.01) *d = 0.01;
    }
    CONVERT_N_TO_TEXT();
    MONEY_TEXT(N1S);
    MONEY_TEXT(N2S);
    MONEY_TEXT(N3S);
    if (cut && step_by_step_mode) {
      dialog_window.print_line("For this problem, only 2 decimal places will be used.");
      wait_to_go_on();
    }
  }
  static const char* const VERB[] = {"spend", "spend", "earn"};
  const int v = plat::random(3);
  TIMES t{};
  if (v == 2) t = PICK_TIMES("Tuesday,", "Thursday", "Saturday.");
  static const char* const WEAR[] = {"clothing", "a pair of shoes", "a coat"};
  static const char* const FUN[] = {"entertainment.", "transportation.", "toys."};
  static const char* const ITEMS[] = {"hammer", "hand saw", "box of nails", "broom", "blanket", "pair of shoes"};
  const std::string wear = PICK(WEAR), fun = PICK(FUN);
  const int k = plat::random(4);
  std::string statement;
  if (v == 0)
    statement = JOIN({name, " spent $", N1S, " for food, $", N2S, " for ", wear, " and $", N3S, " for ", fun});
  else if (v == 1)
    statement = JOIN({name, " bought a $", N1S, " ", ITEMS[k], ", a $", N2S, " ", ITEMS[k + 1], " and a $", N3S, " ",
                      ITEMS[k + 2], "."});
  else
    statement = JOIN({name, " earned $", N1S, " ", t.t1, " $", N2S, " ", t.t2, " and $", N3S, " ", t.t3});
  PROBLEM(statement, JOIN({"How much did ", name, " ", VERB_PHRASE(VERB[v], 2)}));
}

void SUM1_PROB() {
  static const char* const WHOLE[] = {"train", "house", "building", "desk", "boy", "girl"};
  static const char* const THINGS[] = {"people", "people", "windows", "pencils", "marbles", "pennies"};
  static const char* const kParts[] = {"car", "room", "floor", "drawer", "pocket", "pocket"};
  static const char* const VERB[] = {"it carry", "it have", "it have", "it have", "he have", "she have"};
  const int i = plat::random(6);
  PROBLEM(JOIN({"A ", WHOLE[i], " had ", N1S, " ", THINGS[i], " in one ", kParts[i], ", ", N2S, " ", THINGS[i],
                " in another ", kParts[i], " and ", N3S, " in another ", kParts[i], "."}),
          JOIN({"How many ", THINGS[i], " did ", VERB_PHRASE(VERB[i], 3)}));
}

void SUM2_PROB() {
  static const char* const THINGS[] = {"bowls", "toys", "dolls", "sandwiches", "shirts", "toy trucks"};
  const std::string name = PLAYER_NAME();
  const TIMES t = PICK_TIMES("Tuesday,", "Wednesday", "Friday.");
  const std::string things = PICK(THINGS);
  PROBLEM(JOIN({name, " made ", N1S, " ", things, " ", t.t1, " ", N2S, " ", t.t2, " and ", N3S, " ", t.t3}),
          JOIN({"How many ", things, " did ", name, " ", VERB_PHRASE("make", 2)}));
}

// ---- the difference of two amounts -----------------------------------------

void S_MIX1() {
  static const char* const THING[] = {"chair", "dog", "shovel", "hat", "board"};
  const std::string thing = PICK(THING);
  PROBLEM(JOIN({"One ", thing, " weighs ", N1S, " lbs.  Another weighs ", N2S, " lbs."}),
          JOIN({"How much ", N1V > N2V ? "heavier" : "lighter", " is the first ", thing, "?"}));
}

void S_MIX2() {
  static const char* const THING[] = {"board", "fence"};
  const std::string thing = PICK(THING);
  PROBLEM(JOIN({"One ", thing, " is ", N1S, " feet long.  Another is ", N2S, " feet long."}),
          JOIN({"How much ", N1V > N2V ? "longer" : "shorter", " is the first ", thing, "?"}));
}

void S_MIX3() {
  static const char* const THING[] = {"tree", "house", "building", "bush", "hill"};
  PROBLEM(JOIN({"The height of one ", PICK(THING), " is ", N1S, " feet.  The height of another is ", N2S, " feet."}),
          "What is the difference in their heights?");
}

void S_MIX4() {
  std::string p1, p2;
  TWO_PEOPLE(p1, p2);
  const std::string& far = N1V > N2V ? p1 : p2;
  const std::string& near = N1V > N2V ? p2 : p1;
  PROBLEM(JOIN({p1, " lives ", N1S, " miles away.  ", p2, " lives ", N2S, " miles away."}),
          JOIN({"How much farther away does ", far, " live than ", near, "?"}));
}

void S_MIX5() {
  std::string p1, p2;
  TWO_PEOPLE(p1, p2);
  PROBLEM(JOIN({p1, " earns $", N1S, " an hour.  ", p2, " earns $", N2S, " an hour."}),
          JOIN({"How much ", N1V > N2V ? "more" : "less", " does ", p1, " earn than ", p2, "?"}));
}

void S_MIX6() {
  static const char* const THING[] = {"food", "movies", "candy", "soda", "toys", "clothes", "shoes", "games"};
  const std::string thing = PICK(THING);
  std::string p1, p2;
  TWO_PEOPLE(p1, p2);
  PROBLEM(JOIN({p1, " spent $", N1S, " on ", thing, ".  ", p2, " spent $", N2S, "."}),
          JOIN({"What is the difference in what they spent on ", thing, "?"}));
}

void S_MIX7() {
  static const char* const A[] = {"food", "movies", "candy", "soda"};
  static const char* const B[] = {"toys", "clothes", "shoes", "games"};
  const std::string a = PICK(A), b = PICK(B), name = PICK(NAMES);
  if (N2V > N1V) std::swap(N1S, N2S);  // the total first
  PROBLEM(JOIN({name, " spent $", N1S, " on ", a, " and ", b, ".  $", N2S, " of it was spent on ", a, "."}),
          JOIN({"How much was spent on ", b, "?"}));
}

void S_MIX8() {
  static const char* const THING[] = {"lemonade", "a toy", "a sweater", "a book"};
  const std::string thing = PICK(THING);
  if (N1V > N2V) std::swap(N1S, N2S);  // bought for less than sold
  PROBLEM(JOIN({"If you bought ", thing, " for $", N1S, " and sold it for $", N2S,
                ", how much of a profit did you make?"}));
}

void S_MIX9() {
  static const char* const PLACE[] = {"farm", "house", "county"};
  static const char* const UNIT[] = {"acres.", "square feet.", "square miles."};
  const int i = plat::random(3);
  PROBLEM(JOIN({"The area of one ", PLACE[i], " is ", N1S, " ", UNIT[i], "  The area of another is ", N2S, " ",
                UNIT[i]}),
          JOIN({"How much ", N2V > N1V ? "larger" : "smaller", " is the second than the first?"}));
}

void S_MIX10() {
  static const char* const GOODS[] = {"cars", "blankets", "refrigerators", "toasters", "desks", "tables"};
  PROBLEM(JOIN({"A company had ", N1S, " ", PICK(GOODS), " in stock last week.  It has ", N2S, " this week."}),
          JOIN({"What is the ", N1V > N2V ? "decrease" : "increase", " from last week to this week?"}));
}

// ---- multiples of one amount (N1 one, N2 how many) ------------------------

void M_MIX1() {
  static const char* const STUFF[] = {"gasoline", "wheat", "dirt", "soup"};
  PROBLEM(JOIN({"A container of ", PICK(STUFF), " weighs ", N1S, " lbs."}),
          JOIN({"How much will ", N2S, " containers weigh?"}));
}

void M_MIX2() {
  static const char* const STUFF[] = {"wood", "pipe"};
  const std::string stuff = PICK(STUFF);
  PROBLEM(JOIN({"You need ", N2S, " lengths of ", stuff, ", ", N1S, " feet each."}),
          JOIN({"How many feet of ", stuff, " do you need in all?"}));
}

void M_MIX3() {
  PROBLEM(JOIN({"One box takes up ", N1S, " cubic feet."}), JOIN({"How much space do ", N2S, " boxes take?"}));
}

void M_MIX4() {
  static const char* const FOOD[] = {"tuna", "peas", "corn", "carrots", "pears"};
  PROBLEM(JOIN({"A can of ", PICK(FOOD), " weighs ", N1S, " ounces."}),
          JOIN({"If you have ", N2S, " cans, how much do they weigh altogether?"}));
}

void M_MIX5() {
  static const char* const GOODS[] = {"Juice", "Soda", "Cereal"};
  static const char* const ONE[] = {"bottle.", "can.", "box."};
  static const char* const MANY[] = {"bottles.", "cans.", "boxes."};
  const std::string goods = PICK(GOODS);
  const int i = plat::random(3);
  PROBLEM(JOIN({goods, " costs $", N1S, " a ", ONE[i], "  You bought ", N2S, " ", MANY[i]}),
          "What was their total cost?");
}

void M_MIX6() {
  static const char* const USE[] = {"clothes.", "food.", "candy.", "movies.", "transportation."};
  static const char* const kFirstNames[] = {"Raymond", "Matty", "Mark", "Rachel", "Dennis", "Lisa"};
  const std::string use = PICK(USE), name = PICK(kFirstNames);
  PROBLEM(JOIN({name, " spends $", N1S, " a month for ", use}),
          JOIN({"At that rate, how much will ", name, " spend in ", N2S, " months?"}));
}

void M_MIX7() {
  static const char* const STUFF[] = {"Clay", "Concrete", "Sand"};
  PROBLEM(JOIN({PICK(STUFF), " costs $", N1S, " a cubic yard."}), JOIN({"How much will ", N2S, " cubic yards cost?"}));
}

void M_MIX8() { PROBLEM(JOIN({"If you worked ", N2S, " hours at $", N1S, " an hour, how much did you earn?"})); }

void M_MIX9() {
  static const char* const BOX[] = {"cans", "bottles", "boxes"};
  const std::string box = PICK(BOX);
  PROBLEM(JOIN({"There are ", N1S, " cartons with ", N2S, " ", box, " per carton."}),
          JOIN({"How many ", box, " are there total?"}));
}

// ---- splitting a total (N1 the total, N2 the divisor) ---------------------

void D_MIX1() {
  static const char* const ONE[] = {"shirt.", "dress.", "blanket."};
  static const char* const MANY[] = {"shirts", "dresses", "blankets"};
  const int i = plat::random(3);
  PROBLEM(JOIN({"You bought ", N1S, " square yards of cloth. It takes ", N2S, " square yards to make a ", ONE[i]}),
          JOIN({"How many ", MANY[i], " can you make with this amount of cloth?"}));
}

void D_MIX2() {
  static const char* const STUFF[] = {"sand", "dirt", "water"};
  const std::string stuff = PICK(STUFF);
  PROBLEM(JOIN({"You need to move ", N1S, " cubic feet of ", stuff, " with a bucket that holds ", N2S, " cubic feet."}),
          JOIN({"How many buckets will it take to move the ", stuff, "?"}));
}

void D_MIX3() {
  static const char* const kFirstNames[] = {"Susan", "Ed", "Renee", "Lee"};
  PROBLEM(JOIN({PICK(kFirstNames), " took a trip of ", N1S, " miles and used ", N2S, " gallons of gasoline."}),
          "How many miles per gallon was that?");
}

void D_MIX4() {
  static const char* const STOCK[] = {"board?", "wire?", "pipe?"};
  PROBLEM(JOIN({"How many ", N2S, " ft. lengths can be cut from a ", N1S, " ft. length of ", PICK(STOCK)}));
}

void D_MIX5() {
  static const char* const STOCK[] = {"board", "wire", "pipe"};
  PROBLEM(JOIN({"If you cut a ", N1S, " foot ", PICK(STOCK), " into ", N2S,
                " pieces of equal length, what will be the length of each piece?"}));
}

void D_MIX6() {
  static const char* const FOOD[] = {"Chicken", "Tuna", "Rice"};
  PROBLEM(JOIN({PICK(FOOD), " cost you $", N1S, " for ", N2S, " lbs."}), "How much did you pay per lb?");
}

void D_MIX7() {
  static const char* const kFirstNames[] = {"Janet", "Frank", "Roseanne", "Peter"};
  PROBLEM(JOIN({PICK(kFirstNames), " spent $", N1S, " for ", N2S, " square feet of carpet."}),
          "What was the cost per square foot?");
}

void D_MIX8() {
  PROBLEM(JOIN({"You earned $", N1S, " for ", N2S, " hours of work."}), "How much did you earn per hour?");
}

void D_MIX9() {
  PROBLEM(JOIN({"You need to paint ", N1S, " square feet."}),
          JOIN({"If a can of paint covers ", N2S, " square feet, how many cans of paint do you need?"}));
}

void D_MIX10() {
  PROBLEM(JOIN({"You need ", N1S, " feet of electrical wire for your house."}),
          JOIN({"If there are ", N2S, " feet of wire on a spool, how many spools of wire do you need?"}));
}

void D_MIX11() {
  PROBLEM(JOIN({"You have ", N1S, " cans."}),
          JOIN({"If you can fit ", N2S, " cans into a carton, how many cartons will you need?"}));
}

void D_MIX12() {
  PROBLEM(JOIN({"If you have ", N1S, " trees and it takes ", N2S, " trees to build a log cabin, how many cabins can you build?"}));
}

void D_MIX1314() {
  static const char* const GOODS[] = {"nuts", "acres of land", "acres of land", "cookies", "balloons"};
  static const char* const OWNER[] = {"squirrel", "cow", "horse", "person", "person"};
  const int i = plat::random(5);
  const std::string goods = GOODS[i], owner = OWNER[i];
  if (plat::random(100) < 50)
    PROBLEM(JOIN({"If you have ", N1S, " ", goods, " and ", N2S, " ", owner, "s, how many ", goods, " per ", owner,
                  " is that?"}));
  else
    PROBLEM(JOIN({"If you have ", N1S, " ", goods, " and need ", N2S, " ", goods, " per ", owner, ", how many ", owner,
                  "s can get their required amount?"}));
}

}  // namespace wordprob

}  // namespace lesson
