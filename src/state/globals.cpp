// Program-wide shared state.
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;

namespace state {

// The state of the whole run, shared by every layer above: the input mode
// and answer mode the pupil chose, the exercise being run and its score, the
// turtle pen, the font the pen writes with, the last mouse event, and the
// windows and buttons every screen reuses.  All of it lasts from one problem
// (or one screen) to the next by design.
bool mouse_mode = false;
bool step_by_step_mode = false;
bool button_held = false;
bool choice_made = false;
bool answer_finished = false;
bool pen_is_down = false;
int exercise_code = 0;
int keypad_key_count = 0;
int problems_correct = 0, problems_done = 0;
int background_color = kLightBlue;
int saved_font_mult_x = 4, saved_font_div_x = 5, saved_font_mult_y = 3, saved_font_div_y = 5;
TextSettings saved_text_settings = {kSansSerifFont, kHorizontal, kUserCharSize, kRightText, kBottomText};
double pen_heading = 0.0;
MouseEventRecord mouse_event = {0, 0, 0, 0, 0, 0, 0};
int whole_screen_polygon[10] = {0, 0, 639, 0, 639, 349, 0, 349, 0, 0};
int work_area_polygon[10] = {0, 0, 639, 0, 639, 279, 0, 279, 0, 0};

// The text windows, drawn and cleared by every exercise that uses them.
Textwin dialog_window(0, 280, 639, 349, 15, 0, 5, 10);
Textwin word_problem_window(80, 45, 550, 225, 9, 15, 5, 10);
Textwin comment_window(100, 35, 540, 195, 15, 0, 5, 10);
Textwin small_prompt_window(0, 238, 160, 279, 15, 0, 5, 10);
Textwin large_prompt_window(0, 221, 245, 279, 15, 0, 5, 10);
Textwin rounding_prompt_window(0, 220, 220, 279, 15, 0, 5, 10);

// The menus' buttons, set up once and shown again on every visit; the
// keypad and the choice buttons, placed anew by the screens that show them.
Button main_menu_buttons[5], whole_numbers_menu_buttons[13], fractions_menu_buttons[8], decimals_menu_buttons[12], algebra_menu_buttons[2], swamp_menu_buttons[13];
Button quit_button;
Button mode_switch_button;
Button keypad_buttons[15];
Button choice_buttons[5];
Output correct_box(SCREEN, 247, 250, 145, 29, 4, 15);

}  // namespace state
