// Exercise flow and scoring: the outer loop of every exercise, the continue
// and next-problem prompts, the score screen and two number helpers.
#include "services/flow.h"

#include <cmath>
#include <string>

#include "platform/console.h"
#include "services/answer.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;

namespace kit {

namespace {

// Keys standing for BUTTON_X[0] (space) and BUTTON_X[1] (Esc).
const char GO_ON_KEYS[] = {' ', 27, 0};

}  // namespace

// Quirk: Waits are keys or clicks
int OFFER_BUTTON(const char* mouse_label, const char* key_label, int key_left, int key_width, bool next_problem) {
  if (MOUSE)
    BUTTON_X[0].init(SCREEN, 246, 250, 149, 29, mouse_label, 14, 14, 0);
  else
    BUTTON_X[0].init(SCREEN, key_left, 250, key_width, 29, key_label, 14, 14, 0);
  BUTTON_X[1] = BUTTON_NUM[12];
  BUTTON_X[0].Display(5, 8, 1, 15, 8);
  if (next_problem)
    plat::wait_next();
  else if (MOUSE)
    plat::wait_continue(BUTTON_X[0].CenterX(), BUTTON_X[0].CenterY());
  else
    plat::wait_continue();
  const int choice = POLL_BUTTON_X_STATUS(2, GO_ON_KEYS);
  BUTTON_X[0].Remove(LIGHTBLUE);
  return choice;
}

int MOUSE_BUTTON_CHOICE(Button* buttons, int n) {
  int held = -1;
  for (;;) {
    while (!QueryMouseEventWaiting()) {
      // the query itself waits for the next event when the queue is empty
    }
    HideMouseCursor();
    GetMouseEvent(&MouseEvent);
    const int x = MouseEvent.X, y = MouseEvent.Y;
    int chosen = -1;
    if (MouseEvent.Event & 2) {
      if (held >= 0) buttons[held].Release();
      held = -1;
      for (int i = 0; i < n && held < 0; ++i)
        if (buttons[i].INRECT(x, y)) held = i;
      if (held >= 0) buttons[held].Press();
    } else if ((MouseEvent.Event & 4) && held >= 0) {
      if (buttons[held].INRECT(x, y)) chosen = held;
      buttons[held].Release();
      held = -1;
    }
    ShowMouseCursor();
    if (chosen >= 0) return chosen;
  }
}

int POLL_BUTTON_X_STATUS(int numbt, const char* Chars) {
  if (numbt > 5) numbt = 5;  // BUTTON_X holds five buttons
  CHOSEN = false;
  int choice = 0;
  while (!CHOSEN) {
    if (MOUSE) {
      choice = MOUSE_BUTTON_CHOICE(BUTTON_X, numbt);
      CHOSEN = true;
      continue;
    }
    const int key = plat::getch();
    if (key == 0) {  // an extended key stands for no button
      plat::getch();
      ERROR_BEEP();
      continue;
    }
    for (int i = 0; i < numbt && Chars[i] != 0 && !CHOSEN; ++i)
      if (key == static_cast<unsigned char>(Chars[i])) {
        BUTTON_X[i].Click();
        choice = i;
        CHOSEN = true;
      }
    if (!CHOSEN) ERROR_BEEP();
  }
  return choice;
}

// Quirk: Waits are keys or clicks
void OK() {
  if (OFFER_BUTTON("Continue", "Press Spacebar to Continue", 170, 300, false) == 1) EX = 0;
}

void GET_NEXT_PROB() {
  if (INSTRUCTION)
    GET_NXPROB_INSTR();
  else
    GET_NXPROB_MK();
}

// Quirk: The new-problem question
void GET_NXPROB_INSTR() {
  static const char* const QUESTION[] = {"DO YOU WANT A NEW PROBLEM?", "IF YOU DO, TYPE \"Y\" ",
                                         "IF NOT,     TYPE \"N\" "};
  ASK_FOR_ANOTHER(QUESTION);
}

void ASK_FOR_ANOTHER(const char* const* lines) {
  plat::delay(300);
  for (int i = 0; i < 3; ++i) TW.PRT(lines[i]);
  TW.TYP("Type your choice here: ");
  plat::wait_next();
  const std::string answer = FIRST(TW.READ());
  // Quirk: The new-problem question
  if (answer != "y" && answer != "Y") EX = 0;
  ctt();
}

void GET_NXPROB_MK() {
  if (OFFER_BUTTON("Next Problem", "Press Spacebar for New Problem", 150, 340, true) == 1) {
    EX = 0;
    SHOW_SCORES();
  }
}

int SCORE_PERCENT(int correct, int probs) {
  // Single precision as on the score screen; the product is formed in float
  // so that large counts cannot overflow.
  const float pct = static_cast<float>(correct) * 100.0f / static_cast<float>(probs);
  int ipct = static_cast<int>(pct);
  if (static_cast<int>((pct - static_cast<float>(ipct)) * 10.0f) > 4) ++ipct;
  return ipct;
}

void SHOW_SCORES() {
  PAINT_BG(WORK_AREA, BG_COLOR, 5);
  // Quirk: Scores only after a counted answer
  if (NO_PROBS == 0) return;
  const int ipct = SCORE_PERCENT(NO_CORRECT, NO_PROBS);
  SHOW_TEXT_WINDOW(170, 75, 470, 190, 15);

  HideMouseCursor();
  const int color = getcolor();
  SAVE_FONT_SETTINGS();
  textsettingstype ts;
  gettextsettings(&ts);
  settextstyle(ts.font, HORIZ_DIR, USER_CHAR_SIZE);
  settextjustify(CENTER_TEXT, BOTTOM_TEXT);
  setusercharsize(3, 5, 3, 6);
  setcolor(BLACK);
  const std::string sentence =
      "You got " + std::to_string(NO_CORRECT) + " out of " + std::to_string(NO_PROBS) + " correct.";
  outtextxy(325, 120, sentence.c_str());
  setusercharsize(1, 1, 3, 4);
  setcolor(RED);
  outtextxy(320, 160, std::to_string(ipct).c_str());
  outtextxy(360, 160, "%");
  RESTORE_FONT_SETTINGS();
  setcolor(color);
  ShowMouseCursor();

  NO_PROBS = 0;
  NO_CORRECT = 0;
  OK();
}

void SHOW_CORRECT() {
  HideMouseCursor();
  const int color = getcolor();
  textsettingstype ts;
  gettextsettings(&ts);
  if (INSTRUCTION) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    setusercharsize(16, 10, 12, 10);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setcolor(RED);
    outtextxy(320, 305, "CORRECT!");
  }
  settextstyle(ts.font, ts.direction, ts.charsize);
  settextjustify(ts.horiz, ts.vert);
  setusercharsize(FONTmx, FONTdx, FONTmy, FONTdy);
  setcolor(color);
  ShowMouseCursor();
  wait(1.8f);
  ctt();
}

