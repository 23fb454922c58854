// Start-up, the main menu, the topic menus with the mode switch, and the
// dispatch of the chosen exercise.
#include <cstdio>
#include <string>

#include "lessons/lessons.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "services/pen.h"
#include "shell/exercise_table.h"
#include "shell/globals.h"
#include "shell/shell.h"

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

// The position in the table decides the code: item_code turns index 2 into 3000. Reordering the
// rows would send labels to other topics.
const MenuItem MAIN_ITEMS[5] = {{150, 85, "WHOLES"},
                                {150, 125, "FRACTIONS"},
                                {150, 165, "DECIMALS & PERCENTS"},
                                {150, 205, "ALGEBRA"},
                                {150, 245, "VIVADE RUZ ARARU"}};

// Index i stands for code 1000 + 10 * (i + 1), so the last row, index 12, is 1130.
const MenuItem WHOLE_ITEMS[13] = {
    {100, 50, "Addition Tables"},        {100, 85, "1-Digit Addition"},
    {100, 120, "2-Digit Addition"},      {100, 155, "3-Digit Addition"},
    {100, 190, "1-Digit Subtraction"},   {100, 225, "2-Digit Subtraction"},
    {100, 260, "3-Digit Subtraction"},   {340, 50, "Multiplication Tables"},
    {340, 85, "1-Digit Multiplication"}, {340, 120, "2-Digit Multiplication"},
    {340, 155, "1-Digit Division"},      {340, 190, "2-Digit Division"},
    {340, 260, "Word Problems"}};

const MenuItem FRACTION_ITEMS[8] = {{100, 90, "Equivalent Fractions"}, {100, 135, "Reducing Fractions"},
                                    {100, 180, "Like Fractions"},      {100, 225, "Word Problems"},
                                    {340, 90, "Addition"},             {340, 135, "Subtraction"},
                                    {340, 180, "Multiplication"},      {340, 225, "Division"}};

const MenuItem DECIMAL_ITEMS[12] = {
    {80, 75, "Decimals"},                      {80, 110, "Mult and Div by 10s"},
    {80, 145, "Adding 2 Decimals"},            {80, 180, "Adding 3 Decimals"},
    {80, 215, "Subtracting Decimals"},         {80, 250, "Multiplying Simple Decimals"},
    {340, 75, "Multiplying Larger Decimals"},  {340, 110, "Whole Number Divisor"},
    {340, 145, "Decimal Divisor"},             {340, 180, "Percents"},
    {340, 215, "Multiplying by a Percent"},    {340, 250, "Word Problems"}};

const MenuItem ALGEBRA_ITEMS[2] = {{150, 135, "1-Step Algebra Problems"}, {150, 200, "2-Step Algebra Problems"}};

// Three columns under the headings drawn by ShowMenu. The index runs on across them: the second
// "Add" is index 5 and gives 5060.
const MenuItem SWAMP_ITEMS[13] = {
    {50, 100, "Add"},      {50, 145, "Subtract"},  {50, 190, "Multiply"}, {50, 235, "1-digit Divisor"},
    {50, 280, "2-digit Divisor"},
    {245, 100, "Add"},     {245, 145, "Subtract"}, {245, 190, "Multiply"}, {245, 235, "Divide"},
    {440, 100, "Add"},     {440, 145, "Subtract"}, {440, 190, "Multiply"}, {440, 235, "Divide"}};

