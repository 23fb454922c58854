// The program shell: start-up, the main and topic menus, dispatch, welcome
// screen.
#pragma once
#include <string>
#include <vector>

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

// ---- who is practising, and the progress record ------------------------------------

// The settings that decide who is recorded: the names offered by the
// "Who is practising?" screen, and whether anything is recorded.
struct PupilSettings {
  std::vector<std::string> pupils;
  bool record = true;
};
// `pupils` (names separated by commas) and `record` (yes/no) from
// /etc/numbrook/numbrook.conf, then $XDG_CONFIG_HOME/numbrook/numbrook.conf
// (~/.config/... when unset), the later file winning; other keys are left
// to the settings reader.
PupilSettings read_pupil_settings();
// After the welcome: decides the pupil (--pupil; else the "Who is
// practising?" screen when the settings list pupils; else the desktop's
// user) and records every counted answer for them (the record is opened at
// the first).
// Nothing is recorded with --no-record or `record = no`, nor in a headless
// run without --pupil.  False when the pupil chose Quit on that screen.
bool start_progress_record(const PupilSettings& settings);
void stop_progress_record();
// The "Who is practising?" screen: one button per name (the first ten),
// Quit/Esc.  Returns the name chosen; empty after Quit/Esc.
std::string choose_pupil(const std::vector<std::string>& names);
// --report: writes the progress page of every pupil (or of `pupil`) to
// `path`.  Returns the exit status.
int write_progress_report(const std::string& path, const std::string& pupil);

}  // namespace shell
