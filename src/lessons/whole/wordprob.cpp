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

// The players, asked once when the exercise starts, make and solve every
// problem of it.
int player_count = 1;
// Both stay as they are here until players_dialog fills them through references in ask_players.
std::string player1_name, player2_name;

namespace {

// The kind of problem offered to a scripted player 1 next: they take turns
// from one problem to the next.
int suggested_operation = 0;

// Amounts typed by player 1 are taken at most this large, so that every
// amount fits a long and every answer can be typed.
constexpr double kPlayerAmountMax = 1000000000.0;

// Used where both amounts of a subtraction are money. Multiplication and division cut just the
// first amount and take the other text.
const char* const kNoteTwoPlaces = "For this problem, only 2 decimal places will be used.";
const char* const kNoteFirstTwoPlaces = "For this problem, the first number will have only 2 decimal places.";

// A change to the amounts, which Step by Step explains before the problem is
// shown.
void explain_amount_change(WordProblem& wp, const char* text) { wp.notes.push_back(text); }

void cap_at(long& v, long hi) {
  if (v > hi) v = hi;
}
void cap_at(double& v, double hi) {
  if (v > hi) v = hi;
}
// The first two amounts at most `hi`.
template <typename t>
void cap_both_at(t& a, t& b, t hi) {
  // The two amounts and the limit must deduce one and the same type, so callers write 1000000L for
  // whole numbers and 100000.0 for decimals. A plain int limit would not compile.
  cap_at(a, hi);
  cap_at(b, hi);
}
void floor_at(double& v, double lo) {
  if (v < lo) v = lo;
}

// The fraction limits: whole part at most `whole_max`, numerator mod 100,
// denominator at most 100.
void limit_fraction(WordProblem& wp, int i, long whole_max) {
  // Numerator and denominator are limited separately, without rescaling, so the value can change:
  // 150/250 becomes 50/100. An improper fraction stays improper. The remainder below keeps the
  // sign of a negative numerator, so amounts must be repaired beforehand.
  cap_at(wp.w[i], whole_max);
  wp.numerators[i] %= 100;
  cap_at(wp.denominators[i], 100);
}

// The smallest decimal amount for `p` places.
void floor_decimals(WordProblem& wp, int p, int count) {
  // Runs after rounding, which can turn a tiny amount into 0: 0.0004 at three places becomes 0 and
  // is then raised to 0.001. For p below 2 nothing is raised.
  for (int i = 0; i < count; ++i) {
    if (p == 2) floor_at(wp.decimals[i], 0.01);
    if (p == 3) floor_at(wp.decimals[i], 0.001);
    if (p > 3) floor_at(wp.decimals[i], 0.0001);
  }
}

// A decimal quotient that should be a whole number of things: float noise
// (0.3 / 0.1 = 2.9999999999999996) does not count as a fraction part.
bool nearly_whole(double q, double* whole) {
  // The tolerance is 1e-9 for quotients up to 1 and grows in proportion above that, as the float
  // error does. The result is stored through the pointer just when the function returns true, so
  // callers must not read it otherwise.
  const double r = std::round(q);
  if (std::fabs(q - r) <= 1e-9 * std::fmax(1.0, std::fabs(q))) {
    *whole = r;
    return true;
  }
  return false;
}

// Rounds down to complete things: 2.7 gives 2, while 2.9999999999999996 gives 3 instead of losing
// one to float noise.
double whole_things(double q) {
  double r;
  return nearly_whole(q, &r) ? r : std::floor(q);
}

// Rounds up, since a partly filled container still counts: 3.2 gives 4. A quotient that is whole
// apart from float noise gets no extra container.
double containers_needed(double q) {
  double r;
  return nearly_whole(q, &r) ? r : std::floor(q) + 1;
}

// Money with decimals: the first `count` amounts cut to two places (the note
// shown in Step by Step when one was), at least 0.01, texts with two places.
void fit_money_amounts(WordProblem& wp, int count, const char* note) {
  bool cut = false;
  for (int i = 0; i < count; ++i) {
    if (has_more_than_2_places(wp.decimals[i])) {
      wp.decimals[i] = cut_to_2_places(wp.decimals[i]);
      cut = true;
    }
    // Cutting can leave nothing: 0.004 becomes 0 and is raised to one cent here.
    floor_at(wp.decimals[i], 0.01);
  }
  // This rebuilds all three texts from the values and would drop the added zeros, so the padding
  // has to follow it.
  amounts_to_text(wp);
  for (int i = 0; i < count; ++i) pad_money_text(wp.amount_texts[i]);
  if (cut) explain_amount_change(wp, note);
}

// ---- the four operations ---------------------------------------------------------

void make_addition_problem(WordProblem& wp) {
  // The upper bound decides which templates a number type can reach. Fractions stop at 3 and so
  // never meet the money template 4; templates 5 and 6 are left to whole numbers. Keep the bounds
  // in step with the switch below.
  wp.template_number = wp.number_type == 1   ? plat::random(6) + 1
                       : wp.number_type == 2 ? plat::random(3) + 1
                                             : plat::random(4) + 1;
  wp.about_money = wp.template_number == 4;
  if (wp.number_type == 1) {
    for (long& whole : wp.w) cap_at(whole, 1000000);
  } else if (wp.number_type == 2) {
    for (int i = 0; i < 3; ++i) limit_fraction(wp, i, 1000);
  } else {
    // p is the number of decimal places kept, and it shrinks as the amounts grow so that the sum
    // stays short enough to type. For 9000, 800 and 300.123456 the sum passes 10000, p becomes 4
    // and the last amount becomes 300.1235.
    int p = 5;
    for (double& d : wp.decimals)
      if (d >= 100000) {
        d = 100000;
        p = 3;
      }
    const double sum = wp.decimals[0] + wp.decimals[1] + wp.decimals[2];
    if (sum >= 10000 && p > 4) p = 4;
    if (sum >= 100000) p = 3;
    for (double& d : wp.decimals) d = round_to_places(d, p);
    floor_decimals(wp, p, 3);
  }
  // The texts, amount_values and fraction[] are derived from the amounts, so they are refreshed
  // after the limits and before a template gets the problem.
  amounts_to_text(wp);
  switch (wp.template_number) {
    case 1: hours_worked_problem(wp); break;
    case 2: materials_needed_problem(wp); break;
    case 3: travel_problem(wp); break;
    case 4: money_problem(wp); break;
    case 5: things_in_parts_problem(wp); break;
    default: things_made_problem(wp); break;
  }
  // Worked out after the template call, because the template receives the problem by non-const
  // reference and a change it made to the amounts has to count. All three answers are filled in
  // whatever the number type; ask_answer picks the one that fits.
  wp.whole_answer = wp.w[0] + wp.w[1] + wp.w[2];
  wp.fraction_answer = wp.fraction[0] + wp.fraction[1] + wp.fraction[2];
  wp.decimal_answer = round_to_places(wp.decimals[0] + wp.decimals[1] + wp.decimals[2], wp.about_money ? 2 : 3);
}

void make_subtraction_problem(WordProblem& wp) {
  // Fractions stop at template 4, short of the money templates 5 to 8, and template 10 is reached
  // by whole numbers alone.
  wp.template_number = wp.number_type == 1   ? plat::random(10) + 1
                       : wp.number_type == 2 ? plat::random(4) + 1
                                             : plat::random(9) + 1;
  wp.about_money = wp.template_number >= 5 && wp.template_number <= 8;
  bool cut = false;
  if (wp.number_type == 1) {
    cap_both_at(wp.w[0], wp.w[1], 1000000L);
  } else if (wp.number_type == 2) {
    limit_fraction(wp, 0, 1000);
    limit_fraction(wp, 1, 1000);
  } else {
    int p = 5;
    if (wp.decimals[0] >= 100000 || wp.decimals[1] >= 100000) p = 4;
    for (int i = 0; i < 2; ++i)
      if (wp.decimals[i] >= 1000000) {
        wp.decimals[i] = 1000000;
        p = 3;
      }
    // Money overrides the places chosen above. It is cut, not rounded, so 12.999 becomes 12.99;
    // the rounding below then finds two places already. The flag is kept because the note can be
    // added just after the type and money checks further down.
    if (wp.about_money) {
      p = 2;
      for (int i = 0; i < 2; ++i)
        if (has_more_than_2_places(wp.decimals[i])) {
          wp.decimals[i] = cut_to_2_places(wp.decimals[i]);
          cut = true;
        }
    }
    wp.decimals[0] = round_to_places(wp.decimals[0], p);
    wp.decimals[1] = round_to_places(wp.decimals[1], p);
    floor_decimals(wp, p, 2);
  }
  amounts_to_text(wp);
  if (wp.number_type == 3 && wp.about_money) {
    pad_money_text(wp.amount_texts[0]);
    pad_money_text(wp.amount_texts[1]);
    // Computer-made amounts can bring up this note too, since random_decimal may produce three
    // places.
    if (cut) explain_amount_change(wp, kNoteTwoPlaces);
  }
  // Indexed by template_number - 1. The order carries meaning: the money range 5 to 8 and the
  // random bounds per number type both refer to positions in this table.
  static void (*const kTemplates[])(WordProblem&) = {weight_difference_problem, length_difference_problem,
                                                     height_difference_problem, distance_difference_problem,
                                                     wage_difference_problem,   spending_difference_problem,
                                                     spent_on_other_problem,    profit_problem,
                                                     area_difference_problem,   stock_change_problem};
  kTemplates[wp.template_number - 1](wp);
  // The difference is taken as larger minus smaller, so the amounts may come in either order: 6
  // and 48 give 42, as do 48 and 6.
  wp.whole_answer = wp.w[0] > wp.w[1] ? wp.w[0] - wp.w[1] : wp.w[1] - wp.w[0];
  // amount_values decides which fraction is the larger, so it must match fraction[];
  // amounts_to_text sets the two together.
  wp.fraction_answer = wp.amount_values[0] >= wp.amount_values[1] ? wp.fraction[0] - wp.fraction[1]
                                                                  : wp.fraction[1] - wp.fraction[0];
  wp.decimal_answer = round_to_places(std::fabs(wp.decimals[0] - wp.decimals[1]), wp.about_money ? 2 : 3);
}

// The second amount counts things: only its whole part is used.
bool second_has_fraction(const WordProblem& wp) {
  // Whole numbers fall through both cases and give false. The test has to run before the second
  // amount is cut, or the note about using its whole part would not appear.
  return (wp.number_type == 2 && wp.numerators[1] > 0 && wp.denominators[1] > 0) ||
         (wp.number_type == 3 && wp.decimals[1] != std::floor(wp.decimals[1]));
}

void make_multiplication_problem(WordProblem& wp) {
  wp.template_number = wp.number_type == 1   ? plat::random(9) + 1
                       : wp.number_type == 2 ? plat::random(4) + 1
                                             : plat::random(8) + 1;
  wp.about_money = wp.template_number >= 5 && wp.template_number <= 8;
  if (wp.number_type == 1) {
    if (wp.w[0] > 1000000) wp.w[0] = 100000;
    if (wp.w[1] > 1000000) wp.w[1] = 100000;
    // Two amounts of up to 1000000 can multiply to 10^12, more than a 32-bit long holds, hence the
    // long long. The limit then applies to each factor, not to the product: 5 and 300000 make
    // 1500000, so the second becomes 1000 and the product 5000.
    if (static_cast<long long>(wp.w[0]) * wp.w[1] > 1000000) {
      cap_both_at(wp.w[0], wp.w[1], 1000L);
    }
  } else if (wp.number_type == 2) {
    limit_fraction(wp, 0, 100);
    limit_fraction(wp, 1, 10);
  } else {
    cap_both_at(wp.decimals[0], wp.decimals[1], 100000.0);
    if (wp.decimals[0] * wp.decimals[1] > 1000000) {
      cap_both_at(wp.decimals[0], wp.decimals[1], 1000.0);
    }
    floor_decimals(wp, 4, 2);
    // Two amounts at the floor of 0.0001 would multiply to 0.00000001. When the product is that
    // small both are raised to at least 0.001: 0.0002 times 0.001 becomes 0.001 times 0.001.
    if (wp.decimals[0] * wp.decimals[1] < 0.000001) floor_decimals(wp, 3, 2);
  }
  // In these templates the second amount is a number of things and must be whole. The note is
  // given just for amounts a player typed.
  if (wp.template_number == 2 || wp.template_number == 4 || wp.template_number == 5 ||
      wp.template_number == 6) {
    if (!wp.by_computer && second_has_fraction(wp))
      explain_amount_change(wp, "For this problem we will only use the WHOLE part of the second number.");
    if (wp.number_type == 2) {
      // 0/1 stands for no fraction part and keeps the denominator usable. An amount such as 3/4
      // has no whole part left, so a count from 2 to 9 is drawn for it.
      wp.numerators[1] = 0;
      wp.denominators[1] = 1;
      if (wp.w[1] == 0) wp.w[1] = plat::random(8) + 2;
    } else if (wp.number_type == 3) {
      wp.decimals[1] = std::floor(wp.decimals[1]);
    }
  }
  amounts_to_text(wp);
  // The second amount is a factor and not a sum of money, so one amount is cut and padded. This
  // needs the texts in place and rebuilds them itself.
  if (wp.number_type == 3 && wp.about_money) fit_money_amounts(wp, 1, kNoteFirstTwoPlaces);
  static void (*const kTemplates[])(WordProblem&) = {
      container_weight_problem, lengths_needed_problem,  boxes_space_problem,
      cans_weight_problem,      goods_cost_problem,      monthly_spending_problem,
      material_cost_problem,    hourly_earnings_problem, items_in_cartons_problem};
  kTemplates[wp.template_number - 1](wp);
  wp.whole_answer = wp.w[0] * wp.w[1];
  wp.fraction_answer = wp.fraction[0] * wp.fraction[1];
  wp.decimal_answer = round_to_places(wp.decimals[0] * wp.decimals[1], wp.about_money ? 2 : 3);
}

// All three forms of the amounts are swapped, then the texts, amount_values and fraction[] are
// derived anew, so no part of the problem keeps the old order.
void swap_first_two_amounts(WordProblem& wp) {
  std::swap(wp.w[0], wp.w[1]);
  std::swap(wp.numerators[0], wp.numerators[1]);
  std::swap(wp.denominators[0], wp.denominators[1]);
  std::swap(wp.decimals[0], wp.decimals[1]);
  amounts_to_text(wp);
}

void make_division_problem(WordProblem& wp) {
  // Whole numbers reach all 14 templates, fractions the first 5 and decimals the first 8.
  // Templates 9 to 14 can therefore count on whole numbers.
  wp.template_number = wp.number_type == 1   ? plat::random(14) + 1
                       : wp.number_type == 2 ? plat::random(5) + 1
                                             : plat::random(8) + 1;
  wp.about_money = wp.template_number >= 6 && wp.template_number <= 8;
  if (wp.number_type == 1) {
    cap_both_at(wp.w[0], wp.w[1], 1000000L);
  } else if (wp.number_type == 2) {
    limit_fraction(wp, 0, 100);
    limit_fraction(wp, 1, 100);
  } else {
    // A total above a million would make answers too long to type.
    cap_both_at(wp.decimals[0], wp.decimals[1], 1000000.0);
    // Lifting the divisor to at least 0.0001 has to come before the quotient on the next line; the
    // zero check further down would be too late for it.
    floor_decimals(wp, 4, 2);
    const double q = wp.decimals[0] / wp.decimals[1];
    // An extreme quotient is avoided by replacing the divisor with 1: 5000 / 0.001 would be
    // 5000000, so the problem becomes 5000 / 1.
    if (q > 1000000 || q < 0.0001) wp.decimals[1] = 1;
  }
  // Refreshes amount_values, which the swap test below compares; without it the test would see the
  // amounts from before the limits.
  amounts_to_text(wp);
  const int t = wp.template_number;
  // Holds for templates 1, 2, 4 and 9 to 12, where the first amount is a total that the second
  // must fit into: 6 and 48 are turned into 48 / 6. The other templates keep the order given.
  if ((t == 1 || t == 2 || t == 4 || t >= 9) && t <= 12 && wp.amount_values[1] > wp.amount_values[0])
    swap_first_two_amounts(wp);
  // Here the divisor is a number of pieces, so it loses its fraction part. Whole numbers and
  // fractions below 2 are replaced to leave something to divide; a decimal is replaced just when
  // cutting leaves 0.
  if (t == 5) {
    if (!wp.by_computer && second_has_fraction(wp))
      explain_amount_change(wp, "For this problem, we will only use the WHOLE part of the second number.");
    if (wp.number_type == 1) {
      if (wp.w[1] < 2) wp.w[1] = plat::random(8) + 2;
    } else if (wp.number_type == 2) {
      wp.numerators[1] = 0;
      wp.denominators[1] = 1;
      if (wp.w[1] < 2) wp.w[1] = 3;
    } else {
      wp.decimals[1] = std::floor(wp.decimals[1]);
      if (wp.decimals[1] == 0) wp.decimals[1] = plat::random(8) + 2;
    }
  }
  // No division by zero.
  if (wp.number_type == 1 && wp.w[1] == 0) wp.w[1] = 1;
  // These checks follow the swap and the cutting above because either can bring a 0 into second
  // place: 0 and 5 are swapped to 5 and 0, which then becomes 5 / 1.
  if (wp.number_type == 2 && wp.w[1] == 0 && wp.numerators[1] == 0) wp.w[1] = 1;
  if (wp.number_type == 3 && wp.decimals[1] == 0) wp.decimals[1] = 1;
  // In these templates a remainder needs one more container, so the whole answer is rounded up.
  const bool containers = t == 2 || t == 9 || t == 10 || t == 11;
  // random_amounts makes the dividend an exact multiple of the divisor. Adding 0 up to divisor - 1
  // brings in a remainder: 48 / 6 may become 53 / 6, answered by 9. The divisor is at least 1 by
  // now, as the random call needs.
  if (wp.by_computer && wp.number_type == 1 && containers) wp.w[0] += plat::random(static_cast<int>(wp.w[1]));
  // The amounts may have changed since the last refresh, through the piece count, the zero checks
  // or the added remainder.
  amounts_to_text(wp);
  if (wp.number_type == 3 && wp.about_money) fit_money_amounts(wp, 1, kNoteFirstTwoPlaces);
  // Indexed by t - 1, so the order must agree with the template numbers tested above. The last
  // function stands twice to fill places 13 and 14.
  static void (*const kTemplates[])(WordProblem&) = {
      cloth_garments_problem,  bucket_loads_problem,    miles_per_gallon_problem, lengths_cut_problem,
      equal_pieces_problem,    price_per_pound_problem, carpet_cost_problem,      pay_per_hour_problem,
      paint_cans_problem,      wire_spools_problem,     cartons_needed_problem,   log_cabins_problem,
      share_per_owner_problem, share_per_owner_problem};
  kTemplates[t - 1](wp);
  if (wp.number_type == 1) {
    // Integer division drops the remainder: 53 / 6 gives 8, and the next line makes it 9 for
    // containers.
    wp.whole_answer = wp.w[0] / wp.w[1];
    if (containers && wp.w[0] % wp.w[1] != 0) wp.whole_answer += 1;
  } else if (wp.number_type == 2) {
    wp.fraction_answer = wp.fraction[0] / wp.fraction[1];
    // Template 2 rounds a mixed quotient up, 3 1/3 to 4, while templates 1 and 4 drop the fraction
    // part and give 3.
    if (t == 2 && wp.fraction_answer.n > 0) wp.fraction_answer = Fraction(wp.fraction_answer.w + 1, 0, 1);
    if (t == 1 || t == 4) wp.fraction_answer = Fraction(wp.fraction_answer.w, 0, 1);
  } else {
    double q = wp.decimals[0] / wp.decimals[1];
    // The step to whole things comes before the rounding to places: 2.9996 makes 2 complete
    // things, but rounded to three places first it would count as 3.
    if (t == 2) q = containers_needed(q);
    if (t == 1 || t == 4) q = whole_things(q);
    wp.decimal_answer = round_to_places(q, wp.about_money ? 2 : 3);
  }
}

// Needs the number type, the operation and the amounts set beforehand. An operation other than 1,
// 2 or 3 is treated as division.
void make_problem(WordProblem& wp) {
  switch (wp.problem_operation) {
    case 1: make_addition_problem(wp); break;
    case 2: make_subtraction_problem(wp); break;
    case 3: make_multiplication_problem(wp); break;
    default: make_division_problem(wp); break;
  }
}

// ---- computer-made problems ---------------------------------------------------------

void computer_makes_amounts(WordProblem& wp) {
  // Drawn first, because the upper limit below and random_amounts both depend on the operation.
  // Products and quotients of fractions and decimals get smaller amounts than sums do.
  wp.problem_operation = plat::random(4) + 1;
  int hi = 99;
  if (wp.number_type == 1 && wp.problem_operation == 4) hi = 50;
  if (wp.number_type == 2 && wp.problem_operation >= 3) hi = 10;
  if (wp.number_type == 3 && wp.problem_operation >= 3) hi = 9;
  random_amounts(wp, 2, hi);
}

// ---- player-made problems --------------------------------------------------------------

// What a scripted player 1 types: amounts that suit every operation.
const char* suggested_amount(int number_type, int i) {
  static const char* const kWholes[] = {"48", "6", "15"};
  static const char* const kFractions[] = {"3 1/2", "1 1/4", "2 3/4"};
  static const char* const kDecimals[] = {"12.5", "2.25", "3.75"};
  return number_type == 1 ? kWholes[i] : number_type == 2 ? kFractions[i] : kDecimals[i];
}

// One amount as player 1 typed it: whole numbers and decimals read as
// numbers (whole numbers cut toward zero), fractions as mixed numbers.
void set_amount(WordProblem& wp, int i, const std::string& text) {
  if (wp.number_type == 2) {
    // The parts are stored as parsed; negative parts and a zero denominator are dealt with
    // afterwards by repair_amounts.
    const Fraction f = parse_fraction(text);
    wp.w[i] = f.w;
    wp.numerators[i] = f.n;
    wp.denominators[i] = f.d;
    return;
  }
  double v = answer_value(text);
  // A NaN would pass both comparisons below unchanged, and converting it to long is undefined, so
  // it becomes 0 first. The limits likewise come before the conversion.
  if (!std::isfinite(v)) v = 0;
  if (v > kPlayerAmountMax) v = kPlayerAmountMax;
  if (v < -kPlayerAmountMax) v = -kPlayerAmountMax;
  if (wp.number_type == 1)
    wp.w[i] = static_cast<long>(std::trunc(v));
  else
    wp.decimals[i] = v;
}

// Reads amount i: in the comment window in Step by Step, else on the keypad
// or the keyboard, echoed in light red on the window's white face.
std::string read_amount(int number_type, int i) {
  std::string text;
  if (step_by_step_mode) {
    // The suggested reply is announced before the read starts; the other branch keeps the same
    // order.
    plat::wait_answer(suggested_amount(number_type, i), plat::AnswerVia::kKeys);
    text = comment_window.read_answer();
  } else {
    // Colour, text alignment and background are shared drawing state. They are saved here, changed
    // for the echo and put back after the read, so that later drawing is not affected.
    const int color = getcolor();
    TextSettings ts;
    gettextsettings(&ts);
    setcolor(kLightRed);
    settextjustify(kCenterText, ts.vert);
    const int bg = background_color;
    background_color = kWhite;
    move_pen_to(3, 15);
    plat::wait_answer(suggested_amount(number_type, i),
                      mouse_mode ? plat::AnswerVia::kKeypad : plat::AnswerVia::kKeys);
    text = mouse_mode ? read_keypad_answer(keypad_key_count) : read_keyboard_answer(keypad_key_count);
    background_color = bg;
    settextjustify(ts.horiz, ts.vert);
    setcolor(color);
  }
  return text;
}

// Player 1's amounts repaired: nothing negative, no denominator below 1.
void repair_amounts(WordProblem& wp) {
  // Has to run before the amounts are limited or turned into text. A denominator of 0 becomes 1,
  // so 2 3/0 is taken as 2 3/1, and -5 becomes 0.
  for (int i = 0; i < 3; ++i) {
    if (wp.w[i] < 0) wp.w[i] = 0;
    if (wp.numerators[i] < 0) wp.numerators[i] = 0;
    if (wp.denominators[i] <= 0) wp.denominators[i] = 1;
    if (wp.decimals[i] < 0) wp.decimals[i] = 0;
  }
}

// What player 1 chose: the operation and the amounts as typed; not complete
// when player 1 left on the way.
struct PlayerChoice {
  // The third amount stays empty unless the operation is addition. The flag is set at the very end
  // of player1_chooses_problem, so the amounts must not be used while it is false.
  int operation = 1;
  std::string amounts[3];
  bool complete = false;
};

PlayerChoice player1_chooses_problem(int number_type) {
  PlayerChoice choice;
  // Choices 1 to 4 borrow keypad buttons 1 to 4, skipping button 0, so the button positions agree
  // with the keys "1234" passed below.
  for (int i = 0; i < 4; ++i) choice_buttons[i] = keypad_buttons[i + 1];
  move_pen_to(3, 15);
  comment_window.display();
  comment_window.print_line("Do you want the word problem to:");
  comment_window.print_line("(1) Combine amounts?");
  comment_window.print_line("(2) Find the difference between amounts?");
  comment_window.print_line("(3) Find multiples of an amount?");
  comment_window.print_line("(4) Split, cut or share some total?");
  comment_window.print_line("");
  // Steps through 1, 2, 3, 4 and back to 1; starting from 0 the first suggestion is 1.
  suggested_operation = suggested_operation % 4 + 1;
  if (step_by_step_mode) {
    // A number outside 1 to 4 is not asked for again: a random operation takes its place.
    const long typed = read_choice_number(suggested_operation, comment_window);
    // Quirk: Word problems, player 1's choice of problem
    choice.operation = typed >= 1 && typed <= 4 ? static_cast<int>(typed) : plat::random(4) + 1;
  } else {
    comment_window.type_text(mouse_mode ? "CLICK THE NUMBER OF YOUR CHOICE."
                                        : "PRESS THE NUMBER OF YOUR CHOICE.");
    const Button& b = choice_buttons[suggested_operation - 1];
    if (mouse_mode) plat::wait_continue(b.center_x(), b.center_y());
    // The choice is counted from 0, the operations from 1.
    choice.operation = 1 + wait_for_button_choice(4, "1234");
    comment_window.clear();
    wait_seconds(0.5f);
  }
  const int operation = choice.operation;
  if (operation == 1 || operation == 2)
    comment_window.type_text("Type in the first amount: ");
  else if (operation == 3)
    comment_window.print_line("Type in the value for one item: ");
  else
    comment_window.type_text("Type in the total amount to be split, cut or shared: ");
  choice.amounts[0] = read_amount(number_type, 0);
  // exercise_code turns 0 when the player leaves, so it is tested again after a read before the
  // next prompt is shown.
  if (exercise_code != 0) {
    comment_window.clear();
    if (operation == 1)
      comment_window.type_text("Type in the second amount: ");
    else if (operation == 2)
      comment_window.print_line("Type in the amount to be taken away: ");
    else if (operation == 3)
      comment_window.print_line("Type in the number of items: ");
    else
      comment_window.type_text("Type in the number of parts or the size of each part: ");
    choice.amounts[1] = read_amount(number_type, 1);
  }
  if (exercise_code != 0 && operation == 1) {
    comment_window.clear();
    comment_window.type_text("Type in the third amount: ");
    choice.amounts[2] = read_amount(number_type, 2);
  }
  choice.complete = exercise_code != 0;
  comment_window.clear();
  // Reached also when player 1 left, so the window is gone from the screen in both cases.
  comment_window.paint_over(kLightBlue);
  return choice;
}

// ---- the players ---------------------------------------------------------------------------

// "PRESS ANY KEY TO GO ON:" in the comment window, then a key.
void wait_key_in_comment_window() {
  comment_window.print_line("");
  comment_window.print_line("PRESS ANY KEY TO GO ON:");
  read_any_key();
  comment_window.clear();
}

void ask_players() {
  static const char* const kIntroLines[] = {"This is a game for 2 players.",
                                            "The 1st player chooses a word problem",
                                            "and the 2nd player tries to solve it.", ""};
  player_count = players_dialog(kIntroLines, 4, "create the problems,", 225, player1_name, player2_name);

  // The thousands digit of the exercise code is the number type: 2 for fractions, 3 for decimals.
  // Whole numbers need no hint about typing.
  if (exercise_code / 1000 == 2) {
    comment_window.type_text("Remember to type fractions in the form:  2  3/4 ");
    comment_window.print_line("with a space between the whole number and fraction.");
    if (player_count == 2)
      comment_window.print_line("Numerators and denominators should be no greater than 99.");
    wait_key_in_comment_window();
  } else if (exercise_code / 1000 == 3) {
    comment_window.type_text("In decimal answers, dollars and cents should be rounded to 2 places,");
    comment_window.print_line("all other answers to 3 places.");
    wait_key_in_comment_window();
  }
  // With one player the window is not needed again for posing problems. With two it stays for
  // player1_chooses_problem, which paints it over itself.
  if (player_count == 1) comment_window.paint_over(kLightBlue);
}

// ---- one problem ----------------------------------------------------------------------------

void ask_answer(const WordProblem& wp) {
  if (step_by_step_mode) {
    if (wp.number_type == 3)
      dialog_window.print_line("Remember to round money to 2 places, all other answers to 3 places.");
    dialog_window.type_text("Type in the answer: ");
  } else {
    rounding_prompt_window.display();
    rounding_prompt_window.print_line("");
    if (wp.number_type == 3) {
      rounding_prompt_window.print_line("Round money to 2 places");
      rounding_prompt_window.print_line("other answers to 3 places");
    } else {
      rounding_prompt_window.print_line("    Type in the answer");
      rounding_prompt_window.print_line("     and click ENTER");
    }
  }
  TextSettings ts;
  gettextsettings(&ts);
  // The answer is typed centred at its place; after judging, right alignment is selected, with the
  // vertical setting kept.
  settextjustify(kCenterText, ts.vert);
  move_pen_to(3, -120);
  if (wp.number_type == 1)
    judge_number(static_cast<double>(wp.whole_answer));
  else if (wp.number_type == 2)
    judge_fraction(wp.fraction_answer);
  else
    judge_number(wp.decimal_answer);
  settextjustify(kRightText, ts.vert);
  if (!step_by_step_mode) rounding_prompt_window.paint_over(kLightBlue);
}

// The problem shown and answered: Step by Step's notes on the amounts, the
// statement and the question in word_problem_window, then the answer.
void pose_problem(const WordProblem& wp) {
  // Notes are collected in both modes but shown just in Step by Step, before the statement, so the
  // player knows why the amounts differ from those typed.
  if (step_by_step_mode)
    for (const std::string& note : wp.notes) {
      dialog_window.print_line(note);
      wait_to_go_on();
    }
  print_statement(wp.statement);
  if (!wp.question_text.empty()) word_problem_window.print_line(wp.question_text);
  record_problem(wp.statement + " " + wp.question_text);
  ask_answer(wp);
}

void word_problem() {
  begin_problem();
  // Read before player 1 is asked for anything, since leaving sets exercise_code to 0 and the type
  // would be lost.
  const int number_type = exercise_code / 1000;
  if (player_count == 1) {
    const WordProblem problem = make_word_problem(number_type);
    pose_problem(problem);
  } else {
    const PlayerChoice choice = player1_chooses_problem(number_type);
    // Player 1 may have left while typing the amounts: then there is no
    // problem to answer.
    if (choice.complete) {
      const WordProblem problem = make_player_word_problem(number_type, choice.operation, choice.amounts);
      pose_problem(problem);
    }
  }
  // Also runs when player 1 left and no problem was posed, so begin_problem is matched on both
  // paths.
  end_problem();
  word_problem_window.clear();
}

void wp_startup() {
  ask_players();
  run_exercise(word_problem);
}

}  // namespace

