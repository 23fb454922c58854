// A teacher's settings: the reader of the `key = value` lines, the order of
// the files and the command line, the codes checked against the menus, and
// each setting's effect on a headless run.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "platform/console.h"
#include "platform/settings.h"
#include "shell/exercise_table.h"
#include "shell/shell.h"

namespace {

// The settings as one line, written out by hand in the cases below.
std::string describe(const plat::Settings& s) {
  std::string items = "all";
  if (s.items_limited) {
    items.clear();
    for (const int code : s.items) items += (items.empty() ? "" : ",") + std::to_string(code);
  }
  std::string pupils;
  for (const std::string& name : s.pupils) pupils += (pupils.empty() ? "" : "|") + name;
  const auto yes = [](bool b) { return b ? "yes" : "no"; };
  return "items=" + items + " mode=" + (s.step_by_step ? "step-by-step" : "final-answer") +
         " fullscreen=" + yes(s.fullscreen) + " sound=" + yes(s.sound) + " pupils=" + pupils +
         " record=" + yes(s.record) + " kiosk=" + yes(s.kiosk) +
         " animations=" + (s.skippable_animations ? "skippable" : "normal");
}

const std::string kDefaults =
    "items=all mode=final-answer fullscreen=no sound=yes pupils= record=yes kiosk=no animations=skippable";

TEST(Settings, LinesOfFilesReadInOrder) {
  const struct {
    std::vector<std::pair<const char*, const char*>> files;  // name, text: read in this order
    std::string settings;
    std::vector<std::string> lines_left_out;                 // "FILE:LINE" of each bad line
  } cases[] = {
      {{{"a", ""}}, kDefaults, {}},
      // Comments, blank lines, blanks around keys and values, DOS line ends.
      {{{"a", "# the class's settings\n\n   \n  mode=step-by-step   # for the first week\r\nkiosk = yes\r\n"}},
       "items=all mode=step-by-step fullscreen=no sound=yes pupils= record=yes kiosk=yes animations=skippable", {}},
      // Codes separated by commas or blanks; names by commas, blanks kept inside.
      {{{"a", "items = 2050, 2060 1010,,\t3010\npupils = Ann Lee, Bo ,Zoë Ångström-Müller Østergård\nsound = off\nrecord = no\n"
              "fullscreen = yes\nanimations = normal"}},
       "items=2050,2060,1010,3010 mode=final-answer fullscreen=yes sound=no pupils=Ann Lee|Bo|Zoë Ångström-Müller Østergård record=no "
       "kiosk=no animations=normal",
       {}},
      // Each bad line is left out with its number; the lines around it count.
      {{{"a", "sound = off\nmode = sideways\ncolour = red\nkiosk = yes\njunk\n = 3\nitems = 20x0\nrecord = maybe\n"
              "items =\npupils = Ann,,Bo\npupils = Ann, Ann\nanimations = fast\nfullscreen = 1"}},
       "items=all mode=final-answer fullscreen=no sound=no pupils= record=yes kiosk=yes animations=skippable",
       {"a:2", "a:3", "a:5", "a:6", "a:7", "a:8", "a:9", "a:10", "a:11", "a:12", "a:13"}},
      // A later file wins, key by key; an empty pupils line clears the names.
      {{{"machine", "mode = step-by-step\nsound = off\nitems = 1010\npupils = Ann"},
        {"user", "mode = final-answer\nitems = 2050 2060\npupils ="}},
       "items=2050,2060 mode=final-answer fullscreen=no sound=no pupils= record=yes kiosk=no animations=skippable",
       {}},
      // items = all gives every item back; a name of 31 characters is too long.
      {{{"machine", "items = 1010\npupils = Ann"}, {"user", "items = all\npupils = Abcdefghij Abcdefghij Abcdefghi"}},
       "items=all mode=final-answer fullscreen=no sound=yes pupils=Ann record=yes kiosk=no animations=skippable",
       {"user:2"}},
      // A bad line in a later file keeps the earlier file's value.
      {{{"machine", "mode = step-by-step"}, {"user", "\nmode = both"}},
       "items=all mode=step-by-step fullscreen=no sound=yes pupils= record=yes kiosk=no animations=skippable",
       {"user:2"}},
  };
  for (const auto& c : cases) {
    plat::Settings s;
    std::vector<std::string> messages;
    for (const auto& [name, text] : c.files) plat::read_settings(text, name, s, messages);
    EXPECT_EQ(describe(s), c.settings) << c.files[0].second;
    ASSERT_EQ(messages.size(), c.lines_left_out.size()) << c.files[0].second;
    for (size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(messages[i].rfind(c.lines_left_out[i] + ": ", 0), 0u) << messages[i];
  }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// The machine's file, the user's, --config, then the command line: each later
// one wins, and --fullscreen and --mute reach the window's options.
TEST(Settings, MachineThenUserThenConfigThenCommandLine) {
  const std::string folder = e2e::temp_path("_settings");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(mkdir((folder + "/numbrook").c_str(), 0700), 0);
  const std::string machine = folder + "/machine.conf", user = folder + "/numbrook/numbrook.conf",
                    extra = folder + "/class.conf";
  std::ofstream(machine) << "items = 1010\nmode = step-by-step\nsound = off\nkiosk = yes\nrecord = no\n";
  std::ofstream(user) << "items = 2050\nkiosk = no\npupils = Ann\n";
  std::ofstream(extra) << "kiosk = yes\nmode = final-answer\nbad line\n";
  ScopedEnv system_file("NUMBROOK_SYSTEM_CONFIG", machine), config_home("XDG_CONFIG_HOME", folder);
  EXPECT_EQ(plat::settings_files(extra), (std::vector<std::string>{machine, user, extra}));

  std::vector<std::string> args = {"numbrook", "--config", extra, "--mode", "step-by-step", "--items=3010",
                                   "--record", "--fullscreen"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  plat::Options opts;
  ASSERT_EQ(plat::parse_options(static_cast<int>(argv.size()), argv.data(), opts), -1);
  std::vector<std::string> messages;
  const plat::Settings s = plat::load_settings(opts, messages);
  EXPECT_EQ(describe(s),
            "items=3010 mode=step-by-step fullscreen=yes sound=no pupils=Ann record=yes kiosk=yes animations=skippable");
  EXPECT_TRUE(opts.fullscreen);
  EXPECT_TRUE(opts.mute);
  EXPECT_EQ(messages, std::vector<std::string>{extra + ":3: not a 'key = value' line; the line is left out"});

  // A --config file that is not there is reported; missing machine and user files are not.
  std::remove(machine.c_str());
  std::remove(user.c_str());
  std::remove(extra.c_str());
  messages.clear();
  plat::load_settings(opts, messages);
  EXPECT_EQ(messages, std::vector<std::string>{extra + ": cannot be read; its settings are left out"});
  rmdir((folder + "/numbrook").c_str());
  rmdir(folder.c_str());
}

// Item codes are checked against the menus; --launch adds its item.
TEST(Settings, ItemCodesCheckedAgainstTheMenus) {
  const struct {
    std::vector<int> items;  // empty: every item offered
    int launch;
    bool launchable;
    std::string offered;     // the items offered after the check ("all")
    size_t messages;
  } cases[] = {
      {{2050, 9999, 2052, 1130}, 0, true, "2050,1130", 2},
      {{1010}, 2052, true, "1010,2050", 0},
      {{1010}, 1010, true, "1010", 0},
      {{9999}, 0, true, "all", 2},   // nothing left: every item, with a message
      {{}, 2055, false, "all", 1},   // 2050's sub-menu has three items
      {{}, 1021, false, "all", 1},   // 1020 has no sub-menu
      {{}, 2000, false, "all", 1},   // a topic, not an item
      {{}, 5130, true, "all", 0},
  };
  for (const auto& c : cases) {
    plat::Settings s;
    s.items_limited = !c.items.empty();
    s.items = c.items;
    std::vector<std::string> messages;
    EXPECT_EQ(shell::check_items(s, c.launch, messages), c.launchable) << c.launch;
    EXPECT_EQ(describe(s).substr(0, describe(s).find(' ')), "items=" + c.offered) << c.launch;
    EXPECT_EQ(messages.size(), c.messages) << c.launch;
  }
}

// ---- each setting's effect on a run ------------------------------------------------

const char* kWelcome = "key SPACE\nkey SPACE\n";

// The index of the first trace line that starts with `start`, or -1.
int line_of(const e2e::Run& r, const std::string& start) {
  for (size_t i = 0; i < r.lines.size(); ++i)
    if (r.lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
  return -1;
}

// The index of the first trace line that holds `needle`, or -1.
int line_with(const e2e::Run& r, const std::string& needle) {
  for (size_t i = 0; i < r.lines.size(); ++i)
    if (r.lines[i].find(needle) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// items: only the topics and items given are on the menus, and TAB walks only
// those (1030, 1120 on the wholes' menu, then the decimals' 3050).
TEST(SettingsRun, ItemsHideTheOthersFromKeysAndClicks) {
  const auto r = e2e::run(std::string(kWelcome) +
                              "key ENTER\n"                             // WHOLES, the first topic shown
                              "key TAB\nkey TAB\nkey TAB\nkey ENTER\n"  // 1030, 1120, back to 1030, 1120
                              "key ESC\nkey ESC\n"                      // the answer's Esc, the wholes' menu
                              "key TAB\nkey ENTER\nkey ENTER\n",        // DECIMALS & PERCENTS, its one item
                          "--keyboard --seed 3 --items 1120,3050,1030");
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> codes;
  for (const std::string& l : r.lines)
    if (l.rfind("problem ", 0) == 0) codes.push_back(l.substr(8, 4));
  EXPECT_EQ(codes, (std::vector<std::string>{"1120", "3050"}));
  for (const char* shown : {"WHOLES", "DECIMALS & PERCENTS", "2-Digit Addition", "2-Digit Division",
                            "Subtracting Decimals"})
    EXPECT_TRUE(r.has_text(shown)) << shown;
  for (const char* hidden : {"FRACTIONS", "ALGEBRA", "VIVADE RUZ ARARU", "Addition Tables", "Word Problems",
                             "Decimals", "Percents"})
    EXPECT_FALSE(r.has_text(hidden)) << hidden;

  // With the mouse: a click where a hidden item's button would stand does
  // nothing, a click on a shown one chooses it.
  const state::ExerciseInfo* hidden = shell::find_exercise(1010);
  const state::ExerciseInfo* shown = shell::find_exercise(1120);
  const auto click = [](int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; };
  const auto m = e2e::run("click 320 326\nclick 320 326\n" + click(320, 100) +   // WHOLES
                              click(hidden->left + 100, hidden->top + 13) + click(shown->left + 100, shown->top + 13),
                          "--seed 3 --items 1120,1030");
  EXPECT_EQ(m.status, 0) << m.err;
  ASSERT_GE(line_of(m, "problem "), 0) << m.trace;
  EXPECT_EQ(m.lines[line_of(m, "problem ")].substr(0, 12), "problem 1120");
}

// mode, sound and a bad line, from a --config file: the run starts in Step
// by Step, plays no tone, and names the bad line.
TEST(SettingsRun, ModeAndSoundFromAFile) {
  const std::string file = e2e::temp_path(".conf");
  std::ofstream(file) << "# class 4b\nmode = step-by-step\nsound = off\nspeed = fast\n";
  const auto r = e2e::run(std::string(kWelcome) + "key TAB\nkey x\nkey ESC\n", "--keyboard --config " + file);
  std::remove(file.c_str());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "numbrook: " + file + ":4: unknown key 'speed'; the line is left out\n");
  EXPECT_TRUE(r.has("input key TAB EX=0 INSTRUCTION=1")) << r.trace;
  EXPECT_EQ(line_of(r, "tone "), -1) << "a tone with sound = off";
  // The same run without the file clicks and beeps.
  const auto loud = e2e::run(std::string(kWelcome) + "key TAB\nkey x\nkey ESC\n", "--keyboard");
  EXPECT_TRUE(loud.has("input key TAB EX=0 INSTRUCTION=0"));
  EXPECT_TRUE(loud.has("tone 200 300"));
}

// kiosk: the main menu has no Quit/Esc, and neither ESC nor a click where
// Quit stood ends the run; the topic menus keep theirs.
TEST(SettingsRun, KioskMainMenuHasNoQuit) {
  const struct {
    const char* args;
    const char* welcome;
    const char* quit_label;
    const char* leave;       // the way Quit/Esc would end the run from the main menu
    const char* into_topic;  // then into the first topic
  } cases[] = {
      {"--keyboard --kiosk", "key SPACE\nkey SPACE\n", "Esc", "key ESC\n", "key ENTER\n"},
      {"--kiosk", "click 320 326\nclick 320 326\n", "Quit", "click 560 320\n", "click 320 100\n"},
  };
  for (const auto& c : cases) {
    const auto r = e2e::run(std::string(c.welcome) + c.leave + c.into_topic, c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    const int topic = line_with(r, "\"Whole Numbers\"");
    ASSERT_GT(topic, 0) << c.args << r.trace;
    const std::vector<std::string> before(r.lines.begin(), r.lines.begin() + topic);
    const std::string quit_text = std::string("\"") + c.quit_label + "\"";
    EXPECT_EQ(std::count_if(before.begin(), before.end(),
                            [&](const std::string& l) { return l.find(quit_text) != std::string::npos; }),
              0)
        << c.args;
    EXPECT_TRUE(r.has_text(c.quit_label)) << "the topic menu's " << c.quit_label;
  }
}

// --launch 2052: the run starts, after the welcome, in "Adding Different
// Fractions"; leaving it brings its sub-menu, then the topic and main menus.
TEST(SettingsRun, LaunchStartsInASubMenuItem) {
  const auto r = e2e::run(std::string(kWelcome) + "key ESC\nkey ESC\nkey ESC\nkey ESC\n", "--keyboard --launch 2052");
  EXPECT_EQ(r.status, 0) << r.err;
  const int problem = line_of(r, "problem ");
  ASSERT_GT(problem, 0) << r.trace;
  EXPECT_EQ(r.lines[problem].substr(0, 12), "problem 2052");
  const int sub_menu = line_with(r, "\"Adding Fractions\"");
  const int topic = line_with(r, "\"Fractions\"");
  const int main_menu = line_with(r, "\"WHOLES\"");
  EXPECT_GT(sub_menu, problem);
  EXPECT_GT(topic, sub_menu);
  EXPECT_GT(main_menu, topic);
  EXPECT_TRUE(r.has("input key ESC EX=0 ")) << "the main menu's Esc ends the run";

  // With the mouse, the launched item's first screen is the one the menus lead to.
  const std::string launched = e2e::temp_path(".png"), chosen = e2e::temp_path(".png");
  e2e::run("click 320 326\nclick 320 326\n", "--seed 3 --launch 2052", launched);
  e2e::run(nav::to_exercise(2052, false, nav::Mode::kFinalAnswer, 160), "--seed 3", chosen);
  const e2e::Picture a = e2e::read_picture(launched), b = e2e::read_picture(chosen);
  std::remove(launched.c_str());
  std::remove(chosen.c_str());
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a.rgb, b.rgb);
}

}  // namespace
