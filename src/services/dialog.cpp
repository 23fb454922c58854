// The exercise kit: problem lines, numbered choices, yes/no replies, number
// questions, the two judges, the Final Answer Only tail and the players
// dialog.
#include "services/dialog.h"

#include <utility>
#include <vector>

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
  // The initializers read the pen as the object is made, so an AnswerPlace must be constructed
  // before anything moves the pen or changes the colour.
  int x = getx(), y = gety(), color = getcolor();
  void back() const {
    moveto(x, y);
    setcolor(color);
  }
  // Goes back to the place first, because the text is erased from where it was drawn. An empty
  // text still moves the pen and resets the colour.
  void erase(const std::string& text) const {
    back();
    if (!text.empty()) erase_label(text);
  }
};

// The problem last recorded and when: the counted answer that follows
// belongs to it.  Each problem replaces the one before.
std::string recorded_problem;
double recorded_at_seconds = 0;
// Who hears the counted answers: added at start-up, kept for the run.
std::vector<std::function<void(const CountedAnswer&)>> counted_answer_listeners;

void tell_counted_answer(const std::string& answer, const std::string& right_answer, bool right) {
  if (counted_answer_listeners.empty()) return;
  const CountedAnswer counted{exercise_code, recorded_problem, answer, right_answer, right,
                              plat::monotonic_seconds() - recorded_at_seconds};
  // A listener must not add another listener from inside this call: push_back may reallocate the
  // vector while the loop is walking it.
  for (const auto& listener : counted_answer_listeners) listener(counted);
}

}  // namespace

// Call this once exercise_code is set and before the answer is read, since it restarts the clock
// that tell_counted_answer measures from.
void record_problem(const std::string& text) {
  recorded_problem = text;
  recorded_at_seconds = plat::monotonic_seconds();
  plat::note_problem(exercise_code, text);
}

void add_counted_answer_listener(std::function<void(const CountedAnswer&)> listener) {
  counted_answer_listeners.push_back(std::move(listener));
}

void begin_problem() {
  if (!step_by_step_mode) return;
  hide_cursor();
  clear_dialog();
}

// The reply goes through choice_value, so "2 or 3" counts as 2, while an empty reply or "abc"
// gives 0. A choice numbered 0 could therefore not be told from no answer, so number the choices
// from 1.
long read_choice_number(int right, Textwin& win, float pause_s, const char* prompt) {
  win.type_text(prompt);
  plat::wait_answer(std::to_string(right), plat::AnswerVia::kKeys);
  const std::string reply = win.read_answer();
  win.clear();
  if (pause_s > 0) wait_seconds(pause_s);
  return choice_value(reply);
}

// The pupil gets a single try. With an action the "Sorry." branch waits before returning; without
// one it returns at once. Either way the text is left in the window for the caller to clear.
bool ask_numbered_choice(int right, const std::string& action, Textwin& win) {
  if (read_choice_number(right, win) == right) {
    show_correct();
    return true;
  }
  win.print_line("Sorry.");
  if (!action.empty()) {
    win.print_line("The correct action is");
    win.print_line(action);
    wait_to_go_on();
  }
  return false;
}

bool ask_numbered_choice(const char* const* lines, int n, int right, const std::string& action, Textwin& win) {
  for (int i = 0; i < n; ++i) win.print_line(lines[i]);
  return ask_numbered_choice(right, action, win);
}

// Quirk: Two ways of reading yes or no
bool yes_no_matches(const std::string& reply, bool yes, YesNoRule rule) {
  // A false result does not mean the opposite answer was given: an empty reply or "maybe" matches
  // neither yes nor no, so it is wrong whichever is right.
  const char letter = yes ? 'y' : 'n';
  const std::string word = first_word(reply);
  if (rule == YesNoRule::kWholeWord) return is_single_letter(word, letter);
  // The letter is lower case here, and the arithmetic gives its capital: 'y' is 121, and 121 - 97
  // + 65 = 89, which is 'Y'.
  return !word.empty() && (word[0] == letter || word[0] == letter - 'a' + 'A');
}