// ---- numbers and texts -------------------------------------------------------------------

int random_whole(int lo, int hi) { return lo + plat::random(hi - lo + 1); }

double random_decimal(int lo, int hi) {
  int k = 0, scale = 1;
  // The limit is drawn anew at each test, which favours few places: none comes up in 8 of 32
  // cases, one in 12, two in 9 and three in 3. Three is the most, as the draw is at most 3.
  while (k < plat::random(4)) {
    scale *= 10;
    k += 1;
  }
  const int r = plat::random(1000);
  // The whole part plus the last k digits of r as decimal places, formed so
  // that the double is the nearest one to the decimal.
  const long whole = random_whole(lo, hi);
  // With two places, whole part 7 and r = 345, this is (700 + 45) / 100 = 7.45. With no places the
  // scale is 1, the remainder 0 and the result whole.
  return static_cast<double>(whole * scale + r % scale) / scale;
}

void random_amounts(WordProblem& wp, int lo, int hi) {
  if (wp.number_type == 1) {
    wp.w[0] = random_whole(lo, hi);
    wp.w[1] = random_whole(lo, hi);
    wp.w[2] = random_whole(lo, hi);
    if (wp.problem_operation == 4) {
      // For division the first number drawn is the quotient, and the product below becomes the
      // dividend. Redrawing it for a large divisor keeps the dividend at 1250 or less, where two
      // factors of 50 would give 2500.
      if (wp.w[1] > 25) wp.w[0] = random_whole(2, 20);
      wp.w[0] = wp.w[0] * wp.w[1];
    }
  } else if (wp.number_type == 2) {
    for (int i = 0; i < 3; ++i) {
      wp.w[i] = random_whole(2, hi);
      long d = plat::random(8) + 2;
      // For addition the denominator is made even, 9 becoming 8 and 3 becoming 2, so that 2, 4, 6
      // and 8 remain and common denominators stay small.
      if (wp.problem_operation == 1) d = d / 2 * 2;
      // From 1 to d - 1, so the fraction is proper and not zero. As d is at least 2, the random
      // call gets at least 1. Dividing by the common factor then turns 6/8 into 3/4.
      long n = plat::random(static_cast<int>(d) - 1) + 1;
      const long gcf = greatest_common_factor(n, d);
      wp.numerators[i] = n / gcf;
      wp.denominators[i] = d / gcf;
    }
  } else {
    wp.decimals[0] = random_decimal(2, hi);
    wp.decimals[1] = random_decimal(2, hi);
    wp.decimals[2] = random_decimal(2, hi);
  }
  amounts_to_text(wp);
}

