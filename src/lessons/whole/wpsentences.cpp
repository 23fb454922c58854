// Word-problem sentences: one template per kind of story, for adding,
// subtracting, multiplying and dividing.  A template draws its words from
// small lists and puts the amounts' texts into the statement and the
// question of the problem it is given (the problem routine prints them, the
// statement in yellow and the question in white, in the word-problem window
// word_problem_window).  A few templates choose their own amounts when the computer makes the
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

// The list's length N comes from the array type, so a word can be added to a list without touching
// the calls. It would also count a trailing nullptr as a word, so the time lists in
// pick_time_words, which end in one, are indexed there by hand instead.
template <size_t N>
const char* pick_one(const char* const (&list)[N]) {
  // Indexing relies on plat::random(n) giving 0 to n - 1; the cast is there because N is a size_t.
  return list[plat::random(static_cast<int>(N))];
}

// Joins the pieces of a sentence (at most 199 characters, as the buffer).
std::string join(std::initializer_list<std::string> pieces) {
  // The pieces are copied into an array because join_sentence takes a count and an array. The
  // longest sentence here is the statement of travel_problem with 21 pieces, so 24 leaves room for
  // three more.
  std::string parts[24];
  int n = 0;
  // The bound keeps the writes inside the array: a 25th piece would be left out of the sentence
  // without any message, so raise both 24s together if a template grows beyond that.
  for (const std::string& p : pieces)
    if (n < 24) parts[n++] = p;
  return join_sentence(n, parts);
}

// The problem's statement and its question ("" when it has none).
void state_problem(WordProblem& wp, const std::string& statement, const std::string& question = "") {
  // Both texts are replaced on each call, so a template that passes no question leaves "" there
  // and not the question of an earlier story. The amounts and the answers are not touched.
  wp.statement = statement;
  wp.question_text = question;
}

// A name from the eight, often replaced by the players' own names: the
// second player's two times in three, the first player's one time in three.
std::string pick_person_name() {
  // A name from the list is taken first and stays unless a player's own name replaces it below.
  std::string name = pick_one(kPersonNames);
  // One draw decides both tests, so they overlap. With both players named, 0 to 9 gives the first
  // player, 10 to 19 the second and 20 to 29 the name from the list, a third each.
  const int r = plat::random(30);
  // A player still called "Player 2" is not put into a story; the name already chosen stays.
  if (r < 20 && player2_name != "Player 2") name = player2_name;
  // This test has to come second. With r = 7 the line above has already set the second player's
  // name, and this one overrides it; in the other order the first player's name would never
  // survive when both are named. If the first player is still "Player 1", r = 7 keeps the second
  // player's name.
  if (r < 10 && player1_name != "Player 1") name = player1_name;
  return name;
}

// The verb of a question, ending in "?" or followed by a clue word.
std::string verb_phrase(const std::string& verb, int choices) {
  // The clue words bring their own "?", so one is added only when no clue word follows. `choices`
  // sets how often that happens: 2 gives the bare verb half the time, 3 one time in three.
  return plat::random(choices) == 0 ? verb + "?" : verb + " " + pick_clue_word();
}

// "Tuesday," "Wednesday" "Friday." and the like: three times in a row.
struct TimeWords {
  // The punctuation belongs to the words: t1 ends in a comma, t2 has none because " and " follows
  // it, and t3 ends the sentence with a period. Day names passed to pick_time_words must follow
  // the same pattern. The pointers refer to string literals, so the struct can be copied and
  // returned freely.
  const char* t1;
  const char* t2;
  const char* t3;
};
// One index is used for the three lists, so the times always belong together: index 1 gives "this
// week," "last week" "the week before.".
TimeWords pick_time_words(const char* day1, const char* day2, const char* day3) {
  static const char* const kThisTimes[] = {"today,", "this week,", "this month,", nullptr};
  static const char* const kLastTimes[] = {"yesterday", "last week", "last month", nullptr};
  static const char* const kTimesBefore[] = {"the day before.", "the week before.", "the month before.",
                                             nullptr};
  // Four outcomes, of which 0 to 2 are rows of the lists and 3 stands for the caller's day names.
  const int i = plat::random(4);
  // This must return before the lists are read, because their entry 3 is nullptr and making a
  // std::string from it is undefined.
  if (i == 3) return {day1, day2, day3};
  return {kThisTimes[i], kLastTimes[i], kTimesBefore[i]};
}