bool ask_yes_no(bool yes_is_right, YesNoRule rule) {
  plat::wait_answer(yes_is_right ? "y" : "n", plat::AnswerVia::kKeys);
  // The 13 matters outside Step by Step, where it makes edit_answer refuse '.', '/' and the space.
  // Those two entry modes refuse 'y' and 'n' as well, so the question needs step_by_step_mode.
  const std::string reply = read_answer_text(13);
  clear_dialog();
  wait_seconds(0.5f);
  return yes_no_matches(reply, yes_is_right, rule);
}

// The right branch clears nothing itself because show_correct ends by clearing the dialog; the
// "Sorry." branch has to do it here.
bool judge_yes_no(bool yes_is_right, YesNoRule rule) {
  if (ask_yes_no(yes_is_right, rule)) {
    show_correct();
    return true;
  }
  dialog_window.print_line("Sorry.");
  wait_seconds(1);
  clear_dialog();
  wait_seconds(0.5f);
  return false;
}

// The pen is placed after the question is typed, since judge_number takes the current position as
// the place for the answer.
void ask_number_at(const std::string& question, int x, int y, double n) {
  dialog_window.type_text(question);
  move_pen_to(x, y);
  judge_number(n);
}

void ask_unseen(const std::string& question, int x, int y, double answer) {
  const int px = getx(), py = gety(), color = getcolor();
  // Must come before ask_number_at: judge_number picks up whatever colour is current and goes back
  // to it after judging.
  setcolor(background_color);
  ask_number_at(question, x, y, answer);
  setcolor(color);
  moveto(px, py);
}

bool two_tries(const TwoTries& question) {
  for (int attempt = 1; attempt <= 2; ++attempt) {
    // Announced again for the second try, as each read is a wait of its own. try_once must be set,
    // because calling an empty std::function throws; the two hooks are tested first.
    plat::wait_answer(question.right_text, question.via);
    if (question.try_once()) return true;
    const std::function<void()>& after_miss = attempt == 1 ? question.between_tries : question.after_misses;
    if (after_miss) after_miss();
  }
  return false;
}

// Quirk: Only Final Answer Only answers are counted
void two_try_dialog(const TwoTryAnswer& a) {
  // Made before the dialog is touched. The hooks below capture it and the reply by reference,
  // which holds because two_tries runs them before this function returns.
  const AnswerPlace place;
  std::string text;
  TwoTries question;
  question.right_text = a.right_text;
  question.try_once = [&] {
    text = dialog_window.read_answer();
    place.back();
    // The reply was typed in the dialog, so it is copied into the picture here, before judging; a
    // wrong one stays visible until a hook erases it.
    if (!text.empty()) label(text);
    if (!a.is_right(text)) return false;
    clear_dialog();
    wait_seconds(0.5f);
    show_correct();
    if (a.on_right) a.on_right(text);
    return true;
  };
  question.between_tries = [&] {
    wait_seconds(0.5f);
    dialog_window.print_line("Sorry.");
    dialog_window.type_text("Try again: ");
    wait_seconds(1);
    // The variable still holds the first reply here. Erasing has to happen before the next try
    // overwrites it, or the old text could no longer be matched.
    place.erase(text);
  };
  question.after_misses = [&] {
    clear_dialog();
    wait_seconds(0.5f);
    dialog_window.print_line("Sorry.");
    dialog_window.type_text("Answer should be: ");
    // The two texts can differ in length: for 1/3 judge_number_in_dialog gives 0.333333333333
    // here, while 0.3333333333 blinks in the picture.
    dialog_window.print_line(a.shown_text.empty() ? a.right_text : a.shown_text);
    wait_seconds(a.show_seconds);
    clear_dialog();
    place.erase(text);
    blink_label(a.right_text, background_color);
    wait_seconds(0.5f);
  };
  two_tries(question);
  clear_dialog();
  place.back();
}

