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

void PROBLEM_LINE(const std::string& text) { plat::note_problem(exercise_code, text); }

void BEGIN_PROBLEM() {
  if (!step_by_step_mode) return;
  hide_cursor();
  ctt();
}

long READ_CHOICE(int right) {
  dialog_window.type_text("TYPE THE NUMBER OF YOUR CHOICE: ");
  plat::wait_answer(std::to_string(right), plat::AnswerVia::kKeys);
  const std::string reply = GET_RESP(13);
  ctt();
  wait_seconds(0.5f);
  return CHOICE_VALUE(reply);
}

bool NUMBERED_CHOICE(int right, const std::string& action) {
  if (READ_CHOICE(right) == right) {
    SHOW_CORRECT();
    return true;
  }
  dialog_window.print_line("Sorry.");
  if (!action.empty()) {
    dialog_window.print_line("The correct action is");
    dialog_window.print_line(action);
    PRESS_K();
  }
  return false;
}

bool NUMBERED_CHOICE(const char* const* lines, int n, int right, const std::string& action) {
  for (int i = 0; i < n; ++i) dialog_window.print_line(lines[i]);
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
  plat::wait_answer(yes_is_right ? "y" : "n", plat::AnswerVia::kKeys);
  const std::string reply = GET_RESP(13);
  ctt();
  wait_seconds(0.5f);
  return YES_NO_MATCHES(reply, yes_is_right, rule);
}

bool JUDGE_YES_NO(bool yes_is_right, YesNoRule rule) {
  if (ASK_YES_NO(yes_is_right, rule)) {
    SHOW_CORRECT();
    return true;
  }
  dialog_window.print_line("Sorry.");
  wait_seconds(1);
  ctt();
  wait_seconds(0.5f);
  return false;
}

void ASK_NUMBER_AT(const std::string& question, int x, int y, double n) {
  dialog_window.type_text(question);
  setpos(x, y);
  GET_INPUT(n);
}

void ASK_UNSEEN(const std::string& question, int x, int y, double answer) {
  const int px = getx(), py = gety(), color = getcolor();
  setcolor(background_color);
  ASK_NUMBER_AT(question, x, y, answer);
  setcolor(color);
  moveto(px, py);
}

// Quirk: Only Final Answer Only answers are counted
void TWO_TRY_DIALOG(const TwoTryAnswer& a) {
  const AnswerPlace place;
  for (int attempt = 1; attempt <= 2; ++attempt) {
    plat::wait_answer(a.right_text, plat::AnswerVia::kKeys);
    const std::string text = dialog_window.read_answer();
    place.back();
    if (!text.empty()) label(text);
    if (a.is_right(text)) {
      ctt();
      wait_seconds(0.5f);
      SHOW_CORRECT();
      if (a.on_right) a.on_right(text);
      break;
    }
    if (attempt == 1) {
      wait_seconds(0.5f);
      dialog_window.print_line("Sorry.");
      dialog_window.type_text("Try again: ");
      wait_seconds(1);
      place.erase(text);
    } else {
      ctt();
      wait_seconds(0.5f);
      dialog_window.print_line("Sorry.");
      dialog_window.type_text("Answer should be: ");
      dialog_window.print_line(a.shown_text.empty() ? a.right_text : a.shown_text);
      wait_seconds(a.show_s);
      ctt();
      place.erase(text);
      BLINK_N(a.right_text, background_color);
      wait_seconds(0.5f);
    }
  }
  ctt();
  place.back();
}

