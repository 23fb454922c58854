// The program shell: start-up, the main and topic menus, dispatch, welcome
// screen.
#pragma once
#include <string>
#include <vector>

#include "platform/settings.h"
#include "toolkit/window.h"

namespace shell {

// Creates every shared button (menus, Quit/Esc, mode switch, keypad); the
// menus hold the items the settings offer (plat::settings()).
void configure_buttons();
void show_main_menu();
void run_topic_menus();
// Welcome screen, shown once after start-up.
void show_welcome();
// Checks the settings' item codes against the menus before the run: a code
// no menu item has is left out, with a message "FILE:LINE: ..." in
// `messages`; the item of `launch_code` is offered too.  Returns false, with
// a message, when `launch_code` (not 0) is neither an item's code nor one of
// the items of its sub-menu.
bool check_items(plat::Settings& settings, int launch_code, std::vector<std::string>& messages);
// The whole program from start-up to shutdown; returns the exit status.
// With `launch_code` the run starts in that item (2050) or sub-menu item
// (2052) after the welcome; leaving it brings its menu back.
int run_program(int launch_code = 0);

// ---- who is practising, and the progress record ------------------------------------

// After the welcome: decides the pupil (--pupil; else the "Who is
// practising?" screen when the settings list pupils; else the desktop's
// user) and records every counted answer for them (the record is opened at
// the first).
// Nothing is recorded with --no-record or `record = no`, nor in a headless
// run without --pupil.  False when the pupil chose Quit on that screen.
bool start_progress_record(const plat::Settings& settings);
void stop_progress_record();
// The "Who is practising?" screen: one button per name (the first ten),
// Quit/Esc (none in a kiosk).  Returns the name chosen; empty after Quit/Esc.
std::string choose_pupil(const std::vector<std::string>& names);
// --report: writes the progress page of every pupil (or of `pupil`) to
// `path`.  Returns the exit status.
int write_progress_report(const std::string& path, const std::string& pupil);

}  // namespace shell
