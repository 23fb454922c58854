// Start-up, the main menu, the topic menus with the mode switch, and the
// dispatch of the chosen exercise.
#include <algorithm>
#include <cstdio>
#include <string>

#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/settings.h"
#include "services/menu.h"
#include "services/pen.h"
#include "shell/exercise_table.h"
#include "shell/shell.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;

namespace shell {

namespace {

// Drives the program from graphics start-up to shutdown around the shared exercise code EX. A main
// menu choice sets EX to a topic code such as 2000; GetSubTopic then shows that topic's menu,
// which refines EX to an item code such as 2050, and starts the exercise. EX = 0 leads back from a
// topic to the main menu, and from there to the end. A menu is drawn first and then served by a
// mouse or keyboard loop that runs until CHOSEN is set. MOUSE must be settled before the buttons
// are set up, and the buttons before a menu is drawn.
struct MenuItem {
  int left, top;
  const char* label;
};

// Pairs items[i] with buttons[i], so n must not exceed either array. The owner is SCREEN, which
// makes the table positions screen positions.
void setup_menu(Button* buttons, const MenuItem* items, int n, int width, int height) {
  for (int i = 0; i < n; ++i)
    buttons[i].init(SCREEN, items[i].left, items[i].top, width, height, items[i].label, 8, 7, 15);
}

const MenuItem kMainMenuItems[5] = {{150, 85, "WHOLES"},
                                {150, 125, "FRACTIONS"},
                                {150, 165, "DECIMALS & PERCENTS"},
                                {150, 205, "ALGEBRA"},
                                {150, 245, "VIVADE RUZ ARARU"}};

// The board game's menu: its buttons stand in three columns under these
// headings.
constexpr MenuHeading kBoardGameHeadings[] = {{120, 82, "Wholes"}, {320, 82, "Fractions"}, {515, 82, "Decimals"}};

// The topic menus: their codes, buttons, looks and button sizes; the
// buttons' labels and places come from the exercise table.
struct TopicMenu {
  int code;
  Button* buttons;
  MenuLook look;
  int width, height;
};
const TopicMenu kTopicMenus[5] = {{1000, whole_numbers_menu_buttons, {"Whole Numbers"}, 200, 27},
                                  {2000, fractions_menu_buttons, {"Fractions"}, 200, 30},
                                  {3000, decimals_menu_buttons, {"Decimals and Percents"}, 240, 27},
                                  {4000, algebra_menu_buttons, {"Algebra"}, 340, 30},
                                  // Quirk: The board game's menu has no mode switch
                                  {5000, swamp_menu_buttons, {"Vivade ruz Araru", kBoardGameHeadings, false}, 150, 30}};

// What a menu offers: how many buttons, and the code each chooses.
struct OfferedItems {
  int count = 0;
  int codes[13] = {};
};

// The items the settings offer on each topic menu and the topics on the main
// menu: set once by configure_buttons and read by every menu shown during
// the run.
OfferedItems offered_items[5];
OfferedItems offered_topics;

bool item_offered(int code) {
  const plat::Settings& s = plat::settings();
  return !s.items_limited || std::find(s.items.begin(), s.items.end(), code) != s.items.end();
}

// The main menu's buttons: the topics that offer an item, from the top.
void setup_main_menu() {
  offered_topics = {};
  for (int topic = 0; topic < 5; ++topic)
    if (offered_items[topic].count > 0) {
      const int k = offered_topics.count++;
      offered_topics.codes[k] = (topic + 1) * 1000;
      MenuItem item = kMainMenuItems[topic];
      item.top = kMainMenuItems[k].top;
      setup_menu(&main_menu_buttons[k], &item, 1, 340, 30);
    }
}

// The main menu's Quit/Esc ends the run, except in a kiosk.
bool main_menu_quits() { return !plat::settings().kiosk; }

// The keypad: digits, Enter, C, Quit/Esc, "." (or "/"), Space.
void setup_keypad() {
  static const char* const kDigitLabels[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  keypad_buttons[0].init(SCREEN, 396, 315, 48, 27, kDigitLabels[0], 8, 7, 15);
  for (int i = 1; i <= 5; ++i) keypad_buttons[i].init(SCREEN, 196 + 50 * (i - 1), 287, 48, 27, kDigitLabels[i], 8, 7, 15);
  for (int i = 6; i <= 9; ++i) keypad_buttons[i].init(SCREEN, 196 + 50 * (i - 6), 315, 48, 27, kDigitLabels[i], 8, 7, 15);
  keypad_buttons[10].init(SCREEN, 446, 315, 48, 27, "Enter", 1, 1, 15);
  keypad_buttons[11].init(SCREEN, 446, 287, 48, 27, "C", 2, 2, 15);
  keypad_buttons[12].init(SCREEN, 541, 315, 48, 27, mouse_mode ? "Quit" : "Esc", 4, 4, 15);
  keypad_buttons[13].init(SCREEN, 148, 315, 48, 27, ".", 8, 7, 15);
  keypad_buttons[14].init(SCREEN, 148, 287, 48, 27, "Space", 9, 9, 15);
}

}  // namespace

void configure_buttons() {
  for (const TopicMenu& m : kTopicMenus) {
    int n = 0;
    const ExerciseInfo* items = topic_items(m.code / 1000, &n);
    OfferedItems& offered = offered_items[m.code / 1000 - 1];
    offered = {};
    for (int i = 0; i < n; ++i)
      if (item_offered(items[i].code)) {
        const int k = offered.count++;
        offered.codes[k] = items[i].code;
        m.buttons[k].init(SCREEN, items[i].left, items[i].top, m.width, m.height, items[i].label, 8, 7, 15);
      }
  }
  setup_main_menu();
  if (mouse_mode)
    quit_button.init(SCREEN, 540, 305, 40, 30, "Quit", 4, 4, 15);
  else
    quit_button.init(SCREEN, 540, 304, 40, 30, "Esc", 4, 4, 15);
  mode_switch_button.init(SCREEN, 150, 304, 340, 30, "", 3, 3, 15);
  setup_keypad();
}

void show_main_menu() {
  paint_screen(kBlue);
  set_font_centered(1, 5, 3, 5, 4);
  settextjustify(kCenterText, kBottomText);
  setcolor(kYellow);
  outtextxy(320, 45, "Numbrook");
  for (int i = 0; i < offered_topics.count; ++i) main_menu_buttons[i].display(5, 9, 1, 15, 8);
  if (main_menu_quits()) quit_button.display(5, 10, 1, 15, 8);
  show_mode_switch();
  if (!mouse_mode) {
    setcolor(kYellow);
    set_font_centered(3, 2, 5, 32, 100);
    settextjustify(kCenterText, kCenterText);
    outtextxy(333, 282, "Use TAB or the SPACEBAR to highlight a topic and press ENTER.");
    outtextxy(326, 340, "Press A or S to switch between Final Answer Only and Step by Step modes.");
  }
  finish_menu_screen();
}

void run_topic_menus() {
  while (exercise_code != 0) {
    for (const TopicMenu& m : kTopicMenus)
      if (exercise_code == m.code) {
        const OfferedItems& offered = offered_items[m.code / 1000 - 1];
        show_menu(offered.count, m.buttons, m.look);
        get_menu_choice(offered.count, m.buttons, 1, m.look.mode_switch, {{offered.codes, size_t(offered.count)}});
        break;
      }
    if (exercise_code == 0) return;
    const ExerciseInfo* item = find_exercise(exercise_code);
    if (item == nullptr || item->startup == nullptr) {
      // Not available: back to its topic menu.
      exercise_code = (exercise_code / 1000) * 1000;
      continue;
    }
    prepare_exercise_screen(*item);
    problems_correct = 0;
    problems_done = 0;
    item->startup();
  }
}

namespace {
std::string report_state() {
  char buf[96];
  std::snprintf(buf, sizeof buf, "EX=%d INSTRUCTION=%d NO_CORRECT=%d NO_PROBS=%d", exercise_code, int(step_by_step_mode), problems_correct,
                problems_done);
  return buf;
}
}  // namespace

bool check_items(plat::Settings& settings, int launch_code, std::vector<std::string>& messages) {
  if (launch_code != 0) {
    const ExerciseInfo* item = find_exercise(launch_code);
    const int sub_item = launch_code % 10;
    if (item == nullptr || item->startup == nullptr || sub_item > item->sub_items) {
      messages.push_back("--launch: " + std::to_string(launch_code) + " is not the code of an item or of a sub-menu's item");
      return false;
    }
  }
  if (!settings.items_limited) return true;
  std::vector<int> known;
  for (const int code : settings.items) {
    const ExerciseInfo* item = find_exercise(code);
    if (item != nullptr && item->code == code)
      known.push_back(code);
    else if (item != nullptr)
      messages.push_back(settings.items_origin + ": " + std::to_string(code) + " is an item of the sub-menu of " +
                         std::to_string(item->code) + "; give " + std::to_string(item->code) + " (left out)");
    else
      messages.push_back(settings.items_origin + ": no menu item has the code " + std::to_string(code) +
                         " (left out)");
  }
  const int launch_item = (launch_code / 10) * 10;
  if (launch_code != 0 && std::find(known.begin(), known.end(), launch_item) == known.end()) known.push_back(launch_item);
  if (known.empty()) {
    messages.push_back(settings.items_origin + ": none of its codes is a menu item's; every item is offered");
    settings.items_limited = false;
  }
  settings.items = known;
  return true;
}

int run_program(int launch_code) {
  plat::set_state_reporter(report_state);
  int driver = kEga, mode = kEgaHigh;
  initgraph(&driver, &mode, "");
  set_display_mode(16);

  mouse_mode = reset_driver() != 0;
  if (mouse_mode && !install_event_queue(100, 7)) mouse_mode = false;  // no queue: keyboard only

  unsigned seed;
  // Quirk: The 15-bit random generator
  if (!plat::seeded_by_option(&seed)) seed = static_cast<unsigned>(plat::clock_seconds() & 0xFFFF);
  plat::srand15(seed);

  step_by_step_mode = plat::settings().step_by_step;
  button_held = choice_made = answer_finished = pen_is_down = false;

  dialog_window.init(5, 10, 0);
  word_problem_window.init(3, 4, 6);
  comment_window.init(3, 5, 3);
  small_prompt_window.init(45, 100, 2);
  large_prompt_window.init(45, 100, 1);
  rounding_prompt_window.init(45, 100, 1);

  configure_buttons();

  show_cursor();
  show_welcome();

  // Quit on the "Who is practising?" screen leaves as Quit on the main menu
  // does; a launched item starts after it.
  const bool going_on = start_progress_record(plat::settings());
  if (going_on && launch_code != 0) {
    exercise_code = launch_code;
    run_topic_menus();
  }
  while (going_on) {
    show_main_menu();
    get_menu_choice(offered_topics.count, main_menu_buttons, 0, true,
                    {{offered_topics.codes, size_t(offered_topics.count)}, main_menu_quits()});
    if (exercise_code == 0) break;
    run_topic_menus();
  }
  stop_progress_record();

  if (mouse_mode) {
    hide_cursor();
    remove_event_queue();
  }
  set_display_mode(3);
  return 0;
}

}  // namespace shell
