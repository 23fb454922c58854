// The exercise kit: problem lines, numbered choices, yes/no replies, number
// questions, the two judges, the Final Answer Only tail and the players
// dialog.
#include "services/dialog.h"

#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;

namespace kit {

namespace {

// The pen where the answer belongs, and the caller's colour.
struct AnswerPlace {
  int x = getx(), y = gety(), color = getcolor();
  void back() const {
    moveto(x, y);
    setcolor(color);
  }
  void erase(const std::string& text) const {
    back();
    if (!text.empty()) erlabel(text);
  }
};

}  // namespace

void PROBLEM_LINE(const std::string& text) { plat::note_problem(EX, text); }

void BEGIN_PROBLEM() {
  if (!INSTRUCTION) return;
  HideMouseCursor();
  ctt();
}

long READ_CHOICE(int right) {
  TW.TYP("TYPE THE NUMBER OF YOUR CHOICE: ");
  plat::wait_answer(std::to_string(right), plat::AnswerVia::Keys);
  const std::string reply = GET_RESP(13);
  ctt();
  wait(0.5f);
  return CHOICE_VALUE(reply);
}

bool NUMBERED_CHOICE(int right, const std::string& action) {
  if (READ_CHOICE(right) == right) {
    SHOW_CORRECT();
    return true;
  }
  TW.PRT("Sorry.");
  if (!action.empty()) {
    TW.PRT("The correct action is");
    TW.PRT(action);
    PRESS_K();
  }
  return false;
}

bool NUMBERED_CHOICE(const char* const* lines, int n, int right, const std::string& action) {
  for (int i = 0; i < n; ++i) TW.PRT(lines[i]);
  return NUMBERED_CHOICE(right, action);
}

// Quirk: Two ways of reading yes or no
bool YES_NO_MATCHES(const std::string& reply, bool yes, YesNoRule rule) {
  const char letter = yes ? 'y' : 'n';
  const std::string word = FIRST(reply);
  if (rule == YesNoRule::WORD) return IS_WORD(word, letter);
  return !word.empty() && (word[0] == letter || word[0] == letter - 'a' + 'A');
}

bool ASK_YES_NO(bool yes_is_right, YesNoRule rule) {
  plat::wait_answer(yes_is_right ? "y" : "n", plat::AnswerVia::Keys);
  const std::string reply = GET_RESP(13);
  ctt();
  wait(0.5f);
  return YES_NO_MATCHES(reply, yes_is_right, rule);
}

bool JUDGE_YES_NO(bool yes_is_right, YesNoRule rule) {
  if (ASK_YES_NO(yes_is_right, rule)) {
    SHOW_CORRECT();
    return true;
  }
  TW.PRT("Sorry.");
  wait(1);
  ctt();
  wait(0.5f);
  return false;
}

void ASK_NUMBER_AT(const std::string& question, int x, int y, double n) {
  TW.TYP(question);
  setpos(x, y);
  GET_INPUT(n);
}

void ASK_UNSEEN(const std::string& question, int x, int y, double answer) {
  const int px = getx(), py = gety(), color = getcolor();
  setcolor(BG_COLOR);
  ASK_NUMBER_AT(question, x, y, answer);
  setcolor(color);
  moveto(px, py);
}

// Quirk: Only Final Answer Only answers are counted
void TWO_TRY_DIALOG(const TwoTryAnswer& a) {
  const AnswerPlace place;
  for (int attempt = 1; attempt <= 2; ++attempt) {
    plat::wait_answer(a.right_text, plat::AnswerVia::Keys);
    const std::string text = TW.READ();
    place.back();
    if (!text.empty()) label(text);
    if (a.is_right(text)) {
      ctt();
      wait(0.5f);
      SHOW_CORRECT();
      if (a.on_right) a.on_right(text);
      break;
    }
    if (attempt == 1) {
      wait(0.5f);
      TW.PRT("Sorry.");
      TW.TYP("Try again: ");
      wait(1);
      place.erase(text);
    } else {
      ctt();
      wait(0.5f);
      TW.PRT("Sorry.");
      TW.TYP("Answer should be: ");
      TW.PRT(a.shown_text.empty() ? a.right_text : a.shown_text);
      wait(a.show_s);
      ctt();
      place.erase(text);
      BLINK_N(a.right_text, BG_COLOR);
      wait(0.5f);
    }
  }
  ctt();
  place.back();
}

void COUNTED_ANSWER(const std::string& right_text, const std::function<bool(const std::string&)>& is_right,
                    float settle_s, unsigned blink_delay_ms) {
  const AnswerPlace place;
  plat::wait_answer(right_text, MOUSE ? plat::AnswerVia::Keypad : plat::AnswerVia::Keys);
  const std::string text = MOUSE ? GET_M_INPUT(NUM_BUTTONS) : GET_KB_INPUT(NUM_BUTTONS);
  if (settle_s > 0) wait(settle_s);
  if (EX != 0) {
    if (is_right(text)) {
      ++NO_CORRECT;
      OUTPUT_CORRECT.Text("CORRECT!", RED, 1);
      wait(2);
      OUTPUT_CORRECT.Remove(LIGHTBLUE);
    } else {
      place.erase(text);
      plat::delay(blink_delay_ms);
      setcolor(LIGHTMAGENTA);
      BLINK_N(right_text, BG_COLOR);
    }
    // Quirk: Only Final Answer Only answers are counted
    ++NO_PROBS;
  }
  place.back();
}

namespace {
// The entry with the prompt window up, then the working if the pupil stayed.
void ANSWER_THEN_WORKING(Textwin& win, const std::function<void()>& entry, const std::function<void()>& working) {
  entry();
  win.Remove(LIGHTBLUE);
  if (EX != 0 && working) working();
}
}  // namespace

void FINAL_ANSWER(Textwin& win, std::initializer_list<const char*> lines, const std::function<void()>& entry,
                  const std::function<void()>& working) {
  win.Display();
  for (const char* line : lines) win.PRT(line);
  ANSWER_THEN_WORKING(win, entry, working);
}

void FINAL_ANSWER(AnswerPrompt prompt, const std::function<void()>& entry, const std::function<void()>& working) {
  Textwin& win = prompt == AnswerPrompt::CW1_ANSWER ? CW1 : CW2;
  win.Display();
  if (prompt == AnswerPrompt::CW1_ANSWER)
    CW1_ANS_PROMPT();
  else
    CW2_FANS_PROMPT();
  ANSWER_THEN_WORKING(win, entry, working);
}

// Quirk: Player names
std::string READ_NAME(Textwin& win, const char* fallback) {
  win.TYP("Type in your first name: ");
  plat::wait_answer("", plat::AnswerVia::Keys);
  std::string name = FIRST(win.READ());
  if (name.empty()) name = fallback;
  win.clear();
  wait(0.5f);
  return name;
}

void INIT_PLAYER_BUTTONS(int left1, int left2, int y) {
  BUTTON_X[0].init(SCREEN, left1, y, 120, 30, "1-Player", 14, 14, 0);
  BUTTON_X[1].init(SCREEN, left2, y, 120, 30, "2-Player", 14, 14, 0);
}

int PLAYERS_DIALOG(const char* const* intro, int n, const char* computer, int y, std::string& name1,
                   std::string& name2) {
  name1.clear();
  name2.clear();
  INIT_PLAYER_BUTTONS(175, 345, y);
  CMTW.Display();
  for (int i = 0; i < n; ++i) CMTW.PRT(intro[i]);
  CMTW.TYP(std::string("If you want the computer to ") + computer);
  if (MOUSE) {
    CMTW.PRT("choose 1-Player below.");
    CMTW.PRT("If you have an opponent, click 2-Player.");
  } else {
    CMTW.PRT("press '1'.");
    CMTW.PRT("Press '2' for a 2-player game.");
  }
  // The buttons come after the text; the window is cleared before they go.
  BUTTON_X[0].Display(5, 8, 1, 15, 8);
  BUTTON_X[1].Display(5, 8, 1, 15, 8);
  if (MOUSE) plat::wait_continue(BUTTON_X[0].CenterX(), BUTTON_X[0].CenterY());
  const int players = POLL_BUTTON_X_STATUS(2, "12") + 1;
  CMTW.clear();
  BUTTON_X[0].Remove(LIGHTBLUE);
  BUTTON_X[1].Remove(LIGHTBLUE);

  name1 = "Player 1";
  if (players == 2) {
    CMTW.PRT("PLAYER 1,");
    name1 = READ_NAME(CMTW, "Player 1");
    CMTW.PRT("PLAYER 2,");
  }
  name2 = READ_NAME(CMTW, "Player 2");
  return players;
}

}  // namespace kit
