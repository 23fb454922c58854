// The pupils' progress: every counted answer kept for the pupil who gave it,
// and the figures and the page a parent reads.  The record itself is an
// SQLite database on the desktop (progress_sqlite.cpp) and the browser's own
// storage in the browser (progress_web.cpp); both offer the functions below.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// One counted answer as it is kept.
struct ProgressAnswer {
  std::string pupil;
  int item_code = 0;         // the item's code (2052 for a sub-menu item)
  std::string item_name;     // the item's label as the pupil chose it
  std::string problem;       // as in the `problem` line
  std::string answer;        // what the pupil gave
  std::string right_answer;
  bool right = false;
  double seconds = 0;        // from the problem being shown to the answer
  int64_t answered_at = 0;   // when, in seconds since 1970 (UTC)
};

// ---- the figures of the report ------------------------------------------------------

// One day's answers of an item, or of all items (`day` as YYYY-MM-DD, local time).
struct DayFigures {
  std::string day;
  int right = 0;
  int total = 0;
  double seconds = 0;
  bool operator==(const DayFigures&) const = default;
};
struct ItemFigures {
  int code = 0;
  std::string name;
  int right = 0, total = 0;          // every answer of the item
  std::vector<DayFigures> days;      // the days it was practised, oldest first
  int latest_right = 0, latest_total = 0;   // the latest run in which it was practised
  std::string latest_day;
  bool operator==(const ItemFigures&) const = default;
};
struct MissedProblem {
  std::string when;   // YYYY-MM-DD HH:MM, local time
  int item_code = 0;
  std::string item_name, problem, answer, right_answer;
  bool operator==(const MissedProblem&) const = default;
};
struct PupilFigures {
  std::string name;
  std::vector<ItemFigures> items;        // by code
  std::vector<MissedProblem> missed;     // the latest first, at most kMissedShown
  std::vector<DayFigures> days;          // every item together, oldest first
  bool operator==(const PupilFigures&) const = default;
};
inline constexpr int kMissedShown = 10;

// The browser's record keeps the answers themselves; its figures are worked
// out from them as the desktop's statements work them out of the tables
// (the tests hold the two together).  `session` tells the runs apart.
struct StoredAnswer {
  ProgressAnswer answer;
  int64_t session = 0;
};
std::vector<PupilFigures> figures_of_answers(const std::vector<StoredAnswer>& answers, const std::string& pupil);

// The whole page: one self-contained HTML document (inline styles and SVG
// charts, no script, nothing fetched), one section per pupil.
std::string progress_report_html(const std::vector<PupilFigures>& pupils);

// ---- the record (one per program) ---------------------------------------------------

// Where the record is kept: $XDG_DATA_HOME/numbrook/progress.sqlite, or
// ~/.local/share/numbrook/progress.sqlite when the variable is unset (the
// browser: its own storage, and this is a name only).
std::string default_progress_path();
// Opens the record at `path`, making its folder and the file when missing.
// A file that is not a Numbrook record, or is damaged, is moved aside (its
// name gets ".damaged-" and the time) with one line on stderr and a new
// record started.  False, with one line on stderr, when nothing can be kept.
bool open_progress(const std::string& path);
// Keeps one answer, in a transaction of its own.  An answer that cannot be
// written now (another window holds the record too long) is kept in memory
// and written with the next one.
void record_progress(const ProgressAnswer& answer);
// The figures of every pupil in the record, or of `pupil` alone when it is
// not empty.  Needs open_progress.
std::vector<PupilFigures> progress_figures(const std::string& pupil);
void close_progress();
// The name of the desktop's user (their full name when the system has one),
// the pupil when none is chosen; empty when there is none.
std::string desktop_user_name();

}  // namespace kit
