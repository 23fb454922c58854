// A teacher's settings: the files read at start (the machine's, then the
// user's, then --config), plain `key = value` lines with `#` comments, and
// the same keys given on the command line, read last.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct Options;

struct Settings {
  // items: the menu items offered (codes such as 2050), in the order given;
  // when `items_limited` is false (no items line, or "items = all") every
  // item is offered.
  bool items_limited = false;
  std::vector<int> items;
  std::string items_origin;       // "FILE:LINE: items" or "--items", for messages about its codes
  bool step_by_step = false;      // mode: step-by-step (true) or final-answer at start
  bool fullscreen = false;
  bool sound = true;
  std::vector<std::string> pupils;  // the names offered by the pupil picker; empty: none
  bool record = true;             // record: yes/no, whether answers are recorded
  bool kiosk = false;             // no Quit on the main menu, ESC does not end the run
  bool skippable_animations = true;   // animations: skippable (the default) or normal
};

// Whether `key` is a setting's key ("items", "mode", ...).
bool is_setting_key(std::string_view key);
// Whether the key is a yes/no setting, which a bare command-line option
// (--kiosk) turns on.
bool is_yes_no_setting(std::string_view key);

// Sets one setting from its key and value (both without blanks around
// them); `origin` says where it was given, for later messages about it.
// Returns what is wrong ("mode is final-answer or step-by-step, not 'x'"), or
// "" when the setting was taken.
std::string set_setting(std::string_view key, std::string_view value, const std::string& origin, Settings& settings);

// Reads the `key = value` lines of `text` into `settings`, later lines
// winning.  Each bad line (no "=", an unknown key, a bad value) is left out
// and reported in `messages` as "ORIGIN:LINE: what is wrong"; the other
// lines still count.
void read_settings(std::string_view text, const std::string& origin, Settings& settings,
                   std::vector<std::string>& messages);

// The files read at start, in order: the machine's
// ($NUMBROOK_SYSTEM_CONFIG, else /etc/numbrook/numbrook.conf), the user's
// ($XDG_CONFIG_HOME/numbrook/numbrook.conf, else ~/.config/...), then
// `extra` (--config) when given.
std::vector<std::string> settings_files(const std::string& extra);

// The settings of this run: every file of settings_files (a missing machine
// or user file is no error, a missing --config file is), then the settings
// given on the command line (`opts.setting_options`), then --fullscreen and
// --mute.  Sets opts.fullscreen and opts.mute from the result.
Settings load_settings(Options& opts, std::vector<std::string>& messages);

// The settings the run started with (set once by the start-up; defaults
// before that).
const Settings& settings();
void use_settings(const Settings& s);

}  // namespace plat
