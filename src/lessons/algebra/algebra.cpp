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

Fraction MIDDLE_RHS(int unk, int a, int opn1) {
  switch (opn1) {
    case 1:
      return Fraction(unk + a, 0, 1);
    case 2:
      return Fraction(unk - a, 0, 1);
    case 3:
      return Fraction(long(a) * unk, 0, 1);
    default:
      return Fraction(unk / a, unk % a, a);
  }
}

Fraction PLAYER_T_RHS(int unk, int a, int b, int opn1, int opn2) {
  if (opn1 <= 2) {
    const long inner = opn1 == 1 ? unk + a : unk - a;
    if (opn2 == 3) return Fraction(b * inner, 0, 1);
    return Fraction(inner / b, inner % b, b);
  }
  if (opn1 == 3) return Fraction(opn2 == 1 ? long(a) * unk + b : long(a) * unk - b, 0, 1);
  if (opn2 == 3) return Fraction(long(b) * unk / a, long(b) * unk % a, a);
  return Fraction(opn2 == 1 ? unk / a + b : unk / a - b, unk % a, a);
}

Problem COMPUTER_PROBLEM() {
  Problem p;
  p.UNK = plat::random(98) + 2;
  const int r = plat::random(100), s = plat::random(100);
  long m = 0, t = 0;
  if (r % 2 == 0) {
    if (s % 4 < 2) {
      p.OPN1 = 1;
      p.A = plat::random(99) + 1;
      m = p.UNK + p.A;
    } else {
      p.OPN1 = 2;
      p.A = plat::random(p.UNK - 1) + 1;
      m = p.UNK - p.A;
    }
  } else {
    p.A = plat::random(8) + 2;
    if (s % 4 < 2) {
      p.OPN1 = 3;
      m = long(p.A) * p.UNK;
    } else {
      p.OPN1 = 4;
      p.UNK = plat::random(100 - p.A) + p.A;
      p.UNK -= p.UNK % p.A;
      m = p.UNK / p.A;
    }
  }
  const int f = plat::random(12);
  if (p.OPN1 <= 2)
    p.OPN2 = f % 2 ? 4 : 3;
  else if (p.OPN1 == 3)
    p.OPN2 = f % 2 ? 2 : 1;
  else
    p.OPN2 = f <= 3 ? 1 : f <= 7 ? 2 : 3;

  if (p.OPN1 == 1) {
    p.B = plat::random(8) + 2;
    t = p.B * (p.UNK + p.A);
    if (p.OPN2 == 4) {
      if (p.B > m) m += p.B, p.A += p.B;
      const long rem = m % p.B;
      p.A -= rem, m -= rem;
      if (p.A < 1) m += p.B, p.A += p.B;
      t = m / p.B;
    }
  } else if (p.OPN1 == 2) {
    p.B = plat::random(8) + 2;
    t = p.B * (p.UNK - p.A);
    if (p.OPN2 == 4) {
      // X = A + o stays within 99: A leaves room for at least one B, and o
      // is drawn from what is left.
      if (p.A > 99 - p.B) p.A = plat::random(99 - p.B) + 1;
      long o = p.B + plat::random(100 - p.B - p.A);
      o -= o % p.B;
      p.UNK = p.A + o;
      m = o;
      t = o / p.B;
    }
  } else if (p.OPN1 == 3) {
    p.B = plat::random(98) + 2;
    const long ax = long(p.A) * p.UNK;
    t = ax + p.B;
    if (p.OPN2 == 2) {
      if (ax < p.B) p.B = plat::random(ax - 1) + 1;
      t = ax - p.B;
    }
  } else {
    p.B = plat::random(98) + 2;
    const int q = p.UNK / p.A;
    t = q + p.B;
    if (p.OPN2 == 2) {
      p.B = q > 1 ? plat::random(q - 1) + 1 : 1;
      t = q - p.B;
    } else if (p.OPN2 == 3) {
      p.B = plat::random(p.A - 1) + 1;
      const long g = greatest_common_factor(p.B, p.A);
      p.A /= g;
      p.B /= g;
      // The middle right side belongs to the reduced divisor.
      m = p.UNK / p.A;
      t = m * p.B;
    }
  }
  p.M_RHS = Fraction(m, 0, 1);
  p.T_RHS = Fraction(t, 0, 1);
  return p;
}