int GET_SIZE(double n) {
  if (!std::isfinite(n)) return 0;
  int size = 0;
  while (n >= 1) {
    n /= 10;
    ++size;
  }
  return size;
}

// Quirk: Exact numeric answers
double ROUND_DEC(double dec, int places) {
  dec += 0.000000001;
  double sz = 1;
  for (int i = 0; i < places; ++i) sz *= 10;
  const double t = sz * dec;
  double r = std::floor(t);
  if ((t - r) * 10 >= 5) r += 1;
  return r / sz;
}

void CW1_ANS_PROMPT() {
  CW1.PRT(" Type in answer");
  CW1.PRT(" and click ENTER");
}

void CW2_FANS_PROMPT() {
  CW2.PRT("");
  CW2.PRT("Type answer in reduced form");
  CW2.PRT("      and click ENTER");
}

void RUN_EXERCISE(void (*problem)()) {
  const int code = EX, menu_code = (EX / 1000) * 1000;
  const bool instruction = INSTRUCTION;
  while (EX == code) {
    setviewport(0, 0, 639, 279, 1);
    DEMO_SPI(320, 140, 750);
    PAINT_BG(WORK_AREA, BG_COLOR, 5);
    setviewport(0, 0, 639, 349, 1);
    problem();
    if (EX == 0) EX = menu_code;
  }
  INSTRUCTION = instruction;
}

void END_PROBLEM() {
  if (EX != 0)
    GET_NEXT_PROB();
  else
    SHOW_SCORES();
  if (INSTRUCTION) ShowMouseCursor();
}

}  // namespace kit
