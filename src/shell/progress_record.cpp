// Who is practising and what is kept of it: the pupil (from --pupil, the
// "Who is practising?" screen or the desktop's user), the listener that
// records every counted answer, and the progress page of --report.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/settings.h"
#include "services/dialog.h"
#include "services/menu.h"
#include "services/progress.h"
#include "shell/exercise_table.h"
#include "shell/shell.h"
#include "state/globals.h"

using namespace gfx;
using namespace ui;
using namespace state;
using namespace kit;

namespace shell {

namespace {

// The pupil whose answers are recorded this run (empty: none are): chosen
// at start-up, it holds for the whole run.  The record is opened at the
// first answer, so that a run that answers nothing makes no file.
std::string recording_pupil;
bool record_opened = false;
// Whether record_answer listens to the counted answers: added once, it
// listens for the rest of the run.
bool listening = false;

// The item's name as the pupil chose it: a sub-menu item's label, else the
// topic menu's.
std::string item_name(int code) {
  if (const char* label = running_submenu_label()) return label;
  const ExerciseInfo* row = find_exercise(code);
  return row ? row->label : "";
}

void record_answer(const CountedAnswer& counted) {
  if (recording_pupil.empty()) return;
  if (!record_opened) {
    record_opened = true;
    // A record that cannot be kept is told once; the run goes on without it.
    if (!open_progress(default_progress_path())) {
      recording_pupil.clear();
      return;
    }
  }
  ProgressAnswer a;
  a.pupil = recording_pupil;
  a.item_code = counted.exercise_code;
  a.item_name = item_name(counted.exercise_code);
  a.problem = counted.problem;
  a.answer = counted.answer;
  a.right_answer = counted.right_answer;
  a.right = counted.right;
  a.seconds = counted.seconds;
  a.answered_at = static_cast<int64_t>(std::time(nullptr));
  record_progress(a);
}

}  // namespace

bool start_progress_record(const plat::Settings& settings) {
  const plat::Options& options = plat::started_options();
  recording_pupil.clear();
  if (options.no_record || !settings.record) return true;
  std::string pupil = options.pupil;
  if (pupil.empty() && !settings.pupils.empty()) {
    pupil = choose_pupil(settings.pupils);
    if (pupil.empty()) return false;   // Quit on the pupils' screen
  }
  // Scripted runs keep their hands off the record unless a pupil is named.
  if (options.headless && options.pupil.empty()) return true;
  if (pupil.empty()) pupil = desktop_user_name();
  if (pupil.empty()) pupil = "Pupil";
  recording_pupil = pupil;
  record_opened = false;
  if (!listening) {
    add_counted_answer_listener(record_answer);
    // The run may end anywhere (a closed window, the script used up): what
    // could not be written yet is written on the way out.
    std::atexit(close_progress);
  }
  listening = true;
  return true;
}

void stop_progress_record() {
  recording_pupil.clear();
  record_opened = false;
  close_progress();
}

int write_progress_report(const std::string& path, const std::string& pupil) {
  const std::string record = default_progress_path();
  if (!open_progress(record)) return 1;
  const std::string page = progress_report_html(progress_figures(pupil));
  close_progress();
  std::ofstream out(path, std::ios::binary);
  out << page;
  out.close();
  if (!out) {
    std::fprintf(stderr, "numbrook: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace shell