// The keypad: digits, Enter, C, Quit/Esc, "." (or "/"), Space.
void setup_keypad() {
  static const char* const DIGITS[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  BUTTON_NUM[0].init(SCREEN, 396, 315, 48, 27, DIGITS[0], 8, 7, 15);
  // A step of 50 with a width of 48 keeps neighbours apart: key 1 covers x 196 to 244 and key 2
  // starts at 246. This matters because INRECT counts both edges.
  for (int i = 1; i <= 5; ++i) BUTTON_NUM[i].init(SCREEN, 196 + 50 * (i - 1), 287, 48, 27, DIGITS[i], 8, 7, 15);
  for (int i = 6; i <= 9; ++i) BUTTON_NUM[i].init(SCREEN, 196 + 50 * (i - 6), 315, 48, 27, DIGITS[i], 8, 7, 15);
  BUTTON_NUM[10].init(SCREEN, 446, 315, 48, 27, "Enter", 1, 1, 15);
  BUTTON_NUM[11].init(SCREEN, 446, 287, 48, 27, "C", 2, 2, 15);
  BUTTON_NUM[12].init(SCREEN, 541, 315, 48, 27, MOUSE ? "Quit" : "Esc", 4, 4, 15);
  BUTTON_NUM[13].init(SCREEN, 148, 315, 48, 27, ".", 8, 7, 15);
  BUTTON_NUM[14].init(SCREEN, 148, 287, 48, 27, "Space", 9, 9, 15);
}

// Leaves the mouse cursor hidden while the caller draws; finish_menu_screen shows it again, so the
// two belong together.
void paint_screen(int color) {
  HideMouseCursor();
  setviewport(0, 0, 639, 349, 1);
  PAINT_BG(ENTIRE_SCREEN, color, 5);
}

// The active mode gets colour 15 and the other one colour 8.
void show_mode_switch() {
  if (INSTRUCTION)
    BUTTON_INSTR.Display2(8, 15);
  else
    BUTTON_INSTR.Display2(15, 8);
}

// Colour 15 and the shell's standard text style; the cursor back on.
void finish_menu_screen() {
  setcolor(15);
  CH_FONT_R(3, 4, 5, 3, 5);
  ShowMouseCursor();
}

// Works out the code of item i from the EX still in force, so it must be called before EX changes.
// Integer division strips the lower digits: at level 1, EX = 3000 and i = 9 give 3100; at level 2,
// EX = 2050 and i = 0 give 2051.
int item_code(int i, int level) {
  switch (level) {
    case 0: return (i + 1) * 1000;
    case 1: return (EX / 1000) * 1000 + (i + 1) * 10;
    default: return (EX / 10) * 10 + i + 1;
  }
}

// The button clicks even when the mode is already set, but the labels are redrawn only on a
// change.
void set_mode(BOOLEAN step_by_step) {
  BUTTON_INSTR.Click();
  if (INSTRUCTION != step_by_step) {
    INSTRUCTION = step_by_step;
    show_mode_switch();
  }
}

// Scan codes of the extended keys that move the highlight.
constexpr int SCAN_UP = 72, SCAN_DOWN = 80, SCAN_SHIFT_TAB = 15;

// The highlight is the pressed look of a button, and exactly one button holds it while the user
// moves about. n must be at least 1, since buttons[0] is pressed at once and the moves divide by
// n.
void menu_choice_keyboard(int n, Button* buttons, int level, bool switch_allowed) {
  int current = 0;
  ANYPRESSED = TRUE;
  buttons[0].Press();
  const auto move_to = [&](int next) {
    buttons[current].Release();
    current = next;
    buttons[current].Press();
  };
  while (!CHOSEN) {
    int key = getch();
    if (key == 0) {   // extended keys: the arrows and Shift+Tab move too
      // The second getch fetches the scan code. It is mapped to 9 for forward, to -2 for back, or
      // to -1, which ends in the beep below.
      switch (getch()) {
        case SCAN_DOWN: key = 9; break;
        case SCAN_UP:
        case SCAN_SHIFT_TAB: key = -2; break;
        default: key = -1; break;
      }
    }
    switch (key) {
      case 9:
      case 32:
        move_to((current + 1) % n);
        break;
      case -2:
        // Adding n keeps the remainder from going negative: from item 0 of 5 the step back gives
        // (0 + 4) % 5 = 4.
        move_to((current + n - 1) % n);
        break;
      case 13:
        EX = item_code(current, level);
        CHOSEN = TRUE;
        buttons[current].Release();
        CLICK_SOUND();
        delay(200);
        break;
      case 27:
        EX = 0;
        CHOSEN = TRUE;
        BUTTON_Q.Click();
        break;
      case 'A':
      case 'a':
        // Where the switch is not allowed, the mode keys do nothing and do not beep.
        if (switch_allowed) set_mode(FALSE);
        break;
      case 'S':
      case 's':
      case 'I':
      case 'i':
        if (switch_allowed) set_mode(TRUE);
        break;
      default:
        ERROR_BEEP();
        break;
    }
  }
}

// Event 2 shows a button as pressed, event 1 lets the pressed look follow the pointer, and event 4
// makes the choice. What counts is the button under the pointer at event 4, not the one pressed
// first.
void menu_choice_mouse(int n, Button* buttons, int level, bool switch_allowed) {
  while (!CHOSEN) {
    if (!QueryMouseEventWaiting()) continue;
    HideMouseCursor();
    GetMouseEvent(&MouseEvent);
    const int x = MouseEvent.X, y = MouseEvent.Y;
    bool chosen_now = false;
    switch (MouseEvent.Event) {
      case 2:
        for (int i = 0; i < n; ++i)
          if (buttons[i].INRECT(x, y)) {
            buttons[i].Press();
            break;
          }
        if (BUTTON_Q.INRECT(x, y)) BUTTON_Q.Press();
        if (switch_allowed && BUTTON_INSTR.INRECT(x, y)) BUTTON_INSTR.Press();
        ANYPRESSED = TRUE;
        break;
      case 1:
        // Without this check, merely passing over the buttons would press them.
        if (ANYPRESSED) {
          for (int i = 0; i < n; ++i) buttons[i].Change(x, y);
          BUTTON_Q.Change(x, y);
          if (switch_allowed) BUTTON_INSTR.Change(x, y);
        }
        break;
      case 4:
        for (int i = 0; i < n; ++i)
          if (buttons[i].INRECT(x, y)) {
            EX = item_code(i, level);
            CHOSEN = TRUE;
            buttons[i].Release();
            chosen_now = true;
            break;
          }
        if (BUTTON_Q.INRECT(x, y)) {
          EX = 0;
          CHOSEN = TRUE;
          BUTTON_Q.Release();
          chosen_now = true;
        }
        if (switch_allowed && BUTTON_INSTR.INRECT(x, y)) {
          INSTRUCTION = INSTRUCTION ? FALSE : TRUE;
          show_mode_switch();
        }
        ANYPRESSED = FALSE;
        // Sound and delay wait until both the menu buttons and BUTTON_Q have been tested.
        if (chosen_now) {
          CLICK_SOUND();
          delay(200);
        }
        break;
      default:
        break;
    }
    ShowMouseCursor();
  }
}

}  // namespace