void judge_counted_answer(const std::string& right_text, const std::function<bool(const std::string&)>& is_right,
                    float settle_s, unsigned blink_delay_ms) {
  const AnswerPlace place;
  plat::wait_answer(right_text, mouse_mode ? plat::AnswerVia::kKeypad : plat::AnswerVia::kKeys);
  const std::string text = mouse_mode ? read_keypad_answer(keypad_key_count) : read_keyboard_answer(keypad_key_count);
  if (settle_s > 0) wait_seconds(settle_s);
  // Enter leaves exercise_code alone, but Quit or Esc sets it to 0 during the entry; the text is
  // then neither judged nor counted.
  if (exercise_code != 0) {
    const bool right = is_right(text);
    if (right) {
      ++problems_correct;
      correct_box.show_text("CORRECT!", kRed, 1);
      wait_seconds(2);
      correct_box.paint_over(kLightBlue);
    } else {
      // This also resets the colour, so the blink colour has to be set after it; place.back() at
      // the end undoes that change.
      place.erase(text);
      plat::animation_delay(blink_delay_ms);
      setcolor(kLightMagenta);
      blink_label(right_text, background_color);
    }
    // Quirk: Only Final Answer Only answers are counted
    ++problems_done;
    // Told after both counters have moved, so a listener that reads them finds this answer
    // included.
    tell_counted_answer(text, right_text, right);
  }
  place.back();
}

namespace {
// The entry with the prompt window up, then the working if the pupil stayed.
void answer_then_working(Textwin& win, const std::function<void()>& entry, const std::function<void()>& working) {
  entry();
  win.paint_over(kLightBlue);
  // Tested after the entry has run, since the entry is what may set exercise_code to 0. The prompt
  // window is removed in either case.
  if (exercise_code != 0 && working) working();
}
}  // namespace

void ask_final_answer(Textwin& win, std::initializer_list<const char*> lines, const std::function<void()>& entry,
                  const std::function<void()>& working) {
  win.display();
  for (const char* line : lines) win.print_line(line);
  answer_then_working(win, entry, working);
}

void ask_final_answer(AnswerPrompt prompt, const std::function<void()>& entry, const std::function<void()>& working) {
  // The choice must agree with the writer called below: write_answer_prompt prints into
  // small_prompt_window and write_reduced_answer_prompt into large_prompt_window, whatever is
  // displayed here.
  Textwin& win = prompt == AnswerPrompt::kTypeInAnswer ? small_prompt_window : large_prompt_window;
  win.display();
  if (prompt == AnswerPrompt::kTypeInAnswer)
    write_answer_prompt();
  else
    write_reduced_answer_prompt();
  answer_then_working(win, entry, working);
}

// Quirk: Player names
std::string read_name(Textwin& win, const char* fallback) {
  win.type_text("Type in your first name: ");
  plat::wait_answer("", plat::AnswerVia::kKeys);
  // first_word skips leading spaces and stops at the next one, so two typed words keep the first,
  // and a reply of spaces alone counts as empty and takes the fallback.
  std::string name = first_word(win.read_answer());
  if (name.empty()) name = fallback;
  win.clear();
  wait_seconds(0.5f);
  return name;
}

// Sets the buttons up without drawing them; the caller displays them when its text is done.
void init_player_buttons(int left1, int left2, int y) {
  choice_buttons[0].init(SCREEN, left1, y, 120, 30, "1-Player", 14, 14, 0);
  choice_buttons[1].init(SCREEN, left2, y, 120, 30, "2-Player", 14, 14, 0);
}

int players_dialog(const char* const* intro, int n, const char* computer, int y, std::string& name1,
                   std::string& name2) {
  name1.clear();
  name2.clear();
  init_player_buttons(175, 345, y);
  comment_window.display();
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
  choice_buttons[0].display(5, 8, 1, 15, 8);
  choice_buttons[1].display(5, 8, 1, 15, 8);
  if (mouse_mode) plat::wait_continue(choice_buttons[0].center_x(), choice_buttons[0].center_y());
  // The wait returns the button's index, so key '1' gives 0 and becomes 1 player, and key '2'
  // gives 1 and becomes 2.
  const int players = wait_for_button_choice(2, "12") + 1;
  comment_window.clear();
  choice_buttons[0].paint_over(kLightBlue);
  choice_buttons[1].paint_over(kLightBlue);

  name1 = "Player 1";
  if (players == 2) {
    comment_window.print_line("PLAYER 1,");
    name1 = read_name(comment_window, "Player 1");
    comment_window.print_line("PLAYER 2,");
  }
  // With one player this is the sole name read: it goes into name2, and name1 stays "Player 1".
  name2 = read_name(comment_window, "Player 2");
  return players;
}

}  // namespace kit
