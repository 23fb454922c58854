// Word problems: the computer's problems over many seeds (amounts, limits,
// templates, sentences and answers), player-made amounts and their repairs,
// and the game end to end on the three menus, for one and two players.
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/whole/wordprob.h"
#include "platform/console.h"
#include "services/answer.h"
#include "services/flow.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;
using namespace lesson;
using namespace shell;

namespace {

// A zero denominator means no fraction part, so the division is skipped and only the whole part
// counts; 3 1/2 gives 3 + 1/2 = 3.5.
double value(const Fraction& f) { return f.d != 0 ? f.w + static_cast<double>(f.n) / f.d : f.w; }

// Accepts a proper fraction in lowest terms; a zero numerator must come with denominator 1, so 0/4
// is refused. The whole part is not looked at.
bool normal(const Fraction& f) { return f.n >= 0 && f.d > 0 && f.n < f.d && (f.n == 0 ? f.d == 1 : greatest_common_factor(f.n, f.d) == 1); }

// Counts the characters after the point as written, so trailing zeros count: "4.50" has 2 places,
// "4.5" has 1 and "7" has 0.
int places(const std::string& s) {
  const size_t p = s.find('.');
  return p == std::string::npos ? 0 : static_cast<int>(s.size() - p - 1);
}

// The tolerance grows with the expected value b, but stays at 1e-9 when b is below 1, so results
// near zero do not need an exact match.
bool close(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fmax(1.0, std::fabs(b)); }

// The answer the amounts call for, by operation and template.
double expected_value(const WordProblem& p) {
  // Only addition uses the third amount; the other operations read the first two.
  const double a = p.amount_values[0], b = p.amount_values[1], c = p.amount_values[2];
  switch (p.problem_operation) {
    case 1: return a + b + c;
    case 2: return std::fabs(a - b);
    case 3: return a * b;
    default: {
      const double q = a / b;
      const double r = std::round(q);
      // Division in doubles can land just beside a whole number: 0.3 / 0.1 comes out slightly
      // under 3, and a plain floor would give 2. A quotient this near to a whole number is
      // therefore taken as that number.
      const bool whole = std::fabs(q - r) < 1e-9 * std::fmax(1.0, q);
      const int t = p.template_number;
      // Container questions round up, since a partly filled container is still needed: 50 / 7 is
      // 7.14, so 8. Template 2 does this for each number type, 9 to 11 for whole numbers only.
      if (t == 2 || (p.number_type == 1 && (t == 9 || t == 10 || t == 11))) return whole ? r : std::floor(q) + 1;
      // Here only complete pieces count, so a remainder is dropped. Whole-number problems that did
      // not round up above end here too, whatever their template.
      if (t == 1 || t == 4 || p.number_type == 1) return whole ? r : std::floor(q);
      // Other fraction and decimal quotients stay exact; the property that compares answers rounds
      // decimals afterwards.
      return q;
    }
  }
}

// Reads the answer from the one field that belongs to the number type, so that the three types can
// be compared as plain doubles.
double answer_value(const WordProblem& p) {
  return p.number_type == 1 ? static_cast<double>(p.whole_answer) : p.number_type == 2 ? value(p.fraction_answer) : p.decimal_answer;
}

// Indexed by number type (1 whole, 2 fraction, 3 decimal) and by operation minus 1; row 0 is only
// there so that types can count from 1. A new template must be counted here: too low a count fails
// the range property, too high a count is reported as never made.
const int kTemplateCount[4][4] = {{}, {6, 10, 9, 14}, {3, 4, 4, 5}, {4, 9, 8, 8}};

// Makes 1500 problems for each number type and holds each one against the whole property list,
// then checks that the 84 combinations of type, operation and template in the table have come up.
TEST(WordProblems, ComputerProblemsOverManySeeds) {
  using P = WordProblem;
  // Each property runs on problems of each kind, so one that applies only to some types or
  // operations returns true for the rest.
  struct Property {
    const char* what;
    std::function<bool(const P&)> kHolds;
  };
  const Property always[] = {
      {"template in the operation's range",
       [](const P& p) { return p.problem_operation >= 1 && p.problem_operation <= 4 && p.template_number >= 1 && p.template_number <= kTemplateCount[p.number_type][p.problem_operation - 1]; }},
      {"every amount's text is in the sentences",
       [](const P& p) {
         // An amount may stand in the statement or in the question, so both are searched; the
         // blank keeps digits at the join from running together into a false match.
         const std::string all = p.statement + " " + p.question_text;
         for (int i = 0; i < (p.problem_operation == 1 ? 3 : 2); ++i)
           if (all.find(p.amount_texts[i]) == std::string::npos) return false;
         return !p.statement.empty() && p.statement.size() <= 199 && p.question_text.size() <= 199;
       }},
      {"the answer fits the operation", [](const P& p) { return close(answer_value(p), p.number_type == 3 ? round_to_places(expected_value(p), p.about_money ? 2 : 3) : expected_value(p)); }},
      {"whole amounts from 2 on", [](const P& p) { return p.number_type != 1 || (p.w[0] >= 2 && p.w[1] >= 2); }},
      {"whole division by 2 to 50, even but for the container templates",
       [](const P& p) {
         if (p.number_type != 1 || p.problem_operation != 4) return true;
         // These are the whole-number templates that round up, so a remainder is allowed in them;
         // the others must divide evenly.
         const bool containers = p.template_number == 2 || (p.template_number >= 9 && p.template_number <= 11);
         // The lower bound on the divisor is tested first, which keeps the remainder operations
         // from dividing by zero.
         return p.w[1] >= 2 && p.w[1] <= 50 && (containers || p.w[0] % p.w[1] == 0) && p.w[0] % p.w[1] < p.w[1];
       }},
      {"fractions: whole part at least 2, reduced, texts as typed",
       [](const P& p) {
         if (p.number_type != 2) return true;
         for (int i = 0; i < 2; ++i) {
           const Fraction& f = p.fraction[i];
           // A numerator of 0 marks a whole amount, which has nothing to reduce, so the common
           // factor is only tested above 0.
           if (f.w < 2 || (f.n > 0 && greatest_common_factor(f.n, f.d) != 1)) return false;
           if (p.amount_texts[i] != fraction_to_text(f)) return false;
         }
         return normal(p.fraction_answer);
       }},
      {"fraction addition: denominators from 2, 4, 6 or 8",
       [](const P& p) {
         if (p.number_type != 2 || p.problem_operation != 1) return true;
         // Addition has three amounts, so the whole array is checked. 24 is the least common
         // multiple of 2, 4, 6 and 8, and reduced forms still divide it: 2/6 becomes 1/3, and 24 %
         // 3 is 0, while a denominator of 5 would leave 4.
         for (const Fraction& f : p.fraction)
           if (f.n > 0 && 24 % f.d != 0) return false;   // 2, 3, 4, 6 or 8 after reduction
         return true;
       }},
      {"counted things are whole",
       [](const P& p) {
         const int t = p.template_number;
         // In these multiplication templates the second amount is a number of things. Whole-number
         // problems meet the rule by their type, so the line below tests only fractions and
         // decimals.
         if (p.problem_operation != 3 || !(t == 2 || t == 4 || t == 5 || t == 6)) return true;
         return (p.number_type != 2 || p.fraction[1].n == 0) && (p.number_type != 3 || p.decimals[1] == std::floor(p.decimals[1]));
       }},
      {"decimal places: money 2, others at most 3",
       [](const P& p) {
         if (p.number_type != 3) return true;
         // The answer is turned into text with a limit of 10 rather than 2 or 3, so that surplus
         // digits show up and fail the check.
         if (places(short_decimal(p.decimal_answer, 10)) > (p.about_money ? 2 : 3)) return false;
         for (int i = 0; i < 3; ++i) {
           if (places(p.amount_texts[i]) > 3) return false;
           // A money amount in first position is written without places or with two, so "4.5"
           // fails and "4.50" passes. Addition is left out because the next property checks its
           // three amounts.
           if (p.about_money && p.problem_operation != 1 && i == 0 && places(p.amount_texts[0]) != 0 && places(p.amount_texts[0]) != 2) return false;
         }
         return true;
       }},
      {"money totals with two places (4.50)",
       [](const P& p) {
         if (p.number_type != 3 || p.problem_operation != 1 || !p.about_money) return true;
         for (const std::string& s : p.amount_texts)
           if (places(s) != 0 && places(s) != 2) return false;
         return true;
       }},
      {"comparison words by the amounts (equal: the second word)",
       [](const P& p) {
         if (p.problem_operation != 2) return true;
         const std::string& q = p.question_text;
         // Strictly larger, so equal amounts give false and call for the second word of each pair:
         // lighter, shorter, less, increase.
         const bool first_larger = p.amount_values[0] > p.amount_values[1];
         switch (p.template_number) {
           case 1: return q.find(first_larger ? "heavier" : "lighter") != std::string::npos;
           case 2: return q.find(first_larger ? "longer" : "shorter") != std::string::npos;
           // The blanks around the words make sure that a whole word is found and not a part of a
           // longer one.
           case 5: return q.find(first_larger ? " more " : " less ") != std::string::npos;
           // The comparison runs the other way in this template: the question is about the second
           // amount, and equal amounts call for "smaller".
           case 9: return q.find(p.amount_values[1] > p.amount_values[0] ? "larger" : "smaller") != std::string::npos;
           // The change goes from the first amount to the second, so 50 followed by 40 is a
           // decrease.
           case 10: return q.find(first_larger ? "decrease" : "increase") != std::string::npos;
           default: return true;
         }
       }},
      {"two different people compare",
       [](const P& p) {
         if (p.problem_operation != 2 || p.template_number < 4 || p.template_number > 6) return true;
         static const std::set<std::string> first = {"Polly", "Mike", "Maria", "Debbie"};
         // The statement opens with the first person's name, so the text up to the first blank is
         // that name.
         const std::string p1 = p.statement.substr(0, p.statement.find(' '));
         // The second person opens the second sentence. Sentences are parted by a point and two
         // blanks, and the 3 steps over them; changing that spacing in the templates breaks this
         // search.
         const size_t second_at = p.statement.find(".  ") + 3;
         const std::string p2 = p.statement.substr(second_at, p.statement.find(' ', second_at) - second_at);
         // The first name must come from the set and the second from outside it, which is what
         // keeps the two people apart.
         return first.count(p1) == 1 && first.count(p2) == 0 && p1 != p2;
       }},
  };
  std::map<std::string, bool> seen;  // "type op template" ever made
  for (int type = 1; type <= 3; ++type)
    for (unsigned seed = 1; seed <= 1500; ++seed) {
      // Multiplying by 7 and adding the type gives the three types different seeds throughout:
      // seed 1 becomes 8, 9 and 10, seed 2 becomes 15, 16 and 17.
      plat::srand15(seed * 7 + static_cast<unsigned>(type));
      const P p = make_word_problem(type);
      // The first broken property ends the test; the message carries the type and seed, which are
      // enough to make the same problem again.
      for (const auto& prop : always)
        ASSERT_TRUE(prop.kHolds(p)) << prop.what << " (type " << type << ", seed " << seed << "): " << p.statement
                                   << " | " << p.question_text << " | " << p.amount_texts[0] << ", " << p.amount_texts[1] << ", " << p.amount_texts[2]
                                   << " -> " << answer_value(p);
      seen[std::to_string(type) + " " + std::to_string(p.problem_operation) + " " + std::to_string(p.template_number)] = true;
    }
  // Depends on 1500 seeds reaching even the rarest template, so a change to the order or odds of
  // the random draws can make this part fail.
  for (int type = 1; type <= 3; ++type)
    for (int op = 1; op <= 4; ++op)
      for (int t = 1; t <= kTemplateCount[type][op - 1]; ++t)
        EXPECT_TRUE(seen[std::to_string(type) + " " + std::to_string(op) + " " + std::to_string(t)])
            << "never made: type " << type << ", operation " << op << ", template " << t;
}

TEST(WordProblems, DecimalPlacesDrawn) {
  // 0, 1, 2 or 3 places with chances 1/4, 3/8, 9/32 and 3/32.
  int count[4] = {0, 0, 0, 0};
  plat::srand15(11);
  const int n = 32000;
  for (int i = 0; i < n; ++i) {
    // The upper bound 9 limits the whole part and not the value: decimals may follow it, so
    // results run from 2 to just under 10.
    const double d = wordprob::random_decimal(2, 9);
    ASSERT_GE(d, 2);
    ASSERT_LT(d, 10);
    // A text with more than three places is counted in the last slot, which keeps the index inside
    // the array.
    ++count[places(short_decimal(d, 10)) > 3 ? 3 : places(short_decimal(d, 10))];
  }
  // A drawn last digit 0 shows one place less, so compare loosely.
  EXPECT_GT(count[0], n * 25 / 100);
  // The chances for 1, 2 and 3 places add up to 3/4, or 24000 of 32000 draws; the bound of 20800
  // leaves room for those that lose a final 0.
  EXPECT_GT(count[1] + count[2] + count[3], n * 65 / 100);
  // 3/32 of 32000 is 3000. The window from 2240 to 3200 reaches further down than up, because a
  // final 0 moves a draw to fewer places and never to more.
  EXPECT_GT(count[3], n * 7 / 100);
  EXPECT_LT(count[3], n * 10 / 100);
}

// Amounts player 1 types, and what the problem makes of them.  The template
// is random, so each case draws problems until `kWhen` holds for one.
TEST(WordProblems, PlayerAmountsAreRepairedAndFitted) {
  using P = WordProblem;
  // `kWhen` picks the template or money setting a case is about, and `then` checks the repaired
  // amounts and the answer of the first problem that fits. `typed` may hold fewer than three
  // texts.
  struct Case {
    const char* what;
    int type, op;
    std::vector<std::string> typed;
    std::function<bool(const P&)> kWhen;
    std::function<bool(const P&)> then;
  };
  // For cases whose repair does not depend on the template: the first seed is then accepted at
  // once.
  const auto any = [](const P&) { return true; };
  const Case cases[] = {
      {"a fraction without whole part begins with a blank; zero reads 0", 2, 1, {"3/4", "0", "1 1/2"}, any,
       [](const P& p) { return p.amount_texts[0] == " 3/4" && p.amount_texts[1] == "0" && p.amount_texts[2] == "1 1/2" && p.fraction_answer.w == 2 && p.fraction_answer.n == 1 && p.fraction_answer.d == 4; }},
      {"money with one place gets a 0, three places are cut", 3, 2, {"4.5", "2.257"},
       [](const P& p) { return p.about_money; }, [](const P& p) {
         // 2.257 is cut and not rounded, so 2.25 is expected where rounding would give 2.26; the
         // difference is 4.50 - 2.25 = 2.25. The sentences must show the repaired amounts, not the
         // typed ones.
         const std::string all = p.statement + p.question_text;
         return p.decimals[0] == 4.5 && p.decimals[1] == 2.25 && all.find("$4.50") != std::string::npos &&
                all.find("$2.25") != std::string::npos && close(p.decimal_answer, 2.25) &&
                p.notes == std::vector<std::string>{"For this problem, only 2 decimal places will be used."};
       }},
      {"the count of a multiplication is whole (2.7 becomes 2)", 3, 3, {"1.5", "2.7"},
       [](const P& p) { return p.template_number == 5; }, [](const P& p) {
         // The count is cut before multiplying, so the answer is 1.5 * 2 = 3 and not 1.5 * 2.7 =
         // 4.05.
         return p.decimals[1] == 2 && p.amount_texts[0] == "1.50" && close(p.decimal_answer, 3) &&
                p.notes == std::vector<std::string>{"For this problem we will only use the WHOLE part of the second number."};
       }},
      {"a larger second amount is exchanged for how-many questions", 1, 4, {"6", "48"},
       [](const P& p) { return p.template_number == 1; }, [](const P& p) { return p.w[0] == 48 && p.w[1] == 6 && p.whole_answer == 8; }},
      {"but not for the rate questions", 1, 4, {"6", "48"},
       [](const P& p) { return p.template_number == 3; }, [](const P& p) { return p.w[0] == 6 && p.w[1] == 48 && p.whole_answer == 0; }},
      {"buckets round up", 1, 4, {"50", "7"}, [](const P& p) { return p.template_number == 2; },
       [](const P& p) { return p.whole_answer == 8; }},
      {"a zero divisor becomes 1", 1, 4, {"12", "0"}, [](const P& p) { return p.template_number == 3; },
       [](const P& p) { return p.w[1] == 1 && p.whole_answer == 12; }},
      {"equal pieces need at least 2 pieces", 1, 4, {"12", "1"}, [](const P& p) { return p.template_number == 5; },
       [](const P& p) { return p.w[1] >= 2 && p.w[1] <= 9 && p.whole_answer == 12 / p.w[1]; }},
      {"fraction pieces: 3 when fewer than 2", 2, 4, {"4 1/2", "1 1/2"}, [](const P& p) { return p.template_number == 5; },
       [](const P& p) { return p.fraction[1].w == 3 && p.fraction[1].n == 0 && p.fraction_answer.w == 1 && p.fraction_answer.n == 1 && p.fraction_answer.d == 2; }},
      {"whole boards cut from a decimal length (0.3 / 0.1 is 3)", 3, 4, {"0.3", "0.1"}, [](const P& p) { return p.template_number == 4; },
       [](const P& p) { return p.decimal_answer == 3; }},
      {"an even number of buckets is not rounded up (1 / 0.1 is 10)", 3, 4, {"1", "0.1"}, [](const P& p) { return p.template_number == 2; },
       [](const P& p) { return p.decimal_answer == 10; }},
      {"huge whole amounts are limited", 1, 1, {"9999999999", "5", "5"}, any,
       [](const P& p) { return p.w[0] == 1000000 && p.whole_answer == 1000010; }},
      {"huge products are limited", 1, 3, {"5000000", "3000"}, any,
       [](const P& p) { return p.w[0] == 1000 && p.w[1] == 1000 && p.whole_answer == 1000000; }},
      {"negative decimals become the smallest amount", 3, 1, {"-5", "1.5", "2"}, [](const P& p) { return !p.about_money; },
       [](const P& p) { return p.decimals[0] == 0.0001 && close(p.decimal_answer, 3.5); }},
      {"a huge decimal is limited; a text that is no number reads as 0, raised to the smallest amount", 3, 2, {"1e300", "abc"}, [](const P& p) { return !p.about_money; },
       [](const P& p) { return p.decimals[0] == 1000000 && p.decimals[1] == 0.001 && p.amount_texts[1] == "0.001" && close(p.decimal_answer, 999999.999); }},
      {"fraction numerators are taken mod 100, denominators at most 100", 2, 2, {"2 150/500", "1"}, any,
       [](const P& p) { return p.fraction[0].n == 50 && p.fraction[0].d == 100 && p.amount_texts[0] == "2 50/100" && p.fraction_answer.w == 1 && p.fraction_answer.n == 1 && p.fraction_answer.d == 2; }},
  };
  for (const Case& c : cases) {
    // Amounts that a case does not type stay "0", since the call takes an array of three.
    std::string amounts[3] = {"0", "0", "0"};
    for (size_t i = 0; i < c.typed.size(); ++i) amounts[i] = c.typed[i];
    bool found = false;
    // The typed amounts stay the same from seed to seed; only the random choices change, and the
    // search stops at the first problem that `kWhen` accepts.
    for (unsigned seed = 1; seed <= 400 && !found; ++seed) {
      plat::srand15(seed);
      const P p = make_player_word_problem(c.type, c.op, amounts);
      if (!c.kWhen(p)) continue;
      found = true;
      EXPECT_TRUE(c.then(p)) << c.what << ": " << p.statement << " | " << p.question_text << " | " << p.amount_texts[0] << ", "
                             << p.amount_texts[1] << " -> " << answer_value(p);
    }
    // Without this check a case whose condition never holds would pass without having tested
    // anything.
    EXPECT_TRUE(found) << c.what << ": the template never came up";
  }
}

TEST(WordProblems, PlayerNamesOftenAppear) {
  // The names are shared state outside the test, so they are put back further down; otherwise
  // later tests in the same process would meet these two in their sentences.
  wordprob::player1_name = "Ann";
  wordprob::player2_name = "Bob";
  int ann = 0, bob = 0, n = 0;
  plat::srand15(5);
  for (int i = 0; i < 3000; ++i) {
    WordProblem wp;  // whole numbers
    wordprob::things_made_problem(wp);
    ++n;
    // Searching backwards from position 0 can match only at the very start, so this is a "begins
    // with" test, and its result adds 0 or 1.
    ann += wp.statement.rfind("Ann ", 0) == 0;
    bob += wp.statement.rfind("Bob ", 0) == 0;
  }
  // One time in three the first player's name, one in three the second's.
  EXPECT_GT(ann, n * 28 / 100);
  // A third of 3000 is 1000; the limits of 840 and 1170 leave room for chance.
  EXPECT_LT(ann, n * 39 / 100);
  EXPECT_GT(bob, n * 28 / 100);
  EXPECT_LT(bob, n * 39 / 100);
  // Puts the default names back and also sets up the last check: a default name counts as no name
  // and must not turn up in a sentence.
  wordprob::player1_name = "Player 1";
  wordprob::player2_name = "Player 2";
  for (int i = 0; i < 300; ++i) {
    WordProblem wp;
    wordprob::things_made_problem(wp);
    EXPECT_EQ(wp.statement.find("Player"), std::string::npos);
  }
}

// ---- end to end ---------------------------------------------------------------

struct Menu {
  int code;
  const char* note;   // how the note shown after the names begins ("" none)
};
// One menu for each number type: whole numbers, fractions and decimals. Only the whole-number menu
// shows no note.
const Menu kMenus[] = {{1130, ""}, {2040, "Remember to type fractions in the form:"},
                      {3120, "In decimal answers, dollars and cents"}};

// Notes are matched by their beginning, because the table holds only the first words of each.
bool has_text_starting(const e2e::Run& r, const std::string& start) {
  for (const auto& t : r.texts())
    if (t.rfind(start, 0) == 0) return true;
  return false;
}

// From the start to the players' choice, then one player, Enter for the name,
// and the note's key.
std::string one_player(int code, bool keyboard, nav::Mode mode) {
  // Builds only the script text; nothing runs until the caller has added its own steps and passed
  // the whole to e2e::run.
  std::string s = nav::to_exercise(code, keyboard, mode);
  s += keyboard ? "key 1\n" : "go\n";
  s += "right\n";                          // the name: Enter keeps "Player 2"
  if (code != 1130) s += "go\n";           // PRESS ANY KEY TO GO ON:
  return s;
}

// Runs each menu with keyboard and with mouse: one right and one wrong answer must give a score of
// 1 out of 2, and leaving must set the counts back to 0.
TEST(WordProblems, FinalAnswerOnlyOnePlayerCountsRightAndWrong) {
  for (const Menu& m : kMenus)
    for (bool keyboard : {true, false}) {
      configure_buttons();
      // Right, next problem, wrong, leave at the next-problem button, the score.
      std::string s = one_player(m.code, keyboard, nav::Mode::kFinalAnswer) + "right\n";
      // Next Problem is at (320, 264) and the keypad's Quit at (565, 328).
      s += keyboard ? "key SPACE\nwrong\nkey ESC\n" : "click 320 264\nwrong\nclick 565 328\n";
      s += "go\n";
      s += keyboard ? "key ESC\nkey ESC\n" : "click 560 320\nclick 560 320\n";
      // The fixed seed makes the same problems come up on each run, so a failing trace can be
      // repeated.
      auto r = e2e::run(s, std::string(keyboard ? "--keyboard " : "") + "--seed 21");
      const std::string where = std::to_string(m.code) + (keyboard ? " keyboard" : " mouse");
      EXPECT_EQ(r.status, 0) << where << ": " << r.err;
      EXPECT_TRUE(r.has("\"You got 1 out of 2 correct.\"")) << where << "\n" << r.trace;
      EXPECT_TRUE(r.has("\"CORRECT!\"")) << where;
      EXPECT_TRUE(r.has(keyboard ? "\" press '1'.\"" : "\" choose 1-Player below.\"")) << where;
      if (*m.note) {
        EXPECT_TRUE(has_text_starting(r, m.note) && r.has("\"PRESS ANY KEY TO GO ON:\"")) << where;
      }
      EXPECT_TRUE(r.has(m.code == 3120 ? "\"Round money to 2 places\"" : "\"    Type in the answer\"")) << where;
      // Whole-number division drops the last three digits, so 2040 becomes 2000: the run must have
      // returned to the menu above the exercise, with its counts cleared.
      EXPECT_TRUE(r.has("EX=" + std::to_string(m.code / 1000 * 1000) + " INSTRUCTION=0 NO_CORRECT=0 NO_PROBS=0"))
          << where;
      EXPECT_EQ(r.lines.back(), "end 0");
    }
}

TEST(WordProblems, StepByStepOnePlayerPlaysRightAndWrong) {
  for (const Menu& m : kMenus)
    for (bool keyboard : {true, false}) {
      std::string s = one_player(m.code, keyboard, nav::Mode::kStepByStep);
      // After a problem the exercise asks whether to go on: y leads to the problem answered
      // wrongly, n leaves the exercise.
      s += "play right\ntype y\nkey ENTER\nplay wrong\ntype n\nkey ENTER\n";
      s += keyboard ? "key ESC\nkey ESC\n" : "click 560 320\nclick 560 320\n";
      auto r = e2e::run(s, std::string(keyboard ? "--keyboard " : "") + "--seed 33");
      const std::string where = std::to_string(m.code) + (keyboard ? " keyboard" : " mouse");
      EXPECT_EQ(r.status, 0) << where << ": " << r.err;
      EXPECT_TRUE(r.has("\"Type in the answer: \"")) << where;
      EXPECT_TRUE(r.has("\"CORRECT!\"")) << where;
      EXPECT_TRUE(r.has("\"Answer should be: \"")) << where << "\n" << r.trace;
      // The counts are still 0 at an ENTER inside the exercise: Step by Step keeps no score,
      // unlike the final-answer mode.
      EXPECT_TRUE(r.has("input key ENTER EX=" + std::to_string(m.code) + " INSTRUCTION=1 NO_CORRECT=0 NO_PROBS=0"))
          << where;
      EXPECT_TRUE(r.has("EX=" + std::to_string(m.code / 1000 * 1000) + " INSTRUCTION=1")) << where;
      EXPECT_EQ(r.lines.back(), "end 0");
    }
}

// Two players: player 1 chooses combining and then taking away, and types the
// amounts the run offers (48, 6, 15 / 3 1/2, 1 1/4, 2 3/4 / 12.5, 2.25,
// 3.75); player 2 answers.
TEST(WordProblems, TwoPlayersMakeAndSolveProblems) {
  struct Expect {
    int code;
    const char* sum;
    const char* kDifference;
  };
  // The sum takes three amounts and the difference the first two: 48 + 6 + 15 = 69 and 48 - 6 =
  // 42; 3 1/2 + 1 1/4 + 2 3/4 = 7 1/2 and 3 1/2 - 1 1/4 = 2 1/4; 12.5 + 2.25 + 3.75 = 18.5 and
  // 12.5 - 2.25 = 10.25.
  const Expect cases[] = {{1130, "69", "42"}, {2040, "7 1/2", "2 1/4"}, {3120, "18.5", "10.25"}};
  for (const Expect& c : cases)
    for (auto mode : {nav::Mode::kFinalAnswer, nav::Mode::kStepByStep}) {
      const bool keyboard = mode == nav::Mode::kFinalAnswer;  // both ways of choosing
      configure_buttons();
      std::string s = nav::to_exercise(c.code, keyboard, mode);
      s += keyboard ? "key 2\n" : "click 405 240\n";
      s += "type Ann\nkey ENTER\ntype Bob\nkey ENTER\n";
      if (c.code != 1130) s += "go\n";
      if (mode == nav::Mode::kFinalAnswer) {
        // Taking away needs only two amounts, so the two "right" steps enter them and "wrong" is
        // player 2's answer; with the first problem solved, the score is 1 out of 2.
        s += "key 1\nplay right\nkey SPACE\nkey 2\nright\nright\nwrong\nkey ESC\ngo\nkey ESC\nkey ESC\n";
      } else {
        s += "play right\ntype y\nkey ENTER\nplay right\ntype n\nkey ENTER\nclick 560 320\nclick 560 320\n";
      }
      auto r = e2e::run(s, std::string(keyboard ? "--keyboard " : "") + "--seed 8");
      const std::string where = std::to_string(c.code) + (keyboard ? " final answer" : " step by step");
      EXPECT_EQ(r.status, 0) << where << ": " << r.err;
      EXPECT_TRUE(r.has("\"PLAYER 1,\"") && r.has("\"PLAYER 2,\"")) << where;
      EXPECT_TRUE(r.has("\"(4) Split, cut or share some total?\"")) << where;
      // The answers player 2 was asked for, in order.
      std::vector<std::string> solved;
      // The run also announces other expected inputs, such as the amounts to type, so only texts
      // equal to the sum or the difference are kept.
      for (const auto& a : nav::announced_answers(r))
        if (a == c.sum || a == c.kDifference) solved.push_back(a);
      // Must end the test when it fails, because front() and back() below need a list that is not
      // empty.
      ASSERT_GE(solved.size(), 2u) << where << "\n" << r.trace;
      EXPECT_EQ(solved.front(), c.sum) << where;
      EXPECT_EQ(solved.back(), c.kDifference) << where;
      if (mode == nav::Mode::kFinalAnswer) {
        EXPECT_TRUE(r.has("\"You got 1 out of 2 correct.\"")) << where << "\n" << r.trace;
        EXPECT_TRUE(r.has("\"CLICK THE NUMBER OF YOUR CHOICE.\"") || r.has("\"PRESS THE NUMBER OF YOUR CHOICE.\""));
      } else {
        EXPECT_TRUE(r.has("\"TYPE THE NUMBER OF YOUR CHOICE: \"")) << where;
      }
      EXPECT_EQ(r.lines.back(), "end 0");
    }
}

}  // namespace

