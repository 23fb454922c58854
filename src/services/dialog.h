// The exercise kit: the shapes every exercise's dialog is made of, each
// announcing its own wait so that scripted runs can answer it.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/console.h"
#include "state/globals.h"

namespace kit {

// ---- the problem --------------------------------------------------------------------------

// An exercise has made its problem: `text` in plain notation as the pupil sees
// it ("407 - 38", "2 1/3 - 1 1/2", "40% of 2.5", "3X + 5 = 26").  Headless runs
// write it to the trace as `problem CODE "TEXT"`, CODE being EX.
void record_problem(const std::string& text);

// A counted answer (Final Answer Only): the exercise, its problem as
// record_problem had it, what the pupil typed, the right answer, whether it
// was judged right, and the seconds from the problem being recorded to the
// answer.
struct CountedAnswer {
  int exercise_code = 0;
  std::string problem;
  std::string answer;
  std::string right_answer;
  bool right = false;
  double seconds = 0;
};
// Adds a listener that hears every counted answer after it is judged, in the
// order the listeners were added (the progress record, the learning
// platform).  For the whole run.
void add_counted_answer_listener(std::function<void(const CountedAnswer&)> listener);
// The start of a problem: in Step by Step the cursor is hidden and the dialog
// strip cleared.
void begin_problem();
// (end_problem, the new-problem question or the scores, is in flow.h.)

// ---- numbered choices ---------------------------------------------------------------------

// The prompt of a numbered choice.
inline constexpr const char* kChoicePrompt = "TYPE THE NUMBER OF YOUR CHOICE: ";

// The choices are already in `win` (or given as `lines`): asks
// "TYPE THE NUMBER OF YOUR CHOICE: ", reads the reply once as the whole
// number it begins with, clears the window and judges it: "CORRECT!" when
// right; otherwise "Sorry." and, when `action` is not empty, "The correct
// action is", the action and a key press.  True when right.
bool ask_numbered_choice(int right, const std::string& action = "", ui::Textwin& win = state::dialog_window);
bool ask_numbered_choice(const char* const* lines, int n, int right, const std::string& action = "",
                         ui::Textwin& win = state::dialog_window);
// The same question without the judging, for dialogs with more than one
// right choice or their own replies: types `prompt` in `win`, announces
// `right`, reads the reply there once, clears the window, pauses `pause_s`
// seconds (none when 0) and returns the whole number the reply begins with.
long read_choice_number(int right, ui::Textwin& win = state::dialog_window, float pause_s = 0.5f,
                        const char* prompt = kChoicePrompt);

// ---- yes or no ----------------------------------------------------------------------------

// Two ways of reading a yes/no reply are in use, and both are kept:
// WORD: the reply's first word must be the single letter ("y", not "yes");
// kFirstLetter: only the first letter of the first word counts ("yes" is y).
// Quirk: Two ways of reading yes or no
enum class YesNoRule { kWholeWord, kFirstLetter };
// Whether `reply` gives the answer yes (`yes`) or no under `rule`.
bool yes_no_matches(const std::string& reply, bool yes, YesNoRule rule);
// The question is already in the dialog: reads the reply (announcing the
// right one), clears the dialog, pauses; true when the reply is the right
// one under `rule`.
bool ask_yes_no(bool yes_is_right, YesNoRule rule);
// ask_yes_no with the plain tail: "CORRECT!", or "Sorry." for a moment.
bool judge_yes_no(bool yes_is_right, YesNoRule rule);

// ---- numbers ------------------------------------------------------------------------------

// Types `question` in the dialog, puts the pen at (x, y) and reads the
// answer there with judge_number.
void ask_number_at(const std::string& question, int x, int y, double n);

// ask_number_at with the answer typed in the picture's background colour,
// so that only the program's own drawing shows it.  The pen and the colour
// are kept.
void ask_unseen(const std::string& question, int x, int y, double answer);

// The loop every two-try question of the Step by Step dialog is made of.
// Before each try the right reply `right_text` is announced (for scripted
// runs, as typed `via`); `try_once` reads one reply, shows it and judges it
// (true when right, which ends the question); after a first miss
// `between_tries` runs (the "Sorry.", a hint or a drawing, "Try again: "),
// after a second one `after_misses` (the right answer shown).  Either hook
// may be empty.  True when one of the tries was right.
struct TwoTries {
  std::string right_text;
  plat::AnswerVia via = plat::AnswerVia::kKeys;
  std::function<bool()> try_once;
  std::function<void()> between_tries;
  std::function<void()> after_misses;
};
bool two_tries(const TwoTries& question);

// The two-try judge of the Step by Step dialog, for any kind of answer.  The
// reply is typed into the dialog and written where the pen stands; right ->
// "CORRECT!" (then `on_right` with the reply); the first miss -> "Sorry.",
// "Try again: "; the second -> "Sorry.", "Answer should be: " and the right
// text for `show_seconds` seconds, then the right answer blinks in the picture.
struct TwoTryAnswer {
  std::string right_text;                                  // as the pupil would type it
  std::string shown_text;                                  // after "Answer should be: " (right_text if empty)
  std::function<bool(const std::string&)> is_right;
  float show_seconds = 2.5f;
  std::function<void(const std::string&)> on_right;        // optional
};
void two_try_dialog(const TwoTryAnswer& a);
// The Final Answer Only judge: one answer from the keypad or the keyboard,
// counted unless the pupil left; "CORRECT!" or the typed text erased and the
// right one blinking.  `settle_s` is the pause between the entry and the
// verdict, `blink_delay_ms` the one before the blink.
void judge_counted_answer(const std::string& right_text, const std::function<bool(const std::string&)>& is_right,
                    float settle_s, unsigned blink_delay_ms);

// ---- the Final Answer Only tail ---------------------------------------------------------

enum class AnswerPrompt { kTypeInAnswer, kTypeReducedAnswer };
// Shows the prompt window (CW1 "Type in answer" or CW2 "Type answer in
// reduced form"), runs `entry`, removes the window and, if the pupil stayed,
// draws `working`.
void ask_final_answer(AnswerPrompt prompt, const std::function<void()>& entry, const std::function<void()>& working);
// The same with a prompt window and lines of the exercise's own.
void ask_final_answer(ui::Textwin& win, std::initializer_list<const char*> lines, const std::function<void()>& entry,
                  const std::function<void()>& working);

// ---- players ------------------------------------------------------------------------------

// The one- or two-player question in comment_window: the `intro`
// lines, then "If you want the computer to ..." with `computer` and the
// mouse or key instruction, the "1-Player" / "2-Player" buttons at height
// `y` (x 175 and 345), and for two players the first player's name; then the
// second player's (or the only player's) name.  An empty name gives
// "Player 1" / "Player 2".  Returns 1 or 2.
int players_dialog(const char* const* intro, int n, const char* computer, int y, std::string& name1,
                   std::string& name2);
// The "1-Player" / "2-Player" buttons in choice_buttons[0] and [1], 120 x 30, at
// (left1, y) and (left2, y).
void init_player_buttons(int left1, int left2, int y);
// A first name read in `win` after "Type in your first name: "; `fallback`
// when none is typed.
std::string read_name(ui::Textwin& win, const char* fallback);

}  // namespace kit