// The two different people of a comparison.
void pick_two_people(std::string& p1, std::string& p2) {
  // Each name comes from its own half of the list (entries 0 to 3 and 4 to 7), so the two cannot
  // be equal as long as no name stands in both halves. The players' own names are not used here.
  p1 = kPersonNames[plat::random(4)];
  p2 = kPersonNames[4 + plat::random(4)];
}

}  // namespace

// The window is left in white on purpose, so that a question printed after the statement comes out
// in white without setting the colour again. The blank line separates the two.
void print_statement(const std::string& text) {
  word_problem_window.set_text_color(kYellow);
  word_problem_window.print_line(text);
  word_problem_window.print_line("");
  word_problem_window.set_text_color(kWhite);
}

// Each word carries the question mark that ends the sentence, so callers such as verb_phrase add
// nothing after it.
std::string pick_clue_word() {
  static const char* const kClueWords[] = {"altogether?", "total?", "in all?"};
  return pick_one(kClueWords);
}

// ---- adding three amounts ------------------------------------------------

void hours_worked_problem(WordProblem& wp) {
  // The amounts are drawn before the sentence is joined, because join copies their texts and later
  // changes would not show in the statement. Amounts typed by player 1 are kept as they are.
  if (wp.by_computer) random_amounts(wp, 2, 10);
  // The name is kept in a variable so that the statement and the question speak of the same
  // person; a second draw could give another one.
  const std::string name = pick_one(kPersonNames);
  const TimeWords t = pick_time_words("Monday,", "Tuesday", "Wednesday.");
  state_problem(wp,
                join({name, " worked ", wp.amount_texts[0], " hours ", t.t1, " ", wp.amount_texts[1],
                      " hours ", t.t2, " and ", wp.amount_texts[2], " hours ", t.t3}),
                join({"How many hours did ", name, " ", verb_phrase("work", 2)}));
}

void materials_needed_problem(WordProblem& wp) {
  if (wp.by_computer) random_amounts(wp, 10, 99);
  static const char* const kWorkers[] = {"An electrician", "A carpenter", "A decorator"};
  static const char* const kTrades[] = {"electrician", "carpenter", "decorator"};
  static const char* const kMaterials[] = {"wire", "wood", "cloth"};
  static const char* const kUnits[] = {"feet", "yards", "meters"};
  // The one index ties worker, trade and material together: 0 gives "An electrician", "wire" and
  // "electrician". The three lists must therefore keep the same order and length. The unit is
  // drawn separately because each unit fits each material.
  const int i = plat::random(3);
  const std::string unit = pick_one(kUnits);
  state_problem(wp,
                join({kWorkers[i], " needs ", wp.amount_texts[0], " ", unit, " of ", kMaterials[i],
                      " for a kitchen, ", wp.amount_texts[1], " ", unit, " for a bedroom and ",
                      wp.amount_texts[2], " ", unit, " for a living room."}),
                join({"How many ", unit, " of ", kMaterials[i], " does the ", kTrades[i], " ",
                      verb_phrase("need", 2)}));
}

