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

int N_TYPE = 1;
int OPN = 1;
int PLAYERS = 1;
std::string NAME1, NAME2;
long W1 = 0, W2 = 0, whole3 = 0;
long N1 = 0, N2 = 0, numerator3 = 0, denominator1 = 1, denominator2 = 1, denominator3 = 1;
Fraction fraction1, fraction2, fraction3;
double DEC1 = 0, DEC2 = 0, DEC3 = 0;
std::string N1S, N2S, N3S;
double N1V = 0, N2V = 0, N3V = 0;
std::string Q, QUESTION;

namespace {

long W_ANS = 0;
Fraction F_ANS;
double DEC_ANS = 0;
// The template of the problem being made, and whether it is about money.
int TEMPLATE = 1;
bool MONEY = false;
// The kind of problem offered to a scripted player 1 next (they take turns).
int SUGGESTED_OPN = 0;

// Amounts typed by player 1 are taken at most this large, so that every
// amount fits a long and every answer can be typed.
constexpr double PLAYER_MAX = 1000000000.0;

const char* const NOTE_2_PLACES = "For this problem, only 2 decimal places will be used.";
const char* const NOTE_FIRST_2_PLACES = "For this problem, the first number will have only 2 decimal places.";

// Step by Step explains a change to the amounts before the problem is shown.
void NOTE(const char* text) {
  if (!step_by_step_mode) return;
  dialog_window.print_line(text);
  wait_to_go_on();
}

long* WHOLES[3] = {&W1, &W2, &whole3};
long* NUMS[3] = {&N1, &N2, &numerator3};
long* DENS[3] = {&denominator1, &denominator2, &denominator3};
double* DECS[3] = {&DEC1, &DEC2, &DEC3};

void CAP(long& v, long hi) {
  if (v > hi) v = hi;
}
void CAP(double& v, double hi) {
  if (v > hi) v = hi;
}
// The first two amounts at most `hi`.
template <typename T>
void CAP_BOTH(T& a, T& b, T hi) {
  CAP(a, hi);
  CAP(b, hi);
}
void FLOOR_AT(double& v, double lo) {
  if (v < lo) v = lo;
}

// The fraction limits: whole part at most `whole_max`, numerator mod 100,
// denominator at most 100.
void LIMIT_F(int i, long whole_max) {
  CAP(*WHOLES[i], whole_max);
  *NUMS[i] %= 100;
  CAP(*DENS[i], 100);
}

// The smallest decimal amount for `p` places.
void DEC_FLOORS(int p, int count) {
  for (int i = 0; i < count; ++i) {
    if (p == 2) FLOOR_AT(*DECS[i], 0.01);
    if (p == 3) FLOOR_AT(*DECS[i], 0.001);
    if (p > 3) FLOOR_AT(*DECS[i], 0.0001);
  }
}

// A decimal quotient that should be a whole number of things: float noise
// (0.3 / 0.1 = 2.9999999999999996) does not count as a fraction part.
bool NEARLY_WHOLE(double q, double* whole) {
  const double r = std::round(q);
  if (std::fabs(q - r) <= 1e-9 * std::fmax(1.0, std::fabs(q))) {
    *whole = r;
    return true;
  }
  return false;
}

double WHOLE_THINGS(double q) {
  double r;
  return NEARLY_WHOLE(q, &r) ? r : std::floor(q);
}

double CONTAINERS(double q) {
  double r;
  return NEARLY_WHOLE(q, &r) ? r : std::floor(q) + 1;
}

// Money with decimals: the first `count` amounts cut to two places (the note
// shown in Step by Step when one was), at least 0.01, texts with two places.
void MONEY_AMOUNTS(int count, const char* note) {
  bool cut = false;
  for (int i = 0; i < count; ++i) {
    if (MORE_THAN_2_PLACES(*DECS[i])) {
      *DECS[i] = CUT_TO_2_PLACES(*DECS[i]);
      cut = true;
    }
    FLOOR_AT(*DECS[i], 0.01);
  }
  CONVERT_N_TO_TEXT();
  std::string* texts[3] = {&N1S, &N2S, &N3S};
  for (int i = 0; i < count; ++i) MONEY_TEXT(*texts[i]);
  if (cut) NOTE(note);
}

// ---- the four operations ---------------------------------------------------------

void WP_ADD() {
  TEMPLATE = N_TYPE == 1 ? plat::random(6) + 1 : N_TYPE == 2 ? plat::random(3) + 1 : plat::random(4) + 1;
  MONEY = TEMPLATE == 4;
  if (N_TYPE == 1) {
    for (long* w : WHOLES) CAP(*w, 1000000);
  } else if (N_TYPE == 2) {
    for (int i = 0; i < 3; ++i) LIMIT_F(i, 1000);
  } else {
    int p = 5;
    for (double* d : DECS)
      if (*d >= 100000) {
        *d = 100000;
        p = 3;
      }
    const double sum = DEC1 + DEC2 + DEC3;
    if (sum >= 10000 && p > 4) p = 4;
    if (sum >= 100000) p = 3;
    for (double* d : DECS) *d = round_to_places(*d, p);
    DEC_FLOORS(p, 3);
  }
  CONVERT_N_TO_TEXT();
  switch (TEMPLATE) {
    case 1: WORK_PROB(); break;
    case 2: CONSTR_PROB(); break;
    case 3: TRANS_PROB(); break;
    case 4: MONEY_PROB(); break;
    case 5: SUM1_PROB(); break;
    default: SUM2_PROB(); break;
  }
  W_ANS = W1 + W2 + whole3;
  F_ANS = fraction1 + fraction2 + fraction3;
  DEC_ANS = round_to_places(DEC1 + DEC2 + DEC3, MONEY ? 2 : 3);
}

void WP_SUB() {
  TEMPLATE = N_TYPE == 1 ? plat::random(10) + 1 : N_TYPE == 2 ? plat::random(4) + 1 : plat::random(9) + 1;
  MONEY = TEMPLATE >= 5 && TEMPLATE <= 8;
  bool cut = false;
  if (N_TYPE == 1) {
    CAP_BOTH(W1, W2, 1000000L);
  } else if (N_TYPE == 2) {
    LIMIT_F(0, 1000);
    LIMIT_F(1, 1000);
  } else {
    int p = 5;
    if (DEC1 >= 100000 || DEC2 >= 100000) p = 4;
    for (int i = 0; i < 2; ++i)
      if (*DECS[i] >= 1000000) {
        *DECS[i] = 1000000;
        p = 3;
      }
    if (MONEY) {
      p = 2;
      for (int i = 0; i < 2; ++i)
        if (MORE_THAN_2_PLACES(*DECS[i])) {
          *DECS[i] = CUT_TO_2_PLACES(*DECS[i]);
          cut = true;
        }
    }
    DEC1 = round_to_places(DEC1, p);
    DEC2 = round_to_places(DEC2, p);
    DEC_FLOORS(p, 2);
  }
  CONVERT_N_TO_TEXT();
  if (N_TYPE == 3 && MONEY) {
    MONEY_TEXT(N1S);
    MONEY_TEXT(N2S);
    if (cut) NOTE(NOTE_2_PLACES);
  }
  static void (*const TEMPLATES[])() = {S_MIX1, S_MIX2, S_MIX3, S_MIX4, S_MIX5,
                                        S_MIX6, S_MIX7, S_MIX8, S_MIX9, S_MIX10};
  TEMPLATES[TEMPLATE - 1]();
  W_ANS = W1 > W2 ? W1 - W2 : W2 - W1;
  F_ANS = N1V >= N2V ? fraction1 - fraction2 : fraction2 - fraction1;
  DEC_ANS = round_to_places(std::fabs(DEC1 - DEC2), MONEY ? 2 : 3);
}

// The second amount counts things: only its whole part is used.
bool SECOND_HAS_FRACTION() {
  return (N_TYPE == 2 && N2 > 0 && denominator2 > 0) || (N_TYPE == 3 && DEC2 != std::floor(DEC2));
}

void WP_MULT() {
  TEMPLATE = N_TYPE == 1 ? plat::random(9) + 1 : N_TYPE == 2 ? plat::random(4) + 1 : plat::random(8) + 1;
  MONEY = TEMPLATE >= 5 && TEMPLATE <= 8;
  if (N_TYPE == 1) {
    if (W1 > 1000000) W1 = 100000;
    if (W2 > 1000000) W2 = 100000;
    if (static_cast<long long>(W1) * W2 > 1000000) {
      CAP_BOTH(W1, W2, 1000L);
    }
  } else if (N_TYPE == 2) {
    LIMIT_F(0, 100);
    LIMIT_F(1, 10);
  } else {
    CAP_BOTH(DEC1, DEC2, 100000.0);
    if (DEC1 * DEC2 > 1000000) {
      CAP_BOTH(DEC1, DEC2, 1000.0);
    }
    DEC_FLOORS(4, 2);
    if (DEC1 * DEC2 < 0.000001) DEC_FLOORS(3, 2);
  }
  if (TEMPLATE == 2 || TEMPLATE == 4 || TEMPLATE == 5 || TEMPLATE == 6) {
    if (PLAYERS == 2 && SECOND_HAS_FRACTION())
      NOTE("For this problem we will only use the WHOLE part of the second number.");
    if (N_TYPE == 2) {
      N2 = 0;
      denominator2 = 1;
      if (W2 == 0) W2 = plat::random(8) + 2;
    } else if (N_TYPE == 3) {
      DEC2 = std::floor(DEC2);
    }
  }
  CONVERT_N_TO_TEXT();
  if (N_TYPE == 3 && MONEY) MONEY_AMOUNTS(1, NOTE_FIRST_2_PLACES);
  static void (*const TEMPLATES[])() = {M_MIX1, M_MIX2, M_MIX3, M_MIX4, M_MIX5, M_MIX6, M_MIX7, M_MIX8, M_MIX9};
  TEMPLATES[TEMPLATE - 1]();
  W_ANS = W1 * W2;
  F_ANS = fraction1 * fraction2;
  DEC_ANS = round_to_places(DEC1 * DEC2, MONEY ? 2 : 3);
}

void SWAP_AMOUNTS() {
  std::swap(W1, W2);
  std::swap(N1, N2);
  std::swap(denominator1, denominator2);
  std::swap(DEC1, DEC2);
  CONVERT_N_TO_TEXT();
}

void WP_DIV() {
  TEMPLATE = N_TYPE == 1 ? plat::random(14) + 1 : N_TYPE == 2 ? plat::random(5) + 1 : plat::random(8) + 1;
  MONEY = TEMPLATE >= 6 && TEMPLATE <= 8;
  if (N_TYPE == 1) {
    CAP_BOTH(W1, W2, 1000000L);
  } else if (N_TYPE == 2) {
    LIMIT_F(0, 100);
    LIMIT_F(1, 100);
  } else {
    // A total above a million would make answers too long to type.
    CAP_BOTH(DEC1, DEC2, 1000000.0);
    DEC_FLOORS(4, 2);
    const double q = DEC1 / DEC2;
    if (q > 1000000 || q < 0.0001) DEC2 = 1;
  }
  CONVERT_N_TO_TEXT();
  const int t = TEMPLATE;
  if ((t == 1 || t == 2 || t == 4 || t >= 9) && t <= 12 && N2V > N1V) SWAP_AMOUNTS();
  if (t == 5) {
    if (PLAYERS == 2 && SECOND_HAS_FRACTION())
      NOTE("For this problem, we will only use the WHOLE part of the second number.");
    if (N_TYPE == 1) {
      if (W2 < 2) W2 = plat::random(8) + 2;
    } else if (N_TYPE == 2) {
      N2 = 0;
      denominator2 = 1;
      if (W2 < 2) W2 = 3;
    } else {
      DEC2 = std::floor(DEC2);
      if (DEC2 == 0) DEC2 = plat::random(8) + 2;
    }
  }
  // No division by zero.
  if (N_TYPE == 1 && W2 == 0) W2 = 1;
  if (N_TYPE == 2 && W2 == 0 && N2 == 0) W2 = 1;
  if (N_TYPE == 3 && DEC2 == 0) DEC2 = 1;
  const bool containers = t == 2 || t == 9 || t == 10 || t == 11;
  if (PLAYERS == 1 && N_TYPE == 1 && containers) W1 += plat::random(static_cast<int>(W2));
  CONVERT_N_TO_TEXT();
  if (N_TYPE == 3 && MONEY) MONEY_AMOUNTS(1, NOTE_FIRST_2_PLACES);
  static void (*const TEMPLATES[])() = {D_MIX1, D_MIX2,  D_MIX3,  D_MIX4,  D_MIX5,    D_MIX6,   D_MIX7,
                                        D_MIX8, D_MIX9, D_MIX10, D_MIX11, D_MIX12, D_MIX1314, D_MIX1314};
  TEMPLATES[t - 1]();
  if (N_TYPE == 1) {
    W_ANS = W1 / W2;
    if (containers && W1 % W2 != 0) W_ANS += 1;
  } else if (N_TYPE == 2) {
    F_ANS = fraction1 / fraction2;
    if (t == 2 && F_ANS.n > 0) F_ANS = Fraction(F_ANS.w + 1, 0, 1);
    if (t == 1 || t == 4) F_ANS = Fraction(F_ANS.w, 0, 1);
  } else {
    double q = DEC1 / DEC2;
    if (t == 2) q = CONTAINERS(q);
    if (t == 1 || t == 4) q = WHOLE_THINGS(q);
    DEC_ANS = round_to_places(q, MONEY ? 2 : 3);
  }
}

void MAKE_PROBLEM() {
  switch (OPN) {
    case 1: WP_ADD(); break;
    case 2: WP_SUB(); break;
    case 3: WP_MULT(); break;
    default: WP_DIV(); break;
  }
}

// ---- computer-made problems ---------------------------------------------------------

void GET_WP_FROM_COMPUTER() {
  OPN = plat::random(4) + 1;
  int hi = 99;
  if (N_TYPE == 1 && OPN == 4) hi = 50;
  if (N_TYPE == 2 && OPN >= 3) hi = 10;
  if (N_TYPE == 3 && OPN >= 3) hi = 9;
  GET_NUMBERS(2, hi);
}

// ---- player-made problems --------------------------------------------------------------

// What a scripted player 1 types: amounts that suit every operation.
const char* SUGGESTED_AMOUNT(int i) {
  static const char* const WHOLE[] = {"48", "6", "15"};
  static const char* const FRACTION[] = {"3 1/2", "1 1/4", "2 3/4"};
  static const char* const DECIMAL[] = {"12.5", "2.25", "3.75"};
  return N_TYPE == 1 ? WHOLE[i] : N_TYPE == 2 ? FRACTION[i] : DECIMAL[i];
}

// One amount as player 1 typed it: whole numbers and decimals read as
// numbers (whole numbers cut toward zero), fractions as mixed numbers.
void SET_AMOUNT(int i, const std::string& text) {
  if (N_TYPE == 2) {
    const Fraction f = parse_fraction(text);
    *WHOLES[i] = f.w;
    *NUMS[i] = f.n;
    *DENS[i] = f.d;
    return;
  }
  double v = answer_value(text);
  if (!std::isfinite(v)) v = 0;
  if (v > PLAYER_MAX) v = PLAYER_MAX;
  if (v < -PLAYER_MAX) v = -PLAYER_MAX;
  if (N_TYPE == 1)
    *WHOLES[i] = static_cast<long>(std::trunc(v));
  else
    *DECS[i] = v;
}

// Reads amount i: in the comment window in Step by Step, else on the keypad
// or the keyboard, echoed in light red on the window's white face.
void READ_AMOUNT(int i) {
  std::string text;
  if (step_by_step_mode) {
    plat::wait_answer(SUGGESTED_AMOUNT(i), plat::AnswerVia::kKeys);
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
    plat::wait_answer(SUGGESTED_AMOUNT(i), mouse_mode ? plat::AnswerVia::kKeypad : plat::AnswerVia::kKeys);
    text = mouse_mode ? read_keypad_answer(keypad_key_count) : read_keyboard_answer(keypad_key_count);
    background_color = bg;
    settextjustify(ts.horiz, ts.vert);
    setcolor(color);
  }
  SET_AMOUNT(i, text);
}

// Player 1's amounts repaired: nothing negative, no denominator below 1.
void REPAIR_AMOUNTS() {
  for (int i = 0; i < 3; ++i) {
    if (*WHOLES[i] < 0) *WHOLES[i] = 0;
    if (*NUMS[i] < 0) *NUMS[i] = 0;
    if (*DENS[i] <= 0) *DENS[i] = 1;
    if (*DECS[i] < 0) *DECS[i] = 0;
  }
}

void CLEAR_AMOUNTS() {
  for (int i = 0; i < 3; ++i) {
    *WHOLES[i] = 0;
    *NUMS[i] = 0;
    *DENS[i] = 1;
    *DECS[i] = 0;
  }
}

void GET_WP_FROM_PLAYER_1() {
  for (int i = 0; i < 4; ++i) choice_buttons[i] = keypad_buttons[i + 1];
  move_pen_to(3, 15);
  comment_window.Display();
  comment_window.print_line("Do you want the word problem to:");
  comment_window.print_line("(1) Combine amounts?");
  comment_window.print_line("(2) Find the difference between amounts?");
  comment_window.print_line("(3) Find multiples of an amount?");
  comment_window.print_line("(4) Split, cut or share some total?");
  comment_window.print_line("");
  SUGGESTED_OPN = SUGGESTED_OPN % 4 + 1;
  if (step_by_step_mode) {
    comment_window.type_text("TYPE THE NUMBER OF YOUR CHOICE: ");
    plat::wait_answer(std::to_string(SUGGESTED_OPN), plat::AnswerVia::kKeys);
    const long choice = choice_value(comment_window.read_answer());
    // Quirk: Word problems, player 1's choice of problem
    OPN = choice >= 1 && choice <= 4 ? static_cast<int>(choice) : plat::random(4) + 1;
  } else {
    comment_window.type_text(mouse_mode ? "CLICK THE NUMBER OF YOUR CHOICE." : "PRESS THE NUMBER OF YOUR CHOICE.");
    const Button& b = choice_buttons[SUGGESTED_OPN - 1];
    if (mouse_mode) plat::wait_continue(b.center_x(), b.center_y());
    OPN = 1 + wait_for_button_choice(4, "1234");
  }
  comment_window.clear();
  wait_seconds(0.5f);
  CLEAR_AMOUNTS();
  if (OPN == 1 || OPN == 2)
    comment_window.type_text("Type in the first amount: ");
  else if (OPN == 3)
    comment_window.print_line("Type in the value for one item: ");
  else
    comment_window.type_text("Type in the total amount to be split, cut or shared: ");
  READ_AMOUNT(0);
  if (exercise_code != 0) {
    comment_window.clear();
    if (OPN == 1)
      comment_window.type_text("Type in the second amount: ");
    else if (OPN == 2)
      comment_window.print_line("Type in the amount to be taken away: ");
    else if (OPN == 3)
      comment_window.print_line("Type in the number of items: ");
    else
      comment_window.type_text("Type in the number of parts or the size of each part: ");
    READ_AMOUNT(1);
  }
  if (exercise_code != 0 && OPN == 1) {
    comment_window.clear();
    comment_window.type_text("Type in the third amount: ");
    READ_AMOUNT(2);
  }
  if (exercise_code != 0) {
    REPAIR_AMOUNTS();
    CONVERT_N_TO_TEXT();
  }
  comment_window.clear();
  comment_window.paint_over(kLightBlue);
}

// ---- the players ---------------------------------------------------------------------------

// "PRESS ANY KEY TO GO ON:" in the comment window, then a key.
void CMTW_KEY_PROMPT() {
  comment_window.print_line("");
  comment_window.print_line("PRESS ANY KEY TO GO ON:");
  plat::wait_continue();
  if (plat::getch() == 0) plat::getch();
  comment_window.clear();
}

void GET_WP_PLAYERS() {
  static const char* const INTRO[] = {"This is a game for 2 players.", "The 1st player chooses a word problem",
                                      "and the 2nd player tries to solve it.", ""};
  PLAYERS = players_dialog(INTRO, 4, "create the problems,", 225, NAME1, NAME2);

  if (exercise_code / 1000 == 2) {
    comment_window.type_text("Remember to type fractions in the form:  2  3/4 ");
    comment_window.print_line("with a space between the whole number and fraction.");
    if (PLAYERS == 2) comment_window.print_line("Numerators and denominators should be no greater than 99.");
    CMTW_KEY_PROMPT();
  } else if (exercise_code / 1000 == 3) {
    comment_window.type_text("In decimal answers, dollars and cents should be rounded to 2 places,");
    comment_window.print_line("all other answers to 3 places.");
    CMTW_KEY_PROMPT();
  }
  if (PLAYERS == 1) comment_window.paint_over(kLightBlue);
}

// ---- one problem ----------------------------------------------------------------------------

void ASK_ANSWER() {
  if (step_by_step_mode) {
    if (N_TYPE == 3) dialog_window.print_line("Remember to round money to 2 places, all other answers to 3 places.");
    dialog_window.type_text("Type in the answer: ");
  } else {
    rounding_prompt_window.Display();
    rounding_prompt_window.print_line("");
    if (N_TYPE == 3) {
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
  if (N_TYPE == 1)
    judge_number(static_cast<double>(W_ANS));
  else if (N_TYPE == 2)
    judge_fraction(F_ANS);
  else
    judge_number(DEC_ANS);
  settextjustify(kRightText, ts.vert);
  if (!step_by_step_mode) rounding_prompt_window.paint_over(kLightBlue);
}

void WORDPROB() {
  begin_problem();
  N_TYPE = exercise_code / 1000;
  if (PLAYERS == 1)
    GET_WP_FROM_COMPUTER();
  else
    GET_WP_FROM_PLAYER_1();
  // Player 1 may have left while typing the amounts: then there is no
  // problem to answer.
  if (exercise_code != 0) {
    MAKE_PROBLEM();
    record_problem(Q + " " + QUESTION);
    ASK_ANSWER();
  }
  end_problem();
  word_problem_window.clear();
}

void WP_STARTUP() {
  GET_WP_PLAYERS();
  run_exercise(WORDPROB);
}

WP_PROBLEM REPORT() {
  WP_PROBLEM p;
  p.N_TYPE = N_TYPE;
  p.OPN = OPN;
  p.TEMPLATE = TEMPLATE;
  p.MONEY = MONEY;
  const std::string texts[3] = {N1S, N2S, N3S};
  const double values[3] = {N1V, N2V, N3V};
  const Fraction fractions[3] = {fraction1, fraction2, fraction3};
  for (int i = 0; i < 3; ++i) {
    p.w[i] = *WHOLES[i];
    p.F[i] = fractions[i];
    p.DEC[i] = *DECS[i];
    p.S[i] = texts[i];
    p.V[i] = values[i];
  }
  p.STATEMENT = Q;
  p.QUESTION = QUESTION;
  p.W_ANS = W_ANS;
  p.F_ANS = F_ANS;
  p.DEC_ANS = DEC_ANS;
  return p;
}

// Makes one problem without waiting for anything (Final Answer Only, so no
// notes), printed into GW.
WP_PROBLEM MAKE_REPORTED(void (*amounts)()) {
  const bool instruction = step_by_step_mode;
  step_by_step_mode = false;
  word_problem_window.clear();
  amounts();
  MAKE_PROBLEM();
  step_by_step_mode = instruction;
  return REPORT();
}

}  // namespace

// ---- numbers and texts -------------------------------------------------------------------

int GET_WHOLE(int lo, int hi) { return lo + plat::random(hi - lo + 1); }

double GET_DEC(int lo, int hi) {
  int k = 0, scale = 1;
  while (k < plat::random(4)) {
    scale *= 10;
    k += 1;
  }
  const int r = plat::random(1000);
  // The whole part plus the last k digits of r as decimal places, formed so
  // that the double is the nearest one to the decimal.
  const long whole = GET_WHOLE(lo, hi);
  return static_cast<double>(whole * scale + r % scale) / scale;
}

void GET_NUMBERS(int lo, int hi) {
  if (N_TYPE == 1) {
    W1 = GET_WHOLE(lo, hi);
    W2 = GET_WHOLE(lo, hi);
    whole3 = GET_WHOLE(lo, hi);
    if (OPN == 4) {
      if (W2 > 25) W1 = GET_WHOLE(2, 20);
      W1 = W1 * W2;
    }
  } else if (N_TYPE == 2) {
    for (int i = 0; i < 3; ++i) {
      *WHOLES[i] = GET_WHOLE(2, hi);
      long d = plat::random(8) + 2;
      if (OPN == 1) d = d / 2 * 2;
      long n = plat::random(static_cast<int>(d) - 1) + 1;
      const long gcf = greatest_common_factor(n, d);
      *NUMS[i] = n / gcf;
      *DENS[i] = d / gcf;
    }
  } else {
    DEC1 = GET_DEC(2, hi);
    DEC2 = GET_DEC(2, hi);
    DEC3 = GET_DEC(2, hi);
  }
  CONVERT_N_TO_TEXT();
}

void CONVERT_N_TO_TEXT() {
  std::string* texts[3] = {&N1S, &N2S, &N3S};
  double* values[3] = {&N1V, &N2V, &N3V};
  Fraction* fractions[3] = {&fraction1, &fraction2, &fraction3};
  for (int i = 0; i < 3; ++i) {
    std::string& s = *texts[i];
    s.clear();
    if (N_TYPE == 1) {
      s = std::to_string(*WHOLES[i]);
      *values[i] = static_cast<double>(*WHOLES[i]);
    } else if (N_TYPE == 2) {
      const long w = *WHOLES[i], n = *NUMS[i], d = *DENS[i];
      if (w > 0) s = std::to_string(w);
      if (n > 0) s += " " + std::to_string(n) + "/" + std::to_string(d);
      if (w == 0 && n == 0) s = "0";
      *values[i] = d != 0 ? static_cast<double>(w) + static_cast<double>(n) / static_cast<double>(d)
                          : static_cast<double>(w);
      *fractions[i] = Fraction(w, n, d);
    } else {
      s = short_decimal(*DECS[i], 10);
      *values[i] = *DECS[i];
    }
  }
}

namespace {
// The decimal places the amount's text shows.
int PLACES(double v) {
  const std::string s = short_decimal(v, 10);
  const size_t point = s.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1);
}
}  // namespace

bool MORE_THAN_2_PLACES(double v) { return PLACES(v) > 2; }

double CUT_TO_2_PLACES(double v) {
  // 100 x 2.29 is 228.99999999999997 in binary: the nudge keeps the
  // digits the amount shows.
  const double t = 100 * v;
  return std::floor(t + std::fabs(t) * 1e-12) / 100;
}

void MONEY_TEXT(std::string& s) {
  const size_t point = s.find('.');
  if (point != std::string::npos && s.size() - point - 1 == 1) s += "0";
}

}  // namespace wordprob

void WPW_STARTUP() { wordprob::WP_STARTUP(); }
void WPF_STARTUP() { wordprob::WP_STARTUP(); }
void WPD_STARTUP() { wordprob::WP_STARTUP(); }

WP_PROBLEM WP_GENERATE(int n_type) {
  using namespace wordprob;
  N_TYPE = n_type;
  PLAYERS = 1;
  return MAKE_REPORTED(GET_WP_FROM_COMPUTER);
}

WP_PROBLEM WP_FROM_AMOUNTS(int n_type, int opn, const std::string amounts[3]) {
  using namespace wordprob;
  N_TYPE = n_type;
  PLAYERS = 2;
  OPN = opn;
  static const std::string* given = nullptr;
  given = amounts;
  return MAKE_REPORTED([] {
    CLEAR_AMOUNTS();
    for (int i = 0; i < (OPN == 1 ? 3 : 2); ++i) SET_AMOUNT(i, given[i]);
    REPAIR_AMOUNTS();
    CONVERT_N_TO_TEXT();
  });
}

}  // namespace lesson
