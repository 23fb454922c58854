// The program shell: start-up, menus, dispatch, welcome screen.
#pragma once
#include "toolkit/window.h"

// Creates every shared button (menus, Quit/Esc, mode switch, keypad).
void CONFIGURE_BUTTONS();
void ShowMainMenu();
void ShowMenu(int n, Button* buttons, const char* title);
void GetMenuChoice(int n, Button* buttons, int level);
void GetSubTopic();
// Welcome screen, shown once after start-up.
void INTRO_MSG();
// Paints the exercise screen for the code in EX (keypad or dialog strip) and
// selects the exercise text style.
void PREPARE_EXERCISE_SCREEN();
// The whole program from start-up to shutdown; returns the exit status.
int RUN_PROGRAM();