// The two verb lists run in parallel, since the statement needs the past form and the question the
// base form: index 1 gives "drove" and then "did ... drive".
void travel_problem(WordProblem& wp) {
  static const char* const kPastMoveVerbs[] = {"biked", "drove", "ran", "walked"};
  static const char* const kMoveVerbs[] = {"bike", "drive", "run", "walk"};
  static const char* const kUnits[] = {"feet", "yards", "meters", "miles", "kilometers"};
  const std::string name = pick_person_name();
  const int i = plat::random(4);
  const TimeWords t = pick_time_words("Wednesday,", "Thursday", "Friday.");
  // The unit is drawn before the amounts because it decides their range.
  const int u = plat::random(5);
  if (wp.by_computer) {
    // Units 0 to 2 are the short ones (feet, yards, meters) and get amounts from 200 to 1000;
    // miles and kilometers get 2 to 20. A new unit has to go on the right side of this limit in
    // kUnits, and the 5 in the draw above has to grow with the list. Player 1's amounts are not
    // changed to suit the unit.
    if (u <= 2)
      random_amounts(wp, 200, 1000);
    else
      random_amounts(wp, 2, 20);
  }
  const std::string unit = kUnits[u];
  state_problem(wp,
                join({name,
                      " ",
                      kPastMoveVerbs[i],
                      " ",
                      wp.amount_texts[0],
                      " ",
                      unit,
                      " ",
                      t.t1,
                      " ",
                      wp.amount_texts[1],
                      " ",
                      unit,
                      " ",
                      t.t2,
                      " and ",
                      wp.amount_texts[2],
                      " ",
                      unit,
                      " ",
                      t.t3}),
                join({"How many ", unit, " did ", name, " ", verb_phrase(kMoveVerbs[i], 2)}));
}

// With decimals this template changes the amounts themselves as well as the wording, so an answer
// worked out from wp.decimals before the call may no longer fit the story.
void money_problem(WordProblem& wp) {
  const std::string name = pick_person_name();
  if (wp.number_type == 3) {
    bool cut = false;
    // The loop variable is a reference, so the corrections land in wp.decimals.
    for (double& d : wp.decimals) {
      if (has_more_than_2_places(d)) {
        // Extra places are dropped, not rounded: 4.567 becomes 4.56.
        d = cut_to_2_places(d);
        cut = true;
      }
      // The minimum is tested after the cut because cutting can itself bring an amount down to
      // zero: 0.004 is cut to 0 and then raised to 0.01, so no price in the story is below one
      // cent.
      if (d < 0.01) d = 0.01;
    }
    // The texts are rebuilt from the corrected numbers before padding; in the other order the
    // rebuilt texts would lose the added zero. An amount of 4.5 ends up as "4.50".
    amounts_to_text(wp);
    pad_money_text(wp.amount_texts[0]);
    pad_money_text(wp.amount_texts[1]);
    pad_money_text(wp.amount_texts[2]);
    // The flag gathers the result of the whole loop, so the note appears once even when several
    // amounts were cut.
    if (cut) wp.notes.push_back("For this problem, only 2 decimal places will be used.");
  }
  // The entries match the three story forms chosen by v. The first two, spending by purpose and
  // buying three items, share the verb "spend", so the repeated entry is needed to keep the index
  // right.
  static const char* const kVerbs[] = {"spend", "spend", "earn"};
  const int v = plat::random(3);
  // The pointers start as null and are filled only for v == 2, the one form that reads them. Using
  // t in another form would need the time words drawn there too.
  TimeWords t{};
  if (v == 2) t = pick_time_words("Tuesday,", "Thursday", "Saturday.");
  static const char* const kClothing[] = {"clothing", "a pair of shoes", "a coat"};
  // These words close their sentence and so carry the period, unlike the clothing words, which
  // stand in the middle.
  static const char* const kFunThings[] = {"entertainment.", "transportation.", "toys."};
  static const char* const kItems[] = {"hammer", "hand saw", "box of nails",
                                       "broom",  "blanket",  "pair of shoes"};
  const std::string wear = pick_one(kClothing), fun = pick_one(kFunThings);
  // The items are three neighbours in kItems, which makes them different without further checks.
  // With six items the first index may be at most 3, giving 3, 4 and 5 (broom, blanket, pair of
  // shoes); a longer list allows a draw of its length minus 2.
  const int k = plat::random(4);
  std::string statement;
  if (v == 0)
    statement = join({name, " spent $", wp.amount_texts[0], " for food, $", wp.amount_texts[1], " for ", wear,
                      " and $", wp.amount_texts[2], " for ", fun});
  else if (v == 1)
    statement = join({name, " bought a $", wp.amount_texts[0], " ", kItems[k], ", a $", wp.amount_texts[1],
                      " ", kItems[k + 1], " and a $", wp.amount_texts[2], " ", kItems[k + 2], "."});
  else
    statement = join({name, " earned $", wp.amount_texts[0], " ", t.t1, " $", wp.amount_texts[1], " ", t.t2,
                      " and $", wp.amount_texts[2], " ", t.t3});
  state_problem(wp, statement, join({"How much did ", name, " ", verb_phrase(kVerbs[v], 2)}));
}

