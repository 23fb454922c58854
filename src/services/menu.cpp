// Menus of buttons with the mode switch, the exercise screen and the start-up
// loop of the exercises with a sub-menu.
#include "services/menu.h"

#include "mouse/mouse.h"
#include "platform/console.h"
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

// Derives the code from the current exercise_code, so it must run before that is overwritten.
// Integer division drops the lower digits: at 3000, level 1 and i 1 give 3020; at 3020, level 2
// and i 2 give 3023. A non-empty choices.codes bypasses the levels and needs an entry for each of
// the n buttons.
int item_code(int i, int level, const MenuChoices& choices) {
  if (!choices.codes.empty()) return choices.codes[i];
  switch (level) {
    case 0: return (i + 1) * 1000;
    case 1: return (exercise_code / 1000) * 1000 + (i + 1) * 10;
    default: return (exercise_code / 10) * 10 + i + 1;
  }
}

// The button clicks even when the mode is already the wanted one; the switch is redrawn only on a
// real change.
void set_mode(bool step_by_step) {
  mode_switch_button.click();
  if (step_by_step_mode != step_by_step) {
    step_by_step_mode = step_by_step;
    show_mode_switch();
  }
}

// Scan codes of the extended keys that move the highlight.
constexpr int kScanUp = 72, kScanDown = 80, kScanShiftTab = 15;

// The highlight is the button drawn pressed, and move_to releases the old one before pressing the
// next so that a single button stays down. n must be at least 1, since button 0 is pressed at once
// and the moves divide by n.
void menu_choice_keyboard(int n, Button* buttons, int level, bool switch_allowed, const MenuChoices& choices) {
  int current = 0;
  button_held = true;
  buttons[0].press();
  const auto move_to = [&](int next) {
    buttons[current].release();
    current = next;
    buttons[current].press();
  };
  while (!choice_made) {
    int key = plat::getch();
    // A 0 announces an extended key whose scan code is the next read. It must be consumed here, or
    // Down (80) would come round the loop as an ordinary 'P'. The keys are folded into 9 for
    // forward, -2 for back and -1 for the error beep.
    if (key == 0) {   // extended keys: the arrows and Shift+Tab move too
      switch (plat::getch()) {
        case kScanDown: key = 9; break;
        case kScanUp:
        case kScanShiftTab: key = -2; break;
        default: key = -1; break;
      }
    }
    switch (key) {
      case 9:
      case 32:
        move_to((current + 1) % n);
        break;
      case -2:
        // Adding n first keeps the remainder from going negative: with 4 buttons, going back from
        // 0 gives 3 % 4 = 3, the last button.
        move_to((current + n - 1) % n);
        break;
      case 13:
        exercise_code = item_code(current, level, choices);
        choice_made = true;
        buttons[current].release();
        click_sound();
        plat::delay(200);
        break;
      case 27:
        // Without a Quit the break leaves just the switch, so the loop goes on waiting after the
        // beep.
        if (!choices.quit) {
          error_beep();
          break;
        }
        exercise_code = 0;
        choice_made = true;
        quit_button.click();
        break;
      case 'A':
      case 'a':
        // Where the switch is not offered, the mode letters are ignored without a beep.
        if (switch_allowed) set_mode(false);
        break;
      case 'S':
      case 's':
      case 'I':
      case 'i':
        if (switch_allowed) set_mode(true);
        break;
      default:
        error_beep();
        break;
    }
  }
}

// Condition 2 is a press, 1 a movement and 4 a release. The press and the drag change only how the
// buttons look; exercise_code is set on release, by the button under the pointer at that moment.
void menu_choice_mouse(int n, Button* buttons, int level, bool switch_allowed, const MenuChoices& choices) {
  while (!choice_made) {
    // Polling skips the hide and show of the cursor while nothing happens; once an event is taken,
    // the switch must fall through to show_cursor below.
    if (!event_waiting()) continue;
    hide_cursor();
    take_event(&mouse_event);
    const int x = mouse_event.pos_x, y = mouse_event.pos_y;
    bool chosen_now = false;
    switch (mouse_event.condition) {
      case 2:
        for (int i = 0; i < n; ++i)
          if (buttons[i].contains_point(x, y)) {
            buttons[i].press();
            break;
          }
        if (choices.quit && quit_button.contains_point(x, y)) quit_button.press();
        if (switch_allowed && mode_switch_button.contains_point(x, y)) mode_switch_button.press();
        button_held = true;
        break;
      case 1:
        // Movement matters only between a press and a release, so passing over a button with
        // nothing held leaves it alone.
        if (button_held) {
          for (int i = 0; i < n; ++i) buttons[i].track_drag(x, y);
          if (choices.quit) quit_button.track_drag(x, y);
          if (switch_allowed) mode_switch_button.track_drag(x, y);
        }
        break;
      case 4:
        for (int i = 0; i < n; ++i)
          if (buttons[i].contains_point(x, y)) {
            exercise_code = item_code(i, level, choices);
            choice_made = true;
            buttons[i].release();
            chosen_now = true;
            break;
          }
        if (choices.quit && quit_button.contains_point(x, y)) {
          exercise_code = 0;
          choice_made = true;
          quit_button.release();
          chosen_now = true;
        }
        // Flipping the mode leaves choice_made and chosen_now alone, so the menu keeps waiting and
        // the choice's click and delay are skipped.
        if (switch_allowed && mode_switch_button.contains_point(x, y)) {
          step_by_step_mode = !step_by_step_mode;
          show_mode_switch();
        }
        button_held = false;
        if (chosen_now) {
          click_sound();
          plat::delay(200);
        }
        break;
      default:
        break;
    }
    show_cursor();
  }
}

}  // namespace