void COUNTED_ANSWER(const std::string& right_text, const std::function<bool(const std::string&)>& is_right,
                    float settle_s, unsigned blink_delay_ms) {
  const AnswerPlace place;
  plat::wait_answer(right_text, mouse_mode ? plat::AnswerVia::kKeypad : plat::AnswerVia::kKeys);
  const std::string text = mouse_mode ? GET_M_INPUT(keypad_key_count) : GET_KB_INPUT(keypad_key_count);
  if (settle_s > 0) wait_seconds(settle_s);
  if (exercise_code != 0) {
    if (is_right(text)) {
      ++problems_correct;
      correct_box.show_text("CORRECT!", kRed, 1);
      wait_seconds(2);
      correct_box.paint_over(kLightBlue);
    } else {
      place.erase(text);
      plat::delay(blink_delay_ms);
      setcolor(kLightMagenta);
      BLINK_N(right_text, background_color);
    }
    // Quirk: Only Final Answer Only answers are counted
    ++problems_done;
  }
  place.back();
}

namespace {
// The entry with the prompt window up, then the working if the pupil stayed.
void ANSWER_THEN_WORKING(Textwin& win, const std::function<void()>& entry, const std::function<void()>& working) {
  entry();
  win.paint_over(kLightBlue);
  if (exercise_code != 0 && working) working();
}
}  // namespace

void FINAL_ANSWER(Textwin& win, std::initializer_list<const char*> lines, const std::function<void()>& entry,
                  const std::function<void()>& working) {
  win.Display();
  for (const char* line : lines) win.print_line(line);
  ANSWER_THEN_WORKING(win, entry, working);
}

void FINAL_ANSWER(AnswerPrompt prompt, const std::function<void()>& entry, const std::function<void()>& working) {
  Textwin& win = prompt == AnswerPrompt::CW1_ANSWER ? small_prompt_window : large_prompt_window;
  win.Display();
  if (prompt == AnswerPrompt::CW1_ANSWER)
    CW1_ANS_PROMPT();
  else
    CW2_FANS_PROMPT();
  ANSWER_THEN_WORKING(win, entry, working);
}

// Quirk: Player names
std::string READ_NAME(Textwin& win, const char* fallback) {
  win.type_text("Type in your first name: ");
  plat::wait_answer("", plat::AnswerVia::kKeys);
  std::string name = FIRST(win.read_answer());
  if (name.empty()) name = fallback;
  win.clear();
  wait_seconds(0.5f);
  return name;
}

void INIT_PLAYER_BUTTONS(int left1, int left2, int y) {
  choice_buttons[0].init(SCREEN, left1, y, 120, 30, "1-Player", 14, 14, 0);
  choice_buttons[1].init(SCREEN, left2, y, 120, 30, "2-Player", 14, 14, 0);
}

int PLAYERS_DIALOG(const char* const* intro, int n, const char* computer, int y, std::string& name1,
                   std::string& name2) {
  name1.clear();
  name2.clear();
  INIT_PLAYER_BUTTONS(175, 345, y);
  comment_window.Display();
  for (int i = 0; i < n; ++i) comment_window.print_line(intro[i]);
  comment_window.type_text(std::string("If you want the computer to ") + computer);
  if (mouse_mode) {
    comment_window.print_line("choose 1-Player below.");
    comment_window.print_line("If you have an opponent, click 2-Player.");
  } else {
    comment_window.print_line("press '1'.");
    comment_window.print_line("Press '2' for a 2-player game.");
  }
  // The buttons come after the text; the window is cleared before they go.
  choice_buttons[0].Display(5, 8, 1, 15, 8);
  choice_buttons[1].Display(5, 8, 1, 15, 8);
  if (mouse_mode) plat::wait_continue(choice_buttons[0].center_x(), choice_buttons[0].center_y());
  const int players = POLL_BUTTON_X_STATUS(2, "12") + 1;
  comment_window.clear();
  choice_buttons[0].paint_over(kLightBlue);
  choice_buttons[1].paint_over(kLightBlue);

  name1 = "Player 1";
  if (players == 2) {
    comment_window.print_line("PLAYER 1,");
    name1 = READ_NAME(comment_window, "Player 1");
    comment_window.print_line("PLAYER 2,");
  }
  name2 = READ_NAME(comment_window, "Player 2");
  return players;
}

}  // namespace kit
