// Balance-beam algebra: one- and two-step equations such as 3X + 5 = 26,
// made up by the computer or, in a game for two, by the first player for
// the second.  The solver chooses which operation to undo first and which
// inverse operation to apply to both sides, with praise, hints and
// corrections at each choice, then types what is left on the right; the
// step carried on with is always the right one.  Final Answer Only asks
// only for X, against the computer, and then draws the undoing.
#include "lessons/algebra/algebra.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "fractions/fraction.h"
#include "lessons/lessons.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"
#include "toolkit/textwin.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace alg {

// Operations are coded 1 add, 2 subtract, 3 multiply, 4 divide throughout the lesson, and the
// inverse steps use the same four codes. A Fraction here is built as whole part, numerator,
// denominator, so the first three cases give a whole number over 1.
Fraction rhs_after_first_operation(int unknown, int a, int first_operation) {
  switch (first_operation) {
    case 1:
      return Fraction(unknown + a, 0, 1);
    case 2:
      return Fraction(unknown - a, 0, 1);
    case 3:
      return Fraction(long(a) * unknown, 0, 1);
    default:
      // The remainder is kept over the unreduced divisor: 17 divided by 5 becomes 3 2/5.
      // set_middle_rhs_after_first_step relies on that denominator when both sides are multiplied
      // by A again.
      return Fraction(unknown / a, unknown % a, a);
  }
}

// Works from X itself rather than from the middle right side, which may already be a mixed number.
// The operand limits in ask_player_operand keep every subtraction at zero or above, so the
// quotients and remainders are not negative.
Fraction player_top_rhs(int unknown, int a, int b, int first_operation, int second_operation) {
  if (first_operation <= 2) {
    const long inner = first_operation == 1 ? unknown + a : unknown - a;
    if (second_operation == 3) return Fraction(b * inner, 0, 1);
    return Fraction(inner / b, inner % b, b);
  }
  if (first_operation == 3)
    return Fraction(second_operation == 1 ? long(a) * unknown + b : long(a) * unknown - b, 0, 1);
  // B multiplies X before the division by A, so the remainder comes out over A: X = 17, A = 5, B =
  // 3 gives 51/5 = 10 1/5.
  if (second_operation == 3) return Fraction(long(b) * unknown / a, long(b) * unknown % a, a);
  // Adding or subtracting B touches the whole part only, and the fraction from X/A carries over:
  // 17/5 + 2 gives 5 2/5.
  return Fraction(second_operation == 1 ? unknown / a + b : unknown / a - b, unknown % a, a);
}

// Draws the first operation with X and A, then the second with B, and adjusts the numbers until
// both right sides are whole. Here m follows the middle right side and t the top one, so any later
// change to X or A has to be matched in m and t.
AlgebraProblem make_algebra_problem() {
  AlgebraProblem p;
  p.unknown = plat::random(98) + 2;
  const int r = plat::random(100), s = plat::random(100);
  long m = 0, t = 0;
  // The parity of r chooses between adding or subtracting and multiplying or dividing; s then
  // chooses within the pair.
  if (r % 2 == 0) {
    if (s % 4 < 2) {
      p.first_operation = 1;
      p.a = plat::random(99) + 1;
      m = p.unknown + p.a;
    } else {
      p.first_operation = 2;
      p.a = plat::random(p.unknown - 1) + 1;
      m = p.unknown - p.a;
    }
  } else {
    p.a = plat::random(8) + 2;
    if (s % 4 < 2) {
      p.first_operation = 3;
      m = long(p.a) * p.unknown;
    } else {
      p.first_operation = 4;
      // X is drawn again at A or more and rounded down to a multiple of A, so X/A is whole and at
      // least 1. With A = 7 a draw of 45 becomes 42, and m is 6.
      p.unknown = plat::random(100 - p.a) + p.a;
      p.unknown -= p.unknown % p.a;
      m = p.unknown / p.a;
    }
  }
  // The second operation depends on the first. A sum or difference is multiplied or divided, a
  // product gets something added or subtracted, and a quotient is changed by adding, subtracting
  // or multiplying, a third of the values of f each. A quotient is not divided again.
  const int f = plat::random(12);
  if (p.first_operation <= 2)
    p.second_operation = f % 2 ? 4 : 3;
  else if (p.first_operation == 3)
    p.second_operation = f % 2 ? 2 : 1;
  else
    p.second_operation = f <= 3 ? 1 : f <= 7 ? 2 : 3;

  if (p.first_operation == 1) {
    p.b = plat::random(8) + 2;
    t = p.b * (p.unknown + p.a);
    if (p.second_operation == 4) {
      if (p.b > m) m += p.b, p.a += p.b;
      // A absorbs the remainder so that X + A divides by B while X stays as drawn. X = 10, A = 1,
      // B = 4 gives m = 11 and a remainder of 3, so A falls to -2 and m to 8; adding B back gives
      // A = 2, m = 12 and t = 3. One such addition is enough, since the remainder is less than B.
      const long rem = m % p.b;
      p.a -= rem, m -= rem;
      if (p.a < 1) m += p.b, p.a += p.b;
      t = m / p.b;
    }
  } else if (p.first_operation == 2) {
    p.b = plat::random(8) + 2;
    t = p.b * (p.unknown - p.a);
    if (p.second_operation == 4) {
      // X = A + o stays within 99: A leaves room for at least one B, and o
      // is drawn from what is left.
      if (p.a > 99 - p.b) p.a = plat::random(99 - p.b) + 1;
      // For (X - A)/B the unknown is rebuilt from the difference, unlike the addition case. With A
      // = 20 and B = 6 a draw of o = 50 is cut to 48, so X = 68, m = 48 and t = 8. Starting from B
      // keeps o at one whole B or more after the rounding.
      long o = p.b + plat::random(100 - p.b - p.a);
      o -= o % p.b;
      p.unknown = p.a + o;
      m = o;
      t = o / p.b;
    }
  } else if (p.first_operation == 3) {
    p.b = plat::random(98) + 2;
    const long ax = long(p.a) * p.unknown;
    t = ax + p.b;
    if (p.second_operation == 2) {
      // Keeps AX - B from going negative: with AX = 10 and B drawn as 40, B is drawn again below
      // 10. An equal B is left alone and gives a right side of 0.
      if (ax < p.b) p.b = plat::random(ax - 1) + 1;
      t = ax - p.b;
    }
  } else {
    p.b = plat::random(98) + 2;
    const int q = p.unknown / p.a;
    t = q + p.b;
    if (p.second_operation == 2) {
      // B stays below the quotient so that something is left over, except when the quotient is 1:
      // then B is 1 and the right side 0.
      p.b = q > 1 ? plat::random(q - 1) + 1 : 1;
      t = q - p.b;
    } else if (p.second_operation == 3) {
      // The multiplier is smaller than the divisor, and the pair is reduced before use: 4/6
      // becomes 2/3. X stays a multiple of the smaller divisor, so with X = 42 the middle side is
      // 14 and the top side 28. B can end up as 1, a case solved_by_first_step looks for.
      p.b = plat::random(p.a - 1) + 1;
      const long g = greatest_common_factor(p.b, p.a);
      p.a /= g;
      p.b /= g;
      // The middle right side belongs to the reduced divisor.
      m = p.unknown / p.a;
      t = m * p.b;
    }
  }
  // Both sides are whole numbers with a numerator of 0. The Final Answer Only problems depend on
  // this, because they pass just the whole part on to ask_x.
  p.middle_rhs = Fraction(m, 0, 1);
  p.top_rhs = Fraction(t, 0, 1);
  return p;
}