// The four lists are read with one index and must stay in step. The verb entries include the
// pronoun, so index 0 gives "How many people did it carry" and index 4 "How many marbles did he
// have". The amounts are taken as they come, also when the computer makes the problem.
void things_in_parts_problem(WordProblem& wp) {
  static const char* const kWholes[] = {"train", "house", "building", "desk", "boy", "girl"};
  static const char* const kThings[] = {"people", "people", "windows", "pencils", "marbles", "pennies"};
  static const char* const kParts[] = {"car", "room", "floor", "drawer", "pocket", "pocket"};
  static const char* const kVerbs[] = {"it carry", "it have", "it have", "it have", "he have", "she have"};
  const int i = plat::random(6);
  state_problem(wp,
                join({"A ", kWholes[i], " had ", wp.amount_texts[0], " ", kThings[i], " in one ", kParts[i],
                      ", ", wp.amount_texts[1], " ", kThings[i], " in another ", kParts[i], " and ",
                      wp.amount_texts[2], " in another ", kParts[i], "."}),
                join({"How many ", kThings[i], " did ", verb_phrase(kVerbs[i], 3)}));
}

// The things are named once in the statement, after the first amount; the other two amounts rely
// on that. The chosen word is stored because the question repeats it.
void things_made_problem(WordProblem& wp) {
  static const char* const kThings[] = {"bowls", "toys", "dolls", "sandwiches", "shirts", "toy trucks"};
  const std::string name = pick_person_name();
  const TimeWords t = pick_time_words("Tuesday,", "Wednesday", "Friday.");
  const std::string things = pick_one(kThings);
  state_problem(wp,
                join({name, " made ", wp.amount_texts[0], " ", things, " ", t.t1, " ", wp.amount_texts[1],
                      " ", t.t2, " and ", wp.amount_texts[2], " ", t.t3}),
                join({"How many ", things, " did ", name, " ", verb_phrase("make", 2)}));
}

// ---- the difference of two amounts -----------------------------------------

void weight_difference_problem(WordProblem& wp) {
  // The question is always about the first object, so the word follows from the first amount: 12
  // and 9 give "heavier", 9 and 12 "lighter". The answer can then be the positive difference, 3,
  // in both cases. The comparison uses amount_values because the texts may be fractions.
  static const char* const kObjects[] = {"chair", "dog", "shovel", "hat", "board"};
  const std::string thing = pick_one(kObjects);
  state_problem(wp,
                join({"One ", thing, " weighs ", wp.amount_texts[0], " lbs.  Another weighs ",
                      wp.amount_texts[1], " lbs."}),
                join({"How much ", wp.amount_values[0] > wp.amount_values[1] ? "heavier" : "lighter",
                      " is the first ", thing, "?"}));
}

void length_difference_problem(WordProblem& wp) {
  static const char* const kObjects[] = {"board", "fence"};
  const std::string thing = pick_one(kObjects);
  state_problem(wp,
                join({"One ", thing, " is ", wp.amount_texts[0], " feet long.  Another is ",
                      wp.amount_texts[1], " feet long."}),
                join({"How much ", wp.amount_values[0] > wp.amount_values[1] ? "longer" : "shorter",
                      " is the first ", thing, "?"}));
}

// The question asks for the difference without a direction, so the amounts need no comparison and
// may come in either order.
void height_difference_problem(WordProblem& wp) {
  static const char* const kObjects[] = {"tree", "house", "building", "bush", "hill"};
  state_problem(wp,
                join({"The height of one ", pick_one(kObjects), " is ", wp.amount_texts[0],
                      " feet.  The height of another is ", wp.amount_texts[1], " feet."}),
                "What is the difference in their heights?");
}