std::string EQUATION_TEXT(const Problem& p, bool two_step) {
  const std::string a = std::to_string(p.A), b = std::to_string(p.B);
  auto sign = [](int opn) { return opn == 1 ? " + " : " - "; };
  std::string lhs;
  if (!two_step) {
    switch (p.OPN1) {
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
    return lhs + " = " + fraction_to_text(p.M_RHS);
  }
  if (p.OPN1 <= 2)
    lhs = p.OPN2 == 3 ? b + "(X" + sign(p.OPN1) + a + ")" : std::string("(X") + sign(p.OPN1) + a + ")/" + b;
  else if (p.OPN1 == 3)
    lhs = a + "X" + sign(p.OPN2) + b;
  else
    lhs = p.OPN2 == 3 ? "(" + b + "/" + a + ")X" : "X/" + a + sign(p.OPN2) + b;
  return lhs + " = " + fraction_to_text(p.T_RHS);
}

}  // namespace alg

namespace {

using namespace alg;

std::string NAME1 = "Player 1", NAME2 = "Player 2";
int PLAYERS = 1;
std::string COMMENT;
int SUGGESTION = 0;  // steps through the numbers offered to a scripted player 1

std::string STR(long n) { return std::to_string(n); }

// The reply to a question in the dialog, read as the number it begins with.
long READ_NUMBER(long right) {
  plat::wait_answer(STR(right), plat::AnswerVia::kKeys);
  return choice_value(dialog_window.read_answer());
}

void say(const std::string& line) { dialog_window.print_line(line); }

// ---- players --------------------------------------------------------------------------------

void GET_ALGEBRA_PLAYERS() {
  static const char* const INTRO[] = {"This is a game for 2 players.", "The 1st player selects a value for \"X\"",
                                      "and then adds, subtracts, multiplies or divides it.",
                                      "The second player then tries to guess the number by reversing the changes."};
  comment_window.init(3, 5, 1);
  PLAYERS = players_dialog(INTRO, 4, "be the 1st player,", 220, NAME1, NAME2);
  comment_window.init(3, 5, 3);
  comment_window.paint_over(kLightBlue);
}

// ---- the both-sides question ------------------------------------------------------------

// Asks which operation undoes the COMMENT of v on both sides; true when the
// reply is `right`.
bool GET_ROPN(long v, int right) {
  dialog_window.type_text("To undo the ");
  dialog_window.type_text(COMMENT);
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
  dialog_window.type_text("TYPE YOUR CHOICE HERE: ");
  const long ropn = READ_NUMBER(right);
  clear_dialog();
  wait_seconds(0.5f);
  return ropn == right;
}

// The both-sides question with its verdict: "CORRECT!", or "Sorry." and the
// correction.
void JUDGE_ROPN(long v, int right, const std::string& correction) {
  if (GET_ROPN(v, right)) {
    show_correct();
    return;
  }
  say("Sorry.");
  say(correction);
  wait_to_go_on();
}

std::string UNDO_ADD_SUB(int opn, long v) {
  if (opn == 1)
    return "To remove the added weight and still keep the equation in balance, you need to subtract " + STR(v) +
           " from both sides.";
  return "To undo the subtraction, you need to add " + STR(v) + " to both sides.";
}

// ---- the last step (the only one of one-step problems) -------------------------------

void GET_2ND_SOLUTION() {
  long v = problem.A;
  int soln2 = 0;
  if (problem.OPN2 == 33) {
    COMMENT = "multiplication by", v = problem.B, soln2 = 4;
  } else if (problem.OPN1 == 1) {
    COMMENT = "addition of", soln2 = 2;
  } else if (problem.OPN1 == 2) {
    COMMENT = "subtraction of", soln2 = 1;
  } else if (problem.OPN1 == 3) {
    COMMENT = "multiplication by", soln2 = 4;
  } else if (SOLN1 == 3) {
    COMMENT = "multiplication by", v = problem.B, soln2 = 4;
  } else if (SOLN1 == 44) {
    COMMENT = problem.OPN2 == 1 ? "addition of" : "subtraction of";
    v = long(problem.A) * problem.B;
    soln2 = problem.OPN2 == 1 ? 2 : 1;
  } else {
    COMMENT = "division by", soln2 = 3;
  }
  std::string correction;
  switch (soln2) {
    case 1:
    case 2:
      correction = UNDO_ADD_SUB(soln2 == 2 ? 1 : 2, v);
      break;
    case 3:
      correction =
          "To restore this to a full box, you need to increase both sides of the equation " + STR(v) + " times.";
      break;
    default:
      correction = "To make the left side " + STR(v) +
                   " times smaller, and still keep the equation in balance, you divide both sides by " + STR(v) + ".";
  }
  JUDGE_ROPN(v, soln2, correction);
  MARK_LAST_STEP();
  wait_seconds(0.5f);
  ANSWER_LINE();
  wait_seconds(0.5f);
  say("You have returned the left side to 1 box and treated both sides equally.");
  dialog_window.type_text("WHAT QUANTITY IS NOW ON THE RIGHT: ");
  move_pen_to(RHS_X, Y1);
  judge_fraction(Fraction(problem.UNK, 0, 1));
}

// ---- the first step of a two-step problem -------------------------------------------

void GET_3A_SOLUTION() {
  const long ba = long(problem.B) * problem.A;
  say("What do you want to do next?");
  dialog_window.type_text("(1)  Eliminate the multiplier ");
  dialog_window.print_line(problem.B);
  COMMENT = problem.OPN1 == 1 ? "addition of" : "subtraction of";
  dialog_window.type_text("(2)  Undo the " + COMMENT + " ");
  dialog_window.print_line(ba);
  say("(3)  Eliminate the right-hand side");
  dialog_window.type_text("TYPE THE NUMBER OF YOUR CHOICE: ");
  const long choice = READ_NUMBER(2);
  clear_dialog();
  wait_seconds(0.5f);
  if (choice == 2) {
    say("GOOD CHOICE.");
  } else {
    if (choice == 1) {
      say("That is possible, but you could have done it in the 1st step.");
      say("Right now it's easier to undo the " + COMMENT + " " + STR(ba) + ".");
    } else {
      say("Sorry.");
      say("The best way to simplify this is to undo the " + COMMENT + " " + STR(ba) + ".");
    }
    wait_to_go_on();
  }
  const std::string correction =
      problem.OPN1 == 1 ? "To remove the added amount and still keep the equation in balance, you need to subtract " +
                        STR(ba) + " from both sides."
                  : "To undo the subtraction, you need to add " + STR(ba) + " to both sides.";
  if (GET_ROPN(ba, problem.OPN1 == 1 ? 2 : 1)) {
    show_correct();
  } else {
    say("Sorry.");
    if (problem.OPN1 == 1) {
      say("To remove the added amount and still keep the equation in balance,");
      say("you need to subtract " + STR(ba) + " from both sides.");
    } else {
      say(correction);
    }
    wait_to_go_on();
  }
  MARK_MULTIPLIED_OUT();
}

// B(X +- A) multiplied out by the pupil: the number of X's and the second term.
void MULTIPLY_OUT() {
  const int y = MULT_OUT_Y();
  const long ba = long(problem.B) * problem.A;
  dialog_window.type_text("Type in the number of X's that gives you: ");
  move_pen_to(-275, y);
  judge_fraction(Fraction(problem.B, 0, 1));
  WRITE_MULTIPLIED_OUT(0);
  dialog_window.type_text("Type in the second term: ");
  move_pen_to(ba >= 100 ? -132 : -150, y);
  judge_fraction(Fraction(ba, 0, 1));
  WRITE_MULTIPLIED_OUT(1);
  problem.OPN2 = 33;
}

// The option numbers of the two eliminations: the first is B's unless B and
// A are equal in A*X +- B or X/A +- B, where "the 1st" is A.
int OPTION_FOR_B() { return problem.B == problem.A && problem.OPN1 >= 3 && problem.OPN2 != 3 ? 2 : 1; }

void SHOW_FIRST_OPTIONS() {
  if (problem.B == problem.A) {
    dialog_window.type_text(problem.OPN2 == 4 ? "(1)  Eliminate the bottom " : "(1)  Simplify by eliminating the 1st ");
    dialog_window.print_line(problem.B);
    dialog_window.type_text(problem.OPN2 == 4 ? "(2)  Eliminate the top " : "(2)  Simplify by eliminating the 2nd ");
    dialog_window.print_line(problem.A);
  } else {
    dialog_window.type_text("(1)  Simplify by eliminating the ");
    dialog_window.print_line(problem.B);
    dialog_window.type_text("(2)  Simplify by eliminating the ");
    dialog_window.print_line(problem.A);
  }
  if (problem.OPN1 <= 2)
    say(problem.OPN2 == 3 ? "(3)  Simplify the left side by multiplying." : "(3)  Simplify the left side by dividing.");
  else
    say("(3)  Simplify the right-hand side.");
}

// The choice the dialog praises first.
int GOOD_FIRST_CHOICE() {
  if (problem.OPN1 <= 2) return 1;
  if (problem.OPN1 == 4 && problem.OPN2 == 3) return 2;
  return OPTION_FOR_B();
}

void GET_1ST_SOLUTION() {
  if (PLAYERS == 2) {
    say(NAME2 + " can now look at the screen.");
    wait_to_go_on();
  }
  static const char* const COMMENTS[] = {"addition of", "subtraction of", "multiplication by", "division by"};
  COMMENT = COMMENTS[problem.OPN2 - 1];
  dialog_window.type_text(NAME2);
  say(",");
  say("what do you want to do first?");
  wait_to_go_on();
  SHOW_FIRST_OPTIONS();
  dialog_window.type_text("TYPE THE NUMBER OF YOUR CHOICE: ");
  const long choice = READ_NUMBER(GOOD_FIRST_CHOICE());
  clear_dialog();
  wait_seconds(0.5f);
  const std::string a = STR(problem.A), b = STR(problem.B);

  if (problem.OPN1 <= 2 && problem.OPN2 == 3) {  // B(X +- A)
    SOLN1 = 4;
    if (choice == 3) {
      MULTIPLY_OUT();
      return;
    }
    if (choice == 1) {
      say("GOOD CHOICE.");
      JUDGE_ROPN(problem.B, 4,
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
  } else if (problem.OPN1 <= 2) {  // (X +- A)/B
    SOLN1 = 3;
    if (choice == 1) {
      say("GOOD CHOICE.");
      JUDGE_ROPN(problem.B, 3,
                 "To make the left side " + b +
                     " times larger and still keep the equation in balance, you multiply both sides by " + b + ".");
    } else if (choice == 3) {
      say("That would give you X/" + b + (problem.OPN1 == 1 ? " + " : " - ") + a + "/" + b +
          ", which doesn't simplify much.");
      say("Let's undo the division by " + b + ".");
      wait_to_go_on();
    } else {
      say("Sorry.");
      say("The best way to simplify the equation is to eliminate the denominator by multiplying both sides of the "
          "equation by it.");
      wait_to_go_on();
    }
  } else if (problem.OPN2 != 3) {  // A*X +- B and X/A +- B
    const int for_b = OPTION_FOR_B(), for_a = 3 - for_b;
    SOLN1 = problem.OPN2 == 1 ? 2 : 1;
    if (problem.OPN1 == 4 && choice == for_a) {
      say("GOOD CHOICE.");
      COMMENT = "division by";
      SOLN1 = 44;
      JUDGE_ROPN(problem.A, 3,
                 "To undo the division by " + a + ", you need to multiply everything on both sides by " + a + ".");
      MARK_FIRST_STEP();
      return;
    }
    if (choice == for_b) {
      say("GOOD CHOICE.");
    } else if (problem.OPN1 == 3 && choice == for_a) {
      say("You could divide everything on both sides by " + a + ", but it is easier to undo the " + COMMENT + " " + b +
          " first.");
      say("Let's do that.");
      wait_to_go_on();
    } else {
      say("Sorry.");
      say(problem.OPN1 == 3 ? "The best way to simplify the equation is to eliminate the " + b + " first."
                      : "The best way to simplify this is to eliminate the " + b + ".");
      wait_to_go_on();
    }
    JUDGE_ROPN(problem.B, SOLN1, UNDO_ADD_SUB(problem.OPN2, problem.B));
  } else {  // (B/A)X
    if (choice == 1 && problem.B > 1) {
      say("GOOD CHOICE.");
      COMMENT = "multiplication by";
      SOLN1 = 4;
      JUDGE_ROPN(problem.B, 4, "To undo the multiplication by " + b + " you need to divide both sides by " + b + ".");
    } else {
      if (choice == 2) {
        say("GOOD CHOICE.");
      } else {
        say("Sorry.");
        if (problem.B < 2) {
          say("You need to eliminate the divisor.");
        } else {
          say("You can either eliminate the multiplier " + b + " or the divisor " + a + " first.");
          say("Let's eliminate the divisor first.");
        }
        wait_to_go_on();
      }
      COMMENT = "division by";
      SOLN1 = 3;
      JUDGE_ROPN(problem.A, 3, "To undo the division by " + a + " you need to multiply both sides by " + a + ".");
    }
  }
  MARK_FIRST_STEP();
}

// The middle right side once the first step is done.
void MIDDLE_AFTER_FIRST_STEP() {
  if (problem.OPN2 == 33 || (problem.OPN1 == 4 && SOLN1 == 3))
    problem.M_RHS = Fraction(long(problem.B) * problem.UNK, 0, 1);
  else if (SOLN1 == 44)
    problem.M_RHS = Fraction(long(problem.T_RHS.w) * problem.A + problem.T_RHS.n, 0, 1);
  else
    problem.M_RHS = MIDDLE_RHS(problem.UNK, problem.A, problem.OPN1);
}

// ---- the player's problem --------------------------------------------------------------

// A number from player 1 in [low, high], asked again after clearing the
// dialog until it fits.
int GET_NUM(int type) {
  int low = 1, high = 99;
  std::string prompt;
  if (type == 1) {
    prompt = "Type in a number to be added, from 1 to 99: ";
  } else if (type == 2) {
    high = problem.OPN1 == 3 ? problem.A * problem.UNK : problem.OPN1 == 4 ? problem.UNK / problem.A : problem.UNK;
    if (high == 0) low = 0;
    prompt = "Type in a number to be subtracted, from " + STR(low) + " to " + STR(high) + ": ";
  } else if (type == 3) {
    low = 2;
    high = problem.OPN1 == 4 && 2 * problem.A <= 9 ? 2 * problem.A : 9;
    prompt = "Type in a multiplier from " + STR(low) + " to " + STR(high) + ": ";
  } else {
    low = 2, high = 9;
    prompt = "Type in a divisor from 2 to 9: ";
  }
  const long suggested = low + (SUGGESTION++ * 7) % (high - low + 1);
  for (;;) {
    clear_dialog();
    dialog_window.type_text(prompt);
    const long v = READ_NUMBER(suggested);
    if (v >= low && v <= high) {
      clear_dialog();
      return static_cast<int>(v);
    }
  }
}

int READ_OPERATION(int count, int suggested) {
  dialog_window.type_text("TYPE THE NUMBER OF YOUR CHOICE: ");
  const long v = READ_NUMBER(suggested);
  clear_dialog();
  return v >= 1 && v <= count ? static_cast<int>(v) : 0;
}

void GET_2D_OPN() {
  say("DO YOU WANT TO CHANGE THE EQUATION BY:");
  if (problem.OPN1 <= 2) {
    say("(1)  Multiplication");
    say("(2)  Division");
  } else if (problem.OPN1 == 3) {
    say("(1)  Addition");
    say("(2)  Subtraction");
  } else {
    say("(1)  Addition              (3)  Multiplication");
    say("(2)  Subtraction");
  }
  const int choice = READ_OPERATION(problem.OPN1 == 4 ? 3 : 2, 1 + SUGGESTION % (problem.OPN1 == 4 ? 3 : 2));
  if (problem.OPN1 <= 2)
    problem.OPN2 = choice == 2 ? 4 : 3;
  else if (problem.OPN1 == 3)
    problem.OPN2 = choice == 2 ? 2 : 1;
  else
    problem.OPN2 = choice == 0 ? 1 : choice;
}

void GET_UNK_FROM_PLAYER_1(bool two_step) {
  problem = Problem();
  RHS_X = -32;
  SHOW_BOTTOM_EQN_AND_SCALE(true);
  dialog_window.type_text(NAME1);
  say(",");
  dialog_window.type_text("Make sure ");
  dialog_window.type_text(NAME2);
  dialog_window.type_text(" is not looking and type in a number from 2 to 99: ");
  static const int OFFERED_X[] = {24, 17, 45, 9, 60, 33};
  const long offered = OFFERED_X[SUGGESTION % 6];
  for (;;) {
    const long v = READ_NUMBER(offered);
    if (v >= 2 && v <= 99) {
      problem.UNK = static_cast<int>(v);
      break;
    }
    clear_dialog();
    say("You need to type in a number between 2 and 99.");
    dialog_window.type_text("Try again: ");
  }
  clear_dialog();
  REVEAL_X();

  say("DO YOU WANT TO CHANGE THE NUMBER BY:");
  say("(1)  Addition              (3)  Multiplication");
  say("(2)  Subtraction           (4)  Division");
  const int opn1 = READ_OPERATION(4, 1 + SUGGESTION % 4);
  problem.OPN1 = opn1 == 0 ? 1 : opn1;
  if (problem.OPN1 == 2 || problem.OPN1 == 4) REDRAW_BOTTOM_WTS();
  problem.A = GET_NUM(problem.OPN1);
  problem.OPN2 = problem.OPN1 <= 2 ? 3 : 1;
  if (problem.OPN1 == 4) SOLN1 = 2;
  problem.T_RHS = Fraction(1, 0, 1);
  problem.M_RHS = MIDDLE_RHS(problem.UNK, problem.A, problem.OPN1);
  const int rhs_x = RHS_X;
  LAYOUT(two_step);
  RHS_X = rhs_x;
  SHOW_MIDDLE_EQN_AND_SCALE();
  if (two_step) {
    GET_2D_OPN();
    problem.B = GET_NUM(problem.OPN2);
    problem.T_RHS = PLAYER_T_RHS(problem.UNK, problem.A, problem.B, problem.OPN1, problem.OPN2);
    SHOW_TOP_EQN_AND_SCALE();
  }
  record_problem(EQUATION_TEXT(problem, two_step));
  dialog_window.type_text("PRESS ANY KEY TO HIDE YOUR NUMBER: ");
  plat::wait_continue();
  if (plat::getch() == 0) plat::getch();
  clear_dialog();
  HIDE_LOWER_LEVELS();
}

void COMPUTER_MAKES_PROBLEM(bool two_step) {
  problem = COMPUTER_PROBLEM();
  LAYOUT(two_step);
  record_problem(EQUATION_TEXT(problem, two_step));
}

void CHECK_BY_SUBSTITUTING() {
  wait_seconds(0.5f);
  say("You can check the answer by substituting the value of \"X\" into the original equation.");
  wait_to_go_on();
}

// ---- the problems --------------------------------------------------------------------------

// X typed on the answer line, then the undoing drawn.
// Quirk: Algebra against the computer
void ASK_X(long rhs, const std::function<void()>& working) {
  ANSWER_LINE();
  ask_final_answer(
      AnswerPrompt::kTypeInAnswer,
      [rhs] {
        move_pen_to(problem.UNK > 9 && rhs < 100 ? -86 : -68, Y1);
        set_font_left(3, 4, 5, 3, 5);
        judge_number(problem.UNK);
        set_font_right(3, 4, 5, 3, 5);
      },
      working);
}

void ALGEBRA1_AO() {
  SOLN1 = 0;
  STEP_BY_STEP_NOTES = false;
  COMPUTER_MAKES_PROBLEM(false);
  SHOW_MIDDLE_EQN_AND_SCALE();
  ASK_X(problem.M_RHS.w, [] {
    MARK_LAST_STEP();
    DRAW_BOTTOM_BB();
  });
  end_problem();
}

void ALGEBRA1() {
  begin_problem();
  SOLN1 = 0;
  STEP_BY_STEP_NOTES = true;
  if (PLAYERS == 1) {
    COMPUTER_MAKES_PROBLEM(false);
    SHOW_MIDDLE_EQN_AND_SCALE();
  } else {
    LAYOUT(false);
    GET_UNK_FROM_PLAYER_1(false);
    say(NAME2 + " can now look at the screen.");
    wait_to_go_on();
  }
  dialog_window.type_text(NAME2);
  say(",");
  GET_2ND_SOLUTION();
  DRAW_BOTTOM_BB();
  CHECK_BY_SUBSTITUTING();
  end_problem();
}

// The first inverse step the Final Answer Only working shows.
int FIRST_STEP_SHOWN() {
  if (problem.OPN1 <= 2) return problem.OPN2 == 3 ? 4 : 3;
  if (problem.OPN2 == 3) return problem.B > 1 ? 4 : 3;
  return problem.OPN2 == 1 ? 2 : 1;
}

bool SOLVED_BY_FIRST_STEP() { return problem.OPN1 == 4 && problem.OPN2 == 3 && problem.B == 1; }

void ALGEBRA2_AO() {
  SOLN1 = 0;
  STEP_BY_STEP_NOTES = false;
  COMPUTER_MAKES_PROBLEM(true);
  SHOW_TOP_EQN_AND_SCALE();
  ASK_X(problem.T_RHS.w, [] {
    SOLN1 = FIRST_STEP_SHOWN();
    MARK_FIRST_STEP();
    MIDDLE_AFTER_FIRST_STEP();
    // Told before the middle line sets B and the second operation anew.
    const bool solved = SOLVED_BY_FIRST_STEP();
    SHOW_MIDDLE_EQN_AND_SCALE();
    if (!solved) MARK_LAST_STEP();
    DRAW_BOTTOM_BB();
  });
  end_problem();
}

// The right side of the middle equation asked for where it belongs; a mixed
// number is typed out of sight and then written with its bar.
void ASK_MIDDLE_RHS() {
  dialog_window.type_text("What is the quantity now on the right-hand side: ");
  if (problem.M_RHS.n == 0) {
    move_pen_to(RHS_X, Y2);
    judge_fraction(problem.M_RHS);
    return;
  }
  const int color = getcolor();
  setcolor(background_color);
  moveto(700, 400);
  judge_fraction(problem.M_RHS);
  setcolor(color);
  move_pen_to(RHS_X, Y2);
  WRITE_MN(problem.M_RHS);
}

void ALGEBRA2() {
  begin_problem();
  SOLN1 = 0;
  STEP_BY_STEP_NOTES = true;
  if (PLAYERS == 1) {
    COMPUTER_MAKES_PROBLEM(true);
    SHOW_TOP_EQN_AND_SCALE();
  } else {
    LAYOUT(true);
    GET_UNK_FROM_PLAYER_1(true);
  }
  GET_1ST_SOLUTION();
  if (problem.OPN2 == 33) GET_3A_SOLUTION();
  MIDDLE_AFTER_FIRST_STEP();
  if (SOLN1 == 44) {
    SHOW_MID_LHS(true);
    dialog_window.type_text("Type in the second term on the left: ");
    const long ab = long(problem.A) * problem.B;
    move_pen_to(ab >= 100 ? -132 : -150, Y2);
    judge_fraction(Fraction(ab, 0, 1));
  } else {
    SHOW_MID_LHS(false);
  }
  label_at(XE, Y2, "=");
  wait_seconds(0.5f);
  ASK_MIDDLE_RHS();
  if (problem.OPN2 == 33 || problem.OPN1 == 3)
    CHANGE_TOP_BB();
  else
    DRAW_MIDDLE_BB();
  if (!SOLVED_BY_FIRST_STEP()) {
    wait_seconds(0.5f);
    GET_2ND_SOLUTION();
    DRAW_BOTTOM_BB();
  }
  CHECK_BY_SUBSTITUTING();
  end_problem();
}

// Quirk: Algebra against the computer
void ALGEBRA_PROBLEM() {
  const bool two_step = exercise_code == 4020;
  if (!step_by_step_mode)
    two_step ? ALGEBRA2_AO() : ALGEBRA1_AO();
  else
    two_step ? ALGEBRA2() : ALGEBRA1();
}

}  // namespace

void ALGEBRA_STARTUP() {
  PLAYERS = 1;
  NAME1 = "Player 1";
  NAME2 = "Player 2";
  // Quirk: Algebra against the computer
  if (step_by_step_mode) GET_ALGEBRA_PLAYERS();
  run_exercise(ALGEBRA_PROBLEM);
}

}  // namespace lesson
