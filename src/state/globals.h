// Program-wide shared state, alive for the whole run: the exercise code, the
// mode, the counters, the shared buttons and text windows.
#pragma once
#include "mouse/mouse.h"
#include "platform/font_scale.h"
#include "platform/graphics.h"
#include "toolkit/textwin.h"
#include "toolkit/window.h"

namespace state {

extern bool mouse_mode;
extern bool step_by_step_mode;
extern bool button_held;
extern bool choice_made;
extern bool answer_finished;
extern bool pen_is_down;
extern int exercise_code;
extern int keypad_key_count;
extern int problems_correct, problems_done;
extern int background_color;
extern int saved_font_mult_x, saved_font_div_x, saved_font_mult_y, saved_font_div_y;
extern gfx::TextSettings saved_text_settings;
extern double pen_heading;
extern mouse::MouseEventRecord mouse_event;
extern int whole_screen_polygon[10];
extern int work_area_polygon[10];

extern ui::Textwin dialog_window, word_problem_window, comment_window, small_prompt_window, large_prompt_window, rounding_prompt_window;

extern ui::Button main_menu_buttons[5], whole_numbers_menu_buttons[13], fractions_menu_buttons[8], decimals_menu_buttons[12], algebra_menu_buttons[2], swamp_menu_buttons[13];
extern ui::Button quit_button;
extern ui::Button mode_switch_button;
extern ui::Button keypad_buttons[15];
extern ui::Button choice_buttons[5];
extern ui::Output correct_box;

// Degrees to radians for the pictures drawn with sin and cos.
inline constexpr float kPi = 3.1416f;
inline constexpr float kRadiansPerDegree = kPi / 180;

}  // namespace state