// The statement keeps the order of the amounts, and the question turns the people round instead of
// changing its wording. With 3 and 8 miles, p2 is the one farther away and is asked about first.
void distance_difference_problem(WordProblem& wp) {
  std::string p1, p2;
  pick_two_people(p1, p2);
  // The references name p1 or p2 themselves, so both people must be picked before this line and
  // stay unchanged until the sentences are joined.
  const std::string& far = wp.amount_values[0] > wp.amount_values[1] ? p1 : p2;
  const std::string& near = wp.amount_values[0] > wp.amount_values[1] ? p2 : p1;
  state_problem(wp,
                join({p1, " lives ", wp.amount_texts[0], " miles away.  ", p2, " lives ", wp.amount_texts[1],
                      " miles away."}),
                join({"How much farther away does ", far, " live than ", near, "?"}));
}

// The people keep their order here and the word changes: $7 and $9 ask how much "less" the first
// earns than the second.
void wage_difference_problem(WordProblem& wp) {
  std::string p1, p2;
  pick_two_people(p1, p2);
  state_problem(wp,
                join({p1, " earns $", wp.amount_texts[0], " an hour.  ", p2, " earns $", wp.amount_texts[1],
                      " an hour."}),
                join({"How much ", wp.amount_values[0] > wp.amount_values[1] ? "more" : "less", " does ", p1,
                      " earn than ", p2, "?"}));
}

void spending_difference_problem(WordProblem& wp) {
  static const char* const kObjects[] = {"food", "movies",  "candy", "soda",
                                         "toys", "clothes", "shoes", "games"};
  const std::string thing = pick_one(kObjects);
  std::string p1, p2;
  pick_two_people(p1, p2);
  state_problem(wp,
                join({p1, " spent $", wp.amount_texts[0], " on ", thing, ".  ", p2, " spent $",
                      wp.amount_texts[1], "."}),
                join({"What is the difference in what they spent on ", thing, "?"}));
}

void spent_on_other_problem(WordProblem& wp) {
  static const char* const kSpendingsA[] = {"food", "movies", "candy", "soda"};
  static const char* const kSpendingsB[] = {"toys", "clothes", "shoes", "games"};
  // The two lists share no word, so the two purposes always differ; keep it that way when adding
  // to them, or the question would have two possible meanings.
  const std::string a = pick_one(kSpendingsA), b = pick_one(kSpendingsB), name = pick_one(kPersonNames);
  // The first amount is the total and the second a part of it, so the larger has to come first: 5
  // and 12 become "$12 on food and toys" with "$5 of it" for food, leaving 7. Only the texts are
  // swapped; amount_values keeps its order, so afterwards the two arrays may no longer match index
  // by index.
  if (wp.amount_values[1] > wp.amount_values[0])
    std::swap(wp.amount_texts[0], wp.amount_texts[1]);  // the total first
  state_problem(wp,
                join({name, " spent $", wp.amount_texts[0], " on ", a, " and ", b, ".  $", wp.amount_texts[1],
                      " of it was spent on ", a, "."}),
                join({"How much was spent on ", b, "?"}));
}

void profit_problem(WordProblem& wp) {
  static const char* const kObjects[] = {"lemonade", "a toy", "a sweater", "a book"};
  const std::string thing = pick_one(kObjects);
  // The smaller amount must be the buying price for there to be a profit: 9 and 6 become bought
  // for $6 and sold for $9. As in spent_on_other_problem, the texts change places and the values
  // do not.
  if (wp.amount_values[0] > wp.amount_values[1])
    std::swap(wp.amount_texts[0], wp.amount_texts[1]);  // bought for less than sold
  // The question is part of the statement, so question_text becomes "" and the whole text counts
  // as the statement.
  state_problem(wp, join({"If you bought ", thing, " for $", wp.amount_texts[0], " and sold it for $",
                          wp.amount_texts[1], ", how much of a profit did you make?"}));
}