// Leaves the cursor hidden so that the rest of a menu can be drawn over the fill;
// finish_menu_screen brings it back.
void paint_screen(int color) {
  hide_cursor();
  setviewport(0, 0, 639, 349, 1);
  paint_polygon(whole_screen_polygon, color, 5);
}

void show_mode_switch() {
  if (step_by_step_mode)
    mode_switch_button.display_mode_switch(8, 15);
  else
    mode_switch_button.display_mode_switch(15, 8);
}

// Colour 15 and the standard text style of the menus; the cursor back on.
void finish_menu_screen() {
  setcolor(kWhite);
  set_font_right(3, 4, 5, 3, 5);
  show_cursor();
}

void show_menu(int n, Button* buttons, const MenuLook& look) {
  paint_screen(kBlue);
  setcolor(kYellow);
  set_font_centered(1, 5, 4, 5, 5);
  outtextxy(320, 35, look.title);
  if (!look.headings.empty()) {
    setcolor(kLightMagenta);
    set_font_centered(1, 1, 1, 3, 4);
    for (const MenuHeading& h : look.headings) outtextxy(h.x, h.y, h.text);
  }
  for (int i = 0; i < n; ++i) buttons[i].display(5, 9, 1, 15, 8);
  if (look.quit) quit_button.display(5, 10, 1, 15, 8);
  if (look.mode_switch) show_mode_switch();
  finish_menu_screen();
}

// Both flags are cleared first because the loops below run until choice_made; a true left by the
// previous menu would end this one at once with the old code.
void get_menu_choice(int n, Button* buttons, int level, bool mode_switch, const MenuChoices& choices) {
  button_held = false;
  choice_made = false;
  if (mouse_mode)
    menu_choice_mouse(n, buttons, level, mode_switch, choices);
  else
    menu_choice_keyboard(n, buttons, level, mode_switch, choices);
}


namespace {
// `area` in the work-area colour, then the dialog strip (Step by Step) or
// the keypad (Final Answer Only) below it.
void paint_exercise_screen(const int* area) {
  hide_cursor();
  // The polygons are in whole-screen coordinates, so a viewport left by earlier drawing must be
  // undone before the fill.
  setviewport(0, 0, 639, 349, 1);
  paint_polygon(area, background_color, 5);
  show_cursor();
  if (step_by_step_mode)
    dialog_window.display();
  else
    show_keypad(keypad_key_count);
}
}  // namespace

void prepare_exercise_screen(const ExerciseInfo& item) {
  const int category = item.code / 1000;
  // Set before the painting below, because show_keypad is given this count: item 3020 is category
  // 3 and gets 14 keys. Items that paint their own screen still get the count and the text style.
  keypad_key_count = category == 1 ? 13 : category == 3 ? 14 : 15;
  if (!item.own_screen) paint_exercise_screen(whole_screen_polygon);
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kWhite);
}

namespace {
// The sub-menu whose loop runs, for the name of the item running: set for
// as long as run_submenu_exercise runs.
const SubMenuItem* running_items = nullptr;
int running_item_count = 0;
int running_code = 0;
}  // namespace

const char* running_submenu_label() {
  // The tens must match the running sub-menu. With 2050 running, 2052 gives item 1, while 2050
  // itself gives -1 and therefore no label.
  if (running_items == nullptr || exercise_code / 10 != running_code / 10) return nullptr;
  const int item = exercise_code % 10 - 1;
  return item >= 0 && item < running_item_count ? running_items[item].label : nullptr;
}

void run_submenu_exercise(const char* title, const SubMenuItem* items, int n) {
  const int code = (exercise_code / 10) * 10;
  // The array is borrowed, not copied, so it must outlive the loop; both ways out set the pointer
  // back to null.
  running_items = items;
  running_item_count = n;
  running_code = code;
  const auto open_item_screen = [] {
    paint_exercise_screen(work_area_polygon);
    set_font_right(3, 4, 5, 3, 5);
    setcolor(kWhite);
  };
  // A direct launch skips the menu branch, which would otherwise open the work screen.
  if (exercise_code != code) open_item_screen();   // launched at one of its items
  while (exercise_code / 10 == code / 10) {
    if (exercise_code == code) {
      for (int i = 0; i < n; ++i) choice_buttons[i].init(SCREEN, 150, items[i].top, 340, 30, items[i].label, 8, 7, 15);
      show_menu(n, choice_buttons, {title});
      get_menu_choice(n, choice_buttons, 2);
      if (exercise_code == 0) {
        // The zero from Quit/Esc becomes the topic menu's code, so 2050 ends as 2000 and the
        // caller does not see a 0.
        exercise_code = (code / 1000) * 1000;
        running_items = nullptr;
        return;
      }
      open_item_screen();
    }
    const int item = exercise_code % 10 - 1;
    // An item number beyond the list, such as 2059 with three items, returns to the sub-menu
    // instead of indexing past the array.
    if (item < 0 || item >= n) {  // not one of the sub-menu's items
      exercise_code = code;
      continue;
    }
    const SubMenuItem& it = items[item];
    if (it.spiral) {
      // The clipping viewport confines the spiral, which fills the whole screen polygon, to the
      // top 280 rows, so the dialog strip or keypad below survives. The work area is then
      // repainted and the full viewport restored for the pass.
      setviewport(0, 0, 639, 279, 1);
      play_spiral(320, 140, 750);
      paint_polygon(work_area_polygon, background_color, 5);
      setviewport(0, 0, 639, 349, 1);
    }
    if (step_by_step_mode) hide_cursor();
    run_pass(it.run, it.lesson);
    if (step_by_step_mode) show_cursor();
    // Quirk: Explanations count nothing
    if (exercise_code == 0 || it.lesson) exercise_code = code;
  }
  running_items = nullptr;
}

}  // namespace kit