// Without a second step the text describes the middle equation, with one the top equation. X = 10,
// A = 5, B = 3 with adding then multiplying reads "3(X + 5) = 45".
std::string equation_text(const AlgebraProblem& p, bool two_step) {
  const std::string a = std::to_string(p.a), b = std::to_string(p.b);
  // Meant for codes 1 and 2 only; any other code would come out as a minus sign.
  auto sign = [](int opn) { return opn == 1 ? " + " : " - "; };
  std::string lhs;
  if (!two_step) {
    switch (p.first_operation) {
      case 1:
        lhs = "X + " + a;
        break;
      case 2:
        lhs = "X - " + a;
        break;
      case 3:
        lhs = a + "X";
        break;
      default:
        lhs = "X/" + a;
        break;
    }
    return lhs + " = " + fraction_to_text(p.middle_rhs);
  }
  if (p.first_operation <= 2)
    lhs = p.second_operation == 3 ? b + "(X" + sign(p.first_operation) + a + ")"
                                  : std::string("(X") + sign(p.first_operation) + a + ")/" + b;
  else if (p.first_operation == 3)
    lhs = a + "X" + sign(p.second_operation) + b;
  else
    lhs = p.second_operation == 3 ? "(" + b + "/" + a + ")X" : "X/" + a + sign(p.second_operation) + b;
  return lhs + " = " + fraction_to_text(p.top_rhs);
}

}  // namespace alg