void area_difference_problem(WordProblem& wp) {
  static const char* const kPlaces[] = {"farm", "house", "county"};
  static const char* const kUnits[] = {"acres.", "square feet.", "square miles."};
  // Place and unit share the index, so a farm is measured in acres and a county in square miles.
  // The units include the period because each ends a sentence.
  const int i = plat::random(3);
  state_problem(wp,
                join({"The area of one ", kPlaces[i], " is ", wp.amount_texts[0], " ", kUnits[i],
                      "  The area of another is ", wp.amount_texts[1], " ", kUnits[i]}),
                join({"How much ", wp.amount_values[1] > wp.amount_values[0] ? "larger" : "smaller",
                      " is the second than the first?"}));
}

// The change is seen from last week, the first amount, to this week: 50 then 30 is a "decrease",
// 30 then 50 an "increase".
void stock_change_problem(WordProblem& wp) {
  static const char* const kGoods[] = {"cars", "blankets", "refrigerators", "toasters", "desks", "tables"};
  state_problem(wp,
                join({"A company had ", wp.amount_texts[0], " ", pick_one(kGoods),
                      " in stock last week.  It has ", wp.amount_texts[1], " this week."}),
                join({"What is the ", wp.amount_values[0] > wp.amount_values[1] ? "decrease" : "increase",
                      " from last week to this week?"}));
}

// ---- multiples of one amount (N1 one, N2 how many) ------------------------

void container_weight_problem(WordProblem& wp) {
  // The weight of one container goes into the statement and the number of containers into the
  // question; the answer is their product.
  static const char* const kStuff[] = {"gasoline", "wheat", "dirt", "soup"};
  state_problem(wp, join({"A container of ", pick_one(kStuff), " weighs ", wp.amount_texts[0], " lbs."}),
          join({"How much will ", wp.amount_texts[1], " containers weigh?"}));
}

// The number of lengths, amount 1, is named before the length of each, amount 0. The indexes look
// reversed but keep the meaning of the amounts in this group.
void lengths_needed_problem(WordProblem& wp) {
  static const char* const kStuff[] = {"wood", "pipe"};
  const std::string stuff = pick_one(kStuff);
  state_problem(
      wp,
      join({"You need ", wp.amount_texts[1], " lengths of ", stuff, ", ", wp.amount_texts[0], " feet each."}),
      join({"How many feet of ", stuff, " do you need in all?"}));
}

void boxes_space_problem(WordProblem& wp) {
  state_problem(wp, join({"One box takes up ", wp.amount_texts[0], " cubic feet."}),
                join({"How much space do ", wp.amount_texts[1], " boxes take?"}));
}

void cans_weight_problem(WordProblem& wp) {
  static const char* const kFoods[] = {"tuna", "peas", "corn", "carrots", "pears"};
  state_problem(wp, join({"A can of ", pick_one(kFoods), " weighs ", wp.amount_texts[0], " ounces."}),
          join({"If you have ", wp.amount_texts[1], " cans, how much do they weigh altogether?"}));
}

void goods_cost_problem(WordProblem& wp) {
  static const char* const kGoods[] = {"Juice", "Soda", "Cereal"};
  static const char* const kSingulars[] = {"bottle.", "can.", "box."};
  static const char* const kPlurals[] = {"bottles.", "cans.", "boxes."};
  const std::string goods = pick_one(kGoods);
  // The index is stored because the singular after the price and the plural after the count must
  // name the same container: "a can." and then "cans.".
  const int i = plat::random(3);
  state_problem(wp,
                join({goods, " costs $", wp.amount_texts[0], " a ", kSingulars[i], "  You bought ",
                      wp.amount_texts[1], " ", kPlurals[i]}),
                "What was their total cost?");
}