// Notes about changed amounts come in Step by Step only: a money amount with
// three places is cut, and the count of a multiplication loses its fraction.
TEST(WordProblems, NotesOnChangedAmountsInStepByStepOnly) {
  // The amounts and the operation are typed as text, just as player 1 would enter them in the
  // decimal exercise.
  struct Case {
    const char* op;
    const char* first;
    const char* second;
    const char* note;
    const char* answer;   // what the problem asks for once the note was shown
  };
  // 2.257 is cut to 2.25, and 4.5 - 2.25 = 2.25; 2.7 is cut to 2, and 1.5 * 2 = 3.
  const Case cases[] = {
      {"2", "4.5", "2.257", "For this problem, only 2 decimal places will be used.", "2.25"},
      {"3", "1.5", "2.7", "For this problem we will only use the WHOLE part of the second number.", "3"},
  };
  for (const Case& c : cases)
    for (auto mode : {nav::Mode::kStepByStep, nav::Mode::kFinalAnswer}) {
      const bool sbs = mode == nav::Mode::kStepByStep;
      int noted = 0;
      for (unsigned seed = 1; seed <= 20; ++seed) {
        // The two ENTER keys keep the default names of both players, and SPACE answers the note
        // that the decimal menu shows first.
        std::string s = nav::to_exercise(3120, true, mode) + "key 2\nkey ENTER\nkey ENTER\nkey SPACE\n";
        // Step by Step reads the operation as typed text closed with ENTER, while the other mode
        // takes a single key.
        s += sbs ? std::string("type ") + c.op + "\nkey ENTER\n" : std::string("key ") + c.op + "\n";
        s += std::string("type ") + c.first + "\nkey ENTER\ntype " + c.second + "\nkey ENTER\n";
        if (sbs) s += "key SPACE\n";   // after a note; otherwise a refused answer key
        auto r = e2e::run(s, "--keyboard --seed " + std::to_string(seed));
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(r.has(sbs ? "\"Type in the answer: \"" : "\"Round money to 2 places\"")) << r.trace;
        // The template is random and only some templates change these amounts, so a seed without
        // the note is passed over and its answer is not checked.
        if (!r.has(std::string("\"") + c.note + "\"")) continue;
        ++noted;
        const auto answers = nav::announced_answers(r);
        // The amounts are asked for before the solution, so the last announced answer is the one
        // to the problem itself.
        EXPECT_EQ(answers.back(), c.answer) << c.note << ", seed " << seed;
      }
      // Step by Step must show the note for at least one of the 20 seeds; the final-answer mode
      // must not show it for any of them.
      if (sbs)
        EXPECT_GT(noted, 0) << c.note;
      else
        EXPECT_EQ(noted, 0) << c.note;
    }
}
