// The program shell: start-up, the main and topic menus, dispatch, welcome
// screen.
#pragma once
#include "toolkit/window.h"

namespace shell {

// Creates every shared button (menus, Quit/Esc, mode switch, keypad).
void CONFIGURE_BUTTONS();
void ShowMainMenu();
void GetSubTopic();
// Welcome screen, shown once after start-up.
void INTRO_MSG();
// The whole program from start-up to shutdown; returns the exit status.
int RUN_PROGRAM();

}  // namespace shell