void CONFIGURE_BUTTONS() {
  setup_menu(BUTTON_MM, MAIN_ITEMS, 5, 340, 30);
  setup_menu(BUTTON_WW, WHOLE_ITEMS, 13, 200, 27);
  setup_menu(BUTTON_FF, FRACTION_ITEMS, 8, 200, 30);
  setup_menu(BUTTON_DD, DECIMAL_ITEMS, 12, 240, 27);
  setup_menu(BUTTON_ALG, ALGEBRA_ITEMS, 2, 340, 30);
  setup_menu(BUTTON_SWP, SWAMP_ITEMS, 13, 150, 30);
  if (MOUSE)
    BUTTON_Q.init(SCREEN, 540, 305, 40, 30, "Quit", 4, 4, 15);
  else
    BUTTON_Q.init(SCREEN, 540, 304, 40, 30, "Esc", 4, 4, 15);
  BUTTON_INSTR.init(SCREEN, 150, 304, 340, 30, "", 3, 3, 15);
  setup_keypad();
}

void ShowMainMenu() {
  paint_screen(1);
  CH_FONT_C(1, 5, 3, 5, 4);
  settextjustify(CENTER_TEXT, BOTTOM_TEXT);
  setcolor(14);
  outtextxy(320, 45, "Numbrook");
  for (Button& b : BUTTON_MM) b.Display(5, 9, 1, 15, 8);
  BUTTON_Q.Display(5, 10, 1, 15, 8);
  show_mode_switch();
  if (!MOUSE) {
    setcolor(14);
    CH_FONT_C(3, 2, 5, 32, 100);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    outtextxy(333, 282, "Use TAB or the SPACEBAR to highlight a topic and press ENTER.");
    outtextxy(326, 340, "Press A or S to switch between Final Answer Only and Step by Step modes.");
  }
  finish_menu_screen();
}

void ShowMenu(int n, Button* buttons, const char* title) {
  paint_screen(1);
  setcolor(14);
  CH_FONT_C(1, 5, 4, 5, 5);
  outtextxy(320, 35, title);
  // The column headings belong to this menu alone; it also goes without the mode switch.
  if (EX == 5000) {
    setcolor(13);
    CH_FONT_C(1, 1, 1, 3, 4);
    outtextxy(120, 82, "Wholes");
    outtextxy(320, 82, "Fractions");
    outtextxy(515, 82, "Decimals");
  }
  for (int i = 0; i < n; ++i) buttons[i].Display(5, 9, 1, 15, 8);
  BUTTON_Q.Display(5, 10, 1, 15, 8);
  if (EX != 5000) show_mode_switch();
  finish_menu_screen();
}