// Must be called again after a change to w, numerators, denominators or decimals; otherwise the
// texts and amount_values, and for fractions fraction[], describe the old amounts.
void amounts_to_text(WordProblem& wp) {
  for (int i = 0; i < 3; ++i) {
    std::string& s = wp.amount_texts[i];
    s.clear();
    if (wp.number_type == 1) {
      s = std::to_string(wp.w[i]);
      wp.amount_values[i] = static_cast<double>(wp.w[i]);
    } else if (wp.number_type == 2) {
      const long w = wp.w[i], n = wp.numerators[i], d = wp.denominators[i];
      if (w > 0) s = std::to_string(w);
      if (n > 0) s += " " + std::to_string(n) + "/" + std::to_string(d);
      // When both parts are 0 neither line above wrote anything, and the amount would show as
      // blank.
      if (w == 0 && n == 0) s = "0";
      wp.amount_values[i] = d != 0 ? static_cast<double>(w) + static_cast<double>(n) / static_cast<double>(d)
                          : static_cast<double>(w);
      wp.fraction[i] = Fraction(w, n, d);
    } else {
      s = short_decimal(wp.decimals[i], 10);
      wp.amount_values[i] = wp.decimals[i];
    }
  }
}

namespace {
// The decimal places the amount's text shows.
int decimal_places(double v) {
  // Counted in the text and not in the double, so binary noise far behind the point does not
  // count: 12.5 has one place, 12 has none.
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
  // The nudge is relative to the amount, well above the error of one multiplication and far below
  // a real third place: 2.29 stays 2.29, and 2.999 is still cut to 2.99.
  return std::floor(t + std::fabs(t) * 1e-12) / 100;
}

// "12.5" becomes "12.50", while "12" and "12.25" stay as they are. Longer texts are not shortened,
// so the amount must be cut first.
void pad_money_text(std::string& s) {
  const size_t point = s.find('.');
  if (point != std::string::npos && s.size() - point - 1 == 1) s += "0";
}

}  // namespace wordprob

// The three menu entries start the same exercise; the number type is taken later from
// exercise_code.
void wpw_startup() { wordprob::wp_startup(); }

WordProblem make_word_problem(int number_type) {
  using namespace wordprob;
  WordProblem wp;
  wp.number_type = number_type;
  computer_makes_amounts(wp);
  make_problem(wp);
  return wp;
}

WordProblem make_player_word_problem(int number_type, int operation, const std::string amounts[3]) {
  using namespace wordprob;
  WordProblem wp;
  wp.number_type = number_type;
  wp.problem_operation = operation;
  wp.by_computer = false;
  // The third amount is read for addition alone. The operation should be 1 to 4 and the array must
  // hold three strings when it is 1.
  for (int i = 0; i < (operation == 1 ? 3 : 2); ++i) set_amount(wp, i, amounts[i]);
  // The order matters: repaired amounts first, then their texts and values, then make_problem,
  // which limits them further for the template it draws.
  repair_amounts(wp);
  amounts_to_text(wp);
  make_problem(wp);
  return wp;
}
void wpf_startup() { wordprob::wp_startup(); }
void wpd_startup() { wordprob::wp_startup(); }

}  // namespace lesson