// The name comes from a list of its own, so the players do not appear here. Statement and question
// both use it, which is why it is stored.
void monthly_spending_problem(WordProblem& wp) {
  static const char* const kUses[] = {"clothes.", "food.", "candy.", "movies.", "transportation."};
  static const char* const kFirstNames[] = {"Raymond", "Matty", "Mark", "Rachel", "Dennis", "Lisa"};
  const std::string use = pick_one(kUses), name = pick_one(kFirstNames);
  state_problem(wp, join({name, " spends $", wp.amount_texts[0], " a month for ", use}),
          join({"At that rate, how much will ", name, " spend in ", wp.amount_texts[1], " months?"}));
}

void material_cost_problem(WordProblem& wp) {
  static const char* const kStuff[] = {"Clay", "Concrete", "Sand"};
  state_problem(wp, join({pick_one(kStuff), " costs $", wp.amount_texts[0], " a cubic yard."}),
                join({"How much will ", wp.amount_texts[1], " cubic yards cost?"}));
}

// The hours are amount 1 and the hourly rate amount 0, although the sentence names the hours
// first. It is a single sentence ending in its question, so no separate question is set.
void hourly_earnings_problem(WordProblem& wp) {
  state_problem(wp, join({"If you worked ", wp.amount_texts[1], " hours at $", wp.amount_texts[0],
                          " an hour, how much did you earn?"}));
}

// Here amount 0 is the number of cartons and amount 1 what each one holds, the reverse of the
// other templates in this group. The product is the same: 6 cartons of 24 cans make 144.
void items_in_cartons_problem(WordProblem& wp) {
  static const char* const kBox[] = {"cans", "bottles", "boxes"};
  const std::string box = pick_one(kBox);
  state_problem(wp,
                join({"There are ", wp.amount_texts[0], " cartons with ", wp.amount_texts[1], " ", box,
                      " per carton."}),
                join({"How many ", box, " are there total?"}));
}

// ---- splitting a total (N1 the total, N2 the divisor) ---------------------

void cloth_garments_problem(WordProblem& wp) {
  static const char* const kSingulars[] = {"shirt.", "dress.", "blanket."};
  static const char* const kPlurals[] = {"shirts", "dresses", "blankets"};
  // One index serves both lists, so the garment that the cloth is measured for is also the one
  // asked about.
  const int i = plat::random(3);
  state_problem(wp,
                join({"You bought ", wp.amount_texts[0], " square yards of cloth. It takes ",
                      wp.amount_texts[1], " square yards to make a ", kSingulars[i]}),
                join({"How many ", kPlurals[i], " can you make with this amount of cloth?"}));
}

// The amount to move is the total and the bucket's size the divisor: 12 cubic feet with a bucket
// of 3 takes 4 loads.
void bucket_loads_problem(WordProblem& wp) {
  static const char* const kStuff[] = {"sand", "dirt", "water"};
  const std::string stuff = pick_one(kStuff);
  state_problem(wp,
                join({"You need to move ", wp.amount_texts[0], " cubic feet of ", stuff,
                      " with a bucket that holds ", wp.amount_texts[1], " cubic feet."}),
                join({"How many buckets will it take to move the ", stuff, "?"}));
}

void miles_per_gallon_problem(WordProblem& wp) {
  static const char* const kFirstNames[] = {"Susan", "Ed", "Renee", "Lee"};
  state_problem(wp,
                join({pick_one(kFirstNames), " took a trip of ", wp.amount_texts[0], " miles and used ",
                      wp.amount_texts[1], " gallons of gasoline."}),
                "How many miles per gallon was that?");
}

// The divisor is named first: amounts 12 and 3 read "How many 3 ft. lengths can be cut from a 12
// ft. length". The item ends the sentence, so the list entries carry the "?".
void lengths_cut_problem(WordProblem& wp) {
  static const char* const kStockItems[] = {"board?", "wire?", "pipe?"};
  state_problem(wp, join({"How many ", wp.amount_texts[1], " ft. lengths can be cut from a ",
                          wp.amount_texts[0], " ft. length of ", pick_one(kStockItems)}));
}