void GetMenuChoice(int n, Button* buttons, int level) {
  // Must be read before the choice, which overwrites EX.
  const bool switch_allowed = EX != 5000;
  ANYPRESSED = FALSE;
  CHOSEN = FALSE;
  if (MOUSE)
    menu_choice_mouse(n, buttons, level, switch_allowed);
  else
    menu_choice_keyboard(n, buttons, level, switch_allowed);
}

void GetSubTopic() {
  struct TopicMenu {
    int code, n;
    Button* buttons;
    const char* title;
  };
  static const TopicMenu MENUS[5] = {{1000, 13, BUTTON_WW, "Whole Numbers"},
                                     {2000, 8, BUTTON_FF, "Fractions"},
                                     {3000, 12, BUTTON_DD, "Decimals and Percents"},
                                     {4000, 2, BUTTON_ALG, "Algebra"},
                                     {5000, 13, BUTTON_SWP, "Vivade ruz Araru"}};
  // A pass with a topic code shows that menu first; any other code goes straight on to the
  // start-up below. An exercise therefore steers the loop by the EX it leaves: 1000 brings its
  // menu back, 0 ends the loop, and an unchanged code starts it again with fresh counters.
  while (EX != 0) {
    for (const TopicMenu& m : MENUS)
      if (EX == m.code) {
        ShowMenu(m.n, m.buttons, m.title);
        GetMenuChoice(m.n, m.buttons, 1);
        break;
      }
    // The menu may just have set EX to 0, and the loop condition is not tested until the next
    // pass.
    if (EX == 0) return;
    ExerciseStartup startup = FIND_EXERCISE(EX);
    if (startup == nullptr) {
      // Not available: back to its topic menu.
      EX = (EX / 1000) * 1000;
      // EX is a topic code again, for example 4020 became 4000, so the next pass finds it in
      // MENUS.
      continue;
    }
    PREPARE_EXERCISE_SCREEN();
    NO_CORRECT = 0;
    NO_PROBS = 0;
    startup();
  }
}

static std::string report_state() {
  char buf[96];
  // The text takes 38 characters and four 32-bit numbers at most 11 each, 82 in all, so the buffer
  // holds it with its end mark.
  std::snprintf(buf, sizeof buf, "EX=%d INSTRUCTION=%d NO_CORRECT=%d NO_PROBS=%d", EX, int(INSTRUCTION), NO_CORRECT,
                NO_PROBS);
  return buf;
}

int RUN_PROGRAM() {
  plat::set_state_reporter(report_state);
  int driver = EGA, mode = EGAHI;
  initgraph(&driver, &mode, "");
  SetVGAMode(16);

  MOUSE = ResetMouse() != 0 ? TRUE : FALSE;
  // From here on MOUSE also means that the queue is installed, which the shutdown relies on when
  // it removes the queue.
  if (MOUSE && !InstallMouseEventQueue(100, 7)) MOUSE = FALSE;  // no queue: keyboard only

  unsigned seed;
  // Without a seed from the options, the low 16 bits of the clock serve as seed.
  if (!plat::seeded_by_option(&seed)) seed = static_cast<unsigned>(clock_seconds() & 0xFFFF);
  srand15(seed);

  INSTRUCTION = FALSE;
  ANYPRESSED = CHOSEN = ENTER = PENDOWN = FALSE;

  // init measures the height of the window's font, so graphics must be running by now.
  TW.init(5, 10, 0);
  GW.init(3, 4, 6);
  CMTW.init(3, 5, 3);
  CW1.init(45, 100, 2);
  CW2.init(45, 100, 1);
  CWP.init(45, 100, 1);

  // The Quit or Esc labels depend on MOUSE, so this has to follow the mouse test.
  CONFIGURE_BUTTONS();

  ShowMouseCursor();
  INTRO_MSG();

  for (;;) {
    ShowMainMenu();
    GetMenuChoice(5, BUTTON_MM, 0);
    // GetSubTopic returns only with EX at 0, so a 0 here comes from the main menu itself and ends
    // the program.
    if (EX == 0) break;
    GetSubTopic();
  }

  if (MOUSE) {
    HideMouseCursor();
    RemoveMouseEventQueue();
  }
  SetVGAMode(3);
  return 0;
}
