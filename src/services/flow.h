// Exercise flow and scoring: the continue and next-problem prompts, the
// button-choice wait, the score screen and small number helpers.
#pragma once

namespace ui {
class Button;
}  // namespace ui

namespace kit {

int wait_for_button_choice(int button_count, const char* button_keys);
// Waits with the mouse until one of the first n buttons is pressed and
// released inside itself; returns its index.  The pressed button is drawn
// pressed while held and at rest afterwards.
int mouse_button_choice(ui::Button* buttons, int n);
void offer_continue();
void ask_next_problem();
void ask_next_problem_in_dialog();
void ask_next_problem_by_button();
// The Step by Step new-problem question with its three lines of text (the
// question and the two ways of answering): "Type your choice here: ", then a
// reply whose first word is not exactly y or Y sets exercise_code to 0.
void ask_for_another(const char* const* lines);
// The top screen row of the Continue and Next Problem buttons (29 rows high).
constexpr int kOfferedButtonTop = 250;
// Offers choice_buttons[0] (`mouse_label` at x 246, 149 wide with a mouse, else
// `key_label` at key_left, key_width wide; y 250, 29 high) beside a copy of
// the keypad's Quit/Esc key as choice_buttons[1], announces the wait (the
// new-problem wait when `next_problem`) and returns 1 when the pupil chose
// to leave, 0 to go on (the space bar or the offered button).
int offer_button(const char* mouse_label, const char* key_label, int key_left, int key_width, bool next_problem);
void show_scores();
void show_correct();
int count_whole_digits(double n);
double round_to_places(double dec, int places);
void write_answer_prompt();
void write_reduced_answer_prompt();
// Percentage shown by the score screen for `correct` out of `problem_count` (> 0).
int score_percent(int correct, int problem_count);

// One pass of an exercise: a problem, or one pass of a sub-menu item.  In
// Step by Step, unless `own_ways_out` (the explanations), ESC at a reply or
// a key wait leaves the exercise as Quit/Esc leaves Final Answer Only: the
// pass ends there, exercise_code becomes 0 and the picture is cleared (Step by Step
// counts nothing, so no score is shown); what the pass had half done to the
// cursor, the drawing settings and the text windows is put back.
void run_pass(void (*pass)(), bool own_ways_out);
// ESC was pressed at a reply or a key wait: leaves the pass (it does not
// return) when ESC leaves the exercise there, else returns at once.
void escape_pressed();

// The common outer loop of an exercise: while exercise_code holds the code the dispatch
// started it with, play the spiral, clear the picture and run `problem`;
// when the pupil leaves, set exercise_code back to the code's topic menu (1020 ->
// 1000).  step_by_step_mode is restored on return.
void run_exercise(void (*problem)());

// The end of every problem: the new-problem question while the pupil stays,
// the score screen once exercise_code is 0; the cursor back on after a dialog.
void end_problem();

}  // namespace kit
