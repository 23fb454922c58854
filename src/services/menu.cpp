// Menus of buttons with the mode switch, the exercise screen and the start-up
// loop of the exercises with a sub-menu.
#include "services/menu.h"

#include "mouse/mouse.h"
#include "platform/console.h"
#include "services/answer.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;

namespace kit {

namespace {

int item_code(int i, int level) {
  switch (level) {
    case 0: return (i + 1) * 1000;
    case 1: return (EX / 1000) * 1000 + (i + 1) * 10;
    default: return (EX / 10) * 10 + i + 1;
  }
}

void set_mode(bool step_by_step) {
  BUTTON_INSTR.Click();
  if (INSTRUCTION != step_by_step) {
    INSTRUCTION = step_by_step;
    SHOW_MODE_SWITCH();
  }
}

// Scan codes of the extended keys that move the highlight.
constexpr int SCAN_UP = 72, SCAN_DOWN = 80, SCAN_SHIFT_TAB = 15;

void menu_choice_keyboard(int n, Button* buttons, int level, bool switch_allowed) {
  int current = 0;
  ANYPRESSED = true;
  buttons[0].Press();
  const auto move_to = [&](int next) {
    buttons[current].Release();
    current = next;
    buttons[current].Press();
  };
  while (!CHOSEN) {
    int key = plat::getch();
    if (key == 0) {   // extended keys: the arrows and Shift+Tab move too
      switch (plat::getch()) {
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
        move_to((current + n - 1) % n);
        break;
      case 13:
        EX = item_code(current, level);
        CHOSEN = true;
        buttons[current].Release();
        CLICK_SOUND();
        plat::delay(200);
        break;
      case 27:
        EX = 0;
        CHOSEN = true;
        BUTTON_Q.Click();
        break;
      case 'A':
      case 'a':
        if (switch_allowed) set_mode(false);
        break;
      case 'S':
      case 's':
      case 'I':
      case 'i':
        if (switch_allowed) set_mode(true);
        break;
      default:
        ERROR_BEEP();
        break;
    }
  }
}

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
        ANYPRESSED = true;
        break;
      case 1:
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
            CHOSEN = true;
            buttons[i].Release();
            chosen_now = true;
            break;
          }
        if (BUTTON_Q.INRECT(x, y)) {
          EX = 0;
          CHOSEN = true;
          BUTTON_Q.Release();
          chosen_now = true;
        }
        if (switch_allowed && BUTTON_INSTR.INRECT(x, y)) {
          INSTRUCTION = !INSTRUCTION;
          SHOW_MODE_SWITCH();
        }
        ANYPRESSED = false;
        if (chosen_now) {
          CLICK_SOUND();
          plat::delay(200);
        }
        break;
      default:
        break;
    }
    ShowMouseCursor();
  }
}

}  // namespace

void PAINT_SCREEN(int color) {
  HideMouseCursor();
  setviewport(0, 0, 639, 349, 1);
  PAINT_BG(ENTIRE_SCREEN, color, 5);
}

void SHOW_MODE_SWITCH() {
  if (INSTRUCTION)
    BUTTON_INSTR.Display2(8, 15);
  else
    BUTTON_INSTR.Display2(15, 8);
}

// Colour 15 and the standard text style of the menus; the cursor back on.
void FINISH_MENU_SCREEN() {
  setcolor(WHITE);
  CH_FONT_R(3, 4, 5, 3, 5);
  ShowMouseCursor();
}

void ShowMenu(int n, Button* buttons, const char* title) {
  PAINT_SCREEN(BLUE);
  setcolor(YELLOW);
  CH_FONT_C(1, 5, 4, 5, 5);
  outtextxy(320, 35, title);
  if (EX == 5000) {
    setcolor(LIGHTMAGENTA);
    CH_FONT_C(1, 1, 1, 3, 4);
    outtextxy(120, 82, "Wholes");
    outtextxy(320, 82, "Fractions");
    outtextxy(515, 82, "Decimals");
  }
  for (int i = 0; i < n; ++i) buttons[i].Display(5, 9, 1, 15, 8);
  BUTTON_Q.Display(5, 10, 1, 15, 8);
  // Quirk: The board game's menu has no mode switch
  if (EX != 5000) SHOW_MODE_SWITCH();
  FINISH_MENU_SCREEN();
}

void GetMenuChoice(int n, Button* buttons, int level) {
  // Quirk: The board game's menu has no mode switch
  const bool switch_allowed = EX != 5000;
  ANYPRESSED = false;
  CHOSEN = false;
  if (MOUSE)
    menu_choice_mouse(n, buttons, level, switch_allowed);
  else
    menu_choice_keyboard(n, buttons, level, switch_allowed);
}


namespace {
// `area` in the work-area colour, then the dialog strip (Step by Step) or
// the keypad (Final Answer Only) below it.
void PAINT_EXERCISE_SCREEN(const int* area) {
  HideMouseCursor();
  setviewport(0, 0, 639, 349, 1);
  PAINT_BG(area, BG_COLOR, 5);
  ShowMouseCursor();
  if (INSTRUCTION)
    TW.Display();
  else
    SHOW_KEYPAD(NUM_BUTTONS);
}
}  // namespace

void PREPARE_EXERCISE_SCREEN(const ExerciseInfo& item) {
  const int category = item.code / 1000;
  NUM_BUTTONS = category == 1 ? 13 : category == 3 ? 14 : 15;
  if (!item.own_screen) PAINT_EXERCISE_SCREEN(ENTIRE_SCREEN);
  CH_FONT_R(3, 4, 5, 3, 5);
  setcolor(WHITE);
}

void RUN_SUBMENU_EXERCISE(const char* title, const SubMenuItem* items, int n) {
  const int code = EX;
  while (EX / 10 == code / 10) {
    if (EX == code) {
      for (int i = 0; i < n; ++i) BUTTON_X[i].init(SCREEN, 150, items[i].top, 340, 30, items[i].label, 8, 7, 15);
      ShowMenu(n, BUTTON_X, title);
      GetMenuChoice(n, BUTTON_X, 2);
      if (EX == 0) {
        EX = (code / 1000) * 1000;
        return;
      }
      PAINT_EXERCISE_SCREEN(WORK_AREA);
      CH_FONT_R(3, 4, 5, 3, 5);
      setcolor(WHITE);
    }
    const int item = EX % 10 - 1;
    if (item < 0 || item >= n) {  // not one of the sub-menu's items
      EX = code;
      continue;
    }
    const SubMenuItem& it = items[item];
    if (it.spiral) {
      setviewport(0, 0, 639, 279, 1);
      DEMO_SPI(320, 140, 750);
      PAINT_BG(WORK_AREA, BG_COLOR, 5);
      setviewport(0, 0, 639, 349, 1);
    }
    if (INSTRUCTION) HideMouseCursor();
    it.run();
    if (INSTRUCTION) ShowMouseCursor();
    // Quirk: Explanations count nothing
    if (EX == 0 || it.lesson) EX = code;
  }
}

}  // namespace kit
