// The settings files and the settings given on the command line.
#include "platform/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/console.h"

namespace plat {

namespace {

// The settings of the run, set once by the start-up and read by the shell
// for the whole run.
Settings run_settings;

// The carriage return counts as a blank because files are read in binary and split at '\n' only,
// so a line ending in "\r\n" still carries its '\r' when it is trimmed.
constexpr std::string_view kBlanks = " \t\r";
// Counted in characters, not bytes. The message in read_names spells the number out, so the two
// change together.
constexpr size_t kLongestPupilName = 30;
// is_setting_key answers from this list while set_setting has its own chain of comparisons, so a
// new key goes into both.
constexpr std::string_view kKeys[] = {"items", "mode", "fullscreen", "sound", "pupils", "record", "kiosk", "animations"};

std::string_view trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(kBlanks);
  // Text of blanks alone gives an empty view; passing npos on to substr would throw.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// yes/no (also on/off, true/false); false when the value is none of them.
bool read_yes_no(std::string_view value, bool& out) {
  if (value == "yes" || value == "on" || value == "true") {
    out = true;
  } else if (value == "no" || value == "off" || value == "false") {
    out = false;
  } else {
    return false;
  }
  return true;
}

// The codes of an items line, separated by commas or blanks.  Returns what
// is wrong, or "" when every code is a whole number.
std::string read_codes(std::string_view value, std::vector<int>& codes) {
  codes.clear();
  size_t i = 0;
  while (i < value.size()) {
    const size_t start = value.find_first_not_of(", \t", i);
    // Only separators are left. A run of them counts as one, so "2050, ,2060," gives two codes and
    // no error, whereas read_names refuses an empty entry.
    if (start == std::string_view::npos) break;
    size_t end = value.find_first_of(", \t", start);
    if (end == std::string_view::npos) end = value.size();
    const std::string_view word = value.substr(start, end - start);
    int code = 0;
    const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), code);
    // from_chars stops at the first character that does not fit, so "20x" yields 20 with `rest` at
    // the x; the comparison with the word's end refuses it. A number too large for int comes back
    // as an error, and zero and negative numbers are refused as well.
    if (error != std::errc() || rest != word.data() + word.size() || code <= 0)
      return "'" + std::string(word) + "' is not an item's code (a number such as 2050)";
    codes.push_back(code);
    i = end;
  }
  if (codes.empty()) return "items needs at least one code (such as 2050), or all";
  return "";
}

