// Exercise flow and scoring: the outer loop of every exercise, the continue
// and next-problem prompts, the score screen and two number helpers.
#include "services/flow.h"

#include <cmath>
#include <string>

#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/font_scale.h"
#include "services/answer.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;

namespace kit {

namespace {

// Keys standing for choice_buttons[0] (space) and choice_buttons[1] (Esc).
const char kGoOnKeys[] = {' ', 27, 0};

// Whether ESC at a reply or a key wait leaves the exercise now: set for the
// length of a Step by Step pass, and off during the new-problem question,
// which keeps its own way out.
bool escape_leaves = false;

// Thrown by ESC where it leaves, caught by run_pass.
struct LeftByEscape {};

// Off for the length of a question that keeps its own way out.
class OwnWayOut {
 public:
  OwnWayOut() : before_(escape_leaves) { escape_leaves = false; }
  ~OwnWayOut() { escape_leaves = before_; }
  OwnWayOut(const OwnWayOut&) = delete;
  OwnWayOut& operator=(const OwnWayOut&) = delete;

 private:
  bool before_;
};

// What a pass may leave changed when it is left half way, taken before it.
struct PassSettings {
  int cursor = cursor_level();
  int color = getcolor();
  ViewportSettings view{};
  FillSettings fill{};
  LineSettings line{};
  TextSettings text{};
  int mult_x = font_mult_x, div_x = font_div_x, mult_y = font_mult_y, div_y = font_div_y;
  bool pen_down = pen_is_down;
  double heading = pen_heading;
  PassSettings() {
    getviewsettings(&view);
    getfillsettings(&fill);
    getlinesettings(&line);
    gettextsettings(&text);
  }
  void put_back() const {
    set_cursor_level(cursor);
    setviewport(view.left, view.top, view.right, view.bottom, view.clip);
    setcolor(color);
    setfillstyle(fill.pattern, fill.color);
    setlinestyle(line.linestyle, line.upattern, line.thickness);
    settextstyle(text.font, text.direction, text.char_size);
    settextjustify(text.horiz, text.vert);
    font_mult_x = mult_x, font_div_x = div_x, font_mult_y = mult_y, font_div_y = div_y;
    setusercharsize(mult_x, div_x, mult_y, div_y);
    pen_is_down = pen_down;
    pen_heading = heading;
    for (Textwin* w : {&dialog_window, &word_problem_window, &comment_window, &small_prompt_window,
                       &large_prompt_window, &rounding_prompt_window})
      w->home();
  }
};

}  // namespace

void escape_pressed() {
  if (escape_leaves) throw LeftByEscape{};
}

// Quirk: ESC leaves Step by Step
void run_pass(void (*pass)(), bool own_ways_out) {
  set_reply_escape_handler(escape_pressed);
  const PassSettings before;
  escape_leaves = step_by_step_mode && !own_ways_out;
  try {
    pass();
  } catch (const LeftByEscape&) {
    escape_leaves = false;
    before.put_back();
    // The path of Quit/Esc in Final Answer Only: exercise_code 0, then the end of the
    // problem, which clears the picture and shows no score for nothing counted.
    exercise_code = 0;
    show_scores();
  }
  escape_leaves = false;
}

// Quirk: Waits are keys or clicks
int offer_button(const char* mouse_label, const char* key_label, int key_left, int key_width, bool next_problem) {
  if (mouse_mode)
    choice_buttons[0].init(SCREEN, 246, kOfferedButtonTop, 149, 29, mouse_label, 14, 14, 0);
  else
    choice_buttons[0].init(SCREEN, key_left, kOfferedButtonTop, key_width, 29, key_label, 14, 14, 0);
  choice_buttons[1] = keypad_buttons[12];
  choice_buttons[0].display(5, 8, 1, 15, 8);
  if (next_problem)
    plat::wait_next();
  else if (mouse_mode)
    plat::wait_continue(choice_buttons[0].center_x(), choice_buttons[0].center_y());
  else
    plat::wait_continue();
  const int choice = wait_for_button_choice(2, kGoOnKeys);
  choice_buttons[0].paint_over(kLightBlue);
  return choice;
}

int mouse_button_choice(Button* buttons, int n) {
  int held = -1;
  for (;;) {
    while (!event_waiting()) {
      // the query itself waits for the next event when the queue is empty
    }
    hide_cursor();
    take_event(&mouse_event);
    const int x = mouse_event.pos_x, y = mouse_event.pos_y;
    int chosen = -1;
    if (mouse_event.condition & 2) {
      if (held >= 0) buttons[held].release();
      held = -1;
      for (int i = 0; i < n && held < 0; ++i)
        if (buttons[i].contains_point(x, y)) held = i;
      if (held >= 0) buttons[held].press();
    } else if ((mouse_event.condition & 4) && held >= 0) {
      if (buttons[held].contains_point(x, y)) chosen = held;
      buttons[held].release();
      held = -1;
    }
    show_cursor();
    if (chosen >= 0) return chosen;
  }
}

int wait_for_button_choice(int button_count, const char* button_keys) {
  if (button_count > 5) button_count = 5;  // choice_buttons holds five buttons
  choice_made = false;
  int choice = 0;
  while (!choice_made) {
    if (mouse_mode) {
      choice = mouse_button_choice(choice_buttons, button_count);
      choice_made = true;
      continue;
    }
    const int key = plat::getch();
    if (key == 0) {  // an extended key stands for no button
      plat::getch();
      error_beep();
      continue;
    }
    for (int i = 0; i < button_count && button_keys[i] != 0 && !choice_made; ++i)
      if (key == static_cast<unsigned char>(button_keys[i])) {
        choice_buttons[i].click();
        choice = i;
        choice_made = true;
      }
    if (!choice_made) error_beep();
  }
  return choice;
}

// Quirk: Waits are keys or clicks
void offer_continue() {
  if (offer_button("Continue", "Press Spacebar to Continue", 170, 300, false) == 1) exercise_code = 0;
}

void ask_next_problem() {
  if (step_by_step_mode)
    ask_next_problem_in_dialog();
  else
    ask_next_problem_by_button();
}

// Quirk: The new-problem question
void ask_next_problem_in_dialog() {
  static const char* const kNewProblemQuestion[] = {"DO YOU WANT A NEW PROBLEM?", "IF YOU DO, TYPE \"Y\" ",
                                         "IF NOT,     TYPE \"N\" "};
  ask_for_another(kNewProblemQuestion);
}

void ask_for_another(const char* const* lines) {
  const OwnWayOut own_way_out;
  plat::delay(300);
  for (int i = 0; i < 3; ++i) dialog_window.print_line(lines[i]);
  dialog_window.type_text("Type your choice here: ");
  plat::wait_next();
  const std::string answer = first_word(dialog_window.read_answer());
  // Quirk: The new-problem question
  if (answer != "y" && answer != "Y") exercise_code = 0;
  clear_dialog();
}

void ask_next_problem_by_button() {
  if (offer_button("Next Problem", "Press Spacebar for New Problem", 150, 340, true) == 1) {
    exercise_code = 0;
    show_scores();
  }
}

int score_percent(int correct, int problem_count) {
  // Single precision as on the score screen; the product is formed in float
  // so that large counts cannot overflow.
  const float percent = static_cast<float>(correct) * 100.0f / static_cast<float>(problem_count);
  int ipct = static_cast<int>(percent);
  if (static_cast<int>((percent - static_cast<float>(ipct)) * 10.0f) > 4) ++ipct;
  return ipct;
}

void show_scores() {
  paint_polygon(work_area_polygon, background_color, 5);
  // Quirk: Scores only after a counted answer
  if (problems_done == 0) return;
  const int ipct = score_percent(problems_correct, problems_done);
  draw_text_window_frame(170, 75, 470, 190, 15);

  hide_cursor();
  const int color = getcolor();
  save_font_settings();
  TextSettings ts;
  gettextsettings(&ts);
  settextstyle(ts.font, kHorizontal, kUserCharSize);
  settextjustify(kCenterText, kBottomText);
  setusercharsize(3, 5, 3, 6);
  setcolor(kBlack);
  const std::string sentence =
      "You got " + std::to_string(problems_correct) + " out of " + std::to_string(problems_done) + " correct.";
  outtextxy(325, 120, sentence.c_str());
  setusercharsize(1, 1, 3, 4);
  setcolor(kRed);
  outtextxy(320, 160, std::to_string(ipct).c_str());
  outtextxy(360, 160, "%");
  restore_font_settings();
  setcolor(color);
  show_cursor();

  problems_done = 0;
  problems_correct = 0;
  offer_continue();
}

void show_correct() {
  hide_cursor();
  const int color = getcolor();
  TextSettings ts;
  gettextsettings(&ts);
  if (step_by_step_mode) {
    settextstyle(kTriplexFont, kHorizontal, kUserCharSize);
    setusercharsize(16, 10, 12, 10);
    settextjustify(kCenterText, kCenterText);
    setcolor(kRed);
    outtextxy(320, 305, "CORRECT!");
  }
  settextstyle(ts.font, ts.direction, ts.char_size);
  settextjustify(ts.horiz, ts.vert);
  setusercharsize(font_mult_x, font_div_x, font_mult_y, font_div_y);
  setcolor(color);
  show_cursor();
  wait_seconds(1.8f);
  clear_dialog();
}

int count_whole_digits(double n) {
  if (!std::isfinite(n)) return 0;
  int size = 0;
  while (n >= 1) {
    n /= 10;
    ++size;
  }
  return size;
}

// Quirk: Exact numeric answers
double round_to_places(double dec, int places) {
  dec += 0.000000001;
  double sz = 1;
  for (int i = 0; i < places; ++i) sz *= 10;
  const double t = sz * dec;
  double r = std::floor(t);
  if ((t - r) * 10 >= 5) r += 1;
  return r / sz;
}

void write_answer_prompt() {
  small_prompt_window.print_line(" Type in answer");
  small_prompt_window.print_line(" and click ENTER");
}

void write_reduced_answer_prompt() {
  large_prompt_window.print_line("");
  large_prompt_window.print_line("Type answer in reduced form");
  large_prompt_window.print_line("      and click ENTER");
}

void run_exercise(void (*problem)()) {
  const int code = exercise_code, menu_code = (exercise_code / 1000) * 1000;
  const bool instruction_mode = step_by_step_mode;
  while (exercise_code == code) {
    setviewport(0, 0, 639, 279, 1);
    play_spiral(320, 140, 750);
    paint_polygon(work_area_polygon, background_color, 5);
    setviewport(0, 0, 639, 349, 1);
    run_pass(problem, false);
    if (exercise_code == 0) exercise_code = menu_code;
  }
  step_by_step_mode = instruction_mode;
}

void end_problem() {
  if (exercise_code != 0)
    ask_next_problem();
  else
    show_scores();
  if (step_by_step_mode) show_cursor();
}

}  // namespace kit