namespace {

using namespace alg;

// The players, asked once when the exercise starts, play every problem of it.
std::string player1_name = "Player 1", player2_name = "Player 2";
// With 1 the computer makes the problems and the solver is still addressed by player2_name; with 2
// player 1 makes them.
int player_count = 1;
// Steps through the numbers offered to a scripted player 1, from one problem
// to the next so that the player's problems differ.
int suggestion_counter = 0;

std::string number_text(long n) { return std::to_string(n); }

// The reply to a question in the dialog, read as the number it begins with.
long read_number(long right) {
  // The right reply is only announced here, not compared with what is typed. Callers that need a
  // number within limits check it themselves.
  plat::wait_answer(number_text(right), plat::AnswerVia::kKeys);
  return choice_value(dialog_window.read_answer());
}

void say(const std::string& line) { dialog_window.print_line(line); }

// ---- players --------------------------------------------------------------------------------

void ask_algebra_players() {
  static const char* const kIntroLines[] = {
      "This is a game for 2 players.", "The 1st player selects a value for \"X\"",
      "and then adds, subtracts, multiplies or divides it.",
      "The second player then tries to guess the number by reversing the changes."};
  comment_window.init(3, 5, 1);
  player_count = players_dialog(kIntroLines, 4, "be the 1st player,", 220, player1_name, player2_name);
  comment_window.init(3, 5, 3);
  comment_window.paint_over(kLightBlue);
}

// ---- the both-sides question ------------------------------------------------------------

// Asks which operation undoes the COMMENT of v on both sides; true when the
// reply is `right`.
bool ask_inverse_operation(const Working& work, long v, int right) {
  dialog_window.type_text("To undo the ");
  dialog_window.type_text(work.operation_phrase);
  dialog_window.type_text(" ");
  dialog_window.type_text(v);
  dialog_window.print_line(" you need to do what?");
  wait_to_go_on();
  dialog_window.print_line("TO BOTH SIDES: ");
  dialog_window.type_text("(1)  Add ");
  dialog_window.type_text(v);
  dialog_window.type_text("            (3)  Multiply by ");
  dialog_window.print_line(v);
  dialog_window.type_text("(2)  Subtract ");
  dialog_window.type_text(v);
  dialog_window.type_text("       (4)  Divide by ");
  dialog_window.print_line(v);
  // The menu numbers are the operation codes, so `right` can be passed as a code: 2 for undoing an
  // addition, 4 for undoing a multiplication.
  return read_choice_number(right, dialog_window, 0.5f, "TYPE YOUR CHOICE HERE: ") == right;
}

// The both-sides question with its verdict: "CORRECT!", or "Sorry." and the
// correction.
void judge_inverse_operation(const Working& work, long v, int right, const std::string& correction) {
  // There is no second try. After a miss the correction names the right operation and the caller
  // carries on as if it had been chosen, so the equation does not depend on the reply.
  if (ask_inverse_operation(work, v, right)) {
    show_correct();
    return;
  }
  say("Sorry.");
  say(correction);
  wait_to_go_on();
}

std::string undo_add_subtract_text(int opn, long v) {
  // `opn` is the operation being undone, not the inverse: 1 gives the text about subtracting,
  // anything else the text about adding.
  if (opn == 1)
    return "To remove the added weight and still keep the equation in balance, you need to subtract " +
           number_text(v) + " from both sides.";
  return "To undo the subtraction, you need to add " + number_text(v) + " to both sides.";
}

// ---- the last step (the only one of one-step problems) -------------------------------

void ask_last_step(Working& work) {
  // What is left to undo depends on the path taken through the first step, so the phrase, the
  // number v and the inverse soln2 are worked out from the marks that step left behind. A is the
  // usual number; the branches for other paths replace it.
  long v = work.equation.a;
  int soln2 = 0;
  // This test has to come first. After b(X +- A) is multiplied out the first operation is still 1
  // or 2, but the term with A is already gone and the multiplier B remains: 3(X + 5) = 45 becomes
  // 3X + 15 = 45, then 3X = 30.
  if (work.equation.second_operation == 33) {
    work.operation_phrase = "multiplication by", v = work.equation.b, soln2 = 4;
  } else if (work.equation.first_operation == 1) {
    work.operation_phrase = "addition of", soln2 = 2;
  } else if (work.equation.first_operation == 2) {
    work.operation_phrase = "subtraction of", soln2 = 1;
  } else if (work.equation.first_operation == 3) {
    work.operation_phrase = "multiplication by", soln2 = 4;
  } else if (work.first_inverse_operation == 3) {
    // The divisor of (B/A)X was removed first, which leaves BX, so B is the number to divide by.
    work.operation_phrase = "multiplication by", v = work.equation.b, soln2 = 4;
  } else if (work.first_inverse_operation == 44) {
    // 44 means both sides of X/A +- B were multiplied by A first. The term left is A times B: X/5
    // + 3 = 7 becomes X + 15 = 35, so 15 is subtracted.
    work.operation_phrase = work.equation.second_operation == 1 ? "addition of" : "subtraction of";
    v = long(work.equation.a) * work.equation.b;
    soln2 = work.equation.second_operation == 1 ? 2 : 1;
  } else {
    work.operation_phrase = "division by", soln2 = 3;
  }
  std::string correction;
  switch (soln2) {
    case 1:
    case 2:
      // Turns the inverse operation back into the operation it undoes, which is what
      // undo_add_subtract_text expects.
      correction = undo_add_subtract_text(soln2 == 2 ? 1 : 2, v);
      break;
    case 3:
      correction = "To restore this to a full box, you need to increase both sides of the equation " +
                   number_text(v) + " times.";
      break;
    default:
      correction = "To make the left side " + number_text(v) +
                   " times smaller, and still keep the equation in balance, you divide both sides by " +
                   number_text(v) + ".";
  }
  judge_inverse_operation(work, v, soln2, correction);
  mark_last_step(work);
  wait_seconds(0.5f);
  show_answer_line(work);
  wait_seconds(0.5f);
  say("You have returned the left side to 1 box and treated both sides equally.");
  dialog_window.type_text("WHAT QUANTITY IS NOW ON THE RIGHT: ");
  move_pen_to(work.rhs_end_x, work.line1_y);
  judge_fraction(Fraction(work.equation.unknown, 0, 1));
}

// ---- the first step of a two-step problem -------------------------------------------

void ask_step_after_multiplying_out(Working& work) {
  // Both numbers come from the unmultiplied equation: 3(X + 5) stands as 3X + 15, so 15 is what
  // must be undone. By now second_operation holds 33, and the sign is taken from the first
  // operation instead.
  const long ba = long(work.equation.b) * work.equation.a;
  say("What do you want to do next?");
  dialog_window.type_text("(1)  Eliminate the multiplier ");
  dialog_window.print_line(work.equation.b);
  work.operation_phrase = work.equation.first_operation == 1 ? "addition of" : "subtraction of";
  dialog_window.type_text("(2)  Undo the " + work.operation_phrase + " ");
  dialog_window.print_line(ba);
  say("(3)  Eliminate the right-hand side");
  const long choice = read_choice_number(2);
  // Whatever is chosen, the lesson goes on with undoing the second term; the choice only decides
  // what is said.
  if (choice == 2) {
    say("GOOD CHOICE.");
  } else {
    if (choice == 1) {
      say("That is possible, but you could have done it in the 1st step.");
      say("Right now it's easier to undo the " + work.operation_phrase + " " + number_text(ba) + ".");
    } else {
      say("Sorry.");
      say("The best way to simplify this is to undo the " + work.operation_phrase + " " + number_text(ba) +
          ".");
    }
    wait_to_go_on();
  }
  const std::string correction =
      work.equation.first_operation == 1
          ? "To remove the added amount and still keep the equation in balance, you need to subtract " +
                number_text(ba) + " from both sides."
          : "To undo the subtraction, you need to add " + number_text(ba) + " to both sides.";
  if (ask_inverse_operation(work, ba, work.equation.first_operation == 1 ? 2 : 1)) {
    show_correct();
  } else {
    say("Sorry.");
    if (work.equation.first_operation == 1) {
      say("To remove the added amount and still keep the equation in balance,");
      say("you need to subtract " + number_text(ba) + " from both sides.");
    } else {
      say(correction);
    }
    wait_to_go_on();
  }
  mark_multiplied_out(work);
}

// b(X +- A) multiplied out by the pupil: the number of X's and the second term.
void ask_multiplied_out(Working& work) {
  const int y = multiplied_out_y(work);
  const long ba = long(work.equation.b) * work.equation.a;
  dialog_window.type_text("Type in the number of X's that gives you: ");
  move_pen_to(-275, y);
  judge_fraction(Fraction(work.equation.b, 0, 1));
  write_multiplied_out(work, 0);
  dialog_window.type_text("Type in the second term: ");
  // A product of three digits starts further to the right than a shorter one; ask_first_step's
  // other path uses the same two columns for its second term.
  move_pen_to(ba >= 100 ? -132 : -150, y);
  judge_fraction(Fraction(ba, 0, 1));
  write_multiplied_out(work, 1);
  // 33 is not an operation but a mark that the parentheses are gone. two_step_problem,
  // set_middle_rhs_after_first_step and ask_last_step test for it, so it must stay in place until
  // the middle right side and the last step have been worked out.
  work.equation.second_operation = 33;
}

// The option numbers of the two eliminations: the first is B's unless B and
// A are equal in A*X +- B or X/A +- B, where "the 1st" is A.
int option_for_b(const Working& work) {
  // In 5X + 5 the first 5 on the line is A, so eliminating B is option 2. In 5(X + 5), and
  // whenever the numbers differ, B is option 1.
  return work.equation.b == work.equation.a && work.equation.first_operation >= 3 &&
                 work.equation.second_operation != 3
             ? 2
             : 1;
}

void show_first_options(const Working& work) {
  // When A and B are equal the number alone would not tell the options apart, so they are named by
  // position instead: bottom and top for a division, 1st and 2nd otherwise.
  if (work.equation.b == work.equation.a) {
    dialog_window.type_text(work.equation.second_operation == 4 ? "(1)  Eliminate the bottom "
                                                                : "(1)  Simplify by eliminating the 1st ");
    dialog_window.print_line(work.equation.b);
    dialog_window.type_text(work.equation.second_operation == 4 ? "(2)  Eliminate the top "
                                                                : "(2)  Simplify by eliminating the 2nd ");
    dialog_window.print_line(work.equation.a);
  } else {
    dialog_window.type_text("(1)  Simplify by eliminating the ");
    dialog_window.print_line(work.equation.b);
    dialog_window.type_text("(2)  Simplify by eliminating the ");
    dialog_window.print_line(work.equation.a);
  }
  if (work.equation.first_operation <= 2)
    say(work.equation.second_operation == 3 ? "(3)  Simplify the left side by multiplying."
                                            : "(3)  Simplify the left side by dividing.");
  else
    say("(3)  Simplify the right-hand side.");
}

// The choice the dialog praises first.
int good_first_choice(const Working& work) {
  if (work.equation.first_operation <= 2) return 1;
  // For (B/A)X the divisor is a good choice whatever B is, while choosing the multiplier is
  // praised only when B is above 1.
  if (work.equation.first_operation == 4 && work.equation.second_operation == 3) return 2;
  return option_for_b(work);
}

// The choice decides the comments and, where two ways are sound, the path. What it leaves behind
// is first_inverse_operation, and 33 in second_operation if the parentheses were multiplied out;
// the middle equation and the last step are derived from these.
void ask_first_step(Working& work) {
  if (player_count == 2) {
    say(player2_name + " can now look at the screen.");
    wait_to_go_on();
  }
  static const char* const kOperationPhrases[] = {"addition of", "subtraction of", "multiplication by",
                                                  "division by"};
  // The operation applied last is the first to be undone, so the phrase comes from the second
  // operation. The index needs a code from 1 to 4, which holds here because 33 is not set until
  // later in this function.
  work.operation_phrase = kOperationPhrases[work.equation.second_operation - 1];
  dialog_window.type_text(player2_name);
  say(",");
  say("what do you want to do first?");
  wait_to_go_on();
  show_first_options(work);
  const long choice = read_choice_number(good_first_choice(work));
  const std::string a = number_text(work.equation.a), b = number_text(work.equation.b);

  if (work.equation.first_operation <= 2 && work.equation.second_operation == 3) {  // b(X +- A)
    work.first_inverse_operation = 4;
    // Multiplying out rewrites the left side without undoing anything, so this path leaves before
    // mark_first_step. ask_step_after_multiplying_out then asks for the real undoing and marks it.
    if (choice == 3) {
      ask_multiplied_out(work);
      return;
    }
    if (choice == 1) {
      say("GOOD CHOICE.");
      judge_inverse_operation(
          work, work.equation.b, 4,
          "To make the left side " + b +
              " times smaller and still keep the equation in balance, you need to divide both sides by " + b +
              ".");
    } else {
      say("Sorry.");
      say("Either eliminating the " + b +
          " through division or multiplying everything in parentheses by it will work.");
      say("Let's eliminate the " + b + " by dividing both sides of the equation by it.");
      wait_to_go_on();
    }
  } else if (work.equation.first_operation <= 2) {  // (X +- A)/B
    // Set before the reply is looked at, since all three choices end in multiplying both sides by
    // B. Only the good choice is followed by the both-sides question, because the other replies
    // already give the step away.
    work.first_inverse_operation = 3;
    if (choice == 1) {
      say("GOOD CHOICE.");
      judge_inverse_operation(
          work, work.equation.b, 3,
          "To make the left side " + b +
              " times larger and still keep the equation in balance, you multiply both sides by " + b + ".");
    } else if (choice == 3) {
      say("That would give you X/" + b + (work.equation.first_operation == 1 ? " + " : " - ") + a + "/" + b +
          ", which doesn't simplify much.");
      say("Let's undo the division by " + b + ".");
      wait_to_go_on();
    } else {
      say("Sorry.");
      say("The best way to simplify the equation is to eliminate the denominator by multiplying both sides "
          "of the "
          "equation by it.");
      wait_to_go_on();
    }
  } else if (work.equation.second_operation != 3) {  // A*X +- B and X/A +- B
    // The two eliminations are options 1 and 2 in one order or the other, so subtracting from 3
    // gives the remaining one.
    const int for_b = option_for_b(work), for_a = 3 - for_b;
    work.first_inverse_operation = work.equation.second_operation == 1 ? 2 : 1;
    // Clearing the divisor first is accepted for X/A +- B, because multiplying everything by A
    // leaves whole terms. The phrase has to change before the question is asked, since
    // ask_inverse_operation prints it.
    if (work.equation.first_operation == 4 && choice == for_a) {
      say("GOOD CHOICE.");
      work.operation_phrase = "division by";
      work.first_inverse_operation = 44;
      judge_inverse_operation(
          work, work.equation.a, 3,
          "To undo the division by " + a + ", you need to multiply everything on both sides by " + a + ".");
      mark_first_step(work);
      return;
    }
    if (choice == for_b) {
      say("GOOD CHOICE.");
    } else if (work.equation.first_operation == 3 && choice == for_a) {
      // Dividing first is sound but awkward: 3X + 5 = 26 would turn into X + 5/3 = 26/3. The
      // lesson undoes B instead, and gets 3X = 21.
      say("You could divide everything on both sides by " + a + ", but it is easier to undo the " +
          work.operation_phrase + " " + b + " first.");
      say("Let's do that.");
      wait_to_go_on();
    } else {
      say("Sorry.");
      say(work.equation.first_operation == 3
              ? "The best way to simplify the equation is to eliminate the " + b + " first."
              : "The best way to simplify this is to eliminate the " + b + ".");
      wait_to_go_on();
    }
    // All the remaining replies meet here, right or wrong. The inverse code doubles as the number
    // of the right menu option.
    judge_inverse_operation(work, work.equation.b, work.first_inverse_operation,
                            undo_add_subtract_text(work.equation.second_operation, work.equation.b));
  } else {  // (B/A)X
    // With B = 1 there is no multiplier worth removing, so choice 1 falls through to the divisor.
    if (choice == 1 && work.equation.b > 1) {
      say("GOOD CHOICE.");
      work.operation_phrase = "multiplication by";
      work.first_inverse_operation = 4;
      judge_inverse_operation(
          work, work.equation.b, 4,
          "To undo the multiplication by " + b + " you need to divide both sides by " + b + ".");
    } else {
      if (choice == 2) {
        say("GOOD CHOICE.");
      } else {
        say("Sorry.");
        if (work.equation.b < 2) {
          say("You need to eliminate the divisor.");
        } else {
          say("You can either eliminate the multiplier " + b + " or the divisor " + a + " first.");
          say("Let's eliminate the divisor first.");
        }
        wait_to_go_on();
      }
      work.operation_phrase = "division by";
      work.first_inverse_operation = 3;
      judge_inverse_operation(
          work, work.equation.a, 3,
          "To undo the division by " + a + " you need to multiply both sides by " + a + ".");
    }
  }
  mark_first_step(work);
}

// The middle right side once the first step is done.
void set_middle_rhs_after_first_step(Working& work) {
  // Must run after the first step is settled. BX remains if the parentheses were multiplied out or
  // the divisor of (B/A)X was cleared. After 44 the top side is multiplied by A: 5 2/5 with A = 5
  // gives 5 * 5 + 2 = 27, which is 17 + 10 for X = 17 and B = 2. In the other cases the second
  // operation has simply been undone, and the side is what the first operation made of X.
  if (work.equation.second_operation == 33 ||
      (work.equation.first_operation == 4 && work.first_inverse_operation == 3))
    work.equation.middle_rhs = Fraction(long(work.equation.b) * work.equation.unknown, 0, 1);
  else if (work.first_inverse_operation == 44)
    work.equation.middle_rhs =
        Fraction(long(work.equation.top_rhs.w) * work.equation.a + work.equation.top_rhs.n, 0, 1);
  else
    work.equation.middle_rhs =
        rhs_after_first_operation(work.equation.unknown, work.equation.a, work.equation.first_operation);
}

// ---- the player's problem --------------------------------------------------------------

// A number from player 1 in [low, high], asked again after clearing the
// dialog until it fits.
int ask_player_operand(const Working& work, int type) {
  int low = 1, high = 99;
  std::string prompt;
  if (type == 1) {
    prompt = "Type in a number to be added, from 1 to 99: ";
  } else if (type == 2) {
    // The most that can be taken away is the whole part of the value so far: AX after a
    // multiplication, X/A after a division, otherwise X.
    high = work.equation.first_operation == 3   ? work.equation.a * work.equation.unknown
           : work.equation.first_operation == 4 ? work.equation.unknown / work.equation.a
                                                : work.equation.unknown;
    // X = 3 divided by 5 has a whole part of 0, so 0 is the one number that can be subtracted.
    // With low left at 1 the range would be empty: the remainder below would be taken by zero and
    // no reply could end the loop.
    if (high == 0) low = 0;
    prompt = "Type in a number to be subtracted, from " + number_text(low) + " to " + number_text(high) + ": ";
  } else if (type == 3) {
    low = 2;
    // After a division the multiplier is held to twice the divisor where that is 9 or less: A = 3
    // allows up to 6, A = 5 up to 9.
    high = work.equation.first_operation == 4 && 2 * work.equation.a <= 9 ? 2 * work.equation.a : 9;
    prompt = "Type in a multiplier from " + number_text(low) + " to " + number_text(high) + ": ";
  } else {
    low = 2, high = 9;
    prompt = "Type in a divisor from 2 to 9: ";
  }
  // The remainder keeps the offered number inside the range: for 1 to 99 a counter of 3 gives 1 +
  // 21 = 22. This is the one place where the counter moves on, once per operand.
  const long suggested = low + (suggestion_counter++ * 7) % (high - low + 1);
  for (;;) {
    clear_dialog();
    dialog_window.type_text(prompt);
    const long v = read_number(suggested);
    if (v >= low && v <= high) {
      clear_dialog();
      return static_cast<int>(v);
    }
  }
}

int read_operation(int count, int suggested) {
  const long v = read_choice_number(suggested, dialog_window, 0);
  // A reply outside the menu becomes 0 instead of being asked again; the callers turn 0 into a
  // default operation.
  return v >= 1 && v <= count ? static_cast<int>(v) : 0;
}

void ask_second_operation(Working& work) {
  say("DO YOU WANT TO CHANGE THE EQUATION BY:");
  if (work.equation.first_operation <= 2) {
    say("(1)  Multiplication");
    say("(2)  Division");
  } else if (work.equation.first_operation == 3) {
    say("(1)  Addition");
    say("(2)  Subtraction");
  } else {
    say("(1)  Addition              (3)  Multiplication");
    say("(2)  Subtraction");
  }
  const int choice = read_operation(work.equation.first_operation == 4 ? 3 : 2,
                                    1 + suggestion_counter % (work.equation.first_operation == 4 ? 3 : 2));
  // After adding or subtracting, the menu lists multiplication and division as 1 and 2, which have
  // to be turned into codes 3 and 4. In the other menus the number is already the code. A reply of
  // 0 ends as multiplication here and as addition below.
  if (work.equation.first_operation <= 2)
    work.equation.second_operation = choice == 2 ? 4 : 3;
  else if (work.equation.first_operation == 3)
    work.equation.second_operation = choice == 2 ? 2 : 1;
  else
    work.equation.second_operation = choice == 0 ? 1 : choice;
}

// Builds the equation upwards from X, drawing each level as player 1 decides it, and hides the
// lower levels at the end so that player 2 sees only the equation to solve.
void player1_makes_equation(Working& work, bool two_step) {
  work.equation = AlgebraProblem();
  work.rhs_end_x = -32;
  show_bottom_equation_and_scale(work, true);
  dialog_window.type_text(player1_name);
  say(",");
  dialog_window.type_text("Make sure ");
  dialog_window.type_text(player2_name);
  dialog_window.type_text(" is not looking and type in a number from 2 to 99: ");
  static const int kSuggestedX[] = {24, 17, 45, 9, 60, 33};
  // The counter is advanced by the operand questions, not here, so a two-step problem moves this
  // list on by two: 24, then 45, then 60.
  const long offered = kSuggestedX[suggestion_counter % 6];
  for (;;) {
    const long v = read_number(offered);
    if (v >= 2 && v <= 99) {
      work.equation.unknown = static_cast<int>(v);
      break;
    }
    clear_dialog();
    say("You need to type in a number between 2 and 99.");
    dialog_window.type_text("Try again: ");
  }
  clear_dialog();
  reveal_x(work);

  say("DO YOU WANT TO CHANGE THE NUMBER BY:");
  say("(1)  Addition              (3)  Multiplication");
  say("(2)  Subtraction           (4)  Division");
  const int first_operation = read_operation(4, 1 + suggestion_counter % 4);
  work.equation.first_operation = first_operation == 0 ? 1 : first_operation;
  if (work.equation.first_operation == 2 || work.equation.first_operation == 4) redraw_bottom_weights(work);
  // X and the first operation must be stored before this call, because the limits for the operand
  // are computed from them.
  work.equation.a = ask_player_operand(work, work.equation.first_operation);
  // Provisional values, so that the equation is complete for the layout and the middle line before
  // the second operation is known. In a two-step problem ask_second_operation and player_top_rhs
  // replace them; in a one-step problem they stay.
  work.equation.second_operation = work.equation.first_operation <= 2 ? 3 : 1;
  // Any value other than 3 and 44 makes ask_last_step treat a one-step X/A as a plain division. In
  // a two-step problem ask_first_step sets it again.
  if (work.equation.first_operation == 4) work.first_inverse_operation = 2;
  work.equation.top_rhs = Fraction(1, 0, 1);
  work.equation.middle_rhs =
      rhs_after_first_operation(work.equation.unknown, work.equation.a, work.equation.first_operation);
  // The column of the right side is kept across the layout, so the lines still to be written use
  // the one in effect before it.
  const int rhs_x = work.rhs_end_x;
  lay_out_equations(work, two_step);
  work.rhs_end_x = rhs_x;
  show_middle_equation_and_scale(work);
  if (two_step) {
    ask_second_operation(work);
    // Asked after the second operation is stored, since B's limits depend on its type as well as
    // on X and A.
    work.equation.b = ask_player_operand(work, work.equation.second_operation);
    work.equation.top_rhs = player_top_rhs(work.equation.unknown, work.equation.a, work.equation.b,
                                           work.equation.first_operation, work.equation.second_operation);
    show_top_equation_and_scale(work);
  }
  // The text is recorded from the stored numbers, so hiding the lower levels afterwards does not
  // affect it.
  record_problem(equation_text(work.equation, two_step));
  dialog_window.type_text("PRESS ANY KEY TO HIDE YOUR NUMBER: ");
  read_any_key();
  clear_dialog();
  hide_lower_levels(work);
}

// The computer's problem taken as the equation to solve and laid out.
void take_computer_equation(Working& work, const AlgebraProblem& problem, bool two_step) {
  work.equation = problem;
  lay_out_equations(work, two_step);
  record_problem(equation_text(problem, two_step));
}

void check_by_substituting() {
  wait_seconds(0.5f);
  say("You can check the answer by substituting the value of \"X\" into the original equation.");
  wait_to_go_on();
}

// ---- the problems --------------------------------------------------------------------------

// X typed on the answer line, then the undoing drawn.
// Quirk: Algebra against the computer
void ask_x(const Working& work, long rhs, const std::function<void()>& working) {
  // The answer is asked for on the bottom line, and `working` is handed on to show the undoing.
  // The callers' lambdas hold their Working by reference, so they must not be kept beyond the
  // call.
  show_answer_line(work);
  ask_final_answer(
      AnswerPrompt::kTypeInAnswer,
      [&work, rhs] {
        // The pen starts further left only when X has two digits and the given right side has
        // fewer than three.
        move_pen_to(work.equation.unknown > 9 && rhs < 100 ? -86 : -68, work.line1_y);
        set_font_left(3, 4, 5, 3, 5);
        judge_number(work.equation.unknown);
        set_font_right(3, 4, 5, 3, 5);
      },
      working);
}

void one_step_problem_answer_only() {
  const AlgebraProblem problem = make_algebra_problem();
  Working work;
  take_computer_equation(work, problem, false);
  show_middle_equation_and_scale(work);
  ask_x(work, problem.middle_rhs.w, [&work] {
    mark_last_step(work);
    draw_bottom_beam(work);
  });
  end_problem();
}

void one_step_problem() {
  begin_problem();
  Working work;
  work.step_by_step_notes = true;
  if (player_count == 1) {
    const AlgebraProblem problem = make_algebra_problem();
    take_computer_equation(work, problem, false);
    show_middle_equation_and_scale(work);
  } else {
    // This first layout runs on an empty equation, before player 1 has typed anything;
    // player1_makes_equation lays the lines out again once the first operation and A are known.
    lay_out_equations(work, false);
    player1_makes_equation(work, false);
    // The two-step problem leaves this handover to ask_first_step, so it is said here only for
    // one-step problems.
    say(player2_name + " can now look at the screen.");
    wait_to_go_on();
  }
  dialog_window.type_text(player2_name);
  say(",");
  ask_last_step(work);
  draw_bottom_beam(work);
  check_by_substituting();
  end_problem();
}

// The first inverse step the Final Answer Only working shows.
int first_step_shown(const Working& work) {
  // Gives the inverse of the second operation. For (B/A)X it divides by B first when B is above 1:
  // (2/3)X = 28 goes to X/3 = 14 and then to X = 42.
  if (work.equation.first_operation <= 2) return work.equation.second_operation == 3 ? 4 : 3;
  if (work.equation.second_operation == 3) return work.equation.b > 1 ? 4 : 3;
  return work.equation.second_operation == 1 ? 2 : 1;
}

bool solved_by_first_step(const Working& work) {
  // (1/A)X = T needs a single multiplication by A, after which X stands alone and there is no last
  // step. Only the computer's problems reach this, as a player's multiplier starts at 2.
  return work.equation.first_operation == 4 && work.equation.second_operation == 3 && work.equation.b == 1;
}

void two_step_problem_answer_only() {
  const AlgebraProblem problem = make_algebra_problem();
  Working work;
  take_computer_equation(work, problem, true);
  show_top_equation_and_scale(work);
  ask_x(work, problem.top_rhs.w, [&work] {
    // The order matters: the inverse step must be chosen before the middle right side is worked
    // out from it, and that side must be ready before the middle equation is drawn.
    work.first_inverse_operation = first_step_shown(work);
    mark_first_step(work);
    set_middle_rhs_after_first_step(work);
    // Told before the middle line sets B and the second operation anew.
    const bool solved = solved_by_first_step(work);
    show_middle_equation_and_scale(work);
    if (!solved) mark_last_step(work);
    draw_bottom_beam(work);
  });
  end_problem();
}

// The right side of the middle equation asked for where it belongs; a mixed
// number is typed out of sight and then written with its bar.
void ask_middle_rhs(const Working& work) {
  dialog_window.type_text("What is the quantity now on the right-hand side: ");
  if (work.equation.middle_rhs.n == 0) {
    // A whole number can be typed straight into its place on the middle line. The computer's
    // problems take this path, since their right sides are whole.
    move_pen_to(work.rhs_end_x, work.line2_y);
    judge_fraction(work.equation.middle_rhs);
    return;
  }
  // Reached when player 1's division left a remainder, such as 17/5 = 3 2/5. The typing is done in
  // the background colour away from the equation, so the old colour has to be restored before the
  // number is written in its place.
  const int color = getcolor();
  setcolor(background_color);
  moveto(700, 400);
  judge_fraction(work.equation.middle_rhs);
  setcolor(color);
  move_pen_to(work.rhs_end_x, work.line2_y);
  write_mixed_number(work.equation.middle_rhs);
}

// Runs the first step, brings the middle equation up to date, asks for its right side and then
// goes on to the last step. Each stage reads what the one before left in `work`, so they cannot be
// reordered.
void two_step_problem() {
  begin_problem();
  Working work;
  work.step_by_step_notes = true;
  if (player_count == 1) {
    const AlgebraProblem problem = make_algebra_problem();
    take_computer_equation(work, problem, true);
    show_top_equation_and_scale(work);
  } else {
    lay_out_equations(work, true);
    player1_makes_equation(work, true);
  }
  ask_first_step(work);
  if (work.equation.second_operation == 33) ask_step_after_multiplying_out(work);
  set_middle_rhs_after_first_step(work);
  // After multiplying by A the left side has a new second term, A times B, which the pupil works
  // out: X/5 + 3 gives 15.
  if (work.first_inverse_operation == 44) {
    show_middle_lhs(work, true);
    dialog_window.type_text("Type in the second term on the left: ");
    const long ab = long(work.equation.a) * work.equation.b;
    move_pen_to(ab >= 100 ? -132 : -150, work.line2_y);
    judge_fraction(Fraction(ab, 0, 1));
  } else {
    show_middle_lhs(work, false);
  }
  label_at(work.equals_sign_x, work.line2_y, "=");
  wait_seconds(0.5f);
  ask_middle_rhs(work);
  if (work.equation.second_operation == 33 || work.equation.first_operation == 3)
    change_top_beam(work);
  else
    draw_middle_beam(work);
  // When the first step already left X alone, the right side just typed is the answer, and asking
  // again would undo something that is not there.
  if (!solved_by_first_step(work)) {
    wait_seconds(0.5f);
    ask_last_step(work);
    draw_bottom_beam(work);
  }
  check_by_substituting();
  end_problem();
}

// Quirk: Algebra against the computer
void algebra_problem() {
  // Code 4020 selects the two-step problems; any other code that arrives here gets one-step ones.
  const bool two_step = exercise_code == 4020;
  if (!step_by_step_mode)
    two_step ? two_step_problem_answer_only() : one_step_problem_answer_only();
  else
    two_step ? two_step_problem() : one_step_problem();
}

}  // namespace

// The players are kept in variables that outlast the exercise, so they are reset on every start;
// otherwise a game for two would carry over into Final Answer Only, which does not ask for
// players. The suggestion counter is left running.
void algebra_startup() {
  player_count = 1;
  player1_name = "Player 1";
  player2_name = "Player 2";
  // Quirk: Algebra against the computer
  if (step_by_step_mode) ask_algebra_players();
  run_exercise(algebra_problem);
}

}  // namespace lesson