// The names of a pupils line, separated by commas (a name may hold blanks).
// Returns what is wrong, or "".  The names themselves are never repeated in
// a message.
std::string read_names(std::string_view value, std::vector<std::string>& names) {
  names.clear();
  // An empty value is valid and means no names, so a later "pupils =" line clears the names of an
  // earlier file.
  if (value.empty()) return "";
  size_t start = 0;
  for (;;) {
    const size_t comma = value.find(',', start);
    // Without a further comma the count is npos, which takes the rest of the value. After a
    // trailing comma `start` equals the size, which substr still allows: the name is then empty
    // and refused.
    const std::string_view name = trimmed(value.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (name.empty()) return "pupils has an empty name (names are separated by commas)";
    // Characters, not bytes: a UTF-8 continuation byte (10xxxxxx) starts none.
    const size_t characters = static_cast<size_t>(
        std::count_if(name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    if (characters > kLongestPupilName) return "pupils has a name longer than 30 characters";
    // The cast keeps the bytes of UTF-8 letters, 128 and up, from looking negative and so below
    // 32. A tab inside a name is refused here, since trimming removes only those at its ends.
    for (const char c : name)
      if (static_cast<unsigned char>(c) < 32 || c == 127) return "pupils has a name with a control character";
    for (const std::string& earlier : names)
      if (earlier == name) return "pupils has a name given twice";
    names.emplace_back(name);
    if (comma == std::string_view::npos) return "";
    start = comma + 1;
  }
}

}  // namespace

// A refused value leaves `s` as it was: lists are parsed into locals and moved in only when whole,
// and the flags are written only on a match.
std::string set_setting(std::string_view key, std::string_view value, const std::string& where, Settings& s) {
  // The second word is the one that sets the flag, so the order of the arguments matters:
  // "step-by-step" gives true, "final-answer" false.
  const auto one_of = [&](std::string_view a, std::string_view b, bool& out) -> std::string {
    if (value == a || value == b) {
      out = value == b;
      return "";
    }
    return std::string(key) + " is " + std::string(a) + " or " + std::string(b) + ", not '" + std::string(value) + "'";
  };
  const auto yes_no = [&](bool& out) -> std::string {
    if (read_yes_no(value, out)) return "";
    return std::string(key) + " is yes or no, not '" + std::string(value) + "'";
  };
  if (key == "items") {
    if (value == "all") {   // a later file gives back every item
      s.items_limited = false;
      s.items.clear();
      return "";
    }
    std::vector<int> codes;
    std::string wrong = read_codes(value, codes);
    if (!wrong.empty()) return wrong;
    s.items_limited = true;
    s.items = std::move(codes);
    // A line of a file gives "FILE:3: items"; on the command line load_settings passes "--items",
    // which already names the key.
    s.items_origin = where == "--items" ? where : where + ": items";
    return "";
  }
  if (key == "mode") return one_of("final-answer", "step-by-step", s.step_by_step);
  if (key == "animations") return one_of("normal", "skippable", s.skippable_animations);
  if (key == "sound") {
    if (read_yes_no(value, s.sound)) return "";
    return "sound is on or off, not '" + std::string(value) + "'";
  }
  if (key == "fullscreen") return yes_no(s.fullscreen);
  if (key == "record") return yes_no(s.record);
  if (key == "kiosk") return yes_no(s.kiosk);
  if (key == "pupils") {
    std::vector<std::string> names;
    std::string wrong = read_names(value, names);
    if (wrong.empty()) s.pupils = std::move(names);
    return wrong;
  }
  return "unknown key '" + std::string(key) + "'";
}


bool is_setting_key(std::string_view key) {
  for (const std::string_view k : kKeys)
    if (k == key) return true;
  return false;
}

bool is_yes_no_setting(std::string_view key) { return key == "fullscreen" || key == "record" || key == "kiosk"; }

void read_settings(std::string_view text, const std::string& origin, Settings& settings,
                   std::vector<std::string>& messages) {
  int line_number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so that messages give the line's number
    // in the file.
    ++line_number;
    // A '#' anywhere starts a comment, so no value can hold one. Without it find gives npos and
    // the whole line is kept.
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::string where = origin + ":" + std::to_string(line_number);
    // The first '=' splits the line; further ones belong to the value.
    const size_t eq = line.find('=');
    std::string wrong;
    if (eq == std::string_view::npos)
      wrong = "not a 'key = value' line";
    else if (trimmed(line.substr(0, eq)).empty())
      wrong = "no key before '='";
    else
      wrong = set_setting(trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)), where, settings);
    if (!wrong.empty()) messages.push_back(where + ": " + wrong + "; the line is left out");
  }
}

std::vector<std::string> settings_files(const std::string& extra) {
  std::vector<std::string> files;
  const char* system = std::getenv("NUMBROOK_SYSTEM_CONFIG");
  // A variable that is set but empty counts as not set.
  files.emplace_back(system && *system ? system : "/etc/numbrook/numbrook.conf");
  // The base directory specification ignores a relative XDG_CONFIG_HOME.
  const char* config_home = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (config_home && config_home[0] == '/')
    files.push_back(std::string(config_home) + "/numbrook/numbrook.conf");
  else if (home && *home)
    files.push_back(std::string(home) + "/.config/numbrook/numbrook.conf");
  // Last in the list, so its lines win over the other files'.
  if (!extra.empty()) files.push_back(extra);
  return files;
}

Settings load_settings(Options& opts, std::vector<std::string>& messages) {
  Settings s;
  // All files write into the same Settings, so a later file replaces just the keys it names; an
  // items or pupils list is replaced whole, not added to.
  for (const std::string& file : settings_files(opts.config_path)) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {   // no machine or user file is the usual case; a --config file must be there
      if (file == opts.config_path) messages.push_back(file + ": cannot be read; its settings are left out");
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    read_settings(text.str(), file, s, messages);
  }
  for (const auto& [key, value] : opts.setting_options) set_setting(key, value, "--" + key, s);
  // These two options work one way: given, they override files and keys; absent, they leave the
  // setting alone.
  if (opts.fullscreen) s.fullscreen = true;
  if (opts.mute) s.sound = false;
  // Written back because the browser backend takes fullscreen and mute from the options when it is
  // opened, so this has to run before that.
  opts.fullscreen = s.fullscreen;
  opts.mute = !s.sound;
  return s;
}

const Settings& settings() { return run_settings; }
void use_settings(const Settings& s) { run_settings = s; }

}  // namespace plat