// The same division as in lengths_cut_problem, but the divisor is the number of pieces and the
// quotient a length: 12 feet in 3 pieces gives 4 feet each. The items stand inside the sentence
// and therefore have no "?".
void equal_pieces_problem(WordProblem& wp) {
  static const char* const kStockItems[] = {"board", "wire", "pipe"};
  state_problem(
      wp, join({"If you cut a ", wp.amount_texts[0], " foot ", pick_one(kStockItems), " into ",
                wp.amount_texts[1], " pieces of equal length, what will be the length of each piece?"}));
}

// Amount 0 is the price paid and amount 1 the weight, so dividing in that order gives dollars per
// pound: $6 for 3 lbs is $2.
void price_per_pound_problem(WordProblem& wp) {
  static const char* const kFoods[] = {"Chicken", "Tuna", "Rice"};
  state_problem(
      wp, join({pick_one(kFoods), " cost you $", wp.amount_texts[0], " for ", wp.amount_texts[1], " lbs."}),
      "How much did you pay per lb?");
}

void carpet_cost_problem(WordProblem& wp) {
  static const char* const kFirstNames[] = {"Janet", "Frank", "Roseanne", "Peter"};
  state_problem(wp,
                join({pick_one(kFirstNames), " spent $", wp.amount_texts[0], " for ", wp.amount_texts[1],
                      " square feet of carpet."}),
                "What was the cost per square foot?");
}

void pay_per_hour_problem(WordProblem& wp) {
  state_problem(wp,
                join({"You earned $", wp.amount_texts[0], " for ", wp.amount_texts[1], " hours of work."}),
                "How much did you earn per hour?");
}

void paint_cans_problem(WordProblem& wp) {
  state_problem(wp, join({"You need to paint ", wp.amount_texts[0], " square feet."}),
                join({"If a can of paint covers ", wp.amount_texts[1],
                      " square feet, how many cans of paint do you need?"}));
}

void wire_spools_problem(WordProblem& wp) {
  state_problem(wp, join({"You need ", wp.amount_texts[0], " feet of electrical wire for your house."}),
                join({"If there are ", wp.amount_texts[1],
                      " feet of wire on a spool, how many spools of wire do you need?"}));
}

// The total stands alone in the statement and the divisor comes with the question, as in the paint
// and wire templates above.
void cartons_needed_problem(WordProblem& wp) {
  state_problem(
      wp, join({"You have ", wp.amount_texts[0], " cans."}),
      join({"If you can fit ", wp.amount_texts[1], " cans into a carton, how many cartons will you need?"}));
}

void log_cabins_problem(WordProblem& wp) {
  state_problem(wp, join({"If you have ", wp.amount_texts[0], " trees and it takes ", wp.amount_texts[1],
                          " trees to build a log cabin, how many cabins can you build?"}));
}

// Goods and owner are paired by index, which is why "acres of land" stands twice, once for cows
// and once for horses. The goods are already plural, while the owners are singular and get an "s"
// in the sentence, so a new owner must form its plural that way.
void share_per_owner_problem(WordProblem& wp) {
  static const char* const kGoods[] = {"nuts", "acres of land", "acres of land", "cookies", "balloons"};
  static const char* const kOwners[] = {"squirrel", "cow", "horse", "person", "person"};
  const int i = plat::random(5);
  const std::string goods = kGoods[i], owner = kOwners[i];
  // Both wordings use the same division but ask for different things. With 12 nuts and 4, the
  // first shares them among 4 squirrels and asks for the 3 nuts each gets; the second gives each
  // squirrel 4 and asks for the 3 squirrels that can be served.
  if (plat::random(100) < 50)
    state_problem(wp, join({"If you have ", wp.amount_texts[0], " ", goods, " and ", wp.amount_texts[1], " ",
                            owner, "s, how many ", goods, " per ", owner, " is that?"}));
  else
    state_problem(wp,
                  join({"If you have ", wp.amount_texts[0], " ", goods, " and need ", wp.amount_texts[1], " ",
                        goods, " per ", owner, ", how many ", owner, "s can get their required amount?"}));
}

}  // namespace wordprob

}  // namespace lesson
