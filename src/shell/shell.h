// The program shell: start-up, the main and topic menus, dispatch, welcome
// screen.
#pragma once
#include "toolkit/window.h"

namespace shell {

// Creates every shared button (menus, Quit/Esc, mode switch, keypad).
void configure_buttons();
void show_main_menu();
void run_topic_menus();
// Welcome screen, shown once after start-up.
void show_welcome();
// The whole program from start-up to shutdown; returns the exit status.
int run_program();

}  // namespace shell
